// SPDX-License-Identifier: GPL-3.0-or-later
// PTUC panel: PTUC = PTNA x FCA x FCT and the effort, PTUC x 20, computed from the
// texts the other panels show; a factor not yet computed fails in the error box.

#include "tests/support/TestSupport.h"
#include "widgets/RadioGroup.h"
#include "widgets/SpeedButton.h"
#include "widgets/SpinEdit.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>

#include <memory>

// Clicks through the panels of the estimate in order and checks the PTUC and the effort that come
// out at the end. The last panel works from the texts the other panels show, not from their
// inputs, so each panel's button has to be clicked before PTUC's, and a changed input counts only
// once its panel is computed again. An empty text, or one written with another decimal separator,
// stops the calculation with an error box and leaves both results empty. The small helpers list
// the fields in tab order, for typing and for following the focus.
class PtucPanelTest : public WindowTestCase
{
    Q_OBJECT

    QList<SpinEdit *> actors() const { return {ui.actors->counts[0], ui.actors->counts[1], ui.actors->counts[2]}; }
    // In the order the Tab key visits them, which the whole-estimate test relies on.
    QList<SpinEdit *> useCases() const
    {
        return {ui.useCases->counts[0], ui.useCases->counts[1], ui.useCases->counts[2]};
    }
    // Eight fields; the whole-estimate test tells this panel from the technical one by that
    // number.
    QList<SpinEdit *> environment() const
    {
        return {ui.environmental->ratings[0], ui.environmental->ratings[1], ui.environmental->ratings[2],
                ui.environmental->ratings[3], ui.environmental->ratings[4], ui.environmental->ratings[5],
                ui.environmental->ratings[6], ui.environmental->ratings[7]};
    }
    // Thirteen fields, in tab order.
    QList<SpinEdit *> technical() const
    {
        return {ui.technical->ratings[0], ui.technical->ratings[1],  ui.technical->ratings[2],
                ui.technical->ratings[3], ui.technical->ratings[4],  ui.technical->ratings[5],
                ui.technical->ratings[6], ui.technical->ratings[7],  ui.technical->ratings[8],
                ui.technical->ratings[9], ui.technical->ratings[10], ui.technical->ratings[11],
                ui.technical->ratings[12]};
    }
    // Repeats one text, as all(3, "1000") gives {"1000", "1000", "1000"}, to fill a whole panel
    // with one value.
    static QStringList all(qsizetype count, const char *text) { return QStringList(count, QString::fromLatin1(text)); }
    // The radio buttons are looked up among the children of their group by label; the result is
    // null when none carries it.
    QRadioButton *adaptadoButton() const
    {
        for (QRadioButton *button : ui.useCases->method->findChildren<QRadioButton *>())
            if (button->text() == QLatin1String("Adaptado"))
                return button;
        return nullptr;
    }
    // PTUC and effort as shown, taken together so that one comparison covers both and an empty
    // pair means nothing was written.
    QStringList results() const { return {ui.ptuc->ptuc->text(), ui.ptuc->effort->text()}; }

    // Answers the real error box with "OK" and notes whether it carried the stop icon.
    static void expectErrorBox(RealDialogs &boxes, bool &stopIcon)
    {
        // The handler runs later, when the box opens, and writes through the reference; the
        // caller's flag must therefore outlive boxes.
        boxes.answer([&stopIcon](QDialog *box) {
            const QLabel *icon = box->findChild<QLabel *>(QStringLiteral("icon"));
            // The expected icon is drawn by the box's own style at 32 x 32, the size it is
            // compared at, so the check holds under any style.
            const QImage stop
                = box->style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, box).pixmap(32, 32).toImage();
            // Images are compared because QPixmap has no comparison by content. A box without the
            // icon label gives false.
            stopIcon = icon && icon->pixmap().toImage() == stop;
            if (QPushButton *ok = buttonWithText(box, QStringLiteral("OK")))
                ok->click();
        });
    }

