// SPDX-License-Identifier: GPL-3.0-or-later
// The command line in the user's language: the built program run with LANGUAGE and
// LANG as a terminal sets them, since main() is where the language is chosen.

#include "estimatefile/estimatefile.h"
#include "tests/support/PortugueseAcronyms.h"
#include "tests/support/RunCli.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include <regex>
#include <set>
#include <sstream>

#ifndef USECASEPOINT_CLI
#error "USECASEPOINT_CLI must name the built usecasepoint-cli"
#endif

namespace {

// What a terminal says of the user's language.
struct Locale {
    const char *language; // LANGUAGE, or nullptr for none
    const char *lang; // LANG
    // Not handed to the program: runBuilt sets the two variables above, and this field tells the
    // tests what to expect from them.
    bool portuguese; // whether the messages should be in Portuguese
};
// False although tables and JSON labels are Portuguese under this locale: the field speaks of the
// messages on standard error, which are English here.
constexpr Locale cLocale {nullptr, "C", false};
// LANG stays C, so the texts are Portuguese while numbers keep the point. That makes it a
// different case from portugueseByLang, where the decimal separator is the comma as well.
constexpr Locale portuguese {"pt_BR", "C", true};
constexpr Locale portugueseByLang {nullptr, "pt_BR.UTF-8", true};
// Unlike cLocale, this asks for English by name, and so the table and the JSON labels are English
// too, not just the messages.
constexpr Locale english {"en", "C", false};
constexpr Locale englishByLang {nullptr, "en_US.UTF-8", false};
// A language for which English messages are expected, as for any user whose language is neither of
// the two.
constexpr Locale german {nullptr, "de_DE.UTF-8", false};

Ran runBuilt(const Locale &locale, const QStringList &arguments)
{
    // Starts from the environment of the test run, as the program may need the rest of it to
    // start, and then replaces what decides the language.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL, LC_MESSAGES and LC_NUMERIC go ahead of LANG, and LANGUAGE ahead of them for
    // messages. Left in place, the settings of whoever runs the tests would override the locale
    // under test.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANG"})
        environment.remove(QString::fromLatin1(name));
    // For nullptr the variable stays absent, which is not the same case as one that is set.
    if (locale.language)
        environment.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(locale.language));
    environment.insert(QStringLiteral("LANG"), QString::fromLatin1(locale.lang));
    QProcess cli;
    cli.setProcessEnvironment(environment);
    // The arguments go to the process as they are, with no shell between, so "1;2;3;4;5;0;1;2"
    // reaches the program in one piece.
    cli.start(QStringLiteral(USECASEPOINT_CLI), arguments);
    Ran ran;
    // waitForFinished also fails when the program could not be started. After that, after 30
    // seconds or after a crash the result keeps its initial state with no output, since exitCode()
    // means something for a normal exit alone.
    if (!cli.waitForFinished(30000) || cli.exitStatus() != QProcess::NormalExit)
        return ran;
    ran.status = cli.exitCode();
    ran.out = cli.readAllStandardOutput().toStdString();
    ran.err = cli.readAllStandardError().toStdString();
    return ran;
}

// Lets a test keep one list of arguments for runCli, which takes std::string, and for runBuilt,
// which takes Qt's strings; the bytes are read as UTF-8.
QStringList qArguments(const std::vector<std::string> &arguments)
{
    QStringList list;
    for (const std::string &argument : arguments)
        list << QString::fromStdString(argument);
    return list;
}

// The line that closes a message about a mistake in the options, in the language the locale
// expects; callers add it to the message itself.
std::string tryHelp(const Locale &locale)
{
    return locale.portuguese ? "Experimente 'usecasepoint-cli --help' para mais informações.\n"
                             : "Try 'usecasepoint-cli --help' for more information.\n";
}

TEST(Language, a_mistake_is_said_in_the_users_language_with_the_same_exit_status)
{
    // One row is run under all six locales, so each needs its text in both languages. Neither text
    // has the program's name or the closing line, which are added in the comparison.
    struct Case {
        std::vector<std::string> arguments;
        std::string english; // today's message
        std::string portuguese;
    };
    const std::vector<Case> cases {
        {{"--actor", "1,2,3"},
         "Unknown option 'actor'. Did you mean --actors?",
         "Opção desconhecida 'actor'. Você quis dizer --actors?"},
        {{"--format", "xml"},
         "--format: unknown format \"xml\" (table, json or csv)",
         "--format: formato desconhecido \"xml\" (table, json ou csv)"},
        {{"-a", "1,2"},
         "--actors: missing value: 2 values given, 3 expected, separated by commas",
         "--actors: faltam valores: 2 valores em vez de 3, separados por vírgulas"},
        {{"-e", "1;2;3;4;5;0;1;2"},
         "--environmental: values are separated by commas, not by \";\": write \"1,2,3,4,5,0,1,2\"",
         "--environmental: os valores são separados por vírgulas, não por \";\": escreva \"1,2,3,4,5,0,1,2\""},
        {{"--hours-per-day", "0", "-a", "1,1,1"},
         "--hours-per-day: \"0\" is not above 0",
         "--hours-per-day: \"0\" não é maior que 0"},
        // A number that reads two ways is refused in either convention, never guessed.
        {{"--cost-per-hour", "1.000", "-a", "1,1,1"},
         "--cost-per-hour: \"1.000\" could have a thousands or a decimal separator: write 1000 or 1.0",
         "--cost-per-hour: \"1.000\" pode ter separador de milhar ou decimal: escreva 1000 ou 1.0"},
        {{"--hours-per-month", "1,000", "-a", "1,1,1"},
         "--hours-per-month: \"1,000\" could have a thousands or a decimal separator: write 1000 or 1,0",
         "--hours-per-month: \"1,000\" pode ter separador de milhar ou decimal: escreva 1000 ou 1,0"},
        {{"--batch", "x.csv", "-a", "1,1,1"},
         "--actors cannot be used with --batch: the file gives each project's inputs",
         "--actors não pode ser usada com --batch: o arquivo traz as entradas de cada projeto"},
        {{"--actors"}, "Missing value after '--actors'.", "Falta um valor depois de '--actors'."},
    };
    // Nine mistakes under six locales make 54 runs. The status and the empty standard output do
    // not depend on the locale, so a script can rely on them whatever the user's language.
    for (const Case &c : cases) {
        for (const Locale &locale : {cLocale, english, englishByLang, german, portuguese, portugueseByLang}) {
            const Ran ran = runBuilt(locale, qArguments(c.arguments));
            EXPECT_EQ(ran.status, 2) << c.arguments.front();
            // Compared whole and not searched for a phrase: a second message, or a closing line
            // left in the other language, fails as well.
            EXPECT_EQ(ran.err,
                      "usecasepoint-cli: " + (locale.portuguese ? c.portuguese : c.english) + '\n' + tryHelp(locale))
                << "LANGUAGE=" << (locale.language ? locale.language : "") << " LANG=" << locale.lang;
            EXPECT_EQ(ran.out, "");
        }
    }
}

