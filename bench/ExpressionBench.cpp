// Parsing, standard simplification and LaTeX writing of a corpus of typed expressions: the path
// every generated question takes through the expression engine.
#include "MExpression.h"
#include "RandomNumbers.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

const char* const kTyped[] = {
    "3x^2 - 4x + 1",       "(x+1)/(x-1)",      "sqrt(2)/2",           "abs(-3.5y)", "2^(x+1) * 3^x",
    "log(2, 8) + ln(x)",   "x_[n+1] + y_2",    "sin(x)^2 + cos(x)^2", "comb(5, 2)", "perm(4, 1)",
    "1/2 + 1/3",           "2x + 3x",          "(a+b)(a-b)",          "-(x-2)",     "4PI r^2",
    "root(3, 27)",         "x^-2 y^3 / (2xy)", "0.25 + 3/4",          "5!",         "int(2.7)",
    "lim(x, 0, sin(x)/x)", "e^(2i PI)",        "(2/3)x - 1/6",        "12.5/(2PI)",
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
        threadSrand(2026);
        while (out.size() < 512)
            out.push_back(randomTyped(4));
        return out;
    }();
    return texts;
}

void BM_ParseSimplifyLatex(benchmark::State& state)
{
    const std::vector<std::string>& texts = corpus();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            MExpression e(text.c_str());
            e.simplify(600);
            CString latex;
            e.formatText(latex, 0);
            benchmark::DoNotOptimize(latex.length());
        }
    }
    state.SetItemsProcessed(state.iterations() * qint64(texts.size()));
}
BENCHMARK(BM_ParseSimplifyLatex)->Unit(benchmark::kMillisecond);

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

} // namespace
