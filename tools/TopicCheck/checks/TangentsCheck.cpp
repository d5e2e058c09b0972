/*
 * Reads a circle-and-tangents figure back from its drawing, works out the value asked for, and
 * judges choices against it. The directions text picks the kind of question; the circle, lines and
 * labels are then gathered into one Figure, whose lines are cut at marks so that a label can be
 * tied to the piece it measures. Lengths go through the right triangle of tangent and radius or
 * diameter, perimeters through equal tangents at each corner, and angles are measured from the
 * drawing itself. A successful read leaves its kind and result in the members that isRight
 * compares with, so it has to come first. Points and directions are compared within tolerances in
 * drawing units, shown numbers nearly exactly.
 */
#include "TangentsCheck.h"

#include "FigureLeaves.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleCircle.h"
#include "MSimpleLineSegment.h"
#include "ShownExpression.h"
#include "TriangleFigure.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace TriangleFigure;

namespace {

// The index of a text is the Kind that read casts it to, so the order here must follow the enum.
// The match is on the whole text, double spaces included.
const char* const kDirections[TangentsCheck::KindCount] = {
    "Determine if line AB is tangent to the circle.",
    "Find the segment length indicated.  Assume that lines which appear to be tangent are "
    "tangent.",
    "Find the perimeter of each polygon.  Assume that lines which appear to be tangent are "
    "tangent.",
    "Find the angle measure indicated.  Assume that lines which appear to be tangent are "
    "tangent.",
    "Solve for [x].  Assume that lines which appear to be tangent are tangent."};

// Points of the figure meet within this many drawing units.
const double kOnPoint = 3.0;
// Dimension bars are shorter than this; the figure's lines and dimension lines longer.
const double kShortest = 150;
// A label must stand this much nearer its own line than any other.
const double kClearlyNearer = 5;
// A tangent is square to the radius within about 0.1 degree.
const double kSquare = 0.002;
// The ends of a dimension line stand at most this far inside the stretch it measures.
const double kDimensionInset = 80;
// The leader of an angle label ends this near the label's centre.
const double kLeaderReach = 300;
// An angle label stands within this distance of its vertex.
const double kAngleLabelReach = 900;
// Shown lengths are exact decimals: a relation holds to rounding only.
const double kExact = 1e-6;
// Marks a length not known. Known lengths are recognised by being >= 0, so zero would pass as
// known and arrays must be filled with this value. Results that cannot be found are NaN instead,
// which isfinite catches.
const double kNone = -1;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The text by which labels and choices are compared: the printed form, or the plain text when the
// printed form is empty, without surrounding blanks.
QString shownText(const MMathList& list)
{
    const CString printed = list.text(1);
    return QString::fromUtf8((printed.isEmpty() ? list.plainText() : printed).text()).trimmed();
}

// A decimal number, with the degree sign when degrees is set.
bool readNumber(QString text, bool degrees, double& value)
{
    // The sign is required, not optional: with degrees set a bare 40 is refused, and without it
    // 40° fails the pattern below.
    if (degrees) {
        if (!text.endsWith(QChar(0x00B0)))
            return false;
        text.chop(1);
    }
    // Digits with an optional decimal part: 12 and 12.5 pass, while -3, .5 and 12. do not. The
    // value is left untouched on refusal.
    static const QRegularExpression form(QStringLiteral("^\\d+(\\.\\d+)?$"));
    if (!form.match(text).hasMatch())
        return false;
    value = text.toDouble();
    return true;
}

// Searches nested shapes depth first and returns the first circle met in element order, or null
// when there is none. The pointer belongs to the shape searched.
const MSimpleCircle* findCircle(const MShape& shape)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* circle = dynamic_cast<const MSimpleCircle*>(element))
            return circle;
        if (auto* inner = dynamic_cast<const MShape*>(element)) {
            if (const MSimpleCircle* found = findCircle(*inner))
                return found;
        }
    }
    return nullptr;
}

// The inverse of paramOf for points on the line: t = 0 gives a, t = 1 gives b.
MPoint along(const MPoint& a, const MPoint& b, double t)
{
    return MPoint(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y));
}

// Where p falls along a -> b, 0 at a and 1 at b.
double paramOf(const MPoint& p, const MPoint& a, const MPoint& b)
{
    // Projects p onto the line by the dot product. The result is not clamped, so a value below 0
    // or above 1 tells that p falls beyond an end. It divides by the squared length, so a and b
    // must differ.
    const double dx = b.x - a.x, dy = b.y - a.y;
    return ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
}

// The order of the values matters: lengthOf compares them to put the end nearer the centre first.
enum Place
{
    // Outside is what remains after the other two tests, so a point within the circle but away
    // from both centre and rim also gets it.
    AtCentre,
    OnCircle,
    Outside
};

// A straight line of the figure, cut by its marks into the pieces a label can measure: its ends,
// the centre if it runs through it, and where it meets the circle.
struct Line
{
    MPoint a;
    MPoint b;
    std::vector<double> marks; // along a -> b, 0 and 1 included, ascending
};

// The piece of a line that one label measures. Its ends are taken from the line's marks, not from
// the label or dimension line, and line is an index into Figure::lines.
struct Stretch
{
    MPoint from;
    MPoint to;
    int line = -1;
};

// The drawing sorted by role. The labels are pointers into the statement's shape, so a Figure must
// not outlive the statement it was read from.
struct Figure
{
    MPoint o;
    double r = 0;
    std::vector<Line> lines;
    std::vector<std::pair<MPoint, MPoint>> others; // dimension lines or leaders
    std::vector<const MLabel*> labels;

