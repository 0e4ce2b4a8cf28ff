#include "calibration/figures.h"

#include "numbers/numbers.h"

namespace calibration {

const char *modelName(Model model)
{
    switch (model) {
    case Model::Calibrated:
        return "Calibrada";
    case Model::Fixed:
        return "20 h fixas";
    case Model::SchneiderWinters:
        return "Schneider e Winters";
    }
    return "";
}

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

namespace {

std::string percentText(long double share, char32_t separator)
{
    return numbers::roundedText(share * 100, 1, separator) + "%";
}

struct Figure {
    const char *label;
    const char *meaning;
    std::string (*text)(const Accuracy &, char32_t);
};
const std::array<Figure, 6> figures {{
    {"Projetos previstos", "Quantos projetos o modelo pôde prever a partir dos outros.",
     [](const Accuracy &a, char32_t) { return std::to_string(a.predicted); }},
    {"MAE (h)", "Erro absoluto médio: a média de |real − previsto|, em horas.",
     [](const Accuracy &a, char32_t s) { return numbers::roundedText(a.mae, 1, s); }},
    {"MMRE", "Média de |real − previsto| / real.",
     [](const Accuracy &a, char32_t s) { return percentText(a.mmre, s); }},
    {"MdMRE", "Mediana de |real − previsto| / real.",
     [](const Accuracy &a, char32_t s) { return percentText(a.mdmre, s); }},
    {"PRED(25)", "Parte dos projetos previstos com erro de até 25% do real.",
     [](const Accuracy &a, char32_t s) { return percentText(a.pred25, s); }},
    {"SA",
     "1 − MAE / MAE₀, onde MAE₀ é o erro de um palpite ao acaso entre os esforços dos outros projetos: "
     "zero ou menos não acerta mais que o palpite.",
     [](const Accuracy &a, char32_t s) { return numbers::roundedText(a.sa, 2, s); }},
}};

} // namespace

std::vector<FigureRow> figureRows(const Calibration &calibration, char32_t separator)
{
    std::vector<FigureRow> rows;
    for (const Figure &figure : figures) {
        FigureRow row {figure.label, figure.meaning, {}};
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
    std::string text = "Para cada projeto concluído, r = esforço real / PTUC: as horas que cada ponto levou.\n"
                       "Taxa calibrada: a mediana de r. Faixa: os percentis 25 e 75 de r, por interpolação linear "
                       "entre os valores ordenados; metade dos projetos ficou dentro dela.\n"
                       "Esforço calibrado = PTUC × taxa, de PTUC × P25 a PTUC × P75.\n\n"
                       "Acerto: cada projeto é previsto só a partir dos outros. Calibrada: a mediana do r dos "
                       "outros × o seu PTUC. 20 h fixas: 20 × PTUC. Schneider e Winters: 20 ou 28 horas pelas "
                       "suas notas ambientais × PTUC, quando as notas são conhecidas.\n";
    for (const Figure &figure : figures)
        text += std::string(figure.label) + ": " + figure.meaning + "\n";
    text += "\nDias = horas / horas por dia (" + numbers::decimalText(estimate::defaultHoursPerDay, U',')
        + ", se não mudar); meses = horas / horas por mês ("
        + numbers::decimalText(estimate::defaultHoursPerMonth, U',') + "); custo = horas × custo da hora.";
    return text;
}

std::string rateText(long double hoursPerPoint, char32_t separator)
{
    return numbers::roundedText(hoursPerPoint, 2, separator);
}

std::string rateSummary(const Calibration &calibration, char32_t separator)
{
    return rateText(calibration.rate, separator) + " horas por ponto, metade dos "
        + std::to_string(calibration.projects) + " projetos entre " + rateText(calibration.p25, separator) + " e "
        + rateText(calibration.p75, separator);
}

CalibratedEffort calibratedEffort(long double ptuc, const Calibration &calibration)
{
    return {ptuc * calibration.rate, ptuc * calibration.p25, ptuc * calibration.p75};
}

std::string calibratedEffortText(const CalibratedEffort &effort, char32_t separator)
{
    return numbers::roundedText(effort.hours, 0, separator) + " h (de " + numbers::roundedText(effort.low, 0, separator)
        + " a " + numbers::roundedText(effort.high, 0, separator) + " h)";
}

std::vector<estimate::HistoryPoint> keptPoints(const std::vector<Project> &projects)
{
    const std::size_t n = projects.size();
    const std::size_t kept = std::min(n, estimate::mostKeptPoints);
    std::vector<estimate::HistoryPoint> points;
    points.reserve(kept);
    for (std::size_t k = 0; k < kept; ++k) {
        // Evenly from the first to the last project.
        const std::size_t i = kept == n ? k : (kept < 2 ? 0 : k * (n - 1) / (kept - 1));
        points.push_back({projects[i].name, projects[i].ptuc, projects[i].actualHours});
    }
    return points;
}

} // namespace calibration
