// SPDX-License-Identifier: GPL-3.0-or-later
#include "imports/inventorycsv.h"

#include "estimate/spread.h"

#include <algorithm>

namespace imports {

// The list, its rule and the core's texts are the estimate's; only the file is this module's.
using namespace estimate;

namespace {

using csv::trimmed;

// The order is a contract with the arrays in the header: the first six values index
// inventoryColumns, the next two index inventoryRangeColumns once six is taken off, and
// PackageColumn stands last with a constant of its own. A column added or moved here must be moved
// there too, or messages name the wrong one.
enum Column : std::size_t {
    KindColumn,
    NameColumn,
    InterfaceColumn,
    TransactionsColumn,
    ClassColumn,
    NoteColumn,
    LeastColumn,
    MostColumn,
    PackageColumn,
};

// The English name of a column, for messages. MostColumn is 7, so 7 - 6 = 1 gives
// "transactions-most".
const char *nameOf(Column column)
{
    // Tested first because 8 - 6 = 2 would index past the end of the two range names.
    if (column == PackageColumn)
        return inventoryPackageColumn;
    return column < inventoryColumns.size() ? inventoryColumns[column]
                                            : inventoryRangeColumns[column - inventoryColumns.size()];
}

// Each column by its English name, as written, or its Portuguese one; compared
// plain, so "Transações" and "transacoes" alike.
struct ColumnName {
    Column column;
    const char *name;
};
// Several spellings may lead to one column. Accents may stay in this table because columnNamed
// folds both sides before comparing them.
constexpr ColumnName columnNames[] {
    {KindColumn, "kind"},
    {KindColumn, "tipo"},
    {NameColumn, "name"},
    {NameColumn, "nome"},
    {InterfaceColumn, "interface"},
    {TransactionsColumn, "transactions"},
    {TransactionsColumn, "transações"},
    {ClassColumn, "class"},
    {ClassColumn, "classe"},
    {NoteColumn, "note"},
    {NoteColumn, "nota"},
    {NoteColumn, "observação"},
    {LeastColumn, "transactions-least"},
    {LeastColumn, "transações-mínimo"},
    {MostColumn, "transactions-most"},
    {MostColumn, "transações-máximo"},
    {PackageColumn, "package"},
    {PackageColumn, "pacote"},
};

std::optional<Column> columnNamed(std::string_view name)
{
    // The header's cell is folded once, the known names again on each call. That is affordable
    // since columns are looked up for the header alone, not for each row.
    const std::string plain = plainWords(name);
    for (const ColumnName &known : columnNames)
        if (plain == plainWords(known.name))
            return known.column;
    return std::nullopt;
}

// The item's kind, in either language: "actor", "Ator", "use-case", "caso de uso".
std::optional<bool> isActor(std::string_view kind)
{
    // As written, which most files are, with no folding.
    if (kind == actorKind)
        return true;
    if (kind == useCaseKind)
        return false;
    const std::string plain = plainWords(kind);
    if (plain == "actor" || plain == "ator")
        return true;
    // The constant is folded as well, so that the comparison holds whatever the folding does to
    // the hyphen in "use-case".
    if (plain == plainWords(useCaseKind) || plain == "caso de uso")
        return false;
    return std::nullopt;
}

// The nine English names joined by ", ", for the messages about an unknown or missing column and
// an empty file. The second loop needs no test for an empty list, since the first has already
// filled it.
std::string quotedColumns()
{
    std::string list;
    for (const char *name : inventoryColumns)
        list += std::string(list.empty() ? "" : ", ") + name;
    for (const char *name : inventoryRangeColumns)
        list += std::string(", ") + name;
    return list + ", " + inventoryPackageColumn;
}

std::string splitProblem(csv::SplitError::Kind kind)
{
    switch (kind) {
    case csv::SplitError::Kind::None:
        break;
    case csv::SplitError::Kind::UnclosedQuote:
        return translated(UCP_TRANSLATE_NOOP(
            "estimate",
            "as aspas abertas não se fecham: o campo iria até o fim do arquivo ou passaria do tamanho de "
            "uma linha."));
    case csv::SplitError::Kind::TextAfterQuote:
        return translated(UCP_TRANSLATE_NOOP("estimate", "há texto depois das aspas que fecham o campo."));
    case csv::SplitError::Kind::StrayQuote:
        return translated(UCP_TRANSLATE_NOOP(
            "estimate", "o campo tem aspas sem estar entre aspas: escreva-o entre aspas, com \"\" para cada aspa."));
    }
    return {};
}

// What is wrong with a line that is not Text; callers check the kind first, as a good line would
// fall through to the last message. The byte's place is kept from 0 and shown from 1, so badByte 0
// is reported as byte 1.
std::string lineProblem(const csv::Line &line, std::size_t maxBytes)
{
    if (line.kind == csv::Line::Kind::TooLong)
        return language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "a linha passa de %1 bytes.")),
                             {std::to_string(maxBytes)});
    if (line.utf16)
        return translated(UCP_TRANSLATE_NOOP("estimate", "o arquivo é UTF-16: salve-o como UTF-8."));
    return language::arg(
        translated(UCP_TRANSLATE_NOOP(
            "estimate", "a linha não é texto: o byte %1 é um NUL, um caractere de controle ou não é UTF-8.")),
        {std::to_string(line.badByte + 1)});
}

