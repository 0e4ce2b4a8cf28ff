// SPDX-License-Identifier: GPL-3.0-or-later
// The list of actors and use cases as CSV: what spreadsheets save reads, every
// mistake is named by its line and column, and what is written reads back the same.

#include "imports/inventorycsv.h"

#include <gtest/gtest.h>

#include <string>

using namespace estimate;
using namespace imports;

namespace {

// The list that several tests expect or start from. Both kinds have an item with a class set by
// hand and a note beside items without, so a column read into the wrong field shows up. It is
// const: tests that need more work on a copy.
const Inventory sample {
    {
        {"Cliente", ActorInterface::Gui, std::nullopt, ""},
        {"Banco", ActorInterface::Protocol, std::nullopt, ""},
        {"Correios", ActorInterface::Api, Complexity::Average, "API instável"},
    },
    {
        {"Comprar", 9, std::nullopt, ""},
        {"Pagar", 4, Complexity::Complex, "inclui estorno"},
        {"Consultar pedido", 2, std::nullopt, ""},
    },
};

} // namespace

// Three spellings of one list must all give sample, which shows that columns are found by their
// header and not by position.
TEST(InventoryCsv, reads_columns_in_any_order_under_either_delimiter_quotes_bom_and_crlf)
{
    // The second file carries most of the leniency: a byte order mark, capitals in the header,
    // "\r\n", lines that are empty or only blanks, a quoted number with blanks inside, and
    // Portuguese words among the values. Its actors and use cases alternate, yet each list keeps
    // its own order.
    const struct {
        const char *name;
        std::string text;
    } files[] = {
        {"as written",
         "kind,name,interface,transactions,class,note\n"
         "actor,Cliente,gui,,,\n"
         "actor,Banco,protocol,,,\n"
         "actor,Correios,api,,average,API instável\n"
         "use-case,Comprar,,9,,\n"
         "use-case,Pagar,,4,complex,inclui estorno\n"
         "use-case,Consultar pedido,,2,,\n"},
        {"semicolons, another order, items mixed, blank lines",
         "\xEF\xBB\xBFNote;Class;Transactions;Interface;Name;Kind\r\n"
         "\r\n"
         ";;;gui;Cliente;actor\r\n"
         ";;9;;Comprar;use-case\r\n"
         ";;;protocol;Banco;actor\r\n"
         "inclui estorno;complex;\" 4 \";;\"Pagar\";use-case\r\n"
         "  \r\n"
         "API instável;médio;;API;Correios;ator\r\n"
         ";;2;;Consultar pedido;caso de uso\r\n"},
        {"without the optional columns",
         "kind,name,transactions,interface,note,class\n"
         "actor,Cliente,,interface gráfica ou web,,\n"
         "actor,Banco,,protocol,,\n"
         "actor,Correios,,api,API instável,average\n"
         "use-case,Comprar,9,,,\n"
         "use-case,Pagar,+4,,inclui estorno,complexo\n"
         "use-case,Consultar pedido,2,,,\n"},
    };
    for (const auto &file : files) {
        const InventoryCsvReading reading = readInventoryCsv(file.text);
        // Has to stop the loop, since the next line dereferences the optional. The message is
        // built only on failure, and it relies on a refused file having at least one error.
        ASSERT_TRUE(reading.inventory) << file.name << ": " << describe(reading.errors.front());
        EXPECT_EQ(*reading.inventory, sample) << file.name;
        EXPECT_TRUE(reading.errors.empty());
    }
}