    Place placeOf(const MPoint& p) const
    {
        // Both tests allow kOnPoint, so line ends that miss the centre or the rim by a rounding
        // step still count as lying there.
        const double d = distance(p, o);
        if (d < kOnPoint)
            return AtCentre;
        return std::fabs(d - r) < kOnPoint ? OnCircle : Outside;
    }
    double length(const Line& line) const { return distance(line.a, line.b); }
};

bool readFigure(const MMathList& statement, Figure& figure, QString& fault)
{
    // The shape is looked for only when the statement is a single item; anything else ends in the
    // same fault as a figure without a circle.
    const MShape* shape =
        statement.count() == 1 && statement.itemAt(0) ? statement.itemAt(0)->shape() : nullptr;
    const MSimpleCircle* circle = shape ? findCircle(*shape) : nullptr;
    if (!circle) {
        fault = QStringLiteral("the statement is not one figure with a circle");
        return false;
    }
    figure.o = circle->center();
    figure.r = circle->radius();
    FigureLeaves leaves;
    collectLeaves(*shape, leaves);
    figure.labels = leaves.labels;
    std::vector<std::pair<MPoint, MPoint>> long_;
    // Short segments such as dimension bars are dropped before the sorting below, where their ends
    // could otherwise anchor a dimension line and turn it into a line of the figure.
    for (const MSimpleLineSegment* segment : leaves.segments) {
        if (distance(segment->startPoint(), segment->endPoint()) > kShortest)
            long_.emplace_back(segment->startPoint(), segment->endPoint());
    }
    // A line of the figure ends on the circle, at the centre or where another line ends.
    const auto anchored = [&](const MPoint& p, int self) {
        if (figure.placeOf(p) != Outside)
            return true;
        for (int j = 0; j < int(long_.size()); ++j) {
            // The segment itself is skipped, as each of its ends would otherwise match itself and
            // every segment would be anchored.
            if (j != self &&
                (distance(p, long_[j].first) < kOnPoint || distance(p, long_[j].second) < kOnPoint))
                return true;
        }
        return false;
    };
    for (int i = 0; i < int(long_.size()); ++i) {
        // One loose end is enough to make a segment a dimension line or leader. These get no
        // marks, and a label is never measured along them directly.
        if (!anchored(long_[i].first, i) || !anchored(long_[i].second, i)) {
            figure.others.push_back(long_[i]);
            continue;
        }
        Line line{long_[i].first, long_[i].second, {0.0, 1.0}};
        // The distance to the segment, not to the endless line, decides: a tangent piece or chord
        // pointing at the centre without reaching it gets no centre mark. A line ending at the
        // centre gets a second mark at nearly 0 or 1, which leaves only a piece of almost no
        // length.
        const double toCentre = distanceToSegment(figure.o, line.a, line.b);
        if (toCentre < kOnPoint)
            line.marks.push_back(paramOf(figure.o, line.a, line.b));
        // Where the line meets the circle, a touching point included.
        const double dx = line.b.x - line.a.x, dy = line.b.y - line.a.y;
        const double fx = line.a.x - figure.o.x, fy = line.a.y - figure.o.y;
        // Putting a + t(b - a) into the circle's equation gives qa t² + qb t + qc = 0. With the
        // centre at (0, 0), radius 5 and a line from (-10, 3) to (10, 3), qa = 400, qb = -400, qc
        // = 84, so t = 0.3 and 0.7, the points (-4, 3) and (4, 3).
        const double qa = dx * dx + dy * dy, qb = 2 * (fx * dx + fy * dy);
        const double qc = fx * fx + fy * fy - figure.r * figure.r;
        const double disc = qb * qb - 4 * qa * qc;
        const double lineDistance = distanceToLine(figure.o, line.a, line.b);
        std::vector<double> roots;
        // Near touching, rounding may make the discriminant slightly negative or split the contact
        // into two close roots. The single root used instead is the foot of the perpendicular from
        // the centre, so a touching line gets one mark.
        if (std::fabs(lineDistance - figure.r) < kOnPoint)
            roots.push_back(-qb / (2 * qa));
        else if (disc > 0)
            roots = {(-qb - std::sqrt(disc)) / (2 * qa), (-qb + std::sqrt(disc)) / (2 * qa)};
        const double len = std::sqrt(qa);
        for (double t : roots) {
            // Multiplying by the length turns t into drawing units. Roots beyond the ends go, and
            // so do those at an end, which is already marked as 0 or 1; tangentsSquare and the
            // polygon check count marks and rely on this.
            if (t * len > kOnPoint && (1 - t) * len > kOnPoint)
                line.marks.push_back(t);
        }
        // stretchOf takes neighbouring marks as the ends of a piece, so they must ascend.
        std::sort(line.marks.begin(), line.marks.end());
        figure.lines.push_back(line);
    }
    if (figure.lines.empty()) {
        fault = QStringLiteral("the figure has no lines");
        return false;
    }
    return true;
}

