// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A file that is never written: a head, a body repeated some number of times and
// a tail, produced as they are read. A reader's tests and benchmarks feed it
// hundreds of megabytes, or a token that never ends, without the disk or the
// memory holding them.

#include <QByteArray>
#include <QIODevice>

#include <algorithm>
#include <cstring>

class GeneratedStream : public QIODevice
{
public:
    GeneratedStream(QByteArray head, QByteArray body, qint64 repeats, QByteArray tail)
        : head(std::move(head))
        , body(std::move(body))
        , tail(std::move(tail))
        , repeats(repeats)
    {
        open(QIODevice::ReadOnly);
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return size() - produced + QIODevice::bytesAvailable(); }
    qint64 size() const override { return head.size() + body.size() * repeats + tail.size(); }

protected:
    qint64 readData(char *data, qint64 most) override
    {
        qint64 written = 0;
        while (written < most && produced < size()) {
            const QByteArray *part;
            qint64 offset;
            if (produced < head.size()) {
                part = &head;
                offset = produced;
            } else if (produced < head.size() + body.size() * repeats) {
                part = &body;
                offset = (produced - head.size()) % body.size();
            } else {
                part = &tail;
                offset = produced - head.size() - body.size() * repeats;
            }
            const qint64 count = std::min(most - written, part->size() - offset);
            std::memcpy(data + written, part->constData() + offset, std::size_t(count));
            written += count;
            produced += count;
        }
        return written;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray head, body, tail;
    qint64 repeats;
    qint64 produced = 0;
};
