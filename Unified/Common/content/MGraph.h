// A small coordinate plane printed inside question text: grid, arrowed axes, tick numbers,
// function curves, vertical lines, points and the shaded region of a set of inequalities.
#pragma once

#include "CObList.h"
#include "CObject.h"
#include "MPrintable.h"

class MGraphFeature;
class MGraphFunction;
class MGraphPoint;
class MLinearEquation;
class MVerticalLine;
class QPainter;
class QRegion;

// Held by math-list items of kind 608 and by questions (their question and answer graphs). Owns
// its features in three lists and deletes them with itself; copies are deep. Not a figure: no
// names, labels or transformations, only this drawing. It has no text form.
//
// Layout units are 1440 per inch, y up. The box is the plot (width x height inches) plus 250 on
// every side and hangs below the baseline from the drawing position, its top-left corner. A graph
// is drawn only when valid: xMin < xMax, yMin < yMax, both ranges hold 0, and the sizes are above
// 0 and at most kMaxInches (a bigger plot fits no page and would take unbounded time to sample);
// otherwise it measures 0 x 0.
//
// Drawing is in MGraphDrawing.cpp; the rest, the saved form included, in MGraph.cpp. One thread
// at a time.
class MGraph : public CObject, public MPrintable
{
    M_DECLARE_SERIAL(MGraph)

public:
    static constexpr double kMaxInches = 1000;

    // -5..5 both ways, 3 x 3 inches, grid and labels shown, not an answer, shade 0xDCDCDC.
    MGraph();
    MGraph(int xMin, int xMax, int yMin, int yMax, double height, double width);
    // Ranges, sizes, the three flags and (through copyFeatures) shade colour and features.
    MGraph(const MGraph& other);
    MGraph& operator=(const MGraph& other);
    ~MGraph() override;

    void serialize(CArchive& ar) override;

    // ---- Features ----

    // Replaces the features by copies of the other's and takes its shade colour; ranges, sizes
    // and flags stay.
    void copyFeatures(const MGraph& other);
    // The name the question code uses for it.
    void takeFeaturesOf(const MGraph& other) { copyFeatures(other); }
    void clearFeatures();
    // Each appends a copy.
    void addFunction(const MGraphFunction& function);
    void addVerticalLine(const MVerticalLine& line);
    void addPoint(const MGraphPoint& point);
    // A x + B y = C as the function of its slope-intercept form, or for B = 0 the vertical line
    // x = C / A; colour 0xD20000, width 25, solid, no relation. 0x + 0y = C is no line at all
    // and adds nothing.
    void addLinearEquation(const MLinearEquation& equation);
    const CObList& functions() const { return m_functions; }
    const CObList& verticalLines() const { return m_verticalLines; }
    const CObList& points() const { return m_points; }

    // ---- Answer state ----

    // Stores the flag; turning it on recolours (applyAnswerColours). Turning it off restores no
    // colours.
    void markAsAnswer(int on);
    bool isAnswer() const { return m_answer != 0; }
    // Shade 0xC8C8FF, functions 0x0A0AFF, vertical lines 0x0505F0, points 0x0000FF.
    void applyAnswerColours();
    // The name the question code uses for it.
    void useAnswerColours() { applyAnswerColours(); }
    int shadeColour() const { return m_shadeColour; }
    void setShadeColour(int colour) { m_shadeColour = colour; }

    // The same number of features in each list, and every feature here has an equal one in the
    // other graph's list. Ranges, sizes, flags and colours are not compared.
    bool operator==(const MGraph& other) const;
    bool operator!=(const MGraph& other) const { return !(*this == other); }

    int xMin() const { return m_xMin; }
    int xMax() const { return m_xMax; }
    int yMin() const { return m_yMin; }
    int yMax() const { return m_yMax; }
    double height() const { return m_height; }
    double width() const { return m_width; }
    bool showsGrid() const { return m_showGrid != 0; }
    bool showsLabels() const { return m_showLabels != 0; }
    void setShowGrid(int on) { m_showGrid = on; }
    void setShowLabels(int on) { m_showLabels = on; }

    // ---- Drawing (MGraphDrawing.cpp) ----

    bool isValid() const;
    // {W, H, descent H}: the whole box below the baseline; the position is not moved.
    void draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const override;
    // The tick steps in graph units: the smallest power of ten at least 0.12 inch apart, then a
    // fifth or a half of it while that stays above 0.12 inch.
    void tickSteps(qint64& xStep, qint64& yStep) const;

private:
    struct Frame;
    void drawGraph(QPainter* painter, const QPoint& topLeft) const;
    void drawGrid(QPainter* painter, const Frame& frame) const;
    void drawAxes(QPainter* painter, const Frame& frame) const;
    void drawTickLabels(QPainter* painter, const Frame& frame) const;
    // Drawing mode strokes the curves; region mode builds the shaded region of the functions
    // with a relation, true when there is one.
    bool drawFunctions(QPainter* painter, const Frame& frame, bool regionMode,
                       QRegion* region) const;
    bool drawVerticalLines(QPainter* painter, const Frame& frame, bool regionMode,
                           QRegion* region) const;
    void drawPoints(QPainter* painter, const Frame& frame) const;

    qint32 m_xMin = -5;
    qint32 m_xMax = 5;
    qint32 m_yMin = -5;
    qint32 m_yMax = 5;
    double m_height = 3.0;
    double m_width = 3.0;
    CObList m_functions;
    CObList m_verticalLines;
    CObList m_points;
    qint32 m_showGrid = 1;
    qint32 m_showLabels = 1;
    qint32 m_answer = 0;
    qint32 m_shadeColour = 0xDCDCDC;
};