TEST(InventoryCsv, a_header_kinds_and_interfaces_in_portuguese_read_as_the_english_ones)
{
    // The Portuguese words are taken with or without accents, in any case, with blanks or hyphens,
    // and may be mixed with the English ones in the same header or column.
    const struct {
        const char *name;
        std::string text;
    } files[] = {
        {"accented",
         "tipo;nome;interface;transações;classe;observação\n"
         "ator;Cliente;Interface gráfica;;;\n"
         "Ator;Banco;banco de dados;;;\n"
         "ATOR;Correios;API;;Médio;API instável\n"
         "caso de uso;Comprar;;9;;\n"
         "Caso de Uso;Pagar;;4;complexo;inclui estorno\n"
         "caso-de-uso;Consultar pedido;;2;;\n"},
        {"without accents, nota, mixed with english",
         "Tipo,Nome,Interface,Transacoes,Classe,Nota\n"
         "actor,Cliente,web page,,,\n"
         "Actor,Banco,Terminal,,,\n"
         "ator,Correios,api,,medio,API instável\n"
         "Use-Case,Comprar,,9,,\n"
         "use case,Pagar,,4,Complex,inclui estorno\n"
         "caso de uso,Consultar pedido,,2,,\n"},
        {"observacao",
         "kind;name;interface;transactions;class;observacao\n"
         "actor;Cliente;gui;;;\n"
         "actor;Banco;protocolo;;;\n"
         "actor;Correios;api;;average;API instável\n"
         "use-case;Comprar;;9;;\n"
         "use-case;Pagar;;4;complex;inclui estorno\n"
         "use-case;Consultar pedido;;2;;\n"},
    };
    for (const auto &file : files) {
        const InventoryCsvReading reading = readInventoryCsv(file.text);
        ASSERT_TRUE(reading.inventory) << file.name << ": " << describe(reading.errors.front());
        // The check after this one compares 50 characters: the header line with its break takes 44
        // and "actor;" the other 6.
        EXPECT_EQ(*reading.inventory, sample) << file.name;
        // Written back, the words stay the English keys older readers know.
        EXPECT_EQ(inventoryCsv(*reading.inventory, ';').substr(0, 50),
                  "kind;name;interface;transactions;class;note\nactor;")
            << file.name;
    }
    // A Portuguese name given twice is the same column twice.
    const InventoryCsvReading twice = readInventoryCsv("tipo;nome;nota;observação\n");
    // The header alone is enough to refuse the file; there is no item line in it.
    ASSERT_FALSE(twice.inventory);
    // "nota" and "observação" both mean the note column, so the second is a repeat although the
    // words differ. The message quotes the word as typed, and the column is given by its position,
    // "4", as in the other errors about a header cell.
    EXPECT_EQ(twice.errors, (std::vector<InventoryCsvError> {{1, "4", "a coluna «observação» aparece duas vezes."}}));
}

TEST(InventoryCsv, a_list_of_one_kind_needs_only_its_own_column)
{
    // With no actor in the file the interface column may be left out, and so may class and note,
    // which then read as not set.
    const InventoryCsvReading reading = readInventoryCsv("kind,name,transactions\nuse-case,Comprar,9\n");
    ASSERT_TRUE(reading.inventory);
    EXPECT_EQ(reading.inventory->useCases, (std::vector<UseCase> {{"Comprar", 9, std::nullopt, ""}}));
    // A header with no lines is a valid empty list, which is not the same as no inventory at all:
    // the optional is filled and the Inventory in it is empty.
    const InventoryCsvReading header = readInventoryCsv("kind;name\n");
    ASSERT_TRUE(header.inventory);
    EXPECT_TRUE(header.inventory->empty());
}

