// SPDX-License-Identifier: GPL-3.0-or-later
// The effort's range in the window: Calcular ▸ Faixa de esforço (and the PTUC
// panel's menu), its percentiles from the history and from the cone, the budget
// question both ways, the curve's hover, the stage in the properties, the status
// line; and the same percentiles in the report's PDF, the clipboard's summary
// and the command line's JSON, from the history and from three-point inputs.

#include "calibration/calibration.h"
#include "estimatefile/estimatefile.h"
#include "tests/gui/PdfText.h"
#include "tests/support/HandWorkedHistory.h"
#include "tests/support/TestSupport.h"
#include "widgets/FileDialog.h"
#include "window/EffortStatus.h"
#include "window/MainWindow.h"
#include "window/PropertiesDialog.h"
#include "window/RangeDialog.h"
#include "window/RangePlotView.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cmath>

namespace {

// The hand-worked history's range at PTUC 252 and 25 h a point, as the dialog rounds it.
const QStringList byHand {QStringLiteral("3895 h"), QStringLiteral("6300 h"), QStringLiteral("8960 h"),
                          QStringLiteral("10080 h")};

} // namespace

// Checks that a range of effort reads the same wherever it appears: the dialog's table, the status
// line, the PDF, the clipboard and the command line. The helpers set up a known estimate of 252
// points, give it a history if wanted, and open the dialog from the panel's menu. The range is
// computed apart from the call that asks for it, so tests wait for a signal before reading
// anything. Three sources can supply it: the team's history, the cone of the chosen stage, and
// three-point inputs that are drawn at random.
class RangeDialogTest : public WindowTestCase
{
    Q_OBJECT

    QAction *rangeEntry() const
    {
        // Read from the PTUC panel's own actions, not from the menu bar; the first test checks
        // that both offer the same action.
        for (QAction *action : ui.ptuc->actions())
            if (action->text() == QStringLiteral("&Faixa de esforço..."))
                return action;
        return nullptr;
    }
    // 100 complex actors, every rating 0: PTUC 300 x 1.4 x 0.6 = 252.
    void estimateOf252()
    {
        typeInto(ui.actors->counts[2], QStringLiteral("100"));
        // F9 computes the whole estimate at once, so the panels' buttons need not be clicked one
        // by one.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        // A failure here returns from this helper alone; the test that called it goes on.
        QCOMPARE(ui.ptuc->ptuc->text(), QStringLiteral("252"));
    }
    // The hand-worked history as the plan's calibration, 100 R$ an hour.
    void planFromHistory()
    {
        // Works on a copy and hands it back whole, so the properties and the other details stay as
        // they were.
        estimate::Details details = mainWindow->model()->details();
        details.effort.rate = estimate::RateSource::Calibrated;
        // At 25 h a point the middle of the range is 252 x 25 = 6300 h, the P50 of byHand.
        details.effort.calibration = handWorkedCalibration();
        // A cost of 100 an hour makes the money column easy to check: it is the hours times 100.
        details.effort.workload.costPerHour = 100;
        details.effort.workload.currency = "R$";
        mainWindow->model()->setDetails(details);
    }
    // The dialog opened from the PTUC panel's menu, its range computed.
    RangeDialog *openRange()
    {
        // A missing entry gives null, as does a range that does not arrive in time; callers check
        // the pointer before using it.
        QAction *entry = rangeEntry();
        if (!entry)
            return nullptr;
        entry->trigger();
        auto *dialog = mainWindow->findChild<RangeDialog *>();
        // Listens from after the trigger on, which is enough because the range arrives later,
        // through the event loop. A signal sent inside trigger() would be missed.
        QSignalSpy computed(dialog, &RangeDialog::computed);
        if (!computed.wait(10000))
            return nullptr;
        return dialog;
    }
    // Column 0 holds hours, 1 person-days and 2 money; the rows are P10, P50, P80 and P90.
    static QStringList column(const RangeDialog *dialog, int index)
    {
        QStringList cells;
        // A cell that was not filled reads as an empty text, so a half-empty table fails the
        // comparison instead of crashing the test.
        for (int row = 0; row < dialog->percentiles->rowCount(); ++row)
            cells << (dialog->percentiles->item(row, index) ? dialog->percentiles->item(row, index)->text()
                                                            : QString());
        return cells;
    }
    // A change to the estimate, and the range computed again after it.
    static bool recomputedAfter(RangeDialog *dialog, const std::function<void()> &change)
    {
        // The spy is in place before the change is made, so the signal is caught however soon it
        // comes.
        QSignalSpy computed(dialog, &RangeDialog::computed);
        change();
        return computed.wait(10000);
    }

private slots:
    // The dialog is made when first asked for, and asking again brings back the same one rather
    // than a second.
    void nothing_is_built_until_asked_and_the_ptuc_panel_offers_it()
    {
        QVERIFY(mainWindow->findChildren<RangeDialog *>().isEmpty());
        QAction *entry = rangeEntry();
        QVERIFY(entry);
        // The very same action hangs in both menus, so the two cannot drift apart in text or
        // behaviour.
        QVERIFY(ui.menus.calculate->actions().contains(entry));
        QVERIFY(openRange());
        QCOMPARE(mainWindow->findChildren<RangeDialog *>().size(), 1);
        entry->trigger();
        QCOMPARE(mainWindow->findChildren<RangeDialog *>().size(), 1);
    }

