// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ClassicStyle.h"

#include "widgets/Glyph.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOptionGroupBox>
#include <QWidget>

#include <algorithm>

namespace {

// The frame starts this far below the box's top, so the caption's middle sits on it.
constexpr int frameTop = 6;
// The two etched lines.
constexpr int frameWidth = 2;
// The caption's left indent and the room on each side of its text.
constexpr int captionIndent = 8;
constexpr int captionPadding = 2;

bool plainBox(const QStyleOptionComplex *option)
{
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    return box && !(box->subControls & QStyle::SC_GroupBoxCheckBox);
}

// Where the caption's text goes; the frame leaves room around it.
QRect captionRect(const QStyleOptionGroupBox &box)
{
    return {box.rect.left() + captionIndent + captionPadding, box.rect.top(),
            box.fontMetrics.horizontalAdvance(box.text), box.fontMetrics.height()};
}

// Fills `line` but for where it crosses `hole`: what a clip of the box less the
// caption would leave, without clipping each of the frame's eight lines to a region.
void fillAround(QPainter *painter, const QRect &line, const QRect &hole, const QColor &colour)
{
    const QRect crossed = line & hole;
    if (crossed.isEmpty()) {
        painter->fillRect(line, colour);
        return;
    }
    const QRect parts[] = {
        {line.left(), line.top(), line.width(), crossed.top() - line.top()},
        {line.left(), crossed.bottom() + 1, line.width(), line.bottom() - crossed.bottom()},
        {line.left(), crossed.top(), crossed.left() - line.left(), crossed.height()},
        {crossed.right() + 1, crossed.top(), line.right() - crossed.right(), crossed.height()},
    };
    for (const QRect &part : parts)
        if (!part.isEmpty())
            painter->fillRect(part, colour);
}

// A sunken line and a raised one beside it: dark outside at the top and left and
// inside at the bottom and right, light where the dark is not; none across `caption`.
void drawEtchedFrame(QPainter *painter, const QRect &frame, const QRect &caption, const QPalette &palette)
{
    const QColor dark = palette.color(QPalette::Midlight);
    const QColor light = dark.lighter();
    const int left = frame.left(), top = frame.top(), right = frame.right(), bottom = frame.bottom();
    const auto fill
        = [&](QPoint from, QPoint to, const QColor &colour) { fillAround(painter, QRect(from, to), caption, colour); };
    fill(QPoint(left, top), QPoint(right, top), dark);
    fill(QPoint(left, top), QPoint(left, bottom), dark);
    fill(QPoint(left + 1, top + 1), QPoint(right, top + 1), light);
    fill(QPoint(left + 1, top + 1), QPoint(left + 1, bottom), light);
    fill(QPoint(right, top + 1), QPoint(right, bottom), light);
    fill(QPoint(left + 1, bottom), QPoint(right, bottom), light);
    fill(QPoint(right - 1, top + 2), QPoint(right - 1, bottom - 1), dark);
    fill(QPoint(left + 2, bottom - 1), QPoint(right - 1, bottom - 1), dark);
}

// Qt's arrows for a tool or menu bar too narrow for its entries, as Qt gives them.
QIcon extensionIcon(bool horizontal, bool rightToLeft)
{
    const QString folder = QStringLiteral(":/qt-project.org/styles/commonstyle/images/");
    QIcon icon;
    if (horizontal)
        for (const int size : {8, 16, 32})
            icon.addPixmap(QPixmap::fromImage(builtInImage(
                folder
                + (rightToLeft ? QStringLiteral("toolbar-ext-h-rtl-%1.png") : QStringLiteral("toolbar-ext-h-%1.png"))
                      .arg(size))));
    else
        for (const int size : {5, 10, 20})
            icon.addPixmap(QPixmap::fromImage(builtInImage(folder + QStringLiteral("toolbar-ext-v-%1.png").arg(size))));
    return icon;
}

constexpr const char *flatBackgroundProperty = "classicFlatBackground";

// What the widget stands on: the brush its nearest filled ancestor (or its window)
// paints, unless a sibling drawn before it reaches under it (fields that share an edge).
QBrush backgroundUnder(const QWidget *widget)
{
    if (const QWidget *parent = widget->parentWidget())
        for (const QObject *child : parent->children()) {
            if (child == widget)
                break;
            const auto *sibling = qobject_cast<const QWidget *>(child);
            if (sibling && sibling->isVisible() && sibling->geometry().intersects(widget->geometry()))
                return {};
        }
    for (const QWidget *w = widget->parentWidget(); w; w = w->parentWidget())
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().brush(w->backgroundRole());
    return {};
}

bool opaqueColour(const QBrush &brush)
{
    return brush.style() == Qt::SolidPattern && brush.color().alpha() == 255;
}

// Copying a pixmap of the panel gives the very pixels drawing it would only where
// logical pixels are whole device pixels (a whole density, shifts by whole
// pixels): the density is that of the pixels painted, a window's or an image's a
// window is rendered into. 0 where a copy would differ.
qreal wholeDensity(const QPainter *painter)
{
    const QTransform toDevice = painter->deviceTransform();
    const qreal ratio = toDevice.m11();
    const bool whole = toDevice.type() <= QTransform::TxScale && ratio == toDevice.m22() && ratio >= 1
        && ratio == qRound(ratio) && toDevice.dx() == qRound(toDevice.dx()) && toDevice.dy() == qRound(toDevice.dy());
    return whole && painter->opacity() == 1.0 && painter->compositionMode() == QPainter::CompositionMode_SourceOver
        ? ratio
        : 0;
}

} // namespace

