// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/formats.h"

#include "calibration/figures.h"
#include "estimate/batchcolumns.h"
#include "estimate/plan.h"
#include "estimate/productivity.h"
#include "imports/inventorycsv.h"
#include "range/words.h"

#include "csv/csv.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace cli {

namespace {

// Writes an estimate as a text table, a JSON object or CSV lines, appended to the caller's string.
// The separator passed in must be the one the sheet was written with, because the PTUC is read
// back from its text before it is turned into hours. effortValues works out the effort figures in
// one place, and the table, JSON and CSV writers format what it returns. The list of results is
// built once and shared; its translated copies are kept per thread and made again when
// language::generation() changes.
std::string labelOf(estimate::Field field)
{
    for (const estimate::Factor &factor : estimate::environmentalFactors)
        if (factor.result == field)
            return std::string(factor.label);
    for (const estimate::Factor &factor : estimate::technicalFactors)
        if (factor.result == field)
            return factor.label;
    // A result that is no factor has no label; the table and JSON writers leave the label out when
    // it is empty.
    return {};
}

// Built on the first call and kept until the program ends, so references into it stay valid. Field
// number n sits at index n - 1: number 1 is at index 0. resultOf and translatedResults rely on
// that order.
const std::array<Shown, estimate::fieldCount> &allResults()
{
    static const std::array<Shown, estimate::fieldCount> all = [] {
        std::array<Shown, estimate::fieldCount> list;
        for (int number = 1; number <= estimate::fieldCount; ++number) {
            const estimate::Field field = estimate::fieldAt(number);
            // JSON and the CSV header keep this name whatever the language; appendTable replaces
            // it with estimate::fieldName in its own copy.
            list[std::size_t(number - 1)] = {field, estimate::sourceFieldName(field), labelOf(field)};
        }
        return list;
    }();
    return all;
}

void appendPadding(std::string &out, std::size_t width, std::size_t used)
{
    // Both counts are unsigned, so without this test a text wider than its column would ask for a
    // huge number of spaces. With width 10 and 7 used, 3 spaces are added.
    if (width > used)
        out.append(width - used, ' ');
}

// Each item as a JSON object: what the list says and the class it counts in.
void appendJsonItems(std::string &out, const estimate::Inventory &inventory, bool oneLine)
{
    // In the spread form the line break stands before the item, which is why the comma between two
    // items carries a space only in the one-line form.
    const char *const item = oneLine ? "" : "\n    ";
    out += "\"items\": [";
    bool first = true;
    // Starts an item with the keys that actors and use cases share. The caller adds the key of its
    // own kind, calls `close` for the rest and writes the brace itself, so that a use case can
    // still add its boundary after the note.
    const auto open = [&](const char *kind, const std::string &name) {
        if (!first)
            out += oneLine ? ", " : ",";
        first = false;
        out += item;
        out += "{\"kind\": ";
        appendJsonString(out, kind);
        out += ", \"name\": ";
        appendJsonString(out, name);
    };
    // Generic because it takes an actor or a use case: both have setByHand, note and package, and
    // estimate::classOf accepts either.
    const auto close = [&](const auto &listed) {
        out += ", \"class\": ";
        appendJsonString(out, estimate::classKey(estimate::classOf(listed)));
        out += ", \"set-by-hand\": ";
        out += listed.setByHand ? "true" : "false";
        out += ", \"note\": ";
        appendJsonString(out, listed.note);
        // Only when there is one: a list without packages writes what it always did.
        if (!listed.package.empty()) {
            out += ", \"package\": ";
            appendJsonString(out, listed.package);
        }
    };
    for (const estimate::Actor &actor : inventory.actors) {
        open(imports::actorKind, actor.name);
        out += ", \"interface\": ";
        appendJsonString(out, estimate::interfaceKey(actor.interface));
        close(actor);
        out += '}';
    }
    for (const estimate::UseCase &useCase : inventory.useCases) {
        open(imports::useCaseKind, useCase.name);
        out += ", \"transactions\": ";
        out += std::to_string(useCase.transactions);
        close(useCase);
        if (const std::string note = estimate::boundaryNote(useCase, false); !note.empty()) {
            out += ", \"boundary\": ";
            appendJsonString(out, note);
        }
        out += '}';
    }
    // Ends with the comma to the next key, so the caller has to write another key after the items;
    // appendJson goes on with "results". An empty inventory still gives a valid empty array.
    out += oneLine ? "], " : "\n  ],\n  ";
}

// A project's figures beyond the window's, as EffortOutput asks for them.
struct EffortValues {
    // Set when a calibration was given and the sheet has a PTUC.
    std::optional<calibration::CalibratedEffort> calibrated;
    std::optional<long double> rate; // none when the source gives none
    // Set only together with `rate`, so a writer that finds figures can count on a rate.
    std::optional<estimate::EffortFigures> figures;
    std::optional<range::EffortRange> range; // with --range, when a source applies
    std::optional<range::Distribution> ucp; // the drawn PTUC, when the three-point inputs give the range
};

// The sheet's PTUC, or none when it was never computed: nothing to turn into hours.
std::optional<long double> shownPtuc(const estimate::Sheet &sheet, char32_t separator)
{
    const std::string &ptucText = sheet.shown(estimate::Field::Ptuc);
    if (ptucText.empty())
        return std::nullopt;
    try {
        return numbers::readDecimal(ptucText, separator);
    } catch (const std::exception &) {
        // The sheet was written with another separator: every effort column would
        // come out empty, which reads as "no effort" rather than as a fault.
        throw std::logic_error("the PTUC \"" + ptucText + "\" is not written with the separator \""
                               + separatorText(separator) + "\"");
    }
}

// Fills in what `effort` asks for and leaves the rest unset, which the writers turn into null, an
// empty cell or a line of its own. Without a PTUC nothing is set at all. A PTUC that does not read
// with `separator` ends in the std::logic_error of shownPtuc, before any figure is worked out.
EffortValues effortValues(const estimate::Inputs &inputs, const estimate::Sheet &sheet, char32_t separator,
                          const EffortOutput &effort)
{
    EffortValues values;
    const std::optional<long double> shown = shownPtuc(sheet, separator);
    if (!shown)
        return values;
    const long double ptuc = *shown;
    if (effort.calibration)
        values.calibrated = calibration::calibratedEffort(ptuc, *effort.calibration);
    if (effort.atRate) {
        values.rate = estimate::planRate(effort.plan, estimate::productivity(inputs.environmental).hoursPerPoint);
        // The hours are the PTUC times the rate: 100 points at 20 hours per point give 2000 hours,
        // from which effortFigures makes the other units with the workload.
        if (values.rate)
            values.figures = estimate::effortFigures(ptuc * *values.rate, effort.plan.workload);
    }
    // The rate is asked for again instead of taken from values.rate, because that one stays empty
    // unless atRate is set and a range can be asked for without it. values.ucp is filled only when
    // the three-point simulation runs and yields an effort.
    if (effort.range)
        values.range
            = projectRange(*effort.range, ptuc,
                           estimate::planRate(effort.plan, estimate::productivity(inputs.environmental).hoursPerPoint),
                           effort.calibration, &values.ucp);
    return values;
}

// JSON and CSV write the calibrated hours without decimals; the hours at the plan's rate go
// through decimalText instead.
std::string wholeHours(long double hours, char32_t separator)
{
    return numbers::roundedText(hours, 0, separator);
}

void appendEffortTable(std::string &out, const EffortValues &values, const EffortOutput &effort, char32_t separator)
{
    // Under a headline, the effort at the rate is the headline's; the calibrated
    // effort is too when the rate is the calibrated one.
    if (values.calibrated && !(effort.headline && effort.plan.rate == estimate::RateSource::Calibrated))
        out += calibration::calibratedEffortLine(*values.calibrated, separator);
    // Past this point the rate line is written even when no rate was found, while the hours follow
    // only when there are figures.
    if (!effort.atRate || effort.headline)
        return;
    out += estimate::rateLine(values.rate, effort.plan.rate, separator);
    if (values.figures)
        out += estimate::effortLines(*values.figures, effort.plan.workload, separator);
}

// Needs effort.range to be set, since its percentiles are read without a test; appendTable calls
// it only then. When no source gave a range, a line says so instead of leaving a gap.
void appendRangeTable(std::string &out, const EffortValues &values, const EffortOutput &effort, char32_t separator)
{
    if (values.range)
        out += range::rangeLines(*values.range, effort.range->percentiles, effort.plan.workload, separator,
                                 effort.defaultCurrency);
    else
        out += range::noRangeLine();
}

// Writes the number's text as a quoted string, because with the sheet's separator it may be 12,5,
// which JSON does not take as a number. None becomes null. appendJsonValue is the counterpart that
// writes a bare number.
void appendJsonNumber(std::string &out, const std::optional<std::string> &text)
{
    if (text)
        appendJsonString(out, *text);
    else
        out += "null";
}

// A number as a JSON number, in the program's own text for it (15 significant
// digits, ".", "5E-5" past the fixed range), as the keys beside it write it.
void appendJsonValue(std::string &out, std::optional<long double> value)
{
    // JSON has no way to write infinity or NaN, so a value that is not finite becomes null like a
    // missing one.
    out += value && std::isfinite(*value) ? numbers::decimalText(*value, U'.') : std::string("null");
}

// Whether `text` is a number as JSON writes one: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool isJsonNumber(std::string_view text)
{
    // One scan from left to right: `at` never goes back, and the text passes only if the scan ends
    // exactly at its end. "-0.5" and "5E-5" pass; "007", ".5", "1." and "12 " do not. An empty
    // text fails because the whole part needs a digit.
    std::size_t at = 0;
    // Steps over a run of digits and returns its length, so zero tells the caller that a part
    // which needs digits has none.
    const auto digits = [&] {
        const std::size_t from = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            ++at;
        return at - from;
    };
    if (at < text.size() && text[at] == '-')
        ++at;
    const std::size_t first = at;
    const std::size_t whole = digits();
    // A single 0 may be the whole part, but a longer one may not begin with 0: "0.5" passes and
    // "05" does not. `first` lies after the minus sign, so "-05" fails too.
    if (whole == 0 || (whole > 1 && text[first] == '0'))
        return false;
    if (at < text.size() && text[at] == '.') {
        ++at;
        if (digits() == 0)
            return false;
    }
    if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            ++at;
        if (digits() == 0)
            return false;
    }
    return at == text.size();
}

