#pragma once

// An estimate kept as a file: the method, the 27 committed inputs and the 38
// result texts as shown, in JSON (docs/estimate-file.md describes every key).
//
// Result texts are written with "." as their separator whatever the locale, and
// read back with the separator of the moment, so a file moves between locales.
// Reasons for a refusal are Portuguese phrases with no capital and no final
// period ("o arquivo não é JSON"), for the caller's box to put after the file's name.

#include "estimate/estimate.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace estimatefile {

inline constexpr const char *formatName = "usecasepoint-estimate";
inline constexpr int formatVersion = 1;
// Anything larger is refused before a byte of it is read.
inline constexpr qint64 maxFileSize = qint64(1) << 20; // 1 MiB

struct EstimateDocument {
    estimate::Inputs inputs;
    estimate::Sheet results;
    bool operator==(const EstimateDocument &) const = default;
};

// The document, or why there is none.
struct Opened {
    std::optional<EstimateDocument> document;
    QString error;
};

// The file's bytes. A result text holds digits, "-", "E" and at most one
// separator, which may be the one of the moment or, in a stale field, another:
// whichever it is, the file holds ".".
QByteArray toJson(const estimate::Inputs &inputs, const estimate::Fields &results);
// Results come back showing `separator`.
Opened fromJson(const QByteArray &json, char32_t separator);

Opened load(const QString &path, char32_t separator);
// Atomic: on failure the old file stays as it was. Returns the reason, or an
// empty text when the file was saved.
QString save(const QString &path, const estimate::Inputs &inputs, const estimate::Fields &results);

} // namespace estimatefile
