// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Ajuda ▸ Idioma / Language: Português, English or the system's. The choice is kept
// and takes effect the next time the program starts, which a box says at once in
// the language picked.

class QMenu;
class QWidget;

void addLanguageMenu(QMenu *help, QWidget *window);
