// Building the inline figure notations and the equations that show their measures.
#include "NotationBuilders.h"

#include "Fonts.h"
#include "LabelInk.h"
#include "MExpression.h"
#include "MFancyText.h"
#include "MFigurePreferences.h"
#include "MInkMemo.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleBezierFigure.h"
#include "MSimpleCircle.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolyLine.h"
#include "MSimplePolygon.h"
#include "TextHelpers.h"

#include <QPen>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const char kDegreeSign[] = "\xC2\xB0"; // UTF-8
const char* const kTextFamily = "Times New Roman";
const char* const kSymbolFamily = "Symbol";

// A notation group stands on the text baseline.
const int kOnBaseline = 3;
// Label placements: the text starts (17) or ends (18) at the anchor, its baseline on it.
const int kTextStartsAtAnchor = 17;
const int kTextEndsAtAnchor = 18;
const int kSymbolSignCode = 81; // congruence
// Solid line, square cap, round join; solid, flat cap, miter join.
const int kBarLineStyle = 0x100;
const int kMarkLineStyle = 0x2200;
const int kMarkWidth = 8;
const int kCentreDotWidth = 12;
const double kArrowSize = 0.4;
// Names after a triangle or angle sign start here. The ink of the text beside a sign drawn as
// lines (the names after it, the "m" before it) keeps this much clear of the sign's ink (0.4 pt:
// more than a 300-dpi printer dot).
const int kNamesStart = 155;
const int kPrefixEnd = -10;
const double kTextClearOfSign = 8;

const char* signFamily()
{
    return onlineExportFlag.load() ? kTextFamily : kSymbolFamily;
}

// The point names as one italic plain-text item.
MMathList italicNames(const CString& names)
{
    MMathList list;
    list.append(MMathObject(names));
    list.setItalic(1);
    return list;
}

MLabel* namesLabel(const CString& names, MPoint anchor)
{
    return new MLabel(italicNames(names), anchor, kTextStartsAtAnchor, CString());
}

// "m" or "l" ending at the anchor, 10 units before the names unless told.
MLabel* prefixLabel(const CString& prefix, MPoint end = MPoint(kPrefixEnd, 0))
{
    return new MLabel(italicNames(prefix), end, kTextEndsAtAnchor, CString());
}

MMathObject equalsRun()
{
    return MMathObject(MFancyText(" = ", 0, 12, signFamily(), 0));
}

// Mode 3, then the group's name becomes its mark-up.
void finishGroup(MShape& group, const CString& form)
{
    group.setInlineAlignment(kOnBaseline);
    group.setName(CString());
    group.markManualEdit(form);
}

MMathList listOfGroup(const MShape& group)
{
    MMathList list;
    list.append(MMathObject(group));
    return list;
}

// The bar notations: the one group of makeBarNotation named by its mark-up.
MMathList namedBar(const CString& names, bool endArrow, bool startArrow, const char* kind)
{
    MMathList list = makeBarNotation(italicNames(names), endArrow, startArrow);
    MMathObject* item = list.itemAt(0);
    if (item && item->shape())
        finishGroup(*item->shape(), CString("[") + kind + " " + names + "]");
    return list;
}

bool equalsIgnoringCase(const CString& text, const char* letter)
{
    return text.length() == 1 && text.compareCaseInsensitive(letter) == 0;
}

void appendItems(MMathList& to, const MMathList& from)
{
    to.append(from);
}

// The ink of a sign's stroke (its points joined in order, closed or open) as drawn at the
// thickest lines the preferences offer: the pen's caps and the tips of its mitred corners are in
// it. A triangle's corner under the names reaches 6 units past the corner at the usual pen and 13
// at the thickest; the angle sign's corner before an "m" reaches 18 left of its vertex there.
QRectF signInk(const MPointListElement& sign, bool closed)
{
    QPen pen = sign.style().pen(0);
    // As the pen is made: the width in whole units after the factor.
    pen.setWidthF(std::trunc(MFigurePreferences::kThickestLineFactor * sign.style().width()));
    InkBox ink;
    if (!strokedInkBox(sign, closed, pen, ink))
        return QRectF();
    return QRectF(QPointF(ink.left, ink.bottom), QPointF(ink.right, ink.top));
}

// Where the names start after a triangle or angle sign: 155, or further on by as much as the
// first letter's ink reaches left of its pen (an italic A or X), so that its foot keeps the same
// gap from the sign as any other letter; and further still where the sign's own ink reaches on
// (a triangle's mitred corner, thick lines), so that the names' ink keeps kTextClearOfSign from
// it at every line thickness. The question keeps this place, so the preference may change after.
MPoint namesAfterSign(const CString& pointNames, const MPointListElement& sign, bool closed)
{
    const MRect ink = MInkMemo::inkRectAtUnitZoom(italicNames(pointNames));
    const int overhangStart = kNamesStart - std::min(0, int(ink.left));
    const double clearStart = signInk(sign, closed).right() + kTextClearOfSign - ink.left;
    return MPoint(std::max(double(overhangStart), std::ceil(clearStart)), 0);
}

