// The messages of cool's runs in the program's own words: the errors of the
// designs and of the rating, the warnings shown after results, and the
// refusals of the inlet air.  The dialogue lays them out on its screens (the
// headings, indents and empty lines around them are its own); the library
// calls (tower_library.hpp) and the batch give each as one line of text.
//
// The texts are the program's, character for character, trailing blanks
// included: the screens show them so.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace cool::messages {

// ---------------------------------------------------------------------------
// Inlet air that gives no state of moist air (one line each).

inline constexpr std::string_view pressure_not_positive = "** Error: the barometric pressure must be above 0 millibars.";
// A pressure too large for its field, or too low for any inlet air: the
// likely slip, below the error that names the limit.
inline constexpr std::string_view pressure_in_pascals =
    "          Was it typed in pascals?  1 millibar is 100 pascals.";
inline constexpr std::string_view pressure_in_bars = "          Was it typed in bars?  1 bar is 1000 millibars.";
inline constexpr std::string_view temperature_at_boiling =
    "** Error: a temperature is at or above the boiling point at this pressure.";
inline constexpr std::string_view no_moist_air_state = "** Error: these values give no state of moist air.";
inline constexpr std::string_view wet_bulb_above_dry_bulb =
    "** Error: the wet-bulb temperature cannot be above the dry-bulb temperature.";
inline constexpr std::string_view dew_point_above_dry_bulb =
    "** Error: the dew-point temperature cannot be above the dry-bulb temperature.";
inline constexpr std::string_view relative_humidity_above_100 = "** Error: the relative humidity cannot exceed 100 %.";
inline constexpr std::string_view mass_fraction_above_saturation =
    "** Error: the mass fraction exceeds that of saturated air at this temperature and pressure.";

// ---------------------------------------------------------------------------
// The errors of two lines below the error heading.

using error_lines = std::array<std::string_view, 2>;
inline constexpr error_lines flows_not_positive{"The flow rates of air and water and the area",
                                                "must be greater than zero."};
inline constexpr error_lines tower_not_positive{"The dimensions of the tower and the flow rate",
                                                "of water must be greater than zero."};
inline constexpr error_lines packing_not_positive{"The dimensions of the packing and the flow rates",
                                                  "of air and water must be greater than zero."};
inline constexpr error_lines no_cooling{"The outlet temperature of water TL,out must be",
                                        "below the inlet temperature TL,in ."};
inline constexpr error_lines no_driving_force{"The flow rate of air is too small for the",
                                              "required cooling: the air saturates in the packing."};
inline constexpr error_lines no_result{"No result can be calculated for these conditions.", "Check your input !"};
inline constexpr error_lines no_outlet_temperature{"No outlet temperature of water between TL,out and",
                                                   "TL,in balances the draft of this tower."};
inline constexpr error_lines no_ratio{"No ratio of water to air flow keeps the air below",
                                      "saturation in the packing for these conditions."};

// ---------------------------------------------------------------------------
// The errors that name a limit: a line of text, the limit between two texts,
// and the value the limit refuses between two more; both numbers in
// `fixed 6.2`, °C.  The symbols name the two quantities where a message is
// given without its numbers.

struct limit_error {
    std::string_view first_line;
    std::string_view before_limit;
    std::string_view after_limit;
    std::string_view before_value;
    std::string_view after_value;
    std::string_view limit_symbol;
    std::string_view value_symbol;
};

// The mechanical draft's outlet air would leave hotter than the water enters.
inline constexpr limit_error maximum_TG_out{"From your input the maximum possible value of TG,out ",
                                            "is ",
                                            " °C .",
                                            "( Calculated value of TG,out = ",
                                            " °C )",
                                            "TL,in",
                                            "TG,out"};
// The water is to leave colder than the inlet air's wet bulb.
inline constexpr limit_error below_wet_bulb{"No tower cools the water below the wet-bulb temperature",
                                            "of the inlet air, ",
                                            " °C .",
                                            "( Your input value was TL,out = ",
                                            " °C )",
                                            "Twb",
                                            "TL,out"};
// The natural draft reaches no colder water than the limit.
inline constexpr limit_error minimum_TL_out{"From your input the minimum possible value of TL,out ",
                                            "is ",
                                            " °C .",
                                            "( Your input value was TL,out = ",
                                            " °C )",
                                            "TL,out,min",
                                            "TL,out"};

// ---------------------------------------------------------------------------
// Warnings after results that stand (below the warning heading).

inline constexpr std::string_view outlet_not_saturated = "* The outlet air is not saturated for these conditions.";
inline constexpr std::string_view natural_outlet_not_saturated =
    "* The outlet air is not saturated for these conditions. ";
inline constexpr std::string_view calculation_invalid = "  : Calculation invalid. Check your input !";
inline constexpr std::string_view pressure_drop_out_of_range = "* Out of range for your pressure drop. ";
inline constexpr std::string_view check_your_input = "             Check your input !";

// ---------------------------------------------------------------------------
// A message as one line: its lines without their leading and trailing blanks,
// joined by one blank, every run of blanks one blank.
std::string one_line(std::span<const std::string_view> lines);
inline std::string one_line(std::initializer_list<std::string_view> lines) {
    return one_line(std::span<const std::string_view>(lines.begin(), lines.size()));
}

}  // namespace cool::messages
