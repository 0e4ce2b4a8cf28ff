// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An estimate kept as a file: the method, the 27 committed inputs and the 38
// result texts as shown, in JSON (docs/estimate-file.md describes every key);
// since version 2, also the list of actors and use cases, the properties and the
// reasons for the ratings; since version 3, the project's stage and the
// calibration's leave-one-out ratios, for the effort's range. A file is written
// as the lowest version that holds what it says, so that simple estimates stay
// readable by the first release.
//
// Result texts are written with "." as their separator whatever the locale, and
// read back with the separator of the moment, so a file moves between locales.
// Reasons for a refusal are Portuguese phrases with no capital and no final
// period ("o arquivo não é JSON"), for the caller's box to put after the file's name.

#include "estimate/details.h"
#include "estimate/estimate.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace estimatefile {

inline constexpr const char *formatName = "usecasepoint-estimate";
// The newest version written and read; 1 is still written when it says it all.
inline constexpr int formatVersion = 3;
// Why a file of format `version` is not read by a program that reads up to
// `newestRead`: newer, or no version at all; empty when it is read. An older
// program refuses a file with scenarios (version 3) this way rather than drop them.
QString versionProblem(double version, int newestRead = formatVersion);
// The one limit of an estimate file, for reading and writing alike: a larger
// file is refused before a byte of it is read, and never written. Written
// compact, it holds some 300,000 use cases with short names; no estimate needs
// that many, so one past it is a mistake to say plainly rather than to read.
inline constexpr qint64 maxFileSize = qint64(16) << 20; // 16 MiB
// Files are written indented, one key a line, to be read and compared as text,
// while that takes at most this much (a list of some 10,000 use cases); a larger
// estimate is written compact, in about 40 % of the bytes.
inline constexpr qint64 mostIndentedSize = qint64(1) << 20; // 1 MiB

// What a .ucp file holds: an estimate as a value (the window's EstimateDocument is
// the file it is shown from).
struct SavedEstimate {
    estimate::Inputs inputs;
    estimate::Sheet results;
    estimate::Details details;
    bool operator==(const SavedEstimate &) const = default;
};

// The document, or why there is none.
struct Opened {
    std::optional<SavedEstimate> document;
    QString error;
};

// The file's bytes. A result text holds digits, "-", "E" and at most one
// separator, which may be the one of the moment or, in a stale field, another:
// whichever it is, the file holds ".".
QByteArray toJson(const estimate::Inputs &inputs, const estimate::Fields &results,
                  const estimate::Details &details = {});
// Results come back showing `separator`.
Opened fromJson(const QByteArray &json, char32_t separator);
// The same through QJsonDocument alone, which fromJson falls back to for anything
// its own reading of the list (listreader) is not sure of; a test holds the two to
// the same results.
Opened fromJsonWhole(const QByteArray &json, char32_t separator);

Opened load(const QString &path, char32_t separator);
// Why `path` is not to be read, in the user's words, when it is there but no
// regular file (a FIFO would block the reading for good, a device might never
// end); empty otherwise, for the reading itself to say what else is wrong.
QString notRegularFile(const QString &path);
// Atomic: on failure the old file stays as it was, and so it does when the
// estimate would take more than maxFileSize. Returns the reason, or an empty text
// when the file was saved.
QString save(const QString &path, const estimate::Inputs &inputs, const estimate::Fields &results,
             const estimate::Details &details = {});

} // namespace estimatefile
