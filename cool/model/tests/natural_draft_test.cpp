#include "cool/natural_draft.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "counterflow_cases.hpp"
#include "inlet_air_cases.hpp"
#include "moistair/moist_air.hpp"
#include "printed_digits.hpp"

namespace cool {
namespace {

counterflow_case tower(float TL_out_C = 30.0f, int packing = 5) { return test_cases::natural(TL_out_C, packing); }

// A natural-draft tower as the dialogue takes it in: dimensions, water,
// pressure, the inlet air by wet bulb (method 1) or relative humidity
// (method 3), and a film packing.
struct tower_row {
    float H_m, D_m, b_m, Zp_m, mL_kg_s, TL_in_C, TL_out_C, P_mbar;
    int method;
    float TG_in_C, humidity;  // the method's second value
    int packing;
};

counterflow_case tower_of(const tower_row& k) {
    counterflow_case c = tower();
    c.H_m = k.H_m, c.D_m = k.D_m, c.b_m = k.b_m, c.Zp_m = k.Zp_m, c.mL_kg_s = k.mL_kg_s;
    c.TL_in_C = k.TL_in_C, c.TL_out_C = k.TL_out_C, c.P_mbar = k.P_mbar;
    c.air = test_cases::entered(humidity_method_numbered(k.method), k.TG_in_C, k.humidity);
    update_inlet_air(c.air, c.P_mbar);
    c.packing = film_packing(k.packing);
    return c;
}


TEST(NaturalDraftDesign, BalancesTheDraftAtTheRequiredOutletTemperature) {
    for (const int packing : {1, 5, 9}) {
        const counterflow_case c = tower(30.0f, packing);
        const natural_result r = natural_draft_design(c);
        ASSERT_EQ(r.outcome, natural_outcome::ok) << packing;
        ASSERT_EQ(r.printed_count, 1) << packing;
        const natural_evaluation& e = r.printed[0];
        EXPECT_EQ(e.TLt_C, 30.0f);
        EXPECT_LE(std::abs(e.residual_Pa), draft_tolerance_Pa) << packing;
        // The losses add up to the buoyancy.
        const float losses = e.dP_packing_Pa + e.dP_tower_Pa + e.dP_spray_Pa + e.dP_mist_Pa + e.dP_supports_Pa;
        EXPECT_NEAR(losses, e.dP_buoyancy_Pa, 1e-3f) << packing;
        EXPECT_NEAR(e.mG_kg_s, c.mL_kg_s / e.R, 1e-3f * e.mG_kg_s) << packing;
        // A warm, saturated plume above cooler outside air.
        EXPECT_GT(e.TG_out_C, c.air.TG_in_C) << packing;
        EXPECT_LT(e.TG_out_C, c.TL_in_C) << packing;
        EXPECT_FALSE(r.outlet_colder_than_inlet) << packing;
        // The evaluation holds its operating line and integral.
        EXPECT_EQ(e.line.ratio, e.R) << packing;
        EXPECT_EQ(e.line.hL_out, moistair::liquid_enthalpy(e.TLt_C)) << packing;
        EXPECT_EQ(e.merkel.NTU, e.NTU) << packing;
        EXPECT_EQ(moistair::saturation_temperature_from_mixture_enthalpy(e.line.hG_out(), c.P_mbar).value,
                  e.TG_out_C)
            << packing;
    }
}

TEST(NaturalDraftDesign, PrintedResultsAgreeWithAFloatRecomputationToTheLastDigit) {
    // Expected texts from a separate 32-bit evaluation of the same formulas,
    // every power formed before its coefficient multiplies it (Tk², βw³, xa²).
    // The ratio comes out of a false-position step on a residual of a few mPa,
    // so one bit lost in a moist-air property shows in its sixth decimal.
    struct test_case {
        tower_row tower;
        const char *NTU, *Hp, *R;
    };
    const test_case cases[] = {
        {{124.6f, 87.1f, 11.07f, 1.96f, 5231.8f, 44.3f, 41.5f, 926.6f, 1, 30.5f, 28.6f, 2}, "0.12627", "0.368", "1.074190"},
        {{109.0f, 78.1f, 8.12f, 1.2f, 7401.4f, 49.7f, 15.2f, 1010.4f, 1, 5.4f, -1.3f, 11}, "2.25747", "2.171", "0.470206"},
        {{86.4f, 68.0f, 6.73f, 2.0f, 9504.3f, 44.9f, 31.6f, 953.9f, 3, 29.1f, 18.5f, 8}, "0.83174", "1.993", "1.686166"},
    };
    for (const test_case& k : cases) {
        const natural_result r = natural_draft_design(tower_of(k.tower));
        ASSERT_EQ(r.outcome, natural_outcome::ok) << k.R;
        auto shown = [](float v, int d) {
            const std::string s = test_support::printed_fixed(v, 10, d);
            return s.substr(s.find_first_not_of(' '));
        };
        EXPECT_EQ(shown(r.last.NTU, 5), k.NTU) << k.R;
        EXPECT_EQ(shown(r.last.Hp_m, 3), k.Hp) << k.R;
        EXPECT_EQ(shown(r.last.R, 6), k.R);
    }
}

TEST(NaturalDraftDesign, AnOutletTemperatureOutOfReachGivesTheFirstReachableOneOfTheHalvingGrid) {
    // No bracket at 22 °C; the midpoints towards 40 °C are 31, 35.5, …: the
    // first that brackets is reported, not the exact limit.
    const natural_result r = natural_draft_design(tower(22.0f));
    EXPECT_EQ(r.outcome, natural_outcome::minimum_TL_out);
    EXPECT_EQ(r.TLt_C, 31.0f);
    const natural_result r25 = natural_draft_design(tower(25.0f));
    EXPECT_EQ(r25.outcome, natural_outcome::minimum_TL_out);
    EXPECT_EQ(r25.TLt_C, 32.5f);
}

TEST(NaturalDraftSolver, TheOuterSearchHalvesTowardsTheInletUntilABracket) {
    // At 30 °C the first trial brackets the balance; from 22 °C the second,
    // at 31 °C, does.  The bracket runs from 0.001 to 0.001 + Rmax, the
    // residual from a draft far too weak for so little air to one too strong.
    const outlet_search at_30 = search_outlet_temperature(tower(30.0f));
    EXPECT_EQ(at_30.outcome, outlet_search_outcome::bracketed);
    EXPECT_EQ(at_30.steps, 1);
    EXPECT_EQ(at_30.TLt_C, 30.0f);
    const bracket_trial trial = try_ratio_bracket(tower(30.0f), 30.0f);
    ASSERT_TRUE(trial.brackets());
    EXPECT_EQ(trial.bracket.R0, 0.001f);
    EXPECT_EQ(trial.bracket.R1, 0.001f + trial.Rmax.R);
    EXPECT_GT(trial.bracket.f0_Pa, 0.0f);
    EXPECT_LT(trial.bracket.f1_Pa, 0.0f);
    EXPECT_EQ(at_30.bracket.R1, trial.bracket.R1);

    const outlet_search from_22 = search_outlet_temperature(tower(22.0f));
    EXPECT_EQ(from_22.outcome, outlet_search_outcome::bracketed);
    EXPECT_EQ(from_22.steps, 2);
    EXPECT_EQ(from_22.TLt_C, 31.0f);
    EXPECT_FALSE(try_ratio_bracket(tower(22.0f), 22.0f).brackets());
}

TEST(NaturalDraftSolver, TheDraftBalancesAtATrialOutletTemperatureOnItsOwn) {
    // At a TLt other than the case's TL,out, the bracket and the bisection
    // there give the tower that the design gives for that TL,out, to the
    // bit: what a rating of a given tower builds on.
    const counterflow_case c = tower(30.0f, 5);
    const bracket_trial trial = try_ratio_bracket(c, 33.0f);
    ASSERT_TRUE(trial.brackets());
    const draft_balance balance = balance_draft(c, 33.0f, trial.bracket);
    ASSERT_TRUE(balance.found());
    EXPECT_EQ(balance.solution.TLt_C, 33.0f);
    EXPECT_LE(std::abs(balance.solution.residual_Pa), draft_tolerance_Pa);
    const natural_result design = natural_draft_design(tower(33.0f, 5));
    ASSERT_EQ(design.outcome, natural_outcome::ok);
    EXPECT_EQ(balance.solution.R, design.last.R);
    EXPECT_EQ(balance.solution.Hp_m, design.last.Hp_m);
    EXPECT_EQ(balance.solution.residual_Pa, design.last.residual_Pa);
    // A colder outlet needs more packing and, with it, more air.
    const natural_result at_30 = natural_draft_design(c);
    EXPECT_GT(at_30.last.Hp_m, balance.solution.Hp_m);
    EXPECT_GT(at_30.last.mG_kg_s, balance.solution.mG_kg_s);
}

TEST(NaturalDraftSolver, EachBisectionStepHalvesTheBracketAndKeepsTheSignChange) {
    const counterflow_case c = tower(30.0f, 1);
    ratio_bracket b = try_ratio_bracket(c, 30.0f).bracket;
    for (int step = 1; step <= 6; ++step) {
        const bisection_step s = bisect_ratio_once(c, 30.0f, b);
        EXPECT_EQ(s.at_middle.R, (b.R0 + b.R1) / 2.0f) << step;
        EXPECT_TRUE(s.narrowed.changes_sign()) << step;
        EXPECT_FLOAT_EQ(std::abs(s.narrowed.R1 - s.narrowed.R0), std::abs(b.R1 - b.R0) / 2.0f) << step;
        // The end that moved is the middle, with its residual.
        const bool moved_R0 = s.narrowed.R0 != b.R0;
        EXPECT_EQ(moved_R0 ? s.narrowed.f0_Pa : s.narrowed.f1_Pa, s.at_middle.residual_Pa) << step;
        b = s.narrowed;
    }
}

TEST(NaturalDraftSolver, FifteenBisectionStepsWithoutABalanceEndInTheFalsePosition) {
    // Flat sheets 1: no midpoint comes within 1 mPa; the false position
    // between the ends of the last bracket does, and is the result.
    const counterflow_case c = tower(30.0f, 1);
    const ratio_bracket start = try_ratio_bracket(c, 30.0f).bracket;
    const ratio_bisection bisection = bisect_ratio(c, 30.0f, start);
    EXPECT_EQ(bisection.outcome, bisection_outcome::steps_used_up);
    EXPECT_EQ(bisection.steps, max_bisection_steps);
    EXPECT_GT(std::abs(bisection.last.residual_Pa), draft_tolerance_Pa);
    EXPECT_TRUE(bisection.bracket.changes_sign());

    const false_position step = false_position_step(c, 30.0f, bisection.bracket);
    ASSERT_EQ(step.outcome, false_position_outcome::design);
    const ratio_bracket& b = bisection.bracket;
    EXPECT_GT(step.R, std::min(b.R0, b.R1));
    EXPECT_LT(step.R, std::max(b.R0, b.R1));
    EXPECT_EQ(step.at.R, step.R);

    const draft_balance balance = balance_draft(c, 30.0f, start);
    EXPECT_EQ(balance.outcome, draft_balance_outcome::false_position);
    EXPECT_EQ(balance.solution.R, step.R);
    const natural_result design = natural_draft_design(c);
    ASSERT_EQ(design.outcome, natural_outcome::ok);
    EXPECT_EQ(design.last.R, step.R);
    // Packing 9 balances at its 15th midpoint: no false position.
    const counterflow_case c9 = tower(30.0f, 9);
    const draft_balance at_15th = balance_draft(c9, 30.0f, try_ratio_bracket(c9, 30.0f).bracket);
    EXPECT_EQ(at_15th.outcome, draft_balance_outcome::balanced);
    EXPECT_EQ(at_15th.bisection_steps, max_bisection_steps);
}

TEST(NaturalDraftEvaluation, LossesFollowTheirVelocityHeads) {
    const counterflow_case c = tower();
    const natural_evaluation e = natural_draft_evaluation(c, 30.0f, 1.5f);
    ASSERT_TRUE(e.finite);
    // Mist eliminator 3, supports 4 velocity heads; the tower 0.167 (D/b)².
    EXPECT_FLOAT_EQ(e.dP_supports_Pa / e.dP_mist_Pa, 4.0f / 3.0f);
    EXPECT_NEAR(e.dP_tower_Pa / e.dP_mist_Pa, 0.167f * 7.5f * 7.5f / 3.0f, 1e-4f);
    // The spray grows with Zp + 1.22 at the same flow …
    counterflow_case higher_spray = c;
    higher_spray.Zp_m = 2.0f * (2.0f + 1.22f) - 1.22f;
    EXPECT_NEAR(natural_draft_evaluation(higher_spray, 30.0f, 1.5f).dP_spray_Pa, 2.0f * e.dP_spray_Pa,
                1e-4f * e.dP_spray_Pa);
    // … and with R^1.32 relative to the velocity head.
    const natural_evaluation e2 = natural_draft_evaluation(c, 30.0f, 3.0f);
    EXPECT_NEAR((e2.dP_spray_Pa / e2.dP_mist_Pa) / (e.dP_spray_Pa / e.dP_mist_Pa), std::pow(2.0f, 1.32f), 1e-4f);
    // A narrower inlet raises only the tower loss, by (D/b)².
    counterflow_case narrow = c;
    narrow.b_m = 4.0f;
    const natural_evaluation en = natural_draft_evaluation(narrow, 30.0f, 1.5f);
    EXPECT_NEAR(en.dP_tower_Pa, 4.0f * e.dP_tower_Pa, 1e-4f * en.dP_tower_Pa);
    EXPECT_EQ(en.dP_mist_Pa, e.dP_mist_Pa);
}

TEST(NaturalDraftEvaluation, BuoyancyUsesTheTowerHeightNotThePacking) {
    const counterflow_case c = tower();
    counterflow_case taller = c;
    taller.H_m = 2.0f * c.H_m;
    const natural_evaluation e = natural_draft_evaluation(c, 30.0f, 1.5f);
    const natural_evaluation et = natural_draft_evaluation(taller, 30.0f, 1.5f);
    EXPECT_FLOAT_EQ(et.dP_buoyancy_Pa, 2.0f * e.dP_buoyancy_Pa);
    EXPECT_EQ(et.Hp_m, e.Hp_m);
    EXPECT_EQ(et.dP_packing_Pa, e.dP_packing_Pa);
}

TEST(MaxWaterAirRatio, EndsOnTheLastRatioOfItsGridBelowTheSaturationCurve) {
    const counterflow_case c = tower();
    const ratio_result r = max_water_air_ratio(c, 30.0f, 0.001f);
    ASSERT_TRUE(r.found);
    const float hL_in = moistair::liquid_enthalpy(40.0f), hL_out = moistair::liquid_enthalpy(30.0f);
    const float hG_in = moist_air_enthalpy(c.P_mbar, c.air.TG_in_C, c.air.m1_in);
    EXPECT_TRUE(merkel_ntu(hL_in, hL_out, r.R, hG_in, c.P_mbar).driving_force_positive);
    EXPECT_FALSE(merkel_ntu(hL_in, hL_out, r.R + 0.05f, hG_in, c.P_mbar).driving_force_positive);
    // On the grid 0.001 + 10 − 1 … + 0.5 − 0.05 …
    const float steps = (r.R - 0.001f) / 0.05f;
    EXPECT_NEAR(steps, std::round(steps), 1e-3f);
}

TEST(MaxWaterAirRatio, BelowTheWetBulbThereIsNoRatioAndTheSearchMovesOnTowardsTheInlet) {
    // Inlet air at 35 °C and 90 % (wet bulb about 33.5 °C) holds more
    // enthalpy than saturated air at a 30 °C outlet: every operating line
    // starts above the curve, and no line is tried.
    counterflow_case c = tower();
    c.air.TG_in_C = 35.0f;
    c.air.RH_in_pct = 90.0f;
    update_inlet_air(c.air, c.P_mbar);
    const float wet_bulb_C = wet_bulb_limit_C(moist_air_enthalpy(c.P_mbar, 35.0f, c.air.m1_in), c.P_mbar);
    ASSERT_GT(wet_bulb_C, 33.0f);
    ASSERT_LT(wet_bulb_C, 34.0f);
    const ratio_result r = max_water_air_ratio(c, 30.0f, 0.001f);
    EXPECT_FALSE(r.found);
    EXPECT_TRUE(r.below_wet_bulb);
    EXPECT_EQ(r.scans, 0);
    EXPECT_FALSE(max_water_air_ratio(c, 35.0f, 0.001f).below_wet_bulb);
    // On the halving grid towards 40 °C: 35 °C is above the wet bulb but
    // brackets no balance, 37.5 °C does.
    const natural_result design = natural_draft_design(c);
    EXPECT_EQ(design.outcome, natural_outcome::minimum_TL_out);
    EXPECT_EQ(design.TLt_C, 37.5f);
}

TEST(NaturalDraftDesign, AnOutletBelowTheWetBulbGivesTheSameKindOfAnswerWhateverTheInletWater) {
    // A tower whose TL,out of 21.2 °C lies below the inlet air's wet bulb of
    // 22.4 °C; the scan there used to end on a rounding residue for one inlet
    // temperature of the water and on its bound for the next.
    for (const float TL_in_C : {35.55f, 35.92f, 38.0f}) {
        const counterflow_case c = test_cases::tall_flat_sheet_tower(TL_in_C, 21.2f);
        const natural_result r = natural_draft_design(c);
        EXPECT_EQ(r.outcome, natural_outcome::minimum_TL_out) << TL_in_C;
        EXPECT_GT(r.TLt_C, 22.4f) << TL_in_C;
    }
}

TEST(MaxWaterAirRatio, StopsWhenItsStepsAreLostInTheRounding) {
    // An outlet within 1e-5 K of the inlet: the largest ratio is beyond 1e6,
    // where R − 0.05 rounds to R in 32 bits.
    const counterflow_case c = tower(30.0f);
    const ratio_result r = max_water_air_ratio(c, 39.99999f, 0.001f);
    EXPECT_FALSE(r.found);
    EXPECT_GT(r.R, 1e6f);
    EXPECT_LT(r.scans, max_ratio_scans);
}

TEST(NaturalDraftDesign, NegativeBuoyancyEndsTheSearchTowardsTheInletTemperature) {
    // Hot, dry outside air is lighter than the saturated plume: the draft
    // never balances, and TLt approaches TL,in until the ratio is lost.
    counterflow_case c = tower(25.0f);
    c.TL_in_C = 30.0f;
    c.air.TG_in_C = 45.0f;
    c.air.RH_in_pct = 5.0f;
    update_inlet_air(c.air, c.P_mbar);
    ASSERT_LT(natural_draft_evaluation(c, 25.0f, 2.0f).dP_buoyancy_Pa, 0.0f);
    const natural_result r = natural_draft_design(c);
    EXPECT_EQ(r.outcome, natural_outcome::no_outlet_temperature);
    EXPECT_GT(r.TLt_C, 29.99f);
    EXPECT_EQ(r.printed_count, 0);
    // The search ends where the ratio is lost, a few halvings from TL,in,
    // long before its bound on the steps.
    const outlet_search search = search_outlet_temperature(c);
    EXPECT_EQ(search.outcome, outlet_search_outcome::no_ratio);
    EXPECT_EQ(search.TLt_C, r.TLt_C);
    EXPECT_LT(search.steps, 30);
}

TEST(NaturalDraftDesign, AFalsePositionOutsideTheFeasibleRatiosIsNoDesign) {
    // The last step lands where the air saturates in the packing: a negative
    // NTU and height and a negative packing pressure drop, which no tower has.
    const counterflow_case c = test_cases::tall_flat_sheet_tower(37.9f, 26.2f);
    const natural_evaluation at_that_ratio = natural_draft_evaluation(c, 26.2f, 1.80129f);
    ASSERT_TRUE(at_that_ratio.finite);
    EXPECT_LT(at_that_ratio.NTU, 0.0f);
    EXPECT_FALSE(at_that_ratio.is_design());
    const natural_result r = natural_draft_design(c);
    EXPECT_EQ(r.outcome, natural_outcome::no_property_state);
    EXPECT_EQ(r.printed_count, 0);
    // The same tower with a reachable outlet is one.
    const natural_result reachable = natural_draft_design(test_cases::tall_flat_sheet_tower(37.9f, 32.0f));
    ASSERT_EQ(reachable.outcome, natural_outcome::ok);
    EXPECT_TRUE(reachable.last.is_design());
}

// The first bracket end, R0 + Rmax, at the required outlet temperature.
natural_evaluation first_bracket_end(const counterflow_case& c) {
    const ratio_result Rmax = max_water_air_ratio(c, c.TL_out_C, 0.001f);
    EXPECT_TRUE(Rmax.found);
    return natural_draft_evaluation(c, c.TL_out_C, 0.001f + Rmax.R);
}

TEST(NaturalDraftDesign, ABisectionThatClosesInOnTheSaturationRatioIsNoDesign) {
    // Towers whose draft does not balance at any ratio that keeps the air
    // below saturation: the residual stays positive up to the ratio at which
    // the operating line touches the saturation curve, and grows without
    // bound towards it.  The first bracket end lies just past that ratio, its
    // residual is negative only because a driving force there is, and the
    // bisection closes in on the touching ratio.
    struct test_case {
        const char* what;
        counterflow_case c;
    };
    const test_case cases[] = {
        {"flat sheets, touching inside the packing", test_cases::tall_flat_sheet_tower(37.6f, 26.2f)},
        {"a narrow tower, touching at the water inlet",
         tower_of({94.6962f, 2.01462f, 2.26429f, 1.14029f, 11611.3f, 58.2887f, 44.3657f, 897.94f, 3, 5.93041f,
                   67.6709f, 11})},
        {"hot outside air, buoyancy below zero",
         tower_of({117.05f, 104.17f, 9.0932f, 2.9753f, 21722.0f, 30.818f, 20.911f, 969.92f, 3, 34.941f, 27.336f, 10})},
    };
    for (const test_case& k : cases) {
        const natural_evaluation end = first_bracket_end(k.c);
        EXPECT_FALSE(end.below_saturation()) << k.what;
        EXPECT_LT(end.residual_Pa, 0.0f) << k.what;
        const ratio_result Rmax = max_water_air_ratio(k.c, k.c.TL_out_C, 0.001f);
        const natural_evaluation last_on_grid = natural_draft_evaluation(k.c, k.c.TL_out_C, Rmax.R);
        EXPECT_TRUE(last_on_grid.below_saturation()) << k.what;
        EXPECT_GT(last_on_grid.residual_Pa, 0.0f) << k.what;

        const natural_result r = natural_draft_design(k.c);
        EXPECT_EQ(r.outcome, natural_outcome::no_property_state) << k.what;
        EXPECT_EQ(r.printed_count, 0) << k.what;
        // The bisection ends with the air saturating at one end of its
        // bracket, and the false position is not taken there.
        const ratio_bisection bisection = bisect_ratio(k.c, k.c.TL_out_C, try_ratio_bracket(k.c, k.c.TL_out_C).bracket);
        ASSERT_EQ(bisection.outcome, bisection_outcome::steps_used_up) << k.what;
        EXPECT_FALSE(bisection.bracket.end0_below_saturation && bisection.bracket.end1_below_saturation) << k.what;
        EXPECT_EQ(false_position_step(k.c, k.c.TL_out_C, bisection.bracket).outcome,
                  false_position_outcome::saturating_bracket)
            << k.what;
    }
    // The false position between the last bracket ends passes every test of
    // a single evaluation, with a packing 140 times as high as the tower and
    // a draft that misses by 1.2E+05 Pa: only its bracket shows that it is
    // no balance.
    const counterflow_case c = test_cases::tall_flat_sheet_tower(37.6f, 26.2f);
    const natural_evaluation false_position = natural_draft_evaluation(c, 26.2f, 1.801605f);
    EXPECT_TRUE(false_position.is_design());
    EXPECT_GT(false_position.residual_Pa, 1e5f);
}

TEST(NaturalDraftDesign, AFirstBracketEndPastTheSaturationRatioStillLeadsToABalanceBelowIt) {
    // The same first bracket end, but the residual changes sign at a ratio
    // well below the touching one: the bisection closes in on that balance,
    // and the design stands.
    const tower_row rows[] = {
        {129.5f, 89.07f, 15.46f, 1.559f, 1300.0f, 28.89f, 13.06f, 954.7f, 3, 6.117f, 44.72f, 4},
        {167.6f, 126.2f, 9.581f, 1.976f, 5695.0f, 37.82f, 17.16f, 885.7f, 3, 19.05f, 52.84f, 10},
        {124.7f, 85.95f, 14.49f, 2.285f, 37990.0f, 39.5f, 22.89f, 860.0f, 3, 6.118f, 40.26f, 9},
    };
    for (const tower_row& k : rows) {
        const counterflow_case c = tower_of(k);
        EXPECT_FALSE(first_bracket_end(c).below_saturation()) << k.packing;
        const natural_result r = natural_draft_design(c);
        ASSERT_EQ(r.outcome, natural_outcome::ok) << k.packing;
        EXPECT_TRUE(r.last.is_design()) << k.packing;
        EXPECT_LE(std::abs(r.last.residual_Pa), draft_tolerance_Pa) << k.packing;
        EXPECT_LT(r.last.Hp_m, 10.0f) << k.packing;
    }
}

TEST(NaturalDraftDesign, RefusesInputsItCannotCompute) {
    struct test_case {
        const char* what;
        void (*change)(counterflow_case&);
        natural_outcome expected;
    } cases[] = {
        {"no diameter", [](counterflow_case& c) { c.D_m = 0.0f; }, natural_outcome::non_positive_input},
        {"no inlet", [](counterflow_case& c) { c.b_m = 0.0f; }, natural_outcome::non_positive_input},
        {"no height", [](counterflow_case& c) { c.H_m = -1.0f; }, natural_outcome::non_positive_input},
        {"no water", [](counterflow_case& c) { c.mL_kg_s = 0.0f; }, natural_outcome::non_positive_input},
        {"no cooling", [](counterflow_case& c) { c.TL_out_C = 40.0f; }, natural_outcome::no_cooling},
    };
    for (const test_case& k : cases) {
        counterflow_case c = tower();
        k.change(c);
        const natural_result r = natural_draft_design(c);
        EXPECT_EQ(r.outcome, k.expected) << k.what;
        EXPECT_EQ(r.printed_count, 0) << k.what;
    }
}

}  // namespace
}  // namespace cool
