/*
 * Tests the proportion check at two levels. The first tests build equations from typed parts and
 * give them straight to readEquation, so that solutions, refusals and rounding are compared with
 * values worked out by hand. The later ones let the generator make questions and pass them through
 * the whole topic check, expecting no faults. Each test makes its own objects, but a check may be
 * read again within a test, and its verdicts then follow the latest reading.
 */
#include "ProportionsCheck.h"

#include "MProportionsGenerator.h"
#include "TopicTestSupport.h"

#include "MEquation.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MSolutionSet.h"
#include "TopicChecks.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

constexpr int kQuestionsEach = 6;

MExpression fraction(const char* numerator, const char* denominator)
{
    return MExpression(MExpression::Quotient, new MExpression(numerator),
                       new MExpression(denominator));
}

// The arguments go in reading order: a / b = c / d.
MEquation proportion(const char* a, const char* b, const char* c, const char* d)
{
    return MEquation(fraction(a, b), fraction(c, d));
}

// Wraps the value in a listed set of one solution, the only form in which isRight accepts a
// choice.
MMathList solution(const char* typed)
{
    MSolutionSet set;
    set.addSolution(MExpression(typed));
    return MMathList(MMathObject(set));
}

} // namespace

TEST(ProportionsCheck, SolvesTheProportionInExactArithmetic)
{
    // By hand: 6x = 12 gives 2; 12 = 6x + 6 gives 1; 3x + 6 = 5x - 5 gives 11/2; -8x + 12 = 7x + 7
    // gives 1/3; 4.5 = 2.25n gives 2. Between them they cover x above and below the line and on
    // both sides, a negative denominator, decimals and another letter.
    const struct
    {
        MEquation equation;
        qint64 numerator;
        qint64 denominator;
    } cases[] = {
        {proportion("x", "3", "4", "6"), 2, 1},      {proportion("3", "x+1", "6", "4"), 1, 1},
        {proportion("x+2", "x-1", "5", "3"), 11, 2}, {proportion("2x-3", "7", "x+1", "-4"), 1, 3},
        {proportion("1.5", "n", "2.25", "3"), 2, 1},
    };
    for (const auto& c : cases) {
        ProportionsCheck check;
        QString fault;
        ASSERT_TRUE(check.readEquation(c.equation, false, fault)) << fault.toStdString();
        const QString exact = QStringLiteral("%1/%2").arg(c.numerator).arg(c.denominator);
        // A whole solution is typed as "2" and not "2/1". The byte arrays behind the two pointers
        // live until the end of this statement, long enough for solution to read them.
        EXPECT_TRUE(
            check.isRight(solution(c.denominator == 1 ? QByteArray::number(c.numerator).constData()
                                                      : exact.toUtf8().constData())))
            << exact.toStdString();
        // 7/9 solves none of the cases, so a check that accepted everything would fail here.
        EXPECT_FALSE(check.isRight(solution("7/9")));
    }
}

TEST(ProportionsCheck, RefusesWhatIsNoProportionOfTheTopic)
{
    ProportionsCheck check;
    QString fault;
    // x / 3 = 12 / x is x^2 = 36.
    EXPECT_FALSE(check.readEquation(proportion("x", "3", "12", "x"), false, fault));
    // (x + 1) / 2 = (x + 1) / 2 holds for every x; x / 2 = (x + 1) / 2 for none.
    EXPECT_FALSE(check.readEquation(proportion("x+1", "2", "x+1", "2"), false, fault));
    EXPECT_FALSE(check.readEquation(proportion("x", "2", "x+1", "2"), false, fault));
    // 3 / (x - 1) = 6 / (2x - 2) leaves only x = 1, where both are undefined.
    EXPECT_FALSE(check.readEquation(proportion("3", "x-1", "6", "2x-2"), false, fault));
    // Neither side is a fraction, so this is refused before anything is solved, though x = 3 has a
    // plain solution.
    EXPECT_FALSE(check.readEquation(MEquation(MExpression("x"), MExpression("3")), false, fault));
}

