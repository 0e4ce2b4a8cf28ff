// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the program does from start to exit, shared by main() and the start-up
// benchmark so that both measure one and the same start.

#include <functional>

class QWidget;

// Creates the application object and the main window, opens the estimate file
// named by the first argument if there is one, shows the window and runs the
// event loop; returns the exit code. `afterFirstFrame`, when given, is called
// once the main window has painted its first frame.
int runUseCasePoint(int &argc, char **argv, std::function<void(QWidget *window)> afterFirstFrame = {});
