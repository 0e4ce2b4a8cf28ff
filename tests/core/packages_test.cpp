// SPDX-License-Identifier: GPL-3.0-or-later
// The package each item came from, kept from a UML model's nested packages
// through the list, the estimate file (both of its readers) and the list's CSV.

#include "estimatefile/estimatefile.h"
#include "imports/formats.h"
#include "imports/inventorycsv.h"
#include "imports/merge.h"

#include <QFile>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace estimate;

namespace {

// Reads the sample model from the source tree and returns the imported list. The checks here are
// EXPECT, because an ASSERT returns without a value and so cannot stand in a function that returns
// an Inventory.
Inventory shopModel()
{
    QFile file(QStringLiteral(USECASEPOINT_SOURCE_DIR "/tests/fixtures/xmi/loja-uml2.xmi"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The view borrows the buffer of bytes without copying it, so bytes must be a named local that
    // lives through the import.
    const imports::Imported read = imports::importText(std::string_view(bytes.constData(), std::size_t(bytes.size())),
                                                       imports::ImportFormat::Xmi, "loja-uml2.xmi");
    EXPECT_TRUE(read.ok()) << read.error;
    return imports::inventoryOf(read);
}

// Works on actors and use cases alike, since it asks only for a name and a package. The pairs keep
// the list's order, so comparing them checks the order of the items as well as their packages.
template <class Item> std::vector<std::pair<std::string, std::string>> packages(const std::vector<Item> &items)
{
    std::vector<std::pair<std::string, std::string>> named;
    for (const Item &item : items)
        named.emplace_back(item.name, item.package);
    return named;
}

// Derives the counts from the same list that goes into the file, so the two parts of the document
// agree.
Inputs inputsOf(const Inventory &inventory)
{
    Inputs inputs;
    inputs.actors = countsOf(totals(inventory.actors));
    inputs.useCases = countsOf(totals(inventory.useCases));
    return inputs;
}

TEST(Packages, a_models_nested_packages_stay_with_each_item_through_the_file_and_the_csv)
{
    const Inventory list = shopModel();
    using Named = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(packages(list.actors),
              (Named {{"Cliente", "Atores"},
                      {"Operadora de cartão", "Atores"},
                      {"Sistema de estoque", "Atores"},
                      {"Auditor", "Atores"},
                      {"Gerente", "Atores"}}));
    // Nested packages are joined from the outermost inwards with a slash, as in "Vendas/Pedidos";
    // an item placed directly in the outer package has "Vendas" alone.
    EXPECT_EQ(packages(list.useCases),
              (Named {{"Fazer pedido", "Vendas/Pedidos"},
                      {"Pagar", "Vendas/Pedidos"},
                      {"Aplicar cupom", "Vendas/Pedidos"},
                      {"Consultar catálogo", "Vendas/Portal"},
                      {"Devolver produto", "Vendas/Portal"},
                      {"Gerir cadastro", "Vendas"},
                      {"Emitir relatório", "Vendas"}}));

    Details details;
    details.inventory = list;
    const QByteArray json = estimatefile::toJson(inputsOf(list), Sheet(), details);
    EXPECT_TRUE(json.contains("\"package\": \"Vendas/Pedidos\"")) << json.constData();
    EXPECT_TRUE(json.contains("\"version\": 3")) << json.constData();
    // The fast reading of the list and Qt's alike.
    for (const auto read : {&estimatefile::fromJson, &estimatefile::fromJsonWhole}) {
        const estimatefile::Opened opened = read(json, U'.');
        // Stops here on failure, because the next line dereferences the document.
        ASSERT_TRUE(opened.document) << opened.error.toStdString();
        EXPECT_EQ(opened.document->details.inventory, list);
    }

    // A full round trip through text: the comparison below covers the whole inventory, so any
    // compared field lost on the way fails, not just the package.
    const imports::InventoryCsvReading csv = imports::readInventoryCsv(imports::inventoryCsv(list));
    ASSERT_TRUE(csv.inventory) << imports::describe(csv.errors.front());
    EXPECT_EQ(*csv.inventory, list);

    // Without packages the file says what it always did, in the version it always had.
    Details bare = details;
    // Both lists must be emptied of packages: one left over would put the word back in the file
    // and fail the check below.
    for (Actor &actor : bare.inventory.actors)
        actor.package.clear();
    for (UseCase &useCase : bare.inventory.useCases)
        useCase.package.clear();
    const QByteArray plain = estimatefile::toJson(inputsOf(list), Sheet(), bare);
    // Searches for the bare word, so neither a key nor a value holding it may appear.
    EXPECT_FALSE(plain.contains("package"));
    EXPECT_TRUE(plain.contains("\"version\": 2")) << plain.constData();
}

// Covers three cases of a merge: a matched item whose package the file replaces, a matched item
// whose package survives because the file gives an empty one, and a new item that brings its own.
TEST(Packages, merging_by_name_takes_the_files_package_unless_it_gives_none)
{
    Inventory current;
    current.actors = {{"Cliente", ActorInterface::Gui, {}, "", "Pessoas"}};
    current.useCases = {{"Pagar", 4, {}, "", {}, {}, "Financeiro"}, {"Sair", 1, {}, "", {}, {}, "Conta"}};
    imports::Imported read;
    // The package stands outside the inner braces of the item, beside it. The item's own package
    // is left at its default, so the expected "Atores" can only come from the outer value.
    read.actors.push_back({{"cliente", ActorInterface::Gui, {}, ""}, "Atores", {}, false, true, {}});
    read.useCases.push_back({{"PAGAR", 5, {}, ""}, "Vendas/Pedidos", {}, false, false, false, {}});
    read.useCases.push_back({{"Sair", 1, {}, ""}, "", {}, false, false, false, {}});
    read.useCases.push_back({{"Emitir nota", 2, {}, ""}, "Fiscal", {}, false, false, false, {}});

    const Inventory merged = imports::listAfterImport(current, read, imports::ImportMode::Merge);
    using Named = std::vector<std::pair<std::string, std::string>>;
    // "cliente" matches "Cliente" whatever the case; the list keeps its own spelling and takes the
    // file's package, "Atores" over "Pessoas".
    EXPECT_EQ(packages(merged.actors), (Named {{"Cliente", "Atores"}}));
    EXPECT_EQ(packages(merged.useCases),
              (Named {{"Pagar", "Vendas/Pedidos"}, {"Sair", "Conta"}, {"Emitir nota", "Fiscal"}}));
    // Replacing takes the file as it stands: the spelling "PAGAR" comes through, and "Sair" ends
    // with an empty package where the merge kept "Conta".
    const Inventory replaced = imports::listAfterImport(current, read, imports::ImportMode::Replace);
    EXPECT_EQ(packages(replaced.useCases),
              (Named {{"PAGAR", "Vendas/Pedidos"}, {"Sair", ""}, {"Emitir nota", "Fiscal"}}));
}

} // namespace
