// SPDX-License-Identifier: GPL-3.0-or-later
#include "imports/xmi.h"

#include "imports/inventorycsv.h"
#include "language/language.h"

#include <QHash>
#include <QIODevice>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace imports {

using estimate::ActorInterface;
using estimate::Complexity;
using estimate::plainWords;

namespace {

// QXmlStreamReader is fed by hand, a chunk at a time, so that a token that never
// ends (an attribute of 500 MB) is refused instead of buffered.
constexpr qint64 chunkBytes = qint64(64) * 1024;
// Text gathered for one element (a tagged value, a name written as an element).
constexpr qsizetype longestText = qsizetype(1024) * 1024;

// Returns an owned copy in UTF-8. The records kept for the end need one, because a view points
// into attributes or text that are gone once the reader moves on.
std::string utf8(QStringView text)
{
    return text.toUtf8().toStdString();
}

// "uml:UseCase" gives "UseCase"; a name without a colon comes back whole. The result is a view
// into the argument, so it lives no longer than the argument's text.
QStringView localOf(QStringView qualified)
{
    const qsizetype colon = qualified.lastIndexOf(u':');
    return colon < 0 ? qualified : qualified.mid(colon + 1);
}

// "Include.addition" -> "addition": the role an XMI 1.x property element names.
QStringView suffixOf(QStringView local)
{
    // The last dot counts, since an XMI 1.x name may hold several:
    // "Behavioral_Elements.Use_Cases.Include.addition" still ends in "addition". Without a dot the
    // whole name is the role.
    const qsizetype dot = local.lastIndexOf(u'.');
    return dot < 0 ? local : local.mid(dot + 1);
}

// An attribute that is absent and one written empty both come back as an empty view, and the
// callers treat them alike. Where the mere presence matters, startModelElement() asks
// hasAttribute() instead.
QStringView attribute(const QXmlStreamAttributes &attributes, QLatin1StringView name)
{
    return attributes.value(name);
}

// XMI 2 prefixes its own attributes ("xmi:id"), XMI 1 writes them with a dot ("xmi.id").
QStringView xmiAttribute(const QXmlStreamAttributes &attributes, QLatin1StringView colon, QLatin1StringView dot)
{
    // An empty colon form falls through to the dotted one, so a file that mixes the two styles is
    // still read.
    const QStringView value = attributes.value(colon);
    return value.isEmpty() ? attributes.value(dot) : value;
}

// An element that stands for one defined elsewhere: by id, or by an href whose
// fragment is the id (another file's elements are referred to that way).
QStringView idrefOf(const QXmlStreamAttributes &attributes)
{
    // The idref wins over an href. An href of "other.uml#_42" gives "_42", while one without "#"
    // names no element and gives an empty view, which the callers take as "this is not a
    // reference".
    const QStringView idref = xmiAttribute(attributes, QLatin1StringView("xmi:idref"), QLatin1StringView("xmi.idref"));
    if (!idref.isEmpty())
        return idref;
    const QStringView href = attributes.value(QLatin1StringView("href"));
    const qsizetype hash = href.indexOf(u'#');
    return hash < 0 ? QStringView() : href.mid(hash + 1);
}

// Ignores the case of ASCII letters. Compare with a plain ASCII word: the byte string is taken as
// Latin-1.
bool same(QStringView text, const char *word)
{
    return text.compare(QLatin1StringView(word), Qt::CaseInsensitive) == 0;
}

// "ExternalSystem" and "external_system" both as "external system".
std::string wordsOf(QStringView text)
{
    QString spaced;
    spaced.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A space goes in only where a capital follows a small letter, so "ExternalSystem" is
        // split but a run of capitals is not: "APIGateway" stays one word. The rest of the
        // levelling is left to plainWords(). The word lists below are in that plain form, small
        // letters without accents, so compare them only with text that has been through it.
        if (i > 0 && text[i].isUpper() && text[i - 1].isLower())
            spaced += u' ';
        spaced += text[i];
    }
    return plainWords(spaced.toStdString());
}

// The whole text must equal one of the words: "system user" is not "system". Use holdsWord() to
// find a word inside a longer text.
bool oneOf(const std::string &plain, std::initializer_list<const char *> words)
{
    return std::any_of(words.begin(), words.end(), [&](const char *word) { return plain == word; });
}

// Looks for `word` bounded by spaces or the ends of the text, trying again one character on after
// a hit inside another word. "abnormal flow" does not hold "normal", but "abnormal or normal flow"
// does, at the second hit.
bool holdsWord(const std::string &plain, const char *word)
{
    const std::size_t length = std::char_traits<char>::length(word);
    for (std::size_t at = plain.find(word); at != std::string::npos; at = plain.find(word, at + 1))
        if ((at == 0 || plain[at - 1] == ' ') && (at + length == plain.size() || plain[at + length] == ' '))
            return true;
    return false;
}

// The words teams write in a stereotype or a tag for an actor's interface.
std::optional<ActorInterface> interfaceWord(const std::string &plain)
{
    // Besides reading values, this list decides which stereotypes are kept at all, through
    // stereotypeSaysSomething(). A word added here therefore also widens what the reader stores
    // and counts against its limits. No match gives nullopt, so that the caller can try its next
    // source.
    if (oneOf(plain, {"system", "external system", "sistema", "sistema externo", "api"}))
        return ActorInterface::Api;
    if (oneOf(plain, {"device", "dispositivo", "database", "banco de dados", "protocol", "protocolo"}))
        return ActorInterface::Protocol;
    if (oneOf(plain, {"user", "human", "usuario", "humano", "person", "pessoa"}))
        return ActorInterface::Gui;
    return std::nullopt;
}

// A word outside the three lists gives nullopt. Callers assign that straight to setByHand, so an
// unknown word leaves the class to be worked out from the rest.
std::optional<Complexity> complexityWord(const std::string &plain)
{
    if (oneOf(plain, {"simple", "simples", "low", "baixa"}))
        return Complexity::Simple;
    if (oneOf(plain, {"medium", "average", "medio", "media"}))
        return Complexity::Average;
    if (oneOf(plain, {"complex", "complexo", "complexa", "high", "alta"}))
        return Complexity::Complex;
    return std::nullopt;
}

// The three tag tests below also form the filter tagSaysSomething(). A tag name missing from them
// is dropped while the file is being read, so it cannot be picked up later in resolve().
bool isTransactionsTag(const std::string &plain)
{
    return oneOf(plain, {"transactions", "transacoes", "number of transactions", "numero de transacoes"});
}
bool isComplexityTag(const std::string &plain)
{
    return oneOf(plain, {"complexity", "complexidade"});
}
// Names as general as "type" and "kind" are accepted here because the name alone settles nothing:
// resolveActor() takes the tag only when its value also reads as an interface.
bool isInterfaceTag(const std::string &plain)
{
    return oneOf(
        plain,
        {"interface", "interface type", "tipo de interface", "actor type", "tipo de ator", "type", "tipo", "kind"});
}

// Space-separated ids, as XMI writes a reference to several elements.
template <class Each> void eachId(QStringView ids, Each each)
{
    // Repeated blanks are skipped and an empty attribute calls `each` zero times, so callers need
    // no test of their own before passing one.
    for (const QStringView id : ids.tokenize(u' ', Qt::SkipEmptyParts))
        each(id);
}

// Which part of the model an element is, for what the reading takes from it.
enum class Role : std::uint8_t {
    // An element with no role still gets a frame. Its children inherit the subject, behaviour and
    // scenario through it, and each end tag finds its own frame to pop.
    Other,
    Wrapper, // an XMI 1.x property element ("Namespace.ownedElement"), holding elements or text
    Property, // a stereotype application's property written as an element
    Reference, // stands for an element defined elsewhere
    Extension, // a tool's own content, never an item
    Container, // a model, package, component or other subject: a step of the package path
    Actor,
    UseCase,
    Association,
    // One end of an association, naming the element it touches. An association becomes useful only
    // when its ends are put side by side in resolve().
    End,
    Include,
    Extend,
    Generalization,
    TaggedValue,
    StereotypeDefinition,
    TagDefinition,
    Application, // a stereotype applied to an element (XMI 2)
    // An interaction or activity. Inside a use case its messages or actions stand in for
    // transactions when neither a tag nor a scenario gives them.
    Behavior,
};

// One open element of the document. start() copies the context (subject, association, behaviour,
// scenario, the extension and step flags) from the parent, so a deeply nested element knows what
// it is about without a walk up the stack. The other fields belong to this element alone, and
// end() turns them into a record.
struct Frame {
    Role role = Role::Other;
    QString local; // the element's name without its prefix
    std::size_t line = 0;
    // A made-up key starts with the control character 0x1F, which XML 1.0 does not allow in a
    // document, so it cannot equal an id read from the file.
    std::string key; // its id, or one made up for an item that has none
    std::string subject; // what tags, stereotypes and scenarios inside it are about
    std::string association; // the association an end inside it belongs to
    int behavior = -1; // the behaviour whose messages or actions are counted inside (a Steps index)
    // Also an index into steps, -1 for none. An index stays valid when that vector grows, where a
    // pointer kept in a frame would not.
    int scenario = -1; // the scenario whose steps are counted inside
    bool inExtension = false;
    // Set on a step and inherited by what is inside it, so that a step written within another step
    // is not counted again.
    bool inStep = false;
    // Whether this element added a name to the path. end() pops only then; otherwise it would
    // remove the name of an enclosing package.
    bool pushedPath = false;
    bool outerContainer = false;
    // Gathered until the element's end, for the fact it makes.
    std::string first, second, definition, name, value;
    // The ids of the elements a stereotype is applied to. One application may name several, and
    // end() makes a separate record for each.
    std::vector<std::string> subjects;
    // The name and value of each property of a stereotype application, whether written as an
    // attribute or as a child element. They become tags at the end, once all the subjects are
    // known.
    std::vector<std::pair<std::string, std::string>> properties;
    // Filled only for Wrapper and Property frames, and handed to the owning element by giveText()
    // when the frame closes.
    QString text;
};

