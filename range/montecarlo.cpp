// SPDX-License-Identifier: GPL-3.0-or-later
#include "range/montecarlo.h"

#include "estimate/inventory.h"
#include "numbers/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace range {

std::uint64_t splitMix64(std::uint64_t &state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15U);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9U;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBU;
    return z ^ (z >> 31);
}

Generator::Generator(std::uint64_t seed)
{
    for (std::uint64_t &word : state)
        word = splitMix64(seed);
}

double Generator::normal()
{
    if (hasSpare) {
        hasSpare = false;
        return spareNormal;
    }
    double u = 0;
    double v = 0;
    double s = 0;
    do {
        u = 2 * uniform() - 1;
        v = 2 * uniform() - 1;
        s = u * u + v * v;
    } while (s >= 1 || s == 0);
    const double factor = std::sqrt(-2 * std::log(s) / s);
    spareNormal = v * factor;
    hasSpare = true;
    return u * factor;
}

double Generator::gamma(double shape)
{
    const double d = shape - 1.0 / 3;
    const double c = 1 / std::sqrt(9 * d);
    for (;;) {
        double x = 0;
        double v = 0;
        do {
            x = normal();
            v = 1 + c * x;
        } while (v <= 0);
        v = v * v * v;
        const double u = uniform();
        if (u < 1 - 0.0331 * (x * x) * (x * x))
            return d * v;
        if (std::log(u) < 0.5 * x * x + d * (1 - v + std::log(v)))
            return d * v;
    }
}

namespace {

struct PertShape {
    long double alpha;
    long double beta;
};

PertShape pertShape(long double least, long double likely, long double most)
{
    const long double width = most - least;
    return {1 + 4 * (likely - least) / width, 1 + 4 * (most - likely) / width};
}

// The continued fraction of the incomplete beta function, by Lentz's method.
long double betaFraction(long double x, long double a, long double b)
{
    constexpr long double tiny = 1e-300L;
    constexpr long double epsilon = 1e-18L;
    const auto guarded = [](long double value) { return std::fabs(value) < tiny ? tiny : value; };
    long double c = 1;
    long double d = 1 / guarded(1 - (a + b) * x / (a + 1));
    long double h = d;
    for (int m = 1; m <= 500; ++m) {
        const long double twoM = 2.0L * m;
        long double step = m * (b - m) * x / ((a - 1 + twoM) * (a + twoM));
        d = 1 / guarded(1 + step * d);
        c = guarded(1 + step / c);
        h *= d * c;
        step = -(a + m) * (a + b + m) * x / ((a + twoM) * (a + 1 + twoM));
        d = 1 / guarded(1 + step * d);
        c = guarded(1 + step / c);
        const long double change = d * c;
        h *= change;
        if (std::fabs(change - 1) < epsilon)
            break;
    }
    return h;
}

} // namespace

long double regularizedBeta(long double x, long double a, long double b)
{
    if (x <= 0)
        return 0;
    if (x >= 1)
        return 1;
    const long double front
        = std::exp(std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) + a * std::log(x) + b * std::log1p(-x));
    // The fraction converges fast on this side of the mean; the other side by symmetry.
    if (x < (a + 1) / (a + b + 2))
        return front * betaFraction(x, a, b) / a;
    return 1 - front * betaFraction(1 - x, b, a) / b;
}

double pertDraw(Generator &generator, double least, double likely, double most)
{
    if (most <= least)
        return least;
    const PertShape shape = pertShape(least, likely, most);
    const double x = generator.gamma(double(shape.alpha));
    const double y = generator.gamma(double(shape.beta));
    return least + (most - least) * (x / (x + y));
}

long double pertCdf(long double x, long double least, long double likely, long double most)
{
    if (most <= least)
        return x > least ? 1 : 0;
    const PertShape shape = pertShape(least, likely, most);
    return regularizedBeta(std::clamp((x - least) / (most - least), 0.0L, 1.0L), shape.alpha, shape.beta);
}

