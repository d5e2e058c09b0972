// Where a path can leave paint on the device: the box of its points grown by its stroke's reach,
// and whether the renderer draws its stroke one line at a time; tells the clean-up when joining
// two paths into one keeps every pixel as it was.
#pragma once

#include "MSvgDocument.h"

#include <QRectF>
#include <QString>

// Used by MSvgGroupPasses when it joins neighbouring paths. One path painted where another
// already painted blends twice on the smoothed edges; the same two shapes as one path cover
// those pixels once, so they come out lighter (overlapping round caps, touching fills). Every
// answer errs towards "cannot tell", which keeps the paths apart.
class MSvgPaintExtent
{
public:
    // The linear part of a transform (a c / b d, as in matrix(a,b,c,d,e,f)); translations do
    // not change sizes and are left out.
    struct Linear
    {
        double a = 1;
        double b = 0;
        double c = 0;
        double d = 1;

        // this, then other applied inside it: this * other.
        Linear times(const Linear& other) const;
        // The least and largest stretch of a unit length in any direction.
        double smallestStretch() const;
        double largestStretch() const;
    };

    // What a path's stroke is made of, beyond its box.
    struct Shape
    {
        // Two segments meet somewhere: a subpath of more than one segment, or a closed one.
        bool joins = false;
        bool curves = false;
    };

    // The box of every point and control point of the path data, in its own units; a curve
    // stays inside its control points. False for empty data, data that does not read, and the
    // commands whose points depend on others in ways not followed here (arcs, smooth curves).
    static bool dataBox(const QString& d, QRectF& box, Shape* shape = nullptr);
    // The linear part of a transform list (matrix, translate, scale, rotate, skewX, skewY); an
    // empty list is the identity. False when the text does not read.
    static bool transformLinear(const QString& transforms, Linear& linear);
    // From the element's own units to device pixels: its transform, its ancestors', and the
    // root's view box stretched to its width and height. False when any of them does not read
    // or a width or height carries a unit other than pixels.
    static bool deviceLinear(const MSvgElement& element, Linear& linear);

    // The box on which the path can leave paint, in its own units: its points grown by how far
    // its stroke reaches past them (half the width, more at square caps and miter joins) and
    // by a further device pixel for the smoothed edge. False when any of it cannot be told.
    static bool paintBox(const MSvgElement& path, QRectF& box, Shape* shape = nullptr);
    // An opaque stroke at most one device pixel wide, with no fill, under no shear or rotation:
    // the renderer draws such a stroke a line at a time, so lines of one path that cross or
    // touch blend just as those of separate paths do.
    static bool strokedLineByLine(const MSvgElement& path);
    // The value the element draws with: its own attribute, else the nearest ancestor's, else
    // the table's default.
    static QString effectiveValue(const MSvgElement& element, const QString& property);
};
