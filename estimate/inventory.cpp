// SPDX-License-Identifier: GPL-3.0-or-later
#include "estimate/inventory.h"

#include "csv/csv.h"
#include "csv/names.h"
#include "csv/spreadsheet.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <unordered_set>

namespace estimate {

// Reads actors and use cases from text, puts each in a complexity class, totals the classes and
// writes the lists out again. A paste goes through pasteLines(), which splits it into rows and
// cells; readActor() or readUseCase() then turns the cells into an item or an error text, and a
// bad row does not stop the others. The class is worked out on demand by classOf(), where a class
// set by hand wins over the rule. Two small word tables, indexed by the enum values, link classes
// and interfaces to their keys and names. Failures come back as translated messages, not
// exceptions.
const char *const actorRule = UCP_TRANSLATE_NOOP(
    "estimate",
    "Atores: por uma interface de programação (API), simples (peso 1); por um protocolo, um terminal de "
    "texto ou um banco de dados, médio (peso 2); por uma interface gráfica ou web, complexo (peso 3).");
// The limits quoted here repeat those that classify() applies to a transaction count, so the text
// and the constants have to change together.
const char *const useCaseRule
    = UCP_TRANSLATE_NOOP("estimate",
                         "Casos de uso, pelas transações do fluxo principal e dos alternativos: de 1 a 3, "
                         "simples; de 4 a 7, médio; 8 ou mais, complexo.");

// There is no default case, so a compiler can warn when a new interface is not handled. Gui leaves
// the switch and shares the final return, which also gives Complex to a value outside the enum.
Complexity classify(ActorInterface interface)
{
    switch (interface) {
    case ActorInterface::Api:
        return Complexity::Simple;
    case ActorInterface::Protocol:
        return Complexity::Average;
    case ActorInterface::Gui:
        break;
    }
    return Complexity::Complex;
}

// Both limits are inclusive and tested in rising order. With the limits that useCaseRule quotes, 3
// is simple, 4 and 7 are average and 8 is complex. The range is not checked: zero or less counts
// as Simple, which onBoundary() relies on when it asks about one transaction fewer than the
// minimum.
Complexity classify(std::int64_t transactions)
{
    if (transactions <= mostSimpleTransactions)
        return Complexity::Simple;
    if (transactions <= mostAverageTransactions)
        return Complexity::Average;
    return Complexity::Complex;
}

bool onBoundary(std::int64_t transactions)
{
    // True when one transaction fewer or one more would change the class: with limits 3 and 7,
    // that is 3, 4, 7 and 8, but not 5 or 6. The upper neighbour is skipped when it would exceed
    // mostTransactions, as no use case may have that count.
    return classify(transactions - 1) != classify(transactions)
        || (transactions + 1 <= mostTransactions && classify(transactions + 1) != classify(transactions));
}

Complexity classOf(const Actor &actor)
{
    // An empty setByHand means the class follows the interface, so a later change of interface
    // changes the class too.
    return actor.setByHand.value_or(classify(actor.interface));
}

Complexity classOf(const UseCase &useCase)
{
    // A class set by hand stays in force even when the transaction count points to another one.
    return useCase.setByHand.value_or(classify(useCase.transactions));
}

namespace {

template <typename Item> ClassTotals totalsOf(const std::vector<Item> &items)
{
    // The braces matter: they set the counters to zero before the loop increments them. The class
    // value is the index, and the item type picks the classOf() overload.
    ClassTotals result {};
    for (const Item &item : items)
        ++result[std::size_t(classOf(item))];
    return result;
}

template <typename Item> std::vector<std::string> repeatedNamesOf(const std::vector<Item> &items)
{
    // Hashed, not ordered: a long list's names are looked up once each.
    std::unordered_set<std::string_view> seen;
    seen.reserve(items.size());
    std::unordered_set<std::string_view> reported;
    std::vector<std::string> result;
    for (const Item &item : items) {
        const std::string_view name = csv::trimmedText(item.name);
        // The first insert fails from the second occurrence on, and the second insert succeeds
        // just once per name. For A, B, B, B, A the result is B, A: each repeated name once, in
        // the order in which the repeats turn up. Names are compared trimmed, but case and accents
        // still count.
        if (!seen.insert(name).second && reported.insert(name).second)
            result.emplace_back(name);
    }
    return result;
}

struct Word {
    // The key is the same in every language; the name is the Portuguese source text, translated
    // when shown.
    const char *key;
    const char *name;
};
// The order has to match both the Complexity values, used as an index by className(), and the
// complexities array, used for the way back.
constexpr std::array<Word, 3> classWords {{
    {"simple", UCP_TRANSLATE_NOOP("estimate", "simples")},
    {"average", UCP_TRANSLATE_NOOP("estimate", "médio")},
    {"complex", UCP_TRANSLATE_NOOP("estimate", "complexo")},
}};
// The order has to match the ActorInterface values: a found index is cast straight to the enum.
constexpr std::array<Word, 3> interfaceWords {{
    {"api", UCP_TRANSLATE_NOOP("estimate", "API")},
    {"protocol", UCP_TRANSLATE_NOOP("estimate", "protocolo, terminal ou banco de dados")},
    {"gui", UCP_TRANSLATE_NOOP("estimate", "interface gráfica ou web")},
}};

std::optional<std::size_t> indexOfKey(const std::array<Word, 3> &words, std::string_view key)
{
    // Keys are matched exactly apart from surrounding blanks, so "API" is not the key "api". The
    // looser readings are left to indexOfWord() and readInterface().
    key = csv::trimmedText(key);
    for (std::size_t i = 0; i < words.size(); ++i)
        if (key == words[i].key)
            return i;
    return std::nullopt;
}

// By its key or by the name the window shows, in Portuguese or in the user's language.
std::optional<std::size_t> indexOfWord(const std::array<Word, 3> &words, std::string_view word)
{
    word = csv::trimmedText(word);
    for (std::size_t i = 0; i < words.size(); ++i)
        if (word == words[i].key || word == words[i].name)
            return i;
    // Translated only when the cell is neither: a list's rows mostly hold keys.
    for (std::size_t i = 0; i < words.size(); ++i)
        if (word == translated(words[i].name))
            return i;
    // Then as a person may have typed it: "Médio", "medio".
    const std::string plain = plainWords(word);
    // This pass folds up to nine words for one cell, which is why the exact comparisons come
    // first.
    for (std::size_t i = 0; i < words.size(); ++i)
        if (plain == plainWords(words[i].key) || plain == plainWords(words[i].name)
            || plain == plainWords(translated(words[i].name)))
            return i;
    return std::nullopt;
}

// A cell in a message, between the language's quotation marks (guillemets in
// Portuguese): a pasted page is quoted by its start.
std::string quoted(std::string_view text)
{
    // Counted in bytes, not characters, so accented text is cut after fewer letters.
    constexpr std::size_t shownBytes = 24;
    const std::string marks = translated(UCP_TRANSLATE_NOOP("estimate", "«%1»"));
    if (text.size() <= shownBytes)
        return language::arg(marks, {std::string(text)});
    std::size_t cut = shownBytes;
    // Bytes of the form 10xxxxxx continue a UTF-8 character. If "é" takes bytes 23 and 24, the cut
    // moves from 24 back to 23 and the whole letter is dropped instead of half of it. The read at
    // text[cut] is in range because the text is longer than the limit here.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) // not inside a character
        --cut;
    return language::arg(marks, {std::string(text.substr(0, cut)) + "…"});
}

// Every way an interface is written, in both languages whatever the user's: a
// list made by a colleague in the other language still reads. Compared plain.
struct InterfaceWord {
    ActorInterface interface;
    const char *word;
};
// Entries may be written with accents, because readInterface() passes them through plainWords()
// first. That step narrows gaps but never removes them, so "webpage" needs its own entry beside
// "web page".
constexpr InterfaceWord interfaceSynonyms[] {
    {ActorInterface::Api, "api"},
    {ActorInterface::Api, "interface de programação"},
    {ActorInterface::Api, "programming interface"},
    {ActorInterface::Api, "application programming interface"},
    {ActorInterface::Protocol, "protocol"},
    {ActorInterface::Protocol, "protocolo"},
    {ActorInterface::Protocol, "terminal"},
    {ActorInterface::Protocol, "terminal de texto"},
    {ActorInterface::Protocol, "text terminal"},
    {ActorInterface::Protocol, "banco de dados"},
    {ActorInterface::Protocol, "base de dados"},
    {ActorInterface::Protocol, "database"},
    {ActorInterface::Protocol, "protocolo, terminal ou banco de dados"},
    {ActorInterface::Protocol, "protocol, terminal or database"},
    {ActorInterface::Gui, "gui"},
    {ActorInterface::Gui, "interface gráfica"},
    {ActorInterface::Gui, "graphical interface"},
    {ActorInterface::Gui, "graphical user interface"},
    {ActorInterface::Gui, "web"},
    {ActorInterface::Gui, "interface web"},
    {ActorInterface::Gui, "web interface"},
    {ActorInterface::Gui, "página web"},
    {ActorInterface::Gui, "web page"},
    {ActorInterface::Gui, "webpage"},
    {ActorInterface::Gui, "interface gráfica ou web"},
    {ActorInterface::Gui, "graphical or web interface"},
};

std::string listOf(const std::array<Word, 3> &words)
{
    // Lists the keys, not the translated names, as these are accepted whatever the user's
    // language.
    return language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "«%1», «%2» ou «%3»")),
                         {words[0].key, words[1].key, words[2].key});
}

