// SPDX-License-Identifier: GPL-3.0-or-later
#include "imports/trackercsv.h"

#include "imports/inventorycsv.h"
#include "imports/usecasedoc.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace imports {

using namespace estimate;

namespace {

using csv::trimmed;

// The mapping's keys, in the order its text writes them.
enum class Key { Name, Kind, Actor, UseCase, Transactions, Package, Notes };
struct KeyName {
    Key key;
    const char *name;
};
// readMapping sizes its `given` flags by this table and indexes them by a key's number, so the
// table needs one entry for each value of Key. keyList writes the names in this order.
constexpr KeyName keyNames[] {
    {Key::Name, "name"},
    {Key::Kind, "kind"},
    {Key::Actor, "actor"},
    {Key::UseCase, "use-case"},
    {Key::Transactions, "transactions"},
    {Key::Package, "package"},
    {Key::Notes, "notes"},
};

std::string keyList()
{
    std::string list;
    for (const KeyName &key : keyNames)
        list += std::string(list.empty() ? "" : ", ") + key.name;
    return list;
}

// Puts a "\" before the four characters that readMapping gives a meaning, so that a column called
// "Size, est." is written "Size\, est." and reads back as one name.
void appendEscaped(std::string &out, std::string_view text)
{
    for (const char c : text) {
        if (c == ',' || c == '|' || c == '=' || c == '\\')
            out += '\\';
        out += c;
    }
}

bool sameName(std::string_view a, std::string_view b)
{
    return plainWords(a) == plainWords(b);
}

// Returns the message for a name that is too long, not a count; `most` fills its %1.
std::string characterCount(std::size_t most)
{
    return language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "o nome passa de %1 caracteres.")),
                         {std::to_string(most)});
}