TEST(InventoryCsv, each_bad_line_is_named_by_line_and_column_and_no_list_comes_back)
{
    const struct {
        const char *name;
        // A std::string, because some texts contain NUL bytes and a plain C string would end at
        // the first. Those rows pass their length: 22 bytes are the two of the mark plus ten
        // characters of two bytes, and 20 are the same ten without a mark.
        std::string text;
        std::vector<InventoryCsvError> errors;
    } cases[] = {
        {"transactions zero, negative, fractional, huge, text, missing",
         "kind,name,transactions\n"
         "use-case,A,0\n"
         "use-case,B,-3\n"
         "use-case,C,2.5\n"
         "use-case,D,99999999999999999999\n"
         "use-case,E,muitas\n"
         "use-case,F,\n"
         "use-case,G,7\n",
         {
             {2, "transactions", "«0» não vale como transações: um caso de uso tem ao menos 1 transação."},
             {3, "transactions", "«-3» não vale como transações: um caso de uso tem ao menos 1 transação."},
             {4, "transactions", "«2.5» não vale como transações: informe um número inteiro de 1 a 1000000."},
             {5, "transactions", "«99999999999999999999» não vale como transações: o máximo é 1000000."},
             {6, "transactions", "«muitas» não vale como transações: informe um número inteiro de 1 a 1000000."},
             {7, "transactions", "Informe o número de transações (um número inteiro de 1 a 1000000)."},
         }},
        {"kind, interface and class",
         "kind,name,interface,transactions,class\n"
         "actor,Cliente,gui,,\n"
         "ator,Banco,teletipo,,\n"
         "actor,Correios,,,\n"
         "pessoa,Operador,gui,,\n"
         ",Sem tipo,gui,,\n"
         "actor,Gerente,gui,,enorme\n"
         "actor,Caixa,gui,3,\n"
         "use-case,Pagar,gui,4,\n",
         {
             {3, "interface",
              "a interface «teletipo» não é nenhuma das aceitas: API (api); protocolo, terminal ou banco de dados "
              "(protocol); interface gráfica ou web (gui)."},
             {4, "interface",
              "falta a interface do ator: API (api); protocolo, terminal ou banco de dados (protocol); interface "
              "gráfica ou web (gui)."},
             {5, "kind", "o tipo «pessoa» não é válido: informe «actor» ou «use-case»."},
             {6, "kind", "falta o tipo do item: informe «actor» ou «use-case»."},
             {7, "class", "a classe «enorme» não é «simple», «average» ou «complex»."},
             {8, "transactions", "um ator não tem transações: deixe a célula vazia ou mude o tipo para «use-case»."},
             {9, "interface", "um caso de uso não tem interface: deixe a célula vazia ou mude o tipo para «actor»."},
         }},
        {"shape of a line",
         "kind;name;transactions\n"
         "use-case;Comprar\n"
         "use-case;Pagar;4;extra\n"
         "use-case;\"Pagar\" já;4\n"
         "use-case;Pa\"gar;4\n"
         "use-case;\x01;4\n"
         "use-case;"
             + std::string(maxInventoryLineBytes, 'x')
             + ";4\n"
               // A quote left open takes the lines after it into its cell, as a
               // spreadsheet would, here to the end.
               "use-case;\"Pagar;4\nuse-case;Comprar;2\n",
         {
             {2, "", "a linha tem 2 valores, e o cabeçalho nomeia 3 colunas."},
             {3, "", "a linha tem 4 valores, e o cabeçalho nomeia 3 colunas."},
             {4, "name", "há texto depois das aspas que fecham o campo."},
             {5, "name", "o campo tem aspas sem estar entre aspas: escreva-o entre aspas, com \"\" para cada aspa."},
             {6, "", "a linha não é texto: o byte 10 é um NUL, um caractere de controle ou não é UTF-8."},
             {7, "", "a linha passa de 262144 bytes."},
             {8, "name",
              "as aspas abertas não se fecham: o campo iria até o fim do arquivo ou passaria do tamanho de uma "
              "linha."},
         }},
        // A quoted cell over lines is one item, named by the line it begins on;
        // a line that is not text ends it and is named on its own.
        {"an item over several lines",
         "kind;name;transactions\n"
         "use-case;\"Portal\n\nfase 2\";x\n"
         "use-case;\"Pagar\n\x01\n"
         "use-case;Comprar;y\n",
         {
             {2, "transactions", "«x» não vale como transações: informe um número inteiro de 1 a 1000000."},
             {5, "name",
              "as aspas abertas não se fecham: o campo iria até o fim do arquivo ou passaria do tamanho de uma "
              "linha."},
             {6, "", "a linha não é texto: o byte 1 é um NUL, um caractere de controle ou não é UTF-8."},
             {7, "transactions", "«y» não vale como transações: informe um número inteiro de 1 a 1000000."},
         }},
        {"empty file",
         "\n  \n",
         {{0, "",
           "o arquivo está vazio: falta o cabeçalho com as colunas (kind, name, "
           "interface, transactions, class, note, transactions-least, transactions-most, package)."}}},
        {"unknown column",
         "kind,name,transaction\n",
         {{1, "3",
           "«transaction» não é uma coluna da lista; as colunas são kind, name, interface, transactions, "
           "class, note, transactions-least, transactions-most, package."}}},
        {"column twice", "kind,name,Name\n", {{1, "3", "a coluna «Name» aparece duas vezes."}}},
        {"no kind",
         "name,transactions\nComprar,3\n",
         {{1, "",
           "falta a coluna «kind» no cabeçalho; as colunas são kind, name, interface, transactions, class, "
           "note, transactions-least, transactions-most, package."}}},
        {"not text",
         std::string("\x7F"
                     "ELF\x02\0\0",
                     7), // DEL is text; the 5th byte is not
         {{1, "",
           "a linha não é texto: o byte 5 é um NUL, um caractere de controle ou não é UTF-8. É um arquivo "
           "CSV?"}}},
        // As a spreadsheet saves "Unicode text": the encoding named, not a NUL.
        {"utf-16 with its mark",
         std::string("\xFF\xFEk\0i\0n\0d\0,\0n\0a\0m\0e\0\n\0", 22),
         {{1, "", "o arquivo é UTF-16: salve-o como UTF-8."}}},
        {"utf-16 big-endian without a mark",
         std::string("\0k\0i\0n\0d\0,\0n\0a\0m\0e\0\n", 20),
         {{1, "", "o arquivo é UTF-16: salve-o como UTF-8."}}},
    };
    for (const auto &c : cases) {
        const InventoryCsvReading reading = readInventoryCsv(c.text);
        // One bad line withholds the whole list, unlike pasting, which keeps the good lines.
        EXPECT_FALSE(reading.inventory) << c.name;
        // Comparing the full vectors also checks the order and that good lines, such as "G" with
        // 7, add no error of their own.
        EXPECT_EQ(reading.errors, c.errors) << c.name;
    }
    // The three forms of the message: line and column, line alone when the column is empty, and
    // the bare message when the line is 0.
    EXPECT_EQ(describe({4, "transactions", "o máximo é 1000000."}),
              "linha 4, coluna transactions: o máximo é 1000000.");
    EXPECT_EQ(describe({2, "", "a linha tem 2 valores."}), "linha 2: a linha tem 2 valores.");
    EXPECT_EQ(describe({0, "", "o arquivo está vazio."}), "o arquivo está vazio.");
}

