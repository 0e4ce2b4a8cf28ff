// usecasepoint-cli: the estimate from a terminal (cli/cli.h does the work).

#include "cli/cli.h"

#include <QString>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return cli::run(arguments, {stdin, stdout, stderr}, cli::localeSeparator());
}
