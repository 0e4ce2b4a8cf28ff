// SPDX-License-Identifier: GPL-3.0-or-later
// The spin field as a user meets it: typing, stepping, the arrow buttons, and
// the commit that keeps every value a calculation reads inside its range.

#include "tests/support/WidgetTestSupport.h"
#include "widgets/Locale.h"
#include "widgets/Notice.h"
#include "widgets/Placement.h"
#include "widgets/SpinEdit.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace {

using widgettest::switchLocale;
using widgettest::typeInto;

// Both helpers give points in the field's own coordinates, 5 pixels in from the right edge. For
// count, 101 by 22, they are (96, 5) and (96, 17).
QPoint upArrow(SpinEdit *spin)
{
    return {spin->width() - 5, 5};
}

QPoint downArrow(SpinEdit *spin)
{
    return {spin->width() - 5, spin->height() - 5};
}

} // namespace

// Two ways of reading run through these tests: textValue() reads the text and leaves it alone,
// while value() commits first and so may rewrite it. Text comes in by keys, by paste or by
// setText(), and only keys are filtered. Each function ending in _data feeds the one of the same
// name, which runs once per row with its own init() and cleanup().
class SpinEditTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> window;
    SpinEdit *rating = nullptr; // 0..5
    SpinEdit *count = nullptr; // 0..1000

