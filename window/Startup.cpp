#include "window/Startup.h"

#include "widgets/Application.h"
#include "window/EstimateDocument.h"
#include "window/MainWindow.h"

#include <QEvent>
#include <QTimer>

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

} // namespace

int runUseCasePoint(int &argc, char **argv, std::function<void(QWidget *window)> afterFirstFrame)
{
    Application application(argc, argv);
    MainWindow *window = application.createForm<MainWindow>();
    // `usecasepoint FILE.ucp`: a file it cannot open leaves a new estimate, after the box.
    if (const QStringList arguments = QCoreApplication::arguments(); arguments.size() > 1)
        guarded([&] { window->document()->open(arguments.at(1)); });
    if (afterFirstFrame)
        new FirstFrameWatcher(window, std::move(afterFirstFrame));
    return application.run();
}

#include "Startup.moc"
