// SPDX-License-Identifier: GPL-3.0-or-later
// Writes every widget and menu entry of the window as it opens, one line each:
// object name, class, geometry in the window, text, tooltip, spoken name and
// description. Two dumps taken before and after a change of the code's layout
// show what a user would see differently.

#include "widgets/Application.h"
#include "window/MainWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTextStream>
#include <QWidget>

#include <cstdio>

namespace {

// The backslash goes first: done second, it would also double the one that the line break's
// replacement brings in, and a real line break would read like a typed \n.
QString oneLine(QString text)
{
    return text.replace(u'\\', QStringLiteral("\\\\")).replace(u'\n', QStringLiteral("\\n"));
}

// Empty for a class not named here, so the line keeps its column.
QString shownText(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *box = qobject_cast<const QGroupBox *>(widget))
        return box->title();
    return {};
}

// Writes the widget's own line, then those of its children, depth first, with each child's path
// starting with its parent's.
void dumpWidget(QTextStream &out, const QWidget *window, const QWidget *widget, const QString &path)
{
    // mapTo needs the window to be the widget itself or one of its ancestors, which holds because
    // the walk starts at the window.
    const QRect at(widget->mapTo(window, QPoint(0, 0)), widget->size());
    out << path << '\t' << widget->metaObject()->className() << '\t' << at.x() << ',' << at.y() << ' ' << at.width()
        << 'x' << at.height() << '\t' << (widget->isVisibleTo(window) ? "shown" : "hidden") << '\t'
        << widget->focusPolicy() << '\t' << oneLine(shownText(widget)) << '\t' << oneLine(widget->toolTip()) << '\t'
        << oneLine(widget->accessibleName()) << '\t' << oneLine(widget->accessibleDescription()) << '\n';
    // Counts unnamed children only, since index++ runs in that branch alone: an unnamed child,
    // "ok" and another unnamed one become #0, ok and #1.
    int index = 0;
    for (const QObject *child : widget->children())
        if (const auto *childWidget = qobject_cast<const QWidget *>(child); childWidget && !childWidget->isWindow())
            dumpWidget(out, window, childWidget,
                       path + u'/'
                           + (child->objectName().isEmpty() ? u'#' + QString::number(index++) : child->objectName()));
}

// A submenu's entries follow its own line and carry its path as prefix; a separator is written as
// "-".
void dumpMenu(QTextStream &out, const QMenu *menu, const QString &path)
{
    for (const QAction *action : menu->actions()) {
        const QString entry = path + u'/' + (action->isSeparator() ? QStringLiteral("-") : action->text());
        out << "menu\t" << entry << '\t' << action->shortcut().toString() << '\t' << action->isEnabled() << '\n';
        if (action->menu())
            dumpMenu(out, action->menu(), entry);
    }
}

} // namespace

int main(int argc, char **argv)
{
    Application application(argc, argv);
    MainWindow window;
    // Qt lays a window out when it is first shown, so positions and sizes read before this would
    // not be the user's.
    window.show();
    QTextStream out(stdout);
    out << "title\t" << window.windowTitle() << '\n';
    dumpWidget(out, &window, &window, window.objectName());
    // dumpMenu reads the menu at once, so an entry on the bar has to have one.
    for (const QMenuBar *bar : window.findChildren<QMenuBar *>())
        for (const QAction *action : bar->actions())
            dumpMenu(out, action->menu(), action->text());
    return 0;
}
