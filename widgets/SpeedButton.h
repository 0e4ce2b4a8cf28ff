// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QPixmap>

// Flat button with a two-image glyph (normal, disabled) left of a bold navy
// caption. It never takes the focus, so a calculation never moves the focus
// out of the field being typed in.
class SpeedButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit SpeedButton(QWidget *parent = nullptr);

    void setGlyph(const QPixmap &normal, const QPixmap &disabled);

    QSize sizeHint() const override;
    // The glyph and the caption side by side, as they are painted centred.
    int contentWidth() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap glyphNormal;
    QPixmap glyphDisabled;
};
