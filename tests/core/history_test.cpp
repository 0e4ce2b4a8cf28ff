// SPDX-License-Identifier: GPL-3.0-or-later
// Finished projects read from the layouts teams keep them in: which layout a
// header means, the PTUC each row gives, and the rows left out with their line.

#include "calibration/csvhistory.h"
#include "estimate/productivity.h"
#include "numbers/numbers.h"

#include <algorithm>
#include <tuple>

#include <gtest/gtest.h>

using namespace calibration;

namespace {

// Runs a text through the line reader and then the history reader, the path the tests below take
// to get a History from a string literal or a built string. Several tests pass a temporary string
// and look at the result after it is gone, so a History must not point back into the text it was
// read from.
History read(std::string_view text)
{
    csv::LineReader lines(text);
    return readHistory(lines);
}

} // namespace

// Three digits after a lone separator are refused only when the cell could also be a grouped
// thousand. 0,500 is read because no grouped number starts with a lone zero, and 1234.567 because
// a group has at most three digits before its separator. 1,5,2 repeats the separator with groups
// that are not three digits long, so it is no number under either reading.
TEST(HistoryNumber, reads_either_separator_and_refuses_what_is_not_a_finite_number)
{
    const struct {
        const char *text;
        std::optional<long double> value;
    } cases[] = {
        {"7970", 7970.0L},
        {" 398,5 ", 398.5L},
        {"0.81", 0.81L},
        {"-3", -3.0L},
        {"1e3", 1000.0L},
        {"", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"1,5,2", std::nullopt},
        {"doze", std::nullopt},
        {"1e99999", std::nullopt},
        // A thousands separator or a decimal one: never guessed.
        {"2,000", std::nullopt},
        {"2.000", std::nullopt},
        {"0,500", 0.5L},
        {"1234.567", 1234.567L},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const auto value = readHistoryNumber(c.text);
        // Both sides must agree on whether there is a value before the check of value below can
        // also cover dereferencing c.value. ASSERT leaves the whole test at the first case that
        // disagrees, and the trace names its text.
        ASSERT_EQ(value.has_value(), c.value.has_value());
        if (value) {
            // The comparison is exact. 0.81 has no finite binary form, so the reader must round to
            // the same long double as the compiler does for the literal 0.81L.
            EXPECT_EQ(*value, *c.value);
        }
    }
}

