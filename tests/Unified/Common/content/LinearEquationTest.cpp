// Linear equations: normalising (equal lines compare equal), construction from coefficients,
// slopes and points, the printed forms, the random builders checked against the points and
// values they produce, and the saved forms of the line classes.
#include "ArchiveTestSupport.h"

#include "CArchive.h"
#include "CRuntimeClass.h"
#include "MException.h"
#include "MExpression.h"
#include "MLinearEquation.h"
#include "MLinearInequality.h"
#include "MOrderedPair.h"
#include "MSciNumber.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>

namespace {

using E = MExpression;

struct Coefficients
{
    int a;
    int b;
    int c;
};

// Calls normalize() itself, so the tables can start from raw coefficients without relying on the
// constructor to reduce them.
MLinearEquation normalised(int a, int b, int c)
{
    MLinearEquation line(a, b, c);
    line.normalize();
    return line;
}

::testing::AssertionResult hasCoefficients(const MLinearEquation& line, Coefficients want)
{
    if (line.a() == want.a && line.b() == want.b && line.c() == want.c)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << line.a() << "x + " << line.b() << "y = " << line.c() << ", wanted " << want.a << ", "
           << want.b << ", " << want.c;
}

MOrderedPair point(int x, int y)
{
    return MOrderedPair(E(x), E(y));
}

CString textOf(const MEquation& equation)
{
    return equation.toString();
}

// The value of the expression at (x, y); false when it has none.
bool valueAt(const E& e, double x, double y, double& out)
{
    // Works on a copy because substitute() changes the expression in place. x is replaced first,
    // which leaves y as the one variable for evaluate() to fill in.
    E copy(e);
    copy.substitute('x', E(x), 0);
    return copy.evaluate(out, 'y', y);
}

// The equation holds at (x, y) within 1e-9.
bool holdsAt(const MEquation& equation, double x, double y)
{
    // A side that has no value at the point counts as the equation not holding there.
    double left = 0;
    double right = 0;
    if (!valueAt(equation.leftSide(), x, y, left) || !valueAt(equation.rightSide(), x, y, right))
        return false;
    return std::fabs(left - right) < 1e-9;
}

// The bare record as serialize() writes it, with no class name in front. The last part of
// SavedForms uses writeObject() for the named form.
QByteArray body(CObject& object)
{
    return storedBytes([&](CArchive& ar) { object.serialize(ar); });
}

// Loads over whatever the object held before. Exceptions from damaged or newer data pass through
// to the caller, which the EXPECT_THROW checks rely on.
template <class T> void loadBody(T& object, const QByteArray& bytes)
{
    LoadingArchive in(bytes);
    object.serialize(in.archive);
}

} // namespace

TEST(LinearEquationTest, NormaliseDividesByTheCommonFactorAndFixesTheSign)
{
    struct Case
    {
        Coefficients in;
        Coefficients out;
    };
    // The sign follows a, or b when a is 0, and never c alone. So -2, 4, -6 is divided by 2 to -1,
    // 2, -3 and then negated to 1, -2, 3, while 0, -6, 9 becomes 0, 2, -3 with a negative
    // constant. INT_MIN can be reduced when it divides out, but with b = 1 the factor is 1 and its
    // negation does not fit an int.
    const Case cases[] = {
        {{4, 6, 8}, {2, 3, 4}},
        {{-3, 0, 0}, {1, 0, 0}}, // the same line as 3x + 0y = 0
        {{3, 0, 0}, {1, 0, 0}},
        {{0, -4, 0}, {0, 1, 0}}, // the same line as 0x + 4y = 0
        {{0, 4, 0}, {0, 1, 0}},
        {{0, 0, 5}, {0, 0, 5}}, // gcd with 0 is 1: left alone
        {{0, 0, 0}, {0, 0, 0}},
        {{-2, 4, -6}, {1, -2, 3}},
        {{0, -6, 9}, {0, 2, -3}},
        {{6, 0, -9}, {2, 0, -3}},
        {{-4, -6, 0}, {2, 3, 0}},
        {{5, -7, 3}, {5, -7, 3}},
        {{INT_MIN, 0, 0}, {1, 0, 0}},
        {{INT_MIN, 1, 0}, {INT_MIN, 1, 0}}, // no positive counterpart: the sign stays
    };
    for (const Case& c : cases)
        EXPECT_TRUE(hasCoefficients(normalised(c.in.a, c.in.b, c.in.c), c.out))
            << c.in.a << " " << c.in.b << " " << c.in.c;

    // Both sides reduce to 1, 0, 0, so lines that differ by a negative factor compare equal too.
    EXPECT_EQ(normalised(-3, 0, 0), normalised(6, 0, 0));
    EXPECT_EQ(normalised(0, -4, 0), normalised(0, 7, 0));
    EXPECT_EQ(normalised(2, -1, 0), normalised(-6, 3, 0));
    // Only the sign of b differs, but the slopes are 2 and -2, so these must stay apart.
    EXPECT_NE(normalised(2, -1, 0), normalised(2, 1, 0));
}

