// Reading the embedded mass table, against the floor of any reading: one memchr pass over
// the same bytes for the line ends. After the runs it prints how many scans a read costs.

#include "framework/dialogs.h"
#include "framework/resources.h"
#include "framework/text.h"
#include "table/isobar.h"
#include "table/masstable.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <map>
#include <string>
#include <vector>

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

// The console report, and each benchmark's fastest real time per iteration kept aside
// (the fastest, because a shared machine only ever adds time).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations <= 0)
                continue;
            const double seconds = run.real_accumulated_time / double(run.iterations);
            const auto [at, added] = fastest_.try_emplace(run.run_name.function_name, seconds);
            if (!added)
                at->second = std::min(at->second, seconds);
        }
    }

    void PrintRatio(const std::string& name, const std::string& floor) const {
        const auto a = fastest_.find(name);
        const auto b = fastest_.find(floor);
        std::ostream& out = GetOutputStream();
        if (a == fastest_.end() || b == fastest_.end() || b->second <= 0.0) {
            out << name << " / " << floor << ": not both measured\n";
            return;
        }
        out << "reading / memchr scan = " << fw::Format(a->second / b->second, "0.0") << "x\n";
    }

private:
    std::map<std::string, double> fastest_;
};

} // namespace

int main(int argc, char** argv) {
    fw::SetMsgBoxHook([](const fw::String&) {});
    if (realTable().empty()) {
        std::cerr << "the mass table resource (TEXT 168) is missing\n";
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("ReadTable", "ScanLines");
    benchmark::Shutdown();
    return 0;
}
