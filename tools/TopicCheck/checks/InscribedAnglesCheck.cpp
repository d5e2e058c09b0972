/*
 * Turns a drawn circle with its chords, labels and marks into linear equations over the arcs
 * between neighbouring points, solves them for what is asked, and holds the result against the
 * drawing. Reading the statement fills the points, chords, equations and kind of question, and
 * judging a choice relies on that state, so read must succeed before isRight or answerFormFault is
 * called. Points on the circle come first in the point list, sorted by direction, and points
 * inside follow. An equation has one coefficient for the arc leaving each circle point, then one
 * for x and one for y.
 */
#include "InscribedAnglesCheck.h"

#include "Angles.h"
#include "FigureLeaves.h"
#include "MarkedAngles.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleCircle.h"
#include "MSimpleLineSegment.h"
#include "MThreePointAngle.h"
#include "MVerticalList.h"
#include "ShownExpression.h"
#include "StatementReader.h"
#include "Tolerances.h"
#include "TriangleFigure.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// The tolerance for a point on the circle, in drawing units.
const double kOnCircle = 0.01;
// Measures read back from the drawing, in degrees.
const double kSameMeasure = 0.01;
// Below this a pivot or the factor of a variable counts as zero.
const double kTiny = 1e-9;
// How far out an angle's label is pushed beyond the box that fits between its arms.
const double kVertexLabelRadius = 80;

QString typedText(const MMathList& list)
{
    return ShownExpression::typedText(list).trimmed();
}

// The turn from one direction to the other in the sense of growing angle, so the order of the
// arguments matters: from 350 to 10 is 20, from 10 to 350 is 340.
double ccw(double from, double to)
{
    return normalizeDegrees(to - from);
}

// What a measure label shows: a number, or a x + b in one variable; "?" is asked.
struct Shown
{
    bool asked = false;
    char variable = 0; // 0, 'x' or 'y'
    // The label's value is a times the variable plus b; a plain number keeps a at 0 and stands in
    // b alone.
    double a = 0;
    double b = 0;
};

// Samples the expression at 0, 1 and 2 and accepts it when the third value lies on the line
// through the first two. 3x + 5 gives 5, 8, 11, so a is 3 and b is 5; x squared gives 0, 1, 4,
// where the line predicts 2, and is refused. Both outputs are written even when the line test
// fails.
bool linearIn(const MExpression& e, char variable, double& a, double& b)
{
    double at0 = 0, at1 = 0, at2 = 0;
    if (!e.evaluate(at0, variable, 0.0) || !e.evaluate(at1, variable, 1.0) ||
        !e.evaluate(at2, variable, 2.0))
        return false;
    a = at1 - at0;
    b = at0;
    return std::fabs(at2 - (2 * a + b)) < 1e-9 * std::max(1.0, std::fabs(at2));
}

// A label must hold exactly one expression, or be a bare question mark. False means it cannot
// serve as a measure, and the fields of shown are then not to be used.
bool readShown(const MLabel& label, Shown& shown)
{
    const MMathList& content = label.content();
    if (StatementReader::labelText(label).trimmed() == QLatin1String("?")) {
        shown.asked = true;
        return true;
    }
    const MExpression* found = nullptr;
    for (int i = 0; i < content.count(); ++i) {
        const MExpression* e = content.itemAt(i) ? content.itemAt(i)->expression() : nullptr;
        if (!e)
            continue;
        // With two expressions in one label there is no telling which is the measure.
        if (found)
            return false;
        found = e;
    }
    if (!found)
        return false;
    double value = 0;
    // Constants are tried before variables, which leaves the variable at 0 and so adds no x or y
    // term to the equation.
    if (found->evaluate(value)) {
        shown.b = value;
        return true;
    }
    for (char variable : {'x', 'y'}) {
        // The slope must differ from zero, so an expression that does not depend on the tried
        // variable is not credited to it.
        if (linearIn(*found, variable, shown.a, shown.b) && std::fabs(shown.a) > kTiny) {
            shown.variable = variable;
            return true;
        }
    }
    return false;
}

// Adds the point unless the list holds it already.
void addDistinctPoint(std::vector<MPoint>& list, const MPoint& p)
{
    // Chords that share an end deliver the same point more than once, with small differences in
    // its coordinates; the first one met is kept.
    for (const MPoint& q : list) {
        if (TriangleFigure::distance(p, q) < kSameCirclePoint)
            return;
    }
    list.push_back(p);
}

} // namespace

