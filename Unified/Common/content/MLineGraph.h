// A number line printed inside question text, with intervals drawn on it as thick segments that
// end in open or closed circles, or in arrows where they run off the line.
#pragma once

#include "CObList.h"
#include "CObject.h"
#include "MPrintable.h"

class MInterval;
class QPainter;

// Owns its intervals. Held by an MMathObject of kind 708; the inequality topics keep one beside a
// question's graphs. It has no text form. Colour modes: 0 black line with blue intervals, 1
// everything red (the answer look), 2 black line with red intervals. Saved by class name:
// int32 schema 1, int32 min, int32 max, double length (inches), int32 colour mode, the
// intervals as a counted object list.
class MLineGraph : public CObject, public MPrintable
{
    M_DECLARE_SERIAL(MLineGraph)

public:
    // -10 to 10, two inches long, colour mode 0.
    MLineGraph();
    MLineGraph(int min, int max, double length);
    MLineGraph(const MLineGraph& other);
    MLineGraph& operator=(const MLineGraph& other);
    ~MLineGraph() override;

    int min() const { return m_min; }
    int max() const { return m_max; }
    double length() const { return m_length; }
    int colorMode() const { return m_colorMode; }
    void setColorMode(int mode) { m_colorMode = mode; }
    void markAsAnswer() { m_colorMode = 1; }

    // Appends a copy.
    void addInterval(const MInterval& interval);
    // Appends copies of the other's intervals after this one's own; range, length and colour mode
    // stay. Adding a line's intervals to itself doubles them.
    void addFeaturesOf(const MLineGraph& other);
    int intervalCount() const { return m_intervals.count(); }
    // Null out of range; still owned by the line.
    MInterval* intervalAt(int index) const;
    void clearIntervals();

    // The same intervals in any order (each of this line's has an equal one in the other, and
    // the counts agree); range, length and colour mode are not compared.
    bool operator==(const MLineGraph& other) const;
    bool operator!=(const MLineGraph& other) const { return !(*this == other); }

    // The distance between ticks: the first power of ten s whose span s * length / (max - min)
    // is at least 0.12 inch, then s / 5 or s / 2 when that span still is.
    int tickStep() const;

    // Width L + 500 (L the length in layout units); height h + 104 and descent 3h / 4, h the
    // height of the last tick's label. Drawing advances the pen by the width.
    void draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const override;

    void serialize(CArchive& ar) override;

private:
    void drawLineGraph(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const;
    void drawIntervals(QPainter* painter, const QPoint& origin) const;
    // int(length * 1440), kept within a range the layout can add to.
    int drawnLength() const;
    // max - min, at least 1, so the layout never divides by zero.
    qint64 span() const;

    qint32 m_min = -10;
    qint32 m_max = 10;
    double m_length = 2.0;
    qint32 m_colorMode = 0;
    CObList m_intervals;
};
