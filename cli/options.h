// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The command line's options read into what they ask for. Each mistake is said
// naming its option, in the command line's language, and an unknown option with the
// one it most likely meant.

#include "cli/formats.h"

#include "estimate/batchcolumns.h"
#include "estimate/estimate.h"
#include "imports/formats.h"

#include "estimate/stage.h"

#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cli {

// What the options ask for.
struct Options {
    bool help = false;
    bool version = false;
    bool sensitivity = false; // the levers of the project, its list or one estimate file
    bool compare = false; // the two estimate files in `files`, side by side
    bool scenarios = false; // each estimate file's scenarios after its base
    std::optional<Format> format; // table for a project, CSV for a batch when not given
    char32_t separator = U'.';
    std::optional<std::string> batch; // the file's path, or "-"
    std::vector<std::string> files; // estimate files (.ucp), each computed from its inputs
    std::optional<std::string> inventory; // the list's CSV, or "-": its totals are the counts
    std::optional<imports::ImportFormat> inventoryFormat; // told by the file's content when not given
    std::optional<imports::TrackerMapping> inventoryMap; // a tracker's columns; guessed from its header when not given
    estimate::Inputs inputs;
    std::optional<std::string> history; // a CSV file or a folder of estimate files
    bool project = false; // a project is given: counts, ratings, method, a list, files or a batch
    // The effort options: any of them asks for the effort at plan.rate (Window unless given).
    bool effortAsked = false;
    estimate::EffortPlan plan;
    // Which parts of `plan` the options gave: over an estimate file's own plan, these win.
    struct Given {
        bool rate = false; // the source and, typed, the rate
        bool hoursPerDay = false;
        bool hoursPerMonth = false;
        bool costPerHour = false;
        bool currency = false;
    } given;
    // --range, or --percentiles or --stage, which ask for it too: the effort's range
    // at these whole per cents, ascending (range::shownPercentiles unless given).
    bool rangeAsked = false;
    std::vector<int> percentiles;
    std::optional<estimate::Stage> stage; // --stage: the cone's, when there is no history
    // The three-point simulation's number of draws and seed, over an estimate's own.
    std::optional<std::uint64_t> draws;
    std::optional<std::uint64_t> seed;
};

// Reads the arguments (the program's name first); on a mistake returns false and
// says what is wrong in `error`, naming the option.
bool parseOptions(const QStringList &arguments, char32_t localeSeparator, Options &options, std::string &error);

// --range given with no source for it: no history, no three-point inputs, no stage.
std::string rangeWithoutSource();

// A bad value's problem in the command line's language: its own English words, or
// the Portuguese ones the window and the history use.
language::Language problemWording();

} // namespace cli
