// The result lines of the worked designs (test_cases::mechanical(),
// test_cases::natural(30), test_cases::worked_case with splash packing 1), as
// the screen and the file show them, each record on a line of its own with
// its line-control character.
#pragma once

#include <string>

namespace cool::test_cases {

// The blank before RESULTS and before the rule is the line-control character. The three line
// breaks in front are empty records, which belong to the compared text.
inline const std::string results_heading = "\n\n\n RESULTS\n =======\n";

// An empty record separates each pair of lines, but none follows the last. The numbers stand in
// fields ten wide, and the exponent form starts with 0, so 0.7513E+01 is 7.513 Pa.
inline const std::string mechanical_result_lines =
    "           Number of transfer units, NTU     :    0.88260\n\n"
    "           Height of packing, H              :      0.300 [m]\n\n"
    "           Pressure drop through packing     : 0.7513E+01 [Pa]\n\n"
    "           Fan exit and miscellaneous losses : 0.6028E+01 [Pa]\n\n"
    "           Air temperature at outlet, TG,out :      30.30 [°C]\n\n"
    "           m1,out                            :   0.027080\n";

// Single-spaced, unlike the mechanical lines. The blanks after [kg/s] and the uneven colons are
// part of the text. The figures agree with each other: the five pressure drops 14.64, 21.26,
// 6.651, 6.791 and 9.054 add up to 58.40 Pa, the differential shown, and 10000 / 6588 gives the
// flow ratio of about 1.518.
inline const std::string natural_result_lines =
    "           Number of transfer units, NTU        :    0.79832\n"
    "           Height of packing, H                  :      0.356 [m]\n"
    "           ( m°L / m°G )                         :   1.517879\n"
    "           Pressure drop through packing         : 0.1464E+02 [Pa]\n"
    "           Pressure drop through tower           : 0.2126E+02 [Pa]\n"
    "           Pressure drop through spray           : 0.6651E+01 [Pa]\n"
    "           Pressure drop through mist eliminator : 0.6791E+01 [Pa]\n"
    "           Pressure drop through supports, pipes : 0.9054E+01 [Pa]\n"
    "           Bouyancy pressure differential        : 0.5840E+02 [Pa]\n"
    "           Water flow rate, m°L                  : 0.1000E+05 [kg/s] \n"
    "           Air flow rate  , m°G                  : 0.6588E+04 [kg/s] \n"
    "           Air temperature at outlet, TG,out     :      31.55 [°C]\n"
    "           m1,out                                :   0.029124\n";

// Both outlet temperatures are averages here, and the water's is a result. No packing height
// appears, because the crossflow menu takes it as an input.
inline const std::string crossflow_result_lines =
    "           Number of transfer units, NTU     :    0.57814\n\n"
    "           Pressure drop through packing     : 0.1934E+01 [Pa]\n\n"
    "           Fan exit and miscellaneous losses : 0.4158E+01 [Pa]\n\n"
    "           Water temperature at outlet, TL,avg :      29.25 [°C]\n\n"
    "           Air temperature at outlet, TG,avg   :      27.64 [°C]\n\n"
    "           m1,out                            :   0.023157\n";

}  // namespace cool::test_cases