// A single ambiguous cell refuses the whole file, even when the rows before it were fine, as row A
// is in english_grouping. Reading 2,000 as 2 instead of 2000 would be wrong by a factor of a
// thousand without any sign of it. The two spellings offered must each read one way: 1.500 becomes
// 1500 or 1.5, and 2,000 keeps one decimal as 2,0. 12,345 has no trailing zero to drop, so a
// fourth decimal is added and 12,3450 can no longer be a grouped thousand.
TEST(History, a_cell_that_reads_two_ways_refuses_the_file_with_its_line_and_column)
{
    const struct {
        const char *name;
        std::string text;
        std::string error;
    } cases[] = {
        {"english_grouping", "project,ptuc,actual-hours\nA,100,1200\nB,100,\"2,000\"\n",
         "linha 3, coluna 3 (actual-hours): «2,000» pode ter separador de milhar ou decimal; escreva 2000 ou 2,0"},
        {"portuguese_grouping", "project;ptuc;actual-hours\nA;1.500;900\n",
         "linha 2, coluna 2 (ptuc): «1.500» pode ter separador de milhar ou decimal; escreva 1500 ou 1.5"},
        {"benchmark", "Project_No;UAW;UUCW;TCF;ECF;Real_Effort_Person_Hours\n1;9;355;0,81;0,84;7.970\n",
         "linha 2, coluna 6 (real_effort_person_hours): «7.970» pode ter separador de milhar ou decimal; escreva "
         "7970 ou 7.97"},
        {"batch_columns", "project,actors-1,use-cases-2,actual-hours\nA,2,3,\"12,345\"\n",
         "linha 2, coluna 4 (actual-hours): «12,345» pode ter separador de milhar ou decimal; escreva 12345 ou "
         "12,3450"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const History history = read(c.text);
        EXPECT_EQ(history.error, c.error);
    }
    // Decimals that read one way only are read.
    const History plain = read("project;ptuc;actual-hours\nA;0,500;12,25\nB;1234,567;2000\n");
    // These cells sit just outside the ambiguous shape: a leading zero, two decimals, and four
    // digits before the comma. An empty error here shows that the refusal above does not spread to
    // ordinary decimals.
    EXPECT_EQ(plain.error, "");
    ASSERT_EQ(plain.projects.size(), 2u);
    EXPECT_EQ(plain.projects[0].ptuc, 0.5L);
    EXPECT_EQ(plain.projects[0].actualHours, 12.25L);
    EXPECT_EQ(plain.projects[1].ptuc, 1234.567L);
}

TEST(History, a_utf16_file_is_named_as_such)
{
    // The header is plain ASCII, so its UTF-16 form is each character beside a zero byte: after it
    // in little endian, before it in big endian.
    const std::string header = "project,ptuc,actual-hours\n";
    std::string littleEndian = "\xFF\xFE";
    for (const char c : header)
        littleEndian.append({c, '\0'});
    // With no byte order mark the reader has only the pattern of zero bytes to tell the encoding
    // by, so this text checks a different path from the marked one above.
    std::string bigEndianWithoutMark;
    for (const char c : header)
        bigEndianWithoutMark.append({'\0', c});
    for (const std::string &text : {littleEndian, bigEndianWithoutMark}) {
        const History history = read(text);
        EXPECT_EQ(history.error, "o arquivo é UTF-16: salve-o como UTF-8");
    }
    // A lone zero byte is not taken for UTF-16 and gets the more general message. The length 14 is
    // passed because the literal holds a zero byte: built from the pointer alone, the string would
    // end after proj.
    EXPECT_EQ(read(std::string("proj\0ect,ptuc\n", 14)).error, "a primeira linha não é um cabeçalho de texto");
}

TEST(History, ptuc_and_hours_with_either_delimiter_a_byte_order_mark_and_crlf)
{
    // The third text puts the columns in reverse order, quotes a name and has no final line break,
    // so columns must be found by name and the last row must count without a newline. The second
    // checks that the byte order mark does not become part of the first column's name.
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
        // The rate comes from the environmental ratings F1 to F8, which this layout does not
        // carry, so it stays empty instead of being given a default.
        EXPECT_FALSE(history.projects[1].schneiderWintersRate);
        EXPECT_FALSE(history.projects[0].method); // the layout does not say
    }
}

// A Portuguese team's header beside the English one, case and accents aside.
TEST(History, portuguese_column_names_read_as_the_english_ones)
{
    const struct {
        std::string text;
        Layout layout;
        std::optional<estimate::Method> method;
    } cases[] = {
        {"projeto;ptuc;horas reais\nLoja;100;2000\n", Layout::PtucAndHours, std::nullopt},
        {"PROJETO,PTUC,Horas Reais\nLoja,100,2000\n", Layout::PtucAndHours, std::nullopt},
        {"projeto;método;actors-1;use-cases-2;horas reais\nLoja;adaptado;1;3;2000\n", Layout::BatchColumns,
         estimate::Method::Adaptado},
        {"Projeto,METODO,actors-1,use-cases-2,actual-hours\nLoja,adaptado,1,3,2000\n", Layout::BatchColumns,
         estimate::Method::Adaptado},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const History history = read(c.text);
        EXPECT_EQ(history.error, "");
        EXPECT_EQ(history.layout, c.layout);
        ASSERT_EQ(history.projects.size(), 1u);
        EXPECT_EQ(history.projects[0].name, "Loja");
        EXPECT_EQ(history.projects[0].actualHours, 2000.0L);
        // The two files with a ptuc column must leave the method empty, while the batch layouts
        // take it from the cell whether the header is written método or METODO.
        EXPECT_EQ(history.projects[0].method, c.method);
        // método named: no warning that the projects count as Karner.
        for (const std::string &warning : history.warnings)
            EXPECT_EQ(warning.find("coluna method"), std::string::npos) << warning;
    }
    // A cell that reads two ways is named under the column as the file names it.
    EXPECT_EQ(read("projeto;ptuc;Horas Reais\nLoja;100;\"2,000\"\n").error,
              "linha 2, coluna 3 (horas reais): «2,000» pode ter separador de milhar ou decimal; escreva 2000 ou 2,0");
}

