#pragma once

// The console report of a benchmark run, with each benchmark's best figures kept aside
// for the ratios printed after the runs: the fastest real time per iteration and the
// smallest value of each counter (the best, because a shared machine only ever adds).

#include "framework/text.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations <= 0)
                continue;
            const std::string& name = run.run_name.function_name;
            keepLeast({name, {}}, run.real_accumulated_time / double(run.iterations));
            for (const auto& [counter, value] : run.counters)
                keepLeast({name, counter}, value.value);
        }
    }

    // "label = N.Nx": `name`'s fastest time over `floor`'s, in the digit pattern given.
    void PrintRatio(std::string_view label, const std::string& name, const std::string& floor,
                    std::string_view pattern = "0.0") const {
        printRatio(label, {name, {}}, {floor, {}}, pattern);
    }

    // The same for the least value of `counter` that each of the two reported.
    void PrintCounterRatio(std::string_view label, const std::string& counter,
                           const std::string& name, const std::string& floor,
                           std::string_view pattern = "0.00") const {
        printRatio(label, {name, counter}, {floor, counter}, pattern);
    }

    // "label: N.N us": `name`'s fastest time per iteration.
    void PrintTime(std::string_view label, const std::string& name) const {
        std::ostream& out = GetOutputStream();
        if (const auto it = least_.find({name, {}}); it != least_.end())
            out << label << ": " << fw::Format(it->second * 1e6, "0.0") << " us\n";
        else
            out << label << ": " << name << " not measured\n";
    }

private:
    // A benchmark's name and one of its counters; no counter for its time.
    using Key = std::pair<std::string, std::string>;

    void keepLeast(const Key& key, double value) {
        const auto [at, added] = least_.try_emplace(key, value);
        if (!added)
            at->second = std::min(at->second, value);
    }

    void printRatio(std::string_view label, const Key& a, const Key& b,
                    std::string_view pattern) const {
        const auto top = least_.find(a);
        const auto bottom = least_.find(b);
        std::ostream& out = GetOutputStream();
        if (top == least_.end() || bottom == least_.end() || bottom->second <= 0.0) {
            out << label << ": " << a.first << " and " << b.first << " not both measured\n";
            return;
        }
        out << label << " = " << fw::Format(top->second / bottom->second, pattern) << "x\n";
    }

    std::map<Key, double> least_;
};

// A benchmark program's main after its own set-up: the benchmark flags, the runs, then
// `printRatios` with the reporter. Returns the exit status.
//
// Repetitions of the benchmarks are taken in random turns, so that a slow spell of the
// shared machine falls on both sides of a ratio; a --benchmark_enable_random_interleaving
// on the command line still decides, as a later flag wins.
inline int RunBenchmarks(int argc, char** argv,
                         const std::function<void(const RatioReporter&)>& printRatios) {
    static char interleaved[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args{argv[0], interleaved};
    args.insert(args.end(), argv + 1, argv + argc);
    int count = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios(reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
