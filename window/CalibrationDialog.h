// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Calcular ▸ Calibrar com projetos concluídos: the team's history read from a CSV
// file or a folder of estimates, the projects used and those left out, the rate
// it gives and how well each model would have predicted them, and the choice to
// use that rate in this estimate. Built the first time it is asked for; a large
// history is read on a thread of its own while the window goes on.

#include "calibration/csvhistory.h"

#include <QDialog>
#include <QPointer>
#include <QThread>

#include <memory>
#include <optional>

class CalibrationPlotView;
class EstimateModel;
class ProjectsModel;
class QLabel;
class QPushButton;
class QTableView;
class QTableWidget;

class CalibrationDialog : public QDialog
{
    Q_OBJECT
public:
    // Shows `window`'s dialog over it, building it the first time; the
    // calibration chosen goes into `model`'s effort plan.
    static CalibrationDialog *open(QWidget *window, EstimateModel *model);
    ~CalibrationDialog() override;

    enum class Kind { CsvFile, Folder };
    // Reads the history in the background; `loaded` follows.
    void load(const QString &path, Kind kind);
    bool isLoading() const { return worker != nullptr; }
    // Stores the calibration shown in the estimate, as one step; false when there is none.
    bool useCalibration();

    QPushButton *csvButton = nullptr; // "Arquivo CSV..."
    QPushButton *folderButton = nullptr; // "Pasta de estimativas..."
    QLabel *source = nullptr; // the file or folder, and the layout recognised
    QLabel *message = nullptr; // reading, the history's error, too few projects
    QTableView *projects = nullptr; // name, PTUC, actual hours, hours per point
    QTableWidget *leftOut = nullptr; // line, project, reason
    QLabel *leftOutSummary = nullptr; // how many, when more than are listed
    QLabel *rate = nullptr; // calibration::rateSummary
    QLabel *methods = nullptr; // the projects' method and this estimate's, with their weights
    QLabel *methodWarning = nullptr; // estimate::methodWarning, hidden when the methods agree
    QTableWidget *figures = nullptr; // calibration::figureRows, a column a model
    QLabel *verdicts = nullptr;
    QLabel *outliers = nullptr; // calibration::outlierWarning, hidden when no project stands far out
    QWidget *plotArea = nullptr;
    CalibrationPlotView *plot = nullptr; // actual effort against PTUC, hidden without figures
    QPushButton *useButton = nullptr; // "Usar esta calibração"

    const std::optional<estimate::Calibration> &shownCalibration() const { return calibration; }

signals:
    void loaded();

private:
    struct Reading;
    CalibrationDialog(QWidget *window, EstimateModel *model);
    void choose(Kind kind);
    void showReading(Reading &reading);
    void showFigures(); // in the separator of the moment
    void showMethods(); // against the estimate's method of the moment
    void clear();

    EstimateModel *model;
    ProjectsModel *projectsModel = nullptr;
    QPointer<QThread> worker;
    QString shownSource;
    std::optional<estimate::Calibration> calibration;
};
