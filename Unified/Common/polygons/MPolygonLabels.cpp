// A polygon's decorations: vertex letters, measures and expressions beside sides and angles, tick
// marks on equal sides, arcs on equal angles, right-angle brackets, points, side constructions and
// the coordinate list of its vertices. Each operation finds the place (a side; a vertex with its
// neighbours and reflex flag) and hands it to the segment's or the shape's own decoration; the
// parts a generator looks up again are named from the polygon's name:
//
//   "<name> Point <i> Label"                   letter or label at vertex i
//   "<name> Angle <i> Label"                   label inside the angle at vertex i
//   "<name> Angle <i> Arc" ("... Arc <k>")     arcs at vertex i
//   "<name> Angle <i> Right Angle Bracket"     bracket at vertex i
//   "<name> Point <i>"                         point element at vertex i
//   "<name> Single Point Label"                the letter of a one-vertex polygon
#include "MPolygon.h"

#include "LabelMakers.h"
#include "MExpression.h"
#include "MFancyText.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MNumber.h"
#include "MOrderedPair.h"
#include "MPointElement.h"
#include "NumericHelpers.h"
#include "RandomLinearForms.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Labels on a side go on its left: outside, for the clockwise polygons.
const bool kOutside = true;
const double kSideMiddle = 0.5;
// A reflex corner's bisector label is pushed this much further out to clear the two sides.
const double kReflexLabelExtra = 60;
const int kExpressionPointSize = 9;
const int kCoordinatePointSize = 12;

CString indexedName(const CString& polygonName, const char* pattern, int i)
{
    CString text;
    text.format(pattern, polygonName.text(), i);
    return text;
}

// An italic "Times New Roman" run of the text at the size, black.
MMathObject italicText(const CString& text, int pointSize)
{
    return MMathObject(MFancyText(text, MFancyText::Italic, pointSize, "Times New Roman", 0));
}

// Letter i (1-based) of the letters followed by the suffix; empty when there is no such letter.
CString vertexName(const CString& letters, const char* suffix, int i)
{
    const char letter = letters.charAt(i - 1);
    if (letter == '\0')
        return CString();
    return CString(letter) + CString(suffix);
}

// The value a side stands for: the given one, or its length in the figure's units, rounded to the
// step and to a whole number.
int sideTarget(const MLineSegment& side, int value, int roundTo, double scale)
{
    double length = value;
    if (value <= 0) {
        length = side.length();
        if (!almostEqual(scale, 0, 4))
            length /= scale;
    }
    return roundToInt(roundToMultiple(length, double(roundTo)));
}

} // namespace

// ---- Side labels ----

MLabel* MPolygon::labelSide(int sideIndex, const MLabel& labelTemplate, double distance, int mode,
                            bool pin)
{
    MLineSegment* s = side(sideIndex);
    if (!s)
        return nullptr;
    MLabel* label =
        s->addLabel(labelTemplate, kOutside, kSideMiddle, distance, mode, CString(), false);
    if (label && pin)
        label->setReferencePosition(s->midpoint());
    return label;
}

MLabel* MPolygon::labelSideMeasure(int sideIndex, double measure, double roundTo, double scale)
{
    MLineSegment* s = side(sideIndex);
    return s ? s->addLengthLabel(kOutside, measure, roundTo, scale) : nullptr;
}

void MPolygon::labelSideMeasures(double roundTo, double scale)
{
    for (int i = 1; i <= m_sideCount; ++i)
        labelSideMeasure(i, 0, roundTo, scale);
}

MLabel* MPolygon::labelSideExpression(int sideIndex, const MExpression& variable, int variableValue,
                                      int spread, int positiveCoefficient, int value, int roundTo,
                                      double scale)
{
    MLineSegment* s = side(sideIndex);
    if (!s)
        return nullptr;
    return s->addExpressionLabel(variable, variableValue, kOutside, spread,
                                 positiveCoefficient != 0, value, roundTo, scale);
}

