// SPDX-License-Identifier: GPL-3.0-or-later
// usecasepoint-cli with an estimate file that keeps an effort plan: the plan and
// its calibration used, the options given beside the file over them, the
// headline the table and the JSON lead with, and the warning when the
// calibration's projects were counted under the other method.

#include "calibration/calibration.h"
#include "calibration/csvhistory.h"
#include "cli/batch.h"
#include "cli/formats.h"
#include "estimatefile/estimatefile.h"
#include "tests/support/RunCli.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// 100 complex actors, nothing else: TPNAA 300, FCA 1.4, FCT 0.6, PTUC 252.
estimate::Inputs inputs(estimate::Method method = estimate::Method::Karner)
{
    // Only actors are counted. The warnings below show that Karner and Adaptado differ in their
    // use-case weights, 1, 2, 3 against 5, 10, 15, so changing the method here leaves the 100
    // actors' 300 points alone.
    estimate::Inputs in;
    in.method = method;
    in.actors = {0, 0, 100};
    return in;
}
constexpr long double ptuc = 252;
// Exactly 15 significant digits, the precision the program writes, so the rate comes back from the
// estimate file unchanged and the CSV row can be compared with it as text.
constexpr long double keptRate = 24.9864130434783L;

// Fills the record by hand instead of calibrating a history. Its 25 projects differ on purpose
// from the five in the history text below, so the project count in an output tells which of the
// two calibrations was used.
estimate::Calibration keptCalibration(std::optional<estimate::Method> method = std::nullopt, bool mixed = false)
{
    estimate::Calibration c;
    c.projects = 25;
    c.rate = keptRate;
    // Chosen so that the range is in whole hours: 252 x 20.5 = 5166 and 252 x 29.25 = 7371, with
    // no rounding to allow for in the texts.
    c.p25 = 20.5L;
    c.p75 = 29.25L;
    c.guessingMae = 900;
    c.calibrated = {25, 300, 0.2L, 0.15L, 0.6L, 0.5L};
    c.fixed = {25, 500, 0.3L, 0.25L, 0.4L, 0.3L};
    // The two fields together make the cases of the warning test: a method alone is a history of
    // one method, mixed with no method is a history of both, and neither is a history that does
    // not say.
    c.method = method;
    c.mixedMethods = mixed;
    return c;
}

// The plan of the bookshop: calibrated, 95.50 an hour in R$.
estimate::EffortPlan bookshopPlan(std::optional<estimate::Method> method = std::nullopt, bool mixed = false)
{
    // Hours per day and per month are left at the defaults of the plan, which the outputs below
    // show as 8 and 160.
    estimate::EffortPlan plan;
    plan.rate = estimate::RateSource::Calibrated;
    plan.workload.costPerHour = 95.5L;
    plan.workload.currency = "R$";
    plan.calibration = keptCalibration(method, mixed);
    // Only a name. The first test puts a five-project history.csv beside the estimate and still
    // expects 25 projects when no --history is given, so the kept figures count and the source is
    // not read again.
    plan.calibrationSource = "history.csv";
    return plan;
}

// A temporary directory for one test's files. It is removed when the Folder is destroyed, so the
// Folder has to live until the last run that reads from it.
class Folder
{
public:
    std::string estimate(const std::string &name, const estimate::EffortPlan &plan,
                         const estimate::Inputs &in = inputs())
    {
        // Goes through the program's own toJson, with a result calculated from the same inputs, so
        // the command line reads a file of the form the library writes. An empty plan gives a file
        // that keeps none.
        estimate::Details details;
        details.effort = plan;
        return write(name, estimatefile::toJson(in, estimate::calculated(in, U'.'), details).toStdString());
    }
    std::string write(const std::string &name, const std::string &text)
    {
        const QString path = dir.filePath(QString::fromStdString(name));
        QFile file(path);
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function
        // returning void, and this one returns the path.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), qint64(text.size()));
        // The QFile is closed as it goes out of scope here, which flushes the text before the
        // caller can start a run on the path.
        return path.toStdString();
    }

private:
    QTemporaryDir dir;
};

QJsonObject jsonOf(const Ran &ran)
{
    // Text that does not parse fails the test but does not stop it: the object is then empty and
    // the lookups that follow fail too. The output is printed with the failure.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(ran.out), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << ran.out;
    return document.object();
}

