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
double ask_number_until(Console& console, std::string_view prompt_text, NumberKind kind,
                        const std::function<bool(double)>& accept);

// `ask` writes the question; one line is read, until its first character is
// one of `letters` (an empty line counts as a blank).  After any other answer
// `refuse`, when given, writes why, and the question comes again.  Returns the
// character as typed.
char ask_letter(Console& console, std::string_view letters, const std::function<void()>& ask,
                const std::function<void()>& refuse = {});

}  // namespace console
