// SPDX-License-Identifier: GPL-3.0-or-later
#include "estimatefile/estimatefile.h"

#include "estimate/scenarios.h"
#include "estimate/spread.h"
#include "estimatefile/listreader.h"
#include "range/threepoint.h"
#include "savefile/savefile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <type_traits>

namespace estimatefile {

using estimate::Field;

namespace {

// The keys, once; docs/estimate-file.md describes each.
const QString formatKey = QStringLiteral("format");
// Read right after the format, because its number decides which of the other keys are looked at.
const QString versionKey = QStringLiteral("version");
const QString methodKey = QStringLiteral("method");
// Holds three counts at the root and in a scenario, the items inside "inventory", and three
// spreads inside "threePoint"; the enclosing object tells which.
const QString actorsKey = QStringLiteral("actors");
const QString useCasesKey = QStringLiteral("useCases");
const QString environmentalKey = QStringLiteral("environmental");
const QString technicalKey = QStringLiteral("technical");
const QString resultsKey = QStringLiteral("results");
// Version 2.
const QString propertiesKey = QStringLiteral("properties");
const QString projectKey = QStringLiteral("project");
const QString estimatorKey = QStringLiteral("estimator");
const QString dateKey = QStringLiteral("date");
const QString notesKey = QStringLiteral("notes");
const QString reasonsKey = QStringLiteral("reasons");
const QString inventoryKey = QStringLiteral("inventory");
const QString scenariosKey = QStringLiteral("scenarios");
// A list item's, looked up 100,000 times in a large list: Latin-1 compares with
// the parsed keys without a conversion.
constexpr QLatin1String nameKey("name");
constexpr QLatin1String interfaceKey("interface");
constexpr QLatin1String transactionsKey("transactions");
constexpr QLatin1String classKey("class");
constexpr QLatin1String noteKey("note");
// Version 3.
constexpr QLatin1String packageKey("package");
const QString effortKey = QStringLiteral("effort");
// The plan's own effort in "effort", and a past project's in the calibration's points.
const QString actualHoursKey = QStringLiteral("actualHours");
// In "effort" this is the name of a rate source; in "calibration" it is an amount.
const QString rateKey = QStringLiteral("rate");
const QString typedRateKey = QStringLiteral("typedRate");
const QString hoursPerDayKey = QStringLiteral("hoursPerDay");
const QString hoursPerMonthKey = QStringLiteral("hoursPerMonth");
const QString costPerHourKey = QStringLiteral("costPerHour");
const QString currencyKey = QStringLiteral("currency");
const QString calibrationKey = QStringLiteral("calibration");
const QString sourceKey = QStringLiteral("source");
const QString projectsKey = QStringLiteral("projects");
const QString p25Key = QStringLiteral("p25");
const QString p75Key = QStringLiteral("p75");
const QString guessingMaeKey = QStringLiteral("guessingMae");
const QString calibratedKey = QStringLiteral("calibrated");
const QString fixedKey = QStringLiteral("fixed");
const QString schneiderWintersKey = QStringLiteral("schneiderWinters");
const QString predictedKey = QStringLiteral("predicted");
const QString maeKey = QStringLiteral("mae");
const QString mmreKey = QStringLiteral("mmre");
const QString mdmreKey = QStringLiteral("mdmre");
const QString pred25Key = QStringLiteral("pred25");
const QString saKey = QStringLiteral("sa");
const QString pointsKey = QStringLiteral("points");
const QString ptucKey = QStringLiteral("ptuc");
// Version 3.
const QString stageKey = QStringLiteral("stage");
const QString ratiosKey = QStringLiteral("outOfSampleRatios");
// Version 3.
constexpr QLatin1String leastTransactionsKey("leastTransactions");
constexpr QLatin1String mostTransactionsKey("mostTransactions");
const QString threePointKey = QStringLiteral("threePoint");
const QString ratingsKey = QStringLiteral("ratings");
const QString drawsKey = QStringLiteral("draws");
const QString seedKey = QStringLiteral("seed");
// A file of this version has its details ignored on reading, and is written only when there are
// none.
constexpr int firstVersion = 1;
constexpr int secondVersion = 2;

QString resultKey(Field field)
{
    return QString::fromStdString(estimate::keyOf(field));
}

// "karner", "adaptado": the window's names in lower case.
QString methodKeyword(estimate::Method method)
{
    return QString::fromUtf8(estimate::methodInfo(method).name).toLower();
}
// A calibration whose projects were counted under either.
const QString bothMethodsKeyword = QStringLiteral("both");

// The length comes from the view, as a string_view need not end in a null character.
QString codeKey(const estimate::Factor &factor)
{
    const std::string_view code = estimate::codeOf(factor);
    return QString::fromUtf8(code.data(), qsizetype(code.size()));
}

// Writes one key for each factor, which ratings() needs back: a factor that is left out is refused
// there.
template <std::size_t N>
QJsonObject ratingsObject(const std::array<estimate::Factor, N> &factors, const std::array<std::int32_t, N> &ratings)
{
    QJsonObject object;
    for (std::size_t i = 0; i < N; ++i)
        object[codeKey(factors[i])] = ratings[i];
    return object;
}

// Three entries in row order, the shape counts() insists on.
QJsonArray countsArray(const estimate::Counts &counts)
{
    return {counts[0], counts[1], counts[2]};
}

// Every factor's code with its place in estimate::Reasons.
template <typename Visit> void forEachFactor(Visit visit)
{
    std::size_t index = 0;
    for (const estimate::Factor &factor : estimate::environmentalFactors)
        visit(index++, factor);
    for (const estimate::Factor &factor : estimate::technicalFactors)
        visit(index++, factor);
}

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

// The class, the note and the package only when there is one.
template <typename Item> void putOptionalKeys(QJsonObject &item, const Item &from)
{
    // These keys are left out rather than written as null: the reader takes an absent key as
    // nothing given, but refuses a null because it is not a text.
    if (from.setByHand)
        item[classKey] = QLatin1String(estimate::classKey(*from.setByHand));
    if (!from.note.empty())
        item[noteKey] = text(from.note);
    if (!from.package.empty())
        item[packageKey] = text(from.package);
}

// Both arrays are written even when one has no items, since inventory() refuses the object if
// either key is missing.
QJsonObject inventoryObject(const estimate::Inventory &inventory)
{
    QJsonArray actors;
    for (const estimate::Actor &actor : inventory.actors) {
        QJsonObject item {{nameKey, text(actor.name)},
                          {interfaceKey, QLatin1String(estimate::interfaceKey(actor.interface))}};
        putOptionalKeys(item, actor);
        actors.append(item);
    }
    QJsonArray useCases;
    for (const estimate::UseCase &useCase : inventory.useCases) {
        QJsonObject item {{nameKey, text(useCase.name)}, {transactionsKey, qint64(useCase.transactions)}};
        putOptionalKeys(item, useCase);
        // Each end is written on its own, so a use case may keep only one; the reader leaves the
        // other as none.
        if (useCase.leastTransactions)
            item[leastTransactionsKey] = qint64(*useCase.leastTransactions);
        if (useCase.mostTransactions)
            item[mostTransactionsKey] = qint64(*useCase.mostTransactions);
        useCases.append(item);
    }
    return {{actorsKey, actors}, {useCasesKey, useCases}};
}

// A spread as [least, most]; none as null.
QJsonValue spreadValue(const std::optional<estimate::Spread> &spread)
{
    return spread ? QJsonValue(QJsonArray {qint64(spread->least), qint64(spread->most)}) : QJsonValue();
}

// Factors without a spread are left out, while a group of rows goes out whole or not at all.
QJsonObject threePointObject(const estimate::ThreePoint &threePoint)
{
    QJsonObject object;
    QJsonObject ratings;
    forEachFactor([&](std::size_t index, const estimate::Factor &factor) {
        if (threePoint.ratings[index])
            ratings[codeKey(factor)] = spreadValue(threePoint.ratings[index]);
    });
    if (!ratings.isEmpty())
        object[ratingsKey] = ratings;
    const auto rows = [&](const QString &key, const std::array<std::optional<estimate::Spread>, 3> &spreads) {
        // One spread is enough to write all three places, with null for the others, because the
        // reader tells the rows apart by position: a spread on the second row alone gives [null,
        // [2, 5], null].
        if (std::any_of(spreads.begin(), spreads.end(), [](const auto &spread) { return spread.has_value(); }))
            object[key] = QJsonArray {spreadValue(spreads[0]), spreadValue(spreads[1]), spreadValue(spreads[2])};
    };
    rows(actorsKey, threePoint.actorCounts);
    rows(useCasesKey, threePoint.useCaseCounts);
    object[drawsKey] = qint64(threePoint.draws);
    // A text: a JSON number, a double, holds whole numbers exactly only up to 2^53.
    object[seedKey] = QString::number(threePoint.seed);
    return object;
}

// Version 3 holds the three-point inputs; a file without them is written as before.
bool holdsPackages(const estimate::Inventory &inventory)
{
    const auto packaged = [](const auto &item) { return !item.package.empty(); };
    return std::any_of(inventory.actors.begin(), inventory.actors.end(), packaged)
        || std::any_of(inventory.useCases.begin(), inventory.useCases.end(), packaged);
}

// A least or most on a use case counts even when the three-point inputs are empty. Only the base's
// list is looked at, as having scenarios calls for the newest version anyway.
bool holdsThreePoint(const estimate::Details &details)
{
    return !details.threePoint.empty()
        || std::any_of(
            details.inventory.useCases.begin(), details.inventory.useCases.end(),
            [](const estimate::UseCase &useCase) { return useCase.leastTransactions || useCase.mostTransactions; });
}

// The four texts are written even when empty; the stage has no empty value, so it is written only
// when one is set.
QJsonObject propertiesObject(const estimate::Properties &properties)
{
    QJsonObject object {{projectKey, text(properties.project)},
                        {estimatorKey, text(properties.estimator)},
                        {dateKey, text(properties.date)},
                        {notesKey, text(properties.notes)}};
    if (properties.stage)
        object[stageKey] = QLatin1String(estimate::stageInfo(*properties.stage).key);
    return object;
}

// An empty reason is left out, and reasons() gives an empty text for an absent key, so the two
// agree.
QJsonObject reasonsObject(const estimate::Reasons &reasons)
{
    QJsonObject object;
    forEachFactor([&](std::size_t index, const estimate::Factor &factor) {
        if (!reasons[index].empty())
            object[QString::fromUtf8(estimate::codeOf(factor).data(), qsizetype(estimate::codeOf(factor).size()))]
                = text(reasons[index]);
    });
    return object;
}

// Each UTF-8 character but a digit, "-" or "E" is the separator, shown as ".".
// An amount as the shortest text that reads back as the same long double: a
// JSON number, a double, would round the calibrated rate.
QString amountText(long double value)
{
    std::array<char, 64> buffer;
    // std::to_chars without a precision gives the shortest text that reads back exactly. It writes
    // no terminating null, so the length is taken from `end`.
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return error == std::errc() ? QString::fromLatin1(buffer.data(), end - buffer.data()) : QString();
}

QJsonObject accuracyObject(const estimate::Accuracy &accuracy)
{
    return {{predictedKey, qint64(accuracy.predicted)}, {maeKey, amountText(accuracy.mae)},
            {mmreKey, amountText(accuracy.mmre)},       {mdmreKey, amountText(accuracy.mdmre)},
            {pred25Key, amountText(accuracy.pred25)},   {saKey, amountText(accuracy.sa)}};
}

// The source and the working hours are written even at their defaults, so the file says what the
// plan used; the optional amounts appear only when they are set.
QJsonObject effortObject(const estimate::EffortPlan &plan)
{
    QJsonObject object;
    object[rateKey] = QLatin1String(estimate::rateSourceKey(plan.rate));
    if (plan.typedRate)
        object[typedRateKey] = amountText(*plan.typedRate);
    object[hoursPerDayKey] = amountText(plan.workload.hoursPerDay);
    object[hoursPerMonthKey] = amountText(plan.workload.hoursPerMonth);
    if (plan.workload.costPerHour)
        object[costPerHourKey] = amountText(*plan.workload.costPerHour);
    if (!plan.workload.currency.empty())
        object[currencyKey] = text(plan.workload.currency);
    if (plan.actualHours)
        object[actualHoursKey] = amountText(*plan.actualHours);
    // The figures are written as they stand, so opening the file needs neither the history they
    // came from nor a new calibration.
    if (const auto &calibration = plan.calibration) {
        QJsonObject figures {{sourceKey, text(plan.calibrationSource)},
                             {projectsKey, qint64(calibration->projects)},
                             {rateKey, amountText(calibration->rate)},
                             {p25Key, amountText(calibration->p25)},
                             {p75Key, amountText(calibration->p75)},
                             {guessingMaeKey, amountText(calibration->guessingMae)},
                             {calibratedKey, accuracyObject(calibration->calibrated)},
                             {fixedKey, accuracyObject(calibration->fixed)}};
        if (calibration->schneiderWinters)
            figures[schneiderWintersKey] = accuracyObject(*calibration->schneiderWinters);
        // Left out while the history does not say which weights its projects were counted with.
        if (calibration->mixedMethods)
            figures[methodKey] = bothMethodsKeyword;
        else if (calibration->method)
            figures[methodKey] = methodKeyword(*calibration->method);
        // Both arrays are left out when empty. For the ratios that matters: an empty array would
        // be refused on reading, where their number must match the number of projects.
        if (!calibration->points.empty()) {
            QJsonArray points;
            for (const estimate::HistoryPoint &point : calibration->points)
                points.append(QJsonObject {{projectKey, text(point.project)},
                                           {ptucKey, amountText(point.ptuc)},
                                           {actualHoursKey, amountText(point.actualHours)}});
            figures[pointsKey] = points;
        }
        if (!calibration->outOfSampleRatios.empty()) {
            QJsonArray ratios;
            for (const long double ratio : calibration->outOfSampleRatios)
                ratios.append(amountText(ratio));
            figures[ratiosKey] = ratios;
        }
        object[calibrationKey] = figures;
    }
    return object;
}

// The root and each scenario write their inputs here, so that inputsOf() can read either.
void putInputs(QJsonObject &object, const estimate::Inputs &inputs)
{
    object[methodKey] = methodKeyword(inputs.method);
    object[actorsKey] = countsArray(inputs.actors);
    object[useCasesKey] = countsArray(inputs.useCases);
    object[environmentalKey] = ratingsObject(estimate::environmentalFactors, inputs.environmental);
    object[technicalKey] = ratingsObject(estimate::technicalFactors, inputs.technical);
}

// A scenario's inputs and what it holds of the details; no results: they are
// computed from its inputs whenever they are shown.
QJsonArray scenariosArray(const std::vector<estimate::Scenario> &scenarios)
{
    // Empty details are left out key by key, and the readers turn an absent key into an empty
    // list, empty reasons or a default plan.
    QJsonArray array;
    for (const estimate::Scenario &scenario : scenarios) {
        QJsonObject object {{nameKey, text(scenario.name)}};
        putInputs(object, scenario.inputs);
        const estimate::Details &details = scenario.details;
        if (!details.inventory.empty())
            object[inventoryKey] = inventoryObject(details.inventory);
        if (std::any_of(details.reasons.begin(), details.reasons.end(), [](const auto &r) { return !r.empty(); }))
            object[reasonsKey] = reasonsObject(details.reasons);
        if (!details.effort.empty())
            object[effortKey] = effortObject(details.effort);
        array.append(object);
    }
    return array;
}

// Turns the window's text into one that does not depend on the separator: "12,5" becomes "12.5". A
// separator of several bytes gives a single ".", from its first byte, as the continuation bytes
// (0x80 to 0xBF) are skipped.
std::string resultInFile(const std::string &shown)
{
    std::string text;
    for (const char c : shown) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= '0' && byte <= '9') || byte == '-' || byte == 'E')
            text += c;
        else if (byte < 0x80 || byte >= 0xC0) // not a continuation byte
            text += '.';
    }
    return text;
}

