#include "PanelKit.h"

#include "Application.h"
#include "Glyph.h"
#include "SysUtils.h"

#include "numbers/numbers.h"

#include <QLabel>

QGroupBox *groupBox(QWidget *parent, const char *name, const QString &caption, const QRect &geometry)
{
    auto *box = new QGroupBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    return box;
}

TSpeedButton *speedButton(TFormPrincipal *form, QWidget *parent, const char *name, const QString &caption,
                          const QString &glyphPath, QPoint at, ClickHandler handler)
{
    auto *button = place(new TSpeedButton(parent), name, at.x(), at.y(), 89, 22);
    button->setText(caption);
    button->setGlyph(glyphImage(glyphPath, 0), glyphImage(glyphPath, 1));
    connectClick(button, form, handler);
    return button;
}

TSpeedButton *calcularButton(TFormPrincipal *form, QWidget *parent, const char *name, QPoint at, ClickHandler handler)
{
    return speedButton(form, parent, name, QStringLiteral("Calcular"), QStringLiteral(":/glyphs/calcular.bmp"), at,
                       handler);
}

void placeHeadings(QWidget *parent, std::initializer_list<Heading> headings)
{
    for (const Heading &heading : headings)
        placeLabel(parent, QString::fromUtf8(heading.text), heading.at.x(), heading.at.y());
}

namespace {

TSpinEdit *spinField(QWidget *parent, const char *name, const QRect &geometry, int maxValue)
{
    auto *spin = new TSpinEdit(parent);
    spin->setMaxValue(maxValue);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setGeometry(geometry);
    return spin;
}

TEdit *resultField(QWidget *parent, const char *name, const QRect &geometry, const char *text = "")
{
    auto *edit = new TEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(geometry);
    edit->setText(QString::fromLatin1(text));
    return edit;
}

} // namespace

void buildCountRows(TFormPrincipal *form, QWidget *parent, int maxValue, std::initializer_list<CountRow> rows)
{
    for (const CountRow &row : rows) {
        form->*row.spin = spinField(parent, row.spinName, row.spinGeometry, maxValue);
        placeLabel(parent, QString::fromLatin1(row.weight), row.weightAt.x(), row.weightAt.y());
        form->*row.edit = resultField(parent, row.editName, row.editGeometry);
    }
}

void buildFactorRows(TFormPrincipal *form, QWidget *parent, std::span<const FactorRow> rows)
{
    constexpr int maxRating = 5;
    for (const FactorRow &row : rows) {
        placeLabel(parent, QString::fromUtf8(row.label), 16, row.labelTop);
        placeLabel(parent, QString::fromLatin1(row.weightText), row.weightAt.x(), row.weightAt.y());
        placeLabel(parent, QStringLiteral("X"), row.timesAt.x(), row.timesAt.y());
        placeLabel(parent, QStringLiteral("="), row.equalsAt.x(), row.equalsAt.y());
        form->*row.spin = spinField(parent, row.spinName, row.spinGeometry, maxRating);
        form->*row.edit = resultField(parent, row.editName, row.editGeometry);
    }
}

void buildResultRows(TFormPrincipal *form, QWidget *parent, std::initializer_list<ResultRow> rows)
{
    for (const ResultRow &row : rows) {
        placeLabel(parent, QString::fromUtf8(row.label), row.labelAt.x(), row.labelAt.y());
        form->*row.edit = resultField(parent, row.editName, row.editGeometry, row.initialText);
    }
}

namespace {

long double weighted(Weight weight, std::int32_t rating)
{
    switch (weight) {
    case Weight::Half:
        return rating * 0.5L;
    case Weight::OneAndHalf:
        return rating * 1.5L;
    case Weight::One:
        return rating;
    case Weight::Double:
        return numbers::wrapMul(rating, 2);
    case Weight::Negated:
        return numbers::wrapNeg(rating);
    }
    return rating;
}

} // namespace

long double weighFactors(TFormPrincipal *form, std::span<const FactorRow> rows)
{
    for (const FactorRow &row : rows)
        (form->*row.edit)->setText(FloatToStr(weighted(row.weight, (form->*row.spin)->Value())));
    long double total = 0;
    for (const FactorRow &row : rows)
        total += StrToFloat((form->*row.edit)->text());
    return total;
}

QGroupBox *buildFactorResultPanel(TFormPrincipal *form, const FactorResultPanel &panel, TSpeedButton *&button,
                                  ClickHandler handler)
{
    QGroupBox *box = groupBox(form, panel.name, QString::fromLatin1(panel.caption), panel.geometry);
    buildResultRows(form, box,
                    {
                        {panel.totalLabel, {16, 16}, panel.total, panel.totalName, {16, 32, 121, 21}},
                        {panel.caption, {16, 56}, panel.factor, panel.factorName, {16, 72, 121, 21}},
                    });
    button = calcularButton(form, box, panel.buttonName, {32, 104}, handler);
    return box;
}
