// The suite's own values for the validation page: a small driver over the
// moist-air library (64-bit, as the psychrometric calculator holds it, and
// 32-bit, as the cooling-tower program holds it) and the steam-air mixture
// properties.  make_validation.sh builds it with g++ straight from the source
// tree; validate.py writes requests on its standard input, one a line, and
// reads one answer line for each:
//
//   sat T_C              es_gg ps_hw ps_hw_water (Pa, 64-bit) es_gg ps_hw (Pa, 32-bit)
//   ws P_Pa T_C          Ws (kg/kg dry air) of saturated air, 64-bit, then 32-bit
//   state P_Pa T_C RH    w m1 x1 Twet Tdew h rho, then Twet Tdew of the 32-bit build
//   wstate P_Pa T_C w    Twet Tdew h rho of the state with humidity ratio w
//   steamair m T_K P_Pa  mu (kg/(m s)) k (W/(m K)) cp (J/(kg K)) Pr rho (kg/m³)
//
// and the cooling-tower program's model, in 32 bits as the program holds it
// (P in mbar, temperatures in °C, the inlet air by its vapour mass fraction):
//
//   merkel P TL_in TL_out ratio TG_in m1_in
//        NTU hL_in hL_out hG_in of Merkel's integral along the operating line
//   wetbulb P T Twb      the inlet air from a wet bulb: cool's m1 RH, then the
//                        calculator's m1 RH (64-bit) for the same wet bulb
//   crossflow packing H W X mG mL TL_in P TG_in m1_in
//        NTU TL_avg TG_avg m1_out dP_packing dP_fan, then hL_in hG_in, the
//        mean water enthalpy of the bottom row, the mean air enthalpy of the
//        outlet face, hL at TL_avg and the enthalpy of air saturated at TG_avg
//   natural packing H D b Zp mL TL_in TL_out P TG_in m1_in [R]
//        the design (or, with R, the evaluation at TL_out and R): TL_out R NTU
//        Hp mG TG_out m1_out dP_packing dP_tower dP_spray dP_mist dP_supports
//        dP_buoyancy residual, then rho1 rho2 and RH_in
//
// A state the routines cannot give is answered "fail <reason>".
#include "cool/counterflow.hpp"
#include "cool/crossflow_rating.hpp"
#include "cool/inlet_air.hpp"
#include "cool/moist_air_mixture.hpp"
#include "cool/natural_draft.hpp"
#include "moistair/moist_air.hpp"
#include "steamair/steamair_properties.hpp"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double mbar_per_Pa = 0.01;

void print_values(std::initializer_list<double> values) {
    const char* separator = "";
    for (double v : values) {
        std::printf("%s%.10g", separator, v);
        separator = " ";
    }
    std::printf("\n");
}

void fail(const char* reason) { std::printf("fail %s\n", reason); }

// Saturation pressures: Goff-Gratch (ice below 0.01 °C), Hyland-Wexler (ice at
// and below 0 °C) and Hyland-Wexler over liquid water at every temperature.
void saturation(double t_C) {
    const float t_f = static_cast<float>(t_C);
    print_values({moistair::saturation_pressure_gg(t_C) / mbar_per_Pa,
                  moistair::saturation_pressure_hw(t_C) / mbar_per_Pa,
                  moistair::water_saturation_pressure_hw(t_C) / mbar_per_Pa,
                  double(moistair::saturation_pressure_gg(t_f)) / mbar_per_Pa,
                  double(moistair::saturation_pressure_hw(t_f)) / mbar_per_Pa});
}

// Humidity ratio of saturated air, with the enhancement factor.
void saturation_humidity_ratio(double p_Pa, double t_C) {
    const auto Ws = moistair::saturation_humidity_ratio(p_Pa * mbar_per_Pa, t_C);
    const auto Ws_f =
        moistair::saturation_humidity_ratio(static_cast<float>(p_Pa * mbar_per_Pa), static_cast<float>(t_C));
    if (!Ws.ok() || !Ws_f.ok()) return fail("above_boiling");
    print_values({Ws.value, double(Ws_f.value)});
}

template <class Real>
struct state_values {
    bool ok;
    Real w, m1, x1, Twet, Tdew, h, rho;
};

// The state of humidity ratio w at P, T as the psychrometric calculator
// completes it: the thermodynamic wet bulb and the dew point from the solvers,
// the enthalpy per kg of mixture and the density from the virial volume.
template <class Real>
state_values<Real> state_from_humidity_ratio(Real p_mbar, Real t_C, Real w) {
    using namespace moistair;
    const Real m1 = mass_fraction_from_humidity_ratio(w);
    const Real x1 = mole_fraction_from_mass_fraction(m1);
    const bracket_result<Real> wet = wet_bulb_temperature(p_mbar, t_C, w);
    const bracket_result<Real> dew = dew_point_temperature(w, p_mbar);
    const Real v_m3_kg = moist_air_volume(p_mbar, t_C, w) / Real(1000) / (Real(1) + w);
    const Real h = (Real(1) - m1) * dry_air_enthalpy(p_mbar, t_C) + m1 * vapour_enthalpy(t_C);
    return {wet.ok() && dew.ok(), w, m1, x1, wet.value, dew.value, h, Real(1) / v_m3_kg};
}

