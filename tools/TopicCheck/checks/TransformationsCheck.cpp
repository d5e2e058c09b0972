/*
 * Reads a question about moving a figure on a grid back from what it displays, then judges whether
 * a choice answers it. read() picks the task from the set's directions and fills m_given and
 * m_image, either from a figure shown with its primed copy or by running apply() on the figure
 * with the rule it parsed. isRight() compares a choice with those two maps, so it needs a read()
 * that returned true first. Points are kept in grid units under their letter, and an image's key
 * is the letter plus a prime, so drawn planes and listed coordinates can be compared by
 * sameVertices().
 */
#include "TransformationsCheck.h"

#include "FigureLeaves.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MFancyText.h"
#include "MGenerator.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MOrderedPair.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MVerticalList.h"
#include "ShownText.h"
#include "Tolerances.h"

#include <QRegularExpression>

#include <cmath>
#include <set>
#include <vector>

namespace {

// Half the width of the grid: gridUnits() divides the drawn span by twice this, and onGrid() holds
// vertices to it.
const int kGridLimit = 5;
// A letter stands within this many drawing units of its dot.
const double kLetterReach = 200;

// The test is false when either side is NaN, so the point apply() returns for an unset rule
// matches no vertex.
bool near(double a, double b)
{
    return std::fabs(a - b) < kRoundingSlack;
}

using ShownText::flatten;

// The text an item shows when it is a run of text; null for math.
bool textOf(const MMathObject& item, QString& text)
{
    if (item.plainText()) {
        text = QString::fromUtf8(item.plainText()->text());
        return true;
    }
    if (item.fancyText()) {
        text = QString::fromUtf8(item.fancyText()->text().text());
        return true;
    }
    return false;
}

// A line that shows a figure: a plane or lettered points.
bool holdsFigure(const MMathList& line)
{
    // Looks at the line's own items and does not descend into a nested column.
    for (int i = 0; i < line.count(); ++i) {
        const MMathObject* item = line.itemAt(i);
        if (item && (item->shape() || item->orderedPair()))
            return true;
    }
    return false;
}

// The words of a list holding only text, its column's lines joined by a blank as a reader
// reads a wrapped sentence; false when it holds math.
bool sentenceOf(const MMathList& list, QString& out)
{
    // Text is appended to out, which the recursion relies on, so callers start with an empty
    // string. After a false return out may hold part of the sentence.
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* item = list.itemAt(i);
        if (!item)
            return false;
        if (const MVerticalList* lines = item->verticalList()) {
            for (int j = 0; j < lines->count(); ++j) {
                // The blank goes between lines and not before the first: "3 units right" over "and
                // 1 unit down" becomes "3 units right and 1 unit down".
                if (j > 0)
                    out += QLatin1Char(' ');
                if (!lines->lineAt(j) || !sentenceOf(*lines->lineAt(j), out))
                    return false;
            }
            continue;
        }
        QString text;
        if (!textOf(*item, text))
            return false;
        out += text;
    }
    return true;
}

// Blanks are dropped so that comparisons with "x" or "-x" do not depend on the spacing of the
// expression's text.
QString exprText(const MExpression& e)
{
    return QString::fromUtf8(e.toString().text()).remove(QLatin1Char(' '));
}

// Accepts one capital with at most one prime: "A" and "A'" pass, while "x", "5" and "AB" do not.
// This is what keeps other labels and text from being taken for vertices.
bool isVertexName(const QString& text)
{
    static const QRegularExpression name(QStringLiteral("^[A-Z]'?$"));
    return name.match(text).hasMatch();
}

