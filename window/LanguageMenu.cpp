// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/LanguageMenu.h"

#include "translations/Catalogues.h"
#include "widgets/MessageBox.h"

#include <QActionGroup>
#include <QLocale>
#include <QMenu>

namespace {

using language::Choice;
using language::Language;

// Said in the language picked, which the catalogues do not speak yet: both are here.
QString restartMessage(Language language)
{
    return language == Language::English
        ? QStringLiteral("Use Case Point will speak English the next time it starts.\n"
                         "Until then the window stays as it is.")
        : QStringLiteral("O Use Case Point falará português na próxima vez em que for aberto.\n"
                         "Até lá, a janela continua como está.");
}

} // namespace

// Adds a submenu of three exclusive choices to the menu it is given, with the saved one checked. A
// pick is compared with the saved choice, stored, and then turned into a language to decide
// whether the user needs the box.
void addLanguageMenu(QMenu *help, QWidget *window)
{
    // Both names, so that whoever cannot read the window's language still finds it.
    QMenu *menu = help->addMenu(QStringLiteral("&Idioma / Language"));
    menu->setObjectName(QStringLiteral("MenuIdioma"));
    // An action group is exclusive by default, so checking one entry unchecks the others. The menu
    // is its parent and deletes it.
    auto *group = new QActionGroup(menu);
    const Choice saved = language::savedChoice();
    const struct {
        Choice choice;
        QString text;
        const char *name;
    } entries[] = {
        {Choice::Portuguese, QStringLiteral("&Português"), "IdiomaPortugues"},
        {Choice::English, QStringLiteral("&English"), "IdiomaIngles"},
        {Choice::System, QStringLiteral("O do &sistema / System's"), "IdiomaDoSistema"},
    };
    for (const auto &entry : entries) {
        QAction *action = menu->addAction(entry.text);
        action->setObjectName(QLatin1String(entry.name));
        action->setCheckable(true);
        action->setChecked(entry.choice == saved);
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, window, [window, choice = entry.choice] {
            // Clicking the entry already checked still emits triggered, so a repeated pick ends
            // here with nothing saved and no box.
            if (choice == language::savedChoice())
                return;
            language::saveChoice(choice);
            // A choice is not yet a language: System depends on the languages the desktop lists,
            // so they are read at each pick.
            const Language next = language::chosen(choice, QLocale::system().uiLanguages());
            // The choice is saved by now. With the window in Portuguese, picking English and then
            // Portuguese saves both times, but only the first pick shows the box.
            if (next == language::current())
                return; // the window speaks it already
            MessageBox box(window, next == Language::English ? QStringLiteral("Language") : QStringLiteral("Idioma"),
                           restartMessage(next), QStyle::SP_MessageBoxInformation);
            box.setDefaultButton(box.addButton(QStringLiteral("OK"), MessageBox::Ok));
            box.setEscapeResult(MessageBox::Ok);
            box.run();
        });
    }
}
