/*
 * Asks for numbers and narrows them from the double the console reads to float or int, with a
 * defined result for values that do not fit. The conditions for asking again judge the narrowed
 * number, the same one the caller receives.
 */
#include "cool/typed_input.hpp"

#include <cmath>
#include <limits>

#include "console/asking.hpp"
#include "cool/inlet_air_dialogue.hpp"

namespace cool {

float to_float(double typed) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Casting a double beyond the float range is undefined, so it is caught first: 1e39 becomes
    // infinity. NaN fails the comparison and passes through the cast as NaN.
    if (std::fabs(typed) > double(std::numeric_limits<float>::max())) return typed > 0 ? inf : -inf;
    return static_cast<float>(typed);
}

float ask_real(console::Console& console, std::string_view prompt) {
    return to_float(console.ask_number(prompt, console::NumberKind::real));
}

float read_real_unchecked(console::Console& console, std::string_view prompt) {
    console.prompt(prompt);
    return to_float(console.read_number_unchecked(console::NumberKind::real));
}

float ask_pressure(console::Console& console, std::string_view prompt) {
    return to_float(console::ask_number_until(console, prompt, console::NumberKind::real, [&](double typed) {
        // Tested after narrowing: 1e-50 is positive as typed but becomes 0 as a float, and is
        // judged as 0.
        if (pressure_acceptable(to_float(typed))) return true;
        console.write_free(inlet_air_fault_message(inlet_air_fault::pressure_not_positive));
        return false;
    }));
}

int entry_number(double typed) {
    // Written as a negation so that NaN, for which both comparisons are false, also gives -1.
    if (!(typed >= std::numeric_limits<int>::min() && typed <= std::numeric_limits<int>::max())) return -1;
    return static_cast<int>(typed);
}

// `first` must be 0 or more: -1 stands for no entry, and a range that held it would accept
// 99999999999.
int ask_entry_number(console::Console& console, std::string_view prompt, int first, int last) {
    return entry_number(console::ask_number_until(console, prompt, console::NumberKind::integer, [&](double typed) {
        const int number = entry_number(typed);
        return number >= first && number <= last;
    }));
}

}  // namespace cool
