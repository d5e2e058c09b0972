/*
 * Feeds statements to the check as plain text, with no question object, and tests its verdicts on
 * choices built by hand. Yes/No choices are plain text objects, while the ranges are compound
 * inequalities, so those tests also depend on their text form matching the pattern in parseRange.
 */
#include "TriangleInequalityCheck.h"

#include "MCompoundInequality.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"

#include <gtest/gtest.h>

namespace {

MMathList text(const char* shown)
{
    return MMathList(MMathObject(CString(shown)));
}

MMathList range(int lower, int upper)
{
    return MMathList(MMathObject(
        MCompoundInequality(MExpression(lower), 40, MExpression("x"), 40, MExpression(upper))));
}

} // namespace

TEST(TriangleInequalityCheck, YesExactlyWhenEachSideIsShorterThanTheOtherTwo)
{
    struct Case
    {
        const char* statement;
        bool triangle;
    };
    // A side equal to the sum of the other two makes no triangle: the test is strict.
    const Case cases[] = {{"3, 4, 5", true},  {"5, 3, 4", true},  {"2, 3, 5", false},
                          {"5, 2, 3", false}, {"1, 1, 1", true},  {"10, 3, 4", false},
                          {"7, 7, 13", true}, {"7, 7, 14", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement);
        // A new check for each case keeps the verdict of one statement out of the next.
        TriangleInequalityCheck check;
        QString fault;
        ASSERT_TRUE(check.readStatement(QString::fromLatin1(c.statement), fault));
        EXPECT_EQ(check.isRight(text("Yes")), c.triangle);
        // Asking for both choices proves that exactly one of them is right.
        EXPECT_EQ(check.isRight(text("No")), !c.triangle);
        EXPECT_TRUE(check.answerFormFault(text(c.triangle ? "Yes" : "No")).isEmpty());
    }
}

TEST(TriangleInequalityCheck, TheRangeRunsFromTheDifferenceToTheSum)
{
    TriangleInequalityCheck check;
    QString fault;
    ASSERT_TRUE(check.readStatement(QStringLiteral("9, 4"), fault));
    EXPECT_TRUE(check.isRight(range(5, 13)));
    // This range and the next each miss a single bound by one, so both bounds have to be compared.
    EXPECT_FALSE(check.isRight(range(4, 13)));
    EXPECT_FALSE(check.isRight(range(5, 12)));
    // After two lengths a range is expected, so Yes does not parse and is wrong.
    EXPECT_FALSE(check.isRight(text("Yes")));
    EXPECT_TRUE(check.answerFormFault(range(5, 13)).isEmpty());
    EXPECT_FALSE(check.answerFormFault(text("5 to 13")).isEmpty());

    // Equal sides: the range starts at 0.
    ASSERT_TRUE(check.readStatement(QStringLiteral("6, 6"), fault));
    // The same check is read again: the new bounds 0 and 12 have to replace 5 and 13.
    EXPECT_TRUE(check.isRight(range(0, 12)));
}

TEST(TriangleInequalityCheck, RefusesStatementsThatAreNoLengths)
{
    // One and four lengths are valid numbers and fail on their count; x and 0 are refused earlier,
    // while the pieces are read.
    for (const char* statement : {"3", "3, 4, 5, 6", "3, x", "0, 4, 5", ""}) {
        TriangleInequalityCheck check;
        QString fault;
        EXPECT_FALSE(check.readStatement(QString::fromLatin1(statement), fault)) << statement;
        EXPECT_FALSE(fault.isEmpty());
    }
}