// The unit of the grid from -5 to 5: the span of the vertical (horizontal) lines over ten.
bool gridUnits(const MShape& plane, double& unitX, double& unitY)
{
    std::vector<const MGeometryElement*> leaves;
    collectLeaves(plane, leaves);
    // Positions are kept as whole thousandths, so segments lying on the same grid line with tiny
    // rounding differences count once.
    std::set<long long> xs, ys;
    for (const MGeometryElement* e : leaves) {
        auto* s = dynamic_cast<const MSimpleLineSegment*>(e);
        if (!s)
            continue;
        const MPoint a = s->startPoint(), b = s->endPoint();
        // Slanted segments and those of no length match neither branch, so sides of a drawn figure
        // that are not parallel to an axis do not affect the unit.
        if (near(a.x, b.x) && !near(a.y, b.y))
            xs.insert(std::llround(a.x * 1000));
        else if (near(a.y, b.y) && !near(a.x, b.x))
            ys.insert(std::llround(a.y * 1000));
    }
    // A span needs two distinct lines in each direction.
    if (xs.size() < 2 || ys.size() < 2)
        return false;
    // The sets are sorted, so their ends are the outermost lines. Vertical lines from -500 to 500
    // are stored as -500000 and 500000, which gives 1000 / 10 = 100 drawing units to one grid
    // unit. The result holds only if the outermost lines stand at -5 and 5.
    unitX = (*xs.rbegin() - *xs.begin()) / 1000.0 / (2 * kGridLimit);
    unitY = (*ys.rbegin() - *ys.begin()) / 1000.0 / (2 * kGridLimit);
    return unitX > 0 && unitY > 0;
}

// Builds the one accepted wording of a shift: (3, -1) gives "translation: 3 units right and 1 unit
// down" and (0, 2) gives "translation: 2 units up". A zero part is left out, so the caller has to
// refuse (0, 0) itself.
QString wordsRule(int a, int b)
{
    const auto units = [](int n) {
        return n == 1 ? QStringLiteral("unit") : QStringLiteral("units");
    };
    QStringList parts;
    if (a != 0)
        parts << QStringLiteral("%1 %2 %3")
                     .arg(std::abs(a))
                     .arg(units(std::abs(a)), a > 0 ? "right" : "left");
    if (b != 0)
        parts << QStringLiteral("%1 %2 %3")
                     .arg(std::abs(b))
                     .arg(units(std::abs(b)), b > 0 ? "up" : "down");
    return QStringLiteral("translation: ") + parts.join(QStringLiteral(" and "));
}

// An empty map passes, so read() tests for missing vertices separately. The slack lets a computed
// coordinate of 5 pass despite rounding.
bool onGrid(const TransformationsCheck::Vertices& vertices)
{
    for (const auto& v : vertices) {
        if (std::fabs(v.second.x) > kGridLimit + kRoundingSlack ||
            std::fabs(v.second.y) > kGridLimit + kRoundingSlack)
            return false;
    }
    return true;
}

// The vertices named with (without) a prime.
TransformationsCheck::Vertices named(const TransformationsCheck::Vertices& all, bool primed)
{
    // Keys keep their prime, so the primed selection can be compared directly with the result of
    // imagesOf().
    TransformationsCheck::Vertices out;
    for (const auto& v : all)
        if (v.first.endsWith(QLatin1Char('\'')) == primed)
            out.insert(v);
    return out;
}

using Rule = TransformationsCheck::Rule;
using Items = std::vector<const MMathObject*>;

// The range test comes first, so callers may ask for an index past the end and simply get false.
bool textAt(const Items& items, size_t i, QString& text)
{
    return i < items.size() && textOf(*items[i], text);
}