TEST(Language, a_batch_reports_its_bad_rows_in_the_users_language_and_still_computes_the_others)
{
    // The X's are replaced by random characters and the .csv after them is kept, so the program
    // gets a name with the usual extension.
    QTemporaryFile batch(QDir::tempPath() + QStringLiteral("/XXXXXX.csv"));
    ASSERT_TRUE(batch.open());
    batch.write("project,method,actors-1,actors-2,actors-3\nLoja,karner,1,2,3\nBanco,karner,1,2,1001\n"
                "Casa,marte,1,1,1\n");
    // Closing flushes the text to disk before another process reads it; the file itself stays
    // until the object is destroyed.
    batch.close();
    const QStringList arguments {QStringLiteral("--batch"), batch.fileName()};
    const Ran english = runBuilt(cLocale, arguments);
    // The qualified name is needed: the variable declared on this line is already in scope in its
    // own initialiser and hides the constant.
    const Ran portuguese = runBuilt(::portuguese, arguments);
    // Status 3 stands for a batch that was computed in part, here one row of three.
    EXPECT_EQ(english.status, 3);
    EXPECT_EQ(portuguese.status, 3);
    // What is translated stays on standard error; the computed row is the same bytes in both
    // languages.
    EXPECT_EQ(portuguese.out, english.out);
    const std::string name = batch.fileName().toStdString();
    EXPECT_NE(english.err.find("; row skipped\n"), std::string::npos) << english.err;
    EXPECT_NE(english.err.find(name + ": 2 of 3 rows skipped\n"), std::string::npos) << english.err;
    EXPECT_NE(english.err.find(":3: column actors-3: \"1001\" is outside 0 to 1000; row skipped\n"), std::string::npos)
        << english.err;
    // The three actor columns are in the header and so do not appear among those counted as 0.
    // Neighbouring columns are told as ranges instead of one by one.
    EXPECT_NE(english.err.find("count as 0: use-cases-1 to use-cases-3, F1 to F8, T01 to T13\n"), std::string::npos)
        << english.err;
    EXPECT_NE(portuguese.err.find("; linha ignorada\n"), std::string::npos) << portuguese.err;
    EXPECT_NE(portuguese.err.find(name + ": aviso: as colunas ausentes contam como 0: "), std::string::npos)
        << portuguese.err;
    EXPECT_NE(portuguese.err.find(name + ": ignoradas: 2 de 3 linhas\n"), std::string::npos) << portuguese.err;
    // The row's own problem too, in the words the window and the history use.
    for (const char *said : {":3: coluna actors-3: «1001» fora de 0 a 1000; linha ignorada\n",
                             ":4: coluna method: método desconhecido «marte» (karner ou adaptado); linha ignorada\n",
                             "contam como 0: use-cases-1 a use-cases-3, F1 a F8, T01 a T13\n"})
        EXPECT_NE(portuguese.err.find(said), std::string::npos) << said << "\nin\n" << portuguese.err;
}

