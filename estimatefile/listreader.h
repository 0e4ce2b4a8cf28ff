// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The list of actors and use cases read straight from a file's bytes: it is
// nearly all of a large file, and Qt's parser, building a QJsonObject for each of
// 100,000 items, took most of the opening. Only what this reading is sure of is
// taken: plain JSON, every item well formed and within the rules. Anything else
// (a repeated "inventory" or list, a nested value in an item, a lone surrogate,
// a number with a fraction or an exponent, an item that would be refused...)
// gives nothing, and the whole file goes through QJsonDocument as before, which
// words the refusal. So a file opens, or is refused, alike either way.

#include "estimate/inventory.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <vector>

namespace estimatefile {

struct ReadLists {
    std::vector<estimate::Actor> actors;
    std::vector<estimate::UseCase> useCases;
    // The file with both lists written as [], for QJsonDocument to read the rest.
    QByteArray rest;
};

// Both lists of the root's "inventory", when each is there once and reads whole.
std::optional<ReadLists> readLists(QByteArrayView json);

} // namespace estimatefile
