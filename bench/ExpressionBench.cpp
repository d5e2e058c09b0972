// Parsing, standard simplification and LaTeX writing of a corpus of typed expressions: the path
// every generated question takes through the expression engine.
#include "ExpressionBenchCorpus.h"
#include "MExpression.h"
#include "RandomNumbers.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

const std::vector<std::string>& corpus()
{
    static const std::vector<std::string> texts = ExpressionBenchCorpus::corpus();
    return texts;
}

size_t runPipeline(const std::string& text)
{
    MExpression e(text.c_str());
    e.simplify(kSimplifyExpand);
    CString latex;
    e.formatText(latex, 0);
    return size_t(latex.length());
}

void BM_ParseSimplifyLatex(benchmark::State& state)
{
    const std::vector<std::string>& texts = corpus();
    for (auto _ : state) {
        for (const std::string& text : texts)
            benchmark::DoNotOptimize(runPipeline(text));
    }
    state.SetItemsProcessed(state.iterations() * qint64(texts.size()));
}
BENCHMARK(BM_ParseSimplifyLatex)->Unit(benchmark::kMillisecond);

// A fixed number of passes for instruction counts under callgrind, which are steady whatever the
// machine's load: valgrind --tool=callgrind --toggle-collect='*corpusPass*'
//     OndrelBench --benchmark_filter=BM_CorpusPasses
__attribute__((noinline)) size_t corpusPass(const std::vector<std::string>& texts)
{
    size_t written = 0;
    for (const std::string& text : texts)
        written += runPipeline(text);
    return written;
}

void BM_CorpusPasses(benchmark::State& state)
{
    const std::vector<std::string>& texts = corpus();
    for (auto _ : state)
        benchmark::DoNotOptimize(corpusPass(texts));
    state.SetItemsProcessed(state.iterations() * qint64(texts.size()));
}
BENCHMARK(BM_CorpusPasses)->Unit(benchmark::kMillisecond)->Iterations(2);

// Without the LaTeX: with BM_Parse, splits the pipeline's time into its three stages.
void BM_ParseSimplify(benchmark::State& state)
{
    const std::vector<std::string>& texts = corpus();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            MExpression e(text.c_str());
            e.simplify(kSimplifyExpand);
            benchmark::DoNotOptimize(e.kind);
        }
    }
    state.SetItemsProcessed(state.iterations() * qint64(texts.size()));
}
BENCHMARK(BM_ParseSimplify)->Unit(benchmark::kMillisecond);

void BM_Parse(benchmark::State& state)
{
    const std::vector<std::string>& texts = corpus();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            MExpression e(text.c_str());
            benchmark::DoNotOptimize(e.kind);
        }
    }
    state.SetItemsProcessed(state.iterations() * qint64(texts.size()));
}
BENCHMARK(BM_Parse)->Unit(benchmark::kMillisecond);

// Each expression's own time through the whole pipeline, the best of several runs so that one
// interruption does not count; the slowest three are printed and the slowest becomes a counter.
void BM_SlowestExpressions(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const std::vector<std::string>& texts = corpus();
    std::vector<std::pair<double, const std::string*>> times;
    for (auto _ : state) {
        times.clear();
        for (const std::string& text : texts) {
            double best = 1e30;
            for (int run = 0; run < 15; ++run) {
                const Clock::time_point start = Clock::now();
                benchmark::DoNotOptimize(runPipeline(text));
                const std::chrono::duration<double, std::micro> spent = Clock::now() - start;
                best = std::min(best, spent.count());
            }
            times.emplace_back(best, &text);
        }
    }
    std::sort(times.begin(), times.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < 3 && i < times.size(); ++i)
        std::fprintf(stderr, "slowest %zu: %9.1f us  %s\n", i + 1, times[i].first,
                     times[i].second->c_str());
    if (!times.empty())
        state.counters["slowest_us"] = times.front().first;
    // The sum of the best times is the corpus's time through the pipeline with interruptions
    // filtered out, steadier than the plain runs on a busy machine.
    double total = 0;
    for (const auto& entry : times)
        total += entry.first;
    if (total > 0)
        state.counters["best_of_15_per_second"] = 1e6 * double(times.size()) / total;
}
BENCHMARK(BM_SlowestExpressions)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
