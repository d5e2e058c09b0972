// The inscribed-angles check: what follows from a set of labels, figures drawn by hand read back
// (the asked measure, x, x and y, the State answer), figures whose labels do not fit the drawing
// or leave the answer open refused, and every option combination of the topic checking out.
#include "InscribedAnglesCheck.h"
#include "TopicChecks.h"

#include "LabelMakers.h"
#include "MCircle.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MInscribedAnglesGenerator.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPointElement.h"
#include "MThreePointAngle.h"
#include "MVerticalList.h"
#include "NotationBuilders.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

using Check = InscribedAnglesCheck;

// Each row gives its five coefficients in the order a, b, c, x, y. An expression on a label moves
// its x or y term to the left: 2x + 10 on arc a becomes a - 2x = 10, so with a = 100 the row
// expects x = 45. In the last row the two angles are 0.5a + 0.5b = 3y + 20 and 0.5c = y + 4. They
// add up to half of 360, so 180 = 4y + 24 and y = 39.
TEST(InscribedAnglesCheck, WhatFollowsFromTheEquations)
{
    // Unknowns a, b, c (arcs), x, y.
    using E = Check::Equation;
    const E whole{{1, 1, 1, 0, 0}, 360};
    const struct
    {
        const char* what;
        std::vector<E> equations;
        std::vector<double> target;
        bool follows;
        // Compared only where follows is true; the rows that stay open hold a 0 nobody reads.
        double value;
    } cases[] = {
        {"a from a label", {whole, {{1, 0, 0, 0, 0}, 100}}, {1, 0, 0, 0, 0}, true, 100},
        {"c from the whole and two arcs",
         {whole, {{1, 0, 0, 0, 0}, 100}, {{0, 1, 0, 0, 0}, 120}},
         {0, 0, 1, 0, 0},
         true,
         140},
        {"half of b + c, an inscribed angle",
         {whole, {{1, 0, 0, 0, 0}, 100}},
         {0, 0.5, 0.5, 0, 0},
         true,
         130},
        {"c alone is open", {whole, {{1, 0, 0, 0, 0}, 100}}, {0, 0, 1, 0, 0}, false, 0},
        {"x from 2x + 10 on a",
         {whole, {{1, 0, 0, -2, 0}, 10}, {{1, 0, 0, 0, 0}, 100}},
         {0, 0, 0, 1, 0},
         true,
         45},
        {"x and a both unknown", {whole, {{1, 0, 0, -2, 0}, 10}}, {0, 0, 0, 1, 0}, false, 0},
        {"y from two supplementary expressions",
         {{{0.5, 0.5, 0, 0, -3}, 20}, {{0, 0, 0.5, 0, -1}, 4}, whole},
         {0, 0, 0, 0, 1},
         true,
         39},
    };
    for (const auto& c : cases) {
        // No row expects -1, so a call that returned true without setting the value would fail the
        // comparison below.
        double value = -1;
        QString fault;
        EXPECT_EQ(c.follows, Check::determined(c.equations, c.target, value, fault)) << c.what;
        if (c.follows)
            EXPECT_NEAR(c.value, value, 1e-9) << c.what;
        else
            EXPECT_FALSE(fault.isEmpty()) << c.what;
    }
    // Two labels on one arc that disagree.
    double value = 0;
    QString fault;
    // The target is b, not the arc that carries the two labels: a contradiction must be refused
    // even when it lies elsewhere in the system.
    EXPECT_FALSE(Check::determined({whole, {{1, 0, 0, 0, 0}, 100}, {{1, 0, 0, 0, 0}, 90}},
                                   {0, 1, 0, 0, 0}, value, fault));
    // With c unlabelled, b would be open here anyway, so the false result alone does not tell the
    // two refusals apart. The wording of the fault does.
    EXPECT_TRUE(fault.contains(QStringLiteral("contradict"))) << fault.toStdString();
}

