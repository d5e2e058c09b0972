// Random lines and slopes for the generators, and the random rearrangements and wrong lines that
// answers and answer choices are made of.
#include "MLinearEquation.h"

#include "MOrderedPair.h"
#include "RandomNumbers.h"

#include <climits>
#include <utility>

namespace {

// A redraw of a point, or a pass of relatedEquation, that keeps failing gives up here: far more
// than any range of two or more values needs.
constexpr int kMaxRedraws = 1000;

MOrderedPair integerPoint(int x, int y)
{
    return MOrderedPair(MExpression(x), MExpression(y));
}

} // namespace

MExpression randomSlope(int specialPercent)
{
    MExpression slope;
    if (percentChanceMissed(specialPercent))
        slope = MExpression(randomInt(-5, 5, true)) / MExpression(randomInt(-5, 5, true));
    else if (percentChance(50))
        slope = MExpression(1) / MExpression(0);
    else
        slope = MExpression(0);
    slope.simplify(kSimplifyExpand);
    return slope;
}

// p = (0, r) or (r1, r2); then q slanted, vertical or horizontal through p. Each "drawn again
// until" stops after kMaxRedraws draws, and the line is then 0x + 0y = 0.
MLinearEquation randomLine(MOrderedPair& p, MOrderedPair& q, int specialPercent, bool throughYAxis,
                           int range)
{
    auto coordinate = [range]() { return randomInt(-range, range); };
    int px = throughYAxis ? 0 : coordinate();
    int py = coordinate();
    int qx = 0;
    int qy = 0;
    bool found = false;
    if (percentChanceMissed(specialPercent)) {
        for (int i = 0; i < kMaxRedraws && !found; ++i) {
            qx = coordinate();
            qy = coordinate();
            found = qx != px && qy != py;
        }
    } else if (percentChance(50)) {
        if (throughYAxis) {
            px = coordinate();
            py = coordinate();
        }
        qx = px;
        for (int i = 0; i < kMaxRedraws && !found; ++i) {
            qy = coordinate();
            found = qy != py;
        }
    } else {
        qy = py;
        for (int i = 0; i < kMaxRedraws && !found; ++i) {
            qx = coordinate();
            found = qx != px;
        }
    }
    p = integerPoint(px, py);
    q = integerPoint(qx, qy);
    if (!found)
        return MLinearEquation();
    return MLinearEquation(p, q);
}

MLinearEquation randomLineEquation(int specialPercent, bool throughYAxis, int range)
{
    MOrderedPair p;
    MOrderedPair q;
    return randomLine(p, q, specialPercent, throughYAxis, range);
}

// t0 = A x, t1 = B y, t2 = -C; 40 %: all negated; 7 % each in turn: all divided by A, B or C
// (when not 0); 20 %: all times 2 or 3; t0 swapped with t_r (r in 0..2), t1 with t2 half the
// time; each of t0, t1, t2 lands on the left (+) or the right (-) side at random.
MEquation MLinearEquation::equivalentEquation() const
{
    MExpression t[3] = {MExpression(m_a) * MExpression("x"), MExpression(m_b) * MExpression("y"),
                        MExpression(long(-qint64(m_c)))};
    auto applyAll = [&t](auto op) {
        for (MExpression& term : t)
            term = op(term);
    };
    if (percentChance(40))
        applyAll([](const MExpression& e) { return -e; });
    int divisor = 0;
    if (percentChance(7) && m_a != 0)
        divisor = m_a;
    else if (percentChance(7) && m_b != 0)
        divisor = m_b;
    else if (percentChance(7) && m_c != 0)
        divisor = m_c;
    if (divisor != 0)
        applyAll([divisor](const MExpression& e) { return e / MExpression(divisor); });
    if (percentChance(20)) {
        const int factor = randomInt(2, 3);
        applyAll([factor](const MExpression& e) { return e * MExpression(factor); });
    }
    for (MExpression& term : t)
        term.simplify(kSimplifyExpand);
    t[0].separateCoefficients(0);
    t[1].separateCoefficients(0);

    const int r = randomInt(0, 2);
    if (r != 0)
        std::swap(t[0], t[r]);
    if (randomInt(1, 2) == 2)
        std::swap(t[1], t[2]);

    MExpression left(0);
    MExpression right(0);
    if (percentChance(50))
        right = -t[0];
    else
        left = t[0];
    for (int i = 1; i < 3; ++i) {
        if (percentChance(50))
            right -= t[i];
        else
            left += t[i];
    }
    left.simplify(kSimplifyDivideOut);
    right.simplify(kSimplifyDivideOut);
    left.separateCoefficients(0);
    right.separateCoefficients(0);
    return MEquation(left, right);
}