// One code point may need several bytes, which is why a text is returned and not a char.
std::string utf8(char32_t character)
{
    return QString::fromUcs4(&character, 1).toStdString();
}

// ---- reading ----

// Thrown inside fromJson only, with the reason it returns.
struct Refusal {
    QString reason;
};

// A message in the user's language, from its Portuguese source.
QString worded(const char *source)
{
    return QString::fromStdString(language::translate("estimatefile", source));
}

// Never returns, so the code after a failed check may rely on what was checked. The throw is
// caught in scenarios(), which adds the scenario's number, and where document() is called.
[[noreturn]] void refuse(const QString &reason)
{
    throw Refusal {reason};
}

QString quoted(const QString &text)
{
    // A result could be a whole megabyte of digits; the box needs its start only.
    constexpr qsizetype shownLength = 24;
    return u'"' + (text.size() > shownLength ? text.left(shownLength) + QStringLiteral("…") : text) + u'"';
}

// A text's UTF-8. A list's names are mostly ASCII: those are narrowed straight
// into the string, without toStdString's QByteArray between, which a list of
// 100,000 names would pay for 100,000 times.
std::string utf8Of(const QString &text)
{
    const QStringView view(text);
    // Below 0x80 a UTF-16 unit and its UTF-8 byte have the same value, so narrowing loses nothing.
    // One unit at or above it sends the whole text through Qt's conversion.
    if (std::any_of(view.begin(), view.end(), [](QChar c) { return c.unicode() >= 0x80; }))
        return text.toStdString();
    std::string bytes(std::size_t(view.size()), '\0');
    std::transform(view.begin(), view.end(), bytes.begin(), [](QChar c) { return char(c.unicode()); });
    return bytes;
}

QString numberText(double value)
{
    return QString::fromStdString(numbers::decimalText(value, U'.'));
}

// What a reason names ("o nome do caso de uso 3 da lista"), a text or a call that
// words it: worded only for a refusal, since a list of 100,000 items would
// otherwise spend most of its opening on messages nobody reads. Only ever a
// parameter: it refers to what it was made from.
class Name
{
public:
    // Keeps the address, not a copy, so the text must outlive the call this is passed to.
    Name(const QString &text)
        : text(&text)
    { }
    // Takes any callable that gives a QString. Its type is remembered by a lambda without
    // captures, which converts to a plain function pointer, so nothing is allocated for a name
    // that may never be worded.
    template <typename Make>
    requires std::is_invocable_r_v<QString, const Make &> Name(const Make &make)
        : maker(&make)
        , call([](const void *maker) { return (*static_cast<const Make *>(maker))(); })
    { }
    QString operator()() const { return text ? *text : call(maker); }

private:
    // Either `text` is set, or `maker` and `call` are; operator() tells the two cases apart by
    // this pointer.
    const QString *text = nullptr;
    const void *maker = nullptr;
    QString (*call)(const void *) = nullptr;
};

// Refuses only a missing key. A null that is present is returned like any other value, for the
// caller to judge.
QJsonValue member(const QJsonObject &object, const QString &key)
{
    const auto found = object.constFind(key);
    if (found == object.constEnd())
        refuse(worded(UCP_TRANSLATE_NOOP("estimatefile", "falta a chave %1")).arg(quoted(key)));
    return *found;
}

