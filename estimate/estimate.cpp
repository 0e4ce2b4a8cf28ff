#include "estimate/estimate.h"

namespace estimate {

using numbers::wrapAdd;
using numbers::wrapMul;

std::string_view initialText(Field field)
{
    return field == Field::Edit9 || field == Field::Edit10 || field == Field::Edit11 ? "0" : "";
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

std::string fieldName(Field field)
{
    const int number = numberOf(field);
    if (number >= 1 && number <= 3)
        return "Atores de peso " + std::to_string(actorWeights[std::size_t(number - 1)]);
    if (number >= 5 && number <= 7)
        return "Casos de Uso da linha " + std::to_string(number - 4);
    for (const Factor &factor : environmentalFactors)
        if (factor.result == field)
            return "EFator " + std::string(codeOf(factor));
    for (const Factor &factor : technicalFactors)
        if (factor.result == field)
            return "TFator " + std::string(codeOf(factor));
    switch (field) {
    case Field::Edit4:
    case Field::Edit9:
        return "TPNAA";
    case Field::Edit8:
    case Field::Edit10:
        return "TPNAUC";
    case Field::Edit11:
        return "PTNA";
    case Field::Edit33:
        return fcaLine.totalName;
    case Field::Edit34:
        return fcaLine.name;
    case Field::Edit35:
        return fctLine.totalName;
    case Field::Edit36:
        return fctLine.name;
    case Field::Edit37:
        return "PTUC";
    case Field::Edit38:
        return "Esforço (h)";
    default:
        return {};
    }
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
std::string integerText(std::int32_t value)
{
    return numbers::integerText(value);
}

std::int32_t readInteger(const Fields &fields, Field field)
{
    return numbers::readInteger(fields.text(field));
}

long double readDecimal(const Fields &fields, Field field, char32_t separator)
{
    return numbers::readDecimal(fields.text(field), separator);
}

// Writes each weighted row, then reads the texts back and adds them left to right.
template <std::size_t N>
long double weighFactors(Fields &fields, const std::array<Factor, N> &factors,
                         const std::array<std::int32_t, N> &ratings, char32_t separator)
{
    for (std::size_t i = 0; i < N; ++i)
        fields.setText(factors[i].result, numbers::decimalText(weighted(factors[i].weight, ratings[i]), separator));
    long double total = 0;
    for (const Factor &factor : factors)
        total += readDecimal(fields, factor.result, separator);
    return total;
}

template <std::size_t N>
void calcularFactor(Fields &fields, const FactorLine &line, const std::array<Factor, N> &factors,
                    const std::array<std::int32_t, N> &ratings, char32_t separator)
{
    fields.setText(line.total, numbers::decimalText(weighFactors(fields, factors, ratings, separator), separator));
    const long double total = readDecimal(fields, line.total, separator);
    fields.setText(line.factor, numbers::decimalText(total * line.perPoint + line.base, separator));
}

// Three weighted rows into their fields, and their total read back from them.
void weighCounts(Fields &fields, const Counts &counts, const Weights &weights, Field first, Field total)
{
    for (int row = 0; row < 3; ++row)
        fields.setText(fieldAt(numberOf(first) + row),
                       integerText(wrapMul(counts[std::size_t(row)], weights[std::size_t(row)])));
    std::int32_t sum = readInteger(fields, first);
    for (int row = 1; row < 3; ++row)
        sum = wrapAdd(sum, readInteger(fields, fieldAt(numberOf(first) + row)));
    fields.setText(total, integerText(sum));
}

} // namespace

void calcularTPNAA(Fields &fields, const Counts &counts)
{
    weighCounts(fields, counts, actorWeights, Field::Edit1, Field::Edit4);
    fields.setText(Field::Edit9, fields.text(Field::Edit4));
    calcularPTNA(fields);
}

void calcularPTNA(Fields &fields)
{
    const std::int32_t tpnaa = readInteger(fields, Field::Edit9);
    const std::int32_t tpnauc = readInteger(fields, Field::Edit10);
    fields.setText(Field::Edit11, integerText(wrapAdd(tpnaa, tpnauc)));
}

void calcularTPNAUC(Fields &fields, const Counts &counts, const Weights &weights)
{
    weighCounts(fields, counts, weights, Field::Edit5, Field::Edit8);
    fields.setText(Field::Edit10, fields.text(Field::Edit8));
    calcularPTNA(fields);
}

void calcularFCA(Fields &fields, const EnvironmentalRatings &ratings, char32_t separator)
{
    calcularFactor(fields, fcaLine, environmentalFactors, ratings, separator);
}

void calcularFCT(Fields &fields, const TechnicalRatings &ratings, char32_t separator)
{
    calcularFactor(fields, fctLine, technicalFactors, ratings, separator);
}

void calcularPTUC(Fields &fields, char32_t separator)
{
    long double product = readDecimal(fields, Field::Edit11, separator);
    product *= readDecimal(fields, Field::Edit34, separator);
    product *= readDecimal(fields, Field::Edit36, separator);
    fields.setText(Field::Edit37, numbers::decimalText(product, separator));
    fields.setText(Field::Edit38,
                   numbers::decimalText(readDecimal(fields, Field::Edit37, separator) * hoursPerPoint, separator));
}

void calcularTudo(Fields &fields, const Inputs &inputs, char32_t separator)
{
    calcularTPNAA(fields, inputs.actors);
    calcularTPNAUC(fields, inputs.useCases, methodInfo(inputs.method).weights);
    calcularFCA(fields, inputs.environmental, separator);
    calcularFCT(fields, inputs.technical, separator);
    calcularPTUC(fields, separator);
}

Sheet calculated(const Inputs &inputs, char32_t separator)
{
    Sheet sheet;
    calcularTudo(sheet, inputs, separator);
    return sheet;
}

} // namespace estimate