    // With neither a history nor a stage the dialog still opens, but it says there is no range and
    // disables the budget questions, which would have nothing to answer from.
    void without_history_or_stage_there_is_no_range()
    {
        estimateOf252();
        RangeDialog *dialog = openRange();
        QVERIFY(dialog);
        QVERIFY(!dialog->shownRange());
        QVERIFY(dialog->source->text().startsWith(QStringLiteral("Sem faixa")));
        QVERIFY(!dialog->budgetHours->isEnabled());
        QVERIFY(!dialog->chance->isEnabled());
        // The status line must not invent a range either.
        QVERIFY(!ui.effortStatus->toolTip().contains(QStringLiteral("P50")));
    }

    // The same four percentiles in three units. Days are hours divided by 8 and money is hours
    // times 100, both taken before the hours are rounded for display.
    void the_history_s_percentiles_show_in_hours_days_and_money()
    {
        estimateOf252();
        planFromHistory();
        RangeDialog *dialog = openRange();
        QVERIFY(dialog);
        QCOMPARE(column(dialog, 0), byHand);
        // The first cell shows the rounding order: 389,454.55 at 100 an hour is 3894.5455 h, and
        // divided by 8 that is 486.8, whereas the rounded 3895 h would have given 486.9.
        QCOMPARE(column(dialog, 1), (QStringList {"486.8", "787.5", "1120.0", "1260.0"}));
        QCOMPARE(column(dialog, 2),
                 (QStringList {"R$ 389,454.55", "R$ 630,000.00", "R$ 896,000.00", "R$ 1,008,000.00"}));
        // The source names the number of projects and warns that the outer percentiles rest on
        // just those five.
        QCOMPARE(dialog->source->text(),
                 QStringLiteral("Origem: histórico de 5 projetos da equipe. Os percentis "
                                "extremos se apoiam em só 5 projetos."));
        // The status line's P50 and P80, and all four in its tooltip.
        QVERIFY(ui.effortStatus->toolTip().contains(QStringLiteral(
            "faixa (histórico de 5 projetos da equipe): P10 3895 h, P50 6300 h, P80 8960 h, P90 10080 h")));
        // A narrow status line cuts its text short with an ellipsis, so either the full figures or
        // the cut is accepted; the tooltip above has been checked in full.
        QVERIFY(ui.effortStatus->text().contains(QStringLiteral("P50 6300 h · P80 8960 h"))
                || ui.effortStatus->text().endsWith(QStringLiteral("…")));
    }