// The same for a nested object, whose name goes into the refusal. `key` may be a QString or a
// Latin-1 key, so that the lookup needs no conversion.
template <typename Key> QJsonValue member(const QJsonObject &object, const Key &key, Name within)
{
    const auto found = object.constFind(key);
    if (found == object.constEnd())
        refuse(worded(UCP_TRANSLATE_NOOP("estimatefile", "falta a chave %1 em %2"))
                   .arg(quoted(QString(key)), quoted(within())));
    return *found;
}

QString stringMember(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = member(object, key);
    if (!value.isString())
        refuse(worded(UCP_TRANSLATE_NOOP("estimatefile", "a chave %1 não é um texto")).arg(quoted(key)));
    return value.toString();
}

QJsonObject objectMember(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = member(object, key);
    if (!value.isObject())
        refuse(worded(UCP_TRANSLATE_NOOP("estimatefile", "a chave %1 não é um objeto")).arg(quoted(key)));
    return value.toObject();
}

// A whole number's refusals, a whole sentence each: %1 names which (a row, a
// factor's code, an item's number), %2 is the value written, %3 and %4 the bounds.
struct WholeTexts {
    const char *notNumber;
    const char *notWhole;
    const char *outside;
};
// The members are filled by position: not a number, not whole, out of bounds. The first takes only
// %1, so swapping two texts would leave a placeholder unfilled.
constexpr WholeTexts countTexts {
    UCP_TRANSLATE_NOOP("estimatefile", "a contagem de %1 não é um número"),
    UCP_TRANSLATE_NOOP("estimatefile", "a contagem de %1 é %2, não um número inteiro"),
    UCP_TRANSLATE_NOOP("estimatefile", "a contagem de %1 é %2, fora de %3 a %4"),
};
constexpr WholeTexts ratingTexts {
    UCP_TRANSLATE_NOOP("estimatefile", "a nota de %1 não é um número"),
    UCP_TRANSLATE_NOOP("estimatefile", "a nota de %1 é %2, não um número inteiro"),
    UCP_TRANSLATE_NOOP("estimatefile", "a nota de %1 é %2, fora de %3 a %4"),
};
constexpr WholeTexts transactionsTexts {
    UCP_TRANSLATE_NOOP("estimatefile", "o número de transações do caso de uso %1 da lista não é um número"),
    UCP_TRANSLATE_NOOP("estimatefile", "o número de transações do caso de uso %1 da lista é %2, não um número inteiro"),
    UCP_TRANSLATE_NOOP("estimatefile", "o número de transações do caso de uso %1 da lista é %2, fora de %3 a %4"),
};

constexpr WholeTexts leastTransactionsTexts {
    UCP_TRANSLATE_NOOP("estimatefile", "\"leastTransactions\" do caso de uso %1 da lista não é um número"),
    UCP_TRANSLATE_NOOP("estimatefile", "\"leastTransactions\" do caso de uso %1 da lista é %2, não um número inteiro"),
    UCP_TRANSLATE_NOOP("estimatefile", "\"leastTransactions\" do caso de uso %1 da lista é %2, fora de %3 a %4"),
};
constexpr WholeTexts mostTransactionsTexts {
    UCP_TRANSLATE_NOOP("estimatefile", "\"mostTransactions\" do caso de uso %1 da lista não é um número"),
    UCP_TRANSLATE_NOOP("estimatefile", "\"mostTransactions\" do caso de uso %1 da lista é %2, não um número inteiro"),
    UCP_TRANSLATE_NOOP("estimatefile", "\"mostTransactions\" do caso de uso %1 da lista é %2, fora de %3 a %4"),
};

// Here %1 is a quoted key, such as a factor's code, because threePoint() passes the key and not a
// description.
constexpr WholeTexts spreadTexts {
    UCP_TRANSLATE_NOOP("estimatefile", "%1 em \"threePoint\" não é um número"),
    UCP_TRANSLATE_NOOP("estimatefile", "%1 em \"threePoint\" é %2, não um número inteiro"),
    UCP_TRANSLATE_NOOP("estimatefile", "%1 em \"threePoint\" é %2, fora de %3 a %4"),
};

// The tests go from type to wholeness to bounds, and each has its own sentence. With bounds of 0
// and 5, 2.5 is refused as not whole and 7 as outside.
std::int32_t wholeNumber(const QJsonValue &value, const WholeTexts &texts, const QString &which, std::int32_t low,
                         std::int32_t high)
{
    if (!value.isDouble())
        refuse(worded(texts.notNumber).arg(which));
    const double number = value.toDouble();
    if (number != std::floor(number))
        refuse(worded(texts.notWhole).arg(which, numberText(number)));
    // Must come before the cast below: converting a double that does not fit in 32 bits is
    // undefined.
    if (number < low || number > high)
        refuse(worded(texts.outside).arg(which, numberText(number), QString::number(low), QString::number(high)));
    return std::int32_t(number);
}

// "atores simples": what a row counts, from the start of its description.
QString rowName(const char *kind)
{
    const QString description = QString::fromStdString(estimate::translated(kind));
    // Keeps what stands before the first colon. Without one, indexOf gives -1, and left(-1)
    // returns the whole text.
    const QString name = description.left(description.indexOf(u':'));
    return name.left(1).toLower() + name.mid(1);
}

estimate::Counts counts(const QJsonObject &root, const QString &key, const std::array<const char *, 3> &kinds,
                        std::int32_t most)
{
    // Exactly three entries are asked for before any is read, so the indexing below stays within
    // the array.
    const QJsonValue value = member(root, key);
    if (!value.isArray() || value.toArray().size() != 3)
        refuse(worded(UCP_TRANSLATE_NOOP("estimatefile", "a chave %1 não é uma lista de 3 números")).arg(quoted(key)));
    const QJsonArray array = value.toArray();
    estimate::Counts counts {};
    for (std::size_t row = 0; row < 3; ++row)
        counts[row] = wholeNumber(array[qsizetype(row)], countTexts, rowName(kinds[row]), 0, most);
    return counts;
}

template <std::size_t N>
std::array<std::int32_t, N> ratings(const QJsonObject &root, const QString &key,
                                    const std::array<estimate::Factor, N> &factors)
{
    // Keys that are no factor's code are ignored, but each factor must have its rating: none is
    // taken as 0 in silence.
    const QJsonObject object = objectMember(root, key);
    std::array<std::int32_t, N> ratings {};
    for (std::size_t i = 0; i < N; ++i) {
        const QString code = codeKey(factors[i]);
        ratings[i] = wholeNumber(member(object, code, key), ratingTexts, code, 0, estimate::maxRating);
    }
    return ratings;
}

// The integer steps write these; the others may hold any decimal.
bool holdsInteger(Field field)
{
    // Relies on the numbering of the fields: those up to Ptna are the integer ones.
    return estimate::numberOf(field) <= estimate::numberOf(Field::Ptna);
}

// The text a field shows, from the file's: the program's own number text, its
// separator ".", which becomes the separator of the moment.
std::string shownResult(const QJsonObject &results, Field field, char32_t separator)
{
    // The key must be there even for an empty field, which is written as null; a missing key is
    // refused.
    const QJsonValue value = member(results, resultKey(field), resultsKey);
    // An empty field: as a fresh window shows it. The PTNA panel's three show "0"
    // there and are never empty after, and its Calcular reads them, so a null taken
    // as "" would open an estimate that no Calcular could go on from.
    if (value.isNull())
        return std::string(estimate::initialText(field));
    const QString key = resultKey(field);
    const QString name = QString::fromStdString(estimate::fieldName(field));
    if (!value.isString())
        refuse(
            worded(UCP_TRANSLATE_NOOP("estimatefile", "o resultado %1 (%2) não é um texto nem null")).arg(key, name));
    const std::string text = utf8Of(value.toString());

    // Only what the program writes: digits, "-", "E", one "."; and it must read.
    const bool written = text.find_first_not_of("0123456789-E.") == std::string::npos
        && std::count(text.begin(), text.end(), '.') <= 1;
    // A text with a foreign character or a second point, such as "1.2.3", is ruled out before any
    // reading is tried.
    bool reads = written;
    // Only whether the reading throws matters. The value is dropped, since the field shows the
    // text itself and reformatting a number could change its digits.
    try {
        if (reads && holdsInteger(field))
            numbers::readInteger(text);
        else if (reads)
            numbers::readDecimal(text, U'.');
    } catch (const numbers::EConvertError &) {
        reads = false;
    }
    if (!reads)
        refuse(
            (holdsInteger(field)
                 ? worded(UCP_TRANSLATE_NOOP("estimatefile", "o resultado %1 (%2) é %3, que não é um número inteiro"))
                 : worded(UCP_TRANSLATE_NOOP("estimatefile", "o resultado %1 (%2) é %3, que não é um número")))
                .arg(key, name, quoted(value.toString())));

    // Runs once the text is known to read. With "," as the separator "12.5" is shown as "12,5";
    // the separator may take several bytes, so the text can grow.
    std::string shown;
    for (const char c : text)
        shown += c == '.' ? utf8(separator) : std::string(1, c);
    return shown;
}

// A member that may be absent, and when present must be a text: its UTF-8, else
// the refusal.
std::string textOrRefusal(const QJsonObject &object, QJsonObject::const_iterator found, Name refusal)
{
    // Absent and null are not the same here: the first gives an empty text, the second is refused
    // as not being a text.
    if (found == object.constEnd())
        return {};
    if (!found->isString())
        refuse(refusal());
    return utf8Of(found->toString());
}

