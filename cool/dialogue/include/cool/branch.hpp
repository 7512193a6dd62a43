// One dialogue for the three branches of the program (the mechanical and the
// natural counterflow draft, the cross-flow rating): the first entry of every
// input, the summary and the question whether to change it, the change menu,
// the run, and the question "M"odify, "R"etry or "B"ack after every run.  A
// branch is a small description: its entry steps, the table of the inputs
// its first entry asks, its change items with their prompts and fields, its
// screens and its run, and its wording.
#pragma once

#include <span>
#include <string_view>

#include "console/console.hpp"
#include "console/record_file.hpp"
#include "cool/completed_runs.hpp"
#include "cool/inlet_air_dialogue.hpp"
#include "cool/packings.hpp"
#include "cool/texts.hpp"
#include "fields/fields.hpp"

namespace cool {

// A value of the case asked with its prompt.
template <class Case>
struct value_prompt {
    std::string_view prompt;
    float Case::*field;
};

// An input asked again with the question of its first entry.
template <class Case, class Record>
constexpr value_prompt<Case> asked_as_entered(const fields::quantity<Record, float>& input) {
    return {input.prompt, input.member};
}

// A change item that asks values again, read without a status check.
template <class Case>
struct change_item {
    int number;
    std::span<const value_prompt<Case>> values;
};

// The items every change menu has.
inline constexpr int run_item = 0;
inline constexpr int pressure_item = 5;
inline constexpr int inlet_air_item = 6;
inline constexpr int packing_item = 7;

// The wording in which the branches differ.
using branch_texts = texts::branch_wording;

enum class after_run { modify, retry, back };

// "Do you want to change input ?": true when the answer begins with Y or y.
bool ask_change_input(console::terminal& console, const branch_texts& texts);

// Asks until the answer begins with one of M, R, B (either case).
after_run ask_modify_retry_back(console::terminal& console, const branch_texts& texts);

// The prompt of the change menus, and the item number read without a status
// check (unreadable input ends the program).  A number that is no item comes
// back as it was typed, or as −1 when it is no 32-bit integer.
int read_change_item(console::terminal& console);

// `Record` is the part of the case that its table of inputs describes (the
// case itself, or the rating case of the cross-flow inputs).
template <class Case, class Record = Case>
struct branch {
    // Once, when the branch is entered from its menu (may be empty).
    void (*on_entry)(console::terminal&, Case&);
    // Before every first entry, also after "R"etry (may be empty).
    void (*before_entry)(console::terminal&);
    int (*choose_packing)(console::terminal&, packing_coefficients&);
    // The inputs of the first entry in their order, the pressure (asked until
    // `judge_pressure` takes it, warned about outside the atmosphere) among
    // them; then the inlet air.
    std::span<const fields::quantity<Record, float>> entry_values;
    inlet_air_wording wording;
    void (*show_summary)(console::terminal&, const Case&);
    void (*show_change_menu)(console::terminal&, const Case&);
    // The blank record after the item number comes before the packing item is
    // tested (the natural draft) or after it.
    bool blank_before_packing_item;
    std::span<const change_item<Case>> change_items;  // besides items 0, 5, 6 and 7
    // One run; a completed one is told to the listener.
    void (*run)(console::terminal&, console::record_file&, const Case&, completed_runs&);
    const branch_texts& texts;
};

// The branch until the user goes back ("B"); every run is flushed to the file,
// every completed run told to `runs`.  The case must have the fields
// `packing`, `P_mbar` and `air`.
template <class Case, class Record>
void run_branch(console::terminal& console, console::record_file& cool_out, Case& c, const branch<Case, Record>& b,
                completed_runs& runs);

}  // namespace cool
