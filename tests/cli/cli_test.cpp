// SPDX-License-Identifier: GPL-3.0-or-later
// usecasepoint-cli without a terminal: its options and their mistakes, the CSV it
// reads under both conventions, batch mode, and the three output formats, each
// value being the estimate core's text.

#include "cli/batch.h"
#include "cli/cli.h"
#include "cli/formats.h"
#include "cli/options.h"
#include "csv/csv.h"
#include "estimate/batchcolumns.h"
#include "estimate/productivity.h"
#include "estimatefile/estimatefile.h"
#include "imports/inventorycsv.h"
#include "numbers/numbers.h"
#include "tests/support/RunCli.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

using estimate::Field;
using estimate::Method;

std::vector<std::string> linesOf(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

estimate::Inputs sampleInputs()
{
    estimate::Inputs inputs;
    inputs.method = Method::Adaptado;
    inputs.actors = {2, 1, 3};
    inputs.useCases = {4, 10, 2};
    inputs.environmental = {5, 4, 3, 2, 1, 0, 1, 2};
    inputs.technical = {0, 1, 2, 3, 4, 5, 4, 3, 2, 1, 0, 1, 2};
    return inputs;
}
const std::vector<std::string> sampleArguments {
    "--method", "adaptado",        "--actors",        "2,1,3",       "--use-cases",
    "4,10,2",   "--environmental", "5,4,3,2,1,0,1,2", "--technical", "0,1,2,3,4,5,4,3,2,1,0,1,2"};

// ---- options ----

struct OptionMistake {
    const char *name;
    std::vector<std::string> arguments;
    std::string message;
};
// What ctest lists beside each case's name.
void PrintTo(const OptionMistake &mistake, std::ostream *os)
{
    *os << mistake.name;
}

class OptionMistakes : public testing::TestWithParam<OptionMistake>
{
};

TEST_P(OptionMistakes, are_named_on_standard_error_with_status_2_and_nothing_printed)
{
    const Ran ran = runCli(GetParam().arguments);
    EXPECT_EQ(ran.status, cli::exitBadInput);
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(ran.err,
              "usecasepoint-cli: " + GetParam().message + "\nTry 'usecasepoint-cli --help' for more information.\n");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, OptionMistakes, testing::Values(
    OptionMistake {"unknown_option_near_a_known_one", {"--actor", "1,2,3"},
                   "Unknown option 'actor'. Did you mean --actors?"},
    OptionMistake {"misspelt_option", {"--enviromental", "3,3,3,3,3,3,3,3"},
                   "Unknown option 'enviromental'. Did you mean --environmental?"},
    OptionMistake {"option_cut_short", {"--sep", ","}, "Unknown option 'sep'. Did you mean --separator?"},
    OptionMistake {"unknown_option_near_none", {"--colour"}, "Unknown option 'colour'."},
    OptionMistake {"values_separated_by_semicolons", {"--actors", "1;0;2"},
                   "--actors: values are separated by commas, not by \";\": write \"1,0,2\""},
    OptionMistake {"values_separated_by_spaces", {"-e", " 3 3 3  3 3 3 3 3"},
                   "--environmental: values are separated by commas, not by spaces: write \"3,3,3,3,3,3,3,3\""},
    OptionMistake {"value_missing_at_the_end", {"--actors"}, "Missing value after '--actors'."},
    OptionMistake {"estimate_file_with_batch", {"--batch", "x.csv", "a.ucp"},
                   "--batch cannot be used with estimate files: each file gives its project's inputs"},
    OptionMistake {"count_missing", {"--actors", "1,2"},
                   "--actors: missing value: 2 values given, 3 expected, separated by commas"},
    OptionMistake {"no_count", {"--use-cases="}, "--use-cases: missing value: no value given, 3 expected, separated by commas"},
    OptionMistake {"count_extra", {"--use-cases", "1,2,3,4"},
                   "--use-cases: extra value: 4 values given, 3 expected, separated by commas"},
    OptionMistake {"empty_count_between_commas", {"-a", "1,,3"}, "--actors: value 2 of 3: missing value (0 to 1000)"},
    OptionMistake {"count_above_1000", {"--actors", "1,1001,3"}, "--actors: value 2 of 3: \"1001\" is outside 0 to 1000"},
    OptionMistake {"count_far_above", {"--actors", "99999999999999999999,0,0"},
                   "--actors: value 1 of 3: \"99999999999999999999\" is outside 0 to 1000"},
    OptionMistake {"negative_count", {"--use-cases=-1,0,0"}, "--use-cases: value 1 of 3: \"-1\" is outside 0 to 1000"},
    OptionMistake {"count_with_decimals", {"--actors", "1.5,0,0"},
                   "--actors: value 1 of 3: \"1.5\" is not a whole number (0 to 1000)"},
    OptionMistake {"count_with_comma_decimals_is_four_values", {"--actors", "1,5,0,0"},
                   "--actors: extra value: 4 values given, 3 expected, separated by commas"},
    OptionMistake {"count_with_letters", {"--actors", "1,2,3x"},
                   "--actors: value 3 of 3: \"3x\" is not a whole number (0 to 1000)"},
    OptionMistake {"hexadecimal_count", {"--actors", "$10,0,0"},
                   "--actors: value 1 of 3: \"$10\" is not a whole number (0 to 1000)"},
    OptionMistake {"rating_above_5", {"--environmental", "1,1,1,1,1,1,1,6"},
                   "--environmental: value 8 of 8: \"6\" is outside 0 to 5"},
    OptionMistake {"rating_missing", {"--technical", "1,1,1,1,1,1,1,1,1,1,1,1"},
                   "--technical: missing value: 12 values given, 13 expected, separated by commas"},
    OptionMistake {"rating_extra", {"--environmental", "1,1,1,1,1,1,1,1,1"},
                   "--environmental: extra value: 9 values given, 8 expected, separated by commas"},
    OptionMistake {"unknown_method", {"--method", "cocomo"}, "--method: unknown method \"cocomo\" (karner, adaptado or adapted)"},
    OptionMistake {"unknown_format", {"--format", "xml"}, "--format: unknown format \"xml\" (table, json or csv)"},
    OptionMistake {"unknown_separator", {"--separator", ";"}, "--separator: \";\" is neither \".\" nor \",\""},
    OptionMistake {"option_twice", {"--method", "karner", "--method", "adaptado"}, "--method given more than once"},
    OptionMistake {"list_twice", {"-a", "1,1,1", "-a", "2,2,2"}, "--actors given more than once"},
    OptionMistake {"batch_with_counts", {"--batch", "-", "--actors", "1,1,1"},
                   "--actors cannot be used with --batch: the file gives each project's inputs"},
    OptionMistake {"batch_without_file", {"--batch="}, "--batch: no file named (give - for standard input)"},
    OptionMistake {"inventory_with_actors", {"--inventory", "-", "--actors", "1,1,1"},
                   "--actors cannot be used with --inventory: the list's totals are the counts"},
    OptionMistake {"inventory_with_use_cases", {"-u", "1,1,1", "-i", "list.csv"},
                   "--use-cases cannot be used with --inventory: the list's totals are the counts"},
    OptionMistake {"inventory_with_batch", {"--batch", "-", "--inventory", "list.csv"},
                   "--inventory cannot be used with --batch: the file gives each project's inputs"},
    OptionMistake {"inventory_with_estimate_file", {"--inventory", "list.csv", "a.ucp"},
                   "--inventory cannot be used with estimate files: each file gives its project's inputs"},
    OptionMistake {"inventory_without_file", {"--inventory="}, "--inventory: no file named (give - for standard input)"}
), [](const testing::TestParamInfo<OptionMistake> &info) { return std::string(info.param.name); });
// clang-format on

TEST(Options, not_given_count_as_the_window_starts)
{
    cli::Options options;
    std::string error;
    ASSERT_TRUE(cli::parseOptions({QStringLiteral("usecasepoint-cli")}, U',', options, error)) << error;
    EXPECT_EQ(options.inputs, estimate::Inputs {});
    EXPECT_EQ(options.inputs.method, Method::Karner);
    EXPECT_EQ(options.separator, U','); // the locale's
    EXPECT_FALSE(options.format.has_value());
    EXPECT_FALSE(options.batch.has_value());
}

TEST(Options, read_every_input_in_long_short_and_equals_forms)
{
    for (const std::vector<std::string> &arguments :
         {sampleArguments,
          std::vector<std::string> {"-m", "Adaptado", "-a", "2,1,3", "-u", "4, 10, 2", "-e", "5,4,3,2,1,0,1,2", "-t",
                                    "0,1,2,3,4,5,4,3,2,1,0,1,2"},
          std::vector<std::string> {"--method=ADAPTADO", "--actors=2,1,3", "--use-cases=4,10,2",
                                    "--environmental=5,4,3,2,1,0,1,2", "--technical=0,1,2,3,4,5,4,3,2,1,0,1,2"}}) {
        QStringList list {QStringLiteral("usecasepoint-cli")};
        for (const std::string &argument : arguments)
            list << QString::fromStdString(argument);
        cli::Options options;
        std::string error;
        ASSERT_TRUE(cli::parseOptions(list, U'.', options, error)) << error;
        EXPECT_EQ(options.inputs, sampleInputs());
    }
}

// The English word for the adapted weights is the Portuguese one's equal, on the
// command line and in a batch's method column, case aside.
TEST(Options, adapted_is_adaptado_in_any_case)
{
    const Ran adaptado = runCli({"-m", "adaptado", "-a", "2,1,3", "-u", "4,10,2", "-f", "json"});
    ASSERT_EQ(adaptado.status, 0) << adaptado.err;
    EXPECT_NE(adaptado.out.find("\"method\": \"Adaptado\""), std::string::npos) << adaptado.out;
    for (const char *name : {"adapted", "Adapted", "ADAPTED", " adapted "}) {
        const Ran ran = runCli({"--method", name, "-a", "2,1,3", "-u", "4,10,2", "-f", "json"});
        EXPECT_EQ(ran.status, 0) << name << ": " << ran.err;
        EXPECT_EQ(ran.out, adaptado.out) << name;
    }
    const Ran batch = runCli({"--batch", "-"}, "method,use-cases-1\nadapted,1\nADAPTADO,1\nkarner,1\n");
    ASSERT_EQ(batch.status, 0) << batch.err;
    const std::vector<std::string> rows = linesOf(batch.out);
    ASSERT_EQ(rows.size(), 4U) << batch.out;
    EXPECT_EQ(rows[1].substr(0, 11), "2,Adaptado,");
    EXPECT_EQ(rows[1].substr(rows[1].find(',', 11)), rows[2].substr(rows[2].find(',', 11)));
    EXPECT_EQ(rows[3].substr(0, 9), "4,Karner,");
    const Ran help = runCli({"--help"});
    EXPECT_NE(help.out.find("adaptado, or adapted"), std::string::npos);
}

TEST(Options, edges_of_the_ranges_are_accepted)
{
    const Ran ran = runCli({"-a", "0,1000,+7", "-u", "1000,0,007", "-e", "0,5,0,5,0,5,0,5", "-f", "json"});
    EXPECT_EQ(ran.status, 0) << ran.err;
    EXPECT_EQ(ran.err, "");
}

TEST(Options, help_and_version_print_and_succeed)
{
    const Ran help = runCli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: usecasepoint-cli [OPTION]...\n"));
    for (const char *documented :
         {"--actors", "--use-cases", "--method", "--environmental", "--technical", "--inventory", "--batch", "--format",
          "--separator", "--help", "--version", "Exit status:", " 3  if some rows"})
        EXPECT_NE(help.out.find(documented), std::string::npos) << documented;
    EXPECT_EQ(runCli({"-h"}).out, help.out);

    const Ran version = runCli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "usecasepoint-cli (Use Case Point) " USECASEPOINT_VERSION "\n");
}

