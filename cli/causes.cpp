// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/causes.h"

#include "language/language.h"

#include <cerrno>
#include <cstring>

namespace cli {

// The switch only picks one of our texts, and a single call at the end translates it, so a new
// case has to set `text` and break. ENOENT, for example, gives "no such file or folder" in the
// run's language.
std::string causeOf(int error)
{
    const char *text = nullptr;
    switch (error) {
    case ENOENT:
        text = UCP_TRANSLATE_NOOP("CliCauses", "no such file or folder");
        break;
    case EACCES:
    case EPERM:
        text = UCP_TRANSLATE_NOOP("CliCauses", "permission denied");
        break;
    case EISDIR:
        text = UCP_TRANSLATE_NOOP("CliCauses", "it is a folder");
        break;
    case ENOTDIR:
        text = UCP_TRANSLATE_NOOP("CliCauses", "a part of the path is not a folder");
        break;
    case ENOSPC:
        text = UCP_TRANSLATE_NOOP("CliCauses", "no space left on the disk");
        break;
    case EROFS:
        text = UCP_TRANSLATE_NOOP("CliCauses", "the file system is read-only");
        break;
    case ELOOP:
        text = UCP_TRANSLATE_NOOP("CliCauses", "too many symbolic links");
        break;
    case EMLINK:
        text = UCP_TRANSLATE_NOOP("CliCauses", "too many links");
        break;
    case ENAMETOOLONG:
        text = UCP_TRANSLATE_NOOP("CliCauses", "the name is too long");
        break;
    default:
        // Returns at once, as there is no text of ours to translate; the returned string is a
        // copy, so a later strerror call cannot change it.
        return std::strerror(error);
    }
    return language::translate("CliCauses", text);
}

} // namespace cli
