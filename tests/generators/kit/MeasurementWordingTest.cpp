// Measurement wording: notations, equations and answers by kind, "Find" statements and the
// algebraic forms, checked in the typed mark-up the statements read back from.
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MMeasurementData.h"
#include "MMeasurementGenerator.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Expected texts in these tests are in the typed form, where a measure reads as "[measure of angle
// ABC]" and an expression as "[ 3x + 4 ]".
std::string markup(const MMathList& list)
{
    return list.inputText().text();
}

// The three overrides are stubs that make the class concrete; the tests drive only the inherited
// measurement and wording methods. makeQuestion hands back null, so this set can't serve a test
// that needs a question.
class MeasuringSet : public MMeasurementGenerator
{
public:
    MQuestion* makeQuestion() override { return nullptr; }
    void optionsToDialog() override {}
    void optionsFromDialog() override {}
};

TEST(MeasurementWordingTest, NotationEquationAndAnswerByKind)
{
    struct Case
    {
        // The kind is a plain int so that rows can hold values that match no measurement kind,
        // such as -1 and 9.
        const char* names;
        const char* value;
        int kind;
        const char* unit;
        const char* notation;
        const char* equation;
        const char* answer;
    };
    // The rows pin where the degree sign and the unit go. For kind 1 a number gets the sign in
    // equation and answer, while 3x+4 gets it in neither; for kind 4 the equation keeps the sign
    // even with 3x+4, but the answer drops it. The unit stands in every answer that has one, yet
    // of the equations only kind 6 shows it. An unknown kind yields error texts for notation and
    // equation, but still a usable answer.
    const Case cases[] = {
        {"ABC", "40", 1, "", "[measure of angle ABC]", "[measure of angle ABC] = [ 40 ]°",
         "[ 40 ]°"},
        {"ABC", "3x+4", 1, "", "[measure of angle ABC]", "[measure of angle ABC] = [ 3x + 4 ]",
         "[ 3x + 4 ]"},
        {"ABC", "3x+4", 1, "in", "[measure of angle ABC]", "[measure of angle ABC] = [ 3x + 4 ]",
         "[ 3x + 4 ] in"},
        {"ABC", "40", 2, "rad", "[measure of angle ABC]", "[measure of angle ABC] = [ 40 ]",
         "[ 40 ] rad"},
        {"AB", "5", 3, "cm", "[measure of segment AB]", "[measure of segment AB] = [ 5 ]",
         "[ 5 ] cm"},
        {"AB", "70", 4, "", "[measure of arc AB]", "[measure of arc AB] = [ 70 ]°", "[ 70 ]°"},
        {"AB", "3x+4", 4, "", "[measure of arc AB]", "[measure of arc AB] = [ 3x + 4 ]°",
         "[ 3x + 4 ]"},
        {"AB", "70", 5, "", "[measure of arc AB]", "[measure of arc AB] = [ 70 ]", "[ 70 ]"},
        {"AB", "12", 6, "cm", "[length of arc AB]", "[length of arc AB] = [ 12 ] cm", "[ 12 ] cm"},
        {"AB", "12", -1, "", "Error 22831.1", "Error 22831.3", "[ 12 ]"},
        {"AB", "12", 9, "m", "Error 22831.1", "Error 22831.3", "[ 12 ] m"},
    };
    for (const Case& c : cases) {
        const MMeasurementData data(c.names, MExpression(c.value), c.kind, c.unit);
        EXPECT_EQ(c.notation, markup(data.notation())) << c.kind << " " << c.value;
        EXPECT_EQ(c.equation, markup(data.equation())) << c.kind << " " << c.value;
        EXPECT_EQ(c.answer, markup(data.answerText())) << c.kind << " " << c.value;
    }
}

TEST(MeasurementWordingTest, CopiesCarryEveryMember)
{
    // The unit "u" is set on purpose although the answer checked below is "[ 35 ]°": a numeric
    // degree measure shows the sign in place of its unit.
    MMeasurementData data("ABC", MExpression(35), 1, "u");
    data.tag = 7;
    // The arms differ in both coordinates, so swapped arms would fail the checks on armA.x and
    // armB.y.
    data.angle = MThreePointAngle(MPoint(1, 0), MPoint(0, 0), MPoint(0, 1), 1);
    MMeasurementData copy;
    // A default record has kind -1, which other tests here use to tell an unfilled record from a
    // filled one.
    EXPECT_EQ(-1, copy.kind);
    copy = data;
    EXPECT_EQ(7, copy.tag);
    EXPECT_EQ("[ 35 ]°", markup(copy.answerText()));
    EXPECT_EQ(1, copy.angle.armA.x);
    EXPECT_EQ(1, copy.angle.armB.y);
    EXPECT_EQ(1, copy.angle.reflex);
}