// Both sides' values, a spread worked out from the larger when none is given, then one pair of
// forms for the two; a form that stayed a number is shown as a plain measure.
bool MPolygon::labelSidesWithExpressions(int sideA, int sideB, const MExpression& variable,
                                         int variableValue, int spread,
                                         const MExpression& secondExpression, int valueA,
                                         int valueB, int roundTo, double scale, int mode)
{
    MLineSegment* a = side(sideA);
    MLineSegment* b = side(sideB);
    if (!a || !b || sideA == sideB)
        return false;
    roundTo = std::max(1, roundTo);
    const int targets[2] = {sideTarget(*a, valueA, roundTo, scale),
                            sideTarget(*b, valueB, roundTo, scale)};
    if (spread < 1) {
        const qint64 divisor = std::llabs(qint64(variableValue)) + 1;
        spread = int(qBound<qint64>(5, std::max(targets[0], targets[1]) / divisor, 25));
    }

    MExpression forms[2];
    if (!randomLinearForms(variable, MExpression(variableValue), MExpression(targets[0]),
                           MExpression(targets[1]), &forms[0], &forms[1], spread, secondExpression,
                           mode))
        return false;

    const int sides[2] = {sideA, sideB};
    for (int k = 0; k < 2; ++k) {
        // A form without a variable (e and pi are numbers) stayed a plain number.
        if (forms[k].countVariables(1, 1) == 0) {
            labelSideMeasure(sides[k], targets[k], roundTo, scale);
            continue;
        }
        std::unique_ptr<MLabel> label(
            makeExpressionLabel(forms[k], CString(), kExpressionPointSize, 0));
        side(sides[k])->addLabel(*label, kOutside, kSideMiddle, 0, MLabel::ModeAlong, CString(),
                                 false);
    }
    return true;
}

// ---- Vertex and angle labels ----

// On the bisector line, outside: a convex corner's label goes behind the vertex, a reflex
// corner's into the opening between its sides (which is outside the polygon), further out.
MLabel* MPolygon::labelVertex(int i, const MLabel& labelTemplate, double distance, int mode,
                              bool pin)
{
    MPoint previous, at, next;
    if (!angleVertices(i, previous, at, next))
        return nullptr;
    const bool reflex = isReflexVertex(i);
    MLabel* label = addAngleLabel(labelTemplate, previous, at, next,
                                  distance + (reflex ? kReflexLabelExtra : 0), mode,
                                  indexedName(name(), "%s Point %i Label", i), reflex ? 1 : 0);
    if (label && pin)
        label->setReferencePosition(at);
    return label;
}

MLabel* MPolygon::labelAngle(int i, const MLabel& labelTemplate, int hasArc, double distance,
                             int mode, bool pin)
{
    MPoint previous, at, next;
    if (!angleVertices(i, previous, at, next))
        return nullptr;
    MLabel* label = addAngleLabelAt(labelTemplate, previous, at, next, distance, mode,
                                    indexedName(name(), "%s Angle %i Label", i),
                                    isReflexVertex(i) ? 1 : 0, hasArc);
    if (label && pin)
        label->setReferencePosition(at);
    return label;
}

// A vertex without a letter (the letters ran out) gets no label.
void MPolygon::labelVerticesWithLetters(const CString& letters, const char* suffix, int fontSize,
                                        int distance)
{
    if (m_sideCount == 1) {
        const CString text = vertexName(letters, suffix, 1);
        if (text.isEmpty())
            return;
        const MPoint at = vertex(1);
        MVector away = MVector(at).normalized();
        // The origin has no direction away from itself: up and right keeps the letter off both
        // axes that cross there.
        if (away.x == 0 && away.y == 0)
            away = MVector(1, 1).normalized();
        addElement(new MLabel(italicText(text, fontSize), at + away * (distance + 10.0), away,
                              name() + " Single Point Label"));
        return;
    }
    if (m_sideCount < 3)
        return;
    for (int i = 1; i <= m_sideCount; ++i) {
        const CString text = vertexName(letters, suffix, i);
        if (text.isEmpty())
            continue;
        const MLabel letter(italicText(text, fontSize), MPoint(0, 0), MLabel::Centred, CString());
        labelVertex(i, letter, distance, MLabel::ModeAlong, false);
    }
}

MLabel* MPolygon::addAngleMeasure(int i, double measure, double roundTo, bool bracketForRight)
{
    MThreePointAngle at;
    if (!angleAt(i, at))
        return nullptr;
    return MShape::addAngleMeasure(at, measure, roundTo, bracketForRight ? 1 : 0);
}

void MPolygon::addAngleMeasures(double roundTo, bool bracketForRight)
{
    for (int i = 1; i <= m_sideCount; ++i)
        addAngleMeasure(i, 0, roundTo, bracketForRight);
}

MLabel* MPolygon::addAngleExpressionLabel(int i, const MExpression& variable, int variableValue,
                                          int spread, int positiveCoefficient, int value,
                                          int roundTo)
{
    MThreePointAngle at;
    if (!angleAt(i, at))
        return nullptr;
    return MShape::addAngleExpressionLabel(at, variable, variableValue, spread, positiveCoefficient,
                                           value, roundTo);
}

