// SPDX-License-Identifier: GPL-3.0-or-later
// `usecasepoint --help`, `--version` and an option it does not know, run as a user
// runs them: each answers in the terminal and exits, and none opens a window or is
// taken for the name of an estimate file.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#ifndef USECASEPOINT_WINDOW
#error "USECASEPOINT_WINDOW must name the built usecasepoint"
#endif

namespace {

struct Ran {
    int status = -1;
    QString out;
    QString err;
};

Ran run(const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(USECASEPOINT_WINDOW), arguments);
    Ran ran;
    // A window that opened would wait for a user: the timeout tells.
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return ran;
    }
    ran.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    ran.out = QString::fromUtf8(process.readAllStandardOutput());
    ran.err = QString::fromUtf8(process.readAllStandardError());
    return ran;
}

// No display at all: help and version must not need one.
QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

QProcessEnvironment offscreen()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

} // namespace

class StartupOptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void help_and_version_answer_without_a_display_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("--help") << QStringList {QStringLiteral("--help")}
                                << QStringLiteral("Uso: usecasepoint [ARQUIVO.ucp]");
        QTest::newRow("-h") << QStringList {QStringLiteral("-h")} << QStringLiteral("Uso: usecasepoint [ARQUIVO.ucp]");
        QTest::newRow("help after a file") << QStringList {QStringLiteral("estimativa.ucp"), QStringLiteral("--help")}
                                           << QStringLiteral("Uso: usecasepoint [ARQUIVO.ucp]");
        QTest::newRow("--version") << QStringList {QStringLiteral("--version")}
                                   << QStringLiteral("usecasepoint (Use Case Point) " USECASEPOINT_VERSION);
    }
    void help_and_version_answer_without_a_display()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, firstLine);
        const Ran ran = run(arguments, withoutDisplay());
        QCOMPARE(ran.err, QString());
        QCOMPARE(ran.status, 0);
        QCOMPARE(ran.out.section(u'\n', 0, 0), firstLine);
        QVERIFY(ran.out.endsWith(u'\n'));
    }

    void help_names_every_option_it_takes()
    {
        const QString help = run({QStringLiteral("--help")}, withoutDisplay()).out;
        for (const char *option : {"-h, --help", "--version", "ARQUIVO.ucp", "usecasepoint-cli --help"})
            QVERIFY2(help.contains(QLatin1String(option)), option);
    }

    void an_unknown_option_is_refused_and_opens_nothing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("named");
        QTest::newRow("long") << QStringList {QStringLiteral("--abrir"), QStringLiteral("estimativa.ucp")}
                              << QStringLiteral("abrir");
        QTest::newRow("short") << QStringList {QStringLiteral("-x")} << QStringLiteral("x");
        // Qt's own options are Qt's: only the one left over is refused.
        QTest::newRow("after Qt's own") << QStringList {QStringLiteral("-platform"), QStringLiteral("offscreen"),
                                                        QStringLiteral("--sem-janela")}
                                        << QStringLiteral("sem-janela");
    }
    void an_unknown_option_is_refused_and_opens_nothing()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, named);
        const Ran ran = run(arguments, offscreen());
        QCOMPARE(ran.status, 2);
        QCOMPARE(ran.out, QString());
        // Qt may say something of its own first (a missing XDG_RUNTIME_DIR, say).
        const QString ours = ran.err.mid(ran.err.lastIndexOf(QStringLiteral("usecasepoint: ")));
        QVERIFY2(ours.startsWith(QStringLiteral("usecasepoint: ")), qPrintable(ran.err));
        QVERIFY2(ours.section(u'\n', 0, 0).contains(u'\'' + named + u'\''), qPrintable(ran.err));
        QVERIFY2(ours.endsWith(QStringLiteral("\nUse 'usecasepoint --help' para ver as opções.\n")),
                 qPrintable(ran.err));
    }

    // The settings are read before the window and its options: a FIFO there would
    // hold the start forever, a device would never end, and a huge file would be
    // read whole, at several times its size. Then the defaults hold.
    void settings_that_cannot_be_settings_are_not_read_and_said_once_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("said");
        QTest::newRow("FIFO") << QStringLiteral("fifo") << QStringLiteral(" não é um arquivo comum");
        QTest::newRow("link to /dev/zero") << QStringLiteral("device") << QStringLiteral(" não é um arquivo comum");
        // Sparse: 64 MiB of NULs that take no disk, as QSettings would read them.
        QTest::newRow("64 MiB") << QStringLiteral("huge")
                                << QStringLiteral(" tem 67108864 bytes, mais do que configurações ocupam");
    }
    void settings_that_cannot_be_settings_are_not_read_and_said_once()
    {
        QFETCH(QString, kind);
        QFETCH(QString, said);
        QTemporaryDir home;
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("config/usecasepoint")));
        const QString settings = home.filePath(QStringLiteral("config/usecasepoint/usecasepoint.conf"));
        if (kind == u"fifo") {
            QCOMPARE(mkfifo(QFile::encodeName(settings).constData(), 0600), 0);
        } else if (kind == u"device") {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), settings));
        } else {
            QFile file(settings);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(qint64(64) * 1024 * 1024));
        }
        QProcessEnvironment environment = offscreen();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), home.filePath(QStringLiteral("none")));
        const Ran ran = run({QStringLiteral("--sem-janela")}, environment);
        QCOMPARE(ran.status, 2); // -1 when it never ended
        QVERIFY2(ran.err.count(settings + said) == 1, qPrintable(ran.err));
        QVERIFY2(ran.err.contains(QStringLiteral("'sem-janela'")), qPrintable(ran.err));
    }
};

QTEST_GUILESS_MAIN(StartupOptionsTest)

#include "startup_options_test.moc"
