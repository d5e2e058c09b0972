/*
 * Works out a regular polygon's area from a question's prompt and statement, then judges answers
 * against it. The prompt settles whether the answer is exact or rounded; the statement, a drawn
 * figure or lines of text, fills one Given, where a negative measure means not given. areaFrom
 * turns that into the area, refusing measures that do not make one polygon. isRight and
 * answerFormFault rest on the members this leaves behind, so they have meaning only after a read
 * that returned true. A step that fails returns false and leaves its reason in fault.
 */
#include "AreaRegularPolygonsCheck.h"

#include "FigureLeaves.h"
#include "MarkedAngles.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MVerticalList.h"
#include "PolygonBasicsCheck.h"
#include "RadicalForm.h"
#include "StatementReader.h"
#include "Tolerances.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using MarkedAngles::Line;
using MarkedAngles::Point;

// Compared literally with the prompt, so a change of wording there, even of case, makes
// readQuestion refuse the question.
const char kPromptStart[] = "Find the area of each regular polygon";
const char kExactDirections[] = "Leave your answer in simplest form";
const char kRoundedDirections[] = "Round your answer to the nearest tenth if necessary";
// Two given values shown to the tenth agree with one polygon to within their rounding.
const double kTenthsAgreement = 0.15;
// Lines shorter than this part of the longest are marks, not measures.
const double kMarkFraction = 0.25;

// The slack is for binary fractions: 6.9 * 10 need not come out as exactly 69. A radical such as 5
// sqrt 3 = 8.66025 gives 86.6025, far from whole, and so is held to the strict comparison in
// areaFrom.
bool isWholeTenths(double value)
{
    return std::fabs(value * 10 - std::round(value * 10)) < 1e-6;
}

// This one tolerance decides in readFigure whether line ends meet, whether a segment starts at the
// centre and whether it ends at a vertex or a midpoint; changing it moves all of those tests.
bool near(const Point& p, const Point& q)
{
    return MarkedAngles::distance(p, q) < kSamePolygonCorner;
}

// Inside the convex polygon: on the same side of every side.
bool isInside(const std::vector<PolygonBasicsCheck::Corner>& c, const Point& p)
{
    // Counts the sides that have p on their left and on their right by the sign of the cross
    // product. Corners may run either way round, since only agreement matters. For the square
    // (0,0), (2,0), (2,2), (0,2), the point (1,1) is left of all four; (3,1) gives -2 at the
    // second side and is outside.
    int left = 0, right = 0;
    for (size_t i = 0; i < c.size(); ++i) {
        const PolygonBasicsCheck::Corner& a = c[i];
        const PolygonBasicsCheck::Corner& b = c[(i + 1) % c.size()];
        const double turn = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        (turn > 0 ? left : right)++;
    }
    return left == 0 || right == 0;
}

// The value of a list holding one expression (a label's content or a choice).
bool valueOf(const MMathList& list, double& value)
{
    const MMathObject* item = list.count() == 1 ? list.itemAt(0) : nullptr;
    const MExpression* e = item ? item->expression() : nullptr;
    return e && e->evaluate(value);
}

// Stores a measure only while it is still negative, the mark for not given. A second value is
// refused even when it equals the first, so two sides both labelled 10 are a fault.
bool setOnce(double& measure, double value, const char* name, QString& fault)
{
    if (measure >= 0) {
        fault = QStringLiteral("the %1 is given twice").arg(QLatin1String(name));
        return false;
    }
    // Written as a negated comparison so that NaN is refused too. Zero must not get through, since
    // areaFrom takes 0 or more as a given measure.
    if (!(value > 0)) {
        fault = QStringLiteral("the %1 is given as %2").arg(QLatin1String(name)).arg(value);
        return false;
    }
    measure = value;
    return true;
}

} // namespace

