// The check of the topic "Points on the Coordinate Plane", from what a question shows: the
// points listed in its statement or plotted on its plane, read in the plane's own units.
#pragma once

#include <QString>

#include <map>
#include <vector>

class MExpQuestion;
class MGenerator;
class MMathList;
class MShape;

// A point shown by a question: its letter ("" for a lone point without one) and coordinates.
struct ShownPoint
{
    QString letter;
    double x = 0;
    double y = 0;
};

// A plane read from its drawing: the unit of each axis from its numbered ticks (a tick's number
// over its distance from the origin), then every dot in those units with the capital letter
// placed nearest it.
struct ReadPlane
{
    double unitX = 0;
    double unitY = 0;
    std::vector<ShownPoint> points;
};

// The kind of question comes from the set's directions. Quadrant questions: each listed point's
// location word is judged by the signs of its coordinates. Plotting questions: the points on a
// choice's plane (or, for one point, the lettered point on the choice plane that a "Point A"
// choice names) are the listed points; the answer key's plane (answer shape over the blank work
// plane) shows exactly the listed points. Coordinate questions: the listed coordinates are those
// of the plane's lettered points.
class PlottingPointsCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool isRight(const MMathList& choice) const;

    // "origin", "x-axis", "y-axis", "I" .. "IV" from the signs of the coordinates.
    static QString locationOf(double x, double y);
    // units: the plane whose ticks give the units (the shape itself when null). False with the
    // fault when the ticks give no unit, a dot lies off the grid or a letter stands by no dot.
    static bool readPlane(const MShape& shape, ReadPlane& plane, QString& fault,
                          const MShape* units = nullptr);
    // The points a list shows: letters (single-letter expressions) followed by ordered pairs,
    // inside columns and lines too.
    static std::vector<ShownPoint> listedPoints(const MMathList& list);

private:
    enum Kind
    {
        Quadrant,
        Plot,
        Coordinates
    };
    bool samePoints(const std::vector<ShownPoint>& shown) const;

    Kind m_kind = Quadrant;
    std::vector<ShownPoint> m_points;
    // One-point plotting: the choice plane's lettered points.
    std::map<QString, ShownPoint> m_choicePlane;
};