namespace {

// A draw picks each whole-number input with one 30-bit uniform u against the
// cumulative chances of its values, scaled to 2^30: value k is drawn when the
// chances up to k - 1 are at most u and those up to k exceed it. That is the PERT
// draw rounded half up (the chance of value k is that of the Beta falling
// between k - 0.5 and k + 0.5), to within 2^-30 on each chance, with half a
// number from the generator rather than two gammas' worth: a thousand use cases
// a draw stay cheap.
constexpr int uniformBits = 30;
constexpr std::int32_t unreachable = std::int32_t(1) << uniformBits; // no u reaches it

std::int32_t thresholdOf(long double chance)
{
    if (!(chance > 0))
        return 0;
    if (chance >= 1)
        return unreachable;
    return std::min(unreachable, std::int32_t(std::nearbyint(std::ldexp(chance, uniformBits))));
}

std::int32_t uniformOf(std::uint64_t bits)
{
    return std::int32_t(bits >> (64 - uniformBits));
}

// A rating or a typed count: least..most.
struct DrawnWhole {
    std::int64_t least = 0;
    std::vector<std::int32_t> thresholds; // the chance of least..k, for k = least..most - 1

    DrawnWhole(std::int64_t least, std::int64_t likely, std::int64_t most)
        : least(least)
    {
        for (std::int64_t k = least; k < most; ++k)
            thresholds.push_back(thresholdOf(pertCdf(k + 0.5L, least, likely, most)));
    }
    std::int64_t draw(Generator &generator) const
    {
        const std::int32_t u = uniformOf(generator.next());
        return least + (std::upper_bound(thresholds.begin(), thresholds.end(), u) - thresholds.begin());
    }
};

// Two xoshiro256** generators side by side, in the vectors GCC and Clang build
// from plain operators (SSE2's registers on any x86-64), and four use cases a
// step: lane j's number gives use case 4s + j its top 30 bits and use case
// 4s + 2 + j the 30 bits below its low two.
using Words = std::uint64_t __attribute__((vector_size(16)));
using Uniforms = std::int32_t __attribute__((vector_size(8)));
constexpr std::size_t lanes = 2;
constexpr std::size_t perStep = 2 * lanes;

struct LaneGenerators {
    Words state[4];

    explicit LaneGenerators(Generator &from)
    {
        std::uint64_t words[4][lanes];
        for (auto &word : words)
            for (std::uint64_t &lane : word)
                lane = from.next();
        std::memcpy(state, words, sizeof state);
    }
    static Words rotl(Words x, int k) { return (x << k) | (x >> (64 - k)); }
    Words next()
    {
        const Words timesFive = state[1] + (state[1] << 2);
        const Words rotated = rotl(timesFive, 7);
        const Words result = rotated + (rotated << 3);
        const Words t = state[1] << 17;
        state[2] ^= state[0];
        state[3] ^= state[1];
        state[1] ^= state[2];
        state[0] ^= state[3];
        state[2] ^= t;
        state[3] = rotl(state[3], 45);
        return result;
    }
};

// A listed use case's class, from its transactions' PERT: it is average or more
// when u reaches `average` (the chance of at most 3 transactions) and complex
// when u reaches `complex` (that of at most 7). The lists are padded to a whole
// step with thresholds no u reaches.
struct DrawnClasses {
    std::size_t count = 0;
    std::vector<std::int32_t> average;
    std::vector<std::int32_t> complex;
    estimate::ClassTotals fixed {}; // the use cases whose class no draw changes
};

DrawnClasses drawnClasses(const std::vector<estimate::UseCase> &useCases)
{
    DrawnClasses classes;
    for (const estimate::UseCase &useCase : useCases) {
        const std::int64_t least = useCase.leastTransactions.value_or(useCase.transactions);
        const std::int64_t most = useCase.mostTransactions.value_or(useCase.transactions);
        if (useCase.setByHand || least == most) {
            ++classes.fixed[std::size_t(estimate::classOf(useCase))];
            continue;
        }
        const auto chanceUpTo = [&](std::int64_t transactions) {
            return pertCdf(transactions + 0.5L, least, useCase.transactions, most);
        };
        const std::int32_t average = thresholdOf(chanceUpTo(estimate::mostSimpleTransactions));
        const std::int32_t complex = thresholdOf(chanceUpTo(estimate::mostAverageTransactions));
        const auto certain = [](std::int32_t threshold) { return threshold == 0 || threshold == unreachable; };
        if (certain(average) && certain(complex)) {
            const auto drawn = average == unreachable ? estimate::Complexity::Simple
                : complex == unreachable              ? estimate::Complexity::Average
                                                      : estimate::Complexity::Complex;
            ++classes.fixed[std::size_t(drawn)];
            continue;
        }
        classes.average.push_back(average);
        classes.complex.push_back(complex);
    }
    classes.count = classes.average.size();
    const std::size_t padded = (classes.count + perStep - 1) / perStep * perStep;
    classes.average.resize(padded, unreachable);
    classes.complex.resize(padded, unreachable);
    return classes;
}

estimate::ClassTotals drawClasses(const DrawnClasses &classes, Generator &generator)
{
    LaneGenerators generators(generator);
    Uniforms averageOrMore {};
    Uniforms complex {};
    const auto load = [](const std::int32_t *from) {
        Uniforms values;
        std::memcpy(&values, from, sizeof values);
        return values;
    };
    const Words low = Words {} + ((std::uint64_t(1) << uniformBits) - 1);
    for (std::size_t i = 0; i < classes.average.size(); i += perStep) {
        const Words bits = generators.next();
        const Uniforms high = __builtin_convertvector(bits >> (64 - uniformBits), Uniforms);
        const Uniforms below = __builtin_convertvector((bits >> 2) & low, Uniforms);
        // A comparison is -1 where it holds.
        averageOrMore -= high >= load(&classes.average[i]);
        complex -= high >= load(&classes.complex[i]);
        averageOrMore -= below >= load(&classes.average[i + lanes]);
        complex -= below >= load(&classes.complex[i + lanes]);
    }
    std::int64_t moved = 0;
    std::int64_t movedTwice = 0;
    for (std::size_t lane = 0; lane < lanes; ++lane) {
        moved += averageOrMore[lane];
        movedTwice += complex[lane];
    }
    const auto drawn = std::int64_t(classes.count);
    return {classes.fixed[0] + drawn - moved, classes.fixed[1] + moved - movedTwice, classes.fixed[2] + movedTwice};
}

// The PTUC of drawn inputs through the core's steps, each step run again only
// when its inputs changed since the last draw (what it reads from the other
// steps' fields is then what it read before), and the PTUC of inputs met lately
// kept: most draws meet inputs met before.
class Calculator
{
public:
    Calculator()
        : recent(slots)
    { }

