// The square of figures: the rectangle whose height and width are one side length.
#pragma once

#include "MRectangle.h"

// Laid out as MRectangle(side, side). Saved as int32 version 1 followed by the MRectangle form.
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
    MSquare* clone() const override;
};
