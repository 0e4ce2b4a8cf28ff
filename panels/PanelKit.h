#pragma once

// Builders shared by the panels. Each panel describes its rows in a table of
// positions, read against the window's layout, and one of these builds them.
//
// Every field and button also gets a name a screen reader speaks, taken from the
// labels around it, and a help text it shows as a tooltip (and a screen reader reads
// as the description). Help that quotes a number follows the decimal separator of
// the moment, and the use case rows follow the chosen method, so each help text is
// a function, asked again when the locale changes, before its tooltip shows, and
// whenever refreshHelp() is called.

#include "Controls.h"
#include "UnitPrincipal.h"

#include "estimate/estimate.h"

#include <QGroupBox>
#include <QList>
#include <QRect>

#include <array>
#include <functional>
#include <initializer_list>
#include <span>

using SpinMember = TSpinEdit *TFormPrincipal::*;
using EditMember = TEdit *TFormPrincipal::*;
using ButtonMember = TSpeedButton *TFormPrincipal::*;
using ClickHandler = void (TFormPrincipal::*)(QObject *);
using HelpText = std::function<QString()>;

// Gives a widget its spoken name (none when empty) and its help.
void describe(QWidget *widget, const QString &name, HelpText help);
// Asks every help text under `root` again (`root` itself included).
void refreshHelp(QWidget *root);
// Calls `update` now and whenever the decimal separator changes, for as long as `owner` lives.
void followSeparator(QObject *owner, const std::function<void()> &update);
// A number as the help shows it: the separator of the moment, a true minus sign.
QString helpNumber(long double value);

QGroupBox *groupBox(QWidget *parent, const char *name, const QString &caption, const QRect &geometry);

// A flat button with the two-image glyph at `glyphPath`, wired to its handler.
TSpeedButton *speedButton(TFormPrincipal *form, QWidget *parent, const char *name, const QString &caption,
                          const QString &glyphPath, QPoint at, ClickHandler handler, const QString &help);
// "Calcular", spoken as "Calcular <computes>".
TSpeedButton *calcularButton(TFormPrincipal *form, QWidget *parent, const char *name, QPoint at, ClickHandler handler,
                             const QString &computes, const QString &help);

struct Heading {
    const char *text;
    QPoint at;
};
void placeHeadings(QWidget *parent, std::initializer_list<Heading> headings);

// A spin field and the result field its row computes, with what stands between.
struct CountRow {
    SpinMember spin;
    const char *spinName;
    QRect spinGeometry;
    const char *weight; // the row's weight label
    QPoint weightAt;
    EditMember edit;
    const char *editName;
    QRect editGeometry;
};
// How a count panel weighs its rows at the moment, for the help: where a choice
// decides it, the weights and the choice's name; otherwise the weight labels tell.
struct CountWeighting {
    std::function<QList<std::int32_t>()> weights;
    std::function<QString()> choice;
};
// `counted` names what the rows count ("Atores"), `kinds` what each row counts.
// Gives the help of the field that adds the rows up, named `sumName`, and the
// rows' weight labels.
struct CountRows {
    HelpText sumHelp;
    std::array<QLabel *, 3> weightLabels;
};
// "2          =": the weight, ten blanks and "=".
QString weightLabelText(std::int32_t weight);
CountRows buildCountRows(TFormPrincipal *form, QWidget *parent, const char *counted,
                         const std::array<const char *, 3> &kinds, const CountWeighting &weighting,
                         std::initializer_list<CountRow> rows, const char *sumName);

// Where a rated factor's row stands: its label, the weight, "X", the rating, "="
// and its result field. What the factor is comes from the estimate's table.
struct FactorRow {
    int labelTop;
    QPoint weightAt;
    QPoint timesAt;
    QPoint equalsAt;
    SpinMember spin;
    const char *spinName;
    QRect spinGeometry;
    EditMember edit;
    const char *editName;
    QRect editGeometry;
};
// Row i is `factors[i]`; `resultHeading` is the heading over the result fields ("EFator").
void buildFactorRows(TFormPrincipal *form, QWidget *parent, std::span<const FactorRow> rows,
                     std::span<const estimate::Factor> factors, const char *resultHeading);
// The factors' ratings as the rows' spin fields commit them, in order.
template <std::size_t N> std::array<std::int32_t, N> ratingsOf(TFormPrincipal *form, std::span<const FactorRow, N> rows)
{
    std::array<std::int32_t, N> ratings {};
    for (std::size_t i = 0; i < N; ++i)
        ratings[i] = (form->*rows[i].spin)->Value();
    return ratings;
}

// A factor's result panel: the total, the factor and the "Calcular" button.
struct FactorResultPanel {
    const char *name;
    const estimate::FactorLine &line;
    QRect geometry;
    EditMember total;
    const char *totalName;
    EditMember factor;
    const char *factorName;
    const char *buttonName;
};
QGroupBox *buildFactorResultPanel(TFormPrincipal *form, const FactorResultPanel &panel,
                                  std::span<const estimate::Factor> factors, TSpeedButton *&button,
                                  ClickHandler handler);

// A labelled result field. Its spoken name is its label without the "=", or
// `spokenName` where that would repeat another field's.
struct ResultRow {
    const char *label;
    QPoint labelAt;
    EditMember edit;
    const char *editName;
    QRect editGeometry;
    const char *initialText = "";
    HelpText help = {};
    const char *spokenName = nullptr;
};
void buildResultRows(TFormPrincipal *form, QWidget *parent, std::initializer_list<ResultRow> rows);
