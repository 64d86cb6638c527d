// Reading the embedded mass table, against the floor of any reading: one memchr pass over
// the same bytes for the line ends. After the runs it prints how many scans a read costs.

#include "bench/ratioreporter.h"
#include "framework/resources.h"
#include "table/isobar.h"
#include "table/masstable.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <string>

namespace {

const std::string& realTable() {
    static const std::string text = fw::appResourceForkGetter()->GetResource("TEXT", 168);
    return text;
}

void countBytes(benchmark::State& state) {
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(realTable().size()));
}

// The index is made and dropped inside the loop: a reload builds a fresh one and frees
// the old, so both belong to the cost of a read.
void ReadTable(benchmark::State& state) {
    const std::string& text = realTable();
    for (auto _ : state) {
        IsobarArray isobars(MaxA);
        if (!ReadMassTable(text, isobars)) {
            state.SkipWithError("the table has no rows");
            break;
        }
        benchmark::DoNotOptimize(isobars);
    }
    countBytes(state);
}
BENCHMARK(ReadTable);

void ScanLines(benchmark::State& state) {
    const std::string& text = realTable();
    for (auto _ : state) {
        std::size_t lineFeeds = 0;
        const char* at = text.data();
        const char* const end = at + text.size();
        while (const void* hit = std::memchr(at, '\n', std::size_t(end - at))) {
            ++lineFeeds;
            at = static_cast<const char*>(hit) + 1;
        }
        benchmark::DoNotOptimize(lineFeeds);
    }
    countBytes(state);
}
BENCHMARK(ScanLines);

} // namespace

int main(int argc, char** argv) {
    if (realTable().empty()) {
        std::cerr << "the mass table resource (TEXT 168) is missing\n";
        return 1;
    }
    return bench::RunBenchmarks(argc, argv, [](const bench::RatioReporter& reporter) {
        reporter.PrintRatio("reading / memchr scan", "ReadTable", "ScanLines");
    });
}
