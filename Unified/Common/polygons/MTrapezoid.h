// The trapezoid of figures: a quadrilateral whose top (side 2) and bottom (side 4) are parallel,
// built from the measures the trapezoid and area topics work with, with its marks, altitudes,
// midsegment and diagonals.
#pragma once

#include "MPolygon.h"

// Vertex 1 at (0, 0), vertex 4 on the positive x axis, vertex 2 above it: clockwise, side 1 the
// left leg, side 2 the top, side 3 the right leg, side 4 the bottom. The three measure
// constructors take four numbers each and are told apart by a tag whose value is never read.
// Saved as int32 version 1 followed by the MPolygon form.
class MTrapezoid : public MPolygon
{
    M_DECLARE_SERIAL(MTrapezoid)

public:
    // No sides.
    explicit MTrapezoid(const CString& name = CString());
    // (bottom, height, leg, top): the left leg rises at asin(height / leg). No sides when the
    // height exceeds the leg.
    MTrapezoid(double bottom, double height, double leg, double top, int tag, const CString& name);
    // (top, angle1, angle4, height): the angles at vertices 1 and 4, strictly between 0 and 180,
    // else no sides.
    MTrapezoid(double top, double angle1, double angle4, double height, double tag,
               const CString& name);
    // (bottom, angle1, leg, top): buildTrapezoid.
    MTrapezoid(double bottom, double angle1, double leg, double top, const CString& name);
    MTrapezoid(const MTrapezoid& other);
    // Empty, then assign from other.
    explicit MTrapezoid(const MPolygon& other);
    MTrapezoid& operator=(const MTrapezoid& other)
    {
        assign(other);
        return *this;
    }
    ~MTrapezoid() override;

    void serialize(CArchive& ar) override;
    MTrapezoid* clone() const override;

    // One parallel mark at the middle of the top and of the bottom.
    void markParallelSides(int rgb);
    // The altitude from the point at fraction along the top down onto the bottom, named
    // "<name> Altitude 2-4". At fraction 0 with a right angle at vertex 1 (or 1 with a right
    // angle at vertex 3) the leg is the altitude: a bracket goes in the corner and the leg is
    // returned.
    MShape* addAltitude(double fraction, int markRightAngle, double size);
    // Unnamed segment joining the midpoints of the legs.
    MLineSegment* addMidsegment();
    // Unnamed segments from vertex 1 to 3 and from 2 to 4; returns the second.
    MLineSegment* addDiagonals();

    // Both base angles at the bottom (vertices 1 and 4) within percent * 90 / 100 of 90.
    bool isNearlyRight(double percent) const;
    // The legs (sides 1 and 3) within percent of the longer one.
    bool hasNearlyEqualLegs(double percent) const;
};

// The interior angle at the bottom base of the isosceles trapezoid with these bases and height:
// 90 for equal bases, acute when the bottom is the longer base.
double isoscelesTrapezoidBaseAngle(double bottom, double height, double top);
