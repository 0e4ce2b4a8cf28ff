// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/EstimateModel.h"

#include "model/Step.h"

#include <QUndoStack>

#include <cassert>

// The texts as the core's steps reach them; every write goes through the model,
// so that it is signalled the moment it is made, as a failing step leaves it.
class EstimateModel::SheetFields final : public estimate::Fields
{
public:
    explicit SheetFields(EstimateModel *model)
        : model(model)
    { }
    std::string text(estimate::Field field) const override { return model->text(field); }
    void setText(estimate::Field field, const std::string &text) override { model->setText(field, text); }
    // Points at the model's own string, where text() gives a copy.
    const std::string *held(estimate::Field field) const override { return &model->text(field); }

private:
    EstimateModel *model;
};

EstimateModel::EstimateModel(QObject *parent)
    : QObject(parent)
    , sheetFields(std::make_unique<SheetFields>(this))
    , stack(new QUndoStack(this))
{
    // The result is dropped and nothing is signalled, as nobody can be connected yet; the flags
    // are right from the start all the same.
    measureStale();
}

// Defined here, where SheetFields is complete: the unique_ptr needs that to delete it.
EstimateModel::~EstimateModel() = default;

namespace {

// The input numbered `index`, in a const estimate or not.
template <class Inputs> auto &inputIn(Inputs &inputs, std::size_t index)
{
    // The index must be below 27, which only a build with asserts checks. Each group starts where
    // the one before ends: 7 is environmental[1] (F2), 14 is technical[0] (T01) and 26 is
    // technical[12] (T13).
    assert(index < EstimateModel::inputCount);
    if (index < 3)
        return inputs.actors[index];
    if (index < 6)
        return inputs.useCases[index - 3];
    if (index < 14)
        return inputs.environmental[index - 6];
    return inputs.technical[index - 14];
}

} // namespace

std::int32_t EstimateModel::inputOf(const estimate::Inputs &inputs, std::size_t index)
{
    return inputIn(inputs, index);
}

// Writes to the inputs it is given, not to a model's: nothing is signalled or measured.
void EstimateModel::setInputOf(estimate::Inputs &inputs, std::size_t index, std::int32_t value)
{
    inputIn(inputs, index) = value;
}

void EstimateModel::setInput(std::size_t index, std::int32_t value)
{
    std::int32_t &held = inputIn(current, index);
    // The same value stops here, so a listener that writes back what it was just told of does not
    // set off another round.
    if (held == value)
        return;
    held = value;
    noteInputs();
}

void EstimateModel::setMethod(estimate::Method method)
{
    if (current.method == method)
        return;
    current.method = method;
    noteInputs();
}

void EstimateModel::setInputs(const estimate::Inputs &inputs)
{
    if (current == inputs)
        return;
    current = inputs;
    noteInputs();
}

void EstimateModel::noteInputs()
{
    // Measured before either signal, so that a slot on inputsChanged already reads the new
    // isStale. The texts shown stay as they were.
    const bool staleMoved = measureStale();
    emit inputsChanged();
    if (staleMoved)
        emit staleChanged();
}

void EstimateModel::setText(estimate::Field field, const std::string &text)
{
    if (shown.shown(field) == text)
        return;
    shown.setText(field, text);
    // Measured before the text is told of, so that whoever shows it finds the set current.
    const bool staleMoved = measureStale();
    emit textChanged(field);
    if (staleMoved)
        emit staleChanged();
}

void EstimateModel::setSheet(const estimate::Fields &texts)
{
    for (int number = 1; number <= estimate::fieldCount; ++number) {
        const estimate::Field field = estimate::fieldAt(number);
        // Signalled field by field, with the stale set measured again at each text that differs: a
        // listener may meet a sheet part old and part new.
        setText(field, texts.text(field));
    }
}

estimate::Fields &EstimateModel::fields()
{
    return *sheetFields;
}

void EstimateModel::setSeparator(char32_t separator)
{
    if (decimalSeparator == separator)
        return;
    // No text is rewritten: a "12.5" shown stays, and is out of date once the steps would write
    // "12,5".
    decimalSeparator = separator;
    // The texts shown were written under the separator before: they may no longer be current.
    refreshStale();
}

void EstimateModel::calculateActors()
{
    estimate::calculateTpnaa(*sheetFields, current.actors);
}

void EstimateModel::calculateUseCases()
{
    // The weights are looked up at each call, so a method chosen later shows in the texts only
    // when this step runs again.
    estimate::calculateTpnauc(*sheetFields, current.useCases, estimate::methodInfo(current.method).weights);
}

