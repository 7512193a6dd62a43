// What both counterflow designs share: the inputs of a design, Merkel's
// integral along the operating line with Simpson's rule, the wet-bulb limit of
// the water, the air densities, the packing height that a number of transfer
// units needs and the pressure drop of the air through that packing.
//
// All arithmetic in 32 bits.  Temperatures in °C, enthalpies in kJ/kg, P in
// mbar, flows in kg/s, lengths in m.
#pragma once

#include <array>

#include "cool/inlet_air.hpp"
#include "cool/moist_air_mixture.hpp"
#include "cool/packings.hpp"

namespace cool {

enum class design_mode { mechanical_draft, natural_draft };

// The inputs of the current counterflow design; the same fields serve both
// designs.
struct counterflow_case {
    design_mode mode = design_mode::mechanical_draft;
    float A_m2 = 0;       // cross-sectional area of the packing (mechanical)
    float mG_kg_s = 0;    // air flow rate (mechanical)
    float H_m = 0;        // height of the tower, for the buoyancy (natural)
    float D_m = 0;        // base diameter of the tower (natural)
    float b_m = 0;        // height of the air inlet (natural)
    float Zp_m = 0;       // height of the spray zone, packing to pool (natural)
    float mL_kg_s = 0;    // water flow rate
    float TL_in_C = 0;    // inlet water temperature
    float TL_out_C = 0;   // required outlet water temperature
    float P_mbar = 0;     // barometric pressure
    inlet_air air{};      // the inlet-air record
    packing_coefficients packing{};  // the chosen film packing
};

// Points of Merkel's integral: 14 equal intervals of the water enthalpy.
inline constexpr int merkel_points = 15;

// The air's operating line: the air rises through the packing from the water
// outlet, taking up the heat the water gives off, so that its enthalpy is
// hG = hG,in + ratio × (hL − hL,out) at the water enthalpy hL.
struct operating_line {
    float hL_in = 0;   // water at its inlet, kJ/kg
    float hL_out = 0;  // water at its outlet, kJ/kg
    float hG_in = 0;   // the inlet air, kJ per kg of moist air
    float ratio = 0;   // mL / mG
    float air_enthalpy(float hL) const { return (hL - hL_out) * ratio + hG_in; }
    // The outlet air, at the water inlet.
    float hG_out() const { return air_enthalpy(hL_in); }
};

// The operating line of the case with the water leaving at TL,out and this ratio.
operating_line operating_line_of(const counterflow_case& c, float TL_out_C, float ratio);

// The water enthalpy at point k (0 … 14, from the water inlet) of Merkel's
// integral, kJ/kg.
float merkel_water_enthalpy(float hL_in, float hL_out, int k);

// `simpson_integral`: the composite Simpson rule over the n equally spaced
// samples f[0] … f[n−1] between a and b (n odd); positive whatever the order
// of a and b.
float simpson_integral(float a, float b, int n, const float* f);

// Air saturated at the temperature of water of enthalpy hL [kJ/kg]: that
// temperature and the air's enthalpy hs per kg of moist air; `ok` is false
// when a property has no value.
struct saturated_enthalpy {
    float T_C;
    float hs;
    bool ok;
};
saturated_enthalpy saturated_enthalpy_at_water(float hL, float P_mbar);

// No counterflow tower cools water below the wet bulb of its inlet air: at the
// water outlet, air saturated at the water temperature (enthalpy hL,out) must
// hold more enthalpy than the air entering, hG,in [kJ per kg of moist air].
bool below_wet_bulb(float hL_out, float hG_in, float P_mbar);

// That limit: the temperature of saturated air of the inlet air's enthalpy
// hG,in, its wet-bulb temperature in Merkel's model, °C.
float wet_bulb_limit_C(float hG_in, float P_mbar);

// One point of Merkel's integral: the water, the air saturated at its
// temperature and the air on the operating line there.
struct merkel_point {
    float hL = 0;   // water enthalpy, kJ/kg
    float T_C = 0;  // water temperature
    float hs = 0;   // saturated air, kJ per kg of moist air
    float hG = 0;   // the air, kJ per kg of moist air
};

struct merkel_result {
    float NTU = 0;                                      // number of transfer units
    std::array<float, merkel_points> f{};               // 1 / (hs − hG), kg/kJ, water inlet first
    std::array<merkel_point, merkel_points> points{};  // where f was taken, water inlet first
    bool driving_force_positive = true;                 // hs − hG > 0 at every point
    bool finite = true;                                 // every property had a value
};

// `merkel_ntu`: Merkel's integral of dhL / (hs − hG) from the water outlet to
// the water inlet along the operating line hG = hG,in + ratio × (hL − hL,out),
// ratio = mL / mG, with hs the enthalpy of saturated air (per kg of moist air)
// at the water temperature.
merkel_result merkel_ntu(float hL_in, float hL_out, float ratio, float hG_in, float P_mbar);

// The saturation curve at the 15 water enthalpies of Merkel's integral from
// hL,in to hL,out: it does not depend on the ratio, so that the integrals of
// many operating lines between the same water temperatures (the ratio
// searches of the natural draft) share it, and give the very numbers of
// `merkel_ntu` each.
struct saturation_curve {
    float hL_in = 0;
    float hL_out = 0;
    std::array<float, merkel_points> hL{};                     // water inlet first
    std::array<saturated_enthalpy, merkel_points> saturated{};  // at hL
};
saturation_curve saturation_curve_of(float hL_in, float hL_out, float P_mbar);
merkel_result merkel_ntu(const saturation_curve& curve, float ratio, float hG_in);

// Density of the inlet air (with its humidity) and of air saturated at TG,out,
// at the standard atmosphere.
struct air_densities {
    float rho1_kg_m3;  // inlet (outside) air
    float rho2_kg_m3;  // outlet air
};
air_densities inlet_and_outlet_densities(const inlet_air& air, float TG_out_C);

// Packing height for a required NTU, by the packing's correlation, with the
// loss coefficient Kp of the EPRI form (zero for flat sheets).
struct packing_height {
    float H_m;
    float Kp;
};
packing_height required_packing_height(const packing_coefficients& packing, float NTU, float mG_kg_s,
                                       float mL_kg_s, float area_m2, float TL_in_C);

// `packing_pressure_drop_Pa`: the pressure drop of the air through a packing
// of cross-section A and the height of `height`, in velocity heads of air of
// density ρ.  Flat sheets: the loss coefficient per metre at the water loading
// mL / A and the air velocity V, over the height.  EPRI form: the loss
// coefficient Kp of the whole height at the air mass flux mG / A (V unused).
// Each design takes V and ρ in its own way: the mechanical draft the mean of
// the inlet and outlet densities, the natural draft the outside air's.
float packing_pressure_drop_Pa(const packing_coefficients& packing, const packing_height& height, float mG_kg_s,
                               float mL_kg_s, float area_m2, float V_m_s, float rho_kg_m3);

}  // namespace cool