    long double ptuc(const estimate::Inputs &inputs)
    {
        Recent &slot = recent[hashOf(inputs) & (slots - 1)];
        if (slot.used && slot.inputs == inputs)
            return slot.ptuc;
        if (!started) {
            estimate::calculateAll(sheet, inputs, separator);
            started = true;
        } else {
            if (inputs.actors != last.actors)
                estimate::calculateTpnaa(sheet, inputs.actors);
            if (inputs.useCases != last.useCases || inputs.method != last.method)
                estimate::calculateTpnauc(sheet, inputs.useCases, estimate::methodInfo(inputs.method).weights);
            if (inputs.environmental != last.environmental)
                estimate::calculateFca(sheet, inputs.environmental, separator);
            if (inputs.technical != last.technical)
                estimate::calculateFct(sheet, inputs.technical, separator);
            estimate::calculatePtuc(sheet, separator);
        }
        last = inputs;
        slot = {true, inputs, numbers::readDecimal(sheet.shown(estimate::Field::Ptuc), separator)};
        return slot.ptuc;
    }

private:
    // The PTUC's value does not depend on the separator shown.
    static constexpr char32_t separator = U'.';
    static constexpr std::size_t slots = 1024;
    struct Recent {
        bool used = false;
        estimate::Inputs inputs;
        long double ptuc = 0;
    };

    static std::uint64_t hashOf(const estimate::Inputs &inputs)
    {
        std::uint64_t hash = std::uint64_t(inputs.method);
        const auto mix = [&hash](std::int32_t value) {
            hash = (hash ^ std::uint32_t(value)) * 0x9E3779B97F4A7C15U;
            hash ^= hash >> 29;
        };
        for (const std::int32_t value : inputs.actors)
            mix(value);
        for (const std::int32_t value : inputs.useCases)
            mix(value);
        for (const std::int32_t value : inputs.environmental)
            mix(value);
        for (const std::int32_t value : inputs.technical)
            mix(value);
        return hash;
    }

