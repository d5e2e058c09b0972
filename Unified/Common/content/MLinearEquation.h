// A straight line A x + B y = C with integer coefficients, from which the slope, graphing and
// linear-equation topics print standard, slope-intercept and point-slope forms and wrong answers.
#pragma once

#include "CObject.h"
#include "MEquation.h"
#include "MExpression.h"

class MGeometryGraph;
class MOrderedPair;

// A saved value, not a printable one: what a question shows is an MEquation made from it. Kept
// normalised by every constructor that computes it: no common factor above 1 and one canonical
// sign (normalize), so that two equations of the same line are equal coefficient by coefficient.
// The random builders (MLinearEquationRandom.cpp) draw from the calling thread's generator.
// Saved by class name: int32 schema 1, int32 A, int32 B, int32 C.
class MLinearEquation : public CObject
{
    M_DECLARE_SERIAL(MLinearEquation)

public:
    // 0x + 0y = 0.
    MLinearEquation();
    // The coefficients as given, not normalised.
    MLinearEquation(int a, int b, int c);
    MLinearEquation(const MLinearEquation& other);
    // setFromExpressions; a refused coefficient leaves 0x + 0y = 0.
    MLinearEquation(const MExpression& a, const MExpression& b, const MExpression& c);
    // y = m x + b: -m x + 1 y = b; an undefined slope (m not a valid node once simplified)
    // gives 1x + 0y = 0.
    MLinearEquation(const MExpression& slope, const MExpression& intercept);
    // Through two points: m = (y2 - y1) / (x2 - x1) and -m x + 1 y = y1 - m x1; the vertical
    // line 1x + 0y = x1 when m is undefined.
    MLinearEquation(const MOrderedPair& p1, const MOrderedPair& p2);
    ~MLinearEquation() override;

    MLinearEquation& operator=(const MLinearEquation& other);
    // A and B equal, and C too unless A = B = 0.
    bool operator==(const MLinearEquation& other) const;
    bool operator!=(const MLinearEquation& other) const { return !(*this == other); }

    int a() const { return m_a; }
    int b() const { return m_b; }
    int c() const { return m_c; }
    void getCoefficients(int& a, int& b, int& c) const;

    // Divides by the absolute value of the common divisor chosen by which coefficients are 0,
    // then makes the first non-zero of A and B positive.
    void normalize();
    // Rational coefficients without variables, brought to integers over the product of their
    // denominators and normalised. False, and nothing changed, when one has a variable, is not
    // rational or leaves the 32-bit range.
    bool setFromExpressions(const MExpression& a, const MExpression& b, const MExpression& c);

    // -A / B and C / B, simplified; invalid nodes when B = 0.
    MExpression slope() const;
    MExpression intercept() const;

    // A x + B y = C, the left side simplified.
    MEquation standardFormEquation() const;
    // y = b, y = m x or y = m x + b; x = C / A for a vertical line. x is the variable x unless
    // another expression is given for it.
    MEquation toSlopeInterceptEquation(const MExpression* x = nullptr) const;
    // y - y0 = m (x - x0) (m left out when 1); y - y0 = 0 for slope 0; 0 = x - x0 for a
    // vertical line.
    MEquation pointSlopeEquation(const MOrderedPair& point) const;

    // A random rearrangement of A x + B y = C for an answer (MLinearEquationRandom.cpp).
    MEquation equivalentEquation() const;
    // A nearby wrong line for a wrong answer; never one with A = B = 0. mode chooses the
    // moves students usually make (set) or any of them (clear).
    MLinearEquation relatedEquation(bool mode) const;

    void serialize(CArchive& ar) override;

    // A new plane (owned by the caller) from its set-up, height before width as the plane's
    // constructor takes them, tick modes 1, with the line plotted across it in the colour
    // (0x00BBGGRR, alpha kept) (MLinearEquationGraph.cpp). A line that misses the plane, or
    // 0x + 0y = C, leaves the plane without a curve.
    MGeometryGraph* makeGraph(int xMin, int xMax, int yMin, int yMax, double plotHeight,
                              double plotWidth, bool showAxisNames, bool showGrid, bool equalScales,
                              bool showTickLabels, int colour) const;

protected:
    qint32 m_a = 0;
    qint32 m_b = 0;
    qint32 m_c = 0;
};

// A random slope n/d with n, d in -5..5 non-zero; with specialPercent % chance instead the
// undefined slope 1/0 (an invalid node) or 0, half and half. Simplified.
MExpression randomSlope(int specialPercent);
// A random line through two integer points with coordinates in -range..range: slanted, or with
// specialPercent % chance vertical or horizontal, half and half; p on the y axis when asked.
// The points come back through p and q. Past the redraw bound (a range with too few values to
// give a second point) the result is 0x + 0y = 0.
MLinearEquation randomLine(MOrderedPair& p, MOrderedPair& q, int specialPercent, bool throughYAxis,
                           int range);
MLinearEquation randomLineEquation(int specialPercent, bool throughYAxis, int range);
