/*
 * Solves a proportional parts figure from its drawing and labels, then tests answers against the
 * result. The long segments are read as a triangle with a bisector, a triangle with a segment
 * parallel to one side, or three parallels with two transversals. All three become two cut lines
 * whose parts stand in the same ratio, so the later steps need not know which figure it was.
 * Labels are matched to the nearest piece, the missing length is solved from the ratio, and the
 * labels are compared with the drawn lengths. read must succeed before isRight, because it sets
 * the expected value.
 */
#include "ProportionalPartsCheck.h"

#include "MarkedAngles.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "StatementReader.h"
#include "Tolerances.h"
#include "TriangleFigure.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace TriangleFigure;

namespace {

using Line = std::pair<MPoint, MPoint>;

// Marks and the bars of dimension lines (120) are shorter than this; every line of the figure
// is longer.
const double kShortestLine = 150;
// One limit serves for the third side, for dimension lines and for grouping by direction, so these
// steps agree on what is parallel.
const double kParallel = 1e-6;
// A label must stand this much nearer its own part than any other.
const double kClearlyNearer = 20;

// Where the lines through the two segments meet; false when they are parallel.
bool lineCrossing(const Line& p, const Line& q, MPoint& at)
{
    // Solves p.first + t·u = q.first + s·v for t with cross products. For p from (0, 0) to (4, 0)
    // and q from (1, -1) to (1, 1), den is 8 and t is 2 / 8 = 0.25, which gives the point (1, 0).
    const double ux = p.second.x - p.first.x, uy = p.second.y - p.first.y;
    const double vx = q.second.x - q.first.x, vy = q.second.y - q.first.y;
    const double den = ux * vy - uy * vx;
    // The cross product grows with the lengths of both segments, so the limit is scaled by their
    // squares and does not depend on the drawing's units.
    if (std::fabs(den) < 1e-12 * (ux * ux + uy * uy + vx * vx + vy * vy))
        return false;
    const double t = ((q.first.x - p.first.x) * vy - (q.first.y - p.first.y) * vx) / den;
    // t is not held to the range 0 to 1, so the point may lie outside both segments; readParallels
    // tests that with onSegment.
    at = MPoint(p.first.x + t * ux, p.first.y + t * uy);
    return true;
}

// The ends count as on the segment, so a corner of the triangle lies on two sides at once.
bool onSegment(const MPoint& p, const Line& line)
{
    return distanceToSegment(p, line.first, line.second) < kOnFigureLine;
}

// The angle in degrees, from 0 to 180. Taking the absolute cross product makes the order of a and
// b irrelevant, and atan2 needs no unit vectors: for a = (1, 0) and b = (0, 1) about the origin,
// cross 1 and dot 0 give 90.
double angleAt(const MPoint& vertex, const MPoint& a, const MPoint& b)
{
    const double ux = a.x - vertex.x, uy = a.y - vertex.y, vx = b.x - vertex.x, vy = b.y - vertex.y;
    return std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy) * 180.0 / M_PI;
}

// The dimension line beside the segment from a to b: parallel to it, off it, about as long.
bool findWhole(const std::vector<Line>& lines, const MPoint& a, const MPoint& b, MPoint& from,
               MPoint& to)
{
    // from and to are set only when a line is found, and the first that fits wins.
    const double length = distance(a, b);
    for (const Line& line : lines) {
        if (skew(line.first, line.second, a, b) > kParallel)
            continue;
        const double off = distanceToLine(line.first, a, b);
        const double along = distance(line.first, line.second);
        // The lower limit on off keeps the segment itself and lines lying along it from being
        // taken. For a segment 1000 long, the dimension line must be longer than 800 and shorter
        // than 1000.
        if (off > kOnFigureLine && off < 600 && along > 0.8 * length && along < length) {
            from = line.first;
            to = line.second;
            return true;
        }
    }
    return false;
}

