/*
 * Rewrites attribute values and text in place into shorter or more robust forms: spaces in text,
 * the miter limit, colours and transforms. The passes that take a node begin there, or at the root
 * element when it is null. Colours and transforms go through pure string functions that return
 * their input unchanged when no shorter form applies, and the passes around them remember the last
 * answer.
 */
#include "MSvgValuePasses.h"

#include "MSvgDomWalk.h"
#include "NumericHelpers.h"

#include <QStringList>

#include <QLocale>

namespace {

const QChar kNoBreakSpace(0x00A0);

MSvgNode startOf(const MSvgDocument& document, const MSvgNode& node)
{
    return node.isNull() ? MSvgNode(document.documentElement()) : node;
}

bool toNumber(const QString& text, double& value)
{
    // C locale syntax whatever the program's locale.
    bool ok = false;
    value = QLocale::c().toDouble(text, &ok);
    return ok;
}

// 0.5 -> .5   -0.5 -> -.5
QString withoutLeadingZero(QString text)
{
    // Only a zero directly before the point goes, so "0" and "10.5" stay as they are. The sign
    // needs its own case because the zero then sits at index 1.
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return text;
}

} // namespace

void MSvgValuePasses::fixTextSpaces(MSvgDocument& document)
{
    // The elements are collected before the loop, so removing one from its parent does not disturb
    // the walk.
    const QVector<MSvgElement> texts =
        MSvgDomWalk::elements(document.documentElement(), QStringLiteral("text"));
    for (MSvgElement text : texts) {
        if (!text.hasChildNodes()) {
            text.parentNode().removeChild(text);
            continue;
        }
        MSvgNode first = text.firstChild();
        // Only a leading text node is rewritten; a text element that begins with a child element
        // keeps its spaces as they are.
        if (!first.isText())
            continue;
        QString value = first.nodeValue();
        // " x" -> nbsp "x", then "  " -> " " nbsp from the left without overlap.
        if (value.startsWith(QLatin1Char(' ')))
            value[0] = kNoBreakSpace;
        // Three spaces between two words become space, no-break space, space: the first pair
        // changes its second character, and the extra step then skips past it. Afterwards no two
        // ordinary spaces are adjacent.
        for (int i = 0; i + 1 < value.size(); ++i) {
            if (value.at(i) == QLatin1Char(' ') && value.at(i + 1) == QLatin1Char(' ')) {
                value[i + 1] = kNoBreakSpace;
                ++i;
            }
        }
        first.setNodeValue(value);
    }
}

void MSvgValuePasses::setMiterLimit(MSvgDocument& document, const MSvgNode& node)
{
    static const QString name = QStringLiteral("stroke-miterlimit");
    const MSvgNode start = startOf(document, node);
    MSvgElement group = start.firstChildElement(QStringLiteral("g"));
    if (group.isNull())
        return;
    // This differs from the table's default of 4, so a comparison with that default does not
    // remove it. Values set further down would override it, hence the removal below.
    group.setAttribute(name, QStringLiteral("5"));
    for (MSvgElement e : MSvgDomWalk::elements(group, QString(), false))
        e.removeAttribute(name);
}

void MSvgValuePasses::normalizeColors(MSvgDocument& document, const MSvgNode& node)
{
    static const QString stroke = QStringLiteral("stroke");
    static const QString fill = QStringLiteral("fill");
    // A figure paints with a few colours, repeated on every element: as for transforms, the
    // last answer is kept.
    QString lastGiven;
    QString lastResult;
    const auto shortened = [&lastGiven, &lastResult](const QString& color) -> const QString& {
        // The address test spares reading the text when both strings share one buffer. Since
        // lastGiven holds its own reference, that buffer cannot be freed and its address reused
        // for another colour.
        if (lastGiven.isNull() ||
            (color.constData() != lastGiven.constData() && color != lastGiven)) {
            lastGiven = color;
            lastResult = shortColor(color);
        }
        return lastResult;
    };
    for (MSvgElement e : MSvgDomWalk::elements(startOf(document, node))) {
        if (const QString* value = e.findAttribute(stroke))
            e.setAttribute(stroke, shortened(*value));
        // Looked up only after the stroke is written, so no pointer into the element's attributes
        // is held across that change.
        if (const QString* value = e.findAttribute(fill))
            e.setAttribute(fill, shortened(*value));
    }
}

