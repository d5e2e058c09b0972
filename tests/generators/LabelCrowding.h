// How near a figure's labels print to one another and to the figure's strokes, read off the
// figure as the page paints it, for the topic tests.
#pragma once

#include "TopicTestSupport.h"

#include "LabelInk.h"
#include "MGeometryElement.h"
#include "MLabel.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

// Where a figure's labels print crowded, one line each: two labels whose printed ink stands less
// than clearance apart ("x - 5" and "x - 8" 3.1 apart) or whose text is set in boxes that overlap,
// as two lines of text stacked nearer than a line apart are ("x - 5" and "x - 8" set 91 into each
// other), and a label whose ink comes within clearance of a stroke's ink ("? ft" 0.0 from
// polyline, "A" 2.5 from line (0,0)-(800,0)). Read off the figure as the page paints it
// (labelInkBox, inkGapToBox, the label's set box), whatever placed the labels; nested shapes are
// opened.
inline QStringList crowdedLabels(const MShape& figure, double clearance)
{
    struct Inked
    {
        QString text;
        InkBox box;
        int set[4]; // left, right, bottom, top
    };
    std::vector<Inked> labels;
    std::vector<const MGeometryElement*> strokes;
    for (const MGeometryElement* leaf : topicLeaves(figure)) {
        if (auto* label = dynamic_cast<const MLabel*>(leaf)) {
            Inked inked{QString::fromUtf8(label->content().plainText().text()).trimmed(), {}, {}};
            if (labelInkBox(*label, inked.box) &&
                label->bounds(0, 0, inked.set[0], inked.set[1], inked.set[2], inked.set[3], false))
                labels.push_back(inked);
        } else {
            strokes.push_back(leaf);
        }
    }
    // A line by its ends, any other stroke by its kind.
    const auto nameOf = [](const MGeometryElement& stroke) -> QString {
        switch (stroke.elementClass().leaf) {
        case LeafClass::Segment: {
            const auto& line = static_cast<const MSimpleLineSegment&>(stroke);
            return QStringLiteral("line (%1,%2)-(%3,%4)")
                .arg(line.startPoint().x, 0, 'f', 0)
                .arg(line.startPoint().y, 0, 'f', 0)
                .arg(line.endPoint().x, 0, 'f', 0)
                .arg(line.endPoint().y, 0, 'f', 0);
        }
        case LeafClass::Arc:
            return QStringLiteral("arc");
        case LeafClass::Circle:
            return QStringLiteral("circle");
        case LeafClass::Ellipse:
            return QStringLiteral("ellipse");
        case LeafClass::Polygon:
            return QStringLiteral("polygon");
        case LeafClass::PolyLine:
            return QStringLiteral("polyline");
        case LeafClass::Curve:
            return QStringLiteral("curve");
        case LeafClass::Point:
            return QStringLiteral("point");
        default:
            return QStringLiteral("mark");
        }
    };
    QStringList crowded;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const InkBox& a = labels[i].box;
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            const InkBox& b = labels[j].box;
            const double dx = std::max({0.0, a.left - b.right, b.left - a.right});
            const double dy = std::max({0.0, a.bottom - b.top, b.bottom - a.top});
            const double gap = std::hypot(dx, dy);
            if (gap < clearance)
                crowded << QStringLiteral("\"%1\" and \"%2\" %3 apart")
                               .arg(labels[i].text, labels[j].text)
                               .arg(gap, 0, 'f', 1);
            const int* p = labels[i].set;
            const int* q = labels[j].set;
            const int across = std::min(p[1], q[1]) - std::max(p[0], q[0]);
            const int upward = std::min(p[3], q[3]) - std::max(p[2], q[2]);
            if (across > 0 && upward > 0)
                crowded << QStringLiteral("\"%1\" and \"%2\" set %3 into each other")
                               .arg(labels[i].text, labels[j].text)
                               .arg(std::min(across, upward));
        }
        for (const MGeometryElement* stroke : strokes) {
            const double gap = inkGapToBox(*stroke, a);
            if (gap < clearance)
                crowded << QStringLiteral("\"%1\" %2 from %3")
                               .arg(labels[i].text)
                               .arg(gap, 0, 'f', 1)
                               .arg(nameOf(*stroke));
        }
    }
    return crowded;
}
