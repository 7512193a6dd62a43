#include "console/layout.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

#include "exact_layout.hpp"

namespace console {
namespace {

struct test_case {
    double value;
    int width, digits;
    const char* expected;
};

void expect_all(std::string (*format)(double, int, int), std::initializer_list<test_case> cases) {
    for (const test_case& c : cases)
        EXPECT_EQ(format(c.value, c.width, c.digits), c.expected)
            << "value " << c.value << " in " << c.width << "." << c.digits;
}

TEST(IntegerField, RightAlignedOrAsterisks) {
    EXPECT_EQ(format_integer(123, 2), "**");
    EXPECT_EQ(format_integer(5, 2), " 5");
    EXPECT_EQ(format_integer(-5, 2), "-5");
    EXPECT_EQ(format_integer(-10, 2), "**");
    EXPECT_EQ(format_integer(0, 3), "  0");
    EXPECT_EQ(format_integer(35, 2), "35");
}

TEST(FixedField, RoundsAndAligns) {
    expect_all(format_fixed, {
        {1.171, 10, 3, "     1.171"},
        {0.5, 5, 3, "0.500"},       // zero before the point where there is room
        {0.5, 4, 3, ".500"},        // dropped where there is not
        {-0.5, 5, 3, "-.500"},
        {-0.5, 4, 3, "****"},
        {0.125, 6, 2, "  0.13"},    // exactly halfway: away from zero
        {-0.125, 6, 2, " -0.13"},
        {0.375, 6, 2, "  0.38"},
        {2.5, 6, 0, "    3."},      // halfway with an even digit kept: still away from zero
        {-2.5, 6, 0, "   -3."},
        {2.675, 6, 2, "  2.67"},    // 2.675 is held as 2.67499999…
        {9.995, 6, 2, "  9.99"},    // held as 9.99499999…
        {9.996, 6, 2, " 10.00"},    // carry into a new digit
        {-0.001, 6, 2, " -0.00"},   // a negative value keeps its sign
        {0.0, 6, 2, "  0.00"},
        {-0.0, 6, 2, "  0.00"},     // negative zero has no sign
        {999999.9996, 10, 3, "******"  "****"},  // 1000000.000 needs 11 columns
        {999999.9994, 10, 3, "999999.999"},
        {123.4, 5, 0, " 123."},
        {0.4, 5, 0, "   0."},
        {25.0, 6, 2, " 25.00"},
        {1e20, 10, 3, "**********"},
    });
}

TEST(ExponentField, MantissaBelowOne) {
    expect_all(format_exponent, {
        {250.0, 10, 4, "0.2500E+03"},
        {-0.5, 10, 4, "-.5000E+00"},    // the zero gives way to the sign
        {0.5, 9, 4, ".5000E+00"},
        {-0.5, 9, 4, "*********"},
        {0.0, 10, 4, "0.0000E+00"},
        {1.0e100, 10, 4, "0.1000+101"}, // three-digit exponent without E
        {1.0e-200, 10, 4, "0.1000-199"},
        {0.99996, 10, 4, "0.1000E+01"}, // rounding carries into the exponent
        {1234.5, 10, 4, "0.1235E+04"},  // exactly halfway: away from zero
        {123450.0, 10, 4, "0.1235E+06"},
        {-0.0012345, 10, 4, "-.1234E-02"},  // held as 0.00123449999…
        {12.5, 11, 4, " 0.1250E+02"},
        {-3.0e-5, 11, 4, "-0.3000E-04"},
    });
}

TEST(ScientificField, OneDigitBeforeThePoint) {
    expect_all(format_scientific, {
        {250.0, 11, 4, " 2.5000E+02"},  // eleven columns: one blank
        {12345.0, 11, 4, " 1.2345E+04"},
        {-0.05, 11, 4, "-5.0000E-02"},
        {9.99996, 11, 4, " 1.0000E+01"},
        {12344.5, 11, 4, " 1.2345E+04"},  // exactly halfway: away from zero
        {0.0, 11, 4, " 0.0000E+00"},
        {1.0e100, 11, 4, " 1.0000+100"},
        {1.0e-100, 11, 4, " 1.0000-100"},
        {1.0e-99, 11, 4, " 1.0000E-99"},
    });
}

TEST(GeneralField, FixedFormBetweenOneTenthAndTenToTheD) {
    expect_all(format_general, {
        {0.0999, 11, 4, " 0.9990E-01"},
        {0.1, 11, 4, " 0.1000    "},
        {9999.6, 11, 4, " 0.1000E+05"},
        {9999.4, 11, 4, "  9999.    "},
        {0.0, 11, 4, "  0.000    "},   // zero: d-1 decimals, like 1.000
        {-1.5, 11, 4, " -1.500    "},
    });
}

TEST(ScaledGeneralField, FixedAndScientificForms) {
    expect_all(format_scaled_general, {
        {300.0, 11, 4, "  300.0    "},
        {0.05, 11, 4, " 5.0000E-02"},
        {1234.4, 11, 4, "  1234.    "},
        {12345.0, 11, 4, " 1.2345E+04"},
        {0.1, 11, 4, " 0.1000    "},
        {0.0999, 11, 4, " 9.9900E-02"},
        {1.0e100, 11, 4, " 1.0000+100"},
        {0.984, 11, 4, " 0.9840    "},
        {1.171, 11, 4, "  1.171    "},
        {1008.0, 11, 4, "  1008.    "},
        {0.0, 11, 4, "  0.000    "},
        {-0.6929, 11, 4, "-0.6929    "},
    });
}

TEST(ScaledGeneralField, FormIsDecidedOnTheRoundedValue) {
    expect_all(format_scaled_general, {
        {0.099996, 11, 4, " 0.1000    "},  // rounds up to 0.1000: fixed form
        {0.09999, 11, 4, " 9.9990E-02"},
        // 9999.6 rounds to 10000., which has no room for four significant
        // digits in fixed form; the exponent form then writes the value itself.
        {9999.6, 11, 4, " 9.9996E+03"},
        {-9999.6, 11, 4, "-9.9996E+03"},
        {999.51, 10, 3, " 9.995E+02"},
        {999.96, 10, 3, " 1.000E+03"},     // its own rounding reaches the next decade
        {9999.4, 11, 4, "  9999.    "},
        {9.99996, 11, 4, "  10.00    "},   // rounds into the next decade: one decimal less
        {99.996, 10, 3, "  100.    "},
        {1.013e5, 10, 3, " 1.013E+05"},
        {5.102e-5, 10, 3, " 5.102E-05"},
    });
}

TEST(NumberFields, NonFiniteValuesAreNeverPrinted) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double v : {nan, inf, -inf}) {
        EXPECT_EQ(format_fixed(v, 6, 2), "******");
        EXPECT_EQ(format_exponent(v, 10, 4), "**********");
        EXPECT_EQ(format_scientific(v, 11, 4), "***********");
        EXPECT_EQ(format_scaled_general(v, 11, 4), "***********");
        EXPECT_EQ(format_general(v, 11, 4), "***********");
    }
}