TEST(Options, each_one_in_the_help_is_in_the_manual_page)
{
    std::FILE *file = std::fopen(USECASEPOINT_MAN_PAGE, "rb");
    ASSERT_NE(file, nullptr);
    std::string man = readAll(file);
    // The page writes "--use-cases" as \-\-use\-cases, in bold as \fB...\fR.
    for (std::size_t at; (at = man.find("\\-")) != std::string::npos;)
        man.replace(at, 2, "-");
    const std::string help = runCli({"--help"}).out;
    const std::regex longOption("--[a-z-]+");
    std::set<std::string> options;
    for (auto it = std::sregex_iterator(help.begin(), help.end(), longOption); it != std::sregex_iterator(); ++it)
        options.insert(it->str());
    EXPECT_EQ(options.size(), 27u); // with --history, the five effort options, --sensitivity, --compare, the two of
                                    // imports, the three of the range, --draws, --seed and --scenarios
    for (const std::string &option : options)
        EXPECT_NE(man.find("\\fB" + option + "\\fR"), std::string::npos) << option;
    for (const char *status : {".B 0", ".B 1", ".B 2", ".B 3"})
        EXPECT_NE(man.find(status), std::string::npos) << status;
}

// ---- output formats ----

TEST(Formats, json_holds_every_field_as_the_core_writes_it)
{
    for (const char32_t separator : {U'.', U','}) {
        const Ran ran = runCli(
            [&] {
                auto arguments = sampleArguments;
                arguments.insert(arguments.end(), {"--format", "json"});
                return arguments;
            }(),
            {}, separator);
        ASSERT_EQ(ran.status, 0) << ran.err;
        const estimate::Sheet sheet = estimate::calculated(sampleInputs(), separator);
        const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(ran.out)).object();
        EXPECT_EQ(json.value("method").toString(), QStringLiteral("Adaptado"));
        EXPECT_EQ(json.value("separator").toString(), separator == U',' ? QStringLiteral(",") : QStringLiteral("."));
        const QJsonArray results = json.value("results").toArray();
        ASSERT_EQ(results.size(), estimate::fieldCount);
        for (int number = 1; number <= estimate::fieldCount; ++number) {
            const QJsonObject result = results[number - 1].toObject();
            const Field field = estimate::fieldAt(number);
            EXPECT_EQ(result.value("field").toString(), QStringLiteral("Edit%1").arg(number));
            EXPECT_EQ(result.value("name").toString().toStdString(), estimate::fieldName(field));
            EXPECT_EQ(result.value("value").toString().toStdString(), sheet.text(field)) << number;
        }
        EXPECT_EQ(results[11].toObject().value("label").toString(),
                  QStringLiteral("F1 - Familiaridade com o Processo Iterativo Unificado"));
    }
}

// Beside each exact text, a number a script reads in any locale: the text read back
// and written as the program writes numbers, with "."; and the main results by
// their English names, with the plan's figures when there is a plan.
TEST(Formats, json_gives_each_result_as_a_number_and_the_main_ones_by_name)
{
    const std::vector<std::pair<const char *, Field>> named {
        {"uaw", Field::Tpnaa},
        {"uucw", Field::Tpnauc},
        {"uucp", Field::Ptna},
        {"efactor", Field::TotalEnvironmental},
        {"ecf", Field::Fca},
        {"tfactor", Field::TotalTechnical},
        {"tcf", Field::Fct},
        {"ucp", Field::Ptuc},
        {"effort-hours", Field::Effort},
    };
    for (const char32_t separator : {U'.', U','}) {
        SCOPED_TRACE(separator == U',' ? "comma" : "point");
        auto arguments = sampleArguments;
        arguments.insert(arguments.end(), {"--format", "json"});
        const Ran ran = runCli(arguments, {}, separator);
        ASSERT_EQ(ran.status, 0) << ran.err;
        const estimate::Sheet sheet = estimate::calculated(sampleInputs(), separator);
        const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(ran.out)).object();
        const QJsonArray results = json.value("results").toArray();
        ASSERT_EQ(results.size(), estimate::fieldCount);
        for (int number = 1; number <= estimate::fieldCount; ++number) {
            const QJsonObject result = results[number - 1].toObject();
            const std::string &text = sheet.text(estimate::fieldAt(number));
            ASSERT_FALSE(text.empty()) << number;
            ASSERT_TRUE(result.value("number").isDouble()) << number;
            EXPECT_EQ(result.value("number").toDouble(), double(numbers::readDecimal(text, separator))) << number;
        }
        // Written in the program's own digits, never the locale's.
        EXPECT_NE(ran.out.find("\"number\": "
                               + numbers::decimalText(numbers::readDecimal(sheet.text(Field::Fca), separator), U'.')
                               + "}"),
                  std::string::npos)
            << ran.out;
        const QJsonObject byName = json.value("named").toObject();
        EXPECT_EQ(byName.size(), qsizetype(named.size())); // no plan: none of its figures
        for (const auto &[name, field] : named)
            EXPECT_EQ(byName.value(QString::fromLatin1(name)).toDouble(),
                      double(numbers::readDecimal(sheet.text(field), separator)))
                << name;
    }
    // Under a plan, its figures are the headline's.
    auto planned = sampleArguments;
    planned.insert(planned.end(), {"--format", "json", "--hours-per-point", "25", "--cost-per-hour", "90"});
    const Ran ran = runCli(planned, {}, U',');
    ASSERT_EQ(ran.status, 0) << ran.err;
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(ran.out)).object();
    const QJsonObject byName = json.value("named").toObject();
    const QJsonObject headline = json.value("headline").toObject();
    for (const auto &[name, key] :
         std::vector<std::pair<const char *, const char *>> {{"plan-hours", "hours"},
                                                             {"plan-hours-per-point", "hoursPerPoint"},
                                                             {"plan-person-days", "personDays"},
                                                             {"plan-person-months", "personMonths"},
                                                             {"plan-cost", "cost"},
                                                             {"plan-low-hours", "low"},
                                                             {"plan-high-hours", "high"}}) {
        ASSERT_TRUE(byName.contains(QString::fromLatin1(name))) << name;
        EXPECT_EQ(byName.value(QString::fromLatin1(name)), headline.value(QString::fromLatin1(key))) << name;
    }
    EXPECT_EQ(byName.value("plan-hours-per-point").toDouble(), 25.0);
    EXPECT_DOUBLE_EQ(byName.value("plan-hours").toDouble(), 25.0 * byName.value("ucp").toDouble());
    EXPECT_TRUE(byName.value("plan-low-hours").isNull()); // no calibration
    // A batch line carries them too.
    const Ran batch = runCli({"--batch", "-", "--format", "json"}, "use-cases-1\n3\n", U',');
    ASSERT_EQ(batch.status, 0) << batch.err;
    const QJsonObject line = QJsonDocument::fromJson(QByteArray::fromStdString(batch.out)).object();
    EXPECT_EQ(line.value("named").toObject().value("uucw").toDouble(), 3.0); // Karner: 3 weigh 1
}

struct CsvConvention {
    char32_t separator;
    char delimiter;
};
void PrintTo(const CsvConvention &convention, std::ostream *os)
{
    *os << "separator " << char(convention.separator) << ", delimiter " << convention.delimiter;
}

class CsvOutput : public testing::TestWithParam<CsvConvention>
{
};

TEST_P(CsvOutput, uses_semicolons_under_a_decimal_comma)
{
    auto arguments = sampleArguments;
    arguments.insert(arguments.end(), {"--format", "csv", "--separator", GetParam().separator == U',' ? "," : "."});
    const Ran ran = runCli(arguments);
    ASSERT_EQ(ran.status, 0) << ran.err;
    const std::vector<std::string> lines = linesOf(ran.out);
    ASSERT_EQ(lines.size(), 2u);
    std::vector<std::string> header, values;
    ASSERT_EQ(csv::split(lines[0], GetParam().delimiter, header), "");
    ASSERT_EQ(csv::split(lines[1], GetParam().delimiter, values), "");
    ASSERT_EQ(header.size(), 36u);
    ASSERT_EQ(values.size(), 36u);
    const estimate::Sheet sheet = estimate::calculated(sampleInputs(), GetParam().separator);
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(header[i], cli::shownResults()[i].name);
        EXPECT_EQ(values[i], sheet.text(cli::shownResults()[i].field));
    }
    EXPECT_EQ(header.front(), "Atores de peso 1");
    EXPECT_EQ(header.back(), "Esforço (h)");
}
INSTANTIATE_TEST_SUITE_P(Both, CsvOutput, testing::Values(CsvConvention {U'.', ','}, CsvConvention {U',', ';'}));

