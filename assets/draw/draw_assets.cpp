// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's pictures, button glyphs and window icon into the directory
// given as the only argument, each also at double size ("@2x") for screens with two
// device pixels a point, and the icon at the sizes a desktop's icon theme asks for. The results are committed in
// assets/ so that building the program needs no image tools; after changing a drawing here, regenerate with
//   cmake --build build --target draw-assets
// and look at the new files before committing them.

#include <QBuffer>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QString>

#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// Colours

// The classic Windows 16-colour palette, in the order Windows itself writes it.
constexpr std::array<QRgb, 16> windowsPalette = {
    qRgb(0, 0, 0),     qRgb(128, 0, 0),     qRgb(0, 128, 0),     qRgb(128, 128, 0),  qRgb(0, 0, 128), qRgb(128, 0, 128),
    qRgb(0, 128, 128), qRgb(128, 128, 128), qRgb(192, 192, 192), qRgb(255, 0, 0),    qRgb(0, 255, 0), qRgb(255, 255, 0),
    qRgb(0, 0, 255),   qRgb(255, 0, 255),   qRgb(0, 255, 255),   qRgb(255, 255, 255)};

constexpr QRgb black = qRgb(0, 0, 0);
constexpr QRgb maroon = qRgb(128, 0, 0);
constexpr QRgb olive = qRgb(128, 128, 0); // the glyphs' transparent colour
constexpr QRgb gray = qRgb(128, 128, 128);
constexpr QRgb silver = qRgb(192, 192, 192);
constexpr QRgb red = qRgb(255, 0, 0);
constexpr QRgb lime = qRgb(0, 255, 0);
constexpr QRgb yellow = qRgb(255, 255, 0);
constexpr QRgb cyan = qRgb(0, 255, 255);
constexpr QRgb white = qRgb(255, 255, 255);

constexpr QRgb blue = qRgb(0, 0, 255);
constexpr QRgb paleYellow = qRgb(255, 255, 204);

int paletteIndex(QRgb colour)
{
    for (std::size_t i = 0; i < windowsPalette.size(); ++i)
        if (qRgb(qRed(colour), qGreen(colour), qBlue(colour)) == windowsPalette[i])
            return int(i);
    throw std::runtime_error("colour #" + QString::number(colour & 0xffffff, 16).toStdString()
                             + " is not in the 16-colour palette");
}

// ---------------------------------------------------------------------------
// 4-bit BMP and ICO writers. Qt writes BMP only at 1, 8, 24 or 32 bits and ICO at
// its own choice of depth, so these few lines write the 16-colour files by hand.

void put16(QByteArray &out, quint16 v)
{
    out.append(char(v & 0xff));
    out.append(char(v >> 8));
}

void put32(QByteArray &out, quint32 v)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((v >> shift) & 0xff));
}

// A BITMAPINFOHEADER for a 4-bit image; `height` is doubled by the caller for an icon.
void putInfoHeader(QByteArray &out, int width, int height, quint32 imageBytes)
{
    put32(out, 40);
    put32(out, quint32(width));
    put32(out, quint32(height));
    put16(out, 1); // planes
    put16(out, 4); // bits per pixel
    put32(out, 0); // BI_RGB: uncompressed
    put32(out, imageBytes);
    put32(out, 0); // pixels per metre, unspecified
    put32(out, 0);
    put32(out, 0); // colours used: 0 means all 16
    put32(out, 0); // important colours: all
}

void putPalette(QByteArray &out)
{
    for (QRgb c : windowsPalette) {
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append('\0');
    }
}

// Rows bottom-up, two pixels to a byte (left one in the high nibble), each row padded
// to a multiple of 4 bytes.
QByteArray pixels4(const QImage &image)
{
    const int stride = (image.width() * 4 + 31) / 32 * 4;
    QByteArray out;
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        for (int x = 0; x < image.width(); ++x) {
            const int index = paletteIndex(image.pixel(x, y));
            row[x / 2] = char(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
        }
        out += row;
    }
    return out;
}

void save(const QByteArray &bytes, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

void save(const QImage &image, const QString &path, const char *format, int quality = -1)
{
    if (!image.save(path, format, quality))
        throw std::runtime_error("cannot write " + path.toStdString());
}

// The emblem keeps the look of the photograph it was, a JPEG at quality 95, but is
// stored as a BMP, as the other pictures are: the window then needs no JPEG decoder
// (nor its library) at start, and a BMP is read faster than a PNG.
QImage asJpeg(const QImage &image)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPG", 95))
        throw std::runtime_error("cannot encode the emblem as JPEG");
    return QImage::fromData(buffer.data(), "JPG");
}

