#include "MLabel.h"

#include "AngleHelpers.h"
#include "Angles.h"
#include "CArchive.h"
#include "MException.h"
#include "MExtent.h"
#include "MFancyText.h"
#include "MInkMemo.h"
#include "MMathObject.h"
#include "MSimpleLineSegment.h"
#include "MVerticalList.h"
#include "NumericHelpers.h"
#include "PointPrimitives.h"

#include <QByteArray>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

M_IMPLEMENT_SERIAL(MLabel, "CObject", 1)

namespace {

// Text labels made from a string: 8-point "Arial", black, plain.
const int kTextLabelPointSize = 8;
const char* const kTextLabelFamily = "Arial";

// The saved schema; 3 only carries a rotation, so a label without one stays readable by the
// releases that know schema 2.
const qint32 kSchemaWithReference = 2;
const qint32 kSchemaWithRotation = 3;

// The content of a text label: one styled run of the text, as makePlainLabel makes it.
MMathObject textLabelItem(const CString& text)
{
    return MMathObject(MFancyText(text, 0, kTextLabelPointSize, kTextLabelFamily, 0));
}

bool isFinite(const MPoint& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Each thread's record of the nominal extents of the styled runs that stand alone as a label's
// content. A figure's labels are new objects, but their texts (vertex letters, lengths, names)
// come back again and again, and finding a run here costs far less than typesetting it. A lone
// run's measurement reads only its text, style bits, size and family (its colour only paints) on
// the thread's scratch painter, which is set up the same for every measurement; so the key holds
// exactly those and a hit is the value a fresh measurement gives. Past kMaxRunEntries the record
// starts afresh.
const int kMaxRunEntries = 1024;

QHash<QByteArray, MExtent>& runRecord()
{
    thread_local QHash<QByteArray, MExtent> record;
    return record;
}

QByteArray runKey(const MFancyText& run)
{
    const CString& text = run.text();
    const CString& family = run.family();
    const qint32 fields[3] = {run.styleBits(), run.pointSize(), qint32(family.length())};
    QByteArray key;
    key.reserve(int(sizeof fields) + family.length() + text.length());
    key.append(reinterpret_cast<const char*>(fields), int(sizeof fields));
    key.append(family.text(), family.length());
    key.append(text.text(), text.length());
    return key;
}

// The lone styled run of the content, or null.
const MFancyText* loneRun(const MMathList& content)
{
    if (content.count() != 1)
        return nullptr;
    const MMathObject* item = content.itemAt(0);
    if (!item || item->kind() != MMathObject::KindFancyText)
        return nullptr;
    return item->fancyText();
}

// MPrintable::measure of the content on the scratch painter.
MExtent nominalExtentOf(const MMathList& content)
{
    const MFancyText* run = loneRun(content);
    if (!run)
        return content.measure(nullptr);
    QHash<QByteArray, MExtent>& record = runRecord();
    QByteArray key = runKey(*run);
    const auto hit = record.constFind(key);
    if (hit != record.constEnd())
        return *hit;
    const MExtent extent = content.measure(nullptr);
    if (record.size() >= kMaxRunEntries)
        record.clear();
    record.insert(std::move(key), extent);
    return extent;
}

} // namespace

MLabel::MLabel() : MGeometryElement(nullptr) {}

MLabel::MLabel(MPoint anchor, int placement, const CString& name)
    : MGeometryElement(name.text()), m_anchor(anchor), m_placement(placement)
{
}

MLabel::MLabel(const char* text, MPoint anchor, int placement, const CString& name)
    : MLabel(CString(text), anchor, placement, name)
{
}

MLabel::MLabel(const CString& text, MPoint anchor, int placement, const CString& name)
    : MGeometryElement(name.text()), m_content(textLabelItem(text)), m_anchor(anchor),
      m_placement(placement)
{
}

MLabel::MLabel(const MMathObject& content, MPoint anchor, int placement, const CString& name)
    : MGeometryElement(name.text()), m_content(content), m_anchor(anchor), m_placement(placement)
{
}

MLabel::MLabel(const MMathList& content, MPoint anchor, int placement, const CString& name)
    : MGeometryElement(name.text()), m_content(content), m_anchor(anchor), m_placement(placement)
{
}

MLabel::MLabel(const MMathObject& content, MPoint anchor, MVector direction, const CString& name)
    : MGeometryElement(name.text()), m_content(content), m_anchor(anchor), m_direction(direction)
{
    placeByAngle(m_direction.angle());
}

MLabel::MLabel(const MMathList& content, MPoint anchor, MVector direction, const CString& name)
    : MGeometryElement(name.text()), m_content(content), m_anchor(anchor), m_direction(direction)
{
    placeByAngle(m_direction.angle());
}

MLabel::MLabel(const MLabel& other)
    : MGeometryElement(other), m_content(other.m_content), m_anchor(other.m_anchor),
      m_boxPosition(other.m_boxPosition), m_placement(other.m_placement),
      m_referencePosition(other.m_referencePosition), m_referenceSet(other.m_referenceSet),
      m_rotation(other.m_rotation), m_direction(other.m_direction), m_nominal(other.m_nominal),
      m_ink(other.m_ink), m_nominalMeasured(other.m_nominalMeasured),
      m_inkMeasured(other.m_inkMeasured)
{
}

MLabel& MLabel::operator=(const MLabel& other)
{
    if (this == &other)
        return *this;
    assignElement(other);
    m_content = other.m_content;
    m_anchor = other.m_anchor;
    m_placement = other.m_placement;
    m_direction = other.m_direction;
    m_boxPosition = other.m_boxPosition;
    m_referencePosition = other.m_referencePosition;
    m_referenceSet = other.m_referenceSet;
    m_rotation = other.m_rotation;
    m_nominal = other.m_nominal;
    m_ink = other.m_ink;
    m_nominalMeasured = other.m_nominalMeasured;
    m_inkMeasured = other.m_inkMeasured;
    return *this;
}

MLabel::~MLabel() = default;

// element part, int32 schema (2, or 3 with a rotation), int32 placement, box position, anchor,
// content (math list form), direction, int32 reference set, reference position, int32 rotation
// (schema 3). Schema 1 stops after the direction.
void MLabel::serialize(CArchive& ar)
{
    MGeometryElement::serialize(ar);
    if (ar.isStoring()) {
        const qint32 schema = m_rotation != 0 ? kSchemaWithRotation : kSchemaWithReference;
        ar << schema << m_placement;
        m_boxPosition.serialize(ar);
        m_anchor.serialize(ar);
        m_content.serialize(ar);
        m_direction.serialize(ar);
        ar << qint32(m_referenceSet ? 1 : 0);
        m_referencePosition.serialize(ar);
        if (schema >= kSchemaWithRotation)
            ar << m_rotation;
        return;
    }

    forgetExtents();
    qint32 schema = 0;
    ar >> schema;
    if (schema > kSchemaWithRotation)
        throwLoadingFutureVersion();
    ar >> m_placement;
    m_boxPosition.serialize(ar);
    m_anchor.serialize(ar);
    m_content.serialize(ar);
    m_direction.serialize(ar);
    m_referenceSet = false;
    m_rotation = 0;
    if (schema >= kSchemaWithReference) {
        qint32 referenceSet = 0;
        ar >> referenceSet;
        m_referenceSet = referenceSet != 0;
        m_referencePosition.serialize(ar);
    }
    if (schema >= kSchemaWithRotation)
        ar >> m_rotation;
}

MLabel* MLabel::clone() const
{
    return new MLabel(*this);
}

// ---- Transformations ----

bool MLabel::hasDirection() const
{
    return m_direction.isNotEqual(MVector(0, 0));
}

// The points move first, so a label of code 128 computes its box from the moved anchor: placing
// the box from the old anchor and mapping it afterwards would carry the map's turn twice (a map
// that turns by 90 degrees left the box on the anchor instead of beside it).
template <typename PointMap> void MLabel::mapPoints(PointMap map)
{
    const bool turns = hasDirection();
    MVector direction;
    if (turns)
        direction = MVector(map(m_anchor), map(m_anchor + m_direction));
    m_anchor = map(m_anchor);
    m_boxPosition = map(m_boxPosition);
    m_referencePosition = map(m_referencePosition);
    if (turns) {
        m_direction = direction;
        placeByAngle(m_direction.angle());
    }
}

void MLabel::scale(double factor)
{
    if (m_referenceSet) {
        // The text keeps its size, so it keeps its distance from the point it belongs to.
        const MPoint scaled(m_referencePosition.x * factor, m_referencePosition.y * factor);
        m_anchor = scaled + MVector(m_referencePosition, m_anchor);
        m_boxPosition = scaled + MVector(m_referencePosition, m_boxPosition);
        m_referencePosition = scaled;
        return;
    }
    m_anchor.setXY(m_anchor.x * factor, m_anchor.y * factor);
    m_boxPosition.setXY(m_boxPosition.x * factor, m_boxPosition.y * factor);
}

void MLabel::rotate(MPoint centre, double degrees)
{
    m_anchor = rotatePointAbout(m_anchor, centre, degrees);
    m_boxPosition = rotatePointAbout(m_boxPosition, centre, degrees);
    m_referencePosition = rotatePointAbout(m_referencePosition, centre, degrees);
    if (hasDirection()) {
        m_direction = m_direction.rotated(degrees);
        placeByAngle(m_direction.angle());
    }
}

void MLabel::translateBy(double dx, double dy)
{
    const MVector shift(dx, dy);
    m_anchor = m_anchor + shift;
    m_boxPosition = m_boxPosition + shift;
    m_referencePosition = m_referencePosition + shift;
}

// Every position is mirrored, the reference and the box of a label without direction included,
// so a mirrored label still follows its reference and a box placed along a direction mirrors
// with its anchor.
void MLabel::reflect(const MSimpleLineSegment& mirror)
{
    mapPoints([&mirror](const MPoint& p) { return mirror.reflectPoint(p); });
}

void MLabel::rotate3D(double z, double angleX, double angleY)
{
    mapPoints([=](const MPoint& p) { return projectRotatedPoint(p, z, angleX, angleY); });
}

void MLabel::mapToBasis(const MVector& u, const MVector& v)
{
    mapPoints([&u, &v](const MPoint& p) { return pointFromBasis(p.x, p.y, u, v); });
}

// ---- Placement ----

void MLabel::setPlacement(int code)
{
    m_placement = code;
    m_direction = MVector(0, 0);
}

void MLabel::setDirection(const MVector& direction)
{
    m_direction = direction;
    placeByAngle(m_direction.angle());
}

// f, the direction from the label back to the anchor, picks a side. g and e split the circle
// around the box: within g of the horizontal the box sits beside the anchor, within 90 - e of
// the vertical above or below it, and the diagonal codes take the directions between. Later
// tests win, as the ranges touch at their ends.
void MLabel::placeByAngle(double angle)
{
    if (m_placement == AlongDirection) {
        placeAlongDirection(angle);
        return;
    }
    const double f = normalizeDegrees(angle + 180);
    const QSize s = size();
    if (s.width() <= 0 || s.height() <= 0)
        return; // nothing to place: the code stays
    const double w = s.width();
    const double h = s.height();
    const double g = radiansToDegrees(std::atan((h / 10) / w));
    const double e = radiansToDegrees(std::atan(h / (w / 10)));

    int code = m_placement;
    if (f <= g || f > 360 - g)
        code = 66; // left, centred vertically
    if (g < f && f < e)
        code = 10; // below left
    if (e <= f && f <= 180 - e)
        code = 12; // below, centred
    if (180 - e < f && f < 180 - g)
        code = 9; // below right
    if (180 - g <= f && f <= 180 + g)
        code = 65; // right, centred vertically
    if (180 + g < f && f < 180 + e)
        code = 33; // above right
    if (180 + e <= f && f <= 360 - e)
        code = 36; // above, centred
    if (360 - e < f && f < 360 - g)
        code = 34; // above left
    m_placement = code;
}

// The box centre lies along the direction at r cos(delta), r the half diagonal and delta the
// angle between the way back to the anchor and the diagonal toward the corner that faces it.
void MLabel::placeAlongDirection(double angle)
{
    const QSize s = size();
    const double w = s.width();
    const double h = s.height();
    // atan2 equals atan(h / w) for every box and stays defined for an empty one, whose box
    // position becomes its anchor.
    const double d = normalizeDegrees(radiansToDegrees(std::atan2(h, w)));
    const double r = std::sqrt(w * w + h * h) / 2;
    const double g = normalizeDegrees(angle + 180);
    double diagonal = 360 - d;
    if (g < 90)
        diagonal = d;
    else if (g < 180)
        diagonal = 180 - d;
    else if (g < 270)
        diagonal = 180 + d;
    const double delta = angleBetweenDirections(g, diagonal);
    m_boxPosition = m_anchor + MVector(g - 180) * (r * std::cos(degreesToRadians(delta)));
}

// Baseline start: x moves left by the part of the box left of the anchor, y down from the
// anchor by the part of the box above the baseline that the code puts above the anchor.
MPoint MLabel::boxOrigin(const MExtent& extent) const
{
    const qint64 height = extent.height();
    const qint64 ascent = height - extent.descent();
    const double width = extent.width();
    if (m_placement == AlongDirection) {
        MPoint p = m_boxPosition;
        p.y -= double(ascent - height / 2);
        p.x -= width * 0.5;
        return p;
    }
    MPoint p = m_anchor;
    if (m_placement & TopAtAnchor)
        p.y -= double(ascent);
    if (m_placement & BottomAtAnchor)
        p.y += double(extent.descent());
    if (m_placement & CentredVertically)
        p.y -= double(ascent - height / 2);
    if (m_placement & EndsAtAnchor)
        p.x -= width;
    if (m_placement & CentredHorizontally)
        p.x -= width * 0.5;
    return p;
}

void MLabel::setReferencePosition(MPoint position)
{
    m_referencePosition = position;
    m_referenceSet = true;
}

void MLabel::setReferenceToAnchor()
{
    setReferencePosition(m_anchor);
}

void MLabel::moveAlongDirection(double d)
{
    const MVector step = m_direction.normalized() * d;
    if (m_placement == AlongDirection)
        m_boxPosition = m_boxPosition + step;
    else
        m_anchor = m_anchor + step;
}

MPoint MLabel::turnCentre() const
{
    return m_placement == AlongDirection ? m_boxPosition : m_anchor;
}

// ---- Drawing and bounds ----

QSize MLabel::paint(QPainter* painter, const QPoint& origin, bool measureOnly) const
{
    if (m_content.count() == 0)
        return QSize(0, 0);

    MExtent extent;
    if (painter) {
        QPoint at(0, 0);
        m_content.draw(extent, painter, at, true);
    } else {
        extent = m_content.measure(nullptr);
    }

    if (measureOnly) {
        if (m_rotation == 0)
            return QSize(extent.width(), extent.height());
        const MRect r = boundingRect(0, 0);
        return QSize(saturateToInt(std::llabs(qint64(r.right) - r.left)),
                     saturateToInt(std::llabs(qint64(r.top) - r.bottom)));
    }
    if (!painter)
        return QSize(extent.width(), extent.height());

    const MPoint start = boxOrigin(extent);
    MExtent drawn;
    if (m_rotation == 0) {
        QPoint pen(truncToInt(start.x + origin.x()), truncToInt(start.y + origin.y()));
        m_content.draw(drawn, painter, pen, false);
    } else {
        const MPoint c = turnCentre();
        // A damaged file can hold positions that no painter transform can take.
        if (isFinite(c) && isFinite(start)) {
            painter->save();
            painter->translate(origin);
            painter->translate(QPointF(c.x, c.y));
            painter->rotate(m_rotation);
            QPoint pen(truncToInt(start.x - c.x), truncToInt(start.y - c.y));
            m_content.draw(drawn, painter, pen, false);
            painter->restore();
        }
    }
    return QSize(extent.width(), extent.height());
}

MExtent MLabel::contentExtent(bool ink) const
{
    // The scratch painter is set up at zoom 1, so a label measures the same on every device.
    if (!ink) {
        if (!m_nominalMeasured) {
            m_nominal = nominalExtentOf(m_content);
            m_nominalMeasured = true;
        }
        return m_nominal;
    }
    if (!m_inkMeasured) {
        m_ink = MInkMemo::inkExtent(m_content);
        m_inkMeasured = true;
    }
    return m_ink;
}

void MLabel::forgetExtents()
{
    m_nominalMeasured = false;
    m_inkMeasured = false;
}

bool MLabel::bounds(int x, int y, int& minX, int& maxX, int& minY, int& maxY, bool withPen) const
{
    if (m_content.count() == 0)
        return false;

    // The box lies where paint puts it, by the nominal extent; the ink only decides how far it
    // reaches from the baseline start. Placing it by the ink extent instead would shift the box
    // of every centred or right-aligned code away from the text actually drawn.
    const MExtent nominal = contentExtent(false);
    const MExtent extent = withPen ? contentExtent(true) : nominal;
    MPoint start = boxOrigin(nominal);
    start.setXY(start.x + x, start.y + y);

    if (m_rotation == 0) {
        const qint64 left = truncToInt(start.x);
        const qint64 baseline = truncToInt(start.y);
        minX = saturateToInt(left);
        maxX = saturateToInt(left + extent.width());
        minY = saturateToInt(baseline - extent.descent());
        maxY = saturateToInt(baseline + extent.ascent());
        return true;
    }

    // The box turns about the same point as in paint, moved along with the label to (x, y):
    // bounds at an offset are the bounds at (0, 0) shifted by it.
    const MPoint c = turnCentre();
    const MPoint centre(c.x + x, c.y + y);
    const double right = start.x + extent.width();
    const double top = start.y + extent.ascent();
    const double bottom = start.y - extent.descent();
    const MPoint corners[4] = {MPoint(start.x, top), MPoint(start.x, bottom), MPoint(right, top),
                               MPoint(right, bottom)};
    double lowX = 0;
    double highX = 0;
    double lowY = 0;
    double highY = 0;
    for (int i = 0; i < 4; ++i) {
        const MPoint turned = rotatePointAbout(corners[i], centre, m_rotation);
        if (i == 0 || turned.x < lowX)
            lowX = turned.x;
        if (i == 0 || turned.x > highX)
            highX = turned.x;
        if (i == 0 || turned.y < lowY)
            lowY = turned.y;
        if (i == 0 || turned.y > highY)
            highY = turned.y;
    }
    minX = truncToInt(lowX);
    maxX = truncToInt(highX);
    minY = truncToInt(lowY);
    maxY = truncToInt(highY);
    return true;
}

// roundToInt(a.x * 321010 + a.y) ^ hash(content), a the anchor snapped to whole units
int MLabel::positionSignature()
{
    const MPoint a = snapToGrid(m_anchor, 1, 1);
    return roundToInt(a.x * 321010 + a.y) ^ m_content.hashValue();
}

MPrintableList MLabel::children() const
{
    return m_content.children();
}

// ---- Content ----

void MLabel::setTextColor(int rgb)
{
    // A label in the background colour has no ink at all.
    forgetExtents();
    for (int i = 0; i < m_content.count(); ++i) {
        MMathObject* item = m_content.itemAt(i);
        if (!item)
            continue;
        // A styled run draws in its own colour and a vertical list colours its lines, not its
        // holder; every other item takes the colour through its holder.
        if (item->kind() == MMathObject::KindFancyText) {
            if (item->fancyText())
                item->fancyText()->setColour(rgb);
        } else if (item->kind() == MMathObject::KindVerticalList) {
            if (item->verticalList())
                item->verticalList()->setColor(rgb);
        } else {
            item->setColor(rgb);
        }
    }
}

bool MLabel::hasInvalidContent() const
{
    return m_content.hasInvalidPart();
}

bool MLabel::maxMagnitude(double& out) const
{
    return m_content.maxMagnitude(out);
}

void MLabel::invalidateCache()
{
    m_content.invalidateCache(1);
    forgetExtents();
}

// ---- Queries ----

bool MLabel::isSameLabel(const MLabel& other) const
{
    return MVector(m_anchor).isEqual(other.m_anchor) && m_content == other.m_content;
}

// Corners and edge midpoints of the box, the midpoints halved in whole units.
double MLabel::distanceToBox(MPoint p) const
{
    const MRect r = boundingRect(0, 0);
    const double midX = double((qint64(r.left) + r.right) / 2);
    const double midY = double((qint64(r.top) + r.bottom) / 2);
    const MPoint points[8] = {
        MPoint(r.left, r.top),     MPoint(r.right, r.top), MPoint(r.left, r.bottom),
        MPoint(r.right, r.bottom), MPoint(midX, r.top),    MPoint(midX, r.bottom),
        MPoint(r.left, midY),      MPoint(r.right, midY),
    };
    double nearest = pointDistance(p, points[0]);
    for (const MPoint& point : points)
        nearest = std::min(nearest, pointDistance(p, point));
    return nearest;
}
