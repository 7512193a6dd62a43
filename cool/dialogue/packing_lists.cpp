#include "cool/packing_lists.hpp"

#include <string>

#include "cool/description_screens.hpp"
#include "cool/typed_input.hpp"

namespace cool {

namespace texts {

constexpr std::string_view packing_list_title = "   < * Choose one of the following packings >";
constexpr std::string_view packing_list_heading =
    " No.         Description of Packing            [Source,   Designation]";
constexpr std::string_view which_film_packing = "                  Which packing ? (Enter 1-12) : ";
constexpr std::string_view which_splash_packing = "                  Which packing ? (Enter 1-8) : ";

// Entries longer than 80 characters wrap on the console as they are.
constexpr std::array<std::string_view, film_packing_count> film_packing_entries{
    "  1.  Flat asbestos sheets,  pitch 4.45cm  [Renstad]",
    "  2.  Flat asbestos sheets,  pitch 3.81cm  [Renstad]",
    "  3.  Flat asbestos sheets,  pitch 3.18cm  [Renstad]",
    "  4.  Flat asbestos sheets,  pitch 2.54cm  [Renstad]",
    "  5.  60° angle corrugated plastic, Munters M12060, pitch 1.17\", [EPRI GS-6370]",
    "  6.  60° angle corrugated plastic, Munters M19060, pitch 1.8\", [EPRI GS-6370]",
    "  7.  Vertical corrugated plastic, American Tower Plastics Coolfilm, pitch 1.63\"      [EPRI GS-6370]",
    "  8.  Horizontal plastic screen, American Tower Plastics Cooldrop, pitch 8\" &         2\" grid [EPRI GS-6370]",
    "  9.  Horizontal plastic grid, Ecodyne Shape 10, pitch 12\" [EPRI GS-6370]",
    " 10.  Angled corrugated plastic, Marley MC67, pitch 1.88\" [EPRI GS-6370]",
    " 11.  Dimpled sheets, Toschi Asbestos-Free Cement, pitch 0.72\" [EPRI GS-6370]",
    " 12.  Vertical plastic honeycomb, Brentwood Industries Accu-Pac, pitch 1.75\"           [EPRI GS-6370]",
};

constexpr std::array<std::string_view, splash_packing_count> splash_packing_entries{
    "  1.  Doron V-bar, 4\"x8\" spacing [EPRI GS-6370]",
    "  2.  Doron V-bar, 8\"x8\" spacing [EPRI GS-6370]",
    "  3.  Ecodyne T-bar, 4\"x8\" spacing [EPRI GS-6370]",
    "  4.  Ecodyne T-bar, 8\"x8\" spacing [EPRI GS-6370]",
    "  5.  Wood lath, parallel to air flow, 4\"x4\" spacing [EPRI GS-6370]",
    "  6.  Wood lath, perpendicular to air flow, 4\"x4\" spacing [EPRI GS-6370]",
    "  7.  Marley α-bar, perpendicular to airflow, 16\"x4\" spacing [EPRI GS-6370]",
    "  8.  Marley ladder, perpendicular to airflow, 8\"x2\" spacing [EPRI GS-6370]",
};

}  // namespace texts


std::string_view packing_name(const packing_coefficients& packing) {
    const auto index = static_cast<std::size_t>(packing.number - 1);
    return packing.kind == packing_kind::film ? film_packing_names[index] : splash_packing_names[index];
}

namespace {

const std::string& rule_78() {
    static const std::string rule = [] {
        std::string r;
        for (int i = 0; i < 78; ++i) r += "─";
        return r;
    }();
    return rule;
}

void show_list_head(console::RecordSink& screen) {
    screen.write_free(texts::packing_list_title);
    screen.write_free(rule_78());
    screen.write_free(texts::packing_list_heading);
    screen.write_free(rule_78());
}

// An empty line, the entries, an empty line: one layout.
template <std::size_t N>
void show_entries(console::RecordSink& screen, const std::array<std::string_view, N>& entries) {
    console::Layout layout;
    layout << console::new_line;
    for (const std::string_view entry : entries) layout << entry << console::new_line;
    screen.write(layout);
}

}  // namespace

void show_film_packing_list(console::RecordSink& screen) {
    screen.write_free(" ");
    screen.write_free(" ");
    show_list_head(screen);
    show_entries(screen, texts::film_packing_entries);
    screen.write_free(rule_78());
}

void show_splash_packing_list(console::RecordSink& screen) {
    empty_lines(screen, 4, " ");
    show_list_head(screen);
    show_entries(screen, texts::splash_packing_entries);
    screen.write_free(rule_78());
    empty_lines(screen, 5, "  ");
}

int choose_film_packing(console::Console& console, packing_coefficients& working_set) {
    show_film_packing_list(console);
    const int number = ask_entry_number(console, texts::which_film_packing, 1, film_packing_count);
    working_set = film_packing(number);
    return number;
}

int choose_splash_packing(console::Console& console, packing_coefficients& working_set) {
    show_splash_packing_list(console);
    const int number = ask_entry_number(console, texts::which_splash_packing, 1, splash_packing_count);
    working_set = splash_packing(number);
    return number;
}


}  // namespace cool