// The line of the figure a dimension line runs beside: parallel, its middle across from the
// line, and the nearest such; -1 when none.
int besideLine(const Figure& figure, const std::pair<MPoint, MPoint>& dim)
{
    // An index into figure.lines, kept at -1 until a parallel line is found.
    int beside = -1;
    double gap = std::numeric_limits<double>::max();
    const MPoint middle((dim.first.x + dim.second.x) / 2, (dim.first.y + dim.second.y) / 2);
    for (int i = 0; i < int(figure.lines.size()); ++i) {
        const Line& line = figure.lines[i];
        if (std::fabs(skew(line.a, line.b, dim.first, dim.second)) > kSquare)
            continue;
        const double t = paramOf(middle, line.a, line.b);
        const double d = distanceToLine(middle, line.a, line.b);
        // The middle has to fall strictly between the line's ends, so a parallel line elsewhere in
        // the figure is passed over even when its endless extension runs closer.
        if (t > 0 && t < 1 && d < gap) {
            gap = d;
            beside = i;
        }
    }
    return beside;
}

// The stretch a label measures: the piece of its nearest line between two marks, or the part of
// a line its dimension line spans.
bool stretchOf(const Figure& figure, const MLabel& label, Stretch& out, QString& fault)
{
    MPoint c;
    if (!labelCentre(label, c)) {
        fault = QStringLiteral("a label has no box");
        return false;
    }
    // Each dimension line carries one label, the one nearest it; every other label measures
    // its nearest line.
    int nearest = -1;
    // Tells what nearest indexes: figure.others when set, figure.lines otherwise.
    bool dimension = false;
    for (int i = 0; i < int(figure.others.size()); ++i) {
        const auto& dim = figure.others[i];
        const MLabel* closest = nullptr;
        double closestDistance = std::numeric_limits<double>::max();
        for (const MLabel* other : figure.labels) {
            MPoint centre;
            if (!labelCentre(*other, centre))
                continue;
            // A dimension line's label stands beyond it, away from its line.
            const int beside = besideLine(figure, dim);
            // Leaders, and whatever else runs beside no line, claim no label; closest stays null
            // and cannot equal the label asked about.
            if (beside < 0)
                continue;
            const Line& line = figure.lines[beside];
            // The dimension line is parallel to its line, so one end stands for its whole
            // distance. A label no farther out than that belongs to the line itself or to
            // something between, and is not a candidate.
            if (distanceToLine(centre, line.a, line.b) <= distanceToLine(dim.first, line.a, line.b))
                continue;
            const double d = distanceToSegment(centre, dim.first, dim.second);
            if (d < closestDistance) {
                closestDistance = d;
                closest = other;
            }
        }
        // The choice is made from the dimension line's side: the label must be the nearest of all
        // candidates to it. Merely having a dimension line close by does not take a label away
        // from its own line.
        if (closest == &label) {
            nearest = i;
            dimension = true;
        }
    }
    if (!dimension) {
        // The runner-up is kept to measure how clear the choice is. With a single line it stays at
        // the maximum, so the test below passes.
        double best = std::numeric_limits<double>::max(), second = best;
        for (int i = 0; i < int(figure.lines.size()); ++i) {
            const double d = distanceToSegment(c, figure.lines[i].a, figure.lines[i].b);
            if (d < best) {
                second = best;
                best = d;
                nearest = i;
            } else if (d < second) {
                second = d;
            }
        }
        // With distances 40 and 43 the label is refused, as 43 < 40 + 5; with 40 and 46 it belongs
        // to the first line.
        if (nearest < 0 || second < best + kClearlyNearer) {
            fault = QStringLiteral("a label stands between two lines");
            return false;
        }
    }
    if (!dimension) {
        const Line& line = figure.lines[nearest];
        // The label's centre is projected onto the line, and the two marks around that spot bound
        // the piece. On a shared mark the earlier piece wins.
        const double t = paramOf(c, line.a, line.b);
        for (int i = 0; i + 1 < int(line.marks.size()); ++i) {
            if (t >= line.marks[i] && t <= line.marks[i + 1]) {
                out = {along(line.a, line.b, line.marks[i]),
                       along(line.a, line.b, line.marks[i + 1]), nearest};
                return true;
            }
        }
        fault = QStringLiteral("a label stands beyond the end of its line");
        return false;
    }
    // The marks of the line the dimension line runs beside at the dimension line's ends.
    const auto& dim = figure.others[nearest];
    const int beside = besideLine(figure, dim);
    if (beside < 0) {
        fault = QStringLiteral("a dimension line runs beside no line");
        return false;
    }
    const Line& line = figure.lines[beside];
    const double len = figure.length(line);
    // A dimension line may be drawn in either direction, so its ends are put in the order of the
    // line's own marks.
    double t1 = paramOf(dim.first, line.a, line.b), t2 = paramOf(dim.second, line.a, line.b);
    if (t1 > t2)
        std::swap(t1, t2);
    const auto snapped = [&](double t, double& mark) {
        for (double m : line.marks) {
            if (std::fabs(m - t) * len < kDimensionInset) {
                mark = m;
                return true;
            }
        }
        return false;
    };
    double m1 = 0, m2 = 0;
    if (!snapped(t1, m1) || !snapped(t2, m2)) {
        fault = QStringLiteral("a dimension line ends at no mark of its line");
        return false;
    }
    out = {along(line.a, line.b, m1), along(line.a, line.b, m2), beside};
    return true;
}

