// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/Texts.h"

#include "calibration/figures.h"
#include "range/estimaterange.h"
#include "translations/Catalogues.h"
#include "translations/Currency.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <utility>

namespace report {

using estimate::Field;

// Stands for a value with no text yet. It replaces a whole figure and never carries the stale
// mark, because isOutOfDate() asks for a calculated field first.
const QString notCalculated = QStringLiteral("—");
// Goes after the number it qualifies, so a stale 41,2 reads "41,2*"; staleNote explains it to the
// reader.
const QString staleMark = QStringLiteral("*");
// QT_TRANSLATE_NOOP only marks the literal for extraction. The note keeps the Portuguese source
// and is translated when Note::text() is called.
const Note notCalculatedNote {
    QT_TRANSLATE_NOOP("Report", "— não calculado: este valor não foi calculado nesta estimativa.")};
const Note staleNote {QT_TRANSLATE_NOOP("Report",
                                        "* desatualizado: calculado antes da última mudança nas entradas; "
                                        "não corresponde a elas até ser calculado de novo.")};

// Translates at each call, so the text follows the language in use then. The "Report" context has
// to match the one in the QT_TRANSLATE_NOOP marks, or the lookup falls back to the Portuguese
// source.
QString Note::text() const
{
    return QCoreApplication::translate("Report", source);
}

namespace {

const QString trueMinus = QStringLiteral("\u2212");

// A field counts as calculated once the sheet has some text to show for it; a shown zero is
// therefore a calculated value.
bool calculated(const Data &data, Field field)
{
    return !data.sheet.shown(field).empty();
}

// "(TPNAUC não calculado)", "(PTNA, FCA e FCT não calculados)".
QString missingNote(const QStringList &names)
{
    // `names` must hold at least one name, since first() and last() need an element; the formulas
    // call this only after finding something missing.
    if (names.size() == 1)
        return QCoreApplication::translate("Report", "(%1 não calculado)").arg(names.first());
    // All names but the last are joined with commas and the last follows "e": three names give "A,
    // B e C", two give "A e B".
    return QCoreApplication::translate("Report", "(%1 e %2 não calculados)")
        .arg(names.first(names.size() - 1).join(QStringLiteral(", ")), names.last());
}

} // namespace

// The size is passed along with the data, so the conversion covers the whole string instead of
// stopping at a null character.
QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A field listed as stale but with no text is not out of date: it prints as a plain dash, with no
// asterisk beside it.
bool isOutOfDate(const Data &data, Field field)
{
    return calculated(data, field) && data.stale.contains(field);
}

// The form in which field values enter the formulas: the dash, the sheet's text, or that text with
// the stale mark. It is for reading, not for parsing back into a number.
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
    // Only a leading hyphen is a sign, so only the first character is replaced: "-0,03" becomes
    // "−0,03".
    if (text.startsWith(QLatin1Char('-')))
        text.replace(0, 1, trueMinus);
    return text;
}

// The same true minus as in constantText(), for whole numbers, which need no decimal separator.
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
    // The text is translated before it is cut, so each translation must keep the colon after the
    // kind. Without one, indexOf() gives -1 and left(-1) returns the whole text.
    const QString text = QString::fromStdString(estimate::translated(kind));
    return text.left(text.indexOf(QLatin1Char(':')));
}

const estimate::MethodInfo &method(const Data &data)
{
    return estimate::methodInfo(data.inputs.method);
}

// The use case weights depend on the chosen method, while the actor weights are the same for all
// of them. Both arrays are read in the order simple, average, complex, which the sentence's
// placeholders follow.
QString methodLine(const Data &data)
{
    const estimate::Weights &w = method(data).weights;
    return QCoreApplication::translate(
               "Report", "Método %1: casos de uso simples, médios e complexos pesam %2, %3 e %4; atores, %5, %6 e %7.")
        .arg(QString::fromStdString(estimate::translated(method(data).name)), integerText(w[0]), integerText(w[1]),
             integerText(w[2]), integerText(estimate::actorWeights[0]), integerText(estimate::actorWeights[1]),
             integerText(estimate::actorWeights[2]));
}

QString dateText(const Data &data)
{
    // The month by its name, so that no reader takes the day for the month whichever
    // side of the Atlantic they write dates on; the 24-hour clock, as in Portuguese.
    if (language::current() == language::Language::English)
        return QLocale(QLocale::English, QLocale::UnitedKingdom)
            .toString(data.when, QStringLiteral("d MMMM yyyy 'at' HH:mm"));
    // Taken for every language but English. The quotes keep the letters of "às" from being read as
    // format codes.
    return data.when.toString(QStringLiteral("dd/MM/yyyy 'às' HH:mm"));
}

