// The compiled part of the Python package heatmass: the model functions over
// arrays that heatmass.moist_air, heatmass.steam_air, ... call.  Each model
// adds its functions in its own file (moist_air.cpp, steam_air.cpp,
// gas_mixture.cpp, cooling_tower.cpp).
#include "rows.hpp"

PYBIND11_MODULE(_core, m) {
    m.doc() = "The models of the heat and mass transfer suite over arrays (use the package heatmass).";
    m.attr("__version__") = HEATMASS_VERSION;
    heatmass_python::bind_moist_air(m);
    heatmass_python::bind_steam_air(m);
    heatmass_python::bind_gas_mixture(m);
    heatmass_python::bind_cooling_tower(m);
}