// Choices: swap A B, negate A, negate B, negate C, swap C A, swap B C, random C, random A.
// b' = ±B; c' = randomInt(-5, 5) b' or ±C; a' = random non-zero or ±A; swap A B, then swap C A;
// candidate (a', c', b') with swap B C, else (a', b', c'). Passes repeat until A or B is not 0;
// after kMaxRedraws passes a' is drawn at random, which always ends.
MLinearEquation MLinearEquation::relatedEquation(bool mode) const
{
    enum Choice
    {
        SwapAB,
        NegateA,
        NegateB,
        NegateC,
        SwapCA,
        SwapBC,
        RandomC,
        RandomA,
        ChoiceCount
    };
    bool chosen[ChoiceCount] = {};
    for (int pass = 0;; ++pass) {
        if (mode) {
            if ((m_a == 0 || m_b == 0) && percentChance(50))
                chosen[SwapAB] = true;
            if (percentChance(30)) {
                chosen[RandomA] = true;
            } else if (percentChance(47)) {
                chosen[NegateC] = true;
                chosen[NegateB] = true;
            } else if (percentChance(80)) {
                chosen[NegateC] = true;
                chosen[NegateA] = true;
                chosen[SwapCA] = true;
            }
        } else {
            const int chances[ChoiceCount] = {20, 50, 50, 50, 10, 10, 30, 30};
            for (int i = 0; i < ChoiceCount; ++i)
                chosen[i] = percentChance(chances[i]);
        }
        const bool giveUp = pass >= kMaxRedraws;
        if (giveUp)
            chosen[RandomA] = true;
        bool any = false;
        for (bool c : chosen)
            any = any || c;
        if (!any)
            continue;

        const qint64 b = chosen[NegateB] ? -qint64(m_b) : m_b;
        qint64 c = chosen[RandomC] ? randomInt(-5, 5) * b : (chosen[NegateC] ? -qint64(m_c) : m_c);
        qint64 a =
            chosen[RandomA] ? randomInt(-5, 5, true) : (chosen[NegateA] ? -qint64(m_a) : m_a);
        qint64 bb = b;
        if (chosen[SwapAB])
            std::swap(a, bb);
        if (chosen[SwapCA])
            std::swap(c, a);
        const qint64 newA = a;
        const qint64 newB = chosen[SwapBC] ? c : bb;
        const qint64 newC = chosen[SwapBC] ? bb : c;
        if (newA == 0 && newB == 0 && !giveUp)
            continue;
        if (newA == 0 && newB == 0) {
            // Only reached when every pass failed: a random non-zero A keeps the promise.
            MLinearEquation line(randomInt(-5, 5, true), qint32(m_b), qint32(m_c));
            line.normalize();
            return line;
        }
        // Negating INT_MIN or multiplying by 5 can leave 32 bits; such a candidate is redrawn.
        if (newA < INT_MIN || newA > INT_MAX || newB < INT_MIN || newB > INT_MAX ||
            newC < INT_MIN || newC > INT_MAX) {
            if (!giveUp)
                continue;
            MLinearEquation line(randomInt(-5, 5, true), 0, 0);
            line.normalize();
            return line;
        }
        MLinearEquation line{qint32(newA), qint32(newB), qint32(newC)};
        line.normalize();
        return line;
    }
}
