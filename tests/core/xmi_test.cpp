// SPDX-License-Identifier: GPL-3.0-or-later
// UML models in XMI: what the modelling tools' exports hold comes into the list
// with its packages, step counts and every guess marked, and a file that is not a
// model, is broken or hostile is refused whole, naming the file and the line.

#include "imports/xmi.h"
#include "tests/support/GeneratedStream.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

#include <string>

using namespace imports;
using estimate::ActorInterface;
using estimate::Complexity;

namespace {

// Puts the bytes behind a QIODevice, the kind of source readXmi takes for files too. The name is
// only a label: nothing is opened by it, and the expected errors below start with its default,
// "modelo.xmi".
Imported readText(const QByteArray &text, const std::string &name = "modelo.xmi")
{
    QBuffer buffer;
    buffer.setData(text);
    buffer.open(QIODevice::ReadOnly);
    return readXmi(buffer, name);
}

// The bare fixture name, not the path, goes on to readXmi, which is why an item's origin.file is
// later compared with "loja-uml2.xmi" alone.
Imported readFixture(const char *name)
{
    QFile file(QStringLiteral(USECASEPOINT_SOURCE_DIR "/tests/fixtures/xmi/") + QString::fromUtf8(name));
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and so can't stand
    // in a function that returns an Imported.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return readXmi(file, name);
}

// A model of XMI 2.1 around the given packaged elements and, after the model, stereotype applications.
QByteArray uml2(const QByteArray &elements, const QByteArray &beside = {})
{
    return "<?xml version=\"1.0\"?>\n"
           "<xmi:XMI xmi:version=\"2.1\" xmlns:xmi=\"http://www.omg.org/XMI\"\n"
           "         xmlns:uml=\"http://www.eclipse.org/uml2/5.0.0/UML\" xmlns:P=\"http://example.org/p\">\n"
           "<uml:Model xmi:id=\"model\" name=\"M\">\n"
        + elements + "</uml:Model>\n" + beside + "</xmi:XMI>\n";
}

// Looks for a part of a remark, not the whole, so a test names just the words that matter to it.
// With no remarks the answer is false, even for an empty part.
bool anyRemark(const std::vector<std::string> &remarks, const std::string &part)
{
    for (const std::string &remark : remarks)
        if (remark.find(part) != std::string::npos)
            return true;
    return false;
}

// Only for failure messages: it shows what the remarks were when none held the expected part.
std::string joined(const std::vector<std::string> &remarks)
{
    std::string all;
    for (const std::string &remark : remarks)
        all += remark + " | ";
    return all;
}

// The tables fill this by position, so the order of the fields is part of how they are written:
// two neighbouring flags swapped would still compile.
struct ActorExpected {
    const char *name;
    const char *package;
    ActorInterface interface;
    // True when nothing in the model told the interface and the graphical one was assumed; a tag,
    // a stereotype or a telling word in the name makes it false.
    bool guessed;
    // Whether a use case is tied to the actor, directly or through the actor it specializes, as
    // with Gerente in the first fixture.
    bool connected;
    const char *remark; // part of one of its remarks
};
struct UseCaseExpected {
    const char *name;
    const char *package;
    // A use case whose count is missing is still expected to carry 1, so this number means
    // something only together with `missing`.
    std::int64_t transactions;
    bool missing;
    // Also set for a use case that only extends another. It is separate from `missing`: «Renovar
    // empréstimo» has its two steps counted and is flagged all the same.
    bool abstractOrIncluded;
    // Empty unless a tag in the model names the complexity class; a count of transactions alone
    // leaves it empty.
    std::optional<Complexity> setByHand;
    const char *remark;
};

// Compares position by position, so the tables must list the items in the order the reader hands
// them back. Each row checks one remark; a test that cares about a second one looks it up itself
// afterwards.
void expectItems(const Imported &read, const std::vector<ActorExpected> &actors,
                 const std::vector<UseCaseExpected> &useCases)
{
    ASSERT_TRUE(read.ok()) << read.error;
    // Fatal, since the loop below indexes both lists with the same counter and a shorter one would
    // be read past its end.
    ASSERT_EQ(read.actors.size(), actors.size());
    for (std::size_t i = 0; i < actors.size(); ++i) {
        const ImportedActor &actor = read.actors[i];
        const ActorExpected &expected = actors[i];
        // Adds the item's name to the failures inside the loop, which would otherwise show only
        // this helper's line, the same for all rows.
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(actor.actor.name, expected.name);
        EXPECT_EQ(actor.package, expected.package);
        EXPECT_EQ(actor.actor.interface, expected.interface);
        EXPECT_EQ(actor.interfaceGuessed, expected.guessed);
        EXPECT_EQ(actor.connected, expected.connected);
        EXPECT_TRUE(anyRemark(actor.remarks, expected.remark)) << joined(actor.remarks);
        // Lines count from 1, so a 0 would mean that the actor lost its place in the file.
        EXPECT_GT(actor.origin.line, 0u);
        EXPECT_FALSE(actor.origin.file.empty());
    }
    ASSERT_EQ(read.useCases.size(), useCases.size());
    for (std::size_t i = 0; i < useCases.size(); ++i) {
        const ImportedUseCase &useCase = read.useCases[i];
        const UseCaseExpected &expected = useCases[i];
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(useCase.useCase.name, expected.name);
        EXPECT_EQ(useCase.package, expected.package);
        EXPECT_EQ(useCase.useCase.transactions, expected.transactions);
        EXPECT_EQ(useCase.transactionsMissing, expected.missing);
        EXPECT_EQ(useCase.abstractOrIncluded, expected.abstractOrIncluded);
        EXPECT_EQ(useCase.useCase.setByHand, expected.setByHand);
        EXPECT_TRUE(anyRemark(useCase.remarks, expected.remark)) << joined(useCase.remarks);
    }
}

} // namespace