TEST(Formats, table_is_aligned_in_characters_not_bytes)
{
    // The Arabic decimal separator takes two bytes and one column, as "ç" does.
    for (const char32_t separator : {U'.', U',', U'\u066B'}) {
        const estimate::Sheet sheet = estimate::calculated(sampleInputs(), separator);
        std::string table;
        cli::appendTable(table, sampleInputs(), sheet, separator, nullptr);
        std::vector<std::string> lines = linesOf(table);
        ASSERT_GT(lines.size(), cli::shownResults().size()); // the productivity suggestion follows
        lines.resize(cli::shownResults().size());
        std::size_t valueEnd = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const cli::Shown &result = cli::shownResults()[i];
            const std::string value = sheet.text(result.field);
            const std::string ending = value + (result.label.empty() ? "" : "  " + result.label);
            ASSERT_TRUE(lines[i].starts_with(result.name + " ")) << lines[i];
            ASSERT_TRUE(lines[i].ends_with(" " + ending)) << lines[i];
            const std::size_t end = cli::widthOf(lines[i]) - cli::widthOf(ending) + cli::widthOf(value);
            if (i == 0)
                valueEnd = end;
            EXPECT_EQ(end, valueEnd) << lines[i];
        }
    }
}

// ---- the CSV reader ----

struct Split {
    const char *name;
    std::string line;
    char delimiter;
    std::vector<std::string> fields;
    std::string problem;
};
void PrintTo(const Split &split, std::ostream *os)
{
    *os << split.name;
}

class Splitting : public testing::TestWithParam<Split>
{
};

TEST_P(Splitting, gives_the_fields_or_names_the_faulty_one)
{
    std::vector<std::string> fields {"left", "from", "before", "x", "y", "z"};
    EXPECT_EQ(csv::split(GetParam().line, GetParam().delimiter, fields), GetParam().problem);
    if (GetParam().problem.empty()) {
        EXPECT_EQ(fields, GetParam().fields);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, Splitting, testing::Values(
    Split {"commas", "a,b,c", ',', {"a", "b", "c"}, ""},
    Split {"semicolons", "a;b;c", ';', {"a", "b", "c"}, ""},
    Split {"decimal_commas_between_semicolons", "1,5;2,25", ';', {"1,5", "2,25"}, ""},
    Split {"empty_fields", ",,", ',', {"", "", ""}, ""},
    Split {"empty_line_is_one_empty_field", "", ',', {""}, ""},
    Split {"quoted_delimiter", "\"a,b\",c", ',', {"a,b", "c"}, ""},
    Split {"doubled_quote", "\"say \"\"hi\"\"\";x", ';', {"say \"hi\"", "x"}, ""},
    Split {"spaces_around_quotes", "  \"a\"  ,b", ',', {"a", "b"}, ""},
    Split {"spaces_kept_unquoted", " a , b ", ',', {" a ", " b "}, ""},
    Split {"utf8", "Projeto ç,ã", ',', {"Projeto ç", "ã"}, ""},
    Split {"unclosed_quote", "a,\"b", ',', {}, "column 2 opens a quote that the line does not close"},
    Split {"text_after_quote", "\"a\"b,c", ',', {}, "column 1 has text after its closing quote"},
    Split {"stray_quote", "a,b\"c", ',', {}, "column 2 holds a quote but is not quoted"}
), [](const testing::TestParamInfo<Split> &info) { return std::string(info.param.name); });
// clang-format on

TEST(CsvReader, delimiter_follows_the_header)
{
    EXPECT_EQ(csv::delimiterOf("project,method,F1"), ',');
    EXPECT_EQ(csv::delimiterOf("project;method;F1"), ';');
    EXPECT_EQ(csv::delimiterOf("F1"), ',');
}

std::vector<csv::Line> readLines(csv::LineReader &reader, std::vector<std::string> &texts)
{
    std::vector<csv::Line> lines;
    csv::Line line;
    while (reader.next(line)) {
        texts.emplace_back(line.text);
        lines.push_back(line);
    }
    return lines;
}

TEST(CsvReader, reads_lines_with_either_ending_and_drops_a_byte_order_mark)
{
    const std::string data = "\xEF\xBB\xBF"
                             "a,b\r\nc\n\n\xEF\xBB\xBF"
                             "d\r\ne";
    csv::LineReader reader(data);
    std::vector<std::string> texts;
    const std::vector<csv::Line> lines = readLines(reader, texts);
    // Past the start, the mark is a character of the text (and no number).
    EXPECT_EQ(texts,
              (std::vector<std::string> {"a,b", "c", "",
                                         "\xEF\xBB\xBF"
                                         "d",
                                         "e"}));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3].kind, csv::Line::Kind::Text);
    EXPECT_EQ(lines[4].number, 5u);
}

TEST(CsvReader, refuses_long_lines_without_keeping_them_and_goes_on)
{
    const std::string data = "short\n" + std::string(100, 'x') + "\nafter\n" + std::string(10, 'y') + "\r\n";
    csv::LineReader reader(data, 10);
    std::vector<std::string> texts;
    const std::vector<csv::Line> lines = readLines(reader, texts);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1].kind, csv::Line::Kind::TooLong);
    EXPECT_EQ(lines[1].text, "");
    EXPECT_EQ(texts[2], "after");
    EXPECT_EQ(lines[3].kind, csv::Line::Kind::Text); // the "\r" does not count
    EXPECT_EQ(texts[3], std::string(10, 'y'));
}

TEST(CsvReader, joins_lines_across_chunks_of_a_file)
{
    std::FILE *file = std::tmpfile();
    std::string expected;
    for (int i = 0; i < 30000; ++i) {
        const std::string line = std::to_string(i) + "," + std::string(std::size_t(i % 7), 'z');
        std::fputs((line + "\n").c_str(), file);
        expected += line + "|";
    }
    std::fputs(std::string(20000, 'q').c_str(), file); // too long, at the very end, with no line end
    std::rewind(file);
    csv::LineReader reader(file, 10000);
    csv::Line line;
    std::string seen;
    std::size_t count = 0;
    while (reader.next(line)) {
        ++count;
        if (count <= 30000)
            seen += std::string(line.text) + "|";
        else
            EXPECT_EQ(line.kind, csv::Line::Kind::TooLong);
    }
    std::fclose(file);
    EXPECT_EQ(count, 30001u);
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(reader.readFailed());
}

TEST(CsvReader, finds_what_is_not_text)
{
    EXPECT_EQ(csv::firstNonText("plain\ttext, ç ã € 😀"), std::string_view::npos);
    EXPECT_EQ(csv::firstNonText(std::string_view("ab\0c", 4)), 2u);
    EXPECT_EQ(csv::firstNonText("ab\x01"), 2u);
    EXPECT_EQ(csv::firstNonText("a\xC3"), 1u); // cut short
    EXPECT_EQ(csv::firstNonText("a\xC0\xAF"), 1u); // overlong
    EXPECT_EQ(csv::firstNonText("\xED\xA0\x80"), 0u); // a surrogate
    EXPECT_EQ(csv::firstNonText("ok\xFF"), 2u);
}

// ---- batch ----

const std::string header = "project,method,actors-1,actors-2,actors-3,use-cases-1,use-cases-2,use-cases-3,"
                           "F1,F2,F3,F4,F5,F6,F7,F8,T01,T02,T03,T04,T05,T06,T07,T08,T09,T10,T11,T12,T13\n";
const std::string sampleRow = "Sample,adaptado,2,1,3,4,10,2,5,4,3,2,1,0,1,2,0,1,2,3,4,5,4,3,2,1,0,1,2\n";

std::string semicolons(std::string text)
{
    for (char &c : text)
        if (c == ',')
            c = ';';
    return text;
}

TEST(Batch, computes_each_row_under_either_input_convention)
{
    for (const std::string &input : {header + sampleRow + sampleRow, semicolons(header + sampleRow + sampleRow)}) {
        for (const char32_t separator : {U'.', U','}) {
            const Ran ran = runCli({"--batch", "-", "--separator", separator == U',' ? "," : "."}, input);
            ASSERT_EQ(ran.status, 0) << ran.err;
            EXPECT_EQ(ran.err, "");
            const char delimiter = separator == U',' ? ';' : ',';
            const std::vector<std::string> lines = linesOf(ran.out);
            ASSERT_EQ(lines.size(), 3u);
            std::vector<std::string> fields;
            ASSERT_EQ(csv::split(lines[0], delimiter, fields), "");
            EXPECT_EQ(fields[0], "line");
            EXPECT_EQ(fields[1], "project");
            const estimate::Sheet sheet = estimate::calculated(sampleInputs(), separator);
            EXPECT_EQ(fields[2], "method");
            for (std::size_t row = 1; row <= 2; ++row) {
                ASSERT_EQ(csv::split(lines[row], delimiter, fields), "");
                ASSERT_EQ(fields.size(), 39u);
                EXPECT_EQ(fields[0], std::to_string(row + 1));
                EXPECT_EQ(fields[1], "Sample");
                EXPECT_EQ(fields[2], "Adaptado");
                for (std::size_t i = 0; i < 36; ++i)
                    EXPECT_EQ(fields[i + 3], sheet.text(cli::shownResults()[i].field));
            }
        }
    }
}

