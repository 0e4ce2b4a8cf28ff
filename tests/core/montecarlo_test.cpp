// SPDX-License-Identifier: GPL-3.0-or-later
#include "range/montecarlo.h"
#include "range/threepoint.h"

#include "estimate/inventory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using range::Generator;
using range::SimulationInputs;

// Checks the simulation against results reached another way: fixed generator outputs, a binomial
// sum for the beta function, and a slow plain run for whole estimates. Two builders supply the
// inputs, one with typed counts and one with a list of use cases. plainRun turns such inputs into
// a sorted PTUC sample, and shareUpTo measures how much of a sorted sample lies up to a value, so
// that both runs can be compared by shares. Random comparisons use fixed seeds and tolerances of
// four standard errors, while the seed and equal-ends tests ask for exact equality. The closing
// tests cover the messages for refused ranges and the reading of draws and seeds.
TEST(Generator, MatchesTheReferenceOutputs)
{
    // SplitMix64's first output from 0 is the one its authors publish; the rest
    // were computed by a separate implementation of xoshiro256**.
    std::uint64_t state = 0;
    EXPECT_EQ(range::splitMix64(state), 0xE220A8397B1DCDAFU);
    Generator zero(0);
    // Three calls on one generator check how its state advances as well as how the seed fills it,
    // so their order matters.
    EXPECT_EQ(zero.next(), 0x99EC5F36CB75F2B4U);
    EXPECT_EQ(zero.next(), 0xBF6E1F784956452AU);
    EXPECT_EQ(zero.next(), 0x1A5F849D4933E6E0U);
    Generator other(42);
    EXPECT_EQ(other.next(), 0x15780B2E0C2EC716U);
}

TEST(Pert, RegularizedBetaMatchesTheBinomialSum)
{
    // For whole a and b, I_x(a, b) = sum over j = a..a+b-1 of C(a+b-1, j) x^j (1-x)^(a+b-1-j).
    const auto binomialSum = [](long double x, int a, int b) {
        // For a = 2 and b = 4, n is 5 and the sum runs over j = 2..5.
        const int n = a + b - 1;
        long double sum = 0;
        for (int j = a; j <= n; ++j) {
            long double choose = 1;
            // Multiplying before dividing leaves the whole number C(n-j+k, k) after step k, so no
            // fraction is ever rounded. For n = 5 and j = 2 it goes 1, then 1 * 4 / 1 = 4, then 4
            // * 5 / 2 = 10.
            for (int k = 1; k <= j; ++k)
                choose = choose * (n - j + k) / k;
            // The ends come out exact because pow(0, 0) is 1: at x = 0 every term holds a positive
            // power of 0 and the sum is 0, and at x = 1 only the term j = n survives and gives 1.
            sum += choose * std::pow(x, j) * std::pow(1 - x, n - j);
        }
        return sum;
    };
    // Apart from {1, 1}, where I_x is x itself, the shapes in each pair add up to 6, as the two
    // PERT shapes computed in the next test do.
    for (const auto &[a, b] : {std::pair {1, 1}, {1, 5}, {5, 1}, {2, 4}, {3, 3}, {4, 2}})
        for (const long double x : {0.0L, 0.01L, 0.25L, 0.5L, 0.7L, 0.99L, 1.0L})
            EXPECT_NEAR(double(range::regularizedBeta(x, a, b)), double(binomialSum(x, a, b)), 1e-15)
                << a << ' ' << b << ' ' << double(x);
    // A shape that is not whole, by its symmetry: I_x(a, b) = 1 - I_(1-x)(b, a).
    EXPECT_NEAR(double(range::regularizedBeta(0.3L, 2.6L, 3.4L) + range::regularizedBeta(0.7L, 3.4L, 2.6L)), 1, 1e-15);
}

