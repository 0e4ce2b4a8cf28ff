// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// usecasepoint-cli run as main() would run it, with its streams in temporary files,
// for the command line's tests.

#include "cli/cli.h"

#include <QStringList>

#include <cstdio>
#include <string>
#include <vector>

struct Ran {
    int status = -1;
    std::string out;
    std::string err;
};

// The whole of `file` from its start; closes it.
inline std::string readAll(std::FILE *file)
{
    std::rewind(file);
    std::string text;
    char chunk[4096];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
        text.append(chunk, got);
    std::fclose(file);
    return text;
}

// Runs the program as main() would, with `input` on standard input.
inline Ran runCli(const std::vector<std::string> &arguments, const std::string &input = {}, char32_t locale = U'.')
{
    QStringList list {QStringLiteral("usecasepoint-cli")};
    for (const std::string &argument : arguments)
        list << QString::fromStdString(argument);
    std::FILE *in = std::tmpfile();
    std::FILE *out = std::tmpfile();
    std::FILE *err = std::tmpfile();
    std::fwrite(input.data(), 1, input.size(), in);
    std::rewind(in);
    Ran ran;
    ran.status = cli::run(list, {in, out, err}, locale);
    std::fclose(in);
    ran.out = readAll(out);
    ran.err = readAll(err);
    return ran;
}
