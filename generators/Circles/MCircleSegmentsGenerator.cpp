/*
 * Makes questions on the lengths cut off by a tangent and a secant, two crossing chords or two
 * secants, with some lengths written in x. setUpQuestion draws the letters and the shape once,
 * then repeats the maker of that shape until a figure passes. A maker picks whole lengths that
 * satisfy the theorem, builds the circle from them through makeCircle, puts x into some lengths,
 * refuses equations with a second fitting root and labels the pieces. It reports failure by
 * setting redo, and members hold the attempt's figure, lines and labels. makeStatement uses up the
 * figure; texts and wrong choices follow.
 */
#include "MCircleSegmentsGenerator.h"

#include "AngleHelpers.h"
#include "BasePoint.h"
#include "ExtractConstantFactor.h"
#include "LabelInk.h"
#include "LabelMakers.h"
#include "LineCalculations.h"
#include "MAttemptBudget.h"
#include "MCircle.h"
#include "MExpQuestion.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathObject.h"
#include "MVector.h"
#include "MVerticalList.h"
#include "NotationBuilders.h"
#include "NumericHelpers.h"
#include "OrderingHelpers.h"
#include "RandomLettersAndValues.h"
#include "RandomLinearForms.h"
#include "RandomNumbers.h"
#include "RandomPointNames.h"
#include "SimplifyOperations.h"
#include "TextAndNumberHelpers.h"
#include "TopicQuestions.h"

#include <algorithm>
#include <cmath>

M_IMPLEMENT_SERIAL(MCircleSegmentsGenerator, "CObject", 1)

namespace {

const char kSolveDirections[] =
    "Solve for [x].  Assume that lines which appear tangent are tangent.";
const char kFindDirections[] = "Find the measure of the line segment indicated.  Assume that lines "
                               "which appear tangent are tangent.";

// Drawing units (1/1440 inch).
constexpr double kChordsWidth = 2000;
constexpr double kOutsideWidth = 1600;
constexpr double kLetterDistance = 40;
constexpr double kPieceLabelDistance = -20;
constexpr int kLabelPoints = 9;
// A piece's label stands at least this much nearer its own piece's middle than any other's.
constexpr double kClearlyNearer = 20;
// Label ink keeps this far off other labels' ink and off the strokes: one printer's dot at 300
// dpi, nearer than which paper shows the two joined.
constexpr double kInkClearance = 1440.0 / 300.0;
constexpr bool kLeft = true;
constexpr bool kRight = false;
// Enough attempts for every shape a pass of the shape draw can give.
constexpr int kShapePasses = 100;
// Wrong choices near a measure: whole numbers within 40 % of it, strictly between 2 and 100.
constexpr double kStep = 1;
constexpr double kSpread = 0.4;
constexpr double kLowest = 2;
constexpr double kHighest = 100;
constexpr double kFloor = 1;
constexpr int kLeastChoices = 4;

// The relations, one side minus the other, over the labelled segments in a fixed order.
const char kTangentSecantRelation[] = "A*A - B(B+C)"; // TP, PA, AB
const char kChordsRelation[] = "AB-CD";               // ED, EC, EB, EA
const char kSecantsRelation[] = "A(A+B) - C(C+D)";    // PC, CD, PA, AB

// Point slots of each kind (the letter index is the slot).
enum TangentSlot
{
    TangentT = 0,
    TangentP = 1,
    TangentA = 2,
    TangentB = 3
};
enum ChordSlot
{
    ChordA = 0,
    ChordC = 1,
    ChordB = 2,
    ChordD = 3,
    ChordE = 4
};
enum SecantSlot
{
    SecantD = 0,
    SecantC = 1,
    SecantP = 2,
    SecantA = 3,
    SecantB = 4
};
// Lies past the highest point slot, so the pointCount of 4 or 5 passed to makeCircle keeps it out
// of the scaling loop. It is filled from the finished figure instead.
constexpr int kCentreSlot = 5;

const MExpression& variableX()
{
    static const MExpression x("x");
    return x;
}

// The coefficient of x in a linear form.
MExpression coefficientOfX(const MExpression& form)
{
    MExpression out;
    // Dividing by x leaves the coefficient as the constant part: (3x + 2)/x is 3 + 2/x, so 3. When
    // no such part is found the coefficient counts as 0.
    if (!form.constantPartOfQuotient(variableX(), out))
        return MExpression(0);
    return out;
}

MMathList notation(const CString& letters, int i, int j)
{
    return MMathList(makeSegmentMeasureNotation(twoLetterName(letters, i, j)));
}

// Unsigned, so that sums of hashes wrap round instead of overflowing.
quint32 hashOf(const MExpression& e)
{
    return quint32(e.hashValue());
}

// The coefficients of a x^2 + b x + c from its values at -1, 0 and 1; false when it does not
// evaluate there.
bool quadraticCoefficients(const MExpression& e, double& a, double& b, double& c)
{
    double minus = 0, zero = 0, plus = 0;
    if (!e.evaluate(minus, 'x', -1) || !e.evaluate(zero, 'x', 0) || !e.evaluate(plus, 'x', 1))
        return false;
    // For 36 - 5x - x^2 the three values are 40, 36 and 30, so c = 36, a = 35 - 36 = -1 and b =
    // (30 - 40)/2 = -5.
    c = zero;
    a = (plus + minus) / 2 - zero;
    b = (plus - minus) / 2;
    return true;
}

// The two chord and secant kinds scale one ratio u : v in lowest terms (two different whole
// numbers up to 10) by two different factors up to 3, the second one half of the time. False
// when a pair came out equal because the budget ran out, so the caller starts its round again.
bool drawRatioAndFactors(int& u, int& v, int& a, int& b, MAttemptBudget& budget)
{
    do {
        u = randomInt(1, 10);
        v = randomInt(1, 10);
    } while (u == v && budget.spend());
    if (u == v)
        return false;
    // Different numbers stay different when reduced, so the ratio is never 1 : 1.
    reduceByGcd(u, v);
    do {
        a = randomInt(1, 3);
        b = randomInt(1, 3);
        if (percentChance(50))
            b = 1;
    } while (a == b && budget.spend());
    return a != b;
}

} // namespace

