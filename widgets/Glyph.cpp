// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Glyph.h"

#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>

namespace {

// ":/glyphs/calcular.bmp" -> ":/glyphs/calcular@2x.bmp", when that file exists.
QString doubleSizePath(const QString &resourcePath, qreal devicePixelRatio)
{
    if (devicePixelRatio < 2)
        return {};
    const qsizetype dot = resourcePath.lastIndexOf(u'.');
    const qsizetype slash = resourcePath.lastIndexOf(u'/');
    // The dot must belong to the file name: in "a.b/name" it lies before the slash, so there is no
    // extension to put "@2x" in front of.
    if (dot <= slash)
        return {};
    const QString path = resourcePath.left(dot) + QStringLiteral("@2x") + resourcePath.mid(dot);
    return QFileInfo::exists(path) ? path : QString();
}

QPixmap cutGlyph(const QString &resourcePath, int index, qreal devicePixelRatio)
{
    // Each button cuts two images from its sheet, and five buttons share one: read once.
    static QHash<QString, QImage> sheets;
    auto found = sheets.constFind(resourcePath);
    if (found == sheets.constEnd())
        found = sheets.insert(resourcePath, builtInImage(resourcePath));
    const QImage &sheet = *found;
    const int side = sheet.height();
    if (sheet.isNull() || index < 0 || (index + 1) * side > sheet.width())
        return {};

    // Olive marks the background; only that exact colour becomes transparent.
    constexpr QRgb olive = qRgb(128, 128, 0);
    QImage image = sheet.copy(index * side, 0, side, side).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == olive)
                line[x] = qRgba(0, 0, 0, 0);
    }
    image.setDevicePixelRatio(devicePixelRatio);
    return QPixmap::fromImage(image);
}

} // namespace

QPixmap glyphImage(const QString &resourcePath, int index)
{
    return cutGlyph(resourcePath, index, 1);
}

QPixmap glyphImage(const QString &resourcePath, int index, qreal devicePixelRatio)
{
    const QString sharper = doubleSizePath(resourcePath, devicePixelRatio);
    // The ratio passed is that of the file, not of the screen: a twin 32 pixels high counts as 16
    // points even at ratio 3.
    return sharper.isEmpty() ? cutGlyph(resourcePath, index, 1) : cutGlyph(sharper, index, 2);
}

QPixmap pictureForScreen(const QString &resourcePath, qreal devicePixelRatio)
{
    const QString sharper = doubleSizePath(resourcePath, devicePixelRatio);
    if (sharper.isEmpty())
        return QPixmap::fromImage(builtInImage(resourcePath));
    QPixmap picture = QPixmap::fromImage(builtInImage(sharper));
    picture.setDevicePixelRatio(2);
    return picture;
}

QImage builtInImage(const QString &path)
{
    QImageReader reader(path, QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QIcon programIcon()
{
    // Only the title bar and task switcher sizes: each one is sent to the display
    // at start, and a desktop takes larger ones from the installed icon theme.
    QIcon icon;
    for (const int size : {16, 32, 48, 64})
        icon.addPixmap(
            QPixmap::fromImage(builtInImage(size == 32 ? QStringLiteral(":/icons/usecasepoint.png")
                                                       : QStringLiteral(":/icons/usecasepoint-%1.png").arg(size))));
    return icon;
}