TEST(Xmi, reads_a_uml2_model_with_packages_a_subject_stereotypes_and_a_tools_scenarios)
{
    const Imported read = readFixture("loja-uml2.xmi");
    expectItems(
        read,
        {
            {"Cliente", "Atores", ActorInterface::Gui, true, true, "por suposição"},
            {"Operadora de cartão", "Atores", ActorInterface::Api, false, true, "estereótipo «ExternalSystem»"},
            {"Sistema de estoque", "Atores", ActorInterface::Api, false, true, "palavra «Sistema»"},
            {"Auditor", "Atores", ActorInterface::Protocol, false, false, "nenhum caso de uso"},
            // Connected through the actor it specializes.
            {"Gerente", "Atores", ActorInterface::Gui, true, true, "por suposição"},
        },
        {
            // The tag beats the interaction's message.
            {"Fazer pedido", "Vendas/Pedidos", 6, false, false, std::nullopt, "marcação transactions = 6"},
            // Included, but an actor's too: counted as any other.
            {"Pagar", "Vendas/Pedidos", 5, false, false, std::nullopt, "passos do cenário «Pagamento aprovado»"},
            {"Aplicar cupom", "Vendas/Pedidos", 1, true, true, std::nullopt, "só estende «Fazer pedido»"},
            // Replies are the answers of a transaction, not more of them.
            {"Consultar catálogo", "Vendas/Portal", 2, false, false, std::nullopt, "mensagens de «Consulta»"},
            {"Devolver produto", "Vendas/Portal", 3, false, false, std::nullopt, "ações de «Devolução»"},
            {"Gerir cadastro", "Vendas", 1, true, true, std::nullopt, "abstrato"},
            {"Emitir relatório", "Vendas", 1, true, false, Complexity::Complex,
             "classe pela marcação complexity = complexo"},
        });
    // Auditor's second remark, since his row in the table has room for one. The tag's value is a
    // database in Portuguese words, and it gives the Protocol interface.
    EXPECT_TRUE(anyRemark(read.actors[3].remarks, "interface pela marcação interface = banco de dados"));
    // The origin leads back to the model: the element's own id, the file's name as it was given to
    // the reader, and the line where the element stands in the fixture.
    EXPECT_EQ(read.useCases[0].origin.element, "fazer-pedido");
    EXPECT_EQ(read.useCases[0].origin.file, "loja-uml2.xmi");
    EXPECT_EQ(read.useCases[0].origin.line, 19u);
}

