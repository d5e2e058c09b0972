/*
 * Turns a drawn figure of triangles into linear equations about its angles, solves them, and keeps
 * the angle or x the directions ask for as the right answer. readFigure finds the triangles among
 * the long lines, reads labels and right-angle brackets as marks at their corners, and gathers
 * equations from angle sums, marks and straight lines through shared vertices. solveAngleEquations
 * then tells which unknowns those equations fix. The result is tested against the drawing before
 * m_answer is set, and a failure on the way returns false with its reason in fault. isRight and
 * answerFormFault depend on the m_answer and m_askX that a successful read leaves behind.
 */
#include "TriangleAngleSumCheck.h"

#include "CPtrList.h"
#include "FigureLeaves.h"
#include "MExpQuestion.h"
#include "MGenerator.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "StatementReader.h"
#include "Tolerances.h"

#include <algorithm>
#include <cmath>

using namespace MarkedAngles;

namespace {

// Sides are far longer than the marks beside them (brackets are 140 units a leg at most).
const double kShortestSide = 300;
// In degrees: two arms closer than this count as the same ray, so a match needs lines that really
// coincide, not ones that merely look close.
const double kSameDirection = 0.2;
// Used for what is left over in a solved equation and for comparing computed angles and answers.
// Comparing a mark with the drawing uses the separate kWholeDegrees.
const double kEquationTolerance = 0.01;

// Columns 0 and 1 of every equation belong to x and to the " ? " angle. The corners of triangle t
// follow at 2 + 3t to 4 + 3t, and the 2 and 3 in index sums further down rest on this layout.
const int kX = 0;
const int kUnknown = 1;

struct Triangle
{
    Point vertex[3];
};

struct Segment
{
    Point a;
    Point b;
};

void collectAllSegments(const MShape& shape, std::vector<Segment>& out)
{
    for (const MSimpleLineSegment* segment : segmentsOf(shape))
        out.push_back(Segment{{segment->startPoint().x, segment->startPoint().y},
                              {segment->endPoint().x, segment->endPoint().y}});
}

// How far the nearest corner of the box stands off the ray leaving the vertex in the direction
// (degrees).
double boxOffRay(const Point corners[4], const Point& vertex, double degrees)
{
    const double ux = std::cos(degrees * M_PI / 180);
    const double uy = std::sin(degrees * M_PI / 180);
    // Must stay below the 1e13 that readLabelMarks starts from, so that a wedge that was found
    // always beats "none found yet".
    double least = 1e12;
    for (int i = 0; i < 4; ++i) {
        const double dx = corners[i].x - vertex.x;
        const double dy = corners[i].y - vertex.y;
        // The signed distance along the ray decides which measure applies: behind the vertex the
        // nearest point of the ray is the vertex itself, otherwise it is the foot of the
        // perpendicular. With the vertex at (0,0) and direction 0, the corner (3,4) is 4 off the
        // ray, but (-3,4) is 5 off.
        const double along = dx * ux + dy * uy;
        least = std::min(least, along <= 0 ? std::hypot(dx, dy) : std::fabs(dx * uy - dy * ux));
    }
    return least;
}

bool samePoint(const Point& p, const Point& q)
{
    return distance(p, q) < kSameTriangleCorner;
}

bool sameDirection(double first, double second)
{
    return directionGap(first, second) < kSameDirection;
}

// Whether the segments join end to end into a closed triangle; its corners in out.
bool closesTriangle(const Line& s, const Line& t, const Line& u, Triangle& out)
{
    // Lines have no set direction, so s is walked both ways, and each of the other two is tried as
    // the line that leaves its far end.
    const Point ends[2] = {s.a, s.b};
    for (int flip = 0; flip < 2; ++flip) {
        const Point p = ends[flip];
        const Point q = ends[1 - flip];
        // t leaves q, u leaves t's other end and comes back to p.
        for (const Line* second : {&t, &u}) {
            const Line* third = second == &t ? &u : &t;
            Point r;
            if (samePoint(second->a, q))
                r = second->b;
            else if (samePoint(second->b, q))
                r = second->a;
            else
                continue;
            if ((samePoint(third->a, r) && samePoint(third->b, p)) ||
                (samePoint(third->b, r) && samePoint(third->a, p))) {
                // The corners are stored in walking order, so neighbours in the array are joined
                // by a side, which cornersOf needs to find the two arms.
                out = Triangle{{p, q, r}};
                return true;
            }
        }
    }
    return false;
}

// Compares corners regardless of their order, as the same triangle may be walked from another
// corner or the other way round. Testing one way is enough when the three corners of a triangle
// stand apart.
bool sameTriangle(const Triangle& first, const Triangle& second)
{
    for (const Point& p : first.vertex) {
        bool found = false;
        for (const Point& q : second.vertex)
            found = found || samePoint(p, q);
        if (!found)
            return false;
    }
    return true;
}

// Tries every three lines once (i < j < k). The order in which triangles are found settles their
// numbers, and so which columns their corners take.
std::vector<Triangle> findTriangles(const std::vector<Line>& lines)
{
    std::vector<Triangle> found;
    const size_t n = lines.size();
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            for (size_t k = j + 1; k < n; ++k) {
                Triangle t;
                if (!closesTriangle(lines[i], lines[j], lines[k], t))
                    continue;
                // A side drawn twice closes the same triangle twice. Without this test the copy
                // would get three unknowns of its own for the same angles.
                const bool known = std::any_of(found.begin(), found.end(), [&t](const Triangle& o) {
                    return sameTriangle(o, t);
                });
                if (!known)
                    found.push_back(t);
            }
        }
    }
    return found;
}

