// SPDX-License-Identifier: GPL-3.0-or-later
// --inventory with the other formats imports reads: told by content, forced by
// --inventory-format, a tracker mapped by --inventory-map; the guesses on
// standard error, the items in JSON as the list's own CSV gives them.
#include "cli/batch.h"
#include "tests/support/RunCli.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The file in a folder of the test's own.
std::string written(const QTemporaryDir &folder, const char *name, const std::string &bytes)
{
    // The path goes back as a std::string so that a test can hand it to the program as an argument
    // and look for the same text in its messages. The file lasts as long as folder does:
    // QTemporaryDir removes its contents when it is destroyed.
    const std::string path = folder.filePath(QString::fromLatin1(name)).toStdString();
    // Binary mode keeps each newline as one byte on every platform, so the program reads exactly
    // the bytes the test gave.
    std::FILE *file = std::fopen(path.c_str(), "wb");
    // EXPECT and not ASSERT: an ASSERT returns with no value, which a function that returns a
    // string does not allow. Hence the test of file by hand that follows.
    EXPECT_NE(file, nullptr);
    if (file) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    return path;
}

// Output that is not JSON parses to a null document, whose object has no items; the result is then
// an empty array, and a caller that compares its size sees 0 instead of a crash.
QJsonArray itemsOf(const std::string &json)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(json)).object()[QStringLiteral("items")].toArray();
}

// Splits at each newline and drops it. A closing newline adds no empty line: "a\nb\n" gives a and
// b, while "a\n\nb" keeps the empty one between them. An empty text gives no lines, so the size
// counts the messages written.
std::vector<std::string> linesOf(const std::string &text)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        // With no newline left, end is npos and the length is far too large; substr stops at the
        // end of the text.
        lines.push_back(text.substr(start, end - start));
        // The npos case is set apart because npos + 1 wraps to 0, which would start the loop again
        // from the first line.
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

const std::string document = "# Loja\n"
                             "\n"
                             "## UC-01: Fazer pedido\n"
                             "Atores: Cliente (web), Banco\n"
                             "### Fluxo principal\n"
                             "1. Escolhe.\n"
                             "2. Confirma.\n"
                             "3. Paga.\n"
                             "### Fluxos alternativos\n"
                             "1. Cancela.\n"
                             "## UC-02: Consultar\n"
                             "Nada numerado.\n";
// The same items as the list's CSV writes them.
const std::string sameList = "kind,name,interface,transactions\n"
                             "actor,Cliente,gui,\n"
                             "actor,Banco,gui,\n"
                             "use-case,Fazer pedido,,4\n"
                             "use-case,Consultar,,1\n";

TEST(Import, a_use_case_document_gives_the_items_its_list_would_and_says_each_guess)
{
    // Declared before the file is written and kept to the end of the test, since the folder goes
    // away with this object.
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Named .txt: told by what it holds.
    const std::string path = written(folder, "casos.txt", document);
    const Ran ran = runCli({"--inventory", path, "-f", "json"});
    ASSERT_EQ(ran.status, cli::exitOk) << ran.err;
    // The expected JSON is not spelt out: the same four items go in as the list's CSV, through
    // standard input, and the two outputs are compared. A change in the JSON's layout then leaves
    // this test alone, while a difference in an item breaks it.
    const Ran fromList = runCli({"--inventory", "-", "-f", "json"}, sameList);
    ASSERT_EQ(fromList.status, cli::exitOk) << fromList.err;
    EXPECT_EQ(ran.out, fromList.out);
    // Two actors and two use cases. Without this, two outputs equally empty of items would pass
    // the comparison above.
    EXPECT_EQ(itemsOf(ran.out).size(), 4);

    const std::vector<std::string> said = linesOf(ran.err);
    // ASSERT, because the next checks index both lines. Two is the whole count: Cliente has its
    // interface in the document, "(web)", and draws no message, while Banco has none and Consultar
    // has no steps.
    ASSERT_EQ(said.size(), 2u) << ran.err;
    // The check stops at "guessed: ", so the wording of the reason can change without breaking it;
    // the place, the kind and the name of the item cannot.
    EXPECT_TRUE(said[0].starts_with("usecasepoint-cli: " + path + ":4: actor \"Banco\": guessed: ")) << said[0];
    EXPECT_TRUE(said[1].starts_with("usecasepoint-cli: " + path
                                    + ":11: use case \"Consultar\": transactions to be given, counted as 1: "))
        << said[1];

    // From standard input as well.
    const Ran piped = runCli({"--inventory", "-", "-f", "json"}, document);
    ASSERT_EQ(piped.status, cli::exitOk) << piped.err;
    EXPECT_EQ(piped.out, ran.out);
    // With no file name to quote, the place is "standard input", with the same line number 4 as
    // for the file.
    EXPECT_TRUE(piped.err.starts_with("usecasepoint-cli: standard input:4: actor \"Banco\"")) << piped.err;
}

