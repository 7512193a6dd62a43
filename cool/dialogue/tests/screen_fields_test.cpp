// The model's own reading of the screens' fields (cool/screen_fields.hpp),
// which its messages and its check of results use where no console is at
// hand, against the console's fields: the same text for every float tried,
// the same verdict on what fits.
#include "cool/screen_fields.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

#include "console/layout.hpp"

namespace cool {
namespace {

// Floats of every kind: random bit patterns (every magnitude, NaN and the
// infinities among them), values near the field limits, and exact halves.
std::vector<float> sample_floats() {
    std::vector<float> values = {0.0f, -0.0f, 0.125f, -0.125f, 2.675f, 0.0005f, 0.00049999f, 9999.99951f,
                                 99999.9951f, 999999.9995f, 1e6f, -999999.9f, 0.9995f, 20.125f, 20.375f,
                                 std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min()};
    std::mt19937 random(20240521);
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int i = 0; i < 20000; ++i) values.push_back(std::bit_cast<float>(bits(random)));
    std::uniform_real_distribution<float> everyday(-2000.0f, 2000.0f);
    for (int i = 0; i < 20000; ++i) values.push_back(everyday(random));
    return values;
}

TEST(ScreenFields, FixedAsTheConsoleWritesIt) {
    const std::vector<float> values = sample_floats();
    for (const auto& [width, digits] : {std::pair{10, 3}, {10, 5}, {10, 2}, {10, 6}, {6, 2}, {7, 3}, {12, 3}, {2, 0}})
        for (const float v : values)
            ASSERT_EQ(fixed_field(v, width, digits), console::format_fixed(double(v), width, digits))
                << v << " in fixed " << width << "." << digits;
}

TEST(ScreenFields, FitsWhereTheConsoleWritesNoAsterisks) {
    const std::vector<float> values = sample_floats();
    for (const fields::number_layout layout :
         {fields::fixed(10, 3), fields::fixed(10, 5), fields::fixed(6, 2), fields::exponent(10, 4),
          fields::exponent(9, 4), fields::exponent(12, 6)})
        for (const float v : values) {
            const std::string shown = console::field_value(v).format(console::field(layout));
            ASSERT_EQ(fits_field(layout, v), shown.find('*') == std::string::npos) << v << ": " << shown;
        }
    EXPECT_FALSE(fits_field(fields::general(10, 4), 1.0f));
}

}  // namespace
}  // namespace cool
