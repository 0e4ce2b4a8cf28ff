// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A page written from the top down, as the first, the reasons' and the effort's
// pages are: a cursor that each heading, table row and wrapped text moves down,
// in the page's points.

#include "report/PageGeometry.h"
#include "report/Texts.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

class QPainter;

namespace report {

struct Column {
    qreal width;
    Qt::Alignment align;
};

enum class RowKind { Header, Body, Total };

class PageWriter
{
public:
    PageWriter(QPainter &painter, const Data &data)
        : p(painter)
        , data(data)
    { }

protected:
    void heading(const QString &text, const QString &note = {});
    void text(const QRectF &box, const QString &text, const QFont &f, const QColor &color,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    // Draws `text` from the current line down, wrapped at word boundaries; returns its height.
    qreal wrapped(qreal x, qreal width, const QString &text, const QFont &f, const QColor &color);
    void formula(const QString &text);
    void row(qreal x, qreal y, const std::vector<Column> &columns, const QStringList &cells, RowKind kind,
             bool striped);
    // "Fator de produtividade (Schneider e Winters)": the hours a point it suggests and
    // the effort at them, exact as the method gives it or, `planning`, in whole hours.
    void productivity(bool planning);
    // The project's name over a page after the first.
    void pageTitle();

    QPainter &p;
    const Data &data;
    qreal y = marginTop;
};

} // namespace report