std::string cell(const std::vector<std::string> &cells, std::size_t index)
{
    // A row shorter than expected reads as if its missing cells were blank.
    return index < cells.size() ? std::string(csv::trimmedText(cells[index])) : std::string();
}

// The optional class and note after the second cell.
std::string readClassAndNote(const std::vector<std::string> &cells, std::optional<Complexity> &setByHand,
                             std::string &note)
{
    // An empty class cell leaves setByHand unset, so the class keeps following the rule. The
    // function returns an error text, or an empty string when all is well.
    const std::string classText = cell(cells, 2);
    if (!classText.empty()) {
        const auto index = indexOfWord(classWords, classText);
        if (!index)
            return language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "a classe %1 não é %2.")),
                                 {quoted(classText), listOf(classWords)});
        // Written before the column count is checked; the callers discard the item when an error
        // comes back, so a half-filled one does not get out.
        setByHand = complexities[*index];
    }
    note = cell(cells, 3);
    // Blank cells count too: four filled cells followed by a tab make five columns and are
    // refused.
    if (cells.size() > 4)
        return language::arg(
            translated(UCP_TRANSLATE_NOOP(
                "estimate", "há %1 colunas; são no máximo 4: nome, interface ou transações, classe e observação.")),
            {std::to_string(cells.size())});
    return {};
}