TEST(Xmi, reads_an_eclipse_uml_file_with_implied_types_annotations_and_hrefs)
{
    expectItems(
        readFixture("pedidos.uml"),
        {
            {"Atendente", "Atendimento", ActorInterface::Gui, true, true, "por suposição"},
            // The tag beats the word of the name.
            {"API de fretes", "Atendimento", ActorInterface::Protocol, false, true, "marcação interface = protocolo"},
        },
        {
            {"Abrir chamado", "Atendimento/Central", 4, false, false, std::nullopt, "transações = 4"},
            {"Calcular frete", "Atendimento/Central", 1, true, false, std::nullopt, "a informar"},
        });
}

TEST(Xmi, reads_an_xmi_1_4_model_in_latin_1_with_property_elements_and_tag_definitions)
{
    // The expected names are UTF-8 while the fixture is Latin-1, so accented ones such as
    // «Empréstimo» match only if the reader decodes the file by its own encoding.
    expectItems(readFixture("biblioteca-uml14.xmi"),
                {
                    {"Leitor", "Empréstimo", ActorInterface::Gui, true, true, "por suposição"},
                    {"Catálogo", "Empréstimo", ActorInterface::Api, false, true, "estereótipo «sistema externo»"},
                    {"Bibliotecário", "Empréstimo", ActorInterface::Gui, true, false, "nenhum caso de uso"},
                },
                {
                    {"Emprestar livro", "Empréstimo", 5, false, false, std::nullopt, "transacoes = 5"},
                    {"Cobrar multa", "Empréstimo", 1, true, true, std::nullopt, "só incluído por «Emprestar livro»"},
                    {"Renovar empréstimo", "Empréstimo", 2, false, true, std::nullopt, "ações de «Renovação»"},
                });
}

TEST(Xmi, reads_an_xmi_1_3_model_with_tags_and_ends_as_attributes)
{
    // Here the links run backwards: the stereotype names its actor in extendedElement and the
    // tagged value its use case in modelElement, instead of sitting inside them. The association's
    // ends point by `type` to "a" and "u", which is what makes the actor connected.
    const QByteArray model
        = "<XMI xmi.version=\"1.1\" xmlns:UML=\"href://org.omg/UML/1.3\">\n"
          "<XMI.content><UML:Model xmi.id=\"m\" name=\"M\"><UML:Namespace.ownedElement>\n"
          "<UML:Stereotype xmi.id=\"s\" name=\"device\" extendedElement=\"a\"/>\n"
          "<UML:Actor xmi.id=\"a\" name=\"Leitora\"/>\n"
          "<UML:UseCase xmi.id=\"u\" name=\"Ler crachá &amp; senha\"/>\n"
          "<UML:TaggedValue xmi.id=\"t\" tag=\"complexidade\" value=\"médio\" modelElement=\"u\"/>\n"
          "<UML:Association xmi.id=\"as\"><UML:Association.connection>\n"
          "<UML:AssociationEnd xmi.id=\"e1\" type=\"a\"/><UML:AssociationEnd xmi.id=\"e2\" type=\"u\"/>\n"
          "</UML:Association.connection></UML:Association>\n"
          "</UML:Namespace.ownedElement></UML:Model></XMI.content></XMI>\n";
    // The package is empty because both items hang directly from the model, whose own name is not
    // a package. The tag gives the class but no count, so the transactions stay missing at 1 with
    // the class set to Average. The name comes back with &amp;amp; turned into a plain ampersand.
    expectItems(
        readText(model), {{"Leitora", "", ActorInterface::Protocol, false, true, "estereótipo «device»"}},
        {{"Ler crachá & senha", "", 1, true, false, Complexity::Average, "classe pela marcação complexidade = médio"}});
}