// Gauss-Jordan elimination, then the target is written as a combination of the reduced rows. With
// arcs p, q, r, the equations p + q + r = 360, p = 100 and q = 120 reduce to r = 140, and a target
// of half r yields 70. It fails when the equations conflict or leave the target open, even if
// other unknowns stay undetermined.
bool InscribedAnglesCheck::determined(const std::vector<Equation>& equations,
                                      const std::vector<double>& target, double& value,
                                      QString& fault)
{
    // Elimination overwrites the rows, while the caller still needs its equations for a second
    // target and for the comparison with the drawing.
    std::vector<Equation> rows = equations;
    const size_t n = target.size();
    std::vector<size_t> pivots;
    // Rows before this index are finished pivot rows, matched one to one with the entries of
    // pivots.
    size_t next = 0;
    for (size_t col = 0; col < n && next < rows.size(); ++col) {
        // The largest coefficient in the column becomes the pivot, which keeps rounding errors
        // small in the division below.
        size_t best = next;
        for (size_t r = next; r < rows.size(); ++r) {
            if (std::fabs(rows[r].coefficients[col]) > std::fabs(rows[best].coefficients[col]))
                best = r;
        }
        // No remaining row settles this unknown. It stays free, and the same row is tried on the
        // next column.
        if (std::fabs(rows[best].coefficients[col]) < kTiny)
            continue;
        std::swap(rows[best], rows[next]);
        Equation& pivot = rows[next];
        const double p = pivot.coefficients[col];
        for (double& c : pivot.coefficients)
            c /= p;
        pivot.value /= p;
        // Rows above the pivot are cleared too, so a pivot column is left with a single 1. The
        // substitution below depends on that.
        for (size_t r = 0; r < rows.size(); ++r) {
            if (r == next)
                continue;
            // The factor is copied first, because the loop below changes the very coefficient it
            // is read from.
            const double f = rows[r].coefficients[col];
            if (f == 0)
                continue;
            for (size_t k = 0; k < n; ++k)
                rows[r].coefficients[k] -= f * pivot.coefficients[k];
            rows[r].value -= f * pivot.value;
        }
        pivots.push_back(col);
        ++next;
    }
    // The rows left over have no coefficients any more, so a value that remains says 0 equals
    // something. An arc labelled both 100 and 110 ends as a row worth 10 or its negative.
    for (size_t r = next; r < rows.size(); ++r) {
        if (std::fabs(rows[r].value) > 1e-6) {
            fault = QStringLiteral("the labels contradict each other");
            return false;
        }
    }
    // Taking away the fitting multiple of each pivot row removes that pivot's unknown from the
    // target and adds the row's share to the value.
    std::vector<double> residual = target;
    value = 0;
    for (size_t r = 0; r < pivots.size(); ++r) {
        const double f = residual[pivots[r]];
        for (size_t k = 0; k < n; ++k)
            residual[k] -= f * rows[r].coefficients[k];
        value += f * rows[r].value;
    }
    // A remainder means the target hangs on a free unknown. The value then holds a partial sum and
    // must be ignored.
    for (double c : residual) {
        if (std::fabs(c) > 1e-7) {
            fault = QStringLiteral("what is asked does not follow from the labels");
            return false;
        }
    }
    return true;
}

// Direction from the centre in degrees, with the negative half of atan2 moved up by a full turn,
// so that -90 becomes 270 and sorting goes once round the circle.
double InscribedAnglesCheck::directionOf(const MPoint& p) const
{
    double d = std::atan2(p.y - m_centre.y, p.x - m_centre.x) * 180 / M_PI;
    if (d < 0)
        d += 360;
    return d;
}

// Returns -1 for a letter no point bears. The index may also belong to a point inside the circle,
// so callers that need a circle point compare it with m_onCircle.
int InscribedAnglesCheck::pointNamed(QChar letter) const
{
    for (size_t i = 0; i < m_points.size(); ++i) {
        if (m_points[i].letter == letter)
            return int(i);
    }
    return -1;
}

// Marks with 1 the arcs passed when walking from point i up to point j, wrapping past the last.
// With four points, from 3 to 1 marks arcs 3 and 0. Both indices must be circle points, because
// the walk ends only on reaching j; equal indices give an empty arc.
std::vector<double> InscribedAnglesCheck::arcBetween(int i, int j) const
{
    std::vector<double> arc(size_t(m_onCircle) + 2, 0.0);
    for (int k = i; k != j; k = (k + 1) % m_onCircle)
        arc[size_t(k)] = 1;
    return arc;
}

std::vector<double> InscribedAnglesCheck::interceptedArc(const Corner& corner) const
{
    // The side from armA to armB that does not hold the vertex.
    const double a = directionOf(m_points[size_t(corner.armA)].at);
    const double b = directionOf(m_points[size_t(corner.armB)].at);
    const double v = directionOf(m_points[size_t(corner.vertex)].at);
    // With arms at 0 and 90 and the vertex at 200, the arc from armA to armB is free of the vertex
    // and is taken, 90 degrees. With the vertex at 45 it lies on that arc, so the other one, 270
    // degrees, is intercepted.
    if (ccw(a, v) < ccw(a, b))
        return arcBetween(corner.armB, corner.armA);
    return arcBetween(corner.armA, corner.armB);
}

