// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Startup.h"

#ifndef USECASEPOINT_VERSION
#error "USECASEPOINT_VERSION must name the project's version"
#endif

#include "language/language.h"
#include "translations/Catalogues.h"
#include "widgets/Application.h"
#include "window/EstimateDocument.h"
#include "window/MainWindow.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QEvent>
#include <QLocale>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

// Calls its hook once, after the paint event that gives the window its first frame.
class FirstFrameWatcher : public QObject
{
    Q_OBJECT
public:
    FirstFrameWatcher(QWidget *window, std::function<void(QWidget *)> hook)
        : QObject(window)
        , window(window)
        , hook(std::move(hook))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window && event->type() == QEvent::Paint) {
            window->removeEventFilter(this);
            // The frame reaches the screen when this paint and its children's are done.
            QTimer::singleShot(0, window, [window = window, hook = hook] { hook(window); });
        }
        return false;
    }

private:
    QWidget *window;
    std::function<void(QWidget *)> hook;
};

constexpr const char *programName = "usecasepoint";

// The window's own options: --help and --version; a file's name is an argument.
void addOptions(QCommandLineParser &parser)
{
    parser.addOption(QCommandLineOption(QStringList {QStringLiteral("h"), QStringLiteral("help")}));
    parser.addOption(QCommandLineOption(QStringLiteral("version")));
}

QStringList argumentList(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// The one picked in the window, else the user's, else Portuguese.
language::Language windowLanguage()
{
    return language::chosen(language::savedChoice(), QLocale::system().uiLanguages());
}

// --help and --version, answered before the application object, which needs a display.
std::optional<int> answeredInTheTerminal(int argc, char **argv)
{
    QCommandLineParser parser;
    addOptions(parser);
    // Qt's own options (-platform, -style...) are still in argv: only ours are looked at.
    (void)parser.parse(argumentList(argc, argv));
    if (parser.isSet(QStringLiteral("help"))) {
        language::useInWindow(windowLanguage());
        std::fputs(language::translate("Startup",
                                       "Uso: usecasepoint [ARQUIVO.ucp]\n"
                                       "Estima o tamanho e o esforço de um software pelo método de Pontos de Caso de "
                                       "Uso.\n"
                                       "Com ARQUIVO.ucp, abre essa estimativa ao iniciar.\n"
                                       "\n"
                                       "  -h, --help     mostra esta ajuda e sai\n"
                                       "      --version  mostra a versão e sai\n"
                                       "\n"
                                       "Sem a janela, num terminal: usecasepoint-cli --help\n")
                       .c_str(),
                   stdout);
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::fputs("usecasepoint (Use Case Point) " USECASEPOINT_VERSION "\n", stdout);
        return 0;
    }
    return std::nullopt;
}

} // namespace

int runUseCasePoint(int &argc, char **argv, std::function<void(QWidget *window)> afterFirstFrame)
{
    if (const std::optional<int> status = answeredInTheTerminal(argc, argv))
        return *status;
    Application application(argc, argv, windowLanguage());
    // Qt has taken its own options out; any other is a mistake, never a file's name.
    QCommandLineParser parser;
    addOptions(parser);
    if (!parser.parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "%s: %s\n%s\n", programName, qUtf8Printable(parser.errorText()),
                     language::arg(language::translate("Startup", "Use '%1 --help' para ver as opções."), {programName})
                         .c_str());
        return 2;
    }
    MainWindow *window = application.createMainWindow<MainWindow>();
    // `usecasepoint FILE.ucp`: a file it cannot open leaves a new estimate, its
    // reason on the standard error and in a box that holds up nothing.
    if (const QStringList files = parser.positionalArguments(); !files.isEmpty())
        guarded([&] { window->document()->open(files.first(), EstimateDocument::Telling::AtStart); });
    if (afterFirstFrame)
        new FirstFrameWatcher(window, std::move(afterFirstFrame));
    return application.run();
}

#include "Startup.moc"
