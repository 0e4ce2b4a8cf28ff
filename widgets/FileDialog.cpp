// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/FileDialog.h"

#include "translations/Catalogues.h"
#include "translations/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <optional>

namespace {

// Runs the window's file dialogs and keeps the folders they were last used in. ask() first looks
// at one script shared by the whole process: a queued answer, or scripted mode with an empty
// queue, settles the call without opening anything; otherwise a real QFileDialog runs. ask()
// neither reads nor saves remembered folders: that is left to the caller, through lastFolder() and
// rememberFolder() with the same key.
struct Script {
    // An empty optional cancels.
    QList<std::optional<QString>> answers;
    QList<FileDialog::Request> asked;
    QStringList surprises;
    bool scripted = false;
};

Script &script()
{
    static Script instance;
    return instance;
}

// What QFileDialog does on accepting a name: the default suffix goes to a
// name that has no "." at all.
QString withDefaultSuffix(const QString &path, const QString &suffix)
{
    // A path that names an existing folder stays as it is. With suffix "txt", "plan" becomes
    // "plan.txt" and "plan.v2" is left alone.
    if (suffix.isEmpty() || QFileInfo(path).fileName().contains(u'.') || QFileInfo(path).isDir())
        return path;
    return path + u'.' + suffix;
}

} // namespace

QString FileDialog::ask(QWidget *parent, const Request &request)
{
    Script &answers = script();
    // A queued answer is used even when scripted mode is off; once the queue is empty, that flag
    // alone decides between a surprise and a real dialog.
    if (!answers.answers.isEmpty() || answers.scripted) {
        answers.asked.append(request);
        if (answers.answers.isEmpty()) {
            answers.surprises.append(request.title);
            return {};
        }
        const std::optional<QString> answer = answers.answers.takeFirst();
        return answer ? withDefaultSuffix(*answer, request.defaultSuffix) : QString();
    }

    QFileDialog dialog(parent, request.title, {}, request.filter);
    dialog.setAcceptMode(request.acceptMode);
    dialog.setFileMode(request.fileMode);
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.selected.isEmpty())
        dialog.selectFile(request.selected);
    else
        dialog.setDirectory(request.directory.isEmpty() ? defaultFolder() : request.directory);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString FileDialog::defaultFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString FileDialog::lastFolder(const QString &key)
{
    if (language::settingsReadable()) {
        QString kept = QSettings(language::settingsName(), language::settingsName()).value(key).toString();
        // The folder may have gone since it was kept, so it is checked at each call before a
        // dialog is sent there.
        if (!kept.isEmpty() && QFileInfo(kept).isDir())
            return kept;
    }
    return defaultFolder();
}

void FileDialog::rememberFolder(const QString &key, const QString &chosen)
{
    if (chosen.isEmpty() || !language::settingsReadable())
        return;
    const QFileInfo info(chosen);
    // A name to save under need not exist yet: it is then no folder, and "/a/b/new.txt" keeps
    // "/a/b".
    const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    QSettings(language::settingsName(), language::settingsName()).setValue(key, folder);
}

void FileDialog::setNextFileName(const QString &path)
{
    script().answers.append(path);
}

void FileDialog::setNextCancel()
{
    script().answers.append(std::nullopt);
}

int FileDialog::pendingAnswers()
{
    return int(script().answers.size());
}

void FileDialog::setScripted(bool scripted)
{
    script().scripted = scripted;
}

bool FileDialog::isScripted()
{
    return script().scripted;
}

const QList<FileDialog::Request> &FileDialog::asked()
{
    return script().asked;
}

QStringList FileDialog::surprises()
{
    return script().surprises;
}

void FileDialog::resetScript()
{
    const bool scripted = script().scripted;
    // Assigned into the same instance, so a reference handed out by asked() stays valid and just
    // sees an empty list.
    script() = Script();
    script().scripted = scripted;
}
