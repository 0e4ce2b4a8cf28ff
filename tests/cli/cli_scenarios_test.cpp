// SPDX-License-Identifier: GPL-3.0-or-later
// usecasepoint-cli FILE.ucp --scenarios: each scenario's figures after the base's,
// in each format the same as an estimate file made of that scenario alone; and
// --scenarios refused without an estimate file.

#include "calibration/calibration.h"
#include "cli/batch.h"
#include "estimate/scenarios.h"
#include "estimatefile/estimatefile.h"
#include "tests/support/HandWorkedHistory.h"
#include "tests/support/RunCli.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An estimate at a stage, with two scenarios: one with a history and a rate of
// its own, one with its team rated better; and each scenario as a file alone,
// at the base's stage, which is a scenario's too.
struct Files {
    QTemporaryDir dir;
    std::string withScenarios;
    std::vector<std::string> names;
    std::vector<std::string> alone;

    Files()
    {
        estimate::Inputs inputs;
        inputs.actors = {0, 0, 100};
        estimate::Details details;
        details.properties.stage = estimate::Stage::RequirementsComplete;
        estimate::Scenario history = estimate::scenarioOf("com histórico", inputs, details);
        history.inputs.actors = {0, 0, 50};
        history.details.effort.rate = estimate::RateSource::Calibrated;
        history.details.effort.calibration = handWorkedCalibration();
        history.details.effort.workload.costPerHour = 100;
        estimate::Scenario rated = estimate::scenarioOf("equipe, \"experiente\"", inputs, details);
        rated.inputs.environmental = {5, 5, 5, 5, 5, 5, 0, 0};
        details.scenarios = {history, rated};
        withScenarios = save("base.ucp", inputs, details);
        for (const estimate::Scenario &scenario : details.scenarios) {
            estimate::Details own;
            own.effort = scenario.details.effort;
            own.properties.stage = details.properties.stage;
            names.push_back(scenario.name);
            alone.push_back(save("alone" + std::to_string(alone.size()) + ".ucp", scenario.inputs, own));
        }
    }

    std::string save(const std::string &name, const estimate::Inputs &inputs, const estimate::Details &details)
    {
        const QString path = dir.filePath(QString::fromStdString(name));
        EXPECT_EQ(estimatefile::save(path, inputs, estimate::calculated(inputs, U'.'), details), QString());
        return path.toStdString();
    }
};

QJsonObject objectOf(const std::string &json)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
}

// What follows `from` in `text`, up to `to` (or the end).
std::string after(const std::string &text, const std::string &from, const std::string &to = {})
{
    const std::size_t start = text.find(from);
    if (start == std::string::npos)
        return "(no " + from + ")";
    const std::size_t begin = start + from.size();
    const std::size_t end = to.empty() ? std::string::npos : text.find(to, begin);
    return text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

} // namespace

TEST(Scenarios, the_jsons_scenarios_are_each_an_estimate_file_of_that_scenario_alone)
{
    const Files files;
    const Ran ran = runCli({files.withScenarios, "--scenarios", "--range", "--format", "json"});
    ASSERT_EQ(ran.status, cli::exitOk) << ran.err;
    QJsonObject base = objectOf(ran.out);
    const QJsonArray scenarios = base.take("scenarios").toArray();
    ASSERT_EQ(scenarios.size(), 2) << ran.out;
    // The base as it is without --scenarios, byte for byte but the member added.
    const Ran without = runCli({files.withScenarios, "--range", "--format", "json"});
    ASSERT_EQ(without.status, cli::exitOk) << without.err;
    EXPECT_EQ(without.out.find("scenarios"), std::string::npos);
    EXPECT_EQ(base, objectOf(without.out));
    for (qsizetype i = 0; i < scenarios.size(); ++i) {
        QJsonObject scenario = scenarios[i].toObject();
        EXPECT_EQ(scenario.take("name").toString().toStdString(), files.names[std::size_t(i)]);
        const Ran alone = runCli({files.alone[std::size_t(i)], "--range", "--format", "json"});
        ASSERT_EQ(alone.status, cli::exitOk) << alone.err;
        QJsonObject expected = objectOf(alone.out);
        expected.remove("file");
        EXPECT_EQ(scenario, expected) << i;
        EXPECT_TRUE(scenario.contains("effort-range")) << i;
    }
    EXPECT_EQ(scenarios[0].toObject()["effort-range"].toObject()["source"].toString(), "history");
    EXPECT_EQ(scenarios[1].toObject()["effort-range"].toObject()["source"].toString(), "cone");
}

TEST(Scenarios, the_table_gives_a_block_under_each_name_and_csv_a_row_with_its_name)
{
    const Files files;
    const Ran table = runCli({files.withScenarios, "--scenarios", "--range"});
    ASSERT_EQ(table.status, cli::exitOk) << table.err;
    const Ran base = runCli({files.withScenarios, "--range"});
    EXPECT_TRUE(table.out.starts_with(base.out + "\nCenário com histórico (" + files.withScenarios + ")\n"))
        << table.out;
    for (std::size_t i = 0; i < files.names.size(); ++i) {
        const Ran alone = runCli({files.alone[i], "--range"});
        ASSERT_EQ(alone.status, cli::exitOk) << alone.err;
        const std::string heading = "Cenário " + files.names[i] + " (" + files.withScenarios + ")\n";
        EXPECT_EQ(after(table.out, heading, "\nCenário "), after(alone.out, "Arquivo " + files.alone[i] + "\n")) << i;
    }

    // CSV: one header for all, so against the base and each alone file in one run.
    const auto rowsOf = [](const std::string &text) {
        std::vector<std::string> rows;
        for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
            rows.push_back(text.substr(at, end - at));
        return rows;
    };
    const Ran csv = runCli({files.withScenarios, "--scenarios", "--range", "--format", "csv"});
    ASSERT_EQ(csv.status, cli::exitOk) << csv.err;
    const Ran apart = runCli({files.withScenarios, files.alone[0], files.alone[1], "--range", "--format", "csv"});
    ASSERT_EQ(apart.status, cli::exitOk) << apart.err;
    const std::vector<std::string> rows = rowsOf(csv.out);
    const std::vector<std::string> expected = rowsOf(apart.out);
    ASSERT_EQ(rows.size(), 4U) << csv.out;
    ASSERT_EQ(expected.size(), 4U) << apart.out;
    EXPECT_EQ(rows[0], "file,scenario," + after(expected[0], "file,"));
    EXPECT_EQ(rows[1], files.withScenarios + ",," + after(expected[1], files.withScenarios + ","));
    const std::vector<std::string> cells {"com histórico", "\"equipe, \"\"experiente\"\"\""};
    for (std::size_t i = 0; i < files.names.size(); ++i)
        EXPECT_EQ(rows[i + 2],
                  files.withScenarios + "," + cells[i] + "," + after(expected[i + 2], files.alone[i] + ","))
            << i;
}

TEST(Scenarios, are_refused_without_an_estimate_file)
{
    const Files files;
    for (const std::vector<std::string> &arguments :
         {std::vector<std::string> {"--scenarios"},
          {"-a", "1,2,3", "--scenarios"},
          {files.withScenarios, files.alone[0], "--compare", "--scenarios"}}) {
        const Ran ran = runCli(arguments);
        EXPECT_EQ(ran.status, cli::exitBadInput) << arguments.size();
        EXPECT_NE(ran.err.find("--scenarios needs estimate files (.ucp)"), std::string::npos) << ran.err;
        EXPECT_TRUE(ran.out.empty());
    }
}
