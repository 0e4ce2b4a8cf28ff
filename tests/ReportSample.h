#pragma once

// A known estimate, the one the report's test reads back and docs/report.png shows.

#include "report/Page.h"
#include "report/Summary.h"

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
