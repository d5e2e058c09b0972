// Factoring (operation 601) over the seeded corpus of polynomials and quotients the factoring
// checks use. Besides the corpus total, each expression is timed on its own (the fastest of a
// few runs) and the median, the worst and the three slowest inputs are reported.
#include "ExpressionFactorCorpus.h"
#include "MExpression.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kCorpusSize = 400;
constexpr quint32 kCorpusSeed = 12;

const std::vector<std::string>& texts()
{
    static const std::vector<std::string> list = [] {
        std::vector<std::string> out;
        for (const ExpressionFactorCorpus::Case& c :
             ExpressionFactorCorpus::corpus(kCorpusSize, kCorpusSeed))
            out.push_back(c.text());
        return out;
    }();
    return list;
}

// Parsed once; each run factors a copy.
const std::vector<MExpression>& parsed()
{
    static const std::vector<MExpression> list = [] {
        std::vector<MExpression> out;
        for (const std::string& text : texts())
            out.emplace_back(text.c_str());
        return out;
    }();
    return list;
}

void BM_FactorCorpus(benchmark::State& state)
{
    const std::vector<MExpression>& inputs = parsed();
    for (auto _ : state) {
        for (const MExpression& input : inputs) {
            MExpression e(input);
            e.simplify(kSimplifyFactor);
            benchmark::DoNotOptimize(e.kind);
        }
    }
    state.SetItemsProcessed(state.iterations() * qint64(inputs.size()));
}
BENCHMARK(BM_FactorCorpus)->Unit(benchmark::kMillisecond);

// One pass timing every expression on its own; counters in microseconds.
void BM_FactorPerExpression(benchmark::State& state)
{
    const std::vector<MExpression>& inputs = parsed();
    std::vector<std::pair<double, size_t>> times;
    for (auto _ : state) {
        times.clear();
        for (size_t i = 0; i < inputs.size(); ++i) {
            double best = 1e30;
            for (int run = 0; run < 5; ++run) {
                const auto start = std::chrono::steady_clock::now();
                MExpression e(inputs[i]);
                e.simplify(kSimplifyFactor);
                benchmark::DoNotOptimize(e.kind);
                const auto stop = std::chrono::steady_clock::now();
                best =
                    std::min(best, std::chrono::duration<double, std::micro>(stop - start).count());
            }
            times.push_back({best, i});
        }
    }
    std::sort(times.begin(), times.end());
    state.counters["median_us"] = times[times.size() / 2].first;
    state.counters["worst_us"] = times.back().first;
    state.counters["inputs"] = double(times.size());
    for (size_t k = 0; k < 3 && k < times.size(); ++k) {
        const auto& slow = times[times.size() - 1 - k];
        std::fprintf(stderr, "slowest %zu: %.1f us  %s\n", k + 1, slow.first,
                     texts()[slow.second].c_str());
    }
}
BENCHMARK(BM_FactorPerExpression)->Unit(benchmark::kMillisecond)->Iterations(1);

// Powers with large exponents under every operation of the simplifier. Factoring once read a
// power as that many copies of its base, so x - e^30000 took over a second and e^30000 + e^29999
// half a minute; read as base and exponent, each is a few hundred microseconds. The case fails
// when any input under any operation passes kLargePowerBoundMs (a Release build).
constexpr double kLargePowerBoundMs = 50.0;

void BM_LargePowers(benchmark::State& state)
{
    static const char* const kTexts[] = {
        "x - e^30000",           "e^30000 + e^29999",
        "x^30000 - x^29999",     "(x+1)^40000 - (x+1)^39999",
        "1/x^40000 + 1/x^39999", "e^ec-v/k^7^7",
        "e^(7^7) + e^(7^7-1)",   "sin(x)^40000 - sin(x)^39999",
    };
    double slowest = 0.0;
    const char* slowestText = "";
    int slowestOperation = 0;
    for (auto _ : state) {
        for (const char* text : kTexts) {
            const MExpression input(text);
            for (int operation : {kSimplifyExpand, kSimplifyFactor, kSimplifyDivideOut,
                                  kSimplifySimplest, kSimplifyFlatten, kSimplifyTidy}) {
                const auto start = std::chrono::steady_clock::now();
                MExpression e(input);
                e.simplify(operation);
                benchmark::DoNotOptimize(e.kind);
                const double ms = std::chrono::duration<double, std::milli>(
                                      std::chrono::steady_clock::now() - start)
                                      .count();
                if (ms > slowest) {
                    slowest = ms;
                    slowestText = text;
                    slowestOperation = operation;
                }
            }
        }
    }
    state.counters["slowest_ms"] = slowest;
    std::fprintf(stderr, "slowest large power: %.2f ms  %s under %d\n", slowest, slowestText,
                 slowestOperation);
    if (slowest > kLargePowerBoundMs)
        state.SkipWithError("a large power passed its time bound");
}
BENCHMARK(BM_LargePowers)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
