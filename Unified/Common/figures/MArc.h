// The arc of figures: a named group whose first child, its base, is the arc primitive, with the
// sides that join the centre to the arc's ends.
#pragma once

#include "MShape.h"

class MLineSegment;
class MSimpleArc;

// The group is named name + " Group" and its base name. The name-only constructor makes a
// default base (all values 0), which loading removes before it reads the saved children; after
// loading the base is the first child when that is an arc, else there is none and the arc
// operations answer null. Saved as the MShape form, then int32 schema 1.
class MArc : public MShape
{
    M_DECLARE_SERIAL(MArc)

public:
    explicit MArc(const CString& name = CString());
    // The base arc orders its angles; with minor set an arc of more than 180 degrees becomes
    // the shorter arc between the same two directions.
    MArc(const MPoint& center, double radius, double startAngle, double endAngle, bool minor,
         const CString& name);
    MArc(const MArc& other);
    MArc& operator=(const MArc& other);
    ~MArc() override;

    void serialize(CArchive& ar) override;
    MArc* clone() const override;

    MSimpleArc* baseArc() const;
    bool hasBase() const { return baseArc() != nullptr; }

    // Segments from the centre to the arc's start (end) point, named with the group's name +
    // " Start Side" (" End Side"); appended. Null without a base.
    MLineSegment* addStartSide();
    MLineSegment* addEndSide();

private:
    bool m_hasBase = false;
};
