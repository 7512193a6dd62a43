// The packings (fills) that the program knows: the catalogue of film packings
// for the counterflow towers and of splash packings for the cross-flow tower,
// each packing a name, the description its list shows and nine coefficients
// C1 … C9 of the transfer and pressure-drop correlations; the working set that a choice loads for the next
// calculation; and the loss coefficient of the flat sheets.
//
// Film packings 5 … 12 and all splash packings carry the correlations of the
// EPRI GS-6370 test report:
//   C1         factor of the transfer coefficient, per metre of height
//   C2, C3, C4 its exponents of the relative water flux, the relative air flux
//              and the water temperature ratio
//   C6         factor of the packing loss coefficient (velocity heads per metre)
//   C7, C8     its exponents of the relative water and air fluxes
//   C5, C9     not used
// Film packings 1 … 4 are Renstad's flat asbestos sheets, whose coefficients
// are in feet and mean something else:
//   C1         factor of the volumetric transfer coefficient, per foot
//   C2, C3     its exponents of the air and of the water mass flux (note the
//              order, the reverse of the EPRI rows)
//   C4 … C7    loss coefficient per foot of height at the four corners
//              (water loading 1.35 or 2.72 kg/(s m²), air velocity 0.914 or
//              1.83 m/s): C4 (1.35, 0.914), C5 (1.35, 1.83), C6 (2.72, 0.914),
//              C7 (2.72, 1.83)
//   C8, C9     not used
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace cool {

// The film packings of this number and below are flat sheets; the others use
// the EPRI form.
inline constexpr int last_flat_sheet_packing = 4;

// C1 … C9 of one packing as [0] … [8].
using coefficient_row = std::array<float, 9>;

// A packing of the catalogue: its name (as the input summaries and the titles
// of the figures name it), its description as the packing list gives it (with
// the source of its data), and its coefficients.
struct packing_row {
    std::string_view name;
    std::string_view description;
    coefficient_row C;
};

// Film packings, for the counterflow towers.
inline constexpr auto film_packings = std::to_array<packing_row>({
    {"Flat asbestos sheets", "Flat asbestos sheets,  pitch 4.45cm  [Renstad]",
     {0.088f, 0.7f, 0.3f, 0.7f, 0.55f, 1.0f, 0.7f, 0.0f, 0.0f}},
    {"Flat asbestos sheets", "Flat asbestos sheets,  pitch 3.81cm  [Renstad]",
     {0.11f, 0.72f, 0.28f, 0.8f, 0.6f, 1.1f, 0.8f, 0.0f, 0.0f}},
    {"Flat asbestos sheets", "Flat asbestos sheets,  pitch 3.18cm  [Renstad]",
     {0.12f, 0.76f, 0.24f, 0.9f, 0.7f, 1.1f, 0.9f, 0.0f, 0.0f}},
    {"Flat asbestos sheets", "Flat asbestos sheets,  pitch 2.54cm  [Renstad]",
     {0.14f, 0.73f, 0.27f, 0.9f, 0.7f, 1.2f, 1.0f, 0.0f, 0.0f}},
    {"60° corrugated plastic, Munters M12060",
     "60° angle corrugated plastic, Munters M12060, pitch 1.17\", [EPRI GS-6370]",
     {2.723f, -0.61f, 0.5f, -0.34f, -0.05f, 19.23f, 0.34f, 0.19f, 0.02f}},
    {"60° corrugated plastic, Munters M19060",
     "60° angle corrugated plastic, Munters M19060, pitch 1.8\", [EPRI GS-6370]",
     {1.575f, -0.5f, 0.58f, -0.4f, -0.17f, 9.55f, 0.31f, -0.05f, 0.01f}},
    {"Vertical corrugated plastic, American Tower",
     "Vertical corrugated plastic, American Tower Plastics Coolfilm, pitch 1.63\"      [EPRI GS-6370]",
     {1.378f, -0.49f, 0.56f, -0.35f, -0.36f, 10.1f, 0.23f, -0.04f, 0.04f}},
    {"Horizontal plastic screen, American Tower",
     "Horizontal plastic screen, American Tower Plastics Cooldrop, pitch 8\" &         2\" grid [EPRI GS-6370]",
     {0.558f, -0.38f, 0.48f, -0.54f, -0.46f, 4.33f, 0.85f, -0.6f, -0.17f}},
    {"Horizontal plastic grid, Ecodyne Shape 10",
     "Horizontal plastic grid, Ecodyne Shape 10, pitch 12\" [EPRI GS-6370]",
     {1.312f, -0.6f, 0.62f, -0.6f, -0.36f, 8.33f, 0.27f, -0.14f, 0.0f}},
    {"Angled corrugated plastic, Marley MC67", "Angled corrugated plastic, Marley MC67, pitch 1.88\" [EPRI GS-6370]",
     {0.525f, -0.26f, 0.58f, -0.45f, -0.4f, 2.35f, 1.1f, -0.64f, 0.32f}},
    {"Dimpled sheets, Toschi Asbestos-Free Cement",
     "Dimpled sheets, Toschi Asbestos-Free Cement, pitch 0.72\" [EPRI GS-6370]",
     {0.755f, -0.51f, 0.93f, -0.52f, -0.54f, 1.51f, 0.99f, 0.04f, 0.17f}},
    {"Vertical plastic honeycomb, Brentwood Industries",
     "Vertical plastic honeycomb, Brentwood Industries Accu-Pac, pitch 1.75\"           [EPRI GS-6370]",
     {1.476f, -0.56f, 0.6f, -0.38f, -0.28f, 6.27f, 0.31f, 0.1f, 0.45f}},
});

// Splash packings, for the cross-flow tower.
inline constexpr auto splash_packings = std::to_array<packing_row>({
    {"Doron V-bar, 4\"x8\" spacing", "Doron V-bar, 4\"x8\" spacing [EPRI GS-6370]",
     {0.161f, -0.58f, 0.52f, -0.44f, 0.0f, 1.44f, 0.66f, -0.73f, 0.0f}},
    {"Doron V-bar, 8\"x8\" spacing", "Doron V-bar, 8\"x8\" spacing [EPRI GS-6370]",
     {0.171f, -0.34f, 0.32f, -0.43f, 0.0f, 1.97f, 0.72f, -0.82f, 0.0f}},
    {"Ecodyne T-bar, 4\"x8\" spacing", "Ecodyne T-bar, 4\"x8\" spacing [EPRI GS-6370]",
     {0.184f, -0.51f, 0.28f, -0.31f, 0.0f, 1.38f, 1.3f, 0.22f, 0.0f}},
    {"Ecodyne T-bar, 8\"x8\" spacing", "Ecodyne T-bar, 8\"x8\" spacing [EPRI GS-6370]",
     {0.167f, -0.48f, 0.2f, -0.29f, 0.0f, 1.25f, 0.89f, 0.07f, 0.0f}},
    {"Wood lath, parallel to air flow", "Wood lath, parallel to air flow, 4\"x4\" spacing [EPRI GS-6370]",
     {0.171f, -0.58f, 0.28f, -0.29f, 0.0f, 3.18f, 0.76f, -0.8f, 0.0f}},
    {"Wood lath, perpendicular to air flow",
     "Wood lath, perpendicular to air flow, 4\"x4\" spacing [EPRI GS-6370]",
     {0.217f, -0.51f, 0.47f, -0.34f, 0.0f, 4.49f, 0.71f, -0.59f, 0.0f}},
    {"Marley α-bar, perpendicular to airflow",
     "Marley α-bar, perpendicular to airflow, 16\"x4\" spacing [EPRI GS-6370]",
     {0.213f, -0.41f, 0.5f, -0.42f, 0.0f, 3.44f, 0.71f, -0.85f, 0.0f}},
    {"Marley ladder, perpendicular to airflow",
     "Marley ladder, perpendicular to airflow, 8\"x2\" spacing [EPRI GS-6370]",
     {0.233f, -0.45f, 0.45f, -0.48f, 0.0f, 4.82f, 0.59f, 0.16f, 0.0f}},
});

inline constexpr int film_packing_count = static_cast<int>(film_packings.size());
inline constexpr int splash_packing_count = static_cast<int>(splash_packings.size());

// The coefficients of a list, row for row.
template <std::size_t N>
constexpr std::array<coefficient_row, N> coefficients_of(const std::array<packing_row, N>& packings) {
    std::array<coefficient_row, N> table{};
    for (std::size_t i = 0; i < N; ++i) table[i] = packings[i].C;
    return table;
}
inline constexpr std::array<coefficient_row, film_packing_count> film_packing_table = coefficients_of(film_packings);
inline constexpr std::array<coefficient_row, splash_packing_count> splash_packing_table =
    coefficients_of(splash_packings);

enum class packing_kind { film, splash };

// Feet to metres, for the flat-sheet coefficients.
inline constexpr float metres_per_foot = 0.3048f;

// Corners of Renstad's flat-sheet loss-coefficient table.
inline constexpr float flat_sheet_low_water_loading_kg_s_m2 = 1.35f;
inline constexpr float flat_sheet_high_water_loading_kg_s_m2 = 2.72f;
inline constexpr float flat_sheet_low_air_velocity_m_s = 0.914f;
inline constexpr float flat_sheet_high_air_velocity_m_s = 1.83f;

// The loss coefficients of a flat-sheet packing at the four corners, per metre
// of height (velocity heads per metre).
struct flat_sheet_corners {
    float K_low_L_low_V = 0;    // at 1.35 kg/(s m²), 0.914 m/s
    float K_low_L_high_V = 0;   // at 1.35 kg/(s m²), 1.83 m/s
    float K_high_L_low_V = 0;   // at 2.72 kg/(s m²), 0.914 m/s
    float K_high_L_high_V = 0;  // at 2.72 kg/(s m²), 1.83 m/s
};

// The working set: the chosen packing and its coefficients, read by the next
// calculation.
struct packing_coefficients {
    packing_kind kind = packing_kind::film;
    int number = 1;     // 1 … 12 (film) or 1 … 8 (splash)
    coefficient_row C{};  // C1 … C9 of the row, unchanged

    // Flat-sheet form (film packings 1 … 4 only), converted to metres.
    float transfer_factor_per_m = 0;  // C1 / 0.3048
    float air_flux_exponent = 0;      // C2
    float water_flux_exponent = 0;    // C3
    flat_sheet_corners corners{};     // C4 … C7 / 0.3048

    // The counterflow designs choose their correlations by the number alone.
    bool flat_sheet() const { return kind == packing_kind::film && number <= last_flat_sheet_packing; }
};

// The working set of a packing; `number` must be within its list.
packing_coefficients film_packing(int number);
packing_coefficients splash_packing(int number);

// The catalogue's row of the chosen packing, and its name.
const packing_row& packing_of(const packing_coefficients& packing);
std::string_view packing_name(const packing_coefficients& packing);

// The EPRI GS-6370 correlations of a packing's row C, from the water and air
// fluxes relative to the reference fluxes of its kind (Lr, Gr) and, for the
// transfer, the inlet water temperature relative to 110 °F:
//   transfer coefficient per metre        C1 (TF / 110)^C4 Lr^C2 Gr^C3
//   loss coefficient, velocity heads per  C6 Lr^C7 Gr^C8
//   metre of the air's path
float epri_transfer_coefficient(const coefficient_row& C, float TL_in_C, float Lr, float Gr);
float epri_loss_coefficient(const coefficient_row& C, float Lr, float Gr);

// Loss coefficient of a flat-sheet packing per metre of height, bilinear in
// the water loading L [kg/(s m²)] and the air velocity V [m/s] through the four
// corners, extended linearly beyond them, and never below zero.
float flat_sheet_loss_coefficient(const flat_sheet_corners& corners, float L_kg_s_m2, float V_m_s);

}  // namespace cool
