// SPDX-License-Identifier: GPL-3.0-or-later
#include "estimatefile/listreader.h"

#include "estimate/spread.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace estimatefile {

namespace {

using namespace std::string_view_literals;

// JSON's own four, the only ones Qt's parser takes.
bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// The digit's value from 0 to 15, in either case, or -1, which hex4() takes as a refusal.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Appends one code point in one to four bytes, six bits in each continuation byte. U+00E9 gives
// 0xC0 | 3 and 0x80 | 0x29, the bytes C3 A9. The caller, escape(), passes no surrogate and nothing
// past U+10FFFF, so the ranges are not checked here.
void appendUtf8(std::string &out, char32_t code)
{
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

// The length of the well-formed UTF-8 sequence at `p` that starts with a byte
// past ASCII, or 0: Qt refuses overlong forms, surrogates and what passes U+10FFFF.
int sequenceLength(const unsigned char *p, const unsigned char *end)
{
    // The distance to `end` is tested first, so a sequence cut off by the end of the file is
    // refused without reading past it.
    const auto continuation = [&](int at, unsigned char low = 0x80, unsigned char high = 0xBF) {
        return end - p > at && p[at] >= low && p[at] <= high;
    };
    const unsigned char lead = p[0];
    // C0 and C1 could only start overlong forms, and 80 to BF are continuation bytes, so as leads
    // they all fall through to the final 0.
    if (lead >= 0xC2 && lead <= 0xDF)
        return continuation(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // After E0 a second byte below A0 would be an overlong form of something under U+0800;
        // after ED one above 9F would encode a surrogate.
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
        return continuation(1, low, high) && continuation(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // After F0 a second byte below 90 would be an overlong form of something under U+10000;
        // after F4 one above 8F would pass U+10FFFF.
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
        return continuation(1, low, high) && continuation(2) && continuation(3) ? 4 : 0;
    }
    return 0;
}

// What an item's key held: a literal is wrong for every known key, and passes
// only where the key is unknown; Other is what this reading leaves to Qt.
enum class Seen { No, Text, Number, Literal, Other };

// Reads only what it is sure of; every `false` means "leave the file to Qt".
class Reader
{
public:
    // The bytes are not copied, so they must outlive the reader. `begin` stays put while `p`
    // advances, for lists() to copy what surrounds the two lists.
    explicit Reader(QByteArrayView json)
        : p(json.data())
        , begin(json.data())
        , end(json.data() + json.size())
    { }

    // Walks the root object once: "inventory" is parsed into `result`, other values are only
    // stepped over, and the rest is then put together from the bytes around the lists. To be
    // called once per reader, since `p` ends up at the end and `result` is moved out.
    std::optional<ReadLists> lists()
    {
        if (!take('{'))
            return std::nullopt;
        bool seenInventory = false;
        bool more = !take('}');
        while (more) {
            if (!memberKey())
                return std::nullopt;
            skipSpace();
            if (key == "inventory"sv) {
                if (seenInventory || !inventory())
                    return std::nullopt;
                seenInventory = true;
            } else if (!skipValue()) {
                return std::nullopt;
            }
            if (!next(more, '}'))
                return std::nullopt;
        }
        skipSpace();
        // Anything but spaces after the root is refused. Having seen the inventory also means both
        // spans are set, because inventory() succeeds only with both lists; the pointer arithmetic
        // below depends on that.
        if (p != end || !seenInventory)
            return std::nullopt;

        // The two spans in the order they come, each replaced by [].
        const bool actorsFirst = actorsSpan.first < useCasesSpan.first;
        const Span first = actorsFirst ? actorsSpan : useCasesSpan;
        const Span second = actorsFirst ? useCasesSpan : actorsSpan;
        // The 4 is for the two pairs of brackets. From {"inventory":{"actors":[A],"useCases":[U]}}
        // the three pieces and the brackets make {"inventory":{"actors":[],"useCases":[]}}.
        result.rest.reserve((first.first - begin) + (second.first - first.second) + (end - second.second) + 4);
        result.rest.append(begin, first.first - begin).append("[]");
        result.rest.append(first.second, second.first - first.second).append("[]");
        result.rest.append(second.second, end - second.second);
        // `result` is a member, so without the move both lists and the rest would be copied.
        return std::move(result);
    }

private:
    using Span = std::pair<const char *, const char *>;

    void skipSpace()
    {
        // An indented file's lines start with runs of spaces: eight at a time.
        constexpr std::uint64_t eightSpaces = 0x2020202020202020;
        while (p != end) {
            std::uint64_t word = 0;
            // The length test keeps memcpy within the file, and memcpy is used because `p` may not
            // be aligned for a 64-bit read. All eight bytes are equal, so the byte order of the
            // machine does not matter.
            if (end - p >= 8 && (std::memcpy(&word, p, 8), word == eightSpaces)) {
                p += 8;
                continue;
            }
            if (!isSpace(*p))
                return;
            ++p;
        }
    }

    bool take(char c)
    {
        skipSpace();
        if (p == end || *p != c)
            return false;
        ++p;
        return true;
    }

    // After a member or an element: `more` when a comma follows, false at `close`.
    bool next(bool &more, char close)
    {
        skipSpace();
        if (p == end)
            return false;
        // What follows the comma is for the caller's next turn to demand, with memberKey() or
        // take('{'), so a trailing comma as in [{...},] is refused there.
        if (*p == ',') {
            ++p;
            more = true;
            return true;
        }
        more = false;
        if (*p != close)
            return false;
        ++p;
        return true;
    }

    // A key as Qt compares it, decoded, into `key`; and its colon.
    bool memberKey() { return take('"') && string(key) && take(':'); }

    // Past a value outside the lists, which Qt reads and checks itself from the
    // rest; this only has to find its end, string-aware.
    bool skipValue()
    {
        skipSpace();
        if (p == end)
            return false;
        if (*p == '"')
            return skipString();
        if (*p != '{' && *p != '[') {
            // A number or a word runs up to a space, a comma or a closing bracket. An empty run,
            // as when a comma follows the colon directly, is refused.
            const char *start = p;
            while (p != end && !isSpace(*p) && *p != ',' && *p != '}' && *p != ']')
                ++p;
            return p != start;
        }
        // Braces and brackets share one count and are not matched by kind, so "[}" passes here;
        // the bytes stay in the rest, where Qt judges them. Strings are stepped over whole, so a
        // bracket inside one does not count.
        int depth = 0;
        while (p != end) {
            const char c = *p;
            if (c == '"') {
                if (!skipString())
                    return false;
                continue;
            }
            ++p;
            if (c == '{' || c == '[')
                ++depth;
            else if ((c == '}' || c == ']') && --depth == 0)
                return true;
        }
        return false;
    }

    // Starts on the opening quote. The byte after a backslash is passed over unread, so an escaped
    // quote does not end the string. Control characters and malformed UTF-8 go unnoticed here, as
    // these bytes remain in the rest.
    bool skipString()
    {
        ++p;
        while (p != end) {
            const char c = *p++;
            if (c == '"')
                return true;
            if (c == '\\') {
                if (p == end)
                    return false;
                ++p;
            }
        }
        return false;
    }

    // Expects `p` on the value, its spaces already skipped by lists(). Keys other than the two
    // lists are stepped over and stay in the rest, while a missing or repeated list fails the
    // whole reading.
    bool inventory()
    {
        if (p == end || *p != '{')
            return false;
        ++p;
        bool seenActors = false;
        bool seenUseCases = false;
        bool more = !take('}');
        while (more) {
            if (!memberKey())
                return false;
            skipSpace();
            if (key == "actors"sv) {
                if (seenActors || !list(result.actors, actorsSpan))
                    return false;
                seenActors = true;
            } else if (key == "useCases"sv) {
                if (seenUseCases || !list(result.useCases, useCasesSpan))
                    return false;
                seenUseCases = true;
            } else if (!skipValue()) {
                return false;
            }
            if (!next(more, '}'))
                return false;
        }
        return seenActors && seenUseCases;
    }

    // The span runs from the opening bracket to just past the closing one, so lists() can put a
    // complete [] in its place. Items go straight into `result`; a failure halfway needs no
    // undoing, because lists() then gives nothing at all.
    template <typename Item> bool list(std::vector<Item> &items, Span &span)
    {
        if (p == end || *p != '[')
            return false;
        span.first = p++;
        bool more = !take(']');
        while (more) {
            if (!take('{'))
                return false;
            Item item;
            if (!readItem(item))
                return false;
            items.push_back(std::move(item));
            if (!next(more, ']'))
                return false;
        }
        span.second = p;
        return true;
    }

    // An item's keys as the whole reading looks them up; the last of a repeated
    // key counts, as in Qt's objects.
    template <typename Item> bool readItem(Item &item)
    {
        constexpr bool isActor = std::is_same_v<Item, estimate::Actor>;
        // `own` is the key an item cannot do without: "interface" for an actor, "transactions" for
        // a use case. The others may stay at Seen::No.
        Seen name = Seen::No, own = Seen::No, setByHand = Seen::No, note = Seen::No, package = Seen::No;
        std::int64_t transactions = 0;
        Seen least = Seen::No, most = Seen::No;
        std::int64_t leastTransactions = 0, mostTransactions = 0;
        bool more = !take('}');
        while (more) {
            if (!memberKey())
                return false;
            skipSpace();
            // `read` is this member's kind, while the named variables keep that of the key's last
            // appearance. With "name": 5 followed by "name": "x", `name` ends as Text and the item
            // passes; in the opposite order it ends as Number and the item is left to Qt.
            Seen read = Seen::No;
            if (key == "name"sv)
                read = name = value(item.name);
            else if (key == "class"sv)
                read = setByHand = value(classText);
            else if (key == "note"sv)
                read = note = value(item.note);
            else if (key == "package"sv)
                read = package = value(item.package);
            else if (isActor && key == "interface"sv)
                read = own = value(ownText);
            else if (!isActor && key == "transactions"sv)
                read = own = value(scratch, &transactions);
            else if (!isActor && key == "leastTransactions"sv)
                read = least = value(scratch, &leastTransactions);
            else if (!isActor && key == "mostTransactions"sv)
                read = most = value(scratch, &mostTransactions);
            else
                read = value(scratch);
            // At once, though the key may come again: what this reading does not
            // take may not be JSON at all.
            if (read == Seen::Other || !next(more, '}'))
                return false;
        }
        // What the whole reading refuses, left to it to word.
        const auto textOrNone = [](Seen seen) { return seen == Seen::No || seen == Seen::Text; };
        if (!textOrNone(name) || !textOrNone(note) || !textOrNone(package) || !textOrNone(setByHand))
            return false;
        // `classText` may still hold an earlier item's text, so it counts only when this item's
        // last "class" was a text.
        if (setByHand == Seen::Text) {
            item.setByHand = estimate::complexityFromKey(classText);
            if (!item.setByHand)
                return false;
        }
        if constexpr (isActor) {
            if (own != Seen::Text)
                return false;
            const auto interface = estimate::interfaceFromKey(ownText);
            if (!interface)
                return false;
            item.interface = *interface;
        } else {
            if (own != Seen::Number || transactions < estimate::fewestTransactions
                || transactions > estimate::mostTransactions)
                return false;
            item.transactions = transactions;
            // An absent bound leaves the item's optional empty. A present one is stored before it
            // is judged, which does no harm since a refusal discards the item.
            const auto end = [](Seen seen, std::int64_t value, std::optional<std::int64_t> &into) {
                if (seen == Seen::No)
                    return true;
                into = value;
                return seen == Seen::Number && value >= estimate::fewestTransactions
                    && value <= estimate::mostTransactions;
            };
            // The order matters: both bounds must be in the item before useCaseSpreadProblem()
            // looks at it.
            if (!end(least, leastTransactions, item.leastTransactions)
                || !end(most, mostTransactions, item.mostTransactions) || !estimate::useCaseSpreadProblem(item).empty())
                return false;
        }
        return true;
    }

    // A text into `text`, a whole number into `*number` when one is asked for.
    Seen value(std::string &text, std::int64_t *number = nullptr)
    {
        if (p == end)
            return Seen::Other;
        const char c = *p;
        if (c == '"') {
            ++p;
            text.clear();
            return string(text) ? Seen::Text : Seen::Other;
        }
        if (c == '-' || (c >= '0' && c <= '9')) {
            std::int64_t read = 0;
            if (!integer(read))
                return Seen::Other;
            // Without `number` the value is still checked for form and then dropped, which is how
            // a number under an unknown key passes.
            if (number)
                *number = read;
            return Seen::Number;
        }
        // Only the start is compared, so "truex" is taken as true here, and next() then stops at
        // the "x" and refuses it.
        for (const std::string_view literal : {"true"sv, "false"sv, "null"sv})
            if (std::string_view(p, std::size_t(end - p)).starts_with(literal)) {
                p += literal.size();
                return Seen::Literal;
            }
        // Nested objects and arrays end here, as does anything that starts no JSON value.
        return Seen::Other;
    }

    // Only -?(0|[1-9][0-9]*) of at most 15 digits, which a double holds exactly;
    // fractions and exponents are Qt's to round.
    bool integer(std::int64_t &read)
    {
        // Reads `*p` without a test for the end, which value() has already made.
        const bool negative = *p == '-';
        if (negative)
            ++p;
        const char *start = p;
        read = 0;
        while (p != end && *p >= '0' && *p <= '9') {
            // A sixteenth digit is refused before it is added. The largest value,
            // 999,999,999,999,999, is below 2^53, so the sum cannot overflow 64 bits either.
            if (p - start == 15)
                return false;
            read = read * 10 + (*p++ - '0');
        }
        const std::ptrdiff_t digits = p - start;
        // Refuses a lone "-" and leading zeros: "0" passes, "05" does not.
        if (digits == 0 || (digits > 1 && *start == '0'))
            return false;
        if (p != end && (*p == '.' || *p == 'e' || *p == 'E'))
            return false;
        if (negative)
            read = -read;
        return true;
    }

    // After the opening quote: the text's UTF-8, as Qt's QString would give it back.
    bool string(std::string &out)
    {
        out.clear();
        // `start` marks the first byte not yet copied. Plain bytes are appended in one run when
        // the closing quote or an escape comes up: for a\nb the "a" is appended, then the decoded
        // line break, and the run starts again at "b".
        const char *start = p;
        while (p != end) {
            const auto c = static_cast<unsigned char>(*p);
            if (c == '"') {
                out.append(start, p);
                ++p;
                return true;
            }
            if (c == '\\') {
                out.append(start, p);
                ++p;
                if (!escape(out))
                    return false;
                start = p;
            } else if (c < 0x20) {
                // JSON wants control characters escaped, so a raw one in a text leaves the file to
                // Qt.
                return false;
            } else if (c < 0x80) {
                ++p;
            } else {
                const int length = sequenceLength(reinterpret_cast<const unsigned char *>(p),
                                                  reinterpret_cast<const unsigned char *>(end));
                if (length == 0)
                    return false;
                p += length;
            }
        }
        return false;
    }

    // Takes exactly four digits. On failure `p` may stand among them, which is harmless because a
    // false ends the whole reading.
    bool hex4(char32_t &code)
    {
        if (end - p < 4)
            return false;
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = hexDigit(*p++);
            if (digit < 0)
                return false;
            code = code << 4 | char32_t(digit);
        }
        return true;
    }

    // JSON's escapes; Qt's leniency with others ("\x" as "x") is left to Qt, as
    // is a lone surrogate, which Qt keeps and converts to "?".
    bool escape(std::string &out)
    {
        if (p == end)
            return false;
        switch (*p++) {
        case '"':
            out += '"';
            return true;
        case '\\':
            out += '\\';
            return true;
        case '/':
            out += '/';
            return true;
        case 'b':
            out += '\b';
            return true;
        case 'f':
            out += '\f';
            return true;
        case 'n':
            out += '\n';
            return true;
        case 'r':
            out += '\r';
            return true;
        case 't':
            out += '\t';
            return true;
        case 'u': {
            char32_t code = 0;
            // A low surrogate may only come second, after a high one, so as the first unit it is
            // refused.
            if (!hex4(code) || (code >= 0xDC00 && code <= 0xDFFF))
                return false;
            if (code >= 0xD800 && code <= 0xDBFF) {
                char32_t low = 0;
                if (end - p < 2 || p[0] != '\\' || p[1] != 'u')
                    return false;
                p += 2;
                if (!hex4(low) || low < 0xDC00 || low > 0xDFFF)
                    return false;
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            }
            appendUtf8(out, code);
            return true;
        }
        default:
            return false;
        }
    }

    const char *p;
    const char *const begin;
    const char *const end;
    ReadLists result;
    Span actorsSpan {};
    Span useCasesSpan {};
    // Reused from item to item.
    std::string key;
    std::string classText;
    std::string ownText;
    // Takes the text of unknown keys and fills the text argument where a number is wanted; its
    // content is never looked at.
    std::string scratch;
};

} // namespace

std::optional<ReadLists> readLists(QByteArrayView json)
{
    // The lists and the rest own their bytes, so `json` has to live only for this call.
    return Reader(json).lists();
}

} // namespace estimatefile