// Constructor and destructor are defined here, where MCircle is a complete type, because the
// unique_ptr that holds the figure needs the full type to destroy it.
MCircleSegmentsGenerator::MCircleSegmentsGenerator() = default;

MCircleSegmentsGenerator::~MCircleSegmentsGenerator() = default;

// Applies the rules to the values the generator itself holds, reached through its
// MCircleSegmentsValues base.
void MCircleSegmentsGenerator::applyConsistencyRules()
{
    MCircleSegmentsValues& values = *this;
    values.applyRules();
}

// Turns away quadratics that are awkward to solve by hand. The equation is taken by value,
// expanded and freed of its common constant factor; then it must have degree 2 and a leading
// coefficient of 1 or -1. Large numbers are thinned out by chance, so the same equation may pass
// on another call: above 60 about one in five gets through, above 600 about one in fifty.
bool MCircleSegmentsGenerator::isUnsuitableQuadratic(MExpression equation)
{
    equation.simplify(kSimplifyExpand);
    MExpression factor;
    extractConstantFactor(equation, factor);
    equation.simplify(kSimplifyExpand);
    if (equation.degree(0, 0) != 2)
        return true;
    MExpression leading;
    double lead = 0;
    if (!equation.constantPartOfQuotient(variableX() * variableX(), leading) ||
        !leading.evaluate(lead) || !almostEqual(std::fabs(lead), 1.0, 4))
        return true;
    double largest = 0;
    if (!equation.maxMagnitude(largest))
        return true;
    if (largest > 60 && percentChance(80))
        return true;
    if (largest > 600 && percentChance(90))
        return true;
    return false;
}

// Gives 0 when xValue does not evaluate to a number.
double MCircleSegmentsGenerator::valueOfX() const
{
    double value = 0;
    xValue.evaluate(value);
    return value;
}

void MCircleSegmentsGenerator::setXValue(int value)
{
    xValue = MExpression(value);
    xNumber = value;
    answerValue = value;
}

// Writes one length in terms of x. When x itself is asked, the label is plain x and x becomes the
// length, replacing the value setUpQuestion drew. Otherwise x keeps its value and the label is a
// linear form that equals the length there, as 2x + 1 would for 9 when x is 4.
MExpression MCircleSegmentsGenerator::xCarrier(int length)
{
    if (dialog()->findSegment == 0) {
        setXValue(length);
        return variableX();
    }
    return randomLinearExpressionFor(variableX(), xValue, MExpression(length), xSpread,
                                     percentChance(80));
}

// The roots add up to -b/a, so the second follows from the known one. For 36 - 5x - x^2 with root
// 4 it is -5 - 4 = -9; a piece labelled x would then have a negative length, so that root does not
// fit. An equation that is linear, has a double root or cannot be evaluated counts as having no
// second fitting root.
bool MCircleSegmentsGenerator::otherRootAlsoFits(const MExpression& equation, double root,
                                                 std::initializer_list<const MExpression*> labels)
{
    double a = 0, b = 0, c = 0;
    if (!quadraticCoefficients(equation, a, b, c))
        return false;
    if (std::fabs(a) < 1e-9)
        return false;
    const double other = -b / a - root;
    if (std::fabs(other - root) < 1e-6)
        return false;
    // One length that is zero or negative at the other root is enough to rule that root out.
    for (const MExpression* label : labels) {
        double length = 0;
        if (!label->evaluate(length, 'x', other) || length <= 1e-9)
            return false;
    }
    return true;
}

// The line is turned before the other points are built on its ends, so the rest of the figure
// follows its turn, a multiple of 15 degrees.
std::unique_ptr<MLineSegment> MCircleSegmentsGenerator::firstLine(double length) const
{
    auto line = std::make_unique<MLineSegment>(MPoint(0, 0), MPoint(length, 0), CString());
    line->rotate(MPoint(0, 0), 15 * randomInt(0, 24));
    return line;
}

