// Equations and inequalities: reading from text, text forms, relation queries, fingerprints,
// the numeric test, isolating a variable, drawing and the archive form.
#include "ArchiveTestSupport.h"
#include "RecordingPaintDevice.h"

#include "CArchive.h"
#include "Fonts.h"
#include "MEquation.h"
#include "MException.h"
#include "MExpression.h"
#include "MInequality.h"
#include "MOrderedPair.h"
#include "PainterSetup.h"
#include "RandomNumbers.h"

#include <QPainter>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using E = MExpression;

E letter(char c)
{
    // The second argument is the power, so this is the bare letter; MTerm('x', 2) further down
    // gives x^2.
    return E(MTerm(c, 1));
}

// The check is non-fatal: if e has no number at this value, the failure is reported with the text
// of e and the caller still gets whatever is in out, so a second mismatch may follow.
double valueAt(const E& e, char variable, double value)
{
    double out = 0;
    EXPECT_TRUE(e.evaluate(out, variable, value)) << e.toString().text();
    return out;
}

// One template serves MEquation and MInequality; both must have the archive operator <<, and
// loadRelation needs the matching >>.
template <class T> QByteArray storedRelation(const T& relation)
{
    return storedBytes([&](CArchive& ar) { ar << relation; });
}

// Exceptions from the reading operator pass straight through to the caller, which the tests for
// damaged and newer streams rely on.
template <class T> void loadRelation(T& relation, const QByteArray& bytes)
{
    LoadingArchive in(bytes);
    in.archive >> relation;
}

QStringList textsDrawn(const MPrintable& item)
{
    // The device is declared before the painter so that the painter is destroyed first; a QPainter
    // must not outlive the device it paints on.
    RecordingPaintDevice device;
    QPainter painter(&device);
    setUpPainter(&painter, 0, 1.0);
    // draw advances the pen, so it needs a variable of its own here; its final position is not
    // used.
    QPoint pen(0, -1000);
    MExtent drawn;
    item.draw(drawn, &painter, pen, false);
    QStringList texts;
    // The runs are listed in the order they were drawn, so comparing lists also checks the
    // left-to-right order of the pieces.
    for (const RecordingPaintDevice::TextRecord& record : device.texts())
        texts << record.text;
    return texts;
}

// The run the relation's sign is drawn as: blank, symbol, blank in the Symbol font.
QString signRun(int symbolCode)
{
    // The expected run goes through textForDrawing with the symbol font, so the expectation
    // carries the same character mapping as a run drawn in that font.
    const QFont symbolFont = toSymbolFont(*baseFont(), false);
    return textForDrawing(symbolFont, " " + symbolText(symbolCode) + " ");
}

} // namespace

// ---- reading from text ----

TEST(EquationText, SplitsAtTheOneEqualsSignOutsideGroups)
{
    // An equals sign inside parentheses, brackets or quotes does not split: "f(a=b)=c" is cut at
    // the second sign and its right side is c. With two signs outside groups, as in "a=b=c", or
    // with none, as in "x", the result is the default 0 = 0.
    const struct
    {
        const char* typed;
        const char* debug; // empty: only the right side is checked, the left does not parse
        const char* right;
    } cases[] = {
        {"x=3", "x = 3", "3"},   {"x = 3", "x = 3", "3"}, {"y=2x+1", "y = 2x + 1", "2x+1"},
        {"f(a=b)=c", "", "c"},   {"[a=b]=c", "", "c"},    {"\"a=b\"=c", "", "c"},
        {"a=b=c", "0 = 0", "0"}, {"x", "0 = 0", "0"},     {"", "0 = 0", "0"},
    };
    for (const auto& c : cases) {
        const MEquation equation(c.typed);
        if (*c.debug)
            EXPECT_STREQ(equation.toString().text(), c.debug) << c.typed;
        else
            EXPECT_FALSE(equation.leftSide().isValid()) << c.typed;
        // The right side must match the expression read from its text alone, so the split may not
        // carry over blanks or parts of the left side.
        EXPECT_TRUE(equation.rightSide().isIdentical(E(c.right))) << c.typed;
    }
}

