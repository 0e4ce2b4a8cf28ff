// SPDX-License-Identifier: GPL-3.0-or-later
// A monkey at the window: random keys, pastes, clicks and method switches from a
// fixed seed, with the program's promises checked after every step. It never
// crashes; every result field is empty or shows exactly what its panel's rule
// gives for the inputs it last read; every spin field commits inside its range;
// the error box comes only for PTUC read without a factor, and no other box comes
// unasked. MONKEY_SEED and MONKEY_STEPS change the run (scripts/monkey.sh).

#include "tests/support/TestSupport.h"
#include "widgets/Locale.h"
#include "widgets/RadioGroup.h"
#include "widgets/ResultField.h"
#include "widgets/SpeedButton.h"
#include "widgets/SpinEdit.h"
#include "window/MainWindow.h"

#include "numbers/numbers.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QHash>
#include <QRadioButton>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <random>

namespace {

constexpr std::uint32_t defaultSeed = 20240607;
constexpr int defaultSteps = 3000;

// Falls back when the variable is unset, empty, negative, too large for 32 bits or anything else
// toUInt refuses. Zero is accepted: zero steps leave just the checks on the freshly opened window.
std::uint32_t envNumber(const char *name, std::uint32_t fallback)
{
    const QByteArray text = qgetenv(name);
    bool ok = false;
    const uint value = text.toUInt(&ok);
    return ok ? value : fallback;
}

// Asked anew on each call, so the expected texts follow the separator in force. The separator is
// one UTF-32 code point, hence the conversion with length 1.
QString separatorText()
{
    const char32_t separator = decimalSeparator();
    return QString::fromUcs4(&separator, 1);
}

// `units` / 10^decimals written as the calculator writes an exact value: fixed,
// no trailing zeros, the separator of the moment. Kept apart from the number
// library so that a fault there shows.
QString exactText(std::int64_t units, int decimals)
{
    if (units == 0)
        return QStringLiteral("0");
    std::int64_t scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    // The sign is written apart from the digits because integer division drops it below one: -5
    // with one decimal is 0 whole and 5 left, and must read -0.5.
    const std::int64_t magnitude = units < 0 ? -units : units;
    QString text = units < 0 ? QStringLiteral("-") : QString();
    text += QString::number(magnitude / scale);
    // The padding keeps zeros right after the separator: 10050 with 4 decimals leaves 50, padded
    // to 0050, cut to 005, giving 1.005. With no decimals the lone 0 is chopped too, so no
    // separator appears.
    QString fraction = QString::number(magnitude % scale).rightJustified(decimals, u'0');
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    if (!fraction.isEmpty())
        text += separatorText() + fraction;
    return text;
}

// What a spin field commits to, kept apart from the field's own reading: the
// blanks and line breaks around are dropped; a decimal integer of any length
// goes to the nearer bound; a hexadecimal pattern is the library's; anything
// else is no integer and goes to the minimum.
std::int64_t committedValue(const QString &text, std::int32_t min, std::int32_t max)
{
    const QString number = text.trimmed();
    // Stays the minimum unless one of the two readings below succeeds.
    std::int64_t value = min;
    // ASCII digits only; Arabic-Indic digits do not match and go to readShownInteger. Leading
    // zeros stay out of the second group, but its + keeps one digit, so 000 still yields 0.
    static const QRegularExpression decimal(QStringLiteral("^([+-]?)0*([0-9]+)$"));
    if (const QRegularExpressionMatch match = decimal.match(number); match.hasMatch()) {
        const QString digits = match.captured(2);
        // More than 12 significant digits could overflow toLongLong, which then returns 0. 2^50
        // stands in for them: it lies beyond any 32-bit bound, so the clamp below picks the right
        // end.
        const std::int64_t magnitude = digits.size() > 12 ? std::int64_t(1) << 50 : digits.toLongLong();
        value = match.captured(1) == QStringLiteral("-") ? -magnitude : magnitude;
    } else {
        try {
            // When this throws, the assignment never happens and the minimum set above remains.
            value = readShownInteger(number);
        } catch (const numbers::EConvertError &) {
            // no integer: the minimum
        }
    }
    // The value is 64-bit and the bounds 32-bit, so the type is named. In a field from 0 to 5, -12
    // gives 0 and 99 gives 5.
    return std::clamp<std::int64_t>(value, min, max);
}

// Weights of the rated factors in tenths, in row order.
constexpr std::array<int, 8> environmentalTenths {15, 5, 10, 5, 10, 20, -10, -10};
// Tenths keep the sums in whole numbers, free of floating-point rounding: 5 stands for a weight of
// 0.5, 20 for 2.
constexpr std::array<int, 13> technicalTenths {20, 10, 10, 10, 10, 5, 5, 20, 10, 10, 10, 10, 10};

} // namespace