// The state as the calculator builds it from the pressure, the dry-bulb
// temperature and the relative humidity: the vapour pressure from the
// Hyland-Wexler saturation pressure, then the humidity relations with the molar
// masses 18 and 29.
template <class Real>
state_values<Real> state_from_relative_humidity(Real p_mbar, Real t_C, Real rh_percent) {
    using namespace moistair;
    const Real pv = saturation_pressure_hw(t_C) * rh_percent / Real(100);
    const Real x1 = mole_fraction_from_vapour_pressure(pv, p_mbar);
    const Real m1 = mass_fraction_from_mole_fraction(x1);
    return state_from_humidity_ratio(p_mbar, t_C, humidity_ratio_from_mass_fraction(m1));
}

void state(double p_Pa, double t_C, double rh_percent) {
    const auto s = state_from_relative_humidity(p_Pa * mbar_per_Pa, t_C, rh_percent);
    const auto f = state_from_relative_humidity(static_cast<float>(p_Pa * mbar_per_Pa), static_cast<float>(t_C),
                                                static_cast<float>(rh_percent));
    if (!s.ok || !f.ok) return fail("solver");
    print_values({s.w, s.m1, s.x1, s.Twet, s.Tdew, s.h, s.rho, double(f.Twet), double(f.Tdew)});
}

void state_at_humidity_ratio(double p_Pa, double t_C, double w) {
    const auto s = state_from_humidity_ratio(p_Pa * mbar_per_Pa, t_C, w);
    if (!s.ok) return fail("solver");
    print_values({s.Twet, s.Tdew, s.h, s.rho});
}

void steam_air(double m, double T_K, double p_Pa) {
    const steamair::steamair_result r = steamair::steamair_mixture_properties({m, T_K, p_Pa});
    switch (r.outcome) {
        case steamair::steamair_result::outcome_kind::ok: break;
        case steamair::steamair_result::outcome_kind::air_out_of_range: return fail("air_out_of_range");
        case steamair::steamair_result::outcome_kind::steam_out_of_range: return fail("steam_out_of_range");
        default: return fail("not_representable");
    }
    print_values({r.mu, r.k, r.cp, r.Pr, r.rho});
}

// ---------------------------------------------------------------------------
// The cooling-tower program.

float as_float(double v) { return static_cast<float>(v); }

// Inlet air given by its dry bulb and vapour mass fraction (humidity method 4),
// the other humidity values derived at P as the program derives them.
cool::inlet_air air_of(float P_mbar, float TG_in_C, float m1_in) {
    cool::inlet_air air;
    air.humidity_method = cool::humidity_from_mass_fraction;
    air.TG_in_C = TG_in_C;
    air.m1_in = m1_in;
    cool::update_inlet_air(air, P_mbar);
    return air;
}

void merkel(const std::vector<double>& a) {
    cool::counterflow_case c;
    c.P_mbar = as_float(a[0]);
    c.TL_in_C = as_float(a[1]);
    c.air = air_of(c.P_mbar, as_float(a[4]), as_float(a[5]));
    const cool::operating_line line = cool::operating_line_of(c, as_float(a[2]), as_float(a[3]));
    const cool::merkel_result m = cool::merkel_ntu(line.hL_in, line.hL_out, line.ratio, line.hG_in, c.P_mbar);
    if (!m.driving_force_positive) return fail("no_driving_force");
    if (!m.finite) return fail("not_finite");
    print_values({double(m.NTU), double(line.hL_in), double(line.hL_out), double(line.hG_in)});
}

// The inlet air of a dry and a wet bulb: the program's psychrometer relation
// (humidity method 1), and the thermodynamic wet bulb of the calculator with
// its relative humidity over the Hyland-Wexler pressure.
void wet_bulb_inlet(double P_mbar, double T_C, double Twb_C) {
    cool::inlet_air air;
    air.humidity_method = cool::humidity_from_wet_bulb;
    air.TG_in_C = as_float(T_C);
    air.Twb_C = as_float(Twb_C);
    cool::update_inlet_air(air, as_float(P_mbar));
    const moistair::property_result<double> w = moistair::humidity_ratio_from_wet_bulb(P_mbar, T_C, Twb_C);
    if (!w.ok()) return fail("wet_bulb");
    const double m1 = moistair::mass_fraction_from_humidity_ratio(w.value);
    const double pv = moistair::vapour_pressure_from_mole_fraction(moistair::mole_fraction_from_mass_fraction(m1),
                                                                    P_mbar);
    print_values({double(air.m1_in), double(air.RH_in_pct), m1,
                  moistair::relative_humidity(pv, moistair::saturation_pressure_hw(T_C))});
}

