#include "NetsOfSolidsCheck.h"

#include "Distances.h"
#include "MExpQuestion.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPolygon.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "MSimpleBezierFigure.h"
#include "MSimpleCircle.h"
#include "MSimpleEllipse.h"
#include "MSimpleLineSegment.h"
#include "SolidTypes.h"
#include "Tolerances.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <tuple>

namespace {

constexpr double kSameLength = 0.01;
// Measure lines (slant heights, apothems, radii) are drawn in red, 0x00BBGGRR.
constexpr int kMeasureColour = 0x0000FF;

struct Faces
{
    std::vector<std::vector<double>> polygons; // side lengths of each polygon
    int circles = 0;
    int ellipses = 0;
    int arcs = 0;
    double arcRadius = 0;
    MPoint arcCentre;
    // The drawn lines' end points, to whole units, and which pairs a line joins.
    std::vector<std::pair<qint64, qint64>> points;
    std::set<std::pair<int, int>> joined;

    int pointIndex(const MPoint& p)
    {
        const std::pair<qint64, qint64> key(std::llround(p.x), std::llround(p.y));
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (std::llabs(points[i].first - key.first) <= 1 &&
                std::llabs(points[i].second - key.second) <= 1)
                return int(i);
        }
        points.push_back(key);
        return int(points.size()) - 1;
    }
    // Triangles whose three sides are drawn lines: the lateral faces of a pyramid drawn as
    // edges from its base (or fanned round its apex).
    int triangles() const
    {
        int count = 0;
        const int n = int(points.size());
        const auto has = [this](int a, int b) {
            return joined.count({std::min(a, b), std::max(a, b)}) > 0;
        };
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                for (int c = b + 1; c < n; ++c)
                    count += has(a, b) && has(b, c) && has(a, c);
        return count;
    }
};

void visit(const MShape& shape, const std::function<void(const MGeometryElement&)>& each)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (!element)
            continue;
        each(*element);
        if (const auto* inner = dynamic_cast<const MShape*>(element))
            visit(*inner, each);
    }
}

// The lengths of the shape's direct side groups when they run end to end round a closed loop;
// empty otherwise.
std::vector<double> closedChain(const MShape& shape)
{
    std::vector<const MSimpleLineSegment*> lines;
    for (int i = 0; i < shape.count(); ++i) {
        const auto* group = dynamic_cast<const MShape*>(shape.elementAt(i));
        if (!group || !QString::fromUtf8(group->name().text()).startsWith(QLatin1String("Side ")))
            continue;
        for (int j = 0; j < group->count(); ++j) {
            if (const auto* line = dynamic_cast<const MSimpleLineSegment*>(group->elementAt(j))) {
                lines.push_back(line);
                break;
            }
        }
    }
    if (lines.size() < 3)
        return {};
    const auto meets = [](const MPoint& p, const MPoint& q) {
        return std::hypot(p.x - q.x, p.y - q.y) < 1;
    };
    std::vector<double> sides;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!meets(lines[i]->endPoint(), lines[(i + 1) % lines.size()]->startPoint()))
            return {};
        sides.push_back(lines[i]->length());
    }
    return sides;
}

Faces facesOf(const MShape& figure)
{
    Faces faces;
    const std::vector<double> outer = closedChain(figure);
    if (!outer.empty())
        faces.polygons.push_back(outer);
    visit(figure, [&faces](const MGeometryElement& element) {
        if (const auto* polygon = dynamic_cast<const MPolygon*>(&element)) {
            std::vector<double> sides;
            const int n = polygon->sideCount();
            for (int i = 1; i <= n; ++i) {
                const MPoint a = polygon->vertex(i);
                const MPoint b = polygon->vertex(i % n + 1);
                sides.push_back(std::hypot(a.x - b.x, a.y - b.y));
            }
            faces.polygons.push_back(sides);
        } else if (const auto* group = dynamic_cast<const MShape*>(&element)) {
            // A polygon copied as a plain shape still draws its sides as a closed chain.
            const std::vector<double> sides = closedChain(*group);
            if (!sides.empty())
                faces.polygons.push_back(sides);
        } else if (dynamic_cast<const MSimpleCircle*>(&element)) {
            ++faces.circles;
        } else if (dynamic_cast<const MSimpleEllipse*>(&element)) {
            ++faces.ellipses;
        } else if (const auto* arc = dynamic_cast<const MSimpleArc*>(&element)) {
            ++faces.arcs;
            faces.arcRadius = arc->radius();
            faces.arcCentre = arc->center();
        } else if (const auto* line = dynamic_cast<const MSimpleLineSegment*>(&element)) {
            const int a = faces.pointIndex(line->startPoint());
            const int b = faces.pointIndex(line->endPoint());
            if (a != b)
                faces.joined.insert({std::min(a, b), std::max(a, b)});
        }
    });
    return faces;
}

