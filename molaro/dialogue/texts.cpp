/*
 * Holds the wording and spacing of the menu, prompts, records and error messages as Layout
 * objects, each built by chaining literal text, blanks and value fields from left to right. Texts
 * of fixed shape are constants, while the two rows that grow with the mixture are built by
 * functions on each call. Adding, removing or reordering a field changes which values the printing
 * code must supply.
 */
#include "molaro/texts.hpp"

namespace molaro::texts {

using console::blanks;
using console::fixed;
using console::integer;
using console::new_line;
using console::no_line_end;
using console::text;

namespace {
// Must stay above the layouts: objects at namespace scope in one file are initialized in order of
// definition, and the records below copy this field into their chains.
const auto sg = console::scaled_general(11, 4);
}

// clang-format off
const Layout species_menu = Layout{}
    << new_line
    << blanks(3) << "1. Air" << blanks(9) << "2. Al" << blanks(10) << "3. Al2" << blanks(10) << "4. AlO" << blanks(9) << "5. Ar" << new_line
    << blanks(3) << "6. C" << blanks(11) << "7. CCl2F2" << blanks(6) << "8. CCl4" << blanks(9) << "9. CH4" << blanks(8) << "10. C2H5OH" << new_line
    << blanks(2) << "11. nC5H12" << blanks(5) << "12. C6H12" << blanks(6) << "13. nC6H14" << blanks(6) << "14. CO" << blanks(9) << "15. CO2" << new_line
    << blanks(2) << "16. Cl2" << blanks(8) << "17. H2" << blanks(9) << "18. H2O" << blanks(9) << "19. H2O2" << blanks(7) << "20. H2S" << new_line
    << blanks(2) << "21. HCl" << blanks(8) << "22. He" << blanks(9) << "23. Hg" << blanks(10) << "24. I2" << blanks(9) << "25. N2" << new_line
    << blanks(2) << "26. N2O" << blanks(8) << "27. NH3" << blanks(8) << "28. Ne" << blanks(10) << "29. NO" << blanks(9) << "30. O" << new_line
    << blanks(2) << "31. OH" << blanks(9) << "32. O2" << blanks(9) << "33. SO2" << blanks(9) << "34. UF6" << new_line
    << blanks(2) << "35. Xe" << new_line;

// Zero is free to ask for the menu because species numbers start at 1.
const Layout species_prompt = Layout{} << blanks(1) << "Species " << integer(2) << "? (Enter 0 to see the menu again.) " << no_line_end;
const Layout mass_fraction_prompt = Layout{} << blanks(1) << "Mass fraction of species " << integer(2) << "? " << no_line_end;

const Layout species_count_record = Layout{} << blanks(1) << "1. Number of species = " << integer(2);
Layout species_row(int positions) {
    Layout row = Layout{} << blanks(10);
    // Appends to the same row on each pass, so species_row(3) gives the indent and three
    // number-and-name groups. Six characters hold the longest names in the species table, such as
    // nC5H12.
    for (int i = 0; i < positions; ++i) row << "(" << integer(2) << ")" << text(6);
    return row;
}
Layout mass_fraction_row(int positions) {
    Layout row = Layout{} << blanks(10);
    // A mass fraction lies in 0 … 1, so a value such as 0.2500 fills the six places with four
    // decimals.
    for (int i = 0; i < positions; ++i) row << "(" << integer(2) << ")" << fixed(6, 4);
    return row;
}
const Layout temperature_record = Layout{} << blanks(1) << "4. Temperature =" << sg << " K";
const Layout pressure_record = Layout{} << blanks(1) << "5. Pressure =" << sg << " Pa";

// Six fields: the position's index comes before each of its three values.
const Layout composition_record = Layout{}
    << blanks(1) << "m(" << integer(2) << ") =" << sg << blanks(7) << "x(" << integer(2) << ") =" << sg
    << blanks(7) << "P(" << integer(2) << ") =" << sg << " Pa";
const Layout density_record = Layout{} << blanks(1) << "rho =" << sg << " kg/m(3)" << blanks(5) << "c   =" << sg << " kmol/m(3)";
// The blank after "J/kg K" pads the unit to seven characters, the length of "kg/m(3)", which keeps
// the second column aligned with the density record.
const Layout cp_record = Layout{} << blanks(1) << "cp  =" << sg << " J/kg K " << blanks(5) << "k   =" << sg << " W/m K";
// µ on the screen; the file has the byte 0xB5 there, which code page 437 shows as ╡.
const Layout viscosity_record_screen = Layout{} << blanks(1) << "µ   =" << sg << " kg/m s " << blanks(5) << "nu  =" << sg << " m²/s";
// Differs from the screen layout in the first letter alone, so a change of spacing belongs in
// both.
const Layout viscosity_record_file = Layout{} << blanks(1) << "╡   =" << sg << " kg/m s " << blanks(5) << "nu  =" << sg << " m²/s";
const Layout prandtl_record = Layout{} << blanks(1) << "Pr  =" << sg;
const Layout binary_diffusion_record = Layout{}
    << blanks(1) << "D(" << integer(2) << "," << integer(2) << ") =" << sg << " m²/s"
    << blanks(7) << "Sc(" << integer(2) << "," << integer(2) << ") =" << sg;
const Layout mixture_diffusion_record = Layout{} << blanks(1) << "D(" << integer(2) << ",m) =" << sg << " m²/s";

const Layout same_species = Layout{} << blanks(1) << "** Error: Species " << integer(2) << " and " << integer(2) << " are the same.";
const Layout missing_species = Layout{} << blanks(1) << "** Error: Species " << integer(2) << " is missing.";
// -1 can stand for "change a parameter" because a cp is never negative; zero counts as a value.
const Layout cp_not_available = Layout{}
    << blanks(1) << "** Error: Specific heat for species " << integer(2) << " is not available at the given temperture."
    << blanks(10) << "Enter a cp value or -1 to change the given parameter.";
const Layout species_out_of_range = Layout{}
    << blanks(1) << "** Error: Given temperature is out of range for calculating the"
    << blanks(27) << "collision integrals for species " << integer(2) << " (See Table A.28)."
    << blanks(28) << "Hit [Enter] to continue." << no_line_end;
// Has no species field, since mixture_properties reports no species number for a pair.
const Layout pair_out_of_range = Layout{}
    << blanks(1) << "*** Error: Given temperature is out of range for calculating" << new_line
    << blanks(12) << "the collision integrals (See Table A." << blanks(3) << "28" << blanks(15) << "Hit [Enter] to continue." << no_line_end;
// clang-format on

}  // namespace molaro::texts
