// SPDX-License-Identifier: GPL-3.0-or-later
#include "imports/formats.h"

#include "imports/inventorycsv.h"
#include "imports/usecasedoc.h"

#ifdef USECASEPOINT_READS_XMI
#include "imports/xmi.h"

#include <QBuffer>
#include <QByteArray>
#endif

namespace imports {

using namespace estimate;

namespace {

// Ties a format to the key that formatFromKey() compares and to its name for the user. The name is
// kept as untranslated source text and goes through translated() at each use, so it follows the
// language of the moment.
struct FormatName {
    ImportFormat format;
    const char *key;
    const char *name;
};
// The order shows: formatChoices() lists the names in it, and named() falls back on the first row.
constexpr FormatName formatNames[] {
    {ImportFormat::List, "list", UCP_TRANSLATE_NOOP("estimate", "a lista em CSV")},
    {ImportFormat::Xmi, "xmi", UCP_TRANSLATE_NOOP("estimate", "um modelo UML (XMI)")},
    {ImportFormat::Document, "document",
     UCP_TRANSLATE_NOOP("estimate", "um documento de casos de uso (Markdown ou texto)")},
    {ImportFormat::Tracker, "tracker", UCP_TRANSLATE_NOOP("estimate", "o CSV de um rastreador de tarefas")},
};

// A format without a row gets the first one, so a new ImportFormat needs its row here or it would
// carry the CSV list's key and name.
const FormatName &named(ImportFormat format)
{
    for (const FormatName &name : formatNames)
        if (name.format == format)
            return name;
    return formatNames[0];
}

// The first line that is not blank, without a byte order mark.
std::string_view firstLine(std::string_view head)
{
    if (head.starts_with("\xEF\xBB\xBF"))
        head.remove_prefix(3);
    // Each turn cuts off one line. With no line break left, substr() takes all that remains and
    // the loop stops after it. The result is a view into `head`, whose position
    // unknownFormatProblem() works out from the two data pointers.
    while (!head.empty()) {
        const std::size_t end = head.find('\n');
        const std::string_view line = csv::trimmed(head.substr(0, end));
        if (!line.empty() && line != "\r")
            return line;
        if (end == std::string_view::npos)
            break;
        head.remove_prefix(end + 1);
    }
    return {};
}

} // namespace

const char *formatKey(ImportFormat format)
{
    return named(format).key;
}

// The given key goes through plainWords() before the comparison, so the keys in the table must
// already be in the form it returns. An unknown key gives nothing.
std::optional<ImportFormat> formatFromKey(std::string_view key)
{
    for (const FormatName &name : formatNames)
        if (plainWords(key) == name.key)
            return name.format;
    return std::nullopt;
}

std::string formatName(ImportFormat format)
{
    return translated(named(format).name);
}

bool formatReadable(ImportFormat format)
{
#ifdef USECASEPOINT_READS_XMI
    (void)format;
    return true;
#else
    // The UML model's reader needs Qt's XML stream reader, which Qt-free builds lack.
    return format != ImportFormat::Xmi;
#endif
}

// The tests run from the most specific to the loosest, and the first that holds decides: the
// list's header, XML, a tracker's header, then a document. Moving the tracker before the list
// would let it claim the list's own header, which is separated text as well.
std::optional<ImportFormat> detectFormat(std::string_view head)
{
    const std::string_view line = firstLine(head);
    if (line.empty())
        return std::nullopt;
    // The list's own header reads whole: its columns, "kind" and "name" among them.
    // (or names "kind" and "name", the list's own words, beside columns it lacks:
    // the list's reader then says which).
    if (line.find(',') != std::string_view::npos || line.find(';') != std::string_view::npos) {
        // Only the header line is tried, so the cost does not grow with the file, and a bad row
        // further down does not stop the file from being known as a list.
        const std::string header(line);
        if (readInventoryCsv(header).inventory)
            return ImportFormat::List;
        bool kind = false;
        bool name = false;
        // The two columns may stand anywhere in the header and in either order.
        for (const std::string &column : trackerHeader(header)) {
            kind = kind || plainWords(column) == inventoryColumns[0];
            name = name || plainWords(column) == inventoryColumns[1];
        }
        if (kind && name)
            return ImportFormat::List;
    }
    // A UML model is XML; other XML is no format of ours.
    if (line.front() == '<' || head.starts_with("\xEF\xBB\xBF<")) {
#ifdef USECASEPOINT_READS_XMI
        // Gets the whole head, since the first line of an XML file may be no more than its
        // declaration.
        if (looksLikeXmi(head))
            return ImportFormat::Xmi;
#endif
        // XML stops here even when it is no model, so its text is never tried as a tracker's CSV
        // or as a document.
        return std::nullopt;
    }
    // "UC-01: Fazer pedido, versão 2" splits at its comma, yet is a use case's heading.
    if (looksLikeTrackerCsv(line) && !looksLikeUseCaseDocument(line))
        return ImportFormat::Tracker;
    // Looks at the whole head this time, as a document may open with other text before its first
    // use case heading.
    if (looksLikeUseCaseDocument(head))
        return ImportFormat::Document;
    return std::nullopt;
}

std::string unknownFormatProblem(std::string_view head, const std::string &fileName)
{
    // A first line that does not end in the head is the list reader's to bound.
    const std::string_view line = firstLine(head);
    // An empty text means this function has nothing to say: the head is blank, its first line
    // holds a separator and so may be a header, or that line is cut off. The search for the line
    // break starts at the line's own offset, past any blank lines.
    if (line.empty() || line.find_first_of(",;\t") != std::string_view::npos
        || head.find('\n', std::size_t(line.data() - head.data())) == std::string_view::npos)
        return {};
    return language::arg(
        translated(UCP_TRANSLATE_NOOP("estimate",
                                      "%1 não está em nenhum formato que o programa lê (%2): não tem título de "
                                      "caso de uso (\"Caso de uso 1 - ...\", \"UC-01: ...\") nem "
                                      "cabeçalho de colunas.")),
        {fileName, formatChoices()});
}

// Joins the names with "; ", leaving out a format this build cannot read, so that the user is not
// offered it.
std::string formatChoices()
{
    std::string list;
    for (const FormatName &name : formatNames)
        if (formatReadable(name.format))
            list += (list.empty() ? "" : "; ") + translated(name.name);
    return list;
}

// Reads `text` as the format given, with no detection of its own. `mapping` matters only to a
// tracker's CSV. Failures come back in Imported::error.
Imported importText(std::string_view text, ImportFormat format, const std::string &fileName,
                    const std::optional<TrackerMapping> &mapping)
{
    Imported imported;
    // Checked before any reader sees the text; a file of exactly mostImportBytes still passes.
    if (text.size() > mostImportBytes) {
        imported.error = language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "%1: o arquivo passa de %2 MiB.")),
                                       {fileName, std::to_string(mostImportBytes / (std::size_t(1024) * 1024))});
        return imported;
    }
    switch (format) {
    case ImportFormat::List: {
        InventoryCsvReading reading = readInventoryCsv(text);
        if (!reading.inventory) {
            // The file's name comes first, then one line for each of the reader's errors.
            imported.error = fileName;
            for (const InventoryCsvError &error : reading.errors)
                imported.error += "\n" + describe(error);
            return imported;
        }
        for (Actor &actor : reading.inventory->actors)
            imported.actors.push_back({std::move(actor), {}, {fileName, 0, {}}, false, true, {}});
        for (UseCase &useCase : reading.inventory->useCases)
            imported.useCases.push_back({std::move(useCase), {}, {fileName, 0, {}}, false, false, false, {}});
        return imported;
    }
    case ImportFormat::Document:
        return readUseCaseDocument(text, fileName);
    case ImportFormat::Tracker: {
        if (mapping)
            return readTrackerCsv(text, *mapping, fileName);
        // Without a mapping the columns are guessed from the header. The name is the one column
        // that cannot be missing: without it the reading stops with an error.
        const TrackerMapping guessed = guessedMapping(trackerHeader(text));
        if (guessed.name.empty()) {
            imported.error = language::arg(
                translated(UCP_TRANSLATE_NOOP("estimate",
                                              "%1: nenhuma coluna parece o nome do item; diga qual é no mapeamento.")),
                {fileName});
            return imported;
        }
        imported = readTrackerCsv(text, guessed, fileName);
        // The guess is put ahead of the reader's own warnings, since they depend on it. A mapping
        // the caller gave brings no such warning.
        if (imported.ok())
            imported.warnings.insert(imported.warnings.begin(),
                                     language::arg(translated(UCP_TRANSLATE_NOOP(
                                                       "estimate", "%1: suposição: o mapeamento das colunas é %2.")),
                                                   {fileName, mappingText(guessed)}));
        return imported;
    }
    case ImportFormat::Xmi: {
#ifdef USECASEPOINT_READS_XMI
        // Read in place: the bytes are the caller's for the whole reading.
        QByteArray bytes = QByteArray::fromRawData(text.data(), qsizetype(text.size()));
        QBuffer device(&bytes);
        device.open(QIODevice::ReadOnly);
        return readXmi(device, fileName);
#else
        break;
#endif
    }
    }
    // Every case that has a reader has returned by now; what arrives here is a UML model in a
    // build without the XML reader.
    imported.error = language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "%1: esta versão do programa não lê %2.")),
                                   {fileName, formatName(format)});
    return imported;
}

// Keeps the order of the items and folds each one's separate package into it through
// withPackage(). Errors and warnings are not carried over, and ok() is not consulted, so that is
// for the caller to do first.
Inventory inventoryOf(const Imported &imported)
{
    Inventory inventory;
    for (const ImportedActor &actor : imported.actors)
        inventory.actors.push_back(withPackage(actor.actor, actor.package));
    for (const ImportedUseCase &useCase : imported.useCases)
        inventory.useCases.push_back(withPackage(useCase.useCase, useCase.package));
    return inventory;
}

} // namespace imports
