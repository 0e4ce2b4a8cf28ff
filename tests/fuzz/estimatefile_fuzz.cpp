// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the estimate file's loader: whatever the bytes, opening
// either refuses with a reason or gives an estimate the window can show (inputs
// in range or, with a list, its totals; results that read as numbers with the
// separator of the moment), and that estimate, saved and opened again with its
// list, properties and reasons, is the same, under any separator; and the list
// read straight from the bytes gives what the whole reading through
// QJsonDocument gives, estimate or reason; a calibration's leave-one-out ratios
// are as calibrate keeps them.
//
// Input: the first byte picks the separator ('.', ',', U+066B or U+1D7D8, four
// bytes in UTF-8); the rest is the file.

#include "estimatefile/estimatefile.h"
#include "estimatefile/listreader.h"
#include "tests/fuzz/FileProperty.h"
#include "tests/fuzz/InventoryChecks.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using estimatefile::fromJson;
using estimatefile::SavedEstimate;
using estimatefile::toJson;

bool readsBack(const std::string &text, bool integer, char32_t separator)
{
    try {
        if (integer)
            numbers::readInteger(text);
        else
            numbers::readDecimal(text, separator);
        return true;
    } catch (const numbers::EConvertError &) {
        return false;
    }
}

bool inRange(const SavedEstimate &document)
{
    const estimate::Inputs &in = document.inputs;
    // With a list, the counts are its totals, which may pass a typed count's bound.
    const estimate::Inventory &list = document.details.inventory;
    if (!list.empty())
        return in.actors == estimate::countsOf(estimate::totals(list.actors))
            && in.useCases == estimate::countsOf(estimate::totals(list.useCases));
    for (const std::int32_t count : in.actors)
        if (count < 0 || count > estimate::maxCount)
            return false;
    for (const std::int32_t count : in.useCases)
        if (count < 0 || count > estimate::maxCount)
            return false;
    for (const std::int32_t rating : in.environmental)
        if (rating < 0 || rating > estimate::maxRating)
            return false;
    for (const std::int32_t rating : in.technical)
        if (rating < 0 || rating > estimate::maxRating)
            return false;
    return true;
}

// What the range from the history reads: one ratio a project up to the bound,
// each above zero, ascending.
bool ratiosAsKept(const estimate::EffortPlan &plan)
{
    if (!plan.calibration || plan.calibration->outOfSampleRatios.empty())
        return true;
    const std::vector<long double> &ratios = plan.calibration->outOfSampleRatios;
    return ratios.size() == std::min(plan.calibration->projects, estimate::mostKeptRatios) && ratios.front() > 0
        && std::is_sorted(ratios.begin(), ratios.end());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    constexpr char32_t separators[] = {U'.', U',', U'\u066B', U'\U0001D7D8'};
    const char32_t separator = separators[data[0] & 3];
    const QByteArray file(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    const estimatefile::Opened opened = fromJson(file, separator);
    require(opened.document.has_value() != !opened.error.isEmpty(), "a document or a reason, never both or neither",
            file);
    const estimatefile::Opened whole = estimatefile::fromJsonWhole(file, separator);
    require(whole.error == opened.error && whole.document == opened.document,
            "the list read from the bytes reads as the whole reading reads it", file);
    const estimatefile::Opened underPoint = fromJson(file, U'.');
    require(underPoint.document.has_value() == opened.document.has_value() && underPoint.error == opened.error,
            "what opens does not depend on the separator", file);
    if (!opened.document)
        return 0;

    const SavedEstimate &document = *opened.document;
    require(inRange(document), "inputs are within the fields' ranges, or the list's totals", file);
    require(transactionsWithinTheRule(document.details.inventory), "transactions within the rule's range", file);
    require(ratiosAsKept(document.details.effort), "a calibration's ratios are as calibrate keeps them", file);
    for (int number = 1; number <= estimate::fieldCount; ++number) {
        const std::string text = document.results.text(estimate::fieldAt(number));
        require(text.empty() || readsBack(text, number <= 11, separator),
                "a result reads as a number with the separator of the moment", file);
    }

    const QByteArray saved = toJson(document.inputs, document.results, document.details);
    require(toJson(underPoint.document->inputs, underPoint.document->results, underPoint.document->details) == saved,
            "the file saved does not depend on the separator it was opened under", file);
    const estimatefile::Opened again = fromJson(saved, separator);
    require(again.document.has_value(), "a saved estimate opens", saved);
    require(*again.document == document, "saved and opened again, an estimate is the same", saved);
    require(toJson(again.document->inputs, again.document->results, again.document->details) == saved,
            "saving again writes the same file", saved);
    return 0;
}
