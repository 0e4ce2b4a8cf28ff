// SPDX-License-Identifier: GPL-3.0-or-later
#include "estimate/comparison.h"

#include "csv/csv.h"
#include "estimate/plan.h"
#include "estimate/productivity.h"
#include "estimate/sensitivity.h"
#include "language/language.h"
#include "numbers/numbers.h"

#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace estimate {

namespace {

// Builds a Comparison by walking two estimates field by field. compare() sends inputs, properties
// and reasons through a Differences writer, which appends an entry only when the two values are
// unequal, so an empty list means that part matches. List items are first paired by name and
// occurrence, and the same writer then records what changed within a pair. Results work
// differently: both sides are recalculated and a row is kept for every field, with the delta taken
// where both sides give a number. Entries keep the order of the calls.
constexpr std::array<const char *, 6> rowKeys {"UAW simple", "UAW average", "UAW complex",
                                               "UUC simple", "UUC average", "UUC complex"};
// Parallel to rowKeys, index by index: 0 to 2 are actors, 3 to 5 use cases. The texts are only
// marked for translation here; the lookup happens when a difference is written.
constexpr std::array<const char *, 6> rowNames {
    UCP_TRANSLATE_NOOP("estimate", "Atores simples"),      UCP_TRANSLATE_NOOP("estimate", "Atores médios"),
    UCP_TRANSLATE_NOOP("estimate", "Atores complexos"),    UCP_TRANSLATE_NOOP("estimate", "Casos de uso simples"),
    UCP_TRANSLATE_NOOP("estimate", "Casos de uso médios"), UCP_TRANSLATE_NOOP("estimate", "Casos de uso complexos"),
};

// Holds nothing but the separator. The target list is an argument, so one object serves the
// inputs, properties, reasons and each item's attributes. Names must be passed untranslated,
// because the methods translate them once they know the values differ.
class Differences
{
public:
    explicit Differences(char32_t separator)
        : separator(separator)
    { }