// The interior angle at corner i as its two arm directions and its measure.
struct Corner
{
    int variable = 0;
    Point vertex;
    double toPrevious = 0;
    double toNext = 0;
    double measure = 0;
};

std::vector<Corner> cornersOf(const std::vector<Triangle>& triangles)
{
    std::vector<Corner> corners;
    for (size_t t = 0; t < triangles.size(); ++t) {
        for (int i = 0; i < 3; ++i) {
            Corner c;
            // The column of this angle: corner 2 of triangle 1 gets 2 + 3 + 2 = 7. Elsewhere
            // (variable - 2) / 3 leads back to the triangle, here 5 / 3 = 1.
            c.variable = 2 + 3 * int(t) + i;
            c.vertex = triangles[t].vertex[i];
            // Adding 2 modulo 3 steps back one corner without going negative: from corner 0 it
            // gives corner 2.
            c.toPrevious = normalised(directionOf(c.vertex, triangles[t].vertex[(i + 2) % 3]));
            c.toNext = normalised(directionOf(c.vertex, triangles[t].vertex[(i + 1) % 3]));
            c.measure = directionGap(c.toPrevious, c.toNext);
            corners.push_back(c);
        }
    }
    return corners;
}

// The arms of an angle have no order, so both pairings are tried.
bool sameArms(double a1, double a2, double b1, double b2)
{
    return (sameDirection(a1, b1) && sameDirection(a2, b2)) ||
           (sameDirection(a1, b2) && sameDirection(a2, b1));
}

// A marked wedge: its arms, its drawn measure and the value its mark states (x coefficient,
// constant, and whether it is the " ? " angle).
struct Mark
{
    Point vertex;
    double armA = 0;
    double armB = 0;
    double drawn = 0;
    double slope = 0;
    double constant = 0;
    bool unknown = false;
    // How the mark reads: 0 interior, 1 vertical, 2 exterior, 3 two angles together.
    std::vector<std::pair<int, const Corner*>> readings;
};

// The corner nearest to the point.
const Corner* nearestCorner(const std::vector<Corner>& corners, const Point& p)
{
    // Needs at least one corner; readFigure gives up before this when no triangle is found. Where
    // triangles share a vertex their corners may tie, and the strict comparison keeps the earlier
    // one.
    const Corner* best = &corners[0];
    for (const Corner& c : corners) {
        if (distance(c.vertex, p) < distance(best->vertex, p))
            best = &c;
    }
    return best;
}

