// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A property an estimate file's reading must hold: when it breaks, the run stops
// with the property and the file that broke it, for libFuzzer to keep.

#include <QByteArray>

#include <cstdio>
#include <cstdlib>

inline void require(bool holds, const char *property, const QByteArray &file)
{
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n  file (%lld bytes): %s\n", property,
                 static_cast<long long>(file.size()), file.left(2000).toPercentEncoding(" \n\":{}[],").constData());
    std::abort();
}