    // Hours or money give a chance, and a chance gives hours, days and money. Texts that cannot be
    // read get a hint in place of an answer.
    void the_budget_question_answers_both_ways()
    {
        estimateOf252();
        planFromHistory();
        RangeDialog *dialog = openRange();
        QVERIFY(dialog);
        // One question: where to type, what to type, which label answers and what it must say.
        struct Ask {
            QLineEdit *field;
            QString typed;
            QLabel *answer;
            QString said;
        };
        // Answers and table agree: 896000 at 100 an hour is 8960 h, the P80, hence 80.0 %, and
        // asking for 80 leads back to 8960 h. 3000 h lies below the range and gives 0.0 %. A
        // chance of 100 is refused, as the bounds themselves are excluded.
        const Ask asked[] = {
            {dialog->budgetHours, "6300", dialog->budgetChance, "50.0 % de chance de terminar em até 6300 h"},
            {dialog->budgetHours, "10080", dialog->budgetChance, "90.0 % de chance de terminar em até 10080 h"},
            {dialog->budgetHours, "3000", dialog->budgetChance, "0.0 % de chance de terminar em até 3000 h"},
            {dialog->budgetMoney, "896000", dialog->budgetChance, "80.0 % de chance de terminar em até 8960 h"},
            {dialog->chance, "80", dialog->chanceBudget, "8960 h, 1120.0 pessoas-dia, R$ 896,000.00"},
            {dialog->chance, "50", dialog->chanceBudget, "6300 h, 787.5 pessoas-dia, R$ 630,000.00"},
            {dialog->budgetHours, "muito", dialog->budgetChance,
             "Digite um número de horas maior que zero, como 1250.5."},
            {dialog->budgetMoney, "-5", dialog->budgetChance, "Digite uma quantia maior que zero, como 250000.5."},
            {dialog->chance, "100", dialog->chanceBudget, "Digite uma chance entre 0 e 100, como 80."},
        };
        // The order of the rows matters for the last check: "muito" is left in the hours until the
        // "-5" typed as money empties that field.
        for (const Ask &ask : asked) {
            ask.field->clear();
            // The label must answer as the text is typed; no Enter is sent.
            QTest::keyClicks(ask.field, ask.typed);
            QCOMPARE(ask.answer->text(), ask.said);
        }
        // Money typed takes the hours' place, and the other way round.
        QVERIFY(dialog->budgetHours->text().isEmpty());
    }

    // Follows a stage from the properties dialog into the range, then shows that a history takes
    // precedence over it.
    void the_cone_at_the_stage_when_there_is_no_history()
    {
        estimateOf252();
        RangeDialog *dialog = openRange();
        QVERIFY(dialog);
        // The stage picked in Arquivo ▸ Propriedades.
        PropertiesDialog properties({mainWindow->model()->details().properties, std::nullopt}, mainWindow.get());
        // Index 0 is the entry for no stage chosen.
        QCOMPARE(properties.stage->currentIndex(), 0);
        // The stages come after that entry, so a stage's index is its enum value plus one.
        properties.stage->setCurrentIndex(int(estimate::Stage::RequirementsComplete) + 1);
        QCOMPARE(properties.stage->currentText(), QStringLiteral("requisitos completos"));
        // The answer is read without closing the dialog, and its properties are put into the model
        // below.
        const std::optional<PropertiesDialog::Answer> answer = properties.answer();
        QVERIFY(answer);
        QCOMPARE(answer->properties.stage, std::optional(estimate::Stage::RequirementsComplete));
        // The range dialog stays open, and the change to the model must by itself make it compute
        // again.
        QVERIFY(recomputedAfter(dialog, [&] {
            estimate::Details details = mainWindow->model()->details();
            details.properties = answer->properties;
            mainWindow->model()->setDetails(details);
        }));
        // 252 x 20 = 5040 h, from 0.67x to 1.5x.
        const QStringList hours = column(dialog, 0);
        // 5040 x 0.67 = 3376.8, shown as 3377.
        QCOMPARE(hours[0], QStringLiteral("3377 h"));
        QCOMPARE(hours[1], QStringLiteral("5040 h"));
        // 5040 x 1.5 = 7560, the upper end of the cone at this stage.
        QCOMPARE(hours[3], QStringLiteral("7560 h"));
        QVERIFY(dialog->source->text().contains(QStringLiteral("cone de incerteza da literatura, no estágio "
                                                               "requisitos completos")));
        // The source has to say that these figures come from published work and not from the
        // team's own projects.
        QVERIFY(dialog->source->text().contains(QStringLiteral("não da equipe")));
        // A dialog opened on it shows the stage chosen.
        PropertiesDialog again({mainWindow->model()->details().properties, std::nullopt}, mainWindow.get());
        QCOMPARE(again.stage->currentText(), QStringLiteral("requisitos completos"));
        // A history chosen afterwards takes the cone's place.
        QVERIFY(recomputedAfter(dialog, [&] { planFromHistory(); }));
        // The stage is still set in the properties; the history wins because it comes first among
        // the two.
        QCOMPARE(column(dialog, 0), byHand);
    }