// "translation: " then (x, y) → (x + a, y + b); a zero shift is simplified away.
bool readArrowTranslation(const Items& items, const QString& first, Rule& rule, QString& fault)
{
    QString arrow;
    // These dereferences rely on readTranslation() having checked that there are four items with
    // pairs at 1 and 3.
    const MOrderedPair& from = *items[1]->orderedPair();
    const MOrderedPair& to = *items[3]->orderedPair();
    double x1 = 0, y1 = 0;
    // The shift is the value at 0, and the value at 1 must be one larger. For example, x + 3 gives
    // 3 and 4 and passes, while 2x + 3 gives 3 and 5 and is refused.
    if (first != QLatin1String("translation: ") || !textAt(items, 2, arrow) ||
        arrow != QStringLiteral(" \u2192 ") || exprText(from.x()) != QLatin1String("x") ||
        exprText(from.y()) != QLatin1String("y") || !to.x().evaluate(rule.dx, 'x', 0) ||
        !to.y().evaluate(rule.dy, 'y', 0) || !to.x().evaluate(x1, 'x', 1) ||
        !to.y().evaluate(y1, 'y', 1) || !near(x1, rule.dx + 1) || !near(y1, rule.dy + 1)) {
        fault = QStringLiteral("an arrow rule that does not read (x, y) → (x + a, y + b)");
        return false;
    }
    // An unshifted coordinate must read plainly x or y; x + 0 has the right values but is refused
    // here.
    if ((rule.dx == 0 && exprText(to.x()) != QLatin1String("x")) ||
        (rule.dy == 0 && exprText(to.y()) != QLatin1String("y"))) {
        fault = QStringLiteral("an arrow rule keeps a zero shift");
        return false;
    }
    return true;
}

// "translation: 3 units right and 1 unit down", worded exactly as the topic words it.
bool readWordedTranslation(const MMathList& list, Rule& rule, QString& fault)
{
    QString sentence;
    if (!sentenceOf(list, sentence)) {
        fault = QStringLiteral("a translation in words holds math");
        return false;
    }
    // Both halves and the "and" are optional, so the pattern also lets through incomplete
    // sentences; the comparison with wordsRule() below rejects those.
    static const QRegularExpression pattern(
        QStringLiteral("^translation: (?:(\\d+) units? (right|left))?(?: and )?"
                       "(?:(\\d+) units? (up|down))?$"));
    const QRegularExpressionMatch m = pattern.match(sentence);
    if (!m.hasMatch()) {
        fault = QStringLiteral("unreadable translation: ") + sentence;
        return false;
    }
    // A half that is absent captures nothing, which toInt() turns into 0, so "translation: 2 units
    // up" gives a = 0 and b = 2. Left and down are negative.
    const int a = m.captured(1).toInt() * (m.captured(2) == QLatin1String("left") ? -1 : 1);
    const int b = m.captured(3).toInt() * (m.captured(4) == QLatin1String("down") ? -1 : 1);
    // Rewording the numbers and comparing whole sentences catches what the pattern allows, such as
    // "1 units right", a trailing " and " or "0 units right and 2 units up".
    if ((a == 0 && b == 0) || sentence != wordsRule(a, b)) {
        fault = QStringLiteral("a translation worded otherwise: ") + sentence;
        return false;
    }
    rule.dx = a;
    rule.dy = b;
    return true;
}

// A translation by a displacement pair, by an arrow rule or in words.
bool readTranslation(const MMathList& list, const Items& items, const QString& first, Rule& rule,
                     QString& fault)
{
    rule.kind = Rule::Translation;
    // Two items with a pair second is the displacement form, and its coordinates are the shift
    // itself. Here the leading text must be exactly "translation: ", though readRule() tested only
    // how it starts.
    if (items.size() == 2 && items[1]->orderedPair()) {
        if (first != QLatin1String("translation: ") ||
            !items[1]->orderedPair()->x().evaluate(rule.dx) ||
            !items[1]->orderedPair()->y().evaluate(rule.dy)) {
            fault = QStringLiteral("a displacement that is no pair of numbers");
            return false;
        }
        return true;
    }
    if (items.size() == 4 && items[1]->orderedPair() && items[3]->orderedPair())
        return readArrowTranslation(items, first, rule, fault);
    // Takes the list rather than the items because sentenceOf() needs the column's lines to put
    // blanks between them.
    return readWordedTranslation(list, rule, fault);
}

