// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What an import from another tool's file will bring, before anything changes:
// a row an item with where it came from and what was read or guessed (guesses
// and transactions still to be given marked in words and colour), the totals
// per class, and whether to replace the list or merge into it by name. Built
// when an import asks for it.

#include "imports/imported.h"
#include "imports/merge.h"

#include <QDialog>
#include <QStringList>

#include <optional>

class QRadioButton;
class QTableWidget;

class ImportPreview : public QDialog
{
    Q_OBJECT
public:
    // `rule` says how the format's transactions were counted, when it has one of its own.
    ImportPreview(QWidget *parent, const imports::Imported &read, const estimate::Inventory &current,
                  const QString &fileName, const QString &formatName, const QString &rule = {});

    imports::ImportMode mode() const;

    // The dialog's answer: how to import, or nothing when cancelled. With an
    // answer queued by setNextAnswer (or while message boxes are scripted, when
    // none is: then cancelled), the dialog is built and noted but not shown.
    static std::optional<imports::ImportMode> ask(QWidget *parent, const imports::Imported &read,
                                                  const estimate::Inventory &current, const QString &fileName,
                                                  const QString &formatName, const QString &rule = {});
    static void setNextAnswer(std::optional<imports::ImportMode> answer);
    // The rows of the previews built by ask(), each cell's text joined by " | ", oldest first.
    static const QList<QStringList> &shown();

    QTableWidget *table() const { return rows; }
    QStringList rowTexts() const;

private:
    QTableWidget *rows = nullptr;
    QRadioButton *replace = nullptr;
    QRadioButton *merge = nullptr;
};
