#include "Controls.h"

#include "SysUtils.h"

#include "numbers/numbers.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QStyleOptionSpinBox>
#include <qdrawutil.h>

#include <algorithm>
#include <limits>
#include <optional>

// ---- TSpinEdit ----

namespace {

// What a spin field's text stands for. A count pasted from elsewhere often
// carries blanks or a line break around it, and a long run of digits is still a
// count, only a large one: it reads as the nearer 32-bit bound, which every
// field's range then clamps. Anything else is no integer.
std::optional<std::int32_t> readSpinText(const QString &text)
{
    const QString number = text.trimmed();
    try {
        return StrToInt(number);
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

} // namespace

TSpinEdit::TSpinEdit(QWidget *parent)
    : QAbstractSpinBox(parent)
{
    lineEdit()->setText(QStringLiteral("0"));
    repeat.setSingleShot(true);
    connect(&repeat, &QTimer::timeout, this, &TSpinEdit::repeatStep);
}

std::int32_t TSpinEdit::textValue() const
{
    return readSpinText(text()).value_or(minValue);
}

std::int32_t TSpinEdit::Value()
{
    commit();
    return textValue();
}

void TSpinEdit::commit()
{
    const std::optional<std::int32_t> value = readSpinText(text());
    if (!value || *value < minValue)
        lineEdit()->setText(IntToStr(minValue));
    else if (*value > maxValue)
        lineEdit()->setText(IntToStr(maxValue));
    else if (text().trimmed() != text())
        lineEdit()->setText(text().trimmed());
}

QValidator::State TSpinEdit::validate(QString &, int &) const
{
    // Typed keys are filtered in keyPressEvent; pasted text is taken as it is.
    return QValidator::Acceptable;
}

void TSpinEdit::stepBy(int steps)
{
    const qint64 next = std::clamp<qint64>(qint64(textValue()) + steps, minValue, maxValue);
    lineEdit()->setText(IntToStr(std::int32_t(next)));
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const
{
    // Stepping clamps to the range, so both arrows always work.
    return StepUpEnabled | StepDownEnabled;
}

void TSpinEdit::initStyleOption(QStyleOptionSpinBox *option) const
{
    QAbstractSpinBox::initStyleOption(option);
    option->state &= ~QStyle::State_Sunken;
    if (pressedArrow != QStyle::SC_None && arrowAt(pointer) == pressedArrow) {
        option->activeSubControls = pressedArrow;
        option->state |= QStyle::State_Sunken;
    }
}

void TSpinEdit::keyPressEvent(QKeyEvent *event)
{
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
    const QString separator = QString::fromUcs4(std::u32string(1, DecimalSeparator()).c_str());
    for (const QChar c : event->text()) {
        const bool allowed
            = !c.isPrint() || (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || separator.contains(c);
        if (!allowed) {
            QApplication::beep();
            return;
        }
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void TSpinEdit::focusInEvent(QFocusEvent *event)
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

void TSpinEdit::focusOutEvent(QFocusEvent *event)
{
    // Another window (a dialog, a menu) taking the focus is not leaving the field.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        commit();
    QAbstractSpinBox::focusOutEvent(event);
}

QStyle::SubControl TSpinEdit::arrowAt(const QPoint &pos) const
{
    QStyleOptionSpinBox option;
    QAbstractSpinBox::initStyleOption(&option);
    const QStyle::SubControl hit = style()->hitTestComplexControl(QStyle::CC_SpinBox, &option, pos, this);
    return hit == QStyle::SC_SpinBoxUp || hit == QStyle::SC_SpinBoxDown ? hit : QStyle::SC_None;
}

void TSpinEdit::mousePressEvent(QMouseEvent *event)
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

void TSpinEdit::mouseMoveEvent(QMouseEvent *event)
{
    if (pressedArrow == QStyle::SC_None) {
        QAbstractSpinBox::mouseMoveEvent(event);
        return;
    }
    pointer = event->position().toPoint();
    update();
}

void TSpinEdit::mouseReleaseEvent(QMouseEvent *event)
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

void TSpinEdit::repeatStep()
{
    if (pressedArrow == QStyle::SC_None)
        return;
    if (arrowAt(pointer) == pressedArrow)
        stepBy(pressedArrow == QStyle::SC_SpinBoxUp ? 1 : -1);
    repeat.start(repeatMs);
}

// ---- TEdit ----

TEdit::TEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setReadOnly(true);
    // A click focuses it, so Ctrl+C reaches it; Tab walks the inputs only.
    setFocusPolicy(Qt::ClickFocus);
    followPalette();
    connect(this, &QLineEdit::textChanged, this, &TEdit::updateMark);
}

void TEdit::setStale(bool outOfDate)
{
    stale = outOfDate;
    updateMark();
}

void TEdit::updateMark()
{
    const bool shown = stale && !text().isEmpty();
    if (shown == markShown)
        return;
    markShown = shown;
    // Only the slant is the field's own; family and size stay its panel's.
    QFont slanted;
    if (shown)
        slanted.setItalic(true);
    setFont(slanted);
    setTextMargins(0, 0, shown ? markerSize + 2 : 0, 0);
    update();
    emit staleMarkChanged(shown);
}

void TEdit::copyResult() const
{
    QGuiApplication::clipboard()->setText(hasSelectedText() ? selectedText() : text());
}

QMenu *TEdit::createResultMenu()
{
    auto *menu = new QMenu(this);
    QAction *copy = menu->addAction(QStringLiteral("&Copiar"), this, &TEdit::copyResult);
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(!text().isEmpty());
    return menu;
}

void TEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        copyResult();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QPointer<QMenu> menu = createResultMenu();
    menu->exec(event->globalPos());
    delete menu;
}

void TEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !settingPalette)
        followPalette();
}

void TEdit::followPalette()
{
    // The look of a read-only field: text in the window's text colour on the
    // window's background, the pair a theme keeps readable. Only these two roles
    // are the field's own, so the rest still follows the window and the theme.
    const QPalette inherited = palette();
    QPalette own;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        own.setColor(group, QPalette::Base, inherited.color(group, QPalette::Window));
        own.setColor(group, QPalette::Text, inherited.color(group, QPalette::WindowText));
    }
    settingPalette = true;
    setPalette(own);
    settingPalette = false;
}

void TEdit::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (!markShown)
        return;
    // A small triangle in the top right corner, in the text's colour, so it reads
    // as well as the text does.
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::Text));
    const QRect inside = rect().adjusted(2, 2, -2, -2);
    const QPoint corner = inside.topRight();
    painter.drawPolygon(
        QPolygon({corner + QPoint(1 - markerSize, 0), corner + QPoint(1, 0), corner + QPoint(1, markerSize)}));
}

