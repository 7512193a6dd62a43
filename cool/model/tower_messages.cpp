/*
 * Joins lines into one string, with single spaces between words and none at either end.
 */
#include "cool/tower_messages.hpp"

namespace cool::messages {

std::string one_line(std::span<const std::string_view> lines) {
    std::string text;
    bool blank_pending = false;
    for (const std::string_view line : lines) {
        // A line break counts as a space, except before any text.
        blank_pending = !text.empty();
        for (const char c : line) {
            if (c == ' ') {
                blank_pending = !text.empty();
                continue;
            }
            // Written only once a character follows, so trailing spaces vanish.
            if (blank_pending) text += ' ';
            blank_pending = false;
            text += c;
        }
    }
    return text;
}

}  // namespace cool::messages
