/*
 * Turns shown lists and figures into plain data and comparable text. flatten, the collect
 * functions and readMeasurement take a list or shape apart, and figureText joins the collected
 * segments, curves, arcs and labels into one string. choiceText uses that string for an item that
 * has a shape but no typed form. The pointers handed out lead into the list or shape passed in,
 * which must outlive them.
 */
#include "ShownText.h"

#include "FigureLeaves.h"
#include "MExpression.h"
#include "MGeometryElement.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPolyLine.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "MSimpleEllipse.h"
#include "MSimpleLineSegment.h"
#include "MVerticalList.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace ShownText {

// Each line of a vertical list is itself a list and is flattened in turn, so out receives the leaf
// items in reading order and no vertical list. Null items are skipped, and out is added to, not
// cleared.
void flatten(const MMathList& list, std::vector<const MMathObject*>& out)
{
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* item = list.itemAt(i);
        if (!item)
            continue;
        if (const MVerticalList* lines = item->verticalList()) {
            for (int j = 0; j < lines->count(); ++j)
                if (const MMathList* line = lines->lineAt(j))
                    flatten(*line, out);
        } else {
            out.push_back(item);
        }
    }
}

void collectSegments(const MShape& shape, std::vector<const MSimpleLineSegment*>& out)
{
    const std::vector<const MSimpleLineSegment*> segments = segmentsOf(shape);
    // Appended, so one vector can gather the segments of several shapes.
    out.insert(out.end(), segments.begin(), segments.end());
}

void collectPolyLines(const MShape& shape, std::vector<const MPolyLine*>& out)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        // A nested shape's curves are added at the place where the shape stands, which keeps
        // drawing order.
        if (auto* line = dynamic_cast<const MPolyLine*>(element))
            out.push_back(line);
        else if (auto* inner = dynamic_cast<const MShape*>(element))
            collectPolyLines(*inner, out);
    }
}

// Each expression that evaluates adds a value, and the first text that is not blank becomes the
// unit. The items 5 and " cm" give values {5} and unit "cm"; later texts are ignored once the unit
// is set.
Measurement readMeasurement(const MMathList& list)
{
    Measurement m;
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* item = list.itemAt(i);
        double value = 0;
        if (item->expression() && item->expression()->evaluate(value))
            m.values.push_back(value);
        else if (item->plainText() && m.unit.isEmpty())
            m.unit = QString::fromUtf8(item->plainText()->text()).trimmed();
    }
    return m;
}

void collectLabels(const MShape& shape, std::vector<PlacedLabel>& out)
{
    for (const MLabel* label : labelsOf(shape)) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        // A label without a box has no place in the figure and is left out.
        if (!label->bounds(0, 0, minX, maxX, minY, maxY, false))
            continue;
        const QString text = QString::fromUtf8(label->content().plainText().text()).trimmed();
        out.push_back({text, MPoint((minX + maxX) / 2.0, (minY + maxY) / 2.0),
                       QRect(QPoint(minX, minY), QPoint(maxX, maxY))});
    }
}

const MShape* singleShape(const MMathList& list)
{
    // Null for an empty list, for several items, and for a single item that is no shape.
    return list.count() == 1 && list.itemAt(0) ? list.itemAt(0)->shape() : nullptr;
}

// A figure without a text form: its lines and its labels where they stand.
QString figureText(const MShape& shape)
{
    QString text = QStringLiteral("figure");
    // The parts are written in a fixed order, segments, curves, arcs and ellipses, then labels, so
    // that two figures can be compared as strings.
    std::vector<const MSimpleLineSegment*> segments;
    collectSegments(shape, segments);
    for (const MSimpleLineSegment* segment : segments) {
        const MPoint a = segment->startPoint();
        const MPoint b = segment->endPoint();
        // Coordinates are rounded to whole units, so differences lost in rounding do not show. A
        // segment from (0, 0) to (100, 0) adds " (0,0)-(100,0)"; the same one drawn from its other
        // end reads differently.
        text += QStringLiteral(" (%1,%2)-(%3,%4)")
                    .arg(std::round(a.x))
                    .arg(std::round(a.y))
                    .arg(std::round(b.x))
                    .arg(std::round(b.y));
    }
    // Plotted curves (a graphed line) by their end points.
    std::vector<const MPolyLine*> curves;
    collectPolyLines(shape, curves);
    for (const MPolyLine* curve : curves) {
        MPoint a, b;
        // A curve lacking a first or last point adds nothing. Only the ends are written, so two
        // curves that differ only between them read alike.
        if (curve->firstPoint(a) && curve->lastPoint(b))
            text += QStringLiteral(" curve(%1,%2)-(%3,%4)")
                        .arg(std::round(a.x))
                        .arg(std::round(a.y))
                        .arg(std::round(b.x))
                        .arg(std::round(b.y));
    }
    // Angle marks: two drawings may differ only in their arcs.
    std::function<void(const MShape&)> addArcs = [&](const MShape& inner) {
        // The lambda calls itself for nested shapes, which is why it is held in a std::function
        // and captures by reference.
        for (int i = 0; i < inner.count(); ++i) {
            const MGeometryElement* element = inner.elementAt(i);
            if (auto* arc = dynamic_cast<const MSimpleArc*>(element))
                text += QStringLiteral(" arc(%1,%2)r%3")
                            .arg(std::round(arc->center().x))
                            .arg(std::round(arc->center().y))
                            .arg(std::round(arc->radius()));
            else if (auto* ellipse = dynamic_cast<const MSimpleEllipse*>(element))
                text += QStringLiteral(" ellipse(%1,%2)%3x%4")
                            .arg(std::round(ellipse->center().x))
                            .arg(std::round(ellipse->center().y))
                            .arg(std::round(ellipse->horizontalDiameter()))
                            .arg(std::round(ellipse->verticalDiameter()));
            else if (auto* nested = dynamic_cast<const MShape*>(element))
                addArcs(*nested);
        }
    };
    addArcs(shape);
    std::vector<PlacedLabel> labels;
    // Labels add their text and box centre, as in " x@(50,20)", so the same labels at other places
    // give another string.
    collectLabels(shape, labels);
    for (const PlacedLabel& label : labels) {
        text += QStringLiteral(" %1@(%2,%3)")
                    .arg(label.text)
                    .arg(std::round(label.centre.x))
                    .arg(std::round(label.centre.y));
    }
    return text;
}

QString choiceText(const MMathList& list)
{
    QString text;
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* item = list.itemAt(i);
        const QString typed = QString::fromUtf8(item->inputText().text());
        // The typed form takes precedence, and the figure is described only when that is empty. An
        // item with neither adds nothing.
        text += typed.isEmpty() && item->shape() ? figureText(*item->shape()) : typed;
    }
    return text;
}

} // namespace ShownText
