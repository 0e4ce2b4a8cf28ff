// SPDX-License-Identifier: GPL-3.0-or-later
// The rule that classifies actors and use cases, at every boundary, and what a
// list of them adds up to.

#include "estimate/inventory.h"

#include <gtest/gtest.h>

#include <string>

using namespace estimate;

// Pins the class rule and the two helpers that explain it: a count at the edge of a class must
// also be reported by onBoundary and get a note saying what one transaction more or less would
// change.
TEST(Inventory, use_cases_are_classified_by_transactions_at_every_boundary)
{
    // The rows stand on both sides of each threshold: 3 is still simple and 4 average, 7 is still
    // average and 8 complex. Only those four are on a boundary, so the note is empty in the other
    // rows, including 1 and mostTransactions, where the range ends but no class changes.
    const struct {
        std::int64_t transactions;
        Complexity complexity;
        bool onBoundary;
        const char *note;
    } cases[] = {
        {1, Complexity::Simple, false, ""},
        {2, Complexity::Simple, false, ""},
        {3, Complexity::Simple, true, "3 transações: com uma a mais seria médio."},
        {4, Complexity::Average, true, "4 transações: com uma a menos seria simples."},
        {5, Complexity::Average, false, ""},
        {7, Complexity::Average, true, "7 transações: com uma a mais seria complexo."},
        {8, Complexity::Complex, true, "8 transações: com uma a menos seria médio."},
        {9, Complexity::Complex, false, ""},
        {mostTransactions, Complexity::Complex, false, ""},
    };
    // All three functions are checked against the same row, so a threshold moved in one and not in
    // the others fails here. The count is streamed to tell which row failed.
    for (const auto &c : cases) {
        EXPECT_EQ(classify(c.transactions), c.complexity) << c.transactions;
        EXPECT_EQ(onBoundary(c.transactions), c.onBoundary) << c.transactions;
        EXPECT_EQ(boundaryNote(c.transactions), c.note) << c.transactions;
    }
}

TEST(Inventory, actors_are_classified_by_interface_and_a_class_set_by_hand_wins)
{
    EXPECT_EQ(classify(ActorInterface::Api), Complexity::Simple);
    EXPECT_EQ(classify(ActorInterface::Protocol), Complexity::Average);
    EXPECT_EQ(classify(ActorInterface::Gui), Complexity::Complex);

    // By its interface alone this actor would be simple, so complex can only come from the class
    // set by hand.
    const Actor byHand {"Gateway de pagamento", ActorInterface::Api, Complexity::Complex, "protocolo instável"};
    EXPECT_EQ(classOf(byHand), Complexity::Complex);
    // The override also lowers a class: 12 transactions are past the 8 where complex begins, yet
    // the hand-set simple holds.
    const UseCase longButSimple {"Consultar pedido", 12, Complexity::Simple, "só leitura"};
    EXPECT_EQ(classOf(longButSimple), Complexity::Simple);
    // The same 12 with no override falls back to the rule, which shows that nullopt means
    // "classify it", not a class of its own.
    EXPECT_EQ(classOf(UseCase {"Pagar", 12, std::nullopt, ""}), Complexity::Complex);
}

TEST(Inventory, totals_per_class_follow_the_rule_and_the_overrides)
{
    // By the rule 3 and 1 are simple, 4 is average and 9 is complex. The use case with 12 would be
    // complex too, but its override counts it as simple, giving 3 simple, 1 average and 1 complex,
    // in that order.
    const std::vector<UseCase> useCases {
        {"Cadastrar cliente", 3, std::nullopt, ""},
        {"Comprar", 9, std::nullopt, ""},
        {"Pagar", 4, std::nullopt, ""},
        {"Consultar pedido", 12, Complexity::Simple, ""},
        {"Trocar senha", 1, std::nullopt, ""},
    };
    EXPECT_EQ(totals(useCases), (ClassTotals {3, 1, 1}));
    // Gui is complex and Protocol average. Api would be simple, but the override moves it to
    // average, so the simple count stays 0.
    const std::vector<Actor> actors {
        {"Cliente", ActorInterface::Gui, std::nullopt, ""},
        {"Banco", ActorInterface::Protocol, std::nullopt, ""},
        {"Correios", ActorInterface::Api, Complexity::Average, ""},
    };
    EXPECT_EQ(totals(actors), (ClassTotals {0, 2, 1}));
}

