/*
 * Works out the answer to a question on isosceles or equilateral triangles from the drawn figure
 * and compares a choice with it. read finds the figure and, where there is one, the equation for
 * angle 2. readFigure then splits the drawing into vertices, pieces of side and wedges of angle,
 * and attaches ticks, arcs and labels to them. The drawing gives the unknown's value, which is
 * solved for x; in a figure of three vertices the marks must lead to the same value. The steps
 * share m_lines, m_vertices, m_pieces and m_wedges, so their order matters, and isRight and
 * answerFormFault rely on what read left behind.
 */
#include "IsoscelesEquilateralCheck.h"

#include "FigureLeaves.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "MSimpleLineSegment.h"
#include "MVerticalList.h"
#include "StatementReader.h"
#include "Tolerances.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace MarkedAngles;

namespace {

// The sides are far longer than the marks beside them (ticks 70, bracket strokes 140).
const double kShortestLine = 300;
// Strokes longer than this and shorter than kShortestLine are taken as ticks or bracket strokes;
// anything shorter still is ignored.
const double kShortestMark = 20;

Point pointOf(const MPoint& p)
{
    return Point{p.x, p.y};
}

// Where p falls along the line from a to b: 0 at a, 1 at b.
double along(const Point& a, const Point& b, const Point& p)
{
    // A projection: with a = (0, 0), b = (10, 0) and p = (5, 3) the result is 50 / 100 = 0.5. The
    // distance of p from the line has no influence, so callers test that separately.
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double squared = dx * dx + dy * dy;
    // A line of no length would divide by zero; its points all count as being at the start.
    return squared > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / squared : 0;
}

bool isWhole(double value, double tolerance)
{
    // Measures to the nearest whole number on either side, so 59.9999999 passes just as 60.0000001
    // does.
    return std::fabs(value - std::round(value)) <= tolerance;
}

// Inside the wedge that runs counter-clockwise from `from` over `sweep` degrees.
bool wedgeHolds(double from, double sweep, double direction)
{
    // The correction by 360 handles wedges that run through direction 0: from 350 with a sweep of
    // 40, direction 10 gives -340, then 20, which is inside. The closing direction itself is
    // outside.
    double offset = normalised(direction) - normalised(from);
    if (offset < 0)
        offset += 360;
    return offset < sweep;
}

} // namespace

bool IsoscelesEquilateralCheck::read(const MExpQuestion& question, const MGenerator&,
                                     QString& fault)
{
    const MMathList statement = question.statement();
    const MMathObject* item = statement.count() == 1 ? statement.itemAt(0) : nullptr;
    // The empty equation tells readLabels that the unknown stands in a label of the figure itself.
    if (item && item->shape())
        return readFigure(*item->shape(), QString(), fault);
    // m∠2 = the expression, a blank line, the figure.
    const MVerticalList* lines = item ? item->verticalList() : nullptr;
    // The middle line is counted but not looked at.
    if (!lines || lines->count() != 3) {
        fault = QStringLiteral("the statement is neither a figure nor an equation over a figure");
        return false;
    }
    const MMathList* equation = lines->lineAt(0);
    const MMathList* last = lines->lineAt(2);
    const MExpression* right = nullptr;
    // The last expression on the line wins, so the right-hand side is taken even if another one
    // stands before it.
    for (int i = 0; equation && i < equation->count(); ++i) {
        if (equation->itemAt(i) && equation->itemAt(i)->expression())
            right = equation->itemAt(i)->expression();
    }
    const MShape* figure =
        last && last->count() == 1 && last->itemAt(0) ? last->itemAt(0)->shape() : nullptr;
    const QString shown = equation ? StatementReader::choiceText(*equation) : QString();
    // The shown text must name angle 2, so an equation for some other angle is not applied to the
    // label 2.
    if (!right || !figure || !shown.contains(QLatin1String("2 ="))) {
        fault = QStringLiteral("no equation for angle 2 over a figure: ") + shown;
        return false;
    }
    // The expression is put into a list of its own so that it becomes plain text, which readLabels
    // can parse with the same function as a label.
    return readFigure(*figure, StatementReader::choiceText(MMathList(MMathObject(*right))), fault);
}

