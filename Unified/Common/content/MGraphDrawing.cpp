// Placing and drawing graphs in text. Layout units, 1440 per inch, y up; (x0, y0) is the box's
// top-left corner and the plot is inset 250 on every side:
//
//   W = int(width * 1440 + 500), H = int(height * 1440 + 500)
//   pw = int(width * 1440), ph = int(height * 1440)
//   left = x0 + 250, right = left + pw, top = y0 - 250, bottom = top - ph
//   (x, y) -> (left + (x - xMin) pw / (xMax - xMin), top - (yMax - y) ph / (yMax - yMin))
//
// Grid lines, ticks and axes use that map in integers (products first, division truncated);
// curves and vertical lines compute it in doubles with width * 1440 and height * 1440 and
// truncate each offset; points truncate the product before dividing and sit at 251 rather than
// 250. Drawing order: shading, grid, axes, tick labels, curves, vertical lines, points.
#include "MGraph.h"

#include "Fonts.h"
#include "MFigurePreferences.h"
#include "MGraphFeature.h"
#include "MLineSegment.h"
#include "NumericHelpers.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr int kUnitsPerInch = 1440;
constexpr int kInset = 250;
// Ticks and their labels closer than this many inches are too dense to read.
constexpr double kMinTickInches = 0.12;
// Curves are sampled 96 times per inch of plot width.
constexpr int kSamplesPerInch = 96;
// One sample step in layout units: 1440 / 96.
constexpr int kSampleStepUnits = kUnitsPerInch / kSamplesPerInch;
// Powers of ten for the tick step stop here: a range of 32-bit integers needs no more, and a
// plot too narrow for any of them is simply labelled at this step.
constexpr qint64 kMaxTickPower = 100000000000LL;
// The thinning factor of tick labels (a power of two) stops here.
constexpr qint64 kMaxThinning = qint64(1) << 40;

constexpr int kAxisWidth = 14;
constexpr double kAxisArrowSize = 1.4;
constexpr int kAnswerAxisColour = 0x0A0AF0;
constexpr int kPointRadius = 50;

QColor colourOf(int bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF, 255);
}

int channel(double value)
{
    return std::clamp(roundToInt(value), 0, 255);
}

// Truncated toward zero, as C integer division does (and QRect does not care about the sign).
qint64 scaled(qint64 offset, qint64 size, qint64 range)
{
    return offset * size / range;
}

// The first power of ten s whose spacing s * inches / range is at least 0.12 inch, then a fifth
// or a half of it while that is still wide enough.
qint64 tickStepFor(double inches, qint64 range)
{
    qint64 s = 1;
    while (s < kMaxTickPower && double(s) * inches / double(range) < kMinTickInches)
        s *= 10;
    const double d = double(s) * inches / double(range);
    if (s > 1) {
        if (d / 5 > kMinTickInches)
            return s / 5;
        if (d / 2 > kMinTickInches)
            return s / 2;
    }
    return s;
}

void addColumn(QRegion& region, int x1, int x2, int y1, int y2)
{
    const int left = std::min(x1, x2);
    const int bottom = std::min(y1, y2);
    const int width = std::abs(x2 - x1);
    const int height = std::abs(y2 - y1);
    if (width > 0 && height > 0)
        region += QRegion(left, bottom, width, height);
}

// The first region is taken as it is; every later one narrows it.
void combine(QRegion& result, const QRegion& next, bool& first)
{
    result = first ? next : result.intersected(next);
    first = false;
}

} // namespace

// Everything the drawing steps share, computed once per drawing.
struct MGraph::Frame
{
    int x0 = 0;
    int y0 = 0;
    int boxWidth = 0;
    int boxHeight = 0;
    int pw = 0;
    int ph = 0;
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    qint64 xRange = 1;
    qint64 yRange = 1;
    qint64 xStep = 1;
    qint64 yStep = 1;
    int yAxis = 0;
    int xAxis = 0;
    bool answer = false;

    int gridX(qint64 x, qint64 xMin) const { return int(left + scaled(x - xMin, pw, xRange)); }
    // Grid lines hang from the top; tick labels stand on the bottom. The two differ by the
    // truncation of one unit at most.
    int gridY(qint64 y, qint64 yMax) const { return int(top - scaled(yMax - y, ph, yRange)); }
    int labelY(qint64 y, qint64 yMin) const { return int(bottom + scaled(y - yMin, ph, yRange)); }
};

bool MGraph::isValid() const
{
    return m_xMin < m_xMax && m_yMin < m_yMax && m_xMin <= 0 && 0 <= m_xMax && m_yMin <= 0 &&
           0 <= m_yMax && m_height > 0 && m_width > 0 && m_height <= kMaxInches &&
           m_width <= kMaxInches;
}

