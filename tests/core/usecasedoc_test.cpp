// SPDX-License-Identifier: GPL-3.0-or-later
// Use case documents: the headings, flows and steps teams write, in three
// languages, Markdown and plain text, and the files refused.
#include "imports/usecasedoc.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using imports::Imported;
using imports::readUseCaseDocument;

std::string joined(const std::vector<std::string> &remarks)
{
    std::string text;
    for (const std::string &remark : remarks)
        text += remark + "\n";
    return text;
}

// A Markdown document in Portuguese, with a package, actors, a main flow, and
// alternative flows titled by ids whose steps nest under them.
constexpr const char *markdown = R"(# Loja — casos de uso

Pacote: Vendas

## UC-01: Fazer pedido

**Atores:** Cliente, Sistema de pagamento e Estoque (API)

### Fluxo principal
1. O cliente escolhe os produtos.
2. O sistema mostra o total.
   O total inclui o frete.
3. O cliente confirma.
- O sistema agradece.

### Fluxos alternativos
A1 - Cartão recusado
A1.1 O sistema avisa.
A1.2 O cliente troca o cartão.

### Fluxo de exceção E1: estoque vazio
1) O sistema cancela o pedido.

## Pós-condições
1. O pedido fica registrado.

## Caso de uso 2 - Emitir nota
Descrição: a nota do pedido pago.
Fluxo básico:
- 1. O caixa abre o pedido.
- 2. O caixa emite a nota.
)";

TEST(UseCaseDocument, reads_use_cases_flows_actors_and_packages_from_markdown)
{
    const Imported read = readUseCaseDocument(markdown, "loja.md");
    ASSERT_TRUE(read.ok()) << read.error;
    ASSERT_EQ(read.useCases.size(), 2u);

    const imports::ImportedUseCase &order = read.useCases[0];
    EXPECT_EQ(order.useCase.name, "Fazer pedido");
    EXPECT_EQ(order.origin, (imports::Origin {"loja.md", 5, "UC-01"}));
    EXPECT_EQ(order.package, "Vendas");
    // Three numbered steps of the main flow (the bullet and the line that goes
    // on do not count), two of A1 (its title does not), one of E1; the
    // post-conditions' list is no flow.
    EXPECT_EQ(order.useCase.transactions, 6);
    EXPECT_FALSE(order.transactionsMissing);
    EXPECT_FALSE(order.transactionsGuessed);
    const std::string remarks = joined(order.remarks);
    EXPECT_NE(remarks.find("Fluxo principal: 3 passos, linhas 10–11, 13."), std::string::npos) << remarks;
    EXPECT_NE(remarks.find("Itens sem número, não contados: linhas 14."), std::string::npos) << remarks;
    EXPECT_NE(remarks.find("2 passos, linhas 18–19. Títulos de fluxo, não contados: linhas 17."), std::string::npos)
        << remarks;
    EXPECT_NE(remarks.find("Fluxo de exceção «E1: estoque vazio»: 1 passo, linha 22."), std::string::npos) << remarks;
    EXPECT_NE(remarks.find("6 transações: os passos das linhas 10–11, 13, 18–19, 22."), std::string::npos) << remarks;

    const imports::ImportedUseCase &note = read.useCases[1];
    EXPECT_EQ(note.useCase.name, "Emitir nota");
    EXPECT_EQ(note.origin.element, "2");
    EXPECT_EQ(note.useCase.transactions, 2);
    EXPECT_EQ(note.useCase.note, "a nota do pedido pago.");
    EXPECT_EQ(note.package, "Vendas");

    ASSERT_EQ(read.actors.size(), 3u);
    EXPECT_EQ(read.actors[0].actor.name, "Cliente");
    EXPECT_EQ(read.actors[0].actor.interface, estimate::ActorInterface::Gui);
    EXPECT_TRUE(read.actors[0].interfaceGuessed);
    EXPECT_EQ(read.actors[1].actor.name, "Sistema de pagamento");
    EXPECT_EQ(read.actors[1].actor.interface, estimate::ActorInterface::Api);
    EXPECT_TRUE(read.actors[1].interfaceGuessed);
    EXPECT_FALSE(read.actors[1].remarks.empty());
    // Said between brackets: read, not guessed.
    EXPECT_EQ(read.actors[2].actor.name, "Estoque");
    EXPECT_EQ(read.actors[2].actor.interface, estimate::ActorInterface::Api);
    EXPECT_FALSE(read.actors[2].interfaceGuessed);
    EXPECT_TRUE(read.actors[2].remarks.empty());
    EXPECT_EQ(read.actors[2].origin.line, 7u);
}

