// The off-design questions of a counterflow tower, answered by the design
// itself: a rating of the height a design returned gives its TL,out back, the
// air flow for that height gives its mG back, and the performance curves run
// through the tower's own state.
#include "cool/off_design.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "counterflow_cases.hpp"

namespace cool {
namespace {

// Towers of the kind users design: packings of both forms, warm and cool
// water, dry and humid air, low and high pressure, little and much air.
struct tower {
    const char* what;
    int packing;
    float A_m2, mG_kg_s, mL_kg_s, TL_in_C, TL_out_C, P_mbar, TG_in_C, Twb_C;
};
constexpr tower towers[] = {
    {"the worked tower, EPRI packing", 5, 10, 20, 20, 40, 30, 1013, 25, 20},
    {"flat sheets", 1, 10, 20, 20, 40, 30, 1013, 25, 20},
    {"flat sheets of packing 4", 4, 12, 25, 20, 38, 29, 1013, 25, 20},
    {"close approach to the wet bulb", 7, 10, 30, 20, 35, 21.5f, 1013, 28, 20},
    {"little air: the line near the saturation curve", 9, 10, 12, 20, 45, 33, 1013, 25, 20},
    {"hot water, much cooling", 12, 20, 60, 40, 55, 30, 1013, 30, 22},
    {"high site", 6, 8, 15, 15, 36, 28, 850, 20, 14},
    {"cold dry air", 10, 10, 20, 20, 30, 15, 1020, 5, 2},
    {"humid tropics", 8, 15, 35, 30, 42, 31, 1005, 32, 28},
    {"large tower", 11, 200, 400, 380, 41, 31, 1013, 27, 21},
};

counterflow_case case_of(const tower& t) {
    counterflow_case c = test_cases::mechanical(t.packing);
    c.A_m2 = t.A_m2;
    c.mG_kg_s = t.mG_kg_s;
    c.mL_kg_s = t.mL_kg_s;
    c.TL_in_C = t.TL_in_C;
    c.TL_out_C = t.TL_out_C;
    c.P_mbar = t.P_mbar;
    c.air.TG_in_C = t.TG_in_C;
    c.air.Twb_C = t.Twb_C;
    update_inlet_air(c.air, c.P_mbar);
    return c;
}

// The screens print TL,out with two decimals and mG with four significant
// digits: a round trip comes back within one unit of the last printed digit.
constexpr float TL_out_printed_unit_K = 0.01f;
constexpr float mG_printed_relative_unit = 1e-3f;
constexpr int evaluations_per_search = 30;

// Each tower of the table with its design, which must exist.
template <class Check>
void for_each_designed_tower(Check&& check) {
    for (const tower& t : towers) {
        SCOPED_TRACE(t.what);
        const counterflow_case c = case_of(t);
        const mechanical_result design = mechanical_draft_design(c);
        ASSERT_TRUE(design.ok());
        check(c, design);
    }
}

TEST(MechanicalRating, GivesBackTheOutletTemperatureOfTheDesignedHeight) {
    for_each_designed_tower([](const counterflow_case& c, const mechanical_result& design) {
        const off_design_result rating = mechanical_rating(c, design.H_m);
        ASSERT_TRUE(rating.ok());
        EXPECT_NEAR(rating.TL_out_C, c.TL_out_C, TL_out_printed_unit_K);
        EXPECT_NEAR(rating.design.H_m, design.H_m, 1e-3f * design.H_m);
        EXPECT_EQ(rating.mG_kg_s, c.mG_kg_s);
        EXPECT_LE(rating.evaluations, evaluations_per_search);
    });
}

TEST(MechanicalRating, HigherPackingCoolsColderTowardsTheWetBulb) {
    const counterflow_case c = case_of(towers[0]);
    float previous = c.TL_in_C;
    for (const float Hp : {0.2f, 0.5f, 1.0f, 2.0f, 5.0f, 20.0f}) {
        const off_design_result r = mechanical_rating(c, Hp);
        ASSERT_TRUE(r.ok()) << Hp;
        EXPECT_LT(r.TL_out_C, previous) << Hp;
        previous = r.TL_out_C;
    }
    // Never below the wet bulb of Merkel's model, the limit of every tower.
    const float limit = wet_bulb_limit_C(operating_line_of(c, c.TL_in_C, 1.0f).hG_in, c.P_mbar);
    EXPECT_GT(previous, limit);
}

TEST(MechanicalRating, ReportsTheHighestHeightAndColdestWaterWhenOutOfReach) {
    const counterflow_case c = case_of(towers[0]);
    const off_design_result r = mechanical_rating(c, 1e12f);
    ASSERT_EQ(r.outcome, off_design_outcome::height_unreachable);
    EXPECT_GT(r.limits.Hp_max_m, 20.0f);
    EXPECT_LT(r.limits.Hp_max_m, 1e12f);
    // The limit is the coldest water of a design, to the float resolution:
    // one step colder has none (here the operating line meets the
    // saturation curve before the water reaches the wet bulb).
    counterflow_case at = c;
    at.TL_out_C = r.limits.TL_out_min_C;
    const mechanical_result coldest = mechanical_draft_design(at);
    ASSERT_TRUE(coldest.ok());
    EXPECT_EQ(coldest.H_m, r.limits.Hp_max_m);
    at.TL_out_C = std::nextafter(r.limits.TL_out_min_C, 0.0f);
    EXPECT_FALSE(mechanical_draft_design(at).ok());
    EXPECT_EQ(r.design.H_m, r.limits.Hp_max_m);
}

TEST(MechanicalRating, RefusesWhatNoTowerCanDo) {
    counterflow_case c = case_of(towers[0]);
    EXPECT_EQ(mechanical_rating(c, 0.0f).outcome, off_design_outcome::non_positive_input);
    EXPECT_EQ(mechanical_rating(c, -1.0f).outcome, off_design_outcome::non_positive_input);
    EXPECT_EQ(mechanical_rating(c, NAN).outcome, off_design_outcome::non_positive_input);
    c.mG_kg_s = 0.0f;
    EXPECT_EQ(mechanical_rating(c, 2.0f).outcome, off_design_outcome::non_positive_input);
    // Water no warmer than the inlet air's wet bulb cannot be cooled.
    c = case_of(towers[0]);
    c.TL_in_C = 19.0f;
    const off_design_result r = mechanical_rating(c, 2.0f);
    EXPECT_EQ(r.outcome, off_design_outcome::no_cooling);
    EXPECT_GT(r.design.wet_bulb_C, 20.0f);
}

// Air of 34 °C and 28 °C wet bulb over water of 33 °C: every trial's outlet
// air would leave hotter than the water enters, so no outlet temperature
// has a design.  A packing of a micrometre (a millimetre in the natural
// draft) leaves the water a hair colder
// than it came.  A pressure or a temperature that is no number is no input.
TEST(MechanicalRating, TellsNoCoolingFromAHeightOutOfReachAndBadInput) {
    counterflow_case c = case_of({"warm humid air over warm water", 10, 10, 20, 20, 33, 30, 980, 34, 28});
    EXPECT_EQ(mechanical_rating(c, 5.995f).outcome, off_design_outcome::no_cooling);
    c = case_of(towers[0]);
    const off_design_result tiny = mechanical_rating(c, 1e-6f);
    ASSERT_TRUE(tiny.ok());
    EXPECT_LT(tiny.TL_out_C, c.TL_in_C);
    EXPECT_GT(tiny.TL_out_C, c.TL_in_C - 0.01f);
    c.P_mbar = 0.0f;
    EXPECT_EQ(mechanical_rating(c, 2.0f).outcome, off_design_outcome::non_positive_input);
    c = case_of(towers[0]);
    c.TL_in_C = NAN;
    EXPECT_EQ(mechanical_rating(c, 2.0f).outcome, off_design_outcome::non_positive_input);
    const natural_rating_result natural_tiny = natural_rating(test_cases::natural(), 1e-3f);
    ASSERT_TRUE(natural_tiny.ok());
    EXPECT_GT(natural_tiny.TL_out_C, 39.99f);
}

TEST(MechanicalAirFlow, GivesBackTheAirFlowOfTheDesignedHeight) {
    for_each_designed_tower([](const counterflow_case& c, const mechanical_result& design) {
        const off_design_result r = mechanical_air_flow(c, design.H_m);
        ASSERT_TRUE(r.ok());
        EXPECT_NEAR(r.mG_kg_s, c.mG_kg_s, mG_printed_relative_unit * c.mG_kg_s);
        EXPECT_NEAR(r.design.dP_fan_Pa, design.dP_fan_Pa, 1e-2f * design.dP_fan_Pa);
        EXPECT_EQ(r.TL_out_C, c.TL_out_C);
        EXPECT_LE(r.evaluations, evaluations_per_search);
    });
}

TEST(MechanicalAirFlow, RefusesWaterBelowTheWetBulbAndNoCooling) {
    counterflow_case c = case_of(towers[0]);
    c.TL_out_C = 19.5f;  // below the 20 °C wet bulb
    EXPECT_EQ(mechanical_air_flow(c, 3.0f).outcome, off_design_outcome::no_cooling);
    c.TL_out_C = c.TL_in_C;
    EXPECT_EQ(mechanical_air_flow(c, 3.0f).outcome, off_design_outcome::no_cooling);
    c = case_of(towers[0]);
    EXPECT_EQ(mechanical_air_flow(c, 0.0f).outcome, off_design_outcome::non_positive_input);
}

// The natural-draft towers of the unit tests at outlet temperatures they
// reach: the rating of the packing a design needs gives its TL,out back.
TEST(NaturalRating, GivesBackTheOutletTemperatureOfTheDesignedHeight) {
    for (const float TL_out : {28.0f, 30.0f, 32.0f}) {
        SCOPED_TRACE(TL_out);
        const counterflow_case c = test_cases::natural(TL_out);
        const natural_result design = natural_draft_design(c);
        ASSERT_EQ(design.outcome, natural_outcome::ok);
        const natural_rating_result r = natural_rating(c, design.last.Hp_m);
        ASSERT_TRUE(r.ok());
        EXPECT_NEAR(r.TL_out_C, TL_out, TL_out_printed_unit_K);
        EXPECT_NEAR(r.solution.Hp_m, design.last.Hp_m, 1e-3f * design.last.Hp_m);
        EXPECT_NEAR(r.solution.mG_kg_s, design.last.mG_kg_s, 1e-3f * design.last.mG_kg_s);
        EXPECT_LE(r.evaluations, evaluations_per_search);
    }
}

// Between 27.28 and 27.36 °C the design's own search of this tower steps
// past the largest ratio below saturation and balances nothing; the rating
// balances the draft there too.
TEST(NaturalRating, BalancesTheDraftWhereTheDesignsSearchStepsPastIt) {
    const float below = natural_draft_design(test_cases::natural(27.28f)).last.Hp_m;
    const float above = natural_draft_design(test_cases::natural(27.36f)).last.Hp_m;
    ASSERT_EQ(natural_draft_design(test_cases::natural(27.32f)).outcome, natural_outcome::minimum_TL_out);
    const natural_rating_result r = natural_rating(test_cases::natural(), (below + above) / 2.0f);
    ASSERT_TRUE(r.ok());
    EXPECT_GT(r.TL_out_C, 27.28f);
    EXPECT_LT(r.TL_out_C, 27.36f);
    EXPECT_NEAR(r.solution.residual_Pa, 0.0f, draft_tolerance_Pa);
}

TEST(NaturalRating, RefusesATowerOfNoSizeAndReportsAnUnreachableHeight) {
    counterflow_case c = test_cases::natural();
    EXPECT_EQ(natural_rating(c, 0.0f).outcome, off_design_outcome::non_positive_input);
    c.D_m = 0.0f;
    EXPECT_EQ(natural_rating(c, 2.0f).outcome, off_design_outcome::non_positive_input);
    const natural_rating_result r = natural_rating(test_cases::natural(), 1e9f);
    ASSERT_EQ(r.outcome, off_design_outcome::height_unreachable);
    EXPECT_LT(r.limits.Hp_max_m, 1e9f);
    EXPECT_GT(r.limits.TL_out_min_C, 20.0f);
    EXPECT_LT(r.limits.TL_out_min_C, 40.0f);
}

TEST(InletWetBulb, IsTheTypedOneOrThePsychrometerRelationsInverse) {
    counterflow_case c = case_of(towers[0]);
    EXPECT_EQ(inlet_wet_bulb_C(c.air, c.P_mbar), 20.0f);
    // The same air given by its mass fraction.
    inlet_air same = c.air;
    same.humidity_method = humidity_from::mass_fraction;
    update_inlet_air(same, c.P_mbar);
    EXPECT_NEAR(inlet_wet_bulb_C(same, c.P_mbar), 20.0f, 1e-4f);
}

TEST(PerformanceCurves, RunThroughTheTowersOwnRatingAndRiseWithWetBulbAndFlow) {
    const counterflow_case c = case_of(towers[0]);
    const float Hp = mechanical_draft_design(c).H_m;
    const auto points = performance_curves(c, Hp, 14.0f, 26.0f, 1.0f);
    ASSERT_EQ(points.size(), 3u * 13u);
    for (std::size_t k = 0; k < points.size(); ++k) {
        const performance_point& p = points[k];
        SCOPED_TRACE(testing::Message() << p.flow_pct << " % at " << p.Twb_C << " °C");
        ASSERT_TRUE(p.air_valid);
        ASSERT_TRUE(p.rating.ok());
        EXPECT_FLOAT_EQ(p.TG_in_C - p.Twb_C, 5.0f);  // the case's depression
        EXPECT_LE(p.rating.evaluations, evaluations_per_search);
        if (k % 13 != 0) {
            EXPECT_GT(p.rating.TL_out_C, points[k - 1].rating.TL_out_C);
        }
        if (k >= 13) {
            // More water through the same tower leaves it warmer.
            EXPECT_GT(p.rating.TL_out_C, points[k - 13].rating.TL_out_C);
        }
    }
    // At 100 % and the case's own wet bulb, the curve is the tower's rating.
    const performance_point& own = points[13 + 6];
    ASSERT_EQ(own.Twb_C, 20.0f);
    EXPECT_EQ(own.rating.TL_out_C, mechanical_rating(c, Hp).TL_out_C);
    EXPECT_NEAR(own.rating.TL_out_C, c.TL_out_C, TL_out_printed_unit_K);
}

TEST(PerformanceCurves, AreEmptyForARangeThatRunsBackwards) {
    const counterflow_case c = case_of(towers[0]);
    EXPECT_TRUE(performance_curves(c, 3.0f, 26.0f, 14.0f, 1.0f).empty());
    EXPECT_TRUE(performance_curves(c, 3.0f, 14.0f, 26.0f, 0.0f).empty());
    EXPECT_EQ(performance_curves(c, 3.0f, 20.0f, 30.0f, 0.5f).size(), 3u * 21u);
}

}  // namespace
}  // namespace cool
