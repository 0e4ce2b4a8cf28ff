// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/DefaultMethodMenu.h"

#include "estimate/plan.h"
#include "window/EstimateDocument.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

// Adds a submenu with one checkable action for each method and ticks the saved one. The setting is
// read once, while the menu is built; afterwards the ticks follow the user's clicks, and each
// click stores its method.
void addDefaultMethodMenu(QMenu *calculate)
{
    QMenu *menu = calculate->addMenu(QCoreApplication::translate("Menus", "&Método padrão para novas estimativas"));
    menu->setObjectName(QStringLiteral("MenuMetodoPadrao"));
    // A QMenu does not show its actions' tooltips unless told to.
    menu->setToolTipsVisible(true);
    // An action group is exclusive by default, so ticking one method unticks the other.
    auto *group = new QActionGroup(menu);
    const estimate::Method saved = EstimateDocument::newEstimatesMethod();
    const struct {
        estimate::Method method;
        const char *name;
    } entries[] = {
        {estimate::Method::Karner, "MetodoPadraoKarner"},
        {estimate::Method::Adaptado, "MetodoPadraoAdaptado"},
    };
    for (const auto &entry : entries) {
        // With its weights: the names alone do not say which weighs more.
        QAction *action = menu->addAction(u'&' + QString::fromStdString(estimate::methodWithWeights(entry.method)));
        action->setObjectName(QLatin1String(entry.name));
        action->setCheckable(true);
        action->setChecked(entry.method == saved);
        action->setToolTip(QCoreApplication::translate("Menus",
                                                       "Vale para cada estimativa nova (Arquivo ▸ Novo, e a janela ao "
                                                       "abrir o programa); a estimativa aberta e os arquivos abertos "
                                                       "mantêm o seu método."));
        group->addAction(action);
        // triggered() comes from the user's choice and not from setChecked(), so building the menu
        // writes nothing. The method is captured by value because `entries` is gone once this
        // function returns.
        QObject::connect(action, &QAction::triggered, menu,
                         [method = entry.method] { EstimateDocument::setNewEstimatesMethod(method); });
    }
}
