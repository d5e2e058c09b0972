/*
 * Reads a question about points on a coordinate plane back from what it shows, then judges choices
 * against the points found. read must succeed first: it picks one of three kinds from the
 * directions, stores the expected points in m_points and, for a lone point to plot, the lettered
 * dots of the choice plane in m_choicePlane. isRight uses that state to compare a choice as
 * quadrant words, as ordered pairs, as a letter or as a drawn plane. Planes go through readPlane,
 * which derives the scale from the numbers beside the axes and turns drawn dots into whole grid
 * coordinates. Coordinates can therefore be compared exactly.
 */
#include "PlottingPointsCheck.h"

#include "FigureLeaves.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MOrderedPair.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MVerticalList.h"
#include "ShownText.h"
#include "Tolerances.h"

#include <algorithm>
#include <cmath>

namespace {

// A point's letter stands within this many drawing units of its dot.
const double kLetterReach = 200;

using ShownText::flatten;

QString textOf(const MMathList& list)
{
    return QString::fromUtf8(list.plainText().text()).trimmed();
}

// The number a tick label shows; false for any other text.
bool labelNumber(const MMathList& content, double& value)
{
    // A lone expression settles the matter here: if it does not evaluate, the label counts as no
    // number and its text is not tried.
    if (content.count() == 1 && content.itemAt(0) && content.itemAt(0)->expression())
        return content.itemAt(0)->expression()->evaluate(value);
    QString text = textOf(content);
    // A typeset minus sign (U+2212) becomes the ASCII hyphen, so that a label such as −3 is parsed
    // as -3.
    text.replace(QChar(0x2212), QLatin1Char('-'));
    bool ok = false;
    value = text.toDouble(&ok);
    return ok;
}

// One letter from A to Z. Tick numbers, lower-case text and longer text are thus not taken for
// names of points.
bool isCapital(const QString& text)
{
    return text.size() == 1 && text[0] >= QLatin1Char('A') && text[0] <= QLatin1Char('Z');
}

// Absorbs the rounding error of a division or an evaluation. NaN fails the comparison and so
// counts as not whole, which read relies on for pairs that could not be evaluated.
bool nearlyWhole(double value)
{
    return std::fabs(value - std::round(value)) < kRoundingSlack;
}

// Whether a tick number stands beside the axis along x (below or above it) rather than beside
// the axis along y: nearer the first than the second, as a reader takes it.
bool besideAxis(const MPoint& anchor, bool alongX)
{
    // Example: a number at (60, -15) belongs to the x-axis, since 15 < 60. The comparison is
    // strict, so a number at (-15, -15), equally far from both axes, belongs to neither.
    return alongX ? std::fabs(anchor.y) < std::fabs(anchor.x)
                  : std::fabs(anchor.x) < std::fabs(anchor.y);
}

// The unit along one axis: the ticks beside it sharing the most common offset across the axis,
// each anchored at its number times the unit along it. 0 when they disagree or there are none.
// One number is enough, as a reader counting grid lines from it takes the scale: the plane
// leaves out the numbers that plotted points would cover, which may leave one.
double axisUnit(const std::vector<std::pair<double, MPoint>>& ticks, bool alongX)
{
    // Counts the numbers at each offset across the axis. Offsets are keyed in thousandths of a
    // drawing unit, so tiny floating-point differences do not split one row into two.
    std::map<long long, int> rows;
    for (const auto& tick : ticks) {
        if (besideAxis(tick.second, alongX))
            ++rows[std::llround((alongX ? tick.second.y : tick.second.x) * 1000)];
    }
    long long row = 0;
    int most = 0;
    // On a tie the smallest offset wins, because the map runs in ascending order and a later row
    // must have strictly more numbers.
    for (const auto& r : rows) {
        if (r.second > most) {
            most = r.second;
            row = r.first;
        }
    }
    double unit = 0;
    for (const auto& tick : ticks) {
        // The number 0 helps to choose the row but cannot give a unit, since its anchor would be
        // divided by zero. A row holding nothing but 0 therefore leaves the unit at 0.
        if (!besideAxis(tick.second, alongX) ||
            std::llround((alongX ? tick.second.y : tick.second.x) * 1000) != row || tick.first == 0)
            continue;
        // Example: 3 anchored at x = 60 gives 60 / 3 = 20, and -2 at x = -40 gives 20 as well, so
        // the two agree.
        const double u = (alongX ? tick.second.x : tick.second.y) / tick.first;
        // 0 means that no unit has been found yet. Later ticks are compared with the first one,
        // with a tolerance that grows with the unit once it exceeds 1.
        if (unit == 0)
            unit = u;
        else if (std::fabs(u - unit) > kRoundingSlack * std::max(1.0, std::fabs(unit)))
            return 0;
    }
    return most >= 1 ? unit : 0;
}

} // namespace

