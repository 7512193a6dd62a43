// MOLARO: transport properties of ideal-gas mixtures.
#include "console/program.hpp"
#include "console/record_file.hpp"
#include "molaro/dialogue.hpp"
#include "molaro/texts.hpp"

int main() {
    return console::run_program([](console::Console& console) {
        console::RecordFile file(molaro::texts::output_file);
        molaro::run_dialogue(console, file);
    });
}
