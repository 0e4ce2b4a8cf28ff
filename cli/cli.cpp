// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli.h"

#include "cli/batch.h"
#include "cli/comparing.h"
#include "cli/help.h"
#include "cli/historyreport.h"
#include "cli/inventory.h"
#include "cli/levers.h"
#include "cli/options.h"
#include "cli/plan.h"
#include "cli/sniffing.h"
#include "cli/threepoint.h"

#include "calibration/calibration.h"
#include "estimate/inventory.h"
#include "estimatefile/estimatefile.h"
#include "language/language.h"

#include <QLocale>

#include <cstddef>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace cli {

namespace {

// One project's results after those `text` holds: a blank line between tables,
// CSV's header before the first row only.
void appendProject(std::string &text, Format format, bool first, const estimate::Inputs &inputs,
                   const estimate::Sheet &sheet, char32_t separator, const Origin *origin,
                   const estimate::Inventory *list, const EffortOutput *effort)
{
    switch (format) {
    case Format::Table:
        if (!first)
            text += '\n';
        appendTable(text, inputs, sheet, separator, origin, list, effort);
        break;
    case Format::Json:
        appendJson(text, inputs, sheet, separator, origin, list, effort);
        break;
    case Format::Csv:
        if (first)
            appendCsvHeader(text, csvDelimiter(separator), origin, effort);
        appendCsvRow(text, sheet, separator, origin, effort, inputs);
        break;
    }
}

// `text` on standard output, flushed: `status`, or exitWriteFailed when it cannot
// be written whole.
int written(const std::string &text, const Streams &streams, int status)
{
    if (std::fwrite(text.data(), 1, text.size(), streams.out) != text.size() || std::fflush(streams.out) != 0) {
        cannotWrite(streams.err, programName);
        return exitWriteFailed;
    }
    return status;
}

// The results gathered so far on standard output, before a message on standard
// error, so that both on one pipe (2>&1) keep their order; false when they
// cannot be written.
bool writtenSoFar(std::string &text, const Streams &streams)
{
    const bool ok = text.empty()
        || (std::fwrite(text.data(), 1, text.size(), streams.out) == text.size() && std::fflush(streams.out) == 0);
    text.clear();
    return ok;
}

// The calibration's method warning for an estimate under `method`, on standard
// error rather than in the outputs: it is said whatever the format, and a script
// reading the table or CSV finds them as they were. The JSON carries it too.
void warnOfMethod(const EffortOutput &effort, estimate::Method method, const std::string &source,
                  const Streams &streams)
{
    const language::Messages messages;
    if (const std::string warning = effort.methodWarning(method); !warning.empty())
        std::fprintf(streams.err, "%s: %s: %s\n", programName, source.c_str(), warning.c_str());
}

// Each estimate file computed from the inputs it holds, with the plan it keeps and
// the options over it; one that cannot be read is said, with the option it looks
// meant for, and skipped.
int estimateFiles(const Options &options, const Streams &streams, const EffortOutput &given)
{
    const Format format = options.format.value_or(Format::Table);
    // Only what the outputs read: a file's list and results would stay in memory
    // until the last file is read.
    struct Read {
        std::string path;
        estimate::Inputs inputs;
        estimate::EffortPlan plan;
        std::optional<estimate::Stage> stage;
        // Kept, with its list, only for a file with three-point inputs whose range --range gives.
        std::optional<range::SimulationInputs> threePoint;
        // --scenarios: each one's name, inputs and plan; the base's stage is theirs.
        struct Scenario {
            std::string name;
            estimate::Inputs inputs;
            estimate::EffortPlan plan;
        };
        std::vector<Scenario> scenarios;
    };
    std::vector<Read> files;
    for (const std::string &path : options.files) {
        const language::Messages messages; // all the reading says is a refusal
        estimatefile::Opened opened = estimatefile::load(QString::fromStdString(path), options.separator);
        if (!opened.document) {
            std::fprintf(streams.err, "%s: %s: %s%s\n", programName, path.c_str(), opened.error.toStdString().c_str(),
                         misgivenFileHint(path).c_str());
            continue;
        }
        const estimate::Details &details = opened.document->details;
        std::optional<range::SimulationInputs> threePoint;
        if (options.rangeAsked)
            threePoint = threePointSimulation(options, opened.document->inputs, &details.inventory, details.threePoint);
        std::vector<Read::Scenario> scenarios;
        if (options.scenarios)
            for (estimate::Scenario &scenario : opened.document->details.scenarios)
                scenarios.push_back({scenario.name, scenario.inputs, std::move(scenario.details.effort)});
        files.push_back({path, opened.document->inputs, std::move(opened.document->details.effort),
                         details.properties.stage, std::move(threePoint), std::move(scenarios)});
    }
    // CSV's one header has the columns any file's plan asks for.
    std::optional<EffortColumns> columns;
    if (format == Format::Csv) {
        EffortColumns all = given.columns();
        for (const Read &file : files) {
            std::vector<const estimate::EffortPlan *> plans {&file.plan};
            for (const Read::Scenario &scenario : file.scenarios)
                plans.push_back(&scenario.plan);
            for (const estimate::EffortPlan *plan : plans) {
                EffortOutput effort;
                fileEffort(given, options, *plan, effort);
                const EffortColumns own = effort.columns();
                all = {all.calibration || own.calibration, all.atRate || own.atRate, all.cost || own.cost,
                       all.percentiles};
            }
        }
        if (all.calibration || all.atRate || !all.percentiles.empty())
            columns = all;
    }
    std::string text;
    bool writeFailed = false;
    // One project of a file, the base (`scenario` empty) or one of its scenarios, appended to `out`.
    const auto appendOne = [&](std::string &out, const Read &file, bool first, const estimate::Inputs &inputs,
                               const estimate::EffortPlan &plan, std::optional<std::string_view> scenario) {
        const estimate::Sheet sheet = estimate::calculated(inputs, options.separator);
        EffortOutput effort;
        fileEffort(given, options, plan, effort);
        effort.csvColumns = columns;
        // --stage over the file's own.
        if (effort.range && !effort.range->stage)
            effort.range->stage = file.stage;
        // A scenario keeps no three-point inputs of its own.
        if (effort.range)
            effort.range->threePoint = scenario ? std::nullopt : file.threePoint;
        const bool noCalibration
            = options.given.rate && effort.plan.rate == estimate::RateSource::Calibrated && !effort.plan.calibration;
        if ((noCalibration || !effort.methodWarning(inputs.method).empty()) && &out == &text
            && !writtenSoFar(text, streams))
            writeFailed = true;
        const std::string source = scenario ? file.path + ": " + std::string(*scenario) : file.path;
        if (noCalibration) {
            const std::string warning = language::translate(
                "CliRun", "--hours-per-point: calibrated: the file keeps no calibration; give --history");
            std::fprintf(streams.err, "%s: %s: %s\n", programName, source.c_str(), warning.c_str());
        }
        warnOfMethod(effort, inputs.method, source, streams);
        Origin origin;
        origin.project = file.path;
        origin.fromFile = true;
        origin.method = estimate::methodInfo(inputs.method).name;
        origin.scenarioColumn = options.scenarios;
        origin.scenario = scenario;
        appendProject(out, format, first, inputs, sheet, options.separator, &origin, nullptr,
                      effort.any() || effort.csvColumns ? &effort : nullptr);
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        const Read &file = files[i];
        appendOne(text, file, i == 0, file.inputs, file.plan, std::nullopt);
        if (format != Format::Json) {
            for (const Read::Scenario &scenario : file.scenarios)
                appendOne(text, file, false, scenario.inputs, scenario.plan, scenario.name);
            continue;
        }
        if (!options.scenarios)
            continue;
        // JSON: the scenarios as the base's last member, each object on the base's line.
        std::string member = "\"scenarios\": [";
        for (const Read::Scenario &scenario : file.scenarios) {
            std::string one;
            appendOne(one, file, false, scenario.inputs, scenario.plan, scenario.name);
            if (!one.empty() && one.back() == '\n')
                one.pop_back();
            if (&scenario != file.scenarios.data())
                member += ", ";
            member += one;
        }
        member += ']';
        const std::size_t close = text.find_last_of('}');
        if (close != std::string::npos)
            text.insert(close, ", " + member);
    }
    const std::size_t read = files.size();
    if (writeFailed) {
        cannotWrite(streams.err, programName);
        return exitWriteFailed;
    }
    return written(text, streams, read == options.files.size() ? exitOk : read == 0 ? exitBadInput : exitRowsSkipped);
}

int batchFile(const Options &options, const Streams &streams, const EffortOutput *effort)
{
    BatchSettings settings;
    settings.format = options.format.value_or(Format::Csv);
    settings.separator = options.separator;
    settings.wording = problemWording();
    settings.sourceName = *options.batch;
    // A batch has no plan of its own: its rows keep the columns they had, with no headline.
    std::optional<EffortOutput> rows;
    if (effort) {
        rows = *effort;
        rows->headline = false;
    }
    settings.effort = rows ? &*rows : nullptr;
    // For benchmarks (docs/development.md): the number of threads, fixed.
    bool fixed = false;
    if (const int threads = qEnvironmentVariableIntValue("USECASEPOINT_BATCH_THREADS", &fixed); fixed && threads > 0)
        settings.threads = unsigned(threads);
    const bool fromInput = *options.batch == "-";
    std::FILE *file = fromInput ? streams.in : openWhole(*options.batch, streams.err);
    if (!file)
        return exitBadInput;
    BatchInput input(file);
    const int status = runBatch(input, streams.out, streams.err, settings, programName);
    if (!fromInput)
        std::fclose(file);
    return status;
}

// The project the options give, its counts from --inventory's list when one is named.
int oneProject(Options &options, const Streams &streams, const EffortOutput *effort)
{
    std::optional<estimate::Inventory> inventory;
    if (options.inventory) {
        const language::Messages messages; // its problems; the items keep what was typed
        inventory = readInventory(*options.inventory, streams, options.inventoryFormat, options.inventoryMap);
        if (!inventory)
            return exitBadInput;
        options.inputs.actors = estimate::countsOf(estimate::totals(inventory->actors));
        options.inputs.useCases = estimate::countsOf(estimate::totals(inventory->useCases));
    }
    const estimate::Inventory *list = inventory ? &*inventory : nullptr;
    std::optional<EffortOutput> ranged;
    if (effort && effort->range) {
        ranged = *effort;
        ranged->range->threePoint = threePointSimulation(options, options.inputs, list, estimate::ThreePoint {});
        effort = &*ranged;
        if (!ranged->range->threePoint && !ranged->range->stage && !options.history) {
            const language::Messages messages;
            const std::string tryHelp
                = language::arg(language::translate("CliRun", "Try '%1 --help' for more information."), {programName});
            std::fprintf(streams.err, "%s: %s\n%s\n", programName, rangeWithoutSource().c_str(), tryHelp.c_str());
            return exitBadInput;
        }
    }
    if (effort && options.history)
        warnOfMethod(*effort, options.inputs.method, "--history: " + *options.history, streams);
    const estimate::Sheet sheet = estimate::calculated(options.inputs, options.separator);
    std::string text;
    appendProject(text, options.format.value_or(Format::Table), true, options.inputs, sheet, options.separator, nullptr,
                  list, effort);
    return written(text, streams, exitOk);
}

int runUnguarded(const QStringList &arguments, const Streams &streams, char32_t localeSeparator,
                 std::string_view localeCurrency)
{
    Options options;
    std::string error;
    if (!parseOptions(arguments, localeSeparator, options, error)) {
        const std::string tryHelp
            = language::arg(language::translate("CliRun", "Try '%1 --help' for more information."), {programName});
        std::fprintf(streams.err, "%s: %s\n%s\n", programName, error.c_str(), tryHelp.c_str());
        return exitBadInput;
    }

    // --history: the calibration the effort columns use, or, alone, its report.
    std::optional<LoadedHistory> loaded;
    std::optional<estimate::Calibration> calibration;
    EffortOutput effort;
    if (options.history && !options.help && !options.version) {
        // The reading's refusals and warnings; the rows left out are worded for the report too.
        const language::Messages messages;
        loaded = loadHistory(*options.history, streams.err, programName);
        if (!loaded)
            return exitBadInput;
        calibration = calibration::calibrate(loaded->history.projects);
        // The report lists the rows left out itself; otherwise they are said here.
        warnAbout(*loaded, calibration ? &*calibration : nullptr, *options.history,
                  !options.project && calibration.has_value(), options.separator, streams.err, programName);
        if (!calibration) {
            tooFewProjects(*loaded, *options.history, streams.err, programName);
            return exitBadInput;
        }
        effort.calibration = &*calibration;
        // The headline's range, whatever the rate; the rate, when it is the calibrated one.
        options.plan.calibration = *calibration;
        options.plan.calibrationSource = *options.history;
    }
    effort.atRate = options.effortAsked;
    effort.plan = options.plan;
    effort.headline = options.effortAsked;
    effort.defaultCurrency = localeCurrency;
    if (options.rangeAsked)
        effort.range = RangeAsked {options.percentiles, options.stage, {}};
    const EffortOutput *extra = effort.any() ? &effort : nullptr;

    if (options.help)
        return written(helpText(), streams, exitOk);
    if (options.version)
        return written(versionText(), streams, exitOk);
    if (options.compare || options.sensitivity) {
        std::string text;
        const int status = options.compare ? comparisonOfOptions(options, streams, text)
                                           : leversOfOptions(options, streams, effort, text);
        return status == exitOk ? written(text, streams, status) : status;
    }
    if (loaded && !options.project) {
        std::string text;
        appendCalibrationReport(text, *loaded, *calibration, *options.history, options.format.value_or(Format::Table),
                                options.separator);
        return written(text, streams, exitOk);
    }
    if (!options.files.empty())
        return estimateFiles(options, streams, effort);
    if (options.batch)
        return batchFile(options, streams, extra);
    return oneProject(options, streams, extra);
}

} // namespace

char32_t localeSeparator()
{
    // Read as whole code points because a locale's decimal sign need not be "." or ",": Arabic
    // ones may use U+066B. --separator accepts just the two common signs, so another one can come
    // only from here.
    const QList<uint> point = QLocale().decimalPoint().toUcs4();
    return point.isEmpty() ? U'.' : char32_t(point.first());
}

int run(const QStringList &arguments, const Streams &streams, char32_t localeSeparator, std::string_view localeCurrency)
{
    // What is held is freed on the way here, so the message has room.
    try {
        return runUnguarded(arguments, streams, localeSeparator, localeCurrency);
    } catch (const std::bad_alloc &) {
        const std::string message
            = language::translate("CliRun", "out of memory: the input is too large to be held; split it");
        std::fprintf(streams.err, "%s: %s\n", programName, message.c_str());
        return exitBadInput;
    } catch (const std::exception &error) {
        // A fault of ours (a value that cannot be written as its column wants): said
        // and failed, never a column left silently empty nor an abort.
        const std::string message
            = language::arg(language::translate("CliBatch", "cannot write the results: %1"), {error.what()});
        std::fprintf(streams.err, "%s: %s\n", programName, message.c_str());
        return exitWriteFailed;
    }
}

} // namespace cli
