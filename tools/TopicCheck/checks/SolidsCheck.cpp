#include "SolidsCheck.h"

#include "Distances.h"
#include "FigureLeaves.h"
#include "MarkedAngles.h"
#include "MBezierFigure.h"
#include "MElementStyle.h"
#include "MExpQuestion.h"
#include "MGenerator.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPolygon.h"
#include "MShape.h"
#include "MSimpleEllipse.h"
#include "MSimpleLineSegment.h"
#include "MVerticalList.h"
#include "SolidMarks.h"
#include "StatementReader.h"
#include "Tolerances.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <vector>

namespace {

using Solid = SolidsCheck::Solid;
using Measures = SolidsCheck::Measures;

constexpr int kRed = 0xFF;

const QString kSquared = QString(QChar(0x00B2));
const QString kCubed = QString(QChar(0x00B3));

// The prompts of the five kinds of question.
const std::pair<const char*, SolidsCheck::Asked> kPrompts[] = {
    {"Name: ", SolidsCheck::Asked::Name},
    {"Find the volume: ", SolidsCheck::Asked::Volume},
    {"Find the lateral area: ", SolidsCheck::Asked::LateralArea},
    {"Find the surface area: ", SolidsCheck::Asked::SurfaceArea},
    {"Find the lateral area (if applicable) and surface area: ", SolidsCheck::Asked::BothAreas},
};

// The rounding sentences and the decimal places each asks for.
const std::pair<const char*, int> kRoundings[] = {
    {"Round your answers to the nearest hundredth, if necessary.", 2},
    {"Round your answers to the nearest tenth, if necessary.", 1},
    {"Round your answers to the nearest whole, if necessary.", 0},
};

const char* const kKeepPi = "Leave your answers in terms of [pi] for answers that contain [pi].";

bool isSet(double value)
{
    return !std::isnan(value);
}

bool isRedLine(const MLineSegment& segment)
{
    const MSimpleLineSegment* base = segment.baseSegment();
    return base && (base->style().colorRef() == kRed || segment.style().colorRef() == kRed);
}

double length(const MLineSegment& segment)
{
    return distance(segment.startPoint(), segment.endPoint());
}

// |cross product| of the unit directions: 0 for parallel sides.
double crossing(const MLineSegment& a, const MLineSegment& b)
{
    const MPoint a0 = a.startPoint(), a1 = a.endPoint(), b0 = b.startPoint(), b1 = b.endPoint();
    const double la = distance(a0, a1), lb = distance(b0, b1);
    if (la < 1e-9 || lb < 1e-9)
        return 1;
    return std::fabs((a1.x - a0.x) * (b1.y - b0.y) - (a1.y - a0.y) * (b1.x - b0.x)) / (la * lb);
}

// "12 cm", "7.5 cm" -> 12 / 7.5 and the unit, which must agree with earlier labels.
bool readLength(const QString& text, double& value, QString& unit, QString& fault)
{
    static const QRegularExpression form(QStringLiteral("^(\\d+(?:\\.\\d+)?) ([A-Za-z]+)$"));
    const QRegularExpressionMatch match = form.match(text.simplified());
    if (!match.hasMatch() || match.captured(1).toDouble() <= 0) {
        fault = QStringLiteral("a measure reads \"%1\"").arg(text);
        return false;
    }
    if (!unit.isEmpty() && unit != match.captured(2)) {
        fault = QStringLiteral("the measures use two units");
        return false;
    }
    value = match.captured(1).toDouble();
    unit = match.captured(2);
    return true;
}

// ---- Reading a drawing ----

// The parts of a drawn solid that a label can stand for.
struct Drawing
{
    const MPolygon* base = nullptr;
    const MPolygon* top = nullptr;
    std::vector<const MLineSegment*> edges;    // lateral edges, or a round solid's side lines
    std::vector<const MLineSegment*> measures; // red lines: heights, apothems, radii, ...
    std::optional<MPoint> apex;
};

// What one label stands for.
struct Shown
{
    enum Kind
    {
        Side,
        Edge,
        Measure,
        Curve
    };
    Kind kind = Side;
    int side = 0; // base side 1..n
    const MLineSegment* measure = nullptr;
    double value = 0;
};

// Every label with the segment or curve that carries it.
void collectCarried(const MShape& shape, const MGeometryElement* carrier,
                    std::vector<std::pair<const MLabel*, const MGeometryElement*>>& labels,
                    std::vector<const MLineSegment*>& segments)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* label = dynamic_cast<const MLabel*>(element)) {
            labels.emplace_back(label, carrier);
        } else if (auto* segment = dynamic_cast<const MLineSegment*>(element)) {
            if (segment->baseSegment())
                segments.push_back(segment);
            collectCarried(*segment, segment, labels, segments);
        } else if (auto* curve = dynamic_cast<const MBezierFigure*>(element)) {
            collectCarried(*curve, curve, labels, segments);
        } else if (auto* inner = dynamic_cast<const MShape*>(element)) {
            collectCarried(*inner, carrier, labels, segments);
        }
    }
}

int sideIndexOf(const MPolygon* polygon, const MGeometryElement* element)
{
    if (!polygon)
        return 0;
    for (int i = 1; i <= polygon->sideCount(); ++i) {
        if (polygon->side(i) == element)
            return i;
    }
    return 0;
}

