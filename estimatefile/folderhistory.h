// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A folder of saved estimates as a team's history: every .ucp file directly in
// it whose effort records the hours the finished project took. Each PTUC is the
// one the file's inputs give, computed as "Calcular tudo" would; the
// Schneider-Winters rate comes from its environmental ratings.

#include "calibration/csvhistory.h"

#include <QString>

namespace estimatefile {

// Files are left out by name (LeftOut::project, with line 0): those that do not
// open, with the reason, and those without an actual effort. The folder's
// subfolders are not read. An unreadable folder is History::error.
calibration::History readHistoryFolder(const QString &folder);
// The same, handing each used project to `use` (History::projects stays empty).
calibration::History readHistoryFolder(const QString &folder, const std::function<void(calibration::Project &&)> &use);

} // namespace estimatefile
