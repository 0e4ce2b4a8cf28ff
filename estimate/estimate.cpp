// SPDX-License-Identifier: GPL-3.0-or-later
#include "estimate/estimate.h"

#include <cstring>

namespace estimate {

using numbers::wrapAdd;
using numbers::wrapMul;

std::string_view initialText(Field field)
{
    return field == Field::PtnaTpnaa || field == Field::PtnaTpnauc || field == Field::Ptna ? "0" : "";
}

Sheet::Sheet()
{
    for (int number = 1; number <= fieldCount; ++number)
        texts[std::size_t(number - 1)] = initialText(fieldAt(number));
}

std::string_view codeOf(const Factor &factor)
{
    const std::string_view label = factor.label;
    return label.substr(0, label.find(" - "));
}

std::string keyOf(Field field)
{
    return "Edit" + std::to_string(numberOf(field));
}

std::string translated(const char *text)
{
    return language::translate("estimate", text);
}

namespace {

// Whole sentences for the translator; `shown` gives them in the user's language.
std::string nameOf(Field field, bool shown)
{
    const auto text = [shown](const char *source) { return shown ? translated(source) : std::string(source); };
    const int number = numberOf(field);
    if (number >= 1 && number <= 3)
        return language::arg(text(UCP_TRANSLATE_NOOP("estimate", "Atores de peso %1")),
                             {std::to_string(actorWeights[std::size_t(number - 1)])});
    if (number >= 5 && number <= 7)
        return language::arg(text(UCP_TRANSLATE_NOOP("estimate", "Casos de Uso da linha %1")),
                             {std::to_string(number - 4)});
    for (const Factor &factor : environmentalFactors)
        if (factor.result == field)
            return text(fcaLine.partName) + ' ' + std::string(codeOf(factor));
    for (const Factor &factor : technicalFactors)
        if (factor.result == field)
            return text(fctLine.partName) + ' ' + std::string(codeOf(factor));
    switch (field) {
    case Field::Tpnaa:
    case Field::PtnaTpnaa:
        return text(UCP_TRANSLATE_NOOP("estimate", "TPNAA"));
    case Field::Tpnauc:
    case Field::PtnaTpnauc:
        return text(UCP_TRANSLATE_NOOP("estimate", "TPNAUC"));
    case Field::Ptna:
        return text(UCP_TRANSLATE_NOOP("estimate", "PTNA"));
    case Field::TotalEnvironmental:
        return text(fcaLine.totalName);
    case Field::Fca:
        return text(fcaLine.name);
    case Field::TotalTechnical:
        return text(fctLine.totalName);
    case Field::Fct:
        return text(fctLine.name);
    case Field::Ptuc:
        return text(UCP_TRANSLATE_NOOP("estimate", "PTUC"));
    case Field::Effort:
        return text(UCP_TRANSLATE_NOOP("estimate", "Esforço (h)"));
    default:
        return {};
    }
}

} // namespace

std::string fieldName(Field field)
{
    return nameOf(field, true);
}

std::string sourceFieldName(Field field)
{
    return nameOf(field, false);
}

long double weighted(Weight weight, std::int32_t rating)
{
    switch (weight) {
    case Weight::Half:
        return rating * 0.5L;
    case Weight::OneAndHalf:
        return rating * 1.5L;
    case Weight::One:
        return rating;
    case Weight::Double:
        return wrapMul(rating, 2);
    case Weight::Negated:
        return numbers::wrapNeg(rating);
    }
    return rating;
}

long double weightValue(Weight weight)
{
    return weighted(weight, 1);
}

namespace {

// The conversions every step uses: integers and decimals as text, and back.
void setInteger(Fields &fields, Field field, std::int32_t value)
{
    fields.setChars(field, numbers::integerChars(value).view());
}

void setDecimal(Fields &fields, Field field, long double value, char32_t separator)
{
    fields.setChars(field, numbers::decimalChars(value, separator).view());
}

std::int32_t readInteger(const Fields &fields, Field field)
{
    if (const std::string *text = fields.held(field))
        return numbers::readInteger(*text);
    return numbers::readInteger(fields.text(field));
}

long double readDecimal(const Fields &fields, Field field, char32_t separator)
{
    if (const std::string *text = fields.held(field))
        return numbers::readDecimal(*text, separator);
    return numbers::readDecimal(fields.text(field), separator);
}

// A field's text into another, as the window copies TPNAA and TPNAUC into the PTNA panel.
void copyText(Fields &fields, Field from, Field to)
{
    if (const std::string *text = fields.held(from))
        fields.setText(to, *text);
    else
        fields.setText(to, fields.text(from));
}

// A weighted rating's text, and the value it reads back as, depend on the weight,
// the rating and the separator alone: those of the ratings 0 to 5 are made once a
// thread for the separator of the moment, which spares a batch most of its
// conversions. Texts that would not read back (a separator that is a digit) leave
// the cache unused, so that such a step fails where it always did.
struct WeightedTexts {
    static constexpr std::size_t weights = std::size_t(Weight::Negated) + 1;
    char32_t separator = 0;
    bool built = false;
    bool usable = false;
    std::array<std::array<std::string, maxRating + 1>, weights> texts;
    std::array<std::array<long double, maxRating + 1>, weights> values {};
};

const WeightedTexts *weightedTexts(char32_t separator)
{
    thread_local WeightedTexts cache;
    if (!cache.built || cache.separator != separator) {
        cache.separator = separator;
        cache.built = true;
        cache.usable = true;
        try {
            for (std::size_t weight = 0; weight < WeightedTexts::weights; ++weight)
                for (std::int32_t rating = 0; rating <= maxRating; ++rating) {
                    std::string &text = cache.texts[weight][std::size_t(rating)];
                    text = numbers::decimalText(weighted(Weight(weight), rating), separator);
                    cache.values[weight][std::size_t(rating)] = numbers::readDecimal(text, separator);
                }
        } catch (const numbers::EConvertError &) {
            cache.usable = false;
        }
    }
    return cache.usable ? &cache : nullptr;
}

// Writes each weighted row, then reads the texts back and adds them left to right.
template <std::size_t N>
long double weighFactors(Fields &fields, const std::array<Factor, N> &factors,
                         const std::array<std::int32_t, N> &ratings, char32_t separator)
{
    const WeightedTexts *cache = weightedTexts(separator);
    const auto cached = [&](std::int32_t rating) { return cache && rating >= 0 && rating <= maxRating; };
    for (std::size_t i = 0; i < N; ++i) {
        if (cached(ratings[i]))
            fields.setText(factors[i].result, cache->texts[std::size_t(factors[i].weight)][std::size_t(ratings[i])]);
        else
            setDecimal(fields, factors[i].result, weighted(factors[i].weight, ratings[i]), separator);
    }
    long double total = 0;
    for (std::size_t i = 0; i < N; ++i)
        total += cached(ratings[i]) ? cache->values[std::size_t(factors[i].weight)][std::size_t(ratings[i])]
                                    : readDecimal(fields, factors[i].result, separator);
    return total;
}

// The texts of values that recur, made once a thread: a factor line's total and
// result take a few dozen values each (the ratings are 0 to 5), which a batch would
// otherwise write again for every row. A text depends on the value (every bit of
// it) and the separator alone, so the one kept is the one decimalText makes, and
// the value it reads back as is the same every time: it is kept beside it.
struct RecentText {
    std::string text;
    long double readBack = 0;
    bool readable = false; // false: reading the text fails, as the step will say
};

class RecentTexts
{
public:
    const RecentText &text(long double value, char32_t separator)
    {
        std::uint64_t significand = 0;
        std::uint16_t signAndExponent = 0;
        std::memcpy(&significand, &value, sizeof significand);
        std::memcpy(&signAndExponent, reinterpret_cast<const char *>(&value) + sizeof significand,
                    sizeof signAndExponent);
        // Fibonacci hashing: the top bits depend on every bit of the key.
        const std::uint64_t mixed
            = (significand ^ (std::uint64_t(signAndExponent) << 48) ^ separator) * 0x9E3779B97F4A7C15U;
        Entry &entry = entries[std::size_t(mixed >> (64 - slotBits))];
        if (!entry.used || entry.significand != significand || entry.signAndExponent != signAndExponent
            || entry.separator != separator) {
            entry.used = false; // until it is whole again
            entry.recent.text = numbers::decimalText(value, separator);
            try {
                entry.recent.readBack = numbers::readDecimal(entry.recent.text, separator);
                entry.recent.readable = true;
            } catch (const numbers::EConvertError &) {
                entry.recent.readable = false;
            }
            entry.used = true;
            entry.significand = significand;
            entry.signAndExponent = signAndExponent;
            entry.separator = separator;
        }
        return entry.recent;
    }

private:
    static constexpr int slotBits = 10;
    struct Entry {
        bool used = false;
        std::uint64_t significand = 0;
        std::uint16_t signAndExponent = 0;
        char32_t separator = 0;
        RecentText recent;
    };
    std::array<Entry, std::size_t(1) << slotBits> entries;
};

const RecentText &recentText(long double value, char32_t separator)
{
    thread_local RecentTexts texts;
    return texts.text(value, separator);
}

template <std::size_t N>
void calculateFactor(Fields &fields, const FactorLine &line, const std::array<Factor, N> &factors,
                     const std::array<std::int32_t, N> &ratings, char32_t separator)
{
    const RecentText &total = recentText(weighFactors(fields, factors, ratings, separator), separator);
    // What the field will show reads back as the kept value; a text that does not
    // read back is read from the field, to fail there as it always did. Both are
    // taken before the field is written: the window computes again as a result
    // changes (its out-of-date marks), and with it this cache may reuse the entry.
    const bool readable = total.readable;
    const long double readBack = total.readBack;
    fields.setText(line.total, total.text);
    const long double read = readable ? readBack : readDecimal(fields, line.total, separator);
    fields.setText(line.factor, recentText(read * line.perPoint + line.base, separator).text);
}

// Three weighted rows into their fields, and their total read back from them.
void weighCounts(Fields &fields, const Counts &counts, const Weights &weights, Field first, Field total)
{
    for (int row = 0; row < 3; ++row)
        setInteger(fields, fieldAt(numberOf(first) + row),
                   wrapMul(counts[std::size_t(row)], weights[std::size_t(row)]));
    std::int32_t sum = readInteger(fields, first);
    for (int row = 1; row < 3; ++row)
        sum = wrapAdd(sum, readInteger(fields, fieldAt(numberOf(first) + row)));
    setInteger(fields, total, sum);
}

} // namespace

void calculateTpnaa(Fields &fields, const Counts &counts)
{
    weighCounts(fields, counts, actorWeights, Field::ActorsRow1, Field::Tpnaa);
    copyText(fields, Field::Tpnaa, Field::PtnaTpnaa);
    calculatePtna(fields);
}

void calculatePtna(Fields &fields)
{
    const std::int32_t tpnaa = readInteger(fields, Field::PtnaTpnaa);
    const std::int32_t tpnauc = readInteger(fields, Field::PtnaTpnauc);
    setInteger(fields, Field::Ptna, wrapAdd(tpnaa, tpnauc));
}

void calculateTpnauc(Fields &fields, const Counts &counts, const Weights &weights)
{
    weighCounts(fields, counts, weights, Field::UseCasesRow1, Field::Tpnauc);
    copyText(fields, Field::Tpnauc, Field::PtnaTpnauc);
    calculatePtna(fields);
}

void calculateFca(Fields &fields, const EnvironmentalRatings &ratings, char32_t separator)
{
    calculateFactor(fields, fcaLine, environmentalFactors, ratings, separator);
}

void calculateFct(Fields &fields, const TechnicalRatings &ratings, char32_t separator)
{
    calculateFactor(fields, fctLine, technicalFactors, ratings, separator);
}

void calculatePtuc(Fields &fields, char32_t separator)
{
    long double product = readDecimal(fields, Field::Ptna, separator);
    product *= readDecimal(fields, Field::Fca, separator);
    product *= readDecimal(fields, Field::Fct, separator);
    setDecimal(fields, Field::Ptuc, product, separator);
    setDecimal(fields, Field::Effort, readDecimal(fields, Field::Ptuc, separator) * hoursPerPoint, separator);
}

void calculateAll(Fields &fields, const Inputs &inputs, char32_t separator)
{
    calculateTpnaa(fields, inputs.actors);
    calculateTpnauc(fields, inputs.useCases, methodInfo(inputs.method).weights);
    calculateFca(fields, inputs.environmental, separator);
    calculateFct(fields, inputs.technical, separator);
    calculatePtuc(fields, separator);
}

Sheet calculated(const Inputs &inputs, char32_t separator)
{
    Sheet sheet;
    calculateAll(sheet, inputs, separator);
    return sheet;
}

} // namespace estimate