bool sameLength(double a, double b)
{
    return std::fabs(a - b) <= kSameLength * std::max(a, b);
}

// Measures read off a drawing agree with labels to within their rounding to tenths.
bool sameValues(const std::vector<double>& a, const std::vector<double>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::fabs(a[i] - b[i]) > kNetToScale * std::max(a[i], b[i]) + 0.05)
            return false;
    }
    return true;
}

bool isSquare(const std::vector<double>& sides)
{
    return sides.size() == 4 && std::all_of(sides.begin(), sides.end(),
                                            [&](double s) { return sameLength(s, sides[0]); });
}

bool congruent(std::vector<double> a, std::vector<double> b)
{
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!sameLength(a[i], b[i]))
            return false;
    }
    return true;
}

bool readNumber(const MLabel& label, double& value)
{
    bool ok = false;
    value = QString::fromUtf8(label.content().plainText().text()).trimmed().toDouble(&ok);
    return ok;
}

const MShape* figureOf(const MMathList& list)
{
    for (int i = 0; i < list.count(); ++i) {
        if (list.itemAt(i) && list.itemAt(i)->shape())
            return list.itemAt(i)->shape();
    }
    return nullptr;
}

QString textOf(const MMathList& list)
{
    return QString::fromUtf8(list.plainText().text()).trimmed();
}

} // namespace

int NetsOfSolidsCheck::family(int type)
{
    return type == 2 ? 3 : type == 8 ? 9 : type;
}

int NetsOfSolidsCheck::netKind(const MShape& net)
{
    const Faces faces = facesOf(net);
    int bySides[8] = {};
    for (const auto& sides : faces.polygons) {
        if (sides.size() >= 3 && sides.size() <= 7)
            ++bySides[sides.size()];
    }
    const int total = int(faces.polygons.size());
    const auto only = [&](int n) {
        std::vector<std::vector<double>> found;
        for (const auto& sides : faces.polygons) {
            if (int(sides.size()) == n)
                found.push_back(sides);
        }
        return found;
    };
    if (total == 0)
        return faces.circles == 1 && faces.arcs >= 1 ? 13 : 0;
    if (total == 1 && bySides[4] == 1 && faces.circles == 2)
        return 12;
    if (faces.circles || faces.arcs)
        return 0;
    // Prisms: two congruent bases and one rectangle per base edge.
    for (int n : {3, 5, 6}) {
        if (bySides[n] == 2 && bySides[4] == n && total == n + 2) {
            const auto bases = only(n);
            return congruent(bases[0], bases[1]) ? (n == 3 ? 1 : n) : 0;
        }
    }
    if (bySides[4] == 6 && total == 6) {
        const auto boxFaces = only(4);
        return std::all_of(boxFaces.begin(), boxFaces.end(), isSquare) ? 2 : 3;
    }
    // Pyramids: one base and a triangle per base edge.
    if (bySides[3] == 4 && total == 4)
        return 7;
    if (bySides[4] == 1 && bySides[3] == 4 && total == 5)
        return isSquare(only(4)[0]) ? 8 : 9;
    if (bySides[5] == 1 && bySides[3] == 5 && total == 6)
        return 10;
    if (bySides[6] == 1 && bySides[3] == 6 && total == 7)
        return 11;
    // A base whose lateral faces are drawn as lines.
    if (total == 1) {
        const int n = int(faces.polygons[0].size());
        if (n >= 4 && n <= 6 && faces.triangles() == n)
            return n == 4 ? (isSquare(faces.polygons[0]) ? 8 : 9) : n + 5;
    }
    return 0;
}

