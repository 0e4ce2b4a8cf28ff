// SPDX-License-Identifier: GPL-3.0-or-later
// usecasepoint-cli with a team's history and the effort options: the calibration
// report and its figures against the calibration's own, the columns they add,
// and what bad histories and option values give.

#include "calibration/calibration.h"
#include "calibration/csvhistory.h"
#include "calibration/figures.h"
#include "cli/batch.h"
#include "cli/cli.h"
#include "cli/historyreport.h"
#include "estimatefile/estimatefile.h"
#include "numbers/numbers.h"
#include "tests/support/RunCli.h"
#include "translations/Catalogues.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A temporary folder for one test's input files. The folder is deleted with the object, so a Files
// must outlive each run that reads a path it gave out.
class Files
{
public:
    // Returns the full path to hand to the command line. A second write to the same name replaces
    // the first. The check inside is an EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    std::string write(const std::string &name, const std::string &text)
    {
        const QString path = dir.filePath(QString::fromStdString(name));
        // The name may contain a folder, as in "team/a.ucp"; opening the file would fail if that
        // folder did not exist yet.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // Written as raw bytes with an explicit length and without text mode, so the zero bytes of
        // a UTF-16 history and the line ends arrive unchanged. The QFile closes on return, before
        // the program under test opens the path.
        file.write(text.data(), qint64(text.size()));
        return path.toStdString();
    }
    // Builds the path and creates nothing; the caller makes the folder.
    std::string path(const std::string &name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }

private:
    QTemporaryDir dir;
};

// Five finished projects in the batch's columns: their PTUCs are the batch's.
const std::string batchHistory
    = "project,method,actors-1,actors-2,actors-3,use-cases-1,use-cases-2,use-cases-3,F1,F2,F3,F4,F5,F6,F7,F8,"
      "actual-hours\n"
      "Loja,karner,2,1,3,4,10,2,3,3,3,3,3,3,3,3,2000\n"
      "Banco,adaptado,1,0,2,5,8,1,4,4,3,2,5,1,0,2,5400.5\n"
      "RH,karner,0,3,1,2,2,2,1,1,1,1,1,1,5,5,900\n"
      "Frota,adaptado,2,2,2,3,3,3,3,3,3,3,3,3,3,3,4100\n"
      "Portal,karner,1,1,1,9,6,3,2,4,2,4,2,4,2,4,1500\n";

} // namespace

