/*
 * Makes centroid questions from a random triangle whose vertices are whole numbers. The triangle
 * is drawn in thousandths of a unit, snapped, scaled and moved; its vertices are then stored, and
 * the answer and the wrong choices are worked out from them. buildQuestion chooses between the
 * graph and the coordinates form and fills the working members, which makeQuestion then puts into
 * the question. One attempt budget covers both the triangle draws and the filling of the choices,
 * so a hard set of options ends in a null question, not in an endless loop.
 */
#include "MTriangleCentroidGenerator.h"

#include "ExpressionShortcuts.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MFigureColours.h"
#include "MGeometryGraph.h"
#include "MMathObject.h"
#include "MPolygon.h"
#include "MShape.h"
#include "MTriangleMediansGenerator.h"
#include "NumericHelpers.h"
#include "PlaneFigureHelpers.h"
#include "PointLetterPlacer.h"
#include "RandomNumbers.h"
#include "RandomPointNames.h"
#include "RandomTriangles.h"
#include "TopicQuestions.h"

#include <cmath>
#include <utility>

M_IMPLEMENT_SERIAL(MTriangleCentroidGenerator, "CObject", 1)

namespace {

constexpr int kLabelPoints = 9;
constexpr int kLetterDistance = 30;
constexpr int kLineWidth = 32;
constexpr double kPlotSize = 2880;
// The window the moved triangle stays in whenever it fits.
constexpr int kWindow = 8;

// The plane's overlap test meets boxes edge to edge, but printed glyphs reach past their set
// boxes: a vertex letter one line's fraction from a scale number prints over it. A letter keeps
// this margin from every other label of the plane.
constexpr int kLetterMargin = 40;

// The triangle must already be an element of the plane, so that its letters turn up in both lists
// as the same objects. The pointer comparison then skips a letter's test against itself, while two
// different vertex letters are still tested against each other.
bool lettersCrowdOtherLabels(const MShape& plane, const MShape& triangle)
{
    CPtrList letters;
    CPtrList all;
    triangle.collectLabels(letters);
    plane.collectLabels(all);
    for (CPtrList::Position l = letters.headPosition(); l;) {
        const auto* letter = static_cast<const MGeometryElement*>(letters.next(l));
        for (CPtrList::Position o = all.headPosition(); o;) {
            const auto* other = static_cast<const MGeometryElement*>(all.next(o));
            if (other != letter && boundsOverlap(letter, other, kLetterMargin, true))
                return true;
        }
    }
    return false;
}

} // namespace

MTriangleCentroidGenerator::MTriangleCentroidGenerator()
{
    setTopicDirections("Find coordinates of the centroid of each triangle.");
    setDescription("Finding the Centroid of a Triangle Given a Graph");
}

MTriangleCentroidGenerator::~MTriangleCentroidGenerator() = default;

// Each pass spends one attempt, and every rejected triangle is dropped before the next draw. The
// side limits are in thousandths, so 2000 means two units.
std::unique_ptr<MPolygon> MTriangleCentroidGenerator::drawTriangle(int minSide, int maxSide,
                                                                   double minAngle, double badAngle,
                                                                   MAttemptBudget& budget) const
{
    while (budget.spend()) {
        // In thousandths of a unit: sides are multiples of half a unit.
        std::unique_ptr<MPolygon> triangle(
            randomTriangle(minSide, maxSide, 500, CString(), minAngle));
        if (!triangle)
            continue;
        triangle->alignRandomSide(30);
        // Snapping shifts the vertices and with them the angles, so the test for extreme angles
        // has to come after it.
        if (!triangle->snapVerticesToGrid(1000, 1000))
            continue;
        if (triangle->hasExtremeAngle(badAngle, 15))
            continue;
        // From here on the triangle is in whole units: a vertex at 3000 becomes 3.
        triangle->scale(0.001);
        triangle->moveVertexToOrigin(1);
        const MPoint c = triangle->centroid();
        // The three vertices are whole, so a centroid coordinate is either whole or a number of
        // thirds: a sum of 6 gives 2, a sum of 7 gives 7/3. The later moves are by whole units and
        // so cannot undo this test.
        if (options->integerCentroid == 1 &&
            !(isNearlyInteger(c.x, 400) && isNearlyInteger(c.y, 400)))
            continue;
        return triangle;
    }
    return nullptr;
}