// Where a prefix before a sign ends: 10 units before x 0 (the angle sign's vertex), or further back
// where the sign's ink reaches back (its mitred corner at thick lines), so that the prefix's
// ink keeps kTextClearOfSign from it at every line thickness, as the names after it do.
MPoint prefixBeforeSign(const CString& prefix, const MPointListElement& sign, bool closed)
{
    const MLabel label(italicNames(prefix), MPoint(0, 0), kTextEndsAtAnchor, CString());
    // The pen starts the label's width before its end.
    const double inkEnd = MInkMemo::inkRectAtUnitZoom(label.content()).right - label.size().width();
    const double clearEnd = signInk(sign, closed).left() - kTextClearOfSign - inkEnd;
    return MPoint(std::min(double(kPrefixEnd), std::floor(clearEnd)), 0);
}

} // namespace

// w, h = size of the names label
// x0 = 6 (21 with a start arrowhead), x1 = w + 20; w < 100: x0 -= (100 - w) / 2, x1 += the same
// bar from (x0, h - 60) to (x1, h - 60)
MMathList makeBarNotation(const MMathList& names, bool endArrow, bool startArrow)
{
    std::unique_ptr<MLabel> label(new MLabel(names, MPoint(0, 0), kTextStartsAtAnchor, CString()));
    const QSize size = label->size();
    const int w = size.width();
    const int h = size.height();
    int x0 = startArrow ? 21 : 6;
    int x1 = w + 20;
    if (w < 100) {
        const int d = (100 - w) / 2;
        x0 -= d;
        x1 += d;
    }

    MLineSegment segment(MPoint(x0, h - 60), MPoint(x1, h - 60), CString());
    if (MSimpleLineSegment* base = segment.baseSegment())
        base->style().setLineStyle(kBarLineStyle);
    if (endArrow)
        segment.addEndArrow(kArrowSize, false);
    if (startArrow)
        segment.addStartArrow(kArrowSize, false);
    segment.addElement(label.release());
    segment.setInlineAlignment(kOnBaseline);
    return listOfGroup(segment);
}

MMathList makeLineNotation(const CString& pointNames)
{
    return namedBar(pointNames, true, true, "line");
}

MMathList makeRayNotation(const CString& pointNames)
{
    return namedBar(pointNames, true, false, "ray");
}

MMathList makeSegmentNotation(const CString& pointNames)
{
    return namedBar(pointNames, false, false, "segment");
}

MMathObject makeSegmentMeasureNotation(const CString& pointNames)
{
    MShape group;
    group.addElement(namesLabel(pointNames, MPoint(0, 0)));
    finishGroup(group, "[measure of segment " + pointNames + "]");
    return MMathObject(group);
}

// W, A = ink width and ascent of the names
// one cubic from p0 = (0, A + 32) to p1 = (W + 20, A + 32) through the apex
// C = ((p1.x - p0.x) / 2, A + 87): c1 = (12 C + 8 p0) / 20, c2 = (12 C + 8 p1) / 20
MMathList makeArcNotation(const CString& pointNames, const CString& prefix)
{
    const MMathList names = italicNames(pointNames);
    const MExtent ink = MInkMemo::inkExtent(names);
    const double w = ink.width();
    const double a = ink.ascent();
    const MPoint p0(0, a + 32);
    const MPoint p1(w + 20, a + 32);
    const MPoint apex((p1.x - p0.x) / 2, a + 87);
    const MPoint c1((12 * apex.x + 8 * p0.x) / 20, (12 * apex.y + 8 * p0.y) / 20);
    const MPoint c2((12 * apex.x + 8 * p1.x) / 20, (12 * apex.y + 8 * p1.y) / 20);

    MShape group;
    auto* arc = new MSimpleBezierFigure(CString());
    arc->appendCurve(p0, c1, c2, p1);
    group.addElement(arc);
    if (!prefix.isEmpty())
        group.addElement(prefixLabel(prefix));
    group.addElement(new MLabel(names, MPoint(0, 0), kTextStartsAtAnchor, CString()));

    const char* kind = "arc";
    if (equalsIgnoringCase(prefix, "m"))
        kind = "measure of arc";
    else if (equalsIgnoringCase(prefix, "l"))
        kind = "length of arc";
    finishGroup(group, CString("[") + kind + " " + pointNames + "]");
    return listOfGroup(group);
}

MMathList makeArcMeasureNotation(const CString& pointNames)
{
    return makeArcNotation(pointNames, "m");
}

MMathList makeArcLengthNotation(const CString& pointNames)
{
    return makeArcNotation(pointNames, "l");
}

MMathList makeTriangleNotation(const CString& pointNames)
{
    MShape group;
    auto* triangle = new MSimplePolygon(false, CString());
    triangle->addPointXY(0, 0);
    triangle->addPointXY(70, 150);
    triangle->addPointXY(140, 0);
    triangle->style().setLineStyle(kMarkLineStyle);
    triangle->style().setWidth(kMarkWidth);
    triangle->translateBy(0, 7);
    group.addElement(triangle);
    group.addElement(namesLabel(pointNames, namesAfterSign(pointNames, *triangle, true)));
    finishGroup(group, "[triangle " + pointNames + "]");
    return listOfGroup(group);
}