// Five finished projects, PTUCs from the batch's columns.
const std::string history = "project,method,actors-1,actors-2,actors-3,use-cases-1,use-cases-2,use-cases-3,"
                            "actual-hours\n"
                            "Loja,karner,2,1,3,4,10,2,2000\n"
                            "Banco,karner,1,0,2,5,8,1,5400.5\n"
                            "RH,karner,0,3,1,2,2,2,900\n"
                            "Frota,karner,2,2,2,3,3,3,4100\n"
                            "Portal,karner,1,1,1,9,6,3,1500\n";

} // namespace

// Each case runs the same kept file with a few more options, and only the figures those options
// touch may move. All are checked against PTUC 252 times the case's rate.
TEST(EstimatePlan, the_file_s_plan_and_calibration_are_used_and_options_beside_it_win)
{
    Folder folder;
    const std::string path = folder.estimate("bookshop.ucp", bookshopPlan());
    const std::string historyPath = folder.write("history.csv", history);
    // The expected rate and quartile come from the library reading the same text, so the history
    // case checks that the command line uses the file it is given, not how a calibration is worked
    // out.
    csv::LineReader lines(history);
    const auto fromHistory = calibration::calibrate(calibration::readHistory(lines).projects);
    // The case table dereferences this result, so the test has to stop here if there is none.
    ASSERT_TRUE(fromHistory);

    // The options are what is added to the command; the fields after them are what the headline
    // must then show.
    const struct {
        const char *name;
        std::vector<std::string> options;
        const char *rateSource;
        long double rate;
        long double hoursPerDay;
        long double costPerHour;
        const char *currency;
        long double p25; // the range's
        // A typed rate and the window's rate still expect 25 projects and a low of 252 x 20.5:
        // choosing another rate does not drop the kept calibration or its range. Only --history
        // replaces them.
        int projects;
    } cases[] = {
        {"as kept", {}, "calibrated", keptRate, 8, 95.5L, "R$", 20.5L, 25},
        {"a typed rate", {"--hours-per-point", "30"}, "typed", 30, 8, 95.5L, "R$", 20.5L, 25},
        {"the window's rate", {"--hours-per-point", "window"}, "window", 20, 8, 95.5L, "R$", 20.5L, 25},
        {"a workload",
         {"--hours-per-day", "6", "--hours-per-month", "120"},
         "calibrated",
         keptRate,
         6,
         95.5L,
         "R$",
         20.5L,
         25},
        {"a cost alone keeps the file's currency",
         {"--cost-per-hour", "100"},
         "calibrated",
         keptRate,
         8,
         100,
         "R$",
         20.5L,
         25},
        {"a cost and its currency",
         {"--cost-per-hour", "100", "--currency", "€"},
         "calibrated",
         keptRate,
         8,
         100,
         "€",
         20.5L,
         25},
        {"a history replaces the calibration",
         {"--history", historyPath},
         "calibrated",
         fromHistory->rate,
         8,
         95.5L,
         "R$",
         fromHistory->p25,
         5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> arguments {path, "--format", "json"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const Ran ran = runCli(arguments);
        // Fatal inside the loop, so one failed run ends the whole test and the later cases are not
        // tried.
        ASSERT_EQ(ran.status, cli::exitOk) << ran.err;
        const QJsonObject json = jsonOf(ran);
        const QJsonObject headline = json.value("headline").toObject();
        // With the window's rate, for example, 252 x 20 = 5040 h, which is 630 person-days of 8 h
        // and costs 481320 at 95.50.
        const double hours = double(ptuc * c.rate);
        EXPECT_EQ(headline.value("rateSource").toString().toStdString(), c.rateSource);
        // 15 significant digits, as every number the program writes.
        EXPECT_NEAR(headline.value("hoursPerPoint").toDouble(), double(c.rate), 1e-12);
        EXPECT_NEAR(headline.value("hours").toDouble(), hours, 1e-9);
        EXPECT_NEAR(headline.value("personDays").toDouble(), hours / double(c.hoursPerDay), 1e-9);
        // The JSON cost is not rounded to cents: about 601323.0163 for the plan as kept, where the
        // table and the CSV show 601323.02. The tolerance is wider than for the hours because the
        // amount is larger.
        EXPECT_NEAR(headline.value("cost").toDouble(), hours * double(c.costPerHour), 1e-6);
        EXPECT_EQ(headline.value("currency").toString().toStdString(), c.currency);
        EXPECT_NEAR(headline.value("low").toDouble(), double(ptuc * c.p25), 1e-9);
        EXPECT_EQ(headline.value("projects").toInt(), c.projects);
        // The keys scripts already read carry the same plan.
        EXPECT_EQ(json.value("effort").toObject().value("rateSource").toString().toStdString(), c.rateSource);
        EXPECT_EQ(json.value("effort").toObject().value("currency").toString().toStdString(), c.currency);
        EXPECT_EQ(json.value("calibratedEffort").toObject().value("projects").toInt(), c.projects);
    }
}

TEST(EstimatePlan, the_table_leads_with_the_headline_rounded_and_keeps_the_calculator_s_texts)
{
    Folder folder;
    const std::string path = folder.estimate("bookshop.ucp", bookshopPlan());
    // 252 x 24.9864130434783 = 6296.576...; /8, /160; x 95.5; x 20.5 and x 29.25.
    const struct {
        const char *separator;
        // Rounding comes last, on each figure by itself. The cost is 95.50 times the full
        // 6296.576... hours; taken from the 6297 shown it would be 601,363.50. The person-days are
        // 787.07 shown as 787.1, the person-months 39.35 shown as 39.4.
        std::string headline;
    } cases[] = {
        {".",
         "Esforço planejado: 6297 h\n"
         "  Taxa: calibrada com 25 projetos concluídos, 24.99 h por ponto\n"
         "  787.1 pessoas-dia (8 h por dia)\n"
         "  39.4 pessoas-mês (160 h por mês)\n"
         "  Custo: R$ 601,323.02 (R$ 95.50 por hora)\n"
         "  Faixa: de 5166 a 7371 h, pela metade central dos projetos concluídos\n"
         "  Método: Karner (casos de uso 1, 2, 3)\n\n"},
        {",",
         "Esforço planejado: 6297 h\n"
         "  Taxa: calibrada com 25 projetos concluídos, 24,99 h por ponto\n"
         "  787,1 pessoas-dia (8 h por dia)\n"
         "  39,4 pessoas-mês (160 h por mês)\n"
         "  Custo: R$ 601.323,02 (R$ 95,50 por hora)\n"
         "  Faixa: de 5166 a 7371 h, pela metade central dos projetos concluídos\n"
         "  Método: Karner (casos de uso 1, 2, 3)\n\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.separator);
        const Ran ran = runCli({path, "--separator", c.separator});
        ASSERT_EQ(ran.status, cli::exitOk) << ran.err;
        // Matching from the first character fixes the order as well: file line, headline, blank
        // line, then the calculator's rows.
        EXPECT_TRUE(ran.out.starts_with("Arquivo " + path + "\n" + c.headline + "Atores de peso 1 ")) << ran.out;
        // The calculator's own result, exact and named as it always was.
        EXPECT_NE(ran.out.find("\nEsforço (h) "), std::string::npos);
        // The pattern accepts any number of spaces, so the width of the label column can change
        // without breaking this.
        EXPECT_TRUE(QString::fromStdString(ran.out).contains(QRegularExpression("\nPTUC +252\n")));
        // The headline says the effort at the rate once: no second copy at the end.
        EXPECT_EQ(ran.out.find("Taxa (h por ponto)"), std::string::npos) << ran.out;
        EXPECT_EQ(ran.out.find("Esforço na taxa"), std::string::npos) << ran.out;
        EXPECT_EQ(ran.out.find("Esforço calibrado"), std::string::npos) << ran.out;
        // Neither a rate nor hours with more than two decimal places anywhere.
        const QRegularExpression longFraction(QStringLiteral("\\d[.,]\\d{3}"));
        for (const QString &line : QString::fromStdString(ran.out).split('\n')) {
            // Hours are printed without grouping, as in 6297, so outside the cost line a separator
            // followed by three digits can only be a fraction that was not rounded.
            if (!line.startsWith(QLatin1String("  Custo"))) { // money in threes
                EXPECT_FALSE(line.contains(longFraction)) << line.toStdString();
            }
        }
    }

    // The same from the options alone, with no file: a plan too.
    const Ran options = runCli({"-a", "0,0,100", "--hours-per-point", "12.3456", "--cost-per-hour", "10"});
    ASSERT_EQ(options.status, cli::exitOk) << options.err;
    // 252 x 12.3456 = 3111.09, shown as 3111, and the rate as 12.35. With no file there is no file
    // line, so the headline itself opens the output.
    EXPECT_TRUE(options.out.starts_with("Esforço planejado: 3111 h\n  Taxa: informada, 12.35 h por ponto\n"))
        << options.out;
}

// The warning has to read the same in three places, standard error of a table run, standard error
// of a JSON run and the JSON's headline, and to stay out of the table.
TEST(EstimatePlan, a_calibration_of_the_other_method_warns_on_standard_error_and_in_the_json)
{
    // One direction is compared word for word. The cases marked \"*\" check only the opening words
    // and that all the places agree.
    const std::string karnerFromAdaptado
        = "Atenção: a calibração vem de projetos contados com Adaptado (casos de uso 5, 10, 15) e esta estimativa "
          "usa Karner (casos de uso 1, 2, 3); suas horas por ponto não valem para ela.";
    const struct {
        const char *name;
        std::optional<estimate::Method> projects;
        bool mixed;
        estimate::Method estimate;
        std::string warning; // "" for none; "*" for any
    } cases[] = {
        {"adaptado projects, karner estimate", estimate::Method::Adaptado, false, estimate::Method::Karner,
         karnerFromAdaptado},
        {"karner projects, adaptado estimate", estimate::Method::Karner, false, estimate::Method::Adaptado, "*"},
        {"both methods", std::nullopt, true, estimate::Method::Karner, "*"},
        {"the same method", estimate::Method::Adaptado, false, estimate::Method::Adaptado, ""},
        {"a history that does not say", std::nullopt, false, estimate::Method::Karner, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new directory for each case, so the same file name can be used again with nothing left
        // from the case before.
        Folder folder;
        const std::string path = folder.estimate("e.ucp", bookshopPlan(c.projects, c.mixed), inputs(c.estimate));
        const Ran table = runCli({path});
        // A warning is not a failure: the exit status stays the same with it and without it.
        ASSERT_EQ(table.status, cli::exitOk) << table.err;
        const Ran json = runCli({path, "-f", "json"});
        ASSERT_EQ(json.status, cli::exitOk) << json.err;
        const QJsonValue inJson = jsonOf(json).value("headline").toObject().value("methodWarning");
        if (c.warning.empty()) {
            EXPECT_EQ(table.err, "");
            // isNull is false for a key that is absent, so this also requires the headline to
            // carry methodWarning with an explicit null.
            EXPECT_TRUE(inJson.isNull());
            continue;
        }
        const std::string said = inJson.toString().toStdString();
        if (c.warning != "*") {
            EXPECT_EQ(said, c.warning);
        }
        EXPECT_TRUE(said.starts_with("Atenção: a calibração ")) << said;
        // Equality, not a search: the program's name, the file's path and the warning are all that
        // standard error may hold.
        EXPECT_EQ(table.err, "usecasepoint-cli: " + path + ": " + said + "\n");
        EXPECT_EQ(json.err, table.err);
        // Said once, not in the table.
        EXPECT_EQ(table.out.find("Atenção"), std::string::npos);
    }

    // A history in the batch's columns says its projects' method row by row: given
    // beside a Karner estimate, an Adaptado history warns and a Karner one does not.
    std::string adaptadoHistory = history;
    // The commas on both sides limit the match to a whole method cell. The search resumes at the
    // replaced text, which no longer matches, so the loop moves on and ends after the last row.
    for (std::size_t at = 0; (at = adaptadoHistory.find(",karner,", at)) != std::string::npos;)
        adaptadoHistory.replace(at, 8, ",adaptado,");
    const struct {
        const char *name;
        const std::string &rows;
        bool warns;
    } histories[] = {{"an adaptado history", adaptadoHistory, true}, {"a karner history", history, false}};
    for (const auto &h : histories) {
        SCOPED_TRACE(h.name);
        Folder folder;
        // The kept calibration names no method and would not warn, so any warning in these runs
        // comes from the history given on the command line.
        const std::string path
            = folder.estimate("e.ucp", bookshopPlan(std::nullopt, false), inputs(estimate::Method::Karner));
        const Ran ran = runCli({path, "--history", folder.write("history.csv", h.rows)});
        ASSERT_EQ(ran.status, cli::exitOk) << ran.err;
        EXPECT_EQ(ran.err.find("Adaptado (casos de uso 5, 10, 15)") != std::string::npos, h.warns) << ran.err;
    }

    // --history beside a project, with no plan: the calibrated effort carries it.
    estimate::Calibration adaptado = keptCalibration(estimate::Method::Adaptado);
    cli::EffortOutput effort;
    // EffortOutput holds a pointer, so the calibration has to outlive the appendJson call.
    effort.calibration = &adaptado;
    const estimate::Inputs in = inputs();
    std::string out;
    cli::appendJson(out, in, estimate::calculated(in, U'.'), U'.', nullptr, nullptr, &effort);
    // appendJson writes to a string and no process is run, so the text is wrapped as a Ran with
    // status 0 and empty errors to reuse jsonOf.
    const QJsonObject calibrated = jsonOf({0, out, {}}).value("calibratedEffort").toObject();
    EXPECT_EQ(calibrated.value("methodWarning").toString().toStdString(), karnerFromAdaptado);
    EXPECT_FALSE(jsonOf({0, out, {}}).contains("headline"));
}

TEST(EstimatePlan, files_with_and_without_a_plan_share_one_csv_header)
{
    Folder folder;
    const std::string planned = folder.estimate("planned.ucp", bookshopPlan());
    const std::string plain = folder.estimate("plain.ucp", {});
    // The file without a plan comes first, so the header cannot be settled from the first file
    // alone: the plan's columns must appear because a later file needs them.
    const Ran ran = runCli({"-f", "csv", plain, planned});
    ASSERT_EQ(ran.status, cli::exitOk) << ran.err;
    const QStringList lines = QString::fromStdString(ran.out).split('\n', Qt::SkipEmptyParts);
    // One header and two rows; the empty piece after the final newline is skipped.
    ASSERT_EQ(lines.size(), 3) << ran.out;
    EXPECT_TRUE(lines[0].endsWith(",Esforço (h),calibrated-hours,calibrated-low-hours,calibrated-high-hours,"
                                  "rate-source,hours-per-point,effort-hours,person-days,person-months,cost,currency"))
        << lines[0].toStdString();
    // No cell here contains a comma, so equal comma counts mean equal numbers of columns.
    for (const QString &line : lines)
        EXPECT_EQ(line.count(','), lines[0].count(',')) << line.toStdString();
    // 5040 is 252 at the window's 20 h. The ten commas after it are the ten plan columns, all
    // empty.
    EXPECT_TRUE(lines[1].endsWith(",5040,,,,,,,,,,")) << lines[1].toStdString();
    // Precision differs by column: the rate and effort-hours keep 15 digits, the calibrated hours
    // are whole, person-days and person-months have one decimal, and the cost has two with no
    // grouping.
    EXPECT_TRUE(lines[2].endsWith(",5040,6297,5166,7371,calibrated,24.9864130434783,6296.57608695653,787.1,39.4,"
                                  "601323.02,R$"))
        << lines[2].toStdString();

    // A file with no plan, alone, keeps the columns it always had.
    const Ran alone = runCli({"-f", "csv", plain});
    EXPECT_TRUE(QString::fromStdString(alone.out).section('\n', 0, 0).endsWith(",PTUC,Esforço (h)")) << alone.out;
}

TEST(EstimatePlan, the_calibrated_rate_given_beside_a_file_without_a_calibration_is_said)
{
    Folder folder;
    const std::string plain = folder.estimate("plain.ucp", {});
    const Ran ran = runCli({plain, "--hours-per-point", "calibrated"});
    // Having no calibration to take the rate from is reported on standard error, but the run still
    // succeeds and prints the rest of the estimate.
    EXPECT_EQ(ran.status, cli::exitOk);
    EXPECT_EQ(ran.err,
              "usecasepoint-cli: " + plain
                  + ": --hours-per-point: calibrated: the file keeps no calibration; give --history\n");
    EXPECT_NE(ran.out.find("Esforço planejado: sem horas por ponto para este projeto\n"
                           "  Taxa: calibrada com projetos concluídos\n"
                           "  Método: Karner (casos de uso 1, 2, 3)\n\n"),
              std::string::npos)
        << ran.out;
    // No rate, no figures: null beside the text, never a zero.
    const QJsonObject headline
        = jsonOf(runCli({plain, "--hours-per-point", "calibrated", "-f", "json"})).value("headline").toObject();
    for (const char *key : {"hours", "hoursPerPoint", "personDays", "cost", "currency", "low", "methodWarning"})
        EXPECT_TRUE(headline.value(key).isNull()) << key;
    // The reason takes the place of the figure, in the same words as the table's headline.
    EXPECT_EQ(headline.value("effortText").toString().toStdString(), "sem horas por ponto para este projeto");
    // With no file, the option still needs --history.
    EXPECT_EQ(runCli({"-a", "1,1,1", "--hours-per-point", "calibrated"}).status, cli::exitBadInput);
}
