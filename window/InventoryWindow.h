// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Atores e casos de uso": the list of what was counted and why, a window of its
// own beside the calculator. Two tables, actors and use cases, each over its
// InventoryModel through a sorting and filtering proxy; every change goes onto the
// estimate's undo stack and into its details, and the six counts follow the
// list (CountsFromList). Built the first time it is opened, not at start.

#include <QWidget>

class EstimateModel;
class InventoryModel;
class QAction;
class QHideEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QSortFilterProxyModel;
class QTableView;

// One table with its buttons and the lines under it.
class InventorySection : public QWidget
{
    Q_OBJECT
public:
    InventorySection(InventoryModel *model, const QString &caption, const QString &name, QWidget *parent);

    InventoryModel *model = nullptr;
    QSortFilterProxyModel *proxy = nullptr;
    QTableView *view = nullptr;
    QLabel *totals = nullptr; // "Simples: 3 · Médios: 2 · Complexos: 1"
    QLabel *repeated = nullptr; // the names given twice, or hidden
    struct Actions {
        QAction *add = nullptr; // Insert
        QAction *remove = nullptr; // Delete
        QAction *duplicate = nullptr; // Ctrl+D
        QAction *up = nullptr; // Alt+Up
        QAction *down = nullptr; // Alt+Down
        QAction *copy = nullptr; // Ctrl+C
        QAction *paste = nullptr; // Ctrl+V
    } actions;

    // The list's rows chosen in the view (or the current one), in the view's order.
    QList<int> chosenRows() const;
    // Makes a list row current, editing `column` when asked.
    void goTo(int row, int column, bool editing = false);

signals:
    // What the user should read: a refusal, what a paste left out.
    void message(const QString &text);
    // A row is being added that the filter would hide.
    void needsAllRows();

private:
    void addRow();
    void removeRows();
    void duplicateRows();
    void moveRow(int by);
    void copyRows();
    void pasteRows();
    void showTotals(bool names);
};

class InventoryWindow : public QWidget
{
    Q_OBJECT
public:
    // A window of its own over `parent`, showing `model`'s list.
    InventoryWindow(QWidget *parent, EstimateModel *model);

    InventorySection *actors = nullptr;
    InventorySection *useCases = nullptr;
    QLineEdit *filter = nullptr; // both tables
    QLabel *message = nullptr; // the last refusal or paste report
    QAction *undo = nullptr; // on the estimate's undo stack
    QAction *redo = nullptr;

    // Shows `parent`'s list window, built the first time, in front.
    static InventoryWindow *open(QWidget *parent, EstimateModel *model);

    // Where the window's place (a QRect) is kept in the settings between runs.
    static const char *const placeKey;

protected:
    // Esc closes it, as a dialog's would; an editor or a popup takes its own Esc first.
    void keyPressEvent(QKeyEvent *event) override;
    // Hidden, however it was (Esc, Fechar, the title bar), it keeps its place.
    void hideEvent(QHideEvent *event) override;
};