// A circle of radius 1000 about the origin, drawn as the topic draws it: points at directions
// (degrees), each with its letter outside, chords by letter pairs, a centre dot, then labels
// at angles (vertex and two arms) or on arcs (from, to counter-clockwise).
class Drawing
{
public:
    // Letters and directions run in parallel: the first letter belongs to the first direction, and
    // so on, so both must have the same length. The directions need not be sorted.
    Drawing(const char* letters, std::initializer_list<double> directions)
        : m_circle(MPoint(0, 0), 1000, CString()), m_letters(letters)
    {
        int i = 0;
        for (double d : directions) {
            m_directions.push_back(d);
            std::unique_ptr<MLabel> letter(makeItalicLabel(m_letters.charAt(i++), 9, 0));
            m_circle.addOuterLabel(*letter, d, 30, MLabel::ModeAlong, CString());
        }
    }
    // Finds the direction through the letter's place in m_letters, so it takes only letters given
    // to the constructor. A vertex inside the circle has no entry there and is passed as a point,
    // to chordTo and letterAt.
    MPoint at(char letter) const
    {
        return m_circle.pointAtAngle(m_directions[size_t(m_letters.indexOf(letter))]);
    }
    // Like the other drawing steps it adds to the circle at once and returns the same object, so a
    // figure can be built in one chain of calls, even on a temporary.
    Drawing& chord(const char* ends)
    {
        m_circle.addElement(new MLineSegment(at(ends[0]), at(ends[1]), CString()));
        return *this;
    }
    Drawing& centre()
    {
        m_circle.addCenterPoint(CString());
        return *this;
    }
    // "?" or an expression such as "2x+5" or a number, at the angle arm-vertex-arm.
    Drawing& atAngle(const char* angle, const char* shown)
    {
        // The middle letter is the vertex: "AVB" is the angle at V between the arms to A and B.
        const MThreePointAngle a(at(angle[0]), at(angle[1]), at(angle[2]), 0);
        const std::unique_ptr<MLabel> label(labelOf(shown));
        m_circle.addAngleLabelFor(*label, a, 80, MLabel::ModeInAngle, CString(), 0);
        return *this;
    }
    Drawing& onArc(const char* arc, const char* shown)
    {
        double a = m_directions[size_t(m_letters.indexOf(arc[0]))];
        double b = m_directions[size_t(m_letters.indexOf(arc[1]))];
        // An arc that passes direction 0 needs its end a full turn further on, or the midpoint
        // falls on the opposite side. For "VB" in inscribedAngle, V is at 270 and B at 40: with
        // 400 the label goes to 335, on the arc. With 40 it would go to 155, which lies on the arc
        // from A to V.
        if (b < a)
            b += 360;
        const std::unique_ptr<MLabel> label(labelOf(shown));
        m_circle.addOuterLabel(*label, (a + b) / 2, 30, MLabel::ModeAlong, CString());
        return *this;
    }
    Drawing& rightAngleAt(const char* angle)
    {
        m_circle.addRightAngleBracket(MThreePointAngle(at(angle[0]), at(angle[1]), at(angle[2]), 0),
                                      1, 255, CString());
        return *this;
    }
    // Takes any point, not a letter, so that a test can also place a dot slightly off the circle
    // and expect a refusal.
    Drawing& dot(const MPoint& p)
    {
        m_circle.addElement(new MPointElement(p));
        return *this;
    }
    // The letter beside a vertex that is not on the circle, away from its angle.
    Drawing& letterAt(char letter, char armA, const MPoint& vertex, char armB)
    {
        // This letter does not enter m_letters, so at() cannot look it up afterwards.
        std::unique_ptr<MLabel> label(makeItalicLabel(letter, 9, 0));
        m_circle.addAngleLabel(*label, at(armA), vertex, at(armB), 30, MLabel::ModeAlong, CString(),
                               0);
        return *this;
    }
    Drawing& chordTo(char from, const MPoint& p)
    {
        m_circle.addElement(new MLineSegment(at(from), p, CString()));
        return *this;
    }
    // Without a find list the statement is just the figure, and what is asked has to come from its
    // labels. With one, a "Find" line and a blank line come before the figure. The result is
    // returned by value, so the test tables can keep it after the temporary Drawing is gone.
    MMathList statement(const MMathList& find = MMathList()) const
    {
        MVerticalList lines;
        if (find.count() > 0) {
            MMathList line(MMathObject("Find "));
            line.append(find);
            lines.addLine(line);
            lines.addLine(MMathObject(" "));
        }
        lines.addLine(MMathObject(static_cast<const MShape&>(m_circle)));
        return MMathList(MMathObject(lines));
    }

private:
    static MLabel* labelOf(const char* shown)
    {
        // The asked mark is not an expression, so it becomes a plain text label instead of going
        // through MExpression. The caller owns the label returned from either branch.
        if (QByteArray(shown) == "?")
            return new MLabel("?", MPoint(0, 0), 0x44, CString());
        return makeExpressionLabel(MExpression(shown), CString(), 9, 0);
    }

    MCircle m_circle;
    CString m_letters;
    // In degrees counter-clockwise, one for each letter of m_letters at the same index.
    std::vector<double> m_directions;
};

MMathList degrees(int value)
{
    // Answers that are angles or arcs carry the degree sign, written here as its UTF-8 bytes; an
    // answer for x is the bare number from number().
    MMathList list{MMathObject(MExpression(value))};
    list.append(MMathObject("\xC2\xB0"));
    return list;
}