// One reading, used once: header() settles the delimiter and the columns, row() relies on both for
// each item after it, and read() drives them and moves the results out at the end. Items and
// errors pile up side by side, and a single error is enough for the items to be dropped.
class Reader
{
public:
    explicit Reader(csv::LineReader &lines)
        : lines(lines)
    { }

    InventoryCsvReading read();

private:
    bool header(const csv::Line &line);
    void row(const csv::Line &line);
    // Records the problem and nothing more: the caller must still return, or it would go on with a
    // value it has just refused.
    void fail(std::size_t line, std::string column, std::string message)
    {
        errors.push_back({line, std::move(column), std::move(message)});
    }
    // Takes a position from 0. A cell beyond the header's columns has no name, so its number from
    // 1 stands in: with six columns, position 8 comes out as "9".
    std::string columnAt(std::size_t position) const
    {
        return position < columns.size() ? nameOf(columns[position]) : std::to_string(position + 1);
    }
    // The cell of a column, or nothing when the header has no such column.
    std::optional<std::string_view> cell(Column column) const
    {
        const auto at = std::find(columns.begin(), columns.end(), column);
        if (at == columns.end())
            return std::nullopt;
        // The same position serves both vectors, which holds because row() refuses a row whose
        // count of fields differs from the header's before it asks for a cell. The view points
        // into `fields` and lasts until the next split.
        return fields[std::size_t(at - columns.begin())];
    }
    // A column the header lacks reads the same as an empty cell, which is what makes the optional
    // columns optional.
    std::string text(Column column) const { return std::string(cell(column).value_or("")); }

    // A quoted cell may hold line breaks: its item goes on over the lines after it.
    bool quoteOpens(std::string_view text);
    csv::Line whole(const csv::Line &first, std::optional<csv::Line> &after);

    csv::LineReader &lines;
    std::string joined; // an item over several lines
    char delimiter = ',';
    std::vector<Column> columns; // by position
    // The cells of the latest split. quoteOpens() writes here too, so what it leaves may be half
    // an item; row() splits the whole item again before reading any cell.
    std::vector<std::string> fields;
    Inventory inventory;
    std::vector<InventoryCsvError> errors;
};

bool Reader::quoteOpens(std::string_view text)
{
    // Quotes that close pair up with those that open, and "" with itself: only an
    // odd count can leave one open, which the split then tells from a stray one.
    return std::count(text.begin(), text.end(), '"') % 2 == 1
        && csv::splitFields(text, delimiter, fields).kind == csv::SplitError::Kind::UnclosedQuote;
}

