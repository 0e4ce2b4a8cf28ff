// SPDX-License-Identifier: GPL-3.0-or-later
// The two factor tables and their results, each case run on both:
// environmental: eight ratings weighted 1.5, 0.5, 1, 0.5, 1, 2, -1, -1 into EFator
// values, their total and FCA = total x -0.03 + 1.4;
// technical: thirteen ratings weighted 2, 1, 1, 1, 1, 0.5, 0.5, 2, 1, 1, 1, 1, 1 into
// TFator values, their total and FCT = total x 0.01 + 0.6.

#include "tests/support/TestSupport.h"
#include "widgets/ResultField.h"
#include "widgets/SpeedButton.h"
#include "widgets/SpinEdit.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QTest>

#include <memory>

// Types ratings into either factor table, presses its calculate button and compares the texts that
// appear with literal expectations. The calculation tests name their table in a "panel" column,
// which the helpers read, so one test body serves both tables. Qt Test fills the rows from each
// `_data` slot and then runs the slot of the same name once per row; the helpers stay outside the
// private slots so that they aren't run as tests. Where a row asks for the comma locale, the
// switch comes before any typing. The last pair checks positions and doesn't use "panel".
class FactorPanelsTest : public WindowTestCase
{
    Q_OBJECT

    // The rated table and the panel that totals it, by the "panel" column.
    FactorPanel *table() const
    {
        // QFETCH looks the column up in the running row, so this helper, and `ratings()` and
        // `values()` with it, works only in tests whose data declares "panel". A value other than
        // "environmental" selects the technical table.
        QFETCH(QString, panel);
        return panel == QLatin1String("environmental") ? ui.environmental : ui.technical;
    }
    FactorResultPanel *result() const
    {
        // Has to choose by the same test as `table()`, or ratings would go into one table while
        // the button pressed totals the other.
        QFETCH(QString, panel);
        return panel == QLatin1String("environmental") ? ui.fca : ui.fct;
    }
    // The index is the factor's number less one: 0 is F1 or T01. `values()` keeps the same order,
    // so the weighted value of `ratings()[i]` is read at `values()[i]`.
    QList<SpinEdit *> ratings() const { return QList<SpinEdit *>(table()->ratings.begin(), table()->ratings.end()); }
    QList<ResultField *> values() const { return QList<ResultField *>(table()->values.begin(), table()->values.end()); }
    void rateAll(const QStringList &texts) const { typeAll(ratings(), texts); }
    // `text` for every factor of the table.
    QStringList all(const char *text) const { return QStringList(ratings().size(), QString::fromLatin1(text)); }
    // Takes the count as an argument because the data slots use it while no row can be fetched
    // yet; `all()` gets its count from the table and so needs a running row.
    static QStringList allOf(int factors, const char *text) { return QStringList(factors, QString::fromLatin1(text)); }
    // Thirteen technical results, `text` at T06 and "0" elsewhere.
    static QStringList onlyT06(const char *text)
    {
        QStringList row = allOf(13, "0");
        // Index 5 is T06, weighted 0.5: a rating of 1 gives 0.5, and 0.5 x 0.01 + 0.6 = 0.605.
        row[5] = QString::fromLatin1(text);
        return row;
    }

private slots:

    void ratings_give_values_total_and_factor_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<bool>("comma");
        QTest::addColumn<QStringList>("rated");
        QTest::addColumn<QStringList>("weighted");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("factor");
        // clang-format off
        QTest::newRow("environmental, all five")
            << "environmental" << false << allOf(8, "5")
            << QStringList{"7.5", "2.5", "5", "2.5", "5", "10", "-5", "-5"} << "22.5" << "0.725";
        // The eight weights sum to 4.5, so all fives total 22.5, and 22.5 x -0.03 + 1.4 = 0.725.
        // Whole results such as "5" and "-5" read the same in both locales.
        QTest::newRow("environmental, all five, comma locale")
            << "environmental" << true << allOf(8, "5")
            << QStringList{"7,5", "2,5", "5", "2,5", "5", "10", "-5", "-5"} << "22,5" << "0,725";
        // The thirteen weights sum to 14: 14 x 5 = 70, and 70 x 0.01 + 0.6 = 1.3.
        QTest::newRow("technical, all five")
            << "technical" << false << allOf(13, "5")
            << QStringList{"10", "5", "5", "5", "5", "2.5", "2.5", "10", "5", "5", "5", "5", "5"} << "70" << "1.3";
        QTest::newRow("technical, T06 alone at one, comma locale")
            << "technical" << true << onlyT06("1") << onlyT06("0,5") << "0,5" << "0,605";
        // clang-format on
    }
    void ratings_give_values_total_and_factor()
    {
        QFETCH(bool, comma);
        QFETCH(QStringList, rated);
        QFETCH(QStringList, weighted);
        QFETCH(QString, total);
        QFETCH(QString, factor);
        if (comma)
            switchLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));

        rateAll(rated);
        click(result()->calculateButton);

        // Compares the whole list, so that a wrong weight fails at its own factor even if another
        // one cancels it out in the total.
        QCOMPARE(texts(values()), weighted);
        QCOMPARE(result()->total->text(), total);
        QCOMPARE(result()->factor->text(), factor);
    }

    void changed_ratings_leave_the_results_until_calcular_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("factorAtFive");
        QTest::addColumn<QString>("factorAtZero");
        QTest::newRow("environmental") << "environmental"
                                       << "0.725"
                                       << "1.4";
        QTest::newRow("technical") << "technical"
                                   << "1.3"
                                   << "0.6";
    }
    void changed_ratings_leave_the_results_until_calcular()
    {
        QFETCH(QString, factorAtFive);
        QFETCH(QString, factorAtZero);
        // Reads the fields anew at each call, weighted values first, then total and factor, which
        // makes `last()` the factor.
        const auto shown = [this] {
            return texts(values() + QList<ResultField *> {result()->total, result()->factor});
        };

        rateAll(all("5"));
        click(result()->calculateButton);
        const QStringList fiveShown = shown();
        QCOMPARE(fiveShown.last(), factorAtFive);

        rateAll(all("0"));
        // Only the ratings have changed here. A table that recalculated while being typed into
        // would already show zeros and fail.
        QCOMPARE(shown(), fiveShown);

        click(result()->calculateButton);
        // With all ratings at zero the weights drop out and the factor is its constant alone, 1.4
        // or 0.6. The negative environmental weights must not turn the total into "-0".
        QCOMPARE(texts({result()->total, result()->factor}), (QStringList {"0", factorAtZero}));
    }

    void typed_rating_is_committed_before_calcular_and_keeps_the_focus_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<bool>("comma");
        QTest::addColumn<int>("factor");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("weighted");
        QTest::addColumn<QString>("resultingFactor");
        // clang-format off
        QTest::newRow("environmental, rating typed beyond five is committed as five") << "environmental" << false << 0 << "9" << "5" << "7.5" << "1.175";
        // Index 5 weighs 2: 5 x 2 = 10, and 10 x -0.03 + 1.4 = 1.1.
        QTest::newRow("environmental, a million is committed as five") << "environmental" << false << 5 << "1000000" << "5" << "10" << "1.1";
        // Index 7 weighs -1, so this row also requires -1 x 0 to be written "0", without a sign.
        QTest::newRow("environmental, a negative rating is committed as zero") << "environmental" << false << 7 << "-2" << "0" << "0" << "1.4";
        // A decimal is neither rounded nor cut to 2; the rating becomes 0 and the factor stays at
        // 1.4.
        QTest::newRow("environmental, a decimal is committed as zero") << "environmental" << false << 2 << "2.5" << "0" << "0" << "1.4";
        QTest::newRow("environmental, a comma decimal is committed as zero") << "environmental" << true << 2 << "2,5" << "0" << "0" << "1,4";
        // The value is in range, so the text is kept, sign included, and still counts as 3: 3 x 2
        // = 6, and 6 x -0.03 + 1.4 = 1.22.
        QTest::newRow("environmental, a plus sign stays as typed") << "environmental" << false << 5 << "+3" << "+3" << "6" << "1.22";
        QTest::newRow("technical, rating typed beyond five is committed as five") << "technical" << false << 12 << "6" << "5" << "5" << "0.65";
        QTest::newRow("technical, a million is committed as five") << "technical" << false << 0 << "1000000" << "5" << "10" << "0.7";
        QTest::newRow("technical, a negative rating is committed as zero") << "technical" << false << 6 << "-1" << "0" << "0" << "0.6";
        QTest::newRow("technical, a decimal is committed as zero") << "technical" << false << 5 << "2.5" << "0" << "0" << "0.6";
        QTest::newRow("technical, a comma decimal is committed as zero") << "technical" << true << 5 << "2,5" << "0" << "0" << "0,6";
        // Counts as 3 in the sum although the zeros remain in the field: 3 x 2 = 6, and 6 x 0.01 +
        // 0.6 = 0.66.
        QTest::newRow("technical, leading zeros stay as typed") << "technical" << false << 0 << "003" << "003" << "6" << "0.66";
        // clang-format on
    }
    void typed_rating_is_committed_before_calcular_and_keeps_the_focus()
    {
        QFETCH(bool, comma);
        QFETCH(int, factor);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, weighted);
        QFETCH(QString, resultingFactor);
        if (comma)
            switchLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));

        SpinEdit *spin = ratings()[factor];
        typeInto(spin, typed);
        // Typing alone must not correct the text, so the change found after the click is the work
        // of the click.
        QCOMPARE(spin->text(), typed);
        click(result()->calculateButton);

        QCOMPARE(spin->text(), shown);
        // The button leaves the focus in the field, so the commit can't depend on the field losing
        // it.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(spin));
        QCOMPARE(values()[factor]->text(), weighted);
        // Only one rating is typed, so the total equals its weighted value and one expected text
        // serves both. This holds as long as the untouched ratings count as zero.
        QCOMPARE(texts({result()->total, result()->factor}), (QStringList {weighted, resultingFactor}));
    }

    // A row per control of either table and its result panel; the row's name is the control's.
    void controls_sit_where_the_layout_puts_them_data()
    {
        // Declares the columns that the `addPlacement` calls fill, so it has to come first.
        addPlacementColumns();
        // clang-format off
        addPlacement("GroupBox4", "ClientArea", {8, 145, 641, 209});
        addPlacement("SpinEdit7", "GroupBox4", {384, 29, 73, 22});
        addPlacement("Edit12", "GroupBox4", {496, 30, 121, 21});
        addPlacement("Edit15", "GroupBox4", {496, 95, 120, 21});
        addPlacement("SpinEdit12", "GroupBox4", {384, 139, 72, 22});
        addPlacement("GroupBox6", "ClientArea", {656, 145, 153, 137});
        // Positions are relative to the named parent: this field is at x 16 although its group box
        // stands at x 656.
        addPlacement("Edit33", "GroupBox6", {16, 32, 121, 21});
        addPlacement("Edit34", "GroupBox6", {16, 72, 121, 21});
        addPlacement("SpeedButton3", "GroupBox6", {32, 104, 89, 22});
        // The first table ends at 145 + 209 = 354, so this one begins one pixel inside it. Its
        // spin fields stand at x 386 against 384 above; neither table's numbers can be derived
        // from the other's.
        addPlacement("GroupBox5", "ClientArea", {8, 353, 641, 321});
        addPlacement("SpinEdit15", "GroupBox5", {386, 30, 73, 22});
        addPlacement("Edit20", "GroupBox5", {496, 29, 121, 21});
        addPlacement("Edit23", "GroupBox5", {496, 95, 120, 21});
        addPlacement("SpinEdit20", "GroupBox5", {386, 140, 72, 22});
        addPlacement("SpinEdit27", "GroupBox5", {386, 294, 73, 22});
        addPlacement("Edit32", "GroupBox5", {496, 293, 121, 21});
        addPlacement("GroupBox7", "ClientArea", {656, 353, 153, 137});
        addPlacement("Edit35", "GroupBox7", {16, 32, 121, 21});
        addPlacement("Edit36", "GroupBox7", {16, 72, 121, 21});
        addPlacement("SpeedButton4", "GroupBox7", {32, 104, 89, 22});
        // clang-format on
    }
    void controls_sit_where_the_layout_puts_them() { checkPlacement(mainWindow.get()); }
};

// The class has Q_OBJECT in a source file, so the generated .moc has to be included here, after
// the class, for its meta-object code to be built.
USECASEPOINT_TEST_MAIN(FactorPanelsTest)
#include "factor_panels_test.moc"
