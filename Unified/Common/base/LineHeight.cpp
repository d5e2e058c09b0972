#include "LineHeight.h"

#include "Fonts.h"
#include "NumericHelpers.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {

// The rows the glyph inks when drawn as drawStretchedText draws it, unscaled: from the top of its
// measured box, y down. False for a glyph that inks nothing.
bool drawnInkRows(QPainter* painter, const QFont& font, const QString& glyph, double& top,
                  double& bottom)
{
    const QFont drawing = fontForDrawing(font);
    QPainterPath outline;
    outline.addText(0, 0, drawing, textForDrawing(font, glyph));
    const QRectF ink = outline.boundingRect();
    if (!(ink.height() > 0))
        return false;
    // Text laid out from the box's top puts the baseline one font ascent below it.
    const double ascent = QFontMetricsF(drawing, painter->device()).ascent();
    top = ascent + ink.top();
    bottom = ascent + ink.bottom();
    return true;
}

} // namespace

int fontLineHeight(const QFont& font)
{
    return mulDiv(fontPixelSize(font), isSymbolFont(font) ? 293 : 274, 240);
}

int threeFifthsLineHeight(const QFont& font)
{
    return int(qint64(fontLineHeight(font)) * 3 / 5);
}

int ruleWidth(const QFont& font)
{
    return fontLineHeight(font) / 25;
}

QPen makeRulePen(QPainter* painter, const QFont& font)
{
    QPen pen(painter ? painter->pen().color() : QColor(Qt::black));
    pen.setWidth(ruleWidth(font));
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

MExtent drawStretchedText(QPainter* painter, const QFont& font, const QString& glyph, QPoint& pen,
                          const MExtent& target, bool fitHeight, bool measureOnly, int widthPercent,
                          double degrees)
{
    QPoint scratch(0, 0);
    const MExtent glyphExtent = drawTextRun(painter, font, glyph, scratch, true);
    const int gw = glyphExtent.width();
    const int gh = glyphExtent.height();

    // s = height * gw * widthPercent / gh, left to right in integers; W = (gw + s/100) * k%.
    // 64 bits keep the product of a tall target and a wide glyph from overflowing; a glyph of no
    // height (a 1-pixel font) has no stretch to add.
    const qint64 stretch = gh > 0 ? qint64(target.height()) * gw * widthPercent / gh : 0;
    const int k = isSymbolFont(font) ? 46 : 82;
    const int width = mulDiv(int(gw + stretch / 100), k, 100);
    const MExtent reported(width, target.height(), target.descent());

    if (measureOnly || !painter || !painter->isActive())
        return reported;

    // Top-left corner of the target box in the y-up space.
    QPoint corner(pen.x(), pen.y() + target.ascent());
    int drawnHeight = target.height();
    double inkTop = 0;
    double inkBottom = 0;
    if (fitHeight && isSymbolFont(font) && gh > 0 &&
        drawnInkRows(painter, font, glyph, inkTop, inkBottom) && inkBottom > inkTop) {
        // A "Symbol" glyph is drawn from the text family, whose braces sit higher in the line
        // box and reach less far below the baseline than the proportions of "Symbol" assume;
        // those would raise the sign over its content. The ink of the glyph actually drawn is
        // mapped onto the target instead.
        const double scale = target.height() / (inkBottom - inkTop);
        drawnHeight = roundToInt(gh * scale);
        corner.ry() += roundToInt(inkTop * scale);
    } else if (fitHeight) {
        // The ink of a tall glyph fills only part of its line box, so the drawing is enlarged by
        // A / (A - D) and lifted so that the ink rather than the box spans the target.
        const int size = fontPixelSize(font);
        int a;
        int d;
        if (isSymbolFont(font)) {
            a = mulDiv(size, 300, 240);
            d = size / 4;
        } else {
            a = mulDiv(size, 285, 240);
            d = mulDiv(size, 45, 225);
        }
        const int enlarged = mulDiv(target.height(), a, a - d);
        corner.ry() += roundToInt(enlarged - 1.015 * target.height());
        drawnHeight = enlarged;
    }

    // Without a measured box there is nothing to map onto the target.
    if (gw > 0 && gh > 0) {
        painter->save();
        painter->translate(corner);
        // Qt turns +y towards -x for a positive angle; in the y-up space that is the other way.
        painter->rotate(-degrees);
        painter->scale(double(width) / gw, -double(drawnHeight) / gh);
        const QFont previousFont = painter->font();
        painter->setFont(fontForDevice(painter, font));
        painter->drawText(QRectF(0, 0, gw, gh), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                          textForDrawing(font, glyph));
        painter->setFont(previousFont);
        painter->restore();
    }

    pen.rx() += width;
    return reported;
}

MExtent drawStretchedParenthesis(QPainter* painter, QPoint& pen, const QFont& font,
                                 const MExtent& content, bool opening, bool measureOnly)
{
    return drawStretchedText(painter, font, opening ? QStringLiteral("(") : QStringLiteral(")"),
                             pen, content, true, measureOnly, 15, 0);
}