// A fact about the element `subject`. When `name` is empty, `definition` holds the id of a tag
// definition that may stand later in the file, so the name is looked up only when the items are
// resolved.
struct Tag {
    std::string subject, name, definition, value;
};
// Works as Tag does: the name itself, or the id of the definition that gives it.
struct Stereotype {
    std::string subject, name, definition;
};
// One end per record; the records with the same `association` are brought together by a sort in
// resolve().
struct End {
    std::string association, type;
};
struct Link {
    std::string from, to;
};
// A scenario, or a behaviour, with the number of steps found in it. `name` is kept for the remark
// that tells the user where a count of transactions came from.
struct Steps {
    enum Kind : std::uint8_t { Scenario, Messages, Actions } kind;
    std::string subject, name;
    std::size_t count = 0;
    // Read from the words of the scenario's type, kind and name. Both may be set, or neither;
    // resolveUseCase() ranks the scenarios by them.
    bool basic = false, alternate = false;
};
// An id as 96 bits of two hashes and its line: a model of millions of ids keeps
// 16 bytes each, in blocks, so that no growing array holds twice its size at once.
struct IdSeen {
    // The order of the members matters: the defaulted comparison goes by the two hashes first and
    // the line last, so sorting puts equal ids side by side with the earliest line in front.
    // checkIds() relies on both.
    std::uint64_t first;
    std::uint32_t second;
    std::uint32_t line;

    // clang-tidy 14 takes the defaulted comparison's 0 for a null pointer.
    auto operator<=>(const IdSeen &) const = default; // NOLINT(modernize-use-nullptr)
    // Leaves the line out, unlike the defaulted ==, which would hold two uses of an id on
    // different lines to be different.
    bool sameId(const IdSeen &other) const { return first == other.first && second == other.second; }
};
// 65,536 ids of 16 bytes make a block of 1 MiB.
constexpr std::size_t idsABlock = std::size_t(64) * 1024;
// Where an element of the model went: into result.actors or result.useCases, and at which
// position. The lists only grow while the file is read, so the position holds.
struct Item {
    bool actor;
    std::size_t index;
};

// The bytesOf() overloads count the text of a record, not the record's own size; the limit on the
// number of facts bounds the latter. Reader::keep() picks the overload by the record's type, so a
// new kind of record needs one too.
std::size_t bytesOf(const Tag &tag)
{
    return tag.subject.size() + tag.name.size() + tag.definition.size() + tag.value.size();
}
std::size_t bytesOf(const Stereotype &stereotype)
{
    return stereotype.subject.size() + stereotype.name.size() + stereotype.definition.size();
}
std::size_t bytesOf(const End &end)
{
    return end.association.size() + end.type.size();
}
std::size_t bytesOf(const Link &link)
{
    return link.from.size() + link.to.size();
}
std::size_t bytesOf(const Steps &steps)
{
    return steps.subject.size() + steps.name.size();
}

// Only tags and stereotypes that can say something are kept: tools tag every
// element of a model, and most of them are no actor or use case.
bool tagSaysSomething(const std::string &name)
{
    // Tests the name by the same three functions that resolve the tags later, so that nothing
    // resolveActor() or resolveUseCase() could use is filtered out here.
    const std::string plain = wordsOf(QString::fromStdString(name));
    return isTransactionsTag(plain) || isComplexityTag(plain) || isInterfaceTag(plain);
}
bool stereotypeSaysSomething(const std::string &name)
{
    // Only words that name an actor's interface count. The subject is not tested here, as it may
    // be defined further on; resolve() later leaves out the stereotypes whose subject is not an
    // actor.
    return interfaceWord(wordsOf(QString::fromStdString(name))).has_value();
}

// A text of this reader's, marked with UCP_TRANSLATE_NOOP("imports", ...), in the user's language.
std::string shown(const char *text)
{
    return language::translate("imports", text);
}

// The decoder of the file's characters, as Qt picks it: by a byte order mark, the
// first character's bytes, or the encoding its declaration names.
QStringDecoder decoderFor(const QByteArray &first, QStringView declared)
{
    const auto starts = [&](std::initializer_list<int> bytes) {
        // A file shorter than the pattern cannot match it, which also keeps the loop below from
        // reading past the end.
        if (first.size() < qsizetype(bytes.size()))
            return false;
        qsizetype i = 0;
        for (const int byte : bytes)
            if (static_cast<unsigned char>(first[i++]) != byte)
                return false;
        return true;
    };
    // The four-byte patterns must be tried before the two-byte ones: the UTF-32 mark FF FE 00 00
    // begins with the UTF-16 mark FF FE, and "<" in UTF-32LE (3C 00 00 00) begins as it does in
    // UTF-16LE (3C 00). In the other order a UTF-32 file would be taken for UTF-16.
    if (starts({0xFF, 0xFE, 0, 0}) || starts({0x3C, 0, 0, 0}))
        return QStringDecoder(QStringConverter::Utf32LE);
    if (starts({0, 0, 0xFE, 0xFF}) || starts({0, 0, 0, 0x3C}))
        return QStringDecoder(QStringConverter::Utf32BE);
    if (starts({0xFF, 0xFE}) || starts({0x3C, 0}))
        return QStringDecoder(QStringConverter::Utf16LE);
    if (starts({0xFE, 0xFF}) || starts({0, 0x3C}))
        return QStringDecoder(QStringConverter::Utf16BE);
    // The declared name comes after the byte patterns, and a UTF-8 byte order mark overrules it. A
    // name Qt has no decoder for falls through to UTF-8.
    if (!declared.isEmpty() && !starts({0xEF, 0xBB, 0xBF})) {
        QStringDecoder named(declared.toLatin1().constData());
        if (named.isValid())
            return named;
    }
    return QStringDecoder(QStringConverter::Utf8);
}

// After the root element, XML allows only blanks, comments and processing
// instructions. A character cut at the end of the file is passed over, as Qt does.
bool onlyMiscFollows(QIODevice &device, QStringDecoder decoder)
{
    // A small state machine over the rest of the device. The state and the unread tail of `text`
    // both carry over from one chunk to the next, so a comment may run across as many chunks as it
    // likes.
    enum { Between, Comment, Instruction } state = Between;
    QString text;
    QByteArray chunk(chunkBytes, Qt::Uninitialized);
    // `ended` gives the loop one more turn after the last read, so that the characters held back
    // for a possible next chunk are judged too.
    for (bool ended = false;;) {
        qsizetype at = 0;
        while (at < text.size()) {
            const QStringView rest = QStringView(text).mid(at);
            if (state == Between) {
                const QChar c = rest.front();
                if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n') {
                    ++at;
                } else if (rest.size() < 4) {
                    // Fewer than four characters wait for the next chunk. If none comes, they are
                    // still in `text` at the end and make the answer false, as with a stray "<a>".
                    break; // "<!--" may be cut between two chunks
                } else if (rest.startsWith(u"<!--")) {
                    state = Comment;
                    at += 4;
                } else if (rest.startsWith(u"<?")) {
                    state = Instruction;
                    at += 2;
                } else {
                    return false;
                }
                continue;
            }
            // A comment holds no "--" but at its end; an instruction ends at "?>".
            const qsizetype end = rest.indexOf(state == Comment ? u"--" : u"?>");
            if (end < 0 || (state == Comment && end + 2 == rest.size())) {
                // Keeps the last two characters, in case an end mark is cut between chunks ("--"
                // now, ">" next). The max() stops this from stepping back before `at`: right after
                // "<!--" it would otherwise take a dash of the opening mark for part of the
                // closing one.
                at = std::max(at, text.size() - 2);
                break;
            }
            if (state == Comment && rest[end + 2] != u'>')
                return false;
            // Steps over the end mark as well: three characters for "-->", two for "?>".
            at += end + (state == Comment ? 3 : 2);
            state = Between;
        }
        // Drops what has been judged, so memory stays near one chunk whatever the length of the
        // tail.
        text.remove(0, at);
        // An open comment or instruction at the end of the file is a failure, and so is anything
        // left over but blanks.
        if (ended)
            return state == Between && text.trimmed().isEmpty();
        const qint64 got = device.read(chunk.data(), chunk.size());
        if (got <= 0)
            ended = true;
        else
            text += decoder.decode(QByteArrayView(chunk.constData(), got));
        // Bytes that are not valid in the chosen encoding cannot be the blanks, comments or
        // instructions allowed here.
        if (decoder.hasError())
            return false;
    }
}

// Reads one model in a single pass and joins it afterwards. read() pulls tokens; start() pushes a
// frame and end() pops it, leaving flat records (tags, stereotypes, ends, links, steps) keyed by
// element id. Only resolve() connects them to the actors and use cases, because XMI may refer to
// an element before defining it. A Reader serves for one file: read() moves its result out.
class Reader
{
public:
    Reader(QIODevice &device, const std::string &fileName)
        : device(device)
        , file(fileName)
    { }