TEST(Batch, the_effort_columns_are_written_with_the_separator_of_the_rest_of_the_row)
{
    // Under ar_EG or fa_IR the decimal separator is neither "." nor ",": each effort
    // cell is the "." run's, with the same separator as the window's columns.
    const std::string input = header + sampleRow;
    const std::vector<std::string> effort {"--hours-per-point", "12.5", "--cost-per-hour", "85"};
    std::vector<std::string> arguments {"--batch", "-"};
    arguments.insert(arguments.end(), effort.begin(), effort.end());
    const Ran point = runCli(arguments, input, U'.');
    ASSERT_EQ(point.status, 0) << point.err;
    std::vector<std::string> expected;
    ASSERT_EQ(csv::split(linesOf(point.out)[1], ',', expected), "");
    for (const char32_t separator : {U'\u066B', U'\u00B7'}) {
        const std::string mark = cli::separatorText(separator);
        const Ran ran = runCli(arguments, input, separator);
        ASSERT_EQ(ran.status, 0) << ran.err;
        EXPECT_EQ(ran.err, "");
        const std::vector<std::string> lines = linesOf(ran.out);
        ASSERT_EQ(lines.size(), 2u);
        std::vector<std::string> fields;
        ASSERT_EQ(csv::split(lines[1], ',', fields), "");
        ASSERT_EQ(fields.size(), expected.size());
        for (std::size_t i = 0; i < fields.size(); ++i) {
            std::string wanted = expected[i];
            if (const std::size_t at = wanted.find('.'); at != std::string::npos)
                wanted.replace(at, 1, mark);
            EXPECT_EQ(fields[i], wanted) << "column " << i + 1;
        }
        // hours, days, months and cost: never empty.
        for (std::size_t i = fields.size() - 6; i < fields.size() - 1; ++i)
            EXPECT_NE(fields[i], "") << "column " << i + 1;
    }
}

TEST(Formats, effort_columns_from_a_sheet_of_another_separator_fail_loudly)
{
    const estimate::Sheet sheet = estimate::calculated(sampleInputs(), U',');
    cli::EffortOutput effort;
    effort.atRate = true;
    std::string row;
    EXPECT_THROW(cli::appendCsvRow(row, sheet, U'.', nullptr, &effort, sampleInputs()), std::logic_error);
    EXPECT_NO_THROW(cli::appendCsvRow(row, sheet, U',', nullptr, &effort, sampleInputs()));
    EXPECT_EQ(row.find(";;"), std::string::npos) << row;
}

struct BatchCase {
    const char *name;
    std::string input;
    int status;
    std::size_t resultLines; // output lines, header included
    std::string err;
};
void PrintTo(const BatchCase &batch, std::ostream *os)
{
    *os << batch.name;
}

class BatchCases : public testing::TestWithParam<BatchCase>
{
};

TEST_P(BatchCases, report_bad_rows_by_line_and_column_and_compute_the_others)
{
    const Ran ran = runCli({"--batch", "-", "--format", "csv"}, GetParam().input);
    EXPECT_EQ(ran.status, GetParam().status);
    EXPECT_EQ(ran.err, GetParam().err);
    EXPECT_EQ(linesOf(ran.out).size(), GetParam().resultLines) << ran.out;
}

const std::string skipped = "usecasepoint-cli: standard input: ";
// A header of F1 alone: every other count and rating counts as 0, and is named.
const std::string allButF1 = skipped
    + "warning: columns left out count as 0: actors-1 to actors-3, use-cases-1 to use-cases-3, F2 to F8, "
      "T01 to T13\n";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, BatchCases, testing::Values(
    BatchCase {"columns_missing_count_as_zero_and_are_named_once", "F1\n3\n2\n", 0, 3, allButF1},
    BatchCase {"header_only", "method;F1\n", 0, 1, allButF1},
    BatchCase {"blank_lines_are_passed_over", "\n  \nF1\n\n3\n\r\n", 0, 2, allButF1},
    BatchCase {"one_column_one_row_in_the_singular", "F1\n1,2\n", 3, 1,
               allButF1 + "usecasepoint-cli: standard input:2: extra value: the header names 1 column, the row holds "
               "2 values; row skipped\n" + skipped + "1 of 1 row skipped\n"},
    BatchCase {"empty_file", "", 2, 0, skipped + "empty file: a header row naming the columns is needed\n"},
    BatchCase {"blank_file", "\n \n", 2, 0, skipped + "empty file: a header row naming the columns is needed\n"},
    BatchCase {"not_text", std::string("\x7F" "ELF\x02\x01\x01\0\0\0", 10), 2, 0,
               "usecasepoint-cli: standard input:1: header row: not text (byte 5 is a NUL, a control character "
               "or not UTF-8); is this a CSV file?\n"},
    BatchCase {"utf16_with_its_mark", std::string("\xFF\xFE" "F\0" "1\0\n\0" "3\0\n\0", 12), 2, 0,
               "usecasepoint-cli: standard input:1: the file is UTF-16; save it as UTF-8\n"},
    BatchCase {"utf16_big_endian_without_a_mark", std::string("\0F\0" "1\0\n\0" "3\0\n", 10), 2, 0,
               "usecasepoint-cli: standard input:1: the file is UTF-16; save it as UTF-8\n"},
    BatchCase {"unknown_column", "F1,F9\n1,1\n", 2, 0,
               "usecasepoint-cli: standard input:1: header row: column 2: unknown column \"F9\" (known: project, "
               "method, actors-1..3, use-cases-1..3, F1..F8, T01..T13)\n"},
    BatchCase {"misspelt_column_offered_the_one_it_meant", "project,actros-1,F1\nLoja,1,3\n", 2, 0,
               "usecasepoint-cli: standard input:1: header row: column 2: unknown column \"actros-1\"; did you mean "
               "\"actors-1\"?\n"},
    BatchCase {"portuguese_names_case_and_accents_aside", "Projeto;MÉTODO;F1\nLoja;adaptado;3\n", 0, 2, allButF1},
    BatchCase {"column_twice", "F1;f1\n", 2, 0,
               "usecasepoint-cli: standard input:1: header row: column 2: \"f1\" is named twice\n"},
    BatchCase {"header_quote_open", "\"F1\n", 2, 0,
               "usecasepoint-cli: standard input:1: header row: column 1 opens a quote that the line does not close\n"},
    BatchCase {"bad_rows_skipped", "method,actors-1,F1\nkarner,1,1\nkarner,1001,1\nadaptado,1,5\ncocomo,1,1\n"
                                   "karner,1\nkarner,1,1,1\nkarner,1.5,1\nkarner,,1\nkarner,1,-1\n", 3, 3,
               skipped + "warning: columns left out count as 0: actors-2, actors-3, use-cases-1 to use-cases-3, F2 to F8, "
               "T01 to T13\n"
               "usecasepoint-cli: standard input:3: column actors-1: \"1001\" is outside 0 to 1000; row skipped\n"
               "usecasepoint-cli: standard input:5: column method: unknown method \"cocomo\" (karner or adaptado); "
               "row skipped\n"
               "usecasepoint-cli: standard input:6: missing value: the header names 3 columns, the row holds 2 "
               "values; row skipped\n"
               "usecasepoint-cli: standard input:7: extra value: the header names 3 columns, the row holds 4 values; "
               "row skipped\n"
               "usecasepoint-cli: standard input:8: column actors-1: \"1.5\" is not a whole number (0 to 1000); "
               "row skipped\n"
               "usecasepoint-cli: standard input:9: column actors-1: missing value (0 to 1000); row skipped\n"
               "usecasepoint-cli: standard input:10: column F1: \"-1\" is outside 0 to 5; row skipped\n"
               + skipped + "7 of 9 rows skipped\n"},
    BatchCase {"binary_row_skipped", std::string("F1\n1\n\x01\x02\n2\n"), 3, 3,
               allButF1 + "usecasepoint-cli: standard input:3: not text (byte 1 is a NUL, a control character or not UTF-8); "
               "row skipped\n" + skipped + "1 of 3 rows skipped\n"},
    BatchCase {"megabyte_line_skipped", "F1\n1\n" + std::string(1 << 20, '1') + "\n2\n", 3, 3,
               allButF1 + "usecasepoint-cli: standard input:3: line longer than 16384 bytes; row skipped\n"
               + skipped + "1 of 3 rows skipped\n"},
    BatchCase {"every_row_bad", "F1\n9\n9\n", 3, 1,
               allButF1 + "usecasepoint-cli: standard input:2: column F1: \"9\" is outside 0 to 5; row skipped\n"
               "usecasepoint-cli: standard input:3: column F1: \"9\" is outside 0 to 5; row skipped\n"
               + skipped + "2 of 2 rows skipped\n"}
), [](const testing::TestParamInfo<BatchCase> &info) { return std::string(info.param.name); });
// clang-format on

TEST(Batch, names_the_counts_and_ratings_its_header_leaves_out)
{
    const struct {
        std::string header;
        std::string missing;
    } cases[] = {
        {header.substr(0, header.size() - 1), ""},
        {"method,actors-1,actors-2,actors-3,use-cases-1,use-cases-2,use-cases-3", "F1 to F8, T01 to T13"},
        {"T13;actors-2;F3;F8;F5;project",
         "actors-1, actors-3, use-cases-1 to use-cases-3, F1, F2, F4, F6, F7, T01 to T12"},
    };
    for (const auto &c : cases) {
        std::vector<std::string> fields;
        ASSERT_EQ(csv::split(c.header, csv::delimiterOf(c.header), fields), "");
        estimate::BatchColumns columns;
        ASSERT_EQ(columns.readHeader(fields), "") << c.header;
        EXPECT_EQ(columns.missingInputs(), c.missing) << c.header;
    }
}

