// One value from each model of the heatmass package: the wet bulb of air at
// 25 °C and 50 % RH, the density of a steam-air mixture, the packing height of
// a fan tower cooling 20 kg/s of water from 40 to 30 °C, and the viscosity of
// air as a gas mixture of nitrogen and oxygen.
#include <cstdio>

#include "cool/tower_library.hpp"
#include "molaro/gas_mixture_properties.hpp"
#include "psychro/moist_air_state.hpp"
#include "steamair/steam_air_properties.hpp"

int main() {
    using namespace psychro::given;
    const psychro::moist_air_result air = psychro::moist_air_state(101325.0, Tdry_C(25.0), RH_pct(50.0));
    const steamair::steam_air_result mixture = steamair::steam_air_properties(101325.0, 300.0, 0.01);
    const cool::mechanical_tower tower = cool::tower::mechanical_draft(
        1013.0f, 40.0f, 30.0f, 25.0f, cool::given::Twb_C(20.0f), 10.0f, 20.0f, 20.0f, 5);
    const molaro::gas_component nitrogen_and_oxygen[] = {{*molaro::species_number("N2"), 0.767},
                                                         {*molaro::species_number("O2"), 0.233}};
    const molaro::gas_mixture_result gas = molaro::gas_mixture_properties(101325.0, 300.0, nitrogen_and_oxygen);
    if (!air.ok() || !mixture.ok() || !tower.ok() || !gas.ok()) {
        std::printf("%s%s%s%s\n", psychro::outcome_message(air.outcome).data(),
                    steamair::outcome_message(mixture.outcome).data(), tower.message().c_str(),
                    molaro::outcome_message(gas).c_str());
        return 1;
    }
    std::printf("Twet = %.3f C\n", air.state.Twet_C);
    std::printf("rho = %.4f kg/m3\n", mixture.values.rho_kg_m3);
    std::printf("Hp = %.3f m\n", static_cast<double>(tower.values.Hp_m));
    std::printf("mu = %.4e kg/(m s)\n", gas.values.mu_kg_ms);
    return 0;
}
