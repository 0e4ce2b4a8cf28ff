// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the report says, shared by the page and the clipboard summary: the
// estimate it is made from, and its texts and formulas. Every result is the text
// the window shows, in the separator of the moment; weights, names and rules come
// from the core.

#include "estimate/details.h"
#include "estimate/estimate.h"
#include "estimate/inventory.h"
#include "estimate/plan.h"
#include "estimate/productivity.h"
#include "range/range.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <set>
#include <vector>

namespace report {

struct Data {
    QString fileName; // the estimate file's name; empty when it was never saved
    QDateTime when; // when the report was made, not the estimate's own date
    char32_t separator = U'.';
    estimate::Inputs inputs;
    estimate::Sheet sheet; // the 38 result texts as shown
    // The results whose text is not what "Calcular tudo" would show for these
    // inputs (never calculated ones too): the report marks each one it shows.
    std::set<estimate::Field> stale;
    estimate::Properties properties; // the project's name titles the report
    estimate::Reasons reasons; // printed beside their ratings
    // The list and the three-point inputs, which the effort's range is simulated from.
    estimate::Inventory inventory;
    estimate::ThreePoint threePoint;
};

// The project's name, else the file's, else "Estimativa sem nome".
QString title(const Data &data);

// What a field never calculated shows: "—".
extern const QString notCalculated;
// What follows a value out of date: "4,5*".
extern const QString staleMark;
// A note of the report's, looked up in the language of the moment each time it is
// read, not once when the program starts.
struct Note {
    const char *source;
    QString text() const;
    operator QString() const { return text(); }
};
// What the marks mean, for the page's and the summary's notes.
extern const Note notCalculatedNote;
extern const Note staleNote;
QString fromUtf8(const std::string &text);
// Shown, and no longer what its inputs give.
bool isOutOfDate(const Data &data, estimate::Field field);
// A field's text, with its mark when out of date; or "—".
QString shown(const Data &data, estimate::Field field);
// A constant of ours (a weight, a base), not a field's text: typeset with a true minus.
QString constantText(long double value, char32_t separator);
QString integerText(std::int32_t value);
// "Atores simples: outro sistema..." -> "Atores simples".
QString kindName(const char *kind);
const estimate::MethodInfo &method(const Data &data);
QString methodLine(const Data &data);
// "15/12/2026 às 14:30"; in English "15 December 2026 at 14:30".
QString dateText(const Data &data);
// "Impresso em 15/12/2026 às 14:30": when the report was made.
QString printedText(const Data &data);
// The estimate's own date (Properties::date): an ISO date ("2026-12-15") in the
// long format of the report's language, any other text as typed; empty when none.
QString estimateDate(const Data &data);
// "Responsável: Ana Souza", or empty.
QString estimatorText(const Data &data);

// A field's name in the report's language: "TPNAA", in English "UAW".
QString nameOf(estimate::Field field);

// A formula puts its numbers in only when every operand was calculated;
// otherwise it names the operands missing and keeps only the result.
// "PTNA = TPNAA + TPNAUC = 13 + 140 = 153", "PTNA = TPNAA + TPNAUC = 13 (TPNAUC não calculado)"
QString ptnaFormula(const Data &data);
// "FCA = 1,4 + (−0,03 × 13,5) = 0,995"
QString factorFormula(const Data &data, const estimate::FactorLine &line);
// "PTNA × FCA × FCT = 153 × 0,995 × 1,02", "PTNA × FCA × FCT (FCA e FCT não calculados)"
QString ptucProduct(const Data &data);
QString hoursText(std::int32_t hours);
// "Página 2 de 4", on a page's bottom margin.
QString pageNumber(int number, int count);

// Schneider and Winters' productivity factor, as the report suggests it.
struct Suggestion {
    estimate::Productivity productivity;
    QString sentence;
    QString against; // "F2, F4, F8"
    std::optional<QString> effort;
};
Suggestion suggestion(const Data &data);

bool anyNotCalculated(const Data &data);
bool anyOutOfDate(const Data &data);

// ---- the list of actors and use cases, on the pages after the first ----

// An item as its row shows it.
struct ListRow {
    QString name; // "(sem nome)" when it has none
    QString what; // the actor's interface, the use case's transactions
    QString className; // "médio", "médio (à mão)" when set by hand
    QString weight; // its class's weight: the actors' or, for a use case, the method's
    QString byHand; // "Classe definida à mão: <note>", or empty
    QString boundary; // "Na fronteira: 4 transações: ...", or empty
};
std::vector<ListRow> actorRows(const estimate::Inventory &inventory);
std::vector<ListRow> useCaseRows(const Data &data, const estimate::Inventory &inventory);
// "3 atores: simples 1, médio 1, complexo 1"
QString actorTotals(const estimate::Inventory &inventory);
QString useCaseTotals(const estimate::Inventory &inventory);
// The sum of the rows' weights.
QString actorWeightSum(const estimate::Inventory &inventory);
QString useCaseWeightSum(const Data &data, const estimate::Inventory &inventory);
// What the marks on the list pages mean.
extern const Note listNote;

// ---- the effort page, after the first and the reasons ----

// A line of the page: "Pessoa-dias", "654,3", "8 horas por dia".
struct EffortRow {
    QString label;
    QString value;
    QString how;
};
// The PTUC as shown, read back; none when never calculated or written under the
// other separator.
std::optional<long double> shownPtuc(const Data &data);
// The rate and where it comes from, the effort in hours, person-days,
// person-months and money, and, once the project is finished, its actual hours
// and how far the estimate fell from them.
std::vector<EffortRow> effortRows(const Data &data, const estimate::EffortPlan &plan);
// Where the history came from, its rate and range, and this estimate's effort at
// that rate; empty without a calibration.
std::vector<EffortRow> calibrationRows(const Data &data, const estimate::EffortPlan &plan);

// ---- the plan's headline, on the first page and leading the summary ----

// The plan at the shown PTUC, as the core words it; none without a plan. With the
// PTUC never calculated the effort is "—" and the figures after it are empty;
// out of date, the effort carries the mark.
std::optional<estimate::HeadlineTexts> headline(const Data &data, const estimate::EffortPlan &plan);
// The lines under the headline's effort: "558,8 pessoas-dia (6 h por dia) · 25,4
// pessoas-mês (132 h por mês) · custo R$ 318.530,79 (R$ 95,00 por hora)", the
// range and the method, and the calculator's own figure; a line with nothing to
// say is left out.
QStringList headlineDetails(const Data &data, const estimate::HeadlineTexts &texts);
// The range the plan and the project's stage give at the shown PTUC (range::planRange);
// none without either, or while the PTUC is not calculated.
std::optional<range::EffortRange> effortRange(const Data &data, const estimate::EffortPlan &plan);
// "Esforço (h) da calculadora (PTUC × 20 horas por ponto)": the window's own
// figure, named so a reader does not take it for the plan.
QString calculatorEffortLabel();

} // namespace report
