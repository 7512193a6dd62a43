/*
 * Evaluates a cubic spline from knots xa, ordinates ya and second derivatives y2a that the caller
 * has prepared. One routine finds the interval by bisection, the other by a tolerant scan from the
 * low end; beyond the table both extend an end cubic. Both need at least two strictly ascending
 * knots.
 */
#include "molaro/spline.hpp"

#include <cmath>

namespace molaro {

double spline_eval_bisect(std::span<const double> xa, std::span<const double> ya,
                          std::span<const double> y2a, double x) {
    std::size_t klo = 0;
    std::size_t khi = xa.size() - 1;
    while (khi - klo > 1) {
        // An x equal to an inner knot moves klo, so the interval above it is used.
        const std::size_t k = (khi + klo) / 2;
        if (xa[k] > x)
            khi = k;
        else
            klo = k;
    }
    const double h = xa[khi] - xa[klo];
    const double a = (xa[khi] - x) / h;
    const double b = (x - xa[klo]) / h;
    return a * ya[klo] + b * ya[khi] +
           ((std::pow(a, 3.0) - a) * y2a[klo] + (std::pow(b, 3.0) - b) * y2a[khi]) * (h * h) / 6.0;
}

double spline_eval_search(std::span<const double> xa, std::span<const double> ya,
                          std::span<const double> y2a, double x) {
    const std::size_t last = xa.size() - 2;  // the last interval starts here
    std::size_t j = 0;
    while (j <= last && !(xa[j] * search_lower_factor <= x && x <= xa[j + 1] * search_upper_factor)) ++j;
    if (j > last) j = x < xa[0] ? 0 : last;  // beyond the tolerance: the nearer end interval

    const double h = xa[j + 1] - xa[j];
    const double a = xa[j + 1] - x;
    const double b = x - xa[j];
    return ya[j] * a / h + ya[j + 1] * b / h + (y2a[j] / 6.0) * (std::pow(a, 3.0) / h - h * a) +
           (y2a[j + 1] / 6.0) * (std::pow(b, 3.0) / h - h * b);
}

}  // namespace molaro
