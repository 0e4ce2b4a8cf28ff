// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/options.h"

#include "range/threepoint.h"

#include "calibration/csvhistory.h"
#include "csv/names.h"
#include "estimate/effort.h"
#include "language/language.h"
#include "numbers/numbers.h"
#include "range/range.h"
#include "translations/Catalogues.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace cli {

// Turns the command line into an Options, or refuses it with one message in `error`. parseOptions
// has Qt split the arguments, then checks in stages: which modes go together, options given twice,
// each option's value, and last the source of the project's inputs. The small readers return an
// empty string for success and otherwise the problem, to which parseOptions or readRange adds the
// option's name. The order of the stages matters, since later checks rely on fields that earlier
// ones filled, such as the files and the history. Paths are stored without being opened, so what
// depends on a file's content is left for later. After a refusal the Options may be partly filled.
std::string rangeWithoutSource()
{
    return language::translate("CliOptions",
                               "--range needs --history (the team's finished projects), three-point inputs (an "
                               "estimate file's, or --inventory's transactions-least and transactions-most) or "
                               "--stage NAME (the literature's cone of uncertainty)");
}

// English stands in when no command-line language was chosen, so that the functions needing a
// definite language always get one.
language::Language problemWording()
{
    return language::commandLine().value_or(language::Language::English);
}

