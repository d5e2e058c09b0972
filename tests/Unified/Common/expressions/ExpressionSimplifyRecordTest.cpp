// A guard for work on the simplifier's speed: the typed text that simplify(600), simplify(601)
// and simplify(603) give for a large seeded corpus is written to a file once, and every later run
// compares against that file line by line. The corpus is the benchmark's (its fixed texts and its
// random trees, seed 2026), more random trees of the same kind (seed 2027) and the expressions of
// the value-preservation check (seeds 1000 onwards).
//
// Not part of the ctest run. Write the record before the work, on purpose:
//   ONDREL_SIMPLIFY_RECORD=/tmp/record.txt ExpressionsTests
//       --gtest_also_run_disabled_tests --gtest_filter='*SimplifyRecord*WriteRecord'
// and compare after it (a missing record fails, never passes by writing one):
//   ONDREL_SIMPLIFY_RECORD=/tmp/record.txt ExpressionsTests
//       --gtest_also_run_disabled_tests --gtest_filter='*SimplifyRecord*MatchRecord'
// (one command line each). The comparison prints the lines that differ.
// ONDREL_SIMPLIFY_RECORD_COUNT sets how many value-check expressions (20000).
#include "ExpressionBenchCorpus.h"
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

std::vector<std::string> corpus()
{
    std::vector<std::string> out = ExpressionBenchCorpus::corpus();
    threadSrand(2027);
    for (int i = 0; i < 5000; ++i)
        out.push_back(ExpressionBenchCorpus::randomTyped(4));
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

std::vector<std::string> recordLines()
{
    std::vector<std::string> lines;
    for (const std::string& text : corpus()) {
        for (int operation : {kSimplifyExpand, kSimplifyFactor, kSimplifyDivideOut})
            lines.push_back(std::to_string(operation) + "\t" + text + "\t" +
                            simplifiedText(text, operation));
    }
    return lines;
}

const char* recordPath()
{
    return std::getenv("ONDREL_SIMPLIFY_RECORD");
}

} // namespace

TEST(ExpressionSimplifyRecordTest, DISABLED_WriteRecord)
{
    const char* path = recordPath();
    ASSERT_NE(path, nullptr) << "set ONDREL_SIMPLIFY_RECORD to the record file";
    const std::vector<std::string> lines = recordLines();
    std::ofstream out(path);
    for (const std::string& line : lines)
        out << line << "\n";
    out.close();
    ASSERT_TRUE(out) << "could not write " << path;
    std::printf("wrote %zu simplified texts to %s\n", lines.size(), path);
}

TEST(ExpressionSimplifyRecordTest, DISABLED_SimplifiedTextsMatchRecord)
{
    const char* path = recordPath();
    ASSERT_NE(path, nullptr) << "set ONDREL_SIMPLIFY_RECORD to the record file";
    std::ifstream in(path);
    ASSERT_TRUE(in) << "no record at " << path << ": write one first with the WriteRecord test";
    const std::vector<std::string> lines = recordLines();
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
