/*
 * Writes records whose first character is a line control, and reads the answers typed to them. The
 * line end of a record is held back: the next record, read_line or finish writes it, depending on
 * cursor_, which tells whether the line is still open. write_record also keeps the latest record
 * as the question, so that read_number_unchecked can show it again after a bad answer. A failed
 * output stream surfaces as console_output_error, and exhausted input as end_of_input.
 */
#include "console/console.hpp"

#include <istream>
#include <ostream>

namespace console {

// Makes typed text fit to show: a byte outside printable ASCII becomes an escape, so 0x1B is
// written as \x1B. The length is tested before each byte, so an escape begun at 59 characters is
// completed to 63 before the dots are added.
std::string printable(std::string_view typed) {
    std::string out;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (out.size() >= 60) {
            out += "...";
            break;
        }
        const auto c = static_cast<unsigned char>(typed[i]);
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            static const char hex[] = "0123456789ABCDEF";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

void record_sink::write(const record_layout& layout, std::initializer_list<field_value> values) {
    const composed_records records = compose(layout, values);
    // Only the last line can be left open for an answer; the lines before it are ordinary records.
    for (std::size_t i = 0; i < records.lines.size(); ++i) {
        if (i + 1 == records.lines.size() && records.last_without_line_end)
            write_without_line_end(records.lines[i]);
        else
            write_record(records.lines[i]);
    }
}

void empty_lines(record_sink& sink, int count, std::string_view blanks) {
    for (int i = 0; i < count; ++i) sink.write_free(blanks);
}

terminal::terminal(std::istream& in, std::ostream& out, bool input_is_terminal)
    : in_(in), out_(out), input_is_terminal_(input_is_terminal) {}

// An exception that leaves a destructor ends the program, so the output error from finish is
// swallowed here. Call finish directly to learn of it.
terminal::~terminal() {
    try {
        finish();
    } catch (const console_output_error&) {
        // already reported, or the program is ending for another reason
    }
}

void terminal::check_output() const {
    if (!out_) throw console_output_error{};
}

// Moves to where the record begins. "+" returns to the start of the same line to print over it,
// "0" leaves an empty line, "1" sends a form feed, and any other character starts a new line.
// After an open line, "0" therefore writes two line ends, but only one at a line start.
void terminal::start_record(char control) {
    const bool line_open = cursor_ != cursor_position::line_start;
    switch (control) {
        case '+':
            out_ << '\r';
            return;
        case '0':
            if (line_open) out_ << '\n';
            out_ << '\n';
            return;
        case '1':
            if (line_open) out_ << '\n';
            out_ << '\f';
            return;
        default:
            if (line_open) out_ << '\n';
    }
}

// The first character is used up as the control and not printed; an empty record counts as a blank
// control with no text.
void terminal::write_record(std::string_view record) {
    start_record(record.empty() ? ' ' : record.front());
    if (!record.empty()) out_ << record.substr(1);
    cursor_ = cursor_position::after_record;
    question_ = record;
    question_is_prompt_ = false;
    check_output();
}

void terminal::write_without_line_end(std::string_view record) { prompt(record); }

void terminal::prompt(std::string_view text) {
    write_record(text);
    // These two must follow write_record, which sets both to the values of an ordinary record.
    cursor_ = cursor_position::after_prompt;
    question_is_prompt_ = true;
    out_.flush();
    check_output();
}

// Bypasses the line control and leaves the kept question alone. The cursor follows from the last
// byte, so empty input does not move it.
void terminal::write_raw(std::string_view bytes) {
    out_ << bytes;
    if (!bytes.empty()) cursor_ = bytes.back() == '\n' ? cursor_position::line_start : cursor_position::after_prompt;
    check_output();
}

std::string terminal::read_line() {
    // The answer to a record that is not a prompt is typed on the next line.
    if (cursor_ == cursor_position::after_record) {
        out_ << '\n';
        cursor_ = cursor_position::line_start;
    }
    out_.flush();
    check_output();
    constexpr std::size_t longest_kept = 64 * 1024;
    std::string line;
    // Reading goes straight to the stream buffer, which sets no stream state, so the end of input
    // has to be marked by hand below.
    std::streambuf* buffer = in_.rdbuf();
    bool any = false;
    for (;;) {
        int c = std::char_traits<char>::eof();
        try {
            if (buffer) c = buffer->sbumpc();
        } catch (const std::ios_base::failure&) {
            // a read error (a terminal hung up, a folder as input): nothing more can come
        }
        if (c == std::char_traits<char>::eof()) {
            // A last line without a line end is still returned; the end of input is thrown by the
            // next call, which reads nothing.
            if (!any) {
                in_.setstate(std::ios::eofbit);
                throw end_of_input{};
            }
            break;
        }
        any = true;
        if (c == '\n') break;
        // Bytes beyond the bound are read and dropped, so the next call starts at the next line
        // and not in the middle of this one.
        if (line.size() < longest_kept) line += static_cast<char>(c);
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // On a terminal the typed Enter has ended the prompt's line.
    if (input_is_terminal_) cursor_ = cursor_position::line_start;
    return line;
}

char terminal::read_char() {
    const std::string line = read_line();
    return line.empty() ? ' ' : line.front();
}

namespace {

// Reads lines until one is not empty (an empty line answers nothing) and
// parses its first item; `line` keeps what was typed.
parsed_number read_first_item(terminal& console, number_kind kind, std::string& line) {
    for (;;) {
        line = console.read_line();
        const parsed_number parsed = parse_number(line, kind);
        if (parsed.status != parsed_number::parse_status::empty) return parsed;
    }
}

}  // namespace

// Text that is no number gives std::nullopt and uses up its line; the end of input leaves as an
// exception from read_line.
std::optional<double> terminal::read_number(number_kind kind) {
    std::string line;
    const parsed_number parsed = read_first_item(*this, kind, line);
    if (parsed.status == parsed_number::parse_status::failure) return std::nullopt;
    return parsed.value;
}

double terminal::ask_number(std::string_view prompt_text, number_kind kind) {
    for (;;) {
        prompt(prompt_text);
        if (const auto value = read_number(kind)) return *value;
    }
}

double terminal::read_number_unchecked(number_kind kind) {
    for (;;) {
        std::string line;
        const parsed_number parsed = read_first_item(*this, kind, line);
        if (parsed.status != parsed_number::parse_status::failure) return parsed.value;
        // Input that is not a terminal cannot be asked again, so the bad line is handed to the
        // caller in the exception.
        if (!input_is_terminal_) throw unreadable_input{std::move(line)};

        // The question again, shown on a new line whatever its line control was.
        std::string question = question_;
        if (!question.empty()) question.front() = ' ';
        // Both the text and its kind are copied before anything is written, because write_record
        // replaces them.
        const bool question_is_prompt = question_is_prompt_;
        write_free("** Error: \"", printable(line),
                   kind == number_kind::integer ? "\" is not a whole number." : "\" is not a number.");
        if (question_is_prompt)
            prompt(question);
        else
            write_record(question);
    }
}

void terminal::pause() {
    write_free("Hit [Enter] to continue.");
    read_line();
}

void terminal::pause(std::string_view prompt_text) {
    prompt(prompt_text);
    read_line();
}

// Closes an open line and marks the cursor at a line start, so a second call, such as the
// destructor's, adds no further line end.
void terminal::finish() {
    if (cursor_ != cursor_position::line_start) out_ << '\n';
    cursor_ = cursor_position::line_start;
    out_.flush();
    check_output();
}

}  // namespace console
