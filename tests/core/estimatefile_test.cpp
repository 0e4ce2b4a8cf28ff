// SPDX-License-Identifier: GPL-3.0-or-later
// Estimates as files: what is saved opens as it was shown, under either separator;
// each kind of bad file is refused with its reason; a failed save keeps the old file.

#include "estimate/productivity.h"
#include "estimate/scenarios.h"
#include "estimatefile/estimatefile.h"
#include "estimatefile/folderhistory.h"
#include "numbers/numbers.h"
#include "tests/support/FileSizeLimit.h"
#include "translations/Catalogues.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <ostream>
#include <vector>

using namespace estimate;
using estimatefile::SavedEstimate;

// Readable failures: texts as texts, a document as its file would read.
void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace estimatefile {
// googletest finds a printer by argument-dependent lookup, so this overload has to sit in the
// namespace of SavedEstimate. Declared elsewhere it would be passed over, and a failed comparison
// would print raw bytes instead of the JSON.
void PrintTo(const SavedEstimate &document, std::ostream *out)
{
    *out << toJson(document.inputs, document.results, document.details).toStdString();
}
} // namespace estimatefile

namespace {

// The macro is a string literal supplied by the build and joined to the rest at compile time, so
// the path to the example does not depend on the directory the tests are started from.
const QString exampleFile = QStringLiteral(USECASEPOINT_SOURCE_DIR "/docs/exemplo.ucp");

// A file that cannot be opened gives empty bytes, just as an empty file does. Tests that compare
// contents before and after therefore first assert that the save which made the file succeeded.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces whatever the path held, since WriteOnly truncates. The ASSERT macros need a function
// returning void, and a failure in one leaves this helper only: it is recorded, but the calling
// test goes on.
void write(const QString &path, const QByteArray &bytes)
{
    // The file is flushed and closed when this object goes out of scope, so the bytes are on the
    // path by the time the caller loads it.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Valid inputs with the method left to the caller: three actor counts, three use case counts,
// eight environmental ratings and thirteen technical ones. Expected messages elsewhere rest on
// these numbers, such as F1 being 3 and FCA coming out as 0.92, so a change here reaches many
// tests.
Inputs someInputs(Method method)
{
    return {method, {2, 3, 4}, {4, 5, 6}, {3, 3, 4, 2, 5, 1, 0, 2}, {2, 3, 4, 1, 3, 2, 5, 0, 3, 4, 1, 2, 3}};
}

// Results computed from other inputs and never computed again.
Sheet staleResults(char32_t separator)
{
    // These inputs share neither counts nor ratings with someInputs, and the empty last braces
    // leave the technical ratings at zero. Saved beside someInputs, the sheet shows whether a file
    // keeps the results it was given or computes them anew.
    return calculated({Method::Adaptado, {1000, 0, 7}, {0, 1, 0}, {5, 5, 5, 5, 5, 5, 5, 5}, {}}, separator);
}

// The actors' panel computed, nothing else.
Sheet actorsOnly()
{
    Sheet sheet;
    // Only this one step of the calculation is run, so the fields of the other panels stay as a
    // new Sheet has them. The counts match those in someInputs, but the test that uses this sheet
    // pairs it with empty Inputs.
    calculateTpnaa(sheet, {2, 3, 4});
    return sheet;
}

// Gives each test a folder of its own. googletest builds a new fixture object for every test, so
// files left by one test are not seen by the next, and tests may reuse the same file names.
class EstimateFile : public testing::Test
{
protected:
    // Only joins the name to the folder: nothing is created, so it also serves for paths that are
    // meant not to exist.
    QString path(const QString &name) const { return folder.filePath(name); }
    // Removed with its contents when the fixture is destroyed. Several tests list it to prove that
    // a save left nothing behind, so helpers must not put extra files in it.
    QTemporaryDir folder;
};

} // namespace

// Saves and loads under the same separator, then compares the whole document. Because stale,
// partial and empty results have to come back too, a load that recalculated from the inputs would
// fail here.
TEST_F(EstimateFile, what_is_saved_opens_as_it_was_shown)
{
    // Each row pairs inputs with the sheet shown at the time of saving, which need not follow from
    // them. The separator is the one the sheet was written with, and the same one is given to
    // load.
    const struct {
        const char *what;
        Inputs inputs;
        Sheet results;
        char32_t separator;
    } cases[] = {
        {"karner, computed, point", someInputs(Method::Karner), calculated(someInputs(Method::Karner), U'.'), U'.'},
        {"adaptado, computed, comma", someInputs(Method::Adaptado), calculated(someInputs(Method::Adaptado), U','),
         U','},
        {"stale results, comma", someInputs(Method::Karner), staleResults(U','), U','},
        {"stale results, arabic separator", someInputs(Method::Adaptado), staleResults(U'\u066B'), U'\u066B'},
        {"nothing computed", someInputs(Method::Adaptado), Sheet(), U'.'},
        {"actors only, the rest empty", Inputs(), actorsOnly(), U','},
    };
    // Each case saves to the same name, so from the second one on the save also has to replace an
    // existing file.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = path(QStringLiteral("estimativa.ucp"));
        // save answers with the reason for a failure, so an empty text means success. The check is
        // an ASSERT because loading after a failed save would read the previous case's file.
        ASSERT_EQ(estimatefile::save(file, c.inputs, c.results), QString());
        const estimatefile::Opened opened = estimatefile::load(file, c.separator);
        // The document is dereferenced just below, so a refused file has to end the test here,
        // with the reason as its message.
        ASSERT_TRUE(opened.document) << opened.error.toStdString();
        // The empty braces stand for the details: none were given to save, and opening must not
        // make up any.
        EXPECT_EQ(*opened.document, (SavedEstimate {c.inputs, c.results, {}}));
    }
}

// The file's numbers do not depend on the separator in use when it was saved. An estimate saved
// under a comma and opened under a point has to equal the same calculation made under the point.
TEST_F(EstimateFile, opens_under_another_separator_with_the_same_digits)
{
    const Inputs inputs = someInputs(Method::Karner);
    // The pairs go from comma to point, from point to comma, and from the Arabic decimal separator
    // U+066B to comma, so a non-ASCII separator has to be turned into the file's form as well.
    const struct {
        char32_t savedUnder;
        char32_t openedUnder;
    } cases[] = {{U',', U'.'}, {U'.', U','}, {U'\u066B', U','}};
    for (const auto &c : cases) {
        const QString file = path(QStringLiteral("estimativa.ucp"));
        ASSERT_EQ(estimatefile::save(file, inputs, calculated(inputs, c.savedUnder)), QString());
        const estimatefile::Opened opened = estimatefile::load(file, c.openedUnder);
        ASSERT_TRUE(opened.document) << opened.error.toStdString();
        // The separator is printed as its code point, 44 for a comma or 46 for a point, which
        // identifies the failing case without a SCOPED_TRACE.
        EXPECT_EQ(opened.document->results, calculated(inputs, c.openedUnder)) << int(c.openedUnder);
    }
}

// A sheet can hold fields written under different separators, when one changed while some texts
// stayed on the screen. Writing has to recognise each of them, not just the one now in use.
TEST_F(EstimateFile, a_field_showing_an_older_separator_opens_with_the_current_one)
{
    Sheet shown = calculated(someInputs(Method::Karner), U'.');
    // Pins the digits before they are overwritten: the line after next changes only the separator
    // of 0.92, and the last check relies on that.
    ASSERT_EQ(shown.text(Field::Fca), "0.92");
    shown.setText(Field::Fca, "0,92");
    // The same digits as the computed effort, with U+066B where the point was. If the inputs or
    // the method of this sheet change, this text has to change with them.
    shown.setText(Field::Effort, "875\u066B472");
    const QByteArray json = estimatefile::toJson(someInputs(Method::Karner), shown);
    // In the file the field reads with a point, although the sheet showed a comma. This looks at
    // the written bytes, since a reader that accepted commas could hide a writer that left them
    // in.
    EXPECT_TRUE(json.contains("\"Edit34\": \"0.92\"")) << json.toStdString();

    const estimatefile::Opened opened = estimatefile::fromJson(json, U'.');
    ASSERT_TRUE(opened.document) << opened.error.toStdString();
    // Equality with a plain calculation under the point shows that both overwritten fields came
    // back with their digits intact, and that the other fields were not disturbed.
    EXPECT_EQ(opened.document->results, calculated(someInputs(Method::Karner), U'.'));
}

// The page in docs/ shows the very file the tests open, and it is what this
// program writes for those inputs.
TEST(ExampleFile, is_a_computed_estimate_written_as_this_program_writes_it)
{
    // The raw bytes are kept apart from the parsed document, so that the file can be compared byte
    // for byte further down.
    const QByteArray example = contentsOf(exampleFile);
    const estimatefile::Opened opened = estimatefile::load(exampleFile, U',');
    ASSERT_TRUE(opened.document) << opened.error.toStdString();
    // Recalculating from the file's own inputs proves the stored results are current, so a change
    // in the formulas or in rounding means the example has to be written again.
    EXPECT_EQ(opened.document->results, calculated(opened.document->inputs, U','));
    // Byte equality also covers key order, indentation and the end of the file, which parsing
    // would hide.
    EXPECT_EQ(estimatefile::toJson(opened.document->inputs, opened.document->results), example);
    // The page has to contain the file's text verbatim, line breaks included. Whoever regenerates
    // the example must paste it into the page too.
    EXPECT_TRUE(contentsOf(QStringLiteral(USECASEPOINT_SOURCE_DIR "/docs/estimate-file.md")).contains(example));
}