// Finds the circle through points already placed. The centre is where the perpendicular bisectors
// of two chords meet: each middle is a chord's midpoint and each along its direction, and the
// radius reaches from there to through. The order of the two chords does not matter, but line1 and
// line2 become lines[0] and lines[1], which the makers rely on when they label pieces.
void MCircleSegmentsGenerator::makeCircle(const MPoint& middle1, const MVector& along1,
                                          const MPoint& middle2, const MVector& along2,
                                          const MPoint& through,
                                          std::unique_ptr<MLineSegment> line1,
                                          std::unique_ptr<MLineSegment> line2, double width,
                                          int pointCount)
{
    // Parallel perpendiculars leave the centre at the origin; the angles drawn between the lines
    // keep them apart.
    MPoint centre(0, 0);
    segmentIntersection(middle1, middle1 + along1.rotated(90), middle2,
                        middle2 + along2.rotated(90), centre);
    const double r = MVector(centre, through).length();
    figure = std::make_unique<MCircle>(centre, r, CString());
    // Ownership is released here as the lines go to the figure; lines keeps plain pointers for
    // labelling and has to be cleared whenever the figure is reset.
    lines[0] = line1.release();
    lines[1] = line2.release();
    figure->addElement(lines[0]);
    figure->addElement(lines[1]);
    const QSize size = figure->size();
    // The width is that of the whole figure, including lines that run outside the circle. The
    // points are multiplied by the same factor to stay on the figure. From here on distances are
    // drawing units, and only their ratios still match the whole-number lengths.
    const double factor = size.width() > 0 ? width / size.width() : 1.0;
    figure->scale(factor);
    for (int i = 0; i < pointCount; ++i)
        figurePoints[i] = MPoint(figurePoints[i].x * factor, figurePoints[i].y * factor);
    figurePoints[kCentreSlot] = basePoint(*figure);
    radius = figure->radius();
}

std::unique_ptr<MLabel> MCircleSegmentsGenerator::letterLabel(int letter) const
{
    return std::unique_ptr<MLabel>(makeItalicLabel(pointLetters.charAt(letter), kLabelPoints, 0));
}

void MCircleSegmentsGenerator::labelOnCircle(int letter, const MPoint& point)
{
    figure->addLabelToward(*letterLabel(letter), point, kLetterDistance, MLabel::ModeAlong,
                           CString());
}

// pieceStart and pieceEnd are fractions of the whole line, counted from its start. With PA = 4 and
// PB = 9 the pieces run from 0 to 4/9 and from 4/9 to 1, and their labels go at 2/9 and 13/18.
// Label and middle are stored together because labelsBesideTheirPieces pairs them by index. Call
// it after makeCircle, when the lines have their final size.
void MCircleSegmentsGenerator::labelPiece(MLineSegment& line, const MExpression& value, bool side,
                                          double pieceStart, double pieceEnd)
{
    const double t = (pieceStart + pieceEnd) / 2;
    const std::unique_ptr<MLabel> label(makeExpressionLabel(value, CString(), kLabelPoints, 0));
    pieceLabels.push_back(
        line.addLabel(*label, side, t, kPieceLabelDistance, MLabel::ModeAlong, CString(), false));
    pieceMiddles.push_back(line.pointAt(t));
}

// Keeps a number from being read as the length of a neighbouring piece. If a label's box is 15
// from its own middle, another piece's middle at 30 fails the figure, since 30 is less than 35. A
// label whose bounds cannot be had fails it too.
bool MCircleSegmentsGenerator::labelsBesideTheirPieces() const
{
    for (std::size_t i = 0; i < pieceLabels.size(); ++i) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        if (!pieceLabels[i] || !pieceLabels[i]->bounds(0, 0, minX, maxX, minY, maxY, false))
            return false;
        // The distance from a point to the label's box, 0 when the point lies inside it.
        const auto fromBox = [&](const MPoint& p) {
            const double dx = p.x < minX ? minX - p.x : p.x > maxX ? p.x - maxX : 0;
            const double dy = p.y < minY ? minY - p.y : p.y > maxY ? p.y - maxY : 0;
            return std::hypot(dx, dy);
        };
        const double own = fromBox(pieceMiddles[i]);
        for (std::size_t j = 0; j < pieceMiddles.size(); ++j) {
            if (j != i && fromBox(pieceMiddles[j]) < own + kClearlyNearer)
                return false;
        }
    }
    return true;
}

