// cool: design and rating of wet cooling towers.  The results of every run
// are also kept in "COOL.OUT" in the current folder.
#include "console/program.hpp"
#include "cool/frame.hpp"

int main() {
    return console::run_program([](console::Console& console) { cool::cool_program(console); });
}
