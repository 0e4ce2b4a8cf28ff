// SPDX-License-Identifier: GPL-3.0-or-later
#include "imports/usecasedoc.h"

#include "csv/csv.h"
#include "imports/inventorycsv.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <vector>

namespace imports {

using namespace estimate;

// Says in words what Reader::finishCase counts, so a change to the counting there has to be made
// here too.
const char *const transactionCountingRule = UCP_TRANSLATE_NOOP(
    "estimate",
    "Transações de um caso de uso: os passos numerados do fluxo principal mais os de cada fluxo alternativo ou de "
    "exceção; um número sob o qual outros se aninham (A1 antes de A1.1) dá título a um fluxo e não conta, nem "
    "uma linha sem número.");

namespace {

// ---- words ----

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Takes "\r" off as well, so lines that end in CRLF read like the others. The result is a view
// into the text given.
std::string_view trimmedText(std::string_view text)
{
    while (!text.empty() && (isBlank(text.front()) || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (isBlank(text.back()) || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// What separates a heading's id from its name: ":", "-", "–", "—" or ".".
std::string_view afterSeparator(std::string_view text, bool &found)
{
    text = trimmedText(text);
    found = false;
    // The two dashes are three bytes each in UTF-8, so the marks are compared as strings and not
    // as single characters. Only one mark is taken off; with none, the text comes back trimmed and
    // `found` stays false.
    for (const std::string_view mark : {":", "-", "\xE2\x80\x93", "\xE2\x80\x94", "."}) {
        if (text.substr(0, mark.size()) == mark) {
            found = true;
            return trimmedText(text.substr(mark.size()));
        }
    }
    return text;
}

// Word by word, accents and case aside: the rest of `text` after the words of
// `phrase`, or nothing when it does not begin with them. A word ends at a blank,
// a hyphen or an underscore, or before ":" "," ";" "." "(" ")".
std::optional<std::string_view> afterWords(std::string_view text, std::string_view phrase)
{
    const auto isGap = [](char c) { return isBlank(c) || c == '-' || c == '_'; };
    const auto ends
        = [&](char c) { return isGap(c) || c == ':' || c == ',' || c == ';' || c == '.' || c == '(' || c == ')'; };
    std::string_view rest = text;
    std::size_t at = 0;
    while (at < phrase.size()) {
        while (at < phrase.size() && phrase[at] == ' ')
            ++at;
        std::size_t end = phrase.find(' ', at);
        if (end == std::string_view::npos)
            end = phrase.size();
        const std::string_view want = phrase.substr(at, end - at);
        at = end;
        while (!rest.empty() && isGap(rest.front()))
            rest.remove_prefix(1);
        std::size_t length = 0;
        while (length < rest.size() && !ends(rest[length]))
            ++length;
        // Only the text's side goes through plainWords, so phrases must already be in that form:
        // lower case, without accents, with spaces between words. "Fluxo-Principal: x" against
        // "fluxo principal" leaves ": x".
        if (length == 0 || plainWords(rest.substr(0, length)) != want)
            return std::nullopt;
        rest.remove_prefix(length);
    }
    // The phrase is whole words: "Atores" is not "Atoresx".
    if (!rest.empty() && !ends(rest.front()))
        return std::nullopt;
    return rest;
}

// The first word of `text` as afterWords compares it: a line's words are matched
// against a phrase only when the first ones agree, which most lines' do not.
std::string firstWord(std::string_view text)
{
    // The gaps and word ends here must be the same as in afterWords; if they differed, a line
    // could be dropped by its first word though the whole phrase matches.
    std::size_t start = 0;
    while (start < text.size() && (isBlank(text[start]) || text[start] == '-' || text[start] == '_'))
        ++start;
    std::size_t end = start;
    while (end < text.size() && !isBlank(text[end])
           && std::string_view("-_:,;.()").find(text[end]) == std::string_view::npos)
        ++end;
    return plainWords(text.substr(start, end - start));
}

// Whether `word` is the whole first word of the phrase: "fluxo" begins "fluxo principal", but
// "flux" does not. An empty word begins none.
bool beginsWith(std::string_view phrase, const std::string &word)
{
    return !word.empty() && phrase.starts_with(word) && (phrase.size() == word.size() || phrase[word.size()] == ' ');
}

// Markdown's marks off a line: a heading's "#"s (with its level), a quote's ">",
// emphasis around it ("**Atores:** Cliente" reads "Atores: Cliente"). Plain text
// passes through.
struct Marked {
    // The line without its marks. The views that stepNumber and labelLine give point into it, so
    // it must outlive them.
    std::string text;
    int headingLevel = 0; // 1 to 6 for "#" to "######"
    bool emphasized = false; // the whole line in ** or __
};

// Takes the marks off from the outside in: quote, heading, emphasis. "> ## **Atores:** Cliente"
// becomes "Atores: Cliente" with level 2, and does not count as emphasized, because words follow
// the closing mark.
Marked unmarked(std::string_view line)
{
    Marked marked;
    std::string_view text = trimmedText(line);
    while (!text.empty() && text.front() == '>')
        text = trimmedText(text.substr(1));
    std::size_t hashes = 0;
    while (hashes < text.size() && text[hashes] == '#')
        ++hashes;
    // The blank after the "#"s is required, so "#3" is left whole and readId can take it as an id.
    // Seven or more are plain text.
    if (hashes >= 1 && hashes <= 6 && (hashes == text.size() || isBlank(text[hashes]))) {
        marked.headingLevel = int(hashes);
        text = trimmedText(text.substr(hashes));
        // Drops the closing marks of a heading written "## Title ##".
        while (!text.empty() && text.back() == '#')
            text.remove_suffix(1);
        text = trimmedText(text);
    }
    for (const std::string_view mark : {"**", "__"}) {
        if (text.size() <= 2 * mark.size() || text.substr(0, mark.size()) != mark)
            continue;
        const std::size_t close = text.find(mark, mark.size());
        // An opening mark that is not closed is left in the text as written.
        if (close == std::string_view::npos)
            break;
        const std::string_view inside = text.substr(mark.size(), close - mark.size());
        const std::string_view after = text.substr(close + mark.size());
        // Emphasis counts only when it covers the whole line; useCaseHeading, labelLine and
        // Reader::line then treat it much as a heading.
        marked.emphasized = trimmedText(after).empty();
        marked.text = std::string(trimmedText(inside)) + std::string(after);
        marked.text = std::string(trimmedText(marked.text));
        return marked;
    }
    marked.text = std::string(text);
    return marked;
}

// ---- numbered steps ----

// A step's number as written: "1", "2.3", "A1", "A1.2", "FA2.1", "E1", "3a", "3a1".
struct StepNumber {
    std::string label;
    // A view into the line given to stepNumber, good only as long as that text is.
    std::string_view text; // the step's words after it
};

// Reads an optional bullet, up to three letters, the number and what ends it. "- A1.2 O sistema"
// gives the label "A1.2" and the text "O sistema". No value means that the line is not a step, and
// the caller goes on to try it as something else.
std::optional<StepNumber> stepNumber(std::string_view line)
{
    std::string_view text = trimmedText(line);
    // A list's bullet before the number: "- 1. ", "* A1.2 ".
    if (text.size() >= 2 && (text[0] == '-' || text[0] == '*' || text[0] == '+') && isBlank(text[1]))
        text = trimmedText(text.substr(2));
    std::size_t at = 0;
    std::size_t letters = 0;
    while (at < text.size() && isLetter(text[at]) && letters < 3) {
        ++at;
        ++letters;
    }
    // Also what makes the look back below sound: the first character of the loop is a digit, so
    // text[at - 1] is read from the second one on.
    if (at >= text.size() || !isDigit(text[at]))
        return std::nullopt;
    bool dotted = false;
    // Digits, dots between digits, and a letter after digits (Cockburn's "3a", "3a1").
    while (at < text.size()) {
        // A dot is part of the number only before a digit, so the one in "1. " is left to end it.
        const bool dot = text[at] == '.' && at + 1 < text.size() && isDigit(text[at + 1]);
        // A letter is taken only when it stands alone: "3a" and "3a1" are numbers, while "3ab"
        // stops after the 3 and is then refused, since neither a mark nor a blank follows.
        const bool letter
            = isLetter(text[at]) && isDigit(text[at - 1]) && (at + 1 >= text.size() || !isLetter(text[at + 1]));
        if (!isDigit(text[at]) && !dot && !letter)
            break;
        dotted = dotted || dot || letter;
        ++at;
    }
    std::string label(text.substr(0, at));
    std::string_view rest = text.substr(at);
    // What ends a number: ".", ")", ":", " -"; a bare number only counts with
    // one, so that "2026 foi..." is not a step, but "A1.2 O sistema" is.
    if (!rest.empty() && (rest.front() == '.' || rest.front() == ')' || rest.front() == ':')) {
        rest.remove_prefix(1);
        if (!rest.empty() && !isBlank(rest.front()))
            return std::nullopt; // "1.5kg", "3:00"
    } else if (!rest.empty() && isBlank(rest.front())) {
        bool separated = false;
        const std::string_view after = afterSeparator(rest, separated);
        // "A1 Texto" passes by its letter, "3a Texto" by the letter after the digit and "3 -
        // Texto" by its separator; "3 Texto" has none of these and is prose.
        if (!separated && letters == 0 && !dotted)
            return std::nullopt;
        rest = separated ? after : rest;
    } else {
        return std::nullopt;
    }
    rest = trimmedText(rest);
    // A number with no words after it is not a step, so it cannot add to the count.
    if (rest.empty())
        return std::nullopt;
    return StepNumber {std::move(label), rest};
}

// Whether `inner` is numbered under `outer`: "A1.1" under "A1", "3a1" under "3a",
// but "10" not under "1".
bool nestedUnder(const std::string &inner, const std::string &outer)
{
    if (inner.size() <= outer.size() || inner.compare(0, outer.size(), outer) != 0)
        return false;
    const char next = inner[outer.size()];
    const char last = outer.back();
    // The character after the shared beginning decides. "A1" and "A10" share "A1", but a digit
    // after a digit only makes a longer number. "3a" is under "3", a letter after a digit, and
    // "3a1" is under "3a", a digit after a letter.
    return next == '.' || (isLetter(last) && isDigit(next)) || (isDigit(last) && isLetter(next));
}

// ---- headings and labels ----

struct UseCaseHeading {
    std::string id; // "UC-01", "3", or empty
    std::string name;
    std::string whole; // the heading as written, the name when it gives none
};

// An id as teams write it: "UC-01", "UC01", "CU 3", "CDU-12", "#3", "3", "nº 3".
std::optional<std::string> readId(std::string_view &text, bool keyword)
{
    // Works on a copy of the view; `text` is moved past the id only at the end, so a failed
    // reading leaves the caller's text as it was.
    std::string_view rest = trimmedText(text);
    bool marked = false;
    if (rest.substr(0, 1) == "#") {
        rest.remove_prefix(1);
        marked = true;
    } else if (rest.substr(0, 3) == "n\xC2\xBA" || rest.substr(0, 3) == "N\xC2\xBA") {
        rest = trimmedText(rest.substr(3));
        marked = true;
    }
    std::size_t at = 0;
    // Takes up to three letters and one separator after them, so that "UC-01", "CU 3" and "UC01"
    // all come to their first digit.
    while (at < rest.size() && at < 3 && isLetter(rest[at]))
        ++at;
    const std::size_t letters = at;
    if (letters > 0 && at < rest.size() && (rest[at] == '-' || rest[at] == '_' || rest[at] == ' '))
        ++at;
    if (at >= rest.size() || !isDigit(rest[at]))
        return std::nullopt;
    // A bare number is an id only after the words: "3. O sistema" is a step.
    if (letters == 0 && !keyword && !marked)
        return std::nullopt;
    if (letters > 0) {
        // Only the prefixes of use case ids, so that "A1: ..." is a flow's step.
        const std::string prefix = plainWords(rest.substr(0, letters));
        if (prefix != "uc" && prefix != "cu" && prefix != "cdu")
            return std::nullopt;
    }
    // A dot belongs to the id only before a digit: "UC-1.2" is taken whole, while "UC-3. Nome"
    // stops at the 3 and leaves the dot for afterSeparator.
    while (at < rest.size()
           && (isDigit(rest[at]) || (rest[at] == '.' && at + 1 < rest.size() && isDigit(rest[at + 1]))))
        ++at;
    // An id must end at a blank, a separator or the end of the text, so "UC-01x" is not one. The
    // longer dashes are compared as their three bytes.
    if (at < rest.size() && !isBlank(rest[at]) && rest[at] != ':' && rest[at] != '-' && rest[at] != '.'
        && rest.substr(at, 3) != "\xE2\x80\x93" && rest.substr(at, 3) != "\xE2\x80\x94")
        return std::nullopt;
    std::string id(rest.substr(0, at));
    text = rest.substr(at);
    return id;
}

// Portuguese and Spanish alike say "caso de uso".
constexpr std::array<const char *, 2> useCaseWords {"caso de uso", "use case"};

// "Caso de uso 3 - Emitir nota" loses its words, then gives the id "3" and, after the separator,
// the name "Emitir nota". Either the words or an id must be there, so "UC-01: Fazer pedido" is a
// heading too. No value means an ordinary line.
std::optional<UseCaseHeading> useCaseHeading(const Marked &marked)
{
    std::string_view text = marked.text;
    bool keyword = false;
    const std::string_view whole = text;
    const std::string first = firstWord(text);
    for (const char *words : useCaseWords) {
        if (!beginsWith(words, first))
            continue;
        if (const auto rest = afterWords(text, words)) {
            text = *rest;
            keyword = true;
            break;
        }
    }
    std::string_view rest = text;
    const std::optional<std::string> id = readId(rest, keyword);
    if (!keyword && !id)
        return std::nullopt;
    bool separated = false;
    std::string_view name = afterSeparator(id ? rest : text, separated);
    // "Use case diagrams", "Caso de uso 3 mostra": prose, not a heading.
    if (!separated && !name.empty())
        return std::nullopt;
    // A bare "Caso de uso" or "UC-01" stands as a heading only when marked as one.
    if (name.empty() && marked.headingLevel == 0 && !marked.emphasized)
        return std::nullopt;
    UseCaseHeading heading;
    heading.id = id.value_or("");
    heading.name = std::string(name);
    heading.whole = std::string(whole);
    return heading;
}

// None and Other differ: right after a use case's heading the section is None, and numbered steps
// there are taken for its main flow, while under Other they are passed over.
enum class Section { None, Actors, Main, Alternative, Exception, Package, Description, Other };

// One phrase that opens a section, written as afterWords wants it: lower case, no accents, spaces
// between words. A hyphen in the document counts as a gap, so "pre condicoes" matches
// "Pré-condições".
struct Label {
    Section section;
    const char *words;
};
// Longer phrases before the shorter ones they begin with.
constexpr Label labels[] {
    {Section::Main, "fluxo principal"},
    {Section::Main, "fluxo basico"},
    {Section::Main, "fluxo normal"},
    {Section::Main, "cenario principal"},
    {Section::Main, "main success scenario"},
    {Section::Main, "main flow"},
    {Section::Main, "basic flow"},
    {Section::Main, "normal flow"},
    {Section::Main, "primary flow"},
    {Section::Main, "flujo principal"},
    {Section::Main, "flujo basico"},
    {Section::Main, "escenario principal"},
    {Section::Alternative, "fluxos alternativos"},
    {Section::Alternative, "fluxo alternativo"},
    {Section::Alternative, "cenarios alternativos"},
    {Section::Alternative, "alternative flows"},
    {Section::Alternative, "alternative flow"},
    {Section::Alternative, "alternate flows"},
    {Section::Alternative, "alternate flow"},
    {Section::Alternative, "extensions"},
    {Section::Alternative, "flujos alternativos"},
    {Section::Alternative, "flujo alternativo"},
    {Section::Exception, "fluxos de excecao"},
    {Section::Exception, "fluxo de excecao"},
    {Section::Exception, "excecoes"},
    {Section::Exception, "exception flows"},
    {Section::Exception, "exception flow"},
    {Section::Exception, "exceptions"},
    {Section::Exception, "flujos de excepcion"},
    {Section::Exception, "flujo de excepcion"},
    {Section::Exception, "excepciones"},
    {Section::Actors, "atores secundarios"},
    {Section::Actors, "ator principal"},
    {Section::Actors, "ator secundario"},
    {Section::Actors, "atores"},
    {Section::Actors, "ator"},
    {Section::Actors, "actores secundarios"},
    {Section::Actors, "actor principal"},
    {Section::Actors, "actor secundario"},
    {Section::Actors, "actores"},
    {Section::Actors, "primary actors"},
    {Section::Actors, "primary actor"},
    {Section::Actors, "secondary actors"},
    {Section::Actors, "secondary actor"},
    {Section::Actors, "actors"},
    {Section::Actors, "actor"},
    {Section::Package, "pacote"},
    {Section::Package, "package"},
    {Section::Package, "paquete"},
    {Section::Package, "modulo"},
    {Section::Package, "module"},
    {Section::Description, "descricao"},
    {Section::Description, "description"},
    {Section::Description, "descripcion"},
    {Section::Description, "objetivo"},
    {Section::Description, "goal"},
    {Section::Other, "pre condicoes"},
    {Section::Other, "pre condicao"},
    {Section::Other, "pos condicoes"},
    {Section::Other, "pos condicao"},
    {Section::Other, "preconditions"},
    {Section::Other, "precondition"},
    {Section::Other, "postconditions"},
    {Section::Other, "postcondition"},
    {Section::Other, "precondiciones"},
    {Section::Other, "poscondiciones"},
    {Section::Other, "requisitos especiais"},
    {Section::Other, "special requirements"},
    {Section::Other, "regras de negocio"},
    {Section::Other, "business rules"},
    {Section::Other, "reglas de negocio"},
    {Section::Other, "gatilho"},
    {Section::Other, "trigger"},
};

// "A1 ...", "FA2 ...", "3a ...", "1 ...": what titles one of several flows.
bool startsWithId(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && at < 3 && isLetter(text[at]))
        ++at;
    return at < text.size() && isDigit(text[at]);
}

struct LabelLine {
    Section section = Section::None;
    // A view into the Marked text given to labelLine; Reader::line copies it before using it.
    std::string_view rest; // after the label and its ":"
};

// Returns the first label in the table that fits. A label whose words match but whose line reads
// as prose is passed over and the search goes on, so a later one may still fit.
std::optional<LabelLine> labelLine(const Marked &marked)
{
    const std::string first = firstWord(marked.text);
    for (const Label &label : labels) {
        if (!beginsWith(label.words, first))
            continue;
        const std::optional<std::string_view> rest = afterWords(marked.text, label.words);
        if (!rest)
            continue;
        std::string_view after = trimmedText(*rest);
        const bool colon = !after.empty() && after.front() == ':';
        if (colon)
            after = trimmedText(after.substr(1));
        // "Atores Cliente" is prose; "Fluxo alternativo A1 - Cartão recusado" a flow's title.
        const bool flow = label.section == Section::Main || label.section == Section::Alternative
            || label.section == Section::Exception;
        // Plain means that words follow the label with no colon, heading or emphasis to set it
        // off. "Atores: Cliente" is not plain and gives "Cliente"; "Atores Cliente" is, and is
        // refused; "Fluxo alternativo A1 - Cartão recusado" is plain too, but passes by its id.
        const bool plain = !colon && !after.empty() && marked.headingLevel == 0 && !marked.emphasized;
        if (plain && !flow)
            continue;
        if (plain) {
            // Without a heading's marks, a flow's title is an id or a separator: "Fluxo alternativo A1 - ...".
            bool separated = false;
            // Called only for `separated`; the text without the separator is not used, and `after`
            // is returned as it stands.
            afterSeparator(after, separated);
            if (!separated && !startsWithId(after))
                continue;
        }
        return LabelLine {label.section, after};
    }
    return std::nullopt;
}

// ---- the document ----

struct Step {
    std::string label;
    std::size_t line = 0;
};

struct Flow {
    Section kind = Section::Main;
    std::string title; // as the document names it
    // Line of the flow's title, or of its first step when it has no title; the remark points to it
    // when no step was counted.
    std::size_t line = 0;
    std::vector<Step> steps;
    std::vector<std::size_t> unnumbered; // items in it with no number, not counted
    bool implicit = false; // numbered steps under no flow's heading
};

struct ActorMention {
    std::string name;
    // Empty when the document does not say; the interface is then guessed from the name and marked
    // as a guess.
    std::optional<ActorInterface> interface;
    std::size_t line = 0;
};

// A use case while it is being read. Its steps are kept as found and counted only in finishCase,
// because whether a step is a title depends on the one after it.
struct Case {
    ImportedUseCase item;
    std::vector<Flow> flows;
    std::vector<ActorMention> actors;
};

// "1–3, 7": the lines, ranges joined.
std::string lineList(std::vector<std::size_t> lines)
{
    // Sorts its own copy, so the caller's order stays as it was: 7, 1, 2, 3 gives "1–3, 7".
    std::sort(lines.begin(), lines.end());
    std::string text;
    for (std::size_t at = 0; at < lines.size();) {
        std::size_t end = at;
        while (end + 1 < lines.size() && lines[end + 1] == lines[end] + 1)
            ++end;
        if (!text.empty())
            text += ", ";
        text += std::to_string(lines[at]);
        if (end > at)
            text += "\xE2\x80\x93" + std::to_string(lines[end]);
        at = end + 1;
    }
    return text;
}

// Leaves out UTF-8 continuation bytes, so "Cartão" counts 6 though it takes 7 bytes.
std::size_t characters(std::string_view text)
{
    return std::size_t(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Actors on a line: "Cliente, Banco (API) e Caixa".
std::vector<ActorMention> actorsOn(std::string_view text, std::size_t line)
{
    std::vector<ActorMention> found;
    std::string cleaned(text);
    // " e ", " and ", " y " between the last two names, as a sentence lists them.
    for (const std::string_view conjunction : {" e ", " and ", " y ", " E ", " And ", " Y "}) {
        // Replaces the conjunction wherever it stands between blanks, so "Cliente e Banco e Caixa"
        // gives three names.
        for (std::size_t at = cleaned.find(conjunction); at != std::string::npos;
             at = cleaned.find(conjunction, at + 1))
            cleaned.replace(at, conjunction.size(), ",");
    }
    std::size_t start = 0;
    // Stops once `start` is past the end. Empty pieces, such as those from a trailing comma or
    // from empty text, are skipped below.
    while (start <= cleaned.size()) {
        std::size_t end = cleaned.find_first_of(",;", start);
        if (end == std::string::npos)
            end = cleaned.size();
        std::string_view piece = trimmedText(std::string_view(cleaned).substr(start, end - start));
        start = end + 1;
        if (piece.size() >= 2 && (piece.front() == '-' || piece.front() == '*' || piece.front() == '+')
            && isBlank(piece[1]))
            piece = trimmedText(piece.substr(2));
        // Takes off emphasis and code marks left around a name, and at its end the full stop of a
        // sentence.
        while (!piece.empty() && (piece.front() == '*' || piece.front() == '_' || piece.front() == '`'))
            piece.remove_prefix(1);
        while (!piece.empty()
               && (piece.back() == '*' || piece.back() == '_' || piece.back() == '`' || piece.back() == '.'))
            piece.remove_suffix(1);
        piece = trimmedText(piece);
        if (piece.empty())
            continue;
        ActorMention mention;
        mention.line = line;
        // "Banco (API)": the interface between brackets, when it names one.
        if (const std::size_t open = piece.rfind('('); open != std::string_view::npos && piece.back() == ')') {
            const std::string_view inside = piece.substr(open + 1, piece.size() - open - 2);
            // Brackets that do not name an interface stay part of the name, since `piece` is cut
            // only when readInterface knows the word.
            if (const auto interface = readInterface(trimmedText(inside))) {
                mention.interface = interface;
                piece = trimmedText(piece.substr(0, open));
            }
        }
        mention.name = std::string(piece);
        // A piece that is only an interface in brackets has no name left, and is dropped.
        if (!mention.name.empty())
            found.push_back(std::move(mention));
    }
    return found;
}

// Takes the document line by line: line sorts each one by the open section and hands it on,
// startCase closes the case before and opens the next, and finishCase counts the steps and moves
// the case to `result`. The first error stops the loop in read. The text and file name are not
// copied and must outlive the object; read moves the result out, so it is called once.
class Reader
{
public:
    Reader(std::string_view text, const std::string &fileName)
        : text(text)
        , fileName(fileName)
    { }

    Imported read();

private:
    void line(std::string_view raw, std::size_t number);
    void startCase(const UseCaseHeading &heading, std::size_t number);
    void finishCase();
    void addActors(std::string_view list, std::size_t number);
    Flow &flow(Section kind, std::string title, std::size_t number, bool implicit = false);
    // Keeps the first error and ignores later ones, because callers may go on after it: startCase
    // continues even when the finishCase it calls has failed. Number 0 leaves the line out of the
    // message.
    bool fail(std::size_t number, const std::string &message)
    {
        if (error.empty())
            error = number ? language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "%1, linha %2: %3")),
                                           {fileName, std::to_string(number), message})
                           : language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "%1: %2")), {fileName, message});
        return false;
    }

