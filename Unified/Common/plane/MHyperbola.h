// A hyperbola with axes parallel to the coordinate axes: centre, semi-axes, focal distance,
// standard form and eccentricity, drawn on a coordinate plane as two branches of cubic pieces.
#pragma once

#include "ConicAxisCache.h"
#include "MConicSection.h"
#include "MVector.h"

class MBezierFigure;
class MPoint;

// With N = D D C + A E E - 4 A C F, completing both squares gives
//   (x - h)^2/X + (y - k)^2/Y = 1,  h = -D/(2A), k = -E/(2C), X = N/(4 A A C), Y = N/(4 A C C),
// X and Y of opposite signs; P = |X| and Q = |Y| are the denominators of the standard form.
// Derived values are cached (ConicAxisCache) and the cache is cleared on loading; created by class
// name and filled by loading.
class MHyperbola : public MConicSection
{
    M_DECLARE_SERIAL(MHyperbola)

public:
    MHyperbola();
    ~MHyperbola() override;

    void serialize(CArchive& ar) override;
    // setCoefficients clears the cache itself; an edit through coefficient() must call this.
    void clearCache() { m_cache.clear(); }

    bool isValid() const override;
    // Valid and X > 0: the branches open left and right.
    bool isHorizontal() const;
    MOrderedPair center() const;
    MExpression xDenominator() const;
    MExpression yDenominator() const;
    MExpression xSemiAxis() const;
    MExpression ySemiAxis() const;
    MExpression focalDistance() const;
    MEquation standardFormEquation() const;
    MEquation equation() const override;
    MExpression eccentricity() const override;
    CString typeName() const override;
    // Nothing written when not valid.
    void vertices(MOrderedPair& first, MOrderedPair& second) const;

    // C y^2 + E y + (A x^2 + D x + F) = 0 and its twin in x; the number of real roots.
    int solveForY(double x, double& y1, double& y2) const;
    int solveForX(double y, double& x1, double& x2) const;
    // (2 C y + E, -(2 A x + D)): the gradient turned a quarter turn clockwise.
    MVector tangentDirection(double x, double y) const;
    MVector tangentAt(const MPoint& p) const;

    // round(1e4 P + 10 Q), round(1e3 h + 10 k), 1 when horizontal; all 0 when not valid.
    void coefficientSignature(int& first, int& second, int& third) const override;
    bool fitsOnSquareGraph(int n) const override;
    MGeometryGraph* makeFittingGraph(double size) override;
    MShape* drawOnGraph(MGeometryGraph* graph) override;

    // One branch of a horizontal hyperbola, in graph units, traced clockwise around the centre
    // through the three heights; null when a height has no point on the branch.
    MBezierFigure* makeBranchAlongY(double upperY, double vertexY, double lowerY, bool leftBranch,
                                    int pieceLimit) const;
    // One branch of a vertical hyperbola through three abscissae.
    MBezierFigure* makeBranchAlongX(double leftX, double vertexX, double rightX, bool upperBranch,
                                    int pieceLimit) const;
    // Halves start..end (by y, or by x for the vertical twin) until count reaches limit, then
    // fits one cubic per piece, each tangent first turned along the piece's direction of travel;
    // a chord cubic where no tangent cubic fits. False when a middle point is missing.
    bool addBranchPiecesAlongY(const MPoint& start, const MVector& startTangent,
                               const MVector& endTangent, const MPoint& end, MBezierFigure& figure,
                               int count, int limit, bool leftBranch) const;
    bool addBranchPiecesAlongX(const MPoint& start, const MVector& startTangent,
                               const MVector& endTangent, const MPoint& end, MBezierFigure& figure,
                               int count, int limit, bool upperBranch) const;

protected:
    void coefficientsReplaced() override { m_cache.clear(); }

private:
    // The point of the branch at parameter t (y along Y, x along X); false when there is none.
    bool branchPoint(double t, bool alongY, bool firstSide, MPoint& p) const;
    bool addBranchPieces(const MPoint& start, const MVector& startTangent,
                         const MVector& endTangent, const MPoint& end, MBezierFigure& figure,
                         int count, int limit, bool alongY, bool firstSide) const;
    MBezierFigure* makeBranch(double t0, double t1, double t2, bool alongY, bool firstSide,
                              int pieceLimit) const;
    bool numericShape(double& h, double& k, double& a, double& b) const;

    mutable ConicAxisCache m_cache;
};
