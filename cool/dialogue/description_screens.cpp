#include "cool/description_screens.hpp"

namespace cool {

void write_free_lines(console::RecordSink& sink, std::span<const std::string_view> lines) {
    for (const std::string_view line : lines) sink.write_free(line);
}

void empty_lines(console::RecordSink& sink, int count, std::string_view blanks) {
    for (int i = 0; i < count; ++i) sink.write_free(blanks);
}

namespace {

// Empty lines: free-form records of blanks only.  The counterflow description
// pads its first two with seven blanks, as the menus of the program do.
constexpr std::string_view empty_line = "";

// Merkel's integral for the number of transfer units of a counterflow tower,
// drawn with the box characters of the console.  The apostrophe of "Merkel's"
// is a grave accent.
constexpr std::string_view counterflow_description[] = {
    seven_blanks,
    seven_blanks,
    "                     COUNTERFLOW COOLING TOWER DESIGN",
    "                     ────────────────────────────────",
    empty_line,
    "     This program calculates the required packing height for counter-flow ",
    " mechanical or natural draft cooling towers.  The required NTU is calculated ",
    " using Merkel`s method : ",
    empty_line,
    empty_line,
    "                   hL,out  ",
    "                 ⌠                        dhL ",
    "          Ntu =  │ ─────────────────────────────────────────────── ",
    "                 ⌡        hs - ( hG,in + (m°L/m°G)( hL - hL,out))",
    "                  hL,in",
    empty_line,
    "          hs = hs ( hL ) ",
    empty_line,
    "   For mechanical draft towers the packing cross-sectional area, water ",
    "   and air flow rates are input, and the program calculates the packing ",
    "   height and the pressure drop across the packing.  For natural draft  ",
    "   towers the air flow rate is not input, but is calculated by the",
    "   program from a buoyancy force - pressure drop balance.",
    empty_line,
};

// The mechanical-draft tower: water sprayed over the packing from the top, air
// drawn in at the foot by the fan on top.  ↑ ► ◄ are the arrow glyphs of the
// console's character set.
constexpr std::string_view mechanical_draft_diagram[] = {
    empty_line,
    empty_line,
    "                    < Mechanical Draft Tower > ",
    empty_line,
    empty_line,
    "                               ↑▐█▌↑  air outlet    ",
    "                             ╓───┼───╖   (TG,out)  ",
    "                           ╔═╝ ~~°~~ ╚═╗            ",
    "              m°L    ─►────╫────────── ║            ",
    "         water inlet       ║ ^ ^ ^ ^ ^ ║            ",
    "              (TL,in)      ║ ▒ ▒ ▒ ▒ ▒ ║            ",
    "                           ║  ▓ ▓ ▓ ▓  ║            ",
    "                           ║ ▒ ▒ ▒ ▒ ▒ ║            ",
    "                           ║  ▓ ▓ ▓ ▓  ║            ",
    "                           / ▒ ▒ ▒ ▒ ▒ \\            ",
    "              m°G   ----►  /  : : : :  \\  ◄-----      ",
    "         air inlet  ----►  /  : : : :  \\  ◄-----      ",
    "            (TG,in)        ║│≈ ≈ ≈ ≈ ≈│║              ",
    "                           █└────┼────┘█              ",
    "                                 │                    ",
    "                                 └────────►  Water outlet",
    "                                               (TL,out)",
};

// The natural-draft tower: the shell of height H over the packing, the air
// inlet of height b, the spray (☼) at height Zp over the pool.
constexpr std::string_view natural_draft_diagram[] = {
    empty_line,
    empty_line,
    empty_line,
    "                      < Natural Draft Tower > ",
    empty_line,
    "        * Air outlet (TG,out)    ↑     ↑          ",
    "                             ▌             ▐           ↑",
    "                             ▐             ▌           │",
    "                              ▌           ▐            │",
    "                              ■           ■            │",
    "                              ■           ■            H ",
    "                              ▌           ▐            │",
    "                             ▐             ▌           │",
    "                             ▌   ↑     ↑   ▐           │",
    "                            ▐               ▌          │",
    "                            ▌               ▐          │",
    "                           ▐                 ▌         │",
    "                           ▌◄------ D ------¬▐         │",
    "        * Water inlet-►───▐──☼──☼──☼──☼──☼──☼ ▌        ↓ ",
    "           (TL,in)        ▌ ▒▓▒▓▒▓▒▓▒▓▒▓▒▓▒▓▒ ▐         ",
    "        * Air inlet ───►  /  : : : : : : : :  \\  ↑ b   ↑",
    "           (TG,in)  ───►  /  : : : : : : : :  \\  ↓    Zp(from Packing to Pool)",
    "                          █≈≈≈≈≈≈≈≈≈≈≈≈≈≈≈≈≈≈≈█        ↓",
    "                         ▀▀▀▀▀▀▀▀▀▀▀│▀▀▀▀▀▀▀▀▀▀▀        ",
    "                                    └────► * Water outlet",
    "                                               (TL,out) ",
};

// The pauses of the two drawings; each has its own wording and quoting.
constexpr std::string_view mechanical_draft_pause = "                   < Press `Enter` to continue. >";
constexpr std::string_view natural_draft_pause = "                 < Press \" Enter \" to continue. >";

}  // namespace

void show_counterflow_description(console::Console& console) {
    write_free_lines(console, counterflow_description);
    console.pause(press_enter_to_continue);
}

void show_mechanical_draft_diagram(console::Console& console) {
    write_free_lines(console, mechanical_draft_diagram);
    console.write_free(empty_line);
    console.write_free(empty_line);
    console.pause(mechanical_draft_pause);
}

void show_natural_draft_diagram(console::Console& console) {
    write_free_lines(console, natural_draft_diagram);
    console.write_free(empty_line);
    console.pause(natural_draft_pause);
    empty_lines(console, 3);
}

}  // namespace cool
