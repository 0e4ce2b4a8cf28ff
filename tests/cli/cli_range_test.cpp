// SPDX-License-Identifier: GPL-3.0-or-later
// usecasepoint-cli --range: the percentiles from a history against the formula
// worked by hand, the cone at a stage, the columns it adds in each format, an
// estimate file that keeps what its range needs, and the values refused.

#include "calibration/calibration.h"
#include "cli/batch.h"
#include "cli/cli.h"
#include "estimate/estimate.h"
#include "estimatefile/estimatefile.h"
#include "numbers/numbers.h"
#include "tests/support/HandWorkedHistory.h"
#include "tests/support/RunCli.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Five finished projects whose rates are 15, 20, 25, 30 and 40 h a point: the
// calibrated rate is 25. Leaving each out, the others' median and e_i:
//   15: 27.5 -> 6/11;  20: 27.5 -> 8/11;  25: 25 -> 1;  30: 22.5 -> 4/3;  40: 22.5 -> 16/9.
// Type 7 quantiles at 4p: P10 = 6.8/11, P50 = 1, P80 = 12.8/9, P90 = 1.6.
// 100 complex actors and nothing else give PTUC 252 (300 x 1.4 x 0.6), 6300 h at
// 25: P10 = 6300 x 6.8/11, P50 = 6300, P80 = 8960, P90 = 10080.
const std::string history = "project,ptuc,actual-hours\n"
                            "A,100,1500\n"
                            "B,100,2000\n"
                            "C,50,1250\n"
                            "D,200,6000\n"
                            "E,100,4000\n";
// Shared by the tests below: PTUC 252, so 6300 h at the history's rate of 25 and 5040 h at the
// window's 20.
const std::vector<std::string> project {"-a", "0,0,100"};

struct ByHand {
    int percent;
    long double hours;
};
// P80, for example, sits at position 0.8 x 4 = 3.2 among the sorted e_i, a fifth of the way from
// 12/9 to 16/9: 12.8/9, and 6300 x 12.8/9 = 8960.
const std::vector<ByHand> byHand {{10, 6300 * 6.8L / 11}, {50, 6300}, {80, 8960}, {90, 10080}};

// The formula computed on its own: e_i re-sorting the others for each project,
// then PTUC x r x Q_p(e), as JSON writes a number.
std::string formulaHours(int percent)
{
    // The same five projects as the history text, written again as numbers. The two have to be
    // changed together.
    const std::vector<std::pair<long double, long double>> projects {
        {100, 1500}, {100, 2000}, {50, 1250}, {200, 6000}, {100, 4000}};
    std::vector<long double> e;
    for (std::size_t i = 0; i < projects.size(); ++i) {
        std::vector<long double> others;
        for (std::size_t j = 0; j < projects.size(); ++j)
            if (j != i)
                others.push_back(projects[j].second / projects[j].first);
        std::sort(others.begin(), others.end());
        // Leaving one of five out gives four rates, so the median is the mean of the middle two.
        // For the first project the others are 20, 25, 30 and 40, the median 27.5 and e = 15/27.5
        // = 6/11. A history of another size would need other indices.
        const long double median = (others[1] + others[2]) / 2;
        e.push_back(projects[i].second / projects[i].first / median);
    }
    std::sort(e.begin(), e.end());
    // The 4 is the number of e values less one: 10 per cent gives position 0.4, between the first
    // value and the second.
    const long double position = static_cast<long double>(percent) / 100 * 4;
    const auto below = static_cast<std::size_t>(std::floor(position));
    // The test on the size keeps e[below + 1] inside the vector: at the last position there is no
    // next value to interpolate to, and the largest is taken.
    const long double q = below + 1 >= e.size()
        ? e.back()
        : e[below] + (position - static_cast<long double>(below)) * (e[below + 1] - e[below]);
    // Written by the library's own number formatter, so the result can be compared with the
    // program's output as text and not only within a tolerance.
    return numbers::decimalText(252 * 25.0L * q, U'.');
}

// Keeps the files of one test in a directory that goes away with the object, so it must be
// declared in a scope that covers every run using its paths.
class Folder
{
public:
    std::string write(const std::string &name, const std::string &text)
    {
        const QString path = dir.filePath(QString::fromStdString(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), qint64(text.size()));
        return path.toStdString();
    }

private:
    QTemporaryDir dir;
};

