// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A file that is never written: a head, a body repeated some number of times and
// a tail, produced as they are read. A reader's tests and benchmarks feed it
// hundreds of megabytes, or a token that never ends, without the disk or the
// memory holding them. The body may differ at each repeat (ids numbered apart).

#include <QByteArray>
#include <QIODevice>

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>

class GeneratedStream : public QIODevice
{
public:
    using Body = std::function<QByteArray(qint64 repeat)>;

    GeneratedStream(QByteArray head, Body body, qint64 repeats, QByteArray tail)
        : body(std::move(body))
        , tail(std::move(tail))
        , repeats(repeats)
        , part(std::move(head))
    {
        open(QIODevice::ReadOnly);
    }
    GeneratedStream(QByteArray head, QByteArray body, qint64 repeats, QByteArray tail)
        : GeneratedStream(
            std::move(head), [body](qint64) { return body; }, repeats, std::move(tail))
    { }

    bool isSequential() const override { return true; }
    bool atEnd() const override { return finished && offset == part.size() && QIODevice::bytesAvailable() == 0; }
    // How many bytes were handed over: where a reader stopped.
    qint64 produced() const { return handedOver; }

protected:
    qint64 readData(char *data, qint64 most) override
    {
        qint64 written = 0;
        while (written < most) {
            if (offset == part.size() && !next())
                break;
            const qint64 count = std::min(most - written, part.size() - offset);
            std::memcpy(data + written, part.constData() + offset, std::size_t(count));
            written += count;
            offset += count;
        }
        handedOver += written;
        return written;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    Body body;
    QByteArray tail;
    qint64 repeats;
    QByteArray part; // the head, a repeat of the body or the tail, as far as `offset`
    qint64 offset = 0;
    qint64 repeat = 0;
    qint64 handedOver = 0;
    bool finished = false;

    bool next()
    {
        if (finished)
            return false;
        offset = 0;
        if (repeat < repeats)
            part = body(repeat++);
        else {
            part = tail;
            finished = true;
        }
        return true;
    }
};
