// The form as a terminal shows it: the bytes of each drawing function played
// onto an 80 × 25 screen, then read back at rows and columns.
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "psychro/psychro_form.hpp"
#include "psychro/quantities.hpp"
#include "screen_model.hpp"

namespace psychro {
namespace {

using psychro_test::screen_model;

// What a drawing leaves on the screen.
template <class Draw>
screen_model shown_after(Draw draw) {
    std::istringstream in;
    std::ostringstream out;
    console::terminal console(in, out, true);
    draw(console);
    screen_model screen;
    screen.play(out.str());  // before the console ends its line
    return screen;
}

// The glyph is a string because a box-drawing character takes several bytes in UTF-8, which the
// fill constructor of std::string cannot repeat. A count of zero gives an empty string.
std::string repeated(std::string_view glyph, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += glyph;
    return s;
}

TEST(Form, StartFormShowsTheBoxTheFieldsAndTheStartValues) {
    const screen_model screen = shown_after([](console::terminal& c) {
        write_start(c);
        draw_form(c, start_state(), form_option::fixed_tdry, temperature_unit::kelvin);
    });
    EXPECT_EQ(screen.row_text(1), std::string(80, ' '));
    EXPECT_EQ(screen.text(2, 1, 74), "      ┌" + repeated("─", 66) + "┐");
    EXPECT_EQ(screen.text(3, 7, 68),
              "│   Psychrometric and Thermodynamic Properties:  Fixed P & Tdry    │");
    EXPECT_TRUE(screen.reverse(3, 56, 15));
    EXPECT_FALSE(screen.any_reverse(3, 8, 48));
    EXPECT_EQ(screen.text(4, 7, 68), "├" + repeated("─", 66) + "┤");
    EXPECT_EQ(screen.text(18, 7, 68), "└" + repeated("─", 66) + "┘");
    for (int row = 6; row <= 16; row += 2) EXPECT_EQ(screen.text(row, 7, 68), "│" + std::string(66, ' ') + "│");

    // Each field row: the key in reverse at column 9, the label from 13, the
    // value in reverse from 22, the unit text from 33, the box at 74.
    const char* rows[] = {
        "│ 1   P      =  1.013E+05 [Pa]                                     │",
        "│ 2   Tdry   =  300.0     [K]                                      │",
        "│ 3   Twet   =  282.3     [K]                                      │",
        "│ 4   Tdew   =  229.3     [K]         Enthalpy =   27.1     [kJ/kg]│",
        "│ 5   RH     =  0.235     [%]          Density =   1.18     [kg/m3]│",
        "│ 6   m1     =  5.102E-05 []            Volume =  0.850     [m3/kg]│",
        "│ 7   w      =  5.102E-05 [kg/kga]          x1 =  8.219E-05 []     │",
    };
    for (int k = 1; k <= 7; ++k) {
        const int row = 3 + 2 * k;
        SCOPED_TRACE(row);
        EXPECT_EQ(screen.text(row, 7, 68), rows[k - 1]);
        EXPECT_EQ(screen.text(row, 1, 6), "      ");
        EXPECT_TRUE(screen.reverse(row, 9, 1));
        EXPECT_FALSE(screen.any_reverse(row, 10, 12));
        EXPECT_TRUE(screen.reverse(row, 22, 10));
        EXPECT_FALSE(screen.any_reverse(row, 32, 24));
        if (k >= 4) {
            EXPECT_TRUE(screen.reverse(row, 56, 10));
        }
        EXPECT_FALSE(screen.any_reverse(row, 66, 9));
    }

    // The command line, with the cursor at its end.
    EXPECT_EQ(screen.row_text(24), "      C  to change option    X  to exit    Enter No.  to change data... " +
                                       std::string(8, ' '));
    EXPECT_TRUE(screen.reverse(24, 6, 3));
    EXPECT_TRUE(screen.reverse(24, 29, 3));
    EXPECT_TRUE(screen.reverse(24, 43, 11));
    EXPECT_FALSE(screen.any_reverse(24, 54, 19));
    EXPECT_EQ(screen.cursor_row(), 24);
    EXPECT_EQ(screen.cursor_column(), 73);
    for (const int row : {19, 20, 21, 22, 23, 25}) EXPECT_EQ(screen.row_text(row), std::string(80, ' '));
    EXPECT_EQ(screen.scrolls(), 0);
}

TEST(Form, CelsiusChangesTheUnitsOfTheThreeTemperaturesOnly) {
    shown_state s = switch_unit(start_state(), temperature_unit::kelvin);
    const screen_model screen = shown_after(
        [&](console::terminal& c) { draw_form(c, s, form_option::fixed_m1, temperature_unit::celsius); });
    EXPECT_EQ(screen.text(7, 22, 14), " 26.85     [C]");
    EXPECT_EQ(screen.text(9, 33, 3), "[C]");
    EXPECT_EQ(screen.text(11, 33, 41), "[C]         Enthalpy =   27.1     [kJ/kg]");
    EXPECT_EQ(screen.text(5, 33, 4), "[Pa]");
    EXPECT_EQ(screen.text(3, 56, 15), "Fixed P & m1   ");
}

TEST(Form, ZeroHumidityIsShownAsZero) {
    shown_state s = start_state();
    s.RH = s.m1 = s.w = s.x1 = 0.0;
    const screen_model screen = shown_after([&](console::terminal& c) { write_values(c, s); });
    EXPECT_EQ(screen.text(13, 22, 10), "  0.00    ");
    EXPECT_EQ(screen.text(17, 22, 10), "  0.00    ");
    EXPECT_EQ(screen.text(17, 56, 10), "  0.00    ");
}

TEST(Form, ValuePromptsOnRow24) {
    struct test_case { int field; temperature_unit unit; const char* text; };
    const test_case cases[] = {
        {1, temperature_unit::kelvin, " NEW VALUE (P [Pa])   "},
        {2, temperature_unit::kelvin, " NEW VALUE (Td [K])   "},
        {2, temperature_unit::celsius, " NEW VALUE (Td [C])   "},
        {3, temperature_unit::kelvin, " NEW VALUE (Tw [K])   "},
        {3, temperature_unit::celsius, " NEW VALUE (Tw [C])   "},
        {4, temperature_unit::kelvin, " NEW VALUE (Tdew [K])   "},
        {4, temperature_unit::celsius, " NEW VALUE (Tdew [C])   "},
        {5, temperature_unit::celsius, " NEW VALUE (R.H. [%])   "},
        {6, temperature_unit::kelvin, " NEW VALUE (m1 [])      "},
        {7, temperature_unit::kelvin, " NEW VALUE (w [kg/kg dry air])   "},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.text);
        const screen_model screen = shown_after([&](console::terminal& con) {
            draw_form(con, start_state(), form_option::fixed_tdry, c.unit);
            write_value_prompt(con, c.field, c.unit);
        });
        const std::string text = c.text;
        EXPECT_EQ(screen.text(24, 1, 29 + static_cast<int>(text.size())),
                  std::string(20, ' ') + " SPECIFY " + text);
        EXPECT_TRUE(screen.reverse(24, 21, 9));
        EXPECT_FALSE(screen.any_reverse(24, 30, 40));
        EXPECT_EQ(screen.cursor_column(), 30 + static_cast<int>(text.size()));
        // The command line is gone from the row.
        EXPECT_EQ(screen.text(24, 30 + static_cast<int>(text.size()), 80 - 29 - static_cast<int>(text.size())),
                  std::string(static_cast<std::size_t>(80 - 29 - static_cast<int>(text.size())), ' '));
    }
}

TEST(Form, OptionPromptOnRow24) {
    const screen_model screen = shown_after([](console::terminal& c) {
        draw_form(c, start_state(), form_option::fixed_tdry, temperature_unit::kelvin);
        write_option_prompt(c);
    });
    EXPECT_EQ(screen.row_text(24).substr(0, 61),
              "     1 Fixed Tdry 2 Fixed m1   3 Change Unit [K/C]  ---> No. ");
    EXPECT_TRUE(screen.reverse(24, 6, 1));
    EXPECT_TRUE(screen.reverse(24, 19, 1));
    EXPECT_TRUE(screen.reverse(24, 32, 1));
    EXPECT_FALSE(screen.any_reverse(24, 7, 12));
    EXPECT_EQ(screen.cursor_column(), 62);
}

TEST(Form, EchoWaitNoticeAndBell) {
    const screen_model screen = shown_after([](console::terminal& c) {
        draw_form(c, start_state(), form_option::fixed_tdry, temperature_unit::kelvin);
        echo_value(c, 5, 50.0);
        echo_value(c, 1, 101325.0);
        write_wait_notice(c);
        write_bell(c);
    });
    EXPECT_EQ(screen.text(13, 22, 10), "  50.0    ");
    EXPECT_TRUE(screen.reverse(13, 22, 10));
    EXPECT_EQ(screen.text(5, 22, 10), " 1.013E+05");
    EXPECT_EQ(screen.text(21, 31, 17), "Plesase wait !!!!");
    EXPECT_EQ(screen.text(21, 1, 30), std::string(30, ' '));
    EXPECT_EQ(screen.bells(), 1);
}

TEST(Form, RefusalMessagesFitBesideTheBox) {
    for (const refusal_reason r :
         {refusal_reason::non_positive_pressure, refusal_reason::humidity_above_100,
          refusal_reason::mass_fraction_range, refusal_reason::vapour_pressure, refusal_reason::supersaturated,
          refusal_reason::no_state, refusal_reason::above_saturation}) {
        const std::string_view message = refusal_message(r);
        EXPECT_EQ(message.substr(0, 10), "** Error: ");
        EXPECT_LE(message.size() + 7, 80u) << message;
        const screen_model screen = shown_after([&](console::terminal& c) {
            draw_form(c, start_state(), form_option::fixed_tdry, temperature_unit::kelvin, r);
        });
        EXPECT_EQ(screen.text(21, 8, static_cast<int>(message.size())), message);
        EXPECT_EQ(screen.cursor_row(), 24);
        EXPECT_EQ(screen.cursor_column(), 73);
    }
}

// The names that a batch and a Python module take from the form's table, in
// either unit: of the naming rule, identifiers, each once.
TEST(FormQuantities, MachineNamesFollowTheRuleInEitherUnit) {
    for (const temperature_unit unit : {temperature_unit::kelvin, temperature_unit::celsius}) {
        std::set<std::string> names;
        for (const form_quantity& row : form_quantities) {
            const shown_quantity& q = row.in(unit);
            // The humidity ratio, kg/kg dry air, is named as a pure number, as m1 and x1 are.
            if (q.member != &shown_state::w) {
                EXPECT_EQ(q.name, fields::machine_name(q.symbol, q.unit).view());
            }
            EXPECT_TRUE(fields::is_identifier(q.name)) << q.name;
            EXPECT_TRUE(names.insert(std::string(q.name)).second) << q.name << " twice";
        }
        EXPECT_TRUE(names.contains(unit == temperature_unit::kelvin ? "Tdew_K" : "Tdew_C"));
    }
}

}  // namespace
}  // namespace psychro