TEST(Batch, names_that_begin_like_a_formula_are_written_as_text_and_numbers_as_they_are)
{
    const struct {
        std::string_view name;
        char delimiter;
        std::string cell;
    } cells[] = {
        {"=1+2", ',', "\"'=1+2\""},
        {"+55 11 5555", ',', "\"'+55 11 5555\""},
        {"-2", ',', "\"'-2\""},
        {"@SUM(A1:A9)", ';', "\"'@SUM(A1:A9)\""},
        {"\tx", ',', "\"'\tx\""},
        {"\r=1", ';', "\"'\r=1\""},
        {"=A1;\"x\"", ';', "\"'=A1;\"\"x\"\"\""},
        // A spreadsheet trims blanks and reads quotes as quoting before it looks
        // for the sign.
        {" =1+1", ',', "\"' =1+1\""},
        {"\n=1+1", ',', "\"'\n=1+1\""},
        {" \r\n\v\f@x", ';', "\"' \r\n\v\f@x\""},
        {"\"=1+1\"", ',', "\"'\"\"=1+1\"\"\""},
        {" \" \"-1", ',', "\"' \"\" \"\"-1\""},
        {"\u00a0\u3000+1", ';', "\"'\u00a0\u3000+1\""},
        {"\ufeff=1", ',', "\"'\ufeff=1\""},
        {"\u205f=1", ',', "\"'\u205f=1\""}, // medium mathematical space
        {"\u2000\u200a\u202f-1", ';', "\"'\u2000\u200a\u202f-1\""},
        {"Loja = virtual", ',', "Loja = virtual"},
        {"  Loja - virtual", ',', "\"  Loja - virtual\""},
        {"\"Loja\" = 1", ',', "\"\"\"Loja\"\" = 1\""},
        {"\u00a0Loja", ',', "\u00a0Loja"},
        {"   ", ',', "\"   \""},
        {"'=1", ',', "'=1"},
        {"", ',', ""},
    };
    for (const auto &c : cells) {
        std::string out;
        csv::appendTextField(out, c.name, c.delimiter);
        EXPECT_EQ(out, c.cell) << c.name;
    }

    // Through a batch: the project is guarded, the results (F7's weighted -5) are not.
    const Ran ran
        = runCli({"--batch", "-"}, "project;F7\n=HYPERLINK(1);5\n-1;5\nLoja;5\n\" =1+1\";5\n\"\"\"=1+1\"\"\";5\n");
    ASSERT_EQ(ran.status, 0) << ran.err;
    const std::vector<std::string> lines = linesOf(ran.out);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_TRUE(lines[1].starts_with("2,\"'=HYPERLINK(1)\",Karner,")) << lines[1];
    EXPECT_TRUE(lines[2].starts_with("3,\"'-1\",Karner,")) << lines[2];
    EXPECT_TRUE(lines[3].starts_with("4,Loja,Karner,")) << lines[3];
    EXPECT_TRUE(lines[4].starts_with("5,\"' =1+1\",Karner,")) << lines[4];
    EXPECT_TRUE(lines[5].starts_with("6,\"'\"\"=1+1\"\"\",Karner,")) << lines[5];
    for (std::size_t row = 1; row < lines.size(); ++row)
        EXPECT_NE(lines[row].find(",-5,"), std::string::npos) << lines[row];
}

// Thousands of rows, past several chunks: threads change nothing in what is written.
TEST(Batch, threads_write_the_rows_in_order_as_one_thread_does)
{
    std::string input = header;
    std::mt19937 random(7);
    for (int row = 0; row < 5000; ++row) {
        input += "p" + std::to_string(row) + (row % 2 ? ",adaptado" : ",karner");
        for (int i = 0; i < 27; ++i)
            input += "," + std::to_string(row % 997 == 5 ? 9 : int(random() % (i < 6 ? 1001 : 6)));
        input += "\n";
    }
    std::string expected;
    for (const cli::Format format : {cli::Format::Csv, cli::Format::Json, cli::Format::Table}) {
        std::string first;
        for (const unsigned threads : {1U, 2U, 5U}) {
            cli::BatchSettings settings;
            settings.format = format;
            settings.separator = U',';
            settings.threads = threads;
            std::FILE *out = std::tmpfile();
            std::FILE *err = std::tmpfile();
            cli::BatchInput lines(input);
            EXPECT_EQ(cli::runBatch(lines, out, err, settings, "usecasepoint-cli"), cli::exitRowsSkipped);
            const std::string written = readAll(out);
            EXPECT_EQ(linesOf(readAll(err)).size(), 6u + 1u); // rows 5, 1002, 1999, 2996, 3993, 4990, and the count
            if (threads == 1)
                first = written;
            else
                EXPECT_EQ(written, first) << threads << " threads";
        }
        if (format == cli::Format::Csv) {
            const std::vector<std::string> rows = linesOf(first);
            ASSERT_EQ(rows.size(), 1u + 5000u - 6u);
            EXPECT_TRUE(rows[1].starts_with("2;p0;Karner;"));
            EXPECT_TRUE(rows.back().starts_with("5001;p4999;Adaptado;"));
        }
    }
}

// Runs a batch from a file or from bytes, cut into chunks of `chunkBytes` (0: the
// format's own).
Ran runBatchCut(const std::string &input, bool fromFile, std::size_t chunkBytes, unsigned threads,
                cli::Format format = cli::Format::Csv)
{
    cli::BatchSettings settings;
    settings.format = format;
    settings.sourceName = "-";
    settings.threads = threads;
    settings.chunkBytes = chunkBytes;
    std::FILE *in = std::tmpfile();
    std::fwrite(input.data(), 1, input.size(), in);
    std::rewind(in);
    std::FILE *out = std::tmpfile();
    std::FILE *err = std::tmpfile();
    Ran ran;
    if (fromFile) {
        cli::BatchInput lines(in);
        ran.status = cli::runBatch(lines, out, err, settings, "usecasepoint-cli");
    } else {
        cli::BatchInput lines(input);
        ran.status = cli::runBatch(lines, out, err, settings, "usecasepoint-cli");
    }
    std::fclose(in);
    ran.out = readAll(out);
    ran.err = readAll(err);
    return ran;
}

// The threads take the input in chunks of whole lines; wherever it is cut, every row
// keeps its line number and its report, and a line too long is refused whole. A
// quote does not join lines: a record is one line.
TEST(Batch, any_cut_of_the_input_keeps_each_rows_line_and_report)
{
    const std::string spaces(csv::maxLineBytes, ' ');
    struct Case {
        const char *name;
        std::string input;
        int status;
        std::size_t resultLines; // header included
        std::string err;
    };
    const std::vector<Case> cases {
        {"a_quoted_line_break_leaves_two_bad_rows", "project,F1\n\"Loja\nNova\",3\nFim,2\n", cli::exitRowsSkipped, 2,
         allButF1
             + "usecasepoint-cli: standard input:2: column 1 opens a quote that the line does not close; row "
               "skipped\n"
               "usecasepoint-cli: standard input:3: column 1 holds a quote but is not quoted; row skipped\n"
             + skipped + "2 of 3 rows skipped\n"},
        {"crlf_blank_lines_and_no_last_line_end", "F1\r\n\r\n1\r\n \t\r\n9\r\n2", cli::exitRowsSkipped, 3,
         allButF1 + "usecasepoint-cli: standard input:5: column F1: \"9\" is outside 0 to 5; row skipped\n" + skipped
             + "1 of 3 rows skipped\n"},
        // At the limit a "\r" is the line's end; one byte more is too long, before and
        // after a cut, and so is a line many times the limit.
        {"lines_at_and_over_the_limit",
         "F1\n" + spaces.substr(1) + "1\r\n" + spaces + "1\n" + std::string(5 * csv::maxLineBytes, '1') + "\n2\n",
         cli::exitRowsSkipped, 3,
         allButF1 + "usecasepoint-cli: standard input:3: line longer than 16384 bytes; row skipped\n"
             + "usecasepoint-cli: standard input:4: line longer than 16384 bytes; row skipped\n" + skipped
             + "2 of 4 rows skipped\n"},
        // A byte order mark is dropped from line 1 only, blank or not.
        {"byte_order_marks",
         "\xEF\xBB\xBF\n\n  \nF1\n3\n\xEF\xBB\xBF"
         "4\n",
         cli::exitRowsSkipped, 2,
         allButF1
             + "usecasepoint-cli: standard input:6: column F1: \"\xEF\xBB\xBF"
               "4\" is not a whole number (0 to 5); "
               "row skipped\n"
             + skipped + "1 of 2 rows skipped\n"},
        {"not_text_between_good_rows", std::string("F1\n1\n2\xC3\n\x01\n3\n"), cli::exitRowsSkipped, 3,
         allButF1
             + "usecasepoint-cli: standard input:3: not text (byte 2 is a NUL, a control character or not UTF-8); "
               "row skipped\n"
               "usecasepoint-cli: standard input:4: not text (byte 1 is a NUL, a control character or not UTF-8); "
               "row skipped\n"
             + skipped + "2 of 4 rows skipped\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Ran whole = runBatchCut(c.input, false, 0, 1);
        EXPECT_EQ(whole.status, c.status);
        EXPECT_EQ(whole.err, c.err);
        EXPECT_EQ(linesOf(whole.out).size(), c.resultLines);
        for (const bool fromFile : {false, true}) {
            for (const std::size_t chunkBytes : {std::size_t(1), std::size_t(2), std::size_t(7), std::size_t(4096)}) {
                for (const unsigned threads : {1U, 3U}) {
                    SCOPED_TRACE(testing::Message() << chunkBytes << " bytes a chunk, " << threads << " threads, "
                                                    << (fromFile ? "file" : "bytes"));
                    const Ran cut = runBatchCut(c.input, fromFile, chunkBytes, threads);
                    EXPECT_EQ(cut.status, c.status);
                    EXPECT_EQ(cut.err, c.err);
                    EXPECT_EQ(cut.out, whole.out);
                }
            }
        }
    }
}

// A table puts a blank line between two projects and none before the first, even
// when the chunks before it hold only bad rows.
TEST(Batch, a_table_is_its_projects_tables_one_blank_line_apart_however_cut)
{
    const std::string fourth = runBatchCut("F1\n\n\n1\n", false, 0, 1, cli::Format::Table).out;
    const std::string fifth = runBatchCut("F1\n\n\n\n2\n", false, 0, 1, cli::Format::Table).out;
    ASSERT_TRUE(fourth.starts_with("Projeto da linha 4\n")) << fourth;
    for (const std::size_t chunkBytes : {std::size_t(1), std::size_t(3), std::size_t(0)}) {
        for (const unsigned threads : {1U, 2U}) {
            SCOPED_TRACE(testing::Message() << chunkBytes << " bytes a chunk, " << threads << " threads");
            const Ran ran = runBatchCut("F1\n9\n9\n1\n2\n", false, chunkBytes, threads, cli::Format::Table);
            EXPECT_EQ(ran.status, cli::exitRowsSkipped);
            EXPECT_EQ(ran.out, fourth + "\n" + fifth);
        }
    }
}

TEST(Batch, unreadable_files_are_named)
{
    Ran ran = runCli({"--batch", "/nonexistent/projects.csv"});
    EXPECT_EQ(ran.status, cli::exitBadInput);
    EXPECT_EQ(ran.err, "usecasepoint-cli: cannot open /nonexistent/projects.csv: no such file or folder\n");
    ran = runCli({"--batch", "/"});
    EXPECT_EQ(ran.status, cli::exitBadInput);
    EXPECT_EQ(ran.err, "usecasepoint-cli: /: cannot read: it is a folder\n");
}

TEST(Batch, json_gives_one_object_a_line_and_table_one_block_a_project)
{
    const std::string input = "project;F1\n\"Loja; virtual\";2\nSegunda;3\n";
    const Ran json = runCli({"--batch", "-", "--format", "json"}, input);
    ASSERT_EQ(json.status, 0) << json.err;
    const std::vector<std::string> lines = linesOf(json.out);
    ASSERT_EQ(lines.size(), 2u);
    const QJsonObject first = QJsonDocument::fromJson(QByteArray::fromStdString(lines[0])).object();
    EXPECT_EQ(first.value("line").toInt(), 2);
    EXPECT_EQ(first.value("project").toString(), QStringLiteral("Loja; virtual"));
    EXPECT_EQ(first.value("results").toArray()[11].toObject().value("value").toString(), QStringLiteral("3"));

    const Ran table = runCli({"--batch", "-", "--format", "table"}, input);
    ASSERT_EQ(table.status, 0) << table.err;
    EXPECT_TRUE(table.out.starts_with("Projeto Loja; virtual (linha 2)\nAtores de peso 1")) << table.out;
    EXPECT_NE(table.out.find("\n\nProjeto Segunda (linha 3)\n"), std::string::npos);
}

// With standard output and error on one pipe (2>&1), a bad row's report comes
// between the results of the rows around it, in any format, many chunks apart.
TEST(Batch, reports_keep_their_place_among_the_results_on_one_pipe)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("projects.csv"));
    std::string csv = "project,actors-1\n";
    constexpr int rows = 3000; // past the buffers and the chunks
    for (int row = 1; row <= rows; ++row)
        csv += (row % 1000 == 500 ? "bad" : "p" + std::to_string(row)) + (row % 1000 == 500 ? ",x\n" : ",1\n");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(csv.data(), qint64(csv.size()));
    file.close();
    for (const char *format : {"csv", "json", "table"}) {
        SCOPED_TRACE(format);
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral(""));
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral(USECASEPOINT_CLI),
                      {QStringLiteral("--batch"), path, QStringLiteral("--format"), QString::fromLatin1(format)});
        ASSERT_TRUE(process.waitForFinished(10000));
        EXPECT_EQ(process.exitCode(), cli::exitRowsSkipped);
        const std::string both = process.readAll().toStdString();
        std::size_t last = 0;
        for (int row = 500; row < rows; row += 1000) {
            const std::string line = std::to_string(row + 1); // its line: the header is line 1
            const std::size_t before = both.find(std::string("p") + std::to_string(row - 1));
            const std::size_t report = both.find(path.toStdString() + ":" + line + ": ");
            const std::size_t after = both.find(std::string("p") + std::to_string(row + 1));
            ASSERT_NE(report, std::string::npos) << line;
            EXPECT_LT(last, before) << line;
            EXPECT_LT(before, report) << line;
            EXPECT_LT(report, after) << line;
            last = after;
        }
        EXPECT_TRUE(both.ends_with("3 of 3000 rows skipped\n")) << both.substr(both.size() - 200);
    }
}