void EstimateModel::calculateFca()
{
    estimate::calculateFca(*sheetFields, current.environmental, decimalSeparator);
}

void EstimateModel::calculateFct()
{
    estimate::calculateFct(*sheetFields, current.technical, decimalSeparator);
}

void EstimateModel::calculatePtuc()
{
    // Takes no inputs: it works from the texts the other four steps left in the sheet, even when
    // those are out of date, so they come first.
    estimate::calculatePtuc(*sheetFields, decimalSeparator);
}

void EstimateModel::calculateAll()
{
    // Every step in the core's order, as the command line computes a project.
    estimate::calculateAll(*sheetFields, current, decimalSeparator);
}

void EstimateModel::refreshStale()
{
    if (measureStale())
        emit staleChanged();
}

bool EstimateModel::measureStale()
{
    estimate::Sheet now;
    try {
        // Computed into a sheet of its own, so measuring never touches the texts shown. The whole
        // calculation runs again at each call.
        now = estimate::calculated(current, decimalSeparator);
    } catch (const numbers::EConvertError &) {
        return false; // inputs in range always compute; the set stays as it is otherwise
    }
    std::array<bool, estimate::fieldCount> measured {};
    for (int number = 1; number <= estimate::fieldCount; ++number) {
        const estimate::Field field = estimate::fieldAt(number);
        // Compared as texts, not as numbers: "2.50" and "2.5" differ. Field numbers start at 1,
        // the flags at 0.
        measured[std::size_t(number - 1)] = shown.shown(field) != now.shown(field);
    }
    if (measured == stale)
        return false;
    stale = measured;
    return true;
}

int EstimateModel::staleCount() const
{
    int count = 0;
    for (int number = 1; number <= estimate::fieldCount; ++number) {
        const estimate::Field field = estimate::fieldAt(number);
        // The condition takes in both tests: an empty field may have its flag set and still not be
        // counted.
        count += isStale(field) && !text(field).empty() ? 1 : 0;
    }
    return count;
}

void EstimateModel::setDetails(const estimate::Details &details)
{
    if (details == estimateDetails)
        return;
    estimateDetails = details;
    // Raised before the signal, so that a slot comparing detailsRevision() with the number it kept
    // sees the change.
    ++revision;
    emit detailsChanged();
}

void EstimateModel::changeInventory(const std::function<void(estimate::Inventory &)> &change)
{
    // Works on the model's own list, with no test for a real change: the revision and the signal
    // follow each call. Nothing goes on the undo stack here.
    change(estimateDetails.inventory);
    ++revision;
    emit detailsChanged();
}

void EstimateModel::changeDetails(const estimate::Details &details, const QString &what)
{
    const estimate::Details before = estimateDetails;
    if (before == details)
        return;
    // With applyNow true, the push itself calls setDetails(details). Both functions hold copies,
    // as the step outlives the caller's arguments.
    stack->push(new Step(
        what, [this, before] { setDetails(before); }, [this, details] { setDetails(details); }, true));
}

void EstimateModel::changeEstimate(const estimate::Inputs &inputs, const estimate::Details &details,
                                   const QString &what)
{
    const estimate::Inputs inputsBefore = current;
    const estimate::Details detailsBefore = estimateDetails;
    const estimate::Sheet sheetBefore = shown;
    // Computed before anything is changed: if it throws, no step is pushed and the model stays as
    // it was. The step keeps this sheet, so a redo after a change of separator brings back these
    // same texts.
    const estimate::Sheet sheetAfter = estimate::calculated(inputs, decimalSeparator);
    // The details first: counts that follow a list then find the list they came from.
    stack->push(new Step(
        what,
        [this, inputsBefore, detailsBefore, sheetBefore] {
            setDetails(detailsBefore);
            setInputs(inputsBefore);
            // The texts as they were shown, not computed again: one that was out of date or empty
            // comes back so. They go last, since setInputs leaves the texts alone.
            setSheet(sheetBefore);
        },
        [this, inputs, details, sheetAfter] {
            setDetails(details);
            setInputs(inputs);
            setSheet(sheetAfter);
        },
        true));
}

void EstimateModel::setFile(const QString &file)
{
    if (fileName == file)
        return;
    // Only the name is kept: nothing is read or written, and the unsaved mark does not move.
    fileName = file;
    emit fileChanged();
}

void EstimateModel::setUnsavedChanges(bool changes)
{
    if (unsaved == changes)
        return;
    // No other setter here raises this mark: whoever changes or saves the estimate has to set it.
    unsaved = changes;
    emit unsavedChangesChanged(unsaved);
}