// A reflection across an axis named in words, or across a line given by its equation.
bool readReflection(const Items& items, Rule& rule, QString& fault)
{
    rule.kind = Rule::Reflection;
    QString axis;
    // An axis sets just the direction of the line and leaves t as readRule() reset it.
    if (textAt(items, 1, axis)) {
        if (axis == QLatin1String("the y-axis"))
            rule.line = Rule::Vertical;
        else if (axis == QLatin1String("the x-axis"))
            rule.line = Rule::Horizontal;
        else {
            fault = QStringLiteral("reflection across ") + axis;
            return false;
        }
        return true;
    }
    // The index is valid because readRule() calls this with exactly two items.
    const MEquation* equation = items[1]->equation();
    if (!equation) {
        fault = QStringLiteral("a mirror line that is no equation");
        return false;
    }
    const QString left = exprText(equation->leftSide());
    const QString right = exprText(equation->rightSide());
    double t = 0;
    // A number on the right gives a line parallel to an axis: x = 3 becomes Vertical with t = 3,
    // and y = -2 becomes Horizontal with t = -2.
    if ((left == QLatin1String("x") || left == QLatin1String("y")) &&
        equation->rightSide().evaluate(t)) {
        // x = 0 and y = 0 are refused because the axes have to be named in words.
        if (near(t, 0)) {
            fault = QStringLiteral("an axis written as an equation");
            return false;
        }
        rule.line = left == QLatin1String("x") ? Rule::Vertical : Rule::Horizontal;
        rule.t = t;
        return true;
    }
    // The diagonals are matched by their text with y on the left, so x = y is not accepted.
    if (left == QLatin1String("y") && right == QLatin1String("x")) {
        rule.line = Rule::Diagonal;
        return true;
    }
    if (left == QLatin1String("y") && right == QLatin1String("-x")) {
        rule.line = Rule::AntiDiagonal;
        return true;
    }
    fault = QStringLiteral("an unknown mirror line");
    return false;
}

// Matches whole sentences, so no other angle or centre gets through. Counterclockwise is positive,
// and the half turn carries no direction because both ways end at the same place.
bool readRotation(const QString& sentence, Rule& rule, QString& fault)
{
    rule.kind = Rule::Rotation;
    if (sentence == QStringLiteral("rotation 90\u00B0 counterclockwise about the origin"))
        rule.degrees = 90;
    else if (sentence == QStringLiteral("rotation 90\u00B0 clockwise about the origin"))
        rule.degrees = -90;
    else if (sentence == QStringLiteral("rotation 180\u00B0 about the origin"))
        rule.degrees = 180;
    else {
        fault = QStringLiteral("an unknown rotation: ") + sentence;
        return false;
    }
    return true;
}

} // namespace

// Chooses the reader by the first run of text. The rule is reset first, so nothing remains of an
// earlier one, but after a false return it may be partly filled and must not be used.
bool TransformationsCheck::readRule(const MMathList& list, Rule& rule, QString& fault)
{
    Items items;
    flatten(list, items);
    rule = Rule();
    QString first;
    if (items.empty() || !textOf(*items[0], first)) {
        fault = QStringLiteral("no rule text");
        return false;
    }
    if (first.startsWith(QLatin1String("translation: ")))
        return readTranslation(list, items, first, rule, fault);
    if (first == QLatin1String("reflection across ") && items.size() == 2)
        return readReflection(items, rule, fault);
    QString sentence;
    // If the sentence holds math, control falls through to the general fault at the end.
    if (first.startsWith(QLatin1String("rotation ")) && sentenceOf(list, sentence))
        return readRotation(sentence, rule, fault);
    QString last;
    // The size test guards the indexing after it. A factor that cannot be evaluated, or is zero or
    // negative, ends in the general fault as well.
    if (first == QLatin1String("dilation of ") && items.size() == 3 && items[1]->expression() &&
        textAt(items, 2, last) && last == QLatin1String(" about the origin") &&
        items[1]->expression()->evaluate(rule.factor) && rule.factor > 0) {
        rule.kind = Rule::Dilation;
        return true;
    }
    fault = QStringLiteral("no rule: ") + first;
    return false;
}

