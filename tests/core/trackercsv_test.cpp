// SPDX-License-Identifier: GPL-3.0-or-later
// A tracker's CSV through a mapping: the columns picked, the kinds told apart,
// sizes read or left to be given, the mapping's text form, and files refused.
#include "imports/trackercsv.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using imports::Imported;
using imports::TrackerMapping;

// Only the name column is set, plus a size column when one is given. The other fields keep their
// defaults, and an empty transactions means no column holds sizes, so each use case comes back
// with its size still to be given.
TrackerMapping mapped(const char *name, const char *transactions = "")
{
    TrackerMapping mapping;
    mapping.name = name;
    mapping.transactions = transactions;
    return mapping;
}

// As a tracker exports issues: a label column repeated, a description over
// several lines inside quotes, sizes with fractions and blanks, other kinds.
constexpr const char *issues = "Issue key,Summary,Issue Type,Labels,Labels,Story Points,Component,Description\n"
                               "LOJA-1,Fazer pedido,Story,,,5,Vendas,\"Primeira linha\n"
                               "segunda, com \"\"aspas\"\"\"\n"
                               "LOJA-2,Cliente,Story,actor,,,,\n"
                               "LOJA-3,Emitir nota,Story,,,2.5,Fiscal,\n"
                               "LOJA-4,Corrigir login,Bug,,,1,,\n"
                               "LOJA-5,Pagar,Story,,,,Vendas,\n"
                               "LOJA-6,Buscar,Story,,,muitos,,\n"
                               "LOJA-7,,Story,,,3,,\n";

// The same seven rows are read twice. The mapping is changed between the readings rather than
// rebuilt, so the name, size, package and notes columns still hold in the second one.
TEST(TrackerCsv, reads_issues_through_a_mapping)
{
    TrackerMapping mapping;
    mapping.name = "summary"; // case aside
    mapping.kind = "Labels";
    mapping.actorValues = {"Actor"};
    mapping.transactions = "Story Points";
    mapping.package = "Component";
    mapping.notes = "Description";
    // The kind read from Labels: every row not an actor's is a use case, the bug too.
    const Imported read = imports::readTrackerCsv(issues, mapping, "jira.csv");
    // Asserted rather than expected: the indexing below would run past the end of an empty result.
    ASSERT_TRUE(read.ok()) << read.error;
    // LOJA-2 alone carries the label, in the first of the two Labels columns, and "actor" matches
    // the mapping's "Actor" with case aside.
    ASSERT_EQ(read.actors.size(), 1u);
    EXPECT_EQ(read.actors[0].actor.name, "Cliente");
    EXPECT_TRUE(read.actors[0].interfaceGuessed);
    // Lines are counted as they stand in the file, not as records: the header is 1, LOJA-1 takes 2
    // and 3 because of its quoted line break, so LOJA-2 is at 4.
    EXPECT_EQ(read.actors[0].origin, (imports::Origin {"jira.csv", 4, {}}));
    // LOJA-1, 3, 4, 5 and 6, in file order. LOJA-2 went to the actors and LOJA-7 has no name.
    ASSERT_EQ(read.useCases.size(), 5u);

    const imports::ImportedUseCase &order = read.useCases[0];
    EXPECT_EQ(order.useCase.name, "Fazer pedido");
    EXPECT_EQ(order.useCase.transactions, 5);
    EXPECT_EQ(order.package, "Vendas");
    // The line break inside the quotes becomes a space, and each doubled quote becomes a single
    // one.
    EXPECT_EQ(order.useCase.note, "Primeira linha segunda, com \"aspas\"");
    EXPECT_EQ(order.origin.line, 2u);
    EXPECT_FALSE(order.transactionsMissing);
    // The line after the description's two is the next row's.
    EXPECT_EQ(read.useCases[1].origin.line, 5u);
    // 2.5 points are rounded up to 3, and the size is flagged as guessed because the file did not
    // say a whole number.
    EXPECT_EQ(read.useCases[1].useCase.transactions, 3);
    EXPECT_TRUE(read.useCases[1].transactionsGuessed);
    EXPECT_EQ(read.useCases[2].useCase.name, "Corrigir login");
    EXPECT_TRUE(read.useCases[3].transactionsMissing); // blank
    EXPECT_TRUE(read.useCases[4].transactionsMissing); // not a number
    // The text that could not be read as a size is quoted in the row's remarks, which a blank cell
    // has no need of.
    EXPECT_NE(read.useCases[4].remarks.at(0).find("«muitos»"), std::string::npos);
    ASSERT_EQ(read.warnings.size(), 1u);
    EXPECT_EQ(read.warnings[0], "jira.csv: 1 linhas sem nome, não importadas.");

    // Only stories are use cases: the bug is passed over and counted.
    mapping.kind = "Issue Type";
    // With no actor values, LOJA-2 is judged by its issue type alone and becomes a use case.
    mapping.actorValues = {};
    mapping.useCaseValues = {"story"};
    const Imported stories = imports::readTrackerCsv(issues, mapping, "jira.csv");
    ASSERT_TRUE(stories.ok()) << stories.error;
    EXPECT_TRUE(stories.actors.empty());
    // Five again, but not the same five: LOJA-2 comes in as a story while LOJA-4, the bug, drops
    // out.
    EXPECT_EQ(stories.useCases.size(), 5u);
    ASSERT_EQ(stories.warnings.size(), 2u);
    EXPECT_EQ(stories.warnings[1], "jira.csv: linhas de outros tipos, não importadas: «Bug» (1).");

    // Sizes past the rule's range, one at the type's largest (a finding of the fuzz target), and a fraction
    // rounded up past it: to be given.
    const Imported huge = imports::readTrackerCsv("Title;Points\nA;9223372036854775807.03\nB;1000000.5\nC;1000000\n",
                                                  mapped("Title", "Points"), "x.csv");
    // A size out of range does not refuse the file; only its row is marked. The header also shows
    // that semicolons are accepted as separators.
    ASSERT_TRUE(huge.ok()) << huge.error;
    EXPECT_TRUE(huge.useCases[0].transactionsMissing);
    EXPECT_TRUE(huge.useCases[1].transactionsMissing);
    // The upper bound itself is still a valid size, while 1000000.5 in the row before would round
    // to 1000001.
    EXPECT_EQ(huge.useCases[2].useCase.transactions, 1'000'000);

    // No kind: every row a use case; no size column: all to be given.
    const Imported all = imports::readTrackerCsv("Title;Points\nA;1\nB;2\n", mapped("Title"), "x.csv");
    // The file does have a Points column, but the mapping does not name it, so its 1 and 2 are not
    // used.
    ASSERT_TRUE(all.ok()) << all.error;
    ASSERT_EQ(all.useCases.size(), 2u);
    EXPECT_TRUE(all.useCases[1].transactionsMissing);
}