int NetsOfSolidsCheck::solidKind(const MShape& solid)
{
    const Faces faces = facesOf(solid);
    if (faces.polygons.empty())
        return faces.ellipses == 2 ? 12 : faces.ellipses == 1 ? 13 : 0;
    const int n = int(faces.polygons[0].size());
    const bool prism = faces.polygons.size() == 2 && int(faces.polygons[1].size()) == n;
    if (faces.polygons.size() > 2 || (faces.polygons.size() == 2 && !prism))
        return 0;
    switch (n) {
    case 3:
        return prism ? 1 : 7;
    case 4:
        return prism ? 3 : 9;
    case 5:
    case 6:
        return prism ? n : n + 5;
    default:
        return 0;
    }
}

std::vector<double> NetsOfSolidsCheck::labelValues(const MShape& figure)
{
    std::vector<double> values;
    visit(figure, [&values](const MGeometryElement& element) {
        double value = 0;
        if (const auto* label = dynamic_cast<const MLabel*>(&element)) {
            if (readNumber(*label, value) &&
                std::none_of(values.begin(), values.end(),
                             [&](double v) { return std::fabs(v - value) < 1e-9; }))
                values.push_back(value);
        }
    });
    std::sort(values.begin(), values.end());
    return values;
}

// A label stands on the first line of the group that holds it.
QString NetsOfSolidsCheck::proportionFault(const MShape& net)
{
    std::vector<std::pair<double, double>> measured; // label value, drawn length
    const auto readGroup = [&measured](const MShape& group) {
        const MSimpleLineSegment* line = nullptr;
        for (int i = 0; i < group.count() && !line; ++i)
            line = dynamic_cast<const MSimpleLineSegment*>(group.elementAt(i));
        if (!line)
            return;
        for (int i = 0; i < group.count(); ++i) {
            double value = 0;
            const auto* label = dynamic_cast<const MLabel*>(group.elementAt(i));
            if (label && readNumber(*label, value))
                measured.emplace_back(value, line->length());
        }
    };
    readGroup(net);
    visit(net, [&](const MGeometryElement& element) {
        if (const auto* group = dynamic_cast<const MShape*>(&element))
            readGroup(*group);
    });
    if (measured.empty())
        return QString();
    std::vector<double> scales;
    for (const auto& m : measured) {
        if (m.first <= 0)
            return QStringLiteral("label %1 is no length").arg(m.first);
        scales.push_back(m.second / m.first);
    }
    std::vector<double> sorted = scales;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    for (std::size_t i = 0; i < measured.size(); ++i) {
        if (std::fabs(scales[i] - median) > kNetToScale * median)
            return QStringLiteral("label %1 stands on a line of %2 units, %3 per unit where the "
                                  "others have %4")
                .arg(measured[i].first)
                .arg(measured[i].second, 0, 'f', 1)
                .arg(scales[i], 0, 'f', 2)
                .arg(median, 0, 'f', 2);
    }
    return QString();
}

namespace {

// Where a label stands: a base edge, the lateral length (a prism's height, a cylinder's height,
// a cone's slant side), any edge of a box (whose faces can each be the base), or a measure line.
enum Role
{
    BaseEdge = 1,
    Lateral = 2,
    BoxEdge = 4,
    MeasureLine = 8,
    SlantLine = 16
};

struct PlacedLabel
{
    double value = 0;
    double length = 0;
    bool onPolygonSide = false;
    MPoint start;
    MPoint end;
    // A label at the end of a leader curve: the leader starts beside the line it measures.
    bool onLeader = false;
    MPoint leaderStart;
    QString group;
};

// Whether the label's line starts or ends at the point: a slant height is a radius of the
// lateral sector, where the base's diameter, as long when the sector is half a disc, is not.
bool endsAt(const PlacedLabel& p, const MPoint& point)
{
    const auto near = [&](const MPoint& q) {
        return std::hypot(q.x - point.x, q.y - point.y) <= kSameLength * std::max(1.0, p.length);
    };
    return near(p.start) || near(p.end);
}

// Whether the line joins two neighbouring corners of the polygon: one of its sides, not a measure
// line (an apothem, a slant height) drawn inside it.
bool isSideOf(const MSimpleLineSegment& line, const MPolygon& polygon)
{
    const auto near = [](const MPoint& p, const MPoint& q) {
        return std::hypot(p.x - q.x, p.y - q.y) < 1;
    };
    const int n = polygon.sideCount();
    for (int i = 1; i <= n; ++i) {
        const MPoint a = polygon.vertex(i);
        const MPoint b = polygon.vertex(i % n + 1);
        if ((near(line.startPoint(), a) && near(line.endPoint(), b)) ||
            (near(line.startPoint(), b) && near(line.endPoint(), a)))
            return true;
    }
    return false;
}

// Every number label with the first line of its group, the group's name and whether that line is
// a side of the polygon holding the group.
void collectPlaced(const MShape& shape, const MPolygon* parent, std::vector<PlacedLabel>& out)
{
    const MSimpleLineSegment* line = nullptr;
    const MSimpleBezierFigure* leader = nullptr;
    for (int i = 0; i < shape.count(); ++i) {
        if (!line)
            line = dynamic_cast<const MSimpleLineSegment*>(shape.elementAt(i));
        if (!leader)
            leader = dynamic_cast<const MSimpleBezierFigure*>(shape.elementAt(i));
    }
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        double value = 0;
        if (const auto* label = dynamic_cast<const MLabel*>(element)) {
            if (readNumber(*label, value)) {
                PlacedLabel placed;
                if (!line && leader) {
                    placed.onLeader = true;
                    placed.leaderStart = leader->startPoint();
                }
                placed.value = value;
                placed.length = line ? line->length() : 0;
                placed.onPolygonSide = line && parent && isSideOf(*line, *parent);
                if (line) {
                    placed.start = line->startPoint();
                    placed.end = line->endPoint();
                }
                placed.group = QString::fromUtf8(shape.name().text());
                out.push_back(placed);
            }
        } else if (const auto* inner = dynamic_cast<const MShape*>(element)) {
            // A label on a polygon's side stands in the side's group, a child of the polygon.
            collectPlaced(*inner, dynamic_cast<const MPolygon*>(&shape), out);
        }
    }
}

