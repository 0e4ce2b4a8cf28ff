// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// usecasepoint-cli: the estimate from a terminal. Everything but main(), so that the
// tests run it with their own arguments and streams. The options are read in
// options.h, --help in help.h, what a file given looks like in sniffing.h, the list
// of --inventory in inventory.h; run() sends each request to what answers it.

#include "cli/program.h"

#include <QStringList>

#include <string>
#include <string_view>

namespace cli {

// The decimal point of the locale, as Qt gives it and the window uses it ("." when none).
char32_t localeSeparator();

// The whole program: returns its exit status (see ExitStatus in batch.h).
int run(const QStringList &arguments, const Streams &streams, char32_t localeSeparator,
        std::string_view localeCurrency = {});

} // namespace cli
