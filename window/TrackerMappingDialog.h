// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which of a tracker's columns is the name, the kind, the transactions or size,
// the package and the notes, and which kinds make an actor or a use case.
// Remembered per header: the next export of the same tracker opens mapped.
// Built when an import asks for it.

#include "imports/trackercsv.h"

#include <QDialog>
#include <QStringList>

#include <optional>

class QComboBox;
class QLineEdit;
class QLabel;

class TrackerMappingDialog : public QDialog
{
    Q_OBJECT
public:
    TrackerMappingDialog(QWidget *parent, const std::vector<std::string> &header,
                         const imports::TrackerMapping &initial);

    imports::TrackerMapping mapping() const;

    // The mapping chosen, kept for this header, or nothing when cancelled. It
    // opens on the one kept for the header, else the one the columns' names
    // suggest. With an answer queued by setNextAnswer (or while message boxes
    // are scripted, when none is: then the mapping it opens on), it is not shown.
    static std::optional<imports::TrackerMapping> ask(QWidget *parent, const std::vector<std::string> &header);
    static void setNextAnswer(std::optional<imports::TrackerMapping> answer);
    // The mapping kept for a header, if any.
    static std::optional<imports::TrackerMapping> remembered(const std::vector<std::string> &header);

private:
    void check();

    QComboBox *name = nullptr;
    QComboBox *kind = nullptr;
    QLineEdit *actorValues = nullptr;
    QLineEdit *useCaseValues = nullptr;
    QComboBox *transactions = nullptr;
    QComboBox *package = nullptr;
    QComboBox *notes = nullptr;
    QLabel *problem = nullptr;
};