// The marks the labels make: each measure label, or the " ? " one, in the wedge it stands in at
// its corner; the letter A, standing by the point it names, gives that point (hasNameA, nameA).
bool readLabelMarks(const MShape& shape, const std::vector<Line>& lines,
                    const std::vector<Corner>& corners, std::vector<Mark>& marks, bool& hasNameA,
                    Point& nameA, QString& fault)
{
    CPtrList labels;
    shape.collectLabels(labels);
    for (CPtrList::Position p = labels.headPosition(); p;) {
        const auto* label = static_cast<const MLabel*>(labels.next(p));
        const QString text = StatementReader::labelText(*label).trimmed();
        Point centre;
        if (!labelCentre(*label, centre))
            continue;
        // Has to come before the label is parsed as a measure, or the name would be refused as "no
        // angle measure". Should several labels read A, the last one counts.
        if (text == QLatin1String("A")) {
            hasNameA = true;
            nameA = centre;
            continue;
        }
        Mark mark;
        if (text == QLatin1String("?")) {
            // Slope and constant stay 0 for this mark, so its value comes only from the kUnknown
            // column.
            mark.unknown = true;
        } else if (!parseLinearAngleLabel(text, mark.slope, mark.constant)) {
            fault = QStringLiteral("label %1 is no angle measure").arg(text);
            return false;
        }
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        label->bounds(0, 0, minX, maxX, minY, maxY, false);
        const Point box[4] = {{double(minX), double(minY)},
                              {double(maxX), double(minY)},
                              {double(maxX), double(maxY)},
                              {double(minX), double(maxY)}};
        // A label's box is fitted between the two arms of the wedge it marks, so both arms pass
        // close to it; a narrow wedge pushes it far out, nearer to another corner than to its own.
        MarkedWedge wedge;
        // Also serves as the sign that no corner offered a wedge, tested after the loop.
        double bestOffset = 1e13;
        for (const Corner& c : corners) {
            MarkedWedge candidate;
            // Marked angles are never reflex.
            if (!wedgeAround(raysAt(lines, c.vertex), c.vertex, centre, candidate) ||
                candidate.sweep >= 180)
                continue;
            // The worse of the two arms counts: a box that touches one arm but lies far from the
            // other does not belong to that wedge.
            const double offset =
                std::max(boxOffRay(box, c.vertex, candidate.fromDegrees),
                         boxOffRay(box, c.vertex, candidate.fromDegrees + candidate.sweep));
            if (offset < bestOffset) {
                bestOffset = offset;
                mark.vertex = c.vertex;
                wedge = candidate;
            }
        }
        if (bestOffset >= 1e13) {
            fault = QStringLiteral("label %1 stands at no angle").arg(text);
            return false;
        }
        // The arms come from the wedge around the label, not from a triangle, so the mark may be
        // an exterior or vertical angle. addMarkEquations sorts that out by comparing these
        // directions with the corners.
        mark.armA = normalised(wedge.fromDegrees);
        mark.armB = normalised(wedge.fromDegrees + wedge.sweep);
        mark.drawn = wedge.sweep;
        marks.push_back(mark);
    }
    return true;
}

// The marks the right-angle brackets make at their corners.
void readBracketMarks(const MShape& shape, const std::vector<Corner>& corners,
                      std::vector<Mark>& marks)
{
    std::vector<Segment> segments;
    collectAllSegments(shape, segments);
    for (size_t i = 0; i < segments.size(); ++i) {
        for (size_t j = i + 1; j < segments.size(); ++j) {
            const Segment& s = segments[i];
            const Segment& t = segments[j];
            // Both legs must be shorter than a side, which keeps triangle sides from being paired
            // up as brackets.
            if (distance(s.a, s.b) >= kShortestSide || distance(t.a, t.b) >= kShortestSide)
                continue;
            // Two short legs meeting at the bracket's corner; the vertex completes the square.
            Point corner, q1, q2;
            // Tries the four ways of pairing ends. Once a shared end is found, q1 and q2 are the
            // free ends of the two legs, and both loops stop.
            bool joined = false;
            for (int a = 0; a < 2 && !joined; ++a) {
                for (int b = 0; b < 2 && !joined; ++b) {
                    const Point sa = a ? s.b : s.a;
                    const Point tb = b ? t.b : t.a;
                    if (samePoint(sa, tb)) {
                        corner = sa;
                        q1 = a ? s.a : s.b;
                        q2 = b ? t.a : t.b;
                        joined = true;
                    }
                }
            }
            if (!joined)
                continue;
            // The fourth point of the parallelogram: with the legs meeting at (10,10) and ending
            // at (10,0) and (0,10), the vertex is (0,0).
            const Point vertex{q1.x + q2.x - corner.x, q1.y + q2.y - corner.y};
            const Corner* at = nearestCorner(corners, vertex);
            // Other short strokes that happen to meet are dropped here, since their fourth point
            // falls on no triangle corner.
            if (!samePoint(at->vertex, vertex))
                continue;
            Mark mark;
            mark.vertex = at->vertex;
            mark.armA = normalised(directionOf(vertex, q1));
            mark.armB = normalised(directionOf(vertex, q2));
            // The measure is taken from the drawing while the constant states 90, so
            // marksAgreeWithTheSolution can compare the two. The slope stays 0, as a bracket says
            // nothing of x.
            mark.drawn = directionGap(mark.armA, mark.armB);
            mark.constant = 90;
            marks.push_back(mark);
        }
    }
}

