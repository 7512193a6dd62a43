// steamair: properties of steam-air mixtures.
#include "console/program.hpp"
#include "steamair/steamair_dialog.hpp"

int main() { return console::run_program(steamair::steamair_dialog); }