    Imported read();

private:
    // Borrowed from the caller, who must keep it open while read() runs; it is read forwards only.
    QIODevice &device;
    std::string file;
    QXmlStreamReader xml;
    Imported result;
    // Set by fail() and not cleared again. Code that makes many records in a loop tests it, so
    // that it stops at the first refusal.
    bool failed = false;
    bool rootSeen = false;
    // Under an XMI root, the root's direct children are looked at as possible stereotype
    // applications. When the root is itself the model, they are its ordinary contents.
    bool rootIsXmi = false;

    // The elements now open, the root first. A pointer into it, as ownerOf() returns, holds only
    // until the next push.
    std::vector<Frame> frames;
    // The names of the open containers, without the outermost model or package. A container
    // without a name adds an empty step, so that pushes and pops stay paired; addItem() skips such
    // steps when it joins them.
    std::vector<std::string> path;
    int containersOpen = 0;
    std::size_t madeUpKeys = 0;

    // Finds an item by its id. Facts about an id that is not in here are passed over by resolve().
    std::unordered_map<std::string, Item> items;
    // Kept in step with the result's lists: useCaseKeys[i] is the key of result.useCases[i], and
    // the include and extend links are compared with it.
    std::vector<std::string> actorKeys, useCaseKeys;
    // In step with result.useCases as well; addItem() must append to all of them together.
    std::vector<bool> useCaseAbstract;
    std::vector<Tag> tags;
    std::vector<Stereotype> stereotypes;
    std::vector<End> ends;
    std::vector<Link> includes, extends, generalizations; // base → addition, extension → base, specific → general
    std::vector<Steps> steps;
    // Holds only the definitions whose names can say something. An id that is not found therefore
    // reads as an empty name and is ignored.
    std::unordered_map<std::string, std::string> definitions; // a stereotype's or tag definition's name by id
    std::vector<std::vector<IdSeen>> ids;
    // Goes on counting after ids are no longer stored, which is how noteId() knows that it has
    // already given its warning.
    std::size_t idsSeen = 0;
    std::size_t facts = 0;

    void fail(std::size_t line, const char *pattern, std::string_view value = {}, std::string_view more = {});
    std::size_t factBytes = 0;
    bool fact(std::size_t bytes);
    // Counts the record against the limits before storing it. Over a limit the record is dropped
    // and the reading has failed.
    template <class Record> void keep(std::vector<Record> &records, Record record)
    {
        if (fact(bytesOf(record)))
            records.push_back(std::move(record));
    }
    void start();
    void end();
    void checkRoot(QStringView qualified);
    void noteId(QStringView id, std::size_t line);
    void startModelElement(Frame &frame, QStringView type, const QXmlStreamAttributes &attributes);
    void startExtensionElement(Frame &frame, const QXmlStreamAttributes &attributes);
    void startScenario(Frame &frame, const QXmlStreamAttributes &attributes);
    void reference(Frame &owner, QStringView role, QStringView id);
    void giveText(Frame &owner, QStringView role, const QString &text);
    void addItem(Frame &frame, bool actor, const QXmlStreamAttributes &attributes);
    void setName(Frame &frame, const std::string &name);
    Frame *ownerOf(std::size_t index);
    void resolve();
    void resolveActor(std::size_t index, const std::vector<std::size_t> &tagsOf,
                      const std::vector<std::size_t> &stereotypesOf);
    void resolveUseCase(std::size_t index, const std::vector<std::size_t> &tagsOf,
                        const std::vector<std::size_t> &stepsOf);
    void checkIds();
};

void Reader::fail(std::size_t line, const char *pattern, std::string_view value, std::string_view more)
{
    // The first error is the one reported. Callers may carry on for a few lines after a failure,
    // and what they find then must not replace its cause.
    if (failed)
        return;
    failed = true;
    // Every pattern has the file as %1; where used, %2 is the line, %3 is `value` and %4 is
    // `more`. Failures that have no line pass 0 and use a pattern without %2.
    result.error = language::arg(shown(pattern), {file, std::to_string(line), value, more});
}

bool Reader::fact(std::size_t bytes)
{
    // Two limits work together: the number of records, and the bytes of text in them. Reaching a
    // limit exactly is still accepted; the next record or byte is refused.
    factBytes += bytes;
    if (++facts <= mostXmiFacts && factBytes <= mostXmiFactBytes)
        return true;
    // When both limits are passed at once, the message about size is the one given.
    if (factBytes > mostXmiFactBytes) {
        // One element may name a thousand others and give each the same long values.
        fail(xml.lineNumber(),
             UCP_TRANSLATE_NOOP("imports",
                                "%1, linha %2: as marcações e estereótipos sobre os atores e casos de uso "
                                "passam de %3 MiB; o modelo não é lido."),
             std::to_string(mostXmiFactBytes / (std::size_t(1024) * 1024)));
        return false;
    }
    fail(xml.lineNumber(),
         UCP_TRANSLATE_NOOP("imports",
                            "%1, linha %2: mais de %3 marcações, estereótipos, associações e cenários "
                            "sobre os atores e casos de uso; o modelo não é lido."),
         std::to_string(mostXmiFacts));
    return false;
}

// `index` is the depth of the element itself, so its parent is at index - 1. start() passes
// frames.size() before its push and end() passes it after its pop, which is the same number. The
// root has no owner and gets null.
Frame *Reader::ownerOf(std::size_t index)
{
    // The frame an element gives its reference or text to: its parent, or past an
    // XMI 1.x property element, the element that owns that.
    if (index == 0)
        return nullptr;
    Frame &parent = frames[index - 1];
    if (parent.role == Role::Wrapper)
        return index >= 2 ? &frames[index - 2] : nullptr;
    return &parent;
}

void Reader::checkRoot(QStringView qualified)
{
    // Set even when the root is then refused. read() uses it to tell a file that is not XML at all
    // from a model whose XML breaks further on.
    rootSeen = true;
    const QStringView local = localOf(qualified);
    rootIsXmi = local == u"XMI";
    if (rootIsXmi)
        return;
    // An Eclipse .uml file: a model or package in a UML namespace, with no XMI around it.
    if (local == u"Model" || local == u"Package")
        for (const QXmlStreamAttribute &attribute : xml.attributes())
            if (attribute.qualifiedName().startsWith(u"xmlns")
                && attribute.value().contains(u"uml", Qt::CaseInsensitive))
                return;
    fail(xml.lineNumber(),
         UCP_TRANSLATE_NOOP("imports", "%1, linha %2: não é um modelo UML em XMI: o documento é um <%3>."),
         utf8(qualified));
}

void Reader::noteId(QStringView id, std::size_t line)
{
    // With a limit of N, the id N + 1 finds idsSeen at N and raises it to N + 1, which adds the
    // warning; later ones raise it further and just return. The ids stored before that are still
    // compared by checkIds().
    if (idsSeen++ >= mostXmiIdsChecked) {
        if (idsSeen == mostXmiIdsChecked + 1)
            result.warnings.push_back(language::arg(
                shown(UCP_TRANSLATE_NOOP("imports", "Passados %1 identificadores, os repetidos não foram procurados.")),
                {std::to_string(mostXmiIdsChecked)}));
        return;
    }
    // A block is reserved whole and replaced by a new one when full, so the ids already stored are
    // not copied as the model grows.
    if (ids.empty() || ids.back().size() == idsABlock)
        ids.emplace_back().reserve(idsABlock);
    // The same id is hashed twice with different fixed seeds; two ids count as equal only when
    // both hashes agree. A line past 32 bits is written as the largest one that fits.
    ids.back().push_back({qHash(id, std::size_t(0)), std::uint32_t(qHash(id, std::size_t(0x9e3779b97f4a7c15ULL))),
                          std::uint32_t(std::min<std::size_t>(line, UINT32_MAX))});
}

// For a name that arrives as a child element, after its owner was opened. By then addItem() may
// have copied an empty name into the result and the path may hold an empty step, so both are put
// right here. Items added earlier keep the package they were given.
void Reader::setName(Frame &frame, const std::string &name)
{
    frame.name = name;
    if (frame.role == Role::Container && frame.pushedPath)
        path.back() = name;
    if (frame.role == Role::Actor || frame.role == Role::UseCase)
        if (const auto found = items.find(frame.key); found != items.end()) {
            if (found->second.actor)
                result.actors[found->second.index].actor.name = name;
            else
                result.useCases[found->second.index].useCase.name = name;
        }
}

