#include "RightTriangleSimilarityCheck.h"

#include "MExpQuestion.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "OneFigureStatement.h"
#include "RadicalForm.h"
#include "Tolerances.h"
#include "TriangleFigure.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace TriangleFigure;

namespace {

// Right-angle brackets, ticks and dimension bars are shorter than this.
const double kShortestLine = 300;
// A label must stand this much nearer its own piece than any other, or a reader could take it
// for another length.
const double kClearlyNearer = 20;

const MExpression* onlyExpression(const MMathList& list)
{
    return list.count() == 1 && list.itemAt(0) ? list.itemAt(0)->expression() : nullptr;
}

double angleAt(const MPoint& vertex, const MPoint& a, const MPoint& b)
{
    const double ux = a.x - vertex.x, uy = a.y - vertex.y, vx = b.x - vertex.x, vy = b.y - vertex.y;
    return std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy) * 180.0 / M_PI;
}

// Which side of the line through a and b the point lies on.
bool sideOf(const MPoint& p, const MPoint& a, const MPoint& b)
{
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) > 0;
}

MPoint footOn(const MPoint& p, const MPoint& a, const MPoint& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
    return MPoint(a.x + t * dx, a.y + t * dy);
}

using Check = RightTriangleSimilarityCheck;

// The right triangle with its altitude: the right corner r, the hypotenuse's ends a and b, the
// altitude's foot on it, and the hypotenuse's dimension line where one is drawn.
struct AltitudeFigure
{
    MPoint r;
    MPoint a;
    MPoint b;
    MPoint foot;
    bool dimensioned = false;
    std::pair<MPoint, MPoint> dimension;
};

// The triangle the long lines close, its right corner and the altitude's foot.
bool readRightTriangle(const std::vector<std::pair<MPoint, MPoint>>& lines, AltitudeFigure& f,
                       QString& fault)
{
    MPoint corners[3];
    if (!largestClosedTriangle(lines, kOnFigureLine, corners)) {
        fault = QStringLiteral("the figure is no triangle");
        return false;
    }
    int right = 0;
    double nearest = 180;
    for (int k = 0; k < 3; ++k) {
        const double off =
            std::fabs(angleAt(corners[k], corners[(k + 1) % 3], corners[(k + 2) % 3]) - 90);
        if (off < nearest) {
            nearest = off;
            right = k;
        }
    }
    if (nearest > 0.1) {
        fault = QStringLiteral("the triangle has no right angle");
        return false;
    }
    f.r = corners[right];
    f.a = corners[(right + 1) % 3];
    f.b = corners[(right + 2) % 3];
    f.foot = footOn(f.r, f.a, f.b);
    return true;
}

// The altitude drawn from the right corner to its foot, and the hypotenuse's dimension line:
// parallel to it, off it, on the far side from r (the last such line).
bool readAltitudeAndDimension(const std::vector<std::pair<MPoint, MPoint>>& lines,
                              AltitudeFigure& f, QString& fault)
{
    bool altitudeDrawn = false;
    for (const auto& line : lines) {
        const bool fromRight = distance(line.first, f.r) < kOnFigureLine ||
                               distance(line.second, f.r) < kOnFigureLine;
        const bool toFoot = distance(line.first, f.foot) < kOnFigureLine ||
                            distance(line.second, f.foot) < kOnFigureLine;
        if (fromRight && toFoot)
            altitudeDrawn = true;
        const MPoint mid((line.first.x + line.second.x) / 2, (line.first.y + line.second.y) / 2);
        if (skew(line.first, line.second, f.a, f.b) < 1e-6 &&
            distanceToLine(mid, f.a, f.b) > kOnFigureLine &&
            sideOf(mid, f.a, f.b) != sideOf(f.r, f.a, f.b)) {
            f.dimensioned = true;
            f.dimension = line;
        }
    }
    if (!altitudeDrawn) {
        fault = QStringLiteral("no altitude from the right angle to the hypotenuse");
        return false;
    }
    return true;
}