// The weighted sum of the drawn arcs: coefficients of one half give half the arc, as an inscribed
// angle needs. The x and y entries are left out.
double InscribedAnglesCheck::drawnArc(const std::vector<double>& arc) const
{
    double sum = 0;
    for (int k = 0; k < m_onCircle; ++k) {
        if (arc[size_t(k)] != 0) {
            const double from = directionOf(m_points[size_t(k)].at);
            const double to = directionOf(m_points[size_t((k + 1) % m_onCircle)].at);
            sum += arc[size_t(k)] * ccw(from, to);
        }
    }
    return sum;
}

// The angle from the cross and dot products of the two arms, between 0 and 180 whichever arm comes
// first. Arms (1, 0) and (0, 2) give cross 2 and dot 0, hence 90.
double InscribedAnglesCheck::drawnAngle(const Corner& corner) const
{
    const MPoint& v = m_points[size_t(corner.vertex)].at;
    const MPoint& a = m_points[size_t(corner.armA)].at;
    const MPoint& b = m_points[size_t(corner.armB)].at;
    const double ax = a.x - v.x, ay = a.y - v.y, bx = b.x - v.x, by = b.y - v.y;
    return std::fabs(std::atan2(ax * by - ay * bx, ax * bx + ay * by)) * 180 / M_PI;
}

// Finds the two chords at circle point v that lie next to the given direction, one on either side.
// Turning from armA to armB passes through that direction. The corner may be partly filled when
// the result is false.
bool InscribedAnglesCheck::wedgeAt(int v, const MPoint& towards, Corner& corner) const
{
    const MPoint& at = m_points[size_t(v)].at;
    auto toward = [&](const MPoint& p) {
        double d = std::atan2(p.y - at.y, p.x - at.x) * 180 / M_PI;
        return d < 0 ? d + 360 : d;
    };
    const double wanted = toward(towards);
    // More than a full turn, so the first chord found replaces it.
    double bestCcw = 361, bestCw = 361;
    corner = {v, -1, -1};
    for (const auto& chord : m_chords) {
        int other = -1;
        if (chord.first == v)
            other = chord.second;
        else if (chord.second == v)
            other = chord.first;
        // Skips chords that do not end at v, and those whose other end is inside the circle and so
        // cuts no arc.
        if (other < 0 || other >= m_onCircle)
            continue;
        const double d = toward(m_points[size_t(other)].at);
        if (ccw(wanted, d) < bestCcw) {
            bestCcw = ccw(wanted, d);
            corner.armB = other;
        }
        if (ccw(d, wanted) < bestCw) {
            bestCw = ccw(d, wanted);
            corner.armA = other;
        }
    }
    // Chords in directions 100 and 150 enclose 120 with turns of 30 and 20. For direction 200 the
    // turns are 260 and 50, which shows that it lies outside the fan. A single chord is nearest on
    // both sides and is refused as equal arms.
    return corner.armA >= 0 && corner.armB >= 0 && corner.armA != corner.armB &&
           bestCcw + bestCw < 180;
}

bool InscribedAnglesCheck::cornerToward(const MPoint& towards, Corner& corner) const
{
    // A mark stands close beside its vertex.
    corner = Corner();
    double nearest = 0;
    // A vertex competes only if two of its chords enclose the point, so a closer vertex with no
    // such angle is passed over.
    for (int v = 0; v < m_onCircle; ++v) {
        Corner here;
        const double d = TriangleFigure::distance(m_points[size_t(v)].at, towards);
        if (wedgeAt(v, towards, here) && (corner.vertex < 0 || d < nearest)) {
            corner = here;
            nearest = d;
        }
    }
    return corner.vertex >= 0;
}

// Places a copy of the label at each candidate angle and compares its centre with the one in the
// figure.
bool InscribedAnglesCheck::cornerOfLabel(const MLabel& label, Corner& corner) const
{
    // A label wedged between the arms of its angle is pushed out along the angle as far as its
    // box needs, so a narrow angle's label may stand nearer another point: the angle is the one
    // where the figure's placement rule puts this very label.
    MPoint at;
    if (!TriangleFigure::labelCentre(label, at))
        return false;
    int found = 0;
    for (int v = 0; v < m_onCircle; ++v) {
        Corner here;
        if (!wedgeAt(v, at, here))
            continue;
        // The trial label goes into a shape of its own, so the figure under examination is not
        // changed.
        MShape scratch;
        const MThreePointAngle angle(m_points[size_t(here.armA)].at, m_points[size_t(v)].at,
                                     m_points[size_t(here.armB)].at, 0);
        MLabel* placed =
            scratch.addAngleLabelFor(label, angle, kVertexLabelRadius, '<', CString(), 0);
        MPoint there;
        if (placed && TriangleFigure::labelCentre(*placed, there) &&
            TriangleFigure::distance(at, there) < kSameCirclePoint) {
            corner = here;
            ++found;
        }
    }
    // Two angles that would put the label in the same place leave its meaning open, which counts
    // as a failure just like none.
    return found == 1;
}