// Works on grid coordinates about the origin; a rule whose kind is None gives NaN coordinates.
TransformationsCheck::Point TransformationsCheck::apply(const Rule& rule, const Point& p)
{
    switch (rule.kind) {
    case Rule::Translation:
        return {p.x + rule.dx, p.y + rule.dy};
    case Rule::Reflection:
        switch (rule.line) {
        case Rule::Vertical:
            // The mirror line lies midway between a point and its image: across x = 3, the point
            // (1, 2) goes to (2 * 3 - 1, 2) = (5, 2).
            return {2 * rule.t - p.x, p.y};
        case Rule::Horizontal:
            return {p.x, 2 * rule.t - p.y};
        case Rule::Diagonal:
            return {p.y, p.x};
        case Rule::AntiDiagonal:
            return {-p.y, -p.x};
        }
        break;
    case Rule::Rotation:
        // A quarter turn counterclockwise takes (2, 1) to (-1, 2), and the clockwise one below
        // takes it to (1, -2).
        if (rule.degrees == 90)
            return {-p.y, p.x};
        if (rule.degrees == -90)
            return {p.y, -p.x};
        // Whatever is not 90 or -90 is treated as a half turn, so a new angle in readRotation()
        // needs its own case here.
        return {-p.x, -p.y};
    case Rule::Dilation:
        return {rule.factor * p.x, rule.factor * p.y};
    case Rule::None:
        break;
    }
    return {NAN, NAN};
}

// Pairs each vertex letter with its nearest dot and returns dots in grid units, taking the
// drawing's origin as the grid's. Passing units takes the scale from another shape, for a drawing
// meant to lie over that one. A plane with neither dots nor letters gives true and an empty map,
// so callers must check for that.
bool TransformationsCheck::readPlane(const MShape& shape, Vertices& out, QString& fault,
                                     const MShape* units)
{
    out.clear();
    double unitX = 0, unitY = 0;
    if (!gridUnits(units ? *units : shape, unitX, unitY)) {
        fault = QStringLiteral("the plane's grid gives no unit");
        return false;
    }
    std::vector<const MGeometryElement*> leaves;
    collectLeaves(shape, leaves);
    std::vector<Point> dots;
    std::vector<const MLabel*> letters;
    for (const MGeometryElement* e : leaves) {
        if (auto* dot = dynamic_cast<const MPointElement*>(e))
            dots.push_back({dot->location().x / unitX, dot->location().y / unitY});
        else if (auto* label = dynamic_cast<const MLabel*>(e))
            letters.push_back(label);
    }
    for (const MLabel* label : letters) {
        const QString text = QString::fromUtf8(label->content().plainText().text()).trimmed();
        if (!isVertexName(text))
            continue;
        const MPoint at = label->anchor();
        int nearest = -1;
        // Starting at the reach makes it the limit too: a dot at that distance or farther is never
        // chosen.
        double best = kLetterReach;
        for (int i = 0; i < int(dots.size()); ++i) {
            // Dots are scaled back because the reach is in drawing units: with 100 to one, a dot
            // at (2, 1) is measured from (200, 100).
            const double d = std::hypot(dots[i].x * unitX - at.x, dots[i].y * unitY - at.y);
            if (d < best) {
                best = d;
                nearest = i;
            }
        }
        if (nearest < 0) {
            fault = QStringLiteral("letter %1 stands by no dot").arg(text);
            return false;
        }
        // A second use of a letter would otherwise replace the first vertex unnoticed.
        if (out.count(text)) {
            fault = QStringLiteral("letter %1 stands twice").arg(text);
            return false;
        }
        out[text] = dots[nearest];
    }
    // Every dot carries a letter (coinciding vertices share one place).
    for (const Point& dot : dots) {
        // Compares places rather than counting, so two dots at one spot are both covered by a
        // single letter there.
        bool lettered = false;
        for (const auto& v : out)
            lettered = lettered || (near(v.second.x, dot.x) && near(v.second.y, dot.y));
        if (!lettered) {
            fault = QStringLiteral("a dot at (%1, %2) without its letter").arg(dot.x).arg(dot.y);
            return false;
        }
    }
    return true;
}