TEST(InequalityText, FindsTheFirstSignAfterTheFirstCharacter)
{
    // The codes are 40 for <, 50 for >, 60 for <=, 70 for >= and 100 for <>. In "x=<3" the sign
    // found is the <, which leaves "x=" on the left and makes the inequality invalid. In "<3" the
    // sign is the first character and is passed over, so the default 0 <= 0 remains. In "x<" the
    // missing right side reads as 0.
    const struct
    {
        const char* typed;
        int relation;
        const char* debug; // empty: the left side does not parse
        bool valid;
    } cases[] = {
        {"x<>3", 100, "x <> 3", true},
        {"x <= 3", 60, "x <= 3", true},
        {"x >= 1/2", 70, "x >= 1 / 2", true},
        {"2x+1>5", 50, "2x + 1 > 5", true},
        {"x=<3", 40, "", false},
        {"<3", 60, "0 <= 0", true},
        {"x<", 40, "x < 0", true},
        {"x", 60, "0 <= 0", true},
        {"x=3", 60, "0 <= 0", true},
    };
    for (const auto& c : cases) {
        const MInequality inequality(c.typed);
        EXPECT_EQ(inequality.relation(), c.relation) << c.typed;
        if (*c.debug) {
            EXPECT_STREQ(inequality.toString().text(), c.debug) << c.typed;
        }
        // Validity is separate from finding a sign: "x=<3" has relation 40 and is still invalid,
        // while text without a usable sign gives the valid default.
        EXPECT_EQ(inequality.isValid(), c.valid) << c.typed;
    }
}

// ---- text forms ----

TEST(RelationText, LatexAsciiMathDebugAndTypedForms)
{
    // LaTeX needs a blank after a command when a letter follows, hence "a\lt b" but "x\le3", where
    // the digit ends the command. The typed form puts parentheses round a compound side only: 2x +
    // 1 gets them, 5 does not.
    const struct
    {
        const char* typed;
        bool equation;
        const char* latex;
        const char* ascii;
        const char* input;
    } cases[] = {
        {"x=3", true, "x=3", "x=3", "[x = 3]"},
        {"x/2=y/3", true, "\\frac x2=\\frac y3", "x/2=y/3", "[(x / 2) = (y / 3)]"},
        {"x<=3", false, "x\\le3", "xlt=3", "[x <= 3]"},
        {"a<b", false, "a\\lt b", "altb", "[a < b]"},
        {"x<>3", false, "x\\ne3", "x!=3", "[x <> 3]"},
        {"x>=1/2", false, "x\\ge\\frac12", "x>=1/2", "[x >= (1 / 2)]"},
        {"2x+1>5", false, "2x+1>5", "2x+1>5", "[(2x + 1) > 5]"},
    };
    for (const auto& c : cases) {
        // Both objects are built from each text, whichever kind it is; the equation flag then
        // picks the one that is compared.
        MEquation equation(c.typed);
        MInequality inequality(c.typed);
        // The two classes have no common type for the conditional operator, so one branch is cast
        // to the base and the other converts to it.
        const MPrintable& relation =
            c.equation ? static_cast<const MPrintable&>(equation) : inequality;
        const CString input = c.equation ? equation.inputText() : inequality.inputText();
        EXPECT_STREQ(relation.text(0).text(), c.latex) << c.typed;
        EXPECT_STREQ(relation.text(1).text(), c.ascii) << c.typed;
        // Form 0 is wrapped in \( and \), form 1 in backticks; the text between them must be
        // exactly what text() gives.
        EXPECT_STREQ(relation.delimitedText(0).text(),
                     ("\\(" + std::string(c.latex) + "\\)").c_str());
        EXPECT_STREQ(relation.delimitedText(1).text(), ("`" + std::string(c.ascii) + "`").c_str());
        EXPECT_STREQ(input.text(), c.input) << c.typed;
        // The typed form reads back as the same relation.
        if (c.equation) {
            // Taking length - 2 characters from index 1 strips the outer brackets: "[x = 3]" has 7
            // characters, and the 5 kept are "x = 3".
            const CString inner = input.mid(1, input.length() - 2);
            const MEquation reread(inner.text());
            EXPECT_TRUE(equalExpressionPair(reread.leftSide(), reread.rightSide(),
                                            equation.leftSide(), equation.rightSide()))
                << c.typed;
        } else {
            // The parentheses round compound sides stay in, so "(2x + 1) > 5" has to read back
            // equal to the inequality made from "2x+1>5".
            const CString inner = input.mid(1, input.length() - 2);
            EXPECT_TRUE(MInequality(inner.text()).isEqual(inequality)) << c.typed;
        }
    }
}

