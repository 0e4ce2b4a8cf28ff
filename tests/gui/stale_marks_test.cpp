// SPDX-License-Identifier: GPL-3.0-or-later
// Results out of date are marked: each result whose text differs from what
// "Calcular tudo" would show for the inputs as they are now.

#include "tests/support/TestSupport.h"
#include "widgets/RadioGroup.h"
#include "widgets/ResultField.h"
#include "widgets/SpeedButton.h"
#include "widgets/SpinEdit.h"
#include "window/MainWindow.h"
#include "window/StaleMarks.h"

#include <QLabel>

#include <QAccessible>
#include <QRadioButton>
#include <QTest>

namespace {
// A panel's own "Calcular" may leave a mark caused earlier; only the whole chain always clears it.
const QString staleHelp = QStringLiteral("Desatualizado: pressione Calcular tudo (F9)\n");
// Writes decimals with a comma where the C locale writes a point, so a switch between the two
// changes the text of fractions but not of small whole numbers.
const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
} // namespace

// Drives the main window by typing, clicking, pressing F9 and switching locale, then compares the
// names of the marked result fields with the list expected. Most tests first calculate, so that
// the fields hold texts that can go out of date, then change one thing and look at the marks
// before and after a recalculation. The tests rely on starting from a fresh window, since several
// expect no marks or empty fields before anything is calculated. Tooltips, accessible descriptions
// and the status line are checked against the same marks.
class StaleMarksTest : public WindowTestCase
{
    Q_OBJECT

    // The designer names of the fields marked now.
    QStringList marked() const
    {
        // Field numbers run from 1 to fieldCount inclusive. The names are gathered in that order,
        // and QCOMPARE on a QStringList is sensitive to order, so the expected lists must follow
        // it too.
        QStringList names;
        for (int number = 1; number <= estimate::fieldCount; ++number) {
            const ResultField *edit = ui.resultField(estimate::fieldAt(number));
            if (edit->showsStaleMark())
                names << edit->objectName();
        }
        return names;
    }
    // The index follows the order in which findChildren returns the radio buttons, so rearranging
    // them in the panel changes what the index picks. Index 0 is the choice a fresh window starts
    // with.
    void chooseMethod(int index) { click(ui.useCases->method->findChildren<QRadioButton *>().at(index)); }

private slots:
    void a_fresh_window_and_a_whole_calculation_mark_nothing()
    {
        QCOMPARE(marked(), QStringList());
        typeAll({ui.actors->counts[0], ui.useCases->counts[0], ui.environmental->ratings[0], ui.technical->ratings[0]},
                {"2", "4", "3", "1"});
        // The key goes to the widget that has the focus after the typing, as it would for a user,
        // so F9 must work from inside an input field.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        QCOMPARE(marked(), QStringList());
    }

    void a_changed_input_marks_what_it_feeds_until_it_is_current_again()
    {
        typeAll({ui.actors->counts[0], ui.actors->counts[1], ui.actors->counts[2]}, {"2", "3", "4"});
        click(ui.actors->calculateButton);
        // Only the actors' button was clicked, yet the PTNA fields, which show zeros from the
        // start, are not marked: the click brings them up to date as well.
        QCOMPARE(marked(), QStringList());

        typeInto(ui.actors->counts[0], QStringLiteral("5")); // not calculated
        // One count feeds its row's result, the sum and two fields further down the chain. The
        // other rows' results stay unmarked because their counts did not change.
        const QStringList fed {"Edit1", "Edit4", "Edit9", "Edit11"};
        QCOMPARE(marked(), fed);
        QVERIFY(ui.actors->rowResults[0]->font().italic());
        QVERIFY(ui.actors->rowResults[0]->toolTip().startsWith(staleHelp));
        // The accessible description must open with the same help as the tooltip, so that the mark
        // does not depend on seeing the italics. startsWith leaves room for the field's own help
        // after it.
        QVERIFY(QAccessible::queryAccessibleInterface(ui.actors->sum)
                    ->text(QAccessible::Description)
                    .startsWith(staleHelp));
        QVERIFY(!ui.actors->rowResults[1]->toolTip().startsWith(staleHelp));

        // Nothing is calculated here. Typing the old count makes the shown texts right again, so
        // the marks must go by comparing texts and not by remembering that an input was edited.
        typeInto(ui.actors->counts[0], QStringLiteral("2")); // back as it was
        QCOMPARE(marked(), QStringList());
        QVERIFY(!ui.actors->rowResults[0]->toolTip().startsWith(staleHelp));

        typeInto(ui.actors->counts[0], QStringLiteral("5"));
        click(ui.actors->calculateButton);
        QCOMPARE(marked(), QStringList());
    }

    void a_method_switch_marks_the_use_case_results()
    {
        typeAll({ui.useCases->counts[0], ui.useCases->counts[1], ui.useCases->counts[2]}, {"4", "5", "6"});
        click(ui.useCases->calculateButton);
        chooseMethod(1);
        // Edit9 is missing because it depends on the actors, not on the method. Edit11 appears
        // here and in the actors' test since both sides feed it.
        QCOMPARE(marked(), (QStringList {"Edit5", "Edit6", "Edit7", "Edit8", "Edit10", "Edit11"}));
        chooseMethod(0);
        QCOMPARE(marked(), QStringList());
        chooseMethod(1);
        click(ui.useCases->calculateButton);
        QCOMPARE(marked(), QStringList());
    }

