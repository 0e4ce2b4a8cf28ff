// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every format the list can be imported from, told apart by its first bytes
// rather than its name: a file saved as ".txt" or sent without an extension
// still opens as what it is. The window and the command line both go through
// here, so that one file reads the same in both.

#include "imports/imported.h"
#include "imports/trackercsv.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace imports {

enum class ImportFormat {
    List, // the list's own CSV (inventorycsv)
    Xmi, // a UML model
    Document, // use cases in Markdown or plain text
    Tracker, // an issue tracker's CSV, through a mapping
};
inline constexpr std::array<ImportFormat, 4> importFormats {ImportFormat::List, ImportFormat::Xmi,
                                                            ImportFormat::Document, ImportFormat::Tracker};

// "list", "xmi", "document", "tracker": the command line's --inventory-format.
const char *formatKey(ImportFormat format);
std::optional<ImportFormat> formatFromKey(std::string_view key);
// "a lista em CSV", "um modelo UML (XMI)"..., in the user's language.
std::string formatName(ImportFormat format);
// Whether this build reads the format (the UML model's reader comes on its own).
bool formatReadable(ImportFormat format);

// How much of a file tells its format.
inline constexpr std::size_t headBytes = std::size_t(64) * 1024;
// A file to import past this is refused unread (the list's CSV is streamed and
// bounded by its items instead).
inline constexpr std::size_t mostImportBytes = std::size_t(64) * 1024 * 1024;

// The format the first bytes of a file say, or nothing when none fits.
std::optional<ImportFormat> detectFormat(std::string_view head);
// Why a file that no format's first bytes fit is not even the list's CSV (its
// first line holds no column separator, while the list's header names two
// columns at least), naming the file; empty when the list's reader should say
// what is wrong with it.
std::string unknownFormatProblem(std::string_view head, const std::string &fileName);
// The formats, named, for a refusal: "a lista em CSV, ...".
std::string formatChoices();

// The whole file read in `format`; a tracker's through `mapping` (guessed from
// its header when none is given, which the warnings then say). The list's CSV
// comes back with its items and no origin beyond the file.
Imported importText(std::string_view text, ImportFormat format, const std::string &fileName,
                    const std::optional<TrackerMapping> &mapping = std::nullopt);

// The items alone, as the list keeps them.
estimate::Inventory inventoryOf(const Imported &imported);

} // namespace imports
