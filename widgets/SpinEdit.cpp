// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/SpinEdit.h"

#include "widgets/Locale.h"
#include "widgets/Notice.h"

#include "numbers/numbers.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStyleOptionSpinBox>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace {

// What a spin field's text stands for. A count pasted from elsewhere often
// carries blanks or a line break around it, and a long run of digits is still a
// count, only a large one: it reads as the nearer 32-bit bound, which every
// field's range then clamps. Anything else is no integer.
std::optional<std::int32_t> readSpinText(const QString &text)
{
    const QString number = text.trimmed();
    try {
        return readShownInteger(number);
    } catch (const numbers::EConvertError &) {
        // Not a 32-bit integer; it may still be a longer one.
    }
    QStringView digits = number;
    const bool negative = digits.startsWith(u'-');
    if (negative || digits.startsWith(u'+'))
        digits = digits.mid(1);
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    return negative ? std::numeric_limits<std::int32_t>::min() : std::numeric_limits<std::int32_t>::max();
}

bool isUndoKey(const QKeyEvent *key)
{
    return key->matches(QKeySequence::Undo);
}

// Every desktop's redo, wherever the user learnt it.
bool isRedoKey(const QKeyEvent *key)
{
    const QKeySequence pressed(key->keyCombination());
    return key->matches(QKeySequence::Redo) || pressed == QKeySequence(Qt::CTRL | Qt::Key_Y)
        || pressed == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
}

} // namespace

SpinEdit::SpinEdit(QWidget *parent)
    : QAbstractSpinBox(parent)
{
    lineEdit()->setText(QStringLiteral("0"));
    // The correction it tells holds until the user changes the text again.
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
        if (!correcting && !accessibleDescription().isEmpty())
            setAccessibleDescription({});
    });
    repeat.setSingleShot(true);
    connect(&repeat, &QTimer::timeout, this, &SpinEdit::repeatStep);
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::noteValue);
}

void SpinEdit::setMaximum(std::int32_t max)
{
    maxValue = max;
    noteValue();
}

void SpinEdit::setValue(std::int32_t value)
{
    lineEdit()->setText(shownInteger(value));
    commit();
}

void SpinEdit::setValue(double value)
{
    // The bus may not write what the keyboard may not type.
    if (isReadOnly())
        return;
    if (!std::isfinite(value))
        lineEdit()->setText(QString());
    else if (value == std::trunc(value))
        lineEdit()->setText(QString::number(value, 'f', 0));
    else
        lineEdit()->setText(shownDecimal(value));
    commit();
}

void SpinEdit::noteValue()
{
    const std::int32_t now = committedValue();
    if (now == notedValue)
        return;
    notedValue = now;
    emit valueChanged(now);
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, now);
        QAccessible::updateAccessibility(&event);
    }
}

void SpinEdit::setText(const QString &text)
{
    lineEdit()->setText(text);
    committedText = lineEdit()->text();
}

std::int32_t SpinEdit::committedValue() const
{
    return std::clamp(textValue(), minValue, maxValue);
}

std::int32_t SpinEdit::textValue() const
{
    return readSpinText(text()).value_or(minValue);
}

std::int32_t SpinEdit::value()
{
    commit();
    return textValue();
}

void SpinEdit::commit()
{
    const std::optional<std::int32_t> value = readSpinText(text());
    Correction correction {text().trimmed(), {}, {}};
    if (!value) {
        correction.committed = shownInteger(minValue);
        correction.reason
            = tr("não é um número inteiro de %1 a %2").arg(shownInteger(minValue), shownInteger(maxValue));
    } else if (*value < minValue) {
        correction.committed = shownInteger(minValue);
        correction.reason = tr("fica abaixo do mínimo %1").arg(shownInteger(minValue));
    } else if (*value > maxValue) {
        correction.committed = shownInteger(maxValue);
        correction.reason = tr("passa do máximo %1").arg(shownInteger(maxValue));
    } else {
        // In range it stays as typed; only the blanks around it go, and that is no correction.
        if (correction.typed != text())
            lineEdit()->setText(correction.typed);
        noteCommit();
        return;
    }
    {
        const QScopedValueRollback rewriting(correcting, true);
        lineEdit()->setText(correction.committed);
    }
    tell(correction);
    noteCommit();
}

