// Number lines: ticks, labels, arrows and intervals, comparison and the saved form.
#include "MLineGraph.h"

#include "CArchive.h"
#include "Fonts.h"
#include "MException.h"
#include "MInterval.h"
#include "MMathList.h"

#include <QBrush>
#include <QPainter>
#include <QPen>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <memory>

M_IMPLEMENT_SERIAL(MLineGraph, "CObject", 1)

namespace {

constexpr qint32 kSchema = 1;
constexpr int kUnitsPerInch = 1440;
// The line reaches 250 beyond the range on either side: room for the arrows.
constexpr int kLineOverhang = 500;
constexpr int kRangeOffset = 250;
// Where the line runs below the pen, and the half-height of its arrows and end circles.
constexpr int kLineDrop = 72;
// Ticks closer than this (inches) are too dense to read.
constexpr double kMinTickSpacing = 0.12;
// A length beyond this many layout units is drawn at this length; nothing real comes close.
constexpr qint64 kMaxDrawnLength = 100000000;
// The tick step's powers of ten end here; the thinning factor's powers of two likewise.
constexpr qint64 kMaxTickPower = 1000000000;
constexpr int kMaxThinning = 1 << 30;

QPen squarePen(const QColor& colour, int width)
{
    QPen pen(colour);
    pen.setWidth(width);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

MInterval* intervalOf(void* item)
{
    return static_cast<MInterval*>(static_cast<CObject*>(item));
}

// The open chevron at the left end, pointing left, and at the right end, pointing right.
QPolygon leftArrow(int x0, int y0)
{
    return QPolygon({QPoint(x0 + 60, y0), QPoint(x0 - 20, y0 - kLineDrop),
                     QPoint(x0 + 60, y0 - 2 * kLineDrop)});
}

QPolygon rightArrow(int x0, int y0, int length)
{
    const int x = x0 + length;
    return QPolygon({QPoint(x + 440, y0), QPoint(x + 520, y0 - kLineDrop),
                     QPoint(x + 440, y0 - 2 * kLineDrop)});
}

} // namespace

MLineGraph::MLineGraph() = default;

MLineGraph::MLineGraph(int min, int max, double length) : m_min(min), m_max(max), m_length(length)
{
}

MLineGraph::MLineGraph(const MLineGraph& other)
    : CObject(), MPrintable(), m_min(other.m_min), m_max(other.m_max), m_length(other.m_length),
      m_colorMode(other.m_colorMode)
{
    for (int i = 0; i < other.intervalCount(); ++i)
        addInterval(*other.intervalAt(i));
}

MLineGraph& MLineGraph::operator=(const MLineGraph& other)
{
    if (this == &other)
        return *this;
    clearIntervals();
    m_min = other.m_min;
    m_max = other.m_max;
    m_length = other.m_length;
    m_colorMode = other.m_colorMode;
    for (int i = 0; i < other.intervalCount(); ++i)
        addInterval(*other.intervalAt(i));
    return *this;
}

MLineGraph::~MLineGraph()
{
    clearIntervals();
}

void MLineGraph::addInterval(const MInterval& interval)
{
    m_intervals.append(new MInterval(interval));
}

void MLineGraph::addFeaturesOf(const MLineGraph& other)
{
    // Counted first: with other being this line, the copies appended must not be copied again.
    const int count = other.intervalCount();
    for (int i = 0; i < count; ++i)
        addInterval(*other.intervalAt(i));
}

MInterval* MLineGraph::intervalAt(int index) const
{
    if (index < 0)
        return nullptr;
    const CPtrList::Position p = m_intervals.positionAt(index);
    return p ? intervalOf(m_intervals.at(p)) : nullptr;
}

void MLineGraph::clearIntervals()
{
    while (!m_intervals.isEmpty())
        delete intervalOf(m_intervals.takeFirst());
}

bool MLineGraph::operator==(const MLineGraph& other) const
{
    if (intervalCount() != other.intervalCount())
        return false;
    for (int i = 0; i < intervalCount(); ++i) {
        bool found = false;
        for (int j = 0; j < other.intervalCount() && !found; ++j)
            found = intervalAt(i)->isEqual(*other.intervalAt(j));
        if (!found)
            return false;
    }
    return true;
}

qint64 MLineGraph::span() const
{
    return std::max<qint64>(1, qint64(m_max) - m_min);
}

int MLineGraph::drawnLength() const
{
    const double units = m_length * kUnitsPerInch;
    if (!(units > 0))
        return 0;
    return int(std::min<double>(units, kMaxDrawnLength));
}

// s = 1, 10, 100, ... until d = s * length / (max - min) >= 0.12; then s / 5 when d / 5 > 0.12,
// else s / 2 when d / 2 > 0.12, else s.
int MLineGraph::tickStep() const
{
    const double range = double(span());
    qint64 s = 1;
    double d = s * m_length / range;
    while (!(d >= kMinTickSpacing) && s < kMaxTickPower) {
        s *= 10;
        d = s * m_length / range;
    }
    if (s > 1) {
        if (d / 5 > kMinTickSpacing)
            return int(s / 5);
        if (d / 2 > kMinTickSpacing)
            return int(s / 2);
    }
    return int(s);
}

void MLineGraph::draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const
{
    drawLineGraph(out, painter, pen, measureOnly);
}

// The line at y0 - 72 from x0 to x0 + L + 500 with arrows at both ends; tick t at
// x0 + 250 + (t - min) L / (max - min), its label every k-th tick (k the smallest power of two
// keeping labels 4/3 of the widest label apart), centred, baseline at y0 - 72 - ascent - 64.
void MLineGraph::drawLineGraph(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const
{
    const int length = drawnLength();
    const qint64 range = span();
    const int step = tickStep();
    const qint64 firstTick = qint64(step) * (m_min / step);
    const qint64 lastTick = qint64(m_max / step) * step;
    const qint64 spacing = qint64(step) * length / range;

    const QFont font = smallSymbolFont();
    QPoint at(0, 0);
    const MExtent firstLabel = drawTextRun(painter, font, QString::number(firstTick), at, true);
    const MExtent lastLabel = drawTextRun(painter, font, QString::number(lastTick), at, true);
    const int labelHeight = lastLabel.height();
    out = MExtent(length + kLineOverhang, labelHeight + 104, 3 * labelHeight / 4);
    if (measureOnly || !painter)
        return;

    const int x0 = pen.x();
    const int y0 = pen.y();
    const int widest = std::max(firstLabel.width(), lastLabel.width());
    qint64 thinning = 1;
    while (thinning * spacing < 4 * widest / 3 && thinning < kMaxThinning)
        thinning *= 2;

    painter->save();
    const QColor lineColour = m_colorMode == 1 ? QColor(210, 4, 4) : QColor(Qt::black);
    painter->setPen(squarePen(lineColour, 24));
    painter->setBrush(Qt::NoBrush);
    painter->drawLine(x0, y0 - kLineDrop, x0 + length + kLineOverhang, y0 - kLineDrop);
    painter->drawPolyline(rightArrow(x0, y0, length));
    painter->drawPolyline(leftArrow(x0, y0));

    // The marks keep the line pen: a thinner pen would vanish against the width-24 line.
    for (qint64 t = firstTick; t <= lastTick; t += step) {
        const int x = int(x0 + kRangeOffset + (t - m_min) * length / range);
        painter->drawLine(x, y0 - 24, x, y0 - 120);
    }
    for (qint64 t = firstTick; t <= lastTick; t += step) {
        if (t % (thinning * step) != 0)
            continue;
        const QString label = QString::number(t);
        const int x = int(x0 + kRangeOffset + (t - m_min) * length / range);
        QPoint measurePen(0, 0);
        const MExtent extent = drawTextRun(painter, font, label, measurePen, true);
        QPoint labelPen(x - extent.width() / 2, y0 - kLineDrop - extent.ascent() - 64);
        drawTextRun(painter, font, label, labelPen, false);
    }
    painter->restore();

    if (!m_intervals.isEmpty())
        drawIntervals(painter, QPoint(x0, y0));
    pen.rx() += out.width();
}

// Each end at x0 + 250 + int((e - min) L) / (max - min) inside the range, else at the line's
// left end x0 or right end x0 + L + 500; an interval with both ends at the same line end is not
// drawn. Ends at a line end get an arrow, others a circle of radius 72, filled when closed.
void MLineGraph::drawIntervals(QPainter* painter, const QPoint& origin) const
{
    const int length = drawnLength();
    const qint64 range = span();
    const int x0 = origin.x();
    const int y0 = origin.y();
    const int leftEnd = x0;
    const int rightEnd = x0 + length + kLineOverhang;
    auto lineX = [&](double e) {
        if (e < m_min)
            return leftEnd;
        if (e > m_max)
            return rightEnd;
        return int(x0 + kRangeOffset + qint64((e - m_min) * length) / range);
    };

    const QColor colour =
        m_colorMode == 1 || m_colorMode == 2 ? QColor(250, 10, 10) : QColor(10, 10, 240);
    const QPen intervalPen = squarePen(colour, 56);
    const QPen circlePen = squarePen(colour, 8);
    painter->save();
    for (int i = 0; i < intervalCount(); ++i) {
        const MInterval* interval = intervalAt(i);
        // An end that is not a number has no place on the line.
        if (std::isnan(interval->low()) || std::isnan(interval->high()))
            continue;
        const int lowX = lineX(interval->low());
        const int highX = lineX(interval->high());
        const bool lowOff = interval->low() < m_min;
        const bool highOff = interval->high() > m_max;
        if ((lowOff && interval->high() < m_min) || (highOff && interval->low() > m_max))
            continue;

        painter->setPen(intervalPen);
        painter->setBrush(Qt::NoBrush);
        painter->drawLine(lowX, y0 - kLineDrop, highX, y0 - kLineDrop);
        auto endCircle = [&](int x, bool closed) {
            painter->setPen(circlePen);
            painter->setBrush(closed ? QBrush(colour) : QBrush(Qt::white));
            painter->drawEllipse(QPoint(x, y0 - kLineDrop), kLineDrop, kLineDrop);
        };
        if (lowOff) {
            painter->drawPolyline(leftArrow(x0, y0));
        } else {
            endCircle(lowX, interval->isLowClosed());
        }
        painter->setPen(intervalPen);
        painter->setBrush(Qt::NoBrush);
        if (highOff)
            painter->drawPolyline(rightArrow(x0, y0, length));
        else
            endCircle(highX, interval->isHighClosed());
    }
    painter->restore();
}

void MLineGraph::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kSchema << m_min << m_max << m_length << m_colorMode;
        writeOwnedList(ar, m_intervals);
        return;
    }
    qint32 schema = 0;
    ar >> schema;
    if (schema > kSchema)
        throwLoadingFutureVersion();
    qint32 min = 0;
    qint32 max = 0;
    double length = 0;
    qint32 colorMode = 0;
    ar >> min >> max >> length >> colorMode;
    clearIntervals();
    m_min = min;
    m_max = max;
    m_length = length;
    m_colorMode = colorMode;
    // readItemCount refuses a count beyond the bytes left, so the loop stays bounded.
    const quint32 count = ar.readItemCount();
    for (quint32 i = 0; i < count; ++i) {
        std::unique_ptr<CObject> object(readOwnedObject(ar, MInterval::classRecord));
        if (!dynamic_cast<MInterval*>(object.get()))
            MArchiveUnexpectedTagType().raise();
        m_intervals.append(object.release());
    }
}
