// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The run-time conversions the panels compute with. Every value a panel shows is
// written with these and read back with these, so they decide each digit and
// separator on screen. They wrap the number library with the decimal separator
// of the moment.

#include <QString>

#include <cstdint>
#include <string>

// The locale's decimal symbol as it is now; "." when the locale gives none.
char32_t decimalSeparator();
// Reads the decimal symbol from the current locale again (at start and whenever
// the locale changes while the program runs).
void readDecimalSeparator();

QString shownInteger(std::int32_t value);
std::int32_t readShownInteger(const QString &text); // throws numbers::EConvertError
QString shownDecimal(long double value);
long double readShownDecimal(const QString &text); // throws numbers::EConvertError
