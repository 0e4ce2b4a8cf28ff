#include "language/language.h"

#include <atomic>

namespace language {

namespace {
std::atomic<Translator> installed {nullptr};
}

void installTranslator(Translator translator)
{
    installed.store(translator, std::memory_order_release);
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

std::string arg(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    std::string out;
    out.reserve(pattern.size() + 16 * values.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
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
