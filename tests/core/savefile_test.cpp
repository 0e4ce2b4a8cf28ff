// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a file whole or not at all: a write that fails keeps the old file, the
// reason named is the real one, and what a killed save left beside the file goes.

#include "savefile/savefile.h"

#include "tests/support/FileSizeLimit.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

namespace {

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void age(const QString &path, qint64 seconds)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-seconds), QFileDevice::FileModificationTime));
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden, QDir::Name);
}

// Larger than QSaveFile's buffer, so that a write fails before the flush does too.
const QByteArray newContent(64 * 1024, 'n');
const QByteArray oldContent("kind,name\nuse-case,antigo\n");

} // namespace

TEST(SaveFile, a_write_that_fails_keeps_the_old_file_and_says_why)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("lista.csv"));
    const struct {
        const char *what;
        std::function<QString()> save;
        QString reason;
    } cases[] = {
        {"cut short by the size limit", [&] { return savefile::replace(file, newContent); },
         QStringLiteral("a gravação parou antes do fim")},
        {"the content could not be made",
         [&] {
             return savefile::replace(
                 file, 10,
                 [](QIODevice &device) {
                     device.write("par");
                     return false;
                 },
                 QStringLiteral("a página não pôde ser desenhada"));
         },
         QStringLiteral("a página não pôde ser desenhada")},
    };
    for (const auto &c : cases) {
        write(file, oldContent);
        QString reason;
        {
            const FileSizeLimit full(4096);
            ASSERT_TRUE(full.active());
            reason = c.save();
        }
        EXPECT_EQ(reason, c.reason) << c.what;
        EXPECT_EQ(contentsOf(file), oldContent) << c.what;
        EXPECT_EQ(entries(folder.path()), QStringList(QStringLiteral("lista.csv"))) << c.what;
    }
    // With room, the same write goes through.
    EXPECT_EQ(savefile::replace(file, newContent), QString());
    EXPECT_EQ(contentsOf(file), newContent);
}

// A killed save leaves the file Qt's temporary-file engine names, which QSaveFile
// uses (it links its unnamed file as NAME.XXXXXX, then renames that over NAME):
// QTemporaryFile with the file's name as its template leaves the same.
TEST(SaveFile, the_next_save_removes_what_a_killed_save_left_and_nothing_else)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("est.ucp"));
    write(file, oldContent);
    // Random letters that mix the cases past the first, as all but about one in
    // twenty of its names do: drawn until one does.
    const auto mixed = [](const QString &letters) {
        return letters.contains(QRegularExpression(QStringLiteral("[a-z]")))
            && letters.mid(1).contains(QRegularExpression(QStringLiteral("[A-Z]")));
    };
    QString leftover;
    for (int draw = 0; draw < 200 && (leftover.isEmpty() || !mixed(leftover.right(6))); ++draw) {
        if (!leftover.isEmpty())
            QFile::remove(leftover);
        QTemporaryFile temporary(file);
        temporary.setAutoRemove(false);
        ASSERT_TRUE(temporary.open());
        temporary.write(newContent.left(100));
        leftover = temporary.fileName();
    }
    ASSERT_TRUE(mixed(leftover.right(6))) << leftover.toStdString();
    ASSERT_TRUE(QFileInfo(leftover).fileName().startsWith(QStringLiteral("est.ucp.")));
    ASSERT_EQ(QFileInfo(leftover).fileName().size(), QStringLiteral("est.ucp.").size() + 6);
    age(leftover, 3600);
    // Names like it that are not QSaveFile's, and one of its own still being written.
    const QStringList kept {
        QStringLiteral("est.ucp.ABCDE"),
        QStringLiteral("est.ucp.ABCDEFG"),
        QStringLiteral("est.ucp.ABC1EF"),
        QStringLiteral("est.ucp.AB-DEF"),
        QStringLiteral("est.ucpXABCDEF"),
        QStringLiteral("xest.ucp.ABCDEF"),
        QStringLiteral("outro.ucp.ABCDEF"),
        QStringLiteral("est.ucp.ABCDEF.bak"),
        QStringLiteral("est.ucp.ABCDEF"),
        // A user's own copies, named with a word in any case.
        QStringLiteral("est.ucp.backup"),
        QStringLiteral("est.ucp.BACKUP"),
        QStringLiteral("est.ucp.Antigo"),
    };
    for (const QString &name : kept) {
        write(folder.filePath(name), "alheio");
        age(folder.filePath(name), 3600);
    }
    write(folder.filePath(QStringLiteral("est.ucp.Recent")), "sendo gravado");

    ASSERT_EQ(savefile::replace(file, newContent), QString());

    EXPECT_FALSE(QFileInfo::exists(leftover));
    QStringList expected = kept;
    expected << QStringLiteral("est.ucp") << QStringLiteral("est.ucp.Recent");
    expected.sort();
    EXPECT_EQ(entries(folder.path()), expected);
    EXPECT_EQ(contentsOf(file), newContent);
}

namespace {

// Root ignores permissions: be "nobody" for a while, real and effective (Qt asks
// access(), which goes by the real one), keeping root as the saved one to come back.
class AsNobody
{
public:
    AsNobody()
        : active(geteuid() == 0 && setresuid(65534, 65534, 0) == 0)
    { }
    ~AsNobody()
    {
        if (active) {
            EXPECT_EQ(setresuid(0, 0, 0), 0);
        }
    }
    AsNobody(const AsNobody &) = delete;
    AsNobody &operator=(const AsNobody &) = delete;

private:
    bool active;
};

constexpr auto everyone = QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadGroup
    | QFileDevice::ReadOther | QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup
    | QFileDevice::ExeOther;
constexpr auto writes
    = QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup | QFileDevice::WriteOther;

} // namespace

