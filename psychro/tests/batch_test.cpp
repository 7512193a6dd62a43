// psychro's batch table: every kind of pair through the batch driver against
// the library call bit for bit, the rows without one pair, the refusals;
// every state of the transcript cases that a pair expresses, the form's
// printed digits against the batch row laid out as the form lays it out; and
// `psychro --batch` as a process.
#include <bit>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/batch.hpp"
#include "console/csv.hpp"
#include "console/layout.hpp"
#include "console/number_input.hpp"
#include "console/program.hpp"
#include "console/shortest.hpp"
#include "psychro/moist_air_batch.hpp"
#include "psychro/moist_air_state.hpp"
#include "psychro/psychro_dialogue.hpp"
#include "psychro/quantities.hpp"
#include "psychro/refusal_messages.hpp"
#include "screen_model.hpp"

namespace psychro {
namespace {

// The columns every row of these tests has: P_Pa and all nine of a pair.
const std::string all_columns = "P_Pa,Tdry_C,Tdry_K,Twet_C,Twet_K,Tdew_C,Tdew_K,RH_pct,m1,w";

struct batch_run {
    int status;
    std::string out, err;
};

batch_run run_rows(const std::string& input, unsigned jobs = 1) {
    std::istringstream in(input);
    std::ostringstream out, err;
    console::batch_settings settings;
    settings.jobs = jobs;
    const int status = console::run_batch(moist_air_batch_table, "psychro", in, out, err, settings);
    return {status, out.str(), err.str()};
}

// The output rows, each cell by its column's name.
using output_row = std::map<std::string, std::string>;
std::vector<output_row> read_rows(const std::string& text) {
    std::istringstream in(text);
    console::csv::reader reader(in);
    console::csv::record header, row;
    std::vector<output_row> rows;
    if (!reader.next(header)) return rows;
    while (reader.next(row)) {
        output_row named;
        for (std::size_t i = 0; i < row.cells.size() && i < header.cells.size(); ++i)
            named[header.cells[i]] = row.cells[i];
        rows.push_back(named);
    }
    return rows;
}

double number(const std::string& cell) {
    double value = 0.0;
    const auto read = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    EXPECT_TRUE(read.ec == std::errc() && read.ptr == cell.data() + cell.size()) << cell;
    return value;
}

// A row of all_columns with the two values of a pair.
std::string pair_row(double P_Pa, std::string_view a, double a_value, std::string_view b, double b_value) {
    std::string row = console::shortest(P_Pa);
    std::istringstream names(all_columns.substr(5));
    for (std::string name; std::getline(names, name, ',');) {
        row += ',';
        if (name == a) row += console::shortest(a_value);
        if (name == b) row += console::shortest(b_value);
    }
    return row + '\n';
}

const given_column& column(std::string_view name) {
    for (const given_column& c : given_columns)
        if (c.name == name) return c;
    throw std::invalid_argument(std::string(name));
}

TEST(MoistAirBatch, TheTableIsSound) { EXPECT_EQ(console::table_problems(moist_air_batch_table), ""); }

TEST(MoistAirBatch, EveryKindOfPairGivesTheLibraryStateBitForBit) {
    struct test_case {
        std::string_view a;
        double a_value;
        std::string_view b;
        double b_value;
    } cases[] = {
        {"Tdry_C", 25, "RH_pct", 50},     {"RH_pct", 50, "Tdry_K", 298.15},  {"Tdry_C", 25, "Twet_C", 17.828},
        {"Tdry_K", 300, "Twet_K", 290},   {"Tdry_C", 25, "Tdew_C", 13.762},  {"Tdew_K", 280, "Tdry_K", 310},
        {"Tdry_C", -10, "m1", 0.001},     {"Tdry_K", 320, "w", 0.02},        {"m1", 0.0097648, "RH_pct", 60},
        {"RH_pct", 30, "w", 0.004},       {"Tdew_C", 10, "RH_pct", 40},      {"m1", 0.01, "Twet_C", 20},
        {"Twet_K", 295, "w", 0.012},      {"Tdew_K", 285, "Twet_C", 16},     {"Tdry_C", 150, "RH_pct", 1},
    };
    std::string input = all_columns + '\n';
    for (const test_case& c : cases) input += pair_row(90000, c.a, c.a_value, c.b, c.b_value);
    const batch_run r = run_rows(input);
    EXPECT_EQ(r.status, console::exit_normal) << r.err;
    const std::vector<output_row> rows = read_rows(r.out);
    ASSERT_EQ(rows.size(), std::size(cases));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const test_case& c = cases[i];
        SCOPED_TRACE(std::string(c.a) + ", " + std::string(c.b));
        const moist_air_result air = moist_air_state(90000, state_value{column(c.a).quantity, c.a_value, column(c.a).unit},
                                                     state_value{column(c.b).quantity, c.b_value, column(c.b).unit});
        ASSERT_TRUE(air.ok());
        EXPECT_EQ(rows[i].at("status"), "ok");
        EXPECT_EQ(rows[i].at("message"), "");
        // Each result bit for bit; a column the row gave keeps its cell.
        for (const moist_air_column& result : moist_air_columns) {
            const std::string& cell = rows[i].at(std::string(result.name));
            if (result.name == c.a || result.name == c.b || result.name == "P_Pa") continue;
            EXPECT_EQ(std::bit_cast<std::uint64_t>(number(cell)), std::bit_cast<std::uint64_t>(air.state.*result.member))
                << result.name << " = " << cell;
        }
    }
    // Any number of jobs, the same bytes.
    EXPECT_EQ(run_rows(input, 4).out, r.out);
}

TEST(MoistAirBatch, ARowWithoutOnePairIsBadInputNamingItsColumns) {
    const std::string pairs = std::string(": give P_Pa and one pair, ") + moist_air_pairs;
    struct test_case {
        std::string cells;  // after P_Pa, in the order of all_columns
        std::string message;
    } cases[] = {
        {",,,,,,,,", "no value besides P_Pa" + pairs},
        {"25,,,,,,,,", "only Tdry_C has a value besides P_Pa" + pairs},
        {",,,,,,,0.01,", "only m1 has a value besides P_Pa" + pairs},
        {"25,298.15,,,,,,,", "Tdry_C and Tdry_K exclude each other: give one of them"},
        {",,,,10,283.15,,,", "Tdew_C and Tdew_K exclude each other: give one of them"},
        {"25,,17,,,,50,,", "Tdry_C, Twet_C and RH_pct have values" + pairs},
        {",,,,13,,,0.01,", "Tdew_C and m1 do not fix a state" + pairs},
        {",,,,,,50,0.01,0.01", "RH_pct, m1 and w have values" + pairs},
        {",,,,,,,0.01,0.01", "m1 and w do not fix a state" + pairs},
        {",,,290,,,40,,", "Twet_K and RH_pct do not fix a state" + pairs},
    };
    std::string input = all_columns + '\n';
    for (const test_case& c : cases) input += "101325," + c.cells + '\n';
    input += ",25,,,,,,50,,\n";
    const batch_run r = run_rows(input);
    EXPECT_EQ(r.status, console::exit_rows_not_ok);
    const std::vector<output_row> rows = read_rows(r.out);
    ASSERT_EQ(rows.size(), std::size(cases) + 1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(rows[i].at("status"), "bad_input");
        EXPECT_EQ(rows[i].at("message"), cases[i].message);
        EXPECT_EQ(rows[i].at("h_kJ_kg"), "");
    }
    EXPECT_EQ(rows.back().at("message"), "P_Pa has no value");
}

TEST(MoistAirBatch, RefusalsHaveTheFormsNamesAndMessagesAndAHumidityBelowZeroIsDryAir) {
    struct test_case {
        std::string row;  // P_Pa,Tdry_C,RH_pct,m1
        std::string status;
        refusal_reason refusal;
    } cases[] = {
        {"0,25,50,", "non_positive_pressure", refusal_reason::non_positive_pressure},
        {"101325,25,150,", "humidity_above_100", refusal_reason::humidity_above_100},
        {"101325,25,,1", "mass_fraction_range", refusal_reason::mass_fraction_range},
        {"101325,,50,1.5", "mass_fraction_range", refusal_reason::mass_fraction_range},
        {"101325,-300,50,", "no_state", refusal_reason::no_state},
    };
    std::string input = "P_Pa,Tdry_C,RH_pct,m1\n";
    for (const test_case& c : cases) input += c.row + '\n';
    input += "101325,25,-5,\n101325,25,0,\n101325,25,,-0.1\n101325,25,,0\n";
    const std::vector<output_row> rows = read_rows(run_rows(input).out);
    ASSERT_EQ(rows.size(), std::size(cases) + 4);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].row);
        EXPECT_EQ(rows[i].at("status"), cases[i].status);
        EXPECT_EQ(rows[i].at("message"), refusal_message(cases[i].refusal));
    }
    // As the form takes them: a negative RH or m1 is the dry state of 0.
    for (const std::size_t i : {std::size(cases), std::size(cases) + 2}) {
        EXPECT_EQ(rows[i].at("status"), "ok");
        for (const std::string name : {"Twet_C", "Tdew_C", "w", "h_kJ_kg", "rho_kg_m3"})
            EXPECT_EQ(rows[i].at(name), rows[i + 1].at(name)) << name;
    }
    const output_row& dry = rows[std::size(cases) + 1];
    EXPECT_EQ(dry.at("w"), "0");
}

