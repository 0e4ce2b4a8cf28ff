// SPDX-License-Identifier: GPL-3.0-or-later
// Schneider and Winters' productivity factor at its edges: which ratings count,
// and where the suggestion changes.

#include "estimate/productivity.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace estimate;

// The first six factors count against the team when rated below 3, the last two when rated above
// 3; a 3 never counts. The last row puts extremes on both sides: the 0 in first place and the 5 in
// seventh count, the 5 in second and the 0 in eighth do not.
TEST(Productivity, counts_low_positive_factors_and_high_negated_ones)
{
    // Ratings 2, 3 and 4 straddle both thresholds.
    const struct {
        EnvironmentalRatings ratings;
        std::array<bool, 8> against;
    } cases[] = {
        {{2, 2, 2, 2, 2, 2, 2, 2}, {true, true, true, true, true, true, false, false}},
        {{3, 3, 3, 3, 3, 3, 3, 3}, {false, false, false, false, false, false, false, false}},
        {{4, 4, 4, 4, 4, 4, 4, 4}, {false, false, false, false, false, false, true, true}},
        {{0, 5, 3, 3, 3, 3, 5, 0}, {true, false, false, false, false, false, true, false}},
    };
    for (const auto &c : cases) {
        const Productivity p = productivity(c.ratings);
        // The first and seventh ratings are enough to tell the four rows apart in a failure
        // message.
        EXPECT_EQ(p.against, c.against) << c.ratings[0] << c.ratings[6];
        // The expected count is taken from the expected flags, which gives 6, 0, 2 and 2, so the
        // table cannot contradict itself.
        int count = 0;
        for (bool against : c.against)
            count += against ? 1 : 0;
        EXPECT_EQ(p.count, count);
    }
}

// The rows step over both edges: up to 2 factors suggest 20 hours, 3 and 4 suggest 28, and from 5
// on there is no figure at all.
TEST(Productivity, suggestion_changes_after_two_and_after_four)
{
    const struct {
        EnvironmentalRatings ratings;
        int count;
        // Empty means that no rate is suggested, which is not the same as zero hours; the effort
        // is then empty too.
        std::optional<std::int32_t> hours;
        // Compared in full because the wording varies: "fator" is singular for 1 but plural for 0,
        // and only the 20-hour sentence mentions the window.
        std::string sentence;
        std::optional<std::string> effort; // from a PTUC of "50,7052"
    } cases[] = {
        {{3, 3, 3, 3, 3, 3, 3, 3},
         0,
         20,
         "0 fatores ambientais contra a equipe: sugere 20 horas por ponto, as mesmas da janela.",
         "1014,104"},
        {{3, 3, 3, 3, 3, 2, 3, 3},
         1,
         20,
         "1 fator ambiental contra a equipe: sugere 20 horas por ponto, as mesmas da janela.",
         "1014,104"},
        {{2, 3, 3, 3, 3, 3, 4, 3},
         2,
         20,
         "2 fatores ambientais contra a equipe: sugere 20 horas por ponto, as mesmas da janela.",
         "1014,104"},
        {{2, 3, 3, 3, 3, 3, 4, 5},
         3,
         28,
         "3 fatores ambientais contra a equipe: sugere 28 horas por ponto.",
         "1419,7456"},
        {{2, 1, 3, 3, 3, 3, 4, 5},
         4,
         28,
         "4 fatores ambientais contra a equipe: sugere 28 horas por ponto.",
         "1419,7456"},
        {{2, 1, 0, 3, 3, 3, 4, 5},
         5,
         std::nullopt,
         "5 fatores ambientais contra a equipe: sugere repensar o projeto antes de estimar.",
         std::nullopt},
        {{0, 0, 0, 0, 0, 0, 5, 5},
         8,
         std::nullopt,
         "8 fatores ambientais contra a equipe: sugere repensar o projeto antes de estimar.",
         std::nullopt},
    };
    for (const auto &c : cases) {
        const Productivity p = productivity(c.ratings);
        EXPECT_EQ(p.count, c.count);
        EXPECT_EQ(p.hoursPerPoint, c.hours) << c.count;
        EXPECT_EQ(productivitySentence(p), c.sentence);
        // Text in and text out, with no digits lost: 50,7052 x 20 = 1014,104 and 50,7052 x 28 =
        // 1419,7456.
        EXPECT_EQ(suggestedEffort(p, "50,7052", U','), c.effort) << c.count;
    }
}

// A document's reader never saw the program: the sentence does not point at it,
// and says nothing else differently.
TEST(Productivity, sentence_for_a_document_does_not_speak_of_the_window)
{
    // The ratings give 1, 3 and 8 factors, one for each outcome: 20 hours, 28 hours and no
    // suggestion.
    for (const EnvironmentalRatings &ratings :
         {EnvironmentalRatings {3, 3, 3, 3, 3, 2, 3, 3}, EnvironmentalRatings {2, 3, 3, 3, 3, 3, 4, 5},
          EnvironmentalRatings {0, 0, 0, 0, 0, 0, 5, 5}}) {
        const Productivity p = productivity(ratings);
        const std::string sentence = productivitySentence(p, Reader::Document);
        EXPECT_EQ(sentence.find("janela"), std::string::npos) << sentence;
        // The two readers' sentences differ only when the suggestion equals the default
        // hoursPerPoint. An empty suggestion compares unequal to it, so the case of 8 factors is
        // checked here as well.
        if (p.hoursPerPoint != hoursPerPoint) {
            EXPECT_EQ(sentence, productivitySentence(p));
        }
    }
    // The loop skips the 20-hour case when comparing sentences, so its wording is pinned here.
    EXPECT_EQ(productivitySentence(productivity({3, 3, 3, 3, 3, 2, 3, 3}), Reader::Document),
              "1 fator ambiental contra a equipe: sugere 20 horas por ponto.");
}

// The points arrive as displayed text, so the separator decides whether they can be read. Text
// that does not fit it gives no effort, rather than a figure with the point dropped.
TEST(Productivity, effort_needs_a_ptuc_that_reads_under_the_separator)
{
    const Productivity p = productivity({2, 3, 3, 3, 3, 3, 4, 5}); // 28 hours
    EXPECT_EQ(suggestedEffort(p, "50.7052", U'.'), "1419.7456");
    EXPECT_EQ(suggestedEffort(p, "", U','), std::nullopt); // never computed
    EXPECT_EQ(suggestedEffort(p, "50.7052", U','), std::nullopt); // separator switched since
}
