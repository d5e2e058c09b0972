// The coordinate plane: a named figure group that knows its graph ranges, the drawing size they
// occupy, its axis names and the kind of numbers marked along each axis.
#pragma once

#include "CString.h"
#include "MPoint.h"
#include "MShape.h"
#include "MVector.h"

class MEquation;
class MInequality;
class MExpression;
class MLineSegment;
class MLinearEquation;
class MMathObject;
class MOrderedPair;
class MPointElement;
class MUserGraphElement;
struct MSolveInterval;

// Graph point (0, 0) is drawing point (0, 0); each axis converts by a pure scale:
//   sx = plotWidth / (xMax - xMin),  sy = plotHeight / (yMax - yMin).
// Everything shown (axes, grid, labels, plotted points and curves) is an ordinary child, so the
// plane draws, saves and copies itself as any MShape. buildAxes puts the x axis first and the y
// axis second, then the grid and the tick numbers, each number over its clearing box when there
// is a grid; with clearing boxes the two axes move after them, x axis then y axis, so that they
// are drawn over the boxes. Everything else is appended.
//
// A range whose ends are equal, reversed or not finite has no scale: the scale of that axis is 0
// and the conversions into graph units give 0 rather than dividing by zero. Places where a user
// types a range refuse it first with rangeProblem.
//
// Tick modes: 1 plain numbers, 2 degrees, 3 radians (multiples of pi). They are not saved: a
// loaded plane has tick modes 1 and keeps its axes, grid and labels as the saved children.
class MGeometryGraph : public MShape
{
    M_DECLARE_SERIAL(MGeometryGraph)

public:
    // Empty plane with the defaults (ranges and sizes 0, axis names "x" and "y", tick modes 1).
    explicit MGeometryGraph(const CString& name = CString());
    // Note the order of the sizes: height before width. Stores the set-up, then buildAxes.
    MGeometryGraph(int xMin, int xMax, int yMin, int yMax, double plotHeight, double plotWidth,
                   bool showAxisNames, bool showGrid, bool equalScales, bool showTickLabels,
                   const CString& name, int xTickMode, int yTickMode, bool wholeStepsOnly);
    MGeometryGraph(const MGeometryGraph& other);
    MGeometryGraph& operator=(const MGeometryGraph& other) { return assign(other); }
    ~MGeometryGraph() override;

    // MShape's assign (style, name, deep copies of the children, mode), then every field.
    MGeometryGraph& assign(const MGeometryGraph& other);

    void serialize(CArchive& ar) override;
    MGeometryGraph* clone() const override;

    // ---- Set-up ----

    // Height before width, as in the constructor; builds nothing.
    void setExtents(int xMin, int xMax, int yMin, int yMax, double plotHeight, double plotWidth);
    void setXAxisName(const CString& name) { m_xAxisName = name; }
    void setYAxisName(const CString& name) { m_yAxisName = name; }
    void getRanges(int& xMin, int& xMax, int& yMin, int& yMax) const;

    // Empty when low..high is a usable range; else the message shown where the range is typed.
    static CString rangeProblem(double low, double high);
    static bool isUsableRange(double low, double high) { return rangeProblem(low, high).isEmpty(); }

    int xMin() const { return m_xMin; }
    int xMax() const { return m_xMax; }
    int yMin() const { return m_yMin; }
    int yMax() const { return m_yMax; }
    double plotWidth() const { return m_plotWidth; }
    double plotHeight() const { return m_plotHeight; }
    int xTickMode() const { return m_xTickMode; }
    int yTickMode() const { return m_yTickMode; }
    const CString& xAxisName() const { return m_xAxisName; }
    const CString& yAxisName() const { return m_yAxisName; }

    // sx and sy; 0 for an unusable range.
    double xScale() const;
    double yScale() const;

    // Maps an element built in graph units to drawing units and appends it (the plane owns it).
    MGeometryElement* addGraphElement(MGeometryElement* element);

    // ---- Unit conversions; "in place" ones change their argument as well ----

    virtual void scaleToGraphUnits(MGeometryElement& element) const;
    virtual void scaleToDrawingUnits(MGeometryElement& element) const;
    virtual MPoint& pointToGraphUnits(MPoint& p) const;
    virtual MPoint vectorToGraphPoint(MVector& v) const;
    virtual MPoint& pointToDrawingUnits(MPoint& p) const;
    virtual MPoint graphToDrawingPoint(const MPoint& p) const;
    virtual MPoint vectorToDrawingPoint(MVector& v) const;
    virtual double xLengthToDrawing(double x) const;
    virtual double yLengthToDrawing(double y) const;
    // Both ends inclusive; not-a-number is outside.
    virtual bool containsXY(const double& x, const double& y) const;
    virtual bool containsPoint(const MPoint& p) const;

    // ---- Function plotting (MGeometryGraphPlot.cpp) ----