    std::string_view text;
    const std::string &fileName;
    std::string error;
    Imported result;
    // The open use case; empty until the first heading, and then holding one until the end, as
    // startCase replaces it at once.
    std::optional<Case> current;
    // What the last heading or label opened, which decides where numbered lines, bullets and names
    // go. Each new use case sets it back to None.
    Section section = Section::None;
    std::string package; // for the use cases that follow, outside any
    std::vector<ActorMention> documentActors; // named outside any use case
    std::map<std::string, std::size_t> idLines; // plain id -> its heading's line
    struct KnownActor {
        // A position and not a pointer, because result.actors may move its storage as it grows.
        std::size_t index;
        bool linked;
    };
    std::map<std::string, KnownActor> actorsByName; // plain name -> in result.actors
    // Some use case named an actor; read then marks the actors named only outside the use cases as
    // not connected.
    bool anyLinked = false;
    bool fenced = false;
    bool actorsInSection = false; // a line of the open actors' list was read
};

// Needs an open use case. The reference returned is good only until the next flow is added, as the
// vector may move.
Flow &Reader::flow(Section kind, std::string title, std::size_t number, bool implicit)
{
    Flow flow;
    flow.kind = kind;
    flow.title = std::move(title);
    flow.line = number;
    flow.implicit = implicit;
    current->flows.push_back(std::move(flow));
    return current->flows.back();
}

void Reader::startCase(const UseCaseHeading &heading, std::size_t number)
{
    // Must come first: emplace below would throw away the steps and actors of the case still open.
    finishCase();
    if (!heading.id.empty()) {
        // Ids are compared in their plain form, so "uc-01" repeats "UC-01". A repeat refuses the
        // document and names both lines.
        const std::string key = plainWords(heading.id);
        const auto [at, added] = idLines.emplace(key, number);
        if (!added) {
            fail(number,
                 language::arg(translated(UCP_TRANSLATE_NOOP(
                                   "estimate", "o identificador «%1» já foi dado ao caso de uso da linha %2.")),
                               {heading.id, std::to_string(at->second)}));
            return;
        }
    }
    current.emplace();
    ImportedUseCase &item = current->item;
    // Falls back from the name to the heading as written, such as "UC-01", and then to one made
    // from the line's number, so that a case has a name even under a bare heading.
    item.useCase.name = heading.name.empty() ? heading.whole : heading.name;
    if (item.useCase.name.empty())
        item.useCase.name = language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "Caso de uso da linha %1")),
                                          {std::to_string(number)});
    if (heading.name.empty())
        item.remarks.push_back(
            translated(UCP_TRANSLATE_NOOP("estimate", "O título não dá nome ao caso de uso: o nome é o do título.")));
    item.origin = {fileName, number, heading.id};
    // Starts from the package given before the first use case; a package label inside this one
    // replaces it.
    item.package = package;
    if (characters(item.useCase.name) > mostImportedNameCharacters)
        fail(number,
             language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "o nome passa de %1 caracteres.")),
                           {std::to_string(mostImportedNameCharacters)}));
    // Lets numbered steps right under the heading open a main flow of their own.
    section = Section::None;
}

