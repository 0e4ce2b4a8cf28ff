// Actor panel: three counts weighted 1, 2 and 3 into TPNAA, which the PTNA panel
// adds to the use case total it already shows.

#include "tests/support/TestSupport.h"
#include "widgets/ResultField.h"
#include "widgets/SpeedButton.h"
#include "widgets/SpinEdit.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QTest>

#include <memory>

// Types into the three actor count fields, clicks the panel's button and compares the texts shown
// in the actor and PTNA panels with worked values. Each slot ending in `_data` fills the table
// from which Qt Test runs the slot of the same name, once per row. Between them the tests pin down
// the arithmetic, that typing alone calculates nothing, how odd input is committed, and that the
// use case total survives a new actor calculation. The window, `form`, comes from the base class.
class ActorsPanelTest : public WindowTestCase
{
    Q_OBJECT

    QList<SpinEdit *> counts() const
    {
        // The order is part of the tests: typed lists and the `field` column pair with these by
        // position, and index i carries weight i + 1.
        return {form->actors->counts[0], form->actors->counts[1], form->actors->counts[2]};
    }
    QList<ResultField *> rows() const
    {
        return {form->actors->rowResults[0], form->actors->rowResults[1], form->actors->rowResults[2]};
    }

private slots:

    void counts_give_weighted_rows_tpnaa_and_ptna_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("weighted");
        QTest::addColumn<QString>("tpnaa");
        // clang-format off
        QTest::newRow("counts left at zero") << QStringList{} << QStringList{"0", "0", "0"} << "0";
        // 2 x 1 = 2, 3 x 2 = 6 and 4 x 3 = 12, which add up to 20.
        QTest::newRow("two three four") << QStringList{"2", "3", "4"} << QStringList{"2", "6", "12"} << "20";
        // clang-format on
    }
    void counts_give_weighted_rows_tpnaa_and_ptna()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, weighted);
        QFETCH(QString, tpnaa);

        typeAll(counts(), typed);
        click(form->actors->calculateButton);

        QCOMPARE(texts(rows()), weighted);
        QCOMPARE(form->actors->sum->text(), tpnaa);
        QCOMPARE(form->ptna->tpnaa->text(), tpnaa);
        // No use case total has been calculated here, so this term is 0 and PTNA equals TPNAA.
        QCOMPARE(form->ptna->tpnauc->text(), QStringLiteral("0"));
        QCOMPARE(form->ptna->ptna->text(), tpnaa);
    }

    void results_change_only_when_calcular_is_pressed()
    {
        // Before the first press the actor results are blank, not "0", while the PTNA panel
        // already shows zeros.
        const QStringList empty {"", "", "", ""};
        QCOMPARE(texts({form->actors->rowResults[0], form->actors->rowResults[1], form->actors->rowResults[2],
                        form->actors->sum}),
                 empty);
        QCOMPARE(texts({form->ptna->tpnaa, form->ptna->tpnauc, form->ptna->ptna}), (QStringList {"0", "0", "0"}));

        typeAll(counts(), {"2", "3", "4"});
        QCOMPARE(texts({form->actors->rowResults[0], form->actors->rowResults[1], form->actors->rowResults[2],
                        form->actors->sum}),
                 empty);
        QCOMPARE(form->ptna->ptna->text(), QStringLiteral("0"));

        click(form->actors->calculateButton);
        QCOMPARE(form->ptna->ptna->text(), QStringLiteral("20"));

        // Leaving the changed field commits it, but computes nothing.
        typeAll(counts(), {"5", "5", "5"});
        // Counts of 5 would give 5, 10, 15 and 30, so the old figures prove that no calculation
        // ran.
        QCOMPARE(texts({form->actors->rowResults[0], form->actors->rowResults[1], form->actors->rowResults[2],
                        form->actors->sum}),
                 (QStringList {"2", "6", "12", "20"}));
        QCOMPARE(texts({form->ptna->tpnaa, form->ptna->ptna}), (QStringList {"20", "20"}));
    }

    void typed_count_is_committed_before_calcular_and_keeps_the_focus_data()
    {
        // `typed` is the raw text, `shown` what the field holds after the press, and `weighted`
        // the result of its row.
        QTest::addColumn<bool>("comma");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("weighted");
        // clang-format off
        QTest::newRow("a million is committed as the maximum") << false << 2 << "1000000" << "1000" << "3000";
        // Clamped to 1000 and then weighted by 1; the million above goes through the same clamp,
        // but at weight 3 gives 3000.
        QTest::newRow("one over the maximum") << false << 0 << "1001" << "1000" << "1000";
        QTest::newRow("a negative count is committed as zero") << false << 1 << "-7" << "0" << "0";
        QTest::newRow("a decimal is committed as zero") << false << 0 << "2.5" << "0" << "0";
        QTest::newRow("a comma decimal is committed as zero") << true << 1 << "2,5" << "0" << "0";
        // Text that reads as an integer within the range is not rewritten: "+3" counts as 3, and 3
        // x 2 = 6.
        QTest::newRow("a plus sign stays as typed") << false << 1 << "+3" << "+3" << "6";
        QTest::newRow("leading zeros stay as typed") << false << 2 << "007" << "007" << "21";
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
        // The text is still raw at this point, so the corrected text found after the click comes
        // from the commit that the click brings about.
        QCOMPARE(spin->text(), typed);
        click(form->actors->calculateButton);

        QCOMPARE(spin->text(), shown);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(spin));
        QCOMPARE(rows()[field]->text(), weighted);
        // The other two counts are zero, so the sum equals this one row.
        QCOMPARE(form->actors->sum->text(), weighted);
    }

    void recalculating_actors_adds_the_use_case_total_already_shown()
    {
        // The method is left at its initial choice, where the weights are 1, 2 and 3: 4 + 10 + 18
        // = 32.
        typeAll({form->useCases->counts[0], form->useCases->counts[1], form->useCases->counts[2]}, {"4", "5", "6"});
        click(form->useCases->calculateButton);
        QCOMPARE(texts({form->ptna->tpnaa, form->ptna->tpnauc, form->ptna->ptna}), (QStringList {"0", "32", "32"}));

        typeAll(counts(), {"2", "3", "4"});
        click(form->actors->calculateButton);
        QCOMPARE(texts({form->ptna->tpnaa, form->ptna->tpnauc, form->ptna->ptna}), (QStringList {"20", "32", "52"}));

        // The new TPNAA replaces the 20 instead of adding to it: 1 + 32 = 33, not 53.
        typeAll(counts(), {"1", "0", "0"});
        click(form->actors->calculateButton);
        QCOMPARE(texts({form->ptna->tpnaa, form->ptna->tpnauc, form->ptna->ptna}), (QStringList {"1", "32", "33"}));
    }

    void controls_sit_where_the_layout_puts_them_data()
    {
        // Positions are relative to the control named second: Edit9 at x 80 lies within GroupBox3,
        // which itself starts at 816.
        addPlacementColumns();
        // clang-format off
        addPlacement("GroupBox1", "ClientArea", {8, 1, 313, 137});
        addPlacement("SpinEdit1", "GroupBox1", {16, 38, 101, 22});
        addPlacement("Edit1", "GroupBox1", {194, 38, 102, 21});
        addPlacement("SpeedButton1", "GroupBox1", {32, 109, 89, 22});
        addPlacement("GroupBox3", "ClientArea", {816, 1, 153, 137});
        addPlacement("Edit9", "GroupBox3", {80, 27, 65, 21});
        addPlacement("Edit10", "GroupBox3", {80, 48, 65, 21});
        addPlacement("Edit11", "GroupBox3", {25, 101, 102, 21});
        // clang-format on
    }
    void controls_sit_where_the_layout_puts_them() { checkPlacement(form.get()); }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included after it,
// or the meta-object code would be missing at link time.
USECASEPOINT_TEST_MAIN(ActorsPanelTest)
#include "actors_panel_test.moc"