    // The graph of f (y = f(x), or x = f(y) when xIndependent is 0) as a "Curve" group inserted
    // before the jump marks tracing added, then the "Discontinuities" group and the horizontal
    // asymptote when asked. Returns the curve, or null when no piece was made. range (may be
    // null) cuts the sampled interval; a minimum step of 0 or less means 0.01.
    virtual MShape* plotFunction(const MExpression& f, int curveColour, int markColour,
                                 int xIndependent, int markDiscontinuities,
                                 int verticalAsymptotes, int horizontalAsymptote, double minStep,
                                 const MSolveInterval* range);
    // The curve tracer: pieces of samples unitsPerSample drawing units apart, split where f is
    // undefined, jumps or leaves the plane. Not added to the plane (jump marks are).
    MShape* traceCurve(MExpression f, int curveColour, double unitsPerSample, int xIndependent,
                       double minStep, const MSolveInterval* range, int markDiscontinuities,
                       int markColour);
    // Dashed vertical asymptotes and open points at holes, as a group not added to the plane.
    MShape* plotDiscontinuities(MExpression f, int markColour, int xIndependent,
                                int markDiscontinuities, int verticalAsymptotes,
                                const MSolveInterval* range);

    // ---- Axes, grid and labels (MGeometryGraphAxes.cpp) ----

    // Builds the axes, grid and tick labels once; stores the tick modes first.
    void buildAxes(bool showAxisNames, bool showGrid, bool equalScales, bool showTickLabels,
                   int xTickMode, int yTickMode, bool wholeStepsOnly);
    // The tick step of one axis: the first candidate drawn longer than 170 drawing units. Writes
    // the exact step into step and returns its value. An unusable plotSize or span gives 1.
    static double chooseTickStep(double plotSize, double span, MExpression& step, int tickMode,
                                 bool wholeStepsOnly);
    // The grey of a grid line or label for base level b and line-thickness factor t:
    // roundToInt(b / t) clamped to 0..255 (t <= 0 or not finite counts as 1).
    static int thicknessGrey(double base, double thickness);

    // The dashed horizontal asymptote of a rational f (a vertical line x = a when the curve is
    // x = f(y)), from edge to edge; null when f has none or it lies off the plane. The caller
    // adds it to the plane.
    MLineSegment* makeHorizontalAsymptote(const MExpression& f, int colour, bool xIndependent) const;

    // ---- Points, markers and plotting helpers (MGeometryGraphPoints.cpp) ----
    // Points are in graph units; "on the plane" is containsPoint. Added parts are owned by the
    // plane; the returned pointer is for styling. Colours are 0x00BBGGRR.

    using MShape::addPointElement;
    // A default dot at p; null (nothing added) off the plane.
    MPointElement* addPointElement(MPoint p);
    // Both coordinates evaluated with the x axis's angle unit; null unless both are numbers.
    MPointElement* plotOrderedPair(const MOrderedPair& pair);
    // A white dot under a ring of the colour (drawing-unit sizes); null off the plane.
    MShape* addOpenPoint(MPoint p, int colour);
    MShape* plotOpenOrderedPair(const MOrderedPair& pair, int colour);
    // The two sides of a jump between the samples previous and t: mark code 1 a dot, 0 an open
    // point, 2 nothing; the open point at t only when upper > t.
    void markJump(const MExpression& f, bool xIndependent, char variable, double t,
                  double previous, int colour, bool mark, bool jump, int previousMark,
                  int currentMark, double upper);
    // previous = t, t += step, then t is pulled back onto a nice multiple crossed on the way.
    void advanceStep(double& t, double& previous, double step, bool alongX) const;
    // Where a traced curve enters the plane between start - span (outside) and start (inside).
    bool refineStart(const MExpression& f, double start, double startValue, double& t, double& v,
                     double span, bool xIndependent) const;
    // margin in drawing units, converted per axis.
    bool isNearEdge(MPoint p, double margin) const;
    // The first edge crossed strictly, in the order x = xMin, x = xMax, y = yMax, y = yMin.
    bool clipSegment(double x1, double y1, double x2, double y2, double& outX,
                     double& outY) const;
    // [lo, hi] clipped to one axis's range, the other range written out; false when empty.
    bool clipInterval(double& lo, double& hi, double& otherMin, double& otherMax,
                      bool alongX) const;
    // Radians (display code 91) when that axis counts in radians, else degrees (90).
    void setAngleUnit(MExpression& e, bool alongX) const;

    // ---- Lines of equations (MGeometryGraphEquationLine.cpp) ----

    // The line of a linear equation in x and y (or one of them) across the plane, appended and
    // returned; null when the equation is not linear in x and y or its line misses the plane.
    MLineSegment* addEquationLine(const MEquation& equation);
    // A x + B y = C through plotFunction: y = m x + b when B is not 0, the vertical line
    // x = C / A when only B is 0; null when A = B = 0 or nothing was drawn.
    MShape* graphLinearEquation(const MLinearEquation& equation, int curveColour, double minStep,
                                const MSolveInterval* range);

    // ---- Inequalities, systems and shaded regions (MGeometryGraphShading.cpp) ----
    // A shaded region is filled polygons without outline (colour 0x00BBGGRR with alpha), one per
    // strip of samples 0.01 graph units apart along the independent axis, grouped in one unnamed
    // shape appended to the plane; the shading calls return it, or null when nothing was shaded.

