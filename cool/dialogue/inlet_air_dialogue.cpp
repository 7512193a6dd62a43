#include "cool/inlet_air_dialogue.hpp"

#include <string>

#include "cool/texts.hpp"
#include "cool/typed_input.hpp"

namespace cool {

std::string_view inlet_air_fault_message(inlet_air_fault fault) {
    switch (fault) {
        case inlet_air_fault::pressure_not_positive: return texts::pressure_not_positive;
        case inlet_air_fault::temperature_at_boiling: return texts::temperature_at_boiling;
        case inlet_air_fault::no_moist_air_state: return texts::no_moist_air_state;
        case inlet_air_fault::wet_bulb_above_dry_bulb: return texts::wet_bulb_above_dry_bulb;
        case inlet_air_fault::dew_point_above_dry_bulb: return texts::dew_point_above_dry_bulb;
        case inlet_air_fault::relative_humidity_above_100: return texts::relative_humidity_above_100;
        case inlet_air_fault::mass_fraction_above_saturation: return texts::mass_fraction_above_saturation;
        case inlet_air_fault::none: break;
    }
    return {};
}

void change_pressure(console::terminal& console, std::string_view prompt, inlet_air& record, float& P_mbar) {
    const float typed = read_real_unchecked(console, prompt);
    // Each message stands after an empty line and before a pause, so that it
    // is read before the menu comes back.
    const auto pausing = [&](const auto& write_message) {
        console.write_free();
        write_message();
        console.pause();
    };
    const typed_pressure verdict = judge_pressure(typed);
    if (!pressure_taken(verdict)) {
        pausing([&] { write_pressure_message(console, verdict, typed); });
        return;
    }
    const inlet_air_fault fault = update_inlet_air_checked(record, typed);
    if (fault != inlet_air_fault::none) {
        pausing([&] { console.write_free(inlet_air_fault_message(fault)); });
        return;
    }
    P_mbar = typed;
    if (verdict != typed_pressure::within_atmosphere)
        pausing([&] { write_pressure_message(console, verdict, typed); });
}

namespace {

// The heading, one entry of each method, then an empty line, after which the
// layout ends.
void show_humidity_menu(console::terminal& console) {
    console::record_layout menu;
    for (const std::string_view line : texts::humidity_menu_heading) menu << line << console::new_line;
    for (const humidity_method_row& m : humidity_methods())
        menu << texts::humidity_menu_entry << std::to_string(static_cast<int>(m.method)) << texts::humidity_menu_choice
             << m.choice << console::new_line;
    menu << console::new_line;
    console.write(menu);
}

}  // namespace

void inlet_air_dialogue(console::terminal& console, inlet_air_wording wording, inlet_air& record,
                        float P_mbar) {
    const auto words = static_cast<std::size_t>(wording);
    inlet_air entry = record;  // the record changes only when the entry is accepted
    for (;;) {
        show_humidity_menu(console);
        const int number = ask_entry_number(console, texts::method_prompts[words], 1,
                                            static_cast<int>(humidity_methods().size()));
        const humidity_method_row& method = humidity_method(humidity_method_numbered(number));
        entry.humidity_method = method.method;
        console.write_free(method.titles[words]);
        console.write_free(method.blank_after_title);
        entry.TG_in_C = ask_real(console, method.prompts[0]);
        entry.*method.entered->member = ask_real(console, method.prompts[1]);

        const inlet_air_fault fault = check_inlet_air(entry, P_mbar);
        if (fault == inlet_air_fault::none) break;
        console.write_free();
        console.write_free(inlet_air_fault_message(fault));
        console.write_free();
    }
    update_inlet_air(entry, P_mbar);
    record = entry;
}

namespace {

// The lines of one humidity block.  `indent` leads every line of the block;
// `title_indent`, `value_indent` and `result_indent` follow it before the
// title, the entered values and the derived values.
struct block_style {
    std::string_view indent;
    std::string_view title_indent;
    std::string_view value_indent;
    std::string_view result_indent;
    bool change_menu;  // the change menu ends every method with two empty lines
};

void write_block(console::record_sink& sink, const inlet_air& a, const block_style& s) {
    using console::exponent;
    using console::field;
    using console::fixed;
    using console::new_line;
    const humidity_method_row& m = humidity_method(a.humidity_method);

    console::record_layout layout;
    layout << s.indent << s.title_indent << m.block_title << new_line;
    layout << s.indent << s.value_indent << m.labels[0] << fixed(6, 2) << new_line;
    layout << s.indent << s.value_indent << m.labels[1] << field(m.entered_layout) << new_line;
    if (m.shows_relative_humidity)
        layout << new_line << s.indent << s.result_indent << texts::relative_humidity_label << fixed(6, 2)
               << texts::relative_humidity_unit << new_line;
    // The derived mass and mole fractions, the last line of every method.
    layout << s.indent << s.result_indent << texts::mass_fraction_label << exponent(10, 4) << console::blanks(5)
           << texts::mole_fraction_label << exponent(10, 4) << new_line;
    const float entered = m.entered->of(a);
    if (m.shows_relative_humidity)
        sink.write(layout, {a.TG_in_C, entered, a.RH_in_pct, a.m1_in, a.x1_in});
    else
        sink.write(layout, {a.TG_in_C, entered, a.m1_in, a.x1_in});
    // The layout ends with one empty record.
    const int empty_records = s.change_menu ? 2 : m.empty_lines_after_summary;
    for (int i = 1; i < empty_records; ++i) sink.write_record("");
}

}  // namespace

void write_humidity_summary(console::record_sink& sink, const inlet_air& record) {
    // Every line begins with five blanks.
    write_block(sink, record, {"     ", "       ", "           ", "            ", false});
}

void write_humidity_change_menu(console::record_sink& sink, const inlet_air& record) {
    write_block(sink, record, {"", "             ", "                     ", "                      ", true});
}

}  // namespace cool
