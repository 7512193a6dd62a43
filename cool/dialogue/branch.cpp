/*
 * Leads the user through a design branch whose prompts, screens and calculation come from a
 * `branch` table. run_branch collects packing, entry values and inlet air into the case, shows the
 * summary, then alternates runs with the change menu. The menu edits that same case in place, so
 * what is not changed carries over to the next run. Retry asks for all the entries again, while
 * back leaves the branch.
 */
#include "cool/branch.hpp"

#include "console/asking.hpp"
#include "cool/branch_screens.hpp"
#include "cool/crossflow_dialogue.hpp"
#include "cool/typed_input.hpp"

namespace cool {

bool ask_change_input(console::terminal& console, const branch_texts& texts) {
    console.prompt(texts.change_question);
    const char answer = console.read_char();
    return answer == 'Y' || answer == 'y';
}

after_run ask_modify_retry_back(console::terminal& console, const branch_texts& texts) {
    const char answer = console::ask_letter(
        console, "MmRrBb",
        [&] {
            console.write_free(texts.modify_retry_back);
            console.write_free(texts.after_question);
            console.prompt(texts.choose_modify_retry_back);
        },
        [&] {
            console.write_free(texts.after_question);
            console.write_free(texts::only_modify_retry_back);
        });
    switch (answer) {
        case 'M': case 'm': return after_run::modify;
        case 'R': case 'r': return after_run::retry;
        default: return after_run::back;
    }
}

// The number is not checked here; change_menu_loop treats one that matches no item by showing the
// menu again.
int read_change_item(console::terminal& console) {
    console.prompt(texts::which_item);
    return entry_number(console.read_number_unchecked(console::number_kind::integer));
}

namespace {

// The change menu until item 0; item 7 goes through the packing list and
// comes back to it.
template <class Case, class Record>
void change_menu_loop(console::terminal& console, Case& c, const branch<Case, Record>& b) {
    for (;;) {
        b.show_change_menu(console, c);
        const int item = read_change_item(console);
        // The flag decides whether the blank line comes before the packing list or is left out for
        // it. Other items get it once either way, here or after the packing test.
        if (b.blank_before_packing_item) console.write_free(texts::seven_blanks);
        if (item == packing_item) {
            b.choose_packing(console, c.packing);
            continue;
        }
        if (!b.blank_before_packing_item) console.write_free(texts::seven_blanks);
        switch (item) {
            case run_item: return;
            case pressure_item:
                // The same humidity entries at the new pressure; a pressure
                // that `judge_pressure` refuses, or at which they give no
                // state of moist air, is refused and the earlier one kept.
                change_pressure(console, b.texts.change_pressure_prompt, c.air, c.P_mbar);
                break;
            case inlet_air_item: inlet_air_dialogue(console, b.wording, c.air, c.P_mbar); break;
            default:  // a value item, or no item: the menu again
                // An item may cover several values, which are asked in table order and stored at
                // once.
                for (const change_item<Case>& changed : b.change_items)
                    if (changed.number == item)
                        for (const value_prompt<Case>& v : changed.values)
                            c.*v.field = read_real_unchecked(console, v.prompt);
                break;
        }
    }
}

}  // namespace

template <class Case, class Record>
void run_branch(console::terminal& console, console::record_file& cool_out, Case& c, const branch<Case, Record>& b,
                completed_runs& runs) {
    // Runs once per visit to the branch, whereas before_entry runs again at every retry.
    if (b.on_entry) b.on_entry(console, c);
    for (;;) {  // "R"etry starts here
        if (b.before_entry) b.before_entry(console);
        b.choose_packing(console, c.packing);
        show_input_overview(console);
        // Pressure is recognised by its member pointer and asked through ask_pressure. Applying
        // Record's members to `c` requires Record to be Case itself or a base of it.
        for (const fields::quantity<Record, float>& input : b.entry_values)
            if (input.member == &Record::P_mbar)
                c.P_mbar = ask_pressure(console, input.prompt);
            else
                c.*input.member = ask_real(console, input.prompt);
        console.write_free(b.texts.before_inlet_air);
        // Needs the pressure, so it must follow the entry values.
        inlet_air_dialogue(console, b.wording, c.air, c.P_mbar);

        b.show_summary(console, c);
        empty_lines(console, 2, b.texts.before_change_question);
        if (ask_change_input(console, b.texts)) change_menu_loop(console, c, b);
        // Modify stays in this loop and runs the edited case; retry ends it, and the outer loop
        // starts over from the packing.
        for (bool retry = false; !retry;) {
            b.run(console, cool_out, c, runs);
            cool_out.flush();  // every completed run is kept
            switch (ask_modify_retry_back(console, b.texts)) {
                case after_run::modify: change_menu_loop(console, c, b); break;
                case after_run::retry: retry = true; break;
                case after_run::back: return;
            }
        }
    }
}

// The template's body is in this source file, so a further case type needs its own instantiation
// here to link.
template void run_branch(console::terminal&, console::record_file&, counterflow_case&, const branch<counterflow_case>&,
                         completed_runs&);
template void run_branch(console::terminal&, console::record_file&, crossflow_inputs&,
                         const branch<crossflow_inputs, crossflow_case>&, completed_runs&);

}  // namespace cool
