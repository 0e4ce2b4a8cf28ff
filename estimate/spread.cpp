// SPDX-License-Identifier: GPL-3.0-or-later
#include "estimate/spread.h"

#include "language/language.h"

namespace estimate {

namespace {

// Judges a least and a most around a likely value and returns the first broken rule as a sentence,
// or an empty text. The use case check fills in the ends that are missing, names the use case and
// hands over to the general rule.
std::string spreadText(const char *text)
{
    return language::translate("range", text);
}

std::string number(std::int64_t value)
{
    return std::to_string(value);
}

} // namespace

std::string spreadProblem(std::string_view what, std::int64_t least, std::int64_t likely, std::int64_t most,
                          std::int64_t lowest, std::int64_t highest)
{
    const std::string name(what);
    if (least > most)
        return language::arg(
            spreadText(UCP_TRANSLATE_NOOP("range",
                                          "%1: o mínimo %2 passa do máximo %3; o mínimo não pode passar do "
                                          "máximo.")),
            {name, number(least), number(most)});
    // Comes after the test of the order, so the sentence can speak of a range: with limits of 0
    // and 5, 2 to 7 is refused here.
    if (least < lowest || most > highest)
        return language::arg(
            spreadText(UCP_TRANSLATE_NOOP("range", "%1: a faixa de %2 a %3 sai de %4 a %5, os valores que cabem aí.")),
            {name, number(least), number(most), number(lowest), number(highest)});
    if (likely < least || likely > most)
        return language::arg(spreadText(UCP_TRANSLATE_NOOP(
                                 "range", "%1: o valor provável %2 fica fora da faixa de %3 a %4; deve ficar nela.")),
                             {name, number(likely), number(least), number(most)});
    return {};
}

std::string useCaseSpreadProblem(const UseCase &useCase)
{
    if (!useCase.leastTransactions && !useCase.mostTransactions)
        return {};
    const std::string what
        = language::arg(spreadText(UCP_TRANSLATE_NOOP("range", "transações do caso de uso \"%1\"")), {useCase.name});
    // A missing end takes the likely number itself: 4 transactions with a most of 9 are judged as
    // 4 to 9.
    return spreadProblem(what, useCase.leastTransactions.value_or(useCase.transactions), useCase.transactions,
                         useCase.mostTransactions.value_or(useCase.transactions), fewestTransactions, mostTransactions);
}

} // namespace estimate
