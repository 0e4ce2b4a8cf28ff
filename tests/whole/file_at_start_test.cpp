// SPDX-License-Identifier: GPL-3.0-or-later
// `usecasepoint FILE.ucp`: the program's own start (runUseCasePoint, as main()
// calls it) with a file argument. A good file is on screen at the first frame; a
// bad one shows its box before that frame, and the window is a new estimate.
// BAD_FILE set in the environment chooses the bad file: "large", one past the
// size limit with its box left unanswered, as when a script starts the window;
// anything else, an empty one.

#include "tests/support/TestSupport.h"
#include "tests/support/Watchdog.h"
#include "widgets/SpinEdit.h"
#include "window/MainWindow.h"
#include "window/Startup.h"

#include "estimatefile/estimatefile.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>

namespace {

const bool badFile = qEnvironmentVariableIsSet("BAD_FILE");
const bool largeFile = qgetenv("BAD_FILE") == "large";
QString errorFile;
QStringList failures;

void check(bool ok, const QString &what)
{
    if (!ok)
        failures << what;
}

void answerTheBoxes()
{
    // A box nobody answers must hold up nothing: it is really shown.
    if (largeFile)
        return;
    // The box comes before the event loop runs: answers must be ready with the application.
    scriptDialogs();
    if (badFile)
        MessageBox::setNextAnswer(MessageBox::Ok);
}
Q_COREAPP_STARTUP_FUNCTION(answerTheBoxes)

estimate::Inputs someInputs()
{
    estimate::Inputs inputs;
    inputs.method = estimate::Method::Adaptado;
    inputs.actors = {2, 3, 4};
    inputs.useCases = {5, 6, 7};
    inputs.environmental = {3, 3, 4, 2, 5, 1, 0, 2};
    inputs.technical = {1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0, 1};
    return inputs;
}

void checkWindow(QWidget *window, const QString &path)
{
    const auto *mainWindow = qobject_cast<MainWindow *>(window);
    check(mainWindow, QStringLiteral("the window is no MainWindow"));
    if (!mainWindow)
        return;
    const QString programTitle = QStringLiteral("Use Case Point - Pós Graduação - OBX - MQ - 417");
    check(!mainWindow->document()->hasUnsavedChanges(), QStringLiteral("the window starts modified"));
    const QString faults = dialogScriptFaults();
    check(faults.isEmpty(), faults);
    const QList<SeenBox> &boxes = MessageBox::shown();
    if (largeFile) {
        // The first frame came with the box still open on top of the window.
        MessageBox *box = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *shown = qobject_cast<MessageBox *>(widget); shown && shown->isVisible())
                box = shown;
        check(box, QStringLiteral("no box on screen at the first frame"));
        const QString said = QStringLiteral(
            "Não foi possível abrir «estimativa.ucp»: o arquivo tem 17 MiB, mais que os 16 MiB que um arquivo de "
            "estimativa pode ter; se veio de uma versão anterior deste programa, que gravava listas longas com recuo, "
            "grave-o sem os espaços (por exemplo, com jq -c) e abra-o de novo; senão, divida a lista de atores e "
            "casos de uso em estimativas menores.");
        if (box) {
            check(box->describe().text == said, QStringLiteral("box: ") + box->describe().text);
            box->done(MessageBox::Ok);
        }
        std::fflush(stderr);
        QFile err(errorFile);
        const QString written = err.open(QIODevice::ReadOnly) ? QString::fromUtf8(err.readAll()) : QString();
        // Qt may add its own warnings; the reason is one line of its own.
        check(written.split(u'\n').contains("usecasepoint: " + said),
              QStringLiteral("the reason is not on the standard error: ") + written);
        check(mainWindow->document()->file().isEmpty(), QStringLiteral("file: ") + mainWindow->document()->file());
        return;
    }
    if (badFile) {
        check(boxes.size() == 1, QStringLiteral("%1 boxes before the first frame").arg(boxes.size()));
        if (!boxes.isEmpty())
            check(boxes.first().text
                      == QStringLiteral("Não foi possível abrir «estimativa.ucp»: o arquivo está vazio."),
                  QStringLiteral("box: ") + boxes.first().text);
        check(mainWindow->windowTitle() == programTitle, QStringLiteral("title: ") + mainWindow->windowTitle());
        check(mainWindow->document()->file().isEmpty(), QStringLiteral("file: ") + mainWindow->document()->file());
        check(mainWindow->model()->inputs() == estimate::Inputs {},
              QStringLiteral("the inputs are not a new estimate's"));
        for (int i = 1; i <= estimate::fieldCount; ++i) {
            const estimate::Field field = estimate::fieldAt(i);
            check(parts(mainWindow).resultField(field)->text().toStdString() == estimate::initialText(field),
                  QStringLiteral("Edit%1 is not as at start").arg(i));
        }
        return;
    }
    check(boxes.isEmpty(), QStringLiteral("a box came"));
    check(mainWindow->windowTitle() == QStringLiteral("estimativa.ucp[*] - ") + programTitle,
          QStringLiteral("title: ") + mainWindow->windowTitle());
    check(mainWindow->document()->file() == path, QStringLiteral("file: ") + mainWindow->document()->file());
    check(mainWindow->model()->inputs() == someInputs(), QStringLiteral("the inputs are not the file's"));
    check(parts(mainWindow).useCases->counts[2]->text() == QStringLiteral("7"),
          QStringLiteral("SpinEdit6: ") + parts(mainWindow).useCases->counts[2]->text());
    const estimate::Sheet sheet = estimate::calculated(someInputs(), U'.');
    for (int i = 1; i <= estimate::fieldCount; ++i) {
        const estimate::Field field = estimate::fieldAt(i);
        check(parts(mainWindow).resultField(field)->text().toStdString() == sheet.text(field),
              QStringLiteral("Edit%1: %2").arg(i).arg(parts(mainWindow).resultField(field)->text()));
    }
}

} // namespace

int main(int argc, char **argv)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("estimativa.ucp"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 2;
        if (!badFile)
            file.write(estimatefile::toJson(someInputs(), estimate::calculated(someInputs(), U'.')));
        if (largeFile && !file.resize(estimatefile::maxFileSize + 1))
            return 2;
    }
    // What the program writes on its standard error, read back at the first frame.
    int keptError = -1;
    std::optional<Watchdog> watchdog;
    if (largeFile) {
        errorFile = folder.filePath(QStringLiteral("stderr.txt"));
        keptError = dup(STDERR_FILENO);
        if (keptError < 0 || !std::freopen(QFile::encodeName(errorFile).constData(), "w", stderr))
            return 2;
        // A box that waited for its answer would never let the first frame come.
        watchdog.emplace("the window up to its first frame (a box waiting for its answer?)", std::chrono::seconds(30));
    }
    QByteArray program(argc > 0 ? argv[0] : "file_at_start_test");
    QByteArray argument = path.toLocal8Bit();
    char *arguments[] = {program.data(), argument.data(), nullptr};
    int count = 2;
    const int code = runUseCasePoint(count, arguments, [&path](QWidget *window) {
        checkWindow(window, path);
        QCoreApplication::exit(failures.isEmpty() ? 0 : 1);
    });
    if (keptError >= 0) {
        std::fflush(stderr);
        dup2(keptError, STDERR_FILENO);
    }
    // The answers went with the application object.
    for (const QString &failure : failures)
        std::fprintf(stderr, "FAIL: %s\n", qPrintable(failure));
    return code;
}