void Reader::addItem(Frame &frame, bool actor, const QXmlStreamAttributes &attributes)
{
    // Testing for equality is enough, since each call adds at most one item.
    if (result.actors.size() + result.useCases.size() == mostInventoryItems) {
        fail(frame.line,
             UCP_TRANSLATE_NOOP("imports", "%1, linha %2: o modelo tem mais de %3 atores e casos de uso; não é lido."),
             std::to_string(mostInventoryItems));
        return;
    }
    // The second element with an id gets a key of its own, so that it does not take the first
    // one's place in `items` and the facts kept so far stay with the first.
    if (frame.key.empty() || items.contains(frame.key))
        frame.key = "\x1f" + std::to_string(++madeUpKeys); // no id, or a repeat the end will refuse
    // From here down, tags, scenarios and stereotypes without a reference of their own are about
    // this item.
    frame.subject = frame.key;
    // The origin shows the id as the file writes it, empty if there is none, and not the made-up
    // key.
    Origin origin {file, frame.line,
                   utf8(xmiAttribute(attributes, QLatin1StringView("xmi:id"), QLatin1StringView("xmi.id")))};
    std::string package;
    // Path steps "Sales", "" and "Orders" give "Sales/Orders".
    for (const std::string &step : path) {
        if (step.empty())
            continue;
        if (!package.empty())
            package += '/';
        package += step;
    }
    frame.name = utf8(attribute(attributes, QLatin1StringView("name")));
    if (actor) {
        // The position must be taken before the emplace_back() below: the size now is the index
        // the new entry will have.
        items.emplace(frame.key, Item {true, result.actors.size()});
        actorKeys.push_back(frame.key);
        ImportedActor &added = result.actors.emplace_back();
        added.actor.name = frame.name;
        added.package = std::move(package);
        added.origin = std::move(origin);
    } else {
        items.emplace(frame.key, Item {false, result.useCases.size()});
        useCaseKeys.push_back(frame.key);
        useCaseAbstract.push_back(same(attribute(attributes, QLatin1StringView("isAbstract")), "true"));
        ImportedUseCase &added = result.useCases.emplace_back();
        added.useCase.name = frame.name;
        added.package = std::move(package);
        added.origin = std::move(origin);
    }
}

// What an element in a UML model (not a tool's extension) is, by its xmi:type,
// its XMI 1.x type name, or the feature EMF leaves untyped.
QString typeOf(QStringView local, const QXmlStreamAttributes &attributes)
{
    // Three sources in turn. An explicit type, as in xmi:type="uml:Actor", gives "Actor". Failing
    // that, a tag with a capital is its own type, as in XMI 1.x: "UML:UseCase" has come in as
    // "UseCase". Last come the lower-case feature names below, which imply one.
    const QStringView type = xmiAttribute(attributes, QLatin1StringView("xmi:type"), QLatin1StringView("xmi.type"));
    if (!type.isEmpty())
        return localOf(type).toString();
    if (!local.isEmpty() && local.front().isUpper())
        return local.toString();
    static const std::pair<const char16_t *, const char16_t *> features[] {
        {u"ownedUseCase", u"UseCase"},          {u"include", u"Include"},   {u"extend", u"Extend"},
        {u"generalization", u"Generalization"}, {u"ownedEnd", u"Property"}, {u"ownedAttribute", u"Property"},
        {u"nestedPackage", u"Package"},         {u"message", u"Message"},
    };
    for (const auto &[feature, implied] : features)
        if (local == feature)
            return QString::fromUtf16(implied);
    // An empty type matches no case in startModelElement(), so the element keeps the role Other
    // and just passes its context on.
    return {};
}

// Beside the model, under the XMI root, an element of a profile's namespace is a
// stereotype applied, even when it names its element by a child (<base_Actor xmi:idref=.../>).
bool isProfilePrefix(QStringView qualified)
{
    // An element without a prefix is not a stereotype. The four prefixes refused below belong to
    // the model, its format and its diagrams rather than to a profile.
    const qsizetype colon = qualified.indexOf(u':');
    if (colon < 0)
        return false;
    const QStringView prefix = qualified.left(colon);
    return !same(prefix, "uml") && !same(prefix, "xmi") && !same(prefix, "ecore") && !same(prefix, "notation");
}

// A name as the list keeps it: blanks run together, at most longestXmiName
// characters, never empty.
std::string cutName(const std::string &name, std::vector<std::string> &remarks)
{
    QString plain = QString::fromStdString(name).simplified();
    // Counted in whole characters, not in QString's UTF-16 units: an emoji takes two units but
    // counts once, both for the limit and for the number shown in the remark.
    const qsizetype characters = plain.toUcs4().size();
    if (std::size_t(characters) > longestXmiName) {
        qsizetype cut = 0;
        // Moves one character at a time, two units over a surrogate pair, so the cut cannot fall
        // inside a pair and leave half a character.
        for (std::size_t kept = 0; kept < longestXmiName; ++kept)
            cut += plain[cut].isHighSurrogate() && cut + 1 < plain.size() ? 2 : 1;
        plain.truncate(cut);
        remarks.push_back(
            language::arg(shown(UCP_TRANSLATE_NOOP("imports", "nome cortado em %1 caracteres; no modelo tem %2")),
                          {std::to_string(longestXmiName), std::to_string(characters)}));
    }
    if (plain.isEmpty()) {
        remarks.push_back(shown(UCP_TRANSLATE_NOOP("imports", "o modelo não lhe dá nome")));
        return shown(UCP_TRANSLATE_NOOP("imports", "sem nome"));
    }
    return plain.toStdString();
}

void Reader::startScenario(Frame &frame, const QXmlStreamAttributes &attributes)
{
    // A scenario outside any known element could not be matched to a use case later, so it is not
    // recorded, and steps inside it are not counted for it.
    if (frame.subject.empty())
        return;
    Steps scenario {Steps::Scenario, frame.subject, {}, 0, false, false};
    std::string said;
    for (const char *which : {"type", "kind", "name"}) {
        const QStringView value = attribute(attributes, QLatin1StringView(which));
        // The words of the three attributes are joined with spaces, so a scenario of type "Basic
        // Path" named "Place order" is searched as one text. The loop takes the name last, which
        // lets it replace the type.
        said += ' ' + wordsOf(value);
        if (!value.isEmpty() && std::string_view(which) != "kind")
            scenario.name = utf8(value); // its name, else its type
    }
    for (const char *word : {"basic", "basico", "main", "principal", "normal", "happy"})
        scenario.basic = scenario.basic || holdsWord(said, word);
    for (const char *word : {"alternate", "alternative", "alternativo", "alternativa", "exception", "excecao"})
        scenario.alternate = scenario.alternate || holdsWord(said, word);
    // Calls fact() directly instead of keep(), because the index may be noted in the frame only if
    // the record is really stored.
    if (!fact(bytesOf(scenario)))
        return;
    frame.scenario = int(steps.size());
    // A scenario placed inside a step starts afresh; otherwise its own steps would be taken for
    // parts of the outer one.
    frame.inStep = false;
    steps.push_back(std::move(scenario));
}

// What a tool keeps of an element in its own extension: tags, stereotypes and
// scenarios with their steps, each about the element the extension names.
void Reader::startExtensionElement(Frame &frame, const QXmlStreamAttributes &attributes)
{
    // An element in an extension that names another by id changes the subject for itself and
    // everything below it. A tag nested under <element xmi:idref="a"> is so recorded as being
    // about "a".
    const QStringView idref = idrefOf(attributes);
    if (!idref.isEmpty())
        frame.subject = utf8(idref);
    if (same(frame.local, "scenario")) {
        startScenario(frame, attributes);
        return;
    }
    if (same(frame.local, "step")) {
        // Only the outermost of nested steps counts: a step with two sub-steps adds 1. A step
        // outside any scenario adds nothing.
        if (frame.scenario >= 0 && !frame.inStep)
            ++steps[std::size_t(frame.scenario)].count;
        frame.inStep = true;
        return;
    }
    if (frame.subject.empty())
        return;
    const QStringView stereotype = attribute(attributes, QLatin1StringView("stereotype"));
    // Only inside an extension does this attribute hold a name. In the model it holds the ids of
    // stereotype definitions, which startModelElement() reads for actors and use cases.
    if (frame.inExtension && stereotypeSaysSomething(utf8(stereotype)))
        keep(stereotypes, {frame.subject, utf8(stereotype), {}});
    const std::string named = utf8(attribute(attributes, QLatin1StringView("name")));
    if (frame.inExtension && same(frame.local, "stereotype") && stereotypeSaysSomething(named))
        keep(stereotypes, {frame.subject, named, {}});
    // Tools write tagged values under different element names and put the tag's name in `name`,
    // `key` or `tag`; the first of these that is not empty is used.
    if (same(frame.local, "tag") || same(frame.local, "taggedValue") || same(frame.local, "details")) {
        QStringView name = attribute(attributes, QLatin1StringView("name"));
        if (name.isEmpty())
            name = attribute(attributes, QLatin1StringView("key"));
        if (name.isEmpty())
            name = attribute(attributes, QLatin1StringView("tag"));
        if (tagSaysSomething(utf8(name)))
            keep(tags, {frame.subject, utf8(name), {}, utf8(attribute(attributes, QLatin1StringView("value")))});
    }
}

