// libFuzzer target for a team's history and its calibration, in its three layouts
// (the batch's columns, project-ptuc-hours, the public benchmark's): whatever the
// bytes, reading ends; every project kept has a finite, positive PTUC and effort
// and names its line; Schneider and Winters' rate, where known, is 20 or 28; a
// refused file keeps none; and, with enough projects, the figures are finite, the
// rate lies between its quartiles and every share between 0 and 1.

#include "calibration/calibration.h"
#include "calibration/history.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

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

    if (const auto figures = calibration::calibrate(history.projects)) {
        require(figures->p25 <= figures->rate && figures->rate <= figures->p75, "the rate lies between its quartiles");
        require(usable(figures->rate), "the rate is an amount of hours a point");
        checkAccuracy(figures->calibrated, history.projects.size());
        checkAccuracy(figures->fixed, history.projects.size());
    }
    return 0;
}
