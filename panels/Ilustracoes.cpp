// The right-hand column's decoration: the two framed diagram pictures, the
// banner and the credits box. None of it takes the focus or reacts to clicks.

#include "Glyph.h"
#include "PanelKit.h"

#include <QFrame>
#include <QLabel>

namespace {

// Gives back the frame so that the caller can keep it in a form member; `parent` owns it.
QFrame *sunkenFrame(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(1);
    frame->setGeometry(geometry);
    return frame;
}

// The geometry fixes the label's size, and `stretched` decides whether the pixmap adapts to it or
// keeps its own size from the top left corner.
QLabel *picture(QWidget *parent, const char *name, const QString &resource, const QRect &geometry, bool stretched)
{
    auto *image = new QLabel(parent);
    image->setObjectName(QString::fromLatin1(name));
    image->setGeometry(geometry);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The ratio comes from the parent, as the new label has not been shown on a screen yet.
    image->setPixmap(pictureForScreen(resource, parent->devicePixelRatioF()));
    image->setScaledContents(stretched);
    return image;
}

} // namespace

// Fills the form's members for this column. ClientArea must already exist, since it is the parent
// of everything placed directly in the column.
void TFormPrincipal::criarIlustracoes()
{
    // Frame first, picture second: siblings created later are drawn above earlier ones, so the
    // reverse order would put the frame over the picture.
    Bevel1 = sunkenFrame(ClientArea, "Bevel1", {816, 150, 153, 131});
    Image1 = picture(ClientArea, "Image1", QStringLiteral(":/images/ator.bmp"), {840, 169, 113, 105}, false);
    Bevel2 = sunkenFrame(ClientArea, "Bevel2", {816, 357, 153, 132});
    // Stretched, unlike the other two pictures, so it fills 112 by 105 whatever size the resource
    // has.
    Image2 = picture(ClientArea, "Image2", QStringLiteral(":/images/casodeuso.bmp"), {841, 370, 112, 105}, true);

    GroupBox9 = groupBox(ClientArea, "GroupBox9", QStringLiteral("Sobre..."), {664, 497, 145, 177});
    // GroupBox9 has to be assigned before this line, as it is the parent here and of the four
    // labels, whose positions are relative to it.
    Image3 = picture(GroupBox9, "Image3", QStringLiteral(":/images/emblema.jpg"), {16, 16, 121, 49}, false);
    Label117 = placeLabel(GroupBox9, QStringLiteral("Desenvolvido por:"), 16, 72);
    Label118 = placeLabel(GroupBox9, QStringLiteral("Aluno: Tervolin"), 16, 96);
    Label119 = placeLabel(GroupBox9, QStringLiteral("Disciplina MQ-417"), 16, 120);
    Label120 = placeLabel(GroupBox9, QStringLiteral("2o. Semestre - 2005"), 16, 144);
    // placeLabel takes only a text and a position, so the object names are set afterwards.
    Label117->setObjectName(QStringLiteral("Label117"));
    Label118->setObjectName(QStringLiteral("Label118"));
    Label119->setObjectName(QStringLiteral("Label119"));
    Label120->setObjectName(QStringLiteral("Label120"));

    // The banner takes the colour of an active title bar and follows it when the palette changes.
    Panel1 = new QLabel(QStringLiteral("Engenharia de Software - Métrica "), ClientArea);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(656, 289, 313, 57);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    Panel1->setAlignment(Qt::AlignCenter);
    // Needed for the Highlight role to be painted, as labels leave their background unfilled by
    // default.
    Panel1->setAutoFillBackground(true);
    Panel1->setBackgroundRole(QPalette::Highlight);
    Panel1->setForegroundRole(QPalette::HighlightedText);
    QFont banner = Panel1->font();
    banner.setBold(true);
    banner.setPixelSize(16);
    Panel1->setFont(banner);
    // The palette is copied, changed and set back. Setting just this one role leaves the others
    // free to follow later palette changes.
    QPalette white = Panel1->palette();
    white.setColor(QPalette::HighlightedText, Qt::white);
    Panel1->setPalette(white);
}
