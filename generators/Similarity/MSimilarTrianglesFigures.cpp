// The pair figures of MSimilarTrianglesGenerator: the side lengths of a question, the drawing of
// the two triangles and the marks, measures, letters and lengths on them.
#include "MFigureColours.h"
#include "MSimilarTrianglesGenerator.h"

#include "FigureHelpers.h"
#include "LabelMakers.h"
#include "MAttemptBudget.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MTriangle.h"
#include "MVector.h"
#include "NumericHelpers.h"
#include "PointToSegmentDistance.h"
#include "RandomLinearForms.h"
#include "RandomNumbers.h"
#include "TextAndNumberHelpers.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Draws the pair of triangles for one question and puts the marks, numbers and letters on them.
// For each attempt buildQuestion calls clearFigure, chooseSides and buildFigure in that order, and
// buildFigure hands over to one of three draw methods. Those put on angle marks, and lengths
// outside nested figures, before placeApart, joinAtVertex or joinNested moves the triangles into
// one shape; nested lengths follow the join, since they depend on the final positions. A refused
// figure or failed join only sets retryFigure, and buildQuestion then discards the whole attempt
// and starts again with new sides.
const int kMarkColour = MFigureColours::Red;
const int kLetterPointSize = 9;
const int kLetterOffset = 30;
const double kVertexLetterDistance = 40;
const double kSharedLetterDistance = 45;
const double kInnerLetterDistance = 50;
const int kValuePointSize = 9;
const double kApartGap = 200;
const double kApartWidth = 2800;
const double kWholeOffset = 300;
// A length stands at least this much nearer its own line than any other, or a reader may take it
// for the other's.
const double kClearlyNearer = 20;

// Positions count from 1, like the triangle's vertices; a position outside the names gives '?'
// instead of reading past the text.
char letterAt(const CString& names, int i)
{
    return i >= 1 && i <= names.length() ? names.text()[i - 1] : '?';
}

// A position outside the names leaves them unchanged, so the length of the names stays the same in
// every case.
void setLetterAt(CString& names, int i, char letter)
{
    if (i < 1 || i > names.length())
        return;
    QByteArray bytes(names.text());
    bytes[i - 1] = letter;
    names = CString(bytes.constData());
}

void addLetter(MTriangle& triangle, int i, const CString& names)
{
    std::unique_ptr<MLabel> letter(makeItalicLabel(letterAt(names, i), kLetterPointSize, 0));
    triangle.labelVertex(i, *letter, kVertexLetterDistance, MLabel::ModeAlong, false);
}

// Puts a plain number on the side at fraction t of its length, 0.5 being the middle. The returned
// pointer lets drawThreeSideFigure test where the label ended up.
MLabel* addNumber(MLineSegment& side, double t, int value)
{
    std::unique_ptr<MLabel> label(makeNumberLabel(value, CString(), kValuePointSize, 0));
    return side.addLabel(*label, true, t, 0, MLabel::ModeAlong, CString(), false);
}

// The label stands nearer the side of the triangle than any side of the other triangle (whose
// arms the nested triangle's own lie along): its centre clearly so, and its box's edge too, as a
// reader judges a wide label by the line its edge comes close to.
bool readsAsOwnSide(const MLabel* label, const MTriangle& own, int side, const MTriangle& other)
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    // A label that is absent or has no bounds counts as misplaced, so the caller draws the figure
    // again.
    if (!label || !label->bounds(0, 0, minX, maxX, minY, maxY, false))
        return false;
    const double midX = (minX + maxX) / 2.0, midY = (minY + maxY) / 2.0;
    const MPoint centre(midX, midY);
    // The corners and edge midpoints of the box stand in for its whole outline.
    const MPoint edge[8] = {MPoint(minX, minY), MPoint(midX, minY), MPoint(maxX, minY),
                            MPoint(maxX, midY), MPoint(maxX, maxY), MPoint(midX, maxY),
                            MPoint(minX, maxY), MPoint(minX, midY)};
    const auto centreTo = [&centre](const MTriangle& t, int k) {
        // Side k joins vertices k and k % 3 + 1, so side 3 runs from vertex 3 back to vertex 1.
        return pointToSegmentDistance(centre, t.vertex(k), t.vertex(k % 3 + 1));
    };
    const auto edgeTo = [&edge](const MTriangle& t, int k) {
        double gap = 1e18;
        for (const MPoint& p : edge)
            gap = std::min(gap, pointToSegmentDistance(p, t.vertex(k), t.vertex(k % 3 + 1)));
        return gap;
    };
    const double mine = centreTo(own, side);
    const double myEdge = edgeTo(own, side);
    for (int k = 1; k <= 3; ++k) {
        // With the centre 40 from its own side, another side 55 away refuses the label, as 55 is
        // less than 40 + 20, while one 60 away passes. The box edge needs no such margin: a tie is
        // accepted.
        if (centreTo(other, k) < mine + kClearlyNearer || edgeTo(other, k) < myEdge)
            return false;
    }
    return true;
}

