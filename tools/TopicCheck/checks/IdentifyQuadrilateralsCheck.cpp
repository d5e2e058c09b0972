/*
 * Names a drawn quadrilateral and compares an answer with that name. read() learns from the prompt
 * whether one name or all fitting names are wanted, then passes the single figure to readFigure()
 * and keeps the resulting kind for isRight(). readFigure() works the kind out twice, once from the
 * corners' coordinates and once from the marks or written measures, and returns it only when the
 * two agree; both ways fill a Facts and give it to kindOf(). Trouble on the way leaves a text in
 * fault and comes back as false or -1, so isRight() depends on a read() that succeeded.
 */
#include "IdentifyQuadrilateralsCheck.h"

#include "FigureLeaves.h"
#include "MExpQuestion.h"
#include "MGenerator.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolygon.h"
#include "StatementReader.h"
#include "Tolerances.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

using namespace MarkedAngles;

namespace {

// The sides are far longer than the marks beside them (ticks 70, bracket strokes 140 at most).
const double kShortestSide = 150;
// readTicks() skips strokes of this length or less, as well as those of kShortestSide or more.
// Both limits are themselves outside the range: a stroke of exactly 20 or 150 is taken neither for
// a tick nor for part of a bracket.
const double kShortestMark = 20;
// How far, in drawing units, a side's end, a tick's middle, a bracket's corner or an arc's centre
// may lie from where it belongs.
const double kOnSide = 3;
// Arrow marks stand on their side, their centres within this of its line.
const double kArrowReach = 40;

// The position in this table is the number kindOf() returns, and kAllNames refers to the same
// positions, so a change of order has to be made in all three.
const char* const kNames[] = {"quadrilateral", "kite",    "trapezoid", "isosceles trapezoid",
                              "parallelogram", "rhombus", "rectangle", "square"};
// Row k lists the names that fit kind k, general ones first. A trapezoid here has exactly one
// parallel pair and a rhombus is not listed as a kite: kind 5 gives 0, 4, 5, which reads
// quadrilateral, parallelogram, rhombus.
const std::vector<std::vector<int>> kAllNames = {{0},    {0, 1},    {0, 2},    {0, 2, 3},
                                                 {0, 4}, {0, 4, 5}, {0, 4, 6}, {0, 4, 5, 6, 7}};

Point pointOf(const MPoint& p)
{
    return Point{p.x, p.y};
}

// Projects p onto the line from a to b and returns its place as a fraction of the side: 0 at a, 1
// at b, below 0 or above 1 beyond the ends. With a = (0, 0), b = (200, 0) and p = (50, 30) it is
// 10000 / 40000 = 0.25; the distance off the line has no influence and needs its own test.
double along(const Point& a, const Point& b, const Point& p)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double squared = dx * dx + dy * dy;
    // When a and b coincide there is nothing to divide by, and the answer is 0.
    return squared > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / squared : 0;
}

// The tolerance is a share of the longer length, so long sides may differ by more units than short
// ones.
bool sameLength(double a, double b)
{
    return std::fabs(a - b) <= kSameDrawnLength * std::max(a, b);
}

// Counts marks by place: a place within `apart` of one already seen is the same mark.
void countPlace(std::vector<Point>& places, const Point& at, double apart)
{
    // The first place seen stands for its neighbours, so a mark drawn twice on the same spot does
    // not raise the count that markedFacts() compares.
    for (const Point& seen : places) {
        if (distance(seen, at) < apart)
            return;
    }
    places.push_back(at);
}

int nearestOf(const std::array<Point, 4>& points, const Point& p)
{
    int best = 0;
    // The comparison is strict, so of two equally near points the lower index wins.
    for (int i = 1; i < 4; ++i) {
        if (distance(points[size_t(i)], p) < distance(points[size_t(best)], p))
            best = i;
    }
    return best;
}

// Takes the text by value: the degree sign is removed from a copy, and measuredFacts() can still
// look for the sign in its own text afterwards. Empty or non-numeric text gives false.
bool readNumber(QString text, double& value)
{
    text.remove(QChar(0x00B0));
    text = text.trimmed();
    bool ok = false;
    value = text.toDouble(&ok);
    return ok;
}

} // namespace