TEST(Language, hints_for_a_misgiven_file_and_a_misspelt_column_come_in_the_users_language)
{
    // Two mistakes, each in its own file: a good history given where an estimate or a batch
    // belongs, and a batch whose column name lacks one letter.
    QTemporaryFile history(QDir::tempPath() + QStringLiteral("/XXXXXX.csv"));
    QTemporaryFile misspelt(QDir::tempPath() + QStringLiteral("/XXXXXX.csv"));
    ASSERT_TRUE(history.open() && misspelt.open());
    // Semicolons and Portuguese column names, so the hint has to recognise a history by what its
    // header says. The file's name is random and gives nothing away.
    history.write("projeto;ptuc;horas reais\nLoja;100;2000\n");
    misspelt.write("project;use-case-1\nLoja;3\n");
    history.close();
    misspelt.close();
    const std::string path = history.fileName().toStdString();
    const struct {
        Locale locale;
        std::string historyHint;
        std::string meant;
    } cases[] = {
        {cLocale, "; it looks like a history of finished projects (CSV): give it as --history " + path + "\n",
         ":1: header row: column 2: unknown column \"use-case-1\"; did you mean \"use-cases-1\"?\n"},
        {portuguese, "; parece um histórico de projetos concluídos (CSV): informe-o com --history " + path + "\n",
         ":1: linha de cabeçalho: coluna 2: coluna desconhecida «use-case-1»; você quis dizer «use-cases-1»?\n"},
    };
    for (const auto &c : cases) {
        // Given as an estimate file, with no option before it. The check looks at the end of the
        // message, where the hint is, and leaves its opening free.
        const Ran given = runBuilt(c.locale, {history.fileName()});
        EXPECT_EQ(given.status, 2);
        EXPECT_TRUE(given.err.ends_with(c.historyHint)) << given.err;
        // The same hint is due when the file comes through --batch.
        const Ran batched = runBuilt(c.locale, {QStringLiteral("--batch"), history.fileName()});
        EXPECT_EQ(batched.status, 2);
        EXPECT_TRUE(batched.err.ends_with(c.historyHint)) << batched.err;
        const Ran column = runBuilt(c.locale, {QStringLiteral("--batch"), misspelt.fileName()});
        EXPECT_EQ(column.status, 2);
        EXPECT_EQ(column.err, "usecasepoint-cli: " + misspelt.fileName().toStdString() + c.meant);
    }
}

// The table's labels come from the window's texts: English when English comes
// first (the method's quantities by their English names), the window's Portuguese
// otherwise, which scripts read under the C locale; the numbers are the same.
TEST(Language, the_table_speaks_english_when_english_comes_first)
{
    const QStringList arguments {QStringLiteral("-a"), QStringLiteral("2,1,3"),
                                 QStringLiteral("-u"), QStringLiteral("4,10,2"),
                                 QStringLiteral("-t"), QStringLiteral("1,2,3,4,5,0,1,2,3,4,5,0,1")};
    // A leading newline ties a label to the start of a line and the trailing space to its end, so
    // that "\nUCP " is not found inside a longer label. Locales with a decimal comma are left out,
    // because the comparison of numbers below reads the point alone.
    const struct {
        Locale locale;
        std::vector<std::string> lines;
    } cases[] = {
        {english,
         {"Actors of weight 1 ", "F1 - Familiarity with the Unified Process\n", "T01 - Distributed system\n",
          "\nEffort (h) ", "\nProductivity (Schneider and Winters): ", "\nUAW ", "\nUUCW ", "\nUUCP ", "\nWeighted F1 ",
          "\nEFactor ", "\nECF ", "\nWeighted T13 ", "\nTFactor ", "\nTCF ", "\nUCP "}},
        {englishByLang, {"T01 - Distributed system\n", "\nEffort (h) ", "\nUUCP "}},
        {cLocale,
         {"Esforço (h)", "T01 - Distribuição do sistema", "\nTPNAA ", "\nPTNA ", "\nEFator F1 ", "\nTotal EFator ",
          "\nFCA ", "\nTotal TFator ", "\nFCT ", "\nPTUC "}},
        {portuguese, {"Esforço (h)", "T01 - Distribuição do sistema", "\nTPNAUC ", "\nPTUC "}},
    };
    // The reference for the numbers, taken once and compared with each locale's table.
    const Ran c = runBuilt(cLocale, arguments);
    for (const auto &[locale, lines] : cases) {
        const Ran ran = runBuilt(locale, arguments);
        ASSERT_EQ(ran.status, 0) << ran.err;
        for (const std::string &line : lines)
            EXPECT_NE(ran.out.find(line), std::string::npos) << line << "\nin\n" << ran.out;
        // LANGUAGE is looked at first, then LANG. The portuguese locale has LANG=C and so counts
        // as not English by both tests, as does cLocale, whose table is Portuguese.
        const bool inEnglish = (locale.language && std::string_view(locale.language) == "en")
            || std::string_view(locale.lang).starts_with("en");
        if (inEnglish) {
            // Comparing with an empty list, instead of asking whether the result is empty, makes a
            // failure print the acronyms that were found.
            EXPECT_EQ(portugueseAcronymsIn(QString::fromStdString(ran.out)), QStringList()) << ran.out;
        }
        // Word for word the same numbers: every number of the C locale's table, in order.
        const auto numbers = [](const std::string &table) {
            // Picks out the runs of digits, with a point where digits come before it: "T01 6.50"
            // gives 01 and 6.50. Digits inside labels are included, so a label that is lost or out
            // of order shows up too.
            std::vector<std::string> found;
            std::string current;
            // The added space closes a number that stands at the very end of the table; without it
            // that number would never be stored.
            for (const char ch : table + ' ') {
                if ((ch >= '0' && ch <= '9') || (ch == '.' && !current.empty()))
                    current += ch;
                else if (!current.empty())
                    found.push_back(std::exchange(current, {}));
            }
            return found;
        };
        EXPECT_EQ(numbers(ran.out), numbers(c.out)) << locale.lang;
    }
}

