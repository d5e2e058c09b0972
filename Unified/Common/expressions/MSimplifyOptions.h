// The options record that rides along with one run of the expression algebra.
#pragma once

#include <QtGlobal>

// Ten plain switches handed to MExpression::simplify, to the transform behind it and to the
// term's root extraction. Their meaning belongs to the transform; only the ninth is read outside
// it (MTerm::extractRoot: while set, an even root of an odd power of a letter keeps an absolute
// value). A caller that passes no record gets a default-constructed one. Copies are plain.
class MSimplifyOptions
{
public:
    static constexpr int Count = 10;

    MSimplifyOptions() = default;

    // Zero-based access; an index outside 0..9 reads 0 and writes nothing.
    qint32 option(int index) const { return index >= 0 && index < Count ? values[index] : 0; }
    void setOption(int index, qint32 value)
    {
        if (index >= 0 && index < Count)
            values[index] = value;
    }

    // The adjustments some transform operations make before they run: 607 switches to its own
    // set; 641..647 and 670 clear the eighth and ninth; 671 also the tenth; 672 also the fourth.
    void adjustForOperation(int operation);

    // Defaults in order: 1, 0, 0, 1, 0, -1, 0, 1, 1, 1.
    qint32 values[Count] = {1, 0, 0, 1, 0, -1, 0, 1, 1, 1};
};

inline void MSimplifyOptions::adjustForOperation(int operation)
{
    if (operation == 607) {
        values[0] = 0;
        values[1] = 1;
        values[2] = 1;
        values[6] = 1;
        values[4] = 600;
        values[7] = 1;
    } else if ((operation >= 641 && operation <= 647) || operation == 670) {
        values[7] = 0;
        values[8] = 0;
    } else if (operation == 671) {
        values[7] = 0;
        values[8] = 0;
        values[9] = 0;
    } else if (operation == 672) {
        values[7] = 0;
        values[8] = 0;
        values[9] = 0;
        values[3] = 0;
    }
}
