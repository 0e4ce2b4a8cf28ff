// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/SpeedButton.h"

#include <QPainter>
#include <qdrawutil.h>

namespace {
// Paints a flat button by hand: a frame while pressed or hovered, then the glyph and the caption
// centred as one block. The enabled state picks both the glyph and the caption's colour.
constexpr QColor captionColour {0, 0, 128}; // navy
constexpr int glyphSpacing = 4;
} // namespace

SpeedButton::SpeedButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Has Qt repaint the button as the mouse enters and leaves, without which the hover frame
    // would not follow it.
    setAttribute(Qt::WA_Hover);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
}

void SpeedButton::setGlyph(const QPixmap &normal, const QPixmap &disabled)
{
    glyphNormal = normal;
    glyphDisabled = disabled;
    update();
}

QSize SpeedButton::sizeHint() const
{
    // The same whatever the glyph and caption; contentWidth() depends on them.
    return {89, 22};
}

int SpeedButton::contentWidth() const
{
    // In logical pixels: a 32-pixel image with a device pixel ratio of 2 counts as 16.
    const QSize glyphSize = glyphNormal.isNull() ? QSize() : glyphNormal.deviceIndependentSize().toSize();
    const int spacing = glyphNormal.isNull() || text().isEmpty() ? 0 : glyphSpacing;
    return glyphSize.width() + spacing + fontMetrics().horizontalAdvance(QString(text()).remove(u'&'));
}

void SpeedButton::paintEvent(QPaintEvent *)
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
    // With a width of 89, a 16-pixel glyph and a 40-pixel caption, the block is 60 wide and starts
    // at 14, the caption at 34; pressed, at 15 and 35.
    int x = (width() - contentWidth) / 2 + shift;
    if (!glyph.isNull()) {
        painter.drawPixmap(x, (height() - glyphSize.height()) / 2 + shift, glyph);
        x += glyphSize.width() + spacing;
    }
    painter.setPen(isEnabled() ? captionColour : palette().color(QPalette::Disabled, QPalette::WindowText));
    painter.drawText(QRect(x, shift, textWidth + 1, height()), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextShowMnemonic,
                     text());
}
