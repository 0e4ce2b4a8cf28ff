// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// UML models as the modelling tools export them: XMI 2.x with UML 2.x (and
// Eclipse's .uml files, which are the same without the XMI wrapper), and XMI 1.x
// with UML 1.3 or 1.4. The actors and use cases are read wherever they are
// nested, with their package path; a use case's transactions come from a tag or
// stereotype property set for them, else from the steps of its basic scenario or
// its behaviour's messages or actions, else are left to be given; an actor's
// interface from a stereotype or tag, else from a plain word of its name, else
// it is guessed to be graphical. Every guess is marked (docs/imports.md, "Modelos
// UML (XMI)").
//
// The file is streamed: no entity is expanded (a DTD that declares any is
// refused), nothing is ever fetched, and the nesting, a single token, the items
// and the facts kept about them are bounded, so a hostile or huge file is refused
// with a message naming it and the line, never held whole in memory.

#include "imports/imported.h"

#include <cstddef>
#include <string>
#include <string_view>

class QIODevice;

namespace imports {

// Bounds past which a model is refused.
inline constexpr int deepestXmiNesting = 10'000;
inline constexpr std::size_t largestXmiTokenBytes = std::size_t(16) * 1024 * 1024;
// The facts kept until the end of the file, where references are resolved: the
// tags and stereotypes that can say something, association ends, includes,
// extends, generalizations, scenarios and behaviours.
inline constexpr std::size_t mostXmiFacts = 4'000'000;
// And the bytes they hold: a tag's value is copied for each element it is about.
inline constexpr std::size_t mostXmiFactBytes = std::size_t(64) * 1024 * 1024;
// Past this many ids, repeats are no longer looked for (and a warning says so):
// each id checked takes 16 bytes until the end.
inline constexpr std::size_t mostXmiIdsChecked = 4'000'000;
// A longer name is cut here, in characters, with a remark: the list keeps any
// name, but its CSV line holds a name and a note of this length in any script.
inline constexpr std::size_t longestXmiName = 10'000;

// The actors and use cases of a UML model in XMI 1.x or 2.x, read as it streams.
Imported readXmi(QIODevice &device, const std::string &fileName);
// Whether a file's first bytes (up to a few KiB) look like an XMI or UML model.
bool looksLikeXmi(std::string_view head);

} // namespace imports