// An optional text member, else `refusal`: a whole sentence.
template <typename Key> std::string optionalText(const QJsonObject &object, const Key &key, const QString &refusal)
{
    // The refusal is worded before it is known to be needed, which is fit for the few keys of an
    // object; list items use textOrRefusal() with a callable instead.
    return textOrRefusal(object, object.constFind(key), refusal);
}

// A missing key and a value of another type are refused in different words; an empty array passes.
QJsonArray arrayMember(const QJsonObject &object, const QString &key, const QString &within)
{
    const QJsonValue value = member(object, key, within);
    if (!value.isArray())
        refuse(worded(UCP_TRANSLATE_NOOP("estimatefile", "a chave %1 em %2 não é uma lista"))
                   .arg(quoted(key), quoted(within)));
    return value.toArray();
}

// A list item's refusals, a whole sentence each for its kind: %1 is the item's
// number, from 1 as a user counts them.
struct ItemTexts {
    const char *notObject;
    const char *nameNotText;
    const char *noteNotText;
    const char *packageNotText;
    const char *classNotText;
    const char *classUnknown; // %2: the class written
    const char *ownMissing; // %1: the key, %2: the number
};
// Filled by position, in the order of ItemTexts. In the last one %1 is the key and the item's
// number is %2, unlike the others.
constexpr ItemTexts actorTexts {
    UCP_TRANSLATE_NOOP("estimatefile", "o ator %1 da lista não é um objeto"),
    UCP_TRANSLATE_NOOP("estimatefile", "o nome do ator %1 da lista não é um texto"),
    UCP_TRANSLATE_NOOP("estimatefile", "a observação do ator %1 da lista não é um texto"),
    UCP_TRANSLATE_NOOP("estimatefile", "o pacote (chave \"package\") do ator %1 da lista não é um texto"),
    UCP_TRANSLATE_NOOP("estimatefile", "a classe do ator %1 da lista não é um texto"),
    UCP_TRANSLATE_NOOP("estimatefile",
                       "a classe do ator %1 da lista é %2, e só há \"simple\", \"average\" e \"complex\""),
    UCP_TRANSLATE_NOOP("estimatefile", "falta a chave %1 em \"o ator %2 da lista\""),
};
constexpr ItemTexts useCaseTexts {
    UCP_TRANSLATE_NOOP("estimatefile", "o caso de uso %1 da lista não é um objeto"),
    UCP_TRANSLATE_NOOP("estimatefile", "o nome do caso de uso %1 da lista não é um texto"),
    UCP_TRANSLATE_NOOP("estimatefile", "a observação do caso de uso %1 da lista não é um texto"),
    UCP_TRANSLATE_NOOP("estimatefile", "o pacote (chave \"package\") do caso de uso %1 da lista não é um texto"),
    UCP_TRANSLATE_NOOP("estimatefile", "a classe do caso de uso %1 da lista não é um texto"),
    UCP_TRANSLATE_NOOP("estimatefile",
                       "a classe do caso de uso %1 da lista é %2, e só há \"simple\", \"average\" e \"complex\""),
    UCP_TRANSLATE_NOOP("estimatefile", "falta a chave %1 em \"o caso de uso %2 da lista\""),
};

std::optional<estimate::Complexity> classSetByHand(const QJsonObject &item, QJsonObject::const_iterator found,
                                                   const ItemTexts &texts, qsizetype number)
{
    // No key means that no class was set by hand. A class that is present must be one of the known
    // keys, so a misspelt one is refused and not dropped.
    if (found == item.constEnd())
        return std::nullopt;
    const std::string key = textOrRefusal(item, found, [&] { return worded(texts.classNotText).arg(number); });
    const auto complexity = estimate::complexityFromKey(key);
    if (!complexity)
        refuse(worded(texts.classUnknown).arg(number).arg(quoted(QString::fromStdString(key))));
    return complexity;
}

// The items of one list; `readOwn` reads the value of `ownKey`, which only that
// kind has and every item of it must, given the item's number.
template <typename Item, typename ReadOwn>
std::vector<Item> items(const QJsonObject &inventory, const QString &key, const ItemTexts &texts, QLatin1String ownKey,
                        ReadOwn readOwn)
{
    // Stops at the first item that is wrong, and within it checks the name, the kind's own key,
    // the class, the note and the package in that order, so one file gives one reason.
    std::vector<Item> items;
    const QJsonArray array = arrayMember(inventory, key, inventoryKey);
    items.reserve(std::size_t(array.size()));
    for (qsizetype i = 0; i < array.size(); ++i) {
        // Users count items from 1, so the refusals say 1 for index 0.
        const qsizetype number = i + 1;
        const QJsonValue value = array.at(i);
        if (!value.isObject())
            refuse(worded(texts.notObject).arg(number));
        const QJsonObject object = value.toObject();
        // Each key looked up once: a list may hold 100,000 items.
        const QJsonObject::const_iterator end = object.constEnd();
        // An iterator equal to `end` stands for an absent key, and textOrRefusal() and
        // classSetByHand() handle it; only `own` must be there.
        const QJsonObject::const_iterator name = object.constFind(nameKey), own = object.constFind(ownKey),
                                          setByHand = object.constFind(classKey), note = object.constFind(noteKey),
                                          package = object.constFind(packageKey);
        Item item;
        item.name = textOrRefusal(object, name, [&] { return worded(texts.nameNotText).arg(number); });
        if (own == end)
            refuse(worded(texts.ownMissing).arg(quoted(QString(ownKey))).arg(number));
        // The whole object goes along because a use case has two further optional keys that an
        // actor does not.
        readOwn(QJsonValue(*own), number, item, object);
        item.setByHand = classSetByHand(object, setByHand, texts, number);
        item.note = textOrRefusal(object, note, [&] { return worded(texts.noteNotText).arg(number); });
        item.package = textOrRefusal(object, package, [&] { return worded(texts.packageNotText).arg(number); });
        items.push_back(std::move(item));
    }
    return items;
}

// `read`: the lists read from the bytes already, which the file holds as [].
estimate::Inventory inventory(const QJsonObject &root, ReadLists *read)
{
    estimate::Inventory inventory;
    // No inventory is a valid estimate with typed counts; the empty list that is returned tells
    // inputsOf() not to compare them.
    if (!root.contains(inventoryKey))
        return inventory;
    const QJsonObject object = objectMember(root, inventoryKey);
    // The arrays in the JSON are only checked for being there, and the items come from `read`.
    // They are moved out, so one ReadLists can serve a single document.
    if (read) {
        arrayMember(object, actorsKey, inventoryKey);
        arrayMember(object, useCasesKey, inventoryKey);
        inventory.actors = std::move(read->actors);
        inventory.useCases = std::move(read->useCases);
        return inventory;
    }
    inventory.actors = items<estimate::Actor>(
        object, actorsKey, actorTexts, interfaceKey,
        [](const QJsonValue &interface, qsizetype number, estimate::Actor &actor, const QJsonObject &) {
            // A value that is not a text converts to an empty one, which is why isString() is
            // tested as well as the key.
            const auto known = estimate::interfaceFromKey(interface.toString().toStdString());
            if (!interface.isString() || !known)
                refuse(worded(UCP_TRANSLATE_NOOP("estimatefile",
                                                 "a interface do ator %1 da lista não é \"api\", "
                                                 "\"protocol\" nem \"gui\""))
                           .arg(number));
            actor.interface = *known;
        });
    inventory.useCases = items<estimate::UseCase>(
        object, useCasesKey, useCaseTexts, transactionsKey,
        [](const QJsonValue &transactions, qsizetype number, estimate::UseCase &useCase, const QJsonObject &item) {
            // The bounds are the same for the likely, least and most numbers; how the three stand
            // to one another is checked later, in threePoint().
            useCase.transactions
                = wholeNumber(transactions, transactionsTexts, QString::number(number),
                              std::int32_t(estimate::fewestTransactions), std::int32_t(estimate::mostTransactions));
            // Writes only when the key is there, so an absent end stays none and is not taken as
            // 0.
            const auto end = [&](QLatin1String key, const WholeTexts &texts, std::optional<std::int64_t> &value) {
                if (const auto found = item.constFind(key); found != item.constEnd())
                    value = wholeNumber(*found, texts, QString::number(number),
                                        std::int32_t(estimate::fewestTransactions),
                                        std::int32_t(estimate::mostTransactions));
            };
            end(leastTransactionsKey, leastTransactionsTexts, useCase.leastTransactions);
            end(mostTransactionsKey, mostTransactionsTexts, useCase.mostTransactions);
        });
    return inventory;
}

estimate::Properties properties(const QJsonObject &root)
{
    // Each property may be missing and then stays empty. The stage, when its key is there, must be
    // a known one.
    estimate::Properties properties;
    if (!root.contains(propertiesKey))
        return properties;
    const QJsonObject object = objectMember(root, propertiesKey);
    const auto property = [&](const QString &key) {
        return optionalText(
            object, key,
            worded(UCP_TRANSLATE_NOOP("estimatefile", "a chave %1 em \"properties\" não é um texto")).arg(quoted(key)));
    };
    properties.project = property(projectKey);
    properties.estimator = property(estimatorKey);
    properties.date = property(dateKey);
    properties.notes = property(notesKey);
    if (object.contains(stageKey)) {
        const QString key = QString::fromStdString(property(stageKey));
        bool known = false;
        // Compared exactly with the English key, unlike stageFromKey(), which also takes the
        // Portuguese one and folds case: a file holds the one spelling that propertiesObject()
        // writes.
        for (const estimate::StageInfo &info : estimate::stages)
            if (key == QLatin1String(info.key)) {
                properties.stage = info.stage;
                known = true;
            }
        if (!known)
            refuse(worded(UCP_TRANSLATE_NOOP("estimatefile", "o estágio do projeto é %1, e só há %2"))
                       .arg(quoted(key), QString::fromStdString(estimate::stageKeys())));
    }
    return properties;
}