TEST(MeasurementWordingTest, AnswerLabelsTakeThePointSize)
{
    const MMeasurementData data("ABC", MExpression(40), 1, "");
    const MLabel small = data.answerLabel(10);
    // The negative size must come out wider than size 10, so its magnitude counts and not its
    // sign. INT_MIN is the hard case of that rule, because its magnitude does not fit in an int.
    const MLabel large = data.answerLabel(-20);
    EXPECT_LT(small.measure(nullptr).width(), large.measure(nullptr).width());
    // The largest sizes stay drawable.
    EXPECT_GT(data.answerLabel(INT_MIN).measure(nullptr).width(), 0);
}

TEST(MeasurementWordingTest, WrongAnswersNearAValue)
{
    for (quint32 seed : {1u, 2u, 3u, 4u}) {
        // Seeding before each call makes the random choice repeatable, so the seed printed on a
        // failure is enough to reproduce it.
        threadSrand(seed);
        const MMeasurementData angle("ABC", MExpression(40), 1, "");
        MMathList wrong;
        // The step is 1 and the range 20 to 160, both ends allowed. Starting from 40, a result of
        // 43 would pass the checks below, while 40 itself, 40.5 or 161 would fail.
        ASSERT_TRUE(angle.wrongAnswerNear(wrong, 1, 0.25, 20, 160, 0, 0, 4)) << seed;
        // The value and its sign or unit are separate items. This has to be an assertion that
        // stops the test, because both items are dereferenced next.
        ASSERT_EQ(2, wrong.count());
        double value = 0;
        ASSERT_TRUE(wrong.itemAt(0)->expression()->evaluate(value));
        EXPECT_NE(40.0, value) << seed;
        EXPECT_EQ(value, std::round(value)) << seed;
        EXPECT_GE(value, 20) << seed;
        EXPECT_LE(value, 160) << seed;
        EXPECT_EQ("°", markup(MMathList(*wrong.itemAt(1))));
        EXPECT_EQ("[ 40 ]°", markup(angle.answerText())) << "the record keeps its value";
    }
    const MMeasurementData length("AB", MExpression(8), 3, "cm");
    MMathList wrong;
    threadSrand(5);
    ASSERT_TRUE(length.wrongAnswerNear(wrong, 0.5, 0.25, 1, 20, 0, 0, 4));
    // A unit item carries its own leading space, unlike the degree sign above.
    EXPECT_EQ(" cm", markup(MMathList(*wrong.itemAt(1))));

    // The word in the list is a marker: a refused call must return false and leave the output list
    // as it was.
    MMathList untouched(MMathObject("kept"));
    // An expression with a variable has no single number to be near, so it is refused.
    const MMeasurementData variable("ABC", MExpression("3x+4"), 1, "");
    EXPECT_FALSE(variable.wrongAnswerNear(untouched, 1, 0.25, 20, 160, 0, 0, 4));
    // No step, so no near value.
    const MMeasurementData angle("ABC", MExpression(40), 1, "");
    EXPECT_FALSE(angle.wrongAnswerNear(untouched, 0, 0.25, 20, 160, 0, 0, 4));
    EXPECT_EQ("kept", markup(untouched));
}

