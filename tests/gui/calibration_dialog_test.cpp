// SPDX-License-Identifier: GPL-3.0-or-later
// Calcular ▸ Calibrar com projetos concluídos: a team's history read from a CSV
// or a folder of estimates, what it gives shown as the core words it, and the
// calibration stored in the estimate as one step, saved with it.

#include "calibration/figures.h"
#include "estimate/plan.h"
#include "estimatefile/folderhistory.h"
#include "report/CalibrationPlot.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Watchdog.h"
#include "window/CalibrationDialog.h"
#include "window/CalibrationPlotView.h"
#include "window/EditHistory.h"
#include "window/EffortStatus.h"
#include "window/PropertiesDialog.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUndoStack>

#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Four usable projects (20, 22, 30 and 30 hours a point: the fixed 20 hours
// predict them better than the median of the others) and two left out.
const char *const fourProjects = "project,ptuc,actual-hours\n"
                                 "Alfa,100,2000\n"
                                 "Beta,50,1100\n"
                                 "Gama,80,2400\n"
                                 "Delta,120,3600\n"
                                 "Epsilon,0,500\n"
                                 "Zeta,90,doze\n";

// Reads the same text through the core's own reader, so that a test can compare the dialog with
// what the core says instead of repeating its wording. The reader gets a view and not a copy; the
// string constant passed in outlives it.
calibration::History historyOf(const char *text)
{
    csv::LineReader lines {std::string_view(text)};
    return calibration::readHistory(lines);
}

} // namespace

// Qt Test runs the private slots as test cases, and a slot ending in "_data" supplies the rows for
// the slot of the same name without it. The temporary folder belongs to the test object and not to
// one case, so files written by one slot are still there in the next, and "historico.csv" is
// written anew by the cases that need it.
class CalibrationDialogTest : public WindowTestCase
{
    Q_OBJECT

    QTemporaryDir dir;