// Works from the signs of the coordinates alone. The returned words are compared literally with
// the text of a choice, so their spelling matters.
QString PlottingPointsCheck::locationOf(double x, double y)
{
    const int sx = x > 0 ? 1 : x < 0 ? -1 : 0;
    const int sy = y > 0 ? 1 : y < 0 ? -1 : 0;
    if (sx == 0 && sy == 0)
        return QStringLiteral("origin");
    if (sx == 0)
        return QStringLiteral("y-axis");
    if (sy == 0)
        return QStringLiteral("x-axis");
    // The row is chosen by y > 0 and the column by x > 0: (-3, 2) takes row 1, column 0, which is
    // "II". Zeros have been dealt with above.
    static const char* const quadrants[2][2] = {{"III", "IV"}, {"II", "I"}};
    return QString::fromLatin1(quadrants[sy > 0][sx > 0]);
}

// Fills plane with the dots of shape in grid coordinates, with their letters. The scale is read
// from units when it is given, which serves a shape that carries no tick numbers of its own. On
// false, fault is set and plane may be partly filled.
bool PlottingPointsCheck::readPlane(const MShape& shape, ReadPlane& plane, QString& fault,
                                    const MShape* units)
{
    std::vector<const MGeometryElement*> ticksFrom;
    collectLeaves(units ? *units : shape, ticksFrom);
    std::vector<std::pair<double, MPoint>> ticks;
    for (const MGeometryElement* e : ticksFrom) {
        double value = 0;
        if (auto* label = dynamic_cast<const MLabel*>(e)) {
            if (labelNumber(label->content(), value))
                ticks.emplace_back(value, label->anchor());
        }
    }
    plane = ReadPlane();
    plane.unitX = axisUnit(ticks, true);
    plane.unitY = axisUnit(ticks, false);
    // An axis whose every number a plotted point covers keeps the other's scale: the topic's
    // grid is square.
    if (plane.unitX <= 0)
        plane.unitX = plane.unitY;
    if (plane.unitY <= 0)
        plane.unitY = plane.unitX;
    // Reached with a bad value when neither axis gave a positive unit. The divisions below depend
    // on this test.
    if (plane.unitX <= 0 || plane.unitY <= 0) {
        fault = QStringLiteral("the plane's numbered ticks give no unit");
        return false;
    }
    std::vector<const MGeometryElement*> elements;
    collectLeaves(shape, elements);
    std::vector<MPoint> dots;
    std::vector<const MLabel*> letters;
    for (const MGeometryElement* e : elements) {
        if (auto* dot = dynamic_cast<const MPointElement*>(e))
            dots.push_back(dot->location());
        else if (auto* label = dynamic_cast<const MLabel*>(e)) {
            if (isCapital(textOf(label->content())))
                letters.push_back(label);
        }
    }
    // With units of 20, a dot drawn at (60, -40) becomes (3, -2). Points are appended in the order
    // of dots, so one index serves both vectors when letters are assigned below.
    for (const MPoint& dot : dots) {
        ShownPoint point;
        point.x = dot.x / plane.unitX;
        point.y = dot.y / plane.unitY;
        if (!nearlyWhole(point.x) || !nearlyWhole(point.y)) {
            fault = QStringLiteral("a point off the grid at (%1, %2)").arg(point.x).arg(point.y);
            return false;
        }
        // Rounding removes the leftover error of the division, without which the exact comparison
        // in samePoints could fail.
        point.x = std::round(point.x);
        point.y = std::round(point.y);
        plane.points.push_back(point);
    }
    for (const MLabel* label : letters) {
        int nearest = -1;
        // Starting from the reach instead of infinity leaves nearest at -1 when no dot is closer
        // than that.
        double best = kLetterReach;
        for (int i = 0; i < int(dots.size()); ++i) {
            const double d =
                std::hypot(dots[i].x - label->anchor().x, dots[i].y - label->anchor().y);
            if (d < best) {
                best = d;
                nearest = i;
            }
        }
        const QString letter = textOf(label->content());
        // A letter whose nearest dot is already named is a fault; the next nearest dot is not
        // tried. A dot left without a letter passes here, and callers that need letters test for
        // them.
        if (nearest < 0 || !plane.points[nearest].letter.isEmpty()) {
            fault = QStringLiteral("letter %1 stands by no point of its own").arg(letter);
            return false;
        }
        plane.points[nearest].letter = letter;
    }
    return true;
}

