#include "TriangleMediansCheck.h"

#include "FigureLeaves.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MVerticalList.h"
#include "ShownText.h"
#include "Tolerances.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Drawing units (1440 an inch): how far a drawn point may sit from where it belongs.
const double kDrawnTolerance = 1.0;
// How far a letter's ink may stand from the point it names before it names none. A vertex's or a
// midpoint's letter stands just beside its point.
const double kLetterReach = 250.0;
// The centroid's letter is wedged into a free angle between the medians, about 60 degrees where
// all three are drawn, and a tall letter there (an italic Q keeps its tail and its full height)
// stands off to clear both arms, but still beside its point: one wedged deep into a narrow angle,
// as flat triangles leave them, seems to name nothing.
const double kCentroidLetterReach = 100.0;

using Point = TriangleMediansCheck::Point;

struct Segment
{
    Point a;
    Point b;
};

// A letter and the box of the ink it prints (y up).
struct Letter
{
    QString text;
    double left = 0;
    double right = 0;
    double bottom = 0;
    double top = 0;
};

// How far p lies from the letter's ink box; 0 inside it.
double gapTo(const Point& p, const Letter& letter)
{
    const double dx = std::max({letter.left - p.x, 0.0, p.x - letter.right});
    const double dy = std::max({letter.bottom - p.y, 0.0, p.y - letter.top});
    return std::hypot(dx, dy);
}

// Whether the segment passes through the letter's ink box (Liang-Barsky clipping).
bool meetsInk(const Segment& s, const Letter& letter)
{
    const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
    double low = 0, high = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.a.x - letter.left, letter.right - s.a.x, s.a.y - letter.bottom,
                         letter.top - s.a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            low = std::max(low, t);
        else
            high = std::min(high, t);
        if (low > high)
            return false;
    }
    return true;
}

