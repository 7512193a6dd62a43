// The console dialogue shared by the four programs: records with line control,
// prompts that leave the cursor on their line, free-form number input, pauses.
//
// Input and output streams are passed in, so a test drives any dialogue
// in-process.  Every read throws `end_of_input` when no further line can be read,
// the reads without a status check throw `unreadable_input`, and any write
// throws `console_output_error` once the output stream has failed; all are
// caught by `run_program` (console/program.hpp), which stops the program
// cleanly.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "console/layout.hpp"
#include "console/number_input.hpp"

namespace console {

// Keyboard input has ended: no answer can come any more.
struct end_of_input {};

// The screen cannot be written (a full device, a closed descriptor): what the
// user is asked would not reach them, so the program stops at the first write
// that fails.  As output is buffered, a write fails when its buffer is handed
// on: at the latest before every read of an answer, and at the end.
struct console_output_error {};

// A line that holds no number where the program reads without a status check.
struct unreadable_input {
    std::string line;  // what was typed
};

// What was typed, safe to show: printable ASCII as it is, any other byte as
// \xNN, cut after 60 characters (then "...").
std::string printable(std::string_view typed);

// Where records go: the console or an output file.  A record's first character
// is its line-control character.
class record_sink {
public:
    virtual ~record_sink() = default;
    virtual void write_record(std::string_view record) = 0;

    // The records of a layout with its values.
    void write(const record_layout& layout, std::initializer_list<field_value> values = {});

    // Free-form output: one record, a blank followed by the texts.
    template <class... Texts>
    void write_free(const Texts&... texts) {
        std::string record = " ";
        ((record += std::string_view(texts)), ...);
        write_record(record);
    }

protected:
    // The last record of a layout that ends with `no line end`; a file ends
    // the line anyway.
    virtual void write_without_line_end(std::string_view record) { write_record(record); }
};

// `count` free-form records of `blanks` only, which show as empty lines; the
// screens of the programs scroll with runs of these.
void empty_lines(record_sink& sink, int count, std::string_view blanks = "");

class terminal : public record_sink {
public:
    // `input_is_terminal`: the user's typed answers are echoed by the terminal
    // and end their line themselves; otherwise the program starts the next
    // record on a new line after an answered prompt.
    terminal(std::istream& in, std::ostream& out, bool input_is_terminal);
    ~terminal() override;

    terminal(const terminal&) = delete;
    terminal& operator=(const terminal&) = delete;

    // Line control: blank (or any other character) shows the record on a new
    // line, "0" after an empty line, "1" on a new page, "+" over the line just
    // shown.  The first character itself is not displayed.
    void write_record(std::string_view record) override;

    // A record with `no line end`: the cursor stays after its last character.
    void prompt(std::string_view text);

    // Bytes sent as they are (escape sequences), outside the record model.
    void write_raw(std::string_view bytes);

    // One line, without its line end; lines longer than 64 KiB are cut there.
    // An input that cannot be read any more (a read error) ends like a file.
    std::string read_line();

    // The first character of one line, a blank when the line is empty.
    char read_char();

    // Reads lines until one is not empty; the value of its first item, or
    // nothing when that item is not a value of this kind.
    std::optional<double> read_number(number_kind kind);

    // `prompt` then `read_number`, the prompt again after unreadable input.
    double ask_number(std::string_view prompt_text, number_kind kind);

    // The read without a status check.  Unreadable input from a file of
    // answers throws unreadable_input, since the answers that follow no longer
    // fit their questions.  On a terminal the user is told what was typed,
    // in one line, and the question (the last record) is shown again.
    double read_number_unchecked(number_kind kind);

    // The record " Hit [Enter] to continue.", then one line read and discarded.
    void pause();
    // The prompt variant: `prompt_text` with no line end, then a line discarded.
    void pause(std::string_view prompt_text);

    // Ends the line the cursor is on, if any, and flushes.
    void finish();

protected:
    void write_without_line_end(std::string_view record) override;

private:
    void start_record(char control);
    // Throws console_output_error when the output stream has failed.
    void check_output() const;

    // Where the cursor stands: the end of a record's line is written only when
    // something follows, so that a prompt keeps its cursor and "+" can
    // overwrite the line just shown.
    enum class cursor_position {
        line_start,    // at the start of an empty line
        after_record,  // after a record whose line is not yet ended
        after_prompt,  // after a prompt, where the typed answer goes
    };

    std::istream& in_;
    std::ostream& out_;
    bool input_is_terminal_;
    cursor_position cursor_ = cursor_position::line_start;
    // The last record written, which the user is answering, and whether it
    // was a prompt.
    std::string question_;
    bool question_is_prompt_ = false;
};

}  // namespace console