TEST(Batch, the_documented_example_runs)
{
    const Ran ran = runCli({"--batch", USECASEPOINT_BATCH_EXAMPLE});
    EXPECT_EQ(ran.status, 0) << ran.err;
    EXPECT_EQ(linesOf(ran.out).size(), 4u);
}

} // namespace

TEST(Formats, table_and_json_end_with_the_productivity_suggestion)
{
    const struct {
        estimate::EnvironmentalRatings environmental;
        const char *sentence;
        const char *jsonTail; // the "productivity" object
    } cases[] = {
        {{3, 3, 3, 3, 3, 3, 3, 3},
         "Produtividade (Schneider e Winters): 0 fatores ambientais contra a equipe: "
         "sugere 20 horas por ponto, as mesmas da janela.",
         "\"productivity\": {\"against\": 0, \"hoursPerPoint\": 20, \"effort\": \"107.46\"}"},
        {{0, 0, 0, 3, 3, 3, 3, 3}, nullptr, "\"productivity\": {\"against\": 3, \"hoursPerPoint\": 28, \"effort\": \""},
        {{0, 0, 0, 0, 0, 0, 5, 5},
         nullptr,
         "\"productivity\": {\"against\": 8, \"hoursPerPoint\": null, \"effort\": null}"},
    };
    for (const auto &c : cases) {
        estimate::Inputs inputs;
        inputs.actors = {3, 3, 0}; // PTNA 9
        inputs.environmental = c.environmental;
        const estimate::Sheet sheet = estimate::calculated(inputs, U'.');
        std::string table;
        cli::appendTable(table, inputs, sheet, U'.', nullptr);
        const estimate::Productivity suggestion = estimate::productivity(inputs.environmental);
        EXPECT_NE(table.find("Produtividade (Schneider e Winters): " + estimate::productivitySentence(suggestion)),
                  std::string::npos)
            << table;
        if (c.sentence) {
            EXPECT_NE(table.find(c.sentence), std::string::npos) << table;
        }
        const auto effort = estimate::suggestedEffort(suggestion, sheet.text(estimate::Field::Ptuc), U'.');
        EXPECT_EQ(table.find("Esforço sugerido (h): ") != std::string::npos, effort.has_value()) << table;
        std::string json;
        cli::appendJson(json, inputs, sheet, U'.', nullptr);
        EXPECT_NE(json.find(c.jsonTail), std::string::npos) << json;
        if (effort) {
            EXPECT_NE(json.find("\"effort\": \"" + *effort + "\""), std::string::npos) << json;
        }
    }
}

TEST(EstimateFiles, each_is_computed_from_its_inputs_and_a_bad_one_is_reported_and_skipped)
{
    const std::string example = USECASEPOINT_EXAMPLE_ESTIMATE;
    const QTemporaryDir folder; // a name that no test beside this one can create
    ASSERT_TRUE(folder.isValid());
    const std::string missing = folder.filePath(QStringLiteral("sumiu.ucp")).toStdString();
    const estimatefile::Opened opened = estimatefile::load(QString::fromStdString(example), U',');
    ASSERT_TRUE(opened.document) << opened.error.toStdString();
    const estimate::Sheet expected = estimate::calculated(opened.document->inputs, U',');

    const Ran csv = runCli({"-f", "csv", "-s", ",", example, missing, example});
    EXPECT_EQ(csv.status, cli::exitRowsSkipped);
    EXPECT_EQ(csv.err, "usecasepoint-cli: " + missing + ": o arquivo não existe\n");
    const std::vector<std::string> lines = linesOf(csv.out);
    ASSERT_EQ(lines.size(), 3u) << csv.out; // one header, a row a file read
    EXPECT_TRUE(lines[0].starts_with("file;method;Atores de peso 1;")) << lines[0];
    EXPECT_EQ(lines[1], lines[2]);
    EXPECT_TRUE(lines[1].starts_with(example + ";" + estimate::methodInfo(opened.document->inputs.method).name + ";"))
        << lines[1];
    EXPECT_TRUE(
        lines[1].ends_with(";" + expected.text(estimate::Field::Ptuc) + ";" + expected.text(estimate::Field::Effort)))
        << lines[1];

    const Ran table = runCli({example});
    EXPECT_EQ(table.status, cli::exitOk) << table.err;
    EXPECT_TRUE(table.out.starts_with("Arquivo " + example + "\n")) << table.out;

    EXPECT_EQ(runCli({missing}).status, cli::exitBadInput);
    const Ran mixed = runCli({"-a", "1,2,3", example});
    EXPECT_EQ(mixed.status, cli::exitBadInput);
    EXPECT_NE(mixed.err.find("--actors cannot be used with estimate files"), std::string::npos) << mixed.err;
}