QString printedText(const Data &data)
{
    return QCoreApplication::translate("Report", "Impresso em %1").arg(dateText(data));
}

namespace {

// Fixes the country as well as the language, so the long date follows the report's language and
// not the system's settings.
QLocale reportLocale()
{
    return language::current() == language::Language::English ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                                              : QLocale(QLocale::Portuguese, QLocale::Brazil);
}

} // namespace

// Prints the date typed in the properties, which is separate from the printing moment in
// dateText(). A date that pickedDate() recognises is written in the long format.
QString estimateDate(const Data &data)
{
    QString typed = fromUtf8(data.properties.date).trimmed();
    // The long format names the month, so no reader takes the day for it.
    if (const std::optional<estimate::CalendarDate> date = estimate::pickedDate(typed.toStdString()))
        return reportLocale().toString(QDate(date->year, date->month, date->day), QLocale::LongFormat);
    // Text that is not recognised as a date is printed as typed, less the spaces at its ends; an
    // empty field stays empty.
    return typed;
}

// An empty result means that there is no estimator to name, so the label is not printed without a
// value.
QString estimatorText(const Data &data)
{
    if (data.properties.estimator.empty())
        return {};
    return QCoreApplication::translate("Report", "Responsável: %1").arg(fromUtf8(data.properties.estimator));
}

QString nameOf(Field field)
{
    return fromUtf8(estimate::fieldName(field));
}

// Gives the sum in names, then in values, then its result. When a total is missing, the line of
// values gives way to the PTNA field's text and a note naming what is missing.
QString ptnaFormula(const Data &data)
{
    // The PTNA panel starts at "0 + 0 = 0": its copies count as calculated only
    // once the totals they copy were.
    QStringList missing;
    // Both the original total and the panel's copy must have text. Checking the copy alone would
    // accept its initial 0 as a calculated total.
    if (!calculated(data, Field::Tpnaa) || !calculated(data, Field::PtnaTpnaa))
        missing << nameOf(Field::Tpnaa);
    if (!calculated(data, Field::Tpnauc) || !calculated(data, Field::PtnaTpnauc))
        missing << nameOf(Field::Tpnauc);
    const QString sum
        = QStringLiteral("%1 = %2 + %3").arg(nameOf(Field::Ptna), nameOf(Field::Tpnaa), nameOf(Field::Tpnauc));
    if (!missing.isEmpty())
        return QStringLiteral("%1 = %2 %3").arg(sum, shown(data, Field::Ptna), missingNote(missing));
    // The values come from the panel's copies, not from the original totals, so the line shows the
    // numbers that PTNA was added from. Each keeps its own stale mark.
    return QStringLiteral("%1 = %2 + %3 = %4")
        .arg(sum, shown(data, Field::PtnaTpnaa), shown(data, Field::PtnaTpnauc), shown(data, Field::Ptna));
}

// "FCA = 1,4 + (−0,03 × 13,5) = 0,995"
QString factorFormula(const Data &data, const estimate::FactorLine &line)
{
    const QString name = nameOf(line.factor);
    const QString base = constantText(line.base, data.separator);
    const QString perPoint = constantText(line.perPoint, data.separator);
    // Without the total, its name takes the place of its value in the product, and the note after
    // the result says that it was not calculated.
    if (!calculated(data, line.total)) {
        const QString total = nameOf(line.total);
        return QStringLiteral("%1 = %2 + (%3 × %4) = %5 %6")
            .arg(name, base, perPoint, total, shown(data, line.factor), missingNote({total}));
    }
    // With a base of 1,4, a weight of −0,03 and a total of 13,5, the product is −0,405 and the
    // factor 0,995. The result is the sheet's text for the factor, not worked out again here.
    return QStringLiteral("%1 = %2 + (%3 × %4) = %5")
        .arg(name, base, perPoint, shown(data, line.total), shown(data, line.factor));
}

// Gives the product in names and then in values, but not the PTUC it yields. A single missing
// factor drops all the values, and the note lists every missing one in the order of the product.
QString ptucProduct(const Data &data)
{
    QStringList missing;
    for (const Field field : {Field::Ptna, Field::Fca, Field::Fct})
        if (!calculated(data, field))
            missing << nameOf(field);
    const QString product
        = QStringLiteral("%1 × %2 × %3").arg(nameOf(Field::Ptna), nameOf(Field::Fca), nameOf(Field::Fct));
    if (!missing.isEmpty())
        return QStringLiteral("%1 %2").arg(product, missingNote(missing));
    return QStringLiteral("%1 = %2 × %3 × %4")
        .arg(product, shown(data, Field::Ptna), shown(data, Field::Fca), shown(data, Field::Fct));
}