// Gives the index in m_wedges of the angle at the vertex that holds the point, adding it without
// arcs if it is new, or -1 if there is none. Arcs and labels both come through here, so marks in
// one angle share an index. New wedges go at the end, which keeps earlier indices valid.
int IsoscelesEquilateralCheck::wedgeAt(int vertex, const Point& towards)
{
    MarkedWedge found;
    if (!wedgeAround(raysAt(m_lines, m_vertices[size_t(vertex)]), m_vertices[size_t(vertex)],
                     towards, found))
        return -1;
    // Among the wedges of one vertex the starting direction is enough to tell them apart; the
    // tolerance absorbs rounding in the drawing.
    for (size_t i = 0; i < m_wedges.size(); ++i) {
        if (m_wedges[i].vertex == vertex &&
            directionGap(m_wedges[i].from, found.fromDegrees) < kSameDrawnDegrees)
            return int(i);
    }
    m_wedges.push_back(Wedge{vertex, found.fromDegrees, found.sweep, 0});
    return int(m_wedges.size()) - 1;
}

// The piece of side closest to the label, the earlier one on a tie, or -1 when there are no
// pieces.
int IsoscelesEquilateralCheck::pieceNear(const Point& centre) const
{
    int nearest = -1;
    double best = 0;
    for (size_t i = 0; i < m_pieces.size(); ++i) {
        const double d = distanceToLine(centre, Line{m_pieces[i].a, m_pieces[i].b});
        if (nearest < 0 || d < best) {
            nearest = int(i);
            best = d;
        }
    }
    return nearest;
}

bool IsoscelesEquilateralCheck::readFigure(const MShape& figure, const QString& equation,
                                           QString& fault)
{
    // The minimum length keeps ticks and bracket strokes out, which would otherwise add crossings
    // of their own.
    m_lines = drawnLines(figure, kShortestLine);
    m_vertices = crossings(m_lines);
    // Cleared so that a second read on the same object does not mix two figures.
    m_pieces.clear();
    m_wedges.clear();
    if (m_vertices.size() < 3) {
        fault = QStringLiteral("the lines meet in %1 points").arg(m_vertices.size());
        return false;
    }
    // The pieces must exist before readTicks can count on them, and checkMarks below needs both
    // the tick and the arc counts complete.
    readSides();
    FigureLeaves leaves;
    collectLeaves(figure, leaves);
    readTicks(leaves);
    if (!checkBrackets(leaves, fault) || !readArcs(leaves, fault))
        return false;
    Stated stated;
    if (!readLabels(leaves, equation, stated, fault))
        return false;
    if (!checkMarks(fault))
        return false;
    double target = 0;
    if (!drawnValue(stated, target, fault))
        return false;
    // Solves slope * x + offset = target: for 2x + 10 and a target of 60, x is 25. readLabels has
    // refused a slope of 0.
    const double x = (target - stated.offset) / stated.slope;
    if (!isWhole(x, 1e-6)) {
        fault = QStringLiteral("x is not whole: %1").arg(x);
        return false;
    }
    // Stored before the marks are compared, so a read that fails below may still have changed it;
    // it counts only after true.
    m_answer = int(std::round(x));
    // derivedValue works on one triangle with vertices 0 to 2. For a figure with more crossings
    // the drawing alone gives the answer.
    if (m_vertices.size() == 3) {
        double derived = 0;
        if (!derivedValue(stated.knownPart, stated.unknownPart, stated.known, derived, fault))
            return false;
        if (std::fabs(derived - target) > 1e-6) {
            fault = QStringLiteral("the marks give %1, the drawing %2").arg(derived).arg(target);
            return false;
        }
    }
    return true;
}

