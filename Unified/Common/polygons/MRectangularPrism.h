// A right prism over a rectangle of given side lengths, turned in its plane and drawn like any
// prism.
#pragma once

#include "MPrism.h"

// The box figures of the solid-figure generators. The drawn base's sides keep the names of the
// rectangle it was made from ("<name> Intial Base Side <i>"); side 1 has length sideA, side 2
// sideB. The prism keeps the height and the centred, turned rectangle as its base polygon, so the
// edge queries of MPrism read real values. Saved as int32 version 1 and then the MPrism form.
class MRectangularPrism : public MPrism
{
    M_DECLARE_SERIAL(MRectangularPrism)

public:
    explicit MRectangularPrism(const CString& name = CString());
    // The rectangle (sideA up, sideB across) centred on the origin and turned by rotation
    // degrees; randomTilt replaces the angles by a tilt of 30..80 degrees about x.
    MRectangularPrism(double sideA, double sideB, double height, double rotation, double angleX,
                      double angleY, const CString& name, bool randomTilt);
    MRectangularPrism(const MRectangularPrism& other);
    MRectangularPrism& operator=(const MRectangularPrism& other)
    {
        assign(other);
        return *this;
    }
    ~MRectangularPrism() override;

    void serialize(CArchive& ar) override;
    MRectangularPrism* clone() const override;
};
