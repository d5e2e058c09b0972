// The segment-measures check: x from the pieces' labels by the products of segments, hand-drawn
// figures of the three kinds read back, figures whose labels do not fit refused, and every shape
// of question the topic makes checking out.
#include "CircleSegmentsCheck.h"
#include "OptionSweep.h"
#include "TopicChecks.h"
#include "TopicTestSupport.h"

#include "LabelMakers.h"
#include "MCircle.h"
#include "MCircleSegmentsGenerator.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MVerticalList.h"
#include "NotationBuilders.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Check = CircleSegmentsCheck;

Check::Piece linear(double a, double b)
{
    Check::Piece p;
    p.a = a;
    p.b = b;
    return p;
}

TEST(CircleSegmentsCheck, RootsThatMakeEveryPieceALength)
{
    const struct
    {
        Check::Kind kind;
        std::vector<Check::Piece> pieces;
        std::vector<double> roots;
    } cases[] = {
        // x · 6 = 4 · 3
        {Check::Chords, {linear(1, 0), linear(0, 6), linear(0, 4), linear(0, 3)}, {2}},
        // x² = 4 (4 + 5): -6 is no length
        {Check::TangentSecant, {linear(1, 0), linear(0, 4), linear(0, 5)}, {6}},
        // (x + 1)² = (x - 1)(x - 1 + 12): pseudo-quadratic, x² cancels
        {Check::TangentSecant, {linear(1, 1), linear(1, -1), linear(0, 12)}, {1.5}},
        // 4 (4 + x) = 2 (2 + 2x + 4): linear in x with both sides
        {Check::TwoSecants, {linear(0, 4), linear(1, 0), linear(0, 2), linear(2, 4)}, {}},
        // x (24 - 2x) = 4 · 16: both 4 and 8 make every piece positive
        {Check::Chords, {linear(1, 0), linear(-2, 24), linear(0, 4), linear(0, 16)}, {4, 8}},
        // 3 (3 + x) = 2 (2 + 2) gives x = -1/3: a negative piece
        {Check::TwoSecants, {linear(0, 3), linear(1, 0), linear(0, 2), linear(0, 2)}, {}},
        // the wrong number of pieces
        {Check::Chords, {linear(1, 0), linear(0, 6), linear(0, 4)}, {}},
    };
    int k = 0;
    for (const auto& c : cases) {
        const std::vector<double> roots = Check::fittingRoots(c.kind, c.pieces);
        ASSERT_EQ(c.roots.size(), roots.size()) << k;
        for (std::size_t i = 0; i < roots.size(); ++i)
            EXPECT_NEAR(c.roots[i], roots[i], 1e-9) << k;
        ++k;
    }
}

// Hand-drawn figures on a circle of radius 1500 about the origin. Each label stands 90 units
// beside the middle of its piece; each letter 90 units beyond its point, away from the centre.
struct Drawing
{
    MCircle circle{0, 0, 1500, CString()};

    void line(const MPoint& a, const MPoint& b)
    {
        circle.addElement(new MLineSegment(a, b, CString()));
    }
    void label(const MPoint& a, const MPoint& b, const char* text)
    {
        const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
        const MPoint at((a.x + b.x) / 2 - 90 * dy / length, (a.y + b.y) / 2 + 90 * dx / length);
        MLabel* shown = makeExpressionLabel(MExpression(text), CString(), 9, 0);
        shown->setPlacement(MLabel::Centred);
        shown->setAnchor(at);
        circle.addElement(shown);
    }
    void letter(const MPoint& p, const char* text, const MPoint& from = MPoint(0, 0))
    {
        const double dx = p.x - from.x, dy = p.y - from.y, length = std::hypot(dx, dy);
        const MPoint at(p.x + 90 * dx / length, p.y + 90 * dy / length);
        circle.addElement(new MLabel(text, at, MLabel::Centred, CString()));
    }
    MMathList statement(const char* find = nullptr) const
    {
        MVerticalList lines;
        if (find) {
            MMathList line(MMathObject("Find "));
            line.append(makeSegmentMeasureNotation(CString(find)));
            lines.addLine(line);
            lines.addLine(MMathObject(" "));
        }
        lines.addLine(MMathObject(static_cast<const MShape&>(circle)));
        return MMathList(MMathObject(lines));
    }
};

// Chords AB (y = -900, EA = EB = 1200) and CD (x = 0, EC = 600, ED = 2400) crossing at E:
// 12 · 12 = 6 · 24 at 100 units to one.
const MPoint kA(-1200, -900), kB(1200, -900), kC(0, -1500), kD(0, 1500), kE(0, -900);
Drawing chords(const char* ea, const char* eb, const char* ec, const char* ed, bool letters)
{
    Drawing d;
    d.line(kA, kB);
    d.line(kD, kC);
    d.label(kA, kE, ea);
    d.label(kE, kB, eb);
    d.label(kE, kC, ec);
    d.label(kD, kE, ed);
    if (letters) {
        d.letter(kA, "A");
        d.letter(kB, "B");
        d.letter(kC, "C");
        d.letter(kD, "D");
        d.letter(kE, "E", MPoint(60, -800));
    }
    return d;
}

