/*
 * Runs the whole conversation with the user: it asks for a mixture, then loops over showing it,
 * changing one item or computing a run, until the user quits. One mixture_input lives in
 * `dialogue` for the whole session; the asking functions fill it and `run` only reads it. A run
 * passes through the checks, the INPUT block in the file, the question for missing specific heats
 * and the model, and its results go first to the screen page by page, then to the file. The record
 * writers take any record_sink, so the screen and the file share the same code.
 */
#include "molaro/dialogue.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "console/asking.hpp"
#include "molaro/texts.hpp"

namespace molaro {
namespace {

using console::terminal;
using console::record_layout;
using console::number_kind;
using console::record_sink;
using console::field_value;

// The text of a one-record layout with its values (a prompt with a number in it).
std::string composed(const record_layout& layout, std::initializer_list<field_value> values) {
    // Only the first record is kept, so the layout must not start a second one.
    return console::compose(layout, values).lines.front();
}

// Each line of the composed layout goes out as a record of its own, which is what `paged_screen`
// counts.
void write_records(record_sink& sink, const record_layout& layout, const std::vector<field_value>& values) {
    for (const std::string& line : console::compose(layout, values).lines) sink.write_record(line);
}

// An integer in first … last; other answers repeat the prompt.
int ask_integer(terminal& console, std::string_view prompt, int first, int last) {
    // The bounds are tested on the double, before the cast, so the cast only sees a value that
    // fits in an int.
    return static_cast<int>(console::ask_number_until(console, prompt, number_kind::integer, [&](double answer) {
        return first <= answer && answer <= last;
    }));
}

int ask_species_count(terminal& console) {
    return ask_integer(console, texts::species_count_prompt, 1, species_count_max);
}

// The limit is the current count, not 35, so that the answer less 1 indexes a position in use.
int ask_position(terminal& console, int species_count) {
    return ask_integer(console, texts::position_prompt, 1, species_count);
}

// Species of position i, 1 … 35; 0 shows the menu again.
int ask_species(terminal& console, int position) {
    const std::string prompt = composed(texts::species_prompt, {position});
    return static_cast<int>(console::ask_number_until(console, prompt, number_kind::integer, [&](double answer) {
        // An answer of 0 shows the menu and is then refused like a wrong one, so the prompt comes
        // again and 0 is never returned as a species number.
        if (answer != 0) return 1 <= answer && answer <= species_count_max;
        show_species_menu(console);
        return false;
    }));
}

double ask_mass_fraction(terminal& console, int position) {
    const std::string prompt = composed(texts::mass_fraction_prompt, {position});
    const double answer = console::ask_number_until(console, prompt, number_kind::real, mass_fraction_taken);
    return answer + 0.0;  // -0 is zero
}

// The temperature or the pressure.
void ask_state(terminal& console, mixture_input& input, const input_quantity& q) {
    // The member pointer in `q` selects the field to set, so one function serves both quantities;
    // the range test is the quantity's own.
    input.*q.member = console::ask_number_until(console, texts::prompt(q), number_kind::real,
                                                [&](double value) { return q.takes(value); });
}

// The screen for the OUTPUT block: after every 23 records since the last
// pause, an empty record and a pause, so that each page fits 25 lines.
class paged_screen final : public record_sink {
public:
    // `records_on_page` is the number of records already shown on the page by other means;
    // starting at 3, the first pause comes after 20 records written here.
    paged_screen(terminal& console, int records_on_page) : console_(console), on_page_(records_on_page) {}

