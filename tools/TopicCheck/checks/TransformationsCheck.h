// The check of the topic "Transformations in the Coordinate Plane", from what the page shows: the
// given figure's lettered vertices (listed or drawn on a plane), the rule read from its text,
// and the image every vertex must have under it.
#pragma once

#include <QString>

#include <map>

class MExpQuestion;
class MGenerator;
class MMathList;
class MShape;

// A vertex named A has its image named A'. A rule must read as the topic writes it
// ("translation: 3 units right and 1 unit down", "reflection across the y-axis", "rotation 90°
// clockwise about the origin", "dilation of 1.5 about the origin", ...). Write-a-rule questions
// show the figure and its image: a choice is right when its rule takes every vertex to its
// image. Graph-the-image and find-the-coordinates questions show the rule: a choice is right
// when its plane or its list shows exactly the image of every vertex. No figure or image may
// leave the grid from -5 to 5.
class TransformationsCheck
{
public:
    struct Point
    {
        double x = 0;
        double y = 0;
    };
    // Letter (with its prime for an image vertex) to point, in grid units.
    using Vertices = std::map<QString, Point>;

    struct Rule
    {
        enum Kind
        {
            None,
            Translation,
            Reflection,
            Rotation,
            Dilation
        };
        enum Line
        {
            Vertical,   // x = t
            Horizontal, // y = t
            Diagonal,   // y = x
            AntiDiagonal
        };
        Kind kind = None;
        double dx = 0;
        double dy = 0;
        Line line = Vertical;
        double t = 0;
        int degrees = 0;
        double factor = 1;
    };

    // The rule a list shows (its columns read as one line); false with the fault when it is no
    // rule or reads otherwise than the topic writes it.
    static bool readRule(const MMathList& list, Rule& rule, QString& fault);
    static Point apply(const Rule& rule, const Point& p);
    // The lettered dots of a figure; units is the plane whose grid lines give the unit (the shape
    // itself when null).
    static bool readPlane(const MShape& shape, Vertices& out, QString& fault,
                          const MShape* units = nullptr);
    // The lettered ordered pairs of a list, inside columns too.
    static bool readList(const MMathList& list, Vertices& out, QString& fault);
    // The images under the rule, named with primes.
    static Vertices imagesOf(const Vertices& given, const Rule& rule);
    static bool sameVertices(const Vertices& a, const Vertices& b);

    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList&) const { return QString(); }

private:
    enum Task
    {
        WriteRule,
        GraphImage,
        FindCoordinates
    };
    Task m_task = WriteRule;
    Vertices m_given;
    // The image shown (write a rule) or the one the rule gives (the other tasks).
    Vertices m_image;
};