void Reader::startModelElement(Frame &frame, QStringView type, const QXmlStreamAttributes &attributes)
{
    // The frame being filled is not on the stack yet, so back() is its parent. The pointer is good
    // for this call only, as the push comes after it.
    const Frame *parent = frames.empty() ? nullptr : &frames.back();
    const auto isType = [&](std::initializer_list<const char16_t *> names) {
        return std::any_of(names.begin(), names.end(), [&](const char16_t *name) { return type == name; });
    };
    // A class or component counts as a container too, since it can be the subject that owns use
    // cases; its name then becomes a step of their package.
    if (isType({u"Model", u"Package", u"Component", u"Subsystem", u"Class"})) {
        frame.role = Role::Container;
        frame.name = utf8(attribute(attributes, QLatin1StringView("name")));
        // The outermost model or package is the model itself: the path starts inside it.
        frame.outerContainer = containersOpen == 0 && (type == u"Model" || type == u"Package");
        ++containersOpen;
        // A component or class standing outermost still adds its name; only an outermost model or
        // package is left out.
        if (!frame.outerContainer) {
            path.push_back(frame.name);
            frame.pushedPath = true;
        }
    } else if (isType({u"Actor"}) || isType({u"UseCase"})) {
        frame.role = type == u"Actor" ? Role::Actor : Role::UseCase;
        addItem(frame, type == u"Actor", attributes);
        // Here the attribute lists ids of stereotype definitions, so they are kept as definitions
        // to be looked up when the whole file has been read.
        eachId(attribute(attributes, QLatin1StringView("stereotype")), [&](QStringView id) {
            keep(stereotypes, {frame.subject, {}, utf8(id)});
        });
    } else if (isType({u"Association"})) {
        frame.role = Role::Association;
        // The ends inside inherit this value. An association without an id gets a made-up key, so
        // that its ends are not grouped with those of another.
        frame.association = frame.key.empty() ? "\x1f" + std::to_string(++madeUpKeys) : frame.key;
    } else if (isType({u"AssociationEnd"})
               || (isType({u"Property"})
                   && (!frame.association.empty() || attributes.hasAttribute(QLatin1StringView("association"))))) {
        // A Property is an end only inside an association or when it names one; any other is a
        // plain attribute of a class and connects nothing.
        frame.role = Role::End;
    } else if (isType({u"Include"})) {
        frame.role = Role::Include;
    } else if (isType({u"Extend"})) {
        frame.role = Role::Extend;
    } else if (isType({u"Generalization"})) {
        frame.role = Role::Generalization;
    } else if (isType({u"TaggedValue"})) {
        frame.role = Role::TaggedValue;
        // A name missing here may still come from a child element, through giveText(), or from a
        // tag definition.
        frame.name = utf8(attribute(attributes, QLatin1StringView("tag")));
        if (frame.name.empty())
            frame.name = utf8(attribute(attributes, QLatin1StringView("name")));
        frame.value = utf8(attribute(attributes, QLatin1StringView("value")));
    } else if (isType({u"Stereotype"})) {
        frame.role = Role::StereotypeDefinition;
        frame.name = utf8(attribute(attributes, QLatin1StringView("name")));
        // The marked elements can be listed on the stereotype itself, and the ids are gathered
        // until its end tag, when its name is sure to be known.
        eachId(attribute(attributes, QLatin1StringView("extendedElement")),
               [&](QStringView id) { frame.subjects.push_back(utf8(id)); });
        // Written inside the element it marks.
        if (parent && parent->role == Role::Wrapper && suffixOf(parent->local) == u"stereotype" && frames.size() >= 2)
            frame.subjects.push_back(frames[frames.size() - 2].subject);
    } else if (isType({u"TagDefinition"})) {
        frame.role = Role::TagDefinition;
        frame.name = utf8(attribute(attributes, QLatin1StringView("name")));
    } else if (isType({u"Interaction", u"Collaboration", u"Activity", u"ActivityGraph"})) {
        frame.role = Role::Behavior;
        // Only a behaviour under a use case already added is counted, and only the outermost: one
        // nested in another finds frame.behavior set, and its messages or actions go to the outer
        // count.
        if (frame.behavior < 0 && !frame.subject.empty() && items.contains(frame.subject)
            && !items.at(frame.subject).actor) {
            const bool messages = isType({u"Interaction", u"Collaboration"});
            Steps behavior {messages ? Steps::Messages : Steps::Actions,
                            frame.subject,
                            utf8(attribute(attributes, QLatin1StringView("name"))),
                            0,
                            false,
                            false};
            if (fact(bytesOf(behavior))) {
                frame.behavior = int(steps.size());
                steps.push_back(std::move(behavior));
            }
        }
    } else if (frame.behavior >= 0) {
        // Replies are left out of the messages, as they answer a call that is already counted: a
        // call, its reply and a second call make 2. For an activity, a type that ends in "Action",
        // such as "CallBehaviorAction", counts, as do the XMI 1.x states named below.
        Steps &behavior = steps[std::size_t(frame.behavior)];
        if (behavior.kind == Steps::Messages && type == u"Message"
            && attribute(attributes, QLatin1StringView("messageSort")) != u"reply")
            ++behavior.count;
        if (behavior.kind == Steps::Actions
            && (type.endsWith(u"Action") || type == u"ActionState" || type == u"CallState"))
            ++behavior.count;
    }
    // The references an element writes as attributes.
    switch (frame.role) {
    case Role::End:
    case Role::Include:
    case Role::Extend:
    case Role::Generalization:
    case Role::TaggedValue:
        // Names with a colon or a dot are the format's own, like xmi:id, and would not be
        // references. The other attributes are offered to reference(), which ignores those it does
        // not know for the role.
        for (const QXmlStreamAttribute &attribute : attributes)
            if (!attribute.qualifiedName().contains(u':') && !attribute.qualifiedName().contains(u'.'))
                eachId(attribute.value(), [&](QStringView id) { reference(frame, attribute.qualifiedName(), id); });
        break;
    default:
        break;
    }
    // A scenario or a tag may also stand in the model itself, as some tools write them.
    startExtensionElement(frame, attributes);
}

void Reader::reference(Frame &owner, QStringView role, QStringView id)
{
    const auto is = [&](std::initializer_list<const char *> names) {
        return std::any_of(names.begin(), names.end(), [&](const char *name) { return same(role, name); });
    };
    // For a relation, `first` is the source and `second` the target, matching the from and to of
    // Link. For a tagged value `first` is the element it marks, and for an end `second` is the
    // type it touches. Both the XMI 2 and the XMI 1.x names of each side are accepted.
    switch (owner.role) {
    case Role::End:
        if (is({"type", "participant"}))
            owner.second = utf8(id);
        else if (is({"association"}))
            owner.association = utf8(id);
        break;
    case Role::Include:
        // "base" changes sides between the two relations: for an include it is the use case that
        // includes, the source, and for an extend the one that is extended, the target.
        if (is({"addition"}))
            owner.second = utf8(id);
        else if (is({"base", "includingCase"}))
            owner.first = utf8(id);
        break;
    case Role::Extend:
        if (is({"extendedCase", "base"}))
            owner.second = utf8(id);
        else if (is({"extension"}))
            owner.first = utf8(id);
        break;
    case Role::Generalization:
        if (is({"general", "parent"}))
            owner.second = utf8(id);
        else if (is({"specific", "child"}))
            owner.first = utf8(id);
        break;
    case Role::TaggedValue:
        if (is({"type"}))
            owner.definition = utf8(id);
        else if (is({"modelElement"}))
            owner.first = utf8(id);
        break;
    case Role::Application:
        if (role.startsWith(u"base_"))
            owner.subjects.push_back(utf8(id));
        break;
    case Role::StereotypeDefinition:
        if (is({"extendedElement"}))
            owner.subjects.push_back(utf8(id));
        break;
    case Role::Actor:
    case Role::UseCase:
        // Kept at once, since end() makes no record for an actor or a use case.
        if (is({"stereotype"}))
            keep(stereotypes, {owner.subject, {}, utf8(id)});
        break;
    default:
        break;
    }
}

void Reader::giveText(Frame &owner, QStringView role, const QString &text)
{
    // Blank text is dropped, so an element holding only line breaks does not wipe out a value
    // already read from an attribute.
    const std::string value = utf8(QStringView(text).trimmed());
    if (value.empty())
        return;
    switch (owner.role) {
    case Role::TaggedValue:
        if (same(role, "dataValue") || same(role, "value"))
            owner.value = value;
        else if (same(role, "tag") || same(role, "name"))
            owner.name = value;
        break;
    case Role::Application:
        owner.properties.emplace_back(utf8(role), value);
        break;
    case Role::Actor:
    case Role::UseCase:
    case Role::Container:
    case Role::StereotypeDefinition:
    case Role::TagDefinition:
        // Goes through setName() because the item or the path may already hold a copy of the older
        // name.
        if (same(role, "name"))
            setName(owner, value);
        break;
    default:
        break;
    }
}