// Three lengths in ascending order.
std::array<qint64, 3> sorted(const int sides[3])
{
    std::array<qint64, 3> out = {sides[0], sides[1], sides[2]};
    std::sort(out.begin(), out.end());
    return out;
}

// Some matching of the three sides is proportional: the triangles are similar by SSS whatever
// the correspondence the figure suggests.
bool proportionalInSomeOrder(const int first[3], const int second[3])
{
    const std::array<qint64, 3> f = sorted(first);
    const std::array<qint64, 3> s = sorted(second);
    return f[0] * s[1] == f[1] * s[0] && f[1] * s[2] == f[2] * s[1];
}

// The two sides at vertex 1 (sides 1 and 3) proportional in either order: SAS with the angle
// between them.
bool armsProportional(const int first[3], const int second[3])
{
    const qint64 f1 = first[0], f3 = first[2], s1 = second[0], s3 = second[2];
    return f1 * s3 == f3 * s1 || f1 * s1 == f3 * s3;
}

// The three angles a reader works out from two known ones.
std::array<int, 3> completedAngles(int a, int b)
{
    std::array<int, 3> out = {a, b, 180 - a - b};
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

// The triangles belong either to figure or to the two unique pointers, so resetting all three
// frees each triangle once. The plain pointers would dangle afterwards and are cleared with them.
void MSimilarTrianglesGenerator::clearFigure()
{
    figure.reset();
    ownFirst.reset();
    ownSecond.reset();
    firstTriangle = nullptr;
    secondTriangle = nullptr;
}

int MSimilarTrianglesGenerator::unknownSide() const
{
    // The true argument leaves out 0, so the sum is 1 or 3 and not 2. Those are the two arms at
    // vertex 1, the sides that carry part and whole lengths in a nested figure.
    return o.questionKind > 0 ? randomInt(-1, 1, true) + 2 : 0;
}

// Picks a reduced ratio, then a base triangle, then the two sets of labelled sides. It returns
// true only with every first side positive and shorter than its partner, which labelArmParts
// relies on for a positive difference. False means the attempt budget ran out.
bool MSimilarTrianglesGenerator::chooseSides(MAttemptBudget& budget)
{
    // For a largest number of 13 this gives 5, so the smaller ratio term is drawn from 1 to 5 and
    // the larger from the next number up to 13.
    const int half = std::max(2, largestNumber / 2 - 1);
    do {
        if (!budget.spend())
            return false;
        ratioSmall = randomInt(1, half);
        ratioLarge = randomInt(ratioSmall + 1, std::max(ratioSmall + 1, largestNumber));
        reduceByGcd(ratioSmall, ratioLarge);
    } while (ratioLarge > 10 * ratioSmall);
    // The angle test uses the same argument order as buildFigure, so the shape tested here is the
    // shape that gets drawn.
    for (;;) {
        if (!budget.spend())
            return false;
        for (int& side : baseSides)
            side = randomInt(1, largestNumber);
        if (!isTriangle(baseSides[0], baseSides[1], baseSides[2]))
            continue;
        const MTriangle test(baseSides[2], baseSides[0], baseSides[1], 0, CString());
        if (!test.hasExtremeAngle(25, 25))
            break;
    }
    // Both sets are rebuilt from the base on every pass, so the changes of a refused pass do not
    // pile up. A similar pair returns at once with exact multiples.
    for (;;) {
        for (int i = 0; i < 3; ++i) {
            firstSides[i] = ratioSmall * baseSides[i];
            secondSides[i] = ratioLarge * baseSides[i];
        }
        if (isSimilar)
            return true;
        if (!budget.spend())
            return false;
        // Each side pair has an even chance of a change by one in one of its two lengths. If no
        // pair changes, the sets are still proportional and the test below sends them round again.
        // From 3, 4, 5 and 6, 8, 10, changing the 8 to 9 is enough: 3 * 9 differs from 4 * 6.
        for (int i = 0; i < 3; ++i) {
            if (!percentChance(50))
                continue;
            int& changed = percentChance(50) ? secondSides[i] : firstSides[i];
            changed += randomInt(-1, 1, true);
        }
        bool shorter = true;
        for (int i = 0; i < 3; ++i)
            shorter = shorter && firstSides[i] > 0 && firstSides[i] < secondSides[i];
        // Proportional in another order would make the pair similar after all.
        if (shorter && !proportionalInSomeOrder(firstSides, secondSides))
            return true;
    }
}

// The second triangle is a copy of the first at 1.2 to 1.5 times its size, whatever ratio the
// labels state, so drawn lengths say nothing about the numbers. Its angles equal the first's,
// which the angle figures build on.
void MSimilarTrianglesGenerator::buildFigure()
{
    ownFirst.reset(new MTriangle(baseSides[2], baseSides[0], baseSides[1], 0, CString()));
    ownFirst->scaleToWidth(2000);
    ownFirst->shrinkToFit(0, 1600, 1200);
    ownSecond.reset(new MTriangle(*ownFirst));
    ownSecond->scale(randomInt(120, 150) / 100.0);
    ownFirst->alignRandomSide(30);
    ownSecond->alignRandomSide(30);
    firstTriangle = ownFirst.get();
    secondTriangle = ownSecond.get();
    // The angle figure shows no lengths, so a question that asks for a length or for x chooses
    // between the two side figures only.
    figureKind = o.questionKind > 0 ? randomInt(1, 2) : randomInt(0, 2);
    if (figureKind == AngleFigure)
        drawAngleFigure();
    else if (figureKind == ThreeSideFigure)
        drawThreeSideFigure();
    else
        drawTwoSideFigure();
}

void MSimilarTrianglesGenerator::placeApart()
{
    firstTriangle->labelVerticesWithLetters(firstNames, "", kLetterPointSize, kLetterOffset);
    secondTriangle->labelVerticesWithLetters(secondNames, "", kLetterPointSize, kLetterOffset);
    if (percentChance(50))
        secondTriangle->flipVertically();
    // Widths of 1200 and 1500 with the gap make 2900, over the limit of 2800, so the pair is
    // stacked; 1000 and 1300 make 2500 and stand side by side. The sum does not depend on which
    // triangle stays.
    const bool above =
        firstTriangle->size().width() + secondTriangle->size().width() + kApartGap > kApartWidth;
    MTriangle* staying = firstTriangle;
    MTriangle* moving = secondTriangle;
    if (percentChance(50))
        std::swap(staying, moving);
    if (above)
        placeAbove(*staying, *moving, kApartGap);
    else
        placeRightOf(*staying, *moving, kApartGap);
    // From here figure owns both triangles; firstTriangle and secondTriangle go on pointing to
    // them.
    figure.reset(new MShape());
    figure->addElement(ownFirst.release());
    figure->addElement(ownSecond.release());
}

void MSimilarTrianglesGenerator::joinAtVertex(bool reflected)
{
    figure.reset(joinTrianglesAtVertex(firstTriangle, 1, secondTriangle, 1, 1));
    // After a failed join the unique pointers still own the triangles, so they are released only
    // below this test.
    if (!figure) {
        retryFigure = true;
        return;
    }
    ownFirst.release();
    ownSecond.release();
    addLetter(*secondTriangle, 2, secondNames);
    addLetter(*secondTriangle, 3, secondNames);
    addLetter(*firstTriangle, 2, firstNames);
    addLetter(*firstTriangle, 3, firstNames);
    // The shared point is named once, in the gap between the two triangles.
    std::unique_ptr<MLabel> shared(makeItalicLabel(letterAt(secondNames, 1), kLetterPointSize, 0));
    secondTriangle->addAngleLabelAt(*shared, firstTriangle->vertex(3), firstTriangle->vertex(1),
                                    secondTriangle->vertex(2), kSharedLetterDistance,
                                    MLabel::ModeAlong, CString(), 0, 0);
    // The first triangle's own letter for the shared vertex is dropped, so ABC joined to DEF
    // becomes DBC, and the statement and answer use that name. buildQuestion restores the drawn
    // letters before each new attempt.
    setLetterAt(firstNames, 1, letterAt(secondNames, 1));
    if (reflected) {
        const MPoint at = firstTriangle->vertex(1);
        // The mirror line passes through the joined vertex, so that point stays put. Vertical
        // angles share their bisector line, so the second's angle there still lies opposite the
        // first's, with its two arms exchanged.
        secondTriangle->reflect(
            MSimpleLineSegment(at, firstTriangle->bisectorAt(1) * 1000.0, CString()));
    }
}

void MSimilarTrianglesGenerator::joinNested()
{
    // Together with the enlargement in buildFigure this makes the outer triangle about 1.41 to
    // 1.76 times the inner one, which leaves room between the two third sides for a length and the
    // letters.
    firstTriangle->scale(0.85);
    figure.reset(joinPolygonsAtVertex(secondTriangle, 1, firstTriangle, 1, 1));
    if (!figure) {
        retryFigure = true;
        return;
    }
    ownFirst.release();
    ownSecond.release();
    // The first's sides along the second's arms are drawn by the second.
    firstTriangle->side(1)->style().setWidth(0);
    firstTriangle->side(3)->style().setWidth(0);
    secondTriangle->labelVerticesWithLetters(secondNames, "", kLetterPointSize, kLetterOffset);
    std::unique_ptr<MLabel> third(makeItalicLabel(letterAt(firstNames, 3), kLetterPointSize, 0));
    // Side 3 runs into vertex 1 and side 1 runs out of it, the same way round the triangle, so the
    // same quarter turn puts both inner letters on the same side of the outline.
    firstTriangle->addLabelAtPoint(*third, firstTriangle->vertex(3),
                                   firstTriangle->side(3)->direction().rotated(90),
                                   kInnerLetterDistance, MLabel::ModeAlong, CString());
    std::unique_ptr<MLabel> second(makeItalicLabel(letterAt(firstNames, 2), kLetterPointSize, 0));
    firstTriangle->addLabelAtPoint(*second, firstTriangle->vertex(2),
                                   firstTriangle->side(1)->direction().rotated(90),
                                   kInnerLetterDistance, MLabel::ModeAlong, CString());
    setLetterAt(firstNames, 1, letterAt(secondNames, 1));
}

// Shows enough for AA when the pair is similar, and angles that rule it out when it is not. Layout
// codes are numbered separately for the two cases. In joined and nested layouts the angle at
// vertex 1 is a known equal pair, so one more pair settles the question.
void MSimilarTrianglesGenerator::drawAngleFigure()
{
    const int arcs = randomInt(1, 2);
    const int offset = randomInt(1, 4);
    MTriangle& first = *firstTriangle;
    MTriangle& second = *secondTriangle;
    if (isSimilar) {
        layoutCode = randomInt(1, 5);
        if (layoutCode == 5 && !o.allowOverlap)
            layoutCode = randomInt(1, 4);
        const bool alternative = percentChance(50);
        switch (layoutCode) {
        case 1:
            // Different arc counts on angles 1 and 2 keep the two equal pairs apart.
            for (MTriangle* t : {&first, &second}) {
                if (alternative) {
                    t->addAngleArc(1, arcs, 1.0, kMarkColour);
                    t->addAngleArc(2, arcs + 1, 1.0, kMarkColour);
                } else {
                    t->addAngleMeasure(1, 0, 1, true);
                    t->addAngleMeasure(2, 0, 1, true);
                }
            }
            placeApart();
            break;
        case 2:
        case 3:
            for (MTriangle* t : {&first, &second}) {
                if (alternative)
                    t->addAngleArc(2, arcs, 1.0, kMarkColour);
                else
                    t->addAngleMeasure(2, 0, 1, true);
            }
            joinAtVertex(layoutCode == 3);
            break;
        // This layout uses the unmirrored join only: mirroring would in general turn the second's
        // side 2 out of line with the first's, and the matching marks pair just those two sides.
        case 4:
            for (MTriangle* t : {&first, &second})
                t->side(2)->addMarks(arcs, 0.5, 1.0, MVector(0, 0), kMarkColour);
            joinAtVertex(false);
            break;
        default:
            if (alternative) {
                for (MTriangle* t : {&first, &second})
                    t->side(2)->addMarks(arcs, 0.5, 1.0, MVector(0, 0), kMarkColour);
            } else {
                first.addAngleMeasure(3, 0, 1, true);
                // The first's angle is passed for the second's measure, so both labels are made
                // from one value.
                second.addAngleMeasure(3, first.angle(3), 1, true);
                if (percentChance(50))
                    first.addAngleMeasure(1, 0, 1, true);
            }
            joinNested();
            break;
        }
        return;
    }
    layoutCode = randomInt(1, 4);
    if (layoutCode == 4 && !o.allowOverlap)
        layoutCode = randomInt(1, 3);
    const bool alternative = percentChance(50);
    const int a1 = roundToInt(first.angle(1));
    const int a2 = roundToInt(first.angle(2));
    switch (layoutCode) {
    case 1:
    case 2:
        if (alternative) {
            // Unequal arc counts stand for unequal angles: neither marked angle of the second
            // matches the one marked in the first, which leaves the vertical angle as the only
            // equal pair.
            first.addAngleArc(2, 1, 1.0, kMarkColour);
            second.addAngleArc(2, 2, 1.0, kMarkColour);
            second.addAngleArc(3, 3, 1.0, kMarkColour);
        } else {
            first.addAngleMeasure(2, 0, 1, true);
            // Adding the offset to one angle and taking it from the other keeps their sum, so the
            // implied third angle still agrees with the vertical angle in the drawing.
            second.addAngleMeasure(2, first.angle(2) + offset, 1, true);
            second.addAngleMeasure(3, first.angle(3) - offset, 1, true);
            // The shown measures give the vertical angle; they must not match in another order.
            const int b2 = roundToInt(first.angle(2) + offset);
            const int b3 = roundToInt(first.angle(3) - offset);
            const int shared = 180 - b2 - b3;
            // With angles 56, 60, 64 and offset 4 the second would show 64 and 60, the same three
            // angles in another order, and the figure is refused. This plain assignment must come
            // before the join, or it would wipe out a failure reported there.
            retryFigure = completedAngles(shared, a2) == completedAngles(b2, b3);
        }
        joinAtVertex(layoutCode == 2);
        break;
    case 3: {
        const bool secondFirstArc = percentChance(50);
        if (alternative) {
            first.addAngleArc(1, 1, 1.0, kMarkColour);
            first.addAngleArc(2, 2, 1.0, kMarkColour);
            // At most this one pair of angles matches; the counts 3 and 4 occur nowhere on the
            // first triangle.
            if (secondFirstArc)
                second.addAngleArc(1, 1, 1.0, kMarkColour);
            second.addAngleArc(2, 3, 1.0, kMarkColour);
            second.addAngleArc(3, 4, 1.0, kMarkColour);
        } else {
            first.addAngleMeasure(1, 0, 1, true);
            first.addAngleMeasure(2, 0, 1, true);
            second.addAngleMeasure(1, second.angle(1) - offset, 1, true);
            second.addAngleMeasure(2, second.angle(2) + offset, 1, true);
            const int b1 = roundToInt(second.angle(1) - offset);
            const int b2 = roundToInt(second.angle(2) + offset);
            // The same test for separate triangles: angles 64 and 60 with offset 4 would become 60
            // and 64, so such a pair is drawn again. It too must precede the placing step.
            retryFigure = completedAngles(a1, a2) == completedAngles(b1, b2);
        }
        placeApart();
        break;
    }
    default:
        first.addAngleMeasure(3, 0, 1, true);
        second.addAngleMeasure(3, second.angle(3) - offset, 1, true);
        joinNested();
        break;
    }
}

void MSimilarTrianglesGenerator::drawThreeSideFigure()
{
    // Two equal sides in the first triangle refuse the figure. Drawing continues all the same,
    // since buildQuestion looks at the flag only at the end.
    if (firstSides[0] == firstSides[1] || firstSides[1] == firstSides[2] ||
        firstSides[0] == firstSides[2])
        retryFigure = true;
    layoutCode = o.allowOverlap ? randomInt(1, 2) : 1;
    if (layoutCode == 1) {
        // Two pairs of sides are enough when a length is asked: one complete pair gives the ratio
        // and the other holds the unknown. The similarity test needs the third pair as well.
        const int w = o.questionKind == 0 ? 0 : randomInt(1, 2);
        labelSidePair(1, w == 1);
        labelSidePair(2, w == 2);
        if (o.questionKind == 0) {
            firstTriangle->labelSideMeasure(3, firstSides[2], 0.1, 1);
            secondTriangle->labelSideMeasure(3, secondSides[2], 0.1, 1);
        }
        placeApart();
        return;
    }
    // Nested triangles share the angle at vertex 1, so proportional arms would make the pair
    // similar by SAS even though the third sides disagree.
    if (!isSimilar && armsProportional(firstSides, secondSides))
        retryFigure = true;
    const int u = unknownSide();
    // The join comes before the lengths because it shrinks and moves the first triangle, and both
    // the label test and labelArmParts work from the final drawing.
    joinNested();
    if (!figure)
        return;
    // The inner third side's length stands outside it, toward the outer third side: where the
    // two come close, or the angle at an inner vertex is narrow, it may stand nearer the outer
    // side or an arm than its own, and the figure is drawn again.
    const MLabel* inner = addNumber(*firstTriangle->side(2), 0.5, firstSides[1]);
    if (!readsAsOwnSide(inner, *firstTriangle, 2, *secondTriangle))
        retryFigure = true;
    addNumber(*secondTriangle->side(2), 0.5, secondSides[1]);
    labelArmParts(1, u == 1);
    labelArmParts(3, u == 3);
}

void MSimilarTrianglesGenerator::drawTwoSideFigure()
{
    const int arcs = randomInt(1, 2);
    if (!isSimilar && armsProportional(firstSides, secondSides))
        retryFigure = true;
    // Equal arms in a similar pair would let the missing length be read off the other arm without
    // using the ratio.
    if (o.questionKind > 0 && firstSides[0] == firstSides[2])
        retryFigure = true;
    // Layout 2 is the nested one here as in the three-side figure; makeStatement relies on that
    // shared code when it leaves out the similarity line for length questions.
    do
        layoutCode = randomInt(1, 4);
    while (layoutCode == 2 && !o.allowOverlap);
    const int u = unknownSide();
    switch (layoutCode) {
    case 1: {
        const bool withArcs = percentChance(50);
        for (MTriangle* t : {firstTriangle, secondTriangle}) {
            if (withArcs)
                t->addAngleArc(1, arcs, 1.0, kMarkColour);
            else
                t->addAngleMeasure(1, 0, 1, true);
        }
        labelSidePair(1, u == 1);
        labelSidePair(3, u == 3);
        placeApart();
        break;
    }
    // No angle is marked in these two layouts, because the vertical angles at the joined vertex
    // are the equal pair between the arms.
    case 3:
    case 4:
        labelSidePair(1, u == 1);
        labelSidePair(3, u == 3);
        joinAtVertex(layoutCode == 4);
        break;
    default:
        joinNested();
        if (!figure)
            return;
        labelArmParts(1, u == 1);
        labelArmParts(3, u == 3);
        break;
    }
}

// Each figure hides at most one length, so missingValue is set once for a "?" question and becomes
// its answer. For x the label is a linear expression that equals the length at xValue: with x = 4,
// a length of 11 could read 2x + 3.
std::unique_ptr<MLabel> MSimilarTrianglesGenerator::unknownLabel(int length)
{
    if (o.questionKind == 1) {
        missingValue = length;
        return std::unique_ptr<MLabel>(makeItalicLabel("?", kValuePointSize, 0));
    }
    const MExpression expression =
        randomLinearExpression(MExpression("x"), xValue, length, largestNumber, percentChance(30));
    return std::unique_ptr<MLabel>(makeExpressionLabel(expression, CString(), kValuePointSize, 0));
}

void MSimilarTrianglesGenerator::labelSidePair(int side, bool unknownHere)
{
    const int f = firstSides[side - 1];
    const int s = secondSides[side - 1];
    if (!unknownHere) {
        firstTriangle->labelSideMeasure(side, f, 0.1, 1);
        secondTriangle->labelSideMeasure(side, s, 0.1, 1);
        return;
    }
    // Either triangle may hold the unknown, so the answer can be the shorter or the longer length
    // of the pair.
    const bool secondShown = percentChance(50);
    MTriangle* shown = secondShown ? secondTriangle : firstTriangle;
    MTriangle* hidden = secondShown ? firstTriangle : secondTriangle;
    shown->labelSideMeasure(side, secondShown ? s : f, 0.1, 1);
    const std::unique_ptr<MLabel> unknown = unknownLabel(secondShown ? f : s);
    hidden->labelSide(side, *unknown, 0, MLabel::ModeAlong, false);
}

// Labels one arm of the nested pair with two of three lengths: the first's side (part), the
// second's side (whole) and the rest between them. For 6 and 9 the choices are 6 and 3, 9 and 6,
// or 9 and 3; any two fix the third. If the unknown is on this arm, it replaces one of the two.
void MSimilarTrianglesGenerator::labelArmParts(int side, bool unknownHere)
{
    int sub = randomInt(1, 3);
    // Part and whole are the side lengths themselves, so the unknown is then a full side and not
    // the rest.
    if (o.questionKind > 0 && !o.unknownInTwoPlaces)
        sub = 2;
    const int f = firstSides[side - 1];
    const int w = secondSides[side - 1];
    const int r = w - f;
    MLineSegment* part = firstTriangle->side(side);
    MLineSegment* whole = secondTriangle->side(side);
    // The middle of the rest, along the second's side from its start.
    const double d1 = firstTriangle->side(1)->length();
    const double d2 = secondTriangle->side(1)->length();
    // Side 1 starts at the shared vertex, so the rest lies at its far end; side 3 ends there, so
    // the rest comes first. With drawn lengths 60 and 100 the middle is at 0.8 on side 1 and 0.2
    // on side 3. Side 1's lengths serve for both, as the drawn triangles have the same shape.
    const double restT = side == 1 ? (d1 + (d2 - d1) / 2) / d2 : (d2 - d1) / 2 / d2;
    auto label = [&](MLineSegment* on, double t, int value, bool unknown) {
        if (!unknown) {
            addNumber(*on, t, value);
            return;
        }
        const std::unique_ptr<MLabel> text = unknownLabel(value);
        on->addLabel(*text, true, t, 0, MLabel::ModeAlong, CString(), false);
    };
    if (sub == 1) {
        const bool restShown = percentChance(50);
        label(part, 0.5, f, unknownHere && restShown);
        label(whole, restT, r, unknownHere && !restShown);
        return;
    }
    const bool c = percentChance(50);
    if (unknownHere && c) {
        const std::unique_ptr<MLabel> text = unknownLabel(w);
        // The offset holds the whole length away from the line, where the part or the rest has its
        // own label.
        whole->addSideLabel(*text, 0, 1, true, 0.5, kWholeOffset, 0, MLabel::ModeAlong);
    } else {
        const std::unique_ptr<MLabel> number(makeNumberLabel(w, CString(), kValuePointSize, 0));
        whole->addSideLabel(*number, 0, 1, true, 0.5, kWholeOffset, 0, MLabel::ModeAlong);
    }
    if (sub == 2)
        label(part, 0.5, f, unknownHere && !c);
    else
        label(whole, restT, r, unknownHere && !c);
}