// Under the C locale the program prints what it printed before it had a language,
// which is what cli::run prints with no translator.
TEST(Language, the_c_locale_prints_exactly_what_the_program_printed_before)
{
    // A mix of help, version, refused options, estimates with each kind of separator and both
    // sorts of input file, so that output, messages and statuses are all compared.
    const std::vector<std::vector<std::string>> runs {
        {"--help"},
        {"--version"},
        {"--actor", "1"},
        {"-a", "2,1,3", "-u", "4,10,2", "-m", "adaptado", "--separator", ","},
        {"-u", "1,2,3,4"},
        {"--hours-per-point", "calibrated", "-a", "1,1,1"},
        {"--batch", USECASEPOINT_BATCH_EXAMPLE},
        {USECASEPOINT_EXAMPLE_ESTIMATE, "--hours-per-day", "6"},
    };
    for (const auto &arguments : runs) {
        const Ran built = runBuilt(cLocale, qArguments(arguments));
        // Runs the same arguments without the built program, so the choice of language made in
        // main() has no part in it. Any difference between the two comes from that choice.
        const Ran before = runCli(arguments);
        EXPECT_EQ(built.status, before.status) << arguments.front();
        EXPECT_EQ(built.out, before.out) << arguments.front();
        EXPECT_EQ(built.err, before.err) << arguments.front();
    }
    // Fixes one text outright; the loop alone would accept any change made to both sides at once.
    EXPECT_TRUE(runBuilt(cLocale, {QStringLiteral("--help")}).out.starts_with("Usage: usecasepoint-cli [OPTION]..."));
}

// An estimate file's plan leads the table in the user's language; the JSON's keys
// and numbers are the same in every language, its texts the user's; a cost typed
// without its currency takes the locale's.
TEST(Language, the_plan_s_headline_speaks_the_users_language)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    estimate::Inputs inputs;
    // An actor of the third class weighs 3 under Karner, so 100 of them give 300 points. With
    // every factor at 0, TCF is 0.6 and the environmental factor 1.4: 300 × 0.6 × 1.4 = 252.
    inputs.actors = {0, 0, 100}; // PTUC 252
    estimate::Details details;
    details.effort.rate = estimate::RateSource::Typed;
    // 252 points at 25 h make the 6300 h of every headline; from it follow 6300 / 8 = 787.5 days,
    // 6300 / 160 = 39.4 months and 6300 × 95.5 = 601,650 of cost.
    details.effort.typedRate = 25;
    details.effort.workload.costPerHour = 95.5L;
    // As the rate is typed, the calibration does not set the effort. It gives the range instead:
    // 252 × 20 = 5040 h and 252 × 30 = 7560 h from its two quartiles.
    estimate::Calibration calibration;
    calibration.projects = 25;
    calibration.rate = 25;
    calibration.p25 = 20;
    calibration.p75 = 30;
    // Differs on purpose from the estimate's own method, Karner: this mismatch is what brings up
    // the warning that each case looks for.
    calibration.method = estimate::Method::Adaptado;
    details.effort.calibration = calibration;
    const QString path = folder.filePath(QStringLiteral("loja.ucp"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(estimatefile::toJson(inputs, estimate::calculated(inputs, U'.'), details));
    // The program runs as another process, so the bytes must be on disk before the first run.
    file.close();

    // headline is the beginning of the plan and may stop early: the comparison takes as many bytes
    // as it has, so the shorter cases check the first lines and leave the rest to the full ones.
    const struct {
        Locale locale;
        std::string headline;
        std::string warning;
    } cases[] = {
        {english,
         "Planned effort: 6300 h\n  Rate: set by hand, 25.00 h per point\n  787.5 person-days (8 h a day)\n"
         "  39.4 person-months (160 h a month)\n  Cost: 601,650.00 (95.50 an hour)\n"
         "  Range: 5040 to 7560 h, by the middle half of the finished projects\n"
         "  Method: Karner (use cases 1, 2, 3)\n\n",
         "Warning: the calibration comes from projects counted under Adapted (use cases 5, 10, 15)"},
        {englishByLang, "Planned effort: 6300 h\n  Rate: set by hand, 25.00 h per point\n", "Warning: "},
        {portugueseByLang,
         "Esforço planejado: 6300 h\n  Taxa: informada, 25,00 h por ponto\n"
         "  787,5 pessoas-dia (8 h por dia)\n  39,4 pessoas-mês (160 h por mês)\n"
         "  Custo: R$ 601.650,00 (R$ 95,50 por hora)\n",
         "Atenção: a calibração vem de projetos contados com Adaptado"},
        // The C locale keeps its output's Portuguese, and says its messages in English.
        {cLocale, "Esforço planejado: 6300 h\n  Taxa: informada, 25.00 h por ponto\n", "Warning: "},
    };
    std::optional<QJsonObject> reference;
    for (const auto &[locale, headline, warning] : cases) {
        SCOPED_TRACE(locale.lang);
        const Ran table = runBuilt(locale, {path});
        ASSERT_EQ(table.status, 0) << table.err;
        // The plan comes after the table's first line, which is skipped here; the match is then
        // tied to this position, not searched for anywhere in the output.
        const std::size_t start = table.out.find('\n') + 1;
        EXPECT_EQ(table.out.substr(start, headline.size()), headline) << table.out;
        EXPECT_TRUE(table.err.starts_with("usecasepoint-cli: " + path.toStdString() + ": " + warning)) << table.err;
        const Ran json = runBuilt(locale, {path, QStringLiteral("--format"), QStringLiteral("json")});
        ASSERT_EQ(json.status, 0) << json.err;
        // Not const: the texts are taken out of it further down, once they have been checked.
        QJsonObject head
            = QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).object().value("headline").toObject();
        EXPECT_EQ(head.value("effortText").toString(), QStringLiteral("6300 h"));
        // The JSON's texts must be the very ones in the table, including the separator and the
        // language. The newline makes sure that nothing follows on the line.
        EXPECT_NE(table.out.find("  " + head.value("daysText").toString().toStdString() + "\n"), std::string::npos);
        EXPECT_NE(table.out.find(head.value("sourceText").toString().toStdString() + "\n"), std::string::npos);
        // Under LANG=C with no LANGUAGE the message on standard error is English while the JSON
        // keeps the Portuguese of the output, so the two cannot be compared there. In the other
        // locales both come in one language.
        if (locale.language || std::string_view(locale.lang) != "C") {
            EXPECT_TRUE(table.err.ends_with(head.value("methodWarning").toString().toStdString() + "\n"));
        } else {
            EXPECT_TRUE(head.value("methodWarning").toString().startsWith(QStringLiteral("Atenção: ")));
        }
        // Keys and numbers alike in every language and locale: the texts aside, the same object.
        for (const QString &key : head.keys()) {
            // keys() returned a list of its own, so removing from head does not disturb the loop.
            // The currency goes too, as the locale supplies it when the estimate names none.
            if (key.endsWith(QLatin1String("Text")) || key == QLatin1String("methodWarning")
                || key == QLatin1String("currency"))
                head.remove(key);
        }
        // Pins the value itself, since the comparison with the reference would also hold if hours
        // were missing everywhere.
        EXPECT_EQ(head.value("hours").toDouble(), 6300.0);
        // The first locale becomes the reference, and the ones after it have to match.
        if (!reference)
            reference = head;
        EXPECT_EQ(head, *reference);
    }
}