    estimate::Sheet sheet;
    estimate::Inputs last;
    bool started = false;
    std::vector<Recent> recent;
};

// The likely inputs as the calculator computes them: with a list, its totals as the counts.
estimate::Inputs likelyInputs(const SimulationInputs &simulation)
{
    estimate::Inputs inputs = simulation.inputs;
    if (!simulation.inventory.empty()) {
        inputs.actors = estimate::countsOf(estimate::totals(simulation.inventory.actors));
        inputs.useCases = estimate::countsOf(estimate::totals(simulation.inventory.useCases));
    }
    return inputs;
}

// Draw i's generator, from the seed and i alone, so that a draw's figures do not
// depend on how many were drawn before it or on which thread.
Generator generatorOf(std::uint64_t seed, std::uint64_t draw)
{
    std::uint64_t key = seed ^ (draw * 0xD1B54A32D192ED03U);
    return Generator(splitMix64(key));
}

} // namespace

long double likelyPtuc(const SimulationInputs &inputs)
{
    const estimate::Sheet sheet = estimate::calculated(likelyInputs(inputs), U'.');
    return numbers::readDecimal(sheet.shown(estimate::Field::Ptuc), U'.');
}

Simulation simulate(const SimulationInputs &simulation)
{
    const estimate::Inputs likely = likelyInputs(simulation);
    const estimate::ThreePoint &threePoint = simulation.threePoint;
    const bool listed = !simulation.inventory.empty();

    // What each draw needs, worked out once: the uncertain inputs in a fixed
    // order (ratings F1 to T13, then the actor rows, then the use case rows or
    // the listed use cases), each with the chances of its values.
    struct Uncertain {
        std::int32_t *input;
        DrawnWhole values;
    };
    estimate::Inputs drawn = likely;
    std::vector<Uncertain> uncertain;
    const auto add = [&uncertain](const std::optional<estimate::Spread> &spread, std::int32_t &input) {
        if (spread && spread->least < spread->most)
            uncertain.push_back({&input, DrawnWhole(spread->least, input, spread->most)});
    };
    for (std::size_t factor = 0; factor < drawn.environmental.size(); ++factor)
        add(threePoint.ratings[factor], drawn.environmental[factor]);
    for (std::size_t factor = 0; factor < drawn.technical.size(); ++factor)
        add(threePoint.ratings[drawn.environmental.size() + factor], drawn.technical[factor]);
    if (!listed) {
        for (std::size_t row = 0; row < 3; ++row)
            add(threePoint.actorCounts[row], drawn.actors[row]);
        for (std::size_t row = 0; row < 3; ++row)
            add(threePoint.useCaseCounts[row], drawn.useCases[row]);
    }
    const DrawnClasses classes = drawnClasses(simulation.inventory.useCases);
    const bool drawsClasses = listed && classes.count > 0;

    Calculator calculator;
    const std::size_t draws = std::size_t(threePoint.draws);
    std::vector<long double> ptuc(draws);
    std::vector<long double> effort;
    const std::vector<long double> &ratios = simulation.ratios;
    if (simulation.rate && !ratios.empty())
        effort.resize(draws);
    for (std::size_t i = 0; i < draws; ++i) {
        Generator generator = generatorOf(threePoint.seed, i);
        for (const Uncertain &input : uncertain)
            *input.input = std::int32_t(input.values.draw(generator));
        if (drawsClasses)
            drawn.useCases = estimate::countsOf(drawClasses(classes, generator));
        ptuc[i] = calculator.ptuc(drawn);
        if (!effort.empty()) {
            // Lemire's multiply-and-shift: an index below the count with one number.
            const auto index = std::size_t((static_cast<unsigned __int128>(generator.next()) * ratios.size()) >> 64);
            effort[i] = ptuc[i] * ratios[index];
        }
    }

    std::sort(ptuc.begin(), ptuc.end());
    Simulation result;
    if (simulation.rate) {
        if (effort.empty())
            effort = ptuc;
        else
            std::sort(effort.begin(), effort.end());
        EffortRange range;
        range.source = Source::ThreePoint;
        range.distribution = Distribution::fromSample(*simulation.rate, std::move(effort));
        range.draws = draws;
        range.seed = threePoint.seed;
        result.effort = std::move(range);
    }
    result.ptuc = Distribution::fromSample(1, std::move(ptuc));
    return result;
}

} // namespace range
