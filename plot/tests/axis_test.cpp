/*
 * Tests the ticks, fractions and rounded ranges of an axis with GoogleTest. The tests share no
 * state; each fills its axes by position, in the order label, unit, min, max, scale, factor, so
 * reordering the fields of `figure_axis` would change what they mean. Ticks are judged mainly by
 * properties, such as lying in the range and having labels that read back, with a few end labels
 * fixed exactly.
 */
#include "plot/axis.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "plot/svg_text.hpp"

namespace {

using plot::figure_axis;
using plot::axis_scale;

// The labels of neighbouring ticks leave room between them.
void expect_labels_apart(const figure_axis& axis, const std::vector<plot::axis_tick>& ticks, double length_px,
                         double font_px) {
    // Starts at the second tick to compare pairs; with fewer than two ticks nothing is checked.
    for (std::size_t k = 1; k < ticks.size(); ++k) {
        const double distance =
            std::abs(plot::axis_fraction(axis, ticks[k].value) - plot::axis_fraction(axis, ticks[k - 1].value)) *
            length_px;
        // Each label is taken as centred on its tick and reaches half its width towards the
        // neighbour: widths of 30 and 20 px need more than 25 px between the ticks.
        const double half_widths =
            (plot::text_width_px(ticks[k].label, font_px) + plot::text_width_px(ticks[k - 1].label, font_px)) / 2;
        EXPECT_GT(distance, half_widths) << ticks[k - 1].label << " and " << ticks[k].label;
    }
}

TEST(AxisTicks, RoundValuesInsideTheRangeWithLabelsApart) {
    struct test_case {
        double min, max, length_px;
    } cases[] = {
        {29.0, 41.0, 600}, {29.0, 41.0, 120},       // a narrow axis gets fewer ticks
        {0.0, 0.03, 500},  {-10.0, 52.5, 700},      //
        {0.57814, 0.71970, 400}, {1000, 250000, 300},
    };
    for (const test_case& c : cases) {
        const figure_axis axis{"x", "", c.min, c.max};
        const auto ticks = plot::axis_ticks(axis, c.length_px, true, 11.5);
        // An assertion rather than an expectation, since the spacing check below would pass on a
        // single tick.
        ASSERT_GE(ticks.size(), 2u) << c.min << " … " << c.max;
        for (const auto& t : ticks) {
            EXPECT_GE(t.value, c.min - 1e-12);
            EXPECT_LE(t.value, c.max + 1e-12);
            // The tolerance follows the range, 1.2e-8 for 29 to 41, so a label cut to too few
            // decimals fails.
            EXPECT_NEAR(std::stod(t.label), t.value, 1e-9 * (c.max - c.min)) << "the label is the value";
        }
        expect_labels_apart(axis, ticks, c.length_px, 11.5);
    }
}

TEST(AxisTicks, FactorShowsKgPerKgAsGramsPerKg) {
    // The scale is spelled out, though it is the default, because the factor after it can only be
    // reached by position.
    const figure_axis axis{"Humidity ratio", "g/kg", 0.0, 0.03, axis_scale::linear, 1000};
    const auto ticks = plot::axis_ticks(axis, 400, false, 11.5);
    ASSERT_FALSE(ticks.empty());
    EXPECT_EQ(ticks.front().label, "0");
    EXPECT_EQ(ticks.back().label, "30");
    // The factor changes the label alone: 0.03 × 1000 is shown as 30 while the value stays in the
    // data's unit.
    EXPECT_DOUBLE_EQ(ticks.back().value, 0.03);
}

TEST(AxisTicks, StepsOfTwoAndAHalfGetTheirDecimal) {
    const figure_axis axis{"x", "", 0, 10};
    const auto ticks = plot::axis_ticks(axis, 330, true, 11.5);
    // 0, 2.5, 5 … or a coarser step; a step of 2.5 must not print as "2" or "3".
    for (const auto& t : ticks) EXPECT_NEAR(std::stod(t.label), t.value, 1e-12) << t.label;
}

TEST(AxisTicks, LogarithmicAxisUsesOneTwoFive) {
    const figure_axis axis{"NTU", "", 0.3, 12, axis_scale::logarithmic};
    const auto ticks = plot::axis_ticks(axis, 300, false, 11.5);
    ASSERT_GE(ticks.size(), 3u);
    for (const auto& t : ticks) {
        // Divides out the power of ten: for 0.3 the floor of the logarithm is -1, and 0.3 / 0.1
        // gives 3. The small addition keeps a power of ten in its own decade when its logarithm
        // comes out slightly low.
        const double mantissa = t.value / std::pow(10.0, std::floor(std::log10(t.value) + 1e-12));
        // Any whole mantissa passes, not just 1, 2 and 5, because the axis is expected to begin
        // with a tick at 0.3.
        EXPECT_TRUE(std::abs(mantissa - std::round(mantissa)) < 1e-9) << t.label;
    }
    EXPECT_EQ(ticks.front().label, "0.3");
}

TEST(AxisFraction, ReversedAxisGrowsTheOtherWay) {
    figure_axis axis{"Height", "m", 0, 3};
    EXPECT_DOUBLE_EQ(plot::axis_fraction(axis, 0.75), 0.25);
    axis.reversed = true;
    // 0.75 of 3 is a quarter of the way, so the reversed axis gives 1 - 0.25.
    EXPECT_DOUBLE_EQ(plot::axis_fraction(axis, 0.75), 0.75);
    const figure_axis log_axis{"r", "", 1, 100, axis_scale::logarithmic};
    // 10 is halfway between 1 and 100 in logarithms: 1 of 2 decades.
    EXPECT_DOUBLE_EQ(plot::axis_fraction(log_axis, 10), 0.5);
}

TEST(AxisTicks, EmptyOrInvalidRangeHasNoTicks) {
    EXPECT_TRUE(plot::axis_ticks({"x", "", 1, 1}, 400, true, 11).empty());
    // Zero has no logarithm, so a logarithmic axis cannot start there.
    EXPECT_TRUE(plot::axis_ticks({"x", "", 0, 10, axis_scale::logarithmic}, 400, true, 11).empty());
    EXPECT_TRUE(plot::axis_ticks({"x", "", 0, NAN}, 400, true, 11).empty());
}

TEST(RoundedRange, WidensToRoundValues) {
    const plot::axis_range r = plot::rounded_range(29.25, 40.0, 6);
    // Only the lower end moves; 40 is already round and must stay.
    EXPECT_DOUBLE_EQ(r.min, 28.0);
    EXPECT_DOUBLE_EQ(r.max, 40.0);
    // A single value must be widened both ways, since a range of no length gets no ticks.
    const plot::axis_range flat = plot::rounded_range(5, 5);
    EXPECT_LT(flat.min, 5);
    EXPECT_GT(flat.max, 5);
}

TEST(RoundedRange, LogarithmicRangeEndsOnValuesATickCanLabel) {
    const struct {
        double lo, hi, min, max;
    } cases[] = {
        {0.3937, 1.875, 0.3, 2},  // the top between 1 and 2: 2, not 1.875 without a label
        {0.58, 3.3, 0.5, 5},      // 4 is not labelled where the ticks are 1, 2, 3, 5
        {2, 30, 2, 30},           // already round values stay
        {0.0123, 0.95, 0.01, 1},
        {7, 9.5, 5, 10},
    };
    for (const auto& c : cases) {
        const plot::axis_range r = plot::rounded_log_range(c.lo, c.hi);
        // The tolerance is relative because the expected ends run from 0.01 to 30.
        EXPECT_NEAR(r.min, c.min, 1e-12 * c.min) << c.lo;
        EXPECT_NEAR(r.max, c.max, 1e-12 * c.max) << c.hi;
    }
}

}  // namespace
