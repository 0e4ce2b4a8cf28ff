// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The file dialogs the window opens, all through one door so that tests can
// answer them ahead of time.

#include <QFileDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

class FileDialog
{
public:
    // How the dialog is set up. `selected` names the file picked at start;
    // without one the dialog starts in `directory`.
    struct Request {
        QString title;
        QString filter;
        QString defaultSuffix;
        QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
        QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
        QString selected;
        QString directory;
    };

    // The file the user chose, or an empty string when the dialog was cancelled.
    static QString ask(QWidget *parent, const Request &request);

    // Lets tests choose ahead of time, one answer per dialog, in order. A
    // queued name gets the default suffix as the dialog would give it: to a
    // name without any.
    static void setNextFileName(const QString &path);
    static void setNextCancel();
    static int pendingAnswers();
    // While scripted, a dialog with no answer queued is not shown: it is noted
    // as a surprise and taken as cancelled.
    static void setScripted(bool scripted);
    static bool isScripted();
    // The dialogs answered from the queue or as surprises, oldest first.
    static const QList<Request> &asked();
    static QStringList surprises();
    // Forgets answers, dialogs and surprises.
    static void resetScript();
};