bool isPyramid(int kind)
{
    return kind >= 7 && kind <= 11;
}

bool samePoint(const MPoint& p, const MPoint& q)
{
    return std::hypot(p.x - q.x, p.y - q.y) < 2;
}

// Whether p lies on the segment from a to b, within a couple of drawing units.
bool liesOn(const MPoint& p, const MPoint& a, const MPoint& b)
{
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    if (length < 1)
        return samePoint(p, a);
    const double cross = ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / length;
    const double along = ((b.x - a.x) * (p.x - a.x) + (b.y - a.y) * (p.y - a.y)) / length;
    return std::fabs(cross) < 2 && along > -2 && along < length + 2;
}

bool parallel(const MPoint& a, const MPoint& b, const MPoint& c, const MPoint& d)
{
    const double u = std::hypot(b.x - a.x, b.y - a.y);
    const double v = std::hypot(d.x - c.x, d.y - c.y);
    if (u < 1 || v < 1)
        return false;
    const double sine = ((b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x)) / (u * v);
    return std::fabs(sine) < 0.02;
}

// Every straight line the figure draws.
std::vector<std::pair<MPoint, MPoint>> drawnLines(const MShape& figure)
{
    std::vector<std::pair<MPoint, MPoint>> lines;
    visit(figure, [&lines](const MGeometryElement& element) {
        if (const auto* line = dynamic_cast<const MSimpleLineSegment*>(&element))
            lines.emplace_back(line->startPoint(), line->endPoint());
    });
    return lines;
}

// The label of the base edge a slant height's foot stands on: of the labelled base edge through
// an end of the slant line, else of a labelled base edge parallel to a drawn line through that
// end. The apex end (where most lines meet) is no foot.
double footEdgeOf(const PlacedLabel& slant, const std::vector<PlacedLabel>& placed,
                  const std::vector<int>& roles,
                  const std::vector<std::pair<MPoint, MPoint>>& lines)
{
    const auto through = [&lines](const MPoint& p) {
        int count = 0;
        for (const auto& line : lines)
            count += samePoint(line.first, p) || samePoint(line.second, p);
        return count;
    };
    for (const MPoint& foot : {slant.start, slant.end}) {
        for (std::size_t i = 0; i < placed.size(); ++i) {
            if (roles[i] == BaseEdge && liesOn(foot, placed[i].start, placed[i].end) &&
                !samePoint(foot, placed[i].start) && !samePoint(foot, placed[i].end))
                return placed[i].value;
        }
    }
    // The foot's edge may be unlabelled (or drawn in pieces): a labelled base edge parallel to a
    // line through the foot names it.
    const MPoint foot = through(slant.start) <= through(slant.end) ? slant.start : slant.end;
    for (const auto& line : lines) {
        if ((samePoint(line.first, slant.start) && samePoint(line.second, slant.end)) ||
            (samePoint(line.first, slant.end) && samePoint(line.second, slant.start)))
            continue;
        if (!liesOn(foot, line.first, line.second))
            continue;
        for (std::size_t i = 0; i < placed.size(); ++i) {
            if (roles[i] == BaseEdge &&
                parallel(line.first, line.second, placed[i].start, placed[i].end))
                return placed[i].value;
        }
    }
    return 0;
}