estimate::Reasons reasons(const QJsonObject &root)
{
    estimate::Reasons reasons;
    if (!root.contains(reasonsKey))
        return reasons;
    const QJsonObject object = objectMember(root, reasonsKey);
    // Goes by the known factors, so each reason lands at its factor's index and keys that are no
    // factor's code are ignored.
    forEachFactor([&](std::size_t index, const estimate::Factor &factor) {
        const QString code = codeKey(factor);
        reasons[index] = optionalText(
            object, code,
            worded(UCP_TRANSLATE_NOOP("estimatefile", "o motivo da nota de %1 não é um texto")).arg(code));
    });
    return reasons;
}

// "(2, 1, 3)"
// How far an amount may go: a rate or an effort must be positive, a cost or a
// figure only not negative, and an SA may be anything finite.
enum class Bound { Positive, NotNegative, Finite };

// An amount's refusals, a whole sentence each: %1 names which (a key), %2 is the
// value written, %3 what else the sentence names (a plotted project's number).
struct AmountTexts {
    const char *notNumber;
    const char *notPositive;
    const char *negative;
};
// Filled by position, in the order of AmountTexts; the second and third are used only under the
// Bound they speak of.
constexpr AmountTexts effortTexts {
    UCP_TRANSLATE_NOOP("estimatefile", "%1 em \"effort\" não é um número"),
    UCP_TRANSLATE_NOOP("estimatefile", "%1 em \"effort\" é %2, e deve ser maior que zero"),
    UCP_TRANSLATE_NOOP("estimatefile", "%1 em \"effort\" é %2, e não pode ser negativo"),
};
constexpr AmountTexts calibrationTexts {
    UCP_TRANSLATE_NOOP("estimatefile", "%1 da calibração não é um número"),
    UCP_TRANSLATE_NOOP("estimatefile", "%1 da calibração é %2, e deve ser maior que zero"),
    UCP_TRANSLATE_NOOP("estimatefile", "%1 da calibração é %2, e não pode ser negativo"),
};
constexpr AmountTexts pointTexts {
    UCP_TRANSLATE_NOOP("estimatefile", "%1 do projeto %3 do gráfico da calibração não é um número"),
    UCP_TRANSLATE_NOOP("estimatefile", "%1 do projeto %3 do gráfico da calibração é %2, e deve ser maior que zero"),
    UCP_TRANSLATE_NOOP("estimatefile", "%1 do projeto %3 do gráfico da calibração é %2, e não pode ser negativo"),
};

constexpr AmountTexts ratioTexts {
    UCP_TRANSLATE_NOOP("estimatefile", "a razão %3 de %1 da calibração não é um número"),
    UCP_TRANSLATE_NOOP("estimatefile", "a razão %3 de %1 da calibração é %2, e deve ser maior que zero"),
    UCP_TRANSLATE_NOOP("estimatefile", "a razão %3 de %1 da calibração é %2, e não pode ser negativa"),
};

// An amount written as text, as amountText writes it, or as a JSON number.
long double amount(const QJsonValue &value, const AmountTexts &texts, const QString &which, Bound bound,
                   const QString &more = {})
{
    long double read = 0;
    // Settles the type first; for a text, the reading below may still turn it to false.
    bool reads = value.isDouble() || value.isString();
    if (value.isDouble()) {
        read = value.toDouble();
    } else if (reads) {
        try {
            read = numbers::readDecimal(value.toString().toStdString(), U'.');
        } catch (const numbers::EConvertError &) {
            reads = false;
        }
    }
    const QString shown = value.isString() ? quoted(value.toString()) : numberText(value.toDouble());
    // %3 first, so that %1 and %2 stay what they are whatever it holds.
    const auto said = [&](const char *text) { return worded(text).replace(QLatin1String("%3"), more); };
    // A number that is infinite is refused in the same words as a text that does not read.
    if (!reads || !std::isfinite(read))
        refuse(said(texts.notNumber).arg(which));
    // Zero separates the two bounds: a rate of 0 is refused here, while a cost of 0 passes the
    // next test.
    if (bound == Bound::Positive && read <= 0)
        refuse(said(texts.notPositive).arg(which, shown));
    if (bound == Bound::NotNegative && read < 0)
        refuse(said(texts.negative).arg(which, shown));
    return read;
}

std::optional<long double> optionalAmount(const QJsonObject &object, const QString &key, Bound bound)
{
    // Absent gives none, and the caller chooses the default. A value that is present but null
    // still goes to amount() and is refused.
    const auto found = object.constFind(key);
    if (found == object.constEnd())
        return std::nullopt;
    return amount(*found, effortTexts, quoted(key), bound);
}

// A count read as an amount: a whole number, or the file is refused with `refusal`.
std::size_t wholeCount(long double value, const QString &refusal)
{
    // Both tests come before the conversion to an integer: 12.5 is refused as not whole, and a
    // value past the limit never reaches the cast. The callers have ruled out negative values
    // through their Bound.
    if (value != std::floor(value) || value > 1e15L)
        refuse(refusal);
    return std::size_t(value);
}

// One model's figures in the calibration, and their refusals: %1 is a figure's key.
struct ModelTexts {
    const char *notObject;
    AmountTexts figure;
    const char *notWhole; // its "predicted", a count
};
// The refusals name the model, since the three models share the same figure keys and a key alone
// would not tell which is wrong.
constexpr ModelTexts calibratedTexts {
    UCP_TRANSLATE_NOOP("estimatefile", "o modelo calibrado não é um objeto"),
    {UCP_TRANSLATE_NOOP("estimatefile", "%1 do modelo calibrado não é um número"),
     UCP_TRANSLATE_NOOP("estimatefile", "%1 do modelo calibrado é %2, e deve ser maior que zero"),
     UCP_TRANSLATE_NOOP("estimatefile", "%1 do modelo calibrado é %2, e não pode ser negativo")},
    UCP_TRANSLATE_NOOP("estimatefile", "%1 do modelo calibrado não é um número inteiro"),
};
constexpr ModelTexts fixedTexts {
    UCP_TRANSLATE_NOOP("estimatefile", "as 20 horas por ponto não são um objeto"),
    {UCP_TRANSLATE_NOOP("estimatefile", "%1 das 20 horas por ponto não é um número"),
     UCP_TRANSLATE_NOOP("estimatefile", "%1 das 20 horas por ponto é %2, e deve ser maior que zero"),
     UCP_TRANSLATE_NOOP("estimatefile", "%1 das 20 horas por ponto é %2, e não pode ser negativo")},
    UCP_TRANSLATE_NOOP("estimatefile", "%1 das 20 horas por ponto não é um número inteiro"),
};
constexpr ModelTexts schneiderWintersTexts {
    UCP_TRANSLATE_NOOP("estimatefile", "a sugestão de Schneider e Winters não é um objeto"),
    {UCP_TRANSLATE_NOOP("estimatefile", "%1 da sugestão de Schneider e Winters não é um número"),
     UCP_TRANSLATE_NOOP("estimatefile", "%1 da sugestão de Schneider e Winters é %2, e deve ser maior que zero"),
     UCP_TRANSLATE_NOOP("estimatefile", "%1 da sugestão de Schneider e Winters é %2, e não pode ser negativo")},
    UCP_TRANSLATE_NOOP("estimatefile", "%1 da sugestão de Schneider e Winters não é um número inteiro"),
};

estimate::Accuracy accuracy(const QJsonObject &within, const QString &key, const ModelTexts &texts)
{
    // All six figures must be there once the model is: a missing one is refused under the model's
    // key.
    const QJsonValue value = member(within, key, calibrationKey);
    if (!value.isObject())
        refuse(worded(texts.notObject));
    const QJsonObject object = value.toObject();
    const auto figure = [&](const QString &name, Bound bound) {
        return amount(member(object, name, key), texts.figure, name, bound);
    };
    estimate::Accuracy accuracy;
    // The count goes through the same reading as the amounts, so a text and a JSON number are both
    // accepted, and wholeCount() then asks for a whole number.
    accuracy.predicted = wholeCount(figure(predictedKey, Bound::NotNegative), worded(texts.notWhole).arg(predictedKey));
    accuracy.mae = figure(maeKey, Bound::NotNegative);
    accuracy.mmre = figure(mmreKey, Bound::NotNegative);
    accuracy.mdmre = figure(mdmreKey, Bound::NotNegative);
    accuracy.pred25 = figure(pred25Key, Bound::NotNegative);
    accuracy.sa = figure(saKey, Bound::Finite);
    return accuracy;
}

// As calibrate keeps them: one a project, or mostKeptRatios for a larger history,
// each positive, ascending.
std::vector<long double> outOfSampleRatios(const QJsonObject &figures, std::size_t projects)
{
    const QJsonArray array = arrayMember(figures, ratiosKey, calibrationKey);
    // `projects` must have been read already. A calibration of 12 projects needs 12 ratios while
    // the cap is not lower; past the cap, the cap is the number expected.
    const std::size_t expected = std::min(projects, estimate::mostKeptRatios);
    if (std::size_t(array.size()) != expected)
        refuse(worded(UCP_TRANSLATE_NOOP("estimatefile",
                                         "a calibração de %1 projetos guarda %2 razões de validação cruzada "
                                         "(%3), e deve guardar uma por projeto, até %4"))
                   .arg(projects)
                   .arg(array.size())
                   .arg(quoted(ratiosKey))
                   .arg(estimate::mostKeptRatios));
    std::vector<long double> ratios;
    ratios.reserve(expected);
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QString index = QString::number(i + 1);
        ratios.push_back(amount(array.at(i), ratioTexts, quoted(ratiosKey), Bound::Positive, index));
        // Equal neighbours pass, as only a smaller one breaks the ascending order.
        if (i > 0 && ratios[std::size_t(i)] < ratios[std::size_t(i) - 1])
            refuse(worded(UCP_TRANSLATE_NOOP("estimatefile",
                                             "a razão %1 de %2 da calibração é menor que a anterior, e elas vão em "
                                             "ordem crescente"))
                       .arg(index, quoted(ratiosKey)));
    }
    return ratios;
}

