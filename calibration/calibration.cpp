/*
 * Derives an hours-per-point rate from finished projects and measures how well three ways of
 * predicting hours would have done on them. calibrate sorts the projects' rates once, reads the
 * rate and its quartiles from that order, and reuses it to predict each project from the others.
 * Each set of predictions then goes through accuracy, which compares its error with the baseline
 * from guessingMae. verdicts turns the resulting figures into translated sentences, and returns
 * none when no condition is met.
 */
#include "calibration/calibration.h"

#include "estimate/estimate.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace calibration {

namespace {

// Needs at least one value, and takes its own copy because the selection reorders it.
long double median(std::vector<long double> values)
{
    const std::size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(middle), values.end());
    const long double upper = values[middle];
    if (values.size() % 2 != 0)
        return upper;
    // nth_element left the smaller half in front, so its maximum is the other middle value: {4, 1,
    // 3, 2} gives upper 3, lower 2 and 2.5.
    const long double lower = *std::max_element(values.begin(), values.begin() + std::ptrdiff_t(middle));
    return (lower + upper) / 2;
}

// The median of `sorted` without its element at `skipped`, in constant time.
long double medianWithout(const std::vector<long double> &sorted, std::size_t skipped)
{
    // Indexes from the gap onwards shift by one: in {10, 20, 30, 40} without index 1, three remain
    // and at(1) reads 30. At least two elements are needed.
    const auto at = [&](std::size_t index) { return sorted[index < skipped ? index : index + 1]; };
    const std::size_t remaining = sorted.size() - 1;
    if (remaining % 2 != 0)
        return at(remaining / 2);
    return (at(remaining / 2 - 1) + at(remaining / 2)) / 2;
}

// Judges predictions (none where a project cannot be predicted). `allGuessing`
// is MAE0 of all the projects, which serves when every one was predicted.
Accuracy accuracy(const std::vector<Project> &projects, const std::vector<std::optional<long double>> &predictions,
                  long double allGuessing)
{
    Accuracy result;
    std::vector<long double> errors;
    std::vector<long double> actuals;
    long double absoluteErrors = 0;
    std::size_t withinTolerance = 0;
    for (std::size_t i = 0; i < projects.size(); ++i) {
        if (!predictions[i])
            continue;
        const long double actual = projects[i].actualHours;
        const long double error = std::fabs(actual - *predictions[i]);
        absoluteErrors += error;
        // Relative to the actual hours, which must therefore not be zero.
        errors.push_back(error / actual);
        actuals.push_back(actual);
        withinTolerance += errors.back() <= predTolerance ? 1 : 0;
    }
    result.predicted = errors.size();
    if (errors.empty())
        return result;
    const auto count = static_cast<long double>(errors.size());
    result.mae = absoluteErrors / count;
    long double sum = 0;
    for (const long double error : errors)
        sum += error;
    result.mmre = sum / count;
    result.mdmre = median(errors);
    result.pred25 = static_cast<long double>(withinTolerance) / count;
    // The baseline has to cover the same projects as the predictions, so a partial set gets its
    // own, computed from just the actual hours gathered above.
    const long double guessing = errors.size() == projects.size() ? allGuessing : guessingMae(std::move(actuals));
    // An error of 50 hours against a baseline of 200 gives 0.75; a negative result means worse
    // than guessing. A zero baseline, from a single project or identical hours, gives 0 instead of
    // a division by zero.
    result.sa = guessing > 0 ? 1 - result.mae / guessing : 0;
    return result;
}

} // namespace

// Interpolates linearly between neighbours. `sorted` must be ascending and not empty, and p
// between 0 and 1: for {10, 20, 30, 40} and p = 0.25 the position is 0.75, giving 17.5.
long double quantile(const std::vector<long double> &sorted, long double p)
{
    const long double position = p * static_cast<long double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(position));
    // At p = 1, or with a single value, there is no next element to interpolate towards.
    if (below + 1 >= sorted.size())
        return sorted.back();
    return sorted[below] + (position - static_cast<long double>(below)) * (sorted[below + 1] - sorted[below]);
}

