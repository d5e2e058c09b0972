#include "RightTriangleSimilarityCheck.h"

#include "MExpQuestion.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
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
    const MShape* figure =
        statement.count() == 1 && statement.itemAt(0) ? statement.itemAt(0)->shape() : nullptr;
    if (!figure) {
        fault = QStringLiteral("the statement is not one figure");
        return false;
    }
    std::vector<const MSimpleLineSegment*> segments;
    std::vector<const MLabel*> labels;
    collect(*figure, segments, labels);
    const std::vector<std::pair<MPoint, MPoint>> lines = longLines(segments, kShortestLine);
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
    const MPoint r = corners[right];
    MPoint a = corners[(right + 1) % 3];
    MPoint b = corners[(right + 2) % 3];
    const MPoint foot = footOn(r, a, b);

    bool altitudeDrawn = false;
    const std::pair<MPoint, MPoint>* dimension = nullptr;
    for (const auto& line : lines) {
        const bool fromRight =
            distance(line.first, r) < kOnFigureLine || distance(line.second, r) < kOnFigureLine;
        const bool toFoot = distance(line.first, foot) < kOnFigureLine ||
                            distance(line.second, foot) < kOnFigureLine;
        if (fromRight && toFoot)
            altitudeDrawn = true;
        // The hypotenuse's dimension line: parallel to it, off it, on the far side from r.
        const MPoint mid((line.first.x + line.second.x) / 2, (line.first.y + line.second.y) / 2);
        if (skew(line.first, line.second, a, b) < 1e-6 &&
            distanceToLine(mid, a, b) > kOnFigureLine && sideOf(mid, a, b) != sideOf(r, a, b))
            dimension = &line;
    }
    if (!altitudeDrawn) {
        fault = QStringLiteral("no altitude from the right angle to the hypotenuse");
        return false;
    }

    // Each value label by the piece nearest to it.
    const MExpression* shown[KindCount] = {};
    int unknown = -1;
    for (const MLabel* label : labels) {
        const MExpression* value = onlyExpression(label->content());
        MPoint c;
        if (!value || !labelCentre(*label, c)) {
            fault = QStringLiteral("a label is no length");
            return false;
        }
        double d[KindCount] = {distanceToSegment(c, r, a),    distanceToSegment(c, r, b),
                               distanceToSegment(c, a, foot), distanceToSegment(c, foot, b),
                               distanceToSegment(c, r, foot), 1e30};
        // Beyond the hypotenuse's dimension line a label gives the whole; nearer the hypotenuse,
        // one of its parts.
        if (dimension && distanceToLine(c, a, b) > distanceToLine(dimension->first, a, b) &&
            sideOf(c, a, b) != sideOf(r, a, b))
            d[Hypotenuse] = distanceToSegment(c, dimension->first, dimension->second);
        int kind = 0;
        for (int k = 1; k < KindCount; ++k) {
            if (d[k] < d[kind])
                kind = k;
        }
        for (int k = 0; k < KindCount; ++k) {
            if (k != kind && d[k] < d[kind] + kClearlyNearer) {
                fault = QStringLiteral("a label stands between two lengths");
                return false;
            }
        }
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

    // The two parts from the first two known values; every other shown value must agree.
    std::vector<int> known;
    double values[KindCount] = {};
    for (int k = 0; k < KindCount; ++k) {
        if (shown[k] && k != unknown) {
            if (!shown[k]->evaluate(values[k]) || values[k] <= 0) {
                fault = QStringLiteral("a shown length is not positive");
                return false;
            }
            known.push_back(k);
        }
    }
    double p = 0, q = 0;
    if (known.size() < 2 ||
        !partsFrom(Kind(known[0]), values[known[0]], Kind(known[1]), values[known[1]], p, q)) {
        fault = QStringLiteral("the shown lengths do not fix the triangle");
        return false;
    }
    double lengths[KindCount];
    lengthsFromParts(p, q, lengths);
    for (int k : known) {
        if (std::fabs(lengths[k] - values[k]) > 1e-6 * lengths[k]) {
            fault = QStringLiteral("the shown lengths break the geometric means");
            return false;
        }
    }
    // Drawn to scale: every length of the figure over its value is one ratio.
    const double drawn[KindCount] = {distance(r, a),    distance(r, b),    distance(a, foot),
                                     distance(foot, b), distance(r, foot), distance(a, b)};
    const double scale = drawn[Hypotenuse] / lengths[Hypotenuse];
    for (int k = 0; k < KindCount; ++k) {
        if (std::fabs(drawn[k] / lengths[k] - scale) > kDrawnToScale * scale) {
            fault = QStringLiteral("the figure is not drawn to the scale of its labels");
            return false;
        }
    }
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