// Which side of the line through a and b the point lies on.
bool sideOf(const MPoint& p, const MPoint& a, const MPoint& b)
{
    // The sign of the cross product tells the side; a point exactly on the line gives false. Only
    // equality of two results has a meaning, not true or false alone.
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) > 0;
}

// Whether the point lies farther out than the line's dimension line, on its side.
bool beyond(const MPoint& p, const ProportionalPartsCheck::CutLine& line)
{
    // Without a dimension line there is nothing to be beyond, so the result is false. Otherwise
    // the point must share the side of wholeFrom and lie farther from the line than it does.
    const MPoint& a = line.ends[0];
    const MPoint& b = line.ends[1];
    return line.hasWhole && sideOf(p, a, b) == sideOf(line.wholeFrom, a, b) &&
           distanceToLine(p, a, b) > distanceToLine(line.wholeFrom, a, b);
}

// Gives null when the list is empty, holds more than one item, or its item is no expression, so
// callers need a single test.
const MExpression* onlyExpression(const MMathList& list)
{
    return list.count() == 1 && list.itemAt(0) ? list.itemAt(0)->expression() : nullptr;
}

} // namespace

namespace {

using CutLine = ProportionalPartsCheck::CutLine;

// Whether a line of the cut triangle was the line sought, or shows a fault, or is some other.
enum class LineReading
{
    // Other lets the search go on with the next line, Fault ends it with the message set, and Read
    // ends it with both cut lines filled in.
    Other,
    Fault,
    Read
};

// A bisector from corner v to the opposite side: the bisected side as the first line, the two
// sides as the second (beside part a - foot stands side a - v).
LineReading readBisector(const Line& line, const MPoint corners[3], int vertexAt,
                         const std::vector<Line>& lines, CutLine cut[2], QString& fault)
{
    // Either end of the segment may be the one at the corner, so the foot is picked as the other
    // end.
    const MPoint v = corners[vertexAt];
    const MPoint foot = distance(line.first, v) < kOnFigureLine ? line.second : line.first;
    const MPoint a = corners[(vertexAt + 1) % 3];
    const MPoint b = corners[(vertexAt + 2) % 3];
    // A side of the triangle also starts at a corner, but its other end is a corner as well.
    // Refusing a foot at a or b sorts such sides out as some other line.
    if (distanceToSegment(foot, a, b) > kOnFigureLine || distance(foot, a) < kOnFigureLine ||
        distance(foot, b) < kOnFigureLine)
        return LineReading::Other;
    // The two half angles may differ by up to 0.01 degrees.
    if (std::fabs(angleAt(v, a, foot) - angleAt(v, foot, b)) > 0.01) {
        fault = QStringLiteral("the segment from a vertex does not bisect its angle");
        return LineReading::Fault;
    }
    // The bisector divides the opposite side in the ratio of the two adjacent sides: with sides of
    // 6 and 9 the parts stand as 2 to 3. Both entries therefore begin at a, so that the part next
    // to a is matched with the side next to a.
    cut[0] = CutLine();
    cut[0].ends[0] = a;
    cut[0].ends[1] = b;
    cut[0].cut = foot;
    cut[0].hasWhole = findWhole(lines, a, b, cut[0].wholeFrom, cut[0].wholeTo);
    cut[1] = CutLine();
    // The two sides do not form one straight line, so they have no whole. With v stored as the
    // cut, the pieces come out as a to v and v to b.
    cut[1].hasCut = false;
    cut[1].ends[0] = a;
    cut[1].ends[1] = b;
    cut[1].cut = v;
    return LineReading::Read;
}

// The segment parallel to the third side, from side firstSide to side secondSide: the two sides
// it cuts meet at the apex.
bool readParallelSegment(const Line& line, const MPoint corners[3], int firstSide, int secondSide,
                         const std::vector<Line>& lines, CutLine cut[2], QString& fault)
{
    // Side k runs from corner k to the next one, so sides 0 and 1 meet at corner 1, sides 1 and 2
    // at corner 2, and sides 2 and 0 at corner 0.
    const int apexIndex =
        (firstSide == 0 && secondSide == 1) || (firstSide == 1 && secondSide == 0)   ? 1
        : (firstSide == 1 && secondSide == 2) || (firstSide == 2 && secondSide == 1) ? 2
                                                                                     : 0;
    const MPoint apex = corners[apexIndex];
    const MPoint b1 = corners[(apexIndex + 1) % 3];
    const MPoint b2 = corners[(apexIndex + 2) % 3];
    if (skew(line.first, line.second, b1, b2) > kParallel) {
        fault = QStringLiteral("the segment across is not parallel to the third side");
        return false;
    }
    // The segment may have been drawn in either direction; m1 becomes its end on the side from the
    // apex to b1, and m2 the other.
    const bool firstOnSide1 = distanceToSegment(line.first, apex, b1) < kOnFigureLine;
    const MPoint m1 = firstOnSide1 ? line.first : line.second;
    const MPoint m2 = firstOnSide1 ? line.second : line.first;
    // Both lines start at the apex, so piece 0 is the part at the apex on either side. Turning one
    // of them round would invert its ratio against the other.
    const MPoint ends[2][2] = {{apex, b1}, {apex, b2}};
    const MPoint cuts[2] = {m1, m2};
    for (int i = 0; i < 2; ++i) {
        cut[i] = CutLine();
        cut[i].ends[0] = ends[i][0];
        cut[i].ends[1] = ends[i][1];
        cut[i].cut = cuts[i];
        cut[i].hasWhole =
            findWhole(lines, ends[i][0], ends[i][1], cut[i].wholeFrom, cut[i].wholeTo);
    }
    return true;
}

// A segment from one side to another: the parallel segment, or from a vertex to the opposite
// side: the bisector.
bool readCutTriangle(const std::vector<Line>& lines, const MPoint corners[3], CutLine cut[2],
                     QString& fault)
{
    for (const Line& line : lines) {
        // For a side of the triangle both ends are corners and the later corner is kept;
        // readBisector then finds the foot at a corner and passes the line over.
        int vertexAt = -1;
        for (int k = 0; k < 3; ++k) {
            if (distance(line.first, corners[k]) < kOnFigureLine ||
                distance(line.second, corners[k]) < kOnFigureLine)
                vertexAt = k;
        }
        const Line sides[3] = {
            {corners[0], corners[1]}, {corners[1], corners[2]}, {corners[2], corners[0]}};
        int firstSide = -1, secondSide = -1;
        for (int k = 0; k < 3; ++k) {
            if (onSegment(line.first, sides[k]))
                firstSide = k;
            if (onSegment(line.second, sides[k]))
                secondSide = k;
        }
        // This drops dimension lines, whose ends lie off the sides, and segments with both ends on
        // the same side.
        if (firstSide < 0 || secondSide < 0 || firstSide == secondSide)
            continue;
        if (vertexAt >= 0) {
            const LineReading bisector = readBisector(line, corners, vertexAt, lines, cut, fault);
            if (bisector == LineReading::Other)
                continue;
            // A fault ends the reading here as well; the lines after it are not tried.
            return bisector == LineReading::Read;
        }
        return readParallelSegment(line, corners, firstSide, secondSide, lines, cut, fault);
    }
    fault = QStringLiteral("the triangle has no segment across it");
    return false;
}

// The lines grouped by direction, in the order each direction first appears.
std::vector<std::vector<const Line*>> groupByDirection(const std::vector<Line>& lines)
{
    // A line is compared with the first of each group only. The groups hold pointers into lines,
    // so that vector must outlive them and must not change meanwhile.
    std::vector<std::vector<const Line*>> groups;
    for (const Line& line : lines) {
        bool placed = false;
        for (auto& group : groups) {
            if (skew(line.first, line.second, group[0]->first, group[0]->second) < kParallel) {
                group.push_back(&line);
                placed = true;
                break;
            }
        }
        if (!placed)
            groups.push_back({&line});
    }
    return groups;
}

// Three parallel lines and two transversals, each transversal cut at the middle parallel.
bool readParallels(const std::vector<Line>& lines, CutLine cut[2], QString& fault)
{
    const std::vector<std::vector<const Line*>> groups = groupByDirection(lines);
    const std::vector<const Line*>* parallels = nullptr;
    std::vector<const Line*> transversals;
    std::vector<const std::vector<const Line*>*> transversalGroups;
    for (const auto& group : groups) {
        // The first direction with exactly three lines gives the parallels. Each other direction
        // stands for one transversal, perhaps with its dimension line; the longest is the
        // transversal, since findWhole accepts only a shorter line as its dimension line.
        if (group.size() == 3 && !parallels) {
            parallels = &group;
            continue;
        }
        const Line* longest = group[0];
        for (const Line* line : group) {
            if (distance(line->first, line->second) > distance(longest->first, longest->second))
                longest = line;
        }
        transversals.push_back(longest);
        transversalGroups.push_back(&group);
    }
    if (!parallels || transversals.size() != 2) {
        fault = QStringLiteral("the figure shows neither a cut triangle nor three parallel lines");
        return false;
    }
    // The parallels in order across them.
    std::vector<const Line*> order = *parallels;
    // The lines are sorted by their position along the normal of the first one, which puts the
    // middle parallel at index 1. The normal need not have length 1, as only the order counts:
    // from (0, 0) to (10, 0) it is (0, 10), and lines at heights 5 and -3 get 50 and -30.
    const MPoint base = order[0]->first;
    const double nx = -(order[0]->second.y - order[0]->first.y);
    const double ny = order[0]->second.x - order[0]->first.x;
    std::sort(order.begin(), order.end(), [&](const Line* p, const Line* q) {
        return (p->first.x - base.x) * nx + (p->first.y - base.y) * ny <
               (q->first.x - base.x) * nx + (q->first.y - base.y) * ny;
    });
    for (int i = 0; i < 2; ++i) {
        MPoint at[3];
        for (int k = 0; k < 3; ++k) {
            if (!lineCrossing(*transversals[i], *order[k], at[k]) ||
                !onSegment(at[k], *transversals[i]) || !onSegment(at[k], *order[k])) {
                fault = QStringLiteral("a transversal does not cross the three parallel lines");
                return false;
            }
        }
        // The outer crossings are the ends and the middle one the cut. Both transversals use the
        // same order of parallels, so equal piece numbers lie between the same two parallels.
        cut[i] = CutLine();
        cut[i].ends[0] = at[0];
        cut[i].ends[1] = at[2];
        cut[i].cut = at[1];
        for (const Line* line : *transversalGroups[i]) {
            if (line == transversals[i])
                continue;
            // findWhole is given this one line by itself, so the dimension line of the other
            // transversal cannot be taken.
            std::vector<Line> one{*line};
            cut[i].hasWhole = findWhole(one, at[0], at[2], cut[i].wholeFrom, cut[i].wholeTo);
        }
    }
    return true;
}

// The pieces: per line, the part beside end 0, the part beside end 1 and the whole. On the
// bisector figure's second "line" the parts are the sides from the vertex to end 0 and end 1.
struct Piece
{
    // For a whole line these are the ends of its dimension line, not of the line itself, because
    // labels are measured against them.
    MPoint from, to;
    bool drawn = false;
    double drawnLength = 0;
};
using Pieces = Piece[2][3];

void readPieces(const CutLine cut[2], Pieces& pieces)
{
    for (int i = 0; i < 2; ++i) {
        const CutLine& c = cut[i];
        pieces[i][0] = {c.ends[0], c.cut, true, distance(c.ends[0], c.cut)};
        pieces[i][1] = {c.cut, c.ends[1], true, distance(c.cut, c.ends[1])};
        // The drawn length is taken from end to end, since the dimension line is shorter than what
        // it stands for. On a bisector figure the second entry gets no whole and stays undrawn.
        if (c.hasCut && c.hasWhole)
            pieces[i][2] = {c.wholeFrom, c.wholeTo, true, distance(c.ends[0], c.ends[1])};
    }
}

// What the labels show of each piece: a value, or "?"; the one missing, and the known values.
struct ShownLengths
{
    const MExpression* shown[2][3] = {};
    bool questionMark[2][3] = {};
    // -1 means that no missing length has been found yet; after readLabels succeeds both indexes
    // are valid.
    int missingLine = -1;
    int missingPiece = -1;
    double values[2][3] = {};
    bool known[2][3] = {};
};

// The piece the label stands clearly nearest to; false when it stands between two.
bool pieceLabelled(const MPoint& c, const CutLine cut[2], const Pieces& pieces, int& bi, int& bk)
{
    // Keeps the two smallest distances. Labels at 40 and 55 from two pieces are refused because 55
    // is less than 40 + 20; at 40 and 65 the nearer piece is taken.
    double best = 1e30, second = 1e30;
    bi = -1;
    bk = -1;
    for (int i = 0; i < 2; ++i) {
        for (int k = 0; k < 3; ++k) {
            if (!pieces[i][k].drawn)
                continue;
            // A whole line's label stands beyond its dimension line, a part's before it.
            if (k == 2 && !beyond(c, cut[i]))
                continue;
            const double d = distanceToSegment(c, pieces[i][k].from, pieces[i][k].to);
            if (d < best) {
                second = best;
                best = d;
                bi = i;
                bk = k;
            } else if (d < second) {
                second = d;
            }
        }
    }
    return !(bi < 0 || second < best + kClearlyNearer);
}

bool readLabels(const MShape& figure, const CutLine cut[2], const Pieces& pieces,
                ShownLengths& lengths, QString& fault)
{
    std::vector<const MLabel*> labels;
    std::vector<const MSimpleLineSegment*> segments;
    collect(figure, segments, labels);
    for (const MLabel* label : labels) {
        MPoint c;
        if (!labelCentre(*label, c)) {
            fault = QStringLiteral("a label has no box");
            return false;
        }
        int bi = -1, bk = -1;
        if (!pieceLabelled(c, cut, pieces, bi, bk)) {
            fault = QStringLiteral("a label stands between two lengths");
            return false;
        }
        // Either kind of label occupies the piece, so a value and a "?" on the same length are
        // refused too.
        if (lengths.shown[bi][bk] || lengths.questionMark[bi][bk]) {
            fault = QStringLiteral("one length has two labels");
            return false;
        }
        const MExpression* value = onlyExpression(label->content());
        double number = 0;
        // The text is tested before the expression is needed, so a "?" passes even when its
        // content is no expression.
        const bool isQuestion = StatementReader::labelText(*label).trimmed() == QLatin1String("?");
        if (isQuestion)
            lengths.questionMark[bi][bk] = true;
        else if (!value) {
            fault = QStringLiteral("a label is no length");
            return false;
        } else {
            lengths.shown[bi][bk] = value;
        }
        // An expression without a value of its own, such as x + 3, marks the missing length just
        // as "?" does. The "?" test must come first, since value may be null in that case.
        if (isQuestion || !value->evaluate(number)) {
            if (lengths.missingLine >= 0) {
                fault = QStringLiteral("more than one missing length");
                return false;
            }
            lengths.missingLine = bi;
            lengths.missingPiece = bk;
        }
    }
    if (lengths.missingLine < 0) {
        fault = QStringLiteral("no length is missing");
        return false;
    }
    return true;
}

bool readKnownValues(ShownLengths& l, QString& fault)
{
    for (int i = 0; i < 2; ++i) {
        for (int k = 0; k < 3; ++k) {
            // The missing piece is left out, as its expression has no value until x is known.
            if (l.shown[i][k] && !(i == l.missingLine && k == l.missingPiece)) {
                l.known[i][k] = l.shown[i][k]->evaluate(l.values[i][k]) && l.values[i][k] > 0;
                if (!l.known[i][k]) {
                    fault = QStringLiteral("a shown length is not positive");
                    return false;
                }
            }
        }
    }
    return true;
}

// The parts of line i from two of its three values.
bool partsOf(const ShownLengths& l, int i, double& first, double& second)
{
    // Two of the three values are enough: a first part of 3 and a whole of 9 leave 6. If all three
    // are shown the parts are used, and checkAgainstDrawing compares the whole later.
    if (l.known[i][0] && l.known[i][1]) {
        first = l.values[i][0];
        second = l.values[i][1];
    } else if (l.known[i][0] && l.known[i][2]) {
        first = l.values[i][0];
        second = l.values[i][2] - first;
    } else if (l.known[i][1] && l.known[i][2]) {
        second = l.values[i][1];
        first = l.values[i][2] - second;
    } else {
        return false;
    }
    // A whole no longer than its part would leave zero or less, which is refused here and also
    // keeps the division by the second part sound.
    return first > 0 && second > 0;
}

// The missing length and every piece's length: the other line gives the ratio, the missing
// length's own line the scale.
bool solveLengths(const ShownLengths& l, double lengths[2][3], double& missing, QString& fault)
{
    const int other = 1 - l.missingLine;
    double f = 0, s = 0;
    if (!partsOf(l, other, f, s)) {
        fault = QStringLiteral("the line without the missing length is not known");
        return false;
    }
    const double ratio = f / s;
    // The pieces of a line measured in its second part. If the other line has parts 4 and 6, ratio
    // is 2/3 and the whole is 5/3; a first part of 6 beside the missing length gives a unit of 9,
    // so a missing whole is 15.
    const double coefficient[3] = {ratio, 1, 1 + ratio};
    int own = -1;
    // With two known lengths the later one sets the unit; a disagreement between them shows up
    // when the labels are compared with the solved lengths.
    for (int k = 0; k < 3; ++k) {
        if (l.known[l.missingLine][k])
            own = k;
    }
    if (own < 0) {
        fault = QStringLiteral("the missing length's line shows no other length");
        return false;
    }
    const double unit = l.values[l.missingLine][own] / coefficient[own];
    missing = coefficient[l.missingPiece] * unit;
    for (int i = 0; i < 2; ++i) {
        const double first = i == l.missingLine ? ratio * unit : f;
        const double second = i == l.missingLine ? unit : s;
        lengths[i][0] = first;
        lengths[i][1] = second;
        lengths[i][2] = first + second;
    }
    return true;
}

// Every labelled length agrees with the solved ones, and the figure is drawn to one scale.
bool checkAgainstDrawing(const ShownLengths& l, const double lengths[2][3], const Pieces& pieces,
                         QString& fault)
{
    for (int i = 0; i < 2; ++i) {
        for (int k = 0; k < 3; ++k) {
            // Here a label that was not used for solving is tested, such as a third value on a
            // line.
            if (l.known[i][k] && std::fabs(l.values[i][k] - lengths[i][k]) > 1e-9 * lengths[i][k]) {
                fault = QStringLiteral("the shown lengths are not in proportion");
                return false;
            }
        }
    }
    // Drawing units per unit of length, taken from the first part of the first line. If 4 is drawn
    // 400 long, the scale is 100 and a part of 6 must be about 600 long. The wholes need no test,
    // being sums of their parts.
    const double scale = pieces[0][0].drawnLength / lengths[0][0];
    for (int i = 0; i < 2; ++i) {
        for (int k = 0; k < 2; ++k) {
            const double ratioHere = pieces[i][k].drawnLength / lengths[i][k];
            if (std::fabs(ratioHere - scale) > kDrawnToScale * scale) {
                fault = QStringLiteral("the figure is not drawn to the proportions of its labels");
                return false;
            }
        }
    }
    return true;
}

} // namespace

