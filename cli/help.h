// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What --help and --version print, in the command line's language.

#include <string>

namespace cli {

std::string helpText();
std::string versionText();

} // namespace cli
