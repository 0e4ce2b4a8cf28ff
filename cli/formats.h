#pragma once

// How the command line writes an estimate: every text the window shows after every
// "Calcular" was pressed in order, under the window's names. An aligned table for
// people, JSON and CSV for programs.

#include "estimate/estimate.h"
#include "estimate/inventory.h"

#include <cstddef>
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
};

// Each appends to `out`. `origin` is null for a project given by options.
// Both end with Schneider and Winters' productivity suggestion for the ratings.
// `inventory`, the list the counts were taken from, if any: the table starts with
// its totals per class and the use cases on a boundary, the JSON lists its items.
void appendTable(std::string &out, const estimate::Inputs &inputs, const estimate::Sheet &sheet, char32_t separator,
                 const Origin *origin, const estimate::Inventory *inventory = nullptr);
// Pretty for one project; one line for a project of a batch (JSON Lines).
void appendJson(std::string &out, const estimate::Inputs &inputs, const estimate::Sheet &sheet, char32_t separator,
                const Origin *origin, const estimate::Inventory *inventory = nullptr);
// The header row: "line", "project" (when the file has it) and "method" first for a
// batch; "file" and "method" for estimate files.
void appendCsvHeader(std::string &out, char delimiter, const Origin *origin);
void appendCsvRow(std::string &out, const estimate::Sheet &sheet, char delimiter, const Origin *origin);

// Display width of UTF-8 text: its code points (the names and values hold no wide
// or combining characters).
std::size_t widthOf(std::string_view text);

} // namespace cli
