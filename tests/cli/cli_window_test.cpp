// SPDX-License-Identifier: GPL-3.0-or-later
// The command line against the window: random inputs from a fixed seed (both
// methods, both separators, the ranges' edges 0, 1000 and 5) typed into the real
// window, every "Calcular" pressed in order, and given to usecasepoint-cli, whose
// JSON must hold the very text of each of the 38 result fields.
// CLI_WINDOW_SEED and CLI_WINDOW_ROUNDS change the run.

#include "tests/support/TestSupport.h"
#include "widgets/FileDialog.h"
#include "widgets/RadioGroup.h"
#include "widgets/ResultField.h"
#include "widgets/SpeedButton.h"
#include "widgets/SpinEdit.h"
#include "window/EstimateDocument.h"
#include "window/MainWindow.h"

#include "estimatefile/estimatefile.h"
#include "imports/inventorycsv.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>

#include <array>
#include <cstdint>
#include <random>

#ifndef USECASEPOINT_CLI
#error "USECASEPOINT_CLI must name the built usecasepoint-cli"
#endif

namespace {

// Fixed, so that a run without CLI_WINDOW_SEED types the same numbers every time and a failure can
// be repeated.
constexpr std::uint32_t defaultSeed = 20261215;
// The settings repeat every 8 rounds (see randomProject), so 32 rounds meet each combination four
// times, with new numbers each time.
constexpr int defaultRounds = 32;

// An unset variable reads as an empty string, which toUInt rejects just as it does "abc", "-1" or
// a number too big for uint; each of these gives the fallback. "0" parses, so it is used as given.
std::uint32_t envNumber(const char *name, std::uint32_t fallback)
{
    bool ok = false;
    const uint value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

// One project, as typed into the window and given to the command line.
struct Project {
    bool adaptado = false;
    bool comma = false;
    bool separatorFromLocale = false; // the command line reads it from LC_ALL, not --separator
    // Index i belongs to SpinEdit i + 1: 0..2 actors, 3..5 use cases, 6..13 F1..F8, 14..26
    // T01..T13. The slices cut in cliTexts depend on this order.
    std::array<int, 27> spins {}; // SpinEdit1..27: actors, use cases, F1..F8, T01..T13
};

// Gives one option's value, such as "3,0,1000" for three spins. The bounds aren't checked, so
// first + count must not pass 27; the last slice, 14 and 13, ends exactly there.
QString joined(const Project &project, int first, int count)
{
    QStringList values;
    for (int i = first; i < first + count; ++i)
        values << QString::number(project.spins[std::size_t(i)]);
    return values.join(u',');
}

} // namespace

// windowTexts and cliTexts take the same Project and give lists in the same order, EditN at index
// N - 1, so the tests can compare them item by item. Qt Test runs the private slots as tests, with
// a _data slot supplying the rows of its namesake; helpers therefore stay above that section.
class CliWindowTest : public WindowTestCase
{
    Q_OBJECT

    std::mt19937 random;

    // Gives 0..n - 1, so n must be positive. The modulo is taken on the raw generator, whose
    // sequence the C++ standard fixes; a standard distribution may differ between libraries and
    // would make one seed mean different inputs.
    int pick(int n) { return int(random() % std::uint32_t(n)); }
    // An edge of the range as often as a value inside it.
    int valueUpTo(int max)
    {
        // Two of the four draws go to the default, whose max + 1 lets it reach both edges too. For
        // max 5, 0 comes up 1/4 + 1/2 * 1/6 = 1/3 of the time.
        switch (pick(4)) {
        case 0:
            return 0;
        case 1:
            return max;
        default:
            return pick(max + 1);
        }
    }

    // The round number's three lowest bits choose the settings, so any 8 rounds in a row cover
    // every combination. Round 5, for example, gives adaptado (5 % 2 = 1), a point (5 / 2 % 2 = 0)
    // and the separator from the locale (5 / 4 % 2 = 1). Only the spins are random.
    Project randomProject(int round)
    {
        Project project;
        project.adaptado = round % 2 == 1;
        project.comma = round / 2 % 2 == 1;
        project.separatorFromLocale = round / 4 % 2 == 1;
        for (std::size_t i = 0; i < project.spins.size(); ++i)
            project.spins[i] = valueUpTo(i < 6 ? 1000 : 5);
        return project;
    }

    // Finds a widget by object name at any depth. A missing one ends the whole run through qFatal,
    // so callers use the pointer without a check.
    template <typename T> T *named(const QString &name) const
    {
        T *widget = mainWindow->findChild<T *>(name);
        if (!widget)
            qFatal("no %s in the window", qPrintable(name));
        return widget;
    }