TEST(Inventory, a_list_may_hold_more_items_of_a_class_than_a_typed_count_allows)
{
    // The parentheses pick the vector constructor that takes a count and a value. With 2
    // transactions each copy is simple, so the whole list lands in slot 0.
    const std::vector<UseCase> many(std::size_t(maxCount) + 5, UseCase {"Relatório", 2, std::nullopt, ""});
    // The total must come out five above maxCount: totals counts what the list holds and must not
    // clamp to the limit.
    EXPECT_EQ(totals(many)[0], maxCount + 5);
}

TEST(Inventory, repeated_names_are_found_once_each_blanks_aside)
{
    // Names are compared after blanks at the ends are dropped and without regard to the interface,
    // so "Cliente" occurs three times here. The empty name counts as a name too and occurs twice.
    const std::vector<Actor> actors {
        {"Cliente", ActorInterface::Gui, std::nullopt, ""},   {"Banco", ActorInterface::Protocol, std::nullopt, ""},
        {" Cliente ", ActorInterface::Gui, std::nullopt, ""}, {"Cliente", ActorInterface::Api, std::nullopt, ""},
        {"", ActorInterface::Api, std::nullopt, ""},          {"", ActorInterface::Api, std::nullopt, ""},
        {"Correios", ActorInterface::Api, std::nullopt, ""},
    };
    // Three occurrences still give one entry, and names that occur once are left out. The order is
    // not alphabetical, since "" would then come first.
    EXPECT_EQ(repeatedNames(actors), (std::vector<std::string> {"Cliente", ""}));
}

TEST(Inventory, keys_and_names_of_classes_and_interfaces_go_both_ways)
{
    // Each key must lead back to the value it was made from; a key changed on one side only would
    // break this.
    for (Complexity complexity : complexities)
        EXPECT_EQ(complexityFromKey(classKey(complexity)), complexity);
    for (ActorInterface interface : {ActorInterface::Api, ActorInterface::Protocol, ActorInterface::Gui})
        EXPECT_EQ(interfaceFromKey(interfaceKey(interface)), interface);
    // Blanks around a key are ignored, but the match is otherwise strict: the displayed name
    // "médio" is not a key, and neither is "GUI" in capitals. The lenient reading of typed words
    // belongs to readInterface, tested below.
    EXPECT_EQ(complexityFromKey(" average "), Complexity::Average);
    EXPECT_EQ(complexityFromKey("médio"), std::nullopt);
    EXPECT_EQ(interfaceFromKey("GUI"), std::nullopt);
    EXPECT_EQ(className(Complexity::Average), "médio");
    EXPECT_EQ(interfaceName(ActorInterface::Protocol), "protocolo, terminal ou banco de dados");
}

TEST(Inventory, an_interface_is_read_by_every_word_the_window_shows_in_either_language)
{
    // The words vary in case, accents, hyphens and runs of blanks, and include the full window
    // names in both languages. They must be matched after normalizing, not byte by byte.
    const struct {
        ActorInterface interface;
        std::vector<const char *> words;
    } cases[] = {
        {ActorInterface::Api, {"api", "API", " Api ", "interface de programação", "Programming interface"}},
        {ActorInterface::Protocol,
         {"protocol", "Protocol", "protocolo", "PROTOCOLO", "terminal", "Terminal de texto", "banco de dados",
          "Banco  de   Dados", "base de dados", "database", "protocolo, terminal ou banco de dados",
          "Protocol, terminal or database"}},
        {ActorInterface::Gui,
         {"gui", "GUI", "web", "Web", "interface gráfica", "Interface Gráfica", "interface grafica",
          "INTERFACE GRÁFICA", "graphical interface", "graphical user interface", "web page", "web-page", "página web",
          "pagina web", "interface gráfica ou web", "Graphical or web interface"}},
    };
    for (const auto &[interface, words] : cases)
        for (const char *word : words) {
            EXPECT_EQ(readInterface(word), interface) << word;
            // The paste reads through the same words.
            const Pasted pasted = pasteActors(std::string("Cliente\t") + word + '\n');
            // ASSERT rather than EXPECT, because front() on an empty vector is undefined and the
            // test has to stop here if the line gave no actor.
            ASSERT_EQ(pasted.actors.size(), 1U) << word;
            EXPECT_EQ(pasted.actors.front().interface, interface) << word;
        }
    // Near words are not guessed at; every window name reads back.
    for (const char *word : {"", "teclado", "apis", "web gui", "banco", "interface", "gráfica"})
        EXPECT_EQ(readInterface(word), std::nullopt) << word;
    for (ActorInterface interface : {ActorInterface::Api, ActorInterface::Protocol, ActorInterface::Gui})
        EXPECT_EQ(readInterface(interfaceName(interface)), interface);
    // Hyphens, underscores, tabs and runs of blanks each become one space, and those at the ends
    // go away.
    EXPECT_EQ(plainWords("  Caso-de__Uso\t "), "caso de uso");
    // Capitals and accents fold together, beyond plain ASCII: "Ç" and "Ã" become "c" and "a".
    EXPECT_EQ(plainWords("AÇÃO Observação ÿ"), "acao observacao y");
}

