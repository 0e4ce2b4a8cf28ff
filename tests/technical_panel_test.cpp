// Technical panel: thirteen ratings weighted 2, 1, 1, 1, 1, 0.5, 0.5, 2, 1, 1, 1, 1, 1
// into TFator values, their total and FCT = total x 0.01 + 0.6.

#include "tests/support/TestSupport.h"
#include "widgets/ResultField.h"
#include "widgets/SpeedButton.h"
#include "widgets/SpinEdit.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QTest>

#include <memory>

// The thirteen factors keep one index throughout, 0 to 12 for T01 to T13, so the result of
// ratings()[i] is tfator()[i].
class TechnicalPanelTest : public WindowTestCase
{
    Q_OBJECT

    QList<SpinEdit *> ratings() const
    {
        return {form->technical->ratings[0], form->technical->ratings[1],  form->technical->ratings[2],
                form->technical->ratings[3], form->technical->ratings[4],  form->technical->ratings[5],
                form->technical->ratings[6], form->technical->ratings[7],  form->technical->ratings[8],
                form->technical->ratings[9], form->technical->ratings[10], form->technical->ratings[11],
                form->technical->ratings[12]};
    }
    QList<ResultField *> tfator() const
    {
        return {form->technical->values[0], form->technical->values[1],  form->technical->values[2],
                form->technical->values[3], form->technical->values[4],  form->technical->values[5],
                form->technical->values[6], form->technical->values[7],  form->technical->values[8],
                form->technical->values[9], form->technical->values[10], form->technical->values[11],
                form->technical->values[12]};
    }
    // Only types; the results change when the caller presses the button. A list shorter than
    // thirteen leaves the remaining ratings as they are.
    void rateAll(const QStringList &texts) const
    {
        for (qsizetype i = 0; i < texts.size(); ++i)
            typeInto(ratings()[i], texts[i]);
    }
    static QStringList all(const char *text) { return QStringList(13, QString::fromLatin1(text)); }
    // Thirteen results, `text` at T06 and "0" elsewhere.
    static QStringList onlyT06(const char *text)
    {
        QStringList row = all("0");
        // Index 5 is T06, whose weight of 0.5 turns a whole rating into a decimal result and so
        // brings the separator into play.
        row[5] = QString::fromLatin1(text);
        return row;
    }

private slots:

    void ratings_give_tfator_total_and_fct_data()
    {
        // With every rating at five, the weights add up to 14, so the total is 14 x 5 = 70 and FCT
        // is 70 x 0.01 + 0.6 = 1.3.
        QTest::addColumn<bool>("comma");
        QTest::addColumn<QStringList>("rated");
        QTest::addColumn<QStringList>("weighted");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("fct");
        // clang-format off
        QTest::newRow("all five") << false << all("5")
                                  << QStringList{"10", "5", "5", "5", "5", "2.5", "2.5", "10", "5", "5", "5", "5", "5"}
                                  << "70" << "1.3";
        // T06 alone gives 1 x 0.5 = 0.5, and FCT is 0.5 x 0.01 + 0.6 = 0.605. The ratings are
        // whole numbers, so the comma appears only in the results.
        QTest::newRow("T06 alone at one, comma locale") << true << onlyT06("1") << onlyT06("0,5") << "0,5" << "0,605";
        // clang-format on
    }
    void ratings_give_tfator_total_and_fct()
    {
        QFETCH(bool, comma);
        QFETCH(QStringList, rated);
        QFETCH(QStringList, weighted);
        QFETCH(QString, total);
        QFETCH(QString, fct);
        // Switched before anything is typed or calculated; the base class puts C back after the
        // row.
        if (comma)
            switchLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));

        rateAll(rated);
        click(form->fct->calculateButton);

        QCOMPARE(texts(tfator()), weighted);
        QCOMPARE(form->fct->total->text(), total);
        QCOMPARE(form->fct->factor->text(), fct);
    }

    void changed_ratings_leave_the_results_until_calcular()
    {
        rateAll(all("5"));
        click(form->fct->calculateButton);
        const QStringList fiveShown = texts(tfator() + QList<ResultField *> {form->fct->total, form->fct->factor});
        // Shows that the first calculation took place. Otherwise the next comparison could pass on
        // results that had never been filled in.
        QCOMPARE(fiveShown.last(), QStringLiteral("1.3"));

        rateAll(all("0"));
        // All thirteen ratings are now zero, yet every result must still read as it did for fives.
        QCOMPARE(texts(tfator() + QList<ResultField *> {form->fct->total, form->fct->factor}), fiveShown);

        click(form->fct->calculateButton);
        // With a total of 0 only the constant is left: 0 x 0.01 + 0.6 = 0.6.
        QCOMPARE(texts({form->fct->total, form->fct->factor}), (QStringList {"0", "0.6"}));
    }

    void typed_rating_is_committed_before_calcular_and_keeps_the_focus_data()
    {
        // `factor` is the index of the one rating typed, `typed` what the keys enter and `shown`
        // what the field holds after the calculation. `weighted` serves as the total too, since
        // the other twelve ratings are zero.
        QTest::addColumn<bool>("comma");
        QTest::addColumn<int>("factor");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("weighted");
        QTest::addColumn<QString>("fct");
        // clang-format off
        QTest::newRow("rating typed beyond five is committed as five") << false << 12 << "6" << "5" << "5" << "0.65";
        // The first factor weighs 2, so a rating held to 5 gives 10, and FCT is 10 x 0.01 + 0.6 =
        // 0.7.
        QTest::newRow("a million is committed as five") << false << 0 << "1000000" << "5" << "10" << "0.7";
        QTest::newRow("a negative rating is committed as zero") << false << 6 << "-1" << "0" << "0" << "0.6";
        // A decimal is not rounded or cut to 2, which would have given 2 x 0.5 = 1 for this
        // factor; the whole entry counts as zero.
        QTest::newRow("a decimal is committed as zero") << false << 5 << "2.5" << "0" << "0" << "0.6";
        QTest::newRow("a comma decimal is committed as zero") << true << 5 << "2,5" << "0" << "0" << "0,6";
        // The text is valid, so it is not rewritten, but it counts as 3: 3 x 2 = 6, and FCT is
        // 0.66.
        QTest::newRow("leading zeros stay as typed") << false << 0 << "003" << "003" << "6" << "0.66";
        // clang-format on
    }
    void typed_rating_is_committed_before_calcular_and_keeps_the_focus()
    {
        QFETCH(bool, comma);
        QFETCH(int, factor);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, weighted);
        QFETCH(QString, fct);
        if (comma)
            switchLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));

        SpinEdit *spin = ratings()[factor];
        typeInto(spin, typed);
        // Typing alone corrects nothing: a 6 still reads 6 here, and becomes 5 only when the
        // button is pressed.
        QCOMPARE(spin->text(), typed);
        click(form->fct->calculateButton);

        QCOMPARE(spin->text(), shown);
        // The button must not take the focus. The rating is therefore committed by the calculation
        // itself and not by the field losing the focus.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(spin));
        QCOMPARE(tfator()[factor]->text(), weighted);
        // Besides checking the sum, this shows that no other rating contributed.
        QCOMPARE(texts({form->fct->total, form->fct->factor}), (QStringList {weighted, fct}));
    }

    void controls_sit_where_the_layout_puts_them_data()
    {
        // Each row gives x, y, width and height inside the named parent, not inside the window, so
        // moving a group box changes only its own row.
        addPlacementColumns();
        // clang-format off
        addPlacement("GroupBox5", "ClientArea", {8, 353, 641, 321});
        addPlacement("SpinEdit15", "GroupBox5", {386, 30, 73, 22});
        addPlacement("Edit20", "GroupBox5", {496, 29, 121, 21});
        addPlacement("Edit23", "GroupBox5", {496, 95, 120, 21});
        // The rows stand 22 pixels apart, so the sixth rating is at 30 + 5 x 22 = 140 and the
        // thirteenth at 30 + 12 x 22 = 294. Widths differ by a pixel between some rows and are
        // compared exactly.
        addPlacement("SpinEdit20", "GroupBox5", {386, 140, 72, 22});
        addPlacement("SpinEdit27", "GroupBox5", {386, 294, 73, 22});
        addPlacement("Edit32", "GroupBox5", {496, 293, 121, 21});
        addPlacement("GroupBox7", "ClientArea", {656, 353, 153, 137});
        addPlacement("Edit35", "GroupBox7", {16, 32, 121, 21});
        addPlacement("Edit36", "GroupBox7", {16, 72, 121, 21});
        addPlacement("SpeedButton4", "GroupBox7", {32, 104, 89, 22});
        // clang-format on
    }
    // The row is fetched inside checkPlacement, which finds the control by the row's own name, so
    // a misspelt name fails as a missing control.
    void controls_sit_where_the_layout_puts_them() { checkPlacement(form.get()); }
};

USECASEPOINT_TEST_MAIN(TechnicalPanelTest)
#include "technical_panel_test.moc"