// The expected figures come from calling the calibration code directly on the same text that the
// program reads from the file. The test thus checks that the command line passes them through
// unaltered, not that the arithmetic is right.
TEST(History, the_report_and_the_effort_columns_give_the_calibration_s_own_figures_and_texts)
{
    Files files;
    const std::string path = files.write("h.csv", batchHistory);
    csv::LineReader lines(batchHistory);
    const calibration::History history = calibration::readHistory(lines);
    const auto expected = calibration::calibrate(history.projects);
    // Stops here if no calibration came out, since the lines below dereference it.
    ASSERT_TRUE(expected);

    for (const char32_t separator : {U'.', U','}) {
        SCOPED_TRACE(separator == U',' ? "comma" : "point");
        const Ran report = runCli({"--history", path, "-s", separator == U',' ? "," : "."});
        EXPECT_EQ(report.status, cli::exitOk) << report.err;
        // Compared whole, so any further warning would fail the test. This one is expected because
        // the history has columns for F1 to F8 but none for T01 to T13.
        EXPECT_EQ(report.err,
                  "usecasepoint-cli: --history: " + path
                      + ": warning: colunas ausentes contam como 0, como no modo em lote: T01 a T13\n");
        EXPECT_NE(report.out.find("Histórico: " + path
                                  + " (colunas do modo em lote com actual-hours)\n"
                                    "Projetos usados: 5\nProjetos deixados de fora: 0\n"
                                    "Taxa calibrada: "
                                  + calibration::rateSummary(*expected, separator) + "\n"),
                  std::string::npos)
            << report.out;
        // Each row is checked as a full line: label, values in order, then the line end. Column
        // widths are left open, because the values are searched for after any number of spaces.
        for (const calibration::FigureRow &row : calibration::figureRows(*expected, separator)) {
            // The row's label, then each model's text in order.
            const std::size_t at = report.out.find("\n" + row.label + " ");
            ASSERT_NE(at, std::string::npos) << row.label;
            // Points at the space after the label, since `at` is the newline before it. For a
            // label of 3 bytes found at 10, the label fills 11 to 13 and `from` is 14.
            std::size_t from = at + row.label.size() + 1;
            for (const std::string &value : row.values) {
                const std::size_t found = report.out.find(" " + value, from);
                ASSERT_NE(found, std::string::npos) << row.label << ": " << value;
                // Moves to just past the value and its leading space, so the next search cannot
                // match the same text again.
                from = found + value.size() + 1;
            }
            // The first line end after the label must come right after the last value. This
            // catches an additional value, and also a value that was found on a later line.
            EXPECT_EQ(report.out.find('\n', at + 1), from) << row.label;
        }
        for (const std::string &verdict : calibration::verdicts(*expected))
            EXPECT_NE(report.out.find(verdict), std::string::npos);
    }

    // A project's calibrated effort is its PTUC times the same rate and quartiles.
    const Ran project = runCli({"--history", path, "-a", "2,1,3", "-u", "4,10,2", "-e", "3,3,3,3,3,3,3,3"});
    // The project has the same counts and environmental ratings as the history's first row, now
    // given as options.
    ASSERT_EQ(project.status, cli::exitOk) << project.err;
    estimate::Inputs inputs;
    inputs.actors = {2, 1, 3};
    inputs.useCases = {4, 10, 2};
    inputs.environmental = {3, 3, 3, 3, 3, 3, 3, 3};
    // Read back from the text the sheet shows, so the expected effort starts from the written PTUC
    // with whatever rounding that text has.
    const long double ptuc
        = numbers::readDecimal(estimate::calculated(inputs, U'.').shown(estimate::Field::Ptuc), U'.');
    const std::string effort = calibration::calibratedEffortText(calibration::calibratedEffort(ptuc, *expected), U'.');
    // The newlines on both sides make this a match of the whole line, not of a number that merely
    // starts the same.
    EXPECT_NE(project.out.find("\nEsforço calibrado: " + effort + "\n"), std::string::npos) << project.out;

    // JSON: the same figures under English keys.
    const Ran json = runCli({"--history", path, "--format", "json"});
    ASSERT_EQ(json.status, cli::exitOk);
    // The rate and the errors are quoted texts in the JSON while the project count is a bare
    // number, hence the different quoting in these pairs.
    for (const std::string &pair : {std::string("\"layout\": \"batch-columns\""), std::string("\"projects\": 5"),
                                    "\"hoursPerPoint\": \"" + numbers::decimalText(expected->rate, U'.') + "\"",
                                    "\"mae\": \"" + numbers::decimalText(expected->calibrated.mae, U'.') + "\"",
                                    "\"sa\": \"" + numbers::decimalText(expected->fixed.sa, U'.') + "\""})
        EXPECT_NE(json.out.find(pair), std::string::npos) << pair;
}