// An equation over the unknowns with every coefficient 0.
AngleEquation emptyEquation(int unknowns)
{
    AngleEquation e;
    e.coefficients.assign(size_t(unknowns), 0);
    return e;
}

// What straight lines through a vertex two triangles share say: vertical angles are equal, and
// angles side by side along a line make 180 degrees.
void addStraightLineEquations(const std::vector<Corner>& corners, int unknowns,
                              std::vector<AngleEquation>& equations)
{
    for (const Corner& c : corners) {
        for (const Corner& d : corners) {
            // Comparing addresses within one vector takes each pair once and skips a corner paired
            // with itself. Corners of the same triangle are skipped too, because only angles of
            // different triangles meet at a shared vertex.
            if (&c >= &d || !samePoint(c.vertex, d.vertex) ||
                (c.variable - 2) / 3 == (d.variable - 2) / 3)
                continue;
            AngleEquation e = emptyEquation(unknowns);
            // Turning both arms of c by 180 degrees gives d's arms when the angles are vertical,
            // which is written as c - d = 0.
            if (sameArms(c.toPrevious + 180, c.toNext + 180, d.toPrevious, d.toNext)) {
                e.coefficients[size_t(c.variable)] = 1;
                e.coefficients[size_t(d.variable)] = -1;
                equations.push_back(e);
                continue;
            }
            const double cArms[2] = {c.toPrevious, c.toNext};
            const double dArms[2] = {d.toPrevious, d.toNext};
            for (int i = 0; i < 2; ++i) {
                for (int j = 0; j < 2; ++j) {
                    // One arm is shared and the other two point opposite ways, so the angles fill
                    // a straight line: c + d = 180.
                    if (sameDirection(cArms[i], dArms[j]) &&
                        sameDirection(cArms[1 - i] + 180, dArms[1 - j])) {
                        e.coefficients[size_t(c.variable)] = 1;
                        e.coefficients[size_t(d.variable)] = 1;
                        e.rhs = 180;
                        equations.push_back(e);
                    }
                }
            }
        }
    }
}

// Every mark agrees with the drawing; outside angles with their triangle's angles.
bool marksAgreeWithTheSolution(const std::vector<Mark>& marks, const AngleSolution& solution,
                               double x, QString& fault)
{
    for (const Mark& mark : marks) {
        // The " ? " angle has no stated value, so the solved one takes its place, and the mark is
        // passed over below when the equations leave it open.
        const double value =
            mark.unknown ? solution.values[kUnknown] : mark.slope * x + mark.constant;
        if (mark.unknown && !solution.determined[kUnknown])
            continue;
        if (std::fabs(value - mark.drawn) > kWholeDegrees) {
            fault = QStringLiteral("a mark of %1 stands on an angle drawn %2 degrees")
                        .arg(value)
                        .arg(mark.drawn);
            return false;
        }
        for (const auto& reading : mark.readings) {
            const Corner* c = reading.second;
            // The first column of the corner's triangle: for variable 7, (7 - 2) / 3 * 3 is 3, so
            // the triangle holds columns 5 to 7 and the remote angles are 5 and 6.
            const int first = 2 + (c->variable - 2) / 3 * 3;
            double remote = 0;
            bool known = true;
            for (int v = first; v < first + 3; ++v) {
                if (v == c->variable)
                    continue;
                // An undetermined value is stored as 0, so the sum in remote means something only
                // while both angles are determined.
                known = known && solution.determined[size_t(v)];
                remote += solution.values[size_t(v)];
            }
            // An exterior angle equals the sum of the two interior angles away from it: beside
            // remote angles of 50 and 60 the mark has to read 110.
            if (reading.first == 2 && known && std::fabs(value - remote) > kEquationTolerance) {
                fault = QStringLiteral("an exterior angle of %1 beside remote angles of %2")
                            .arg(value)
                            .arg(remote);
                return false;
            }
            if (reading.first == 1 && solution.determined[size_t(c->variable)] &&
                std::fabs(value - solution.values[size_t(c->variable)]) > kEquationTolerance) {
                fault = QStringLiteral("a vertical angle of %1 across an angle of %2")
                            .arg(value)
                            .arg(solution.values[size_t(c->variable)]);
                return false;
            }
        }
    }
    return true;
}

