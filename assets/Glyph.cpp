/*
 * Cuts one square out of a glyph strip and clears its background.
 */
#include "Glyph.h"

#include <QImage>

QPixmap glyphImage(const QString &resourcePath, int index)
{
    const QImage sheet(resourcePath);
    const int side = sheet.height();
    // In a 32x16 strip index 1 ends at 32 and passes; index 2 would need 48.
    if (sheet.isNull() || index < 0 || (index + 1) * side > sheet.width())
        return {};

    // Olive marks the background; only that exact colour becomes transparent.
    constexpr QRgb olive = qRgb(128, 128, 0);
    // ARGB32 supplies the alpha that clearing needs.
    QImage image = sheet.copy(index * side, 0, side, side).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == olive)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return QPixmap::fromImage(image);
}
