// libFuzzer target for the console layer: free-form number input, the number
// layouts and a prompt dialogue on arbitrary bytes.
//
// The checks: nothing crashes or trips a sanitizer; a number read is finite
// (and a 32-bit integer at an integer prompt); every number field is exactly
// as wide as asked, never spells nan or inf, and is what the full decimal
// expansion of the value gives; a dialogue on any input ends.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>

#include "console/console.hpp"
#include "console/cp437.hpp"
#include "console/layout.hpp"
#include "console/number_input.hpp"
#include "exact_layout.hpp"

namespace {

void require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

void check_field(const std::string& text, int width) {
    require(console::character_count(text) == static_cast<std::size_t>(width), "field width");
    for (const char* bad : {"nan", "NaN", "inf", "Inf"}) require(text.find(bad) == std::string::npos, "nan or inf");
}

void fuzz_number_input(std::string_view line) {
    for (auto kind : {console::NumberKind::integer, console::NumberKind::real}) {
        const auto parsed = console::parse_number(line, kind);
        if (parsed.status != console::ParsedNumber::Status::value) continue;
        require(std::isfinite(parsed.value), "finite value");
        if (kind == console::NumberKind::integer)
            require(parsed.value == std::trunc(parsed.value) && std::fabs(parsed.value) <= 2147483648.0, "32-bit integer");
    }
}

void fuzz_layouts(const std::uint8_t* data, std::size_t size) {
    if (size < 10) return;
    double value;
    std::memcpy(&value, data, sizeof value);
    const int width = data[8] % 40 + 1;
    const int digits = data[9] % (width + 1);
    const console::exact_layout::Expanded exact(value);
    const auto check_number_field = [&](const std::string& text, const std::string& expected) {
        check_field(text, width);
        require(text == expected, "the field as the full expansion gives it");
    };
    check_number_field(console::format_fixed(value, width, digits), exact.fixed(width, digits));
    check_number_field(console::format_exponent(value, width, digits), exact.exponent(width, digits));
    check_number_field(console::format_scientific(value, width, digits), exact.scientific(width, digits));
    if (width > 4) {
        check_number_field(console::format_general(value, width, digits), exact.general(width, digits));
        check_number_field(console::format_scaled_general(value, width, digits), exact.scaled_general(width, digits));
    }
    if (std::isfinite(value) && std::fabs(value) < 9e18)
        check_field(console::format_integer(static_cast<long long>(value), width), width);
    const std::string_view rest(reinterpret_cast<const char*>(data + 10), size - 10);
    require(console::character_count(console::format_text(rest, width)) == static_cast<std::size_t>(width),
            "text width");
    console::to_cp437(rest);
}

void fuzz_dialogue(std::string_view typed) {
    std::istringstream in{std::string(typed)};
    std::ostringstream out;
    console::Console console(in, out, false);
    try {
        for (int i = 0; i < 1000; ++i) {  // every answer consumes a line: the input ends first
            console.ask_number(" Value? ", i % 2 ? console::NumberKind::integer : console::NumberKind::real);
            console.read_char();
            try {
                console.read_number_unchecked(console::NumberKind::real);
            } catch (const console::UnreadableInput&) {
            }
        }
    } catch (const console::EndOfInput&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fuzz_number_input(bytes);
    fuzz_layouts(data, size);
    fuzz_dialogue(bytes);
    return 0;
}
