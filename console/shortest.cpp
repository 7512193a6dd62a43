#include "console/shortest.hpp"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace console {
namespace {

// ---------------------------------------------------------------------------
// The shortest decimal of a double by Giulietti's Schubfach algorithm ("The
// Schubfach way to render doubles", 2020; the algorithm of Java's
// Double.toString): the decimal of fewest digits inside the value's rounding
// interval, the closest one where several are, an even last digit on a tie;
// the digits std::to_chars writes, at a fraction of its cost, which counts
// when a batch row writes a dozen numbers.  Used for the normal doubles below
// 2^53 in magnitude; zero, subnormals and the larger ones (whose fixed form
// must hold the exact integer, not the shortest digits padded with zeros) go
// to std::to_chars.  The tests compare the two over millions of values.

using u64 = std::uint64_t;
__extension__ typedef unsigned __int128 u128;

u64 multiply_high(u64 a, u64 b) { return static_cast<u64>((static_cast<u128>(a) * b) >> 64); }

// floor(q log10 2), floor(log10(3/4 2^q)), floor(e log2 10), exact over the
// exponents of a double.
int floor_log10_pow2(int q) { return static_cast<int>((std::int64_t(q) * 661'971'961'083LL) >> 41); }
int floor_log10_three_quarters_pow2(int q) {
    return static_cast<int>((std::int64_t(q) * 661'971'961'083LL - 274'743'187'321LL) >> 41);
}
int floor_log2_pow10(int e) { return static_cast<int>((std::int64_t(e) * 913'124'641'741LL) >> 38); }

constexpr int k_min = -324, k_max = 292;

// For each k: 10^-k = beta 2^r with 2^125 <= beta < 2^126; g = floor(beta) + 1,
// in two halves of 63 bits (g1 the upper).  Computed once, exactly, with
// integers of as many 64-bit words as 10^324 needs.
struct g_halves {
    u64 g1, g0;
};

class big {
public:
    explicit big(u64 value) : words_{value} {}
    static big power_of_two(int n) {
        big b(0);
        b.words_.assign(std::size_t(n / 64 + 1), 0);
        b.words_.back() = u64(1) << (n % 64);
        return b;
    }
    void multiply(u64 m) {
        u64 carry = 0;
        for (u64& w : words_) {
            const u128 p = static_cast<u128>(w) * m + carry;
            w = static_cast<u64>(p);
            carry = static_cast<u64>(p >> 64);
        }
        if (carry) words_.push_back(carry);
    }
    void divide(u64 d) {  // floor
        u128 rest = 0;
        for (std::size_t i = words_.size(); i-- > 0;) {
            const u128 part = (rest << 64) | words_[i];
            words_[i] = static_cast<u64>(part / d);
            rest = part % d;
        }
        trim();
    }
    int bits() const { return int(64 * (words_.size() - 1)) + std::bit_width(words_.back()); }
    // The 128 bits of floor(this 2^-n) from bit 0: n >= 0 shifts down, n < 0 up.
    u128 shifted_down(int n) const {
        const auto word = [&](int i) { return i >= 0 && i < int(words_.size()) ? words_[std::size_t(i)] : u64(0); };
        const auto bits_from = [&](int bit) {  // the 64 bits from `bit` on
            const int i = bit >= 0 ? bit / 64 : -((-bit + 63) / 64);
            const int shift = bit - 64 * i;
            return shift == 0 ? word(i) : (word(i) >> shift) | (word(i + 1) << (64 - shift));
        };
        return (static_cast<u128>(bits_from(n + 64)) << 64) | bits_from(n);
    }

private:
    void trim() {
        while (words_.size() > 1 && words_.back() == 0) words_.pop_back();
    }
    std::vector<u64> words_;
};

// The table in two passes: 10^-k for k <= 0, multiplying by ten; for k > 0,
// floor(2^S / 10^k) for one large S, dividing by ten, whose top bits are
// those of floor(2^s / 10^k) for the s of each k (s = 125 + the bits of 10^k).
std::array<g_halves, k_max - k_min + 1> make_g_table() {
    std::array<g_halves, k_max - k_min + 1> table{};
    const auto store = [&](int k, u128 beta) {
        const u128 g = beta + 1;
        table[std::size_t(k - k_min)] = {static_cast<u64>(g >> 63), static_cast<u64>(g) & ((u64(1) << 63) - 1)};
    };
    big power(1);
    for (int k = 0; k >= k_min; --k) {
        store(k, power.shifted_down(power.bits() - 126));
        power.multiply(10);
    }
    std::array<int, k_max + 1> s{};
    big ten_k(1);
    for (int k = 1; k <= k_max; ++k) {
        ten_k.multiply(10);
        s[std::size_t(k)] = 125 + ten_k.bits();
    }
    big quotient = big::power_of_two(s[k_max]);
    for (int k = 1; k <= k_max; ++k) {
        quotient.divide(10);
        store(k, quotient.shifted_down(s[k_max] - s[std::size_t(k)]));
    }
    return table;
}

const g_halves& g_of(int k) {
    static const std::array<g_halves, k_max - k_min + 1> table = make_g_table();
    return table[std::size_t(k - k_min)];
}

// floor(g cp 2^-127), its last bit set where the rest is not zero.
u64 round_to_odd(const g_halves& g, u64 cp) {
    const u64 x1 = multiply_high(g.g0, cp);
    const u64 y0 = g.g1 * cp;
    const u64 y1 = multiply_high(g.g1, cp);
    const u64 z = (y0 >> 1) + x1;
    const u64 vbp = y1 + (z >> 63);
    constexpr u64 mask_63 = (u64(1) << 63) - 1;
    return vbp | (((z & mask_63) + mask_63) >> 63);
}

struct decimal {
    u64 digits;  // without trailing zeros
    int exponent;  // the value is digits 10^exponent
};

// The shortest decimal of c 2^q, c = 2^52 + the fraction bits of a normal double.
decimal shortest_decimal(int q, u64 c) {
    constexpr u64 c_min = u64(1) << 52;
    constexpr int q_min = -1074;
    const u64 out = c & 1;
    const u64 cb = c << 2;
    const u64 cbr = cb + 2;
    u64 cbl;
    int k;
    if (c != c_min || q == q_min) {
        cbl = cb - 2;
        k = floor_log10_pow2(q);
    } else {
        cbl = cb - 1;
        k = floor_log10_three_quarters_pow2(q);
    }
    const int h = q + floor_log2_pow10(-k) + 2;
    const g_halves& g = g_of(k);
    const u64 vb = round_to_odd(g, cb << h);
    const u64 vbl = round_to_odd(g, cbl << h);
    const u64 vbr = round_to_odd(g, cbr << h);
    const u64 s = vb >> 2;
    decimal d{};
    bool found = false;
    if (s >= 100) {
        const u64 sp10 = 10 * multiply_high(s, u64(115'292'150'460'684'698ULL) << 4);  // 10 floor(s / 10)
        const u64 tp10 = sp10 + 10;
        const bool upin = vbl + out <= sp10 << 2;
        const bool wpin = (tp10 << 2) + out <= vbr;
        if (upin != wpin) {
            d = {upin ? sp10 : tp10, k};
            found = true;
        }
    }
    if (!found) {
        const u64 t = s + 1;
        const bool uin = vbl + out <= s << 2;
        const bool win = (t << 2) + out <= vbr;
        if (uin != win) {
            d = {uin ? s : t, k};
        } else {
            const std::int64_t cmp = std::int64_t(vb - ((s + t) << 1));
            d = {cmp < 0 || (cmp == 0 && (s & 1) == 0) ? s : t, k};
        }
    }
    return d;
}

// Two digits at a time: "00", "01", ..., "99".
constexpr auto digit_pairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[std::size_t(2 * i)] = char('0' + i / 10);
        pairs[std::size_t(2 * i + 1)] = char('0' + i % 10);
    }
    return pairs;
}();

constexpr auto powers_of_ten = [] {
    std::array<u64, 20> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}();

// The number of decimal digits of f > 0.
int digit_count(u64 f) {
    const int estimate = (std::bit_width(f) * 1233) >> 12;  // floor(log10 2^bits)
    return estimate + (f >= powers_of_ten[std::size_t(estimate)] ? 1 : 0);
}

void eight_digits(std::uint32_t v, char* out) {  // v < 10^8, with leading zeros
    for (int i = 6; i >= 0; i -= 2) {
        const std::uint32_t pair = v % 100;
        v /= 100;
        std::memcpy(out + i, &digit_pairs[2 * pair], 2);
    }
}

// The digits of f < 10^18 ending at buffer + 24: eighteen of them with
// leading zeros, in two halves of eight and a pair, so that the divisions
// do not wait on each other.
void eighteen_digits(u64 f, char* buffer) {
    constexpr u64 ten_16 = 10'000'000'000'000'000ULL;
    const u64 high = f / ten_16, rest = f % ten_16;
    std::memcpy(buffer + 6, &digit_pairs[2 * high], 2);
    eight_digits(std::uint32_t(rest / 100'000'000), buffer + 8);
    eight_digits(std::uint32_t(rest % 100'000'000), buffer + 16);
}

// The decimal written as std::to_chars writes a double without a format:
// fixed or scientific, whichever is shorter, fixed on a tie; the exponent
// with a sign and at least two digits.  The copies are of fixed sizes, past
// the digits into the buffers' spare room, so that they compile to a few
// moves; the text's length is what counts.
std::size_t write_decimal(char (&text)[64], bool negative, decimal d) {
    while (d.digits % 10 == 0) {  // the decimal's trailing zeros
        d.digits /= 10;
        ++d.exponent;
    }
    char buffer[48];
    eighteen_digits(d.digits, buffer);
    const int n = digit_count(d.digits);
    const char* digits = buffer + 24 - n;
    const int e = d.exponent + n - 1;  // of the first digit
    const int a = e < 0 ? -e : e;
    const int scientific = n + (n > 1 ? 1 : 0) + 2 + (a >= 100 ? 3 : 2);
    const int fixed = e >= n - 1 ? e + 1 : e >= 0 ? n + 1 : n + 1 - e;
    char* p = text;
    if (negative) *p++ = '-';
    if (fixed <= scientific) {
        if (e < 0) {  // 0.000ddd: at most three zeros after the point, or it is longer than 1e-05
            std::memcpy(p, "0.000", 5);
            std::memcpy(p + 1 - e, digits, 24);
        } else if (e < n - 1) {  // ddd.ddd
            std::memcpy(p, digits, 24);
            std::memcpy(p + e + 2, digits + e + 1, 24);
            p[e + 1] = '.';
        } else {  // ddd000: at most 16 digits below 2^53
            std::memcpy(p, digits, 24);
            std::memset(p + n, '0', 16);
        }
        return std::size_t(p - text) + std::size_t(fixed);
    }
    p[0] = digits[0];
    int length = 1;
    if (n > 1) {
        p[1] = '.';
        std::memcpy(p + 2, digits + 1, 24);
        length = n + 1;
    }
    p += length;
    *p++ = 'e';
    *p++ = e < 0 ? '-' : '+';
    if (a >= 100) *p++ = char('0' + a / 100);
    std::memcpy(p, &digit_pairs[std::size_t(2 * (a % 100))], 2);
    return std::size_t(p + 2 - text);
}

template <class Real>
void append_with_to_chars(std::string& out, Real value) {
    char text[32];  // the longest is 24: "-2.2250738585072014e-308"
    const std::to_chars_result end = std::to_chars(text, text + sizeof text, value);
    out.append(text, end.ptr);
}

void append_double(std::string& out, double value) {
    if (!std::isfinite(value)) return;
    const u64 bits = std::bit_cast<u64>(value);
    const int biased = int((bits >> 52) & 0x7FF);
    constexpr double exact_integers = 9007199254740992.0;  // 2^53
    if (biased == 0 || std::fabs(value) >= exact_integers) {
        append_with_to_chars(out, value);
        return;
    }
    const u64 c = (u64(1) << 52) | (bits & ((u64(1) << 52) - 1));
    char text[64];
    out.append(text, write_decimal(text, (bits >> 63) != 0, shortest_decimal(biased - 1075, c)));
}

}  // namespace

std::string shortest(float value) {
    std::string text;
    append_shortest(text, value);
    return text;
}
std::string shortest(double value) {
    std::string text;
    append_double(text, value);
    return text;
}
void append_shortest(std::string& out, float value) {
    if (std::isfinite(value)) append_with_to_chars(out, value);
}
void append_shortest(std::string& out, double value) { append_double(out, value); }

}  // namespace console
