// The state of the air entering the tower: its dry-bulb temperature and its
// humidity, given in one of four ways (wet bulb, dew point, relative humidity
// or mass fraction of water vapour), converted at the barometric pressure into
// the quantities that the calculations use.  All arithmetic in 32 bits.
#pragma once

#include "console/console.hpp"

namespace cool {

// How the humidity of the inlet air is given.
inline constexpr int humidity_from_wet_bulb = 1;
inline constexpr int humidity_from_dew_point = 2;
inline constexpr int humidity_from_relative_humidity = 3;
inline constexpr int humidity_from_mass_fraction = 4;

// The inlet-air record.  The entered values of every method stay in it; only
// those of `humidity_method` take effect.
struct inlet_air {
    int humidity_method = humidity_from_wet_bulb;  // 1 … 4
    float TG_in_C = 0;     // dry-bulb temperature (every method)
    float Twb_C = 0;       // wet-bulb temperature (method 1)
    float Tdew_C = 0;      // dew-point temperature (method 2)
    float RH_in_pct = 0;   // relative humidity, % (entered with method 3, derived otherwise)
    float m1_in = 0;       // mass fraction of water vapour (entered with method 4, derived otherwise)
    float x1_in = 0;       // mole fraction of water vapour (derived)
    float pv_in_mbar = 0;  // partial pressure of water vapour (derived)
};

// The wording differences of the dialogue between the three designs.
enum class inlet_air_wording { mechanical_draft, natural_draft, cross_flow };

// The humidity derived from the entries of a record at a pressure.
struct inlet_air_humidity {
    float RH_in_pct;
    float m1_in;
    float x1_in;
    float pv_in_mbar;
    bool finite;  // every value is a number (false for a pressure of zero, …)
};

// The derived values of the record's method at the barometric pressure P.
// The entries are converted as they stand, without a test of their range.
inlet_air_humidity compute_inlet_air(const inlet_air& record, float P_mbar);

// `compute_inlet_air` stored into the record.
void update_inlet_air(inlet_air& record, float P_mbar);

// The humidity menu, the method (asked until it is one of 1 … 4) and its two
// values, stored in the record with the derived values at P.
void inlet_air_dialogue(console::Console& console, inlet_air_wording wording, inlet_air& record,
                        float P_mbar);

// The humidity block of the input summary, on the screen or in "COOL.OUT".
void write_humidity_summary(console::RecordSink& sink, const inlet_air& record);

// The humidity block of the change menus, below
// "6.  Inlet air temperature and humidity".
void write_humidity_change_menu(console::RecordSink& sink, const inlet_air& record);

}  // namespace cool