TEST(RelationText, UnknownRelationAndInvalidSidesHaveNoText)
{
    // 7 is not one of the relation codes, and the constructor turns it into NoRelation instead of
    // keeping it. Both sides are valid, so the missing text and the invalid state come from the
    // relation alone.
    const MInequality unknown(letter('x'), 7, E(3));
    EXPECT_EQ(unknown.relation(), MInequality::NoRelation);
    EXPECT_FALSE(unknown.isValid());
    EXPECT_FALSE(unknown.hasText(0));
    EXPECT_FALSE(unknown.hasText(1));
    EXPECT_STREQ(unknown.toString().text(), "Error with type.");
    EXPECT_STREQ(unknown.delimitedText(2).text(), "");
    EXPECT_EQ(unknown.hashValue(), -1);
    // Drawing still shows both sides, with a question mark between blanks in place of the sign,
    // although the text forms are empty.
    EXPECT_EQ(textsDrawn(unknown), (QStringList{"x", " ? ", "3"}));

    // Here the relation is known but a side does not parse, and that alone is enough to leave the
    // relation without text.
    EXPECT_FALSE(MInequality("x=<3").hasText(0));
    EXPECT_FALSE(MEquation("f(a=b)=c").hasText(1));
    EXPECT_TRUE(MEquation("x=3").hasText(1));
}

TEST(RelationDraw, SidesAroundTheSignInTheSymbolFont)
{
    EXPECT_EQ(textsDrawn(MEquation("x=3")), (QStringList{"x", signRun(13), "3"}));
    // Each pair links a relation code to the symbol code its sign is drawn with; the equals sign
    // of an equation, checked above, uses 13.
    const struct
    {
        int relation;
        int symbol;
    } signs[] = {{40, 15}, {50, 14}, {60, 3}, {70, 4}, {100, 78}};
    for (const auto& s : signs) {
        const MInequality inequality(letter('x'), s.relation, E(3));
        EXPECT_EQ(textsDrawn(inequality), (QStringList{"x", signRun(s.symbol), "3"})) << s.relation;
        // Measuring gives the extent drawing gives.
        const MExtent measured = inequality.measure();
        RecordingPaintDevice device;
        QPainter painter(&device);
        setUpPainter(&painter, 0, 1.0);
        // Starting at x = 0 makes the pen's final x equal to the distance advanced, which must be
        // the measured width.
        QPoint pen(0, 0);
        MExtent drawn;
        inequality.draw(drawn, &painter, pen, false);
        EXPECT_EQ(drawn.width(), measured.width());
        EXPECT_EQ(pen.x(), measured.width());
    }
}

// ---- queries ----

TEST(InequalityQueries, FlipDirectionAndEquality)
{
    // Flipping maps 40 to 50 and 60 to 70 and back, while 100 stays itself. The direction is 1 for
    // the two "less" signs and 0 for the two "greater" ones.
    const struct
    {
        int relation;
        int flipped;
        int direction; // -1: none
        bool inclusive;
    } cases[] = {
        {40, 50, 1, false}, {50, 40, 0, false},    {60, 70, 1, true},
        {70, 60, 0, true},  {100, 100, -1, false},
    };
    // The two sides differ, so a flip that changed the sign without swapping the sides would be
    // noticed.
    const E a = letter('a');
    const E b = E(2) * letter('b');
    for (const auto& c : cases) {
        MInequality inequality(a, c.relation, b);
        const MInequality original(inequality);
        // 7 is neither of the values direction() stores, so finding it afterwards shows that the
        // argument was left alone when there is no direction.
        int isLess = 7;
        EXPECT_EQ(inequality.direction(isLess), c.direction >= 0) << c.relation;
        EXPECT_EQ(isLess, c.direction >= 0 ? c.direction : 7) << c.relation;
        EXPECT_EQ(inequality.isInclusive(), c.inclusive);
        // A flip swaps the sides and mirrors the sign together: a < b becomes b > a.
        inequality.flip();
        EXPECT_EQ(inequality.relation(), c.flipped);
        EXPECT_TRUE(inequality.leftSide().isIdentical(b));
        EXPECT_TRUE(inequality.rightSide().isIdentical(a));
        // The mirrored inequality says the same but is not equal; its fingerprint agrees.
        EXPECT_FALSE(inequality.isEqual(original)) << c.relation;
        EXPECT_EQ(inequality.hashValue(), original.hashValue()) << c.relation;
        // A second flip restores both sign and sides, so the result equals the copy taken before
        // the first.
        inequality.flip();
        EXPECT_TRUE(inequality.isEqual(original)) << c.relation;
    }
}

