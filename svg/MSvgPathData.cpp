#include "MSvgPathData.h"

#include "MSvgDomWalk.h"
#include "MSvgStyleTable.h"

#include <QLocale>
#include <QStringView>

namespace {

// Numbers are read from views into the command text: no string is made for them.
bool toNumber(QStringView text, double& value)
{
    bool ok = false;
    value = QLocale::c().toDouble(text, &ok);
    return ok;
}

// "x,y" -> a point; false unless exactly two numbers.
bool readPoint(QStringView text, MSvgPathData::Point& point)
{
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma < 0 || text.indexOf(QLatin1Char(','), comma + 1) >= 0)
        return false;
    return toNumber(text.left(comma), point.x) && toNumber(text.mid(comma + 1), point.y);
}

bool refused(const QString& d)
{
    // h v z s q t and e (exponents) in either case; arcs too, since the rewriting cannot follow
    // an arc's end point and would measure every later command from the wrong place.
    static const QString letters = QStringLiteral("vhzsqteaVHZSQTEA");
    for (const QChar c : d) {
        if (letters.contains(c))
            return true;
    }
    if (d.indexOf(QLatin1Char('m'), 1) >= 0 || d.indexOf(QLatin1Char('M'), 1) >= 0)
        return true;
    if (d.contains(QLatin1Char('l')) || d.contains(QLatin1Char('c')))
        return true;
    return !d.contains(QLatin1Char(' '));
}

QString replaced(QString text, const char* from, const char* to)
{
    return text.replace(QLatin1String(from), QLatin1String(to));
}

} // namespace

QString MSvgPathData::numberText(double value)
{
    return QString::number(value, 'g', 6);
}

void MSvgPathData::compactPaths(MSvgDocument& document)
{
    static const QString d = QStringLiteral("d");
    // A stroked line back to the start ends in two caps; a close command would join there
    // instead and change the corner, so only paths without a stroke are closed.
    for (MSvgElement path :
         MSvgDomWalk::elements(document.documentElement(), QStringLiteral("path")))
        path.setAttribute(d,
                          compactPathData(path.attribute(d), MSvgStyleTable::strokeIsNone(path)));
}

void MSvgPathData::convertPolylines(MSvgDocument& document)
{
    static const QString points = QStringLiteral("points");
    for (MSvgElement line :
         MSvgDomWalk::elements(document.documentElement(), QStringLiteral("polyline"))) {
        const QString d = polylineToPathData(line.attribute(points));
        line.removeAttribute(points);
        line.setAttribute(QStringLiteral("d"), d);
        line.setTagName(QStringLiteral("path"));
    }
}

QString MSvgPathData::polylineToPathData(const QString& points)
{
    return compactPathData(polylinePointsToPathData(points), false);
}

// "1,2 3,4 5,6" -> "M1,2 L3,4 L5,6"
QString MSvgPathData::polylinePointsToPathData(const QString& points)
{
    const QStringList pieces = points.trimmed().split(QLatin1Char(' '));
    QString d;
    for (int i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            d += QLatin1Char(' ');
        d += (i == 0 ? QLatin1Char('M') : QLatin1Char('L'));
        d += pieces.at(i);
    }
    return d;
}

QStringList MSvgPathData::splitPathCommands(const QString& d)
{
    QStringList commands;
    int begin = 0;
    for (int i = 1; i < d.size(); ++i) {
        if (d.at(i).isLetter()) {
            commands.append(d.mid(begin, i - begin).trimmed());
            begin = i;
        }
    }
    if (!d.isEmpty())
        commands.append(d.mid(begin).trimmed());
    return commands;
}

// Lx,y from (cx,cy): v/V or h/H when one coordinate stays, else Lx,y or l dx,dy, the shorter,
// the absolute form at equal length.
QString MSvgPathData::compactLineTo(const QString& command, Point& current)
{
    const QStringView coordinates = QStringView(command).mid(1);
    Point to;
    if (!readPoint(coordinates, to))
        return QString();
    const double dx = to.x - current.x;
    const double dy = to.y - current.y;
    current = to;
    QString absolute;
    QString relative;
    if (dx == 0) {
        relative = QLatin1Char('v') + numberText(dy);
        absolute = QLatin1Char('V') + numberText(to.y);
    } else if (dy == 0) {
        relative = QLatin1Char('h') + numberText(dx);
        absolute = QLatin1Char('H') + numberText(to.x);
    } else {
        absolute = command;
        const QStringView yText = coordinates.mid(coordinates.indexOf(QLatin1Char(',')) + 1);
        if (yText.startsWith(QLatin1Char('-')))
            absolute = replaced(absolute, ",-", "-");
        const QString dyText = numberText(dy);
        relative = QLatin1Char('l') + numberText(dx) +
                   (dyText.startsWith(QLatin1Char('-')) ? QString() : QStringLiteral(",")) + dyText;
    }
    return absolute.size() <= relative.size() ? absolute : relative;
}

