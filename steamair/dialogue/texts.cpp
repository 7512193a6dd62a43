/*
 * Defines the record layouts that the dialogue fills with numbers. Each one chains a leading blank
 * for the line control, fixed text and one number field per value, so callers must pass as many
 * values as there are fields, in the same order. All number fields share one format.
 */
#include "steamair/texts.hpp"

namespace steamair::texts {

using console::blanks;

namespace {
// Fields are 11 characters wide: 0.98399 prints as 0.9840 with trailing blanks, 0.016013 as
// 1.6013E-02. It stands before the layouts because objects in one file are initialised from top to
// bottom.
const auto sg = console::scaled_general(11, 4);
}

// clang-format off
const Layout mass_fraction_record = Layout{} << blanks(1) << "1. Mass fraction of water vapor =" << sg;
// The item number in the text must match the branch in the dialogue loop that asks for this input.
const Layout temperature_record   = Layout{} << blanks(1) << "2. Temperature                  =" << sg << " K";
const Layout pressure_record      = Layout{} << blanks(1) << "3. Pressure                     =" << sg << " Pa";

const Layout state_record = Layout{} << blanks(1) << "Temperature =" << sg << " K" << blanks(5) << "Pressure =" << sg << " Pa";
const Layout mass_fractions_record = Layout{} << blanks(1) << "m(air) =" << sg << blanks(7) << "m(steam) =" << sg;
const Layout mole_fractions_record = Layout{} << blanks(1) << "x(air) =" << sg << blanks(7) << "x(steam) =" << sg;
const Layout density_record             = Layout{} << blanks(1) << "rho =" << sg << " kg/m(3)";
const Layout concentration_record       = Layout{} << blanks(1) << "c   =" << sg << " kmol/m(3)";
const Layout cp_record                  = Layout{} << blanks(1) << "cp  =" << sg << " J/kg K";
const Layout conductivity_record        = Layout{} << blanks(1) << "k   =" << sg << " W/m K";
const Layout viscosity_record           = Layout{} << blanks(1) << "mu  =" << sg << " kg/m s";
const Layout kinematic_viscosity_record = Layout{} << blanks(1) << "nu  =" << sg << " m²/s";
const Layout prandtl_record             = Layout{} << blanks(1) << "Pr  =" << sg;
const Layout diffusion_record           = Layout{} << blanks(1) << "D12 =" << sg << " m²/s";
const Layout schmidt_record             = Layout{} << blanks(1) << "Sc  =" << sg;
// clang-format on

}  // namespace steamair::texts