    // Gives back the path of the file written, ready to be passed to choose().
    QString write(const QString &name, const QByteArray &bytes) { return writeFixture(dir.path(), name, bytes); }
    CalibrationDialog *openDialog()
    {
        // The entry is found by its text, mnemonic included, so a change of wording in the menu
        // has to be made here too. Were nothing triggered and no dialog open yet, findChild would
        // give null, which is why some callers check the pointer first.
        for (QAction *action : ui.menus.calculate->actions())
            if (action->text() == QStringLiteral("Ca&librar com projetos concluídos..."))
                action->trigger();
        return mainWindow->findChild<CalibrationDialog *>();
    }
    // Chooses `path` with the dialog's button, as a user does, and waits for it to be read.
    void choose(CalibrationDialog *dialog, const QString &path, bool folder = false)
    {
        // The answer has to be in place before the click, because the click itself asks for the
        // file.
        FileDialog::setNextFileName(path);
        (folder ? dialog->folderButton : dialog->csvButton)->click();
        // Waiting here keeps the event loop running, so the end of the loading can reach the
        // dialog. Checks made straight after the click could still see the previous history.
        QTRY_VERIFY(!dialog->isLoading());
    }
    // Goes through the menu as openDialog() does, so what is tested includes the action's
    // connection to the window.
    void calculateAll()
    {
        for (QAction *action : ui.menus.calculate->actions())
            if (action->text() == QStringLiteral("Calcular &tudo"))
                action->trigger();
    }
    // Joins the cells as the view would show them: data() without a role gives the display text,
    // so numbers are compared with their decimals and separator, "20.00" and not 20.
    static QStringList row(const QAbstractItemModel *model, int r)
    {
        QStringList cells;
        for (int c = 0; c < model->columnCount(); ++c)
            cells << model->index(r, c).data().toString();
        return cells;
    }

private slots:
    // Follows one history through the parts of the dialog: source, projects used, projects left
    // out, rate, table of figures and verdicts. Wording that belongs to the core is computed again
    // from the same text and compared, while the numbers a reader can check by hand are written
    // out.
    void a_csv_history_shows_its_projects_figures_and_verdicts_as_the_core_words_them()
    {
        CalibrationDialog *dialog = openDialog();
        QVERIFY(dialog);
        // With no history read there is nothing to use yet.
        QVERIFY(!dialog->useButton->isEnabled());
        const QString path = write(QStringLiteral("historico.csv"), fourProjects);
        choose(dialog, path);
        QCOMPARE(FileDialog::asked().size(), 1);

        QCOMPARE(dialog->source->text(), QStringLiteral("Arquivo: %1 (project, ptuc e actual-hours)").arg(path));
        QCOMPARE(dialog->message->text(), QString());
        // The model is kept by pointer and read again after the change of locale at the end, so
        // the dialog has to show the new separator through this same model and not through a
        // replacement.
        const QAbstractItemModel *used = dialog->projects->model();
        QCOMPARE(used->rowCount(), 4);
        // The last column is hours divided by PTUC: 2000 / 100 = 20.00 here and 1100 / 50 = 22.00
        // in the next row. The rows keep the order of the file.
        QCOMPARE(row(used, 0), (QStringList {"Alfa", "100", "2000", "20.00"}));
        QCOMPARE(row(used, 1), (QStringList {"Beta", "50", "1100", "22.00"}));
        QCOMPARE(used->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Horas por ponto"));
        QCOMPARE(dialog->leftOut->rowCount(), 2);
        QCOMPARE(dialog->leftOut->item(0, 0)->text(), QStringLiteral("6"));
        QCOMPARE(dialog->leftOut->item(0, 1)->text(), QStringLiteral("Epsilon"));
        QCOMPARE(dialog->leftOut->item(1, 0)->text(), QStringLiteral("7"));
        const calibration::History history = historyOf(fourProjects);
        // Only the two rows counted above are visited, in the order in which the core left them
        // out.
        for (int r = 0; r < 2; ++r)
            QCOMPARE(dialog->leftOut->item(r, 2)->text(),
                     QString::fromStdString(history.leftOut[std::size_t(r)].reason));

        // Dereferenced at once because four usable projects are enough for a calibration; the
        // least is three, as a later case checks.
        const estimate::Calibration expected = *calibration::calibrate(history.projects);
        // The rates in order are 20, 22, 30 and 30. The median is (22 + 30) / 2 = 26. The lower
        // quartile lies 0.75 of the way from the first to the second, 20 + 0.75 x 2 = 21.50, and
        // the upper one between two equal rates, 30.00.
        QCOMPARE(dialog->rate->text(),
                 QStringLiteral("26.00 horas por ponto, metade dos 4 projetos entre 21.50 e 30.00"));
        // The separator is passed in because the core does not take it from the window: a point
        // here, and a comma once the locale is switched below.
        const std::vector<calibration::FigureRow> rows = calibration::figureRows(expected, U'.');
        QVERIFY(!dialog->figures->isHidden());
        QVERIFY(!dialog->plot->isHidden());
        // The plot is a picture, so its description has to carry the rate in words for a screen
        // reader.
        QVERIFY(dialog->plot->accessibleDescription().contains(dialog->rate->text()));
        QCOMPARE(dialog->figures->rowCount(), int(rows.size()));
        QCOMPARE(dialog->figures->horizontalHeaderItem(1)->text(), QStringLiteral("20 h fixas"));
        // The row headers carry the label and, as a tooltip, its meaning. The cells repeat that
        // meaning except in the third column, which explains its dash instead.
        for (std::size_t r = 0; r < rows.size(); ++r) {
            QCOMPARE(dialog->figures->verticalHeaderItem(int(r))->text(), QString::fromStdString(rows[r].label));
            QCOMPARE(dialog->figures->verticalHeaderItem(int(r))->toolTip(), QString::fromStdString(rows[r].meaning));
            // No project has its environmental ratings: Schneider and Winters' "—" says why.
            const QString why = QStringLiteral("Schneider e Winters: \"—\", pois nenhum projeto do histórico traz as "
                                               "notas ambientais (F1 a F8) de que a sua taxa depende.");
            for (std::size_t m = 0; m < 3; ++m) {
                QCOMPARE(dialog->figures->item(int(r), int(m))->text(), QString::fromStdString(rows[r].values[m]));
                // Column 2 is Schneider and Winters, the model without figures for this history.
                // Explaining the measure there would not tell the user why the cell is empty.
                QCOMPARE(dialog->figures->item(int(r), int(m))->toolTip(),
                         m == 2 ? why : QString::fromStdString(rows[r].meaning));
            }
        }
        QStringList said;
        for (const std::string &verdict : calibration::verdicts(expected))
            said << QString::fromStdString(verdict);
        // Checked before the reason below is added, since that line alone would make the list
        // non-empty and hide a core that gave no verdict.
        QVERIFY(!said.isEmpty());
        said << calibration::noFiguresReason(expected, calibration::Model::SchneiderWinters).c_str();
        // One sentence to a line, the core's verdicts first and the reason for the missing figures
        // last.
        QCOMPARE(dialog->verdicts->text(), said.join(u'\n'));
        QVERIFY(dialog->verdicts->isVisible());
        QVERIFY(dialog->useButton->isEnabled());

        // The figures follow the separator as the window's results do.
        switchLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
        // Nothing is read again between the two checks: the texts already on show have to be
        // written anew with the comma, in the rate, the figures and the list of projects.
        QCOMPARE(dialog->rate->text(),
                 QStringLiteral("26,00 horas por ponto, metade dos 4 projetos entre 21,50 e 30,00"));
        QCOMPARE(dialog->figures->item(1, 0)->text(),
                 QString::fromStdString(calibration::figureRows(expected, U',')[1].values[0]));
        QCOMPARE(row(used, 1), (QStringList {"Beta", "50", "1100", "22,00"}));
    }

    // As the command line warns of them: the median resists them, MAE and MMRE take them whole.
    void a_project_far_from_the_others_is_named_beside_the_figures()
    {
        // Starts from a history with no distant project, so that the warning is seen to appear, to
        // follow the locale and to go away again within one dialog.
        CalibrationDialog *dialog = openDialog();
        QVERIFY(dialog);
        choose(dialog, write(QStringLiteral("historico.csv"), fourProjects));
        QVERIFY(dialog->useButton->isEnabled());
        QVERIFY(dialog->outliers->isHidden());
        QCOMPARE(dialog->outliers->text(), QString());

        // The rates are 20, 21, 22, 21.5 and 9000. Their quartiles are 21 and 22, one hour apart,
        // so three such intervals above the upper quartile end at 25, and 9000 is far past that.
        choose(dialog,
               write(QStringLiteral("distante.csv"),
                     "project,ptuc,actual-hours\nAlfa,100,2000\nBeta,100,2100\n"
                     "Gama,100,2200\nDelta,100,2150\nEnorme,100,900000\n"));
        // The distant project is a warning and not an error: the calibration can still be used.
        QVERIFY(dialog->useButton->isEnabled());
        QVERIFY(dialog->outliers->isVisible());
        QCOMPARE(dialog->outliers->text(),
                 QStringLiteral("1 projeto leva muito mais ou muito menos horas por ponto que os outros (além de 3 "
                                "intervalos interquartis a partir dos quartis 21.00 e 22.00): \"Enorme\" com 9000.00 "
                                "h/ponto; a taxa mediana resiste a ele, MAE e MMRE o contam por inteiro"));
        switchLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
        QVERIFY(dialog->outliers->text().contains(QStringLiteral("quartis 21,00 e 22,00): \"Enorme\" com 9000,00")));

        // Another history clears it.
        choose(dialog, write(QStringLiteral("historico.csv"), fourProjects));
        QVERIFY(dialog->outliers->isHidden());
    }

    // Follows a calibration from the button to the model, the undo stack, the status line and the
    // file, then back through undo. The order matters: the PTUC is calculated first, so that the
    // status line has an effort to show as soon as the rate changes.
    void using_the_calibration_is_one_step_shown_on_the_status_line_and_kept_in_the_file()
    {
        // Fifty simple use cases, every rating 0: PTUC 42.
        typeInto(ui.useCases->counts[0], QStringLiteral("50"));
        calculateAll();
        // With ratings of 0 the two factors are 0.6 and 1.4, and a simple use case weighs 1 under
        // Karner: 50 x 1 x 0.6 x 1.4 = 42.
        QCOMPARE(ui.ptuc->ptuc->text(), QStringLiteral("42"));
        CalibrationDialog *dialog = openDialog();
        const QString path = write(QStringLiteral("historico.csv"), fourProjects);
        choose(dialog, path);
        // Counted after the typing and the reading of the history, so that the difference measured
        // below comes from the button alone.
        const int steps = mainWindow->model()->undoStack()->count();
        dialog->useButton->click();
        QVERIFY(!dialog->isVisible());

        const estimate::EffortPlan &plan = mainWindow->model()->details().effort;
        QCOMPARE(plan.rate, estimate::RateSource::Calibrated);
        QCOMPARE(plan.calibrationSource, path.toStdString());
        QVERIFY(plan.calibration);
        // Compared without a tolerance: the rates 22 and 30 and their mean are whole numbers,
        // which a long double holds exactly.
        QCOMPARE(plan.calibration->rate, 26.0L);
        QCOMPARE(plan.calibration->points.size(), std::size_t(4));
        // The points keep the order of the file, so the third one is the third usable line.
        QCOMPARE(plan.calibration->points[2].project, std::string("Gama"));
        // Rate source, calibration and file name change together as a single step. With more than
        // one, a single undo would leave the plan half changed.
        QCOMPARE(mainWindow->model()->undoStack()->count(), steps + 1);
        QCOMPARE(mainWindow->model()->undoStack()->undoText(), QStringLiteral("escolha da calibração"));
        QVERIFY(mainWindow->isWindowModified());

        // The range in brackets is the PTUC at the two quartile rates, 42 x 21.5 = 903 and 42 x 30
        // = 1260, around 42 x 26 = 1092. It is not the same range as the percentiles.
        QLabel *status = ui.effortStatus;
        // The history's range after the days: rates 20, 22, 30, 30; leaving each out,
        // e = 20/30, 22/30, 30/22, 30/22; at 3p between them, 1092 h x e gives
        // P10 750, P50 1145, P80 and P90 1489.
        const QString shown = QStringLiteral("Esforço: 1092 h (903–1260) · 136.5 dias · P50 1145 h · P80 1489 h");
        // The shown PTUC at the calibrated rate at once, nothing out of date; the
        // source and rate in the tooltip.
        QCOMPARE(status->text(), shown);
        // 1092 hours are 136.5 days of 8 hours and 6.8 months of 160. For P10 the place is 0.3 of
        // the way from 20/30 to 22/30, about 0.687, and 1092 x 0.687 gives 750. P50 is halfway
        // from 22/30 to 30/22, about 1.048, which gives 1145.
        QCOMPARE(
            status->toolTip(),
            QStringLiteral("Esforço (calibrada com projetos concluídos, 26.00 h/ponto): 1092 h (de 903 a 1260 h) · "
                           "136.5 dias · 6.8 meses · faixa (histórico de 4 projetos da equipe): P10 750 h, P50 1145 h, "
                           "P80 1489 h, P90 1489 h"));
        QVERIFY(!status->font().italic());
        calculateAll();
        // Calculating again has to change nothing, which shows that the text put there by the
        // button was already the full result.
        QCOMPARE(status->text(), shown);
        QVERIFY(!status->font().italic());

        const QString file = dir.filePath(QStringLiteral("calibrada.ucp"));
        FileDialog::setNextFileName(file);
        QVERIFY(mainWindow->document()->saveAs());
        // A copy, since the model's own plan is replaced by the new estimate on the next line.
        const estimate::EffortPlan saved = mainWindow->model()->details().effort;
        mainWindow->document()->newEstimate();
        // The status line is emptied before the file is opened, so the text found there afterwards
        // comes from the file and is not left over.
        QCOMPARE(status->text(), QString());
        QVERIFY(mainWindow->document()->open(file));
        // Compares the plan as a whole, so a part of the calibration lost in saving or reading
        // shows up here.
        QCOMPARE(mainWindow->model()->details().effort, saved);
        // There is no calculation after opening: the effort has to come back with the file.
        QCOMPARE(status->text(), shown);
        QVERIFY(!ui.effortStatus->font().italic());

        // A count changed: the PTUC and its effort are out of date.
        typeInto(ui.actors->counts[0], QStringLiteral("2"));
        // Italics mark a result that no longer matches the input.
        QVERIFY(ui.effortStatus->font().italic());
        QVERIFY(status->font().italic());
        QVERIFY(status->toolTip().startsWith(QStringLiteral("Desatualizado")));

        // Undone, the estimate is back to the window's 20 hours.
        QTest::keyClick(ui.actors->counts[0], Qt::Key_Z, Qt::ControlModifier); // the typing
        // Undoing the typing brings back the input for which the result was calculated, so the
        // mark goes without a new calculation.
        QVERIFY(!ui.effortStatus->font().italic());
        // Begins again from an estimate without a calibration, so that the undo below has the
        // default plan to return to.
        mainWindow->document()->newEstimate();
        typeInto(ui.useCases->counts[0], QStringLiteral("50"));
        calculateAll();
        dialog = openDialog();
        QVERIFY(dialog->useButton->isEnabled()); // the history read stays shown
        dialog->useButton->click();
        QVERIFY(mainWindow->model()->details().effort.calibration);
        ui.undo();
        // Equal to a plan just constructed: a single undo takes back the rate source and the name
        // of the file as well as the calibration.
        QCOMPARE(mainWindow->model()->details().effort, estimate::EffortPlan {});
    }

    void the_projects_method_is_named_with_its_weights_and_warned_of_when_it_is_not_the_estimate_s_data()
    {
        // The rows cover one method, a mixture, a history whose columns imply Karner, and one
        // whose columns cannot tell. A warning is expected where some project is known to use
        // another method than the estimate's.
        QTest::addColumn<QByteArray>("history");
        QTest::addColumn<QString>("projectsMethod");
        QTest::addColumn<bool>("warned"); // under this estimate's Karner
        // The method is written once with a capital letter and twice without, and still has to
        // count as one method.
        QTest::newRow("Adaptado in the batch's columns")
            << QByteArray("project,method,use-cases-1,actual-hours\nA,adaptado,10,500\nB,Adaptado,20,900\n"
                          "C,adaptado,30,1500\n")
            << "Adaptado (casos de uso 5, 10, 15)" << true;
        QTest::newRow("both in the batch's columns")
            << QByteArray("project,method,use-cases-1,actual-hours\nA,adaptado,10,500\nB,karner,20,900\n"
                          "C,adaptado,30,1500\n")
            << "os dois métodos" << true;
        QTest::newRow("the batch's columns without a method: Karner")
            << QByteArray("project,use-cases-1,actual-hours\nA,10,500\nB,20,900\nC,30,1500\n")
            << "Karner (casos de uso 1, 2, 3)" << false;
        // A PTUC is already a result, and the weights behind it are not in the file. The method
        // stays unknown, and an unknown method gives no warning.
        QTest::newRow("PTUC and hours do not say") << QByteArray(fourProjects) << "desconhecido" << false;
    }
    void the_projects_method_is_named_with_its_weights_and_warned_of_when_it_is_not_the_estimate_s()
    {
        QFETCH(QByteArray, history);
        QFETCH(QString, projectsMethod);
        QFETCH(bool, warned);
        CalibrationDialog *dialog = openDialog();
        choose(dialog, write(QStringLiteral("historico.csv"), history));
        // Checked first because the calibration is dereferenced below.
        QVERIFY(dialog->shownCalibration());
        QCOMPARE(dialog->methods->text(),
                 QStringLiteral("Método dos projetos: %1. Desta estimativa: Karner (casos de uso 1, 2, 3).")
                     .arg(projectsMethod));
        const QString sentence
            = QString::fromStdString(estimate::methodWarning(*dialog->shownCalibration(), estimate::Method::Karner));
        // The expected flag tests the core's sentence, and the lines after it test the dialog
        // against that sentence. Thus a warning that is wrong in both places is still noticed.
        QCOMPARE(!sentence.isEmpty(), warned);
        QCOMPARE(dialog->methodWarning->isVisible(), warned);
        QCOMPARE(dialog->methodWarning->text(), sentence);
        QCOMPARE(dialog->methodWarning->accessibleDescription(), sentence);
        // The button carries the sentence too, so that someone who moves straight to it with a
        // screen reader hears the warning before using the calibration.
        QCOMPARE(dialog->useButton->accessibleDescription(), sentence);

        // The estimate turned to Adaptado: the dialog follows it.
        mainWindow->model()->setMethod(estimate::Method::Adaptado);
        // The history is not read again: the change in the model alone has to reach the open
        // dialog.
        QVERIFY(
            dialog->methods->text().endsWith(QStringLiteral("Desta estimativa: Adaptado (casos de uso 5, 10, 15).")));
        const QString now
            = QString::fromStdString(estimate::methodWarning(*dialog->shownCalibration(), estimate::Method::Adaptado));
        QCOMPARE(dialog->methodWarning->text(), now);
        QCOMPARE(dialog->methodWarning->isVisible(), !now.isEmpty());
        // The roles are reversed now: projects that matched no longer do, and the other way round.
        // For the mixed and the unknown histories, the checks above that dialog and core agree are
        // enough.
        if (projectsMethod.startsWith(QStringLiteral("Adaptado")))
            QVERIFY(now.isEmpty());
        if (projectsMethod.startsWith(QStringLiteral("Karner")))
            QVERIFY(!now.isEmpty());
    }

    void the_plot_marks_the_estimate_at_hand_once_its_ptuc_is_calculated()
    {
        // Counts the pixels that have exactly the marker's fill colour. The conversion to RGB32
        // makes the pixels opaque, as the colour's rgb() value is, so the two can be compared as
        // plain numbers.
        const auto markerPixels = [](CalibrationPlotView *plot) {
            const QImage image = plot->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QRgb fill = report::currentEstimateFill().rgb();
            int count = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    count += image.pixel(x, y) == fill;
            return count;
        };
        const QString path = write(QStringLiteral("historico.csv"), fourProjects);
        CalibrationDialog *dialog = openDialog();
        choose(dialog, path);
        // Zero also shows that nothing else in the plot uses this colour, without which the count
        // further down would prove nothing.
        QCOMPARE(markerPixels(dialog->plot), 0); // no PTUC yet
        dialog->close();

        // PTUC 42 at 26 hours a point: 1092 h, among the projects' 1100 to 3000.
        typeInto(ui.useCases->counts[0], QStringLiteral("50"));
        calculateAll();
        dialog = openDialog();
        choose(dialog, path);
        // A threshold and not an exact number, which would depend on the size at which the plot
        // happens to be drawn.
        QVERIFY(markerPixels(dialog->plot) > 10);
    }

    // The help has to explain the same measures as the table, so its text is searched for the
    // label and meaning of the core's figure rows. A measure added to the table without an
    // explanation makes this fail.
    void the_help_says_how_the_rate_and_every_figure_are_computed()
    {
        QAction *entry = nullptr;
        for (QAction *action : ui.menus.help->actions())
            if (action->text() == QStringLiteral("Calibração e &acerto"))
                entry = action;
        QVERIFY(entry);
        // Set before the entry is triggered, so that the message box has its answer and does not
        // wait for a user.
        MessageBox::setNextAnswer(MessageBox::Ok);
        entry->trigger();
        QVERIFY(!MessageBox::shown().isEmpty());
        const QString text = MessageBox::shown().constLast().text;
        QCOMPARE(text, QString::fromStdString(calibration::howCalibrationWorks()));
        // An empty calibration will do here, because only the labels and meanings are read and not
        // the values.
        for (const calibration::FigureRow &row : calibration::figureRows(estimate::Calibration {}, U','))
            QVERIFY2(text.contains(QString::fromStdString(row.label + ": " + row.meaning)), row.label.c_str());
    }
    // Two projects are read without an error but do not make a calibration. The dialog still lists
    // them, so the user sees what was found, and hides what would need a rate.
    void fewer_than_three_projects_give_a_message_and_no_figures()
    {
        CalibrationDialog *dialog = openDialog();
        choose(dialog, write(QStringLiteral("dois.csv"), "project,ptuc,actual-hours\nAlfa,100,2000\nBeta,50,1200\n"));
        QCOMPARE(dialog->projects->model()->rowCount(), 2);
        QVERIFY(dialog->message->text().startsWith(QStringLiteral("São precisos ao menos 3 projetos")));
        QVERIFY(dialog->message->text().contains(QStringLiteral("tem 2")));
        QVERIFY(dialog->figures->isHidden());
        QVERIFY(dialog->plot->isHidden());
        QCOMPARE(dialog->rate->text(), QString());
        QCOMPARE(dialog->verdicts->text(), QString());
        QVERIFY(!dialog->useButton->isEnabled());
        // Called directly, past the disabled button: it has to refuse by itself, and the empty
        // undo stack below shows that the estimate was left alone.
        QVERIFY(!dialog->useCalibration());
        QCOMPARE(mainWindow->model()->undoStack()->count(), 0);
    }

    // Three ways to be no history: no bytes, text whose columns are not known, and bytes that are
    // not text.
    void bad_input_gives_the_history_s_own_message_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("unknown header") << QByteArray("nome,pontos,horas\nAlfa,100,2000\n");
        // The literal is split because a hexadecimal escape would go on into the letter E. The
        // length is given because the bytes contain zeros, at the first of which a plain
        // conversion would stop.
        QTest::newRow("binary") << QByteArray("\x7f"
                                              "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0",
                                              16);
    }
    void bad_input_gives_the_history_s_own_message()
    {
        QFETCH(QByteArray, bytes);
        CalibrationDialog *dialog = openDialog();
        choose(dialog, write(QStringLiteral("ruim.csv"), bytes));
        // Named so that it outlives the view handed to the reader. It keeps its length through the
        // zero bytes, so the core sees the same input as the file holds.
        const std::string data = bytes.toStdString();
        csv::LineReader lines {std::string_view(data)};
        const calibration::History history = calibration::readHistory(lines);
        // The row has to be an error for the core as well; otherwise the comparison below would be
        // with an empty reason.
        QVERIFY(!history.error.empty());
        QCOMPARE(dialog->message->text(),
                 withClosingPeriod(QStringLiteral("O histórico não pôde ser usado: ")
                                   + QString::fromStdString(history.error)));
        QVERIFY(dialog->figures->isHidden());
        QVERIFY(dialog->plot->isHidden());
        QVERIFY(!dialog->useButton->isEnabled());
    }

