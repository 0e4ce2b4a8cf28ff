// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures, glyphs and icon reach the program through the `assets` library alone,
// in the sizes and colour depths the window is laid out for; glyphImage() cuts one
// image out of a glyph bitmap with its olive background made transparent.

#include "widgets/Glyph.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// A file that cannot be opened gives an empty array, not an error. The readers below then see
// zeros, so a missing resource ends as bit count 0 or an empty palette and fails its comparison
// with an ordinary message.
QByteArray resourceBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads past the end give 0, so callers can probe header fields without checking the length first.
// Only the upper end is checked: the offset must not be negative.
quint16 le16(const QByteArray &bytes, qsizetype at)
{
    return at + 2 <= bytes.size() ? qFromLittleEndian<quint16>(bytes.constData() + at) : 0;
}

quint32 le32(const QByteArray &bytes, qsizetype at)
{
    return at + 4 <= bytes.size() ? qFromLittleEndian<quint32>(bytes.constData() + at) : 0;
}

// Where the BITMAPINFOHEADER starts: after the 14-byte file header of a BMP, or where
// the first directory entry of an ICO points. -1 if the file is neither.
qsizetype infoHeaderOffset(const QByteArray &bytes)
{
    // The signature decides first; the ICO test below relies on its first word being 0, which "BM"
    // can never be.
    if (bytes.startsWith("BM"))
        return 14;
    // An ICO opens with a zero word, type 1 and an image count. The directory starts at byte 6 and
    // an entry keeps its image offset 12 bytes in, so the offset is read at byte 18. Later entries
    // are ignored.
    if (le16(bytes, 0) == 0 && le16(bytes, 2) == 1 && le16(bytes, 4) >= 1)
        return le32(bytes, 6 + 12);
    return -1;
}

// The bit count the file itself declares (Qt widens 4-bit images when it reads them).
int declaredBitCount(const QByteArray &bytes)
{
    const qsizetype header = infoHeaderOffset(bytes);
    // The header must state its own length as 40, since the bit count is at offset 14 only in that
    // layout; in a BMP that is byte 28 of the file. Anything else counts as 0, which matches no
    // expected depth.
    return header < 0 || le32(bytes, header) != 40 ? 0 : le16(bytes, header + 14);
}

// The colour table that follows the BITMAPINFOHEADER, as written: blue, green, red, 0.
QList<QRgb> declaredPalette(const QByteArray &bytes, int colours)
{
    QList<QRgb> palette;
    // The table follows directly on the 40-byte header, so in a BMP it begins at byte 54.
    const qsizetype table = infoHeaderOffset(bytes) + 40;
    // Stops before an entry that would run over the end of the data. A truncated file therefore
    // yields a shorter list, which cannot equal the sixteen expected colours.
    for (int i = 0; i < colours && table + 4 * (i + 1) <= bytes.size(); ++i) {
        // The entry is read back to front: the bytes 0, 128, 128, 0 become qRgb(128, 128, 0), the
        // fourth colour of windowsPalette. The fourth byte is dropped, and qRgb() sets the alpha
        // to 255.
        const auto *entry = reinterpret_cast<const uchar *>(bytes.constData() + table + 4 * i);
        palette.append(qRgb(entry[2], entry[1], entry[0]));
    }
    return palette;
}

// The order matters, because the palette test compares entry by entry with the table in the file.
// The small icon test uses the list only as a set. The entries have alpha 255, so a colour looked
// up here must be opaque too.
const QList<QRgb> windowsPalette = {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
                                    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(128, 128, 128),
                                    qRgb(192, 192, 192), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
                                    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};

// Has alpha 255, as do pixels read from a Format_RGB32 image, so the two can be compared with a
// plain ==.
constexpr QRgb olive = qRgb(128, 128, 0);

} // namespace