void Reader::addActors(std::string_view list, std::size_t number)
{
    for (ActorMention &mention : actorsOn(list, number)) {
        if (characters(mention.name) > mostImportedNameCharacters) {
            fail(number,
                 language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "o nome passa de %1 caracteres.")),
                               {std::to_string(mostImportedNameCharacters)}));
            return;
        }
        // A case stays open from the first heading on, so the document's own actors are those
        // named before it.
        if (current)
            current->actors.push_back(std::move(mention));
        else
            documentActors.push_back(std::move(mention));
    }
}

// Turns the open case into a list item. Main steps 1, 2 and 3 with an alternative A1, A1.1 and
// A1.2 give 3 + 2 = 5 transactions, since A1 only titles the steps under it. With no case open it
// does nothing, so startCase can call it for the first heading too.
void Reader::finishCase()
{
    if (!current)
        return;
    Case done = std::move(*current);
    // Closed before the counting, so `current` is empty on whichever path the method leaves.
    current.reset();
    ImportedUseCase &item = done.item;
    std::int64_t total = 0;
    bool main = false;
    bool implicit = false;
    std::vector<std::size_t> countedLines;
    for (const Flow &flow : done.flows) {
        main = main || flow.kind == Section::Main;
        implicit = implicit || flow.implicit;
        // A number others nest under titles them: "A1 Cartão recusado" over "A1.1", "A1.2".
        std::vector<std::size_t> counted;
        std::vector<std::size_t> titles;
        for (std::size_t at = 0; at < flow.steps.size(); ++at) {
            // Only the next step is compared, as nested steps directly follow their title. The
            // last step of a flow has none after it and so is counted.
            const bool title
                = at + 1 < flow.steps.size() && nestedUnder(flow.steps[at + 1].label, flow.steps[at].label);
            (title ? titles : counted).push_back(flow.steps[at].line);
        }
        total += std::int64_t(counted.size());
        countedLines.insert(countedLines.end(), counted.begin(), counted.end());
        std::string name;
        switch (flow.kind) {
        case Section::Main:
            name = translated(UCP_TRANSLATE_NOOP("estimate", "Fluxo principal"));
            break;
        case Section::Alternative:
            name = translated(UCP_TRANSLATE_NOOP("estimate", "Fluxo alternativo"));
            break;
        // Flows are created only as Main, Alternative or Exception, so this branch is the
        // exception's.
        default:
            name = translated(UCP_TRANSLATE_NOOP("estimate", "Fluxo de exceção"));
            break;
        }
        if (!flow.title.empty())
            name += " «" + flow.title + "»";
        // With no step counted there are no step lines to list, and the remark points to the
        // flow's own line.
        std::string remark = counted.size() == 1
            ? language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "%1: 1 passo, linha %2.")),
                            {name, lineList(counted)})
            : counted.empty()
            ? language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "%1 (linha %2): nenhum passo numerado.")),
                            {name, std::to_string(flow.line)})
            : language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "%1: %2 passos, linhas %3.")),
                            {name, std::to_string(counted.size()), lineList(counted)});
        if (!titles.empty())
            remark += ' '
                + language::arg(
                          translated(UCP_TRANSLATE_NOOP("estimate", "Títulos de fluxo, não contados: linhas %1.")),
                          {lineList(titles)});
        if (!flow.unnumbered.empty())
            remark += ' '
                + language::arg(
                          translated(UCP_TRANSLATE_NOOP("estimate", "Itens sem número, não contados: linhas %1.")),
                          {lineList(flow.unnumbered)});
        item.remarks.push_back(std::move(remark));
    }
    // An implicit flow is of kind Main, so it meets the need for a main flow below; the guess is
    // marked because the document does not name it.
    if (implicit) {
        item.transactionsGuessed = true;
        item.remarks.push_back(translated(UCP_TRANSLATE_NOOP(
            "estimate", "Suposição: os passos numerados sem título de fluxo foram tomados como o fluxo principal.")));
    }
    // Without a main flow, the steps counted in other flows are not used as the total: part of the
    // use case would be missing from it.
    if (!main) {
        item.transactionsMissing = true;
        item.remarks.push_back(
            translated(UCP_TRANSLATE_NOOP("estimate", "Sem fluxo principal: as transações ficam a informar.")));
    } else if (total == 0) {
        item.transactionsMissing = true;
        item.remarks.push_back(
            translated(UCP_TRANSLATE_NOOP("estimate", "Nenhum passo numerado: as transações ficam a informar.")));
    } else {
        // Held at mostTransactions, so a very long document still gives a number that the list
        // accepts. The remark shows the number kept and lists the lines of all the steps counted.
        item.useCase.transactions = std::min<std::int64_t>(total, mostTransactions);
        item.remarks.push_back(
            total == 1
                ? language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "1 transação: o passo da linha %1.")),
                                {lineList(countedLines)})
                : language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "%1 transações: os passos das linhas %2.")),
                                {std::to_string(item.useCase.transactions), lineList(countedLines)}));
    }
    // Only a placeholder within the limits. The flag tells listAfterImport to keep the number that
    // a known use case already has.
    if (item.transactionsMissing)
        item.useCase.transactions = fewestTransactions;
    for (const ActorMention &mention : done.actors) {
        const std::string key = plainWords(mention.name);
        anyLinked = true;
        // The first use case to name an actor fixes its spelling, interface, origin and package;
        // later ones add no second entry.
        if (const auto known = actorsByName.find(key); known != actorsByName.end()) {
            known->second.linked = true;
            continue;
        }
        ImportedActor actor;
        actor.actor.name = mention.name;
        actor.origin = {fileName, mention.line, {}};
        actor.package = item.package;
        if (mention.interface) {
            actor.actor.interface = *mention.interface;
        } else {
            actor.actor.interface = guessedInterface(mention.name);
            actor.interfaceGuessed = true;
        }
        // The size is the new actor's position only while it is not yet added, so this comes
        // before push_back.
        actorsByName.emplace(key, KnownActor {result.actors.size(), true});
        result.actors.push_back(std::move(actor));
    }
    // Tested before each addition, so equality is enough to hold the limit. Actors are not counted
    // here.
    if (result.useCases.size() == mostInventoryItems) {
        fail(item.origin.line,
             language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "o documento passa de %1 casos de uso.")),
                           {std::to_string(mostInventoryItems)}));
        return;
    }
    result.useCases.push_back(std::move(item));
}

