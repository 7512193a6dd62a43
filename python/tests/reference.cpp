// The C++ layer called directly, one line of input a call, for the tests of
// the Python package: what heatmass.moist_air.state and
// heatmass.steam_air.properties must give bit for bit.  Numbers in and out
// are hexadecimal floating point (printf's %a), exact both ways.
//
//   moist_air P_Pa NAME VALUE NAME VALUE   (NAME: Tdry_C, Twet_K, RH_pct, m1, ...)
//   steam_air P_Pa T_K m1
//   gas_mixture P_Pa T_K N  NUMBER W CP ... (N species: number, mass fraction, cp or nan)
// answers
//   OUTCOME_NAME FLAG VALUE...              (the columns in their order; FLAG
//                                            is 1 for a state recovered as dry air;
//                                            for a gas mixture the mixture's, x and
//                                            Dm per species, then D and Sc row by row)
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include <vector>

#include "molaro/gas_mixture_properties.hpp"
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
        } else {
            std::cerr << "no such model: " << model << '\n';
            return 2;
        }
    }
    return 0;
}