// A line from an outside point to a point of the circle that does not cross into the circle
// must touch it there, square to the radius.
bool touchesAt(const Figure& figure, const MPoint& outside, const MPoint& onCircle)
{
    // The cosine of the angle at the circle point, between the way to the outside point and the
    // way to the centre; near 0 means a right angle. That the line does not cross the circle is
    // left to the caller, and neither way may have length zero.
    const double ax = outside.x - onCircle.x, ay = outside.y - onCircle.y;
    const double bx = figure.o.x - onCircle.x, by = figure.o.y - onCircle.y;
    const double cosine = (ax * bx + ay * by) / (std::hypot(ax, ay) * std::hypot(bx, by));
    return std::fabs(cosine) < kSquare;
}

// What a stretch measures in the right triangle of tangent, radius and the segment to the
// centre, or of tangent, diameter and secant.
bool lengthOf(const Figure& figure, const Stretch& stretch, TangentsCheck::Length& out,
              MPoint& outsidePoint, QString& fault)
{
    MPoint p = stretch.from, q = stretch.to;
    Place pp = figure.placeOf(p), pq = figure.placeOf(q);
    // With the ends ordered by Place each pair needs testing in one order only. The outside end,
    // if there is one, is then q.
    if (pp > pq) {
        std::swap(p, q);
        std::swap(pp, pq);
    }
    // Set before the stretch is classified, so for a radius or diameter it holds a point on the
    // rim. It names the outside point only for stretches that have one.
    outsidePoint = q;
    if (pp == AtCentre && pq == OnCircle) {
        out = TangentsCheck::Radius;
        return true;
    }
    // A chord counts only when it passes through the centre; other chords run on to the fault at
    // the end.
    if (pp == OnCircle && pq == OnCircle && distanceToSegment(figure.o, p, q) < kOnPoint) {
        out = TangentsCheck::Diameter;
        return true;
    }
    if (pp == AtCentre && pq == Outside) {
        out = TangentsCheck::ToCentre;
        return true;
    }
    if (pp == OnCircle && pq == Outside) {
        // In line with the centre, the stretch is the part of the centre line beyond the rim.
        // Otherwise it has to be square to the radius to be a tangent.
        if (distanceToLine(figure.o, p, q) < kOnPoint) {
            out = TangentsCheck::OuterPart;
            return true;
        }
        if (touchesAt(figure, q, p)) {
            out = TangentsCheck::Tangent;
            return true;
        }
        // A secant from the outside point to the far end of the diameter through a point of
        // tangency of a tangent from the same point.
        const MPoint opposite(2 * figure.o.x - p.x, 2 * figure.o.y - p.y);
        // The far end of the diameter must itself be a point where a drawn tangent from q touches,
        // or there is no right angle to use. Lines may be stored in either direction, so both are
        // tried.
        for (const Line& line : figure.lines) {
            for (const auto& ends :
                 {std::make_pair(line.a, line.b), std::make_pair(line.b, line.a)}) {
                if (distance(ends.first, q) < kOnPoint &&
                    distance(ends.second, opposite) < kOnPoint && touchesAt(figure, q, opposite)) {
                    out = TangentsCheck::Secant;
                    return true;
                }
            }
        }
    }
    fault = QStringLiteral("a label measures a stretch the right triangles do not have");
    return false;
}

// Every line from an outside point that ends on the circle without crossing it is a tangent.
bool tangentsSquare(const Figure& figure, QString& fault)
{
    for (const Line& line : figure.lines) {
        MPoint p = line.a, q = line.b;
        if (figure.placeOf(p) == Outside)
            std::swap(p, q);
        // A third mark means that the line meets the circle again or runs through the centre, so
        // it is a secant and need not be square.
        if (figure.placeOf(p) != OnCircle || figure.placeOf(q) != Outside || line.marks.size() > 2)
            continue;
        if (!touchesAt(figure, q, p)) {
            fault =
                QStringLiteral("a tangent is not square to the radius at its point of tangency");
            return false;
        }
    }
    return true;
}

// The names of the ends of line AB. They mark points, so the tangent test sets them aside instead
// of looking for a stretch.
bool isLetter(const QString& text)
{
    return text == QLatin1String("A") || text == QLatin1String("B");
}

} // namespace

// Unknown entries of known must be negative. The lengths obey t² + r² = d², d = r + out and t² +
// (2r)² = s², and whatever these yield is filled in until the asked length can be read off.
double TangentsCheck::lengthFrom(Length asked, const double known[LengthCount])
{
    double r = known[Radius] >= 0     ? known[Radius]
               : known[Diameter] >= 0 ? known[Diameter] / 2
                                      : kNone;
    double t = known[Tangent], d = known[ToCentre], out = known[OuterPart], s = known[Secant];
    const auto has = [](double v) { return v >= 0; };
    // A negative square, from lengths that make no triangle, becomes NaN. As NaN fails v >= 0, the
    // length then still counts as unknown.
    const auto root = [](double v) { return v >= 0 ? std::sqrt(v) : kNaN; };
    // One pass is not always enough, as a length found late may be needed by an earlier step. From
    // r = 5 and s = 26 the first round finds t = 24, and only the second can form d from t and r.
    for (int round = 0; round < 3; ++round) {
        if (!has(r)) {
            // The second case solves t² + r² = (r + out)² for r: t = 12 and out = 8 give (144 -
            // 64) / 16 = 5. The third has the diameter as its leg, hence the halving.
            if (has(t) && has(d))
                r = root(d * d - t * t);
            else if (has(t) && has(out) && out > 0)
                r = (t * t - out * out) / (2 * out);
            else if (has(t) && has(s))
                r = root(s * s - t * t) / 2;
            else if (has(d) && has(out))
                r = d - out;
        }
        if (!has(d)) {
            if (has(out) && has(r))
                d = out + r;
            else if (has(t) && has(r))
                d = std::hypot(t, r);
        }
        if (!has(out) && has(d) && has(r))
            out = d - r;
        if (!has(t)) {
            if (has(d) && has(r))
                t = root(d * d - r * r);
            else if (has(s) && has(r))
                t = root(s * s - 4 * r * r);
        }
        if (!has(s) && has(t) && has(r))
            s = std::hypot(t, 2 * r);
    }
    double value = kNone;
    switch (asked) {
    case Radius:
        value = r;
        break;
    case Diameter:
        value = has(r) ? 2 * r : kNone;
        break;
    case Tangent:
        value = t;
        break;
    case ToCentre:
        value = d;
        break;
    case OuterPart:
        value = out;
        break;
    default:
        value = s;
        break;
    }
    // Zero, kNone and NaN all fail this comparison, so callers have a single failure value to
    // test.
    return value > 0 ? value : kNaN;
}

