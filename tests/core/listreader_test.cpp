// SPDX-License-Identifier: GPL-3.0-or-later
// The list read straight from a file's bytes, held to the whole reading through
// QJsonDocument: on files written in the many ways JSON allows, and on those
// files broken, both give the same estimate or the same reason, byte for byte.

#include "estimate/estimate.h"
#include "estimatefile/estimatefile.h"
#include "estimatefile/listreader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace estimate;
using estimatefile::Opened;
using estimatefile::SavedEstimate;

namespace estimatefile {
// GoogleTest finds this printer through the argument's namespace, so it has to stand in
// estimatefile and not in the unnamed namespace below. A failed comparison then shows the estimate
// as its JSON.
void PrintTo(const SavedEstimate &document, std::ostream *out)
{
    *out << toJson(document.inputs, document.results, document.details).toStdString();
}
} // namespace estimatefile

namespace {

using Random = std::mt19937;

// Gives 0 to n - 1, so n must be at least 1: callers choosing from a list check first that it is
// not empty. Each draw moves the shared generator on, so adding or removing one changes everything
// drawn after it from the same seed.
int below(Random &random, int n)
{
    return std::uniform_int_distribution<int>(0, n - 1)(random);
}

// The draw is 0 to 99, so 0 percent never happens and 100 always does.
bool chance(Random &random, int percent)
{
    return below(random, 100) < percent;
}

// Pieces of names: quotes, backslashes, controls, every UTF-8 length,
// noncharacters, a line separator.
const char *const pieces[] = {"a",
                              "Caso ",
                              "Ç",
                              "€",
                              "\xF0\x9F\x98\x80",
                              "\"",
                              "\\",
                              "/",
                              "\n",
                              "\t",
                              "\x01",
                              "\x7F",
                              "\xEF\xBF\xBE",
                              "\xEF\xB7\x90",
                              " ",
                              "9",
                              "\xE2\x80\xA8",
                              "\xF4\x8F\xBF\xBF"};

// The limit counts pieces, not bytes or characters, and the text may come out empty: with a limit
// of 3 there are 0 to 3 pieces, of one to several bytes each.
std::string someText(Random &random, int most)
{
    std::string text;
    for (int n = below(random, most + 1); n > 0; --n)
        text += pieces[below(random, int(std::size(pieces)))];
    return text;
}

// No class is the commoner outcome, 70 in 100; otherwise one of the three values is made from its
// number.
std::optional<Complexity> someClass(Random &random)
{
    return chance(random, 70) ? std::nullopt : std::optional(Complexity(below(random, 3)));
}

// Builds an estimate that agrees with itself: the counts come from the lists, and the results from
// the counts and ratings. Reading its file back can therefore be compared with the whole document.
SavedEstimate someEstimate(Random &random)
{
    SavedEstimate document;
    Details &details = document.details;
    for (int n = below(random, 5); n > 0; --n)
        details.inventory.actors.push_back(
            {someText(random, 3), ActorInterface(below(random, 3)), someClass(random), someText(random, 2)});
    // One use case in twenty has 1,000,000 transactions, the most a file may hold: 1,000,001 is
    // refused in the table further down.
    for (int n = below(random, 25); n > 0; --n)
        details.inventory.useCases.push_back({someText(random, 4),
                                              chance(random, 5) ? 1'000'000 : 1 + below(random, 12), someClass(random),
                                              someText(random, 2)});
    if (chance(random, 30))
        details.properties.project = someText(random, 3);
    if (chance(random, 20))
        details.reasons[std::size_t(below(random, int(details.reasons.size())))] = someText(random, 3);
    // Every draw above may come to nothing, with both lists and all texts empty; a note then keeps
    // the details from being empty.
    if (details.empty())
        details.properties.notes = "n";
    Inputs &inputs = document.inputs;
    inputs.method = chance(random, 50) ? Method::Karner : Method::Adaptado;
    inputs.actors = countsOf(totals(details.inventory.actors));
    inputs.useCases = countsOf(totals(details.inventory.useCases));
    for (std::int32_t &rating : inputs.environmental)
        rating = below(random, 6);
    for (std::int32_t &rating : inputs.technical)
        rating = below(random, 6);
    // This has to follow the counts and all the ratings, since it reads them. The point is the
    // separator the first test reads the file back with.
    document.results = calculated(inputs, U'.');
    return document;
}

// Writes a JSON tree in one of the ways that mean the same to Qt (spacing, key
// order, escapes, number forms, earlier repeats of a key, unknown keys), or,
// with `anything`, also in those the fast reading leaves to Qt (raw controls,
// Qt's lenient escapes, fractions and exponents, nested unknown values), and
// with `breaking`, repeats after the real value, which change what is read.
class Writer
{
public:
    // The layout is drawn once, so one writer keeps to one style for its whole file. The generator
    // is held by reference: it must outlive the writer, and writing moves it on.
    Writer(Random &random, bool anything, bool breaking)
        : random(random)
        , anything(anything)
        , breaking(breaking)
        , spacing(below(random, 4))
    { }