// Tests run from the most to the least demanding family, and the order carries meaning: a rhombus
// also has the kite's equal neighbours, so parallelograms have to be settled first. Only the facts
// given are used, so facts that show too little lead to a more general name.
int IdentifyQuadrilateralsCheck::kindOf(const Facts& f)
{
    // Three links of the chain 0-1-2-3 are enough to make all four sides equal.
    const bool allEqual = f.equal[0][1] && f.equal[1][2] && f.equal[2][3];
    const int pairs = (f.parallel[0] ? 1 : 0) + (f.parallel[1] ? 1 : 0);
    // Any one of four sufficient conditions makes a parallelogram, because marks may show just one
    // of them: two parallel pairs, both opposite pairs equal, four right angles, or four equal
    // sides.
    const bool parallelogram =
        pairs == 2 || (f.equal[0][2] && f.equal[1][3]) || f.rightAngles == 4 || allEqual;
    if (parallelogram) {
        // One right angle is enough here, since in a parallelogram it forces the other three.
        if (f.rightAngles > 0)
            return allEqual ? 7 : 6;
        return allEqual ? 5 : 4;
    }
    // Right angles play no part in this branch: one parallel pair with one right corner is still
    // kind 2.
    if (pairs == 1) {
        // The legs are the pair that is not parallel.
        const bool legsEqual = f.parallel[0] ? f.equal[1][3] : f.equal[0][2];
        return legsEqual ? 3 : 2;
    }
    // A kite needs two separate pairs of neighbouring equal sides, and the pairing may start at
    // side 0 or at side 1. One equal opposite pair alone falls through to 0.
    if ((f.equal[0][1] && f.equal[2][3]) || (f.equal[1][2] && f.equal[3][0]))
        return 1;
    return 0;
}

QString IdentifyQuadrilateralsCheck::name(int kind)
{
    // An index outside 0 to 7, such as the -1 of a figure that could not be read, gives an empty
    // string instead of a look past the table.
    return kind >= 0 && kind < 8 ? QString::fromLatin1(kNames[kind]) : QString();
}

QString IdentifyQuadrilateralsCheck::allNames(int kind)
{
    QStringList names;
    if (kind >= 0 && kind < 8) {
        for (int n : kAllNames[size_t(kind)])
            names << QString::fromLatin1(kNames[n]);
    }
    return names.join(QStringLiteral(", "));
}

// The generator is not consulted. The prompt is matched by its beginning only, so text after "each
// figure" makes no difference. m_kind is assigned once the statement has proved to be one figure,
// and an earlier refusal leaves it as it was, so callers must heed a false result.
bool IdentifyQuadrilateralsCheck::read(const MExpQuestion& question, const MGenerator&,
                                       QString& fault)
{
    const QString prompt = QString::fromUtf8(question.prompt().text());
    if (prompt.startsWith(QLatin1String("State all possible names for each figure"))) {
        m_allNames = true;
    } else if (prompt.startsWith(QLatin1String("State the most specific name for each figure"))) {
        m_allNames = false;
    } else {
        fault = QStringLiteral("the prompt asks for no name: ") + prompt;
        return false;
    }
    const MMathList statement = question.statement();
    const MMathObject* item = statement.count() == 1 ? statement.itemAt(0) : nullptr;
    if (!item || !item->shape()) {
        fault = QStringLiteral("the statement is not one figure");
        return false;
    }
    m_kind = readFigure(*item->shape(), fault);
    return m_kind >= 0;
}

// The list of names must match in order and punctuation too, since the whole text is compared and
// only blanks at its ends are dropped.
bool IdentifyQuadrilateralsCheck::isRight(const MMathList& choice) const
{
    const QString expected = m_allNames ? allNames(m_kind) : name(m_kind);
    return StatementReader::choiceText(choice).trimmed() == expected;
}

