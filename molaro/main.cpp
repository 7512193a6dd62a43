// MOLARO: transport properties of ideal-gas mixtures.
#include "console/program.hpp"
#include "console/record_file.hpp"
#include "molaro/dialogue.hpp"
#include "molaro/texts.hpp"

namespace {

// The limit of 35 is plain text in the summary, so a change to species_count_max must be repeated
// here.
constexpr console::ProgramDescription molaro_program{
    .name = "MOLARO",
    .summary = "Properties of an ideal-gas mixture of up to 35 species from a built-in list\n"
               "of gases (density, concentration, specific heat, conductivity, viscosity,\n"
               "diffusion coefficients, Schmidt numbers) at a temperature [K] and a pressure\n"
               "[Pa].  It asks for the species, their mass fractions, the temperature and\n"
               "the pressure, then lists them to be run or changed.\n",
    .output_file = molaro::texts::output_file,
};

}  // namespace

int main(int argc, char* argv[]) {
    return console::run_program(molaro_program, argc, argv, [](console::Console& console) {
        // Opened inside the callback, so the file object exists only while the dialogue runs and
        // is destroyed before control returns to run_program, also when the dialogue throws.
        console::RecordFile file(molaro::texts::output_file);
        molaro::run_dialogue(console, file);
    });
}
