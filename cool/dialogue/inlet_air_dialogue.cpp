#include "cool/inlet_air_dialogue.hpp"

#include "cool/typed_input.hpp"

namespace cool {

namespace {

namespace texts {

constexpr std::string_view humidity_menu[] = {
    "        Inlet temperature and humidity of air ",
    "",
    "                            MENU ",
    "          1. Calculate humidity from wet & dry bulb temperature",
    "          2. Calculate humidity from dew-point temperature",
    "          3. Calculate humidity from relative humidity",
    "          4. Calculate humidity from mass fraction (m1,in)",
    "",
};

struct wording_texts {
    std::string_view method_prompt;
    std::string_view titles[4];
};

constexpr wording_texts mechanical_draft{
    "       - Which one do you want ? (# 1,2,...) : ",
    {"           1. Calculate humidity from wet & dry bulb Temp. ",
     "           2. Calculate humidity from Dew-Point temperature",
     "           3. Calculate humidity from relative humidity",
     "           4. Calculate humidity from mass fraction (m1,in)"},
};

constexpr wording_texts natural_draft{
    "          - Which one do you want ? (# 1,2,...): ",
    {"           1. Calculate humidity from wet & dry bulb temp. ",
     "           2. Calculate humidity from Dew-point temperature",
     "          3. Calculate humidity from relative humidity",
     "           4. Calculate humidity from mass fraction (m1,in)"},
};

constexpr wording_texts cross_flow{
    mechanical_draft.method_prompt,
    {mechanical_draft.titles[0], natural_draft.titles[1], mechanical_draft.titles[2],
     mechanical_draft.titles[3]},
};

// Per method: the empty line after the title and the two value prompts.
struct method_texts {
    std::string_view empty_line;
    std::string_view first_prompt;
    std::string_view second_prompt;
};

constexpr method_texts method_prompts[4] = {
    {"  ", "                  Dry-bulb temperature (C°) ? = ", "                  Wet-bulb temperature (C°) ? = "},
    {"   ", "                  Dry-bulb temperature (C°) ?  = ", "                  Dew-point temperature (C°) ? = "},
    {"  ", "                 Dry-bulb temperature (C°)   ? = ", "                 Relative humidity (%)       ? = "},
    {"  ", "                 Dry-bulb temperature (C°)   ? = ", "                 Mass fraction     m1        ? = "},
};

// Inlet air that the conversion cannot turn into a state of moist air.
constexpr std::string_view pressure_not_positive = "** Error: the barometric pressure must be above 0 millibars.";
constexpr std::string_view temperature_at_boiling =
    "** Error: a temperature is at or above the boiling point at this pressure.";
constexpr std::string_view no_moist_air_state = "** Error: these values give no state of moist air.";
constexpr std::string_view wet_bulb_above_dry_bulb =
    "** Error: the wet-bulb temperature cannot be above the dry-bulb temperature.";
constexpr std::string_view dew_point_above_dry_bulb =
    "** Error: the dew-point temperature cannot be above the dry-bulb temperature.";
constexpr std::string_view relative_humidity_above_100 = "** Error: the relative humidity cannot exceed 100 %.";
constexpr std::string_view mass_fraction_above_saturation =
    "** Error: the mass fraction exceeds that of saturated air at this temperature and pressure.";

}  // namespace texts

const texts::wording_texts& wording_of(inlet_air_wording wording) {
    switch (wording) {
        case inlet_air_wording::natural_draft: return texts::natural_draft;
        case inlet_air_wording::cross_flow: return texts::cross_flow;
        case inlet_air_wording::mechanical_draft: break;
    }
    return texts::mechanical_draft;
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
    const texts::wording_texts& words = wording_of(wording);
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
        const texts::method_texts& prompts = texts::method_prompts[index];
        console.write_free(words.titles[index]);
        console.write_free(prompts.empty_line);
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
    auto line = [&](console::Layout& layout, std::string_view indent, std::string_view text) -> console::Layout& {
        return layout << s.indent << indent << text;
    };
    // The derived mass and mole fractions, the last line of every method.
    auto fractions_line = [&](console::Layout& layout) -> console::Layout& {
        return line(layout, s.result_indent, "* m1,in = ")
               << exponent(10, 4) << console::blanks(5) << "x1,in = " << exponent(10, 4) << new_line;
    };
    console::Layout layout;
    switch (a.humidity_method) {
        case humidity_from_wet_bulb:
            line(layout, s.title_indent, "( Humidity from wet & dry bulb temperature )") << new_line;
            line(layout, s.value_indent, "dry-bulb temperature [°C] = ") << fixed(6, 2) << new_line;
            line(layout, s.value_indent, "wet-bulb temperature [°C] = ") << fixed(6, 2) << new_line << new_line;
            line(layout, s.result_indent, "* R.H.= ") << fixed(6, 2) << "%" << new_line;
            fractions_line(layout);
            sink.write(layout, {a.TG_in_C, a.Twb_C, a.RH_in_pct, a.m1_in, a.x1_in});
            break;
        case humidity_from_dew_point:
            line(layout, s.title_indent, "( Humidity from dew-point temperature )") << new_line;
            line(layout, s.value_indent, "dry-bulb temperature  [°C] = ") << fixed(6, 2) << new_line;
            line(layout, s.value_indent, "dew-point temperature [°C] = ") << fixed(6, 2) << new_line;
            fractions_line(layout);
            sink.write(layout, {a.TG_in_C, a.Tdew_C, a.m1_in, a.x1_in});
            break;
        case humidity_from_relative_humidity:
            line(layout, s.title_indent, "( Humidity from relative humidity )") << new_line;
            line(layout, s.value_indent, "dry-bulb temperature [°C]   = ") << fixed(6, 2) << new_line;
            line(layout, s.value_indent, "Relative humidity (%)       = ") << fixed(6, 1) << new_line;
            fractions_line(layout);
            sink.write(layout, {a.TG_in_C, a.RH_in_pct, a.m1_in, a.x1_in});
            break;
        case humidity_from_mass_fraction:
            line(layout, s.title_indent, "( Humidity from mass fraction )") << new_line;
            line(layout, s.value_indent, "dry-bulb temperature [°C]   = ") << fixed(6, 2) << new_line;
            line(layout, s.value_indent, "Mass fraction       m1,in   = ") << fixed(6, 1) << new_line;
            fractions_line(layout) << new_line;
            sink.write(layout, {a.TG_in_C, a.m1_in, a.m1_in, a.x1_in});
            return;  // already followed by two empty lines
        default:
            return;  // no block for a method outside the menu
    }
    // The layout ends with one empty line; the change menu has a second.
    if (s.two_empty_lines_after_each) sink.write_record("");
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