void writeBmp4(const QImage &image, const QString &path)
{
    const QByteArray pixels = pixels4(image);
    const quint32 pixelOffset = 14 + 40 + 16 * 4;
    QByteArray out;
    out.append("BM");
    put32(out, pixelOffset + quint32(pixels.size()));
    put32(out, 0); // reserved
    put32(out, pixelOffset);
    putInfoHeader(out, image.width(), image.height(), quint32(pixels.size()));
    putPalette(out);
    out += pixels;
    save(out, path);
}

// An icon with one 4-bit image. Fully transparent pixels go to the AND mask (bit set)
// and are black in the colour part, as Windows expects; other pixels must be opaque.
void writeIco4(const QImage &image, const QString &path)
{
    QImage colours = image.convertToFormat(QImage::Format_ARGB32);
    QByteArray mask;
    const int maskStride = (image.width() + 31) / 32 * 4;
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(colours.pixel(x, y));
            if (alpha != 0 && alpha != 255)
                throw std::runtime_error("icon pixels must be fully opaque or fully transparent");
            if (alpha == 0) {
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
                colours.setPixel(x, y, black);
            }
        }
        mask += row;
    }
    const QByteArray pixels = pixels4(colours);
    const quint32 imageBytes = quint32(pixels.size() + mask.size());

    QByteArray out;
    put16(out, 0); // ICONDIR: reserved, type 1 (icon), one image
    put16(out, 1);
    put16(out, 1);
    out.append(char(image.width())); // ICONDIRENTRY
    out.append(char(image.height()));
    out.append(char(16)); // colours
    out.append('\0');
    put16(out, 1); // planes
    put16(out, 4); // bits per pixel
    put32(out, 40 + 16 * 4 + imageBytes);
    put32(out, 6 + 16); // the image follows this one entry
    putInfoHeader(out, image.width(), image.height() * 2, imageBytes);
    putPalette(out);
    out += pixels;
    out += mask;
    save(out, path);
}

// ---------------------------------------------------------------------------
// Lettering

QFont font(const QString &family, int pixelSize, bool bold)
{
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferVerticalHinting); // crisp baselines, true widths
    f.setStyleStrategy(QFont::NoSubpixelAntialias); // grey smoothing only: no colour fringes
    // A stand-in font would change every picture on the next regeneration.
    if (!QFontInfo(f).family().startsWith(family))
        throw std::runtime_error(family.toStdString() + " is not installed");
    return f;
}

// Left-aligned text that must fit its box: a clipped word would go unnoticed at this size.
void drawFitting(QPainter &p, const QRect &box, const QFont &f, const QString &text)
{
    if (QFontMetrics(f).horizontalAdvance(text) > box.width())
        throw std::runtime_error('"' + text.toStdString() + "\" is wider than its box");
    p.setFont(f);
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
}

// ---------------------------------------------------------------------------
// Button glyphs: two 16x16 images side by side, normal and disabled, on olive.

using PixelMap = std::array<const char *, 16>;

// One letter per palette colour in the pixel maps.
QRgb colourOf(char letter)
{
    switch (letter) {
    case '.':
        return olive;
    case 'k':
        return black;
    case 'm':
        return maroon;
    case 'g':
        return gray;
    case 's':
        return silver;
    case 'w':
        return white;
    case 'r':
        return red;
    case 'y':
        return yellow;
    case 'c':
        return cyan;
    case 'l':
        return lime;
    }
    throw std::runtime_error(std::string("unknown pixel letter ") + letter);
}

QImage fromPixelMap(const PixelMap &rows)
{
    QImage image(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y) {
        if (std::char_traits<char>::length(rows[y]) != 16)
            throw std::runtime_error("pixel map row " + std::to_string(y) + " is not 16 wide");
        for (int x = 0; x < 16; ++x)
            image.setPixel(x, y, colourOf(rows[y][x]));
    }
    return image;
}