// Each option of the help and the column its description begins at (in characters);
// -1 for a line that continues a description at any other column than 34.
std::vector<std::pair<std::string, qsizetype>> optionColumns(const std::string &help)
{
    // Two helps with equal results have the same options, in the same order, with their
    // descriptions at the same columns.
    std::vector<std::pair<std::string, qsizetype>> columns;
    // Either a short option or six spaces, both six characters wide, then the long name, its value
    // if there is one, and the gap. For "  -h, --help" the description begins where the third
    // group ends, at column 32, two before the continuation lines.
    static const QRegularExpression option(QStringLiteral("^(  -[a-z], |      )(--[a-z-]+)\\S*( +)\\S"));
    static const QRegularExpression continued(QStringLiteral("^( +)\\S"));
    bool inOptions = false;
    // Split as a QString, whose positions count characters: in UTF-8 bytes an accented letter
    // before the description would move its column.
    for (const QString &line : QString::fromStdString(help).split(u'\n')) {
        if (const QRegularExpressionMatch match = option.match(line); match.hasMatch()) {
            inOptions = true;
            columns.emplace_back(match.captured(2).toStdString(), match.capturedEnd(3));
        } else if (const QRegularExpressionMatch more = continued.match(line); inOptions && more.hasMatch()) {
            // A continuation at the right column leaves no trace, so a translation may wrap a
            // description over more or fewer lines. One at another column is recorded with its
            // text, which makes the two lists differ.
            if (more.capturedLength(1) != 34)
                columns.emplace_back(line.toStdString(), -1);
        } else if (inOptions && !line.isEmpty()) {
            // Once the options have begun, an unindented line ends them; blank lines between
            // groups of options do not.
            break;
        }
    }
    return columns;
}

TEST(Language, the_english_help_names_the_quantities_as_english_estimators_do)
{
    // The C locale is enough here, as the help is English under it although the table is not.
    const QString help = QString::fromStdString(runBuilt(cLocale, {QStringLiteral("--help")}).out);
    EXPECT_EQ(portugueseAcronymsIn(help), QStringList()) << help.toStdString();
    EXPECT_FALSE(help.contains(QStringLiteral("medium"))); // "average", as the literature says
    EXPECT_TRUE(help.contains(QStringLiteral("actors, use cases, ECF, TCF, UCP")));
}

TEST(Language, the_help_is_whole_in_portuguese_and_keeps_its_layout)
{
    // The English help is the model for the layout: the Portuguese one must line up with it option
    // by option.
    const std::string english = runBuilt(cLocale, {QStringLiteral("--help")}).out;
    for (const Locale &locale : {portuguese, portugueseByLang}) {
        const Ran ran = runBuilt(locale, {QStringLiteral("--help")});
        ASSERT_EQ(ran.status, 0);
        const std::string &help = ran.out;
        for (const char *text :
             {"Uso: usecasepoint-cli [OPÇÃO]...\n",
              "  -a, --actors=S,M,C            atores de peso 1, 2 e 3 (simples, médio,\n"
              "                                  complexo), cada um de 0 a 1000\n",
              "      --hours-per-point=TAXA    um número, window (20), schneider-winters (20\n",
              "A classe de um ator segue sua interface: api simple, protocol average, gui\n",
              "uma linha tem no máximo 16384 bytes.", "transactions (um número inteiro de 1 a 1000000;",
              "Status de saída:\n 0  se OK,\n", "Documentação completa: man usecasepoint-cli\n"})
            EXPECT_NE(help.find(text), std::string::npos) << text;
        for (const char *text : {"Usage", "the ", " and ", "Exit status", "%1", "%2", "%3"})
            EXPECT_EQ(help.find(text), std::string::npos) << text;
        // Compares names, order and columns at once; an option forgotten in the translation shifts
        // the list and fails too.
        EXPECT_EQ(optionColumns(help), optionColumns(english));
        std::size_t lines = 0;
        for (std::size_t start = 0; start < help.size(); start = help.find('\n', start) + 1) {
            // Turned into a QString so that size() counts characters. In bytes, a line with
            // several accents would seem longer than it looks on a terminal.
            const QString line = QString::fromStdString(help.substr(start, help.find('\n', start) - start));
            // The examples are as long as the English ones.
            if (!line.startsWith(QLatin1String("  usecasepoint-cli "))) {
                // 79 characters fit a terminal of 80 columns without wrapping.
                EXPECT_LE(line.size(), 79) << line.toStdString();
            }
            ++lines;
        }
        // Shows that the loop went over a whole help, since a short or cut one would also satisfy
        // the limit on width.
        EXPECT_GE(lines, 90u);
    }
    // Anchors the reference itself: if the English layout moved, both helps could move together
    // and still agree.
    EXPECT_NE(english.find("  -h, --help                    display this help and exit\n"), std::string::npos);
}