// The part a segment is: a side of a face, an edge, a measure line; false for anything else.
bool partOf(const Drawing& drawing, const MLineSegment* segment, Shown& shown)
{
    if (int i = sideIndexOf(drawing.base, segment)) {
        shown.kind = Shown::Side;
        shown.side = i;
        return true;
    }
    if (int i = sideIndexOf(drawing.top, segment)) {
        shown.kind = Shown::Side;
        shown.side = i;
        return true;
    }
    if (std::find(drawing.edges.begin(), drawing.edges.end(), segment) != drawing.edges.end()) {
        shown.kind = Shown::Edge;
        return true;
    }
    if (std::find(drawing.measures.begin(), drawing.measures.end(), segment) !=
        drawing.measures.end()) {
        shown.kind = Shown::Measure;
        shown.measure = segment;
        return true;
    }
    return false;
}

// From the point to the segment itself, not to the line through it: a leader's tip may lie on
// the line of a side far beyond the side's ends. atEnd tells whether the segment's point nearest
// to it is one of its ends.
double distanceToPart(const MLineSegment& part, const MPoint& p, bool& atEnd)
{
    const MPoint a = part.startPoint(), b = part.endPoint();
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double squared = dx * dx + dy * dy;
    const double t =
        squared > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / squared, 0.0, 1.0) : 0;
    atEnd = t <= 0 || t >= 1;
    return distance(p, MPoint(a.x + t * dx, a.y + t * dy));
}

// How far beyond its drawn tip a leader's arrow may aim: a leader is shortened by a few dozen
// units at its arrowhead, so that the head does not cover the part it points at.
constexpr double kArrowReach = 50.0;

// The part a leader's arrow points at. The arrow aims along the leader, from the label's end
// through the tip, at a point on the part a little beyond the tip; the parts that line passes
// within reach of are the candidates. A red measure line among them wins over the solid's edges,
// which may cross it near the point the arrow aims at; then a part the line comes onto between
// its ends wins over one it only meets at an end (a diameter's leader aims at the base centre,
// where the altitude's foot also stands); otherwise the first part along the line. False when
// the arrow aims at no part.
bool partAimedAt(const Drawing& drawing, const MPoint& tail, const MPoint& tip, Shown& shown)
{
    std::vector<const MLineSegment*> parts = drawing.edges;
    parts.insert(parts.end(), drawing.measures.begin(), drawing.measures.end());
    for (const MPolygon* face : {drawing.base, drawing.top}) {
        for (int i = 1; face && i <= face->sideCount(); ++i)
            parts.push_back(face->side(i));
    }
    const double shaft = distance(tail, tip);
    const MPoint reach = shaft > 0 ? MPoint(tip.x + (tip.x - tail.x) / shaft * kArrowReach,
                                            tip.y + (tip.y - tail.y) / shaft * kArrowReach)
                                   : tip;
    // The aiming line is walked in half units.
    const int steps = int(2 * kArrowReach);
    const MLineSegment* chosen = nullptr;
    bool chosenMeasure = false;
    bool chosenAtEnd = false;
    double chosenAlong = std::numeric_limits<double>::max();
    for (const MLineSegment* part : parts) {
        if (!part)
            continue;
        // How far from the tip the aiming line first comes onto the part, and whether there.
        double along = std::numeric_limits<double>::max();
        bool atEnd = false;
        for (int step = 0; step <= steps; ++step) {
            const double t = double(step) / steps;
            const MPoint p(tip.x + (reach.x - tip.x) * t, tip.y + (reach.y - tip.y) * t);
            if (distanceToPart(*part, p, atEnd) < kSameSolidPoint) {
                along = distance(tip, p);
                break;
            }
        }
        if (along == std::numeric_limits<double>::max())
            continue;
        const bool measure = std::find(drawing.measures.begin(), drawing.measures.end(), part) !=
                             drawing.measures.end();
        const bool better =
            !chosen || (measure && !chosenMeasure) ||
            (measure == chosenMeasure &&
             ((!atEnd && chosenAtEnd) || (atEnd == chosenAtEnd && along < chosenAlong)));
        if (better) {
            chosen = part;
            chosenMeasure = measure;
            chosenAtEnd = atEnd;
            chosenAlong = along;
        }
    }
    return chosen && partOf(drawing, chosen, shown);
}

// Each label of the figure read as a number on the part it stands for.
bool readShown(const MShape& figure, Drawing& drawing, std::vector<Shown>& shown, QString& unit,
               QString& fault)
{
    std::vector<std::pair<const MLabel*, const MGeometryElement*>> labels;
    std::vector<const MLineSegment*> segments;
    collectCarried(figure, nullptr, labels, segments);
    for (const MLineSegment* segment : segments) {
        if (isRedLine(*segment) && !sideIndexOf(drawing.base, segment) &&
            !sideIndexOf(drawing.top, segment))
            drawing.measures.push_back(segment);
    }
    for (const auto& [label, carrier] : labels) {
        Shown one;
        if (!readLength(StatementReader::labelText(*label), one.value, unit, fault))
            return false;
        auto* segment = dynamic_cast<const MLineSegment*>(carrier);
        if (dynamic_cast<const MBezierFigure*>(carrier)) {
            one.kind = Shown::Curve;
        } else if (!segment) {
            fault = QStringLiteral("a label stands on no part of the solid");
            return false;
        } else if (!partOf(drawing, segment, one)) {
            // A leader: its arrow is the end away from the label.
            const MPoint at = label->anchor();
            const bool startIsTip =
                distance(segment->startPoint(), at) > distance(segment->endPoint(), at);
            const MPoint tip = startIsTip ? segment->startPoint() : segment->endPoint();
            const MPoint tail = startIsTip ? segment->endPoint() : segment->startPoint();
            if (!partAimedAt(drawing, tail, tip, one)) {
                fault = QStringLiteral("a leader points at no part of the solid");
                return false;
            }
        }
        shown.push_back(one);
    }
    return true;
}

bool nearPoint(const MPoint& a, const MPoint& b)
{
    return distance(a, b) < kSameSolidPoint;
}