TEST(Pert, DrawsFromTheGammasFollowTheDistributionFunction)
{
    // The simulation draws whole numbers through pertCdf; the two-gamma draw is the
    // definition it must agree with: its mean (least + 4 likely + most) / 6 and its
    // distribution function at a few points, within four standard errors.
    struct Case {
        double least, likely, most;
    };
    // The cases put the likely value inside the range, on its least end, on its most end, and at a
    // fraction. On an end one shape falls to 1, the smallest it can be.
    for (const Case c : {Case {3, 5, 9}, Case {0, 0, 5}, Case {2, 4, 4}, Case {1, 7.5, 10}}) {
        Generator generator(7);
        constexpr int n = 100'000;
        std::vector<double> drawn(n);
        double sum = 0;
        for (double &value : drawn) {
            value = range::pertDraw(generator, c.least, c.likely, c.most);
            // ASSERT stops at the first value outside the range, where EXPECT could report up to
            // 100,000 failures.
            ASSERT_GE(value, c.least);
            ASSERT_LE(value, c.most);
            sum += value;
        }
        const double width = c.most - c.least;
        // The two shapes add up to 6 whatever the likely value. For {3, 5, 9} the width is 6,
        // alpha is 1 + 8/6 = 2.333 and beta is 1 + 16/6 = 3.667, so the mean is 3 + 6 * 2.333 / 6
        // = 5.333, the same as (3 + 20 + 9) / 6.
        const double alpha = 1 + 4 * (c.likely - c.least) / width;
        const double beta = 1 + 4 * (c.most - c.likely) / width;
        // This is the beta distribution's standard deviation stretched to the width. For {3, 5, 9}
        // it is about 1.106, so the mean of 100,000 draws may miss by about 0.014.
        const double sd = width * std::sqrt(alpha * beta / ((alpha + beta) * (alpha + beta) * (alpha + beta + 1)));
        EXPECT_NEAR(sum / n, (c.least + 4 * c.likely + c.most) / 6, 4 * sd / std::sqrt(n)) << c.least << c.most;
        std::sort(drawn.begin(), drawn.end());
        for (const double share : {0.1, 0.3, 0.5, 0.8, 0.95}) {
            const double x = c.least + share * width;
            // The position of the first value not below x is the number of draws below it, which
            // is why the sample is sorted first.
            const double empirical = double(std::lower_bound(drawn.begin(), drawn.end(), x) - drawn.begin()) / n;
            const double p = double(range::pertCdf(x, c.least, c.likely, c.most));
            // The added 1e-9 keeps the tolerance above zero should p come out as 0 or 1, where the
            // standard error vanishes.
            EXPECT_NEAR(empirical, p, 4 * std::sqrt(p * (1 - p) / n) + 1e-9) << c.least << ' ' << c.most << ' ' << x;
        }
    }
    Generator generator(1);
    // A range of no width would make the shape formulas above divide by zero, so equal ends must
    // give back the value itself, exactly.
    EXPECT_EQ(range::pertDraw(generator, 4, 4, 4), 4);
}

// A typed estimate with many uncertain rows, whose PTUC takes many values.
SimulationInputs typedEstimate(std::uint64_t draws, std::uint64_t seed)
{
    SimulationInputs simulation;
    simulation.inputs.method = estimate::Method::Adaptado;
    simulation.inputs.actors = {2, 3, 4};
    simulation.inputs.useCases = {10, 20, 8};
    simulation.inputs.environmental = {3, 3, 3, 3, 3, 3, 3, 3};
    simulation.inputs.technical = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    // The count in inputs is the likely value and has to lie inside its spread: 10 in 5..30 and 20
    // in 12..40. The empty third entry keeps that row fixed at 8.
    simulation.threePoint.useCaseCounts = {estimate::Spread {5, 30}, estimate::Spread {12, 40}, std::nullopt};
    simulation.threePoint.actorCounts[2] = estimate::Spread {4, 9};
    // One array holds the spreads of both rating groups: indexes 0 to 7 are environmental and
    // those from 8 on technical, so ratings[8] belongs to technical[0]. The likely rating of 3
    // lies inside all three spreads.
    simulation.threePoint.ratings[0] = estimate::Spread {1, 5};
    simulation.threePoint.ratings[5] = estimate::Spread {2, 4};
    simulation.threePoint.ratings[8] = estimate::Spread {0, 3};
    simulation.threePoint.draws = draws;
    simulation.threePoint.seed = seed;
    return simulation;
}