// The lines drawn in the measure colour (red): slant heights, apothems, radii. A shape inside a
// line's own group is that line's mark (the right angle at its foot), no measure line: on a
// short slant height the mark can come nearer to the label's leader than the line itself.
void collectMeasureLines(const MShape& shape, std::vector<std::pair<MPoint, MPoint>>& lines)
{
    const bool lineGroup = dynamic_cast<const MLineSegment*>(&shape) != nullptr;
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (const auto* line = dynamic_cast<const MSimpleLineSegment*>(element)) {
            if ((element->style().colorRef() & 0xFFFFFF) == kMeasureColour)
                lines.emplace_back(line->startPoint(), line->endPoint());
        } else if (const auto* inner = dynamic_cast<const MShape*>(element)) {
            if (!lineGroup || dynamic_cast<const MLineSegment*>(inner))
                collectMeasureLines(*inner, lines);
        }
    }
}

std::vector<std::pair<MPoint, MPoint>> measureLines(const MShape& figure)
{
    std::vector<std::pair<MPoint, MPoint>> lines;
    collectMeasureLines(figure, lines);
    return lines;
}

// A label on a leader measures the red measure line nearest to where its leader starts (any
// drawn line when the figure has no measure line).
void resolveLeaders(std::vector<PlacedLabel>& placed, const MShape& figure,
                    std::vector<std::pair<MPoint, MPoint>> lines)
{
    const auto measures = measureLines(figure);
    if (!measures.empty())
        lines = measures;
    for (PlacedLabel& p : placed) {
        if (!p.onLeader)
            continue;
        double best = 1e18;
        for (const auto& line : lines) {
            const double d = distanceToSegment(p.leaderStart, line.first, line.second);
            if (d < best) {
                best = d;
                p.start = line.first;
                p.end = line.second;
            }
        }
        p.length = std::hypot(p.end.x - p.start.x, p.end.y - p.start.y);
    }
}

// How many drawn lines end at the point.
int linesEndingAt(const MPoint& point, const std::vector<std::pair<MPoint, MPoint>>& lines)
{
    int count = 0;
    for (const auto& line : lines)
        count += samePoint(line.first, point) || samePoint(line.second, point);
    return count;
}

// A pyramid's slant height runs from a corner of the figure (the apex, or a lateral face's tip in
// a net) down to a base edge; its apothem starts at the base's centre, where no edge ends.
bool isSlantLine(const PlacedLabel& p, const std::vector<std::pair<MPoint, MPoint>>& lines)
{
    return linesEndingAt(p.start, lines) >= 3 || linesEndingAt(p.end, lines) >= 3;
}

// The roles with the slant heights' foot edges.
NetsOfSolidsCheck::Roles withFeet(const std::vector<PlacedLabel>& placed,
                                  const std::vector<int>& roles, const MShape& figure, int kind)
{
    // Every base edge of a pentagonal or hexagonal pyramid has the one label.
    const bool regular = kind == 10 || kind == 11;
    const auto lines = drawnLines(figure);
    NetsOfSolidsCheck::Roles out;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        NetsOfSolidsCheck::LabelRole role;
        role.value = placed[i].value;
        role.role = roles[i];
        if (roles[i] == SlantLine && !regular)
            role.footEdge = footEdgeOf(placed[i], placed, roles, lines);
        out.push_back(role);
    }
    return out;
}

// The side length every rectangle of a prism's net has: the prism's height.
double lateralLength(const Faces& faces)
{
    std::vector<double> common;
    bool first = true;
    for (const auto& sides : faces.polygons) {
        if (sides.size() != 4)
            continue;
        if (first) {
            common = sides;
            first = false;
            continue;
        }
        std::vector<double> kept;
        for (double c : common) {
            if (std::any_of(sides.begin(), sides.end(), [&](double s) { return sameLength(s, c); }))
                kept.push_back(c);
        }
        common = kept;
    }
    return common.empty() ? 0 : common[0];
}

} // namespace

