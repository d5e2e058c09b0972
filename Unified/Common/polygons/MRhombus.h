// The rhombus of figures: a parallelogram whose base and slanted side are equal.
#pragma once

#include "MParallelogram.h"

// Built exactly as an MParallelogram (base equal to side for a true rhombus); a copy inside
// another shape is an MParallelogram. Saved as int32 version 1 followed by the MParallelogram
// form.
class MRhombus : public MParallelogram
{
    M_DECLARE_SERIAL(MRhombus)

public:
    // No sides.
    explicit MRhombus(const CString& name = CString());
    MRhombus(double base, double angle, double side, const CString& name);
    MRhombus(const MRhombus& other);
    MRhombus& operator=(const MRhombus& other)
    {
        assign(other);
        return *this;
    }
    ~MRhombus() override;

    void serialize(CArchive& ar) override;

    // The same number of ticks at the middle of all four sides. Hides the polygon's forms.
    void addSideTicks(int ticks, int rgb);
    // Angle 1 within percent * 90 / 100 of 90.
    bool isNearlySquare(double percent) const;
};
