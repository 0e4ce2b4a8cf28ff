// `usecasepoint FILE.ucp`: the program's own start (runUseCasePoint, as main()
// calls it) with a file argument. A good file is on screen at the first frame; a
// bad one shows its box before that frame, and the window is a new estimate.
// BAD_FILE set in the environment chooses the bad file.

#include "tests/support/TestSupport.h"
#include "widgets/SpinEdit.h"
#include "window/MainWindow.h"
#include "window/Startup.h"

#include "estimatefile/estimatefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Starts the program on a temporary file and judges the window it brings up. main() writes the
// file, passes its path as the argument and hands over a callback that runs checkWindow() and ends
// the event loop. Failed checks gather in a shared list, which main() prints once the program's
// start has returned. This flag is read once, before main(), so the file written, the answers
// prepared and the checks made agree; a variable set to an empty value counts as set.
const bool badFile = qEnvironmentVariableIsSet("BAD_FILE");
QStringList failures;

// Records a failure and goes on, so one run can report several. A caller that cannot continue must
// return by itself.
void check(bool ok, const QString &what)
{
    if (!ok)
        failures << what;
}

void answerTheBoxes()
{
    // The box comes before the event loop runs: answers must be ready with the application.
    scriptDialogs();
    // Only the bad file is expected to raise a box, so only that run prepares an answer.
    if (badFile)
        MessageBox::setNextAnswer(MessageBox::mrOk);
}
Q_COREAPP_STARTUP_FUNCTION(answerTheBoxes)

estimate::Inputs someInputs()
{
    estimate::Inputs inputs;
    inputs.method = estimate::Method::Adaptado;
    inputs.actors = {2, 3, 4};
    inputs.useCases = {5, 6, 7};
    // The groups hold different values, so inputs that changed places would not compare equal.
    inputs.environmental = {3, 3, 4, 2, 5, 1, 0, 2};
    inputs.technical = {1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0, 1};
    return inputs;
}

void checkWindow(QWidget *window, const QString &path)
{
    const auto *form = qobject_cast<MainWindow *>(window);
    check(form, QStringLiteral("the window is no MainWindow"));
    if (!form)
        return;
    const QString programTitle = QStringLiteral("Use Case Point - Pós Graduação - OBX - MQ - 417");
    check(!form->document()->hasUnsavedChanges(), QStringLiteral("the window starts modified"));
    const QString faults = dialogScriptFaults();
    check(faults.isEmpty(), faults);
    const QList<SeenBox> &boxes = MessageBox::shown();
    if (badFile) {
        check(boxes.size() == 1, QStringLiteral("%1 boxes before the first frame").arg(boxes.size()));
        // The message is built even when the check holds, so first() needs a box to be there.
        if (!boxes.isEmpty())
            check(boxes.first().text
                      == QStringLiteral("Não foi possível abrir «estimativa.ucp»: o arquivo está vazio."),
                  QStringLiteral("box: ") + boxes.first().text);
        check(form->windowTitle() == programTitle, QStringLiteral("title: ") + form->windowTitle());
        check(form->document()->file().isEmpty(), QStringLiteral("file: ") + form->document()->file());
        check(form->currentInputs() == estimate::Inputs {}, QStringLiteral("the inputs are not a new estimate's"));
        // Fields are numbered from one, so the loop includes fieldCount.
        for (int i = 1; i <= estimate::fieldCount; ++i) {
            const estimate::Field field = estimate::fieldAt(i);
            check(form->resultField(field)->text().toStdString() == estimate::initialText(field),
                  QStringLiteral("Edit%1 is not as at start").arg(i));
        }
        return;
    }
    check(boxes.isEmpty(), QStringLiteral("a box came"));
    // windowTitle() returns the "[*]" marker as it was set, even while the window is unmodified.
    check(form->windowTitle() == QStringLiteral("estimativa.ucp[*] - ") + programTitle,
          QStringLiteral("title: ") + form->windowTitle());
    check(form->document()->file() == path, QStringLiteral("file: ") + form->document()->file());
    check(form->currentInputs() == someInputs(), QStringLiteral("the inputs are not the file's"));
    check(form->useCases->counts[2]->text() == QStringLiteral("7"),
          QStringLiteral("SpinEdit6: ") + form->useCases->counts[2]->text());
    // Calculated afresh with a point and compared as text, so the window must show a point as
    // well.
    const estimate::Sheet sheet = estimate::calculated(someInputs(), U'.');
    for (int i = 1; i <= estimate::fieldCount; ++i) {
        const estimate::Field field = estimate::fieldAt(i);
        check(form->resultField(field)->text().toStdString() == sheet.text(field),
              QStringLiteral("Edit%1: %2").arg(i).arg(form->resultField(field)->text()));
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Deletes the folder when destroyed, so it has to outlive the run below.
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("estimativa.ucp"));
    {
        // The inner block closes the file, and so flushes it, before the program opens it.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 2;
        // Opening for writing has already created the file, so skipping this leaves it empty,
        // which is the fault the expected box names.
        if (!badFile)
            file.write(estimatefile::toJson(someInputs(), estimate::calculated(someInputs(), U'.')));
    }
    // These arrays own the writable characters that the argument list points to, so they must live
    // through the run.
    QByteArray program(argc > 0 ? argv[0] : "file_at_start_test");
    QByteArray argument = path.toLocal8Bit();
    char *arguments[] = {program.data(), argument.data(), nullptr};
    // A variable because Qt's application classes take the count by reference and go on using it.
    int count = 2;
    const int code = runUseCasePoint(count, arguments, [&path](QWidget *window) {
        checkWindow(window, path);
        // QCoreApplication::exit() works only while the event loop runs, so the callback must not
        // be called before that.
        QCoreApplication::exit(failures.isEmpty() ? 0 : 1);
    });
    // The answers went with the application object.
    for (const QString &failure : failures)
        std::fprintf(stderr, "FAIL: %s\n", qPrintable(failure));
    return code;
}