TEST(Import, a_uml_model_gives_its_actors_and_use_cases_told_by_content)
{
    // A UML 2 model saved as .txt: an actor the name says is another system, one
    // whose interface is a guess, a use case of three messages and one of none.
    const std::string model
        = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<xmi:XMI xmi:version=\"2.1\" xmlns:xmi=\"http://www.omg.org/XMI\"\n"
          "         xmlns:uml=\"http://www.eclipse.org/uml2/5.0.0/UML\">\n"
          "<uml:Model xmi:id=\"m\" name=\"Loja\">\n"
          " <packagedElement xmi:type=\"uml:Package\" xmi:id=\"p\" name=\"Vendas\">\n"
          "  <packagedElement xmi:type=\"uml:Actor\" xmi:id=\"a1\" name=\"Cliente\"/>\n"
          "  <packagedElement xmi:type=\"uml:Actor\" xmi:id=\"a2\" name=\"Sistema de Pagamento\"/>\n"
          "  <packagedElement xmi:type=\"uml:UseCase\" xmi:id=\"u1\" name=\"Fazer pedido\">\n"
          "   <ownedBehavior xmi:type=\"uml:Interaction\" xmi:id=\"i1\" name=\"pedido\">\n"
          "    <message xmi:id=\"g1\" name=\"escolhe\"/>\n"
          "    <message xmi:id=\"g2\" name=\"confirma\"/>\n"
          "    <message xmi:id=\"g3\" name=\"paga\"/>\n"
          "   </ownedBehavior>\n"
          "  </packagedElement>\n"
          "  <packagedElement xmi:type=\"uml:UseCase\" xmi:id=\"u2\" name=\"Consultar\"/>\n"
          "  <packagedElement xmi:type=\"uml:Association\" xmi:id=\"s1\" memberEnd=\"e1 e2\">\n"
          "   <ownedEnd xmi:id=\"e1\" type=\"a1\"/><ownedEnd xmi:id=\"e2\" type=\"u1\"/>\n"
          "  </packagedElement>\n"
          "  <packagedElement xmi:type=\"uml:Association\" xmi:id=\"s2\" memberEnd=\"e3 e4\">\n"
          "   <ownedEnd xmi:id=\"e3\" type=\"a2\"/><ownedEnd xmi:id=\"e4\" type=\"u1\"/>\n"
          "  </packagedElement>\n"
          " </packagedElement>\n"
          "</uml:Model>\n"
          "</xmi:XMI>\n";
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = written(folder, "modelo.txt", model);
    const Ran ran = runCli({"--inventory", path, "-f", "json"});
    ASSERT_EQ(ran.status, cli::exitOk) << ran.err;
    // The reference list states what the reader has to work out: api for the actor named as a
    // system, gui for the other, 3 transactions from the three messages inside the use case's
    // interaction, 1 where there is no message, and Vendas from the package around them all.
    const Ran fromList = runCli({"--inventory", "-", "-f", "json"},
                                "kind,name,interface,transactions,package\n"
                                "actor,Cliente,gui,,Vendas\n"
                                "actor,Sistema de Pagamento,api,,Vendas\n"
                                "use-case,Fazer pedido,,3,Vendas\n"
                                "use-case,Consultar,,1,Vendas\n");
    ASSERT_EQ(fromList.status, cli::exitOk) << fromList.err;
    EXPECT_EQ(ran.out, fromList.out);
    // Each item with the package the model kept it in.
    EXPECT_NE(ran.out.find(R"("name": "Consultar", "transactions": 1, "class": "simple", "set-by-hand": false, )"
                           R"("note": "", "package": "Vendas"})"),
              std::string::npos)
        << ran.out;
    // What was guessed, each with its place in the file.
    EXPECT_NE(ran.err.find(path + ":6: actor \"Cliente\": guessed: "), std::string::npos) << ran.err;
    // Consultar is the use case with no message: it is counted as 1, and the message tells the
    // user that the number is still to be given.
    EXPECT_NE(ran.err.find(path + ":15: use case \"Consultar\": transactions to be given"), std::string::npos)
        << ran.err;

    // Forced, and refused when broken, naming the file and the line.
    const Ran forced = runCli({"--inventory", path, "--inventory-format", "xmi", "-f", "json"});
    // Naming the format must change nothing when the content already told it.
    EXPECT_EQ(forced.out, ran.out);
    // The text is cut just before the model's closing tag, so both uml:Model and xmi:XMI stay open
    // and the XML is not well formed, although every item was already complete.
    const std::string broken = written(folder, "quebrado.xmi", model.substr(0, model.find("</uml:Model>")));
    const Ran refused = runCli({"--inventory", broken});
    EXPECT_EQ(refused.status, cli::exitBadInput);
    // A refused file leaves standard output empty, even though actors and use cases could be read
    // before the break; a script never gets part of a list.
    EXPECT_TRUE(refused.out.empty());
    EXPECT_NE(refused.err.find(broken), std::string::npos) << refused.err;
}

