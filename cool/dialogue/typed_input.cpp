/*
 * Asks for numbers at the console and turns the doubles it reads into the model's floats or into
 * list numbers. Conversion comes before judgement, so the value tested is the very value returned.
 * The pressure question adds verdicts: a refused entry brings an error and the prompt again, while
 * a doubtful one is taken with a warning.
 */
#include "cool/typed_input.hpp"

#include <cmath>
#include <limits>
#include <string>

#include "console/asking.hpp"
#include "console/layout.hpp"
#include "cool/input_fields.hpp"
#include "cool/texts.hpp"

namespace cool {

float ask_real(console::terminal& console, std::string_view prompt) {
    return as_model_float(console.ask_number(prompt, console::number_kind::real));
}

// Prompts and reads in two separate calls instead of through ask_number, but narrows the result
// just as ask_real does.
float read_real_unchecked(console::terminal& console, std::string_view prompt) {
    console.prompt(prompt);
    return as_model_float(console.read_number_unchecked(console::number_kind::real));
}

// Writes nothing for a pressure within the atmosphere, so callers may pass any verdict. P_mbar
// appears only in the two warnings; the errors name a limit instead.
void write_pressure_message(console::record_sink& sink, typed_pressure verdict, float P_mbar) {
    switch (verdict) {
        case typed_pressure::not_positive: sink.write_free(texts::pressure_not_positive); break;
        case typed_pressure::beyond_field:
            sink.write(texts::pressure_beyond_field, {largest_pressure_shown_mbar()});
            sink.write_free(texts::pressure_in_pascals);
            break;
        case typed_pressure::below_least:
            sink.write(texts::pressure_below_least, {static_cast<int>(least_pressure_mbar)});
            sink.write_free(texts::pressure_in_bars);
            break;
        case typed_pressure::below_atmosphere:
            sink.write(texts::pressure_outside_atmosphere, {P_mbar});
            sink.write_free(texts::pressure_below_atmosphere);
            break;
        case typed_pressure::above_atmosphere:
            sink.write(texts::pressure_outside_atmosphere, {P_mbar});
            sink.write_free(texts::pressure_above_atmosphere);
            break;
        case typed_pressure::within_atmosphere: break;
    }
}

float ask_pressure(console::terminal& console, std::string_view prompt) {
    const float P_mbar =
        as_model_float(console::ask_number_until(console, prompt, console::number_kind::real, [&](double typed) {
            const typed_pressure verdict = judge_pressure(as_model_float(typed));
            // Accepts without a message even when a warning is due, because that is written once
            // after the loop.
            if (pressure_taken(verdict)) return true;
            write_pressure_message(console, verdict, as_model_float(typed));
            return false;
        }));
    write_pressure_message(console, judge_pressure(P_mbar), P_mbar);  // the warning, once
    return P_mbar;
}

int entry_number(double typed) {
    // The negated test also catches NaN, for which both comparisons are false. It must precede the
    // cast, which is undefined for values an int cannot hold. A fraction is cut off: 2.9 gives 2.
    if (!(typed >= std::numeric_limits<int>::min() && typed <= std::numeric_limits<int>::max())) return -1;
    return static_cast<int>(typed);
}

int ask_entry_number(console::terminal& console, std::string_view prompt, int first, int last) {
    return entry_number(console::ask_number_until(console, prompt, console::number_kind::integer, [&](double typed) {
        // A number too large for an int becomes -1 here and is refused as long as first is above
        // -1.
        const int number = entry_number(typed);
        return number >= first && number <= last;
    }));
}

}  // namespace cool