std::vector<std::string> with(std::vector<std::string> arguments, const std::vector<std::string> &more)
{
    // The first list is taken by value, so the shared project arguments are copied and stay the
    // same for the next test.
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

std::string between(const std::string &text, const std::string &from, const std::string &to)
{
    // The result includes both markers and ends at the first closing marker after the opening one.
    // With \"}}\" that is where the percentiles and the range around them close together. An
    // opening marker that is not found gives an empty string.
    const std::size_t start = text.find(from);
    if (start == std::string::npos)
        return {};
    return text.substr(start, text.find(to, start) - start + to.size());
}

} // namespace

TEST(Range, the_history_s_json_percentiles_are_the_formula_s_to_the_last_digit)
{
    Folder folder;
    const std::string path = folder.write("h.csv", history);
    const Ran ran = runCli(with(project, {"--history", path, "--range", "--format", "json"}));
    ASSERT_EQ(ran.status, cli::exitOk) << ran.err;
    // Compared as raw text, which also fixes the order of the keys, the spacing and the digits;
    // parsing would hide a difference in the last one.
    EXPECT_EQ(between(ran.out, "\"effort-range\"", "}}"),
              "\"effort-range\": {\"source\": \"history\", \"projects\": 5, \"percentiles\": {\"10\": "
                  + formulaHours(10) + ", \"50\": " + formulaHours(50) + ", \"80\": " + formulaHours(80)
                  + ", \"90\": " + formulaHours(90) + "}}");
    const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(ran.out)).object();
    const QJsonObject percentiles = root["effort-range"].toObject()["percentiles"].toObject();
    // No --percentiles was given, so these four are what --range gives by default.
    ASSERT_EQ(percentiles.size(), 4);
    for (const ByHand &row : byHand)
        EXPECT_NEAR(percentiles[QString::number(row.percent)].toDouble(), static_cast<double>(row.hours), 1e-9)
            << row.percent;
}

TEST(Range, the_table_and_csv_carry_the_same_percentiles)
{
    Folder folder;
    const std::string path = folder.write("h.csv", history);
    // Each line is worked from the unrounded hours. P10 is 3894.545... h, shown as 3895, but the
    // person-days are 486.8 and the cost at 100 an hour is 389.454,55, not 389.500,00.
    const Ran table = runCli(
        with(project, {"--history", path, "--range", "--cost-per-hour", "100", "--currency", "R$", "-s", ","}));
    ASSERT_EQ(table.status, cli::exitOk) << table.err;
    EXPECT_NE(table.out.find("Faixa de esforço: histórico de 5 projetos da equipe\n"
                             "  P10: 3895 h, 486,8 pessoas-dia, R$ 389.454,55\n"
                             "  P50: 6300 h, 787,5 pessoas-dia, R$ 630.000,00\n"
                             "  P80: 8960 h, 1120,0 pessoas-dia, R$ 896.000,00\n"
                             "  P90: 10080 h, 1260,0 pessoas-dia, R$ 1.008.000,00\n"
                             "Os percentis extremos se apoiam em só 5 projetos.\n"),
              std::string::npos)
        << table.out;

    // --percentiles asks for the range without --range, and the values are given in falling order
    // to check that the columns still come out rising.
    const Ran csv = runCli(with(project, {"--history", path, "--percentiles", "90,10", "--format", "csv"}));
    ASSERT_EQ(csv.status, cli::exitOk) << csv.err;
    const std::string header = csv.out.substr(0, csv.out.find('\n'));
    EXPECT_TRUE(header.ends_with(",p10-hours,p90-hours")) << header;
    const std::string row = csv.out.substr(csv.out.find('\n') + 1);
    // The CSV keeps the full digits where the table rounds, and the newline in the match makes
    // these the last two cells of the row.
    EXPECT_TRUE(row.ends_with("," + formulaHours(10) + "," + formulaHours(90) + "\n")) << row;
}