void ClassicStyle::markOnFlatBackground(QWidget *lineEdit)
{
    lineEdit->setProperty(flatBackgroundProperty, true);
}

void ClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    const qreal ratio = wholeDensity(painter);
    if (element != PE_PanelLineEdit || !frame || !widget || !widget->property(flatBackgroundProperty).toBool()
        || ratio == 0) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QBrush under = backgroundUnder(widget);
    const QPalette &palette = option->palette;
    if (!opaqueColour(under) || !opaqueColour(palette.base())) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Everything the panel's pixels depend on: the background they are blended onto,
    // the colours the frame is drawn from, focus, size, density and line width.
    const QString key = QStringLiteral("classic-panel-%1-%2-%3-%4-%5-%6-%7-%8-%9")
                            .arg(under.color().rgba())
                            .arg(palette.base().color().rgba())
                            .arg(palette.window().color().rgba())
                            .arg(palette.highlight().color().rgba())
                            .arg(option->rect.width())
                            .arg(option->rect.height())
                            .arg(ratio)
                            .arg(frame->lineWidth)
                            .arg(int(option->state & (State_HasFocus | State_Enabled | State_ReadOnly)));
    QPixmap panel;
    if (!QPixmapCache::find(key, &panel)) {
        panel = QPixmap(option->rect.size() * ratio);
        panel.setDevicePixelRatio(ratio);
        panel.fill(under.color());
        QStyleOptionFrame atOrigin = *frame;
        atOrigin.rect.moveTo(0, 0);
        QPainter onPanel(&panel);
        QProxyStyle::drawPrimitive(element, &atOrigin, &onPanel, widget);
        onPanel.end();
        QPixmapCache::insert(key, panel);
    }
    painter->drawPixmap(option->rect.topLeft(), panel);
}

ClassicStyle::ClassicStyle(QStyle *base)
    : QProxyStyle(base)
{ }

void ClassicStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                      const QWidget *widget) const
{
    if (control != CC_GroupBox || !plainBox(option)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const auto &box = *qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    // The caption is centred in at least the room of its shown text and a blank,
    // as Qt's own boxes give it, and interrupts the frame's top line there.
    QRect caption;
    if (!box.text.isEmpty()) {
        caption = subControlRect(control, option, SC_GroupBoxLabel, widget);
        caption.setWidth(
            std::max(caption.width(), box.fontMetrics.size(Qt::TextShowMnemonic, box.text + u' ').width()));
    }
    drawEtchedFrame(painter, subControlRect(control, option, SC_GroupBoxFrame, widget) & box.rect,
                    caption.adjusted(-captionPadding, 0, captionPadding, 0), box.palette);
    if (box.text.isEmpty())
        return;
    int alignment = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (!styleHint(SH_UnderlineShortcut, option, widget))
        alignment |= Qt::TextHideMnemonic;
    QPalette palette = box.palette;
    if (box.textColor.isValid())
        palette.setColor(QPalette::WindowText, box.textColor);
    drawItemText(painter, caption, alignment, palette, box.state & State_Enabled, box.text, QPalette::WindowText);
    if (box.state & State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(box);
        focus.rect = caption;
        drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
}

QRect ClassicStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                                   const QWidget *widget) const
{
    if (control != CC_GroupBox || !plainBox(option))
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    const auto &box = *qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    const QRect frame = box.rect.adjusted(0, frameTop, 0, 0);
    switch (subControl) {
    case SC_GroupBoxFrame:
        return frame;
    case SC_GroupBoxContents:
        return frame.adjusted(frameWidth, frameWidth, -frameWidth, -frameWidth);
    case SC_GroupBoxLabel:
        return captionRect(box);
    default:
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
}

QIcon ClassicStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    // Every menu bar asks for the first at its construction, before the window's first frame.
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
        const Qt::LayoutDirection direction = option ? option->direction
            : widget                                 ? widget->layoutDirection()
                                                     : QGuiApplication::layoutDirection();
        return extensionIcon(icon == SP_ToolBarHorizontalExtensionButton, direction == Qt::RightToLeft);
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

QSize ClassicStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                     const QWidget *widget) const
{
    if (type != CT_GroupBox || !qstyleoption_cast<const QStyleOptionGroupBox *>(option)
        || (qstyleoption_cast<const QStyleOptionGroupBox *>(option)->subControls & SC_GroupBoxCheckBox))
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    // The caption's line (or the contents) and the frame around it.
    return size + QSize(2 * frameWidth, frameTop + 2 * frameWidth);
}