// The means the rating takes: the water of the bottom row over j = 1 … 20 and
// the air of the outlet face over i = 1 … 20, kJ/kg.
struct crossflow_outlets {
    float hL_bottom = 0, hG_outlet = 0;
};
crossflow_outlets outlet_means(const cool::crossflow_result& r) {
    constexpr std::size_t last = cool::crossflow_cells;
    crossflow_outlets m;
    for (std::size_t k = 1; k <= last; ++k) {
        m.hL_bottom += r.water_enthalpy[k][last];
        m.hG_outlet += r.air_enthalpy[last][k];
    }
    m.hL_bottom /= float(last);
    m.hG_outlet /= float(last);
    return m;
}

void crossflow(const std::vector<double>& a) {
    cool::crossflow_case c;
    const cool::packing_coefficients packing = cool::splash_packing(static_cast<int>(a[0]));
    c.C = packing.C;
    c.H_m = as_float(a[1]);
    c.W_m = as_float(a[2]);
    c.X_m = as_float(a[3]);
    c.mG_kg_s = as_float(a[4]);
    c.mL_kg_s = as_float(a[5]);
    c.TL_in_C = as_float(a[6]);
    c.P_mbar = as_float(a[7]);
    const cool::inlet_air air = air_of(c.P_mbar, as_float(a[8]), as_float(a[9]));
    c.TG_in_C = air.TG_in_C;
    c.m1_in = air.m1_in;
    c.pv_in_mbar = air.pv_in_mbar;
    const cool::crossflow_result r = cool::crossflow_rating(c);
    if (!r.ok()) return fail("no_rating");
    const crossflow_outlets out = outlet_means(r);
    const float ws = moistair::saturation_humidity_ratio(c.P_mbar, r.TG_avg_C).value;
    print_values({double(r.NTU), double(r.TL_avg_C), double(r.TG_avg_C), double(r.m1_out), double(r.dP_packing_Pa),
                  double(r.dP_fan_Pa), double(r.water_enthalpy[1][0]), double(r.air_enthalpy[0][1]),
                  double(out.hL_bottom), double(out.hG_outlet), double(moistair::liquid_enthalpy(r.TL_avg_C)),
                  double(cool::moist_air_enthalpy(c.P_mbar, r.TG_avg_C, cool::vapour_mass_fraction(ws)))});
}

void natural(const std::vector<double>& a) {
    cool::counterflow_case c;
    c.mode = cool::design_mode::natural_draft;
    c.packing = cool::film_packing(static_cast<int>(a[0]));
    c.H_m = as_float(a[1]);
    c.D_m = as_float(a[2]);
    c.b_m = as_float(a[3]);
    c.Zp_m = as_float(a[4]);
    c.mL_kg_s = as_float(a[5]);
    c.TL_in_C = as_float(a[6]);
    c.TL_out_C = as_float(a[7]);
    c.P_mbar = as_float(a[8]);
    c.air = air_of(c.P_mbar, as_float(a[9]), as_float(a[10]));
    cool::natural_evaluation e;
    if (a.size() > 11) {
        e = cool::natural_draft_evaluation(c, c.TL_out_C, as_float(a[11]));
        if (!e.finite || !e.below_saturation()) return fail("no_evaluation");
    } else {
        const cool::natural_result r = cool::natural_draft_design(c);
        if (r.outcome != cool::natural_outcome::ok) return fail("no_design");
        e = r.last;
    }
    const cool::air_densities rho = cool::inlet_and_outlet_densities(c.air, e.TG_out_C);
    print_values({double(e.TLt_C), double(e.R), double(e.NTU), double(e.Hp_m), double(e.mG_kg_s),
                  double(e.TG_out_C), double(e.m1_out), double(e.dP_packing_Pa), double(e.dP_tower_Pa),
                  double(e.dP_spray_Pa), double(e.dP_mist_Pa), double(e.dP_supports_Pa), double(e.dP_buoyancy_Pa),
                  double(e.residual_Pa), double(rho.rho1_kg_m3), double(rho.rho2_kg_m3), double(c.air.RH_in_pct)});
}

}  // namespace

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string request;
        in >> request;
        std::vector<double> v;
        for (double x; in >> x;) v.push_back(x);
        v.resize(std::max<std::size_t>(v.size(), 3), 0.0);
        const double a = v[0], b = v[1], c = v[2];
        if (request == "sat")
            saturation(a);
        else if (request == "ws")
            saturation_humidity_ratio(a, b);
        else if (request == "state")
            state(a, b, c);
        else if (request == "wstate")
            state_at_humidity_ratio(a, b, c);
        else if (request == "steamair")
            steam_air(a, b, c);
        else if (request == "merkel" && v.size() >= 6)
            merkel(v);
        else if (request == "wetbulb")
            wet_bulb_inlet(a, b, c);
        else if (request == "crossflow" && v.size() >= 10)
            crossflow(v);
        else if (request == "natural" && v.size() >= 11)
            natural(v);
        else
            fail("unknown_request");
        std::fflush(stdout);
    }
    return 0;
}
