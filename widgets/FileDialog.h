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
    // With neither a file nor a folder to start at, it starts in defaultFolder().
    static QString ask(QWidget *parent, const Request &request);

    // The user's documents folder ("Documentos" on a Portuguese desktop) when it
    // exists, else home: never the working folder, which from a launcher is "/".
    static QString defaultFolder();
    // The folder last chosen in the dialogs kept under `key` in the settings, while
    // it exists; else defaultFolder().
    static QString lastFolder(const QString &key);
    // Keeps the folder of `chosen` (itself, when it is a folder) under `key`.
    static void rememberFolder(const QString &key, const QString &chosen);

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
