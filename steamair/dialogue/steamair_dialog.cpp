#include "steamair/steamair_dialog.hpp"

#include <cmath>

#include "console/asking.hpp"
#include "steamair/steamair_properties.hpp"

namespace steamair {
namespace {

using console::blanks;
using console::Layout;
using console::NumberKind;
using console::scaled_general;

// Every prompt of this program reads its number without a status check:
// unreadable input ends the program.
double read_until(console::Console& console, std::string_view prompt, bool (*accepted)(double)) {
    return console::ask_number_unchecked_until(console, prompt, NumberKind::real, accepted);
}

void ask_mass_fraction(console::Console& console, steamair_state& s) {
    s.m = read_until(console, " Mass fraction of water vapor? ", [](double m) { return m > 0.0 && m < 1.0; });
}
void ask_temperature(console::Console& console, steamair_state& s) {
    s.T_K = read_until(console, " Temperature (K)? ", [](double T) { return T > 0.0; });
}
void ask_pressure(console::Console& console, steamair_state& s) {
    s.P_Pa = read_until(console, " Pressure (Pa)? ", [](double P) { return P > 0.0; });
}

void show_input_list(console::Console& console, const steamair_state& s) {
    console.write_record(" ");
    console.write(Layout{} << blanks(1) << "INPUT:");
    console.write_record(" ");
    console.write(Layout{} << blanks(1) << "1. Mass fraction of water vapor =" << scaled_general(11, 4), {s.m});
    console.write(Layout{} << blanks(1) << "2. Temperature                  =" << scaled_general(11, 4) << " K", {s.T_K});
    console.write(Layout{} << blanks(1) << "3. Pressure                     =" << scaled_general(11, 4) << " Pa", {s.P_Pa});
    console.write_record(" ");
}

void show_results(console::Console& console, const steamair_state& s, const steamair_result& r) {
    const auto g = scaled_general(11, 4);
    console.write_record(" ");
    console.write(Layout{} << blanks(1) << "OUTPUT:");
    console.write_record(" ");
    console.write(Layout{} << blanks(1) << "Temperature =" << g << " K" << blanks(5) << "Pressure =" << g << " Pa",
                  {s.T_K, s.P_Pa});
    console.write(Layout{} << blanks(1) << "m(air) =" << g << blanks(7) << "m(steam) =" << g, {r.m_air, r.m_steam});
    console.write(Layout{} << blanks(1) << "x(air) =" << g << blanks(7) << "x(steam) =" << g, {r.x_air, r.x_steam});
    console.write(Layout{} << blanks(1) << "rho =" << g << " kg/m(3)", {r.rho});
    console.write(Layout{} << blanks(1) << "c   =" << g << " kmol/m(3)", {r.c});
    console.write(Layout{} << blanks(1) << "cp  =" << g << " J/kg K", {r.cp});
    console.write(Layout{} << blanks(1) << "k   =" << g << " W/m K", {r.k});
    console.write(Layout{} << blanks(1) << "mu  =" << g << " kg/m s", {r.mu});
    console.write(Layout{} << blanks(1) << "nu  =" << g << " m²/s", {r.nu});
    console.write(Layout{} << blanks(1) << "Pr  =" << g, {r.Pr});
    console.write(Layout{} << blanks(1) << "D12 =" << g << " m²/s", {r.D12});
    console.write(Layout{} << blanks(1) << "Sc  =" << g, {r.Sc});
    console.write_record(" ");
    console.pause(" Hit [Enter] to continue. ");
}

void run(console::Console& console, const steamair_state& s) {
    const steamair_result r = steamair_mixture_properties(s);
    switch (r.outcome) {
        case steamair_result::Outcome::ok:
            show_results(console, s, r);
            return;
        case steamair_result::Outcome::air_out_of_range:
            console.write_free("*** ERROR: Temperature is out of range for", " calculating air property.");
            break;
        case steamair_result::Outcome::steam_out_of_range:
            console.write_free("*** ERROR: Temperature is out of range for", " calculating steam property.");
            break;
        case steamair_result::Outcome::not_representable:
            console.write_free("*** ERROR: Pressure is out of range for", " calculating the mixture properties.");
            break;
    }
    console.pause();
}

}  // namespace

void steamair_dialog(console::Console& console) {
    steamair_state s;
    console.write_free(" ");
    ask_mass_fraction(console, s);
    ask_temperature(console, s);
    ask_pressure(console, s);

    for (;;) {
        show_input_list(console, s);
        console.write_free("Enter '0' to run, '-1' to quit, or the item number to be changed. ");
        // The answer is a real, truncated toward zero (1.9 gives 1, -1.5 gives -1).
        const double n = std::trunc(console.read_number_unchecked(NumberKind::real));
        if (n == -1.0) return;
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
