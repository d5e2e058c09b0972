// The broken line of figures: a named group whose first child, its base, is an open polyline,
// with arrowheads beyond its ends.
#pragma once

#include "MShape.h"

class MSimplePolyLine;
class MSimplePolygon;

// The group is named name + " Group" and its base name. The name-only constructor makes an empty
// base, which loading removes before it reads the saved children; after loading the base is the
// first child when that is a polyline, else there is none and every operation does nothing or
// answers null, 0 or false. Saved as the MShape form, then int32 schema 1.
class MPolyLine : public MShape
{
    M_DECLARE_SERIAL(MPolyLine)

public:
    explicit MPolyLine(const CString& name = CString());
    MPolyLine(const MPolyLine& other);
    MPolyLine& operator=(const MPolyLine& other);
    ~MPolyLine() override;

    void serialize(CArchive& ar) override;
    MPolyLine* clone() const override;

    MSimplePolyLine* baseLine() const;
    bool hasBase() const { return baseLine() != nullptr; }

    // Appends a heap copy.
    void addPoint(const MPoint& p);
    // Appends p itself; the base owns it from then on (deleted here when there is no base).
    void appendOwnedPoint(MPoint* p);
    int pointCount() const;
    bool firstPoint(MPoint& out) const;
    bool lastPoint(MPoint& out) const;
    // Drops the interior points whose angle between their neighbours is above angle (179 drops
    // the points where the line turns by less than a degree).
    void removeNearlyStraightPoints(double angle);

    // Unnamed arrowheads 1.75 line widths beyond the first (last) point, along the end piece;
    // null below two points.
    MSimplePolygon* addStartArrow(double size);
    MSimplePolygon* addEndArrow(double size);

private:
    bool m_hasBase = false;
};