// The lengths are chosen so that TP squared equals PA times PB. By the converse of the
// tangent-secant theorem, the circle through T, A and B then touches TP at T, so the tangent needs
// no fitting. An early return leaves redo set and the attempt unfinished.
void MCircleSegmentsGenerator::makeTangentSecant(MAttemptBudget& budget)
{
    const MCircleSegmentsOptions& o = *dialog();
    int tp = 0, pa = 0, pb = 0, ab = 0;
    for (;;) {
        if (!budget.spend()) {
            redo = 1;
            return;
        }
        int m = 0, n = 0;
        do {
            m = randomInt(1, 5);
            n = randomInt(1, 5);
        } while (m >= n && budget.spend());
        // Only a spent budget leaves the pair unordered here. Going on would make AB zero or
        // negative; the next spend ends the loop.
        if (m >= n)
            continue;
        reduceByGcd(m, n);
        const int k = randomInt(1, 3);
        // pb works out as k n n, so its division is exact. With m = 2, n = 3 and k = 1 the lengths
        // are tp 6, pa 4, pb 9 and ab 5, and 36 = 4 * 9.
        tp = k * m * n;
        pa = k * m * m;
        pb = tp * tp / pa;
        ab = pb - pa;
        // Neither part of the secant may exceed 2.5 times the other. m = 1 and n = 2 give parts in
        // the ratio 1 : 3 and are drawn again.
        if (!(2 * pa > 5 * ab || 2 * ab > 5 * pa))
            break;
    }

    // The tangent TP, the secant from P through A to B at the angle phi to PT.
    std::unique_ptr<MLineSegment> tangent = firstLine(tp);
    MPoint* p = figurePoints;
    p[TangentT] = tangent->startPoint();
    p[TangentP] = tangent->endPoint();
    const double phi = 5 * randomInt(5, 16);
    // phi is 25 to 80 degrees. The added 180 turns the direction from T to P back towards T, so
    // the secant leaves P on the circle's side.
    const MVector d = MVector(p[TangentT], p[TangentP]).normalized().rotated(phi + 180);
    p[TangentA] = p[TangentP] + d * pa;
    p[TangentB] = p[TangentP] + d * pb;
    auto secant = std::make_unique<MLineSegment>(p[TangentP], p[TangentB], CString());
    const MPoint midAB((p[TangentA].x + p[TangentB].x) / 2, (p[TangentA].y + p[TangentB].y) / 2);
    const MPoint midTA((p[TangentT].x + p[TangentA].x) / 2, (p[TangentT].y + p[TangentA].y) / 2);
    makeCircle(midAB, MVector(p[TangentB], p[TangentA]), midTA, MVector(p[TangentT], p[TangentA]),
               p[TangentT], std::move(tangent), std::move(secant), kOutsideWidth, 4);
    const MPoint centre = p[kCentreSlot];
    // P may stand at most 2.75 radii from the centre. The arc AB is twice the inscribed angle at T
    // and must reach 50 degrees: an angle of 24 gives 48 and is refused.
    if (radius <= 0 || MVector(centre, p[TangentP]).length() / radius > 2.75 ||
        2 * angleAtVertex(p[TangentB], p[TangentT], p[TangentA]) < 50) {
        redo = 1;
        return;
    }

    // Points get their letters unless plain x is asked, in which case no text refers to them.
    if (o.findSegment >= 1) {
        labelOnCircle(0, p[TangentT]);
        labelOnCircle(3, p[TangentB]);
        figure->addAngleLabel(*letterLabel(1), p[TangentT], p[TangentP], p[TangentA], 0,
                              MLabel::ModeAlong, CString(), 0);
        // q lies on the circle's tangent at A, so the letter goes into the angle between that
        // tangent and AP, outside the circle.
        const MPoint q = p[TangentA] + MVector(centre, p[TangentA]).rotated(-90) * 100;
        figure->addAngleLabelAt(*letterLabel(2), p[TangentP], p[TangentA], q, 20, MLabel::ModeAlong,
                                CString(), 0, 0);
    }

    MExpression eTP(tp), ePA(pa), eAB(ab);
    // Names the segment with x that may be asked for: 1 for TP, 2 for PA, 3 for AB.
    int xHolder = 0;
    // x in two expressions of a linear equation comes only with pseudo-quadratic equations: the
    // shape draw never leaves that combination without them.
    if (xExpressionCount == 1) {
        // x in AB alone keeps the equation linear, because AB is multiplied only by the number PA.
        // x in TP or PA comes out squared.
        if (!quadratic) {
            eAB = xCarrier(ab);
            xHolder = 3;
        } else if (percentChance(50)) {
            eTP = xCarrier(tp);
            xHolder = 1;
        } else {
            ePA = xCarrier(pa);
            xHolder = 2;
        }
    } else {
        if (!randomLinearForms(variableX(), xValue, MExpression(tp), MExpression(pa),
                               MExpression(ab), &eTP, &ePA, &eAB, 0,
                               MExpression(kTangentSecantRelation), 3, 0)) {
            redo = 1;
            return;
        }
        if (!quadratic) {
            xHolder = 1;
            // Equal coefficients let the squares cancel. TP = x + 2, PA = x and AB = 5 give (x +
            // 2)^2 - x(x + 5) = 4 - x, so x = 4 and the lengths are 6, 4 and 5.
            if (coefficientOfX(eTP).isNotEqual(coefficientOfX(ePA))) {
                redo = 1;
                return;
            }
        } else {
            xHolder = randomInt(1, 2);
        }
    }
    const MExpression equation = eTP * eTP - ePA * (ePA + eAB);
    if (quadratic && isUnsuitableQuadratic(equation)) {
        redo = 1;
        return;
    }
    // A second root that keeps all lengths positive would give the question two correct answers.
    if (otherRootAlsoFits(equation, valueOfX(), {&eTP, &ePA, &eAB})) {
        redo = 1;
        return;
    }

    if (o.findSegment == 1) {
        const CString& l = pointLetters;
        if (xHolder == 1) {
            askedSegment = 1;
            answerValue = tp;
            findNotation = notation(l, 0, 1);
        } else if (percentChance(50)) {
            // PB contains both PA and AB, so its length depends on x whichever of the two holds
            // it.
            askedSegment = 2;
            answerValue = pb;
            findNotation = notation(l, 1, 3);
        } else if (xHolder == 2) {
            askedSegment = 3;
            answerValue = pa;
            findNotation = notation(l, 1, 2);
        } else {
            askedSegment = 4;
            answerValue = ab;
            findNotation = notation(l, 2, 3);
        }
    }
    // TP carries a weight of its own because its place in the relation differs; the labels of PA
    // and AB count alike.
    expressionHash = qint32(901u * hashOf(eTP) + hashOf(eAB) + hashOf(ePA));

    labelPiece(*lines[0], eTP, kLeft, 0, 1);
    labelPiece(*lines[1], ePA, kLeft, 0, double(pa) / pb);
    labelPiece(*lines[1], eAB, kRight, double(pa) / pb, 1);
}