// Tries each reading in turn, and the first that fits ends the line: code fence, blank, use case
// heading, label, other heading, actor in a list, step, bullet. The order matters, since a line
// may fit several: a use case heading must be seen before a label or heading closes the section,
// and a numbered line is not looked up as a label.
void Reader::line(std::string_view raw, std::size_t number)
{
    const std::string_view trimmed = trimmedText(raw);
    // Code blocks are examples, never the document's use cases.
    if (trimmed.substr(0, 3) == "```" || trimmed.substr(0, 3) == "~~~") {
        fenced = !fenced;
        return;
    }
    if (fenced)
        return;
    // The list ends only once a name was read, so a blank line between the "Atores" heading and
    // its first name does not close it.
    if (trimmed.empty()) {
        // A list of actors one a line ends at a blank line.
        if (section == Section::Actors && actorsInSection)
            section = Section::Other;
        return;
    }
    const Marked marked = unmarked(trimmed);
    if (marked.text.empty())
        return;
    if (const std::optional<UseCaseHeading> heading = useCaseHeading(marked)) {
        startCase(*heading, number);
        return;
    }
    // A heading is not a step, so "## 1. Introdução" cannot add to a count.
    const std::optional<StepNumber> step = marked.headingLevel ? std::nullopt : stepNumber(marked.text);
    if (const std::optional<LabelLine> label = step ? std::nullopt : labelLine(marked)) {
        const std::string rest(label->rest);
        switch (label->section) {
        case Section::Main:
        case Section::Alternative:
        case Section::Exception:
            section = label->section;
            // Before the first use case there is nothing to add a flow to; the section set here is
            // cleared when startCase runs.
            if (current)
                flow(label->section, rest, number);
            return;
        case Section::Actors:
            // "Atores: Cliente, Banco" says them all; "Atores" alone heads a list.
            section = rest.empty() ? Section::Actors : Section::Other;
            // A new list has no names yet, so blank lines right after its label must not end it.
            actorsInSection = false;
            addActors(rest, number);
            return;
        case Section::Package:
            // Closes any open flow, so that numbered lines after the package are not counted as
            // its steps.
            section = Section::Other;
            if (characters(rest) > mostImportedNameCharacters) {
                fail(number,
                     language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "o nome passa de %1 caracteres.")),
                                   {std::to_string(mostImportedNameCharacters)}));
                return;
            }
            // Inside a use case the label holds for that one alone; before the first, startCase
            // gives it to each that follows.
            if (current)
                current->item.package = rest;
            else
                package = rest;
            return;
        case Section::Description:
            section = Section::Other;
            // Only the first description that has words on its line is kept as the note.
            if (current && !rest.empty() && current->item.useCase.note.empty())
                current->item.useCase.note = rest;
            return;
        default:
            // Numbered preconditions or business rules are not steps, and this section keeps them
            // out of the count.
            section = Section::Other;
            return;
        }
    }
    const bool inFlow = section == Section::Main || section == Section::Alternative || section == Section::Exception;
    // An emphasized step such as "**1. Passo**" is still a step; only emphasized lines without a
    // number act as headings.
    const bool titled = marked.headingLevel > 0 || (marked.emphasized && !step);
    if (titled) {
        // "### A1 - Cartão recusado" under the alternatives: one more flow of theirs.
        if (current && (section == Section::Alternative || section == Section::Exception)
            && startsWithId(marked.text)) {
            // The whole text, id included, becomes the title, and the steps below go to this flow
            // because it is now the last.
            flow(section, marked.text, number);
            return;
        }
        // Any other heading closes what was open.
        section = Section::Other;
        return;
    }
    if (section == Section::Actors) {
        actorsInSection = true;
        // In a numbered list the name is what follows the number: "1. Cliente" gives "Cliente".
        addActors(step ? step->text : std::string_view(marked.text), number);
        return;
    }
    if (!current)
        return;
    if (step) {
        if (section == Section::None) {
            // Moving the section to Main sends the next steps to this same flow, so "1." and "2."
            // right under a heading make one flow of two steps.
            flow(Section::Main, {}, number, true);
            section = Section::Main;
        } else if (!inFlow) {
            return;
        }
        // There is a flow to take it: inside a use case, the section becomes a flow's only where a
        // flow is added.
        current->flows.back().steps.push_back({step->label, number});
        return;
    }
    if (inFlow && !current->flows.empty()) {
        const bool bullet = trimmed.size() >= 2 && (trimmed[0] == '-' || trimmed[0] == '*' || trimmed[0] == '+')
            && isBlank(trimmed[1]);
        // Bullets with no number are noted so that finishCase can report them as not counted;
        // plain prose inside a flow is passed over without a remark.
        if (bullet)
            current->flows.back().unnumbered.push_back(number);
        return;
    }
    // A line that ends in ":" titles what follows ("Pré-condições:").
    if (marked.text.back() == ':' && marked.text.size() < 80)
        section = Section::Other;
}

