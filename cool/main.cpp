// cool: design and rating of wet cooling towers.  The results of every run
// are also kept in "COOL.OUT" in the current folder.
#include "console/program.hpp"
#include "cool/frame.hpp"

namespace {

constexpr console::ProgramDescription cool_program{
    .name = "cool",
    .summary = "Design of counterflow wet cooling towers with mechanical draft (the packing\n"
               "height) or natural draft (the air flow that balances the draft), and rating\n"
               "of cross-flow towers (the outlet temperatures), for 12 film and 8 splash\n"
               "packings.  It asks through menus and questions, one answer at a time.\n",
    .output_file = "COOL.OUT",
};

}  // namespace

int main(int argc, char* argv[]) {
    return console::run_program(cool_program, argc, argv,
                                [](console::Console& console) { cool::cool_program(console); });
}