// Returning false has two meanings, which decided separates: too few lengths to tell, or lengths
// that break the right angle.
bool TangentsCheck::satisfiesRelation(const double known[LengthCount], bool& decided)
{
    const double r = known[Radius] >= 0     ? known[Radius]
                     : known[Diameter] >= 0 ? known[Diameter] / 2
                                            : kNone;
    const double t = known[Tangent];
    // The whole segment to the centre may be shown in two parts, its outer part and the radius.
    const double d = known[ToCentre] >= 0              ? known[ToCentre]
                     : known[OuterPart] >= 0 && r >= 0 ? known[OuterPart] + r
                                                       : kNone;
    decided = r > 0 && t > 0 && (d > 0 || known[Secant] > 0);
    if (!decided)
        return false;
    // The segment to the centre is preferred as hypotenuse, with the radius as leg; a secant goes
    // with the diameter. For t = 12 and r = 5, d = 13 holds since 144 + 25 = 169, while d = 14
    // gives 196 and fails.
    const double hypotenuse = d > 0 ? d : known[Secant];
    const double leg = d > 0 ? r : 2 * r;
    const double squares = t * t + leg * leg;
    return std::fabs(squares - hypotenuse * hypotenuse) <= kExact * squares;
}

// tangent[i] is the length from corner i to either touching point beside it, as those two are
// equal; side[i] runs from corner i to the next, the last one back to corner 0. Negative entries
// are unknown. Each tangent length occurs twice round the polygon, hence the doubled sum.
double TangentsCheck::perimeterFrom(int corners, const double tangent[4], const double side[4])
{
    // The arrays hold four entries, so a larger count would read past them.
    if (corners < 3 || corners > 4)
        return kNaN;
    double t[4] = {kNone, kNone, kNone, kNone};
    for (int i = 0; i < corners; ++i)
        t[i] = tangent[i];
    // A known corner spreads to its neighbours through the labelled sides, in either direction, so
    // there are as many rounds as corners. With tangent 3 at corner 0 and sides 8 and 11, the
    // others become 5 and 6, and the perimeter is 2 × 14 = 28.
    for (int round = 0; round < corners; ++round) {
        for (int i = 0; i < corners; ++i) {
            const int j = (i + 1) % corners;
            if (side[i] < 0)
                continue;
            if (t[i] >= 0 && t[j] < 0)
                t[j] = side[i] - t[i];
            else if (t[j] >= 0 && t[i] < 0)
                t[i] = side[i] - t[j];
        }
    }
    double sum = 0;
    for (int i = 0; i < corners; ++i) {
        const int j = (i + 1) % corners;
        // Written as a negation to refuse an unknown corner, a zero, and the negative length left
        // when a side is shorter than its tangent part.
        if (!(t[i] > 0))
            return kNaN;
        // A side that was not needed to fill in a corner still has to agree with the two tangents
        // meeting on it.
        if (side[i] >= 0 && t[j] >= 0 && std::fabs(t[i] + t[j] - side[i]) > kExact * side[i])
            return kNaN;
        sum += t[i];
    }
    return 2 * sum;
}

