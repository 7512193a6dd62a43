// The library calls of cool: the model's own results, bit for bit, for the
// same numbers as the dialogue's case records; each outcome with its status
// and its message as the screen words it; the derived values by their
// definitions; the column tables.
#include "cool/tower_library.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include "counterflow_cases.hpp"
#include "cool/mechanical_draft.hpp"
#include "cool/moist_air_mixture.hpp"
#include "cool/natural_draft.hpp"
#include "cool/off_design.hpp"
#include "cool/screen_fields.hpp"
#include "fields/fields.hpp"
#include "moistair/moist_air.hpp"

namespace cool {
namespace {

using namespace cool::given;

// A field's text without its blanks.
std::string trimmed(const std::string& field) { return field.substr(field.find_first_not_of(' ')); }

// The same float, bit for bit (NaN included).
bool same(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The worked fan tower of the tests (counterflow_cases.hpp) as a call.
mechanical_tower worked_mechanical(int packing = 5, float mG_kg_s = 20.0f) {
    // The arguments run P, TL,in, TL,out, TG,in, humidity, area, mL, mG and packing. With the
    // defaults both flows are 20 kg/s over 10 m², so L/G is 1 and each mass flux is 2 kg/(m² s).
    // Packing and air flow are open because the refusal cases vary just these two.
    return tower::mechanical_draft(1013.0f, 40.0f, 30.0f, 25.0f, Twb_C(20.0f), 10.0f, 20.0f, mG_kg_s, packing);
}

TEST(TowerLibrary, MechanicalDraftIsTheDesignOfTheSameCase) {
    // Packing 1 is a flat sheet and 5 an EPRI row, so both correlations run; 12 is the last number
    // of the list and guards the upper end of the range check.
    for (const int packing : {1, 5, 12}) {
        SCOPED_TRACE(packing);
        const counterflow_case c = test_cases::mechanical(packing);
        // The model is run directly on the record, and the library call on plain numbers; the call
        // has to build the same record for the bits to agree.
        const mechanical_result r = mechanical_draft_design(c);
        const mechanical_tower t = worked_mechanical(packing);
        ASSERT_TRUE(t.ok()) << t.message();
        const mechanical_values& v = t.values;
        // Compared by bits and not within a tolerance: an extra conversion or another order of the
        // float arithmetic in the call would show here.
        EXPECT_TRUE(same(v.NTU, r.NTU) && same(v.Hp_m, r.H_m) && same(v.dP_packing_Pa, r.dP_packing_Pa) &&
                    same(v.dP_fan_Pa, r.dP_fan_Pa) && same(v.TG_out_C, r.TG_out_C) && same(v.m1_out, r.m1_out));
        // The call derives its inlet air from the wet bulb by itself, so these four show that it
        // comes to the same state as the record.
        EXPECT_TRUE(same(v.m1_in, c.air.m1_in) && same(v.x1_in, c.air.x1_in) && same(v.RH_in_pct, c.air.RH_in_pct) &&
                    same(v.pv_in_mbar, c.air.pv_in_mbar));
        // RH_out_pct is written only for an unsaturated result; otherwise it keeps the NaN it
        // starts with.
        EXPECT_TRUE(std::isnan(v.RH_out_pct));  // saturated outlet air
        EXPECT_EQ(v.TL_out_C, 30.0f);
        EXPECT_EQ(v.mG_kg_s, 20.0f);
        // What the figures draw.
        EXPECT_TRUE(t.merkel.drawn);
        // The operating line and the Merkel points are copied from the model's result; one value
        // of the line and one inner point stand for the rest.
        EXPECT_EQ(t.merkel.line.hG_in, r.line.hG_in);
        EXPECT_EQ(t.merkel.points[7].hs, r.merkel.points[7].hs);
        EXPECT_EQ(t.warning, tower_warning::none);
        // The message of a good result is that of its warning, and the warning none has an empty
        // text.
        EXPECT_EQ(t.message(), "");
    }
}

TEST(TowerLibrary, DerivedValuesByTheirDefinitions) {
    const mechanical_tower t = worked_mechanical();
    const mechanical_values& v = t.values;
    const counterflow_case c = test_cases::mechanical();
    const float hL_in = moistair::liquid_enthalpy(40.0f), hL_out = moistair::liquid_enthalpy(30.0f);
    // Equality can be exact because the expected value is formed from the same float enthalpies in
    // the same order as in the library: first the difference, then the product with mL.
    EXPECT_EQ(v.Q_kW, 20.0f * (hL_in - hL_out));
    EXPECT_EQ(v.range_K, 10.0f);
    // The wet bulb of Merkel's model: saturated air of the inlet air's enthalpy.
    const float Twb = wet_bulb_limit_C(moist_air_enthalpy(1013.0f, 25.0f, c.air.m1_in), 1013.0f);
    // The approach is taken from the enthalpy-based wet bulb of about 20.10 °C and not from the 20
    // °C entered, so it is about 9.90 K and not 10 K.
    EXPECT_EQ(v.approach_K, 30.0f - Twb);
    EXPECT_NEAR(Twb, 20.10f, 0.005f);  // the below_wet_bulb screen's 20.10 °C
    EXPECT_EQ(v.LG, 1.0f);
    // Only the dry part of the air counts: a moist flow mG with the vapour mass fraction m1
    // carries mG × (1 − m1) of dry air, so LG_dry lies a little above LG.
    EXPECT_EQ(v.LG_dry, 20.0f / (20.0f * (1.0f - c.air.m1_in)));
    // The air's water: the dry air times the rise of its humidity ratio.
    const double dry = 20.0 * (1.0 - double(c.air.m1_in));
    // A mass fraction m1 refers to the moist air and the humidity ratio to the dry air, hence m1 /
    // (1 − m1): 0.01 becomes 0.010101. The sum is done in double, so the float result is compared
    // within 1e-6.
    const double w_in = double(c.air.m1_in) / (1.0 - double(c.air.m1_in));
    const double w_out = double(v.m1_out) / (1.0 - double(v.m1_out));
    EXPECT_NEAR(double(v.evaporation_kg_s), dry * (w_out - w_in), 1e-6);
    // The heat the water gives off is the heat the air takes up, on the model's operating line.
    EXPECT_NEAR(v.Q_kW, 20.0f * (t.merkel.line.hG_out() - t.merkel.line.hG_in), 1e-3f * v.Q_kW);
}

TEST(TowerLibrary, TheHumidityByAnyOfItsFourQuantities) {
    // The same air given four ways gives the values of the record so entered.
    const mechanical_tower by_wet_bulb = worked_mechanical();
    // The mass fraction found from the wet bulb is fed back as an input, which exercises the
    // fourth way of entry with a value known to be attainable.
    const float m1 = by_wet_bulb.values.m1_in;
    for (const humidity h : {Tdew_C(17.0f), RH_in_pct(50.0f), m1_in(m1)}) {
        inlet_air air;
        air.humidity_method = h.method;
        air.TG_in_C = 25.0f;
        // The record's method tells which member was entered, so the one number can be put into
        // all three here without choosing the member by hand.
        air.Tdew_C = air.RH_in_pct = air.m1_in = h.value;
        update_inlet_air(air, 1013.0f);
        const mechanical_tower t = tower::mechanical_draft(1013.0f, 40.0f, 30.0f, 25.0f, h, 10.0f, 20.0f, 20.0f, 5);
        ASSERT_TRUE(t.ok());
        // The mass fraction and the relative humidity are compared because one of them is derived
        // whichever quantity was entered.
        EXPECT_TRUE(same(t.values.m1_in, air.m1_in) && same(t.values.RH_in_pct, air.RH_in_pct));
    }
}

TEST(TowerLibrary, NaturalDraftIsTheLastResultBlockOfTheDesign) {
    const counterflow_case c = test_cases::natural(30.0f);
    const natural_result r = natural_draft_design(c);
    // The comparisons below read r.last as a finished design, so the test stops here if the model
    // came to another outcome.
    ASSERT_EQ(r.outcome, natural_outcome::ok);
    const natural_tower t =
        tower::natural_draft(1013.0f, 40.0f, 30.0f, 20.0f, RH_in_pct(60.0f), 100.0f, 60.0f, 8.0f, 2.0f, 10000.0f, 5);
    ASSERT_TRUE(t.ok()) << t.message();
    const natural_values& v = t.values;
    // The air flow is a result here and not an input: the natural draft finds the ratio R and the
    // flow from the balance of buoyancy and pressure drops.
    EXPECT_TRUE(same(v.NTU, r.last.NTU) && same(v.Hp_m, r.last.Hp_m) && same(v.R, r.last.R) &&
                same(v.mG_kg_s, r.last.mG_kg_s) && same(v.dP_tower_Pa, r.last.dP_tower_Pa) &&
                same(v.dP_buoyancy_Pa, r.last.dP_buoyancy_Pa) && same(v.m1_out, r.last.m1_out));
    EXPECT_EQ(v.mL_kg_s, 10000.0f);
    EXPECT_EQ(v.TL_out_C, 30.0f);
    // L/G therefore uses the flow found by the model, divided in float just as the library does
    // it.
    EXPECT_EQ(v.LG, 10000.0f / r.last.mG_kg_s);
    // The minimum outlet temperature is filled in only when a limit is reported, so a good design
    // leaves it NaN.
    EXPECT_TRUE(std::isnan(v.TL_out_min_C));
}

TEST(TowerLibrary, CrossflowRatingIsTheRatingOfTheSameCase) {
    // This call takes the air flow before the water flow, the reverse of the mechanical calls: 10
    // is mG and 8 is mL. Swapping them would compile without complaint.
    const crossflow_tower t =
        tower::crossflow_rating(1013.25f, 40.0f, 25.0f, m1_in(0.01f), 3.0f, 2.0f, 2.0f, 10.0f, 8.0f, 1);
    ASSERT_TRUE(t.ok()) << t.message();
    // The worked rating: TL,avg 29.25 °C, TG,avg 27.64 °C.
    EXPECT_EQ(fixed_field(t.values.NTU, 10, 5), "   0.57814");
    // Compared as printed text of ten characters with two decimals, so the check is to the digits
    // shown and not to the last bit.
    EXPECT_EQ(fixed_field(t.values.TL_avg_C, 10, 2), "     29.25");
    EXPECT_EQ(fixed_field(t.values.TG_avg_C, 10, 2), "     27.64");
    EXPECT_EQ(t.values.range_K, 40.0f - t.values.TL_avg_C);
    // The water side: 4.18 kJ/(kg K) of the rating's enthalpies, about mL cp range.
    EXPECT_NEAR(t.values.Q_kW, 8.0f * 4.18f * t.values.range_K, 0.02f * t.values.Q_kW);
    // 8 kg/s of water over 10 kg/s of air.
    EXPECT_EQ(t.values.LG, 0.8f);
    // Element [0][0] is the water where it enters, still at TL,in.
    EXPECT_EQ(t.water_temperature_C[0][0], 40.0f);
}

TEST(TowerLibrary, RatingAndAirFlowAreTheModelsSearches) {
    const counterflow_case c = test_cases::mechanical();
    // The design for TL,out = 30 °C gives the height that both searches below start from; each of
    // them then has one of the design's inputs as its unknown.
    const float Hp = mechanical_draft_design(c).H_m;
    // The unqualified name with a case record is the model's search; the library call of the same
    // name is reached through tower:: and takes plain numbers.
    const off_design_result rating = mechanical_rating(c, Hp);
    const mechanical_tower t =
        tower::mechanical_rating(1013.0f, 40.0f, 25.0f, Twb_C(20.0f), 10.0f, 20.0f, 20.0f, Hp, 5);
    ASSERT_TRUE(t.ok()) << t.message();
    // The height compared is that of the design at the root of the search, not the height asked
    // for; the search meets it only to its own resolution.
    EXPECT_TRUE(same(t.values.TL_out_C, rating.TL_out_C) && same(t.values.Hp_m, rating.design.H_m));
    EXPECT_EQ(t.values.range_K, 40.0f - rating.TL_out_C);

    // Here TL,out is kept at 30 °C and the air flow is the unknown, which the call has to return
    // in mG_kg_s.
    const off_design_result air = mechanical_air_flow(c, Hp);
    const mechanical_tower a = tower::mechanical_air_flow(1013.0f, 40.0f, 30.0f, 25.0f, Twb_C(20.0f), 10.0f, 20.0f, Hp, 5);
    ASSERT_TRUE(a.ok()) << a.message();
    EXPECT_TRUE(same(a.values.mG_kg_s, air.mG_kg_s) && same(a.values.NTU, air.design.NTU));
    // L/G must follow the air flow found, as the call was given none.
    EXPECT_EQ(a.values.LG, 20.0f / air.mG_kg_s);

    // The natural draft's packing height rated gives its outlet water back.
    const float natural_Hp = natural_draft_design(test_cases::natural()).last.Hp_m;
    const natural_tower n = tower::natural_rating(1013.0f, 40.0f, 20.0f, RH_in_pct(60.0f), 100.0f, 60.0f, 8.0f,
                                                  2.0f, 10000.0f, natural_Hp, 5);
    const natural_rating_result nr = natural_rating(test_cases::natural(), natural_Hp);
    ASSERT_TRUE(n.ok()) << n.message();
    // Both unknowns of a natural draft rating are compared, since the air flow settles together
    // with the outlet water.
    EXPECT_TRUE(same(n.values.TL_out_C, nr.TL_out_C) && same(n.values.mG_kg_s, nr.solution.mG_kg_s));
    // A round trip: the height came from a design at 30 °C, so rating it must lead back there
    // within the tolerance of the search.
    EXPECT_NEAR(n.values.TL_out_C, 30.0f, 0.01f);
}

TEST(TowerLibrary, PerformanceCurvesOnePointPerFlowAndWetBulb) {
    const counterflow_case c = test_cases::mechanical();
    const float Hp = mechanical_draft_design(c).H_m;
    const std::vector<performance_point_result> points = tower::performance_curves(
        1013.0f, 40.0f, 25.0f, Twb_C(20.0f), 18.0f, 22.0f, 1.0f, 10.0f, 20.0f, 20.0f, Hp, 5);
    const std::vector<performance_point> model = performance_curves(c, Hp, 18.0f, 22.0f, 1.0f);
    // Wet bulbs from 18 to 22 °C in steps of 1 K make five, and with three water flows that gives
    // 15 points.
    ASSERT_EQ(points.size(), 15u);
    ASSERT_EQ(model.size(), 15u);
    for (std::size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(i);
        // The points are compared pairwise by index, so the order of the library's list has to be
        // that of the model.
        const performance_values& v = points[i].values;
        ASSERT_TRUE(points[i].ok()) << points[i].message();
        EXPECT_EQ(v.flow_pct, model[i].flow_pct);
        EXPECT_EQ(v.Twb_C, model[i].Twb_C);
        EXPECT_EQ(v.TG_in_C, model[i].TG_in_C);
        // Percent is divided by 100 before the product with mL; the brackets keep the rounding
        // that the exact comparison relies on.
        EXPECT_EQ(v.mL_kg_s, 20.0f * (model[i].flow_pct / 100.0f));
        EXPECT_TRUE(same(v.TL_out_C, model[i].rating.TL_out_C));
        EXPECT_TRUE(same(v.m1_in, model[i].air.m1_in));
    }
    // The design's own point: its TL,out back within the float resolution of the search.
    EXPECT_NEAR(points[7].values.TL_out_C, 30.0f, 0.01f);

    // A step that gives no wet bulb: one result that says why.
    const auto none = tower::performance_curves(1013.0f, 40.0f, 25.0f, Twb_C(20.0f), 22.0f, 18.0f, 1.0f, 10.0f,
                                                20.0f, 20.0f, Hp, 5);
    // The range runs from 22 down to 18 °C with a positive step, so the model returns an empty
    // curve. The caller still gets one element to read the reason from.
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(outcome_name(none[0].outcome), "bad_input");
}

// Each outcome of the calls: its status and the message of its screen.
struct outcome_case {
    // The label that SCOPED_TRACE prints when a row fails.
    const char* what;
    // Only the report part of a tower is kept: assigning a mechanical, natural or crossflow tower
    // drops its values, so all three kinds fit in one table.
    tower_report report;
    // The status name, which several outcomes may share; the message tells them apart.
    std::string_view status;
    // Left empty where the text holds numbers that the model computes; such a message has a test
    // of its own.
    std::string message;
};

std::vector<outcome_case> outcome_cases() {
    // An infinite pressure is not NaN, so it passes the first check and has to be stopped by the
    // pressure limit.
    const float inf = std::numeric_limits<float>::infinity();
    // The rows follow the order of the checks: packing, NaN, pressure and inlet air, then what the
    // model itself refuses. In the row of little air, about 836 kW goes into 8 kg/s, some 105 kJ
    // per kg against 42 at 20 kg/s, which drives TG,out to 40.35 °C, above the water's 40 °C.
    return {
        {"packing 13 of 12", worked_mechanical(13), "bad_input",
         "The packing must be one of the numbers 1 to 12 of its list."},
        {"splash packing 9 of 8",
         tower::crossflow_rating(1013.25f, 40.0f, 25.0f, m1_in(0.01f), 3.0f, 2.0f, 2.0f, 10.0f, 8.0f, 9), "bad_input",
         "The packing must be one of the numbers 1 to 8 of its list."},
        {"NaN", tower::mechanical_draft(1013.0f, NAN, 30.0f, 25.0f, Twb_C(20.0f), 10.0f, 20.0f, 20.0f, 5),
         "bad_input", "A value is not a number."},
        {"pressure 0", tower::mechanical_draft(0.0f, 40.0f, 30.0f, 25.0f, Twb_C(20.0f), 10.0f, 20.0f, 20.0f, 5),
         "refused", "** Error: the barometric pressure must be above 0 millibars."},
        {"pressure beyond the floats, as the dialogue refuses it",
         tower::mechanical_draft(inf, 40.0f, 30.0f, 25.0f, Twb_C(20.0f), 10.0f, 20.0f, 20.0f, 5), "refused",
         "** Error: the barometric pressure cannot exceed 9999.99 millibars. Was it typed in pascals? 1 millibar is "
         "100 pascals."},
        {"pressure in pascals",
         tower::mechanical_draft(101325.0f, 40.0f, 30.0f, 25.0f, Twb_C(20.0f), 10.0f, 20.0f, 20.0f, 5), "refused",
         "** Error: the barometric pressure cannot exceed 9999.99 millibars. Was it typed in pascals? 1 millibar is "
         "100 pascals."},
        {"pressure in bars",
         tower::mechanical_draft(1.013f, 40.0f, 30.0f, 25.0f, Twb_C(20.0f), 10.0f, 20.0f, 20.0f, 5), "refused",
         "** Error: the barometric pressure cannot be below 100 millibars. Was it typed in bars? 1 bar is 1000 "
         "millibars."},
        {"wet bulb above dry bulb",
         tower::natural_draft(1013.0f, 40.0f, 30.0f, 25.0f, Twb_C(26.0f), 100.0f, 60.0f, 8.0f, 2.0f, 1e4f, 5),
         "refused", "** Error: the wet-bulb temperature cannot be above the dry-bulb temperature."},
        {"RH 150 %",
         tower::crossflow_rating(1013.25f, 40.0f, 25.0f, RH_in_pct(150.0f), 3.0f, 2.0f, 2.0f, 10.0f, 8.0f, 1),
         "refused", "** Error: the relative humidity cannot exceed 100 %."},
        {"no air", worked_mechanical(5, 0.0f), "non_positive_input",
         "The flow rates of air and water and the area must be greater than zero."},
        {"a tower of no height",
         tower::natural_draft(1013.0f, 40.0f, 30.0f, 20.0f, RH_in_pct(60.0f), 0.0f, 60.0f, 8.0f, 2.0f, 1e4f, 5),
         "non_positive_input", "The dimensions of the tower and the flow rate of water must be greater than zero."},
        {"no cooling", tower::mechanical_draft(1013.0f, 30.0f, 30.0f, 25.0f, Twb_C(20.0f), 10.0f, 20.0f, 20.0f, 5),
         "no_cooling", "The outlet temperature of water TL,out must be below the inlet temperature TL,in ."},
        {"below the wet bulb",
         tower::mechanical_draft(1013.0f, 40.0f, 19.0f, 25.0f, Twb_C(20.0f), 10.0f, 20.0f, 20.0f, 5),
         "below_wet_bulb",
         "No tower cools the water below the wet-bulb temperature of the inlet air, 20.10 °C . "
         "( Your input value was TL,out = 19.00 °C )"},
        {"little air", worked_mechanical(5, 8.0f), "outlet_air_too_hot",
         "From your input the maximum possible value of TG,out is 40.00 °C . ( Calculated value of TG,out = 40.35 °C )"},
        // Saturated inlet air: the line crosses the saturation curve in the packing.
        {"crossing", tower::mechanical_draft(1013.0f, 40.0f, 25.5f, 25.0f, Twb_C(25.0f), 10.0f, 20.0f, 15.0f, 5),
         "air_flow_too_small",
         "The flow rate of air is too small for the required cooling: the air saturates in the packing."},
        {"boiling water", tower::mechanical_draft(1013.0f, 120.0f, 30.0f, 25.0f, Twb_C(20.0f), 10.0f, 20.0f, 20.0f, 5),
         "no_result", "No result can be calculated for these conditions. Check your input !"},
        {"TL,out out of the natural draft's reach",
         tower::natural_draft(1013.0f, 40.0f, 22.0f, 20.0f, RH_in_pct(60.0f), 100.0f, 60.0f, 8.0f, 2.0f, 10000.0f, 9),
         "minimum_TL_out",
         "From your input the minimum possible value of TL,out is 31.00 °C . ( Your input value was TL,out = 22.00 °C )"},
        {"a rating's height out of reach",
         tower::mechanical_rating(1013.0f, 40.0f, 25.0f, Twb_C(20.0f), 10.0f, 20.0f, 8.0f, 1e6f, 5),
         "height_unreachable", ""},
        {"an air flow for no cooling",
         tower::mechanical_air_flow(1013.0f, 30.0f, 30.0f, 25.0f, Twb_C(20.0f), 10.0f, 20.0f, 0.3f, 5), "no_cooling",
         "The outlet temperature of water TL,out must be below the inlet temperature TL,in ."},
        {"a rating of no packing",
         tower::mechanical_rating(1013.0f, 40.0f, 25.0f, Twb_C(20.0f), 10.0f, 20.0f, 20.0f, 0.0f, 5),
         "non_positive_input", "The flow rates, the area and the packing height must be greater than zero."},
        {"a rating of water no warmer than the wet bulb",
         tower::mechanical_rating(1013.0f, 20.0f, 25.0f, Twb_C(20.0f), 10.0f, 20.0f, 20.0f, 0.3f, 5), "no_cooling",
         "No outlet temperature of water between the wet bulb of the inlet air, 20.10 °C, and TL,in has a design."},
    };
}

TEST(TowerLibrary, EachOutcomeWithItsStatusAndTheScreensWords) {
    for (const outcome_case& c : outcome_cases()) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(outcome_name(c.report.outcome), c.status);
        // An empty text means that the row makes no claim about the message, not that the message
        // must be empty.
        if (!c.message.empty()) {
            EXPECT_EQ(c.report.message(), c.message);
        }
        // Warnings belong to results that stand; a call that fails must leave none behind.
        EXPECT_EQ(c.report.warning, tower_warning::none);
    }
}

TEST(TowerLibrary, TheNaturalDraftsLimitIsTheOutletWaterItReaches) {
    const natural_tower t =
        tower::natural_draft(1013.0f, 40.0f, 22.0f, 20.0f, RH_in_pct(60.0f), 100.0f, 60.0f, 8.0f, 2.0f, 10000.0f, 9);
    ASSERT_EQ(t.outcome, tower_outcome::minimum_TL_out);
    // TL_out_C holds the temperature the tower reaches and not the 22 °C asked for; the request
    // appears only in the message.
    EXPECT_EQ(t.values.TL_out_C, 31.0f);
    EXPECT_EQ(t.values.TL_out_min_C, 31.0f);
    // No design was accepted, so its values remain NaN and cannot be mistaken for results.
    EXPECT_TRUE(std::isnan(t.values.NTU) && std::isnan(t.values.mG_kg_s));
}

TEST(TowerLibrary, AHeightOutOfReachNamesTheHighestAndTheColdestWater) {
    const mechanical_tower t =
        tower::mechanical_rating(1013.0f, 40.0f, 25.0f, Twb_C(20.0f), 10.0f, 20.0f, 8.0f, 1e6f, 5);
    // 8 kg/s of air against 20 kg/s of water keeps the attainable height finite, far below the
    // million metres asked for.
    ASSERT_EQ(t.outcome, tower_outcome::height_unreachable);
    // Limits only: no design values.
    EXPECT_TRUE(std::isnan(t.values.NTU) && std::isnan(t.values.TL_out_C));
    EXPECT_GT(t.values.Hp_max_m, 0.0f);
    EXPECT_LT(t.values.Hp_max_m, 1e6f);
    // The coldest attainable water still lies above the 20 °C wet bulb that was entered.
    EXPECT_GT(t.values.TL_out_min_C, 20.0f);
    // The expected text is put together from the returned limits, which ties the numbers in the
    // message to those in the values. Trimming removes the padding of the fixed-width fields, as
    // the message shows none.
    EXPECT_EQ(t.message(), "No tower of these flows reaches the packing height of 1000000.000 m: the highest is " +
                               trimmed(fixed_field(t.values.Hp_max_m, 12, 3)) + " m, with the coldest water, " +
                               trimmed(fixed_field(t.values.TL_out_min_C, 6, 2)) + " °C .");
}

TEST(TowerLibrary, WarningsOfResultsThatStand) {
    // Much dry air for little cooling: the outlet air at the inlet temperature.
    const mechanical_tower unsaturated =
        tower::mechanical_draft(1013.0f, 40.0f, 35.0f, 30.0f, RH_in_pct(10.0f), 10.0f, 20.0f, 100.0f, 5);
    // 5 K of cooling is about 418 kW, only some 4 kJ for each kg of the 100 kg/s of air, too
    // little to saturate air that enters at 10 % humidity.
    ASSERT_TRUE(unsaturated.ok());
    EXPECT_EQ(unsaturated.warning, tower_warning::outlet_not_saturated);
    EXPECT_EQ(unsaturated.message(), "* The outlet air is not saturated for these conditions.");
    EXPECT_EQ(unsaturated.values.TG_out_C, 30.0f);
    // This is the one branch that fills in the outlet humidity; a saturated outlet leaves it NaN.
    EXPECT_FALSE(std::isnan(unsaturated.values.RH_out_pct));
    // Flat sheets whose loss coefficient extrapolates to zero.
    const mechanical_tower no_loss =
        tower::mechanical_draft(1013.0f, 40.0f, 30.0f, 25.0f, Twb_C(25.0f), 40.0f, 20.0f, 800.0f, 1);
    // 800 kg/s of air over 40 m² is a flux of 20 kg/(m² s), far beyond the corner points of
    // packing 1, where the falling line is floored at zero. The design stands, but with a pressure
    // drop of zero.
    ASSERT_TRUE(no_loss.ok());
    EXPECT_EQ(no_loss.warning, tower_warning::pressure_drop_out_of_range);
    EXPECT_EQ(no_loss.message(), "* Out of range for your pressure drop. Check your input !");
    EXPECT_EQ(warning_name(no_loss.warning), "pressure_drop_out_of_range");
}

TEST(TowerLibrary, OutcomeTablesNameEveryOutcome) {
    // Gathers the texts seen so far; insert reports false for a second equal one. Status names are
    // not gathered, because several outcomes share one.
    std::set<std::string_view> messages;
    // The cast from int relies on the enumerators running from 0 without gaps up to the count.
    for (int i = 0; i < tower_outcome_count; ++i) {
        const auto outcome = static_cast<tower_outcome>(i);
        SCOPED_TRACE(i);
        EXPECT_TRUE(fields::is_identifier(outcome_name(outcome)));
        // Each its own message, without numbers: the quantities by their symbols.
        EXPECT_EQ(outcome_message(outcome).empty(), outcome == tower_outcome::ok);
        EXPECT_TRUE(messages.insert(outcome_message(outcome)).second);
    }
    // Without a report there are no numbers to show, so the text carries the symbols Twb and
    // TL,out in their places.
    EXPECT_EQ(outcome_message(tower_outcome::below_wet_bulb),
              "No tower cools the water below the wet-bulb temperature of the inlet air, Twb °C . "
              "( Your input value was TL,out = TL,out °C )");
    // Index 0 is the warning none, the only one allowed an empty text.
    for (int i = 0; i < tower_warning_count; ++i)
        EXPECT_EQ(warning_message(static_cast<tower_warning>(i)).empty(), i == 0);
}

// N is deduced from the array itself, so a table that lacks a row differs from the member count
// and fails.
template <class Values, std::size_t N>
void expect_columns_named_once(const tower_column<Values> (&columns)[N], std::size_t members) {
    std::set<std::string_view> names;
    for (const tower_column<Values>& c : columns) {
        EXPECT_TRUE(fields::is_identifier(c.name)) << c.name;
        EXPECT_TRUE(names.insert(c.name).second) << c.name;
    }
    // Every member of the values is a column.
    EXPECT_EQ(N, members);
}

TEST(TowerLibrary, ColumnTablesHoldEveryMemberOnce) {
    // The division counts the members only as long as the struct holds nothing but floats; a
    // member of another type would upset the count.
    expect_columns_named_once(mechanical_columns, sizeof(mechanical_values) / sizeof(float));
    expect_columns_named_once(natural_columns, sizeof(natural_values) / sizeof(float));
    expect_columns_named_once(crossflow_columns, sizeof(crossflow_values) / sizeof(float));
    // performance_values includes the members of mechanical_values, so its table has to list those
    // as well as its own.
    expect_columns_named_once(performance_columns, sizeof(performance_values) / sizeof(float));
    // A column reads its member.
    const mechanical_tower t = worked_mechanical();
    // A column stores a pointer to a member, found here by name; a row that pairs a name with the
    // wrong member would read another number.
    EXPECT_EQ(t.values.*fields::named(mechanical_columns, "Hp_m").member, t.values.Hp_m);
}

TEST(TowerLibrary, ManyThreadsGiveTheResultsOfOne) {
    const natural_tower one =
        tower::natural_draft(1013.0f, 40.0f, 30.0f, 20.0f, RH_in_pct(60.0f), 100.0f, 60.0f, 8.0f, 2.0f, 10000.0f, 5);
    // The vector has its full size before a thread starts, so the references the threads hold stay
    // valid; growing it later would break them.
    std::vector<natural_tower> results(8);
    std::vector<std::thread> threads;
    for (natural_tower& r : results)
        threads.emplace_back([&r] {
            // Each thread writes only its own element, so no lock is needed.
            r = tower::natural_draft(1013.0f, 40.0f, 30.0f, 20.0f, RH_in_pct(60.0f), 100.0f, 60.0f, 8.0f, 2.0f,
                                     10000.0f, 5);
        });
    // The results may be read only after all threads have been joined.
    for (std::thread& t : threads) t.join();
    // Compared by bytes, because the unused values are NaN and would differ from themselves under
    // ==.
    for (const natural_tower& r : results) EXPECT_EQ(std::memcmp(&r.values, &one.values, sizeof one.values), 0);
}

TEST(TowerLibrary, CallersDoublesAsTheModelTakesThem) {
    EXPECT_EQ(as_model_float(0.1), 0.1f);
    // The largest float is about 3.4e38, so 1e39 has no finite counterpart and becomes infinite
    // with its sign kept.
    EXPECT_EQ(as_model_float(1e39), std::numeric_limits<float>::infinity());
    EXPECT_EQ(as_model_float(-1e39), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(packing_number(5.0), 5);
    // 0 stands for no packing: numbers start at 1, so the call later refuses it like any number
    // outside its list.
    EXPECT_EQ(packing_number(5.5), 0);
    EXPECT_EQ(packing_number(-1.0), 0);
    EXPECT_EQ(packing_number(1e12), 0);
    EXPECT_EQ(packing_number(NAN), 0);
}

}  // namespace
}  // namespace cool
