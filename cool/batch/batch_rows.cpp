/*
 * Turns one row of a batch table into result rows by calling the tower function that its design
 * column names. batch_rows first lets unfit_inputs turn away a row whose inputs do not fit the
 * design, then converts the numbers to the model's float and switches on the design. row_of
 * spreads the members of the answer over one set of result columns shared by all designs, at
 * positions worked out at compile time. The design's number indexes design_words and inputs_of and
 * is cast to batch_design, so these three must keep the same order.
 */
#include "cool/batch_rows.hpp"

#include <array>
#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "cool/tower_library.hpp"

namespace cool {

namespace {

using console::input_column;
using console::real_type;
using console::result_column;
using console::result_value;
using console::row_input;
using console::row_result;

// A word's place is its design number: crossflow is 2, which selects inputs_of[2] and is cast to
// batch_design. A new design therefore needs a word, an input list, an enumerator and a case in
// batch_rows, at the same place in each order.
constexpr std::string_view design_words[] = {"mechanical",          "natural",     "crossflow",
                                             "mechanical_rating",   "mechanical_air_flow",
                                             "performance",         "natural_rating"};

// Only design is marked as required. What else a row must give depends on its design, so
// unfit_inputs decides that row by row.
constexpr input_column inputs[] = {
    {.name = "design", .required = true, .words = design_words},
    {.name = "packing"},
    {.name = "A_m2"},
    {.name = "H_m"},
    {.name = "D_m"},
    {.name = "b_m"},
    {.name = "Zp_m"},
    {.name = "W_m"},
    {.name = "X_m"},
    {.name = "mL_kg_s"},
    {.name = "mG_kg_s"},
    {.name = "TL_in_C"},
    {.name = "TL_out_C"},
    {.name = "P_mbar"},
    {.name = "TG_in_C"},
    {.name = "Twb_C"},
    {.name = "Tdew_C"},
    {.name = "RH_in_pct"},
    {.name = "m1_in"},
    {.name = "Hp_m"},
    {.name = "Twb_from_C"},
    {.name = "Twb_to_C"},
    {.name = "Twb_step_K"},
};

// Every value of the library calls, each once: the inlet air, the results of
// the screens, the other unknowns, the derived values, the points of the
// performance curves and the limits.
constexpr result_column results[] = {
    {"m1_in", real_type::float32},         {"x1_in", real_type::float32},
    {"RH_in_pct", real_type::float32},     {"pv_in_mbar", real_type::float32},
    {"NTU", real_type::float32},           {"Hp_m", real_type::float32},
    {"R", real_type::float32},             {"dP_packing_Pa", real_type::float32},
    {"dP_fan_Pa", real_type::float32},     {"dP_tower_Pa", real_type::float32},
    {"dP_spray_Pa", real_type::float32},   {"dP_mist_Pa", real_type::float32},
    {"dP_supports_Pa", real_type::float32}, {"dP_buoyancy_Pa", real_type::float32},
    {"mL_kg_s", real_type::float32},       {"mG_kg_s", real_type::float32},
    {"TL_out_C", real_type::float32},      {"TG_out_C", real_type::float32},
    {"m1_out", real_type::float32},        {"RH_out_pct", real_type::float32},
    {"TL_avg_C", real_type::float32},      {"TG_avg_C", real_type::float32},
    {"Q_kW", real_type::float32},          {"range_K", real_type::float32},
    {"approach_K", real_type::float32},    {"LG", real_type::float32},
    {"LG_dry", real_type::float32},        {"evaporation_kg_s", real_type::float32},
    {"flow_pct", real_type::float32},      {"Twb_C", real_type::float32},
    {"TG_in_C", real_type::float32},       {"Hp_max_m", real_type::float32},
    {"TL_out_min_C", real_type::float32},  {"mG_min_kg_s", real_type::float32},
};

// Gives the length of results, one past the last valid index, for a name that is not there;
// positions_of tests for that value.
constexpr std::size_t result_position(std::string_view name) {
    for (std::size_t i = 0; i < std::size(results); ++i)
        if (results[i].name == name) return i;
    return std::size(results);
}

// Where each column of the library's values goes among the results; a
// column missing there does not compile.
template <class Values, std::size_t N>
constexpr std::array<std::size_t, N> positions_of(const tower_column<Values> (&columns)[N]) {
    std::array<std::size_t, N> positions{};
    for (std::size_t i = 0; i < N; ++i) {
        positions[i] = result_position(columns[i].name);
        // A throw reached during constant evaluation is a compile error. It works as a check
        // because the four position arrays below are constexpr and so must be evaluated by the
        // compiler.
        if (positions[i] == std::size(results)) throw "a column of the library's values is no batch result";
    }
    return positions;
}
constexpr auto mechanical_positions = positions_of(mechanical_columns);
constexpr auto natural_positions = positions_of(natural_columns);
constexpr auto crossflow_positions = positions_of(crossflow_columns);
constexpr auto performance_positions = positions_of(performance_columns);

// The result row of a call: its status and message, and its values (NaN:
// none) in the table's order, except those named in `kept`.
template <class Values, std::size_t N>
row_result row_of(const tower_report& report, const Values& values, const tower_column<Values> (&columns)[N],
                  const std::array<std::size_t, N>& positions, std::span<const std::string_view> kept = {}) {
    row_result row{std::string(outcome_name(report.outcome)), report.message(), {}};
    // Every row has the full width of results, whatever its design. Columns this call has no value
    // for keep the default result_value.
    row.values.assign(std::size(results), result_value());
    for (std::size_t i = 0; i < N; ++i) {
        const float v = values.*columns[i].member;
        bool keep = false;
        for (const std::string_view name : kept) keep = keep || name == columns[i].name;
        // Hp_m is the sixth entry of results, so its value goes to row.values[5] wherever it
        // stands in columns. A NaN or a kept name leaves the cell as assigned above.
        if (!std::isnan(v) && !keep) row.values[positions[i]] = v;
    }
    return row;
}

// The inputs of each kind, besides P_mbar, TG_in_C and the humidity.
constexpr std::string_view mechanical_inputs[] = {"packing", "A_m2", "mL_kg_s", "mG_kg_s", "TL_in_C", "TL_out_C"};
constexpr std::string_view natural_inputs[] = {"packing", "H_m", "D_m", "b_m", "Zp_m", "mL_kg_s", "TL_in_C",
                                               "TL_out_C"};
// Lists neither TL_out_C nor Hp_m, so a crossflow row that gives one of them is refused.
constexpr std::string_view crossflow_inputs[] = {"packing", "H_m", "W_m", "X_m", "mG_kg_s", "mL_kg_s", "TL_in_C"};
// The list of the mechanical design with Hp_m in place of TL_out_C: the height is given and the
// outlet temperature is the unknown.
constexpr std::string_view rating_inputs[] = {"packing", "A_m2", "mL_kg_s", "mG_kg_s", "TL_in_C", "Hp_m"};
// Here Hp_m takes the place of mG_kg_s instead, since the air flow is what is computed.
constexpr std::string_view air_flow_inputs[] = {"packing", "A_m2", "mL_kg_s", "TL_in_C", "TL_out_C", "Hp_m"};
constexpr std::string_view performance_inputs[] = {"packing", "A_m2",       "mL_kg_s",  "mG_kg_s",   "TL_in_C",
                                                   "Hp_m",    "Twb_from_C", "Twb_to_C", "Twb_step_K"};
constexpr std::string_view natural_rating_inputs[] = {"packing", "H_m",     "D_m",     "b_m", "Zp_m",
                                                      "mL_kg_s", "TL_in_C", "Hp_m"};
constexpr std::span<const std::string_view> inputs_of[] = {mechanical_inputs, natural_inputs,  crossflow_inputs,
                                                           rating_inputs,     air_flow_inputs, performance_inputs,
                                                           natural_rating_inputs};
// Compares the number of entries only; their order has to be kept by hand.
static_assert(std::size(inputs_of) == std::size(design_words));

constexpr std::string_view air_inputs[] = {"P_mbar", "TG_in_C"};
// None of these is in a design's own list. unfit_inputs lets all four pass its search for foreign
// inputs and leaves the choice among them to exclusive_values.
constexpr std::string_view humidity_inputs[] = {"Twb_C", "Tdew_C", "RH_in_pct", "m1_in"};

bool listed(std::span<const std::string_view> names, std::string_view name) {
    for (const std::string_view n : names)
        if (n == name) return true;
    return false;
}

// A row's inputs: every input of its kind and P, TG,in, one humidity; none
// of another kind.  The reason why not, or nothing.
std::optional<row_result> unfit_inputs(const row_input& row, std::string_view design,
                                       std::span<const std::string_view> needed) {
    // The first missing name ends the check, the design's own inputs before the air's. A
    // mechanical row without A_m2 gets "A_m2 has no value, which a mechanical row needs".
    for (const std::span<const std::string_view> names : {needed, std::span<const std::string_view>(air_inputs)})
        for (const std::string_view name : names)
            if (!row.given(name))
                return console::failed_row(console::row_status::bad_input,
                                           std::string(name) + " has no value, which a " + std::string(design) +
                                               " row needs");
    // A value the design does not use is an error and is not ignored: Hp_m in a mechanical row
    // gives "Hp_m is no input of a mechanical row: leave it empty". The column design is left out,
    // as it is in no list.
    for (const input_column& column : inputs)
        if (column.name != "design" && row.given(column.name) && !listed(needed, column.name) &&
            !listed(air_inputs, column.name) && !listed(humidity_inputs, column.name))
            return console::failed_row(console::row_status::bad_input,
                                       std::string(column.name) + " is no input of a " + std::string(design) +
                                           " row: leave it empty");
    return console::exclusive_values(row, {"Twb_C", "Tdew_C", "RH_in_pct", "m1_in"});
}

// Dereferences without a test, so the name must be one that unfit_inputs has found given. A case
// in batch_rows may therefore read only the columns in its own input list, the air inputs and the
// humidity.
float number(const row_input& row, std::string_view name) { return as_model_float(*row.number(name)); }

humidity humidity_of(const row_input& row) {
    if (row.given("Twb_C")) return given::Twb_C(number(row, "Twb_C"));
    if (row.given("Tdew_C")) return given::Tdew_C(number(row, "Tdew_C"));
    if (row.given("RH_in_pct")) return given::RH_in_pct(number(row, "RH_in_pct"));
    // Taken without asking: by now one of the four is given, and it was none of the other three.
    // Calling this before unfit_inputs would break that.
    return given::m1_in(number(row, "m1_in"));
}

// A performance point's own inputs stand in its row; the tower's, typed, stay
// as typed (the height and air flow rated).
constexpr std::string_view tower_as_typed[] = {"Hp_m", "mG_kg_s"};

}  // namespace

std::vector<row_result> batch_rows(const row_input& row) {
    // Has to come before the next line, which dereferences the choice.
    if (!row.given("design")) return {console::failed_row(console::row_status::bad_input, "design has no value")};
    const std::size_t kind = *row.choice("design");
    const std::string_view design = design_words[kind];
    // Everything below reads numbers without testing for them and relies on this return.
    if (auto unfit = unfit_inputs(row, design, inputs_of[kind])) return {*unfit};

    const auto n = [&](std::string_view name) { return number(row, name); };
    // These three, the humidity and the packing are needed by all seven designs, so they can be
    // read ahead of the switch. Inputs that only some designs have are read inside their case.
    const float P = n("P_mbar"), TL_in = n("TL_in_C"), TG_in = n("TG_in_C");
    const humidity h = humidity_of(row);
    // The packing does not go through as_model_float: packing_number takes the table's number
    // itself and gives the int that the tower calls are passed.
    const int packing = packing_number(*row.number("packing"));
    switch (static_cast<batch_design>(kind)) {
        case batch_design::mechanical: {
            const mechanical_tower t = tower::mechanical_draft(P, TL_in, n("TL_out_C"), TG_in, h, n("A_m2"),
                                                               n("mL_kg_s"), n("mG_kg_s"), packing);
            return {row_of(t, t.values, mechanical_columns, mechanical_positions)};
        }
        case batch_design::natural: {
            const natural_tower t = tower::natural_draft(P, TL_in, n("TL_out_C"), TG_in, h, n("H_m"), n("D_m"),
                                                         n("b_m"), n("Zp_m"), n("mL_kg_s"), packing);
            return {row_of(t, t.values, natural_columns, natural_positions)};
        }
        case batch_design::crossflow: {
            // The air flow comes before the water flow here, the reverse of the mechanical calls.
            // Both are floats, so a swap would compile and compute another tower.
            const crossflow_tower t = tower::crossflow_rating(P, TL_in, TG_in, h, n("H_m"), n("W_m"), n("X_m"),
                                                              n("mG_kg_s"), n("mL_kg_s"), packing);
            return {row_of(t, t.values, crossflow_columns, crossflow_positions)};
        }
        case batch_design::mechanical_rating: {
            // Hands over Hp_m where mechanical_draft takes TL_out_C. The answer has the same type,
            // so it shares the mechanical columns and positions.
            const mechanical_tower t = tower::mechanical_rating(P, TL_in, TG_in, h, n("A_m2"), n("mL_kg_s"),
                                                                n("mG_kg_s"), n("Hp_m"), packing);
            return {row_of(t, t.values, mechanical_columns, mechanical_positions)};
        }
        case batch_design::mechanical_air_flow: {
            const mechanical_tower t = tower::mechanical_air_flow(P, TL_in, n("TL_out_C"), TG_in, h, n("A_m2"),
                                                                  n("mL_kg_s"), n("Hp_m"), packing);
            return {row_of(t, t.values, mechanical_columns, mechanical_positions)};
        }
        case batch_design::performance: {
            // The one design that answers with several rows, one for each point returned; no
            // points give no rows.
            const std::vector<performance_point_result> points = tower::performance_curves(
                P, TL_in, TG_in, h, n("Twb_from_C"), n("Twb_to_C"), n("Twb_step_K"), n("A_m2"), n("mL_kg_s"),
                n("mG_kg_s"), n("Hp_m"), packing);
            std::vector<row_result> rows;
            rows.reserve(points.size());
            for (const performance_point_result& p : points) {
                // The tower's Hp_m and mG_kg_s are inputs of this design, so tower_as_typed keeps
                // the point's values for them out of the results.
                rows.push_back(row_of(p, p.values, performance_columns, performance_positions, tower_as_typed));
                rows.back().own_inputs = true;
            }
            return rows;
        }
        case batch_design::natural_rating: {
            const natural_tower t = tower::natural_rating(P, TL_in, TG_in, h, n("H_m"), n("D_m"), n("b_m"),
                                                          n("Zp_m"), n("mL_kg_s"), n("Hp_m"), packing);
            return {row_of(t, t.values, natural_columns, natural_positions)};
        }
    }
    // Each case returns, so this is reached only by a design number without a case, for example
    // after a word and an input list were added but no case.
    return {console::failed_row("internal_error", "no such design")};
}

// The values in each row that batch_rows returns follow the order of results, so both have to be
// handed out together.
const console::batch_table batch_table{inputs, results, nullptr, batch_rows};

// This text repeats the design words, column names and statuses by hand and has to change with
// them. As an example of its formulas, mL = 100, mG = 80, m1,in = 0.01 and m1,out = 0.03 give LG =
// 1.25, a dry air flow of 80 * 0.99 = 79.2, LG_dry = 1.263 and an evaporation of 79.2 * (0.03093 -
// 0.01010) = 1.65 kg/s.
const std::string_view batch_summary =
    "A batch row names its kind in the column design: mechanical, natural and\n"
    "crossflow are the designs of the dialogue; mechanical_rating (Hp_m given,\n"
    "TL_out_C computed), mechanical_air_flow (Hp_m given, mG_kg_s computed),\n"
    "performance (Hp_m, Twb_from_C, Twb_to_C, Twb_step_K: one row per water flow,\n"
    "90, 100 and 110 %, and wet bulb) and natural_rating (Hp_m given, TL_out_C\n"
    "computed) ask of a tower that exists.  Every row gives P_mbar, TG_in_C and\n"
    "one of Twb_C, Tdew_C, RH_in_pct, m1_in.  The numbers are the dialogue's.\n"
    "Status: ok (the message empty, or the warning shown with the results), or\n"
    "bad_input, refused, non_positive_input, no_cooling, below_wet_bulb,\n"
    "air_flow_too_small, outlet_air_too_hot, no_result, minimum_TL_out (with\n"
    "TL_out_min_C), no_outlet_temperature, no_ratio, height_unreachable (with\n"
    "Hp_max_m and TL_out_min_C or mG_min_kg_s), no_air_flow; the message is the\n"
    "screen's.  Derived: Q_kW = mL (hL,in - hL,out), the water's heat;\n"
    "range_K = TL,in - TL,out; approach_K = TL,out - Twb, the wet bulb that of\n"
    "saturated air of the inlet air's enthalpy; LG = mL / mG (mG moist air, the\n"
    "enthalpies per kg of moist air); LG_dry = mL / (mG (1 - m1,in));\n"
    "evaporation_kg_s = mG (1 - m1,in) (w,out - w,in), w = m1 / (1 - m1).\n";

}  // namespace cool
