// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation steps with no window: inputs and the texts they show, one line a case.

#include "estimate/estimate.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace estimate;

namespace {

// Both ends are included, and numbers count from 1 as the Edit names do.
std::vector<std::string> textsOf(const Fields &fields, int first, int last)
{
    std::vector<std::string> shown;
    for (int number = first; number <= last; ++number)
        shown.push_back(fields.text(fieldAt(number)));
    return shown;
}

// Returns the message of the conversion error a step raises, or an empty text when it finishes.
// Any other exception passes through and fails the test.
std::string convertError(const auto &step)
{
    try {
        step();
    } catch (const numbers::EConvertError &error) {
        return error.what();
    }
    return {};
}

} // namespace

TEST(Sheet, starts_empty_but_for_the_three_zeros_of_ptna)
{
    const Sheet sheet;
    // Fields 9 to 11 need a number from the start: the first panel calculated adds both copies,
    // and an empty text would not convert.
    for (int number = 1; number <= fieldCount; ++number)
        EXPECT_EQ(sheet.text(fieldAt(number)), number >= 9 && number <= 11 ? "0" : "") << number;
}

TEST(Counts, weigh_rows_total_them_and_update_ptna)
{
    const struct {
        Counts actors;
        Counts useCases;
        // Changes only the use case weights: 1, 2, 3 under Karner and 5, 10, 15 under Adaptado.
        // Actors weigh 1, 2, 3 under both. Edit4 and Edit8 are the totals, Edit9 and Edit10 their
        // copies and Edit11 the sum of the copies, such as 20 + 160 = 180.
        Method method;
        std::vector<std::string> shown; // Edit1..Edit11
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}, Method::Karner, {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
        {{2, 3, 4}, {4, 5, 6}, Method::Karner, {"2", "6", "12", "20", "4", "10", "18", "32", "20", "32", "52"}},
        {{2, 3, 4}, {4, 5, 6}, Method::Adaptado, {"2", "6", "12", "20", "20", "50", "90", "160", "20", "160", "180"}},
        {{1000, 1000, 1000},
         {1000, 1000, 1000},
         Method::Adaptado,
         {"1000", "2000", "3000", "6000", "5000", "10000", "15000", "30000", "6000", "30000", "36000"}},
        // Beyond the fields' ranges the 32-bit arithmetic wraps around.
        {{0, 0, 1000000000},
         {0, 0, 0},
         Method::Karner,
         {"0", "0", "-1294967296", "-1294967296", "0", "0", "0", "0", "-1294967296", "0", "-1294967296"}},
        {{2147483647, 1, 0},
         {0, 0, 0},
         Method::Karner,
         {"2147483647", "2", "0", "-2147483647", "0", "0", "0", "0", "-2147483647", "0", "-2147483647"}},
    };
    // The wrapped rows follow from taking away 2^32, 4294967296: 3 x 1000000000 becomes
    // -1294967296, and 2147483647 + 2 becomes -2147483647.
    for (const auto &c : cases) {
        Sheet sheet;
        calculateTpnaa(sheet, c.actors);
        calculateTpnauc(sheet, c.useCases, methodInfo(c.method).weights);
        EXPECT_EQ(textsOf(sheet, 1, 11), c.shown) << c.shown[3] << " / " << c.shown[7];
    }
}

TEST(Counts, ptna_adds_what_the_copies_show_whichever_panel_came_first)
{
    Sheet sheet;
    calculateTpnauc(sheet, {4, 5, 6}, methodInfo(Method::Karner).weights);
    EXPECT_EQ(sheet.text(Field::Ptna), "32"); // Edit9 still shows its "0"
    calculateTpnaa(sheet, {2, 3, 4});
    EXPECT_EQ(sheet.text(Field::Ptna), "52");
    // A second calculation replaces the actors' share instead of adding to it: 1 + 32 = 33.
    calculateTpnaa(sheet, {1, 0, 0});
    EXPECT_EQ(sheet.text(Field::Ptna), "33");
}

