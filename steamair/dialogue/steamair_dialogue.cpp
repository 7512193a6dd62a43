/*
 * Runs the question-and-answer session for one mixture state. All three inputs are asked once,
 * then a loop lists them and takes an item number that runs the calculation, changes one input or
 * ends the session. The same state lives through the loop, so a changed input keeps the other two
 * for the next run.
 */
#include "steamair/steamair_dialogue.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "console/asking.hpp"
#include "steamair/quantities.hpp"
#include "steamair/steamair_properties.hpp"
#include "steamair/texts.hpp"

namespace steamair {
namespace {

using console::number_kind;

// Every prompt of this program reads its number without a status check:
// unreadable input ends the program.
void ask(console::terminal& console, steamair_state& s, const input_quantity& input) {
    // The pointer to member picks which field of the state gets the answer. An answer the input
    // does not take is asked for again, so m1 = 1 never reaches the state.
    s.*input.member = console::ask_number_unchecked_until(console, texts::prompt(input), number_kind::real,
                                                          [&](double value) { return input.takes(value); });
}

// A record with the values of the quantities it shows, read from `record`.
template <class Quantity, class Record>
void write_shown(console::terminal& console, const texts::shown_record<Quantity>& shown, const Record& record) {
    // Values go in the order of `shown`, the order in which the layout's fields were added in
    // texts.cpp; another order would put numbers under the wrong symbols.
    std::vector<console::field_value> values;
    for (const Quantity& q : shown.shown) values.emplace_back(q.of(record));
    for (const std::string& line : console::compose(shown.layout, values).lines) console.write_record(line);
}

void show_input_list(console::terminal& console, const steamair_state& s) {
    console.write_record(" ");
    console.write_record(texts::input_heading);
    console.write_record(" ");
    for (const auto& record : texts::input_records) write_shown(console, record, s);
    console.write_record(" ");
}

// Needs both records: temperature and pressure come from the state, everything after them from the
// result.
void show_results(console::terminal& console, const steamair_state& s, const steamair_result& r) {
    console.write_record(" ");
    console.write_record(texts::output_heading);
    console.write_record(" ");
    write_shown(console, texts::state_record, s);
    for (const auto& record : texts::result_records) write_shown(console, record, r);
    console.write_record(" ");
    console.pause(texts::results_pause);
}

void run(console::terminal& console, const steamair_state& s, computed_runs* runs) {
    const steamair_result r = steamair_mixture_properties(s);
    // Called before the outcome is looked at, so failed runs are reported as well; null when
    // nobody listens.
    if (runs) runs->computed(s, r);
    switch (r.outcome) {
        case steamair_result::outcome_kind::ok:
            // Returns past the pause below, since show_results has already paused.
            show_results(console, s, r);
            return;
        case steamair_result::outcome_kind::air_out_of_range:
            console.write_free(texts::air_out_of_range);
            break;
        case steamair_result::outcome_kind::steam_out_of_range:
            console.write_free(texts::steam_out_of_range);
            break;
        case steamair_result::outcome_kind::not_representable:
            console.write_free(texts::not_representable);
            break;
    }
    console.pause();
}

void dialogue(console::terminal& console, computed_runs* runs) {
    steamair_state s;
    console.write_free(" ");
    for (const input_quantity& input : inputs) ask(console, s, input);

    for (;;) {
        show_input_list(console, s);
        console.write_free(texts::item_prompt);
        // The answer is a real, truncated toward zero (1.9 gives 1, -1.5 gives -1).
        const double n = std::trunc(console.read_number_unchecked(number_kind::real));
        if (n == -1.0) return;
        // 2.7 becomes 2 and asks for inputs[1], the temperature; -0.5 becomes -0.0, which equals 0
        // and runs. The range test comes before the cast to an index, and any other number just
        // shows the list again.
        if (n == 0.0)
            run(console, s, runs);
        else if (n >= 1.0 && n <= double(inputs.size()))  // the item number of an input
            ask(console, s, inputs[std::size_t(n) - 1]);
    }
}

}  // namespace

void steamair_dialogue(console::terminal& console) { dialogue(console, nullptr); }
void steamair_dialogue(console::terminal& console, computed_runs& runs) { dialogue(console, &runs); }

}  // namespace steamair