// Each heading and flow as English and Spanish templates write them, in plain text.
TEST(UseCaseDocument, reads_english_and_spanish_headings_in_plain_text)
{
    struct Case {
        const char *document;
        const char *name;
        std::int64_t transactions;
    };
    const Case cases[] {
        {"Use case: Place order\nPrimary actor: Customer\nMain success scenario:\n1. Customer picks.\n2. System "
         "totals.\nExtensions:\n2a. Card refused:\n2a1. System warns.\n2a2. Customer retries.\n",
         "Place order", 4},
        {"Use Case UC-7 - Pay\nBasic flow\n1. Pay.\n2. Print.\nAlternate flows\n1. Retry.\nExceptions\n1. "
         "Abort.\n",
         "Pay", 4},
        {"Caso de uso CU-03: Registrar cliente\nActores: Vendedor\nFlujo principal:\n1. El vendedor abre la "
         "ficha.\n2. El sistema guarda.\nFlujos alternativos:\n1. El sistema avisa.\nFlujos de excepción:\n1. "
         "Error.\n",
         "Registrar cliente", 4},
        {"UC01 - Consultar saldo\n\nFluxo principal\n\n1 - Pede o saldo.\n2 - Mostra o saldo.\n", "Consultar saldo", 2},
    };
    for (const Case &c : cases) {
        const Imported read = readUseCaseDocument(c.document, "casos.txt");
        ASSERT_TRUE(read.ok()) << c.document << read.error;
        ASSERT_EQ(read.useCases.size(), 1u) << c.document;
        EXPECT_EQ(read.useCases[0].useCase.name, c.name);
        EXPECT_EQ(read.useCases[0].useCase.transactions, c.transactions)
            << c.document << joined(read.useCases[0].remarks);
    }
    const Imported spanish = readUseCaseDocument(cases[2].document, "casos.txt");
    ASSERT_EQ(spanish.actors.size(), 1u);
    EXPECT_EQ(spanish.actors[0].actor.name, "Vendedor");
}

// What a document leaves unsaid is said, never silently filled.
TEST(UseCaseDocument, marks_what_it_did_not_read)
{
    // Numbered steps under no flow's heading: taken as the main flow, a guess.
    const Imported loose = readUseCaseDocument("UC-01: Sacar\n1. Insere o cartão.\n2. Saca.\n", "a.txt");
    ASSERT_TRUE(loose.ok()) << loose.error;
    EXPECT_EQ(loose.useCases[0].useCase.transactions, 2);
    EXPECT_TRUE(loose.useCases[0].transactionsGuessed);

    // No main flow, or one with no numbered step: transactions to be given.
    for (const char *document :
         {"## UC-01: Sacar\nO cliente saca.\n", "## UC-01: Sacar\n### Fluxo principal\n- Insere.\n- Saca.\n",
          "## UC-01: Sacar\n### Fluxos alternativos\n1. Cancela.\n"}) {
        const Imported read = readUseCaseDocument(document, "a.md");
        ASSERT_TRUE(read.ok()) << read.error;
        EXPECT_TRUE(read.useCases[0].transactionsMissing) << document;
        EXPECT_EQ(read.useCases[0].useCase.transactions, estimate::fewestTransactions);
    }

    // An actor listed for the document but in no use case that names its actors.
    const Imported actors = readUseCaseDocument(
        "Atores:\n- Gerente\n- Cliente (web)\n\nUC-01: Comprar\nAtor principal: Cliente\nFluxo principal:\n1. "
        "Compra.\n",
        "a.txt");
    ASSERT_TRUE(actors.ok()) << actors.error;
    ASSERT_EQ(actors.actors.size(), 2u);
    EXPECT_EQ(actors.actors[0].actor.name, "Cliente");
    EXPECT_TRUE(actors.actors[0].connected);
    // The document's list says its interface.
    EXPECT_FALSE(actors.actors[0].interfaceGuessed);
    EXPECT_EQ(actors.actors[1].actor.name, "Gerente");
    EXPECT_FALSE(actors.actors[1].connected);

    // Two use cases by one name: imported, and warned of.
    const Imported twice = readUseCaseDocument("UC-01: Sacar\n1. A.\nUC-02: Sacar\n1. B.\n", "a.txt");
    ASSERT_TRUE(twice.ok()) << twice.error;
    ASSERT_EQ(twice.warnings.size(), 1u);
    EXPECT_NE(twice.warnings[0].find("«Sacar»"), std::string::npos);
}

