// One interval of a number line: its two ends and whether each belongs to it.
#pragma once

#include "CObject.h"

// Owned by a number line (MLineGraph), which draws it as a thick segment with open or closed
// end circles. Saved by class name: int32 schema 1, double low, double high, int32 low closed,
// int32 high closed.
class MInterval : public CObject
{
    M_DECLARE_SERIAL(MInterval)

public:
    // 20 to 20, both ends open: off the default line, so it is not drawn.
    MInterval();
    // Ends given the wrong way round (high < low) are swapped together with their flags.
    MInterval(int lowClosed, double low, double high, int highClosed);
    MInterval(const MInterval& other);
    MInterval& operator=(const MInterval& other);

    void ends(int& lowClosed, double& low, double& high, int& highClosed) const;
    double low() const { return m_low; }
    double high() const { return m_high; }
    bool isLowClosed() const { return m_lowClosed != 0; }
    bool isHighClosed() const { return m_highClosed != 0; }

    // Both ends exactly equal and both flags equal as truth values.
    bool isEqual(const MInterval& other) const;

    void serialize(CArchive& ar) override;

private:
    double m_high = 20.0;
    double m_low = 20.0;
    qint32 m_highClosed = 0;
    qint32 m_lowClosed = 0;
};