void IsoscelesEquilateralCheck::readSides()
{
    // Each line cut at the vertices on it; a side drawn twice counts once.
    for (const Line& line : m_lines) {
        std::vector<double> stops;
        for (const Point& v : m_vertices) {
            const double t = along(line.a, line.b, v);
            // The vertex must lie on the line and between its ends; the small slack keeps the end
            // points themselves, where t may come out as -1e-9.
            if (distanceToLine(v, line) < 1 && t > -1e-6 && t < 1 + 1e-6)
                stops.push_back(t);
        }
        std::sort(stops.begin(), stops.end());
        // Neighbouring stops bound one piece: stops at 0, 0.4 and 1 give the pieces 0 to 0.4 and
        // 0.4 to 1.
        for (size_t i = 0; i + 1 < stops.size(); ++i) {
            const Point a{line.a.x + stops[i] * (line.b.x - line.a.x),
                          line.a.y + stops[i] * (line.b.y - line.a.y)};
            const Point b{line.a.x + stops[i + 1] * (line.b.x - line.a.x),
                          line.a.y + stops[i + 1] * (line.b.y - line.a.y)};
            // Starting as known drops pieces shorter than 1, left by stops that almost coincide.
            // No stored piece therefore has zero length, which drawnValue relies on when it
            // divides.
            bool known = distance(a, b) < 1;
            for (const Piece& piece : m_pieces) {
                // Compared both ways round, since a second line over the same side may be drawn
                // from the other end.
                known = known || (distance(piece.a, a) < 1 && distance(piece.b, b) < 1) ||
                        (distance(piece.a, b) < 1 && distance(piece.b, a) < 1);
            }
            if (!known)
                m_pieces.push_back(Piece{a, b, 0});
        }
    }
}

void IsoscelesEquilateralCheck::readTicks(const FigureLeaves& leaves)
{
    // Short strokes across a side near its middle part, one count per place.
    std::vector<std::vector<Point>> tickPlaces(m_pieces.size());
    for (const MSimpleLineSegment* segment : leaves.segments) {
        const Point a = pointOf(segment->startPoint());
        const Point b = pointOf(segment->endPoint());
        const double length = distance(a, b);
        if (length <= kShortestMark || length >= kShortestLine)
            continue;
        const Point middle{(a.x + b.x) / 2, (a.y + b.y) / 2};
        for (size_t i = 0; i < m_pieces.size(); ++i) {
            const Piece& piece = m_pieces[i];
            const double t = along(piece.a, piece.b, middle);
            // The difference between two directions depends on which way the stroke was drawn; the
            // smaller of gap and 180 - gap does not. A gap of 100 counts as 80 and passes, one of
            // 170 counts as 10 and is no tick.
            const double gap = directionGap(directionOf(a, b), directionOf(piece.a, piece.b));
            if (distanceToLine(middle, Line{piece.a, piece.b}) > kOnMarkedLine || t < 0.05 ||
                t > 0.95 || std::min(gap, 180 - gap) < 45)
                continue;
            // A stroke drawn twice has the same middle and counts once, while the strokes of a
            // double tick lie apart and count separately.
            bool seen = false;
            for (const Point& place : tickPlaces[i])
                seen = seen || distance(place, middle) < 2;
            if (!seen) {
                tickPlaces[i].push_back(middle);
                ++m_pieces[i].ticks;
            }
        }
    }
}

