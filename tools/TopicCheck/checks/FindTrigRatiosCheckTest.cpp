// The trig-ratio check: exact and rounded ratios from the sides, the ratios of whole degrees, a
// hand-drawn right triangle read back and figures that are no labelled right triangle refused,
// and every option combination of the topic checking out.
#include "FindTrigRatiosCheck.h"
#include "TopicChecks.h"
#include "TopicTestSupport.h"

#include "MExpression.h"
#include "MFindTrigRatiosGenerator.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MTriangle.h"
#include "MVerticalList.h"

#include <gtest/gtest.h>

namespace {

using Check = FindTrigRatiosCheck;

// These must equal the check's own prompts to the last space, or every read in these tests would
// be refused.
const QString kRounded = QStringLiteral("Evaluate to the nearest ten-thousandth: ");
const QString kExact = QStringLiteral("Find the given ratio: ");

MMathList text(const char* shown)
{
    return MMathList(MMathObject(CString(shown)));
}

// An exact choice has to be an expression item; isRight refuses plain text such as 3/5 when the
// prompt asks for the exact ratio.
MMathList expression(const char* shown)
{
    return MMathList(MMathObject(MExpression(shown)));
}

TEST(FindTrigRatiosCheck, RatiosOfTheSidesExactAndToFourPlaces)
{
    // Opposite 6, adjacent 8, hypotenuse 10.
    const Check::Sides sides{6, 8, 10};
    // The sides share the factor 2, so each row also shows the reduction: 6/10 to 3/5, 8/10 to 4/5
    // and 6/8 to 3/4.
    const struct
    {
        const char* name;
        qint64 numerator;
        qint64 denominator;
        const char* rounded;
    } cases[] = {
        {"sin", 3, 5, "0.6000"},
        {"cos", 4, 5, "0.8000"},
        {"tan", 3, 4, "0.7500"},
    };
    for (const auto& c : cases) {
        qint64 n = 0, d = 0;
        ASSERT_TRUE(Check::exactRatio(QString::fromLatin1(c.name), sides, n, d)) << c.name;
        EXPECT_EQ(c.numerator, n) << c.name;
        EXPECT_EQ(c.denominator, d) << c.name;
        EXPECT_EQ(QString::fromLatin1(c.rounded), Check::fourPlaces(n, d)) << c.name;
    }
    qint64 n = 0, d = 0;
    // A name other than sin, cos and tan is refused even though the sides are good.
    EXPECT_FALSE(Check::exactRatio(QStringLiteral("sec"), sides, n, d));
    // Rounding half away from zero in integers: 1/3, 2/3, 24/7, 40/9.
    EXPECT_EQ(QStringLiteral("0.3333"), Check::fourPlaces(1, 3));
    EXPECT_EQ(QStringLiteral("0.6667"), Check::fourPlaces(2, 3));
    // 24/7 is 3.42857 and rounds up, while 40/9 is 4.44444 and rounds down. Both are tangents of
    // right triangles with whole sides, 7-24-25 and 9-40-41.
    EXPECT_EQ(QStringLiteral("3.4286"), Check::fourPlaces(24, 7));
    EXPECT_EQ(QStringLiteral("4.4444"), Check::fourPlaces(40, 9));
}

// The wrong values are likely slips: 0.5 has the right value but too few places, 0.7071 is the
// sine of 45 degrees, 0.6018 the sine of 37, and 57.2899 is the tangent of 89 degrees, 57.28996,
// cut off instead of rounded.
TEST(FindTrigRatiosCheck, RatiosOfWholeDegrees)
{
    const struct
    {
        const char* statement;
        const char* right;
        const char* wrong;
    } cases[] = {
        {"sin 30\xC2\xB0", "0.5000", "0.5"},    {"cos 90\xC2\xB0", "0.0000", "0.0001"},
        {"sin 90\xC2\xB0", "1.0000", "0.9999"}, {"tan 45\xC2\xB0", "1.0000", "0.7071"},
        {"cos 37\xC2\xB0", "0.7986", "0.6018"}, {"tan 89\xC2\xB0", "57.2900", "57.2899"},
        {"sin 0\xC2\xB0", "0.0000", "1.0000"},
    };
    for (const auto& c : cases) {
        Check check;
        QString fault;
        ASSERT_TRUE(check.readQuestion(kRounded, text(c.statement), fault))
            << c.statement << ": " << fault.toStdString();
        EXPECT_TRUE(check.isRight(text(c.right))) << c.statement;
        EXPECT_FALSE(check.isRight(text(c.wrong))) << c.statement;
        EXPECT_TRUE(check.answerFormFault(text(c.right)).isEmpty()) << c.statement;
    }
    Check check;
    QString fault;
    // The four refusals have different causes: a tangent without a value, an angle over 90, an
    // angle asked exactly, and a prompt that is neither of the two.
    EXPECT_FALSE(check.readQuestion(kRounded, text("tan 90\xC2\xB0"), fault));
    EXPECT_FALSE(check.readQuestion(kRounded, text("sin 91\xC2\xB0"), fault));
    EXPECT_FALSE(check.readQuestion(kExact, text("sin 30\xC2\xB0"), fault));
    EXPECT_FALSE(check.readQuestion(QStringLiteral("Solve: "), text("sin 30\xC2\xB0"), fault));
    // The form check follows the mode of the last prompt, so a rounded question has to be read
    // before the two malformed answers are tried.
    ASSERT_TRUE(check.readQuestion(kRounded, text("sin 10\xC2\xB0"), fault));
    EXPECT_FALSE(check.answerFormFault(text("inf")).isEmpty());
    EXPECT_FALSE(check.answerFormFault(text("0.17")).isEmpty());
}

// A right triangle with legs drawn 100 units to one: the right angle at corner B = (0, 0), A on
// the x axis, C on the y axis; the numbers given stand beside the sides AB, BC and CA.
MMathList figure(const char* asked, int ab, int bc, int ca, double drawnAb = 0,
                 const char* letters = "ABC")
{
    // A positive drawnAb changes the length of the leg AB but not its number, which gives a figure
    // out of scale. The hypotenuse is drawn as the two legs make it, so ca affects only the
    // printed number.
    const double width = drawnAb > 0 ? drawnAb : 100.0 * ab;
    // The corners go in as A, B, C, so sides 1, 2 and 3 are AB, BC and CA, the order of the
    // numbers below, and vertex 2 is the right angle.
    MTriangle triangle(MPoint(width, 0), MPoint(0, 0), MPoint(0, 100.0 * bc), CString());
    triangle.labelVerticesWithLetters(CString(letters), "", 9, 30);
    const int numbers[3] = {ab, bc, ca};
    for (int side = 1; side <= 3; ++side) {
        CString number;
        number.format("%i", numbers[side - 1]);
        triangle.labelSide(side, MLabel(number, MPoint(0, 0), 0x44, CString()), 0.0,
                           MLabel::ModeAlong, false);
    }
    triangle.addRightAngleMark(2, 1.0, 255);
    // Splits "sin A" after the fourth character into the text "sin " and the expression A, the two
    // items that readTriangle expects on the first line.
    MMathList line{MMathObject(CString(asked).left(4))};
    line.append(MMathObject(MExpression(CString(asked).mid(4).text())));
    MVerticalList lines;
    lines.addLine(line);
    // The middle line only has to be there: readTriangle wants three lines and reads the first and
    // the last.
    lines.addLine(MMathObject(CString(" ")));
    lines.addLine(MMathObject(static_cast<const MShape&>(triangle)));
    return MMathList(MMathObject(lines));
}

TEST(FindTrigRatiosCheck, ReadsTheLabelledRightTriangle)
{
    // At A the opposite side is BC = 6 and the adjacent AB = 8; at C they swap.
    const struct
    {
        const char* asked;
        const char* exact;
        const char* rounded;
        const char* wrong;
    } cases[] = {
        {"sin A", "3/5", "0.6000", "4/5"}, {"cos A", "4/5", "0.8000", "3/5"},
        {"tan A", "3/4", "0.7500", "4/3"}, {"sin C", "4/5", "0.8000", "3/5"},
        {"tan C", "4/3", "1.3333", "3/4"},
    };
    // Each figure is read under both prompts with the same check, so the second read must replace
    // the mode and the results of the first.
    for (const auto& c : cases) {
        Check check;
        QString fault;
        ASSERT_TRUE(check.readQuestion(kExact, figure(c.asked, 8, 6, 10), fault))
            << c.asked << ": " << fault.toStdString();
        EXPECT_TRUE(check.isRight(expression(c.exact))) << c.asked;
        EXPECT_FALSE(check.isRight(expression(c.wrong))) << c.asked;
        ASSERT_TRUE(check.readQuestion(kRounded, figure(c.asked, 8, 6, 10), fault));
        EXPECT_TRUE(check.isRight(text(c.rounded))) << c.asked;
        // Under the rounded prompt the fraction is refused although its value is right for the
        // figure.
        EXPECT_FALSE(check.isRight(text(c.exact))) << c.asked;
    }
    // 6/10 is the right value but not in lowest terms.
    Check check;
    QString fault;
    ASSERT_TRUE(check.readQuestion(kExact, figure("sin A", 8, 6, 10), fault));
    // The quotient is put together from its two parts, so it reaches the form check as 6/10.
    MExpression unreduced(MExpression::Quotient, new MExpression(6), new MExpression(10));
    EXPECT_FALSE(check.answerFormFault(MMathList(MMathObject(unreduced))).isEmpty());
    MExpression reduced(MExpression::Quotient, new MExpression(3), new MExpression(5));
    EXPECT_TRUE(check.answerFormFault(MMathList(MMathObject(reduced))).isEmpty());
}

// The exact message shows which test refused the figure. With 8, 6, 11 the squares give 100
// against 121. With AB drawn 1200 long the numbers still fit, but the legs are drawn 2 to 1
// instead of 4 to 3. B is the right angle, no corner is lettered Q, and the letters AB leave the
// third corner bare.
TEST(FindTrigRatiosCheck, RefusesWhatIsNoLabelledRightTriangle)
{
    const struct
    {
        MMathList statement;
        const char* fault;
    } cases[] = {
        {figure("sin A", 8, 6, 11), "the sides 8, 6, 11 make no right triangle"},
        {figure("sin A", 8, 6, 10, 1200), "the figure is not drawn to the scale of its numbers"},
        {figure("sin B", 8, 6, 10), "the angle B is no acute angle of the figure"},
        {figure("sin Q", 8, 6, 10), "the angle Q is no acute angle of the figure"},
        {figure("sin A", 8, 6, 10, 0, "AB"), "a corner or side is not labelled"},
    };
    for (const auto& c : cases) {
        Check check;
        QString fault;
        EXPECT_FALSE(check.readQuestion(kExact, c.statement, fault)) << c.fault;
        EXPECT_EQ(QString::fromLatin1(c.fault), fault);
    }
}

TEST(FindTrigRatiosCheck, EveryOptionCombinationChecksOut)
{
    // The loops give 2 * 2 * 2 * 7 = 56 sets of options.
    const QString name = QStringLiteral("MFindTrigRatiosGenerator");
    for (int triangle = 0; triangle < 2; ++triangle) {
        for (int rounded = 0; rounded < 2; ++rounded) {
            for (int simple = 0; simple < 2; ++simple) {
                // A bit mask with sine in bit 0, cosine in bit 1 and tangent in bit 2. It starts
                // at 1 so that at least one ratio is on.
                for (int ratios = 1; ratios < 8; ++ratios) {
                    // Odd masks, the ones with sine on, use format 8 and even ones format 9, so
                    // both formats are covered without another loop.
                    const int format = ratios % 2 ? 8 : 9;
                    auto set =
                        makeTopicSet("MFindTrigRatiosGenerator", TopicStart::Defaults, format);
                    auto* topic = dynamic_cast<MFindTrigRatiosGenerator*>(set.get());
                    // Stops the test when the set is not of this class, before the options are
                    // written through a null pointer.
                    ASSERT_TRUE(topic);
                    topic->givenTriangle = triangle;
                    topic->roundAnswers = rounded;
                    topic->simpleOrientations = simple;
                    topic->useSine = ratios & 1;
                    topic->useCosine = (ratios >> 1) & 1;
                    topic->useTangent = (ratios >> 2) & 1;
                    topic->optionsToDialog();
                    // Failures are named by the loop values: 1/0/1/6 is a triangle, exact answers,
                    // simple orientations, cosine and tangent.
                    const QString where = QStringLiteral("%1/%2/%3/%4")
                                              .arg(triangle)
                                              .arg(rounded)
                                              .arg(simple)
                                              .arg(ratios);
                    for (auto& question : makeTopicQuestions(*set, 3, 5 + ratios)) {
                        ASSERT_TRUE(question) << where.toStdString();
                        const QStringList faults =
                            checkMadeQuestion(name, *question, *set, format, where);
                        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
                    }
                }
            }
        }
    }
}

TEST(FindTrigRatiosCheck, EveryPresetChecksOut)
{
    const TopicCheckReport report = checkTopic(QStringLiteral("MFindTrigRatiosGenerator"), 6);
    // An empty fault list proves something only if questions were checked, hence the count is
    // tested as well.
    EXPECT_GT(report.questions, 0);
    EXPECT_TRUE(report.faults.isEmpty()) << report.faults.join(QLatin1Char('\n')).toStdString();
}

} // namespace
