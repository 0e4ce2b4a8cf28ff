// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace language {

// The organisation and application name every setting of the program is kept
// under (~/.config/usecasepoint/usecasepoint.conf): the language, the recent
// files, the folders last used, the list window's place.
inline QString settingsName()
{
    return QStringLiteral("usecasepoint");
}

} // namespace language
