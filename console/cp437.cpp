#include "console/cp437.hpp"

#include <array>
#include <optional>

namespace console {
namespace {

// Glyphs of bytes 0x01-0x1F and 0x7F-0xFF; the other bytes are ASCII.
constexpr std::array<std::string_view, 32> low_glyphs = {
    "",   "☺", "☻", "♥", "♦", "♣", "♠", "•", "◘", "○", "◙", "♂", "♀", "♪", "♫", "☼",
    "►", "◄", "↕", "‼", "¶", "§", "▬", "↨", "↑", "↓", "→", "←", "∟", "↔", "▲", "▼"};

constexpr std::array<std::string_view, 129> high_glyphs = {
    "⌂",
    "Ç", "ü", "é", "â", "ä", "à", "å", "ç", "ê", "ë", "è", "ï", "î", "ì", "Ä", "Å",
    "É", "æ", "Æ", "ô", "ö", "ò", "û", "ù", "ÿ", "Ö", "Ü", "¢", "£", "¥", "₧", "ƒ",
    "á", "í", "ó", "ú", "ñ", "Ñ", "ª", "º", "¿", "⌐", "¬", "½", "¼", "¡", "«", "»",
    "░", "▒", "▓", "│", "┤", "╡", "╢", "╖", "╕", "╣", "║", "╗", "╝", "╜", "╛", "┐",
    "└", "┴", "┬", "├", "─", "┼", "╞", "╟", "╚", "╔", "╩", "╦", "╠", "═", "╬", "╧",
    "╨", "╤", "╥", "╙", "╘", "╒", "╓", "╫", "╪", "┘", "┌", "█", "▄", "▌", "▐", "▀",
    "α", "ß", "Γ", "π", "Σ", "σ", "µ", "τ", "Φ", "Θ", "Ω", "δ", "∞", "φ", "ε", "∩",
    "≡", "±", "≥", "≤", "⌠", "⌡", "÷", "≈", "°", "∙", "·", "√", "ⁿ", "²", "■", "\u00A0"};

// Length of the UTF-8 sequence that starts with this byte (1 for a stray byte).
std::size_t sequence_length(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

// The byte of code page 437 whose glyph is the UTF-8 character `ch`, if any.
std::optional<char> byte_of_glyph(std::string_view ch) {
    for (std::size_t k = 0; k < high_glyphs.size(); ++k)
        if (high_glyphs[k] == ch) return static_cast<char>(0x7F + k);
    for (std::size_t k = 1; k < low_glyphs.size(); ++k)
        if (low_glyphs[k] == ch) return static_cast<char>(k);
    return std::nullopt;
}

}  // namespace

std::string_view cp437_glyph(unsigned char byte) {
    // Byte 0 and the printable ASCII bytes stand for themselves.
    static constexpr std::array<char, 128> ascii = [] {
        std::array<char, 128> a{};
        for (std::size_t i = 0; i < a.size(); ++i) a[i] = static_cast<char>(i);
        return a;
    }();
    if (byte >= 0x7F) return high_glyphs[byte - 0x7F];
    if (byte >= 0x01 && byte < 0x20) return low_glyphs[byte];
    return {&ascii[byte], 1};
}

std::string to_cp437(std::string_view utf8, bool* all_mapped) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {  // ASCII, control characters (ESC, BEL) included
            out += static_cast<char>(lead);
            ++i;
            continue;
        }
        const std::size_t n = std::min(sequence_length(lead), utf8.size() - i);
        const std::optional<char> byte = byte_of_glyph(utf8.substr(i, n));
        i += n;
        if (!byte && all_mapped) *all_mapped = false;
        out += byte.value_or('?');
    }
    return out;
}

}  // namespace console