void MGraph::tickSteps(qint64& xStep, qint64& yStep) const
{
    xStep = tickStepFor(m_width, std::max<qint64>(1, qint64(m_xMax) - m_xMin));
    yStep = tickStepFor(m_height, std::max<qint64>(1, qint64(m_yMax) - m_yMin));
}

void MGraph::draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const
{
    if (!isValid()) {
        out = MExtent(0, 0, 0);
        return;
    }
    const int boxWidth = int(m_width * kUnitsPerInch + 2 * kInset);
    const int boxHeight = int(m_height * kUnitsPerInch + 2 * kInset);
    out = MExtent(boxWidth, boxHeight, boxHeight);
    if (!measureOnly && painter)
        drawGraph(painter, pen);
}

void MGraph::drawGraph(QPainter* painter, const QPoint& topLeft) const
{
    if (!isValid() || !painter)
        return;
    Frame f;
    f.x0 = topLeft.x();
    f.y0 = topLeft.y();
    f.boxWidth = int(m_width * kUnitsPerInch + 2 * kInset);
    f.boxHeight = int(m_height * kUnitsPerInch + 2 * kInset);
    f.pw = int(m_width * kUnitsPerInch);
    f.ph = int(m_height * kUnitsPerInch);
    f.left = f.x0 + kInset;
    f.right = f.x0 + f.pw + kInset;
    f.top = f.y0 - kInset;
    f.bottom = f.y0 - f.ph - kInset;
    f.xRange = qint64(m_xMax) - m_xMin;
    f.yRange = qint64(m_yMax) - m_yMin;
    tickSteps(f.xStep, f.yStep);
    f.yAxis = int(f.top - scaled(m_yMax, f.ph, f.yRange));
    f.xAxis = int(f.left + scaled(-qint64(m_xMin), f.pw, f.xRange));
    f.answer = m_answer != 0;

    painter->save();
    QRegion functionRegion;
    QRegion lineRegion;
    const bool hasFunctionRegion = drawFunctions(painter, f, true, &functionRegion);
    const bool hasLineRegion = drawVerticalLines(painter, f, true, &lineRegion);
    if (hasFunctionRegion || hasLineRegion) {
        QRegion shade = hasFunctionRegion ? functionRegion : lineRegion;
        if (hasFunctionRegion && hasLineRegion)
            shade = functionRegion.intersected(lineRegion);
        const QBrush brush(colourOf(m_shadeColour));
        for (const QRect& rect : shade)
            painter->fillRect(rect, brush);
    }
    if (m_showGrid)
        drawGrid(painter, f);
    drawAxes(painter, f);
    if (m_showLabels)
        drawTickLabels(painter, f);
    drawFunctions(painter, f, false, nullptr);
    drawVerticalLines(painter, f, false, nullptr);
    drawPoints(painter, f);
    painter->restore();
}

void MGraph::drawGrid(QPainter* painter, const Frame& f) const
{
    const double t = MFigurePreferences::lineThicknessFactor();
    QColor colour;
    if (f.answer)
        colour = QColor(channel(180 / t), 4, 4);
    else
        colour = QColor(channel(130 / t), channel(130 / t), channel(130 / t));
    QPen pen(colour);
    pen.setWidth(roundToInt(t * 8));
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->save();
    painter->setPen(pen);
    // Grid lines never lie on the axes.
    for (qint64 m = f.xStep * (m_xMin / f.xStep); m <= f.xStep * (m_xMax / f.xStep); m += f.xStep) {
        if (m == 0)
            continue;
        const int x = f.gridX(m, m_xMin);
        painter->drawLine(x, f.bottom, x, f.top);
    }
    for (qint64 m = f.yStep * (m_yMin / f.yStep); m <= f.yStep * (m_yMax / f.yStep); m += f.yStep) {
        if (m == 0)
            continue;
        const int y = f.gridY(m, m_yMax);
        painter->drawLine(f.left, y, f.right, y);
    }
    painter->restore();
}

void MGraph::drawAxes(QPainter* painter, const Frame& f) const
{
    // The axes span the whole box, margins included, so their arrows stand in the margins. They
    // are trimmed so the tips stand 18 inside the box: untrimmed, a tip would stick out 1.75
    // line widths beyond it, past the extent the graph reports, into whatever is printed next
    // to it.
    MLineSegment xAxis(MPoint(f.x0, f.yAxis), MPoint(f.x0 + f.boxWidth, f.yAxis), CString());
    MLineSegment yAxis(MPoint(f.xAxis, f.y0), MPoint(f.xAxis, f.y0 - f.boxHeight), CString());
    for (MLineSegment* axis : {&xAxis, &yAxis}) {
        axis->style().setWidth(kAxisWidth);
        axis->propagateStyle();
        axis->addArrows(kAxisArrowSize, true);
        axis->setColor(f.answer ? kAnswerAxisColour : 0, nullptr, true);
        axis->paint(painter, QPoint(0, 0), false);
    }
}