// The measurements of a figure: 0 m∠ABC = 75°, 1 m∠ABD = 40°, 2 m∠DBC = 35°, 3 AB = 5,
// 4 BC = 7, 5 CD = 9, 6 DE = 4.
class FigureSet : public MeasuringSet
{
public:
    // The order of these calls fixes the indices 0 to 6 that the tests pass around. New
    // measurements belong at the end, and even then the tests that use 7 as the first invalid
    // index need changing.
    FigureSet()
    {
        addMeasurement("ABC", MExpression(75), MMeasurementData::AngleDegrees, "");
        addMeasurement("ABD", MExpression(40), MMeasurementData::AngleDegrees, "");
        addMeasurement("DBC", MExpression(35), MMeasurementData::AngleDegrees, "");
        addMeasurement("AB", MExpression(5), MMeasurementData::SegmentLength, "");
        addMeasurement("BC", MExpression(7), MMeasurementData::SegmentLength, "");
        addMeasurement("CD", MExpression(9), MMeasurementData::SegmentLength, "");
        addMeasurement("DE", MExpression(4), MMeasurementData::SegmentLength, "");
    }
    // The statement for the givens in list order, on one line.
    std::string word(int asked, std::initializer_list<int> indices)
    {
        // The given indices are used unchecked and must lie in 0 to 6. The asked index is passed
        // on as it is, so a test can hand in -1 or 7 to see how wordFindStatement treats it.
        std::unique_ptr<MMeasurementData*[]> all = measurementArray();
        std::vector<MMeasurementData*> given;
        for (int i : indices)
            given.push_back(all[size_t(i)]);
        // The width of 100000 leaves room for the longest statement without a break. The
        // expression x is what gets asked when the asked index is -1.
        return markup(wordFindStatement(asked, given.data(), int(given.size()), 100000, false,
                                        MExpression("x")));
    }
};

const char* const kAngleABC = "[measure of angle ABC]";

TEST(MeasurementWordingTest, FindStatementsJoinTheirGivens)
{
    struct Case
    {
        int asked;
        // The list only refers to its elements, which live as long as the array of cases they are
        // written in. A row copied out of that array must not outlive it.
        std::initializer_list<int> given;
        const char* findFirst;
        const char* findLast;
    };
    // One to four givens cover the joining rules: two are joined by "and" without a comma, three
    // or more take commas, including one before "and". The last row asks for the variable instead
    // of a measurement.
    const Case cases[] = {
        {3,
         {6},
         "Find [measure of segment AB] if [measure of segment DE] = [ 4 ].",
         "[measure of segment DE] = [ 4 ].  Find [measure of segment AB]."},
        {0,
         {1, 2},
         "Find [measure of angle ABC] if [measure of angle ABD] = [ 40 ]° and "
         "[measure of angle DBC] = [ 35 ]°.",
         "[measure of angle ABD] = [ 40 ]° and [measure of angle DBC] = [ 35 ]°.  "
         "Find [measure of angle ABC]."},
        {6,
         {3, 4, 5},
         "Find [measure of segment DE] if [measure of segment AB] = [ 5 ], "
         "[measure of segment BC] = [ 7 ], and [measure of segment CD] = [ 9 ].",
         "[measure of segment AB] = [ 5 ], [measure of segment BC] = [ 7 ], and "
         "[measure of segment CD] = [ 9 ].  Find [measure of segment DE]."},
        {0,
         {3, 4, 5, 6},
         "Find [measure of angle ABC] if [measure of segment AB] = [ 5 ], "
         "[measure of segment BC] = [ 7 ], [measure of segment CD] = [ 9 ], and "
         "[measure of segment DE] = [ 4 ].",
         "[measure of segment AB] = [ 5 ], [measure of segment BC] = [ 7 ], "
         "[measure of segment CD] = [ 9 ], and [measure of segment DE] = [ 4 ].  "
         "Find [measure of angle ABC]."},
        {-1,
         {1},
         "Find [ x ] if [measure of angle ABD] = [ 40 ]°.",
         "[measure of angle ABD] = [ 40 ]°.  Find [ x ]."},
    };
    FigureSet set;
    for (const Case& c : cases) {
        std::set<std::string> forms;
        for (quint32 seed = 1; seed <= 12; ++seed) {
            threadSrand(seed);
            const std::string text = set.word(c.asked, c.given);
            EXPECT_TRUE(text == c.findFirst || text == c.findLast) << text;
            forms.insert(text);
        }
        // Each text was already checked to be one of the two forms, so two distinct texts mean
        // that both occurred within the twelve seeds.
        EXPECT_EQ(2u, forms.size()) << "both forms occur for asked " << c.asked;
    }
    // Index 7 is one past the last of the seven measurements and gives an empty statement.
    EXPECT_EQ("", set.word(7, {1}));
}

