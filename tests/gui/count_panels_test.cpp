// SPDX-License-Identifier: GPL-3.0-or-later
// The two count panels, each case run on both where they behave alike: three counts
// weighted into their rows and summed, the actors' (weights 1, 2, 3) into TPNAA, the
// use cases' (Karner 1, 2, 3; Adaptado 5, 10, 15) into TPNAUC; the PTNA panel adds
// the two. The use cases' method has cases of its own.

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

// Types counts into the actors' and use cases' panels, presses Calcular, and reads the weighted
// rows, the sum and the PTNA panel as text. Cases shared by both panels take a "panel" column,
// which panel() turns into the common base type, so one test body serves both. Results move in one
// direction: a typed count is committed, Calcular weights and sums it, and the sum goes to its own
// half of the PTNA panel, which adds the two. Typing or switching the method alone must leave old
// results on screen. Placement of the controls is checked last, from a table of rectangles.
class CountPanelsTest : public WindowTestCase
{
    Q_OBJECT

    // The panel named in the "panel" column.
    CountPanel *panel() const
    {
        // QFETCH needs a current data row with a "panel" column, so this helper works just in
        // tests whose data function adds one. The cast gives both branches of the conditional one
        // type, the base pointer.
        QFETCH(QString, panel);
        return panel == QLatin1String("actors") ? static_cast<CountPanel *>(ui.actors) : ui.useCases;
    }
    static QList<SpinEdit *> counts(const CountPanel *panel)
    {
        return {panel->counts[0], panel->counts[1], panel->counts[2]};
    }
    static QList<ResultField *> rows(const CountPanel *panel)
    {
        return {panel->rowResults[0], panel->rowResults[1], panel->rowResults[2]};
    }
    QStringList ptnaShown() const { return texts({ui.ptna->tpnaa, ui.ptna->tpnauc, ui.ptna->ptna}); }
    QRadioButton *method(const QString &caption) const
    {
        // Found by caption, so a changed caption gives null, which the callers do not expect: they
        // use the result directly.
        for (QRadioButton *button : ui.useCases->method->findChildren<QRadioButton *>())
            if (button->text() == caption)
                return button;
        return nullptr;
    }

private slots:

    void counts_give_weighted_rows_sum_and_ptna_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<bool>("adaptado");
        // An empty list types nothing, which leaves the counts as the window starts them.
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("weighted");
        QTest::addColumn<QString>("sum");
        QTest::addColumn<QStringList>("ptna"); // TPNAA, TPNAUC, PTNA
        // clang-format off
        QTest::newRow("actors, counts left at zero")
            << "actors" << false << QStringList{} << QStringList{"0", "0", "0"} << "0" << QStringList{"0", "0", "0"};
        // With weights 1, 2, 3: 2×1 = 2, 3×2 = 6, 4×3 = 12, summing to 20. The use cases were not
        // calculated, so TPNAUC stays 0 and PTNA is 20.
        QTest::newRow("actors, two three four")
            << "actors" << false << QStringList{"2", "3", "4"} << QStringList{"2", "6", "12"} << "20"
            << QStringList{"20", "0", "20"};
        QTest::newRow("use cases, karner at start, counts left at zero")
            << "useCases" << false << QStringList{} << QStringList{"0", "0", "0"} << "0" << QStringList{"0", "0", "0"};
        QTest::newRow("use cases, karner at start, four five six")
            << "useCases" << false << QStringList{"4", "5", "6"} << QStringList{"4", "10", "18"} << "32"
            << QStringList{"0", "32", "32"};
        // The same counts as the row above under 5, 10, 15: 4×5 = 20, 5×10 = 50, 6×15 = 90, so 160
        // where Karner gives 32.
        QTest::newRow("use cases, adaptado, four five six")
            << "useCases" << true << QStringList{"4", "5", "6"} << QStringList{"20", "50", "90"} << "160"
            << QStringList{"0", "160", "160"};
        // clang-format on
    }
    void counts_give_weighted_rows_sum_and_ptna()
    {
        QFETCH(bool, adaptado);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, weighted);
        QFETCH(QString, sum);
        QFETCH(QStringList, ptna);

        // Checked for the actors' rows too: each row relies on a window that starts under Karner,
        // whatever ran before it.
        QVERIFY(method("Karner")->isChecked());
        // The method has to be picked before Calcular, since the weights in force at the press are
        // the ones used.
        if (adaptado) {
            click(method("Adaptado"));
            QCOMPARE(ui.useCases->method->itemIndex(), 1);
        }
        typeAll(counts(panel()), typed);
        click(panel()->calculateButton);

        QCOMPARE(texts(rows(panel())), weighted);
        QCOMPARE(panel()->sum->text(), sum);
        QCOMPARE(ptnaShown(), ptna);
    }

    void results_change_only_when_calcular_is_pressed_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QStringList>("ptna"); // TPNAA, TPNAUC, PTNA once computed
        // Both panels reach 20 from 2, 3, 4 because Karner's weights equal the actors'; what
        // differs is which half of the PTNA panel receives it.
        QTest::newRow("actors") << "actors" << QStringList {"20", "0", "20"};
        QTest::newRow("use cases") << "useCases" << QStringList {"0", "20", "20"};
    }
    void results_change_only_when_calcular_is_pressed()
    {
        QFETCH(QStringList, ptna);
        // A lambda, so the texts are read afresh at each check: three rows, then the sum.
        const auto shown = [this] { return texts(rows(panel()) + QList<ResultField *> {panel()->sum}); };
        // Before the first Calcular the panel's results are blank, while the PTNA panel already
        // shows zeros.
        const QStringList empty {"", "", "", ""};
        QCOMPARE(shown(), empty);
        QCOMPARE(ptnaShown(), (QStringList {"0", "0", "0"}));

        typeAll(counts(panel()), {"2", "3", "4"});
        QCOMPARE(shown(), empty);
        QCOMPARE(ui.ptna->ptna->text(), QStringLiteral("0"));

        click(panel()->calculateButton);
        QCOMPARE(ui.ptna->ptna->text(), QStringLiteral("20"));

        // Leaving the changed field commits it, but computes nothing.
        typeAll(counts(panel()), {"5", "5", "5"});
        // Still the results of 2, 3, 4. Had leaving the field calculated, 5, 5, 5 would show 5,
        // 10, 15 and a sum of 30.
        QCOMPARE(shown(), (QStringList {"2", "6", "12", "20"}));
        QCOMPARE(ptnaShown(), ptna);
    }

    void typed_count_is_committed_before_calcular_and_keeps_the_focus_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<bool>("comma");
        // Index of the count within its panel, from 0; it also sets the weight, which is the index
        // plus one for the actors and for Karner.
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("weighted");
        // clang-format off
        QTest::newRow("actors, a million is committed as the maximum") << "actors" << false << 2 << "1000000" << "1000" << "3000";
        // The first value past the limit: 1001 becomes 1000, and with weight 1 the row shows 1000.
        QTest::newRow("actors, one over the maximum") << "actors" << false << 0 << "1001" << "1000" << "1000";
        QTest::newRow("actors, a negative count is committed as zero") << "actors" << false << 1 << "-7" << "0" << "0";
        // A decimal is not cut down to its whole part: 2.5 becomes 0, not 2.
        QTest::newRow("actors, a decimal is committed as zero") << "actors" << false << 0 << "2.5" << "0" << "0";
        QTest::newRow("actors, a comma decimal is committed as zero") << "actors" << true << 1 << "2,5" << "0" << "0";
        // Text that reads as a valid whole number is not rewritten, so the field keeps "+3" while
        // the row uses 3×2 = 6.
        QTest::newRow("actors, a plus sign stays as typed") << "actors" << false << 1 << "+3" << "+3" << "6";
        QTest::newRow("actors, leading zeros stay as typed") << "actors" << false << 2 << "007" << "007" << "21";
        QTest::newRow("use cases, a million is committed as the maximum") << "useCases" << false << 2 << "1000000" << "1000" << "3000";
        QTest::newRow("use cases, a negative count is committed as zero") << "useCases" << false << 1 << "-1" << "0" << "0";
        QTest::newRow("use cases, a decimal is committed as zero") << "useCases" << false << 0 << "2.5" << "0" << "0";
        QTest::newRow("use cases, a comma decimal is committed as zero") << "useCases" << true << 1 << "2,5" << "0" << "0";
        QTest::newRow("use cases, a plus sign stays as typed") << "useCases" << false << 0 << "+3" << "+3" << "3";
        // clang-format on
    }
    void typed_count_is_committed_before_calcular_and_keeps_the_focus()
    {
        QFETCH(bool, comma);
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, weighted);
        // Switched before typing, so the comma is entered while it is the decimal sign and still
        // commits as zero.
        if (comma)
            switchLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));

        SpinEdit *spin = counts(panel())[field];
        typeInto(spin, typed);
        // The raw text is still there just before the press, so the committed value seen below
        // comes from pressing Calcular and not from the typing.
        QCOMPARE(spin->text(), typed);
        click(panel()->calculateButton);

        QCOMPARE(spin->text(), shown);
        // The button must not take the focus, so the commit cannot depend on the field losing it.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(spin));
        QCOMPARE(rows(panel())[field]->text(), weighted);
        // The other two counts are zero, so the sum equals the one weighted row.
        QCOMPARE(panel()->sum->text(), weighted);
    }

    void recalculating_actors_adds_the_use_case_total_already_shown()
    {
        typeAll(counts(ui.useCases), {"4", "5", "6"});
        click(ui.useCases->calculateButton);
        QCOMPARE(ptnaShown(), (QStringList {"0", "32", "32"}));

        typeAll(counts(ui.actors), {"2", "3", "4"});
        click(ui.actors->calculateButton);
        QCOMPARE(ptnaShown(), (QStringList {"20", "32", "52"}));

        // A second, smaller total shows that TPNAA is replaced and not added to: 1 + 32 = 33,
        // where adding up would give 20 + 1 + 32 = 53.
        typeAll(counts(ui.actors), {"1", "0", "0"});
        click(ui.actors->calculateButton);
        QCOMPARE(ptnaShown(), (QStringList {"1", "32", "33"}));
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
        // With the keyboard the caption is ignored and the arrow goes to whatever has the focus,
        // so a radio button of the group must hold it at each call.
        const auto choose = [&](const char *caption, Qt::Key arrow) {
            if (byKeyboard)
                QTest::keyClick(QApplication::focusWidget(), arrow);
            else
                click(method(caption));
        };
        // The PTNA panel's TPNAUC and PTNA are read along with the rows and sum, so a switch that
        // refreshed just one of the panels would be caught.
        const auto shown = [&] {
            return texts({ui.useCases->rowResults[0], ui.useCases->rowResults[1], ui.useCases->rowResults[2],
                          ui.useCases->sum, ui.ptna->tpnauc, ui.ptna->ptna});
        };
        const QStringList karner {"4", "10", "18", "32", "32", "32"};
        const QStringList adaptado {"20", "50", "90", "160", "160", "160"};

        typeAll(counts(ui.useCases), {"4", "5", "6"});
        click(ui.useCases->calculateButton);
        QCOMPARE(shown(), karner);

        // Needed once: the arrow key moves the focus along with the selection, and Calcular leaves
        // it there for the later Up key.
        if (byKeyboard)
            method("Karner")->setFocus(Qt::TabFocusReason);
        choose("Adaptado", Qt::Key_Down);
        QCOMPARE(ui.useCases->method->itemIndex(), 1);
        // The selection has moved but the numbers are still Karner's; the new weights show after
        // the next press.
        QCOMPARE(shown(), karner);
        click(ui.useCases->calculateButton);
        QCOMPARE(shown(), adaptado);

        // Switching back is tested as well, so keeping the old results holds in both directions.
        choose("Karner", Qt::Key_Up);
        QCOMPARE(ui.useCases->method->itemIndex(), 0);
        QCOMPARE(shown(), adaptado);
        click(ui.useCases->calculateButton);
        QCOMPARE(shown(), karner);
    }

    // 1000 is the largest count a field commits. The actors give 1000×(1+2+3) = 6000 and the use
    // cases under Adaptado 1000×(5+10+15) = 30000, together 36000, the highest PTNA these panels
    // can reach.
    void maximum_counts_on_both_panels_give_ptna_36000()
    {
        typeAll(counts(ui.actors), {"1000", "1000", "1000"});
        click(ui.actors->calculateButton);
        click(method("Adaptado"));
        typeAll(counts(ui.useCases), {"1000", "1000", "1000"});
        click(ui.useCases->calculateButton);

        QCOMPARE(texts({ui.useCases->sum, ui.ptna->tpnaa, ui.ptna->tpnauc, ui.ptna->ptna}),
                 (QStringList {"30000", "6000", "30000", "36000"}));
    }

    // A row per control of either panel and of the PTNA panel; the row's name is the control's.
    void controls_sit_where_the_layout_puts_them_data()
    {
        addPlacementColumns();
        // clang-format off
        addPlacement("GroupBox1", "ClientArea", {8, 1, 313, 137});
        addPlacement("SpinEdit1", "GroupBox1", {16, 38, 101, 22});
        addPlacement("Edit1", "GroupBox1", {194, 38, 102, 21});
        addPlacement("SpeedButton1", "GroupBox1", {32, 109, 89, 22});
        // Positions count from the container named second: this box starts at 816 in the client
        // area, while the fields inside it start at 25 and 80.
        addPlacement("GroupBox3", "ClientArea", {816, 1, 153, 137});
        addPlacement("Edit9", "GroupBox3", {80, 27, 65, 21});
        addPlacement("Edit10", "GroupBox3", {80, 48, 65, 21});
        addPlacement("Edit11", "GroupBox3", {25, 101, 102, 21});
        addPlacement("GroupBox2", "ClientArea", {336, 1, 473, 137});
        addPlacement("SpinEdit4", "GroupBox2", {176, 38, 101, 22});
        addPlacement("SpinEdit5", "GroupBox2", {176, 60, 101, 22});
        // The tops are 38, 60 and 79, steps of 22 and then 19, so a row's position cannot be
        // worked out from a fixed spacing.
        addPlacement("SpinEdit6", "GroupBox2", {176, 79, 101, 22});
        addPlacement("Edit5", "GroupBox2", {354, 38, 102, 21});
        addPlacement("Edit6", "GroupBox2", {354, 59, 102, 21});
        addPlacement("Edit7", "GroupBox2", {354, 79, 102, 21});
        addPlacement("Edit8", "GroupBox2", {354, 108, 102, 21});
        addPlacement("SpeedButton2", "GroupBox2", {192, 109, 89, 22});
        addPlacement("RadioGroup1", "GroupBox2", {40, 32, 97, 73});
        // clang-format on
    }
    void controls_sit_where_the_layout_puts_them() { checkPlacement(mainWindow.get()); }
};

USECASEPOINT_TEST_MAIN(CountPanelsTest)
#include "count_panels_test.moc"