// Counts UTF-8 characters by leaving out continuation bytes, those of the form 10xxxxxx: "ção" is
// five bytes and counts 3.
std::size_t characters(std::string_view text)
{
    return std::size_t(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Free text on one line: a tracker's description spans several.
std::string flattened(std::string_view text)
{
    std::string flat(trimmed(text));
    // Each control byte, line breaks included, becomes one space. The cast keeps the bytes of
    // accented letters, 0x80 and up, from comparing as negative numbers and being blanked where
    // char is signed.
    std::replace_if(
        flat.begin(), flat.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
    return flat;
}

// A size as trackers write it: "5", "5.0", "2,5"; a fraction is rounded up, which
// the caller says.
struct Size {
    // Empty when the text is not a number within the limits; row then marks the transactions as
    // missing.
    std::optional<std::int64_t> value;
    bool rounded = false;
};
// Turns commas into dots and splits at the first one. "2,5" has whole 2 and fraction 5, so it
// gives 3, rounded; "5.0" gives 5, not rounded. "1.234,5" is refused, because its fraction still
// holds a dot, and so are "-3", ".5" and "5.".
Size readSize(std::string_view text)
{
    std::string number(trimmed(text));
    std::replace(number.begin(), number.end(), ',', '.');
    const std::size_t dot = number.find('.');
    const std::string_view whole = std::string_view(number).substr(0, dot);
    const std::string_view fraction
        = dot == std::string::npos ? std::string_view() : std::string_view(number).substr(dot + 1);
    const auto digits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // all_of holds for an empty range, so an empty whole part, and a dot with nothing after it,
    // need tests of their own.
    if (whole.empty() || !digits(whole) || !digits(fraction) || (dot != std::string::npos && fraction.empty()))
        return {};
    std::int64_t value = 0;
    const auto [end, status] = std::from_chars(whole.data(), whole.data() + whole.size(), value);
    // A run of digits too long for 64 bits ends here with an error status, and gives no value
    // instead of a cut one.
    if (status != std::errc() || end != whole.data() + whole.size())
        return {};
    const bool rounded = fraction.find_first_not_of('0') != std::string_view::npos;
    // Bounded before rounding up, which would overflow at the type's largest.
    if (value > mostTransactions)
        return {};
    if (rounded)
        ++value;
    // The lower limit waits for the rounding, so "0.5" is judged as 1 and not as 0. A fraction
    // above mostTransactions has just become one too many, and is refused.
    if (value < fewestTransactions || value > mostTransactions)
        return {};
    return {value, rounded};
}

// Reads one file: read joins lines into rows, header turns the mapping into column positions, and
// row uses these to make items. The state is shared through `fields` and `error`; an empty `error`
// means that all went well so far. The line reader, mapping and file name are held by reference
// and must outlive the object. read moves the result out, so it is called once.
class Reader
{
public:
    Reader(csv::LineReader &lines, const TrackerMapping &mapping, const std::string &fileName)
        : lines(lines)
        , mapping(mapping)
        , fileName(fileName)
    { }

    Imported read();

private:
    bool header(std::string_view text, std::size_t number);
    bool row(std::size_t number);
    // Returns false so that header and row can end with it, and their false stops the loop in
    // read. Number 0 means that no line is to blame, and leaves the line out of the message. A
    // later call replaces the error, so read checks that there is none before reporting another.
    bool fail(std::size_t number, const std::string &message)
    {
        error = number ? language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "%1, linha %2: %3")),
                                       {fileName, std::to_string(number), message})
                       : language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "%1: %2")), {fileName, message});
        return false;
    }
    // Gives a view into `fields`, good until the next row is split. A column that the mapping
    // leaves out, or a row shorter than the header, reads as an empty cell.
    std::string_view cell(std::optional<std::size_t> at) const
    {
        return at && *at < fields.size() ? trimmed(fields[*at]) : std::string_view();
    }

    csv::LineReader &lines;
    const TrackerMapping &mapping;
    const std::string &fileName;
    std::string error;
    Imported result;
    char delimiter = ',';
    // The cells of the row at hand; the header is split into it first, and each row overwrites the
    // one before.
    std::vector<std::string> fields;
    std::vector<std::string> columns;
    // Set by header; a position left unset stands for a column that the mapping does not name.
    std::optional<std::size_t> nameAt, transactionsAt, packageAt, notesAt;
    std::vector<std::size_t> kindAt; // Jira repeats a column for each label
    std::map<std::string, std::size_t> otherKinds; // as written -> rows passed over
    // Rows of a wanted kind that were passed over because their name cell is blank.
    std::size_t unnamed = 0;
};

bool Reader::header(std::string_view text, std::size_t number)
{
    // The delimiter is worked out from the header alone and kept for all the rows, whose free text
    // could hold other separators.
    delimiter = csv::delimiterOf(text);
    if (csv::splitFields(text, delimiter, fields))
        return fail(number, translated(UCP_TRANSLATE_NOOP("estimate", "o cabeçalho não se divide em colunas.")));
    columns = fields;
    std::string names;
    for (const std::string &column : columns)
        names += (names.empty() ? "«" : ", «") + std::string(trimmed(column)) + "»";
    // An entry left empty in the mapping succeeds and leaves its position unset, so optional
    // columns take the same path as the name. The first column with the wanted name is taken, and
    // the error lists the header's columns for the user to choose from.
    const auto find = [&](const std::string &wanted, std::optional<std::size_t> &at) {
        if (wanted.empty())
            return true;
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (sameName(trimmed(columns[i]), wanted)) {
                at = i;
                return true;
            }
        return fail(number,
                    language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "não há coluna «%1»; as colunas são %2.")),
                                  {wanted, names}));
    };
    if (mapping.name.empty())
        return fail(0, translated(UCP_TRANSLATE_NOOP("estimate", "falta dizer qual coluna é o nome.")));
    // The chain stops at the first column not found, so the error names that one. The name was
    // checked not to be empty just above, so nameAt is set from here on.
    if (!find(mapping.name, nameAt) || !find(mapping.transactions, transactionsAt) || !find(mapping.package, packageAt)
        || !find(mapping.notes, notesAt))
        return false;
    if (!mapping.kind.empty()) {
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (sameName(trimmed(columns[i]), mapping.kind))
                kindAt.push_back(i);
        // Without this refusal, a mistyped kind column would leave kindAt empty, and with no use
        // case values given every row would pass as a use case.
        if (kindAt.empty())
            return fail(
                number,
                language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "não há coluna «%1»; as colunas são %2.")),
                              {mapping.kind, names}));
    }
    return true;
}

