// SPDX-License-Identifier: GPL-3.0-or-later
// The program's group boxes, drawn by its style, against the style sheet that drew
// them before: the same pixels at either density, the same caption, frame and
// contents rectangles, the same margins and size hints, so that the panels and the
// dialogs' boxes look and lay out as they did.

#include "tests/support/WidgetTestSupport.h"
#include "widgets/ClassicStyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <memory>

namespace {

// The reference for the comparison. The top margin leaves a strip above the frame, and the caption
// is placed from the margin's edge, so that it lies across the frame's upper line.
const QString styleSheet = QStringLiteral("QGroupBox { border: 2px groove palette(midlight); margin-top: 6px; }"
                                          "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 2px; }");

// A box in a window of its own, the way the panels and dialogs hold them.
struct Boxed {
    // The window owns the box as its child, so the plain pointer is valid as long as the window
    // is. Moving the struct moves the ownership and leaves both objects where they are.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QGroupBox *box = nullptr;
};

// Builds the same widgets for both sides of a comparison, so that a difference can come only from
// the style. Without a layout the box gets a fixed place; with one, its size follows from the
// hints and margins that the style gives.
Boxed boxed(const QString &title, bool withLayout, bool enabled)
{
    Boxed made;
    // The window paints its own flat face, so the box is drawn over a known colour.
    made.window->setBackgroundRole(QPalette::Button);
    made.window->setAutoFillBackground(true);
    made.box = new QGroupBox(title, made.window.get());
    made.box->setEnabled(enabled);
    if (withLayout) {
        auto *inside = new QVBoxLayout(made.box);
        inside->addWidget(new QRadioButton(QStringLiteral("&20 horas por ponto (padrão)"), made.box));
        inside->addWidget(new QLabel(QStringLiteral("Uma nota que ocupa a largura"), made.box));
        auto *outside = new QVBoxLayout(made.window.get());
        outside->addWidget(made.box);
    } else {
        made.window->resize(340, 160);
        made.box->setGeometry(8, 1, 313, 137);
    }
    return made;
}

// As it was: Fusion under the style sheet.
Boxed asBefore(const QString &title, bool withLayout, bool enabled)
{
    // A widget does not take ownership of the style set on it, so this one has to outlive the
    // windows. One instance serves all the calls and is kept to the end of the run.
    static QStyle *const fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    Boxed made = boxed(title, withLayout, enabled);
    made.window->setStyle(fusion);
    made.window->setStyleSheet(styleSheet);
    return made;
}

// The image has the window's size in device pixels: 340 x 160 at a ratio of 2 gives 680 x 320. It
// starts magenta, so that a place painted by one side and left bare by the other shows as a
// difference.
QImage rendered(QWidget *window, qreal pixelRatio)
{
    QImage image(window->size() * pixelRatio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::magenta);
    window->render(&image);
    return image;
}

// Asks the box's own style, so the same function measures both sides. The option is filled in by
// hand because the box's own method for it is protected; title and line width have to be set, as
// initFrom() knows only what widgets have in common.
QRect subControl(const QGroupBox *box, QStyle::SubControl which)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, which, box);
}

// A field's panel into an image of the window's face: through the copy kept for a
// field on a flat background, or drawn at once.
QImage panelOf(QLineEdit *field, QImage::Format format, qreal pixelRatio, QStyle::State extra)
{
    // Large enough for the field at its offset: 7 + 3 + 89 = 99 of 120 across, and 5 + 2 + 21 = 28
    // of 40 down.
    QImage image(QSize(120, 40) * pixelRatio, format);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(field->window()->palette().color(QPalette::Button));
    QStyleOptionFrame option;
    option.initFrom(field);
    // The rectangle is off the origin and the painter is moved as well, so that a kept copy placed
    // without regard to either of them lands on other pixels.
    option.rect = QRect(7, 5, field->width(), field->height());
    option.lineWidth = 1;
    // Added to the state taken from the field, so that a disabled field stays disabled.
    option.state |= extra;
    QPainter painter(&image);
    painter.translate(3, 2);
    field->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, field);
    return image;
}

// Empty when the images are equal, so a caller can put it into its message without asking first.
// Otherwise the folder is kept after the run, and its path is the text returned.
QString keptOnDifference(const QImage &expected, const QImage &drawn)
{
    if (drawn == expected)
        return {};
    QTemporaryDir folder;
    folder.setAutoRemove(false);
    expected.save(folder.filePath(QStringLiteral("expected.png")));
    drawn.save(folder.filePath(QStringLiteral("drawn.png")));
    return QStringLiteral(" (both in %1)").arg(folder.path());
}

} // namespace