TEST(History, adds_its_columns_after_the_window_s_and_leaves_the_rest_byte_for_byte)
{
    Files files;
    const std::string history = files.write("h.csv", batchHistory);
    const std::string batch = "project,actors-1,use-cases-2,F1\nA,2,3,3\nB,1,1,5\n";
    // The same batch is run twice, first plain and then with the history and effort options, so
    // the first output serves as the reference for the second.
    const Ran before = runCli({"--batch", "-"}, batch);
    const Ran after = runCli({"--batch", "-", "--history", history, "--hours-per-point", "calibrated",
                              "--cost-per-hour", "50", "--currency", "R$"},
                             batch);
    ASSERT_EQ(after.status, before.status) << after.err;
    const auto beforeLines = QString::fromStdString(before.out).split('\n');
    const auto afterLines = QString::fromStdString(after.out).split('\n');
    // Checked before the loop, which uses one index for both lists.
    ASSERT_EQ(afterLines.size(), beforeLines.size());
    EXPECT_EQ(afterLines[0],
              beforeLines[0]
                  + ",calibrated-hours,calibrated-low-hours,calibrated-high-hours,rate-source,hours-per-point,"
                    "effort-hours,person-days,person-months,cost,currency");
    // Starts after the header and stops before the last element, which is the empty string that
    // split leaves after the final newline. For two projects the list has 4 elements and the loop
    // visits 1 and 2.
    for (qsizetype i = 1; i + 1 < afterLines.size(); ++i) {
        EXPECT_TRUE(afterLines[i].startsWith(beforeLines[i] + ",")) << afterLines[i].toStdString();
        // Equal comma counts mean that each row fills as many columns as the header names; none of
        // the values here contains a comma.
        EXPECT_EQ(afterLines[i].count(','), afterLines[0].count(','));
        // Counted from the end, -1 is the currency, -5 to -2 run from effort-hours to cost, and -6
        // is hours-per-point. Those middle values are taken from the line itself, so what is
        // really pinned down is "calibrated" just before them and "R$" at the end.
        EXPECT_TRUE(afterLines[i].endsWith(",calibrated," + afterLines[i].section(',', -6, -6) + ","
                                           + afterLines[i].section(',', -5, -2) + ",R$"));
    }

    // Days, months and cost from the hours at the typed rate, under the workload given.
    const Ran typed = runCli({"-a", "0,0,10", "--hours-per-point", "12,5", "--hours-per-day", "6", "--hours-per-month",
                              "120", "--cost-per-hour", "100", "-f", "json"});
    // The rate typed as "12,5" is read as 12.5. The 315 hours are 52.5 days of 6 hours, 2.625
    // months of 120 hours shown as 2.6, and 31500.00 at 100 an hour. No currency was given, so its
    // text is empty.
    ASSERT_EQ(typed.status, cli::exitOk) << typed.err;
    // PTUC 30 x 1.4 x 0.6 = 25.2 points, 315 hours.
    EXPECT_NE(typed.out.find("\"effort\": {\"rateSource\": \"typed\", \"hoursPerPoint\": \"12.5\", \"hours\": \"315\", "
                             "\"personDays\": \"52.5\", \"personMonths\": \"2.6\", \"hoursPerDay\": \"6\", "
                             "\"hoursPerMonth\": \"120\", \"costPerHour\": \"100\", \"cost\": \"31500.00\", "
                             "\"currency\": \"\"}\n}\n"),
              std::string::npos)
        << typed.out;
}

// One run of the program and what it must say. The name becomes part of the test's name, so it
// must be unique in the table and made of letters, digits and underscores.
struct BadInput {
    const char *name;
    std::vector<std::string> arguments; // "HISTORY" stands for the history's path
    // Left empty, no file is written and the path stays empty. The text "<empty>" stands for a
    // file of no bytes, which an empty string could not express here.
    std::string history; // written to a file, or, ending in "/", a folder made of `files`
    std::vector<std::pair<std::string, std::string>> files;
    int status;
    std::vector<std::string> inErr; // each found on standard error
    std::vector<std::string> inOut; // each found on standard output; none: nothing written
};

// The case's name, not its bytes, in the test's output.
void PrintTo(const BadInput &input, std::ostream *out)
{
    *out << input.name;
}

class BadInputs : public testing::TestWithParam<BadInput>
{
};