// Returns true for a row it passes over as well as for one it adds; false means that fail was
// called and the file is refused. A row whose label columns hold "Story" and "Actor", both of them
// wanted values, sets both flags and becomes an actor, since that branch is tested first.
bool Reader::row(std::size_t number)
{
    // The kind: an actor's value in any of its columns makes an actor; else a use case's, or any when none is named.
    bool actor = false;
    // With no kind column the loop below has nothing to go through, and this value alone lets each
    // row in.
    bool useCase = mapping.kind.empty() || mapping.useCaseValues.empty();
    std::string firstKind;
    for (const std::size_t at : kindAt) {
        const std::string_view value = cell(at);
        if (value.empty())
            continue;
        // The first kind that is not blank stands for the row if it is passed over: one labelled
        // "backend" and "urgent" is counted under "backend". It stays empty when all its kind
        // cells are blank.
        if (firstKind.empty())
            firstKind = std::string(value);
        for (const std::string &wanted : mapping.actorValues)
            actor = actor || sameName(value, wanted);
        for (const std::string &wanted : mapping.useCaseValues)
            useCase = useCase || sameName(value, wanted);
    }
    if (!actor && !useCase) {
        ++otherKinds[firstKind];
        return true;
    }
    const std::string name = flattened(cell(nameAt));
    // Tested after the kind, so that a row of another kind with no name is counted once, under its
    // kind.
    if (name.empty()) {
        ++unnamed;
        return true;
    }
    if (characters(name) > mostImportedNameCharacters)
        return fail(number, characterCount(mostImportedNameCharacters));
    // Equality is enough, because items are added one at a time and this test comes before each of
    // them. Actors and use cases share the limit.
    if (result.actors.size() + result.useCases.size() == mostInventoryItems)
        return fail(number,
                    language::arg(translated(UCP_TRANSLATE_NOOP(
                                      "estimate", "a lista passa de %1 itens: divida-a em listas menores.")),
                                  {std::to_string(mostInventoryItems)}));
    // For a row that spans lines, `number` is the line it starts on.
    const Origin origin {fileName, number, {}};
    const std::string package = flattened(cell(packageAt));
    const std::string note = flattened(cell(notesAt));
    if (actor) {
        ImportedActor item;
        item.actor.name = name;
        item.actor.note = note;
        item.actor.interface = guessedInterface(name);
        item.interfaceGuessed = true;
        item.package = package;
        item.origin = origin;
        item.remarks.push_back(
            language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "Suposição: interface «%1»; o arquivo não a diz.")),
                          {interfaceName(item.actor.interface)}));
        result.actors.push_back(std::move(item));
        return true;
    }
    ImportedUseCase item;
    item.useCase.name = name;
    item.useCase.note = note;
    item.package = package;
    item.origin = origin;
    const std::string_view size = cell(transactionsAt);
    const Size read = readSize(size);
    if (read.value) {
        item.useCase.transactions = *read.value;
        // Only a rounded number counts as a guess; a whole one is taken as the file states it.
        item.transactionsGuessed = read.rounded;
        item.remarks.push_back(
            read.rounded ? language::arg(
                translated(UCP_TRANSLATE_NOOP("estimate",
                                              "Suposição: «%1» da coluna «%2» arredondado para cima, %3 transações.")),
                {size, mapping.transactions, std::to_string(*read.value)})
                         : language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "Transações da coluna «%1»: %2.")),
                                         {mapping.transactions, std::to_string(*read.value)}));
    } else {
        item.transactionsMissing = true;
        // The remark tells three causes apart, in this order: no column was mapped, the cell is
        // blank, or its text, such as "XL", is not a number that readSize accepts.
        item.remarks.push_back(
            mapping.transactions.empty()
                ? translated(UCP_TRANSLATE_NOOP("estimate", "Nenhuma coluna dá as transações: ficam a informar."))
                : size.empty()
                ? language::arg(translated(UCP_TRANSLATE_NOOP("estimate",
                                                              "A coluna «%1» está vazia: as transações "
                                                              "ficam a informar.")),
                                {mapping.transactions})
                : language::arg(
                    translated(UCP_TRANSLATE_NOOP("estimate",
                                                  "«%1» da coluna «%2» não é um número de %3 a %4: as transações ficam "
                                                  "a informar.")),
                    {size, mapping.transactions, std::to_string(fewestTransactions),
                     std::to_string(mostTransactions)}));
    }
    result.useCases.push_back(std::move(item));
    return true;
}

