// Independent checks shared by the conic tests: numbers of expressions, the conic's own equation
// at a point, the drawn curve sampled back in graph units, and the seeds of the random tests.
#pragma once

#include "ArchiveTestSupport.h"

#include "CArchive.h"
#include "MBezierFigure.h"
#include "MConicSection.h"
#include "MExpression.h"
#include "MGeometryGraph.h"
#include "MSimpleBezierFigure.h"

#include <QByteArray>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace conictest {

inline std::string textOf(const MExpression& e)
{
    return e.toString().text();
}

inline double valueOf(const MExpression& e)
{
    double v = std::nan("");
    e.evaluate(v);
    return v;
}

// The value of an expression in x and y at (x, y), by substitution.
inline double valueAt(const MExpression& e, double x, double y)
{
    MExpression copy = e;
    copy.substitute('x', MExpression(x), 0);
    copy.substitute('y', MExpression(y), 0);
    return valueOf(copy);
}

// A x^2 + C y^2 + D x + E y + F from plain numbers, the way the test stated them.
struct Quadric
{
    double a, d, c, e, f;
    double at(double x, double y) const { return a * x * x + c * y * y + d * x + e * y + f; }
    double gradientLength(double x, double y) const
    {
        return std::hypot(2 * a * x + d, 2 * c * y + e);
    }
    double scale() const
    {
        return std::max({std::fabs(a), std::fabs(c), std::fabs(d), std::fabs(e), std::fabs(f)});
    }
};

inline void setQuadric(MConicSection& conic, const Quadric& q)
{
    conic.setCoefficients(MExpression(q.a), MExpression(q.d), MExpression(q.c), MExpression(q.e),
                          MExpression(q.f));
}

inline QByteArray storedConic(MConicSection& conic)
{
    return storedBytes([&](CArchive& ar) { conic.serialize(ar); });
}

inline void loadConic(MConicSection& conic, const QByteArray& data)
{
    LoadingArchive loading(data);
    conic.serialize(loading.archive);
}

// Points of a Bezier chain in graph units: every anchor (t = 0 of each piece and the last end)
// and the points at t = 0.25, 0.5, 0.75 of each piece, flagged as anchors or not.
struct CurveSample
{
    MPoint p;
    bool anchor;
};

inline std::vector<CurveSample> sampleCurve(const MBezierFigure& figure,
                                            const MGeometryGraph& graph)
{
    std::vector<CurveSample> out;
    const MSimpleBezierFigure* base = figure.baseCurve();
    if (!base)
        return out;
    for (int i = 0; i < figure.curveCount(); ++i) {
        MPoint p0, c1, c2, p1;
        if (!base->curve(i, p0, c1, c2, p1))
            continue;
        for (int k = 0; k < 4; ++k) {
            const double t = k / 4.0, s = 1 - t;
            MPoint q(
                s * s * s * p0.x + 3 * s * s * t * c1.x + 3 * s * t * t * c2.x + t * t * t * p1.x,
                s * s * s * p0.y + 3 * s * s * t * c1.y + 3 * s * t * t * c2.y + t * t * t * p1.y);
            graph.pointToGraphUnits(q);
            out.push_back({q, k == 0});
        }
        if (i + 1 == figure.curveCount()) {
            MPoint end = p1;
            graph.pointToGraphUnits(end);
            out.push_back({end, true});
        }
    }
    return out;
}

// A few seeds inside ctest; ONDREL_CONIC_SEEDS=n runs seeds 1..n instead.
inline std::vector<quint32> conicSeeds()
{
    if (const char* many = std::getenv("ONDREL_CONIC_SEEDS")) {
        const int n = std::atoi(many);
        if (n > 0) {
            std::vector<quint32> seeds;
            for (int i = 1; i <= n; ++i)
                seeds.push_back(quint32(i));
            return seeds;
        }
    }
    return {3u, 41u, 977u};
}

} // namespace conictest
