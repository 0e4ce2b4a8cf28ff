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
// The locale's currency symbol ("R$", "€"), for a cost typed without one; empty
// when the locale gives none (the C locale).
QString currencySymbol();

QString shownInteger(std::int32_t value);
std::int32_t readShownInteger(const QString &text); // throws numbers::EConvertError
QString shownDecimal(long double value);
long double readShownDecimal(const QString &text); // throws numbers::EConvertError

// The currency a cost is written with when the estimate names none: the symbol of
// the locale of the moment ("R$" under pt_BR, "$" under en_US), UTF-8 for the
// core's costText and currencyOf; empty where the locale has none (the C locale).
// Never written into a file, so that a file opened elsewhere takes that machine's.
std::string defaultCurrency();
