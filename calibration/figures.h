// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The calibration's figures as the window, the report and the command line all
// show them, in the user's language, with the locale's decimal separator:
//   rate and quartiles: hours per point to 2 places ("23,45");
//   MAE: whole hours; MMRE, MdMRE and PRED(25): whole per cent ("34%"), as a
//   planner writes them; SA: to 2 places ("0,42", "-0,10").

#include "calibration/calibration.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace calibration {

// The three models, in the order the figures are shown.
enum class Model { Calibrated, Fixed, SchneiderWinters };
inline constexpr std::array<Model, 3> models {Model::Calibrated, Model::Fixed, Model::SchneiderWinters};

// "Calibrada", "20 h fixas", "Schneider e Winters", in the user's language.
std::string modelName(Model model);

// The model's figures, or none (Schneider and Winters' without any project whose
// ratings are known).
const Accuracy *accuracyOf(const Calibration &calibration, Model model);
// Why a model's figures are "—", in the user's language; empty when it has them.
std::string noFiguresReason(const Calibration &calibration, Model model);

struct FigureRow {
    std::string label; // "MAE (h)"
    std::string meaning; // one sentence, for a tooltip or a footnote
    std::array<std::string, 3> values; // by models; "—" where a model has no figures
};

// Projetos previstos, MAE (h), MMRE, MdMRE, PRED(25), SA.
std::vector<FigureRow> figureRows(const Calibration &calibration, char32_t separator);

// How the rate, its range, the figures and the days and money are computed, in
// plain words, for the help.
std::string howCalibrationWorks();

// "23,45"
std::string rateText(long double hoursPerPoint, char32_t separator);

// "23,45 horas por ponto, metade dos 71 projetos entre 18,20 e 30,10"
std::string rateSummary(const Calibration &calibration, char32_t separator);

// The calibrated effort of an estimate and its range, in hours.
struct CalibratedEffort {
    long double hours = 0;
    long double low = 0; // PTUC x P25
    long double high = 0; // PTUC x P75
};
CalibratedEffort calibratedEffort(long double ptuc, const Calibration &calibration);
// To the nearest whole hour, never grouped: "5234 h (de 4100 a 6700 h)"
std::string calibratedEffortText(const CalibratedEffort &effort, char32_t separator);

// The command line's table lines, each ending in a line break:
// "Esforço calibrado: 5234 h (de 4100 a 6700 h)";
std::string calibratedEffortLine(const CalibratedEffort &effort, char32_t separator);
// a history's file or folder, its layout and how many projects were used and left out;
std::string historyLines(std::string_view path, std::string_view layout, std::size_t used, std::size_t leftOut);
// "  e mais 12", after the left-out rows listed;
std::string moreLeftOutLine(std::size_t more);
// "Taxa calibrada: " and the rate's summary.
std::string calibratedRateLine(const Calibration &calibration, char32_t separator);

// At most estimate::mostKeptPoints of the projects, spread evenly over them in
// their order, for the plot an estimate keeps.
std::vector<estimate::HistoryPoint> keptPoints(const std::vector<Project> &projects);
std::vector<estimate::HistoryPoint> keptPoints(const ProjectColumns &projects);

} // namespace calibration
