// SPDX-License-Identifier: GPL-3.0-or-later
// The result field as a user meets it: readable in full contrast, out of the Tab
// order, selectable and copyable but never changed by the user, and marked when
// what it shows is out of date.

#include "tests/support/Contrast.h"
#include "tests/support/WidgetTestSupport.h"
#include "widgets/Placement.h"
#include "widgets/ResultField.h"
#include "widgets/SpinEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStyle>
#include <QTimer>

#include <memory>

namespace {

using contrastcheck::contrast;
using contrastcheck::strongestInk;
using widgettest::click;
using widgettest::typeInto;

// The colours of a dark desktop theme, where a field's base is not the window's.
QPalette darkTheme()
{
    // The three overrides follow a palette that Qt derives from the single colour (53, 53, 53).
    // setColor without a group sets active, inactive and disabled alike. Base at 25 stays darker
    // than the window at 53, so a field that kept an input's base would be told from one that took
    // the window's colour.
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(25, 25, 25));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    return dark;
}

} // namespace

// Each test, and each data row of a test, runs between its own init() and cleanup(), so no text,
// stale flag or focus carries over from one to the next. What does outlive them is the
// application: its palette is put back by cleanup(), while the clipboard keeps its content, so the
// tests that look for a change there fill it first.
class ResultFieldTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> window;
    // These three are children of the window, which deletes them with itself. They dangle from
    // cleanup() until the next init() assigns them again.
    SpinEdit *input = nullptr;
    ResultField *result = nullptr;
    SpinEdit *nextInput = nullptr;
    QPalette startPalette;

    // RGB32 has no alpha channel, so two shots compare on colour alone, whether pixel by pixel or
    // as whole images.
    QImage shot() const { return result->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Where the stale triangle goes: the top right corner inside the frame.
    QRect markerArea() const
    {
        // In a field 121 pixels wide the square starts at x = 119 - markerSize and ends two pixels
        // short of the right edge, clear of the frame.
        return QRect(result->width() - 2 - ResultField::markerSize, 2, ResultField::markerSize,
                     ResultField::markerSize);
    }

private slots:
    // Taken once, before a dark row can replace it.
    void initTestCase() { startPalette = QApplication::palette(); }

    void init()
    {
        window = std::make_unique<QWidget>();
        input = new SpinEdit(window.get());
        input->setMaximum(1000);
        input->setGeometry(10, 10, 101, 22);
        result = place(new ResultField(window.get()), "Edit2", 120, 10, 121, 21);
        nextInput = new SpinEdit(window.get());
        nextInput->setMaximum(1000);
        nextInput->setGeometry(10, 40, 101, 22);
        window->show();
        // The focus tests need an active window, as hasFocus() is false in an inactive one. A
        // failure here ends init() and the test function is not run.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Focus starts in the first input, from which the Tab test sets out.
        input->setFocus(Qt::TabFocusReason);
    }

    void cleanup()
    {
        // The window goes first, so none of its widgets has to react to the palette being put
        // back. This runs after a failed test too, which keeps a dark palette from reaching the
        // next one.
        window.reset();
        QApplication::setPalette(startPalette);
    }

    void text_contrasts_with_a_read_only_background_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("stale");
        QTest::newRow("light") << false << false;
        QTest::newRow("light, stale") << false << true;
        QTest::newRow("dark theme") << true << false;
        QTest::newRow("dark theme, stale") << true << true;
    }
    void text_contrasts_with_a_read_only_background()
    {
        QFETCH(bool, dark);
        QFETCH(bool, stale);
        // The program runs every window in Fusion (under its own group boxes); the
        // theme may change under it.
        const auto *style = qobject_cast<const QProxyStyle *>(QApplication::style());
        // A null pointer here means the application's style is no proxy. It has to be ruled out
        // before baseStyle() is asked for below.
        QVERIFY(style);
        QCOMPARE(style->baseStyle()->name(), QStringLiteral("fusion"));
        if (dark) {
            QApplication::setPalette(darkTheme());
            // Any part of the palette change that was queued is delivered here, before the colours
            // are read. The comparison after it proves that the window followed the theme, without
            // which the dark rows would repeat the light ones.
            QCoreApplication::processEvents();
            QCOMPARE(window->palette().color(QPalette::Window), darkTheme().color(QPalette::Window));
        }
        // The text must not be empty, since an empty field shows no stale mark and the stale rows
        // would then test nothing more.
        result->setText(QStringLiteral("8888"));
        result->setStale(stale);

        // The background of a read-only field: the window's, not an input's base.
        const QPalette &colours = result->palette();
        // Both groups count, because a window in the background paints its fields in the inactive
        // colours.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            QCOMPARE(colours.color(group, QPalette::Base), window->palette().color(group, QPalette::Window));
            const double ratio = contrast(colours.color(group, QPalette::Text), colours.color(group, QPalette::Base));
            QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
        }

        // And what is painted: the ground inside the frame, and the strongest ink of the digits.
        const QImage painted = shot();
        // For a field of 121 by 21 this is the point (60, 17), low enough to miss the frame and
        // the digits. The next line would fail if the sample had hit either.
        const QColor ground = painted.pixelColor(result->width() / 2, result->height() - 4);
        QCOMPARE(ground, colours.color(QPalette::Active, QPalette::Base));
        const double paintedRatio
            = contrast(strongestInk(painted, result->rect().adjusted(3, 3, -3, -3), ground), ground);
        QVERIFY2(paintedRatio >= 4.5, qPrintable(QString::number(paintedRatio)));
    }

    void takes_a_click_but_no_tab()
    {
        QCOMPARE(result->focusPolicy(), Qt::ClickFocus);
        QTest::keyClick(input, Qt::Key_Tab);
        // The result was created between the two inputs, and Qt's tab order follows creation, so
        // only its focus policy makes Tab pass over it.
        QVERIFY(nextInput->hasFocus());
        QTest::keyClick(nextInput, Qt::Key_Backtab);
        QVERIFY(input->hasFocus());
        click(result);
        QVERIFY(result->hasFocus());
    }

    void typing_changes_nothing_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("digit") << QKeySequence(Qt::Key_7);
        QTest::newRow("backspace") << QKeySequence(Qt::Key_Backspace);
        QTest::newRow("delete") << QKeySequence(Qt::Key_Delete);
        QTest::newRow("paste") << QKeySequence(QKeySequence::Paste);
        QTest::newRow("cut") << QKeySequence(QKeySequence::Cut);
    }
    void typing_changes_nothing()
    {
        QFETCH(QKeySequence, keys);
        result->setText(QStringLiteral("14"));
        // The two values differ so that either fault shows: a paste would turn the text into 99,
        // and a cut would put 14 on the clipboard.
        QGuiApplication::clipboard()->setText(QStringLiteral("99"));
        click(result);
        QVERIFY(result->hasFocus());
        // With everything selected a single key that edits would be plain to see: a digit would
        // leave just 7, and a deletion would leave nothing.
        result->selectAll();
        QTest::keySequence(result, keys);
        QCOMPARE(result->text(), QStringLiteral("14"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("99"));
    }

    void ctrl_c_copies_the_result_not_the_input()
    {
        // The input holds 7 and the result 14, so the clipboard tells which of them was copied.
        // The test selects nothing itself: a click and the copy keys must be enough for the whole
        // result.
        typeInto(input, QStringLiteral("7"));
        result->setText(QStringLiteral("14"));
        click(result);
        QTest::keySequence(result, QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("14"));
    }

    void mouse_selects_part_and_ctrl_c_copies_that_part()
    {
        result->setText(QStringLiteral("1636.0785"));
        const int y = result->height() / 2;
        QTest::mousePress(result, Qt::LeftButton, {}, QPoint(3, y));
        // The drag runs from x = 3 to a quarter of the width, 30 in a field of 121, which ends
        // inside the text.
        QTest::mouseMove(result, QPoint(result->width() / 4, y));
        QTest::mouseRelease(result, Qt::LeftButton, {}, QPoint(result->width() / 4, y));
        const QString part = result->selectedText();
        // How many characters the drag covers depends on the font, so the check asks for a proper
        // prefix rather than a fixed string.
        QVERIFY2(!part.isEmpty() && part != result->text() && result->text().startsWith(part), qPrintable(part));
        QTest::keySequence(result, QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), part);
    }

    void context_menu_offers_only_copiar_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("a result") << "81.803925" << true;
        QTest::newRow("no result yet") << "" << false;
    }
    void context_menu_offers_only_copiar()
    {
        QFETCH(QString, shown);
        QFETCH(bool, enabled);
        result->setText(shown);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QStringList entries;
        bool copyEnabled = false;
        // The timer is set before the event is sent because nothing after sendEvent runs an event
        // loop: it can fire only in the loop of the open menu. If no menu opens, the list stays
        // empty and the comparison below fails.
        QTimer::singleShot(0, this, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            // Separators are listed as well, so a stray one would show in the comparison.
            for (QAction *action : menu->actions())
                entries << (action->isSeparator() ? QStringLiteral("<separator>") : action->text());
            if (!menu->actions().isEmpty()) {
                copyEnabled = menu->actions().first()->isEnabled();
                if (copyEnabled)
                    menu->actions().first()->trigger();
            }
            // Closing the menu ends its loop and lets sendEvent return.
            menu->close();
        });
        const QPoint at = result->rect().center();
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, result->mapToGlobal(at));
        // The event lives on the stack, so it is sent and not posted: a posted event would be
        // deleted by Qt.
        QApplication::sendEvent(result, &request);

        QCOMPARE(entries, QStringList(QStringLiteral("&Copiar")));
        QCOMPARE(copyEnabled, enabled);
        // With a result the entry has put 81.803925 on the clipboard. Without one it was not
        // triggered, and the text set beforehand is still there.
        QCOMPARE(QGuiApplication::clipboard()->text(), enabled ? shown : QStringLiteral("before"));
        QCOMPARE(result->text(), shown);
    }

    void stale_mark_shows_only_on_a_shown_result_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("stale");
        QTest::addColumn<bool>("marked");
        QTest::newRow("stale result") << "1636.0785" << true << true;
        QTest::newRow("current result") << "1636.0785" << false << false;
        QTest::newRow("stale but empty") << "" << true << false;
    }
    void stale_mark_shows_only_on_a_shown_result()
    {
        QFETCH(QString, shown);
        QFETCH(bool, stale);
        QFETCH(bool, marked);
        result->setText(shown);
        // This shot, taken before the flag is touched, is what the unmarked rows must still look
        // like, pixel for pixel.
        const QImage current = shot();
        // The spy starts after setText, so it counts signals of setStale alone. An empty field
        // that turns stale reports isStale() as true yet sends none, as nothing visible changed.
        QSignalSpy markChanges(result, &ResultField::staleMarkChanged);
        result->setStale(stale);
        QCOMPARE(result->isStale(), stale);
        QCOMPARE(result->showsStaleMark(), marked);
        QCOMPARE(result->font().italic(), marked);
        QCOMPARE(markChanges.count(), marked ? 1 : 0);

        const QImage look = shot();
        const QColor ground = look.pixelColor(result->width() / 2, result->height() - 4);
        const QColor ink = strongestInk(look, markerArea(), ground);
        if (marked) {
            QCOMPARE(ink, result->palette().color(QPalette::Text));
            QVERIFY(contrast(ink, ground) >= 4.5);
        } else {
            // Ink equal to the ground means the marker's square holds no mark at all.
            QCOMPARE(ink, ground);
            QCOMPARE(look, current);
        }
    }

    void stale_mark_follows_the_text_in_and_out_of_empty()
    {
        // The flag may be set while the field is empty. It is kept, and the mark appears once a
        // text arrives.
        result->setStale(true);
        QVERIFY(!result->showsStaleMark());
        result->setText(QStringLiteral("14"));
        QVERIFY(result->showsStaleMark());
        QVERIFY(result->font().italic());
        result->setText(QString());
        QVERIFY(!result->showsStaleMark());
        QVERIFY(!result->font().italic());
        // The text comes back before the flag is cleared, so the mark is gone because of
        // setStale(false) and not because the field is empty.
        result->setText(QStringLiteral("14"));
        result->setStale(false);
        QVERIFY(!result->showsStaleMark());
        QVERIFY(!result->font().italic());
        // Only the slant was the field's: its size is still the window's.
        QCOMPARE(result->font().pixelSize(), window->font().pixelSize());
    }
};

USECASEPOINT_WIDGET_TEST_MAIN(ResultFieldTest)
#include "resultfield_test.moc"