    // Reads the hover text at two points of the curve and checks it against the distribution the
    // dialog holds.
    void the_curve_reads_the_chance_under_the_mouse()
    {
        estimateOf252();
        planFromHistory();
        RangeDialog *dialog = openRange();
        QVERIFY(dialog);
        dialog->resize(700, 700);
        // Lets the new size reach the curve; the positions below are fractions of its width and
        // height.
        QApplication::processEvents();
        RangePlotView *curve = dialog->curve;
        QVERIFY(curve->width() > 100);
        // The corner lies outside the plotted curve, where there is nothing to read.
        QVERIFY(curve->textAt(QPointF(1, 1)).isEmpty());
        // Along the curve's middle the hours rise and so does their chance.
        const qreal y = curve->height() / 2.0;
        const QString left = curve->textAt(QPointF(curve->width() * 0.3, y));
        const QString right = curve->textAt(QPointF(curve->width() * 0.8, y));
        // Captures the hours and the chance, which are then compared as numbers.
        const QRegularExpression said(QStringLiteral("^Em até (\\d+) h: ([\\d.]+) % de chance$"));
        const QRegularExpressionMatch l = said.match(left), r = said.match(right);
        QVERIFY2(l.hasMatch(), qPrintable(left));
        QVERIFY2(r.hasMatch(), qPrintable(right));
        QVERIFY(l.captured(1).toInt() < r.captured(1).toInt());
        // Not strictly greater, unlike the hours: the chance can stay level between two points.
        QVERIFY(l.captured(2).toDouble() <= r.captured(2).toDouble());
        // The chance said is the range's own at those hours.
        const long double hours = l.captured(1).toInt();
        // chanceWithin() gives a fraction from 0 to 1, hence the factor 100.
        QVERIFY(
            std::abs(double(dialog->shownRange()->distribution.chanceWithin(hours) * 100) - l.captured(2).toDouble())
            < 1.0); // the hours are rounded to the whole hour
    }

    // The range is taken from the dialog once and then sought in each place it is given out,
    // ending with the command line, a process of its own that has just the saved file to go by.
    void the_report_the_clipboard_and_the_command_line_give_the_same_percentiles()
    {
        estimateOf252();
        planFromHistory();
        RangeDialog *dialog = openRange();
        QVERIFY(dialog);
        const QStringList shown = column(dialog, 0);
        QCOMPARE(shown, byHand);

        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("faixa.pdf"));
        // The name is queued before the export entry is triggered, which is when it is asked for.
        FileDialog::setNextFileName(pdf);
        for (QAction *action : ui.menus.file->actions())
            if (action->text() == QStringLiteral("&Exportar PDF..."))
                action->trigger();
        // Beside the planned effort on the first page; the page of the range after the effort's.
        QVERIFY(pdftext::lines(pdf, 1).join(QLatin1Char('\n')).contains(QStringLiteral("P50 6300 h · P80 8960 h")));
        const QString text = pdftext::lines(pdf).join(QLatin1Char('\n'));
        QVERIFY(text.contains(QStringLiteral("Origem: histórico de 5 projetos da equipe.")));
        const QStringList labels {"P10", "P50", "P80", "P90"};
        // The four parts of a row are sought as one text, as in "P10 3895 h 486.8 R$ 389,454.55",
        // so the right figures in the wrong row would not pass.
        for (int row = 0; row < 4; ++row)
            QVERIFY2(text.contains(labels[row] + u' ' + shown[row] + u' ' + column(dialog, 1)[row] + u' '
                                   + column(dialog, 2)[row]),
                     qPrintable(labels[row]));

        // Emptied first, so that text left from before cannot pass for the summary.
        QGuiApplication::clipboard()->clear();
        for (QAction *action : ui.menus.edit->actions())
            if (action->text() == QStringLiteral("&Copiar resumo"))
                action->trigger();
        QVERIFY(QGuiApplication::clipboard()->text().contains(
            QStringLiteral("Faixa de esforço (histórico de 5 projetos da equipe): P10 3895 h · P50 6300 h · P80 8960 h "
                           "· P90 10080 h")));