// The end of a measure line away from the apex; false when neither end is at the apex.
bool footFromApex(const Drawing& drawing, const MLineSegment& line, MPoint& foot)
{
    if (!drawing.apex)
        return false;
    if (nearPoint(line.startPoint(), *drawing.apex)) {
        foot = line.endPoint();
        return true;
    }
    if (nearPoint(line.endPoint(), *drawing.apex)) {
        foot = line.startPoint();
        return true;
    }
    return false;
}

// The base side the point lies on, away from the side's ends; 0 when none.
int sideThrough(const MPolygon& base, const MPoint& point)
{
    for (int i = 1; i <= base.sideCount(); ++i) {
        const MLineSegment* side = base.side(i);
        if (side && side->distanceTo(point) < kSameSolidPoint &&
            !nearPoint(point, side->startPoint()) && !nearPoint(point, side->endPoint()))
            return i;
    }
    return 0;
}

// The labelled lengths of the base sides, 1..n (NaN where unlabelled); two labels of one side
// must agree.
bool sideLengths(const std::vector<Shown>& shown, int n, std::vector<double>& sides, QString& fault)
{
    sides.assign(n + 1, NAN);
    for (const Shown& one : shown) {
        if (one.kind != Shown::Side)
            continue;
        if (isSet(sides[one.side]) && sides[one.side] != one.value) {
            fault = QStringLiteral("side %1 shows two lengths").arg(one.side);
            return false;
        }
        sides[one.side] = one.value;
    }
    return true;
}

// Leaf segments beside a side's own line: its tick marks.
int ticksOn(const MLineSegment* side)
{
    if (!side)
        return 0;
    FigureLeaves leaves;
    collectLeaves(*side, leaves);
    return int(leaves.segments.size()) - 1;
}

// A box's base carries its right-angle marks beside its sides, and no altitude: a trapezoid
// shows its altitude, and in a naming question only marks on its sides. (The drawing is in
// perspective, so parallel sides do not stay parallel enough to tell the two apart.)
bool isBoxBase(const MPolygon& base, const Drawing& drawing)
{
    return base.sideCount() == 4 && base.count() > base.sideCount() && drawing.measures.empty();
}

// A four-sided base with tick marks and no labels: equal ticks on sides 1 and 2 mark a square.
bool squareByTicks(const MPolygon& base)
{
    return ticksOn(base.side(1)) == ticksOn(base.side(2));
}

// The one value of a kind, NaN without one; false when two differ.
bool single(const std::vector<Shown>& shown, Shown::Kind kind, double& value, QString& fault)
{
    value = NAN;
    for (const Shown& one : shown) {
        if (one.kind != kind)
            continue;
        if (isSet(value) && value != one.value) {
            fault = QStringLiteral("a solid shows two different heights or apothems");
            return false;
        }
        value = one.value;
    }
    return true;
}

// Legs of a right triangle from three sides: the two shorter, whose squares sum to the longest's.
bool rightTriangleArea(std::vector<double> sides, double& area, QString& fault)
{
    std::sort(sides.begin(), sides.end());
    if (std::fabs(sides[0] * sides[0] + sides[1] * sides[1] - sides[2] * sides[2]) > 1e-6) {
        fault = QStringLiteral("the sides %1, %2, %3 make no right triangle")
                    .arg(sides[0])
                    .arg(sides[1])
                    .arg(sides[2]);
        return false;
    }
    area = sides[0] * sides[1] / 2;
    return true;
}