TEST(MeasurementWordingTest, ALongStatementBreaksBetweenPieces)
{
    FigureSet set;
    for (quint32 seed = 1; seed <= 8; ++seed) {
        threadSrand(seed);
        std::unique_ptr<MMeasurementData*[]> all = set.measurementArray();
        MMeasurementData* given[] = {all[3], all[4], all[5]};
        // The width of 2000 is what forces the breaks. The asked index names a measurement, so the
        // variable can stay empty.
        MMathList statement = set.wordFindStatement(6, given, 3, 2000, false, MExpression());
        // Without at least two lines the checks below would say nothing about breaking, so the
        // test stops here.
        ASSERT_GT(statement.lineCount(), 1) << seed;
        std::string joined;
        for (int i = 0; i < statement.lineCount(); ++i) {
            const std::string line = markup(*statement.line(i));
            EXPECT_NE(' ', line.front()) << "seed " << seed << " line " << i;
            joined += line;
        }
        // The lines are joined with nothing between them, so a break inside this phrase is
        // accepted only if the space stays at the end of the upper line. The phrase occurs in both
        // statement forms, whichever the seed picks.
        EXPECT_NE(std::string::npos, joined.find("and [measure of segment CD] = [ 9 ]."));
    }
}

TEST(MeasurementWordingTest, PhraseFindShufflesTheGivensAndHandsThemBack)
{
    FigureSet set;
    const int given[] = {3, 4, 5};
    std::set<std::string> orders;
    for (int round = 0; round < 30; ++round) {
        MMathList statement;
        MMathList answer;
        MMeasurementData handBack[3];
        set.phraseFind(statement, answer, 6, given, 3, handBack, 100000);
        const std::string text = markup(statement);
        // The closing bracket ends the name, and the positions found give the order in which the
        // givens were worded.
        const size_t ab = text.find("segment AB]");
        const size_t bc = text.find("segment BC]");
        const size_t cd = text.find("segment CD]");
        ASSERT_NE(std::string::npos, ab);
        ASSERT_NE(std::string::npos, bc);
        ASSERT_NE(std::string::npos, cd);
        // The three comparisons identify the order: AB, BC, CD gives "111", while BC, AB, CD gives
        // "011".
        orders.insert(std::to_string(ab < bc) + std::to_string(bc < cd) + std::to_string(ab < cd));
        EXPECT_EQ("[ 4 ]", markup(answer));
        // The records come back in the order of the given indices, not in the shuffled order of
        // the statement, so slot 1 is BC in every round.
        EXPECT_EQ("BC", std::string(handBack[1].pointNames.text()));
    }
    EXPECT_GT(orders.size(), 1u);

    MMathList statement(MMathObject("kept"));
    MMathList answer(MMathObject("kept"));
    // This overload takes two given indices in place of an array and a count. An asked index of 7
    // and, in the next call, a given index of 9 are both out of range and must leave the two lists
    // alone.
    set.phraseFind(statement, answer, 7, 1, 2, nullptr, 100000);
    set.phraseFind(statement, answer, 0, 1, 9, nullptr, 100000);
    EXPECT_EQ("kept", markup(statement));
    EXPECT_EQ("kept", markup(answer));
    // A valid call accepts null for the records to hand back, and replaces the old content of the
    // answer instead of adding to it.
    set.phraseFind(statement, answer, 0, 1, 2, nullptr, 100000);
    EXPECT_EQ("[ 75 ]°", markup(answer));
}