// A result's text as a JSON number, so that a script needs no locale to read it;
// null for an empty text or one that is not a number. The core wrote the text
// with decimalText, so with "." for its separator (`mark`, as UTF-8) it is the
// program's number: reading each back and writing it again, 38 a row, cost a
// batch a third more processor time.
void appendResultNumber(std::string &out, const std::string &text, char32_t separator, std::string_view mark)
{
    if (text.empty()) {
        out += "null";
        return;
    }
    // Marks where this number begins in `out`, which already holds other output: the check below
    // looks at the part from here on, and a text that fails it is cut back to here.
    const std::size_t start = out.size();
    // The separator may take several bytes in UTF-8, so it is looked for as a string and skipped
    // by its length. With the mark ",", the text "12,5" is put together from "12", "." and "5".
    // With "." as the separator the text is copied as it is.
    const std::size_t at = separator == U'.' ? std::string::npos : text.find(mark);
    if (at == std::string::npos) {
        out += text;
    } else {
        out.append(text, 0, at);
        out += '.';
        out.append(text, at + mark.size());
    }
    if (isJsonNumber(std::string_view(out).substr(start)))
        return;
    // The slow path takes back what was just added, reads the text as a number and writes it anew.
    // A text that does not read leaves `value` empty, so the script gets null and the output goes
    // on.
    out.resize(start);
    std::optional<long double> value;
    try {
        value = numbers::readDecimal(text, separator);
    } catch (const std::exception &) { }
    appendJsonValue(out, value);
}