estimate::EffortPlan effortPlan(const QJsonObject &root)
{
    // Without the key the default plan is returned, which is also what a scenario without a plan
    // gets.
    estimate::EffortPlan plan;
    if (!root.contains(effortKey))
        return plan;
    const QJsonObject object = objectMember(root, effortKey);
    // An absent source keeps the plan's default, while one that is present must be a known key.
    if (object.contains(rateKey)) {
        const QJsonValue rate = object.value(rateKey);
        const auto source = estimate::rateSourceFromKey(rate.toString().toStdString());
        if (!rate.isString() || !source)
            refuse(worded(UCP_TRANSLATE_NOOP("estimatefile",
                                             "%1 em \"effort\" não é \"window\", "
                                             "\"schneider-winters\", \"calibrated\" nem \"typed\""))
                       .arg(quoted(rateKey)));
        plan.rate = *source;
    }
    plan.typedRate = optionalAmount(object, typedRateKey, Bound::Positive);
    // A source that needs a figure is refused without it, so that a plan read from a file does not
    // rest on a rate it cannot give. The calibrated one is checked at the end, once the
    // calibration has been read.
    if (plan.rate == estimate::RateSource::Typed && !plan.typedRate)
        refuse(worded(UCP_TRANSLATE_NOOP("estimatefile", "falta %1 em \"effort\", as horas por ponto informadas"))
                   .arg(quoted(typedRateKey)));
    // Absent hours take the program's defaults, but a zero or a negative value is refused and not
    // replaced.
    plan.workload.hoursPerDay
        = optionalAmount(object, hoursPerDayKey, Bound::Positive).value_or(estimate::defaultHoursPerDay);
    plan.workload.hoursPerMonth
        = optionalAmount(object, hoursPerMonthKey, Bound::Positive).value_or(estimate::defaultHoursPerMonth);
    plan.workload.costPerHour = optionalAmount(object, costPerHourKey, Bound::NotNegative);
    plan.workload.currency = optionalText(
        object, currencyKey,
        worded(UCP_TRANSLATE_NOOP("estimatefile", "%1 em \"effort\" não é um texto")).arg(quoted(currencyKey)));
    plan.actualHours = optionalAmount(object, actualHoursKey, Bound::Positive);
    if (object.contains(calibrationKey)) {
        const QJsonObject figures = objectMember(object, calibrationKey);
        // For the figures that must be there: a missing key is refused, unlike with
        // optionalAmount() above.
        const auto figure = [&](const QString &key, Bound bound) {
            return amount(member(figures, key, calibrationKey), calibrationTexts, quoted(key), bound);
        };
        estimate::Calibration calibration;
        // Read before the ratios below, whose number is checked against it.
        calibration.projects = wholeCount(
            figure(projectsKey, Bound::Positive),
            worded(UCP_TRANSLATE_NOOP("estimatefile", "o número de projetos da calibração não é inteiro")));
        calibration.rate = figure(rateKey, Bound::Positive);
        calibration.p25 = figure(p25Key, Bound::Positive);
        calibration.p75 = figure(p75Key, Bound::Positive);
        calibration.guessingMae = figure(guessingMaeKey, Bound::NotNegative);
        calibration.calibrated = accuracy(figures, calibratedKey, calibratedTexts);
        calibration.fixed = accuracy(figures, fixedKey, fixedTexts);
        // Optional, unlike the two models above.
        if (figures.contains(schneiderWintersKey))
            calibration.schneiderWinters = accuracy(figures, schneiderWintersKey, schneiderWintersTexts);
        // Without the key both members keep their defaults, as effortObject() leaves it out when
        // the weights are not known.
        if (figures.contains(methodKey)) {
            const QString method = QString::fromStdString(optionalText(
                figures, methodKey,
                worded(UCP_TRANSLATE_NOOP("estimatefile", "%1 da calibração não é um texto")).arg(quoted(methodKey))));
            // "both" is not a method of its own, so it sets the flag and leaves `method` as none;
            // the loop finds no match for it.
            if (method == bothMethodsKeyword)
                calibration.mixedMethods = true;
            for (const estimate::MethodInfo &info : estimate::methods)
                if (method == methodKeyword(info.method))
                    calibration.method = info.method;
            if (!calibration.mixedMethods && !calibration.method)
                refuse(worded(UCP_TRANSLATE_NOOP("estimatefile",
                                                 "o método dos projetos da calibração é %1, e só há %2, %3 e %4"))
                           .arg(quoted(method), quoted(methodKeyword(estimate::Method::Karner)),
                                quoted(methodKeyword(estimate::Method::Adaptado)), quoted(bothMethodsKeyword)));
        }
        if (figures.contains(pointsKey)) {
            const QJsonArray points = arrayMember(figures, pointsKey, calibrationKey);
            // Checked before any point is read, so a long array is refused at once.
            if (std::size_t(points.size()) > estimate::mostKeptPoints)
                refuse(worded(UCP_TRANSLATE_NOOP("estimatefile",
                                                 "a calibração guarda %1 projetos para o gráfico, e o máximo é %2"))
                           .arg(points.size())
                           .arg(estimate::mostKeptPoints));
            for (qsizetype i = 0; i < points.size(); ++i) {
                const QString number = QString::number(i + 1);
                const QJsonValue value = points.at(i);
                if (!value.isObject())
                    refuse(worded(UCP_TRANSLATE_NOOP("estimatefile",
                                                     "o projeto %1 do gráfico da calibração não é um objeto"))
                               .arg(number));
                const QJsonObject point = value.toObject();
                // The braces fill the point by position: project, PTUC, actual hours. The name may
                // be missing, but the two amounts must be there and above zero.
                calibration.points.push_back(
                    {optionalText(point, projectKey,
                                  worded(UCP_TRANSLATE_NOOP("estimatefile",
                                                            "%1 do projeto %2 do gráfico da calibração não é um texto"))
                                      .arg(quoted(projectKey), number)),
                     amount(member(point, ptucKey, pointsKey), pointTexts, quoted(ptucKey), Bound::Positive, number),
                     amount(member(point, actualHoursKey, pointsKey), pointTexts, quoted(actualHoursKey),
                            Bound::Positive, number)});
            }
        }
        if (figures.contains(ratiosKey))
            calibration.outOfSampleRatios = outOfSampleRatios(figures, calibration.projects);
        // Kept only after all its figures have passed, so the plan never holds half a calibration.
        plan.calibration = calibration;
        plan.calibrationSource = optionalText(
            figures, sourceKey, worded(UCP_TRANSLATE_NOOP("estimatefile", "a origem da calibração não é um texto")));
    }
    if (plan.rate == estimate::RateSource::Calibrated && !plan.calibration)
        refuse(worded(UCP_TRANSLATE_NOOP("estimatefile", "a taxa é a calibrada, mas falta %1 em \"effort\""))
                   .arg(quoted(calibrationKey)));
    return plan;
}

