/*
 * Converts numbers to and from text, with one decimal separator shared by both float directions;
 * it stays a point until ReadDecimalSeparator takes the locale's.
 */
#include "SysUtils.h"

#include "numbers/numbers.h"

#include <QLocale>

namespace {
char32_t separatorNow = U'.';
} // namespace

char32_t DecimalSeparator()
{
    return separatorNow;
}

void ReadDecimalSeparator()
{
    const QList<uint> symbol = QLocale().decimalPoint().toUcs4();
    // Keeps only the first code point; an empty symbol falls back to a point.
    separatorNow = symbol.isEmpty() ? U'.' : char32_t(symbol.first());
}

QString IntToStr(std::int32_t value)
{
    return QString::fromStdString(numbers::integerText(value));
}

std::int32_t StrToInt(const QString &text)
{
    return numbers::readInteger(text.toStdString());
}

QString FloatToStr(long double value)
{
    return QString::fromStdString(numbers::decimalText(value, DecimalSeparator()));
}

long double StrToFloat(const QString &text)
{
    return numbers::readDecimal(text.toStdString(), DecimalSeparator());
}
