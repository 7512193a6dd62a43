// steamair: properties of steam-air mixtures.
#include "console/program.hpp"
#include "steamair/batch_table.hpp"
#include "steamair/steamair_dialogue.hpp"

namespace {

// The statuses in the summary are those a batch row can carry: bad_input stands for a value the
// questions would refuse, the three after it for the model's own failures.
constexpr console::program_description steamair_program{
    .name = "steamair",
    .summary = "Properties of a mixture of air and water vapour (density, concentration,\n"
               "specific heat, conductivity, viscosity, Prandtl and Schmidt numbers,\n"
               "diffusion coefficient) from the vapour's mass fraction, the temperature [K]\n"
               "and the pressure [Pa].  It asks for each in turn, then lists them to be run\n"
               "or changed.  With --batch it computes a table of states instead; a row's\n"
               "status is ok, bad_input, air_out_of_range, steam_out_of_range or\n"
               "not_representable.\n",
    .output_file = {},
    .batch = &steamair::batch_table,
};

}  // namespace

// The lambda picks the overload that takes only a terminal, so no listener is told of the runs.
int main(int argc, char* argv[]) {
    return console::run_program(steamair_program, argc, argv, [](console::terminal& c) { steamair::steamair_dialogue(c); });
}
