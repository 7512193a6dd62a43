// Units, offsets and conversions of the tower calculations, in 32 bits.
//
// Several numbers here differ on purpose from their neighbours elsewhere, and
// every result depends on them as they are: kelvin counts from 273.15 in the
// counterflow air densities, from 273 in the cross-flow ones and from 273.13
// in the mean temperature of the wet-bulb correction (the moist-air library
// uses 273.16 and 273.15 for its own formulations); the tower calculations
// take the molar masses of water and air as 18 and 29 (the library 18.016 and
// 28.966), the standard atmosphere of the counterflow densities as 101.33 kPa
// (1013.25 mbar elsewhere), and π as 3.1415.
#pragma once

namespace cool {

inline constexpr float percent = 100.0f;       // relative humidity: % per unit
inline constexpr float mbar_per_kPa = 10.0f;
inline constexpr float Pa_per_mbar = 100.0f;

inline constexpr float counterflow_kelvin_offset_K = 273.15f;  // the counterflow air densities
inline constexpr float crossflow_kelvin_offset_K = 273.0f;     // the cross-flow air densities
inline constexpr float wet_bulb_mean_offset_K = 273.13f;       // the wet-bulb correction of the inlet air
inline constexpr float water_boiling_point_K = 373.15f;        // at one atmosphere

inline constexpr float pi = 3.1415f;

// The water temperature in °F, as the packing correlations take it.
inline constexpr float fahrenheit(float T_C) { return 1.8f * T_C + 32.0f; }

// Fan exit and miscellaneous losses of a mechanical-draft tower, in velocity
// heads of the air through the packing.
inline constexpr float fan_loss_velocity_heads = 3.5f;

}  // namespace cool
