// The psychrometric chart of the calculator's state, as SVG text (the caller
// writes the file): dry-bulb temperature across, humidity ratio up, at the
// state's pressure, with lines of constant relative humidity (10 … 100 %),
// of constant wet-bulb temperature and of constant enthalpy, all from the
// suite's moist-air library in 64 bits, and the state marked with its values
// in the legend.
#pragma once

#include <string>

#include "psychro/psychro_recompute.hpp"

namespace psychro {

// The state of the form, its temperatures in `unit`; the chart is drawn in
// °C, the legend gives the values in the form's unit.
std::string psychrometric_chart_svg(const shown_state& shown, temperature_unit unit);

}  // namespace psychro