    // The same strings go to programs and to people, so this suits free text that has no key or
    // separator.
    void text(std::vector<Difference> &out, std::string key, const char *name, const std::string &a,
              const std::string &b) const
    {
        if (a != b)
            out.push_back({std::move(key), translated(name), a, b, a, b, false});
    }
    void integer(std::vector<Difference> &out, std::string key, const char *name, std::int64_t a, std::int64_t b) const
    {
        if (a != b)
            out.push_back({std::move(key), translated(name), std::to_string(a), std::to_string(b), std::to_string(a),
                           std::to_string(b), true});
    }
    // Optionals compare as a whole: two empty sides are equal, while empty against a value is a
    // difference whose empty side becomes "". With a comma as separator, 23.5 is written "23.5"
    // for programs and "23,5" for people.
    void decimal(std::vector<Difference> &out, std::string key, const char *name, const std::optional<long double> &a,
                 const std::optional<long double> &b) const
    {
        if (a == b)
            return;
        const auto text = [](const std::optional<long double> &v, char32_t mark) {
            return v ? numbers::decimalText(*v, mark) : std::string();
        };
        out.push_back({std::move(key), translated(name), text(a, U'.'), text(b, U'.'), text(a, separator),
                       text(b, separator), true});
    }
    // Where programs read a key and people a name.
    void named(std::vector<Difference> &out, std::string key, const char *name, const std::string &a,
               const std::string &b, const std::string &shownA, const std::string &shownB) const
    {
        // Equality is decided on the keys alone, so the wording of a translation can neither
        // create nor hide a difference.
        if (a != b)
            out.push_back({std::move(key), translated(name), a, b, shownA, shownB, false});
    }

private:
    char32_t separator;
};

// Fixed whatever the user's language; both words are among the method names the batch columns
// accept.
std::string methodKey(Method method)
{
    return method == Method::Karner ? "karner" : "adaptado";
}

// Empty stands for a class left to the rule; handName gives people words for the same case.
std::string handKey(const std::optional<Complexity> &set)
{
    return set ? classKey(*set) : "";
}

std::string handName(const std::optional<Complexity> &set)
{
    return set ? className(*set) : translated(UCP_TRANSLATE_NOOP("estimate", "pela regra"));
}

// The shown names are made only for what differs: most items of a long list do not.
template <typename Item>
void attributesOf(const Differences &diff, const Item &a, const Item &b, std::vector<Difference> &out)
{
    // Must be resolved at compile time: the branch not taken is discarded for that Item, so each
    // item type needs only the members its own branch reads.
    if constexpr (std::is_same_v<Item, Actor>) {
        if (a.interface != b.interface)
            diff.named(out, "interface", UCP_TRANSLATE_NOOP("estimate", "Interface"), interfaceKey(a.interface),
                       interfaceKey(b.interface), interfaceName(a.interface), interfaceName(b.interface));
    } else {
        diff.integer(out, "transactions", UCP_TRANSLATE_NOOP("estimate", "Transações"), a.transactions, b.transactions);
    }
    // Compares the class each item ends up with, separately from how it was set. A use case whose
    // transactions changed can therefore yield one entry or two, depending on whether its class
    // moved as well.
    if (const Complexity ca = classOf(a), cb = classOf(b); ca != cb)
        diff.named(out, "class", UCP_TRANSLATE_NOOP("estimate", "Classe"), classKey(ca), classKey(cb), className(ca),
                   className(cb));
    if (a.setByHand != b.setByHand)
        diff.named(out, "set-by-hand", UCP_TRANSLATE_NOOP("estimate", "Classe à mão"), handKey(a.setByHand),
                   handKey(b.setByHand), handName(a.setByHand), handName(b.setByHand));
    diff.text(out, "note", UCP_TRANSLATE_NOOP("estimate", "Nota"), a.note, b.note);
}

// Pairs the k-th item of a name in A with the k-th of that name in B.
template <typename Item>
void compareItems(const Differences &diff, ItemKind kind, const std::vector<Item> &a, const std::vector<Item> &b,
                  Comparison &out)
{
    // Indices are pushed in ascending order, so entry k is the k-th item of that name. Example: A
    // is Login, Login, Pay and B is Login, Pay, Pay. A's first Login pairs with B's index 0, its
    // second finds no partner and is removed, its Pay pairs with index 1, and B's index 2 is added
    // with occurrence 1.
    std::unordered_map<std::string_view, std::vector<std::size_t>> inB;
    inB.reserve(b.size());
    for (std::size_t i = 0; i < b.size(); ++i)
        inB[csv::trimmedText(b[i].name)].push_back(i);
    // Keys are views rather than copies, so the item names must stay unchanged while these maps
    // are in use.
    std::unordered_map<std::string_view, std::size_t> seen;
    seen.reserve(a.size());
    std::vector<bool> paired(b.size(), false);
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::string_view name = csv::trimmedText(a[i].name);
        // A name not met before starts at 0, so the post-increment gives this item's occurrence
        // and counts it for the next one.
        const std::size_t occurrence = seen[name]++;
        ItemDifference item {kind, std::string(name), occurrence, i, std::nullopt, {}};
        const auto match = inB.find(name);
        // The end test has to come first, since the second half dereferences the match.
        if (match == inB.end() || occurrence >= match->second.size()) {
            out.removed.push_back(std::move(item));
            continue;
        }
        const std::size_t j = match->second[occurrence];
        paired[j] = true;
        item.inB = j;
        attributesOf(diff, a[i], b[j], item.attributes);
        // A pair without differing attributes is dropped. Positions are not compared, so
        // reordering a list is not a change.
        if (!item.attributes.empty())
            out.changed.push_back(std::move(item));
    }
    // The counts restart for B. The loop below advances them for paired items too, so an added
    // item's occurrence is its place among all of B's items of that name.
    seen.clear();
    for (std::size_t j = 0; j < b.size(); ++j) {
        const std::string_view name = csv::trimmedText(b[j].name);
        const std::size_t occurrence = seen[name]++;
        if (!paired[j])
            out.added.push_back({kind, std::string(name), occurrence, std::nullopt, j, {}});
    }
}

// One side's calculated sheet, with planned hours only when there is both a PTUC and a rate to
// turn it into hours.
struct Computed {
    Sheet sheet;
    std::optional<long double> plannedHours;
};

