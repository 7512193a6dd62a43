/*
 * Checks the narrowing of typed doubles to floats by exact comparison, from overflow down to
 * underflow.
 */
#include "cool/real_input.hpp"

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
    // The limit is inclusive: the largest float itself stays finite.
    EXPECT_EQ(to_float(double(std::numeric_limits<float>::max())), std::numeric_limits<float>::max());
    // Far below the smallest subnormal float, about 1.4e-45, so it rounds to zero.
    EXPECT_EQ(to_float(1e-50), 0.0f);
}

}  // namespace
}  // namespace cool
