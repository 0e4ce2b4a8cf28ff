// SPDX-License-Identifier: GPL-3.0-or-later
// The core's texts under the English catalogue, with no window: the factors by
// their names in the literature, sentences built around values, and Portuguese
// back exactly once the catalogue is gone.

#include "calibration/csvhistory.h"
#include "calibration/figures.h"
#include "estimate/effort.h"
#include "estimate/inventory.h"
#include "estimate/productivity.h"
#include "translations/Catalogues.h"

#include "csv/csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class English : public ::testing::Test
{
protected:
    void SetUp() override { language::useInCommandLine(language::Language::English); }
    // Runs even after a failed assertion. The chosen language and the translator outlive the
    // fixture object, so without this the next test in the process would start with them.
    void TearDown() override
    {
        language::useInCommandLine(std::nullopt);
        language::installTranslator(nullptr);
    }
};

// Labels are translated at the moment of the call, so the same function gives English or
// Portuguese by the language in force. The eight environmental factors come first and the
// technical ones follow from index 8, which the last test counts on.
std::vector<std::string> factorLabels()
{
    std::vector<std::string> labels;
    for (const estimate::Factor &factor : estimate::environmentalFactors)
        labels.push_back(estimate::translated(factor.label));
    for (const estimate::Factor &factor : estimate::technicalFactors)
        labels.push_back(estimate::translated(factor.label));
    return labels;
}

TEST_F(English, FactorsAreNamedAsInTheLiterature)
{
    const std::vector<std::string> expected {
        "F1 - Familiarity with the Unified Process",
        "F2 - Application experience",
        "F3 - Object-oriented experience",
        "F4 - Lead analyst capability",
        "F5 - Motivation",
        "F6 - Stable requirements",
        "F7 - Part-time workers",
        "F8 - Difficult programming language",
        "T01 - Distributed system",
        "T02 - Performance objectives",
        "T03 - End-user efficiency",
        "T04 - Complex internal processing",
        "T05 - Reusable code",
        "T06 - Easy to install",
        "T07 - Easy to use",
        "T08 - Portable",
        "T09 - Easy to change",
        "T10 - Concurrent",
        "T11 - Special security features",
        "T12 - Direct access for third parties",
        "T13 - Special user training",
    };
    EXPECT_EQ(factorLabels(), expected);
    // The code a file and a field are known by stays the source's.
    EXPECT_EQ(estimate::codeOf(estimate::technicalFactors[9]), "T10");
}

// Starts from eight 3s, which do not count against the team, and sets the first ratings to 0, as
// many as asked, which do. The index is not checked, so count must stay within the 8 ratings.
estimate::Productivity againstTheTeam(int count)
{
    estimate::EnvironmentalRatings ratings {3, 3, 3, 3, 3, 3, 3, 3};
    for (int i = 0; i < count; ++i)
        ratings[std::size_t(i)] = 0;
    return estimate::productivity(ratings);
}

TEST_F(English, SentencesKeepTheirValuesInPlace)
{
    const char *const history = "project,ptuc,actual-hours\nLoja,100,-3\nBanco,0,10\n";
    csv::LineReader lines(history);
    const calibration::History read = calibration::readHistory(lines);
    // An ASSERT, because leftOut[0] and leftOut[1] are indexed below.
    ASSERT_EQ(read.leftOut.size(), 2U);
    estimate::Workload workload;
    // The hours per day and month keep their defaults, 8 and 160. For 1200 hours that gives 1200 /
    // 8 = 150 days, 1200 / 160 = 7.5 months and 1200 x 50 = 60,000 in cost.
    workload.costPerHour = 50;
    workload.currency = "$";
    // The texts are made while this array is filled, so English must already be in force.
    // Separators come from the argument and not from the language: the effort lines are English
    // with decimal commas. fieldName follows the language, giving ECF, while sourceFieldName keeps
    // FCA.
    const struct {
        std::string shown;
        const char *expected;
    } cases[] = {
        {estimate::productivitySentence(againstTheTeam(1)),
         "1 environmental factor against the team: suggests 20 hours per point, the rate the calculator already "
         "uses."},
        {estimate::productivitySentence(againstTheTeam(3)),
         "3 environmental factors against the team: suggests 28 hours per point."},
        {estimate::productivitySentence(againstTheTeam(5)),
         "5 environmental factors against the team: suggests rethinking the project before estimating."},
        {estimate::effortLines(estimate::effortFigures(1200, workload), workload, U','),
         "Effort at the rate (h): 1200\nPerson-days: 150,0 (8 h per day)\nPerson-months: 7,5 (160 h per month)\n"
         "Cost: $ 60.000,00\n"},
        {estimate::estimateErrorText(900, 1000, U'.'), "10% below actual (100 hours fewer)"},
        {estimate::boundaryNote(4), "4 transactions: one fewer would make it simple."},
        {calibration::leftOutText(read.leftOut[0]), "line 2 (Loja): actual effort is negative: “-3”"},
        {calibration::leftOutText(read.leftOut[1]), "line 3 (Banco): UCP is zero: “0”"},
        {estimate::fieldName(estimate::Field::ActorsRow2), "Actors of weight 2"},
        // The method's quantities by the literature's English names.
        {estimate::fieldName(estimate::Field::Tpnaa), "UAW"},
        {estimate::fieldName(estimate::Field::PtnaTpnauc), "UUCW"},
        {estimate::fieldName(estimate::Field::Ptna), "UUCP"},
        {estimate::fieldName(estimate::Field::EnvironmentalF1), "Weighted F1"},
        {estimate::fieldName(estimate::Field::TotalEnvironmental), "EFactor"},
        {estimate::fieldName(estimate::Field::Fca), "ECF"},
        {estimate::fieldName(estimate::Field::TotalTechnical), "TFactor"},
        {estimate::fieldName(estimate::Field::Fct), "TCF"},
        {estimate::fieldName(estimate::Field::Ptuc), "UCP"},
        {estimate::sourceFieldName(estimate::Field::Fca), "FCA"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.shown, c.expected);
}

TEST_F(English, PortugueseComesBackExactlyWithoutTheCatalogue)
{
    const std::vector<std::string> english = factorLabels();
    // The labels above are already copied into strings, so the switch does not change them.
    language::useInCommandLine(std::nullopt);
    const std::vector<std::string> portuguese = factorLabels();
    for (std::size_t i = 0; i < portuguese.size(); ++i) {
        // Maps the joined list back to its two tables: index 8 is the first technical factor,
        // index 20 the thirteenth.
        const estimate::Factor &factor = i < 8 ? estimate::environmentalFactors[i] : estimate::technicalFactors[i - 8];
        EXPECT_EQ(portuguese[i], factor.label);
        // Without this, a label that had never been translated would pass the check above.
        EXPECT_NE(portuguese[i], english[i]);
    }
    EXPECT_EQ(estimate::productivitySentence(againstTheTeam(3)),
              "3 fatores ambientais contra a equipe: sugere 28 horas por ponto.");
    EXPECT_EQ(estimate::boundaryNote(8), "8 transações: com uma a menos seria médio.");
    EXPECT_EQ(calibration::modelName(calibration::Model::Fixed), "20 h fixas");
    EXPECT_EQ(estimate::fieldName(estimate::Field::TotalEnvironmental), "Total EFator");
    EXPECT_EQ(estimate::fieldName(estimate::Field::TechnicalT13), "TFator T13");
}

} // namespace