TEST(Import, a_tracker_csv_is_read_through_the_mapping_given_or_the_one_its_header_suggests)
{
    const std::string issues = "Key;Title;Type;Points\n"
                               "L-1;Fazer pedido;Story;4\n"
                               "L-2;Cliente;Persona;\n"
                               "L-3;Consultar;Story;1\n"
                               "L-4;Login quebrado;Bug;2\n";
    const Ran mapped = runCli({"--inventory", "-", "-f", "json", "--inventory-map",
                               "name=Title,kind=Type,actor=Persona,use-case=Story,transactions=Points"},
                              issues);
    ASSERT_EQ(mapped.status, cli::exitOk) << mapped.err;
    const Ran fromList = runCli(
        {"--inventory", "-", "-f", "json"},
        "kind,name,interface,transactions\nactor,Cliente,gui,\nuse-case,Fazer pedido,,4\nuse-case,Consultar,,1\n");
    // The rows come as story, persona, story, bug, while the list has the actor first; equal
    // outputs mean that the actor goes ahead of the use cases whatever row it was on.
    EXPECT_EQ(mapped.out, fromList.out);
    // The whole of standard error is compared, so a further message would fail too. Cliente's
    // interface is guessed since the tracker has no column for it, and the skipped rows are told
    // by type with their count, here one Bug.
    EXPECT_EQ(linesOf(mapped.err),
              (std::vector<std::string> {
                  "usecasepoint-cli: standard input:3: actor \"Cliente\": guessed: Suposição: interface «interface "
                  "gráfica ou web»; o arquivo não a diz.",
                  "usecasepoint-cli: standard input: linhas de outros tipos, não importadas: «Bug» (1)."}));

    // No mapping: the header's names suggest one, which is said; every type is a use case then.
    const Ran guessed = runCli({"--inventory", "-", "-f", "json"}, issues);
    ASSERT_EQ(guessed.status, cli::exitOk) << guessed.err;
    // Four, against three with the mapping: the suggested actor=actor|ator matches none of the
    // types here, so Persona and Bug rows become use cases along with the two stories.
    EXPECT_EQ(itemsOf(guessed.out).size(), 4);
    EXPECT_NE(guessed.err.find("suposição: o mapeamento das colunas é name=Title,kind=Type,actor=actor|ator,"
                               "transactions=Points."),
              std::string::npos)
        << guessed.err;
}