TEST(ProportionsCheck, DecimalAnswersAreTheSolutionToHundredths)
{
    // Each pair is a value and, as the numerator over 1, its expected hundredths. The eighths are
    // exact ties, 12.5 hundredths, and must go away from 0 on both sides: 13 and -13.
    const ProportionsCheck::Rational cases[][2] = {
        {{7, 3}, {233, 1}}, {{-7, 3}, {-233, 1}}, {{1, 8}, {13, 1}}, {{-1, 8}, {-13, 1}}};
    for (const auto& c : cases)
        EXPECT_EQ(c[1].numerator, ProportionsCheck::hundredths(c[0]));

    ProportionsCheck check;
    QString fault;
    // x / 3 = 7 / 9: x = 7/3 = 2.333...
    ASSERT_TRUE(check.readEquation(proportion("x", "3", "7", "9"), true, fault));
    EXPECT_TRUE(check.isRight(solution("2.33")));
    // 7/3 is the exact solution and still wrong in this mode, since a choice has to show whole
    // hundredths; 2.3 shows them but is 230 and not 233.
    EXPECT_FALSE(check.isRight(solution("7/3")));
    EXPECT_FALSE(check.isRight(solution("2.3")));
    EXPECT_FALSE(check.isRight(solution("2.333")));
    EXPECT_TRUE(check.answerFormFault(solution("2.33")).isEmpty());
    EXPECT_FALSE(check.answerFormFault(solution("2.333")).isEmpty());
    // Exact answers are never decimals.
    ASSERT_TRUE(check.readEquation(proportion("x", "3", "7", "9"), false, fault));
    // The second reading replaced the decimal mode, so the verdicts on 7/3 and 2.33 change places.
    EXPECT_TRUE(check.isRight(solution("7/3")));
    EXPECT_FALSE(check.isRight(solution("2.33")));
    EXPECT_FALSE(check.answerFormFault(solution("2.33")).isEmpty());
}

// The presets keep to integers; every other combination of the options checks out too.
TEST(ProportionsCheck, EveryCombinationOfOptionsChecksOut)
{
    const QString className = QStringLiteral("MProportionsGenerator");
    for (int complexity = 0; complexity < 4; ++complexity) {
        for (int format = 0; format < 3; ++format) {
            for (int extras = 0; extras < 2; ++extras) {
                // The answer format alternates with the parity of the three counters, so both
                // formats occur without doubling the 24 sets: 0/0/0 gets 9 and 0/0/1 gets 8.
                const int answerFormat = (complexity + format + extras) % 2 ? 8 : 9;
                auto set =
                    makeTopicSet("MProportionsGenerator", TopicStart::Defaults, answerFormat);
                auto* topic = dynamic_cast<MProportionsGenerator*>(set.get());
                ASSERT_TRUE(topic);
                topic->numberSize = 2 + 3 * format;
                // The three formats are integers with exact answers, integers with decimal
                // answers, and decimals in both; numberSize goes with them as 2, 5 and 8.
                topic->decimalNumbers = format == 2 ? 1 : 0;
                topic->decimalAnswer = format == 0 ? 0 : 1;
                // Negative numbers and leading coefficients are switched together, so they are
                // tried both off or both on.
                topic->allowNegative = extras;
                topic->allowLeadingCoefficients = extras;
                topic->complexity = complexity;
                topic->optionsToDialog();
                const QString where =
                    QStringLiteral("%1/%2/%3").arg(complexity).arg(format).arg(extras);
                for (auto& question : makeTopicQuestions(*set, kQuestionsEach, 7 + complexity)) {
                    // Must stop the test, as the question is dereferenced just below.
                    ASSERT_TRUE(question) << where.toStdString();
                    const QStringList faults =
                        checkMadeQuestion(className, *question, *set, answerFormat, where);
                    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
                }
            }
        }
    }
}

TEST(ProportionsCheck, EveryPresetChecksOut)
{
    const TopicCheckReport report = checkTopic(QStringLiteral("MProportionsGenerator"), 6);
    // Without this a topic that made no questions would pass with an empty list of faults.
    EXPECT_GT(report.questions, 0);
    EXPECT_TRUE(report.faults.isEmpty()) << report.faults.join(QLatin1Char('\n')).toStdString();
}
