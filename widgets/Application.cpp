// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Application.h"

#include "translations/Catalogues.h"
#include "widgets/ClassicStyle.h"
#include "widgets/Locale.h"
#include "widgets/MessageBox.h"

#include <QFileInfo>
#include <QFont>
#include <QScreen>
#include <QStyleFactory>

#include <new>

namespace {

void useClassicFont()
{
    // The window is laid out in pixels for "MS Sans Serif" at 8 points; where
    // it is missing, take the nearest sans serif of the same width.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
                                QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")});
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    QApplication::setFont(font);
}

QString messageOf(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::bad_alloc &) {
        return QCoreApplication::translate("Application",
                                           "Não há memória para concluir esta operação; nada mais foi feito.");
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown exception");
    }
}

} // namespace

Application::Application(int &argc, char **argv, language::Language windowLanguage)
    : QApplication(argc, argv)
{
    setStyle(new ClassicStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    // The desktop matches the window to its .desktop file (and so to its icon) by this.
    setDesktopFileName(QStringLiteral(USECASEPOINT_APP_ID));
    useClassicFont();
    readDecimalSeparator();
    // Qt's own dialogs (open, save, print) and buttons speak the window's language;
    // its catalogues are read once, here.
    language::useInWindow(windowLanguage);
}

Application::~Application() = default;

QString Application::titleFromFileName(const QString &fileName)
{
    const QString name = QFileInfo(fileName).fileName().section(u'.', 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

QString Application::title()
{
    // Not QGuiApplication's display name: the desktop would append that to the
    // main window's own title.
    return QStringLiteral("Use Case Point");
}

int Application::run()
{
    if (ownMainWindow) {
        centreOnScreen(ownMainWindow.get());
        ownMainWindow->show();
    }
    return exec();
}

void Application::showException(const std::exception_ptr &failure)
{
    showErrorBox(activeWindow(), title(), messageOf(failure));
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    // Last resort: handlers reach the error box through guarded(); this only
    // catches what slipped past it.
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        showException(std::current_exception());
        return false;
    }
}

bool Application::event(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange) {
        readDecimalSeparator();
        emit separatorChanged();
    }
    return QApplication::event(event);
}

void guarded(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (...) {
        Application::showException(std::current_exception());
    }
}

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize outer = window->frameGeometry().size();
    window->move(area.left() + std::max(0, (area.width() - outer.width()) / 2),
                 area.top() + std::max(0, (area.height() - outer.height()) / 2));
}
