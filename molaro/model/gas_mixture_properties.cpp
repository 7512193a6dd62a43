/*
 * Computes a mixture for library callers by checking the arguments, reducing the components to
 * those with a mass fraction above 0, and passing them to mixture_properties. The reduced mixture
 * has an order of its own, so a map of positions leads the results back to the caller's places.
 * The checks run in a fixed order and the first that fails decides the outcome. The values start
 * as NaN and are filled in at the very end, so a failed call returns no partial results.
 */
#include "molaro/gas_mixture_properties.hpp"

#include <cmath>

namespace molaro {
namespace {

// Marks a value that was not computed. It compares unequal even to itself, so it has to be tested
// with std::isnan.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The bounds of the sum of the mass fractions, the 32-bit values of 0.999999
// and 1.000001, as the program tests it.
constexpr double sum_above = double(0.999999f);
// As 32-bit numbers the bounds are about 0.99999899 and 1.00000095, so the tolerance is slightly
// narrower above 1 than below.
constexpr double sum_below = double(1.000001f);

// Leaves the values at zero, so the caller has to put unset_values() in their place before
// returning the result.
gas_mixture_result refused(gas_mixture_outcome outcome, int first = 0, int second = 0) {
    gas_mixture_result r;
    r.outcome = outcome;
    r.first = first;
    r.second = second;
    return r;
}

// Goes through the column tables of the header, so a member added to gas_mixture_values but to
// none of these tables would stay 0 instead of NaN.
gas_mixture_values unset_values() {
    gas_mixture_values v{};
    for (const gas_mixture_column& c : gas_mixture_columns) v.*c.member = nan;
    for (const gas_mixture_species_column& c : gas_mixture_species_columns) (v.*c.member).fill(nan);
    for (const gas_mixture_matrix& m : gas_mixture_matrices)
        for (auto& row : v.*m.member) row.fill(nan);
    return v;
}

// The checks of the values one by one, before the mixture is put together.
gas_mixture_outcome unfit_value(double P_Pa, double T_K, std::span<const gas_component> components, int& first,
                                int& second) {
    bool finite = std::isfinite(P_Pa) && std::isfinite(T_K);
    // A NaN specific heat is let through because it means that none was given; an infinite one is
    // refused, as is any mass fraction that is NaN or infinite.
    for (const gas_component& c : components)
        finite = finite && std::isfinite(c.w) && (std::isnan(c.cp_J_kgK) || std::isfinite(c.cp_J_kgK));
    if (!finite) return gas_mixture_outcome::not_finite;
    if (!(P_Pa > 0.0)) return gas_mixture_outcome::non_positive_pressure;
    if (!(T_K > 0.0)) return gas_mixture_outcome::non_positive_temperature;
    // Counts every component, also those with mass fraction 0, so 36 entries are refused even if
    // few of them take part.
    if (components.size() > std::size_t(species_count_max)) return gas_mixture_outcome::species_count;
    // In the program's order: species twice, then a position without a species.
    for (std::size_t i = 0; i + 1 < components.size(); ++i)
        for (std::size_t j = i + 1; j < components.size(); ++j)
            if (components[i].species == components[j].species) {
                // Positions are reported from 1: equal species at indices 0 and 2 give first = 1
                // and second = 3. As this comes before the range check, two components that both
                // have number 0 are reported as the same species.
                first = int(i) + 1;
                second = int(j) + 1;
                return gas_mixture_outcome::same_species;
            }
    for (std::size_t i = 0; i < components.size(); ++i) {
        // Set before the tests, so that either refusal below already carries the position.
        first = int(i) + 1;
        if (components[i].species < 1 || components[i].species > species_count_max)
            return gas_mixture_outcome::missing_species;
        if (!mass_fraction_taken(components[i].w)) return gas_mixture_outcome::mass_fraction_range;
    }
    // Clears the position left by the loop. An empty list also gets here and is refused later,
    // when no species is left.
    first = 0;
    return gas_mixture_outcome::ok;
}

}  // namespace

std::string outcome_message(gas_mixture_outcome outcome, int first, int second) {
    return outcome_message(outcome, std::to_string(first), std::to_string(second));
}

std::string outcome_message(gas_mixture_outcome outcome, std::string_view first, std::string_view second) {
    namespace m = messages;
    // Copied into strings because the texts are joined with +, which needs std::string operands.
    const std::string a(first), b(second);
    switch (outcome) {
        case gas_mixture_outcome::ok: break;
        case gas_mixture_outcome::cp_not_given: return std::string(m::cp_not_available[0]) + a + std::string(m::cp_not_available[1]);
        case gas_mixture_outcome::species_out_of_range:
            return std::string(m::species_out_of_range[0]) + " " + std::string(m::species_out_of_range[1]) + a +
                   std::string(m::species_out_of_range[2]);
        // Names no species, so both numbers are ignored.
        case gas_mixture_outcome::pair_out_of_range:
            return std::string(m::pair_out_of_range[0]) + " " + std::string(m::pair_out_of_range[1]) +
                   std::string(m::pair_out_of_range[2]);
        case gas_mixture_outcome::not_representable: return std::string(m::not_representable);
        case gas_mixture_outcome::not_finite: return "** Error: Every value must be a finite number.";
        case gas_mixture_outcome::species_count:
            return "** Error: A mixture has 1 to " + std::to_string(species_count_max) +
                   " species, each of a mass fraction above 0.";
        case gas_mixture_outcome::missing_species:
            return std::string(m::missing_species[0]) + a + std::string(m::missing_species[1]);
        case gas_mixture_outcome::same_species:
            return std::string(m::same_species[0]) + a + std::string(m::same_species[1]) + b +
                   std::string(m::same_species[2]);
        case gas_mixture_outcome::mass_fraction_range:
            return "** Error: The mass fraction of species " + a + " must lie between 0 and 1.";
        case gas_mixture_outcome::mass_fraction_sum: return std::string(m::mass_fraction_sum);
        case gas_mixture_outcome::non_positive_temperature: return "** Error: The temperature must be above 0 K.";
        case gas_mixture_outcome::non_positive_pressure: return "** Error: The pressure must be above 0 Pa.";
        case gas_mixture_outcome::negative_cp:
            return "** Error: The specific heat of species " + a + " must not be negative.";
    }
    return "";
}

gas_mixture_result gas_mixture_properties(double P_Pa, double T_K, std::span<const gas_component> components) {
    int first = 0, second = 0;
    if (const gas_mixture_outcome unfit = unfit_value(P_Pa, T_K, components, first, second);
        unfit != gas_mixture_outcome::ok) {
        gas_mixture_result r = refused(unfit, first, second);
        r.values = unset_values();
        return r;
    }

    // The mixture as the dialogue holds it: the species of a mass fraction
    // above 0, in the order given (position[i]: the component at index i).
    mixture_input input;
    std::array<std::size_t, positions_max> position{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < components.size(); ++i) {
        // Leaving out zero fractions makes the two orders differ: fractions 0.6, 0 and 0.4 give n
        // = 2 and position = {0, 2}.
        if (!(components[i].w > 0.0)) continue;
        input.species_no[n] = components[i].species;
        input.mass_fraction[n] = components[i].w;
        position[n++] = i;
    }
    input.species_count = int(n);
    input.temperature = T_K;
    input.pressure = P_Pa;

    gas_mixture_result r;
    r.values = unset_values();
    // Tested before the sum, which would otherwise be 0 and report the wrong outcome.
    if (n == 0) {
        r.outcome = gas_mixture_outcome::species_count;
        return r;
    }
    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i) sum += input.mass_fraction[i];
    if (!(sum > sum_above && sum < sum_below)) {
        r.outcome = gas_mixture_outcome::mass_fraction_sum;
        return r;
    }