// ---- TSpeedButton ----

namespace {
constexpr QColor captionColour {0, 0, 128}; // navy
constexpr int glyphSpacing = 4;
} // namespace

TSpeedButton::TSpeedButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
}

void TSpeedButton::setGlyph(const QPixmap &normal, const QPixmap &disabled)
{
    glyphNormal = normal;
    glyphDisabled = disabled;
    update();
}

QSize TSpeedButton::sizeHint() const
{
    return {89, 22};
}

void TSpeedButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const bool pressed = isDown();
    if (pressed)
        qDrawShadePanel(&painter, rect(), palette(), true, 1);
    else if (underMouse() && isEnabled())
        qDrawShadePanel(&painter, rect(), palette(), false, 1);

    // The glyph and the caption are centred together; pressing shifts them by a pixel.
    const QPixmap &glyph = isEnabled() ? glyphNormal : glyphDisabled;
    const QSize glyphSize = glyph.isNull() ? QSize() : glyph.deviceIndependentSize().toSize();
    const int textWidth = fontMetrics().horizontalAdvance(text());
    const int spacing = glyph.isNull() || text().isEmpty() ? 0 : glyphSpacing;
    const int contentWidth = glyphSize.width() + spacing + textWidth;
    const int shift = pressed ? 1 : 0;
    int x = (width() - contentWidth) / 2 + shift;
    if (!glyph.isNull()) {
        painter.drawPixmap(x, (height() - glyphSize.height()) / 2 + shift, glyph);
        x += glyphSize.width() + spacing;
    }
    painter.setPen(isEnabled() ? captionColour : palette().color(QPalette::Disabled, QPalette::WindowText));
    painter.drawText(QRect(x, shift, textWidth + 1, height()), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextShowMnemonic,
                     text());
}

// ---- TRadioGroup ----

TRadioGroup::TRadioGroup(const QString &caption, const QStringList &items, QWidget *parent)
    : QGroupBox(caption, parent)
    , buttons(new QButtonGroup(this))
{
    for (int i = 0; i < items.size(); ++i)
        buttons->addButton(new QRadioButton(items[i], this), i);
    connect(buttons, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            emit itemSelected();
    });
}

int TRadioGroup::ItemIndex() const
{
    return buttons->checkedId();
}

void TRadioGroup::setItemIndex(int index)
{
    const QSignalBlocker quiet(buttons);
    if (QAbstractButton *button = buttons->button(index))
        button->setChecked(true);
}

void TRadioGroup::resizeEvent(QResizeEvent *event)
{
    // Items share the height below the caption evenly, one column, 8 pixels in.
    QGroupBox::resizeEvent(event);
    const QList<QAbstractButton *> items = buttons->buttons();
    if (items.isEmpty())
        return;
    const int topMargin = fontMetrics().height() + 1;
    const int itemHeight = (height() - topMargin - 6) / int(items.size());
    for (int i = 0; i < items.size(); ++i)
        items[i]->setGeometry(8, topMargin + i * itemHeight, width() - 10, itemHeight);
}

// ---- layout helpers ----

QLabel *placeLabel(QWidget *parent, const QString &text, int left, int top)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->move(left, top);
    label->adjustSize();
    return label;
}
