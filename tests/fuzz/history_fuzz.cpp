// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for a team's history and its calibration, in its three layouts
// (the batch's columns, project-ptuc-hours, the public benchmark's): whatever the
// bytes, reading ends; every project kept has a finite, positive PTUC and effort
// and names its line; Schneider and Winters' rate, where known, is 20 or 28; a
// refused file keeps none; a cell of a number column that reads two ways ("2,000")
// refuses the file, naming the first line that holds one; and, with enough
// projects, the figures are finite, the rate lies between its quartiles and every
// share between 0 and 1.

#include "calibration/calibration.h"
#include "calibration/csvhistory.h"
#include "csv/names.h"
#include "numbers/numbers.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

void require(bool holds, const char *property)
{
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", property);
        std::abort();
    }
}

bool usable(long double value)
{
    return std::isfinite(value) && value > 0;
}

void checkAccuracy(const calibration::Accuracy &accuracy, std::size_t projects)
{
    require(accuracy.predicted <= projects, "no more predictions than projects");
    for (const long double figure : {accuracy.mae, accuracy.mmre, accuracy.mdmre})
        require(!std::isnan(figure) && figure >= 0, "errors are not negative");
    require(accuracy.pred25 >= 0 && accuracy.pred25 <= 1, "PRED(25) is a share");
    require(!std::isnan(accuracy.sa), "SA is a number");
}

// The columns a layout reads as decimals, found in the header as the reader finds
// them: the first of each name, blanks around, the case and accents ignored, and
// horas reais for actual-hours.
std::vector<std::size_t> decimalColumns(calibration::Layout layout, const std::vector<std::string> &header)
{
    const auto find = [&](std::string_view name) -> std::optional<std::size_t> {
        for (std::size_t at = 0; at < header.size(); ++at) {
            const std::string cell = csv::foldedName(header[at]);
            if (cell == name || (name == "actual-hours" && cell == "horas reais"))
                return at;
        }
        return std::nullopt;
    };
    std::vector<const char *> names;
    switch (layout) {
    case calibration::Layout::PtucAndHours:
        names = {"ptuc", "actual-hours"};
        break;
    case calibration::Layout::UcpBenchmark:
        names = {"uaw", "uucw", "tcf", "ecf", "real_effort_person_hours"};
        break;
    case calibration::Layout::BatchColumns:
        names = {"actual-hours"};
        break;
    }
    std::vector<std::size_t> columns;
    for (const char *name : names)
        if (const auto at = find(name))
            columns.push_back(*at);
    return columns;
}

// The first line after the header with a cell that reads two ways in one of the
// layout's number columns, or 0.
std::size_t firstTwoWayLine(std::string_view text, calibration::Layout layout)
{
    csv::LineReader lines(text, 512);
    csv::Line line;
    std::vector<std::string> fields;
    std::vector<std::size_t> columns;
    bool header = true;
    char delimiter = ',';
    while (lines.next(line)) {
        if (line.kind != csv::Line::Kind::Text || line.text.find_first_not_of(" \t") == std::string_view::npos)
            continue;
        if (header) {
            delimiter = csv::delimiterOf(line.text);
            csv::split(line.text, delimiter, fields);
            columns = decimalColumns(layout, fields);
            header = false;
            continue;
        }
        if (!csv::split(line.text, delimiter, fields).empty())
            continue;
        for (const std::size_t column : columns)
            if (column < fields.size() && numbers::twoReadings(fields[column]))
                return line.number;
    }
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    // Lines past 512 bytes are too long: room for the batch columns' header (about
    // 170 bytes) and the public benchmark's (about 200), while a long line is still
    // cheap for the fuzzer to make.
    csv::LineReader lines(text, 512);
    const calibration::History history = calibration::readHistory(lines);
    require(history.error.empty() || history.projects.empty(), "a refused history keeps no project");
    require(history.leftOut.size() <= history.leftOutCount, "every kept reason is counted");
    require(history.projects.size() + history.leftOutCount <= lines.lineCount(), "a line gives one project at most");
    for (const calibration::Project &project : history.projects)
        for (const long double amount : {project.ptuc, project.actualHours})
            require(amount >= calibration::leastAmount && amount <= calibration::mostAmount,
                    "projects kept have figures within bounds");
    for (const calibration::Project &project : history.projects) {
        require(project.line >= 2 && project.line <= lines.lineCount(), "a project names the line it was read from");
        if (project.schneiderWintersRate)
            require(history.layout == calibration::Layout::BatchColumns
                        && (*project.schneiderWintersRate == 20 || *project.schneiderWintersRate == 28),
                    "Schneider and Winters' rate is 20 or 28, from the batch columns' ratings");
    }
    for (const calibration::LeftOut &left : history.leftOut)
        require(left.line >= 2 && left.line <= lines.lineCount() && !left.reason.empty(),
                "a row left out names its line and why");

    if (history.layout)
        if (const std::size_t twoWays = firstTwoWayLine(text, *history.layout)) {
            require(!history.error.empty(), "a cell that reads two ways refuses the history");
            require(history.error.starts_with("cabeçalho")
                        || history.error.starts_with("linha " + std::to_string(twoWays) + ", "),
                    "the refusal names the first line with a cell that reads two ways");
        }

    if (const auto figures = calibration::calibrate(history.projects)) {
        require(figures->p25 <= figures->rate && figures->rate <= figures->p75, "the rate lies between its quartiles");
        require(usable(figures->rate), "the rate is an amount of hours a point");
        checkAccuracy(figures->calibrated, history.projects.size());
        checkAccuracy(figures->fixed, history.projects.size());
    }
    return 0;
}
