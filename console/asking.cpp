#include "console/asking.hpp"

namespace console {

double ask_number_until(Console& console, std::string_view prompt_text, NumberKind kind,
                        const std::function<bool(double)>& accept) {
    for (;;) {
        const double value = console.ask_number(prompt_text, kind);
        if (accept(value)) return value;
    }
}

char ask_letter(Console& console, std::string_view letters, const std::function<void()>& ask,
                const std::function<void()>& refuse) {
    for (;;) {
        ask();
        const char answer = console.read_char();
        if (letters.find(answer) != std::string_view::npos) return answer;
        if (refuse) refuse();
    }
}

}  // namespace console