    // The buffer is emptied first, so a writer can be used again. The last call puts blanks after
    // the root, where JSON still allows them.
    QByteArray written(const QJsonValue &value)
    {
        out.clear();
        this->value(value, 0);
        space(0);
        return out;
    }

private:
    // Each style uses only the blanks JSON allows between tokens: space, tab, line feed and
    // carriage return. Only the indented style looks at the depth.
    void space(int depth)
    {
        switch (spacing) {
        case 0:
            return;
        case 1:
            out += '\n' + QByteArray(depth * 4, ' ');
            return;
        case 2:
            out += chance(random, 50) ? "\r\n\t" : "";
            return;
        default: {
            static const char *const blanks[] = {"", " ", "\t", "\n", "\r\n", "  \n  "};
            out += blanks[below(random, int(std::size(blanks)))];
        }
        }
    }

    void hex(char16_t unit)
    {
        const char *digits = chance(random, 50) ? "0123456789abcdef" : "0123456789ABCDEF";
        out += "\\u";
        for (int shift = 12; shift >= 0; shift -= 4)
            out += digits[(unit >> shift) & 0xF];
    }

    // Goes through the text by UTF-16 units and chooses for each a short escape, a numbered escape
    // or plain UTF-8. Both halves of a surrogate pair must take the same way, since half a pair
    // has no UTF-8 form.
    void string(const QString &text)
    {
        out += '"';
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t unit = text[i].unicode();
            const bool pair = QChar::isHighSurrogate(unit) && i + 1 < text.size();
            // This adds to the text instead of rewriting it, so with `anything` the file is no
            // longer compared with the estimate it came from, only one reading with the other.
            if (anything && chance(random, 2))
                out += chance(random, 50) ? "\\uD800" : "\\q"; // a lone surrogate; "q" to Qt
            static const char shortForms[] = "\"\\/\b\f\n\r\t";
            // Runs parallel to shortForms: the position found there picks the letter here, so a
            // line feed, at position 5, gives "n". A new escape goes into both at the same place.
            static const char shortNames[] = "\"\\/bfnrt";
            // Both limits matter. strchr also finds the terminating zero, which would point past
            // the last letter, and a unit above 0x7F would be cut by the cast: U+0122 would become
            // 0x22, a quote.
            const char *shortForm = unit < 0x80 && unit != 0 ? std::strchr(shortForms, char(unit)) : nullptr;
            // JSON demands an escape for quotes, backslashes and controls. The slash has a short
            // form but needs none, so it is escaped only by chance.
            const bool mustEscape = unit == '"' || unit == '\\' || (unit < 0x20 && !(anything && chance(random, 30)));
            if (mustEscape || chance(random, 15)) {
                if (shortForm && chance(random, 60)) {
                    out += '\\';
                    out += shortNames[shortForm - shortForms];
                } else {
                    hex(unit);
                    // The increment steps over the second half, which the loop would otherwise
                    // write again.
                    if (pair)
                        hex(text[++i].unicode());
                }
            } else {
                // The pair is taken as one piece of two units, so that toUtf8 sees the whole
                // character and gives its four bytes.
                out += QStringView(text).mid(i, pair ? 2 : 1).toUtf8();
                i += pair ? 1 : 0;
            }
        }
        out += '"';
    }

