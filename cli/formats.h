// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the command line writes an estimate: every text the window shows after every
// "Calcular" was pressed in order, under the window's names. An aligned table for
// people, JSON and CSV for programs.

#include "cli/effortrange.h"

#include "estimate/effort.h"
#include "estimate/estimate.h"
#include "estimate/inventory.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

enum class Format { Table, Json, Csv };

// A result as shown: its field, the window's name for it and, for a factor, the
// factor's label ("F1 - Familiaridade com o Processo Iterativo Unificado").
struct Shown {
    estimate::Field field;
    std::string name;
    std::string label;
};
// The results the table and CSV show: every field but the PTNA panel's copies of
// TPNAA and TPNAUC, which repeat them. JSON names all 38.
const std::vector<Shown> &shownResults();
const Shown &resultOf(estimate::Field field);

// The CSV field delimiter: ";" when the decimal separator is ",", else ",".
char csvDelimiter(char32_t separator);
std::string separatorText(char32_t separator);

// A project of a batch file: the line it was read from and its name, if any. Or an
// estimate file (`fromFile`): its name in `project`, no line. Either way its method,
// which a CSV row carries beside the results it weighed.
struct Origin {
    std::size_t line = 0;
    bool hasProject = false;
    std::string_view project;
    bool fromFile = false;
    std::string_view method;
    // --scenarios: CSV's "scenario" column after "file", and, for one of the file's
    // scenarios, its name (the table's heading, JSON's "name" in place of "file").
    bool scenarioColumn = false;
    std::optional<std::string_view> scenario;
};

// What --history and the effort options add to each project's results, after the
// window's: the calibrated effort and its range (with a calibration), and the
// effort at the chosen rate in hours, person-days, person-months and money (with
// `atRate`). Without either, the outputs are the window's alone, byte for byte.
// The CSV's effort columns: several estimate files, each with a plan of its own,
// share one header.
struct EffortColumns {
    bool calibration = false; // calibrated-hours, calibrated-low-hours, calibrated-high-hours
    bool atRate = false; // rate-source ... person-months
    bool cost = false; // cost, currency
    std::vector<int> percentiles; // --range: p10-hours, p50-hours...
};

struct EffortOutput {
    const estimate::Calibration *calibration = nullptr;
    bool atRate = false;
    // Its rate, typed rate and workload; its calibration, the range's and, for
    // RateSource::Calibrated, the rate's.
    estimate::EffortPlan plan;
    // The table and the JSON lead with the plan's headline (estimate::planHeadline):
    // a project or an estimate file that has a plan, never a batch's rows, whose
    // outputs stay as they were.
    bool headline = false;
    std::string defaultCurrency; // the locale's, for a cost given without its currency
    std::optional<EffortColumns> csvColumns; // when not this output's own
    std::optional<RangeAsked> range; // --range
    bool any() const { return calibration || atRate || range; }
    EffortColumns columns() const;
    // estimate::methodWarning for the calibration applied to an estimate under `method`; empty when none.
    std::string methodWarning(estimate::Method method) const;
};

// Each appends to `out`. `origin` is null for a project given by options.
// Both end with Schneider and Winters' productivity suggestion for the ratings.
// `inventory`, the list the counts were taken from, if any: the table starts with
// its totals per class and the use cases on a boundary, the JSON lists its items.
void appendTable(std::string &out, const estimate::Inputs &inputs, const estimate::Sheet &sheet, char32_t separator,
                 const Origin *origin, const estimate::Inventory *inventory = nullptr,
                 const EffortOutput *effort = nullptr);
// Pretty for one project; one line for a project of a batch (JSON Lines).
void appendJson(std::string &out, const estimate::Inputs &inputs, const estimate::Sheet &sheet, char32_t separator,
                const Origin *origin, const estimate::Inventory *inventory = nullptr,
                const EffortOutput *effort = nullptr);
// The header row: "line", "project" (when the file has it) and "method" first for a
// batch; "file" and "method" for estimate files.
// With `effort`, its columns come last: calibrated-hours, calibrated-low-hours,
// calibrated-high-hours; rate-source, hours-per-point, effort-hours, person-days,
// person-months, then cost and currency when a cost per hour is given; with
// --range, p10-hours and a column for each percentile asked.
void appendCsvHeader(std::string &out, char delimiter, const Origin *origin, const EffortOutput *effort = nullptr);
void appendCsvRow(std::string &out, const estimate::Sheet &sheet, char delimiter, const Origin *origin);
// The same row with `effort`'s columns, written with the separator the sheet was
// calculated with (the delimiter follows from it, as csvDelimiter gives it). Throws
// std::logic_error when the sheet's PTUC is not written with `separator`, rather
// than leaving the effort columns empty.
void appendCsvRow(std::string &out, const estimate::Sheet &sheet, char32_t separator, const Origin *origin,
                  const EffortOutput *effort, const estimate::Inputs &inputs);

// A JSON string of UTF-8 text, quoted and escaped.
void appendJsonString(std::string &out, std::string_view text);

// Display width of UTF-8 text: its code points (the names and values hold no wide
// or combining characters).
std::size_t widthOf(std::string_view text);

} // namespace cli
