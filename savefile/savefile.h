// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// Every file the program writes goes through here: the old file stays as it was
// unless the new one was written whole, and a failure comes back as its reason.
namespace savefile {

// Writes what `fill` puts on the device in place of `path`. `size` is about how
// much it writes (to tell a full disk); `fill` returns false when it could not
// make its content, and `unmade` is then the reason. Returns the reason in the
// user's words, or an empty text when the file was written.
QString replace(const QString &path, qint64 size, const std::function<bool(QIODevice &)> &fill,
                const QString &unmade = {});
QString replace(const QString &path, const QByteArray &bytes);

// Why writing `path` failed, as far as the file system tells; `otherwise` when it
// does not.
QString whyNotWritten(const QString &path, qint64 size, const QString &otherwise);

// Removes what a save of `path` left when it was killed between writing and
// renaming: QSaveFile's own temporary files, "NAME.XXXXXX", untouched for a while
// (another program may be saving it right now).
void removeLeftovers(const QString &path);

// Which file stands at a path: each save through QSaveFile puts a new one there (a
// new inode), so another writer's save shows even within the same size and time; a
// program that writes in place and puts the time back still moves the status
// change time, which no program sets.
struct Stamp {
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const Stamp &) const = default;
};
Stamp stampOf(const QString &path);

} // namespace savefile