void Reader::start()
{
    // Checked before the push, so the stack cannot grow past the limit however deep the document
    // goes.
    if (frames.size() >= std::size_t(deepestXmiNesting)) {
        fail(xml.lineNumber(),
             UCP_TRANSLATE_NOOP("imports", "%1, linha %2: os elementos se aninham em mais de %3 níveis."),
             std::to_string(deepestXmiNesting));
        return;
    }
    const QStringView qualified = xml.qualifiedName();
    if (!rootSeen) {
        checkRoot(qualified);
        if (failed)
            return;
    }
    const QXmlStreamAttributes attributes = xml.attributes();
    Frame frame;
    frame.local = localOf(qualified).toString();
    frame.line = std::size_t(xml.lineNumber());
    // Copies the context down from the parent. startExtensionElement() and startModelElement() may
    // then override it for this element and its children, while the parent's frame and the
    // siblings to come are unaffected.
    if (!frames.empty()) {
        const Frame &parent = frames.back();
        frame.subject = parent.subject;
        frame.association = parent.association;
        frame.behavior = parent.behavior;
        frame.scenario = parent.scenario;
        frame.inExtension = parent.inExtension;
        frame.inStep = parent.inStep;
    }
    const QStringView id = xmiAttribute(attributes, QLatin1StringView("xmi:id"), QLatin1StringView("xmi.id"));
    if (!id.isEmpty()) {
        // Ids are noted for elements of any role, including those in extensions, so a repeat is
        // found wherever it stands.
        noteId(id, frame.line);
        frame.key = utf8(id);
    }
    const QStringView local = frame.local;
    // This must come before the test for references: in an extension, an idref says what the
    // tool's data is about, and reference() would not make it the subject.
    if (local == u"Extension" || local == u"XMI.extension" || local == u"XMI.extensions" || local == u"XMI.header") {
        frame.role = Role::Extension;
        frame.inExtension = true;
    } else if (frame.inExtension) {
        startExtensionElement(frame, attributes);
    } else if (const QStringView idref = idrefOf(attributes); !idref.isEmpty()) {
        frame.role = Role::Reference;
        // The role comes from the wrapper if there is one. In <Include.addition><UseCase
        // xmi.idref="x"/></Include.addition> the role is "addition" and the owner is the include
        // two levels up; in <addition xmi:idref="x"/> the element's own name is the role.
        const bool wrapped = !frames.empty() && frames.back().role == Role::Wrapper;
        if (Frame *owner = ownerOf(frames.size()))
            reference(*owner, wrapped ? suffixOf(frames.back().local) : local, idref);
    } else if (local.contains(u'.')) {
        frame.role = Role::Wrapper;
    } else if (!frames.empty() && frames.back().role == Role::Application) {
        frame.role = Role::Property;
    } else if (std::any_of(attributes.begin(), attributes.end(),
                           [](const QXmlStreamAttribute &a) { return a.qualifiedName().startsWith(u"base_"); })
               || (rootIsXmi && frames.size() == 1 && isProfilePrefix(qualified))) {
        // A stereotype applied: <Profile:Name base_UseCase="id" property="value"/>.
        frame.role = Role::Application;
        // The application's element name is the stereotype's name. Its subjects come from the
        // base_ attributes, or from base_ children by way of reference().
        frame.name = utf8(local);
        for (const QXmlStreamAttribute &attribute : attributes) {
            const QStringView name = attribute.qualifiedName();
            if (name.startsWith(u"base_"))
                eachId(attribute.value(), [&](QStringView ref) { frame.subjects.push_back(utf8(ref)); });
            else if (!name.contains(u':') && !name.contains(u'.') && !name.startsWith(u"xmlns"))
                frame.properties.emplace_back(utf8(name), utf8(attribute.value()));
        }
    } else {
        startModelElement(frame, typeOf(local, attributes), attributes);
    }
    // Pushed even after a failure in the branches above. `local` is a view of frame.local and must
    // not be used after the move.
    frames.push_back(std::move(frame));
}

void Reader::end()
{
    if (frames.empty())
        return;
    // The frame is taken off first, so frames.size() is then the depth this element had, which is
    // what ownerOf() expects.
    Frame frame = std::move(frames.back());
    frames.pop_back();
    const std::size_t index = frames.size();
    switch (frame.role) {
    case Role::Wrapper:
    case Role::Property:
        if (!frame.text.isEmpty())
            if (Frame *owner = ownerOf(index))
                giveText(*owner, frame.role == Role::Wrapper ? suffixOf(frame.local) : QStringView(frame.local),
                         frame.text);
        break;
    case Role::Container:
        --containersOpen;
        if (frame.pushedPath)
            path.pop_back();
        break;
    case Role::End:
        // An end that lacks its type or its association cannot connect anything and is left out.
        if (!frame.second.empty() && !frame.association.empty())
            keep(ends, {frame.association, frame.second});
        break;
    case Role::Include:
        // An include written inside its use case has no explicit source, and the inherited subject
        // takes that place: <include addition="b"/> within "a" gives the link a to b. Extends and
        // generalizations below work in the same way.
        if (!frame.second.empty())
            keep(includes, {frame.first.empty() ? frame.subject : frame.first, frame.second});
        break;
    case Role::Extend:
        if (!frame.second.empty())
            keep(extends, {frame.first.empty() ? frame.subject : frame.first, frame.second});
        break;
    case Role::Generalization:
        if (!frame.second.empty())
            keep(generalizations, {frame.first.empty() ? frame.subject : frame.first, frame.second});
        break;
    case Role::TaggedValue:
        // Typed by a tag definition, its name is known only at the end.
        if (frame.name.empty() ? !frame.definition.empty() : tagSaysSomething(frame.name))
            keep(tags, {frame.first.empty() ? frame.subject : frame.first, frame.name, frame.definition, frame.value});
        break;
    case Role::Application:
        // One record for each pair of subject and useful property. The loops test `failed` because
        // a single application can name enough elements to pass the limits by itself.
        for (std::size_t i = 0; i < frame.subjects.size() && !failed; ++i) {
            if (stereotypeSaysSomething(frame.name))
                keep(stereotypes, {frame.subjects[i], frame.name, {}});
            for (const auto &[name, value] : frame.properties)
                if (!failed && tagSaysSomething(name))
                    keep(tags, {frame.subjects[i], name, {}, value});
        }
        break;
    case Role::StereotypeDefinition:
        if (!stereotypeSaysSomething(frame.name))
            break;
        // Stored under the stereotype's id for the records that know only that id. The loop below
        // covers the elements the definition itself lists.
        if (!frame.key.empty() && fact(frame.key.size() + frame.name.size()))
            definitions[frame.key] = frame.name;
        for (std::size_t i = 0; i < frame.subjects.size() && !failed; ++i)
            keep(stereotypes, {frame.subjects[i], frame.name, {}});
        break;
    case Role::TagDefinition:
        if (!frame.key.empty() && tagSaysSomething(frame.name) && fact(frame.key.size() + frame.name.size()))
            definitions[frame.key] = frame.name;
        break;
    default:
        break;
    }
}

// Finds repeated ids by sorting instead of a hash set, and works within the blocks already filled.
// The blocks are sorted in place, so the ids lose their file order; nothing reads that order
// afterwards.
void Reader::checkIds()
{
    // Each block sorted, then merged: equal ids come together, the first line of each first.
    for (std::vector<IdSeen> &block : ids)
        std::sort(block.begin(), block.end());
    std::vector<std::size_t> next(ids.size(), 0);
    // Reversed on purpose: the standard heap keeps the largest on top, and this makes that the
    // block whose next id is smallest.
    const auto later = [&](std::size_t a, std::size_t b) { return ids[b][next[b]] < ids[a][next[a]]; };
    std::vector<std::size_t> heap;
    for (std::size_t block = 0; block < ids.size(); ++block)
        if (!ids[block].empty())
            heap.push_back(block);
    std::make_heap(heap.begin(), heap.end(), later);
    // The repeat met first in the file, with the line of the id it repeats.
    std::optional<IdSeen> previous;
    // The line where the current run of equal ids began.
    std::uint32_t firstLine = 0;
    std::optional<std::pair<std::uint32_t, std::uint32_t>> earliest;
    while (!heap.empty()) {
        std::pop_heap(heap.begin(), heap.end(), later);
        // pop_heap() has moved the chosen block to the back. Its position may be advanced only now
        // that it is outside the heap, since the comparison reads `next`; push_heap() then puts it
        // in its new place.
        const std::size_t block = heap.back();
        const IdSeen seen = ids[block][next[block]++];
        if (next[block] == ids[block].size())
            heap.pop_back();
        else
            std::push_heap(heap.begin(), heap.end(), later);
        if (previous && previous->sameId(seen)) {
            if (!earliest || seen.line < earliest->second)
                earliest = std::pair {firstLine, seen.line};
        } else {
            firstLine = seen.line;
        }
        previous = seen;
    }
    if (earliest)
        fail(earliest->second,
             UCP_TRANSLATE_NOOP("imports",
                                "%1, linha %2: o identificador xmi:id repete o da linha %3; num modelo "
                                "cada elemento tem o seu."),
             std::to_string(earliest->first));
}

void Reader::resolveActor(std::size_t index, const std::vector<std::size_t> &tagsOf,
                          const std::vector<std::size_t> &stereotypesOf)
{
    ImportedActor &item = result.actors[index];
    // A definition that was not kept gives an empty name, which matches none of the tag or
    // stereotype words.
    const auto nameOf = [&](const std::string &name, const std::string &definition) {
        if (!name.empty())
            return name;
        const auto found = definitions.find(definition);
        return found == definitions.end() ? std::string() : found->second;
    };
    // Sources for the interface in order of trust: tags, stereotypes, a word in the name, then a
    // guess. `known` stops the search at the first that answers, and a remark records which one it
    // was.
    bool known = false;
    for (const std::size_t at : tagsOf) {
        const Tag &tag = tags[at];
        const std::string name = nameOf(tag.name, tag.definition);
        const std::string plain = wordsOf(QString::fromStdString(name));
        // Looked at even when the interface is settled, as the class is a separate fact. The first
        // tag whose value reads as a class is the one that stays.
        if (isComplexityTag(plain) && !item.actor.setByHand) {
            item.actor.setByHand = complexityWord(plainWords(tag.value));
            if (item.actor.setByHand)
                item.remarks.push_back(language::arg(
                    shown(UCP_TRANSLATE_NOOP("imports", "classe pela marcação %1 = %2")), {name, tag.value}));
        }
        if (known || !isInterfaceTag(plain))
            continue;
        // The words teams use are tried first, then the forms the estimate itself accepts. A value
        // neither can read leaves the interface open for the next tag.
        std::optional<ActorInterface> interface = interfaceWord(wordsOf(QString::fromStdString(tag.value)));
        if (!interface)
            interface = estimate::readInterface(tag.value);
        if (interface) {
            item.actor.interface = *interface;
            item.remarks.push_back(language::arg(
                shown(UCP_TRANSLATE_NOOP("imports", "interface pela marcação %1 = %2")), {name, tag.value}));
            known = true;
        }
    }
    for (std::size_t i = 0; !known && i < stereotypesOf.size(); ++i) {
        const Stereotype &stereotype = stereotypes[stereotypesOf[i]];
        const std::string name = nameOf(stereotype.name, stereotype.definition);
        if (const auto interface = interfaceWord(wordsOf(QString::fromStdString(name)))) {
            item.actor.interface = *interface;
            item.remarks.push_back(
                language::arg(shown(UCP_TRANSLATE_NOOP("imports", "interface pelo estereótipo «%1»")), {name}));
            known = true;
        }
    }
    if (!known) {
        const QString original = QString::fromStdString(item.actor.name);
        // Whole words only, from left to right: "Sistema do Banco" is an API by its first word,
        // and "Banco de Dados" is a protocol. The word is quoted in the remark as the model spells
        // it.
        for (const QStringView word : QStringView(original).tokenize(u' ', Qt::SkipEmptyParts)) {
            const std::string plain = plainWords(utf8(word));
            std::optional<ActorInterface> interface;
            if (oneOf(plain, {"sistema", "system", "api"}))
                interface = ActorInterface::Api;
            else if (oneOf(plain, {"banco", "database"}))
                interface = ActorInterface::Protocol;
            if (interface) {
                item.actor.interface = *interface;
                item.remarks.push_back(language::arg(
                    shown(UCP_TRANSLATE_NOOP("imports", "interface pela palavra «%1» do nome")), {utf8(word)}));
                known = true;
                break;
            }
        }
    }
    if (!known) {
        // The flag lets the preview tell this default from an interface the model really gave.
        item.actor.interface = ActorInterface::Gui;
        item.interfaceGuessed = true;
        item.remarks.push_back(
            shown(UCP_TRANSLATE_NOOP("imports",
                                     "interface gráfica por suposição: nem estereótipo, nem marcação, nem o "
                                     "nome a dizem")));
    }
}

