// SPDX-License-Identifier: GPL-3.0-or-later
// The window's dialogs and secondary windows in English: none of their own
// Portuguese left in sight (titles, labels, buttons, headers, cells, tooltips,
// accessible names, messages, undo steps), and a class chosen from the list
// stored under the same key in either language.

#include "calibration/csvhistory.h"
#include "calibration/figures.h"
#include "estimate/productivity.h"
#include "estimatefile/estimatefile.h"
#include "imports/inventorycsv.h"
#include "model/EstimateModel.h"
#include "tests/support/PortugueseAcronyms.h"
#include "tests/support/TestSupport.h"
#include "translations/Catalogues.h"
#include "widgets/FileDialog.h"
#include "window/CalibrationDialog.h"
#include "window/CalibrationPlotView.h"
#include "window/ComparisonDialog.h"
#include "window/DetailsEditing.h"
#include "window/EffortDialog.h"
#include "window/EffortStatus.h"
#include "window/InventoryFiles.h"
#include "window/InventoryModel.h"
#include "window/InventoryWindow.h"
#include "window/PropertiesDialog.h"
#include "window/RangeDialog.h"
#include "window/RangePlotView.h"
#include "window/ReasonDialog.h"
#include "window/ScenariosWindow.h"
#include "window/SensitivityDialog.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// A team's history: four usable projects and two left out.
const char *const fourProjects = "project,ptuc,actual-hours\n"
                                 "Norte,60,1500\n"
                                 "Sul,90,1800\n"
                                 "Leste,40,1000\n"
                                 "Oeste,110,2750\n"
                                 "Centro,0,300\n"
                                 "Ilha,setenta,1400\n";

// The sources of the window's catalogue whose English differs: one of them shown
// whole is a text the window forgot to translate.
QSet<QString> untranslatedSources()
{
    // Read from the source tree: the build's macro has to be a string literal, as it is joined to
    // the path by the preprocessor's rules. A missing file ends the run, since an empty set would
    // leave portugueseIn with no whole texts to compare.
    QFile file(QStringLiteral(USECASEPOINT_SOURCE_DIR "/translations/window_en.ts"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("translations/window_en.ts could not be read");
    QSet<QString> sources;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            // In a message the source comes before its translation, so `source` still holds the
            // right text when the translation is read. Only a pair that differs is kept: a word
            // spelled alike in both languages would otherwise be reported in a correct English
            // window. The ampersand of a shortcut is dropped here because portugueseIn drops it
            // from the shown text too.
            if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation") && xml.readElementText() != source)
                sources << QString(source).remove(u'&');
        }
    return sources;
}

// Words and letters that only Portuguese has, among the window's texts.
const QRegularExpression portugueseLetters(QStringLiteral("[ãõçáéíóúâêôàÃÕÇÁÉÍÓÚÂÊÔÀ]"));
// Compared with whole words in lower case, so entries must be in lower case. A word that is also
// English, such as "do", "no" or "as", can't be added without flagging correct texts. Words with
// an accent need no entry, as portugueseLetters finds them.
const QSet<QString> portugueseWords {
    QStringLiteral("de"),        QStringLiteral("da"),         QStringLiteral("das"),         QStringLiteral("dos"),
    QStringLiteral("em"),        QStringLiteral("por"),        QStringLiteral("para"),        QStringLiteral("com"),
    QStringLiteral("sem"),       QStringLiteral("uma"),        QStringLiteral("ou"),          QStringLiteral("que"),
    QStringLiteral("horas"),     QStringLiteral("projeto"),    QStringLiteral("projetos"),    QStringLiteral("fechar"),
    QStringLiteral("cancelar"),  QStringLiteral("arquivo"),    QStringLiteral("pasta"),       QStringLiteral("linha"),
    QStringLiteral("linhas"),    QStringLiteral("motivo"),     QStringLiteral("nome"),        QStringLiteral("classe"),
    QStringLiteral("nota"),      QStringLiteral("notas"),      QStringLiteral("moeda"),       QStringLiteral("custo"),
    QStringLiteral("incluir"),   QStringLiteral("excluir"),    QStringLiteral("duplicar"),    QStringLiteral("subir"),
    QStringLiteral("descer"),    QStringLiteral("copiar"),     QStringLiteral("colar"),       QStringLiteral("filtrar"),
    QStringLiteral("atores"),    QStringLiteral("ator"),       QStringLiteral("casos"),       QStringLiteral("caso"),
    QStringLiteral("regra"),     QStringLiteral("simples"),    QStringLiteral("desfazer"),    QStringLiteral("refazer"),
    QStringLiteral("informada"), QStringLiteral("opcional"),   QStringLiteral("dia"),         QStringLiteral("dias"),
    QStringLiteral("meses"),     QStringLiteral("ponto"),      QStringLiteral("lista"),       QStringLiteral("usar"),
    QStringLiteral("definido"),  QStringLiteral("definida"),   QStringLiteral("equipe"),      QStringLiteral("exemplo"),
    QStringLiteral("colada"),    QStringLiteral("recusada"),   QStringLiteral("mais"),        QStringLiteral("nada"),
    QStringLiteral("repetidos"), QStringLiteral("calibrada"),  QStringLiteral("deixados"),    QStringLiteral("fora"),
    QStringLiteral("importar"),  QStringLiteral("exportar"),   QStringLiteral("listas"),      QStringLiteral("todos"),
    QStringLiteral("arquivos"),  QStringLiteral("estimativa"), QStringLiteral("estimativas"),
};

// Schneider and Winters' advice to rethink, their rate of 28 hours, and 20 hours.
const estimate::EnvironmentalRatings sampleRatings[]
    = {{0, 0, 0, 0, 0, 0, 5, 5}, {1, 1, 1, 3, 3, 3, 3, 3}, {5, 5, 5, 5, 5, 5, 0, 0}};

// A text with the place it was found, which only serves to name it in the failure message.
struct Shown {
    QString where;
    QString text;
};

// Asks the model rather than the screen, so cells scrolled out of sight count as well. Only
// top-level rows are read, which is enough for tables and flat lists. The view must have a model,
// since it is used without a test.
void collectView(QAbstractItemView *view, const QString &where, QList<Shown> &texts)
{
    const QAbstractItemModel *model = view->model();
    // The tooltips of cells and headers live in the model, not in the view's own toolTip(), so
    // they need a pass of their own.
    for (const int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)}) {
        for (int column = 0; column < model->columnCount(); ++column) {
            texts.append(
                {where + QStringLiteral(" header"), model->headerData(column, Qt::Horizontal, role).toString()});
            for (int row = 0; row < model->rowCount(); ++row)
                texts.append({where + QStringLiteral(" cell"), model->index(row, column).data(role).toString()});
        }
        for (int row = 0; row < model->rowCount(); ++row)
            texts.append(
                {where + QStringLiteral(" row header"), model->headerData(row, Qt::Vertical, role).toString()});
    }
}