// Expects vertex 1 at the origin, where drawTriangle leaves it. Easy vertices either stay so or
// slide along one axis until vertex 2 lies on the other: with vertex 2 at (3, 5), a shift by (-3,
// 0) puts vertex 1 at (-3, 0) and vertex 2 at (0, 5).
void MTriangleCentroidGenerator::moveTriangle(MPolygon& triangle) const
{
    if (options->easyVertices == 1) {
        if (percentChance(40)) {
            const MPoint second = triangle.vertex(2);
            if (percentChance(50))
                triangle.translateBy(-second.x, 0);
            else
                triangle.translateBy(0, -second.y);
        }
        return;
    }
    int left = 0, right = 0, bottom = 0, top = 0;
    // The shift is limited by both edges. With left -1 and right 5, dx runs from -7 to 3, which
    // takes the left edge to -8 at one end and the right edge to 8 at the other.
    triangle.gridBoundsWithMargin(left, right, bottom, top);
    // randomInt gives the lower bound when the range is empty: a triangle too large for the
    // window runs beyond it.
    const int dx = randomInt(-kWindow - left, kWindow - right, true);
    const int dy = randomInt(-kWindow - bottom, kWindow - top, true);
    triangle.translateBy(dx, dy);
}

// Rounding removes the floating-point error left by the scaling, so the answer is worked out from
// true whole numbers. It must run after moveTriangle, or the stored pairs would not match the
// triangle as placed.
void MTriangleCentroidGenerator::takeVertices(const MPolygon& triangle)
{
    const auto pair = [&](int i) {
        const MPoint p = triangle.vertex(i);
        return MOrderedPair(MPoint(roundToInt(p.x), roundToInt(p.y)));
    };
    vertexA = pair(1);
    vertexB = pair(2);
    vertexC = pair(3);
}

// Each of the six orders has one case: 1 keeps the order, 2, 3 and 6 swap two pairs, and 4 and 5
// rotate all three. Case 4 turns 1, 2, 3 into 2, 3, 1 and case 5 turns it into 3, 1, 2. Without
// this a vertex left at the origin would always be listed first. The centroid does not depend on
// the order.
void MTriangleCentroidGenerator::permuteVertices()
{
    switch (randomInt(1, 6)) {
    case 2:
        std::swap(vertexB, vertexC);
        break;
    case 3:
        std::swap(vertexA, vertexB);
        break;
    case 4: {
        const MOrderedPair a = vertexA;
        vertexA = vertexB;
        vertexB = vertexC;
        vertexC = a;
        break;
    }
    case 5: {
        const MOrderedPair a = vertexA;
        vertexA = vertexC;
        vertexC = vertexB;
        vertexB = a;
        break;
    }
    case 6:
        std::swap(vertexA, vertexC);
        break;
    default:
        break;
    }
}

bool MTriangleCentroidGenerator::buildCoordinatesProblem(MAttemptBudget& budget)
{
    // The size of numbers limits the sides, not the coordinates: a largest number of 12 allows
    // sides up to 12000 thousandths before snapping.
    std::unique_ptr<MPolygon> triangle = drawTriangle(2000, largestNumber * 1000, 5, 5, budget);
    if (!triangle)
        return false;
    moveTriangle(*triangle);
    takeVertices(*triangle);
    permuteVertices();
    return true;
}

// The loop spends nothing itself; it ends because each call of drawTriangle spends at least one
// attempt. The vertices are not permuted here, since the letters are set on the triangle in its
// own vertex order.
bool MTriangleCentroidGenerator::buildGraphProblem(MAttemptBudget& budget)
{
    while (!budget.exhausted()) {
        std::unique_ptr<MPolygon> triangle = drawTriangle(2000, 8000, 20, 15, budget);
        if (!triangle)
            return false;
        moveTriangle(*triangle);
        takeVertices(*triangle);
        // The plane shows the origin and one unit beyond the triangle on each side not at 0.
        int left = 0, right = 0, bottom = 0, top = 0;
        triangle->gridBoundsWithMargin(left, right, bottom, top);
        auto plane =
            std::make_unique<MGeometryGraph>(left, right, bottom, top, kPlotSize, kPlotSize, false,
                                             true, true, true, CString(), 1, 1, true);
        // The plane takes over the triangle, and drawn only points into it. A retry therefore
        // discards both together, and drawn must not be used once its plane is gone.
        MPolygon* drawn = triangle.release();
        plane->addGraphElement(drawn);
        drawn->style().setWidth(kLineWidth);
        drawn->propagateStyle();
        // The letters keep off the grid, the axes, the numbers and the sides as drawn, with their
        // pen; they keep the margin below from every other label.
        PointLetterPlacer placer;
        placer.setLabelClearance(2 * kLetterMargin + 1);
        // The plane is given to the placer before the letters are added, so that the obstacles are
        // the finished drawing without them.
        placer.addFigure(*plane);
        drawn->labelVerticesWithLetters(letters, "", kLabelPoints, kLetterDistance);
        const bool lettered = placer.placeVertexLetters(*drawn) == 0;
        // Repeated because the letters did not exist at the first call.
        drawn->propagateStyle();
        drawn->setColor(MFigureColours::DarkBlue, nullptr, false);
        // A vertex letter on or against a scale number or a line would make both unreadable:
        // drawn again.
        if (!lettered || plane->labelsOverlap(0, true) || lettersCrowdOtherLabels(*plane, *drawn))
            continue;
        figure = std::make_unique<MShape>();
        figure->addElement(plane.release());
        return true;
    }
    return false;
}

