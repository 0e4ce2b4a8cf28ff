// SPDX-License-Identifier: GPL-3.0-or-later
#include "calibration/calibration.h"

#include "estimate/estimate.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace calibration {

namespace {

// Takes its values by copy because nth_element reorders them, so a caller may move in a vector it
// no longer needs. The vector must not be empty: accuracy returns before calling this when it has
// no errors.
long double median(std::vector<long double> values)
{
    // For an even count this is the upper of the two middle places: 2 of 0..3 for four values.
    const std::size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(middle), values.end());
    const long double upper = values[middle];
    if (values.size() % 2 != 0)
        return upper;
    // nth_element leaves nothing greater than the middle value before it, so the lower middle is
    // the largest of that part. {4, 1, 3, 2} gives upper 3, lower 2 and median 2.5.
    const long double lower = *std::max_element(values.begin(), values.begin() + std::ptrdiff_t(middle));
    return (lower + upper) / 2;
}

// The median of `sorted` without its element at `skipped`, in constant time.
long double medianWithout(const std::vector<long double> &sorted, std::size_t skipped)
{
    // Reads the list as if the skipped element were gone: places from it on shift by one.
    const auto at = [&](std::size_t index) { return sorted[index < skipped ? index : index + 1]; };
    // Needs at least two elements, or the even branch would step below index 0; calibrateAll turns
    // away fewer than three projects.
    const std::size_t remaining = sorted.size() - 1;
    // With {1, 2, 4, 8} and place 1 skipped, three remain and at(1) is sorted[2], so 4. With {1,
    // 2, 4} and place 0 skipped, two remain and the answer is (2 + 4) / 2 = 3.
    if (remaining % 2 != 0)
        return at(remaining / 2);
    return (at(remaining / 2 - 1) + at(remaining / 2)) / 2;
}

// Judges predictions (none where a project cannot be predicted), made one at a
// time by `predict` rather than kept. `allGuessing` is MAE0 of all the projects,
// which serves when every one was predicted.
template <typename Projects, typename Predict>
Accuracy accuracy(const Projects &projects, const Predict &predict, long double allGuessing)
{
    Accuracy result;
    const std::size_t n = projects.size();
    std::size_t predicted = 0;
    // A first pass that merely counts, so the vectors below are reserved at their exact size. The
    // second pass asks again, so predict must answer the same for the same i.
    for (std::size_t i = 0; i < n; ++i)
        predicted += predict(i) ? 1 : 0;
    std::vector<long double> errors;
    errors.reserve(predicted);
    // MAE0 of the projects predicted, when they are not all of them.
    std::vector<long double> actuals;
    if (predicted != n)
        actuals.reserve(predicted);
    long double absoluteErrors = 0;
    std::size_t withinTolerance = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::optional<long double> prediction = predict(i);
        if (!prediction)
            continue;
        const long double actual = projects.actualHours(i);
        const long double error = std::fabs(actual - *prediction);
        absoluteErrors += error;
        // The relative error divides by the actual effort, which is why projects must have a
        // positive one.
        errors.push_back(error / actual);
        if (predicted != n)
            actuals.push_back(actual);
        // The bound is inclusive: 75 predicted for 100 actual is an error of 0.25 and counts.
        withinTolerance += errors.back() <= predTolerance ? 1 : 0;
    }
    result.predicted = errors.size();
    // With nothing predicted the other figures keep their defaults; going on would divide by zero
    // and take the median of nothing.
    if (errors.empty())
        return result;
    const auto count = static_cast<long double>(errors.size());
    result.mae = absoluteErrors / count;
    long double sum = 0;
    for (const long double error : errors)
        sum += error;
    result.mmre = sum / count;
    // Gives the errors away, so it comes after their sum; the count was taken earlier for the same
    // reason.
    result.mdmre = median(std::move(errors));
    result.pred25 = static_cast<long double>(withinTolerance) / count;
    // Guessing is judged on the same projects as the model: when some had no prediction, MAE0 is
    // worked out again from the predicted ones alone.
    const long double guessing = predicted == n ? allGuessing : guessingMae(std::move(actuals));
    // MAE0 is 0 when the efforts are all equal or just one was predicted; SA is then set to 0.
    // Otherwise an MAE of 30 against 120 gives 0.75.
    result.sa = guessing > 0 ? 1 - result.mae / guessing : 0;
    return result;
}

