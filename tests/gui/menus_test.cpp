// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar from the keyboard and the mouse, and the Calcular menu doing what
// the panels' buttons do.

#include "tests/support/TestSupport.h"
#include "widgets/RadioGroup.h"
#include "widgets/ResultField.h"
#include "widgets/SpinEdit.h"
#include "window/MainWindow.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTest>

// Works the menu bar by mnemonic, shortcut and mouse, and checks that the Calcular entries give
// the results the panels show. The tests type values into the fields, trigger an entry and read
// the result fields, by name or all together in numbered order. One test also runs the command
// line program on the same figures and compares both sets of texts. Tests that open a box set up
// its answer beforehand, since the box waits for a reply.
class MenusTest : public WindowTestCase
{
    Q_OBJECT

    QStringList allResults() const
    {
        QStringList shown;
        // Walks the fields by number, starting at 1, so the list has the same order as the results
        // the command line program prints and the two can be compared item by item.
        for (int number = 1; number <= estimate::fieldCount; ++number)
            shown << ui.resultField(estimate::fieldAt(number))->text();
        return shown;
    }

private slots:

    void f10_and_alt_reach_the_menu_bar()
    {
        QTest::keyClick(ui.actors->counts[0], Qt::Key_F10);
        QCOMPARE(ui.menuBar->activeAction(), ui.menus.file->menuAction());
        // Leaves the menu bar again, so that Alt+C below starts from the field and not from a menu
        // bar that is already active.
        QTest::keyClick(ui.menuBar, Qt::Key_Escape);

        QTest::keyClick(ui.actors->counts[0], Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(ui.menus.calculate->isVisible());
        QTest::keyClick(ui.menus.calculate, Qt::Key_Escape);
        QTRY_VERIFY(!ui.menus.calculate->isVisible());
    }

    void each_calcular_entry_presses_its_panels_button_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("field"); // a field the panel writes
        QTest::addColumn<QString>("shown");
        // With 2, 3 and 4 actors of weights 1, 2 and 3 the sum is 2 + 6 + 12 = 20.
        QTest::newRow("Atores (Ctrl+1)") << 0 << "Edit4"
                                         << "20";
        QTest::newRow("Casos de uso (Ctrl+2)") << 1 << "Edit8"
                                               << "160";
        // With each rating at 3 and the usual weights adding up to 4.5, the factor is 1.4 - 0.03 x
        // 13.5 = 0.995. In the next row the weights add up to 14, giving 0.6 + 0.01 x 42 = 1.02.
        QTest::newRow("FCA (Ctrl+3)") << 2 << "Edit34"
                                      << "0.995";
        QTest::newRow("FCT (Ctrl+4)") << 3 << "Edit36"
                                      << "1.02";
    }
    void each_calcular_entry_presses_its_panels_button()
    {
        QFETCH(int, entry);
        QFETCH(QString, field);
        QFETCH(QString, shown);
        typeAll({ui.actors->counts[0], ui.actors->counts[1], ui.actors->counts[2], ui.useCases->counts[0],
                 ui.useCases->counts[1], ui.useCases->counts[2]},
                {"2", "3", "4", "4", "5", "6"});
        // Counts and ratings are both SpinEdit fields; the maximum tells them apart. Without this
        // filter the counts typed above would be overwritten with 3.
        for (SpinEdit *rating : mainWindow->findChildren<SpinEdit *>())
            if (rating->maximum() == estimate::maxRating)
                typeInto(rating, QStringLiteral("3"));
        click(ui.useCases->method->findChildren<QAbstractButton *>().at(1)); // Adaptado
        const QList<QAction *> entries = ui.menus.calculate->actions();
        const QKeySequence shortcut = entries.at(entry)->shortcut();
        // The digit follows the entry's place in the menu: entry 2 has to carry Ctrl+3. A new
        // entry placed among the first four would shift the later ones and fail here.
        QCOMPARE(shortcut, QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + entry)));
        QTest::keySequence(QApplication::focusWidget(), shortcut);
        QCOMPARE(mainWindow->findChild<ResultField *>(field)->text(), shown);
    }

    void ptuc_entry_reports_an_uncomputed_factor_like_its_button()
    {
        MessageBox::setNextAnswer(MessageBox::Ok);
        // The answer is scripted before the key, as the box opens while the key is being handled.
        // The field must stay empty afterwards, with no partial result left in it.
        QTest::keyClick(ui.actors->counts[0], Qt::Key_5, Qt::ControlModifier);
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().text, QStringLiteral("'' is not a valid floating point value."));
        QCOMPARE(ui.ptuc->ptuc->text(), QString());
    }

    void calcular_tudo_shows_what_the_command_line_prints_data()
    {
        QTest::addColumn<bool>("comma");
        QTest::newRow("point") << false;
        QTest::newRow("comma") << true;
    }
    void calcular_tudo_shows_what_the_command_line_prints()
    {
        QFETCH(bool, comma);
        // The switch comes before the calculation, so the window writes its results with the comma
        // that the command line is asked for below.
        if (comma)
            switchLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
        typeAll({ui.actors->counts[0], ui.actors->counts[1], ui.actors->counts[2], ui.useCases->counts[0],
                 ui.useCases->counts[1], ui.useCases->counts[2], ui.environmental->ratings[0],
                 ui.environmental->ratings[1], ui.environmental->ratings[6], ui.technical->ratings[0],
                 ui.technical->ratings[5]},
                {"2", "1", "3", "4", "10", "2", "5", "3", "4", "1", "5"});
        click(ui.useCases->method->findChildren<QAbstractButton *>().at(1)); // Adaptado
        // F9 goes to the field typed last, so its 5 counts without the user leaving the field
        // first.
        QTest::keyClick(ui.technical->ratings[5], Qt::Key_F9);

        QProcess cli;
        // The lists repeat the typed values by position, with zeros for the untouched ratings:
        // environmental 0, 1 and 6 hold 5, 3 and 4, technical 0 and 5 hold 1 and 5. A change to
        // one side needs the same change to the other.
        cli.start(QStringLiteral(USECASEPOINT_CLI),
                  {"--actors", "2,1,3", "--use-cases", "4,10,2", "--method", "adaptado", "--environmental",
                   "5,3,0,0,0,0,4,0", "--technical", "1,0,0,0,0,5,0,0,0,0,0,0,0", "--format", "json", "--separator",
                   comma ? "," : "."});
        QVERIFY(cli.waitForFinished(30000));
        QCOMPARE(cli.exitCode(), 0);
        const QJsonArray results = QJsonDocument::fromJson(cli.readAllStandardOutput()).object()["results"].toArray();
        QCOMPARE(results.size(), estimate::fieldCount);
        QStringList printed;
        for (const QJsonValue &result : results)
            printed << result.toObject()["value"].toString();
        QCOMPARE(allResults(), printed);
        // Makes sure that a separator really appears; if the results were all whole numbers, both
        // rows would agree whatever the locale.
        QVERIFY(ui.fca->factor->text().contains(comma ? u',' : u'.'));
    }

    // Ajuda ▸ Sobre names the program's licence, as the package's copyright file does.
    void the_about_box_names_the_licence()
    {
        QAction *about = nullptr;
        // The entry is found by its text, mnemonic mark included, so a reworded entry leaves the
        // pointer null and stops the test at the next check.
        for (QAction *action : mainWindow->findChildren<QAction *>())
            if (action->text() == QStringLiteral("&Sobre"))
                about = action;
        QVERIFY(about);
        RealDialogs boxes;
        boxes.answerPress(QStringLiteral("OK"));
        about->trigger();
        QCOMPARE(boxes.pending(), 0);
        QCOMPARE(boxes.unexpected(), QStringList());
        QCOMPARE(boxes.seen().size(), 1);
        const QString text = boxes.seen().first().text;
        QVERIFY2(text.contains(QStringLiteral("GNU GPL, versão 3 ou posterior (GPL-3.0-or-later)")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("ainda não definida")), qPrintable(text));
    }

    void menus_open_with_the_mouse()
    {
        const QRect calcular = ui.menuBar->actionGeometry(ui.menus.calculate->menuAction());
        QTest::mouseClick(ui.menuBar, Qt::LeftButton, {}, calcular.center());
        QTRY_VERIFY(ui.menus.calculate->isVisible());
        QAction *tudo = nullptr;
        for (QAction *entry : ui.menus.calculate->actions())
            if (entry->text() == QStringLiteral("Calcular &tudo"))
                tudo = entry;
        QVERIFY(tudo);
        // Clicks at the entry's own rectangle, which is given in the menu's coordinates, so the
        // menu has to be open first.
        QTest::mouseClick(ui.menus.calculate, Qt::LeftButton, {}, ui.menus.calculate->actionGeometry(tudo).center());
        QTRY_VERIFY(!ui.menus.calculate->isVisible());
        // The effort starts empty, so "0" shows that the whole calculation ran, including the
        // factors that PTUC needs.
        QCOMPARE(ui.ptuc->effort->text(), QStringLiteral("0"));
    }
};

USECASEPOINT_TEST_MAIN(MenusTest)
#include "menus_test.moc"