    void number(double value)
    {
        // Fractions and very large values go out with 17 significant digits, enough to read back
        // the same double. Below 1e15 a whole number fits qint64 exactly, so the conversion
        // further down loses nothing.
        if (value != std::floor(value) || std::abs(value) >= 1e15) {
            out += QByteArray::number(value, 'g', 17);
            return;
        }
        const QByteArray digits = QByteArray::number(qint64(value));
        // Without `anything` only the first form is left, plain digits, since a point or an
        // exponent makes the fast reading give the file up.
        const int forms = anything ? 6 : 1;
        switch (below(random, forms)) {
        case 0:
            // Minus zero is still a plain integer in JSON and equals zero once read.
            out += value == 0 && chance(random, 30) ? QByteArray("-0") : digits;
            return;
        case 1:
            out += digits + ".0";
            return;
        case 2:
            out += digits + "E0";
            return;
        case 3:
            // The added zero and the exponent cancel out: 3 becomes "30e-1", which is 3 again.
            out += digits + "0e-1";
            return;
        case 4:
            out += digits + "e+0";
            return;
        default:
            out += digits + ".000";
        }
    }

    // What stands for a repeat or an unknown key: a scalar, or, only with `anything`, a nest.
    QJsonValue junk()
    {
        // The last two cases, a fraction and a nest, are drawn only with `anything`, as either
        // makes the fast reading stop.
        switch (below(random, anything ? 7 : 5)) {
        case 0:
            return QJsonValue(QJsonValue::Null);
        case 1:
            return true;
        case 2:
            return below(random, 2000) - 1000;
        case 3:
            return QStringLiteral("lixo\u00e9");
        case 4:
            return false;
        case 5:
            return 2.5;
        default:
            return QJsonObject {{"a", QJsonArray {1, "b"}}};
        }
    }

    // The caller's flag is shared by all members of one object, real or junk, so the comma comes
    // before each but the first, whichever that turns out to be.
    void member(const QString &key, const QJsonValue &value, int depth, bool &first)
    {
        if (!first)
            out += ',';
        first = false;
        space(depth + 1);
        string(key);
        space(depth + 1);
        out += ':';
        space(depth + 1);
        this->value(value, depth + 1);
    }

    void object(const QJsonObject &object, int depth)
    {
        out += '{';
        QStringList keys = object.keys();
        // QJsonObject hands out its keys sorted; without the shuffle every file would have them in
        // one order.
        std::shuffle(keys.begin(), keys.end(), random);
        bool first = true;
        for (const QString &key : keys) {
            // A repeated list, or inventory, is one the fast reading leaves to Qt.
            const bool holdsList = key == u"inventory" || key == u"actors" || key == u"useCases";
            // Of repeated keys the last one counts, so junk put before the real member leaves the
            // meaning as it was.
            if (chance(random, 5) && (anything || !holdsList))
                member(key, junk(), depth, first);
            if (chance(random, 3))
                member(QStringLiteral("outra%1").arg(below(random, 1000)), junk(), depth, first);
            member(key, object.value(key), depth, first);
            // Put after the real member, junk is the value that counts. The result may be another
            // estimate or a refused file, so this is kept for the test that only compares the two
            // readings.
            if (breaking && chance(random, 3))
                member(key, junk(), depth, first);
        }
        space(depth);
        out += '}';
    }

    // Objects and arrays come back here for each of their values, one level deeper. The parameter
    // hides the method of the same name, hence the calls through this.
    void value(const QJsonValue &value, int depth)
    {
        switch (value.type()) {
        case QJsonValue::Object:
            object(value.toObject(), depth);
            return;
        case QJsonValue::Array: {
            out += '[';
            const QJsonArray array = value.toArray();
            for (qsizetype i = 0; i < array.size(); ++i) {
                if (i > 0)
                    out += ',';
                space(depth + 1);
                this->value(array.at(i), depth + 1);
            }
            space(depth);
            out += ']';
            return;
        }
        case QJsonValue::String:
            string(value.toString());
            return;
        case QJsonValue::Double:
            number(value.toDouble());
            return;
        case QJsonValue::Bool:
            out += value.toBool() ? "true" : "false";
            return;
        default:
            out += "null";
        }
    }

    Random &random;
    const bool anything;
    const bool breaking;
    const int spacing; // none, indented, a few, any
    QByteArray out;
};

// Goes through the saved text and back, so the tree holds just the keys and values that toJson
// writes.
QJsonObject treeOf(const SavedEstimate &document)
{
    return QJsonDocument::fromJson(estimatefile::toJson(document.inputs, document.results, document.details)).object();
}

