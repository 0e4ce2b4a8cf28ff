// Finished projects read from the layouts teams keep them in: which layout a
// header means, the PTUC each row gives, and the rows left out with their line.

#include "calibration/history.h"

#include <gtest/gtest.h>

using namespace calibration;

namespace {

// Takes a view and not a C string, so a text with a zero byte inside it reaches the reader whole.
History read(std::string_view text)
{
    csv::LineReader lines(text);
    return readHistory(lines);
}

} // namespace

TEST(HistoryNumber, reads_either_separator_and_refuses_what_is_not_a_finite_number)
{
    // The spaces around " 398,5 " are dropped and its comma read as the decimal separator, while
    // the two commas of "1,5,2" make it no number. "1e99999" is well formed but too large for a
    // long double, so it is refused like "inf".
    const struct {
        const char *text;
        std::optional<long double> value;
    } cases[] = {
        {"7970", 7970.0L},       {" 398,5 ", 398.5L},    {"0.81", 0.81L},           {"-3", -3.0L},
        {"1e3", 1000.0L},        {"", std::nullopt},     {"nan", std::nullopt},     {"inf", std::nullopt},
        {"1,5,2", std::nullopt}, {"doze", std::nullopt}, {"1e99999", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const auto value = readHistoryNumber(c.text);
        // Stops the test when only one side has a value, so that both can be dereferenced below.
        ASSERT_EQ(value.has_value(), c.value.has_value());
        if (value) {
            // The comparison is exact and against long double literals. Where long double is wider
            // than double, reading 0.81 through a double would give a different value.
            EXPECT_EQ(*value, *c.value);
        }
    }
}

TEST(History, ptuc_and_hours_with_either_delimiter_a_byte_order_mark_and_crlf)
{
    // The same two projects written three ways. The second text has semicolons, decimal commas and
    // capitals in the header. The third has its columns in another order, quoted cells and no
    // final line break, so columns must be found by name and not by position.
    for (const char *text : {"project,ptuc,actual-hours\nA,100,2000\nB,50.5,1000\n",
                             "\xEF\xBB\xBFProject;PTUC;Actual-Hours\r\nA;100;2000\r\nB;50,5;1000\r\n",
                             "actual-hours,\"ptuc\",project\n2000,100,A\n1000,\"50.5\",B"}) {
        SCOPED_TRACE(text);
        const History history = read(text);
        EXPECT_EQ(history.error, "");
        EXPECT_EQ(history.layout, Layout::PtucAndHours);
        ASSERT_EQ(history.projects.size(), 2u);
        EXPECT_EQ(history.projects[0].name, "A");
        EXPECT_EQ(history.projects[0].ptuc, 100.0L);
        EXPECT_EQ(history.projects[0].actualHours, 2000.0L);
        EXPECT_EQ(history.projects[1].ptuc, 50.5L);
        // This layout has no column for the rate, so it is left unset and not filled with a zero.
        EXPECT_FALSE(history.projects[1].schneiderWintersRate);
    }
}

TEST(History, the_public_benchmark_layout_gives_uaw_plus_uucw_times_tcf_times_ecf)
{
    const History history
        = read("Project_No;Simple Actors;Average Actors;Complex Actors;UAW;Simple UC;Average UC;Complex UC;UUCW;"
               "TCF;ECF;Real_P20;Real_Effort_Person_Hours;Sector;Language;Methodology;ApplicationType;DataDonator\n"
               "1;1;1;2;9;6;10;15;355;0,81;0,84;398,5;7970;Manufacturing;Java;;;D1\n");
    EXPECT_EQ(history.error, "");
    EXPECT_EQ(history.layout, Layout::UcpBenchmark);
    ASSERT_EQ(history.projects.size(), 1u);
    EXPECT_EQ(history.projects[0].name, "1");
    // (9 + 355) × 0.81 × 0.84 = 247.6656. The value comes from the row's own points and factors,
    // not from the 398,5 of Real_P20, which is the effort 7970 divided by 20. The equality is
    // exact, so the factors are multiplied here in a fixed order.
    EXPECT_EQ(history.projects[0].ptuc, (9.0L + 355.0L) * 0.81L * 0.84L);
    EXPECT_EQ(history.projects[0].actualHours, 7970.0L);
}

TEST(History, rows_without_a_usable_ptuc_or_effort_are_left_out_by_line_and_the_rest_used)
{
    const History history = read("project,ptuc,actual-hours\n"
                                 "bom,100,2000\n"
                                 "\n"
                                 "zero,0,10\n"
                                 "negativo,10,-5\n"
                                 "texto,dez,5\n"
                                 "nan,nan,5\n"
                                 "vazio,10,\n"
                                 "curta,10\n"
                                 "aspas,\"10,5\n"
                                 "outro,1e4,10000000\n"
                                 "enorme,1e13,10\n"
                                 "minimo,1e-7,10\n");
    EXPECT_EQ(history.error, "");
    // Only "bom" and "outro" survive. The check must stop the test here, since the next line
    // indexes the second project.
    ASSERT_EQ(history.projects.size(), 2u);
    EXPECT_EQ(history.projects[1].actualHours, 1e7L); // an outlier is a project all the same
    // "curta,10" has no third cell at all and gets the same reason as "vazio,10,", whose third
    // cell is empty.
    const std::vector<std::pair<std::size_t, std::string>> expected {
        {4, "PTUC zero: «0»"},
        {5, "esforço real negativo: «-5»"},
        {6, "PTUC não é um número: «dez»"},
        {7, "PTUC não é um número: «nan»"},
        {8, "esforço real em branco"},
        {9, "esforço real em branco"},
    };
    // Six rows with their reasons listed above, plus the unclosed quote, "enorme" and "minimo":
    // nine in all.
    ASSERT_EQ(history.leftOutCount, expected.size() + 3);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(history.leftOut[i].line, expected[i].first);
        EXPECT_EQ(history.leftOut[i].reason, expected[i].second);
    }
    EXPECT_EQ(history.leftOut[1].project, "negativo");
    EXPECT_EQ(history.leftOut[6].line, 10u); // the unclosed quote
    EXPECT_EQ(history.leftOut[7].reason, "PTUC fora do alcance de 0,000001 a 1000000000000: «1e13»");
    EXPECT_EQ(history.leftOut[8].line, 13u);
}

