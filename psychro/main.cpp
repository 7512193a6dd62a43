// psychro: full-screen psychrometric calculator.
#include "console/program.hpp"
#include "psychro/psychro_dialog.hpp"

int main() { return console::run_program(psychro::psychro_dialog); }