namespace {

// Plain C strings, so that the four list options can be constants; the Qt option is built from
// them on each parse. The long name also serves to look the option up and to name it in messages.
struct ListOption {
    const char *shortName;
    const char *longName;
    const char *valueName;
};
constexpr ListOption actorsOption {"a", "actors", "S,M,C"};
constexpr ListOption useCasesOption {"u", "use-cases", "S,M,C"};
constexpr ListOption environmentalOption {"e", "environmental", "F1,...,F8"};
constexpr ListOption technicalOption {"t", "technical", "T01,...,T13"};

// The short name goes first and the long one last: longNames and the error messages take
// names().last() as the long name, so swapping them would show "--m" for "--method".
QCommandLineOption valueOption(const char *shortName, const char *longName, const char *valueName)
{
    return QCommandLineOption({QString::fromLatin1(shortName), QString::fromLatin1(longName)}, QString(),
                              QString::fromLatin1(valueName));
}

// Trims as well as lowers, so " JSON " and "json" compare equal.
std::string lowered(const QString &text)
{
    return text.trimmed().toLower().toStdString();
}

// "1;0;2" or "1 0 2": values a spreadsheet or a habit separated otherwise. Names
// the separator found and shows the list as it should read, or returns nothing.
std::string wrongSeparator(std::string_view list)
{
    // Blanks at the ends are cut first, or " 3 " would look like a list separated by spaces. A
    // list of nothing but blanks has no separator to name.
    const std::size_t first = list.find_first_not_of(" \t");
    const std::size_t last = list.find_last_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const std::string_view inner = list.substr(first, last - first + 1);
    // The order decides which separator is named. Space and tab come last, so "1; 0; 2" is
    // reported as using ";" and its blanks are trimmed from the pieces, giving "1,0,2".
    for (const char other : {';', ':', '|', '/', ' ', '\t'}) {
        if (inner.find(other) == std::string_view::npos)
            continue;
        std::string rewritten;
        std::size_t start = 0;
        for (;;) {
            const std::size_t at = inner.find(other, start);
            // For the last piece `at` is npos and the length is huge; substr cuts it at the end of
            // the text.
            std::string_view piece = inner.substr(start, at - start);
            while (!piece.empty() && (piece.front() == ' ' || piece.front() == '\t'))
                piece.remove_prefix(1);
            while (!piece.empty() && (piece.back() == ' ' || piece.back() == '\t'))
                piece.remove_suffix(1);
            // A run of blanks counts as one separator, so "1  0" becomes "1,0". With the others an
            // empty piece is kept, so "1;;2" becomes "1,,2" and still shows that a value is
            // missing.
            if (!piece.empty() || (other != ' ' && other != '\t')) {
                // The test on `start` covers a list that opens with its separator: in ";1" the
                // first piece is empty, `rewritten` is still empty at the second, and the comma is
                // due all the same, giving ",1".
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
    // N comes from the array passed in, so the number of values expected follows the type of the
    // field being filled. An empty result means success.
    const std::string list = text.toStdString();
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Empty parts are kept, so "2,1," gives three parts and its last one is judged as a value
    // below. Empty text gives one empty part, not zero.
    for (;;) {
        const std::size_t comma = list.find(',', start);
        parts.push_back(std::string_view(list).substr(start, comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    if (parts.size() != N) {
        // Another separator is suspected only when there is no comma at all. Once the list has
        // been split in two or more, a plain count of the values says more.
        if (parts.size() == 1)
            if (std::string problem = wrongSeparator(list); !problem.empty())
                return problem;
        // Blank text was split into one part, so it would be reported as one value given; it is
        // worded as "no value" instead.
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
        // `max` and the part go to both calls, so the message can speak of the same limit and text
        // that were checked. Positions are told from 1: a mistake in the middle of "2,x,3" is said
        // as value 2 of 3.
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
    // Text that can be read in two ways is refused, with both spellings offered, before
    // readHistoryNumber could settle on one of them.
    if (const auto readings = numbers::twoReadings(typed))
        return language::arg(
            language::translate("CliOptions", "%1 could have a thousands or a decimal separator: write %2 or %3"),
            {estimate::quoted(typed), readings->grouped, readings->decimal});
    const std::optional<long double> number = calibration::readHistoryNumber(typed);
    if (!number)
        return language::arg(language::translate("CliOptions", "%1 is not a number"), {estimate::quoted(typed)});
    if (*number <= 0)
        return language::arg(language::translate("CliOptions", "%1 is not above 0"), {estimate::quoted(typed)});
    // The message spells the limit out, so it has to change together with calibration::mostAmount.
    if (*number > calibration::mostAmount)
        return language::arg(language::translate("CliOptions", "%1 is more than 1000000000000"),
                             {estimate::quoted(typed)});
    // Written only once the checks have passed, so a refused amount leaves the caller's default as
    // it was.
    value = *number;
    return {};
}

// "10,50,80,90" into whole per cents from 1 to 99, ascending, each once.
std::string readPercentiles(const QString &text, std::vector<int> &percents)
{
    const std::string list = text.toStdString();
    // The hint counts only when there is no comma: in "10, 50, 90" wrongSeparator would find the
    // spaces and complain of a list that is properly separated.
    if (std::string problem = wrongSeparator(list); !problem.empty() && list.find(',') == std::string::npos)
        return problem;
    // readRange has put the default percentiles here; the typed ones replace them rather than add
    // to them.
    percents.clear();
    for (const QString &part : text.split(u',')) {
        const std::string typed = part.trimmed().toStdString();
        std::int32_t percent = 0;
        // The upper end, 99, is enforced by readWholeNumber and the lower end by the comparison,
        // since 0 is a whole number too but no usable percentile.
        if (estimate::readWholeNumber(typed, 99, percent) != estimate::WholeProblem::None || percent < 1)
            return language::arg(language::translate("CliOptions", "%1 is not a whole per cent from 1 to 99"),
                                 {estimate::quoted(typed)});
        percents.push_back(percent);
    }
    // unique drops only neighbouring equals, so the sort has to come first: "90,10,50,10" is
    // sorted to 10,10,50,90 and ends as 10,50,90.
    std::sort(percents.begin(), percents.end());
    percents.erase(std::unique(percents.begin(), percents.end()), percents.end());
    return {};
}

// Each option's long name, as did-you-mean offers them.
std::vector<std::string> longNames(const QList<QCommandLineOption> &options)
{
    // An option with a single name gives that one, as its first name is also its last.
    std::vector<std::string> names;
    for (const QCommandLineOption &option : options)
        names.push_back(option.names().last().toStdString());
    return names;
}

// Qt's parser says its mistakes in English: its translator needs an application,
// which the command line does not create. Each, in the user's language.
std::string parserError(const QString &qtText)
{
    // The fixed text before and after the name in one of Qt's messages, with the pattern that
    // replaces it. Both must match Qt's English wording to the letter, or the message passes
    // through untranslated.
    struct Known {
        std::string_view before;
        std::string_view after;
        const char *pattern;
    };
    // The patterns are kept untranslated in this constant table and looked up through translate
    // when one of them matches.
    static constexpr std::array<Known, 4> known {{
        {"Unknown option '", "'.", UCP_TRANSLATE_NOOP("CliOptions", "Unknown option '%1'.")},
        {"Unknown options: ", ".", UCP_TRANSLATE_NOOP("CliOptions", "Unknown options: %1.")},
        {"Missing value after '", "'.", UCP_TRANSLATE_NOOP("CliOptions", "Missing value after '%1'.")},
        {"Unexpected value after '", "'.", UCP_TRANSLATE_NOOP("CliOptions", "Unexpected value after '%1'.")},
    }};
    std::string text = qtText.toStdString();
    for (const Known &k : known) {
        // The strict comparison asks for a name of at least one character, and keeps the opening
        // and closing texts from overlapping. "Unknown option 'rate'." leaves "rate".
        if (text.size() > k.before.size() + k.after.size() && text.starts_with(k.before) && text.ends_with(k.after)) {
            const std::string_view name
                = std::string_view(text).substr(k.before.size(), text.size() - k.before.size() - k.after.size());
            return language::arg(language::translate("CliOptions", k.pattern), {name});
        }
    }
    // A message that fits no pattern is shown in Qt's own words rather than lost.
    return text;
}

// --compare and --sensitivity against what else is given.
bool modeOptionsFit(const QCommandLineParser &parser, const Options &options, std::string &error)
{
    // Relies on options.files, options.compare and options.sensitivity being set already. The
    // other options are asked of the parser, because their fields are filled only later.
    if (options.compare) {
        if (options.sensitivity) {
            error = language::translate("CliOptions", "--compare and --sensitivity cannot be used together");
            return false;
        }
        if (options.files.size() != 2) {
            error = language::arg(
                language::translate("CliOptions", "--compare needs two estimate files, A and B: %1 given"),
                {std::to_string(options.files.size())});
            return false;
        }
        for (const char *other :
             {"history", "hours-per-point", "hours-per-day", "hours-per-month", "cost-per-hour", "currency"}) {
            if (parser.isSet(QString::fromLatin1(other))) {
                error = language::arg(
                    language::translate("CliOptions",
                                        "--%1 cannot be used with --compare: each file's own plan is compared"),
                    {other});
                return false;
            }
        }
    }
    if (options.sensitivity) {
        // No file at all is accepted, since the project may come from the options or from
        // --inventory.
        if (options.files.size() > 1) {
            error = language::arg(
                language::translate("CliOptions", "--sensitivity takes one estimate file at a time: %1 given"),
                {std::to_string(options.files.size())});
            return false;
        }
        if (parser.isSet(QStringLiteral("batch"))) {
            error = language::translate("CliOptions",
                                        "--sensitivity cannot be used with --batch: give one project, its list or "
                                        "one estimate file");
            return false;
        }
    }
    return true;
}

// --range, --percentiles and --stage into `options`; false with `error` on a mistake.
bool readRange(const QCommandLineParser &parser, const QCommandLineOption &rangeOption,
               const QCommandLineOption &percentiles, const QCommandLineOption &stage, Options &options,
               std::string &error)
{
    // --percentiles or --stage alone asks for the range too, so --range need not be typed beside
    // them.
    options.rangeAsked = parser.isSet(rangeOption) || parser.isSet(percentiles) || parser.isSet(stage);
    // The defaults go in first, so the list is filled whether or not --percentiles is given.
    options.percentiles.assign(range::shownPercentiles.begin(), range::shownPercentiles.end());
    if (parser.isSet(percentiles)) {
        if (const std::string problem = readPercentiles(parser.value(percentiles), options.percentiles);
            !problem.empty()) {
            error = "--percentiles: " + problem;
            return false;
        }
    }
    if (parser.isSet(stage)) {
        const std::string name = parser.value(stage).toStdString();
        // An unknown name leaves the stage empty, which is how the mistake is noticed; the message
        // then lists the accepted names in both languages.
        options.stage = estimate::stageFromKey(name);
        if (!options.stage) {
            error = "--stage: "
                + language::arg(language::translate("CliOptions", "unknown stage %1 (%2; or in Portuguese, %3)"),
                                {estimate::quoted(name), estimate::stageKeys(), estimate::stageKeys(true)});
            return false;
        }
    }
    // An estimate file may keep a calibration, three-point inputs or a stage of its
    // own, and --inventory's list its use cases' least and most transactions:
    // whether they give a source is known once they are read.
    if (options.rangeAsked && !parser.isSet(QStringLiteral("history")) && !options.stage
        && parser.positionalArguments().isEmpty() && !parser.isSet(QStringLiteral("inventory"))) {
        // --batch does not count as a source here: with --range and --batch but neither --history
        // nor --stage, the command is refused at this point.
        error = rangeWithoutSource();
        return false;
    }
    return true;
}

} // namespace

bool parseOptions(const QStringList &arguments, char32_t localeSeparator, Options &options, std::string &error)
{
    // Starts from defaults, so nothing from an earlier use of `options` survives. The locale's
    // separator holds unless --separator replaces it further down.
    options = Options {};
    options.separator = localeSeparator;
    QCommandLineParser parser;
    // After a single dash, letters are read as short options and not as one long name, so a long
    // name needs two dashes.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    // Declared as an ordinary option instead of through Qt's own help handling, so the parser does
    // nothing about it and the caller decides what to print.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version(QStringLiteral("version"), QString());
    const QCommandLineOption sensitivity(QStringLiteral("sensitivity"), QString());
    const QCommandLineOption compare(QStringLiteral("compare"), QString());
    const QCommandLineOption scenarios(QStringLiteral("scenarios"), QString());
    const QCommandLineOption method = valueOption("m", "method", "METHOD");
    const QCommandLineOption batch = valueOption("b", "batch", "FILE");
    const QCommandLineOption format = valueOption("f", "format", "FORMAT");
    const QCommandLineOption separator = valueOption("s", "separator", "SEP");
    const QCommandLineOption inventory = valueOption("i", "inventory", "FILE");
    // For options without a short name; valueOption serves those that have one.
    const auto longOption = [](const char *name, const char *valueName) {
        return QCommandLineOption(QString::fromLatin1(name), QString(), QString::fromLatin1(valueName));
    };
    const QCommandLineOption history = longOption("history", "FILE|FOLDER");
    const QCommandLineOption hoursPerPoint = longOption("hours-per-point", "RATE");
    const QCommandLineOption hoursPerDay = longOption("hours-per-day", "N");
    const QCommandLineOption hoursPerMonth = longOption("hours-per-month", "N");
    const QCommandLineOption costPerHour = longOption("cost-per-hour", "N");
    const QCommandLineOption currency = longOption("currency", "TEXT");
    const QCommandLineOption inventoryFormat = longOption("inventory-format", "FORMAT");
    const QCommandLineOption inventoryMap = longOption("inventory-map", "MAPPING");

    const QCommandLineOption rangeOption(QStringLiteral("range"), QString());
    const QCommandLineOption percentiles = longOption("percentiles", "LIST");
    const QCommandLineOption stage = longOption("stage", "NAME");
    const QCommandLineOption draws = longOption("draws", "N");
    const QCommandLineOption seed = longOption("seed", "S");
    // These four drive the registration, the check for repeats and the test for a project, so the
    // three stay in step.
    const std::array<ListOption, 4> lists {actorsOption, useCasesOption, environmentalOption, technicalOption};
    // What the parser accepts, and also what the did-you-mean hint chooses from. An option created
    // above but left out here would be refused as unknown.
    QList<QCommandLineOption> all {help,          version,     method,   batch,         format,
                                   separator,     inventory,   history,  hoursPerPoint, hoursPerDay,
                                   hoursPerMonth, costPerHour, currency, sensitivity,   compare};
    all.append({inventoryFormat, inventoryMap, rangeOption, percentiles, stage, draws, seed, scenarios});
    for (const ListOption &list : lists)
        all.append(valueOption(list.shortName, list.longName, list.valueName));
    parser.addOptions(all);

    // Qt skips the first argument as the program's name, so `arguments` must start with it, as
    // main passes it. Unlike process(), parse() returns on a mistake and does not end the program.
    if (!parser.parse(arguments)) {
        error = parserError(parser.errorText());
        // A hint is tried for a single unknown option only; with several it would be unclear which
        // one it answers. If no name is close enough the error stands alone.
        if (const QStringList unknown = parser.unknownOptionNames(); unknown.size() == 1)
            if (const auto meant = csv::closestName(lowered(unknown.first()), longNames(all)))
                error += " " + language::arg(language::translate("CliOptions", "Did you mean --%1?"), {*meant});
        return false;
    }
    for (const QString &file : parser.positionalArguments())
        options.files.push_back(file.toStdString());
    options.help = parser.isSet(help);
    options.scenarios = parser.isSet(scenarios);
    options.version = parser.isSet(version);
    // Help or version ends the parse here, so conflicts and bad values beside them go unreported.
    // An unknown option or a missing value has already been refused above.
    if (options.help || options.version)
        return true;
    options.sensitivity = parser.isSet(sensitivity);
    options.compare = parser.isSet(compare);
    // Must follow the lines that fill the files and both mode flags, which this check reads.
    if (!modeOptionsFit(parser, options, error))
        return false;

    // One value an option: a second one is more likely a mistake than a correction.
    for (const QCommandLineOption &option :
         {method, batch, format, separator, inventory, history, hoursPerPoint, hoursPerDay, hoursPerMonth, costPerHour,
          currency, inventoryFormat, inventoryMap, percentiles, stage, draws, seed}) {
        if (parser.values(option).size() > 1) {
            error = language::arg(language::translate("CliOptions", "--%1 given more than once"),
                                  {option.names().last().toStdString()});
            return false;
        }
    }
    // These two would have nothing to act on without --inventory, so they are refused rather than
    // silently ignored.
    for (const QCommandLineOption *option : {&inventoryFormat, &inventoryMap})
        if (parser.isSet(*option) && !parser.isSet(inventory)) {
            error = language::arg(language::translate("CliOptions", "--%1 needs --inventory, the file it reads"),
                                  {option->names().last().toStdString()});
            return false;
        }
    // The list options exist only as ListOption entries here, so they are looked up by name in a
    // loop of their own.
    for (const ListOption &list : lists) {
        if (parser.values(QString::fromLatin1(list.longName)).size() > 1) {
            error = language::arg(language::translate("CliOptions", "--%1 given more than once"), {list.longName});
            return false;
        }
    }

    if (parser.isSet(format)) {
        // options.format is set only when --format is given. An unset one lets the later code
        // choose, as leversOfOptions does when it falls back to a table.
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
        // The whole value is compared, so it is exactly one character long when front() takes it.
        if (sep == QLatin1String(".") || sep == QLatin1String(",")) {
            options.separator = char32_t(sep.front().unicode());
        } else {
            error = language::arg(language::translate("CliOptions", "--separator: %1 is neither \".\" nor \",\""),
                                  {estimate::quoted(sep.toStdString())});
            return false;
        }
    }

    // A lambda, so the message is translated only where a file option is actually given.
    const auto noFileNamed
        = [] { return language::translate("CliOptions", "no file named (give - for standard input)"); };
    // A path an option names; an empty one is a slip, said with `missing`.
    const auto pathOf
        = [&](const QCommandLineOption &option, const std::string &missing, std::optional<std::string> &path) {
              // An empty value can reach this point, as in --history="", because Qt complains only
              // of a value that is absent. "-" is kept as it is.
              const QString value = parser.value(option);
              if (value.isEmpty()) {
                  error = "--" + option.names().last().toStdString() + ": " + missing;
                  return false;
              }
              path = value.toStdString();
              return true;
          };
    // Comes before the rate, since "calibrated" below is accepted on the strength of
    // options.history.
    if (parser.isSet(history)
        && !pathOf(history, language::translate("CliOptions", "no file or folder named"), options.history))
        return false;
    estimate::EffortPlan &plan = options.plan;
    if (parser.isSet(hoursPerPoint)) {
        const QString rate = parser.value(hoursPerPoint).trimmed();
        const auto source = estimate::rateSourceFromKey(lowered(rate));
        // A word naming a source is tried before a number. Typed is left out because a typed rate
        // needs its figure, so such a word goes on to readAmount like other text.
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
            // The source and the figure are set together, so a plan marked Typed here has the rate
            // that goes with it.
            plan.rate = estimate::RateSource::Typed;
            plan.typedRate = typed;
        }
        // An estimate file may keep the calibration itself.
        if (plan.rate == estimate::RateSource::Calibrated && !options.history && options.files.empty()) {
            error = language::translate("CliOptions",
                                        "--hours-per-point: calibrated needs --history, the team's finished projects");
            return false;
        }
    }
    // Pairs each option with the field it fills. readAmount leaves the field alone on a mistake,
    // so the plan never takes a refused amount.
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
        // A currency alone would have no amount to label, so it needs --cost-per-hour.
        if (!parser.isSet(costPerHour)) {
            error = language::translate("CliOptions",
                                        "--currency names the money of --cost-per-hour, which is not given");
            return false;
        }
        // The text is trimmed and otherwise kept as typed, capitals included; it is not checked
        // against a list of currencies.
        plan.workload.currency = parser.value(currency).trimmed().toStdString();
    }
    if (!readRange(parser, rangeOption, percentiles, stage, options, error))
        return false;
    // The simulation's, over an estimate's own; the rule's words are the core's.
    for (const auto &[option, read, into] : {std::tuple {&draws, &range::readDraws, &options.draws},
                                             std::tuple {&seed, &range::readSeed, &options.seed}}) {
        if (!parser.isSet(*option))
            continue;
        const language::Messages messages; // the core's rule, worded as a message
        const range::WholeReading reading = read(parser.value(*option).toStdString());
        // A reading without a value carries its reason in `error`; the option's name is put in
        // front here.
        if (!reading.value) {
            error = "--" + option->names().last().toStdString() + ": " + reading.error;
            return false;
        }
        *into = reading.value;
    }
    // The plan holds a value whether it was typed or is a default, so these flags keep which ones
    // were typed. They are assigned by position and must follow the order of the fields.
    options.given = {parser.isSet(hoursPerPoint), parser.isSet(hoursPerDay), parser.isSet(hoursPerMonth),
                     parser.isSet(costPerHour), parser.isSet(currency)};
    // --currency is not in this list because it has been refused above without --cost-per-hour,
    // which is.
    const std::array<const QCommandLineOption *, 4> effortOptions {&hoursPerPoint, &hoursPerDay, &hoursPerMonth,
                                                                   &costPerHour};
    options.effortAsked = std::any_of(effortOptions.begin(), effortOptions.end(),
                                      [&](const QCommandLineOption *option) { return parser.isSet(*option); });
    // Any input of a project counts, even a single rating list. Batch, inventory and method are
    // asked of the parser because their fields are not filled yet.
    options.project = !options.files.empty() || parser.isSet(batch) || parser.isSet(inventory) || parser.isSet(method)
        || std::any_of(lists.begin(), lists.end(),
                       [&](const ListOption &list) { return parser.isSet(QString::fromLatin1(list.longName)); });
    // With --history and no project the run prints the calibration itself, so effort and range
    // options would have nothing to apply to.
    if (options.history && !options.project) {
        if (options.effortAsked || options.rangeAsked) {
            error = language::translate("CliOptions",
                                        "the effort options need a project (counts and ratings, --inventory, "
                                        "estimate files or --batch); --history alone prints the calibration");
            return false;
        }
        // An unset format passes this comparison, so only a csv that was asked for is refused.
        if (options.format == Format::Csv) {
            error = language::translate("CliOptions",
                                        "--format: the calibration of --history alone is written as a table or json");
            return false;
        }
    }

    // None of `others` may come with what gives the project's inputs: the first one
    // given is refused, named in `pattern`.
    const auto noneOf = [&](std::initializer_list<const char *> others, const char *pattern) {
        // "First" means first in `others`, not on the command line, so the same set of options
        // gives the same message in whatever order they were typed.
        for (const char *other : others) {
            if (parser.isSet(QString::fromLatin1(other))) {
                error = language::arg(language::translate("CliOptions", pattern), {other});
                return false;
            }
        }
        return true;
    };

    // Has to stand before the branch for files, which returns and would skip this check.
    if (options.scenarios && (options.files.empty() || options.compare || options.sensitivity)) {
        error = language::translate("CliOptions",
                                    "--scenarios needs estimate files (.ucp), which keep the scenarios, and cannot be "
                                    "used with --compare or --sensitivity");
        return false;
    }
    // From here on, the first source of inputs found settles the parse. With files it ends here,
    // and options.inputs keeps its defaults, because each file brings its own inputs.
    if (!options.files.empty()) {
        return noneOf({"batch", "inventory", "method", "actors", "use-cases", "environmental", "technical"},
                      UCP_TRANSLATE_NOOP("CliOptions",
                                         "--%1 cannot be used with estimate files: each file gives its project's "
                                         "inputs"));
    }

    if (parser.isSet(batch)) {
        // Ends the parse as files do. --batch together with files was refused just above, so it
        // needs no check here.
        if (!pathOf(batch, noFileNamed(), options.batch))
            return false;
        return noneOf(
            {"inventory", "method", "actors", "use-cases", "environmental", "technical"},
            UCP_TRANSLATE_NOOP("CliOptions", "--%1 cannot be used with --batch: the file gives each project's inputs"));
    }

    if (parser.isSet(inventoryFormat)) {
        const std::string key = parser.value(inventoryFormat).trimmed().toStdString();
        options.inventoryFormat = imports::formatFromKey(key);
        if (!options.inventoryFormat) {
            error = "--inventory-format: "
                + language::arg(language::translate("CliOptions", "unknown format %1 (list, xmi, document or tracker)"),
                                {estimate::quoted(key)});
            return false;
        }
    }
    if (parser.isSet(inventoryMap)) {
        // Needs options.inventoryFormat from the block above. An explicit "tracker" agrees with a
        // mapping, another format contradicts it.
        if (options.inventoryFormat && *options.inventoryFormat != imports::ImportFormat::Tracker) {
            error = language::translate("CliOptions",
                                        "--inventory-map maps a tracker's columns: it cannot be used with another "
                                        "--inventory-format");
            return false;
        }
        imports::MappingReading mapping = imports::readMapping(parser.value(inventoryMap).toStdString());
        if (!mapping.mapping) {
            error = "--inventory-map: " + mapping.error;
            return false;
        }
        // A mapping alone is enough to choose the tracker format, so --inventory-format need not
        // be typed with it.
        options.inventoryMap = std::move(mapping.mapping);
        options.inventoryFormat = imports::ImportFormat::Tracker;
    }

    if (parser.isSet(inventory)) {
        if (!pathOf(inventory, noFileNamed(), options.inventory))
            return false;
        // Only the two counts clash with a list. The method and both rating lists may still be
        // given beside it and are read below.
        if (!noneOf({"actors", "use-cases"},
                    UCP_TRANSLATE_NOOP("CliOptions",
                                       "--%1 cannot be used with --inventory: the list's totals are the counts")))
            return false;
    }

    if (parser.isSet(method)) {
        const std::string name = parser.value(method).toStdString();
        // Without --method, options.inputs keeps the method it starts with.
        const auto chosen = estimate::methodNamed(name);
        if (!chosen) {
            error = "--method: "
                + language::arg(language::translate("CliOptions", "unknown method %1 (karner, adaptado or adapted)"),
                                {estimate::quoted(name)});
            return false;
        }
        options.inputs.method = *chosen;
    }
    estimate::Inputs &inputs = options.inputs;
    // A list that was not given counts as success and leaves its default values in place. The
    // generic `values` lets one lambda serve arrays of different lengths, and readList takes N
    // from each.
    const auto read = [&](const ListOption &list, std::int32_t max, auto &values) {
        const QString name = QString::fromLatin1(list.longName);
        if (!parser.isSet(name))
            return true;
        const std::string problem = readList(parser.value(name), max, values);
        if (!problem.empty())
            error = std::string("--") + list.longName + ": " + problem;
        return problem.empty();
    };
    // && stops at the first list with a mistake, so `error` names that one and is not overwritten
    // by a later list. Counts go up to maxCount, ratings up to maxRating.
    return read(actorsOption, estimate::maxCount, inputs.actors)
        && read(useCasesOption, estimate::maxCount, inputs.useCases)
        && read(environmentalOption, estimate::maxRating, inputs.environmental)
        && read(technicalOption, estimate::maxRating, inputs.technical);
}

} // namespace cli