Computed computed(const Compared &side, char32_t separator)
{
    Computed result {calculated(side.inputs, separator), std::nullopt};
    // The PTUC is read back from its shown text, so the plan starts from the figure the user sees.
    // The separator must be the one the sheet was calculated with, or the text could be misread.
    const std::optional<long double> ptuc = numbers::shownValue(result.sheet.shown(Field::Ptuc), separator);
    if (ptuc) {
        const PlanHeadline headline
            = planHeadline(*ptuc, side.details.effort, productivity(side.inputs.environmental).hoursPerPoint);
        // Without a rate the headline's hours are not used, and the side is reported as having
        // none.
        if (headline.rate)
            result.plannedHours = headline.figures.hours;
    }
    return result;
}

} // namespace

std::string itemKindName(ItemKind kind)
{
    return kind == ItemKind::Actor ? translated(UCP_TRANSLATE_NOOP("estimate", "ator"))
                                   : translated(UCP_TRANSLATE_NOOP("estimate", "caso de uso"));
}

const char *itemKindKey(ItemKind kind)
{
    return kind == ItemKind::Actor ? "actor" : "use case";
}

std::string deltaText(const ResultDifference &result, char32_t separator)
{
    if (!result.delta)
        return {};
    // The key picks the format, so this literal must match the one compare() gives its last row.
    return result.key == "planned-hours" ? signedHoursText(*result.delta, separator)
                                         : signedPointsText(*result.delta, separator);
}

// compare() still lists these rows; leaving them out is up to the caller.
bool repeatsAnother(const ResultDifference &result)
{
    return result.key == keyOf(Field::PtnaTpnaa) || result.key == keyOf(Field::PtnaTpnauc);
}