// Prose that mentions use cases, code blocks and numbered lines outside any flow
// are not read as use cases or steps.
TEST(UseCaseDocument, passes_over_prose_and_code)
{
    const Imported read = readUseCaseDocument("# Casos de uso do sistema\n"
                                              "Use case diagrams are kept elsewhere.\n"
                                              "Caso de uso 3 mostra o resto.\n"
                                              "```\nUC-09: Exemplo\n1. Nada.\n```\n"
                                              "## UC-01: Real\n"
                                              "### Fluxo principal\n"
                                              "1. Um.\n"
                                              "Em 2026 o passo mudou.\n"
                                              "2. Dois.\n"
                                              "3.5kg não é um passo\n",
                                              "a.md");
    ASSERT_TRUE(read.ok()) << read.error;
    ASSERT_EQ(read.useCases.size(), 1u);
    EXPECT_EQ(read.useCases[0].useCase.name, "Real");
    EXPECT_EQ(read.useCases[0].useCase.transactions, 2);
}

TEST(UseCaseDocument, refuses_bad_documents_naming_the_file_and_the_line)
{
    const std::string longName(10'000, 'x');
    struct Case {
        std::string document;
        const char *error;
    };
    const Case cases[] {
        {"# Notas\nNada aqui.\n", "casos.md: o documento não tem nenhum caso de uso"},
        {"", "casos.md: o documento não tem nenhum caso de uso"},
        {"UC-01: A\n1. x.\nUC-01: B\n1. y.\n",
         "casos.md, linha 3: o identificador «UC-01» já foi dado ao caso de uso da linha 1."},
        {"UC-01: " + longName + "\n", "casos.md, linha 1: o nome passa de 500 caracteres."},
        {"UC-01: A\nAtores: " + longName + "\n", "casos.md, linha 2: o nome passa de 500 caracteres."},
        {std::string("UC-01: A\n1. \xFF\n"), "casos.md, linha 2: a linha não é texto: o byte 4"},
        {std::string("\x89PNG\r\n\x1A\n\0\0", 10), "casos.md, linha 1: a linha não é texto"},
        {std::string("\xFF\xFEU\0C\0", 6), "casos.md, linha 1: o arquivo é UTF-16"},
    };
    for (const Case &c : cases) {
        const Imported read = readUseCaseDocument(c.document, "casos.md");
        EXPECT_FALSE(read.ok()) << c.document.substr(0, 40);
        EXPECT_EQ(read.error.substr(0, std::string(c.error).size()), c.error) << read.error;
        EXPECT_TRUE(read.useCases.empty());
        EXPECT_TRUE(read.actors.empty());
    }
}

TEST(UseCaseDocument, looks_like_one_by_its_headings)
{
    EXPECT_TRUE(imports::looksLikeUseCaseDocument("# Loja\n\n## UC-01: Fazer pedido\n"));
    EXPECT_TRUE(imports::looksLikeUseCaseDocument("Caso de uso 1 - Emitir nota\n1. Abre"));
    // After a byte order mark, as the reader takes it (a finding of the fuzz target).
    EXPECT_TRUE(imports::looksLikeUseCaseDocument("\xEF\xBB\xBFUse case: Pay\n"));
    // Cut inside a character at the end of the head.
    EXPECT_TRUE(imports::looksLikeUseCaseDocument("Use case: Pay\nThe system \xC3"));
    EXPECT_FALSE(imports::looksLikeUseCaseDocument("kind,name,transactions\nuse-case,Pay,3\n"));
    EXPECT_FALSE(imports::looksLikeUseCaseDocument("# Notes\nUse case diagrams.\n"));
    EXPECT_FALSE(imports::looksLikeUseCaseDocument(std::string_view("UC-01: A\0\0", 10)));
}

} // namespace