        // The estimate as a file: the command line reads the same range from what it keeps.
        const QString ucp = folder.filePath(QStringLiteral("faixa.ucp"));
        const EstimateModel &model = *mainWindow->model();
        // save() returns the error's text, so an empty string means it worked.
        QCOMPARE(estimatefile::save(ucp, model.inputs(), model.sheet(), model.details()), QString());
        QProcess cli;
        // USECASEPOINT_CLI is a string macro holding the program to start.
        cli.start(QStringLiteral(USECASEPOINT_CLI),
                  {QStringLiteral("--range"), ucp, QStringLiteral("--format"), QStringLiteral("json")});
        QVERIFY(cli.waitForFinished(10000));
        QCOMPARE(cli.exitCode(), 0);
        // A missing key gives an empty object and then the number 0, so a wrong output fails the
        // comparison below and needs no check at each level.
        const QJsonObject percentiles = QJsonDocument::fromJson(cli.readAllStandardOutput())
                                            .object()[QStringLiteral("effort-range")]
                                            .toObject()[QStringLiteral("percentiles")]
                                            .toObject();
        const QStringList keys {"10", "50", "80", "90"};
        // The JSON gives numbers that may have decimals; rounding them to the whole hour puts them
        // in the form the dialog shows.
        for (int row = 0; row < 4; ++row)
            QCOMPARE(QString::number(std::llround(percentiles[keys[row]].toDouble())) + QStringLiteral(" h"),
                     shown[row]);
    }

    // The percentiles come from random draws, so no fixed figures are expected beyond their place
    // around 5040 h. What must hold is that the same number of draws and the same seed give the
    // same result in the status line, the dialog, the PDF, the clipboard and the command line.
    void three_point_inputs_give_the_same_simulated_percentiles_everywhere()
    {
        estimateOf252();
        // From 80 to 150 complex actors around the 100 typed, drawn 20000 times from
        // seed 7; the stage's cone, which would come after them, is not taken.
        estimate::Details details = mainWindow->model()->details();
        // Index 2 is the count of complex actors, the one estimateOf252() set to 100.
        details.threePoint.actorCounts[2] = estimate::Spread {80, 150};
        details.threePoint.draws = 20000;
        // A fixed seed makes the draws repeatable, without which the separate calculations could
        // not be compared.
        details.threePoint.seed = 7;
        details.properties.stage = estimate::Stage::InitialConcept;
        details.effort.workload.costPerHour = 100;
        details.effort.workload.currency = "R$";
        auto *status = mainWindow->findChild<EffortStatus *>();
        QVERIFY(status);
        // Set up before setDetails(), because that call starts the draws.
        QSignalSpy simulated(status, &EffortStatus::simulated);
        mainWindow->model()->setDetails(details);
        // The status line draws on a thread of its own, showing no range until done.
        QVERIFY(status->isSimulating());
        QVERIFY(!ui.effortStatus->toolTip().contains(QStringLiteral("faixa")));
        QVERIFY(simulated.wait(10000));

        RangeDialog *dialog = openRange();
        QVERIFY(dialog);
        const QStringList shown = column(dialog, 0);
        QCOMPARE(shown.size(), 4);
        QVERIFY(dialog->source->text().startsWith(QStringLiteral("Origem: entradas de três pontos, 20000 sorteios.")));
        // 252 at 20 h is 5040 h; 80 to 150 actors put P10 below it and P90 above.
        QVERIFY(shown[0].chopped(2).toInt() < 5040 && shown[3].chopped(2).toInt() > 5040);
        // Equal ends would mean that the spread of the actors had not reached the result.
        QVERIFY(shown[0] != shown[3]);
        // The status line and the dialog are compared figure by figure, each filled in from the
        // table read above.
        QVERIFY2(ui.effortStatus->toolTip().contains(
                     QStringLiteral("faixa (entradas de três pontos, 20000 sorteios): P10 %1, P50 %2, P80 %3, P90 %4")
                         .arg(shown[0], shown[1], shown[2], shown[3])),
                 qPrintable(ui.effortStatus->toolTip()));

        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("tres-pontos.pdf"));
        FileDialog::setNextFileName(pdf);
        for (QAction *action : ui.menus.file->actions())
            if (action->text() == QStringLiteral("&Exportar PDF..."))
                action->trigger();
        const QString text = pdftext::lines(pdf).join(QLatin1Char('\n'));
        QVERIFY2(text.contains(QStringLiteral("Origem: entradas de três pontos, 20000 sorteios.")), qPrintable(text));
        const QStringList labels {"P10", "P50", "P80", "P90"};
        // Days and money are compared along with the hours, so the three columns must agree with
        // the report's rows.
        for (int row = 0; row < 4; ++row)
            QVERIFY2(text.contains(labels[row] + u' ' + shown[row] + u' ' + column(dialog, 1)[row] + u' '
                                   + column(dialog, 2)[row]),
                     qPrintable(labels[row]));

        QGuiApplication::clipboard()->clear();
        for (QAction *action : ui.menus.edit->actions())
            if (action->text() == QStringLiteral("&Copiar resumo"))
                action->trigger();
        const QString summary = QGuiApplication::clipboard()->text();
        QVERIFY2(summary.contains(QStringLiteral("Faixa de esforço (entradas de três pontos, 20000 sorteios): P10 %1 · "
                                                 "P50 %2 · P80 %3 · P90 %4")
                                      .arg(shown[0], shown[1], shown[2], shown[3])),
                 qPrintable(summary));

        // The command line draws the same from the file.
        const QString ucp = folder.filePath(QStringLiteral("tres-pontos.ucp"));
        const EstimateModel &model = *mainWindow->model();
        QCOMPARE(estimatefile::save(ucp, model.inputs(), model.sheet(), model.details()), QString());
        // Runs the command line on the saved file, with further options if given, and returns the
        // range it prints. A timeout or a failing exit code gives an empty object, which the first
        // comparison on it then reports.
        const auto cliRange = [&](const QStringList &more) {
            QProcess cli;
            cli.start(QStringLiteral(USECASEPOINT_CLI),
                      QStringList {QStringLiteral("--range"), ucp, QStringLiteral("--format"), QStringLiteral("json")}
                          + more);
            if (!cli.waitForFinished(10000) || cli.exitCode() != 0)
                return QJsonObject();
            return QJsonDocument::fromJson(cli.readAllStandardOutput())
                .object()[QStringLiteral("effort-range")]
                .toObject();
        };
        const QJsonObject range = cliRange({});
        QCOMPARE(range[QStringLiteral("source")].toString(), QStringLiteral("three-point"));
        QCOMPARE(range[QStringLiteral("draws")].toInt(), 20000);
        // The seed and the number of draws are not passed as options: the program must have read
        // them from the file.
        QCOMPARE(range[QStringLiteral("seed")].toInt(), 7);
        const QJsonObject percentiles = range[QStringLiteral("percentiles")].toObject();
        const QStringList keys {"10", "50", "80", "90"};
        for (int row = 0; row < 4; ++row)
            QCOMPARE(QString::number(std::llround(percentiles[keys[row]].toDouble())) + QStringLiteral(" h"),
                     shown[row]);
    }

    // Destroying the window in the middle of the draws must be orderly: the status line goes with
    // it, and the end of the thread must not reach for something already destroyed.
    void the_window_closed_while_the_status_line_draws_waits_for_the_draws()
    {
        estimateOf252();
        estimate::Details details = mainWindow->model()->details();
        details.threePoint.actorCounts[2] = estimate::Spread {80, 150};
        // Twenty times the draws of the test above, so that the work is still going on when the
        // window is closed.
        details.threePoint.draws = 400000;
        mainWindow->model()->setDetails(details);
        // QPointer turns null when the object is destroyed, which is how its end can be seen from
        // here.
        QPointer<EffortStatus> status = mainWindow->findChild<EffortStatus *>();
        // If the draws were already over, closing the window would prove nothing, so this is
        // checked just before.
        QVERIFY(status && status->isSimulating());
        // Destroys the window and its children here, inside the test, instead of leaving it to the
        // end of the case; mainWindow is null from now on.
        mainWindow.reset();
        QVERIFY(!status);
        // Nothing of the window is reached when the thread's end is handled.
        QApplication::processEvents();
    }
};

USECASEPOINT_TEST_MAIN(RangeDialogTest)
#include "range_dialog_test.moc"