MMathList makeAngleNotation(const CString& pointNames, bool measure)
{
    MShape group;
    auto* mark = new MSimplePolyLine(CString());
    mark->addPointXY(140, 0);
    mark->addPointXY(0, 0);
    mark->addPointXY(120, 130);
    mark->style().setLineStyle(kMarkLineStyle);
    mark->style().setWidth(kMarkWidth);
    mark->translateBy(0, 7);
    group.addElement(mark);
    group.addElement(namesLabel(pointNames, namesAfterSign(pointNames, *mark, false)));
    if (measure)
        group.addElement(prefixLabel("m", prefixBeforeSign("m", *mark, false)));
    finishGroup(group, (measure ? "[measure of angle " : "[angle ") + pointNames + "]");
    return listOfGroup(group);
}

MMathList makeAngleNotation(char name, bool measure)
{
    return makeAngleNotation(CString(name), measure);
}

MMathList makeCircleNotation(const CString& centreName)
{
    MShape group;
    auto* circle = new MSimpleCircle(-79, 83, 75, CString());
    circle->style().setWidth(kMarkWidth);
    group.addElement(circle);
    auto* centre = new MPointElement(-79, 83, CString());
    centre->style().setWidth(kCentreDotWidth);
    group.addElement(centre);
    group.addElement(namesLabel(centreName, MPoint(0, 0)));
    finishGroup(group, "[circle " + centreName + "]");
    return listOfGroup(group);
}

MMathObject makeCongruentSignNotation()
{
    const MFancyText sign(CString(symbolText(kSymbolSignCode)), 0, 12, signFamily(), 0);
    auto* label =
        new MLabel(MMathList(MMathObject(sign)), MPoint(0, 0), kTextStartsAtAnchor, CString());
    auto* group = new MShape(label, "");
    group->setInlineAlignment(kOnBaseline);
    return MMathObject(group);
}

MMathList makeSegmentMeasureEquation(const CString& pointNames, const MExpression& value,
                                     const CString& unit)
{
    MMathList list;
    list.append(makeSegmentMeasureNotation(pointNames));
    list.append(MMathObject(" = "));
    list.append(MMathObject(value));
    if (!unit.isEmpty())
        list.append(MMathObject(" " + unit));
    return list;
}

MMathList makeAngleMeasureEquation(const CString& pointNames, const MExpression& value,
                                   bool measure)
{
    MMathList list;
    appendItems(list, makeAngleNotation(pointNames, measure));
    list.append(equalsRun());
    list.append(MMathObject(value));
    return list;
}

MMathList makeAngleValueEquation(const CString& pointNames, double value, bool measure,
                                 bool degreeSign)
{
    MMathList list;
    appendItems(list, makeAngleNotation(pointNames, measure));
    list.append(equalsRun());
    list.append(MMathObject(formatString(degreeSign ? "%g\xC2\xB0" : "%g", value)));
    return list;
}

MMathList makeAngleValueEquation(char name, double value, bool measure, bool degreeSign)
{
    return makeAngleValueEquation(CString(name), value, measure, degreeSign);
}

MMathList makeArcMeasureEquation(const CString& pointNames, const MExpression& value,
                                 const CString& unit)
{
    MMathList list = makeArcMeasureNotation(pointNames);
    list.append(equalsRun());
    list.append(MMathObject(value));
    if (!unit.isEmpty())
        list.append(MMathObject(unit == kDegreeSign ? unit : " " + unit));
    return list;
}

MMathList makeArcLengthEquation(const CString& pointNames, const MExpression& value,
                                const CString& unit)
{
    MMathList list = makeArcLengthNotation(pointNames);
    list.append(equalsRun());
    list.append(MMathObject(value));
    if (!unit.isEmpty())
        list.append(MMathObject(" " + unit));
    return list;
}

MMathList makeIntegerMathList(int value, bool degreeSign, int pointSize)
{
    MMathList list;
    list.append(MMathObject(MExpression(value)));
    if (degreeSign)
        list.append(MMathObject(kDegreeSign));
    // Negative on purpose: the holders keep the absolute value.
    list.setFontSize(
        int(qBound<qint64>(-kMaxDrawnPixelSize, -20 * qint64(pointSize), kMaxDrawnPixelSize)));
    return list;
}

MMathList makeExpressionMathList(const MExpression& value, bool degreeSign)
{
    MMathList list;
    list.append(MMathObject(value));
    if (degreeSign)
        list.append(MMathObject(kDegreeSign));
    return list;
}

MMathObject makeItalicCharText(char ch, int pointSize, int colour)
{
    return MMathObject(MFancyText(CString(ch), MFancyText::Italic, pointSize, kTextFamily, colour));
}

CString integerText(int value, bool degreeSign)
{
    return formatString(degreeSign ? "%i\xC2\xB0" : "%i", value);
}