TEST(TrackerCsv, refuses_files_it_cannot_map_naming_the_place)
{
    const TrackerMapping mapping = mapped("Summary", "Story Points");
    struct Case {
        // A std::string, because one case holds a NUL byte: its explicit length of 26 (21 for the
        // header line, 5 for the row) keeps the text from ending there.
        std::string file;
        const char *error;
    };
    // An unclosed quote is reported at the line that opens it, not where the file ends. A lone
    // nameless row, only a warning among good rows, is an error when nothing else is left to
    // import.
    const Case cases[] {
        {"Title,Points\nA,1\n", "t.csv, linha 1: não há coluna «Summary»; as colunas são «Title», «Points»."},
        {"Summary,Story Points\n\"A,1\nB,2\n", "t.csv, linha 2: as aspas abertas nesta linha não se fecham."},
        {"Summary,Story Points\nA\"x\",1\n", "t.csv, linha 2: a coluna 1 não se lê: aspas fora do lugar."},
        {"Summary,Story Points\n" + std::string(600, 'n') + ",1\n", "t.csv, linha 2: o nome passa de 500 caracteres."},
        {std::string("Summary,Story Points\nA\0,1\n", 26), "t.csv, linha 2: a linha não é texto"},
        {"", "t.csv: o arquivo está vazio"},
        {"Summary,Story Points\n,1\n", "t.csv: nenhuma linha dá um ator ou um caso de uso."},
    };
    for (const Case &c : cases) {
        const Imported read = imports::readTrackerCsv(c.file, mapping, "t.csv");
        EXPECT_FALSE(read.ok()) << c.file.substr(0, 40);
        // Only the start of the message is compared, so an expected text without its closing full
        // stop may leave out the rest.
        EXPECT_EQ(read.error.substr(0, std::string(c.error).size()), c.error) << read.error;
        EXPECT_TRUE(read.useCases.empty());
    }
}