// BLACK -> #000   #FF0000, #F00 -> red   #AABBCC -> #ABC   else unchanged
QString MSvgValuePasses::shortColor(const QString& color)
{
    const QString upper = color.toUpper();
    if (upper == QLatin1String("BLACK"))
        return QStringLiteral("#000");
    // Has to come before the pair rule, which would turn #FF0000 into #F00, one character longer
    // than "red".
    if (upper == QLatin1String("#FF0000") || upper == QLatin1String("#F00"))
        return QStringLiteral("red");
    // Black written as #000000 becomes #000 here, the exact text of the default fill, so the
    // removal passes can recognise it. Shortened colours come out in upper case; a colour that
    // fits no rule keeps its own case.
    if (upper.size() == 7 && upper.at(0) == QLatin1Char('#') && upper.at(1) == upper.at(2) &&
        upper.at(3) == upper.at(4) && upper.at(5) == upper.at(6))
        return QString(QLatin1Char('#')) + upper.at(1) + upper.at(3) + upper.at(5);
    return color;
}

void MSvgValuePasses::simplifyTransforms(MSvgDocument& document, const MSvgNode& node)
{
    static const QString transform = QStringLiteral("transform");
    // The groups of a figure repeat one transform many times over: the last answer is kept.
    QString lastGiven;
    QString lastResult;
    for (MSvgElement e : MSvgDomWalk::elements(startOf(document, node))) {
        if (!e.hasAttribute(transform))
            continue;
        const QString given = e.attribute(transform);
        if (lastGiven.isNull() || given != lastGiven) {
            lastGiven = given;
            lastResult = simplifyTransform(given);
        }
        e.setAttribute(transform, lastResult);
    }
}

// matrix(a,0,0,d,0,0) -> scale(a) when a == d, else scale(a,d)
QString MSvgValuePasses::simplifyTransform(const QString& transform)
{
    QString s = transform;
    s.remove(QLatin1Char(' '));
    // One pair of brackets rules out transform lists, and five commas guarantee the six pieces
    // read below. Numbers separated by spaces alone have no commas, so such a matrix is returned
    // as given, spaces included.
    if (!s.startsWith(QLatin1String("matrix(")) || s.count(QLatin1Char('(')) != 1 ||
        s.count(QLatin1Char(')')) != 1 || !s.endsWith(QLatin1Char(')')) ||
        s.count(QLatin1Char(',')) != 5)
        return transform;
    const int open = s.indexOf(QLatin1Char('('));
    // For matrix(2,0,0,2,0,0) the bracket is at 6 and the size is 19, so 11 characters from index
    // 7 are split.
    const QStringList pieces = s.mid(open + 1, s.size() - open - 2).split(QLatin1Char(','));
    double v[6];
    for (int i = 0; i < 6; ++i) {
        if (!toNumber(pieces.at(i), v[i]))
            return transform;
    }
    // Any skew (second and third values) or shift (last two) cannot be expressed by a scale, so
    // the matrix stays.
    if (!almostEqual(v[1], 0, 4) || !almostEqual(v[2], 0, 4) || !almostEqual(v[4], 0, 4) ||
        !almostEqual(v[5], 0, 4))
        return transform;
    // The result reuses the text as written rather than printing the parsed numbers, so no digits
    // change: matrix(0.5,0,0,0.5,0,0) gives scale(.5), and matrix(1,0,0,-1,0,0) gives scale(1,-1).
    const QString a = withoutLeadingZero(pieces.at(0));
    const QString d = withoutLeadingZero(pieces.at(3));
    if (almostEqual(v[0], v[3], 4))
        return QStringLiteral("scale(") + a + QLatin1Char(')');
    return QStringLiteral("scale(") + a + QLatin1Char(',') + d + QLatin1Char(')');
}