// Drives a real window and keeps a second reckoning of it in whole numbers. Each step makes one
// gesture; a calculation also updates `expected`, and brokenPromise() then compares the window
// with it. The lists and `ui` hold plain pointers into the current window, so they must be
// refilled whenever it is replaced.
class MonkeyTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> mainWindow;
    WindowParts ui; // the window's parts, found anew with each window
    // The sequence of mt19937 for a given seed is fixed by the C++ standard, so a reported seed
    // can be used to replay a run.
    std::mt19937 random;
    // Order matters: expectResultsOf() takes 6 to 13 as the environmental ratings and 14 to 26 as
    // the technical ones.
    QList<SpinEdit *> spins;
    // Field number n sits at index n - 1; the row results of the environmental factors start at
    // 11, those of the technical ones at 19.
    QList<ResultField *> edits;
    QList<QRadioButton *> methods;
    std::deque<QString> lastActions; // for the report of a broken promise

    // What each result field must show: the texts the panels' rules give for the
    // inputs they read when their button was last pressed.
    QHash<ResultField *, QString> expected;
    // Whole points as last calculated. They outlive the button press because PTNA adds both sums
    // although each press renews only one of them.
    std::int64_t ptna = 0, tpnaa = 0, tpnauc = 0;
    // Empty until the factor is first calculated in this window. Scaled to whole numbers: 0.92 is
    // held as 9200 and 0.935 as 935.
    std::optional<std::int64_t> fcaTenThousandths, fctThousandths;

    // Gives 0 to n - 1; n must be positive, so the lists picked from may not be empty.
    int pick(int n) { return int(random() % std::uint32_t(n)); }
    bool chance(int percent) { return pick(100) < percent; }

    // Keeps the latest twelve actions, enough to see what led to a failure without printing the
    // whole run.
    void note(const QString &action)
    {
        lastActions.push_back(action);
        if (lastActions.size() > 12)
            lastActions.pop_front();
    }

    // A key press needs a widget to go to, so the window itself takes it when nothing has the
    // focus.
    QWidget *focused() const { return QApplication::focusWidget() ? QApplication::focusWidget() : mainWindow.get(); }
    // Null when the focus is on another kind of widget or nowhere; paste() then chooses a field
    // itself.
    SpinEdit *focusedSpin() { return qobject_cast<SpinEdit *>(QApplication::focusWidget()); }
    SpinEdit *someSpin() { return spins[pick(int(spins.size()))]; }

    static std::int64_t valueOf(SpinEdit *spin) { return spin->textValue(); }

    // ---- the user's gestures ----

    void typeKeys()
    {
        static const QString characters = QStringLiteral("0123456789+-.,eE $xabcXYZ");
        static const Qt::Key keys[]
            = {Qt::Key_Return, Qt::Key_Enter,     Qt::Key_Up,     Qt::Key_Down,     Qt::Key_Left,
               Qt::Key_Right,  Qt::Key_Home,      Qt::Key_End,    Qt::Key_Tab,      Qt::Key_Backtab,
               Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Escape};
        const int count = 1 + pick(8);
        QString typed;
        for (int i = 0; i < count; ++i) {
            if (chance(70)) {
                const QChar c = characters[pick(int(characters.size()))];
                typed += c;
                // The focus is asked for at every stroke, since an earlier Tab or similar key may
                // have moved it. The characters are all ASCII, so toLatin1() loses nothing.
                QTest::keyClick(focused(), c.toLatin1());
            } else {
                const Qt::Key key = keys[pick(int(std::size(keys)))];
                typed += QStringLiteral("<%1>").arg(QKeySequence(key).toString());
                QTest::keyClick(focused(), key);
            }
        }
        // The widget named is the one focused after the last key.
        note(QStringLiteral("type %1 into %2")
                 .arg(typed,
                      QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                  : QStringLiteral("nothing")));
    }

    QString randomPaste()
    {
        static const QString arabicIndicDigits = QStringLiteral("٠١٢٣٤٥٦٧٨٩");
        static const QString rightToLeft = QStringLiteral("\u202Eשלום مرحبا\u200F١٢\u202C");
        static const QString ascii = QStringLiteral("0123456789+-.,eE $x\t");
        QString text;
        // Seven shapes have a case of their own; 7 falls to the default, a random mix of the ASCII
        // characters above.
        switch (pick(8)) {
        case 0: // a number, maybe past 32 bits, maybe padded
            // Ranges from about minus three times 2^32 up to 2^32, so both ends of a 32-bit
            // integer are passed.
            text = QString::number(std::int64_t(random()) - std::int64_t(random()) * (chance(50) ? 1 : 3));
            // In front of a negative number these make text such as 00-12, which is no decimal
            // integer to committedValue().
            if (chance(30))
                text.prepend(chance(50) ? QStringLiteral("  +") : QStringLiteral("00"));
            if (chance(30))
                text.append(chance(50) ? QStringLiteral("\n") : QStringLiteral(" \t"));
            break;
        case 1: // hexadecimal patterns
            // At most eight hexadecimal digits, since random() gives 32 bits; the second form adds
            // a minus sign.
            text = (chance(50) ? QStringLiteral("$") : QStringLiteral("-0x")) + QString::number(random(), 16);
            break;
        case 2: // control characters among digits
            // Codes 0 to 31, so NUL, tabs and line breaks land between digits, not just around
            // them.
            for (int i = 0, n = 1 + pick(10); i < n; ++i)
                text += chance(50) ? QChar(char16_t(pick(32))) : QChar(char16_t(u'0' + pick(10)));
            break;
        case 3:
            for (int i = 0, n = 1 + pick(6); i < n; ++i)
                text += arabicIndicDigits[pick(10)];
            break;
        case 4:
            text = rightToLeft;
            break;
        case 5: // a hundred thousand characters; the field keeps what fits
            text = QString(100000, chance(50) ? u'9' : u'-');
            break;
        case 6:
            break; // empty
        default:
            for (int i = 0, n = 1 + pick(12); i < n; ++i)
                text += ascii[pick(int(ascii.size()))];
            break;
        }
        return text;
    }

    void paste()
    {
        // Prefers the field in use, so that a paste can land in the middle of half-typed text.
        SpinEdit *spin = focusedSpin() ? focusedSpin() : someSpin();
        spin->setFocus(Qt::MouseFocusReason);
        const QString text = randomPaste();
        QGuiApplication::clipboard()->setText(text);
        // Half the pastes replace the whole text; the others go in at the cursor or over the
        // selection already there.
        if (chance(50))
            spin->selectAll();
        QTest::keyClick(spin, Qt::Key_V, Qt::ControlModifier);
        note(QStringLiteral("paste %1 characters (\"%2\") into %3")
                 .arg(text.size())
                 .arg(text.left(24).toHtmlEscaped(), spin->objectName()));
    }

    void clickIntoSpin()
    {
        SpinEdit *spin = someSpin();
        // Near the left edge at half height, away from the arrows that clickArrow() aims at on the
        // right.
        QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(8, spin->height() / 2));
        note(QStringLiteral("click into ") + spin->objectName());
    }

    void clickArrow()
    {
        SpinEdit *spin = someSpin();
        const bool up = chance(50);
        // Five pixels from the right edge; the distance from top or bottom chooses the arrow.
        QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() - 5, up ? 5 : spin->height() - 5));
        note(QStringLiteral("click %1 arrow of %2").arg(up ? "up" : "down", spin->objectName()));
    }

    void switchMethod()
    {
        QRadioButton *method = methods[pick(int(methods.size()))];
        // May pick the method already chosen. `expected` stays as it is: the results on screen
        // must not change until the use case panel is calculated again.
        click(method);
        note(QStringLiteral("switch method to ") + method->text());
    }

    void askToClose()
    {
        // Counted before the click so that exactly one new box can be required afterwards.
        const qsizetype seenBefore = MessageBox::shown().size();
        // Unsaved changes are offered to be saved first; Escape keeps the window either way.
        const bool unsaved = mainWindow->document()->hasUnsavedChanges();
        // The answer has to be ready before the click, because the box opens while the click is
        // being handled.
        MessageBox::setNextAnswer(unsaved ? MessageBox::Cancel : MessageBox::No); // what Escape gives
        click(ui.closeButton);
        note(QStringLiteral("click Fechar, answer Escape"));
        // A failed check here leaves this function only; the main loop notices it through
        // currentTestFailed().
        QVERIFY2(MessageBox::shown().size() == seenBefore + 1, "Fechar asked nothing");
        QCOMPARE(MessageBox::shown().last().text,
                 unsaved ? QStringLiteral("Salvar as alterações da estimativa sem nome?")
                         : QStringLiteral("Deseja realmente sair?"));
        QVERIFY(mainWindow->isVisible());
    }

    void calculate()
    {
        SpeedButton *const buttons[] = {ui.actors->calculateButton, ui.useCases->calculateButton,
                                        ui.fca->calculateButton, ui.fct->calculateButton, ui.ptuc->calculateButton};
        SpeedButton *button = buttons[pick(int(std::size(buttons)))];
        // Read before the click, since it decides whether a box is due. Either factor being empty
        // is enough.
        const bool factorMissing = ui.fca->factor->text().isEmpty() || ui.fct->factor->text().isEmpty();
        const qsizetype seenBefore = MessageBox::shown().size();
        // An answer is set only when a box is due; the other calculations must show none.
        if (button == ui.ptuc->calculateButton && factorMissing)
            MessageBox::setNextAnswer(MessageBox::Ok);
        click(button);
        note(QStringLiteral("click Calcular ") + button->objectName());

        if (button == ui.ptuc->calculateButton && factorMissing) {
            QVERIFY2(MessageBox::shown().size() == seenBefore + 1, "PTUC without a factor showed no error box");
            QCOMPARE(MessageBox::shown().last().title, Application::title());
            QCOMPARE(MessageBox::shown().last().text, QStringLiteral("'' is not a valid floating point value."));
        } else {
            QVERIFY2(MessageBox::shown().size() == seenBefore, "a calculation showed a box");
        }
        // Also called after a refused PTUC: with a factor missing, no branch there applies and the
        // old expectations stand.
        expectResultsOf(button);
    }

    // ---- what the panels' rules give ----

    void expectResultsOf(SpeedButton *button)
    {
        // `units` counts steps of 10^-decimals, so 160 with one decimal is expected as 16.
        const auto put = [this](ResultField *edit, std::int64_t units, int decimals = 0) {
            expected[edit] = exactText(units, decimals);
        };
        if (button == ui.actors->calculateButton) {
            // Weights 1, 2 and 3: counts of 2, 3 and 4 give 2, 6 and 12, and a sum of 20.
            const std::int64_t a = valueOf(ui.actors->counts[0]), b = 2 * valueOf(ui.actors->counts[1]),
                               c = 3 * valueOf(ui.actors->counts[2]);
            put(ui.actors->rowResults[0], a);
            put(ui.actors->rowResults[1], b);
            put(ui.actors->rowResults[2], c);
            tpnaa = a + b + c;
            put(ui.actors->sum, tpnaa);
            // The sum is also shown in the PTNA panel, which has no button of its own here.
            put(ui.ptna->tpnaa, tpnaa);
        } else if (button == ui.useCases->calculateButton) {
            // The second method multiplies the row weights by 5. Counts of 5, 6 and 7 give 25, 60
            // and 105, sum 190; with the first method 5, 12 and 21, sum 38.
            const int weight = ui.useCases->method->itemIndex() == 1 ? 5 : 1;
            const std::int64_t a = weight * valueOf(ui.useCases->counts[0]),
                               b = 2 * weight * valueOf(ui.useCases->counts[1]),
                               c = 3 * weight * valueOf(ui.useCases->counts[2]);
            put(ui.useCases->rowResults[0], a);
            put(ui.useCases->rowResults[1], b);
            put(ui.useCases->rowResults[2], c);
            tpnauc = a + b + c;
            put(ui.useCases->sum, tpnauc);
            put(ui.ptna->tpnauc, tpnauc);
        } else if (button == ui.fca->calculateButton) {
            // Ratings 3, 3, 4, 2, 5, 1, 0, 2 give 45 + 15 + 40 + 10 + 50 + 20 + 0 - 20 = 160
            // tenths. The total shows 16 and the factor is 14000 - 4800 = 9200, shown as 0.92.
            std::int64_t totalTenths = 0;
            for (int row = 0; row < 8; ++row) {
                const std::int64_t tenths = environmentalTenths[row] * valueOf(spins[6 + row]);
                put(edits[11 + row], tenths, 1);
                totalTenths += tenths;
            }
            put(ui.fca->total, totalTenths, 1);
            fcaTenThousandths = 14000 - 30 * totalTenths; // 1.4 - 0.03 x total
            put(ui.fca->factor, *fcaTenThousandths, 4);
        } else if (button == ui.fct->calculateButton) {
            std::int64_t totalTenths = 0;
            for (int row = 0; row < 13; ++row) {
                const std::int64_t tenths = technicalTenths[row] * valueOf(spins[14 + row]);
                put(edits[19 + row], tenths, 1);
                totalTenths += tenths;
            }
            put(ui.fct->total, totalTenths, 1);
            // A tenth times 0.01 is one thousandth, so the total adds directly: 335 tenths give
            // 935, shown as 0.935.
            fctThousandths = 600 + totalTenths; // 0.6 + 0.01 x total
            put(ui.fct->factor, *fctThousandths, 3);
        } else if (button == ui.ptuc->calculateButton && fcaTenThousandths && fctThousandths) {
            // The scales multiply: 10^-4 times 10^-3. With PTNA 210 and factors 9200 and 935 this
            // is 1806420000, shown as 180.642; the effort, 20 times that, shows 3612.84.
            const std::int64_t ptuc = ptna * *fcaTenThousandths * *fctThousandths; // in 10^-7
            put(ui.ptuc->ptuc, ptuc, 7);
            put(ui.ptuc->effort, ptuc * 20, 7);
        }
        if (button == ui.actors->calculateButton || button == ui.useCases->calculateButton) {
            // Either button renews PTNA at once; a panel not yet calculated counts as 0. PTUC and
            // the effort keep their old texts until their own button is pressed.
            ptna = tpnaa + tpnauc;
            put(ui.ptna->ptna, ptna);
        }
    }

    // A new window as it opens, and what it shows then. Starting over is the only
    // way back to uncomputed factors, where PTUC must fail.
    void openFresh()
    {
        // The old window goes first, so two never exist together. From here until the lists are
        // refilled, the pointers in them and in `ui` must not be used.
        mainWindow.reset();
        mainWindow = openWindow();
        ui = parts(mainWindow);
        const auto inputs = ui.inputFields();
        spins = QList<SpinEdit *>(inputs.begin(), inputs.end());
        edits.clear();
        // Fields are numbered from 1, and this order is what the fixed indexes in
        // expectResultsOf() rely on.
        for (int number = 1; number <= estimate::fieldCount; ++number)
            edits << ui.resultField(estimate::fieldAt(number));
        methods = ui.useCases->method->findChildren<QRadioButton *>();
        // The keys are pointers to fields of the old window; a new field could even get the same
        // address.
        expected.clear();
        for (ResultField *edit : edits)
            expected[edit] = QString();
        // These three show 0 from the start; all the other result fields open empty.
        for (ResultField *edit : {ui.ptna->tpnaa, ui.ptna->tpnauc, ui.ptna->ptna})
            expected[edit] = QStringLiteral("0");
        ptna = tpnaa = tpnauc = 0;
        fcaTenThousandths.reset();
        fctThousandths.reset();
    }

    // ---- the promises ----

    // Commits every spin field (a calculation would) and returns the first
    // broken promise, or nothing.
    QString brokenPromise()
    {
        for (SpinEdit *spin : spins) {
            // Taken before commit() rewrites it, since committedValue() has to judge the text as
            // it was entered.
            const QString before = spin->text();
            // Only the field with the focus may still hold unfinished text. Any other must have
            // committed when it was left, so commit() may not change it.
            const bool typingInIt = spin->hasFocus();
            spin->commit();
            if (!typingInIt && spin->text() != before)
                return QStringLiteral("%1 was left uncommitted: \"%2\"").arg(spin->objectName(), before.left(40));
            std::int32_t value = 0;
            try {
                value = readShownInteger(spin->text());
            } catch (const numbers::EConvertError &) {
                return QStringLiteral("%1 committed to no integer: \"%2\"").arg(spin->objectName(), spin->text());
            }
            // The shown text and the value the field reports must agree, besides lying in range.
            if (value < spin->minimum() || value > spin->maximum() || spin->textValue() != value)
                return QStringLiteral("%1 committed outside %2..%3: \"%4\"")
                    .arg(spin->objectName())
                    .arg(spin->minimum())
                    .arg(spin->maximum())
                    .arg(spin->text());
            // Range alone would let a wrong number through; this compares it with the separate
            // reading of the same text.
            if (value != committedValue(before, spin->minimum(), spin->maximum()))
                return QStringLiteral("%1 committed \"%2\" to \"%3\"")
                    .arg(spin->objectName(), before.left(40), spin->text());
        }
        for (ResultField *edit : edits) {
            const QString text = edit->text();
            if (!text.isEmpty()) {
                try {
                    // Checked before the comparison below, so that an unreadable text is reported
                    // as such.
                    readShownDecimal(text);
                } catch (const numbers::EConvertError &) {
                    return QStringLiteral("%1 shows \"%2\", which does not read back").arg(edit->objectName(), text);
                }
            }
            // Compares every result field, not just those of the last button, so a gesture that
            // disturbs another panel's result is caught too.
            if (text != expected.value(edit))
                return QStringLiteral("%1 shows \"%2\" where its rule gives \"%3\"")
                    .arg(edit->objectName(), text, expected.value(edit));
        }
        if (const QString faults = dialogScriptFaults(); !faults.isEmpty())
            return faults;
        if (!mainWindow->isVisible())
            return QStringLiteral("the window closed");
        return {};
    }