private slots:
    void init()
    {
        window = std::make_unique<QWidget>();
        rating = new SpinEdit(window.get());
        rating->setMaximum(5);
        rating->setGeometry(10, 10, 73, 22);
        // Made after rating, which puts it next in the tab order; the tests that press Tab in
        // rating expect the focus to land here.
        count = new SpinEdit(window.get());
        count->setMaximum(1000);
        count->setGeometry(10, 40, 101, 22);
        window->show();
        // Focus needs an active window: without this wait hasFocus() could be false and the key
        // tests would fail at random.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    void cleanup()
    {
        // Done here and not in the tests that switch, because a failed check returns from the test
        // early while cleanup() still runs; the next test starts in the C locale either way.
        switchLocale(QLocale::c());
        window.reset();
    }

    // What a commit does to text typed then left, in either locale: the rule stays,
    // and every rewrite is told at once beside the field, to a screen reader too.
    void a_rewritten_text_is_told_beside_the_field_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("isRating"); // else the count, 0..1000
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("committed");
        QTest::addColumn<QString>("notice");
        const QLocale c = QLocale::c();
        const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
        // The point is the C locale's separator, so typing keeps it, but 3.5 is no integer: the
        // commit gives 0 and does not round to 3 or 4.
        QTest::newRow("point, C") << c << true << "3.5"
                                  << "0" << QString::fromUtf8("«3.5» não é um número inteiro de 0 a 5: ficou 0");
        // The comma is no separator here: typing drops it, and 35 is past the top.
        QTest::newRow("comma, C") << c << true << "3,5"
                                  << "5" << QString::fromUtf8("«35» passa do máximo 5: ficou 5");
        QTest::newRow("rating above") << c << true << "7"
                                      << "5" << QString::fromUtf8("«7» passa do máximo 5: ficou 5");
        QTest::newRow("rating below") << c << true << "-2"
                                      << "0" << QString::fromUtf8("«-2» fica abaixo do mínimo 0: ficou 0");
        QTest::newRow("count, point") << c << false << "2.5"
                                      << "0" << QString::fromUtf8("«2.5» não é um número inteiro de 0 a 1000: ficou 0");
        QTest::newRow("count above") << c << false << "1500"
                                     << "1000" << QString::fromUtf8("«1500» passa do máximo 1000: ficou 1000");
        // The same keys as in the C row above end differently: here the comma is the separator and
        // stays, so the text is no integer and gives 0, not 5.
        QTest::newRow("comma, pt_BR") << brazil << true << "3,5"
                                      << "0" << QString::fromUtf8("«3,5» não é um número inteiro de 0 a 5: ficou 0");
        // A separator with nothing after it is enough to spoil the integer: 0, not 4.
        QTest::newRow("trailing comma, pt_BR")
            << brazil << true << "4,"
            << "0" << QString::fromUtf8("«4,» não é um número inteiro de 0 a 5: ficou 0");
    }
    void a_rewritten_text_is_told_beside_the_field()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, isRating);
        QFETCH(QString, typed);
        QFETCH(QString, committed);
        QFETCH(QString, notice);
        switchLocale(locale);
        SpinEdit *field = isRating ? rating : count;
        QStringList told;
        // Collects every notice, so the comparison with a list of one below fails on a second
        // telling as well as on none.
        connect(field, &SpinEdit::corrected, this,
                [&told](const SpinEdit::Correction &correction) { told << correction.notice(); });

        typeInto(field, typed);
        QTest::keyClick(field, Qt::Key_Tab);
        QCOMPARE(field->text(), committed);
        QCOMPARE(told, QStringList {notice});
        // Null as long as no balloon has been made, hence the check before its text is read.
        Notice *balloon = Notice::current();
        QVERIFY(balloon);
        QVERIFY(balloon->isVisible());
        QCOMPARE(balloon->text(), notice);
        // Just under the field it speaks of.
        QCOMPARE(balloon->pos(), field->mapToGlobal(QPoint(0, field->height() + 2)));
        // Only the start is compared, which leaves room for more description after the notice.
        QVERIFY(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Description).startsWith(notice));

        // It goes by itself, and the description forgets it once the text changes again.
        QCOMPARE(balloon->hideTimer().interval(), Notice::shownMs);
        QVERIFY(balloon->hideTimer().isActive());
        // Restarts the timer at 0 ms so that it fires on the next pass of the event loop; the real
        // interval was checked above and need not be waited for.
        balloon->hideTimer().start(0);
        QTRY_VERIFY(!balloon->isVisible());
        typeInto(field, QStringLiteral("1"));
        // The notice may not remain anywhere in the description, so this looks for it throughout
        // and not just at the start.
        QVERIFY(!QAccessible::queryAccessibleInterface(field)->text(QAccessible::Description).contains(notice));
    }

    void a_calculation_reading_the_field_tells_it_too()
    {
        typeInto(count, QStringLiteral("99999"));
        // value() commits with the focus still in the field, so 99999 becomes 1000 and is told
        // without the user leaving.
        QCOMPARE(count->value(), 1000);
        QVERIFY(Notice::current() && Notice::current()->isVisible());
        QCOMPARE(Notice::current()->text(), QString::fromUtf8("«99999» passa do máximo 1000: ficou 1000"));
        // Leaving the field then finds nothing more to tell.
        Notice::current()->hide();
        // The balloon was hidden by hand, so it could be visible again only if leaving told the
        // correction a second time.
        QTest::keyClick(count, Qt::Key_Tab);
        QVERIFY(!Notice::current()->isVisible());
    }

    void kept_text_is_no_correction_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        QTest::newRow("plus sign") << "+3"
                                   << "+3";
        QTest::newRow("leading zeros") << "007"
                                       << "007";
        // Blanks and line breaks around the number are trimmed, which changes the text but does
        // not count as a correction: nothing is told.
        QTest::newRow("blanks around") << " 4\n"
                                       << "4";
        // The maximum itself is in range.
        QTest::newRow("at the top") << "1000"
                                    << "1000";
    }
    void kept_text_is_no_correction()
    {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        int told = 0;
        connect(count, &SpinEdit::corrected, this, [&told] { ++told; });
        // setText() passes the typing filter by, which lets the row with blanks in; commit() is
        // then called directly, with no change of focus.
        count->setText(text);
        count->commit();
        QCOMPARE(count->text(), kept);
        QCOMPARE(told, 0);
        // A balloon from an earlier test may still exist, so either none or a hidden one will do.
        QVERIFY(!Notice::current() || !Notice::current()->isVisible());
        QVERIFY(count->accessibleDescription().isEmpty());
    }

    void an_emptied_field_says_so()
    {
        typeInto(rating, QStringLiteral("3"));
        // typeInto() leaves just the 3, so one Backspace empties the field. With nothing to quote,
        // the notice has a wording of its own.
        QTest::keyClick(rating, Qt::Key_Backspace);
        QTest::keyClick(rating, Qt::Key_Tab);
        QCOMPARE(rating->text(), QStringLiteral("0"));
        QCOMPARE(Notice::current()->text(), QStringLiteral("Campo vazio: ficou 0"));
    }

    void a_long_paste_is_quoted_by_its_start()
    {
        count->setText(QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
        count->commit();
        // Of the 26 letters the first 20, a to t, are quoted, and an ellipsis stands for the rest.
        QCOMPARE(Notice::current()->text(),
                 QString::fromUtf8("«abcdefghijklmnopqrst…» não é um número inteiro de 0 a 1000: ficou 0"));
    }

    void starts_at_zero()
    {
        QCOMPARE(rating->text(), QStringLiteral("0"));
        QCOMPARE(rating->textValue(), 0);
    }

    void typing_keeps_digits_signs_and_the_separator_only_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("digits") << "12"
                                << "12";
        QTest::newRow("letters refused") << "1a2b"
                                         << "12";
        // Typing filters single characters and not their order, so signs pass even where they can
        // make no number; the commit deals with those.
        QTest::newRow("signs anywhere") << "+-7-"
                                        << "+-7-";
        QTest::newRow("point is the separator") << "2.5"
                                                << "2.5";
        // The refused comma leaves no gap: 2 and 5 close up into 25.
        QTest::newRow("comma is not") << "2,5"
                                      << "25";
        QTest::newRow("blank refused") << "1 2"
                                       << "12";
        // Only the 1 gets through, so a hexadecimal number cannot be typed; the paste rows further
        // down show that one is still read when pasted.
        QTest::newRow("hex marks refused") << "$x1F"
                                           << "1";
    }
    void typing_keeps_digits_signs_and_the_separator_only()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        typeInto(count, typed);
        QCOMPARE(count->text(), shown);
    }

    void typing_follows_the_separator_of_the_moment()
    {
        // The field was built under the C locale, so the separator has to be looked up as each key
        // arrives. The comma now stays and the point goes: 2,5.1 gives 2,51.
        switchLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
        typeInto(count, QStringLiteral("2,5.1"));
        QCOMPARE(count->text(), QStringLiteral("2,51"));
    }

    void enter_is_refused_and_changes_nothing()
    {
        // 12 is past the maximum of 5, so any commit would rewrite it; finding 12 unchanged shows
        // that neither key commits.
        typeInto(rating, QStringLiteral("12"));
        QSignalSpy finished(rating, &QAbstractSpinBox::editingFinished);
        QTest::keyClick(rating, Qt::Key_Return);
        // The keypad's Enter is a key of its own and is tried as well as Return.
        QTest::keyClick(rating, Qt::Key_Enter);
        QCOMPARE(rating->text(), QStringLiteral("12"));
        QCOMPARE(finished.count(), 0);
    }

    void value_is_what_the_text_reads_or_zero_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        // textValue() does not apply the 0 to 5 range: 12 reads as 12 until a commit.
        QTest::newRow("beyond the range while typing") << "12" << 12;
        QTest::newRow("plus sign") << "+3" << 3;
        QTest::newRow("leading zeros") << "007" << 7;
        QTest::newRow("deleted") << "" << 0;
        QTest::newRow("decimal") << "2.5" << 0;
        QTest::newRow("signs only") << "+-" << 0;
        // Too many digits is not the same as no integer: the reading stops at the 32-bit bound,
        // where a text such as 2.5 gives 0.
        QTest::newRow("past 32 bits, the nearer 32-bit bound") << "99999999999" << 2147483647;
        // Written as a subtraction because 2147483648 does not fit an int, so the plain negative
        // literal would have a wider type than the column's int.
        QTest::newRow("past 32 bits below") << "-99999999999" << -2147483647 - 1;
    }
    void value_is_what_the_text_reads_or_zero()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        rating->setFocus();
        rating->selectAll();
        // Emptied by key first, so the row's text goes into a blank field; the row with no text
        // stays there and reads as 0.
        QTest::keyClick(rating, Qt::Key_Backspace);
        QTest::keyClicks(rating, text);
        QCOMPARE(rating->text(), text);
        QCOMPARE(rating->textValue(), value);
    }

    void leaving_the_field_commits_it_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("above the range") << "12"
                                         << "5";
        // The reading saturates at 2147483647, which the range then brings down to 5.
        QTest::newRow("beyond 32 bits goes to the top") << "99999999999"
                                                        << "5";
        QTest::newRow("beyond 32 bits below goes to the bottom") << "-99999999999"
                                                                 << "0";
        QTest::newRow("zeros past 32 bits, above the range") << "+000000000000000000000007"
                                                             << "5";
        // 24 digits but a value of 3: the size of the number decides and not the length of the
        // text, and text in range is kept as typed, sign and zeros included.
        QTest::newRow("zeros past 32 bits, in range") << "+000000000000000000000003"
                                                      << "+000000000000000000000003";
        QTest::newRow("below the range") << "-3"
                                         << "0";
        // No integer gives 0 and is not rounded, whereas an integer out of range goes to the
        // nearer end.
        QTest::newRow("not an integer") << "2.5"
                                        << "0";
        QTest::newRow("signs only") << "-"
                                    << "0";
        QTest::newRow("in range with a sign") << "+3"
                                              << "+3";
        QTest::newRow("in range with zeros") << "005"
                                             << "005";
        QTest::newRow("at the top") << "5"
                                    << "5";
    }
    void leaving_the_field_commits_it()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        typeInto(rating, typed);
        // Before the focus leaves, even 99999999999 stands as typed; only the Tab below commits
        // it.
        QCOMPARE(rating->text(), typed);
        QTest::keyClick(rating, Qt::Key_Tab);
        QVERIFY(count->hasFocus());
        QCOMPARE(rating->text(), kept);
    }

    void reading_the_value_commits_and_keeps_the_focus()
    {
        typeInto(count, QStringLiteral("1000000000"));
        QCOMPARE(count->value(), 1000);
        QCOMPARE(count->text(), QStringLiteral("1000"));
        // The commit by value() happens in place, so a calculation can read a field while the user
        // is still in it.
        QVERIFY(count->hasFocus());
    }

    void deleted_text_is_committed_as_zero()
    {
        typeInto(count, QStringLiteral("7"));
        count->selectAll();
        QTest::keyClick(count, Qt::Key_Delete);
        // Empty is allowed while editing; the 0 is written only when value() commits on the next
        // line.
        QCOMPARE(count->text(), QString());
        QCOMPARE(count->value(), 0);
        QCOMPARE(count->text(), QStringLiteral("0"));
    }

    void pasted_text_commits_by_the_reading_rule_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("committed");
        QTest::newRow("line break after") << "12\n" << 12 << "12";
        QTest::newRow("blanks around") << " 12 " << 12 << "12";
        // Tab, CR and LF are trimmed at the ends, while the plus sign is part of the number and
        // stays: +7.
        QTest::newRow("tab, sign, CR LF") << "\t+7\r\n" << 7 << "+7";
        // Blanks are trimmed at the ends only; one inside makes the text no integer, so 1 2 gives
        // 0 and not 12.
        QTest::newRow("blank inside") << "1 2" << 0 << "0";
        QTest::newRow("line break inside") << "1\n2" << 0 << "0";
        QTest::newRow("blank after the sign") << "- 5" << 0 << "0";
        QTest::newRow("ten digits") << "9999999999" << 1000 << "1000";
        // 2147483648 is one more than the largest 32-bit integer, the first value to saturate; the
        // range then gives 1000.
        QTest::newRow("just past 32 bits") << "2147483648" << 1000 << "1000";
        QTest::newRow("eleven digits below") << "-99999999999" << 0 << "0";
        QTest::newRow("thirty digits with blanks") << " 999999999999999999999999999999\n" << 1000 << "1000";
        // The dollar sign marks hexadecimal: $10 is 16, in range, so the text stays as it was
        // pasted.
        QTest::newRow("hexadecimal in range") << "$10" << 16 << "$10";
        // Hexadecimal does not saturate as decimal does: past 32 bits it is no integer at all and
        // gives 0, where 9999999999 gives 1000.
        QTest::newRow("hexadecimal past 32 bits is no integer") << "$1FFFFFFFF" << 0 << "0";
        // An exponent is not read, although 1e3 would be just 1000.
        QTest::newRow("exponent") << "1e3" << 0 << "0";
        QTest::newRow("only blanks") << " \n" << 0 << "0";
    }
    void pasted_text_commits_by_the_reading_rule()
    {
        QFETCH(QString, pasted);
        QFETCH(int, value);
        QFETCH(QString, committed);
        QGuiApplication::clipboard()->setText(pasted);
        count->setFocus();
        // Selected so that the paste replaces the starting 0 and does not join it.
        count->selectAll();
        QTest::keyClick(count, Qt::Key_V, Qt::ControlModifier);
        // The line edit turns a pasted line break into a blank; either way it is not read.
        QCOMPARE(count->text(), QString(pasted).replace(u'\n', u' ').replace(u'\r', u' '));
        // Comes after the check of the pasted text, because value() commits and rewrites what the
        // field shows.
        QCOMPARE(count->value(), value);
        QCOMPARE(count->text(), committed);
    }

    void pasted_text_is_not_filtered()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("abc 1,2"));
        count->setFocus();
        count->selectAll();
        QTest::keyClick(count, Qt::Key_V, Qt::ControlModifier);
        // Letters, the blank and the comma would each be refused from the keyboard; a paste keeps
        // them.
        QCOMPARE(count->text(), QStringLiteral("abc 1,2"));
        // Read with textValue(), which gives 0 for no integer and leaves the pasted text in place.
        QCOMPARE(count->textValue(), 0);
    }

    void arrow_keys_step_within_the_range_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("after");
        QTest::newRow("up") << "3" << int(Qt::Key_Up) << "4";
        QTest::newRow("down") << "3" << int(Qt::Key_Down) << "2";
        QTest::newRow("up at the top") << "5" << int(Qt::Key_Up) << "5";
        QTest::newRow("down at the bottom") << "0" << int(Qt::Key_Down) << "0";
        // The step gives 13 and the range brings it to 5.
        QTest::newRow("up from beyond the top") << "12" << int(Qt::Key_Up) << "5";
        // No integer counts as 0, so up gives 1, and down in the next row stays at the bottom.
        QTest::newRow("up from no integer") << "" << int(Qt::Key_Up) << "1";
        QTest::newRow("down from no integer") << "" << int(Qt::Key_Down) << "0";
        // A step writes the new value as a plain number, where a commit would have kept the sign.
        QTest::newRow("rewritten without sign") << "+2" << int(Qt::Key_Up) << "3";
        // The text reads as 2147483647, the step makes it 2147483646 and the range 5. Applying the
        // range before the step would give 4.
        QTest::newRow("down from past 32 bits") << "99999999999" << int(Qt::Key_Down) << "5";
    }
    void arrow_keys_step_within_the_range()
    {
        QFETCH(QString, text);
        QFETCH(int, key);
        QFETCH(QString, after);
        rating->setFocus();
        rating->selectAll();
        QTest::keyClick(rating, Qt::Key_Backspace);
        QTest::keyClicks(rating, text);
        QTest::keyClick(rating, Qt::Key(key));
        QCOMPARE(rating->text(), after);
    }

    void arrow_button_steps_on_release_not_on_press()
    {
        QTest::mousePress(count, Qt::LeftButton, {}, upArrow(count));
        // The press alone changes nothing; a quick click counts once, at the release.
        QCOMPARE(count->text(), QStringLiteral("0"));
        QTest::mouseRelease(count, Qt::LeftButton, {}, upArrow(count));
        QCOMPARE(count->text(), QStringLiteral("1"));
        QTest::mouseClick(count, Qt::LeftButton, {}, downArrow(count));
        QCOMPARE(count->text(), QStringLiteral("0"));
    }

    void arrow_button_released_elsewhere_does_not_step()
    {
        QTest::mousePress(count, Qt::LeftButton, {}, upArrow(count));
        // The button is still held as the pointer moves to (5, 5), which is in the text part and
        // off both arrows; releasing there must not step.
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), count->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(count, &move);
        QTest::mouseRelease(count, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(count->text(), QStringLiteral("0"));
    }

    void holding_an_arrow_repeats_after_a_pause()
    {
        QTest::mousePress(count, Qt::LeftButton, {}, upArrow(count));
        // Stops 150 ms short of the first repeat, when the held arrow must not have stepped yet.
        QTest::qWait(SpinEdit::firstRepeatMs - 150);
        QCOMPARE(count->text(), QStringLiteral("0"));
        // About 150 ms of the pause remain, so 400 leaves some 250 ms for a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(count->text(), QStringLiteral("1"), 400);
        // From 1 to 3 takes two more repeats, hence twice the interval, plus 300 ms to spare.
        QTRY_COMPARE_WITH_TIMEOUT(count->text(), QStringLiteral("3"), 2 * SpinEdit::repeatMs + 300);
        QTest::mouseRelease(count, Qt::LeftButton, {}, upArrow(count));
        // The count may have passed 3 by now, so the value at the release is noted and must hold
        // for three more intervals.
        const int released = count->textValue();
        QTest::qWait(3 * SpinEdit::repeatMs);
        QCOMPARE(count->textValue(), released);
    }

    void clicking_an_arrow_moves_the_focus_in_and_commits_the_field_left()
    {
        typeInto(rating, QStringLiteral("9"));
        // One click does three things: it takes the focus, which makes rating commit its 9 as 5,
        // and it steps count from 0 to 1.
        QTest::mouseClick(count, Qt::LeftButton, {}, upArrow(count));
        QVERIFY(count->hasFocus());
        QCOMPARE(count->text(), QStringLiteral("1"));
        QCOMPARE(rating->text(), QStringLiteral("5"));
    }

    void focus_from_the_keyboard_selects_the_whole_text_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<bool>("selected");
        QTest::newRow("Tab") << "tab" << true;
        QTest::newRow("Backtab") << "backtab" << true;
        QTest::newRow("mnemonic of its label") << "mnemonic" << true;
        QTest::newRow("the program") << "program" << true;
        QTest::newRow("a click places the caret") << "click" << false;
        QTest::newRow("the window given back keeps the caret") << "window back" << false;
    }
    void focus_from_the_keyboard_selects_the_whole_text()
    {
        QFETCH(QString, gesture);
        QFETCH(bool, selected);
        auto *label = new QLabel(QStringLiteral("&Quantidade"), window.get());
        // The buddy is what Alt+Q, the label's mnemonic, gives the focus to.
        label->setBuddy(count);
        label->setGeometry(120, 40, 80, 22);
        label->show();
        // Made after count, so it follows in the tab order and Backtab from it lands on count.
        auto *after = new SpinEdit(window.get());
        after->setGeometry(10, 70, 73, 22);
        after->show();
        typeInto(count, QStringLiteral("42"));
        auto *edit = count->findChild<QLineEdit *>();
        // Clears any selection left by the typing, so that one found at the end was made by the
        // gesture.
        edit->deselect();
        QWidget *from = gesture == QStringLiteral("backtab") ? after : rating;
        from->setFocus(Qt::MouseFocusReason);

        if (gesture == QStringLiteral("tab")) {
            QTest::keyClick(from, Qt::Key_Tab);
        } else if (gesture == QStringLiteral("backtab")) {
            QTest::keyClick(from, Qt::Key_Backtab);
        } else if (gesture == QStringLiteral("mnemonic")) {
            QTest::keyClick(from, Qt::Key_Q, Qt::AltModifier);
        } else if (gesture == QStringLiteral("program")) {
            // With no reason given, setFocus() passes OtherFocusReason, which must select as the
            // keyboard does.
            count->setFocus();
        } else if (gesture == QStringLiteral("click")) {
            QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(3, edit->height() / 2));
        } else {
            // Entered as if by mouse, so nothing is selected before the window loses activation;
            // getting it back must not select either.
            count->setFocus(Qt::MouseFocusReason);
            QWidget other;
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            // Makes sure that the focus really left; otherwise its return below would prove
            // nothing.
            QVERIFY(!count->hasFocus());
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
        }
        QVERIFY(count->hasFocus());
        QCOMPARE(edit->selectedText(), selected ? QStringLiteral("42") : QString());
    }

    // A click leaves the caret where it lands; only a lone 0 before it gives way.
    void a_digit_typed_after_a_lone_zero_replaces_it_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("caretAtEnd");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0, caret after it") << "0" << true << "3"
                                           << "3";
        QTest::newRow("0, two digits") << "0" << true << "35"
                                       << "35";
        // The typed 0 takes the old one's place and then stays: the 7 goes after it and gives 07,
        // not 7.
        QTest::newRow("0, a 0 typed over it stays") << "0" << true << "07"
                                                    << "07";
        // With the caret in front, the 3 goes in before the 0, which is kept: 30.
        QTest::newRow("0, caret before it") << "0" << false << "3"
                                            << "30";
        QTest::newRow("0, a sign is no digit") << "0" << true << "-"
                                               << "0-";
        QTest::newRow("10 stays editable") << "10" << true << "3"
                                           << "103";
        QTest::newRow("00 is no lone zero") << "00" << true << "3"
                                            << "003";
    }
    void a_digit_typed_after_a_lone_zero_replaces_it()
    {
        QFETCH(QString, start);
        QFETCH(bool, caretAtEnd);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        count->setText(start);
        // Puts the focus elsewhere first, so that the click below is what brings it into count.
        rating->setFocus(Qt::MouseFocusReason);
        auto *edit = count->findChild<QLineEdit *>();
        // Two pixels from the right edge is past the short text, so the caret goes to its end; one
        // pixel from the left puts it before the first character.
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(caretAtEnd ? edit->width() - 2 : 1, edit->height() / 2));
        QVERIFY(count->hasFocus());
        // Confirms the caret before typing, so a row cannot pass with the caret on the wrong side.
        QCOMPARE(edit->cursorPosition(), caretAtEnd ? start.size() : 0);
        QTest::keyClicks(count, typed);
        QCOMPARE(count->text(), shown);
    }

    void the_zero_a_digit_replaced_comes_back_with_undo()
    {
        rating->setFocus(Qt::MouseFocusReason);
        auto *edit = count->findChild<QLineEdit *>();
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 2, edit->height() / 2));
        QTest::keyClick(count, Qt::Key_4);
        QCOMPARE(count->text(), QStringLiteral("4"));
        // One undo is enough, so replacing the 0 has to be a single edit in the line edit's
        // history; QLineEdit's setText() would have cleared that history.
        QTest::keyClick(count, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(count->text(), QStringLiteral("0"));
        // Select all and type replaces as it always did.
        QTest::keyClick(count, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(count, Qt::Key_7);
        QCOMPARE(count->text(), QStringLiteral("7"));
    }

    void first_focus_of_an_opening_window_selects_so_typing_replaces()
    {
        // As the calculator opens: the focus is set before the window shows.
        QWidget opening;
        auto *first = new SpinEdit(&opening);
        first->setMaximum(10);
        first->setGeometry(10, 10, 73, 22);
        // The window is not shown yet, so the focus is only noted here and arrives when the window
        // becomes active.
        first->setFocus();
        opening.show();
        QVERIFY(QTest::qWaitForWindowActive(&opening));
        QVERIFY(first->hasFocus());
        QTest::keyClick(first, Qt::Key_2);
        // 2 and not 02 or 20: the starting 0 must have been replaced.
        QCOMPARE(first->text(), QStringLiteral("2"));
    }

    void alt_with_a_printable_key_is_never_typed_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Alt+letter") << int(Qt::Key_A) << int(Qt::AltModifier);
        QTest::newRow("Alt+digit") << int(Qt::Key_1) << int(Qt::AltModifier);
        QTest::newRow("Alt+Shift+letter") << int(Qt::Key_C) << int(Qt::AltModifier | Qt::ShiftModifier);
        QTest::newRow("Alt+minus") << int(Qt::Key_Minus) << int(Qt::AltModifier);
        QTest::newRow("Alt+separator") << int(Qt::Key_Period) << int(Qt::AltModifier);
        QTest::newRow("Alt+space") << int(Qt::Key_Space) << int(Qt::AltModifier);
    }
    void alt_with_a_printable_key_is_never_typed()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        // What reaches the window: a menu bar or a mnemonic would take it there.
        struct KeysReachingWindow : QObject {
            QList<int> keys;
            // Notes each key press and returns false, so the event goes on as if the filter were
            // not there.
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::KeyPress)
                    keys << static_cast<QKeyEvent *>(event)->key();
                return false;
            }
        } reaching;
        // On the window and not the field: a key press gets here from the field only if the field
        // leaves it unaccepted.
        window->installEventFilter(&reaching);
        typeInto(count, QStringLiteral("3"));
        QTest::keyClick(count, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(count->text(), QStringLiteral("3"));
        // Exactly once: the field must pass the key on and not just drop it, or the menus and
        // mnemonics would never see it. The 3 typed before cannot confuse the count, as no row
        // uses that key.
        QCOMPARE(reaching.keys.count(key), 1);
        window->removeEventFilter(&reaching);
    }
};

USECASEPOINT_WIDGET_TEST_MAIN(SpinEditTest)
#include "spinedit_test.moc"