MMathList number(int value)
{
    return MMathList(MMathObject(MExpression(value)));
}

// V at the bottom, A and B above: the inscribed angle AVB stands on the 100-degree arc from B
// (40 degrees) to A (140 degrees), so it measures 50.
Drawing inscribedAngle()
{
    // The figure has no measure labels yet. Used as it is, it makes a State question; the other
    // tests add the labels they need. Whatever they add has to agree with the drawn 50 at V and
    // 100 on the arc BA.
    Drawing d("VAB", {270, 140, 40});
    d.chord("VA").chord("VB").centre();
    return d;
}

// The labels in every row fit the same drawing, angle 50 on arc 100. So 2x + 10 = 50 gives x = 20,
// and 3x - 5 = 100 gives x = 35. In the Find rows x comes first: 2(x + 40) = 3x + 70 gives x = 10,
// hence angle 50 and arc 100. The arc AVB runs through V and is 360 - 100 = 260.
TEST(InscribedAnglesCheck, ReadsTheAskedMeasureXAndYOffTheFigure)
{
    const struct
    {
        const char* what;
        MMathList statement;
        Check::Asked asked;
        double expected;
        double expectedY;
    } cases[] = {
        {"the angle from its arc",
         inscribedAngle().atAngle("AVB", "?").onArc("BA", "100").statement(), Check::Measure, 50,
         0},
        {"the arc from its angle",
         inscribedAngle().atAngle("AVB", "50").onArc("BA", "?").statement(), Check::Measure, 100,
         0},
        // Arc A to V is 130, V to B 130: the arc BA is what is left of 360.
        {"the angle from the other two arcs",
         inscribedAngle().onArc("AV", "130").onArc("VB", "130").atAngle("AVB", "?").statement(),
         Check::Measure, 50, 0},
        {"x at the angle", inscribedAngle().atAngle("AVB", "2x+10").onArc("BA", "100").statement(),
         Check::X, 20, 0},
        {"x on the arc", inscribedAngle().atAngle("AVB", "50").onArc("BA", "3x-5").statement(),
         Check::X, 35, 0},
        {"a Find line names the arc",
         inscribedAngle()
             .atAngle("AVB", "x+40")
             .onArc("BA", "3x+70")
             .statement(makeArcMeasureNotation("AB")),
         Check::Measure, 100, 0},
        {"a Find line names the angle",
         inscribedAngle()
             .atAngle("AVB", "x+40")
             .onArc("BA", "3x+70")
             .statement(makeAngleNotation("AVB", true)),
         Check::Measure, 50, 0},
        {"three letters name the long way round",
         inscribedAngle()
             .atAngle("AVB", "x+40")
             .onArc("BA", "3x+70")
             .statement(makeArcMeasureNotation("AVB")),
         Check::Measure, 260, 0},
    };
    for (const auto& c : cases) {
        // A Check keeps its points, equations and target as members, so each row starts with a new
        // one.
        Check check;
        QString fault;
        ASSERT_TRUE(check.readStatement(c.statement, fault))
            << c.what << ": " << fault.toStdString();
        EXPECT_EQ(c.asked, check.asked()) << c.what;
        EXPECT_NEAR(c.expected, check.expectedValue(), 1e-6) << c.what;
        const MMathList right =
            c.asked == Check::X ? number(int(c.expected)) : degrees(int(c.expected));
        // One off in value but in the same form as the right answer, so it must be turned down for
        // its value.
        const MMathList wrong =
            c.asked == Check::X ? number(int(c.expected) + 1) : degrees(int(c.expected) + 1);
        EXPECT_TRUE(check.isRight(right)) << c.what;
        EXPECT_FALSE(check.isRight(wrong)) << c.what;
        EXPECT_TRUE(check.answerFormFault(right).isEmpty()) << c.what;
    }
}