void MCircleSegmentsGenerator::makeChordChord(MAttemptBudget& budget)
{
    const MCircleSegmentsOptions& o = *dialog();
    int ea = 0, eb = 0, ec = 0, ed = 0;
    for (;;) {
        if (!budget.spend()) {
            redo = 1;
            return;
        }
        int u = 0, v = 0, a = 0, b = 0;
        if (!drawRatioAndFactors(u, v, a, b, budget))
            continue;
        // Both products equal a b u v, as crossing chords require. u = 4, v = 5, a = 2 and b = 1
        // give EA 4, EB 10, EC 5 and ED 8, and 4 * 10 = 5 * 8.
        ea = b * u;
        eb = a * v;
        ec = b * v;
        ed = a * u;
        // E may not divide either chord more unevenly than 2.5 to 1. u = 2, v = 3, a = 2 and b = 1
        // give EA 2 and EB 6 and are drawn again.
        if (!(2 * eb > 5 * ea || 2 * ea > 5 * eb || 2 * ed > 5 * ec || 2 * ec > 5 * ed))
            break;
    }

    // The first chord AB crossed at E by the second chord DC at the angle theta.
    std::unique_ptr<MLineSegment> first = firstLine(ea + eb);
    MPoint* p = figurePoints;
    p[ChordA] = first->startPoint();
    p[ChordB] = first->endPoint();
    p[ChordE] = first->pointAt(double(ea) / (ea + eb));
    const double theta = 5 * randomInt(8, 18);
    const MVector along = first->direction();
    p[ChordC] = p[ChordE] + along.rotated(theta) * ec;
    p[ChordD] = p[ChordE] + along.rotated(theta - 180) * ed;
    auto second = std::make_unique<MLineSegment>(p[ChordD], p[ChordC], CString());
    // Midpoints and directions are read into locals before the lines are moved into makeCircle.
    const MPoint middleSecond = second->midpoint();
    const MVector alongSecond = second->direction();
    const MPoint middleFirst = first->midpoint();
    makeCircle(middleSecond, alongSecond, middleFirst, along, p[ChordA], std::move(first),
               std::move(second), kChordsWidth, 5);
    // E near the middle of the circle; the attempt is finished all the same.
    if (radius <= 0 || MVector(p[kCentreSlot], p[ChordE]).length() / radius > 0.6)
        redo = 1;

    if (o.findSegment >= 1) {
        labelOnCircle(0, p[ChordA]);
        labelOnCircle(1, p[ChordC]);
        labelOnCircle(2, p[ChordB]);
        labelOnCircle(3, p[ChordD]);
        figure->addAngleLabelAt(*letterLabel(4), p[ChordD], p[ChordE], p[ChordB], 50,
                                MLabel::ModeInAngle, CString(), 0, 0);
    }

    MExpression eED(ed), eEC(ec), eEB(eb), eEA(ea);
    const MExpression relation(kChordsRelation);
    if (!quadratic && xExpressionCount == 1) {
        eED = xCarrier(ed);
    } else if (!quadratic) {
        if (!randomLinearForms(variableX(), xValue, MExpression(ed), MExpression(ec),
                               MExpression(eb), MExpression(ea), &eED, &eEC, &eEB, &eEA, 0,
                               relation, 2, 4, 0))
            redo = 1;
    } else {
        // ED and EC are the two factors of one product; the same expression on both would make
        // that product a plain square, so such a draw is refused.
        if (!randomLinearForms(variableX(), xValue, MExpression(ed), MExpression(ec),
                               MExpression(eb), MExpression(ea), &eED, &eEC, &eEB, &eEA, 0,
                               relation, 3, 4, 0) ||
            isUnsuitableQuadratic(eED * eEC - eEB * eEA) || eED.isEqual(eEC))
            redo = 1;
    }
    // Not asked once redo is set, since the expressions may then be unusable.
    if (!redo && otherRootAlsoFits(eED * eEC - eEB * eEA, valueOfX(), {&eED, &eEC, &eEB, &eEA}))
        redo = 1;

    if (o.findSegment == 1) {
        if (percentChance(50)) {
            askedSegment = 1;
            answerValue = ed;
            findNotation = notation(pointLetters, 4, 3);
        } else {
            // The whole chord CD is asked, so the reader has to add both pieces after finding x.
            askedSegment = 2;
            answerValue = ec + ed;
            findNotation = notation(pointLetters, 1, 3);
        }
    }
    expressionHash = qint32(hashOf(eEA) + hashOf(eEB) + hashOf(eEC) + hashOf(eED));

    labelPiece(*lines[0], eEA, kLeft, 0, double(ea) / (ea + eb));
    labelPiece(*lines[0], eEB, kLeft, double(ea) / (ea + eb), 1);
    labelPiece(*lines[1], eED, kLeft, 0, double(ed) / (ed + ec));
    labelPiece(*lines[1], eEC, kLeft, double(ed) / (ed + ec), 1);
}