// Every text `top` and its children show or speak, named by where it is.
QList<Shown> shownTexts(QWidget *top)
{
    // The search goes through all levels and takes hidden widgets too, so a message or warning not
    // yet visible is checked along with the rest. It doesn't return `top` itself, hence the
    // prepend.
    QList<QWidget *> widgets = top->findChildren<QWidget *>();
    widgets.prepend(top);
    QList<Shown> texts;
    for (QWidget *widget : widgets) {
        const QString where = QStringLiteral("%1 (%2)").arg(widget->objectName(),
                                                            QString::fromLatin1(widget->metaObject()->className()));
        // A widget inside a window may hold a title that nobody sees, so only real windows give
        // theirs.
        if (widget->isWindow())
            texts.append({where + QStringLiteral(" title"), widget->windowTitle()});
        texts.append({where + QStringLiteral(" tooltip"), widget->toolTip()});
        texts.append({where + QStringLiteral(" accessible name"), widget->accessibleName()});
        texts.append({where + QStringLiteral(" accessible description"), widget->accessibleDescription()});
        // These are separate tests rather than a chain, and the parts of a compound widget are
        // found as children of their own: the line edit inside a spin box gives its placeholder
        // here as well.
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts.append({where, label->text()});
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts.append({where, button->text()});
        if (auto *group = qobject_cast<QGroupBox *>(widget))
            texts.append({where, group->title()});
        // The content of a line edit is left out on purpose of the check: it is the user's, or set
        // by the test.
        if (auto *line = qobject_cast<QLineEdit *>(widget))
            texts.append({where + QStringLiteral(" placeholder"), line->placeholderText()});
        // The text a spin box shows in place of its minimum value; empty when it has none.
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget))
            texts.append({where + QStringLiteral(" special value"), spin->specialValueText()});
        // All the entries count, not only the current one, since the user sees them on opening the
        // list.
        if (auto *combo = qobject_cast<QComboBox *>(widget))
            for (int i = 0; i < combo->count(); ++i)
                texts.append({where + QStringLiteral(" entry"), combo->itemText(i)});
        // A table's headers are item views too, and children of the table, so its model is read
        // again through them. The repeated texts only cost time.
        if (auto *view = qobject_cast<QAbstractItemView *>(widget))
            collectView(view, where, texts);
        // Covers context menus and shortcuts attached to a widget, and the entries of a QMenu,
        // which is a widget itself. An action without a tooltip of its own gives its text again.
        for (const QAction *action : widget->actions()) {
            texts.append({where + QStringLiteral(" action"), action->text()});
            texts.append({where + QStringLiteral(" action tooltip"), action->toolTip()});
        }
    }
    return texts;
}

} // namespace

// Each test brings a dialog or window into a state, then passes its texts through one route:
// shownTexts gathers them, checkEnglish goes through the list and portugueseIn judges each text.
// Answers to modal dialogs are queued before the action that asks for them, as setNextAnswer,
// setNextFileName or setNextCancel. Results that come later are awaited with QTRY_VERIFY,
// QTRY_COMPARE or a signal spy before anything is read. The main window and its `ui` come from the
// base class, whose init() runs for each test.
class DialogsEnglishTest : public WindowTestCase
{
    Q_OBJECT

    QTemporaryDir dir;
    // Read once, while the test object is constructed, and shared by all the tests.
    const QSet<QString> untranslated = untranslatedSources();
    // What the user typed, which a message may quote: not the program's words.
    QStringList typed;

    // The files go into the object's temporary folder, which is removed with it; the result is the
    // path to load.
    QString write(const QString &name, const QByteArray &bytes) { return writeFixture(dir.path(), name, bytes); }

    // The usable projects took 1500 / 60 = 25 hours a point, 1800 / 90 = 20, 1000 / 40 = 25 and
    // 2750 / 110 = 25. The result of calibrate is used without a test, so fourProjects must keep
    // enough usable lines. The points are filled in by a separate call, as the plot and the range
    // need more than the summary.
    estimate::Calibration calibrated() const
    {
        csv::LineReader lines {std::string_view(fourProjects)};
        const calibration::History history = calibration::readHistory(lines);
        estimate::Calibration found = *calibration::calibrate(history.projects);
        found.points = calibration::keptPoints(history.projects);
        return found;
    }