TEST(Language, json_and_csv_are_the_same_bytes_in_every_language)
{
    const std::vector<std::vector<std::string>> runs {
        {"-a", "2,1,3", "-u", "4,10,2", "-e", "3,3,3,3,3,3,3,3", "--format", "json"},
        {"-a", "2,1,3", "-u", "4,10,2", "-m", "adaptado", "--format", "csv", "--hours-per-day", "6"},
        {"--batch", USECASEPOINT_BATCH_EXAMPLE, "--format", "json"},
        {"--batch", USECASEPOINT_BATCH_EXAMPLE, "--cost-per-hour", "85", "--currency", "R$"},
        {USECASEPOINT_EXAMPLE_ESTIMATE, "--format", "json"},
        {USECASEPOINT_EXAMPLE_ESTIMATE, "--format", "csv"},
    };
    // Taken by value, because the separator's two arguments are added to it and removed again on
    // each turn.
    for (auto arguments : runs) {
        for (const char *separator : {".", ","}) {
            // Given outright, so that the separator LANG would choose has no effect and the bytes
            // can be the same under pt_BR and C.
            arguments.insert(arguments.end(), {"--separator", separator});
            const Ran reference = runBuilt(cLocale, qArguments(arguments));
            ASSERT_EQ(reference.status, 0) << reference.err;
            // Runs that print nothing would all be equal; this keeps the comparison meaningful.
            ASSERT_FALSE(reference.out.empty());
            // The JSON's labels speak the run's language; all else is the same bytes.
            const auto unlabelled = [](const std::string &text) {
                // Takes out each label together with the comma before it and leaves everything
                // around it untouched, so spaces, order and numbers are still compared byte for
                // byte.
                static const std::regex label(R"(, "label": "[^"]*")");
                return std::regex_replace(text, label, "");
            };
            for (const Locale &locale : {portuguese, portugueseByLang, english, englishByLang}) {
                const Ran ran = runBuilt(locale, qArguments(arguments));
                EXPECT_EQ(ran.status, 0) << ran.err;
                // The C locale's labels are Portuguese already, so a Portuguese run must match in
                // full. An English one differs in its labels, and they are removed from both sides
                // first.
                if (locale.portuguese)
                    EXPECT_EQ(ran.out, reference.out) << arguments.front() << " LANG=" << locale.lang;
                else
                    EXPECT_EQ(unlabelled(ran.out), unlabelled(reference.out))
                        << arguments.front() << " LANG=" << locale.lang;
            }
            // Drops the two arguments added above, so that the next turn gives one separator and
            // not two.
            arguments.resize(arguments.size() - 2);
        }
    }
}

// The JSON as a script reads it in any locale: each result's label in the run's
// language, its number a JSON number whatever the separator, and the same figures
// by their English names.
TEST(Language, json_labels_speak_the_run_s_language_and_its_numbers_parse_in_every_locale)
{
    const QStringList arguments {QStringLiteral("-a"),       QStringLiteral("2,1,3"),
                                 QStringLiteral("-u"),       QStringLiteral("4,10,2"),
                                 QStringLiteral("-e"),       QStringLiteral("5,4,3,2,1,0,1,2"),
                                 QStringLiteral("-t"),       QStringLiteral("1,2,3,4,5,0,1,2,3,4,5,0,1"),
                                 QStringLiteral("--format"), QStringLiteral("json")};
    const struct {
        Locale locale;
        const char *f1; // Edit12's label
        const char *t01; // Edit20's
        const char *separator;
    } cases[] = {
        {cLocale, "F1 - Familiaridade com o Processo Iterativo Unificado", "T01 - Distribuição do sistema", "."},
        {portugueseByLang, "F1 - Familiaridade com o Processo Iterativo Unificado", "T01 - Distribuição do sistema",
         ","},
        {english, "F1 - Familiarity with the Unified Process", "T01 - Distributed system", "."},
        {englishByLang, "F1 - Familiarity with the Unified Process", "T01 - Distributed system", "."},
    };
    // Empty until the first locale has run; its figures are then what the others must match.
    std::optional<QJsonObject> named;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.locale.lang);
        const Ran ran = runBuilt(c.locale, arguments);
        ASSERT_EQ(ran.status, 0) << ran.err;
        const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(ran.out)).object();
        // LANG decides the separator, so the comma is expected for portugueseByLang alone.
        EXPECT_EQ(json.value("separator").toString().toStdString(), c.separator);
        const QJsonArray results = json.value("results").toArray();
        // ASSERT, as fixed positions are read next. They count from 0: Edit12 is at 11 and Edit20
        // at 19.
        ASSERT_EQ(results.size(), 38);
        EXPECT_EQ(results[11].toObject().value("field").toString(), QStringLiteral("Edit12"));
        EXPECT_EQ(results[11].toObject().value("label").toString().toStdString(), c.f1);
        EXPECT_EQ(results[19].toObject().value("label").toString().toStdString(), c.t01);
        for (const QJsonValue &value : results) {
            const QJsonObject result = value.toObject();
            ASSERT_TRUE(result.value("number").isDouble()) << result.value("field").toString().toStdString();
            QString text = result.value("value").toString();
            text.replace(QString::fromUtf8(c.separator), QStringLiteral("."));
            EXPECT_EQ(result.value("number").toDouble(), text.toDouble()) << text.toStdString();
        }
        // The same figures whatever the locale.
        if (!named)
            named = json.value("named").toObject();
        EXPECT_EQ(json.value("named").toObject(), *named);
    }
    // Pins the count of names: two equally empty objects would agree above.
    EXPECT_EQ(named->size(), 9);
    EXPECT_GT(named->value("ucp").toDouble(), 0.0);
}

