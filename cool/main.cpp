// cool: design and rating of wet cooling towers.  The results of every run
// are also kept in "COOL.OUT" in the current folder, and with --figures DIR
// the figures of every completed run in DIR.
#include <iostream>
#include <string>

#include "console/program.hpp"
#include "cool/batch_rows.hpp"
#include "cool/figure_files.hpp"
#include "cool/frame.hpp"
#include "cool/packings.hpp"
#include "plot/figure_folder.hpp"

namespace {

constexpr console::value_option cool_options[] = {
    {"--figures", "DIR", "write SVG figures of every completed run into DIR"},
};

// The numbers of packings are those of the catalogue.
const std::string cool_summary =
    "Design of counterflow wet cooling towers with mechanical draft (the packing\n"
    "height) or natural draft (the air flow that balances the draft), and rating\n"
    "of cross-flow towers (the outlet temperatures), for " +
    std::to_string(cool::film_packing_count) + " film and " + std::to_string(cool::splash_packing_count) +
    " splash\n"
    "packings.  It asks through menus and questions, one answer at a time.\n"
    "With --figures DIR (created if missing) every completed run NN of the\n"
    "session also leaves its figures there: run-NN-merkel.svg (the Merkel\n"
    "diagram) and run-NN-demand.svg (the demand curve) of a counterflow design,\n"
    "run-NN-performance.svg (the tower's cold water against the wet bulb at 90,\n"
    "100 and 110 % of its water flow) of a mechanical-draft design,\n"
    "run-NN-crossflow.svg (the water temperatures in the packing) of a\n"
    "cross-flow rating.  A figure that cannot be written is reported once on\n"
    "standard error, and the program goes on without figures.\n" +
    std::string(cool::batch_summary);

const console::program_description cool_program{
    .name = "cool",
    .summary = cool_summary,
    .output_file = "COOL.OUT",
    .options = cool_options,
    .batch = &cool::batch_table,
};

void dialogue(console::terminal& console, const console::option_values& options) {
    const auto figures = options.find("--figures");
    if (figures == options.end()) {
        cool::cool_program(console);
        return;
    }
    plot::figure_folder folder(figures->second, std::cerr);
    cool::figure_files files(folder);
    cool::cool_program(console, files);
}

}  // namespace

// run_program receives the dialogue as a callback, and its return value becomes the exit status.
int main(int argc, char* argv[]) { return console::run_program(cool_program, argc, argv, dialogue); }
