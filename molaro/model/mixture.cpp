#include "molaro/mixture.hpp"

#include <cmath>
#include <optional>
#include <span>

#include "molaro/quantities.hpp"
#include "molaro/spline.hpp"

namespace molaro {
namespace {

constexpr double fifteen_quarters_R = 3.75 * gas_constant_J_kmolK;  // (15/4) R, J/(kmol K)
constexpr double five_halves_R = 2.5 * gas_constant_J_kmolK;        // (5/2) R, J/(kmol K)

// Below this total mole fraction of its partners, 1 - x(i) and the difference
// of the sums in D(i,m) keep fewer than half their digits.
constexpr double trace_partners = 1e-8;

double omega_mu(double t_star) {
    const auto& c = collision_integrals;
    return spline_eval_search(c.t_star, c.omega_mu, c.omega_mu_d2, t_star);
}

double omega_d(double t_star) {
    const auto& c = collision_integrals;
    return spline_eval_search(c.t_star, c.omega_d, c.omega_d_d2, t_star);
}

// Diffusion coefficient of species i in the rest of the mixture,
// (1 - x(i)) / Σ_{j≠i} x(j)/D(i,j), written as the full sum less its own term.
double diffusion_in_mixture(std::size_t i, std::size_t n, const std::array<double, positions_max>& x,
                            const pair_matrix& d) {
    double partners = 0.0;
    for (std::size_t j = 0; j < n; ++j)
        if (j != i) partners += x[j];

    if (partners >= trace_partners) {
        double sum = 0.0;
        for (std::size_t j = 0; j < n; ++j) sum += x[j] / d[i][j];
        return (1.0 - x[i]) / (sum - x[i] / d[i][i]);
    }
    if (n == 1) return d[i][i];  // a pure gas: its self-diffusion coefficient

    // Partners in traces only: the same quantity from the partners alone, so
    // that no digit is lost to cancellation; partners that are wholly absent
    // count with equal weight, the limit as they vanish together (in a binary
    // mixture D(1,m) = D(1,2) at every composition, this one included).
    const bool absent = partners == 0.0;
    double weights = 0.0;
    double sum = 0.0;
    for (std::size_t j = 0; j < n; ++j) {
        if (j == i) continue;
        const double w = absent ? 1.0 : x[j];
        weights += w;
        sum += w / d[i][j];
    }
    return weights / sum;
}

// The cp table of the gas covers T, both ends included.
bool cp_table_covers(const gas_species& gas, double t_K) {
    const auto last = std::size_t(gas.cp_count) - 1;
    return double(gas.cp_temperature[0]) <= t_K && t_K <= double(gas.cp_temperature[last]);
}

// Reduced temperature kT/ε of species k for its viscosity; water's from the
// ε/k of its own viscosity fit.
double viscosity_t_star(int k, double t_K) {
    return t_K / (k == water ? water_viscosity_epsilon_k_K : double(species(k).epsilon_k));
}

bool all_finite(std::span<const double> values) {
    for (const double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// Every value that is shown or written is a number.
bool representable(const mixture_result& r, std::size_t n) {
    for (const mixture_quantity& q : mixture_results)
        if (!std::isfinite(q.of(r))) return false;
    for (const position_result& q : position_results)
        if (!all_finite(std::span(r.*q.member).first(n))) return false;
    for (const pair_result& q : pair_results)
        for (std::size_t i = 0; i < n; ++i)
            if (!all_finite(std::span((r.*q.member)[i]).first(n))) return false;
    return true;
}

}  // namespace

std::optional<double> tabulated_cp(const gas_species& gas, double t_K) {
    if (!cp_table_covers(gas, t_K)) return std::nullopt;
    const auto n = std::size_t(gas.cp_count);
    std::array<double, cp_points_max> t{}, cp{}, cp_d2{};
    for (std::size_t j = 0; j < n; ++j) {
        t[j] = double(gas.cp_temperature[j]);
        cp[j] = double(gas.cp_value[j]);
    }
    const auto slope_first = static_cast<float>((cp[0] - cp[1]) / (t[0] - t[1]));
    const auto slope_last = static_cast<float>((cp[n - 2] - cp[n - 1]) / (t[n - 2] - t[n - 1]));
    const auto ts = std::span(t).first(n);
    const auto cps = std::span(cp).first(n);
    const auto d2 = std::span(cp_d2).first(n);
    spline_setup(ts, cps, slope_first, slope_last, d2);
    return spline_eval_bisect(ts, cps, d2, t_K);
}

position_set missing_cp(const mixture_input& input) {
    position_set missing{};
    for (std::size_t i = 0; i < std::size_t(input.species_count); ++i) {
        const int k = input.species_no[i];
        missing[i] = !cp_table_covers(species(k), input.temperature);
        if (!t_star_in_table(viscosity_t_star(k, input.temperature))) break;
    }
    return missing;
}

mixture_calculation mixture_properties(const mixture_input& input, const cp_by_position& given_cp) {
    mixture_calculation calc;
    mixture_result& r = calc.result;
    const auto n = std::size_t(input.species_count);
    const double t_K = input.temperature;
    const double p_Pa = input.pressure;

    std::array<double, positions_max> molar_mass{}, sigma{}, epsilon_k{};

    // Pure species, in mixture order.
    for (std::size_t i = 0; i < n; ++i) {
        const int k = input.species_no[i];
        const gas_species& gas = species(k);
        molar_mass[i] = double(gas.molar_mass);
        sigma[i] = double(gas.sigma);
        epsilon_k[i] = double(gas.epsilon_k);

        r.cp_species[i] = tabulated_cp(gas, t_K).value_or(given_cp[i]);

        const double t_star = viscosity_t_star(k, t_K);
        if (!t_star_in_table(t_star)) {
            calc.outcome = mixture_outcome::species_out_of_range;
            calc.species_number = k;
            return calc;
        }
        const double sigma2_A2 = k == water ? water_viscosity_sigma2_A2 : sigma[i] * sigma[i];
        const double mu = viscosity_constant * std::sqrt(molar_mass[i] * t_K) / sigma2_A2 / omega_mu(t_star);
        r.mu_species[i] = mu;
        // Modified Eucken correction for the internal degrees of freedom.
        double k_i = fifteen_quarters_R / molar_mass[i] * mu;
        k_i = k_i + (r.cp_species[i] - five_halves_R / molar_mass[i]) * mu * eucken_factor;
        r.k_species[i] = k_i;
    }

    // Composition and thermodynamic properties.
    double moles_per_kg = 0.0;
    for (std::size_t i = 0; i < n; ++i) moles_per_kg += input.mass_fraction[i] / molar_mass[i];
    double molar_mass_mix = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        r.mole_fraction[i] = (input.mass_fraction[i] / molar_mass[i]) / moles_per_kg;
        r.partial_pressure[i] = r.mole_fraction[i] * p_Pa;
        molar_mass_mix += r.mole_fraction[i] * molar_mass[i];
    }
    r.density = p_Pa * molar_mass_mix / gas_constant_J_kmolK / t_K;
    for (std::size_t i = 0; i < n; ++i) {
        r.concentration += input.mass_fraction[i] * r.density / molar_mass[i];
        r.cp += input.mass_fraction[i] * r.cp_species[i];
    }

    // Viscosity and conductivity of the mixture by Wilke's rule.
    for (std::size_t i = 0; i < n; ++i) {
        double denominator = 0.0;
        for (std::size_t j = 0; j < n; ++j) {
            const double f = 1.0 + std::pow(r.mu_species[i] / r.mu_species[j], 0.5) *
                                       std::pow(molar_mass[j] / molar_mass[i], 0.25);
            const double phi = f * f / std::pow(8.0 * molar_mass[i] / molar_mass[j] + 8.0, 0.5);
            denominator += r.mole_fraction[j] * phi;
        }
        r.viscosity += r.mole_fraction[i] * r.mu_species[i] / denominator;
        r.conductivity += r.mole_fraction[i] * r.k_species[i] / denominator;
    }
    r.kinematic_viscosity = r.viscosity / r.density;
    r.prandtl = r.viscosity * r.cp / r.conductivity;

    // Binary diffusion coefficients, each pair once, a species with itself included.
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i; j < n; ++j) {
            const double t_star = t_K / std::sqrt(epsilon_k[i] * epsilon_k[j]);
            if (!t_star_in_table(t_star)) {
                calc.outcome = mixture_outcome::pair_out_of_range;
                return calc;
            }
            const double sigma_ij_A = (sigma[i] + sigma[j]) / 2.0;
            const double d = diffusion_constant * std::pow(t_K, 1.5) *
                             std::sqrt(1.0 / molar_mass[i] + 1.0 / molar_mass[j]) / (p_Pa / reference_pressure_Pa) /
                             (sigma_ij_A * sigma_ij_A) / omega_d(t_star);
            r.diffusion[i][j] = r.diffusion[j][i] = d;
            r.schmidt[i][j] = r.schmidt[j][i] = r.viscosity / r.density / d;
        }
    }

    for (std::size_t i = 0; i < n; ++i) r.diffusion_in_mixture[i] = diffusion_in_mixture(i, n, r.mole_fraction, r.diffusion);

    if (!representable(r, n)) calc.outcome = mixture_outcome::not_representable;
    return calc;
}

}  // namespace molaro
