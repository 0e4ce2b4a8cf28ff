// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The list of actors, or of use cases, as a table a view edits: one row an item,
// its columns name, interface or transactions, class and note (and a use case's
// least and most transactions), then the package it came from. The model keeps
// the rows it shows and writes each change back to the estimate's details
// (EstimateModel), which stay the one store the document saves; a change made
// elsewhere (another file opened, an undo of someone else's) comes back as a
// reset. Every change asked of the model goes through the estimate's undo stack,
// named in the window's language.

#include "estimate/inventory.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

#include <string_view>

class EstimateModel;

class InventoryModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // A use case has two more: its least and most transactions, when unsure (empty:
    // not given, the likely number in "Transações" stands for it). The package
    // comes last in both lists, after the note for an actor (column 4) and after
    // the most for a use case (column 6): packageColumn() says which.
    enum Column {
        NameColumn,
        RuleColumn,
        ClassColumn,
        NoteColumn,
        LeastColumn,
        MostColumn,
        PackageColumn,
        ColumnCount
    };
    int packageColumn() const { return columnCount() - 1; }
    // What sorting compares: numbers as numbers, the class by its order.
    static constexpr int SortRole = Qt::UserRole;
    // The class set by hand, -1 when the rule gives it; the interface by its order.
    static constexpr int ChoiceRole = Qt::UserRole + 1;

    static InventoryModel *actors(EstimateModel *estimate, QObject *parent);
    static InventoryModel *useCases(EstimateModel *estimate, QObject *parent);

    // "ator" / "atores", "caso de uso" / "casos de uso"
    virtual QString itemWord(int count) const = 0;
    // The entries of the rule column's choice ("API"...), empty for transactions.
    virtual QStringList ruleChoices() const = 0;

    virtual estimate::ClassTotals classTotals() const = 0;
    virtual QStringList repeatedNames() const = 0;

    // Each of these is one step on the undo stack.
    virtual void addRow(int at) = 0;
    virtual void removeRows(const QList<int> &rows) = 0;
    virtual void duplicateRows(const QList<int> &rows) = 0; // the copies after the last one
    virtual void moveRow(int from, int to) = 0;
    // Adds the good lines at `at`; gives how many, and the bad lines' errors ("linha 3: ...").
    struct Pasting {
        int added = 0;
        QStringList errors;
    };
    virtual Pasting paste(const QString &text, int at) = 0;
    // The rows as a spreadsheet pastes them, in the order given.
    virtual QString copiedRows(const QList<int> &rows) const = 0;

    // Whether the list's row `left` sorts before `right` by `column`, as SortRole
    // orders them, without making a QVariant or a QString of each.
    virtual bool lessThan(int left, int right, int column) const = 0;
    // Orders two of the list's texts as QString::compare orders them once
    // converted (by UTF-16 units), reading the UTF-8 in place: sorting a long list
    // by name had converted both names at every comparison. Every text the window
    // stores comes from a QString, so it is valid UTF-8.
    static int compareTexts(std::string_view a, std::string_view b);

    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    // The rows changed, by an edit here or from elsewhere: totals and warnings
    // follow; `names` when the names may have, not only the other columns.
    void changed(bool names);
    // What the user should know of an edit: a typed value refused (the row kept
    // as it was), or a class set by hand with no reason given.
    void notice(const QString &message);

protected:
    using QAbstractTableModel::QAbstractTableModel;
};