// Qt Test runs each private slot as a test, and a slot named like another plus _data supplies its
// rows. The tests share no state, so each can run alone or in any order.
class AssetsTest : public QObject
{
    Q_OBJECT

private slots:
    void each_resource_loads_in_its_format_and_size_data()
    {
        QTest::addColumn<QString>("path");
        // The cells of this column are wrapped in QByteArray explicitly, since a bare string
        // literal would be stored as a QString and not fit the column type.
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("size");
        QTest::newRow("actor") << ":/images/ator.bmp" << QByteArray("bmp") << QSize(112, 97);
        QTest::newRow("use case") << ":/images/casodeuso.bmp" << QByteArray("bmp") << QSize(133, 104);
        QTest::newRow("emblem") << ":/images/emblema.bmp" << QByteArray("bmp") << QSize(113, 44);
        QTest::newRow("calculate glyph") << ":/glyphs/calcular.bmp" << QByteArray("bmp") << QSize(32, 16);
        QTest::newRow("close glyph") << ":/glyphs/fechar.bmp" << QByteArray("bmp") << QSize(32, 16);
        QTest::newRow("icon") << ":/icons/usecasepoint.ico" << QByteArray("ico") << QSize(32, 32);
        QTest::newRow("icon png") << ":/icons/usecasepoint.png" << QByteArray("png") << QSize(32, 32);
        QTest::newRow("actor, double size") << ":/images/ator@2x.bmp" << QByteArray("bmp") << QSize(224, 194);
        QTest::newRow("use case, double size") << ":/images/casodeuso@2x.bmp" << QByteArray("bmp") << QSize(266, 208);
        QTest::newRow("emblem, double size") << ":/images/emblema@2x.bmp" << QByteArray("bmp") << QSize(226, 88);
        QTest::newRow("calculate glyph, double size")
            << ":/glyphs/calcular@2x.bmp" << QByteArray("bmp") << QSize(64, 32);
        QTest::newRow("close glyph, double size") << ":/glyphs/fechar@2x.bmp" << QByteArray("bmp") << QSize(64, 32);
        // 32 is left out because that size has no suffix in its name and already has its own row
        // above.
        for (const int size : {16, 48, 64, 128, 256})
            QTest::addRow("icon %d", size)
                << QStringLiteral(":/icons/usecasepoint-%1.png").arg(size) << QByteArray("png") << QSize(size, size);
    }