// Packs three allowances into one file: an unknown key at the top, an unknown key among the
// results, and a size of exactly the limit. The file has to open as if none of them were there.
TEST_F(EstimateFile, files_at_the_edges_of_the_rules_open)
{
    QJsonObject root = QJsonDocument::fromJson(contentsOf(exampleFile)).object();
    root[QStringLiteral("comment")] = QStringLiteral("a later version's key");
    QJsonObject results = root[QStringLiteral("results")].toObject();
    // A known result must be a text or null, and this is a number. The file can open only if the
    // extra key is passed over without its value being judged.
    results[QStringLiteral("Edit39")] = 1;
    // toObject gave a copy, so the changed object has to be put back into root. The same pattern
    // returns wherever nested JSON is edited in these tests.
    root[QStringLiteral("results")] = results;
    QByteArray padded = QJsonDocument(root).toJson();
    // Spaces after the closing brace are valid JSON, so they bring the size to the limit without
    // changing the content. With a limit of 16 MiB the file ends up at 16,777,216 bytes, while the
    // test of refused files uses one byte more.
    padded += QByteArray(estimatefile::maxFileSize - padded.size(), ' ');
    write(path(QStringLiteral("at-the-limit.ucp")), padded);

    const estimatefile::Opened opened = estimatefile::load(path(QStringLiteral("at-the-limit.ucp")), U'.');
    ASSERT_TRUE(opened.document) << opened.error.toStdString();
    // Compared with the untouched example opened under the same separator, so that the additions
    // are the only difference between the two files.
    EXPECT_EQ(*opened.document, *estimatefile::load(exampleFile, U'.').document);
}

// null in a file stands for a result not yet computed. It has to bring back what a new Sheet shows
// in that field, which is blank for some fields and 0 for others.
TEST_F(EstimateFile, a_null_result_opens_as_a_fresh_window_shows_the_field)
{
    // The example as it opens with its results untouched: the expected text for each field that is
    // not made null.
    const estimate::Sheet shown = estimatefile::load(exampleFile, U'.').document->results;
    const estimate::Sheet fresh;
    // The numbers are those of the EditN keys. The cases cover neighbouring fields, a field alone
    // and fields spread over the sheet, so that a null which spilled over into another field would
    // show.
    const std::vector<std::vector<int>> cases {{9, 10, 11}, {10}, {1, 4, 8}, {12, 33, 34, 37, 38}};
    for (const std::vector<int> &nulls : cases) {
        QJsonObject root = QJsonDocument::fromJson(contentsOf(exampleFile)).object();
        QJsonObject results = root[QStringLiteral("results")].toObject();
        for (const int number : nulls)
            results[QStringLiteral("Edit%1").arg(number)] = QJsonValue();
        root[QStringLiteral("results")] = results;
        const estimatefile::Opened opened = estimatefile::fromJson(QJsonDocument(root).toJson(), U'.');
        ASSERT_TRUE(opened.document) << opened.error.toStdString();
        // Goes through every field, not just the null ones, because the others must keep the
        // example's text. Numbers start at 1, as the keys do.
        for (int number = 1; number <= estimate::fieldCount; ++number) {
            const estimate::Field field = estimate::fieldAt(number);
            const bool isNull = std::find(nulls.begin(), nulls.end(), number) != nulls.end();
            // The expected text is chosen field by field: for the case {10}, field 10 has to match
            // the new sheet and the rest have to match the example.
            EXPECT_EQ(opened.document->results.text(field), isNull ? fresh.text(field) : shown.text(field))
                << "Edit" << number;
        }
    }
    // These two show why the test compares with a new Sheet and not with an empty text: one field
    // starts as 0 and the other as blank.
    EXPECT_EQ(fresh.text(estimate::Field::PtnaTpnauc), "0");
    EXPECT_EQ(fresh.text(estimate::Field::Tpnaa), "");
}

namespace {

// A file made from the example with one change.
std::function<QByteArray()> example(const std::function<void(QJsonObject &)> &change)
{
    // Nothing is read until the returned function is called, and each call parses the example
    // again, so a change made for one case cannot leak into another. The change is captured by
    // copy, because the argument may be gone by then.
    return [change] {
        QJsonObject root = QJsonDocument::fromJson(contentsOf(exampleFile)).object();
        change(root);
        return QJsonDocument(root).toJson();
    };
}

// Makes a change for example() or shop() that sets one key inside a nested object. Where the
// nested object is absent it starts out empty, so setting a key in "effort" also adds "effort" to
// a file that had none.
std::function<void(QJsonObject &)> setIn(const char *object, const char *key, const QJsonValue &value)
{
    // The captures copy the two pointers, not the characters they point to, so callers have to
    // pass string literals or other text that outlives the returned function.
    return [=](QJsonObject &root) {
        QJsonObject inner = root[QLatin1String(object)].toObject();
        inner[QLatin1String(key)] = value;
        root[QLatin1String(object)] = inner;
    };
}

// Sets a key at the top level, replacing its value or adding it. To change one member of a nested
// object use setIn, since this would put the value in place of the whole object.
std::function<void(QJsonObject &)> set(const char *key, const QJsonValue &value)
{
    return [=](QJsonObject &root) { root[QLatin1String(key)] = value; };
}

// The counterpart of setIn for a missing key. Removing a key is a different case from setting it
// to null: a result may be null, but its key has to be there.
std::function<void(QJsonObject &)> removeFrom(const char *object, const char *key)
{
    return [=](QJsonObject &root) {
        QJsonObject inner = root[QLatin1String(object)].toObject();
        inner.remove(QLatin1String(key));
        root[QLatin1String(object)] = inner;
    };
}

// Wraps ready bytes in the same kind of function that example() returns, so that raw and derived
// contents can share one table.
std::function<QByteArray()> bytes(const QByteArray &content)
{
    return [content] { return content; };
}

} // namespace

// Each row breaks one rule, and the reason is compared as a whole sentence, so a change in the
// wording of a message has to be made here as well. The sentences are in Portuguese, the language
// in force while these tests run.
TEST_F(EstimateFile, a_bad_file_is_refused_with_its_reason)
{
    // Contents are functions, called when their row's turn comes. The garbage is given with its
    // length, since a zero byte would otherwise end it early, and its literal is split in two so
    // that the E is not taken as one more hex digit of \x7F.
    const struct {
        const char *what;
        std::function<QByteArray()> content;
        QString reason;
    } cases[] = {
        {"empty", bytes({}), "o arquivo está vazio"},
        {"blank", bytes(" \n\t\n"), "o arquivo está vazio"},
        {"binary garbage",
         bytes(QByteArray("\x7F"
                          "ELF\x02\x01\x01\0\0\xFF\xFE",
                          12)),
         "o arquivo não é JSON (erro no byte 1)"},
        {"cut short", [] { return contentsOf(exampleFile).left(300); }, "o arquivo não é JSON (erro no byte 300)"},
        {"a JSON list", bytes("[1, 2, 3]"), "o arquivo não é uma estimativa (o JSON não é um objeto)"},
        {"another format", example(set("format", "drawio")),
         "o arquivo não é uma estimativa deste programa (o formato é \"drawio\")"},
        {"no format", example([](QJsonObject &root) { root.remove(QStringLiteral("format")); }),
         "falta a chave \"format\""},
        {"a newer version", example(set("version", 4)),
         "o arquivo é da versão 4 do formato, mais nova que a 3, que este programa lê"},
        {"version 0", example(set("version", 0)), "a versão 0 do formato não existe"},
        {"version 2.5", example(set("version", 2.5)), "a versão 2.5 do formato não existe"},
        {"version as text", example(set("version", "1")), "a chave \"version\" não é um número"},
        {"an unknown method", example(set("method", "Karner")),
         "o método é \"Karner\", e só há \"karner\" e \"adaptado\""},
        {"no actors", example([](QJsonObject &root) { root.remove(QStringLiteral("actors")); }),
         "falta a chave \"actors\""},
        {"two actor rows", example(set("actors", QJsonArray {1, 2})),
         "a chave \"actors\" não é uma lista de 3 números"},
        {"a count of -1", example(set("useCases", QJsonArray {-1, 0, 0})),
         "a contagem de casos de uso simples é -1, fora de 0 a 1000"},
        {"a count of 1001", example(set("actors", QJsonArray {0, 0, 1001})),
         "a contagem de atores complexos é 1001, fora de 0 a 1000"},
        {"a fractional count", example(set("actors", QJsonArray {0, 2.5, 0})),
         "a contagem de atores médios é 2.5, não um número inteiro"},
        {"a count as text", example(set("useCases", QJsonArray {0, "3", 0})),
         "a contagem de casos de uso médios não é um número"},
        {"a rating of 7", example(setIn("environmental", "F1", 7)), "a nota de F1 é 7, fora de 0 a 5"},
        {"a rating of -1", example(setIn("technical", "T13", -1)), "a nota de T13 é -1, fora de 0 a 5"},
        {"a rating missing", example(removeFrom("technical", "T07")), "falta a chave \"T07\" em \"technical\""},
        // Unlike a result, an input has no empty form in the window.
        {"a count as null", example(set("actors", QJsonArray {2, QJsonValue(), 4})),
         "a contagem de atores médios não é um número"},
        {"a rating as null", example(setIn("environmental", "F8", QJsonValue())), "a nota de F8 não é um número"},
        {"ratings as a list", example(set("environmental", QJsonArray {1, 2, 3})),
         "a chave \"environmental\" não é um objeto"},
        {"a result missing", example(removeFrom("results", "Edit38")), "falta a chave \"Edit38\" em \"results\""},
        {"a result that is not a number", example(setIn("results", "Edit37", "abc")),
         "o resultado Edit37 (PTUC) é \"abc\", que não é um número"},
        {"a result with a comma", example(setIn("results", "Edit34", "0,92")),
         "o resultado Edit34 (FCA) é \"0,92\", que não é um número"},
        {"a result with blanks", example(setIn("results", "Edit34", " 0.92")),
         "o resultado Edit34 (FCA) é \" 0.92\", que não é um número"},
        {"a result as a JSON number", example(setIn("results", "Edit36", 0.915)),
         "o resultado Edit36 (FCT) não é um texto nem null"},
        {"a fraction in a count's result", example(setIn("results", "Edit4", "20.5")),
         "o resultado Edit4 (TPNAA) é \"20.5\", que não é um número inteiro"},
        {"a long result, shortened", example(setIn("results", "Edit38", QString(5000, u'9') + u'x')),
         "o resultado Edit38 (Esforço (h)) é \"999999999999999999999999…\", que não é um número"},
    };
    // One file name serves the whole table: write truncates, so a short content leaves no tail of
    // a longer one before it.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = path(QStringLiteral("ruim.ucp"));
        write(file, c.content());
        const estimatefile::Opened opened = estimatefile::load(file, U'.');
        // Both halves matter: a refusal hands over no document, not even a partly read one, and it
        // says why.
        EXPECT_FALSE(opened.document);
        EXPECT_EQ(opened.error, c.reason);
    }
}

