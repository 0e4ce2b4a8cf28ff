// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The effort's range as a curve in a window: the report's drawing, scaled for
// the screen, and the chance of finishing within the hours under the mouse in a
// tooltip, marked on the curve.

#include "range/range.h"

#include <QWidget>

#include <optional>

class RangePlotView : public QWidget
{
    Q_OBJECT
public:
    explicit RangePlotView(QWidget *parent = nullptr);

    void setRange(std::optional<range::EffortRange> range);
    // Hours to mark on the curve while the mouse is away from it (the budget typed).
    void setMarked(std::optional<long double> hours);
    // What the tooltip says at `position` (the widget's pixels): the hours there
    // and the chance of finishing within them; empty off the curve's frame.
    QString textAt(QPointF position) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QRectF area() const; // in the drawing's units
    std::optional<long double> hoursAt(QPointF position) const;

    std::optional<range::EffortRange> shown;
    std::optional<long double> marked;
    std::optional<long double> hovered;
};