bool MTriangleCentroidGenerator::buildQuestion(MAttemptBudget& budget)
{
    // makeStatement tells the two forms apart by whether figure is set, so a figure left from an
    // earlier question would replace the coordinates.
    figure.reset();
    centroid = MOrderedPair();
    // Three of the six values are filled below; the rest stay 0.
    for (qint32& value : identityValues)
        value = 0;
    letters = randomLetterRun(3, CString());
    const bool built =
        options->givenAs == 1 ? buildCoordinatesProblem(budget) : buildGraphProblem(budget);
    if (!built)
        return false;
    statement = makeStatement();
    // makeAnswer also stores centroid, the starting point of makeWrongChoice, so it has to run
    // before any choice is filled.
    answer = makeAnswer();
    identityValues[0] = vertexA.hashValue();
    identityValues[1] = vertexB.hashValue();
    identityValues[2] = vertexC.hashValue();
    return true;
}

// Uses up the figure: once it has been released, a second call would give the coordinates form.
MMathList MTriangleCentroidGenerator::makeStatement()
{
    if (figure) {
        MMathList list{MMathObject(static_cast<const MShape&>(*figure))};
        figure.reset();
        return list;
    }
    // Each letter stands directly before its pair.
    MMathList list(MMathObject(letters.mid(0, 1).text()));
    list.append(MMathObject(vertexA));
    list.append(MMathObject((CString(",  ") + letters.mid(1, 1)).text()));
    list.append(MMathObject(vertexB));
    list.append(MMathObject((CString(",  ") + letters.mid(2, 1)).text()));
    list.append(MMathObject(vertexC));
    return list;
}

// The divisor is an expression, so the result stays an exact fraction. For (0, 0), (3, 5) and (4,
// 1) the sums are 7 and 6 and the centroid is (7/3, 2).
MMathList MTriangleCentroidGenerator::makeAnswer()
{
    const MExpression three(3);
    centroid = MOrderedPair(simplified((vertexA.x() + vertexB.x() + vertexC.x()) / three),
                            simplified((vertexA.y() + vertexB.y() + vertexC.y()) / three));
    return MMathList(MMathObject(centroid));
}

bool MTriangleCentroidGenerator::makeWrongChoice(MMathList& choice) const
{
    // One step either way in each coordinate, never none in both: eight neighbours. The
    // neighbour rounds range / step to whole steps, so a third's range is a third itself.
    const MOrderedPair wrong =
        options->integerCentroid == 1
            ? centroid.randomNeighbour(1, MExpression(1))
            : centroid.randomNeighbour(1.0 / 3, MExpression(1) / MExpression(3));
    // A coordinate that has no numeric value comes back as NaN and fails the test, so the
    // candidate is refused.
    const double x = valueOf(wrong.x(), std::nan("")), y = valueOf(wrong.y(), std::nan(""));
    if (!std::isfinite(x) || !std::isfinite(y))
        return false;
    choice = MMathList(MMathObject(MOrderedPair(simplified(wrong.x()), simplified(wrong.y()))));
    return true;
}

void MTriangleCentroidGenerator::setDirectionsAndDescription(MExpQuestion& question)
{
    if (options->givenAs == 0) {
        setTopicDirections("Find coordinates of the centroid of each triangle.");
        setDescription("Finding the Centroid of a Triangle Given a Graph");
    } else if (options->givenAs == 1) {
        setTopicDirections(
            "Find the coordinates of the centroid of each triangle given the three vertices.");
        setDescription("Finding the Centroid of a Triangle Given the Vertices");
    } else {
        return;
    }
    question.setPrompt("Find the centroid of the triangle: ");
}

MQuestion* MTriangleCentroidGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    const MTriangleCentroidOptions& o = *options;
    // Must be set before buildQuestion, because the coordinates form takes its longest side from
    // it.
    largestNumber = MTriangleMediansGenerator::largestNumberFor(o.numberSize);
    MAttemptBudget budget;
    if (!buildQuestion(budget))
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, identityValues);
    setDirectionsAndDescription(*question);
    setStatementAndAnswer(*question, std::move(statement), answer);
    const auto wrongChoice = [this](MMathList& candidate) { return makeWrongChoice(candidate); };
    int next = 1;
    // On failure the half-made question is freed by its unique_ptr.
    if (!fillChoicesByLoop(*question, next, wrongChoice, budget))
        return nullptr;
    return finishTopicQuestion(*this, std::move(question));
}