bool readPrism(const MShape& figure, Drawing& drawing, Solid& solid, QString& fault)
{
    const MPolygon& base = *drawing.base;
    const int n = base.sideCount();
    for (int i = 1; i <= n; ++i) {
        auto* edge = dynamic_cast<const MLineSegment*>(figure.elementAt(i + 1));
        if (!edge) {
            fault = QStringLiteral("a prism of %1 sides lacks edge %2").arg(n).arg(i);
            return false;
        }
        drawing.edges.push_back(edge);
    }
    std::vector<Shown> shown;
    std::vector<double> sides;
    if (!readShown(figure, drawing, shown, solid.unit, fault) ||
        !sideLengths(shown, n, sides, fault))
        return false;
    double altitude = NAN;
    double curved = NAN;
    if (!single(shown, Shown::Edge, solid.height, fault) ||
        !single(shown, Shown::Measure, altitude, fault) ||
        !single(shown, Shown::Curve, curved, fault))
        return false;
    const bool labelled = !shown.empty();
    const auto allSides = [&](std::vector<double>& values) {
        values.assign(sides.begin() + 1, sides.end());
        return std::none_of(values.begin(), values.end(), [](double v) { return std::isnan(v); });
    };
    std::vector<double> values;
    if (n == 3) {
        solid.type = 1;
        if (!labelled)
            return true;
        if (!allSides(values)) {
            fault = QStringLiteral("a triangular prism leaves a base side unlabelled");
            return false;
        }
        solid.perimeter = values[0] + values[1] + values[2];
        if (!isSet(altitude))
            return rightTriangleArea(values, solid.baseArea, fault);
        // The altitude's foot lies on the side it is measured from.
        const MLineSegment* line = nullptr;
        for (const Shown& one : shown)
            line = one.kind == Shown::Measure ? one.measure : line;
        int foot = sideThrough(base, line->endPoint());
        if (!foot)
            foot = sideThrough(base, line->startPoint());
        if (!foot) {
            fault = QStringLiteral("the base altitude ends on no side of the base");
            return false;
        }
        solid.baseArea = sides[foot] * altitude / 2;
        return true;
    }
    if (n == 4 && isBoxBase(base, drawing)) {
        if (!labelled) {
            solid.type = squareByTicks(base) ? 2 : 3;
            return true;
        }
        const double a = isSet(sides[1]) ? sides[1] : sides[3];
        const double b = isSet(sides[2]) ? sides[2] : sides[4];
        if (!isSet(a) || !isSet(b) || (isSet(sides[3]) && sides[3] != a) ||
            (isSet(sides[4]) && sides[4] != b)) {
            fault = QStringLiteral("a box's base is not labelled as a rectangle");
            return false;
        }
        solid.type = a == b ? 2 : 3;
        solid.baseArea = a * b;
        solid.perimeter = 2 * (a + b);
        return true;
    }
    if (n == 4) {
        solid.type = 4;
        if (!labelled)
            return true;
        // The parallel sides are both labelled, the legs once; the sides of the pair nearer
        // parallel when both pairs are.
        const bool across =
            isSet(sides[1]) && isSet(sides[3]) &&
            (!isSet(sides[2]) || !isSet(sides[4]) ||
             crossing(*base.side(1), *base.side(3)) < crossing(*base.side(2), *base.side(4)));
        const int p1 = across ? 1 : 2, p2 = across ? 3 : 4, l1 = across ? 2 : 1,
                  l2 = across ? 4 : 3;
        const double leg = isSet(sides[l1]) ? sides[l1] : sides[l2];
        if (!isSet(sides[p1]) || !isSet(sides[p2]) || !isSet(leg) || !isSet(altitude) ||
            (isSet(sides[l1]) && isSet(sides[l2]) && sides[l1] != sides[l2])) {
            fault = QStringLiteral("a trapezoidal prism lacks a side or its altitude");
            return false;
        }
        solid.baseArea = (sides[p1] + sides[p2]) * altitude / 2;
        solid.perimeter = sides[p1] + sides[p2] + 2 * leg;
        return true;
    }
    if (n == 5 || n == 6) {
        solid.type = n;
        if (!labelled)
            return true;
        double edge = NAN;
        for (int i = 1; i <= n; ++i)
            edge = isSet(sides[i]) ? sides[i] : edge;
        const double apothem = isSet(curved) ? curved : altitude;
        if (!isSet(edge) || !isSet(apothem)) {
            fault = QStringLiteral("a regular prism lacks its edge or apothem");
            return false;
        }
        solid.baseArea = n * edge * apothem / 2;
        solid.perimeter = n * edge;
        return true;
    }
    fault = QStringLiteral("a prism over %1 sides").arg(n);
    return false;
}

// A pyramid's lateral edges (elements 1 .. n after the base) and the apex the first two share.
bool readPyramidEdges(const MShape& figure, int n, Drawing& drawing, QString& fault)
{
    for (int i = 1; i <= n; ++i) {
        auto* edge = dynamic_cast<const MLineSegment*>(figure.elementAt(i));
        if (!edge) {
            fault = QStringLiteral("a pyramid of %1 sides lacks edge %2").arg(n).arg(i);
            return false;
        }
        drawing.edges.push_back(edge);
    }
    for (const MPoint& p : {drawing.edges[0]->startPoint(), drawing.edges[0]->endPoint()}) {
        if (drawing.edges[1]->distanceTo(p) < kSameSolidPoint &&
            (nearPoint(p, drawing.edges[1]->startPoint()) ||
             nearPoint(p, drawing.edges[1]->endPoint())))
            drawing.apex = p;
    }
    if (!drawing.apex) {
        fault = QStringLiteral("a pyramid's edges meet in no apex");
        return false;
    }
    return true;
}

// What a pyramid's labels give: each base side, each side's slant height (1 .. n, NaN where
// none is shown), a base altitude or apothem, and one labelled edge and slant height of any side.
struct PyramidLabels
{
    bool labelled = false;
    std::vector<double> sides;
    std::vector<double> slants;
    double baseMeasure = NAN;
    double edge = NAN;
    double slant = NAN;
};

// The labels, the height into solid; measure lines run from the apex to a side's middle (a
// slant height) or into the base (the height), or within the base (a base altitude or apothem).
bool readPyramidLabels(const MShape& figure, Drawing& drawing, int n, Solid& solid,
                       PyramidLabels& read, QString& fault)
{
    const MPolygon& base = *drawing.base;
    std::vector<Shown> shown;
    if (!readShown(figure, drawing, shown, solid.unit, fault) ||
        !sideLengths(shown, n, read.sides, fault))
        return false;
    read.slants.assign(size_t(n + 1), NAN);
    for (const Shown& one : shown) {
        if (one.kind == Shown::Curve) {
            read.baseMeasure = one.value;
            continue;
        }
        if (one.kind == Shown::Edge) {
            fault = QStringLiteral("a pyramid's lateral edge carries a label");
            return false;
        }
        if (one.kind != Shown::Measure)
            continue;
        MPoint foot;
        if (!footFromApex(drawing, *one.measure, foot)) {
            read.baseMeasure = one.value;
        } else if (int side = sideThrough(base, foot)) {
            read.slants[side] = one.value;
        } else {
            solid.height = one.value;
        }
    }
    read.labelled = !shown.empty();
    for (int i = 1; i <= n; ++i)
        read.edge = isSet(read.sides[i]) ? read.sides[i] : read.edge;
    for (int i = 1; i <= n; ++i)
        read.slant = isSet(read.slants[i]) ? read.slants[i] : read.slant;
    return true;
}