void MCircleSegmentsGenerator::makeSecantSecant(MAttemptBudget& budget)
{
    const MCircleSegmentsOptions& o = *dialog();
    int pa = 0, pb = 0, ab = 0, pc = 0, pd = 0, cd = 0;
    for (;;) {
        if (!budget.spend()) {
            redo = 1;
            return;
        }
        int u = 0, v = 0, a = 0, b = 0;
        if (!drawRatioAndFactors(u, v, a, b, budget))
            continue;
        // a has to be the smaller factor: PB > PA and PD > PC can hold together only when b > a.
        orderPair(a, b);
        // PA * PB and PC * PD both equal a b u v. u = 4, v = 5, a = 1 and b = 2 give 5 * 8 = 4 *
        // 10, with AB 3 and CD 6.
        pa = a * v;
        pb = b * u;
        ab = pb - pa;
        pc = a * u;
        pd = b * v;
        cd = pd - pc;
        // Besides uneven secants this drops an AB or CD that is zero or negative. u = 1, v = 3, a
        // = 1 and b = 2 give PA 3 and PB 2, so AB is -1, and 6 > -5 refuses them.
        if (!(2 * pa > 5 * ab || 2 * ab > 5 * pa || 2 * pc > 5 * cd || 2 * cd > 5 * pc))
            break;
    }

    // The first secant from D through C to P, the second from P through A to B at the angle phi.
    std::unique_ptr<MLineSegment> first = firstLine(pd);
    MPoint* p = figurePoints;
    p[SecantD] = first->startPoint();
    p[SecantP] = first->endPoint();
    p[SecantC] = first->pointAt(double(cd) / pd);
    const double phi = 5 * randomInt(5, 16);
    const MVector d = first->direction().rotated(phi + 180);
    p[SecantA] = p[SecantP] + d * pa;
    p[SecantB] = p[SecantP] + d * pb;
    auto second = std::make_unique<MLineSegment>(p[SecantP], p[SecantB], CString());
    // The fractions run from P on the second line but from D on the first. With the lengths 5, 8,
    // 4 and 10 they are 6.5/8 and 3/10.
    const MPoint middleAB = second->pointAt((pa + ab / 2.0) / pb);
    const MPoint middleDC = first->pointAt((cd / 2.0) / pd);
    const MVector alongSecond = second->direction();
    const MVector alongFirst = first->direction();
    makeCircle(middleAB, alongSecond, middleDC, alongFirst, p[SecantD], std::move(first),
               std::move(second), kOutsideWidth, 5);
    const MPoint centre = p[kCentreSlot];
    // P must stand between 1.44 and 2.2 radii from the centre. A circle without a radius gives 0
    // and is refused by the same test.
    const double reach = radius > 0 ? MVector(centre, p[SecantP]).length() / radius : 0;
    if (reach > 2.2 || reach < 1.44) {
        redo = 1;
        return;
    }
    // An inscribed angle is half its arc, so doubling it gives the arcs cut off by the two chords.
    // Both must reach 45 degrees.
    const double arcDC = 2 * angleAtVertex(p[SecantD], p[SecantB], p[SecantC]);
    const double arcAB = 2 * angleAtVertex(p[SecantA], p[SecantD], p[SecantB]);
    if (arcDC < 45 || arcAB < 45) {
        redo = 1;
        return;
    }

    if (o.findSegment >= 1) {
        labelOnCircle(0, p[SecantD]);
        labelOnCircle(4, p[SecantB]);
        figure->addAngleLabel(*letterLabel(2), p[SecantD], p[SecantP], p[SecantB], 0,
                              MLabel::ModeAlong, CString(), 0);
        // As with q2 below, the helper point lies on the circle's tangent at the lettered point,
        // so that the letter falls outside the circle.
        const MPoint q1 = p[SecantC] + MVector(centre, p[SecantC]).rotated(90) * 100;
        figure->addAngleLabelAt(*letterLabel(1), p[SecantP], p[SecantC], q1, 20, MLabel::ModeAlong,
                                CString(), 0, 0);
        const MPoint q2 = p[SecantA] + MVector(centre, p[SecantA]).rotated(-90) * 100;
        figure->addAngleLabelAt(*letterLabel(3), p[SecantP], p[SecantA], q2, 20, MLabel::ModeAlong,
                                CString(), 0, 0);
    }

    MExpression ePC(pc), eCD(cd), ePA(pa), eAB(ab);
    const MExpression relation(kSecantsRelation);
    // 1 when PC may be asked for, 2 when CD may.
    int xHolder = 0;
    bool formsMade = true;
    if (!quadratic && xExpressionCount == 1) {
        eCD = xCarrier(cd);
        xHolder = 2;
    } else if (!quadratic && o.pseudoQuadratic && percentChance(50)) {
        xHolder = 1;
        // PC and PA need the same coefficient of x for the squares to cancel. PC = x, CD = 6, PA =
        // x + 1 and AB = 3 give x(x + 6) - (x + 1)(x + 4) = x - 4, so x = 4. The coefficients are
        // compared only if the forms were made.
        formsMade = randomLinearForms(variableX(), xValue, MExpression(pc), MExpression(cd),
                                      MExpression(pa), MExpression(ab), &ePC, &eCD, &ePA, &eAB, 0,
                                      relation, 2, 4, 0) &&
                    coefficientOfX(ePC).isEqual(coefficientOfX(ePA));
    } else if (!quadratic) {
        xHolder = 2;
        formsMade = randomLinearForms(variableX(), xValue, MExpression(pc), MExpression(cd),
                                      MExpression(pa), MExpression(ab), &ePC, &eCD, &ePA, &eAB, 0,
                                      relation, 1, 3, 0);
    } else if (xExpressionCount == 1) {
        xHolder = 1;
        ePC = xCarrier(pc);
    } else {
        xHolder = 1;
        formsMade = randomLinearForms(variableX(), xValue, MExpression(pc), MExpression(cd),
                                      MExpression(pa), MExpression(ab), &ePC, &eCD, &ePA, &eAB, 0,
                                      relation, 3, 4, 0);
    }
    const MExpression equation = ePC * (ePC + eCD) - ePA * (ePA + eAB);
    // formsMade is tested first, so expressions from a failed draw are never judged.
    if (!formsMade || (quadratic && isUnsuitableQuadratic(equation)) ||
        otherRootAlsoFits(equation, valueOfX(), {&ePC, &eCD, &ePA, &eAB})) {
        redo = 1;
        return;
    }

    if (o.findSegment == 1) {
        // PD contains both PC and CD, so it depends on x with either holder.
        if (percentChance(50)) {
            askedSegment = 1;
            answerValue = pd;
            findNotation = notation(pointLetters, 0, 2);
        } else if (xHolder == 1) {
            askedSegment = 2;
            answerValue = pc;
            findNotation = notation(pointLetters, 1, 2);
        } else {
            askedSegment = 3;
            answerValue = cd;
            findNotation = notation(pointLetters, 0, 1);
        }
    }
    expressionHash = qint32(hashOf(eAB) + hashOf(ePA) + hashOf(eCD) + hashOf(ePC));

    // 85 degrees at the circle means an arc of 170, almost a half circle. From there on the
    // chord's label goes to its other side.
    const bool abSide = angleAtVertex(p[SecantA], p[SecantD], p[SecantB]) >= 85 ? kLeft : kRight;
    const bool cdSide = angleAtVertex(p[SecantD], p[SecantB], p[SecantC]) >= 85 ? kLeft : kRight;
    labelPiece(*lines[1], eAB, abSide, double(pa) / pb, 1);
    labelPiece(*lines[1], ePA, kLeft, 0, double(pa) / pb);
    labelPiece(*lines[0], ePC, kLeft, double(cd) / pd, 1);
    labelPiece(*lines[0], eCD, cdSide, 0, double(cd) / pd);
}

