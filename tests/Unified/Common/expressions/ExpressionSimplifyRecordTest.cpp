// A guard for work on the simplifier's speed: the typed text that simplify(600), simplify(601)
// and simplify(603) give for a large seeded corpus is written to a file once, and every later run
// compares against that file line by line. The corpus is the benchmark's (its fixed texts and its
// random trees, seed 2026), more random trees of the same kind (seed 2027) and the expressions of
// the value-preservation check (seeds 1000 onwards).
//
// Not part of the ctest run. Use:
//   ONDREL_SIMPLIFY_RECORD=/tmp/record.txt ExpressionsTests --gtest_also_run_disabled_tests \
//       --gtest_filter='*SimplifyRecord*'
// The first run (no file yet) writes the record; later runs compare and print the lines that
// differ. ONDREL_SIMPLIFY_RECORD_COUNT sets how many value-check expressions (20000).
#include "MExpression.h"
#include "RandomExpressionText.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

const char* const kBenchTexts[] = {
    "3x^2 - 4x + 1",
    "(x+1)/(x-1)",
    "sqrt(2)/2",
    "abs(-3.5y)",
    "2^(x+1) * 3^x",
    "log(2, 8) + ln(x)",
    "x_[n+1] + y_2",
    "sin(x)^2 + cos(x)^2",
    "comb(5, 2)",
    "perm(4, 1)",
    "1/2 + 1/3",
    "2x + 3x",
    "(a+b)(a-b)",
    "-(x-2)",
    "4PI r^2",
    "root(3, 27)",
    "x^-2 y^3 / (2xy)",
    "0.25 + 3/4",
    "5!",
    "int(2.7)",
    "lim(x, 0, sin(x)/x)",
    "e^(2i PI)",
    "(2/3)x - 1/6",
    "12.5/(2PI)",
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

// The benchmark's random trees of sums, products, quotients and powers.
std::string benchTree(int depth)
{
    if (depth <= 0 || randomInt(0, 3) == 0) {
        static const char* const leaves[] = {"x", "y", "2", "3", "7", "1/2", "0.5", "a", "PI"};
        return leaves[randomInt(0, 8)];
    }
    static const char* const ops[] = {"+", "-", "*", "/", "^"};
    const char* op = ops[randomInt(0, 4)];
    const std::string right = *op == '^' ? std::to_string(randomInt(2, 3)) : benchTree(depth - 1);
    return "(" + benchTree(depth - 1) + op + right + ")";
}

std::vector<std::string> corpus()
{
    std::vector<std::string> out;
    for (const char* text : kBenchTexts)
        out.emplace_back(text);
    threadSrand(2026);
    while (out.size() < 512)
        out.push_back(benchTree(4));
    threadSrand(2027);
    for (int i = 0; i < 5000; ++i)
        out.push_back(benchTree(4));
    const char* setting = std::getenv("ONDREL_SIMPLIFY_RECORD_COUNT");
    const int count = setting && std::atoi(setting) > 0 ? std::atoi(setting) : 20000;
    for (int index = 0; index < count; ++index) {
        threadSrand(quint32(1000 + index));
        out.push_back(RandomExpressionText::expressionText(3));
    }
    return out;
}

std::string simplifiedText(const std::string& text, int operation)
{
    MExpression e(text.c_str());
    e.simplify(operation);
    CString out;
    e.inputText(out);
    return out.text();
}

} // namespace

TEST(ExpressionSimplifyRecordTest, DISABLED_SimplifiedTextsMatchRecord)
{
    const char* path = std::getenv("ONDREL_SIMPLIFY_RECORD");
    ASSERT_NE(path, nullptr) << "set ONDREL_SIMPLIFY_RECORD to the record file";
    std::vector<std::string> lines;
    for (const std::string& text : corpus()) {
        for (int operation : {600, 601, 603})
            lines.push_back(std::to_string(operation) + "\t" + text + "\t" +
                            simplifiedText(text, operation));
    }
    std::ifstream in(path);
    if (!in) {
        std::ofstream out(path);
        for (const std::string& line : lines)
            out << line << "\n";
        std::printf("wrote %zu simplified texts to %s\n", lines.size(), path);
        return;
    }
    std::vector<std::string> recorded;
    for (std::string line; std::getline(in, line);)
        recorded.push_back(line);
    ASSERT_EQ(recorded.size(), lines.size());
    int differences = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == recorded[i])
            continue;
        if (++differences <= 20)
            ADD_FAILURE() << "was: " << recorded[i] << "\nnow: " << lines[i];
    }
    EXPECT_EQ(differences, 0);
    std::printf("compared %zu simplified texts, %d differ\n", lines.size(), differences);
}
