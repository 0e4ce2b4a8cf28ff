#include "estimate/inventory.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <set>
#include <string>

namespace estimate {

const char *const actorRule
    = "Atores: por uma interface de programação (API), simples (peso 1); por um protocolo, um terminal de "
      "texto ou um banco de dados, médio (peso 2); por uma interface gráfica ou web, complexo (peso 3).";
const char *const useCaseRule = "Casos de uso, pelas transações do fluxo principal e dos alternativos: de 1 a 3, "
                                "simples; de 4 a 7, médio; 8 ou mais, complexo.";

Complexity classify(ActorInterface interface)
{
    switch (interface) {
    case ActorInterface::Api:
        return Complexity::Simple;
    case ActorInterface::Protocol:
        return Complexity::Average;
    case ActorInterface::Gui:
        break;
    }
    return Complexity::Complex;
}

Complexity classify(std::int64_t transactions)
{
    if (transactions <= mostSimpleTransactions)
        return Complexity::Simple;
    if (transactions <= mostAverageTransactions)
        return Complexity::Average;
    return Complexity::Complex;
}

bool onBoundary(std::int64_t transactions)
{
    return classify(transactions - 1) != classify(transactions)
        || (transactions + 1 <= mostTransactions && classify(transactions + 1) != classify(transactions));
}

Complexity classOf(const Actor &actor)
{
    return actor.setByHand.value_or(classify(actor.interface));
}

Complexity classOf(const UseCase &useCase)
{
    return useCase.setByHand.value_or(classify(useCase.transactions));
}

namespace {

template <typename Item> ClassTotals totalsOf(const std::vector<Item> &items)
{
    ClassTotals result {};
    for (const Item &item : items)
        ++result[std::size_t(classOf(item))];
    return result;
}

std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

template <typename Item> std::vector<std::string> repeatedNamesOf(const std::vector<Item> &items)
{
    std::set<std::string_view> seen;
    std::set<std::string_view> reported;
    std::vector<std::string> result;
    for (const Item &item : items) {
        const std::string_view name = trimmed(item.name);
        if (!seen.insert(name).second && reported.insert(name).second)
            result.emplace_back(name);
    }
    return result;
}

struct Word {
    const char *key;
    const char *name;
};
constexpr std::array<Word, 3> classWords {{{"simple", "simples"}, {"average", "médio"}, {"complex", "complexo"}}};
constexpr std::array<Word, 3> interfaceWords {{
    {"api", "API"},
    {"protocol", "protocolo, terminal ou banco de dados"},
    {"gui", "interface gráfica ou web"},
}};

std::optional<std::size_t> indexOfKey(const std::array<Word, 3> &words, std::string_view key)
{
    key = trimmed(key);
    for (std::size_t i = 0; i < words.size(); ++i)
        if (key == words[i].key)
            return i;
    return std::nullopt;
}

} // namespace

ClassTotals totals(const std::vector<Actor> &actors)
{
    return totalsOf(actors);
}

ClassTotals totals(const std::vector<UseCase> &useCases)
{
    return totalsOf(useCases);
}

Counts countsOf(const ClassTotals &totals)
{
    Counts counts {};
    for (std::size_t row = 0; row < counts.size(); ++row)
        counts[row] = std::int32_t(std::min<std::int64_t>(totals[row], std::numeric_limits<std::int32_t>::max()));
    return counts;
}

std::vector<std::string> repeatedNames(const std::vector<Actor> &actors)
{
    return repeatedNamesOf(actors);
}

std::vector<std::string> repeatedNames(const std::vector<UseCase> &useCases)
{
    return repeatedNamesOf(useCases);
}

const char *className(Complexity complexity)
{
    return classWords[std::size_t(complexity)].name;
}

const char *classKey(Complexity complexity)
{
    return classWords[std::size_t(complexity)].key;
}

std::optional<Complexity> complexityFromKey(std::string_view key)
{
    if (const auto index = indexOfKey(classWords, key))
        return complexities[*index];
    return std::nullopt;
}

const char *interfaceName(ActorInterface interface)
{
    return interfaceWords[std::size_t(interface)].name;
}

const char *interfaceKey(ActorInterface interface)
{
    return interfaceWords[std::size_t(interface)].key;
}

std::optional<ActorInterface> interfaceFromKey(std::string_view key)
{
    if (const auto index = indexOfKey(interfaceWords, key))
        return ActorInterface(*index);
    return std::nullopt;
}

std::string boundaryNote(std::int64_t transactions)
{
    if (transactions < fewestTransactions || transactions > mostTransactions || !onBoundary(transactions))
        return {};
    const Complexity own = classify(transactions);
    const bool fewerChanges = classify(transactions - 1) != own;
    const Complexity other = classify(fewerChanges ? transactions - 1 : transactions + 1);
    return std::to_string(transactions) + " transações: com uma a " + (fewerChanges ? "menos" : "mais") + " seria "
        + className(other) + ".";
}

TransactionsReading readTransactions(std::string_view text)
{
    const std::string_view typed = trimmed(text);
    const std::string range
        = "um número inteiro de " + std::to_string(fewestTransactions) + " a " + std::to_string(mostTransactions);
    if (typed.empty())
        return {std::nullopt, "Informe o número de transações (" + range + ")."};
    const std::string refused = "«" + std::string(typed) + "» não vale como transações: ";
    std::string_view digits = typed;
    const bool negative = digits.front() == '-';
    if (negative || digits.front() == '+')
        digits.remove_prefix(1);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return {std::nullopt, refused + "informe " + range + "."};
    std::int64_t value = 0;
    const bool tooLong = std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc();
    if (negative || (!tooLong && value < fewestTransactions))
        return {std::nullopt,
                refused + "um caso de uso tem ao menos " + std::to_string(fewestTransactions) + " transação."};
    if (tooLong || value > mostTransactions)
        return {std::nullopt, refused + "o máximo é " + std::to_string(mostTransactions) + "."};
    return {value, {}};
}

} // namespace estimate
