// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/CountsFromList.h"

#include "model/EstimateModel.h"
#include "panels/CountPanel.h"
#include "widgets/Help.h"
#include "widgets/Locale.h"
#include "widgets/SpinEdit.h"

#include <QPalette>

#include <limits>

namespace {

// A field the list fills looks like the results beside it, the window's colour
// behind its text, so that it reads as shown rather than typed before a key is
// tried; given back, it takes its parent's look again.
void lookReadOnly(SpinEdit *spin, bool readOnly)
{
    // Arrows that cannot step would still invite a click.
    spin->setButtonSymbols(readOnly ? QAbstractSpinBox::NoButtons : QAbstractSpinBox::UpDownArrows);
    if (!readOnly) {
        spin->setPalette(QPalette());
        return;
    }
    QPalette look = spin->parentWidget() ? spin->parentWidget()->palette() : spin->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        look.setColor(group, QPalette::Base, look.color(group, QPalette::Window));
    spin->setPalette(look);
}

} // namespace

CountsFromList::CountsFromList(EstimateModel *model, CountPanel *actors, CountPanel *useCases, QObject *parent)
    : QObject(parent)
    , model(model)
    , actors(actors)
    , useCases(useCases)
{
    connect(model, &EstimateModel::detailsChanged, this, &CountsFromList::follow);
    follow();
}

void CountsFromList::follow()
{
    const estimate::Inventory &list = model->details().inventory;
    if (list.empty() && !driving)
        return;
    const bool drive = !list.empty();
    const struct {
        CountPanel *panel;
        estimate::Counts counts;
        QString source;
    } panels[] = {
        {actors, estimate::countsOf(estimate::totals(list.actors)),
         tr("Total da lista de atores (Editar ▸ Atores e casos de uso): enquanto a lista tem itens, a contagem "
            "vem dela; para digitá-la, esvazie a lista.")},
        {useCases, estimate::countsOf(estimate::totals(list.useCases)),
         tr("Total da lista de casos de uso (Editar ▸ Atores e casos de uso): enquanto a lista tem itens, a "
            "contagem vem dela; para digitá-la, esvazie a lista.")},
    };
    for (const auto &[panel, counts, source] : panels)
        for (std::size_t row = 0; row < counts.size(); ++row) {
            SpinEdit *spin = panel->counts[row];
            // The range first, so that a total past a typed count's bound shows as it is.
            if (drive != driving)
                spin->setMaximum(drive ? std::numeric_limits<std::int32_t>::max() : estimate::maxCount);
            // Emptied, the list's totals are zero, and the fields start from there.
            const QString shown = shownInteger(counts[row]);
            if (spin->text() != shown)
                spin->setText(shown);
            if (drive != driving) {
                spin->setReadOnly(drive);
                lookReadOnly(spin, drive);
                setHelpNote(spin, drive ? source : QString());
            }
        }
    driving = drive;
}