    QStringList windowTexts(const Project &project)
    {
        switchLocale(project.comma ? QLocale(QLocale::Portuguese, QLocale::Brazil) : QLocale::c());
        for (int i = 0; i < 27; ++i)
            typeInto(named<SpinEdit>(QStringLiteral("SpinEdit%1").arg(i + 1)),
                     QString::number(project.spins[std::size_t(i)]));
        // The button is found by its caption, so these two words must match the window's captions
        // exactly.
        const QString method = project.adaptado ? QStringLiteral("Adaptado") : QStringLiteral("Karner");
        for (QRadioButton *item : named<RadioGroup>(QStringLiteral("RadioGroup1"))->findChildren<QRadioButton *>())
            if (item->text() == method)
                click(item);
        for (const int button : {1, 2, 3, 4, 6})
            click(named<QWidget>(QStringLiteral("SpeedButton%1").arg(button)));
        // Read only after the last button is pressed, as the fields are compared in their final
        // state.
        QStringList shown;
        for (int number = 1; number <= 38; ++number)
            shown << named<ResultField>(QStringLiteral("Edit%1").arg(number))->text();
        return shown;
    }

    // Leaves failure untouched on success; on failure it fills it and returns an empty list, as
    // cliResults does.
    static QStringList cliTexts(const Project &project, QString &failure)
    {
        QStringList arguments {QStringLiteral("--format"),        QStringLiteral("json"),
                               QStringLiteral("--method"),        project.adaptado ? "adaptado" : "karner",
                               QStringLiteral("--actors"),        joined(project, 0, 3),
                               QStringLiteral("--use-cases"),     joined(project, 3, 3),
                               QStringLiteral("--environmental"), joined(project, 6, 8),
                               QStringLiteral("--technical"),     joined(project, 14, 13)};
        // Starts from the whole system environment, so that the program keeps what it needs to
        // run, and replaces only LC_ALL, which outranks LANG and the other LC_ variables.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (project.separatorFromLocale) {
            environment.insert(QStringLiteral("LC_ALL"), project.comma ? "pt_BR.UTF-8" : "C.UTF-8");
        } else {
            // The other locale, so that only --separator can give the right one.
            environment.insert(QStringLiteral("LC_ALL"), project.comma ? "C.UTF-8" : "pt_BR.UTF-8");
            arguments << QStringLiteral("--separator") << (project.comma ? "," : ".");
        }
        return cliResults(arguments, environment, failure);
    }

    // The 38 texts of usecasepoint-cli's JSON for `arguments`, by default under the C locale.
    static QStringList cliResults(const QStringList &arguments, QString &failure)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Keeps the machine's own locale from choosing the separator. A caller that wants a comma
        // passes --separator.
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        return cliResults(QStringList {QStringLiteral("--format"), QStringLiteral("json")} + arguments, environment,
                          failure);
    }
    // Runs the arguments as they stand, so they must already ask for JSON. The overload above adds
    // that, and cliTexts includes it itself.
    static QStringList cliResults(const QStringList &arguments, const QProcessEnvironment &environment,
                                  QString &failure)
    {
        QProcess cli;
        cli.setProcessEnvironment(environment);
        cli.start(QStringLiteral(USECASEPOINT_CLI), arguments);
        // The order matters: exit status and code mean something only once the process has
        // finished. waitForFinished is also false when the program can't start or is still running
        // after 30 seconds.
        if (!cli.waitForFinished(30000) || cli.exitStatus() != QProcess::NormalExit || cli.exitCode() != 0) {
            failure = QStringLiteral("usecasepoint-cli %1 failed: %2")
                          .arg(arguments.join(u' '), QString::fromUtf8(cli.readAllStandardError()));
            return {};
        }
        QStringList texts;
        // Output that isn't the expected JSON gives an empty array here rather than a failure, so
        // it is the caller's comparison that notices it. A value that isn't a string becomes an
        // empty text, the same as an empty field.
        const QJsonArray results = QJsonDocument::fromJson(cli.readAllStandardOutput()).object()["results"].toArray();
        for (const QJsonValue &result : results)
            texts << result.toObject()["value"].toString();
        return texts;
    }