QString hoursText(std::int32_t hours)
{
    return QCoreApplication::translate("Report", "%1 horas por ponto").arg(integerText(hours));
}

// Looked up in the "ReportPage" context, unlike the other texts here, so its translation must be
// kept under that name.
QString pageNumber(int number, int count)
{
    return QCoreApplication::translate("ReportPage", "Página %1 de %2")
        .arg(QString::number(number), QString::number(count));
}

// Gathers what the environmental factors suggest: the rate, its sentence, the codes that count
// against it and the effort. The effort stays empty when suggestedEffort() gives none.
Suggestion suggestion(const Data &data)
{
    Suggestion s {estimate::productivity(data.inputs.environmental), {}, {}, {}};
    s.sentence = fromUtf8(estimate::productivitySentence(s.productivity, estimate::Reader::Document));
    QStringList codes;
    // The flags and the factors are paired by index, so `against` and environmentalFactors must
    // keep the same order and `against` must not be the longer.
    for (std::size_t i = 0; i < s.productivity.against.size(); ++i)
        if (s.productivity.against[i])
            codes << QString::fromUtf8(estimate::codeOf(estimate::environmentalFactors[i]));
    s.against = codes.join(QStringLiteral(", "));
    // The effort comes from the PTUC text in the sheet, so a stale PTUC makes it stale too and the
    // mark is carried over.
    if (const auto effort = estimate::suggestedEffort(s.productivity, data.sheet.text(Field::Ptuc), data.separator))
        s.effort = fromUtf8(*effort) + (isOutOfDate(data, Field::Ptuc) ? staleMark : QString());
    return s;
}

bool anyNotCalculated(const Data &data)
{
    // Field numbers start at 1 and include fieldCount, hence the `<=`. The first field without
    // text settles the answer.
    for (int number = 1; number <= estimate::fieldCount; ++number)
        if (data.sheet.text(estimate::fieldAt(number)).empty())
            return true;
    return false;
}

bool anyOutOfDate(const Data &data)
{
    // A non-empty stale set is not enough: its fields may have no text, and then no asterisk is
    // printed for the note to explain.
    return std::any_of(data.stale.begin(), data.stale.end(), [&](Field field) { return isOutOfDate(data, field); });
}

const Note listNote {QT_TRANSLATE_NOOP("Report",
                                       "(à mão): classe definida à mão, em lugar da regra. Na fronteira: "
                                       "com uma transação a mais ou a menos, o caso de uso mudaria de "
                                       "classe. O peso é o da classe.")};