// Joins lines until their quotes balance, then hands the first whole row to header and the later
// ones to row. A line '12,"Pay' has one quote, so the next, 'by card"', is joined to it; the total
// is then two, and both are split as one row under the first line's number. Any error gives up the
// whole file.
Imported Reader::read()
{
    csv::Line line;
    bool headerRead = false;
    std::string joined; // a row whose quoted cell spans lines
    std::size_t rowLine = 0;
    std::size_t quotes = 0; // in `joined`: odd while a quoted cell is open
    // UTF-16 is told before the bad byte, since such a file usually has NUL bytes too and the
    // general message would hide the real cause. badByte counts from zero, the message from one.
    const auto problem = [&](const csv::Line &bad) {
        if (bad.kind == csv::Line::Kind::TooLong)
            return fail(bad.number,
                        language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "a linha passa de %1 bytes.")),
                                      {std::to_string(mostTrackerRowBytes)}));
        if (bad.utf16)
            return fail(bad.number,
                        translated(UCP_TRANSLATE_NOOP("estimate", "o arquivo é UTF-16: salve-o como UTF-8.")));
        return fail(bad.number,
                    language::arg(translated(UCP_TRANSLATE_NOOP("estimate",
                                                                "a linha não é texto: o byte %1 é um NUL, "
                                                                "um caractere de controle ou não é UTF-8.")),
                                  {std::to_string(bad.badByte + 1)}));
    };
    while (lines.next(line)) {
        if (line.kind != csv::Line::Kind::Text) {
            problem(line);
            break;
        }
        // Blank lines are skipped between rows only; inside an open quoted cell they belong to its
        // text.
        if (joined.empty() && trimmed(line.text).empty())
            continue;
        if (joined.empty()) {
            rowLine = line.number;
            joined.assign(line.text);
            quotes = 0;
        } else {
            // Puts the line break back into the cell; flattened later makes it a space in names,
            // packages and notes.
            joined += '\n';
            joined += line.text;
        }
        // The limit on a single line does not bound a joined row: without this, a quote left open
        // would gather the rest of the file into one cell. The error names the line where the row
        // began.
        if (joined.size() > mostTrackerRowBytes) {
            fail(rowLine,
                 language::arg(translated(UCP_TRANSLATE_NOOP(
                                   "estimate", "as aspas abertas nesta linha não se fecham em %1 bytes.")),
                               {std::to_string(mostTrackerRowBytes)}));
            break;
        }
        // Counted a line at a time, so that a cell of many lines is split once.
        quotes += std::size_t(std::count(line.text.begin(), line.text.end(), '"'));
        // A quote doubled inside a cell adds two, and so leaves the count odd or even as it was.
        if (quotes % 2 == 1)
            continue; // the cell goes on on the next line
        if (!headerRead) {
            if (!header(joined, rowLine))
                break;
            headerRead = true;
            // An empty `joined` is what says that no row is open, so it must be cleared after each
            // whole row.
            joined.clear();
            continue;
        }
        if (const csv::SplitError split = csv::splitFields(joined, delimiter, fields)) {
            fail(
                rowLine,
                language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "a coluna %1 não se lê: aspas fora do lugar.")),
                              {std::to_string(split.column)}));
            break;
        }
        if (!row(rowLine))
            break;
        joined.clear();
    }
    // Whole rows are cleared from `joined`, so text left here with no error set is a row whose
    // quote was still open when the lines ran out.
    if (error.empty() && !joined.empty())
        fail(rowLine, translated(UCP_TRANSLATE_NOOP("estimate", "as aspas abertas nesta linha não se fecham.")));
    if (error.empty() && lines.readFailed())
        fail(0, translated(UCP_TRANSLATE_NOOP("estimate", "o arquivo não pôde ser lido até o fim.")));
    if (error.empty() && !headerRead)
        fail(0, translated(UCP_TRANSLATE_NOOP("estimate", "o arquivo está vazio: falta o cabeçalho.")));
    // A file with only a header, or whose rows were all passed over, is refused rather than read
    // as an empty list.
    if (error.empty() && result.actors.empty() && result.useCases.empty())
        fail(0, translated(UCP_TRANSLATE_NOOP("estimate", "nenhuma linha dá um ator ou um caso de uso.")));
    // The items read before the error are dropped with it, so the caller gets a whole list or
    // none.
    if (!error.empty())
        return Imported {{}, {}, {}, error};
    // repeatedNames works on plain use cases, so they are copied out of the imported ones. A
    // repeated name is only a warning, and both items stay.
    std::vector<UseCase> useCases;
    for (const ImportedUseCase &item : result.useCases)
        useCases.push_back(item.useCase);
    for (const std::string &name : repeatedNames(useCases))
        result.warnings.push_back(
            language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "%1: há mais de um caso de uso chamado «%2».")),
                          {fileName, name}));
    if (unnamed)
        result.warnings.push_back(
            language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "%1: %2 linhas sem nome, não importadas.")),
                          {fileName, std::to_string(unnamed)}));
    if (!otherKinds.empty()) {
        // Builds a list such as "— (1), «Bug» (3)", where the dash stands for rows with no kind.
        // The map keeps the kinds sorted, and the empty one comes first.
        std::string kinds;
        for (const auto &[kind, count] : otherKinds)
            kinds += (kinds.empty() ? "" : ", ") + (kind.empty() ? "—" : "«" + kind + "»") + " ("
                + std::to_string(count) + ")";
        result.warnings.push_back(
            language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "%1: linhas de outros tipos, não importadas: %2.")),
                          {fileName, kinds}));
    }
    // `result` is a member, so a plain return would copy it.
    return std::move(result);
}