// Feeds the lines to line, closes the last use case and then settles the actors named before the
// first one. Any error returns alone, without the items read up to it.
Imported Reader::read()
{
    if (text.size() > mostDocumentBytes) {
        fail(0,
             language::arg(translated(UCP_TRANSLATE_NOOP(
                               "estimate", "o documento passa de %1 MiB: não é um documento de casos de uso.")),
                           {std::to_string(mostDocumentBytes / (std::size_t(1024) * 1024))}));
        return Imported {{}, {}, {}, error};
    }
    std::size_t number = 0;
    std::size_t start = 0;
    // Skips the UTF-8 byte order mark, which would otherwise stick to the first word and hide a
    // heading on the first line.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        start = 3;
    while (start < text.size() && error.empty()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view raw = text.substr(start, end - start);
        ++number;
        // The one control byte let through here is a "\r" at the very end of the line, as CRLF
        // files have; trimmedText takes it off later.
        if (const std::size_t bad = csv::firstNonText(raw);
            bad != std::string_view::npos && !(bad + 1 == raw.size() && raw[bad] == '\r')) {
            if (csv::looksUtf16(raw, number == 1))
                fail(number, translated(UCP_TRANSLATE_NOOP("estimate", "o arquivo é UTF-16: salve-o como UTF-8.")));
            else
                fail(
                    number,
                    language::arg(translated(UCP_TRANSLATE_NOOP("estimate",
                                                                "a linha não é texto: o byte %1 é um NUL, um caractere "
                                                                "de controle ou não é UTF-8.")),
                                  {std::to_string(bad + 1)}));
            break;
        }
        line(raw, number);
        start = end + 1;
    }
    // No heading follows the last use case to close it, so it is closed here. This can fail too,
    // hence the fresh look at `error` below.
    if (error.empty())
        finishCase();
    if (error.empty() && result.useCases.empty())
        fail(0,
             translated(
                 UCP_TRANSLATE_NOOP("estimate",
                                    "o documento não tem nenhum caso de uso: cada um começa por um título como «Caso "
                                    "de uso 3 - Emitir nota», «UC-01: Fazer pedido» ou «Use case: Place order».")));
    if (!error.empty())
        return Imported {{}, {}, {}, error};
    // Actors named only outside the use cases come after those they take part in.
    for (const ActorMention &mention : documentActors) {
        const std::string key = plainWords(mention.name);
        // The actor is already listed, so the mention only adds what it knows: an interface stated
        // here replaces a guess, but not one that the document gave before. "Cliente (web)" at the
        // top thus settles a plain "Cliente" in a use case, when "web" names an interface.
        if (const auto known = actorsByName.find(key); known != actorsByName.end()) {
            ImportedActor &actor = result.actors[known->second.index];
            if (mention.interface && actor.interfaceGuessed) {
                actor.actor.interface = *mention.interface;
                actor.interfaceGuessed = false;
            }
            continue;
        }
        ImportedActor actor;
        actor.actor.name = mention.name;
        actor.origin = {fileName, mention.line, {}};
        if (mention.interface) {
            actor.actor.interface = *mention.interface;
        } else {
            actor.actor.interface = guessedInterface(mention.name);
            actor.interfaceGuessed = true;
        }
        // Only a document that says who takes part in each use case says that one takes part in none.
        actor.connected = !anyLinked;
        // Entered in the map as well, so that a second mention outside the use cases finds this
        // actor and does not add it again.
        actorsByName.emplace(key, KnownActor {result.actors.size(), false});
        result.actors.push_back(std::move(actor));
    }
    for (ImportedActor &actor : result.actors) {
        // The remarks wait for this last pass because the loop above may still turn a guess into a
        // stated interface.
        if (actor.interfaceGuessed)
            actor.remarks.push_back(language::arg(
                translated(UCP_TRANSLATE_NOOP("estimate",
                                              "Suposição: interface «%1»; o documento não a diz (escreva-a "
                                              "entre parênteses, como «Cliente (web)»).")),
                {interfaceName(actor.actor.interface)}));
        if (!actor.connected)
            actor.remarks.push_back(
                translated(UCP_TRANSLATE_NOOP("estimate", "Não participa de nenhum caso de uso do documento.")));
    }
    // A copy of the plain use cases, as repeatedNames takes them. Repeated names are allowed and
    // only give a warning; it is repeated ids that refuse the document.
    std::vector<UseCase> useCases;
    for (const ImportedUseCase &item : result.useCases)
        useCases.push_back(item.useCase);
    for (const std::string &name : repeatedNames(useCases))
        result.warnings.push_back(
            language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "%1: há mais de um caso de uso chamado «%2».")),
                          {fileName, name}));
    // Moved by hand because `result` is a member, which a plain return would copy.
    return std::move(result);
}

} // namespace