// The item that begins on `first`, its lines joined by "\n" while a quote stays
// open, up to maxInventoryLineBytes; a line that is not text ends it, and is given
// back in `after` to be read as its own.
csv::Line Reader::whole(const csv::Line &first, std::optional<csv::Line> &after)
{
    // The common case: a line complete in itself, or one that is not text and is left for row() to
    // report.
    if (first.kind != csv::Line::Kind::Text || !quoteOpens(first.text))
        return first;
    joined.assign(first.text);
    // Past the open quote each line's quotes, paired as "" or a closing one with
    // the next opening, flip it only when odd: the whole is split again after.
    bool open = true;
    csv::Line next;
    // The order of the tests matters: next() comes last, so that no line is taken from the reader
    // once the quote has closed or the size is passed. If the file or the size runs out first, the
    // item goes back with its quote open, and the split in row() reports it.
    while (open && joined.size() <= maxInventoryLineBytes && lines.next(next)) {
        if (next.kind != csv::Line::Kind::Text) {
            // The reader has already moved past this line, so without handing it back its own
            // problem would go unreported.
            after = next;
            break;
        }
        joined += '\n';
        joined += next.text;
        // Counted on the new line alone. A line ending the cell, such as Ana", has one quote and
        // closes it; one such as Ana","x has three, closing the cell and leaving the last one
        // closed too; one such as Ana","x without its last quote has two and leaves a new cell
        // open.
        open = std::count(next.text.begin(), next.text.end(), '"') % 2 == 0;
    }
    // Copied from the first line to keep its number, so that an error points to where the item
    // begins.
    csv::Line item = first;
    item.text = joined;
    return item;
}

// Reads the column names and fills `columns` by position; false means an error was recorded and
// reading must stop, since no row can be understood without them. The line does not pass through
// whole(), so a column name may not hold a line break.
bool Reader::header(const csv::Line &line)
{
    if (line.kind != csv::Line::Kind::Text) {
        // The UTF-16 message already says what to do, so the question whether this is a CSV at all
        // is added to the other problems alone.
        fail(line.number, {},
             line.utf16 ? lineProblem(line, maxInventoryLineBytes)
                        : lineProblem(line, maxInventoryLineBytes) + ' '
                     + translated(UCP_TRANSLATE_NOOP("estimate", "É um arquivo CSV?")));
        return false;
    }
    // Chosen once, from the header, and used for every row after it: a row written with another
    // separator is not split by its own.
    delimiter = csv::delimiterOf(line.text);
    if (const csv::SplitError error = csv::splitFields(line.text, delimiter, fields)) {
        // No column has a name yet, so the position is given instead.
        fail(line.number, std::to_string(error.column), splitProblem(error.kind));
        return false;
    }
    for (std::size_t at = 0; at < fields.size(); ++at) {
        const std::string_view name = trimmed(fields[at]);
        const std::optional<Column> known = columnNamed(name);
        const std::string position = std::to_string(at + 1);
        if (!known) {
            fail(line.number, position,
                 name.empty() ? language::arg(
                     translated(UCP_TRANSLATE_NOOP("estimate", "a coluna não tem nome; as colunas são %1.")),
                     {quotedColumns()})
                              : language::arg(translated(UCP_TRANSLATE_NOOP(
                                                  "estimate", "«%1» não é uma coluna da lista; as colunas são %2.")),
                                              {name, quotedColumns()}));
            return false;
        }
        const Column column = *known;
        // Compared as columns, not as text, so "name" and "nome" in one header clash. Without
        // this, cell() would find the first and silently ignore the second.
        if (std::find(columns.begin(), columns.end(), column) != columns.end()) {
            fail(
                line.number, position,
                language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "a coluna «%1» aparece duas vezes.")), {name}));
            return false;
        }
        columns.push_back(column);
    }
    // Just these two are demanded, and row() reads the kind's cell without checking that the
    // column exists, relying on this.
    for (const Column required : {KindColumn, NameColumn})
        if (std::find(columns.begin(), columns.end(), required) == columns.end()) {
            fail(line.number, {},
                 language::arg(
                     translated(UCP_TRANSLATE_NOOP("estimate", "falta a coluna «%1» no cabeçalho; as colunas são %2.")),
                     {inventoryColumns[required], quotedColumns()}));
            return false;
        }
    return true;
}

