// Reading marked angles off a figure as a reader does: the drawn lines, where they cross, the
// rays at a crossing and the wedge between two rays that a label sits in. Shared by the checks
// of the angle topics.
#pragma once

#include "StatementReader.h"

#include <QString>
#include <QStringList>

#include <vector>

class MLabel;
class MMathList;
class MShape;

// One label of the figure: its text and the wedge between the two drawn rays around it at the
// crossing it marks.
struct MarkedWedge
{
    QString text;
    double vertexX = 0;
    double vertexY = 0;
    double fromDegrees = 0; // the wedge runs counter-clockwise from here ...
    double sweep = 0;       // ... over this many degrees
    bool bold = false;      // the label's text is bold
    double measure() const { return sweep; }
};

// a x + b from a label such as "(3x - 4)°", "x°" or "42°"; false when the text is not of that
// form.
bool parseLinearAngleLabel(const QString& text, double& a, double& b);

namespace MarkedAngles {

struct Point
{
    double x = 0;
    double y = 0;
};

struct Line
{
    Point a;
    Point b;
};

double normalised(double degrees);
// The smaller difference between two directions, 0 .. 180.
double directionGap(double first, double second);
double directionOf(const Point& from, const Point& to);
double distance(const Point& p, const Point& q);
// Distance from p to the drawn line, ends included.
double distanceToLine(const Point& p, const Line& line);
// Distance from p to the segment ab, ends included.
double distanceToSegment(const Point& p, const Point& a, const Point& b);

// The figure's straight segments longer than shortest, nested shapes included: the drawn lines
// without the marks beside them (right-angle brackets, ticks).
std::vector<Line> drawnLines(const MShape& shape, double shortest);
// Where two of the lines meet, ends included, each point once.
std::vector<Point> crossings(const std::vector<Line>& lines);
// Where two lines meet, ends included; false when they do not.
bool crossingOf(const Line& p, const Line& q, Point& at);
// The directions (0 .. 360) of the rays from the point along every line through it.
std::vector<double> raysAt(const std::vector<Line>& lines, const Point& at);
// The wedge between the two rays around the direction from the vertex to the point; false with
// fewer than two rays.
bool wedgeAround(const std::vector<double>& rays, const Point& vertex, const Point& towards,
                 MarkedWedge& wedge);

// The centre of the label's box; false when it has none.
bool labelCentre(const MLabel& label, Point& centre);

// Every wedge but the one left out is labelled with a plain measure equal to the angle drawn;
// false with the fault when one is not.
bool statedMeasuresAreDrawn(const std::vector<MarkedWedge>& wedges, const MarkedWedge* leftOut,
                            QString& fault);
// Every wedge's linear label, at x = value, gives the angle drawn.
bool labelsHoldAt(const std::vector<MarkedWedge>& wedges, double value);

// The names of the relationships two wedges stand in: at one vertex complementary, linear pair,
// vertical, adjacent; at two crossings of a transversal with parallel lines alternate interior,
// corresponding, alternate exterior and, when asked, consecutive interior.
QStringList wedgeRelationships(const MarkedWedge& a, const MarkedWedge& b,
                               bool withConsecutiveInterior);

} // namespace MarkedAngles
