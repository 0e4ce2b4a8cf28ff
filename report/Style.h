// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The report's type and colours, shared by its pages and the calibration's plot,
// so a plot on screen reads like the one on paper.

#include <QColor>
#include <QFont>
#include <QStringList>

namespace report {

inline const QColor ink(0x1b, 0x1f, 0x24);
inline const QColor muted(0x5a, 0x64, 0x70);
inline const QColor accent(0x1f, 0x4e, 0x79);
inline const QColor rule(0xc5, 0xcf, 0xda);
inline const QColor headerFill(0xe6, 0xec, 0xf3);
inline const QColor stripeFill(0xf5, 0xf7, 0xfa);
inline const QColor bandFill(0xed, 0xf2, 0xf8);
inline const QColor positiveBar(0x3f, 0x74, 0xaa);
inline const QColor negativeBar(0xc2, 0x55, 0x3e);

// Sizes in points: the page's painter draws in points, so pixel sizes are point sizes.
inline QFont font(int size, bool bold = false)
{
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(size);
    f.setBold(bold);
    // Metrics at the design's size, not hinted to a screen's pixels.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

} // namespace report
