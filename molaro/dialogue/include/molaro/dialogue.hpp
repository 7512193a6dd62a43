// MOLARO as the user meets it: entering the mixture, the INPUT block with its
// item numbers, the loop of changes and runs, the messages, the OUTPUT block
// on the screen and in "MOLARO.OUT".
#pragma once

#include <string_view>

#include "console/console.hpp"
#include "console/record_file.hpp"
#include "molaro/mixture.hpp"
#include "molaro/texts.hpp"

namespace molaro {

void show_species_menu(console::record_sink& sink);
void write_input_block(console::record_sink& sink, const mixture_input& input);

// The result records of a completed run (everything after the heading), in
// the layouts of their destination (`texts::screen_output` or `file_output`).
void write_result_records(console::record_sink& sink, const mixture_input& input, const mixture_result& result,
                          const texts::output_layouts& layouts);

// What the dialogue tells of each run that it computes: the mixture, the
// specific heats the user gave (those its tables lack) and what the model
// gave, before the screen shows it.  The tests that compare the batch with
// the dialogue listen; the program does not.
class computed_runs {
public:
    virtual ~computed_runs() = default;
    virtual void computed(const mixture_input& input, const cp_by_position& given_cp,
                          const mixture_calculation& calculation) = 0;
};

// The whole program: entry, then changes and runs until the user quits.
// `file` is "MOLARO.OUT", open from start-up; it is closed on quitting.
void run_dialogue(console::terminal& console, console::record_file& file);
void run_dialogue(console::terminal& console, console::record_file& file, computed_runs& runs);

}  // namespace molaro