// Adds either one item or one error: each check returns at the first problem found, and the item
// joins the inventory after the last check.
void Reader::row(const csv::Line &line)
{
    if (line.kind != csv::Line::Kind::Text) {
        fail(line.number, {}, lineProblem(line, maxInventoryLineBytes));
        return;
    }
    if (const csv::SplitError error = csv::splitFields(line.text, delimiter, fields)) {
        // The split counts columns from 1 and columnAt() from 0.
        fail(line.number, columnAt(error.column - 1), splitProblem(error.kind));
        return;
    }
    // The counts must be equal, with no filling in: under a header of six names, a row "actor,Ana"
    // is refused for its two values, not read with four empty ones.
    if (fields.size() != columns.size()) {
        fail(line.number, {},
             language::arg(
                 fields.size() == 1
                     ? translated(UCP_TRANSLATE_NOOP("estimate", "a linha tem %1 valor, e o cabeçalho nomeia %2."))
                     : translated(UCP_TRANSLATE_NOOP("estimate", "a linha tem %1 valores, e o cabeçalho nomeia %2.")),
                 {std::to_string(fields.size()),
                  language::arg(columns.size() == 1 ? translated(UCP_TRANSLATE_NOOP("estimate", "%1 coluna"))
                                                    : translated(UCP_TRANSLATE_NOOP("estimate", "%1 colunas")),
                                {std::to_string(columns.size())})}));
        return;
    }
    const std::string_view kind = trimmed(*cell(KindColumn));
    const std::optional<bool> isActorKind = isActor(kind);
    if (!isActorKind) {
        fail(line.number, inventoryColumns[KindColumn],
             kind.empty() ? language::arg(
                 translated(UCP_TRANSLATE_NOOP("estimate", "falta o tipo do item: informe «%1» ou «%2».")),
                 {actorKind, useCaseKind})
                          : language::arg(translated(UCP_TRANSLATE_NOOP(
                                              "estimate", "o tipo «%1» não é válido: informe «%2» ou «%3».")),
                                          {kind, actorKind, useCaseKind}));
        return;
    }
    const bool actor = *isActorKind;
    // A value in the other kind's column is a slip of the kind or of the column.
    const Column own = actor ? InterfaceColumn : TransactionsColumn;
    const Column other = actor ? TransactionsColumn : InterfaceColumn;
    const auto filled = [&](Column column) { return !trimmed(cell(column).value_or("")).empty(); };
    // The least column when it is filled, otherwise the most, even if that is empty too; hence the
    // second test of filled() below. It also decides which column a bad range is reported under.
    const Column filledRange = filled(LeastColumn) ? LeastColumn : MostColumn;
    if (actor && filled(filledRange)) {
        fail(line.number, nameOf(filledRange),
             translated(UCP_TRANSLATE_NOOP(
                 "estimate", "um ator não tem transações: deixe a célula vazia ou mude o tipo para «use-case».")));
        return;
    }
    if (!trimmed(cell(other).value_or("")).empty()) {
        fail(line.number, inventoryColumns[other],
             actor ? translated(UCP_TRANSLATE_NOOP(
                 "estimate", "um ator não tem transações: deixe a célula vazia ou mude o tipo para «use-case»."))
                   : translated(UCP_TRANSLATE_NOOP(
                       "estimate",
                       "um caso de uso não tem interface: deixe a célula vazia ou mude o tipo para «actor».")));
        return;
    }
    // The cells as a pasted row has them: name, interface or transactions, class, note.
    const std::vector<std::string> cells {{}, text(own), text(ClassColumn), {}};
    // Cell 1 of the list above is the kind's own column, and any other is put down to the class.
    // An error in cell 1 is thus reported under "interface" for an actor and "transactions" for a
    // use case.
    const auto errorColumn
        = [&](std::size_t errorCell) { return inventoryColumns[errorCell == 1 ? own : ClassColumn]; };
    if (actor) {
        ActorReading reading = readActor(cells);
        if (!reading.actor) {
            fail(line.number, errorColumn(reading.errorCell), reading.error);
            return;
        }
        // Name, note and package skip the reading above and come straight from the file, less the
        // apostrophe that writing put before a formula: "'=x" becomes "=x" again.
        reading.actor->name = unguardedCell(text(NameColumn));
        reading.actor->note = unguardedCell(text(NoteColumn));
        reading.actor->package = unguardedCell(text(PackageColumn));
        inventory.actors.push_back(std::move(*reading.actor));
    } else {
        UseCaseReading reading = readUseCase(cells);
        if (!reading.useCase) {
            fail(line.number, errorColumn(reading.errorCell), reading.error);
            return;
        }
        reading.useCase->name = unguardedCell(text(NameColumn));
        reading.useCase->note = unguardedCell(text(NoteColumn));
        reading.useCase->package = unguardedCell(text(PackageColumn));
        for (const Column column : {LeastColumn, MostColumn}) {
            // An empty end stays unset, which is not the same as zero: it stands for the likely
            // number.
            if (!filled(column))
                continue;
            const TransactionsReading end = readTransactions(*cell(column));
            if (!end.value) {
                fail(line.number, nameOf(column), end.error);
                return;
            }
            (column == LeastColumn ? reading.useCase->leastTransactions : reading.useCase->mostTransactions)
                = end.value;
        }
        // Checked once both ends are in, whichever were filled, so that the range is judged as a
        // whole against the use case.
        if (std::string problem = useCaseSpreadProblem(*reading.useCase); !problem.empty()) {
            fail(line.number, nameOf(filledRange), std::move(problem));
            return;
        }
        inventory.useCases.push_back(std::move(*reading.useCase));
    }
}

