#pragma once

// A project's inputs as the command line reads them, from options or from a row of
// a batch file: the batch's column reader lives in the core (estimate/batchcolumns.h),
// which a team's history in the batch's columns reads through as well; here it
// keeps the names the command line has always used.

#include "estimate/batchcolumns.h"

namespace cli {

using estimate::counted;
using estimate::methodError;
using estimate::methodNamed;
using estimate::quoted;
using estimate::readWhole;
using Columns = estimate::BatchColumns;

} // namespace cli