TEST(History, the_public_benchmark_layout_gives_uaw_plus_uucw_times_tcf_times_ecf)
{
    // The weighted columns agree with the counts beside them: 1×1 + 1×2 + 2×3 = 9 for the actors
    // and 6×5 + 10×10 + 15×15 = 355 for the use cases. The reader takes UAW and UUCW as given, so
    // the PTUC is 364 × 0.81 × 0.84 = 247.6656.
    const History history
        = read("Project_No;Simple Actors;Average Actors;Complex Actors;UAW;Simple UC;Average UC;Complex UC;UUCW;"
               "TCF;ECF;Real_P20;Real_Effort_Person_Hours;Sector;Language;Methodology;ApplicationType;DataDonator\n"
               "1;1;1;2;9;6;10;15;355;0,81;0,84;398,5;7970;Manufacturing;Java;;;D1\n");
    EXPECT_EQ(history.error, "");
    EXPECT_EQ(history.layout, Layout::UcpBenchmark);
    ASSERT_EQ(history.projects.size(), 1u);
    EXPECT_EQ(history.projects[0].name, "1");
    // The expected value is multiplied in the order the test's name gives. The comparison is
    // exact, and another order of the factors could round differently in the last bit.
    EXPECT_EQ(history.projects[0].ptuc, (9.0L + 355.0L) * 0.81L * 0.84L);
    EXPECT_EQ(history.projects[0].actualHours, 7970.0L);
    EXPECT_FALSE(history.projects[0].method); // the data set does not say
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
    ASSERT_EQ(history.projects.size(), 2u);
    EXPECT_EQ(history.projects[1].actualHours, 1e7L); // an outlier is a project all the same
    const std::vector<std::pair<std::size_t, std::string>> expected {
        {4, "PTUC zero: «0»"},
        {5, "esforço real negativo: «-5»"},
        {6, "PTUC não é um número: «dez»"},
        {7, "PTUC não é um número: «nan»"},
        {8, "esforço real em branco"},
        {9, "esforço real em branco"},
    };
    // Six reasons are listed and three more rows are checked one by one below: the open quote,
    // 1e13 and 1e-7. ASSERT is used because the lines below index up to leftOut[8], which would be
    // out of range if fewer rows had been recorded.
    ASSERT_EQ(history.leftOutCount, expected.size() + 3);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(history.leftOut[i].line, expected[i].first);
        EXPECT_EQ(history.leftOut[i].reason, expected[i].second);
    }
    EXPECT_EQ(history.leftOut[1].project, "negativo");
    EXPECT_EQ(history.leftOut[6].line, 10u); // the unclosed quote
    // 1e13 is ten times the upper limit and 1e-7 a tenth of the lower one, so both ends of the
    // range are covered. The cell is quoted as written in the file, not as the number it was read
    // to.
    EXPECT_EQ(history.leftOut[7].reason, "PTUC fora do alcance de 0,000001 a 1000000000000: «1e13»");
    EXPECT_EQ(history.leftOut[8].line, 13u);
}