// The disabled look of Windows buttons of the time: the glyph's dark parts in grey over
// a white copy one pixel down and to the right, as if pressed into the button face.
QImage disabledGlyph(const QImage &normal)
{
    const auto dark = [&](int x, int y) {
        const QRgb p = normal.pixel(x, y);
        return p != olive && qGray(p) < 100; // black, dark and pure reds; not the grey edges
    };
    QImage out(normal.size(), QImage::Format_RGB32);
    out.fill(olive);
    for (int y = 0; y + 1 < normal.height(); ++y)
        for (int x = 0; x + 1 < normal.width(); ++x)
            if (dark(x, y))
                out.setPixel(x + 1, y + 1, white);
    for (int y = 0; y < normal.height(); ++y)
        for (int x = 0; x < normal.width(); ++x)
            if (dark(x, y))
                out.setPixel(x, y, gray);
    return out;
}

QImage glyphSheet(const QImage &normal)
{
    const int side = normal.height();
    QImage sheet(2 * side, side, QImage::Format_RGB32);
    QPainter p(&sheet);
    p.drawImage(0, 0, normal);
    p.drawImage(side, 0, disabledGlyph(normal));
    p.end();
    return sheet;
}

// k black, g grey, s silver, w white, c cyan, r red, m maroon, y yellow, . transparent
constexpr PixelMap calculator = {
    "................", "..kkkkkkkkkkkk..", "..kwwwwwwwwwgk..", "..kwkkkkkkkkgk..",
    "..kwkkcckcckgk..", "..kwkkkkkkkkgk..", "..kwssssssssgk..", "..kwkkskkskkgk..",
    "..kwssssssssgk..", "..kwkkskkskkgk..", "..kwssssssssgk..", "..kwkkskkskkgk..",
    "..kwssssssssgk..", "..kwkkskksrrgk..", "..kggggggggggk..", "..kkkkkkkkkkkk..",
};

constexpr PixelMap door = {
    "...kkkkkkkkkk...", "...kssssssssk...", "...ksmmmmmmsk...", "...ksmwcccmsk...",
    "...ksmccccmsk...", "...ksmccccmsk...", "...ksmccccmsk...", "...ksmmmmmmsk...",
    "...ksmmmmmmsk...", "...ksmmmmymsk...", "...ksmmmmmmsk...", "...ksmmmmmmsk...",
    "...ksmmmmmmsk...", "...ksmmmmmmsk...", "...ksmmmmmmsk...", "..kkkkkkkkkkkk..",
};

// The same two glyphs drawn again at 32x32 for double-density screens: the shapes
// stand where the 16x16 ones do, twice as large, but the outlines and bevels are one
// device pixel thin instead of two, which is what makes them sharper than a doubling.

QImage glyphCanvas32()
{
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(olive);
    return image;
}

QImage calculator2x()
{
    QImage image = glyphCanvas32();
    QPainter p(&image);
    const auto fill = [&](int x, int y, int w, int h, QRgb c) { p.fillRect(x, y, w, h, QColor(c)); };
    fill(4, 2, 24, 30, black); // body outline
    fill(5, 3, 22, 28, silver);
    fill(5, 3, 21, 1, white); // raised edges
    fill(5, 3, 1, 27, white);
    fill(5, 30, 22, 1, gray);
    fill(26, 3, 1, 28, gray);
    fill(7, 5, 18, 1, gray); // display, sunken
    fill(7, 5, 1, 8, gray);
    fill(7, 12, 18, 1, white);
    fill(24, 5, 1, 8, white);
    fill(8, 6, 16, 6, black);
    fill(12, 8, 4, 2, cyan); // the reading
    fill(18, 8, 4, 2, cyan);
    for (int row = 0; row < 4; ++row) // three columns of keys, the last one red
        for (int col = 0; col < 3; ++col) {
            const int x = 8 + col * 6, y = 15 + row * 4;
            if (row == 3 && col == 2) {
                fill(x, y, 4, 1, red);
                fill(x, y + 1, 4, 1, maroon);
            } else {
                fill(x, y, 4, 2, black);
            }
        }
    p.end();
    return image;
}

QImage door2x()
{
    QImage image = glyphCanvas32();
    QPainter p(&image);
    const auto fill = [&](int x, int y, int w, int h, QRgb c) { p.fillRect(x, y, w, h, QColor(c)); };
    fill(6, 0, 20, 30, black); // frame
    fill(7, 1, 18, 29, silver); // jambs and lintel
    fill(10, 4, 12, 26, maroon); // the door
    fill(12, 6, 8, 8, cyan); // its window, with a glint
    fill(12, 6, 2, 2, white);
    fill(18, 18, 2, 2, yellow); // knob
    fill(4, 30, 24, 2, black); // floor
    p.end();
    return image;
}

// ---------------------------------------------------------------------------
// Window icon: a 32x32 pocket calculator showing "UCP", in palette colours only.

