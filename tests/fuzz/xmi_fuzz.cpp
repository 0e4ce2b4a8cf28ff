// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the UML model reader: whatever the bytes, reading gives
// the items or an error naming the file, never both; a model read has
// a use case, every item a name of at most the longest kept and a line of the
// file, transactions within the rule, and a guessed interface is the graphical
// one; and the reading is the same however the device hands the bytes over, a
// few at a time or all at once (refused or not, and what is read), which the
// reader's feeding by chunks relies on.
//
// Input: the first byte picks how many bytes a read gives (1 to 256); the rest is the file.

#include "imports/xmi.h"
#include "tests/fuzz/InventoryChecks.h"

#include <QBuffer>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void require(bool holds, const char *property)
{
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}

// A buffer that hands over at most `most` bytes a read, as a pipe or a slow disk may.
class Trickle : public QBuffer
{
public:
    explicit Trickle(qint64 most)
        : most(most)
    { }

protected:
    qint64 readData(char *data, qint64 size) override { return QBuffer::readData(data, std::min(size, most)); }

private:
    qint64 most;
};

// Refused both (Qt words a broken byte differently by where a read ends), or the same items.
bool sameReading(const imports::Imported &a, const imports::Imported &b)
{
    if (!a.ok() || !b.ok())
        return a.ok() == b.ok();
    return a.actors == b.actors && a.useCases == b.useCases && a.warnings == b.warnings;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const qint64 most = qint64(data[0]) + 1;
    const QByteArray file(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    // XML ends a line at a line feed or a carriage return: at most this many lines.
    const std::size_t lines
        = std::size_t(std::count(file.begin(), file.end(), '\n') + std::count(file.begin(), file.end(), '\r')) + 1;

    QBuffer whole;
    whole.setData(file);
    whole.open(QIODevice::ReadOnly);
    const imports::Imported read = imports::readXmi(whole, "modelo.xmi");

    if (!read.ok()) {
        require(read.actors.empty() && read.useCases.empty() && read.warnings.empty(), "an error, and nothing read");
        require(read.error.starts_with("modelo.xmi"), "an error names the file");
    } else {
        require(!read.useCases.empty(), "a model read has a use case");
        estimate::Inventory inventory;
        for (const imports::ImportedActor &actor : read.actors) {
            require(!actor.actor.name.empty(), "an actor has a name");
            require(std::size_t(QString::fromStdString(actor.actor.name).toUcs4().size()) <= imports::longestXmiName,
                    "an actor's name is cut at the longest");
            require(actor.origin.line >= 1 && actor.origin.line <= lines, "an actor's line is the file's");
            require(!actor.interfaceGuessed || actor.actor.interface == estimate::ActorInterface::Gui,
                    "a guessed interface is graphical");
            require(!actor.remarks.empty(), "an actor's interface is told");
        }
        for (const imports::ImportedUseCase &useCase : read.useCases) {
            require(!useCase.useCase.name.empty(), "a use case has a name");
            require(std::size_t(QString::fromStdString(useCase.useCase.name).toUcs4().size())
                        <= imports::longestXmiName,
                    "a use case's name is cut at the longest");
            require(useCase.origin.line >= 1 && useCase.origin.line <= lines, "a use case's line is the file's");
            require(!useCase.remarks.empty(), "how the transactions came is told");
            inventory.useCases.push_back(useCase.useCase);
        }
        require(transactionsWithinTheRule(inventory), "transactions within the rule's range");
    }

    Trickle trickle(most);
    trickle.setData(file);
    trickle.open(QIODevice::ReadOnly);
    const imports::Imported again = imports::readXmi(trickle, "modelo.xmi");
    if (!sameReading(again, read))
        std::fprintf(stderr, "whole: %s\nby %lld bytes: %s\n", read.error.c_str(), static_cast<long long>(most),
                     again.error.c_str());
    require(sameReading(again, read), "the same reading, whatever the reads");
    return 0;
}