TEST(Factors, ratings_give_weighted_texts_total_and_factor)
{
    // The factor is 1.4 - 0.03 x total, so 22.5 gives 0.725. F7 and F8 weigh -1: with ratings of 0
    // to 5, rating only them 5 gives the lowest total, -10, and the highest factor, 1.7; rating
    // only the other six 5 gives 32.5 and 0.425.
    const struct {
        EnvironmentalRatings ratings;
        char32_t separator;
        std::vector<std::string> shown; // Edit12..Edit19, Edit33, Edit34
    } environmental[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0}, U'.', {"0", "0", "0", "0", "0", "0", "0", "0", "0", "1.4"}},
        {{5, 5, 5, 5, 5, 5, 5, 5}, U'.', {"7.5", "2.5", "5", "2.5", "5", "10", "-5", "-5", "22.5", "0.725"}},
        {{5, 5, 5, 5, 5, 5, 5, 5}, U',', {"7,5", "2,5", "5", "2,5", "5", "10", "-5", "-5", "22,5", "0,725"}},
        {{3, 3, 3, 3, 3, 3, 3, 3}, U'.', {"4.5", "1.5", "3", "1.5", "3", "6", "-3", "-3", "13.5", "0.995"}},
        {{0, 0, 0, 0, 0, 0, 5, 5}, U'.', {"0", "0", "0", "0", "0", "0", "-5", "-5", "-10", "1.7"}},
        {{5, 5, 5, 5, 5, 5, 0, 0}, U'.', {"7.5", "2.5", "5", "2.5", "5", "10", "0", "0", "32.5", "0.425"}},
        {{2, 2, 0, 0, 0, 0, 0, 0}, U'.', {"3", "1", "0", "0", "0", "0", "0", "0", "4", "1.28"}},
        // Ratings the window never commits, beside the usual ones: computed, not looked up.
        {{6, -2, 0, 0, 0, 0, 5, 0}, U'.', {"9", "-1", "0", "0", "0", "0", "-5", "0", "3", "1.31"}},
        {{1, 0, 0, 0, 0, 0, 0, 0},
         U'\u066B',
         {"1\u066B5", "0", "0", "0", "0", "0", "0", "0", "1\u066B5", "1\u066B355"}},
    };
    for (const auto &c : environmental) {
        Sheet sheet;
        calculateFca(sheet, c.ratings, c.separator);
        auto shown = textsOf(sheet, 12, 19);
        shown.push_back(sheet.text(Field::TotalEnvironmental));
        shown.push_back(sheet.text(Field::Fca));
        EXPECT_EQ(shown, c.shown) << c.shown.back();
    }

    // The factor is 0.6 + 0.01 x total, so 70 gives 1.3. Ratings left out of a braced list are 0:
    // in the last case only the sixth is rated, 1 x 0.5 gives 0.5 and a factor of 0.605.
    const struct {
        TechnicalRatings ratings;
        char32_t separator;
        std::vector<std::string> shown; // Edit20..Edit32, Edit35, Edit36
    } technical[] = {
        {{}, U'.', {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0.6"}},
        {{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
         U'.',
         {"10", "5", "5", "5", "5", "2.5", "2.5", "10", "5", "5", "5", "5", "5", "70", "1.3"}},
        {{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
         U'.',
         {"6", "3", "3", "3", "3", "1.5", "1.5", "6", "3", "3", "3", "3", "3", "42", "1.02"}},
        {{0, 0, 0, 0, 0, 1}, U',', {"0", "0", "0", "0", "0", "0,5", "0", "0", "0", "0", "0", "0", "0", "0,5", "0,605"}},
    };
    for (const auto &c : technical) {
        Sheet sheet;
        calculateFct(sheet, c.ratings, c.separator);
        auto shown = textsOf(sheet, 20, 32);
        shown.push_back(sheet.text(Field::TotalTechnical));
        shown.push_back(sheet.text(Field::Fct));
        EXPECT_EQ(shown, c.shown) << c.shown.back();
    }
}

TEST(Factors, factor_comes_from_the_total_as_its_text_reads_back_row_after_row)
{
    // With a digit for a separator a text reads back as another number ("7.5" is
    // written "705"): the factor follows the total's text, whatever it reads as.
    // The second row finds the texts kept from the first.
    const EnvironmentalRatings environmental {5, 5, 3, 0, 1, 0, 0, 2};
    // With these ratings the technical total is 17.5, whose text carries the separator and becomes
    // 1705 when that is the digit 0. The environmental total is 12 and has no separator.
    const TechnicalRatings technical {1, 0, 3, 0, 5, 1, 0, 0, 2, 0, 4, 0, 1};
    for (const char32_t separator : {U'.', U',', U'0', U'5', U'\u066B'}) {
        for (int row = 0; row < 2; ++row) {
            // Both rows use a new sheet, so the second cannot pass on texts the first left in its
            // fields.
            Sheet sheet;
            calculateFca(sheet, environmental, separator);
            calculateFct(sheet, technical, separator);
            // The expected factor starts from the total's text and not from the ratings, and goes
            // through three steps: read, apply the line, write.
            const long double fca = numbers::readDecimal(sheet.shown(Field::TotalEnvironmental), separator);
            const long double fct = numbers::readDecimal(sheet.shown(Field::TotalTechnical), separator);
            EXPECT_EQ(sheet.shown(Field::Fca), numbers::decimalText(fca * fcaLine.perPoint + fcaLine.base, separator))
                << int(separator);
            EXPECT_EQ(sheet.shown(Field::Fct), numbers::decimalText(fct * fctLine.perPoint + fctLine.base, separator))
                << int(separator);
        }
    }
}

TEST(Ptuc, comes_from_the_texts_shown)
{
    // PTUC is PTNA x FCA x FCT and effort is 20 times that: 20 x 0.995 x 1.02 = 20.298, then
    // 405.96. The results beyond 1e15 here come out in exponent form.
    const struct {
        const char *ptna, *fca, *fct;
        char32_t separator;
        const char *ptuc, *effort; // "" when nothing is written
        const char *error;
    } cases[] = {
        {"0", "1.4", "0.6", U'.', "0", "0", ""},
        {"100", "1.1", "0.9", U'.', "99", "1980", ""},
        {"20", "0.995", "1.02", U'.', "20.298", "405.96", ""},
        {"20", "0,995", "1,02", U',', "20,298", "405,96", ""},
        {"36000", "1.7", "1.3", U'.', "79560", "1591200", ""},
        {"3000000", "-44998.6", "20000.6", U'.', "-2.69999699748E15", "-5.39999399496E16", ""},
        // A factor never computed, or written under the other separator, does not read.
        {"0", "", "", U'.', "", "", "'' is not a valid floating point value"},
        {"20", "0.995", "", U'.', "", "", "'' is not a valid floating point value"},
        {"20", "0,725", "1.3", U'.', "", "", "'0,725' is not a valid floating point value"},
    };
    for (const auto &c : cases) {
        Sheet sheet;
        sheet.setText(Field::Ptna, c.ptna);
        sheet.setText(Field::Fca, c.fca);
        sheet.setText(Field::Fct, c.fct);
        // On an error neither result is written and both stay empty. A PTNA of 0 is no shortcut:
        // the empty factors are still read and still fail.
        EXPECT_EQ(convertError([&] { calculatePtuc(sheet, c.separator); }), c.error) << c.ptna;
        EXPECT_EQ(sheet.text(Field::Ptuc), c.ptuc) << c.ptna;
        EXPECT_EQ(sheet.text(Field::Effort), c.effort) << c.ptna;
    }
}

TEST(Ptuc, uses_stale_factors_until_their_panels_are_computed_again)
{
    Sheet sheet;
    calculateTpnaa(sheet, {20, 0, 0});
    calculateFca(sheet, {3, 3, 3, 3, 3, 3, 3, 3}, U'.');
    calculateFct(sheet, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, U'.');
    calculateTpnaa(sheet, {100, 0, 0}); // FCA and FCT stay as shown
    // 100 x 0.995 x 1.02 = 101.49: the new PTNA with the factors calculated when it was 20.
    calculatePtuc(sheet, U'.');
    EXPECT_EQ(sheet.text(Field::Ptuc), "101.49");
    // A switch of separator leaves the factors unreadable until recomputed.
    EXPECT_EQ(convertError([&] { calculatePtuc(sheet, U','); }), "'0.995' is not a valid floating point value");
    // The failed calculation leaves the earlier result in place.
    EXPECT_EQ(sheet.text(Field::Ptuc), "101.49");
}

TEST(CalcularTudo, presses_every_button_in_order_whatever_the_fields_showed)
{
    Inputs inputs;
    inputs.method = Method::Adaptado;
    inputs.actors = {2, 3, 4};
    inputs.useCases = {4, 5, 6};
    inputs.environmental = {3, 3, 3, 3, 3, 3, 3, 3};
    inputs.technical = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    const Sheet fresh = calculated(inputs, U',');
    // The actors give 2 + 6 + 12 = 20 and the use cases 20 + 50 + 90 = 160. Then 180 x 0.995 x
    // 1.02 = 182.682, and 20 hours a point make 3653.64.
    EXPECT_EQ(fresh.text(Field::Ptna), "180");
    EXPECT_EQ(fresh.text(Field::Fca), "0,995");
    EXPECT_EQ(fresh.text(Field::Ptuc), "182,682");
    EXPECT_EQ(fresh.text(Field::Effort), "3653,64");

    Sheet used = calculated({}, U'.');
    // The actors' step rewrites this copy before it is read. Unreadable text in PtnaTpnauc would
    // stop that step, as the 1x case further down shows.
    used.setText(Field::PtnaTpnaa, "garbage");
    calculateAll(used, inputs, U',');
    EXPECT_EQ(used, fresh);
}

TEST(Factors, texts_follow_the_separator_each_time_it_changes)
{
    Inputs inputs;
    inputs.environmental = {3, 3, 3, 3, 3, 3, 3, 3};
    inputs.technical = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    for (const char32_t separator : {U'.', U',', U'.', U','}) {
        const Sheet sheet = calculated(inputs, separator);
        const bool point = separator == U'.';
        EXPECT_EQ(sheet.text(Field::TotalEnvironmental), point ? "13.5" : "13,5");
        EXPECT_EQ(sheet.text(Field::Fca), point ? "0.995" : "0,995");
        // A whole total has no separator, so its text is the same under both.
        EXPECT_EQ(sheet.text(Field::TotalTechnical), "42");
        EXPECT_EQ(sheet.text(Field::Fct), point ? "1.02" : "1,02");
    }
}

namespace {

// Fields that keep their texts to themselves, as the window's do: a step reads a
// copy of each, where a Sheet lends its own.
class CopiedFields final : public Fields
{
public:
    // Returns a new string each time. held is not overridden, and the inherited one gives nullptr,
    // so a step has no text to read in place and asks for this copy.
    std::string text(Field field) const override { return sheet.text(field); }
    void setText(Field field, const std::string &text) override { sheet.setText(field, text); }
    Sheet sheet;
};

} // namespace

TEST(Fields, steps_give_the_same_texts_whether_read_in_place_or_copied)
{
    struct Case {
        Inputs inputs;
        char32_t separator;
    };
    const Case cases[] = {
        {{}, U'.'},
        {{Method::Adaptado, {2, 3, 4}, {4, 5, 6}, {3, 3, 3, 3, 3, 3, 3, 3}, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
         U','},
        {{Method::Karner,
          {1000, 0, 1000},
          {999, 1, 1000},
          {5, 0, 5, 0, 5, 0, 5, 0},
          {0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0}},
         U'.'},
        {{Method::Adaptado,
          {1000, 1000, 1000},
          {1000, 1000, 1000},
          {5, 5, 5, 5, 5, 5, 0, 0},
          {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}},
         U','},
    };
    for (const Case &c : cases) {
        Sheet held;
        CopiedFields copied;
        // Makes sure the two kinds really differ in how they are read; otherwise the comparison
        // below would prove nothing.
        EXPECT_NE(held.held(Field::Ptna), nullptr);
        EXPECT_EQ(copied.held(Field::Ptna), nullptr);
        calculateAll(held, c.inputs, c.separator);
        calculateAll(copied, c.inputs, c.separator);
        EXPECT_EQ(copied.sheet, held);
    }

    // A text that does not read stops both at the same step, with the same message.
    Sheet held;
    CopiedFields copied;
    // calculateTpnaa reads the use cases' copy too when it totals PTNA, so it meets this text.
    held.setText(Field::PtnaTpnauc, "1x");
    copied.setText(Field::PtnaTpnauc, "1x");
    const std::string heldError = convertError([&] { calculateTpnaa(held, {1, 2, 3}); });
    // Two empty messages would also be equal, so the failure itself is checked first.
    EXPECT_NE(heldError, "");
    EXPECT_EQ(convertError([&] { calculateTpnaa(copied, {1, 2, 3}); }), heldError);
    EXPECT_EQ(copied.sheet, held);
}

namespace {

// Fields whose writing computes other estimates, as the window's out-of-date marks
// do when a result changes: those fill the same kept texts as the step under way.
// Here, when a factor line's total is written: a thousand random estimates give
// every total and factor the ratings 0 to 5 can.
class BusyFields final : public Fields
{
public:
    // Pass the separator that calculateAll is given, so that the nested estimates write their
    // texts under the same one.
    explicit BusyFields(char32_t separator)
        : separator(separator)
    { }
    std::string text(Field field) const override { return sheet.text(field); }
    void setText(Field field, const std::string &text) override
    {
        // The text is stored first, so the nested run happens in the middle of calculateFca or
        // calculateFct, with the total written and the step not yet finished.
        sheet.setText(field, text);
        // The flag stops a write made during the nested run from starting another; writes to other
        // fields are only stored.
        if (busy || (field != Field::TotalEnvironmental && field != Field::TotalTechnical))
            return;
        busy = true;
        std::uint32_t seed = 12345;
        const auto rating = [&seed] {
            // A linear congruential generator; unsigned arithmetic wraps at 2^32 by definition.
            // The low bits of such a generator repeat soon, so the rating is taken from the upper
            // 16.
            seed = seed * 1664525U + 1013904223U;
            return std::int32_t((seed >> 16) % (maxRating + 1));
        };
        for (int estimate = 0; estimate < 1000; ++estimate) {
            Inputs other;
            for (std::int32_t &value : other.environmental)
                value = rating();
            for (std::int32_t &value : other.technical)
                value = rating();
            (void)calculated(other, separator);
        }
        busy = false;
    }
    Sheet sheet;

private:
    char32_t separator;
    bool busy = false;
};

} // namespace

TEST(Fields, steps_give_the_same_texts_when_writing_a_field_computes_other_estimates)
{
    for (const char32_t separator : {U'.', U','})
        for (std::int32_t rating = 0; rating <= maxRating; ++rating) {
            Inputs inputs;
            inputs.actors = {3, 1, 4};
            inputs.useCases = {1, 5, 9};
            // With the technical ratings below, these make the environmental total 9.5 + rating
            // and the technical one 28 + 2.5 x rating, so no two ratings share a total.
            inputs.environmental = {rating, 5, 0, rating, 1, 4, 2, rating};
            inputs.technical = {1, rating, 3, 0, 5, rating, 2, 4, 0, rating, 1, 3, 5};
            BusyFields busy(separator);
            calculateAll(busy, inputs, separator);
            // The plain Sheet computes nothing else while it is written, so it gives the
            // undisturbed texts.
            const Sheet alone = calculated(inputs, separator);
            EXPECT_EQ(textsOf(busy.sheet, 1, 32), textsOf(alone, 1, 32)) << rating;
            EXPECT_EQ(textsOf(busy.sheet, 33, fieldCount), textsOf(alone, 33, fieldCount))
                << rating; // totals to effort
        }
}

TEST(Content, factor_codes_weights_and_names)
{
    EXPECT_EQ(codeOf(environmentalFactors[0]), "F1");
    EXPECT_EQ(codeOf(technicalFactors[12]), "T13");
    EXPECT_EQ(weightValue(Weight::OneAndHalf), 1.5L);
    EXPECT_EQ(weightValue(Weight::Negated), -1.0L);
    EXPECT_EQ(fieldName(Field::Fca), "FCA");
    EXPECT_EQ(fieldName(Field::Effort), "Esforço (h)");
    EXPECT_EQ(fieldName(Field::EnvironmentalF1), "EFator F1");
    EXPECT_EQ(fieldName(Field::TechnicalT13), "TFator T13");
    // Runs over every field number, so a field added without a name fails here.
    for (int number = 1; number <= fieldCount; ++number)
        EXPECT_FALSE(fieldName(fieldAt(number)).empty()) << number;
}
