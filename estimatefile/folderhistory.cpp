// SPDX-License-Identifier: GPL-3.0-or-later
#include "estimatefile/folderhistory.h"

#include "estimate/productivity.h"
#include "estimatefile/estimatefile.h"
#include "numbers/numbers.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace estimatefile {

// Collects through the callback overload below, so both forms leave out the same files for the
// same reasons; they differ only in where the projects go.
calibration::History readHistoryFolder(const QString &folder)
{
    std::vector<calibration::Project> projects;
    calibration::History history = readHistoryFolder(
        folder, [&projects](calibration::Project &&project) { projects.push_back(std::move(project)); });
    // The callback overload leaves history.projects empty, so nothing is overwritten here. After a
    // folder error an empty vector is moved in.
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
    const auto leaveOut = [&history](const QString &file, const auto &reason) {
        // Each file left out is counted, but its name and reason are kept only while the list is
        // shorter than calibration::mostLeftOutKept, so leftOutCount can exceed leftOut.size().
        // The reason is a callable, so past that limit no text is built.
        ++history.leftOutCount;
        if (history.leftOut.size() < calibration::mostLeftOutKept)
            history.leftOut.push_back({0, file.toStdString(), reason(), calibration::inOutput(reason)});
    };
    const auto text
        = [](const char *source) { return [source] { return language::translate("estimatefile", source); }; };
    // In name order, so that the same folder gives the same history.
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.ucp")}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo &file : files) {
        const Opened opened = load(file.absoluteFilePath(), U'.');
        if (!opened.document) {
            std::string said = opened.error.toStdString();
            leaveOut(file.fileName(), [&] {
                // The first call hands over the text of the load above and leaves `said` empty; a
                // further call therefore loads the file again to have the error worded anew.
                return said.empty() ? load(file.absoluteFilePath(), U'.').error.toStdString() : std::exchange(said, {});
            });
            continue;
        }
        const SavedEstimate &estimate = *opened.document;
        if (!estimate.details.effort.actualHours) {
            leaveOut(file.fileName(),
                     text(UCP_TRANSLATE_NOOP("estimatefile", "sem o esforço real do projeto concluído")));
            continue;
        }
        // Worked out from the inputs, not taken from the file's stored results, which may be
        // stale.
        const estimate::Sheet sheet = estimate::calculated(estimate.inputs, U'.');
        const long double ptuc = numbers::readDecimal(sheet.text(estimate::Field::Ptuc), U'.');
        // Written as a negated comparison so that a NaN is left out too, along with zero and
        // negative values.
        if (!(ptuc > 0)) {
            leaveOut(file.fileName(),
                     text(UCP_TRANSLATE_NOOP("estimatefile", "PTUC zero: as entradas da estimativa não dão pontos")));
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