// The results a script reads by name, under the names the method's literature
// gives them in English.
struct NamedResult {
    const char *name;
    estimate::Field field;
};
// appendJson writes these in this order under "named". The size has to match the rows: one too
// small does not compile, while one too large adds entries whose name is a null pointer.
constexpr std::array<NamedResult, 9> namedResults {{
    {"uaw", estimate::Field::Tpnaa},
    {"uucw", estimate::Field::Tpnauc},
    {"uucp", estimate::Field::Ptna},
    {"efactor", estimate::Field::TotalEnvironmental},
    {"ecf", estimate::Field::Fca},
    {"tfactor", estimate::Field::TotalTechnical},
    {"tcf", estimate::Field::Fct},
    {"ucp", estimate::Field::Ptuc},
    {"effort-hours", estimate::Field::Effort},
}};

// Every result with its label in the language of the moment, made again only
// when the translator changes: a batch writes them for every project.
const std::array<Shown, estimate::fieldCount> &translatedResults()
{
    struct Translated {
        // Starts at the largest unsigned value, so that the first call on a thread sees a
        // difference and fills the list.
        unsigned generation = ~0U;
        std::array<Shown, estimate::fieldCount> results;
    };
    // One copy per thread, so writing projects on several threads needs no lock here. The returned
    // reference is to this copy, whose texts change at the first call after a change of language.
    thread_local Translated translated;
    if (translated.generation != language::generation()) {
        translated.generation = language::generation();
        // Starts again from the labels as allResults keeps them. Translating the copy in place
        // would look up labels that are already in the former language.
        translated.results = allResults();
        for (Shown &result : translated.results)
            if (!result.label.empty())
                result.label = estimate::translated(result.label.c_str());
    }
    return translated.results;
}

// For texts that may be missing: an empty one is written as null, where appendJsonString would
// write an empty string.
void appendJsonText(std::string &out, const std::string &text)
{
    if (text.empty())
        out += "null";
    else
        appendJsonString(out, text);
}

// The plan applied to the sheet's PTUC and its texts, or none without a PTUC.
struct Headline {
    estimate::PlanHeadline figures;
    estimate::HeadlineTexts texts;
};

// Without a PTUC there is no headline. With a PTUC but no rate there still is one, and its figures
// count for nothing then: the JSON writers test figures.rate before they write hours, days, months
// or cost.
std::optional<Headline> headlineOf(const estimate::Inputs &inputs, const estimate::Sheet &sheet, char32_t separator,
                                   const EffortOutput &effort)
{
    const std::optional<long double> ptuc = shownPtuc(sheet, separator);
    if (!ptuc)
        return std::nullopt;
    Headline headline;
    headline.figures
        = estimate::planHeadline(*ptuc, effort.plan, estimate::productivity(inputs.environmental).hoursPerPoint);
    headline.texts
        = estimate::headlineTexts(headline.figures, effort.plan, inputs.method, separator, effort.defaultCurrency);
    // The calibration --history gives beside a rate of another source warns too.
    if (headline.texts.warning.empty())
        headline.texts.warning = effort.methodWarning(inputs.method);
    return headline;
}

// The headline's figures in full beside their texts as the table writes them.
void appendHeadlineJson(std::string &out, const Headline &headline, const EffortOutput &effort, estimate::Method method)
{
    const estimate::PlanHeadline &h = headline.figures;
    const estimate::HeadlineTexts &t = headline.texts;
    const estimate::Workload &workload = effort.plan.workload;
    // Hours, days and months are plain numbers, so they would be written as figures even when no
    // rate was found. This turns them into none in that case, and so into null.
    const auto figure = [&](long double value) { return h.rate ? std::optional(value) : std::nullopt; };
    out += "\"headline\": {\"effortText\": ";
    appendJsonString(out, t.effort);
    out += ", \"hours\": ";
    appendJsonValue(out, figure(h.figures.hours));
    out += ", \"rateSource\": ";
    appendJsonString(out, estimate::rateSourceKey(h.source));
    out += ", \"sourceText\": ";
    appendJsonString(out, t.source);
    out += ", \"hoursPerPoint\": ";
    appendJsonValue(out, h.rate);
    out += ", \"personDays\": ";
    appendJsonValue(out, figure(h.figures.days));
    out += ", \"daysText\": ";
    appendJsonText(out, t.days);
    out += ", \"personMonths\": ";
    appendJsonValue(out, figure(h.figures.months));
    out += ", \"monthsText\": ";
    appendJsonText(out, t.months);
    out += ", \"hoursPerDay\": ";
    appendJsonValue(out, workload.hoursPerDay);
    out += ", \"hoursPerMonth\": ";
    appendJsonValue(out, workload.hoursPerMonth);
    out += ", \"cost\": ";
    // The cost is an optional already and does not fit `figure`: it may be null even with a rate.
    appendJsonValue(out, h.rate ? h.figures.cost : std::nullopt);
    out += ", \"costPerHour\": ";
    appendJsonValue(out, workload.costPerHour);
    out += ", \"currency\": "; // null with no cost; "" for a cost in no currency
    if (workload.costPerHour)
        appendJsonString(out, estimate::currencyOf(workload, effort.defaultCurrency));
    else
        out += "null";
    out += ", \"costText\": ";
    appendJsonText(out, t.cost);
    out += ", \"low\": ";
    appendJsonValue(out, h.low);
    out += ", \"high\": ";
    appendJsonValue(out, h.high);
    out += ", \"rangeText\": ";
    appendJsonText(out, t.range);
    out += ", \"projects\": " + std::to_string(h.projects);
    out += ", \"method\": ";
    appendJsonString(out, estimate::methodInfo(method).name);
    out += ", \"methodText\": ";
    appendJsonString(out, t.method);
    out += ", \"methodWarning\": ";
    appendJsonText(out, t.warning);
    out += '}';
}

