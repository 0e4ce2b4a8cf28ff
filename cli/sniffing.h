// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a file named on the command line is, before it is read: a FIFO or a device
// is refused, as either may never end, and a file that is no estimate may be a list
// or a batch file given without its option.

#include <cstdio>
#include <string>

namespace cli {

// Opens `path` to be read to its end, or says why not on `err`: a FIFO or a
// device plainly, anything else as the system says it.
std::FILE *openWhole(const std::string &path, std::FILE *err);

// What follows the loader's reason when `path`, given as an estimate file, is none
// but looks like a list of actors and use cases or a batch file: the option to give
// it with. Empty when it looks like neither.
std::string misgivenFileHint(const std::string &path);

} // namespace cli