private slots:
    void init()
    {
        scriptDialogs();
        openFresh();
    }

    void cleanup()
    {
        // Dropped before the window, as its pointers lead into it.
        ui = {};
        mainWindow.reset();
        scriptDialogs();
    }

    void window_keeps_its_promises_under_random_use()
    {
        // Proves that the lists cover every spin and result field of the window; one added without
        // a place in them would otherwise go unchecked.
        QCOMPARE(mainWindow->findChildren<SpinEdit *>().size(), spins.size());
        QCOMPARE(mainWindow->findChildren<ResultField *>().size(), edits.size());
        QCOMPARE(methods.size(), 2);
        // A fault present at opening is reported here instead of being blamed on the first random
        // action.
        const QString atStart = brokenPromise();
        QVERIFY2(atStart.isEmpty(), qPrintable(atStart));

        const std::uint32_t seed = envNumber("MONKEY_SEED", defaultSeed);
        const int steps = int(envNumber("MONKEY_STEPS", defaultSteps));
        // Seeded after init(), whose openFresh() draws no numbers, so the first step starts at the
        // beginning of the sequence.
        random.seed(seed);
        QElapsedTimer clock;
        clock.start();
        int calculations = 0, errorBoxes = 0;
        for (int step = 0; step < steps; ++step) {
            // After a box the window manager hands the window back; the offscreen
            // platform has none, so the user clicks it back.
            if (!mainWindow->isActiveWindow()) {
                mainWindow->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(mainWindow.get()));
            }
            const qsizetype boxesBefore = MessageBox::shown().size();
            // One draw shares out the gestures in percent: typing 40, pasting 15, clicking into a
            // field 7, arrows 10, method 4, closing 2, new window 1, calculating 21.
            const int action = pick(100);
            if (action < 40) {
                typeKeys();
            } else if (action < 55) {
                paste();
            } else if (action < 62) {
                clickIntoSpin();
            } else if (action < 72) {
                clickArrow();
            } else if (action < 76) {
                switchMethod();
            } else if (action < 78) {
                askToClose();
            } else if (action < 79) {
                // Kept rare, because each new window wipes the results and factors gathered so
                // far.
                openFresh();
                note(QStringLiteral("start over with a new window"));
            } else {
                calculate();
                ++calculations;
                // calculate() allows a box only for PTUC without a factor, so the difference
                // counts exactly those.
                errorBoxes += int(MessageBox::shown().size() - boxesBefore);
            }
            QCoreApplication::processEvents(); // let the window repaint what changed
            // QVERIFY in a gesture returns from the gesture alone. Without this test the run would
            // go on after a failure, and the report with seed and actions would be lost.
            const QString broken = QTest::currentTestFailed() ? QStringLiteral("a check failed") : brokenPromise();
            if (!broken.isEmpty()) {
                QStringList report {QStringLiteral("seed %1, step %2: %3").arg(seed).arg(step).arg(broken),
                                    QStringLiteral("last actions:")};
                for (const QString &action : lastActions)
                    report << QStringLiteral("  ") + action;
                QFAIL(qPrintable(report.join(u'\n')));
            }
        }
        // The counts show whether the run reached the calculations and the refused PTUC at all.
        qInfo("seed %u: %d steps in %lld ms, %d calculations, %d error boxes", seed, steps, qlonglong(clock.elapsed()),
              calculations, errorBoxes);
    }
};

USECASEPOINT_TEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
