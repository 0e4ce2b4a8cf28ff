// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// --history: a team's finished projects, from a CSV file in any of the layouts
// calibration/csvhistory.h reads or from a folder of estimate files, turned into the
// calibration the effort columns use, or printed as the calibration's report.

#include "calibration/csvhistory.h"
#include "cli/formats.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// A count as a planner writes it in the command line's language: "99,990" in
// English (and with no language), "99.990" in Portuguese.
std::string plannerCount(std::size_t count);
// The names quoted and joined, the first ten of them, then "… and 99,990 more":
// a warning stays one readable line however many names repeat.
std::string listedNames(const std::vector<std::string_view> &names);

struct LoadedHistory {
    calibration::History history;
    bool folder = false;
    std::size_t otherFiles = 0; // a folder's files not named .ucp, not read
};

// Whether `path` names a regular file, or a symbolic link to one.
bool isRegularFile(const std::string &path);
// Whether `path` names what is neither a regular file nor a folder: a FIFO would
// block the reader and a device may never end, so neither is read.
bool isSpecialFile(const std::string &path);

// "f: not a regular file (a FIFO, a device or a socket)", for `err`.
std::string notRegularFile(const std::string &path);

// The history at `path` (a folder or a CSV file), or nothing when it cannot be
// read at all (said on `err`).
std::optional<LoadedHistory> loadHistory(const std::string &path, std::FILE *err, const char *program);

// "batch-columns", "ptuc-and-hours", "ucp-benchmark", "estimate-folder": JSON's names.
std::string layoutKey(const LoadedHistory &loaded);

// Warns on `err` of what the figures take in but a reader should know: project
// names given twice, projects whose hours a point lie far from the rest, the
// reader's own warnings, and the rows left out (the first ones, then a count)
// unless `leftOutShown` (the report lists them itself); hours a point with `separator`.
void warnAbout(const LoadedHistory &loaded, const estimate::Calibration *calibration, const std::string &path,
               bool leftOutShown, char32_t separator, std::FILE *err, const char *program);

// Says on `err` that the history has fewer than calibration::fewestProjects usable
// projects, so gives no figures.
void tooFewProjects(const LoadedHistory &loaded, const std::string &path, std::FILE *err, const char *program);

// The report of --history alone: the file or folder and its layout, the projects
// used and left out, the rate and its range, the three models' figures side by
// side and the verdicts, as a table (Portuguese, as the window words them) or as
// JSON with English keys.
void appendCalibrationReport(std::string &out, const LoadedHistory &loaded, const estimate::Calibration &calibration,
                             const std::string &path, Format format, char32_t separator);

} // namespace cli
