// A construction figure read back for the checks: every drawn piece with how it is styled.
#pragma once

#include "MPoint.h"

#include <QString>

#include <vector>

class MShape;
class MSimpleArc;

// What each construction check starts from: the segments, dots, arcs, circles and labels of a
// figure in drawing order, each with the style facts the checks sort them by (answer red, dashed
// work, styles hidden with the work, white masks). Each check keeps its own view of the figure
// and builds it from this reading.
struct ConstructionFigureReading
{
    struct Look
    {
        bool answer = false;       // the answer style itself
        bool work = false;         // the dashed work style
        bool auxiliary = false;    // the auxiliary style
        bool hidden = false;       // arc, work or wide work style: gone when work is hidden
        bool white = false;        // white: a mask, not a mark
        bool answerColour = false; // the answer style or its colour
        int colour = 0;            // the style's colour as stored
    };

    struct Segment
    {
        MPoint a;
        MPoint b;
        Look look;
    };

    struct Dot
    {
        MPoint at;
        Look look;
    };

    struct Arc
    {
        const MSimpleArc* arc = nullptr;
        Look look;
    };

    struct Circle
    {
        MPoint centre;
        double radius = 0;
        Look look;
    };

    // A label's trimmed text, the centre and the edges of its box.
    struct Label
    {
        QString text;
        MPoint centre;
        double left = 0;
        double right = 0;
        double bottom = 0;
        double top = 0;

        // How far p lies from the label's box; 0 inside it.
        double distanceTo(const MPoint& p) const;
    };

    std::vector<Segment> segments;
    std::vector<Dot> dots;
    std::vector<Arc> arcs;
    std::vector<Circle> circles;
    std::vector<Label> labels;
    int polygons = 0;
    int labelCount = 0; // every label, those without a box too

    // Hidden-styled segments, arcs and dots (circles apart: not every check counts them).
    int hiddenStyled() const;
    int hiddenCircles() const;

    // Reads every leaf of the shape, nested shapes included; labels without a box are left out.
    static ConstructionFigureReading read(const MShape& shape);
};