// A change to one item's member, which makes the item wrong or makes it read
// another way: another kind of value, a number at or past the rule's edges.
void changeAnItem(Random &random, QJsonObject &root)
{
    // toObject and toArray give copies, so a change to the item reaches the root only through the
    // assignments at the end: item to list, list to inventory, inventory to root.
    QJsonObject inventory = root["inventory"].toObject();
    const QString listKey = chance(random, 50) ? QStringLiteral("actors") : QStringLiteral("useCases");
    QJsonArray list = inventory[listKey].toArray();
    if (list.isEmpty())
        return;
    const qsizetype at = below(random, int(list.size()));
    static const char *const keys[] = {"name", "interface", "transactions", "class", "note"};
    // 0 and 1,000,001 lie just outside the transactions allowed, and "Complex" differs from
    // "complex" only in its case. Key and value are drawn apart, so some changes do no harm, such
    // as "3" for a name, or add a key this kind of item does not have.
    const QJsonValue values[] = {0,
                                 1'000'001,
                                 2.5,
                                 -1,
                                 QStringLiteral("3"),
                                 QStringLiteral("gui"),
                                 QStringLiteral("complex"),
                                 QStringLiteral("Complex"),
                                 QJsonValue::Null,
                                 true,
                                 QJsonArray {}};
    QJsonObject item = list[at].toObject();
    const QString key = QLatin1String(keys[below(random, int(std::size(keys)))]);
    if (chance(random, 20))
        item.remove(key);
    else
        item[key] = values[below(random, int(std::size(values)))];
    // Now and then the whole item becomes a string, so that an entry which is no object is met
    // too.
    list[at] = chance(random, 5) ? QJsonValue(QStringLiteral("item")) : QJsonValue(item);
    inventory[listKey] = list;
    root["inventory"] = inventory;
}

// Bytes broken anywhere: one deleted, inserted, replaced or the file cut short.
QByteArray broken(Random &random, QByteArray file)
{
    static const char inserts[] = "\"\\,{}[]: 0-.eu\x80\xFF\x1F";
    const qsizetype at = below(random, int(file.size()));
    switch (below(random, 4)) {
    case 0:
        return file.remove(at, 1);
    case 1:
        // sizeof counts the terminating zero of the literal as well; the subtraction keeps it from
        // being drawn.
        return file.insert(at, inserts[below(random, int(sizeof inserts) - 1)]);
    case 2:
        file[at] = inserts[below(random, int(sizeof inserts) - 1)];
        return file;
    default:
        return file.left(at);
    }
}

// A failed ASSERT leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
// as well. The errors are compared before the documents, so a differing reason is what gets
// reported.
void expectSameReading(const QByteArray &file, char32_t separator)
{
    const Opened fast = estimatefile::fromJson(file, separator);
    const Opened whole = estimatefile::fromJsonWhole(file, separator);
    ASSERT_EQ(fast.error.toStdString(), whole.error.toStdString()) << file.toStdString();
    ASSERT_EQ(fast.document, whole.document) << file.toStdString();
}

// A file of one use case, the item given as text, the counts it gives.
QByteArray fileWithItem(const QByteArray &item)
{
    SavedEstimate document;
    document.details.inventory.useCases = {{"x", 3, std::nullopt, ""}};
    // One use case of 3 transactions counts in the first class. An item put in its place has to
    // give the same count if the file is to open.
    document.inputs.useCases = {1, 0, 0};
    document.results = calculated(document.inputs, U'.');
    // The compact form has no blanks, which lets the item be found below as an exact run of bytes.
    QByteArray file = QJsonDocument(treeOf(document)).toJson(QJsonDocument::Compact);
    const QByteArray written = R"({"name":"x","transactions":3})";
    // Were the text not found, replace would change nothing, and every case would quietly test the
    // same good file.
    EXPECT_TRUE(file.contains(written));
    return file.replace(written, item);
}

} // namespace

