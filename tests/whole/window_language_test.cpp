// SPDX-License-Identifier: GPL-3.0-or-later
// The window in English: no Portuguese word left in what it shows, says, offers
// in its menus or asks in its boxes; and the language menu, which keeps the choice
// for the next start and says so.

#include "tests/support/PortugueseAcronyms.h"
#include "tests/support/TestSupport.h"
#include "translations/Catalogues.h"
#include "widgets/FileDialog.h"
#include "widgets/Help.h"
#include "widgets/Locale.h"
#include "widgets/MessageBox.h"
#include "widgets/Notice.h"
#include "window/MainWindow.h"

#include "calibration/figures.h"
#include "estimate/estimate.h"
#include "estimatefile/estimatefile.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <span>

namespace {

using language::Language;

const QRegularExpression wordPattern(QStringLiteral("\\p{L}+"));

QSet<QString> wordsOf(const QString &text)
{
    QSet<QString> words;
    for (auto match = wordPattern.globalMatch(text); match.hasNext();)
        words.insert(match.next().captured().toLower());
    return words;
}

// The words only Portuguese uses, from the English catalogues: those of each source
// that has another English text, less every word any English text uses.
QSet<QString> portugueseWords()
{
    QSet<QString> portuguese, english;
    for (const char *name : {"window_en.ts", "core_en.ts", "report_en.ts"}) {
        QFile file(QStringLiteral(USECASEPOINT_SOURCE_DIR "/translations/") + QLatin1String(name));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", name);
        QXmlStreamReader xml(&file);
        QString source;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                const QString translation = xml.readElementText();
                english.unite(wordsOf(translation));
                if (translation != source)
                    portuguese.unite(wordsOf(source));
            }
        }
    }
    // Words of both languages.
    english.unite({QStringLiteral("no"), QStringLiteral("do"), QStringLiteral("as"), QStringLiteral("a")});
    return portuguese.subtract(english);
}

// Every text a user meets, each with where it was met.
class Texts
{
public:
    QList<QPair<QString, QString>> seen;

    void add(const QString &where, const QString &text)
    {
        if (!text.isEmpty())
            seen.append({where, text});
    }

    void widget(QWidget *widget)
    {
        const QString name
            = widget->objectName().isEmpty() ? QLatin1String(widget->metaObject()->className()) : widget->objectName();
        if (auto *label = qobject_cast<QLabel *>(widget))
            add(name + QStringLiteral(" text"), label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add(name + QStringLiteral(" text"), button->text());
        if (auto *box = qobject_cast<QGroupBox *>(widget))
            add(name + QStringLiteral(" title"), box->title());
        add(name + QStringLiteral(" help"), helpOf(widget));
        add(name + QStringLiteral(" tooltip"), widget->toolTip());
        add(name + QStringLiteral(" spoken name"), widget->accessibleName());
        add(name + QStringLiteral(" description"), widget->accessibleDescription());
        if (widget->isWindow())
            add(name + QStringLiteral(" title"), widget->windowTitle());
        // A field's or a panel's own menu.
        for (QAction *action : widget->actions())
            add(name + QStringLiteral(" menu entry"), action->text());
    }

    void window(MainWindow *mainWindow)
    {
        widget(mainWindow);
        for (QWidget *child : mainWindow->findChildren<QWidget *>())
            if (!qobject_cast<QMenu *>(child))
                widget(child);
        for (QAction *title : parts(mainWindow).menuBar->actions())
            menu(title->menu());
    }

    void menu(QMenu *menu)
    {
        emit menu->aboutToShow(); // filled as it opens
        add(menu->objectName() + QStringLiteral(" title"), menu->title());
        for (QAction *action : menu->actions()) {
            add(menu->objectName() + QStringLiteral(" entry"), action->text());
            add(menu->objectName() + QStringLiteral(" entry's tooltip"), action->toolTip());
            add(menu->objectName() + QStringLiteral(" entry's status tip"), action->statusTip());
            if (action->menu() && action->menu()->objectName() != QLatin1String("MenuIdioma"))
                this->menu(action->menu());
        }
    }

    void boxes()
    {
        for (const MessageBox::Shown &box : MessageBox::shown()) {
            add(QStringLiteral("box title"), box.title);
            add(QStringLiteral("box «") + box.title + QStringLiteral("»"), box.text);
            for (const QString &button : box.buttons)
                add(QStringLiteral("button of box «") + box.title + QStringLiteral("»"), button);
        }
        for (const FileDialog::Request &request : FileDialog::asked()) {
            add(QStringLiteral("file dialog"), request.title);
            add(QStringLiteral("file dialog «") + request.title + QStringLiteral("» filter"), request.filter);
        }
    }
};

QAction *entryWithShortcut(QMenu *menu, const QKeySequence &shortcut)
{
    for (QAction *action : menu->actions())
        if (action->shortcut() == shortcut)
            return action;
    return nullptr;
}

} // namespace