// A vector of projects read as the columns are.
struct ProjectVector {
    // Borrowed, not copied: the vector must outlive this view. Its methods match those of
    // ProjectColumns, so calibrateAll takes either.
    const std::vector<Project> &projects;
    std::size_t size() const { return projects.size(); }
    long double ptuc(std::size_t i) const { return projects[i].ptuc; }
    long double actualHours(std::size_t i) const { return projects[i].actualHours; }
    std::optional<long double> schneiderWintersRate(std::size_t i) const { return projects[i].schneiderWintersRate; }
    MethodTally methods() const
    {
        MethodTally tally;
        for (const Project &project : projects)
            tally.add(project.method);
        return tally;
    }
};

// e_i = r_i / r_-i, ascending, more than estimate::mostKeptRatios kept as their
// quantiles. Read down the sorted rates, r_-i is one value while i stays on one
// side of the middle, so the ratios come in at most three ascending runs: merged,
// not sorted.
std::vector<long double> outOfSampleRatios(const std::vector<long double> &sorted)
{
    const std::size_t n = sorted.size();
    std::vector<long double> ratios(n);
    std::vector<std::size_t> runs {0};
    for (std::size_t k = 0; k < n; ++k) {
        ratios[k] = sorted[k] / medianWithout(sorted, k);
        // A ratio smaller than the one before starts a new run. With n added after the loop,
        // neighbouring entries of runs bound one run each.
        if (k > 0 && ratios[k] < ratios[k - 1])
            runs.push_back(k);
    }
    runs.push_back(n);
    // Each turn merges the sorted front with the run after it. A single run leaves runs as {0, n},
    // and the loop does nothing.
    for (std::size_t run = 2; run < runs.size(); ++run)
        std::inplace_merge(ratios.begin(), ratios.begin() + std::ptrdiff_t(runs[run - 1]),
                           ratios.begin() + std::ptrdiff_t(runs[run]));
    constexpr std::size_t kept = estimate::mostKeptRatios;
    if (n <= kept)
        return ratios;
    std::vector<long double> quantiles(kept);
    // Dividing by kept - 1 makes the first quantile the smallest ratio and the last the largest.
    for (std::size_t k = 0; k < kept; ++k)
        quantiles[k] = quantile(ratios, static_cast<long double>(k) / static_cast<long double>(kept - 1));
    return quantiles;
}

// Sorts the rates once, after which each project's leave-one-out median costs constant time. The
// three models then go through the same accuracy function and share one MAE0.
template <typename Projects> std::optional<Calibration> calibrateAll(const Projects &projects)
{
    const std::size_t n = projects.size();
    if (n < fewestProjects)
        return std::nullopt;
    std::vector<long double> sorted(n);
    std::vector<std::size_t> rank(n);
    {
        // Each project's rate with its place, sorted: where each one stands among the others.
        std::vector<std::pair<long double, std::size_t>> rates(n);
        for (std::size_t i = 0; i < n; ++i)
            rates[i] = {projects.actualHours(i) / projects.ptuc(i), i};
        // Equal rates fall back on the project's index, so each project still gets a place of its
        // own.
        std::sort(rates.begin(), rates.end());
        for (std::size_t k = 0; k < n; ++k) {
            sorted[k] = rates[k].first;
            // The way back from a project to its place: rates 30, 10, 20 give sorted {10, 20, 30}
            // and rank {2, 0, 1}.
            rank[rates[k].second] = k;
        }
    }

    Calibration result;
    result.projects = n;
    result.rate = quantile(sorted, 0.5L);
    result.p25 = quantile(sorted, 0.25L);
    result.p75 = quantile(sorted, 0.75L);
    {
        std::vector<long double> actuals(n);
        for (std::size_t i = 0; i < n; ++i)
            actuals[i] = projects.actualHours(i);
        result.guessingMae = guessingMae(std::move(actuals));
    }

    // With rates {10, 20, 30}, the project at rate 10 with 5 points is predicted from the others'
    // median, 25, as 125 hours against its actual 50.
    result.calibrated = accuracy(
        projects,
        [&](std::size_t i) { return std::optional<long double>(medianWithout(sorted, rank[i]) * projects.ptuc(i)); },
        result.guessingMae);
    result.fixed = accuracy(
        projects,
        [&](std::size_t i) {
            return std::optional<long double>(static_cast<long double>(estimate::hoursPerPoint) * projects.ptuc(i));
        },
        result.guessingMae);
    const Accuracy schneiderWinters = accuracy(
        projects,
        [&](std::size_t i) {
            const std::optional<long double> rate = projects.schneiderWintersRate(i);
            return rate ? std::optional<long double>(*rate * projects.ptuc(i)) : std::nullopt;
        },
        result.guessingMae);
    // Left unset when no project had a rate, so that a reader can tell no figures from bad ones.
    if (schneiderWinters.predicted > 0)
        result.schneiderWinters = schneiderWinters;
    result.outOfSampleRatios = outOfSampleRatios(sorted);
    const MethodTally methods = projects.methods();
    result.method = methods.shared();
    result.mixedMethods = methods.mixed();
    return result;
}

} // namespace

