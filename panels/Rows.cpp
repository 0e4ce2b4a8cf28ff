// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/Rows.h"

#include "widgets/Glyph.h"
#include "widgets/Locale.h"
#include "widgets/Placement.h"
#include "widgets/ResultField.h"
#include "widgets/SpeedButton.h"
#include "widgets/SpinEdit.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QStyle>

// Turns tables of texts and positions into placed, named widgets for the panels' constructors.
// Small makers create one child each; buildCountRows, buildFactorRows and buildResultRow combine
// them with labels and hand the pointers back, while the Qt parent owns the widgets. Help is
// passed on as functions that read the weights, choice or reason when called, so what they capture
// must stay usable as long as the fields can ask for it. drawFactorMarks stands apart: it creates
// nothing and paints straight from a FactorRow table.
QString panelText(const char *text)
{
    return QCoreApplication::translate("Panels", text);
}

namespace {

// "TPNAA   =" -> "TPNAA"; "TPNAA + TPNAUC = PTNA" -> "PTNA".
QString withoutEquals(const QString &label)
{
    const QString text = label.trimmed();
    if (text.endsWith(u'='))
        return text.chopped(1).trimmed();
    // Takes what follows the last "=". A label without any "=" comes back whole, so "PTUC" stays
    // "PTUC".
    return text.section(u'=', -1).trimmed();
}

} // namespace

QString weightLabelText(std::int32_t weight)
{
    return shownInteger(weight) + QString(10, u' ') + u'=';
}

SpeedButton *speedButton(QWidget *parent, const char *name, const QString &caption, const QString &glyphPath, QPoint at,
                         const QString &help)
{
    auto *button = place(new SpeedButton(parent), name, at.x(), at.y(), 89, 22);
    button->setText(caption);
    const qreal pixelRatio = parent->devicePixelRatioF();
    // The numbers 0 and 1 pick the two images of the glyph file, both prepared for the parent's
    // pixel ratio at the time of building.
    button->setGlyph(glyphImage(glyphPath, 0, pixelRatio), glyphImage(glyphPath, 1, pixelRatio));
    describe(button, caption, [help] { return help; });
    return button;
}

SpeedButton *calculateButton(QWidget *parent, const char *name, QPoint at, const QString &computes, const QString &help)
{
    SpeedButton *button = speedButton(parent, name, QCoreApplication::translate("Panels", "Calcular"),
                                      QStringLiteral(":/glyphs/calcular.bmp"), at, help);
    // Must follow speedButton, which has already named the button plain "Calcular": this replaces
    // the name, so that several such buttons can be told apart by ear, and leaves the help as it
    // was.
    button->setAccessibleName(QCoreApplication::translate("Panels", "Calcular %1").arg(computes));
    return button;
}

void placeHeadings(QWidget *parent, std::initializer_list<Heading> headings)
{
    for (const Heading &heading : headings)
        placeLabel(parent, panelText(heading.text), heading.at.x(), heading.at.y());
}

namespace {

SpinEdit *spinField(QWidget *parent, const char *name, const QRect &geometry, int maximum)
{
    auto *spin = new SpinEdit(parent);
    spin->setMaximum(maximum);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setGeometry(geometry);
    return spin;
}

ResultField *resultField(QWidget *parent, const char *name, const QRect &geometry, const char *text = "")
{
    auto *edit = new ResultField(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(geometry);
    // Read as Latin-1, which suits the plain "0" or empty text the rows start with; a UTF-8 accent
    // would come out as two characters.
    edit->setText(QString::fromLatin1(text));
    return edit;
}

} // namespace

CountRows buildCountRows(QWidget *parent, const char *counted, const std::array<const char *, 3> &kinds,
                         const CountWeighting &weighting, const std::array<CountRow, 3> &rows, const char *sumName)
{
    // The weight labels ("2          =") name the rows; a choice may weigh them otherwise.
    // They are for the eye alone: each field's spoken name and help say its weight.
    QList<std::int32_t> labelled;
    // Reads the number back out of the label: "2          =" loses its "=" and blanks and gives 2.
    // A label that holds no number would give 0.
    for (const CountRow &row : rows)
        labelled << withoutEquals(QString::fromLatin1(row.weight)).toInt();
    // Both lambdas hold copies, because the help functions built from them outlive this call and
    // its reference parameters. The labelled weights serve only when no weights function was
    // given.
    const auto weightsNow = [weighting, labelled] { return weighting.weights ? weighting.weights() : labelled; };
    const auto choiceNow = [weighting] {
        // An empty choice adds nothing to the help, not even the brackets.
        const QString choice = weighting.choice ? weighting.choice() : QString();
        return choice.isEmpty() ? choice : QStringLiteral(" (") + choice + u')';
    };
    const QString what = panelText(counted);

    CountRows built;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const CountRow &row = rows[index];
        const auto at = qsizetype(index);
        // The spoken name is fixed here from the labelled weight, as in "Atores de peso 2",
        // whereas the help functions below ask weightsNow at each call and so follow a change of
        // choice.
        const QString rowName
            = QCoreApplication::translate("Panels", "%1 de peso %2").arg(what, QString::number(labelled[at]));
        const QString kind = QString::fromStdString(estimate::translated(kinds[index]));
        built.counts[index] = spinField(parent, row.spinName, row.spinGeometry, estimate::maxCount);
        describe(built.counts[index], QCoreApplication::translate("Panels", "Quantidade de %1").arg(rowName), [=] {
            // value() answers 0 for a position past the end, so a weights list shorter than three
            // does not break the help.
            return QCoreApplication::translate("Panels", "%1\nPeso %2%3.")
                .arg(kind, QString::number(weightsNow().value(at)), choiceNow());
        });
        built.weightLabels[index]
            = placeDecoration(parent, QString::fromLatin1(row.weight), row.weightAt.x(), row.weightAt.y());
        built.results[index] = resultField(parent, row.resultName, row.resultGeometry);
        describe(built.results[index], QCoreApplication::translate("Panels", "Resultado de %1").arg(rowName), [=] {
            return QCoreApplication::translate("Panels", "Resultado = Quantidade × %1%2")
                .arg(QString::number(weightsNow().value(at)), choiceNow());
        });
    }

