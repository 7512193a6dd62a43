// The state of the air entering the tower: its dry-bulb temperature and its
// humidity, given in one of four ways (wet bulb, dew point, relative humidity
// or mass fraction of water vapour), converted at the barometric pressure into
// the quantities that the calculations use.  All arithmetic in 32 bits.
#pragma once

namespace cool {

// How the humidity of the inlet air is given, by its number in the humidity
// menu.  Each method is a row of `humidity_methods` (humidity_methods.hpp).
enum class humidity_from { wet_bulb = 1, dew_point, relative_humidity, mass_fraction };

// The inlet-air record.  The entered values of every method stay in it; only
// those of `humidity_method` take effect.
struct inlet_air {
    humidity_from humidity_method = humidity_from::wet_bulb;
    float TG_in_C = 0;     // dry-bulb temperature (every method)
    float Twb_C = 0;       // wet-bulb temperature (method 1)
    float Tdew_C = 0;      // dew-point temperature (method 2)
    float RH_in_pct = 0;   // relative humidity, % (entered with method 3, derived otherwise)
    float m1_in = 0;       // mass fraction of water vapour (entered with method 4, derived otherwise)
    float x1_in = 0;       // mole fraction of water vapour (derived)
    float pv_in_mbar = 0;  // partial pressure of water vapour (derived)
};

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

// Why the entries of a record give no state of moist air at a pressure.
enum class inlet_air_fault {
    none,
    pressure_not_positive,   // P is zero, negative or no number
    temperature_at_boiling,  // an entered temperature at or above the boiling point at P
    no_moist_air_state,      // the vapour content is no number, negative, or the whole mixture
    // Air that holds more vapour than saturated air can:
    wet_bulb_above_dry_bulb,
    dew_point_above_dry_bulb,
    relative_humidity_above_100,
    mass_fraction_above_saturation,  // above the saturation mass fraction at TG,in and P
};

// The entered temperatures below the boiling point at P; a wet bulb or dew
// point not above the dry bulb, a relative humidity not above 100 % and a mass
// fraction not above that of saturated air (saturated air itself is accepted);
// and the derived humidity a state of moist air: m1,in and x1,in from 0 up to
// (not including) 1, pv,in below P, every value a number.
inlet_air_fault check_inlet_air(const inlet_air& record, float P_mbar);

// A barometric pressure the program can work with: a positive number.  The
// dialogues take no other, so that the inlet air is only ever converted at one.
bool pressure_acceptable(float P_mbar);

// The derived values at a new pressure, stored only when the state there is
// one of moist air; otherwise the record is left as it was.
inlet_air_fault update_inlet_air_checked(inlet_air& record, float P_mbar);

}  // namespace cool
