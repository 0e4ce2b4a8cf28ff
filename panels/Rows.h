// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Builders shared by the panels. Each panel describes its rows in a table of
// positions, read against the window's layout, and one of these builds them,
// giving each field its spoken name and help from the labels around it.

#include "widgets/Help.h"

#include "estimate/estimate.h"

#include <QList>
#include <QPoint>
#include <QRect>

#include <array>
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

class QLabel;
class QWidget;
class ResultField;
class SpeedButton;
class SpinEdit;

// A panel's text in the window's language. The layout tables mark theirs with
// QT_TRANSLATE_NOOP("Panels", …); a text the catalogue lacks (an acronym, a
// number) stays as it is.
QString panelText(const char *text);

// A flat button with the two-image glyph at `glyphPath`.
SpeedButton *speedButton(QWidget *parent, const char *name, const QString &caption, const QString &glyphPath, QPoint at,
                         const QString &help);
// "Calcular", spoken as "Calcular <computes>".
SpeedButton *calculateButton(QWidget *parent, const char *name, QPoint at, const QString &computes,
                             const QString &help);

struct Heading {
    const char *text;
    QPoint at;
};
void placeHeadings(QWidget *parent, std::initializer_list<Heading> headings);

// A count's spin field and the result field its row computes, with what stands between.
struct CountRow {
    const char *spinName;
    QRect spinGeometry;
    const char *weight; // the row's weight label
    QPoint weightAt;
    const char *resultName;
    QRect resultGeometry;
};
// How a count panel weighs its rows at the moment, for the help: where a choice
// decides it, the weights and the choice's name; otherwise the weight labels tell.
struct CountWeighting {
    std::function<QList<std::int32_t>()> weights;
    std::function<QString()> choice;
};
struct CountRows {
    std::array<SpinEdit *, 3> counts {};
    std::array<ResultField *, 3> results {};
    std::array<QLabel *, 3> weightLabels {};
    HelpText sumHelp; // of the field that adds the rows up
};
// "2          =": the weight, ten blanks and "=".
QString weightLabelText(std::int32_t weight);
// `counted` names what the rows count ("Atores"), `kinds` what each row counts,
// `sumName` the field that adds them up.
CountRows buildCountRows(QWidget *parent, const char *counted, const std::array<const char *, 3> &kinds,
                         const CountWeighting &weighting, const std::array<CountRow, 3> &rows, const char *sumName);

// Where a rated factor's row stands: its label, the weight, "X", the rating, "="
// and its result field. What the factor is comes from the estimate's table.
struct FactorRow {
    int labelTop;
    QPoint weightAt;
    QPoint timesAt;
    QPoint equalsAt;
    const char *spinName;
    QRect spinGeometry;
    const char *resultName;
    QRect resultGeometry;
};
struct FactorRows {
    std::vector<SpinEdit *> ratings;
    std::vector<ResultField *> results;
};
// Row i is `factors[i]`; `resultHeading` is the heading over the result fields ("EFator").
// The rows' "X" and "=" are no widgets: the panel draws them (drawFactorMarks).
// A rating's help ends with "Motivo: …" while `reasonOf(i)` gives one.
FactorRows buildFactorRows(QWidget *parent, std::span<const FactorRow> rows, std::span<const estimate::Factor> factors,
                           const char *resultHeading, const std::function<QString(std::size_t)> &reasonOf = {});

// Draws each row's "X" and "=" where a label would have shown them; for the eye
// alone, as the rating's name and help tell the weight. Called from the panel's paintEvent.
void drawFactorMarks(QWidget *panel, std::span<const FactorRow> rows);

// A labelled result field. Its spoken name is its label without the "=", or
// `spokenName` where that would repeat another field's.
struct ResultRow {
    const char *label;
    QPoint labelAt;
    const char *name;
    QRect geometry;
    const char *initialText = "";
    HelpText help = {};
    const char *spokenName = nullptr;
    // Where the label's translation is kept: the core's names (FCA) are in "estimate".
    const char *context = "Panels";
};
ResultField *buildResultRow(QWidget *parent, const ResultRow &row);
