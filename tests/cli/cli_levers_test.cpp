// SPDX-License-Identifier: GPL-3.0-or-later
// --sensitivity and --compare: each lever's figures are what the command line gives
// for the changed inputs typed as options; two files compared in each format; and
// the files and options it refuses, named, with nothing written.

#include "estimate/estimate.h"
#include "estimatefile/estimatefile.h"
#include "tests/support/RunCli.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Parses a run's standard output as one JSON object. Output that does not parse is recorded as a
// failure with its text, and an empty object comes back, so the caller carries on and reads
// defaults: 0, false or an empty string.
QJsonObject jsonOf(const Ran &ran)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(ran.out), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << ran.out;
    return document.object();
}

// The "named" results of a plain run on these options.
QJsonObject plainRun(const std::vector<std::string> &options)
{
    // A copy, because callers pass shared lists such as sampleOptions.
    std::vector<std::string> arguments = options;
    arguments.insert(arguments.end(), {"--format", "json"});
    const Ran ran = runCli(arguments);
    // EXPECT and not ASSERT: gtest's ASSERT macros return without a value, which a function that
    // returns one cannot do.
    EXPECT_EQ(ran.status, 0) << ran.err;
    return jsonOf(ran).value("named").toObject();
}

// Finds a lever by its "change" key. An empty object means that no lever has this key, which the
// tests use both to require a lever and to require its absence.
QJsonObject leverOf(const QJsonArray &levers, const QString &key)
{
    for (const QJsonValue &lever : levers)
        if (lever.toObject().value("change").toString() == key)
            return lever.toObject();
    return {};
}

// Saves an estimate under the folder and returns its path for the command line. The results stored
// with it are calculated here from the same inputs, so the two agree. save() answers with an error
// text, empty on success. The path is good only while the QTemporaryDir lives, as its destructor
// deletes the folder.
std::string write(const QTemporaryDir &folder, const char *name, const estimate::Inputs &inputs,
                  const estimate::Details &details = {})
{
    const QString path = folder.filePath(QString::fromLatin1(name));
    EXPECT_EQ(estimatefile::save(path, inputs, estimate::calculated(inputs, U'.'), details), QString());
    return path.toStdString();
}

// The base estimate. It must hold the same numbers as sampleOptions below, since some tests pass
// it as a file and others as typed options.
estimate::Inputs sample()
{
    estimate::Inputs inputs;
    inputs.actors = {2, 3, 4};
    inputs.useCases = {5, 12, 25};
    inputs.environmental = {2, 2, 3, 3, 3, 3, 3, 3};
    inputs.technical = {3, 3, 2, 4, 5, 0, 1, 3, 3, 2, 4, 3, 3};
    return inputs;
}

const std::vector<std::string> sampleOptions {"-a", "2,3,4",           "-u", "5,12,25",
                                              "-e", "2,2,3,3,3,3,3,3", "-t", "3,3,2,4,5,0,1,3,3,2,4,3,3"};

} // namespace