// "threePoint", checked against the inputs it spreads around, and each listed
// use case's least and most transactions, by the rules the window keeps.
estimate::ThreePoint threePoint(const QJsonObject &root, const estimate::Inputs &inputs,
                                const estimate::Inventory &inventory)
{
    // Runs even when the key is absent, since the least and most of the listed use cases need
    // checking all the same.
    estimate::ThreePoint threePoint;
    // The rule's sentence, without its period: the caller's box ends the reason.
    const auto refuseWith = [](std::string problem) {
        if (!problem.empty() && problem.back() == '.')
            problem.pop_back();
        refuse(worded(UCP_TRANSLATE_NOOP("estimatefile", "em %1, %2"))
                   .arg(quoted(threePointKey), QString::fromStdString(problem)));
    };
    if (root.contains(threePointKey)) {
        const QJsonObject object = objectMember(root, threePointKey);
        const auto spread = [&](const QJsonValue &value, const QString &what) -> std::optional<estimate::Spread> {
            // Null is how spreadValue() writes a row without a spread, so it is no error.
            if (value.isNull())
                return std::nullopt;
            // toArray() gives an empty array for any other type, so the test below covers both a
            // wrong type and a wrong length.
            const QJsonArray pair = value.toArray();
            if (!value.isArray() || pair.size() != 2)
                refuse(worded(UCP_TRANSLATE_NOOP("estimatefile", "%1 em %2 não é null nem uma lista de 2 números"))
                           .arg(what, quoted(threePointKey)));
            // Only asks for a whole number that fits in 32 bits. The real limits depend on which
            // input it is, and threePointProblem() words those refusals at the end.
            const auto end = [&](qsizetype at) {
                return wholeNumber(pair[at], spreadTexts, what, std::numeric_limits<std::int32_t>::min(),
                                   std::numeric_limits<std::int32_t>::max());
            };
            return estimate::Spread {end(0), end(1)};
        };
        if (object.contains(ratingsKey)) {
            const QJsonObject ratings = objectMember(object, ratingsKey);
            // Looks up each known factor; one without a key keeps no spread.
            forEachFactor([&](std::size_t index, const estimate::Factor &factor) {
                if (const auto found = ratings.constFind(codeKey(factor)); found != ratings.constEnd())
                    threePoint.ratings[index] = spread(*found, quoted(codeKey(factor)));
            });
        }
        // An absent key means no spread for the three rows, but one that is present must have all
        // three places, as the position says which row it is.
        const auto rows = [&](const QString &key, std::array<std::optional<estimate::Spread>, 3> &spreads) {
            if (!object.contains(key))
                return;
            const QJsonValue value = object.value(key);
            if (!value.isArray() || value.toArray().size() != 3)
                refuse(worded(UCP_TRANSLATE_NOOP("estimatefile", "a chave %1 em %2 não é uma lista de 3 valores"))
                           .arg(quoted(key), quoted(threePointKey)));
            for (std::size_t row = 0; row < 3; ++row)
                spreads[row] = spread(value.toArray()[qsizetype(row)], quoted(key));
        };
        rows(actorsKey, threePoint.actorCounts);
        rows(useCasesKey, threePoint.useCaseCounts);
        // Read as the command line reads them, so that a refusal is worded alike: the
        // seed as a text, which holds every 64-bit number (a JSON number, a double,
        // only up to 2^53), or as a JSON number up to 2^53.
        const auto whole = [&](const QString &key, range::WholeReading (*read)(std::string_view)) {
            // Ends with a text whatever the type was, since the readers take one. A value that is
            // neither a text nor a usable number is wrapped in an array, written out and stripped
            // of its brackets: 2.5 becomes "[2.5]" and then "2.5", which the reader judges as if
            // it had been typed.
            const QJsonValue value = object.value(key);
            std::string typed;
            if (value.isString())
                typed = utf8Of(value.toString());
            else if (value.isDouble() && value.toDouble() == std::floor(value.toDouble()) && value.toDouble() >= 0
                     && value.toDouble() <= 0x1p53)
                typed = std::to_string(std::uint64_t(value.toDouble()));
            else
                typed
                    = QJsonDocument(QJsonArray {value}).toJson(QJsonDocument::Compact).chopped(1).mid(1).toStdString();
            // The reader gives a value or the reason it has none, and refuseWith() does not
            // return, so the value is there on the last line.
            const range::WholeReading reading = read(typed);
            if (!reading.value)
                refuseWith(reading.error);
            return *reading.value;
        };
        // Absent draws or seed keep the defaults of ThreePoint.
        if (object.contains(drawsKey))
            threePoint.draws = whole(drawsKey, range::readDraws);
        if (object.contains(seedKey))
            threePoint.seed = whole(seedKey, range::readSeed);
    }
    for (const estimate::UseCase &useCase : inventory.useCases)
        if (std::string problem = estimate::useCaseSpreadProblem(useCase); !problem.empty()) {
            problem.pop_back();
            refuse(worded(UCP_TRANSLATE_NOOP("estimatefile", "na lista, %1")).arg(QString::fromStdString(problem)));
        }
    // Comes last because it weighs the spreads against the inputs and the list, so all of them
    // must be complete.
    if (const std::string problem = range::threePointProblem(inputs, inventory, threePoint); !problem.empty())
        refuseWith(problem);
    return threePoint;
}

QString countsText(const estimate::Counts &counts)
{
    return QStringLiteral("(%1, %2, %3)").arg(counts[0]).arg(counts[1]).arg(counts[2]);
}

void checkAgainstList(const estimate::Counts &counts, const estimate::Counts &listed, const QString &what)
{
    // A file that says one thing in its counts and another in its list is refused, as neither can
    // be told to be the right one.
    if (counts != listed)
        refuse(worded(UCP_TRANSLATE_NOOP("estimatefile", "as contagens de %1 %2 não batem com a lista, que dá %3"))
                   .arg(what, countsText(counts), countsText(listed)));
}

// The method, the counts and the ratings of the file's root or of a scenario,
// the counts held to its list.
estimate::Inputs inputsOf(const QJsonObject &object, const estimate::Inventory &list)
{
    // Needs the list already read, because it decides both the bound of the counts and whether
    // they are compared.
    estimate::Inputs inputs;
    const QString method = stringMember(object, methodKey);
    bool known = false;
    // Compared exactly with the lower-case keyword, so "Karner" with a capital is refused.
    for (const estimate::MethodInfo &info : estimate::methods)
        if (method == methodKeyword(info.method)) {
            inputs.method = info.method;
            known = true;
        }
    if (!known)
        refuse(worded(UCP_TRANSLATE_NOOP("estimatefile", "o método é %1, e só há %2 e %3"))
                   .arg(quoted(method), quoted(methodKeyword(estimate::Method::Karner)),
                        quoted(methodKeyword(estimate::Method::Adaptado))));

    // A list may hold more of a class than can be typed.
    const std::int32_t most = list.empty() ? estimate::maxCount : std::numeric_limits<std::int32_t>::max();
    inputs.actors = counts(object, actorsKey, estimate::actorKinds, most);
    inputs.useCases = counts(object, useCasesKey, estimate::useCaseKinds, most);
    // The counts are written even though the list gives them, so they must agree: two simple
    // actors and one complex need "actors" to be [2, 0, 1].
    if (!list.empty()) {
        checkAgainstList(inputs.actors, estimate::countsOf(estimate::totals(list.actors)),
                         worded(UCP_TRANSLATE_NOOP("estimatefile", "atores")));
        checkAgainstList(inputs.useCases, estimate::countsOf(estimate::totals(list.useCases)),
                         worded(UCP_TRANSLATE_NOOP("estimatefile", "casos de uso")));
    }
    inputs.environmental = ratings(object, environmentalKey, estimate::environmentalFactors);
    inputs.technical = ratings(object, technicalKey, estimate::technicalFactors);

    return inputs;
}

// Each scenario is read as a file's root is; a refusal names the scenario.
std::vector<estimate::Scenario> scenarios(const QJsonObject &root)
{
    std::vector<estimate::Scenario> scenarios;
    if (!root.contains(scenariosKey))
        return scenarios;
    const QJsonValue value = root.value(scenariosKey);
    if (!value.isArray())
        refuse(worded(UCP_TRANSLATE_NOOP("estimatefile", "a chave %1 não é uma lista")).arg(quoted(scenariosKey)));
    const QJsonArray array = value.toArray();
    // Before the loop, so that a long array is refused without reading its scenarios.
    if (std::size_t(array.size()) > estimate::mostScenarios)
        refuse(QString::fromStdString(estimate::tooManyScenarios(std::size_t(array.size()))));
    for (qsizetype i = 0; i < array.size(); ++i) {
        if (!array.at(i).isObject())
            refuse(worded(UCP_TRANSLATE_NOOP("estimatefile", "o cenário %1 não é um objeto")).arg(i + 1));
        const QJsonObject object = array.at(i).toObject();
        estimate::Scenario scenario;
        // Declared outside the try block so that the handler can see it; it is null until the
        // scenario's name has been read, and the refusal then gives the number alone.
        QString name;
        try {
            name = stringMember(object, QString(nameKey));
            scenario.name = utf8Of(name);
            // Null because a scenario's lists are still in the JSON; the ones read ahead belong to
            // the root.
            scenario.details.inventory = inventory(object, nullptr);
            scenario.details.reasons = reasons(object);
            scenario.details.effort = effortPlan(object);
            // After the inventory, against which the scenario's counts are held.
            scenario.inputs = inputsOf(object, scenario.details.inventory);
        } catch (const Refusal &refusal) {
            // The scenario's number, and its name once read, before what is wrong in it.
            refuse(name.isNull()
                       ? worded(UCP_TRANSLATE_NOOP("estimatefile", "o cenário %1: %2")).arg(i + 1).arg(refusal.reason)
                       : worded(UCP_TRANSLATE_NOOP("estimatefile", "o cenário %1 (%2): %3"))
                             .arg(QString::number(i + 1), quoted(name), refusal.reason));
        }
        scenarios.push_back(std::move(scenario));
    }
    // Names can only be compared with one another once all are read, so this rule is checked on
    // the finished list.
    if (const std::string problem = estimate::scenariosProblem(scenarios); !problem.empty())
        refuse(QString::fromStdString(problem));
    return scenarios;
}

SavedEstimate document(const QJsonObject &root, char32_t separator, ReadLists *read = nullptr)
{
    // The first test, so that a JSON object from another program is told so and does not get a
    // complaint about some missing key.
    const QString format = stringMember(root, formatKey);
    if (format != QLatin1String(formatName))
        refuse(
            worded(UCP_TRANSLATE_NOOP("estimatefile", "o arquivo não é uma estimativa deste programa (o formato é %1)"))
                .arg(quoted(format)));
    const QJsonValue version = member(root, versionKey);
    if (!version.isDouble())
        refuse(worded(UCP_TRANSLATE_NOOP("estimatefile", "a chave %1 não é um número")).arg(quoted(versionKey)));
    const double number = version.toDouble();
    // The test gives an empty text for a version that can be read, and nothing else in the file is
    // looked at before it passes.
    if (const QString problem = versionProblem(number); !problem.isEmpty())
        refuse(problem);

    SavedEstimate document;
    // Keys of a later version in a version 1 file are another program's: ignored.
    if (number != firstVersion)
        document.details = {inventory(root, read), properties(root), reasons(root), effortPlan(root), {}, {}};
    // Reads after the list, whose totals the counts must match. In a version 1 file the list is
    // empty, so the counts are held to the typed limit.
    document.inputs = inputsOf(root, document.details.inventory);
    if (number >= formatVersion)
        document.details.scenarios = scenarios(root);

    // After the inputs, as each spread is checked around the value it surrounds.
    if (number != firstVersion)
        document.details.threePoint = threePoint(root, document.inputs, document.details.inventory);

    // The results are shown as the file has them and not computed again; each of the fields must
    // have its key.
    const QJsonObject results = objectMember(root, resultsKey);
    for (int number = 1; number <= estimate::fieldCount; ++number)
        document.results.setText(estimate::fieldAt(number), shownResult(results, estimate::fieldAt(number), separator));
    return document;
}

