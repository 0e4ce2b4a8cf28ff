// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the estimate file's writer at the size where it stops
// indenting: an estimate the loader opens gets its list repeated and its notes
// padded until its file, compact or indented, is a few bytes either side of 1 MiB.
// Whatever the estimate, the file written is indented when that fits in 1 MiB and
// compact otherwise, and it opens as the same estimate.
//
// Input: the first byte picks the separator (bits 0 and 1), which form is brought
// to the limit (bit 2: the indented one, else the compact one); the next two bytes
// how far from the limit, from -1024 to +1023 bytes; the rest is the file.

#include "estimatefile/estimatefile.h"
#include "tests/fuzz/FileProperty.h"

#include <QJsonDocument>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using estimatefile::SavedEstimate;

QByteArray written(const SavedEstimate &document)
{
    return estimatefile::toJson(document.inputs, document.results, document.details);
}

// The size of a written file in one form, as Qt writes it: the file's own, or
// the other read and written again.
qint64 sizeAs(const QByteArray &file, QJsonDocument::JsonFormat format)
{
    const bool indented = file.contains('\n');
    if (indented == (format == QJsonDocument::Indented))
        return file.size();
    return QJsonDocument::fromJson(file).toJson(format).size();
}

// The list `times` times over, its counts its totals, as the loader wants them.
void repeatList(SavedEstimate &document, const estimate::Inventory &once, std::size_t times)
{
    estimate::Inventory &list = document.details.inventory;
    for (std::size_t i = 0; i < times; ++i) {
        list.actors.insert(list.actors.end(), once.actors.begin(), once.actors.end());
        list.useCases.insert(list.useCases.end(), once.useCases.begin(), once.useCases.end());
    }
    document.inputs.actors = estimate::countsOf(estimate::totals(list.actors));
    document.inputs.useCases = estimate::countsOf(estimate::totals(list.useCases));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 3)
        return 0;
    constexpr char32_t separators[] = {U'.', U',', U'\u066B', U'\U0001D7D8'};
    const char32_t separator = separators[data[0] & 3];
    const QJsonDocument::JsonFormat measured = (data[0] & 4) ? QJsonDocument::Indented : QJsonDocument::Compact;
    const qint64 target = estimatefile::mostIndentedSize + (qint64(data[1] << 8 | data[2]) % 2048) - 1024;
    const QByteArray file(reinterpret_cast<const char *>(data + 3), qsizetype(size - 3));

    const estimatefile::Opened opened = estimatefile::fromJson(file, separator);
    if (!opened.document)
        return 0;
    SavedEstimate document = *opened.document;
    estimate::Inventory once = document.details.inventory;
    if (once.empty())
        once.useCases.push_back({.name = "Caso de uso"});

    // One more copy of the list adds `step` bytes: grow to within a step of the
    // target, then pad the notes, one byte a letter in either form.
    const qint64 base = sizeAs(written(document), measured);
    SavedEstimate probe = document;
    repeatList(probe, once, 1);
    const qint64 step = sizeAs(written(probe), measured) - base;
    require(step > 0, "a longer list makes a longer file", file);
    if (base < target - step)
        repeatList(document, once, std::size_t((target - step - base) / step));
    QByteArray saved = written(document);
    if (const qint64 grown = sizeAs(saved, measured); grown < target) {
        document.details.properties.notes.append(std::size_t(target - grown), 'x');
        saved = written(document);
    }

    const bool indented = saved.contains('\n');
    if (indented)
        require(saved.size() <= estimatefile::mostIndentedSize, "an indented file holds 1 MiB at most", saved);
    else
        require(sizeAs(saved, QJsonDocument::Indented) > estimatefile::mostIndentedSize,
                "a file that fits indented is indented", saved);
    require(saved.size() <= estimatefile::maxFileSize, "a file written stays within the limit it is read with", saved);
    const estimatefile::Opened again = estimatefile::fromJson(saved, separator);
    require(again.document.has_value(), "what is written opens", saved);
    require(*again.document == document, "written and opened again, an estimate is the same", saved);
    return 0;
}