    // Both paths can be named as a history, but reading them would not end: a FIFO without a
    // writer keeps its reader waiting, and /dev/zero has no last byte.
    void a_fifo_or_a_device_is_refused_without_being_read_data()
    {
        QTest::addColumn<QString>("path"); // empty: a FIFO of the test's own
        QTest::newRow("FIFO") << QString();
        QTest::newRow("/dev/zero") << QStringLiteral("/dev/zero");
    }
    void a_fifo_or_a_device_is_refused_without_being_read()
    {
        QFETCH(QString, path);
        // Declared before the guard below and so destroyed after it: the FIFO still exists when
        // the guard opens it.
        QTemporaryDir folder;
        if (path.isEmpty()) {
            path = folder.filePath(QStringLiteral("historico.csv"));
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
        const Watchdog watchdog("reading the history " + path.toStdString());
        // Should the reading thread block in the FIFO, a writer that comes and goes
        // gives it its end, so that the failure below does not hang the process.
        const std::unique_ptr<void, std::function<void(void *)>> unblock(this, [&](void *) {
            // Without O_NONBLOCK this open would itself wait for a reader. With it, a FIFO that
            // nobody reads gives an error at once, the value is negative and there is nothing to
            // close.
            if (const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK); writer >= 0)
                ::close(writer);
        });
        CalibrationDialog *dialog = openDialog();
        choose(dialog, path);
        // The same message serves both rows, since the refusal rests on the kind of file and not
        // on its content.
        QCOMPARE(dialog->message->text(),
                 withClosingPeriod(QStringLiteral("O histórico não pôde ser usado: não é um arquivo comum")));
        QVERIFY(!dialog->useButton->isEnabled());
    }