    void write_record(std::string_view record) override {
        console_.write_record(record);
        if (++on_page_ == page_records) {
            // The count restarts before the pause, and the empty record goes straight to the
            // console, so neither it nor the pause prompt counts towards the next page.
            on_page_ = 0;
            console_.write_record("");
            console_.pause(texts::page_pause);
        }
    }

private:
    static constexpr int page_records = 23;
    terminal& console_;
    int on_page_;
};

// Checks before a run; true when the mixture may be computed, else the
// message and its pause have been shown.
bool ready_to_run(terminal& console, const mixture_input& input) {
    // Duplicates are looked for before the range of the numbers, so two positions holding the same
    // number outside 1 … 35 are reported as the same species, not as missing.
    const int n = input.species_count;
    for (int i = 0; i < n - 1; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (input.species_no[std::size_t(i)] == input.species_no[std::size_t(j)]) {
                console.write(texts::same_species, {i + 1, j + 1});
                console.pause(texts::hit_enter);
                return false;
            }
        }
    }
    for (int i = 0; i < n; ++i) {
        const int k = input.species_no[std::size_t(i)];
        // The species prompt takes only 1 … 35, but raising the species count in the change loop
        // can bring in positions that were never asked for.
        if (k < 1 || k > species_count_max) {
            console.write(texts::missing_species, {i + 1});
            console.pause(texts::hit_enter);
            return false;
        }
    }
    // Within 1e-6 of 1, the bounds being the 32-bit values of 0.999999 and 1.000001.
    constexpr double sum_above = double(0.999999f);
    constexpr double sum_below = double(1.000001f);
    double sum = 0.0;
    for (int i = 0; i < n; ++i) sum += input.mass_fraction[std::size_t(i)];
    // Both bounds are exclusive, and as 32-bit values they are not symmetric: about 0.99999899 and
    // 1.00000095. A sum of 0.999999 therefore passes while 1.000001 is refused. Negating the whole
    // condition also refuses a NaN sum, which `sum <= sum_above || sum >= sum_below` would let
    // through.
    if (!(sum > sum_above && sum < sum_below)) {
        console.write_record("");
        console.write_record(texts::mass_fraction_sum);
        console.pause(texts::hit_enter);
        return false;
    }
    return true;
}

// Told that the cp table of species k does not cover T: the user's cp, or a
// negative number to give up the run.  Read without a status check.
double ask_cp(terminal& console, int species_number) {
    console.write(texts::cp_not_available, {species_number});
    return console.read_number_unchecked(number_kind::real);
}

// The specific heats that the tables cannot give for this run, asked in
// mixture order; nothing once the user gives up the run.
std::optional<cp_by_position> ask_missing_cp(terminal& console, const mixture_input& input) {
    // The result is indexed by position, like `species_no`: if only positions 1 and 3 of three
    // lack a value, `cp` holds the two answers with 0 between them. Answers are not kept in the
    // mixture, so the next run asks again.
    const position_set missing = missing_cp(input);
    cp_by_position cp{};
    for (std::size_t i = 0; i < std::size_t(input.species_count); ++i) {
        if (!missing[i]) continue;
        cp[i] = ask_cp(console, input.species_no[i]);
        // Only a negative answer gives up; 0 is passed on as a value. Giving up also drops the
        // answers already given in this run.
        if (cp[i] < 0.0) return std::nullopt;
    }
    return cp;
}

void show_results(terminal& console, console::record_file& file, const mixture_input& input,
                  const mixture_result& result) {
    console.write_record("");
    console.write_record(texts::output_heading);
    console.write_record("");
    // The 3 stands for the records just written directly to the console: an empty one, the heading
    // and another empty one.
    paged_screen screen(console, 3);
    write_result_records(screen, input, result, texts::screen_output);

    file.write_record(texts::output_heading);
    file.write_record("");
    write_result_records(file, input, result, texts::file_output);
    // Flushed before the message below tells the user that the results are in the file.
    file.flush();

    // Goes through the paged screen so that it counts as a record, and may itself bring up a page
    // pause.
    screen.write_record("");
    console.write_free(texts::results_written);
    console.pause(texts::hit_enter);
}

void run(terminal& console, console::record_file& file, const mixture_input& input, computed_runs* runs) {
    if (!ready_to_run(console, input)) return;
    // The INPUT block reaches the file before the specific heats are asked for, so a run that is
    // given up or fails still leaves its block there, with no OUTPUT after it.
    write_input_block(file, input);
    file.flush();

    const std::optional<cp_by_position> given_cp = ask_missing_cp(console, input);
    if (!given_cp) return;  // given up: back to the change loop, without a message
    const mixture_calculation calc = mixture_properties(input, *given_cp);
    // Called before the outcome is examined, so the listener also hears of failed calculations,
    // but not of runs refused by the checks or given up.
    if (runs) runs->computed(input, *given_cp, calc);
    switch (calc.outcome) {
        case mixture_outcome::ok:
            show_results(console, file, input, calc.result);
            break;
        case mixture_outcome::species_out_of_range:
            // This text and the next end with their own pause prompt, so a plain `read_line` waits
            // for the user; `pause` would show a second prompt.
            console.write(texts::species_out_of_range, {calc.species_number});
            console.read_line();
            break;
        case mixture_outcome::pair_out_of_range:
            console.write(texts::pair_out_of_range);
            console.read_line();
            break;
        case mixture_outcome::not_representable:
            console.write_record(texts::not_representable);
            console.pause(texts::hit_enter);
            break;
    }
}

// The rows of the INPUT block that list positions 1 … n, seven to a row:
// each position's number, then its value (the value of index i).
template <class ValueOfIndex>
void write_position_rows(record_sink& sink, int n, record_layout (*row_layout)(int positions), ValueOfIndex value_of) {
    for (int first = 0; first < n; first += texts::row_length) {
        // The last row may be shorter, and its layout is made for just that many positions: with n
        // = 9 the rows hold positions 1 … 7 and then 8 and 9.
        const int count = std::min(texts::row_length, n - first);
        std::vector<field_value> values;
        for (int i = first; i < first + count; ++i) {
            values.emplace_back(i + 1);
            values.emplace_back(value_of(i));
        }
        write_records(sink, row_layout(count), values);
    }
}

}  // namespace

void show_species_menu(record_sink& sink) { sink.write(texts::species_menu); }

