// SPDX-License-Identifier: GPL-3.0-or-later
// The right-hand column's decoration: the two framed diagram pictures, the
// banner and the credits box. None of it takes the focus or reacts to clicks.

#include "panels/Illustrations.h"

#include "translations/Catalogues.h"
#include "widgets/Glyph.h"
#include "widgets/Placement.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>

namespace {

// Builds a fixed-position column of decoration as descendants of one area widget, which deletes
// them through Qt's parent chain. The two helpers make one named, placed widget each;
// buildIllustrations calls them in turn, fills a group box with labels and ends with a banner
// label. Nothing is returned, so other code reaches these widgets by object name or through the
// parent's children. Siblings made later stack above earlier ones, so each frame comes before the
// picture that lies inside it.
QFrame *sunkenFrame(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(1);
    frame->setGeometry(geometry);
    return frame;
}

QLabel *picture(QWidget *parent, const char *name, const QString &resource, const QRect &geometry, bool stretched)
{
    auto *image = new QLabel(parent);
    image->setObjectName(QString::fromLatin1(name));
    image->setGeometry(geometry);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setPixmap(pictureForScreen(resource, parent->devicePixelRatioF()));
    // When false, the pixmap keeps its size and sits at the top left, cropped by the label if
    // larger; when true, it is resized to fill the label, without keeping its proportions.
    image->setScaledContents(stretched);
    return image;
}

} // namespace

void buildIllustrations(QWidget *area)
{
    sunkenFrame(area, "Bevel1", {816, 150, 153, 131});
    // Their captions are drawn in: the English window has its own pair.
    const bool english = language::current() == language::Language::English;
    picture(area, "Image1", english ? QStringLiteral(":/images/ator-en.bmp") : QStringLiteral(":/images/ator.bmp"),
            {840, 169, 113, 105}, false);
    sunkenFrame(area, "Bevel2", {816, 357, 153, 132});
    picture(area, "Image2",
            english ? QStringLiteral(":/images/casodeuso-en.bmp") : QStringLiteral(":/images/casodeuso.bmp"),
            {841, 370, 112, 105}, true);

    QGroupBox *credits
        = groupBox(area, "GroupBox9", QCoreApplication::translate("Illustrations", "Sobre..."), {664, 497, 145, 177});
    picture(credits, "Image3", QStringLiteral(":/images/emblema.bmp"), {16, 16, 121, 49}, false);
    // The table holds untranslated texts, since QT_TRANSLATE_NOOP only marks them for extraction;
    // the loop translates them, and its context must match the marked one.
    const struct {
        const char *name;
        const char *text;
        int top;
    } lines[] = {
        {"Label117", QT_TRANSLATE_NOOP("Illustrations", "Desenvolvido por:"), 72},
        {"Label118", QT_TRANSLATE_NOOP("Illustrations", "Aluno: Tervolin"), 96},
        {"Label119", QT_TRANSLATE_NOOP("Illustrations", "Disciplina MQ-417"), 120},
        {"Label120", QT_TRANSLATE_NOOP("Illustrations", "2o. Semestre - 2005"), 144},
    };
    for (const auto &line : lines)
        placeLabel(credits, QCoreApplication::translate("Illustrations", line.text), 16, line.top)
            ->setObjectName(QString::fromLatin1(line.name));

    // The banner takes the colour of an active title bar and follows it when the palette changes.
    auto *banner = new QLabel(QCoreApplication::translate("Illustrations", "Engenharia de Software - Métrica "), area);
    banner->setObjectName(QStringLiteral("Panel1"));
    banner->setGeometry(656, 289, 313, 57);
    banner->setFrameStyle(QFrame::Panel | QFrame::Raised);
    banner->setLineWidth(1);
    banner->setAlignment(Qt::AlignCenter);
    // A label leaves its background unpainted by default, so without this the Highlight role below
    // would not show.
    banner->setAutoFillBackground(true);
    banner->setBackgroundRole(QPalette::Highlight);
    banner->setForegroundRole(QPalette::HighlightedText);
    QFont bannerFont = banner->font();
    bannerFont.setBold(true);
    bannerFont.setPixelSize(16);
    banner->setFont(bannerFont);
    // Only this one colour is set on the banner's own palette; Highlight stays inherited. With no
    // colour group given, the text is white in the active, inactive and disabled states alike.
    QPalette white = banner->palette();
    white.setColor(QPalette::HighlightedText, Qt::white);
    banner->setPalette(white);
}
