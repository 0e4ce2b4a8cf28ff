// Use case panel: three counts weighted by the chosen method (Karner 1, 2, 3;
// Adaptado 5, 10, 15) into TPNAUC, which the PTNA panel adds to TPNAA.

#include "tests/support/TestSupport.h"
#include "widgets/RadioGroup.h"
#include "widgets/ResultField.h"
#include "widgets/SpeedButton.h"
#include "widgets/SpinEdit.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>

#include <memory>

// Types counts into the use case panel, chooses a method, clicks the calculate button and compares
// the texts of the rows, the sum and the PTNA panel. Most tests are driven by rows of data, each
// giving the input and the text expected in the fields. Results change only on a click of the
// button, so the tests look at them both before and after it. A new choice of method or a freshly
// typed value must therefore be followed by that click before its result is compared.
class UseCasesPanelTest : public WindowTestCase
{
    Q_OBJECT

    QList<SpinEdit *> counts() const
    {
        return {form->useCases->counts[0], form->useCases->counts[1], form->useCases->counts[2]};
    }
    QList<ResultField *> rows() const
    {
        return {form->useCases->rowResults[0], form->useCases->rowResults[1], form->useCases->rowResults[2]};
    }
    QRadioButton *method(const QString &caption) const
    {
        // Matched on the exact caption, so it depends on the text shown in the window; a caption
        // that no button has gives null.
        for (QRadioButton *button : form->useCases->method->findChildren<QRadioButton *>())
            if (button->text() == caption)
                return button;
        return nullptr;
    }

private slots:

    void counts_are_weighted_by_the_method_and_ptna_equals_tpnauc_data()
    {
        QTest::addColumn<bool>("adaptado");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("weighted");
        QTest::addColumn<QString>("tpnauc");
        // clang-format off
        QTest::newRow("karner at start, counts left at zero")
            << false << QStringList{} << QStringList{"0", "0", "0"} << "0";
        // The rows are 4 x 1, 5 x 2 and 6 x 3, which add up to 4 + 10 + 18 = 32.
        QTest::newRow("karner at start, four five six")
            << false << QStringList{"4", "5", "6"} << QStringList{"4", "10", "18"} << "32";
        // The same counts with the other weights: 4 x 5, 5 x 10 and 6 x 15 make 20 + 50 + 90 =
        // 160.
        QTest::newRow("adaptado, four five six")
            << true << QStringList{"4", "5", "6"} << QStringList{"20", "50", "90"} << "160";
        // clang-format on
    }
    void counts_are_weighted_by_the_method_and_ptna_equals_tpnauc()
    {
        QFETCH(bool, adaptado);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, weighted);
        QFETCH(QString, tpnauc);

        // The rows without adaptado never click a method, so they rely on Karner being checked
        // from the start.
        QVERIFY(method("Karner")->isChecked());
        if (adaptado) {
            click(method("Adaptado"));
            QCOMPARE(form->useCases->method->itemIndex(), 1);
        }
        typeAll(counts(), typed);
        click(form->useCases->calculateButton);