// ---------------------------------------------------------------------------
// The transcript cases both ways.

// The form each time the dialogue draws it: how much of the input it had read
// and of the screen it had written, and the state it shows.
struct drawn_form {
    std::size_t consumed, shown;
    shown_state state;
    temperature_unit unit;
};

std::vector<drawn_form> drive_dialogue(const std::string& typed, std::string& screen) {
    std::istringstream in(typed);
    std::ostringstream out;
    console::terminal console(in, out, false);
    std::vector<drawn_form> forms;
    try {
        psychro_dialogue_observed(console, [&](const shown_state& shown, temperature_unit unit) {
            forms.push_back({std::size_t(in.tellg()), out.str().size(), shown, unit});
        });
    } catch (const console::end_of_input&) {
    }
    screen = out.str();
    return forms;
}

// A state the form reaches that a batch row expresses: the row's cells, and
// what the form printed.
struct expressed_state {
    std::string where;               // case and turn, for the messages
    std::map<std::string, double> cells;
    temperature_unit unit;
    std::vector<std::string> printed;  // per form quantity, its ten characters
    std::string message;              // row 21: a refusal, or blank
};

// The pair of one turn of the main loop, from the state before it and the
// lines it read, under `option`; empty where no pair expresses the state.
//   option 1: a new P or Tdry keeps RH, so (Tdry, RH) with the RH held; a
//     new Twet, Tdew, RH, m1 or w with the Tdry held; a unit switch is a new
//     RH with the RH held;
//   option 2: a new Twet or RH with the m1 held (its Newton iteration for a
//     new RH starts from the dry bulb held, a fresh form's from its own: a
//     state whose iteration did not converge depends on where it started and
//     is left out); a new Tdew, m1 or w, whose rule is that of option 1;
//   nothing for key 8 (x1 kept), a new P or Tdry under option 2, or a change
//   of the option, which recomputes nothing but h, rho and v.
// A held value that could not be typed (an RH a little above 100 % for
// saturated air) makes no row either.
std::map<std::string, double> turn_pair(const shown_state& before, temperature_unit unit, form_option option,
                                        const std::vector<std::string>& lines, bool newton_message) {
    const auto key_of = [](const std::string& line) {
        const char c = line.empty() ? ' ' : line.front();
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    };
    const auto name = [&](int key) { return std::string(keyed_quantity(key).in(unit).name); };
    const auto held = [&](int key) { return before.*keyed_quantity(key).in(unit).member; };
    std::map<std::string, double> cells{{"P_Pa", before.P}};
    const auto with_held = [&](int key) {
        if (check_entered_value(keyed_quantity(key).changed, held(key))) return false;
        cells[name(key)] = held(key);
        return true;
    };
    char key = key_of(lines.front());
    if (key == 'C') {
        if (lines.size() < 2 || key_of(lines[1]) != '3' || option != form_option::fixed_tdry) return {};
        const temperature_unit other =
            unit == temperature_unit::kelvin ? temperature_unit::celsius : temperature_unit::kelvin;
        const shown_state switched = switch_unit(before, unit);
        return {{"P_Pa", before.P},
                {std::string(keyed_quantity(2).in(other).name), switched.Tdry},
                {name(5), before.RH}};
    }
    if (key == '8') return {};
    if (key < '1' || key > '7') key = '1';
    const int k = key - '0';
    const console::parsed_number typed = console::parse_number(lines.back(), console::number_kind::real);
    if (typed.status != console::parsed_number::parse_status::value) return {};
    if (option == form_option::fixed_tdry || k == 4 || k == 6 || k == 7) {
        if (k <= 2 && option == form_option::fixed_m1) return {};
        cells[name(k)] = typed.value;
        if (k != 2 && !with_held(2)) return {};
        if (k <= 2 && !with_held(5)) return {};
        return cells;
    }
    if ((k != 3 && k != 5) || (k == 5 && newton_message) || !with_held(6)) return {};
    cells[name(k)] = typed.value;
    return cells;
}

