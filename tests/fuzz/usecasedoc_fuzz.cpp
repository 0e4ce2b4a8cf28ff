// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for use case documents: whatever the bytes, reading gives use
// cases or an error naming the file, never both or neither; every use case has
// a name within the bound and transactions within the rule's range (one when
// still to be given), and its line lies in the file; actors are named once each;
// a document read is one that the format's detection tells as one.
//
// Input: the whole of it is the document.

#include "imports/formats.h"
#include "imports/usecasedoc.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

namespace {

void require(bool holds, const char *property)
{
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}

std::size_t characters(std::string_view text)
{
    return std::size_t(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const imports::Imported read = imports::readUseCaseDocument(text, "doc.md");
    (void)imports::detectFormat(text);
    require(read.ok() != read.useCases.empty(), "use cases or an error, never both or neither");
    if (!read.ok()) {
        require(read.error.starts_with("doc.md"), "an error names the file");
        require(read.actors.empty(), "nothing read beside an error");
        return 0;
    }
    const std::size_t lines = std::size_t(std::count(text.begin(), text.end(), '\n')) + 1;
    for (const imports::ImportedUseCase &item : read.useCases) {
        require(!item.useCase.name.empty(), "a use case has a name");
        require(characters(item.useCase.name) <= imports::mostImportedNameCharacters, "a name within the bound");
        require(item.useCase.transactions >= estimate::fewestTransactions
                    && item.useCase.transactions <= estimate::mostTransactions,
                "transactions within the rule's range");
        require(!item.transactionsMissing || item.useCase.transactions == estimate::fewestTransactions,
                "transactions to be given count as one");
        require(item.origin.line >= 1 && item.origin.line <= lines, "a use case's line lies in the file");
        require(!item.remarks.empty(), "each count is explained");
    }
    std::set<std::string> names;
    for (const imports::ImportedActor &actor : read.actors) {
        require(!actor.actor.name.empty(), "an actor has a name");
        require(names.insert(estimate::plainWords(actor.actor.name)).second, "an actor is named once");
        require(actor.origin.line >= 1 && actor.origin.line <= lines, "an actor's line lies in the file");
    }
    require(imports::looksLikeUseCaseDocument(text), "a document read is told as one");
    return 0;
}