std::vector<std::string> splitTabs(std::string_view line)
{
    std::vector<std::string> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        // Empty cells are kept so that later ones hold their position: "Login", tab, tab,
        // "complex" gives three cells with the middle one empty. A line with n tabs gives n + 1
        // cells.
        cells.emplace_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos)
            return cells;
        start = tab + 1;
    }
}

template <typename Read> Pasted pasteLines(std::string_view text, Read read)
{
    Pasted pasted;
    std::size_t number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Removes the line together with its break. A final line break therefore adds no extra
        // line, and a last line without one is still read.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Counted before blank lines are skipped, so the number in an error matches the line in
        // the pasted text.
        ++number;
        // Text with Windows line endings leaves a carriage return here, which would otherwise end
        // up in the last cell.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (csv::trimmedText(line).empty())
            continue;
        const std::string error = read(splitTabs(line), pasted);
        if (!error.empty())
            pasted.errors.push_back(language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "linha %1: %2")),
                                                  {std::to_string(number), error}));
    }
    return pasted;
}

// A cell copied out keeps its line: tabs and line breaks inside become blanks.
std::string flat(std::string_view text)
{
    std::string result(text);
    // Each character is replaced one for one, so a Windows line break becomes two blanks. Left in
    // place, a tab or line break would split the cell when the rows are pasted back.
    std::replace_if(
        result.begin(), result.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return result;
}

std::string classCell(const std::optional<Complexity> &setByHand)
{
    // Blank when the class follows the rule. Writing the computed class instead would turn it into
    // one set by hand once pasted back.
    return setByHand ? className(*setByHand) : "";
}

} // namespace

ClassTotals totals(const std::vector<Actor> &actors)
{
    return totalsOf(actors);
}

ClassTotals totals(const std::vector<UseCase> &useCases)
{
    return totalsOf(useCases);
}

Counts countsOf(const ClassTotals &totals)
{
    Counts counts {};
    // Caps a total at the largest 32-bit value instead of letting the conversion wrap: 3000000000
    // becomes 2147483647.
    for (std::size_t row = 0; row < counts.size(); ++row)
        counts[row] = std::int32_t(std::min<std::int64_t>(totals[row], std::numeric_limits<std::int32_t>::max()));
    return counts;
}