TEST(Inventory, transactions_are_read_as_a_whole_number_from_one_to_a_million)
{
    // A row has either a value or an error, never both. A sign, leading zeros and outer blanks are
    // accepted. Numbers too long for 64 bits are still told apart as too small or too large, not
    // called unreadable. "3,0" is refused although its value is whole.
    const struct {
        const char *text;
        std::optional<std::int64_t> value;
        const char *error;
    } cases[] = {
        {"4", 4, ""},
        {" 12\t", 12, ""},
        {"+3", 3, ""},
        {"007", 7, ""},
        {"1000000", 1000000, ""},
        {"", std::nullopt, "Informe o número de transações (um número inteiro de 1 a 1000000)."},
        {"0", std::nullopt, "«0» não vale como transações: um caso de uso tem ao menos 1 transação."},
        {"-2", std::nullopt, "«-2» não vale como transações: um caso de uso tem ao menos 1 transação."},
        {"-99999999999999999999", std::nullopt,
         "«-99999999999999999999» não vale como transações: um caso de uso tem ao menos 1 transação."},
        {"1000001", std::nullopt, "«1000001» não vale como transações: o máximo é 1000000."},
        {"99999999999999999999", std::nullopt, "«99999999999999999999» não vale como transações: o máximo é 1000000."},
        {"3.5", std::nullopt, "«3.5» não vale como transações: informe um número inteiro de 1 a 1000000."},
        {"3,0", std::nullopt, "«3,0» não vale como transações: informe um número inteiro de 1 a 1000000."},
        {"três", std::nullopt, "«três» não vale como transações: informe um número inteiro de 1 a 1000000."},
        {"-", std::nullopt, "«-» não vale como transações: informe um número inteiro de 1 a 1000000."},
        {"1e3", std::nullopt, "«1e3» não vale como transações: informe um número inteiro de 1 a 1000000."},
        // A pasted page is quoted by its start, never cut inside a character.
        {"123456789012345678901234567890", std::nullopt,
         "«123456789012345678901234…» não vale como transações: o máximo é 1000000."},
        {"açççççççççççççççç", std::nullopt,
         "«aççççççççççç…» não vale como transações: informe um número inteiro de 1 a 1000000."},
    };
    // A long input is quoted up to 24 bytes: 24 of the 30 digits fit, but "a" followed by two-byte
    // "ç" goes from 23 bytes to 25, so that quote ends at 23.
    for (const auto &c : cases) {
        const TransactionsReading reading = readTransactions(c.text);
        EXPECT_EQ(reading.value, c.value) << c.text;
        EXPECT_EQ(reading.error, c.error) << c.text;
    }
}

TEST(Inventory, the_count_rows_describe_the_same_thresholds_as_the_rule)
{
    // The rows' explanations are written out; they must not drift from the constants.
    EXPECT_NE(std::string(useCaseKinds[0]).find("até " + std::to_string(mostSimpleTransactions)), std::string::npos);
    // Both texts are searched for the number built from the constant, so changing a threshold
    // without rewriting its row fails. With the boundaries pinned above that means "até 3" and
    // "mais de 7".
    EXPECT_NE(std::string(useCaseKinds[2]).find("mais de " + std::to_string(mostAverageTransactions)),
              std::string::npos);
}

