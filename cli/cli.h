#pragma once

// usecasepoint-cli: the estimate from a terminal. Everything but main(), so that the
// tests run it with their own arguments and streams.

#include "cli/formats.h"

#include "estimate/estimate.h"

#include <QStringList>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace cli {

inline constexpr const char *programName = "usecasepoint-cli";

// What the options ask for.
struct Options {
    bool help = false;
    bool version = false;
    std::optional<Format> format; // table for a project, CSV for a batch when not given
    char32_t separator = U'.';
    std::optional<std::string> batch; // the file's path, or "-"
    std::vector<std::string> files; // estimate files (.ucp), each computed from its inputs
    std::optional<std::string> inventory; // the list's CSV, or "-": its totals are the counts
    estimate::Inputs inputs;
    std::optional<std::string> history; // a CSV file or a folder of estimate files
    bool project = false; // a project is given: counts, ratings, method, a list, files or a batch
    // The effort options: any of them asks for the effort at plan.rate (Window unless given).
    bool effortAsked = false;
    estimate::EffortPlan plan;
};

// Reads the arguments (the program's name first); on a mistake returns false and
// says what is wrong in `error`, naming the option.
bool parseOptions(const QStringList &arguments, char32_t localeSeparator, Options &options, std::string &error);

// The decimal point of the locale, as Qt gives it and the window uses it ("." when none).
char32_t localeSeparator();

std::string helpText();
std::string versionText();

struct Streams {
    std::FILE *in;
    std::FILE *out;
    std::FILE *err;
};

// The whole program: returns its exit status (see ExitStatus in batch.h).
int run(const QStringList &arguments, const Streams &streams, char32_t localeSeparator);

} // namespace cli
