// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Why a file could not be opened, read or written, in the run's language: the C
// library's strerror speaks the C locale's English whatever the user's, since the
// program never sets a locale; the usual causes are our own texts.

#include <string>

namespace cli {

// "No such file or directory" for ENOENT; strerror for an uncommon errno.
std::string causeOf(int error);

} // namespace cli
