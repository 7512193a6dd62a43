/*
 * Derives the humidity quantities of an inlet-air record from the one entered, as its humidity
 * method's table row directs, and tests whether they give moist air at the pressure. The checks
 * run from the pressure through the temperatures to the converted values, and the first to fail
 * decides the fault returned. The checked update converts once to test and again to store, leaving
 * the record untouched on a fault.
 */
#include "cool/inlet_air.hpp"

#include <cmath>

#include "cool/humidity_methods.hpp"
#include "moistair/moist_air.hpp"

namespace cool {

inlet_air_humidity compute_inlet_air(const inlet_air& a, float P_mbar) {
    inlet_air_humidity h = humidity_method(a.humidity_method).convert(a, P_mbar);
    h.finite = std::isfinite(h.RH_in_pct) && std::isfinite(h.m1_in) && std::isfinite(h.x1_in) &&
               std::isfinite(h.pv_in_mbar);
    return h;
}

void update_inlet_air(inlet_air& record, float P_mbar) {
    const inlet_air_humidity h = compute_inlet_air(record, P_mbar);
    record.RH_in_pct = h.RH_in_pct;
    record.m1_in = h.m1_in;
    record.x1_in = h.x1_in;
    record.pv_in_mbar = h.pv_in_mbar;
}

bool pressure_acceptable(float P_mbar) { return std::isfinite(P_mbar) && P_mbar > 0.0f; }

inlet_air_fault check_inlet_air(const inlet_air& a, float P_mbar) {
    if (!pressure_acceptable(P_mbar)) return inlet_air_fault::pressure_not_positive;
    const humidity_method_row& method = humidity_method(a.humidity_method);
    const float entered = method.entered->of(a);

    // The temperatures that enter the conversion: the dry bulb, and the wet
    // bulb or the dew point where saturation is taken there.
    const float temperatures_C[2] = {a.TG_in_C, method.entered_is_temperature ? entered : a.TG_in_C};
    // Where no temperature was entered, the second element repeats the dry bulb and changes
    // nothing.
    for (const float T_C : temperatures_C) {
        const float ps_mbar = moistair::water_saturation_pressure_hw(T_C);
        // The negated comparison also catches a NaN saturation pressure, since NaN > 0 is false.
        if (!std::isfinite(T_C) || !(ps_mbar > 0.0f)) return inlet_air_fault::no_moist_air_state;
        if (!(ps_mbar < P_mbar)) return inlet_air_fault::temperature_at_boiling;
    }

    const auto above_highest = [&] { return entered > method.highest(a, P_mbar); };
    // Tested here, the method's own fault takes precedence over no_moist_air_state from the
    // conversion below.
    if (method.tested == limit_test::before_conversion && above_highest()) return method.above_highest;

    const inlet_air_humidity h = compute_inlet_air(a, P_mbar);
    // A mass fraction or humidity ratio of exactly 1 is refused, while 0, dry air, passes.
    const bool moist_air = h.finite && h.m1_in >= 0.0f && h.m1_in < 1.0f && h.x1_in >= 0.0f && h.x1_in < 1.0f &&
                           h.pv_in_mbar < P_mbar && h.RH_in_pct >= 0.0f;
    if (!moist_air) return inlet_air_fault::no_moist_air_state;

    if (method.tested == limit_test::after_conversion && above_highest()) return method.above_highest;
    return inlet_air_fault::none;
}

inlet_air_fault update_inlet_air_checked(inlet_air& record, float P_mbar) {
    const inlet_air_fault fault = check_inlet_air(record, P_mbar);
    if (fault == inlet_air_fault::none) update_inlet_air(record, P_mbar);
    return fault;
}

}  // namespace cool