// What each mark says of the angles of the corners at its vertex: the angle itself, its vertical
// angle, the exterior angle beside it, or two interior angles side by side marked together. A mark
// on no angle of a triangle is a fault.
bool addMarkEquations(std::vector<Mark>& marks, const std::vector<Corner>& corners, int unknowns,
                      std::vector<AngleEquation>& equations, QString& fault)
{
    // Besides adding equations, this fills mark.readings, which marksAgreeWithTheSolution goes
    // through later, so it has to run first.
    for (Mark& mark : marks) {
        std::vector<const Corner*> here;
        // Several triangles may have a corner at this vertex. One mark can then be read against
        // each of them and give more than one equation.
        for (const Corner& c : corners) {
            if (samePoint(c.vertex, mark.vertex))
                here.push_back(&c);
        }
        // The mark's value: slope x + constant, or the " ? " angle.
        const auto statedEquation = [&]() {
            // Holds the mark's side of the equation, with the corner's term still to be added. A
            // label of 3x + 5 on an interior angle becomes corner - 3x = 5, and a " ? " becomes
            // corner - ? = 0.
            AngleEquation e = emptyEquation(unknowns);
            if (mark.unknown)
                e.coefficients[kUnknown] = -1;
            e.coefficients[kX] = -mark.slope;
            e.rhs = mark.constant;
            return e;
        };
        for (const Corner* c : here) {
            // The sides extended backwards past the vertex. Two extended arms make the vertical
            // angle, one extended and one real arm make the exterior angle.
            const double backPrevious = c->toPrevious + 180;
            const double backNext = c->toNext + 180;
            int reading = -1;
            if (sameArms(mark.armA, mark.armB, c->toPrevious, c->toNext))
                reading = 0;
            else if (sameArms(mark.armA, mark.armB, backPrevious, backNext))
                reading = 1;
            else if (sameArms(mark.armA, mark.armB, c->toPrevious, backNext) ||
                     sameArms(mark.armA, mark.armB, backPrevious, c->toNext))
                reading = 2;
            if (reading < 0)
                continue;
            mark.readings.emplace_back(reading, c);
            AngleEquation e = statedEquation();
            // For an exterior angle the mark equals 180 - corner, so the corner's sign flips and
            // 180 moves to the right side. A mark of 110 gives -corner = 110 - 180, so the corner
            // is 70.
            e.coefficients[size_t(c->variable)] += reading == 2 ? -1 : 1;
            e.rhs -= reading == 2 ? 180 : 0;
            equations.push_back(e);
        }
        // Two interior angles side by side, marked together.
        for (const Corner* c : here) {
            for (const Corner* d : here) {
                // Both pointers lead into the same vector, so their order is well defined, and
                // each pair comes up once.
                if (c >= d)
                    continue;
                const double cArms[2] = {c->toPrevious, c->toNext};
                const double dArms[2] = {d->toPrevious, d->toNext};
                for (int i = 0; i < 2; ++i) {
                    for (int j = 0; j < 2; ++j) {
                        if (!sameDirection(cArms[i], dArms[j]))
                            continue;
                        // The outer arms alone do not settle it, as the two angles may lie on the
                        // same side of the shared arm. Angles of 70 and 30 that overlap have outer
                        // arms 40 apart, and their sum of 100 then fails to match the drawn 40.
                        if (!sameArms(mark.armA, mark.armB, cArms[1 - i], dArms[1 - j]) ||
                            std::fabs(c->measure + d->measure - mark.drawn) > 1)
                            continue;
                        // Noting one of the two corners is enough: it shows that the mark has a
                        // reading, and the later tests for vertical and exterior angles pass over
                        // kind 3.
                        mark.readings.emplace_back(3, c);
                        AngleEquation e = statedEquation();
                        e.coefficients[size_t(c->variable)] += 1;
                        e.coefficients[size_t(d->variable)] += 1;
                        equations.push_back(e);
                    }
                }
            }
        }
        if (mark.readings.empty()) {
            fault =
                QStringLiteral("a mark of %1 degrees is on no angle of a triangle").arg(mark.drawn);
            return false;
        }
    }
    return true;
}

} // namespace