// Adds up to two objects, "calibratedEffort" and "effort". Each starts with its own comma, so a
// key must already stand before them in the object. Hours, rates and costs are quoted texts in the
// sheet's separator here, while "headline" and "effort-range" hold JSON numbers.
void appendEffortJson(std::string &out, const EffortValues &values, const EffortOutput &effort, char32_t separator,
                      bool oneLine, estimate::Method method)
{
    const char *const next = oneLine ? ", " : ",\n  ";
    if (effort.calibration) {
        const estimate::Calibration &c = *effort.calibration;
        out += next;
        out += "\"calibratedEffort\": {\"hours\": ";
        const auto hours = [&](long double amount) { return wholeHours(amount, separator); };
        // The object is written whenever there is a calibration. Without a PTUC its three hours
        // are null, but the calibration's own rate, p25, p75 and number of projects still come.
        appendJsonNumber(out, values.calibrated ? std::optional(hours(values.calibrated->hours)) : std::nullopt);
        out += ", \"low\": ";
        appendJsonNumber(out, values.calibrated ? std::optional(hours(values.calibrated->low)) : std::nullopt);
        out += ", \"high\": ";
        appendJsonNumber(out, values.calibrated ? std::optional(hours(values.calibrated->high)) : std::nullopt);
        out += ", \"hoursPerPoint\": ";
        appendJsonString(out, numbers::decimalText(c.rate, separator));
        out += ", \"p25\": ";
        appendJsonString(out, numbers::decimalText(c.p25, separator));
        out += ", \"p75\": ";
        appendJsonString(out, numbers::decimalText(c.p75, separator));
        out += ", \"projects\": " + std::to_string(c.projects);
        // Under a headline the warning is the headline's.
        if (const std::string warning = effort.methodWarning(method); !warning.empty() && !effort.headline) {
            out += ", \"methodWarning\": ";
            appendJsonString(out, warning);
        }
        out += '}';
    }
    if (!effort.atRate)
        return;
    const estimate::Workload &workload = effort.plan.workload;
    const estimate::EffortFigures *figures = values.figures ? &*values.figures : nullptr;
    // Calls `make` only when there are figures, so the lambdas below may use their argument
    // without a test; otherwise the key gets null.
    const auto text = [&](auto make) { return figures ? std::optional<std::string>(make(*figures)) : std::nullopt; };
    out += next;
    out += "\"effort\": {\"rateSource\": ";
    appendJsonString(out, estimate::rateSourceKey(effort.plan.rate));
    out += ", \"hoursPerPoint\": ";
    appendJsonNumber(out, values.rate ? std::optional(numbers::decimalText(*values.rate, separator)) : std::nullopt);
    out += ", \"hours\": ";
    appendJsonNumber(out, text([&](const auto &f) { return numbers::decimalText(f.hours, separator); }));
    out += ", \"personDays\": ";
    appendJsonNumber(out, text([&](const auto &f) { return estimate::daysText(f, separator); }));
    out += ", \"personMonths\": ";
    appendJsonNumber(out, text([&](const auto &f) { return estimate::monthsText(f, separator); }));
    out += ", \"hoursPerDay\": ";
    appendJsonString(out, numbers::decimalText(workload.hoursPerDay, separator));
    out += ", \"hoursPerMonth\": ";
    appendJsonString(out, numbers::decimalText(workload.hoursPerMonth, separator));
    if (workload.costPerHour) {
        out += ", \"costPerHour\": ";
        appendJsonString(out, numbers::decimalText(*workload.costPerHour, separator));
        out += ", \"cost\": ";
        // The cost is read without a test of its own: this counts on effortFigures setting it
        // whenever the workload has a cost per hour, which the enclosing condition checks.
        appendJsonNumber(out, text([&](const auto &f) { return numbers::roundedText(*f.cost, 2, separator); }));
        out += ", \"currency\": ";
        appendJsonString(out, workload.currency);
    }
    out += '}';
}

const char *sourceKey(range::Source source)
{
    // There is no default case, so a compiler can warn when a source is added and not named here.
    // The empty text after the switch is for a value outside the enumeration.
    switch (source) {
    case range::Source::History:
        return "history";
    case range::Source::Cone:
        return "cone";
    case range::Source::ThreePoint:
        return "three-point";
    }
    return "";
}

