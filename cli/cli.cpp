#include "cli/cli.h"

#include "cli/batch.h"

#include "calibration/calibration.h"
#include "calibration/history.h"
#include "cli/history.h"
#include "csv/csv.h"
#include "estimate/batchcolumns.h"
#include "estimate/inventorycsv.h"
#include "estimatefile/estimatefile.h"
#include "language/language.h"
#include "numbers/numbers.h"
#include "translations/Language.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <exception>
#include <new>
#include <optional>
#include <vector>

#ifndef USECASEPOINT_VERSION
#error "USECASEPOINT_VERSION must name the project's version"
#endif

namespace cli {

namespace {

// A bad value's problem in the command line's language: its own English words, or
// the Portuguese ones the window and the history use.
estimate::Language problemWording()
{
    return language::commandLine() == language::Language::Portuguese ? estimate::Language::Portuguese
                                                                     : estimate::Language::English;
}

struct ListOption {
    const char *shortName;
    const char *longName;
    const char *valueName;
};
constexpr ListOption actorsOption {"a", "actors", "S,M,C"};
constexpr ListOption useCasesOption {"u", "use-cases", "S,M,C"};
constexpr ListOption environmentalOption {"e", "environmental", "F1,...,F8"};
constexpr ListOption technicalOption {"t", "technical", "T01,...,T13"};

QCommandLineOption valueOption(const char *shortName, const char *longName, const char *valueName)
{
    return QCommandLineOption({QString::fromLatin1(shortName), QString::fromLatin1(longName)}, QString(),
                              QString::fromLatin1(valueName));
}

std::string lowered(const QString &text)
{
    return text.trimmed().toLower().toStdString();
}

// "1;0;2" or "1 0 2": values a spreadsheet or a habit separated otherwise. Names
// the separator found and shows the list as it should read, or returns nothing.
std::string wrongSeparator(std::string_view list)
{
    const std::size_t first = list.find_first_not_of(" \t");
    const std::size_t last = list.find_last_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const std::string_view inner = list.substr(first, last - first + 1);
    for (const char other : {';', ':', '|', '/', ' ', '\t'}) {
        if (inner.find(other) == std::string_view::npos)
            continue;
        std::string rewritten;
        std::size_t start = 0;
        for (;;) {
            const std::size_t at = inner.find(other, start);
            std::string_view piece = inner.substr(start, at - start);
            while (!piece.empty() && (piece.front() == ' ' || piece.front() == '\t'))
                piece.remove_prefix(1);
            while (!piece.empty() && (piece.back() == ' ' || piece.back() == '\t'))
                piece.remove_suffix(1);
            if (!piece.empty() || (other != ' ' && other != '\t')) {
                if (!rewritten.empty() || start > 0)
                    rewritten += ',';
                rewritten += piece;
            }
            if (at == std::string_view::npos)
                break;
            start = at + 1;
        }
        const std::string name = other == ' ' ? language::translate("CliOptions", "spaces")
            : other == '\t'                   ? language::translate("CliOptions", "tabs")
                                              : "\"" + std::string(1, other) + "\"";
        return language::arg(language::translate("CliOptions", "values are separated by commas, not by %1: write %2"),
                             {name, estimate::quoted(rewritten)});
    }
    return {};
}

// "2,1,3" into `values`, each a whole number from 0 to `max`.
template <std::size_t N>
std::string readList(const QString &text, std::int32_t max, std::array<std::int32_t, N> &values)
{
    const std::string list = text.toStdString();
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = list.find(',', start);
        parts.push_back(std::string_view(list).substr(start, comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    if (parts.size() != N) {
        if (parts.size() == 1)
            if (std::string problem = wrongSeparator(list); !problem.empty())
                return problem;
        const std::string given = list.find_first_not_of(" \t") == std::string::npos
            ? language::translate("CliOptions", "no value")
            : estimate::counted(parts.size(), language::translate("CliOptions", "value"),
                                language::translate("CliOptions", "values"));
        return language::arg(
            parts.size() < N
                ? language::translate("CliOptions", "missing value: %1 given, %2 expected, separated by commas")
                : language::translate("CliOptions", "extra value: %1 given, %2 expected, separated by commas"),
            {given, std::to_string(N)});
    }
    for (std::size_t i = 0; i < N; ++i) {
        const std::string problem = estimate::wholeProblemText(estimate::readWholeNumber(parts[i], max, values[i]),
                                                               parts[i], max, problemWording());
        if (!problem.empty())
            return language::arg(language::translate("CliOptions", "value %1 of %2: %3"),
                                 {std::to_string(i + 1), std::to_string(N), problem});
    }
    return {};
}

// An amount an effort option gives: a finite number above 0 and at most
// calibration::mostAmount, with "." or "," as its decimal separator.
std::string readAmount(const QString &text, long double &value)
{
    const std::string typed = text.toStdString();
    if (const auto readings = numbers::twoReadings(typed))
        return language::arg(
            language::translate("CliOptions", "%1 could have a thousands or a decimal separator: write %2 or %3"),
            {estimate::quoted(typed), readings->grouped, readings->decimal});
    const std::optional<long double> number = calibration::readHistoryNumber(typed);
    if (!number)
        return language::arg(language::translate("CliOptions", "%1 is not a number"), {estimate::quoted(typed)});
    if (*number <= 0)
        return language::arg(language::translate("CliOptions", "%1 is not above 0"), {estimate::quoted(typed)});
    if (*number > calibration::mostAmount)
        return language::arg(language::translate("CliOptions", "%1 is more than 1000000000000"),
                             {estimate::quoted(typed)});
    value = *number;
    return {};
}

// Edits (a letter added, dropped, changed or two swapped) from one name to the other.
std::size_t editDistance(const std::string &a, const std::string &b)
{
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

// The long option an unknown name most likely meant: the one a couple of edits
// away, or the only one it begins; nothing when none, or two, fit as well.
std::optional<std::string> closestOption(const std::string &unknown, const QList<QCommandLineOption> &options)
{
    if (unknown.size() < 3)
        return std::nullopt;
    std::optional<std::string> best;
    std::size_t bestDistance = 3;
    bool tie = false;
    for (const QCommandLineOption &option : options) {
        const std::string name = option.names().last().toStdString();
        const std::size_t distance = name.starts_with(unknown) ? 1 : editDistance(unknown, name);
        if (distance < bestDistance) {
            best = name;
            bestDistance = distance;
            tie = false;
        } else if (distance == bestDistance) {
            tie = true;
        }
    }
    if (tie)
        return std::nullopt;
    return best;
}

// Whether a file that is no estimate is a list of actors and use cases given
// without --inventory: its first line names the list's columns.
bool looksLikeInventoryFile(const std::string &path)
{
    if (!isRegularFile(path))
        return false;
    std::FILE *file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    csv::LineReader lines(file);
    csv::Line line;
    const bool list = lines.next(line) && line.kind == csv::Line::Kind::Text
        && estimate::readInventoryCsv(line.text).inventory.has_value();
    std::fclose(file);
    return list;
}

// Whether a file that is no estimate is a batch file given without --batch: named
// .csv, or its first line names batch columns.
bool looksLikeBatchFile(const std::string &path)
{
    if (!isRegularFile(path))
        return false;
    std::FILE *file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    csv::LineReader lines(file);
    csv::Line line;
    bool batch = QString::fromStdString(path).endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
    if (!batch && lines.next(line) && line.kind == csv::Line::Kind::Text) {
        std::vector<std::string> fields;
        estimate::BatchColumns columns;
        batch
            = csv::split(line.text, csv::delimiterOf(line.text), fields).empty() && columns.readHeader(fields).empty();
    }
    std::fclose(file);
    return batch;
}

// "\"Cliente\", \"Banco\""
std::string quotedNames(const std::vector<std::string> &names)
{
    return listedNames(std::vector<std::string_view>(names.begin(), names.end()));
}

void cannotOpen(const std::string &path, std::FILE *err)
{
    const int error = errno; // before a translation may change it
    const std::string problem
        = language::arg(language::translate("CliRun", "cannot open %1: %2"), {path, std::strerror(error)});
    std::fprintf(err, "%s: %s\n", programName, problem.c_str());
}

// Opens `path` to be read to its end, or says why not on `err`: a FIFO or a
// device plainly, anything else as the system says it.
std::FILE *openWhole(const std::string &path, std::FILE *err)
{
    if (isSpecialFile(path)) {
        std::fprintf(err, "%s: %s\n", programName, notRegularFile(path).c_str());
        return nullptr;
    }
    std::FILE *file = std::fopen(path.c_str(), "rb");
    if (!file)
        cannotOpen(path, err);
    return file;
}

// Qt's parser says its mistakes in English: its translator needs an application,
// which the command line does not create. Each, in the user's language.
std::string parserError(const QString &qtText)
{
    struct Known {
        std::string_view before;
        std::string_view after;
        const char *pattern;
    };
    static constexpr std::array<Known, 4> known {{
        {"Unknown option '", "'.", UCP_TRANSLATE_NOOP("CliOptions", "Unknown option '%1'.")},
        {"Unknown options: ", ".", UCP_TRANSLATE_NOOP("CliOptions", "Unknown options: %1.")},
        {"Missing value after '", "'.", UCP_TRANSLATE_NOOP("CliOptions", "Missing value after '%1'.")},
        {"Unexpected value after '", "'.", UCP_TRANSLATE_NOOP("CliOptions", "Unexpected value after '%1'.")},
    }};
    std::string text = qtText.toStdString();
    for (const Known &k : known) {
        if (text.size() > k.before.size() + k.after.size() && text.starts_with(k.before) && text.ends_with(k.after)) {
            const std::string_view name
                = std::string_view(text).substr(k.before.size(), text.size() - k.before.size() - k.after.size());
            return language::arg(language::translate("CliOptions", k.pattern), {name});
        }
    }
    return text;
}

// The list of actors and use cases at `path` ("-": standard input), whole; or
// nothing, each of its problems reported on standard error by line and column.
std::optional<estimate::Inventory> readInventory(const std::string &path, const Streams &streams)
{
    const bool fromInput = path == "-";
    const std::string source = fromInput ? language::translate("CliRun", "standard input") : path;
    std::FILE *file = fromInput ? streams.in : openWhole(path, streams.err);
    if (!file)
        return std::nullopt;
    csv::LineReader lines(file, estimate::maxInventoryLineBytes);
    estimate::InventoryCsvReading reading = estimate::readInventoryCsv(lines);
    const int readError = lines.readError();
    const bool readFailed = lines.readFailed();
    const bool abandoned = lines.abandoned();
    if (!fromInput)
        std::fclose(file);
    if (readFailed) {
        const std::string problem = abandoned
            ? language::arg(language::translate("CliRun", "%1: line %2 runs past %3 bytes: the rest is not read"),
                            {source, std::to_string(lines.lineCount()),
                             std::to_string(estimate::maxInventoryLineBytes + csv::maxSkippedBytes)})
            : language::arg(language::translate("CliRun", "%1: cannot read: %2"), {source, std::strerror(readError)});
        std::fprintf(streams.err, "%s: %s\n", programName, problem.c_str());
        return std::nullopt;
    }
    if (!reading.inventory) {
        // The messages are the core's, in the language of the window; where they
        // stand is said as the batch says it.
        for (const estimate::InventoryCsvError &error : reading.errors) {
            std::string where = source;
            if (error.line)
                where += ":" + std::to_string(error.line);
            if (!error.column.empty())
                where += ": " + language::arg(language::translate("CliRun", "column %1"), {error.column});
            std::fprintf(streams.err, "%s: %s: %s\n", programName, where.c_str(), error.message.c_str());
        }
        const std::string refused
            = language::arg(language::translate("CliRun", "%1: the list is refused, nothing computed"), {source});
        std::fprintf(streams.err, "%s: %s\n", programName, refused.c_str());
        return std::nullopt;
    }
    const auto warn = [&](const std::string &pattern, const std::vector<std::string> &names) {
        if (!names.empty())
            std::fprintf(streams.err, "%s: %s\n", programName,
                         language::arg(pattern, {source, quotedNames(names)}).c_str());
    };
    warn(language::translate("CliRun", "%1: warning: actors named more than once: %2"),
         estimate::repeatedNames(reading.inventory->actors));
    warn(language::translate("CliRun", "%1: warning: use cases named more than once: %2"),
         estimate::repeatedNames(reading.inventory->useCases));
    return std::move(reading.inventory);
}

} // namespace

bool parseOptions(const QStringList &arguments, char32_t localeSeparator, Options &options, std::string &error)
{
    options = Options {};
    options.separator = localeSeparator;
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version(QStringLiteral("version"), QString());
    const QCommandLineOption method = valueOption("m", "method", "METHOD");
    const QCommandLineOption batch = valueOption("b", "batch", "FILE");
    const QCommandLineOption format = valueOption("f", "format", "FORMAT");
    const QCommandLineOption separator = valueOption("s", "separator", "SEP");
    const QCommandLineOption inventory = valueOption("i", "inventory", "FILE");
    const auto longOption = [](const char *name, const char *valueName) {
        return QCommandLineOption(QString::fromLatin1(name), QString(), QString::fromLatin1(valueName));
    };
    const QCommandLineOption history = longOption("history", "FILE|FOLDER");
    const QCommandLineOption hoursPerPoint = longOption("hours-per-point", "RATE");
    const QCommandLineOption hoursPerDay = longOption("hours-per-day", "N");
    const QCommandLineOption hoursPerMonth = longOption("hours-per-month", "N");
    const QCommandLineOption costPerHour = longOption("cost-per-hour", "N");
    const QCommandLineOption currency = longOption("currency", "TEXT");
    const std::array<ListOption, 4> lists {actorsOption, useCasesOption, environmentalOption, technicalOption};
    QList<QCommandLineOption> all {help,          version,     method,  batch,         format,
                                   separator,     inventory,   history, hoursPerPoint, hoursPerDay,
                                   hoursPerMonth, costPerHour, currency};
    for (const ListOption &list : lists)
        all.append(valueOption(list.shortName, list.longName, list.valueName));
    parser.addOptions(all);

    if (!parser.parse(arguments)) {
        error = parserError(parser.errorText());
        if (const QStringList unknown = parser.unknownOptionNames(); unknown.size() == 1)
            if (const auto meant = closestOption(lowered(unknown.first()), all))
                error += " " + language::arg(language::translate("CliOptions", "Did you mean --%1?"), {*meant});
        return false;
    }
    for (const QString &file : parser.positionalArguments())
        options.files.push_back(file.toStdString());
    options.help = parser.isSet(help);
    options.version = parser.isSet(version);
    if (options.help || options.version)
        return true;

    // One value an option: a second one is more likely a mistake than a correction.
    for (const QCommandLineOption &option : {method, batch, format, separator, inventory, history, hoursPerPoint,
                                             hoursPerDay, hoursPerMonth, costPerHour, currency}) {
        if (parser.values(option).size() > 1) {
            error = language::arg(language::translate("CliOptions", "--%1 given more than once"),
                                  {option.names().last().toStdString()});
            return false;
        }
    }
    for (const ListOption &list : lists) {
        if (parser.values(QString::fromLatin1(list.longName)).size() > 1) {
            error = language::arg(language::translate("CliOptions", "--%1 given more than once"), {list.longName});
            return false;
        }
    }

    if (parser.isSet(format)) {
        const std::string name = lowered(parser.value(format));
        if (name == "table")
            options.format = Format::Table;
        else if (name == "json")
            options.format = Format::Json;
        else if (name == "csv")
            options.format = Format::Csv;
        else {
            error = language::arg(language::translate("CliOptions", "--format: unknown format %1 (table, json or csv)"),
                                  {estimate::quoted(parser.value(format).toStdString())});
            return false;
        }
    }
    if (parser.isSet(separator)) {
        const QString sep = parser.value(separator);
        if (sep == QLatin1String(".") || sep == QLatin1String(",")) {
            options.separator = char32_t(sep.front().unicode());
        } else {
            error = language::arg(language::translate("CliOptions", "--separator: %1 is neither \".\" nor \",\""),
                                  {estimate::quoted(sep.toStdString())});
            return false;
        }
    }

    const auto noFileNamed
        = [] { return language::translate("CliOptions", "no file named (give - for standard input)"); };
    // A path an option names; an empty one is a slip, said with `missing`.
    const auto pathOf
        = [&](const QCommandLineOption &option, const std::string &missing, std::optional<std::string> &path) {
              const QString value = parser.value(option);
              if (value.isEmpty()) {
                  error = "--" + option.names().last().toStdString() + ": " + missing;
                  return false;
              }
              path = value.toStdString();
              return true;
          };
    if (parser.isSet(history)
        && !pathOf(history, language::translate("CliOptions", "no file or folder named"), options.history))
        return false;
    estimate::EffortPlan &plan = options.plan;
    if (parser.isSet(hoursPerPoint)) {
        const QString rate = parser.value(hoursPerPoint).trimmed();
        const auto source = estimate::rateSourceFromKey(lowered(rate));
        if (source && *source != estimate::RateSource::Typed) {
            plan.rate = *source;
        } else {
            long double typed = 0;
            if (const std::string problem = readAmount(rate, typed); !problem.empty()) {
                error = language::arg(
                    language::translate("CliOptions",
                                        "--hours-per-point: %1 (give hours a point, window, schneider-winters or "
                                        "calibrated)"),
                    {problem});
                return false;
            }
            plan.rate = estimate::RateSource::Typed;
            plan.typedRate = typed;
        }
        if (plan.rate == estimate::RateSource::Calibrated && !options.history) {
            error = language::translate("CliOptions",
                                        "--hours-per-point: calibrated needs --history, the team's finished projects");
            return false;
        }
    }
    for (const auto &[option, amount] : {std::pair {&hoursPerDay, &plan.workload.hoursPerDay},
                                         std::pair {&hoursPerMonth, &plan.workload.hoursPerMonth}}) {
        if (!parser.isSet(*option))
            continue;
        if (const std::string problem = readAmount(parser.value(*option), *amount); !problem.empty()) {
            error = "--" + option->names().last().toStdString() + ": " + problem;
            return false;
        }
    }
    if (parser.isSet(costPerHour)) {
        long double cost = 0;
        if (const std::string problem = readAmount(parser.value(costPerHour), cost); !problem.empty()) {
            error = "--cost-per-hour: " + problem;
            return false;
        }
        plan.workload.costPerHour = cost;
    }
    if (parser.isSet(currency)) {
        if (!parser.isSet(costPerHour)) {
            error = language::translate("CliOptions",
                                        "--currency names the money of --cost-per-hour, which is not given");
            return false;
        }
        plan.workload.currency = parser.value(currency).trimmed().toStdString();
    }
    const std::array<const QCommandLineOption *, 4> effortOptions {&hoursPerPoint, &hoursPerDay, &hoursPerMonth,
                                                                   &costPerHour};
    options.effortAsked = std::any_of(effortOptions.begin(), effortOptions.end(),
                                      [&](const QCommandLineOption *option) { return parser.isSet(*option); });
    options.project = !options.files.empty() || parser.isSet(batch) || parser.isSet(inventory) || parser.isSet(method)
        || std::any_of(lists.begin(), lists.end(),
                       [&](const ListOption &list) { return parser.isSet(QString::fromLatin1(list.longName)); });
    if (options.history && !options.project) {
        if (options.effortAsked) {
            error = language::translate("CliOptions",
                                        "the effort options need a project (counts and ratings, --inventory, "
                                        "estimate files or --batch); --history alone prints the calibration");
            return false;
        }
        if (options.format == Format::Csv) {
            error = language::translate("CliOptions",
                                        "--format: the calibration of --history alone is written as a table or json");
            return false;
        }
    }

    if (!options.files.empty()) {
        for (const char *other :
             {"batch", "inventory", "method", "actors", "use-cases", "environmental", "technical"}) {
            if (parser.isSet(QString::fromLatin1(other))) {
                error = language::arg(
                    language::translate(
                        "CliOptions", "--%1 cannot be used with estimate files: each file gives its project's inputs"),
                    {other});
                return false;
            }
        }
        return true;
    }

    if (parser.isSet(batch)) {
        if (!pathOf(batch, noFileNamed(), options.batch))
            return false;
        for (const char *project : {"inventory", "method", "actors", "use-cases", "environmental", "technical"}) {
            if (parser.isSet(QString::fromLatin1(project))) {
                error = language::arg(
                    language::translate("CliOptions",
                                        "--%1 cannot be used with --batch: the file gives each project's inputs"),
                    {project});
                return false;
            }
        }
        return true;
    }

    if (parser.isSet(inventory)) {
        if (!pathOf(inventory, noFileNamed(), options.inventory))
            return false;
        for (const char *counts : {"actors", "use-cases"}) {
            if (parser.isSet(QString::fromLatin1(counts))) {
                error = language::arg(
                    language::translate("CliOptions",
                                        "--%1 cannot be used with --inventory: the list's totals are the counts"),
                    {counts});
                return false;
            }
        }
    }

    if (parser.isSet(method)) {
        const std::string name = parser.value(method).toStdString();
        const auto chosen = estimate::methodNamed(name);
        if (!chosen) {
            error = "--method: "
                + language::arg(language::translate("CliOptions", "unknown method %1 (karner or adaptado)"),
                                {estimate::quoted(name)});
            return false;
        }
        options.inputs.method = *chosen;
    }
    estimate::Inputs &inputs = options.inputs;
    const auto read = [&](const ListOption &list, std::int32_t max, auto &values) {
        const QString name = QString::fromLatin1(list.longName);
        if (!parser.isSet(name))
            return true;
        const std::string problem = readList(parser.value(name), max, values);
        if (!problem.empty())
            error = std::string("--") + list.longName + ": " + problem;
        return problem.empty();
    };
    return read(actorsOption, estimate::maxCount, inputs.actors)
        && read(useCasesOption, estimate::maxCount, inputs.useCases)
        && read(environmentalOption, estimate::maxRating, inputs.environmental)
        && read(technicalOption, estimate::maxRating, inputs.technical);
}

char32_t localeSeparator()
{
    const QList<uint> point = QLocale().decimalPoint().toUcs4();
    return point.isEmpty() ? U'.' : char32_t(point.first());
}

std::string versionText()
{
    return std::string(programName) + " (Use Case Point) " USECASEPOINT_VERSION "\n";
}

// Words joined into lines of at most `width` characters, as the help's paragraphs are.
std::string wrapped(std::string_view text, std::size_t width)
{
    std::string out;
    std::size_t lineWidth = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, end - start);
        if (lineWidth > 0 && lineWidth + 1 + widthOf(word) > width) {
            out += '\n';
            lineWidth = 0;
        } else if (lineWidth > 0) {
            out += ' ';
            ++lineWidth;
        }
        out += word;
        lineWidth += widthOf(word);
        start = end + 1;
    }
    return out;
}

// The rule that classifies the list's items, from the core's thresholds.
std::string inventoryRule()
{
    std::string actors;
    for (const estimate::ActorInterface interface :
         {estimate::ActorInterface::Api, estimate::ActorInterface::Protocol, estimate::ActorInterface::Gui})
        actors += std::string(actors.empty() ? "" : ", ") + estimate::interfaceKey(interface) + " "
            + estimate::classKey(estimate::classify(interface));
    return wrapped(language::arg(language::translate("CliHelp",
                                                     "An actor's class follows its interface: %1. A use case's "
                                                     "follows its transactions: up to %2 simple, up to %3 average, "
                                                     "more complex."),
                                 {actors, std::to_string(estimate::mostSimpleTransactions),
                                  std::to_string(estimate::mostAverageTransactions)}),
                   79);
}

// The help is a few texts, each a translator's whole: the usage and the options,
// the formats' paragraphs, and the effort, exit status and examples.
std::string helpText()
{
    const std::string_view program = programName;
    std::string text = language::arg(
        language::translate("CliHelp",
                            "Usage: %1 [OPTION]...\n"
                            "  or:  %1 --batch=FILE [--format=FORMAT] [--separator=SEP]\n"
                            "  or:  %1 [--format=FORMAT] [--separator=SEP] ESTIMATE.ucp...\n"
                            "  or:  %1 --history=FILE|FOLDER [--format=FORMAT]\n"
                            "Estimate a software project's size and effort by the Use Case Points method,\n"
                            "exactly as the Use Case Point calculator's window does when every \"Calcular\"\n"
                            "is pressed in order: actors, use cases, FCA, FCT, PTUC. Prints every value the\n"
                            "window then shows, under the window's names.\n"
                            "\n"
                            "Mandatory arguments to long options are mandatory for short options too.\n"
                            "Counts and ratings are whole numbers, separated by commas; an option not given\n"
                            "counts as zeros, as the window starts.\n"
                            "  -a, --actors=S,M,C            actors of weight 1, 2 and 3 (simple, medium,\n"
                            "                                  complex), each 0 to 1000\n"
                            "  -u, --use-cases=S,M,C         use cases of the method's three rows (simple,\n"
                            "                                  medium, complex), each 0 to 1000\n"
                            "  -m, --method=METHOD           karner (rows weigh 1, 2, 3; the default) or\n"
                            "                                  adaptado (rows weigh 5, 10, 15)\n"
                            "  -e, --environmental=F1,...,F8  the eight environmental ratings, each 0 to 5\n"
                            "  -t, --technical=T01,...,T13   the thirteen technical ratings, each 0 to 5\n"
                            "  -i, --inventory=FILE          the actors and use cases one by one, a row each\n"
                            "                                  of the CSV FILE (- for standard input): their\n"
                            "                                  totals per class are the counts, instead of\n"
                            "                                  --actors and --use-cases\n"
                            "\n"
                            "  -b, --batch=FILE              estimate one project a row of the CSV FILE;\n"
                            "                                  with - read standard input\n"
                            "  -f, --format=FORMAT           table (the default for one project), json or\n"
                            "                                  csv (the default for --batch)\n"
                            "  -s, --separator=SEP           decimal separator of the results, . or ,\n"
                            "                                  (default: the locale's, as the window's)\n"
                            "      --history=FILE|FOLDER     the team's finished projects (a CSV FILE or a\n"
                            "                                  FOLDER of .ucp files): adds the calibrated\n"
                            "                                  effort and its range; alone, prints the\n"
                            "                                  calibration and its accuracy figures\n"
                            "      --hours-per-point=RATE    a number, window (20), schneider-winters (20 or\n"
                            "                                  28) or calibrated (needs --history)\n"
                            "      --hours-per-day=N         hours in a person-day (default 8)\n"
                            "      --hours-per-month=N       hours in a person-month (default 160)\n"
                            "      --cost-per-hour=N         what an hour costs: adds the cost\n"
                            "      --currency=TEXT           the money of --cost-per-hour (\"R$\")\n"
                            "  -h, --help                    display this help and exit\n"
                            "      --version                 output version information and exit\n"
                            "\n"),
        {program});
    text += language::arg(
        language::translate("CliHelp",
                            "CSV output separates fields by \";\" when the decimal separator is \",\", else by\n"
                            "\",\". With --batch, --format=json writes one JSON object a line (JSON Lines).\n"
                            "\n"
                            "Each ESTIMATE.ucp (an estimate saved by the window) is computed from the inputs\n"
                            "it holds, as if every \"Calcular\" were pressed; its results come under its name,\n"
                            "one JSON object a line with --format=json. A file that cannot be read is\n"
                            "reported and skipped.\n"
                            "\n"
                            "The batch file's first row names its columns, in any order, any of: project\n"
                            "(a name echoed in the results), method, actors-1, actors-2, actors-3,\n"
                            "use-cases-1, use-cases-2, use-cases-3, F1 to F8, T01 to T13; a column left out\n"
                            "counts as 0 (Karner for the method), and the counts and ratings left out are\n"
                            "named in a warning. Fields are separated by \",\" or \";\", and may be quoted\n"
                            "(\"...\"); a row is one line of at most %1 bytes. Results come one row\n"
                            "a project, in order, each with the line it was read from and its method; a name\n"
                            "that begins like a spreadsheet formula (=, +, -, @) is written after a \"'\". A\n"
                            "bad row is reported with its line number and skipped; the other rows are still\n"
                            "computed.\n"
                            "\n"
                            "The list given by --inventory names its columns in its first row, in any order:\n"
                            "kind (actor or use-case), name, interface (api, protocol or gui; actors),\n"
                            "transactions (a whole number from %2 to %3; use cases), and optionally class\n"
                            "(simple, average or complex: set by hand, overriding the rule) and note.\n"),
        {std::to_string(csv::maxLineBytes), std::to_string(estimate::fewestTransactions),
         std::to_string(estimate::mostTransactions)});
    text += inventoryRule() + '\n';
    text += language::arg(
        language::translate("CliHelp",
                            "Fields are separated by \",\" or \";\" and may be quoted. A bad row refuses the\n"
                            "whole list, each one reported with its line and column, and nothing is\n"
                            "computed; a name given twice is only a warning. Totals may pass 1000. The table\n"
                            "then begins with the totals per class and the use cases one transaction away\n"
                            "from another class; JSON lists every item.\n"
                            "\n"
                            "Any of --hours-per-point, --hours-per-day, --hours-per-month and\n"
                            "--cost-per-hour adds the effort at that rate in hours, person-days,\n"
                            "person-months and money; their numbers must be above 0. The history's CSV\n"
                            "names its columns in its first row: the batch's columns plus actual-hours\n"
                            "(each PTUC computed as --batch does), or project, ptuc and actual-hours, or\n"
                            "the public UCP benchmark's (UAW, UUCW, TCF, ECF, Real_Effort_Person_Hours).\n"
                            "Rows without a usable count or effort are left out, each named with its line;\n"
                            "at least 3 usable projects are needed.\n"
                            "\n"
                            "Exit status:\n"
                            " 0  if OK,\n"
                            " 1  if the results could not be written,\n"
                            " 2  if the options, the batch file, the list or the history are bad (nothing\n"
                            "    is computed for them),\n"
                            " 3  if some rows of the batch file, or some estimate files, were bad and\n"
                            "    skipped (the others were computed and written).\n"
                            "\n"
                            "Examples:\n"
                            "  %1 --actors 2,1,3 --use-cases 4,10,2 --environmental 3,3,3,3,3,3,3,3\n"
                            "  %1 -a 2,1,3 -u 4,10,2 -m adaptado --format json --separator ,\n"
                            "  %1 --batch projects.csv > results.csv\n"
                            "  %1 --inventory list.csv -m adaptado -e 3,3,3,3,3,3,3,3\n"
                            "\n"
                            "Full documentation: man %1\n"),
        {program});
    return text;
}

namespace {

int runUnguarded(const QStringList &arguments, const Streams &streams, char32_t localeSeparator)
{
    Options options;
    std::string error;
    if (!parseOptions(arguments, localeSeparator, options, error)) {
        const std::string tryHelp
            = language::arg(language::translate("CliRun", "Try '%1 --help' for more information."), {programName});
        std::fprintf(streams.err, "%s: %s\n%s\n", programName, error.c_str(), tryHelp.c_str());
        return exitBadInput;
    }

    std::string text;
    // --history: the calibration the effort columns use, or, alone, its report.
    std::optional<LoadedHistory> loaded;
    std::optional<estimate::Calibration> calibration;
    EffortOutput effort;
    if (options.history && !options.help && !options.version) {
        loaded = loadHistory(*options.history, streams.err, programName);
        if (!loaded)
            return exitBadInput;
        calibration = calibration::calibrate(loaded->history.projects);
        // The report lists the rows left out itself; otherwise they are said here.
        warnAbout(*loaded, calibration ? &*calibration : nullptr, *options.history,
                  !options.project && calibration.has_value(), streams.err, programName);
        if (!calibration) {
            tooFewProjects(*loaded, *options.history, streams.err, programName);
            return exitBadInput;
        }
        effort.calibration = &*calibration;
        if (options.plan.rate == estimate::RateSource::Calibrated) {
            options.plan.calibration = *calibration;
            options.plan.calibrationSource = *options.history;
        }
    }
    effort.atRate = options.effortAsked;
    effort.plan = options.plan;
    const EffortOutput *extra = effort.any() ? &effort : nullptr;

    if (options.help) {
        text = helpText();
    } else if (options.version) {
        text = versionText();
    } else if (loaded && !options.project) {
        appendCalibrationReport(text, *loaded, *calibration, *options.history, options.format.value_or(Format::Table),
                                options.separator);
    } else if (!options.files.empty()) {
        const Format format = options.format.value_or(Format::Table);
        const char delimiter = csvDelimiter(options.separator);
        std::size_t read = 0;
        for (const std::string &path : options.files) {
            const estimatefile::Opened opened = estimatefile::load(QString::fromStdString(path), options.separator);
            if (!opened.document) {
                const std::string hint = looksLikeInventoryFile(path)
                    ? language::arg(
                        language::translate(
                            "CliRun",
                            "; it looks like a list of actors and use cases (CSV): give it as --inventory %1"),
                        {path})
                    : looksLikeBatchFile(path) ? language::arg(
                          language::translate("CliRun", "; it looks like a batch file (CSV): give it as --batch %1"),
                          {path})
                                               : std::string();
                std::fprintf(streams.err, "%s: %s: %s%s\n", programName, path.c_str(),
                             opened.error.toStdString().c_str(), hint.c_str());
                continue;
            }
            const estimate::Inputs &inputs = opened.document->inputs;
            const estimate::Sheet sheet = estimate::calculated(inputs, options.separator);
            Origin origin;
            origin.project = path;
            origin.fromFile = true;
            origin.method = estimate::methodInfo(inputs.method).name;
            switch (format) {
            case Format::Table:
                if (read > 0)
                    text += '\n';
                appendTable(text, inputs, sheet, options.separator, &origin, nullptr, extra);
                break;
            case Format::Json:
                appendJson(text, inputs, sheet, options.separator, &origin, nullptr, extra);
                break;
            case Format::Csv:
                if (read == 0)
                    appendCsvHeader(text, delimiter, &origin, extra);
                appendCsvRow(text, sheet, options.separator, &origin, extra, inputs);
                break;
            }
            ++read;
        }
        if (std::fwrite(text.data(), 1, text.size(), streams.out) != text.size() || std::fflush(streams.out) != 0) {
            cannotWrite(streams.err, programName);
            return exitWriteFailed;
        }
        return read == options.files.size() ? exitOk : read == 0 ? exitBadInput : exitRowsSkipped;
    } else if (options.batch) {
        BatchSettings settings;
        settings.format = options.format.value_or(Format::Csv);
        settings.separator = options.separator;
        settings.wording = problemWording();
        settings.sourceName = *options.batch;
        settings.effort = extra;
        // For benchmarks (docs/development.md): the number of threads, fixed.
        bool fixed = false;
        if (const int threads = qEnvironmentVariableIntValue("USECASEPOINT_BATCH_THREADS", &fixed);
            fixed && threads > 0)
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
    } else {
        std::optional<estimate::Inventory> inventory;
        if (options.inventory) {
            inventory = readInventory(*options.inventory, streams);
            if (!inventory)
                return exitBadInput;
            options.inputs.actors = estimate::countsOf(estimate::totals(inventory->actors));
            options.inputs.useCases = estimate::countsOf(estimate::totals(inventory->useCases));
        }
        const estimate::Inventory *list = inventory ? &*inventory : nullptr;
        const estimate::Sheet sheet = estimate::calculated(options.inputs, options.separator);
        switch (options.format.value_or(Format::Table)) {
        case Format::Table:
            appendTable(text, options.inputs, sheet, options.separator, nullptr, list, extra);
            break;
        case Format::Json:
            appendJson(text, options.inputs, sheet, options.separator, nullptr, list, extra);
            break;
        case Format::Csv:
            appendCsvHeader(text, csvDelimiter(options.separator), nullptr, extra);
            appendCsvRow(text, sheet, options.separator, nullptr, extra, options.inputs);
            break;
        }
    }
    if (std::fwrite(text.data(), 1, text.size(), streams.out) != text.size() || std::fflush(streams.out) != 0) {
        cannotWrite(streams.err, programName);
        return exitWriteFailed;
    }
    return exitOk;
}

} // namespace

int run(const QStringList &arguments, const Streams &streams, char32_t localeSeparator)
{
    // What is held is freed on the way here, so the message has room.
    try {
        return runUnguarded(arguments, streams, localeSeparator);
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
