// tavrilo_bench's main: the console output of Google Benchmark, each run followed by its goal
// and by its counters as plain numbers (the library writes 1.3e-12 as "1.33227p" and 0.5 as
// "500m", which reads as a unit). It ends non-zero when a benchmark stopped at one of its own
// checks, which says it did not measure what it names.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "bench_goals.h"

namespace {

// Three decimals, trailing zeros dropped: 0.023, 12.8, 6331, and 0 for noise below a microsecond.
std::string Plain(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string s = text;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

std::string CounterText(const std::string& name, const benchmark::Counter& counter) {
    if (name == "bytes_per_second") return "MB_per_second=" + Plain(counter.value / 1e6);
    if ((counter.flags & benchmark::Counter::kIsRate) != 0) return name + "=" + Plain(counter.value) + "/s";
    return name + "=" + Plain(counter.value);
}

class GoalReporter : public benchmark::ConsoleReporter {
public:
    explicit GoalReporter(OutputOptions options) : ConsoleReporter(options) {}
    // Whether a benchmark ended at one of its own checks: then it measured nothing it names.
    bool AnyFailed() const { return anyFailed_; }

protected:
    void PrintRunData(const Run& run) override {
        if (run.error_occurred) anyFailed_ = true;
        Run bare = run;
        bare.counters.clear();
        ConsoleReporter::PrintRunData(bare);
        std::ostream& out = GetOutputStream();
        if (!run.counters.empty()) {
            out << "    ";
            for (const auto& [name, counter] : run.counters) out << ' ' << CounterText(name, counter);
            out << '\n';
        }
        const std::string_view goal = bench::GoalOf(run.run_name.function_name);
        if (run.run_type == Run::RT_Iteration) out << "     goal: " << goal << '\n';
    }

private:
    bool anyFailed_ = false;
};

// --benchmark_format=json or csv asks for the library's own reporters.
bool AsksForAnotherFormat(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("--benchmark_format=") && arg != "--benchmark_format=console") return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const bool otherFormat = AsksForAnotherFormat(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bool failed = false;
    if (otherFormat) {
        benchmark::RunSpecifiedBenchmarks();
    } else {
        GoalReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Color
                                                    : benchmark::ConsoleReporter::OO_None);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        failed = reporter.AnyFailed();
    }
    benchmark::Shutdown();
    return failed ? 1 : 0;
}
