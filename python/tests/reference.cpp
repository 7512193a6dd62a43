// The C++ layer called directly, one line of input a call, for the tests of
// the Python package: what heatmass.moist_air.state,
// heatmass.steam_air.properties and heatmass.cooling_tower's functions must
// give bit for bit.  Numbers in and out are hexadecimal floating point
// (printf's %a), exact both ways.
//
//   moist_air P_Pa NAME VALUE NAME VALUE   (NAME: Tdry_C, Twet_K, RH_pct, m1, ...)
//   steam_air P_Pa T_K m1
//   gas_mixture P_Pa T_K N  NUMBER W CP ... (N species: number, mass fraction, cp or nan)
// answers
//   OUTCOME_NAME FLAG VALUE...              (the columns in their order; FLAG
//                                            is 1 for a state recovered as dry air;
//                                            for a gas mixture the mixture's, x and
//                                            Dm per species, then D and Sc row by row)
//
//   tower CALL HUMIDITY VALUE...           (CALL: mechanical_draft, ...; HUMIDITY:
//                                            Twb_C, Tdew_C, RH_in_pct or m1_in; the
//                                            call's arguments in its order, the
//                                            humidity's value in its place, the
//                                            packing last, as doubles)
// answers with NAME=VALUE,VALUE,... for the outcome, the warning, each column
// of the call's values (one value per result; the performance curves' points
// in their order), the operating line and Merkel's points or the cross-flow
// field as the library gives them, then a tab and the messages, tab-separated.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <vector>

#include "molaro/gas_mixture_properties.hpp"
#include "cool/tower_library.hpp"
#include "psychro/moist_air_state.hpp"
#include "steamair/steam_air_properties.hpp"

namespace {

double number(std::istream& in) {
    std::string text;
    in >> text;
    return std::strtod(text.c_str(), nullptr);
}

psychro::state_value given(std::istream& in) {
    std::string name;
    in >> name;
    const double value = number(in);
    for (const psychro::given_column& g : psychro::given_columns)
        if (g.name == name) return {g.quantity, value, g.unit};
    std::cerr << "no such value: " << name << '\n';
    std::exit(2);
}

void print(std::string_view outcome, bool flag, const double* values, int count) {
    std::printf("%.*s %d", static_cast<int>(outcome.size()), outcome.data(), flag ? 1 : 0);
    for (int i = 0; i < count; ++i) std::printf(" %a", values[i]);
    std::printf("\n");
}

// ---------------------------------------------------------------------------
// The cooling tower.

struct tower_line {
    std::string fields;
    std::string messages;
    void add(std::string_view name, const std::vector<std::string>& values) {
        fields += " ";
        fields += name;
        fields += "=";
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i) fields += ',';
            fields += values[i];
        }
    }
    void add(std::string_view name, const std::vector<float>& values) {
        std::vector<std::string> texts;
        char text[64];
        for (const float v : values) {
            std::snprintf(text, sizeof text, "%a", static_cast<double>(v));
            texts.emplace_back(text);
        }
        add(name, texts);
    }
};

template <class Result, class Values, std::size_t N>
void add_results(tower_line& line, const std::vector<Result>& results, const cool::tower_column<Values> (&columns)[N]) {
    std::vector<std::string> outcomes, warnings;
    for (const Result& r : results) {
        outcomes.emplace_back(cool::outcome_name(r.outcome));
        warnings.emplace_back(cool::warning_name(r.warning));
        if (&r != &results.front()) line.messages += '\t';
        line.messages += r.message();
    }
    line.add("status", outcomes);
    line.add("warning", warnings);
    for (const cool::tower_column<Values>& c : columns) {
        std::vector<float> values;
        for (const Result& r : results) values.push_back(r.values.*c.member);
        line.add(c.name, values);
    }
}

void add_merkel(tower_line& line, const cool::merkel_curve& m) {
    line.add("hL_in_kJ_kg", std::vector<float>{m.line.hL_in});
    line.add("hL_out_kJ_kg", std::vector<float>{m.line.hL_out});
    line.add("hG_in_kJ_kg", std::vector<float>{m.line.hG_in});
    line.add("hG_out_kJ_kg", std::vector<float>{m.line.hG_out()});
    std::vector<float> hL, T, hs, hG;
    for (const cool::merkel_point& p : m.points) {
        hL.push_back(p.hL);
        T.push_back(p.T_C);
        hs.push_back(p.hs);
        hG.push_back(p.hG);
    }
    line.add("merkel_hL_kJ_kg", hL);
    line.add("merkel_TL_C", T);
    line.add("merkel_hs_kJ_kg", hs);
    line.add("merkel_hG_kJ_kg", hG);
}

