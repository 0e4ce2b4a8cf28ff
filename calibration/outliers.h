// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The finished projects that take far more or fewer hours a point than the rest:
// beyond outlierRanges interquartile ranges from the quartiles. The median rate
// resists them, MAE and MMRE take them whole, so the window and the command line
// both name them beside the figures.

#include "calibration/calibration.h"

#include <cstddef>
#include <string>
#include <vector>

namespace calibration {

inline constexpr long double outlierRanges = 3;
// Projects named one by one; past these, only counted.
inline constexpr std::size_t mostOutliersNamed = 10;

// The warning naming them (each with its line, when the history gives one, and its
// hours a point, with `separator`), or empty when there are none.
std::string outlierWarning(const Calibration &figures, const std::vector<Project> &projects, char32_t separator);
std::string outlierWarning(const Calibration &figures, const ProjectColumns &projects, char32_t separator);

} // namespace calibration
