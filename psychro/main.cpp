// psychro: full-screen psychrometric calculator.
#include "console/program.hpp"
#include "psychro/psychro_dialog.hpp"

namespace {

constexpr console::ProgramDescription psychro_program{
    .name = "psychro",
    .summary = "A full-screen psychrometric calculator on an 80 x 25 terminal that shows the\n"
               "whole state of moist air (dry-bulb, wet-bulb and dew-point temperatures,\n"
               "relative humidity, mass and mole fractions, humidity ratio, enthalpy,\n"
               "density, volume).  Besides the pressure either the dry bulb or the mass\n"
               "fraction is held fixed; one value is changed at a time and the rest is\n"
               "recomputed.  Type a field's number to change its value, C to change the\n"
               "option or the unit (K or °C), X to exit, each followed by Enter.\n",
    .stops_on_unreadable_answer = false,  // every value question asks again
    .output_file = {},
};

}  // namespace

int main(int argc, char* argv[]) { return console::run_program(psychro_program, argc, argv, psychro::psychro_dialog); }