TEST(Xmi, takes_a_use_cases_transactions_from_the_strongest_evidence_it_has)
{
    // Three messages, so evidence taken from the behaviour gives 3 and the remark names «Fluxo».
    const QByteArray interaction = "<ownedBehavior xmi:type=\"uml:Interaction\" xmi:id=\"b\" name=\"Fluxo\">"
                                   "<message xmi:id=\"m1\"/><message xmi:id=\"m2\"/><message xmi:id=\"m3\"/>"
                                   "</ownedBehavior>";
    // Made so that both likely mistakes give 4: the exception comes first and has four steps, and
    // «Principal» has three steps with a fourth nested in the last. The right answer is 3, the
    // same as the interaction's messages, so it is the remark, not the number, that shows which of
    // the two was used.
    const QByteArray scenarios = "<xmi:Extension extender=\"x\"><element xmi:idref=\"u\">"
                                 "<scenario name=\"Exceção\" type=\"Exception\"><step/><step/><step/><step/></scenario>"
                                 "<scenario name=\"Principal\"><step/><step/><step><step/></step></scenario>"
                                 "</element></xmi:Extension>";
    // Each case puts `inside` within the use case and `beside` after the model, then expects one
    // winner. Where several kinds of evidence are present, the first case shows the order: a tag
    // of 9 wins over a scenario of 3 steps and a behaviour of 3 messages. A tag set aside falls
    // back to the next evidence, as "muitas" does to the 3 messages; with none left, as for "0",
    // the count is 1 and marked missing.
    const struct {
        const char *name;
        QByteArray inside, beside;
        std::int64_t transactions;
        bool missing;
        const char *remark;
    } cases[] {
        {"a stereotype's property beats scenario and behaviour", interaction,
         "<P:Caso xmi:id=\"s\" base_UseCase=\"u\" transacoes=\"9\"/>" + scenarios, 9, false, "transacoes = 9"},
        {"a tag given as an element",
         {},
         "<P:Caso xmi:id=\"s\"><base_UseCase xmi:idref=\"u\"/><transactions>7</transactions></P:Caso>",
         7,
         false,
         "transactions = 7"},
        {"a tag that is no number is set aside, with why", interaction,
         "<P:Caso xmi:id=\"s\" base_UseCase=\"u\" transactions=\"muitas\"/>", 3, false,
         "transactions = muitas posta de lado"},
        {"a tag past the rule's range is set aside",
         {},
         "<P:Caso xmi:id=\"s\" base_UseCase=\"u\" transactions=\"0\"/>",
         1,
         true,
         "transactions = 0 posta de lado"},
        // Steps nested in a step are one step; the exception's are not the basic flow's.
        {"the basic scenario's steps beat the behaviour's", interaction, scenarios, 3, false,
         "passos do cenário «Principal»"},
        {"the scenario that says it is basic beats an earlier one that says nothing",
         {},
         "<xmi:Extension extender=\"x\"><element xmi:idref=\"u\"><scenario name=\"Rascunho\"><step/></scenario>"
         "<scenario name=\"Fluxo\" type=\"Basic Path\"><step/><step/></scenario></element></xmi:Extension>",
         2,
         false,
         "passos do cenário «Fluxo»"},
        {"the behaviour's messages when nothing else", interaction, {}, 3, false, "mensagens de «Fluxo»"},
        {"nothing: to be given", {}, {}, 1, true, "transações a informar"},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.name);
        const Imported read = readText(uml2("<packagedElement xmi:type=\"uml:UseCase\" xmi:id=\"u\" name=\"Caso\">"
                                                + each.inside + "</packagedElement>\n",
                                            each.beside));
        ASSERT_TRUE(read.ok()) << read.error;
        // Stops the test before the [0] below if the use case was dropped or read twice.
        ASSERT_EQ(read.useCases.size(), 1u);
        EXPECT_EQ(read.useCases[0].useCase.transactions, each.transactions);
        EXPECT_EQ(read.useCases[0].transactionsMissing, each.missing);
        EXPECT_TRUE(anyRemark(read.useCases[0].remarks, each.remark)) << joined(read.useCases[0].remarks);
    }
}

