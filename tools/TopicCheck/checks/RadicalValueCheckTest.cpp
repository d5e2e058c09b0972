// The radical topics' check: an answer in letters is judged at values of the letters, positive
// ones unless the question shows signs matter, and must be in simplest form.
#include "RadicalValueCheck.h"

#include "OptionSweep.h"
#include "TopicChecks.h"
#include "TopicTestSupport.h"

#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MTerm.h"
#include "MVariable.h"

#include <gtest/gtest.h>

namespace {

const bool kNonnegative = false;
const bool kSigned = true;

MMathList listOf(const MExpression& e)
{
    return MMathList(MMathObject(e));
}

// Statement and choice in the typed input syntax, the letters nonnegative or signed.
TEST(RadicalValueCheck, LettersAreJudgedAtTheirValues)
{
    struct Case
    {
        bool signedLetters;
        const char* statement;
        const char* choice;
        bool right;
    };
    const Case cases[] = {
        {kNonnegative, "sqrt(8x^3)", "2x*sqrt(2x)", true},
        {kNonnegative, "sqrt(8x^3)", "2x*sqrt(x)", false},
        {kNonnegative, "sqrt(8x^3)", "2*sqrt(2x)", false},
        {kNonnegative, "10*sqrt(32x^5*y)", "40x^2*sqrt(2x*y)", true},
        {kNonnegative, "10*sqrt(32x^5*y)", "40x^2*sqrt(2y)", false},
        {kNonnegative, "sqrt(15x^3)*sqrt(3x)", "3x^2*sqrt(5)", true},
        {kNonnegative, "sqrt(15r^2)*sqrt(5r)", "5r*sqrt(3r)", true},
        {kNonnegative, "sqrt(15r^2)*sqrt(5r)", "5*sqrt(3r)", false},
        {kNonnegative, "4*sqrt(15x^3)/sqrt(4x)", "2x*sqrt(15)", true},
        {kNonnegative, "4*sqrt(15x^3)/sqrt(4x)", "sqrt(15)/(30x)", false},
        // Nonnegative letters: x and |x| are the same.
        {kNonnegative, "sqrt(x^2)", "x", true},
        {kNonnegative, "sqrt(x^2)", "abs(x)", true},
        // Signed letters: every real x counts.
        {kSigned, "sqrt(x^2)", "abs(x)", true},
        {kSigned, "sqrt(x^2)", "x", false},
        {kSigned, "sqrt(9x^2*y^4)", "3abs(x)*y^2", true},
        {kSigned, "sqrt(9x^2*y^4)", "3x*y^2", false},
        // A letter the statement does not have.
        {kNonnegative, "sqrt(4x^2)", "2y", false},
        // No letters: the values alone.
        {kNonnegative, "sqrt(12)", "2sqrt(3)", true},
        {kNonnegative, "sqrt(12)", "3sqrt(2)", false},
    };
    for (const Case& c : cases) {
        RadicalValueCheck check;
        QString fault;
        ASSERT_TRUE(check.readStatement(listOf(MExpression(c.statement)), c.signedLetters, fault))
            << c.statement << ": " << fault.toStdString();
        EXPECT_EQ(c.right, check.isRight(listOf(MExpression(c.choice))))
            << c.signedLetters << " " << c.statement << " = " << c.choice;
    }
}

TEST(RadicalValueCheck, RadicandsInLettersMustBeSquareFree)
{
    auto radical = [](int coefficient, int exponentX, int exponentY) {
        MTerm term{MNumber(coefficient)};
        if (exponentX)
            term = MTerm(MNumber(coefficient), MVariable('x', exponentX));
        MExpression radicand(term);
        if (exponentY)
            radicand = radicand * MExpression(MTerm(MNumber(1), MVariable('y', exponentY)));
        radicand.simplify(kSimplifySimplest);
        MExpression root;
        return makeSquareRoot(root, radicand);
    };
    RadicalValueCheck check;
    QString fault;
    ASSERT_TRUE(check.readStatement(listOf(MExpression("sqrt(8x^3)")), kNonnegative, fault));
    EXPECT_EQ(QString(), check.answerFormFault(listOf(radical(2, 1, 1))));
    EXPECT_EQ(QString(), check.answerFormFault(listOf(radical(1, 1, 0))));
    EXPECT_NE(QString(), check.answerFormFault(listOf(radical(8, 1, 0))));
    EXPECT_NE(QString(), check.answerFormFault(listOf(radical(2, 3, 0))));
    EXPECT_NE(QString(), check.answerFormFault(listOf(radical(3, 1, 2))));
}

// Questions of the radical topics with letters, loaded as a file holds them: every one checks
// out, an answer that drops a letter is reported, and so is a wrong choice in a letter the
// problem has not or with absolute values neither the directions nor the answer show. (Seeds 1
// to 3: at some later seeds the multiplying topic itself gives a numeric problem choices in
// letters.)
TEST(RadicalValueCheck, TopicQuestionsWithLettersCheckOut)
{
    struct Case
    {
        const char* className;
        const char* options;
    };
    const Case cases[] = {
        {"MSimplifyRadicalGenerator", "1,1,2,5,1,0,0"},
        {"MSimplifyRadicalGenerator", "1,1,3,10,1,1,1"},
        {"MMultiplyRadicalsGenerator", "1,1,2,1,1,0,1"},
        {"MMultiplyRadicalsGenerator", "1,1,4,2,1,1,2"},
        {"MDivideRadicalsGenerator", "2,1,2,1,0,0,1,0"},
        {"MDivideRadicalsGenerator", "2,1,4,1,1,3,0,1"},
        // Directions "Simplify." while the answers carry absolute values: signed letters, so
        // the square root of 3 is not 3b over the root of 3b squared.
        {"MDivideRadicalsGenerator", "2,1,0,1,1,0,0,1"},
        // Letters, absolute values dropped: x nonnegative, and no choice shows |x| either.
        {"MDivideRadicalsGenerator", "2,1,4,1,0,2,2,1"},
    };
    for (const Case& c : cases) {
        OptionList list;
        ASSERT_TRUE(parseOptionList(QString::fromLatin1(c.options), list.values));
        const OptionListResult result =
            checkOptionList(QString::fromLatin1(c.className), list, {1, 2, 3});
        EXPECT_EQ(3, result.questions) << c.className << " " << c.options;
        EXPECT_TRUE(result.faults.isEmpty()) << c.className << " " << c.options << "\n"
                                             << result.faults.join(QLatin1Char('\n')).toStdString();
    }

    // Seed 11 of that last list divides 3b by the root of 3b squared: the answer b root 3 over
    // |b| beside the choice root 3, right for positive b alone.
    OptionList signedList;
    ASSERT_TRUE(parseOptionList(QStringLiteral("2,1,0,1,1,0,0,1"), signedList.values));
    const OptionListResult quotient =
        checkOptionList(QStringLiteral("MDivideRadicalsGenerator"), signedList, {11});
    EXPECT_TRUE(quotient.faults.isEmpty()) << quotient.faults.join(QLatin1Char('\n')).toStdString();

    std::unique_ptr<MGenerator> set =
        makeTopicSet("MSimplifyRadicalGenerator", TopicStart::Defaults, MQuestion::MultipleChoice);
    loadBytes(*set, [&] {
        const QByteArray whole = savedBytes(*set);
        QByteArray bytes = whole.left(whole.size() - set->optionsData().size());
        for (qint32 v : {1, 1, 2, 5, 1, 0, 0})
            bytes += le32(quint32(v));
        return bytes;
    }());
    std::unique_ptr<MExpQuestion> question = makeTopicQuestion(*set, 3);
    ASSERT_NE(nullptr, question);
    question->setNoneOfTheseIndex(-1);
    const QString topic = QStringLiteral("MSimplifyRadicalGenerator");
    ASSERT_EQ(QStringList(), checkMadeQuestion(topic, *question, *set, 8, QStringLiteral("case")));
    MMathList answer;
    question->getChoice(question->answerIndex(), answer);
    MExpression dropped(*answer.itemAt(0)->expression());
    dropped.substitute('a', MExpression(1), 1);
    question->setChoice(question->answerIndex(), listOf(dropped), 1);
    EXPECT_TRUE(checkMadeQuestion(topic, *question, *set, 8, QStringLiteral("case"))
                    .join(QLatin1Char('\n'))
                    .contains(QLatin1String("the answer is wrong")));

    const QString numeric = QStringLiteral("MMultiplyRadicalsGenerator");
    std::unique_ptr<MGenerator> numbers =
        makeTopicSet("MMultiplyRadicalsGenerator", TopicStart::Medium, MQuestion::MultipleChoice);
    std::unique_ptr<MExpQuestion> product = makeTopicQuestion(*numbers, 2);
    ASSERT_NE(nullptr, product);
    product->setNoneOfTheseIndex(-1);
    ASSERT_EQ(QStringList(),
              checkMadeQuestion(numeric, *product, *numbers, 8, QStringLiteral("case")));
    const int wrong = product->answerIndex() == 0 ? 1 : 0;
    product->setChoice(wrong, listOf(MExpression("4r*sqrt(3r)")), 1);
    EXPECT_TRUE(checkMadeQuestion(numeric, *product, *numbers, 8, QStringLiteral("case"))
                    .join(QLatin1Char('\n'))
                    .contains(QLatin1String("has the letter r")));

    // So is a wrong choice with absolute values where the directions ask for none and the answer
    // has none: the root of 7 times x squared shown as |x| root 7 beside an answer in x.
    const QString dividing = QStringLiteral("MDivideRadicalsGenerator");
    OptionList lettered;
    ASSERT_TRUE(parseOptionList(QStringLiteral("2,1,4,1,0,2,2,1"), lettered.values));
    QString fault;
    std::unique_ptr<MGenerator> quotients = loadedTopicSet(dividing, lettered.values, fault);
    ASSERT_NE(nullptr, quotients) << fault.toStdString();
    std::unique_ptr<MExpQuestion> divided = makeTopicQuestion(*quotients, 2);
    ASSERT_NE(nullptr, divided);
    divided->setNoneOfTheseIndex(-1);
    ASSERT_EQ(QStringList(),
              checkMadeQuestion(dividing, *divided, *quotients, 8, QStringLiteral("case")));
    const int other = divided->answerIndex() == 0 ? 1 : 0;
    divided->setChoice(other, listOf(MExpression("-2abs(x)*sqrt(7)")), 0);
    EXPECT_TRUE(checkMadeQuestion(dividing, *divided, *quotients, 8, QStringLiteral("case"))
                    .join(QLatin1Char('\n'))
                    .contains(QLatin1String("has absolute values")));
}

} // namespace

