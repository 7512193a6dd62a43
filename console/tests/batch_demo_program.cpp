// The demo table as a whole program, for the tests of a batch run as a
// process: its arguments, standard streams and exit statuses.  Its dialogue
// writes DEMO.OUT, which a batch run must never touch.
#include "console/program.hpp"
#include "console/record_file.hpp"
#include "demo_table.hpp"

namespace {

constexpr console::value_option demo_options[] = {{"--figures", "DIR", "draw figures into DIR"}};

constexpr console::program_description demo_program{
    .name = "demo",
    .summary = "Combines a temperature with a number.\n",
    .output_file = "DEMO.OUT",
    .options = demo_options,
    .batch = &console::test_support::demo_table,
};

}  // namespace

int main(int argc, char* argv[]) {
    return console::run_program(demo_program, argc, argv, [](console::terminal& console) {
        console::record_file file("DEMO.OUT");
        console.ask_number(" T? ", console::number_kind::real);
    });
}