TEST(TextField, CutsOrPadsCountingCharacters) {
    EXPECT_EQ(format_text("abc", 5), "abc  ");
    EXPECT_EQ(format_text("abcdef", 3), "abc");
    EXPECT_EQ(format_text("m²/s", 5), "m²/s ");   // ² is one character, two bytes
    EXPECT_EQ(format_text("°C°C", 2), "°C");
    EXPECT_EQ(format_text("whole", -1), "whole");
    EXPECT_EQ(character_count("┌──┐"), 4u);
}

TEST(Compose, LiteralsBlanksAndFields) {
    const auto r = compose(record_layout{} << blanks(1) << "rho =" << scaled_general(11, 4) << " kg/m(3)", {1.171});
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0], " rho =  1.171     kg/m(3)");
    EXPECT_FALSE(r.last_without_line_end);
}

TEST(Compose, NewLinesStartRecordsAndEmptyLines) {
    const auto r = compose(record_layout{} << new_line << new_line << " RESULTS" << new_line << " =====");
    ASSERT_EQ(r.lines.size(), 4u);
    EXPECT_EQ(r.lines[0], "");
    EXPECT_EQ(r.lines[1], "");
    EXPECT_EQ(r.lines[2], " RESULTS");
    EXPECT_EQ(r.lines[3], " =====");
}