bool IsoscelesEquilateralCheck::checkBrackets(const FigureLeaves& leaves, QString& fault) const
{
    // Two strokes meeting at a corner, each parallel to one arm, so they stand square exactly
    // when the angle they mark is right, and the arms are drawn lines.
    for (size_t i = 0; i < leaves.segments.size(); ++i) {
        // Starting at i + 1 looks at each pair once and never pairs a stroke with itself.
        for (size_t j = i + 1; j < leaves.segments.size(); ++j) {
            Point a0 = pointOf(leaves.segments[i]->startPoint());
            Point a1 = pointOf(leaves.segments[i]->endPoint());
            Point b0 = pointOf(leaves.segments[j]->startPoint());
            Point b1 = pointOf(leaves.segments[j]->endPoint());
            // The shared end, the corner, last in both.
            if (distance(a0, b0) < 0.5 || distance(a0, b1) < 0.5)
                std::swap(a0, a1);
            // Runs after the first swap, which may have just moved the shared end into a1. If a0
            // and b0 were the shared ends, both strokes are turned round.
            if (distance(b0, a1) < 0.5)
                std::swap(b0, b1);
            const double la = distance(a0, a1);
            const double lb = distance(b0, b1);
            // Pairs that do not meet, or whose strokes differ in length, are no bracket and are
            // passed over without a fault.
            if (la <= kShortestMark || la >= kShortestLine || lb <= kShortestMark ||
                lb >= kShortestLine || distance(a1, b1) > 0.5 || std::fabs(la - lb) > 0.5)
                continue;
            // The fourth corner of the parallelogram: strokes from (0, 140) and (140, 0) that meet
            // at (140, 140) belong to a vertex at (0, 0).
            const Point vertex{a0.x + b0.x - a1.x, a0.y + b0.y - a1.y};
            const double turn = directionGap(directionOf(a1, a0), directionOf(b1, b0));
            bool armA = false, armB = false;
            // Seen from the vertex, the free ends of the strokes lie on the arms, so a drawn line
            // has to leave the vertex towards each of them.
            for (double ray : raysAt(m_lines, vertex)) {
                armA = armA || directionGap(ray, directionOf(vertex, a0)) < kSameDrawnDegrees;
                armB = armB || directionGap(ray, directionOf(vertex, b0)) < kSameDrawnDegrees;
            }
            if (std::fabs(turn - 90) > kSameDrawnDegrees || !armA || !armB) {
                fault = QStringLiteral("a right-angle bracket on an angle drawn at %1 degrees")
                            .arg(turn);
                return false;
            }
        }
    }
    return true;
}

bool IsoscelesEquilateralCheck::readArcs(const FigureLeaves& leaves, QString& fault)
{
    // Concentric arcs in one angle, one count per radius.
    std::vector<std::vector<double>> arcRadii;
    for (const MSimpleArc* arc : leaves.arcs) {
        const Point centre = pointOf(arc->center());
        int vertex = -1;
        for (size_t i = 0; i < m_vertices.size(); ++i) {
            if (distance(m_vertices[i], centre) < kOnMarkedLine)
                vertex = int(i);
        }
        if (vertex < 0) {
            fault = QStringLiteral("an arc at no vertex");
            return false;
        }
        // Normalising handles an arc that runs through 0: from 350 to 30 the difference of -320
        // becomes 40, and the middle is 370, the same direction as 10.
        double sweep = normalised(arc->endAngle() - arc->startAngle());
        const double middle = (arc->startAngle() + sweep / 2) * M_PI / 180;
        const Point towards{centre.x + arc->radius() * std::cos(middle),
                            centre.y + arc->radius() * std::sin(middle)};
        // The middle of the arc is well inside the angle it marks, whereas its ends lie on the
        // arms, where the choice of wedge would be doubtful.
        const int wedge = wedgeAt(vertex, towards);
        if (wedge < 0)
            continue;
        // wedgeAt may have just added a wedge; growing the list keeps one entry for each wedge and
        // leaves the earlier entries alone.
        arcRadii.resize(m_wedges.size());
        bool seen = false;
        // An arc drawn twice has the same radius and counts once; a different radius is a further
        // arc of a multiple mark.
        for (double radius : arcRadii[size_t(wedge)])
            seen = seen || std::fabs(radius - arc->radius()) < 0.5;
        if (!seen) {
            arcRadii[size_t(wedge)].push_back(arc->radius());
            ++m_wedges[size_t(wedge)].arcs;
        }
    }
    return true;
}