std::vector<std::string> repeatedNames(const std::vector<Actor> &actors)
{
    return repeatedNamesOf(actors);
}

std::vector<std::string> repeatedNames(const std::vector<UseCase> &useCases)
{
    return repeatedNamesOf(useCases);
}

std::string className(Complexity complexity)
{
    // Looked up on each call, so the name follows the current language; classKey() gives the form
    // that does not change with it.
    return translated(classWords[std::size_t(complexity)].name);
}

const char *classKey(Complexity complexity)
{
    return classWords[std::size_t(complexity)].key;
}

std::optional<Complexity> complexityFromKey(std::string_view key)
{
    // Accepts keys alone, not names; anything else gives an empty result for the caller to handle.
    if (const auto index = indexOfKey(classWords, key))
        return complexities[*index];
    return std::nullopt;
}

std::string interfaceName(ActorInterface interface)
{
    return translated(interfaceWords[std::size_t(interface)].name);
}

const char *interfaceKey(ActorInterface interface)
{
    return interfaceWords[std::size_t(interface)].key;
}

std::optional<ActorInterface> interfaceFromKey(std::string_view key)
{
    if (const auto index = indexOfKey(interfaceWords, key))
        return ActorInterface(*index);
    return std::nullopt;
}

std::string plainWords(std::string_view text)
{
    // Letters folded as column names are; each run of blanks, hyphens and underscores then one space.
    const std::string folded = csv::foldedName(text);
    std::string plain;
    plain.reserve(folded.size());
    bool gap = false;
    for (const char c : folded) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '-' || c == '_') {
            // A separator is remembered, not written, and it counts only once some text exists.
            // The folded text "terminal - de__texto " thus gives "terminal de texto", with no
            // blank at either end.
            gap = !plain.empty();
            continue;
        }
        if (gap)
            plain += ' ';
        gap = false;
        plain += c;
    }
    return plain;
}

std::optional<ActorInterface> readInterface(std::string_view text)
{
    // Plain once: a paste of thousands of rows compares each against all of them.
    static const std::vector<std::pair<std::string, ActorInterface>> plainSynonyms = [] {
        // Built on the first call and kept. The names in the user's language are compared
        // separately further down, as storing them here would freeze them in the language of that
        // first call.
        std::vector<std::pair<std::string, ActorInterface>> words;
        for (const InterfaceWord &synonym : interfaceSynonyms)
            words.emplace_back(plainWords(synonym.word), synonym.interface);
        return words;
    }();
    // A list's rows mostly hold keys: those need no folding.
    if (const auto key = interfaceFromKey(text))
        return key;
    const std::string plain = plainWords(text);
    // A cell made of nothing but blanks, hyphens or underscores ends up empty here and names no
    // interface.
    if (plain.empty())
        return std::nullopt;
    for (const auto &[word, interface] : plainSynonyms)
        if (plain == word)
            return interface;
    // A catalogue may name them otherwise than the table: the window's own words win.
    for (std::size_t i = 0; i < interfaceWords.size(); ++i)
        if (plain == plainWords(translated(interfaceWords[i].name)))
            return ActorInterface(i);
    return std::nullopt;
}

std::string interfaceChoices()
{
    // The keys in brackets are part of the text, so they have to agree with interfaceWords, in
    // translations too.
    return translated(UCP_TRANSLATE_NOOP(
        "estimate", "API (api); protocolo, terminal ou banco de dados (protocol); interface gráfica ou web (gui)"));
}

std::string boundaryNote(std::int64_t transactions, bool shown)
{
    // The range test comes first, so the neighbours are worked out for valid counts alone and
    // adding one cannot overflow.
    if (transactions < fewestTransactions || transactions > mostTransactions || !onBoundary(transactions))
        return {};
    const Complexity own = classify(transactions);
    // The lower neighbour is tried first. With limits 3 and 7, a count of 4 is told that one fewer
    // would be simple, and 3 that one more would be average. When the lower one does not differ,
    // onBoundary() has already established that the upper one does.
    const bool fewerChanges = classify(transactions - 1) != own;
    const Complexity other = classify(fewerChanges ? transactions - 1 : transactions + 1);
    // With shown false, both the sentence and the class name stay in the Portuguese source text,
    // so the two never mix languages.
    const auto text = [shown](const char *source) { return shown ? translated(source) : std::string(source); };
    return language::arg(fewerChanges ? text(UCP_TRANSLATE_NOOP("estimate", "%1 transações: com uma a menos seria %2."))
                                      : text(UCP_TRANSLATE_NOOP("estimate", "%1 transações: com uma a mais seria %2.")),
                         {std::to_string(transactions), text(classWords[std::size_t(other)].name)});
}