QString IdentifyQuadrilateralsCheck::answerFormFault(const MMathList&) const
{
    // No answer is faulted for its form; the wording is judged by the exact comparison in
    // isRight().
    return QString();
}

namespace {

// The quadrilateral as drawn: its corners in order round their centre, so that side i runs from
// corner i to corner i + 1, with each side's length and direction and each corner's angle.
struct DrawnQuadrilateral
{
    std::array<Point, 4> v;
    std::array<double, 4> length{}, angle{}, direction{};
};

// The marks the figure carries, by the side or corner they stand on.
struct QuadrilateralMarks
{
    std::array<std::vector<Point>, 4> ticks; // by side, one place a tick
    std::array<bool, 4> bracket{};           // by corner
    // Number of corners with a true entry in bracket, kept in step by readBrackets().
    int brackets = 0;
    std::array<std::vector<Point>, 4> arrows; // by side, one place an arrow
    std::array<std::vector<double>, 4> radii; // by corner, one radius an arc
};

// Finds the corners as the crossings of the long lines, puts them in order round the figure and
// derives lengths, directions and angles from that order. Later steps rely on side i and side i +
// 2 being opposite, which holds only because of the ordering and the check that neighbours are
// joined.
bool readQuadrilateral(const MShape& figure, DrawnQuadrilateral& q, QString& fault)
{
    const std::vector<Line> lines = drawnLines(figure, kShortestSide);
    const std::vector<Point> crossingPoints = crossings(lines);
    if (lines.size() != 4 || crossingPoints.size() != 4) {
        fault = QStringLiteral("%1 sides meeting in %2 corners")
                    .arg(lines.size())
                    .arg(crossingPoints.size());
        return false;
    }
    // The mean of the four corners serves as the point to look from when sorting.
    Point centre;
    for (const Point& p : crossingPoints) {
        centre.x += p.x / 4;
        centre.y += p.y / 4;
    }
    std::array<Point, 4>& v = q.v;
    std::copy(crossingPoints.begin(), crossingPoints.end(), v.begin());
    // Sorting by direction from the centre gives a walk round the figure, but which corner becomes
    // 0 depends on the drawing. kindOf() accepts either opposite pair and either kite pairing, so
    // the starting corner does not affect the name.
    std::sort(v.begin(), v.end(), [&centre](const Point& a, const Point& b) {
        return directionOf(centre, a) < directionOf(centre, b);
    });
    for (int i = 0; i < 4; ++i) {
        const Point& a = v[size_t(i)];
        const Point& b = v[size_t((i + 1) % 4)];
        q.length[size_t(i)] = distance(a, b);
        q.direction[size_t(i)] = directionOf(a, b);
        bool drawn = false;
        // A drawn line may run either way between two corners, hence both pairings of ends.
        // Without this check, four crossings whose sorted order does not follow the sides would
        // get lengths of sides that were not drawn.
        for (const Line& line : lines) {
            drawn = drawn || (distance(line.a, a) < kOnSide && distance(line.b, b) < kOnSide) ||
                    (distance(line.a, b) < kOnSide && distance(line.b, a) < kOnSide);
        }
        if (!drawn) {
            fault = QStringLiteral("corners %1 and %2 are not joined by a side").arg(i).arg(i + 1);
            return false;
        }
    }
    for (int i = 0; i < 4; ++i) {
        const Point& at = v[size_t(i)];
        // i + 3 is the previous corner modulo 4: corner 0 takes the angle between the directions
        // to corners 3 and 1.
        q.angle[size_t(i)] = directionGap(directionOf(at, v[size_t((i + 3) % 4)]),
                                          directionOf(at, v[size_t((i + 1) % 4)]));
    }
    return true;
}

IdentifyQuadrilateralsCheck::Facts drawnFacts(const DrawnQuadrilateral& q)
{
    IdentifyQuadrilateralsCheck::Facts drawn;
    for (int p = 0; p < 2; ++p) {
        // On a walk round the figure opposite parallel sides run in opposite directions, so their
        // gap is near 180 and not 0. Taking the smaller of gap and 180 - gap accepts both cases.
        const double gap = directionGap(q.direction[size_t(p)], q.direction[size_t(p + 2)]);
        drawn.parallel[p] = std::min(gap, 180 - gap) < kSameDrawnDegrees;
    }
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j)
            drawn.equal[i][j] = sameLength(q.length[size_t(i)], q.length[size_t(j)]);
        drawn.rightAngles += std::fabs(q.angle[size_t(i)] - 90) < kSameDrawnDegrees ? 1 : 0;
    }
    return drawn;
}

