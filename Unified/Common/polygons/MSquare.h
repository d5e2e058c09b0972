// The square of figures: the rectangle whose height and width are one side length.
#pragma once

#include "MRectangle.h"

// Laid out as MRectangle(side, side). A copy inside another shape is an MRectangle (the square has
// no clone of its own). Saved as int32 version 1 followed by the MRectangle form.
class MSquare : public MRectangle
{
    M_DECLARE_SERIAL(MSquare)

public:
    // No sides.
    explicit MSquare(const CString& name = CString());
    MSquare(double side, CString name);
    MSquare(const MSquare& other);
    MSquare& operator=(const MSquare& other)
    {
        assign(other);
        return *this;
    }
    ~MSquare() override;

    void serialize(CArchive& ar) override;

    // Four brackets and 1 tick on every side.
    void markSquare(int rgb);
};