TEST(TrackerCsv, mapping_text_reads_back_and_refuses_mistakes_by_key)
{
    const TrackerMapping mapping {.name = "Summary",
                                  .kind = "Issue Type",
                                  .actorValues = {"Actor", "Ator"},
                                  .useCaseValues = {"Story"},
                                  .transactions = "Points, estimated", // a comma in a column's name
                                  .package = "a|b=c\\d",
                                  .notes = {}};
    const std::string text = imports::mappingText(mapping);
    // Commas, bars, equals signs and backslashes inside a value are escaped with a backslash, so
    // a|b=c\d is written a\|b\=c\\d. A bare bar separates the values of a list, and the empty
    // notes field is left out.
    EXPECT_EQ(text,
              "name=Summary,kind=Issue Type,actor=Actor|Ator,use-case=Story,transactions=Points\\, "
              "estimated,package=a\\|b\\=c\\\\d");
    const imports::MappingReading back = imports::readMapping(text);
    ASSERT_TRUE(back.mapping) << back.error;
    EXPECT_EQ(*back.mapping, mapping);

    // Spaces around keys and values are trimmed, those inside a column's name kept.
    const imports::MappingReading brief = imports::readMapping(" name = Summary , transactions=Story Points");
    ASSERT_TRUE(brief.mapping) << brief.error;
    EXPECT_EQ(brief.mapping->transactions, "Story Points");

    // An unescaped bar makes a list, so name=A|B gives two values where one column is wanted. The
    // last case names actor values without the kind column they would be looked up in.
    const std::pair<const char *, const char *> mistakes[] {
        {"name=Summary,size=Points", "«size» não é uma chave do mapeamento"},
        {"name=Summary,name=Title", "a chave «name» aparece duas vezes."},
        {"name", "a chave «name» não tem valor"},
        {"name=A|B", "o valor de «name» deve ser o nome de uma coluna"},
        {"kind=Type", "falta a chave «name»"},
        {"name=A,actor=Actor", "«actor» e «use-case» dizem valores da coluna «kind»"},
    };
    for (const auto &[typed, error] : mistakes) {
        const imports::MappingReading reading = imports::readMapping(typed);
        EXPECT_FALSE(reading.mapping) << typed;
        EXPECT_EQ(reading.error.substr(0, std::string(error).size()), error) << reading.error;
    }
}

TEST(TrackerCsv, guesses_the_mapping_from_usual_column_names)
{
    const TrackerMapping jira = imports::guessedMapping(
        imports::trackerHeader("Issue key,Summary,Issue Type,Custom field (Story Points),Component/s,Description\n"));
    EXPECT_EQ(jira.name, "Summary");
    EXPECT_EQ(jira.kind, "Issue Type");
    // The usual name is recognised inside a longer one, and the guess returns the column's full
    // name.
    EXPECT_EQ(jira.transactions, "Custom field (Story Points)");
    EXPECT_EQ(jira.notes, "Description");
    const TrackerMapping gitlab = imports::guessedMapping({"Issue ID", "Title", "Labels", "Weight"});
    EXPECT_EQ(gitlab.name, "Title");
    EXPECT_EQ(gitlab.kind, "Labels");
    // Weight is not taken for a size: the field stays empty.
    EXPECT_EQ(gitlab.transactions, "");
    // With no familiar column, name is left empty instead of falling back on the first one.
    EXPECT_TRUE(imports::guessedMapping({"Foo", "Bar"}).name.empty());

    EXPECT_TRUE(imports::looksLikeTrackerCsv("Issue key,Summary\nX-1,A\n"));
    // A comma in the first line is not enough: this heading of a use case document has one too.
    EXPECT_FALSE(imports::looksLikeTrackerCsv("# Casos de uso, versão 2\n"));
    EXPECT_FALSE(imports::looksLikeTrackerCsv("UC-01: Fazer pedido\n"));
    EXPECT_FALSE(imports::looksLikeTrackerCsv("<?xml version=\"1.0\"?>\n"));
}

} // namespace