    const QString sum = panelText(sumName);
    // With weights 1, 2 and 3 this gives the sum's name, then " = Quantidade × 1 + Quantidade × 2
    // + Quantidade × 3", then the choice if there is one.
    built.sumHelp = [=] {
        QStringList terms;
        for (const std::int32_t weight : weightsNow())
            terms << QCoreApplication::translate("Panels", "Quantidade × %1").arg(QString::number(weight));
        return sum + QStringLiteral(" = ") + terms.join(QStringLiteral(" + ")) + choiceNow();
    };
    return built;
}

FactorRows buildFactorRows(QWidget *parent, std::span<const FactorRow> rows, std::span<const estimate::Factor> factors,
                           const char *resultHeading, const std::function<QString(std::size_t)> &reasonOf)
{
    const QString heading = panelText(resultHeading);
    FactorRows built;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const FactorRow &row = rows[i];
        // Paired by position with no check, so `factors` must have at least as many entries as
        // `rows`.
        const estimate::Factor &factor = factors[i];
        const QString label = QString::fromStdString(estimate::translated(factor.label));
        const long double weight = estimate::weightValue(factor.weight);
        // Shared by the row's label and its rating field. The capture copies the factor and the
        // weight, so nothing here refers to the loop's variables later; helpNumber runs at each
        // call, which keeps the separator current.
        const HelpText help = [=] {
            return label + u'\n' + QString::fromStdString(estimate::translated(factor.measures))
                + QStringLiteral("\n0 = ") + QString::fromStdString(estimate::translated(factor.atZero))
                + QStringLiteral("; 5 = ") + QString::fromStdString(estimate::translated(factor.atFive))
                + QCoreApplication::translate("Panels", ".\nPeso %1.").arg(helpNumber(weight));
        };
        // The empty name leaves the label without a spoken name of its own; it gets just the help.
        describe(placeLabel(parent, label, 16, row.labelTop), {}, help);
        // The weight is a number like the results, so it takes the separator of the moment.
        // The weight is for the eye: the rating's name and help tell it.
        QLabel *weightLabel = placeDecoration(parent, {}, row.weightAt.x(), row.weightAt.y());
        // The label was made empty and gets its text here. It owns the subscription, so the
        // callback cannot outlive the pointer it captured, and it is fitted again because a new
        // text may differ in width.
        followSeparator(weightLabel, [weightLabel, weight] {
            weightLabel->setText(shownDecimal(weight));
            fitToText(weightLabel);
        });
        SpinEdit *rating = spinField(parent, row.spinName, row.spinGeometry, estimate::maxRating);
        describe(rating, QCoreApplication::translate("Panels", "%1, Valor").arg(label), [=] {
            // Asked at each call, so a changed reason shows the next time the help is read. No
            // function and an empty reason both leave the plain help.
            const QString reason = reasonOf ? reasonOf(i) : QString();
            return reason.isEmpty() ? help()
                                    : help() + QCoreApplication::translate("Panels", "\nMotivo: %1").arg(reason);
        });
        ResultField *result = resultField(parent, row.resultName, row.resultGeometry);
        const QString code = QString::fromUtf8(estimate::codeOf(factor));
        describe(result, label + QStringLiteral(", ") + heading, [=] {
            return QCoreApplication::translate("Panels", "%1 de %2 = %3 × Valor")
                .arg(heading, code, helpNumber(weight));
        });
        // Pushed in row order, so ratings[i] and results[i] belong to factors[i];
        // inputFieldsInOrder copies the ratings in this same order.
        built.ratings.push_back(rating);
        built.results.push_back(result);
    }
    return built;
}

void drawFactorMarks(QWidget *panel, std::span<const FactorRow> rows)
{
    // As a plain label of the panel's font, sized to its text, would draw it: 42
    // widgets fewer to build, polish and paint at start.
    QPainter painter(panel);
    const QFontMetrics metrics = panel->fontMetrics();
    const QString times = QStringLiteral("X"), equals = QStringLiteral("=");
    const auto draw = [&](QPoint at, const QString &text) {
        // Only the size of the measured rectangle is used; the table's point is the top left
        // corner, as it is for the labels.
        const QRect room(at, metrics.boundingRect(QRect(), Qt::AlignLeft, text).size());
        // Going through the style with the panel's palette and enabled state lets the marks look
        // disabled along with the panel.
        panel->style()->drawItemText(&painter, room, Qt::AlignLeft | Qt::AlignVCenter, panel->palette(),
                                     panel->isEnabled(), text, QPalette::WindowText);
    };
    for (const FactorRow &row : rows) {
        draw(row.timesAt, times);
        draw(row.equalsAt, equals);
    }
}

ResultField *buildResultRow(QWidget *parent, const ResultRow &row)
{
    const QString label = QCoreApplication::translate(row.context, row.label);
    placeLabel(parent, label, row.labelAt.x(), row.labelAt.y());
    ResultField *field = resultField(parent, row.name, row.geometry, row.initialText);
    // The "=" is stripped from the translated label, so a translation has to keep it in the same
    // place for the spoken name to come out right. A given spokenName wins: "TPNAA no PTNA" is
    // spoken instead of "TPNAA".
    describe(field, row.spokenName ? QCoreApplication::translate(row.context, row.spokenName) : withoutEquals(label),
             row.help);
    return field;
}