namespace {

// Tangent test, missing segment and solve for x: the labels' stretches in the right triangles.
bool readLengths(const Figure& figure, TangentsCheck::Kind kind, double& expected, bool& tangent,
                 QString& fault)
{
    using Check = TangentsCheck;
    // Each entry has to start as unknown; a default zero would count as a known length.
    double known[Check::LengthCount] = {kNone, kNone, kNone, kNone, kNone, kNone};
    int askedCount = 0, xCount = 0;
    Check::Length asked = Check::Radius;
    // A tangent labelled a·x + b, with the outside point it starts from and its drawn length, so
    // that two of them can be compared.
    struct Expression
    {
        double a = 0;
        double b = 0;
        MPoint outside;
        double drawn = 0;
    };
    std::vector<Expression> forms;
    const MLabel* letters[2] = {nullptr, nullptr};
    for (const MLabel* label : figure.labels) {
        const QString text = shownText(label->content());
        if (kind == Check::TangentTest && isLetter(text)) {
            // The comparison serves as index: A goes to slot 0, B to slot 1.
            letters[text == QLatin1String("B")] = label;
            continue;
        }
        Stretch stretch;
        if (!stretchOf(figure, *label, stretch, fault))
            return false;
        Check::Length length = Check::Radius;
        MPoint outside;
        if (!lengthOf(figure, stretch, length, outside, fault))
            return false;
        double value = 0;
        if (text == QLatin1String("?") && kind == Check::MissingSegment) {
            asked = length;
            ++askedCount;
            continue;
        }
        if (readNumber(text, false, value) && value > 0) {
            // The same length may be labelled twice, for instance two radii, provided that the
            // numbers agree.
            if (known[length] >= 0 && std::fabs(known[length] - value) > kExact * value) {
                fault = QStringLiteral("two labels disagree on one length");
                return false;
            }
            known[length] = value;
            continue;
        }
        const MExpression* e =
            kind == Check::SolveForX ? ShownExpression::onlyExpression(label->content()) : nullptr;
        Expression form;
        if (!e || !ShownExpression::linearForm(*e, form.a, form.b) || form.a == 0) {
            fault = QStringLiteral("a label reads \"%1\"").arg(text);
            return false;
        }
        // Expressions on tangents, a bare x among them, are collected and not solved yet, because
        // they need a partner from the same outside point.
        if (length == Check::Tangent) {
            form.outside = outside;
            form.drawn = distance(stretch.from, stretch.to);
            forms.push_back(form);
            continue;
        }
        // x itself on a radius: every such label stands for the same length.
        if (text != QLatin1String("x") || (xCount > 0 && asked != length)) {
            fault = QStringLiteral("an expression stands on no tangent");
            return false;
        }
        asked = length;
        ++xCount;
    }

    if (kind == Check::TangentTest) {
        bool decided = false;
        // A false result here is a valid outcome, meaning not tangent; only an undecided one is a
        // fault.
        tangent = Check::satisfiesRelation(known, decided);
        if (!decided) {
            fault = QStringLiteral("the shown lengths are not three sides of the right triangle");
            return false;
        }
        // Line AB is the tangent: A at its point of tangency, B at the outside point.
        for (const Line& line : figure.lines) {
            MPoint p = line.a, q = line.b;
            if (figure.placeOf(p) == Outside)
                std::swap(p, q);
            // The tangent is looked for in the drawing, which has it square to the radius whatever
            // the shown lengths say. The first one found settles the matter: A must be nearer its
            // touching point and B nearer its outside point.
            if (figure.placeOf(p) != OnCircle || figure.placeOf(q) != Outside ||
                !touchesAt(figure, q, p))
                continue;
            MPoint a, b;
            if (!letters[0] || !letters[1] || !labelCentre(*letters[0], a) ||
                !labelCentre(*letters[1], b) || distance(a, p) >= distance(a, q) ||
                distance(b, q) >= distance(b, p)) {
                fault = QStringLiteral("A and B do not name the tangent's ends");
                return false;
            }
            return true;
        }
        fault = QStringLiteral("no tangent is drawn");
        return false;
    }
    if (kind == Check::MissingSegment) {
        if (askedCount != 1) {
            fault = QStringLiteral("%1 lengths are asked").arg(askedCount);
            return false;
        }
    } else if (!forms.empty()) {
        // Two tangents from one point are equal: their expressions give x.
        if (forms.size() != 2 || xCount != 0 ||
            distance(forms[0].outside, forms[1].outside) > kOnPoint ||
            std::fabs(forms[0].drawn - forms[1].drawn) > kOnPoint || forms[0].a == forms[1].a) {
            fault = QStringLiteral("the expressions are not on two tangents from one point");
            return false;
        }
        // Sets a0·x + b0 equal to a1·x + b1. For 2x + 3 and x + 7 this is (7 - 3) / (2 - 1) = 4,
        // which makes both tangents 11. Equal coefficients were refused above, so the divisor is
        // not zero.
        expected = (forms[1].b - forms[0].b) / (forms[0].a - forms[1].a);
        // Testing one expression is enough, as both have the same value at this x.
        if (!(forms[0].a * expected + forms[0].b > 0)) {
            fault = QStringLiteral("x makes the tangents no length");
            return false;
        }
        return true;
    } else if (xCount < 1) {
        fault = QStringLiteral("no length is x");
        return false;
    }
    // Shared by the missing segment and by x on a single kind of length; in both cases asked names
    // the length and known holds the numbers.
    expected = Check::lengthFrom(asked, known);
    if (!std::isfinite(expected)) {
        fault = QStringLiteral("the labelled lengths do not fix the one asked");
        return false;
    }
    return true;
}

// The angle a label marks: at the vertex nearest the point it marks (its own centre, or the
// tip of its leader), between the two lines either side of that point.
bool markedAngle(const Figure& figure, const MLabel& label, double& degrees, bool& atCentre,
                 QString& fault)
{
    MPoint c;
    if (!labelCentre(label, c)) {
        fault = QStringLiteral("a label has no box");
        return false;
    }
    MPoint point = c;
    double reach = kLeaderReach;
    // A leader's second end is the one at the label and its first end the tip. The nearest one
    // within kLeaderReach moves the marked point from the label's centre to that tip.
    for (const auto& leader : figure.others) {
        const double d = distance(leader.second, c);
        if (d < reach) {
            reach = d;
            point = leader.first;
        }
    }
    // The vertex whose angle holds the point nearest its bisector, as the label stands: its
    // rays are the lines ending there, or both halves of a line passing through.
    std::vector<MPoint> vertices;
    // Corners shared by several lines appear more than once. This does no harm, as an equal score
    // does not replace the best one.
    for (const Line& line : figure.lines) {
        vertices.push_back(line.a);
        vertices.push_back(line.b);
    }
    double bestScore = std::numeric_limits<double>::max();
    for (const MPoint& v : vertices) {
        if (distance(v, point) > kAngleLabelReach)
            continue;
        std::vector<double> rays;
        for (const Line& line : figure.lines) {
            // A line ending at the vertex gives one ray, and a line passing through it gives two
            // opposite ones, as at a touching point in the middle of a side.
            const bool atA = distance(line.a, v) < kOnPoint, atB = distance(line.b, v) < kOnPoint;
            if (atA || atB) {
                const MPoint& other = atA ? line.b : line.a;
                rays.push_back(std::atan2(other.y - v.y, other.x - v.x));
            } else if (distanceToSegment(v, line.a, line.b) < kOnPoint) {
                rays.push_back(std::atan2(line.a.y - v.y, line.a.x - v.x));
                rays.push_back(std::atan2(line.b.y - v.y, line.b.x - v.x));
            }
        }
        if (rays.size() < 2)
            continue;
        std::sort(rays.begin(), rays.end());
        const double toPoint = std::atan2(point.y - v.y, point.x - v.x);
        // Starting values for a point before the first ray: the last ray taken back a full turn,
        // and the first ray. The loops then tighten them to the rays next to the point on either
        // side.
        double below = rays.back() - 2 * M_PI, above = rays.front();
        for (double ray : rays) {
            if (ray <= toPoint)
                below = ray;
        }
        for (size_t i = rays.size(); i-- > 0;) {
            if (rays[i] > toPoint)
                above = rays[i];
        }
        // Beyond the last ray the angle closes across the full turn. With rays at 10° and 100° and
        // the point at 200°, below is 100° and above becomes 370°, an angle of 270°.
        if (above <= below)
            above += 2 * M_PI;
        const double half = (above - below) / 2;
        // 0 on the bisector and 1 on a ray, relative to the width of the angle, so narrow and wide
        // angles compete evenly.
        const double score = std::fabs(toPoint - (below + half)) / half;
        if (score < bestScore) {
            bestScore = score;
            degrees = (above - below) * 180 / M_PI;
            atCentre = figure.placeOf(v) == AtCentre;
        }
    }
    // The point lies between the two chosen rays, so a real score does not exceed 1. A larger one
    // is the starting value: no vertex within reach had two rays.
    if (bestScore > 1) {
        fault = QStringLiteral("an angle label stands at no angle");
        return false;
    }
    return true;
}

// The expected angle is measured from the drawing, not computed from the given one. The given
// label only has to fit the angle it marks, which shows that the drawing is to scale.
bool readAngles(const Figure& figure, double& expected, QString& fault)
{
    int askedCount = 0, givenCount = 0;
    for (const MLabel* label : figure.labels) {
        const QString text = shownText(label->content());
        double value = 0;
        const bool asked = text == QLatin1String("?");
        if (!asked && !readNumber(text, true, value)) {
            fault = QStringLiteral("a label reads \"%1\"").arg(text);
            return false;
        }
        double measured = 0;
        bool atCentre = false;
        if (!markedAngle(figure, *label, measured, atCentre, fault))
            return false;
        const bool whole = std::fabs(measured - std::round(measured)) < 0.02;
        if (asked) {
            // A central angle drawn as 134.7° is expected as 2 × 67 = 134, not 135, so that it
            // stays twice a whole number.
            ++askedCount;
            // Where the drawing is not in whole degrees the angle at the outside point is shown
            // rounded, and the central angle is twice that.
            expected = whole || !atCentre ? std::round(measured) : 2 * std::round(measured / 2);
        } else {
            ++givenCount;
            // Doubling a rounded half can move a central angle by up to one degree, so a drawing
            // that is not in whole degrees gets that much room.
            if (std::fabs(value - measured) > (whole ? 0.02 : 1.0)) {
                fault = QStringLiteral("the label %1 marks an angle of %2 degrees")
                            .arg(value)
                            .arg(measured);
                return false;
            }
        }
    }
    if (askedCount != 1 || givenCount != 1) {
        fault = QStringLiteral("%1 angles asked and %2 given").arg(askedCount).arg(givenCount);
        return false;
    }
    return true;
}

} // namespace