QImage icon()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    const auto fill = [&](int x, int y, int w, int h, QRgb c) { p.fillRect(x, y, w, h, QColor(c)); };

    // Body: black outline, raised edges.
    fill(2, 1, 28, 30, black);
    fill(3, 2, 26, 28, silver);
    fill(3, 2, 25, 1, white);
    fill(3, 2, 1, 27, white);
    fill(3, 29, 26, 1, gray);
    fill(28, 2, 1, 28, gray);

    // Display: sunken, dark, with "UCP" in green.
    fill(4, 3, 24, 1, gray);
    fill(4, 3, 1, 9, gray);
    fill(4, 11, 24, 1, white);
    fill(27, 3, 1, 9, white);
    fill(5, 4, 22, 7, black);
    constexpr std::array<const char *, 5> lettering = {
        "x.x.xxx.xxx", "x.x.x...x.x", "x.x.x...xxx", "x.x.x...x..", "xxx.xxx.x..",
    };
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 11; ++x)
            if (lettering[y][x] == 'x')
                fill(11 + x, 5 + y, 1, 1, lime);

    // Keys: four rows of four raised keys under the display's edges; "=" in red.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            const int x = 5 + col * 6, y = 13 + row * 4;
            const bool equals = row == 3 && col == 3;
            fill(x, y, 3, 2, equals ? red : white);
            fill(x + 1, y + 1, 2, 1, equals ? maroon : gray);
            fill(x, y + 2, 4, 1, black);
            fill(x + 3, y, 1, 3, black);
        }
    p.end();
    return image;
}

// The same calculator redrawn for 16x16, where "UCP" no longer fits the display:
// a reading and three rows of keys instead. Olive marks the transparent pixels.
constexpr PixelMap smallIcon = {
    ".kkkkkkkkkkkkkk.", ".kwwwwwwwwwwwgk.", ".kwgggggggggwgk.", ".kwgkkkkkkkkwgk.",
    ".kwgkkllkllkwgk.", ".kwgkkkkkkkkwgk.", ".kwwwwwwwwwwwgk.", ".kwssssssssssgk.",
    ".kwswwswwswwsgk.", ".kwskkskkskksgk.", ".kwswwswwswwsgk.", ".kwskkskkskksgk.",
    ".kwswwswwsrrsgk.", ".kwskkskksmmsgk.", ".kggggggggggggk.", ".kkkkkkkkkkkkkk.",
};

QImage transparentOlive(QImage image)
{
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == olive)
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
    return image;
}