Comparison compare(const Compared &a, const Compared &b, char32_t separator)
{
    Comparison out;
    const Differences diff(separator);

    diff.named(out.inputs, "method", UCP_TRANSLATE_NOOP("estimate", "Método"), methodKey(a.inputs.method),
               methodKey(b.inputs.method), methodWithWeights(a.inputs.method), methodWithWeights(b.inputs.method));
    // Row 4, for instance, is "UUC average" and reads useCases[1].
    for (std::size_t row = 0; row < 6; ++row) {
        const auto count
            = [&](const Inputs &inputs) { return row < 3 ? inputs.actors[row] : inputs.useCases[row - 3]; };
        diff.integer(out.inputs, rowKeys[row], rowNames[row], count(a.inputs), count(b.inputs));
    }
    // Factor and rating share an index, so the ratings must be stored in the order of the factor
    // table.
    for (std::size_t i = 0; i < environmentalFactors.size(); ++i)
        diff.integer(out.inputs, std::string(codeOf(environmentalFactors[i])), environmentalFactors[i].label,
                     a.inputs.environmental[i], b.inputs.environmental[i]);
    for (std::size_t i = 0; i < technicalFactors.size(); ++i)
        diff.integer(out.inputs, std::string(codeOf(technicalFactors[i])), technicalFactors[i].label,
                     a.inputs.technical[i], b.inputs.technical[i]);

    const EffortPlan &planA = a.details.effort;
    const EffortPlan &planB = b.details.effort;
    diff.named(out.inputs, "rate", UCP_TRANSLATE_NOOP("estimate", "Fonte das horas por ponto"),
               rateSourceKey(planA.rate), rateSourceKey(planB.rate), rateSourceName(planA.rate),
               rateSourceName(planB.rate));
    diff.decimal(out.inputs, "typed-rate", UCP_TRANSLATE_NOOP("estimate", "Horas por ponto digitadas"), planA.typedRate,
                 planB.typedRate);
    diff.decimal(out.inputs, "hours-per-day", UCP_TRANSLATE_NOOP("estimate", "Horas por dia"),
                 planA.workload.hoursPerDay, planB.workload.hoursPerDay);
    diff.decimal(out.inputs, "hours-per-month", UCP_TRANSLATE_NOOP("estimate", "Horas por mês"),
                 planA.workload.hoursPerMonth, planB.workload.hoursPerMonth);
    diff.decimal(out.inputs, "cost-per-hour", UCP_TRANSLATE_NOOP("estimate", "Custo por hora"),
                 planA.workload.costPerHour, planB.workload.costPerHour);
    diff.text(out.inputs, "currency", UCP_TRANSLATE_NOOP("estimate", "Moeda"), planA.workload.currency,
              planB.workload.currency);
    // Reduces a calibration to its rate, or to none, so that two plans can be compared on the
    // number alone.
    const auto calibrated = [](const EffortPlan &plan) {
        return plan.calibration ? std::optional(plan.calibration->rate) : std::nullopt;
    };
    // Tests the whole calibration and its source, because equal rates can rest on different
    // projects.
    if (planA.calibration != planB.calibration || planA.calibrationSource != planB.calibrationSource) {
        const char *const name = UCP_TRANSLATE_NOOP("estimate", "Calibração (horas por ponto)");
        // Both branches write the key "calibration", but only this one is numeric, so a reader
        // must check that flag before parsing. In the other branch the same rate drawn from 5 and
        // from 8 projects of "x" appears as "x (5)" and "x (8)". If neither side is calibrated,
        // both texts are empty and nothing is added.
        if (calibrated(planA) != calibrated(planB)) {
            diff.decimal(out.inputs, "calibration", name, calibrated(planA), calibrated(planB));
        } else {
            // The same median from other projects still differs: said by where each came from.
            const auto from = [](const EffortPlan &plan) {
                return plan.calibrationSource + " (" + std::to_string(plan.calibration->projects) + ")";
            };
            diff.text(out.inputs, "calibration", name, planA.calibration ? from(planA) : std::string(),
                      planB.calibration ? from(planB) : std::string());
        }
    }
    diff.decimal(out.inputs, "actual-hours", UCP_TRANSLATE_NOOP("estimate", "Horas reais"), planA.actualHours,
                 planB.actualHours);

    // Both calls append to the same three lists, actors first. An item's inA and inB are positions
    // in the list of its own kind, so they mean nothing without the kind.
    compareItems(diff, ItemKind::Actor, a.details.inventory.actors, b.details.inventory.actors, out);
    compareItems(diff, ItemKind::UseCase, a.details.inventory.useCases, b.details.inventory.useCases, out);

    const Properties &pa = a.details.properties;
    const Properties &pb = b.details.properties;
    diff.text(out.properties, "project", UCP_TRANSLATE_NOOP("estimate", "Projeto"), pa.project, pb.project);
    diff.text(out.properties, "estimator", UCP_TRANSLATE_NOOP("estimate", "Estimador"), pa.estimator, pb.estimator);
    diff.text(out.properties, "date", UCP_TRANSLATE_NOOP("estimate", "Data"), pa.date, pb.date);
    diff.text(out.properties, "notes", UCP_TRANSLATE_NOOP("estimate", "Notas"), pa.notes, pb.notes);
    // Reasons are one flat array, environmental factors first: with eight of those, index 8 is the
    // first technical factor.
    for (std::size_t i = 0; i < a.details.reasons.size(); ++i) {
        const Factor &factor = i < environmentalFactors.size() ? environmentalFactors[i]
                                                               : technicalFactors[i - environmentalFactors.size()];
        diff.text(out.reasons, "reason " + std::string(codeOf(factor)), factor.label, a.details.reasons[i],
                  b.details.reasons[i]);
    }

    const Computed ca = computed(a, separator);
    const Computed cb = computed(b, separator);
    // Fields are numbered from 1, and a row is added even when both sides agree.
    for (int number = 1; number <= fieldCount; ++number) {
        const Field field = fieldAt(number);
        ResultDifference result {keyOf(field),
                                 fieldName(field),
                                 ca.sheet.shown(field),
                                 cb.sheet.shown(field),
                                 numbers::shownValue(ca.sheet.shown(field), separator),
                                 numbers::shownValue(cb.sheet.shown(field), separator),
                                 std::nullopt};
        // Subtracts the values read from the shown texts, so the delta agrees with the two figures
        // displayed: 10.5 against 12 gives 1.5. A field that shows no number on either side keeps
        // an empty delta.
        if (result.a && result.b)
            result.delta = *result.b - *result.a;
        out.results.push_back(std::move(result));
    }
    // Not a sheet field, so it is built by hand and goes last. Its values and delta come from the
    // hours as computed, not from their text.
    ResultDifference planned {"planned-hours",
                              UCP_TRANSLATE_NOOP("estimate", "Esforço planejado (h)"),
                              ca.plannedHours ? hoursText(*ca.plannedHours, separator) : std::string(),
                              cb.plannedHours ? hoursText(*cb.plannedHours, separator) : std::string(),
                              ca.plannedHours,
                              cb.plannedHours,
                              std::nullopt};
    if (planned.a && planned.b)
        planned.delta = *planned.b - *planned.a;
    out.results.push_back(std::move(planned));
    return out;
}

} // namespace estimate