TEST(History, a_file_that_is_no_history_says_why)
{
    // The last text needs its length of 9 given: built from the pointer alone, the view would end
    // at the zero byte and hold just "a".
    const struct {
        std::string_view text;
        const char *error;
    } cases[] = {
        {"", "o arquivo está vazio"},
        {"\n\n", "o arquivo está vazio"},
        {"nome,horas\nA,10\n", "o cabeçalho não é de um histórico conhecido"},
        {"project,ptuc\nA,10\n", "o cabeçalho não é de um histórico conhecido"},
        {std::string_view("a\0b,ptuc\n", 9), "a primeira linha não é um cabeçalho de texto"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.error);
        const History history = read(c.text);
        EXPECT_TRUE(history.projects.empty());
        // Compares only the beginning, as long as the expected text, so a message may go on with
        // more detail.
        EXPECT_EQ(history.error.substr(0, std::string_view(c.error).size()), c.error);
    }
}

TEST(History, left_out_rows_are_counted_past_those_kept)
{
    std::string text = "project,ptuc,actual-hours\n";
    // Each row has a PTUC of zero and so is left out, five more than the list keeps.
    for (std::size_t i = 0; i < mostLeftOutKept + 5; ++i)
        text += "x,0,1\n";
    const History history = read(text);
    // The list stops at its limit while the count goes on, so the total remains true even when
    // some reasons are not kept.
    EXPECT_EQ(history.leftOut.size(), mostLeftOutKept);
    EXPECT_EQ(history.leftOutCount, mostLeftOutKept + 5);
}