bool AreaRegularPolygonsCheck::areaFrom(const Given& g, double& area, QString& fault)
{
    const int n = g.sides;
    // Must come before the tangent: tan(pi/n) is finite and positive only from three sides up, and
    // n = 0 would divide by zero.
    if (n < 3) {
        fault = QStringLiteral("a polygon of %1 sides").arg(n);
        return false;
    }
    // tan(180/n): half the side over the apothem.
    const double t = std::tan(M_PI / n);
    const bool a = g.apothem >= 0, s = g.side >= 0, r = g.radius >= 0;
    if (a && s && !r) {
        // The apothem this side implies. For a hexagon of side 10 it is 8.66, so a shown 8.7 is
        // 0.04 off and passes, while 9.5 is 0.84 off and fails.
        const double expected = g.side / (2 * t);
        // Values rounded to the tenth (11.0 shows as 11) agree to within their rounding; exact
        // ones, radicals among them, agree exactly.
        const double allowed =
            isWholeTenths(g.apothem) && isWholeTenths(g.side) ? kTenthsAgreement : 1e-6 * expected;
        if (std::fabs(g.apothem - expected) > allowed) {
            fault = QStringLiteral("apothem %1 and side %2 are not of one regular %3-gon")
                        .arg(g.apothem)
                        .arg(g.side)
                        .arg(n);
            return false;
        }
        // Takes the apothem as shown, not the one implied by the side: a pentagon with 6.9 and 10
        // gives 172.5, where the side alone would give about 172.05.
        area = n * g.apothem * g.side / 2;
    } else if (a && !s && !r) {
        // Half a side is a * t, so the side 2 * a * t goes into n * a * s / 2.
        area = n * g.apothem * g.apothem * t;
    } else if (s && !a && !r) {
        area = n * g.side * g.side / (4 * t);
    } else if (r && !a && !s) {
        // Here the central triangle is taken from two radii and the angle between them: a square
        // of radius 8 gives 4 * 64 * 1 / 2 = 128.
        area = n * g.radius * g.radius * std::sin(2 * M_PI / n) / 2;
    } else {
        // Reached also when nothing is given, which is how a figure without labels is refused.
        fault = QStringLiteral("the measures given are not the apothem and a side, nor one of "
                               "apothem, side and radius");
        return false;
    }
    return true;
}