// The length a label centred at c stands by: the piece nearest to it, clearly.
bool kindOfLabel(const MPoint& c, const AltitudeFigure& f, int& kind, QString& fault)
{
    double d[Check::KindCount] = {
        distanceToSegment(c, f.r, f.a),    distanceToSegment(c, f.r, f.b),
        distanceToSegment(c, f.a, f.foot), distanceToSegment(c, f.foot, f.b),
        distanceToSegment(c, f.r, f.foot), 1e30};
    // Beyond the hypotenuse's dimension line a label gives the whole; nearer the hypotenuse, one
    // of its parts.
    if (f.dimensioned &&
        distanceToLine(c, f.a, f.b) > distanceToLine(f.dimension.first, f.a, f.b) &&
        sideOf(c, f.a, f.b) != sideOf(f.r, f.a, f.b))
        d[Check::Hypotenuse] = distanceToSegment(c, f.dimension.first, f.dimension.second);
    kind = 0;
    for (int k = 1; k < Check::KindCount; ++k) {
        if (d[k] < d[kind])
            kind = k;
    }
    for (int k = 0; k < Check::KindCount; ++k) {
        if (k != kind && d[k] < d[kind] + kClearlyNearer) {
            fault = QStringLiteral("a label stands between two lengths");
            return false;
        }
    }
    return true;
}

// Each value label by the piece it measures, one label a piece and exactly one of them x.
bool readLabels(const std::vector<const MLabel*>& labels, const AltitudeFigure& f,
                const MExpression* (&shown)[Check::KindCount], int& unknown, QString& fault)
{
    unknown = -1;
    for (const MLabel* label : labels) {
        const MExpression* value = onlyExpression(label->content());
        MPoint c;
        if (!value || !labelCentre(*label, c)) {
            fault = QStringLiteral("a label is no length");
            return false;
        }
        int kind = 0;
        if (!kindOfLabel(c, f, kind, fault))
            return false;
        if (shown[kind]) {
            fault = QStringLiteral("one length has two labels");
            return false;
        }
        shown[kind] = value;
        double number = 0;
        if (!value->evaluate(number)) {
            if (unknown >= 0) {
                fault = QStringLiteral("more than one unknown length");
                return false;
            }
            unknown = kind;
        }
    }
    if (unknown < 0) {
        fault = QStringLiteral("no length is x");
        return false;
    }
    return true;
}

// Every length, from the two parts the first two known values fix; every other shown value
// must agree with them.
bool solveLengths(const MExpression* const (&shown)[Check::KindCount], int unknown,
                  double (&lengths)[Check::KindCount], QString& fault)
{
    std::vector<int> known;
    double values[Check::KindCount] = {};
    for (int k = 0; k < Check::KindCount; ++k) {
        if (shown[k] && k != unknown) {
            if (!shown[k]->evaluate(values[k]) || values[k] <= 0) {
                fault = QStringLiteral("a shown length is not positive");
                return false;
            }
            known.push_back(k);
        }
    }
    double p = 0, q = 0;
    if (known.size() < 2 || !Check::partsFrom(Check::Kind(known[0]), values[known[0]],
                                              Check::Kind(known[1]), values[known[1]], p, q)) {
        fault = QStringLiteral("the shown lengths do not fix the triangle");
        return false;
    }
    Check::lengthsFromParts(p, q, lengths);
    for (int k : known) {
        if (std::fabs(lengths[k] - values[k]) > 1e-6 * lengths[k]) {
            fault = QStringLiteral("the shown lengths break the geometric means");
            return false;
        }
    }
    return true;
}

// Drawn to scale: every length of the figure over its value is one ratio.
bool drawnToScale(const AltitudeFigure& f, const double (&lengths)[Check::KindCount],
                  QString& fault)
{
    const double drawn[Check::KindCount] = {distance(f.r, f.a),    distance(f.r, f.b),
                                            distance(f.a, f.foot), distance(f.foot, f.b),
                                            distance(f.r, f.foot), distance(f.a, f.b)};
    const double scale = drawn[Check::Hypotenuse] / lengths[Check::Hypotenuse];
    for (int k = 0; k < Check::KindCount; ++k) {
        if (std::fabs(drawn[k] / lengths[k] - scale) > kDrawnToScale * scale) {
            fault = QStringLiteral("the figure is not drawn to the scale of its labels");
            return false;
        }
    }
    return true;
}

} // namespace

