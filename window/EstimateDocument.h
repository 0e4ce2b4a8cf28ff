// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The estimate as a document: the file it was opened from or saved to, whether
// the window holds changes not in that file, and the recent files.
//
// What counts as a change: the window holding other than what was last opened or
// saved: a result field's text, the committed inputs (the method, the value a spin
// field commits to: what "Salvar" would write) or the details. The spin fields count
// as the user types, so a typed value is never dropped in silence; retyping the same
// value ("0" over "0", "00") is no change, and undoing back to the file is none either.
//
// The title names the estimate by its project when it has one, else by its file.

#include "estimate/details.h"
#include "estimate/estimate.h"
#include "savefile/savefile.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class EstimateModel;
class QWidget;

class EstimateDocument : public QObject
{
    Q_OBJECT
public:
    // Shows an estimate's inputs and results in the window.
    using ShowEstimate = std::function<void(const estimate::Inputs &, const estimate::Fields &)>;
    // Watches `model` for changes and names the estimate in `window`'s title; an
    // estimate opened or new is shown through `showEstimate`.
    EstimateDocument(QWidget *window, EstimateModel *model, ShowEstimate showEstimate);

    // The estimate's file, empty while it has none.
    const QString &file() const;
    bool hasUnsavedChanges() const;

    // Each returns false when the estimate was not opened or saved; a refusal or a
    // failure has shown its box, and the window stays as it was.
    // How a refusal to open is told: a box the user answers, or, for the file
    // named at start, a line on the standard error and a box that nothing waits
    // on, so that a script starting the window with a bad file never hangs on it.
    enum class Telling { Box, AtStart };
    bool open(const QString &path, Telling telling = Telling::Box);
    bool save(); // to the current file, or asks for one
    bool saveAs();
    void newEstimate(); // the window as it starts, with no file, under newEstimatesMethod()
    // Asks about unsaved changes (Salvar, Descartar, Cancelar); false to cancel.
    bool maySetAside();
    // Asks for a file to open (after maySetAside) and opens it.
    void openAsked();

    // The last files opened or saved, most recent first, the missing ones dropped.
    static QStringList recentFiles();
    static void clearRecentFiles();
    // The method a new estimate starts under (Arquivo ▸ Novo, the window at start),
    // kept in the settings: Karner until the user picks another. An estimate opened
    // keeps its own.
    static estimate::Method newEstimatesMethod();
    static void setNewEstimatesMethod(estimate::Method method);

private:
    // What the window holds that "Salvar" writes, less the details, which are
    // kept and compared apart: a long list would be copied at every key.
    struct State {
        estimate::Inputs inputs;
        estimate::Sheet results;
        bool operator==(const State &) const = default;
    };
    State current() const;
    void noteChange();
    // The window's state is what "Salvar" writes from now on.
    void takeAsSaved();
    bool detailsDifferFromSaved();
    bool saveTo(const QString &file);
    // Another window or program saved over the file since this one opened or saved
    // it: Substituir (Yes), Salvar como (No) or Cancelar.
    int askAboutChangeOutside(const QString &file);
    void showName();
    void setUnsaved(bool unsaved);
    void show(const estimate::Inputs &inputs, const estimate::Fields &results, const estimate::Details &details);

    QWidget *window;
    EstimateModel *model; // the estimate's file name and unsaved state are kept there
    ShowEstimate showEstimate;
    QString failedName; // what the last save as, which failed, was given: the next is offered it
    State saved; // what a change is measured against
    savefile::Stamp fileStamp; // the file as this window last opened or saved it
    estimate::Details savedDetails;
    // Whether the window's details differ from savedDetails, as they were at that revision.
    std::uint64_t comparedRevision = 0;
    bool detailsDiffer = false;
    bool settingEstimate = false; // the program, not the user, is writing the fields
};
