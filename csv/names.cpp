// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv/names.h"

#include "csv/csv.h"

#include <algorithm>
#include <cstddef>

namespace csv {

namespace {

// U+00C0 to U+00FF (UTF-8 0xC3 0x80 to 0xBF) as a plain lowered letter, or 0 to keep
// the letter as it is (Æ, Ð, ×, Ø, Þ, ß...).
constexpr char plainLetters[64 + 1] = "aaaaaa\0ceeeeiiii\0nooooo\0\0uuuuy\0\0"
                                      "aaaaaa\0ceeeeiiii\0nooooo\0\0uuuuy\0y";

// Edits (a letter added, dropped, changed or two swapped) from one name to the other.
std::size_t editDistance(const std::string &a, const std::string &b)
{
    // Cell d[i][j] holds the cost of turning the first i bytes of `a` into the first j bytes of
    // `b`. The extra row and column stand for an empty beginning, so an empty name costs the
    // length of the other.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            // Two neighbours in swapped order count as one edit, not two: "mehtod" is 1 away from
            // "method". The guards keep i - 2 and j - 2 inside the table.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

} // namespace

std::string foldedName(std::string_view name)
{
    const std::string_view text = trimmed(name);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 'A' && c <= 'Z') {
            out += char(c - 'A' + 'a');
        } else if (c == 0xC3 && i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80
                   && plainLetters[static_cast<unsigned char>(text[i + 1]) & 0x3F] != '\0') {
            // The ++i takes the second byte of the pair as well: "é" is 0xC3 0xA9, 0xA9 & 0x3F is
            // 41, and entry 41 is 'e'.
            out += plainLetters[static_cast<unsigned char>(text[++i]) & 0x3F];
        } else {
            out += char(c);
        }
    }
    return out;
}

std::optional<std::string> closestName(std::string_view typed, const std::vector<std::string> &known)
{
    const std::string unknown = foldedName(typed);
    if (unknown.size() < 3)
        return std::nullopt;
    std::optional<std::string> best;
    // One past the largest distance accepted, so only 0 to 2 can win. A name at exactly 3 sets
    // `tie` while `best` is still empty, and a nearer one clears it.
    std::size_t bestDistance = 3;
    bool tie = false;
    for (const std::string &name : known) {
        const std::string folded = foldedName(name);
        // A typed beginning costs 1 however much is left out: "proj" reaches "project", while
        // "actors" begins actors-1, actors-2 and actors-3 alike and ends in a tie.
        const std::size_t distance = folded.starts_with(unknown) ? 1 : editDistance(unknown, folded);
        if (distance < bestDistance) {
            best = name;
            bestDistance = distance;
            tie = false;
        } else if (distance == bestDistance) {
            tie = true;
        }
    }
    if (tie)
        return std::nullopt;
    return best;
}

} // namespace csv