TEST(Inventory, pasted_lines_become_items_and_each_bad_line_is_reported_by_its_number)
{
    const Pasted useCases = pasteUseCases("Comprar\t9\r\n"
                                          "\n"
                                          "Pagar\t4\tcomplexo\tinclui estorno\r\n"
                                          "Consultar\tmuitas\n"
                                          "Relatório\t2\tenorme\n"
                                          "\t1\n"
                                          "Trocar senha\t0\n"
                                          "Cinco colunas\t3\t\tnota\textra\n"
                                          "Sem fim de linha\t8");
    // Good lines are kept even when others fail. An empty class column leaves the class to the
    // rule, and a line without a name still becomes an item.
    EXPECT_EQ(useCases.useCases,
              (std::vector<UseCase> {
                  {"Comprar", 9, std::nullopt, ""},
                  {"Pagar", 4, Complexity::Complex, "inclui estorno"},
                  {"", 1, std::nullopt, ""},
                  {"Sem fim de linha", 8, std::nullopt, ""},
              }));
    EXPECT_EQ(useCases.errors,
              (std::vector<std::string> {
                  "linha 4: «muitas» não vale como transações: informe um número inteiro de 1 a 1000000.",
                  "linha 5: a classe «enorme» não é «simple», «average» ou «complex».",
                  "linha 7: «0» não vale como transações: um caso de uso tem ao menos 1 transação.",
                  "linha 8: há 5 colunas; são no máximo 4: nome, interface ou transações, classe e observação.",
              }));

    // The second column is now the interface, and the class is taken as a key ("average") or as
    // the displayed word ("médio").
    const Pasted actors = pasteActors("Cliente\tinterface gráfica ou web\n"
                                      "Banco\tprotocol\taverage\n"
                                      "Correios\tAPI\tmédio\tAPI instável\n"
                                      "Fornecedor\n"
                                      "Operador\tteclado\n");
    EXPECT_EQ(actors.actors,
              (std::vector<Actor> {
                  {"Cliente", ActorInterface::Gui, std::nullopt, ""},
                  {"Banco", ActorInterface::Protocol, Complexity::Average, ""},
                  {"Correios", ActorInterface::Api, Complexity::Average, "API instável"},
              }));
    // A missing interface and an unknown one get different messages, and both list the accepted
    // words with their keys.
    EXPECT_EQ(actors.errors,
              (std::vector<std::string> {
                  "linha 4: falta a interface do ator: API (api); protocolo, terminal ou banco de dados (protocol); "
                  "interface gráfica ou web (gui).",
                  "linha 5: a interface «teclado» não é nenhuma das aceitas: API (api); protocolo, terminal ou banco "
                  "de dados (protocol); interface gráfica ou web (gui).",
              }));
}

TEST(Inventory, copied_rows_paste_back_as_the_same_items)
{
    const std::vector<Actor> actors {
        {"Cliente", ActorInterface::Gui, std::nullopt, ""},
        {"Correios", ActorInterface::Api, Complexity::Average, "API instável"},
        {"Ação ☃", ActorInterface::Protocol, std::nullopt, ""},
    };
    const std::vector<UseCase> useCases {
        {"Comprar", 9, std::nullopt, ""},
        {"Pagar", 4, Complexity::Complex, "inclui estorno"},
    };
    // Copying writes what pasting reads, so the items must survive the trip whole, with overrides,
    // notes and characters outside Latin.
    EXPECT_EQ(pasteActors(copiedRows(actors)).actors, actors);
    EXPECT_EQ(pasteUseCases(copiedRows(useCases)).useCases, useCases);
    // A tab or a line break inside a name would split the row: they become blanks.
    EXPECT_EQ(copiedRows(std::vector<UseCase> {{"Dois\tnomes\nem um", 2, std::nullopt, "a\r\nb"}}),
              "Dois nomes em um\t2\t\ta  b\n");
    // Text a spreadsheet would run, after blanks and quotes too, is copied after a
    // "'", which pasting takes off again.
    const std::vector<UseCase> formulas {
        {"=1+1", 1, std::nullopt, "-x"},
        {" =1+1", 2, std::nullopt, "\"@x\""},
        {"''=já", 3, std::nullopt, "loja = 1"},
    };
    // One apostrophe is added in front, even where the text already has some: "''=já" is copied
    // with three. In "loja = 1" the sign is not at the start, so nothing is added.
    EXPECT_EQ(copiedRows(formulas),
              "'=1+1\t1\t\t'-x\n"
              "' =1+1\t2\t\t'\"@x\"\n"
              "'''=já\t3\t\tloja = 1\n");
    // Pasting must take off exactly one apostrophe; dropping them all would turn "''=já" into
    // "=já".
    EXPECT_EQ(pasteUseCases(copiedRows(formulas)).useCases, formulas);
    // The no-break space before "+" is passed over like a plain blank. The apostrophe of
    // "'apóstrofo" stands before a letter, so it is the user's own and must be neither doubled nor
    // removed.
    const std::vector<Actor> formulaActors {{"\u00a0+55", ActorInterface::Api, std::nullopt, "'apóstrofo"}};
    EXPECT_EQ(copiedRows(formulaActors), "'\u00a0+55\tAPI\t\t'apóstrofo\n");
    EXPECT_EQ(pasteActors(copiedRows(formulaActors)).actors, formulaActors);
}