// The usual names of each column, as trackers export them, in English and Portuguese.
constexpr const char *nameColumns[] {"summary", "title", "titulo", "resumo", "name", "nome", "subject", "assunto"};
constexpr const char *kindColumns[] {"issue type", "work item type", "type",      "tipo",   "tracker",
                                     "labels",     "label",          "etiquetas", "rotulos"};
constexpr const char *sizeColumns[] {"story points",
                                     "story point estimate",
                                     "custom field (story points)",
                                     "points",
                                     "pontos",
                                     "estimate",
                                     "size",
                                     "tamanho",
                                     "transactions",
                                     "transacoes"};
constexpr const char *packageColumns[] {"component", "components", "componente", "epic",
                                        "epic link", "area path",  "modulo"};
constexpr const char *noteColumns[] {"description", "descricao"};

} // namespace

std::string mappingText(const TrackerMapping &mapping)
{
    std::string text;
    const auto add = [&](const char *key, const std::vector<std::string> &values) {
        // Single columns arrive as a list of one, so a lone empty string means that the entry is
        // not set and its key is left out.
        if (values.empty() || (values.size() == 1 && values.front().empty()))
            return;
        if (!text.empty())
            text += ',';
        text += key;
        text += '=';
        // The "|" between values is written bare, while one inside a value is escaped: "Actor" and
        // "A|B" give "Actor|A\|B".
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i)
                text += '|';
            appendEscaped(text, values[i]);
        }
    };
    add("name", {mapping.name});
    add("kind", {mapping.kind});
    add("actor", mapping.actorValues);
    add("use-case", mapping.useCaseValues);
    add("transactions", {mapping.transactions});
    add("package", {mapping.package});
    add("notes", {mapping.notes});
    return text;
}