void SpinEdit::noteCommit()
{
    // What was typed is settled: the line edit's own undo starts afresh, so that
    // undoing further goes to the window's history instead of old keystrokes.
    if (lineEdit()->isUndoAvailable() || lineEdit()->isRedoAvailable()) {
        const QScopedValueRollback rewriting(correcting, true);
        lineEdit()->setText(text());
    }
    if (text() == committedText)
        return;
    const QString before = std::exchange(committedText, text());
    emit edited(before, committedText);
}

QString SpinEdit::Correction::notice() const
{
    if (typed.isEmpty())
        return SpinEdit::tr("Campo vazio: ficou %1").arg(committed);
    // A long paste is quoted by its start, enough to recognise it.
    constexpr qsizetype quoted = 20;
    const QString shown = typed.size() > quoted ? typed.left(quoted) + u'…' : typed;
    return SpinEdit::tr("«%1» %2: ficou %3").arg(shown, reason, committed);
}

void SpinEdit::tell(const Correction &correction)
{
    const QString notice = correction.notice();
    showNotice(this, notice);
    // A screen reader finds it in the field's description, ahead of the help.
    setAccessibleDescription(toolTip().isEmpty() ? notice : notice + u'\n' + toolTip());
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    emit corrected(correction);
}

QValidator::State SpinEdit::validate(QString &, int &) const
{
    // Typed keys are filtered in keyPressEvent; pasted text is taken as it is.
    return QValidator::Acceptable;
}

void SpinEdit::stepBy(int steps)
{
    // The arrows and the keys step past QAbstractSpinBox's own read-only check.
    if (isReadOnly())
        return;
    const qint64 next = std::clamp<qint64>(qint64(textValue()) + steps, minValue, maxValue);
    lineEdit()->setText(shownInteger(std::int32_t(next)));
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    // Stepping clamps to the range, so both arrows always work.
    return StepUpEnabled | StepDownEnabled;
}

void SpinEdit::initStyleOption(QStyleOptionSpinBox *option) const
{
    QAbstractSpinBox::initStyleOption(option);
    option->state &= ~QStyle::State_Sunken;
    if (pressedArrow != QStyle::SC_None && arrowAt(pointer) == pressedArrow) {
        option->activeSubControls = pressedArrow;
        option->state |= QStyle::State_Sunken;
    }
}

bool SpinEdit::event(QEvent *event)
{
    // Undo and redo take back the typing while there is typing to take back;
    // otherwise the key goes on to the window's shortcuts.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (isUndoKey(key) || isRedoKey(key)) {
            event->setAccepted(isUndoKey(key) ? lineEdit()->isUndoAvailable() : lineEdit()->isRedoAvailable());
            return true;
        }
    }
    return QAbstractSpinBox::event(event);
}

void SpinEdit::contextMenuEvent(QContextMenuEvent *event)
{
    if (actions().isEmpty()) {
        QAbstractSpinBox::contextMenuEvent(event);
        return;
    }
    // The field's own entries (a reason to give, say) after the editing ones.
    QPointer<QMenu> menu = lineEdit()->createStandardContextMenu();
    menu->addSeparator();
    menu->addAction(QAbstractSpinBox::tr("&Step up"), this, [this] { stepBy(1); });
    menu->addAction(QAbstractSpinBox::tr("Step &down"), this, [this] { stepBy(-1); });
    menu->addSeparator();
    menu->addActions(actions());
    menu->exec(event->globalPos());
    delete menu;
    event->accept();
}