    void each_resource_loads_in_its_format_and_size()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, format);
        QFETCH(QSize, size);
        QImageReader reader(path);
        QCOMPARE(reader.format(), format);
        const QImage image = reader.read();
        // The error text is only meaningful once read() has failed, so the reader is kept and
        // asked here.
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), size);
        // The reader the window uses, which asks no other format's plugin, reads it the same.
        QCOMPARE(builtInImage(path), image);
    }

    // The PNG icons have no rows, as the header parser above understands only BMP and ICO.
    void each_bitmap_declares_its_colour_depth_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("bits");
        QTest::newRow("actor") << ":/images/ator.bmp" << 24;
        QTest::newRow("use case") << ":/images/casodeuso.bmp" << 24;
        QTest::newRow("emblem") << ":/images/emblema.bmp" << 24;
        QTest::newRow("calculate glyph") << ":/glyphs/calcular.bmp" << 4;
        QTest::newRow("close glyph") << ":/glyphs/fechar.bmp" << 4;
        QTest::newRow("icon") << ":/icons/usecasepoint.ico" << 4;
        QTest::newRow("actor, double size") << ":/images/ator@2x.bmp" << 24;
        QTest::newRow("use case, double size") << ":/images/casodeuso@2x.bmp" << 24;
        QTest::newRow("emblem, double size") << ":/images/emblema@2x.bmp" << 24;
        QTest::newRow("calculate glyph, double size") << ":/glyphs/calcular@2x.bmp" << 4;
        QTest::newRow("close glyph, double size") << ":/glyphs/fechar@2x.bmp" << 4;
    }

    void each_bitmap_declares_its_colour_depth()
    {
        QFETCH(QString, path);
        QFETCH(int, bits);
        QCOMPARE(declaredBitCount(resourceBytes(path)), bits);
    }

    // These are the rows listed with 4 bits in the depth test; the 24-bit pictures are not indexed
    // through a colour table.
    void sixteen_colour_bitmaps_use_the_classic_windows_palette_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("calculate glyph") << ":/glyphs/calcular.bmp";
        QTest::newRow("close glyph") << ":/glyphs/fechar.bmp";
        QTest::newRow("icon") << ":/icons/usecasepoint.ico";
        QTest::newRow("calculate glyph, double size") << ":/glyphs/calcular@2x.bmp";
        QTest::newRow("close glyph, double size") << ":/glyphs/fechar@2x.bmp";
    }

    void sixteen_colour_bitmaps_use_the_classic_windows_palette()
    {
        QFETCH(QString, path);
        // Four bits can address 16 colours, so a full table is asked for.
        QCOMPARE(declaredPalette(resourceBytes(path), 16), windowsPalette);
    }

    void pictures_stand_on_white_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("actor") << ":/images/ator.bmp";
        QTest::newRow("use case") << ":/images/casodeuso.bmp";
    }

    void pictures_stand_on_white()
    {
        QFETCH(QString, path);
        const QImage image(path);
        QVERIFY(!image.isNull());
        const QRect r = image.rect();
        // QRect's right and bottom are the last pixel inside, so for the 112 by 97 actor the far
        // corner is (111, 96) and pixel() stays in range.
        for (const QPoint corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
            QCOMPARE(image.pixel(corner), qRgb(255, 255, 255));
    }

    void icon_is_transparent_around_an_opaque_drawing_that_matches_the_png()
    {
        // Both images are brought to ARGB32 so that alpha and colour can be compared as one value,
        // whatever format each reader delivers.
        const QImage ico = QImage(":/icons/usecasepoint.ico").convertToFormat(QImage::Format_ARGB32);
        const QImage png = QImage(":/icons/usecasepoint.png").convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(ico.size(), QSize(32, 32));
        QCOMPARE(qAlpha(ico.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(ico.pixel(31, 31)), 0);
        QCOMPARE(qAlpha(ico.pixel(16, 16)), 255);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb a = ico.pixel(x, y), b = png.pixel(x, y);
                // Where both pixels are fully transparent their colour is ignored, since it is
                // never seen and the two formats may store different values there. Everywhere else
                // alpha and colour must agree exactly.
                if (qAlpha(a) != qAlpha(b) || (qAlpha(a) != 0 && a != b))
                    QFAIL(qPrintable(QStringLiteral("ico %1 and png %2 differ at (%3, %4)")
                                         .arg(a, 8, 16)
                                         .arg(b, 8, 16)
                                         .arg(x)
                                         .arg(y)));
            }
    }

    void glyph_olive_pixels_become_transparent_and_the_rest_stay_opaque_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("index");
        QTest::newRow("calculate, normal") << ":/glyphs/calcular.bmp" << 0;
        QTest::newRow("calculate, disabled") << ":/glyphs/calcular.bmp" << 1;
        QTest::newRow("close, normal") << ":/glyphs/fechar.bmp" << 0;
        QTest::newRow("close, disabled") << ":/glyphs/fechar.bmp" << 1;
        QTest::newRow("calculate, double size, normal") << ":/glyphs/calcular@2x.bmp" << 0;
        QTest::newRow("calculate, double size, disabled") << ":/glyphs/calcular@2x.bmp" << 1;
        QTest::newRow("close, double size, normal") << ":/glyphs/fechar@2x.bmp" << 0;
        QTest::newRow("close, double size, disabled") << ":/glyphs/fechar@2x.bmp" << 1;
    }

    void glyph_olive_pixels_become_transparent_and_the_rest_stay_opaque()
    {
        QFETCH(QString, path);
        QFETCH(int, index);
        const QImage sheet = QImage(path).convertToFormat(QImage::Format_RGB32);
        // A sheet holds its square images side by side, so its height is also the width of one: 32
        // by 16 gives two of 16 by 16. If the sheet failed to load, the side is 0, the loops do
        // not run and the two counts at the end fail the test.
        const int side = sheet.height();
        const QImage glyph = glyphImage(path, index).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(glyph.size(), QSize(side, side));
        int transparent = 0, opaque = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                // The glyph's column x lies index * side further right in the sheet: for index 1
                // and side 16, column 3 comes from column 19.
                const QRgb source = sheet.pixel(index * side + x, y), result = glyph.pixel(x, y);
                if (source == olive) {
                    QCOMPARE(qAlpha(result), 0);
                    ++transparent;
                } else {
                    QCOMPARE(result, source); // opaque, colour unchanged
                    ++opaque;
                }
            }
        // Both kinds must occur, or the checks above proved nothing about the glyph.
        QVERIFY(transparent > 0);
        QVERIFY(opaque > 0);
    }

    void glyph_colours_near_olive_stay_opaque_data()
    {
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("red one less") << qRgb(127, 128, 0);
        QTest::newRow("green one more") << qRgb(128, 129, 0);
        QTest::newRow("blue one more") << qRgb(128, 128, 1);
        // qGray() weighs this colour and olive alike: (11 * 128 + 16 * 128 + 5 * 0) / 32 = 108. A
        // mask built from grey levels would wrongly cut it out, while the rows above catch a
        // tolerance of even one step in a channel.
        QTest::newRow("same grey level") << qRgb(108, 108, 108);
    }

    void glyph_colours_near_olive_stay_opaque()
    {
        QFETCH(QRgb, colour);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("near-olive.bmp");
        QImage sheet(32, 16, QImage::Format_RGB32);
        sheet.fill(olive);
        sheet.setPixel(3, 5, colour);
        // The same spot in the second image, so index 0 and index 1 can be checked with the same
        // coordinates.
        sheet.setPixel(16 + 3, 5, colour);
        QVERIFY(sheet.save(path, "BMP"));
        for (int index : {0, 1}) {
            const QImage glyph = glyphImage(path, index).toImage().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(glyph.pixel(3, 5), colour);
            // The neighbour is still olive and must vanish; without this check, a glyphImage()
            // that removed nothing would pass.
            QCOMPARE(qAlpha(glyph.pixel(4, 5)), 0);
        }
    }

    void glyph_disabled_image_differs_from_the_normal_one_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("calculate") << ":/glyphs/calcular.bmp";
        QTest::newRow("close") << ":/glyphs/fechar.bmp";
    }

    void glyph_disabled_image_differs_from_the_normal_one()
    {
        QFETCH(QString, path);
        const QImage normal = glyphImage(path, 0).toImage();
        const QImage disabled = glyphImage(path, 1).toImage();
        // The null checks come first because a null image differs from a loaded one, so the last
        // comparison alone would pass if just one of them failed to load.
        QVERIFY(!normal.isNull());
        QVERIFY(!disabled.isNull());
        QVERIFY(normal != disabled);
    }

    void glyph_for_a_screen_is_the_double_size_one_from_two_device_pixels_a_point_data()
    {
        QTest::addColumn<qreal>("pixelRatio");
        QTest::addColumn<QString>("expectedSheet");
        QTest::newRow("ratio 1") << 1.0 << ":/glyphs/calcular.bmp";
        // Shrinking the double-size drawing would drop its one-pixel lines.
        QTest::newRow("ratio 1.5") << 1.5 << ":/glyphs/calcular.bmp";
        QTest::newRow("ratio 2") << 2.0 << ":/glyphs/calcular@2x.bmp";
        QTest::newRow("ratio 3") << 3.0 << ":/glyphs/calcular@2x.bmp";
    }
    void glyph_for_a_screen_is_the_double_size_one_from_two_device_pixels_a_point()
    {
        QFETCH(qreal, pixelRatio);
        QFETCH(QString, expectedSheet);
        for (const int index : {0, 1}) {
            const QPixmap glyph = glyphImage(QStringLiteral(":/glyphs/calcular.bmp"), index, pixelRatio);
            // Called without a ratio on the sheet that should have been chosen, this gives the raw
            // pixels to expect: 16 wide from the original, 32 from the double-size one.
            const QPixmap expected = glyphImage(expectedSheet, index);
            QCOMPARE(glyph.deviceIndependentSize().toSize(), QSize(16, 16));
            // The ratio set on the pixmap is that of the drawing, not of the screen: 16 / 16 = 1
            // for a screen at 1.5, and 32 / 16 = 2 for a screen at 3. That keeps the logical size
            // at 16 by 16.
            QCOMPARE(glyph.devicePixelRatio(), qreal(expected.width() / 16));
            QImage pixels = glyph.toImage().convertToFormat(QImage::Format_ARGB32);
            pixels.setDevicePixelRatio(1); // compare the pixels alone
            QCOMPARE(pixels, expected.toImage().convertToFormat(QImage::Format_ARGB32));
        }
    }

    void glyph_without_a_double_size_twin_stays_the_original()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The directory is new and holds only this file, so there is no @2x sheet beside it to be
        // found.
        const QString path = dir.filePath("single.bmp");
        QImage sheet(32, 16, QImage::Format_RGB32);
        sheet.fill(qRgb(0, 0, 0));
        QVERIFY(sheet.save(path, "BMP"));
        const QPixmap glyph = glyphImage(path, 0, 2.0);
        QCOMPARE(glyph.size(), QSize(16, 16));
        // The ratio must stay 1 although 2.0 was asked for; marking 16 pixels as double density
        // would shrink the glyph to 8 by 8 points.
        QCOMPARE(glyph.devicePixelRatio(), 1.0);
    }

    void double_size_glyph_stands_where_the_original_does_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("calculate") << ":/glyphs/calcular.bmp";
        QTest::newRow("close") << ":/glyphs/fechar.bmp";
    }
    void double_size_glyph_stands_where_the_original_does()
    {
        QFETCH(QString, path);
        // Finds the smallest rectangle around the pixels that are not fully transparent. It starts
        // from a null QRect, which adds nothing to a union, so the first such pixel sets the
        // bounds and an entirely transparent image returns an empty rectangle.
        const auto opaqueBounds = [](const QImage &image) {
            QRect bounds;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qAlpha(image.pixel(x, y)) != 0)
                        bounds |= QRect(x, y, 1, 1);
            return bounds;
        };
        const QImage original = glyphImage(path, 0).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage sharper = glyphImage(path, 0, 2.0).toImage().convertToFormat(QImage::Format_ARGB32);
        const QRect bounds = opaqueBounds(original);
        QVERIFY(!bounds.isEmpty());
        // Both the position and the size must double exactly: bounds at (2, 3) of 10 by 9 would
        // have to become (4, 6) of 20 by 18. A single stray opaque pixel outside that box is
        // enough to fail.
        QCOMPARE(opaqueBounds(sharper), QRect(bounds.topLeft() * 2, bounds.size() * 2));
    }

    void picture_for_a_screen_takes_the_same_room_at_either_density_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("actor") << ":/images/ator.bmp";
        QTest::newRow("use case") << ":/images/casodeuso.bmp";
        QTest::newRow("emblem") << ":/images/emblema.bmp";
    }
    void picture_for_a_screen_takes_the_same_room_at_either_density()
    {
        QFETCH(QString, path);
        const QPixmap original(path);
        const QPixmap atOne = pictureForScreen(path, 1.0);
        const QPixmap atTwo = pictureForScreen(path, 2.0);
        QCOMPARE(atOne.toImage(), original.toImage());
        QCOMPARE(atOne.devicePixelRatio(), 1.0);
        QCOMPARE(atTwo.devicePixelRatio(), 2.0);
        // In device pixels the picture doubles, 112 by 97 becoming 224 by 194 for the actor, while
        // the ratio of 2 brings the logical size below back to the original.
        QCOMPARE(atTwo.size(), original.size() * 2);
        QCOMPARE(atTwo.deviceIndependentSize().toSize(), original.size());
    }

    void window_icon_carries_the_title_bar_and_switcher_sizes()
    {
        // The list is compared whole, so an added size or another order fails as well as a missing
        // one. The extra parentheses keep the commas inside the braces from being taken as macro
        // arguments.
        QCOMPARE(programIcon().availableSizes(), (QList<QSize> {{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
    }

    void icon_sizes_are_crisp_whole_enlargements_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("drawing");
        QTest::addColumn<int>("factor");
        // 48 is no whole multiple of 32, so this size is built on the 16-pixel drawing, while the
        // others enlarge the 32-pixel one.
        QTest::newRow("48 from 16") << ":/icons/usecasepoint-48.png"
                                    << ":/icons/usecasepoint-16.png" << 3;
        QTest::newRow("64 from 32") << ":/icons/usecasepoint-64.png"
                                    << ":/icons/usecasepoint.png" << 2;
        QTest::newRow("128 from 32") << ":/icons/usecasepoint-128.png"
                                     << ":/icons/usecasepoint.png" << 4;
        QTest::newRow("256 from 32") << ":/icons/usecasepoint-256.png"
                                     << ":/icons/usecasepoint.png" << 8;
    }
    void icon_sizes_are_crisp_whole_enlargements()
    {
        QFETCH(QString, path);
        QFETCH(QString, drawing);
        QFETCH(int, factor);
        const QImage icon = QImage(path).convertToFormat(QImage::Format_ARGB32);
        const QImage source = QImage(drawing).convertToFormat(QImage::Format_ARGB32);
        // This must hold before the loops, as it keeps x / factor and y / factor within the source
        // image.
        QCOMPARE(icon.size(), source.size() * factor);
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                if (icon.pixel(x, y) != source.pixel(x / factor, y / factor))
                    QFAIL(qPrintable(QStringLiteral("differs from its drawing at (%1, %2)").arg(x).arg(y)));
    }

    void small_icon_is_drawn_in_the_palette_opaque_or_transparent()
    {
        const QImage icon = QImage(":/icons/usecasepoint-16.png").convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(icon.size(), QSize(16, 16));
        int opaque = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const QRgb p = icon.pixel(x, y);
                if (qAlpha(p) == 0)
                    continue;
                // Past the check above, a pixel must be fully opaque; a half-transparent edge
                // pixel fails here.
                QCOMPARE(qAlpha(p), 255);
                QVERIFY2(windowsPalette.contains(qRgb(qRed(p), qGreen(p), qBlue(p))),
                         qPrintable(QString::number(p, 16)));
                ++opaque;
            }
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        // More than half of the 256 pixels, so at least 129, must be drawn; an empty icon would
        // otherwise pass the loop without one colour being checked.
        QVERIFY(opaque > 16 * 16 / 2);
    }

    void glyph_without_such_an_image_is_null_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("index");
        QTest::newRow("index below the first") << ":/glyphs/calcular.bmp" << -1;
        // A sheet holds two images, so 1 is the last valid index.
        QTest::newRow("index past the last") << ":/glyphs/calcular.bmp" << 2;
        QTest::newRow("missing resource") << ":/glyphs/missing.bmp" << 0;
    }

    void glyph_without_such_an_image_is_null()
    {
        QFETCH(QString, path);
        QFETCH(int, index);
        // Callers can rely on a null pixmap, not a blank or clipped one, both for an index outside
        // the sheet and for a file that is not there.
        QVERIFY(glyphImage(path, index).isNull());
    }
};

// Supplies main() with the application object that QPixmap needs before it can be used. The moc
// output is included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(AssetsTest)
#include "assets_test.moc"
