// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Spoken names and help texts. Every field and button gets a name a screen reader
// speaks and a help text it shows as a tooltip (and a screen reader reads as the
// description). Help that quotes a number follows the decimal separator of the
// moment, and some help follows a choice in the window, so each help text is a
// function, asked again when the locale changes, before its tooltip shows, and
// whenever refreshHelp() is called.

#include <QString>

#include <functional>

class QObject;
class QWidget;

using HelpText = std::function<QString()>;

// Gives a widget its spoken name (none when empty) and its help.
void describe(QWidget *widget, const QString &name, HelpText help);
// Puts a line before a widget's help for as long as it holds, such as where
// its value comes from now; an empty note takes it away.
void setHelpNote(QWidget *widget, const QString &note);
// Asks every help text under `root` again (`root` itself included).
void refreshHelp(QWidget *root);
// The help of `widget`, or of the nearest of its parents that has one, as its
// tooltip shows it now; empty when none has.
QString helpOf(QWidget *widget);
// Shows that help in a popup under its field, for the keyboard: its text takes
// the focus, so a screen reader reads it, and Esc gives the focus back to the
// field. False, and nothing shown, when there is no help.
bool showHelpPopup(QWidget *widget);
// Calls `update` now and whenever the decimal separator changes, for as long as `owner` lives.
void followSeparator(QObject *owner, const std::function<void()> &update);
// A number as the help shows it: the separator of the moment, a true minus sign.
QString helpNumber(long double value);