// These paths have to be turned away by what they are or by a failing read, and a test that hung
// would mean the kind of file was not checked before opening. The table relies on Linux, for
// /dev/zero and /proc/self/mem.
TEST_F(EstimateFile, what_is_not_a_readable_file_is_refused_before_reading)
{
    QFile large(path(QStringLiteral("grande.ucp")));
    // resize extends the file without writing its content, so a file one byte over the limit costs
    // next to no time or disk.
    ASSERT_TRUE(large.open(QIODevice::WriteOnly) && large.resize(estimatefile::maxFileSize + 1));
    // Closed before load looks at it, so that its final size is what the file system reports.
    large.close();
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("pasta.ucp")));
    // A named pipe, readable and writable by its owner, so that permissions cannot be the reason
    // for the refusal. Nothing ever writes to it, which is why an attempt to read it would block.
    ASSERT_EQ(mkfifo(path(QStringLiteral("fila.ucp")).toLocal8Bit().constData(), 0600), 0);

    // The size in the first row is 16 MiB and one byte, and it is reported as 17 MiB. Rounded down
    // or to the nearest, the message would say that 16 MiB is more than 16 MiB.
    const struct {
        QString path;
        QString reason;
    } cases[] = {
        // Zeros: read, they would not be JSON.
        // Its size rounded up, so one byte over does not read as at the limit.
        {path(QStringLiteral("grande.ucp")),
         "o arquivo tem 17 MiB, mais que os 16 MiB que um arquivo de estimativa pode ter; se veio de uma versão "
         "anterior deste programa, que gravava listas longas com recuo, grave-o sem os espaços (por exemplo, com jq "
         "-c) e abra-o de novo; senão, divida a lista de atores e casos de uso em estimativas menores"},
        {path(QStringLiteral("pasta.ucp")), "é uma pasta, não um arquivo"},
        {path(QStringLiteral("nenhum.ucp")), "o arquivo não existe"},
        // Opening a pipe would wait for a writer; a device may never end.
        {path(QStringLiteral("fila.ucp")), "não é um arquivo comum"},
        {QStringLiteral("/dev/zero"), "não é um arquivo comum"},
        // A regular file whose reading fails: this process's memory from address 0.
        {QStringLiteral("/proc/self/mem"), "houve um erro ao ler o arquivo"},
    };
    // The path itself is the message on failure, since the rows have no names of their own.
    for (const auto &c : cases) {
        const estimatefile::Opened opened = estimatefile::load(c.path, U'.');
        EXPECT_FALSE(opened.document) << c.path.toStdString();
        EXPECT_EQ(opened.error, c.reason) << c.path.toStdString();
    }
}

// Covers targets that can be judged before any byte is written: a parent folder that is missing, a
// parent that is a file, and a target that is a folder. After the refusals the folder has to look
// as it did before.
TEST_F(EstimateFile, a_save_that_cannot_be_made_names_the_reason_and_leaves_what_was_there)
{
    // An ordinary file, used below as if it were the parent folder of the target.
    write(path(QStringLiteral("arquivo")), "not a folder");
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("pasta.ucp")));
    // The first two reasons quote the parent path, so they are put together from this test's
    // temporary folder. The third speaks of the name just chosen and quotes nothing.
    const struct {
        QString target;
        QString reason;
    } cases[] = {
        {path(QStringLiteral("sumiu/estimativa.ucp")),
         QStringLiteral("a pasta «%1» não existe").arg(path(QStringLiteral("sumiu")))},
        {path(QStringLiteral("arquivo/estimativa.ucp")),
         QStringLiteral("«%1» não é uma pasta").arg(path(QStringLiteral("arquivo")))},
        {path(QStringLiteral("pasta.ucp")), "já há uma pasta com esse nome"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(estimatefile::save(c.target, someInputs(Method::Karner), Sheet()), c.reason);
    // The file taken for a folder keeps its content, and the lines below check that the folder is
    // still a folder.
    EXPECT_EQ(contentsOf(path(QStringLiteral("arquivo"))), "not a folder");
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("pasta.ucp"))).isDir());
    // The listing is sorted by name, so it can be compared with a fixed list. It also shows that
    // the missing folder "sumiu" was not created and that no working file stayed behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList({"arquivo", "pasta.ucp"}));
}

// Writing stops partway, as on a full disk: the file limit of the process is set
// below the estimate's size (and the signal it raises ignored) for the one save.
TEST_F(EstimateFile, a_save_that_fails_while_writing_keeps_the_old_file)
{
    // The old file has to exist and be complete before the limited save, because the claim is
    // about what happens to it when its replacement fails halfway.
    const QString file = path(QStringLiteral("estimativa.ucp"));
    const Inputs old = someInputs(Method::Karner);
    ASSERT_EQ(estimatefile::save(file, old, calculated(old, U'.')), QString());
    const QByteArray before = contentsOf(file);

    // Declared outside the block so that the reason outlives the limit and can be checked once
    // there is room to write again.
    QString reason;
    {
        // 64 bytes is far less than any estimate takes, so writing starts and then stops. The
        // inner block keeps the limit to this one save; the save at the end of the test needs to
        // be free of it.
        const FileSizeLimit full(64);
        // If the limit could not be set the save would simply succeed, and the checks below would
        // fail for a misleading reason.
        ASSERT_TRUE(full.active());
        // The method and the results differ from those of the old file, so a replacement, even a
        // partial one, would show in the comparison of bytes.
        reason = estimatefile::save(file, someInputs(Method::Adaptado), staleResults(U'.'));
    }

    EXPECT_EQ(reason, "a gravação parou antes do fim");
    EXPECT_EQ(contentsOf(file), before);
    // The failed attempt must not leave its unfinished output beside the estimate.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList({"estimativa.ucp"}));

    // And the next save, with room, replaces it.
    ASSERT_EQ(estimatefile::save(file, someInputs(Method::Adaptado), staleResults(U'.')), QString());
    // Reading back the new inputs tells this save from the old file, which was saved under Karner.
    EXPECT_EQ(estimatefile::load(file, U'.').document->inputs, someInputs(Method::Adaptado));
}

namespace {

// `count` use cases named "Caso de uso N" padded to `nameLength` characters.
Details longList(int count, int nameLength)
{
    // The list has use cases only and no actors. The result depends on nothing but the two
    // arguments, so sizes and contents are the same on each run.
    Details details;
    for (int i = 0; i < count; ++i) {
        std::string name = "Caso de uso " + std::to_string(i);
        // The length asked for is a minimum, so a name is never cut. With nameLength 0 "Caso de
        // uso 0" keeps its 13 characters; with 1000 it gets 987 letters x after them.
        name.resize(std::size_t(std::max<int>(nameLength, int(name.size()))), 'x');
        // Transactions run from 1 to 9 and start again, so the list mixes complexities, and the
        // items at 0, 4, 8 and so on carry a note. No class is set by hand, which leaves it to the
        // number of transactions.
        details.inventory.useCases.push_back({std::move(name), 1 + i % 9, std::nullopt, i % 4 ? "" : "nota"});
    }
    return details;
}

// A file whose counts disagree with its list is refused on opening, so the counts are replaced by
// the list's totals. The ratings stay those of someInputs, and the method is Karner.
Inputs countsOfList(const Details &details)
{
    Inputs inputs = someInputs(Method::Karner);
    inputs.actors = countsOf(totals(details.inventory.actors));
    inputs.useCases = countsOf(totals(details.inventory.useCases));
    return inputs;
}

} // namespace