TEST(ListReader, files_written_in_plain_json_every_way_read_fast_and_as_they_were_saved)
{
    // A fixed seed makes a failure repeatable. The distributions and the shuffle are left to the
    // standard library, so another one may draw other files from the same seed.
    Random random(20261229);
    for (int round = 0; round < 1500; ++round) {
        const SavedEstimate document = someEstimate(random);
        Writer writer(random, false, false);
        const QByteArray file = writer.written(treeOf(document));
        SCOPED_TRACE(file.toStdString());
        // Comes before the comparison because fromJson gives the right answer by way of Qt too;
        // only this shows that the fast way was taken.
        ASSERT_TRUE(estimatefile::readLists(file).has_value());
        const Opened opened = estimatefile::fromJson(file, U'.');
        ASSERT_TRUE(opened.document) << opened.error.toStdString();
        ASSERT_EQ(*opened.document, document);
        // The comma is not the separator the results were calculated with; whatever comes of that,
        // both readings must agree on it.
        ASSERT_NO_FATAL_FAILURE(expectSameReading(file, U','));
    }
}

TEST(ListReader, any_file_and_any_break_of_it_reads_as_the_whole_reading_reads_it)
{
    Random random(7);
    int fastOpened = 0;
    int fastRefused = 0;
    int left = 0;
    for (int round = 0; round < 3000; ++round) {
        const SavedEstimate document = someEstimate(random);
        QJsonObject root = treeOf(document);
        // The order is that of the layers: first the tree is changed, then it is written in some
        // style, and only then are bytes broken, so that wrong values and wrong syntax can meet in
        // one file.
        if (chance(random, 30))
            changeAnItem(random, root);
        if (chance(random, 5))
            root["version"] = chance(random, 50) ? 1 : 3;
        if (chance(random, 5))
            root["useCases"] = QJsonArray {0, 0, 1};
        Writer writer(random, chance(random, 50), chance(random, 20));
        QByteArray file = writer.written(root);
        if (chance(random, 40))
            file = broken(random, file);
        ASSERT_NO_FATAL_FAILURE(expectSameReading(file, chance(random, 50) ? U'.' : U','));
        // Three outcomes are told apart: the lists were not taken, they were and the file opened,
        // or they were and the file was still refused for something else in it.
        if (!estimatefile::readLists(file))
            ++left;
        else if (estimatefile::fromJson(file, U'.').document)
            ++fastOpened;
        else
            ++fastRefused;
    }
    // Each way is taken often enough to be compared.
    EXPECT_GT(fastOpened, 300);
    // These floors are out of 3000 rounds. Changing the odds above may push one way below its
    // floor, and its comparisons would then prove little.
    EXPECT_GT(fastRefused, 100);
    EXPECT_GT(left, 300);
}

