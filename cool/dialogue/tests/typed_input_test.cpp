/*
 * Checks how typed numbers, read as double, are narrowed to float and int at the edges of those
 * types.
 */
#include "cool/typed_input.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace cool {
namespace {

TEST(TypedReals, BeyondTheFloatRangeBecomeInfinities) {
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(to_float(1e39), inf);
    EXPECT_EQ(to_float(-1e300), -inf);
    EXPECT_EQ(to_float(1013.25), 1013.25f);
    EXPECT_EQ(to_float(0.1), 0.1f);
    EXPECT_EQ(to_float(double(std::numeric_limits<float>::max())), std::numeric_limits<float>::max());
    // Too small for a float, so it becomes zero and not an error.
    EXPECT_EQ(to_float(1e-50), 0.0f);
}

TEST(TypedIntegers, OutsideTheRangeOfAnIntAreNoEntry) {
    EXPECT_EQ(entry_number(7), 7);
    // The lowest int is written as a difference because 2147483648 does not fit an int, even with
    // a minus in front.
    EXPECT_EQ(entry_number(-2147483648.0), -2147483647 - 1);
    EXPECT_EQ(entry_number(2147483648.0), -1);
    EXPECT_EQ(entry_number(-1e300), -1);
    EXPECT_EQ(entry_number(std::nan("")), -1);
}

}  // namespace
}  // namespace cool
