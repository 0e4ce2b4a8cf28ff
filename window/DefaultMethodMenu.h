// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Calcular ▸ Método padrão para novas estimativas: Karner or Adaptado, kept in the
// settings. It decides the method of Arquivo ▸ Novo and of the window at the next
// start, never that of the estimate open now nor of a file opened.

class QMenu;

void addDefaultMethodMenu(QMenu *calculate);
