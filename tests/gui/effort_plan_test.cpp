// SPDX-License-Identifier: GPL-3.0-or-later
// The effort at the estimate's own rate: Calcular ▸ Esforço e custo (the rate and
// the workload, one step of the history) and the status line that shows hours,
// days, months and money: the shown PTUC at the plan's rate, marked while the PTUC
// is out of date.

#include "estimate/plan.h"
#include "numbers/numbers.h"
#include "tests/support/TestSupport.h"
#include "translations/Currency.h"
#include "widgets/Locale.h"
#include "window/CalibrationDialog.h"
#include "window/DetailsEditing.h"
#include "window/EditHistory.h"
#include "window/EffortDialog.h"
#include "window/EffortStatus.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QUndoStack>

namespace {

// Drives the effort plan from the dialog to the status line: a plan lands in the model's details
// as a step of the undo history and comes out as hours, days, months and money. Some tests build
// an EffortDialog themselves and read its plan(); others queue an answer with setNextAnswer and
// then trigger the menu entry, in that order, since the entry takes the answer waiting for it. The
// line has no figures before a PTUC exists, so the tests of its figures also make the estimate of
// 42 points. Expected values are worked from it: 840 hours at 20 a point, 1260 at 30.
const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);

// Thirty hours a point, eight a day, 160 a month, 85 an hour.
estimate::EffortPlan typedThirty()
{
    // The eight hours a day and the 160 a month are the defaults of EffortPlan and are not set
    // here, so changing those defaults shifts the figures expected below. With 42 points this plan
    // gives 42 x 30 = 1260 hours, 1260 / 8 = 157.5 days, 1260 / 160 = 7.875 months and 1260 x 85 =
    // 107,100 in money.
    estimate::EffortPlan plan;
    plan.rate = estimate::RateSource::Typed;
    plan.typedRate = 30;
    plan.workload.costPerHour = 85;
    plan.workload.currency = "R$";
    return plan;
}

estimate::Calibration someCalibration()
{
    // The method the projects were counted under is left unset: a test that needs a known or a
    // mixed method sets it on its own copy. The rates are whole or end in a half, so they are
    // exact in binary and compare equal after the trip through the dialog.
    estimate::Calibration calibration;
    calibration.projects = 4;
    calibration.rate = 24.5L;
    calibration.p25 = 23;
    calibration.p75 = 27.5L;
    return calibration;
}

// Ratings with F1..F3 below 3 and the rest neutral: three against the team, 28 hours.
estimate::EnvironmentalRatings threeAgainst()
{
    return {1, 1, 1, 3, 3, 3, 3, 3};
}

} // namespace

// Qt Test runs the private slots as tests and takes a slot ending in _data as the source of rows
// for the test of the same name. The helpers therefore stay above the slots section, where they
// are not run by themselves.
class EffortPlanTest : public WindowTestCase
{
    Q_OBJECT

