// Results out of date are marked: each result whose text differs from what
// "Calcular tudo" would show for the inputs as they are now.

#include "Controls.h"
#include "TestSupport.h"
#include "UnitPrincipal.h"

#include <QAccessible>
#include <QRadioButton>
#include <QTest>

namespace {
const QString staleHelp = QStringLiteral("Desatualizado: pressione Calcular");
const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
} // namespace

// WindowTestCase::init opens a new window for each test, so no mark carries over from one to the
// next, and cleanup sets the locale back to C after the separator test.
class StaleResultsTest : public WindowTestCase
{
    Q_OBJECT

    // The designer names of the fields marked now.
    QStringList marked() const
    {
        QStringList names;
        // Field numbers start at 1, so the loop includes fieldCount. The names come out in field
        // number order, and the lists the tests compare with must be in that order too.
        for (int number = 1; number <= estimate::fieldCount; ++number) {
            const TEdit *edit = form->resultField(estimate::fieldAt(number));
            if (edit->showsStaleMark())
                names << edit->objectName();
        }
        return names;
    }
    // Picks by position among the radio buttons inside RadioGroup1, so an index must be below
    // their number: at() does not accept one out of range.
    void chooseMethod(int index) { click(form->RadioGroup1->findChildren<QRadioButton *>().at(index)); }

private slots:
    void a_fresh_window_and_a_whole_calculation_mark_nothing()
    {
        QCOMPARE(marked(), QStringList());
        typeAll({form->SpinEdit1, form->SpinEdit4, form->SpinEdit7, form->SpinEdit15}, {"2", "4", "3", "1"});
        // F9 goes to whichever field typeAll left with the focus, here SpinEdit15, and calculates
        // from there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        QCOMPARE(marked(), QStringList());
    }

    void a_changed_input_marks_what_it_feeds_until_it_is_current_again()
    {
        typeAll({form->SpinEdit1, form->SpinEdit2, form->SpinEdit3}, {"2", "3", "4"});
        click(form->SpeedButton1);
        QCOMPARE(marked(), QStringList());

        typeInto(form->SpinEdit1, QStringLiteral("5")); // not calculated
        // Only SpinEdit1 went from 2 to 5, so the results computed from SpinEdit2 and SpinEdit3
        // alone, such as Edit2, must stay unmarked.
        const QStringList fed {"Edit1", "Edit4", "Edit9", "Edit11"};
        QCOMPARE(marked(), fed);
        QVERIFY(form->Edit1->font().italic());
        QVERIFY(form->Edit1->toolTip().startsWith(staleHelp));
        QVERIFY(
            QAccessible::queryAccessibleInterface(form->Edit4)->text(QAccessible::Description).startsWith(staleHelp));
        QVERIFY(!form->Edit2->toolTip().startsWith(staleHelp));

        // A mark depends on the text a calculation would give, not on whether the field was
        // touched: typing 2 again clears it with no button pressed.
        typeInto(form->SpinEdit1, QStringLiteral("2")); // back as it was
        QCOMPARE(marked(), QStringList());
        QVERIFY(!form->Edit1->toolTip().startsWith(staleHelp));

        typeInto(form->SpinEdit1, QStringLiteral("5"));
        click(form->SpeedButton1);
        QCOMPARE(marked(), QStringList());
    }

    void a_method_switch_marks_the_use_case_results()
    {
        typeAll({form->SpinEdit4, form->SpinEdit5, form->SpinEdit6}, {"4", "5", "6"});
        click(form->SpeedButton2);
        chooseMethod(1);
        QCOMPARE(marked(), (QStringList {"Edit5", "Edit6", "Edit7", "Edit8", "Edit10", "Edit11"}));
        // Going back to the first method makes the shown texts right again, so the marks go
        // without a calculation.
        chooseMethod(0);
        QCOMPARE(marked(), QStringList());
        chooseMethod(1);
        click(form->SpeedButton2);
        QCOMPARE(marked(), QStringList());
    }

    void a_separator_switch_marks_the_texts_it_changes()
    {
        for (TSpinEdit *rating : {form->SpinEdit7, form->SpinEdit8, form->SpinEdit9})
            typeInto(rating, QStringLiteral("5"));
        click(form->SpeedButton3); // 7.5, 2.5, 5, 0 ... total 15, FCA 0.95
        switchLocale(brazil);
        // Only texts with a decimal separator change: 7.5, 2.5 and 0.95 would now have a comma,
        // while 5, 0 and 15 read the same in both locales.
        QCOMPARE(marked(), (QStringList {"Edit12", "Edit13", "Edit34"}));
        switchLocale(QLocale::c());
        QCOMPARE(marked(), QStringList());
    }

    void a_result_computed_from_a_stale_one_is_stale_too()
    {
        typeAll({form->SpinEdit1, form->SpinEdit7}, {"10", "3"});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        typeInto(form->SpinEdit1, QStringLiteral("20"));
        click(form->SpeedButton6); // PTUC from the PTNA still shown
        QVERIFY(marked().contains(QStringLiteral("Edit37")));
        QVERIFY(marked().contains(QStringLiteral("Edit38")));
        click(form->SpeedButton1);
        // SpeedButton1 brings the first panel up to date, but these two were computed from the
        // PTNA for 10, not 20, and stay marked until SpeedButton6 runs again.
        QCOMPARE(marked(), (QStringList {"Edit37", "Edit38"}));
        click(form->SpeedButton6);
        QCOMPARE(marked(), QStringList());
    }

    void empty_fields_are_never_marked()
    {
        typeInto(form->SpinEdit7, QStringLiteral("5"));
        typeInto(form->SpinEdit4, QStringLiteral("5"));
        // The PTNA panel's zeros are stale now; the empty FCA fields are not marked.
        QCOMPARE(marked(), (QStringList {"Edit10", "Edit11"}));
        // Shows that the field was unmarked because it is empty, not because something had
        // calculated it.
        QCOMPARE(form->Edit34->text(), QString());
    }
};

USECASEPOINT_TEST_MAIN(StaleResultsTest)
#include "staleresults_test.moc"
