// SPDX-License-Identifier: GPL-3.0-or-later
#include "savefile/savefile.h"

#include "language/language.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

namespace savefile {
namespace {

QString worded(const char *source)
{
    return QString::fromStdString(language::translate("savefile", source));
}

bool readOnlyDisk(const QString &folder)
{
#ifdef Q_OS_UNIX
    struct statvfs disk {
    };
    if (::statvfs(QFile::encodeName(folder).constData(), &disk) == 0)
        return (disk.f_flag & ST_RDONLY) != 0;
#endif
    return QStorageInfo(folder).isReadOnly();
}

bool writable(const QString &path)
{
#ifdef Q_OS_UNIX
    // As this process is, not as who started it.
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0;
#else
    return QFileInfo(path).isWritable();
#endif
}

// QSaveFile names its temporary file after the file, a dot and six random letters
// (Qt's QTemporaryFile template, ASCII letters only): nothing else is ours to remove.
// A word a user may have given a copy ("backup", "BACKUP", "Antigo") is never
// random letters: a name is taken only when its letters mix the cases past the
// first, which leaves about one killed save in twenty for the next.
bool isLeftoverName(const QString &name, const QString &target)
{
    if (name.size() != target.size() + 7 || !name.startsWith(target) || name[target.size()] != u'.')
        return false;
    bool lower = false;
    bool upperPastFirst = false;
    for (qsizetype i = target.size() + 1; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (c >= u'a' && c <= u'z')
            lower = true;
        else if (c >= u'A' && c <= u'Z')
            upperPastFirst = upperPastFirst || i > target.size() + 1;
        else
            return false;
    }
    return lower && upperPastFirst;
}

// A save in progress touches its temporary file all along; one left alone this
// long was left by a save that died.
constexpr qint64 leftoverAgeSeconds = 60;

} // namespace

QString whyNotWritten(const QString &path, qint64 size, const QString &otherwise)
{
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    const QString folderName = QDir::toNativeSeparators(folder.absoluteFilePath());
    if (!folder.exists())
        return worded(UCP_TRANSLATE_NOOP("savefile", "a pasta «%1» não existe")).arg(folderName);
    if (!folder.isDir())
        return worded(UCP_TRANSLATE_NOOP("savefile", "«%1» não é uma pasta")).arg(folderName);
    if (target.isDir())
        return worded(UCP_TRANSLATE_NOOP("savefile", "já há uma pasta com esse nome"));
    // The disk first: on a read-only one neither the folder nor the file is writable,
    // and neither is to blame.
    if (readOnlyDisk(folder.absoluteFilePath()))
        return worded(UCP_TRANSLATE_NOOP("savefile", "o disco da pasta «%1» só permite leitura")).arg(folderName);
    if (target.exists() && !writable(target.absoluteFilePath()))
        return worded(UCP_TRANSLATE_NOOP("savefile", "não há permissão para gravar no arquivo «%1»"))
            .arg(QDir::toNativeSeparators(target.absoluteFilePath()));
    if (!writable(folder.absoluteFilePath()))
        return worded(UCP_TRANSLATE_NOOP("savefile", "não há permissão para gravar na pasta «%1»")).arg(folderName);
    const QStorageInfo storage(folder.absoluteFilePath());
    if (storage.bytesAvailable() < size)
        return worded(UCP_TRANSLATE_NOOP("savefile", "o disco está cheio"));
    return otherwise;
}

void removeLeftovers(const QString &path)
{
    const QFileInfo target(path);
    const QDir folder = target.absoluteDir();
    const QString name = target.fileName();
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-leftoverAgeSeconds);
    const QStringList candidates
        = folder.entryList({name + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &candidate : candidates) {
        const QFileInfo leftover(folder.filePath(candidate));
        if (isLeftoverName(candidate, name) && !leftover.isSymLink() && leftover.lastModified().toUTC() < before)
            QFile::remove(leftover.absoluteFilePath());
    }
}

QString replace(const QString &path, qint64 size, const std::function<bool(QIODevice &)> &fill, const QString &unmade)
{
    // QSaveFile renames its file over whatever stands at the path, through a link
    // too: a FIFO or a device (/dev/null for root) would become a regular file, and
    // whatever reads the pipe would get nothing.
    if (const QFileInfo target(path); target.exists() && !target.isFile() && !target.isDir())
        return worded(UCP_TRANSLATE_NOOP("savefile",
                                         "«%1» não é um arquivo comum (é um FIFO, um dispositivo ou um "
                                         "socket): nada foi gravado"))
            .arg(QDir::toNativeSeparators(target.absoluteFilePath()));
    removeLeftovers(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return whyNotWritten(
            path, size,
            worded(UCP_TRANSLATE_NOOP("savefile", "o arquivo não pôde ser criado (%1)")).arg(file.errorString()));
    if (!fill(file)) {
        // A write that failed leaves its trace on the device; else the content could not be made.
        const bool writeFailed = file.error() != QFileDevice::NoError;
        file.cancelWriting();
        if (writeFailed || unmade.isEmpty())
            return whyNotWritten(path, size, worded(UCP_TRANSLATE_NOOP("savefile", "a gravação parou antes do fim")));
        return unmade;
    }
    // Qt 6.4's commit() ignores a failure to flush its buffer and puts a file cut
    // short (full disk, size limit) in place of the old one: flush first. Qt has
    // no words for a write cut short.
    if (file.error() != QFileDevice::NoError || !file.flush()) {
        file.cancelWriting();
        return whyNotWritten(path, size, worded(UCP_TRANSLATE_NOOP("savefile", "a gravação parou antes do fim")));
    }
    if (!file.commit())
        return whyNotWritten(
            path, size,
            worded(UCP_TRANSLATE_NOOP("savefile", "o arquivo novo não pôde tomar o lugar do antigo (%1)"))
                .arg(file.errorString()));
    return {};
}

Stamp stampOf(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat status {
    };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return {true,
            qint64(status.st_size),
            qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec,
            qint64(status.st_ctim.tv_sec) * 1'000'000'000 + status.st_ctim.tv_nsec,
            quint64(status.st_dev),
            quint64(status.st_ino)};
#else
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    return {true,
            info.size(),
            info.lastModified().toMSecsSinceEpoch() * 1'000'000,
            info.metadataChangeTime().toMSecsSinceEpoch() * 1'000'000,
            0,
            0};
#endif
}

QString replace(const QString &path, const QByteArray &bytes)
{
    return replace(path, bytes.size(), [&](QIODevice &device) { return device.write(bytes) == bytes.size(); });
}

} // namespace savefile