    // The boundary plotted (BigDash when strict) and the region shaded, grouped as "Inequality"
    // ("Boundary", "Shading"); null, nothing added, when the inequality does not compare a lone
    // x or y with a function of the other letter or the boundary never reaches the plane.
    MShape* plotInequality(const MInequality* inequality, int curveColour, int markColour,
                           int shadingColour, int shadingAlpha, int markDiscontinuities,
                           int verticalAsymptotes, int horizontalAsymptote, double minStep);
    // Every boundary drawn and the common region shaded, as "System of Inequalities"; bounds on x
    // alone must be numbers and cut the shaded x interval. Null when one inequality fails.
    MShape* plotSystemOfInequalities(const MInequality* inequalities, int count, int curveColour,
                                     int markColour, int shadingColour, int shadingAlpha,
                                     int markDiscontinuities, int verticalAsymptotes,
                                     int horizontalAsymptote, double minStep, int setAngleUnits);
    MShape* shadeBetween(const MExpression& f, const MExpression& g, int xIndependent, int colour,
                         int alpha);
    MShape* shadeBetweenOver(MExpression f, MExpression g, double lo, double hi, int xIndependent,
                             int colour, int alpha);
    MShape* shadeInequalityRegion(const MExpression& boundary, int side, int xIndependent,
                                  int colour, int alpha);
    // Above (side 0) or below (side 1) the boundary for lo <= t <= hi.
    MShape* shadeSide(MExpression boundary, int side, double lo, double hi, int xIndependent,
                      int colour, int alpha);
    // On the given side of every boundary; a side other than 0 or 1 gives null.
    MShape* shadeSystemRegion(MExpression* boundaries, const int* sides, int count, double lo,
                              double hi, int xIndependent, int colour, int alpha);

    // ---- Commands typed by a teacher (MGeometryGraphUserCommands.cpp, MGeometryGraphUserShapes.cpp,
    //      MGeometryGraphUserRelations.cpp) ----
    // Coordinates are graph units; a message left in error means nothing was drawn for that
    // command. A command is known by its whole name, never by a prefix of a longer word.

    // runUserCommand with the element's fields; its result and error are stored in it.
    MGeometryElement* addUserElement(MUserGraphElement& element, CString& error);
    // Shapes, then systems, function(...), piecewise functions, ShadeBetween(...), and last
    // whatever math object the text denotes. The drawn element or null.
    MGeometryElement* runUserCommand(const CString& command, int colour, double thickness,
                                     const CString& name, CString& error);
    // line, rect, triangle, circle, ellipse and arc calls with numeric arguments.
    MGeometryElement* userShapeCommand(const CString& command, int colour, double thickness,
                                       CString& error);
    MGeometryElement* userLine(const double* values, int count, int colour, double thickness,
                               CString& error);
    MGeometryElement* userRect(const double* values, int count, int colour, double thickness,
                               CString& error);
    MGeometryElement* userTriangle(const double* values, int count, int colour, double thickness,
                                   CString& error);
    MGeometryElement* userCircle(const double* values, int count, int colour, double thickness,
                                 CString& error);
    MGeometryElement* userEllipse(const double* values, int count, int colour, double thickness,
                                  CString& error);
    MGeometryElement* userArc(const double* values, int count, int colour, double thickness,
                              CString& error);
    MGeometryElement* userSystem(const CString& command, int colour, double thickness,
                                 const CString& name, CString& error);
    // Both report whether they took the command; what they draw is moved into the plane.
    bool userFunction(const CString& command, int colour, double thickness, CString& error);
    bool userPiecewise(const CString& command, int colour, double thickness, CString& error);
    MGeometryElement* userShadeBetween(const CString& command, int colour, double thickness,
                                       const CString& name, CString& error);
    // The graph of an expression, equation, inequality, ordered pair or figure; null for any
    // other kind or when nothing reached the plane.
    MGeometryElement* plotUserObject(const MMathObject& object, int colour, double thickness);

private:
    double m_plotWidth = 0;
    double m_plotHeight = 0;
    qint32 m_xMin = 0;
    qint32 m_xMax = 0;
    qint32 m_yMin = 0;
    qint32 m_yMax = 0;
    qint32 m_xTickMode = 1;
    qint32 m_yTickMode = 1;
    CString m_xAxisName = "x";
    CString m_yAxisName = "y";
};

// ---- Inequality boundaries and regrouping of plotted parts (MGeometryGraphShading.cpp) ----

// The lone variable brought to the left: y ? boundary(x) gives orientation 1, x ? boundary(y)
// orientation 0; side 1 for < and <=, 0 for > and >=. 1 with the results written (null pointers
// skipped), else 0 ("<>", both sides holding the letter, no lone x, y, X or Y).
int inequalityBoundary(MInequality inequality, MExpression* boundary, int* side, int* orientation);
// Every part of one kind found anywhere in from's tree goes to the end of target's parts, in
// order; deleted instead when target is null.
void movePolyLinesTo(MShape& from, MShape* target);    // MSimplePolyLine
void movePolygonsTo(MShape& from, MShape* target);     // MSimplePolygon
void movePointElementsTo(MShape& from, MShape* target); // MPointElement
