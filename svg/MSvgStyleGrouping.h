// The clean-up pass that wraps runs of sibling elements in new groups carrying the style they
// share, where that saves characters.
#pragma once

#include "MSvgDocument.h"

#include <QString>
#include <QVector>

#include <utility>

// Used by MSvgOptimizer after every group is dissolved. Gains are counted in characters of the
// written attributes. Every table that decides a choice keeps the order in which values were
// first met, so equal gains always resolve the same way and equal figures give equal bytes.
class MSvgStyleGrouping
{
public:
    // Stands for an element that uses the value it inherits; no real value is spelt so.
    static const QString& inheritedMarker();

    struct PropertyUsage
    {
        QString name;
        // Value and the number of elements using it, in the order first met.
        QVector<std::pair<QString, int>> counts;
    };
    // "transform" first, then the inherited properties in table order.
    using Usage = QVector<PropertyUsage>;

    // The run is first and its following sibling elements, at most maxCount when above 0.
    static Usage collectStyleUsage(const MSvgElement& first, int maxCount);
    // Characters saved by wrapping the run (first missing: the root's first child element);
    // wraps it unless evaluateOnly.
    static int groupCommonStyle(MSvgDocument& document, const MSvgElement& first, int count,
                                bool evaluateOnly);
    // Wraps the best runs among the parent's children (missing: the root, or its only child
    // when that is a group), repeating until nothing more pays; the total saved.
    static int groupRuns(MSvgDocument& document, const MSvgElement& parent);
};