// Small files stay one key a line, to read and compare as text; a large list is
// written compact, so that what is written up to the limit can be opened again.
TEST_F(EstimateFile, a_large_estimate_is_written_compact_and_opens_as_it_was_saved)
{
    // The flag is the expected layout. The rows lie on both sides of the size at which writing
    // turns compact, and the last one is large enough that the layout decides whether the file
    // fits.
    const struct {
        const char *what;
        int useCases;
        int nameLength;
        bool indented;
    } cases[] = {
        {"a short list", 10, 0, true},
        {"well under the size for indenting", 5'000, 0, true},
        {"well over it", 12'000, 0, false},
        // Indented it would pass the limit, as a list of 200,000 did.
        {"200,000 use cases", 200'000, 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const Details details = longList(c.useCases, c.nameLength);
        const Inputs inputs = countsOfList(details);
        const QString file = path(QStringLiteral("lista.ucp"));
        ASSERT_EQ(estimatefile::save(file, inputs, calculated(inputs, U'.'), details), QString());
        const QByteArray bytes = contentsOf(file);
        // The bytes are parsed and written again with indentation. The result equals the file if
        // the file was indented, and it also gives the size the file would have had.
        const QByteArray indented = QJsonDocument::fromJson(bytes).toJson(QJsonDocument::Indented);
        EXPECT_EQ(bytes == indented, c.indented) << bytes.size() << " bytes";
        // Ties the layout to its rule: indentation is used exactly when the indented text takes at
        // most mostIndentedSize. If that constant moves, the rows' flags may have to move with it.
        EXPECT_EQ(indented.size() <= estimatefile::mostIndentedSize, c.indented) << indented.size() << " indented";
        // The limit for writing is the one load applies, so a file that was saved can be opened
        // again.
        EXPECT_LE(bytes.size(), estimatefile::maxFileSize);
        const estimatefile::Opened opened = estimatefile::load(file, U'.');
        ASSERT_TRUE(opened.document) << opened.error.toStdString();
        // The comparison covers the whole list, item by item, so a reader that dropped or
        // reordered use cases in a large file would fail here.
        EXPECT_EQ(opened.document->details, details);
        EXPECT_EQ(opened.document->inputs, inputs);
    }
}

// The limit is applied when saving as well as when opening. Otherwise an estimate could replace a
// good file with one this program then refuses to read.
TEST_F(EstimateFile, an_estimate_past_the_size_limit_is_not_written_and_the_old_file_stays)
{
    const QString file = path(QStringLiteral("estimativa.ucp"));
    const Inputs old = someInputs(Method::Karner);
    ASSERT_EQ(estimatefile::save(file, old, calculated(old, U'.')), QString());
    const QByteArray before = contentsOf(file);

    // 17,000 names of a thousand characters: 17 MB even written compact.
    const Details details = longList(17'000, 1000);
    // The counts have to agree with the list, so that size is the only thing that could stop this
    // estimate.
    const Inputs inputs = countsOfList(details);
    const QByteArray json = estimatefile::toJson(inputs, calculated(inputs, U'.'), details);
    // Guards the premise of the test. The names alone take 17,000,000 bytes against a limit of
    // 16,777,216, but if the limit were raised this would say so, instead of the save succeeding
    // unexpectedly.
    ASSERT_GT(json.size(), estimatefile::maxFileSize);
    const QString reason = estimatefile::save(file, inputs, calculated(inputs, U'.'), details);
    // The size is rounded up to whole MiB by adding 1,048,575 before the shift by 20. For
    // 16,777,217 bytes that gives 17,825,792, which shifts to 17, so a file just over the limit is
    // not reported as having 16.
    EXPECT_EQ(reason,
              QStringLiteral("a estimativa daria um arquivo de %1 MiB, mais que os 16 MiB que um arquivo de "
                             "estimativa pode ter: nada foi gravado, e o arquivo que havia ficou como estava; "
                             "divida a lista de atores e casos de uso em estimativas menores")
                  .arg((json.size() + (1 << 20) - 1) >> 20));
    EXPECT_EQ(contentsOf(file), before);
    // The refusal must not leave a second file in the folder either.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList({"estimativa.ucp"}));
    // Nor is a new file made.
    EXPECT_FALSE(
        estimatefile::save(path(QStringLiteral("nova.ucp")), inputs, calculated(inputs, U'.'), details).isEmpty());
    // With no earlier file at the target, the refusal has to leave the path as absent as it was.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("nova.ucp"))));
}

namespace {

// A shop's list: its counts are the list's totals.
Details shopDetails()
{
    // Its totals are quoted in expected messages: actors 0, 2, 1 and use cases 3, 1, 1. The third
    // actor and the third use case have a class set by hand, which wins over the one that follows
    // from the interface or the transactions.
    Details details;
    details.inventory.actors = {
        {"Cliente", ActorInterface::Gui, std::nullopt, ""},
        {"Banco", ActorInterface::Protocol, std::nullopt, ""},
        {"Correios", ActorInterface::Api, Complexity::Average, "a API cai muito"},
    };
    // Nine transactions make a complex use case, 4 an average one, and 1 and 3 simple ones. The
    // one with 12 counts as simple because its class is set, which gives 3, 1, 1. The empty name
    // and the one with quotes and non-Latin characters test the writing of texts.
    details.inventory.useCases = {
        {"Comprar", 9, std::nullopt, ""},
        {"Pagar", 4, std::nullopt, "inclui estorno"},
        {"Consultar pedido", 12, Complexity::Simple, "só leitura"},
        {"", 1, std::nullopt, ""},
        {"Ação \"rápida\" ☃ 名前", 3, std::nullopt, ""},
    };
    // The description holds a line break, which JSON has to carry as an escape. The last member is
    // left empty here, and the tests for version 3 set the stage separately.
    details.properties = {"Loja virtual", "Ana", "15/12/2026", "primeira versão\nsem estoque", {}};
    // Indices 0 and 20 are the two ends of a sequence of eight environmental and thirteen
    // technical ratings, so a shift by one between the two groups would show.
    details.reasons[0] = "equipe nova em Qt";
    details.reasons[20] = "treinamento já contratado";
    return details;
}

// As countsOfList does, takes the counts from the list, but under the Adaptado method. Details
// with an empty list get the totals of that empty list, not the counts of someInputs.
Inputs inputsOf(const Details &details)
{
    Inputs inputs = someInputs(Method::Adaptado);
    inputs.actors = countsOf(totals(details.inventory.actors));
    inputs.useCases = countsOf(totals(details.inventory.useCases));
    return inputs;
}

// Bytes that are not a JSON object give an empty object. A check on its version then sees 0 and
// fails, so a parsing error cannot pass for a good file.
QJsonObject jsonOf(const QByteArray &bytes)
{
    return QJsonDocument::fromJson(bytes).object();
}

} // namespace

// Each kind of detail is saved by itself as well as together with others, since each one has to be
// enough to raise the file to version 2. The comparison is exact, down to the last digit of the
// figures.
TEST_F(EstimateFile, the_list_properties_reasons_and_effort_plan_open_as_they_were_saved)
{
    Details many;
    // One use case more than maxCount, each simple, so the count passes what may be typed by hand.
    // That bound holds for counts without a list; here the list vouches for the number. The
    // identical names show that a list may repeat them.
    many.inventory.useCases.assign(std::size_t(maxCount) + 1, UseCase {"Relatório", 2, std::nullopt, ""});
    // A name and a note of ten thousand characters each have to come back whole. Shortening is for
    // error messages, not for what is stored.
    many.inventory.useCases.push_back({std::string(10000, 'x'), 8, std::nullopt, std::string(10000, 'y')});
    Details reasonOnly;
    reasonOnly.reasons[7] = "linguagem nova";
    Details propertiesOnly;
    propertiesOnly.properties.project = "Loja";
    Details finished; // a rate and figures that a double would round
    // A third of 1234 has no exact decimal or binary form. It returns equal only if the file holds
    // enough digits for a long double, which a JSON number read as a double would not give.
    finished.effort.actualHours = 1234.0L / 3;
    finished.effort.rate = RateSource::Calibrated;
    finished.effort.workload = {7.5L, 150, 85.25L, "R$"};
    finished.effort.calibration = Calibration {71,
                                               22.0L / 7,
                                               2.1L,
                                               31.7L,
                                               1812.5L,
                                               {71, 900.1L, 0.31L, 0.22L, 0.49L, 0.35L},
                                               {71, 1800.3L, 0.6L, 0.4L, 0.2L, -0.01L},
                                               std::nullopt,
                                               {{"Loja", 12.5L, 250}, {"", 1.0L / 3, 7}},
                                               std::nullopt, // the history did not say its method
                                               false,
                                               {}};
    finished.effort.calibrationSource = "/home/ana/projetos.csv";
    // Copied from the finished project, so that the calibration's method is the one thing that
    // differs. The same is done next for mixed methods, and each state needs its own form in the
    // file.
    Details adaptado = finished; // its history says how its projects were counted
    adaptado.effort.calibration->method = Method::Adaptado;
    Details mixed = finished;
    mixed.effort.calibration->mixedMethods = true;
    Details typed;
    // A typed rate goes with its value: a file that says the rate is typed but has no typedRate is
    // refused.
    typed.effort.rate = RateSource::Typed;
    typed.effort.typedRate = 27.5L;
    const struct {
        const char *what;
        Details details;
    } cases[] = {
        {"a shop", shopDetails()},
        {"more simple use cases than can be typed, and a long name", many},
        {"a reason only", reasonOnly},
        {"a project name only", propertiesOnly},
        {"a finished project with a calibrated rate", finished},
        {"a calibration of projects counted under Adaptado", adaptado},
        {"a calibration of projects counted under both methods", mixed},
        {"a rate typed in", typed},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The counts are derived from each case's own list, which is empty for the cases that
        // carry only reasons, properties or effort.
        const Inputs inputs = inputsOf(c.details);
        const Sheet results = calculated(inputs, U',');
        const QString file = path(QStringLiteral("estimativa.ucp"));
        ASSERT_EQ(estimatefile::save(file, inputs, results, c.details), QString());
        // Read from the bytes and not from the opened document, because the number matters to
        // other programs that read the file.
        EXPECT_EQ(jsonOf(contentsOf(file))[QLatin1String("version")].toInt(), 2);
        const estimatefile::Opened opened = estimatefile::load(file, U',');
        ASSERT_TRUE(opened.document) << opened.error.toStdString();
        EXPECT_EQ(*opened.document, (SavedEstimate {inputs, results, c.details}));
    }
}

// A file gets the lowest version that can hold what it says. Without details that is version 1, so
// a program that reads nothing newer can still open it.
TEST_F(EstimateFile, an_estimate_without_list_properties_or_reasons_stays_version_1)
{
    EXPECT_EQ(
        jsonOf(estimatefile::toJson(someInputs(Method::Karner), Sheet(), Details()))[QLatin1String("version")].toInt(),
        1);
    // Later keys in a version 1 file belong to some other program: ignored, not read.
    QJsonObject root = jsonOf(contentsOf(exampleFile));
    // As an inventory this would disagree with the example's counts, so the file opens only if the
    // key is not looked at under version 1.
    root[QLatin1String("inventory")]
        = QJsonObject {{"actors", QJsonArray {QJsonObject {{"interface", "api"}}}}, {"useCases", QJsonArray()}};
    root[QLatin1String("properties")] = QJsonObject {{"project", "Outra"}};
    const estimatefile::Opened opened = estimatefile::fromJson(QJsonDocument(root).toJson(), U'.');
    ASSERT_TRUE(opened.document) << opened.error.toStdString();
    // Opening without an error is not enough: the foreign keys must not show up as details either.
    EXPECT_EQ(opened.document->details, Details());
}

// A calibration's figures as a file holds them, each usable.
static QJsonObject calibrationFigures()
{
    // A base for the bad cases, which spoil one figure or add one key. It describes 3 projects, a
    // number the cases on cross-validation ratios depend on.
    QJsonObject figures;
    for (const char *key : {"projects", "rate", "p25", "p75"})
        figures[QLatin1String(key)] = 3;
    figures[QLatin1String("guessingMae")] = 1;
    // Both models get the same accuracy figures, so a message that names one of them proves the
    // reader knew which object it was in.
    const QJsonObject accuracy {{"predicted", 3}, {"mae", 1},    {"mmre", 0.1},
                                {"mdmre", 0.1},   {"pred25", 1}, {"sa", 0.5}};
    figures[QLatin1String("calibrated")] = accuracy;
    figures[QLatin1String("fixed")] = accuracy;
    return figures;
}

TEST_F(EstimateFile, bad_details_in_a_version_2_file_are_refused_with_their_reason)
{
    // Starts from a file this program writes for the shop, so it is valid until the change is
    // made, and the reason reported can only come from that change.
    const auto shop = [](const std::function<void(QJsonObject &)> &change) {
        const Details details = shopDetails();
        QJsonObject root = jsonOf(estimatefile::toJson(inputsOf(details), Sheet(), details));
        change(root);
        return QJsonDocument(root).toJson();
    };
    // Makes a change to one key of one item in a list of the inventory. The index counts from 0,
    // while messages count from 1: index 2 of the use cases is reported as use case 3.
    const auto inList = [](const char *list, int index, const char *key, const QJsonValue &value) {
        return [=](QJsonObject &root) {
            // Inventory, list and item are each copied out and have to be put back from the inside
            // outwards. Leaving out one of the assignments would lose the edit without an error.
            QJsonObject inventory = root[QLatin1String("inventory")].toObject();
            QJsonArray items = inventory[QLatin1String(list)].toArray();
            QJsonObject item = items[index].toObject();
            // QJsonValue::Undefined is the caller's way to ask for the key to be removed. null is
            // kept as a value, since the reader treats the two differently.
            if (value.isUndefined())
                item.remove(QLatin1String(key));
            else
                item[QLatin1String(key)] = value;
            items[index] = item;
            inventory[QLatin1String(list)] = items;
            root[QLatin1String("inventory")] = inventory;
        };
    };
    // Contents are bytes made while the table is built, unlike the functions in the table of bad
    // files. The English check further down takes some of them again by name, so those names have
    // to stay the same in both tables.
    const struct {
        const char *what;
        QByteArray content;
        QString reason;
    } cases[] = {
        {"counts that disagree with the list", shop(set("actors", QJsonArray {2, 1, 3})),
         "as contagens de atores (2, 1, 3) não batem com a lista, que dá (0, 2, 1)"},
        {"a use case counted by hand", shop(set("useCases", QJsonArray {2, 1, 3})),
         "as contagens de casos de uso (2, 1, 3) não batem com a lista, que dá (3, 1, 1)"},
        {"an unknown interface", shop(inList("actors", 1, "interface", "web")),
         "a interface do ator 2 da lista não é \"api\", \"protocol\" nem \"gui\""},
        {"no interface", shop(inList("actors", 0, "interface", QJsonValue::Undefined)),
         "falta a chave \"interface\" em \"o ator 1 da lista\""},
        {"no transactions", shop(inList("useCases", 2, "transactions", QJsonValue::Undefined)),
         "falta a chave \"transactions\" em \"o caso de uso 3 da lista\""},
        {"zero transactions", shop(inList("useCases", 0, "transactions", 0)),
         "o número de transações do caso de uso 1 da lista é 0, fora de 1 a 1000000"},
        {"fractional transactions", shop(inList("useCases", 0, "transactions", 4.5)),
         "o número de transações do caso de uso 1 da lista é 4.5, não um número inteiro"},
        {"a class in Portuguese", shop(inList("useCases", 1, "class", "médio")),
         "a classe do caso de uso 2 da lista é \"médio\", e só há \"simple\", \"average\" e \"complex\""},
        {"a name that is a number", shop(inList("actors", 2, "name", 7)), "o nome do ator 3 da lista não é um texto"},
        {"an actor's package that is a list", shop(inList("actors", 1, "package", QJsonArray {"Vendas"})),
         "o pacote (chave \"package\") do ator 2 da lista não é um texto"},
        {"a use case's package that is a number", shop(inList("useCases", 2, "package", 3)),
         "o pacote (chave \"package\") do caso de uso 3 da lista não é um texto"},
        {"an item that is not an object", shop([](QJsonObject &root) {
             // The actor is a bare text where an object belongs. The reader has to report this
             // before it compares the list with the counts, which would not agree either.
             root[QLatin1String("inventory")]
                 = QJsonObject {{"actors", QJsonArray {"Cliente"}}, {"useCases", QJsonArray()}};
         }),
         "o ator 1 da lista não é um objeto"},
        {"a reason that is not a text", shop(setIn("reasons", "T13", true)), "o motivo da nota de T13 não é um texto"},
        {"a list of use cases missing", shop([](QJsonObject &root) {
             root[QLatin1String("inventory")] = QJsonObject {{"actors", QJsonArray()}};
         }),
         "falta a chave \"useCases\" em \"inventory\""},
        {"an actual effort of zero", shop(setIn("effort", "actualHours", "0")),
         "\"actualHours\" em \"effort\" é \"0\", e deve ser maior que zero"},
        {"a negative actual effort", shop(setIn("effort", "actualHours", -8)),
         "\"actualHours\" em \"effort\" é -8, e deve ser maior que zero"},
        {"an actual effort that is no number", shop(setIn("effort", "actualHours", "nan")),
         "\"actualHours\" em \"effort\" não é um número"},
        {"an actual effort as true", shop(setIn("effort", "actualHours", true)),
         "\"actualHours\" em \"effort\" não é um número"},
        {"an unknown rate", shop(setIn("effort", "rate", "weekly")),
         "\"rate\" em \"effort\" não é \"window\", \"schneider-winters\", \"calibrated\" nem \"typed\""},
        {"a typed rate missing", shop(setIn("effort", "rate", "typed")),
         "falta \"typedRate\" em \"effort\", as horas por ponto informadas"},
        {"a calibrated rate without its calibration", shop(setIn("effort", "rate", "calibrated")),
         "a taxa é a calibrada, mas falta \"calibration\" em \"effort\""},
        {"a plotted project with a PTUC of zero",
         shop(setIn("effort", "calibration",
                    [] {
                        // A function called on the spot, since the value has to be ready when
                        // setIn receives it. The first plotted project is good and the second has
                        // a PTUC of 0, so the message has to count from 1 and say project 2.
                        QJsonObject figures = calibrationFigures();
                        figures[QLatin1String("points")]
                            = QJsonArray {QJsonObject {{"project", "A"}, {"ptuc", "10"}, {"actualHours", "200"}},
                                          QJsonObject {{"project", "B"}, {"ptuc", "0"}, {"actualHours", "200"}}};
                        return figures;
                    }())),
         "\"ptuc\" do projeto 2 do gráfico da calibração é \"0\", e deve ser maior que zero"},
        {"a model's negative error",
         shop(setIn("effort", "calibration",
                    [] {
                        QJsonObject figures = calibrationFigures();
                        // The error is set in the "fixed" model only, which the message describes
                        // as the 20 hours per point, so the two sets of figures must not be
                        // confused.
                        QJsonObject fixed = figures[QLatin1String("fixed")].toObject();
                        fixed[QLatin1String("mae")] = -1;
                        figures[QLatin1String("fixed")] = fixed;
                        return figures;
                    }())),
         "mae das 20 horas por ponto é -1, e não pode ser negativo"},
        {"a calibration's method that is neither",
         shop(setIn("effort", "calibration",
                    [] {
                        QJsonObject figures = calibrationFigures();
                        figures[QLatin1String("method")] = "karnerish";
                        return figures;
                    }())),
         "o método dos projetos da calibração é \"karnerish\", e só há \"karner\", \"adaptado\" e \"both\""},
        {"a negative cost", shop(setIn("effort", "costPerHour", "-1")),
         "\"costPerHour\" em \"effort\" é \"-1\", e não pode ser negativo"},
        {"a count past a typed count's bound without a list", shop([](QJsonObject &root) {
             // With the list gone the counts are taken as typed, and the bound of 1000 applies
             // again. The same number with a list behind it is accepted, as another test shows.
             root.remove(QLatin1String("inventory"));
             root[QLatin1String("actors")] = QJsonArray {1001, 0, 0};
         }),
         "a contagem de atores simples é 1001, fora de 0 a 1000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const estimatefile::Opened opened = estimatefile::fromJson(c.content, U'.');
        EXPECT_FALSE(opened.document);
        EXPECT_EQ(opened.error, c.reason);
    }
    // Each refusal is one sentence to its translator, so the English reads whole.
    const auto contentOf = [&](std::string_view what) {
        // The name has to be one from the table above, because the result of the search is
        // dereferenced without a check for the end.
        return std::find_if(std::begin(cases), std::end(cases), [&](const auto &c) { return c.what == what; })->content;
    };
    // Rows with an ordinal in them were chosen, since the place of a number and of its noun
    // differs between the two languages and a sentence glued from pieces would read wrongly.
    const struct {
        const char *what;
        const char *english;
    } english[] = {
        {"no interface", "actor 1 in the list has no key \"interface\""},
        {"no transactions", "use case 3 in the list has no key \"transactions\""},
        {"zero transactions", "the number of transactions of use case 1 in the list is 0, outside 1 to 1000000"},
        {"an item that is not an object", "actor 1 in the list is not an object"},
        {"a use case's package that is a number",
         "the package (key \"package\") of use case 3 in the list is not a text"},
        {"a class in Portuguese",
         "the class of use case 2 in the list is \"médio\", and there are only \"simple\", \"average\" and "
         "\"complex\""},
        {"a plotted project with a PTUC of zero",
         "\"ptuc\" of project 2 of the calibration's plot is \"0\", and must be greater than zero"},
        {"a model's negative error", "mae of the 20 hours per point is -1, and cannot be negative"},
        {"a negative cost", "\"costPerHour\" in \"effort\" is \"-1\", and cannot be negative"},
    };
    // From here on reasons come in English. The contents were built earlier and hold no messages,
    // so the switch affects only what fromJson answers.
    language::useInCommandLine(language::Language::English);
    for (const auto &c : english) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(estimatefile::fromJson(contentOf(c.what), U'.').error.toStdString(), c.english);
    }
    // The language is shared by the whole process, and later tests expect Portuguese, so both the
    // choice and the translator are undone. The loop above uses EXPECT, which does not return, so
    // these lines are reached after a mismatch too.
    language::useInCommandLine(std::nullopt);
    language::installTranslator(nullptr);
}

// The shop with two scenarios: a list of its own and a typed rate; ratings only.
Details shopWithScenarios()
{
    // Both scenarios differ from the estimate they belong to, so a reader that filled a scenario
    // from the main estimate would be noticed.
    Details details = shopDetails();
    Scenario smaller = scenarioOf("sem relatórios", inputsOf(details), details);
    // Drops the last use case, a simple one with 3 transactions, which takes the scenario's totals
    // from 3, 1, 1 to 2, 1, 1.
    smaller.details.inventory.useCases.pop_back();
    // Has to follow the change to the list: scenarioOf received the old counts, and a scenario
    // whose counts disagree with its own list is refused.
    smaller.inputs.useCases = countsOf(totals(smaller.details.inventory.useCases));
    smaller.details.effort.rate = RateSource::Typed;
    // 22/7 has no finite decimal form, so a scenario's figures are held to the same exactness as
    // those of the main estimate.
    smaller.details.effort.typedRate = 22.0L / 7;
    smaller.details.reasons[3] = "sem o relatório, a equipe conhece tudo";
    // Has no details at all, and so stands for the shortest form a scenario takes in a file. The
    // test of saving checks its exact keys.
    Scenario experienced {"equipe experiente", someInputs(Method::Karner), {}};
    experienced.inputs.environmental = {5, 5, 5, 5, 5, 5, 0, 0};
    // The order matters: messages number the scenarios from 1, so the expected texts call the
    // smaller one 1 and the experienced one 2.
    details.scenarios = {smaller, experienced};
    return details;
}

TEST_F(EstimateFile, scenarios_open_as_they_were_saved_in_a_version_3_file)
{
    // Shows that scenarios alone, without a list, properties or reasons, are enough to make the
    // file version 3.
    Details alone; // scenarios and nothing else of the details
    alone.scenarios.push_back({"equipe experiente", someInputs(Method::Adaptado), {}});
    for (const Details &details : {shopWithScenarios(), alone}) {
        // Counts come from the list where there is one. The estimate that has only scenarios takes
        // typed counts, since the totals of an empty list would say nothing.
        const Inputs inputs = details.inventory.empty() ? someInputs(Method::Karner) : inputsOf(details);
        const Sheet results = calculated(inputs, U',');
        const QString file = path(QStringLiteral("cenarios.ucp"));
        ASSERT_EQ(estimatefile::save(file, inputs, results, details), QString());
        const QJsonObject root = jsonOf(contentsOf(file));
        EXPECT_EQ(root[QLatin1String("version")].toInt(), 3);
        // A scenario keeps only what it has: no results, nor an empty list or plan.
        const QJsonObject last = root[QLatin1String("scenarios")].toArray().last().toObject();
        // In both cases the last scenario is the one without details. QJsonObject gives its keys
        // sorted, so the expected list is alphabetical and not in the order of writing.
        EXPECT_EQ(last.keys(), (QStringList {"actors", "environmental", "method", "name", "technical", "useCases"}));
        const estimatefile::Opened opened = estimatefile::load(file, U',');
        ASSERT_TRUE(opened.document) << opened.error.toStdString();
        EXPECT_EQ(*opened.document, (SavedEstimate {inputs, results, details}));
    }
}

TEST_F(EstimateFile, a_file_with_scenarios_is_refused_by_a_program_that_reads_up_to_version_2)
{
    const Details details = shopWithScenarios();
    const double version
        = jsonOf(estimatefile::toJson(inputsOf(details), Sheet(), details))[QLatin1String("version")].toDouble();
    // The check as it stood before scenarios, which reads up to version 2: the
    // scenarios are refused whole and said to be newer, never dropped in silence.
    EXPECT_EQ(estimatefile::versionProblem(version, 2),
              "o arquivo é da versão 3 do formato, mais nova que a 2, que este programa lê");
    // Called without a limit, the function uses the version this program reads, and an empty text
    // means there is no problem.
    EXPECT_EQ(estimatefile::versionProblem(version), QString());
    // And a version 2 file, which holds no scenarios, opens as before.
    Details noScenarios = details;
    // Taking the scenarios away brings the version back to 2, which shows that they were what
    // raised it.
    noScenarios.scenarios.clear();
    EXPECT_EQ(
        jsonOf(estimatefile::toJson(inputsOf(noScenarios), Sheet(), noScenarios))[QLatin1String("version")].toInt(), 2);
}

TEST_F(EstimateFile, bad_scenarios_are_refused_naming_the_scenario_and_the_key)
{
    // Applies a change to the list of scenarios in an otherwise valid file and puts the list back,
    // so the reason reported can be traced to that change.
    const auto withScenarios = [](const std::function<void(QJsonArray &)> &change) {
        const Details details = shopWithScenarios();
        QJsonObject root = jsonOf(estimatefile::toJson(inputsOf(details), Sheet(), details));
        QJsonArray scenarios = root[QLatin1String("scenarios")].toArray();
        change(scenarios);
        root[QLatin1String("scenarios")] = scenarios;
        return QJsonDocument(root).toJson();
    };
    // Changes one key of the scenario at an index counted from 0. As in the lists of the shop, an
    // undefined value removes the key.
    const auto inScenario = [](int index, const char *key, const QJsonValue &value) {
        return [=](QJsonArray &scenarios) {
            QJsonObject scenario = scenarios[index].toObject();
            if (value.isUndefined())
                scenario.remove(QLatin1String(key));
            else
                scenario[QLatin1String(key)] = value;
            scenarios[index] = scenario;
        };
    };
    // Fills the list with numbered copies of the first scenario. The names have to differ, because
    // a repeated name is refused and would hide the fault being tested.
    const auto copies = [](int count) {
        return [count](QJsonArray &scenarios) {
            // Taken before the list is emptied on the next line, which would otherwise leave
            // nothing to copy.
            const QJsonObject first = scenarios[0].toObject();
            scenarios = {};
            for (int i = 0; i < count; ++i) {
                QJsonObject copy = first;
                copy[QLatin1String("name")] = QStringLiteral("cenário %1").arg(i + 1);
                scenarios.append(copy);
            }
        };
    };
    // Names are compared without regard to case, so "Sem Relatórios" repeats "sem relatórios", and
    // a name of blanks counts as empty. The method's key is strict, and "KARNER" is refused. Once
    // a scenario has a usable name, the message gives it beside the number.
    const struct {
        const char *what;
        QByteArray content;
        QString reason;
    } cases[] = {
        {"scenarios that are no list",
         [] {
             QJsonObject root = jsonOf(contentsOf(exampleFile));
             // The example has no details, so its version has to be raised for the key to be read
             // at all: under version 1 it would be ignored.
             root[QLatin1String("version")] = 3;
             root[QLatin1String("scenarios")] = QJsonObject();
             return QJsonDocument(root).toJson();
         }(),
         "a chave \"scenarios\" não é uma lista"},
        {"a scenario that is no object", withScenarios([](QJsonArray &scenarios) { scenarios[1] = "equipe"; }),
         "o cenário 2 não é um objeto"},
        {"a scenario without a name", withScenarios(inScenario(0, "name", QJsonValue::Undefined)),
         "o cenário 1: falta a chave \"name\""},
        {"an empty name", withScenarios(inScenario(1, "name", "  ")), "o cenário 2: o cenário precisa de um nome"},
        {"a name repeated", withScenarios(inScenario(1, "name", "Sem Relatórios")),
         "o cenário 2: já há um cenário chamado \"sem relatórios\""},
        {"seven scenarios", withScenarios(copies(7)), "há 7 cenários, e o máximo é 6"},
        {"six scenarios are no fault but a rating of 7 is", withScenarios([&](QJsonArray &scenarios) {
             // Six scenarios are the most allowed, so the list itself passes and the bad rating in
             // the sixth is what gets reported. With seven the count would be the reason.
             copies(6)(scenarios);
             QJsonObject last = scenarios[5].toObject();
             QJsonObject ratings = last[QLatin1String("environmental")].toObject();
             ratings[QLatin1String("F2")] = 7;
             last[QLatin1String("environmental")] = ratings;
             scenarios[5] = last;
         }),
         "o cenário 6 (\"cenário 6\"): a nota de F2 é 7, fora de 0 a 5"},
        {"counts that disagree with the scenario's list",
         withScenarios(inScenario(0, "useCases", QJsonArray {3, 1, 1})),
         "o cenário 1 (\"sem relatórios\"): as contagens de casos de uso (3, 1, 1) não batem com a "
         "lista, que dá (2, 1, 1)"},
        {"an unknown method", withScenarios(inScenario(1, "method", "KARNER")),
         "o cenário 2 (\"equipe experiente\"): o método é \"KARNER\", e só há \"karner\" e \"adaptado\""},
        {"a typed rate missing", withScenarios([](QJsonArray &scenarios) {
             // The first scenario is the one with a typed rate. Removing only the value leaves
             // "rate" saying typed, and the message is the same as for the main estimate, with the
             // scenario in front.
             QJsonObject scenario = scenarios[0].toObject();
             QJsonObject effort = scenario[QLatin1String("effort")].toObject();
             effort.remove(QLatin1String("typedRate"));
             scenario[QLatin1String("effort")] = effort;
             scenarios[0] = scenario;
         }),
         "o cenário 1 (\"sem relatórios\"): falta \"typedRate\" em \"effort\", as horas por ponto "
         "informadas"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const estimatefile::Opened opened = estimatefile::fromJson(c.content, U'.');
        EXPECT_FALSE(opened.document);
        EXPECT_EQ(opened.error, c.reason);
    }
}

// Either the stage or the ratios need version 3, and a calibration without ratios must not, so
// that such an estimate stays readable to programs that stop at version 2.
TEST_F(EstimateFile, the_stage_and_the_leave_one_out_ratios_open_as_saved_in_version_3)
{
    Details staged;
    staged.properties.stage = estimate::Stage::RequirementsComplete;
    Details ratios;
    ratios.effort.rate = RateSource::Calibrated;
    ratios.effort.calibration = Calibration {};
    // Has to agree with the number of ratios below, since the reader asks for one ratio per
    // project.
    ratios.effort.calibration->projects = 3;
    ratios.effort.calibration->rate = 22.0L / 7;
    ratios.effort.calibration->p25 = ratios.effort.calibration->p75 = 3;
    // In ascending order, as the reader requires: about 0.545, then 1, then about 1.778.
    ratios.effort.calibration->outOfSampleRatios = {6.0L / 11, 1, 16.0L / 9}; // a double would round them
    Details both = ratios;
    both.properties.stage = estimate::Stage::InitialConcept;
    Details noRatios = ratios; // an older calibration: version 2 says it all
    // With the list of ratios empty, the rest of the calibration fits version 2, which the last
    // row of the table expects.
    noRatios.effort.calibration->outOfSampleRatios.clear();
    const struct {
        const char *what;
        Details details;
        int version;
    } cases[] = {{"a stage", staged, 3},
                 {"ratios", ratios, 3},
                 {"both", both, 3},
                 {"a calibration without ratios", noRatios, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const Inputs inputs = someInputs(Method::Karner);
        const QByteArray json = estimatefile::toJson(inputs, Sheet(), c.details);
        EXPECT_EQ(jsonOf(json)[QLatin1String("version")].toInt(), c.version);
        const estimatefile::Opened opened = estimatefile::fromJson(json, U'.');
        ASSERT_TRUE(opened.document) << opened.error.toStdString();
        EXPECT_EQ(opened.document->details, c.details);
    }
}

TEST_F(EstimateFile, bad_range_keys_are_refused_naming_the_value_and_the_rule)
{
    // The shop's file says version 2, and the change leaves that as it is. A stage with a bad
    // value is refused there all the same, so the reader does not skip the key because of the
    // version.
    const auto withStage = [](const QJsonValue &stage) {
        const Details details = shopDetails();
        QJsonObject root = jsonOf(estimatefile::toJson(inputsOf(details), Sheet(), details));
        QJsonObject properties = root[QLatin1String("properties")].toObject();
        properties[QLatin1String("stage")] = stage;
        root[QLatin1String("properties")] = properties;
        return QJsonDocument(root).toJson();
    };
    // The shop has no effort plan, so "effort" starts as an empty object here and holds the
    // calibration alone.
    const auto withRatios = [](const QJsonValue &ratios) {
        const Details details = shopDetails();
        QJsonObject root = jsonOf(estimatefile::toJson(inputsOf(details), Sheet(), details));
        QJsonObject effort = root[QLatin1String("effort")].toObject();
        QJsonObject figures = calibrationFigures(); // of 3 projects
        figures[QLatin1String("outOfSampleRatios")] = ratios;
        effort[QLatin1String("calibration")] = figures;
        root[QLatin1String("effort")] = effort;
        return QJsonDocument(root).toJson();
    };
    // The calibration has 3 projects, so two ratios are too few. In the row 0.5, 1.5, 1 the third
    // is smaller than the second, and the message points to ratio 3, the one that breaks the
    // order, counting from 1.
    const struct {
        const char *what;
        QByteArray content;
        QString reason;
    } cases[] = {
        {"an unknown stage", withStage("design"),
         "o estágio do projeto é \"design\", e só há initial-concept, approved-definition, requirements-complete, "
         "interface-design-complete, detailed-design-complete"},
        {"a stage in Portuguese", withStage("requisitos-completos"),
         "o estágio do projeto é \"requisitos-completos\", e só há initial-concept, approved-definition, "
         "requirements-complete, interface-design-complete, detailed-design-complete"},
        {"a stage that is a number", withStage(2), "a chave \"stage\" em \"properties\" não é um texto"},
        {"fewer ratios than projects", withRatios(QJsonArray {"0.5", "1"}),
         "a calibração de 3 projetos guarda 2 razões de validação cruzada (\"outOfSampleRatios\"), e deve guardar "
         "uma por projeto, até 1001"},
        {"a ratio of zero", withRatios(QJsonArray {"0.5", "0", "1"}),
         "a razão 2 de \"outOfSampleRatios\" da calibração é \"0\", e deve ser maior que zero"},
        {"ratios out of order", withRatios(QJsonArray {"0.5", "1.5", "1"}),
         "a razão 3 de \"outOfSampleRatios\" da calibração é menor que a anterior, e elas vão em ordem crescente"},
        {"ratios that are not a list", withRatios("1"),
         "a chave \"outOfSampleRatios\" em \"calibration\" não é uma lista"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const estimatefile::Opened opened = estimatefile::fromJson(c.content, U'.');
        EXPECT_FALSE(opened.document);
        EXPECT_EQ(opened.error, c.reason);
    }
}

// The folder holds a mix: two usable estimates, one without an actual effort, one unreadable, a
// file with another ending and a subfolder. Only the faulty .ucp files are listed as left out; the
// last two are not mentioned at all.
TEST_F(EstimateFile, a_folder_of_finished_estimates_is_a_history_and_the_rest_is_left_out_by_name)
{
    const Inputs inputs = someInputs(Method::Karner);
    // The sheet saved is empty, so the history cannot take its points from the stored results and
    // has to calculate them from the inputs.
    const auto saveWith = [&](const char *name, std::optional<long double> actualHours, const char *project,
                              Method method = Method::Karner) {
        Details details;
        details.effort.actualHours = actualHours;
        details.properties.project = project;
        Inputs counted = inputs;
        counted.method = method;
        ASSERT_EQ(estimatefile::save(path(QString::fromUtf8(name)), counted, Sheet(), details), QString());
    };
    // Saved before a.ucp on purpose: the order of the history has to come from the names, not from
    // the order of creation. The empty project name makes the file's own name stand in for it.
    saveWith("b.ucp", 900, "", Method::Adaptado);
    saveWith("a.ucp", 1200.5L, "Loja");
    saveWith("sem-esforco.ucp", std::nullopt, "Aberto");
    write(path(QStringLiteral("estranho.ucp")), "not json");
    write(path(QStringLiteral("notas.txt")), "ignored");
    // A folder whose name ends like an estimate's, so the ending alone must not make it count as a
    // file.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sub.ucp")));

    const calibration::History history = estimatefile::readHistoryFolder(folder.path());
    EXPECT_EQ(history.error, "");
    // An ASSERT, since the elements are taken by index below and a shorter list would be read past
    // its end.
    ASSERT_EQ(history.projects.size(), 2u);
    // The expected points are read from the text the sheet shows, so the history has to use the
    // same figure as the window. The sheet is Karner's, as is the first project.
    const long double ptuc = numbers::readDecimal(calculated(inputs, U'.').text(Field::Ptuc), U'.');
    EXPECT_EQ(history.projects[0].name, "Loja"); // by file name: a.ucp first
    EXPECT_EQ(history.projects[0].ptuc, ptuc);
    EXPECT_EQ(history.projects[0].actualHours, 1200.5L);
    // The rate depends on the environmental ratings, which are the same in each of the saved
    // estimates.
    EXPECT_EQ(history.projects[0].schneiderWintersRate, productivity(inputs.environmental).hoursPerPoint);
    EXPECT_EQ(history.projects[1].name, "b.ucp");
    // Each file says the method its use cases were counted under.
    EXPECT_EQ(history.projects[0].method, Method::Karner);
    EXPECT_EQ(history.projects[1].method, Method::Adaptado);
    // Counts the unreadable file and the one without an effort. Two, and not three or four, is
    // what shows that the text file and the subfolder were passed over.
    ASSERT_EQ(history.leftOutCount, 2u);
    EXPECT_EQ(history.leftOut[0].project, "estranho.ucp");
    EXPECT_EQ(history.leftOut[0].reason, "o arquivo não é JSON (erro no byte 1)");
    EXPECT_EQ(history.leftOut[1].project, "sem-esforco.ucp");

    // A folder that cannot be read is an error of the whole history, unlike a bad file in it,
    // which is only left out.
    EXPECT_EQ(estimatefile::readHistoryFolder(path(QStringLiteral("nenhuma"))).error, "a pasta não existe");
}

namespace {

// The shop with three-point inputs: a use case's transactions, two ratings' ranges,
// a seed past 2^53 and its draws.
Details unsureShop()
{
    // Each range contains its likely value, as the reader demands: 9 transactions within 6 to 14,
    // and a rating of 3 within both 1 to 5 and 3 to 3. The bad cases move one end of a range past
    // these values.
    Details details = shopDetails();
    details.inventory.useCases[0].leastTransactions = 6;
    details.inventory.useCases[0].mostTransactions = 14;
    details.inventory.useCases[1].mostTransactions = 8; // the least is the likely 4
    details.threePoint.ratings[0] = Spread {1, 5};
    details.threePoint.ratings[20] = Spread {3, 3};
    details.threePoint.draws = 250'000;
    // This is 59 below 2^64. A double holds whole numbers exactly only up to 2^53, so the seed
    // would change if it passed through a JSON number.
    details.threePoint.seed = 18'446'744'073'709'551'557U;
    return details;
}

} // namespace

TEST_F(EstimateFile, three_point_inputs_open_as_they_were_saved_in_version_3)
{
    Details typedCounts; // no list: the count rows' spreads count
    // Index 1 is the middle row, the average actors, whose count has to lie from 0 to 4. The
    // inputs for this case are set in the table to fit these ranges.
    typedCounts.threePoint.actorCounts[1] = Spread {0, 4};
    typedCounts.threePoint.useCaseCounts = {Spread {1, 9}, std::nullopt, Spread {2, 2}};
    // A seed with no range anywhere is still kept, and is enough for version 3.
    Details seedOnly;
    seedOnly.threePoint.seed = 7;
    Details rangedUseCaseOnly = shopDetails();
    // Only the lower end is given, for the use case with 3 transactions. The upper end stays unset
    // and has to come back unset.
    rangedUseCaseOnly.inventory.useCases[4].leastTransactions = 2;
    const struct {
        const char *what;
        Details details;
        Inputs inputs;
    } cases[] = {
        {"a list with ranges", unsureShop(), inputsOf(unsureShop())},
        {"typed counts with ranges", typedCounts,
         [] {
             Inputs inputs = someInputs(Method::Karner);
             // The counts sit inside the ranges set above: 2 average actors within 0 to 4, then 3
             // simple use cases within 1 to 9 and 2 complex ones within 2 to 2.
             inputs.actors = {0, 2, 0};
             inputs.useCases = {3, 0, 2};
             return inputs;
         }()},
        {"a seed alone", seedOnly, someInputs(Method::Karner)},
        {"one use case's least alone", rangedUseCaseOnly, inputsOf(rangedUseCaseOnly)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = path(QStringLiteral("incerta.ucp"));
        ASSERT_EQ(estimatefile::save(file, c.inputs, calculated(c.inputs, U'.'), c.details), QString());
        EXPECT_EQ(jsonOf(contentsOf(file))[QLatin1String("version")].toInt(), 3);
        const estimatefile::Opened opened = estimatefile::load(file, U'.');
        ASSERT_TRUE(opened.document) << opened.error.toStdString();
        EXPECT_EQ(opened.document->details, c.details);
        // The same through Qt's reading of the whole file, the list included.
        const estimatefile::Opened whole = estimatefile::fromJsonWhole(contentsOf(file), U'.');
        // Two ways of reading the same bytes have to agree, so a key added to one reader and
        // forgotten in the other fails here.
        ASSERT_TRUE(whole.document) << whole.error.toStdString();
        EXPECT_EQ(whole.document->details, c.details);
    }
    // The seed as a text, every digit of it.
    const QJsonObject root = jsonOf(estimatefile::toJson(inputsOf(unsureShop()), Sheet(), unsureShop()));
    // toString gives an empty text for a value that is not a text, so a seed written as a number
    // would fail here even if its digits were right.
    EXPECT_EQ(root[QLatin1String("threePoint")][QLatin1String("seed")].toString(),
              QStringLiteral("18446744073709551557"));
    // Without three-point inputs a list still makes version 2.
    EXPECT_EQ(
        jsonOf(estimatefile::toJson(inputsOf(shopDetails()), Sheet(), shopDetails()))[QLatin1String("version")].toInt(),
        2);
}

TEST_F(EstimateFile, bad_three_point_inputs_are_refused_naming_the_key_the_value_and_the_rule)
{
    // The starting file already has three-point inputs and so says version 3. Its ranges are
    // valid, which leaves the change as the one fault.
    const auto unsure = [](const std::function<void(QJsonObject &)> &change) {
        const Details details = unsureShop();
        QJsonObject root = jsonOf(estimatefile::toJson(inputsOf(details), Sheet(), details));
        change(root);
        return QJsonDocument(root).toJson();
    };
    // Replaces one key of "threePoint" as a whole. A row that sets "ratings" therefore drops the
    // ranges the shop had, and the rating it names is the only one left to judge.
    const auto inThreePoint = [](const char *key, const QJsonValue &value) {
        return [=](QJsonObject &root) {
            QJsonObject object = root[QLatin1String("threePoint")].toObject();
            object[QLatin1String(key)] = value;
            root[QLatin1String("threePoint")] = object;
        };
    };
    // Sets one key of one use case. The first use case has 9 transactions within 6 to 14, and the
    // rows move one of those ends.
    const auto useCase = [](int index, const char *key, const QJsonValue &value) {
        return [=](QJsonObject &root) {
            QJsonObject inventory = root[QLatin1String("inventory")].toObject();
            QJsonArray items = inventory[QLatin1String("useCases")].toArray();
            QJsonObject item = items[index].toObject();
            item[QLatin1String(key)] = value;
            items[index] = item;
            inventory[QLatin1String("useCases")] = items;
            root[QLatin1String("inventory")] = inventory;
        };
    };
    // A least of 15 passes the most of 14 and also leaves the likely 9 outside; the message speaks
    // of the ends, so they are compared with each other first. A most of 8 gives a proper range of
    // 6 to 8, and then the 9 is what is wrong.
    const struct {
        const char *what;
        QByteArray content;
        QString reason;
    } cases[] = {
        {"a least above the most", unsure(useCase(0, "leastTransactions", 15)),
         "na lista, transações do caso de uso \"Comprar\": o mínimo 15 passa do máximo 14; o mínimo não pode passar "
         "do máximo"},
        {"a likely number outside its range", unsure(useCase(0, "mostTransactions", 8)),
         "na lista, transações do caso de uso \"Comprar\": o valor provável 9 fica fora da faixa de 6 a 8; deve ficar "
         "nela"},
        {"a least of no transactions", unsure(useCase(0, "leastTransactions", 0)),
         "\"leastTransactions\" do caso de uso 1 da lista é 0, fora de 1 a 1000000"},
        {"a rating's range past 5", unsure(inThreePoint("ratings", QJsonObject {{"T02", QJsonArray {1, 6}}})),
         "em \"threePoint\", a nota de T02: a faixa de 1 a 6 sai de 0 a 5, os valores que cabem aí"},
        {"a rating's range of one number", unsure(inThreePoint("ratings", QJsonObject {{"F2", QJsonArray {1}}})),
         "\"F2\" em \"threePoint\" não é null nem uma lista de 2 números"},
        {"a rating's likely value outside its range",
         unsure(inThreePoint("ratings", QJsonObject {{"F1", QJsonArray {0, 2}}})),
         "em \"threePoint\", a nota de F1: o valor provável 3 fica fora da faixa de 0 a 2; deve ficar nela"},
        {"no draws", unsure(inThreePoint("draws", 0)),
         "em \"threePoint\", \"0\" não vale como número de sorteios: informe um número inteiro de 1 a 10000000"},
        {"too many draws", unsure(inThreePoint("draws", 10'000'001)),
         "em \"threePoint\", \"10000001\" não vale como número de sorteios: informe um número inteiro de 1 a "
         "10000000"},
        {"a fraction of a seed", unsure(inThreePoint("seed", "1.5")),
         "em \"threePoint\", \"1.5\" não vale como semente: informe um número inteiro de 0 a 18446744073709551615"},
        {"a negative seed", unsure(inThreePoint("seed", -3)),
         "em \"threePoint\", \"-3\" não vale como semente: informe um número inteiro de 0 a 18446744073709551615"},
        {"a seed past 2^64", unsure(inThreePoint("seed", "18446744073709551616")),
         "em \"threePoint\", \"18446744073709551616\" não vale como semente: informe um número inteiro de 0 a "
         "18446744073709551615"},
        {"count rows that are not three", unsure(inThreePoint("actors", QJsonArray {QJsonValue()})),
         "a chave \"actors\" em \"threePoint\" não é uma lista de 3 valores"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const estimatefile::Opened opened = estimatefile::fromJson(c.content, U'.');
        EXPECT_FALSE(opened.document);
        EXPECT_EQ(opened.error, c.reason);
    }
    // A seed written as a JSON number opens.
    const estimatefile::Opened numbered = estimatefile::fromJson(unsure(inThreePoint("seed", 42)), U'.');
    // Files edited by hand may well give the seed as a plain number, so the reader takes it,
    // although this program writes a text.
    ASSERT_TRUE(numbered.document) << numbered.error.toStdString();
    EXPECT_EQ(numbered.document->details.threePoint.seed, 42U);
}
