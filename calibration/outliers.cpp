// SPDX-License-Identifier: GPL-3.0-or-later
#include "calibration/outliers.h"

#include "calibration/figures.h"
#include "estimate/batchcolumns.h"
#include "language/language.h"

#include <string_view>

namespace calibration {

namespace {

// "1,234" beside a "." separator, "1.234" beside a ",".
std::string countText(std::size_t count, char32_t separator)
{
    // The grouping mark is whichever of "." and "," the decimals don't use, so a count can't be
    // misread as a fraction.
    const char mark = separator == U',' ? '.' : ',';
    std::string digits = std::to_string(count);
    // Works from the right, so an insertion never shifts the places still to be visited: 1234567
    // becomes 1234,567 and then 1,234,567. Three digits or fewer stay as they are.
    for (std::size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, 1, mark);
    return digits;
}

// Shared by both overloads: `projects` needs only size(), ptuc(i) and actualHours(i), while names
// and lines come through the callables because the two sources differ there.
template <typename Projects, typename NameOf, typename LineOf>
std::string warning(const Calibration &figures, const Projects &projects, const NameOf &nameOf, const LineOf &lineOf,
                    char32_t separator)
{
    // With quartiles 10 and 14 the spread is 4 and the bounds are -2 and 26, so no positive rate
    // is too low. With equal quartiles both bounds meet, and any other rate is out.
    const long double spread = figures.p75 - figures.p25;
    const long double low = figures.p25 - outlierRanges * spread;
    const long double high = figures.p75 + outlierRanges * spread;
    std::string far;
    std::size_t count = 0;
    for (std::size_t i = 0; i < projects.size(); ++i) {
        const long double rate = projects.actualHours(i) / projects.ptuc(i);
        // The bounds themselves still count as inside.
        if (rate >= low && rate <= high)
            continue;
        // Counting goes on past the limit because the total opens the message and gives the
        // remainder: 12 outliers give ten names and "… e mais 2".
        if (++count > mostOutliersNamed)
            continue;
        const std::string_view name = nameOf(i);
        // A project without a name is called by its position, counted from 1.
        std::string named = name.empty()
            ? language::arg(language::translate("calibration", "projeto %1"), {std::to_string(i + 1)})
            : estimate::quoted(name);
        if (const std::size_t line = lineOf(i))
            named += " " + language::arg(language::translate("calibration", "(linha %1)"), {std::to_string(line)});
        far += (count > 1 ? ", " : "")
            + language::arg(language::translate("calibration", "%1 com %2 h/ponto"),
                            {named, rateText(rate, separator)});
    }
    if (!count)
        return {};
    if (count > mostOutliersNamed)
        far += " "
            + language::arg(language::translate("calibration", "… e mais %1"),
                            {countText(count - mostOutliersNamed, separator)});
    // Two whole sentences, since verbs and pronouns change with the number. The 3 is written into
    // both, so it must change together with outlierRanges.
    const std::string pattern = count == 1
        ? language::translate("calibration",
                              "%1 projeto leva muito mais ou muito menos horas por ponto que os outros (além de 3 "
                              "intervalos interquartis a partir dos quartis %2 e %3): %4; a taxa mediana resiste a "
                              "ele, MAE e MMRE o contam por inteiro")
        : language::translate("calibration",
                              "%1 projetos levam muito mais ou muito menos horas por ponto que os outros (além de 3 "
                              "intervalos interquartis a partir dos quartis %2 e %3): %4; a taxa mediana resiste a "
                              "eles, MAE e MMRE os contam por inteiro");
    return language::arg(
        pattern, {std::to_string(count), rateText(figures.p25, separator), rateText(figures.p75, separator), far});
}

// A vector of projects read as the columns are.
struct Listed {
    // Only a reference: the vector must outlive this view, which here lasts for one call.
    const std::vector<Project> &projects;
    std::size_t size() const { return projects.size(); }
    long double ptuc(std::size_t i) const { return projects[i].ptuc; }
    long double actualHours(std::size_t i) const { return projects[i].actualHours; }
};

} // namespace

std::string outlierWarning(const Calibration &figures, const std::vector<Project> &projects, char32_t separator)
{
    return warning(
        figures, Listed {projects}, [&](std::size_t i) { return std::string_view(projects[i].name); },
        [&](std::size_t i) { return projects[i].line; }, separator);
}

std::string outlierWarning(const Calibration &figures, const ProjectColumns &projects, char32_t separator)
{
    // The columns are given no line numbers here, so 0 leaves the "(linha …)" part out.
    return warning(
        figures, projects, [&](std::size_t i) { return projects.name(i); }, [](std::size_t) { return std::size_t(0); },
        separator);
}

} // namespace calibration
