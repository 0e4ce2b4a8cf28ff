// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the command line's batch benchmark: reads a CSV file as
// `usecasepoint-cli --batch` does (the same reader, splitting every row) and writes
// every row back (the same writer, the same buffering), computing nothing.
// Usage: usecasepoint-cli-floor FILE > copy.csv

#include "csv/csv.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    std::FILE *file = std::fopen(argv[1], "rb");
    if (!file) {
        std::perror(argv[1]);
        return 2;
    }
    csv::LineReader lines(file);
    csv::Line line;
    std::vector<std::string> fields;
    std::string pending;
    char delimiter = 0;
    std::size_t skipped = 0;
    while (lines.next(line)) {
        if (line.kind != csv::Line::Kind::Text) {
            ++skipped;
            continue;
        }
        if (!delimiter)
            delimiter = csv::delimiterOf(line.text);
        if (!csv::split(line.text, delimiter, fields).empty()) {
            ++skipped;
            continue;
        }
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i)
                pending += delimiter;
            csv::appendField(pending, fields[i], delimiter);
        }
        pending += '\n';
        if (pending.size() >= csv::chunkBytes) {
            std::fwrite(pending.data(), 1, pending.size(), stdout);
            pending.clear();
        }
    }
    std::fwrite(pending.data(), 1, pending.size(), stdout);
    std::fclose(file);
    return std::fflush(stdout) == 0 && !lines.readFailed() && skipped == 0 ? 0 : 1;
}