// Reads letters and pairs in turn: a letter waits until the next pair takes it. Text that is no
// vertex name, such as a separator, leaves the waiting letter in place.
bool TransformationsCheck::readList(const MMathList& list, Vertices& out, QString& fault)
{
    out.clear();
    std::vector<const MMathObject*> items;
    flatten(list, items);
    QString letter;
    for (const MMathObject* item : items) {
        QString text;
        if (textOf(*item, text)) {
            if (isVertexName(text.trimmed()))
                letter = text.trimmed();
            continue;
        }
        const MOrderedPair* pair = item->orderedPair();
        if (!pair)
            continue;
        Point p;
        // A pair with no letter waiting, or with a letter already used, makes the list unreadable.
        if (letter.isEmpty() || !pair->x().evaluate(p.x) || !pair->y().evaluate(p.y) ||
            out.count(letter)) {
            fault = QStringLiteral("a listed point without its own letter or coordinates");
            return false;
        }
        out[letter] = p;
        // Without this, a second pair after "A" would be reported as a repeated letter instead of
        // one lacking its own.
        letter.clear();
    }
    if (out.empty()) {
        fault = QStringLiteral("no lettered point listed");
        return false;
    }
    return true;
}

// Expects unprimed names, since a prime is always added: under a shift of (3, -1), A at (1, 2)
// becomes A' at (4, 1).
TransformationsCheck::Vertices TransformationsCheck::imagesOf(const Vertices& given,
                                                              const Rule& rule)
{
    Vertices out;
    for (const auto& v : given)
        out[v.first + QLatin1Char('\'')] = apply(rule, v.second);
    return out;
}

// With equal sizes and unique letters, finding each vertex of a in b is enough to prove the maps
// alike both ways.
bool TransformationsCheck::sameVertices(const Vertices& a, const Vertices& b)
{
    if (a.size() != b.size())
        return false;
    for (const auto& v : a) {
        const auto other = b.find(v.first);
        if (other == b.end() || !near(other->second.x, v.second.x) ||
            !near(other->second.y, v.second.y))
            return false;
    }
    return true;
}