TEST(RelationFingerprint, MirroredRelationsAgree)
{
    const E a = E(3) * letter('x');
    const E b = E(5) + letter('y');
    EXPECT_EQ(MEquation(a, b).hashValue(), MEquation(b, a).hashValue());
    // Swapping the sides keeps the fingerprint, but replacing one side must change it, at least
    // for this pair.
    EXPECT_NE(MEquation(a, b).hashValue(), MEquation(a, a).hashValue());
    EXPECT_EQ(MInequality(a, 40, b).hashValue(), MInequality(b, 50, a).hashValue());
    EXPECT_EQ(MInequality(a, 60, b).hashValue(), MInequality(b, 70, a).hashValue());
    // Widening the first operand makes the subtraction run in 64 bits, where the difference of two
    // 32-bit fingerprints cannot overflow.
    EXPECT_EQ(qint64(MInequality(a, 60, b).hashValue()) - MInequality(a, 40, b).hashValue(), 59);
    EXPECT_EQ(MInequality(a, 100, b).hashValue(), MInequality(b, 100, a).hashValue());
    // 97 * min + max, wrapping, from the sides' own fingerprints.
    const qint64 ha = a.hashValue();
    const qint64 hb = b.hashValue();
    // The 64-bit sum is cut to its low 32 bits, which is the same as wrapping arithmetic.
    // Fingerprints 2 and 5 would give 97 * 2 + 5 = 199 in either order, and this is what makes
    // mirrored equations agree. The smaller one is chosen by signed comparison.
    const quint32 expected = quint32(std::min(ha, hb) * 97 + std::max(ha, hb));
    EXPECT_EQ(quint32(MEquation(a, b).hashValue()), expected);
}

TEST(InequalitySatisfied, SpecialCases)
{
    const E x = letter('x');
    // At the boundary 3, x <= 3 holds and x < 3 does not. For 2x+1 at 3 the left side is 7, so > 5
    // holds and < 5 fails. A side without a number makes the answer false even for <>, so "no
    // value" does not count as "different".
    const struct
    {
        const char* typed;
        int value;
        bool satisfied;
    } cases[] = {
        {"x<=3", 3, true},
        {"x<3", 3, false},
        {"x>=3", 3, true},
        {"x>3", 3, false},
        {"x<>3", 3, false},
        {"x<>3", 4, true},
        {"2x+1>5", 3, true},
        {"2x+1<5", 3, false},
        // No numeric value: a letter left over, a division by zero.
        {"x+y>0", 3, false},
        {"1/x>0", 0, false},
        {"x+y<>0", 3, false},
    };
    // The value is passed first and the letter it replaces second.
    for (const auto& c : cases)
        EXPECT_EQ(MInequality(c.typed).isSatisfiedBy(E(c.value), x), c.satisfied)
            << c.typed << " at " << c.value;
}

TEST(InequalitySatisfied, LinearRelationsAgreeWithIntegerArithmetic)
{
    // The seed is fixed so that a failing case can be repeated; the failure message names the
    // seed, the case and the inequality.
    const quint32 seed = 4101;
    threadSrand(seed);
    const E x = letter('x');
    const int relations[] = {40, 50, 60, 70, 100};
    for (int i = 0; i < 60; ++i) {
        // Initializers within one declaration run from left to right, so the order of the random
        // draws is fixed. As function arguments they could be drawn in any order, and the same
        // seed could give other cases.
        const int a = randomInt(-9, 9), b = randomInt(-9, 9);
        const int c = randomInt(-9, 9), d = randomInt(-9, 9);
        const int value = randomInt(-6, 6);
        // 0 and 4 are the first and last index of relations; a new code in the array needs a
        // higher upper bound here.
        const int relation = relations[randomInt(0, 4)];
        const MInequality inequality(E(a) * x + E(b), relation, E(c) * x + E(d));
        // The relation is decided by the sign of left minus right. With a = 2, b = 1, c = -1, d =
        // 4 and value 1 both sides are 3, so v is 0: <= and >= hold, and the other three fail.
        // Each side stays within 63 in size, far from overflow.
        const int v = (a * value + b) - (c * value + d);
        const bool expected = relation == 40   ? v < 0
                              : relation == 50 ? v > 0
                              : relation == 60 ? v <= 0
                              : relation == 70 ? v >= 0
                                               : v != 0;
        EXPECT_EQ(inequality.isSatisfiedBy(E(value), x), expected)
            << "seed " << seed << " case " << i << ": " << inequality.toString().text() << " at "
            << value;
    }
}

