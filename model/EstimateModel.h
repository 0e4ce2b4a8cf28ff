// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One estimate, with no window: its inputs (the counts, the ratings, the method),
// the 38 texts its results show, what it says beyond its numbers (the details),
// its undo stack, which results are out of date, and the name of its file and
// whether it holds changes not in it. Each change is signalled, so that a window,
// or anything else, shows it; two estimates side by side are two of these.
//
// The results are texts, as on screen: each calculation step writes its values as
// text and reads the earlier steps' texts back (estimate::Sheet), so what is shown
// is what later steps compute with. Nothing is recomputed unless its step is called.

#include "estimate/details.h"
#include "estimate/estimate.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QUndoStack;

class EstimateModel : public QObject
{
    Q_OBJECT
public:
    explicit EstimateModel(QObject *parent = nullptr);
    ~EstimateModel() override;

    // ---- the inputs: the values the fields commit to ----

    // The 27 counts and ratings, numbered in the order of estimate::Inputs: the
    // three actor rows, the three use case rows, F1..F8, T01..T13.
    static constexpr std::size_t inputCount = 27;
    const estimate::Inputs &inputs() const { return current; }
    std::int32_t input(std::size_t index) const { return inputOf(current, index); }
    static std::int32_t inputOf(const estimate::Inputs &inputs, std::size_t index);
    static void setInputOf(estimate::Inputs &inputs, std::size_t index, std::int32_t value);
    void setInput(std::size_t index, std::int32_t value);
    void setMethod(estimate::Method method);
    void setInputs(const estimate::Inputs &inputs);

    // ---- the texts shown ----

    const estimate::Sheet &sheet() const { return shown; }
    const std::string &text(estimate::Field field) const { return shown.shown(field); }
    void setText(estimate::Field field, const std::string &text);
    // Every text at once, as an estimate opened shows them.
    void setSheet(const estimate::Fields &texts);
    // The texts as the steps read and write them: a write is signalled as setText's.
    estimate::Fields &fields();

    // The decimal separator the steps write and read their decimals with, the one
    // of the moment (U'.' until told otherwise).
    char32_t separator() const { return decimalSeparator; }
    void setSeparator(char32_t separator);

    // ---- the steps, as each panel's "Calcular"; each throws numbers::EConvertError
    // as the core's does, leaving what it wrote before ----

    void calculateActors();
    void calculateUseCases(); // with the weights of the method chosen
    void calculateFca();
    void calculateFct();
    void calculatePtuc();
    // Each of the five in order, as "Calcular tudo".
    void calculateAll();

    // ---- out of date: a result whose text differs from what calculateAll would show now ----

    bool isStale(estimate::Field field) const { return stale[std::size_t(estimate::numberOf(field) - 1)]; }
    // How many show a text and are out of date (an empty field shows nothing to be so).
    int staleCount() const;

    // ---- the details ----

    const estimate::Details &details() const { return estimateDetails; }
    void setDetails(const estimate::Details &details);
    // The list's change, made in place: a long list is neither copied nor compared.
    // The change must be one (the caller knows it is).
    void changeInventory(const std::function<void(estimate::Inventory &)> &change);
    // Goes up with every change of the details: the same number, the same details.
    std::uint64_t detailsRevision() const { return revision; }
    // Replaces the details as one step named `what` ("alteração das propriedades")
    // on the undo stack; nothing when they are the same.
    void changeDetails(const estimate::Details &details, const QString &what);
    // Replaces the inputs and the details as one step named `what`, the results
    // shown as the steps compute them from the new inputs (a scenario made the base).
    void changeEstimate(const estimate::Inputs &inputs, const estimate::Details &details, const QString &what);

    // Every change to the estimate, to undo and redo.
    QUndoStack *undoStack() const { return stack; }

    // ---- the file ----

    // Empty while the estimate has none.
    const QString &file() const { return fileName; }
    void setFile(const QString &file);
    bool hasUnsavedChanges() const { return unsaved; }
    void setUnsavedChanges(bool unsaved);

signals:
    void inputsChanged();
    void textChanged(estimate::Field field);
    // The out-of-date set changed.
    void staleChanged();
    void detailsChanged();
    void fileChanged();
    void unsavedChangesChanged(bool unsaved);

private:
    class SheetFields;
    void noteInputs();
    // Measures every result against what calculateAll would show now; true when the set moved.
    bool measureStale();
    void refreshStale(); // and tells of it

    estimate::Inputs current;
    estimate::Sheet shown;
    std::unique_ptr<SheetFields> sheetFields;
    char32_t decimalSeparator = U'.';
    std::array<bool, estimate::fieldCount> stale {};
    estimate::Details estimateDetails;
    std::uint64_t revision = 0;
    QUndoStack *stack = nullptr;
    QString fileName;
    bool unsaved = false;
};