bool InscribedAnglesCheck::onCircle(const MPoint& p) const
{
    return std::fabs(TriangleFigure::distance(p, m_centre) - m_radius) <= kOnCircle;
}

int InscribedAnglesCheck::pointAt(const MPoint& p) const
{
    for (size_t i = 0; i < m_points.size(); ++i) {
        if (TriangleFigure::distance(p, m_points[i].at) < kSameCirclePoint)
            return int(i);
    }
    return -1;
}

// Collects the points from chord ends and dots, numbers them, and only then stores the chords as
// pairs of indices. Strokes with neither end on the circle are handed back through markPoints.
bool InscribedAnglesCheck::readPointsAndChords(const CircleFigure& parts,
                                               std::vector<MPoint>& markPoints, QString& fault)
{
    // Chords have an end on the circle; the short strokes of a right-angle mark have none.
    std::vector<std::pair<MPoint, MPoint>> chordEnds;
    std::vector<MPoint> inside;
    std::vector<MPoint> around;
    for (const MSimpleLineSegment* segment : parts.segments) {
        const MPoint p = segment->startPoint(), q = segment->endPoint();
        if (!onCircle(p) && !onCircle(q)) {
            markPoints.push_back(p);
            markPoints.push_back(q);
            continue;
        }
        chordEnds.emplace_back(p, q);
        for (const MPoint& end : {p, q}) {
            if (onCircle(end)) {
                addDistinctPoint(around, end);
            } else if (TriangleFigure::distance(end, m_centre) < m_radius) {
                addDistinctPoint(inside, end);
            } else {
                fault = QStringLiteral("a chord reaches outside the circle");
                return false;
            }
        }
    }
    // A dot at the centre is no point to be lettered here, but a dot on the circle counts even
    // when no chord reaches it.
    for (const MPoint& dot : parts.dots) {
        if (TriangleFigure::distance(dot, m_centre) < kSameCirclePoint)
            continue;
        if (!onCircle(dot)) {
            fault = QStringLiteral("a point off the circle");
            return false;
        }
        addDistinctPoint(around, dot);
    }
    if (around.size() < 2 || chordEnds.size() < 2) {
        fault = QStringLiteral("too few points or chords drawn");
        return false;
    }
    // Neighbours in the list must be neighbours on the circle, since arc k is taken to run from
    // point k to the next one.
    std::sort(around.begin(), around.end(),
              [&](const MPoint& p, const MPoint& q) { return directionOf(p) < directionOf(q); });
    // From here on an index below m_onCircle means a point on the circle; the points inside are
    // appended after them to keep that true.
    m_onCircle = int(around.size());
    for (const MPoint& p : around)
        m_points.push_back({p, QChar(), true});
    for (const MPoint& p : inside)
        m_points.push_back({p, QChar(), false});
    for (const auto& ends : chordEnds)
        m_chords.emplace_back(pointAt(ends.first), pointAt(ends.second));
    return true;
}

// Adds what holds without a label: the arcs sum to 360, and a chord through the centre cuts off
// 180.
void InscribedAnglesCheck::addWholeAndDiameters()
{
    const size_t unknowns = size_t(m_onCircle) + 2;
    Equation whole;
    whole.coefficients.assign(unknowns, 1.0);
    // x and y are not arcs and must not count towards the full turn.
    whole.coefficients[unknowns - 2] = whole.coefficients[unknowns - 1] = 0;
    whole.value = 360;
    m_equations.push_back(whole);
    // A chord through the centre dot is a diameter: a semicircle on each side.
    for (const auto& chord : m_chords) {
        if (chord.first < m_onCircle && chord.second < m_onCircle &&
            TriangleFigure::distanceToSegment(m_centre, m_points[size_t(chord.first)].at,
                                              m_points[size_t(chord.second)].at) <
                kSameCirclePoint) {
            // One side is enough, since the other 180 follows from the full circle.
            m_equations.push_back({arcBetween(chord.first, chord.second), 180});
        }
    }
}