TEST(LinearEquationTest, EqualityIgnoresTheConstantOfTheEmptyLine)
{
    // With a and b both 0 the constant plays no part in the comparison. As soon as a is not 0, as
    // in the next check, it counts again.
    EXPECT_EQ(MLinearEquation(0, 0, 3), MLinearEquation(0, 0, 7));
    EXPECT_NE(MLinearEquation(1, 0, 3), MLinearEquation(1, 0, 7));
    MLinearEquation copy;
    copy = MLinearEquation(1, 2, 3);
    int a = 0;
    int b = 0;
    int c = 0;
    copy.getCoefficients(a, b, c);
    // Packs the three values into decimal digits, so 1, 2, 3 gives 123 and any swapped pair gives
    // another number.
    EXPECT_EQ(a * 100 + b * 10 + c, 123);
}

TEST(LinearEquationTest, BuiltFromExpressionsSlopesAndPoints)
{
    struct Case
    {
        const char* what;
        MLinearEquation line;
        Coefficients want;
    };
    // Fractions are cleared and the result is normalised: 1/2, 1/3, 1 times 6 is 3, 2, 6, and
    // -1/2, 1/4, 1/2 times 4 is -2, 1, 2, which is negated to 2, -1, -2. Slope -2/3 with intercept
    // 1 means 2/3 x + y = 1, hence 2, 3, 3. An undefined slope gives the vertical line x = 0 and
    // the intercept is ignored. Coefficients that are not rational numbers give the empty line.
    const Case cases[] = {
        {"1/2, 1/3, 1", MLinearEquation(E("1/2"), E("1/3"), E(1)), {3, 2, 6}},
        {"-1/2, 1/4, 0.5", MLinearEquation(E("-1/2"), E("1/4"), E(0.5)), {2, -1, -2}},
        {"points (1,2) (3,6)", MLinearEquation(point(1, 2), point(3, 6)), {2, -1, 0}},
        {"points (4,1) (4,-3)", MLinearEquation(point(4, 1), point(4, -3)), {1, 0, 4}},
        {"points (0,5) (2,5)", MLinearEquation(point(0, 5), point(2, 5)), {0, 1, 5}},
        {"points (-1,0) (1,1)", MLinearEquation(point(-1, 0), point(1, 1)), {1, -2, -1}},
        {"slope 0, intercept 5", MLinearEquation(E(0), E(5)), {0, 1, 5}},
        {"slope -2/3, intercept 1", MLinearEquation(E("-2/3"), E(1)), {2, 3, 3}},
        {"undefined slope", MLinearEquation(E(1) / E(0), E(5)), {1, 0, 0}},
        {"variable coefficient", MLinearEquation(E("x"), E(1), E(2)), {0, 0, 0}},
        {"irrational coefficient", MLinearEquation(E("sqrt(2)"), E(1), E(2)), {0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(hasCoefficients(c.line, c.want)) << c.what;

    // A refused setFromExpressions() returns false and keeps the old coefficients, unlike the
    // constructor, which ends up with 0, 0, 0 for such input.
    MLinearEquation kept(3, 4, 5);
    EXPECT_FALSE(kept.setFromExpressions(E("y"), E(1), E(1)));
    EXPECT_FALSE(kept.setFromExpressions(E(1), E("pi + e"), E(1)));
    EXPECT_TRUE(hasCoefficients(kept, {3, 4, 5}));
}

TEST(LinearEquationTest, PrintedForms)
{
    struct Case
    {
        MLinearEquation line;
        const char* standard;
        const char* slopeIntercept;
    };
    // A vertical line has no slope-intercept form, so it is solved for x instead: 2x = 3 becomes x
    // = 3 / 2. In the last row x - 2y = -1 is divided by -2, which gives both halves a plus sign.
    const Case cases[] = {
        {MLinearEquation(point(1, 2), point(3, 6)), "2x - y = 0", "y = 2x"},
        {MLinearEquation(1, 0, 4), "x = 4", "x = 4"},
        {MLinearEquation(2, 0, 3), "2x = 3", "x = 3 / 2"},
        {MLinearEquation(0, 1, 5), "y = 5", "y = 5"},
        {MLinearEquation(1, -2, -1), "x - 2y = -1", "y = (x / 2) + (1 / 2)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(textOf(c.line.standardFormEquation()), CString(c.standard)) << c.standard;
        EXPECT_EQ(textOf(c.line.toSlopeInterceptEquation()), CString(c.slopeIntercept))
            << c.standard;
    }
    // The optional expression takes the place of x on the right side.
    const E t("t");
    EXPECT_EQ(textOf(MLinearEquation(2, -1, 0).toSlopeInterceptEquation(&t)), CString("y = 2t"));

    struct PointCase
    {
        MLinearEquation line;
        MOrderedPair at;
        const char* text;
    };
    // Subtracting a negative coordinate prints as a plus, and a slope of 1 is left out, so (-3,
    // -2) gives y + 2 = x + 3. A horizontal line keeps only its y side against 0, and a vertical
    // one only its x side.
    const PointCase pointCases[] = {
        {MLinearEquation(2, -1, 0), point(1, 2), "y - 2 = 2 (x - 1)"},
        {MLinearEquation(1, -1, -1), point(-3, -2), "y + 2 = x + 3"},
        {MLinearEquation(0, 1, 5), point(4, 5), "y - 5 = 0"},
        {MLinearEquation(1, 0, 4), point(4, 1), "0 = x - 4"},
    };
    for (const PointCase& c : pointCases)
        EXPECT_EQ(textOf(c.line.pointSlopeEquation(c.at)), CString(c.text)) << c.text;
}

TEST(LinearEquationTest, EquivalentEquationsHoldOnTheLineOnly)
{
    const Coefficients lines[] = {{2, -1, 0}, {3, 4, 12}, {1, 0, 4}, {0, 1, -3}, {5, -2, 7}};
    for (quint32 seed : {15u, 210u, 4210u}) {
        // A fixed seed makes the sequence repeatable, and the failure messages name it so that a
        // failing run can be reproduced.
        threadSrand(seed);
        for (const Coefficients& l : lines) {
            const MLinearEquation line(l.a, l.b, l.c);
            for (int i = 0; i < 40; ++i) {
                const MEquation equation = line.equivalentEquation();
                // Two points on the line and one off it, computed from the coefficients.
                const double x0 = l.b != 0 ? 1.0 : double(l.c) / l.a;
                // For 2x - y = 0 this gives y0 = (0 - 2) / -1 = 2, and y1 = -4 at x1 = -2. When b
                // is 0 the division is impossible, so x stays at c / a and two arbitrary values of
                // y are used.
                const double y0 = l.b != 0 ? (l.c - l.a * x0) / l.b : 2.0;
                const double x1 = l.b != 0 ? -2.0 : x0;
                const double y1 = l.b != 0 ? (l.c - l.a * x1) / l.b : -5.0;
                EXPECT_TRUE(holdsAt(equation, x0, y0))
                    << "seed " << seed << ": " << textOf(equation).text();
                EXPECT_TRUE(holdsAt(equation, x1, y1))
                    << "seed " << seed << ": " << textOf(equation).text();
                // The step changes ax + by by 1.5 times (a + b), so the point leaves the line only
                // if a + b is not 0. That is true of every row in the table; a line such as x - y
                // = 0 would need another step.
                EXPECT_FALSE(holdsAt(equation, x0 + 1.5 * (l.a != 0), y0 + 1.5 * (l.b != 0)))
                    << "seed " << seed << ": " << textOf(equation).text();
            }
        }
    }
}

TEST(LinearEquationTest, RelatedLinesAreNeverEmpty)
{
    // The row 0, 0, 5 is an empty line on purpose: even from that the result must have an x or a y
    // term.
    const Coefficients lines[] = {{2, -1, 0}, {0, 0, 5}, {0, 1, 0}, {1, 0, 4}, {3, 4, 12}};
    for (quint32 seed : {1u, 77u, 4210u}) {
        threadSrand(seed);
        for (const Coefficients& l : lines) {
            const MLinearEquation line(l.a, l.b, l.c);
            for (bool mode : {false, true}) {
                for (int i = 0; i < 200; ++i) {
                    const MLinearEquation related = line.relatedEquation(mode);
                    EXPECT_TRUE(related.a() != 0 || related.b() != 0)
                        << "seed " << seed << " mode " << mode;
                    MLinearEquation again = related;
                    // Normalising once more must change nothing, which shows that the related line
                    // was already in its reduced form.
                    again.normalize();
                    EXPECT_TRUE(hasCoefficients(again, {related.a(), related.b(), related.c()}));
                }
            }
        }
    }
}

TEST(LinearEquationTest, RandomLinesPassThroughTheirPoints)
{
    for (quint32 seed : {3u, 1408u, 99u}) {
        threadSrand(seed);
        // At 0 the line may be neither vertical nor horizontal, and at 100 it must be one of the
        // two. At 50 both kinds are allowed, so only the general checks apply.
        for (int special : {0, 50, 100}) {
            for (bool throughYAxis : {false, true}) {
                for (int i = 0; i < 100; ++i) {
                    MOrderedPair p;
                    MOrderedPair q;
                    // p and q are filled in by the call and must be two different points of the
                    // returned line.
                    const MLinearEquation line = randomLine(p, q, special, throughYAxis, 6);
                    double px = 0, py = 0, qx = 0, qy = 0;
                    ASSERT_TRUE(p.x().evaluate(px) && p.y().evaluate(py));
                    ASSERT_TRUE(q.x().evaluate(qx) && q.y().evaluate(qy));
                    EXPECT_FALSE(px == qx && py == qy) << "seed " << seed;
                    EXPECT_TRUE(line.a() != 0 || line.b() != 0) << "seed " << seed;
                    // An exact comparison of doubles: the coordinates have to evaluate without any
                    // rounding error for this to hold.
                    EXPECT_EQ(line.a() * px + line.b() * py, line.c()) << "seed " << seed;
                    EXPECT_EQ(line.a() * qx + line.b() * qy, line.c()) << "seed " << seed;
                    EXPECT_LE(std::fabs(px), 6);
                    EXPECT_LE(std::fabs(qy), 6);
                    if (special == 0) {
                        EXPECT_NE(px, qx);
                        EXPECT_NE(py, qy);
                        // The first point is required to lie on the y axis only for ordinary
                        // lines; the special ones are not held to it here.
                        if (throughYAxis) {
                            EXPECT_EQ(px, 0);
                        }
                    }
                    if (special == 100) {
                        // As the points differ, exactly one coordinate is shared, which makes the
                        // line vertical or horizontal.
                        EXPECT_TRUE(px == qx || py == qy);
                    }
                }
            }
        }
    }
}

TEST(LinearEquationTest, RandomLineWithoutRoomGivesUpPromptly)
{
    threadSrand(5);
    for (int special : {0, 100}) {
        for (int i = 0; i < 20; ++i) {
            MOrderedPair p;
            MOrderedPair q;
            // A bound of 0 leaves (0, 0) as the only point, so two different ones can't be found.
            // The search must end by itself and return the empty line; a search without a limit
            // would hang the test here.
            const MLinearEquation line = randomLine(p, q, special, false, 0);
            EXPECT_TRUE(hasCoefficients(line, {0, 0, 0}));
        }
    }
    EXPECT_TRUE(hasCoefficients(randomLineEquation(0, true, 0), {0, 0, 0}));
}

TEST(LinearEquationTest, RandomSlopes)
{
    threadSrand(42);
    int undefined = 0;
    int zero = 0;
    for (int i = 0; i < 300; ++i) {
        const E ordinary = randomSlope(0);
        double v = 0;
        ASSERT_TRUE(ordinary.isLegal());
        ASSERT_TRUE(ordinary.evaluate(v));
        // Ordinary slopes are defined, not 0, and between 1/5 and 5 in size. The small margin on
        // the lower limit allows for rounding when 1/5 is evaluated.
        EXPECT_NE(v, 0);
        EXPECT_LE(std::fabs(v), 5);
        EXPECT_GE(std::fabs(v), 0.2 - 1e-12);

        const E special = randomSlope(100);
        // An undefined slope comes back as an expression that is not legal, so this is tested
        // before the value is compared with 0. Anything else is a failure at 100.
        if (!special.isLegal())
            ++undefined;
        else if (special.equalsInteger(0))
            ++zero;
        else
            ADD_FAILURE() << special.toString().text();
    }
    // Both kinds must turn up more than 100 times in 300 draws, so neither may crowd out the
    // other. The fixed seed keeps the counts the same from run to run.
    EXPECT_GT(undefined, 100);
    EXPECT_GT(zero, 100);
}

TEST(LinearEquationTest, SavedForms)
{
    MLinearEquation line(2, -1, 7);
    // The schema number 1 comes first, then a, b and c, four bytes each with the low byte first.
    // The cast writes -1 as FFFFFFFF.
    EXPECT_EQ(hexOf(body(line)), hexOf(le32(1) + le32(2) + le32(quint32(-1)) + le32(7)));
    MLinearEquation loaded;
    loadBody(loaded, body(line));
    EXPECT_TRUE(hasCoefficients(loaded, {2, -1, 7}));

    MLinearInequality inequality(MLinearEquation(1, 2, 3), 70);
    // The 16 bytes of the line come first with their own schema number, followed by the
    // inequality's schema number and its relation.
    EXPECT_EQ(hexOf(body(inequality)),
              hexOf(le32(1) + le32(1) + le32(2) + le32(3) + le32(1) + le32(70)));
    MLinearInequality loadedInequality;
    // The default differs from the saved 70, so the check after loading proves that the relation
    // was really read.
    EXPECT_EQ(loadedInequality.relation(), 40);
    loadBody(loadedInequality, body(inequality));
    EXPECT_TRUE(hasCoefficients(loadedInequality, {1, 2, 3}));
    EXPECT_EQ(loadedInequality.relation(), 70);

    MSciNumber number(2.5, -3);
    QByteArray bytes = body(number);
    EXPECT_EQ(bytes.size(), 16);
    MSciNumber loadedNumber;
    loadBody(loadedNumber, bytes);
    EXPECT_EQ(loadedNumber.value(), 2.5);
    EXPECT_EQ(loadedNumber.integer(), -3);

    // Newer schemas and every truncation throw.
    for (CObject* object : std::initializer_list<CObject*>{&line, &inequality, &number}) {
        const QByteArray full = body(*object);
        // Creating the object through its runtime class lets one loop cover all three types.
        std::unique_ptr<CObject> fresh(object->runtimeClass()->createObject());
        // Every proper prefix is tried, from no bytes up to all but the last. The same object is
        // used again after each failed load.
        for (int cut = 0; cut < full.size(); ++cut)
            EXPECT_THROW(loadBody(*fresh, full.left(cut)), MArchiveException)
                << object->runtimeClass()->className().text() << " cut " << cut;
        QByteArray future = full;
        // Byte 0 is the low byte of the leading schema number, so this turns schema 1 into 2.
        future[0] = 2;
        EXPECT_THROW(loadBody(*fresh, future), MLoadingFutureVersionException);
    }
    QByteArray future = body(inequality);
    // Offset 16 is just past the line's four values and hits the inequality's own schema number.
    // The loop above changed only the one at the start, so both levels are checked.
    future[16] = 2;
    EXPECT_THROW(loadBody(loadedInequality, future), MLoadingFutureVersionException);

    // Written and read back by class name.
    const QByteArray tagged = storedBytes([&](CArchive& ar) { ar.writeObject(&inequality); });
    LoadingArchive in(tagged);
    // The line class is asked for, but the stored name decides what is created: the object must
    // come back as the derived inequality with its relation intact. The unique_ptr takes over the
    // new object.
    std::unique_ptr<CObject> back(in.archive.readObject(&MLinearEquation::classRecord));
    auto* backInequality = dynamic_cast<MLinearInequality*>(back.get());
    ASSERT_NE(backInequality, nullptr);
    EXPECT_EQ(backInequality->relation(), 70);
    EXPECT_EQ(findRuntimeClass("MLinearEquation"), &MLinearEquation::classRecord);
    EXPECT_EQ(findRuntimeClass("MSciNumber"), &MSciNumber::classRecord);
}
