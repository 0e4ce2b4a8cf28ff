// SPDX-License-Identifier: GPL-3.0-or-later
// The command line with three-point inputs: --range's JSON from the seed and the
// draws, the same each run, and bad --draws and --seed refused with the rule.

#include "tests/support/RunCli.h"

#include "estimate/details.h"
#include "estimatefile/estimatefile.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A use case unsure across a boundary, one sure of itself.
const std::string unsureList = "kind,name,transactions,transactions-least,transactions-most\n"
                               "use-case,Pagar,5,2,12\n"
                               "use-case,Sair,1,,\n";

QJsonObject rangeOf(const Ran &ran)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(ran.out))
        .object()[QLatin1String("effort-range")]
        .toObject();
}

TEST(CliThreePoint, the_json_gives_the_range_from_the_seed_and_the_draws_the_same_each_run)
{
    const std::vector<std::string> arguments {"--inventory", "-",  "--format", "json", "--range",
                                              "--seed",      "42", "--draws",  "3000"};
    const Ran first = runCli(arguments, unsureList);
    ASSERT_EQ(first.status, 0) << first.err;
    const QJsonObject range = rangeOf(first);
    EXPECT_EQ(range[QLatin1String("source")].toString(), QStringLiteral("three-point"));
    EXPECT_EQ(range[QLatin1String("draws")].toInt(), 3000);
    EXPECT_EQ(range[QLatin1String("seed")].toInt(), 42);
    const QJsonObject hours = range[QLatin1String("percentiles")].toObject();
    const QJsonObject ptuc = range[QLatin1String("ucp-percentiles")].toObject();
    ASSERT_EQ(hours.keys(), (QStringList {"10", "50", "80", "90"}));
    for (const QString &key : hours.keys()) {
        // The window's 20 hours a point, on each percentile of the PTUC.
        EXPECT_NEAR(hours[key].toDouble(), 20 * ptuc[key].toDouble(), 1e-9) << key.toStdString();
        EXPECT_GT(ptuc[key].toDouble(), 0);
    }
    EXPECT_LT(ptuc[QLatin1String("10")].toDouble(), ptuc[QLatin1String("90")].toDouble());
    EXPECT_EQ(runCli(arguments, unsureList).out, first.out);
    // Another seed draws otherwise; without --range the output is what it always was;
    // a list without ranges is no source for one, and --range is refused as with no list.
    std::vector<std::string> other = arguments;
    other[6] = "43";
    EXPECT_NE(runCli(other, unsureList).out, first.out);
    const Ran plain = runCli({"--inventory", "-", "--format", "json"}, unsureList);
    EXPECT_EQ(plain.out.find("effort-range"), std::string::npos);
    const Ran sure
        = runCli({"--inventory", "-", "--format", "json", "--range"}, "kind,name,transactions\nuse-case,Sair,1\n");
    EXPECT_EQ(sure.status, 2);
    EXPECT_TRUE(sure.out.empty());
    EXPECT_NE(sure.err.find("--range needs --history"), std::string::npos) << sure.err;
    // With a stage beside them, the three-point inputs still come first.
    std::vector<std::string> staged = arguments;
    staged.insert(staged.end(), {"--stage", "requirements-complete"});
    EXPECT_EQ(runCli(staged, unsureList).out, first.out);
}

TEST(CliThreePoint, an_estimate_files_seed_and_draws_give_its_range_and_the_options_win_over_them)
{
    QTemporaryDir folder;
    estimate::Details details;
    details.threePoint.ratings[0] = estimate::Spread {1, 5};
    details.threePoint.seed = 9;
    details.threePoint.draws = 500;
    estimate::Inputs inputs;
    inputs.useCases = {3, 2, 1};
    inputs.environmental[0] = 3;
    const QString file = folder.filePath(QStringLiteral("incerta.ucp"));
    ASSERT_EQ(estimatefile::save(file, inputs, estimate::calculated(inputs, U'.'), details), QString());
    const Ran own = runCli({"--format", "json", "--range", file.toStdString()});
    ASSERT_EQ(own.status, 0) << own.err;
    const QJsonObject range = rangeOf(own);
    EXPECT_EQ(range[QLatin1String("seed")].toInt(), 9);
    EXPECT_EQ(range[QLatin1String("draws")].toInt(), 500);
    const QJsonObject given = rangeOf(runCli({"--format", "json", "--range", "--draws", "700", file.toStdString()}));
    EXPECT_EQ(given[QLatin1String("draws")].toInt(), 700);
    EXPECT_EQ(given[QLatin1String("seed")].toInt(), 9);
}

TEST(CliThreePoint, bad_draws_and_seeds_are_refused_with_the_value_and_the_rule)
{
    struct Case {
        std::vector<std::string> arguments;
        const char *says;
    };
    for (const Case &c : {
             Case {{"--draws", "0"}, "--draws: \"0\" não vale como número de sorteios"},
             Case {{"--draws", "10000001"}, "--draws: \"10000001\" não vale como número de sorteios"},
             Case {{"--draws", "2.5"}, "--draws: \"2.5\" não vale"},
             Case {{"--seed", "-1"}, "--seed: \"-1\" não vale como semente"},
             Case {{"--seed", "18446744073709551616"}, "de 0 a 18446744073709551615"},
             Case {{"--seed", "x"}, "--seed: \"x\" não vale como semente"},
         }) {
        std::vector<std::string> arguments {"--use-cases", "1,2,3"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const Ran ran = runCli(arguments);
        EXPECT_EQ(ran.status, 2) << c.says;
        EXPECT_NE(ran.err.find(c.says), std::string::npos) << ran.err;
        EXPECT_TRUE(ran.out.empty());
    }
    // A list whose least passes its most: refused, naming the line and the rule.
    const Ran list = runCli({"--inventory", "-"}, "kind,name,transactions,transactions-least\nuse-case,Pagar,3,5\n");
    EXPECT_EQ(list.status, 2);
    EXPECT_NE(list.err.find("o mínimo 5 passa do máximo 3"), std::string::npos) << list.err;
}

} // namespace