int IsoscelesEquilateralCheck::partLabelled(const MLabel& label, const Point& centre)
{
    // Relies on m_angles, which readLabels settles before it asks for the first part. The result
    // is an index into m_pieces here and into m_wedges otherwise.
    if (!m_angles)
        return pieceNear(centre);
    // The angle at the vertex nearest to the label, as a reader takes it.
    size_t nearest = 0;
    for (size_t i = 1; i < m_vertices.size(); ++i) {
        const MPoint v(m_vertices[i].x, m_vertices[i].y);
        const MPoint best(m_vertices[nearest].x, m_vertices[nearest].y);
        // Measured from the label's box and not its centre, so a wide label is not pushed towards
        // another vertex by its width.
        if (label.boxDistance(v) < label.boxDistance(best))
            nearest = i;
    }
    return wedgeAt(int(nearest), centre);
}

bool IsoscelesEquilateralCheck::readLabels(const FigureLeaves& leaves, const QString& equation,
                                           Stated& stated, QString& fault)
{
    // One measure, one unknown.
    m_solve = !equation.isEmpty();
    // Settled over all labels before any is placed: one degree sign makes the whole figure a
    // question about angles, and so does an equation.
    m_angles = m_solve;
    for (const MLabel* label : leaves.labels)
        m_angles = m_angles || StatementReader::labelText(*label).contains(QChar(0x00B0));
    for (const MLabel* label : leaves.labels) {
        const QString text = StatementReader::labelText(*label);
        Point centre;
        double a = 0, b = 0;
        // The text is read as a * x + b, so a plain measure has a = 0 and its value in b.
        if (!labelCentre(*label, centre) || !parseLinearAngleLabel(text, a, b)) {
            fault = QStringLiteral("a label of no measure: ") + text;
            return false;
        }
        const int part = partLabelled(*label, centre);
        if (part < 0) {
            fault = QStringLiteral("label %1 marks nothing").arg(text);
            return false;
        }
        // A bold 2 is the name of the angle and not a measure of 2 degrees; without this test it
        // would be filed as the known value.
        const bool angleName =
            m_solve && StatementReader::labelIsBold(*label) && text == QLatin1String("2");
        if (a == 0 && !angleName) {
            if (stated.knownPart >= 0) {
                fault = QStringLiteral("two measures stated");
                return false;
            }
            stated.knownPart = part;
            stated.known = b;
            continue;
        }
        if (stated.unknownPart >= 0) {
            fault = QStringLiteral("two unknowns shown");
            return false;
        }
        stated.unknownPart = part;
        // For the name, a and b are replaced by the numbers of the equation, so the assignments
        // below serve both forms.
        if (angleName && !parseLinearAngleLabel(equation, a, b)) {
            fault = QStringLiteral("angle 2 is not linear in x: ") + equation;
            return false;
        }
        stated.slope = a;
        stated.offset = b;
    }
    // Beyond this point both indices are valid and the slope can be divided by.
    if (stated.knownPart < 0 || stated.unknownPart < 0 || stated.slope == 0) {
        fault = QStringLiteral("no measure and unknown shown");
        return false;
    }
    if (m_solve && stated.unknownPart >= 0 && equation.isEmpty()) {
        fault = QStringLiteral("angle 2 is not in the figure");
        return false;
    }
    return true;
}

bool IsoscelesEquilateralCheck::drawnValue(const Stated& stated, double& target,
                                           QString& fault) const
{
    // The value the unknown takes, from the drawing.
    if (!m_angles) {
        // Lengths follow the scale of the drawing: if the side stated as 12 is drawn 600 long, one
        // drawn 900 long measures 18.
        target = stated.known * m_pieces[size_t(stated.unknownPart)].length() /
                 m_pieces[size_t(stated.knownPart)].length();
        return true;
    }
    for (int part : {stated.knownPart, stated.unknownPart}) {
        const double sweep = m_wedges[size_t(part)].sweep;
        // The drawn angles must be whole to within the tolerance, because they are rounded below
        // and would otherwise hide a figure drawn wrongly.
        if (!isWhole(sweep, kSameDrawnDegrees)) {
            fault = QStringLiteral("an angle drawn at %1 degrees").arg(sweep);
            return false;
        }
    }
    // An exact comparison after rounding, so a stated measure that is not a whole number is
    // refused as well.
    if (std::round(m_wedges[size_t(stated.knownPart)].sweep) != stated.known) {
        fault = QStringLiteral("the angle stated %1 is drawn %2")
                    .arg(stated.known)
                    .arg(m_wedges[size_t(stated.knownPart)].sweep);
        return false;
    }
    target = std::round(m_wedges[size_t(stated.unknownPart)].sweep);
    return true;
}