// Each lever is checked against a separate plain run with the changed numbers typed in, so the
// expected UCP comes from the command line itself and not from constants kept here.
TEST(Sensitivity, each_lever_is_what_the_changed_options_give)
{
    std::vector<std::string> arguments = sampleOptions;
    // The rate option is given only to this run. Plain runs supply the UCP alone, and the test
    // multiplies by the rate itself.
    arguments.insert(arguments.end(), {"--sensitivity", "--hours-per-point", "schneider-winters", "-f", "json"});
    const Ran ran = runCli(arguments);
    ASSERT_EQ(ran.status, 0) << ran.err;
    const QJsonObject json = jsonOf(ran);
    const QJsonObject base = plainRun(sampleOptions);
    EXPECT_EQ(json.value("ucp").toDouble(), base.value("ucp").toDouble());
    EXPECT_EQ(json.value("rate-source").toString(), "schneider-winters");
    const QJsonArray levers = json.value("sensitivity").toArray();
    // One step up or down on 8 environmental and 13 technical ratings makes 42 levers, less T05+1
    // and T06-1, which would leave the range: 40. More than 40 therefore needs levers on other
    // inputs too.
    ASSERT_GT(levers.size(), 40);

    // The options as typed for each lever, and the hours a point it then takes.
    const struct {
        const char *key;
        // The whole changed estimate, not just the difference. A 10% change lands on a whole count
        // away from the base: 25 complex use cases become 27.5, typed as 28, and 2 simple actors
        // become 1.8, typed as 1.
        std::vector<std::string> options;
        // 0 marks a lever that must be absent: T05 is already 5 and T06 already 0. Otherwise this
        // is the Schneider-Winters rate, which counts F1 to F6 below 3 and F7 and F8 above 3: up
        // to two give 20, three or four give 28. The base has two, F1 and F2. F3-1 makes three, so
        // 28; F1+1 leaves one, so still 20.
        double rate;
    } cases[] = {
        {"F3-1", {"-a", "2,3,4", "-u", "5,12,25", "-e", "2,2,2,3,3,3,3,3", "-t", "3,3,2,4,5,0,1,3,3,2,4,3,3"}, 28},
        {"F1+1", {"-a", "2,3,4", "-u", "5,12,25", "-e", "3,2,3,3,3,3,3,3", "-t", "3,3,2,4,5,0,1,3,3,2,4,3,3"}, 20},
        {"T05+1", {"-a", "2,3,4", "-u", "5,12,25", "-e", "2,2,3,3,3,3,3,3", "-t", "3,3,2,4,5,0,1,3,3,2,4,3,3"}, 0},
        {"T06-1", {"-a", "2,3,4", "-u", "5,12,25", "-e", "2,2,3,3,3,3,3,3", "-t", "3,3,2,4,5,0,1,3,3,2,4,3,3"}, 0},
        {"UUC complex+10%",
         {"-a", "2,3,4", "-u", "5,12,28", "-e", "2,2,3,3,3,3,3,3", "-t", "3,3,2,4,5,0,1,3,3,2,4,3,3"},
         20},
        {"UAW simple-10%",
         {"-a", "1,3,4", "-u", "5,12,25", "-e", "2,2,3,3,3,3,3,3", "-t", "3,3,2,4,5,0,1,3,3,2,4,3,3"},
         20},
        {"method",
         {"-m", "adaptado", "-a", "2,3,4", "-u", "5,12,25", "-e", "2,2,3,3,3,3,3,3", "-t", "3,3,2,4,5,0,1,3,3,2,4,3,3"},
         20},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        const QJsonObject lever = leverOf(levers, QString::fromLatin1(c.key));
        if (c.rate == 0) { // at the end of its range: no such lever
            EXPECT_TRUE(lever.isEmpty());
            continue;
        }
        ASSERT_FALSE(lever.isEmpty());
        const QJsonObject changed = plainRun(c.options);
        EXPECT_EQ(lever.value("ucp").toDouble(), changed.value("ucp").toDouble());
        EXPECT_EQ(lever.value("hours-per-point").toDouble(), c.rate);
        const double hours = changed.value("ucp").toDouble() * c.rate;
        // The tolerance is relative to the hours, since the program may multiply in another order
        // than this test does.
        EXPECT_NEAR(lever.value("effort-hours").toDouble(), hours, 1e-9 * hours);
        // The base side is at 20 hours a point whatever the lever's own rate, so for F3-1 the
        // difference holds both the new UCP and the jump from 20 to 28.
        EXPECT_NEAR(lever.value("delta-hours").toDouble(), hours - base.value("ucp").toDouble() * 20, 1e-9 * hours);
        EXPECT_EQ(lever.value("schneider-winters-jump").toBool(), c.rate != 20);
    }
    // Largest first.
    for (qsizetype i = 1; i < levers.size(); ++i) {
        const QJsonValue before = levers[i - 1].toObject().value("delta-hours");
        const QJsonValue after = levers[i].toObject().value("delta-hours");
        // A lever may have a null delta, with no size to order by. A pair with a null on either
        // side is skipped.
        if (!before.isNull() && !after.isNull()) {
            EXPECT_GE(std::fabs(before.toDouble()), std::fabs(after.toDouble())) << i;
        }
    }
}

