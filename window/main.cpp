// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Startup.h"

// Hands the command line to runUseCasePoint and returns its exit code.
int main(int argc, char **argv)
{
    return runUseCasePoint(argc, argv);
}