NetsOfSolidsCheck::Roles NetsOfSolidsCheck::netRoles(const MShape& net, int kind)
{
    std::vector<PlacedLabel> placed;
    collectPlaced(net, nullptr, placed);
    const auto lines = drawnLines(net);
    resolveLeaders(placed, net, lines);
    const Faces faces = facesOf(net);
    const double lateral = lateralLength(faces);
    std::vector<int> roles;
    for (const PlacedLabel& p : placed) {
        int role = MeasureLine;
        if (kind == 2 || kind == 3)
            role = BoxEdge;
        else if (kind == 12)
            role = p.onPolygonSide ? Lateral : MeasureLine;
        else if (kind == 13)
            role = faces.arcRadius > 0 && sameLength(p.length, faces.arcRadius) &&
                           endsAt(p, faces.arcCentre)
                       ? Lateral
                       : MeasureLine;
        else if (p.onPolygonSide)
            role = (kind == 1 || kind == 5 || kind == 6) && lateral > 0 &&
                           sameLength(p.length, lateral)
                       ? Lateral
                       : BaseEdge;
        // A measure line across a lateral face (a triangle) is a slant height; one in the base
        // is its apothem.
        else if (isPyramid(kind) && isSlantLine(p, lines))
            role = SlantLine;
        roles.push_back(role);
    }
    return withFeet(placed, roles, net, kind);
}

NetsOfSolidsCheck::Roles NetsOfSolidsCheck::solidRoles(const MShape& solid, int kind)
{
    std::vector<PlacedLabel> placed;
    collectPlaced(solid, nullptr, placed);
    const auto lines = drawnLines(solid);
    resolveLeaders(placed, solid, lines);
    std::vector<int> roles;
    for (const PlacedLabel& p : placed) {
        int role = MeasureLine;
        const bool sideLine = p.group.contains(QLatin1String("Edge")) ||
                              p.group.endsWith(QLatin1String("Left Side")) ||
                              p.group.endsWith(QLatin1String("Right Side"));
        if (family(kind) == 3)
            role = BoxEdge;
        else if (p.onPolygonSide)
            role = BaseEdge;
        else if (sideLine)
            role = Lateral;
        else if (isPyramid(kind) && isSlantLine(p, lines))
            role = SlantLine;
        // A cylinder's height and a cone's slant side rise from the base; a radius or diameter
        // lies level.
        else if ((kind == 12 || kind == 13) && p.length > 0 &&
                 std::fabs(p.end.y - p.start.y) > 0.1 * std::fabs(p.end.x - p.start.x))
            role = Lateral;
        roles.push_back(role);
    }
    return withFeet(placed, roles, solid, kind);
}

bool NetsOfSolidsCheck::sameRoles(Roles a, Roles b)
{
    const auto order = [](const LabelRole& x, const LabelRole& y) {
        return std::make_tuple(x.value, x.role, x.footEdge) <
               std::make_tuple(y.value, y.role, y.footEdge);
    };
    const auto same = [](const LabelRole& x, const LabelRole& y) {
        return std::fabs(x.value - y.value) < 1e-9 && x.role == y.role &&
               std::fabs(x.footEdge - y.footEdge) < 1e-9;
    };
    // A net may repeat a label on every edge of that length; each distinct one counts once.
    for (Roles* list : {&a, &b}) {
        std::sort(list->begin(), list->end(), order);
        list->erase(std::unique(list->begin(), list->end(), same), list->end());
    }
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::fabs(a[i].value - b[i].value) > 1e-9 || a[i].role != b[i].role ||
            std::fabs(a[i].footEdge - b[i].footEdge) > 1e-9)
            return false;
    }
    return true;
}

std::vector<double> NetsOfSolidsCheck::triangleSides(const MShape& net)
{
    std::vector<PlacedLabel> placed;
    collectPlaced(net, nullptr, placed);
    std::vector<double> scales;
    for (const PlacedLabel& p : placed) {
        if (p.onPolygonSide && p.value > 0)
            scales.push_back(p.length / p.value);
    }
    const Faces faces = facesOf(net);
    const auto triangle = std::find_if(faces.polygons.begin(), faces.polygons.end(),
                                       [](const std::vector<double>& s) { return s.size() == 3; });
    if (scales.empty() || triangle == faces.polygons.end())
        return {};
    std::sort(scales.begin(), scales.end());
    const double scale = scales[scales.size() / 2];
    std::vector<double> sides;
    for (double side : *triangle)
        sides.push_back(side / scale);
    std::sort(sides.begin(), sides.end());
    return sides;
}

