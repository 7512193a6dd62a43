/*
 * Turns the one humidity entry of the inlet air into relative humidity, mass fraction, mole
 * fraction and vapour pressure, and handles the questions and printed blocks around it. The
 * dialogue stores the method number, the dry bulb and one further value in the record, then has
 * the derived values computed at the barometric pressure and stored beside them. The block writers
 * only read the record, so it must be updated before printing whenever an entry or the pressure
 * has changed. The method number selects the formula, the prompts and the printed block alike.
 */
#include "cool/inlet_air.hpp"

#include <cmath>

#include "moistair/moist_air.hpp"

namespace cool {

namespace {

namespace texts {

// The numbers shown here must agree with the humidity_from_… constants, because the dialogue
// compares the typed answer with those constants and not with this text.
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
    // In method order: the dialogue reads titles[method - 1].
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

// Copies the prompt and titles 1, 3 and 4 from the mechanical wording and title 2 from the natural
// one, so an edit there changes the cross-flow dialogue too. Both must be defined above this
// constant.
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

// One row per method, 1 … 4, shared by the three wordings. The second answer is stored by method
// number, so with two rows swapped the user would be asked for one quantity and it would be stored
// as another.
constexpr method_texts method_prompts[4] = {
    {"  ", "                  Dry-bulb temperature (C°) ? = ", "                  Wet-bulb temperature (C°) ? = "},
    {"   ", "                  Dry-bulb temperature (C°) ?  = ", "                  Dew-point temperature (C°) ? = "},
    {"  ", "                 Dry-bulb temperature (C°)   ? = ", "                 Relative humidity (%)       ? = "},
    {"  ", "                 Dry-bulb temperature (C°)   ? = ", "                 Mass fraction     m1        ? = "},
};

}  // namespace texts

// Ratio of the molar masses of water and air, 18/29 in 32-bit arithmetic.
constexpr float water_air_molar_mass_ratio = 0.62068963f;
// Used when the mole fraction is known first (method 3); the opposite conversion uses the ratio
// above. The two agree apart from 32-bit rounding.
constexpr float molar_mass_water = 18.0f;
constexpr float molar_mass_air = 29.0f;
// The mean absolute temperature of the wet-bulb correction counts from 273.13 K.
constexpr float wet_bulb_mean_offset_K = 273.13f;

// Returns a reference to a constant with static lifetime, so callers may keep it. The mechanical
// wording also serves as the fallback for a value outside the enumeration.
const texts::wording_texts& wording_of(inlet_air_wording wording) {
    switch (wording) {
        case inlet_air_wording::natural_draft: return texts::natural_draft;
        case inlet_air_wording::cross_flow: return texts::cross_flow;
        case inlet_air_wording::mechanical_draft: break;
    }
    return texts::mechanical_draft;
}

// Mole fraction, vapour pressure and relative humidity from the mass fraction.
inlet_air_humidity from_mass_fraction(float m1, float TG_C, float P_mbar) {
    // Zeroing leaves `finite` false here; compute_inlet_air sets it once the method's values are
    // complete.
    inlet_air_humidity h{};
    h.m1_in = m1;
    // Moles of water over all moles, m1/18 / ((1 - m1)/29 + m1/18), multiplied through by 18. With
    // m1 = 0.01: 0.01 / (0.99 · 0.62069 + 0.01) = 0.0160, which at 1000 mbar is a vapour pressure
    // of 16.0 mbar.
    h.x1_in = m1 / ((1.0f - m1) * water_air_molar_mass_ratio + m1);
    h.pv_in_mbar = h.x1_in * P_mbar;
    // Relative to saturation at the dry bulb, and not capped: entries that imply more vapour than
    // the air can hold give more than 100 %.
    h.RH_in_pct = h.pv_in_mbar / moistair::water_saturation_pressure_hw(TG_C) * 100.0f;
    return h;
}

}  // namespace

// Starts from the values already in the record, so an unknown method number returns them
// unchanged. The record itself is not modified, which lets a caller try a pressure or an entry and
// look at `finite` before storing anything.
inlet_air_humidity compute_inlet_air(const inlet_air& a, float P_mbar) {
    inlet_air_humidity h{a.RH_in_pct, a.m1_in, a.x1_in, a.pv_in_mbar, true};
    switch (a.humidity_method) {
        case humidity_from_wet_bulb: {
            // Saturation at the wet bulb, less the sensible heat that the air gives
            // up cooling to it, over the latent heat at the mean temperature.
            const float ws = moistair::saturation_humidity_ratio(P_mbar, a.Twb_C).value;
            // The heat capacity and the latent heat below are both taken at this mean of the two
            // bulb temperatures, in kelvin. For 30 °C dry and 20 °C wet, Tm = 25 + 273.13 = 298.13
            // K.
            const float Tm = (a.TG_in_C + a.Twb_C) / 2.0f + wet_bulb_mean_offset_K;
            const float Cpm =
                (1044.66f - 0.31597f * Tm + 0.0007079f * Tm * Tm - 2.703E-07f * Tm * Tm * Tm) / 1.08f;
            const float Hfg = (373.15f - Tm) * 2597.0f + 2257000.0f;
            // ws is per kg of dry air; ws / (ws + 1) makes it a fraction of the moist air. In the
            // 30/20 °C example Cpm is about 932 and Hfg about 2.452E+06, so the 10 K difference
            // takes about 0.0038 off the saturated mass fraction. Equal bulb temperatures take
            // nothing off and leave saturated air.
            const float m1 = ws / (ws + 1.0f) - (Cpm / Hfg) * (a.TG_in_C - a.Twb_C);
            h = from_mass_fraction(m1, a.TG_in_C, P_mbar);
            break;
        }
        case humidity_from_dew_point: {
            // Cooling to the dew point at constant pressure does not change the moisture content,
            // so the saturated ratio at Tdew is that of the inlet air. A ratio of 0.02 gives m1 =
            // 0.02 / 1.02 = 0.0196.
            const float ws = moistair::saturation_humidity_ratio(P_mbar, a.Tdew_C).value;
            h = from_mass_fraction(ws / (ws + 1.0f), a.TG_in_C, P_mbar);
            break;
        }
        case humidity_from_relative_humidity:
            h.RH_in_pct = a.RH_in_pct;
            // Runs opposite to from_mass_fraction: vapour pressure, then mole fraction, then mass
            // fraction. With a saturation pressure of 40 mbar, 50 % and P = 1000 mbar: pv = 20
            // mbar, x1 = 0.02 and m1 = 0.36 / (28.42 + 0.36) = 0.0125.
            h.pv_in_mbar = moistair::water_saturation_pressure_hw(a.TG_in_C) * a.RH_in_pct / 100.0f;
            h.x1_in = h.pv_in_mbar / P_mbar;
            h.m1_in = molar_mass_water * h.x1_in /
                      ((1.0f - h.x1_in) * molar_mass_air + molar_mass_water * h.x1_in);
            break;
        case humidity_from_mass_fraction:
            h = from_mass_fraction(a.m1_in, a.TG_in_C, P_mbar);
            break;
        default:
            break;
    }
    // Tested after the switch so that it covers every method. It catches infinities and NaN only;
    // a finite value outside its physical range passes.
    h.finite = std::isfinite(h.RH_in_pct) && std::isfinite(h.m1_in) && std::isfinite(h.x1_in) &&
               std::isfinite(h.pv_in_mbar);
    return h;
}

// The entry of the current method comes back unchanged, so repeated calls, also at another
// pressure, do not drift. RH_in_pct and m1_in are entries for methods 3 and 4 but results for the
// others, so a value typed for one of them is overwritten while another method is in force.
void update_inlet_air(inlet_air& record, float P_mbar) {
    const inlet_air_humidity h = compute_inlet_air(record, P_mbar);
    record.RH_in_pct = h.RH_in_pct;
    record.m1_in = h.m1_in;
    record.x1_in = h.x1_in;
    record.pv_in_mbar = h.pv_in_mbar;
}

// The menu is written once; after an answer outside 1 … 4 only the question is repeated. Both
// temperatures or fractions are then taken as typed, without a range test.
void inlet_air_dialogue(console::Console& console, inlet_air_wording wording, inlet_air& record,
                        float P_mbar) {
    console::Layout menu;
    for (const std::string_view line : texts::humidity_menu) menu << line << console::new_line;
    // The last item of the menu is the empty line; the layout ends after it.
    console.write(menu);

    const texts::wording_texts& words = wording_of(wording);
    int method = 0;
    while (method < humidity_from_wet_bulb || method > humidity_from_mass_fraction) {
        const double answer = console.ask_number(words.method_prompt, console::NumberKind::integer);
        // Tested as a double before the cast, because converting a value that does not fit an int
        // is undefined. The method stays 0 otherwise, which keeps the loop going.
        if (answer >= humidity_from_wet_bulb && answer <= humidity_from_mass_fraction)
            method = static_cast<int>(answer);
    }
    record.humidity_method = method;

    const auto index = static_cast<std::size_t>(method - 1);
    const texts::method_texts& prompts = texts::method_prompts[index];
    console.write_free(words.titles[index]);
    console.write_free(prompts.empty_line);
    auto ask = [&](std::string_view text) {
        return static_cast<float>(console.ask_number(text, console::NumberKind::real));
    };
    record.TG_in_C = ask(prompts.first_prompt);
    const float second = ask(prompts.second_prompt);
    // Only the field belonging to the method receives the second answer; the default can only be
    // method 4, as the loop above admits nothing else.
    switch (method) {
        case humidity_from_wet_bulb: record.Twb_C = second; break;
        case humidity_from_dew_point: record.Tdew_C = second; break;
        case humidity_from_relative_humidity: record.RH_in_pct = second; break;
        default: record.m1_in = second; break;
    }
    // Has to come last: it reads the method and both entries from the record.
    update_inlet_air(record, P_mbar);
}

namespace {

// The lines of one humidity block.  `indent` leads every line of the summary
// block; `title`, `value_indent` and `result_indent` are the texts before the
// title, the entered values and the derived values.
struct block_style {
    std::string_view indent;
    std::string_view title_indent;
    std::string_view value_indent;
    std::string_view result_indent;
    bool two_empty_lines_after_each;  // the change menu ends every method with two
};

// Each case builds a layout whose number fields are filled in order from the list given to
// sink.write, so a field and its value must be added, removed or moved together.
void write_block(console::RecordSink& sink, const inlet_air& a, const block_style& s) {
    using console::exponent;
    using console::fixed;
    using console::new_line;
    // Returns the layout so that the number fields can be chained on after the text.
    auto line = [&](console::Layout& layout, std::string_view indent, std::string_view text) -> console::Layout& {
        return layout << s.indent << indent << text;
    };
    console::Layout layout;
    switch (a.humidity_method) {
        case humidity_from_wet_bulb:
            line(layout, s.title_indent, "( Humidity from wet & dry bulb temperature )") << new_line;
            line(layout, s.value_indent, "dry-bulb temperature [°C] = ") << fixed(6, 2) << new_line;
            line(layout, s.value_indent, "wet-bulb temperature [°C] = ") << fixed(6, 2) << new_line << new_line;
            line(layout, s.result_indent, "* R.H.= ") << fixed(6, 2) << "%" << new_line;
            line(layout, s.result_indent, "* m1,in = ") << exponent(10, 4) << console::blanks(5) << "x1,in = "
                                                        << exponent(10, 4) << new_line;
            // Five fields, five values. This is the only block that prints the relative humidity
            // as a result.
            sink.write(layout, {a.TG_in_C, a.Twb_C, a.RH_in_pct, a.m1_in, a.x1_in});
            break;
        case humidity_from_dew_point:
            line(layout, s.title_indent, "( Humidity from dew-point temperature )") << new_line;
            line(layout, s.value_indent, "dry-bulb temperature  [°C] = ") << fixed(6, 2) << new_line;
            line(layout, s.value_indent, "dew-point temperature [°C] = ") << fixed(6, 2) << new_line;
            line(layout, s.result_indent, "* m1,in = ") << exponent(10, 4) << console::blanks(5) << "x1,in = "
                                                        << exponent(10, 4) << new_line;
            sink.write(layout, {a.TG_in_C, a.Tdew_C, a.m1_in, a.x1_in});
            break;
        case humidity_from_relative_humidity:
            line(layout, s.title_indent, "( Humidity from relative humidity )") << new_line;
            line(layout, s.value_indent, "dry-bulb temperature [°C]   = ") << fixed(6, 2) << new_line;
            line(layout, s.value_indent, "Relative humidity (%)       = ") << fixed(6, 1) << new_line;
            line(layout, s.result_indent, "* m1,in = ") << exponent(10, 4) << console::blanks(5) << "x1,in = "
                                                        << exponent(10, 4) << new_line;
            sink.write(layout, {a.TG_in_C, a.RH_in_pct, a.m1_in, a.x1_in});
            break;
        case humidity_from_mass_fraction:
            line(layout, s.title_indent, "( Humidity from mass fraction )") << new_line;
            line(layout, s.value_indent, "dry-bulb temperature [°C]   = ") << fixed(6, 2) << new_line;
            line(layout, s.value_indent, "Mass fraction       m1,in   = ") << fixed(6, 1) << new_line;
            line(layout, s.result_indent, "* m1,in = ") << exponent(10, 4) << console::blanks(5) << "x1,in = "
                                                        << exponent(10, 4) << new_line << new_line;
            // m1 is listed twice, once for the line of the entry and once for the result line. The
            // layout carries its own second empty line, so this block ends the same way in the
            // summary and in the change menu, whatever the style's flag says.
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
    // The empty `indent` leaves the whole indentation to the other three texts; the flag adds the
    // second empty line for methods 1 … 3.
    write_block(sink, record, {"", "             ", "                     ", "                      ", true});
}

}  // namespace cool
