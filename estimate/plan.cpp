// SPDX-License-Identifier: GPL-3.0-or-later
#include "estimate/plan.h"

#include "language/language.h"
#include "numbers/numbers.h"

namespace estimate {

namespace {

// Turns an effort plan and a PTUC into planning figures, the figures into translated texts, and
// the texts into plain lines. planHeadline picks the rate and computes, headlineTexts words the
// result, and headlineLines lays the words out; each step takes what the one before returned. The
// first two must be given the same plan, since headlineTexts reads the workload and the
// calibration from it again. Methods are named together with their use case weights, both in the
// headline and in the warning about a calibration counted under another method. Nothing is kept
// between calls.
std::string weightsList(const Weights &weights)
{
    return std::to_string(weights[0]) + ", " + std::to_string(weights[1]) + ", " + std::to_string(weights[2]);
}

} // namespace

std::string methodWithWeights(Method method)
{
    const MethodInfo &info = methodInfo(method);
    return language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "%1 (casos de uso %2)")),
                         {translated(info.name), weightsList(info.weights)});
}

std::string projectsMethodText(const Calibration &calibration)
{
    // Mixed is tested before the method, so a mixed calibration is not named by a single method
    // even when one is set.
    if (calibration.mixedMethods)
        return translated(UCP_TRANSLATE_NOOP("estimate", "os dois métodos"));
    if (!calibration.method)
        return translated(UCP_TRANSLATE_NOOP("estimate", "desconhecido"));
    return methodWithWeights(*calibration.method);
}

std::string methodWarning(const Calibration &calibration, Method method)
{
    // A mixed history warns whatever the estimate's method is, because part of its projects were
    // counted the other way.
    if (calibration.mixedMethods)
        return language::arg(
            translated(UCP_TRANSLATE_NOOP("estimate",
                                          "Atenção: a calibração mistura projetos contados com os dois métodos; "
                                          "suas horas por ponto não valem ao pé da letra para %1.")),
            {methodWithWeights(method)});
    // An unknown method gives no warning: without it there is nothing to compare. This test also
    // guards the dereference below.
    if (!calibration.method || *calibration.method == method)
        return {};
    return language::arg(translated(UCP_TRANSLATE_NOOP("estimate",
                                                       "Atenção: a calibração vem de projetos contados com %1 e esta "
                                                       "estimativa usa %2; suas horas por ponto não valem para ela.")),
                         {methodWithWeights(*calibration.method), methodWithWeights(method)});
}

PlanHeadline planHeadline(long double ptuc, const EffortPlan &plan, std::optional<std::int32_t> schneiderWinters)
{
    PlanHeadline headline;
    headline.source = plan.rate;
    headline.rate = planRate(plan, schneiderWinters);
    // Without a rate the figures keep their defaults, so a reader must look at rate before using
    // them.
    if (headline.rate)
        headline.figures = effortFigures(ptuc * *headline.rate, plan.workload);
    // The range depends on the calibration alone, not on the rate chosen, so a plan using another
    // source still gets one. With a PTUC of 100, a P25 of 20 and a P75 of 30, it runs from 2000 to
    // 3000 hours.
    if (plan.calibration) {
        headline.low = ptuc * plan.calibration->p25;
        headline.high = ptuc * plan.calibration->p75;
        headline.projects = plan.calibration->projects;
    }
    return headline;
}

HeadlineTexts headlineTexts(const PlanHeadline &headline, const EffortPlan &plan, Method method, char32_t separator,
                            std::string_view defaultCurrency)
{
    HeadlineTexts texts;
    texts.method = methodWithWeights(method);
    if (plan.calibration)
        texts.warning = methodWarning(*plan.calibration, method);
    // The number of projects is told only when the rate comes from the calibration; planHeadline
    // also fills it in for other sources, where it would mislead.
    const std::string source = headline.source == RateSource::Calibrated && headline.projects > 0
        ? language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "calibrada com %1 projetos concluídos")),
                        {std::to_string(headline.projects)})
        : rateSourceName(headline.source);
    // Method and warning are set before this return, so they survive it. Days, months, cost and
    // range stay empty, the range even when low and high are known.
    if (!headline.rate) {
        texts.effort = translated(UCP_TRANSLATE_NOOP("estimate", "sem horas por ponto para este projeto"));
        texts.source = source;
        return texts;
    }
    texts.effort = language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "%1 h")),
                                 {hoursText(headline.figures.hours, separator)});
    // The window's rate is its own name: "20 horas por ponto, 20,00 h por ponto" says it twice.
    texts.source = headline.source == RateSource::Window
        ? source
        : language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "%1, %2 h por ponto")),
                        {source, rateText(*headline.rate, separator)});
    texts.days = language::arg(
        translated(UCP_TRANSLATE_NOOP("estimate", "%1 pessoas-dia (%2 h por dia)")),
        {daysText(headline.figures, separator), numbers::decimalText(plan.workload.hoursPerDay, separator)});
    texts.months = language::arg(
        translated(UCP_TRANSLATE_NOOP("estimate", "%1 pessoas-mês (%2 h por mês)")),
        {monthsText(headline.figures, separator), numbers::decimalText(plan.workload.hoursPerMonth, separator)});
    // Dereferencing costPerHour relies on effortFigures giving a cost only when the workload has
    // an hourly one.
    if (headline.figures.cost)
        texts.cost = language::arg(
            translated(UCP_TRANSLATE_NOOP("estimate", "%1 (%2 por hora)")),
            {costText(headline.figures, plan.workload, separator, defaultCurrency),
             moneyText(*plan.workload.costPerHour, currencyOf(plan.workload, defaultCurrency), separator)});
    if (headline.low && headline.high)
        texts.range = language::arg(
            translated(UCP_TRANSLATE_NOOP("estimate", "de %1 a %2 h, pela metade central dos projetos concluídos")),
            {hoursText(*headline.low, separator), hoursText(*headline.high, separator)});
    return texts;
}

std::string headlineLines(const HeadlineTexts &texts)
{
    std::string lines
        = language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "Esforço planejado: %1")), {texts.effort}) + '\n';
    // A null pattern means the text is a whole line already and is only indented. The warning is
    // not added here: a caller that shows it takes it from texts.warning.
    const auto add = [&](const char *pattern, const std::string &text) {
        if (!text.empty())
            lines += "  " + (pattern ? language::arg(translated(pattern), {text}) : text) + '\n';
    };
    add(UCP_TRANSLATE_NOOP("estimate", "Taxa: %1"), texts.source);
    add(nullptr, texts.days);
    add(nullptr, texts.months);
    add(UCP_TRANSLATE_NOOP("estimate", "Custo: %1"), texts.cost);
    add(UCP_TRANSLATE_NOOP("estimate", "Faixa: %1"), texts.range);
    add(UCP_TRANSLATE_NOOP("estimate", "Método: %1"), texts.method);
    return lines;
}

} // namespace estimate