    // What is Portuguese in `text`, the core's texts included (they follow the
    // window's language); empty when none.
    QString portugueseIn(QString text) const
    {
        // A space takes the place of the typed value, so that the words on either side of it don't
        // run together into one that no list holds. The match is exact in case.
        for (const QString &value : typed)
            text.replace(value, QStringLiteral(" "));
        // Done before the words are split: "Fe&char" would otherwise fall into "fe" and "char",
        // and neither is in the list.
        text.remove(u'&');
        // Finds a source shown whole even when none of its words is in portugueseWords. A source
        // inside a longer text isn't found here, which is what the steps below are for.
        if (untranslated.contains(text.trimmed()))
            return text.trimmed();
        // The order of these steps only decides which find is reported; any of them is enough to
        // fail the text.
        if (const QStringList acronyms = portugueseAcronymsIn(text); !acronyms.isEmpty())
            return acronyms.join(QStringLiteral(", "));
        if (const QRegularExpressionMatch letter = portugueseLetters.match(text); letter.hasMatch())
            return letter.captured();
        // Splits at whatever is not a letter in Unicode, so digits and punctuation separate words:
        // "colagem de 2 lines" gives "colagem", "de" and "lines", and "de" is found. Static, so
        // that the pattern is compiled once for the many texts.
        static const QRegularExpression nonLetters(QStringLiteral("[^\\p{L}]+"));
        for (const QString &word : text.toLower().split(nonLetters, Qt::SkipEmptyParts))
            if (portugueseWords.contains(word))
                return word;
        return {};
    }