// A pipe, or a link to one, stays a pipe: renamed over, it would become a regular
// file and its reader would get nothing. (Not /dev/null: as root, a fault here would
// replace the machine's.)
// Another program writes the estimate in place, same size, and puts its time back
// (a sync tool keeping times, say): the window must still see a new file there, or
// its Salvar would write over that program's work without asking.
TEST(SaveFile, a_stamp_tells_a_file_rewritten_in_place_with_its_size_and_time_kept)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("estimativa.ucp"));
    write(path, "{\"actors\": [2, 0, 0]}");
    const savefile::Stamp opened = savefile::stampOf(path);
    EXPECT_EQ(savefile::stampOf(path), opened); // as long as nothing happens to it
    struct stat before {
    };
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &before), 0);
    // The kernel's file times move in steps of its coarse clock (up to 10 ms).
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const QByteArray theirs("{\"actors\": [5, 0, 0]}");
        ASSERT_EQ(file.write(theirs), theirs.size());
    }
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    const savefile::Stamp rewritten = savefile::stampOf(path);
    ASSERT_EQ(rewritten.size, opened.size);
    ASSERT_EQ(rewritten.modifiedNs, opened.modifiedNs);
    ASSERT_EQ(rewritten.inode, opened.inode);
    EXPECT_NE(rewritten, opened);
}

TEST(SaveFile, a_fifo_is_never_replaced_by_a_file)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString fifo = folder.filePath(QStringLiteral("saida.pdf"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString link = folder.filePath(QStringLiteral("atalho.pdf"));
    ASSERT_TRUE(QFile::link(fifo, link));
    for (const QString &path : {fifo, link}) {
        EXPECT_EQ(
            savefile::replace(path, newContent),
            QStringLiteral("«%1» não é um arquivo comum (é um FIFO, um dispositivo ou um socket): nada foi gravado")
                .arg(path))
            << path.toStdString();
        struct stat status {
        };
        ASSERT_EQ(lstat(QFile::encodeName(fifo).constData(), &status), 0);
        EXPECT_TRUE(S_ISFIFO(status.st_mode));
        EXPECT_TRUE(QFileInfo(link).isSymLink());
    }
    // No leftover beside them either.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System, QDir::Name),
              QStringList({QStringLiteral("atalho.pdf"), QStringLiteral("saida.pdf")}));
}

TEST(SaveFile, a_read_only_file_or_folder_is_named_for_what_it_is)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QFile::setPermissions(root.path(), everyone | writes));
    const struct {
        const char *folder;
        QFileDevice::Permissions folderPermissions;
        QFileDevice::Permissions filePermissions;
        const char *reason; // %1 the folder, %2 the file
    } cases[] = {
        {"arquivo-protegido", everyone | writes, everyone, "não há permissão para gravar no arquivo «%2»"},
        {"pasta-protegida", everyone, everyone | writes, "não há permissão para gravar na pasta «%1»"},
    };
    for (const auto &c : cases) {
        const QString folder = root.filePath(QString::fromUtf8(c.folder));
        ASSERT_TRUE(QDir().mkdir(folder));
        const QString file = folder + QStringLiteral("/lista.csv");
        write(file, oldContent);
        ASSERT_TRUE(QFile::setPermissions(file, c.filePermissions));
        ASSERT_TRUE(QFile::setPermissions(folder, c.folderPermissions));
        QString reason;
        {
            const AsNobody nobody;
            reason = savefile::replace(file, newContent);
        }
        EXPECT_EQ(reason,
                  QString::fromUtf8(c.reason).replace(QStringLiteral("%1"), folder).replace(QStringLiteral("%2"), file))
            << c.folder;
        EXPECT_EQ(contentsOf(file), oldContent) << c.folder;
        QFile::setPermissions(folder, everyone | writes);
    }
}

namespace {

// A small disk of this process's own: the mount goes with it.
class SmallDisk
{
public:
    explicit SmallDisk(const QString &where)
        : path(QFile::encodeName(where))
    {
        mounted = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
            && mount("tmpfs", path.constData(), "tmpfs", 0, "size=16k") == 0;
    }
    ~SmallDisk()
    {
        if (mounted)
            umount2(path.constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return mounted; }
    bool makeReadOnly() const
    {
        return mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    QByteArray path;
    bool mounted = false;
};

} // namespace

TEST(SaveFile, a_full_or_read_only_disk_is_named_and_keeps_the_old_file)
{
    const struct {
        bool readOnly;
        const char *reason;
    } cases[] = {
        {false, "o disco está cheio"},
        {true, "o disco da pasta «%1» só permite leitura"},
    };
    for (const auto &c : cases) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const SmallDisk disk(folder.path());
        if (!disk.isMounted()) {
            GTEST_SKIP() << "no small disk can be mounted here (needs root and mount namespaces)";
        }
        const QString file = folder.filePath(QStringLiteral("lista.csv"));
        write(file, oldContent);
        if (c.readOnly) {
            ASSERT_TRUE(disk.makeReadOnly());
        }
        EXPECT_EQ(savefile::replace(file, newContent),
                  QString::fromUtf8(c.reason).replace(QStringLiteral("%1"), folder.path()));
        EXPECT_EQ(contentsOf(file), oldContent);
        EXPECT_EQ(entries(folder.path()), QStringList(QStringLiteral("lista.csv")));
    }
}
