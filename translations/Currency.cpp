// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations/Currency.h"

#include <QLocale>

namespace language {

std::string localeCurrency()
{
    // QLocale() is the default locale: the system's, unless QLocale::setDefault has replaced it.
    return QLocale().currencySymbol(QLocale::CurrencySymbol).toStdString();
}

} // namespace language