// ---- isolating a variable ----

TEST(EquationIsolate, ExplicitFormsCheckedByValue)
{
    const E x = letter('x');
    const E y = letter('y');
    const E xSquared = E(MTerm('x', 2));
    // The last two columns check the result by number: y = 3x/2 at x = 3 is 4.5, (6 - 3x)/2 at x =
    // 1 is 1.5, 4y at y = 3 is 12, and x^2 + 1 at x = 2 is 5. This leaves the written form of the
    // right side open.
    const struct
    {
        MEquation equation;
        char variable;
        // The power left on the isolated variable. It is 2 for x^2 = 4y, where the result stays
        // x^2 = ... and no root is taken.
        int power;
        double other;    // value of the other letter at which the right side is checked
        double expected; // the right side's value there
    } cases[] = {
        {MEquation("x/2=y/3"), 'y', 1, 3, 4.5},         // y = 3x/2
        {MEquation("3x+2y=6"), 'y', 1, 1, 1.5},         // y = (6 - 3x)/2
        {MEquation("2x=8"), 'x', 1, 0, 4},              // x = 4
        {MEquation(xSquared, E(4) * y), 'x', 2, 3, 12}, // x^2 = 4y
        {MEquation(y - xSquared, E(1)), 'y', 1, 2, 5},  // y = x^2 + 1
        {MEquation(E(MTerm('x', 2) * MTerm('y', 1)), E(2) * xSquared), 'y', 1, 3,
         2}, // y = 2x^2/x^2
    };
    for (const auto& c : cases) {
        const std::string typed = c.equation.toString().text();
        // The out equation starts as q = 0, so a call that reported success without storing a
        // result would fail the checks below.
        MEquation out(letter('q'), E(0));
        // A fatal check, since the lines below read out; a failure ends the test without trying
        // the remaining rows.
        ASSERT_TRUE(c.equation.isolateVariable(c.variable, out, kSimplifyExpand)) << typed;
        EXPECT_FALSE(out.rightSide().containsVariable(c.variable)) << typed;
        // variable^power on the left, whatever its written form.
        EXPECT_NEAR(valueAt(out.leftSide(), c.variable, 1.5), std::pow(1.5, c.power), 1e-9)
            << typed;
        // The equations use no letters but x and y, so the one that was not isolated is the one to
        // replace. For 2x = 8 the right side is the constant 4, and the replacement has no effect.
        const char other = c.variable == 'x' ? 'y' : 'x';
        EXPECT_NEAR(valueAt(out.rightSide(), other, c.other), c.expected, 1e-9) << typed;
    }
}

TEST(EquationIsolate, FailuresLeaveTheOutEquationAlone)
{
    // x stands in two different powers, is absent, cancels out, sits under a root, or is again
    // absent; none of these can be brought to the form "power of x equals something without x".
    for (const char* typed : {"x+x^2=1", "2=3", "x=x", "sqrt(x)=2", "y=3"}) {
        // The recognisable content q = 7 must survive the failed call, so callers may keep using
        // their equation after a false result.
        MEquation out(letter('q'), E(7));
        EXPECT_FALSE(MEquation(typed).isolateVariable('x', out, kSimplifyExpand)) << typed;
        EXPECT_STREQ(out.toString().text(), "q = 7") << typed;
    }
}

// ---- archive form ----

