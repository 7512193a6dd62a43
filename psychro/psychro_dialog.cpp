#include "psychro/psychro_dialog.hpp"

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
    for (;;) {
        write_value_prompt(console, field, unit);
        if (const auto value = console.read_number(console::NumberKind::real)) return *value;
        write_bell(console);
    }
}

void set_field(State& s, int field, double value) {
    switch (field) {
        case 1: s.P = value; break;
        case 2: s.Tdry = value; break;
        case 3: s.Twet = value; break;
        case 4: s.Tdew = value; break;
        case 5: s.RH = value; break;
        case 6: s.m1 = value; break;
        case 7: s.w = value; break;
        default: break;
    }
}

Unit other_unit(Unit unit) { return unit == Unit::kelvin ? Unit::celsius : Unit::kelvin; }

}  // namespace

void psychro_dialog(console::Console& console) {
    write_start(console);
    State shown = start_state();
    Unit unit = Unit::kelvin;
    Option option = Option::fixed_tdry;
    std::optional<Refusal> refusal;  // why the last change was not taken, shown once
    const moistair::MessageSink newton_message = [&](std::string_view record) { console.write_record(record); };

    for (;;) {
        draw_form(console, shown, option, unit, refusal);
        refusal.reset();

        // The command character also names the quantity changed.
        char command = read_key(console);
        if (command == 'X') return;
        State changed = shown;
        if (command == 'C') {
            write_option_prompt(console);
            switch (read_key(console)) {
                case '1': option = Option::fixed_tdry; break;
                case '2': option = Option::fixed_m1; break;
                case '3':
                    // The same state in the other unit, recomputed as after a new RH.
                    shown = changed = switch_unit(shown, unit);
                    unit = other_unit(unit);
                    command = '5';
                    break;
                default: break;
            }
        } else {
            // Fields 1 to 7 by their keys.  "8" asks for the pressure and keeps
            // the mole fraction; any other key is a new pressure, as "1".
            const int field = command >= '1' && command <= '7' ? command - '0' : 1;
            if (command != '8') command = static_cast<char>('0' + field);
            const double value = read_new_value(console, field, unit);
            echo_value(console, field, value);
            refusal = check_entered_value(field, value);
            if (refusal) {
                write_bell(console);
                continue;
            }
            set_field(changed, field, value);
        }

        write_wait_notice(console);
        const RecomputeResult result = recompute(changed, command, option, unit, newton_message);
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