// Goes through the text once, an entry a turn, and stops at the first mistake with an error and no
// mapping. "name=Summary,kind=Type,actor=Actor|Ator" takes three turns, the last of which leaves
// the values "Actor" and "Ator". Escapes are undone during the scan, the only moment when a bare
// separator can still be told from an escaped one.
MappingReading readMapping(std::string_view text)
{
    TrackerMapping mapping;
    std::vector<bool> given(std::size(keyNames), false);
    std::size_t at = 0;
    // The index steps over the comma after each entry and ends one past the size. Empty text and
    // text ending in a comma thus get a turn with an empty entry, which is skipped.
    while (at <= text.size()) {
        // One "key=value|value" up to an unescaped ",".
        std::string key;
        std::vector<std::string> values(1);
        bool inValue = false;
        for (; at < text.size() && text[at] != ','; ++at) {
            char c = text[at];
            // A "\" that ends the text has nothing to escape and is kept as an ordinary character.
            if (c == '\\' && at + 1 < text.size()) {
                c = text[++at];
                (inValue ? values.back() : key) += c;
            } else if (c == '=' && !inValue) {
                // Only the first "=" parts the key from its value; later ones belong to the value,
                // as a "|" before it belongs to the key.
                inValue = true;
            } else if (c == '|' && inValue) {
                values.emplace_back();
            } else {
                (inValue ? values.back() : key) += c;
            }
        }
        ++at;
        const std::string_view name = trimmed(key);
        // Lets stray commas pass. An entry such as "=Summary" is not skipped, and is refused below
        // for its empty key.
        if (name.empty() && !inValue)
            continue;
        const KeyName *known = nullptr;
        for (const KeyName &k : keyNames)
            if (plainWords(name) == plainWords(k.name))
                known = &k;
        if (!known)
            return {std::nullopt,
                    language::arg(translated(UCP_TRANSLATE_NOOP(
                                      "estimate", "«%1» não é uma chave do mapeamento; as chaves são %2.")),
                                  {name, keyList()})};
        if (!inValue)
            return {std::nullopt,
                    language::arg(
                        translated(UCP_TRANSLATE_NOOP("estimate", "a chave «%1» não tem valor: escreva %1=COLUNA.")),
                        {known->name})};
        if (given[std::size_t(known->key)])
            return {std::nullopt,
                    language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "a chave «%1» aparece duas vezes.")),
                                  {known->name})};
        given[std::size_t(known->key)] = true;
        for (std::string &value : values)
            value = std::string(trimmed(value));
        // Blank pieces are dropped, so "Actor||Ator" gives two values, while "name=" is left with
        // none and is refused below.
        values.erase(std::remove(values.begin(), values.end(), std::string()), values.end());
        const bool many = known->key == Key::Actor || known->key == Key::UseCase;
        if (values.empty() || (!many && values.size() > 1))
            return {
                std::nullopt,
                language::arg(
                    translated(UCP_TRANSLATE_NOOP(
                        "estimate",
                        "o valor de «%1» deve ser o nome de uma coluna (só actor e use-case aceitam vários, com |).")),
                    {known->name})};
        // front() has a value to give here, because an empty list was refused just above.
        switch (known->key) {
        case Key::Name:
            mapping.name = values.front();
            break;
        case Key::Kind:
            mapping.kind = values.front();
            break;
        case Key::Actor:
            mapping.actorValues = values;
            break;
        case Key::UseCase:
            mapping.useCaseValues = values;
            break;
        case Key::Transactions:
            mapping.transactions = values.front();
            break;
        case Key::Package:
            mapping.package = values.front();
            break;
        case Key::Notes:
            mapping.notes = values.front();
            break;
        }
    }
    if (mapping.name.empty())
        return {std::nullopt,
                translated(UCP_TRANSLATE_NOOP("estimate", "falta a chave «name»: qual coluna é o nome."))};
    // Checked after the whole text is read, since the keys may come in any order.
    if (mapping.kind.empty() && (!mapping.actorValues.empty() || !mapping.useCaseValues.empty()))
        return {std::nullopt,
                translated(UCP_TRANSLATE_NOOP(
                    "estimate", "«actor» e «use-case» dizem valores da coluna «kind», que não foi dada."))};
    return {std::move(mapping), {}};
}