TEST(ListReader, where_the_fast_reading_stops_and_leaves_the_file_to_qt)
{
    // A false in the second column does not mean a bad file: "3.0" is left to Qt and still opens.
    // Wrong items, such as 0 transactions, are left to it as well, so that the reason given is the
    // whole reading's.
    const struct {
        const char *item;
        bool fast;
        // An empty string means the file opens with an unnamed use case; no value means it is
        // refused. Each lone surrogate comes out as "?". The name ending in a zero byte has its
        // length given, 7, or it would stop short of that byte.
        std::optional<std::string> name; // when the file opens
    } cases[] = {
        {R"({"name":"a\"b\\c\/d\b\f\n\r\t","transactions":3})", true, "a\"b\\c/d\b\f\n\r\t"},
        {R"({"name":"\u00e9\u20AC\ud83d\uDE00 é€😀","transactions":3})", true, "é€😀 é€😀"},
        {R"({"name":"\uFFFE\ufdd0\u0000","transactions":3})", true, std::string("\xEF\xBF\xBE\xEF\xB7\x90\0", 7)},
        {R"({"n\u0061me":"x","transactions":3})", true, "x"},
        {R"({"name":"x","name":"y","transactions":3})", true, "y"},
        {R"({"name":5,"transactions":"3","name":"y","transactions":3})", true, "y"},
        {R"({"transactions":3,"other":-0,"more":null,"true":true,"s":"s"})", true, ""},
        {" { \"transactions\" :\r\n3\t} ", true, ""},
        {R"({"name":"x","transactions":3,"other":[1]})", false, "x"},
        {R"({"name":"\uD800","transactions":3})", false, "?"},
        {R"({"name":"\uDC00\uD800","transactions":3})", false, "??"},
        {R"({"name":"\x","transactions":3})", false, "x"},
        {"{\"name\":\"\x01\",\"transactions\":3}", false, "\x01"},
        {R"({"name":"x","transactions":3.0})", false, "x"},
        {R"({"name":"x","transactions":3e0})", false, "x"},
        {R"({"name":"x","transactions":30e-1})", false, "x"},
        {R"({"name":"x","transactions":3,"other":1.5})", false, "x"},
        {R"({"name":"x","transactions":0})", false, std::nullopt},
        {R"({"name":"x","transactions":1000001})", false, std::nullopt},
        {R"({"name":"x","transactions":"3"})", false, std::nullopt},
        {R"({"name":"x"})", false, std::nullopt},
        {R"({"name":"x","transactions":3,"transactions":true})", false, std::nullopt},
        {R"({"name":"x","transactions":3,"class":"huge"})", false, std::nullopt},
        {R"({"name":"x","transactions":3,"note":1})", false, std::nullopt},
        {R"({"name":"x","transactions":3,})", false, std::nullopt},
        {R"({"name":"x","transactions":03})", false, std::nullopt},
        {R"({"name":"x","transactions":,"transactions":3})", false, std::nullopt},
        {"{\"name\":\"\xFF\",\"name\":\"x\",\"transactions\":3}", false, std::nullopt},
        {R"({"name":"\uD800","name":"x","transactions":3})", false, "x"},
        {"{\"name\":\"\xC0\x80\",\"transactions\":3}", false, std::nullopt},
        {"{\"name\":\"\xED\xA0\x80\",\"transactions\":3}", false, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        const QByteArray file = fileWithItem(c.item);
        EXPECT_EQ(estimatefile::readLists(file).has_value(), c.fast);
        ASSERT_NO_FATAL_FAILURE(expectSameReading(file, U'.'));
        const Opened opened = estimatefile::fromJson(file, U'.');
        ASSERT_EQ(opened.document.has_value(), c.name.has_value()) << opened.error.toStdString();
        if (c.name) {
            EXPECT_EQ(opened.document->details.inventory.useCases.at(0).name, *c.name);
        }
    }

    // Around the lists: what could make the rest read otherwise is left to Qt;
    // a break in the rest, which only Qt sees, is refused at the file's own byte.
    const QByteArray file = fileWithItem(R"({"name":"x","transactions":3})");
    const struct {
        // Names the case in a failure's trace, as the files differ only in a few bytes.
        const char *what;
        QByteArray file;
        bool fast;
    } around[] = {
        {"an inventory repeated", QByteArray(file).replace("{\"actors\":", "{\"inventory\":7,\"actors\":"), false},
        {"a list repeated", QByteArray(file).replace("\"inventory\":{", "\"inventory\":{\"actors\":[],"), false},
        {"an escaped key", QByteArray(file).replace("\"inventory\"", "\"invent\\u006fry\""), true},
        {"a byte order mark", "\xEF\xBB\xBF" + file, false},
        {"no list of actors", QByteArray(file).replace("\"actors\":[],", ""), false},
        {"the inventory not an object", QByteArray(file).replace("\"inventory\":{", "\"inventory\":[{"), false},
        {"something after the root", file + "x", false},
        {"a break in the rest", QByteArray(file).replace("\"usecasepoint-estimate\"", "usecasepoint"), true},
    };
    // The unchanged file is read fast, so a false in a row above comes from that row's change
    // alone.
    ASSERT_TRUE(estimatefile::readLists(file));
    for (const auto &c : around) {
        SCOPED_TRACE(c.what);
        // Catches a replacement that found nothing, which would leave the good file to be tested
        // under the row's name.
        ASSERT_NE(c.file, file);
        EXPECT_EQ(estimatefile::readLists(c.file).has_value(), c.fast);
        ASSERT_NO_FATAL_FAILURE(expectSameReading(c.file, U'.'));
    }
    // The last row is taken by its position, so new rows go before it.
    const Opened refused = estimatefile::fromJson(around[std::size(around) - 1].file, U'.');
    EXPECT_EQ(refused.error, estimatefile::fromJsonWhole(around[std::size(around) - 1].file, U'.').error);
    EXPECT_TRUE(refused.error.startsWith(QStringLiteral("o arquivo não é JSON (erro no byte ")))
        << refused.error.toStdString();
}
