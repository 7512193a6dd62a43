/*
 * Turns a refusal reason into text, as a full error line or as a bare identifier; both functions
 * return views of string literals, which stay valid for the whole run.
 */
#include "psychro/refusal_messages.hpp"

namespace psychro {

std::string_view refusal_message(refusal_reason refusal) {
    switch (refusal) {
        case refusal_reason::non_positive_pressure: return "** Error: the pressure must be above 0 Pa.";
        case refusal_reason::humidity_above_100: return "** Error: the relative humidity cannot exceed 100 %.";
        case refusal_reason::mass_fraction_range: return "** Error: m1 must be below 1.";
        case refusal_reason::vapour_pressure: return "** Error: the vapour pressure would reach the total pressure.";
        // Raised for a new wet bulb or dew point above the kept dry bulb, such as a dew point of
        // 25 °C at 20 °C, before any new RH is computed.
        case refusal_reason::supersaturated: return "** Error: the relative humidity would exceed 100 %.";
        case refusal_reason::above_saturation: return "** Error: the air would hold more vapour than saturated air.";
        // With no default label, compilers can warn when a new enumerator has no case here.
        case refusal_reason::no_state: break;
    }
    return "** Error: these values give no moist-air state.";
}

std::string_view refusal_name(refusal_reason refusal) {
    switch (refusal) {
        case refusal_reason::non_positive_pressure: return "non_positive_pressure";
        case refusal_reason::humidity_above_100: return "humidity_above_100";
        case refusal_reason::mass_fraction_range: return "mass_fraction_range";
        case refusal_reason::vapour_pressure: return "vapour_pressure";
        case refusal_reason::supersaturated: return "supersaturated";
        case refusal_reason::above_saturation: return "above_saturation";
        case refusal_reason::no_state: break;
    }
    // Reached by no_state and by any value outside the enumerators, so the name is never empty.
    return "no_state";
}

}  // namespace psychro
