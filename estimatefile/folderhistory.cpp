// SPDX-License-Identifier: GPL-3.0-or-later
#include "estimatefile/folderhistory.h"

#include "estimate/productivity.h"
#include "estimatefile/estimatefile.h"
#include "numbers/numbers.h"

#include <QDir>
#include <QFileInfo>

namespace estimatefile {

calibration::History readHistoryFolder(const QString &folder)
{
    std::vector<calibration::Project> projects;
    calibration::History history = readHistoryFolder(
        folder, [&projects](calibration::Project &&project) { projects.push_back(std::move(project)); });
    history.projects = std::move(projects);
    return history;
}

calibration::History readHistoryFolder(const QString &folder, const std::function<void(calibration::Project &&)> &use)
{
    calibration::History history;
    const QDir dir(folder);
    if (!QFileInfo(folder).isDir()) {
        history.error = language::translate("estimatefile", "a pasta não existe");
        return history;
    }
    if (!dir.isReadable()) {
        history.error = language::translate("estimatefile", "a pasta não pôde ser lida");
        return history;
    }
    const auto leaveOut = [&history](const QString &file, std::string reason) {
        ++history.leftOutCount;
        if (history.leftOut.size() < calibration::mostLeftOutKept)
            history.leftOut.push_back({0, file.toStdString(), std::move(reason)});
    };
    // In name order, so that the same folder gives the same history.
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.ucp")}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo &file : files) {
        const Opened opened = load(file.absoluteFilePath(), U'.');
        if (!opened.document) {
            leaveOut(file.fileName(), opened.error.toStdString());
            continue;
        }
        const SavedEstimate &estimate = *opened.document;
        if (!estimate.details.effort.actualHours) {
            leaveOut(file.fileName(), language::translate("estimatefile", "sem o esforço real do projeto concluído"));
            continue;
        }
        const estimate::Sheet sheet = estimate::calculated(estimate.inputs, U'.');
        const long double ptuc = numbers::readDecimal(sheet.text(estimate::Field::Ptuc), U'.');
        if (!(ptuc > 0)) {
            leaveOut(file.fileName(),
                     language::translate("estimatefile", "PTUC zero: as entradas da estimativa não dão pontos"));
            continue;
        }
        calibration::Project project;
        project.name = !estimate.details.properties.project.empty() ? estimate.details.properties.project
                                                                    : file.fileName().toStdString();
        project.ptuc = ptuc;
        project.actualHours = *estimate.details.effort.actualHours;
        project.method = estimate.inputs.method;
        if (const auto rate = estimate::productivity(estimate.inputs.environmental).hoursPerPoint)
            project.schneiderWintersRate = *rate;
        use(std::move(project));
    }
    return history;
}

} // namespace estimatefile