// Cx1,y1 x2,y2 x,y from (cx,cy): the absolute text without separators before minus signs, or
// c with the three points less the current point, the shorter; absolute at equal length.
QString MSvgPathData::compactCurveTo(const QString& command, Point& current)
{
    const QStringList texts = command.split(QLatin1Char(' '));
    if (texts.size() != 3)
        return QString();
    Point p[3];
    for (int i = 0; i < 3; ++i) {
        if (!readPoint(i == 0 ? QStringView(texts.at(0)).mid(1) : QStringView(texts.at(i)), p[i]))
            return QString();
    }
    const QString absolute = replaced(replaced(command, " -", "-"), ",-", "-");
    QString relative = QStringLiteral("c");
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            relative += QLatin1Char(' ');
        relative +=
            numberText(p[i].x - current.x) + QLatin1Char(',') + numberText(p[i].y - current.y);
    }
    relative = replaced(replaced(relative, ",-", "-"), " -", "-");
    current = p[2];
    return absolute.size() <= relative.size() ? absolute : relative;
}

QString MSvgPathData::compactPathData(const QString& d, bool closeWhenReturning)
{
    if (refused(d))
        return d;
    QStringList commands = splitPathCommands(d);
    if (commands.isEmpty())
        return d;
    const QString start = commands.first().mid(1);
    const bool returns = commands.size() > 1 && commands.last().startsWith(QLatin1Char('L')) &&
                         commands.last().mid(1) == start;
    // A curve back to the start (a drawn ellipse) keeps its absolute end for the same reason as
    // a line below: Qt strokes a thin subpath whose ends do not meet exactly with a cap at each.
    const bool curveReturns = commands.size() > 1 && commands.last().startsWith(QLatin1Char('C')) &&
                              commands.last().split(QLatin1Char(' ')).constLast() == start;
    if (closeWhenReturning && returns)
        commands.last() = QStringLiteral("z");
    Point current;
    if (!readPoint(start, current))
        return d;
    for (int i = 1; i < commands.size(); ++i) {
        const QString& command = commands.at(i);
        QString shorter;
        if (returns && !closeWhenReturning && i == commands.size() - 1) {
            // A line back to the start keeps the start's own numbers: relative steps summed
            // by the reader miss it by a rounding error, and Qt joins the ends of a subpath
            // only when they meet exactly.
            if (!readPoint(QStringView(command).mid(1), current))
                return d;
            shorter = command.mid(1).contains(QLatin1String(",-")) ? replaced(command, ",-", "-")
                                                                   : command;
        } else if (command.startsWith(QLatin1Char('L')))
            shorter = compactLineTo(command, current);
        else if (command.startsWith(QLatin1Char('C'))) {
            shorter = compactCurveTo(command, current);
            if (curveReturns && i == commands.size() - 1 && !shorter.isEmpty())
                shorter = replaced(replaced(command, " -", "-"), ",-", "-");
        } else
            continue;
        // Coordinates that do not read as the command needs: the data stays as written.
        if (shorter.isEmpty())
            return d;
        commands[i] = shorter;
    }
    // A repeated letter before a minus sign is implied: "L1,2 L-3,4" -> "L1,2-3,4".
    for (int i = 1; i + 1 < commands.size(); ++i) {
        const QString& here = commands.at(i);
        QString& next = commands[i + 1];
        if (!here.isEmpty() && next.size() > 1 && next.at(0) == here.at(0) &&
            next.at(1) == QLatin1Char('-'))
            next.remove(0, 1);
    }
    // Coordinates right after the move are read as absolute lines.
    if (commands.size() > 1 && commands.at(1).size() > 1 &&
        commands.at(1).startsWith(QLatin1Char('L')) && commands.at(1).at(1) == QLatin1Char('-'))
        commands[1].remove(0, 1);
    commands.first() = replaced(commands.first(), ",-", "-");
    return commands.join(QString());
}
