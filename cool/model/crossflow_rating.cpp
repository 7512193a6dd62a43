#include "cool/crossflow_rating.hpp"

#include <cmath>

#include "cool/moist_air_mixture.hpp"
#include "cool/units.hpp"
#include "moistair/moist_air.hpp"

namespace cool {
namespace {

// Fluxes of the splash-packing correlations relative to these.
constexpr float reference_water_flux_kg_s_m2 = 8.135f;
constexpr float reference_air_flux_kg_s_m2 = 2.712f;

constexpr float water_specific_heat_kJ_kg_K = 4.18f;  // water temperature = hL / cp

// Air saturated at P and T: its vapour mass fraction and enthalpy per kg of
// moist air; `ok` is false when saturated air has no meaning there.
struct saturated_air {
    float m1;
    float h_kJ_kg;
    bool ok;
};

saturated_air saturated_air_at(float P_mbar, float T_C) {
    const moistair::property_result<float> w = moistair::saturation_humidity_ratio(P_mbar, T_C);
    const float m1 = vapour_mass_fraction(w.value);
    return {m1, moist_air_enthalpy(P_mbar, T_C, m1), w.ok()};
}

bool finite(float value) { return std::isfinite(value); }

// Inlet air of vapour mass fraction m1 and vapour pressure pv is a state of
// moist air at P: a positive pressure, a mass fraction in [0, 1) and a vapour
// pressure in [0, P).
bool is_moist_air_state(float P_mbar, float m1, float pv_mbar) {
    return finite(P_mbar) && P_mbar > 0.0f && m1 >= 0.0f && m1 < 1.0f && pv_mbar >= 0.0f && pv_mbar < P_mbar;
}

}  // namespace

crossflow_result crossflow_rating(const crossflow_case& in) {
    crossflow_result out;
    const float H = in.H_m, W = in.W_m, X = in.X_m, P = in.P_mbar, TL_in = in.TL_in_C;

    // The fluxes, the step sizes and the powers of the correlations have no
    // meaning for an empty packing or no flow.
    if (!(H > 0.0f && W > 0.0f && X > 0.0f && in.mG_kg_s > 0.0f && in.mL_kg_s > 0.0f)) {
        out.outcome = crossflow_outcome::non_positive_input;
        return out;
    }
    // Inlet air with a vapour mass fraction outside [0, 1) or a vapour
    // pressure not below the whole pressure is no moist air: its enthalpy and
    // density have no meaning.
    if (!is_moist_air_state(P, in.m1_in, in.pv_in_mbar)) {
        out.outcome = crossflow_outcome::no_property_state;
        return out;
    }
    bool properties_ok = true;

    const float dx = X / float(crossflow_cells);
    const float dy = H / float(crossflow_cells);

    // Water flux over the top face, air flux through the inlet face, kg/(s m²).
    const float L = in.mL_kg_s / (W * X);
    const float G = in.mG_kg_s / (W * H);
    const float Lr = L / reference_water_flux_kg_s_m2;
    const float Gr = G / reference_air_flux_kg_s_m2;
    const float L_over_G = L / G;

    out.cL_per_m = epri_transfer_coefficient(in.C, TL_in, Lr, Gr);
    out.cG_per_m = out.cL_per_m * L_over_G;
    out.Kp = epri_loss_coefficient(in.C, Lr, Gr) * X;
    const float cL = out.cL_per_m, cG = out.cG_per_m;

    // Inlet states on the two inlet faces.
    const float hG_in = moist_air_enthalpy(P, in.TG_in_C, in.m1_in);
    const float hL_in = moistair::liquid_enthalpy(TL_in);
    auto& hG = out.air_enthalpy;
    auto& hL = out.water_enthalpy;
    auto& hs = out.saturated_enthalpy;
    auto& TL = out.water_temperature_C;
    for (int i = 0; i < crossflow_nodes; ++i) hG[0][i] = hG_in;
    for (int j = 0; j < crossflow_nodes; ++j) {
        hL[j][0] = hL_in;
        TL[j][0] = TL_in;
    }

    // The march, row by row downwards, each row from the air inlet face
    // outwards.  A node takes the water arriving from above and the air
    // arriving from the inlet side; the first computed row is fed with the
    // inlet water temperature itself.
    for (int i = 1; i < crossflow_nodes; ++i) {
        for (int j = 1; j < crossflow_nodes; ++j) {
            const saturated_air s = saturated_air_at(P, TL[j][i - 1]);
            properties_ok = properties_ok && s.ok;
            hs[j][i] = s.h_kJ_kg;
            const float D = hs[j][i] - hG[j - 1][i];  // driving force with the air entering the cell
            hG[j][i] = hG[j - 1][i] + D * dx * cG;
            hL[j][i] = hL[j][i - 1] - D * dy * cL;
            TL[j][i] = hL[j][i] / water_specific_heat_kJ_kg_K;
        }
    }

    // Outlet water: the mean temperature over the 20 columns of the bottom row
    // (the inlet face column is not part of the field).
    float TL_sum = 0.0f;
    for (int j = 1; j < crossflow_nodes; ++j) TL_sum += TL[j][crossflow_cells];
    out.TL_avg_C = TL_sum / float(crossflow_cells);

    // Outlet air, taken as saturated: the mean of the temperatures that the
    // outlet-face enthalpies of the 20 rows give (temperatures are averaged,
    // not enthalpies).
    float TG_sum = 0.0f;
    for (int i = 1; i < crossflow_nodes; ++i) {
        const moistair::bracket_result<float> T =
            moistair::saturation_temperature_from_mixture_enthalpy(hG[crossflow_cells][i], P);
        properties_ok = properties_ok && T.ok();
        out.outlet_air_temperature_C[static_cast<std::size_t>(i - 1)] = T.value;
        TG_sum += T.value;
    }
    out.TG_avg_C = TG_sum / float(crossflow_cells);

    const saturated_air outlet = saturated_air_at(P, out.TG_avg_C);
    properties_ok = properties_ok && outlet.ok;
    out.m1_out = outlet.m1;
    const float pv_out = vapour_mole_fraction(out.m1_out) * P;

    // Pressure drops with the mean density of the inlet and outlet air.
    const float rho_in = density_at_pressure(P, in.pv_in_mbar, in.TG_in_C);
    const float rho_out = density_at_pressure(P, pv_out, out.TG_avg_C);
    const float rho_m = (rho_in + rho_out) / 2.0f;
    out.dP_packing_Pa = out.Kp * (G * G) / 2.0f / rho_m;
    out.dP_fan_Pa = fan_loss_velocity_heads * (G * G) / 2.0f / rho_m;

    out.NTU = cL * X;

    // A rating with no transfer units or a pressure drop below zero is none.
    const bool rating = out.NTU > 0.0f && out.dP_packing_Pa >= 0.0f && out.dP_fan_Pa >= 0.0f;
    if (!properties_ok || !rating || !finite(out.NTU) || !finite(out.dP_packing_Pa) || !finite(out.dP_fan_Pa) ||
        !finite(out.TL_avg_C) || !finite(out.TG_avg_C) || !finite(out.m1_out))
        out.outcome = crossflow_outcome::no_property_state;
    return out;
}

}  // namespace cool