std::string manPage(const char *path)
{
    std::FILE *file = std::fopen(path, "rb");
    // A page that cannot be opened gives an empty text, which the caller turns into a failure
    // before it looks for anything in it.
    if (!file)
        return {};
    std::string man = readAll(file);
    // "--use-cases" is written \-\-use\-cases.
    for (std::size_t at; (at = man.find("\\-")) != std::string::npos;)
        man.replace(at, 2, "-");
    return man;
}

TEST(Language, both_manual_pages_document_every_option_of_the_help)
{
    const std::string english = manPage(USECASEPOINT_MAN_PAGE);
    const std::string portuguese = manPage(USECASEPOINT_MAN_PAGE_PT_BR);
    ASSERT_FALSE(english.empty());
    ASSERT_FALSE(portuguese.empty());
    // A set filled from both helps, so an option that appears in just one of them, or is misspelt
    // in the translation, raises the count checked below.
    std::set<std::string> options;
    for (const Locale &locale : {cLocale, ::portuguese}) {
        const std::string help = runBuilt(locale, {QStringLiteral("--help")}).out;
        const std::regex longOption("--[a-z-]+");
        for (auto it = std::sregex_iterator(help.begin(), help.end(), longOption); it != std::sregex_iterator(); ++it)
            options.insert(it->str());
    }
    // A new option changes this number and must also be described in both manual pages, or the
    // loop that follows fails.
    EXPECT_EQ(options.size(),
              27u); // with --sensitivity, --compare, the two of imports, the three of the range, --draws, --seed and
                    // --scenarios
    for (const std::string &option : options) {
        // The bold marks on both sides make the match exact: without them --inventory would be
        // found inside --inventory-format.
        EXPECT_NE(english.find("\\fB" + option + "\\fR"), std::string::npos) << option;
        EXPECT_NE(portuguese.find("\\fB" + option + "\\fR"), std::string::npos) << option;
    }
    // The same sections, translated, in the same order; the same exit statuses.
    const auto sections = [](const std::string &man) {
        std::size_t count = 0;
        // Counts headings at the start of a line, leaving out a mention within the text. Moving at
        // by one is enough to find the next and not the same again.
        for (std::size_t at = 0; (at = man.find("\n.SH ", at)) != std::string::npos; ++at)
            ++count;
        return count;
    };
    // The number of sections is compared, as their titles are translated; some of the Portuguese
    // ones are looked for by name below.
    EXPECT_EQ(sections(portuguese), sections(english));
    for (const char *status : {".B 0", ".B 1", ".B 2", ".B 3"})
        EXPECT_NE(portuguese.find(status), std::string::npos) << status;
    for (const char *section : {".SH DESCRIÇÃO", ".SH SAÍDA", ".SH HISTÓRICO", ".SH STATUS DE SAÍDA", ".SH EXEMPLOS"})
        EXPECT_NE(portuguese.find(section), std::string::npos) << section;
}

} // namespace

