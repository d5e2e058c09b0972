// The random circles of the circle topics: drawn under the caller's constraints and redrawn a
// bounded number of times until they fit and their coefficients stay small.

#include "MConicCircle.h"

#include "NumericHelpers.h"
#include "RandomNumbers.h"
#include "RandomTriangles.h"
#include "SimplifiedExpression.h"

#include <algorithm>
#include <cmath>

namespace {

// Enough for every constraint a topic can meet (the tightest admit a few per cent of the draws);
// an impossible one gives up after this many.
const int kMaxCircleDraws = 2000;
// This bound applies within one circle draw, so makeRandomCircleThroughPoint tries at most 2000 *
// 200 offsets before it gives up.
const int kMaxOffsetDraws = 200;

// The result is at least 2: limit 3 gives 2, limit 10 gives 9, and 2, 0 or a negative limit gives
// 19.
int limitOf(int limit)
{
    return limit <= 2 ? 19 : limit - 1;
}

// The first rule that applies: 0; a whole number in -s..s; (80 %, always without roots) a
// multiple of 1/2 in -s..s; the square root of 2..s^2. s = L - m, at least 0.
MExpression randomCentreCoordinate(int span, bool atOrigin, bool integerCenter, bool allowRoots)
{
    // Callers pass l - 3 or l - 2, which is negative or 0 for the smallest limits; the clamp then
    // puts the centre at 0 instead of asking for a reversed range.
    span = std::max(span, 0);
    if (atOrigin || span == 0)
        return MExpression(0);
    if (integerCenter)
        return MExpression(randomInt(-span, span));
    // Drawing twice the span and halving gives whole and half values alike: span 4 draws -8..8,
    // where 5 becomes 5/2 and 6 becomes 3.
    if (!allowRoots || percentChance(80))
        return simplified(MExpression(randomInt(-2 * span, 2 * span)) / MExpression(2));
    MExpression root;
    makeSquareRoot(root, MExpression(randomInt(2, span * span)));
    return simplified(root);
}

// A bound of 0 or less switches the test off. The coefficients are compared after normalising, so
// fractions count in their cleared form: centre (1/2, 0) with radius squared 1 gives F = -3/4,
// which becomes 4, -4, 4, 0, -3 with largest value 4.
bool coefficientsMet(const MConicCircle& circle, int maxCoefficient)
{
    return maxCoefficient <= 0 || circle.largestCoefficient() <= maxCoefficient;
}

// The largest whole radius that keeps a circle around (h, k) inside -limit..limit on both axes.
// Rounding the distances up keeps it on the inside: limit 9 with centre (5/2, -4) leaves 9 -
// max(3, 4) = 5.
int roomAround(int limit, const MExpression& h, const MExpression& k)
{
    double hv = 0.0, kv = 0.0;
    h.evaluate(hv);
    k.evaluate(kv);
    return limit - std::max(ceilToInt(std::fabs(hv)), ceilToInt(std::fabs(kv)));
}

// Stays exact and takes no root, because setCenterAndRadiusSquared wants the square of the radius.
MExpression squaredDistance(const MExpression& x1, const MExpression& y1, const MExpression& x2,
                            const MExpression& y2)
{
    return simplified((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

} // namespace

// The radius is drawn from the room the centre leaves, so the circle lies within -l..l by
// construction and only the coefficient bound can reject a draw.
MConicCircle makeRandomCircle(int limit, bool atOrigin, bool integerCenter, bool integerRadius,
                              int maxCoefficient, bool allowRoots)
{
    const int l = limitOf(limit);
    for (int draw = 0; draw < kMaxCircleDraws; ++draw) {
        const MExpression h = randomCentreCoordinate(l - 3, atOrigin, integerCenter, allowRoots);
        const MExpression k = randomCentreCoordinate(l - 3, atOrigin, integerCenter, allowRoots);
        const int room = std::max(roomAround(l, h, k), 1);
        MExpression radiusSquared;
        if (integerRadius) {
            // The sum covers 1..room and can be neither 0 nor larger than room: for room 7 it is
            // 0..4 plus 1..3. Middle radii can arise in more ways than the extremes.
            const int r = randomInt(0, room - room / 2) + randomInt(1, room / 2);
            radiusSquared = MExpression(r * r);
        } else {
            // Any whole square up to room * room is allowed, so the radius is often a root, such
            // as the square root of 7.
            radiusSquared = MExpression(randomInt(1, room * room));
        }
        MConicCircle circle;
        circle.setCenterAndRadiusSquared(MOrderedPair(h, k), radiusSquared);
        if (coefficientsMet(circle, maxCoefficient))
            return circle;
    }
    return MConicCircle();
}

// Draws the centre first, then a whole-number step to the point; the length of that step becomes
// the radius. The argument point is written only when a circle is returned.
MConicCircle makeRandomCircleThroughPoint(MOrderedPair& point, int limit, bool atOrigin,
                                          bool integerCenter, int maxCoefficient, bool allowRoots)
{
    const int l = limitOf(limit);
    for (int draw = 0; draw < kMaxCircleDraws; ++draw) {
        const MExpression h = randomCentreCoordinate(l - 2, atOrigin, integerCenter, allowRoots);
        const MExpression k = randomCentreCoordinate(l - 2, atOrigin, integerCenter, allowRoots);
        const int t = std::max(roomAround(l, h, k), 1);
        int dx = 0, dy = 0;
        for (int attempt = 0; attempt < kMaxOffsetDraws && dx == 0 && dy == 0; ++attempt) {
            dx = randomInt(-t, t);
            // Limits dy so that the offset stays in the disc of radius t, and the circle therefore
            // within -l..l: with t = 5 and dx = 3, v is 4 and dy lies in -4..4.
            const int v = floorToInt(std::sqrt(double(t) * t - double(dx) * dx));
            dy = randomInt(-v, v);
        }
        // A zero offset would put the point on the centre and make the radius 0, so the whole draw
        // is dropped.
        if (dx == 0 && dy == 0)
            continue;
        const MExpression px = simplified(h + MExpression(dx));
        const MExpression py = simplified(k + MExpression(dy));
        MConicCircle circle;
        circle.setCenterAndRadiusSquared(MOrderedPair(h, k), squaredDistance(h, k, px, py));
        if (coefficientsMet(circle, maxCoefficient)) {
            point = MOrderedPair(px, py);
            return circle;
        }
    }
    return MConicCircle();
}

// Draws two whole-number ends and takes their midpoint as centre. The ends are written only on
// success.
MConicCircle makeRandomCircleFromDiameter(MOrderedPair& end1, MOrderedPair& end2, int limit,
                                          bool symmetric, bool integerMidpoint, int maxCoefficient)
{
    const int l = limit < 3 ? 19 : limit - 1;
    for (int draw = 0; draw < kMaxCircleDraws; ++draw) {
        const int x1 = randomInt(-l, l), y1 = randomInt(-l, l);
        // Reflecting the first end through the origin makes the midpoint (0, 0).
        const int x2 = symmetric ? -x1 : randomInt(-l, l);
        const int y2 = symmetric ? -y1 : randomInt(-l, l);
        if (x1 == x2 && y1 == y2)
            continue;
        // The sum of two whole numbers is even exactly when their parities agree: 3 and 5 have
        // midpoint 4, but 3 and 4 have 7/2. Symmetric ends pass in every case.
        if (integerMidpoint && (!sameParity(x1, x2) || !sameParity(y1, y2)))
            continue;
        const MExpression h = simplified(MExpression(x1 + x2) / MExpression(2));
        const MExpression k = simplified(MExpression(y1 + y2) / MExpression(2));
        MConicCircle circle;
        circle.setCenterAndRadiusSquared(MOrderedPair(h, k),
                                         squaredDistance(h, k, MExpression(x2), MExpression(y2)));
        // Ends inside -l..l do not keep the circle there: for l = 5, ends (-5, 5) and (5, 5) give
        // centre (0, 5) and radius 5, reaching y = 10. The test includes a margin of 1, so the
        // circle itself may extend to l + 1.
        if (circle.fitsOnSquareGraph(l + 2) && coefficientsMet(circle, maxCoefficient)) {
            end1 = MOrderedPair(MExpression(x1), MExpression(y1));
            end2 = MOrderedPair(MExpression(x2), MExpression(y2));
            return circle;
        }
    }
    return MConicCircle();
}

// For (3, 4) the candidates are (±3, ±4) and (±4, ±3), all at distance 5. The pair (c, e) must lie
// at the same distance as (a, b), which is not checked here; otherwise the three points would not
// share the intended centre.
bool pickTwoOtherOffsets(int a, int b, int c, int e, int& x1, int& y1, int& x2, int& y2)
{
    const auto sign = [](int v) { return percentChance(50) ? v : -v; };
    for (int attempt = 0; attempt < kMaxOffsetDraws; ++attempt) {
        int out[2][2];
        for (auto& o : out) {
            if (c != 0 && e != 0 && percentChance(50)) {
                o[0] = sign(c);
                o[1] = sign(e);
            } else {
                o[0] = sign(a);
                o[1] = sign(b);
            }
        }
        for (auto& o : out) {
            if (percentChance(50))
                std::swap(o[0], o[1]);
        }
        // The comparison has to follow the exchanges, since swapping (4, 3) can bring back (3, 4).
        const bool firstIsAb = out[0][0] == a && out[0][1] == b;
        const bool secondIsAb = out[1][0] == a && out[1][1] == b;
        const bool same = out[0][0] == out[1][0] && out[0][1] == out[1][1];
        if (!firstIsAb && !secondIsAb && !same) {
            x1 = out[0][0];
            y1 = out[0][1];
            x2 = out[1][0];
            y2 = out[1][1];
            return true;
        }
    }
    return false;
}

// Either draws three free points, or places three offsets of equal length around a chosen centre.
// In both cases the circle is computed back from the points, and p1, p2 and p3 are written only on
// success.
MConicCircle makeRandomCircleThroughThreePoints(MOrderedPair& p1, MOrderedPair& p2,
                                                MOrderedPair& p3, int limit, bool atOrigin,
                                                bool integerCenter, bool pythagorean,
                                                int maxCoefficient)
{
    const int l = limitOf(limit);
    const auto sign = [](int v) { return percentChance(50) ? v : -v; };
    for (int draw = 0; draw < kMaxCircleDraws; ++draw) {
        MExpression h(0), k(0);
        int offsets[3][2] = {};
        // With no wish about the centre, the offsets are the points themselves, as h and k stay 0.
        if (!atOrigin && !integerCenter && !pythagorean) {
            for (auto& o : offsets) {
                o[0] = randomInt(-l, l);
                o[1] = randomInt(-l, l);
            }
            const auto equal = [&](int i, int j) {
                return offsets[i][0] == offsets[j][0] && offsets[i][1] == offsets[j][1];
            };
            if (equal(0, 1) || equal(0, 2) || equal(1, 2))
                continue;
        } else {
            int a = 0, b = 0, c = 0, e = 0;
            if (pythagorean) {
                int p = 0, q = 0, s = 0;
                randomPythagoreanTriple(&p, &q, &s, l);
                // The limit is the same in every draw, so trying again could not help.
                if (s == 0) // no triple has its sides within the limit
                    return MConicCircle();
                if (percentChance(50))
                    std::swap(p, q);
                a = sign(p);
                b = sign(q);
                if (percentChance(50)) {
                    c = sign(s);
                } else {
                    e = sign(s);
                }
                // After the exchange (a, b) lies on an axis and (c, e) holds the legs, for example
                // (5, 0) and (3, -4), so both kinds of offset can appear. Without it one of c and
                // e is 0, and pickTwoOtherOffsets varies only (a, b).
                if (percentChance(50)) {
                    std::swap(a, c);
                    std::swap(b, e);
                }
            } else {
                a = randomInt(-l, l);
                b = randomInt(-l, l, a == 0);
            }
            if (a == 0 && b == 0)
                continue;
            int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            if (!pickTwoOtherOffsets(a, b, c, e, x1, y1, x2, y2))
                continue;
            offsets[0][0] = a;
            offsets[0][1] = b;
            offsets[1][0] = x1;
            offsets[1][1] = y1;
            offsets[2][0] = x2;
            offsets[2][1] = y2;
            if (!atOrigin) {
                const int span = std::max(l - 2, 0);
                // Half values can arise only for Pythagorean offsets, because free points without
                // a wish about the centre took the other branch.
                if (integerCenter || percentChance(90)) {
                    h = MExpression(randomInt(-span, span));
                    k = MExpression(randomInt(-span, span));
                } else {
                    h = simplified(MExpression(randomInt(-2 * span, 2 * span)) / MExpression(2));
                    k = simplified(MExpression(randomInt(-2 * span, 2 * span)) / MExpression(2));
                }
            }
        }
        MOrderedPair points[3];
        for (int i = 0; i < 3; ++i)
            points[i] = MOrderedPair(simplified(h + MExpression(offsets[i][0])),
                                     simplified(k + MExpression(offsets[i][1])));
        MConicCircle circle;
        // Only free points can fail here: three different points at equal distance from one centre
        // are never collinear.
        if (!circle.setFromThreePoints(points[0], points[1], points[2]))
            continue;
        if (circle.isValid() && circle.fitsOnSquareGraph(l + 2) &&
            coefficientsMet(circle, maxCoefficient)) {
            p1 = points[0];
            p2 = points[1];
            p3 = points[2];
            return circle;
        }
    }
    return MConicCircle();
}
