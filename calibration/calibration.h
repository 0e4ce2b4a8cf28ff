// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The team's own hours per use case point, learned from its finished projects,
// and how well each way of turning points into hours would have predicted them.
//
// For the n usable projects, with PTUC_i and actual effort a_i (hours), let
// r_i = a_i / PTUC_i, the hours each point took.
// - The calibrated rate is the median of r; its range, the 25th and 75th
//   percentiles of r by linear interpolation between order statistics (the
//   default of NumPy and R): half of the finished projects fell inside it.
// - Each model is judged by leave-one-out: project i is predicted as p_i from the
//   other projects alone (the calibrated model: the median of the others' r,
//   times PTUC_i; the fixed model: 20 h x PTUC_i; Schneider and Winters': their
//   rate for the project's own ratings x PTUC_i, where the ratings are known and
//   the rule gives a rate).
// - MAE = mean |a_i - p_i| (hours); MRE_i = |a_i - p_i| / a_i; MMRE and MdMRE are
//   the mean and the median of MRE; PRED(25) is the share of projects with
//   MRE <= 0.25.
// - Each project's leave-one-out ratio e_i = r_i / r_-i (its rate over the
//   median rate of the others: a_i / p_i of the calibrated model) is kept,
//   ascending: the effort's range from the history reads its quantiles.
// - SA = 1 - MAE / MAE0, where MAE0 is the exact mean absolute error of random
//   guessing: the mean over i of the mean over j != i of |a_i - a_j|. SA <= 0 means
//   the model does no better than guessing from the other projects' efforts.
//
// Everything is O(n log n) (sorting and prefix sums), so a million projects take
// well under a second.

#include "estimate/effort.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calibration {

// Fewer finished projects than this give no figures.
inline constexpr std::size_t fewestProjects = 3;
// An estimate within this share of the actual effort counts for PRED.
inline constexpr long double predTolerance = 0.25L;

struct Project {
    std::string name;
    long double ptuc = 0; // > 0
    long double actualHours = 0; // > 0
    // Schneider and Winters' hours per point for the project's ratings, when they
    // are known and the rule gives one.
    std::optional<long double> schneiderWintersRate;
    std::size_t line = 0; // where a CSV history holds it, from 1; 0 when not from one
    // The method its use cases were counted under; none when the history does not say.
    std::optional<estimate::Method> method = std::nullopt;
};

// Values added one by one and never moved: the column grows a block at a time,
// so a million of them take their own size, not the twice that a vector takes
// while it grows.
template <typename T> class Column
{
public:
    void push_back(const T &value)
    {
        if (count % blockSize == 0)
            blocks.push_back(std::make_unique_for_overwrite<T[]>(blockSize));
        blocks.back()[count % blockSize] = value;
        ++count;
    }
    const T &operator[](std::size_t index) const { return blocks[index / blockSize][index % blockSize]; }
    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }

private:
    static constexpr std::size_t blockSize = 4096;
    std::vector<std::unique_ptr<T[]>> blocks;
    std::size_t count = 0;
};

// The methods a history's projects were counted under, as the calibration says
// them: the one all share, or that both appear. A project whose method is not
// known leaves it unknown, unless both appear anyway.
class MethodTally
{
public:
    void add(std::optional<estimate::Method> method)
    {
        if (!method)
            unknown = true;
        else if (*method == estimate::Method::Karner)
            karner = true;
        else
            adaptado = true;
    }
    bool mixed() const { return karner && adaptado; }
    std::optional<estimate::Method> shared() const
    {
        if (unknown || karner == adaptado)
            return std::nullopt;
        return karner ? estimate::Method::Karner : estimate::Method::Adaptado;
    }

private:
    bool karner = false;
    bool adaptado = false;
    bool unknown = false;
};

// The projects of a large history as the calibration dialog keeps them: a column
// for each thing calibrating and the list of projects read, and the names packed
// end to end. A million take about 80 bytes each, where a Project took 112 and a
// vector of them, while it grew, half as much again.
class ProjectColumns
{
public:
    void push_back(const Project &project);
    std::size_t size() const { return ptucs.size(); }
    bool empty() const { return ptucs.empty(); }

    std::string_view name(std::size_t index) const { return names[index]; }
    long double ptuc(std::size_t index) const { return ptucs[index]; }
    long double actualHours(std::size_t index) const { return hours[index]; }
    std::optional<long double> schneiderWintersRate(std::size_t index) const
    {
        const long double rate = rates[index];
        return rate == rate ? std::optional(rate) : std::nullopt; // NaN for none
    }
    // Not kept a project: the calibration needs only which methods appear.
    const MethodTally &methods() const { return tally; }

private:
    Column<std::string_view> names; // into nameBlocks, which never move
    std::vector<std::unique_ptr<char[]>> nameBlocks;
    char *nameEnd = nullptr; // where the last block's room begins
    std::size_t nameRoom = 0;
    Column<long double> ptucs;
    Column<long double> hours;
    Column<long double> rates;
    MethodTally tally;
};

using estimate::Accuracy;
using estimate::Calibration;

// The figures, or nothing when there are fewer than fewestProjects projects.
// Calibration::method is the one every project names, when they all name the same;
// mixedMethods when both appear.
// Projects must have a positive PTUC and effort (the readers leave out the others).
std::optional<Calibration> calibrate(const std::vector<Project> &projects);
// The same figures, to the last bit, from the columns.
std::optional<Calibration> calibrate(const ProjectColumns &projects);

// The p-th quantile (0 to 1) of sorted values by linear interpolation.
long double quantile(const std::vector<long double> &sorted, long double p);
// The mean over i of the mean over j != i of |values_i - values_j|; 0 for fewer than 2.
long double guessingMae(std::vector<long double> values);

// What the figures say, in plain Portuguese: whether a model fails to beat
// guessing, and whether the fixed 20 hours beat the team's own rate.
std::vector<std::string> verdicts(const Calibration &calibration);

} // namespace calibration
