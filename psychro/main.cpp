// psychro: full-screen psychrometric calculator; with --figures DIR the state
// is also shown on a psychrometric chart, DIR/chart.svg, redrawn with the form;
// with --batch FILE the states of a CSV file's rows, without the form.
#include <iostream>

#include "console/program.hpp"
#include "plot/figure_folder.hpp"
#include "psychro/chart.hpp"
#include "psychro/moist_air_batch.hpp"
#include "psychro/psychro_dialogue.hpp"

namespace {

// The name is also the key that dialogue looks up, so both spellings must change together. If they
// differed, the lookup would find nothing and the form would run without a chart.
constexpr console::value_option psychro_options[] = {
    {"--figures", "DIR", "keep DIR/chart.svg, the state on a psychrometric chart"},
};

// Designated initializers must follow the order in which the struct declares its members. The
// batch is reached only through the table pointer here, as dialogue never looks at it. The column
// names in the summary are plain text, so a change to given_columns has to be repeated there by
// hand.
constexpr console::program_description psychro_program{
    .name = "psychro",
    .summary = "A full-screen psychrometric calculator on an 80 x 25 terminal that shows the\n"
               "whole state of moist air (dry-bulb, wet-bulb and dew-point temperatures,\n"
               "relative humidity, mass and mole fractions, humidity ratio, enthalpy,\n"
               "density, volume).  Besides the pressure either the dry bulb or the mass\n"
               "fraction is held fixed; one value is changed at a time and the rest is\n"
               "recomputed.  Type a field's number to change its value, C to change the\n"
               "option or the unit (K or °C), X to exit, each followed by Enter.\n"
               "With --figures DIR (created if missing) the file DIR/chart.svg shows the\n"
               "state on a psychrometric chart at its pressure, replaced whenever the form\n"
               "is drawn again.  A chart that cannot be written is reported once on\n"
               "standard error, and the program goes on without it.\n"
               "With --batch FILE it computes states without the form: each row of the\n"
               "CSV file gives P_Pa and one pair of values and gets the state that a fresh\n"
               "form shows after the same values are typed.  The pairs: Tdry_C or Tdry_K\n"
               "with one of Twet_C, Twet_K, Tdew_C, Tdew_K, RH_pct, m1, w (the dry bulb\n"
               "fixed); or m1, w, Tdew_C or Tdew_K with one of Twet_C, Twet_K, RH_pct (m1\n"
               "fixed).  A humidity at or below 0 is dry air.  The statuses: ok,\n"
               "bad_input (no pair, or an unreadable cell), and the form's refusals\n"
               "non_positive_pressure, humidity_above_100, mass_fraction_range,\n"
               "vapour_pressure, supersaturated and no_state, with the form's message.\n",
    .stops_on_unreadable_answer = false,  // every value question asks again
    .output_file = {},
    .options = psychro_options,
    .batch = &psychro::moist_air_batch_table,
};

// The file of the chart, replaced on every redraw of the form.
constexpr std::string_view chart_file = "chart.svg";

// Without --figures it returns before a figure_folder exists, so that path makes no chart.
// Otherwise the mapped value of the option is the directory.
void dialogue(console::terminal& console, const console::option_values& options) {
    const auto figures = options.find("--figures");
    if (figures == options.end()) {
        psychro::psychro_dialogue(console);
        return;
    }
    // One folder serves the whole session, so whatever it remembers, such as a failure already
    // reported, carries over from one redraw to the next. The callback holds it by reference, so
    // it must outlive the dialogue call. The unit is passed along because shown_state holds bare
    // numbers: a Tdry of 25 in °C and 298.15 in K are the same temperature.
    plot::figure_folder folder(figures->second, std::cerr);
    psychro::psychro_dialogue_observed(console, [&](const psychro::shown_state& shown, psychro::temperature_unit unit) {
        folder.write(chart_file, psychro::psychrometric_chart_svg(shown, unit));
    });
}

}  // namespace

// The value run_program returns becomes the exit status of the process.
int main(int argc, char* argv[]) { return console::run_program(psychro_program, argc, argv, dialogue); }
