#include "psychro/psychro_dialog.hpp"

#include "console/asking.hpp"
#include "psychro/psychro_form.hpp"
#include "psychro/psychro_recompute.hpp"

namespace psychro {
namespace {

// Keys are read as the first character of a line, in upper case.
char read_key(console::Console& console) {
    const char c = console.read_char();
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// A new value for `field`: the prompt again, with the bell, until a number is typed.
double read_new_value(console::Console& console, int field, Unit unit) {
    return console::ask_number_until(
        console, [&] { write_value_prompt(console, field, unit); }, console::NumberKind::real,
        [](double) { return true; }, [&] { write_bell(console); });
}

// A key of the main prompt other than "C" and "X": the field it asks for and
// the quantity it changes.  Fields 1 to 7 by their keys; "8" asks for the
// pressure and keeps the mole fraction; any other key is a new pressure, as "1".
struct ValueKey {
    int field;
    Quantity changed;
};
ValueKey value_key(char key) {
    if (key >= '1' && key < '1' + field_count) return {key - '0', field_quantity(key - '0')};
    if (key == '8') return {1, Quantity::pressure_keeping_mole_fraction};
    return {1, Quantity::pressure};
}

Unit other_unit(Unit unit) { return unit == Unit::kelvin ? Unit::celsius : Unit::kelvin; }

}  // namespace

void psychro_dialog(console::Console& console) { psychro_dialog_observed(console, {}); }

void psychro_dialog_observed(console::Console& console, const FormDrawn& form_drawn) {
    write_start(console);
    ShownState shown = start_state();
    Unit unit = Unit::kelvin;
    Option option = Option::fixed_tdry;
    std::optional<Refusal> refusal;  // why the last change was not taken, shown once
    const moistair::MessageSink newton_message = [&](std::string_view record) { console.write_record(record); };

    for (;;) {
        draw_form(console, shown, option, unit, refusal);
        if (form_drawn) form_drawn(shown, unit);
        refusal.reset();

        const char key = read_key(console);
        if (key == 'X') return;
        ShownState changed = shown;
        Quantity quantity = Quantity::none;
        if (key == 'C') {
            write_option_prompt(console);
            switch (read_key(console)) {
                case '1': option = Option::fixed_tdry; break;
                case '2': option = Option::fixed_m1; break;
                case '3':
                    // The same state in the other unit, recomputed as after a new RH.
                    shown = changed = switch_unit(shown, unit);
                    unit = other_unit(unit);
                    quantity = Quantity::relative_humidity;
                    break;
                default: break;
            }
        } else {
            const ValueKey asked = value_key(key);
            const double value = read_new_value(console, asked.field, unit);
            echo_value(console, asked.field, value);
            refusal = check_entered_value(asked.changed, value);
            if (refusal) {
                write_bell(console);
                continue;
            }
            field_of(changed, asked.field) = value;
            quantity = asked.changed;
        }

        write_wait_notice(console);
        const RecomputeResult result = recompute(changed, quantity, option, unit, newton_message);
        if (result.dried) {
            write_bell(console);
            write_wait_notice(console);
        }
        if (result.refusal) {
            refusal = result.refusal;
            write_bell(console);
        } else {
            shown = result.state;
        }
        write_values(console, shown);
        write_command_line(console);
    }
}

}  // namespace psychro