// Settings left open are decided anew on each pass, so a refused combination can turn into a
// permitted one.
void MCircleSegmentsGenerator::drawShape()
{
    const MCircleSegmentsOptions& o = *dialog();
    for (int pass = 1;; ++pass) {
        xExpressionCount = o.xExpressions == XInOne      ? 1
                           : o.xExpressions == XInEither ? (percentChance(50) ? 1 : 2)
                                                         : 2;
        quadratic = o.equationType == Linear           ? 0
                    : o.equationType == EitherEquation ? (percentChance(50) ? 0 : 1)
                                                       : 1;
        questionKind = randomEnabledIndex3(o.useTangentSecant, o.useChords, o.useTwoSecants);
        const bool tangentWithoutPseudo = questionKind == TangentSecant && xExpressionCount == 2 &&
                                          !quadratic && !o.pseudoQuadratic;
        // x in just one of the four pieces can only give a linear equation, so the combination
        // contradicts itself and is drawn again.
        const bool chordsQuadraticInOne =
            questionKind == ChordChord && xExpressionCount == 1 && quadratic;
        // Fixed options can refuse each pass, for instance a tangent and secant alone with x in
        // two expressions, linear and without pseudo-quadratics. The limit ends the loop then.
        if (pass >= kShapePasses) {
            // A tangent and a secant give x in two expressions of a linear equation only as a
            // pseudo-quadratic one: without those, x goes into one expression.
            if (tangentWithoutPseudo)
                xExpressionCount = 1;
            return;
        }
        if (!tangentWithoutPseudo && !chordsQuadraticInOne)
            return;
    }
}