bool ProportionalPartsCheck::readLines(const MShape& figure, CutLine cut[2], QString& fault)
{
    std::vector<const MSimpleLineSegment*> segments;
    std::vector<const MLabel*> labels;
    collect(figure, segments, labels);
    // Short marks are dropped first, so that they are not taken for lines of the figure.
    const std::vector<Line> lines = longLines(segments, kShortestLine);
    MPoint corners[3];
    // The triangle is tried first and settles the kind of figure: a fault found in it is reported
    // without trying the parallels.
    if (largestClosedTriangle(lines, kOnFigureLine, corners))
        return readCutTriangle(lines, corners, cut, fault);
    return readParallels(lines, cut, fault);
}

bool ProportionalPartsCheck::read(const MExpQuestion& question, const MGenerator&, QString& fault)
{
    return read(question.statement(), fault);
}

bool ProportionalPartsCheck::read(const MMathList& statement, QString& fault)
{
    const MShape* figure =
        statement.count() == 1 && statement.itemAt(0) ? statement.itemAt(0)->shape() : nullptr;
    if (!figure) {
        fault = QStringLiteral("the statement is not one figure");
        return false;
    }
    CutLine cut[2];
    if (!readLines(*figure, cut, fault))
        return false;
    Pieces pieces;
    readPieces(cut, pieces);
    ShownLengths shown;
    // The labels come first, because readKnownValues must know which piece is missing in order to
    // skip it.
    if (!readLabels(*figure, cut, pieces, shown, fault) || !readKnownValues(shown, fault))
        return false;
    double lengths[2][3];
    double missing = 0;
    if (!solveLengths(shown, lengths, missing, fault) ||
        !checkAgainstDrawing(shown, lengths, pieces, fault))
        return false;
    // With a "?" the answer is the length itself; otherwise the label is a form in x and the
    // answer is x.
    if (shown.questionMark[shown.missingLine][shown.missingPiece]) {
        m_expected = missing;
        return true;
    }
    const MExpression& form = *shown.shown[shown.missingLine][shown.missingPiece];
    double at0 = 0, at1 = 0;
    // The values at 0 and 1 fix a linear form. Equal values would mean that the form does not
    // change between them, and the division below would be by zero.
    if (!form.evaluate(at0, 'x', 0.0) || !form.evaluate(at1, 'x', 1.0) || at1 == at0) {
        fault = QStringLiteral("the missing length is not a linear form in x");
        return false;
    }
    // For 2x - 1 and a missing length of 15, the values are -1 and 1, so x is 16 / 2 = 8.
    m_expected = (missing - at0) / (at1 - at0);
    double check = 0;
    // Putting x back refuses forms that are not linear: x² with a missing length of 16 has the
    // values 0 and 1, gives x = 16, and then 256 instead of 16.
    if (!form.evaluate(check, 'x', m_expected) || std::fabs(check - missing) > 1e-9 * missing) {
        fault = QStringLiteral("x does not give the missing length");
        return false;
    }
    return true;
}

bool ProportionalPartsCheck::isRight(const MMathList& choice) const
{
    const MExpression* e = onlyExpression(choice);
    double value = 0;
    // The tolerance is 1e-9 up to an expected value of 1 and grows with it beyond that. Only the
    // value is compared; the way it is written belongs to answerFormFault.
    return e && e->evaluate(value) &&
           std::fabs(value - m_expected) <= 1e-9 * std::max(1.0, std::fabs(m_expected));
}

QString ProportionalPartsCheck::answerFormFault(const MMathList& answer) const
{
    const MExpression* e = onlyExpression(answer);
    double value = 0;
    if (!e || !e->evaluate(value))
        return QStringLiteral("the answer is not one number");
    // The test looks at the answer alone and not at the expected value. An empty string means no
    // fault, and values within 1e-9 of a whole number count as whole.
    return std::fabs(value - std::round(value)) < 1e-9 && value > 0
               ? QString()
               : QStringLiteral("not a positive whole number");
}
