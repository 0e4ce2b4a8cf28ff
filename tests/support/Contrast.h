// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// WCAG 2 contrast, for the checks that results stay readable.

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace contrastcheck {

// Relative luminance.
inline double luminance(const QColor &colour)
{
    const auto channel = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

inline double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The pixel of `shot` inside `area` that contrasts most with `ground`.
inline QColor strongestInk(const QImage &shot, const QRect &area, const QColor &ground)
{
    QColor ink = ground;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (contrast(shot.pixelColor(x, y), ground) > contrast(ink, ground))
                ink = shot.pixelColor(x, y);
    return ink;
}

} // namespace contrastcheck