// Gauss-Jordan elimination on the rows with the right side as a last column. There may be more or
// fewer equations than unknowns. Values of undetermined unknowns stay 0, so callers have to look
// at determined before using one.
AngleSolution solveAngleEquations(const std::vector<AngleEquation>& equations, int unknowns)
{
    std::vector<std::vector<double>> m;
    for (const AngleEquation& e : equations) {
        std::vector<double> row = e.coefficients;
        // Short rows are padded with zeros so that the right side pushed next lands in column
        // number unknowns in every row.
        row.resize(size_t(unknowns), 0);
        row.push_back(e.rhs);
        m.push_back(row);
    }
    AngleSolution solution;
    solution.determined.assign(size_t(unknowns), false);
    solution.values.assign(size_t(unknowns), 0);
    std::vector<int> pivotColumn;
    size_t row = 0;
    for (int col = 0; col < unknowns && row < m.size(); ++col) {
        // Takes the largest entry in the column as pivot, which keeps rounding errors small and
        // avoids dividing by nearly nothing.
        size_t best = row;
        for (size_t r = row; r < m.size(); ++r) {
            if (std::fabs(m[r][col]) > std::fabs(m[best][col]))
                best = r;
        }
        // No remaining row holds this unknown, so the column gets no pivot and the same row is
        // offered to the next one.
        if (std::fabs(m[best][col]) < 1e-9)
            continue;
        std::swap(m[row], m[best]);
        // A copy is needed, because the loop below overwrites the pivot entry itself while
        // dividing the row.
        const double pivot = m[row][col];
        for (double& v : m[row])
            v /= pivot;
        // Clears the column above the pivot as well as below, so no back substitution is needed
        // and a finished pivot row holds only its own unknown and those without a pivot.
        for (size_t r = 0; r < m.size(); ++r) {
            if (r == row || std::fabs(m[r][col]) < 1e-12)
                continue;
            const double factor = m[r][col];
            for (size_t c = 0; c < m[r].size(); ++c)
                m[r][c] -= factor * m[row][c];
        }
        pivotColumn.push_back(col);
        ++row;
    }
    // The rows past the last pivot have no coefficients left, so a right side that remains is a
    // contradiction: x = 30 together with x = 40 ends as 0 = 10. Repeated equations end as 0 = 0
    // and do no harm.
    for (size_t r = row; r < m.size(); ++r) {
        if (std::fabs(m[r][size_t(unknowns)]) > kEquationTolerance)
            solution.consistent = false;
    }
    // An unknown is fixed only if its row contains no other unknown. From a + b = 180 alone, a
    // gets a pivot but still depends on b, so neither is determined.
    for (size_t r = 0; r < pivotColumn.size(); ++r) {
        bool alone = true;
        for (int c = 0; c < unknowns; ++c) {
            if (c != pivotColumn[r] && std::fabs(m[r][size_t(c)]) > 1e-9)
                alone = false;
        }
        if (alone) {
            solution.determined[size_t(pivotColumn[r])] = true;
            solution.values[size_t(pivotColumn[r])] = m[r][size_t(unknowns)];
        }
    }
    return solution;
}

bool TriangleAngleSumCheck::read(const MExpQuestion& question, const MGenerator& set,
                                 QString& fault)
{
    // Kept in a local for the whole method, since the shape used below is reached through its
    // item.
    const MMathList statement = question.statement();
    const MShape* shape =
        statement.count() == 1 && statement.itemAt(0) ? statement.itemAt(0)->shape() : nullptr;
    if (!shape) {
        fault = QStringLiteral("the statement is not one figure");
        return false;
    }
    // The topic's directions go along because they, and not the figure, decide whether x, angle A
    // or the " ? " angle is wanted.
    return readFigure(*shape, QString::fromUtf8(set.topicDirections().text()), fault);
}

