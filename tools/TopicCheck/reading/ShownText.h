// What a question shows, read as text and values: a choice as its typed text (a figure as its
// lines, curves, arcs and labels where they stand), the values and unit a choice states, and the
// drawn pieces of a figure the statement checks look at.
//
// Unlike StatementReader::choiceText, which reads the number or name a choice states, choiceText
// here keeps every choice apart: two figures differ in their text when their drawings differ.
#pragma once

#include "MPoint.h"

#include <QRect>
#include <QString>

#include <vector>

class MMathList;
class MMathObject;
class MPolyLine;
class MShape;
class MSimpleLineSegment;

namespace ShownText {

// What a choice shows, as text; a figure as its lines and labels.
QString choiceText(const MMathList& list);
// A figure without a text form: its lines and its labels where they stand.
QString figureText(const MShape& shape);

// The items of a statement in reading order, the lines of its columns opened one after another.
void flatten(const MMathList& list, std::vector<const MMathObject*>& out);

// The shape of a choice that is one figure, else null.
const MShape* singleShape(const MMathList& list);

// The values of a choice's expressions, in order, and its unit text.
struct Measurement
{
    std::vector<double> values;
    QString unit;
};
Measurement readMeasurement(const MMathList& list);

// The straight segments and the plotted curves of the shape, nested shapes included.
void collectSegments(const MShape& shape, std::vector<const MSimpleLineSegment*>& out);
void collectPolyLines(const MShape& shape, std::vector<const MPolyLine*>& out);

// A label's plain text with the centre and box it stands in.
struct PlacedLabel
{
    QString text;
    MPoint centre;
    QRect box;
};
void collectLabels(const MShape& shape, std::vector<PlacedLabel>& out);

} // namespace ShownText
