// heatmass.cooling_tower: cool's designs and the questions of a tower that
// exists, the library calls of cool::tower over arrays, in float as cool
// computes.
//
// Every call gives, per element, `items` results (one; the points of the
// performance curves), each with the values of a layout (below) and the
// report of its outcome.  A row of evaluate_rows holds, item by item within
// each block:
//   values   value_count × items   each value of the layout, item by item
//   outcome  items                 the tower_outcome code
//   warning  items                 the tower_warning code
//   shown    3 × items             the numbers of the message
// and the call returns (values (value_count × items, n), outcomes (items, n),
// warnings (items, n), messages: the texts of the items, element by element
// within each item, as the screens word them, numbers included; and the
// outcome of each element's call (n): that of its one item, or for the
// performance curves 0 where the call gave curves, else the outcome of the
// call's one result).
#include <array>
#include <atomic>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include <pybind11/stl.h>

#include "cool/humidity_methods.hpp"
#include "cool/off_design.hpp"
#include "cool/packings.hpp"
#include "cool/tower_library.hpp"
#include "rows.hpp"

namespace heatmass_python {
namespace {

using namespace cool;

constexpr std::size_t report_rows = 5;  // outcome, warning, shown[0 … 2]

// A tower takes from microseconds (a design) to milliseconds (a natural
// draft, a rating): the threads take them a few at a time; a set of
// performance curves, which rates every point, one at a time.
constexpr std::size_t towers_per_block = 8;
constexpr std::size_t curves_per_block = 1;
constexpr std::size_t merkel_values = 4 + 4 * merkel_points;
constexpr std::size_t field_values = crossflow_nodes * crossflow_nodes + crossflow_cells;

// A layout: the names of an item's values, each with its shape (() for a
// number), in the order the row writes them.
using layout_entry = std::pair<std::string_view, std::vector<int>>;

template <class Values, std::size_t N>
std::vector<layout_entry> columns_layout(const tower_column<Values> (&columns)[N]) {
    std::vector<layout_entry> layout;
    for (const tower_column<Values>& c : columns) layout.push_back({c.name, {}});
    return layout;
}

// The counterflow towers: their values, the operating line from the water
// outlet (hL,out, hG,in) to the water inlet (hL,in, hG,out), and the points
// of Merkel's integral from the water inlet.
template <class Values, std::size_t N>
std::vector<layout_entry> counterflow_layout(const tower_column<Values> (&columns)[N]) {
    std::vector<layout_entry> layout = columns_layout(columns);
    for (const std::string_view name : {"hL_in_kJ_kg", "hL_out_kJ_kg", "hG_in_kJ_kg", "hG_out_kJ_kg"})
        layout.push_back({name, {}});
    for (const std::string_view name : {"merkel_hL_kJ_kg", "merkel_TL_C", "merkel_hs_kJ_kg", "merkel_hG_kJ_kg"})
        layout.push_back({name, {merkel_points}});
    return layout;
}

// The cross-flow tower: its values, the water temperatures of the field
// [j][i] (j along the air path, i down the water path) and the air leaving
// the outlet face at rows i = 1 … 20.
std::vector<layout_entry> crossflow_layout() {
    std::vector<layout_entry> layout = columns_layout(crossflow_columns);
    layout.push_back({"field_TL_C", {crossflow_nodes, crossflow_nodes}});
    layout.push_back({"field_TG_out_C", {crossflow_cells}});
    return layout;
}

constexpr float nan = std::numeric_limits<float>::quiet_NaN();

// The writer of one item's values and report into a row of `items` items.
struct item_writer {
    float* row;
    std::size_t items, item, value_count;
    std::size_t next = 0;
    void value(float v) { row[next++ * items + item] = v; }
    template <class Values, std::size_t N>
    void values(const Values& v, const tower_column<Values> (&columns)[N]) {
        for (const tower_column<Values>& c : columns) value(v.*c.member);
    }
    void report(const tower_report& r) {
        float* const end = row + value_count * items;
        end[item] = static_cast<float>(r.outcome);
        end[items + item] = static_cast<float>(r.warning);
        for (std::size_t k = 0; k < 3; ++k) end[(2 + k) * items + item] = r.shown[k];
    }
};

void write_merkel(item_writer& w, const merkel_curve& m) {
    const bool drawn = m.drawn;
    const auto v = [&](float x) { w.value(drawn ? x : nan); };
    v(m.line.hL_in);
    v(m.line.hL_out);
    v(m.line.hG_in);
    v(m.line.hG_out());
    for (const merkel_point& p : m.points) v(p.hL);
    for (const merkel_point& p : m.points) v(p.T_C);
    for (const merkel_point& p : m.points) v(p.hs);
    for (const merkel_point& p : m.points) v(p.hG);
}

void write_tower(item_writer& w, const mechanical_tower& t) {
    w.values(t.values, mechanical_columns);
    write_merkel(w, t.merkel);
    w.report(t);
}

void write_tower(item_writer& w, const natural_tower& t) {
    w.values(t.values, natural_columns);
    write_merkel(w, t.merkel);
    w.report(t);
}

void write_tower(item_writer& w, const crossflow_tower& t) {
    w.values(t.values, crossflow_columns);
    // The field is zero where the rating has none, and at the nodes of the
    // air inlet face below the top row, which are not part of it: NaN there.
    for (int j = 0; j < crossflow_nodes; ++j)
        for (int i = 0; i < crossflow_nodes; ++i)
            w.value(t.ok() && (j > 0 || i == 0) ? t.water_temperature_C[std::size_t(j)][std::size_t(i)] : nan);
    for (const float T : t.outlet_air_temperature_C) w.value(t.ok() ? T : nan);
    w.report(t);
}

// The inputs of a row as the model takes them.
struct row_inputs {
    const double* in;
    humidity_from method;
    float operator[](std::size_t i) const { return as_model_float(in[i]); }
    humidity air(std::size_t i) const { return {method, (*this)[i]}; }
    int packing(std::size_t i) const { return packing_number(in[i]); }
};

// The outcomes, warnings and messages of the items, from the report rows.
py::tuple reports_of(const py::tuple& rows_and_codes, std::size_t value_count, std::size_t items) {
    const auto results = rows_and_codes[0].cast<py::array_t<float>>();
    const std::size_t n = static_cast<std::size_t>(results.shape(1));
    const float* const rows = results.data() + value_count * items * n;
    const auto at = [&](std::size_t report, std::size_t item, std::size_t i) {
        return rows[(report * items + item) * n + i];
    };
    py::array_t<std::uint8_t> outcomes({items, n}), warnings({items, n});
    std::uint8_t* const o = outcomes.mutable_data();
    std::uint8_t* const w = warnings.mutable_data();
    // The message of an ok item (its warning's, or empty) is made once per warning.
    std::array<py::object, tower_warning_count> warning_texts;
    py::list messages(items * n);
    for (std::size_t item = 0; item < items; ++item)
        for (std::size_t i = 0; i < n; ++i) {
            tower_report r;
            r.outcome = static_cast<tower_outcome>(at(0, item, i));
            r.warning = static_cast<tower_warning>(at(1, item, i));
            for (std::size_t k = 0; k < 3; ++k) r.shown[k] = at(2 + k, item, i);
            o[item * n + i] = static_cast<std::uint8_t>(r.outcome);
            w[item * n + i] = static_cast<std::uint8_t>(r.warning);
            py::object text;
            if (r.ok()) {
                py::object& once = warning_texts[static_cast<std::size_t>(r.warning)];
                if (!once) once = py::str(r.message());
                text = once;
            } else {
                text = py::str(r.message());
            }
            messages[item * n + i] = text;
        }
    py::array values = results[py::slice(0, static_cast<py::ssize_t>(value_count * items), 1)];
    return py::make_tuple(values, outcomes, warnings, messages, rows_and_codes[1]);
}

template <class Call>
py::tuple one_item_rows(const Call& call, std::size_t value_count, int method, const std::vector<double_array>& inputs,
                        std::size_t argument_count, std::size_t threads) {
    if (inputs.size() != argument_count)
        throw py::value_error("the call takes " + std::to_string(argument_count) + " arrays");
    const humidity_from h = static_cast<humidity_from>(method);
    const auto row = [&](const double* in, float* out) {
        item_writer w{out, 1, 0, value_count};
        const auto tower = call(row_inputs{in, h});
        write_tower(w, tower);
        return static_cast<std::uint8_t>(tower.outcome);
    };
    return reports_of(evaluate_rows<float>(row, inputs, value_count + report_rows, threads, towers_per_block),
                      value_count, 1);
}

const std::size_t mechanical_value_count = std::size(mechanical_columns) + merkel_values;
const std::size_t natural_value_count = std::size(natural_columns) + merkel_values;
const std::size_t crossflow_value_count = std::size(crossflow_columns) + field_values;
const std::size_t performance_value_count = std::size(performance_columns);

// The call `name` of the module: (method, [the arrays of the library call's
// arguments in its order, the humidity's value in its place], threads).
template <class Call>
void def_call(py::module_& m, const char* name, std::size_t value_count, std::size_t argument_count, Call call) {
    m.def(
        name,
        [=](int method, const std::vector<double_array>& inputs, std::size_t threads) {
            return one_item_rows(call, value_count, method, inputs, argument_count, threads);
        },
        py::arg("method"), py::arg("inputs"), py::arg("threads"));
}

// The wet bulbs of each curve from Twb,from to Twb,to by Twb,step, by the
// model's own rule: its performance curves of one flow for a tower whose
// inlet air is refused at every point (a pressure of zero), which rate
// nothing.
std::size_t wet_bulb_count(float Twb_from_C, float Twb_to_C, float Twb_step_K) {
    counterflow_case refused;
    refused.P_mbar = 0.0f;
    refused.air.humidity_method = humidity_from::wet_bulb;
    constexpr float one_flow[] = {100.0f};
    return performance_curves(refused, 1.0f, Twb_from_C, Twb_to_C, Twb_step_K, one_flow).size();
}

constexpr std::size_t flow_count = std::size(performance_flows_pct);

py::tuple performance(int method, double Twb_from_C, double Twb_to_C, double Twb_step_K,
                      const std::vector<double_array>& inputs, std::size_t threads) {
    if (inputs.size() != 9) throw py::value_error("the call takes 9 arrays");
    const float from = as_model_float(Twb_from_C), to = as_model_float(Twb_to_C), step = as_model_float(Twb_step_K);
    const std::size_t items = flow_count * wet_bulb_count(from, to, step);
    if (items == 0) throw py::value_error("the performance curves have no wet bulb");
    const humidity_from h = static_cast<humidity_from>(method);
    std::atomic<bool> other_count{false};
    const auto row = [&](const double* in, float* out) {
        const row_inputs x{in, h};
        const std::vector<performance_point_result> points = tower::performance_curves(
            x[0], x[1], x[2], x.air(3), from, to, step, x[4], x[5], x[6], x[7], x.packing(8));
        const bool curve = points.size() == items;
        if (!curve && (points.size() != 1 || points.front().ok())) other_count = true;
        for (std::size_t item = 0; item < items; ++item) {
            item_writer w{out, items, item, performance_value_count};
            // A call without curves: its one result at every point.
            const performance_point_result& p = curve ? points[item] : points.front();
            w.values(p.values, performance_columns);
            w.report(p);
        }
        return static_cast<std::uint8_t>(curve ? tower_outcome::ok : points.front().outcome);
    };
    const py::tuple r = evaluate_rows<float>(row, inputs, (performance_value_count + report_rows) * items, threads,
                                             curves_per_block);
    if (other_count) throw std::runtime_error("the performance curves gave another number of points than expected");
    return reports_of(r, performance_value_count, items);
}

py::tuple layout_tuple(const std::vector<layout_entry>& layout) {
    py::tuple t(layout.size());
    for (std::size_t i = 0; i < layout.size(); ++i)
        t[i] = py::make_tuple(py::str(layout[i].first.data(), layout[i].first.size()),
                              py::tuple(py::cast(layout[i].second)));
    return t;
}

py::tuple names_of(const auto& packings) {
    py::tuple names(packings.size());
    for (std::size_t i = 0; i < packings.size(); ++i)
        names[i] = py::str(packings[i].name.data(), packings[i].name.size());
    return names;
}

}  // namespace

void bind_cooling_tower(py::module_& m) {
    def_call(m, "cooling_tower_mechanical_draft", mechanical_value_count, 9, [](const row_inputs& x) {
        return tower::mechanical_draft(x[0], x[1], x[2], x[3], x.air(4), x[5], x[6], x[7], x.packing(8));
    });
    def_call(m, "cooling_tower_mechanical_rating", mechanical_value_count, 9, [](const row_inputs& x) {
        return tower::mechanical_rating(x[0], x[1], x[2], x.air(3), x[4], x[5], x[6], x[7], x.packing(8));
    });
    def_call(m, "cooling_tower_mechanical_air_flow", mechanical_value_count, 9, [](const row_inputs& x) {
        return tower::mechanical_air_flow(x[0], x[1], x[2], x[3], x.air(4), x[5], x[6], x[7], x.packing(8));
    });
    def_call(m, "cooling_tower_natural_draft", natural_value_count, 11, [](const row_inputs& x) {
        return tower::natural_draft(x[0], x[1], x[2], x[3], x.air(4), x[5], x[6], x[7], x[8], x[9], x.packing(10));
    });
    def_call(m, "cooling_tower_natural_rating", natural_value_count, 11, [](const row_inputs& x) {
        return tower::natural_rating(x[0], x[1], x[2], x.air(3), x[4], x[5], x[6], x[7], x[8], x[9], x.packing(10));
    });
    def_call(m, "cooling_tower_crossflow_rating", crossflow_value_count, 10, [](const row_inputs& x) {
        return tower::crossflow_rating(x[0], x[1], x[2], x.air(3), x[4], x[5], x[6], x[7], x[8], x.packing(9));
    });
    m.def("cooling_tower_performance_curves", &performance, py::arg("method"), py::arg("Twb_from_C"),
          py::arg("Twb_to_C"), py::arg("Twb_step_K"), py::arg("inputs"), py::arg("threads"),
          "cool::tower::performance_curves over arrays (P_mbar, TL_in_C, TG_in_C, humidity, A_m2, mL_kg_s, "
          "mG_kg_s, Hp_m, packing), the wet bulbs shared.");
    // (the wet bulbs of each performance curve, the outcome of a call without any).
    m.def("cooling_tower_wet_bulbs", [](double from, double to, double step) {
        const float f = as_model_float(from), t = as_model_float(to), s = as_model_float(step);
        const bool nan = std::isnan(f) || std::isnan(t) || std::isnan(s);
        return py::make_tuple(wet_bulb_count(f, t, s), static_cast<int>(nan ? tower_outcome::not_a_number
                                                                                : tower_outcome::no_wet_bulbs));
    });

    // {kind: ((name, shape), ...)}: the values of an item, in the order of the rows.
    m.def("cooling_tower_layouts", [] {
        py::dict layouts;
        layouts["mechanical"] = layout_tuple(counterflow_layout(mechanical_columns));
        layouts["natural"] = layout_tuple(counterflow_layout(natural_columns));
        layouts["crossflow"] = layout_tuple(crossflow_layout());
        layouts["performance"] = layout_tuple(columns_layout(performance_columns));
        return layouts;
    });
    m.def("cooling_tower_outcomes", [] { return outcome_table<tower_outcome>(tower_outcome_count); });
    m.def("cooling_tower_warnings", [] {
        py::tuple table(tower_warning_count);
        for (int i = 0; i < tower_warning_count; ++i) {
            const auto w = static_cast<tower_warning>(i);
            table[static_cast<std::size_t>(i)] = py::make_tuple(py::str(std::string(warning_name(w))),
                                                                py::str(std::string(warning_message(w))));
        }
        return table;
    });
    // {keyword: method code} of the humidity of the inlet air.
    m.def("cooling_tower_humidities", [] {
        py::dict humidities;
        for (const humidity_method_row& row : humidity_methods())
            humidities[py::str(row.entered->name.data(), row.entered->name.size())] = static_cast<int>(row.method);
        return humidities;
    });
    m.def("cooling_tower_packings", [] {
        py::dict lists;
        lists["film"] = names_of(film_packings);
        lists["splash"] = names_of(splash_packings);
        return lists;
    });
}

}  // namespace heatmass_python
