// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The seeded Monte Carlo simulation of an estimate's three-point inputs. Each
// draw picks every uncertain input from its PERT distribution (least, likely,
// most), rounds it to a whole number half up (so it stays within least..most),
// classifies each drawn use case by the rule (a class set by hand stays), and
// computes the PTUC through the core's own steps; with a calibration, the draw's
// hours are also multiplied by one of the team's leave-one-out ratios, picked at
// random, so that the scope's uncertainty and the team's both count.
//
// The figures are the same bit for bit on every machine: the generator and the
// draws are our own (the standard library's distributions differ between
// implementations), and draw i's generator is seeded from the seed and i alone.

#include "estimate/details.h"
#include "estimate/estimate.h"
#include "range/range.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace range {

// xoshiro256**, its state filled by SplitMix64 from a 64-bit seed.
class Generator
{
public:
    explicit Generator(std::uint64_t seed);
    std::uint64_t next()
    {
        const std::uint64_t result = rotl(state[1] * 5, 7) * 9;
        const std::uint64_t t = state[1] << 17;
        state[2] ^= state[0];
        state[3] ^= state[1];
        state[1] ^= state[2];
        state[0] ^= state[3];
        state[2] ^= t;
        state[3] = rotl(state[3], 45);
        return result;
    }
    // [0, 1), from the top 53 bits.
    double uniform() { return double(next() >> 11) * 0x1.0p-53; }
    // Standard normal, by Marsaglia's polar method.
    double normal();
    // Gamma(shape, 1) for shape >= 1, by Marsaglia and Tsang's method.
    double gamma(double shape);

private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t state[4];
    double spareNormal = 0;
    bool hasSpare = false;
};

// SplitMix64's step: the next output from `state`, which it advances.
std::uint64_t splitMix64(std::uint64_t &state);

// PERT on [least, most] with its mode at `likely`: least + (most - least) x Beta(α, β),
// α = 1 + 4 (likely - least) / (most - least), β = 1 + 4 (most - likely) / (most - least),
// the Beta drawn from two gammas. least <= likely <= most; least when they are equal.
double pertDraw(Generator &generator, double least, double likely, double most);
// The chance that the same is below x.
long double pertCdf(long double x, long double least, long double likely, long double most);
// The regularized incomplete beta function I_x(a, b), a and b positive, x in [0, 1].
long double regularizedBeta(long double x, long double a, long double b);

struct SimulationInputs {
    estimate::Inputs inputs; // the likely ratings and typed counts
    estimate::Inventory inventory; // while it holds items, its totals are the counts
    estimate::ThreePoint threePoint;
    std::optional<long double> rate; // hours per point; no effort without it
    std::vector<long double> ratios; // the calibration's leave-one-out ratios, or none

    bool operator==(const SimulationInputs &) const = default;
};

struct Simulation {
    Distribution ptuc; // the drawn PTUC, scale 1
    std::optional<EffortRange> effort; // with a rate: hours = rate x PTUC (x the drawn ratio)
};

// The inputs must pass threePointProblem (range/threepoint.h).
Simulation simulate(const SimulationInputs &inputs);

// The PTUC of the likely inputs, as the calculator shows it, read back.
long double likelyPtuc(const SimulationInputs &inputs);

} // namespace range
