// The suite's own values for the validation page: a small driver over the
// moist-air library (64-bit, as the psychrometric calculator holds it, and
// 32-bit, as the cooling-tower program holds it) and the steam-air mixture
// properties.  make_validation.sh builds it with g++ straight from the source
// tree; validate.py writes requests on its standard input, one a line, and
// reads one answer line for each:
//
//   sat T_C              es_gg ps_hw ps_hw_water (Pa, 64-bit) es_gg ps_hw (Pa, 32-bit)
//   ws P_Pa T_C          Ws (kg/kg dry air) of saturated air, 64-bit, then 32-bit
//   state P_Pa T_C RH    w m1 x1 Twet Tdew h rho, then Twet Tdew of the 32-bit build
//   wstate P_Pa T_C w    Twet Tdew h rho of the state with humidity ratio w
//   steamair m T_K P_Pa  mu (kg/(m s)) k (W/(m K)) cp (J/(kg K)) Pr rho (kg/m³)
//
// A state the routines cannot give is answered "fail <reason>".
#include "moistair/moist_air.hpp"
#include "steamair/steamair_properties.hpp"

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

namespace {

constexpr double mbar_per_Pa = 0.01;

void print_values(std::initializer_list<double> values) {
    const char* separator = "";
    for (double v : values) {
        std::printf("%s%.10g", separator, v);
        separator = " ";
    }
    std::printf("\n");
}

void fail(const char* reason) { std::printf("fail %s\n", reason); }

// Saturation pressures: Goff-Gratch (ice below 0.01 °C), Hyland-Wexler (ice at
// and below 0 °C) and Hyland-Wexler over liquid water at every temperature.
void saturation(double t_C) {
    const float t_f = static_cast<float>(t_C);
    print_values({moistair::saturation_pressure_gg(t_C) / mbar_per_Pa,
                  moistair::saturation_pressure_hw(t_C) / mbar_per_Pa,
                  moistair::water_saturation_pressure_hw(t_C) / mbar_per_Pa,
                  double(moistair::saturation_pressure_gg(t_f)) / mbar_per_Pa,
                  double(moistair::saturation_pressure_hw(t_f)) / mbar_per_Pa});
}

// Humidity ratio of saturated air, with the enhancement factor.
void saturation_humidity_ratio(double p_Pa, double t_C) {
    const auto Ws = moistair::saturation_humidity_ratio(p_Pa * mbar_per_Pa, t_C);
    const auto Ws_f =
        moistair::saturation_humidity_ratio(static_cast<float>(p_Pa * mbar_per_Pa), static_cast<float>(t_C));
    if (!Ws.ok() || !Ws_f.ok()) return fail("above_boiling");
    print_values({Ws.value, double(Ws_f.value)});
}

template <class Real>
struct StateValues {
    bool ok;
    Real w, m1, x1, Twet, Tdew, h, rho;
};

// The state of humidity ratio w at P, T as the psychrometric calculator
// completes it: the thermodynamic wet bulb and the dew point from the solvers,
// the enthalpy per kg of mixture and the density from the virial volume.
template <class Real>
StateValues<Real> state_from_humidity_ratio(Real p_mbar, Real t_C, Real w) {
    using namespace moistair;
    const Real m1 = mass_fraction_from_humidity_ratio(w);
    const Real x1 = mole_fraction_from_mass_fraction(m1);
    const BracketResult<Real> wet = wet_bulb_temperature(p_mbar, t_C, w);
    const BracketResult<Real> dew = dew_point_temperature(w, p_mbar);
    const Real v_m3_kg = moist_air_volume(p_mbar, t_C, w) / Real(1000) / (Real(1) + w);
    const Real h = (Real(1) - m1) * dry_air_enthalpy(p_mbar, t_C) + m1 * vapour_enthalpy(t_C);
    return {wet.ok() && dew.ok(), w, m1, x1, wet.value, dew.value, h, Real(1) / v_m3_kg};
}

// The state as the calculator builds it from the pressure, the dry-bulb
// temperature and the relative humidity: the vapour pressure from the
// Hyland-Wexler saturation pressure, then the humidity relations with the molar
// masses 18 and 29.
template <class Real>
StateValues<Real> state_from_relative_humidity(Real p_mbar, Real t_C, Real rh_percent) {
    using namespace moistair;
    const Real pv = saturation_pressure_hw(t_C) * rh_percent / Real(100);
    const Real x1 = mole_fraction_from_vapour_pressure(pv, p_mbar);
    const Real m1 = mass_fraction_from_mole_fraction(x1);
    return state_from_humidity_ratio(p_mbar, t_C, humidity_ratio_from_mass_fraction(m1));
}

void state(double p_Pa, double t_C, double rh_percent) {
    const auto s = state_from_relative_humidity(p_Pa * mbar_per_Pa, t_C, rh_percent);
    const auto f = state_from_relative_humidity(static_cast<float>(p_Pa * mbar_per_Pa), static_cast<float>(t_C),
                                                static_cast<float>(rh_percent));
    if (!s.ok || !f.ok) return fail("solver");
    print_values({s.w, s.m1, s.x1, s.Twet, s.Tdew, s.h, s.rho, double(f.Twet), double(f.Tdew)});
}

void state_at_humidity_ratio(double p_Pa, double t_C, double w) {
    const auto s = state_from_humidity_ratio(p_Pa * mbar_per_Pa, t_C, w);
    if (!s.ok) return fail("solver");
    print_values({s.Twet, s.Tdew, s.h, s.rho});
}

void steam_air(double m, double T_K, double p_Pa) {
    const steamair::steamair_result r = steamair::steamair_mixture_properties({m, T_K, p_Pa});
    switch (r.outcome) {
        case steamair::steamair_result::Outcome::ok: break;
        case steamair::steamair_result::Outcome::air_out_of_range: return fail("air_out_of_range");
        case steamair::steamair_result::Outcome::steam_out_of_range: return fail("steam_out_of_range");
        default: return fail("not_representable");
    }
    print_values({r.mu, r.k, r.cp, r.Pr, r.rho});
}

}  // namespace

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string request;
        double a = 0, b = 0, c = 0;
        in >> request >> a >> b >> c;
        if (request == "sat")
            saturation(a);
        else if (request == "ws")
            saturation_humidity_ratio(a, b);
        else if (request == "state")
            state(a, b, c);
        else if (request == "wstate")
            state_at_humidity_ratio(a, b, c);
        else if (request == "steamair")
            steam_air(a, b, c);
        else
            fail("unknown_request");
        std::fflush(stdout);
    }
    return 0;
}