// Radicals to simplify whose problem came out without one of its letters (its exponent drawn 0,
// as square-free radicands allow): the wrong choices leave that letter out too.
TEST(RadicalValueCheck, ASimplifiedRadicalsChoicesShowOnlyTheProblemsLetters)
{
    // version, multiple choice, letters, size, coefficients, unsimplifiable, absolute values
    const struct
    {
        const char* options;
        int seed;
    } cases[] = {
        {"1,0,2,7,1,1,1", 21}, {"1,0,2,7,1,1,1", 49},   {"1,0,1,4,1,1,1", 33},
        {"1,0,2,8,0,1,1", 21}, {"1,0,3,10,-1,1,0", 33}, {"1,0,3,10,1,1,1", 21},
    };
    for (const auto& c : cases) {
        OptionList list;
        ASSERT_TRUE(parseOptionList(QString::fromLatin1(c.options), list.values));
        const OptionListResult result =
            checkOptionList(QStringLiteral("MSimplifyRadicalGenerator"), list, {c.seed});
        EXPECT_EQ(1, result.questions) << c.options << " seed " << c.seed;
        EXPECT_TRUE(result.faults.isEmpty()) << c.options << " seed " << c.seed << "\n"
                                             << result.faults.join(QLatin1Char('\n')).toStdString();
    }
}

// A wrong choice whose absolute value the simplification leaves standing, |-12 |a| root 6|, has
// the answer's value 12 |a| root 6: it is drawn again, so exactly one choice is right and "None of
// these" stands where the answer's place says.
TEST(RadicalValueCheck, ASimplifiedRadicalsWrongChoiceNeverHasTheAnswersValue)
{
    // version, multiple choice, letters, size, coefficients, unsimplifiable, absolute values
    for (const char* options : {"1,1,1,3,1,0,1", "1,1,3,3,1,0,1", "1,1,2,3,1,1,1"}) {
        OptionList list;
        ASSERT_TRUE(parseOptionList(QString::fromLatin1(options), list.values));
        const OptionListResult result =
            checkOptionList(QStringLiteral("MSimplifyRadicalGenerator"), list, {45});
        EXPECT_EQ(1, result.questions) << options;
        EXPECT_TRUE(result.faults.isEmpty()) << options << "\n"
                                             << result.faults.join(QLatin1Char('\n')).toStdString();
    }
}