TEST(Range, the_cone_at_a_stage_gives_its_bounds_as_p10_and_p90)
{
    // PTUC 252 at the window's 20 h: 5040 h, 0.67x to 1.5x.
    const Ran ran = runCli(with(project, {"--stage", "requisitos-completos", "--format", "json"}));
    ASSERT_EQ(ran.status, cli::exitOk) << ran.err;
    const QJsonObject range
        = QJsonDocument::fromJson(QByteArray::fromStdString(ran.out)).object()["effort-range"].toObject();
    EXPECT_EQ(range["source"].toString(), "cone");
    // The stage was given by its Portuguese name; the JSON writes the English one whichever was
    // used.
    EXPECT_EQ(range["stage"].toString(), "requirements-complete");
    const QJsonObject percentiles = range["percentiles"].toObject();
    EXPECT_NEAR(percentiles["10"].toDouble(), 5040 * 0.67, 1e-6);
    // The middle of the cone is the estimate itself, not scaled by either bound, so it is compared
    // exactly. The bounds are 5040 x 0.67 = 3376.8 and 5040 x 1.5 = 7560.
    EXPECT_EQ(percentiles["50"].toDouble(), 5040);
    EXPECT_NEAR(percentiles["90"].toDouble(), 5040 * 1.5, 1e-6);
    // The history wins over the stage.
    Folder folder;
    const std::string path = folder.write("h.csv", history);
    const Ran both = runCli(with(project, {"--history", path, "--stage", "initial-concept", "--format", "json"}));
    EXPECT_NE(both.out.find("\"source\": \"history\""), std::string::npos) << both.out;
}

TEST(Range, an_estimate_file_keeps_what_its_range_needs)
{
    Folder folder;
    const std::string path = folder.write("h.csv", history);
    const Ran calibrated = runCli(with(project, {"--history", path, "--range", "--format", "json"}));
    const std::string expected = between(calibrated.out, "\"effort-range\"", "}}");
    // Without this, two runs that both printed no range would compare as equal empty strings
    // further down, and the test would pass.
    ASSERT_FALSE(expected.empty()) << calibrated.out;

    // The history's calibration, kept in a file, gives the same range without it.
    estimate::Inputs inputs;
    inputs.actors = {0, 0, 100};
    estimate::Details details;
    details.effort.rate = estimate::RateSource::Calibrated;
    // Has to stand for the same five projects as the history text, because the range from the file
    // is compared with the history run's character by character.
    details.effort.calibration = handWorkedCalibration();
    const std::string kept = folder.write(
        "e.ucp", estimatefile::toJson(inputs, estimate::calculated(inputs, U'.'), details).toStdString());
    const Ran fromFile = runCli({"--range", kept, "--format", "json"});
    ASSERT_EQ(fromFile.status, cli::exitOk) << fromFile.err;
    EXPECT_EQ(between(fromFile.out, "\"effort-range\"", "}}"), expected);

    // Without a calibration, the stage the file keeps gives the cone.
    details.effort = {};
    // The plan was emptied first because a calibration wins over a stage, and the cone would not
    // be used while one is kept.
    details.properties.stage = estimate::Stage::DetailedDesignComplete;
    const std::string staged = folder.write(
        "s.ucp", estimatefile::toJson(inputs, estimate::calculated(inputs, U'.'), details).toStdString());
    const Ran cone = runCli({"--range", staged, "--format", "json"});
    ASSERT_EQ(cone.status, cli::exitOk) << cone.err;
    EXPECT_NE(cone.out.find("\"source\": \"cone\", \"stage\": \"detailed-design-complete\""), std::string::npos)
        << cone.out;
    // --stage over the file's own.
    const Ran over = runCli({"--stage", "initial-concept", staged, "--format", "json"});
    EXPECT_NE(over.out.find("\"stage\": \"initial-concept\""), std::string::npos) << over.out;

    // A file with neither has no range: said in the table, null in JSON, empty cells in CSV.
    details.properties.stage.reset();
    details.properties.project = "Sem faixa";
    const std::string bare = folder.write(
        "b.ucp", estimatefile::toJson(inputs, estimate::calculated(inputs, U'.'), details).toStdString());
    EXPECT_NE(runCli({"--range", bare}).out.find("Faixa de esforço: nenhuma"), std::string::npos);
    EXPECT_NE(runCli({"--range", bare, "--format", "json"}).out.find("\"effort-range\": null"), std::string::npos);
    // The two files share one header, so the file with no range needs empty cells to keep its row
    // in line with the staged one.
    const Ran csv = runCli({"--range", bare, staged, "--format", "csv"});
    ASSERT_EQ(csv.status, cli::exitOk) << csv.err;
    std::vector<std::string> rows;
    // Splits on newlines; each piece starts just after the newline before it, and text with no
    // newline at its end would not be collected.
    for (std::size_t at = 0, end; (end = csv.out.find('\n', at)) != std::string::npos; at = end + 1)
        rows.push_back(csv.out.substr(at, end - at));
    ASSERT_EQ(rows.size(), 3u) << csv.out;
    EXPECT_TRUE(rows[0].ends_with(",p10-hours,p50-hours,p80-hours,p90-hours")) << rows[0];
    // Four commas at the end of the row are four empty cells, one for each default percentile.
    EXPECT_TRUE(rows[1].ends_with(",,,,")) << rows[1];
    // The staged file's P50 is its effort at the rate, 252 x 20 h, in the column before P80's and P90's.
    const std::size_t p90 = rows[2].rfind(','), p80 = rows[2].rfind(',', p90 - 1), p50 = rows[2].rfind(',', p80 - 1);
    // The cells are found from the end of the row backwards, so columns added before the range do
    // not disturb the check.
    EXPECT_EQ(rows[2].substr(p50 + 1, p80 - p50 - 1), "5040") << rows[2];
}