TEST(Import, inventory_format_forces_a_reader_and_bad_files_are_refused_naming_the_place)
{
    // A document forced through the list's reader is refused by it.
    const Ran asList = runCli({"--inventory", "-", "--inventory-format", "list"}, document);
    EXPECT_EQ(asList.status, cli::exitBadInput);
    EXPECT_NE(asList.err.find("standard input:1: column 1: «# Loja» não é uma coluna da lista"), std::string::npos)
        << asList.err;

    // err holds what is particular to a case; the closing line, which all of them share, is added
    // where the output is compared.
    struct Case {
        std::string input;
        std::vector<std::string> options;
        std::string err;
    };
    const Case cases[] {
        {"# Notas\n\nNenhum caso.\n",
         {"--inventory-format", "document"},
         "usecasepoint-cli: standard input: o documento não tem nenhum caso de uso: cada um começa por um título "
         "como «Caso de uso 3 - Emitir nota», «UC-01: Fazer pedido» ou «Use case: Place order».\n"},
        {"UC-01: A\n1. a.\nUC-01: B\n",
         {},
         "usecasepoint-cli: standard input, linha 3: o identificador «UC-01» já foi dado ao caso de uso da linha "
         "1.\n"},
        {"UC-01: " + std::string(10'000, 'n') + "\n",
         {},
         "usecasepoint-cli: standard input, linha 1: o nome passa de 500 caracteres.\n"},
        // A novel pasted into a file: no format of ours, said as such rather than as a bad column.
        {"Era uma vez um sistema\nque ninguém mediu.\n",
         {},
         "usecasepoint-cli: standard input não está em nenhum formato que o programa lê (a lista em CSV; um modelo UML "
         "(XMI); um documento de casos de uso (Markdown ou texto); o CSV de um rastreador de tarefas): não tem título "
         "de caso de uso (\"Caso de uso 1 - ...\", \"UC-01: ...\") nem cabeçalho de colunas.\n"},
        {"Title,Points\nA,1\n",
         {"--inventory-map", "name=Summary"},
         "usecasepoint-cli: standard input, linha 1: não há coluna «Summary»; as colunas são «Title», «Points».\n"},
    };
    for (const Case &c : cases) {
        // Built anew for each case, so that options of one case do not reach the next.
        std::vector<std::string> arguments {"--inventory", "-"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const Ran ran = runCli(arguments, c.input);
        EXPECT_EQ(ran.status, cli::exitBadInput);
        EXPECT_EQ(ran.out, "");
        // Compared whole: the cause comes first, then the line saying that nothing was computed.
        EXPECT_EQ(ran.err, c.err + "usecasepoint-cli: standard input: the list is refused, nothing computed\n");
    }
}

TEST(Import, options_mistakes_are_named)
{
    // The test creates no file named x. As the expected message is complete and speaks of the
    // options alone, a mistake in them has to be reported instead of any trouble with the file.
    const std::pair<std::vector<std::string>, std::string> mistakes[] {
        {{"--inventory", "x", "--inventory-format", "word"},
         "--inventory-format: unknown format \"word\" (list, xmi, document or tracker)"},
        {{"--inventory-format", "document"}, "--inventory-format needs --inventory, the file it reads"},
        {{"--batch", "-", "--inventory-map", "name=A"}, "--inventory-map needs --inventory, the file it reads"},
        {{"--inventory", "x", "--inventory-format", "document", "--inventory-map", "name=A"},
         "--inventory-map maps a tracker's columns: it cannot be used with another --inventory-format"},
        {{"--inventory", "x", "--inventory-map", "name=A,size=B"},
         "--inventory-map: «size» não é uma chave do mapeamento; as chaves são name, kind, actor, use-case, "
         "transactions, package, notes."},
    };
    for (const auto &[arguments, error] : mistakes) {
        const Ran ran = runCli(arguments);
        EXPECT_EQ(ran.status, cli::exitBadInput);
        // A mistake in the options ends with the pointer to --help, where a refused list ends by
        // saying that nothing was computed.
        EXPECT_EQ(ran.err, "usecasepoint-cli: " + error + "\nTry 'usecasepoint-cli --help' for more information.\n");
    }
}

} // namespace
