// psychro: full-screen psychrometric calculator.
#include "console/program.hpp"
#include "psychro/psychro_dialog.hpp"

namespace {

constexpr console::ProgramDescription psychro_program{
    .name = "psychro",
    .summary = "A full-screen psychrometric calculator on an 80 x 25 terminal: from the\n"
               "pressure and two humidity values it shows the whole state of moist air\n"
               "(dry-bulb, wet-bulb and dew-point temperatures, relative humidity, mass and\n"
               "mole fractions, humidity ratio, enthalpy, density, volume).  Type a field's\n"
               "number to change its value, C to change the option or the unit (K or °C),\n"
               "X to exit, each followed by Enter.\n",
    .output_file = {},
};

}  // namespace

int main(int argc, char* argv[]) { return console::run_program(psychro_program, argc, argv, psychro::psychro_dialog); }