    void a_separator_switch_marks_the_texts_it_changes()
    {
        // Three ratings of 5 give both fractions and whole numbers among the results, which the
        // locale switch needs to tell apart.
        for (SpinEdit *rating :
             {ui.environmental->ratings[0], ui.environmental->ratings[1], ui.environmental->ratings[2]})
            typeInto(rating, QStringLiteral("5"));
        click(ui.fca->calculateButton); // 7.5, 2.5, 5, 0 ... total 15, FCA 0.95
        switchLocale(brazil);
        // Only texts with a decimal separator differ: 7.5 would now be 7,5, 2.5 would be 2,5 and
        // 0.95 would be 0,95, while 5 and 15 read the same in both locales. The switch leaves the
        // shown texts as they were, hence the marks.
        QCOMPARE(marked(), (QStringList {"Edit12", "Edit13", "Edit34"}));
        switchLocale(QLocale::c());
        QCOMPARE(marked(), QStringList());
    }

    void a_result_computed_from_a_stale_one_is_stale_too()
    {
        typeAll({ui.actors->counts[0], ui.environmental->ratings[0]}, {"10", "3"});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        typeInto(ui.actors->counts[0], QStringLiteral("20"));
        click(ui.ptuc->calculateButton); // PTUC from the PTNA still shown
        // The two fields agree with the PTNA on screen, but that was worked out for 10 actors and
        // not 20. Comparing them with their direct source alone would miss this.
        QVERIFY(marked().contains(QStringLiteral("Edit37")));
        QVERIFY(marked().contains(QStringLiteral("Edit38")));
        click(ui.actors->calculateButton);
        // The actors' button renews the PTNA but does not reach the PTUC panel, so these two marks
        // remain until that panel is calculated from the new PTNA.
        QCOMPARE(marked(), (QStringList {"Edit37", "Edit38"}));
        click(ui.ptuc->calculateButton);
        QCOMPARE(marked(), QStringList());
    }

    void a_mark_caused_earlier_outlives_its_own_panels_calcular_and_says_what_clears_it()
    {
        typeAll({ui.actors->counts[0], ui.environmental->ratings[0]}, {"10", "3"});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        typeInto(ui.actors->counts[0], QStringLiteral("20"));
        click(ui.ptuc->calculateButton);
        // The panel's own button has just been clicked and its mark is still there, which is why
        // the help has to name the whole calculation and not that button.
        QVERIFY(ui.ptuc->ptuc->showsStaleMark());
        QVERIFY2(ui.ptuc->ptuc->toolTip().startsWith(staleHelp), qPrintable(ui.ptuc->ptuc->toolTip()));
        QVERIFY(
            QAccessible::queryAccessibleInterface(ui.ptuc->ptuc)->text(QAccessible::Description).startsWith(staleHelp));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        QCOMPARE(marked(), QStringList());
        // Looks for the first word alone, so leftover help with another ending would fail too.
        QVERIFY(!ui.ptuc->ptuc->toolTip().startsWith(QStringLiteral("Desatualizado")));
    }

    void the_status_line_counts_the_marks_until_they_clear()
    {
        QCOMPARE(ui.staleStatus->text(), QString());
        typeAll({ui.actors->counts[0], ui.actors->counts[1], ui.actors->counts[2]}, {"2", "3", "4"});
        click(ui.actors->calculateButton);
        QCOMPARE(ui.staleStatus->text(), QString());
        typeInto(ui.actors->counts[0], QStringLiteral("5"));
        // The same four fields as when the first actor count changes in the earlier test; the
        // number in the status line must agree with them.
        QCOMPARE(marked().size(), 4);
        QCOMPARE(ui.staleStatus->text(), QStringLiteral("4 resultados desatualizados: F9 calcula tudo"));
        QVERIFY(ui.staleStatus->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        QCOMPARE(ui.staleStatus->text(), QString());
    }

    void the_count_is_told_in_the_right_number_data()
    {
        // Qt Test runs the slot of the same name without "_data" once for each row. The column
        // names and types must match the QFETCH calls there.
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("told");
        QTest::newRow("none, nothing said") << 0 << QString();
        QTest::newRow("one") << 1 << QStringLiteral("1 resultado desatualizado: F9 calcula tudo");
        QTest::newRow("two") << 2 << QStringLiteral("2 resultados desatualizados: F9 calcula tudo");
        QTest::newRow("all") << 38 << QStringLiteral("38 resultados desatualizados: F9 calcula tudo");
    }
    void the_count_is_told_in_the_right_number()
    {
        QFETCH(int, count);
        QFETCH(QString, told);
        // Calls the summary directly, so counts such as 1 and 38 are covered without bringing the
        // window into a state with that many marks.
        QCOMPARE(StaleMarks::summary(count), told);
    }

    void empty_fields_are_never_marked()
    {
        // No button is clicked in this test, so the fields fed by these inputs, apart from the
        // PTNA panel's, have no text that could be out of date.
        typeInto(ui.environmental->ratings[0], QStringLiteral("5"));
        typeInto(ui.useCases->counts[0], QStringLiteral("5"));
        // The PTNA panel's zeros are stale now; the empty FCA fields are not marked.
        QCOMPARE(marked(), (QStringList {"Edit10", "Edit11"}));
        QCOMPARE(ui.fca->factor->text(), QString());
    }
};

// The class has Q_OBJECT and is defined in a .cpp file, so its moc output must be included after
// it; without that the meta-object through which Qt Test finds the slots is not compiled in.
USECASEPOINT_TEST_MAIN(StaleMarksTest)
#include "stale_marks_test.moc"
