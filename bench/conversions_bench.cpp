// SPDX-License-Identifier: GPL-3.0-or-later
// The number rules against the bare standard conversions they are built on:
// decimalText against one std::to_chars (the shortest form, and the 18-digit
// form it starts from), readDecimal against one std::from_chars, on the same
// values. Prints each pair's ratio after the table.

#include "numbers/numbers.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// What the calculator writes and reads: counts, factors, products, efforts,
// and a few values far from those.
const std::array<long double, 12> values {
    0.995L, 1.02L, 182.682L, 3653.64L, 16380.0L, 0.425L, 7.5L, 1200.0L, 1.0L / 3.0L, 2147483647.0L, 5e-5L, 1.5e300L,
};

std::vector<std::string> textsOf(char32_t separator)
{
    std::vector<std::string> texts;
    for (long double v : values)
        texts.push_back(numbers::decimalText(v, separator));
    return texts;
}

void decimalText(benchmark::State &state)
{
    for (auto _ : state)
        for (long double v : values)
            benchmark::DoNotOptimize(numbers::decimalText(v, U'.'));
}
BENCHMARK(decimalText);

void std_to_chars(benchmark::State &state)
{
    std::array<char, 64> buffer;
    for (auto _ : state)
        for (long double v : values) {
            auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
            benchmark::DoNotOptimize(result);
            benchmark::DoNotOptimize(buffer);
        }
}
BENCHMARK(std_to_chars);

// The call decimalText makes first: 18 significant digits in scientific form.
void std_to_chars_18_digits(benchmark::State &state)
{
    std::array<char, 64> buffer;
    for (auto _ : state)
        for (long double v : values) {
            auto result
                = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v, std::chars_format::scientific, 17);
            benchmark::DoNotOptimize(result);
            benchmark::DoNotOptimize(buffer);
        }
}
BENCHMARK(std_to_chars_18_digits);

void readDecimal(benchmark::State &state)
{
    const std::vector<std::string> texts = textsOf(U'.');
    for (auto _ : state)
        for (const std::string &text : texts)
            benchmark::DoNotOptimize(numbers::readDecimal(text, U'.'));
}
BENCHMARK(readDecimal);

void std_from_chars(benchmark::State &state)
{
    const std::vector<std::string> texts = textsOf(U'.');
    for (auto _ : state)
        for (const std::string &text : texts) {
            long double v;
            auto result = std::from_chars(text.data(), text.data() + text.size(), v);
            benchmark::DoNotOptimize(result);
            benchmark::DoNotOptimize(v);
        }
}
BENCHMARK(std_from_chars);

// The console table, then each rule's time over its standard call's, in CPU
// time: on a shared machine wall time also counts the other processes.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions, the median of them; otherwise the one run.
        for (const Run &run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median || (run.run_type == Run::RT_Iteration && run.repetitions <= 1))
                nanoseconds[run.run_name.function_name] = run.GetAdjustedCPUTime();
        }
    }

    void printRatios() const
    {
        for (const auto &[ours, standard] :
             {std::pair {"decimalText", "std_to_chars"}, std::pair {"decimalText", "std_to_chars_18_digits"},
              std::pair {"readDecimal", "std_from_chars"}}) {
            const auto a = nanoseconds.find(ours), b = nanoseconds.find(standard);
            if (a == nanoseconds.end() || b == nanoseconds.end())
                continue;
            std::printf("%-12s %7.1f ns CPU per value, %-22s %7.1f ns CPU per value: ratio %.2f\n", ours,
                        a->second / values.size(), standard, b->second / values.size(), a->second / b->second);
        }
    }

private:
    std::map<std::string, double> nanoseconds;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