// Takes the stroke ends together as one mark and uses their average to find the angle it stands
// in.
bool InscribedAnglesCheck::addRightAngleMark(const std::vector<MPoint>& markPoints,
                                             QString& fault)
{
    MPoint middle(0, 0);
    for (const MPoint& p : markPoints) {
        middle.x += p.x / markPoints.size();
        middle.y += p.y / markPoints.size();
    }
    Corner corner;
    if (!cornerToward(middle, corner)) {
        fault = QStringLiteral("a right-angle mark at no inscribed angle");
        return false;
    }
    if (std::fabs(drawnAngle(corner) - 90) > kSameMeasure) {
        fault = QStringLiteral("a right-angle mark on an angle that is not right");
        return false;
    }
    // An inscribed angle is half its arc, so a right angle fixes the arc at 180.
    std::vector<double> arc = interceptedArc(corner);
    m_equations.push_back({arc, 180});
    return true;
}

// Single capital letters name points, and the remaining labels are passed on as measures.
// Afterwards every point, those inside included, has one letter, and no letter is used twice.
bool InscribedAnglesCheck::readLetters(const std::vector<const MLabel*>& labels,
                                       std::vector<const MLabel*>& measures, QString& fault)
{
    for (const MLabel* label : labels) {
        const QString text = StatementReader::labelText(*label).trimmed();
        MPoint at;
        if (text.isEmpty() || !TriangleFigure::labelCentre(*label, at)) {
            fault = QStringLiteral("an empty label");
            return false;
        }
        if (text.size() != 1 || !text[0].isUpper()) {
            measures.push_back(label);
            continue;
        }
        // A letter outside the circle names the point in its direction; inside, the nearest.
        int nearest = -1;
        double best = 0;
        // Outside, distance could favour a wrong neighbour, so the smaller turn between directions
        // decides: a label at 355 is 10 away from a point at 5. Points inside the circle get a
        // huge distance there and lose to any circle point.
        const bool outside = TriangleFigure::distance(at, m_centre) > m_radius;
        for (size_t i = 0; i < m_points.size(); ++i) {
            const double d =
                outside ? (m_points[i].onCircle
                               ? std::min(ccw(directionOf(at), directionOf(m_points[i].at)),
                                          ccw(directionOf(m_points[i].at), directionOf(at)))
                               : 1e9)
                        : TriangleFigure::distance(at, m_points[i].at);
            if (nearest < 0 || d < best) {
                nearest = int(i);
                best = d;
            }
        }
        if (nearest < 0 || !m_points[size_t(nearest)].letter.isNull() || pointNamed(text[0]) >= 0) {
            fault = QStringLiteral("letter %1 names no point of its own").arg(text);
            return false;
        }
        m_points[size_t(nearest)].letter = text[0];
    }
    for (const Lettered& point : m_points) {
        if (point.letter.isNull()) {
            fault = QStringLiteral("a point without a letter");
            return false;
        }
    }
    return true;
}

// Expresses what a label measures as coefficients over the arcs, along with its size as drawn:
// half the intercepted arc for a label inside the circle, the arc itself for one outside.
bool InscribedAnglesCheck::standsOn(const MLabel& label, std::vector<double>& stands,
                                    double& drawn, QString& fault) const
{
    // The result needs no test, because readLetters passes on only labels whose centre was found.
    MPoint at;
    TriangleFigure::labelCentre(label, at);
    if (TriangleFigure::distance(at, m_centre) < m_radius) {
        Corner corner;
        if (!cornerOfLabel(label, corner)) {
            fault = QStringLiteral("a label inside the circle at no one inscribed angle");
            return false;
        }
        stands = interceptedArc(corner);
        for (double& c : stands)
            c /= 2;
        drawn = drawnAngle(corner);
        if (std::fabs(drawn - drawnArc(stands)) > kSameMeasure) {
            fault = QStringLiteral("an inscribed angle that is not half its arc as drawn");
            return false;
        }
        return true;
    }
    const double d = directionOf(at);
    int from = -1;
    // The label belongs to the arc whose start it follows by less than the arc's own length. An
    // arc from 350 to 40 is 50 long, and a label at 10 is 20 past its start.
    for (int i = 0; i < m_onCircle; ++i) {
        const int j = (i + 1) % m_onCircle;
        if (ccw(directionOf(m_points[size_t(i)].at), d) <
            ccw(directionOf(m_points[size_t(i)].at), directionOf(m_points[size_t(j)].at)))
            from = i;
    }
    if (from < 0) {
        fault = QStringLiteral("an arc label on no arc");
        return false;
    }
    stands = arcBetween(from, (from + 1) % m_onCircle);
    drawn = drawnArc(stands);
    return true;
}

