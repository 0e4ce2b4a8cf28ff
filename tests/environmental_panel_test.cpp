// Environmental panel: eight ratings weighted 1.5, 0.5, 1, 0.5, 1, 2, -1, -1 into
// EFator values, their total and FCA = total x -0.03 + 1.4.

#include "tests/support/TestSupport.h"
#include "widgets/ResultField.h"
#include "widgets/SpeedButton.h"
#include "widgets/SpinEdit.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QTest>

#include <memory>

// Types ratings into the environmental panel, clicks the button of the FCA panel and reads the
// weighted values, the total and the factor back as shown. Comparing texts covers the decimal
// separator and the missing trailing zeros as well as the arithmetic. ratings() and efator() list
// their fields in the same factor order, so one index names a rating and its weighted value. The
// results wait for the button, so a test has to click before it reads new ones.
class EnvironmentalPanelTest : public WindowTestCase
{
    Q_OBJECT

    QList<SpinEdit *> ratings() const
    {
        return {form->environmental->ratings[0], form->environmental->ratings[1], form->environmental->ratings[2],
                form->environmental->ratings[3], form->environmental->ratings[4], form->environmental->ratings[5],
                form->environmental->ratings[6], form->environmental->ratings[7]};
    }
    QList<ResultField *> efator() const
    {
        return {form->environmental->values[0], form->environmental->values[1], form->environmental->values[2],
                form->environmental->values[3], form->environmental->values[4], form->environmental->values[5],
                form->environmental->values[6], form->environmental->values[7]};
    }
    void rateAll(const QStringList &texts) const
    {
        // Takes at most eight texts, one for each field in ratings(), and fills them from the
        // first factor on.
        for (qsizetype i = 0; i < texts.size(); ++i)
            typeInto(ratings()[i], texts[i]);
    }
    static QStringList all(const char *text) { return QStringList(8, QString::fromLatin1(text)); }

private slots:

    void ratings_give_efator_total_and_fca_data()
    {
        QTest::addColumn<bool>("comma");
        QTest::addColumn<QStringList>("rated");
        QTest::addColumn<QStringList>("weighted");
        // With all ratings at 5, 7.5 + 2.5 + 5 + 2.5 + 5 + 10 - 5 - 5 = 22.5, and 22.5 x -0.03 +
        // 1.4 = 0.725.
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("fca");
        // clang-format off
        QTest::newRow("all five") << false << all("5")
                                  << QStringList{"7.5", "2.5", "5", "2.5", "5", "10", "-5", "-5"} << "22.5" << "0.725";
        QTest::newRow("all five, comma locale") << true << all("5")
                                                << QStringList{"7,5", "2,5", "5", "2,5", "5", "10", "-5", "-5"}
                                                << "22,5" << "0,725";
        // clang-format on
    }
    void ratings_give_efator_total_and_fca()
    {
        QFETCH(bool, comma);
        QFETCH(QStringList, rated);
        QFETCH(QStringList, weighted);
        QFETCH(QString, total);
        QFETCH(QString, fca);
        // Switched before the ratings are typed and calculated, so that the results are written
        // with the comma from the start.
        if (comma)
            switchLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));

        rateAll(rated);
        // The button belongs to another panel than the ratings: one click fills the EFator column
        // as well as the total and the factor.
        click(form->fca->calculateButton);

        QCOMPARE(texts(efator()), weighted);
        QCOMPARE(form->fca->total->text(), total);
        QCOMPARE(form->fca->factor->text(), fca);
    }

    void changed_ratings_leave_the_results_until_calcular()
    {
        rateAll(all("5"));
        click(form->fca->calculateButton);
        // The factor is put last, so the next line can check that there is a real result to keep
        // before the ratings change.
        const QStringList fiveShown = texts(efator() + QList<ResultField *> {form->fca->total, form->fca->factor});
        QCOMPARE(fiveShown.last(), QStringLiteral("0.725"));

        // New ratings without a click: all ten results must go on showing what the fives gave.
        rateAll(all("0"));
        QCOMPARE(texts(efator() + QList<ResultField *> {form->fca->total, form->fca->factor}), fiveShown);

        click(form->fca->calculateButton);
        // Ratings of 0 leave a total of 0, and 0 x -0.03 + 1.4 = 1.4.
        QCOMPARE(texts({form->fca->total, form->fca->factor}), (QStringList {"0", "1.4"}));
    }

    void typed_rating_is_committed_before_calcular_and_keeps_the_focus_data()
    {
        QTest::addColumn<bool>("comma");
        // factor counts from 0, so 5 is the sixth rating, with weight 2: a million committed as 5
        // gives 5 x 2 = 10 and 10 x -0.03 + 1.4 = 1.1.
        QTest::addColumn<int>("factor");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("weighted");
        QTest::addColumn<QString>("fca");
        // clang-format off
        QTest::newRow("rating typed beyond five is committed as five") << false << 0 << "9" << "5" << "7.5" << "1.175";
        QTest::newRow("a million is committed as five") << false << 5 << "1000000" << "5" << "10" << "1.1";
        QTest::newRow("a negative rating is committed as zero") << false << 7 << "-2" << "0" << "0" << "1.4";
        // A text that is no whole number becomes 0; it is neither rounded nor cut to 2.
        QTest::newRow("a decimal is committed as zero") << false << 2 << "2.5" << "0" << "0" << "1.4";
        QTest::newRow("a comma decimal is committed as zero") << true << 2 << "2,5" << "0" << "0" << "1,4";
        // +3 reads as 3 and is in range, so the text is left alone: 3 x 2 = 6 and 6 x -0.03 + 1.4
        // = 1.22.
        QTest::newRow("a plus sign stays as typed") << false << 5 << "+3" << "+3" << "6" << "1.22";
        // clang-format on
    }
    void typed_rating_is_committed_before_calcular_and_keeps_the_focus()
    {
        QFETCH(bool, comma);
        QFETCH(int, factor);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, weighted);
        QFETCH(QString, fca);
        if (comma)
            switchLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));

        SpinEdit *spin = ratings()[factor];
        typeInto(spin, typed);
        // The field keeps the raw text while it is being typed; the limits apply only when the
        // click below commits it.
        QCOMPARE(spin->text(), typed);
        click(form->fca->calculateButton);

        QCOMPARE(spin->text(), shown);
        // The click does not take the focus from the field, so the commit cannot wait for the
        // focus to leave: the calculation has to ask for it.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(spin));
        QCOMPARE(efator()[factor]->text(), weighted);
        // The other seven ratings are 0, so the total equals the one weighted value.
        QCOMPARE(texts({form->fca->total, form->fca->factor}), (QStringList {weighted, fca}));
    }

    void controls_sit_where_the_layout_puts_them_data()
    {
        // Each row gives a control, the parent it sits in and its place there as x, y, width and
        // height. Positions count from the parent's corner, so moving a group box changes its own
        // row and not those of its fields.
        addPlacementColumns();
        // clang-format off
        addPlacement("GroupBox4", "ClientArea", {8, 145, 641, 209});
        addPlacement("SpinEdit7", "GroupBox4", {384, 29, 73, 22});
        addPlacement("Edit12", "GroupBox4", {496, 30, 121, 21});
        addPlacement("Edit15", "GroupBox4", {496, 95, 120, 21});
        addPlacement("SpinEdit12", "GroupBox4", {384, 139, 72, 22});
        addPlacement("GroupBox6", "ClientArea", {656, 145, 153, 137});
        addPlacement("Edit33", "GroupBox6", {16, 32, 121, 21});
        addPlacement("Edit34", "GroupBox6", {16, 72, 121, 21});
        addPlacement("SpeedButton3", "GroupBox6", {32, 104, 89, 22});
        // clang-format on
    }
    void controls_sit_where_the_layout_puts_them() { checkPlacement(form.get()); }
};

USECASEPOINT_TEST_MAIN(EnvironmentalPanelTest)
#include "environmental_panel_test.moc"
