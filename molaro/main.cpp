// MOLARO: transport properties of ideal-gas mixtures.
#include "console/program.hpp"
#include "console/record_file.hpp"
#include "molaro/batch_table.hpp"
#include "molaro/dialogue.hpp"
#include "molaro/texts.hpp"

namespace {

// The output file name comes from the same constant as the record file that main opens, so the
// description and the file written cannot drift apart.
constexpr console::program_description molaro_program{
    .name = "MOLARO",
    .summary = "Properties of an ideal-gas mixture of up to 35 species from a built-in list\n"
               "of gases (density, concentration, specific heat, conductivity, viscosity,\n"
               "diffusion coefficients, Schmidt numbers) at a temperature [K] and a pressure\n"
               "[Pa].  It asks for the species, their mass fractions, the temperature and\n"
               "the pressure, then lists them to be run or changed.  With --batch it\n"
               "computes a table of mixtures instead, one a row; the output has the results\n"
               "of every species whose w_ column the header names.  A row's status is ok,\n"
               "bad_input, species_out_of_range, pair_out_of_range or not_representable.\n",
    .output_file = molaro::texts::output_file,
    .batch = &molaro::batch_table,
};

}  // namespace

int main(int argc, char* argv[]) {
    // The record file is constructed inside the callback, so it does not exist unless run_program
    // calls it. It is a local object there: the dialogue borrows it, and it is destroyed as soon
    // as run_dialogue returns or throws.
    return console::run_program(molaro_program, argc, argv, [](console::terminal& console) {
        console::record_file file(molaro::texts::output_file);
        molaro::run_dialogue(console, file);
    });
}