Opened refused(const QString &reason)
{
    return {std::nullopt, reason};
}

// A size in MiB, rounded up: a file one byte over the limit must not read as at it.
QString wholeMiB(qint64 bytes)
{
    // Adding one byte less than a MiB before the shift rounds up: 1,048,577 bytes give 2, and
    // exactly 1,048,576 give 1.
    return QString::number((bytes + (qint64(1) << 20) - 1) >> 20);
}

QString tooLargeToRead(qint64 size)
{
    return worded(UCP_TRANSLATE_NOOP("estimatefile",
                                     "o arquivo tem %1 MiB, mais que os %2 MiB que um arquivo de estimativa pode "
                                     "ter; se veio de uma versão anterior deste programa, que gravava listas longas "
                                     "com recuo, grave-o sem os espaços (por exemplo, com jq -c) e abra-o de novo; "
                                     "senão, divida a lista de atores e casos de uso em estimativas menores"))
        .arg(wholeMiB(size))
        .arg(maxFileSize >> 20);
}

// The lowest version that holds what the details say.
int versionFor(const estimate::Details &details)
{
    // The lower the version, the more programs can open the file, so a newer one is used only for
    // what needs it.
    if (details.empty())
        return firstVersion;
    const auto &calibration = details.effort.calibration;
    // Each of these is something version 2 does not hold; a detail added to the file has to be
    // listed here, or it would go out under a version that says nothing of it.
    if (!details.scenarios.empty() || details.properties.stage
        || (calibration && !calibration->outOfSampleRatios.empty()) || holdsThreePoint(details)
        || holdsPackages(details.inventory))
        return formatVersion;
    return secondVersion;
}

} // namespace

QString versionProblem(double version, int newestRead)
{
    // Tested before wholeness, so that with 3 as the newest, 3.5 is called newer, while 2.5 falls
    // to the next test and is said not to exist.
    if (version > newestRead)
        return worded(
                   UCP_TRANSLATE_NOOP("estimatefile",
                                      "o arquivo é da versão %1 do formato, mais nova que a %2, que este programa lê"))
            .arg(numberText(version))
            .arg(newestRead);
    if (version < firstVersion || version != std::floor(version))
        return worded(UCP_TRANSLATE_NOOP("estimatefile", "a versão %1 do formato não existe")).arg(numberText(version));
    return {};
}

QByteArray toJson(const estimate::Inputs &inputs, const estimate::Fields &results, const estimate::Details &details)
{
    QJsonObject root;
    root[formatKey] = QLatin1String(formatName);
    root[versionKey] = versionFor(details);
    // An estimate without details gets none of these keys, which makes it a version 1 file. With
    // any detail, the first three are written even if empty.
    if (!details.empty()) {
        root[inventoryKey] = inventoryObject(details.inventory);
        root[propertiesKey] = propertiesObject(details.properties);
        root[reasonsKey] = reasonsObject(details.reasons);
        if (!details.effort.empty())
            root[effortKey] = effortObject(details.effort);
        if (!details.threePoint.empty())
            root[threePointKey] = threePointObject(details.threePoint);
    }
    putInputs(root, inputs);
    if (!details.scenarios.empty())
        root[scenariosKey] = scenariosArray(details.scenarios);
    QJsonObject shown;
    for (int number = 1; number <= estimate::fieldCount; ++number) {
        const Field field = estimate::fieldAt(number);
        // An empty field becomes null and not "", which shownResult() would refuse as no number.
        const std::string text = results.text(field);
        shown[resultKey(field)]
            = text.empty() ? QJsonValue(QJsonValue::Null) : QJsonValue(QString::fromStdString(resultInFile(text)));
    }
    root[resultsKey] = shown;
    const QJsonDocument document(root);
    // Compact first: past the size for indenting, indented is larger still, and a
    // large list need not be written out twice as long to learn it.
    QByteArray compact = document.toJson(QJsonDocument::Compact);
    // A file this large is left without line breaks, as indenting can only add bytes.
    if (compact.size() > mostIndentedSize)
        return compact;
    QByteArray indented = document.toJson(QJsonDocument::Indented);
    // Indenting may itself take the text past the limit, so the size is tested again and the
    // compact form goes out instead.
    return indented.size() > mostIndentedSize ? compact : indented;
}

Opened fromJson(const QByteArray &json, char32_t separator)
{
    // Takes the long lists straight from the bytes and leaves a short rest for Qt's parser. No
    // value means that this way cannot be used, and the whole text is then parsed.
    std::optional<ReadLists> lists = readLists(json);
    if (!lists)
        return fromJsonWhole(json, separator);
    QJsonParseError error {};
    const QJsonDocument parsed = QJsonDocument::fromJson(lists->rest, &error);
    // The rest's offsets are not the file's: the whole reading words the refusal.
    if (error.error != QJsonParseError::NoError || !parsed.isObject())
        return fromJsonWhole(json, separator);
    // The lists go in by pointer, for inventory() to move out; a refusal becomes the reason that
    // is returned, so no exception leaves this function.
    try {
        return {document(parsed.object(), separator, &*lists), {}};
    } catch (const Refusal &refusal) {
        return refused(refusal.reason);
    }
}

Opened fromJsonWhole(const QByteArray &json, char32_t separator)
{
    // Parses the bytes exactly as the file has them, so the offset in the refusal is a position in
    // the file.
    QJsonParseError error {};
    const QJsonDocument parsed = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return refused(
            worded(UCP_TRANSLATE_NOOP("estimatefile", "o arquivo não é JSON (erro no byte %1)")).arg(error.offset));
    if (!parsed.isObject())
        return refused(
            worded(UCP_TRANSLATE_NOOP("estimatefile", "o arquivo não é uma estimativa (o JSON não é um objeto)")));
    try {
        return {document(parsed.object(), separator), {}};
    } catch (const Refusal &refusal) {
        return refused(refusal.reason);
    }
}

QString notRegularFile(const QString &path)
{
    // A path that does not exist gives an empty text: this test is only about what is there and is
    // not a file, such as a named pipe, on which a read could block.
    if (const QFileInfo info(path); info.exists() && !info.isFile())
        return worded(UCP_TRANSLATE_NOOP("estimatefile", "não é um arquivo comum"));
    return {};
}

Opened load(const QString &path, char32_t separator)
{
    const QFileInfo info(path);
    // The tests run from the plainest reason to the narrowest: a folder is also not a regular
    // file, so it is named before notRegularFile() can speak of it in general terms.
    if (!info.exists())
        return refused(worded(UCP_TRANSLATE_NOOP("estimatefile", "o arquivo não existe")));
    if (info.isDir())
        return refused(worded(UCP_TRANSLATE_NOOP("estimatefile", "é uma pasta, não um arquivo")));
    if (const QString why = notRegularFile(path); !why.isEmpty())
        return refused(why);
    // Before opening, so that an oversized file is refused without reading it into memory.
    if (info.size() > maxFileSize)
        return refused(tooLargeToRead(info.size()));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(info.isReadable()
                           ? worded(UCP_TRANSLATE_NOOP("estimatefile", "o arquivo não pôde ser aberto (%1)"))
                                 .arg(file.errorString())
                           : worded(UCP_TRANSLATE_NOOP("estimatefile", "não há permissão para ler o arquivo")));
    // It may have grown since: one byte more than allowed tells.
    const QByteArray bytes = file.read(maxFileSize + 1);
    // Tested before the size and the contents, since after an error the bytes may be only part of
    // the file.
    if (file.error() != QFileDevice::NoError)
        return refused(worded(UCP_TRANSLATE_NOOP("estimatefile", "houve um erro ao ler o arquivo")));
    // Says the larger of the two sizes: what was read stops one byte past the limit, while the
    // file itself may be much longer.
    if (bytes.size() > maxFileSize)
        return refused(tooLargeToRead(std::max(file.size(), qint64(bytes.size()))));
    // Not bytes.trimmed(): a file that ends with a newline would be copied whole.
    const auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    // std::all_of is true for no bytes at all, so a file of zero length is reported as empty too,
    // not as bad JSON.
    if (std::all_of(bytes.begin(), bytes.end(), isSpace))
        return refused(worded(UCP_TRANSLATE_NOOP("estimatefile", "o arquivo está vazio")));
    return fromJson(bytes, separator);
}

QString save(const QString &path, const estimate::Inputs &inputs, const estimate::Fields &results,
             const estimate::Details &details)
{
    // Built in full before the disk is touched, so that its size can be judged while the old file
    // is still in place.
    const QByteArray json = toJson(inputs, results, details);
    // What could not be opened again is not written: the old file stays.
    if (json.size() > maxFileSize)
        return worded(UCP_TRANSLATE_NOOP("estimatefile",
                                         "a estimativa daria um arquivo de %1 MiB, mais que os %2 MiB que um "
                                         "arquivo de estimativa pode ter: nada foi gravado, e o arquivo que havia "
                                         "ficou como estava; divida a lista de atores e casos de uso em estimativas "
                                         "menores"))
            .arg(wholeMiB(json.size()))
            .arg(maxFileSize >> 20);
    return savefile::replace(path, json);
}

} // namespace estimatefile
