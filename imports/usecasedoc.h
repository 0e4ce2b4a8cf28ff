// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Use case documents as teams write them, in Markdown or plain text, in
// Portuguese, English or Spanish: each use case begins at a heading ("Caso de
// uso 3 - Emitir nota", "UC-01: Fazer pedido", "Use case: Place order"), holds
// its main flow and its alternative and exception flows as numbered steps, and
// names its actors on an "Atores:" line or in a section of their own. The
// transactions are counted by one rule (transactionCountingRule), and each
// count keeps the lines it came from, for the import preview to show.

#include "imports/imported.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace imports {

// A document past this is not one a team wrote by hand; it is refused unread.
inline constexpr std::size_t mostDocumentBytes = std::size_t(16) * 1024 * 1024;

// The rule, in one sentence (estimate::translated() to show it), as the
// preview and the help state it.
extern const char *const transactionCountingRule;

// The use cases and actors of `text`, named `fileName` in messages and origins.
// A document with no use case, one that is not text, a name past
// mostImportedNameCharacters or an id given twice is refused: the error names the
// file and the line, and nothing is read.
Imported readUseCaseDocument(std::string_view text, const std::string &fileName);

// The interface an actor's name suggests when the file says none: a system's
// name ("Sistema de pagamento", "Billing service") an API, anyone else a person
// at a window. A guess, for the preview to show as one.
estimate::ActorInterface guessedInterface(const std::string &name);

// Whether the first bytes of a file read as a use case document: text with a use
// case's heading.
bool looksLikeUseCaseDocument(std::string_view head);

} // namespace imports
