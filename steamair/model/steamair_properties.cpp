#include "steamair/steamair_properties.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

#include "steamair/quantities.hpp"

namespace steamair {
namespace {

// A table value: its single-precision rounding, widened.
constexpr double single(float value) { return static_cast<double>(value); }

struct table_point {
    float T_K;
    float viscosity_1e6;  // 10⁻⁶ kg/(m s)
    float conductivity;   // W/(m K)
    float prandtl;
};

// Air at atmospheric pressure.
constexpr table_point air_table[] = {
    {150.0f, 10.64f, 0.0158f, 0.69f},  {200.0f, 13.59f, 0.0197f, 0.69f},  {250.0f, 16.14f, 0.0235f, 0.69f},
    {300.0f, 18.43f, 0.0267f, 0.69f},  {400.0f, 22.52f, 0.0331f, 0.69f},  {500.0f, 26.33f, 0.0389f, 0.69f},
    {600.0f, 29.74f, 0.0447f, 0.69f},  {800.0f, 35.89f, 0.0559f, 0.70f},  {1000.0f, 41.52f, 0.0672f, 0.70f},
    {1500.0f, 53.82f, 0.0926f, 0.70f}, {2000.0f, 64.77f, 0.1149f, 0.70f},
};

// Steam at low pressure.
constexpr table_point steam_table[] = {
    {273.15f, 7.944f, 0.0182f, 0.81f}, {280.0f, 8.292f, 0.0186f, 0.83f},  {290.0f, 8.690f, 0.0192f, 0.84f},
    {300.0f, 9.091f, 0.0198f, 0.86f},  {310.0f, 9.492f, 0.0204f, 0.88f},  {320.0f, 9.888f, 0.0210f, 0.89f},
    {330.0f, 10.29f, 0.0217f, 0.91f},  {340.0f, 10.69f, 0.0223f, 0.92f},  {350.0f, 11.08f, 0.0230f, 0.94f},
    {360.0f, 11.50f, 0.0237f, 0.96f},  {370.0f, 11.88f, 0.0246f, 0.98f},  {373.15f, 12.01f, 0.0248f, 0.98f},
    {400.0f, 13.90f, 0.0277f, 0.96f},  {500.0f, 17.68f, 0.0365f, 0.94f},  {600.0f, 21.41f, 0.0460f, 0.93f},
    {800.0f, 28.13f, 0.0660f, 0.91f},  {1000.0f, 34.28f, 0.0880f, 0.88f}, {1500.0f, 49.06f, 0.148f, 0.86f},
    {2000.0f, 62.68f, 0.206f, 0.86f},
};

constexpr double range_low = single(0.99f);   // the tables may be used from 0.99 × the first
constexpr double range_high = single(1.01f);  // to 1.01 × the last temperature

constexpr double molar_mass_air = 29.0;          // kg/kmol
constexpr double molar_mass_steam = 18.0;        // kg/kmol
constexpr double gas_constant = single(8314.3f); // J/(kmol K)
constexpr double reference_pressure_Pa = 101330.0;

// The table of one gas.
std::span<const table_point> table_of(mixture_component component) {
    if (component == mixture_component::air) return air_table;
    return steam_table;
}

// The property of one table point in SI units.
double value_of(const table_point& point, transport_property property) {
    switch (property) {
        case transport_property::viscosity: return single(point.viscosity_1e6) * 1.0e-6;
        case transport_property::conductivity: return single(point.conductivity);
        case transport_property::prandtl: break;
    }
    return single(point.prandtl);
}

// Wilke's factor Φij of gas i (viscosity mu_i, molar mass M_i) against gas j:
// (1 + (µi/µj)^½ (Mj/Mi)^¼)² / (8 (1 + Mi/Mj))^½.
double wilke_factor(double mu_i, double mu_j, double M_i, double M_j) {
    return std::pow(1.0 + std::pow(mu_i / mu_j, 0.5) * std::pow(M_j / M_i, 0.25), 2.0) /
           std::pow(8.0 * (1.0 + M_i / M_j), 0.5);
}

}  // namespace

std::optional<double> table_property(mixture_component component, transport_property property, double T_K) {
    const std::span<const table_point> table = table_of(component);
    const int n = static_cast<int>(table.size());
    // 1-based, as the table reads.
    auto T = [&](int i) { return single(table[static_cast<std::size_t>(i - 1)].T_K); };
    auto Y = [&](int i) { return value_of(table[static_cast<std::size_t>(i - 1)], property); };

    if (range_low * T(1) > T_K || T_K > range_high * T(n)) return std::nullopt;
    if (T_K <= T(1)) return Y(1);
    if (T_K >= T(n)) return Y(n);

    // The window of four points: 1–4, 4–7, 7–10, … sharing their end points,
    // and in the last stretch of the table its last four points.
    int first = 1;
    while (!(T(first) <= T_K && T_K < T(first + 3))) {
        const int points_beyond = n - (first + 3);
        if (points_beyond <= 0) break;
        first += std::min(points_beyond, 3);
    }

    // The cubic through the window: A(r, k) = x_r^(k-1), b(r) = y_r.
    std::array<std::array<double, 4>, 4> A{};
    std::array<double, 4> b{};
    for (int r = 0; r < 4; ++r) {
        const double x = T(first + r);
        A[static_cast<std::size_t>(r)] = {1.0, x, x * x, x * x * x};
        b[static_cast<std::size_t>(r)] = Y(first + r);
    }
    const auto c = solve_linear_system(A, b, 4);
    return c[0] + c[1] * T_K + c[2] * (T_K * T_K) + c[3] * (T_K * T_K * T_K);
}

std::array<double, 4> solve_linear_system(std::array<std::array<double, 4>, 4>& A, std::array<double, 4>& b, int n) {
    const auto N = static_cast<std::size_t>(n);
    for (std::size_t k = 0; k + 1 < N; ++k) {
        // Partial pivoting: the first row with the largest magnitude wins.
        std::size_t p = k;
        for (std::size_t i = k + 1; i < N; ++i)
            if (std::fabs(A[i][k]) > std::fabs(A[p][k])) p = i;
        if (p != k) {
            for (std::size_t j = k; j < N; ++j) std::swap(A[k][j], A[p][j]);
            std::swap(b[k], b[p]);
        }
        for (std::size_t i = k + 1; i < N; ++i) {
            b[i] = b[i] - A[i][k] * b[k] / A[k][k];
            for (std::size_t j = k + 1; j < N; ++j) A[i][j] = A[i][j] - A[k][j] * A[i][k] / A[k][k];
        }
    }
    std::array<double, 4> x{};
    x[N - 1] = b[N - 1] / A[N - 1][N - 1];
    for (std::size_t i = N - 1; i-- > 0;) {
        double sum = 0.0;
        for (std::size_t j = i + 1; j < N; ++j) sum += A[i][j] * x[j];
        x[i] = (b[i] - sum) / A[i][i];
    }
    return x;
}

steamair_result steamair_mixture_properties(const steamair_state& state) {
    const double m = state.m1, T = state.T_K, P = state.P_Pa;
    const double Ma = molar_mass_air, Ms = molar_mass_steam;
    steamair_result r;

    // The three properties of one gas; any temperature out of range spoils the group.
    struct gas_properties {
        double mu, k, Pr;
    };
    auto gas = [T](mixture_component component) -> std::optional<gas_properties> {
        bool property_range_error = false;
        auto value = [&](transport_property property) {
            const auto v = table_property(component, property, T);
            if (!v) property_range_error = true;
            return v.value_or(0.0);
        };
        const gas_properties g{value(transport_property::viscosity), value(transport_property::conductivity),
                               value(transport_property::prandtl)};
        if (property_range_error) return std::nullopt;
        return g;
    };

    const auto air = gas(mixture_component::air);
    if (!air) {
        r.outcome = steamair_result::outcome_kind::air_out_of_range;
        return r;
    }
    const auto steam = gas(mixture_component::steam);
    if (!steam) {
        r.outcome = steamair_result::outcome_kind::steam_out_of_range;
        return r;
    }
    // Specific heats of the pure gases from Pr = cp μ / k.
    const double cpa = air->k * air->Pr / air->mu;
    const double cps = steam->k * steam->Pr / steam->mu;

    r.m_air = 1.0 - m;
    r.m_steam = m;
    r.x_air = 1.0 / ((m / (1.0 - m)) * Ma / Ms + 1.0);
    r.x_steam = 1.0 - r.x_air;
    r.rho = (r.x_air * Ma + r.x_steam * Ms) * P / (T * gas_constant);
    r.c = r.rho * (1.0 - m) / Ma + r.rho * m / Ms;
    r.cp = (1.0 - m) * cpa + m * cps;

    // Wilke's mixing rule for viscosity and, with the same factors, conductivity.
    const double phi_as = wilke_factor(air->mu, steam->mu, Ma, Ms);
    const double phi_sa = wilke_factor(steam->mu, air->mu, Ms, Ma);
    auto mixed = [&](double air_value, double steam_value) {
        return r.x_air * air_value / (r.x_steam * phi_as + r.x_air) +
               r.x_steam * steam_value / (r.x_air * phi_sa + r.x_steam);
    };
    r.k = mixed(air->k, steam->k);
    r.mu = mixed(air->mu, steam->mu);
    r.nu = r.mu / r.rho;
    r.Pr = r.cp * r.mu / r.k;

    // Diffusion of water vapour in air: a power law in three temperature ranges.
    const double pressure_ratio = reference_pressure_Pa / P;
    if (T <= 373.0)
        r.D12 = single(1.97e-5f) * pressure_ratio * std::pow(T / 256.0, single(1.685f));
    else if (T <= 450.0)
        r.D12 = single(1.89e-11f) * pressure_ratio * std::pow(T, single(2.447f));
    else
        r.D12 = single(2.75e-9f) * pressure_ratio * std::pow(T, single(1.632f));
    r.Sc = r.mu / r.rho / r.D12;

    // Every result shown is a number; those that scale with the pressure have
    // not run out of the range of doubles at an extreme one (zero is where
    // they underflow).
    for (const result_quantity& q : results)
        if (!std::isfinite(q.of(r))) r.outcome = steamair_result::outcome_kind::not_representable;
    for (double v : {r.rho, r.c, r.nu, r.D12, r.Sc})
        if (v == 0.0) r.outcome = steamair_result::outcome_kind::not_representable;
    return r;
}

}  // namespace steamair