InventoryCsvReading Reader::read()
{
    csv::Line line;
    bool headerRead = false;
    while (lines.next(line)) {
        // Limited to text, so that a line that cannot be read is reported instead of passed over
        // as blank.
        if (line.kind == csv::Line::Kind::Text && trimmed(line.text).empty())
            continue;
        if (!headerRead) {
            if (!header(line))
                return {std::nullopt, std::move(errors)};
            headerRead = true;
            continue;
        }
        // Tested before the row is read, so a list of exactly the limit passes even with blank
        // lines after it. Equality is enough because a turn of the loop adds one item at most: a
        // line given back in `after` is not text and can only add an error.
        if (inventory.actors.size() + inventory.useCases.size() == mostInventoryItems) {
            fail(line.number, {},
                 language::arg(translated(UCP_TRANSLATE_NOOP("estimate",
                                                             "a lista passa de %1 itens: divida-a em listas menores.")),
                               {std::to_string(mostInventoryItems)}));
            break;
        }
        std::optional<csv::Line> after;
        row(whole(line, after));
        if (after)
            row(*after);
        if (errors.size() >= maxInventoryErrors) {
            fail(0, {},
                 language::arg(
                     translated(UCP_TRANSLATE_NOOP("estimate", "a leitura parou na linha %1, depois de %2 erros.")),
                     {std::to_string(line.number), std::to_string(maxInventoryErrors)}));
            break;
        }
    }
    // The reader's own failures are asked about before the missing header, so that a file that
    // could not be read is not called empty.
    if (lines.abandoned())
        fail(0, {},
             language::arg(translated(UCP_TRANSLATE_NOOP(
                               "estimate", "a leitura parou na linha %1, que passa de %2 bytes: o resto não é lido.")),
                           {std::to_string(lines.lineCount()), std::to_string(lines.stopBytes())}));
    else if (lines.readFailed())
        fail(0, {}, translated(UCP_TRANSLATE_NOOP("estimate", "o arquivo não pôde ser lido até o fim.")));
    else if (!headerRead)
        fail(0, {},
             language::arg(translated(UCP_TRANSLATE_NOOP(
                               "estimate", "o arquivo está vazio: falta o cabeçalho com as colunas (%1).")),
                           {quotedColumns()}));
    // All or nothing: the items read well are dropped with the rest, which keeps a partial list
    // from passing for the whole.
    if (!errors.empty())
        return {std::nullopt, std::move(errors)};
    return {std::move(inventory), {}};
}

// Free text, kept from running as a formula; its line breaks kept as "\n" (quoted,
// as spreadsheets write them), any other control character a blank.
void appendText(std::string &out, std::string_view text, char delimiter)
{
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // "\r\n" gives one break and a lone "\r" another: "a\r\nb\rc" becomes "a\nb\nc".
        if (c == '\r') {
            kept += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            // The cast matters where char is signed: the bytes of accented letters in UTF-8 would
            // be negative, count as below 0x20 and turn into blanks.
            kept += static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' ? ' ' : c;
        }
    }
    // Guarded first and quoted after, so that the guard looks at the text's own first character
    // and its apostrophe ends up inside the quotes.
    csv::appendField(out, guardedCell(kept), delimiter);
}

} // namespace

