/*
 * Carries on the conversation that fills one steamair_state and runs the calculation on it. The
 * three inputs are asked for in turn, then a loop lists them, reads a number and either ends,
 * changes one input or runs. The same state lasts through the whole loop, so changing one input
 * leaves the other two as they were. The arithmetic is left to steamair_mixture_properties; the
 * code here only picks the screen or message that fits its outcome.
 */
#include "steamair/steamair_dialog.hpp"

#include <cmath>

#include "console/asking.hpp"
#include "steamair/steamair_properties.hpp"
#include "steamair/texts.hpp"

namespace steamair {
namespace {

using console::NumberKind;

// Every prompt of this program reads its number without a status check:
// unreadable input ends the program.
double read_until(console::Console& console, std::string_view prompt, bool (*accepted)(double)) {
    return console::ask_number_unchecked_until(console, prompt, NumberKind::real, accepted);
}

void ask_mass_fraction(console::Console& console, steamair_state& s) {
    // Both bounds are strict: the model divides by 1 - m, so m = 1 would break it. A NaN fails
    // both comparisons and is refused too.
    s.m = read_until(console, texts::mass_fraction_prompt, [](double m) { return m > 0.0 && m < 1.0; });
}
void ask_temperature(console::Console& console, steamair_state& s) {
    // Only the sign is checked here. A temperature outside the property tables, such as 3000 K, is
    // accepted and reported when the user runs the calculation.
    s.T_K = read_until(console, texts::temperature_prompt, [](double T) { return T > 0.0; });
}
void ask_pressure(console::Console& console, steamair_state& s) {
    // Zero must be refused because the diffusion law divides by the pressure and the density is
    // proportional to it.
    s.P_Pa = read_until(console, texts::pressure_prompt, [](double P) { return P > 0.0; });
}

void show_input_list(console::Console& console, const steamair_state& s) {
    // The single blank is the line control character, so this record shows as an empty line.
    console.write_record(" ");
    console.write_record(texts::input_heading);
    console.write_record(" ");
    console.write(texts::mass_fraction_record, {s.m});
    console.write(texts::temperature_record, {s.T_K});
    console.write(texts::pressure_record, {s.P_Pa});
    console.write_record(" ");
}

void show_results(console::Console& console, const steamair_state& s, const steamair_result& r) {
    console.write_record(" ");
    console.write_record(texts::output_heading);
    console.write_record(" ");
    console.write(texts::state_record, {s.T_K, s.P_Pa});
    console.write(texts::mass_fractions_record, {r.m_air, r.m_steam});
    console.write(texts::mole_fractions_record, {r.x_air, r.x_steam});
    console.write(texts::density_record, {r.rho});
    console.write(texts::concentration_record, {r.c});
    console.write(texts::cp_record, {r.cp});
    console.write(texts::conductivity_record, {r.k});
    console.write(texts::viscosity_record, {r.mu});
    console.write(texts::kinematic_viscosity_record, {r.nu});
    console.write(texts::prandtl_record, {r.Pr});
    console.write(texts::diffusion_record, {r.D12});
    console.write(texts::schmidt_record, {r.Sc});
    console.write_record(" ");
    console.pause(texts::results_pause);
}

void run(console::Console& console, const steamair_state& s) {
    // The state is const here, so after a failed run the inputs are still there to be listed and
    // corrected.
    const steamair_result r = steamair_mixture_properties(s);
    switch (r.outcome) {
        case steamair_result::Outcome::ok:
            // Returns at once because show_results ends with its own pause; the three failures
            // share the pause after the switch.
            show_results(console, s, r);
            return;
        case steamair_result::Outcome::air_out_of_range:
            console.write_free(texts::air_out_of_range);
            break;
        case steamair_result::Outcome::steam_out_of_range:
            console.write_free(texts::steam_out_of_range);
            break;
        case steamair_result::Outcome::not_representable:
            console.write_free(texts::not_representable);
            break;
    }
    console.pause();
}

}  // namespace

void steamair_dialog(console::Console& console) {
    // The state starts with zeros, which none of the three checks accept, so all three questions
    // must come before the loop.
    steamair_state s;
    console.write_free(" ");
    ask_mass_fraction(console, s);
    ask_temperature(console, s);
    ask_pressure(console, s);

    for (;;) {
        show_input_list(console, s);
        console.write_free(texts::item_prompt);
        // The answer is a real, truncated toward zero (1.9 gives 1, -1.5 gives -1).
        const double n = std::trunc(console.read_number_unchecked(NumberKind::real));
        if (n == -1.0) return;
        // An answer such as -0.5 truncates to -0.0, which compares equal to 0.0 and runs. A number
        // that matches no branch changes nothing, and the list is shown again.
        if (n == 0.0)
            run(console, s);
        else if (n == 1.0)
            ask_mass_fraction(console, s);
        else if (n == 2.0)
            ask_temperature(console, s);
        else if (n == 3.0)
            ask_pressure(console, s);
    }
}

}  // namespace steamair