TEST(History, a_file_that_is_no_history_says_why)
{
    // The last text is a string_view with its length given, 9 bytes, so that the zero byte inside
    // it reaches the reader. Blank lines alone count as an empty file, not as a bad header.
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
        // Only the start of the message is compared, so a message may go on after it. Starting
        // substr at 0 is valid even when the error is empty, which then fails as a plain mismatch.
        EXPECT_EQ(history.error.substr(0, std::string_view(c.error).size()), c.error);
    }
}

// A line with no end in sight stops the reading on purpose (a device, a file of one
// line): the message names that line, not a file that could not be read.
TEST(History, a_line_that_never_ends_is_named_as_the_reason_the_reading_stopped)
{
    // The bound is the sum of two limits of the line reader. Building the test text and the
    // expected message from the constants keeps the test right if either limit changes.
    const std::size_t stop = csv::maxLineBytes + csv::maxSkippedBytes;
    const std::string head = "project,ptuc,actual-hours\nA,10,200\nB,20,400\nC,30,600\n";
    const History stopped = read(head + "D," + std::string(stop + 2, '9') + "\n");
    EXPECT_EQ(stopped.error, "a linha 5 passa de " + std::to_string(stop) + " bytes: o resto do arquivo não é lido");
    // Up to the bound a long line is only left out, and the reading goes on.
    const History kept = read(head + std::string(stop, '9') + "\nD,40,800\n");
    EXPECT_EQ(kept.error, "");
    // A, B and C come before the long line and D after it. The long line is exactly stop bytes,
    // the last length that still lets the reader find the next row.
    EXPECT_EQ(kept.projects.size(), 4u);
}

TEST(History, left_out_rows_are_counted_past_those_kept)
{
    std::string text = "project,ptuc,actual-hours\n";
    // Each row has a PTUC of zero and is left out, so five more rows are rejected than the list
    // may hold.
    for (std::size_t i = 0; i < mostLeftOutKept + 5; ++i)
        text += "x,0,1\n";
    const History history = read(text);
    // The list stops growing at its cap, which bounds memory for a large bad file, while
    // leftOutCount goes on counting. Code that reports how many rows were left out must use the
    // count and not the size of the list.
    EXPECT_EQ(history.leftOut.size(), mostLeftOutKept);
    EXPECT_EQ(history.leftOutCount, mostLeftOutKept + 5);
}

namespace {

// The batch's header with actual-hours, and a row of it, joined by `delimiter`.
const char *const batchHeader = "project,method,actors-1,actors-2,actors-3,use-cases-1,use-cases-2,use-cases-3,"
                                "F1,F2,F3,F4,F5,F6,F7,F8,T01,T02,T03,T04,T05,T06,T07,T08,T09,T10,T11,T12,T13,"
                                "actual-hours";

// Replaces every comma, including one inside a cell, so it suits only text whose cells have none.
// Tests that need a decimal comma append that row after the header has been joined.
std::string joined(std::string text, char delimiter)
{
    std::replace(text.begin(), text.end(), ',', delimiter);
    return text;
}

// The PTUC the batch writes for these inputs, read back: what a row must give.
long double batchPtuc(const estimate::Inputs &inputs, char32_t separator)
{
    // Going through the shown text gives the number with the digits the batch writes, not the one
    // held inside the calculation. The same separator must be used to write and to read it back.
    return numbers::readDecimal(estimate::calculated(inputs, separator).shown(estimate::Field::Ptuc), separator);
}

// The ratings are given in column order, F1 to F8 and then T01 to T13, so a call can be checked
// against a row of the file from left to right.
estimate::Inputs inputsOf(estimate::Method method, estimate::Counts actors, estimate::Counts useCases,
                          estimate::EnvironmentalRatings environmental, estimate::TechnicalRatings technical)
{
    estimate::Inputs inputs;
    inputs.method = method;
    inputs.actors = actors;
    inputs.useCases = useCases;
    inputs.environmental = environmental;
    inputs.technical = technical;
    return inputs;
}

} // namespace

