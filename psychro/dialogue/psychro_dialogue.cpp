#include "psychro/psychro_dialogue.hpp"

#include "console/asking.hpp"
#include "psychro/psychro_form.hpp"
#include "psychro/psychro_recompute.hpp"

namespace psychro {
namespace {

// Keys are read as the first character of a line, in upper case.
char read_key(console::terminal& console) {
    const char c = console.read_char();
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// A new value for `field`: the prompt again, with the bell, until a number is typed.
double read_new_value(console::terminal& console, int field, temperature_unit unit) {
    return console::ask_number_until(
        console, [&] { write_value_prompt(console, field, unit); }, console::number_kind::real,
        [](double) { return true; }, [&] { write_bell(console); });
}

// A key of the main prompt other than "C" and "X": the field it asks for and
// the quantity it changes.  Fields 1 to 7 by their keys; "8" asks for the
// pressure and keeps the mole fraction; any other key is a new pressure, as "1".
struct key_meaning {
    int field;
    changed_quantity changed;
};
key_meaning value_key(char key) {
    if (key >= '1' && key < '1' + field_count) return {key - '0', field_quantity(key - '0')};
    if (key == '8') return {1, changed_quantity::pressure_keeping_mole_fraction};
    return {1, changed_quantity::pressure};
}

temperature_unit other_unit(temperature_unit unit) {
    return unit == temperature_unit::kelvin ? temperature_unit::celsius : temperature_unit::kelvin;
}

}  // namespace

void psychro_dialogue(console::terminal& console) { psychro_dialogue_observed(console, {}); }

void psychro_dialogue_observed(console::terminal& console, const form_observer& form_drawn) {
    write_start(console);
    shown_state shown = start_state();
    temperature_unit unit = temperature_unit::kelvin;
    form_option option = form_option::fixed_tdry;
    std::optional<refusal_reason> refusal;  // why the last change was not taken, shown once
    const moistair::message_sink newton_message = [&](std::string_view record) { console.write_record(record); };

    for (;;) {
        draw_form(console, shown, option, unit, refusal);
        if (form_drawn) form_drawn(shown, unit);
        refusal.reset();

        const char key = read_key(console);
        if (key == 'X') return;
        shown_state changed = shown;
        changed_quantity quantity = changed_quantity::none;
        if (key == 'C') {
            write_option_prompt(console);
            switch (read_key(console)) {
                case '1': option = form_option::fixed_tdry; break;
                case '2': option = form_option::fixed_m1; break;
                case '3':
                    // The same state in the other unit, recomputed as after a new RH.
                    shown = changed = switch_unit(shown, unit);
                    unit = other_unit(unit);
                    quantity = changed_quantity::relative_humidity;
                    break;
                default: break;
            }
        } else {
            const key_meaning asked = value_key(key);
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
        const recompute_result result = recompute(changed, quantity, option, unit, newton_message);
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
