#include "report/Texts.h"

namespace report {

using estimate::Field;

const QString notCalculated = QStringLiteral("—");

namespace {

const QString trueMinus = QStringLiteral("\u2212");

} // namespace

QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString shown(const Data &data, Field field)
{
    const std::string text = data.sheet.text(field);
    return text.empty() ? notCalculated : fromUtf8(text);
}

// A constant of ours (a weight, a base), not a field's text: typeset with a true minus.
QString constantText(long double value, char32_t separator)
{
    QString text = fromUtf8(numbers::decimalText(value, separator));
    if (text.startsWith(QLatin1Char('-')))
        text.replace(0, 1, trueMinus);
    return text;
}

QString integerText(std::int32_t value)
{
    QString text = fromUtf8(numbers::integerText(value));
    if (text.startsWith(QLatin1Char('-')))
        text.replace(0, 1, trueMinus);
    return text;
}

// "Atores simples: outro sistema..." -> the kind, and what it means.
QString kindName(const char *kind)
{
    const QString text = QString::fromUtf8(kind);
    return text.left(text.indexOf(QLatin1Char(':')));
}

const estimate::MethodInfo &method(const Data &data)
{
    return estimate::methodInfo(data.inputs.method);
}

QString methodLine(const Data &data)
{
    const estimate::Weights &w = method(data).weights;
    return QStringLiteral("Método %1: casos de uso simples, médios e complexos pesam %2, %3 e %4; atores, %5, %6 e %7.")
        .arg(QString::fromUtf8(method(data).name), integerText(w[0]), integerText(w[1]), integerText(w[2]),
             integerText(estimate::actorWeights[0]), integerText(estimate::actorWeights[1]),
             integerText(estimate::actorWeights[2]));
}

QString dateText(const Data &data)
{
    return data.when.toString(QStringLiteral("dd/MM/yyyy 'às' HH:mm"));
}

QString ptnaFormula(const Data &data)
{
    return QStringLiteral("PTNA = TPNAA + TPNAUC = %1 + %2 = %3")
        .arg(shown(data, Field::PtnaTpnaa), shown(data, Field::PtnaTpnauc), shown(data, Field::Ptna));
}

// "FCA = 1,4 + (−0,03 × 13,5) = 0,995"
QString factorFormula(const Data &data, const estimate::FactorLine &line)
{
    return QStringLiteral("%1 = %2 + (%3 × %4) = %5")
        .arg(QString::fromUtf8(line.name), constantText(line.base, data.separator),
             constantText(line.perPoint, data.separator), shown(data, line.total), shown(data, line.factor));
}

QString ptucProduct(const Data &data)
{
    return QStringLiteral("PTNA × FCA × FCT = %1 × %2 × %3")
        .arg(shown(data, Field::Ptna), shown(data, Field::Fca), shown(data, Field::Fct));
}

QString hoursText(std::int32_t hours)
{
    return QStringLiteral("%1 horas por ponto").arg(integerText(hours));
}

Suggestion suggestion(const Data &data)
{
    Suggestion s {estimate::productivity(data.inputs.environmental), {}, {}, {}};
    s.sentence = fromUtf8(estimate::productivitySentence(s.productivity));
    QStringList codes;
    for (std::size_t i = 0; i < s.productivity.against.size(); ++i)
        if (s.productivity.against[i])
            codes << QString::fromUtf8(estimate::codeOf(estimate::environmentalFactors[i]));
    s.against = codes.join(QStringLiteral(", "));
    if (const auto effort = estimate::suggestedEffort(s.productivity, data.sheet.text(Field::Ptuc), data.separator))
        s.effort = fromUtf8(*effort);
    return s;
}

bool anyNotCalculated(const Data &data)
{
    for (int number = 1; number <= estimate::fieldCount; ++number)
        if (data.sheet.text(estimate::fieldAt(number)).empty())
            return true;
    return false;
}

QString title(const Data &data)
{
    return data.fileName.isEmpty() ? QStringLiteral("Estimativa sem nome") : data.fileName;
}

} // namespace report
