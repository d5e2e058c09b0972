// The fixed word problems of the topic "Sample spaces and the Fundamental Counting Principle":
// one table of situations for each number of stages, with what each row needs to build its
// answer and its wrong answers.
#pragma once

#include <QtGlobal>

// Read-only tables; a row number is the question's situation number (1-based). Statements keep
// two blanks after each full stop. Where a row has a band text, the chess-club text and the band
// text are the two wordings of one situation and share its answer.
namespace SampleSpaceSituations {

constexpr int kOneStageRows = 40;
constexpr int kTwoStageRows = 50;
// Rows after this one pick twice without putting the first pick back.
constexpr int kTwoStagePairRows = 40;
constexpr int kManyStageRows = 24;
constexpr int kWrongSetsPerRow = 5;

struct OneStageRow
{
    const char* statement;
    const char* bandStatement; // null when the row has one wording
    const char* answer;
    const char* wrong[kWrongSetsPerRow];
};

// An outcome pair for every first-stage letter with every second-stage letter; the lists are
// letters joined by "," without blanks.
struct TwoStageRow
{
    const char* statement;
    const char* bandStatement;
    const char* first;
    const char* second;
};

// Two picks from three things without putting the first back: the answer's three lines as shown,
// and the three things, for the wrong shapes.
struct PickTwiceRow
{
    const char* statement;
    const char* answerLines[3];
    const char* items;
};

// How a many-stage row counts its outcomes from its counts n and m.
enum class ManyCount
{
    PowerOfN,       // base^n * factor
    PowerOfMTimesN, // base^m * n * factor
    NTimesM,        // n * m * factor
    NTimesFactor,   // n * factor
    EvenBelowM,     // (m / 2 - 1)^n: the even numbers 2 .. m - 2, n presses
    OddBelowM,      // ((m - 1) / 2 - 1)^n: the odd numbers 3 .. m - 2, n presses
    FallingFromTen, // 10 * 9 * ... (n factors)
    Factorial,      // n!
};

// How the second count m is drawn.
enum class SecondCount
{
    None,      // m stays 0
    Range,     // m from mLow to mHigh
    EvenBound, // m = 2 * (mLow .. mHigh)
    OddBound,  // m = 2 * (mLow .. mHigh) + 1
};

// The template's "%s" take counts in words (n, then m where there are two); a "%i" takes m in
// digits and comes before the "%s" of n.
struct ManyStageRow
{
    const char* statementTemplate;
    int nLow, nHigh;
    SecondCount second;
    int mLow, mHigh;
    ManyCount count;
    int base;
    int factor;
};

const OneStageRow& oneStageRow(int k);
const TwoStageRow& twoStageRow(int k);   // k 1 .. kTwoStagePairRows
const PickTwiceRow& pickTwiceRow(int k); // k kTwoStagePairRows + 1 .. kTwoStageRows
const ManyStageRow& manyStageRow(int k);

// The number of outcomes of a many-stage row for its counts, in exact integer arithmetic.
qint64 manyStageOutcomes(const ManyStageRow& row, int n, int m);

} // namespace SampleSpaceSituations