// A triangular pyramid: every base side labelled; an equilateral base with its altitude and one
// slant height for all three faces, else a right triangle's base.
bool triangularPyramid(const PyramidLabels& read, Solid& solid, QString& fault)
{
    std::vector<double> values(read.sides.begin() + 1, read.sides.end());
    if (std::any_of(values.begin(), values.end(), [](double v) { return std::isnan(v); })) {
        fault = QStringLiteral("a triangular pyramid leaves a base side unlabelled");
        return false;
    }
    solid.perimeter = values[0] + values[1] + values[2];
    if (isSet(read.baseMeasure)) {
        if (values[0] != values[1] || values[1] != values[2] || !isSet(read.slant)) {
            fault = QStringLiteral("a triangular pyramid with a base altitude is not "
                                   "equilateral with a slant height");
            return false;
        }
        solid.baseArea = read.edge * read.baseMeasure / 2;
        solid.pyramidLateral = solid.perimeter * read.slant / 2;
        return true;
    }
    return rightTriangleArea(values, solid.baseArea, fault);
}

// A rectangular pyramid: sides 1 and 3 (length a) share a slant height, sides 2 and 4 (b) the
// other; a square shows one for all four.
bool rectangularPyramid(const PyramidLabels& read, Solid& solid, QString& fault)
{
    const std::vector<double>& sides = read.sides;
    const std::vector<double>& slants = read.slants;
    const double a = isSet(sides[1]) ? sides[1] : sides[3];
    const double b = isSet(sides[2]) ? sides[2] : sides[4];
    if (!isSet(a) || !isSet(b)) {
        fault = QStringLiteral("a rectangular pyramid's base lacks a side");
        return false;
    }
    solid.type = a == b ? 8 : 9;
    solid.baseArea = a * b;
    solid.perimeter = 2 * (a + b);
    const double la = isSet(slants[1]) ? slants[1] : slants[3];
    const double lb = isSet(slants[2]) ? slants[2] : slants[4];
    if (isSet(la) && isSet(lb))
        solid.pyramidLateral = a * la + b * lb;
    else if (a == b && isSet(read.slant))
        solid.pyramidLateral = 2 * a * read.slant;
    return true;
}

bool readPyramid(const MShape& figure, Drawing& drawing, Solid& solid, QString& fault)
{
    const MPolygon& base = *drawing.base;
    const int n = base.sideCount();
    PyramidLabels read;
    if (!readPyramidEdges(figure, n, drawing, fault) ||
        !readPyramidLabels(figure, drawing, n, solid, read, fault))
        return false;
    if (n == 3) {
        solid.type = 7;
        return !read.labelled || triangularPyramid(read, solid, fault);
    }
    if (n == 4) {
        if (!read.labelled) {
            solid.type = squareByTicks(base) ? 8 : 9;
            return true;
        }
        return rectangularPyramid(read, solid, fault);
    }
    if (n == 5 || n == 6) {
        solid.type = n + 5;
        if (!read.labelled)
            return true;
        if (!isSet(read.edge) || !isSet(read.baseMeasure)) {
            fault = QStringLiteral("a regular pyramid lacks its edge or apothem");
            return false;
        }
        solid.baseArea = n * read.edge * read.baseMeasure / 2;
        solid.perimeter = n * read.edge;
        if (isSet(read.slant))
            solid.pyramidLateral = solid.perimeter * read.slant / 2;
        return true;
    }
    fault = QStringLiteral("a pyramid over %1 sides").arg(n);
    return false;
}

// Cylinder (two ellipses apart, two side lines), cone (an ellipse, two lines to an apex) or
// sphere (two ellipses about one centre).
bool readRoundSolid(const MShape& figure, Drawing& drawing, Solid& solid, QString& fault)
{
    auto* base = dynamic_cast<const MSimpleEllipse*>(figure.elementAt(0));
    auto* second = dynamic_cast<const MSimpleEllipse*>(figure.elementAt(1));
    const bool sphere = second && nearPoint(base->center(), second->center());
    const int firstSide = sphere ? 0 : (second ? 2 : 1);
    solid.type = sphere ? 14 : (second ? 12 : 13);
    for (int i = firstSide; firstSide > 0 && i < firstSide + 2; ++i) {
        auto* line = dynamic_cast<const MLineSegment*>(figure.elementAt(i));
        if (!line) {
            fault = QStringLiteral("a round solid lacks its side lines");
            return false;
        }
        drawing.edges.push_back(line);
    }
    if (solid.type == 13) {
        for (const MPoint& p : {drawing.edges[0]->startPoint(), drawing.edges[0]->endPoint()}) {
            if (nearPoint(p, drawing.edges[1]->startPoint()) ||
                nearPoint(p, drawing.edges[1]->endPoint()))
                drawing.apex = p;
        }
    }
    std::vector<Shown> shown;
    if (!readShown(figure, drawing, shown, solid.unit, fault))
        return false;
    // The width of the round base (or equator) tells a radius from a diameter.
    const MSimpleEllipse* reference = sphere ? second : base;
    const double across = std::max(reference->horizontalDiameter(), reference->verticalDiameter());
    for (const Shown& one : shown) {
        MPoint foot;
        if (one.kind == Shown::Edge) {
            (solid.type == 13 ? solid.slantHeight : solid.height) = one.value;
        } else if (one.kind == Shown::Measure && footFromApex(drawing, *one.measure, foot)) {
            solid.height = one.value;
        } else if (one.kind == Shown::Measure) {
            const bool diameter = length(*one.measure) > 0.75 * across;
            solid.radius = diameter ? one.value / 2 : one.value;
        } else {
            fault = QStringLiteral("a round solid carries a label on no line");
            return false;
        }
    }
    return true;
}

// ---- Reading a description ----

// "12 cm" inside a sentence: the number pattern, then the unit.
const QString kLength = QStringLiteral("(\\d+(?:\\.\\d+)?) ([A-Za-z]+)");

