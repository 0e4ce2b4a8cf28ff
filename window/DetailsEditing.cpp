// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/DetailsEditing.h"

#include "estimate/productivity.h"
#include "model/EstimateModel.h"
#include "panels/FactorPanel.h"
#include "widgets/Application.h"
#include "widgets/SpinEdit.h"
#include "window/EffortDialog.h"
#include "window/PropertiesDialog.h"
#include "window/ReasonDialog.h"

#include <QAction>
#include <QCoreApplication>

namespace {

// Rating i of the 21, F1..F8 then T01..T13, as estimate::Reasons has them.
struct Rated {
    FactorPanel *panel;
    // Position within its own panel, not among all the ratings.
    std::size_t row;
    // Only a reference into the factor tables; copies of this struct are held by the actions'
    // handlers, so it must not be bound to a temporary.
    const estimate::Factor &factor;
};
struct RatingPanels {
    FactorPanel *environmental;
    FactorPanel *technical;
};
// Maps the overall index to a panel and row. With eight environmental ratings, i = 7 is the last
// environmental row, i = 8 is row 0 of the technical panel and i = 20 is its row 12.
Rated rated(const RatingPanels &panels, std::size_t i)
{
    constexpr std::size_t environmental = std::tuple_size_v<estimate::EnvironmentalRatings>;
    if (i < environmental)
        return {panels.environmental, i, estimate::environmentalFactors[i]};
    return {panels.technical, i - environmental, estimate::technicalFactors[i - environmental]};
}

void editReason(QWidget *window, EstimateModel *model, const Rated &factor, std::size_t i)
{
    // The rating being typed is settled first: the dialog shows it, and the
    // history keeps the two steps in the order the user took them.
    factor.panel->ratings[factor.row]->commit();
    const std::optional<QString> reason = ReasonDialog::ask(
        window, QString::fromStdString(estimate::translated(factor.factor.label)),
        factor.panel->ratings[factor.row]->text(), QString::fromStdString(model->details().reasons[i]));
    if (!reason)
        return;
    // The details are copied after the dialog closes and only this reason is replaced, so the rest
    // goes back to the model unchanged.
    estimate::Details details = model->details();
    details.reasons[i] = reason->toStdString();
    model->changeDetails(details,
                         QCoreApplication::translate("DetailsEditing", "alteração do motivo da nota de %1")
                             .arg(QString::fromUtf8(estimate::codeOf(factor.factor))));
}

} // namespace

// The dialog edits two separate parts of the details: the properties and, from the effort plan,
// the actual hours.
void editProperties(QWidget *window, EstimateModel *model)
{
    const std::optional<PropertiesDialog::Answer> answer
        = PropertiesDialog::ask(window, {model->details().properties, model->details().effort.actualHours});
    if (!answer)
        return;
    estimate::Details details = model->details();
    details.properties = answer->properties;
    // Only this field of the plan is touched; the others keep their values.
    details.effort.actualHours = answer->actualHours;
    model->changeDetails(details, QCoreApplication::translate("DetailsEditing", "alteração das propriedades"));
}

void editEffortPlan(QWidget *window, EstimateModel *model)
{
    // The dialog also gets the productivity worked out from the environmental ratings as they
    // stand when it opens.
    const std::optional<estimate::EffortPlan> plan
        = EffortDialog::ask(window, model->details().effort, estimate::productivity(model->inputs().environmental));
    if (!plan)
        return;
    estimate::Details details = model->details();
    // Replaces the whole plan, actual hours included, with what the dialog returned.
    details.effort = *plan;
    model->changeDetails(details, QCoreApplication::translate("DetailsEditing", "alteração do esforço e custo"));
}

void addReasonEntries(QWidget *window, EstimateModel *model, FactorPanel *environmental, FactorPanel *technical)
{
    const RatingPanels panels {environmental, technical};
    for (std::size_t i = 0; i < estimate::factorCount; ++i) {
        const Rated factor = rated(panels, i);
        SpinEdit *spin = factor.panel->ratings[factor.row];
        auto *entry = new QAction(QCoreApplication::translate("DetailsEditing", "&Motivo da nota..."), spin);
        // As a spreadsheet edits a cell's comment; no other key of the window's.
        entry->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F2));
        // Every rating field carries the same shortcut. Limiting it to the field with the focus
        // lets the keys reach one action; with a window-wide context they would be ambiguous.
        entry->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        spin->addAction(entry);
        // `factor` and `i` are captured by value because they belong to this pass of the loop,
        // while the handler runs much later.
        QObject::connect(entry, &QAction::triggered, window,
                         [window, model, factor, i] { guarded([=] { editReason(window, model, factor, i); }); });
    }
    // Any change of details sets every reason again, so the fields also follow changes made
    // outside editReason(). `panels` is copied, being local to this function.
    QObject::connect(model, &EstimateModel::detailsChanged, window, [model, panels] {
        for (std::size_t i = 0; i < estimate::factorCount; ++i) {
            const Rated factor = rated(panels, i);
            factor.panel->setReason(factor.row, QString::fromStdString(model->details().reasons[i]));
        }
    });
}
