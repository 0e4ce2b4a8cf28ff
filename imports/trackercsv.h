// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A CSV exported by an issue tracker (Jira, GitLab, Redmine, Azure Boards...):
// one issue a row, with a title, a type or label, and often a number of points.
// A mapping says which column is what; it has a text form
// ("name=Summary,kind=Issue Type,actor=Actor,transactions=Story Points") that the
// window keeps per header and the command line takes as an option. Quoted cells
// may span lines, as trackers write descriptions.

#include "imports/imported.h"

#include "csv/csv.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace imports {

struct TrackerMapping {
    std::string name; // the column of the item's name; needed
    std::string kind; // the column of its type or label; empty: every row is a use case
    std::vector<std::string> actorValues; // kinds that make a row an actor
    std::vector<std::string> useCaseValues; // kinds that make it a use case; empty: any that is not an actor's
    std::string transactions; // transactions or size; empty: to be given
    std::string package; // optional
    std::string notes; // optional

    bool operator==(const TrackerMapping &) const = default;
};

// "name=Summary,kind=Issue Type,actor=Actor|Ator,use-case=Story,transactions=Story
// Points,package=Component,notes=Description": the keys in this order, the empty
// ones left out, several kinds joined by "|", and ",", "|", "=" or "\" in a name
// after a "\".
std::string mappingText(const TrackerMapping &mapping);
struct MappingReading {
    std::optional<TrackerMapping> mapping;
    std::string error; // in the user's language, naming the key or the value
};
MappingReading readMapping(std::string_view text);

// The header's columns (the first line that is not blank), unquoted; empty when
// it does not split.
std::vector<std::string> trackerHeader(std::string_view text);
// The mapping the columns' usual names suggest ("Summary", "Title", "Issue
// Type", "Story Points"...); its name is empty when no column looks like one.
TrackerMapping guessedMapping(const std::vector<std::string> &header);

// A line of a CSV with its quoted cells whole may take this much.
inline constexpr std::size_t mostTrackerRowBytes = std::size_t(1024) * 1024;

// The rows as the list's items, named `fileName` in messages and origins. A
// column of the mapping that the header lacks, a line that is not text, a
// quote that never closes or a name past mostImportedNameCharacters refuses the
// file, naming the line; rows of other kinds, or with no name, are passed over
// and counted in the warnings.
Imported readTrackerCsv(csv::LineReader &lines, const TrackerMapping &mapping, const std::string &fileName);
Imported readTrackerCsv(std::string_view text, const TrackerMapping &mapping, const std::string &fileName);

// Whether the first bytes read as a CSV's header: text, two columns or more,
// each named.
bool looksLikeTrackerCsv(std::string_view head);

} // namespace imports