TEST(InventoryCsv, a_file_of_mistakes_stops_after_the_first_hundred)
{
    std::string text = "kind,name,transactions\n";
    // Every line fails, ten times as many as the reading reports, so the limit and not the end of
    // the file must stop it.
    for (int i = 0; i < 1000; ++i)
        text += "use-case,x,0\n";
    const InventoryCsvReading reading = readInventoryCsv(text);
    EXPECT_FALSE(reading.inventory);
    // One entry more than the limit: the errors themselves and then the note that the reading
    // stopped.
    ASSERT_EQ(reading.errors.size(), maxInventoryErrors + 1);
    EXPECT_EQ(reading.errors.back(), (InventoryCsvError {0, "", "a leitura parou na linha 101, depois de 100 erros."}));
}

// The window reads a list whole before it reads its lines: a line that runs past the
// bound stops the reading there, and that is the reason given, not a file unread.
TEST(InventoryCsv, a_line_that_never_ends_is_named_as_the_reason_the_reading_stopped)
{
    // The x's alone go two bytes past both bounds added together: the longest line accepted and
    // the bytes the reader will skip to find the end of a longer one. The valid line after it is
    // there to show that it is not reached.
    const std::string text = "kind,name,transactions\nuse-case,"
        + std::string(maxInventoryLineBytes + csv::maxSkippedBytes + 2, 'x') + ",3\nuse-case,B,3\n";
    const InventoryCsvReading reading = readInventoryCsv(text);
    EXPECT_FALSE(reading.inventory);
    // The stopping point is the sum of the two bounds, so the expected text follows the constants
    // if they change.
    const std::string stop = std::to_string(maxInventoryLineBytes + csv::maxSkippedBytes);
    std::vector<std::string> said;
    // The errors are compared as the sentences describe makes of them, so the test covers the
    // wording with its line prefix.
    for (const InventoryCsvError &error : reading.errors)
        said.push_back(describe(error));
    EXPECT_EQ(said,
              (std::vector<std::string> {
                  "linha 2: a linha passa de " + std::to_string(maxInventoryLineBytes) + " bytes.",
                  "a leitura parou na linha 2, que passa de " + stop + " bytes: o resto não é lido."}));
}