    // The specific heats the program would ask for, in mixture order.
    const position_set missing = missing_cp(input);
    cp_by_position given_cp{};
    for (std::size_t i = 0; i < n; ++i) {
        // A specific heat given for a species whose table covers T is ignored, and its entry in
        // given_cp stays 0.
        if (!missing[i]) continue;
        const double cp = components[position[i]].cp_J_kgK;
        // This is the species number, not a position as in the outcomes of unfit_value.
        r.first = input.species_no[i];
        // NaN has to be caught first, since NaN < 0.0 is false and it would pass as a given value.
        // A value of exactly 0 is accepted.
        if (std::isnan(cp)) {
            r.outcome = gas_mixture_outcome::cp_not_given;
            return r;
        }
        if (cp < 0.0) {
            r.outcome = gas_mixture_outcome::negative_cp;
            return r;
        }
        given_cp[i] = cp;
    }
    r.first = 0;

    const mixture_calculation calc = mixture_properties(input, given_cp);
    switch (calc.outcome) {
        case mixture_outcome::ok: break;
        case mixture_outcome::species_out_of_range:
            r.outcome = gas_mixture_outcome::species_out_of_range;
            r.first = calc.species_number;
            return r;
        case mixture_outcome::pair_out_of_range: r.outcome = gas_mixture_outcome::pair_out_of_range; return r;
        case mixture_outcome::not_representable: r.outcome = gas_mixture_outcome::not_representable; return r;
    }

    const mixture_result& m = calc.result;
    // Columns and results are paired by index, so both tables must keep the same order.
    for (std::size_t q = 0; q < mixture_results.size(); ++q)
        r.values.*gas_mixture_columns[q].member = mixture_results[q].of(m);
    for (std::size_t i = 0; i < n; ++i) {
        // With position = {0, 2}, the second species of the mixture goes to x[2], and
        // diffusion[0][1] goes to D_m2_s[0][2]. Row and column 1 are not written and keep their
        // NaN.
        r.values.x[position[i]] = m.mole_fraction[i];
        r.values.Dm_m2_s[position[i]] = m.diffusion_in_mixture[i];
        for (std::size_t j = 0; j < n; ++j) {
            r.values.D_m2_s[position[i]][position[j]] = m.diffusion[i][j];
            r.values.Sc[position[i]][position[j]] = m.schmidt[i][j];
        }
    }
    return r;
}

}  // namespace molaro
