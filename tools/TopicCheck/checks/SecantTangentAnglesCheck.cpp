#include "SecantTangentAnglesCheck.h"

#include "Angles.h"
#include "FigureLeaves.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleCircle.h"
#include "MSimpleLineSegment.h"
#include "MVector.h"
#include "MVerticalList.h"
#include "ShownExpression.h"
#include "Tolerances.h"
#include "TriangleFigure.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

using namespace TriangleFigure;

namespace {

// Computed points lie on the circle within this many drawing units.
const double kOnCircle = 1.0;
// A line this long whose distance from the centre is the radius is a tangent drawn on its own.
const double kLongLine = 1000;
// The callout's arrow ends this near the vertex; a label beside V stands this near it.
const double kNearVertex = 500;
const double kShortestCallout = 200;
const double kLongestCallout = 450;
// A letter stands this near its point; an arc's label this near the circle.
const double kLetterReach = 300;
const double kArcLabelReach = 200;
// Drawn measures against shown ones, in degrees.
const double kDrawnTolerance = 1.0;

// The circle figure, read with two differences from the other circle checks': a tangent
// figure may draw a smaller circle beside its own, so the largest one is the circle, and a
// label without content names nothing.
CircleFigure circleFigureOfTangents(const MShape& shape)
{
    CircleFigure parts = circleFigureOf(shape);
    FigureLeaves leaves;
    collectLeaves(shape, leaves);
    parts.circle = largestCircle(leaves);
    parts.labels.clear();
    for (const MLabel* label : leaves.labels) {
        if (label->content().count() > 0)
            parts.labels.push_back(label);
    }
    return parts;
}

using ShownExpression::typedText;

double degreesOf(const MPoint& centre, const MPoint& p)
{
    return normalizeDegrees(MVector(centre, p).angle());
}

double turn(double from, double to)
{
    return normalizeDegrees(to - from);
}

// Two directions a hair apart either way round: a turn just short of 360 is none.
bool sameDirection(double a, double b)
{
    const double d = turn(a, b);
    return std::min(d, 360 - d) < kWholeDegrees;
}

// An arc of the circle: counter-clockwise from start through sweep degrees.
struct Arc
{
    double start = 0;
    double sweep = 0;