// Whole-number enlargements only, pixel for pixel: the icon stays as crisp as it was drawn.
QImage enlarged(const QImage &image, int factor)
{
    return image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// ---------------------------------------------------------------------------
// Pictures for the panels, drawn in the UML style: dark red shapes, blue lettering.
// Each is drawn in the window's pixels on a canvas `scale` times as dense, so the
// double-size copy is the same drawing rendered finer, not an enlargement.

QImage canvas(int width, int height, int scale)
{
    QImage image(width * scale, height * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(white);
    return image;
}

void letter(QPainter &p, const QRect &box, const QString &text)
{
    p.setFont(font(QStringLiteral("DejaVu Sans"), 13, true));
    p.setPen(QColor(blue));
    p.drawText(box, Qt::AlignCenter, text);
}

// The caption in the window's language: "Ator" or "Actor".
QImage actor(int scale, const QString &caption)
{
    QImage image = canvas(112, 97, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A 2-pixel pen centred on whole coordinates covers whole pixels: crisp straight strokes.
    p.setPen(QPen(QColor(maroon), 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawEllipse(QPointF(56, 15), 9, 9); // head
    p.drawLine(QPointF(56, 24), QPointF(56, 52)); // body
    p.drawLine(QPointF(38, 33), QPointF(74, 33)); // arms
    p.setPen(QPen(QColor(maroon), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF {{40, 73}, {56, 52}, {72, 73}}); // legs
    letter(p, QRect(0, 78, 112, 16), caption);
    p.end();
    return image;
}

QImage useCase(int scale, const QString &caption)
{
    QImage image = canvas(133, 104, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(maroon), 2));
    p.setBrush(QColor(paleYellow));
    p.drawEllipse(QPointF(66.5, 41), 56, 31);
    letter(p, QRect(0, 80, 133, 16), caption);
    p.end();
    return image;
}

// The school's emblem, of our own design: a shield with an open book over "PG",
// beside the words "Pós-Graduação".
QImage emblem(int scale)
{
    const QColor navy(24, 48, 112), gold(214, 168, 40), paper(250, 248, 236);
    QImage image = canvas(113, 44, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QPainterPath shield;
    shield.moveTo(3, 3);
    shield.lineTo(33, 3);
    shield.lineTo(33, 24);
    shield.cubicTo(33, 33, 25, 38, 18, 41);
    shield.cubicTo(11, 38, 3, 33, 3, 24);
    shield.closeSubpath();
    p.setPen(QPen(gold, 2));
    p.setBrush(navy);
    p.drawPath(shield);

    // Open book: two pages meeting at the spine.
    p.setPen(QPen(navy.darker(150), 1));
    p.setBrush(paper);
    QPainterPath pages;
    pages.moveTo(18, 10);
    pages.cubicTo(15, 8, 10, 8, 7, 9);
    pages.lineTo(7, 19);
    pages.cubicTo(10, 18, 15, 18, 18, 20);
    pages.cubicTo(21, 18, 26, 18, 29, 19);
    pages.lineTo(29, 9);
    pages.cubicTo(26, 8, 21, 8, 18, 10);
    pages.closeSubpath();
    p.drawPath(pages);
    p.drawLine(QPointF(18, 10.5), QPointF(18, 19.5));
    p.setPen(QPen(QColor(150, 160, 190), 1)); // lines of text on the pages
    for (int y : {12, 14, 16}) {
        p.drawLine(QPointF(9, y + 0.5), QPointF(16, y + 0.5));
        p.drawLine(QPointF(20, y + 0.5), QPointF(27, y + 0.5));
    }

    p.setPen(gold);
    p.setFont(font(QStringLiteral("DejaVu Sans"), 10, true));
    p.drawText(QRect(3, 21, 31, 12), Qt::AlignCenter, QStringLiteral("PG"));

    p.setPen(navy);
    drawFitting(p, QRect(38, 5, 74, 13), font(QStringLiteral("Liberation Sans Narrow"), 11, false),
                QStringLiteral("Programa de"));
    drawFitting(p, QRect(38, 17, 74, 15), font(QStringLiteral("Liberation Sans Narrow"), 12, true),
                QStringLiteral("Pós-Graduação"));
    p.fillRect(QRect(38, 34, 72, 2), gold);
    p.end();
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ASSETS_DIRECTORY\n", argv[0]);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    try {
        for (const int scale : {1, 2}) {
            const QString at = scale == 2 ? QStringLiteral("@2x") : QString();
            save(actor(scale, QStringLiteral("Ator")), dir + "ator" + at + ".bmp", "BMP");
            save(useCase(scale, QStringLiteral("Caso de Uso")), dir + "casodeuso" + at + ".bmp", "BMP");
            // The English window's.
            save(actor(scale, QStringLiteral("Actor")), dir + "ator-en" + at + ".bmp", "BMP");
            save(useCase(scale, QStringLiteral("Use Case")), dir + "casodeuso-en" + at + ".bmp", "BMP");
        }
        save(asJpeg(emblem(1)), dir + "emblema.bmp", "BMP");
        save(asJpeg(emblem(2)), dir + "emblema@2x.bmp", "BMP");
        writeBmp4(glyphSheet(fromPixelMap(calculator)), dir + "calcular.bmp");
        writeBmp4(glyphSheet(fromPixelMap(door)), dir + "fechar.bmp");
        writeBmp4(glyphSheet(calculator2x()), dir + "calcular@2x.bmp");
        writeBmp4(glyphSheet(door2x()), dir + "fechar@2x.bmp");
        const QImage windowIcon = icon();
        writeIco4(windowIcon, dir + "usecasepoint.ico");
        save(windowIcon, dir + "usecasepoint.png", "PNG");
        // The icon theme's sizes: 16 redrawn and 48 as its triple; the larger ones as
        // whole multiples of the 32x32 drawing.
        const QImage small = transparentOlive(fromPixelMap(smallIcon));
        save(small, dir + "usecasepoint-16.png", "PNG");
        save(enlarged(small, 3), dir + "usecasepoint-48.png", "PNG");
        for (const int factor : {2, 4, 8})
            save(enlarged(windowIcon, factor), dir + QStringLiteral("usecasepoint-%1.png").arg(32 * factor), "PNG");
    } catch (const std::exception &e) {
        std::fprintf(stderr, "draw_assets: %s\n", e.what());
        return 1;
    }
    return 0;
}