TEST_P(BadInputs, say_what_is_wrong_and_use_what_is_good)
{
    const BadInput &c = GetParam();
    Files files;
    // Stays empty for cases without a history; their arguments do not contain the placeholder.
    std::string path;
    // The trailing slash chooses a folder. It also lets the names in `files` be appended directly:
    // "team/" and "a.ucp" give "team/a.ucp".
    if (!c.history.empty() && c.history.back() == '/') {
        path = files.path(c.history);
        QDir().mkpath(QString::fromStdString(path));
        for (const auto &[name, text] : c.files)
            files.write(c.history + name, text);
    } else if (!c.history.empty()) {
        path = files.write("history.csv", c.history == "<empty>" ? std::string() : c.history);
    }
    // Copied because the parameter is const and shared; the placeholder is replaced in the copy.
    std::vector<std::string> arguments = c.arguments;
    for (std::string &argument : arguments)
        if (argument == "HISTORY")
            argument = path;
    const Ran ran = runCli(arguments);
    // Standard error is attached to the failure message, as it tells why the program ended with
    // another status.
    EXPECT_EQ(ran.status, c.status) << ran.err;
    for (const std::string &text : c.inErr)
        EXPECT_NE(ran.err.find(text), std::string::npos) << "expected on stderr: " << text << "\ngot: " << ran.err;
    // With no expected texts the loop below would check nothing, so the rule that a refused run
    // writes nothing to standard output is tested here.
    if (c.inOut.empty()) {
        EXPECT_EQ(ran.out, "");
    }
    for (const std::string &text : c.inOut)
        EXPECT_NE(ran.out.find(text), std::string::npos) << "expected on stdout: " << text << "\ngot: " << ran.out;
}

// An estimate file with some counts and, above 0, the hours the project took.
std::string estimateFile(long double actualHours)
{
    // The counts are fixed, so the files made here have the same PTUC and differ in their hours
    // alone.
    estimate::Inputs inputs;
    inputs.actors = {2, 1, 3};
    inputs.useCases = {4, 10, 2};
    estimate::Details details;
    // With 0 the field is left unset, which gives a valid estimate of a project without its actual
    // hours: the folder case expects d.ucp to be left out for that.
    if (actualHours > 0)
        details.effort.actualHours = actualHours;
    return estimatefile::toJson(inputs, estimate::calculated(inputs, U'.'), details).toStdString();
}

