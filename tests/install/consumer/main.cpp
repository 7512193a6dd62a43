// Saturated air at 20 °C and one standard atmosphere, in both precisions the
// library is written for: 23.39 mbar and 0.01476 kg/kg dry air.
#include <cstdio>

#include "moistair/moist_air.hpp"

int main() {
    const double ps_mbar = moistair::saturation_pressure_hw(20.0);
    const moistair::property_result<float> ws = moistair::saturation_humidity_ratio(1013.25f, 20.0f);
    if (!ws.ok()) {
        std::puts("no humidity ratio of saturated air at 20 C");
        return 1;
    }
    std::printf("ps = %.2f mbar\nWs = %.5f kg/kg\n", ps_mbar, static_cast<double>(ws.value));
    return 0;
}
