// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/CountPanel.h"

#include "widgets/Placement.h"
#include "widgets/SpeedButton.h"
#include "widgets/SpinEdit.h"

#include <QAbstractButton>

#include <algorithm>

// Builds a group box of three count rows, a calculate button and a sum row from a Layout, and
// hands the counts out as one value. A click is only passed on as calculateRequested, which leaves
// reading the counts and filling rowResults and sum to whoever is connected. Indexes 0 to 2 mean
// the same row in counts and rowResults, so the order of layout.rows decides which count is which.
CountPanel::CountPanel(QWidget *parent, const Layout &layout, const CountWeighting &weighting)
    : QGroupBox(panelText(layout.caption), parent)
{
    setObjectName(QString::fromLatin1(layout.name));
    setGeometry(layout.geometry);
    const auto &[first, second, third] = layout.headings;
    placeHeadings(this, {first, second, third});
    const CountRows built = buildCountRows(this, layout.counted, layout.kinds, weighting, layout.rows, layout.sumName);
    counts = built.counts;
    rowResults = built.results;
    weightLabels = built.weightLabels;
    // The leading :: reaches the free function, which the member of the same name hides inside the
    // class.
    calculateButton = ::calculateButton(this, layout.buttonName, layout.buttonAt, panelText(layout.sumName),
                                        panelText(layout.buttonHelp));
    connect(calculateButton, &QAbstractButton::clicked, this, &CountPanel::calculateRequested);
    // Copied because layout is const and the sum's help comes out of buildCountRows, so the rows
    // have to be built before this one.
    ResultRow sumRow = layout.sumRow;
    sumRow.help = built.sumHelp;
    sum = buildResultRow(this, sumRow);
}

estimate::Counts CountPanel::committedCounts() const
{
    // A braced list is evaluated left to right, so the fields commit in row order, first to third.
    return {counts[0]->value(), counts[1]->value(), counts[2]->value()};
}

estimate::Counts CountPanel::currentCounts() const
{
    estimate::Counts current {};
    for (std::size_t i = 0; i < counts.size(); ++i)
        current[i] = counts[i]->committedValue();
    return current;
}

// One row a line, to read against the layout.
// clang-format off
ActorsPanel::ActorsPanel(QWidget *parent)
    : CountPanel(parent,
                 {"GroupBox1", QT_TRANSLATE_NOOP("Panels", "Quantifique os atores de acordo com sua complexidade:"), {8, 1, 313, 137},
                  {{{QT_TRANSLATE_NOOP("Panels", "Quantidade de Atores"), {15, 18}}, {QT_TRANSLATE_NOOP("Panels", "Peso"), {130, 18}}, {QT_TRANSLATE_NOOP("Panels", "Resultado"), {218, 18}}}},
                  QT_TRANSLATE_NOOP("Panels", "Atores"), QT_TRANSLATE_NOOP("Panels", "TPNAA"), estimate::actorKinds,
                  {{
                      {"SpinEdit1", {16, 38, 101, 22}, "1          =", {138, 42}, "Edit1", {194, 38, 102, 21}},
                      {"SpinEdit2", {16, 59, 101, 22}, "2          =", {138, 63}, "Edit2", {194, 59, 102, 21}},
                      {"SpinEdit3", {16, 80, 101, 22}, "3          =", {138, 84}, "Edit3", {194, 80, 102, 21}},
                  }},
                  "SpeedButton1", {32, 109}, QT_TRANSLATE_NOOP("Panels", "Calcula o resultado de cada linha, o TPNAA e o PTNA."),
                  {QT_TRANSLATE_NOOP("Panels", "TPNAA ="), {145, 112}, "Edit4", {194, 108, 102, 21}}},
                 {})
{
}
// clang-format on