std::vector<std::string> trackerHeader(std::string_view text)
{
    csv::LineReader lines(text, mostTrackerRowBytes);
    csv::Line line;
    std::vector<std::string> fields;
    while (lines.next(line)) {
        if (line.kind != csv::Line::Kind::Text)
            return {};
        if (trimmed(line.text).empty())
            continue;
        if (csv::splitFields(line.text, csv::delimiterOf(line.text), fields))
            return {};
        for (std::string &field : fields)
            field = std::string(trimmed(field));
        return fields;
    }
    return {};
}

TrackerMapping guessedMapping(const std::vector<std::string> &header)
{
    TrackerMapping mapping;
    const auto pick = [&](const auto &names) {
        // The wanted names are the outer loop, so their order in the table decides and not the
        // order of the columns: a header "Labels,Issue Type" gives "Issue Type". The column is
        // returned as the header spells it.
        for (const char *wanted : names)
            for (const std::string &column : header)
                if (plainWords(column) == plainWords(wanted))
                    return column;
        return std::string();
    };
    mapping.name = pick(nameColumns);
    mapping.kind = pick(kindColumns);
    mapping.transactions = pick(sizeColumns);
    mapping.package = pick(packageColumns);
    mapping.notes = pick(noteColumns);
    // Set only along with a kind column, since readMapping refuses actor values without one. The
    // use case values stay empty, so each other kind makes a use case.
    if (!mapping.kind.empty())
        mapping.actorValues = {"actor", "ator"};
    return mapping;
}

// The message for a line that is too long quotes mostTrackerRowBytes, so the reader passed in
// should have been built with that limit.
Imported readTrackerCsv(csv::LineReader &lines, const TrackerMapping &mapping, const std::string &fileName)
{
    return Reader(lines, mapping, fileName).read();
}

Imported readTrackerCsv(std::string_view text, const TrackerMapping &mapping, const std::string &fileName)
{
    csv::LineReader lines(text, mostTrackerRowBytes);
    return readTrackerCsv(lines, mapping, fileName);
}

bool looksLikeTrackerCsv(std::string_view head)
{
    // Only the first line is judged, or the whole head when it has no line break. A head that
    // begins with a blank line gives no columns, and so is not taken for a CSV.
    const std::vector<std::string> header = trackerHeader(head.substr(0, head.find('\n')));
    if (header.size() < 2)
        return false;
    // The test for an empty name comes first because front() needs a character. A Markdown heading
    // with a comma in it could split into two named columns; its "#" turns it away.
    return std::all_of(header.begin(), header.end(), [](const std::string &column) {
        return !column.empty() && column.size() <= 100 && column.front() != '#' && column.front() != '<';
    });
}

} // namespace imports