// The mean error of guessing each value from another one picked at random, without visiting every
// pair. For {10, 20, 40} the weights are -2, 0 and 2, the pairs sum to 60, and the result is 2 *
// 60 / 6 = 20.
long double guessingMae(std::vector<long double> values)
{
    const std::size_t n = values.size();
    if (n < 2)
        return 0;
    std::sort(values.begin(), values.end());
    // Sum over pairs i < j of (x_j - x_i): each x_k is added k times and taken
    // away n - 1 - k times.
    long double pairs = 0;
    // Converted before subtracting, since the weight is negative in the lower half and an unsigned
    // type would wrap.
    for (std::size_t k = 0; k < n; ++k)
        pairs += values[k] * (2 * static_cast<long double>(k) - static_cast<long double>(n - 1));
    // Each pair counts twice in the mean over i of the mean over j != i.
    return 2 * pairs / (static_cast<long double>(n) * static_cast<long double>(n - 1));
}

std::optional<Calibration> calibrate(const std::vector<Project> &projects)
{
    const std::size_t n = projects.size();
    if (n < fewestProjects)
        return std::nullopt;
    // Each project's rate with its place, sorted: where each one stands among the others.
    std::vector<std::pair<long double, std::size_t>> rates(n);
    for (std::size_t i = 0; i < n; ++i)
        rates[i] = {projects[i].actualHours / projects[i].ptuc, i};
    // Equal rates are ordered by their index, so every project still has a distinct rank.
    std::sort(rates.begin(), rates.end());
    std::vector<long double> sorted(n);
    std::vector<std::size_t> rank(n);
    for (std::size_t k = 0; k < n; ++k) {
        sorted[k] = rates[k].first;
        // The inverse of the sort: rates 30, 10, 20 give ranks 2, 0, 1.
        rank[rates[k].second] = k;
    }

    Calibration result;
    result.projects = n;
    result.rate = quantile(sorted, 0.5L);
    result.p25 = quantile(sorted, 0.25L);
    result.p75 = quantile(sorted, 0.75L);
    std::vector<long double> actuals(n);
    for (std::size_t i = 0; i < n; ++i)
        actuals[i] = projects[i].actualHours;
    result.guessingMae = guessingMae(actuals);

    std::vector<std::optional<long double>> predictions(n);
    // A project's own rate is left out, or its known outcome would help to predict itself. With
    // rates 30, 10, 20, the first project is predicted at 15 hours per point.
    for (std::size_t i = 0; i < n; ++i)
        predictions[i] = medianWithout(sorted, rank[i]) * projects[i].ptuc;
    result.calibrated = accuracy(projects, predictions, result.guessingMae);
    // This rate doesn't come from the history, so nothing has to be left out.
    for (std::size_t i = 0; i < n; ++i)
        predictions[i] = static_cast<long double>(estimate::hoursPerPoint) * projects[i].ptuc;
    result.fixed = accuracy(projects, predictions, result.guessingMae);
    // Projects without this rate get no prediction, and accuracy skips them.
    for (std::size_t i = 0; i < n; ++i)
        predictions[i] = projects[i].schneiderWintersRate
            ? std::optional<long double>(*projects[i].schneiderWintersRate * projects[i].ptuc)
            : std::nullopt;
    const Accuracy schneiderWinters = accuracy(projects, predictions, result.guessingMae);
    // Stays empty when no project had the rate, which verdicts checks before reading it.
    if (schneiderWinters.predicted > 0)
        result.schneiderWinters = schneiderWinters;
    return result;
}

std::vector<std::string> verdicts(const Calibration &calibration)
{
    std::vector<std::string> said;
    // The minimum count matters for the Schneider-Winters figures, which may cover only a few of
    // the projects.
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
    // Both errors cover all the projects, so they compare directly; a tie adds nothing.
    if (calibration.fixed.mae < calibration.calibrated.mae)
        said.push_back(language::translate("calibration",
                                           "A taxa fixa de 20 horas por ponto errou menos que a taxa calibrada com "
                                           "estes projetos (MAE menor): a história da equipe ainda não diz mais que a "
                                           "regra."));
    return said;
}

} // namespace calibration