void tower(std::istream& in) {
    using namespace cool;
    std::string call, humidity_name;
    in >> call >> humidity_name;
    humidity_from method = humidity_from::wet_bulb;
    if (humidity_name == "Tdew_C") method = humidity_from::dew_point;
    if (humidity_name == "RH_in_pct") method = humidity_from::relative_humidity;
    if (humidity_name == "m1_in") method = humidity_from::mass_fraction;
    std::vector<double> x;
    for (std::string text; in >> text;) x.push_back(std::strtod(text.c_str(), nullptr));
    const auto f = [&](std::size_t i) { return as_model_float(x.at(i)); };
    const auto air = [&](std::size_t i) { return humidity{method, f(i)}; };
    const int packing = packing_number(x.back());
    tower_line line;
    if (call == "mechanical_draft" || call == "mechanical_rating" || call == "mechanical_air_flow") {
        const mechanical_tower t =
            call == "mechanical_draft"
                ? tower::mechanical_draft(f(0), f(1), f(2), f(3), air(4), f(5), f(6), f(7), packing)
            : call == "mechanical_rating"
                ? tower::mechanical_rating(f(0), f(1), f(2), air(3), f(4), f(5), f(6), f(7), packing)
                : tower::mechanical_air_flow(f(0), f(1), f(2), f(3), air(4), f(5), f(6), f(7), packing);
        add_results(line, std::vector{t}, mechanical_columns);
        add_merkel(line, t.merkel);
    } else if (call == "natural_draft" || call == "natural_rating") {
        const natural_tower t =
            call == "natural_draft"
                ? tower::natural_draft(f(0), f(1), f(2), f(3), air(4), f(5), f(6), f(7), f(8), f(9), packing)
                : tower::natural_rating(f(0), f(1), f(2), air(3), f(4), f(5), f(6), f(7), f(8), f(9), packing);
        add_results(line, std::vector{t}, natural_columns);
        add_merkel(line, t.merkel);
    } else if (call == "crossflow_rating") {
        const crossflow_tower t =
            tower::crossflow_rating(f(0), f(1), f(2), air(3), f(4), f(5), f(6), f(7), f(8), packing);
        add_results(line, std::vector{t}, crossflow_columns);
        std::vector<float> field;
        for (const auto& column : t.water_temperature_C) field.insert(field.end(), column.begin(), column.end());
        line.add("field_TL_C", field);
        line.add("field_TG_out_C",
                 std::vector<float>(t.outlet_air_temperature_C.begin(), t.outlet_air_temperature_C.end()));
    } else if (call == "performance_curves") {
        add_results(line,
                    tower::performance_curves(f(0), f(1), f(2), air(3), f(4), f(5), f(6), f(7), f(8), f(9), f(10),
                                              packing),
                    performance_columns);
    } else {
        std::cerr << "no such call: " << call << '\n';
        std::exit(2);
    }
    std::printf("%s\t%s\n", line.fields.c_str() + 1, line.messages.c_str());
}

}  // namespace

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string model;
        in >> model;
        if (model == "moist_air") {
            const double P_Pa = number(in);
            const psychro::state_value a = given(in);
            const psychro::state_value b = given(in);
            const psychro::moist_air_result r = psychro::moist_air_state(P_Pa, a, b);
            double values[psychro::moist_air_value_count];
            for (int i = 0; i < psychro::moist_air_value_count; ++i)
                values[i] = r.state.*psychro::moist_air_columns[i].member;
            print(psychro::outcome_name(r.outcome), r.dried, values, psychro::moist_air_value_count);
        } else if (model == "steam_air") {
            const double P_Pa = number(in), T_K = number(in), m1 = number(in);
            const steamair::steam_air_result r = steamair::steam_air_properties(P_Pa, T_K, m1);
            double values[steamair::steam_air_value_count];
            for (int i = 0; i < steamair::steam_air_value_count; ++i)
                values[i] = r.values.*steamair::steam_air_columns[i].member;
            print(steamair::outcome_name(r.outcome), false, values, steamair::steam_air_value_count);
        } else if (model == "gas_mixture") {
            const double P_Pa = number(in), T_K = number(in);
            std::vector<molaro::gas_component> components(static_cast<std::size_t>(number(in)));
            for (molaro::gas_component& c : components) {
                c.species = static_cast<int>(number(in));
                c.w = number(in);
                c.cp_J_kgK = number(in);
            }
            const molaro::gas_mixture_result r = molaro::gas_mixture_properties(P_Pa, T_K, components);
            std::vector<double> values;
            for (const molaro::gas_mixture_column& c : molaro::gas_mixture_columns) values.push_back(r.values.*c.member);
            for (const molaro::gas_mixture_species_column& c : molaro::gas_mixture_species_columns)
                for (std::size_t i = 0; i < components.size(); ++i) values.push_back((r.values.*c.member)[i]);
            for (const molaro::gas_mixture_matrix& m : molaro::gas_mixture_matrices)
                for (std::size_t i = 0; i < components.size(); ++i)
                    for (std::size_t j = 0; j < components.size(); ++j) values.push_back((r.values.*m.member)[i][j]);
            print(molaro::outcome_name(r.outcome), false, values.data(), static_cast<int>(values.size()));
        } else if (model == "tower") {
            tower(in);
        } else {
            std::cerr << "no such model: " << model << '\n';
            return 2;
        }
    }
    return 0;
}