    QAction *entry(QMenu *menu, const QString &text)
    {
        // The whole text must match, with the & of the mnemonic and the trailing dots, so
        // rewording an entry or moving its mnemonic makes this return null.
        for (QAction *action : menu->actions())
            if (action->text() == text)
                return action;
        return nullptr;
    }
    // A dialog answer has to be waiting before this is called, through setNextAnswer or
    // RealDialogs, because the entry asks for the plan at once.
    void askEffortPlan() { entry(ui.menus.calculate, QStringLiteral("&Esforço e custo..."))->trigger(); }
    // Fifty simple use cases, every rating 0: PTUC 50 x 1,4 x 0,6 = 42.
    void estimateOf42()
    {
        // F9 goes to the widget that has the focus, which is the field just typed in, so the
        // calculation also has to take a value that was not yet left by the user.
        typeInto(ui.useCases->counts[0], QStringLiteral("50"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        QCOMPARE(ui.ptuc->ptuc->text(), QStringLiteral("42"));
    }
    QLabel *status() const { return ui.effortStatus; }
    bool statusMarked() const
    {
        // The mark has two halves, italic type for the eye and a tooltip that opens with the word;
        // one without the other does not count as marked.
        return status()->font().italic() && status()->toolTip().startsWith(QStringLiteral("Desatualizado"))
            && ui.effortStatus->font().italic();
    }

private slots:
    void nothing_of_the_effort_is_built_until_asked()
    {
        // Looks among the window's children before anything was triggered: a dialog built with the
        // window, even a hidden one, would be found here.
        QVERIFY(mainWindow->findChildren<EffortDialog *>().isEmpty());
        QVERIFY(mainWindow->findChildren<CalibrationDialog *>().isEmpty());
        QAction *calibrate = entry(ui.menus.calculate, QStringLiteral("Ca&librar com projetos concluídos..."));
        QVERIFY(calibrate);
        // The PTUC panel, where the effort shows, offers the same entries on its menu.
        QCOMPARE(ui.ptuc->contextMenuPolicy(), Qt::ActionsContextMenu);
        // The comparison is of pointers, so the panel must hold the menu's own actions in this
        // order, not copies with the same text. The extra parentheses keep the commas of the list
        // from splitting the macro's arguments.
        QCOMPARE(ui.ptuc->actions(),
                 (QList<QAction *> {entry(ui.menus.calculate, QStringLiteral("&Esforço e custo...")), calibrate,
                                    entry(ui.menus.calculate, QStringLiteral("&Faixa de esforço...")),
                                    entry(ui.menus.calculate, QStringLiteral("E&ntradas de três pontos..."))}));
        // The trigger returns with the dialog still open, so the calibration does not block the
        // window as a modal question would, and the second trigger can be tried while it is there.
        calibrate->trigger();
        QCOMPARE(mainWindow->findChildren<CalibrationDialog *>().size(), 1);
        QVERIFY(mainWindow->findChild<CalibrationDialog *>()->isVisible());
        calibrate->trigger(); // the same dialog again
        QCOMPARE(mainWindow->findChildren<CalibrationDialog *>().size(), 1);
        // The plot's place is there, empty, for the plot to be put in.
        QVERIFY(mainWindow->findChild<CalibrationDialog *>()->findChild<QWidget *>(QStringLiteral("plotArea")));
    }

    void each_rate_source_gives_its_plan_data()
    {
        // The button column holds object names, found with findChild, and the source travels as an
        // int to be cast back to RateSource. The last row types 31 but picks the window's rate:
        // the number must survive in the plan without being the one in use.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("typedRate");
        QTest::addColumn<int>("source");
        QTest::addColumn<double>("keptRate"); // 0: none
        QTest::newRow("the window's 20") << "TaxaPadrao"
                                         << "" << int(estimate::RateSource::Window) << 0.0;
        QTest::newRow("Schneider and Winters") << "TaxaSchneiderWinters"
                                               << "" << int(estimate::RateSource::SchneiderWinters) << 0.0;
        QTest::newRow("calibrated") << "TaxaCalibrada"
                                    << "" << int(estimate::RateSource::Calibrated) << 0.0;
        QTest::newRow("typed") << "TaxaInformada"
                               << "25.5" << int(estimate::RateSource::Typed) << 25.5;
        QTest::newRow("a rate typed but not chosen is kept") << "TaxaPadrao"
                                                             << "31" << int(estimate::RateSource::Window) << 31.0;
    }
    void each_rate_source_gives_its_plan()
    {
        QFETCH(QString, button);
        QFETCH(QString, typedRate);
        QFETCH(int, source);
        QFETCH(double, keptRate);
        estimate::EffortPlan current;
        // The calibration, its source and the actual hours are filled in so that the comparison at
        // the end also shows that the dialog hands back what it does not edit. Without a
        // calibration the calibrated choice would be disabled.
        current.calibration = someCalibration();
        current.calibrationSource = "/historico.csv";
        current.actualHours = 900;
        EffortDialog dialog(current, estimate::productivity(threeAgainst()), mainWindow.get());
        QVERIFY(dialog.windowRate->isChecked());
        QCOMPARE(dialog.schneiderWinters->text(),
                 QStringLiteral("&Sugestão de Schneider e Winters: 28 horas por ponto"));
        QVERIFY(dialog.schneiderWinters->isEnabled());
        QVERIFY(dialog.calibrated->isEnabled());
        QVERIFY(dialog.calibrated->text().contains(QStringLiteral("24.50 horas por ponto")));
        if (!typedRate.isEmpty())
            dialog.typedRate->setText(typedRate);
        // The button is clicked after the text is set, so the choice of the row is the last word
        // even where writing a rate would choose the typed one.
        dialog.findChild<QRadioButton *>(button)->click();
        dialog.buttons->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        estimate::EffortPlan expected = current; // the calibration and the actual effort untouched
        expected.rate = estimate::RateSource(source);
        if (keptRate > 0)
            expected.typedRate = static_cast<long double>(keptRate);
        // Compares the plan as a whole, so a field changed by accident fails here too. The
        // expected plan is wrapped in an optional to give both sides of the comparison the same
        // type; an empty answer then counts as a difference.
        QCOMPARE(dialog.plan(), std::optional(expected));
    }

    void the_suggestion_and_the_calibration_say_why_they_cannot_be_chosen()
    {
        // With six ratings against the team there is no suggested rate at all, so hoursPerPoint is
        // empty rather than zero. The dialog has to turn the choice off and put the sentence that
        // explains it beside it, and with no calibration in the plan it points to the menu entry
        // that makes one.
        const estimate::Productivity rethink = estimate::productivity({}); // every rating 0: six against
        QVERIFY(!rethink.hoursPerPoint);
        EffortDialog dialog({}, rethink, mainWindow.get());
        QVERIFY(!dialog.schneiderWinters->isEnabled());
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("NotaSchneiderWinters"))->text(),
                 QString::fromStdString(estimate::productivitySentence(rethink)));
        QVERIFY(!dialog.calibrated->isEnabled());
        QVERIFY(dialog.calibrated->toolTip().contains(QStringLiteral("Calibrar com projetos concluídos")));
    }