TEST(Range, bad_values_are_refused_naming_the_value_and_the_rule)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // Each message is searched for inside standard error, so text around it is allowed. In
    // \"10,0\" the good value comes first, to check that the message names the one refused.
    const std::vector<Case> cases {
        {{"--stage", "design"},
         "--stage: unknown stage \"design\" (initial-concept, approved-definition, "
         "requirements-complete, interface-design-complete, detailed-design-complete; or in Portuguese, "
         "concepcao-inicial, definicao-aprovada, requisitos-completos, interface-projetada, "
         "projeto-detalhado)"},
        {{"--stage", "initial-concept", "--percentiles", "10,0"},
         "--percentiles: \"0\" is not a whole per cent from 1 to 99"},
        {{"--stage", "initial-concept", "--percentiles", "100"},
         "--percentiles: \"100\" is not a whole per cent from 1 to 99"},
        {{"--stage", "initial-concept", "--percentiles", "12.5"},
         "--percentiles: \"12.5\" is not a whole per cent from 1 to 99"},
        {{"--stage", "initial-concept", "--percentiles", "10;90"}, "--percentiles: values are separated by commas"},
        {{"--range"}, "--range needs --history"},
    };
    for (const Case &c : cases) {
        const Ran ran = runCli(with(project, c.arguments));
        // The project arguments are valid in every case, so the refusal can only come from the
        // options added to them.
        EXPECT_EQ(ran.status, cli::exitBadInput) << c.message;
        EXPECT_NE(ran.err.find(c.message), std::string::npos) << ran.err;
        // A refused run prints nothing on standard output, so a partial result cannot be taken for
        // an estimate.
        EXPECT_TRUE(ran.out.empty()) << ran.out;
    }
}

TEST(Range, a_batch_gives_each_row_its_range)
{
    const std::string batch = "project,actors-3\nUm,100\nDois,50\n";
    // The \"-\" makes the batch come from standard input, which runCli is given as its second
    // argument.
    const Ran ran = runCli({"--batch", "-", "--stage", "initial-concept", "--percentiles", "50"}, batch);
    ASSERT_EQ(ran.status, cli::exitOk) << ran.err;
    const std::string header = ran.out.substr(0, ran.out.find('\n'));
    EXPECT_TRUE(header.ends_with(",p50-hours")) << header;
    // P50 is the effort at the rate: 5040 h and half of it.
    EXPECT_NE(ran.out.find(",5040\n"), std::string::npos) << ran.out;
    // 50 actors give 150 x 1.4 x 0.6 = 126 points, and 126 x 20 = 2520 h. The newline in the
    // search ties the value to the last column, the one the range added.
    EXPECT_NE(ran.out.find(",2520\n"), std::string::npos) << ran.out;
}
