// A parabola with its axis parallel to a coordinate axis: vertex, vertex form and opening
// direction, drawn on a coordinate plane as one exact cubic with arrowheads.
#pragma once

#include "MConicSection.h"

class MBezierFigure;
class MOrderedPair;

// Vertical when C = 0 and A != 0: y = -(A x^2 + D x + F)/E; otherwise horizontal:
// x = -(C y^2 + E y + F)/D.
class MParabola : public MConicSection
{
    M_DECLARE_SERIAL(MParabola)

public:
    MParabola();
    ~MParabola() override;

    // The conic part, then int32 version 1.
    void serialize(CArchive& ar) override;

    bool isValid() const override;
    bool isVertical() const;
    bool opensUp() const;
    bool opensRight() const;
    MOrderedPair vertex() const;
    MEquation vertexFormEquation() const;
    MEquation equation() const override;
    MExpression eccentricity() const override;
    CString typeName() const override;
    double yAtX(double x) const;
    double xAtY(double y) const;
    int solveForX(double y, double& x1, double& x2) const;
    int solveForY(double x, double& y1, double& y2) const;
    bool fitsOnSquareGraph(int n) const override;
    MGeometryGraph* makeFittingGraph(double size) override;
    MShape* drawOnGraph(MGeometryGraph* graph) override;

private:
    bool numericVertex(double& vx, double& vy) const;
};