    void an_empty_currency_is_the_locales_and_stays_out_of_the_file_data()
    {
        // The last row parts the two columns: where the locale has no currency the placeholder
        // says "nenhuma", but that word must not reach the cost, so the expected currency is
        // empty.
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<QString>("currency"); // what the cost is written with
        QTest::newRow("Brazil") << brazil << "R$"
                                << "R$";
        QTest::newRow("the States") << QLocale(QLocale::English, QLocale::UnitedStates) << "$"
                                    << "$";
        QTest::newRow("Germany") << QLocale(QLocale::German, QLocale::Germany) << "€"
                                 << "€";
        QTest::newRow("Britain") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "£"
                                 << "£";
        QTest::newRow("C: none, and the placeholder says so") << QLocale::c() << "nenhuma"
                                                              << "";
    }
    void an_empty_currency_is_the_locales_and_stays_out_of_the_file()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, placeholder);
        QFETCH(QString, currency);
        // The locale changes before the dialog is built, because the placeholder is expected in
        // the locale of the moment.
        switchLocale(locale);
        estimate::EffortPlan current = typedThirty();
        current.workload.currency.clear();
        EffortDialog dialog(current, estimate::productivity(threeAgainst()), mainWindow.get());
        QCOMPARE(dialog.currency->text(), QString());
        QCOMPARE(dialog.currency->placeholderText(), placeholder);
        // The placeholder is the default the figures take, not a mere hint.
        QCOMPARE(QString::fromStdString(language::localeCurrency()), currency);
        const std::optional<estimate::EffortPlan> answer = dialog.plan();
        QVERIFY(answer);
        // The answer must carry the empty text and not the placeholder; otherwise the currency of
        // this machine would be fixed in the plan.
        QCOMPARE(answer->workload.currency, std::string());
        const estimate::EffortFigures figures = estimate::effortFigures(100, answer->workload);
        const QString cost = QString::fromStdString(
            estimate::costText(figures, answer->workload, decimalSeparator(), language::localeCurrency()));
        // With a currency the cost opens with it, as in "R$"; without one it must open with the
        // digit itself, with no blank left where the currency would have been.
        QVERIFY2(currency.isEmpty() ? cost.front().isDigit() : cost.startsWith(currency), qPrintable(cost));

        // Kept empty in the file, for the machine that opens it to give its own.
        EffortDialog::setNextAnswer(answer);
        editEffortPlan(mainWindow.get(), mainWindow->model());
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("sem-moeda.ucp"));
        FileDialog::setNextFileName(file);
        QVERIFY(mainWindow->document()->saveAs());
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        // That costPerHour is there shows that the workload was written; the missing currency is
        // then a choice about that key and not the sign of a block left out.
        QVERIFY(bytes.contains("\"costPerHour\""));
        QVERIFY(!bytes.contains("currency"));
    }

    // Each step: a field typed over ("dia", "dias", "mes"), then the days and the
    // hours a month shown, in the separator of the moment. The file keeps only the
    // two hours.
    void hours_a_month_follow_the_hours_a_day_until_typed_data()
    {
        // The month is the days times the hours a day until the user types a month; from then on
        // the days are the month divided by the hours, and typing days goes back to the first
        // rule. So 20 x 7.5 = 150 and 22 x 8 = 176, but with 150 typed, 150 / 6 = 25 days. In the
        // row with three steps, 21 days make the month follow again and 21 x 7 = 147. For
        // hundredths, 100 / 7 = 14.2857 shows as 14.29.
        QTest::addColumn<bool>("comma");
        QTest::addColumn<double>("startMonth");
        QTest::addColumn<QStringList>("steps"); // field=text
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("month");
        const auto row = [](const char *name, bool comma, double startMonth, const QStringList &steps, const char *days,
                            const char *month) {
            QTest::newRow(name) << comma << startMonth << steps << QString::fromLatin1(days)
                                << QString::fromLatin1(month);
        };
        row("as it opens", false, 160, {}, "20", "160");
        row("a month typed before shows its days", false, 150, {}, "18.75", "150");
        row("hours a day", false, 160, {"dia=7.5"}, "20", "150");
        row("hours a day, under a comma", true, 160, {"dia=7,5"}, "20", "150");
        row("days a month", false, 160, {"dias=22"}, "22", "176");
        row("a typed month stays, its days follow", false, 160, {"mes=150", "dia=6"}, "25", "150");
        row("days typed after it make it follow again", false, 160, {"mes=150", "dias=21", "dia=7"}, "21", "147");
        row("hours a day that do not read change nothing", false, 160, {"dia=oito"}, "20", "160");
        row("nor do none", false, 160, {"dia=0"}, "20", "160");
        row("days in hundredths", false, 160, {"dia=7", "mes=100"}, "14.29", "100");
        row("days in hundredths, under a comma", true, 160, {"dia=7", "mes=100"}, "14,29", "100");
    }
    void hours_a_month_follow_the_hours_a_day_until_typed()
    {
        QFETCH(bool, comma);
        QFETCH(double, startMonth);
        QFETCH(QStringList, steps);
        QFETCH(QString, days);
        QFETCH(QString, month);
        // Before the dialog is built, since its fields are written and read with the separator of
        // the moment; "7,5" would not read as a number under a point.
        if (comma)
            switchLocale(brazil);
        estimate::EffortPlan current;
        current.workload.hoursPerMonth = startMonth;
        EffortDialog dialog(current, estimate::productivity(threeAgainst()), mainWindow.get());
        dialog.show();
        QVERIFY(dialog.daysPerMonth);
        const QHash<QString, QLineEdit *> fields {
            {QStringLiteral("dia"), dialog.hoursPerDay},
            {QStringLiteral("dias"), dialog.daysPerMonth},
            {QStringLiteral("mes"), dialog.hoursPerMonth},
        };
        // The steps run in order on one dialog, so a row can show how an earlier field changes
        // what a later one does. An unknown name gives a null field, which stops the test before
        // it types.
        for (const QString &step : steps) {
            QLineEdit *field = fields.value(step.section(u'=', 0, 0));
            QVERIFY(field);
            field->setFocus();
            // The first key replaces the selected text and the others follow one by one, so the
            // other fields are reckoned again on half-typed numbers too. Typing "7.5" passes
            // through "7"; the 20 days must not drift on the way.
            field->selectAll();
            QTest::keyClicks(field, step.section(u'=', 1));
        }
        QCOMPARE(dialog.daysPerMonth->text(), days);
        QCOMPARE(dialog.hoursPerMonth->text(), month);
        // The rows with "oito" and "0" have no plan, because the hours a day do not read, so the
        // plan's month is compared just where there is one. It must be the very number shown in
        // the field.
        if (const std::optional<estimate::EffortPlan> plan = dialog.plan())
            QCOMPARE(QString::fromStdString(numbers::decimalText(plan->workload.hoursPerMonth, decimalSeparator())),
                     month);
    }

    void a_workload_or_rate_that_is_no_usable_number_is_refused_with_the_reason_data()
    {
        // The reason is the exact sentence for the field at fault. "85,50" is typed while the
        // separator is a point: it must be refused, not read as 85 or 8550, which would give a
        // wrong cost without a word.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        const QString perDay = QStringLiteral("As horas por dia devem ser um número maior que zero.");
        QTest::newRow("no hours a day") << "HorasPorDia"
                                        << "0" << perDay;
        QTest::newRow("hours a day in words") << "HorasPorDia"
                                              << "oito" << perDay;
        QTest::newRow("empty hours a day") << "HorasPorDia"
                                           << "" << perDay;
        QTest::newRow("negative hours a month") << "HorasPorMes"
                                                << "-160"
                                                << "As horas por mês devem ser um número maior que zero.";
        QTest::newRow("negative cost") << "CustoPorHora"
                                       << "-5"
                                       << "O custo por hora deve ser um número de zero para cima.";
        QTest::newRow("cost with the other separator") << "CustoPorHora"
                                                       << "85,50"
                                                       << "O custo por hora deve ser um número de zero para cima.";
        QTest::newRow("a typed rate of zero") << "HorasPorPontoInformadas"
                                              << "0"
                                              << "As horas por ponto informadas devem ser um número maior que zero.";
    }
    void a_workload_or_rate_that_is_no_usable_number_is_refused_with_the_reason()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        EffortDialog dialog({}, estimate::productivity(threeAgainst()), mainWindow.get());
        auto *edit = dialog.findChild<QLineEdit *>(field);
        edit->setText(typed);
        // The zero has to be the rate in use to be judged as one, so the row for the typed rate
        // also chooses its button.
        if (edit == dialog.typedRate)
            dialog.typed->click();
        dialog.buttons->button(QDialogButtonBox::Ok)->click();
        // A dialog that was not accepted still has Rejected as its result, so the visible reason
        // and the empty plan are what show that Ok was pressed and refused.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // isHidden() and not isVisible(): the dialog itself was not shown, so a child of it would
        // count as not visible even with its text turned on.
        QVERIFY(!dialog.problem->isHidden());
        QCOMPARE(dialog.problem->text(), reason);
        QCOMPARE(dialog.plan(), std::nullopt);
    }

    void the_plan_is_one_step_and_the_status_line_follows_it_at_once_data()
    {
        // 42 points at 30 hours are 1260 hours; by eight a day 157.5 days, by 160 a month 7.875
        // months, shown as 7.9, and at 85 an hour 107,100. The line leaves out the source, the
        // rate and the months, which the tooltip has.
        QTest::addColumn<bool>("comma");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("whole"); // the tooltip's, with the source, rate and months
        QTest::newRow("point") << false << "Esforço: 1260 h · 157.5 dias · R$ 107,100.00"
                               << "Esforço (informada, 30.00 h/ponto): 1260 h · 157.5 dias · 7.9 meses · R$ 107,100.00";
        QTest::newRow("comma") << true << "Esforço: 1260 h · 157,5 dias · R$ 107.100,00"
                               << "Esforço (informada, 30,00 h/ponto): 1260 h · 157,5 dias · 7,9 meses · R$ 107.100,00";
    }
    void the_plan_is_one_step_and_the_status_line_follows_it_at_once()
    {
        QFETCH(bool, comma);
        QFETCH(QString, shown);
        QFETCH(QString, whole);
        if (comma)
            switchLocale(brazil);
        QCOMPARE(status()->text(), QString()); // nothing before a PTUC
        estimateOf42();
        const QString atTwenty = status()->text();
        // The plan before it was edited: 42 x 20 = 840 hours and 840 / 8 = 105 days, with no money
        // since no cost was given. The text is kept to compare with after undo.
        QCOMPARE(atTwenty,
                 comma ? QStringLiteral("Esforço: 840 h · 105,0 dias") : QStringLiteral("Esforço: 840 h · 105.0 dias"));
        QVERIFY2(status()->toolTip().startsWith(comma ? QStringLiteral("Esforço (20,00 h/ponto): 840 h · 105,0 dias")
                                                      : QStringLiteral("Esforço (20.00 h/ponto): 840 h · 105.0 dias")),
                 qPrintable(status()->toolTip()));
        QVERIFY(!statusMarked());
        // Kept because the text is about to grow with the cost: a label that asked for more room
        // would widen the window, and the checks below hold both the window and its client area to
        // their size.
        const QSize size = mainWindow->size();

        const int steps = mainWindow->model()->undoStack()->count();
        EffortDialog::setNextAnswer(typedThirty());
        askEffortPlan();
        QCOMPARE(mainWindow->model()->details().effort, typedThirty());
        QCOMPARE(mainWindow->model()->undoStack()->count(), steps + 1);
        QCOMPARE(mainWindow->model()->undoStack()->undoText(), QStringLiteral("alteração do esforço e custo"));
        QVERIFY(mainWindow->isWindowModified());
        // The shown PTUC times the new rate at once, with nothing out of date: only
        // the PTUC's own inputs make it so. The panel's effort is the window's 20 hours a point.
        QCOMPARE(status()->text(), shown);
        QVERIFY(!statusMarked());
        QCOMPARE(status()->toolTip(), whole); // whole, however narrow the line
        QCOMPARE(status()->accessibleDescription(), whole);
        // The panel and the line part here on purpose: 42 x 20 stays 840 in the panel while the
        // line shows 42 x 30 = 1260.
        QCOMPARE(ui.ptuc->effort->text(), QStringLiteral("840"));
        QCOMPARE(mainWindow->size(), size);
        QCOMPARE(ui.clientArea->size(), QSize(975, 677));
        // Calculating again with nothing changed must give the same line, so the figures shown
        // right after the edit were already the final ones.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        QCOMPARE(status()->text(), shown);
        QVERIFY(!statusMarked());

        // Undone, the line is the window's 20 hours again, at once; redone, the plan's.
        ui.undo();
        // Undo brings back the whole default plan, cost and currency included, since the dialog's
        // answer went in as a single step.
        QCOMPARE(mainWindow->model()->details().effort, estimate::EffortPlan {});
        QCOMPARE(status()->text(), atTwenty);
        QVERIFY(!statusMarked());
        ui.redo();
        QCOMPARE(status()->text(), shown);
        QVERIFY(!statusMarked());

        // A count changed since: the PTUC is out of date, and so is its effort.
        typeInto(ui.useCases->counts[0], QStringLiteral("51"));
        QVERIFY(ui.ptuc->ptuc->showsStaleMark());
        QVERIFY(statusMarked());
        // The figures stay those of the PTUC still shown, 42 points, and not of the 51 use cases
        // typed; the mark says that they are old until the next calculation.
        QCOMPARE(status()->text(), shown);
    }

    void a_new_workload_or_cost_shows_at_once_in_the_locale_s_currency_data()
    {
        // The rate stays the window's 20, so 42 points are 840 hours; six hours a day make 140
        // days of them, and 840 x 85 = 71,400. A typed currency wins over the locale's, while the
        // separators still follow the locale.
        QTest::addColumn<bool>("comma");
        QTest::addColumn<QString>("currency"); // typed with the cost; empty for none
        QTest::addColumn<QString>("shown");
        // The C locale has no currency: the amount alone.
        QTest::newRow("C, none typed") << false << ""
                                       << "Esforço: 840 h · 140.0 dias · 71,400.00";
        QTest::newRow("Brazil, none typed") << true << ""
                                            << "Esforço: 840 h · 140,0 dias · R$ 71.400,00";
        QTest::newRow("Brazil, typed") << true << "EUR"
                                       << "Esforço: 840 h · 140,0 dias · EUR 71.400,00";
    }
    void a_new_workload_or_cost_shows_at_once_in_the_locale_s_currency()
    {
        QFETCH(bool, comma);
        QFETCH(QString, currency);
        QFETCH(QString, shown);
        if (comma)
            switchLocale(brazil);
        estimateOf42();
        estimate::EffortPlan plan;
        plan.workload.hoursPerDay = 6;
        plan.workload.costPerHour = 85;
        plan.workload.currency = currency.toStdString();
        EffortDialog::setNextAnswer(plan);
        askEffortPlan();
        QCOMPARE(status()->text(), shown);
        QVERIFY(!statusMarked());
    }

    void a_calibration_counted_under_the_other_method_warns_on_the_line_data()
    {
        using estimate::Method;
        // One int carries four cases: 0 and 1 are cast back to a Method, 2 stands for projects of
        // both methods and -1 for a calibration that does not tell. The last gives no warning, as
        // there is nothing to compare the estimate with.
        QTest::addColumn<int>("projects"); // -1: unknown, 2: both
        QTest::addColumn<bool>("adaptado"); // the estimate's
        QTest::addColumn<QString>("caution"); // the line's start; empty for none
        QTest::newRow("Adaptado projects, a Karner estimate")
            << int(Method::Adaptado) << false << "Atenção: calibração com Adaptado · ";
        QTest::newRow("Karner projects, an Adaptado estimate")
            << int(Method::Karner) << true << "Atenção: calibração com Karner · ";
        QTest::newRow("both") << 2 << false << "Atenção: calibração com os dois métodos · ";
        QTest::newRow("the same method") << int(Method::Karner) << false << "";
        QTest::newRow("unknown") << -1 << true << "";
    }
    void a_calibration_counted_under_the_other_method_warns_on_the_line()
    {
        QFETCH(int, projects);
        QFETCH(bool, adaptado);
        QFETCH(QString, caution);
        estimateOf42();
        if (adaptado) {
            // Changing the method puts the PTUC out of date, so it is calculated again here;
            // without that the line would be marked and the check that it is not would fail.
            mainWindow->model()->setMethod(estimate::Method::Adaptado);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        }
        estimate::EffortPlan plan;
        plan.rate = estimate::RateSource::Calibrated;
        plan.calibration = someCalibration();
        plan.calibration->mixedMethods = projects == 2;
        if (projects == 0 || projects == 1)
            plan.calibration->method = estimate::Method(projects);
        EffortDialog::setNextAnswer(plan);
        askEffortPlan();
        // Only the shape of the line is checked, its start, the range in brackets and its end,
        // because the hours differ between the two methods. Under Karner the middle would be 42 x
        // 24.5 = 1029 hours.
        const QString line = status()->text();
        // The calibrated hours and their range; the source, rate and months in the tooltip.
        QVERIFY2(line.startsWith(caution + QStringLiteral("Esforço: ")) && line.contains(QStringLiteral(" h ("))
                     && line.endsWith(QStringLiteral(" dias")),
                 qPrintable(line));
        // The first line of the tooltip holds the effort and a second one, when there is a
        // warning, the full sentence, so the two are checked apart.
        const QString whole = status()->toolTip().section(u'\n', 0, 0);
        QVERIFY2(whole.startsWith(QStringLiteral("Esforço (calibrada com projetos concluídos, 24.50 h/ponto): "))
                     && whole.endsWith(QStringLiteral(" meses")),
                 qPrintable(whole));
        const QString sentence = QString::fromStdString(estimate::methodWarning(
            *plan.calibration, adaptado ? estimate::Method::Adaptado : estimate::Method::Karner));
        // Ties the short caution on the line to the sentence of the estimate library: both appear
        // or neither does.
        QCOMPARE(sentence.isEmpty(), caution.isEmpty());
        if (caution.isEmpty()) {
            QVERIFY2(!line.contains(QStringLiteral("Atenção")), qPrintable(line));
            QCOMPARE(status()->toolTip(), whole);
            return;
        }
        // The whole sentence where there is room for it.
        QCOMPARE(status()->toolTip(), whole + u'\n' + sentence);
        QCOMPARE(status()->accessibleDescription(), status()->toolTip());
        QVERIFY(!statusMarked());

        // The estimate turned to the projects' method: no warning, and the PTUC out of date.
        if (projects != 2) {
            mainWindow->model()->setMethod(estimate::Method(projects));
            QVERIFY2(!status()->text().contains(QStringLiteral("Atenção")), qPrintable(status()->text()));
            QVERIFY(statusMarked());
            QVERIFY(!status()->toolTip().contains(sentence));
        }
    }

    void a_rate_that_the_ratings_refuse_is_said_so()
    {
        estimate::EffortPlan plan;
        plan.rate = estimate::RateSource::SchneiderWinters;
        EffortDialog::setNextAnswer(plan);
        // Here the plan comes before the estimate: the rate may have no value when it is chosen,
        // and the choice has to hold until the ratings allow one.
        askEffortPlan();
        estimateOf42(); // every rating 0: six factors against the team
        QCOMPARE(status()->text(), QStringLiteral("Esforço: sem horas por ponto · sugestão de Schneider e Winters"));
        QCOMPARE(status()->toolTip(),
                 QStringLiteral("Esforço (sugestão de Schneider e Winters): sem horas por ponto para este projeto"));
        for (std::size_t i = 0; i < 8; ++i)
            typeInto(ui.environmental->ratings[i], QString::number(threeAgainst()[i]));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        // The new ratings give a PTUC of 35.25, and 35.25 x 28 = 987 hours; by eight a day that is
        // 123.375, shown as 123.4. The plan was not touched again: its rate follows the ratings.
        QCOMPARE(status()->text(), QStringLiteral("Esforço: 987 h · 123.4 dias"));
        QVERIFY2(
            status()->toolTip().startsWith(QStringLiteral("Esforço (sugestão de Schneider e Winters, 28.00 h/ponto)")),
            qPrintable(status()->toolTip()));
    }

    void the_real_dialog_refuses_then_takes_what_the_user_writes()
    {
        RealDialogs real;
        QString refusal;
        // The answer is registered before the menu entry is triggered, because the real dialog
        // holds up the test until it is closed. A dialog of another kind is rejected so that the
        // run goes on to the checks below.
        real.answer([&](QDialog *shown) {
            auto *dialog = qobject_cast<EffortDialog *>(shown);
            if (!dialog) {
                shown->reject();
                return;
            }
            QTest::keyClicks(dialog->typedRate, QStringLiteral("25")); // typing a rate chooses it
            dialog->hoursPerDay->selectAll();
            QTest::keyClicks(dialog->hoursPerDay, QStringLiteral("0"));
            QTest::keyClick(dialog->hoursPerDay, Qt::Key_Return);
            // Read while the dialog is still open after Return. If it had closed, the text would
            // stay empty and the comparison after the dialog would fail, which tells a missing
            // refusal from a wrong sentence.
            refusal = dialog->isVisible() ? dialog->problem->text() : QString();
            dialog->hoursPerDay->selectAll();
            QTest::keyClicks(dialog->hoursPerDay, QStringLiteral("6"));
            QTest::keyClicks(dialog->currency, QStringLiteral("EUR"));
            QTest::keyClick(dialog->hoursPerDay, Qt::Key_Return);
        });
        askEffortPlan();
        // None pending shows that the answer was used, so the dialog really opened; the plan
        // compared below was then typed and not set from the test.
        QCOMPARE(real.pending(), 0);
        QCOMPARE(real.unexpected(), QStringList());
        QCOMPARE(refusal, QStringLiteral("As horas por dia devem ser um número maior que zero."));
        estimate::EffortPlan expected;
        expected.rate = estimate::RateSource::Typed;
        expected.typedRate = 25;
        expected.workload.hoursPerDay = 6;
        expected.workload.hoursPerMonth = 120; // the month's 20 days follow the day's hours
        expected.workload.currency = "EUR";
        QCOMPARE(mainWindow->model()->details().effort, expected);
    }
};

// The class with Q_OBJECT stands in this source file and not in a header, so the moc output has to
// be included after it.
USECASEPOINT_TEST_MAIN(EffortPlanTest)
#include "effort_plan_test.moc"