struct Sentence
{
    int type;
    const char* pattern; // %L stands for a length with its unit, %N for a solid's name
    // What each length is, in order: h height, a b c sides, t base altitude, s the side the
    // altitude falls on, p apothem, l and m slant heights, r radius, d diameter.
    const char* roles;
};

// The sentences, as the generator writes them (misspellings included).
const Sentence kSentences[] = {
    {1, "A prism %L tall with a right triangle for a base with side lengths %L, %L, and %L.",
     "habc"},
    {1,
     "A prism measuring %L tall with a triangular base whose sides measure %L, %L, and %L. In the "
     "base, the distance from the %L side to the opposite vertex is %L.",
     "habcst"},
    {2, "A square prism measuring %L along each edge of the base and %L tall.", "ah"},
    {3, "A rectangular prism measuring %L and %L along the base and %L tall.", "abh"},
    {4,
     "A trapezoidal prism of height %L. The parallel sides of the base have lengths %L and %L. The "
     "other sides of the base are each %L. The trapezoid's altitude measures %L.",
     "hacbt"},
    {4,
     "A prism %L tall. The base is a trapezoid whose parallel sides measure %L and %L. The other "
     "sides are each %L. The altitude of the trapezoid measures %L.",
     "hacbt"},
    {5,
     "A pentagonal prism %L tall with a regular base measuring %L on each edge and an apothem "
     "of length %L.",
     "hap"},
    {6,
     "A hexagonal prism %L tall with a regular base measuring %L on each edge and an apothem of "
     "length %L.",
     "hap"},
    {7, "A pyramid %L tall with a right triangle for a base with side lengths %L, %L, and %L.",
     "habc"},
    {7,
     "A pyramid with slant height %L whose triangular base measures %L on each side. Each "
     "altitude of the base measures %L.",
     "lat"},
    {8, "A square pyramid measuring %L along each edge of the base with a height of %L.", "ah"},
    {8, "A square pyramid measuring %L along the base with a slant height of %L.", "al"},
    {9, "A rectangluar pyramid of height %L measuring %L and %L along the base.", "hab"},
    {9,
     "A rectangular pyramid measuring %L and %L along the base, with slant heights of %L and %L, "
     "respectively.",
     "ablm"},
    {10,
     "A pentagonal pyramid %L tall with a regular base measuring %L on each side and an "
     "apothem of length %L.",
     "hap"},
    {11,
     "A hexagonal pyramid %L tall with a regular base measuring %L on each side and an "
     "apothem of length %L.",
     "hap"},
    {10,
     "A pentagonal pyramid with a slant height of %L and a regular base measuring %L on each "
     "side with an apothem of %L.",
     "lap"},
    {11,
     "A hexagonal pyramid with a slant height of %L and a regular base measuring %L on each "
     "side with an apothem of %L.",
     "lap"},
    {12, "A cylinder with a radius of %L and a height of %L.", "rh"},
    {12, "A cylinder with a diameter of %L and a height of %L.", "dh"},
    {13, "A cone with radius %L and a height of %L.", "rh"},
    {13, "A cone with diameter %L and a height of %L.", "dh"},
    {13, "A cone with radius %L and a slant height of %L.", "rl"},
    {13, "A cone with diameter %L and a slant height of %L.", "dl"},
    {14, "A sphere with a radius of %L.", "r"},
    {14, "A sphere with a diameter of %L.", "d"},
};

// The solid from the lengths its sentence gives, by role.
bool solidFromRoles(int type, const std::map<char, double>& v, Solid& solid, QString& fault)
{
    const auto has = [&](char role) { return v.count(role) > 0; };
    const auto at = [&](char role) { return has(role) ? v.at(role) : NAN; };
    solid.type = type;
    solid.height = at('h');
    if (type >= 12) {
        solid.radius = has('d') ? at('d') / 2 : at('r');
        solid.slantHeight = at('l');
        return true;
    }
    const double a = at('a'), b = at('b'), c = at('c');
    switch (type) {
    case 1:
    case 7:
        if (type == 7 && has('l')) {
            solid.perimeter = 3 * a;
            solid.baseArea = a * at('t') / 2;
            solid.pyramidLateral = solid.perimeter * at('l') / 2;
            return true;
        }
        solid.perimeter = a + b + c;
        if (has('s')) {
            // The side the altitude falls on must be one of the three.
            const double s = at('s');
            if (s != a && s != b && s != c) {
                fault =
                    QStringLiteral("the altitude falls on a %1 side the base does not have").arg(s);
                return false;
            }
            solid.baseArea = s * at('t') / 2;
            return true;
        }
        return rightTriangleArea({a, b, c}, solid.baseArea, fault);
    case 2:
    case 8:
        solid.baseArea = a * a;
        solid.perimeter = 4 * a;
        solid.pyramidLateral = 2 * a * at('l');
        return true;
    case 3:
    case 9:
        solid.baseArea = a * b;
        solid.perimeter = 2 * (a + b);
        // "respectively": the first slant height on the sides of the first length.
        solid.pyramidLateral = a * at('l') + b * at('m');
        return true;
    case 4:
        solid.baseArea = (a + c) * at('t') / 2;
        solid.perimeter = a + c + 2 * b;
        return true;
    default: {
        const int n = type <= 6 ? type : type - 5;
        solid.baseArea = n * a * at('p') / 2;
        solid.perimeter = n * a;
        solid.pyramidLateral = solid.perimeter * at('l') / 2;
        return true;
    }
    }
}

} // namespace

