/*
 * Turns a packing number into a coefficient record and evaluates loss and transfer from such
 * coefficients. The record keeps kind and number beside the coefficients, so packing_of can find
 * the descriptive row again. Numbers count from 1, and a caller must pass one that the table of
 * that kind holds.
 */
#include "cool/packings.hpp"

#include <cmath>

#include "cool/units.hpp"

namespace cool {

namespace {

constexpr float epri_reference_water_F = 110.0f;

}  // namespace

float epri_transfer_coefficient(const coefficient_row& C, float TL_in_C, float Lr, float Gr) {
    // The ratio is of Fahrenheit readings, not absolute temperatures: water at 43.33 °C is 110 °F,
    // giving 1, so C[3] then has no effect.
    const float temperature_ratio = fahrenheit(TL_in_C) / epri_reference_water_F;
    return C[0] * std::pow(temperature_ratio, C[3]) * std::pow(Lr, C[1]) * std::pow(Gr, C[2]);
}

float epri_loss_coefficient(const coefficient_row& C, float Lr, float Gr) {
    return C[5] * std::pow(Lr, C[6]) * std::pow(Gr, C[7]);
}

packing_coefficients film_packing(int number) {
    packing_coefficients p;
    p.kind = packing_kind::film;
    p.number = number;
    p.C = film_packing_table[static_cast<std::size_t>(number - 1)];
    if (p.flat_sheet()) {
        // Renstad's data are per foot of height.
        p.transfer_factor_per_m = p.C[0] / metres_per_foot;
        // Exponents carry no length unit, so they stay undivided. Flat-sheet rows have their own
        // layout: C[3] to C[6] are corner losses here, not the exponents and factor the epri
        // functions read.
        p.air_flux_exponent = p.C[1];
        p.water_flux_exponent = p.C[2];
        p.corners.K_low_L_low_V = p.C[3] / metres_per_foot;
        p.corners.K_low_L_high_V = p.C[4] / metres_per_foot;
        p.corners.K_high_L_low_V = p.C[5] / metres_per_foot;
        p.corners.K_high_L_high_V = p.C[6] / metres_per_foot;
    }
    return p;
}

packing_coefficients splash_packing(int number) {
    packing_coefficients p;
    p.kind = packing_kind::splash;
    p.number = number;
    p.C = splash_packing_table[static_cast<std::size_t>(number - 1)];
    return p;
}

const packing_row& packing_of(const packing_coefficients& packing) {
    const auto index = static_cast<std::size_t>(packing.number - 1);
    return packing.kind == packing_kind::film ? film_packings[index] : splash_packings[index];
}

std::string_view packing_name(const packing_coefficients& packing) { return packing_of(packing).name; }

float flat_sheet_loss_coefficient(const flat_sheet_corners& corners, float L_kg_s_m2, float V_m_s) {
    constexpr float L1 = flat_sheet_low_water_loading_kg_s_m2;
    constexpr float L2 = flat_sheet_high_water_loading_kg_s_m2;
    constexpr float V1 = flat_sheet_low_air_velocity_m_s;
    constexpr float V2 = flat_sheet_high_air_velocity_m_s;
    // Along the water loading at each of the two velocities, then along the velocity.
    const float K_low_V =
        corners.K_low_L_low_V + (corners.K_high_L_low_V - corners.K_low_L_low_V) * (L_kg_s_m2 - L1) / (L2 - L1);
    const float K_high_V =
        corners.K_low_L_high_V + (corners.K_high_L_high_V - corners.K_low_L_high_V) * (L_kg_s_m2 - L1) / (L2 - L1);
    const float K = K_low_V + (K_high_V - K_low_V) * (V_m_s - V1) / (V2 - V1);
    // Loadings and velocities outside the corners extrapolate linearly, which can pass zero: with
    // K_low_V 10 and K_high_V 4, a velocity of V1 + 2 (V2 − V1) gives −2, returned as 0.
    return K < 0.0f ? 0.0f : K;
}

}  // namespace cool
