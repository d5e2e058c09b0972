// The circle of the conic family: exact centre, radius and equations of a circle A x^2 + A y^2 +
// D x + E y + F = 0, the random circles the circle topics ask about, and their plausible wrong
// variants, drawn on a coordinate plane.
#pragma once

#include "MConicSection.h"
#include "MOrderedPair.h"

class MPointElement;

// Centre (h, k) = (-D/(2A), -E/(2A)) and radius squared (D D + E E - 4 A F)/(4 A A), each exact
// and cached on first use; the caches are cleared whenever the coefficients are replaced
// wholesale (loading, setFromThreePoints). Saved by class name: the conic part, then int32 1.
// Works on the calling thread's generator (perturb and the random makers below).
class MConicCircle : public MConicSection
{
    M_DECLARE_SERIAL(MConicCircle)

public:
    MConicCircle();
    MConicCircle(const MConicCircle& other);
    MConicCircle& operator=(const MConicCircle& other) { return assign(other); }
    ~MConicCircle() override;

    // The coefficients, then each cached value whose flag is set.
    MConicCircle& assign(const MConicCircle& other);
    void serialize(CArchive& ar) override;

    // A equals C, A is not 0 and the radius squared is a number above 0.
    bool isValid() const override;
    // The square h - (r + 1) .. h + r + 1 (likewise for k) within -n..n, ends inclusive; does
    // not test validity.
    bool fitsOnSquareGraph(int n) const override;
    CString typeName() const override;
    MEquation equation() const override;
    MExpression eccentricity() const override;
    MShape* drawOnGraph(MGeometryGraph* graph) override;
    MGeometryGraph* makeFittingGraph(double size) override;

    MOrderedPair center() const;
    MExpression radiusSquared() const;
    MExpression radius() const;
    // (x - h)^2 + (y - k)^2 = r^2 with bare x^2 (y^2) for a centre coordinate 0; 0 = 0 when not
    // valid.
    MEquation standardFormEquation() const;
    MExpression area() const;
    MExpression circumference() const;
    MEquation verticalTangentLine(bool left) const;
    MEquation horizontalTangentLine(bool top) const;
    // "at the origin", "on the y-axis", ..., "in the fourth quadrant"; "Error 1771" when not
    // valid, "Error 1772" for a centre that is not a number.
    CString centerLocationText() const;

    // Stores the centre and radius squared as caches, then A = C = 1, D = -2h, E = -2k,
    // F = h h + k k - r^2 (B kept), normalised to whole numbers without a common factor.
    void setCenterAndRadiusSquared(const MOrderedPair& center, const MExpression& radiusSquared);
    // The circle through three points; false, every coefficient 0, for collinear points.
    bool setFromThreePoints(const MOrderedPair& p1, const MOrderedPair& p2, const MOrderedPair& p3);
    void translateBy(const MExpression& dx, const MExpression& dy);
    // A plausible wrong circle: the centre's signs or order changed or the centre moved, and/or
    // the radius squared taken for the radius or the radius changed by whole units.
    void perturb();

    // A dot at the centre in the colour (0x00BBGGRR); null when not valid or off the plane.
    MPointElement* plotCenter(MGeometryGraph* graph, int colour);

protected:
    void coefficientsReplaced() override { clearCaches(); }

private:
    void clearCaches();
    bool numericShape(double& h, double& k, double& r) const;

    mutable MExpression m_radius{0};
    mutable MExpression m_radiusSquared{0};
    mutable MOrderedPair m_center{MExpression(0), MExpression(0)};
    mutable qint32 m_radiusCached = 0;
    mutable qint32 m_radiusSquaredCached = 0;
    mutable qint32 m_centerCached = 0;
};

// ---- Random circles (MConicCircleRandom.cpp) ----
// limit gives L = 19 for limit <= 2, else limit - 1 (19 for limit < 3 for the diameter maker).
// A maxCoefficient above 0 bounds the largest coefficient. Every maker redraws a bounded number of
// times; past the bound it returns an invalid circle (isValid false, all coefficients 0), which
// callers treat as "no circle".

MConicCircle makeRandomCircle(int limit, bool atOrigin, bool integerCenter, bool integerRadius,
                              int maxCoefficient, bool allowRoots);
// point: a whole-number offset from the centre, returned.
MConicCircle makeRandomCircleThroughPoint(MOrderedPair& point, int limit, bool atOrigin,
                                          bool integerCenter, int maxCoefficient, bool allowRoots);
MConicCircle makeRandomCircleFromDiameter(MOrderedPair& end1, MOrderedPair& end2, int limit,
                                          bool symmetric, bool integerMidpoint, int maxCoefficient);
MConicCircle makeRandomCircleThroughThreePoints(MOrderedPair& p1, MOrderedPair& p2,
                                                MOrderedPair& p3, int limit, bool atOrigin,
                                                bool integerCenter, bool pythagorean,
                                                int maxCoefficient);
// Two more offsets at the distance of (a, b) (or of (c, e) when both are non-zero) from sign
// changes and exchanges, different from (a, b) and from each other. False, outputs untouched,
// when none turned up within the bound (as for a = b = 0).
bool pickTwoOtherOffsets(int a, int b, int c, int e, int& x1, int& y1, int& x2, int& y2);
