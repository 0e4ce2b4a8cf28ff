// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The effort as a range with its odds rather than one number. Whatever its
// source, a range answers two questions: the hours at a confidence p (the chance
// that the project takes no more than them), and the chance of finishing within
// given hours. The window, the report and the command line show the same figures
// because they all ask this type.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace range {

// Where a range comes from.
enum class Source {
    History, // the team's finished projects: their leave-one-out errors
    Cone, // the literature's cone of uncertainty at the project's stage
    ThreePoint, // the estimate's own least / likely / most inputs, simulated
};

// The confidences shown unless the user asks for others, in per cent.
inline constexpr std::array<int, 4> shownPercentiles {10, 50, 80, 90};

// A distribution of effort in hours, kept either as a sample or as a lognormal.
// From a sample: hours at p = scale x Q_p(sorted), with Q_p the calibration's
// quantile rule (linear interpolation between order statistics), so that a
// history's range is PTUC x rate x Q_p(e_1..e_n) computed in that order, to the
// last digit. From a lognormal: hours at p = median x exp(sigma x z_p), where
// sigma may differ below and above the median.
class Distribution
{
public:
    // `sorted` ascending, not empty, every value finite and positive; scale > 0.
    static Distribution fromSample(long double scale, std::vector<long double> sorted);
    // median > 0, sigma >= 0.
    static Distribution lognormal(long double median, long double sigma);
    // A lognormal with a sigma of its own on each side of the median, for bounds
    // that are not symmetric about it (the cone's 0.67x to 1.5x).
    static Distribution lognormal(long double median, long double sigmaBelow, long double sigmaAbove);

    // p from 0 to 1.
    long double hoursAt(long double p) const;
    // The chance, from 0 to 1, that the effort is at most `hours`: the inverse of
    // hoursAt where it rises (the lowest p that reaches them), 0 below the range,
    // 1 above it.
    long double chanceWithin(long double hours) const;

    bool isSample() const { return !sorted.empty(); }
    const std::vector<long double> &sample() const { return sorted; }
    long double sampleScale() const { return scale; }

    bool operator==(const Distribution &) const = default;

private:
    long double scale = 1;
    std::vector<long double> sorted; // empty for a lognormal
    long double median = 0;
    long double sigmaBelow = 0;
    long double sigmaAbove = 0;
};

// A range and what it rests on, for the words beside its figures.
struct EffortRange {
    Source source = Source::History;
    Distribution distribution;
    std::size_t projects = 0; // Source::History: how many finished projects
    int stage = 0; // Source::Cone: the stage, as the cone's table numbers it
    std::size_t draws = 0; // Source::ThreePoint
    std::uint64_t seed = 0; // Source::ThreePoint

    bool operator==(const EffortRange &) const = default;
};

// The standard normal's distribution function and its inverse (p in (0, 1)),
// to about 1e-15: the cone's lognormal reads both ways through them.
long double normalCdf(long double z);
long double normalQuantile(long double p);

} // namespace range