double distance(const Point& p, const Point& q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

// Where p projects onto the segment, in shares of it, and how far it is from the segment's line.
double along(const Segment& s, const Point& p, double& offLine)
{
    const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
    const double length2 = dx * dx + dy * dy;
    if (length2 <= 0) {
        offLine = distance(s.a, p);
        return 0;
    }
    const double t = ((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / length2;
    offLine = std::fabs((p.x - s.a.x) * dy - (p.y - s.a.y) * dx) / std::sqrt(length2);
    return t;
}

Point lerp(const Point& p, const Point& q, double t)
{
    return {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
}

void collect(const MShape& shape, std::vector<Segment>& segments, std::vector<Letter>& labels)
{
    FigureLeaves leaves;
    collectLeaves(shape, leaves);
    for (const MSimpleLineSegment* segment : leaves.segments) {
        segments.push_back({{segment->startPoint().x, segment->startPoint().y},
                            {segment->endPoint().x, segment->endPoint().y}});
    }
    for (const MLabel* label : leaves.labels) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        if (!label->bounds(0, 0, minX, maxX, minY, maxY, true))
            continue;
        labels.push_back({QString::fromUtf8(label->content().plainText().text()).trimmed(),
                          double(minX), double(maxX), double(minY), double(maxY)});
    }
}

using ShownText::flatten;

// "AB" of a segment measure notation; empty for anything else.
QString segmentName(const MMathObject* item)
{
    if (!item || !item->shape())
        return QString();
    const QString form = QString::fromUtf8(item->shape()->manualEditText().text());
    const QString head = QStringLiteral("[measure of segment ");
    if (!form.startsWith(head) || !form.endsWith(QLatin1Char(']')))
        return QString();
    return form.mid(head.size(), form.size() - head.size() - 1);
}

// a + b x; false when the expression is not linear in x or has no value.
bool linearInX(const MExpression& e, double& a, double& b)
{
    double at0 = 0, at1 = 0, at2 = 0;
    if (!e.evaluate(at0, 'x', 0) || !e.evaluate(at1, 'x', 1) || !e.evaluate(at2, 'x', 2))
        return false;
    a = at0;
    b = at1 - at0;
    return std::fabs(at2 - (a + 2 * b)) < 1e-9 * std::max(1.0, std::fabs(at2));
}

// A median ends inside another drawn segment (the side it bisects); a side ends only at
// vertices. The medians run from the vertex to the foot.
bool sortSegments(const std::vector<Segment>& segments, std::vector<Segment>& sides,
                  std::vector<Segment>& medians, QString& fault)
{
    for (size_t i = 0; i < segments.size(); ++i) {
        bool isMedian = false;
        for (size_t j = 0; j < segments.size() && !isMedian; ++j) {
            if (i == j)
                continue;
            for (int end = 0; end < 2 && !isMedian; ++end) {
                const Point foot = end == 0 ? segments[i].a : segments[i].b;
                double off = 0;
                const double t = along(segments[j], foot, off);
                if (off < kDrawnTolerance && t > 0.05 && t < 0.95) {
                    isMedian = true;
                    medians.push_back(end == 0 ? Segment{segments[i].b, segments[i].a}
                                               : segments[i]);
                }
            }
        }
        if (!isMedian)
            sides.push_back(segments[i]);
    }
    if (sides.size() != 3 || medians.empty() || medians.size() > 3) {
        fault =
            QStringLiteral("%1 sides and %2 medians drawn").arg(sides.size()).arg(medians.size());
        return false;
    }
    return true;
}

bool readVertices(const std::vector<Segment>& sides, std::vector<Point>& vertices, QString& fault)
{
    for (const Segment& side : sides) {
        for (const Point& end : {side.a, side.b}) {
            bool known = false;
            for (const Point& v : vertices)
                known = known || distance(v, end) < kDrawnTolerance;
            if (!known)
                vertices.push_back(end);
        }
    }
    if (vertices.size() != 3) {
        fault = QStringLiteral("the sides have %1 corners").arg(vertices.size());
        return false;
    }
    return true;
}

// Each median from a vertex to the midpoint of the side between the other two.
bool checkMedians(const std::vector<Segment>& medians, const std::vector<Point>& vertices,
                  QString& fault)
{
    const auto vertexIndex = [&](const Point& p) {
        for (int k = 0; k < 3; ++k) {
            if (distance(vertices[k], p) < kDrawnTolerance)
                return k;
        }
        return -1;
    };
    std::vector<int> medianVertex;
    for (const Segment& median : medians) {
        const int v = vertexIndex(median.a);
        if (v < 0) {
            fault = QStringLiteral("a median starts at no vertex");
            return false;
        }
        for (int used : medianVertex) {
            if (used == v) {
                fault = QStringLiteral("two medians from one vertex");
                return false;
            }
        }
        medianVertex.push_back(v);
        const Point middle = lerp(vertices[(v + 1) % 3], vertices[(v + 2) % 3], 0.5);
        if (distance(middle, median.b) > kDrawnTolerance) {
            fault = QStringLiteral("a median ends %1 from the midpoint of the opposite side")
                        .arg(distance(middle, median.b));
            return false;
        }
    }
    return true;
}

// The medians meet in one point, which divides each 2 : 1 from its vertex.
bool findCentroid(const std::vector<Segment>& medians, const std::vector<Point>& vertices,
                  Point& centroid, QString& fault)
{
    centroid = Point{(vertices[0].x + vertices[1].x + vertices[2].x) / 3,
                     (vertices[0].y + vertices[1].y + vertices[2].y) / 3};
    if (medians.size() > 1) {
        const Segment& p = medians[0];
        const Segment& q = medians[1];
        const double d = (p.b.x - p.a.x) * (q.b.y - q.a.y) - (p.b.y - p.a.y) * (q.b.x - q.a.x);
        if (std::fabs(d) < 1e-9) {
            fault = QStringLiteral("two medians are parallel");
            return false;
        }
        const double t =
            ((q.a.x - p.a.x) * (q.b.y - q.a.y) - (q.a.y - p.a.y) * (q.b.x - q.a.x)) / d;
        centroid = lerp(p.a, p.b, t);
    }
    for (const Segment& median : medians) {
        if (distance(lerp(median.a, median.b, 2.0 / 3.0), centroid) > kDrawnTolerance) {
            fault = QStringLiteral("the medians do not meet at the point two thirds along each");
            return false;
        }
    }
    return true;
}

// The point the label's letter names: one letter, not named before, clear of every line, beside
// a point no other letter names (the centroid's letter closer still).
bool readLetter(const Letter& label, const std::function<bool(QChar)>& standsBefore,
                const std::vector<Segment>& segments, const std::vector<Point>& points,
                const std::vector<bool>& named, size_t& nearest, QString& fault)
{
    if (label.text.size() != 1 || !label.text.at(0).isUpper()) {
        fault = QStringLiteral("the label \"%1\" is no letter").arg(label.text);
        return false;
    }
    const QChar letter = label.text.at(0);
    if (standsBefore(letter)) {
        fault = QStringLiteral("the letter %1 stands twice").arg(letter);
        return false;
    }
    // A line through a letter's ink makes it unreadable, and leaves it unclear which side
    // of the line the letter belongs to.
    for (const Segment& line : segments) {
        if (meetsInk(line, label)) {
            fault = QStringLiteral("a line crosses the letter %1").arg(letter);
            return false;
        }
    }
    nearest = 0;
    for (size_t k = 1; k < points.size(); ++k) {
        if (gapTo(points[k], label) < gapTo(points[nearest], label))
            nearest = k;
    }
    if (gapTo(points[nearest], label) > kLetterReach || named[nearest]) {
        fault = QStringLiteral("the letter %1 names no point of its own (%2 from (%3, %4))")
                    .arg(letter)
                    .arg(gapTo(points[nearest], label))
                    .arg(points[nearest].x)
                    .arg(points[nearest].y);
        return false;
    }
    if (nearest + 1 == points.size() && gapTo(points[nearest], label) > kCentroidLetterReach) {
        fault = QStringLiteral("the letter %1 stands %2 from the centroid it names")
                    .arg(letter)
                    .arg(gapTo(points[nearest], label));
        return false;
    }
    return true;
}

} // namespace

bool TriangleMediansCheck::readFigure(const MShape& figure, QString& fault)
{
    std::vector<Segment> segments;
    std::vector<Letter> labels;
    collect(figure, segments, labels);
    std::vector<Segment> sides;
    std::vector<Segment> medians;
    std::vector<Point> vertices;
    Point centroid;
    if (!sortSegments(segments, sides, medians, fault) || !readVertices(sides, vertices, fault) ||
        !checkMedians(medians, vertices, fault) ||
        !findCentroid(medians, vertices, centroid, fault))
        return false;

    // The lines the named segments lie on: the sides, then the medians.
    std::vector<Segment> lines = sides;
    lines.insert(lines.end(), medians.begin(), medians.end());
    std::vector<Point> points = vertices;
    for (const Segment& median : medians)
        points.push_back(median.b);
    points.push_back(centroid);

    m_places.clear();
    std::vector<bool> named(points.size(), false);
    const auto standsBefore = [this](QChar letter) { return m_places.count(letter) > 0; };
    for (const Letter& label : labels) {
        size_t nearest = 0;
        if (!readLetter(label, standsBefore, segments, points, named, nearest, fault))
            return false;
        named[nearest] = true;
        std::vector<Place>& places = m_places[label.text.at(0)];
        for (size_t line = 0; line < lines.size(); ++line) {
            double off = 0;
            const double t = along(lines[line], points[nearest], off);
            if (off < kDrawnTolerance && t > -0.01 && t < 1.01) {
                // Checked above to lie at a half, a third or an end: the share is exact.
                places.push_back({int(line), std::round(t * 6) / 6});
            }
        }
    }
    return true;
}

bool TriangleMediansCheck::shareOf(const QString& name, int& line, double& share,
                                   QString& fault) const
{
    if (name.size() != 2 || !m_places.count(name.at(0)) || !m_places.count(name.at(1))) {
        fault = QStringLiteral("the segment %1 names no two lettered points").arg(name);
        return false;
    }
    for (const Place& p : m_places.at(name.at(0))) {
        for (const Place& q : m_places.at(name.at(1))) {
            if (p.line == q.line && p.at != q.at) {
                line = p.line;
                share = std::fabs(p.at - q.at);
                return true;
            }
        }
    }
    fault = QStringLiteral("the segment %1 lies on no drawn side or median").arg(name);
    return false;
}

bool TriangleMediansCheck::read(const MExpQuestion& question, const MGenerator&, QString& fault)
{
    // The items point into this copy, which lives until the end.
    const MMathList statement = question.statement();
    std::vector<const MMathObject*> items;
    flatten(statement, items);
    const MShape* figure = nullptr;
    QString asked;
    m_asksForX = false;
    bool haveAsked = false;
    std::vector<std::pair<QString, const MExpression*>> stated;
    QString pendingName;
    for (const MMathObject* item : items) {
        const QString name = segmentName(item);
        if (!name.isEmpty()) {
            if (!haveAsked) {
                asked = name;
                haveAsked = true;
            } else {
                pendingName = name;
            }
        } else if (item->shape()) {
            figure = item->shape();
        } else if (const MExpression* e = item->expression()) {
            if (!haveAsked) {
                m_asksForX = true;
                haveAsked = true;
            } else if (!pendingName.isEmpty()) {
                stated.push_back({pendingName, e});
                pendingName.clear();
            }
        }
    }
    if (!figure || !haveAsked || stated.empty() || stated.size() > 2) {
        fault = QStringLiteral("the statement is not \"Find ... if ...\" with a figure");
        return false;
    }
    if (!readFigure(*figure, fault))
        return false;

    int line = -1;
    std::vector<double> shares;
    for (const auto& s : stated) {
        int l = -1;
        double share = 0;
        if (!shareOf(s.first, l, share, fault))
            return false;
        if (line >= 0 && l != line) {
            fault = QStringLiteral("the given segments lie on different lines");
            return false;
        }
        line = l;
        shares.push_back(share);
    }
    double askedShare = 0;
    if (!m_asksForX) {
        int l = -1;
        if (!shareOf(asked, l, askedShare, fault))
            return false;
        if (l != line) {
            fault = QStringLiteral("%1 lies on another line than the given segments").arg(asked);
            return false;
        }
    }

    double a1 = 0, b1 = 0;
    if (!linearInX(*stated[0].second, a1, b1)) {
        fault = QStringLiteral("a stated length is not linear in x");
        return false;
    }
    double x = 0;
    if (stated.size() == 2) {
        double a2 = 0, b2 = 0;
        if (!linearInX(*stated[1].second, a2, b2)) {
            fault = QStringLiteral("a stated length is not linear in x");
            return false;
        }
        // Both givens measure the same whole: e1 / share1 = e2 / share2.
        const double slope = b1 / shares[0] - b2 / shares[1];
        if (std::fabs(slope) < 1e-9) {
            fault = QStringLiteral("the stated lengths fix no x");
            return false;
        }
        x = (a2 / shares[1] - a1 / shares[0]) / slope;
        if (a2 + b2 * x <= 0) {
            fault = QStringLiteral("%1 is not positive at x = %2").arg(stated[1].first).arg(x);
            return false;
        }
    } else if (m_asksForX || std::fabs(b1) > 1e-12) {
        fault = QStringLiteral("one stated length, yet x is in play");
        return false;
    }
    const double first = a1 + b1 * x;
    if (first <= 0) {
        fault = QStringLiteral("%1 is not positive at x = %2").arg(stated[0].first).arg(x);
        return false;
    }
    m_expected = m_asksForX ? x : first / shares[0] * askedShare;
    return true;
}

bool TriangleMediansCheck::isRight(const MMathList& choice) const
{
    const MExpression* e =
        choice.count() == 1 && choice.itemAt(0) ? choice.itemAt(0)->expression() : nullptr;
    double value = 0;
    return e && e->evaluate(value) && sameValue(value, m_expected);
}

QString TriangleMediansCheck::answerFormFault(const MMathList& answer) const
{
    const MExpression* e =
        answer.count() == 1 && answer.itemAt(0) ? answer.itemAt(0)->expression() : nullptr;
    if (!e)
        return QStringLiteral("the answer is not one number");
    double value = 0;
    if (!e->evaluate(value) || value <= 0)
        return QStringLiteral("the answer is no positive number");
    return QString();
}