// Finds the kind from the set's directions and hands the statement to the other overload. Nothing
// in the members changes when the directions are unknown.
bool TangentsCheck::read(const MExpQuestion& question, const MGenerator& set, QString& fault)
{
    const QString directions = QString::fromUtf8(set.topicDirections().text());
    for (int kind = 0; kind < KindCount; ++kind) {
        if (directions == QLatin1String(kDirections[kind]))
            return read(question.statement(), Kind(kind), fault);
    }
    fault = QStringLiteral("unknown directions: ") + directions;
    return false;
}

bool TangentsCheck::read(const MMathList& statement, Kind kind, QString& fault)
{
    m_kind = kind;
    // NaN equals nothing, so after a failed read no numeric choice compares as right.
    m_expected = kNaN;
    Figure figure;
    if (!readFigure(statement, figure, fault))
        return false;

    if (kind == Perimeter) {
        // The sides in order round the polygon, each touching the circle.
        std::vector<MPoint> corners;
        std::vector<const Line*> sides;
        // Walks the polygon from one end of the first line, each time crossing to the other end
        // and taking another line that meets it there. corners[i] is where sides[i] starts, the
        // numbering perimeterFrom expects.
        const Line* current = &figure.lines.front();
        MPoint at = current->a;
        for (size_t step = 0; step < figure.lines.size(); ++step) {
            corners.push_back(at);
            sides.push_back(current);
            const MPoint next = distance(current->a, at) < kOnPoint ? current->b : current->a;
            const Line* following = nullptr;
            for (const Line& line : figure.lines) {
                if (&line != current &&
                    (distance(line.a, next) < kOnPoint || distance(line.b, next) < kOnPoint))
                    following = &line;
            }
            if (!following) {
                fault = QStringLiteral("the sides do not close a polygon");
                return false;
            }
            at = next;
            current = following;
        }
        const int n = int(corners.size());
        // The walk takes one step per line, so n is the number of lines in the figure. It must
        // also have come back to its first corner.
        if ((n != 3 && n != 4) || distance(at, corners.front()) > kOnPoint) {
            fault = QStringLiteral("the sides do not close a triangle or quadrilateral");
            return false;
        }
        for (const Line* side : sides) {
            // The centre's foot on the side is the touching point and must lie strictly between
            // the corners. Three marks are the two ends and that single contact.
            const double t = paramOf(figure.o, side->a, side->b);
            if (std::fabs(distanceToLine(figure.o, side->a, side->b) - figure.r) > kOnPoint ||
                t <= 0 || t >= 1 || side->marks.size() != 3) {
                fault = QStringLiteral("a side does not touch the circle");
                return false;
            }
        }
        double tangent[4] = {kNone, kNone, kNone, kNone}, whole[4] = {kNone, kNone, kNone, kNone};
        for (const MLabel* label : figure.labels) {
            double value = 0;
            if (!readNumber(shownText(label->content()), false, value)) {
                fault = QStringLiteral("a label reads \"%1\"").arg(shownText(label->content()));
                return false;
            }
            Stretch stretch;
            if (!stretchOf(figure, *label, stretch, fault))
                return false;
            const Line* line = &figure.lines[stretch.line];
            // Finding the side by address works because sides and stretch.line both refer to the
            // elements of figure.lines, which must not be changed after the walk.
            const int i = int(std::find(sides.begin(), sides.end(), line) - sides.begin());
            const MPoint& start = corners[i];
            const MPoint& end = corners[(i + 1) % n];
            const bool fromStart =
                distance(stretch.from, start) < kOnPoint || distance(stretch.to, start) < kOnPoint;
            const bool toEnd =
                distance(stretch.from, end) < kOnPoint || distance(stretch.to, end) < kOnPoint;
            // A piece with both corners is the whole side, and one with a single corner is that
            // corner's tangent length. On side 2 of a triangle, a piece touching only the end
            // corner goes to tangent[0], as (2 + 1) % 3 = 0.
            double& slot = fromStart && toEnd ? whole[i]
                           : fromStart        ? tangent[i]
                                              : tangent[(i + 1) % n];
            // The two tangents at a corner share one slot, so labelling both is accepted only when
            // they are equal.
            if (slot >= 0 && std::fabs(slot - value) > kExact * value) {
                fault = QStringLiteral("two labels disagree on one length");
                return false;
            }
            slot = value;
        }
        m_expected = perimeterFrom(n, tangent, whole);
        if (!std::isfinite(m_expected)) {
            fault = QStringLiteral("the labels do not fix every tangent length");
            return false;
        }
        return true;
    }

    // This holds for the tangent test too: line AB is drawn touching even when the shown lengths
    // make it no tangent.
    if (!tangentsSquare(figure, fault))
        return false;

    if (kind == MissingAngle)
        return readAngles(figure, m_expected, fault);
    return readLengths(figure, kind, m_expected, m_tangent, fault);
}