// Written out because the tests need a Qt application object. Each TEST registers itself before
// main() starts, so the one defined after this function runs as well.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv); // for QProcess
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// Every line a run writes on standard error speaks the run's language: the core's
// refusals, the readers' problems and the system's causes included, the numbers with
// the run's separator. A word that only the other language has gives a mix away.
TEST(Language, every_message_of_a_run_speaks_its_language)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Writes the text under the test's folder and returns the full path, ready to be an argument.
    // The file is closed when the lambda ends, before any program reads it.
    const auto write = [&](const char *name, const std::string &text) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), qint64(text.size()));
        return file.fileName();
    };
    // A folder named as an estimate file is: opening it fails for a cause that comes from the
    // system, and the message has to say that in the user's language too.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("d.ucp")));
    const QString directory = folder.filePath(QStringLiteral("d.ucp"));
    const QString history = write("h.csv",
                                  "project,ptuc,actual-hours\nA,100,2000\nB,100,2100\nC,100,2200\n"
                                  "D,100,2150\nHuge,100,900000\nE,\"x,0\nF,0,10\n");
    const QString batch = write("b.csv", "project,actors-1,atores-2\nA,1,1\n");
    const QString quoted = write("q.csv", "project,actors-1\nA,1\n\"B,2\n");
    const QString list = write("l.csv", "tipo,nome,classe\nator,Cliente,xx\ncaso de uso,Pagar,\n");
    const QString notJson = write("n.ucp", "{ not json");
    estimate::Inputs inputs;
    inputs.actors = {0, 0, 10};
    estimate::Details details;
    estimate::Calibration calibration;
    // Enough projects and a rate with decimals, so that a message quoting the rate shows which
    // separator it used. The method differs from the estimate's, which brings the warning about
    // it.
    calibration.projects = 25;
    calibration.rate = 22.75L;
    calibration.p25 = 20;
    calibration.p75 = 30;
    calibration.method = estimate::Method::Adaptado;
    details.effort.calibration = calibration;
    details.effort.rate = estimate::RateSource::Calibrated;
    const QString otherMethod
        = write("m.ucp", estimatefile::toJson(inputs, estimate::calculated(inputs, U'.'), details).toStdString());
    // Never created: its absence is the case.
    const QString missing = folder.filePath(QStringLiteral("ausente.ucp"));
    // Each run has something to say on standard error, from bad options and unreadable files to
    // warnings on input that is accepted. Sixteen runs under four locales make 64.
    const std::vector<QStringList> runs {
        {missing},
        {directory},
        {notJson},
        {batch}, // a batch file given as an estimate
        {otherMethod},
        {QStringLiteral("--history"), history, QStringLiteral("-a"), QStringLiteral("1,1,1")},
        {QStringLiteral("--history"), history},
        {QStringLiteral("--history"), missing},
        {QStringLiteral("--inventory"), list},
        {QStringLiteral("--inventory"), directory},
        {QStringLiteral("--batch"), batch},
        {QStringLiteral("--batch"), quoted},
        {QStringLiteral("--draws"), QStringLiteral("0"), QStringLiteral("-a"), QStringLiteral("1,1,1")},
        {QStringLiteral("--seed"), QStringLiteral("x"), QStringLiteral("-a"), QStringLiteral("1,1,1")},
        {QStringLiteral("--compare"), missing, notJson},
        {QStringLiteral("--sensitivity"), notJson},
    };
    // Words that the other language does not share. They are matched whole, so that an option or a
    // name that merely contains one is not taken for a mix.
    static const std::regex englishWords(R"(\b(file|line|not|column|warning|folder|missing)\b)");
    static const std::regex portugueseWords(R"((\b(arquivo|linha|coluna|aviso|pasta|falta)\b|não))");
    static const std::regex pointedNumber(R"(\d\.\d)");
    for (const Locale &locale : {cLocale, english, portuguese, portugueseByLang}) {
        for (const QStringList &arguments : runs) {
            const Ran ran = runBuilt(locale, arguments);
            SCOPED_TRACE(locale.lang + std::string(" ") + (locale.language ? locale.language : "") + " "
                         + arguments.join(u' ').toStdString());
            // Without a message there would be no line to check, and the run would pass unseen.
            EXPECT_FALSE(ran.err.empty());
            // A copy to cut from: the temporary folder's name is random and could by chance hold a
            // word or number that the patterns look for.
            std::string err = ran.err;
            // Only what the program says: the paths are ours.
            for (std::size_t at; (at = err.find(folder.path().toStdString())) != std::string::npos;)
                err.erase(at, std::size_t(folder.path().size()));
            std::istringstream lines(err);
            for (std::string line; std::getline(lines, line);) {
                // Each language is checked for the words of the other, line by line, so that a
                // failure shows the line at fault.
                EXPECT_FALSE(std::regex_search(line, locale.portuguese ? englishWords : portugueseWords)) << line;
                // pt_BR's separator is the comma; the C locale's is the point.
                if (std::string_view(locale.lang).starts_with("pt")) {
                    EXPECT_FALSE(std::regex_search(line, pointedNumber)) << line;
                }
            }
        }
    }
    // What the words say, beyond which language they are in.
    const struct {
        Locale locale;
        QStringList arguments;
        std::vector<std::string> said;
    } cases[] = {
        {cLocale,
         {QStringLiteral("--history"), history, QStringLiteral("-a"), QStringLiteral("1,1,1")},
         {"warning: left out: line 7: column 2 opens a quote that the line does not close\n",
          "of 21.00 and 22.00): \"Huge\" (line 6) at 9000.00 h/point; the median rate resists it,"}},
        {portugueseByLang,
         {QStringLiteral("--history"), history},
         {"quartis 21,00 e 22,00): \"Huge\" (linha 6) com 9000,00 h/ponto; a taxa mediana resiste a ele,"}},
        {portuguese,
         {QStringLiteral("--batch"), quoted},
         {"q.csv:3: coluna 1: as aspas abertas não se fecham na linha"}},
        {portuguese, {missing}, {"ausente.ucp: o arquivo não existe\n"}},
        {portuguese, {QStringLiteral("--inventory"), directory}, {"d.ucp: não foi possível ler: é uma pasta\n"}},
        {cLocale, {QStringLiteral("--history"), missing}, {"ausente.ucp: no such file or folder\n"}},
    };
    for (const auto &c : cases) {
        // The status is left aside here, since some of these runs succeed with a warning and
        // others are refused.
        const std::string err = runBuilt(c.locale, c.arguments).err;
        for (const std::string &text : c.said)
            EXPECT_NE(err.find(text), std::string::npos) << text << "\nin\n" << err;
    }
}