// No arc is labelled, so x and y come from the four angles together. Opposite angles stand on arcs
// that make up the whole circle and add up to 180: 10x + 45 + 5y + 50 = 180 and 12x + 35 + 10y +
// 15 = 180. That is 10x + 5y = 85 and 12x + 10y = 130, which gives x = 5 and y = 7.
TEST(InscribedAnglesCheck, ASystemOnAnInscribedQuadrilateral)
{
    // Arcs 70, 100, 90, 100 clockwise from A at the top: the angles at A, B, C, D are 95, 95, 85,
    // 85. At x = 5 and y = 7: 10x + 45 = 95, 12x + 35 = 95, 5y + 50 = 85, 10y + 15 = 85.
    Drawing d("ABCD", {90, 20, 280, 190});
    d.chord("AB").chord("BC").chord("CD").chord("DA").centre();
    d.atAngle("DAB", "10x+45")
        .atAngle("ABC", "12x+35")
        .atAngle("BCD", "5y+50")
        .atAngle("CDA", "10y+15");
    Check check;
    QString fault;
    ASSERT_TRUE(check.readStatement(d.statement(), fault)) << fault.toStdString();
    EXPECT_EQ(Check::XAndY, check.asked());
    EXPECT_NEAR(5, check.expectedValue(), 1e-9);
    EXPECT_NEAR(7, check.expectedY(), 1e-9);
    auto xy = [](int x, int y) {
        MMathList list(MMathObject(MEquation(MExpression("x"), MExpression(x))));
        list.append(MMathObject(", "));
        list.append(MMathObject(MEquation(MExpression("y"), MExpression(y))));
        return list;
    };
    EXPECT_TRUE(check.isRight(xy(5, 7)));
    // The right numbers under the wrong names must fail, so the values have to be matched to x and
    // y.
    EXPECT_FALSE(check.isRight(xy(7, 5)));
    EXPECT_FALSE(check.isRight(xy(5, 8)));
    EXPECT_TRUE(check.answerFormFault(xy(5, 7)).isEmpty());
}

TEST(InscribedAnglesCheck, AnAngleOnADiameterIsRight)
{
    // AC is a diameter; B lies on one side: the angle at B is marked right, the arc from C to B
    // is 60, so the angle at A is 30.
    Drawing d("ABC", {90, 330, 270});
    d.chord("AB").chord("BC").chord("CA").centre();
    d.rightAngleAt("ABC").onArc("CB", "60").atAngle("BAC", "?");
    Check check;
    QString fault;
    ASSERT_TRUE(check.readStatement(d.statement(), fault)) << fault.toStdString();
    EXPECT_NEAR(30, check.expectedValue(), 1e-6);
}

TEST(InscribedAnglesCheck, StateAnswersFromWhereTheVertexLies)
{
    auto yes = [](const char* angle, const char* arc) {
        MMathList list(MMathObject("Yes; "));
        list.append(makeAngleNotation(angle, true));
        list.append(MMathObject(", "));
        list.append(makeArcNotation(arc, CString()));
        return list;
    };
    const MMathList no(MMathObject("No"));
    {
        Check check;
        QString fault;
        // With no measure label and no Find line, the figure is read as a State question.
        ASSERT_TRUE(check.readStatement(inscribedAngle().statement(), fault))
            << fault.toStdString();
        EXPECT_EQ(Check::State, check.asked());
        EXPECT_TRUE(check.isRight(yes("AVB", "AB")));
        // Both names may be read in either direction.
        EXPECT_TRUE(check.isRight(yes("BVA", "BA")));
        EXPECT_FALSE(check.isRight(no));
        EXPECT_FALSE(check.isRight(yes("VAB", "AB")));  // the vertex is V
        EXPECT_FALSE(check.isRight(yes("AVB", "AV")));  // not its arc
        EXPECT_FALSE(check.isRight(yes("AVB", "AVB"))); // the arc through the vertex
    }
    {
        // Intercepted arc of 200 degrees (B at 350, A at 190): two letters name the other side;
        // the point M on it gives the three-letter name.
        Drawing d("VABM", {270, 190, 350, 90});
        // M is the end of no chord, so the dot is what puts a point under its letter. The
        // intercepted arc runs from 350 through 90 to 190; the two letters AB would name the
        // remaining 160 degrees, on which V lies.
        d.chord("VA").chord("VB").centre().dot(d.at('M'));
        Check check;
        QString fault;
        ASSERT_TRUE(check.readStatement(d.statement(), fault)) << fault.toStdString();
        EXPECT_TRUE(check.isRight(yes("AVB", "AMB")));
        EXPECT_FALSE(check.isRight(yes("AVB", "AB")));
    }
    {
        // The vertex inside the circle, 300 below the centre: not inscribed.
        Drawing d("AB", {140, 40});
        // The radius is 1000, so the vertex is well inside, and both chords end there instead of
        // on the circle.
        const MPoint inside(0, -300);
        d.chordTo('A', inside).chordTo('B', inside).centre().letterAt('V', 'A', inside, 'B');
        Check check;
        QString fault;
        ASSERT_TRUE(check.readStatement(d.statement(), fault)) << fault.toStdString();
        EXPECT_TRUE(check.isRight(no));
        EXPECT_FALSE(check.isRight(yes("AVB", "AB")));
    }
}

