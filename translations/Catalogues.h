// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which language the program speaks, and the catalogues that make it speak so.
// Portuguese is the source of the window's, the report's and the core's texts;
// English, of the command line's messages. Each direction has its catalogue,
// embedded in the program: English for the first, Portuguese for the second.

#include "language/language.h"

#include <QStringList>

#include <optional>

namespace language {

// What the user picked in Ajuda ▸ Idioma / Language.
enum class Choice { System, Portuguese, English };

// The first of the user's languages (QLocale::uiLanguages()) that is English or
// Portuguese; none under the C locale or when neither is listed.
std::optional<Language> preferred(const QStringList &uiLanguages);
// System: the preferred language, else Portuguese.
Language chosen(Choice choice, const QStringList &uiLanguages);

// Kept in the program's settings; System when none was saved.
// Whether every file the settings would be read from (QSettings' own for this
// program, the user's and the system's) is a regular file of at most 1 MiB, or
// absent. A FIFO there would block the start, a device might never end and a huge
// file would take minutes and gigabytes: then the settings are not read nor
// written, the window starts with its defaults, and this says so once on the
// standard error.
bool settingsReadable();

Choice savedChoice();
void saveChoice(Choice choice);

// The window's language: its catalogues, Qt's own for the standard dialogs, and the
// core's texts through language::translate. Replaces what was installed before;
// works with or without a QCoreApplication (the command line has none).
void useInWindow(Language language);
// The command line's: with English, the core's texts in English; with Portuguese,
// its messages in Portuguese; with none, as it always spoke (English messages,
// the core's among them, and Portuguese labels).
void useInCommandLine(std::optional<Language> language);

// The language the window's texts are in, after useInWindow (Portuguese before).
Language current();
// The command line's, after useInCommandLine: none when it speaks as it always has.
std::optional<Language> commandLine();

} // namespace language