bool IsoscelesEquilateralCheck::checkMarks(QString& fault) const
{
    for (const Piece& piece : m_pieces) {
        for (const Piece& other : m_pieces) {
            // Sides with the same number of ticks must be equally long, relative to their length;
            // unmarked sides are left free. Comparing a piece with itself does no harm.
            if (piece.ticks > 0 && piece.ticks == other.ticks &&
                std::fabs(piece.length() - other.length()) > kSameDrawnLength * piece.length()) {
                fault = QStringLiteral("sides of %1 ticks drawn %2 and %3 long")
                            .arg(piece.ticks)
                            .arg(piece.length())
                            .arg(other.length());
                return false;
            }
        }
    }
    for (const Wedge& wedge : m_wedges) {
        for (const Wedge& other : m_wedges) {
            // The same rule for angles, but with a fixed tolerance in degrees.
            if (wedge.arcs > 0 && wedge.arcs == other.arcs &&
                std::fabs(wedge.sweep - other.sweep) > kSameDrawnDegrees) {
                fault = QStringLiteral("angles of %1 arcs drawn %2 and %3")
                            .arg(wedge.arcs)
                            .arg(wedge.sweep)
                            .arg(other.sweep);
                return false;
            }
        }
    }
    return true;
}

bool IsoscelesEquilateralCheck::derivedValue(int knownPart, int unknownPart, double known,
                                             double& value, QString& fault) const
{
    // The centroid lies inside the triangle, so the direction towards it tells the inner angle at
    // a vertex from an outer one.
    const Point centroid{(m_vertices[0].x + m_vertices[1].x + m_vertices[2].x) / 3,
                         (m_vertices[0].y + m_vertices[1].y + m_vertices[2].y) / 3};
    // The side facing each vertex, and the marks on it and in the angle at the vertex.
    int sideTicks[3] = {0, 0, 0};
    int sideOf[3] = {-1, -1, -1};
    int angleArcs[3] = {0, 0, 0};
    for (int v = 0; v < 3; ++v) {
        // The side facing vertex v joins the other two, for example 2 and 0 for v = 1.
        const Point& p = m_vertices[size_t((v + 1) % 3)];
        const Point& q = m_vertices[size_t((v + 2) % 3)];
        for (size_t i = 0; i < m_pieces.size(); ++i) {
            const Piece& piece = m_pieces[i];
            if ((distance(piece.a, p) < 1 && distance(piece.b, q) < 1) ||
                (distance(piece.a, q) < 1 && distance(piece.b, p) < 1)) {
                sideOf[v] = int(i);
                sideTicks[v] = piece.ticks;
            }
        }
    }
    const auto interior = [&](const Wedge& wedge) {
        return wedgeHolds(wedge.from, wedge.sweep,
                          directionOf(m_vertices[size_t(wedge.vertex)], centroid));
    };
    for (const Wedge& wedge : m_wedges) {
        // Arcs in an outer angle are left out, as they say nothing directly about the inner angles
        // compared below.
        if (wedge.vertex >= 0 && wedge.vertex < 3 && interior(wedge))
            angleArcs[wedge.vertex] = wedge.arcs;
    }
    // Which vertices' angles (sides) the marks make equal: a pair, or all three.
    const auto equalPair = [](const int marks[3], int& first, int& second) {
        // When all three agree, first and second stay unset; callers must look at the returned 3
        // before using them.
        if (marks[0] > 0 && marks[0] == marks[1] && marks[1] == marks[2])
            return 3;
        for (int i = 0; i < 3; ++i) {
            const int j = (i + 1) % 3;
            if (marks[i] > 0 && marks[i] == marks[j]) {
                first = i;
                second = j;
                return 2;
            }
        }
        return 0;
    };
    int first = -1, second = -1;
    if (!m_angles) {
        // Sides facing equally marked angles are equal.
        int knownVertex = -1, unknownVertex = -1;
        // Finds the vertex each labelled side faces; -1 remains if the labelled piece is not a
        // full side of the triangle.
        for (int v = 0; v < 3; ++v) {
            knownVertex = sideOf[v] == knownPart ? v : knownVertex;
            unknownVertex = sideOf[v] == unknownPart ? v : unknownVertex;
        }
        const int equal = equalPair(angleArcs, first, second);
        const bool paired =
            equal == 3 || (equal == 2 && ((knownVertex == first && unknownVertex == second) ||
                                          (knownVertex == second && unknownVertex == first)));
        if (knownVertex < 0 || unknownVertex < 0 || !paired) {
            fault = QStringLiteral("the labelled sides face no equally marked angles");
            return false;
        }
        // The paired sides are equal, so the unknown side has the known length without any
        // calculation.
        value = known;
        return true;
    }
    // Angles facing equally ticked sides are equal; the three sum to 180.
    const Wedge& knownWedge = m_wedges[size_t(knownPart)];
    const Wedge& unknownWedge = m_wedges[size_t(unknownPart)];
    // A measure stated outside the triangle is turned into the inner angle beside it: 110 outside
    // gives 70 inside.
    const double knownInside = interior(knownWedge) ? known : 180 - known;
    double angles[3] = {0, 0, 0};
    const int equal = equalPair(sideTicks, first, second);
    if (equal == 3) {
        angles[0] = angles[1] = angles[2] = 60;
        if (knownInside != 60) {
            fault = QStringLiteral("an equilateral triangle's angle stated %1").arg(knownInside);
            return false;
        }
    } else if (equal == 2) {
        // The indices 0, 1 and 2 add up to 3, so for the pair 2 and 0 the third is 1. That vertex
        // is the apex, since it lies between the two ticked sides.
        const int third = 3 - first - second;
        if (knownWedge.vertex == third) {
            // The known angle is the apex: 40 there leaves (180 - 40) / 2 = 70 for each base
            // angle.
            angles[third] = knownInside;
            angles[first] = angles[second] = (180 - knownInside) / 2;
        } else {
            // The known angle is at the base: 70 there means 70 at the other end as well, and 40
            // at the apex.
            angles[first] = angles[second] = knownInside;
            angles[third] = 180 - 2 * knownInside;
        }
    } else {
        fault = QStringLiteral("no equal sides marked");
        return false;
    }
    const double inside = angles[unknownWedge.vertex];
    // The reverse of the step for the known angle: an unknown outside the triangle is the
    // supplement of the inner one.
    value = interior(unknownWedge) ? inside : 180 - inside;
    return true;
}

bool IsoscelesEquilateralCheck::isRight(const MMathList& choice) const
{
    int value = 0;
    // Compares the number alone; whether the degree sign belongs there is left to answerFormFault.
    return StatementReader::choiceNumber(choice, value) && value == m_answer;
}

QString IsoscelesEquilateralCheck::answerFormFault(const MMathList& answer) const
{
    const bool degrees = StatementReader::choiceText(answer).contains(QChar(0x00B0));
    // Depends on the last read: an angle question without an equation needs the sign, while a
    // value of x from an equation or a length must not carry it.
    if (m_angles && !m_solve && !degrees)
        return QStringLiteral("an angle's measure without its degree sign");
    if ((!m_angles || m_solve) && degrees)
        return QStringLiteral("a degree sign on a value of x or a length");
    return QString();
}