// Ticks: short strokes across a side near its middle. The other short strokes are returned for
// the brackets.
std::vector<const MSimpleLineSegment*>
readTicks(const FigureLeaves& leaves, const DrawnQuadrilateral& q, QuadrilateralMarks& marks)
{
    std::vector<const MSimpleLineSegment*> strokes;
    for (const MSimpleLineSegment* segment : leaves.segments) {
        const Point a = pointOf(segment->startPoint());
        const Point b = pointOf(segment->endPoint());
        const double stroke = distance(a, b);
        // Leaves out the sides themselves and very small strokes, so neither is offered to
        // readBrackets().
        if (stroke <= kShortestMark || stroke >= kShortestSide)
            continue;
        const Point middle{(a.x + b.x) / 2, (a.y + b.y) / 2};
        bool tick = false;
        for (int i = 0; i < 4 && !tick; ++i) {
            const Point& s0 = q.v[size_t(i)];
            const Point& s1 = q.v[size_t((i + 1) % 4)];
            const double t = along(s0, s1, middle);
            const double gap = directionGap(directionOf(a, b), q.direction[size_t(i)]);
            // A tick's middle lies on the side, in the central 60 percent, and the stroke turns at
            // least 45 degrees from it. On a side of 1000 that means between 200 and 800. A
            // bracket stroke fails the distance test: it is over 20 long and stands square on the
            // side, so its middle is more than 10 away.
            if (distanceToLine(middle, Line{s0, s1}) > kOnSide || t < 0.2 || t > 0.8 ||
                std::min(gap, 180 - gap) < 45)
                continue;
            tick = true;
            // Ticks in a group stand apart, so only middles less than 2 units from each other are
            // merged.
            countPlace(marks.ticks[size_t(i)], middle, 2);
        }
        if (!tick)
            strokes.push_back(segment);
    }
    return strokes;
}

// Right-angle brackets: two equal strokes meeting at a corner, their far ends on the sides.
bool readBrackets(const std::vector<const MSimpleLineSegment*>& strokes,
                  const DrawnQuadrilateral& q, QuadrilateralMarks& marks, QString& fault)
{
    // Tries each pair of leftover strokes once. The order in which a stroke's ends were stored is
    // unknown, so the ends are first turned round as needed.
    for (size_t i = 0; i < strokes.size(); ++i) {
        for (size_t j = i + 1; j < strokes.size(); ++j) {
            Point a0 = pointOf(strokes[i]->startPoint()), a1 = pointOf(strokes[i]->endPoint());
            Point b0 = pointOf(strokes[j]->startPoint()), b1 = pointOf(strokes[j]->endPoint());
            // After the two swaps a1 and b1 should be the shared end, the bracket's inner point,
            // and a0 and b0 the ends on the sides. Pairs for which that fails, or whose lengths
            // differ by over half a unit, are no bracket.
            if (distance(a0, b0) < 0.5 || distance(a0, b1) < 0.5)
                std::swap(a0, a1);
            if (distance(b0, a1) < 0.5)
                std::swap(b0, b1);
            if (distance(a1, b1) > 0.5 || std::fabs(distance(a0, a1) - distance(b0, b1)) > 0.5)
                continue;
            // The corner completes the square: with a0 = (100, 0), b0 = (0, 100) and the shared
            // end (100, 100) it is (100 + 0 - 100, 0 + 100 - 100) = (0, 0).
            const Point corner{a0.x + b0.x - a1.x, a0.y + b0.y - a1.y};
            const int at = nearestOf(q.v, corner);
            if (distance(q.v[size_t(at)], corner) > kOnSide) {
                fault = QStringLiteral("a right-angle bracket away from every corner");
                return false;
            }
            // Since a bracket is refused on any corner not drawn square, the count of brackets can
            // later be used as a count of right angles.
            if (std::fabs(q.angle[size_t(at)] - 90) > kSameDrawnDegrees) {
                fault = QStringLiteral("a right-angle bracket on a corner drawn at %1 degrees")
                            .arg(q.angle[size_t(at)]);
                return false;
            }
            // Counts the corner only the first time, so a bracket drawn twice still means one
            // right angle.
            if (!marks.bracket[size_t(at)])
                ++marks.brackets;
            marks.bracket[size_t(at)] = true;
        }
    }
    return true;
}

