// SPDX-License-Identifier: GPL-3.0-or-later
// The texts' patterns, and which language a user's preferences give.

#include "language/language.h"
#include "translations/Catalogues.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// A placeholder is replaced at each place it stands, so "%1%1" with "ab" gives "abab". One with no
// value for its number stays as written, and so does a bare percent sign, which is why "%1%%"
// keeps both of its own.
TEST(Pattern, ReplacesEachNumberOnceAndLeavesTheRest)
{
    const struct {
        const char *pattern;
        std::initializer_list<std::string_view> values;
        const char *expected;
    } cases[] = {
        {"%1 de %2", {"3", "8"}, "3 de 8"},
        {"%2 antes de %1", {"a", "b"}, "b antes de a"},
        // A value is never read as a pattern: a project may be called "%2".
        {"linha %1: %2", {"%2", "x"}, "linha %2: x"},
        {"100%", {"x"}, "100%"},
        {"%3 sem valor", {"x"}, "%3 sem valor"},
        {"PRED(25) %1%%", {"40"}, "PRED(25) 40%%"},
        {"%1%1", {"ab"}, "abab"},
        {"", {}, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(language::arg(c.pattern, c.values), c.expected) << c.pattern;
}

// Returning an empty string is how a translator says it has no text for a context; translate then
// gives back the source. The view makes this a comparison of characters, not of pointers.
std::string shout(const char *context, const char *source)
{
    if (std::string_view(context) == "Teste")
        return std::string(source) + "!";
    return {};
}

TEST(Translate, FallsBackToTheSourceWhereTheCatalogueIsSilent)
{
    EXPECT_EQ(language::translate("Teste", "olá"), "olá");
    language::installTranslator(&shout);
    EXPECT_EQ(language::translate("Teste", "olá"), "olá!");
    EXPECT_EQ(language::translate("Outro", "olá"), "olá");
    // The translator outlives the test that installs it, so each test takes its own out again;
    // left in, it would change what later tests in this process read.
    language::installTranslator(nullptr);
    EXPECT_EQ(language::translate("Teste", "olá"), "olá");
}

TEST(Translate, AKeptTextFollowsTheNextTranslator)
{
    // One pointer serves every call, so the same kept text is asked for before and after each
    // change of translator.
    static const char *const source = "linha ignorada";
    EXPECT_EQ(language::translateKept("Teste", source), "linha ignorada");
    language::installTranslator(&shout);
    EXPECT_EQ(language::translateKept("Teste", source), "linha ignorada!");
    // The addresses are compared, not the words: while the translator stays the same, two calls
    // must give back the same stored string.
    EXPECT_EQ(&language::translateKept("Teste", source), &language::translateKept("Teste", source));
    language::installTranslator(nullptr);
    EXPECT_EQ(language::translateKept("Teste", source), "linha ignorada");
}

// Outside a Messages scope this has no text to give, so the source is shown; inside one it answers
// as shout does.
std::string shoutInMessages(const char *context, const char *source)
{
    return language::wordingMessages() ? shout(context, source) : std::string();
}

// The C locale's command line: its messages translated, its output's texts as they are.
TEST(Translate, MessagesAreWordedApartWhileAScopeLasts)
{
    static const char *const source = "linha ignorada";
    // The second argument is what messagesApart reports. Installing nullptr without it, at the
    // end, turns that off again.
    language::installTranslator(&shoutInMessages, true);
    EXPECT_TRUE(language::messagesApart());
    EXPECT_EQ(language::translate("Teste", source), "linha ignorada");
    EXPECT_EQ(language::translateKept("Teste", source), "linha ignorada");
    {
        // The scope lasts as long as this object, so it needs a name: an unnamed temporary would
        // end at its own semicolon.
        const language::Messages messages;
        EXPECT_EQ(language::translate("Teste", source), "linha ignorada!");
        EXPECT_EQ(language::translateKept("Teste", source), "linha ignorada!");
        {
            // A scope can also turn the wording off inside another; when it ends, the outer
            // scope's wording is back.
            const language::Messages output(false);
            EXPECT_EQ(language::translateKept("Teste", source), "linha ignorada");
        }
        EXPECT_EQ(language::translate("Teste", source), "linha ignorada!");
        // Another thread words its own texts.
        std::string there;
        // The new thread has opened no scope, though this one is inside one. The join comes before
        // the check, as the thread writes to a local of this one.
        std::thread([&] { there = language::translate("Teste", source); }).join();
        EXPECT_EQ(there, "linha ignorada");
    }
    EXPECT_EQ(language::translateKept("Teste", source), "linha ignorada");
    language::installTranslator(nullptr);
    EXPECT_FALSE(language::messagesApart());
}

TEST(CommandLine, TheCLocaleSaysTheCoresMessagesInEnglishAndKeepsItsLabels)
{
    language::useInCommandLine(std::nullopt);
    EXPECT_EQ(language::translate("estimatefile", "o arquivo não existe"), "o arquivo não existe");
    {
        const language::Messages messages;
        EXPECT_EQ(language::translate("estimatefile", "o arquivo não existe"), "the file does not exist");
    }
    // The sources are themselves in Portuguese, so here the text stays the same even inside a
    // Messages scope.
    language::useInCommandLine(language::Language::Portuguese);
    const language::Messages messages;
    EXPECT_EQ(language::translate("estimatefile", "o arquivo não existe"), "o arquivo não existe");
    language::useInCommandLine(std::nullopt);
    language::installTranslator(nullptr);
}

TEST(Preferred, TheFirstOfEnglishAndPortugueseInTheUsersOrder)
{
    using language::Language;
    // The order of the list decides, and other languages are passed over: "de-DE", "en-GB",
    // "pt-BR" gives English. With neither language in it there is no value, which differs from a
    // default.
    const struct {
        QStringList uiLanguages;
        std::optional<Language> expected;
    } cases[] = {
        {{"C"}, std::nullopt},
        {{}, std::nullopt},
        {{"de-DE", "de"}, std::nullopt},
        {{"en-US", "en-Latn-US", "en"}, Language::English},
        {{"pt-BR", "pt"}, Language::Portuguese},
        {{"pt-PT"}, Language::Portuguese},
        {{"de-DE", "en-GB", "pt-BR"}, Language::English},
        {{"pt-BR", "en"}, Language::Portuguese},
        // Not every language whose code starts with the letters.
        {{"ena", "pta", "en"}, Language::English},
    };
    for (const auto &c : cases)
        EXPECT_EQ(language::preferred(c.uiLanguages), c.expected) << c.uiLanguages.join(u',').toStdString();

    // The system's choice falls back to Portuguese where the list names neither language; an
    // explicit choice does not look at the list.
    EXPECT_EQ(language::chosen(language::Choice::System, {"C"}), Language::Portuguese);
    EXPECT_EQ(language::chosen(language::Choice::System, {"en-US"}), Language::English);
    EXPECT_EQ(language::chosen(language::Choice::Portuguese, {"en-US"}), Language::Portuguese);
    EXPECT_EQ(language::chosen(language::Choice::English, {"pt-BR"}), Language::English);
}

} // namespace