void Reader::resolveUseCase(std::size_t index, const std::vector<std::size_t> &tagsOf,
                            const std::vector<std::size_t> &stepsOf)
{
    ImportedUseCase &item = result.useCases[index];
    bool counted = false;
    for (const std::size_t at : tagsOf) {
        const Tag &tag = tags[at];
        std::string name = tag.name;
        if (name.empty())
            if (const auto found = definitions.find(tag.definition); found != definitions.end())
                name = found->second;
        const std::string plain = wordsOf(QString::fromStdString(name));
        // The first tag with a readable value gives the count. An unreadable one leaves a remark
        // and the search open, so another tag, a scenario or a behaviour can still supply it.
        if (isTransactionsTag(plain) && !counted) {
            const estimate::TransactionsReading reading = estimate::readTransactions(tag.value);
            if (reading.value) {
                item.useCase.transactions = *reading.value;
                item.remarks.push_back(language::arg(
                    shown(UCP_TRANSLATE_NOOP("imports", "transações pela marcação %1 = %2")), {name, tag.value}));
                counted = true;
            } else {
                item.remarks.push_back(
                    language::arg(shown(UCP_TRANSLATE_NOOP("imports", "marcação %1 = %2 posta de lado: %3")),
                                  {name, tag.value, reading.error}));
            }
        } else if (isComplexityTag(plain) && !item.useCase.setByHand) {
            // A value that is not a known class leaves setByHand empty. The remark is added either
            // way, so the user sees that the tag was found and what became of it.
            item.useCase.setByHand = complexityWord(wordsOf(QString::fromStdString(tag.value)));
            item.remarks.push_back(language::arg(
                shown(item.useCase.setByHand ? UCP_TRANSLATE_NOOP("imports", "classe pela marcação %1 = %2")
                                             : UCP_TRANSLATE_NOOP("imports",
                                                                  "marcação %1 = %2 posta de lado: não é simples, "
                                                                  "médio nem complexo")),
                {name, tag.value}));
        }
    }
    // The basic scenario: the one that says so, else the first that is no alternative.
    const Steps *scenario = nullptr;
    // Two passes: the first accepts only scenarios marked basic, the second those not marked
    // alternate. If the list is an exception flow and then an unmarked one, the unmarked one is
    // chosen. Scenarios without steps are passed over in both.
    for (const bool basic : {true, false})
        for (const std::size_t at : stepsOf)
            if (!scenario && steps[at].kind == Steps::Scenario && steps[at].count > 0
                && (basic ? steps[at].basic : !steps[at].alternate))
                scenario = &steps[at];
    const Steps *behavior = nullptr;
    for (const std::size_t at : stepsOf)
        if (!behavior && steps[at].kind != Steps::Scenario && steps[at].count > 0)
            behavior = &steps[at];
    // The scenario is tried before the behaviour. One with more steps than a use case may have
    // transactions is noted and skipped, which leaves the behaviour its chance.
    for (const Steps *counting : {scenario, behavior}) {
        if (counted || !counting)
            continue;
        if (counting->count > std::size_t(estimate::mostTransactions)) {
            item.remarks.push_back(language::arg(
                shown(UCP_TRANSLATE_NOOP("imports", "«%1» tem %2 passos, mais do que um caso de uso tem transações")),
                {counting->name, std::to_string(counting->count)}));
            continue;
        }
        item.useCase.transactions = std::int64_t(counting->count);
        const char *pattern = counting->kind == Steps::Scenario
            ? UCP_TRANSLATE_NOOP("imports", "%1 transações: os passos do cenário «%2»")
            : counting->kind == Steps::Messages ? UCP_TRANSLATE_NOOP("imports", "%1 transações: as mensagens de «%2»")
                                                : UCP_TRANSLATE_NOOP("imports", "%1 transações: as ações de «%2»");
        item.remarks.push_back(language::arg(shown(pattern), {std::to_string(counting->count), counting->name}));
        counted = true;
    }
    if (!counted) {
        // A filler, so that the item holds a valid count; transactionsMissing marks it as still to
        // be given by the user.
        item.useCase.transactions = estimate::fewestTransactions;
        item.transactionsMissing = true;
        item.remarks.push_back(shown(UCP_TRANSLATE_NOOP(
            "imports", "transações a informar: nem marcação, nem cenário, nem comportamento as dão")));
    }
}

void Reader::resolve()
{
    // Null for an id that is not an actor or use case, such as a class a tag was about; the
    // callers skip those.
    const auto itemOf = [&](const std::string &key) -> const Item * {
        const auto found = items.find(key);
        return found == items.end() ? nullptr : &found->second;
    };
    // One list of record positions per item, filled in a single walk over each kind of record, so
    // resolving an item does not search them all again. Positions go in ascending, and "the first
    // tag" later means the first one kept.
    std::vector<std::vector<std::size_t>> actorTags(result.actors.size()), useCaseTags(result.useCases.size()),
        actorStereotypes(result.actors.size()), useCaseSteps(result.useCases.size());
    for (std::size_t i = 0; i < tags.size(); ++i)
        if (const Item *item = itemOf(tags[i].subject))
            (item->actor ? actorTags : useCaseTags)[item->index].push_back(i);
    for (std::size_t i = 0; i < stereotypes.size(); ++i)
        if (const Item *item = itemOf(stereotypes[i].subject); item && item->actor)
            actorStereotypes[item->index].push_back(i);
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (const Item *item = itemOf(steps[i].subject); item && !item->actor)
            useCaseSteps[item->index].push_back(i);

    // An association joins its ends' types: an actor beside a use case is connected.
    std::vector<bool> actorConnected(result.actors.size()), useCaseAssociated(result.useCases.size());
    // Brings the ends of each association together, as they may have been read far apart. Only
    // equality matters for the grouping below, not the order of the associations.
    std::sort(ends.begin(), ends.end(), [](const End &a, const End &b) { return a.association < b.association; });
    for (std::size_t from = 0; from < ends.size();) {
        std::size_t to = from;
        bool actors = false, useCases = false;
        for (; to < ends.size() && ends[to].association == ends[from].association; ++to)
            if (const Item *item = itemOf(ends[to].type))
                (item->actor ? actors : useCases) = true;
        // Needs both kinds: an association between two actors, or one whose other end is a class,
        // connects nobody.
        if (actors && useCases)
            for (std::size_t i = from; i < to; ++i)
                if (const Item *item = itemOf(ends[i].type))
                    (item->actor ? actorConnected : useCaseAssociated)[item->index] = true;
        from = to;
    }
    // An actor that specializes a connected one takes part in its use cases.
    for (bool spread = true; spread;) {
        // Repeats until a pass changes nothing, since the links come in any order. With C to B
        // listed before B to A, and A connected, the first pass reaches B and the second C. Flags
        // are only ever set, so a circle of generalizations also comes to an end.
        spread = false;
        for (const Link &link : generalizations) {
            const Item *specific = itemOf(link.from), *general = itemOf(link.to);
            if (specific && general && specific->actor && general->actor && actorConnected[general->index]
                && !actorConnected[specific->index])
                spread = actorConnected[specific->index] = true;
        }
    }

    for (std::size_t i = 0; i < result.actors.size(); ++i) {
        resolveActor(i, actorTags[i], actorStereotypes[i]);
        result.actors[i].connected = actorConnected[i];
        if (!actorConnected[i])
            result.actors[i].remarks.push_back(
                shown(UCP_TRANSLATE_NOOP("imports", "não está ligado a nenhum caso de uso")));
    }
    // Falls back to the id when it is not a use case of this file, so that the remark still names
    // something.
    const auto nameOfUseCase = [&](const std::string &key) {
        const Item *item = itemOf(key);
        return item && !item->actor ? result.useCases[item->index].useCase.name : key;
    };
    for (std::size_t i = 0; i < result.useCases.size(); ++i) {
        ImportedUseCase &item = result.useCases[i];
        resolveUseCase(i, useCaseTags[i], useCaseSteps[i]);
        // Being abstract settles the matter, even for a use case that an actor is associated with;
        // the links need no look.
        if (useCaseAbstract[i]) {
            item.abstractOrIncluded = true;
            item.remarks.push_back(shown(UCP_TRANSLATE_NOOP("imports", "abstrato")));
            continue;
        }
        // A use case that an actor takes part in directly stands on its own, even if others
        // include it or it extends another.
        if (useCaseAssociated[i])
            continue;
        // The first link found sets the flag and gives the remark. Includes are looked at before
        // extends, so a use case that has both is described by its include.
        for (const Link &link : includes)
            if (link.to == useCaseKeys[i] && !item.abstractOrIncluded) {
                item.abstractOrIncluded = true;
                item.remarks.push_back(language::arg(shown(UCP_TRANSLATE_NOOP("imports", "só incluído por «%1»")),
                                                     {nameOfUseCase(link.from)}));
            }
        for (const Link &link : extends)
            if (link.from == useCaseKeys[i] && !item.abstractOrIncluded) {
                item.abstractOrIncluded = true;
                item.remarks.push_back(
                    language::arg(shown(UCP_TRANSLATE_NOOP("imports", "só estende «%1»")), {nameOfUseCase(link.to)}));
            }
    }
}