void MGraph::drawTickLabels(QPainter* painter, const Frame& f) const
{
    // The tick-label font: 7-point "Symbol" (pixel size 140), "Times New Roman" while exporting
    // online.
    const QFont font = smallSymbolFont();
    painter->save();
    painter->setBackgroundMode(Qt::TransparentMode);
    QPen pen = painter->pen();
    pen.setColor(f.answer ? QColor(200, 10, 10) : QColor(60, 60, 60));
    painter->setPen(pen);

    auto measure = [&](qint64 value) {
        QPoint at(0, 0);
        return drawTextRun(painter, font, QString::number(value), at, true);
    };

    // x labels, thinned to every k-th tick (k a power of two) so the widest label fits.
    const qint64 sx = scaled(f.xStep, f.pw, f.xRange);
    const qint64 widest = std::max(measure(m_xMax).width(), measure(m_xMin).width());
    if (sx > 0) {
        qint64 k = 1;
        while (k < kMaxThinning && k * sx < widest * 8 / 6)
            k *= 2;
        for (qint64 m = f.xStep * (m_xMin / f.xStep); m <= f.xStep * (m_xMax / f.xStep);
             m += f.xStep) {
            if (m % (k * f.xStep) != 0)
                continue;
            const MExtent size = measure(m);
            int x = f.gridX(m, m_xMin) - size.width() / 2;
            // Clear of the y axis.
            if (m == 0)
                x -= size.width() / 2 + 35;
            QPoint at(x, f.yAxis - 20 - size.ascent());
            drawTextRun(painter, font, QString::number(m), at, false);
        }
    }

    // y labels, right-aligned 50 left of the y axis and centred on their ticks.
    const qint64 sy = scaled(f.yStep, f.ph, f.yRange);
    const int h = measure(m_yMax).height();
    if (sy > 0) {
        qint64 k = 1;
        while (k < kMaxThinning && k * sy < qint64(h) * 8 / 6)
            k *= 2;
        for (qint64 m = f.yStep * (m_yMin / f.yStep); m <= f.yStep * (m_yMax / f.yStep);
             m += f.yStep) {
            if (m == 0 || m % (k * f.yStep) != 0)
                continue;
            const MExtent size = measure(m);
            // The label just below 0 would crowd the x labels.
            if (m == -f.yStep && k * sy <= 3 * qint64(size.height()) / 2)
                continue;
            QPoint at(f.xAxis - size.width() - 50, f.labelY(m, m_yMin) + h / 2 - size.ascent());
            drawTextRun(painter, font, QString::number(m), at, false);
        }
    }
    painter->restore();
}

bool MGraph::drawFunctions(QPainter* painter, const Frame& f, bool regionMode,
                           QRegion* region) const
{
    const double plotWidth = m_width * kUnitsPerInch;
    const double plotHeight = m_height * kUnitsPerInch;
    const double xRange = double(f.xRange);
    const double yRange = double(f.yRange);
    const double dx = xRange / (m_width * kSamplesPerInch);
    // The samples are counted rather than accumulated, so the walk ends after this many.
    const qint64 samples = qint64(std::floor(m_width * kSamplesPerInch)) + 1;
    auto mapX = [&](double v) { return f.left + int((v - m_xMin) * plotWidth / xRange); };
    auto mapY = [&](double y) { return f.top - int((m_yMax - y) * plotHeight / yRange); };

    bool built = false;
    bool first = true;
    QRegion result;
    CObList::Position position = m_functions.headPosition();
    while (position) {
        const auto* function =
            static_cast<const MGraphFunction*>(static_cast<CObject*>(m_functions.next(position)));
        const int relation = function->relation();
        if (regionMode && relation == MGraphFeature::RelationNone)
            continue;
        const bool above = relation == MGraphFeature::RelationGreater ||
                           relation == MGraphFeature::RelationGreaterOrEqual;
        QPainterPath path;
        QRegion columns;
        QPoint previous(f.left, 0);
        bool penDown = false;
        bool haveValue = false;
        double lastValue = 0;
        for (qint64 i = 0; i < samples; ++i) {
            const double v = m_xMin + double(i) * dx;
            if (v > m_xMax)
                break;
            double y = 0;
            // An infinite value is numeric and off the plot; NaN is no value.
            const bool numeric = function->valueAt(v, y) && !std::isnan(y);
            if (numeric && y >= m_yMin && y <= m_yMax) {
                const QPoint q(mapX(v), mapY(y));
                if (regionMode) {
                    // A curve whose first samples had no value starts its shading from here.
                    if (!haveValue)
                        previous = q;
                    // Shading of a piece that starts here reaches back one sample step.
                    if (!penDown && m_xMin < v)
                        previous.rx() -= kSampleStepUnits;
                    if (above)
                        addColumn(columns, previous.x(), q.x(), previous.y(), f.top);
                    else
                        addColumn(columns, previous.x(), q.x(), f.bottom, previous.y());
                } else if (penDown) {
                    path.lineTo(q);
                } else {
                    path.moveTo(q);
                }
                penDown = true;
                previous = q;
                lastValue = y;
                haveValue = true;
                continue;
            }
            // Off the plot or without a value: the curve runs to the edge and lifts. A first
            // sample without a value has nothing to run to and is skipped.
            if (!numeric && !haveValue)
                continue;
            const double clamped = !numeric ? lastValue : (y > m_yMax ? m_yMax : m_yMin);
            const QPoint q(mapX(v), mapY(clamped));
            if (regionMode) {
                const bool fullColumn =
                    (clamped == m_yMax && (relation == MGraphFeature::RelationLess ||
                                           relation == MGraphFeature::RelationLessOrEqual)) ||
                    (clamped == m_yMin && (relation == MGraphFeature::RelationGreater ||
                                           relation == MGraphFeature::RelationGreaterOrEqual));
                if (fullColumn)
                    addColumn(columns, previous.x(), q.x(), f.bottom, f.top);
            } else if (penDown) {
                path.lineTo(q);
            } else {
                path.moveTo(q);
            }
            penDown = false;
            previous = q;
            lastValue = clamped;
            haveValue = true;
        }
        if (regionMode) {
            combine(result, columns, first);
            built = true;
        } else {
            QPen pen = function->pen();
            if (MGraphFeature::isStrict(relation))
                pen.setStyle(Qt::DashLine);
            painter->save();
            painter->setPen(pen);
            painter->setBrush(Qt::NoBrush);
            painter->drawPath(path);
            painter->restore();
        }
    }
    if (regionMode && region)
        *region = result;
    return regionMode && built;
}