// The forms handed back are checked by evaluating them at x = 5.
TEST(MeasurementWordingTest, AlgebraicFormsTakeTheMeasuresAtTheVariablesValue)
{
    FigureSet set;
    const MExpression x("x");
    for (quint32 seed : {1u, 2u, 3u}) {
        // One to four givens is the accepted range; the refusal test below covers 0 and 5.
        for (int count = 1; count <= 4; ++count) {
            threadSrand(seed);
            const int given[] = {3, 4, 5, 6};
            // These run parallel to the given indices: measurement 3 is 5, 4 is 7, 5 is 9 and 6 is
            // 4.
            const double values[] = {5, 7, 9, 4};
            MMathList statement;
            MMathList answer;
            MMeasurementData handBack[4];
            ASSERT_TRUE(set.phraseAlgebraicFind(statement, answer, -1, x, MExpression(5), 6, given,
                                                count, handBack, 100000, MExpression(0), 0, 0))
                << "seed " << seed << " count " << count;
            // Asked with -1, this call answers with the variable itself, whereas
            // phraseFindVariable below answers with its value, "[ 5 ]".
            EXPECT_EQ("[ x ]", markup(answer));
            EXPECT_NE(std::string::npos, markup(statement).find("Find [ x ]"));
            for (int i = 0; i < count; ++i) {
                double at5 = 0;
                // The coefficients are random, so only the value at x = 5 is fixed. For BC a form
                // such as 2x - 3 would do, since it gives 7.
                ASSERT_TRUE(handBack[i].value.evaluate(at5, 'x', 5));
                EXPECT_NEAR(values[i], at5, 1e-9) << "seed " << seed << " count " << count;
                // The record handed back must be the one that was worded, not merely another form
                // with the same value.
                EXPECT_NE(std::string::npos,
                          markup(statement).find(markup(handBack[i].equation())));
            }
        }
        // Seeding again keeps the calls below independent of how many random numbers the loop used
        // up.
        threadSrand(seed);
        MMathList statement;
        MMathList answer;
        ASSERT_TRUE(set.phraseFindVariable(statement, answer, x, MExpression(5), 24, 1, 2, nullptr,
                                           100000, MExpression(0), 0));
        EXPECT_EQ("[ 5 ]", markup(answer));
        ASSERT_TRUE(set.phraseAlgebraicFind(statement, answer, 0, x, MExpression(5), 24, 1, 2,
                                            nullptr, 100000, MExpression(0), 0));
        EXPECT_EQ("[ 75 ]°", markup(answer)) << "the asked measure keeps its plain value";
        MMeasurementData three[3];
        ASSERT_TRUE(set.phraseFindVariable(statement, answer, x, MExpression(5), 24, 3, 4, 5, three,
                                           100000, MExpression(0), 0));
        EXPECT_EQ("CD", std::string(three[2].pointNames.text()));
    }
}

TEST(MeasurementWordingTest, AlgebraicFormsRefuseWithoutChangingAnything)
{
    FigureSet set;
    const MExpression x("x");
    // All five indices are valid, so the count alone causes the first two refusals.
    const int five[] = {1, 2, 3, 4, 5};
    MMathList statement(MMathObject("kept"));
    MMathList answer(MMathObject("kept"));
    MMeasurementData handBack[5];
    EXPECT_FALSE(set.phraseAlgebraicFind(statement, answer, -1, x, MExpression(5), 6, five, 5,
                                         handBack, 100000, MExpression(0), 0, 0));
    EXPECT_FALSE(set.phraseAlgebraicFind(statement, answer, -1, x, MExpression(5), 6, five, 0,
                                         handBack, 100000, MExpression(0), 0, 0));
    EXPECT_FALSE(set.phraseAlgebraicFind(statement, answer, 7, x, MExpression(5), 6, 1, 2, handBack,
                                         100000, MExpression(0), 0));
    // The first two givens are valid and only the last is out of range, so a call that filled its
    // outputs as it went would be caught by the checks below.
    EXPECT_FALSE(set.phraseFindVariable(statement, answer, x, MExpression(5), 6, 1, 2, 8, handBack,
                                        100000, MExpression(0), 0));
    EXPECT_EQ("kept", markup(statement));
    EXPECT_EQ("kept", markup(answer));
    EXPECT_EQ(-1, handBack[0].kind);
}

TEST(MeasurementWordingTest, ResettingEmptiesMeasurementsAndPool)
{
    FigureSet set;
    // The pool needs an entry before the reset, or the count of 0 afterwards would prove nothing.
    set.addDeferredChoice(MMathList(MMathObject("w")));
    EXPECT_EQ(7, set.measurementCount());
    EXPECT_EQ("DE", std::string(set.measurementAt(6).pointNames.text()));
    // Reading past the end yields a default record instead of failing.
    EXPECT_EQ(-1, set.measurementAt(7).kind);
    set.resetQuestionState();
    EXPECT_EQ(0, set.measurementCount());
    EXPECT_EQ(0, set.deferredChoiceCount());
    // With no measurements the array is null, so callers must check it before indexing.
    EXPECT_EQ(nullptr, set.measurementArray());
}

} // namespace
