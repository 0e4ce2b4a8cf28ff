// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Arquivo ▸ Comparar com: another estimate file (last month's version of this one,
// or another project) beside the estimate at hand, as estimate::compare sees
// them: the inputs that differ, the list's items added, removed and changed, the
// properties and reasons that differ, and every result of both with its
// difference. The file is read as a value: nothing of it enters this estimate.

#include "estimate/comparison.h"
#include "estimate/details.h"
#include "estimate/estimate.h"

#include <QDialog>
#include <QString>

class EstimateModel;
class QLabel;
class QPushButton;
class QTreeWidget;

class ComparisonDialog : public QDialog
{
    Q_OBJECT
public:
    // Asks for the file, reads it and shows the comparison over `window`, the
    // dialog built the first time; a file that cannot be read is said in a box and
    // nothing else changes. Null when cancelled or refused.
    static ComparisonDialog *compareWith(QWidget *window, EstimateModel *model);
    // The same with the file given.
    static ComparisonDialog *compareWithFile(QWidget *window, EstimateModel *model, const QString &path);

    const estimate::Comparison &shown() const { return comparison; }

    QLabel *files = nullptr; // A and B
    QLabel *verdict = nullptr; // how much differs, or that nothing does
    QTreeWidget *tree = nullptr; // a section a kind of difference, then the results
    QPushButton *pdfButton = nullptr; // the comparison as a PDF of its own

private:
    ComparisonDialog(QWidget *window, EstimateModel *model);
    void show(const QString &path, const estimate::Inputs &inputs, const estimate::Details &details);
    void exportPdf();

    EstimateModel *model;
    estimate::Comparison comparison;
    // What the comparison was made of, for its printout: the estimate's list as it
    // was then, and the file's.
    QString ownName, otherPath;
    estimate::Details ownDetails, otherDetails;
};
