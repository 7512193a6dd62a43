#include "cool/inlet_air_dialogue.hpp"

#include "cool/texts.hpp"
#include "cool/typed_input.hpp"

namespace cool {

namespace {

const texts::humidity_wording& wording_of(inlet_air_wording wording) {
    switch (wording) {
        case inlet_air_wording::natural_draft: return texts::natural_humidity_wording;
        case inlet_air_wording::cross_flow: return texts::crossflow_humidity_wording;
        case inlet_air_wording::mechanical_draft: break;
    }
    return texts::mechanical_humidity_wording;
}

}  // namespace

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

void change_pressure(console::Console& console, std::string_view prompt, inlet_air& record, float& P_mbar) {
    const float typed = read_real_unchecked(console, prompt);
    const inlet_air_fault fault = update_inlet_air_checked(record, typed);
    if (fault == inlet_air_fault::none) {
        P_mbar = typed;
        return;
    }
    console.write_free();
    console.write_free(inlet_air_fault_message(fault));
    console.pause();
}

void inlet_air_dialogue(console::Console& console, inlet_air_wording wording, inlet_air& record,
                        float P_mbar) {
    const texts::humidity_wording& words = wording_of(wording);
    inlet_air entry = record;  // the record changes only when the entry is accepted
    for (;;) {
        console::Layout menu;
        for (const std::string_view line : texts::humidity_menu) menu << line << console::new_line;
        // The last item of the menu is the empty line; the layout ends after it.
        console.write(menu);

        const int method =
            ask_entry_number(console, words.method_prompt, humidity_from_wet_bulb, humidity_from_mass_fraction);
        entry.humidity_method = method;

        const auto index = static_cast<std::size_t>(method - 1);
        const texts::humidity_questions& prompts = texts::humidity_method_questions[index];
        console.write_free(words.titles[index]);
        console.write_free(prompts.blank);
        entry.TG_in_C = ask_real(console, prompts.first_prompt);
        const float second = ask_real(console, prompts.second_prompt);
        switch (method) {
            case humidity_from_wet_bulb: entry.Twb_C = second; break;
            case humidity_from_dew_point: entry.Tdew_C = second; break;
            case humidity_from_relative_humidity: entry.RH_in_pct = second; break;
            default: entry.m1_in = second; break;
        }

        const inlet_air_fault fault = check_inlet_air(entry, P_mbar);
        if (fault == inlet_air_fault::none || fault == inlet_air_fault::pressure_not_positive) break;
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
    bool two_empty_lines_after_each;  // the change menu ends every method with two
};

void write_block(console::RecordSink& sink, const inlet_air& a, const block_style& s) {
    using console::exponent;
    using console::fixed;
    using console::new_line;
    if (a.humidity_method < humidity_from_wet_bulb || a.humidity_method > humidity_from_mass_fraction)
        return;  // no block for a method outside the menu
    const auto& labels = texts::humidity_blocks[static_cast<std::size_t>(a.humidity_method - 1)];
    const bool wet_bulb = a.humidity_method == humidity_from_wet_bulb;
    const bool mass_fraction = a.humidity_method == humidity_from_mass_fraction;
    // The second entered value: a temperature, or a relative humidity or mass
    // fraction with one decimal.
    float second = a.m1_in;
    if (wet_bulb) second = a.Twb_C;
    if (a.humidity_method == humidity_from_dew_point) second = a.Tdew_C;
    if (a.humidity_method == humidity_from_relative_humidity) second = a.RH_in_pct;
    const int second_decimals = a.humidity_method >= humidity_from_relative_humidity ? 1 : 2;

    console::Layout layout;
    layout << s.indent << s.title_indent << labels.title << new_line;
    layout << s.indent << s.value_indent << labels.entered[0] << fixed(6, 2) << new_line;
    layout << s.indent << s.value_indent << labels.entered[1] << fixed(6, second_decimals) << new_line;
    // Only the wet-bulb method shows the relative humidity it gives.
    if (wet_bulb)
        layout << new_line << s.indent << s.result_indent << texts::relative_humidity_label << fixed(6, 2)
               << texts::relative_humidity_unit << new_line;
    // The derived mass and mole fractions, the last line of every method.
    layout << s.indent << s.result_indent << texts::mass_fraction_label << exponent(10, 4) << console::blanks(5)
           << texts::mole_fraction_label << exponent(10, 4) << new_line;
    if (mass_fraction) layout << new_line;
    if (wet_bulb)
        sink.write(layout, {a.TG_in_C, second, a.RH_in_pct, a.m1_in, a.x1_in});
    else
        sink.write(layout, {a.TG_in_C, second, a.m1_in, a.x1_in});
    // The layout ends with one empty line (the mass fraction's with two); the
    // change menu has a second after every method.
    if (s.two_empty_lines_after_each && !mass_fraction) sink.write_record("");
}

}  // namespace

void write_humidity_summary(console::RecordSink& sink, const inlet_air& record) {
    // Every line begins with five blanks.
    write_block(sink, record, {"     ", "       ", "           ", "            ", false});
}

void write_humidity_change_menu(console::RecordSink& sink, const inlet_air& record) {
    write_block(sink, record, {"", "             ", "                     ", "                      ", true});
}

}  // namespace cool
