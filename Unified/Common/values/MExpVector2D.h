// A plane vector given by its two components, <a, b>, which a figure can draw as an arrow.
#pragma once

#include "MExpVectorBase.h"
#include "MPoint.h"
#include "MVector.h"

class MLineSegment;

// Built from components, it remembers their numeric values as its tip (tail at the origin); a
// default or loaded vector has tip and tail (0, 0). Saved as the shared component form; tip and
// tail are not saved.
class MExpVector2D : public MExpVectorBase
{
    M_DECLARE_SERIAL(MExpVector2D)

public:
    MExpVector2D();
    // Copies of the components; tip = their numeric values (0 for one without a value).
    MExpVector2D(const MExpression& x, const MExpression& y);
    MExpVector2D(const MExpVector2D& other);
    MExpVector2D& operator=(const MExpVector2D& other);
    ~MExpVector2D() override;

    const MPoint& tip() const { return m_tip; }
    const MPoint& tail() const { return m_tail; }

    // The two numeric values when both components have one, else (0, 0); bothNumeric tells.
    MVector componentValues(bool* bothNumeric = nullptr) const;

    // A new arrow named "Vector" from start: to end, or, when start and end are both (0, 0),
    // along the components' direction for scale * 1000 drawing units. Line width
    // trunc(width * 10), an end arrowhead of size 1, coloured blue. The caller owns it.
    virtual MLineSegment* makeFigure(double scale, MPoint start, MPoint end, double width) const;

    void serialize(CArchive& ar) override;

private:
    MPoint m_tip;
    MPoint m_tail;
};