// Arrows: chevrons standing on a side.
bool readArrows(const FigureLeaves& leaves, const DrawnQuadrilateral& q, QuadrilateralMarks& marks,
                QString& fault)
{
    for (const MSimplePolygon* chevron : leaves.polygons) {
        Point middle;
        const int n = chevron->pointCount();
        for (int k = 0; k < n; ++k) {
            MPoint p;
            chevron->pointAt(k, p);
            middle.x += p.x / n;
            middle.y += p.y / n;
        }
        int side = -1;
        // The search does not stop at a match, so if two sides qualify the later one gets the
        // arrow. The limits 0.1 and 0.9 keep the ends of each side out.
        for (int i = 0; i < 4; ++i) {
            const Point& s0 = q.v[size_t(i)];
            const Point& s1 = q.v[size_t((i + 1) % 4)];
            const double t = along(s0, s1, middle);
            if (distanceToLine(middle, Line{s0, s1}) < kArrowReach && t > 0.1 && t < 0.9)
                side = i;
        }
        // A polygon without points leaves middle at its starting value, which could happen to lie
        // near a side; n is therefore tested as well.
        if (n == 0 || side < 0) {
            fault = QStringLiteral("an arrow mark on no side");
            return false;
        }
        countPlace(marks.arrows[size_t(side)], middle, 2);
    }
    return true;
}

// Arcs: concentric arcs at a corner, one count per radius.
bool readArcs(const FigureLeaves& leaves, const DrawnQuadrilateral& q, QuadrilateralMarks& marks,
              QString& fault)
{
    for (const MSimpleArc* arc : leaves.arcs) {
        const Point at = pointOf(arc->center());
        const int corner = nearestOf(q.v, at);
        if (distance(q.v[size_t(corner)], at) > kOnSide) {
            fault = QStringLiteral("an arc at no corner");
            return false;
        }
        auto& seen = marks.radii[size_t(corner)];
        // Radii less than half a unit apart count as one arc, so the size of the list is the
        // number of distinct arcs at that corner.
        if (std::none_of(seen.begin(), seen.end(),
                         [arc](double r) { return std::fabs(r - arc->radius()) < 0.5; }))
            seen.push_back(arc->radius());
    }
    return true;
}

bool readMarks(const FigureLeaves& leaves, const DrawnQuadrilateral& q, QuadrilateralMarks& marks,
               QString& fault)
{
    // Ticks come first because the strokes they leave over are the input for the brackets. The
    // chain then stops at the first fault, which leaves marks partly filled.
    const std::vector<const MSimpleLineSegment*> strokes = readTicks(leaves, q, marks);
    return readBrackets(strokes, q, marks, fault) && readArrows(leaves, q, marks, fault) &&
           readArcs(leaves, q, marks, fault);
}