TEST(InventoryCsv, written_lists_read_back_the_same)
{
    // 10,000 characters but 26,668 bytes: 3,334 of four bytes and 6,666 of two. Used as both name
    // and note it makes a line of over 53,000 bytes, still below the 262,144 a line may have, and
    // a cut inside a character would show.
    const std::string longName = [] {
        std::string name;
        for (int i = 0; i < 10'000; ++i)
            name += i % 3 ? "ç" : "𝄞"; // two and four bytes a character
        return name;
    }();
    // The copy keeps the ordinary items and adds ones whose text could be mistaken for CSV syntax,
    // for a formula or for the apostrophe that guards against one.
    Inventory awkward = sample;
    awkward.actors.push_back({"", ActorInterface::Gui, std::nullopt, ""});
    awkward.actors.push_back({"Cliente", ActorInterface::Api, Complexity::Simple, "o mesmo nome, outro papel"});
    // Blanks at the ends of a name or note are part of the text and come back, although they are
    // ignored around a number or a keyword.
    awkward.actors.push_back({" espaços nas pontas ", ActorInterface::Api, std::nullopt, " nota "});
    // Also the largest count accepted: 1,000,000 must be written in plain digits, since the reader
    // refuses forms such as "1e6".
    awkward.useCases.push_back({longName, 1'000'000, std::nullopt, longName});
    // Holds both delimiters and quotes, so the cell needs quoting whichever delimiter is used. The
    // note is nothing but two quotes, each of which has to be doubled.
    awkward.useCases.push_back({"Aspas \"duplas\", vírgulas; e ponto e vírgula", 3, std::nullopt, "\"\""});
    awkward.useCases.push_back({"=SOMA(A1:A9)", 8, std::nullopt, "+55 11"});
    awkward.useCases.push_back({"-1", 7, Complexity::Simple, "@nota"});
    // The text already looks like a guarded one. It needs an apostrophe more when written, or
    // reading would take its own away.
    awkward.useCases.push_back({"'=já guardado", 4, std::nullopt, "''+duas"});
    // An apostrophe before a letter guards nothing and stays as it is. The tab in the note must
    // survive too, unlike in copiedRows, where a tab separates the columns and turns into a blank.
    awkward.useCases.push_back({"'apóstrofo comum", 1, std::nullopt, "\tcom tab"});
    awkward.useCases.push_back({"日本語 العربية עברית", 5, std::nullopt, ""});
    awkward.useCases.push_back({" =1+1", 2, std::nullopt, "\"=A1\""});
    // Here the sign comes after an apostrophe and a blank, and in the note after a no-break space;
    // both have to come back unchanged.
    awkward.useCases.push_back({"' -1", 2, std::nullopt, "\u00a0@x"});
    // Line breaks, a blank line among them, and quotes on either side of one.
    awkward.useCases.push_back({"Portal\nfase 2", 3, std::nullopt, "primeira linha\n\n\"citação\"\nfim"});
    // A sign behind a line break, and a note made of a quote, a break and a quote: the reader must
    // not take either quote for the end of the cell.
    awkward.actors.push_back({"\n=1", ActorInterface::Gui, std::nullopt, "\"\n\""});
    // Both delimiters, because which cells need quoting depends on the one in use.
    for (const char delimiter : {',', ';'}) {
        const std::string written = inventoryCsv(awkward, delimiter);
        const InventoryCsvReading reading = readInventoryCsv(written);
        ASSERT_TRUE(reading.inventory) << describe(reading.errors.front());
        EXPECT_EQ(*reading.inventory, awkward) << delimiter;
        // Writing again must give the same bytes, so saving a list that was just opened changes
        // nothing, and guards and quotes do not pile up.
        EXPECT_EQ(inventoryCsv(*reading.inventory, delimiter), written);
    }
}

TEST(InventoryCsv, free_text_is_written_so_a_spreadsheet_never_runs_it)
{
    // "=1+2" and "-x" each get an apostrophe in front. "'=1" gets a second one, so that reading
    // gives back the first. "Loja = virtual" starts with a letter and is left alone.
    const Inventory list {{{"=1+2", ActorInterface::Gui, std::nullopt, "-x"}},
                          {{"'=1", 3, Complexity::Average, "Loja = virtual"}}};
    // With no delimiter given the comma is used. Keys such as gui and use-case are written bare;
    // the apostrophe goes only on free text.
    EXPECT_EQ(inventoryCsv(list),
              "kind,name,interface,transactions,class,note\n"
              "actor,'=1+2,gui,,,'-x\n"
              "use-case,''=1,,3,average,Loja = virtual\n");
    // A line break is kept, quoted, as a spreadsheet writes it ("\r\n" and "\r" as
    // "\n"); another control character is a blank; and the blanks and quotes a
    // spreadsheet passes over before a sign do not hide it.
    const Inventory broken {{{"Dois\nnomes", ActorInterface::Api, std::nullopt,
                              "a\r\nb\rc\x01"
                              "d"},
                             {"\r=1", ActorInterface::Api, std::nullopt, "\n+1"},
                             {" =1+1", ActorInterface::Api, std::nullopt, "\"@x\""},
                             {" \"Loja\"", ActorInterface::Api, std::nullopt, "\u3000-1"}},
                            {}};
    // The apostrophe goes before everything, line break included: "\r=1" becomes an apostrophe,
    // "\n" and "=1", quoted because of the break. " \"Loja\"" has no sign after its blank and
    // quote, so it is only quoted. The wide space U+3000 is passed over like a blank. In the
    // input, "\x01" and "d" are separate literals because a hex escape would take the d as one
    // more digit.
    EXPECT_EQ(inventoryCsv(broken, ';'),
              "kind;name;interface;transactions;class;note\n"
              "actor;\"Dois\nnomes\";api;;;\"a\nb\nc d\"\n"
              "actor;\"'\n=1\";api;;;\"'\n+1\"\n"
              "actor;' =1+1;api;;;\"'\"\"@x\"\"\"\n"
              "actor;\" \"\"Loja\"\"\";api;;;'\u3000-1\n");
}

TEST(InventoryCsv, repeated_names_and_totals_past_a_typed_count_are_kept)
{
    std::string text = "kind,name,transactions\n";
    // The same name on every line, which is allowed: repeats are kept as items and none is merged
    // or refused.
    for (int i = 0; i < 1500; ++i)
        text += "use-case,Relatório,2\n";
    const InventoryCsvReading reading = readInventoryCsv(text);
    ASSERT_TRUE(reading.inventory);
    // With 2 transactions each, all 1500 are simple and land in the first slot.
    EXPECT_EQ(totals(reading.inventory->useCases), (ClassTotals {1500, 0, 0}));
    // countsOf has to pass the 1500 on whole, without cutting it to the limit of a typed count.
    EXPECT_EQ(countsOf(totals(reading.inventory->useCases)), (Counts {1500, 0, 0}));
    // However many times the name occurs, it is listed once.
    EXPECT_EQ(repeatedNames(reading.inventory->useCases), (std::vector<std::string> {"Relatório"}));
}

TEST(InventoryCsv, a_use_cases_least_and_most_transactions_have_columns_of_their_own)
{
    // Written only when a use case has them, and read back the same.
    Inventory unsure = sample;
    // One use case gets both ends of the range and another only the upper one, so the two are
    // independent and either may be missing.
    unsure.useCases[0].leastTransactions = 6;
    unsure.useCases[0].mostTransactions = 14;
    unsure.useCases[2].mostTransactions = 5;
    const std::string written = inventoryCsv(unsure, ',');
    // Both columns appear as soon as one use case has either value, and they come after the note,
    // so the first six keep their places.
    EXPECT_EQ(written.substr(0, written.find('\n')),
              "kind,name,interface,transactions,class,note,transactions-least,transactions-most");
    // Between the likely 9 and the range 6 to 14 stand the empty class and note cells.
    EXPECT_NE(written.find("\nuse-case,Comprar,,9,,,6,14\n"), std::string::npos) << written;
    // An actor has no range, but its line still needs the empty cells: the reader refuses a line
    // whose number of values differs from the header's.
    EXPECT_NE(written.find("\nactor,Cliente,gui,,,,,\n"), std::string::npos) << written;
    const InventoryCsvReading again = readInventoryCsv(written);
    ASSERT_TRUE(again.inventory);
    EXPECT_EQ(*again.inventory, unsure);
    // With no range in the list the header stays at the six usual columns.
    EXPECT_EQ(inventoryCsv(sample, ',').find("least"), std::string::npos);

    // Portuguese names for them, and an empty cell for the likely number.
    const InventoryCsvReading portuguese = readInventoryCsv("tipo;nome;transações;Transações-Mínimo;transacoes maximo\n"
                                                            "caso de uso;Pagar;4;3;\n"
                                                            "caso de uso;Sair;1;;2\n");
    // The header mixes accents, capitals, a hyphen and a blank, and all these spellings must find
    // the same two columns.
    ASSERT_TRUE(portuguese.inventory) << describe(portuguese.errors.front());
    ASSERT_EQ(portuguese.inventory->useCases.size(), 2U);
    EXPECT_EQ(portuguese.inventory->useCases[0].leastTransactions, 3);
    // An empty cell means not given, so it reads as nullopt and not as 0, which would be an
    // invalid count.
    EXPECT_EQ(portuguese.inventory->useCases[0].mostTransactions, std::nullopt);
    EXPECT_EQ(portuguese.inventory->useCases[1].mostTransactions, 2);

    // A file and the one sentence it must produce, in the form describe gives.
    struct Case {
        const char *text;
        const char *error;
    };
    // In the first file 7 is above 3, and the error goes to the least column. In the second no
    // least is given, so the likely 5 stands in as the minimum, and the fault is put on the most
    // column with its 4. The other two show that a range cell follows the same rules as the
    // transactions cell: whole numbers only, and none for an actor.
    for (const Case c : {
             Case {"kind,name,transactions,transactions-least,transactions-most\nuse-case,Pagar,5,7,3\n",
                   "linha 2, coluna transactions-least: transações do caso de uso \"Pagar\": o mínimo 7 passa do "
                   "máximo 3; o mínimo não pode passar do máximo."},
             Case {"kind,name,transactions,transactions-most\nuse-case,Pagar,5,4\n",
                   "linha 2, coluna transactions-most: transações do caso de uso \"Pagar\": o mínimo 5 passa do "
                   "máximo 4; o mínimo não pode passar do máximo."},
             Case {"kind,name,transactions,transactions-least\nuse-case,Pagar,5,dois\n",
                   "linha 2, coluna transactions-least: «dois» não vale como transações: informe um número inteiro "
                   "de 1 a 1000000."},
             Case {"kind,name,interface,transactions-most\nactor,Cliente,gui,3\n",
                   "linha 2, coluna transactions-most: um ator não tem transações: deixe a célula vazia ou mude o "
                   "tipo para «use-case»."},
         }) {
        const InventoryCsvReading reading = readInventoryCsv(c.text);
        EXPECT_FALSE(reading.inventory) << c.text;
        // Exactly one error per file: in the first, the likely 5 also lies outside 7 to 3, but
        // that is not reported a second time. ASSERT protects front() on the next line.
        ASSERT_EQ(reading.errors.size(), 1U) << c.text;
        EXPECT_EQ(describe(reading.errors.front()), c.error);
    }
}

TEST(InventoryCsv, an_items_package_has_the_last_column_written_only_when_one_has_it)
{
    // As with the range, a list without packages is written without the column.
    EXPECT_EQ(inventoryCsv(sample, ',').find("package"), std::string::npos);
    Inventory packaged = sample;
    packaged.actors[0].package = "Vendas";
    packaged.useCases[1].package = "Vendas/Pagamentos";
    // Sets an upper end as well, to check that the package still comes after the range columns.
    packaged.useCases[1].mostTransactions = 6;
    packaged.useCases[2].package = "=Pós-venda"; // kept from running as a formula, like a name
    const std::string written = inventoryCsv(packaged, ';');
    // Nine columns: the six usual ones, the two of the range, and the package at the end.
    EXPECT_EQ(written.substr(0, written.find('\n')),
              "kind;name;interface;transactions;class;note;transactions-least;transactions-most;package");
    // Six delimiters follow gui because transactions, class, note, least and most are empty for
    // this actor.
    EXPECT_NE(written.find("\nactor;Cliente;gui;;;;;;Vendas\n"), std::string::npos) << written;
    // An actor without a package ends in an empty last cell.
    EXPECT_NE(written.find("\nactor;Banco;protocol;;;;;;\n"), std::string::npos) << written;
    EXPECT_NE(written.find("\nuse-case;Pagar;;4;complex;inclui estorno;;6;Vendas/Pagamentos\n"), std::string::npos)
        << written;
    // The package is free text, so it gets the apostrophe in front of a sign; the comparison below
    // shows that reading takes it off again.
    EXPECT_NE(written.find(";'=Pós-venda\n"), std::string::npos) << written;
    const InventoryCsvReading again = readInventoryCsv(written);
    ASSERT_TRUE(again.inventory) << describe(again.errors.front());
    EXPECT_EQ(*again.inventory, packaged);

    // The Portuguese header, in any place; an empty cell is no package.
    const InventoryCsvReading portuguese = readInventoryCsv("Pacote,tipo,nome,transações\n"
                                                            "Vendas/Pedidos,caso de uso,Pedir,3\n"
                                                            ",caso de uso,Sair,1\n");
    // Here the package is the first column and there is no range column, so its place at the end
    // is a habit of the writer and not a demand of the reader.
    ASSERT_TRUE(portuguese.inventory) << describe(portuguese.errors.front());
    ASSERT_EQ(portuguese.inventory->useCases.size(), 2U);
    // The slash is kept as part of the one string.
    EXPECT_EQ(portuguese.inventory->useCases[0].package, "Vendas/Pedidos");
    // Unlike the range, a missing package is an empty string and not nullopt.
    EXPECT_EQ(portuguese.inventory->useCases[1].package, "");
}
