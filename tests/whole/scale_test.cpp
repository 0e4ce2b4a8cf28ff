// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a screen with two device pixels a point (run with QT_SCALE_FACTOR=2):
// the same layout in device-independent pixels, text drawn at the finer density,
// and the pictures, glyphs and icon taken from their double-size drawings rather
// than enlarged.

#include "tests/support/TestSupport.h"
#include "widgets/Glyph.h"
#include "widgets/SpeedButton.h"
#include "window/MainWindow.h"

#include <QLabel>
#include <QTest>

namespace {

// Whether `part` (of opaque pixels or transparent ones, which match anything) stands
// somewhere in `image` pixel for pixel.
bool contains(const QImage &image, const QImage &part)
{
    for (int top = 0; top + part.height() <= image.height(); ++top)
        for (int left = 0; left + part.width() <= image.width(); ++left) {
            bool same = true;
            for (int y = 0; y < part.height() && same; ++y)
                for (int x = 0; x < part.width() && same; ++x) {
                    const QRgb p = part.pixel(x, y);
                    same = qAlpha(p) == 0 || image.pixel(left + x, top + y) == p;
                }
            if (same)
                return true;
        }
    return false;
}

// An enlargement of a drawing at half the density is made of 2x2 blocks of one colour.
int mixedBlocks(const QImage &image)
{
    int mixed = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb p = image.pixel(x, y);
            mixed += image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p || image.pixel(x + 1, y + 1) != p;
        }
    return mixed;
}

} // namespace

class ScaleTest : public WindowTestCase
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Everything below would pass at scale 1 too without proving anything.
        QCOMPARE(qEnvironmentVariable("QT_SCALE_FACTOR"), QStringLiteral("2"));
    }

    void window_keeps_its_size_in_device_independent_pixels()
    {
        QCOMPARE(mainWindow->devicePixelRatioF(), 2.0);
        QCOMPARE(ui.clientArea->size(), QSize(975, 677));
        const QImage shot = ui.clientArea->grab().toImage();
        QCOMPARE(shot.size(), QSize(1950, 1354));
        QCOMPARE(shot.devicePixelRatio(), 2.0);
    }

    void text_is_drawn_at_the_finer_density()
    {
        const QImage caption = mainWindow->findChild<QLabel *>(QStringLiteral("Label117"))
                                   ->grab()
                                   .toImage()
                                   .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(caption.size(), mainWindow->findChild<QLabel *>(QStringLiteral("Label117"))->size() * 2);
        QVERIFY2(mixedBlocks(caption) > 20, "the text looks enlarged from half the density");
    }

    void buttons_draw_the_double_size_glyph_pixel_for_pixel()
    {
        for (auto *button : mainWindow->findChildren<SpeedButton *>()) {
            const QString sheet = button == ui.closeButton ? QStringLiteral(":/glyphs/fechar@2x.bmp")
                                                           : QStringLiteral(":/glyphs/calcular@2x.bmp");
            const QImage glyph = glyphImage(sheet, 0).toImage().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(glyph.size(), QSize(32, 32));
            const QImage look = button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(contains(look, glyph), qPrintable(button->objectName()));
        }
    }

    void pictures_come_at_double_density_in_the_same_room_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QSize>("size");
        QTest::newRow("actor") << "Image1" << QSize(112, 97);
        QTest::newRow("use case") << "Image2" << QSize(133, 104);
        QTest::newRow("emblem") << "Image3" << QSize(113, 44);
    }
    void pictures_come_at_double_density_in_the_same_room()
    {
        QFETCH(QString, image);
        QFETCH(QSize, size);
        auto *label = mainWindow->findChild<QLabel *>(image);
        QVERIFY(label);
        const QPixmap picture = label->pixmap();
        QCOMPARE(picture.devicePixelRatio(), 2.0);
        QCOMPARE(picture.size(), size * 2);
        QCOMPARE(picture.deviceIndependentSize().toSize(), size);
    }

    void window_icon_has_a_drawing_for_the_doubled_title_bar()
    {
        // Set once the first frame is painted.
        QTRY_VERIFY(mainWindow->windowIcon().availableSizes().contains(QSize(64, 64)));
        QCOMPARE(mainWindow->windowIcon().pixmap(QSize(32, 32), 2.0).size(), QSize(64, 64));
    }
};

USECASEPOINT_TEST_MAIN(ScaleTest)
#include "scale_test.moc"
