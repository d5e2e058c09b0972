// A right pyramid over a rectangle of given side lengths, turned in its plane and drawn like any
// pyramid.
#pragma once

#include "MPyramid.h"

// The drawn base's sides keep the names of the rectangle it was made from ("<name> Intial Base
// Side <i>"); side 1 has length sideA, side 2 sideB. The pyramid keeps the height and the
// centred, turned rectangle as its base polygon. Saved as int32 version 1 and then the MPyramid
// form.
class MRectangularPyramid : public MPyramid
{
    M_DECLARE_SERIAL(MRectangularPyramid)

public:
    explicit MRectangularPyramid(const CString& name = CString());
    MRectangularPyramid(double sideA, double sideB, double height, double rotation, double angleX,
                        const CString& name);
    MRectangularPyramid(const MRectangularPyramid& other);
    MRectangularPyramid& operator=(const MRectangularPyramid& other)
    {
        assign(other);
        return *this;
    }
    ~MRectangularPyramid() override;

    void serialize(CArchive& ar) override;
    MRectangularPyramid* clone() const override;
};
