// An ellipse with axes parallel to the coordinate axes: centre, semi-axes, focal distance,
// standard form and eccentricity, drawn on a coordinate plane as one closed ellipse figure.
#pragma once

#include "ConicAxisCache.h"
#include "MConicSection.h"

// (x - h)^2/P + (y - k)^2/Q = 1 with h = -D/(2A), k = -E/(2C), P = N/(4 A A C), Q = N/(4 A C C)
// and N = D D C + A E E - 4 A C F, both positive for a real ellipse. Caches its derived values as
// the hyperbola does (ConicAxisCache, cleared on loading); created by class name and filled by
// loading.
class MEllipse : public MConicSection
{
    M_DECLARE_SERIAL(MEllipse)

public:
    MEllipse();
    ~MEllipse() override;

    void serialize(CArchive& ar) override;
    // setCoefficients clears the cache itself; an edit through coefficient() must call this.
    void clearCache() { m_cache.clear(); }

    // A, C non-zero and of the same sign, and P a number above 0 (fills P's cache).
    bool isValid() const override;
    // Q < P: the major axis is parallel to the x axis.
    bool isHorizontal() const;
    MOrderedPair center() const;
    MExpression xDenominator() const;
    MExpression yDenominator() const;
    MExpression xSemiAxis() const;
    MExpression ySemiAxis() const;
    // sqrt(larger - smaller denominator)
    MExpression focalDistance() const;
    MEquation standardFormEquation() const;
    MEquation equation() const override;
    MExpression eccentricity() const override;
    CString typeName() const override;

    bool fitsOnSquareGraph(int n) const override;
    MGeometryGraph* makeFittingGraph(double size) override;
    MShape* drawOnGraph(MGeometryGraph* graph) override;

protected:
    void coefficientsReplaced() override { m_cache.clear(); }

private:
    bool numericShape(double& h, double& k, double& a, double& b) const;

    mutable ConicAxisCache m_cache;
};
