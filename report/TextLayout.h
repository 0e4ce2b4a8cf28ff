// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Text fitted to a width on the report's pages: how tall it wraps, the lines it
// breaks into, and one line drawn in its font and colour.

#include <QString>
#include <QStringList>
#include <Qt>

class QColor;
class QFont;
class QPainter;
class QRectF;

namespace report {

// The height of `text` wrapped at word boundaries in `width`.
qreal wrappedHeight(qreal width, const QString &text, const QFont &f);
// `text` broken at word boundaries into lines of `width`; past `most` lines the
// last one ends in "…".
QStringList wrappedLines(const QString &text, const QFont &f, qreal width, int most);
// `text` in at most `maxLines` lines of `width`, broken between words where it can
// and anywhere a word is wider; what does not fit ends the last line after "…".
// A name of ten thousand characters takes a few lines, never the page.
QStringList fitted(QString text, const QFont &f, qreal width, int maxLines);
// One line of `text` in `box`, centred on its height.
void drawLine(QPainter &p, const QRectF &box, const QString &text, const QFont &f, const QColor &color,
              Qt::Alignment align = Qt::AlignLeft);

} // namespace report