    // Collects all the faults before failing, so one run names each text left to translate. By
    // default QVERIFY2 returns from this helper only: the test is marked as failed, but the caller
    // goes on with its next line.
    void checkEnglish(const QList<Shown> &texts)
    {
        QStringList faults;
        for (const Shown &shown : texts)
            if (const QString left = portugueseIn(shown.text); !left.isEmpty())
                faults << QStringLiteral("%1: «%2» (%3)").arg(shown.where, shown.text, left);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
    // For a single text that no widget holds, such as a tooltip worked out on demand or a status
    // line.
    void checkEnglish(const QString &where, const QString &text) { checkEnglish({{where, text}}); }

    // The step on top of the undo stack, as Editar ▸ Desfazer names it.
    void checkUndoStep() { checkEnglish(QStringLiteral("undo step"), mainWindow->model()->undoStack()->undoText()); }

    // Holds the cases the list treats apart: a class set by hand without a reason, one with a
    // reason, the same actor twice, a use case with transactions and one left blank. The names and
    // the note have no accent and no word of portugueseWords.
    estimate::Inventory someInventory() const
    {
        estimate::Inventory inventory;
        estimate::Actor byHand;
        byHand.name = "Cliente";
        byHand.interface = estimate::ActorInterface::Gui;
        byHand.setByHand = estimate::Complexity::Simple;
        estimate::Actor withReason = byHand;
        withReason.name = "Banco";
        withReason.note = "Read only";
        inventory.actors = {byHand, withReason, withReason};
        estimate::UseCase onBoundary;
        onBoundary.name = "Comprar";
        onBoundary.transactions = 3;
        inventory.useCases = {onBoundary, estimate::UseCase {}};
        return inventory;
    }

private slots:
    // An empty set would mean that the catalogue was read without finding a single pair that
    // differs, and the first check of portugueseIn would then pass anything.
    void initTestCase()
    {
        language::useInWindow(language::Language::English);
        QVERIFY(!untranslated.isEmpty());
    }
    // The language belongs to the whole program, not to this object, so it is put back once the
    // last test is done.
    void cleanupTestCase() { language::useInWindow(language::Language::Portuguese); }
    // Every dialog is built in English, whatever a test before switched to.
    void init()
    {
        // Set before the base's init(), so that whatever it builds is already in English. The test
        // run in both languages leaves Portuguese behind, and nothing else would undo that.
        language::useInWindow(language::Language::English);
        WindowTestCase::init();
    }

    // The check itself: a text left out of tr() is caught, English is spared.
    void the_check_finds_portuguese_and_spares_english()
    {
        // Each text shows another way in: a word in the list, an accent, or a text only half
        // translated. In the last one "de" is the only listed word.
        for (const char *text : {"Fechar", "Horas por ponto de caso de uso", "Lendo o histórico...", "Nome",
                                 "exclusão de 3 atores", "colagem de 2 lines"})
            QVERIFY2(!portugueseIn(QString::fromUtf8(text)).isEmpty(), text);
        // The name in the brackets comes from the core, so this also shows that the core follows
        // the language set for the window.
        QCOMPARE(portugueseIn(QStringLiteral("Effort (%1): no hours per point for this project")
                                  .arg(QString::fromUtf8(estimate::rateSourceName(estimate::RateSource::Typed)))),
                 QString());
        // The shortcut's ampersand and the middle dots must not produce false finds.
        QCOMPARE(portugueseIn(QStringLiteral("Close · Move &up · Total of the actor list")), QString());
        QCOMPARE(portugueseIn(QStringLiteral("Effort = UCP × 20 (UUCP, ECF and TCF: EFactor, TFactor)")), QString());
        // The acronym itself is expected back, not just any find: the rest of the line is English,
        // so nothing else may be reported.
        QCOMPARE(portugueseIn(QStringLiteral("Effort = PTUC × 20")), QStringLiteral("PTUC"));
    }

    void the_calibration_dialog_speaks_english_before_and_after_reading()
    {
        // The first check is of the dialog as it opens, before any history has been read.
        CalibrationDialog *dialog = CalibrationDialog::open(mainWindow.get(), mainWindow->model());
        checkEnglish(shownTexts(dialog));

        // The file dialogs it asks with, and a file that is not there.
        FileDialog::setNextCancel();
        // The cancel has to be queued before the click, which asks for a file at once. Both
        // requests stay in asked(), where their titles and filters are read afterwards.
        dialog->csvButton->click();
        FileDialog::setNextCancel();
        dialog->folderButton->click();
        for (const FileDialog::Request &request : FileDialog::asked())
            checkEnglish({{QStringLiteral("file dialog title"), request.title},
                          {QStringLiteral("file dialog filter"), request.filter}});
        dialog->load(dir.filePath(QStringLiteral("nowhere.csv")), CalibrationDialog::Kind::CsvFile);
        // Loading goes on after load() returns, and QTRY_VERIFY runs the event loop until it ends.
        // The message is tested for content first, because an empty one would pass as English.
        QTRY_VERIFY(!dialog->isLoading());
        QVERIFY(!dialog->message->text().isEmpty());
        checkEnglish(shownTexts(dialog));

        // Too few projects, then enough.
        dialog->load(write(QStringLiteral("two.csv"), "project,ptuc,actual-hours\nAlfa,100,2000\nBeta,50,1100\n"),
                     CalibrationDialog::Kind::CsvFile);
        // Two projects are read without trouble but are too few, so the message differs from that
        // of the missing file.
        QTRY_VERIFY(!dialog->isLoading());
        QVERIFY(!dialog->message->text().isEmpty());
        checkEnglish(shownTexts(dialog));
        dialog->load(write(QStringLiteral("four.csv"), fourProjects), CalibrationDialog::Kind::CsvFile);
        QTRY_VERIFY(!dialog->isLoading());
        // The button is enabled only now that the four usable projects give a calibration, so the
        // texts checked next are those of a finished reading.
        QVERIFY(dialog->useButton->isEnabled());
        checkEnglish(shownTexts(dialog));
        // A position outside the plot has no text, which shows that the search below stops at a
        // real point.
        QVERIFY(dialog->plot->pointText(QPointF(-1, -1)).isEmpty());
        // The tooltip of a point, found where the plot shows one.
        QString pointText;
        // Tries every second pixel each way instead of working out where the plot draws a point,
        // which depends on its size and scale. Both loops test pointText, so the first find ends
        // them both.
        for (int x = 0; x < dialog->plot->width() && pointText.isEmpty(); x += 2)
            for (int y = 0; y < dialog->plot->height() && pointText.isEmpty(); y += 2)
                pointText = dialog->plot->pointText(QPointF(x, y));
        QVERIFY2(!pointText.isEmpty(), "no point found on the plot");
        checkEnglish(QStringLiteral("plot tooltip"), pointText);

        // Projects counted under the other method: the methods and the warning.
        dialog->load(write(QStringLiteral("adaptado.csv"),
                           "project,method,use-cases-1,actual-hours\nA,adaptado,10,500\nB,adaptado,20,900\n"
                           "C,adaptado,30,1500\n"),
                     CalibrationDialog::Kind::CsvFile);
        QTRY_VERIFY(!dialog->isLoading());
        // Visibility is checked before the text: shownTexts also reads hidden widgets and could
        // not tell whether the warning was given.
        QVERIFY(dialog->methodWarning->isVisible());
        checkEnglish(shownTexts(dialog));
        checkEnglish(QStringLiteral("method warning"), dialog->methodWarning->accessibleDescription());

        // Takes the calibration into the model, which puts on the undo stack the step that is read
        // next.
        QVERIFY(dialog->useCalibration());
        checkUndoStep();
    }

    void the_effort_dialog_and_the_status_line_speak_english()
    {
        // The rate is Typed but no number is given, which the dialog must refuse. The calibration
        // is there so that its option has texts to show as well.
        estimate::EffortPlan plan;
        plan.calibration = calibrated();
        plan.rate = estimate::RateSource::Typed;
        for (const estimate::EnvironmentalRatings &ratings : sampleRatings) {
            const estimate::Productivity productivity = estimate::productivity(ratings);
            EffortDialog dialog(plan, productivity, mainWindow.get());
            // No plan comes back while the rate is missing, and the reason has to be on show for
            // the check to cover it.
            QVERIFY(!dialog.plan()); // a typed rate with none typed
            QVERIFY(!dialog.problem->text().isEmpty());
            checkEnglish(shownTexts(&dialog));
        }
        // An empty plan has no calibration, and the tooltip of that option then has something to
        // explain.
        EffortDialog uncalibrated({}, estimate::productivity(sampleRatings[1]), mainWindow.get());
        QVERIFY(!uncalibrated.calibrated->toolTip().isEmpty());
        checkEnglish(shownTexts(&uncalibrated));

        estimate::EffortPlan costed = plan;
        // These three sources yield an hours figure here: the window's own, the 25 typed, and the
        // calibration's. The typed number is set each time but only matters to Typed.
        for (const estimate::RateSource rate :
             {estimate::RateSource::Window, estimate::RateSource::Typed, estimate::RateSource::Calibrated}) {
            costed.rate = rate;
            costed.typedRate = 25;
            // Made from its arguments alone, so no window has to be brought into each state.
            const QString line = EffortStatus::text(QStringLiteral("100"), costed, std::nullopt, U'.');
            QVERIFY(!line.isEmpty());
            checkEnglish(QStringLiteral("status line"), line);
        }
        // This source takes its rate from the productivity, and none is passed, so the line has to
        // say that there is no rate.
        costed.rate = estimate::RateSource::SchneiderWinters;
        checkEnglish(QStringLiteral("status line without a rate"),
                     EffortStatus::text(QStringLiteral("100"), costed, std::nullopt, U'.'));
        // A calibration of the other method's projects, or of both, warns on the line.
        for (const bool mixed : {false, true}) {
            estimate::EffortPlan other = plan;
            other.calibration->method = estimate::Method::Adaptado;
            other.calibration->mixedMethods = mixed;
            const QString line = EffortStatus::text(QStringLiteral("100"), other, std::nullopt, U'.');
            // A line that left the warning out would still be in English, so the word is required
            // before the language is checked.
            QVERIFY2(line.contains(QStringLiteral("calibration")), qPrintable(line));
            checkEnglish(QStringLiteral("status line warning"), line);
        }

        // The step the plan makes, and the status line as the window shows it, out of date.
        EffortDialog::setNextAnswer(plan);
        editEffortPlan(mainWindow.get(), mainWindow->model());
        checkUndoStep();
        typeInto(ui.actors->counts[0], QStringLiteral("3"));
        // F9 calculates with the count at 3, which gives the status line a result to show.
        QTest::keyClick(mainWindow.get(), Qt::Key_F9);
        auto *status = mainWindow->findChild<QLabel *>(QStringLiteral("StatusEsforco"));
        QVERIFY(status);
        QVERIFY(!status->text().isEmpty());
        // The count goes to 4 without another F9, so the result shown is still that for 3. The
        // tooltip then holds more than the line itself, and the comparison below makes sure the
        // note is there to be checked.
        typeInto(ui.actors->counts[0], QStringLiteral("4"));
        QVERIFY(status->toolTip() != status->text()); // with the out-of-date note
        checkEnglish({{QStringLiteral("status"), status->text()},
                      {QStringLiteral("status tooltip"), status->toolTip()},
                      {QStringLiteral("status name"), status->accessibleName()}});
    }

    void the_range_dialog_speaks_english_with_each_source()
    {
        typeInto(ui.actors->counts[2], QStringLiteral("10"));
        QTest::keyClick(mainWindow.get(), Qt::Key_F9);
        RangeDialog *dialog = RangeDialog::open(mainWindow.get(), mainWindow->model());
        // The range is computed after open() returns, and the spy only sees signals sent from here
        // on. Each wait() needs a new one, so there must be one wait for each change.
        QSignalSpy computed(dialog, &RangeDialog::computed);
        QVERIFY(computed.wait(10000));
        // With neither a stage nor a history there is nothing to spread the estimate by, and the
        // dialog explains that instead.
        QVERIFY(!dialog->shownRange());
        checkEnglish(shownTexts(dialog));
        // The cone at a stage, then the history, each with the budget asked both ways and refused.
        estimate::Details details = mainWindow->model()->details();
        details.properties.stage = estimate::Stage::InitialConcept;
        details.effort.workload.costPerHour = 50;
        // Both rounds work on the same `details`: the second adds the calibration and leaves the
        // stage set, so it also shows the history used where a stage is present.
        for (const bool history : {false, true}) {
            if (history) {
                details.effort.rate = estimate::RateSource::Calibrated;
                details.effort.calibration = calibrated();
            }
            // The model's change is what starts the new computation; the wait after it keeps the
            // checks from reading the round before.
            mainWindow->model()->setDetails(details);
            QVERIFY(computed.wait(10000));
            QVERIFY(dialog->shownRange());
            // A number and a word, so that both an answer and a refusal are read. This `typed`
            // hides the member of the same name, which portugueseIn still uses.
            for (const char *typed : {"1000", "lots"}) {
                dialog->budgetHours->setText(QString::fromLatin1(typed));
                // setText() doesn't send textEdited, which Qt keeps for the user's typing, so the
                // test sends it itself; without it the dialog would not work out an answer.
                emit dialog->budgetHours->textEdited(dialog->budgetHours->text());
                dialog->chance->setText(QString::fromLatin1(typed));
                emit dialog->chance->textEdited(dialog->chance->text());
                QVERIFY(!dialog->budgetChance->text().isEmpty());
                QVERIFY(!dialog->chanceBudget->text().isEmpty());
                checkEnglish(shownTexts(dialog));
            }
            // Gives the curve a known, ample size, so that its middle is a place where the tooltip
            // has something to say.
            dialog->resize(600, 600);
            checkEnglish(QStringLiteral("curve's tooltip"),
                         dialog->curve->textAt(QPointF(dialog->curve->width() / 2.0, dialog->curve->height() / 2.0)));
            checkEnglish({{QStringLiteral("status"), ui.effortStatus->text()},
                          {QStringLiteral("status tooltip"), ui.effortStatus->toolTip()}});
        }
    }

    void the_properties_and_the_reason_dialogs_speak_english()
    {
        PropertiesDialog properties({}, mainWindow.get());
        // One text that is no number and one number below zero: both must be refused, with a
        // message to read.
        for (const char *hours : {"muitas", "-3"}) {
            properties.actualHours->setText(QString::fromLatin1(hours));
            QVERIFY(!properties.answer());
            checkEnglish(shownTexts(&properties));
        }
        // A date written before the picker has a field of its own.
        PropertiesDialog written({{"", "", "15/12/2026", "", {}}, std::nullopt}, mainWindow.get());
        // The field exists only for a date kept as text, here in the order day, month, year.
        // Without this test its absence would pass unnoticed.
        QVERIFY(written.writtenDate);
        checkEnglish(shownTexts(&written));
        PropertiesDialog::setNextAnswer(estimate::Properties {"Loja", "", "", "", {}});
        // The step of the properties is made through the same function that the window uses, not
        // by setting the model.
        editProperties(mainWindow.get(), mainWindow->model());
        checkUndoStep();

        ReasonDialog reason(QStringLiteral("E1"), QStringLiteral("3"), QString(), mainWindow.get());
        checkEnglish(shownTexts(&reason));
        // Its entry on each rating, and the step it makes.
        SpinEdit *rating = ui.environmental->ratings[0];
        // Found by its shortcut, Shift+F2, because its text is what is being checked and changes
        // with the language.
        QAction *entry = nullptr;
        for (QAction *action : rating->actions())
            if (action->shortcut() == QKeySequence(Qt::SHIFT | Qt::Key_F2))
                entry = action;
        QVERIFY(entry);
        checkEnglish(QStringLiteral("reason entry"), entry->text());
        ReasonDialog::setNextAnswer(QStringLiteral("new team"));
        entry->trigger();
        // Nothing left in the queue shows that the entry really opened the dialog. An answer left
        // over would go to the next dialog that asks.
        QCOMPARE(ReasonDialog::pendingAnswers(), 0);
        checkUndoStep();
    }

    void the_list_window_its_messages_and_its_steps_speak_english()
    {
        // The details are read, changed and set as a whole, so the parts not touched here keep
        // their values.
        estimate::Details details = mainWindow->model()->details();
        details.inventory = someInventory();
        mainWindow->model()->setDetails(details);
        InventoryWindow *list = InventoryWindow::open(mainWindow.get(), mainWindow->model());
        checkEnglish(shownTexts(list));
        // Each count follows the list, and says so.
        for (SpinEdit *count : {ui.actors->counts[0], ui.useCases->counts[0]})
            checkEnglish(QStringLiteral("count's note"), count->property("usecasepointHelpNote").toString());

        // Each kind of step, named as the undo entry shows it.
        InventorySection *actors = list->actors;
        actors->goTo(0, InventoryModel::NameColumn);
        // The step is named twice, by the undo stack and by the list window's own entry, and each
        // has its own wording to translate.
        const auto step = [&](QAction *action) {
            action->trigger();
            checkUndoStep();
            checkEnglish(QStringLiteral("undo entry"), list->undo->text());
        };
        // Up comes after down, so the row that was moved down has one above it to pass.
        for (QAction *action : {actors->actions.add, actors->actions.duplicate, actors->actions.down,
                                actors->actions.up, actors->actions.remove})
            step(action);
        // Renames through the model, as the view does when an edit ends, and so adds the kind of
        // step that no action makes.
        QVERIFY(actors->model->setData(actors->model->index(0, InventoryModel::NameColumn), QStringLiteral("Caixa"),
                                       Qt::EditRole));
        checkUndoStep();
        // The same action as before but with all the rows selected, so the step's text has to
        // speak of several.
        actors->view->selectAll();
        step(actors->actions.remove);

        // A paste with refused lines, an empty one, a refused edit, a row added past the filter.
        const char *const pasted = "Caixa\tgui\nErrado\tnenhuma\tsimple\nOutro\tmarte\n";
        // Asks the core first whether the text is refused: were it accepted, the message checked
        // below would be a different one.
        QVERIFY(!estimate::pasteActors(pasted).errors.empty());
        // The refused lines may be quoted in the message, so their words are blanked out before it
        // is judged.
        typed = {QStringLiteral("Errado"), QStringLiteral("nenhuma"), QStringLiteral("Outro"), QStringLiteral("marte")};
        QGuiApplication::clipboard()->setText(QString::fromUtf8(pasted));
        actors->actions.paste->trigger();
        QVERIFY(!list->message->text().isEmpty());
        checkUndoStep();
        checkEnglish(shownTexts(list));
        // An empty clipboard gives nothing to paste, and that has a message of its own.
        QGuiApplication::clipboard()->setText(QString());
        actors->actions.paste->trigger();
        checkEnglish(QStringLiteral("message"), list->message->text());
        // Entry 9 lies past the end of both lists, so setData must return false. The message is
        // cleared before each try, so that a text found afterwards comes from this refusal and not
        // from the paste.
        for (const int column : {int(InventoryModel::RuleColumn), int(InventoryModel::ClassColumn)}) {
            list->message->clear();
            QVERIFY(!actors->model->setData(actors->model->index(0, column), 9, InventoryModel::ChoiceRole));
            checkEnglish(QStringLiteral("refusal"), list->message->text());
        }
        // A valid choice this time: it is taken, and the message reminds the user that no reason
        // goes with it.
        QVERIFY(actors->model->setData(actors->model->index(0, InventoryModel::ClassColumn), 2,
                                       InventoryModel::ChoiceRole));
        checkEnglish(QStringLiteral("class set without a reason"), list->message->text());
        // The combo editors, as the user opens them.
        for (const int column : {int(InventoryModel::RuleColumn), int(InventoryModel::ClassColumn)}) {
            // The view shows the filtered and sorted proxy, so it takes the proxy's index, while
            // the setData calls above go to the model beneath and take the model's.
            actors->view->edit(actors->proxy->index(0, column));
            auto *combo = actors->view->findChild<QComboBox *>();
            QVERIFY(combo);
            checkEnglish(shownTexts(combo));
            QTest::keyClick(combo, Qt::Key_Escape);
            // The view discards the editor with deleteLater(), which no event loop carries out
            // here. Unless it is forced, the next findChild could return the combo just closed.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // No row matches "zzz", so the new one would be invisible; the window clears the filter
        // and says so.
        list->filter->setText(QStringLiteral("zzz"));
        actors->actions.add->trigger();
        checkEnglish(QStringLiteral("filter cleared"), list->message->text());
    }

    void the_scenarios_window_its_table_messages_and_steps_speak_english()
    {
        ScenariosWindow *scenarios = ScenariosWindow::open(mainWindow.get(), mainWindow->model());
        // First with no scenario at all, when the window has only its labels and hints to show.
        checkEnglish(shownTexts(scenarios));
        scenarios->name->setText(QStringLiteral("senior team"));
        scenarios->copyBase->click();
        checkUndoStep();
        // A rating, the method and the rate of its own: each a row of the table.
        scenarios->inputs[6]->setValue(5);
        checkUndoStep();
        scenarios->method->setCurrentIndex(1);
        // setCurrentIndex() doesn't send activated, which Qt keeps for a choice made by the user,
        // so it is sent by hand here and for the rate.
        emit scenarios->method->activated(1);
        // Looked up by the value stored with the entry, so neither the order of the list nor its
        // language matters.
        scenarios->rate->setCurrentIndex(scenarios->rate->findData(int(estimate::RateSource::Typed)));
        emit scenarios->rate->activated(scenarios->rate->currentIndex());
        // Makes sure that the rows of the changed inputs have arrived, since a table without them
        // would have fewer texts to check.
        QVERIFY(scenarios->table->rowCount() > 13);
        checkEnglish(shownTexts(scenarios));

        // Each refusal, and the steps of renaming, the list and making it the base.
        scenarios->name->clear();
        // A copy needs a name, and this one is empty.
        scenarios->copyBase->click();
        QVERIFY(!scenarios->message->text().isEmpty());
        checkEnglish(QStringLiteral("message"), scenarios->message->text());
        // Differs from the scenario's name in capitals only, and is refused as the same name.
        scenarios->name->setText(QStringLiteral("SENIOR TEAM"));
        scenarios->duplicate->click();
        QVERIFY(!scenarios->message->text().isEmpty());
        checkEnglish(QStringLiteral("message"), scenarios->message->text());
        scenarios->typedRate->setText(QStringLiteral("x"));
        // Sent by hand, since setText() doesn't count as finishing an edit. The "x" is no rate,
        // and the message says so.
        emit scenarios->typedRate->editingFinished();
        checkEnglish(QStringLiteral("message"), scenarios->message->text());
        scenarios->name->setText(QStringLiteral("seniors"));
        scenarios->rename->click();
        checkUndoStep();
        scenarios->editList->click();
        // The scenario's list opens in a window of its own, which shownTexts(scenarios) need not
        // reach, so it is checked separately.
        QVERIFY(scenarios->listWindow());
        checkEnglish(shownTexts(scenarios->listWindow()));
        scenarios->name->clear();
        scenarios->makeBase->click();
        checkUndoStep();
        checkEnglish(shownTexts(scenarios));
    }

    // The class chosen from the list is the same class, and the same key in the
    // CSV, whichever language names it.
    void a_class_chosen_from_the_list_stores_the_same_key_in_both_languages_data()
    {
        // Passed as int, a type that Qt's test data takes without the enum being registered.
        QTest::addColumn<int>("language");
        QTest::newRow("English") << int(language::Language::English);
        QTest::newRow("Portuguese") << int(language::Language::Portuguese);
    }
    void a_class_chosen_from_the_list_stores_the_same_key_in_both_languages()
    {
        QFETCH(int, language);
        // The local `language` doesn't get in the way: before `::` the compiler looks only for
        // namespaces and types. init() has set English, so the switch must come before the list
        // window is opened.
        language::useInWindow(language::Language(language));
        estimate::Details details = mainWindow->model()->details();
        details.inventory = someInventory();
        mainWindow->model()->setDetails(details);
        InventorySection *actors = InventoryWindow::open(mainWindow.get(), mainWindow->model())->actors;

        // "by the rule", then the classes in their order: the third is average.
        const QModelIndex cell = actors->proxy->index(0, InventoryModel::ClassColumn);
        actors->view->edit(cell);
        auto *combo = actors->view->findChild<QComboBox *>();
        QVERIFY(combo);
        // Fixes the number of entries, on which the positions 0 and 2 used below rely.
        QCOMPARE(combo->count(), 4);
        QCOMPARE(combo->itemText(2), QString::fromUtf8(estimate::className(estimate::Complexity::Average)));
        // someInventory sets this actor to Simple, so Average in the model can only come from this
        // choice.
        combo->setCurrentIndex(2);
        QTest::keyClick(combo, Qt::Key_Return);
        // The view takes the choice once the key is handled, and drops the editor.
        QTRY_COMPARE(mainWindow->model()->details().inventory.actors[0].setByHand,
                     std::optional(estimate::Complexity::Average));
        // Removes the closed editor now, so that the next findChild gets the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The commas on both sides make sure that "average" is a whole field. The same key is
        // expected in the Portuguese run, where the combo names the class differently.
        QVERIFY(QString::fromStdString(imports::inventoryCsv(mainWindow->model()->details().inventory, ','))
                    .contains(QStringLiteral(",average,")));

        // And back to the rule, the first entry.
        actors->view->edit(cell);
        combo = actors->view->findChild<QComboBox *>();
        QVERIFY(combo);
        combo->setCurrentIndex(0);
        QTest::keyClick(combo, Qt::Key_Return);
        // No value means that the class follows the rule again, which is not the same as choosing
        // the class that the rule gives.
        QTRY_COMPARE(mainWindow->model()->details().inventory.actors[0].setByHand, std::nullopt);
    }

    void importing_and_exporting_the_list_speak_english()
    {
        // A list the reader refuses, a list too large, then one it takes.
        const QByteArray refused = "kind,name,interface\nactor,Cliente,marte\n";
        typed = {QStringLiteral("marte")};
        // File and answer are queued before the call, which runs through the dialog and the
        // message box before it returns.
        FileDialog::setNextFileName(write(QStringLiteral("bad.csv"), refused));
        MessageBox::setNextAnswer(MessageBox::Ok);
        importInventory(mainWindow.get(), mainWindow->model());
        QFile large(dir.filePath(QStringLiteral("large.csv")));
        QVERIFY(large.open(QIODevice::WriteOnly));
        // One byte over 64 MiB: 64 << 20 is 67108864, and the file gets 67108865. resize() sets
        // the length without the test having to write the content.
        QVERIFY(large.resize((qint64(64) << 20) + 1));
        large.close();
        FileDialog::setNextFileName(large.fileName());
        MessageBox::setNextAnswer(MessageBox::Ok);
        importInventory(mainWindow.get(), mainWindow->model());
        // One box for each refused file; fewer would mean that one was taken in silence.
        QCOMPARE(MessageBox::shown().size(), 2);
        for (const SeenBox &box : MessageBox::shown())
            checkEnglish(QStringLiteral("import error"), box.text);
        const QString good = dir.filePath(QStringLiteral("good.csv"));
        estimate::Details details = mainWindow->model()->details();
        details.inventory = someInventory();
        mainWindow->model()->setDetails(details);
        FileDialog::setNextFileName(good);
        // Writes the file that the next import reads, so the two functions are also tried on each
        // other's format.
        exportInventory(mainWindow.get(), mainWindow->model());
        // Over the list it holds, the import asks first.
        FileDialog::setNextFileName(good);
        MessageBox::setNextAnswer(MessageBox::Yes);
        importInventory(mainWindow.get(), mainWindow->model());
        // Three boxes in all: the export in between has shown none, and the import has asked its
        // question.
        QCOMPARE(MessageBox::shown().size(), 3);
        checkEnglish(QStringLiteral("import question"), MessageBox::shown().last().text);
        checkEnglish(QStringLiteral("import question's button"), MessageBox::shown().last().buttons.join(u' '));
        checkUndoStep();
        // The folder doesn't exist, so the file can't be created and the export has to report it.
        FileDialog::setNextFileName(dir.filePath(QStringLiteral("no/such/folder/list.csv")));
        MessageBox::setNextAnswer(MessageBox::Ok);
        exportInventory(mainWindow.get(), mainWindow->model());
        QCOMPARE(MessageBox::shown().size(), 4);
        checkEnglish(QStringLiteral("export error"), MessageBox::shown().last().text);
        // asked() holds the requests of the whole test, imports and exports alike. Of the path
        // only the file name is checked, since the folders come from the machine the test runs on.
        for (const FileDialog::Request &request : FileDialog::asked())
            checkEnglish({{QStringLiteral("file dialog title"), request.title},
                          {QStringLiteral("file dialog filter"), request.filter},
                          {QStringLiteral("file dialog name"), QFileInfo(request.selected).fileName()}});
    }

    void the_levers_and_the_comparison_speak_english()
    {
        EstimateModel *model = mainWindow->model();
        estimate::Inputs inputs;
        // Two ratings stand below 3, one fewer than in the sample that gives 28 hours.
        inputs.environmental = {2, 2, 3, 3, 3, 3, 3, 3};
        inputs.useCases = {3, 4, 5};
        model->setInputs(inputs);
        estimate::Details details = model->details();
        details.effort.rate = estimate::RateSource::SchneiderWinters;
        model->setDetails(details);
        // The callback does nothing, as the test only reads the dialog.
        SensitivityDialog *levers = SensitivityDialog::open(mainWindow.get(), model, [] {});
        checkEnglish(shownTexts(levers));

        // Another file: its inputs, list, properties and reasons all differ.
        estimate::Details other;
        other.inventory = someInventory();
        other.properties.estimator = "Ana";
        other.reasons[0] = "new";
        estimate::Inputs theirs = inputs;
        // The counts are taken from the list itself, so the saved file agrees with its own
        // inventory.
        theirs.actors = estimate::countsOf(estimate::totals(other.inventory.actors));
        theirs.useCases = estimate::countsOf(estimate::totals(other.inventory.useCases));
        theirs.method = estimate::Method::Adaptado;
        const QString file = dir.filePath(QStringLiteral("other.ucp"));
        // save() returns an error text, and an empty one means that the file is there for the
        // comparison to open.
        QCOMPARE(estimatefile::save(file, theirs, estimate::calculated(theirs, U'.'), other), QString());
        FileDialog::setNextFileName(file);
        ComparisonDialog *compared = ComparisonDialog::compareWith(mainWindow.get(), model);
        QVERIFY(compared);
        // The comparison shows what the other file holds, and the file's path, whose folders may
        // contain any word. All of it is blanked out before the texts are judged; the list is
        // added to, so what an earlier test put there stays.
        typed << QStringLiteral("Ana") << QStringLiteral("Cliente") << QStringLiteral("Banco")
              << QStringLiteral("Comprar") << file;
        checkEnglish(shownTexts(compared));
        for (const FileDialog::Request &request : FileDialog::asked())
            checkEnglish({{QStringLiteral("file dialog title"), request.title},
                          {QStringLiteral("file dialog filter"), request.filter}});
    }
};

// Provides main(). The .moc included below it is needed because the Q_OBJECT class is declared in
// a .cpp file: its meta-object code, through which Qt finds the test slots, has to be compiled
// here.
USECASEPOINT_TEST_MAIN(DialogsEnglishTest)

#include "dialogs_english_test.moc"