bool TriangleAngleSumCheck::readFigure(const MShape& shape, const QString& directions,
                                       QString& fault)
{
    const std::vector<Line> lines = drawnLines(shape, kShortestSide);
    const std::vector<Triangle> triangles = findTriangles(lines);
    // Set before the test for an empty result, so the count is stored for a figure without
    // triangles too.
    m_triangles = int(triangles.size());
    if (triangles.empty()) {
        fault = QStringLiteral("no triangle is drawn");
        return false;
    }
    // Marks keep pointers to these corners in their readings, so this vector must not grow or move
    // once marks are being read.
    const std::vector<Corner> corners = cornersOf(triangles);
    // x, the " ? " angle and three corners a triangle: two triangles make 8.
    const int unknowns = 2 + 3 * int(triangles.size());

    // The marks: labels in their wedges, brackets on theirs.
    std::vector<Mark> marks;
    bool hasNameA = false;
    Point nameA;
    if (!readLabelMarks(shape, lines, corners, marks, hasNameA, nameA, fault))
        return false;
    readBracketMarks(shape, corners, marks);

    std::vector<AngleEquation> equations;
    // The three angles of each triangle add up to 180 degrees.
    for (size_t t = 0; t < triangles.size(); ++t) {
        AngleEquation e = emptyEquation(unknowns);
        for (int i = 0; i < 3; ++i)
            e.coefficients[size_t(2 + 3 * t + i)] = 1;
        e.rhs = 180;
        equations.push_back(e);
    }
    if (!addMarkEquations(marks, corners, unknowns, equations, fault))
        return false;
    // What straight lines through a shared vertex say.
    addStraightLineEquations(corners, unknowns, equations);

    const AngleSolution solution = solveAngleEquations(equations, unknowns);
    if (!solution.consistent) {
        fault = QStringLiteral("the marks contradict the angle sum of a triangle");
        return false;
    }
    // Stored in the object because answerFormFault needs it later to know whether a degree sign
    // belongs in the answer. Directions that ask for x win over those that name angle A.
    m_askX = directions.contains(QLatin1String("Solve for"));
    const bool askA = directions.contains(QLatin1String("angle A"));
    const double x = solution.values[kX];
    // Only questions for x or angle A insist on x. For a " ? " question the angle may be fixed
    // without it.
    if ((m_askX || askA) && !solution.determined[kX]) {
        fault = QStringLiteral("the marks do not fix x");
        return false;
    }
    // Every mark agrees with the drawing; outside angles with their triangle's angles.
    if (!marksAgreeWithTheSolution(marks, solution, x, fault))
        return false;

    if (m_askX) {
        m_answer = x;
        return true;
    }
    if (askA) {
        if (!hasNameA) {
            fault = QStringLiteral("no vertex is named A");
            return false;
        }
        // The letter stands beside its vertex, not on it, so the nearest corner is taken. At a
        // vertex shared by triangles this is the corner of the one found first.
        const Corner* a = nearestCorner(corners, nameA);
        if (!solution.determined[size_t(a->variable)]) {
            fault = QStringLiteral("the marks do not fix angle A");
            return false;
        }
        m_answer = solution.values[size_t(a->variable)];
        return true;
    }
    const bool asked =
        std::any_of(marks.begin(), marks.end(), [](const Mark& m) { return m.unknown; });
    if (!asked || !solution.determined[kUnknown]) {
        fault = QStringLiteral("the marks do not fix the angle asked for");
        return false;
    }
    // The angle marked " ? " is the question when the directions ask for neither x nor angle A.
    m_answer = solution.values[kUnknown];
    return true;
}

// Means something only after a successful read. The choice is a whole number while m_answer
// carries rounding, so 35 is right for 34.995 but not for 34.5.
bool TriangleAngleSumCheck::isRight(const MMathList& choice) const
{
    int value = 0;
    return StatementReader::choiceNumber(choice, value) &&
           std::fabs(value - m_answer) < kEquationTolerance;
}

// Returns an empty string when the form is right. It judges only how the answer is written, while
// isRight judges its value.
QString TriangleAngleSumCheck::answerFormFault(const MMathList& answer) const
{
    // 0x00B0 is the degree sign. It has to be the last character, and it belongs to an angle's
    // measure but not to a value of x.
    const bool degrees = StatementReader::choiceText(answer).endsWith(QChar(0x00B0));
    if (m_askX && degrees)
        return QStringLiteral("x with a degree sign");
    if (!m_askX && !degrees)
        return QStringLiteral("a measure without its degree sign");
    int value = 0;
    if (!StatementReader::choiceNumber(answer, value))
        return QStringLiteral("not a whole number");
    return QString();
}
