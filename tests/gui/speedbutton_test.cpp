// SPDX-License-Identifier: GPL-3.0-or-later
// The flat speed button: it acts on a release inside it, never takes the focus,
// shows its edge only under the pointer, and its glyph's olive is see-through.

#include "tests/support/WidgetTestSupport.h"
#include "widgets/Glyph.h"
#include "widgets/Placement.h"
#include "widgets/SpeedButton.h"
#include "widgets/SpinEdit.h"

#include <QSignalSpy>

namespace {

using widgettest::click;

// look() pixels are compared with these two exactly; ground is what must show wherever the button
// paints nothing.
const QColor ground(0, 200, 0);
const QColor olive(128, 128, 0);

} // namespace

// The window owns the field and the button, and init() builds all three anew for each test, so no
// pressed, hovered or disabled state passes from one test to the next.
class SpeedButtonTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> window;
    SpinEdit *field = nullptr;
    SpeedButton *button = nullptr;

    // Grabs the window and not the button, so the parent's ground is in the picture behind it.
    // RGB32 makes each pixel opaque, which lets it equal QColor::rgb().
    QImage look() { return window->grab(button->geometry()).toImage().convertToFormat(QImage::Format_RGB32); }

    void hover(bool inside)
    {
        if (inside) {
            QEnterEvent enter(QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)), button->mapToGlobal(QPointF(5, 5)));
            QApplication::sendEvent(button, &enter);
        } else {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(button, &leave);
        }
        // underMouse() reads this attribute, so it is set to agree with the event just sent,
        // wherever the real pointer is.
        button->setAttribute(Qt::WA_UnderMouse, inside);
    }

private slots:
    void init()
    {
        window = std::make_unique<QWidget>();
        QPalette palette = window->palette();
        palette.setColor(QPalette::Window, ground);
        window->setPalette(palette);
        window->setAutoFillBackground(true);
        field = new SpinEdit(window.get());
        field->setMaximum(5);
        field->setGeometry(10, 10, 73, 22);
        button = place(new SpeedButton(window.get()), "SpeedButton1", 10, 40, 89, 22);
        button->setText(QStringLiteral("Calcular"));
        const QString glyph = QStringLiteral(":/glyphs/calcular.bmp");
        button->setGlyph(glyphImage(glyph, 0), glyphImage(glyph, 1));
        window->show();
        // hasFocus() is true only in the active window, so the focus test depends on this wait.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        field->setFocus();
    }

    // Deletes the children too; field and button dangle until the next init().
    void cleanup() { window.reset(); }

    void acts_on_release_inside_it_only()
    {
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(40, 11));
        QCOMPARE(clicked.count(), 0);
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(40, 11));
        QCOMPARE(clicked.count(), 1);

        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(40, 11));
        // The move carries the left button as still held, and (200, 200) lies outside the 89 by 22
        // button, so the release there must leave the count at 1.
        QMouseEvent away(QEvent::MouseMove, QPointF(200, 200), button->mapToGlobal(QPointF(200, 200)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(button, &away);
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(200, 200));
        QCOMPARE(clicked.count(), 1);
    }

    void clicking_leaves_the_focus_where_it_was()
    {
        QTest::keyClicks(field, QStringLiteral("4"));
        click(button);
        QVERIFY(field->hasFocus());
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }

    void edge_shows_raised_under_the_pointer_and_sunken_while_pressed()
    {
        const QColor light = button->palette().color(QPalette::Light);
        const QColor dark = button->palette().color(QPalette::Dark);
        const QPoint topLeft(0, 0);
        const QPoint bottomRight(button->width() - 1, button->height() - 1);

        // At rest there is no edge, and the corner pixels are the window's ground.
        QCOMPARE(look().pixel(topLeft), ground.rgb());
        QCOMPARE(look().pixel(bottomRight), ground.rgb());

        hover(true);
        QCOMPARE(look().pixel(topLeft), light.rgb());
        QCOMPARE(look().pixel(bottomRight), dark.rgb());

        // Pressing swaps the two colours: dark at the top left, light at the bottom right.
        button->setDown(true);
        QCOMPARE(look().pixel(topLeft), dark.rgb());
        QCOMPARE(look().pixel(bottomRight), light.rgb());
        // Released before the pointer leaves, so that the last check sees the button at rest.
        button->setDown(false);

        hover(false);
        QCOMPARE(look().pixel(topLeft), ground.rgb());
    }

    void glyph_olive_is_see_through_in_every_state()
    {
        for (const bool enabled : {true, false}) {
            button->setEnabled(enabled);
            const QImage image = look();
            int groundPixels = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    // A single olive pixel anywhere in the button fails the test.
                    QVERIFY2(image.pixel(x, y) != olive.rgb(), enabled ? "enabled" : "disabled");
                    groundPixels += image.pixel(x, y) == ground.rgb();
                }
            // A button that filled its own background would pass the olive check, so over half the
            // area must also be ground: more than 979 of 89 × 22 = 1958 pixels.
            QVERIFY(groundPixels > image.width() * image.height() / 2);
        }
    }

    void glyph_changes_when_disabled()
    {
        const QImage enabled = look();
        button->setEnabled(false);
        // Compares the whole button, caption included, so a change in either caption or glyph is
        // enough to pass.
        QVERIFY(look() != enabled);
    }
};

USECASEPOINT_WIDGET_TEST_MAIN(SpeedButtonTest)
#include "speedbutton_test.moc"