    void a_folder_of_finished_estimates_is_a_history_and_a_missing_one_says_so()
    {
        // Three finished estimates of 50, 100 and 150 simple use cases (PTUC 42, 84, 126), and one unfinished.
        const QString folder = dir.filePath(QStringLiteral("concluidos"));
        QVERIFY(QDir().mkpath(folder));
        // The hours are chosen for easy rates: 840 / 42 = 20, 2100 / 84 = 25 and 2520 / 126 = 20.
        // The fourth estimate has a PTUC but no actual hours.
        const struct {
            const char *count;
            double hours; // 0: not finished
            const char *file;
        } estimates[] = {{"50", 840, "a.ucp"}, {"100", 2100, "b.ucp"}, {"150", 2520, "c.ucp"}, {"200", 0, "d.ucp"}};
        // Each round starts from a new estimate, so that the count and the actual hours of the one
        // before are not carried into the next file.
        for (const auto &each : estimates) {
            mainWindow->document()->newEstimate();
            typeInto(ui.useCases->counts[0], QString::fromLatin1(each.count));
            calculateAll();
            // Zero in the table becomes "no value" here, so the unfinished estimate is saved
            // without actual hours and not with 0 of them.
            PropertiesDialog::setNextAnswer(PropertiesDialog::Answer {
                {}, each.hours > 0 ? std::optional<long double>(static_cast<long double>(each.hours)) : std::nullopt});
            for (QAction *action : ui.menus.file->actions())
                if (action->text() == QStringLiteral("&Propriedades..."))
                    action->trigger();
            FileDialog::setNextFileName(QDir(folder).filePath(QString::fromLatin1(each.file)));
            QVERIFY(mainWindow->document()->saveAs());
        }
        CalibrationDialog *dialog = openDialog();
        choose(dialog, folder, true);
        // The other button asks for a folder, not for a file, which the recorded question shows.
        QCOMPARE(FileDialog::asked().last().fileMode, QFileDialog::Directory);
        QCOMPARE(dialog->source->text(), QStringLiteral("Pasta: %1").arg(folder));
        QCOMPARE(dialog->projects->model()->rowCount(), 3);
        QCOMPARE(row(dialog->projects->model(), 1), (QStringList {"b.ucp", "84", "2100", "25.00"}));
        QCOMPARE(dialog->leftOut->rowCount(), 1);
        // A project from a folder has no line number, so a dash stands in the column that a CSV
        // fills with one.
        QCOMPARE(dialog->leftOut->item(0, 0)->text(), QStringLiteral("—"));
        QCOMPARE(dialog->leftOut->item(0, 1)->text(), QStringLiteral("d.ucp"));
        QVERIFY(dialog->useButton->isEnabled());

        const QString missing = dir.filePath(QStringLiteral("nenhuma"));
        choose(dialog, missing, true);
        // The core reads the same missing folder again to give the expected reason, as the bad CSV
        // files do above.
        QCOMPARE(dialog->message->text(),
                 withClosingPeriod(QStringLiteral("O histórico não pôde ser usado: ")
                                   + QString::fromStdString(estimatefile::readHistoryFolder(missing).error)));
        // A failed reading also clears what the earlier, good history had put on show, so that its
        // projects do not stand beside the new error.
        QCOMPARE(dialog->projects->model()->rowCount(), 0);
        QVERIFY(!dialog->useButton->isEnabled());
    }