// Each row spoils one thing and names a piece of the expected fault, so a figure refused for
// another reason still fails the test. In the contradiction row the arcs of 130 leave 100 for BA:
// 2x + 10 = 100 gives x = 45, while x + 10 = 50 at the angle gives x = 40. The stray dot at 990 is
// 10 short of the radius.
TEST(InscribedAnglesCheck, RefusesFiguresThatDoNotFitTheirLabels)
{
    const struct
    {
        const char* what;
        MMathList statement;
        const char* fault;
    } cases[] = {
        {"an arc labelled 120 where 100 is drawn",
         inscribedAngle().atAngle("AVB", "?").onArc("BA", "120").statement(), "drawn as"},
        {"nothing given", inscribedAngle().atAngle("AVB", "?").statement(), "does not follow"},
        {"x where the labels leave it open", inscribedAngle().atAngle("AVB", "2x+10").statement(),
         "does not follow"},
        {"an expression that is wrong at the answer's x",
         inscribedAngle()
             .atAngle("AVB", "x+10")
             .onArc("AV", "130")
             .onArc("VB", "130")
             .onArc("BA", "2x+10")
             .statement(),
         "contradict"},
        {"a point off the circle", inscribedAngle().dot(MPoint(0, 990)).statement(),
         "off the circle"},
        {"a Find line and a ?",
         inscribedAngle()
             .atAngle("AVB", "?")
             .onArc("BA", "100")
             .statement(makeAngleNotation("AVB", true)),
         "Find line"},
        {"a Find line naming a letter that is not drawn",
         inscribedAngle().onArc("BA", "100").statement(makeAngleNotation("AXB", true)),
         "names nothing"},
    };
    for (const auto& c : cases) {
        Check check;
        QString fault;
        EXPECT_FALSE(check.readStatement(c.statement, fault)) << c.what;
        EXPECT_TRUE(fault.contains(QLatin1String(c.fault)))
            << c.what << ": " << fault.toStdString();
    }
}

TEST(InscribedAnglesCheck, EveryOptionCombinationPassesItsCheck)
{
    // ONDREL_TOPIC_SEEDS asks for a longer run.
    const char* asked = std::getenv("ONDREL_TOPIC_SEEDS");
    // Unset means 2 seeds; text that is not a number reads as 0 and is raised to 1, so the loop
    // below runs at least once. The default makes 4 x 5 x 2 x 2 = 80 questions.
    const int seeds = asked ? std::max(1, std::atoi(asked)) : 2;
    for (int findKind = 0; findKind <= 3; ++findKind) {
        for (int complexity = 0; complexity <= 4; ++complexity) {
            for (int answerFormat : {8, 9}) {
                MInscribedAnglesGenerator set;
                set.typedOptions()->optFindKind = findKind;
                set.typedOptions()->optComplexity = complexity;
                set.optionsFromDialog();
                set.setAnswerFormat(answerFormat);
                // Find kind 0 asks a State question whatever the complexity. For the other kinds
                // complexity 2 asks for x, 4 for x and y, and 0, 1 and 3 for a measure.
                const Check::Asked expected = findKind == 0     ? Check::State
                                              : complexity == 2 ? Check::X
                                              : complexity == 4 ? Check::XAndY
                                                                : Check::Measure;
                for (int seed = 1; seed <= seeds; ++seed) {
                    const QString where = QStringLiteral("find %1 complexity %2 answer %3 seed %4")
                                              .arg(findKind)
                                              .arg(complexity)
                                              .arg(answerFormat)
                                              .arg(seed);
                    // Seeded before every question, not once per generator, so the seed shown in a
                    // failure message is the one its question started from.
                    threadSrand(quint32(seed));
                    std::unique_ptr<MQuestion> question(set.generateQuestion());
                    // Borrowed from question, which keeps ownership. The cast gives null for
                    // another kind of question, and the assertion stops the test before made is
                    // used.
                    auto* made = dynamic_cast<MExpQuestion*>(question.get());
                    ASSERT_TRUE(made) << where.toStdString();
                    const QStringList faults =
                        checkMadeQuestion(QStringLiteral("MInscribedAnglesGenerator"), *made, set,
                                          answerFormat, where);
                    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
                    // The question is read a second time, directly, to compare what it asks with
                    // the options: a question that is right in itself but of the wrong kind would
                    // otherwise go unnoticed here.
                    Check check;
                    QString fault;
                    ASSERT_TRUE(check.read(*made, set, fault)) << fault.toStdString();
                    EXPECT_EQ(expected, check.asked()) << where.toStdString();
                }
            }
        }
    }
}

} // namespace
