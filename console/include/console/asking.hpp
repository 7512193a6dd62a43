// Two questions that the programs ask again and again: a number until the
// program accepts it, and one of a few letters.
#pragma once

#include <functional>
#include <string_view>

#include "console/console.hpp"

namespace console {

// `ask_number` until `accept` takes the value: unreadable input brings the
// prompt again, and so does a value that `accept` refuses (it may first write
// why).  Returns the accepted value.
double ask_number_until(terminal& console, std::string_view prompt_text, number_kind kind,
                        const std::function<bool(double)>& accept);

// The same with a question that is more than a prompt record (placed with the
// cursor, say): `ask` writes it, `read_number` reads the answer.  After a line
// that holds no number of this kind, `unreadable`, when given, runs (a bell, a
// word of why) before the question comes again.  Empty lines are passed over
// and run nothing.
double ask_number_until(terminal& console, const std::function<void()>& ask, number_kind kind,
                        const std::function<bool(double)>& accept,
                        const std::function<void()>& unreadable = {});

// The prompt, then the read without a status check
// (`terminal::read_number_unchecked`), until `accept` takes the value: a refused
// value brings the prompt again; unreadable input is met as that read meets it
// (from a file of answers it stops the program, at a terminal it is named and
// the prompt shown again).
double ask_number_unchecked_until(terminal& console, std::string_view prompt_text, number_kind kind,
                                  const std::function<bool(double)>& accept);

// `ask` writes the question; one line is read, until its first character is
// one of `letters` (an empty line counts as a blank).  After any other answer
// `refuse`, when given, writes why, and the question comes again.  Returns the
// character as typed.
char ask_letter(terminal& console, std::string_view letters, const std::function<void()>& ask,
                const std::function<void()>& refuse = {});

}  // namespace console