std::vector<double> NetsOfSolidsCheck::baseEdgeLabels(const MShape& solid, int kind)
{
    std::vector<double> values;
    for (const LabelRole& role : solidRoles(solid, kind)) {
        if (role.role == BaseEdge)
            values.push_back(role.value);
    }
    std::sort(values.begin(), values.end());
    return values;
}

bool NetsOfSolidsCheck::read(const MExpQuestion& question, const MGenerator& set, QString& fault)
{
    Q_UNUSED(set);
    const QString prompt = QString::fromUtf8(question.prompt().text());
    if (prompt.startsWith(QLatin1String("Identify")))
        m_complexity = 0;
    else if (prompt.startsWith(QLatin1String("Copy")))
        m_complexity = 1;
    else if (prompt.startsWith(QLatin1String("Sketch the net")))
        m_complexity = 2;
    else if (prompt.startsWith(QLatin1String("Sketch the solid")))
        m_complexity = 3;
    else {
        fault = QStringLiteral("unknown prompt \"%1\"").arg(prompt);
        return false;
    }
    const MMathList statement = question.statement();
    const MShape* figure = figureOf(statement);
    if (!figure) {
        fault = QStringLiteral("no figure in the statement");
        return false;
    }
    m_labels = labelValues(*figure);
    if (m_complexity == 0 || m_complexity == 3) {
        m_kind = netKind(*figure);
        if (m_kind == 0) {
            fault = QStringLiteral("the net shown folds into no solid of the topic");
            return false;
        }
        if (m_complexity == 0 && !m_labels.empty()) {
            fault = QStringLiteral("an identification net carries measurements");
            return false;
        }
        m_roles = netRoles(*figure, m_kind);
        m_triangle = m_kind == 1 ? triangleSides(*figure) : std::vector<double>();
        fault = proportionFault(*figure);
        return fault.isEmpty();
    }
    m_kind = solidKind(*figure);
    if (m_kind == 0) {
        fault = QStringLiteral("the solid shown is none of the topic");
        return false;
    }
    if (m_complexity == 1 && m_labels.empty()) {
        fault = QStringLiteral("the solid shows no measurements to copy");
        return false;
    }
    m_roles = solidRoles(*figure, m_kind);
    // A triangular base of sides 12, 12, 19 is not one of 12, 19, 19: the same lengths label both
    // nets, so only the net's triangle tells them apart.
    m_triangle = m_kind == 1 ? baseEdgeLabels(*figure, m_kind) : std::vector<double>();
    return true;
}

bool NetsOfSolidsCheck::isRight(const MMathList& choice) const
{
    if (m_complexity == 0)
        return !figureOf(choice) && textOf(choice) == QString::fromUtf8(solidName(m_kind).text());
    const MShape* figure = figureOf(choice);
    if (!figure)
        return false;
    if (m_complexity == 3) {
        const int kind = solidKind(*figure);
        return family(kind) == family(m_kind) && labelValues(*figure) == m_labels &&
               sameRoles(solidRoles(*figure, kind), m_roles) &&
               (m_triangle.empty() || sameValues(baseEdgeLabels(*figure, kind), m_triangle));
    }
    // A net of the solid shown, with the solid's measures on lines of those lengths and of the
    // same kinds: a cylinder 4 high with radius 5 is no net of one 5 high with radius 4.
    const int kind = netKind(*figure);
    if (family(kind) != family(m_kind))
        return false;
    return labelValues(*figure) == m_labels && proportionFault(*figure).isEmpty() &&
           sameRoles(netRoles(*figure, kind), m_roles) &&
           (m_triangle.size() != 3 || sameValues(triangleSides(*figure), m_triangle));
}

QString NetsOfSolidsCheck::answerFormFault(const MMathList& answer) const
{
    const bool drawn = figureOf(answer) != nullptr;
    if (m_complexity == 0 && drawn)
        return QStringLiteral("the name of a solid is text, not a figure");
    if (m_complexity > 0 && !drawn)
        return QStringLiteral("the answer is no figure");
    return QString();
}