TEST(EstimateFiles, a_batch_file_given_without_batch_is_named_as_one)
{
    const QTemporaryDir scratch; // tests run side by side: the files are this test's alone
    ASSERT_TRUE(scratch.isValid());
    const std::string folder = scratch.path().toStdString();
    const auto write = [&](const std::string &name, const std::string &text) {
        const std::string path = folder + "/" + name;
        std::FILE *file = std::fopen(path.c_str(), "wb");
        std::fputs(text.c_str(), file);
        std::fclose(file);
        return path;
    };
    const std::string hint = "; it looks like a batch file (CSV): give it as --batch ";
    // By its name, and by a header of batch columns under another name.
    for (const std::string &path :
         {std::string(USECASEPOINT_BATCH_EXAMPLE), write("projetos.txt", "project;F1\nLoja;3\n")}) {
        const Ran ran = runCli({path});
        EXPECT_EQ(ran.status, cli::exitBadInput);
        EXPECT_TRUE(ran.err.starts_with("usecasepoint-cli: " + path + ": ")) << ran.err;
        EXPECT_TRUE(ran.err.ends_with(hint + path + "\n")) << ran.err;
    }
    // A team's history, by its header in any of its layouts, whatever its name; given
    // as a batch, it is named as a history too.
    const std::string historyHint = "; it looks like a history of finished projects (CSV): give it as --history ";
    for (const std::string &path :
         {write("historico.csv", "projeto;ptuc;horas reais\nLoja;100;2000\n"),
          write("history.txt", "project,ptuc,actual-hours\nLoja,100,2000\n"),
          write("feitos.csv", "project,method,actors-1,actual-hours\nLoja,karner,2,300\n"),
          write("ucp.csv", "Project_No;UAW;UUCW;TCF;ECF;Real_Effort_Person_Hours\n1;6;50;1;1;900\n")}) {
        const Ran ran = runCli({path});
        EXPECT_EQ(ran.status, cli::exitBadInput);
        EXPECT_TRUE(ran.err.ends_with(historyHint + path + "\n")) << ran.err;
        const Ran batched = runCli({"--batch", path});
        EXPECT_EQ(batched.status, cli::exitBadInput);
        EXPECT_TRUE(batched.err.ends_with(historyHint + path + "\n")) << batched.err;
    }
    // A list of actors and use cases, by its header, whatever its name.
    const std::string list = write("lista.csv", "kind;name;transactions\nuse-case;Comprar;9\n");
    const Ran listed = runCli({list});
    EXPECT_EQ(listed.status, cli::exitBadInput);
    EXPECT_TRUE(listed.err.ends_with("; it looks like a list of actors and use cases (CSV): give it as --inventory "
                                     + list + "\n"))
        << listed.err;
    // Text that is no estimate and no batch file: the reason alone.
    const Ran other = runCli({write("notas.ucp", "project notes, F1\n")});
    EXPECT_EQ(other.status, cli::exitBadInput);
    EXPECT_EQ(other.err.find("batch"), std::string::npos) << other.err;
}

// A script gets the reason and a status, never a wait: size, limit and what to do.
TEST(EstimateFiles, one_past_the_size_limit_is_refused_with_its_size_and_what_to_do)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string large = folder.filePath(QStringLiteral("grande.ucp")).toStdString();
    {
        QFile file(QString::fromStdString(large));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(estimatefile::maxFileSize + 5 * (1 << 20)));
    }
    const std::string said = "usecasepoint-cli: " + large
        + ": o arquivo tem 21 MiB, mais que os 16 MiB que um arquivo de estimativa pode ter; se veio de uma versão "
          "anterior deste programa, que gravava listas longas com recuo, grave-o sem os espaços (por exemplo, com jq "
          "-c) e abra-o de novo; senão, divida a lista de atores e casos de uso em estimativas menores\n";
    const std::string example = USECASEPOINT_EXAMPLE_ESTIMATE;

    const Ran alone = runCli({large});
    EXPECT_EQ(alone.status, cli::exitBadInput);
    EXPECT_EQ(alone.err, said);
    EXPECT_EQ(alone.out, "");
    // Beside a good file, the good one is still computed.
    const Ran mixed = runCli({"-f", "csv", example, large});
    EXPECT_EQ(mixed.status, cli::exitRowsSkipped);
    EXPECT_EQ(mixed.err, said);
    EXPECT_EQ(linesOf(mixed.out).size(), 2u) << mixed.out;
}

// ---- lists of actors and use cases ----

const std::string sampleList = "kind;name;interface;transactions;class;note\n"
                               "actor;Cliente;gui;;;\n"
                               "actor;Banco;protocol;;;\n"
                               "actor;Correios;api;;average;API instável\n"
                               "use-case;Comprar;;9;;\n"
                               "use-case;Pagar;;4;;\n"
                               "use-case;Cancelar;;4;complex;estorno manual\n"
                               "use-case;Consultar pedido;;2;;\n";

TEST(Inventory, counts_are_the_list_totals_and_give_what_the_same_counts_typed_give)
{
    // Actors: simple 0, average 2, complex 1; use cases: simple 1, average 1, complex 2.
    const std::vector<std::string> rest {"-m", "adaptado", "-e", "5,4,3,2,1,0,1,2", "-f"};
    for (const char *format : {"table", "json"}) {
        std::vector<std::string> listed {"--inventory", "-"};
        std::vector<std::string> typed {"-a", "0,2,1", "-u", "1,1,2"};
        for (const std::string &argument : rest) {
            listed.push_back(argument);
            typed.push_back(argument);
        }
        listed.emplace_back(format);
        typed.emplace_back(format);
        const Ran fromList = runCli(listed, sampleList);
        const Ran fromCounts = runCli(typed);
        ASSERT_EQ(fromList.status, cli::exitOk) << fromList.err;
        EXPECT_EQ(fromList.err, "");
        if (std::string(format) == "table") {
            const std::string block = "Atores da lista (3): simples 0, médio 2, complexo 1\n"
                                      "Casos de uso da lista (4): simples 1, médio 1, complexo 2\n"
                                      "Na fronteira entre duas classes:\n"
                                      "  Pagar: 4 transações: com uma a menos seria simples.\n"
                                      "\n";
            EXPECT_EQ(fromList.out, block + fromCounts.out);
        } else {
            QJsonObject list = QJsonDocument::fromJson(QByteArray::fromStdString(fromList.out)).object();
            const QJsonArray items = list.take(QStringLiteral("items")).toArray();
            EXPECT_EQ(list, QJsonDocument::fromJson(QByteArray::fromStdString(fromCounts.out)).object());
            ASSERT_EQ(items.size(), 7);
            const auto item = [&](qsizetype at) {
                return QString::fromUtf8(QJsonDocument(items[at].toObject()).toJson(QJsonDocument::Compact))
                    .toStdString();
            };
            EXPECT_EQ(item(0),
                      R"({"class":"complex","interface":"gui","kind":"actor","name":"Cliente","note":"",)"
                      R"("set-by-hand":false})");
            EXPECT_EQ(item(2),
                      R"({"class":"average","interface":"api","kind":"actor","name":"Correios",)"
                      R"("note":"API instável","set-by-hand":true})");
            EXPECT_EQ(item(4),
                      R"({"boundary":"4 transações: com uma a menos seria simples.","class":"average",)"
                      R"("kind":"use-case","name":"Pagar","note":"","set-by-hand":false,"transactions":4})");
            // Set by hand, the rule's boundary does not apply.
            EXPECT_EQ(item(5),
                      R"({"class":"complex","kind":"use-case","name":"Cancelar","note":"estorno manual",)"
                      R"("set-by-hand":true,"transactions":4})");
        }
    }
}

TEST(Inventory, totals_past_a_thousand_are_used_as_they_are_and_repeated_names_warned)
{
    std::string list = "kind,name,transactions\n";
    for (int i = 0; i < 1500; ++i)
        list += "use-case,Relatório " + std::to_string(i % 1000) + ",2\n";
    const QTemporaryDir folder; // tests run side by side: the list is this test's alone
    ASSERT_TRUE(folder.isValid());
    const std::string path = folder.filePath(QStringLiteral("lista.csv")).toStdString();
    std::FILE *file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs(list.c_str(), file);
    std::fclose(file);

    const Ran ran = runCli({"--inventory", path, "-f", "json", "-m", "adaptado"});
    ASSERT_EQ(ran.status, cli::exitOk) << ran.err;
    EXPECT_TRUE(ran.err.starts_with("usecasepoint-cli: " + path
                                    + ": warning: use cases named more than once: \"Relatório 0\", \"Relatório 1\", "))
        << ran.err;
    // 500 names repeat: the first ten, then how many more.
    EXPECT_TRUE(ran.err.ends_with(", \"Relatório 9\" … and 490 more\n")) << ran.err;
    EXPECT_EQ(linesOf(ran.err).size(), 1u);
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(ran.out)).object();
    EXPECT_EQ(json[QStringLiteral("items")].toArray().size(), 1500);
    QJsonValue simpleRow; // 1500 simple use cases of weight 5
    for (const QJsonValue &result : json[QStringLiteral("results")].toArray())
        if (result[QStringLiteral("field")] == QStringLiteral("Edit5"))
            simpleRow = result[QStringLiteral("value")];
    EXPECT_EQ(simpleRow, QStringLiteral("7500"));
}

struct InventoryMistake {
    const char *name;
    std::string list;
    std::string err; // after "usecasepoint-cli: standard input"
};
void PrintTo(const InventoryMistake &mistake, std::ostream *os)
{
    *os << mistake.name;
}

class InventoryMistakes : public testing::TestWithParam<InventoryMistake>
{
};

TEST_P(InventoryMistakes, refuse_the_whole_list_by_line_and_column_and_compute_nothing)
{
    const Ran ran = runCli({"--inventory", "-", "-f", "json"}, GetParam().list);
    EXPECT_EQ(ran.status, cli::exitBadInput);
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(ran.err, GetParam().err + "usecasepoint-cli: standard input: the list is refused, nothing computed\n");
}

