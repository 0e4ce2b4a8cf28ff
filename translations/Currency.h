// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace language {

// The symbol of the user's locale's currency ("R$", "€", "$"), UTF-8; empty
// where the locale has none (C). A cost typed without a currency is shown in it,
// and a file does not keep it: opened elsewhere, it takes that machine's.
std::string localeCurrency();

} // namespace language