TEST(Compose, ValuesRunningOutStopBeforeTheFirstFieldWithoutValue) {
    const auto r = compose(record_layout{} << " a=" << integer(2) << " b=" << integer(2) << " end" << no_line_end, {7});
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0], " a= 7 b=");
    EXPECT_FALSE(r.last_without_line_end);  // the layout did not reach its end
    const auto all = compose(record_layout{} << " a=" << integer(2) << " end" << no_line_end, {7});
    EXPECT_EQ(all.lines[0], " a= 7 end");
    EXPECT_TRUE(all.last_without_line_end);
}

TEST(Compose, FieldsRunningOutStartANewRecordFromTheFirstField) {
    const auto r = compose(record_layout{} << " x" << integer(3) << "|", {1, 2, 3});
    ASSERT_EQ(r.lines.size(), 3u);
    EXPECT_EQ(r.lines[0], " x  1|");
    EXPECT_EQ(r.lines[1], "  2|");
    EXPECT_EQ(r.lines[2], "  3|");
}

TEST(Compose, TextFieldsAndMixedValues) {
    const auto r = compose(record_layout{} << blanks(5) << "  *  Packing ( [" << integer(2) << "] " << text(10),
                           {3, "Splash"});
    EXPECT_EQ(r.lines[0], "       *  Packing ( [ 3] Splash    ");
    const float single = 0.1f;  // widened exactly: 0.100000001490116…
    EXPECT_EQ(compose(record_layout{} << fixed(12, 10), {single}).lines[0], "0.1000000015");
}

// ---------------------------------------------------------------------------
// The layouts against the full decimal expansion of the value, over every
// field the programs use.

// The fixed fields of the screens and files.
constexpr number_field fixed_fields_in_use[] = {fixed(6, 1),  fixed(6, 2),  fixed(6, 4),  fixed(7, 2), fixed(7, 3),
                                         fixed(10, 2), fixed(10, 3), fixed(10, 5), fixed(10, 6)};

// The general fields of the screens and files (and the form named in the
// layout's own description).
constexpr number_field general_fields_in_use[] = {scaled_general(10, 3), scaled_general(10, 4), scaled_general(11, 4),
                                           general(11, 4)};

// Every number field of the programs, and the exponent forms of their general
// fields on their own, over every magnitude.
const std::vector<number_field>& fields_in_use() {
    static const std::vector<number_field> fields = [] {
        std::vector<number_field> f(std::begin(fixed_fields_in_use), std::end(fixed_fields_in_use));
        f.push_back(exponent(10, 4));
        for (const number_field& g : general_fields_in_use) {
            f.push_back(g);
            f.push_back(g.kind == field_kind::general ? exponent(g.width, g.digits) : scientific(g.width, g.digits));
        }
        return f;
    }();
    return fields;
}

std::string exact(const exact_layout::decimal_expansion& value, const number_field& field) {
    switch (field.kind) {
        case field_kind::fixed: return value.fixed(field.width, field.digits);
        case field_kind::exponent: return value.exponent(field.width, field.digits);
        case field_kind::scientific: return value.scientific(field.width, field.digits);
        case field_kind::general: return value.general(field.width, field.digits);
        case field_kind::scaled_general: return value.scaled_general(field.width, field.digits);
        default: return "no such number field";
    }
}

std::string field_name(const number_field& field) {
    const char* names[] = {"integer", "fixed", "exponent", "scientific", "general", "scaled general", "text"};
    return std::string(names[static_cast<int>(field.kind)]) + " " + std::to_string(field.width) + "." +
           std::to_string(field.digits);
}

// What many threads found wrong: how often, and the first few cases.
class mismatch_report {
public:
    void expect(double value, const number_field& field, const std::string& got, const std::string& expected) {
        if (got == expected) return;
        const std::lock_guard<std::mutex> lock(mutex_);
        if (++count_ > 12) return;
        char text[40];
        std::snprintf(text, sizeof text, "%.17g", value);
        report_ += "  " + std::string(text) + " in " + field_name(field) + ": \"" + got + "\", expected \"" +
                   expected + "\"\n";
    }
    void expect_none() const { EXPECT_EQ(count_, 0) << report_; }

private:
    std::mutex mutex_;
    long count_ = 0;
    std::string report_;
};