// What the marks say; every mark must say something true of the drawing.
bool markedFacts(const DrawnQuadrilateral& q, const IdentifyQuadrilateralsCheck::Facts& drawn,
                 const QuadrilateralMarks& marks, IdentifyQuadrilateralsCheck::Facts& shown,
                 QString& fault)
{
    for (int i = 0; i < 4; ++i) {
        for (int j = i + 1; j < 4; ++j) {
            const size_t ti = marks.ticks[size_t(i)].size(), tj = marks.ticks[size_t(j)].size();
            // Equal counts above zero mean equal sides; two sides without ticks say nothing about
            // each other.
            if (ti > 0 && ti == tj) {
                if (!drawn.equal[i][j]) {
                    fault = QStringLiteral("sides %1 and %2 ticked alike but drawn unequal")
                                .arg(i + 1)
                                .arg(j + 1);
                    return false;
                }
                // Both halves of the table are set because kindOf() reads equal[3][0], while this
                // loop only visits pairs with i below j.
                shown.equal[i][j] = shown.equal[j][i] = true;
            }
            const size_t ai = marks.arrows[size_t(i)].size(), aj = marks.arrows[size_t(j)].size();
            if (ai > 0 && ai == aj) {
                // The order of the two tests matters: parallel has two entries, and for sides i =
                // 2 and j = 3 the first test already decides, so parallel[2] is not read.
                if (j != i + 2 || !drawn.parallel[i]) {
                    fault = QStringLiteral("sides %1 and %2 marked parallel but not drawn so")
                                .arg(i + 1)
                                .arg(j + 1);
                    return false;
                }
                shown.parallel[i] = true;
            }
            const size_t ri = marks.radii[size_t(i)].size(), rj = marks.radii[size_t(j)].size();
            // Arcs are only held against the drawing. Facts has no place for equal angles, so they
            // add nothing to the name.
            if (ri > 0 && ri == rj &&
                std::fabs(q.angle[size_t(i)] - q.angle[size_t(j)]) > kSameDrawnDegrees) {
                fault = QStringLiteral("corners %1 and %2 arced alike but drawn unequal")
                            .arg(i + 1)
                            .arg(j + 1);
                return false;
            }
        }
        shown.equal[i][i] = true;
    }
    shown.rightAngles = marks.brackets;
    return true;
}

// The corner whose label box is nearest the label, and the side whose line is nearest its centre.
int labelledCorner(const DrawnQuadrilateral& q, const MLabel& label)
{
    int corner = 0;
    for (int i = 1; i < 4; ++i) {
        if (label.boxDistance(MPoint(q.v[size_t(i)].x, q.v[size_t(i)].y)) <
            label.boxDistance(MPoint(q.v[size_t(corner)].x, q.v[size_t(corner)].y)))
            corner = i;
    }
    return corner;
}

int labelledSide(const DrawnQuadrilateral& q, const Point& middle)
{
    int side = 0;
    for (int i = 1; i < 4; ++i) {
        if (distanceToLine(middle, Line{q.v[size_t(i)], q.v[size_t((i + 1) % 4)]}) <
            distanceToLine(middle, Line{q.v[size_t(side)], q.v[size_t((side + 1) % 4)]}))
            side = i;
    }
    return side;
}