std::string describe(const InventoryCsvError &error)
{
    const std::string line = std::to_string(error.line);
    if (error.line && !error.column.empty())
        return language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "linha %1, coluna %2: %3")),
                             {line, error.column, error.message});
    if (error.line)
        return language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "linha %1: %2")), {line, error.message});
    if (!error.column.empty())
        return language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "coluna %1: %2")),
                             {error.column, error.message});
    return error.message;
}

InventoryCsvReading readInventoryCsv(csv::LineReader &lines)
{
    return Reader(lines).read();
}

InventoryCsvReading readInventoryCsv(std::string_view text)
{
    // Sets the line limit that the other overload leaves to its caller.
    csv::LineReader lines(text, maxInventoryLineBytes);
    return readInventoryCsv(lines);
}

// Each row must have as many cells as the header, or row() would refuse it on the way back. The
// optional columns are therefore decided for the whole list before any row is written, and then
// filled or left empty in each one.
std::string inventoryCsv(const Inventory &inventory, char delimiter)
{
    std::string out;
    // By place, not by pointer: the same literal may stand at two addresses.
    for (std::size_t column = 0; column < inventoryColumns.size(); ++column) {
        if (column > 0)
            out += delimiter;
        out += inventoryColumns[column];
    }
    // The range's columns only when a use case has one, so that a list without
    // writes what it always did.
    const bool ranged = std::any_of(inventory.useCases.begin(), inventory.useCases.end(), [](const UseCase &useCase) {
        return useCase.leastTransactions || useCase.mostTransactions;
    });
    if (ranged)
        for (const char *column : inventoryRangeColumns)
            (out += delimiter) += column;
    // The package's likewise.
    const auto packaged = [](const auto &item) { return !item.package.empty(); };
    const bool packages = std::any_of(inventory.actors.begin(), inventory.actors.end(), packaged)
        || std::any_of(inventory.useCases.begin(), inventory.useCases.end(), packaged);
    if (packages)
        (out += delimiter) += inventoryPackageColumn;
    out += '\n';
    // An item without a package still gets its delimiter when the column is there.
    const auto packageCell = [&](const std::string &package) {
        if (!packages)
            return;
        out += delimiter;
        appendText(out, package, delimiter);
    };
    const auto rangeCells = [&](const std::optional<std::int64_t> &least, const std::optional<std::int64_t> &most) {
        if (!ranged)
            return;
        // Presence is tested, not value, so an end of zero is written "0" and an unset one leaves
        // an empty cell.
        for (const std::optional<std::int64_t> &end : {least, most}) {
            out += delimiter;
            if (end)
                out += std::to_string(*end);
        }
    };
    // Just a class set by hand is written. One worked out by the rule would come back as an
    // override and stop following the transactions.
    const auto classCell
        = [](const std::optional<Complexity> &setByHand) { return setByHand ? classKey(*setByHand) : ""; };
    for (const Actor &actor : inventory.actors) {
        out += actorKind;
        out += delimiter;
        appendText(out, actor.name, delimiter);
        out += delimiter;
        out += interfaceKey(actor.interface);
        out += delimiter;
        // The second delimiter in a row leaves the transactions cell empty, as an actor must have
        // it.
        out += delimiter;
        out += classCell(actor.setByHand);
        out += delimiter;
        appendText(out, actor.note, delimiter);
        // An actor has no range, but its two empty cells keep the package under its own column.
        rangeCells(std::nullopt, std::nullopt);
        packageCell(actor.package);
        out += '\n';
    }
    for (const UseCase &useCase : inventory.useCases) {
        out += useCaseKind;
        out += delimiter;
        appendText(out, useCase.name, delimiter);
        out += delimiter;
        // Here the empty cell is the interface. With seven transactions, a range of 5 to 9 and a
        // package, a row reads "use-case,Vender,,7,,,5,9,Vendas": nine cells, the class and the
        // note empty.
        out += delimiter;
        out += std::to_string(useCase.transactions);
        out += delimiter;
        out += classCell(useCase.setByHand);
        out += delimiter;
        appendText(out, useCase.note, delimiter);
        rangeCells(useCase.leastTransactions, useCase.mostTransactions);
        packageCell(useCase.package);
        out += '\n';
    }
    return out;
}

} // namespace imports
