// SPDX-License-Identifier: GPL-3.0-or-later
#include "range/range.h"

#include "calibration/calibration.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace range {

// Keeps an effort distribution in one of two forms and reads it both ways, hours from a
// probability and probability from hours. Each builder leaves the other form's fields at their
// defaults, and whether the sample is empty picks the branch in both readings, so a sample must
// hold at least one value. The sample branch interpolates between sorted values. The lognormal
// branch goes through normalQuantile one way and normalCdf the other, and normalQuantile itself
// calls normalCdf to refine its result.
Distribution Distribution::fromSample(long double scale, std::vector<long double> sorted)
{
    Distribution result;
    result.scale = scale;
    result.sorted = std::move(sorted);
    return result;
}

Distribution Distribution::lognormal(long double median, long double sigma)
{
    return lognormal(median, sigma, sigma);
}

Distribution Distribution::lognormal(long double median, long double sigmaBelow, long double sigmaAbove)
{
    Distribution result;
    result.median = median;
    result.sigmaBelow = sigmaBelow;
    result.sigmaAbove = sigmaAbove;
    return result;
}

long double Distribution::hoursAt(long double p) const
{
    if (isSample())
        return scale * calibration::quantile(sorted, std::clamp(p, 0.0L, 1.0L));
    // The ends are answered here because normalQuantile takes the logarithm of p or 1 - p near
    // them, which is infinite at 0 and 1.
    if (p <= 0)
        return 0;
    if (p >= 1)
        return std::numeric_limits<long double>::infinity();
    // z is 0 at p = 0.5, so the two sigmas meet at the median without a jump. With median 100,
    // sigmaBelow 0.4 and sigmaAbove 0.2, p = 0.9 gives z of about 1.28 and 129 hours, and p = 0.1
    // gives about 60.
    const long double z = normalQuantile(p);
    return median * std::exp((z < 0 ? sigmaBelow : sigmaAbove) * z);
}

long double Distribution::chanceWithin(long double hours) const
{
    if (!isSample()) {
        if (hours <= 0)
            return 0;
        const long double logRatio = std::log(hours / median);
        const long double sigma = logRatio < 0 ? sigmaBelow : sigmaAbove;
        // Without a spread the whole chance sits at the median, and dividing by sigma would give 0
        // / 0 there.
        if (sigma == 0)
            return hours >= median ? 1 : 0;
        return normalCdf(logRatio / sigma);
    }
    const long double x = hours / scale;
    if (x < sorted.front())
        return 0;
    // Together with the test above this settles a sample of one value, where n would be 0, and
    // keeps lower_bound from returning the end.
    if (x >= sorted.back())
        return 1;
    const auto n = static_cast<long double>(sorted.size() - 1);
    // The first of equal values is found, which gives the lowest p. For 10, 20, 20, 40 at scale 1,
    // 20 hours gives k = 1 and 1/3, while 30 hours gives k = 3, within = 0.5 and 2.5/3.
    const auto k = static_cast<std::size_t>(std::lower_bound(sorted.begin(), sorted.end(), x) - sorted.begin());
    if (sorted[k] == x)
        return static_cast<long double>(k) / n;
    // Between order statistics k - 1 and k, where the quantile rises linearly.
    const long double within = (x - sorted[k - 1]) / (sorted[k] - sorted[k - 1]);
    return (static_cast<long double>(k - 1) + within) / n;
}

long double normalCdf(long double z)
{
    // erfc keeps its digits far below the median, where 1 + erf would cancel to almost nothing.
    return 0.5L * std::erfc(-z / std::sqrt(2.0L));
}

long double normalQuantile(long double p)
{
    // Acklam's rational approximation (relative error below 1.2e-9), then one
    // step of Halley's method on the distribution function, which brings it to
    // the precision of erfc.
    static constexpr long double a[] = {-3.969683028665376e+01L, 2.209460984245205e+02L,  -2.759285104469687e+02L,
                                        1.383577518672690e+02L,  -3.066479806614716e+01L, 2.506628277459239e+00L};
    static constexpr long double b[] = {-5.447609879822406e+01L, 1.615858368580409e+02L, -1.556989798598866e+02L,
                                        6.680131188771972e+01L, -1.328068155288572e+01L};
    static constexpr long double c[] = {-7.784894002430293e-03L, -3.223964580411365e-01L, -2.400758277161838e+00L,
                                        -2.549732539343734e+00L, 4.374664141464968e+00L,  2.938163982698783e+00L};
    static constexpr long double d[]
        = {7.784695709041462e-03L, 3.224671290700398e-01L, 2.445134137142996e+00L, 3.754408661907416e+00L};
    constexpr long double low = 0.02425L;
    long double z = 0;
    if (p < low) {
        const long double q = std::sqrt(-2 * std::log(p));
        z = (((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5])
            / ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1);
    } else if (p <= 1 - low) {
        const long double q = p - 0.5L;
        const long double r = q * q;
        z = (((((a[0] * r + a[1]) * r + a[2]) * r + a[3]) * r + a[4]) * r + a[5]) * q
            / (((((b[0] * r + b[1]) * r + b[2]) * r + b[3]) * r + b[4]) * r + 1);
    } else {
        // The upper tail mirrors the lower one: the same coefficients on 1 - p, with the sign
        // turned.
        const long double q = std::sqrt(-2 * std::log(1 - p));
        z = -(((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5])
            / ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1);
    }
    // The factor after error is one over the normal density at z, so u is the Newton step, and the
    // last line corrects it for the curvature.
    const long double error = normalCdf(z) - p;
    const long double u = error * std::sqrt(2 * std::acos(-1.0L)) * std::exp(z * z / 2);
    return z - u / (1 + z * u / 2);
}

} // namespace range
