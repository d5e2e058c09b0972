#include "DrawnMathSigns.h"

#include "AngleHelpers.h"
#include "LineHeight.h"
#include "PainterSetup.h"

#include <QPainter>
#include <QPen>

#include <cmath>

namespace {

const double kPi = 3.141592653589793;

double radians(double degrees)
{
    return degrees * kPi / 180.0;
}

// The unit vector at the direction, degrees counter-clockwise from +x.
QPointF unitAt(double degrees)
{
    return QPointF(std::cos(radians(degrees)), std::sin(radians(degrees)));
}

double distance(const QPointF& a, const QPointF& b)
{
    return std::hypot(b.x() - a.x(), b.y() - a.y());
}

double angleAt(const QPointF& arm, const QPointF& vertex, const QPointF& otherArm)
{
    return angleAtVertex(MPoint(arm), MPoint(vertex), MPoint(otherArm));
}

} // namespace

// Key points, with w the stroke width, m the descent of "x", t and H the content's width and
// height: the knee P0 = (0.22b, 0.4H + m), the inner bottom V = (0.62b, 0.75m) and the top of
// the rising stroke T = (b + w/2, H). alpha is the slope of the rising stroke, D that of the
// short stroke, beta the angle that gives the short stroke its 1.5w thickness.
QPolygonF radicalSignOutline(QPainter* painter, const QFont& font, int b, const MExtent& content)
{
    const double w = ruleWidth(font);
    const double m = descentOfX(painter, font);
    const double t = content.width();
    const double H = content.height();
    const QPointF P0(0.22 * b, 0.4 * H + m);
    const QPointF V(0.62 * b, 0.75 * m);
    const QPointF T(b + w / 2, H);

    const double alpha = angleAt(T, V, V + QPointF(1000, 0));
    const double reach = distance(V, P0);
    if (reach <= 0 || 1.5 * w > reach)
        return QPolygonF();
    const double beta = std::asin(1.5 * w / reach) * 180.0 / kPi;
    const double D = angleAt(P0, V, V - QPointF(1000, 0));
    const double gamma = D - beta;
    const double delta = 180.0 - alpha - gamma;
    const double tanGamma = std::tan(radians(gamma));
    const double tanAlpha = std::tan(radians(alpha));
    const double sinAlpha = std::sin(radians(alpha));
    const double sinDelta = std::sin(radians(delta));
    if (tanGamma == 0 || tanAlpha == 0 || sinAlpha == 0 || sinDelta == 0)
        return QPolygonF();

    const QPointF A0(-w / 2, P0.y() - (P0.x() + w / 2) / tanGamma);
    const QPointF A1 = A0 + w * unitAt(-gamma);
    const double hookLength = distance(A0, P0);
    const QPointF towardsKnee = hookLength > 0 ? (P0 - A0) / hookLength : QPointF(0, 0);

    QPolygonF outline;
    outline << P0 << A0 << A1 << A1 + (hookLength - 1.5 * w) * towardsKnee << V
            << QPointF(b + w / 2 - w / tanAlpha, H - w) << QPointF(b + t, H - w)
            << QPointF(b + t, H) << QPointF(b + w / 2 - w / sinAlpha, H)
            << V + (1.5 * w / sinDelta) * unitAt(alpha) + (w / sinDelta) * unitAt(180.0 - gamma);
    for (const QPointF& p : outline) {
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
            return QPolygonF();
    }
    return outline;
}

void drawRadicalSign(QPainter* painter, const QFont& font, int x, int y, int b,
                     const MExtent& content)
{
    if (!painter || !painter->isActive())
        return;
    QPolygonF outline = radicalSignOutline(painter, font, b, content);
    if (outline.isEmpty())
        return;
    outline.translate(x, y);
    // The brush colour is the pen's; take it before the pen is switched off.
    const QColor colour = painter->pen().color();
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(colour, Qt::SolidPattern));
    painter->drawPolygon(outline, Qt::WindingFill);
    painter->restore();
}

MExtent drawAngleBracket(const MExtent& content, bool opening, QPainter* painter, QPoint& pen,
                         const QFont& font, bool measureOnly)
{
    const int s = spaceWidth(painter, font);
    const MExtent e(s, content.height() - s / 2 - s / 6, content.descent() - s / 6);
    if (measureOnly || !painter || !painter->isActive())
        return e;
    const int px = pen.x();
    const int py = pen.y();
    const int inset = (s / 5) / 2;
    const double middle = py - e.descent() + e.height() * 0.5;
    QPolygonF line;
    if (opening)
        line << QPointF(px + s, py - e.descent()) << QPointF(px + inset, middle)
             << QPointF(px + s, py + e.ascent());
    else
        line << QPointF(px, py - e.descent()) << QPointF(px + s - inset, middle)
             << QPointF(px, py + e.ascent());
    const QPen previous = painter->pen();
    QPen stroke(previous.color());
    stroke.setStyle(Qt::SolidLine);
    stroke.setWidth(s / 5);
    stroke.setCapStyle(Qt::FlatCap);
    stroke.setJoinStyle(Qt::MiterJoin);
    painter->setPen(stroke);
    painter->drawPolyline(line);
    painter->setPen(previous);
    pen.rx() += s;
    return e;
}
