// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Batch mode: one project a row of a CSV file, one result a project, streamed: the
// input is cut into chunks of whole lines, which a few threads parse and compute,
// and the results are written in order; memory holds a few chunks whatever the
// number of rows.

#include "cli/batchinput.h"
#include "cli/formats.h"
#include "csv/csv.h"
#include "estimate/batchcolumns.h"

#include <cstdio>
#include <string>

namespace cli {

// The exit statuses of usecasepoint-cli, as --help documents them.
enum ExitStatus : int {
    exitOk = 0,
    exitWriteFailed = 1, // the results could not be written
    exitBadInput = 2, // bad options or an unreadable file: nothing computed for it
    exitRowsSkipped = 3, // batch: some rows were bad and skipped, the others computed
};

struct BatchSettings {
    Format format = Format::Csv;
    char32_t separator = U'.';
    std::string sourceName; // as messages name the file ("-" reads as "standard input")
    // Threads that compute the rows: 0 for as many as pay (a few, fewer on fewer
    // processors), 1 for none but the caller's.
    unsigned threads = 0;
    std::size_t chunkBytes = 0; // of input a thread takes at a time; 0 for the format's own
    const EffortOutput *effort = nullptr; // the effort columns, when --history or an effort option asks
    // A bad header's or row's problem: English, the command line's own words, or
    // Portuguese when it speaks Portuguese.
    language::Language wording = language::Language::English;
};

// Reads the header and every row from `input`, writes each project's results to `out`
// in order, and reports each bad row on `err` (prefixed by `program`), naming its
// line and column. Returns the exit status.
int runBatch(BatchInput &input, std::FILE *out, std::FILE *err, const BatchSettings &settings, const char *program);

// "program: cannot write the results: why", from errno, in the user's language.
void cannotWrite(std::FILE *err, const char *program);

} // namespace cli