bool TransformationsCheck::read(const MExpQuestion& question, const MGenerator& set, QString& fault)
{
    // The task is known from the exact wording of the directions, so a change to that text in the
    // generator must be repeated here.
    const QString directions = QString::fromUtf8(set.topicDirections().text());
    if (directions == QLatin1String("Write a rule to describe each transformation."))
        m_task = WriteRule;
    else if (directions ==
             QLatin1String("Graph the image of the figure using the transformation given."))
        m_task = GraphImage;
    else if (directions == QLatin1String("Find the coordinates of the vertices of each figure "
                                         "after the given transformation."))
        m_task = FindCoordinates;
    else {
        fault = QStringLiteral("unknown directions: ") + directions;
        return false;
    }
    const MMathList statement = question.statement();
    // Clearing lets one object read several questions without keeping vertices from the last.
    m_given.clear();
    m_image.clear();
    Rule rule;
    if (m_task == WriteRule) {
        Vertices shown;
        const bool plane = statement.count() == 1 && statement.itemAt(0)->shape();
        if (plane ? !readPlane(*statement.itemAt(0)->shape(), shown, fault)
                  : !readList(statement, shown, fault))
            return false;
        // No rule is worked out for this task; isRight() tries the offered rule on m_given and
        // compares the outcome with m_image.
        m_given = named(shown, false);
        m_image = named(shown, true);
        if (m_given.empty() || m_image.size() != m_given.size()) {
            fault = QStringLiteral("the image's vertices do not match the figure's");
            return false;
        }
        for (const auto& v : m_given) {
            if (!m_image.count(v.first + QLatin1Char('\''))) {
                fault = QStringLiteral("vertex %1 has no image").arg(v.first);
                return false;
            }
        }
    } else {
        // The rule, then the figure: listed below it, drawn beside it, or on the work graph.
        const MVerticalList* column = statement.count() == 1 && statement.itemAt(0)
                                          ? statement.itemAt(0)->verticalList()
                                          : nullptr;
        const MMathList* ruleLine = column && column->count() == 2 ? column->lineAt(0) : nullptr;
        const MMathList* figureLine = column && column->count() == 2 ? column->lineAt(1) : nullptr;
        // A two-line column whose second line holds no figure is taken as a rule wrapped over two
        // lines. Dropping both pointers sends a graphing task to the work graph below and makes
        // the coordinates task fail.
        if (figureLine && !holdsFigure(*figureLine))
            figureLine = ruleLine = nullptr;
        if (m_task == GraphImage && !figureLine) {
            if (!readRule(statement, rule, fault))
                return false;
            if (!question.workShape() || !readPlane(*question.workShape(), m_given, fault)) {
                // A more exact fault from readPlane() is kept; this wording fills in when fault is
                // still empty.
                if (fault.isEmpty())
                    fault = QStringLiteral("no work graph holding the figure");
                return false;
            }
        } else {
            if (!ruleLine || !readRule(*ruleLine, rule, fault)) {
                if (fault.isEmpty())
                    fault = QStringLiteral("the statement is not the rule over the figure");
                return false;
            }
            const MShape* drawn = figureLine->count() == 1 && figureLine->itemAt(0)
                                      ? figureLine->itemAt(0)->shape()
                                      : nullptr;
            if (drawn ? !readPlane(*drawn, m_given, fault) : !readList(*figureLine, m_given, fault))
                return false;
        }
        // A primed vertex is refused because imagesOf() would add a second prime, giving names no
        // choice could match.
        if (m_given.empty() || !named(m_given, true).empty()) {
            fault = QStringLiteral("the figure's vertices are missing or primed");
            return false;
        }
        m_image = imagesOf(m_given, rule);
    }
    // The images are tested too, so a rule that carries a vertex beyond the grid is reported even
    // when the figure itself fits.
    if (!onGrid(m_given) || !onGrid(m_image)) {
        fault = QStringLiteral("a vertex or its image leaves the grid");
        return false;
    }
    if (m_task == GraphImage && question.answerShape()) {
        // The answer key: the image (and a listed figure) over the work graph.
        Vertices key;
        // The key is measured by the work graph's grid, as it is drawn to lie over it.
        if (!question.workShape() ||
            !readPlane(*question.answerShape(), key, fault, question.workShape()))
            return false;
        if (!sameVertices(named(key, true), m_image)) {
            fault = QStringLiteral("the answer key shows another image");
            return false;
        }
        // The key may leave out the original figure, but if it shows unprimed vertices they must
        // be the given ones.
        if (!named(key, false).empty() && !sameVertices(named(key, false), m_given)) {
            fault = QStringLiteral("the answer key shows another figure");
            return false;
        }
    }
    return true;
}

bool TransformationsCheck::isRight(const MMathList& choice) const
{
    QString fault;
    switch (m_task) {
    case WriteRule: {
        Rule rule;
        // Rules are judged by their effect on the vertices, not their wording. For a lone vertex
        // at (2, 0), a half turn and a translation of 4 units left both give (-2, 0), and both
        // count as right.
        return readRule(choice, rule, fault) && sameVertices(imagesOf(m_given, rule), m_image);
    }
    case GraphImage: {
        Vertices shown;
        // Everything lettered in the choice is compared, so a plane that also shows the original
        // vertices has too many and is not right.
        return choice.count() == 1 && choice.itemAt(0) && choice.itemAt(0)->shape() &&
               readPlane(*choice.itemAt(0)->shape(), shown, fault) && sameVertices(shown, m_image);
    }
    case FindCoordinates: {
        Vertices shown;
        // Names must carry their primes: the right coordinates listed under A instead of A' do not
        // match.
        return readList(choice, shown, fault) && sameVertices(shown, m_image);
    }
    }
    return false;
}