TEST(Sensitivity, a_list_an_estimate_file_and_the_table_and_csv)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString list = folder.filePath(QStringLiteral("lista.csv"));
    QFile file(list);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("kind,name,interface,transactions\nactor,Cliente,gui,\nuse-case,Comprar,,9\nuse-case,Pagar,,2\n");
    // Closing flushes QFile's buffer, so the run below finds the whole list on disk.
    file.close();
    const Ran listed = runCli({"--sensitivity", "--inventory", list.toStdString(), "-f", "json"});
    ASSERT_EQ(listed.status, 0) << listed.err;
    const QJsonObject more = leverOf(jsonOf(listed).value("sensitivity").toArray(), "UUC complex+10%");
    ASSERT_FALSE(more.isEmpty());
    // One complex use case more: two of 15 points and a GUI actor of 3, at the ratings' zero.
    EXPECT_EQ(more.value("ucp").toDouble(), plainRun({"-a", "0,0,1", "-u", "1,0,2"}).value("ucp").toDouble());

    estimate::Details details;
    // The rate is kept in the file and no rate option is typed below, so the 25 in the output can
    // only come from the file. The rate=window lever then has a different value, 20, to move to.
    details.effort.rate = estimate::RateSource::Typed;
    details.effort.typedRate = 25;
    const std::string saved = write(folder, "loja.ucp", sample(), details);
    const Ran fromFile = runCli({"--sensitivity", saved, "-f", "json"});
    ASSERT_EQ(fromFile.status, 0) << fromFile.err;
    const QJsonObject json = jsonOf(fromFile);
    EXPECT_EQ(json.value("file").toString().toStdString(), saved);
    EXPECT_EQ(json.value("hours-per-point").toDouble(), 25);
    const QJsonObject window = leverOf(json.value("sensitivity").toArray(), "rate=window");
    ASSERT_FALSE(window.isEmpty());
    EXPECT_EQ(window.value("hours-per-point").toDouble(), 20);

    // The table: the key, the UCP as the calculator shows it (English: the run has no catalogue), whole hours, the
    // change.
    const Ran table = runCli({"--sensitivity", saved, "-s", ","});
    ASSERT_EQ(table.status, 0) << table.err;
    // The expected text is formatted with a decimal comma to match -s ",". The comma added after
    // it in the search is the table's own punctuation, and stops a longer number from matching.
    const std::string ptuc = estimate::calculated(sample(), U',').shown(estimate::Field::Ptuc);
    EXPECT_NE(table.out.find("UCP " + ptuc + ","), std::string::npos) << table.out;
    EXPECT_NE(table.out.find("  F3-1  "), std::string::npos) << table.out;
    const Ran csv = runCli({"--sensitivity", saved, "-f", "csv", "-s", ","});
    ASSERT_EQ(csv.status, 0) << csv.err;
    // With a decimal comma the columns are parted by semicolons. The --compare CSV further down,
    // run without -s, has commas.
    EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')),
              "file;change;name;ucp;effort-hours;delta-ucp;delta-hours;hours-per-point;schneider-winters-jump");
}

