/*
 * Edits the parts of the estimate that have no field in the main window, through modal dialogs.
 * Each editor follows one path: it asks, stops if the dialog gives no answer, changes a copy of
 * the window's details and hands the copy to the history, which applies it as one undoable step.
 * Rating reasons are addressed by a single index over both factor panels, and a listener on
 * detailsChanged brings them back to the fields.
 */
#include "window/DetailsEditing.h"

#include "panels/FactorPanel.h"
#include "widgets/Application.h"
#include "widgets/SpinEdit.h"
#include "window/EditHistory.h"
#include "window/EffortDialog.h"
#include "window/MainWindow.h"
#include "window/PropertiesDialog.h"
#include "window/ReasonDialog.h"

#include <QAction>
#include <QCoreApplication>

namespace {

// Rating i of the 21, F1..F8 then T01..T13, as estimate::Reasons has them.
struct Rated {
    FactorPanel *panel;
    std::size_t row;
    const estimate::Factor &factor;
};
// Splits the single index into panel, row and factor. With 8 environmental ratings, i = 7 is the
// last environmental row, and i = 10 becomes row 2 of the technical panel, T03. The caller keeps i
// below estimate::factorCount.
Rated rated(MainWindow *window, std::size_t i)
{
    constexpr std::size_t environmental = std::tuple_size_v<estimate::EnvironmentalRatings>;
    if (i < environmental)
        return {window->environmental, i, estimate::environmentalFactors[i]};
    return {window->technical, i - environmental, estimate::technicalFactors[i - environmental]};
}

void editReason(MainWindow *window, std::size_t i)
{
    const Rated factor = rated(window, i);
    // The rating being typed is settled first: the dialog shows it, and the
    // history keeps the two steps in the order the user took them.
    factor.panel->ratings[factor.row]->commit();
    const std::optional<QString> reason = ReasonDialog::ask(
        window, QString::fromStdString(estimate::translated(factor.factor.label)),
        factor.panel->ratings[factor.row]->text(), QString::fromStdString(window->details().reasons[i]));
    // No value means cancelled. An empty text is still an answer and goes on to replace the
    // reason.
    if (!reason)
        return;
    estimate::Details details = window->details();
    details.reasons[i] = reason->toStdString();
    window->history()->changeDetails(details,
                                     QCoreApplication::translate("DetailsEditing", "alteração do motivo da nota de %1")
                                         .arg(QString::fromUtf8(estimate::codeOf(factor.factor))));
}

} // namespace

void editProperties(MainWindow *window)
{
    const std::optional<PropertiesDialog::Answer> answer
        = PropertiesDialog::ask(window, {window->details().properties, window->details().effort.actualHours});
    if (!answer)
        return;
    // The copy carries the reasons and the rest of the effort plan through unchanged, since the
    // step replaces the details as a whole.
    estimate::Details details = window->details();
    details.properties = answer->properties;
    details.effort.actualHours = answer->actualHours;
    window->history()->changeDetails(details,
                                     QCoreApplication::translate("DetailsEditing", "alteração das propriedades"));
}

void editEffortPlan(MainWindow *window)
{
    const std::optional<estimate::EffortPlan> plan = EffortDialog::ask(
        window, window->details().effort, estimate::productivity(window->currentInputs().environmental));
    if (!plan)
        return;
    estimate::Details details = window->details();
    // The whole plan is replaced, actual hours included, so the dialog has to hand back the parts
    // it does not show.
    details.effort = *plan;
    window->history()->changeDetails(details,
                                     QCoreApplication::translate("DetailsEditing", "alteração do esforço e custo"));
}

void addReasonEntries(MainWindow *window)
{
    for (std::size_t i = 0; i < estimate::factorCount; ++i) {
        const Rated factor = rated(window, i);
        SpinEdit *spin = factor.panel->ratings[factor.row];
        auto *entry = new QAction(QCoreApplication::translate("DetailsEditing", "&Motivo da nota..."), spin);
        // As a spreadsheet edits a cell's comment; no other key of the window's.
        entry->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F2));
        // Every rating field gets an action with the same key. Bound to its own field, just the
        // focused one answers; with a window-wide context the key would be ambiguous and Qt would
        // trigger none of them.
        entry->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        spin->addAction(entry);
        QObject::connect(entry, &QAction::triggered, window, [window, i] { guarded([=] { editReason(window, i); }); });
    }
    QObject::connect(window, &MainWindow::detailsChanged, window, [window] {
        // The signal does not say which reason changed, so all are written again.
        for (std::size_t i = 0; i < estimate::factorCount; ++i) {
            const Rated factor = rated(window, i);
            factor.panel->setReason(factor.row, QString::fromStdString(window->details().reasons[i]));
        }
    });
}
