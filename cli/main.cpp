// SPDX-License-Identifier: GPL-3.0-or-later
// usecasepoint-cli: the estimate from a terminal (cli/cli.h does the work).

#include "cli/cli.h"
#include "translations/Catalogues.h"
#include "translations/Currency.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    // English or Portuguese when the user's languages name one first; with neither
    // (the C locale), the messages and labels it always printed.
    language::useInCommandLine(language::preferred(QLocale::system().uiLanguages()));
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return cli::run(arguments, {stdin, stdout, stderr}, cli::localeSeparator(), language::localeCurrency());
}
