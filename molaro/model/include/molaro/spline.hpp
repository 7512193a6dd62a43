// Cubic-spline interpolation of tabulated data: the specific heats of the
// gases against temperature and the collision integrals against reduced
// temperature.
//
// A table is three arrays of equal length n >= 2: strictly ascending
// abscissas xa, ordinates ya and the spline's second derivatives y2a.
#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace molaro {

// The longest table that `spline_setup` can take (the collision-integral
// table has 79 points, a specific-heat table at most 20).
inline constexpr std::size_t max_spline_points = 80;

// An end slope above this asks for a natural end (second derivative zero).
// The slopes are 32-bit values and the test is made in 32 bits.
inline constexpr float natural_end_threshold = 0.99e30f;
inline constexpr float natural_end = 1.0e30f;

// Second derivatives of the cubic spline through (xa, ya) with first
// derivatives yp1 at the first point and ypn at the last (`natural_end` for a
// natural end), by tridiagonal elimination.  Fills y2a; keeps nothing.
// constexpr so that the collision-integral table is set up at compile time.
constexpr void spline_setup(std::span<const double> xa, std::span<const double> ya, float yp1,
                            float ypn, std::span<double> y2a) {
    const std::size_t n = xa.size();
    std::array<double, max_spline_points> u{};  // scratch of the elimination

    if (yp1 > natural_end_threshold) {
        y2a[0] = 0.0;
        u[0] = 0.0;
    } else {
        y2a[0] = -0.5;
        u[0] = (3.0 / (xa[1] - xa[0])) * ((ya[1] - ya[0]) / (xa[1] - xa[0]) - double(yp1));
    }
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const double sig = (xa[i] - xa[i - 1]) / (xa[i + 1] - xa[i - 1]);
        const double p = sig * y2a[i - 1] + 2.0;
        y2a[i] = (sig - 1.0) / p;
        u[i] = (6.0 * ((ya[i + 1] - ya[i]) / (xa[i + 1] - xa[i]) - (ya[i] - ya[i - 1]) / (xa[i] - xa[i - 1])) /
                    (xa[i + 1] - xa[i - 1]) -
                sig * u[i - 1]) /
               p;
    }
    double qn = 0.0;
    double un = 0.0;
    if (!(ypn > natural_end_threshold)) {
        qn = 0.5;
        un = (3.0 / (xa[n - 1] - xa[n - 2])) * (double(ypn) - (ya[n - 1] - ya[n - 2]) / (xa[n - 1] - xa[n - 2]));
    }
    y2a[n - 1] = (un - qn * u[n - 2]) / (qn * y2a[n - 2] + 1.0);
    for (std::size_t k = n - 1; k-- > 0;) y2a[k] = y2a[k] * y2a[k + 1] + u[k];
}

// The spline's value at x, its interval found by bisection.  A point equal to
// a knot lies in the interval that starts there.  Outside xa(1) … xa(n) the
// cubic of the first or the last interval is extended.
double spline_eval_bisect(std::span<const double> xa, std::span<const double> ya,
                          std::span<const double> y2a, double x);

// The relative tolerance with which `spline_eval_search` finds its interval:
// the 32-bit values of 0.9999 and 1.0001, widened.
inline constexpr double search_lower_factor = double(0.9999f);
inline constexpr double search_upper_factor = double(1.0001f);

// The spline's value at x, its interval j being the first one for which
// xa(j) × 0.9999 <= x <= xa(j+1) × 1.0001: at a knot the lower interval wins,
// and a point up to 0.01 % beyond an end of the table extends the end
// interval's cubic.  Farther out the nearer end interval is extended as well.
double spline_eval_search(std::span<const double> xa, std::span<const double> ya,
                          std::span<const double> y2a, double x);

}  // namespace molaro