TEST(HistoryBatchColumns, the_batch_header_with_actual_hours_in_either_delimiter_gives_the_batch_ptuc)
{
    const estimate::Inputs loja = inputsOf(estimate::Method::Karner, {2, 1, 3}, {4, 10, 2}, {3, 3, 3, 3, 3, 3, 3, 3},
                                           {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
    const estimate::Inputs banco = inputsOf(estimate::Method::Adaptado, {1, 0, 2}, {5, 8, 1}, {4, 4, 3, 2, 5, 1, 0, 2},
                                            {3, 2, 1, 4, 5, 0, 3, 3, 2, 1, 4, 5, 3});
    // A row has 30 values to match batchHeader: name, method, three actor counts, three use case
    // counts, eight F ratings, thirteen T ratings and the hours. ADAPTADO in capitals checks that
    // the method cell ignores case.
    const std::string rows = "Loja,karner,2,1,3,4,10,2,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,2000\n"
                             "Banco,ADAPTADO,1,0,2,5,8,1,4,4,3,2,5,1,0,2,3,2,1,4,5,0,3,3,2,1,4,5,3,5400\n";
    const struct {
        std::string name;
        std::string text;
    } cases[] = {
        {"commas", std::string(batchHeader) + "\n" + rows},
        {"semicolons, a byte order mark and CRLF",
         "\xEF\xBB\xBF" + joined(batchHeader, ';') + "\r\n" + joined(rows, ';')},
        {"any case and order, blank lines first",
         "\n\nACTUAL-HOURS,Project,Method,Actors-1,actors-2,actors-3,use-cases-1,use-cases-2,use-cases-3,"
         "f1,f2,f3,f4,f5,f6,f7,f8,t01,t02,t03,t04,t05,t06,t07,t08,t09,t10,t11,t12,t13\n"
         "2000,Loja,karner,2,1,3,4,10,2,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3\n"
         "5400,Banco,adaptado,1,0,2,5,8,1,4,4,3,2,5,1,0,2,3,2,1,4,5,0,3,3,2,1,4,5,3\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const History history = read(c.text);
        EXPECT_EQ(history.error, "");
        EXPECT_EQ(history.layout, Layout::BatchColumns);
        EXPECT_TRUE(history.warnings.empty());
        EXPECT_EQ(history.leftOutCount, 0u);
        ASSERT_EQ(history.projects.size(), 2u);
        EXPECT_EQ(history.projects[0].name, "Loja");
        // The PTUC must come out the same whichever decimal separator the batch writes it with,
        // and whichever delimiter the history uses.
        EXPECT_EQ(history.projects[0].ptuc, batchPtuc(loja, U'.'));
        EXPECT_EQ(history.projects[0].ptuc, batchPtuc(loja, U','));
        EXPECT_EQ(history.projects[0].actualHours, 2000.0L);
        EXPECT_EQ(history.projects[0].schneiderWintersRate, 20.0L); // nothing against the team
        EXPECT_EQ(history.projects[1].name, "Banco");
        EXPECT_EQ(history.projects[1].ptuc, batchPtuc(banco, U'.'));
        EXPECT_EQ(history.projects[1].actualHours, 5400.0L);
        // F6 rated 1 and F7 rated 0 (a part-time team rated 0 is not against it): one against.
        EXPECT_EQ(history.projects[1].schneiderWintersRate,
                  estimate::productivity(banco.environmental).hoursPerPoint.value());
        EXPECT_EQ(history.projects[1].line, history.projects[0].line + 1);
        EXPECT_EQ(history.projects[0].method, estimate::Method::Karner);
        EXPECT_EQ(history.projects[1].method, estimate::Method::Adaptado);
    }
}

TEST(HistoryBatchColumns, actual_hours_take_a_decimal_comma_or_point_quoted_or_not)
{
    // In a comma file a decimal comma has to be quoted, or 1234,5 would split into two values; in
    // a semicolon file the quotes are optional. The last case is a very small batch header, one
    // count and the hours, with no project column.
    const struct {
        std::string text;
        long double hours;
    } cases[] = {
        {joined(batchHeader, ';') + "\nA;karner;1;1;1;1;1;1;3;3;3;3;3;3;3;3;3;3;3;3;3;3;3;3;3;3;3;3;3;1234,5\n",
         1234.5L},
        {std::string(batchHeader) + "\nA,karner,1,1,1,1,1,1,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,\"1234,5\"\n",
         1234.5L},
        {std::string(batchHeader) + "\nA,karner,1,1,1,1,1,1,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3, 1234.25 \n",
         1234.25L},
        {"actors-1;actual-hours\n2;\"7,75\"\n", 7.75L},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const History history = read(c.text);
        EXPECT_EQ(history.error, "");
        EXPECT_EQ(history.layout, Layout::BatchColumns);
        ASSERT_EQ(history.projects.size(), 1u);
        EXPECT_EQ(history.projects[0].actualHours, c.hours);
    }
}

TEST(HistoryBatchColumns, bad_rows_are_left_out_by_line_and_reason_and_the_rest_used)
{
    // The header names 13 columns. The row longa is what an unquoted decimal comma looks like in a
    // comma file: 100,7 becomes two values and the row has 14. It is left out, since taking 100 as
    // the hours would drop the 7 without a word.
    const History history = read("project,actors-1,use-cases-2,method,F1,F2,F3,F4,F5,F6,F7,F8,actual-hours\n"
                                 "bom,2,3,karner,3,3,3,3,3,3,3,3,100\n"
                                 "contagem,2,1001,karner,3,3,3,3,3,3,3,3,100\n"
                                 "nota,2,3,karner,3,3,3,9,3,3,3,3,100\n"
                                 "texto,dois,3,karner,3,3,3,3,3,3,3,3,100\n"
                                 "metodo,2,3,cocomo,3,3,3,3,3,3,3,3,100\n"
                                 "vazio,2,3,karner,3,3,3,3,3,3,3,3,\n"
                                 "zero,2,3,karner,3,3,3,3,3,3,3,3,0\n"
                                 "negativo,2,3,karner,3,3,3,3,3,3,3,3,-40\n"
                                 "nan,2,3,karner,3,3,3,3,3,3,3,3,nan\n"
                                 "inf,2,3,karner,3,3,3,3,3,3,3,3,inf\n"
                                 "semptuc,0,0,karner,3,3,3,3,3,3,3,3,100\n"
                                 "curta,2,3\n"
                                 "longa,2,3,karner,3,3,3,3,3,3,3,3,100,7\n"
                                 "aspas,\"2\"x,3,karner,3,3,3,3,3,3,3,3,100\n"
                                 "\n"
                                 "enorme,2,3,karner,3,3,3,3,3,3,3,3,10000000\n");
    EXPECT_EQ(history.error, "");
    EXPECT_EQ(history.layout, Layout::BatchColumns);
    ASSERT_EQ(history.projects.size(), 2u);
    EXPECT_EQ(history.projects[0].name, "bom");
    EXPECT_EQ(history.projects[0].line, 2u);
    EXPECT_EQ(history.projects[1].name, "enorme"); // an outlier is a project all the same
    EXPECT_EQ(history.projects[1].line, 17u);
    EXPECT_EQ(history.projects[1].actualHours, 1e7L);
    const std::vector<std::tuple<std::size_t, std::string, std::string>> expected {
        {3, "contagem", "coluna use-cases-2: «1001» fora de 0 a 1000"},
        {4, "nota", "coluna F4: «9» fora de 0 a 5"},
        {5, "texto", "coluna actors-1: «dois» não é um número inteiro (de 0 a 1000)"},
        {6, "metodo", "coluna method: método desconhecido «cocomo» (karner ou adaptado)"},
        {7, "vazio", "esforço real em branco"},
        {8, "zero", "esforço real zero: «0»"},
        {9, "negativo", "esforço real negativo: «-40»"},
        {10, "nan", "esforço real não é um número: «nan»"},
        {11, "inf", "esforço real não é um número: «inf»"},
        {12, "semptuc", "PTUC zero: as contagens não dão pontos"},
        {13, "curta", "faltam valores: o cabeçalho nomeia 13 colunas, a linha tem 3 valores"},
        {14, "longa", "valores a mais: o cabeçalho nomeia 13 colunas, a linha tem 14 valores"},
        {15, "", "column 2: a quote closes inside the field; write \"\" for a quote"},
    };
    // Each of the thirteen bad rows has one entry, in file order, and the blank line has none. The
    // row with the misplaced quote has an empty project name, because a line that cannot be split
    // into fields gives no name.
    ASSERT_EQ(history.leftOutCount, expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(history.leftOut[i].line, std::get<0>(expected[i]));
        EXPECT_EQ(history.leftOut[i].project, std::get<1>(expected[i]));
        if (i + 1 < expected.size()) { // the last is csv's own wording
            EXPECT_EQ(history.leftOut[i].reason, std::get<2>(expected[i]));
        }
    }
}

TEST(HistoryBatchColumns, columns_left_out_count_as_zero_with_a_warning_and_no_schneider_winters_rate)
{
    const History history = read("actual-hours;use-cases-2;actors-1;method;project\n120,5;3;1;adaptado;A\n");
    EXPECT_EQ(history.error, "");
    EXPECT_EQ(history.layout, Layout::BatchColumns);
    ASSERT_EQ(history.projects.size(), 1u);
    // Only the columns the file has are set here. The rest stay at the defaults of Inputs, so the
    // comparison below holds the reader to treating an absent column as the batch does.
    estimate::Inputs inputs;
    inputs.method = estimate::Method::Adaptado;
    inputs.actors = {1, 0, 0};
    inputs.useCases = {0, 3, 0};
    EXPECT_EQ(history.projects[0].ptuc, batchPtuc(inputs, U'.'));
    EXPECT_EQ(history.projects[0].actualHours, 120.5L);
    // The absent F columns count as 0 for the PTUC, but those assumed ratings must not be turned
    // into a rate, which would describe a team nobody rated.
    EXPECT_FALSE(history.projects[0].schneiderWintersRate);
    ASSERT_EQ(history.warnings.size(), 2u);
    // Counts are named one by one, while a family of ratings that is missing whole is shortened to
    // its first and last column. The order of the two warnings is fixed by the test.
    EXPECT_EQ(history.warnings[0],
              "colunas ausentes contam como 0, como no modo em lote: actors-2, actors-3, "
              "use-cases-1, use-cases-3, F1 a F8, T01 a T13");
    EXPECT_EQ(history.warnings[1], "sem as colunas F1 a F8, a taxa de Schneider e Winters não é conhecida");
    EXPECT_EQ(history.projects[0].method, estimate::Method::Adaptado);
}

// Without the column every row counts as Karner, as the batch counts it: the method
// is known, and the warning says which one the rows were taken for.
TEST(HistoryBatchColumns, a_history_without_the_method_column_is_karner_and_says_so)
{
    const History history = read("project,actors-1,use-cases-2,actual-hours\nA,1,3,120\nB,2,4,300\n");
    EXPECT_EQ(history.error, "");
    ASSERT_EQ(history.projects.size(), 2u);
    for (const Project &project : history.projects)
        EXPECT_EQ(project.method, estimate::Method::Karner);
    // The warning is searched for and not taken by position, because this file also lacks other
    // columns, which bring warnings of their own.
    EXPECT_NE(std::find(history.warnings.begin(), history.warnings.end(),
                        "sem a coluna method, os projetos contam como Karner (casos de uso 1, 2, 3)"),
              history.warnings.end());
    // With the column, no such warning.
    const History named = read("project,method,actors-1,use-cases-2,actual-hours\nA,karner,1,3,120\n");
    for (const std::string &warning : named.warnings)
        EXPECT_EQ(warning.find("coluna method"), std::string::npos) << warning;
}

TEST(HistoryBatchColumns, a_header_the_batch_would_refuse_is_refused_and_others_go_to_their_layouts)
{
    // A refused batch header still reports BatchColumns: the layout was recognised and only its
    // columns are wrong. Names are compared without regard to case, so F1 and f1 are duplicates,
    // and the message quotes the second one as the file wrote it. F9 gets the list of known
    // columns, while a near miss such as actorz-2 gets one suggestion.
    const struct {
        std::string text;
        std::optional<Layout> layout;
        std::string error;
    } cases[] = {
        {"project,actors-1,F9,actual-hours\nA,1,2,10\n", Layout::BatchColumns,
         "cabeçalho das colunas do modo em lote: coluna 3: coluna desconhecida «F9» (conhecidas: project, "
         "method, actors-1..3, use-cases-1..3, F1..F8, T01..T13, actual-hours)"},
        // A misspelling of one column is offered it, as a misspelt option is.
        {"project,actors-1,actorz-2,actual-hours\nA,1,2,10\n", Layout::BatchColumns,
         "cabeçalho das colunas do modo em lote: coluna 3: coluna desconhecida «actorz-2»; você quis dizer "
         "«actors-2»?"},
        {"projeto,metdo,actors-1,horas reais\nA,karner,2,10\n", Layout::BatchColumns,
         "cabeçalho das colunas do modo em lote: coluna 2: coluna desconhecida «metdo»; você quis dizer «method»?"},
        {"project,F1,f1,actual-hours\nA,1,2,10\n", Layout::BatchColumns,
         "cabeçalho das colunas do modo em lote: coluna 3: «f1» aparece duas vezes"},
        {"project,F1,actual-hours,Actual-Hours\nA,1,2,10\n", Layout::BatchColumns,
         "cabeçalho das colunas do modo em lote: coluna 4: «Actual-Hours» aparece duas vezes"},
        {"project,F1,,actual-hours\nA,1,2,10\n", Layout::BatchColumns,
         "cabeçalho das colunas do modo em lote: coluna 3 sem nome"},
        // project and actual-hours alone name no input: no layout.
        {"project,actual-hours\nA,10\n", std::nullopt, "o cabeçalho não é de um histórico conhecido"},
        // With a ptuc column, the PTUC is the row's own.
        {"project,ptuc,actors-1,actual-hours\nA,7,1,10\n", Layout::PtucAndHours, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const History history = read(c.text);
        EXPECT_EQ(history.layout, c.layout);
        // The expected text is a prefix of the message. For the ptuc case it is empty, so the
        // check on projects below is the one that shows the file was read.
        EXPECT_EQ(history.error.substr(0, c.error.size()), c.error);
        // Projects must be absent exactly when an error is expected: a refused header gives no
        // partial result.
        EXPECT_EQ(history.projects.empty(), !c.error.empty());
    }
}

TEST(History, one_project_past_the_most_a_history_holds_refuses_it_whole)
{
    std::string text = "project,ptuc,actual-hours\n";
    // Each row x,1,1 and its line break take 6 bytes. Reserving the whole size up front avoids
    // repeated regrowth while millions of rows are appended.
    text.reserve(text.size() + (mostProjects + 1) * 6);
    // The loop runs up to and including mostProjects, which makes one row too many.
    for (std::size_t i = 0; i <= mostProjects; ++i)
        text += "x,1,1\n";
    const History history = read(text);
    // Going over the limit discards the projects already read instead of cutting the list short,
    // so a calibration cannot run on part of a history without notice.
    EXPECT_EQ(history.error, "mais de 2 milhões de projetos: divida o histórico");
    EXPECT_TRUE(history.projects.empty());

    // Dropping the last 6 bytes removes exactly one whole row and leaves the text ending in a line
    // break.
    text.resize(text.size() - 6); // exactly the most
    EXPECT_EQ(read(text).projects.size(), mostProjects);
}