bool TangentsCheck::isRight(const MMathList& choice) const
{
    const QString text = shownText(choice);
    double value = 0;
    switch (m_kind) {
    case TangentTest:
        return text == QLatin1String(m_tangent ? "Tangent" : "Not tangent");
    case MissingAngle:
        // Exact comparison is possible because readAngles leaves a rounded, whole number.
        return readNumber(text, true, value) && value == m_expected;
    case SolveForX: {
        const MExpression* e = ShownExpression::onlyExpression(choice);
        double a = 0;
        // The choice is read as an expression, so its value need not be a plain decimal. A
        // coefficient of 0 means that no letter is left in it, and value receives the constant.
        return e && ShownExpression::linearForm(*e, a, value) && a == 0 &&
               std::fabs(value - m_expected) < kExact;
    }
    default:
        return readNumber(text, false, value) && std::fabs(value - m_expected) < kExact;
    }
}

// Judges how the answer is written, not whether it is correct, and depends on the kind set by the
// last read. The result is empty when the form is in order.
QString TangentsCheck::answerFormFault(const MMathList& answer) const
{
    const QString text = shownText(answer);
    double value = 0;
    bool right = false;
    switch (m_kind) {
    case TangentTest:
        right = text == QLatin1String("Tangent") || text == QLatin1String("Not tangent");
        break;
    case MissingAngle:
        // Angles are asked in whole degrees, so 42.5° is refused here although it reads as a
        // number.
        right = readNumber(text, true, value) && value == std::round(value);
        break;
    case SolveForX: {
        const MExpression* e = ShownExpression::onlyExpression(answer);
        double a = 0;
        right = e && ShownExpression::linearForm(*e, a, value) && a == 0;
        break;
    }
    default:
        right = readNumber(text, false, value);
        break;
    }
    return right ? QString() : QStringLiteral("the answer reads \"%1\"").arg(text);
}