const std::string listInput = "usecasepoint-cli: standard input";
// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, InventoryMistakes, testing::Values(
    InventoryMistake {"empty_file", "",
                      listInput + ": o arquivo está vazio: falta o cabeçalho com as colunas (kind, name, interface, "
                      "transactions, class, note, transactions-least, transactions-most, package).\n"},
    InventoryMistake {"unknown_column", "kind,name,transaction\n",
                      listInput + ":1: column 3: «transaction» não é uma coluna da lista; as colunas são kind, name, "
                      "interface, transactions, class, note, transactions-least, transactions-most, package.\n"},
    InventoryMistake {"bad_rows_after_good_ones", "kind,name,interface,transactions\n"
                                                  "actor,Cliente,gui,\n"
                                                  "use-case,Pagar,,0\n"
                                                  "use-case,Somar,,2.5\n"
                                                  "actor,Banco,telex,\n"
                                                  "robô,Banco,gui,\n"
                                                  "use-case,Comprar,,4,extra\n",
                      listInput + ":3: column transactions: «0» não vale como transações: um caso de uso tem ao menos "
                      "1 transação.\n"
                      + listInput + ":4: column transactions: «2.5» não vale como transações: informe um número "
                      "inteiro de 1 a 1000000.\n"
                      + listInput + ":5: column interface: a interface «telex» não é nenhuma das aceitas: API (api); "
                      "protocolo, terminal ou banco de dados (protocol); interface gráfica ou web (gui).\n"
                      + listInput + ":6: column kind: o tipo «robô» não é válido: informe «actor» ou «use-case».\n"
                      + listInput + ":7: a linha tem 5 valores, e o cabeçalho nomeia 4 colunas.\n"},
    InventoryMistake {"huge_transactions", "kind,name,transactions\nuse-case,Tudo,1e9\nuse-case,Mais,1000001\n",
                      listInput + ":2: column transactions: «1e9» não vale como transações: informe um número inteiro "
                      "de 1 a 1000000.\n"
                      + listInput + ":3: column transactions: «1000001» não vale como transações: o máximo é "
                      "1000000.\n"},
    InventoryMistake {"unclosed_quote", "kind,name,transactions\nuse-case,\"Pagar,4\n",
                      listInput + ":2: column name: as aspas abertas não se fecham: o campo iria até o fim do "
                      "arquivo ou passaria do tamanho de uma linha.\n"}
), [](const testing::TestParamInfo<InventoryMistake> &info) { return std::string(info.param.name); });
// clang-format on

TEST(Inventory, an_unreadable_list_is_named)
{
    Ran ran = runCli({"--inventory", "/nonexistent/lista.csv"});
    EXPECT_EQ(ran.status, cli::exitBadInput);
    EXPECT_EQ(ran.err, "usecasepoint-cli: cannot open /nonexistent/lista.csv: no such file or folder\n");
    ran = runCli({"--inventory", "/"});
    EXPECT_EQ(ran.status, cli::exitBadInput);
    EXPECT_EQ(ran.err, "usecasepoint-cli: /: cannot read: it is a folder\n");
}

// ---- what is no regular file, and inputs without end ----

namespace {

// The program as a child process, with standard input from `inputFile` (none when
// empty) and its address space limited to `addressBytes` (0: none); never waited
// for longer than ten seconds, so that a hang fails instead of holding the suite.
struct Child {
    bool finished = false;
    int status = -1;
    std::string err;
};
Child runChild(const QStringList &arguments, const QString &inputFile = {}, rlim_t addressBytes = 0)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral(""));
    process.setProcessEnvironment(environment);
    if (!inputFile.isEmpty())
        process.setStandardInputFile(inputFile);
    else
        process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    if (addressBytes)
        process.setChildProcessModifier([addressBytes] {
            const rlimit limit {addressBytes, addressBytes};
            setrlimit(RLIMIT_AS, &limit);
        });
    process.start(QStringLiteral(USECASEPOINT_CLI), arguments);
    Child child;
    child.finished = process.waitForFinished(10000);
    if (!child.finished) {
        process.kill();
        process.waitForFinished();
        return child;
    }
    child.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    child.err = process.readAllStandardError().toStdString();
    return child;
}

} // namespace

struct SpecialFile {
    const char *name;
    std::vector<std::string> arguments; // "FIFO" stands for a FIFO of the test's own
    const char *said;
};
class SpecialFiles : public testing::TestWithParam<SpecialFile>
{
};
TEST_P(SpecialFiles, are_refused_at_once_with_status_2)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string fifo = folder.filePath(QStringLiteral("f.ucp")).toStdString();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    QStringList arguments;
    std::string named;
    for (const std::string &argument : GetParam().arguments) {
        const std::string given = argument == "FIFO" ? fifo : argument;
        if (!given.starts_with('-'))
            named = given;
        arguments << QString::fromStdString(given);
    }
    const Child child = runChild(arguments);
    ASSERT_TRUE(child.finished) << "still reading " << named;
    EXPECT_EQ(child.status, cli::exitBadInput);
    EXPECT_NE(child.err.find(named + ": " + GetParam().said), std::string::npos) << child.err;
    EXPECT_EQ(std::count(child.err.begin(), child.err.end(), '\n'), 1) << child.err;
}
const char *const notRegular = "not a regular file (a FIFO, a device or a socket)";
// clang-format off
INSTANTIATE_TEST_SUITE_P(CommandLine, SpecialFiles, testing::Values(
    // An estimate's name: the loader's refusal, with no hint read from it.
    SpecialFile {"estimate_fifo", {"FIFO"}, "it is not a regular file"},
    SpecialFile {"estimate_zero", {"/dev/zero"}, "it is not a regular file"},
    SpecialFile {"batch_fifo", {"-b", "FIFO"}, notRegular},
    SpecialFile {"batch_full", {"--batch", "/dev/full"}, notRegular},
    SpecialFile {"inventory_fifo", {"-i", "FIFO"}, notRegular},
    SpecialFile {"inventory_zero", {"--inventory", "/dev/zero"}, notRegular},
    SpecialFile {"history_fifo", {"--history", "FIFO"}, notRegular},
    SpecialFile {"history_full", {"--history", "/dev/full"}, notRegular}
), [](const testing::TestParamInfo<SpecialFile> &info) { return std::string(info.param.name); });
// clang-format on

TEST(EndlessInput, a_device_on_standard_input_is_read_only_to_the_bound)
{
    const std::string ranOn = "runs past ";
    for (const char *option : {"--batch", "--inventory"}) {
        const Child child = runChild({QString::fromLatin1(option), QStringLiteral("-")}, QStringLiteral("/dev/zero"));
        ASSERT_TRUE(child.finished) << option << " - < /dev/zero";
        EXPECT_EQ(child.status, cli::exitBadInput) << option;
        EXPECT_NE(child.err.find(ranOn), std::string::npos) << option << ": " << child.err;
    }
}

// A line past the limit is passed over to its end when it ends within
// csv::maxSkippedBytes past it; a longer one stops the reading, from a file or
// from memory alike, and what follows it is not read.
TEST(EndlessInput, a_line_past_the_bound_stops_the_reading_and_one_within_it_is_passed_over)
{
    const std::string row = "A,4,10,2\n";
    struct Case {
        std::size_t longLine; // bytes, before its "\n"
        bool abandoned;
    };
    for (const Case c : {Case {csv::maxLineBytes + csv::maxSkippedBytes + 1, false},
                         Case {csv::maxLineBytes + csv::maxSkippedBytes + 2, true}}) {
        const std::string input
            = "project,use-cases-2,use-cases-1,actors-1\n" + row + std::string(c.longLine, 'x') + "\n" + row;
        const Ran ran = runCli({"--batch", "-"}, input);
        EXPECT_EQ(ran.err.find("a line runs past") != std::string::npos, c.abandoned) << ran.err;
        EXPECT_EQ(std::count(ran.out.begin(), ran.out.end(), '\n'), c.abandoned ? 2 : 3) << ran.out;
        EXPECT_NE(ran.err.find(":3: line longer than"), std::string::npos) << ran.err; // the long line, refused
        EXPECT_EQ(ran.status, c.abandoned ? cli::exitBadInput : cli::exitRowsSkipped);

        csv::LineReader lines(input);
        csv::Line line;
        std::size_t count = 0;
        while (lines.next(line))
            ++count;
        EXPECT_EQ(count, c.abandoned ? 3u : 4u);
        EXPECT_EQ(lines.abandoned(), c.abandoned);
        EXPECT_EQ(lines.readFailed(), c.abandoned);
    }
}

TEST(EndlessInput, a_list_on_standard_input_past_its_bound_is_refused_by_line)
{
    const std::string header = "kind,name,transactions\n";
    const Ran ran = runCli({"--inventory", "-"},
                           header + "use-case,Pagar,4\n"
                               + std::string(imports::maxInventoryLineBytes + csv::maxSkippedBytes + 10, 'x'));
    EXPECT_EQ(ran.status, cli::exitBadInput);
    EXPECT_EQ(ran.err,
              "usecasepoint-cli: standard input: line 3 runs past "
                  + std::to_string(imports::maxInventoryLineBytes + csv::maxSkippedBytes)
                  + " bytes: the rest is not read\n");
    EXPECT_EQ(ran.out, "");
}

TEST(Inventory, a_list_of_more_items_than_the_limit_is_refused_at_the_first_one_past_it)
{
    std::string input = "kind,name,interface\n";
    const std::string item = "actor,a,api\n";
    input.reserve(input.size() + (imports::mostInventoryItems + 1) * item.size());
    for (std::size_t i = 0; i <= imports::mostInventoryItems; ++i)
        input += item;
    const Ran ran = runCli({"--inventory", "-"}, input);
    EXPECT_EQ(ran.status, cli::exitBadInput);
    EXPECT_NE(ran.err.find("standard input:" + std::to_string(imports::mostInventoryItems + 2) + ": "),
              std::string::npos)
        << ran.err.substr(0, 500);
    EXPECT_NE(ran.err.find(std::to_string(imports::mostInventoryItems)), std::string::npos);
    EXPECT_EQ(ran.out, "");
}

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_UNDEFINED__)
TEST(Inventory, running_out_of_memory_is_said_and_ends_with_status_2)
{
    // Under the item limit, yet more than 120 MB of address space holds.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("list.csv"));
    {
        std::FILE *file = std::fopen(path.toLocal8Bit().constData(), "wb");
        ASSERT_NE(file, nullptr);
        std::fputs("kind,name,interface\n", file);
        for (std::size_t i = 0; i < imports::mostInventoryItems - 100'000; ++i)
            std::fputs("actor,a,api\n", file);
        std::fclose(file);
    }
    const Child child = runChild({QStringLiteral("--inventory"), QStringLiteral("-")}, path, 120u << 20);
    ASSERT_TRUE(child.finished);
    EXPECT_EQ(child.status, cli::exitBadInput);
    EXPECT_EQ(child.err, "usecasepoint-cli: out of memory: the input is too large to be held; split it\n");
}
#endif