    bool holds(double degrees) const { return turn(start, degrees) <= sweep; }
    double middle() const { return start + sweep / 2; }
    Arc rest() const { return {start + sweep, 360 - sweep}; }
    bool same(const Arc& other) const
    {
        if (std::fabs(sweep - other.sweep) > kWholeDegrees)
            return false;
        const double d = turn(start, other.start);
        return std::min(d, 360 - d) < kWholeDegrees || sweep > 360 - kWholeDegrees;
    }
};

// The two arcs between the directions a and b.
Arc arcFrom(double a, double b)
{
    return {a, turn(a, b)};
}

struct Circle
{
    MPoint o;
    double r = 0;
    MPoint at(double degrees) const
    {
        const double a = degrees * M_PI / 180;
        return MPoint(o.x + r * std::cos(a), o.y + r * std::sin(a));
    }
};

// The arc between a and b (directions from the centre) whose middle satisfies the test.
template <class Test> std::optional<Arc> arcWhere(double a, double b, Test test)
{
    const Arc one = arcFrom(a, b), other = arcFrom(b, a);
    const bool first = test(one), second = test(other);
    if (first == second)
        return std::nullopt;
    return first ? one : other;
}

struct Line
{
    MPoint a;
    MPoint b;
};

bool onCircle(const Circle& c, const MPoint& p)
{
    return std::fabs(distance(p, c.o) - c.r) < kOnCircle;
}

// Whether direction d lies strictly inside the angle between u1 and u2.
bool insideCone(const MVector& u1, const MVector& u2, const MVector& d)
{
    const double det = u1.x * u2.y - u1.y * u2.x;
    if (std::fabs(det) < 1e-12)
        return false;
    const double alpha = (d.x * u2.y - d.y * u2.x) / det;
    const double beta = (u1.x * d.y - u1.y * d.x) / det;
    return alpha > 0 && beta > 0;
}

MVector unitOf(const MVector& v)
{
    const double n = std::hypot(v.x, v.y);
    return n > 0 ? MVector(v.x / n, v.y / n) : MVector(0, 0);
}

// A measure as shown: not shown, "?", or a x + b.
struct Shown
{
    enum State
    {
        Missing,
        Unknown,
        Known
    } state = Missing;
    double a = 0;
    double b = 0;
};

bool readShown(const MMathList& list, Shown& shown)
{
    if (typedText(list).trimmed() == QLatin1String("?")) {
        shown.state = Shown::Unknown;
        return true;
    }
    const MExpression* e = ShownExpression::onlyExpression(list);
    if (!e || !ShownExpression::linearForm(*e, shown.a, shown.b))
        return false;
    shown.state = Shown::Known;
    return true;
}

// A named measure: the letters of "[measure of angle ABC]" or "[measure of arc ABC]".
bool readName(const QString& text, bool& isArc, QString& letters)
{
    static const QRegularExpression form(
        QStringLiteral("\\[measure of (angle|arc) ([A-Z]{2,3})\\]"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return false;
    isArc = match.captured(1) == QLatin1String("arc");
    letters = match.captured(2);
    return true;
}

// Solves the equations (rows over the columns x, A, B, C and the right side) and gives the
// columns each determines; false where a column is left free.
void solve(std::vector<std::vector<double>> rows, double value[4], bool fixed[4])
{
    const int n = 4;
    std::vector<int> pivotOf(n, -1);
    int row = 0;
    for (int col = 0; col < n && row < int(rows.size()); ++col) {
        int best = -1;
        for (int i = row; i < int(rows.size()); ++i) {
            if (std::fabs(rows[i][col]) > 1e-9 &&
                (best < 0 || std::fabs(rows[i][col]) > std::fabs(rows[best][col])))
                best = i;
        }
        if (best < 0)
            continue;
        std::swap(rows[row], rows[best]);
        const double p = rows[row][col];
        for (double& v : rows[row])
            v /= p;
        for (int i = 0; i < int(rows.size()); ++i) {
            if (i == row || std::fabs(rows[i][col]) < 1e-12)
                continue;
            const double f = rows[i][col];
            for (int k = 0; k <= n; ++k)
                rows[i][k] -= f * rows[row][k];
        }
        pivotOf[col] = row++;
    }
    for (int col = 0; col < n; ++col) {
        fixed[col] = false;
        const int r = pivotOf[col];
        if (r < 0)
            continue;
        bool alone = true;
        for (int k = 0; k < n; ++k) {
            if (k != col && std::fabs(rows[r][k]) > 1e-9)
                alone = false;
        }
        fixed[col] = alone;
        value[col] = rows[r][n];
    }
}

bool readAnswerValue(const MMathList& list, double& value, bool& degrees)
{
    const MExpression* e = ShownExpression::onlyExpression(list);
    if (!e || !e->evaluate(value))
        return false;
    degrees = typedText(list).contains(QChar(0x00B0));
    return true;
}

// Where the vertex of the two lines stands against the circle.
enum Where
{
    Outside,
    On,
    Inside
};

// Where the two lines meet (v) and how that stands against the circle; u the lines' directions
// and det their cross product; tangent which of them touch the circle.
struct Vertex
{
    MVector u[2];
    double det = 0;
    MPoint v;
    Where where = Outside;
    bool tangent[2] = {false, false};
};

bool readVertex(const std::vector<Line>& mains, const Circle& circle, Vertex& vertex,
                QString& fault)
{
    MVector* u = vertex.u;
    for (int i = 0; i < 2; ++i)
        u[i] = unitOf(MVector(mains[i].a, mains[i].b));
    const double det = u[0].x * u[1].y - u[0].y * u[1].x;
    if (std::fabs(det) < 1e-6) {
        fault = QStringLiteral("the two lines are parallel");
        return false;
    }
    vertex.det = det;
    // V = a0 + t u0 = a1 + s u1
    const MVector w(mains[0].a, mains[1].a);
    const double t = (w.x * u[1].y - w.y * u[1].x) / det;
    vertex.v = mains[0].a + u[0] * t;
    const double dv = distance(vertex.v, circle.o);
    vertex.where = std::fabs(dv - circle.r) < kOnCircle ? On : dv < circle.r ? Inside : Outside;
    for (int i = 0; i < 2; ++i)
        vertex.tangent[i] =
            std::fabs(distanceToLine(circle.o, mains[i].a, mains[i].b) - circle.r) < kOnCircle;
    return true;
}

// The lines of a statement around its figure.
struct StatementLines
{
    const MShape* figure = nullptr;
    const MMathList* givenLine = nullptr;
    const MMathList* findLine = nullptr;
};

// The statement's lines: the figure last and, above it, an optional given line and an optional
// "Find" line, then a blank.
bool readStatementLines(const MMathList& statement, StatementLines& read, QString& fault)
{
    const MVerticalList* lines = statement.count() == 1 && statement.itemAt(0)
                                     ? statement.itemAt(0)->verticalList()
                                     : nullptr;
    const int count = lines ? lines->count() : 0;
    const MMathList* last = count > 0 ? lines->lineAt(count - 1) : nullptr;
    read.figure =
        last && last->count() == 1 && last->itemAt(0) ? last->itemAt(0)->shape() : nullptr;
    if (!read.figure) {
        fault = QStringLiteral("the statement does not end in a figure");
        return false;
    }
    for (int i = 0; i + 1 < count; ++i) {
        const MMathList* line = lines->lineAt(i);
        const QString text = line ? typedText(*line).trimmed() : QString();
        if (text.isEmpty())
            continue;
        if (text.startsWith(QLatin1String("Find ")))
            read.findLine = line;
        else if (!read.givenLine && !read.findLine)
            read.givenLine = line;
        else {
            fault = QStringLiteral("an unexpected line above the figure: ") + text;
            return false;
        }
    }
    return true;
}

// The two lines of the figure (mains): those ending on the circle, or long ones touching it;
// the other segments are callouts' arrows.
bool readTwoLines(const CircleFigure& parts, const Circle& circle, std::vector<Line>& mains,
                  std::vector<Line>& others, QString& fault)
{
    for (const MSimpleLineSegment* s : parts.segments) {
        const Line line{s->startPoint(), s->endPoint()};
        const bool ends = onCircle(circle, line.a) || onCircle(circle, line.b);
        const bool touches =
            distance(line.a, line.b) > kLongLine &&
            std::fabs(distanceToLine(circle.o, line.a, line.b) - circle.r) < kOnCircle;
        (ends || touches ? mains : others).push_back(line);
    }
    // A callout's short arrow may happen to end on the outline: the two lines are the longest.
    std::sort(mains.begin(), mains.end(),
              [](const Line& x, const Line& y) { return distance(x.a, x.b) > distance(y.a, y.b); });
    while (mains.size() > 2 && distance(mains.back().a, mains.back().b) < kLongestCallout) {
        others.push_back(mains.back());
        mains.pop_back();
    }
    if (mains.size() != 2) {
        fault = QStringLiteral("%1 lines meet the circle, not two:").arg(mains.size());
        for (const Line& line : mains)
            fault += QStringLiteral(" (%1,%2)-(%3,%4)")
                         .arg(std::round(line.a.x))
                         .arg(std::round(line.a.y))
                         .arg(std::round(line.b.x))
                         .arg(std::round(line.b.y));
        return false;
    }
    return true;
}

// The figure's labels, told apart: a capital letter names a point, any other label a measure.
bool sortLabels(const std::vector<const MLabel*>& labels, std::vector<const MLabel*>& measures,
                std::vector<std::pair<QChar, MPoint>>& letters, QString& fault)
{
    static const QRegularExpression letterForm(QStringLiteral("^[A-Z]$"));
    for (const MLabel* label : labels) {
        MPoint c;
        if (!labelCentre(*label, c)) {
            fault = QStringLiteral("a label has no box");
            return false;
        }
        const QString text = typedText(label->content()).trimmed();
        if (letterForm.match(text).hasMatch())
            letters.push_back({text.at(0), c});
        else
            measures.push_back(label);
    }
    return true;
}

// What the measure labels show (shown[0] the angle, 1 and 2 the arcs B and C): the angle's label
// is the one found beside the vertex, every other stands by the circle on one intercepted arc.
bool readShownMeasures(const std::vector<const MLabel*>& measures, const MLabel* angleLabel,
                       const Circle& circle, const Arc& arcB, const Arc& arcC, Shown shown[3],
                       QString& fault)
{
    for (const MLabel* label : measures) {
        int measure = 0;
        if (label != angleLabel) {
            MPoint c;
            labelCentre(*label, c);
            const double d = degreesOf(circle.o, c);
            int minX = 0, maxX = 0, minY = 0, maxY = 0;
            label->bounds(0, 0, minX, maxX, minY, maxY, false);
            const double halfDiagonal = std::hypot(maxX - minX, maxY - minY) / 2;
            if (std::fabs(distance(c, circle.o) - circle.r) > kArcLabelReach + halfDiagonal) {
                fault = QStringLiteral("a measure label \"%1\" stands away from the circle and "
                                       "the vertex")
                            .arg(typedText(label->content()));
                return false;
            }
            const bool onB = arcB.holds(d), onC = arcC.holds(d);
            if (onB == onC) {
                fault = QStringLiteral("a measure label stands on no one intercepted arc");
                return false;
            }
            measure = onB ? 1 : 2;
        }
        if (shown[measure].state != Shown::Missing) {
            fault = QStringLiteral("a measure carries two labels");
            return false;
        }
        if (!readShown(label->content(), shown[measure])) {
            fault = QStringLiteral("a measure label reads \"%1\"").arg(typedText(label->content()));
            return false;
        }
    }
    return true;
}

// The measures a given or "Find" line names by the letters beside the drawn points: the angle
// at the vertex between the rays, or an arc of the circle as k0 A + k1 B + k2 C + k3 over the
// measured angle A and the intercepted arcs B and C.
// The measured angle at the vertex v: where a callout's arrow points, or the label beside v
// (angleLabel, null when a callout names it), and its rays: into it, or toward the circle from
// outside.
bool readMeasuredAngle(const std::vector<Line>& others, const std::vector<const MLabel*>& measures,
                       const Circle& circle, const MPoint& v, const MVector u[2], double det,
                       Where where, const bool tangent[2], const MLabel*& angleLabel,
                       MVector ray[2], QString& fault)
{
    // The measured angle: where the callout's arrow points, or the label beside V.
    angleLabel = nullptr;
    std::optional<MVector> into;
    double nearestArrow = kNearVertex;
    for (const Line& line : others) {
        if (distance(line.b, v) < nearestArrow && distance(line.a, line.b) > kShortestCallout) {
            nearestArrow = distance(line.b, v);
            angleLabel = nullptr;
            into = MVector(v, line.b);
            double best = 0;
            for (const MLabel* label : measures) {
                MPoint c;
                labelCentre(*label, c);
                if (!angleLabel || distance(c, line.a) < best) {
                    angleLabel = label;
                    best = distance(c, line.a);
                }
            }
        }
    }
    if (!into && (where == Inside || (where == On && !tangent[0] && !tangent[1]))) {
        // Arcs are labelled outside the circle; the angle's label stands inside it, in the angle.
        double best = 0;
        for (const MLabel* label : measures) {
            MPoint c;
            labelCentre(*label, c);
            if (distance(c, circle.o) < circle.r && (!angleLabel || distance(c, v) < best)) {
                angleLabel = label;
                best = distance(c, v);
            }
        }
        if (angleLabel) {
            MPoint c;
            labelCentre(*angleLabel, c);
            into = MVector(v, c);
        }
    }
    // The rays of the measured angle: into it, or toward the circle from outside.
    ray[0] = u[0];
    ray[1] = u[1];
    if (into) {
        const double alpha = (into->x * u[1].y - into->y * u[1].x) / det;
        const double beta = (u[0].x * into->y - u[0].y * into->x) / det;
        if (std::fabs(alpha) < 1e-9 || std::fabs(beta) < 1e-9) {
            fault = QStringLiteral("the angle's marker lies along a line");
            return false;
        }
        ray[0] = alpha > 0 ? u[0] : -u[0];
        ray[1] = beta > 0 ? u[1] : -u[1];
    } else if (where == Outside) {
        const MVector toCentre(v, circle.o);
        for (int i = 0; i < 2; ++i)
            ray[i] = ray[i].x * toCentre.x + ray[i].y * toCentre.y > 0 ? ray[i] : -ray[i];
    } else {
        fault = QStringLiteral("nothing shows which angle at the vertex is measured");
        return false;
    }
    return true;
}

// The arcs the measured angle intercepts, B and C, and the relation
// relation[0] A + relation[1] B + relation[2] C = 0 between them and the angle A, as the vertex's
// place gives it: outside the circle, on it, or inside. points gets the vertex and where the
// rays' lines meet the circle.
bool readInterceptedArcs(const Circle& circle, const MPoint& v, const MVector ray[2],
                         const bool tangent[2], Where where, std::vector<MPoint>& points,
                         std::optional<Arc>& arcB, std::optional<Arc>& arcC, int relation[3],
                         QString& fault)
{
    // Where each ray's line meets the circle (parameters along the ray from V).
    std::vector<double> hits[2];
    points = {v};
    for (int i = 0; i < 2; ++i) {
        const MVector d(circle.o, v);
        const double bq = d.x * ray[i].x + d.y * ray[i].y;
        const double cq = d.x * d.x + d.y * d.y - circle.r * circle.r;
        const double disc = bq * bq - cq;
        if (tangent[i]) {
            hits[i] = {-bq};
        } else if (disc > 0) {
            hits[i] = {-bq - std::sqrt(disc), -bq + std::sqrt(disc)};
        } else {
            fault = QStringLiteral("a line misses the circle");
            return false;
        }
        for (double h : hits[i])
            points.push_back(v + ray[i] * h);
    }
    const auto pointAt = [&](int i, double h) { return v + ray[i] * h; };
    const auto dirOf = [&](const MPoint& p) { return degreesOf(circle.o, p); };
    const auto inCone = [&](const Arc& arc, double sign) {
        const MPoint m = circle.at(arc.middle());
        const MVector d(v, m);
        return insideCone(ray[0] * sign, ray[1] * sign, d);
    };

    relation[0] = 2;
    relation[1] = 1;
    relation[2] = -1;
    if (where == Outside) {
        for (int i = 0; i < 2; ++i) {
            if (hits[i][0] <= 0) {
                fault = QStringLiteral("a line from the outside vertex runs away from the circle");
                return false;
            }
        }
        const double n0 = dirOf(pointAt(0, hits[0].front())),
                     n1 = dirOf(pointAt(1, hits[1].front()));
        const double f0 = dirOf(pointAt(0, hits[0].back())), f1 = dirOf(pointAt(1, hits[1].back()));
        arcB = arcWhere(n0, n1, [&](const Arc& a) {
            return distance(circle.at(a.middle()), v) < distance(circle.at(a.rest().middle()), v);
        });
        arcC = arcWhere(f0, f1, [&](const Arc& a) {
            return distance(circle.at(a.middle()), v) > distance(circle.at(a.rest().middle()), v);
        });
    } else if (where == On) {
        relation[1] = -1;
        relation[2] = 0;
        double ends[2];
        for (int i = 0; i < 2; ++i) {
            double far = 0;
            for (double h : hits[i])
                far = std::fabs(h) > std::fabs(far) ? h : far;
            if (!tangent[i] && far < 0) {
                fault = QStringLiteral("the measured angle opens away from a chord");
                return false;
            }
            ends[i] = dirOf(tangent[i] ? v : pointAt(i, far));
        }
        // Two chords intercept the arc away from their common end: the arc's middle against the
        // angle tells nothing where the vertex is the middle of the other arc.
        const double vertex = dirOf(v);
        if (tangent[0] || tangent[1])
            arcB = arcWhere(ends[0], ends[1], [&](const Arc& a) { return inCone(a, 1); });
        else
            arcB = arcWhere(ends[0], ends[1], [&](const Arc& a) { return !a.holds(vertex); });
        if (arcB)
            arcC = arcB->rest();
    } else {
        relation[1] = -1;
        double front[2], back[2];
        for (int i = 0; i < 2; ++i) {
            front[i] = dirOf(pointAt(i, std::max(hits[i].front(), hits[i].back())));
            back[i] = dirOf(pointAt(i, std::min(hits[i].front(), hits[i].back())));
        }
        arcB = arcWhere(front[0], front[1], [&](const Arc& a) { return inCone(a, 1); });
        arcC = arcWhere(back[0], back[1], [&](const Arc& a) { return inCone(a, -1); });
    }
    if (!arcB || !arcC) {
        fault = QStringLiteral("the intercepted arcs cannot be told from the drawing");
        return false;
    }
    return true;
}

struct NamedMeasures
{
    const std::vector<std::pair<QChar, MPoint>>& letters;
    const std::vector<MPoint>& named;
    const Circle& circle;
    MPoint v;
    MVector ray[2];
    Arc arcB;
    Arc arcC;
    double lastReach = -1;

    bool pointOf(QChar letter, MPoint& out)
    {
        for (const auto& entry : letters) {
            if (entry.first != letter)
                continue;
            double best = -1;
            for (const MPoint& p : named) {
                const double d = distance(p, entry.second);
                if (best < 0 || d < best) {
                    best = d;
                    out = p;
                }
            }
            lastReach = best;
            return best >= 0 && best < kLetterReach;
        }
        lastReach = -1;
        return false;
    }

    bool measureOf(const MMathList& line, double k[4], QString& why)
    {
        bool isArc = false;
        QString names;
        if (!readName(typedText(line), isArc, names)) {
            why = QStringLiteral("names no angle or arc: ") + typedText(line);
            return false;
        }
        MPoint p[3];
        for (int i = 0; i < names.size(); ++i) {
            if (!pointOf(names.at(i), p[i])) {
                why = QStringLiteral("the letter %1 stands beside no point (%2 away)")
                          .arg(names.at(i))
                          .arg(lastReach);
                return false;
            }
        }
        std::fill(k, k + 4, 0.0);
        if (!isArc) {
            const auto onRay = [&](const MPoint& q, int i) {
                const MVector d(v, q);
                return distance(q, v) > kOnCircle &&
                       std::fabs(d.x * ray[i].y - d.y * ray[i].x) < kOnCircle &&
                       d.x * ray[i].x + d.y * ray[i].y > 0;
            };
            const bool sides =
                (onRay(p[0], 0) && onRay(p[2], 1)) || (onRay(p[0], 1) && onRay(p[2], 0));
            if (names.size() != 3 || distance(p[1], v) > kOnCircle || !sides) {
                why = QStringLiteral("the angle %1 is not the measured angle").arg(names);
                return false;
            }
            k[0] = 1;
            return true;
        }
        for (int i = 0; i < names.size(); ++i) {
            if (!onCircle(circle, p[i])) {
                why = QStringLiteral("the arc %1 has a point off the circle").arg(names);
                return false;
            }
        }
        const double a = degreesOf(circle.o, p[0]), b = degreesOf(circle.o, p[names.size() - 1]);
        Arc arc = arcFrom(a, b);
        if (names.size() == 2) {
            if (arc.sweep > 180)
                arc = arcFrom(b, a);
        } else if (!arc.holds(degreesOf(circle.o, p[1]))) {
            arc = arcFrom(b, a);
        }
        const Arc both = sameDirection(arcB.start + arcB.sweep, arcC.start)
                             ? Arc{arcB.start, arcB.sweep + arcC.sweep}
                             : Arc{arcC.start, arcB.sweep + arcC.sweep};
        const struct
        {
            Arc arc;
            double kb, kc, constant;
        } forms[] = {{arcB, 1, 0, 0},           {arcC, 0, 1, 0}, {arcB.rest(), -1, 0, 360},
                     {arcC.rest(), 0, -1, 360}, {both, 1, 1, 0}, {both.rest(), -1, -1, 360}};
        const bool adjacent = sameDirection(arcB.start + arcB.sweep, arcC.start) ||
                              sameDirection(arcC.start + arcC.sweep, arcB.start);
        for (const auto& form : forms) {
            if (&form >= &forms[4] && !adjacent)
                break;
            if (form.arc.same(arc)) {
                k[1] = form.kb;
                k[2] = form.kc;
                k[3] = form.constant;
                return true;
            }
        }
        why = QStringLiteral("the arc %1 is not measured by the shown arcs").arg(names);
        return false;
    }
};

// Solves the equations over x, A, B, C: the relation the vertex's place gives and, where the two
// arcs make the whole circle, B + C = 360, each shown measure standing as its a x + b.
void solveShownMeasures(const Shown shown[3], const int relation[3], bool wholeCircle,
                        double value[4], bool fixed[4])
{
    std::vector<std::vector<double>> rows;
    const auto addEquation = [&](const double k[3], double constant) {
        std::vector<double> row(5, 0.0);
        row[4] = constant;
        for (int m = 0; m < 3; ++m) {
            if (shown[m].state == Shown::Known) {
                row[0] += k[m] * shown[m].a;
                row[4] -= k[m] * shown[m].b;
            } else {
                row[1 + m] += k[m];
            }
        }
        rows.push_back(row);
    };
    const double relationRow[3] = {double(relation[0]), double(relation[1]), double(relation[2])};
    addEquation(relationRow, 0);
    if (wholeCircle) {
        const double circleRow[3] = {0, 1, 1};
        addEquation(circleRow, 360);
    }
    solve(rows, value, fixed);
}

// The given line above the figure states the measure of one unlabelled intercepted arc.
bool readGivenLine(const MMathList& givenLine, NamedMeasures& names, Shown shown[3], QString& fault)
{
    double k[4];
    QString why;
    Shown given;
    if (!names.measureOf(givenLine, k, why)) {
        fault = QStringLiteral("the given line ") + why;
        return false;
    }
    const int measure = k[1] == 1 && k[2] == 0 && k[3] == 0   ? 1
                        : k[2] == 1 && k[1] == 0 && k[3] == 0 ? 2
                                                              : -1;
    if (measure < 0 || !readShown(givenLine, given) || given.state != Shown::Known ||
        shown[measure].state != Shown::Missing) {
        fault = QStringLiteral("the given line does not give one unlabelled arc");
        return false;
    }
    shown[measure] = given;
    return true;
}

// The answer the question asks for, worked out from the solved equations: the measure the
// "Find" line names, the one measure shown as "?", or x. Every measure that follows must be the
// drawn one.
bool workOutAnswer(const Shown shown[3], double value[4], bool fixed[4], const double drawn[3],
                   const MMathList* findLine, NamedMeasures& names, double& expected,
                   bool& asksForX, QString& fault)
{
    bool hasX = false;
    int unknowns = 0, asked = -1;
    for (int m = 0; m < 3; ++m) {
        hasX = hasX || (shown[m].state == Shown::Known && std::fabs(shown[m].a) > 1e-9);
        if (shown[m].state == Shown::Unknown) {
            ++unknowns;
            asked = m;
        }
    }
    if (!hasX) {
        fixed[0] = true;
        value[0] = 0;
    }
    if (unknowns > 1 || (unknowns == 1 && (hasX || findLine))) {
        fault = QStringLiteral("more than one thing is asked");
        return false;
    }
    if (hasX && !fixed[0]) {
        fault = QStringLiteral("the shown measures do not fix x");
        return false;
    }
    // Every measure that follows is the drawn one.
    double measure[3];
    bool known[3];
    for (int m = 0; m < 3; ++m) {
        known[m] = shown[m].state == Shown::Known || fixed[1 + m];
        measure[m] =
            shown[m].state == Shown::Known ? shown[m].a * value[0] + shown[m].b : value[1 + m];
        if (known[m] && std::fabs(measure[m] - drawn[m]) > kDrawnTolerance) {
            fault = QStringLiteral("a measure comes to %1 but is drawn %2")
                        .arg(measure[m])
                        .arg(drawn[m]);
            return false;
        }
    }

    if (findLine) {
        double k[4];
        QString why;
        if (!names.measureOf(*findLine, k, why)) {
            fault = QStringLiteral("the Find line ") + why;
            return false;
        }
        double result = k[3];
        for (int m = 0; m < 3; ++m) {
            if (k[m] == 0)
                continue;
            if (!known[m]) {
                fault = QStringLiteral("the asked measure does not follow from the shown ones");
                return false;
            }
            result += k[m] * measure[m];
        }
        expected = result;
    } else if (asked >= 0) {
        if (!known[asked]) {
            fault = QStringLiteral("the unknown does not follow from the shown measures");
            return false;
        }
        expected = measure[asked];
    } else if (hasX) {
        asksForX = true;
        expected = value[0];
    } else {
        fault = QStringLiteral("nothing is asked");
        return false;
    }
    return true;
}

} // namespace

bool SecantTangentAnglesCheck::read(const MExpQuestion& question, const MGenerator&, QString& fault)
{
    return read(question.statement(), fault);
}

bool SecantTangentAnglesCheck::read(const MMathList& statement, QString& fault)
{
    m_read = false;
    m_expected = -1;
    m_asksForX = false;
    StatementLines statementLines;
    if (!readStatementLines(statement, statementLines, fault))
        return false;
    const MShape* figure = statementLines.figure;
    const MMathList* givenLine = statementLines.givenLine;
    const MMathList* findLine = statementLines.findLine;

    const CircleFigure parts = circleFigureOfTangents(*figure);
    if (!parts.circle) {
        fault = QStringLiteral("the figure has no circle");
        return false;
    }
    const Circle circle{parts.circle->center(), parts.circle->radius()};

    std::vector<Line> mains;
    std::vector<Line> others;
    if (!readTwoLines(parts, circle, mains, others, fault))
        return false;
    Vertex vertex;
    if (!readVertex(mains, circle, vertex, fault))
        return false;
    const MVector* u = vertex.u;
    const double det = vertex.det;
    const MPoint v = vertex.v;
    const Where where = vertex.where;
    const bool* tangent = vertex.tangent;

    // Which measure labels and letters there are.
    std::vector<const MLabel*> measures;
    std::vector<std::pair<QChar, MPoint>> letters;
    if (!sortLabels(parts.labels, measures, letters, fault))
        return false;

    // The measured angle: where the callout's arrow points, or the label beside V.
    const MLabel* angleLabel = nullptr;
    MVector ray[2];
    if (!readMeasuredAngle(others, measures, circle, v, u, det, where, tangent, angleLabel, ray,
                           fault))
        return false;
    const double angleA =
        std::acos(std::max(-1.0, std::min(1.0, ray[0].x * ray[1].x + ray[0].y * ray[1].y))) * 180 /
        M_PI;

    // Where each ray's line meets the circle, and the arcs the angle intercepts.
    std::vector<MPoint> points;
    std::optional<Arc> arcB, arcC;
    int relation[3];
    if (!readInterceptedArcs(circle, v, ray, tangent, where, points, arcB, arcC, relation, fault))
        return false;
    const double drawn[3] = {angleA, arcB->sweep, arcC->sweep};
    const double drawnRelation =
        relation[0] * drawn[0] + relation[1] * drawn[1] + relation[2] * drawn[2];
    if (std::fabs(drawnRelation) > kDrawnTolerance) {
        fault = QStringLiteral("the drawn angle %1 does not follow from the drawn arcs %2 and %3")
                    .arg(drawn[0])
                    .arg(drawn[1])
                    .arg(drawn[2]);
        return false;
    }
    const bool wholeCircle = std::fabs(drawn[1] + drawn[2] - 360) < kWholeDegrees;

    // The shown measures.
    Shown shown[3];
    if (!readShownMeasures(measures, angleLabel, circle, *arcB, *arcC, shown, fault))
        return false;

    // Letters name the drawn points beside them.
    std::vector<MPoint> named = points;
    named.insert(named.end(), parts.dots.begin(), parts.dots.end());
    NamedMeasures names{letters, named, circle, v, {ray[0], ray[1]}, *arcB, *arcC};

    if (givenLine && !readGivenLine(*givenLine, names, shown, fault))
        return false;

    // The equations over x, A, B, C.
    double value[4] = {0, 0, 0, 0};
    bool fixed[4] = {false, false, false, false};
    solveShownMeasures(shown, relation, wholeCircle, value, fixed);
    if (!workOutAnswer(shown, value, fixed, drawn, findLine, names, m_expected, m_asksForX, fault))
        return false;
    m_read = true;
    return true;
}

bool SecantTangentAnglesCheck::isRight(const MMathList& choice) const
{
    double value = 0;
    bool degrees = false;
    return m_read && readAnswerValue(choice, value, degrees) && degrees != m_asksForX &&
           std::fabs(value - m_expected) < 1e-6;
}

QString SecantTangentAnglesCheck::answerFormFault(const MMathList& answer) const
{
    double value = 0;
    bool degrees = false;
    if (!readAnswerValue(answer, value, degrees))
        return QStringLiteral("the answer \"%1\" is not a number").arg(typedText(answer));
    if (m_read && degrees == m_asksForX)
        return m_asksForX ? QStringLiteral("the value of x carries a degree sign")
                          : QStringLiteral("a measure without its degree sign");
    return QString();
}