bool MPolygon::addAngleExpressionLabels(int a, int b, const MExpression& variable,
                                        int variableValue, int spread,
                                        const MExpression& secondExpression, int valueA, int valueB,
                                        int roundTo, int mode)
{
    MThreePointAngle angleA, angleB;
    if (a == b || !angleAt(a, angleA) || !angleAt(b, angleB))
        return false;
    return MShape::addAngleExpressionLabels(angleA, angleB, variable, variableValue, spread,
                                            secondExpression, valueA, valueB, roundTo, mode);
}

// a may equal c and b may equal d (the same angle named twice in a relation), but neighbours in
// the list a, b, c, d (and d with a) must differ.
bool MPolygon::addAngleExpressionLabels(int a, int b, int c, int d, const MExpression& variable,
                                        int variableValue, int spread,
                                        const MExpression& secondExpression, int valueA, int valueB,
                                        int valueC, int valueD, int roundTo, int modeA, int modeB,
                                        int modeC)
{
    if (a == b || a == d || b == c || c == d)
        return false;
    MThreePointAngle angleA, angleB, angleC, angleD;
    if (!angleAt(a, angleA) || !angleAt(b, angleB) || !angleAt(c, angleC) || !angleAt(d, angleD))
        return false;
    return MShape::addAngleExpressionLabels(angleA, angleB, angleC, angleD, variable, variableValue,
                                            spread, secondExpression, valueA, valueB, valueC,
                                            valueD, roundTo, modeA, modeB, modeC);
}

// ---- Marks ----

MShape* MPolygon::addRightAngleMark(int i, double size, int rgb)
{
    MPoint previous, at, next;
    if (!angleVertices(i, previous, at, next))
        return nullptr;
    return addRightAngleBracket(previous, at, next, size, rgb,
                                indexedName(name(), "%s Angle %i Right Angle Bracket", i));
}

void MPolygon::markRightAngles(double size, int rgb, double tolerance)
{
    for (int i = 1; i <= m_sideCount && m_sideCount >= 3; ++i) {
        if (equalWithin(angle(i), 90, tolerance))
            addRightAngleMark(i, size, rgb);
    }
}

void MPolygon::addAngleArc(int i, int arcs, double size, int rgb)
{
    MPoint previous, at, next;
    if (!angleVertices(i, previous, at, next))
        return;
    addAngleArcs(arcs, previous, at, next, 0, isReflexVertex(i) ? 1 : 0, size,
                 indexedName(name(), "%s Angle %i Arc", i), rgb);
}

void MPolygon::addTicksToSide(int ticks, int sideIndex, double size, int rgb)
{
    MLineSegment* s = side(sideIndex);
    if (ticks < 1 || !s)
        return;
    s->addTicks(ticks, kSideMiddle, size, rgb, MVector());
}

// 0 stands for no side; a side listed twice gets its ticks once.
void MPolygon::addSideTicks(int ticks, int side1, int side2, int side3, int side4, double size,
                            int rgb)
{
    if (ticks < 1)
        return;
    const int listed[] = {side1, side2, side3, side4};
    for (int k = 0; k < 4; ++k) {
        bool repeated = false;
        for (int j = 0; j < k; ++j)
            repeated = repeated || listed[j] == listed[k];
        if (!repeated)
            addTicksToSide(ticks, listed[k], size, rgb);
    }
}

void MPolygon::addSideTicks(int ticks, int side1, int side2, double size, int rgb)
{
    addSideTicks(ticks, side1, side2, 0, 0, size, rgb);
}

namespace {

// Groups equal entries (1-based, entry 0 unused): each entry that matches a later one opens the
// next group, and its matches are cleared so they open none. mark (item, group) is called for
// every member; unmatched items get nothing.
template <typename Mark>
void markEqualGroups(std::vector<double> values, double tolerance, Mark mark)
{
    const int n = int(values.size()) - 1;
    int group = 1;
    for (int i = 1; i < n; ++i) {
        if (almostEqual(values[size_t(i)], 0, 4))
            continue;
        bool matched = false;
        for (int j = i + 1; j <= n; ++j) {
            if (!equalWithin(values[size_t(i)], values[size_t(j)], tolerance))
                continue;
            if (!matched)
                mark(i, group);
            matched = true;
            mark(j, group);
            values[size_t(j)] = 0;
        }
        if (matched)
            ++group;
    }
}

} // namespace

