#pragma once

// Builders shared by the panels. Each panel describes its rows in a table of
// positions, read against the window's layout, and one of these builds them.

#include "Controls.h"
#include "UnitPrincipal.h"

#include <QGroupBox>
#include <QRect>

#include <initializer_list>
#include <span>

using SpinMember = TSpinEdit *TFormPrincipal::*;
using EditMember = TEdit *TFormPrincipal::*;
using ButtonMember = TSpeedButton *TFormPrincipal::*;
using ClickHandler = void (TFormPrincipal::*)(QObject *);

QGroupBox *groupBox(QWidget *parent, const char *name, const QString &caption, const QRect &geometry);

// A flat button with the two-image glyph at `glyphPath`, wired to its handler.
TSpeedButton *speedButton(TFormPrincipal *form, QWidget *parent, const char *name, const QString &caption,
                          const QString &glyphPath, QPoint at, ClickHandler handler);
TSpeedButton *calcularButton(TFormPrincipal *form, QWidget *parent, const char *name, QPoint at, ClickHandler handler);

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
void buildCountRows(TFormPrincipal *form, QWidget *parent, int maxValue, std::initializer_list<CountRow> rows);

// How a factor's rating is weighted: in extended precision by 0.5 or 1.5, or
// as a whole number (taken as it is, doubled or negated in 32-bit arithmetic).
enum class Weight { Half, OneAndHalf, One, Double, Negated };

// A rated factor: its label, the weight, "X", the rating, "=" and its result field.
struct FactorRow {
    const char *label;
    int labelTop;
    Weight weight;
    const char *weightText; // written with a point whatever the locale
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
void buildFactorRows(TFormPrincipal *form, QWidget *parent, std::span<const FactorRow> rows);
// Writes each row's weighted rating into its result field, then reads those
// texts back in order and adds them left to right.
long double weighFactors(TFormPrincipal *form, std::span<const FactorRow> rows);

// A factor's result panel: the total, the factor and the "Calcular" button.
struct FactorResultPanel {
    const char *name;
    const char *caption;
    QRect geometry;
    const char *totalLabel;
    EditMember total;
    const char *totalName;
    EditMember factor;
    const char *factorName;
    const char *buttonName;
};
QGroupBox *buildFactorResultPanel(TFormPrincipal *form, const FactorResultPanel &panel, TSpeedButton *&button,
                                  ClickHandler handler);

// A labelled result field.
struct ResultRow {
    const char *label;
    QPoint labelAt;
    EditMember edit;
    const char *editName;
    QRect editGeometry;
    const char *initialText = "";
};
void buildResultRows(TFormPrincipal *form, QWidget *parent, std::initializer_list<ResultRow> rows);