// The values must be ascending and at least one, since size() - 1 would wrap on none. For {10, 20,
// 30, 40} and p = 0.25 the position is 0.75, giving 10 + 0.75 * 10 = 17.5.
long double quantile(const std::vector<long double> &sorted, long double p)
{
    const long double position = p * static_cast<long double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(position));
    // At p = 1, or with one value, there is no next element to interpolate towards.
    if (below + 1 >= sorted.size())
        return sorted.back();
    return sorted[below] + (position - static_cast<long double>(below)) * (sorted[below + 1] - sorted[below]);
}

long double guessingMae(std::vector<long double> values)
{
    const std::size_t n = values.size();
    // No pair exists, and the divisor n - 1 would be 0 for one value.
    if (n < 2)
        return 0;
    std::sort(values.begin(), values.end());
    // Sum over pairs i < j of (x_j - x_i): each x_k is added k times and taken
    // away n - 1 - k times.
    long double pairs = 0;
    // {10, 20, 40} get weights -2, 0 and 2, so pairs is 60 and the result 2 * 60 / 6 = 20. The
    // casts come before the subtraction because unsigned weights would wrap in the lower half.
    for (std::size_t k = 0; k < n; ++k)
        pairs += values[k] * (2 * static_cast<long double>(k) - static_cast<long double>(n - 1));
    // Each pair counts twice in the mean over i of the mean over j != i.
    return 2 * pairs / (static_cast<long double>(n) * static_cast<long double>(n - 1));
}

std::optional<Calibration> calibrate(const std::vector<Project> &projects)
{
    return calibrateAll(ProjectVector {projects});
}

std::optional<Calibration> calibrate(const ProjectColumns &projects)
{
    return calibrateAll(projects);
}

void ProjectColumns::push_back(const Project &project)
{
    const std::size_t length = project.name.size();
    // A name that does not fit opens a new block and leaves the old one's remaining room unused.
    // One longer than 64 KiB gets a block of its own length. Older blocks stay put, so views into
    // them remain valid.
    if (length > nameRoom) {
        constexpr std::size_t blockSize = std::size_t(64) << 10;
        nameRoom = std::max(blockSize, length);
        nameBlocks.push_back(std::make_unique_for_overwrite<char[]>(nameRoom));
        nameEnd = nameBlocks.back().get();
    }
    std::copy(project.name.begin(), project.name.end(), nameEnd);
    names.push_back(std::string_view(nameEnd, length));
    nameEnd += length;
    nameRoom -= length;
    // The columns grow together, one value each a call, so an index means the same project in each
    // of them.
    ptucs.push_back(project.ptuc);
    hours.push_back(project.actualHours);
    rates.push_back(project.schneiderWintersRate.value_or(std::numeric_limits<long double>::quiet_NaN()));
    tally.add(project.method);
}

std::vector<std::string> verdicts(const Calibration &calibration)
{
    std::vector<std::string> said;
    // Says nothing for a model that predicted fewer than fewestProjects projects, which can happen
    // to Schneider and Winters' when few rows have a rate.
    const auto notBetterThanGuessing = [&](const Accuracy &accuracy, const char *verdict) {
        if (accuracy.predicted >= fewestProjects && accuracy.sa <= 0)
            said.push_back(language::translate("calibration", verdict));
    };
    notBetterThanGuessing(
        calibration.calibrated,
        UCP_TRANSLATE_NOOP("calibration",
                           "A taxa calibrada não acerta mais que um palpite tirado do esforço real dos outros "
                           "projetos (SA ≤ 0)."));
    notBetterThanGuessing(
        calibration.fixed,
        UCP_TRANSLATE_NOOP("calibration",
                           "A taxa fixa de 20 horas por ponto não acerta mais que um palpite tirado do esforço "
                           "real dos outros projetos (SA ≤ 0)."));
    if (calibration.schneiderWinters)
        notBetterThanGuessing(
            *calibration.schneiderWinters,
            UCP_TRANSLATE_NOOP("calibration",
                               "A taxa de Schneider e Winters não acerta mais que um palpite tirado do "
                               "esforço real dos outros projetos (SA ≤ 0)."));
    // Both figures cover the same projects, since these two models predict each one. A tie says
    // nothing.
    if (calibration.fixed.mae < calibration.calibrated.mae)
        said.push_back(language::translate("calibration",
                                           "A taxa fixa de 20 horas por ponto errou menos que a taxa calibrada com "
                                           "estes projetos (MAE menor): a história da equipe ainda não diz mais que a "
                                           "regra."));
    return said;
}

} // namespace calibration
