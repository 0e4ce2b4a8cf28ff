// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Five finished projects whose rates are 15, 20, 25, 30 and 40 h a point, the
// calibrated rate their median, 25. Leaving each out, e_i = 6/11, 8/11, 1, 4/3,
// 16/9; at 4p between them, P10 = 6.8/11, P50 = 1, P80 = 12.8/9, P90 = 1.6. For
// PTUC 252 at 25 h, 6300 h: P10 3894.5 (3895), P50 6300, P80 8960, P90 10080.

#include "calibration/calibration.h"

#include <utility>
#include <vector>

inline estimate::Calibration handWorkedCalibration()
{
    std::vector<calibration::Project> projects;
    for (const auto &[ptuc, hours] : std::vector<std::pair<long double, long double>> {
             {100, 1500}, {100, 2000}, {50, 1250}, {200, 6000}, {100, 4000}}) {
        calibration::Project project;
        project.ptuc = ptuc;
        project.actualHours = hours;
        projects.push_back(project);
    }
    return *calibration::calibrate(projects);
}