// Looks for one of these words standing whole in the name. "Sistema de pagamento" gives Api, while
// "Terapia" holds "api" only inside a word and gives Gui, the answer when nothing matches. It is a
// guess, and the readers that call it mark it as one.
ActorInterface guessedInterface(const std::string &name)
{
    const std::string plain = plainWords(name);
    for (const char *word :
         {"sistema", "system", "servico", "service", "servidor", "server", "gateway", "api", "servicio"}) {
        const std::string_view w(word);
        // Goes on after a hit inside a longer word, since the same word may stand alone further
        // on.
        for (std::size_t at = plain.find(w); at != std::string::npos; at = plain.find(w, at + 1)) {
            const bool startsWord = at == 0 || plain[at - 1] == ' ';
            const bool endsWord = at + w.size() == plain.size() || plain[at + w.size()] == ' ';
            if (startsWord && endsWord)
                return ActorInterface::Api;
        }
    }
    return ActorInterface::Gui;
}

Imported readUseCaseDocument(std::string_view text, const std::string &fileName)
{
    return Reader(text, fileName).read();
}

// Takes fences, marks and headings as Reader::line does, so a heading that is found here is one
// that the reader would find. It stops at the first one; a line before it that is not text means
// no.
bool looksLikeUseCaseDocument(std::string_view head)
{
    if (head.starts_with("\xEF\xBB\xBF")) // as the reader passes it over
        head.remove_prefix(3);
    bool fenced = false;
    std::size_t start = 0;
    while (start < head.size()) {
        std::size_t end = head.find('\n', start);
        if (end == std::string_view::npos)
            end = head.size();
        const std::string_view raw = trimmedText(head.substr(start, end - start));
        start = end + 1;
        // `raw` is already trimmed, so the "\r" of a CRLF ending is gone and needs no exception as
        // it does in read.
        const std::size_t bad = csv::firstNonText(raw);
        // The head may end inside a character.
        if (bad != std::string_view::npos && end != head.size())
            return false;
        if (raw.substr(0, 3) == "```" || raw.substr(0, 3) == "~~~")
            fenced = !fenced;
        // A last line cut inside a character is passed over and not judged, as its heading may be
        // incomplete.
        if (fenced || raw.empty() || bad != std::string_view::npos)
            continue;
        const Marked marked = unmarked(raw);
        if (!marked.text.empty() && useCaseHeading(marked))
            return true;
    }
    return false;
}

} // namespace imports
