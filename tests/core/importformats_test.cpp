// SPDX-License-Identifier: GPL-3.0-or-later
// Which reader a file goes to, by its first bytes, and what each gives back.
#include "imports/formats.h"
#include "imports/merge.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using imports::ImportFormat;

TEST(ImportFormats, are_told_by_content_not_by_name)
{
    struct Case {
        std::string head;
        std::optional<ImportFormat> format;
    };
    const Case cases[] {
        {"kind,name,transactions\nuse-case,Pagar,3\n", ImportFormat::List},
        {"\xEF\xBB\xBF\n\nTipo;Nome;Transações\n", ImportFormat::List},
        {"kind,name,transaction\n", ImportFormat::List},
        {"Issue key,Summary,Issue Type\nX-1,Pagar,Story\n", ImportFormat::Tracker},
        {"Title;Labels\n", ImportFormat::Tracker},
        {"Key,Title,Kind,Size\n", ImportFormat::Tracker},
        {"# Loja\n\n## UC-01: Fazer pedido\n", ImportFormat::Document},
        {"UC-01: Fazer pedido, versão 2\n1. Escolhe.\n", ImportFormat::Document},
        {"Caso de uso 1 - Emitir nota\n", ImportFormat::Document},
        {"<?xml version=\"1.0\"?>\n<xmi:XMI xmlns:xmi=\"http://www.omg.org/XMI\"/>", ImportFormat::Xmi},
        // A model with no XMI wrapper, told by the OMG namespace that names UML in its path.
        {"<uml:Model xmlns:uml=\"http://www.omg.org/UML/2.5\" name=\"M\"/>", ImportFormat::Xmi},
        // Other XML is no list, an OMG page among it.
        {"<?xml version=\"1.0\"?>\n<html><body/></html>", std::nullopt},
        {"<html xmlns:a=\"http://www.omg.org/about\"><body/></html>", std::nullopt},
        {"# Notas\nNada aqui.\n", std::nullopt},
        {std::string("\x89PNG\r\n\x1A\n\0\0\0", 11), std::nullopt},
        {"", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(imports::detectFormat(c.head), c.format) << c.head;
    for (const ImportFormat format : imports::importFormats)
        EXPECT_EQ(imports::formatFromKey(imports::formatKey(format)), format);
    EXPECT_EQ(imports::formatFromKey("Document"), ImportFormat::Document);
    EXPECT_EQ(imports::formatFromKey("csv"), std::nullopt);
}

TEST(ImportFormats, a_file_of_no_format_is_said_to_be_none_unless_it_may_be_a_list)
{
    // Prose has no column separator on its first line: it can be no list either.
    EXPECT_NE(imports::unknownFormatProblem("Era uma vez\num sistema.\n", "conto.txt").find("conto.txt"),
              std::string::npos);
    // A header with columns is the list reader's to refuse, naming the column.
    for (const char *head : {"kind;nome\n", "tipo,name,extra\n", "a\tb\n", "", "\n\n"})
        EXPECT_EQ(imports::unknownFormatProblem(head, "l.csv"), "") << head;
    // A line that never ends within the first bytes: the reader bounds it.
    EXPECT_EQ(imports::unknownFormatProblem(std::string(4096, 'x'), "zero"), "");
}

TEST(ImportFormats, each_reads_into_the_same_items)
{
    // The list's CSV, its refusal naming the file and the line.
    const imports::Imported list
        = imports::importText("kind,name,transactions\nuse-case,Pagar,3\n", ImportFormat::List, "l.csv");
    ASSERT_TRUE(list.ok()) << list.error;
    ASSERT_EQ(list.useCases.size(), 1u);
    EXPECT_EQ(list.useCases[0].origin.file, "l.csv");
    const imports::Imported bad
        = imports::importText("kind,name,transactions\nuse-case,Pagar,x\n", ImportFormat::List, "l.csv");
    EXPECT_FALSE(bad.ok());
    EXPECT_TRUE(bad.error.starts_with("l.csv\nlinha 2, coluna transactions: ")) << bad.error;

    // A tracker's CSV with no mapping: guessed from the header, and said.
    const imports::Imported tracker
        = imports::importText("Summary,Story Points\nPagar,3\n", ImportFormat::Tracker, "t.csv");
    ASSERT_TRUE(tracker.ok()) << tracker.error;
    EXPECT_EQ(imports::inventoryOf(tracker).useCases, (std::vector<estimate::UseCase> {{"Pagar", 3, {}, {}}}));
    ASSERT_FALSE(tracker.warnings.empty());
    EXPECT_EQ(tracker.warnings[0],
              "t.csv: suposição: o mapeamento das colunas é name=Summary,transactions=Story Points.");
    const imports::Imported unnamed = imports::importText("Foo,Bar\n1,2\n", ImportFormat::Tracker, "t.csv");
    EXPECT_EQ(unnamed.error, "t.csv: nenhuma coluna parece o nome do item; diga qual é no mapeamento.");

    const imports::Imported document
        = imports::importText("UC-01: Pagar\nFluxo principal:\n1. a.\n2. b.\n", ImportFormat::Document, "d.md");
    ASSERT_TRUE(document.ok()) << document.error;
    EXPECT_EQ(imports::inventoryOf(document).useCases.at(0).transactions, 2);
}

} // namespace

namespace {

// Merging by name updates what the file says of the items already there and adds the rest.
TEST(ImportMerge, updates_items_by_name_and_adds_the_rest)
{
    estimate::Inventory current;
    current.actors = {{"Cliente", estimate::ActorInterface::Gui, {}, "antigo"},
                      {"Banco", estimate::ActorInterface::Protocol, {}, ""}};
    current.useCases = {{"Fazer pedido", 3, estimate::Complexity::Complex, "à mão"}, {"Pagar", 2, {}, "fica"}};
    imports::Imported read;
    read.actors.push_back({{"banco", estimate::ActorInterface::Api, {}, ""}, {}, {}, false, true, {}});
    read.actors.push_back({{"CLIENTE", estimate::ActorInterface::Api, {}, "novo"}, {}, {}, true, true, {}});
    read.actors.push_back({{"Estoque", estimate::ActorInterface::Api, {}, ""}, {}, {}, true, true, {}});
    read.useCases.push_back({{"Fazer Pedido", 9, {}, "do arquivo"}, {}, {}, false, false, false, {}});
    read.useCases.push_back({{"Pagar", 1, {}, ""}, {}, {}, true, false, false, {}});
    read.useCases.push_back({{"Emitir nota", 1, {}, ""}, {}, {}, true, false, false, {}});

    const estimate::Inventory merged = imports::listAfterImport(current, read, imports::ImportMode::Merge);
    const std::vector<estimate::Actor> actors {
        {"Cliente", estimate::ActorInterface::Gui, {}, "novo"}, // a guessed interface leaves the one there
        {"Banco", estimate::ActorInterface::Api, {}, ""},
        {"Estoque", estimate::ActorInterface::Api, {}, ""},
    };
    EXPECT_EQ(merged.actors, actors);
    const std::vector<estimate::UseCase> useCases {
        {"Fazer pedido", 9, estimate::Complexity::Complex, "do arquivo"}, // the class set by hand stays
        {"Pagar", 2, {}, "fica"}, // transactions still to be given leave the ones there
        {"Emitir nota", 1, {}, ""},
    };
    EXPECT_EQ(merged.useCases, useCases);
    EXPECT_EQ(imports::mergeCounts(current, read).updated, 4u);
    EXPECT_EQ(imports::mergeCounts(current, read).added, 2u);

    const estimate::Inventory replaced = imports::listAfterImport(current, read, imports::ImportMode::Replace);
    EXPECT_EQ(replaced, imports::inventoryOf(read));
}

} // namespace