// A question mark becomes the target; another measure becomes an equation.
bool InscribedAnglesCheck::addMeasureLabel(const MLabel& label, bool& anyY, QString& fault)
{
    Shown shown;
    if (!readShown(label, shown)) {
        fault = QStringLiteral("a label that is no measure: ") + StatementReader::labelText(label);
        return false;
    }
    std::vector<double> stands;
    double drawn = 0;
    if (!standsOn(label, stands, drawn, fault))
        return false;
    if (shown.asked) {
        if (m_hasTarget) {
            fault = QStringLiteral("two things asked");
            return false;
        }
        m_hasTarget = true;
        m_target = stands;
        m_drawnTarget = drawn;
        return true;
    }
    const size_t unknowns = size_t(m_onCircle) + 2;
    // The variable term moves to the left side: an arc labelled 2x + 10 becomes arc - 2x = 10.
    Equation equation{stands, shown.b};
    if (shown.variable == 'x')
        equation.coefficients[unknowns - 2] = -shown.a;
    if (shown.variable == 'y') {
        equation.coefficients[unknowns - 1] = -shown.a;
        anyY = true;
    }
    m_equations.push_back(equation);
    return true;
}

// Clears what an earlier figure left, then reads in a fixed order: the points set the number of
// unknowns that the equations are sized by, and the corners need the chords.
bool InscribedAnglesCheck::readFigure(const MShape& figure, QString& fault)
{
    m_points.clear();
    m_chords.clear();
    m_equations.clear();
    m_target.clear();
    m_hasTarget = false;
    const CircleFigure parts = circleFigureOf(figure);
    if (!parts.circle) {
        fault = QStringLiteral("no circle drawn");
        return false;
    }
    m_centre = parts.circle->center();
    m_radius = parts.circle->radius();
    std::vector<MPoint> markPoints;
    if (!readPointsAndChords(parts, markPoints, fault))
        return false;
    addWholeAndDiameters();
    if (!markPoints.empty() && !addRightAngleMark(markPoints, fault))
        return false;
    std::vector<const MLabel*> measures;
    if (!readLetters(parts.labels, measures, fault))
        return false;
    bool anyY = false;
    for (const MLabel* label : measures) {
        if (!addMeasureLabel(*label, anyY, fault))
            return false;
    }
    // Later tests override earlier ones. A question mark asks for a measure even if x or y appear,
    // and a figure with neither measures nor marks can only ask whether the angle is inscribed.
    m_asked = anyY ? XAndY : X;
    if (m_hasTarget)
        m_asked = Measure;
    if (measures.empty() && markPoints.empty())
        m_asked = State;
    return true;
}

// Turns a typed name such as "m [angle ABC]" or "[arc ABC]" into arc coefficients and the drawn
// size. The middle letter of an angle is its vertex. Names with unknown letters or points inside
// the circle are refused.
bool InscribedAnglesCheck::namedTarget(const QString& typed, std::vector<double>& target,
                                       double& drawn) const
{
    static const QRegularExpression angle(
        QStringLiteral("^(?:m\\s*)?\\[(?:measure of )?angle ([A-Z])([A-Z])([A-Z])\\]$"));
    static const QRegularExpression arc(
        QStringLiteral("^(?:m\\s*)?\\[(?:measure of )?arc ([A-Z]{2,3})\\]$"));
    QRegularExpressionMatch match = angle.match(typed);
    if (match.hasMatch()) {
        Corner corner;
        corner.armA = pointNamed(match.captured(1)[0]);
        corner.vertex = pointNamed(match.captured(2)[0]);
        corner.armB = pointNamed(match.captured(3)[0]);
        if (corner.armA < 0 || corner.vertex < 0 || corner.armB < 0 ||
            corner.vertex >= m_onCircle || corner.armA >= m_onCircle || corner.armB >= m_onCircle)
            return false;
        target = interceptedArc(corner);
        for (double& c : target)
            c /= 2;
        drawn = drawnAngle(corner);
        return true;
    }
    match = arc.match(typed);
    if (!match.hasMatch())
        return false;
    const QString name = match.captured(1);
    const int first = pointNamed(name[0]);
    const int last = pointNamed(name[name.size() - 1]);
    if (first < 0 || last < 0 || first == last || first >= m_onCircle || last >= m_onCircle)
        return false;
    const std::vector<double> one = arcBetween(first, last);
    const std::vector<double> other = arcBetween(last, first);
    if (name.size() == 2) {
        // Two letters name the minor arc.
        target = drawnArc(one) <= drawnArc(other) ? one : other;
    } else {
        // If first and last are points 0 and 2 of four, their arc holds arcs 0 and 1. A middle
        // point 1 picks it, a middle point 3 picks the other way round.
        const int middle = pointNamed(name[1]);
        if (middle < 0 || middle >= m_onCircle || middle == first || middle == last)
            return false;
        // The arcs of `one` are those leaving the points from first on; the middle letter's
        // point lies inside `one` exactly when the arc leaving it belongs to it.
        target = one[size_t(middle)] != 0 ? one : other;
    }
    drawn = drawnArc(target);
    return true;
}