// What the measures say: a number beside every side, and a measure or a bracket in every corner.
bool measuredFacts(const DrawnQuadrilateral& q, const FigureLeaves& leaves,
                   const QuadrilateralMarks& marks, IdentifyQuadrilateralsCheck::Facts& shown,
                   QString& fault)
{
    std::array<double, 4> sideValue{}, angleValue{};
    // Bracketed corners start as already measured, so a degree label at one of them is refused as
    // a second measure.
    std::array<bool, 4> sideSeen{}, angleSeen = marks.bracket;
    for (int i = 0; i < 4; ++i)
        angleValue[size_t(i)] = marks.bracket[size_t(i)] ? 90 : 0;
    for (const MLabel* label : leaves.labels) {
        const QString text = StatementReader::labelText(*label);
        Point middle;
        double value = 0;
        if (!labelCentre(*label, middle) || !readNumber(text, value)) {
            fault = QStringLiteral("a label of no measure: ") + text;
            return false;
        }
        // The degree sign alone decides whether a number belongs to a corner or to a side.
        if (text.contains(QChar(0x00B0))) {
            const int corner = labelledCorner(q, *label);
            if (angleSeen[size_t(corner)] ||
                std::fabs(value - std::round(q.angle[size_t(corner)])) > 1e-9) {
                fault = QStringLiteral("angle label %1 at a corner drawn at %2 degrees")
                            .arg(text)
                            .arg(q.angle[size_t(corner)]);
                return false;
            }
            angleSeen[size_t(corner)] = true;
            angleValue[size_t(corner)] = value;
            continue;
        }
        const int side = labelledSide(q, middle);
        // Side labels are in hundreds of drawing units with one decimal: a side of 1234 gives
        // round(123.4) / 10 = 12.3.
        const double expected = std::round(q.length[size_t(side)] / 10) / 10;
        if (sideSeen[size_t(side)] || std::fabs(value - expected) > 1e-9) {
            fault = QStringLiteral("side label %1 beside a side drawn %2 long")
                        .arg(text)
                        .arg(q.length[size_t(side)]);
            return false;
        }
        sideSeen[size_t(side)] = true;
        sideValue[size_t(side)] = value;
    }
    for (int i = 0; i < 4; ++i) {
        if (!sideSeen[size_t(i)] || !angleSeen[size_t(i)]) {
            fault = QStringLiteral("side or corner %1 carries no measure").arg(i + 1);
            return false;
        }
        // Equality is taken from the written values and not from the drawing, as this reading has
        // to stand on its own beside drawnFacts().
        for (int j = 0; j < 4; ++j)
            shown.equal[i][j] = std::fabs(sideValue[size_t(i)] - sideValue[size_t(j)]) < 1e-9;
        shown.rightAngles += std::fabs(angleValue[size_t(i)] - 90) < 1e-9 ? 1 : 0;
    }
    // Sides 1 and 3 are parallel when the corners along side 2 add to 180, and so on.
    for (int p = 0; p < 2; ++p) {
        // For p = 0 these are corners 1 and 2, the ends of the side joining sides 0 and 2: written
        // as 70 and 110 they add to 180, so sides 0 and 2 are parallel. For p = 1 they are corners
        // 2 and 3.
        shown.parallel[p] =
            std::fabs(angleValue[size_t(p + 1)] + angleValue[size_t((p + 2) % 4)] - 180) < 1e-9;
    }
    return true;
}

} // namespace

int IdentifyQuadrilateralsCheck::readFigure(const MShape& figure, QString& fault)
{
    DrawnQuadrilateral q;
    if (!readQuadrilateral(figure, q, fault))
        return -1;
    const Facts drawn = drawnFacts(q);
    // Kind according to the coordinates alone, the standard for what the figure says about itself.
    const int drawnKind = kindOf(drawn);

    FigureLeaves leaves;
    collectLeaves(figure, leaves);
    QuadrilateralMarks marks;
    if (!readMarks(leaves, q, marks, fault))
        return -1;
    // A right-angle bracket stands in for "90°" among measures too.
    const bool marked = !leaves.arcs.empty() || !leaves.polygons.empty() ||
                        std::any_of(marks.ticks.begin(), marks.ticks.end(),
                                    [](const std::vector<Point>& t) { return !t.empty(); });
    if (marked && !leaves.labels.empty()) {
        fault = QStringLiteral("the figure carries both marks and measures");
        return -1;
    }

    Facts shown;
    // Without labels the marks must carry the name, even when brackets are the only marks: four of
    // them alone give a rectangle.
    const bool read = leaves.labels.empty() ? markedFacts(q, drawn, marks, shown, fault)
                                            : measuredFacts(q, leaves, marks, shown, fault);
    if (!read)
        return -1;
    const int shownKind = kindOf(shown);
    // Marks that are true but say too little fail here as well: a bare trapezoid is drawn as kind
    // 2 but shows kind 0.
    if (shownKind != drawnKind) {
        fault = QStringLiteral("the figure is drawn as a %1 but %2 say a %3")
                    .arg(name(drawnKind),
                         leaves.labels.empty() ? QStringLiteral("its marks")
                                               : QStringLiteral("its measures"),
                         name(shownKind));
        return -1;
    }
    return drawnKind;
}
