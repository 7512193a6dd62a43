#include "psychro/refusal_messages.hpp"

namespace psychro {

std::string_view refusal_message(Refusal refusal) {
    switch (refusal) {
        case Refusal::non_positive_pressure: return "** Error: the pressure must be above 0 Pa.";
        case Refusal::humidity_above_100: return "** Error: the relative humidity cannot exceed 100 %.";
        case Refusal::mass_fraction_range: return "** Error: m1 must be below 1.";
        case Refusal::vapour_pressure: return "** Error: the vapour pressure would reach the total pressure.";
        case Refusal::supersaturated: return "** Error: the relative humidity would exceed 100 %.";
        case Refusal::above_saturation: return "** Error: the air would hold more vapour than saturated air.";
        case Refusal::no_state: break;
    }
    return "** Error: these values give no moist-air state.";
}

std::string_view refusal_name(Refusal refusal) {
    switch (refusal) {
        case Refusal::non_positive_pressure: return "non_positive_pressure";
        case Refusal::humidity_above_100: return "humidity_above_100";
        case Refusal::mass_fraction_range: return "mass_fraction_range";
        case Refusal::vapour_pressure: return "vapour_pressure";
        case Refusal::supersaturated: return "supersaturated";
        case Refusal::above_saturation: return "above_saturation";
        case Refusal::no_state: break;
    }
    return "no_state";
}

}  // namespace psychro