void RightTriangleSimilarityCheck::lengthsFromParts(double p, double q, double out[KindCount])
{
    const double c = p + q;
    out[PartA] = p;
    out[PartB] = q;
    out[Hypotenuse] = c;
    out[Altitude] = std::sqrt(p * q);
    out[LegA] = std::sqrt(p * c);
    out[LegB] = std::sqrt(q * c);
}

bool RightTriangleSimilarityCheck::partsFrom(Kind first, double firstValue, Kind second,
                                             double secondValue, double& p, double& q)
{
    if (first > second) {
        std::swap(first, second);
        std::swap(firstValue, secondValue);
    }
    const double u = firstValue, v = secondValue;
    if (u <= 0 || v <= 0 || first == second)
        return false;
    auto is = [&](Kind f, Kind s) { return first == f && second == s; };
    if (is(PartA, PartB)) {
        p = u;
        q = v;
    } else if (is(PartA, Hypotenuse)) {
        p = u;
        q = v - u;
    } else if (is(PartA, Altitude)) {
        p = u;
        q = v * v / u;
    } else if (is(LegA, PartA)) {
        p = v;
        q = u * u / v - v;
    } else if (is(LegA, PartB)) {
        q = v;
        p = (-v + std::sqrt(v * v + 4 * u * u)) / 2;
    } else if (is(LegA, Hypotenuse)) {
        p = u * u / v;
        q = v - p;
    } else if (is(LegA, Altitude)) {
        p = std::sqrt(std::max(0.0, u * u - v * v));
        q = p > 0 ? v * v / p : 0;
    } else if (is(LegA, LegB)) {
        const double c = std::sqrt(u * u + v * v);
        p = u * u / c;
        q = v * v / c;
    } else if (is(Altitude, Hypotenuse)) {
        return false; // which part is which stays open
    } else {
        // A pair of B's kinds is A's pair in the mirror image.
        auto mirror = [](Kind k) {
            return k == LegA    ? LegB
                   : k == LegB  ? LegA
                   : k == PartA ? PartB
                   : k == PartB ? PartA
                                : k;
        };
        if (!partsFrom(mirror(first), u, mirror(second), v, q, p))
            return false;
    }
    return p > 0 && q > 0;
}

bool RightTriangleSimilarityCheck::read(const MExpQuestion& question, const MGenerator&,
                                        QString& fault)
{
    return read(question.statement(), fault);
}

bool RightTriangleSimilarityCheck::read(const MMathList& statement, QString& fault)
{
    OneFigureStatement figure;
    if (!readOneFigureStatement(statement, figure, fault))
        return false;
    const std::vector<const MSimpleLineSegment*>& segments = figure.segments;
    const std::vector<const MLabel*>& labels = figure.labels;
    const std::vector<std::pair<MPoint, MPoint>> lines = longLines(segments, kShortestLine);
    AltitudeFigure drawn;
    const MExpression* shown[KindCount] = {};
    int unknown = -1;
    double lengths[KindCount];
    if (!readRightTriangle(lines, drawn, fault) || !readAltitudeAndDimension(lines, drawn, fault) ||
        !readLabels(labels, drawn, shown, unknown, fault) ||
        !solveLengths(shown, unknown, lengths, fault) || !drawnToScale(drawn, lengths, fault))
        return false;
    m_expected = lengths[unknown];
    return true;
}

bool RightTriangleSimilarityCheck::isRight(const MMathList& choice) const
{
    const MExpression* e = onlyExpression(choice);
    double value = 0;
    return e && e->evaluate(value) && sameValue(value, m_expected);
}

QString RightTriangleSimilarityCheck::answerFormFault(const MMathList& answer) const
{
    const MExpression* e = onlyExpression(answer);
    return e ? radicalFormFault(*e) : QStringLiteral("the answer is not one expression");
}