QString SolidsCheck::solidName(int type)
{
    static const char* const names[] = {"triangular prism",
                                        "square prism",
                                        "rectangular prism",
                                        "trapezoidal prism",
                                        "pentagonal prism",
                                        "hexagonal prism",
                                        "triangular pyramid",
                                        "square pyramid",
                                        "rectangular pyramid",
                                        "pentagonal pyramid",
                                        "hexagonal pyramid",
                                        "cylinder",
                                        "cone",
                                        "sphere"};
    return type >= 1 && type <= 14 ? QString::fromLatin1(names[type - 1]) : QString();
}

SolidsCheck::Measures SolidsCheck::measuresOf(const Solid& solid)
{
    Measures m;
    const double h = solid.height, r = solid.radius;
    if (solid.type >= 1 && solid.type <= 6) {
        m.volume = solid.baseArea * h;
        m.lateralArea = solid.perimeter * h;
        m.surfaceArea = m.lateralArea + 2 * solid.baseArea;
    } else if (solid.type >= 7 && solid.type <= 11) {
        m.volume = solid.baseArea * h / 3;
        m.lateralArea = solid.pyramidLateral;
        m.surfaceArea = m.lateralArea + solid.baseArea;
    } else if (solid.type == 12) {
        m.round = true;
        m.volume = r * r * h;
        m.lateralArea = 2 * r * h;
        m.surfaceArea = m.lateralArea + 2 * r * r;
    } else if (solid.type == 13) {
        m.round = true;
        m.volume = r * r * h / 3;
        m.lateralArea = r * solid.slantHeight;
        m.surfaceArea = m.lateralArea + r * r;
    } else if (solid.type == 14) {
        m.round = true;
        m.volume = 4 * r * r * r / 3;
        m.surfaceArea = 4 * r * r;
    }
    return m;
}

bool SolidsCheck::readFigure(const MShape& figure, Solid& solid, QString& fault)
{
    solid = Solid();
    Drawing drawing;
    if (dynamic_cast<const MSimpleEllipse*>(figure.elementAt(0)))
        return readRoundSolid(figure, drawing, solid, fault);
    drawing.base = dynamic_cast<const MPolygon*>(figure.elementAt(0));
    if (!drawing.base || drawing.base->sideCount() < 3) {
        fault = QStringLiteral("the figure is no known solid");
        return false;
    }
    drawing.top = dynamic_cast<const MPolygon*>(figure.elementAt(1));
    if (drawing.top && drawing.top->sideCount() != drawing.base->sideCount()) {
        fault = QStringLiteral("a prism's faces differ in their side counts");
        return false;
    }
    return drawing.top ? readPrism(figure, drawing, solid, fault)
                       : readPyramid(figure, drawing, solid, fault);
}

bool SolidsCheck::readDescription(const QString& sentence, Solid& solid, QString& fault)
{
    solid = Solid();
    const QString text = sentence.simplified();
    for (const Sentence& s : kSentences) {
        QString pattern = QRegularExpression::escape(QString::fromLatin1(s.pattern));
        pattern.replace(QStringLiteral("\\%L"), kLength);
        const QRegularExpression form(QLatin1Char('^') + pattern + QLatin1Char('$'));
        const QRegularExpressionMatch match = form.match(text);
        if (!match.hasMatch())
            continue;
        std::map<char, double> values;
        for (int i = 0; s.roles[i]; ++i) {
            const QString unit = match.captured(2 * i + 2);
            if (!solid.unit.isEmpty() && unit != solid.unit) {
                fault = QStringLiteral("the description uses two units");
                return false;
            }
            solid.unit = unit;
            values[s.roles[i]] = match.captured(2 * i + 1).toDouble();
        }
        return solidFromRoles(s.type, values, solid, fault);
    }
    fault = QStringLiteral("the description reads \"%1\"").arg(text);
    return false;
}

bool SolidsCheck::read(const MExpQuestion& question, const MGenerator& set, QString& fault)
{
    return read(QString::fromUtf8(question.prompt().text()),
                QString::fromUtf8(set.topicDirections().text()), question.statement(), fault);
}

bool SolidsCheck::read(const QString& prompt, const QString& directions, const MMathList& statement,
                       QString& fault)
{
    m_solid = Solid();
    m_measures = Measures();
    const auto asked = std::find_if(std::begin(kPrompts), std::end(kPrompts), [&](const auto& p) {
        return prompt == QLatin1String(p.first);
    });
    if (asked == std::end(kPrompts)) {
        fault = QStringLiteral("the prompt reads \"%1\"").arg(prompt);
        return false;
    }
    m_asked = asked->second;
    m_places = -1;
    for (const auto& [sentence, places] : kRoundings) {
        if (directions.contains(QLatin1String(sentence)))
            m_places = places;
    }
    m_keepPi = directions.contains(QLatin1String(kKeepPi));
    if (m_asked != Asked::Name && m_places < 0) {
        fault = QStringLiteral("the directions ask for no rounding: ") + directions;
        return false;
    }
    const MMathObject* item = statement.count() == 1 ? statement.itemAt(0) : nullptr;
    if (item && item->shape()) {
        if (!readFigure(*item->shape(), m_solid, fault))
            return false;
    } else if (item && item->verticalList()) {
        if (m_asked == Asked::Name) {
            fault = QStringLiteral("a naming question describes its solid");
            return false;
        }
        QStringList lines;
        const MVerticalList& column = *item->verticalList();
        for (int i = 0; i < column.count(); ++i)
            lines << (column.lineAt(i) ? StatementReader::choiceText(*column.lineAt(i))
                                       : QString());
        if (!readDescription(lines.join(QLatin1Char(' ')), m_solid, fault))
            return false;
    } else {
        fault = QStringLiteral("the statement is no solid and no description");
        return false;
    }
    m_measures = measuresOf(m_solid);
    const auto needs = [&](double value, const char* what) {
        if (isSet(value))
            return true;
        fault =
            QStringLiteral("a %1 shows too little for its %2").arg(solidName(m_solid.type), what);
        return false;
    };
    switch (m_asked) {
    case Asked::Name:
        return true;
    case Asked::Volume:
        return needs(m_measures.volume, "volume");
    case Asked::LateralArea:
        if (m_solid.type == 14) {
            // A sphere has no lateral surface: asked for one anyway, its lateral area is 0.
            m_measures.lateralArea = 0;
            return true;
        }
        return needs(m_measures.lateralArea, "lateral area");
    case Asked::SurfaceArea:
        return needs(m_measures.surfaceArea, "surface area");
    case Asked::BothAreas:
        return (m_solid.type == 14 || needs(m_measures.lateralArea, "lateral area")) &&
               needs(m_measures.surfaceArea, "surface area");
    }
    return true;
}