bool AreaRegularPolygonsCheck::readFigure(const MShape& figure, Given& given, QString& fault)
{
    // The right-angle bracket's strokes are far shorter than a side; the shortest measure drawn,
    // a triangle's apothem, is 0.29 of its side.
    double longest = 0;
    // The first pass takes lines of every length just to find the longest; the cut-off for marks
    // is a part of that, so it holds at whatever scale the figure is drawn.
    for (const Line& line : MarkedAngles::drawnLines(figure, 0))
        longest = std::max(longest, MarkedAngles::distance(line.a, line.b));
    const std::vector<Line> lines = MarkedAngles::drawnLines(figure, kMarkFraction * longest);
    // A side shares both ends with other sides; the apothem's and the radius's centre end meets
    // no other line.
    std::vector<Line> sides, inner;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Both ends must be shared. A radius meets two sides at its vertex end and would be taken
        // for a side if one shared end were enough.
        bool aShared = false, bShared = false;
        for (size_t j = 0; j < lines.size(); ++j) {
            if (j == i)
                continue;
            aShared = aShared || near(lines[i].a, lines[j].a) || near(lines[i].a, lines[j].b);
            bShared = bShared || near(lines[i].b, lines[j].a) || near(lines[i].b, lines[j].b);
        }
        (aShared && bShared ? sides : inner).push_back(lines[i]);
    }
    const std::vector<PolygonBasicsCheck::Corner> corners =
        PolygonBasicsCheck::corners(sides, fault);
    if (corners.empty())
        return false;
    if (!PolygonBasicsCheck::isRegular(corners)) {
        fault = QStringLiteral("the polygon drawn is not regular");
        return false;
    }
    const int n = int(corners.size());
    given.sides = n;
    Point centre;
    // The mean of the corners is the centre because the polygon has already been found regular.
    for (const PolygonBasicsCheck::Corner& c : corners) {
        centre.x += c.x / n;
        centre.y += c.y / n;
    }
    if (inner.size() > 1) {
        fault = QStringLiteral("%1 segments inside the polygon").arg(inner.size());
        return false;
    }
    // What the inner segment is: 1 apothem, 2 radius.
    int innerKind = 0;
    if (inner.size() == 1) {
        Line& segment = inner[0];
        // The segment may be drawn from either end; after the swap, a is the centre end and only b
        // needs to be matched below.
        if (near(segment.b, centre))
            std::swap(segment.a, segment.b);
        if (!near(segment.a, centre)) {
            fault = QStringLiteral("the segment inside does not start at the centre");
            return false;
        }
        // Stops at the first match. The index wraps so that the last side, from the last corner
        // back to the first, has its midpoint tested as well.
        for (int i = 0; i < n && !innerKind; ++i) {
            const Point p{corners[size_t(i)].x, corners[size_t(i)].y};
            const Point q{corners[size_t((i + 1) % n)].x, corners[size_t((i + 1) % n)].y};
            if (near(segment.b, p))
                innerKind = 2;
            else if (near(segment.b, Point{(p.x + q.x) / 2, (p.y + q.y) / 2}))
                innerKind = 1;
        }
        // Past this point innerKind is 0 only when no inner segment is drawn, which the label loop
        // relies on.
        if (!innerKind) {
            fault = QStringLiteral("the segment from the centre ends at neither a vertex nor the "
                                   "middle of a side");
            return false;
        }
    }
    const std::vector<const MLabel*> labels = labelsOf(figure);
    for (const MLabel* label : labels) {
        Point at;
        double value = 0;
        if (!MarkedAngles::labelCentre(*label, at) || !valueOf(label->content(), value)) {
            fault =
                QStringLiteral("a label without a value: ") + StatementReader::labelText(*label);
            return false;
        }
        // Taken from the label's text, because the evaluated number no longer tells 4 sqrt 3 from
        // a typed decimal. Once set, the flag stays set for the later labels.
        given.decimalShown =
            given.decimalShown || StatementReader::labelText(*label).contains(QLatin1Char('.'));
        // A value inside the polygon is that of the segment from the centre; outside, of the
        // side it stands beside.
        const bool onInner = isInside(corners, at);
        if (onInner && !innerKind) {
            fault =
                QStringLiteral("a value inside the polygon, which draws nothing from its centre");
            return false;
        }
        // It does not matter which side an outside label stands at, as all sides are equal.
        const bool ok = !onInner         ? setOnce(given.side, value, "side", fault)
                        : innerKind == 1 ? setOnce(given.apothem, value, "apothem", fault)
                                         : setOnce(given.radius, value, "radius", fault);
        if (!ok)
            return false;
    }
    return true;
}

bool AreaRegularPolygonsCheck::readDescription(const MMathList& statement, Given& given,
                                               QString& fault)
{
    const MMathObject* item = statement.count() == 1 ? statement.itemAt(0) : nullptr;
    const MVerticalList* lines = item ? item->verticalList() : nullptr;
    if (!lines || lines->count() < 2) {
        fault = QStringLiteral("the description is not a name and its measures, one a line");
        return false;
    }
    // The name must be on the first line; the measures may follow in any order.
    given.sides = PolygonBasicsCheck::sidesOfName(StatementReader::choiceText(*lines->lineAt(0)));
    if (given.sides < 3) {
        fault = QStringLiteral("the first line names no polygon: ") +
                StatementReader::choiceText(*lines->lineAt(0));
        return false;
    }
    for (int i = 1; i < lines->count(); ++i) {
        const MMathList& line = *lines->lineAt(i);
        const MMathObject* name = line.count() == 2 ? line.itemAt(0) : nullptr;
        const MExpression* e = name ? line.itemAt(1)->expression() : nullptr;
        double value = 0;
        if (!e || !e->evaluate(value)) {
            fault = QStringLiteral("line %1 is not a measure and its value").arg(i + 1);
            return false;
        }
        // The caption is matched whole below, spaces and equals sign included.
        const QString caption = QString::fromUtf8(name->inputText().text());
        given.decimalShown = given.decimalShown ||
                             QString::fromUtf8(e->toString().text()).contains(QLatin1Char('.'));
        // Stays false for an unknown caption, so that branch only has to set the fault.
        bool ok = false;
        if (caption == QLatin1String("apothem = "))
            ok = setOnce(given.apothem, value, "apothem", fault);
        else if (caption == QLatin1String("side = "))
            ok = setOnce(given.side, value, "side", fault);
        else if (caption == QLatin1String("radius = "))
            ok = setOnce(given.radius, value, "radius", fault);
        else
            fault = QStringLiteral("line %1 reads \"%2\"").arg(i + 1).arg(caption);
        if (!ok)
            return false;
    }
    return true;
}