// The same estimate as a list of use cases on the class boundaries.
SimulationInputs listedEstimate(std::uint64_t draws, std::uint64_t seed)
{
    SimulationInputs simulation;
    simulation.inputs.environmental = {3, 3, 3, 3, 3, 3, 0, 0};
    simulation.inputs.technical = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    simulation.inventory.actors = {{"Cliente", estimate::ActorInterface::Gui, {}, {}}};
    const auto useCase = [](const char *name, std::int64_t least, std::int64_t likely, std::int64_t most) {
        estimate::UseCase item;
        item.name = name;
        item.transactions = likely;
        item.leastTransactions = least;
        item.mostTransactions = most;
        return item;
    };
    simulation.inventory.useCases
        = {useCase("Entrar", 2, 3, 5), useCase("Pagar", 3, 5, 9),     useCase("Relatório", 6, 8, 12),
           useCase("Buscar", 1, 1, 4), useCase("Cadastrar", 4, 6, 7), useCase("Exportar", 2, 7, 20)};
    // This item has a class set by hand as well as a wide spread of transactions, so both runs
    // must treat that combination alike.
    estimate::UseCase byHand = useCase("Auditar", 1, 2, 12);
    byHand.setByHand = estimate::Complexity::Complex;
    simulation.inventory.useCases.push_back(byHand);
    // With neither end given, plainRun takes the 2 transactions for both ends, and the item stays
    // fixed.
    simulation.inventory.useCases.push_back({"Sair", 2, {}, {}, {}, {}});
    simulation.threePoint.draws = draws;
    simulation.threePoint.seed = seed;
    return simulation;
}

// The simulation written the plain way, slowly: each uncertain input from the
// two-gamma PERT draw rounded half up, each use case classified by the rule, the
// whole estimate through estimate::calculated. Its own generator and seed.
std::vector<long double> plainRun(const SimulationInputs &simulation, int draws)
{
    // A fixed seed makes the plain run repeatable, and one that differs from the simulations'
    // seeds lets the tests add the two sampling errors as independent.
    Generator generator(0xC0FFEE);
    const auto rounded = [&generator](std::int64_t least, std::int64_t likely, std::int64_t most) {
        // Adding 0.5 and taking the floor sends 7.5 to 8 and 7.49 to 7. Since the ends are whole
        // numbers, rounding cannot carry a draw outside its range.
        return std::int32_t(std::floor(range::pertDraw(generator, double(least), double(likely), double(most)) + 0.5));
    };
    std::vector<long double> ptuc;
    for (int i = 0; i < draws; ++i) {
        // Each draw needs a fresh copy, because draw() reads the likely value from the same field
        // that it then overwrites. Without the copy, one draw's result would become the next
        // draw's likely value.
        estimate::Inputs inputs = simulation.inputs;
        const auto draw = [&](const std::optional<estimate::Spread> &spread, std::int32_t &value) {
            if (spread)
                value = rounded(spread->least, value, spread->most);
        };
        for (std::size_t f = 0; f < 8; ++f)
            draw(simulation.threePoint.ratings[f], inputs.environmental[f]);
        // The technical ratings start at offset 8, after the eight environmental ones.
        for (std::size_t f = 0; f < 13; ++f)
            draw(simulation.threePoint.ratings[8 + f], inputs.technical[f]);
        if (simulation.inventory.empty()) {
            for (std::size_t row = 0; row < 3; ++row) {
                draw(simulation.threePoint.actorCounts[row], inputs.actors[row]);
                draw(simulation.threePoint.useCaseCounts[row], inputs.useCases[row]);
            }
        } else {
            // The items are copied for the same reason: transactions is both the likely value and
            // the place where the draw is stored.
            std::vector<estimate::UseCase> drawn = simulation.inventory.useCases;
            for (estimate::UseCase &useCase : drawn)
                useCase.transactions
                    = rounded(useCase.leastTransactions.value_or(useCase.transactions), useCase.transactions,
                              useCase.mostTransactions.value_or(useCase.transactions));
            // The list replaces whatever counts inputs held. Its actors have no spread here, so
            // their counts are the same in every draw.
            inputs.actors = estimate::countsOf(estimate::totals(simulation.inventory.actors));
            inputs.useCases = estimate::countsOf(estimate::totals(drawn));
        }
        // PTUC is read back from its displayed text, so it carries that text's rounding. The test
        // of classes below relies on this when it matches these values exactly with simulated
        // ones.
        ptuc.push_back(numbers::readDecimal(estimate::calculated(inputs, U'.').shown(estimate::Field::Ptuc), U'.'));
    }
    // shareUpTo searches by halves and needs ascending order.
    std::sort(ptuc.begin(), ptuc.end());
    return ptuc;
}

