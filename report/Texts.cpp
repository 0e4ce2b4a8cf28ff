#include "report/Texts.h"

#include "calibration/figures.h"

#include <algorithm>
#include <utility>

namespace report {

using estimate::Field;

const QString notCalculated = QStringLiteral("—");
const QString staleMark = QStringLiteral("*");
const QString notCalculatedNote = QStringLiteral("— não calculado: o painel deste valor não foi calculado na janela.");
const QString staleNote = QStringLiteral("* desatualizado: calculado antes da última mudança nas entradas; não "
                                         "corresponde a elas até ser calculado de novo.");

namespace {

const QString trueMinus = QStringLiteral("\u2212");

bool calculated(const Data &data, Field field)
{
    return !data.sheet.shown(field).empty();
}

// "(TPNAUC não calculado)", "(PTNA, FCA e FCT não calculados)".
QString missingNote(const QStringList &names)
{
    if (names.size() == 1)
        return QStringLiteral("(%1 não calculado)").arg(names.first());
    return QStringLiteral("(%1 e %2 não calculados)")
        .arg(names.first(names.size() - 1).join(QStringLiteral(", ")), names.last());
}

} // namespace

QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

bool isOutOfDate(const Data &data, Field field)
{
    return calculated(data, field) && data.stale.contains(field);
}

QString shown(const Data &data, Field field)
{
    if (!calculated(data, field))
        return notCalculated;
    const QString text = fromUtf8(data.sheet.shown(field));
    return isOutOfDate(data, field) ? text + staleMark : text;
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
    const QString text = QString::fromStdString(estimate::translated(kind));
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
        .arg(QString::fromStdString(estimate::translated(method(data).name)), integerText(w[0]), integerText(w[1]),
             integerText(w[2]), integerText(estimate::actorWeights[0]), integerText(estimate::actorWeights[1]),
             integerText(estimate::actorWeights[2]));
}

QString dateText(const Data &data)
{
    return data.when.toString(QStringLiteral("dd/MM/yyyy 'às' HH:mm"));
}

QString ptnaFormula(const Data &data)
{
    // The PTNA panel starts at "0 + 0 = 0": its copies count as calculated only
    // once the totals they copy were.
    QStringList missing;
    if (!calculated(data, Field::Tpnaa) || !calculated(data, Field::PtnaTpnaa))
        missing << QStringLiteral("TPNAA");
    if (!calculated(data, Field::Tpnauc) || !calculated(data, Field::PtnaTpnauc))
        missing << QStringLiteral("TPNAUC");
    if (!missing.isEmpty())
        return QStringLiteral("PTNA = TPNAA + TPNAUC = %1 %2").arg(shown(data, Field::Ptna), missingNote(missing));
    return QStringLiteral("PTNA = TPNAA + TPNAUC = %1 + %2 = %3")
        .arg(shown(data, Field::PtnaTpnaa), shown(data, Field::PtnaTpnauc), shown(data, Field::Ptna));
}

// "FCA = 1,4 + (−0,03 × 13,5) = 0,995"
QString factorFormula(const Data &data, const estimate::FactorLine &line)
{
    const QString name = QString::fromUtf8(line.name);
    const QString base = constantText(line.base, data.separator);
    const QString perPoint = constantText(line.perPoint, data.separator);
    if (!calculated(data, line.total)) {
        const QString total = QString::fromUtf8(line.totalName);
        return QStringLiteral("%1 = %2 + (%3 × %4) = %5 %6")
            .arg(name, base, perPoint, total, shown(data, line.factor), missingNote({total}));
    }
    return QStringLiteral("%1 = %2 + (%3 × %4) = %5")
        .arg(name, base, perPoint, shown(data, line.total), shown(data, line.factor));
}

QString ptucProduct(const Data &data)
{
    QStringList missing;
    for (const auto &[field, name] : {std::pair {Field::Ptna, "PTNA"}, {Field::Fca, "FCA"}, {Field::Fct, "FCT"}})
        if (!calculated(data, field))
            missing << QString::fromLatin1(name);
    if (!missing.isEmpty())
        return QStringLiteral("PTNA × FCA × FCT %1").arg(missingNote(missing));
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
        s.effort = fromUtf8(*effort) + (isOutOfDate(data, Field::Ptuc) ? staleMark : QString());
    return s;
}

bool anyNotCalculated(const Data &data)
{
    for (int number = 1; number <= estimate::fieldCount; ++number)
        if (data.sheet.text(estimate::fieldAt(number)).empty())
            return true;
    return false;
}

bool anyOutOfDate(const Data &data)
{
    return std::any_of(data.stale.begin(), data.stale.end(), [&](Field field) { return isOutOfDate(data, field); });
}

const QString listNote = QStringLiteral("(à mão): classe definida à mão, em lugar da regra. Na fronteira: com uma "
                                        "transação a mais ou a menos, o caso de uso mudaria de classe. O peso é o da "
                                        "classe.");

namespace {

QString weightText(const estimate::Weights &weights, estimate::Complexity complexity)
{
    return integerText(weights[std::size_t(complexity)]);
}

template <typename Item> ListRow listRow(const Item &item, const estimate::Weights &weights)
{
    ListRow row;
    row.name = item.name.empty() ? QStringLiteral("(sem nome)") : fromUtf8(item.name);
    const estimate::Complexity complexity = estimate::classOf(item);
    row.className = QString::fromUtf8(estimate::className(complexity));
    if (item.setByHand) {
        row.className += QStringLiteral(" (à mão)");
        row.byHand = QStringLiteral("Classe definida à mão")
            + (item.note.empty() ? QStringLiteral(".") : QStringLiteral(": ") + fromUtf8(item.note));
    }
    row.weight = weightText(weights, complexity);
    return row;
}

template <typename Item> QString totalsText(const std::vector<Item> &items, const char *one, const char *many)
{
    const estimate::ClassTotals totals = estimate::totals(items);
    QStringList parts;
    for (const estimate::Complexity complexity : estimate::complexities)
        parts << QStringLiteral("%1 %2")
                     .arg(QString::fromUtf8(estimate::className(complexity)))
                     .arg(totals[std::size_t(complexity)]);
    return QStringLiteral("%1 %2: %3")
        .arg(items.size())
        .arg(QString::fromUtf8(items.size() == 1 ? one : many), parts.join(QStringLiteral(", ")));
}

template <typename Item> QString weightSum(const std::vector<Item> &items, const estimate::Weights &weights)
{
    const estimate::ClassTotals totals = estimate::totals(items);
    std::int64_t sum = 0;
    for (std::size_t row = 0; row < totals.size(); ++row)
        sum += totals[row] * weights[row];
    return QString::number(sum);
}

} // namespace

std::vector<ListRow> actorRows(const estimate::Inventory &inventory)
{
    std::vector<ListRow> rows;
    for (const estimate::Actor &actor : inventory.actors) {
        ListRow row = listRow(actor, estimate::actorWeights);
        row.what = QString::fromUtf8(estimate::interfaceName(actor.interface));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<ListRow> useCaseRows(const Data &data, const estimate::Inventory &inventory)
{
    std::vector<ListRow> rows;
    for (const estimate::UseCase &useCase : inventory.useCases) {
        ListRow row = listRow(useCase, method(data).weights);
        row.what = QString::number(useCase.transactions);
        if (const std::string note = estimate::boundaryNote(useCase); !note.empty())
            row.boundary = QStringLiteral("Na fronteira: ") + fromUtf8(note);
        rows.push_back(std::move(row));
    }
    return rows;
}

QString actorTotals(const estimate::Inventory &inventory)
{
    return totalsText(inventory.actors, "ator", "atores");
}

QString useCaseTotals(const estimate::Inventory &inventory)
{
    return totalsText(inventory.useCases, "caso de uso", "casos de uso");
}

QString actorWeightSum(const estimate::Inventory &inventory)
{
    return weightSum(inventory.actors, estimate::actorWeights);
}

QString useCaseWeightSum(const Data &data, const estimate::Inventory &inventory)
{
    return weightSum(inventory.useCases, method(data).weights);
}

QString title(const Data &data)
{
    if (!data.properties.project.empty())
        return fromUtf8(data.properties.project);
    return data.fileName.isEmpty() ? QStringLiteral("Estimativa sem nome") : data.fileName;
}

std::optional<long double> shownPtuc(const Data &data)
{
    const std::string ptuc = data.sheet.text(Field::Ptuc);
    if (ptuc.empty())
        return std::nullopt;
    try {
        return numbers::readDecimal(ptuc, data.separator);
    } catch (const numbers::EConvertError &) {
        return std::nullopt;
    }
}

namespace {

QString rateValue(const estimate::EffortPlan &plan, long double rate, char32_t separator)
{
    if (plan.rate == estimate::RateSource::Calibrated)
        return fromUtf8(calibration::rateText(rate, separator));
    return fromUtf8(numbers::decimalText(rate, separator));
}

} // namespace

std::vector<EffortRow> effortRows(const Data &data, const estimate::EffortPlan &plan)
{
    const char32_t sep = data.separator;
    const Suggestion s = suggestion(data);
    const std::optional<long double> rate = planRate(plan, s.productivity.hoursPerPoint);
    QString source = QStringLiteral("escolhida: ") + QString::fromUtf8(estimate::rateSourceName(plan.rate));
    if (plan.rate == estimate::RateSource::SchneiderWinters)
        source += QStringLiteral(". ") + s.sentence;
    std::vector<EffortRow> rows {
        {QStringLiteral("Taxa (horas por ponto)"), rate ? rateValue(plan, *rate, sep) : notCalculated, source}};

    const std::optional<long double> ptuc = shownPtuc(data);
    const QString mark = isOutOfDate(data, Field::Ptuc) ? staleMark : QString();
    std::optional<estimate::EffortFigures> figures;
    if (ptuc && rate)
        figures = estimate::effortFigures(*ptuc * *rate, plan.workload);
    QString how = QStringLiteral("= PTUC × taxa, PTUC = ") + shown(data, Field::Ptuc);
    if (!ptuc)
        how = QStringLiteral("(PTUC não calculado)");
    else if (!rate)
        how = QStringLiteral("(sem taxa)");
    const auto figure = [&](const std::string &text) { return figures ? fromUtf8(text) + mark : notCalculated; };
    rows.push_back({QStringLiteral("Esforço"),
                    figures ? fromUtf8(numbers::decimalText(figures->hours, sep)) + mark + QStringLiteral(" horas")
                            : notCalculated,
                    how});
    rows.push_back({QStringLiteral("Pessoa-dias"), figure(figures ? estimate::daysText(*figures, sep) : ""),
                    fromUtf8(numbers::decimalText(plan.workload.hoursPerDay, sep)) + QStringLiteral(" horas por dia")});
    rows.push_back(
        {QStringLiteral("Pessoa-meses"), figure(figures ? estimate::monthsText(*figures, sep) : ""),
         fromUtf8(numbers::decimalText(plan.workload.hoursPerMonth, sep)) + QStringLiteral(" horas por mês")});
    if (plan.workload.costPerHour)
        // The cost of one hour is the price per hour, written as every amount is.
        rows.push_back({QStringLiteral("Custo"),
                        figure(figures ? estimate::costText(*figures, plan.workload, sep) : ""),
                        fromUtf8(estimate::costText(estimate::effortFigures(1, plan.workload), plan.workload, sep))
                            + QStringLiteral(" por hora")});
    if (plan.actualHours)
        rows.push_back({QStringLiteral("Esforço real"),
                        fromUtf8(numbers::decimalText(*plan.actualHours, sep)) + QStringLiteral(" horas"),
                        figures ? QStringLiteral("a estimativa ficou ")
                                + fromUtf8(estimate::estimateErrorText(figures->hours, *plan.actualHours, sep)) + mark
                                : QString()});
    return rows;
}

std::vector<EffortRow> calibrationRows(const Data &data, const estimate::EffortPlan &plan)
{
    if (!plan.calibration)
        return {};
    const estimate::Calibration &c = *plan.calibration;
    const std::optional<long double> ptuc = shownPtuc(data);
    return {
        {QStringLiteral("Histórico"),
         (plan.calibrationSource.empty() ? QStringLiteral("(origem não registrada)") : fromUtf8(plan.calibrationSource))
             + QStringLiteral(" (%1 %2)")
                   .arg(fromUtf8(std::to_string(c.projects)),
                        c.projects == 1 ? QStringLiteral("projeto") : QStringLiteral("projetos")),
         {}},
        {QStringLiteral("Taxa calibrada"), fromUtf8(calibration::rateSummary(c, data.separator)), {}},
        {QStringLiteral("Esforço calibrado"),
         ptuc ? fromUtf8(calibration::calibratedEffortText(calibration::calibratedEffort(*ptuc, c), data.separator))
                 + (isOutOfDate(data, Field::Ptuc) ? staleMark : QString())
              : notCalculated + QStringLiteral(" (PTUC não calculado)"),
         {}},
    };
}

} // namespace report