        QCOMPARE(texts(rows()), weighted);
        QCOMPARE(form->useCases->sum->text(), tpnauc);
        // The actors are left at zero here, so TPNAA is 0 and PTNA equals TPNAUC.
        QCOMPARE(texts({form->ptna->tpnaa, form->ptna->tpnauc, form->ptna->ptna}), (QStringList {"0", tpnauc, tpnauc}));
    }

    void switching_the_method_changes_nothing_until_calcular_data()
    {
        QTest::addColumn<bool>("byKeyboard");
        // clang-format off
        QTest::newRow("clicking the radio buttons") << false;
        QTest::newRow("arrow keys on the radio buttons") << true;
        // clang-format on
    }
    void switching_the_method_changes_nothing_until_calcular()
    {
        QFETCH(bool, byKeyboard);
        // By keyboard the caption is not used: the arrow moves from the radio button that has the
        // focus, so the arrow passed must be the one that leads to the caption named.
        const auto choose = [&](const char *caption, Qt::Key arrow) {
            if (byKeyboard)
                QTest::keyClick(QApplication::focusWidget(), arrow);
            else
                click(method(caption));
        };
        const auto shown = [&] {
            return texts({form->useCases->rowResults[0], form->useCases->rowResults[1], form->useCases->rowResults[2],
                          form->useCases->sum, form->ptna->tpnauc, form->ptna->ptna});
        };
        // In the order of shown: the three rows, then the sum, TPNAUC and PTNA, which are one and
        // the same number because no actors are counted.
        const QStringList karner {"4", "10", "18", "32", "32", "32"};
        const QStringList adaptado {"20", "50", "90", "160", "160", "160"};

        typeAll(counts(), {"4", "5", "6"});
        click(form->useCases->calculateButton);
        QCOMPARE(shown(), karner);

        // After typing, the focus is in a count field, where an arrow would step the number
        // instead of changing the method.
        if (byKeyboard)
            method("Karner")->setFocus(Qt::TabFocusReason);
        choose("Adaptado", Qt::Key_Down);
        QCOMPARE(form->useCases->method->itemIndex(), 1);
        // The method is already the new one, but the results still belong to the old one until the
        // button is clicked.
        QCOMPARE(shown(), karner);
        click(form->useCases->calculateButton);
        QCOMPARE(shown(), adaptado);

        // No new focus call is needed: clicking the calculate button leaves the focus on the radio
        // button, so Up starts from Adaptado.
        choose("Karner", Qt::Key_Up);
        QCOMPARE(form->useCases->method->itemIndex(), 0);
        QCOMPARE(shown(), adaptado);
        click(form->useCases->calculateButton);
        QCOMPARE(shown(), karner);
    }

    void maximum_counts_on_both_panels_give_ptna_36000()
    {
        typeAll({form->actors->counts[0], form->actors->counts[1], form->actors->counts[2]}, {"1000", "1000", "1000"});
        click(form->actors->calculateButton);
        click(method("Adaptado"));
        typeAll(counts(), {"1000", "1000", "1000"});
        click(form->useCases->calculateButton);

        // Actors give 1000 x (1 + 2 + 3) = 6000 and use cases 1000 x (5 + 10 + 15) = 30000,
        // together 36000. The actors' total has to survive the second panel's calculation for this
        // to hold.
        QCOMPARE(texts({form->useCases->sum, form->ptna->tpnaa, form->ptna->tpnauc, form->ptna->ptna}),
                 (QStringList {"30000", "6000", "30000", "36000"}));
    }

    // Field is the index of the count typed into, and weighted is the committed value times that
    // field's Karner weight: 1000000 in field 2 is cut to 1000, and 1000 x 3 = 3000.
    void typed_count_is_committed_before_calcular_and_keeps_the_focus_data()
    {
        QTest::addColumn<bool>("comma");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("weighted");
        // clang-format off
        QTest::newRow("a million is committed as the maximum") << false << 2 << "1000000" << "1000" << "3000";
        QTest::newRow("a negative count is committed as zero") << false << 1 << "-1" << "0" << "0";
        QTest::newRow("a decimal is committed as zero") << false << 0 << "2.5" << "0" << "0";
        // Run under the Brazilian locale, where the comma is the decimal sign; the value is still
        // no whole number and becomes 0.
        QTest::newRow("a comma decimal is committed as zero") << true << 1 << "2,5" << "0" << "0";
        // Valid as it stands, so the text is not rewritten, yet it counts as 3 x 1 = 3.
        QTest::newRow("a plus sign stays as typed") << false << 0 << "+3" << "+3" << "3";
        // clang-format on
    }
    void typed_count_is_committed_before_calcular_and_keeps_the_focus()
    {
        QFETCH(bool, comma);
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, weighted);
        if (comma)
            switchLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));

        SpinEdit *spin = counts()[field];
        typeInto(spin, typed);
        // The raw text stays while the field is being edited; the correction comes only with the
        // commit.
        QCOMPARE(spin->text(), typed);
        click(form->useCases->calculateButton);

        QCOMPARE(spin->text(), shown);
        // The button commits the field without taking its focus, so the user can go on typing
        // where they were.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(spin));
        QCOMPARE(rows()[field]->text(), weighted);
        // The other two counts are zero, so the sum equals the one weighted row.
        QCOMPARE(form->useCases->sum->text(), weighted);
    }

    void controls_sit_where_the_layout_puts_them_data()
    {
        // The columns must exist before the first row is added, as Qt Test fills each row by
        // column.
        addPlacementColumns();
        // clang-format off
        addPlacement("GroupBox2", "ClientArea", {336, 1, 473, 137});
        addPlacement("SpinEdit4", "GroupBox2", {176, 38, 101, 22});
        addPlacement("SpinEdit5", "GroupBox2", {176, 60, 101, 22});
        addPlacement("SpinEdit6", "GroupBox2", {176, 79, 101, 22});
        addPlacement("Edit5", "GroupBox2", {354, 38, 102, 21});
        addPlacement("Edit6", "GroupBox2", {354, 59, 102, 21});
        addPlacement("Edit7", "GroupBox2", {354, 79, 102, 21});
        addPlacement("Edit8", "GroupBox2", {354, 108, 102, 21});
        addPlacement("SpeedButton2", "GroupBox2", {192, 109, 89, 22});
        addPlacement("RadioGroup1", "GroupBox2", {40, 32, 97, 73});
        // clang-format on
    }
    void controls_sit_where_the_layout_puts_them() { checkPlacement(form.get()); }
};

USECASEPOINT_TEST_MAIN(UseCasesPanelTest)
#include "use_cases_panel_test.moc"