// Pairs an expression with the ordered pair that follows it: the letter is held until a pair takes
// it, then cleared. A pair with no expression since the previous one gets an empty letter.
std::vector<ShownPoint> PlottingPointsCheck::listedPoints(const MMathList& list)
{
    std::vector<const MMathObject*> items;
    flatten(list, items);
    std::vector<ShownPoint> points;
    QString letter;
    for (const MMathObject* item : items) {
        if (const MExpression* e = item->expression()) {
            letter = QString::fromUtf8(e->toString().text()).trimmed();
        } else if (const MOrderedPair* pair = item->orderedPair()) {
            ShownPoint point;
            point.letter = letter;
            // NaN marks a pair that does not evaluate. It equals nothing, so such a point can
            // match no other in samePoints.
            if (!pair->x().evaluate(point.x) || !pair->y().evaluate(point.y))
                point.x = point.y = NAN;
            points.push_back(point);
            letter.clear();
        }
    }
    return points;
}

// Order does not matter, but letters do: a point without a letter matches only one without a
// letter. Equal sizes together with exactly one match for each expected point rule out extra and
// repeated points.
bool PlottingPointsCheck::samePoints(const std::vector<ShownPoint>& shown) const
{
    if (shown.size() != m_points.size())
        return false;
    for (const ShownPoint& want : m_points) {
        const auto match = [&](const ShownPoint& p) {
            return p.letter == want.letter && p.x == want.x && p.y == want.y;
        };
        if (std::count_if(shown.begin(), shown.end(), match) != 1)
            return false;
    }
    return true;
}

bool PlottingPointsCheck::read(const MExpQuestion& question, const MGenerator& set, QString& fault)
{
    // The wording is matched exactly, and the kind found here steers both the rest of read and
    // isRight.
    const QString directions = QString::fromUtf8(set.topicDirections().text());
    if (directions == QLatin1String("State the quadrant or axis that each point lies in."))
        m_kind = Quadrant;
    else if (directions == QLatin1String("Plot each point."))
        m_kind = Plot;
    else if (directions == QLatin1String("State the coordinates of each point."))
        m_kind = Coordinates;
    else {
        fault = QStringLiteral("unknown directions: ") + directions;
        return false;
    }
    const MMathList statement = question.statement();
    if (m_kind == Coordinates) {
        if (statement.count() != 1 || !statement.itemAt(0)->shape()) {
            fault = QStringLiteral("the statement is not one plane");
            return false;
        }
        ReadPlane plane;
        if (!readPlane(*statement.itemAt(0)->shape(), plane, fault))
            return false;
        m_points = plane.points;
        for (const ShownPoint& p : m_points) {
            if (p.letter.isEmpty()) {
                fault = QStringLiteral("a plotted point without its letter");
                return false;
            }
        }
        // The comma expression sets the fault and yields false when the plane holds no dot.
        return !m_points.empty() || (fault = QStringLiteral("no point plotted"), false);
    }
    m_points = listedPoints(statement);
    if (m_points.empty()) {
        fault = QStringLiteral("no point listed");
        return false;
    }
    // This test also catches the NaN coordinates left by listedPoints.
    for (const ShownPoint& p : m_points) {
        if (!nearlyWhole(p.x) || !nearlyWhole(p.y)) {
            fault = QStringLiteral("a listed point without whole coordinates");
            return false;
        }
        // The origin lies on both axes, so it has no single answer here. It remains allowed among
        // points to plot.
        if (m_kind == Quadrant && locationOf(p.x, p.y) == QLatin1String("origin")) {
            fault = QStringLiteral("the origin asked for its quadrant");
            return false;
        }
        // Several points must each have a letter and a lone point must have none. A lone point
        // lettered A gives false == false, hence the fault.
        if ((m_points.size() > 1) == p.letter.isEmpty()) {
            fault = QStringLiteral("letters missing or shown for a lone point");
            return false;
        }
    }
    if (m_kind != Plot)
        return true;
    // The answer key's plane: the points alone, in the blank plane's units.
    if (question.answerShape()) {
        // The units come from the blank plane. Without an answer shape this comparison is skipped.
        ReadPlane key;
        if (!question.workShape()) {
            fault = QStringLiteral("an answer plane without its blank plane");
            return false;
        }
        if (!readPlane(*question.answerShape(), key, fault, question.workShape()))
            return false;
        if (!samePoints(key.points)) {
            fault = QStringLiteral("the answer key's plane shows other points");
            return false;
        }
    }
    if (m_points.size() == 1) {
        const MShape* choices = question.multipleChoiceShape();
        ReadPlane plane;
        if (!choices || !readPlane(*choices, plane, fault)) {
            if (fault.isEmpty())
                fault = QStringLiteral("no plane of lettered points to choose from");
            return false;
        }
        // The map lets isRight look up a choice by its letter. It is cleared first so that no dots
        // from an earlier question remain.
        m_choicePlane.clear();
        for (const ShownPoint& p : plane.points)
            m_choicePlane[p.letter] = p;
        // Repeated letters collapse into one map entry, so a map of five from five dots means
        // distinct letters; the lookup of the empty string catches a dot without one.
        if (plane.points.size() != 5 || m_choicePlane.size() != 5 ||
            m_choicePlane.count(QString())) {
            fault = QStringLiteral("the choice plane does not show five lettered points");
            return false;
        }
        // Free response shows the small plane in place of "Point A".
        const MMathList& special = question.specialAnswer();
        // This plane is read with its own tick numbers, and its dot must carry no letter, because
        // the lone listed point has none. readPlane sets its own fault, so the general message
        // below covers the other failures.
        ReadPlane key;
        if (special.count() != 1 || !special.itemAt(0)->shape() ||
            !readPlane(*special.itemAt(0)->shape(), key, fault) || !samePoints(key.points)) {
            if (fault.isEmpty())
                fault = QStringLiteral("the answer key's plane shows another point");
            return false;
        }
    }
    return true;
}