// Reads the figure, settles what is asked, and stores the expected answer after proving it from
// the labels and comparing it with the drawing.
bool InscribedAnglesCheck::readStatement(const MMathList& statement, QString& fault)
{
    const MVerticalList* lines = statement.count() == 1 && statement.itemAt(0)
                                     ? statement.itemAt(0)->verticalList()
                                     : nullptr;
    if (!lines || (lines->count() != 1 && lines->count() != 3)) {
        fault = QStringLiteral("the statement is not the figure, or a Find line and the figure");
        return false;
    }
    const MMathList* figureLine = lines->lineAt(lines->count() - 1);
    if (!figureLine || figureLine->count() != 1 || !figureLine->itemAt(0)->shape()) {
        fault = QStringLiteral("the statement's last line is not the figure");
        return false;
    }
    if (!readFigure(*figureLine->itemAt(0)->shape(), fault))
        return false;

    const size_t unknowns = size_t(m_onCircle) + 2;
    if (lines->count() == 3) {
        const QString find = typedText(*lines->lineAt(0));
        // The question may be put only once, so a Find line is refused beside a question mark, and
        // also on a figure that gives no measures.
        if (!find.startsWith(QLatin1String("Find ")) || m_hasTarget || m_asked == State) {
            fault = QStringLiteral("a Find line where nothing else is asked: ") + find;
            return false;
        }
        if (!namedTarget(find.mid(5).trimmed(), m_target, m_drawnTarget)) {
            fault = QStringLiteral("the Find line names nothing in the figure: ") + find;
            return false;
        }
        m_hasTarget = true;
        m_asked = Measure;
    }

    if (m_asked == State) {
        // Two chords from one vertex; inscribed when the vertex is on the circle.
        if (m_chords.size() != 2) {
            fault = QStringLiteral("a State figure without its two chords");
            return false;
        }
        // The shared end may be the first or second of either chord, hence the four cases; the
        // other two ends become the arms.
        const auto& p = m_chords[0];
        const auto& q = m_chords[1];
        int vertex = -1, a = -1, b = -1;
        if (p.first == q.first) {
            vertex = p.first, a = p.second, b = q.second;
        } else if (p.first == q.second) {
            vertex = p.first, a = p.second, b = q.first;
        } else if (p.second == q.first) {
            vertex = p.second, a = p.first, b = q.second;
        } else if (p.second == q.second) {
            vertex = p.second, a = p.first, b = q.first;
        }
        // The arms must end on the circle, but the vertex may lie inside, which is the case whose
        // right answer is "No".
        if (vertex < 0 || a >= m_onCircle || b >= m_onCircle) {
            fault = QStringLiteral("the two chords do not meet at a vertex");
            return false;
        }
        m_inscribed = vertex < m_onCircle;
        m_stateCorner = {vertex, a, b};
        return true;
    }

    QString why;
    if (m_asked == Measure) {
        if (!determined(m_equations, m_target, m_expected[0], why)) {
            fault = why;
            return false;
        }
        if (std::fabs(m_expected[0] - m_drawnTarget) > kSameMeasure) {
            fault = QStringLiteral("the asked measure %1 is drawn as %2")
                        .arg(m_expected[0])
                        .arg(m_drawnTarget);
            return false;
        }
        return true;
    }
    // Targets that pick out x alone and y alone, so the solver returns their values directly.
    std::vector<double> ex(unknowns, 0.0), ey(unknowns, 0.0);
    ex[unknowns - 2] = 1;
    ey[unknowns - 1] = 1;
    if (!determined(m_equations, ex, m_expected[0], why) ||
        (m_asked == XAndY && !determined(m_equations, ey, m_expected[1], why))) {
        fault = why;
        return false;
    }
    // At the answer's x and y every labelled expression equals what it stands on as drawn.
    for (const Equation& e : m_equations) {
        // With an arc drawn as 70 and labelled 2x + 10, x = 30 gives 70 - 60, which equals the 10
        // on the right side.
        double sum = 0;
        for (int k = 0; k < m_onCircle; ++k) {
            if (e.coefficients[size_t(k)] != 0) {
                std::vector<double> one(unknowns, 0.0);
                one[size_t(k)] = 1;
                sum += e.coefficients[size_t(k)] * drawnArc(one);
            }
        }
        sum += e.coefficients[unknowns - 2] * m_expected[0];
        // Without a y label this coefficient is 0, so the second expected value has no influence.
        sum += e.coefficients[unknowns - 1] * m_expected[1];
        if (std::fabs(sum - e.value) > kSameMeasure) {
            fault = QStringLiteral(
                        "a label differs from the drawing at the answer's x and y: %1 %2 %3 %4")
                        .arg(sum)
                        .arg(e.value)
                        .arg(m_expected[0])
                        .arg(m_expected[1]);
            return false;
        }
    }
    return true;
}

