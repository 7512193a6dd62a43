/*
 * Sorts a barometric pressure into a range by the number a user would read in the input field, so
 * rounding to the field's digits can move a value across a limit. The same field layout fixes the
 * largest pressure that can be shown.
 */
#include "cool/barometric_pressure.hpp"

#include <cmath>
#include <string>

#include "cool/input_fields.hpp"
#include "cool/screen_fields.hpp"

namespace cool {

typed_pressure judge_pressure(float P_mbar) {
    // Written as a negation so that NaN also ends here.
    if (!(P_mbar > 0.0f)) return typed_pressure::not_positive;
    // An infinity, too, shows as asterisks.
    const fields::number_layout field = input_lines::pressure;
    const std::string shown = fixed_field(P_mbar, field.width, field.digits);
    // Must precede std::stod, which throws on text without a number.
    if (shown.find('*') != std::string::npos) return typed_pressure::beyond_field;
    const double shown_mbar = std::stod(shown);
    if (shown_mbar < double(least_pressure_mbar)) return typed_pressure::below_least;
    if (shown_mbar < double(lowest_site_pressure_mbar)) return typed_pressure::below_atmosphere;
    if (shown_mbar > double(highest_site_pressure_mbar)) return typed_pressure::above_atmosphere;
    return typed_pressure::within_atmosphere;
}

float largest_pressure_shown_mbar() {
    // `fixed w.d`: w − d − 1 digits before the point, d after it.
    const fields::number_layout shown = input_lines::pressure;
    // Width 7 with 2 digits would give 10^4 − 0.01 = 9999.99.
    return static_cast<float>(std::pow(10.0, shown.width - shown.digits - 1) - std::pow(10.0, -shown.digits));
}

}  // namespace cool