void write_input_block(record_sink& sink, const mixture_input& input) {
    const int n = input.species_count;
    sink.write_record("");
    sink.write_record(texts::input_heading);
    sink.write_record("");
    sink.write(texts::species_count_record, {n});

    sink.write_record(texts::species_heading);
    write_position_rows(sink, n, texts::species_row,
                        [&](int i) -> field_value { return species(input.species_no[std::size_t(i)]).name; });
    sink.write_record(texts::mass_fraction_heading);
    write_position_rows(sink, n, texts::mass_fraction_row,
                        [&](int i) -> field_value { return input.mass_fraction[std::size_t(i)]; });

    // `state_records` is built from `state_inputs` in the same order, so one index serves both.
    for (std::size_t i = 0; i < state_inputs.size(); ++i)
        sink.write(texts::state_records[i], {state_inputs[i].of(input)});
    sink.write_record("");
}

// Values are matched to fields by order alone. The layouts are built from the same quantity tables
// that are walked here, so a change of order in one place must be made in the other.
void write_result_records(record_sink& sink, const mixture_input& input, const mixture_result& r,
                          const texts::output_layouts& layouts) {
    const int n = input.species_count;
    // The values of a species' quantities at index i, each after its position's number.
    auto add_at = [](std::vector<field_value>& values, const per_position& of, int i) {
        values.emplace_back(i + 1);
        values.emplace_back(of[std::size_t(i)]);
    };
    for (int i = 0; i < n; ++i) {
        std::vector<field_value> values;
        add_at(values, input.*mass_fraction.member, i);
        for (const position_result& q : texts::composition_results) add_at(values, r.*q.member, i);
        write_records(sink, layouts.composition, values);
    }
    for (const auto& record : layouts.mixture) {
        std::vector<field_value> values;
        // These symbols stand without positions, so only the values are passed, with no number
        // before them.
        for (const mixture_quantity& q : record.shown) values.emplace_back(q.of(r));
        write_records(sink, record.layout, values);
    }
    // Each unordered pair appears once, from the part of the matrices above the diagonal: three
    // species give (1,2), (1,3) and (2,3), a single species none.
    for (int i = 0; i < n - 1; ++i) {
        for (int j = i + 1; j < n; ++j) {
            std::vector<field_value> values;
            for (const pair_result& q : pair_results) {
                // The pair's numbers are repeated for each quantity because each symbol in the
                // record has its own two number fields.
                values.emplace_back(i + 1);
                values.emplace_back(j + 1);
                values.emplace_back((r.*q.member)[std::size_t(i)][std::size_t(j)]);
            }
            write_records(sink, layouts.pair, values);
        }
    }
    for (int i = 0; i < n; ++i) {
        std::vector<field_value> values;
        add_at(values, r.*texts::in_mixture_result.member, i);
        write_records(sink, layouts.in_mixture, values);
    }
}

namespace {

// `runs` may be null, in which case nobody is told of the runs.
void dialogue(terminal& console, console::record_file& file, computed_runs* runs) {
    mixture_input input;

    input.species_count = ask_species_count(console);
    show_species_menu(console);
    for (int i = 0; i < input.species_count; ++i) input.species_no[std::size_t(i)] = ask_species(console, i + 1);
    for (int i = 0; i < input.species_count; ++i)
        input.mass_fraction[std::size_t(i)] = ask_mass_fraction(console, i + 1);
    for (const input_quantity& q : state_inputs) ask_state(console, input, q);

    for (;;) {
        write_input_block(console, input);
        console.write_free(texts::item_prompt);
        const auto answer = console.read_number(number_kind::integer);
        // An unreadable answer changes nothing; the INPUT block and the prompt are shown again.
        if (!answer) continue;
        const int item = static_cast<int>(*answer);
        switch (item) {
            case -1:
                file.close();
                return;
            case 0:
                run(console, file, input, runs);
                break;
            case 1:
                // Only the count changes. Positions beyond a lowered count keep their species and
                // mass fraction, so going from 3 to 2 and back to 3 brings the third one back; new
                // positions are filled in through items 2 and 3.
                input.species_count = ask_species_count(console);
                break;
            case 2: {
                const int j = ask_position(console, input.species_count);
                show_species_menu(console);
                input.species_no[std::size_t(j - 1)] = ask_species(console, j);
                break;
            }
            case 3: {
                const int j = ask_position(console, input.species_count);
                input.mass_fraction[std::size_t(j - 1)] = ask_mass_fraction(console, j);
                break;
            }
            default:  // the temperature or the pressure, or nothing
                // Item 4 gives k = 0, the temperature, and item 5 gives k = 1, the pressure; any
                // other number falls outside the table and only shows the block again.
                if (const int k = item - texts::first_state_item; k >= 0 && k < int(state_inputs.size()))
                    ask_state(console, input, state_inputs[std::size_t(k)]);
                break;
        }
    }
}

}  // namespace

void run_dialogue(terminal& console, console::record_file& file) { dialogue(console, file, nullptr); }
void run_dialogue(terminal& console, console::record_file& file, computed_runs& runs) {
    dialogue(console, file, &runs);
}

}  // namespace molaro