TEST(Xmi, takes_an_actors_interface_from_a_tag_a_stereotype_or_a_plain_word_else_guesses)
{
    // The remark is checked besides the interface because different evidence can give the same
    // answer: a tag, an unknown stereotype and a bare name all end in Gui here, and only the flag
    // and the remark tell them apart.
    const struct {
        const char *name, *actorName;
        QByteArray beside;
        ActorInterface interface;
        bool guessed;
        const char *remark;
    } cases[] {
        {"a tag beats the name", "Sistema X", "<P:Ator xmi:id=\"s\" base_Actor=\"a\" interface=\"humano\"/>",
         ActorInterface::Gui, false, "marcação interface = humano"},
        {"a tag in the window's words", "Alguém", "<P:Ator xmi:id=\"s\" base_Actor=\"a\" tipo=\"terminal\"/>",
         ActorInterface::Protocol, false, "marcação tipo = terminal"},
        {"a stereotype", "Alguém", "<P:Database xmi:id=\"s\" base_Actor=\"a\"/>", ActorInterface::Protocol, false,
         "estereótipo «Database»"},
        {"a stereotype named in two words", "Alguém", "<P:ExternalSystem xmi:id=\"s\" base_Actor=\"a\"/>",
         ActorInterface::Api, false, "estereótipo «ExternalSystem»"},
        {"an unknown stereotype says nothing", "Alguém", "<P:Importante xmi:id=\"s\" base_Actor=\"a\"/>",
         ActorInterface::Gui, true, "por suposição"},
        {"the word API", "API de pagamentos", {}, ActorInterface::Api, false, "palavra «API»"},
        {"the word System", "Billing System", {}, ActorInterface::Api, false, "palavra «System»"},
        {"the word Banco", "Banco central", {}, ActorInterface::Protocol, false, "palavra «Banco»"},
        // Only whole words: "Sistematizador" is a person.
        {"part of a word is no word", "Sistematizador", {}, ActorInterface::Gui, true, "por suposição"},
        {"nothing: a person at a graphical interface, guessed",
         "Vendedor",
         {},
         ActorInterface::Gui,
         true,
         "por suposição"},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.name);
        // The use case is there because a model without one is refused, whatever its actors. The
        // first literal is wrapped in a QByteArray so that + joins text; a literal and a const
        // char * can't be added.
        const Imported read
            = readText(uml2(QByteArray("<packagedElement xmi:type=\"uml:Actor\" xmi:id=\"a\" name=\"") + each.actorName
                                + "\"/>\n<packagedElement xmi:type=\"uml:UseCase\" xmi:id=\"u\" "
                                  "name=\"C\"/>\n",
                            each.beside));
        ASSERT_TRUE(read.ok()) << read.error;
        ASSERT_EQ(read.actors.size(), 1u);
        EXPECT_EQ(read.actors[0].actor.interface, each.interface);
        EXPECT_EQ(read.actors[0].interfaceGuessed, each.guessed);
        EXPECT_TRUE(anyRemark(read.actors[0].remarks, each.remark)) << joined(read.actors[0].remarks);
        // The model has a use case but no association, so being in the same model must not count
        // as being connected.
        EXPECT_FALSE(read.actors[0].connected);
    }
}

