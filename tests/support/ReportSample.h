// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A known estimate, the one the report's test reads back and docs/report.png shows,
// and a plan for its effort learned from a made-up history of 40 projects.

#include "report/Printout.h"
#include "report/Summary.h"

#include "calibration/calibration.h"
#include "calibration/figures.h"

#include <QDate>
#include <QTime>

inline report::Data sampleReport(char32_t separator)
{
    report::Data data;
    data.fileName = QStringLiteral("loja-virtual.ucp");
    data.when = QDateTime(QDate(2026, 12, 15), QTime(14, 30));
    data.separator = separator;
    data.inputs.method = estimate::Method::Adaptado;
    data.inputs.actors = {2, 1, 3};
    data.inputs.useCases = {5, 8, 3};
    data.inputs.environmental = {3, 2, 4, 1, 4, 3, 0, 4}; // F2, F4 and F8 weigh against the team
    data.inputs.technical = {2, 3, 4, 3, 1, 2, 4, 0, 3, 2, 3, 0, 1};
    data.sheet = estimate::calculated(data.inputs, separator);
    return data;
}

inline estimate::Details sampleEffort()
{
    std::vector<calibration::Project> projects;
    for (int i = 0; i < 40; ++i) {
        const long double ptuc = 60 + (i * 53 % 41) * 9.5L;
        const long double hoursPerPoint = 14 + (i * 29 % 23) * 0.9L + (i % 5 == 0 ? 9 : 0);
        projects.push_back({"Projeto " + std::to_string(i + 1), ptuc, ptuc * hoursPerPoint, 20 + (i % 3 == 0 ? 8 : 0)});
    }
    estimate::Details details;
    details.effort.rate = estimate::RateSource::Calibrated;
    details.effort.workload = {6, 132, 95, "R$"};
    details.effort.calibration = calibration::calibrate(projects);
    details.effort.calibration->points = calibration::keptPoints(projects);
    details.effort.calibrationSource = "historico-da-equipe.csv";
    return details;
}