// "effort-range": its source and what it rests on, and the hours at each
// percentile as JSON numbers; null when no source applies.
void appendRangeJson(std::string &out, const EffortValues &values, const EffortOutput &effort, bool oneLine)
{
    // Needs effort.range to be set, as the percentiles are read from it below.
    out += oneLine ? ", " : ",\n  ";
    out += "\"effort-range\": ";
    // The key is there even without a range, so a script can tell a range that no source could
    // give from one that was not asked for.
    if (!values.range) {
        out += "null";
        return;
    }
    const range::EffortRange &r = *values.range;
    out += "{\"source\": ";
    appendJsonString(out, sourceKey(r.source));
    switch (r.source) {
    case range::Source::History:
        out += ", \"projects\": " + std::to_string(r.projects);
        break;
    case range::Source::Cone:
        out += ", \"stage\": ";
        // The range keeps its stage as a plain value, which is cast back to the enumeration to
        // find its key.
        appendJsonString(out, estimate::stageInfo(static_cast<estimate::Stage>(r.stage)).key);
        break;
    case range::Source::ThreePoint:
        out += ", \"draws\": " + std::to_string(r.draws) + ", \"seed\": " + std::to_string(r.seed);
        break;
    }
    out += ", \"percentiles\": {";
    for (const int percent : effort.range->percentiles) {
        // The first entry is told by its value and not by its place, so the percentiles must not
        // repeat. 10, 50 and 90 give three entries with two commas; a second 10 would get no comma
        // before it.
        if (percent != effort.range->percentiles.front())
            out += ", ";
        out += '"' + std::to_string(percent) + "\": ";
        appendJsonValue(out, range::hoursAtPercent(r, percent));
    }
    out += '}';
    if (values.ucp) {
        // The drawn PTUC beside its hours, read by the same rule.
        out += ", \"ucp-percentiles\": {";
        for (const int percent : effort.range->percentiles) {
            if (percent != effort.range->percentiles.front())
                out += ", ";
            out += '"' + std::to_string(percent) + "\": ";
            // hoursAt takes a fraction, so 80 becomes 0.8. What it returns here are points and not
            // hours, because this distribution is the drawn PTUC.
            appendJsonValue(out, values.ucp->hoursAt(static_cast<long double>(percent) / 100));
        }
        out += '}';
    }
    out += '}';
}

} // namespace

EffortColumns EffortOutput::columns() const
{
    // Columns set from outside come before what this project has itself. A row can so keep columns
    // it has no figures for, and appendCsvEffort leaves most of those cells empty.
    if (csvColumns)
        return *csvColumns;
    // The cost columns need atRate as well as a cost per hour, as appendEffortCells writes them
    // inside the rate's group.
    EffortColumns own {calibration != nullptr, atRate, atRate && plan.workload.costPerHour.has_value(), {}};
    if (range)
        own.percentiles = range->percentiles;
    return own;
}

std::string EffortOutput::methodWarning(estimate::Method method) const
{
    // The plan's own calibration comes before the one beside it. With neither there is nothing to
    // warn about, and the text is empty.
    const estimate::Calibration *applied = plan.calibration ? &*plan.calibration : calibration;
    return applied ? estimate::methodWarning(*applied, method) : std::string();
}

// The results of allResults in the same order, without PtnaTpnaa and PtnaTpnauc. The table and the
// CSV header and rows follow this list, so leaving a result out here takes it out of all three;
// JSON writes the full list.
const std::vector<Shown> &shownResults()
{
    static const std::vector<Shown> shown = [] {
        std::vector<Shown> list;
        for (const Shown &result : allResults())
            if (result.field != estimate::Field::PtnaTpnaa && result.field != estimate::Field::PtnaTpnauc)
                list.push_back(result);
        return list;
    }();
    return shown;
}

// No search is made: this counts on allResults keeping field number n at index n - 1. The
// reference stays valid until the program ends.
const Shown &resultOf(estimate::Field field)
{
    return allResults()[std::size_t(estimate::numberOf(field) - 1)];
}

// With a decimal comma, a comma between cells would force quotes around numbers, so such sheets
// get a semicolon: "12,5;3" is two cells.
char csvDelimiter(char32_t separator)
{
    return separator == U',' ? ';' : ',';
}

std::string separatorText(char32_t separator)
{
    // The sheet's own texts carry the separator as UTF-8: take it from one.
    const std::string half = numbers::decimalText(0.5L, separator); // "0.5"
    // Drops the first byte, "0", and the last, "5". What is left is the separator however many
    // bytes it takes: "0,5" gives ",".
    return half.substr(1, half.size() - 2);
}

