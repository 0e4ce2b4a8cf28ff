// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/language.h"

#include <atomic>
#include <unordered_map>

namespace language {

namespace {
std::atomic<Translator> installed {nullptr};
std::atomic<unsigned> installations {0};
std::atomic<bool> apart {false};
thread_local bool inMessages = false;
} // namespace

void installTranslator(Translator translator, bool messagesApart)
{
    installed.store(translator, std::memory_order_release);
    apart.store(messagesApart, std::memory_order_release);
    // The count goes up last: a thread that acquires the new number in translateKept also sees the
    // new translator, so it cannot refill its cleared texts from the old one.
    installations.fetch_add(1, std::memory_order_release);
}

Messages::Messages(bool messages)
    : before(inMessages)
{
    inMessages = messages;
}

Messages::~Messages()
{
    // Back to what the enclosing Messages set, not to false: when a Messages(false) inside a
    // Messages(true) ends, the thread words messages again.
    inMessages = before;
}

bool wordingMessages()
{
    return inMessages;
}

bool messagesApart()
{
    return apart.load(std::memory_order_acquire);
}

unsigned generation()
{
    return installations.load(std::memory_order_acquire);
}

std::string translate(const char *context, const char *source)
{
    if (const Translator translator = installed.load(std::memory_order_acquire)) {
        std::string text = translator(context, source);
        if (!text.empty())
            return text;
    }
    return source;
}

const std::string &translateKept(const char *context, const char *source)
{
    struct Kept {
        unsigned generation = 0;
        std::unordered_map<const char *, std::string> texts; // by the literal's address
    };
    thread_local Kept keptByWording[2]; // the output's, the messages'
    // Two maps for each thread, as a translator may word the same literal differently in a message
    // and in the output.
    Kept &kept = keptByWording[inMessages ? 1 : 0];
    if (const unsigned now = generation(); kept.generation != now) {
        kept.texts.clear();
        kept.generation = now;
    }
    // Found by address, not by characters: the source must stay in place while it is kept, as a
    // literal does.
    const auto found = kept.texts.find(source);
    if (found != kept.texts.end())
        return found->second;
    // Later insertions in an unordered_map do not move its elements, so a reference given stays
    // good until the clear above.
    return kept.texts.emplace(source, translate(context, source)).first->second;
}

std::string arg(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    std::string out;
    out.reserve(pattern.size() + 16 * values.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // One digit is read, so "%10" is %1 and then a 0. With the single value "3", "%1 de %2"
        // gives "3 de %2".
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto n = std::size_t(pattern[i + 1] - '1');
            if (n < values.size()) {
                out += *(values.begin() + n);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace language