// The generator's settings are left unused: the result rests on the question alone.
bool AreaRegularPolygonsCheck::read(const MExpQuestion& question, const MGenerator&, QString& fault)
{
    return readQuestion(QString::fromUtf8(question.prompt().text()), question.statement(), fault);
}

bool AreaRegularPolygonsCheck::readQuestion(const QString& prompt, const MMathList& statement,
                                            QString& fault)
{
    if (!prompt.startsWith(QLatin1String(kPromptStart))) {
        fault = QStringLiteral("the prompt asks nothing of a regular polygon: ") + prompt;
        return false;
    }
    // Exact is looked for first, so a prompt holding both directions counts as exact.
    m_exact = prompt.contains(QLatin1String(kExactDirections));
    if (!m_exact && !prompt.contains(QLatin1String(kRoundedDirections))) {
        fault = QStringLiteral("the prompt says neither exact nor rounded: ") + prompt;
        return false;
    }
    // Clears the measures of an earlier question; otherwise setOnce would report them as given
    // twice when the same object reads again.
    m_given = Given();
    const MMathObject* item = statement.count() == 1 ? statement.itemAt(0) : nullptr;
    if (!item) {
        fault = QStringLiteral("the statement is not one item");
        return false;
    }
    const bool read = item->shape() ? readFigure(*item->shape(), m_given, fault)
                                    : readDescription(statement, m_given, fault);
    return read && areaFrom(m_given, m_area, fault);
}

bool AreaRegularPolygonsCheck::isRight(const MMathList& choice) const
{
    double value = 0;
    if (!valueOf(choice, value))
        return false;
    // The tolerance grows with the area but never falls below 1e-7. For 24 sqrt 3 = 41.5692, the
    // choice 41.6 is 0.03 off and fails.
    if (m_exact)
        return std::fabs(value - m_area) <= 1e-7 * std::max(1.0, m_area);
    // The nearest tenth: a whole number of tenths no farther than half a tenth.
    const double tenths = value * 10;
    // Both tests are needed. For an area of 172.5, 172.52 is close enough but is no whole number
    // of tenths, and 172.4 is in tenths but 0.1 away. The added 1e-7 keeps rounding noise from
    // refusing a value exactly half a tenth off.
    return std::fabs(tenths - std::round(tenths)) < 1e-6 &&
           std::fabs(value - m_area) <= 0.05 + 1e-7;
}

// Judges only how the answer is written, not whether it is right; an empty string means no fault.
QString AreaRegularPolygonsCheck::answerFormFault(const MMathList& answer) const
{
    const MMathObject* item = answer.count() == 1 ? answer.itemAt(0) : nullptr;
    const MExpression* e = item ? item->expression() : nullptr;
    if (!e)
        return QStringLiteral("the answer is not one expression");
    // As the page shows it: the typed form keeps every binary digit of a decimal.
    const QString text = QString::fromUtf8(answer.text(0).text()).trimmed();
    if (!m_exact) {
        // Accepts 41 and 41.6, but not 41.57, a radical or a negative number.
        static const QRegularExpression tenth(QStringLiteral("^\\d+(\\.\\d)?$"));
        return tenth.match(text).hasMatch() ? QString()
                                            : QStringLiteral("not a number to the tenth: ") + text;
    }
    // Exact values given keep the answer exact: radicals in simplest form, never a decimal.
    if (!m_given.decimalShown && text.contains(QLatin1Char('.')))
        return QStringLiteral("a decimal where the answer is exact: ") + text;
    // A decimal gets this far only when a given value was itself shown as one.
    const QString radical = radicalFormFault(*e);
    return radical.isEmpty() ? QString() : radical + QStringLiteral(": ") + text;
}