TEST(RelationStorage, RoundTripsAndLayout)
{
    const MEquation equation("y=2x+1");
    const QByteArray eqBytes = storedRelation(equation);
    // The stream opens with a four-byte version number, 1 for an equation and, as checked below,
    // also for an inequality.
    EXPECT_EQ(eqBytes.left(4), le32(1));
    MEquation loadedEquation;
    loadRelation(loadedEquation, eqBytes);
    EXPECT_TRUE(loadedEquation.leftSide().isIdentical(equation.leftSide()));
    EXPECT_TRUE(loadedEquation.rightSide().isIdentical(equation.rightSide()));

    // 80 is outside the codes used elsewhere in these tests. The checks therefore compare with
    // inequality.relation(), what the object really holds, and not with the loop value.
    for (int relation : {40, 50, 60, 70, 100, 80}) {
        const MInequality inequality(letter('x'), relation, E(3) / letter('y'));
        const QByteArray bytes = storedRelation(inequality);
        EXPECT_EQ(bytes.left(4), le32(1));
        // The relation is stored last, after both sides, in four bytes.
        EXPECT_EQ(bytes.right(4), le32(quint32(inequality.relation())));
        MInequality loaded;
        loadRelation(loaded, bytes);
        EXPECT_EQ(loaded.relation(), inequality.relation());
        EXPECT_TRUE(loaded.leftSide().isIdentical(inequality.leftSide()));
        EXPECT_TRUE(loaded.rightSide().isIdentical(inequality.rightSide()));
    }
}

TEST(RelationStorage, NewerVersionsAndDamagedStreamsThrow)
{
    MEquation equation;
    MInequality inequality;
    // Only the version number is exchanged: mid(4) drops the stored 1 and keeps the rest intact,
    // so the exception can come from nothing but the version.
    EXPECT_THROW(loadRelation(equation, le32(2) + storedRelation(MEquation("x=1")).mid(4)),
                 MLoadingFutureVersionException);
    EXPECT_THROW(loadRelation(inequality, le32(2) + storedRelation(MInequality("x<1")).mid(4)),
                 MLoadingFutureVersionException);

    // Nested expressions give the stream many inner boundaries, so the cuts below fall inside and
    // between the parts of a record.
    const QByteArray eqBytes = storedRelation(MEquation("(x+1)/2=sqrt(y)"));
    const QByteArray inBytes = storedRelation(MInequality("x^2 >= 3y"));
    // The cuts run from the empty stream to one byte short of the end, and each must end in an
    // exception instead of a half-read relation. The full length is left out because that stream
    // loads.
    for (int cut = 0; cut < eqBytes.size(); ++cut) {
        MEquation loaded;
        EXPECT_THROW(loadRelation(loaded, eqBytes.left(cut)), MArchiveException) << cut;
    }
    for (int cut = 0; cut < inBytes.size(); ++cut) {
        MInequality loaded;
        EXPECT_THROW(loadRelation(loaded, inBytes.left(cut)), MArchiveException) << cut;
    }
}

TEST(RelationQueries, BothSidesAnsweredTogether)
{
    // x stands on both sides but counts once, so the letters are "xy" and the count is 2.
    const MEquation equation("x + y = 2.25x");
    int count = 0;
    CString letters;
    equation.variables(count, letters, 1, 1);
    EXPECT_EQ(count, 2);
    EXPECT_STREQ(letters.text(), "xy");
    EXPECT_EQ(equation.countVariables(1, 1), 2);
    EXPECT_EQ(MEquation("x = x").countVariables(1, 1), 1);
    // e and pi are constants here and not variables, which leaves x as the only letter counted.
    EXPECT_EQ(MEquation("e*x = pi").countVariables(1, 1), 1);
    // The result is the larger number of places on either side; it comes from 2.25, as the left
    // side has no decimals.
    EXPECT_EQ(equation.maxDecimalPlaces(), 2);
    double magnitude = 0;
    // The magnitude ignores the sign: the coefficient -7 counts as 7 and outweighs the 3 on the
    // other side.
    EXPECT_TRUE(MInequality("-7x < 3").maxMagnitude(magnitude));
    EXPECT_EQ(magnitude, 7);
    EXPECT_EQ(equation.children().size(), 2u);
    EXPECT_TRUE(MEquation("x=3").isFlat());
    EXPECT_FALSE(MEquation("x=1/2").isFlat());

    // The sides are built with operators and hold the sum 2 + 3; simplifySides works in place and
    // must turn it into the single number 5.
    MEquation unsimplified(E(2) + E(3), letter('x') * E(1));
    unsimplified.simplifySides(kSimplifyExpand);
    EXPECT_TRUE(unsimplified.leftSide().isIdentical(E(5)));
}