Imported Reader::read()
{
    xml.setNamespaceProcessing(false); // prefixes are read as written: old files leave some undeclared
    xml.setEntityExpansionLimit(0);
    if (!device.isOpen() || !device.isReadable()) {
        fail(0, UCP_TRANSLATE_NOOP("imports", "%1: o arquivo não pôde ser lido."));
        return std::move(result);
    }
    QByteArray chunk(chunkBytes, Qt::Uninitialized);
    // `total` tells an empty file from one that was cut short; `sinceToken` counts the bytes
    // supplied since the last complete token and bounds what the parser may have to hold.
    qint64 total = 0, sinceToken = 0;
    QByteArray firstBytes; // which encoding, for what may follow the model
    while (!failed) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // Not a failure: this is how the parser asks for more data when a token is not complete in
        // what it has. It must be handled before hasError(), which is true for it as well.
        if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
            const qint64 got = device.read(chunk.data(), chunk.size());
            if (got < 0) {
                fail(std::size_t(xml.lineNumber()), UCP_TRANSLATE_NOOP("imports", "%1, linha %2: a leitura parou: %3."),
                     device.errorString().toStdString());
                break;
            }
            if (got == 0) {
                if (total == 0)
                    fail(0, UCP_TRANSLATE_NOOP("imports", "%1: o arquivo está vazio."));
                else
                    fail(std::size_t(xml.lineNumber()),
                         UCP_TRANSLATE_NOOP("imports",
                                            "%1, linha %2: o arquivo acaba no meio do modelo; está incompleto?"));
                break;
            }
            // Four bytes are what decoderFor() needs at most. They are gathered over several
            // reads, as a device may hand over fewer at a time.
            if (firstBytes.size() < 4)
                firstBytes
                    += QByteArrayView(chunk.constData(), got).first(std::min<qint64>(got, 4 - firstBytes.size()));
            total += got;
            sinceToken += got;
            if (sinceToken > qint64(largestXmiTokenBytes)) {
                fail(std::size_t(xml.lineNumber()),
                     UCP_TRANSLATE_NOOP("imports", "%1, linha %2: um só elemento ou texto passa de %3 MiB."),
                     std::to_string(largestXmiTokenBytes / (std::size_t(1024) * 1024)));
                break;
            }
            // The bytes are copied because `chunk` is written over by the next read.
            xml.addData(QByteArray(chunk.constData(), got));
            continue;
        }
        if (xml.hasError()) {
            if (!rootSeen)
                fail(std::size_t(xml.lineNumber()),
                     UCP_TRANSLATE_NOOP("imports", "%1, linha %2: não é um modelo UML em XMI, nem XML (%3)."),
                     xml.errorString().toStdString());
            else
                fail(std::size_t(xml.lineNumber()),
                     UCP_TRANSLATE_NOOP("imports", "%1, linha %2, coluna %3: o XML está malformado (%4)."),
                     std::to_string(xml.columnNumber()), xml.errorString().toStdString());
            break;
        }
        // A whole token has come out, so the count starts again: a model may be of any length as
        // long as no single piece of it is too big.
        sinceToken = 0;
        switch (token) {
        case QXmlStreamReader::DTD:
            // Entities are how a small file grows into billions of characters: models never declare them.
            if (!xml.entityDeclarations().isEmpty() || xml.text().contains(u"<!ENTITY"))
                fail(std::size_t(xml.lineNumber()),
                     UCP_TRANSLATE_NOOP("imports",
                                        "%1, linha %2: o documento declara entidades, que um modelo UML "
                                        "não usa; por segurança, não é lido."));
            break;
        case QXmlStreamReader::StartElement:
            start();
            break;
        case QXmlStreamReader::EndElement:
            end();
            break;
        case QXmlStreamReader::Characters:
            // Text counts only directly inside a wrapper or property element. The parser may
            // deliver it in pieces, hence the appending; what goes past longestText is cut off.
            if (!frames.empty() && !xml.isWhitespace()
                && (frames.back().role == Role::Wrapper || frames.back().role == Role::Property)
                && frames.back().text.size() < longestText)
                frames.back().text += xml.text().left(longestText - frames.back().text.size());
            break;
        default:
            break;
        }
        if (token == QXmlStreamReader::EndDocument) {
            // Fed by chunks, Qt ends the document with the root's end tag when
            // its chunk ends there, whatever follows in the file.
            if (!onlyMiscFollows(device, decoderFor(firstBytes, xml.documentEncoding())))
                fail(std::size_t(xml.lineNumber()),
                     UCP_TRANSLATE_NOOP("imports", "%1, linha %2: há mais que comentários depois do fim do modelo."));
            break;
        }
    }
    // Waits for the whole file, since the repeat met first is known only when all the noted ids
    // are compared. It may fail itself, so `failed` is tested again after it.
    if (!failed)
        checkIds();
    if (!failed && result.useCases.empty())
        fail(std::size_t(xml.lineNumber()),
             UCP_TRANSLATE_NOOP("imports", "%1, linha %2: o modelo não tem nenhum caso de uso (atores: %3)."),
             std::to_string(result.actors.size()));
    if (!failed) {
        // Names are cut where the list's lines end, which only a broken export passes.
        for (ImportedActor &actor : result.actors)
            actor.actor.name = cutName(actor.actor.name, actor.remarks);
        for (ImportedUseCase &useCase : result.useCases)
            useCase.useCase.name = cutName(useCase.useCase.name, useCase.remarks);
        // Runs after the names are cut, because it looks for words in the actors' names and quotes
        // the use cases' names in its remarks.
        resolve();
    }
    if (failed) {
        // A refused model leaves nothing but its error: no half-read lists, and no warnings about
        // them.
        result.actors.clear();
        result.useCases.clear();
        result.warnings.clear();
    }
    // The move must be written out: `result` is a member, not a local variable, and would be
    // copied otherwise.
    return std::move(result);
}

} // namespace

Imported readXmi(QIODevice &device, const std::string &fileName)
{
    // A new Reader for each call, so nothing carries over from one file to the next.
    return Reader(device, fileName).read();
}

bool looksLikeXmi(std::string_view head)
{
    std::string text;
    // UTF-16, as some Windows tools write: its ASCII is every other byte.
    if (head.size() >= 2 && ((head[0] == '\xFF' && head[1] == '\xFE') || (head[0] == '\xFE' && head[1] == '\xFF'))) {
        // Starts after the byte order mark and drops the zero bytes, which leaves the ASCII
        // characters in either byte order. That is enough here, as the signs looked for below are
        // all ASCII; other characters may come out as odd bytes.
        for (std::size_t i = 2; i < head.size(); ++i)
            if (head[i] != '\0')
                text += head[i];
    } else {
        text = head;
    }
    std::string_view rest = text;
    if (rest.starts_with("\xEF\xBB\xBF"))
        rest.remove_prefix(3);
    while (!rest.empty()
           && (rest.front() == ' ' || rest.front() == '\t' || rest.front() == '\r' || rest.front() == '\n'))
        rest.remove_prefix(1);
    // XML must open with "<" after any blanks. This turns away plain text that merely mentions one
    // of the signs below.
    if (!rest.starts_with('<'))
        return false;
    for (const char *sign : {"<XMI", ":XMI", "xmi.version", "eclipse.org/uml2", "org.omg.xmi.namespace.UML"})
        if (rest.find(sign) != std::string_view::npos)
            return true;
    // The OMG's namespaces name the format in their path ("omg.org/XMI", "omg.org/.../UML/2.1").
    for (std::size_t at = rest.find("omg.org/"); at != std::string_view::npos; at = rest.find("omg.org/", at + 1)) {
        // Takes the address up to the quote, blank or ">" that closes it, or to the end of `head`
        // if it was cut there, so that "/UML" further on in the file does not count as part of it.
        const std::string_view uri = rest.substr(at, rest.find_first_of("\"' >", at) - at);
        if (uri.find("/XMI") != std::string_view::npos || uri.find("/UML") != std::string_view::npos)
            return true;
    }
    return false;
}

} // namespace imports
