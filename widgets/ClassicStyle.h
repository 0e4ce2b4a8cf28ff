// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's style: Fusion, with group boxes of the classic kind, an etched
// frame with the caption set into its top line, so that the panels' contents sit
// where their positions say. A style sheet gave the same look, but it made every
// widget of the window match and polish rules at start; this draws only the boxes.
// A line edit marked as standing on a flat background has its panel drawn once a
// size and look, and copied after: Fusion strokes each frame antialiased, which
// was a tenth of the window's first frame.

#include <QProxyStyle>

class ClassicStyle : public QProxyStyle
{
    Q_OBJECT
public:
    // Takes `base` over, as QProxyStyle does.
    explicit ClassicStyle(QStyle *base);

    // For a line edit whose nearest filled ancestor paints one opaque colour under it.
    static void markOnFlatBackground(QWidget *lineEdit);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                         const QWidget *widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget = nullptr) const override;
};
