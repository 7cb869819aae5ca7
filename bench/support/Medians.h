#pragma once
// What the benchmarks share: medians of interleaved repetitions, and their ratios printed at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace benchsupport {

// Keeps the median of every benchmark to print the ratios at the end.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                medians[r.run_name.function_name] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians;
};

inline void printRatio(const MedianReporter& rep, const std::string& a, const std::string& b,
                       const char* goal) {
    auto ia = rep.medians.find(a), ib = rep.medians.find(b);
    if (ia == rep.medians.end() || ib == rep.medians.end() || ib->second <= 0) return;
    std::printf("  %-28s / %-28s = %.2fx  (goal %s)\n", a.c_str(), b.c_str(), ia->second / ib->second, goal);
}

// Sets the benchmarks up as medians of `repetitions` interleaved runs (so that a busy machine slows every
// variant alike), unless the command line says otherwise.
inline void initialize(int argc, char** argv, int repetitions = 15) {
    static std::vector<std::string> defaults = {
        "--benchmark_repetitions=" + std::to_string(repetitions), "--benchmark_report_aggregates_only=true",
        "--benchmark_enable_random_interleaving=true", "--benchmark_min_time=0.1"};
    std::vector<char*> args(argv, argv + argc);
    bool hasReps = false;
    for (int i = 1; i < argc; ++i) hasReps |= std::strncmp(argv[i], "--benchmark_repetitions", 23) == 0;
    if (!hasReps) {
        for (std::string& a : defaults) args.push_back(a.data());
    }
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
}

inline void printRatioHeading() {
    std::printf("\nRatios of medians (LP_NUM_THREADS=%s):\n",
                std::getenv("LP_NUM_THREADS") ? std::getenv("LP_NUM_THREADS") : "default");
}

}  // namespace benchsupport