private slots:
    // Compares three routes to one estimate: the window, the file saved from it, and a CSV of the
    // same list with the ratings given as options.
    void a_listed_estimate_computes_the_same_from_its_file_and_from_its_list()
    {
        switchLocale(QLocale::c());
        estimate::Details details;
        // The transactions run 1, 8, 3, 10 and so on; as 7 and 12 share no factor, each 12 cases
        // in a row take every value from 1 to 12.
        for (int i = 0; i < 30; ++i)
            details.inventory.useCases.push_back(
                {"Caso " + std::to_string(i + 1), 1 + (i * 7) % 12, std::nullopt, std::string()});
        // The fifth case has 1 + 28 % 12 = 5 transactions and a complexity set by hand, which both
        // the file and the CSV have to carry.
        details.inventory.useCases[4].setByHand = estimate::Complexity::Complex;
        for (const auto interface :
             {estimate::ActorInterface::Api, estimate::ActorInterface::Gui, estimate::ActorInterface::Gui,
              estimate::ActorInterface::Protocol, estimate::ActorInterface::Api})
            details.inventory.actors.push_back({"Ator", interface, std::nullopt, std::string()});
        // SpinEdit1 to SpinEdit6 are not typed in this test; the actors and use cases come from
        // this list alone.
        mainWindow->model()->setDetails(details);
        // These 19 fill SpinEdit7 to SpinEdit25: eight environmental ratings, then T01 to T11. T12
        // and T13 are typed separately below and have to be added again for the command line.
        const QList<int> ratings {3, 4, 2, 5, 1, 0, 3, 2, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5};
        for (int i = 0; i < ratings.size(); ++i)
            typeInto(named<SpinEdit>(QStringLiteral("SpinEdit%1").arg(i + 7)), QString::number(ratings[i]));
        typeInto(named<SpinEdit>(QStringLiteral("SpinEdit26")), QStringLiteral("1"));
        typeInto(named<SpinEdit>(QStringLiteral("SpinEdit27")), QStringLiteral("3"));
        for (const int button : {1, 2, 3, 4, 6})
            click(named<QWidget>(QStringLiteral("SpeedButton%1").arg(button)));
        QStringList window;
        for (int number = 1; number <= 38; ++number)
            window << named<ResultField>(QStringLiteral("Edit%1").arg(number))->text();
        // Index 36 is Edit37. Without this check, a window that calculated nothing could match a
        // command line that gave only empty texts.
        QVERIFY(!window[36].isEmpty());

        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("lista.ucp"));
        // Must come before saveAs, since the command line then reads the file at this very path.
        FileDialog::setNextFileName(file);
        QVERIFY(mainWindow->document()->saveAs());
        QString failure;
        QCOMPARE(cliResults({file}, failure), window);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        const QString csv = folder.filePath(QStringLiteral("lista.csv"));
        QFile list(csv);
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write(QByteArray::fromStdString(imports::inventoryCsv(details.inventory)));
        // Closing writes out what QFile still buffers; otherwise the other process could read a
        // shortened list.
        list.close();
        QStringList rated;
        for (const int rating : ratings.mid(0, 8))
            rated << QString::number(rating);
        QStringList technical;
        // The 11 ratings after the first eight, plus the "1" and "3" typed into SpinEdit26 and
        // SpinEdit27, make the 13 technical ones.
        for (const int rating : ratings.mid(8))
            technical << QString::number(rating);
        technical << QStringLiteral("1") << QStringLiteral("3");
        // No --method is given, and none is clicked in the window, so this also needs both to
        // start from the same method.
        const QStringList fromList = cliResults({QStringLiteral("--inventory"), csv, QStringLiteral("--environmental"),
                                                 rated.join(u','), QStringLiteral("--technical"), technical.join(u',')},
                                                failure);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(fromList, window);
    }

    // A result field may be null in a file (an empty field); once opened, F9 must
    // calculate it as the command line calculates the same file, with no box.
    void empty_results_in_a_file_calculate_with_f9_as_on_the_command_line_data()
    {
        QTest::addColumn<QList<int>>("nulls"); // the EditN written as null
        QTest::addColumn<bool>("comma");
        QList<int> every;
        QList<int> countsAndFactors;
        for (int number = 1; number <= 38; ++number) {
            every << number;
            // Takes 1..8 and 12..36, which leaves 9, 10, 11, 37 and 38 with the other estimate's
            // results still in the file.
            if (number <= 8 || (number >= 12 && number <= 36))
                countsAndFactors << number;
        }
        QTest::newRow("the PTNA panel's three") << QList<int> {9, 10, 11} << false;
        QTest::newRow("the PTNA panel's TPNAUC") << QList<int> {10} << true;
        QTest::newRow("the PTNA panel's TPNAA and PTNA") << QList<int> {9, 11} << false;
        QTest::newRow("every result") << every << true;
        QTest::newRow("the counts' and the factors'") << countsAndFactors << false;
        QTest::newRow("TPNAA, FCA, FCT and PTUC") << QList<int> {4, 34, 36, 37} << true;
    }
    void empty_results_in_a_file_calculate_with_f9_as_on_the_command_line()
    {
        QFETCH(QList<int>, nulls);
        QFETCH(bool, comma);
        estimate::Inputs inputs;
        inputs.method = estimate::Method::Adaptado;
        inputs.actors = {2, 3, 4};
        inputs.useCases = {4, 5, 6};
        inputs.environmental = {3, 3, 4, 2, 5, 1, 0, 2};
        inputs.technical = {2, 3, 4, 1, 3, 2, 5, 0, 3, 4, 1, 2, 3};
        // The results of another estimate, so that only F9 can give the right ones.
        estimate::Inputs other = inputs;
        other.actors = {9, 0, 1};
        other.environmental[0] = 0;
        // The file pairs the right inputs with results that don't belong to them, so a field that
        // F9 fails to refresh shows up as a difference wherever the two estimates differ.
        QJsonObject root
            = QJsonDocument::fromJson(estimatefile::toJson(inputs, estimate::calculated(other, U'.'))).object();
        QJsonObject results = root[QStringLiteral("results")].toObject();
        // A default QJsonValue is null, so the key stays in the file with no value instead of
        // disappearing.
        for (const int number : nulls)
            results[QStringLiteral("Edit%1").arg(number)] = QJsonValue();
        // toObject gave a copy, so the nulls reach the file only once it is put back into the
        // root.
        root[QStringLiteral("results")] = results;
        QTemporaryDir folder;
        const QString file = writeFixture(folder.path(), QStringLiteral("nulos.ucp"), QJsonDocument(root).toJson());

        switchLocale(comma ? QLocale(QLocale::Portuguese, QLocale::Brazil) : QLocale::c());
        QVERIFY(mainWindow->document()->open(file));
        mainWindow->activateWindow();
        // Qt fires a window's shortcuts only while it is active, so F9 has to wait for the
        // activation.
        QVERIFY(QTest::qWaitForWindowActive(mainWindow.get()));
        QTest::keyClick(mainWindow.get(), Qt::Key_F9);
        QCOMPARE(MessageBox::shown().size(), 0);
        QStringList window;
        for (int number = 1; number <= 38; ++number)
            window << named<ResultField>(QStringLiteral("Edit%1").arg(number))->text();
        QString failure;
        // This overload runs under the C locale, so the comma rows need --separator. The inputs
        // come from the file alone.
        const QStringList cli = cliResults({QStringLiteral("--separator"), comma ? "," : ".", file}, failure);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(window, cli);
        QVERIFY(!window[37].isEmpty()); // the effort was computed
    }

    void command_line_prints_every_text_the_window_shows()
    {
        const std::uint32_t seed = envNumber("CLI_WINDOW_SEED", defaultSeed);
        const int rounds = int(envNumber("CLI_WINDOW_ROUNDS", defaultRounds));
        // Seeded once, before the loop, so each round's numbers depend on the draws before it. To
        // repeat a failure in round 17, keep the seed and run at least 18 rounds.
        random.seed(seed);
        for (int round = 0; round < rounds; ++round) {
            const Project project = randomProject(round);
            const QStringList window = windowTexts(project);
            QString failure;
            const QStringList cli = cliTexts(project, failure);
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
            // Guards the indexing below, as a shorter list would be read past its end.
            QCOMPARE(cli.size(), 38);
            for (int i = 0; i < 38; ++i) {
                // Names the failing case in full, for example "seed 20261215, round 5 (Adaptado,
                // separator .): Edit37", which is enough to run it again.
                const QString where = QStringLiteral("seed %1, round %2 (%3, separator %4): Edit%5")
                                          .arg(seed)
                                          .arg(round)
                                          .arg(project.adaptado ? "Adaptado" : "Karner", project.comma ? "," : ".")
                                          .arg(i + 1);
                QVERIFY2(cli[i] == window[i],
                         qPrintable(where + ": window \"" + window[i] + "\", command line \"" + cli[i] + "\""));
            }
            QVERIFY(!window[36].isEmpty()); // PTUC was computed
        }
    }
};

// The class has Q_OBJECT in a .cpp, so its moc output is included in this same file, after the
// class is complete.
USECASEPOINT_TEST_MAIN(CliWindowTest)
#include "cli_window_test.moc"