const std::string ptucHeader = "project,ptuc,actual-hours\n";
const std::string threeGood = "A,100,2000\nB,50,1200\nC,80,1500\n";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, BadInputs, testing::Values(
    BadInput {"text_for_hours_a_day", {"--hours-per-day", "eight"}, "", {}, cli::exitBadInput,
              {"--hours-per-day: \"eight\" is not a number"}, {}},
    BadInput {"zero_hours_a_month", {"--hours-per-month", "0"}, "", {}, cli::exitBadInput,
              {"--hours-per-month: \"0\" is not above 0"}, {}},
    BadInput {"negative_cost", {"--cost-per-hour", "-5"}, "", {}, cli::exitBadInput,
              {"--cost-per-hour: \"-5\" is not above 0"}, {}},
    BadInput {"nan_rate", {"--hours-per-point", "nan"}, "", {}, cli::exitBadInput,
              {"--hours-per-point: \"nan\" is not a number (give hours a point, window, schneider-winters or "
               "calibrated)"}, {}},
    BadInput {"infinite_cost", {"--cost-per-hour", "inf"}, "", {}, cli::exitBadInput,
              {"--cost-per-hour: \"inf\" is not a number"}, {}},
    BadInput {"huge_rate", {"--hours-per-point", "1e13"}, "", {}, cli::exitBadInput,
              {"--hours-per-point: \"1e13\" is more than 1000000000000"}, {}},
    BadInput {"calibrated_without_history", {"--hours-per-point", "calibrated"}, "", {}, cli::exitBadInput,
              {"--hours-per-point: calibrated needs --history"}, {}},
    BadInput {"currency_without_cost", {"--currency", "R$"}, "", {}, cli::exitBadInput,
              {"--currency names the money of --cost-per-hour"}, {}},
    BadInput {"effort_options_without_a_project", {"--history", "HISTORY", "--hours-per-day", "6"},
              ptucHeader + threeGood, {}, cli::exitBadInput, {"the effort options need a project"}, {}},
    BadInput {"a_file_that_is_not_there", {"--history", "/nonexistent/h.csv"}, "", {}, cli::exitBadInput,
              {"--history: cannot open /nonexistent/h.csv: "}, {}},
    BadInput {"an_empty_file", {"--history", "HISTORY"}, "<empty>", {}, cli::exitBadInput,
              {"o arquivo está vazio"}, {}},
    BadInput {"an_unknown_header", {"--history", "HISTORY", "-a", "1,1,1"}, "name,hours\nA,10\n", {},
              cli::exitBadInput, {"o cabeçalho não é de um histórico conhecido"}, {}},
    BadInput {"fewer_than_three_usable", {"--history", "HISTORY"}, ptucHeader + "A,100,2000\nB,0,5\nC,7,x\n", {},
              cli::exitBadInput,
              {"1 project usable, at least 3 needed", "warning: left out: linha 3 (B): PTUC zero: «0»",
               "warning: left out: linha 4 (C): esforço real não é um número: «x»"}, {}},
    BadInput {"bad_rows_left_out_and_good_ones_used", {"--history", "HISTORY"},
              ptucHeader + threeGood + "neg,10,-5\nnan,nan,5\nzero,10,0\ntext,ten,5\nblank,10,\n", {}, cli::exitOk,
              {}, {"Projetos usados: 3\nProjetos deixados de fora: 5\n", "  linha 5 (neg): esforço real negativo: «-5»\n",
                   "  linha 9 (blank): esforço real em branco\n"}},
    BadInput {"left_out_rows_listed_then_counted", {"--history", "HISTORY"},
              ptucHeader + threeGood + [] { std::string rows; for (int i = 0; i < 14; ++i) rows += "z,0,1\n"; return rows; }(),
              {}, cli::exitOk, {}, {"Projetos deixados de fora: 14\n", "  linha 14 (z): PTUC zero: «0»\n  e mais 4\n"}},
    BadInput {"a_ten_million_hour_outlier_named_and_used", {"--history", "HISTORY"},
              ptucHeader + threeGood + "D,90,1700\nHuge,100,10000000\n", {}, cli::exitOk,
              // Worded by the core, in Portuguese with no catalogue (the built program's are in cli_language_test).
              {"warning: 1 projeto leva muito mais ou muito menos horas por ponto que os outros",
               "\"Huge\" (linha 6) com 100000.00 h/ponto"}, {"Projetos usados: 5\n"}},
    BadInput {"a_thousands_separator_refuses_the_history", {"--history", "HISTORY"},
              ptucHeader + threeGood + "D,100,\"2,000\"\n", {}, cli::exitBadInput,
              {"linha 5, coluna 3 (actual-hours): «2,000» pode ter separador de milhar ou decimal; escreva 2000 ou "
               "2,0"}, {}},
    BadInput {"a_typed_rate_that_reads_two_ways", {"-a", "1,1,1", "--hours-per-point", "2.000"}, "", {},
              cli::exitBadInput,
              {"--hours-per-point: \"2.000\" could have a thousands or a decimal separator: write 2000 or 2.0"}, {}},
    BadInput {"a_typed_cost_that_reads_two_ways", {"-a", "1,1,1", "--cost-per-hour", "1,500"}, "", {},
              cli::exitBadInput,
              {"--cost-per-hour: \"1,500\" could have a thousands or a decimal separator: write 1500 or 1,5"}, {}},
    BadInput {"a_utf16_history_is_named", {"--history", "HISTORY"},
              [] { std::string text = "\xFF\xFE"; for (const char c : ptucHeader + threeGood) text.append({c, '\0'}); return text; }(),
              {}, cli::exitBadInput, {"o arquivo é UTF-16: salve-o como UTF-8"}, {}},
    BadInput {"many_names_given_twice_listed_then_counted", {"--history", "HISTORY"},
              ptucHeader + [] { std::string rows; for (int i = 0; i < 1012; ++i) rows += "P" + std::to_string(i) + ",10,200\nP" + std::to_string(i) + ",10,210\n"; return rows; }(),
              {}, cli::exitOk,
              {"each project used: \"P0\", \"P1\", \"P2\", \"P3\", \"P4\", \"P5\", \"P6\", \"P7\", \"P8\", "
               "\"P9\" … and 1,002 more\n"}, {"Projetos usados: 2024\n"}},
    BadInput {"names_given_twice_warned_and_used", {"--history", "HISTORY"}, ptucHeader + threeGood + "A,90,1700\n",
              {}, cli::exitOk, {"warning: project names given more than once, each project used: \"A\""},
              {"Projetos usados: 4\n"}},
    BadInput {"rows_left_out_beside_a_project_go_to_standard_error", {"--history", "HISTORY", "-a", "1,1,1"},
              ptucHeader + threeGood + "neg,10,-5\n", {}, cli::exitOk,
              {"warning: left out: linha 5 (neg): esforço real negativo: «-5»"}, {"Esforço calibrado: "}},
    BadInput {"a_line_too_long_is_left_out", {"--history", "HISTORY"},
              ptucHeader + threeGood + "long," + std::string(20000, '1') + ",5\n", {}, cli::exitOk, {},
              {"  linha 5: linha longa demais\n"}},
    BadInput {"a_folder_s_estimates_used_and_the_others_named", {"--history", "HISTORY"}, "team/",
              {{"a.ucp", estimateFile(1000)}, {"b.ucp", estimateFile(1500)}, {"c.ucp", estimateFile(2100)},
               {"d.ucp", estimateFile(0)}, {"broken.ucp", "{"}, {"readme.md", "x"}}, cli::exitOk,
              {"warning: 1 file not named .ucp left unread"},
              {"(pasta de estimativas .ucp)\nProjetos usados: 3\nProjetos deixados de fora: 2\n",
               "  d.ucp: sem o esforço real do projeto concluído\n", "  broken.ucp: "}},
    BadInput {"a_folder_with_foreign_files_and_no_estimates", {"--history", "HISTORY"}, "folder/",
              {{"notes.txt", "nothing"}, {"broken.ucp", "not json"}, {"photo.png", "\x89PNG"}}, cli::exitBadInput,
              {"warning: 2 files not named .ucp left unread", "0 projects usable, at least 3 needed",
               "warning: left out: broken.ucp: "}, {}}
), [](const testing::TestParamInfo<BadInput> &info) { return std::string(info.param.name); });
// clang-format on