bool InscribedAnglesCheck::read(const MExpQuestion& question, const MGenerator& set, QString& fault)
{
    Q_UNUSED(set);
    return readStatement(question.statement(), fault);
}

// Which output is filled depends on what is asked: yes for a State figure, first for a measure or
// x, first and second for x and y. False means the choice is not in the expected form.
bool InscribedAnglesCheck::readChoice(const MMathList& choice, double& first, double& second,
                                      int& yes) const
{
    const QString text = typedText(choice);
    yes = -1;
    switch (m_asked) {
    case State: {
        if (text == QLatin1String("No")) {
            yes = 0;
            return true;
        }
        static const QRegularExpression form(QStringLiteral(
            "^Yes; \\[measure of angle ([A-Z])([A-Z])([A-Z])\\]\\s*, \\[arc ([A-Z]{2,3})\\]$"));
        const QRegularExpressionMatch match = form.match(text);
        if (!match.hasMatch())
            return false;
        // 1: the angle and its intercepted arc named right; 2: named wrong.
        const int a = pointNamed(match.captured(1)[0]);
        const int v = pointNamed(match.captured(2)[0]);
        const int b = pointNamed(match.captured(3)[0]);
        // An angle may be named from either arm, but its vertex must be in the middle.
        const bool angleRight =
            v == m_stateCorner.vertex && ((a == m_stateCorner.armA && b == m_stateCorner.armB) ||
                                          (a == m_stateCorner.armB && b == m_stateCorner.armA));
        bool arcRight = false;
        std::vector<double> named;
        double drawn = 0;
        // Only a vertex on the circle has an intercepted arc, so the arc is not looked up
        // otherwise.
        if (angleRight && m_inscribed &&
            namedTarget(QStringLiteral("[arc %1]").arg(match.captured(4)), named, drawn)) {
            // Exact comparison works because both vectors hold just 0 and 1. Two letters stand for
            // the minor arc, so a larger intercepted arc is matched only by a three-letter name.
            arcRight = named == interceptedArc(m_stateCorner);
        }
        yes = angleRight && arcRight ? 1 : 2;
        return true;
    }
    case Measure:
    case X: {
        // Choices are read as whole numbers, so an expected value such as 32.5 is matched by none
        // of them.
        int value = 0;
        if (!StatementReader::choiceNumber(choice, value))
            return false;
        first = value;
        return true;
    }
    case XAndY: {
        static const QRegularExpression form(
            QStringLiteral("^\\[x\\s*=\\s*(-?\\d+)\\]\\s*, \\[y\\s*=\\s*(-?\\d+)\\]$"));
        const QRegularExpressionMatch match = form.match(text);
        if (!match.hasMatch())
            return false;
        first = match.captured(1).toDouble();
        second = match.captured(2).toDouble();
        return true;
    }
    }
    return false;
}

// A choice that cannot be read counts as wrong and raises no fault here.
bool InscribedAnglesCheck::isRight(const MMathList& choice) const
{
    double first = 0, second = 0;
    int yes = -1;
    if (!readChoice(choice, first, second, yes))
        return false;
    switch (m_asked) {
    case State:
        // For a vertex inside the circle only "No" is right; a "Yes" choice is wrong there
        // whatever it names.
        return m_inscribed ? yes == 1 : yes == 0;
    case Measure:
    case X:
        return std::fabs(first - m_expected[0]) < kSameMeasure;
    case XAndY:
        return std::fabs(first - m_expected[0]) < kSameMeasure &&
               std::fabs(second - m_expected[1]) < kSameMeasure;
    }
    return false;
}

// Tests the writing of the answer, not its value: a measure must end in a degree sign and x must
// not carry one. The other two kinds are held to their form by the patterns in readChoice.
QString InscribedAnglesCheck::answerFormFault(const MMathList& answer) const
{
    double first = 0, second = 0;
    int yes = -1;
    if (!readChoice(answer, first, second, yes))
        return QStringLiteral("the answer is not in its form: ") + typedText(answer);
    const QString text = typedText(answer);
    if (m_asked == Measure && !text.endsWith(QStringLiteral("\u00B0")))
        return QStringLiteral("a measure without its degree sign: ") + text;
    if (m_asked == X && text.contains(QStringLiteral("\u00B0")))
        return QStringLiteral("x with a degree sign: ") + text;
    return QString();
}