void appendJsonString(std::string &out, std::string_view text)
{
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // char may be signed. Without the cast a UTF-8 byte from 0x80 up would compare as
            // negative and be escaped like a control character.
            if (static_cast<unsigned char>(c) < 0x20) {
                static constexpr char hex[] = "0123456789abcdef";
                out += "\\u00";
                out += hex[(c >> 4) & 0xF];
                out += hex[c & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

std::size_t widthOf(std::string_view text)
{
    // Counts code points by skipping the UTF-8 continuation bytes, those of the form 10xxxxxx: "é"
    // has two bytes and counts as 1. Counting bytes would push columns with accented names out of
    // line.
    return std::size_t(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// `origin`, `inventory` and `effort` may each be null, which leaves their part out. The results
// take two passes, one to measure the values and one to write them, because the width of the
// column has to be known before the first line. Names are aligned to the left and values to the
// right.
void appendTable(std::string &out, const estimate::Inputs &inputs, const estimate::Sheet &sheet, char32_t separator,
                 const Origin *origin, const estimate::Inventory *inventory, const EffortOutput *effort)
{
    // The names and labels in the user's language, made again only when the
    // translator changes: a batch writes them for every project.
    struct Translated {
        unsigned generation = ~0U;
        std::vector<Shown> results;
        std::size_t nameWidth = 0;
    };
    thread_local Translated translated;
    if (translated.generation != language::generation()) {
        translated.generation = language::generation();
        translated.results = shownResults();
        translated.nameWidth = 0;
        for (Shown &result : translated.results) {
            result.name = estimate::fieldName(result.field);
            if (!result.label.empty())
                result.label = estimate::translated(result.label.c_str());
            // Measured on the translated name, as the width changes with the language.
            translated.nameWidth = std::max(translated.nameWidth, widthOf(result.name));
        }
    }
    const std::size_t nameWidth = translated.nameWidth;
    // Indexed by field number like allResults and not by place in the shown list, which leaves two
    // results out; their slots stay empty.
    std::array<std::string, estimate::fieldCount> values;
    std::size_t valueWidth = 0;
    for (const Shown &result : shownResults()) {
        std::string &value = values[std::size_t(estimate::numberOf(result.field) - 1)];
        value = sheet.text(result.field);
        valueWidth = std::max(valueWidth, widthOf(value));
    }
    // The scenario's heading takes the place of the project's, and without an origin there is no
    // heading.
    if (origin && origin->scenario)
        out += estimate::scenarioHeading(*origin->scenario, origin->project);
    else if (origin)
        out += estimate::projectHeading(origin->fromFile, origin->hasProject, origin->project, origin->line);
    if (inventory)
        out += estimate::inventoryLines(*inventory);
    // Without a PTUC headlineOf gives none, and the table goes on to the results with no headline.
    if (effort && effort->headline)
        if (const std::optional<Headline> headline = headlineOf(inputs, sheet, separator, *effort))
            out += estimate::headlineLines(headline->texts) + '\n';
    for (const Shown &result : translated.results) {
        const std::string &value = values[std::size_t(estimate::numberOf(result.field) - 1)];
        out += result.name;
        // Two more than the widest name keeps names and values apart: with a widest name of 8, a
        // name of 5 gets 5 spaces.
        appendPadding(out, nameWidth + 2, widthOf(result.name));
        appendPadding(out, valueWidth, widthOf(value));
        out += value;
        if (!result.label.empty()) {
            out += "  ";
            out += result.label;
        }
        out += '\n';
    }
    out += estimate::productivityLines(estimate::productivity(inputs.environmental), sheet.text(estimate::Field::Ptuc),
                                       separator);
    if (effort && effort->any()) {
        const EffortValues values = effortValues(inputs, sheet, separator, *effort);
        appendEffortTable(out, values, *effort, separator);
        if (effort->range)
            appendRangeTable(out, values, *effort, separator);
    }
}

void appendJson(std::string &out, const estimate::Inputs &inputs, const estimate::Sheet &sheet, char32_t separator,
                const Origin *origin, const estimate::Inventory *inventory, const EffortOutput *effort)
{
    // An origin puts the whole object on one line, so that several projects come out as one object
    // a line. Without one it is spread over indented lines. Any separator added to this function
    // needs both forms.
    const char *const open = origin ? "" : "\n  ";
    const char *const item = origin ? "" : "\n    ";
    out += '{';
    // The first case that fits wins: a scenario gives its name, a file its name, and any other
    // origin its line with the project when it has one. Each ends in a comma because more keys
    // always follow.
    if (origin && origin->scenario) {
        out += "\"name\": ";
        appendJsonString(out, *origin->scenario);
        out += ", ";
    } else if (origin && origin->fromFile) {
        out += "\"file\": ";
        appendJsonString(out, origin->project);
        out += ", ";
    } else if (origin) {
        out += "\"line\": ";
        out += std::to_string(origin->line);
        out += ", ";
        if (origin->hasProject) {
            out += "\"project\": ";
            appendJsonString(out, origin->project);
            out += ", ";
        }
    }
    out += open;
    // Kept beyond its own object because the "plan-" keys under "named" use its figures again.
    std::optional<Headline> headline;
    if (effort && effort->headline)
        headline = headlineOf(inputs, sheet, separator, *effort);
    if (headline) {
        appendHeadlineJson(out, *headline, *effort, inputs.method);
        out += origin ? ", " : ",";
        out += open;
    }
    out += "\"method\": ";
    appendJsonString(out, estimate::methodInfo(inputs.method).name);
    out += origin ? ", " : ",";
    out += open;
    // Made once for the whole object, since appendResultNumber needs it for each result it writes.
    const std::string mark = separatorText(separator);
    out += "\"separator\": ";
    appendJsonString(out, mark);
    out += origin ? ", " : ",";
    out += open;
    if (inventory)
        appendJsonItems(out, *inventory, origin != nullptr);
    out += "\"results\": [";
    const std::array<Shown, estimate::fieldCount> &results = translatedResults();
    // Goes through the full list by number, including the two results that the table and CSV leave
    // out. The last number gets no comma.
    for (int number = 1; number <= estimate::fieldCount; ++number) {
        const Shown &result = results[std::size_t(number - 1)];
        out += item;
        out += "{\"field\": \"";
        out += estimate::keyOf(result.field);
        out += "\", \"name\": ";
        appendJsonString(out, result.name);
        if (!result.label.empty()) {
            out += ", \"label\": ";
            appendJsonString(out, result.label);
        }
        // Each result is written twice: "value" is the sheet's text and "number" the same as a
        // JSON number. With a comma as separator, "12,5" comes with 12.5. A result never computed
        // gives an empty string and null.
        out += ", \"value\": ";
        appendJsonString(out, sheet.shown(result.field));
        out += ", \"number\": ";
        appendResultNumber(out, sheet.shown(result.field), separator, mark);
        out += '}';
        if (number < estimate::fieldCount)
            out += origin ? ", " : ",";
    }
    out += origin ? "], " : "\n  ],\n  ";
    out += "\"named\": {";
    for (const NamedResult &named : namedResults) {
        // The first entry is found by its address, so the loop variable must stay a reference: a
        // copy would have an address of its own and put a comma before the first key.
        if (&named != namedResults.data())
            out += ", ";
        appendJsonString(out, named.name);
        out += ": ";
        appendResultNumber(out, sheet.shown(named.field), separator, mark);
    }
    if (headline) {
        const estimate::PlanHeadline &h = headline->figures;
        const auto figure = [&](long double value) { return h.rate ? std::optional(value) : std::nullopt; };
        // Repeats the headline's figures as flat keys beside the named results, with null by the
        // same rules. Without a headline these keys are absent and not null.
        const std::pair<const char *, std::optional<long double>> plan[] = {
            {"plan-hours", figure(h.figures.hours)},
            {"plan-hours-per-point", h.rate},
            {"plan-person-days", figure(h.figures.days)},
            {"plan-person-months", figure(h.figures.months)},
            {"plan-cost", h.rate ? h.figures.cost : std::nullopt},
            {"plan-low-hours", h.low},
            {"plan-high-hours", h.high},
        };
        for (const auto &[name, value] : plan) {
            out += ", ";
            appendJsonString(out, name);
            out += ": ";
            appendJsonValue(out, value);
        }
    }
    out += origin ? "}, " : "},\n  ";
    // This suggestion rests on the environmental inputs and the PTUC, not on the plan's rate, and
    // it is written even when no effort is asked for.
    const estimate::Productivity suggestion = estimate::productivity(inputs.environmental);
    out += "\"productivity\": {\"against\": ";
    out += std::to_string(suggestion.count);
    out += ", \"hoursPerPoint\": ";
    out += suggestion.hoursPerPoint ? std::to_string(*suggestion.hoursPerPoint) : std::string("null");
    out += ", \"effort\": ";
    const auto suggested = estimate::suggestedEffort(suggestion, sheet.text(estimate::Field::Ptuc), separator);
    if (suggested)
        appendJsonString(out, *suggested);
    else
        out += "null";
    out += '}';
    if (effort && effort->any()) {
        const EffortValues values = effortValues(inputs, sheet, separator, *effort);
        appendEffortJson(out, values, *effort, separator, origin != nullptr, inputs.method);
        if (effort->range)
            appendRangeJson(out, values, *effort, origin != nullptr);
    }
    out += origin ? "}\n" : "\n}\n";
}

namespace {

// The cells that say where the project came from, each with its delimiter.
void appendOriginCells(std::string &out, char delimiter, const Origin *origin, bool header)
{
    // The header and the rows take the same branches, so their cells match as long as fromFile,
    // scenarioColumn and hasProject are the same for both.
    if (origin && origin->fromFile) {
        csv::appendTextField(out, header ? std::string_view("file") : origin->project, delimiter);
        out += delimiter;
        if (origin->scenarioColumn) {
            // A file without a scenario still gets its cell, left empty; otherwise the cells after
            // it would move one column to the left.
            csv::appendTextField(out, header ? std::string_view("scenario") : origin->scenario.value_or(""), delimiter);
            out += delimiter;
        }
    } else if (origin) {
        if (header)
            out += "line";
        else
            out += std::to_string(origin->line);
        out += delimiter;
        if (origin->hasProject) {
            csv::appendTextField(out, header ? std::string_view("project") : origin->project, delimiter);
            out += delimiter;
        }
    }
    if (origin) {
        out += header ? std::string_view("method") : origin->method;
        out += delimiter;
    }
}

// One CSV line: the cells that say where the project came from, then one a result.
template <class CellOf>
void appendCsvLine(std::string &out, char delimiter, const Origin *origin, bool header, CellOf cellOf)
{
    // `cellOf` gives the text for a result, a name for the header or a value for a row. Both walk
    // shownResults, which keeps columns and values in step. The line is ended here, and
    // appendEffortCells opens it again when there is more to add.
    appendOriginCells(out, delimiter, origin, header);
    bool first = true;
    for (const Shown &result : shownResults()) {
        if (!first)
            out += delimiter;
        first = false;
        csv::appendField(out, cellOf(result), delimiter);
    }
    out += '\n';
}

// "p80-hours"
std::string percentColumn(int percent)
{
    // The header and appendCsvEffort both build the name here, because a percentile's cell is
    // found by comparing names.
    return 'p' + std::to_string(percent) + "-hours";
}

// The effort's cells after a line's last result, before its end.
template <class CellOf>
void appendEffortCells(std::string &out, char delimiter, const EffortOutput &effort, CellOf cellOf)
{
    // Needs a finished line in `out`: the last character is dropped without a look, so another one
    // would be lost if the line did not end in a line feed. The line end is put back after the
    // last cell.
    out.pop_back(); // the line's end
    const auto cell = [&](std::string_view text) {
        out += delimiter;
        csv::appendField(out, text, delimiter);
    };
    // The set of cells depends on columns() and not on `cellOf`, so a header and a row with equal
    // columns have equal numbers of cells, even when the row has no figures.
    const EffortColumns columns = effort.columns();
    if (columns.calibration)
        for (const char *column : {"calibrated-hours", "calibrated-low-hours", "calibrated-high-hours"})
            cell(cellOf(column));
    if (columns.atRate) {
        for (const char *column : {"rate-source", "hours-per-point", "effort-hours", "person-days", "person-months"})
            cell(cellOf(column));
        if (columns.cost) {
            cell(cellOf("cost"));
            out += delimiter;
            // The currency is a text and not a number, so it goes through appendTextField as the
            // names of the origin do.
            csv::appendTextField(out, cellOf("currency"), delimiter);
        }
    }
    for (const int percent : columns.percentiles)
        cell(cellOf(percentColumn(percent)));
    out += '\n';
}

} // namespace

void appendCsvHeader(std::string &out, char delimiter, const Origin *origin, const EffortOutput *effort)
{
    appendCsvLine(out, delimiter, origin, true, [](const Shown &result) -> std::string_view { return result.name; });
    // Columns set from outside are enough to add the cells, even for a project that asks for no
    // effort itself. appendCsvRow makes the same test, and the two must change together or rows
    // and header no longer match.
    if (effort && (effort->any() || effort->csvColumns))
        appendEffortCells(out, delimiter, *effort, [](std::string_view column) { return std::string(column); });
}

namespace {

void appendCsvEffort(std::string &out, const estimate::Sheet &sheet, char32_t separator, const EffortOutput &effort,
                     const estimate::Inputs &inputs)
{
    // Comes from the same separator as in appendCsvRow, so the added cells match the ones already
    // in the line.
    const char delimiter = csvDelimiter(separator);
    const EffortValues values = effortValues(inputs, sheet, separator, effort);
    // Answers one column by its name. The order of the tests matters: those that can do without
    // effort figures stand before the test of `figures`, and those after it use the pointer
    // freely.
    const auto effortCell = [&](std::string_view column) -> std::string {
        const estimate::EffortFigures *figures = values.figures ? &*values.figures : nullptr;
        if (column == "calibrated-hours")
            return values.calibrated ? wholeHours(values.calibrated->hours, separator) : std::string();
        if (column == "calibrated-low-hours")
            return values.calibrated ? wholeHours(values.calibrated->low, separator) : std::string();
        if (column == "calibrated-high-hours")
            return values.calibrated ? wholeHours(values.calibrated->high, separator) : std::string();
        if (column == "rate-source") // empty for a file with no plan beside one with
            return effort.atRate ? estimate::rateSourceKey(effort.plan.rate) : std::string();
        if (column == "hours-per-point")
            return values.rate ? numbers::decimalText(*values.rate, separator) : std::string();
        // Without figures the remaining cells are empty, except that the currency keeps the text
        // of the plan.
        if (!figures)
            return column == "currency" ? effort.plan.workload.currency : std::string();
        if (column == "effort-hours")
            return numbers::decimalText(figures->hours, separator);
        if (column == "person-days")
            return estimate::daysText(*figures, separator);
        if (column == "person-months")
            return estimate::monthsText(*figures, separator);
        if (column == "cost")
            return figures->cost ? numbers::roundedText(*figures->cost, 2, separator) : std::string();
        // What is left is the currency. A new column in appendEffortCells needs a test of its own
        // above, or its cell would show the currency.
        return effort.plan.workload.currency;
    };
    appendEffortCells(out, delimiter, effort, [&](std::string_view column) -> std::string {
        // Both ends of the name are needed to know a percentile: "p80-hours" fits, while
        // "person-days" begins with p but does not end in "-hours", and "effort-hours" ends so but
        // begins otherwise.
        if (column.starts_with('p') && column.ends_with("-hours")) {
            if (!values.range)
                return {};
            // columns() returns by value, and the loop keeps that temporary alive because its
            // range is bound to a member of it. A name that matches none of the percentiles goes
            // on to effortCell.
            for (const int percent : effort.columns().percentiles)
                if (column == percentColumn(percent))
                    return numbers::decimalText(range::hoursAtPercent(*values.range, percent), separator);
        }
        return effortCell(column);
    });
}

} // namespace

void appendCsvRow(std::string &out, const estimate::Sheet &sheet, char32_t separator, const Origin *origin,
                  const EffortOutput *effort, const estimate::Inputs &inputs)
{
    // The line has to be complete, with its line feed, before appendCsvEffort takes it up again to
    // add its cells.
    appendCsvRow(out, sheet, csvDelimiter(separator), origin);
    if (effort && (effort->any() || effort->csvColumns))
        appendCsvEffort(out, sheet, separator, *effort, inputs);
}

void appendCsvRow(std::string &out, const estimate::Sheet &sheet, char delimiter, const Origin *origin)
{
    // The results are numbers, which need no quotes: they are copied into the row in
    // one pass, which also checks every character against those that could need
    // quotes (all at or below '"', and the delimiter). A row with any such character
    // is written again by csv::appendField, field by field.
    static const std::vector<estimate::Field> fields = [] {
        std::vector<estimate::Field> list;
        for (const Shown &result : shownResults())
            list.push_back(result.field);
        return list;
    }();
    // Two marks: the slow path cuts back to `start`, where the row begins, while the results are
    // copied in from `cells`, after the origin's cells.
    const std::size_t start = out.size();
    appendOriginCells(out, delimiter, origin, false);
    const std::size_t cells = out.size();
    // One byte a field covers the delimiters and the line feed together. The results "1", "2.5"
    // and "10" need 3 + 1 + 3 + 2 = 9 bytes, the length of "1,2.5,10" with its line feed.
    std::size_t size = fields.size(); // a delimiter before every result but the first, and the line's end
    for (const estimate::Field field : fields)
        size += sheet.shown(field).size();
    // The loop below writes through a bare pointer with no check of the end, so this size must be
    // exactly what it writes. The pointer is taken after the resize, which may move the string's
    // storage.
    out.resize(cells + size);
    char *at = out.data() + cells;
    bool plain = true;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i)
            *at++ = delimiter;
        for (const char c : sheet.shown(fields[i])) {
            // The copy goes on after a character that fails, and `plain` keeps the failure until
            // the end. The cast to unsigned keeps UTF-8 bytes from 0x80 up from counting as low
            // characters.
            plain &= static_cast<unsigned char>(c) > '"' && c != delimiter;
            *at++ = c;
        }
    }
    *at = '\n';
    // The origin's cells are cut away too, as appendCsvLine writes them itself and they would
    // otherwise stand twice in the row.
    if (!plain) {
        out.resize(start);
        appendCsvLine(out, delimiter, origin, false,
                      [&sheet](const Shown &result) -> std::string_view { return sheet.shown(result.field); });
    }
}

} // namespace cli
