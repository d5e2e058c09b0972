/*
 * Reads a figure of two special right triangles joined along a side, and works out the length
 * marked unknown from the one given. The long lines are turned into corners and triangles first,
 * then each label is matched to an angle or a side by where it stands. The read step carries the
 * given length across the common side into the other triangle and checks the result against the
 * drawing. It leaves the kinds, roles, given expression and expected value in members, which
 * isRight and answerFormFault rely on, so a successful read must come first.
 */
#include "MultistepSpecialRightTrianglesCheck.h"

#include "MarkedAngles.h"
#include "MExpQuestion.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "OneFigureStatement.h"
#include "RadicalForm.h"
#include "ShownExpression.h"
#include "StatementReader.h"
#include "Tolerances.h"
#include "TriangleFigure.h"

#include <algorithm>
#include <cmath>
#include <vector>

using Role = SpecialRightTriangle::Role;
using namespace TriangleFigure;

namespace {

// Right-angle brackets are far shorter than this part of the longest line; every side of two
// joined special triangles is at least a quarter of it.
const double kShortestPart = 0.2;
// Two angle tolerances in degrees: the strict one decides whether a drawn triangle is special at
// all, the loose one whether an angle label agrees with the corner it stands at.
const double kAngleTolerance = 0.05;
const double kLabelledAngleTolerance = 0.5;
// A length label must be at least this much nearer to its own side than to the next one, in the
// units of the figure.
const double kClearlyNearer = 20;

// The index of the point within kOnFigureLine of p, added when there is none.
int pointIndex(std::vector<MPoint>& points, const MPoint& p)
{
    // Line ends that nearly meet get the same index, so the drawn sides can be compared by index
    // instead of by coordinates.
    for (size_t i = 0; i < points.size(); ++i) {
        if (distance(points[i], p) < kOnFigureLine)
            return int(i);
    }
    points.push_back(p);
    return int(points.size()) - 1;
}

// The sign tells on which side of the line from o to a the point b lies. For o (0, 0), a (1, 0)
// and b (0, 1) the result is 1; swapping a and b gives -1.
double cross(const MPoint& o, const MPoint& a, const MPoint& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The point is inside when it lies on the same side of all three edges. Both signs are accepted
// because the corners may run either way round, and a zero, on an edge, counts as inside.
bool inside(const MPoint& p, const MPoint (&t)[3])
{
    const double d1 = cross(t[0], t[1], p), d2 = cross(t[1], t[2], p), d3 = cross(t[2], t[0], p);
    return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
}

// The two special right triangles that the figure's long lines close, each read as its kind.
bool readTriangles(const std::vector<const MSimpleLineSegment*>& segments,
                   std::vector<SpecialRightTriangle>& triangles, QString& fault)
{
    // The limit grows with the figure: a longest line of 1000 gives a limit of 200, which keeps
    // right-angle brackets out of the corners.
    double longest = 0;
    for (const MSimpleLineSegment* s : segments)
        longest = std::max(longest, distance(s->startPoint(), s->endPoint()));
    const std::vector<std::pair<MPoint, MPoint>> lines =
        longLines(segments, kShortestPart * longest);

    // The corners, and which pairs of them a drawn side joins.
    std::vector<MPoint> points;
    std::vector<std::pair<int, int>> joined;
    for (const auto& line : lines) {
        const int a = pointIndex(points, line.first), b = pointIndex(points, line.second);
        // The smaller index goes first, so a side is found whichever way it was drawn. The lookup
        // in isJoined orders its pair the same way.
        joined.emplace_back(std::min(a, b), std::max(a, b));
    }
    // Two triangles with three corners each share the two ends of the common side, which leaves
    // four.
    if (points.size() != 4) {
        fault = QStringLiteral("the figure has %1 corners, not the four of two joined triangles")
                    .arg(points.size());
        return false;
    }
    const auto isJoined = [&](int a, int b) {
        return std::find(joined.begin(), joined.end(),
                         std::make_pair(std::min(a, b), std::max(a, b))) != joined.end();
    };
    // With a < b < c each set of three corners is tried once. If the sides join 0-1, 0-2, 1-2, 1-3
    // and 2-3, the triangles are 0-1-2 and 1-2-3; the other sets need the missing side 0-3.
    for (int a = 0; a < 4; ++a) {
        for (int b = a + 1; b < 4; ++b) {
            for (int c = b + 1; c < 4; ++c) {
                if (!isJoined(a, b) || !isJoined(b, c) || !isJoined(a, c))
                    continue;
                SpecialRightTriangle t;
                const MPoint corners[3] = {points[a], points[b], points[c]};
                if (!t.read(corners, kAngleTolerance)) {
                    fault = QStringLiteral("a triangle is neither 45-45-90 nor 30-60-90");
                    return false;
                }
                triangles.push_back(t);
            }
        }
    }
    // The count is taken over the caller's vector, which must therefore be empty at the start.
    // Later code indexes triangles 0 and 1 on the strength of this test.
    if (triangles.size() != 2) {
        fault = QStringLiteral("the figure closes %1 triangles, not two").arg(triangles.size());
        return false;
    }
    return true;
}

bool hasCorner(const SpecialRightTriangle& t, const MPoint& p)
{
    for (const MPoint& c : t.corners) {
        if (distance(c, p) < kOnFigureLine)
            return true;
    }
    return false;
}

// Whether the side of triangle t facing its corner k, which runs between its two other corners,
// is the side both triangles have.
bool facesCommonSide(const std::vector<SpecialRightTriangle>& triangles, int t, int k)
{
    // There are only two triangles, so 1 - t is the other one, and t must be 0 or 1.
    const SpecialRightTriangle& other = triangles[size_t(1 - t)];
    return hasCorner(other, triangles[size_t(t)].corners[(k + 1) % 3]) &&
           hasCorner(other, triangles[size_t(t)].corners[(k + 2) % 3]);
}

// The triangle an angle label at c stands in, at a corner (not the right one) drawn at the
// degrees it shows; -1 with the fault otherwise.
int triangleOfAngleLabel(const MPoint& c, int degrees,
                         const std::vector<SpecialRightTriangle>& triangles, QString& fault)
{
    // A label exactly on the common side is inside both triangles and goes to the first.
    const int t = inside(c, triangles[0].corners)   ? 0
                  : inside(c, triangles[1].corners) ? 1
                                                    : -1;
    if (t < 0) {
        fault = QStringLiteral("an angle label outside both triangles");
        return -1;
    }
    const SpecialRightTriangle& triangle = triangles[size_t(t)];
    int corner = 0;
    for (int k = 1; k < 3; ++k) {
        if (distance(c, triangle.corners[k]) < distance(c, triangle.corners[corner]))
            corner = k;
    }
    // The label must fit the corner nearest to it. A 30 by a corner drawn at 30.2 degrees is
    // accepted, a 30 by a corner drawn at 60 is not, and the right angle cannot serve because it
    // does not tell the kind.
    if (corner == triangle.right ||
        std::fabs(triangle.angles[corner] - degrees) > kLabelledAngleTolerance) {
        fault = QStringLiteral("the angle label %1 stands at an angle drawn at %2 degrees")
                    .arg(degrees)
                    .arg(triangle.angles[corner], 0, 'f', 1);
        return -1;
    }
    return t;
}

// The side a reader takes a length label at c for: the nearest of the six (the common side
// once), clearly, and not the common side; as the triangle and the corner the side faces.
bool sideOfLabel(const MPoint& c, const std::vector<SpecialRightTriangle>& triangles,
                 int& triangle, int& corner, QString& fault)
{
    // Both the smallest and the second smallest distance are kept, since the choice depends on the
    // gap between them.
    double nearest = 1e300, second = 1e300;
    triangle = -1;
    corner = -1;
    for (int t = 0; t < 2; ++t) {
        for (int k = 0; k < 3; ++k) {
            const double d = distanceToSegment(c, triangles[size_t(t)].corners[(k + 1) % 3],
                                               triangles[size_t(t)].corners[(k + 2) % 3]);
            // Counted twice, the common side would tie with itself, and a label on it would be
            // reported as standing between two sides.
            if (facesCommonSide(triangles, t, k) && t == 1)
                continue; // the common side once
            if (d < nearest) {
                second = nearest;
                nearest = d;
                triangle = t;
                corner = k;
            } else if (d < second) {
                second = d;
            }
        }
    }
    // With the nearest side at 30, a second side at 45 makes the label unclear, while one at 60
    // does not.
    if (second < nearest + kClearlyNearer) {
        fault = QStringLiteral("a label stands between two sides");
        return false;
    }
    if (facesCommonSide(triangles, triangle, corner)) {
        fault = QStringLiteral("the common side carries a label");
        return false;
    }
    return true;
}

// The sides that carry the length and x, each as its triangle and the corner it faces.
struct LabelledSides
{
    int givenTriangle = -1;
    int givenCorner = -1;
    int askedTriangle = -1;
    int askedCorner = -1;
};

// Every label read: one angle label in each triangle telling its kind, the length (into given)
// on an outer side of one triangle and x on an outer side of the other.
bool readLabels(const std::vector<const MLabel*>& labels,
                const std::vector<SpecialRightTriangle>& triangles, MExpression& given,
                LabelledSides& sides, QString& fault)
{
    int angleLabels[2] = {0, 0};
    for (const MLabel* label : labels) {
        MPoint c;
        if (!labelCentre(*label, c)) {
            fault = QStringLiteral("a label without a box");
            return false;
        }
        int degrees = 0;
        // Angles are tried first, so that a label in degrees is not taken for a length.
        if (SpecialRightTriangle::labelledDegrees(StatementReader::labelText(*label), degrees)) {
            const int t = triangleOfAngleLabel(c, degrees, triangles, fault);
            if (t < 0)
                return false;
            ++angleLabels[t];
            continue;
        }
        const MExpression* value = ShownExpression::onlyExpression(label->content());
        if (!value) {
            fault = QStringLiteral("a label is neither a length nor an angle: ") +
                    StatementReader::labelText(*label);
            return false;
        }
        int triangle = -1, corner = -1;
        if (!sideOfLabel(c, triangles, triangle, corner, fault))
            return false;
        double number = 0;
        // The expression is evaluated without a value for any letter. One that gives a number is
        // the known length, and one that does not is taken as the unknown.
        if (value->evaluate(number)) {
            if (sides.givenTriangle >= 0 || !(number > 0)) {
                fault = QStringLiteral("not exactly one positive length shown");
                return false;
            }
            // The expression itself is kept, not just its number, because answerFormFault needs it
            // for exact arithmetic.
            given = *value;
            sides.givenTriangle = triangle;
            sides.givenCorner = corner;
        } else {
            if (sides.askedTriangle >= 0) {
                fault = QStringLiteral("more than one unknown length");
                return false;
            }
            sides.askedTriangle = triangle;
            sides.askedCorner = corner;
        }
    }
    if (angleLabels[0] != 1 || angleLabels[1] != 1) {
        fault = QStringLiteral("each triangle needs one angle label to tell its kind");
        return false;
    }
    // With both labels on one triangle the common side would not be needed, and the problem would
    // take one step instead of two.
    if (sides.givenTriangle < 0 || sides.askedTriangle < 0 ||
        sides.givenTriangle == sides.askedTriangle) {
        fault = QStringLiteral("the length and x do not stand on different triangles");
        return false;
    }
    return true;
}

} // namespace

bool MultistepSpecialRightTrianglesCheck::read(const MExpQuestion& question, const MGenerator&,
                                               QString& fault)
{
    return read(question.statement(), fault);
}

bool MultistepSpecialRightTrianglesCheck::read(const MMathList& statement, QString& fault)
{
    OneFigureStatement figure;
    if (!readOneFigureStatement(statement, figure, fault))
        return false;
    const std::vector<const MSimpleLineSegment*>& segments = figure.segments;
    const std::vector<const MLabel*>& labels = figure.labels;
    std::vector<SpecialRightTriangle> triangles;
    LabelledSides sides;
    // The order matters: labels are placed by the triangles, so those must have been read
    // successfully.
    if (!readTriangles(segments, triangles, fault) ||
        !readLabels(labels, triangles, m_given, sides, fault))
        return false;

    const SpecialRightTriangle& first = triangles[size_t(sides.givenTriangle)];
    const SpecialRightTriangle& second = triangles[size_t(sides.askedTriangle)];
    m_firstKind = first.kind;
    m_secondKind = second.kind;
    m_givenRole = first.roleOfSideFacing(sides.givenCorner);
    m_askedRole = second.roleOfSideFacing(sides.askedCorner);
    // The common side can play a different part in each triangle, such as the hypotenuse of one
    // and a leg of the other, so its role is looked up in both.
    for (int k = 0; k < 3; ++k) {
        if (facesCommonSide(triangles, sides.givenTriangle, k))
            m_firstSharedRole = first.roleOfSideFacing(k);
        if (facesCommonSide(triangles, sides.askedTriangle, k))
            m_secondSharedRole = second.roleOfSideFacing(k);
    }
    double givenValue = 0;
    m_given.evaluate(givenValue);
    // The chain goes from the given side to the common side in the first triangle, then from the
    // common side to the asked one in the second. A leg of 5 in a 45-45-90 triangle gives a
    // hypotenuse of about 7.07; if that is the short leg of a 30-60-90 triangle, its hypotenuse is
    // about 14.14.
    const double shared =
        SpecialRightTriangle::lengthFrom(m_firstKind, m_givenRole, givenValue, m_firstSharedRole);
    m_expected =
        SpecialRightTriangle::lengthFrom(m_secondKind, m_secondSharedRole, shared, m_askedRole);

    const int g = sides.givenCorner, a = sides.askedCorner;
    const double givenDrawn = distance(first.corners[(g + 1) % 3], first.corners[(g + 2) % 3]);
    const double askedDrawn = distance(second.corners[(a + 1) % 3], second.corners[(a + 2) % 3]);
    // Drawn units per unit of length, taken from the given side; readLabels has made sure that the
    // divisor is positive. If 5 is drawn 500 long, the scale is 100, and an expected 14.14 should
    // be drawn about 1414 long. The permitted difference is a share of the scale, so it does not
    // depend on the figure's size.
    const double scale = givenDrawn / givenValue;
    if (std::fabs(askedDrawn / m_expected - scale) > kDrawnToScale * scale) {
        fault = QStringLiteral("the figure is not drawn to the scale of its labels");
        return false;
    }
    return true;
}

bool MultistepSpecialRightTrianglesCheck::isRight(const MMathList& choice) const
{
    const MExpression* e = ShownExpression::onlyExpression(choice);
    double value = 0;
    // Only the value counts here, so an equal answer in another form passes; the form is judged in
    // answerFormFault.
    return e && e->evaluate(value) && SpecialRightTriangle::sameValue(value, m_expected);
}

QString MultistepSpecialRightTrianglesCheck::answerFormFault(const MMathList& answer) const
{
    const MExpression* e = ShownExpression::onlyExpression(answer);
    if (!e)
        return QStringLiteral("the answer is not one expression");
    const QString form = radicalFormFault(*e);
    if (!form.isEmpty())
        return form;
    // x / given = (shared / given) (x / shared), each a ratio of unit sides, in exact arithmetic.
    using T = SpecialRightTriangle;
    // Both ratios are multiplied out, so the comparison needs no division. In the example with a
    // given leg of 5 and unit sides 1, 1, sqrt 2 and 1, sqrt 3, 2, the left side is the answer
    // times 1 times 1 and the right side is 5 * sqrt 2 * 2, so the answer must be 10 sqrt 2.
    MExpression left = *e * T::unitLengthExactly(m_firstKind, m_givenRole) *
                       T::unitLengthExactly(m_secondKind, m_secondSharedRole);
    MExpression right = m_given * T::unitLengthExactly(m_firstKind, m_firstSharedRole) *
                        T::unitLengthExactly(m_secondKind, m_askedRole);
    // Both products are expanded in the same way first, so that isEqual compares like with like.
    left.simplify(kSimplifyExpand);
    right.simplify(kSimplifyExpand);
    if (!left.isEqual(right))
        return QStringLiteral("the answer is not the two-step chain from the given length");
    return QString();
}