void SpinEdit::keyPressEvent(QKeyEvent *event)
{
    if (isUndoKey(event)) {
        lineEdit()->undo();
        return;
    }
    if (isRedoKey(event)) {
        lineEdit()->redo();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
        stepBy(1);
        return;
    case Qt::Key_Down:
        stepBy(-1);
        return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        QApplication::beep();
        return;
    default:
        break;
    }
    // Alt with a printable key belongs to the menus and the mnemonics: it goes up
    // to the window instead of being typed.
    if ((event->modifiers() & Qt::AltModifier)
        && (event->key() < Qt::Key_Escape || (!event->text().isEmpty() && event->text().front().isPrint()))) {
        event->ignore();
        return;
    }
    // Shortcuts (Ctrl+V, Ctrl+A...) are not typing.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QAbstractSpinBox::keyPressEvent(event);
        return;
    }
    const QString separator = QString::fromUcs4(std::u32string(1, decimalSeparator()).c_str());
    for (const QChar c : event->text()) {
        const bool allowed
            = !c.isPrint() || (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || separator.contains(c);
        if (!allowed) {
            QApplication::beep();
            return;
        }
    }
    // A digit typed after the lone "0" the field showed (the caret put there by a
    // click) replaces it: a count of 3 is meant, not "03". A 0 the user typed
    // stays ("007"). Typed over a selection, so that undo brings the 0 back.
    const QString typed = event->text();
    if (!isReadOnly() && typed.size() == 1 && typed.front() >= u'0' && typed.front() <= u'9'
        && lineEdit()->text() == u"0" && !lineEdit()->isUndoAvailable() && !lineEdit()->hasSelectedText()
        && lineEdit()->cursorPosition() == 1)
        lineEdit()->selectAll();
    QAbstractSpinBox::keyPressEvent(event);
}

void SpinEdit::focusInEvent(QFocusEvent *event)
{
    QAbstractSpinBox::focusInEvent(event);
    // Coming from the keyboard (Tab, a mnemonic, the program), typing replaces the
    // text; so it does the first time, when the window opens with the focus here.
    // A click places the caret, and a window or menu giving the focus back keeps it.
    const Qt::FocusReason reason = event->reason();
    const bool fromKeyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
        || reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason;
    if (fromKeyboard || (!focusedBefore && reason == Qt::ActiveWindowFocusReason))
        selectAll();
    focusedBefore = true;
}

void SpinEdit::focusOutEvent(QFocusEvent *event)
{
    // Another window (a dialog, a menu) taking the focus is not leaving the field.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        commit();
    QAbstractSpinBox::focusOutEvent(event);
}

QStyle::SubControl SpinEdit::arrowAt(const QPoint &pos) const
{
    QStyleOptionSpinBox option;
    QAbstractSpinBox::initStyleOption(&option);
    const QStyle::SubControl hit = style()->hitTestComplexControl(QStyle::CC_SpinBox, &option, pos, this);
    return hit == QStyle::SC_SpinBoxUp || hit == QStyle::SC_SpinBoxDown ? hit : QStyle::SC_None;
}

void SpinEdit::mousePressEvent(QMouseEvent *event)
{
    const QStyle::SubControl arrow = arrowAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || arrow == QStyle::SC_None) {
        QAbstractSpinBox::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    pressedArrow = arrow;
    pointer = event->position().toPoint();
    repeat.start(firstRepeatMs);
    update();
}

void SpinEdit::mouseMoveEvent(QMouseEvent *event)
{
    if (pressedArrow == QStyle::SC_None) {
        QAbstractSpinBox::mouseMoveEvent(event);
        return;
    }
    pointer = event->position().toPoint();
    update();
}

void SpinEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || pressedArrow == QStyle::SC_None) {
        QAbstractSpinBox::mouseReleaseEvent(event);
        return;
    }
    repeat.stop();
    const QStyle::SubControl arrow = pressedArrow;
    pressedArrow = QStyle::SC_None;
    update();
    if (arrowAt(event->position().toPoint()) == arrow)
        stepBy(arrow == QStyle::SC_SpinBoxUp ? 1 : -1);
}

void SpinEdit::repeatStep()
{
    if (pressedArrow == QStyle::SC_None)
        return;
    if (arrowAt(pointer) == pressedArrow)
        stepBy(pressedArrow == QStyle::SC_SpinBoxUp ? 1 : -1);
    repeat.start(repeatMs);
}