    // From a desktop launcher the working folder is "/": the dialogs never start there.
    void the_history_is_asked_for_in_the_last_folder_used_else_the_documents_else_home()
    {
        // Other cases of this run choose histories too, and the folder remembered from them would
        // come before the fallbacks tested here.
        QSettings(QStringLiteral("usecasepoint"), QStringLiteral("usecasepoint"))
            .remove(QStringLiteral("pastaDoHistorico"));
        CalibrationDialog *dialog = openDialog();
        // Cancelling chooses nothing, so asking where a dialog starts does not itself change the
        // folder remembered.
        const auto startsIn = [dialog](QPushButton *button) {
            FileDialog::setNextCancel();
            button->click();
            return FileDialog::asked().last().directory;
        };
        const QString home = QDir::homePath();
        // A condition of the test: with such a folder in the home, the next lines would not be
        // testing the last fallback.
        QVERIFY(!QFileInfo::exists(QDir(home).filePath(QStringLiteral("Documents"))));
        QCOMPARE(startsIn(dialog->csvButton), home);
        QCOMPARE(startsIn(dialog->folderButton), home);

        // The desktop names its documents folder in the user's language.
        const QString userDirs = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                                     .filePath(QStringLiteral("user-dirs.dirs"));
        // Writes the file and, by comparing the path returned, makes sure that it lies where the
        // desktop's setting is looked for.
        QVERIFY(writeFixture(QFileInfo(userDirs).path(), QStringLiteral("user-dirs.dirs"),
                             "XDG_DOCUMENTS_DIR=\"$HOME/Documentos\"\n")
                == userDirs);
        // Runs when the case ends, also when a check fails and returns early, so that later cases
        // find the home as it was. The pointer is used just for not being null, since a unique_ptr
        // calls no deleter for null. The folder is removed only if empty.
        const std::unique_ptr<void, std::function<void(void *)>> forget(this, [&](void *) {
            QFile::remove(userDirs);
            QDir(home).rmdir(QStringLiteral("Documentos"));
        });
        QCOMPARE(startsIn(dialog->csvButton), home); // named, but not there
        QVERIFY(QDir(home).mkdir(QStringLiteral("Documentos")));
        const QString documents = QDir(home).filePath(QStringLiteral("Documentos"));
        QCOMPARE(startsIn(dialog->csvButton), documents);

        // A history chosen: both buttons start in its folder, this dialog's and the next.
        QTemporaryDir kept;
        choose(dialog, writeFixture(kept.path(), QStringLiteral("historico.csv"), fourProjects));
        QCOMPARE(startsIn(dialog->csvButton), kept.path());
        QCOMPARE(startsIn(dialog->folderButton), kept.path());
        // A folder inside the removable one, so that removing the outer one later takes this one
        // with it.
        const QString folder = QDir(kept.path()).filePath(QStringLiteral("estimativas"));
        QVERIFY(QDir().mkpath(folder));
        choose(dialog, folder, true);
        // With the old dialog gone, openDialog() has to find a new one, so a folder remembered
        // only inside the dialog would be lost here.
        delete dialog;
        dialog = openDialog();
        // For a folder chosen as a history, the start is that folder itself, whereas for a CSV it
        // is the folder that holds the file.
        QCOMPARE(startsIn(dialog->csvButton), folder);

        // A folder since removed gives way to the documents again.
        QVERIFY(kept.remove());
        // The remembered path is checked when it is used: it is still stored, but no longer
        // exists.
        QCOMPARE(startsIn(dialog->csvButton), documents);
    }
};

// The class is declared in a source file, so its meta-object code comes from the .moc file
// included after this line; without that include the test would not link.
USECASEPOINT_TEST_MAIN(CalibrationDialogTest)
#include "calibration_dialog_test.moc"
