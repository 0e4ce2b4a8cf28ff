// Technical panel: thirteen ratings weighted 2, 1, 1, 1, 1, 0.5, 0.5, 2, 1, 1, 1, 1, 1
// into TFator values, their total and FCT = total x 0.01 + 0.6.

#include "Controls.h"
#include "TestSupport.h"
#include "UnitPrincipal.h"

#include <QApplication>
#include <QTest>

#include <memory>

// Drives the technical panel as a user would: types ratings into the spin boxes, clicks
// SpeedButton4 and compares the texts that then stand in the result fields. Two lists, ratings()
// and tfator(), tie the panel together by position: entry i of one is weighted into entry i of the
// other. The data functions fill the tables that the test functions of the same name run through,
// row by row. Typing has to come before the click, because new ratings alone leave the results as
// they were.
class TecnicoTest : public WindowTestCase
{
    Q_OBJECT

    QList<TSpinEdit *> ratings() const
    {
        // In factor order from T01, so T06 is index 5. The `factor` column of the typed-rating
        // test indexes this list and tfator() alike.
        return {form->SpinEdit15, form->SpinEdit16, form->SpinEdit17, form->SpinEdit18, form->SpinEdit19,
                form->SpinEdit20, form->SpinEdit21, form->SpinEdit22, form->SpinEdit23, form->SpinEdit24,
                form->SpinEdit25, form->SpinEdit26, form->SpinEdit27};
    }
    QList<TEdit *> tfator() const
    {
        return {form->Edit20, form->Edit21, form->Edit22, form->Edit23, form->Edit24, form->Edit25, form->Edit26,
                form->Edit27, form->Edit28, form->Edit29, form->Edit30, form->Edit31, form->Edit32};
    }
    void rateAll(const QStringList &texts) const
    {
        // Fills from the first factor on. A list shorter than thirteen would leave the last
        // ratings as they are; a longer one would index past the end.
        for (qsizetype i = 0; i < texts.size(); ++i)
            typeInto(ratings()[i], texts[i]);
    }
    static QStringList all(const char *text) { return QStringList(13, QString::fromLatin1(text)); }
    // Thirteen results, `text` at T06 and "0" elsewhere.
    static QStringList onlyT06(const char *text)
    {
        QStringList row = all("0");
        row[5] = QString::fromLatin1(text);
        return row;
    }

private slots:

    // The weights add up to 14, so all fives give 5 x 14 = 70 and 70 x 0.01 + 0.6 = 1.3.
    void ratings_give_tfator_total_and_fct_data()
    {
        QTest::addColumn<bool>("comma");
        QTest::addColumn<QStringList>("rated");
        QTest::addColumn<QStringList>("weighted");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("fct");
        // clang-format off
        QTest::newRow("all five") << false << all("5")
                                  << QStringList{"10", "5", "5", "5", "5", "2.5", "2.5", "10", "5", "5", "5", "5", "5"}
                                  << "70" << "1.3";
        // 1 x 0.5 = 0.5, and 0.5 x 0.01 + 0.6 = 0.605: the third decimal must survive in the text.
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
        if (comma)
            switchLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));

        rateAll(rated);
        click(form->SpeedButton4);

        // Compares the thirteen fields at once, so a result written to a neighbour's field fails
        // too.
        QCOMPARE(texts(tfator()), weighted);
        QCOMPARE(form->Edit35->text(), total);
        QCOMPARE(form->Edit36->text(), fct);
    }

    void changed_ratings_leave_the_results_until_calcular()
    {
        rateAll(all("5"));
        click(form->SpeedButton4);
        const QStringList fiveShown = texts(tfator() + QList<TEdit *> {form->Edit35, form->Edit36});
        // Makes sure the snapshot holds real results; fields that were still unfilled would also
        // stay unchanged below.
        QCOMPARE(fiveShown.last(), QStringLiteral("1.3"));

        rateAll(all("0"));
        QCOMPARE(texts(tfator() + QList<TEdit *> {form->Edit35, form->Edit36}), fiveShown);

        click(form->SpeedButton4);
        // A total of 0 leaves just the constant of the FCT line, 0.6.
        QCOMPARE(texts({form->Edit35, form->Edit36}), (QStringList {"0", "0.6"}));
    }

    // `factor` is a zero-based index and `shown` the spin box's text after the click. `weighted`
    // serves as both the factor's result and the total, which holds while the other twelve ratings
    // are 0.
    void typed_rating_is_committed_before_calcular_and_keeps_the_focus_data()
    {
        QTest::addColumn<bool>("comma");
        QTest::addColumn<int>("factor");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("weighted");
        QTest::addColumn<QString>("fct");
        // clang-format off
        QTest::newRow("rating typed beyond five is committed as five") << false << 12 << "6" << "5" << "5" << "0.65";
        // Index 0 weighs 2: the committed 5 gives 10, and 10 x 0.01 + 0.6 = 0.7.
        QTest::newRow("a million is committed as five") << false << 0 << "1000000" << "5" << "10" << "0.7";
        QTest::newRow("a negative rating is committed as zero") << false << 6 << "-1" << "0" << "0" << "0.6";
        QTest::newRow("a decimal is committed as zero") << false << 5 << "2.5" << "0" << "0" << "0.6";
        QTest::newRow("a comma decimal is committed as zero") << true << 5 << "2,5" << "0" << "0" << "0,6";
        // The value is 3, giving 3 x 2 = 6 and 0.66, though the text is not rewritten as "3".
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

        TSpinEdit *spin = ratings()[factor];
        typeInto(spin, typed);
        // Typing alone must not correct the text, which leaves the correction to the click.
        QCOMPARE(spin->text(), typed);
        click(form->SpeedButton4);

        QCOMPARE(spin->text(), shown);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(spin));
        QCOMPARE(tfator()[factor]->text(), weighted);
        QCOMPARE(texts({form->Edit35, form->Edit36}), (QStringList {weighted, fct}));
    }

    void controls_sit_where_the_layout_puts_them_data()
    {
        addPlacementColumns();
        // clang-format off
        addPlacement("GroupBox5", "ClientArea", {8, 353, 641, 321});
        addPlacement("SpinEdit15", "GroupBox5", {386, 30, 73, 22});
        addPlacement("Edit20", "GroupBox5", {496, 29, 121, 21});
        // One pixel narrower than Edit20 and Edit32, as SpinEdit20 is than SpinEdit15: the rows
        // hold such differences exactly.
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
    void controls_sit_where_the_layout_puts_them() { checkPlacement(form.get()); }
};

USECASEPOINT_TEST_MAIN(TecnicoTest)
#include "tecnico_test.moc"
