/*
 * Shows each of the three description screens on a console fed with typed lines and checks the
 * text, the glyphs and the closing pause. show runs one screen and returns its output split into
 * lines, together with the input it did not read, so a test can see how much the pause took. The
 * table screens holds the pause text of each screen and the number of empty lines behind it; the
 * first two tests loop over it, the others look at single screens.
 */
#include "cool/description_screens.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "console/cp437.hpp"
#include "console/layout.hpp"

namespace cool {
namespace {

// One screen shown on a console fed with typed lines: what it showed, line by
// line, and the lines it left unread.
struct shown_screen {
    std::vector<std::string> lines;
    std::string unread;
};

shown_screen show(void (*screen)(console::terminal&), const std::string& typed) {
    std::istringstream in(typed);
    std::ostringstream out;
    {
        console::terminal console(in, out, false);
        screen(console);
    }
    shown_screen s;
    std::istringstream text(out.str());
    // getline drops the line breaks and also yields a last line that has none, so a pause that
    // ends the output still becomes an entry.
    for (std::string line; std::getline(text, line);) s.lines.push_back(line);
    // The typed text holds no null character, so this takes the whole rest, line breaks included.
    std::getline(in, s.unread, '\0');
    return s;
}

struct screen_case {
    const char* name;
    void (*screen)(console::terminal&);
    const char* pause;      // as shown, without its line-control blank
    int lines_after_pause;  // empty lines that follow the pause
};

const screen_case screens[] = {
    {"counterflow description", show_counterflow_description,
     "              << Press \" ENTER \" to continue >> ", 0},
    {"mechanical-draft diagram", show_mechanical_draft_diagram,
     "                  < Press `Enter` to continue. >", 0},
    {"natural-draft diagram", show_natural_draft_diagram,
     "                < Press \" Enter \" to continue. >", 3},
};

TEST(DescriptionScreens, EachEndsWithItsOwnPauseThatTakesAnyOneLine) {
    for (const char* answer : {"", "x", "letters and 12 numbers", "   "}) {
        for (const screen_case& c : screens) {
            const shown_screen s = show(c.screen, std::string(answer) + "\nnext line\n");
            // Must hold before the subtraction below, which is unsigned and would wrap for a
            // shorter output.
            ASSERT_GT(s.lines.size(), std::size_t(c.lines_after_pause)) << c.name;
            // The natural-draft diagram has three empty lines behind its pause, which makes the
            // pause the fourth line from the end; for the other two it is the last line.
            const std::size_t pause_at = s.lines.size() - 1 - std::size_t(c.lines_after_pause);
            EXPECT_EQ(s.lines[pause_at], c.pause) << c.name;
            for (std::size_t i = pause_at + 1; i < s.lines.size(); ++i)
                EXPECT_EQ(s.lines[i], "") << c.name << ", line " << i;
            EXPECT_EQ(s.unread, "next line\n") << c.name << " after \"" << answer << "\"";
        }
    }
}

TEST(DescriptionScreens, EveryCharacterIsAGlyphOfTheConsoleCharacterSet) {
    for (const screen_case& c : screens) {
        const shown_screen s = show(c.screen, "\n");
        for (const std::string& line : s.lines) {
            // Set afresh for each line, so that a failure names the line with the foreign
            // character. The byte check further down casts to unsigned, because UTF-8 bytes from
            // 0x80 up are negative where char is signed.
            bool all_mapped = true;
            console::to_cp437(line, &all_mapped);
            EXPECT_TRUE(all_mapped) << c.name << ": " << line;
            // The arrows and the spray symbol are shown as glyphs, never as
            // the control characters that share their code.
            for (const char b : line) EXPECT_GE(static_cast<unsigned char>(b), 0x20) << c.name << ": " << line;
        }
    }
}

// Compares UTF-8 bytes, which is enough: in this encoding a glyph cannot match in the middle of
// another character.
bool shows(const shown_screen& s, std::string_view glyph) {
    for (const std::string& line : s.lines)
        if (line.find(glyph) != std::string::npos) return true;
    return false;
}

TEST(DescriptionScreens, DrawingsShowTheArrowsAndTheSpray) {
    const shown_screen mechanical = show(show_mechanical_draft_diagram, "\n");
    for (const char* glyph : {"↑", "►", "◄"}) EXPECT_TRUE(shows(mechanical, glyph)) << glyph;
    const shown_screen natural = show(show_natural_draft_diagram, "\n");
    for (const char* glyph : {"↑", "↓", "►", "◄", "☼"}) EXPECT_TRUE(shows(natural, glyph)) << glyph;
}

TEST(DescriptionScreens, CounterflowDescriptionDrawsMerkelsIntegral) {
    const shown_screen s = show(show_counterflow_description, "\n");
    // Has to stop the test when lines are missing, as the checks below index into the list.
    ASSERT_EQ(s.lines.size(), 25u);
    EXPECT_EQ(s.lines[0], "       ");
    EXPECT_EQ(s.lines[2], "                     COUNTERFLOW COOLING TOWER DESIGN");
    // The rule has 32 strokes, as many as the title above it has characters. A stroke takes three
    // bytes in UTF-8, so the rule is built by appending strings and not by repeating a char.
    EXPECT_EQ(s.lines[3], "                     " + [] {
        std::string rule;
        for (int i = 0; i < 32; ++i) rule += "─";
        return rule;
    }());
    EXPECT_EQ(s.lines[7], " using Merkel`s method : ");
    // The fraction bar of the integrand: 47 horizontal lines.
    EXPECT_EQ(console::character_count(s.lines[12]), 10u + 9u + 47u + 1u);
    // The length checked above is in characters, not bytes: ten blanks, nine characters from the N
    // up to the first stroke, 47 strokes and one more make 67.
    EXPECT_TRUE(s.lines[12].starts_with("          Ntu =  │ ─")) << s.lines[12];
}

}  // namespace
}  // namespace cool
