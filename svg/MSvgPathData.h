// Path data rewritten into its shortest equivalent text, and polylines turned into paths the
// same way.
#pragma once

#include "MSvgDocument.h"

#include <QString>
#include <QStringList>

// Used by MSvgOptimizer. Only path data of one subpath of absolute move, line and cubic curve
// commands with spaces between them is rewritten; anything else (relative commands, arcs,
// exponents, several subpaths, coordinates that do not read as numbers) is left exactly as it
// stands, so the drawing never changes.
class MSvgPathData
{
public:
    struct Point
    {
        double x = 0;
        double y = 0;
    };

    // Every path's "d" (empty when absent) compacted; a line back to the start is closed when
    // the path draws no stroke.
    static void compactPaths(MSvgDocument& document);
    // Every polyline becomes a path with the same attributes.
    static void convertPolylines(MSvgDocument& document);

    static QString compactPathData(const QString& d, bool closeWhenReturning);
    static QString polylineToPathData(const QString& points);
    static QString polylinePointsToPathData(const QString& points);
    static QStringList splitPathCommands(const QString& d);
    // The shorter of the absolute and relative forms; current is read and moved to the end
    // point. Empty when the command's coordinates do not read as the command needs.
    static QString compactLineTo(const QString& command, Point& current);
    static QString compactCurveTo(const QString& command, Point& current);

    // Six significant digits, trailing zeros dropped.
    static QString numberText(double value);
};