TEST(Xmi, keeps_a_name_of_ten_thousand_characters_and_cuts_a_longer_one_with_a_remark)
{
    // Five characters that take six UTF-16 units and ten bytes of UTF-8, repeated 2000 times:
    // 10,000 characters, 12,000 units, 20,000 bytes. A limit counted in units or bytes would cut
    // this name too early, perhaps in the middle of a character.
    const QString tenThousand = QString(QStringLiteral("Ação😀")).repeated(2000);
    // Guards the test's own data: toUcs4 counts whole characters, where QString::size would give
    // 12,000.
    ASSERT_EQ(tenThousand.toUcs4().size(), 10'000);
    for (const bool longer : {false, true}) {
        // Three characters more make the 10,003 that the remark reports, and cutting them off must
        // give back exactly the name at the limit.
        const QString name = longer ? tenThousand + QStringLiteral("ção") : tenThousand;
        const Imported read = readText(
            uml2("<packagedElement xmi:type=\"uml:UseCase\" xmi:id=\"u\" name=\"" + name.toUtf8() + "\"/>\n"));
        ASSERT_TRUE(read.ok()) << read.error;
        EXPECT_EQ(read.useCases[0].useCase.name, tenThousand.toStdString());
        // Works both ways: the remark must be there for the longer name and absent for the one
        // that just fits.
        EXPECT_EQ(anyRemark(read.useCases[0].remarks, "nome cortado em 10000 caracteres; no modelo tem 10003"), longer);
    }
}

TEST(Xmi, refuses_what_is_no_model_or_is_broken_naming_the_file_and_line)
{
    const QByteArray useCase = "<packagedElement xmi:type=\"uml:UseCase\" xmi:id=\"u\" name=\"C\"/>\n";
    const struct {
        const char *name;
        QByteArray text;
        const char *error;
    } cases[] {
        {"empty", "", "modelo.xmi: o arquivo está vazio."},
        {"plain text", "Casos de uso: comprar, pagar\n", "modelo.xmi, linha 1: não é um modelo UML em XMI, nem XML"},
        {"another kind of XML", "<?xml version=\"1.0\"?>\n<html><body/></html>",
         "modelo.xmi, linha 2: não é um modelo UML em XMI: o documento é um <html>."},
        {"truncated", uml2(useCase).left(200), "modelo.xmi, linha 4: o arquivo acaba no meio do modelo"},
        {"broken", uml2(useCase).replace("</uml:Model>", "</uml:Modelo>"),
         "modelo.xmi, linha 6, coluna 13: o XML está malformado"},
        {"an entity declared",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE XMI [\n<!ENTITY nome \"Comprar\">\n]>\n" + uml2(useCase).mid(22),
         "modelo.xmi, linha 4: o documento declara entidades"},
        {"more after the model", uml2(useCase) + "<!-- fim -->\n<?pi ok?>\n<outro/>",
         "modelo.xmi, linha 10, coluna 8: o XML está malformado"},
        {"no use case", uml2("<packagedElement xmi:type=\"uml:Actor\" xmi:id=\"a\" name=\"A\"/>\n"),
         "o modelo não tem nenhum caso de uso (atores: 1)."},
        {"a repeated id, named with both lines",
         uml2(useCase
              + "<packagedElement xmi:type=\"uml:Package\" xmi:id=\"p\" name=\"P\">\n"
                "<packagedElement xmi:type=\"uml:Actor\" xmi:id=\"u\" name=\"A\"/>\n</packagedElement>\n"),
         "modelo.xmi, linha 7: o identificador xmi:id repete o da linha 5"},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.name);
        const Imported read = readText(each.text);
        EXPECT_FALSE(read.ok());
        EXPECT_NE(read.error.find(each.error), std::string::npos) << read.error;
        // A refusal keeps nothing: items read before the error, such as the use case ahead of the
        // repeated id, must not come out beside it.
        EXPECT_TRUE(read.actors.empty() && read.useCases.empty() && read.warnings.empty());
    }
}

TEST(Xmi, reads_the_same_whatever_the_size_of_the_devices_reads)
{
    // Qt, fed by chunks, ends the document where the root ends if a chunk ends there too.
    class Trickle : public QBuffer
    {
    protected:
        // Hands over one byte at most, however many are asked for, so a chunk can end at any byte,
        // the root's last one included. A request for 0 still gives 0.
        qint64 readData(char *data, qint64 size) override { return QBuffer::readData(data, std::min<qint64>(size, 1)); }
    };
    const QByteArray model = uml2("<packagedElement xmi:type=\"uml:UseCase\" xmi:id=\"u\" name=\"C\"/>\n");
    // Four things that may not follow the root: a comment with a double hyphen inside, an element
    // after allowed comments and instructions, a comment left open, and bare text.
    for (const QByteArray &after : {QByteArray("<!-- -- -->"), QByteArray("<!-- fim -->\n<?pi ok?>\n<outro/>"),
                                    QByteArray("<!-- fim"), QByteArray("x")}) {
        Trickle trickle;
        trickle.setData(model + after);
        trickle.open(QIODevice::ReadOnly);
        const Imported read = readXmi(trickle, "modelo.xmi");
        EXPECT_NE(read.error.find("linha 7: há mais que comentários depois do fim do modelo."), std::string::npos)
            << after.constData() << ": " << read.error;
        // Only the refusal is compared, not its words: read whole, the same tail can be reported
        // as malformed XML at its own line, as the "more after the model" case expects.
        EXPECT_FALSE(readText(model + after).ok()) << after.constData();
    }
    // Blanks, comments and instructions may follow, in the file's encoding; a
    // character cut at the very end is passed over, as Qt does reading it whole.
    const auto utf16 = [](const QByteArray &text) {
        // Puts the FF FE mark in front and copies the units as they lie in memory, two bytes each,
        // so it counts on a little-endian machine. The model's XML declaration names no encoding,
        // which leaves the mark to tell it.
        const QString decoded = QString::fromUtf8(text);
        return QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char *>(decoded.utf16()), decoded.size() * 2);
    };
    // Pairs of a document and its allowed tail. The UTF-16 tail loses its first two bytes because
    // the mark belongs at the start of the file, not again in the middle. E2 82 are the first two
    // bytes of a character that takes three.
    const QByteArray models[][2] {
        {model, "<!-- fim -->\n<?pi ok?>\n"},
        {model, "  \n"},
        {model, "\n\xE2\x82"},
        {utf16(model), utf16("\r\n<!-- fim -->\r\n").mid(2)},
    };
    for (const auto &[file, after] : models) {
        Trickle trickle;
        trickle.setData(file + after);
        trickle.open(QIODevice::ReadOnly);
        const Imported read = readXmi(trickle, "modelo.xmi");
        EXPECT_TRUE(read.ok()) << after.toHex().constData() << ": " << read.error;
        const Imported whole = readText(file + after);
        EXPECT_TRUE(whole.ok()) << after.toHex().constData() << ": " << whole.error;
        // Being accepted is not enough: one byte at a time and all at once must give equal use
        // cases.
        EXPECT_EQ(read.useCases, whole.useCases);
    }
}