namespace {

QString weightText(const estimate::Weights &weights, estimate::Complexity complexity)
{
    // The enum's value is the index into the weights, so the order of Complexity and that of the
    // weights must stay in step.
    return integerText(weights[std::size_t(complexity)]);
}

// Fills what actors and use cases have in common: name, class, weight and the mark of a class set
// by hand. The caller adds `what` and, for use cases, `boundary`.
template <typename Item> ListRow listRow(const Item &item, const estimate::Weights &weights)
{
    ListRow row;
    row.name = item.name.empty() ? QCoreApplication::translate("Report", "(sem nome)") : fromUtf8(item.name);
    const estimate::Complexity complexity = estimate::classOf(item);
    row.className = QString::fromUtf8(estimate::className(complexity));
    // The item's note is printed only with a class set by hand, as its justification; without a
    // note the sentence stands alone. The weight below is that of the class from classOf(),
    // whoever chose it.
    if (item.setByHand) {
        row.className = QCoreApplication::translate("Report", "%1 (à mão)").arg(row.className);
        row.byHand = item.note.empty()
            ? QCoreApplication::translate("Report", "Classe definida à mão.")
            : QCoreApplication::translate("Report", "Classe definida à mão: %1").arg(fromUtf8(item.note));
    }
    row.weight = weightText(weights, complexity);
    return row;
}

// `one` and `many`: the sentence's patterns for one item and for several.
template <typename Item> QString totalsText(const std::vector<Item> &items, const char *one, const char *many)
{
    const estimate::ClassTotals totals = estimate::totals(items);
    QStringList parts;
    // Every class is listed, even with a count of zero, so the lines keep the same shape from one
    // estimate to another.
    for (const estimate::Complexity complexity : estimate::complexities)
        parts << QStringLiteral("%1 %2")
                     .arg(QString::fromUtf8(estimate::className(complexity)))
                     .arg(totals[std::size_t(complexity)]);
    // The singular is for exactly one item; an empty list takes the plural, with 0. The patterns
    // arrive as variables, so the callers must mark them with QT_TRANSLATE_NOOP for the
    // translators.
    return QCoreApplication::translate("Report", items.size() == 1 ? one : many)
        .arg(QString::number(items.size()), parts.join(QStringLiteral(", ")));
}

// Adds count times weight over the classes: counts of 2, 1 and 3 with weights 5, 10 and 15 give 10
// + 10 + 45 = 65. An empty list gives 0.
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

// The same rows for use cases, weighted by the estimate's method, so changing the method changes
// the weights but not the names or the transactions.
std::vector<ListRow> useCaseRows(const Data &data, const estimate::Inventory &inventory)
{
    std::vector<ListRow> rows;
    for (const estimate::UseCase &useCase : inventory.useCases) {
        ListRow row = listRow(useCase, method(data).weights);
        row.what = QString::number(useCase.transactions);
        // An empty note means that the use case has nothing to say about a boundary, and the row's
        // field is then left empty.
        if (const std::string note = estimate::boundaryNote(useCase); !note.empty())
            row.boundary = QCoreApplication::translate("Report", "Na fronteira: %1").arg(fromUtf8(note));
        rows.push_back(std::move(row));
    }
    return rows;
}

QString actorTotals(const estimate::Inventory &inventory)
{
    return totalsText(inventory.actors, QT_TRANSLATE_NOOP("Report", "%1 ator: %2"),
                      QT_TRANSLATE_NOOP("Report", "%1 atores: %2"));
}

QString useCaseTotals(const estimate::Inventory &inventory)
{
    return totalsText(inventory.useCases, QT_TRANSLATE_NOOP("Report", "%1 caso de uso: %2"),
                      QT_TRANSLATE_NOOP("Report", "%1 casos de uso: %2"));
}

// Needs no Data, unlike the use cases' sum, because the actor weights do not vary with the method.
QString actorWeightSum(const estimate::Inventory &inventory)
{
    return weightSum(inventory.actors, estimate::actorWeights);
}

QString useCaseWeightSum(const Data &data, const estimate::Inventory &inventory)
{
    return weightSum(inventory.useCases, method(data).weights);
}

// The project's name comes first, then the file's name, and last a generic title, so the heading
// is not left blank when the first two are empty.
QString title(const Data &data)
{
    if (!data.properties.project.empty())
        return fromUtf8(data.properties.project);
    return data.fileName.isEmpty() ? QCoreApplication::translate("Report", "Estimativa sem nome") : data.fileName;
}

// Reads the number back from the field's text with the estimate's separator. The effort figures
// thus start from the PTUC in the sheet, and no value means that there is nothing to multiply.
std::optional<long double> shownPtuc(const Data &data)
{
    return numbers::shownValue(data.sheet.text(Field::Ptuc), data.separator);
}

namespace {

// A calibrated rate has its own format in the calibration module; the others are written as plain
// decimals.
QString rateValue(const estimate::EffortPlan &plan, long double rate, char32_t separator)
{
    if (plan.rate == estimate::RateSource::Calibrated)
        return fromUtf8(calibration::rateText(rate, separator));
    return fromUtf8(numbers::decimalText(rate, separator));
}

} // namespace

// The rate, effort, person-days and person-months rows always come, in that order. Cost and actual
// effort follow only when the plan has them, so a row after the fourth must not be identified by
// its position.
std::vector<EffortRow> effortRows(const Data &data, const estimate::EffortPlan &plan)
{
    const char32_t sep = data.separator;
    const Suggestion s = suggestion(data);
    const std::optional<long double> rate = planRate(plan, s.productivity.hoursPerPoint);
    QString source = QCoreApplication::translate("Report", "escolhida: %1")
                         .arg(QString::fromUtf8(estimate::rateSourceName(plan.rate)));
    // The sentence explains a rate drawn from the environmental factors, so it is added only when
    // the plan takes its rate from there.
    if (plan.rate == estimate::RateSource::SchneiderWinters)
        source += QStringLiteral(". ") + s.sentence;
    std::vector<EffortRow> rows {{QCoreApplication::translate("Report", "Taxa (horas por ponto)"),
                                  rate ? rateValue(plan, *rate, sep) : notCalculated, source}};

    const std::optional<long double> ptuc = shownPtuc(data);
    const QString mark = isOutOfDate(data, Field::Ptuc) ? staleMark : QString();
    std::optional<estimate::EffortFigures> figures;
    // The later figures all hang on this value, which needs both factors: a PTUC of 41,2 at 20
    // hours a point passes 824 hours on. Without either one they print as dashes.
    if (ptuc && rate)
        figures = estimate::effortFigures(*ptuc * *rate, plan.workload);
    QString how = QCoreApplication::translate("Report", "= PTUC × taxa, PTUC = %1").arg(shown(data, Field::Ptuc));
    // A missing PTUC is reported before a missing rate, so when both are absent only the PTUC is
    // named.
    if (!ptuc)
        how = QCoreApplication::translate("Report", "(PTUC não calculado)");
    else if (!rate)
        how = QCoreApplication::translate("Report", "(sem taxa)");
    const auto hours
        = [](const QString &value) { return QCoreApplication::translate("Report", "%1 horas").arg(value); };
    // The argument is evaluated before the lambda runs, so its own test of `figures` comes too
    // late to protect it. Callers must pass "" themselves when there are no figures, or they would
    // dereference an empty optional.
    const auto figure = [&](const std::string &text) { return figures ? fromUtf8(text) + mark : notCalculated; };
    // The mark is added before "%1 horas" is filled in, so it stays by the number: "824* horas".
    rows.push_back({QCoreApplication::translate("Report", "Esforço"),
                    figures ? hours(fromUtf8(estimate::hoursText(figures->hours, sep)) + mark) : notCalculated, how});
    rows.push_back({QCoreApplication::translate("Report", "Pessoa-dias"),
                    figure(figures ? estimate::daysText(*figures, sep) : ""),
                    QCoreApplication::translate("Report", "%1 horas por dia")
                        .arg(fromUtf8(numbers::decimalText(plan.workload.hoursPerDay, sep)))});
    rows.push_back({QCoreApplication::translate("Report", "Pessoa-meses"),
                    figure(figures ? estimate::monthsText(*figures, sep) : ""),
                    QCoreApplication::translate("Report", "%1 horas por mês")
                        .arg(fromUtf8(numbers::decimalText(plan.workload.hoursPerMonth, sep)))});
    if (plan.workload.costPerHour)
        // The cost of one hour is the price per hour, written as every amount is.
        rows.push_back(
            {QCoreApplication::translate("Report", "Custo"),
             figure(figures ? estimate::costText(*figures, plan.workload, sep) : ""),
             QCoreApplication::translate("Report", "%1 por hora")
                 .arg(fromUtf8(estimate::costText(estimate::effortFigures(1, plan.workload), plan.workload, sep)))});
    // The actual hours were entered, not derived from PTUC, and take no stale mark. The error
    // compares them with the estimate, so it does take the mark, and it is left out without
    // figures.
    if (plan.actualHours)
        rows.push_back(
            {QCoreApplication::translate("Report", "Esforço real"),
             hours(fromUtf8(numbers::decimalText(*plan.actualHours, sep))),
             figures ? QCoreApplication::translate("Report", "a estimativa ficou %1")
                           .arg(fromUtf8(estimate::estimateErrorText(figures->hours, *plan.actualHours, sep)) + mark)
                     : QString()});
    return rows;
}

std::vector<EffortRow> calibrationRows(const Data &data, const estimate::EffortPlan &plan)
{
    // An empty list tells the caller that the plan has no calibration to print; otherwise there
    // are three rows, none with an explanation in the last column.
    if (!plan.calibration)
        return {};
    const estimate::Calibration &c = *plan.calibration;
    const std::optional<long double> ptuc = shownPtuc(data);
    // The source and the count go in through one arg() call. With chained calls, a "%2" inside the
    // source's text would be taken for a placeholder.
    return {
        {QCoreApplication::translate("Report", "Histórico"),
         (c.projects == 1 ? QCoreApplication::translate("Report", "%1 (%2 projeto)")
                          : QCoreApplication::translate("Report", "%1 (%2 projetos)"))
             .arg(plan.calibrationSource.empty() ? QCoreApplication::translate("Report", "(origem não registrada)")
                                                 : fromUtf8(plan.calibrationSource),
                  fromUtf8(std::to_string(c.projects))),
         {}},
        {QCoreApplication::translate("Report", "Taxa calibrada"),
         fromUtf8(calibration::rateSummary(c, data.separator)),
         {}},
        {QCoreApplication::translate("Report", "Esforço calibrado"),
         ptuc ? fromUtf8(calibration::calibratedEffortText(calibration::calibratedEffort(*ptuc, c), data.separator))
                 + (isOutOfDate(data, Field::Ptuc) ? staleMark : QString())
              : notCalculated + QLatin1Char(' ') + QCoreApplication::translate("Report", "(PTUC não calculado)"),
         {}},
    };
}

std::optional<estimate::HeadlineTexts> headline(const Data &data, const estimate::EffortPlan &plan)
{
    // No plan, no headline; this differs from a plan without PTUC, which still gets texts, with a
    // dash for the effort.
    if (plan.empty())
        return std::nullopt;
    const std::optional<long double> ptuc = shownPtuc(data);
    const std::optional<std::int32_t> schneiderWinters
        = estimate::productivity(data.inputs.environmental).hoursPerPoint;
    const std::string currency = language::localeCurrency();
    // Zero stands in for a missing PTUC just so that the texts can be built. The block below must
    // then replace or clear every one derived from it, or the headline would show an effort of
    // zero.
    estimate::HeadlineTexts texts
        = estimate::headlineTexts(estimate::planHeadline(ptuc.value_or(0), plan, schneiderWinters), plan,
                                  data.inputs.method, data.separator, currency);
    // The reason goes in `days`, which headlineDetails() puts on its first line, so it is printed
    // under the dash. The method's text stays, as it does not depend on PTUC.
    if (!ptuc) {
        texts.effort = notCalculated.toStdString();
        texts.days = QCoreApplication::translate("Report", "(PTUC não calculado)").toStdString();
        texts.months.clear();
        texts.cost.clear();
        texts.range.clear();
    } else if (isOutOfDate(data, Field::Ptuc)) {
        // Only the main figure takes the mark, although the days, months, cost and range rest on
        // the same PTUC.
        texts.effort += staleMark.toStdString();
    }
    return texts;
}

std::optional<range::EffortRange> effortRange(const Data &data, const estimate::EffortPlan &plan)
{
    const std::optional<long double> ptuc = shownPtuc(data);
    if (!ptuc)
        return std::nullopt;
    // The report and the clipboard are asked for by the user, who waits for them:
    // the three-point inputs are simulated here, on the caller's thread.
    const std::optional<range::SimulationInputs> threePoint
        = range::threePointInputs(data.inputs, data.inventory, data.threePoint);
    // A null pointer says that there are no three-point inputs. Otherwise it points to a local
    // value, which lives only until this function returns.
    return range::planRange(*ptuc, plan, data.properties.stage,
                            estimate::productivity(data.inputs.environmental).hoursPerPoint,
                            threePoint ? &*threePoint : nullptr);
}

// Gives two or three lines: days, months and cost; then range and method; then the calculator's
// own effort. Empty parts are skipped, and the first line goes altogether when it would have none.
QStringList headlineDetails(const Data &data, const estimate::HeadlineTexts &texts)
{
    QStringList first;
    for (const std::string *part : {&texts.days, &texts.months})
        if (!part->empty())
            first << fromUtf8(*part);
    if (!texts.cost.empty())
        first << QCoreApplication::translate("Report", "custo %1").arg(fromUtf8(texts.cost));
    QStringList second;
    if (!texts.range.empty())
        second << QCoreApplication::translate("Report", "faixa %1").arg(fromUtf8(texts.range));
    second << QCoreApplication::translate("Report", "método %1").arg(fromUtf8(texts.method));
    QStringList lines;
    if (!first.isEmpty())
        lines << first.join(QStringLiteral(" · "));
    // The method is always added, so the line has a first character to capitalise. It starts with
    // "Faixa" when there is a range and with "Método" when there is not.
    QString secondLine = second.join(QStringLiteral(" · "));
    secondLine[0] = secondLine[0].toUpper();
    lines << secondLine
          << calculatorEffortLabel() + QStringLiteral(": ") + shown(data, Field::Effort) + QLatin1Char(' ')
            + QCoreApplication::translate("Report", "horas");
    return lines;
}

// Names the calculator's fixed rate in the label, to tell this effort from the plan's, which may
// use another rate.
QString calculatorEffortLabel()
{
    return QCoreApplication::translate("Report", "Esforço (h) da calculadora (PTUC × %1)")
        .arg(hoursText(estimate::hoursPerPoint));
}

} // namespace report
