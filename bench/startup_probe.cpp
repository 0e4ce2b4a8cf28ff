// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's own start, through the same code as its main(), ending as
// soon as the window has painted its first frame: what the start-up benchmark
// times. Once the display holds the frame the process ends at once, as the
// floor does: the tidy-up at exit is no part of the start.

#include "window/Startup.h"

#include <QGuiApplication>

#include <cstdlib>

int main(int argc, char **argv)
{
    return runUseCasePoint(argc, argv, [](QWidget *) {
        QGuiApplication::sync(); // a round trip: the display server has drawn the frame
        std::_Exit(0);
    });
}