bool MGraph::drawVerticalLines(QPainter* painter, const Frame& f, bool regionMode,
                               QRegion* region) const
{
    const double plotWidth = m_width * kUnitsPerInch;
    bool first = true;
    QRegion result;
    CObList::Position position = m_verticalLines.headPosition();
    while (position) {
        const auto* line = static_cast<const MVerticalLine*>(
            static_cast<CObject*>(m_verticalLines.next(position)));
        const double offset = (line->x() - m_xMin) * plotWidth / double(f.xRange);
        if (std::isnan(offset))
            continue;
        // A line far off the plot is drawn (or bounds its strip) just beyond the box instead of
        // overflowing the coordinate.
        const int x = f.left + int(std::clamp(offset, -double(f.boxWidth), 2.0 * f.boxWidth));
        if (!regionMode) {
            painter->save();
            painter->setPen(line->pen());
            painter->drawLine(x, f.top, x, f.bottom);
            painter->restore();
            continue;
        }
        const int relation = line->relation();
        if (relation == MGraphFeature::RelationNone)
            continue;
        QRegion strip;
        if (relation == MGraphFeature::RelationLess ||
            relation == MGraphFeature::RelationLessOrEqual)
            addColumn(strip, f.left, x, f.bottom, f.top);
        else
            addColumn(strip, x, f.right, f.bottom, f.top);
        combine(result, strip, first);
    }
    if (regionMode && region)
        *region = result;
    return regionMode && !first;
}

void MGraph::drawPoints(QPainter* painter, const Frame& f) const
{
    const double plotWidth = m_width * kUnitsPerInch;
    const double plotHeight = m_height * kUnitsPerInch;
    painter->save();
    CObList::Position position = m_points.headPosition();
    while (position) {
        const auto* point =
            static_cast<const MGraphPoint*>(static_cast<CObject*>(m_points.next(position)));
        double x = 0;
        double y = 0;
        const MOrderedPair pair = point->pair();
        if (!pair.x().evaluate(x) || !pair.y().evaluate(y))
            continue;
        // The product is truncated before the division, and the inset is 251 here.
        const double across = (x - m_xMin) * plotWidth;
        const double down = (m_yMax - y) * plotHeight;
        if (!std::isfinite(across) || !std::isfinite(down) || std::fabs(across) > 1e15 ||
            std::fabs(down) > 1e15)
            continue;
        const qint64 cx = f.x0 + qint64(across) / f.xRange + kInset + 1;
        const qint64 cy = f.y0 - qint64(down) / f.yRange - kInset - 1;
        if (cx < INT_MIN / 2 || cx > INT_MAX / 2 || cy < INT_MIN / 2 || cy > INT_MAX / 2)
            continue;
        painter->setPen(point->pen());
        painter->setBrush(point->brush());
        painter->drawEllipse(QPoint(int(cx), int(cy)), kPointRadius, kPointRadius);
    }
    painter->restore();
}
