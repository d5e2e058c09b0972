// Parsing, standard simplification and LaTeX writing of a corpus of typed expressions: the path
// every generated question takes through the expression engine.
#include "MExpression.h"
#include "RandomNumbers.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

const char* const kTyped[] = {
    "3x^2 - 4x + 1",       "(x+1)/(x-1)",      "sqrt(2)/2",           "abs(-3.5y)", "2^(x+1) * 3^x",
    "log(2, 8) + ln(x)",   "x_[n+1] + y_2",    "sin(x)^2 + cos(x)^2", "comb(5, 2)", "perm(4, 1)",
    "1/2 + 1/3",           "2x + 3x",          "(a+b)(a-b)",          "-(x-2)",     "4PI r^2",
    "root(3, 27)",         "x^-2 y^3 / (2xy)", "0.25 + 3/4",          "5!",         "int(2.7)",
    "lim(x, 0, sin(x)/x)", "e^(2i PI)",        "(2/3)x - 1/6",        "12.5/(2PI)",
};

// Functions, roots, logarithms and powers whose standard simplification really rewrites them.
const char* const kSimplifying[] = {
    "sin(PI/6) + cos(PI/3)",
    "tan(PI/4)^2",
    "sin(x)/cos(x)",
    "2sin(x)cos(x)",
    "sqrt(8) + sqrt(18)",
    "root(3, 54)",
    "root(4, 16x^4)",
    "sqrt(12x^2 y^3)",
    "log(2, 32)",
    "log(3, 1/9)",
    "log(10, 1000x)",
    "ln(e^3)",
    "abs(-4) + abs(x^2)",
    "abs(-2x)/abs(x)",
    "8^(2/3)",
    "16^(-3/4)",
    "x^(1/2) x^(3/2)",
    "(x^3)^(2/3)",
    "(4x^2)^(1/2)",
    "27^(1/3) + 4^(1/2)",
    "(6x^2 y)/(9x y^3)",
    "(x^2-1)/(x-1)",
    "(2/3)/(4/9)",
    "(a^2 b)/(a b^2)",
    "sqrt(x)/x",
    "1/sqrt(2)",
    "(1/2)^-3",
    "sqrt(2) sqrt(6)",
    "cos(0) - sin(PI)",
    "2^3 * 2^-5",
    "root(3, x^6) / x",
    "log(4, 2) + log(9, 3)",
};

// A random tree of sums, products, quotients and powers over small numbers and letters, written
// in the typed syntax.
std::string randomTyped(int depth)
{
    if (depth <= 0 || randomInt(0, 3) == 0) {
        static const char* const leaves[] = {"x", "y", "2", "3", "7", "1/2", "0.5", "a", "PI"};
        return leaves[randomInt(0, 8)];
    }
    static const char* const ops[] = {"+", "-", "*", "/", "^"};
    const char* op = ops[randomInt(0, 4)];
    const std::string right = *op == '^' ? std::to_string(randomInt(2, 3)) : randomTyped(depth - 1);
    return "(" + randomTyped(depth - 1) + op + right + ")";
}

const std::vector<std::string>& corpus()
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> out;
        for (const char* text : kTyped)
            out.emplace_back(text);
        for (const char* text : kSimplifying)
            out.emplace_back(text);
        threadSrand(2026);
        while (out.size() < 512)
            out.push_back(randomTyped(4));
        return out;
    }();
    return texts;
}

size_t runPipeline(const std::string& text)
{
    MExpression e(text.c_str());
    e.simplify(600);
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

// Without the LaTeX: with BM_Parse, splits the pipeline's time into its three stages.
void BM_ParseSimplify(benchmark::State& state)
{
    const std::vector<std::string>& texts = corpus();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            MExpression e(text.c_str());
            e.simplify(600);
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
}
BENCHMARK(BM_SlowestExpressions)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
