// A fixed amount of moist-air work for an instruction-counting profiler
// (valgrind --tool=callgrind, see bench/profile_moistair.sh): the wet bulb or
// the dew point of the 28 side-by-side states, each solved `rounds` times, in
// double or in float.  Unlike the benchmark it runs the same instructions on
// every run, so its counts can be compared across changes.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "moistair/moist_air.hpp"

namespace {

// The humidity ratio of air at P, Tdry with relative humidity RH (%), as the
// calculator derives it.
double humidity_ratio(double p_mbar, double tdry_C, double rh_pct) {
    const double x1 = moistair::mole_fraction_from_vapour_pressure(
        moistair::saturation_pressure_hw(tdry_C) * rh_pct / 100.0, p_mbar);
    return moistair::humidity_ratio_from_mass_fraction(moistair::mass_fraction_from_mole_fraction(x1));
}

template <class Real>
double run(bool wet, int rounds) {
    const Real P = Real(1013.25);
    double sum = 0;  // printed, so that nothing is optimised away
    for (int round = 0; round < rounds; ++round)
        for (double t : {-10.0, 0.0, 10.0, 20.0, 30.0, 40.0, 50.0})
            for (double rh : {10.0, 40.0, 70.0, 100.0}) {
                Real w = Real(humidity_ratio(1013.25, t, rh));
                sum += double(wet ? moistair::wet_bulb_temperature(P, Real(t), w).value
                                  : moistair::dew_point_temperature(w, P).value);
            }
    return sum;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 || (std::strcmp(argv[1], "wet") != 0 && std::strcmp(argv[1], "dew") != 0) ||
        (std::strcmp(argv[2], "double") != 0 && std::strcmp(argv[2], "float") != 0)) {
        std::fprintf(stderr, "usage: moistair_profile wet|dew double|float ROUNDS\n");
        return 5;
    }
    const bool wet = std::strcmp(argv[1], "wet") == 0;
    const int rounds = std::atoi(argv[3]);
    const double sum =
        std::strcmp(argv[2], "double") == 0 ? run<double>(wet, rounds) : run<float>(wet, rounds);
    std::printf("%.17g\n", sum);
    return 0;
}