TEST(History, counts_past_the_listed_names_are_grouped_as_the_command_line_s_language_writes_them)
{
    // Far more names than are listed, so that the remaining count has five digits and needs a
    // group separator.
    std::vector<std::string> names;
    for (int i = 0; i < 100'000; ++i)
        names.push_back("Caso " + std::to_string(i));
    // The views point into the strings of `names`, which must not be changed or destroyed while
    // they are in use.
    const std::vector<std::string_view> views(names.begin(), names.end());
    // No language chosen must group as English does, with commas; Portuguese uses points and its
    // own closing words.
    const struct {
        std::optional<language::Language> language;
        std::vector<std::pair<std::size_t, std::string>> counts;
        std::string ending;
    } cases[] = {
        {std::nullopt, {{0, "0"}, {999, "999"}, {1000, "1,000"}, {1'234'567, "1,234,567"}}, " … and 99,990 more"},
        {language::Language::English, {{99'990, "99,990"}}, " … and 99,990 more"},
        {language::Language::Portuguese, {{999, "999"}, {1000, "1.000"}, {1'234'567, "1.234.567"}}, " … e mais 99.990"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ending);
        // Sets the language for the whole process, so it has to come before the texts are made,
        // and it stays in force until the next call.
        language::useInCommandLine(c.language);
        for (const auto &[count, text] : c.counts)
            EXPECT_EQ(cli::plannerCount(count), text);
        // 10 of the 100,000 names are listed, which leaves 99,990 to be counted in the ending.
        const std::string listed = cli::listedNames(views);
        EXPECT_TRUE(listed.starts_with("\"Caso 0\", \"Caso 1\", ")) << listed;
        EXPECT_TRUE(listed.ends_with("\"Caso 9\"" + c.ending)) << listed;
        // "Caso 10" would be the eleventh name, and is also the start of "Caso 100" and others, so
        // one search rules out many names past the tenth.
        EXPECT_EQ(listed.find("Caso 10"), std::string::npos);
    }
    // Undoes the language set by the last case, which would otherwise change the messages that
    // later tests in this process compare.
    language::useInCommandLine(std::nullopt);
    language::installTranslator(nullptr); // as the other tests of this program run it
    // Ten names or fewer are all listed, with no count.
    EXPECT_EQ(cli::listedNames({views.begin(), views.begin() + 10}).find("more"), std::string::npos);
}
