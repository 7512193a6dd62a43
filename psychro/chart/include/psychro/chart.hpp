// The psychrometric chart of the calculator's state, as SVG text (the caller
// writes the file): dry-bulb temperature across, humidity ratio up, at the
// state's pressure, with lines of constant relative humidity (10 … 100 %),
// of constant wet-bulb temperature and of constant enthalpy, all from the
// suite's moist-air library in 64 bits, and the state marked with its values
// in the legend.
#pragma once

#include <string>

#include "moistair/moist_air.hpp"

namespace psychro {

// The state in the library's units: P in mbar, temperatures in °C, w in
// kg/kg of dry air, h in kJ/kg of mixture.
std::string psychrometric_chart_svg(const moistair::moist_air_state<double>& state);

}  // namespace psychro
