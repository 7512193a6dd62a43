// The barometric pressure a user types, judged before any inlet air is
// derived at it: the dialogues refuse or warn about it with their messages,
// and the library calls refuse it as the dialogues do.
#pragma once

namespace cool {

// The barometric pressures of the atmosphere at any site where a tower may
// stand, mbar: from some 5500 m above sea level to the shores of the Dead Sea
// (about 1070 mbar).  A pressure outside them is taken, with a warning that
// names the likely slip (a pressure typed in kilopascals or bars, a digit
// mistyped).
inline constexpr float lowest_site_pressure_mbar = 500.0f;
inline constexpr float highest_site_pressure_mbar = 1100.0f;
// Below this pressure water boils below 46 °C, so that the inlet air of any
// tower would be refused as boiling and the dialogue could not go on; a
// pressure this low is a slip (one typed in bars), refused.
inline constexpr float least_pressure_mbar = 100.0f;

// What the dialogues make of a typed barometric pressure.
enum class typed_pressure {
    within_atmosphere,  // taken
    below_atmosphere,   // taken, with a warning
    above_atmosphere,   // taken, with a warning
    not_positive,       // refused: zero, negative or no number
    below_least,        // refused: below `least_pressure_mbar` (a pressure typed in bars)
    beyond_field,       // refused: its field in the summaries and change menus
                        // would show asterisks (a pressure typed in pascals)
};
typed_pressure judge_pressure(float P_mbar);
constexpr bool pressure_taken(typed_pressure verdict) {
    return verdict == typed_pressure::within_atmosphere || verdict == typed_pressure::below_atmosphere ||
           verdict == typed_pressure::above_atmosphere;
}

// A pressure is judged as its field shows it: 499.999 mbar, shown 500.00, is
// within the atmosphere.
//
// The largest pressure that the pressure's field shows, mbar (9999.99 for
// `fixed 7.2`).
float largest_pressure_shown_mbar();

}  // namespace cool
