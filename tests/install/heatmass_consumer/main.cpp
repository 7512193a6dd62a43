// One value from each model of the heatmass package: the wet bulb of air at
// 25 °C and 50 % RH, the density of a steam-air mixture, the packing height of
// a fan tower cooling 20 kg/s of water from 40 to 30 °C, and the molar mass of
// the first gas of the species table.
#include <cstdio>

#include "cool/tower_library.hpp"
#include "molaro/gas_data.hpp"
#include "psychro/moist_air_state.hpp"
#include "steamair/steam_air_properties.hpp"

int main() {
    using namespace psychro::given;
    const psychro::moist_air_result air = psychro::moist_air_state(101325.0, Tdry_C(25.0), RH_pct(50.0));
    const steamair::steam_air_result mixture = steamair::steam_air_properties(101325.0, 300.0, 0.01);
    const cool::mechanical_tower tower = cool::tower::mechanical_draft(
        1013.0f, 40.0f, 30.0f, 25.0f, cool::given::Twb_C(20.0f), 10.0f, 20.0f, 20.0f, 5);
    if (!air.ok() || !mixture.ok() || !tower.ok()) {
        std::printf("%s%s%s\n", psychro::outcome_message(air.outcome).data(),
                    steamair::outcome_message(mixture.outcome).data(), tower.message().c_str());
        return 1;
    }
    std::printf("Twet = %.3f C\n", air.state.Twet_C);
    std::printf("rho = %.4f kg/m3\n", mixture.values.rho_kg_m3);
    std::printf("Hp = %.3f m\n", static_cast<double>(tower.values.Hp_m));
    std::printf("M = %.3f kg/kmol\n", static_cast<double>(molaro::species(1).molar_mass));
    return 0;
}