void MPolygon::markEqualSides(double size, int rgb, double tolerance)
{
    std::vector<double> lengths(size_t(m_sideCount) + 1, 0.0);
    for (int i = 1; i <= m_sideCount; ++i) {
        const MLineSegment* s = side(i);
        lengths[size_t(i)] = s ? s->length() : 0;
    }
    markEqualGroups(lengths, tolerance,
                    [&](int item, int group) { addTicksToSide(group, item, size, rgb); });
}

void MPolygon::markEqualAngles(double size, int rgb, double tolerance)
{
    if (m_sideCount < 3)
        return;
    std::vector<double> angles(size_t(m_sideCount) + 1, 0.0);
    for (int i = 1; i <= m_sideCount; ++i)
        angles[size_t(i)] = angle(i);
    markEqualGroups(angles, tolerance,
                    [&](int item, int group) { addAngleArc(item, group, size, rgb); });
}

void MPolygon::addVertexPoints(int width)
{
    for (int i = 1; i <= m_sideCount; ++i) {
        auto* point = new MPointElement(vertex(i), indexedName(name(), "%s Point %i", i));
        if (width != 0)
            point->style().setWidth(width);
        addElement(point);
    }
}

MPointElement* MPolygon::addVertexPoint(int i)
{
    MPoint at;
    if (!getVertex(i, at))
        return nullptr;
    return addPoint(at);
}

// ---- Constructions on sides ----

MShape* MPolygon::addPerpendicularBisector(int sideIndex, bool markHalves, const CString& newName)
{
    MLineSegment* s = side(sideIndex);
    if (!s)
        return nullptr;
    MLineSegment* bisector = s->perpendicularBisector(markHalves);
    if (bisector && !newName.isEmpty())
        bisector->setName(newName);
    return bisector;
}

// The vertex must be an end of the side: its start (vertex = side) or its end (the next vertex,
// or the previous one once the chain runs backwards). Any other pair is refused, so a label never
// lands at a vertex other than the one asked for.
MLabel* MPolygon::extendSideWithLabel(int vertexIndexAsked, int sideIndex, double length,
                                      const MLabel& labelTemplate, double labelDistance, int arrow,
                                      int mode, bool pin)
{
    MLineSegment* s = side(sideIndex);
    if (!s)
        return nullptr;
    MLabel* label = nullptr;
    if (vertexIndexAsked == sideIndex)
        label = s->extendStartWithLabel(length, labelTemplate, kOutside, arrow != 0, labelDistance,
                                        mode, name());
    else if (vertexIndexAsked == endVertexOf(sideIndex))
        label = s->extendEndWithLabel(length, labelTemplate, kOutside, arrow != 0, labelDistance,
                                      mode, name());
    if (label && pin)
        label->setReferencePosition(label->anchor());
    return label;
}

MLineSegment* MPolygon::addSideExtension(int vertexIndexAsked, int sideIndex, double length,
                                         const MLabel& labelTemplate, double labelDistance,
                                         int arrow, int mode)
{
    MLineSegment* s = side(sideIndex);
    if (!s)
        return nullptr;
    if (vertexIndexAsked == sideIndex)
        return s->addStartExtensionWithLabel(length, labelTemplate, kOutside, arrow != 0,
                                             labelDistance, mode, name());
    if (vertexIndexAsked == endVertexOf(sideIndex))
        return s->addEndExtensionWithLabel(length, labelTemplate, kOutside, arrow != 0,
                                           labelDistance, mode, name());
    return nullptr;
}

// From the centre to the middle of the side: the apothem of a regular polygon.
MLineSegment* MPolygon::addCentreToSideSegment(int sideIndex, bool withPoint)
{
    const MLineSegment* s = side(sideIndex);
    if (!s)
        return nullptr;
    const MPoint centre = centroid();
    if (withPoint)
        addElement(new MPointElement(centre, CString()));
    auto* segment = new MLineSegment(centre, s->midpoint(), CString());
    addElement(segment);
    return segment;
}

// ---- Coordinates as text ----

MMathList MPolygon::coordinateList(const CString& letters, const char* suffix, bool integers) const
{
    MMathList list;
    for (int i = 1; i <= m_sideCount; ++i) {
        if (i > 1)
            list.append(MMathObject(", "));
        const CString pointName = vertexName(letters, suffix, i);
        if (!pointName.isEmpty())
            list.append(italicText(pointName, kCoordinatePointSize));
        const MPoint p = vertex(i);
        if (integers)
            list.append(MMathObject(
                MOrderedPair(MExpression(roundToInt(p.x)), MExpression(roundToInt(p.y)))));
        else
            list.append(
                MMathObject(MOrderedPair(MExpression(MNumber(p.x)), MExpression(MNumber(p.y)))));
    }
    return list;
}
