// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every part of usecasepoint-cli shares: the name its messages begin with and
// the streams it runs on (the tests give their own).

#include <cstdio>

namespace cli {

inline constexpr const char *programName = "usecasepoint-cli";

struct Streams {
    std::FILE *in;
    std::FILE *out;
    std::FILE *err;
};

} // namespace cli