std::string boundaryNote(const UseCase &useCase, bool shown)
{
    // A class set by hand does not depend on the count, so being near a limit says nothing about
    // it.
    return useCase.setByHand ? std::string() : boundaryNote(useCase.transactions, shown);
}

std::string inventoryLines(const Inventory &inventory)
{
    const auto classTotals = [](const ClassTotals &totals) {
        std::string text;
        for (const Complexity complexity : complexities)
            text += (text.empty() ? "" : ", ") + className(complexity) + ' '
                + std::to_string(totals[std::size_t(complexity)]);
        return text;
    };
    std::string lines = language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "Atores da lista (%1): %2")),
                                      {std::to_string(inventory.actors.size()), classTotals(totals(inventory.actors))})
        + '\n'
        + language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "Casos de uso da lista (%1): %2")),
                        {std::to_string(inventory.useCases.size()), classTotals(totals(inventory.useCases))})
        + '\n';
    bool any = false;
    for (const UseCase &useCase : inventory.useCases) {
        const std::string note = boundaryNote(useCase);
        if (note.empty())
            continue;
        // The heading is written just before the first note, so a list with no use case near a
        // limit gets no empty section.
        if (!any)
            lines += translated(UCP_TRANSLATE_NOOP("estimate", "Na fronteira entre duas classes:")) + '\n';
        any = true;
        lines += "  " + useCase.name + ": " + note + '\n';
    }
    return lines + '\n';
}

TransactionsReading readTransactions(std::string_view text)
{
    const std::string_view typed = csv::trimmedText(text);
    const std::string fewest = std::to_string(fewestTransactions);
    const std::string most = std::to_string(mostTransactions);
    if (typed.empty())
        return {std::nullopt,
                language::arg(translated(UCP_TRANSLATE_NOOP(
                                  "estimate", "Informe o número de transações (um número inteiro de %1 a %2).")),
                              {fewest, most})};
    // Wraps the reason in a sentence that quotes what was typed, shortened by quoted() when long.
    const auto refused = [&typed](const char *why, std::initializer_list<std::string_view> values) {
        return language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "%1 não vale como transações: %2")),
                             {quoted(typed), language::arg(translated(why), values)});
    };
    std::string_view digits = typed;
    const bool negative = digits.front() == '-';
    if (negative || digits.front() == '+')
        digits.remove_prefix(1);
    // Needed because from_chars stops at the first character that is not a digit and still reports
    // success: "3.5" would pass as 3. A lone sign is refused here as well, while "+5" is read as
    // 5.
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return {std::nullopt,
                refused(UCP_TRANSLATE_NOOP("estimate", "informe um número inteiro de %1 a %2."), {fewest, most})};
    std::int64_t value = 0;
    // On overflow from_chars leaves value at 0. The test for the minimum therefore excludes this
    // case, or a number of thirty digits would be reported as too small instead of too large.
    const bool tooLong = std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc();
    // The sign alone decides for a negative entry, so even "-0" or a very long negative number
    // gets the message about the minimum.
    if (negative || (!tooLong && value < fewestTransactions))
        return {std::nullopt,
                refused(UCP_TRANSLATE_NOOP("estimate", "um caso de uso tem ao menos %1 transação."), {fewest})};
    if (tooLong || value > mostTransactions)
        return {std::nullopt, refused(UCP_TRANSLATE_NOOP("estimate", "o máximo é %1."), {most})};
    return {value, {}};
}

