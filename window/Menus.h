// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The menu bar: what the window does besides its panels, all of it reachable from
// the keyboard. "Calcular" presses the panels' own buttons, so a menu entry does
// exactly what its button does. Built from what the entries act on, not from the
// window, so that the menus know nothing of the window above them.

#include "panels/InputOrder.h"
#include <QCoreApplication>
#include <QKeySequence>
#include <QString>

#include <functional>

class EditHistory;
class EstimateDocument;
class EstimateModel;
class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// What the entries act on.
struct MenuTargets {
    QWidget *window = nullptr; // the boxes stand over it; "Sair" closes it; F10 is its key
    EstimateModel *model = nullptr;
    EstimateDocument *document = nullptr;
    EditHistory *history = nullptr;
    CalculatorPanels panels;
    std::function<void()> calculateAll; // "Calcular tudo"
};

class Menus
{
    Q_DECLARE_TR_FUNCTIONS(Menus)
public:
    QMenu *file = nullptr; // "&Arquivo"
    QMenu *recent = nullptr; // "Abrir &recente", in file
    QMenu *edit = nullptr; // "&Editar"
    QMenu *calculate = nullptr; // "&Calcular"
    QMenu *help = nullptr; // "Aj&uda"

    // Fills `bar`, and the PTUC panel's own menu.
    static Menus build(QMenuBar *bar, const MenuTargets &targets);
};

// What an entry shows; an empty objectName is left unset.
struct MenuEntry {
    QString text;
    QKeySequence shortcut = {};
    QString objectName = {};
};

// An entry at the end of `menu` whose slot's failures reach the error box, as the buttons' do.
QAction *addEntry(QMenu *menu, const MenuEntry &entry, std::function<void()> slot);