bool SolidsCheck::readMeasure(const QString& text, const QString& power, double& value,
                              bool& pi) const
{
    // "52.5 cm³", "12π cm²", "4/3π cm³", "4π/3 cm³"; the coefficient may be a fraction or stand
    // alone.
    static const QRegularExpression form(QString::fromUtf8(
        "^(\\d+(?:\\.\\d+)?(?:\\s*/"
        "\\s*\\d+)?)?\\s*\\*?\\s*(π|PI|\\\\pi|pi)?(?:\\s*/\\s*(\\d+))?\\s+([A-Za-z]+)(²|³)$"));
    const QRegularExpressionMatch match = form.match(text.simplified());
    if (!match.hasMatch() || match.captured(5) != power || match.captured(4) != m_solid.unit)
        return false;
    pi = !match.captured(2).isEmpty();
    // A denominator after pi divides the whole coefficient.
    const double after = match.captured(3).isEmpty() ? 1 : match.captured(3).toDouble();
    if (after <= 0 || (!pi && !match.captured(3).isEmpty()))
        return false;
    const QString number = match.captured(1).remove(QLatin1Char(' '));
    if (number.isEmpty()) {
        value = 1 / after;
        return pi;
    }
    const int slash = number.indexOf(QLatin1Char('/'));
    if (slash < 0) {
        value = number.toDouble() / after;
        return true;
    }
    const double denominator = number.mid(slash + 1).toDouble();
    value = number.left(slash).toDouble() / denominator / after;
    return denominator > 0;
}

bool SolidsCheck::isRightMeasure(const QString& text, const QString& power, double expected) const
{
    double value = 0;
    bool pi = false;
    if (!readMeasure(text, power, value, pi))
        return false;
    if (m_measures.round && m_keepPi) {
        // The exact coefficient; one that does not end shows at least four places. Zero times pi
        // is plain zero.
        if (!pi && expected != 0)
            return false;
        const int dot = text.indexOf(QLatin1Char('.'));
        int shown = 0;
        while (dot >= 0 && dot + 1 + shown < text.size() && text[dot + 1 + shown].isDigit())
            ++shown;
        const double slack = shown >= 4 ? 0.5 * std::pow(10.0, -shown) + 1e-12 : 1e-9;
        return std::fabs(value - expected) <= slack * std::max(1.0, std::fabs(expected));
    }
    if (pi)
        return false;
    const double exact = m_measures.round ? expected * M_PI : expected;
    // Rounded to the places asked; a value a hair from a half may go either way.
    const double scale = std::pow(10.0, m_places);
    const double scaled = exact * scale;
    const double low = std::floor(scaled + 1e-7) / scale;
    const double nearest = std::round(scaled) / scale;
    const double tolerance = 1e-9 * std::max(1.0, std::fabs(exact));
    if (std::fabs(value - nearest) <= tolerance)
        return true;
    const double half = std::fabs(scaled - std::floor(scaled) - 0.5);
    return half < 1e-6 && (std::fabs(value - low) <= tolerance ||
                           std::fabs(value - (low + 1 / scale)) <= tolerance);
}

bool SolidsCheck::isRight(const MMathList& choice) const
{
    const QString text = StatementReader::choiceText(choice);
    switch (m_asked) {
    case Asked::Name:
        return text == solidName(m_solid.type);
    case Asked::Volume:
        return isRightMeasure(text, kCubed, m_measures.volume);
    case Asked::LateralArea:
        return isRightMeasure(text, kSquared, m_measures.lateralArea);
    case Asked::SurfaceArea:
        return isRightMeasure(text, kSquared, m_measures.surfaceArea);
    case Asked::BothAreas: {
        const QStringList parts = text.split(QLatin1Char(';'));
        if (parts.size() != 2)
            return false;
        const bool lateral = m_solid.type == 14
                                 ? parts[0].trimmed() == QLatin1String("None")
                                 : isRightMeasure(parts[0], kSquared, m_measures.lateralArea);
        return lateral && isRightMeasure(parts[1], kSquared, m_measures.surfaceArea);
    }
    }
    return false;
}

QString SolidsCheck::answerFormFault(const MMathList& answer) const
{
    if (m_asked == Asked::Name)
        return QString();
    const QString text = StatementReader::choiceText(answer);
    // Wrong choices are decimals, rounded or times pi; an answer written as a fraction stands
    // out among them.
    if (text.contains(QLatin1Char('/')))
        return QStringLiteral("a fraction among decimal choices: ") + text;
    // A rounded answer shows no more places than asked for.
    if (!(m_measures.round && m_keepPi)) {
        static const QRegularExpression places(QStringLiteral("\\.(\\d+)"));
        QRegularExpressionMatchIterator it = places.globalMatch(text);
        while (it.hasNext()) {
            if (it.next().captured(1).size() > m_places)
                return QStringLiteral("more places than asked: ") + text;
        }
    }
    return QString();
}
