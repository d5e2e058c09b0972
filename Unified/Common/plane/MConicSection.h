// The shared base of the conic sections drawn on a coordinate plane: owns the six exact
// coefficients, writes the general forms and makes a plane with the curve on it; each curve
// kind fills in validity, standard form, eccentricity and drawing. Saved through CArchive.
#pragma once

#include "CObject.h"
#include "CString.h"
#include "MExpression.h"

class MEquation;
class MGeometryGraph;
class MShape;

// A x^2 + B xy + C y^2 + D x + E y + F = 0 with exact coefficients, stored in the order
// A, D, C, E, F, B. The curves drawn here have axes parallel to the coordinate axes: only the
// general form and normalising use B.
class MConicSection : public CObject
{
public:
    enum Position
    {
        CoefA = 0,
        CoefD = 1,
        CoefC = 2,
        CoefE = 3,
        CoefF = 4,
        CoefB = 5,
        CoefCount = 6
    };

    MConicSection();
    ~MConicSection() override;

    // int32 version 2, then A, D, C, E, F, B; version 1 holds no B (read as 0).
    void serialize(CArchive& ar) override;

    void clearCoefficients();
    MConicSection& assignCoefficients(const MConicSection& other);
    MExpression& coefficient(int position) { return m_coefficients[position]; }
    const MExpression& coefficient(int position) const { return m_coefficients[position]; }
    void setCoefficients(const MExpression& a, const MExpression& d, const MExpression& c,
                         const MExpression& e, const MExpression& f,
                         const MExpression& b = MExpression(0));

    MEquation generalFormEquation() const;
    MEquation scrambledGeneralFormEquation() const;
    // Largest |value| among A, D, C, E, F; a coefficient without a numeric value counts as 0.
    double largestCoefficient() const;
    void normalizeCoefficients();

    // first = round(1e5 A + 1e2 D), second = round(1e5 C + 1e2 E), third = round(1e3 F); a
    // coefficient without a numeric value counts as 0.
    virtual void coefficientSignature(int& first, int& second, int& third) const;
    virtual bool isValid() const = 0;
    virtual bool fitsOnSquareGraph(int n) const = 0;
    virtual CString typeName() const = 0;
    virtual MEquation equation() const = 0;
    virtual MExpression eccentricity() const = 0;
    virtual MGeometryGraph* makeSquareGraph(int n, double size);
    virtual MGeometryGraph* makeGraph(int xMin, int xMax, int yMin, int yMax, double plotHeight,
                                      double plotWidth, int showAxisNames, int showGrid,
                                      int equalScales, int showTickLabels);
    virtual MShape* drawOnGraph(MGeometryGraph* graph) = 0;
    virtual MGeometryGraph* makeFittingGraph(double size) = 0;

protected:
    // Called after setCoefficients replaced all six: a kind that caches values derived from them
    // drops the cache.
    virtual void coefficientsReplaced() {}
    // The numeric value of a coefficient; 0 when it has none.
    double numericCoefficient(int position) const;
    // Integer ranges around real bounds, balanced, then makeGraph with options 1, 1, 1, 1.
    MGeometryGraph* makeGraphAround(double xMin, double xMax, double yMin, double yMax,
                                    double size);

private:
    MConicSection(const MConicSection&) = delete;
    MConicSection& operator=(const MConicSection&) = delete;

    MExpression m_coefficients[CoefCount];
};

// Rewrites six coefficients (the first the leading one) in place: denominators cleared by their
// least common multiple, then the common factor removed when the leading one is not 0.
void normalizeConicCoefficients(MExpression& a, MExpression& d, MExpression& c, MExpression& e,
                                MExpression& f, MExpression& b);
