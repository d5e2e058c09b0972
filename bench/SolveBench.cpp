// Solving a corpus of seeded equations of every kind (linear to trigonometric on an interval):
// the path a generator's answer takes through the solver.
#include "EquationSolveCorpus.h"
#include "MEquation.h"
#include "MExpression.h"
#include "MSolutionSet.h"
#include "MSolveInterval.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Prepared
{
    std::string text;
    MEquation equation;
    bool hasInterval;
    MSolveInterval interval;
};

// Parsed once: the benchmark times the solver, not the reader.
const std::vector<Prepared>& corpus()
{
    static const std::vector<Prepared> equations = [] {
        std::vector<Prepared> out;
        for (const EquationSolveCorpus::Case& c : EquationSolveCorpus::corpus()) {
            const MEquation typed(c.text.c_str());
            MExpression left = typed.leftSide();
            MExpression right = typed.rightSide();
            if (c.hasInterval) {
                left.setDisplayOption(MExpression::AngleRadians);
                right.setDisplayOption(MExpression::AngleRadians);
            }
            out.push_back({c.text, MEquation(left, right), c.hasInterval,
                           MSolveInterval{c.lower, 1, c.upper, 1}});
        }
        return out;
    }();
    return equations;
}

int solveOne(const Prepared& p)
{
    MSolutionSet set;
    p.equation.solve(set, p.hasInterval ? &p.interval : nullptr, 1);
    return set.count();
}

void BM_SolveCorpus(benchmark::State& state)
{
    const std::vector<Prepared>& equations = corpus();
    for (auto _ : state) {
        for (const Prepared& p : equations)
            benchmark::DoNotOptimize(solveOne(p));
    }
    state.SetItemsProcessed(state.iterations() * qint64(equations.size()));
}
BENCHMARK(BM_SolveCorpus)->Unit(benchmark::kMillisecond);

// Each equation's own time, the best of several runs so that one interruption does not count;
// the median and the worst become counters and the slowest three are printed.
void BM_SolvePerEquation(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const std::vector<Prepared>& equations = corpus();
    std::vector<std::pair<double, const std::string*>> times;
    for (auto _ : state) {
        times.clear();
        for (const Prepared& p : equations) {
            double best = 1e30;
            for (int run = 0; run < 15; ++run) {
                const Clock::time_point start = Clock::now();
                benchmark::DoNotOptimize(solveOne(p));
                const std::chrono::duration<double, std::micro> spent = Clock::now() - start;
                best = std::min(best, spent.count());
            }
            times.emplace_back(best, &p.text);
        }
    }
    std::sort(times.begin(), times.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < 3 && i < times.size(); ++i)
        std::fprintf(stderr, "slowest %zu: %9.1f us  %s\n", i + 1, times[i].first,
                     times[i].second->c_str());
    if (!times.empty()) {
        state.counters["equations"] = double(times.size());
        state.counters["median_us"] = times[times.size() / 2].first;
        state.counters["worst_us"] = times.front().first;
    }
}
BENCHMARK(BM_SolvePerEquation)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
