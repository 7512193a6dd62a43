/*
 * Checks crossflow_rating against worked results and against the rules of its grid. The tests
 * start from worked_case, change a few fields and rate the tower again, so a difference in the
 * result comes from those fields alone. Node fields are indexed first along the air path and then
 * down the water path, with index 0 holding the inlet values. Many comparisons are exact and hold
 * only while the rating and the test evaluate the same expression in the same float arithmetic.
 */
#include "cool/crossflow_rating.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "moistair/moist_air.hpp"
#include "crossflow_cases.hpp"
#include "printed_digits.hpp"

namespace cool {
namespace {

using test_support::printed_exponent;
using test_support::printed_fixed;
using test_cases::worked_case;

// Splash packings 1 (Doron V-bar, 4"x8") and 6 (wood lath perpendicular to
// the air flow).
const coefficient_row& splash_1 = splash_packing_table[0];
const coefficient_row& splash_6 = splash_packing_table[5];

// The results as the result screen prints them.
struct printed {
    const char* NTU;         // fixed 10.5
    const char* dP_packing;  // exponent 10.4
    const char* dP_fan;      // exponent 10.4
    const char* TL_avg;      // fixed 10.2
    const char* TG_avg;      // fixed 10.2
    float m1_out;            // to the four significant digits of the worked values
};

// The strings carry the leading blanks of the ten-character field, so "   0.57814" differs from
// "0.57814". A failed ASSERT_TRUE leaves only this helper; the calling test goes on.
void expect_printed(const crossflow_result& r, const printed& p) {
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(printed_fixed(r.NTU, 10, 5), p.NTU);
    EXPECT_EQ(printed_exponent(r.dP_packing_Pa, 10, 4), p.dP_packing);
    EXPECT_EQ(printed_exponent(r.dP_fan_Pa, 10, 4), p.dP_fan);
    EXPECT_EQ(printed_fixed(r.TL_avg_C, 10, 2), p.TL_avg);
    EXPECT_EQ(printed_fixed(r.TG_avg_C, 10, 2), p.TG_avg);
    // The tolerance is half a unit of the fifth decimal: 0.02316 accepts about 0.023155 to
    // 0.023165.
    EXPECT_NEAR(r.m1_out, p.m1_out, 0.000005f);
}

// The transfer coefficient per metre times the depth gives the NTU: 0.2891 × 2 m = 0.578, which
// agrees with the printed 0.57814 within rounding.
TEST(CrossflowRating, WorkedCaseSplashPacking1) {
    const crossflow_result r = crossflow_rating(worked_case(splash_1));
    EXPECT_EQ(printed_fixed(r.cL_per_m, 10, 4), "    0.2891");
    expect_printed(r, {"   0.57814", "0.1934E+01", "0.4158E+01", "     29.25", "     27.64", 0.02316f});
}

TEST(CrossflowRating, WorkedCaseSplashPacking6) {
    const crossflow_result r = crossflow_rating(worked_case(splash_6));
    expect_printed(r, {"   0.71970", "0.5260E+01", "0.4165E+01", "     28.13", "     28.42", 0.02425f});
}

// Enthalpy of air saturated at T, kJ per kg of moist air, from the moist-air
// library directly.
float saturated_mixture_enthalpy(float P_mbar, float T_C) {
    // The humidity ratio is per kg of dry air, the mixture enthalpy per kg of moist air: w = 0.05
    // becomes m1 = 0.05 / 1.05 = 0.0476. Without this step the two parts would be weighted on
    // different bases.
    const float w = moistair::saturation_humidity_ratio(P_mbar, T_C).value;
    const float m1 = w / (1.0f + w);
    return (1.0f - m1) * moistair::dry_air_enthalpy(P_mbar, T_C) + m1 * moistair::vapour_enthalpy(T_C);
}

// The grid has as many cells in one direction as in the other, so bottom and outlet_face are the
// same number used in different index positions: bottom as the second index, outlet_face as the
// first.
constexpr int top = 0, first_computed = 1, bottom = crossflow_cells, outlet_face = crossflow_cells;

// The saturated enthalpy of a row is taken at the water temperature of the row above. For the
// first computed row that is the entered 40 °C; dividing the inlet enthalpy by 4.18 would give
// 40.09 °C and shift the results slightly.
TEST(CrossflowRating, FirstComputedRowIsFedWithTheInletWaterTemperatureItself) {
    const crossflow_case c = worked_case(splash_1);
    // At 40 °C the water enthalpy over 4.18 is 40.09 °C, not 40 °C: the rule shows.
    ASSERT_GT(moistair::liquid_enthalpy(c.TL_in_C) / 4.18f - c.TL_in_C, 0.05f);

    const crossflow_result r = crossflow_rating(c);
    ASSERT_TRUE(r.ok());
    // Column 0 is the air inlet face and carries no computed water, so the loops over columns
    // start at 1.
    for (int j = 1; j < crossflow_nodes; ++j) {
        EXPECT_EQ(r.water_enthalpy[j][top], moistair::liquid_enthalpy(c.TL_in_C)) << "column " << j;
        EXPECT_EQ(r.water_temperature_C[j][top], c.TL_in_C) << "column " << j;
        // These are exact comparisons: the temperature stored at a node has to be the very
        // quotient that the next row uses for its saturated enthalpy.
        EXPECT_EQ(r.water_temperature_C[j][first_computed], r.water_enthalpy[j][first_computed] / 4.18f)
            << "column " << j;
        EXPECT_EQ(r.saturated_enthalpy[j][first_computed], saturated_mixture_enthalpy(c.P_mbar, c.TL_in_C))
            << "column " << j;
        // From the next row on, the water temperature is its enthalpy over 4.18.
        EXPECT_EQ(r.saturated_enthalpy[j][first_computed + 1],
                  saturated_mixture_enthalpy(c.P_mbar, r.water_enthalpy[j][first_computed] / 4.18f))
            << "column " << j;
    }
}

TEST(CrossflowRating, OutletWaterIsTheMeanOverTheTwentyColumnsOfTheBottomRow) {
    const crossflow_result r = crossflow_rating(worked_case(splash_1));
    ASSERT_TRUE(r.ok());
    float sum = 0;
    float sum_of_temperatures = 0;
    for (int j = 1; j < crossflow_nodes; ++j) {
        sum += r.water_enthalpy[j][bottom] / 4.18f;
        sum_of_temperatures += r.water_temperature_C[j][bottom];
    }
    // The sum is rebuilt here from enthalpies, so a few units in the last place are allowed; the
    // sum of the stored temperatures has to match exactly.
    EXPECT_FLOAT_EQ(r.TL_avg_C, sum / 20);
    EXPECT_EQ(r.TL_avg_C, sum_of_temperatures / 20) << "the node temperatures are those averaged";
    // The air inlet face is not part of the water field below the top row.
    EXPECT_EQ(r.water_enthalpy[0][bottom], 0.0f);
}

// The enthalpy of saturated air rises ever more steeply with temperature. The temperature of the
// mean enthalpy therefore lies above the mean of the temperatures, and exchanging the two averages
// would raise the outlet air by about 0.09 K.
TEST(CrossflowRating, OutletAirAveragesTemperaturesNotEnthalpies) {
    const crossflow_case c = worked_case(splash_1);
    const crossflow_result r = crossflow_rating(c);
    ASSERT_TRUE(r.ok());
    float T_sum = 0, h_sum = 0;
    for (int i = 1; i < crossflow_nodes; ++i) {
        const float h = r.air_enthalpy[outlet_face][i];
        const float T = moistair::saturation_temperature_from_mixture_enthalpy(h, c.P_mbar).value;
        // The rows run from 1 to 20 but the outlet temperatures are stored from 0, hence i - 1.
        EXPECT_EQ(r.outlet_air_temperature_C[static_cast<std::size_t>(i - 1)], T) << "row " << i;
        T_sum += T;
        h_sum += h;
    }
    EXPECT_FLOAT_EQ(r.TG_avg_C, T_sum / 20);
    const float T_of_mean_h = moistair::saturation_temperature_from_mixture_enthalpy(h_sum / 20, c.P_mbar).value;
    EXPECT_GT(T_of_mean_h - r.TG_avg_C, 0.05f);  // 27.73 °C against 27.64 °C
    // The outlet air is saturated at its mean temperature.
    const float w = moistair::saturation_humidity_ratio(c.P_mbar, r.TG_avg_C).value;
    EXPECT_FLOAT_EQ(r.m1_out, w / (1 + w));
}

TEST(CrossflowRating, NtuDependsOnTheInletDataOfThePackingAlone) {
    const crossflow_case c = worked_case(splash_1);
    crossflow_case other_air = c;
    other_air.TG_in_C = 10;
    other_air.m1_in = 0.005f;
    // The vapour pressure is a field of its own and does not follow m1_in or P_mbar, so it is
    // changed with them; a mass fraction of 0.005 at 950 mbar corresponds to about 7.6 mbar.
    other_air.pv_in_mbar = 8;
    other_air.P_mbar = 950;
    const crossflow_result a = crossflow_rating(c), b = crossflow_rating(other_air);
    ASSERT_TRUE(a.ok() && b.ok());
    EXPECT_EQ(a.NTU, b.NTU);
    EXPECT_EQ(a.NTU, a.cL_per_m * c.X_m);
    // A different outlet air temperature proves that the changed air did reach the calculation, so
    // the equal NTU above means something.
    EXPECT_NE(a.TG_avg_C, b.TG_avg_C);
}

TEST(CrossflowRating, PackingWithoutLossCoefficientHasNoPackingPressureDrop) {
    crossflow_case lossless = worked_case(splash_1);
    // epri_loss_coefficient multiplies C[5] by two powers, so a zero here makes the loss exactly
    // zero. The transfer coefficient uses only C[0] to C[3] and is untouched, which is why the fan
    // drop can be compared exactly.
    lossless.C[5] = 0;  // C6
    const crossflow_result r = crossflow_rating(lossless);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.dP_packing_Pa, 0.0f);
    EXPECT_EQ(r.dP_fan_Pa, crossflow_rating(worked_case(splash_1)).dP_fan_Pa);
}

TEST(CrossflowRating, RefusesAnEmptyPackingOrNoFlow) {
    struct refused {
        const char* what;
        // A pointer to member lets one loop alter a different field in each case while the others
        // keep their worked values. Zero and a negative value are both tried because the limit
        // itself is refused.
        float crossflow_case::*field;
        float value;
    };
    const refused cases[] = {
        {"H = 0", &crossflow_case::H_m, 0},       {"H < 0", &crossflow_case::H_m, -3},
        {"W = 0", &crossflow_case::W_m, 0},       {"W < 0", &crossflow_case::W_m, -2},
        {"X = 0", &crossflow_case::X_m, 0},       {"X < 0", &crossflow_case::X_m, -2},
        {"mG = 0", &crossflow_case::mG_kg_s, 0},  {"mG < 0", &crossflow_case::mG_kg_s, -10},
        {"mL = 0", &crossflow_case::mL_kg_s, 0},  {"mL < 0", &crossflow_case::mL_kg_s, -8},
    };
    for (const refused& r : cases) {
        crossflow_case c = worked_case(splash_1);
        c.*r.field = r.value;
        const crossflow_result result = crossflow_rating(c);
        EXPECT_EQ(result.outcome, crossflow_outcome::non_positive_input) << r.what;
        // A refused case still returns a result, with its NTU at zero, so callers have to look at
        // the outcome before using the numbers.
        EXPECT_EQ(result.NTU, 0.0f) << r.what;
    }
}

TEST(CrossflowRating, ConditionsWithoutMoistAirPropertiesGiveNoResult) {
    struct no_state {
        const char* what;
        float TL_in_C, P_mbar, TG_in_C;
    };
    const no_state cases[] = {
        {"water above the boiling point", 120, 1013.25f, 25},
        {"no pressure", 40, 0, 25},
        {"negative pressure", 40, -1013.25f, 25},
    };
    // Only these three fields change. The vapour pressure stays at the worked 16.2 mbar, which
    // also exceeds the whole pressure in the last two cases.
    for (const no_state& n : cases) {
        crossflow_case c = worked_case(splash_1);
        c.TL_in_C = n.TL_in_C;
        c.P_mbar = n.P_mbar;
        c.TG_in_C = n.TG_in_C;
        EXPECT_EQ(crossflow_rating(c).outcome, crossflow_outcome::no_property_state) << n.what;
    }
}

TEST(CrossflowRating, InletAirThatIsNoMoistAirGivesNoResult) {
    struct no_moist_air {
        const char* what;
        float m1_in, pv_in_mbar;
    };
    const no_moist_air cases[] = {
        {"negative mass fraction", -0.01f, 10},
        {"all vapour", 1, 10},
        {"more than all vapour", 1.5f, 10},
        {"negative vapour pressure", 0.01f, -1},
        {"vapour pressure of the whole pressure", 0.01f, 1013.25f},
        {"vapour pressure above the whole pressure", 0.01f, 2000},
    };
    // Each case breaks one of two ranges and leaves the other value plausible: m1_in must be at
    // least 0 and below 1, pv_in_mbar at least 0 and below P_mbar. The case of 1013.25 mbar equals
    // the worked pressure and shows that the upper end is excluded.
    for (const no_moist_air& n : cases) {
        crossflow_case c = worked_case(splash_1);
        c.m1_in = n.m1_in;
        c.pv_in_mbar = n.pv_in_mbar;
        EXPECT_EQ(crossflow_rating(c).outcome, crossflow_outcome::no_property_state) << n.what;
    }
    // Dry air is moist air without vapour.
    crossflow_case dry = worked_case(splash_1);
    // Both lower limits are included, and both fields are cleared so that they describe the same
    // air.
    dry.m1_in = 0;
    dry.pv_in_mbar = 0;
    EXPECT_TRUE(crossflow_rating(dry).ok());
}

}  // namespace
}  // namespace cool