// Letters and shape stay the same for the whole question, while lengths, turn and expressions are
// drawn anew on each attempt. The makers spend from the same budget in their own loops, so one
// attempt can use up several units.
bool MCircleSegmentsGenerator::setUpQuestion(MMathList& statement, MMathList& answer,
                                             qint32 identity[6], MAttemptBudget& budget)
{
    const MCircleSegmentsOptions& o = *dialog();
    xSpread = 14;
    CString first, second, third;
    randomLetterRuns(4, first, 3, second, 3, third, CString("IOX"));
    // The letter index is the point slot: slots 0 to 3 fall in the first run and slot 4 opens the
    // second.
    pointLetters = first + second + third;
    xNumber = -99;
    drawShape();

    for (int attempt = 1;; ++attempt) {
        if (!budget.spend())
            return false;
        // lines and pieceLabels point into the figure, so they are emptied together with it.
        figure.reset();
        lines[0] = lines[1] = nullptr;
        pieceMiddles.clear();
        pieceLabels.clear();
        redo = 0;
        askedSegment = 0;
        expressionHash = 0;
        findNotation.clear();
        givenLine.clear();
        // x is drawn on attempts 1, 11, 21 and so on, which gives a value ten attempts before it
        // is replaced. xCarrier may overwrite it in between.
        if (attempt % 10 == 1) {
            xNumber = randomInt(0, 12);
            xValue = MExpression(xNumber);
        }
        switch (questionKind) {
        case ChordChord:
            makeChordChord(budget);
            break;
        case SecantSecant:
            makeSecantSecant(budget);
            break;
        default:
            makeTangentSecant(budget);
            break;
        }
        // Labels collide by their printed ink, an italic letter's stroke reaching past its
        // advance, and by the boxes their text is set in: two labels stacked nearer than a line
        // of text apart print as one, however clear their ink.
        if (redo || !figure || figure->crosses(0, true) || figure->labelsOverlap(0, false) ||
            !labelsInkApart(*figure, kInkClearance) || !labelsClearOfInk(*figure, kInkClearance) ||
            !labelsClearOfCircle(*figure, figurePoints[kCentreSlot], radius) ||
            !labelsBesideTheirPieces())
            continue;
        break;
    }
    if (o.findSegment == 0)
        findNotation.clear();
    statement = makeStatement();
    answer = makeAnswer();
    const qint64 shown = o.findSegment == 1 ? answerValue : roundToInt(valueOfX());
    // A quadratic with x in two expressions is recorded as 12 and a linear one as 2. The fourth
    // value is ten times the number asked for, the length or x.
    const qint32 record[6] = {xExpressionCount + 10 * quadratic,
                              askedSegment,
                              expressionHash,
                              qint32(10 * shown),
                              questionKind,
                              0};
    std::copy(record, record + 6, identity);
    return true;
}

// Uses up the figure: once it is in the statement it is reset and the pointers into it are
// dropped. Call it once per finished attempt, after the last check that reads the figure.
MMathList MCircleSegmentsGenerator::makeStatement()
{
    MVerticalList shown;
    if (givenLine.count() > 0 || findNotation.count() > 0) {
        if (givenLine.count() > 0)
            shown.addLine(givenLine);
        if (findNotation.count() > 0) {
            MMathList find(MMathObject("Find "));
            find.append(findNotation);
            shown.addLine(find);
        }
        shown.addLine(MMathObject(" "));
    }
    shown.addLine(MMathObject(static_cast<const MShape&>(*figure)));
    figure.reset();
    lines[0] = lines[1] = nullptr;
    pieceLabels.clear();
    return MMathList(MMathObject(shown));
}

MMathList MCircleSegmentsGenerator::makeAnswer() const
{
    if (dialog()->findSegment == 0)
        return MMathList(MMathObject(xValue));
    return MMathList(MMathObject(MExpression(answerValue)));
}

// Values near the answer are used when the answer is a length: a segment asked for, or a plain x
// that stands for one. Otherwise the choice is a whole number from 0 to 12, the range
// setUpQuestion draws x from.
bool MCircleSegmentsGenerator::makeWrongChoice(MMathList& choice) const
{
    const MCircleSegmentsOptions& o = *dialog();
    int value = 0;
    if (o.findSegment == 1 || (xExpressionCount == 1 && quadratic == 0)) {
        const double near = randomValueNear(answerValue, kStep, kSpread, kLowest, kHighest, false,
                                            kFloor, kLeastChoices);
        if (!std::isfinite(near))
            return false;
        value = roundToInt(near);
    } else {
        value = randomInt(0, 12);
    }
    choice = MMathList(MMathObject(MExpression(value)));
    return true;
}

// The description follows the equation type set in the dialog, not the one drawn for this
// question. The directions must be set before the prompt, which is made from them.
void MCircleSegmentsGenerator::setQuestionTexts(MExpQuestion& question)
{
    const MCircleSegmentsOptions& o = *dialog();
    const char* word = o.equationType == Linear      ? "Linear"
                       : o.equationType == Quadratic ? "Quadratic"
                                                     : "Linear and Quadratic";
    if (o.findSegment == 0) {
        setTopicDirections(kSolveDirections);
        setDescription(CString("Circle Segments: Solve ") + word + " Equations");
    } else if (o.findSegment == 1) {
        setTopicDirections(kFindDirections);
        setDescription(CString("Circle Segments: Solve ") + word +
                       " Equations, Then Find Measurement");
    }
    question.setPrompt(promptFromDirections(topicDirections()).text());
}

MQuestion* MCircleSegmentsGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    resetQuestionState();
    MAttemptBudget budget;
    MMathList statement, answer;
    qint32 identity[6] = {};
    if (!setUpQuestion(statement, answer, identity, budget))
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, options->multipleChoice, kTopicCode, identity);
    setQuestionTexts(*question);
    setStatementAndAnswer(*question, std::move(statement), answer);
    int next = 1;
    // makeWrongChoice reads answerValue, xExpressionCount and quadratic, so these must still hold
    // what setUpQuestion left when the choices are filled.
    const WrongAnswerMaker wrong = [this](MMathList& choice) { return makeWrongChoice(choice); };
    if (!fillChoicesByLoop(*question, next, wrong, budget))
        return nullptr;
    return finishTopicQuestion(*this, std::move(question));
}
