// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/FactorResultPanel.h"

#include "panels/Rows.h"
#include "widgets/SpeedButton.h"

// Builds a small box with two result fields, a factor total and the factor derived from it, and a
// button that asks for the calculation. The two factories differ in their estimate line, factor
// list, position and widget names; the constructor does the rest from those. It composes help
// texts that spell out each formula, while the arithmetic is left to whoever is connected to
// calculateRequested.
FactorResultPanel *FactorResultPanel::fca(QWidget *parent)
{
    return new FactorResultPanel(parent,
                                 {"GroupBox6",
                                  estimate::fcaLine,
                                  estimate::environmentalFactors,
                                  {656, 145, 153, 137},
                                  "Edit33",
                                  "Edit34",
                                  "SpeedButton3"});
}

FactorResultPanel *FactorResultPanel::fct(QWidget *parent)
{
    return new FactorResultPanel(parent,
                                 {"GroupBox7",
                                  estimate::fctLine,
                                  estimate::technicalFactors,
                                  {656, 353, 153, 137},
                                  "Edit35",
                                  "Edit36",
                                  "SpeedButton4"});
}

FactorResultPanel::FactorResultPanel(QWidget *parent, const Layout &layout)
    : QGroupBox(QString::fromStdString(estimate::translated(layout.line.name)), parent)
{
    setObjectName(QString::fromLatin1(layout.name));
    setGeometry(layout.geometry);
    const estimate::FactorLine &line = layout.line;
    const QString totalLabel = QString::fromStdString(estimate::translated(line.totalName));
    const QString caption = QString::fromStdString(estimate::translated(line.name));
    const QString rowResult = QString::fromStdString(estimate::translated(line.partName));
    // The first and last codes stand for the whole range in the total's help, so the factor list
    // must not be empty.
    const QString first = QString::fromUtf8(estimate::codeOf(layout.factors.front()));
    const QString last = QString::fromUtf8(estimate::codeOf(layout.factors.back()));
    // Taken out as plain numbers so that factorHelp carries these two instead of a copy of the
    // whole line.
    const long double base = line.base, perPoint = line.perPoint;
    // All four texts go into one arg call, so a percent sign inside a name is not taken for a
    // placeholder. With EFator, F1 and F8 the right side reads "EFator de F1 + … + EFator de F8".
    const HelpText totalHelp
        = [=] { return tr("%1 = %2 de %3 + … + %2 de %4").arg(totalLabel, rowResult, first, last); };
    // The parentheses keep a negative perPoint readable after the fixed plus sign. Captures are by
    // value, because the help can be asked for after this constructor has returned.
    const HelpText factorHelp = [=] {
        return caption + QStringLiteral(" = ") + helpNumber(base) + QStringLiteral(" + (") + helpNumber(perPoint)
            + QStringLiteral(" × ") + totalLabel + u')';
    };
    // The label goes in untranslated together with its context, unlike totalLabel, which is
    // already translated for the help texts.
    total = buildResultRow(this,
                           {.label = line.totalName,
                            .labelAt = {16, 16},
                            .name = layout.totalName,
                            .geometry = {16, 32, 121, 21},
                            .help = totalHelp,
                            .context = "estimate"});
    // Label and field both sit 40 below those of the total: 16 to 56 and 32 to 72.
    factor = buildResultRow(this,
                            {.label = line.name,
                             .labelAt = {16, 56},
                             .name = layout.factorName,
                             .geometry = {16, 72, 121, 21},
                             .help = factorHelp,
                             .context = "estimate"});
    const QString help = tr("Calcula o %1 de cada fator, o %2 e o %3.").arg(rowResult, totalLabel, caption);
    calculateButton = ::calculateButton(this, layout.buttonName, {32, 104}, caption, help);
    connect(calculateButton, &QAbstractButton::clicked, this, &FactorResultPanel::calculateRequested);
}