// The share of a sorted sample at most x.
double shareUpTo(const std::vector<long double> &sorted, long double x)
{
    // upper_bound passes over equal values, so ties count as reached: in {1, 2, 2, 3} the share up
    // to 2 is 3/4. The sample must not be empty, since its size is the divisor.
    return double(std::upper_bound(sorted.begin(), sorted.end(), x) - sorted.begin()) / double(sorted.size());
}

TEST(Simulation, PercentilesConvergeOnALongPlainRun)
{
    // Where the long plain run puts P10..P90, the simulation's share of draws up to
    // it comes within the sampling error of both runs, which shrinks as the
    // draws grow.
    const std::vector<long double> plain = plainRun(typedEstimate(1, 1), 200'000);
    // The draws and seed given to typedEstimate for the plain run have no effect, as plainRun
    // takes its own count and seed. One plain run therefore serves all three sizes.
    for (const std::uint64_t draws : {1'000U, 10'000U, 100'000U}) {
        const range::Simulation simulation = range::simulate(typedEstimate(draws, 99));
        for (const int percent : {10, 50, 80, 90}) {
            const double p = percent / 100.0;
            const long double at = range::Distribution::fromSample(1, plain).hoursAt(p);
            // The share is measured again instead of using p, because PTUC moves in steps and
            // several equal draws at the percentile can push the share above p.
            const double share = shareUpTo(plain, at);
            // The variances of the two runs add up. At a share of 0.5, 1,000 draws give an error
            // of about 0.0159 and a tolerance of 0.063; 100,000 draws narrow the tolerance to
            // about 0.0077.
            const double error = std::sqrt(share * (1 - share) * (1.0 / double(draws) + 1.0 / 200'000));
            EXPECT_NEAR(shareUpTo(simulation.ptuc.sample(), at), share, 4 * error) << draws << " draws, P" << percent;
        }
    }
}

TEST(Simulation, ClassesDrawnFromTheListAgreeWithThePlainRun)
{
    // A list's PTUC takes a few values: each one's share in the simulation and in
    // the plain run, within four standard errors.
    constexpr int n = 40'000;
    const std::vector<long double> plain = plainRun(listedEstimate(1, 1), n);
    const range::Simulation simulation = range::simulate(listedEstimate(n, 5));
    std::map<long double, std::pair<int, int>> counts; // in the plain run, in the simulation
    // A new key starts with both counts at zero, so a value seen in one run only is still
    // compared, against 0.
    for (const long double value : plain)
        ++counts[value].first;
    for (const long double value : simulation.ptuc.sample())
        ++counts[value].second;
    // With only a few distinct values the comparison below would prove little, so at least six are
    // required.
    ASSERT_GT(counts.size(), 5U);
    for (const auto &[value, count] : counts) {
        // Both runs are pooled to estimate the share. Counts of 4,100 and 3,900 give p = 0.1 and a
        // difference of 0.005, within the tolerance of about 0.0085.
        const double p = (count.first + count.second) / (2.0 * n);
        EXPECT_NEAR(double(count.first - count.second) / n, 0, 4 * std::sqrt(2 * p * (1 - p) / n)) << double(value);
    }
}

TEST(Simulation, TheSameSeedGivesTheSameFiguresBitForBit)
{
    const range::Simulation first = range::simulate(listedEstimate(5'000, 123));
    EXPECT_EQ(range::simulate(listedEstimate(5'000, 123)).ptuc, first.ptuc);
    EXPECT_NE(range::simulate(listedEstimate(5'000, 124)).ptuc, first.ptuc);
    // Draw i depends on the seed and i alone: the first thousand of five thousand
    // draws are a run of a thousand.
    SimulationInputs shorter = typedEstimate(1'000, 8);
    SimulationInputs longer = typedEstimate(5'000, 8);
    // With a rate and several ratios, the comparison also covers the choice of ratio in each draw.
    shorter.rate = longer.rate = 20;
    shorter.ratios = longer.ratios = {0.8L, 1, 1.3L};
    const auto effortOf
        = [](const SimulationInputs &inputs) { return range::simulate(inputs).effort->distribution.sample(); };
    const std::vector<long double> few = effortOf(shorter);
    const std::vector<long double> many = effortOf(longer);
    // includes needs both samples sorted and respects repeats: a value found three times in the
    // short run must occur at least three times in the long one.
    EXPECT_TRUE(std::includes(many.begin(), many.end(), few.begin(), few.end()));
}

TEST(Simulation, EqualEndsEverywhereGiveThePointEstimateExactly)
{
    SimulationInputs typed = typedEstimate(2'000, 3);
    // Every row gets the spread 10..10, including the third, which had none, so the counts set
    // next must all be 10 to match.
    for (auto &spread : typed.threePoint.useCaseCounts)
        spread = estimate::Spread {10, 10};
    typed.inputs.useCases = {10, 10, 10};
    typed.threePoint.actorCounts[2] = estimate::Spread {4, 4};
    typed.threePoint.ratings = {};
    typed.threePoint.ratings[3] = estimate::Spread {3, 3};
    SimulationInputs listed = listedEstimate(2'000, 3);
    for (estimate::UseCase &useCase : listed.inventory.useCases)
        useCase.leastTransactions = useCase.mostTransactions = useCase.transactions;
    // Reference wrappers let one loop visit both estimates without copying them, so the rate is
    // set on the originals.
    for (const auto wrapped : {std::ref(typed), std::ref(listed)}) {
        SimulationInputs &simulation = wrapped.get();
        simulation.rate = 25;
        const range::Simulation result = range::simulate(simulation);
        const long double point = range::likelyPtuc(simulation);
        // A point of zero would let the equalities below hold without proving anything.
        EXPECT_GT(point, 0);
        for (const int percent : {0, 10, 50, 90, 100}) {
            // Percentiles 0 and 100 are the extremes of the sample, so these checks show that no
            // draw strays from the point estimate.
            EXPECT_EQ(result.ptuc.hoursAt(percent / 100.0L), point);
            EXPECT_EQ(result.effort->distribution.hoursAt(percent / 100.0L), 25 * point);
        }
        EXPECT_EQ(result.effort->source, range::Source::ThreePoint);
        EXPECT_EQ(result.effort->draws, 2'000U);
        EXPECT_EQ(result.effort->seed, 3U);
    }
}

TEST(Simulation, EachDrawTakesOneOfTheTeamsRatios)
{
    SimulationInputs simulation = listedEstimate(20'000, 11);
    // Without spreads PTUC is constant, which leaves the ratio as the only source of variation.
    for (estimate::UseCase &useCase : simulation.inventory.useCases)
        useCase.leastTransactions = useCase.mostTransactions = std::nullopt;
    simulation.rate = 10;
    simulation.ratios = {0.5L, 2};
    const range::Simulation result = range::simulate(simulation);
    const long double point = range::likelyPtuc(simulation);
    const std::vector<long double> &hours = result.effort->distribution.sample();
    // The sample is held before the rate is applied, so it is compared with point * 0.5, while
    // hoursAt below includes the factor 10. Scaling by 0.5 or 2 is exact in binary, so counting
    // equal values is reliable.
    const auto halves = std::count(hours.begin(), hours.end(), point * 0.5L);
    // A total of 20,000 means that no draw took a value other than these two.
    EXPECT_EQ(halves + std::count(hours.begin(), hours.end(), point * 2), 20'000);
    EXPECT_NEAR(double(halves) / 20'000, 0.5, 4 * std::sqrt(0.25 / 20'000));
    EXPECT_EQ(result.effort->distribution.hoursAt(0), 10 * point * 0.5L);
    // Without a rate, no effort.
    simulation.rate.reset();
    EXPECT_FALSE(range::simulate(simulation).effort);
}

TEST(ThreePoint, BadInputsAreRefusedNamingTheValueAndTheRule)
{
    // Each case changes its own copy of a valid estimate, so a message can only come from that
    // change. The first check confirms that the unchanged estimate has no problem.
    const auto problemWith = [](auto change) {
        SimulationInputs simulation = typedEstimate(100, 1);
        change(simulation);
        return range::threePointProblem(simulation.inputs, simulation.inventory, simulation.threePoint);
    };
    EXPECT_EQ(problemWith([](SimulationInputs &) {}), "");
    struct Case {
        void (*change)(SimulationInputs &);
        const char *says;
    };
    const Case cases[] = {
        {[](SimulationInputs &s) {
             // The likely rating of 3 is outside this range too, yet the message expected is the
             // one about the order of the ends.
             s.threePoint.ratings[0] = estimate::Spread {4, 2};
         },
         "a nota de F1: o mínimo 4 passa do máximo 2; o mínimo não pode passar do máximo."},
        {[](SimulationInputs &s) {
             // Index 9 is the second technical rating, hence T02 in the message.
             s.threePoint.ratings[9] = estimate::Spread {2, 6};
         },
         "a nota de T02: a faixa de 2 a 6 sai de 0 a 5, os valores que cabem aí."},
        {[](SimulationInputs &s) {
             s.threePoint.ratings[2] = estimate::Spread {4, 5};
         },
         "a nota de F3: o valor provável 3 fica fora da faixa de 4 a 5; deve ficar nela."},
        {[](SimulationInputs &s) {
             s.threePoint.useCaseCounts[2] = estimate::Spread {0, 1001};
         },
         "a contagem de casos de uso complexos: a faixa de 0 a 1001 sai de 0 a 1000, os valores que cabem aí."},
        {[](SimulationInputs &s) {
             s.threePoint.actorCounts[0] = estimate::Spread {3, 9};
         },
         "a contagem de atores simples: o valor provável 2 fica fora da faixa de 3 a 9; deve ficar nela."},
        {[](SimulationInputs &s) { s.threePoint.draws = 0; },
         "\"0\" não vale como número de sorteios: informe um número inteiro de 1 a 10000000."},
        {[](SimulationInputs &s) { s.threePoint.draws = 10'000'001; },
         "\"10000001\" não vale como número de sorteios: informe um número inteiro de 1 a 10000000."},
        {[](SimulationInputs &s) {
             s.inventory.useCases = {{"Pagar", 5, {}, {}, 7, 3}};
         },
         "transações do caso de uso \"Pagar\": o mínimo 7 passa do máximo 3; o mínimo não pode passar do máximo."},
        {[](SimulationInputs &s) {
             // The missing upper end is taken from the likely value, so the message speaks of 0 to
             // 5.
             s.inventory.useCases = {{"Pagar", 5, {}, {}, 0, {}}};
         },
         "transações do caso de uso \"Pagar\": a faixa de 0 a 5 sai de 1 a 1000000, os valores que cabem aí."},
        {[](SimulationInputs &s) {
             // Here the missing lower end becomes the likely 5, which passes the maximum of 4, so
             // the order of the ends is what gets reported.
             s.inventory.useCases = {{"Pagar", 5, {}, {}, {}, 4}};
         },
         "transações do caso de uso \"Pagar\": o mínimo 5 passa do máximo 4; o mínimo não pode passar do máximo."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(problemWith(c.change), c.says);
    // While the list holds items the typed rows are not counted, nor checked.
    EXPECT_EQ(problemWith([](SimulationInputs &s) {
                  // This actor spread is refused in the table above; the one list item added here
                  // is enough to make it acceptable.
                  s.threePoint.actorCounts[0] = estimate::Spread {3, 9};
                  s.inventory.useCases = {{"Pagar", 5, {}, {}, 4, 9}};
              }),
              "");
}

TEST(ThreePoint, DrawsAndSeedAreWholeNumbersInTheirRange)
{
    struct Case {
        const char *typed;
        std::optional<std::uint64_t> draws;
        std::optional<std::uint64_t> seed;
    };
    for (const Case c : {
             // Each text is read both as a number of draws and as a seed. 0 is valid only as a
             // seed, and the largest unsigned 64-bit value is the last seed accepted, as one more
             // no longer fits.
             Case {"1", 1, 1},
             Case {" 10000000 ", 10'000'000, 10'000'000},
             Case {"0", std::nullopt, 0},
             Case {"10000001", std::nullopt, 10'000'001},
             Case {"18446744073709551615", std::nullopt, 18446744073709551615U},
             Case {"18446744073709551616", std::nullopt, std::nullopt},
             Case {"-1", std::nullopt, std::nullopt},
             Case {"+5", std::nullopt, std::nullopt},
             Case {"1.5", std::nullopt, std::nullopt},
             Case {"1e3", std::nullopt, std::nullopt},
             Case {"", std::nullopt, std::nullopt},
         }) {
        const range::WholeReading draws = range::readDraws(c.typed);
        EXPECT_EQ(draws.value, c.draws) << c.typed;
        // A reading carries an error text exactly when it has no value.
        EXPECT_EQ(draws.error.empty(), c.draws.has_value()) << c.typed;
        EXPECT_EQ(range::readSeed(c.typed).value, c.seed) << c.typed;
    }
    EXPECT_EQ(range::readSeed("1.5").error,
              "\"1.5\" não vale como semente: informe um número inteiro de 0 a 18446744073709551615.");
}

} // namespace
