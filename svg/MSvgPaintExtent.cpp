/*
 * Works out, without rendering, how far a path's paint can spread and whether its stroke is thin
 * and plain enough to be drawn line by line. For the box, the path data is read into the bounds of
 * its points, the transforms up to the root are folded into one linear map, and that map turns a
 * device pixel into path units for the margin. Stroke width, caps and miters then widen the
 * margin. A failed step ends the whole answer with false, and results are written only on success,
 * so a caller's variables keep their old values otherwise.
 */
#include "MSvgPaintExtent.h"

#include "MSvgStyleTable.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

bool isSeparator(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char(',') || c == QLatin1Char('\t') ||
           c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

void skipSeparators(const QString& text, int& at)
{
    while (at < text.size() && isSeparator(text.at(at)))
        ++at;
}

bool isDigit(const QString& text, int at)
{
    return at < text.size() && text.at(at) >= QLatin1Char('0') && text.at(at) <= QLatin1Char('9');
}

// number := sign? (digits ('.' digits?)? | '.' digits) (('e' | 'E') sign? digits)?
// ".5.5" reads as .5 and .5, "1-2" as 1 and -2.
bool readNumber(const QString& text, int& at, double& value)
{
    // The position moves even when the read fails, so a caller must give up on false rather than
    // try again from there.
    skipSeparators(text, at);
    const int begin = at;
    if (at < text.size() && (text.at(at) == QLatin1Char('-') || text.at(at) == QLatin1Char('+')))
        ++at;
    // At least one digit is needed on either side of the point; a lone sign or "." is no number.
    bool digits = false;
    while (isDigit(text, at)) {
        ++at;
        digits = true;
    }
    if (at < text.size() && text.at(at) == QLatin1Char('.')) {
        ++at;
        while (isDigit(text, at)) {
            ++at;
            digits = true;
        }
    }
    if (!digits)
        return false;
    if (at < text.size() && (text.at(at) == QLatin1Char('e') || text.at(at) == QLatin1Char('E'))) {
        // The exponent is tried with its own index and taken only if a digit follows. "2em"
        // therefore reads as 2 and leaves "em" for the caller to refuse.
        int exponent = at + 1;
        if (exponent < text.size() &&
            (text.at(exponent) == QLatin1Char('-') || text.at(exponent) == QLatin1Char('+')))
            ++exponent;
        if (isDigit(text, exponent)) {
            at = exponent;
            while (isDigit(text, at))
                ++at;
        }
    }
    bool ok = false;
    // The C locale keeps "." as the decimal point whatever the user's settings. A number too large
    // for a double, such as 1e999, fails here.
    value = QLocale::c().toDouble(text.midRef(begin, at - begin), &ok);
    return ok && std::isfinite(value);
}

// A length in pixels: a number, optionally followed by "px".
bool readPixels(const QString& text, double& value)
{
    QString t = text.trimmed();
    if (t.endsWith(QLatin1String("px")))
        t.chop(2);
    int at = 0;
    if (!readNumber(t, at, value))
        return false;
    skipSeparators(t, at);
    // The whole text must be used up: "120px" gives 120, while "50%" stops at the percent sign and
    // is refused. Zero is refused too, as it would flatten the drawing to nothing.
    return at == t.size() && value > 0;
}

struct Box
{
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    // Without this flag the zero corners would count as a point and pull (0,0) into every box.
    bool empty = true;

    void add(double x, double y)
    {
        if (empty) {
            left = right = x;
            top = bottom = y;
            empty = false;
            return;
        }
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
};

// Reads a text that must be one number and nothing else. Callers pass -1 as the fallback, a value
// their range checks turn down, so unreadable text and bad values take the same way out.
double number(const QString& text, double fallback)
{
    int at = 0;
    double value = 0;
    if (!readNumber(text, at, value))
        return fallback;
    skipSeparators(text, at);
    return at == text.size() ? value : fallback;
}

// The names asked for here, built once and then only read, by every thread.
struct Names
{
    const QString strokeWidth = QStringLiteral("stroke-width");
    const QString linecap = QStringLiteral("stroke-linecap");
    const QString linejoin = QStringLiteral("stroke-linejoin");
    const QString miterlimit = QStringLiteral("stroke-miterlimit");
    const QString strokeOpacity = QStringLiteral("stroke-opacity");
    const QString opacity = QStringLiteral("opacity");
    const QString transform = QStringLiteral("transform");
    const QString viewBox = QStringLiteral("viewBox");
    const QString width = QStringLiteral("width");
    const QString height = QStringLiteral("height");
    const QString d = QStringLiteral("d");
};

const Names& names()
{
    // A local static is initialised once even when several threads arrive together.
    static const Names n;
    return n;
}

} // namespace

MSvgPaintExtent::Linear MSvgPaintExtent::Linear::times(const Linear& o) const
{
    // The order matters: scale(2,1) times a 45 degree skewX gives c = 2, the other way round c =
    // 1.
    Linear r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    return r;
}

// The singular values of [a c; b d]: sqrt of the eigenvalues of its square.
double MSvgPaintExtent::Linear::smallestStretch() const
{
    // s is the sum of the squared stretches and det their product, so root is the difference of
    // the squares. For scale(3,4): s = 25, det = 12, root = 7, and the least stretch is sqrt(18 /
    // 2) = 3.
    const double s = a * a + b * b + c * c + d * d;
    const double det = std::abs(a * d - b * c);
    // With equal stretches the difference is zero, and rounding could take it just below; the
    // square root would then be NaN.
    const double root = std::sqrt(std::max(0.0, s * s - 4 * det * det));
    return std::sqrt(std::max(0.0, (s - root) / 2));
}

double MSvgPaintExtent::Linear::largestStretch() const
{
    const double s = a * a + b * b + c * c + d * d;
    const double det = std::abs(a * d - b * c);
    const double root = std::sqrt(std::max(0.0, s * s - 4 * det * det));
    // The larger root of the same equation: sqrt(32 / 2) = 4 for scale(3,4).
    return std::sqrt((s + root) / 2);
}

// d := (command number*)*; M and m continue as lines, the rest repeat themselves.
bool MSvgPaintExtent::dataBox(const QString& d, QRectF& result, Shape* shape)
{
    Box box;
    // Segments drawn since the subpath began; a second one makes a join.
    int segments = 0;
    Shape found;
    double x = 0;
    double y = 0;
    double startX = 0;
    double startY = 0;
    QChar command;
    int at = 0;
    for (;;) {
        skipSeparators(d, at);
        if (at >= d.size())
            break;
        const QChar c = d.at(at);
        if (c.isLetter()) {
            command = c;
            ++at;
            if (command == QLatin1Char('z') || command == QLatin1Char('Z')) {
                // Closing meets the first segment again, so a single segment is enough for a join
                // here. The current point then returns to the start, where later commands go on.
                found.joins = found.joins || segments > 0;
                segments = 0;
                x = startX;
                y = startY;
                continue;
            }
        } else if (command.isNull() || command == QLatin1Char('z') || command == QLatin1Char('Z')) {
            // Numbers need a command to belong to, and a close takes none.
            return false;
        }
        const bool relative = command.isLower();
        // The base stays fixed for the whole command: all points of a relative curve are measured
        // from where the curve began, not from each other.
        const double baseX = relative ? x : 0;
        const double baseY = relative ? y : 0;
        double v[6];
        int count = 0;
        switch (command.toLower().toLatin1()) {
        case 'm':
        case 'l':
            count = 2;
            break;
        case 'h':
        case 'v':
            count = 1;
            break;
        case 'q':
            count = 4;
            found.curves = true;
            break;
        case 'c':
            count = 6;
            found.curves = true;
            break;
        default:
            // Arcs reach beyond their points; smooth curves reflect a control point.
            return false;
        }
        for (int i = 0; i < count; ++i) {
            if (!readNumber(d, at, v[i]))
                return false;
        }
        switch (command.toLower().toLatin1()) {
        case 'h':
            x = baseX + v[0];
            break;
        case 'v':
            y = baseY + v[0];
            break;
        default:
            // Adds the control points only; the last pair is the end point, added below. For a
            // move or line the loop does not run.
            for (int i = 0; i + 2 < count; i += 2)
                box.add(baseX + v[i], baseY + v[i + 1]);
            x = baseX + v[count - 2];
            y = baseY + v[count - 1];
            break;
        }
        // A move's point counts even if nothing is drawn from it, which can only make the box
        // larger.
        box.add(x, y);
        if (command == QLatin1Char('M') || command == QLatin1Char('m')) {
            segments = 0;
            startX = x;
            startY = y;
            // "M0,0 10,0 10,10" is thus one move and two lines, and has a join.
            command =
                command == QLatin1Char('M') ? QChar(QLatin1Char('L')) : QChar(QLatin1Char('l'));
        } else {
            found.joins = ++segments > 1 || found.joins;
        }
    }
    if (box.empty)
        return false;
    result = QRectF(QPointF(box.left, box.top), QPointF(box.right, box.bottom));
    if (shape)
        *shape = found;
    return true;
}

// list := (name '(' number* ')')*, separated by spaces or commas.
bool MSvgPaintExtent::transformLinear(const QString& transforms, Linear& linear)
{
    Linear total;
    int at = 0;
    for (;;) {
        skipSeparators(transforms, at);
        if (at >= transforms.size())
            break;
        const int open = transforms.indexOf(QLatin1Char('('), at);
        if (open < 0)
            return false;
        const QString name = transforms.mid(at, open - at).trimmed();
        at = open + 1;
        std::vector<double> v;
        for (;;) {
            skipSeparators(transforms, at);
            if (at < transforms.size() && transforms.at(at) == QLatin1Char(')'))
                break;
            double value = 0;
            // Text that ends before the closing bracket fails here, as does a unit:
            // "rotate(45deg)" stops at the "d".
            if (v.size() >= 6 || !readNumber(transforms, at, value))
                return false;
            v.push_back(value);
        }
        ++at;
        // Starts as the identity and stays so for translate, whose argument count is still
        // checked.
        Linear step;
        const size_t n = v.size();
        if (name == QLatin1String("matrix") && n == 6) {
            step.a = v[0];
            step.b = v[1];
            step.c = v[2];
            step.d = v[3];
        } else if (name == QLatin1String("translate") && (n == 1 || n == 2)) {
        } else if (name == QLatin1String("scale") && (n == 1 || n == 2)) {
            step.a = v[0];
            step.d = n == 2 ? v[1] : v[0];
        } else if (name == QLatin1String("rotate") && (n == 1 || n == 3)) {
            // A centre given with the angle only adds a translation, so the other two numbers are
            // not used.
            const double radians = v[0] * M_PI / 180;
            step.a = std::cos(radians);
            step.b = std::sin(radians);
            step.c = -step.b;
            step.d = step.a;
        } else if (name == QLatin1String("skewX") && n == 1) {
            step.c = std::tan(v[0] * M_PI / 180);
        } else if (name == QLatin1String("skewY") && n == 1) {
            step.b = std::tan(v[0] * M_PI / 180);
        } else {
            return false;
        }
        // A later entry in the list acts inside the earlier ones, so it is multiplied on the
        // right.
        total = total.times(step);
    }
    // Finite entries can still overflow when multiplied.
    if (!std::isfinite(total.a) || !std::isfinite(total.b) || !std::isfinite(total.c) ||
        !std::isfinite(total.d))
        return false;
    linear = total;
    return true;
}

bool MSvgPaintExtent::deviceLinear(const MSvgElement& element, Linear& linear)
{
    // Innermost first: each ancestor's transform applies outside what was gathered so far.
    Linear total;
    MSvgNode root;
    for (MSvgNode n = element; !n.isNull() && n.isElement(); n = n.parentNode()) {
        // Ends as the outermost element, since the walk stops at the first parent that is not one.
        root = n;
        Linear own;
        if (!transformLinear(n.toElement().attribute(names().transform), own))
            return false;
        total = own.times(total);
    }
    if (root.isNull())
        return false;
    // The view box is stretched to the width and height, each way on its own.
    const MSvgElement svg = root.toElement();
    const QString viewBox = svg.attribute(names().viewBox);
    // Without a view box no stretch is applied, and width and height are not looked at.
    if (!viewBox.isEmpty()) {
        double box[4];
        int at = 0;
        for (double& value : box) {
            if (!readNumber(viewBox, at, value))
                return false;
        }
        if (box[2] <= 0 || box[3] <= 0)
            return false;
        // A missing width or height takes the view box's own size, a stretch of 1 that way.
        double width = box[2];
        double height = box[3];
        if (svg.hasAttribute(names().width) && !readPixels(svg.attribute(names().width), width))
            return false;
        if (svg.hasAttribute(names().height) && !readPixels(svg.attribute(names().height), height))
            return false;
        Linear stretch;
        // View box "0 0 200 100" with width 400 and height 100 gives a = 2 and d = 1. The first
        // two numbers only shift the drawing.
        stretch.a = width / box[2];
        stretch.d = height / box[3];
        total = stretch.times(total);
    }
    linear = total;
    return true;
}

QString MSvgPaintExtent::effectiveValue(const MSvgElement& element, const QString& property)
{
    if (const QString* own = element.findAttribute(property))
        return *own;
    return MSvgStyleTable::inheritedValue(element, MSvgStyleTable::row(property));
}

bool MSvgPaintExtent::paintBox(const MSvgElement& path, QRectF& box, Shape* shape)
{
    QRectF points;
    Linear device;
    Shape found;
    if (!dataBox(path.attribute(names().d), points, &found) || !deviceLinear(path, device))
        return false;
    const double smallest = device.smallestStretch();
    // Written as a negation so that NaN fails as well. A transform that flattens the path has no
    // usable inverse scale.
    if (!(smallest > 1e-9))
        return false;
    // A pixel on the device is at most this long in the path's own units.
    double reach = 1 / smallest;
    // The least stretch gives the longest pixel: at scale(0.5,2) a pixel covers 2 units across and
    // half a unit down, and 2 is used on all sides.
    if (!MSvgStyleTable::strokeIsNone(path)) {
        const double width = number(effectiveValue(path, names().strokeWidth), -1);
        if (!(width >= 0))
            return false;
        // A square cap's corner lies half the width along the line and half across it; a miter
        // at a join stands out up to the miter limit times half the width.
        double factor = 1;
        if (effectiveValue(path, names().linecap) == QLatin1String("square"))
            factor = std::sqrt(2.0);
        // A path without joins cannot show a miter, so its limit is not even read.
        if (found.joins && effectiveValue(path, names().linejoin) == QLatin1String("miter")) {
            const double limit = number(effectiveValue(path, names().miterlimit), -1);
            if (!(limit >= 1))
                return false;
            factor = std::max(factor, limit);
        }
        // Width 4 with miter joins and limit 4 adds 2 * 4 = 8; at a least stretch of 2 the whole
        // reach is 8.5.
        reach += width / 2 * factor;
    }
    if (!std::isfinite(reach))
        return false;
    box = points.adjusted(-reach, -reach, reach, reach);
    if (shape)
        *shape = found;
    return true;
}

bool MSvgPaintExtent::strokedLineByLine(const MSvgElement& path)
{
    if (MSvgStyleTable::strokeIsNone(path) || !MSvgStyleTable::fillIsNone(path))
        return false;
    if (number(effectiveValue(path, names().strokeOpacity), -1) != 1)
        return false;
    // Opacity is not inherited in SVG, so only the path's own attribute is read, unlike
    // stroke-opacity above.
    if (const QString* opacity = path.findAttribute(names().opacity)) {
        if (number(*opacity, -1) != 1)
            return false;
    }
    Linear device;
    // The comparison with zero is exact: even rotate(180) is turned down, because its computed
    // sine is not quite zero.
    if (!deviceLinear(path, device) || device.b != 0 || device.c != 0)
        return false;
    const double width = number(effectiveValue(path, names().strokeWidth), -1);
    // The wider of the two scales decides, and a mirrored axis counts by its size. Width 0.5
    // passes at scale 2 and fails at scale 3.
    return width >= 0 && width * std::max(std::abs(device.a), std::abs(device.d)) <= 1;
}
