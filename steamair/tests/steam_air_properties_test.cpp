// The library call of three numbers: the model's results bit for bit under
// the batch names, and an outcome for every value the program would not take.
#include "steamair/steam_air_properties.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

namespace steamair {
namespace {

// Each column holds the model's value of the quantity it is named after.
TEST(SteamAirProperties, TheModelsResultsUnderTheirColumnNames) {
    for (const steamair_state s : {steamair_state{0.01, 300.0, 101325.0}, steamair_state{0.4, 420.0, 2.0e5},
                                   steamair_state{0.9, 900.0, 5.0e3}}) {
        const steamair_result m = steamair_mixture_properties(s);
        const steam_air_result r = steam_air_properties(s.P_Pa, s.T_K, s.m1);
        ASSERT_TRUE(r.ok());
        for (int i = 0; i < steam_air_value_count; ++i)
            EXPECT_EQ(r.values.*steam_air_columns[i].member, results[std::size_t(i)].of(m)) << results[std::size_t(i)].name;
    }
}

TEST(SteamAirProperties, ValuesWithoutAResultHaveTheirOutcome) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double m1, T_K, P_Pa;
        steam_air_outcome expected;
    } cases[] = {
        {nan, 300.0, 1e5, steam_air_outcome::not_finite},
        {0.1, std::numeric_limits<double>::infinity(), 1e5, steam_air_outcome::not_finite},
        {0.0, 300.0, 1e5, steam_air_outcome::mass_fraction_range},  // the program asks for 0 < m < 1
        {1.0, 300.0, 1e5, steam_air_outcome::mass_fraction_range},
        {0.1, 0.0, 1e5, steam_air_outcome::non_positive_temperature},
        {0.1, 300.0, -1.0, steam_air_outcome::non_positive_pressure},
        {0.1, 100.0, 1e5, steam_air_outcome::air_out_of_range},
        {0.1, 200.0, 1e5, steam_air_outcome::steam_out_of_range},
        {0.1, 300.0, 1e-320, steam_air_outcome::not_representable},
    };
    for (const auto& c : cases) {
        const steam_air_result r = steam_air_properties(c.P_Pa, c.T_K, c.m1);
        EXPECT_EQ(r.outcome, c.expected) << outcome_name(r.outcome) << " instead of " << outcome_name(c.expected);
        EXPECT_TRUE(std::isnan(r.values.rho_kg_m3) && std::isnan(r.values.Sc));
    }
    std::set<std::string_view> names, messages;
    for (int i = 0; i < steam_air_outcome_count; ++i) {
        names.insert(outcome_name(static_cast<steam_air_outcome>(i)));
        messages.insert(outcome_message(static_cast<steam_air_outcome>(i)));
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(steam_air_outcome_count));
    EXPECT_EQ(messages.size(), static_cast<std::size_t>(steam_air_outcome_count));
}

}  // namespace
}  // namespace steamair