// Calls check(i) for every i below `count` on every core, in blocks; which
// values are checked does not depend on the number of cores.
template <class Check>
void on_every_core(std::uint64_t count, const Check& check) {
    constexpr std::uint64_t block = 4096;
    std::atomic<std::uint64_t> next{0};
    const auto work = [&] {
        for (std::uint64_t first; (first = next.fetch_add(block)) < count;)
            for (std::uint64_t i = first; i < std::min(first + block, count); ++i) check(i);
    };
    std::vector<std::thread> helpers(std::max(1u, std::thread::hardware_concurrency()) - 1);
    for (auto& helper : helpers) helper = std::thread(work);
    work();
    for (auto& helper : helpers) helper.join();
}

// The sanitizer build runs these tests too, several times slower: it checks
// every `sanitized_stride`-th tie and that share of the random values.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::uint64_t sanitized_stride = 10;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr std::uint64_t sanitized_stride = 10;
#else
constexpr std::uint64_t sanitized_stride = 1;
#endif
#else
constexpr std::uint64_t sanitized_stride = 1;
#endif

// The number of random values: two million, or LAYOUT_COMPARISON_VALUES for a
// longer run.
std::uint64_t random_value_count() {
    if (const char* text = std::getenv("LAYOUT_COMPARISON_VALUES")) return std::strtoull(text, nullptr, 10);
    return 2'000'000 / sanitized_stride;
}

// 64 well-mixed bits from a counter (splitmix64).
std::uint64_t mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15u;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
    return x ^ (x >> 31);
}

// The i-th random value, of either sign, from one of four families.
double random_value(std::uint64_t i) {
    std::uint64_t r = mix(i);
    const bool negative = (r >> 63) != 0;
    const auto family = r % 4;
    r = mix(r);
    double x = 0.0;
    if (family == 0) {
        // Any finite double: every binary exponent alike, subnormals included.
        do x = std::fabs(std::bit_cast<double>(r = mix(r)));
        while (!std::isfinite(x));
    } else if (family == 1) {
        // A magnitude from 2^-45 to 2^46 (3e-14 to 7e13), where the fields show digits.
        const std::uint64_t biased_exponent = 1023 - 45 + (r >> 52) % 91;
        x = std::bit_cast<double>(biased_exponent << 52 | (r & ((std::uint64_t{1} << 52) - 1)));
    } else if (family == 2) {
        // A short decimal N × 10^±j and its neighbours up to three units in the
        // last place away: the values nearest to halfway without lying on it.
        const double n = static_cast<double>(r % 100'000'000 + 1);
        const double power = std::pow(10.0, static_cast<double>((r >> 32) % 16));
        x = (r >> 40) % 4 == 0 ? n * power : n / power;
        for (auto steps = static_cast<int>((r >> 48) % 7) - 3; steps != 0; steps += steps < 0 ? 1 : -1)
            x = std::nextafter(x, steps < 0 ? 0.0 : 1e300);
    } else {
        // A 32-bit real widened, as the cooling-tower program's results are.
        float f;
        do f = std::fabs(std::bit_cast<float>(static_cast<std::uint32_t>(r = mix(r))));
        while (!std::isfinite(f));
        x = static_cast<double>(f);
    }
    return negative ? -x : x;
}

TEST(NumberFieldsAgainstTheFullExpansion, RandomValuesOfEveryMagnitude) {
    mismatch_report mismatches;
    on_every_core(random_value_count(), [&](std::uint64_t i) {
        const double x = random_value(i);
        const exact_layout::decimal_expansion expanded(x);
        for (const number_field& field : fields_in_use())
            mismatches.expect(x, field, field_value(x).format(field), exact(expanded, field));
    });
    mismatches.expect_none();
}

