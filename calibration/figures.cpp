// SPDX-License-Identifier: GPL-3.0-or-later
#include "calibration/figures.h"

#include "language/language.h"
#include "numbers/numbers.h"

namespace calibration {

// Turns a computed calibration into the words and numbers shown to the user, and holds no state of
// its own beyond a constant table of figures. That table feeds both the rows of figures and the
// help text, so a figure added there appears in both. Each model's results are reached through one
// lookup that gives null when there are none, and both the "—" cells and their explanation rest on
// it. The effort and history lines are built from smaller texts, so a rate or an effort is worded
// alike wherever it appears. Separately, a long list of projects is thinned to a bounded sample
// for plotting.
std::string modelName(Model model)
{
    switch (model) {
    case Model::Calibrated:
        return language::translate("calibration", "Calibrada");
    case Model::Fixed:
        return language::translate("calibration", "20 h fixas");
    case Model::SchneiderWinters:
        return language::translate("calibration", "Schneider e Winters");
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return "";
}

// The pointer leads into `calibration` itself, so it must not be kept longer than that object.
// Null means the model has no figures, and callers must test for it before reading.
const Accuracy *accuracyOf(const Calibration &calibration, Model model)
{
    switch (model) {
    case Model::Calibrated:
        return &calibration.calibrated;
    case Model::Fixed:
        return &calibration.fixed;
    case Model::SchneiderWinters:
        return calibration.schneiderWinters ? &*calibration.schneiderWinters : nullptr;
    }
    return nullptr;
}

// Asks the same lookup as figureRows, so a reason is given exactly for the models whose cells read
// "—" there.
std::string noFiguresReason(const Calibration &calibration, Model model)
{
    if (accuracyOf(calibration, model))
        return {};
    // Only Schneider and Winters' rate can be missing: it needs each project's environmental ratings.
    return language::translate("calibration",
                               "Schneider e Winters: \"—\", pois nenhum projeto do histórico traz as notas ambientais "
                               "(F1 a F8) de que a sua taxa depende.");
}

namespace {

// Takes a fraction, not a percentage: 0.337 becomes 33.7 and is shown as "34%".
std::string percentText(long double share, char32_t separator)
{
    return numbers::roundedText(share * 100, 0, separator) + "%";
}

// One row of the table of figures: its wording and the function that picks its value out of an
// Accuracy and formats it. The lambdas below capture nothing, which lets them be stored as plain
// function pointers.
struct Figure {
    // Kept as the Portuguese source text and translated only when a row or the help is built, so
    // that the language in use at that moment applies.
    const char *label;
    const char *meaning;
    std::string (*text)(const Accuracy &, char32_t);
};
// The order here is the order of the rows and of the explanations in the help.
const std::array<Figure, 6> figures {{
    {UCP_TRANSLATE_NOOP("calibration", "Projetos previstos"),
     UCP_TRANSLATE_NOOP("calibration", "Quantos projetos o modelo pôde prever a partir dos outros."),
     [](const Accuracy &a, char32_t) { return std::to_string(a.predicted); }},
    {UCP_TRANSLATE_NOOP("calibration", "MAE (h)"),
     UCP_TRANSLATE_NOOP("calibration", "Erro absoluto médio: a média de |real − previsto|, em horas."),
     [](const Accuracy &a, char32_t s) { return estimate::hoursText(a.mae, s); }},
    {"MMRE", UCP_TRANSLATE_NOOP("calibration", "Média de |real − previsto| / real."),
     [](const Accuracy &a, char32_t s) { return percentText(a.mmre, s); }},
    {"MdMRE", UCP_TRANSLATE_NOOP("calibration", "Mediana de |real − previsto| / real."),
     [](const Accuracy &a, char32_t s) { return percentText(a.mdmre, s); }},
    {"PRED(25)", UCP_TRANSLATE_NOOP("calibration", "Parte dos projetos previstos com erro de até 25% do real."),
     [](const Accuracy &a, char32_t s) { return percentText(a.pred25, s); }},
    {"SA",
     UCP_TRANSLATE_NOOP(
         "calibration",
         "1 − MAE / MAE₀, onde MAE₀ é o erro de um palpite ao acaso entre os esforços dos outros projetos: "
         "zero ou menos não acerta mais que o palpite."),
     [](const Accuracy &a, char32_t s) { return numbers::roundedText(a.sa, 2, s); }},
}};

} // namespace

std::vector<FigureRow> figureRows(const Calibration &calibration, char32_t separator)
{
    std::vector<FigureRow> rows;
    for (const Figure &figure : figures) {
        FigureRow row {
            language::translate("calibration", figure.label), language::translate("calibration", figure.meaning), {}};
        // Column m belongs to models[m]. FigureRow::values has three places, so a fourth model
        // would need that array widened too.
        for (std::size_t m = 0; m < models.size(); ++m) {
            const Accuracy *accuracy = accuracyOf(calibration, models[m]);
            row.values[m] = accuracy ? figure.text(*accuracy, separator) : "—";
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string howCalibrationWorks()
{
    std::string text
        = language::translate("calibration",
                              "Para cada projeto concluído, r = esforço real / PTUC: as horas que cada ponto "
                              "levou.\n"
                              "Taxa calibrada: a mediana de r. Faixa: os percentis 25 e 75 de r, por "
                              "interpolação linear entre os valores ordenados; metade dos projetos ficou "
                              "dentro dela.\n"
                              "Esforço calibrado = PTUC × taxa, de PTUC × P25 a PTUC × P75.\n\n"
                              "Acerto: cada projeto é previsto só a partir dos outros. Calibrada: a "
                              "mediana do r dos outros × o seu PTUC. 20 h fixas: 20 × PTUC. Schneider e "
                              "Winters: 20 ou 28 horas pelas suas notas ambientais × PTUC, quando as notas "
                              "são conhecidas.\n");
    // Reads the same table as figureRows, so the help explains every figure shown, in the same
    // order and words.
    for (const Figure &figure : figures)
        text += language::translate("calibration", figure.label) + ": "
            + language::translate("calibration", figure.meaning) + "\n";
    // The defaults come from the constants rather than the sentence, so changing them keeps the
    // help true. With no separator parameter here, they are written with a comma.
    text += "\n"
        + language::arg(
                language::translate("calibration",
                                    "Dias = horas / horas por dia (%1, se não mudar); meses = horas / horas por mês "
                                    "(%2); custo = horas × custo da hora."),
                {numbers::decimalText(estimate::defaultHoursPerDay, U','),
                 numbers::decimalText(estimate::defaultHoursPerMonth, U',')});
    return text;
}

std::string rateText(long double hoursPerPoint, char32_t separator)
{
    return numbers::roundedText(hoursPerPoint, 2, separator);
}

std::string rateSummary(const Calibration &calibration, char32_t separator)
{
    return language::arg(language::translate("calibration", "%1 horas por ponto, metade dos %2 projetos entre %3 e %4"),
                         {rateText(calibration.rate, separator), std::to_string(calibration.projects),
                          rateText(calibration.p25, separator), rateText(calibration.p75, separator)});
}

// Scales the rate and both quartiles by the same PTUC, unrounded. With a PTUC of 100, a rate of 20
// and quartiles of 15 and 30, it gives 2000 hours, from 1500 to 3000.
CalibratedEffort calibratedEffort(long double ptuc, const Calibration &calibration)
{
    return {ptuc * calibration.rate, ptuc * calibration.p25, ptuc * calibration.p75};
}

// Each of the three amounts is rounded on its own, and only here, in the text; the figures passed
// in keep their fractions.
std::string calibratedEffortText(const CalibratedEffort &effort, char32_t separator)
{
    return language::arg(
        language::translateKept("calibration", UCP_TRANSLATE_NOOP("calibration", "%1 h (de %2 a %3 h)")),
        {numbers::roundedText(effort.hours, 0, separator), numbers::roundedText(effort.low, 0, separator),
         numbers::roundedText(effort.high, 0, separator)});
}

std::string calibratedEffortLine(const CalibratedEffort &effort, char32_t separator)
{
    return language::arg(
               language::translateKept("calibration", UCP_TRANSLATE_NOOP("calibration", "Esforço calibrado: %1")),
               {calibratedEffortText(effort, separator)})
        + '\n';
}

std::string historyLines(std::string_view path, std::string_view layout, std::size_t used, std::size_t leftOut)
{
    return language::arg(language::translate("calibration", "Histórico: %1 (%2)"), {path, layout}) + '\n'
        + language::arg(language::translate("calibration", "Projetos usados: %1"), {std::to_string(used)}) + '\n'
        + language::arg(language::translate("calibration", "Projetos deixados de fora: %1"), {std::to_string(leftOut)})
        + '\n';
}

// Takes the number of rows not listed, not the total. Zero is written like any other number, so
// whether the line is needed is for the caller to decide.
std::string moreLeftOutLine(std::size_t more)
{
    return language::arg(language::translate("calibration", "  e mais %1"), {std::to_string(more)}) + '\n';
}

std::string calibratedRateLine(const Calibration &calibration, char32_t separator)
{
    return language::arg(language::translate("calibration", "Taxa calibrada: %1"),
                         {rateSummary(calibration, separator)})
        + '\n';
}

namespace {

// `point` maps an index to a HistoryPoint, so both kinds of project list share one sampling rule.
// It is called only for the indices kept, which spares building points that would be dropped.
template <typename Point> std::vector<estimate::HistoryPoint> pointsOf(std::size_t n, const Point &point)
{
    // A list within the limit is kept whole, and an empty one gives an empty result.
    const std::size_t kept = std::min(n, estimate::mostKeptPoints);
    std::vector<estimate::HistoryPoint> points;
    points.reserve(kept);
    for (std::size_t k = 0; k < kept; ++k) {
        // Evenly from the first to the last project.
        const std::size_t i = kept == n ? k : (kept < 2 ? 0 : k * (n - 1) / (kept - 1));
        // When thinning, multiplying before dividing makes the last k land exactly on n - 1.
        // Keeping 4 of 8 gives 0, 7/3, 14/3 and 21/3, cut to indices 0, 2, 4 and 7. As n exceeds
        // kept, no index repeats. The test for fewer than 2 kept avoids dividing by zero.
        points.push_back(point(i));
    }
    return points;
}

} // namespace

std::vector<estimate::HistoryPoint> keptPoints(const std::vector<Project> &projects)
{
    return pointsOf(projects.size(), [&](std::size_t i) {
        return estimate::HistoryPoint {projects[i].name, projects[i].ptuc, projects[i].actualHours};
    });
}

// Same sampling as for the vector, so equal lists give the same points in either form. Each point
// gets a string of its own for the name.
std::vector<estimate::HistoryPoint> keptPoints(const ProjectColumns &projects)
{
    return pointsOf(projects.size(), [&](std::size_t i) {
        return estimate::HistoryPoint {std::string(projects.name(i)), projects.ptuc(i), projects.actualHours(i)};
    });
}

} // namespace calibration