TEST(Xmi, refuses_hostile_files_quickly_and_in_bounded_memory)
{
    // A billion laughs: ten entities of ten each, 10^9 characters if expanded.
    QByteArray laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE XMI [\n<!ENTITY l0 \"ha\">\n";
    // Each entity is ten references to the one before, so nine short lines multiply the first text
    // by 10^9.
    for (int i = 1; i <= 9; ++i) {
        laughs += "<!ENTITY l" + QByteArray::number(i) + " \"";
        for (int j = 0; j < 10; ++j)
            laughs += "&l" + QByteArray::number(i - 1) + ";";
        laughs += "\">\n";
    }
    laughs += "]>\n<XMI xmi.version=\"1.2\"><XMI.content><UML:UseCase xmi.id=\"u\" name=\"&l9;\"/></XMI.content></XMI>";
    const Imported billion = readText(laughs);
    EXPECT_NE(billion.error.find("linha 13: o documento declara entidades"), std::string::npos) << billion.error;

    // A hundred thousand levels, made as they are read.
    GeneratedStream deep("<XMI xmi.version=\"1.2\">", "<a>", 100'000, "");
    // Each level is three bytes, so the bound of 10,000 is reached after some 30,000 of the
    // 300,000 on offer. The 200,000 allowed below leaves room for reading ahead and still shows
    // that the reader stopped early.
    const Imported nested = readXmi(deep, "fundo.xmi");
    EXPECT_NE(nested.error.find("fundo.xmi, linha 1: os elementos se aninham em mais de 10000 níveis."),
              std::string::npos)
        << nested.error;
    EXPECT_LT(deep.produced(), 200'000) << "stops at the bound, not at the end";

    // One stereotype applied to the same use case two thousand times over, with a
    // hundred values of a kilobyte: 200 MB of copies, refused at 64 MiB.
    const QByteArray subjects = QByteArray("u ").repeated(2000);
    // The file itself is little more than 100 KB; the size comes from copying the hundred values
    // once for each of the 2000 mentions of "u". A limit on the input's size alone would let it
    // through.
    const QByteArray value = "<transactions>" + QByteArray(1000, '1') + "</transactions>";
    const Imported copies
        = readText(uml2("<packagedElement xmi:type=\"uml:UseCase\" xmi:id=\"u\" name=\"C\"/>\n",
                        "<P:Caso base_UseCase=\"" + subjects + "\">" + value.repeated(100) + "</P:Caso>\n"));
    EXPECT_NE(copies.error.find("as marcações e estereótipos sobre os atores e casos de uso passam de 64 MiB"),
              std::string::npos)
        << copies.error;

    // One attribute that never ends: refused at 16 MiB read, not buffered to the end of 200 MiB.
    GeneratedStream endless("<XMI xmi.version=\"1.2\"><XMI.content><UML:UseCase name=\"", QByteArray(1024, 'x'),
                            200 * 1024, "\"/>");
    const Imported token = readXmi(endless, "grande.xmi");
    EXPECT_NE(token.error.find("grande.xmi, linha 1: um só elemento ou texto passa de 16 MiB."), std::string::npos)
        << token.error;
    // One MiB above the limit, as room for what is read ahead; taking in the whole attribute would
    // produce 200 MiB.
    EXPECT_LT(endless.produced(), 17 * 1024 * 1024);
}

TEST(Xmi, finds_a_repeated_id_far_apart_or_given_to_every_element)
{
    const QByteArray head = "<?xml version=\"1.0\"?>\n<uml:Model xmlns:uml=\"http://www.eclipse.org/uml2/5.0.0/UML\" "
                            "xmlns:xmi=\"http://www.omg.org/XMI\" name=\"M\">\n"
                            "<packagedElement xmi:type=\"uml:UseCase\" xmi:id=\"u\" name=\"C\"/>\n";
    // Classes are neither actors nor use cases and never reach the result, yet their ids must be
    // unique too.
    const auto element
        = [](const QByteArray &id) { return "<packagedElement xmi:type=\"uml:Class\" xmi:id=\"" + id + "\"/>\n"; };
    // Far apart, in different blocks of those kept; and one id given to every element.
    GeneratedStream apart(
        head, [&](qint64 i) { return element("c" + QByteArray::number(i == 70'000 ? 3 : i)); }, 80'000,
        "</uml:Model>\n");
    const Imported far = readXmi(apart, "m.uml");
    EXPECT_NE(far.error.find("m.uml, linha 70004: o identificador xmi:id repete o da linha 7;"), std::string::npos)
        << far.error;
    GeneratedStream same(head, element("x"), 100'000, "</uml:Model>\n");
    const Imported every = readXmi(same, "m.uml");
    EXPECT_NE(every.error.find("m.uml, linha 5: o identificador xmi:id repete o da linha 4;"), std::string::npos)
        << every.error;
}

TEST(Xmi, reads_a_large_model_as_it_streams)
{
    // 20,000 use cases among 200,000 classes (some 12 MB), never whole in memory.
    const QByteArray head = "<?xml version=\"1.0\"?>\n<uml:Model xmlns:uml=\"http://www.eclipse.org/uml2/5.0.0/UML\" "
                            "xmlns:xmi=\"http://www.omg.org/XMI\" name=\"Grande\">\n"
                            "<packagedElement xmi:type=\"uml:Package\" name=\"P\">\n";
    // Eleven lines for each round: one use case and ten classes that must be passed over without
    // shifting the line count. None of them has an xmi:id, so the id is optional.
    const QByteArray body = "<packagedElement xmi:type=\"uml:UseCase\" name=\"Caso\"/>\n"
        + QByteArray("<packagedElement xmi:type=\"uml:Class\" name=\"Classe\"/>\n").repeated(10);
    GeneratedStream stream(head, body, 20'000, "</packagedElement>\n</uml:Model>\n");
    const Imported read = readXmi(stream, "grande.uml");
    ASSERT_TRUE(read.ok()) << read.error;
    ASSERT_EQ(read.useCases.size(), 20'000u);
    // The last use case still knows its package after all the rest has streamed by; the model's
    // name, "Grande", is not part of the path.
    EXPECT_EQ(read.useCases.back().package, "P");
    // Three lines of head, 19,999 full rounds of eleven lines, then the first line of the last
    // round: 219,993.
    EXPECT_EQ(read.useCases.back().origin.line, 3u + 11 * 19'999 + 1);
}

TEST(Xmi, tells_a_model_from_other_files_by_its_first_bytes)
{
    // The heads stop after a start tag or so, as the first bytes of a file would, so the answer
    // can't depend on the document being complete. The CSV case holds "<XMI" in the middle of a
    // line: the word must open the document to count.
    const struct {
        const char *name;
        // A std::string and not a const char *, because the UTF-16 head has zero bytes in it. Its
        // length is given by hand: two bytes of mark and five characters of two bytes each make
        // 12.
        std::string head;
        bool model;
    } cases[] {
        {"XMI 2", "<?xml version=\"1.0\"?>\n<xmi:XMI xmi:version=\"2.1\" xmlns:xmi=\"http://www.omg.org/XMI\">", true},
        {"XMI 1 with a byte order mark", "\xEF\xBB\xBF<?xml version=\"1.0\"?><XMI xmi.version=\"1.2\">", true},
        {"Eclipse", "<uml:Model xmlns:uml=\"http://www.eclipse.org/uml2/5.0.0/UML\">", true},
        {"UTF-16", std::string("\xFF\xFE<\0X\0M\0I\0 \0", 12), true},
        {"another XML", "<?xml version=\"1.0\"?><html><body>", false},
        {"a CSV naming XMI", "kind,name\nuse-case,<XMI export\n", false},
        {"empty", "", false},
    };
    for (const auto &each : cases)
        EXPECT_EQ(looksLikeXmi(each.head), each.model) << each.name;
}