TEST(NumberFieldsAgainstTheFullExpansion, PowersOfTenAndTheirNeighbours) {
    // Where rounding carries into a new decade and the exponent moves, across
    // the whole range; with some fields that no screen uses, among them a
    // mantissa without digits.
    std::vector<number_field> fields = fields_in_use();
    for (const number_field& f : {exponent(8, 0), scientific(8, 0), fixed(5, 0), fixed(30, 20), exponent(30, 20),
                           scientific(30, 20), general(6, 1), scaled_general(6, 1), general(30, 17)})
        fields.push_back(f);
    mismatch_report mismatches;
    for (int k = -324; k <= 308; ++k) {
        for (const double mantissa : {1.0, 5.0, 9.5, 9.9995}) {
            const double x = mantissa * std::pow(10.0, k);
            for (const double v : {std::nextafter(x, 0.0), x, std::nextafter(x, 1e300)}) {
                if (!std::isfinite(v)) continue;
                for (const double signed_v : {v, -v}) {
                    const exact_layout::decimal_expansion expanded(signed_v);
                    for (const number_field& field : fields)
                        mismatches.expect(signed_v, field, field_value(signed_v).format(field), exact(expanded, field));
                }
            }
        }
    }
    for (const double v : {std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::min(), 0.0, -0.0}) {
        const exact_layout::decimal_expansion expanded(v);
        for (const number_field& field : fields)
            mismatches.expect(v, field, field_value(v).format(field), exact(expanded, field));
    }
    mismatches.expect_none();
}

// Ties: every value that lies exactly halfway between two neighbours at 10^q
// and reaches a field.  They are the odd multiples of 10^q / 2 that a double
// holds: j × 5^q × 2^(q-1) (j odd, below 2^53 / 5^q) for q >= 0, and for q < 0,
// where only the multiples of 5^-q are held, j × 2^(q-1).
struct tie_range {
    int q;
    double low, high;    // of the magnitudes
    double negative_high;  // of the negative values, which need a column for the sign
    number_field field;
};

std::vector<tie_range> ties_in_use() {
    std::vector<tie_range> ties;
    for (const number_field& f : fixed_fields_in_use) {
        const double high = std::pow(10.0, f.width - f.digits - 1);
        ties.push_back({-f.digits, 0.0, high, high / 10, f});
    }
    // Rounding to `significant` digits in every decade that holds a tie.
    const auto decades = [&](int significant, const number_field& f) {
        for (int e = -12; e <= 24; ++e) {
            const double low = std::pow(10.0, e), high = std::pow(10.0, e + 1);
            ties.push_back({e - significant + 1, low, high, high, f});
        }
    };
    decades(4, exponent(10, 4));
    for (const number_field& g : general_fields_in_use) {
        for (int k = 0; k <= g.digits; ++k) {  // the fixed form, with d - k decimals
            const double low = std::pow(10.0, k - 1), high = std::pow(10.0, k);
            ties.push_back({k - g.digits, low, high, high, g});
        }
        decades(g.digits, g);  // the choice of the form
        if (g.kind == field_kind::scaled_general) decades(g.digits + 1, g);  // its exponent form
    }
    return ties;
}

TEST(NumberFieldsAgainstTheFullExpansion, EveryTieRoundsAwayFromZero) {
    mismatch_report mismatches;
    std::uint64_t checked = 0;
    for (const tie_range& t : ties_in_use()) {
        const double five_to_q = std::pow(5.0, std::max(t.q, 0));  // exact up to 5^22
        const double step = std::ldexp(five_to_q, t.q - 1);
        double first = std::ceil(t.low / step);
        if (std::fmod(first, 2.0) == 0.0) first += 1.0;
        const double end = std::min(std::ceil(t.high / step), std::ldexp(1.0, 53) / five_to_q);
        if (first >= end) continue;
        const auto count = static_cast<std::uint64_t>((end - first + 1.0) / 2.0) / sanitized_stride;
        checked += count;
        on_every_core(count, [&](std::uint64_t i) {
            const double x = (first + 2.0 * static_cast<double>(i * sanitized_stride)) * step;
            if (x < t.low || x >= t.high) return;
            for (const double sign : {1.0, -1.0}) {
                if (sign < 0.0 && x >= t.negative_high) break;
                const double v = sign * x;
                const std::string got = field_value(v).format(t.field);
                // Halfway rounds away from zero, as the next larger magnitude does.
                mismatches.expect(v, t.field, got, field_value(sign * std::nextafter(x, 1e300)).format(t.field));
                if (i % 256 == 0)
                    mismatches.expect(v, t.field, got, exact(exact_layout::decimal_expansion(v), t.field));
            }
        });
    }
    EXPECT_GT(checked, 50'000'000u / sanitized_stride);
    mismatches.expect_none();
}

}  // namespace
}  // namespace console
