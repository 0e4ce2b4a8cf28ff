// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Locale.h"

#include "numbers/numbers.h"

#include <QLocale>

namespace {
// Keeps one decimal symbol for the whole process, "." until readDecimalSeparator() is first
// called. Writing and reading decimals both use it, so a text has to be read under the separator
// it was written with; integers do not depend on it.
char32_t separatorNow = U'.';
} // namespace

char32_t decimalSeparator()
{
    return separatorNow;
}

void readDecimalSeparator()
{
    const QList<uint> symbol = QLocale().decimalPoint().toUcs4();
    // Just the first code point of the locale's symbol is kept.
    separatorNow = symbol.isEmpty() ? U'.' : char32_t(symbol.first());
}

QString shownInteger(std::int32_t value)
{
    return QString::fromStdString(numbers::integerText(value));
}

std::int32_t readShownInteger(const QString &text)
{
    return numbers::readInteger(text.toStdString());
}

QString shownDecimal(long double value)
{
    return QString::fromStdString(numbers::decimalText(value, decimalSeparator()));
}

long double readShownDecimal(const QString &text)
{
    return numbers::readDecimal(text.toStdString(), decimalSeparator());
}
