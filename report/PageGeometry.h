// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The sheet every page of the report is laid out on, in points (1/72 in) from its
// top left corner: A4 portrait, its margins and the rows of its tables.

#include <QRectF>

namespace report {

inline constexpr qreal pageWidth = 595.276; // A4 in points
inline constexpr qreal pageHeight = 841.89;
inline constexpr qreal marginX = 42;
inline constexpr qreal marginTop = 36;
inline constexpr qreal marginBottom = 28;
inline constexpr qreal contentWidth = pageWidth - 2 * marginX;
inline constexpr qreal rowHeight = 13;

// The sheet less its margins: no text goes outside it.
inline QRectF contentArea()
{
    return {marginX, marginTop, contentWidth, pageHeight - marginTop - marginBottom};
}

} // namespace report