// From P (0, 2500): the tangent to T (1200, 900), 2000 long, and the secant through the centre,
// A (0, 1500) and B (0, -1500): 8² = 4 · 16 at 250 units to one.
const MPoint kP(0, 2500), kT(1200, 900), kNear(0, 1500), kFar(0, -1500);
Drawing tangentSecant(const char* pt, const char* pa, const char* ab, bool letters)
{
    Drawing d;
    d.line(kT, kP);
    d.line(kP, kFar);
    d.label(kT, kP, pt);
    d.label(kP, kNear, pa);
    d.label(kNear, kFar, ab);
    if (letters) {
        d.letter(kT, "T");
        d.letter(kP, "P", MPoint(0, 0));
        d.letter(kNear, "A", MPoint(-100, 0));
        d.letter(kFar, "B");
    }
    return d;
}

// From P (0, 2500): the secant through the centre (PC 1000, PD 4000) and one with PA 1600 and
// PB 2500: 10 · 40 = 16 · 25 at 100 units to one.
Drawing twoSecants(const char* pc, const char* cd, const char* pa, const char* ab)
{
    const MPoint b(std::sqrt(1500.0 * 1500 - 450.0 * 450), 450);
    const MPoint a(b.x * 1600 / 2500, 2500 + (b.y - 2500) * 1600 / 2500);
    Drawing d;
    d.line(kFar, kP);
    d.line(kP, b);
    d.label(kP, kNear, pc);
    d.label(kNear, kFar, cd);
    d.label(a, kP, pa);
    d.label(b, a, ab);
    return d;
}

MMathList number(const char* shown)
{
    return MMathList(MMathObject(MExpression(shown)));
}

TEST(CircleSegmentsCheck, ReadsEachKindAndFindsTheAnswer)
{
    const struct
    {
        MMathList statement;
        Check::Kind kind;
        double x;
        const char* right;
        const char* wrong;
    } cases[] = {
        {chords("x", "12", "6", "24", false).statement(), Check::Chords, 12, "12", "6"},
        {chords("12", "2x", "6", "x + 18", false).statement(), Check::Chords, 6, "6", "12"},
        {chords("12", "12", "x - 1", "4x - 4", true).statement("CD"), Check::Chords, 7, "30", "7"},
        {chords("x + 5", "12", "6", "24", true).statement("ED"), Check::Chords, 7, "24", "7"},
        {tangentSecant("x", "4", "12", false).statement(), Check::TangentSecant, 8, "8", "4"},
        {tangentSecant("x + 3", "x - 1", "12", true).statement("PB"), Check::TangentSecant, 5, "16",
         "5"},
        {tangentSecant("8", "x", "12", true).statement("AB"), Check::TangentSecant, 4, "12", "4"},
        {twoSecants("10", "x", "16", "9").statement(), Check::TwoSecants, 30, "30", "20"},
        {twoSecants("x", "30", "16", "9").statement(), Check::TwoSecants, 10, "10", "-40"},
    };
    int k = 0;
    for (const auto& c : cases) {
        Check check;
        QString fault;
        ASSERT_TRUE(check.read(c.statement, fault)) << k << " " << fault.toStdString();
        EXPECT_EQ(c.kind, check.kind()) << k;
        EXPECT_NEAR(c.x, check.x(), 1e-9) << k;
        EXPECT_TRUE(check.isRight(number(c.right))) << k;
        EXPECT_FALSE(check.isRight(number(c.wrong))) << k;
        EXPECT_TRUE(check.answerFormFault(number(c.right)).isEmpty()) << k;
        ++k;
    }
    Check check;
    EXPECT_FALSE(check.answerFormFault(number("7.5")).isEmpty());
    EXPECT_FALSE(check.answerFormFault(number("x")).isEmpty());
}

TEST(CircleSegmentsCheck, RefusesFiguresThatDoNotFit)
{
    Drawing offCircle = tangentSecant("x", "4", "12", false);
    offCircle.line(MPoint(0, 0), MPoint(100, 100));
    Drawing unlabelled;
    unlabelled.line(kA, kB);
    unlabelled.line(kD, kC);
    unlabelled.label(kA, kE, "x");
    unlabelled.label(kE, kB, "12");
    unlabelled.label(kE, kC, "6");
    const struct
    {
        MMathList statement;
        const char* fault;
    } cases[] = {
        // x = 10 makes EA 10 where the drawing shows 12: no one scale fits
        {chords("x", "12", "6", "20", false).statement(), "measures"},
        // x (24 - 2x) = 6 · 24 has no root; x · x = x · x holds for every x
        {chords("x", "24 - 2x", "6", "24", false).statement(), "values of x"},
        {chords("x", "x", "x", "x", false).statement(), "values of x"},
        {unlabelled.statement(), "no label"},
        {chords("x", "12", "6", "24", true).statement(), "names points"},
        {chords("x", "12", "6", "24", false).statement("CD"), "carry letters"},
        {chords("x", "12", "6", "24", true).statement("CF"), "no point is named F"},
        {offCircle.statement(), "lines beside"},
        {number("8"), "not a list of lines"},
    };
    int k = 0;
    for (const auto& c : cases) {
        Check check;
        QString fault;
        EXPECT_FALSE(check.read(c.statement, fault)) << k;
        EXPECT_TRUE(fault.contains(QLatin1String(c.fault))) << k << " " << fault.toStdString();
        EXPECT_FALSE(check.isRight(number("12"))) << k;
        ++k;
    }
}