// Needs a read that returned true, since it trusts m_kind, m_points and m_choicePlane as they
// stand.
bool PlottingPointsCheck::isRight(const MMathList& choice) const
{
    if (m_kind == Quadrant) {
        if (m_points.size() == 1)
            return textOf(choice) == locationOf(m_points[0].x, m_points[0].y);
        std::vector<const MMathObject*> items;
        flatten(choice, items);
        std::map<QString, QString> words;
        QString letter;
        for (const MMathObject* item : items) {
            if (const MExpression* e = item->expression()) {
                letter = QString::fromUtf8(e->toString().text()).trimmed();
            } else if (item->plainText() && !letter.isEmpty()) {
                // The word may follow its letter with a colon: ": II" is reduced to "II" before it
                // is compared.
                QString word = QString::fromUtf8(item->plainText()->text()).trimmed();
                if (word.startsWith(QLatin1Char(':')))
                    word = word.mid(1).trimmed();
                words[letter] = word;
                letter.clear();
            }
        }
        // Catches missing and surplus letters. A letter given twice keeps its last word and counts
        // once.
        if (words.size() != m_points.size())
            return false;
        for (const ShownPoint& p : m_points) {
            const auto at = words.find(p.letter);
            if (at == words.end() || at->second != locationOf(p.x, p.y))
                return false;
        }
        return true;
    }
    if (m_kind == Coordinates)
        return samePoints(listedPoints(choice));
    if (m_points.size() == 1) {
        const QString text = textOf(choice);
        if (!text.startsWith(QLatin1String("Point ")))
            return false;
        // "Point C" leaves "C" after its first six characters. The choice is right when the dot of
        // that letter has the listed coordinates; the letters themselves are not compared, as the
        // listed point has none.
        const auto at = m_choicePlane.find(text.mid(6));
        return at != m_choicePlane.end() && at->second.x == m_points[0].x &&
               at->second.y == m_points[0].y;
    }
    if (choice.count() != 1 || !choice.itemAt(0)->shape())
        return false;
    ReadPlane plane;
    QString fault;
    // A choice whose plane cannot be read is simply not right, and the reason is dropped.
    return readPlane(*choice.itemAt(0)->shape(), plane, fault) && samePoints(plane.points);
}
