/*
 * Adds to the shared component vector a numeric tip and tail and the arrow drawn for it. The
 * constructor from components evaluates them once for the tip, and later changes to a component do
 * not move it. Drawing evaluates the components afresh instead of using the tip.
 */
#include "MExpVector2D.h"

#include "CArchive.h"
#include "MLineSegment.h"
#include "MSimpleLineSegment.h"

#include <cmath>

M_IMPLEMENT_SERIAL(MExpVector2D, "CObject", 1)

namespace {

double valueOr0(const MExpression& e)
{
    double value = 0;
    return e.evaluate(value) ? value : 0;
}

} // namespace

MExpVector2D::MExpVector2D() : MExpVectorBase(2) {}

// Each coordinate falls back to 0 by itself: 3 beside a component without a value gives the tip
// (3, 0), where componentValues gives (0, 0).
MExpVector2D::MExpVector2D(const MExpression& x, const MExpression& y)
    : MExpVectorBase(2), m_tip(valueOr0(x), valueOr0(y))
{
    setComponent(1, x);
    setComponent(2, y);
}

MExpVector2D::MExpVector2D(const MExpVector2D& other)
    : MExpVectorBase(other), m_tip(other.m_tip), m_tail(other.m_tail)
{
}

MExpVector2D& MExpVector2D::operator=(const MExpVector2D& other)
{
    if (this != &other) {
        MExpVectorBase::operator=(other);
        m_tip = other.m_tip;
        m_tail = other.m_tail;
    }
    return *this;
}

MExpVector2D::~MExpVector2D() = default;

MVector MExpVector2D::componentValues(bool* bothNumeric) const
{
    double x = 0;
    double y = 0;
    // x may already be filled when y fails, so the result is taken from both or from neither.
    const bool numeric = component(1).evaluate(x) && component(2).evaluate(y);
    if (bothNumeric)
        *bothNumeric = numeric;
    return numeric ? MVector(x, y) : MVector(0, 0);
}

MLineSegment* MExpVector2D::makeFigure(double scale, MPoint start, MPoint end, double width) const
{
    MVector drawn;
    // Two origin points mean that no position was given. Then <3, 4> with scale 0.1 becomes (0.6,
    // 0.8) * 100 = (60, 80).
    if (MVector(start).isEqual(MVector()) && MVector(end).isEqual(MVector()))
        drawn = componentValues().normalized() * (scale * 1000);
    else
        drawn = MVector(start, end);
    auto* arrow = new MLineSegment(start, start + drawn, "Vector");
    if (MSimpleLineSegment* base = arrow->baseSegment()) {
        // Truncated, not rounded: a width of 0.25 gives 2.
        const double w = std::trunc(width * 10);
        // A width beyond int (or not a number) would not be a line width at all.
        base->style().setWidth(std::isfinite(w) && std::fabs(w) < 2e9 ? static_cast<int>(w) : 0);
    }
    arrow->addEndArrow(1.0, false);
    arrow->setColor(0xFF0000, nullptr, true);
    return arrow;
}

void MExpVector2D::serialize(CArchive& ar)
{
    serializeComponents(ar);
    // The record holds no tip or tail, so values from before the load must not survive it.
    if (ar.isLoading()) {
        m_tip = MPoint(0, 0);
        m_tail = MPoint(0, 0);
    }
}