// Every shape of question the options allow, in both answer formats, read back from what it shows.
TEST(CircleSegmentsCheck, EveryShapeOfQuestionChecksOut)
{
    const char kClass[] = "MCircleSegmentsGenerator";
    const struct
    {
        int tangent, chords, secants, pseudo, equation, x;
    } shapes[] = {
        {1, 1, 1, 0, 0, 0}, {1, 1, 1, 1, 0, 1}, {1, 0, 1, 0, 1, 0},
        {1, 1, 1, 0, 1, 1}, {1, 1, 1, 1, 2, 2}, {0, 0, 1, 1, 0, 1},
    };
    int seed = 70;
    for (const auto& s : shapes) {
        for (int find = 0; find < 2; ++find) {
            const int format = find == 0 ? 9 : 8;
            auto set = makeTopicSet(kClass, TopicStart::Defaults, format);
            MCircleSegmentsValues& values = *dynamic_cast<MCircleSegmentsGenerator*>(set.get());
            values.useTangentSecant = s.tangent;
            values.useChords = s.chords;
            values.useTwoSecants = s.secants;
            values.pseudoQuadratic = s.pseudo;
            values.equationType = s.equation;
            values.xExpressions = s.x;
            values.findSegment = find;
            set->optionsToDialog();
            const QString where = QStringLiteral("%1%2%3%4%5%6/%7")
                                      .arg(s.tangent)
                                      .arg(s.chords)
                                      .arg(s.secants)
                                      .arg(s.pseudo)
                                      .arg(s.equation)
                                      .arg(s.x)
                                      .arg(find);
            for (auto& question : makeTopicQuestions(*set, 15, quint32(++seed))) {
                ASSERT_TRUE(question) << where.toStdString();
                const QStringList faults =
                    checkMadeQuestion(QString::fromLatin1(kClass), *question, *set, format, where);
                EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
            }
        }
    }
}

// A quadratic with x in two expressions leaves exactly one x that makes every piece a length.
TEST(CircleSegmentsCheck, QuadraticsInTwoExpressionsHaveOneAnswer)
{
    const char kClass[] = "MCircleSegmentsGenerator";
    for (int kind = 0; kind < 3; ++kind) {
        auto set = makeTopicSet(kClass, TopicStart::Defaults, 9);
        MCircleSegmentsValues& values = *dynamic_cast<MCircleSegmentsGenerator*>(set.get());
        values.useTangentSecant = kind == 0;
        values.useChords = kind == 1;
        values.useTwoSecants = kind == 2;
        values.equationType = MCircleSegmentsValues::Quadratic;
        values.xExpressions = MCircleSegmentsValues::XInTwo;
        set->optionsToDialog();
        const QString where = QStringLiteral("kind %1").arg(kind);
        for (auto& question : makeTopicQuestions(*set, 25, 90 + quint32(kind))) {
            ASSERT_TRUE(question) << where.toStdString();
            const QStringList faults =
                checkMadeQuestion(QString::fromLatin1(kClass), *question, *set, 9, where);
            EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
        }
    }
}

// Lists whose figures once set a letter over a piece's label: the italic letter's ink reached past
// its box into the label beside it.
TEST(CircleSegmentsCheck, LettersKeepClearOfPieceLabels)
{
    const struct
    {
        const char* list;
        int seed;
    } cases[] = {
        {"1,1,0,0,1,1,0,2,1", 40},
    };
    for (const auto& c : cases) {
        OptionList list;
        ASSERT_TRUE(parseOptionList(QLatin1String(c.list), list.values)) << c.list;
        const OptionListResult result =
            checkOptionList(QStringLiteral("MCircleSegmentsGenerator"), list, {c.seed});
        EXPECT_EQ(1, result.questions) << c.list;
        EXPECT_TRUE(result.faults.isEmpty()) << result.faults.join('\n').toStdString();
    }
}

TEST(CircleSegmentsCheck, EveryPresetChecksOut)
{
    const TopicCheckReport report = checkTopic(QStringLiteral("MCircleSegmentsGenerator"), 6);
    EXPECT_GT(report.questions, 0);
    EXPECT_TRUE(report.faults.isEmpty()) << report.faults.join(QLatin1Char('\n')).toStdString();
}

} // namespace
