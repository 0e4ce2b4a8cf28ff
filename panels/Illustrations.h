// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// The right-hand column's decoration in `area`: the two framed diagram pictures,
// the banner and the credits box ("Sobre...").
void buildIllustrations(QWidget *area);