private slots:

    // The three ways of lacking at least one factor; with both computed there would be no error.
    void uncomputed_factor_shows_the_error_box_and_writes_nothing_data()
    {
        QTest::addColumn<bool>("fcaComputed");
        QTest::addColumn<bool>("fctComputed");
        // clang-format off
        QTest::newRow("nothing computed") << false << false;
        QTest::newRow("only FCA computed") << true << false;
        QTest::newRow("only FCT computed") << false << true;
        // clang-format on
    }
    // One missing factor is enough to stop the calculation, and the message is the same in every
    // row because the text that fails is the empty one.
    void uncomputed_factor_shows_the_error_box_and_writes_nothing()
    {
        QFETCH(bool, fcaComputed);
        QFETCH(bool, fctComputed);
        // Clicked with the ratings untouched: the factor's value does not matter here, only that
        // its text is no longer empty.
        if (fcaComputed)
            click(ui.fca->calculateButton);
        if (fctComputed)
            click(ui.fct->calculateButton);

        // Starts as false, so a handler that did not run cannot pass for one that saw the icon.
        bool stopIcon = false;
        // Declared outside the block because the description of the box is compared after boxes is
        // gone.
        SeenBox box;
        {
            RealDialogs boxes;
            expectErrorBox(boxes, stopIcon);
            click(ui.ptuc->calculateButton);
            QCOMPARE(boxes.pending(), 0);
            QCOMPARE(boxes.unexpected(), QStringList());
            // One box even when both factors are missing: the calculation ends at the first text
            // that cannot be read.
            QCOMPARE(boxes.seen().size(), 1);
            box = boxes.seen().first();
        }
        // The program's name, whatever the executable is called.
        QCOMPARE(box.title, QStringLiteral("Use Case Point"));
        QCOMPARE(box.text, QStringLiteral("'' is not a valid floating point value."));
        QCOMPARE(box.buttons, QStringList {QStringLiteral("OK")});
        QVERIFY(stopIcon);
        // Neither result is written, not even when one of the factors was there.
        QCOMPARE(results(), (QStringList {"", ""}));
    }

    // The expected figures can be followed by hand: 2 x 1 + 3 x 2 + 4 x 3 = 20 points from the
    // actors, 20 x 0.995 x 1.02 = 20.298, and 20.298 x 20 = 405.96 for the effort.
    void ptna_and_factors_give_ptuc_and_effort_data()
    {
        QTest::addColumn<bool>("comma");
        QTest::addColumn<QStringList>("actorCounts");
        QTest::addColumn<QStringList>("useCaseCounts");
        QTest::addColumn<bool>("adaptado");
        QTest::addColumn<QStringList>("environmental");
        QTest::addColumn<QStringList>("technicalRatings");
        QTest::addColumn<QStringList>("ptnaFcaFct");
        QTest::addColumn<QString>("ptuc");
        QTest::addColumn<QString>("effort");
        // clang-format off
        QTest::newRow("twenty points, all ratings three")
            << false << QStringList{"2", "3", "4"} << QStringList{} << false << all(8, "3") << all(13, "3")
            << QStringList{"20", "0.995", "1.02"} << "20.298" << "405.96";
        // The same sum under a decimal comma: the factors are shown with a comma and must be read
        // back with it.
        QTest::newRow("twenty points, all ratings three, comma locale")
            << true << QStringList{"2", "3", "4"} << QStringList{} << false << all(8, "3") << all(13, "3")
            << QStringList{"20", "0,995", "1,02"} << "20,298" << "405,96";
        // clang-format on
    }
    // Fills and computes the panels one after another, then PTUC. The order matters, since each
    // click leaves the text that the last calculation reads.
    void ptna_and_factors_give_ptuc_and_effort()
    {
        QFETCH(bool, comma);
        QFETCH(QStringList, actorCounts);
        QFETCH(QStringList, useCaseCounts);
        QFETCH(bool, adaptado);
        QFETCH(QStringList, environmental);
        QFETCH(QStringList, technicalRatings);
        QFETCH(QStringList, ptnaFcaFct);
        QFETCH(QString, ptuc);
        QFETCH(QString, effort);
        // Before any panel is computed, so that the factors are written and read with the same
        // separator.
        if (comma)
            switchLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));

        typeAll(actors(), actorCounts);
        click(ui.actors->calculateButton);
        if (adaptado)
            click(adaptadoButton());
        // The rows give no use case counts, so the 20 points come from the actors alone.
        typeAll(useCases(), useCaseCounts);
        click(ui.useCases->calculateButton);
        typeAll(environment(), environmental);
        click(ui.fca->calculateButton);
        typeAll(technical(), technicalRatings);
        click(ui.fct->calculateButton);
        // The intermediate texts are checked first, so a wrong factor is not mistaken for a wrong
        // product.
        QCOMPARE((QStringList {ui.ptna->ptna->text(), ui.fca->factor->text(), ui.fct->factor->text()}), ptnaFcaFct);

        click(ui.ptuc->calculateButton);
        QCOMPARE(results(), (QStringList {ptuc, effort}));
    }

    // Changing an input does not touch the results already shown. PTUC follows those texts, so it
    // keeps the old figure until the panel concerned is computed again.
    void ptuc_uses_the_factors_shown_not_the_ratings_changed_since()
    {
        typeAll(actors(), {"2", "3", "4"});
        click(ui.actors->calculateButton);
        typeAll(environment(), all(8, "3"));
        click(ui.fca->calculateButton);
        typeAll(technical(), all(13, "3"));
        click(ui.fct->calculateButton);

        // Every input changes, but no panel is recomputed.
        typeAll(actors(), all(3, "1000"));
        typeAll(environment(), all(8, "5"));
        typeAll(technical(), all(13, "0"));
        click(ui.ptuc->calculateButton);
        // Still 20 x 0.995 x 1.02, though the fields now hold counts of 1000 and ratings of 5 and
        // 0.
        QCOMPARE(results(), (QStringList {"20.298", "405.96"}));

        // Only FCA is recomputed (0.725): 20 x 0.725 x 1.02.
        click(ui.fca->calculateButton);
        click(ui.ptuc->calculateButton);
        // 20 x 0.725 x 1.02 = 14.79, and 14.79 x 20 = 295.8. PTNA and FCT still show their old
        // texts, so the new FCA is the one thing that moved.
        QCOMPARE(results(), (QStringList {"14.79", "295.8"}));
    }

    // Enters an estimate from the keyboard, with the mouse for the buttons alone. It fails if a
    // field drops out of the tab order, changes place in it, or if a button takes the focus.
    void whole_estimate_typed_with_tab_between_fields()
    {
        // Asked again at each use, because the focus moves between one key and the next.
        const auto focused = [] { return QApplication::focusWidget(); };
        const auto tab = [&] { QTest::keyClick(focused(), Qt::Key_Tab); };

        // The window opens in the first count, which shows "0".
        QCOMPARE(focused(), static_cast<QWidget *>(ui.actors->counts[0]));
        // Takes away the "0" shown, so the digit typed next is not added to it.
        QTest::keyClick(focused(), Qt::Key_Backspace);
        QTest::keyClicks(focused(), QStringLiteral("2"));
        for (const char *count : {"3", "4"}) {
            tab();
            QTest::keyClicks(focused(), QString::fromLatin1(count));
        }
        QCOMPARE(focused(), static_cast<QWidget *>(ui.actors->counts[2]));
        // The click must leave the focus in the last count, for the next Tab is expected to reach
        // the first use case.
        click(ui.actors->calculateButton);
        QCOMPARE(ui.actors->sum->text(), QStringLiteral("20"));

        const QStringList useCaseCounts {"4", "5", "6"};
        for (int row = 0; row < 3; ++row) {
            tab();
            QCOMPARE(focused(), static_cast<QWidget *>(useCases()[row]));
            QTest::keyClicks(focused(), useCaseCounts[row]);
        }
        tab();
        // The focus is on a radio button inside the group, so its parent is what can be compared.
        QCOMPARE(focused()->parentWidget(), static_cast<QWidget *>(ui.useCases->method));
        // Down moves the choice from the first item to the second, index 1.
        QTest::keyClick(focused(), Qt::Key_Down);
        QCOMPARE(ui.useCases->method->itemIndex(), 1);
        click(ui.useCases->calculateButton);
        // 4 x 5 + 5 x 10 + 6 x 15 = 160; with the 20 of the actors this makes the 180 of PTNA
        // below.
        QCOMPARE(ui.useCases->sum->text(), QStringLiteral("160"));
        QCOMPARE(ui.ptna->ptna->text(), QStringLiteral("180"));

        // Environmental first, then technical, as Tab goes through them.
        for (const QList<SpinEdit *> &panel : {environment(), technical()}) {
            for (SpinEdit *spin : panel) {
                tab();
                QCOMPARE(focused(), static_cast<QWidget *>(spin));
                QTest::keyClicks(focused(), QStringLiteral("3"));
            }
            // Eight fields mean the environmental panel, thirteen the technical one.
            click(panel.size() == 8 ? ui.fca->calculateButton : ui.fct->calculateButton);
        }
        QCOMPARE(ui.fca->factor->text(), QStringLiteral("0.995"));
        QCOMPARE(ui.fct->factor->text(), QStringLiteral("1.02"));

        click(ui.ptuc->calculateButton);
        // 180 x 0.995 x 1.02
        QCOMPARE(results(), (QStringList {"182.682", "3653.64"}));
    }

    // A text computed under one separator is not converted when the separator changes. FCA keeps
    // "0,725" on screen, and PTUC, now reading with a point, cannot take it for a number.
    void separator_changed_after_fca_makes_ptuc_fail_on_the_old_text()
    {
        switchLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
        typeAll(actors(), {"2", "3", "4"});
        click(ui.actors->calculateButton);
        typeAll(environment(), all(8, "5"));
        click(ui.fca->calculateButton);
        QCOMPARE(ui.fca->factor->text(), QStringLiteral("0,725"));

        switchLocale(QLocale::c());
        // FCT is computed after the change and so is written with a point; the two factors now
        // disagree in form.
        click(ui.fct->calculateButton);
        QCOMPARE(ui.fct->factor->text(), QStringLiteral("0.6"));

        // Queued before the click, since the error box is answered from this queue.
        MessageBox::setNextAnswer(MessageBox::Ok);
        click(ui.ptuc->calculateButton);
        QCOMPARE(MessageBox::shown().size(), 1);
        // The message quotes the text exactly as the panel shows it, comma included, which tells
        // which factor failed.
        QCOMPARE(MessageBox::shown().first().text, QStringLiteral("'0,725' is not a valid floating point value."));
        QCOMPARE(results(), (QStringList {"", ""}));
    }

    // One row for each control: its name, the name of what holds it, and its rectangle.
    void controls_sit_where_the_layout_puts_them_data()
    {
        addPlacementColumns();
        // clang-format off
        addPlacement("GroupBox8", "ClientArea", {816, 497, 153, 137});
        addPlacement("Edit37", "GroupBox8", {16, 40, 121, 21});
        addPlacement("Edit38", "GroupBox8", {16, 80, 121, 21});
        // Inside the group's 153 x 137: 32 + 89 = 121 across and 104 + 22 = 126 down, just below
        // the second field, which ends at 80 + 21 = 101.
        addPlacement("SpeedButton6", "GroupBox8", {32, 104, 89, 22});
        // clang-format on
    }
    void controls_sit_where_the_layout_puts_them() { checkPlacement(mainWindow.get()); }
};

USECASEPOINT_TEST_MAIN(PtucPanelTest)
#include "ptuc_panel_test.moc"