TEST(Compare, two_files_in_each_format_and_a_file_with_itself)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    estimate::Details da, db;
    // Items are paired by name: Comprar is in both lists with other transactions, Pagar only in A
    // and Entrar only in B, which gives one changed, one removed and one added.
    da.inventory.useCases = {{"Comprar", 5, {}, {}}, {"Pagar", 2, {}, {}}};
    db.inventory.useCases = {{"Comprar", 9, {}, {}}, {"Entrar", 3, {}, {}}};
    da.properties.project = db.properties.project = "Loja";
    db.reasons[0] = "equipe nova";
    estimate::Inputs a = sample();
    a.actors = {}; // a file's counts are its list's totals
    // By transactions, A has one simple (2) and one average (5) use case, and B one simple (3) and
    // one complex (9). The simple count is equal, so only the average and complex rows differ.
    a.useCases = estimate::countsOf(estimate::totals(da.inventory.useCases));
    // Copied after A's counts are set, so that B differs only in what the next two lines change.
    estimate::Inputs b = a;
    b.useCases = estimate::countsOf(estimate::totals(db.inventory.useCases));
    b.environmental[0] = 1;
    const std::string fa = write(folder, "novembro.ucp", a, da);
    const std::string fb = write(folder, "dezembro.ucp", b, db);

    const Ran ran = runCli({"--compare", fa, fb, "-f", "json"});
    ASSERT_EQ(ran.status, 0) << ran.err;
    const QJsonObject json = jsonOf(ran);
    EXPECT_FALSE(json.value("same").toBool());
    const QJsonArray inputs = json.value("inputs").toArray();
    ASSERT_EQ(inputs.size(), 3); // the use cases' average and complex rows, and F1
    QStringList keys;
    for (const QJsonValue &input : inputs)
        keys << input.toObject().value("key").toString();
    EXPECT_EQ(keys.join(" | ").toStdString(), "UUC average | UUC complex | F1");
    // The -1 default makes a missing or non-numeric value fail instead of reading as 0.
    EXPECT_EQ(inputs[2].toObject().value("a").toInt(-1), 2);
    EXPECT_EQ(inputs[2].toObject().value("b").toInt(-1), 1);
    const QJsonObject items = json.value("items").toObject();
    EXPECT_EQ(items.value("added").toArray()[0].toObject().value("name").toString(), "Entrar");
    EXPECT_EQ(items.value("removed").toArray()[0].toObject().value("name").toString(), "Pagar");
    const QJsonObject changed = items.value("changed").toArray()[0].toObject();
    EXPECT_EQ(changed.value("name").toString(), "Comprar");
    EXPECT_EQ(changed.value("changes").toArray()[0].toObject().value("b").toInt(), 9);
    EXPECT_EQ(json.value("reasons").toArray().size(), 1);
    // Every result as the plain run of each file gives it, and B - A.
    const QJsonObject namedA = plainRun({fa});
    const QJsonObject namedB = plainRun({fb});
    for (const QJsonValue &value : json.value("results").toArray()) {
        const QJsonObject result = value.toObject();
        if (result.value("key") != "Edit37")
            continue;
        EXPECT_EQ(result.value("a").toDouble(), namedA.value("ucp").toDouble());
        EXPECT_EQ(result.value("b").toDouble(), namedB.value("ucp").toDouble());
        EXPECT_NEAR(result.value("delta").toDouble(), result.value("b").toDouble() - result.value("a").toDouble(),
                    1e-12);
    }

    const Ran table = runCli({"--compare", fa, fb});
    ASSERT_EQ(table.status, 0) << table.err;
    for (const char *line : {"added: caso de uso \"Entrar\"", "removed: caso de uso \"Pagar\"",
                             "changed: caso de uso \"Comprar\": Transações 5 -> 9", "Reasons that differ:"})
        EXPECT_NE(table.out.find(line), std::string::npos) << line << "\n" << table.out;
    // The phrase must be absent here and present when a file is compared with itself below; either
    // check alone would pass on a program that never, or always, prints it.
    EXPECT_EQ(table.out.find("No differences"), std::string::npos);
    const Ran csv = runCli({"--compare", fa, fb, "-f", "csv"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')), "section,kind,key,name,a,b,delta");
    // The leading line break ties the match to the start of a row.
    EXPECT_NE(csv.out.find("\nadded,use case,Entrar,"), std::string::npos) << csv.out;

    const Ran self = runCli({"--compare", fa, fa});
    ASSERT_EQ(self.status, 0) << self.err;
    EXPECT_NE(self.out.find("No differences"), std::string::npos) << self.out;
    EXPECT_TRUE(jsonOf(runCli({"--compare", fa, fa, "-f", "json"})).value("same").toBool());
}

// Each refusal must end with status 2, an empty standard output and a message on the error stream
// that names the file or option at fault.
TEST(Compare, refuses_what_it_cannot_read_naming_it_and_writes_nothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string good = write(folder, "boa.ucp", sample());
    const QString broken = folder.filePath(QStringLiteral("quebrada.ucp"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The text stops where the value of "inputs" should begin, so it is not valid JSON.
    file.write("{\"format\": \"usecasepoint-estimate\", \"version\": 1, \"inputs\": ");
    file.close();
    const QString newer = folder.filePath(QStringLiteral("nova.ucp"));
    QFile later(newer);
    ASSERT_TRUE(later.open(QIODevice::WriteOnly));
    QByteArray bytes = estimatefile::toJson(sample(), estimate::calculated(sample(), U'.'));
    // Only the version changes, so the rest is a good estimate. This depends on toJson writing the
    // key with exactly one space after the colon: with other spacing nothing would be replaced,
    // the file would load, and the case would fail.
    bytes.replace("\"version\": 1", "\"version\": 99");
    later.write(bytes);
    later.close();

    const struct {
        std::vector<std::string> arguments;
        std::string error; // a part of the message
    } cases[] = {
        {{"--compare", good, broken.toStdString()}, broken.toStdString()},
        {{"--compare", newer.toStdString(), good}, newer.toStdString()},
        {{"--sensitivity", broken.toStdString()}, broken.toStdString()},
        {{"--compare", good}, "--compare needs two estimate files, A and B: 1 given"},
        {{"--compare", good, good, "--hours-per-day", "6"}, "--hours-per-day cannot be used with --compare"},
        {{"--sensitivity", good, good}, "--sensitivity takes one estimate file at a time: 2 given"},
        {{"--sensitivity", "--batch", "-"}, "--sensitivity cannot be used with --batch"},
        {{"--sensitivity", "--compare", good, good}, "--compare and --sensitivity cannot be used together"},
    };
    for (const auto &c : cases) {
        const Ran ran = runCli(c.arguments);
        EXPECT_EQ(ran.status, 2) << c.error;
        // Holds for a good A with a broken B as well: nothing of A may be printed before B has
        // been read.
        EXPECT_EQ(ran.out, "") << c.error;
        EXPECT_NE(ran.err.find(c.error), std::string::npos) << ran.err;
    }
}
