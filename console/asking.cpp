/*
 * Repeats a question on the terminal until the caller's test accepts the answer. The loops set no
 * limit on attempts, so a test that accepts nothing never returns.
 */
#include "console/asking.hpp"

namespace console {

double ask_number_until(terminal& console, std::string_view prompt_text, number_kind kind,
                        const std::function<bool(double)>& accept) {
    // Wraps the fixed prompt as a callback and passes no `unreadable`, so an unreadable answer
    // just brings the prompt again.
    return ask_number_until(console, [&] { console.prompt(prompt_text); }, kind, accept);
}

double ask_number_until(terminal& console, const std::function<void()>& ask, number_kind kind,
                        const std::function<bool(double)>& accept, const std::function<void()>& unreadable) {
    for (;;) {
        ask();
        const std::optional<double> value = console.read_number(kind);
        // `unreadable` runs only when no number was read; a number that `accept` turns down goes
        // straight back to `ask`.
        if (!value) {
            if (unreadable) unreadable();
            continue;
        }
        if (accept(*value)) return *value;
    }
}

double ask_number_unchecked_until(terminal& console, std::string_view prompt_text, number_kind kind,
                                  const std::function<bool(double)>& accept) {
    for (;;) {
        console.prompt(prompt_text);
        const double value = console.read_number_unchecked(kind);
        if (accept(value)) return value;
    }
}

char ask_letter(terminal& console, std::string_view letters, const std::function<void()>& ask,
                const std::function<void()>& refuse) {
    for (;;) {
        ask();
        const char answer = console.read_char();
        // The match is exact, so upper and lower case must both be in `letters` if both count.
        if (letters.find(answer) != std::string_view::npos) return answer;
        if (refuse) refuse();
    }
}

}  // namespace console