std::vector<expressed_state> expressed_states(const std::filesystem::path& case_file) {
    std::ifstream file(case_file, std::ios::binary);
    const std::string typed((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::string screen;
    const std::vector<drawn_form> forms = drive_dialogue(typed, screen);
    psychro_test::screen_model model;
    if (!forms.empty()) model.play(std::string_view(screen).substr(0, forms[0].shown));
    form_option option = form_option::fixed_tdry;
    std::vector<expressed_state> states;
    for (std::size_t k = 1; k < forms.size(); ++k) {
        const drawn_form &before = forms[k - 1], &after = forms[k];
        const std::string_view turn_screen = std::string_view(screen).substr(before.shown, after.shown - before.shown);
        std::vector<std::string> lines;
        std::istringstream read(typed.substr(before.consumed, after.consumed - before.consumed));
        for (std::string line; std::getline(read, line);) lines.push_back(line);
        model.play(turn_screen);
        const bool newton = turn_screen.find("Newton iteration did not converge") != std::string_view::npos;
        const std::map<std::string, double> cells = turn_pair(before.state, before.unit, option, lines, newton);
        if (!lines.empty() && (lines[0] == "c" || lines[0] == "C") && lines.size() > 1) {
            if (lines[1].starts_with('1')) option = form_option::fixed_tdry;
            if (lines[1].starts_with('2')) option = form_option::fixed_m1;
        }
        if (cells.empty()) continue;
        expressed_state s{case_file.stem().string() + ", turn " + std::to_string(k), cells, after.unit, {}, {}};
        for (const form_quantity& q : form_quantities) s.printed.push_back(model.text(q.row, q.column, 10));
        // The message stands on row 21 from column 8.
        s.message = model.text(21, 8, psychro_test::screen_model::columns - 7);
        s.message.erase(s.message.find_last_not_of(' ') + 1);
        states.push_back(s);
    }
    return states;
}

TEST(MoistAirBatch, EveryTranscriptStateThatAPairExpressesIsTheBatchRowAsTheFormPrintsIt) {
    std::vector<expressed_state> states;
    std::vector<std::filesystem::path> cases;
    for (const auto& entry : std::filesystem::directory_iterator(PSYCHRO_TRANSCRIPTS))
        if (entry.path().extension() == ".in") cases.push_back(entry.path());
    std::sort(cases.begin(), cases.end());
    ASSERT_GE(cases.size(), 10u);
    for (const std::filesystem::path& c : cases)
        for (expressed_state& s : expressed_states(c)) states.push_back(std::move(s));

    std::string input = all_columns + '\n';
    std::istringstream names(all_columns);
    std::vector<std::string> columns;
    for (std::string name; std::getline(names, name, ',');) columns.push_back(name);
    for (const expressed_state& s : states) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (i > 0) input += ',';
            if (const auto cell = s.cells.find(columns[i]); cell != s.cells.end()) input += console::shortest(cell->second);
        }
        input += '\n';
    }
    const std::vector<output_row> rows = read_rows(run_rows(input).out);
    ASSERT_EQ(rows.size(), states.size());
    std::size_t refused = 0;
    for (std::size_t i = 0; i < states.size(); ++i) {
        const expressed_state& s = states[i];
        const output_row& row = rows[i];
        SCOPED_TRACE(s.where + ": " + row.at("P_Pa") + " Pa, " + [&] {
            std::string pair;
            for (const auto& [name, value] : s.cells)
                if (name != "P_Pa") pair += name + " = " + console::shortest(value) + " ";
            return pair;
        }());
        if (row.at("status") != "ok") {
            ++refused;
            EXPECT_EQ(row.at("message"), s.message);
            continue;
        }
        EXPECT_EQ(s.message, "");
        // Each result the form shows, laid out in its field (the values the
        // row gave are its input, echoed).
        for (std::size_t q = 0; q < form_quantities.size(); ++q) {
            const shown_quantity& shown = form_quantities[q].in(s.unit);
            if (s.cells.count(std::string(shown.name))) continue;
            const std::string laid_out =
                console::field_value(number(row.at(std::string(shown.name)))).format(console::field(shown.layout));
            EXPECT_EQ(laid_out, s.printed[q]) << shown.name;
        }
    }
    // The cases reach many such states, refusals among them.
    EXPECT_GE(states.size(), 25u);
    EXPECT_GE(refused, 3u);
}

// ---------------------------------------------------------------------------

TEST(MoistAirBatch, TheProgramRunsItsTableOnAFile) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("psychro_batch_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(folder);
    const std::string input = "P_Pa,Tdry_C,RH_pct,Twet_C\n101325,25,50,\n101325,30,,20\n101325,25,150,\nx,1,2,\n";
    std::ofstream(folder / "rows.csv") << input;
    const std::string command = std::string(PSYCHRO_PROGRAM) + " --batch " + (folder / "rows.csv").string() +
                                " --jobs 3 2>" + (folder / "err.txt").string();
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == console::exit_rows_not_ok) << status;
    EXPECT_EQ(out, run_rows(input).out);
    std::ifstream err_file(folder / "err.txt");
    const std::string err((std::istreambuf_iterator<char>(err_file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(err, "psychro: 2 of 4 rows are not ok (lines 4, 5); the status and message of each say why.\n");
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace psychro