class WindowLanguageTest : public QObject
{
    Q_OBJECT

    QTemporaryDir settingsFolder;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    }

    void init() { scriptDialogs(); }

    void cleanup()
    {
        const QString faults = dialogScriptFaults();
        scriptDialogs();
        language::saveChoice(language::Choice::System);
        language::useInWindow(Language::Portuguese);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }

    void english_window_has_no_portuguese_left()
    {
        const QSet<QString> portuguese = portugueseWords();
        // The catalogue must give this test something to look for.
        QVERIFY(portuguese.contains(QStringLiteral("calcular")));
        QVERIFY(portuguese.contains(QStringLiteral("desatualizado")));

        language::useInWindow(Language::English);
        std::unique_ptr<MainWindow> mainWindow = openWindow();
        Texts texts;

        // The plain close question, while nothing is unsaved.
        MessageBox::setNextAnswer(MessageBox::No);
        mainWindow->close();
        // A file that does not open, and the file dialogs, cancelled.
        const QString missing = settingsFolder.filePath(QStringLiteral("missing.ucp"));
        MessageBox::setNextAnswer(MessageBox::Ok);
        mainWindow->document()->open(missing);
        FileDialog::setNextCancel();
        entryWithShortcut(parts(mainWindow).menus.file, QKeySequence(Qt::CTRL | Qt::Key_O))->trigger();
        FileDialog::setNextCancel();
        entryWithShortcut(parts(mainWindow).menus.file, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S))->trigger();
        // A correction, what it leaves out of date, and the undo entry naming it.
        typeInto(parts(mainWindow).environmental->ratings[0], QStringLiteral("3,5"));
        QTest::keyClick(parts(mainWindow).environmental->ratings[0], Qt::Key_Tab);
        typeInto(parts(mainWindow).actors->counts[0], QStringLiteral("4"));
        QTest::keyClick(parts(mainWindow).actors->counts[0], Qt::Key_Tab);
        QVERIFY(Notice::current());
        texts.add(QStringLiteral("notice"), Notice::current()->text());
        QVERIFY(!parts(mainWindow).statusLine->findChildren<QLabel *>().isEmpty());
        // The report's question before results out of date leave the window.
        MessageBox::setNextAnswer(MessageBox::Cancel);
        entryWithShortcut(parts(mainWindow).menus.edit, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C))->trigger();
        // Help's boxes.
        MessageBox::setNextAnswer(MessageBox::Ok);
        parts(mainWindow).menus.help->actions().constFirst()->trigger();
        MessageBox::setNextAnswer(MessageBox::Ok);
        parts(mainWindow).menus.help->actions().constLast()->trigger();
        // The help of the field with the focus, in its popup.
        QVERIFY(showHelpPopup(parts(mainWindow).actors->counts[1]));
        texts.window(mainWindow.get());
        // The question that can save the changes.
        MessageBox::setNextAnswer(MessageBox::Cancel);
        mainWindow->close();
        texts.boxes();
        QVERIFY2(MessageBox::shown().size() == 6, "a box the test asks for did not show");
        QVERIFY2(FileDialog::asked().size() == 2, "a file dialog the test asks for did not show");

        // The core's texts too: the window shows them, and they must follow it.
        QStringList leftovers;
        for (const auto &[where, shown] : texts.seen) {
            const QSet<QString> left = wordsOf(shown).intersect(portuguese);
            if (!left.isEmpty())
                leftovers << where + QStringLiteral(": «") + shown + QStringLiteral("» says ")
                        + QStringList(left.begin(), left.end()).join(QStringLiteral(", "));
            // Named apart: a catalogue that kept an acronym in its English would hide it above.
            if (const QStringList acronyms = portugueseAcronymsIn(shown); !acronyms.isEmpty())
                leftovers << where + QStringLiteral(": «") + shown + QStringLiteral("» names ")
                        + acronyms.join(QStringLiteral(", "));
        }
        QVERIFY2(texts.seen.size() > 300, "the window's texts were not found");
        QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(u'\n')));
    }

    // Qt's file dialog as the window opens it, not the desktop's: in Portuguese
    // every word of it, down to the type of a folder, which Qt's own Portuguese
    // catalogue keeps under an older name.
    void portuguese_file_dialog_has_no_english_left()
    {
        language::useInWindow(Language::Portuguese);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("concluidos")));
        QFileDialog dialog(nullptr, QStringLiteral("Abrir estimativa"), folder.path());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setViewMode(QFileDialog::Detail);
        auto *files = dialog.findChild<QFileSystemModel *>();
        QVERIFY(files);
        QSignalSpy loaded(files, &QFileSystemModel::directoryLoaded);
        dialog.show();
        QVERIFY(loaded.count() > 0 || loaded.wait());
        const QModelIndex sub = files->index(QDir(folder.path()).filePath(QStringLiteral("concluidos")));
        QTRY_COMPARE(files->type(sub), QStringLiteral("Pasta"));
        QCOMPARE(QFileIconProvider().type(QFileInfo(QDir::rootPath())), QStringLiteral("Unidade"));

        QStringList shown;
        for (const auto *label : dialog.findChildren<QLabel *>())
            shown << label->text();
        for (const auto *button : dialog.findChildren<QAbstractButton *>())
            shown << button->text() << button->toolTip();
        for (int column = 0; column < files->columnCount(); ++column)
            shown << files->headerData(column, Qt::Horizontal).toString();
        shown << files->type(sub);
        const QSet<QString> english {"folder", "drive", "look",  "name", "size",    "type",   "date",      "modified",
                                     "cancel", "open",  "files", "back", "forward", "parent", "directory", "new"};
        QStringList left;
        for (const QString &text : shown)
            if (wordsOf(QString(text).remove(u'&')).intersects(english))
                left << text;
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
    }

    void language_menu_keeps_the_choice_for_the_next_start_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<bool>("boxShown");
        // The window speaks Portuguese: the C locale prefers neither language.
        QTest::newRow("English") << QStringLiteral("IdiomaIngles") << QStringLiteral("en") << true;
        QTest::newRow("Português, spoken already")
            << QStringLiteral("IdiomaPortugues") << QStringLiteral("pt_BR") << false;
        QTest::newRow("the system's, which is Portuguese here")
            << QStringLiteral("IdiomaDoSistema") << QString() << false;
    }
    void language_menu_keeps_the_choice_for_the_next_start()
    {
        QFETCH(QString, entry);
        QFETCH(QString, saved);
        QFETCH(bool, boxShown);
        // Picked away from the system's first, so that each entry is a change of choice.
        language::saveChoice(entry == QLatin1String("IdiomaDoSistema") ? language::Choice::Portuguese
                                                                       : language::Choice::System);
        std::unique_ptr<MainWindow> mainWindow = openWindow();
        auto *action = mainWindow->findChild<QAction *>(entry);
        QVERIFY(action);
        if (boxShown)
            MessageBox::setNextAnswer(MessageBox::Ok);
        action->trigger();

        const language::Choice expected = saved == QLatin1String("en") ? language::Choice::English
            : saved == QLatin1String("pt_BR")                          ? language::Choice::Portuguese
                                                                       : language::Choice::System;
        QCOMPARE(language::savedChoice(), expected);
        QVERIFY(action->isChecked());
        // Not retranslated live: the window stays as it is until the next start.
        QCOMPARE(language::current(), Language::Portuguese);
        QCOMPARE(parts(mainWindow).menus.calculate->title(), QStringLiteral("&Calcular"));
        QCOMPARE(MessageBox::shown().size(), boxShown ? 1 : 0);
        if (boxShown) {
            QCOMPARE(MessageBox::shown().constFirst().title, QStringLiteral("Language"));
            QVERIFY(MessageBox::shown().constFirst().text.contains(QStringLiteral("next time it starts")));
        }
        // Picking it again changes nothing and asks nothing.
        MessageBox::resetScript();
        action->trigger();
        QCOMPARE(language::savedChoice(), expected);
        QCOMPARE(MessageBox::shown().size(), 0);
    }
};

USECASEPOINT_TEST_MAIN(WindowLanguageTest)

#include "window_language_test.moc"
