#include "cool/typed_input.hpp"

#include <cmath>
#include <limits>

#include "cool/inlet_air_dialogue.hpp"

namespace cool {

float to_float(double typed) {
    constexpr float inf = std::numeric_limits<float>::infinity();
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
    for (;;) {
        const float P_mbar = ask_real(console, prompt);
        if (pressure_acceptable(P_mbar)) return P_mbar;
        console.write_free(inlet_air_fault_message(inlet_air_fault::pressure_not_positive));
    }
}

int entry_number(double typed) {
    if (!(typed >= std::numeric_limits<int>::min() && typed <= std::numeric_limits<int>::max())) return -1;
    return static_cast<int>(typed);
}

int ask_entry_number(console::Console& console, std::string_view prompt, int first, int last) {
    for (;;) {
        const int number = entry_number(console.ask_number(prompt, console::NumberKind::integer));
        if (number >= first && number <= last) return number;
    }
}

}  // namespace cool