ActorReading readActor(const std::vector<std::string> &cells)
{
    Actor actor;
    actor.name = cell(cells, 0);
    const std::string interfaceText = cell(cells, 1);
    // The 1 or 2 returned with an error is the zero-based position of the cell at fault: 1 for the
    // interface, 2 for what readClassAndNote() refuses. Reading stops at the first error, so a row
    // reports one at a time.
    const auto interface = readInterface(interfaceText);
    if (!interface)
        return {std::nullopt,
                interfaceText.empty()
                    ? language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "falta a interface do ator: %1.")),
                                    {interfaceChoices()})
                    : language::arg(
                        translated(UCP_TRANSLATE_NOOP("estimate", "a interface %1 não é nenhuma das aceitas: %2.")),
                        {quoted(interfaceText), interfaceChoices()}),
                1};
    actor.interface = *interface;
    if (std::string error = readClassAndNote(cells, actor.setByHand, actor.note); !error.empty())
        return {std::nullopt, error, 2};
    return {std::move(actor), {}};
}

UseCaseReading readUseCase(const std::vector<std::string> &cells)
{
    UseCase useCase;
    useCase.name = cell(cells, 0);
    // The count is read before the class, so a row with both wrong reports the count, with cell
    // position 1.
    const TransactionsReading transactions = readTransactions(cell(cells, 1));
    if (!transactions.value)
        return {std::nullopt, transactions.error, 1};
    useCase.transactions = *transactions.value;
    if (std::string error = readClassAndNote(cells, useCase.setByHand, useCase.note); !error.empty())
        return {std::nullopt, error, 2};
    return {std::move(useCase), {}};
}

Pasted pasteActors(std::string_view text)
{
    return pasteLines(text, [](const std::vector<std::string> &cells, Pasted &pasted) {
        ActorReading reading = readActor(cells);
        if (reading.actor) {
            // The leading apostrophe added by guardedCell() is taken off here and not in
            // readActor(), so other callers of readActor() get the name and note as they were
            // written.
            reading.actor->name = unguardedCell(reading.actor->name);
            reading.actor->note = unguardedCell(reading.actor->note);
            pasted.actors.push_back(std::move(*reading.actor));
        }
        return reading.error;
    });
}

Pasted pasteUseCases(std::string_view text)
{
    return pasteLines(text, [](const std::vector<std::string> &cells, Pasted &pasted) {
        UseCaseReading reading = readUseCase(cells);
        // A refused row holds no use case, so nothing is added and just the error goes back to
        // pasteLines().
        if (reading.useCase) {
            reading.useCase->name = unguardedCell(reading.useCase->name);
            reading.useCase->note = unguardedCell(reading.useCase->note);
            pasted.useCases.push_back(std::move(*reading.useCase));
        }
        return reading.error;
    });
}

std::string copiedRows(const std::vector<Actor> &actors)
{
    std::string text;
    // The columns keep the order that readActor() expects, so copied rows can be pasted back. The
    // interface goes out under its translated name, which readInterface() also accepts. flat()
    // runs before guardedCell() so that the formula test sees the text exactly as it will be
    // written.
    for (const Actor &actor : actors)
        text += guardedCell(flat(actor.name)) + '\t' + interfaceName(actor.interface) + '\t'
            + classCell(actor.setByHand) + '\t' + guardedCell(flat(actor.note)) + '\n';
    return text;
}

std::string copiedRows(const std::vector<UseCase> &useCases)
{
    std::string text;
    // The count is written as plain digits, the form that readTransactions() accepts; each row
    // ends in a line break, the last one too.
    for (const UseCase &useCase : useCases)
        text += guardedCell(flat(useCase.name)) + '\t' + std::to_string(useCase.transactions) + '\t'
            + classCell(useCase.setByHand) + '\t' + guardedCell(flat(useCase.note)) + '\n';
    return text;
}

namespace {

bool runsAsFormula(std::string_view text)
{
    // Leading apostrophes are skipped so that a text which already looks guarded is still
    // recognised. Text that is empty or all apostrophes is not a formula.
    const std::size_t start = text.find_first_not_of('\'');
    return start != std::string_view::npos && csv::startsAsFormula(text.substr(start));
}

} // namespace

std::string guardedCell(std::string_view text)
{
    // Adds one apostrophe even where there is one already. If =A1 counts as a formula, '=A1 is
    // written as ''=A1, and unguardedCell() gives back '=A1 and not =A1.
    return runsAsFormula(text) ? "'" + std::string(text) : std::string(text);
}

std::string unguardedCell(std::string_view cell)
{
    // Takes off a single apostrophe, and only when a formula follows, so a name that merely begins
    // with an apostrophe keeps it.
    if (!cell.empty() && cell.front() == '\'' && runsAsFormula(cell))
        cell.remove_prefix(1);
    return std::string(cell);
}

} // namespace estimate