class ClassicStyleTest : public QObject
{
    Q_OBJECT

private slots:
    // The boxes compared below are given no style of their own and use the application's. Without
    // this one in place, the comparisons would be testing another style.
    void the_program_draws_with_it() { QVERIFY(qobject_cast<ClassicStyle *>(QApplication::style())); }

    // The rows change what moves the caption or the colours: its length, its absence, a mnemonic,
    // the disabled state, and a layout in place of fixed geometry.
    void a_group_box_is_what_the_style_sheet_made_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("withLayout");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("a panel") << "Quantifique os atores de acordo com sua complexidade:" << false << true;
        QTest::newRow("a short caption") << "PTNA" << false << true;
        QTest::newRow("no caption") << "" << false << true;
        QTest::newRow("a mnemonic") << "&Horas por ponto" << false << true;
        QTest::newRow("disabled") << "Sobre..." << false << false;
        QTest::newRow("a dialog's, laid out") << "Horas por ponto de caso de uso" << true << true;
    }
    // Sizes and rectangles are compared before the pixels, so that a failure names the measure
    // that is off and not just a picture that differs.
    void a_group_box_is_what_the_style_sheet_made()
    {
        QFETCH(QString, title);
        QFETCH(bool, withLayout);
        QFETCH(bool, enabled);
        const Boxed before = asBefore(title, withLayout, enabled);
        const Boxed now = boxed(title, withLayout, enabled);
        if (withLayout) {
            // With a layout the window's size comes from its contents, and has to be settled
            // before the geometries are compared.
            before.window->adjustSize();
            now.window->adjustSize();
        }
        // Makes sure that the new box is not drawn through a style sheet, which would make the
        // comparison one of the sheet with itself.
        QVERIFY(!now.box->testAttribute(Qt::WA_StyleSheet));

        QCOMPARE(now.box->minimumSizeHint(), before.box->minimumSizeHint());
        QCOMPARE(now.box->sizeHint(), before.box->sizeHint());
        QCOMPARE(now.window->size(), before.window->size());
        QCOMPARE(now.box->geometry(), before.box->geometry());
        QCOMPARE(now.box->contentsMargins(), before.box->contentsMargins());
        const QList<QWidget *> nowChildren = now.box->findChildren<QWidget *>();
        const QList<QWidget *> beforeChildren = before.box->findChildren<QWidget *>();
        // Checked first because the loop uses one index for both lists. They have the same order,
        // as boxed() creates the children in one fixed sequence.
        QCOMPARE(nowChildren.size(), beforeChildren.size());
        for (qsizetype i = 0; i < nowChildren.size(); ++i)
            QCOMPARE(nowChildren[i]->geometry(), beforeChildren[i]->geometry());
        // With no caption there is no label to draw, so its rectangle is left out; frame and
        // contents are compared in either case.
        if (!title.isEmpty())
            QCOMPARE(subControl(now.box, QStyle::SC_GroupBoxLabel), subControl(before.box, QStyle::SC_GroupBoxLabel));
        QCOMPARE(subControl(now.box, QStyle::SC_GroupBoxFrame), subControl(before.box, QStyle::SC_GroupBoxFrame));
        QCOMPARE(subControl(now.box, QStyle::SC_GroupBoxContents), subControl(before.box, QStyle::SC_GroupBoxContents));

        for (const qreal pixelRatio : {1.0, 2.0}) {
            const QImage expected = rendered(before.window.get(), pixelRatio);
            const QImage drawn = rendered(now.window.get(), pixelRatio);
            QString kept; // on a difference, both images stay in a folder of this run's own to look at
            if (drawn != expected) {
                QTemporaryDir folder;
                folder.setAutoRemove(false);
                expected.save(folder.filePath(QStringLiteral("expected.png")));
                drawn.save(folder.filePath(QStringLiteral("drawn.png")));
                kept = QStringLiteral(" (both in %1)").arg(folder.path());
            }
            QVERIFY2(drawn == expected, qPrintable(QStringLiteral("at pixel ratio %1%2").arg(pixelRatio).arg(kept)));
        }
    }

    void a_field_on_a_flat_background_is_drawn_as_fusion_draws_it_data()
    {
        // The state travels as a plain number and is turned back into style flags in the test.
        QTest::addColumn<int>("extra");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("as it opens") << 0 << true;
        QTest::newRow("focused") << int(QStyle::State_HasFocus) << true;
        QTest::newRow("read-only") << int(QStyle::State_ReadOnly) << true;
        QTest::newRow("disabled") << 0 << false;
    }
    // Two fields differ only in the mark: the unmarked one is drawn at once and gives the expected
    // image, and the marked one may be drawn from a kept copy. The copy has to be right for the
    // state, the image format and the pixel ratio in use.
    void a_field_on_a_flat_background_is_drawn_as_fusion_draws_it()
    {
        QFETCH(int, extra);
        QFETCH(bool, enabled);
        QWidget window;
        window.setBackgroundRole(QPalette::Button);
        window.setAutoFillBackground(true);
        window.setEnabled(enabled);
        auto *marked = new QLineEdit(&window);
        ClassicStyle::markOnFlatBackground(marked);
        auto *plain = new QLineEdit(&window);
        // The same size on both, since the panel's rectangle is taken from the field.
        for (QLineEdit *field : {marked, plain})
            field->resize(89, 21);
        const auto state = QStyle::State(extra);
        for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied})
            for (const qreal pixelRatio : {1.0, 2.0}) {
                // Drawn once for both rounds, so the first drawing and the repeated one are held
                // to the same image.
                const QImage expected = panelOf(plain, format, pixelRatio, state);
                // Twice: made, then copied from what was kept.
                for (int round = 0; round < 2; ++round) {
                    const QImage drawn = panelOf(marked, format, pixelRatio, state);
                    QVERIFY2(drawn == expected,
                             qPrintable(QStringLiteral("format %1, pixel ratio %2, round %3%4")
                                            .arg(format)
                                            .arg(pixelRatio)
                                            .arg(round)
                                            .arg(keptOnDifference(expected, drawn))));
                }
            }
    }

    // The panels stack their fields one pixel into each other: where one lies over
    // another's edge, it is not on the flat background.
    void fields_sharing_an_edge_are_drawn_as_fusion_draws_them()
    {
        // The fields are 21 pixels high and 20 apart, so the first covers rows 10 to 30 and the
        // second 30 to 50. Row 30 belongs to both, and there a copy made for the flat face could
        // show the wrong colours.
        const auto window = [](bool marked) {
            auto made = std::make_unique<QWidget>();
            made->setBackgroundRole(QPalette::Button);
            made->setAutoFillBackground(true);
            made->resize(120, 60);
            for (int row = 0; row < 2; ++row) {
                auto *field = new QLineEdit(made.get());
                field->setGeometry(10, 10 + row * 20, 89, 21);
                if (marked)
                    ClassicStyle::markOnFlatBackground(field);
            }
            return made;
        };
        const auto before = window(false);
        const auto now = window(true);
        before->show();
        now->show();
        for (const qreal pixelRatio : {1.0, 2.0}) {
            // The conversion drops the alpha channel, so that colours alone are compared.
            const QImage expected = rendered(before.get(), pixelRatio).convertToFormat(QImage::Format_RGB32);
            const QImage drawn = rendered(now.get(), pixelRatio).convertToFormat(QImage::Format_RGB32);
            QVERIFY2(drawn == expected,
                     qPrintable(
                         QStringLiteral("at pixel ratio %1%2").arg(pixelRatio).arg(keptOnDifference(expected, drawn))));
        }
    }

    // Read without waking the image plugins, and as Qt's own style gives them.
    void a_bar_too_narrow_shows_qts_own_arrows()
    {
        // The factory hands the style over to its caller, and here it is needed for this case
        // alone.
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        for (const auto which :
             {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton})
            for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
                // The direction goes in through the option, as the arrows of a bar laid out from
                // right to left may differ from the others.
                QStyleOption option;
                option.direction = direction;
                const QIcon ours = QApplication::style()->standardIcon(which, &option);
                const QIcon qts = fusion->standardIcon(which, &option);
                QVERIFY(!ours.isNull());
                // Sizes first: the loop below goes through Qt's sizes, and would not notice one
                // that exists only in ours.
                QCOMPARE(ours.availableSizes(), qts.availableSizes());
                for (const QSize &size : qts.availableSizes())
                    QCOMPARE(ours.pixmap(size).toImage(), qts.pixmap(size).toImage());
            }
    }
};

// As the class is declared in this source file, its meta-object code has to be included after it,
// which the next line does.
USECASEPOINT_WIDGET_TEST_MAIN(ClassicStyleTest)
#include "classic_style_test.moc"
