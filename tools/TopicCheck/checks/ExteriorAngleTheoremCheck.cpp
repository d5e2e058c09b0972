/*
 * Reads one question's figure, works the asked value out again from its labels, and then judges
 * each answer choice against that value. Control starts in read, which turns the directions into a
 * level, finds the figure, collects exactly three marked wedges, picks the one drawn as the sum of
 * the other two and solves from there. The level, the marked wedges and the expected value are
 * members shared by these steps, so the order matters. A step that fails fills the fault text and
 * ends the reading. isRight relies on the level and value left by a read that returned true.
 */
#include "ExteriorAngleTheoremCheck.h"

#include "FigureLeaves.h"
#include "MExpQuestion.h"
#include "MGenerator.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MVerticalList.h"
#include "StatementReader.h"

#include <QRegularExpression>

#include <cmath>

using namespace MarkedAngles;

namespace {

// Sides and extensions are far longer; right-angle brackets far shorter.
const double kShortestLine = 150;
// Both slacks are in degrees. This one compares drawn wedges with each other, the next compares a
// label's stated measure with its own wedge, so it has to be much looser.
const double kSumSlack = 1;
const double kStatedSlack = 12;

// The middles of the short strokes (brackets' strokes), nested shapes included.
std::vector<Point> shortStrokeMiddles(const MShape& shape)
{
    std::vector<Point> middles;
    for (const MSimpleLineSegment* segment : segmentsOf(shape)) {
        const MPoint a = segment->startPoint(), b = segment->endPoint();
        // The comparison is strict: a segment running 90 across and 120 up is exactly 150 long and
        // is not taken for a bracket stroke.
        if (std::hypot(b.x - a.x, b.y - a.y) < kShortestLine)
            middles.push_back(Point{(a.x + b.x) / 2, (a.y + b.y) / 2});
    }
    return middles;
}

// Returns a pointer into the given vector, so it holds only while that vector is unchanged. It is
// null for an empty vector, and the earlier of two equally near points wins.
const Point* nearest(const std::vector<Point>& points, const Point& to)
{
    const Point* best = nullptr;
    for (const Point& p : points) {
        if (!best || distance(p, to) < distance(*best, to))
            best = &p;
    }
    return best;
}

} // namespace

bool ExteriorAngleTheoremCheck::read(const MExpQuestion& question, const MGenerator& set,
                                     QString& fault)
{
    // The level must be set first, because readStatement, solve and isRight all branch on it.
    const QString directions = QString::fromUtf8(set.topicDirections().text());
    if (directions == QLatin1String("Find the measure of each angle indicated."))
        m_level = 0;
    else if (directions == QLatin1String("Solve for [x]."))
        m_level = 1;
    else if (directions == QLatin1String("Find the measure of the angle indicated."))
        m_level = 2;
    else {
        fault = QStringLiteral("unknown directions: ") + directions;
        return false;
    }
    // readMarks appends to this list and then demands exactly three entries, so marks left from an
    // earlier question would make the next one fail.
    m_marked.clear();
    // The figure is read where it stands in this copy of the statement.
    const MMathList statement = question.statement();
    // Will point into the local statement, so it must not be kept after this method returns.
    const MShape* figure = nullptr;
    QString findName;
    Letters letters;
    if (!readStatement(statement, figure, findName, fault) || !readMarks(*figure, letters, fault))
        return false;
    const int exterior = exteriorAngle(fault);
    double x = 0;
    if (exterior < 0 || !solve(exterior, x, fault))
        return false;
    // At levels 0 and 1 solve has already set the expected value. At level 2 it has only found x,
    // which still has to be put into the named angle's expression.
    return m_level != 2 || solveNamed(letters, findName, x, fault);
}

bool ExteriorAngleTheoremCheck::readStatement(const MMathList& statement, const MShape*& figure,
                                              QString& findName, QString& fault) const
{
    if (statement.count() != 1 || !statement.itemAt(0)) {
        fault = QStringLiteral("the statement is not one item");
        return false;
    }
    // A statement without a Find line is the figure itself. With one, the figure is the only item
    // on the last of four lines.
    figure = statement.itemAt(0)->shape();
    if (const MVerticalList* lines = statement.itemAt(0)->verticalList()) {
        if (lines->count() != 4 || !lines->lineAt(0) || !lines->lineAt(3) ||
            lines->lineAt(3)->count() != 1) {
            fault = QStringLiteral("the statement is not a Find line and a figure");
            return false;
        }
        figure = lines->lineAt(3)->itemAt(0)->shape();
        QString find;
        // The sentence may be split over several items, so their input texts are joined before
        // matching.
        for (int i = 0; i < lines->lineAt(0)->count(); ++i)
            find += QString::fromUtf8(lines->lineAt(0)->itemAt(i)->inputText().text());
        static const QRegularExpression findLine(
            QStringLiteral("^Find \\[measure of angle ([A-Z]{1,3})\\]\\.$"));
        const QRegularExpressionMatch match = findLine.match(find);
        if (!match.hasMatch()) {
            fault = QStringLiteral("the first line names no angle: ") + find;
            return false;
        }
        findName = match.captured(1);
    }
    // A name must be present at level 2 and absent at the other levels.
    if (!figure || (m_level == 2) != !findName.isEmpty()) {
        fault = QStringLiteral("the statement does not show what the directions ask");
        return false;
    }
    return true;
}

bool ExteriorAngleTheoremCheck::readMarks(const MShape& figure, Letters& letters, QString& fault)
{
    const std::vector<Line> lines = drawnLines(figure, kShortestLine);
    // The triangle's corners: two sides meet there, one of them perhaps going on (two or three
    // rays); where two extensions cross each other (four rays) is no corner.
    std::vector<Point> corners;
    for (const Point& p : crossings(lines)) {
        if (raysAt(lines, p).size() <= 3)
            corners.push_back(p);
    }
    for (const MLabel* label : labelsOf(figure)) {
        Point centre;
        if (!labelCentre(*label, centre))
            continue;
        const QString text = StatementReader::labelText(*label);
        // A single capital is a vertex letter, except X, which goes on to be parsed as an angle
        // label.
        if (text.size() == 1 && text[0].isUpper() && text != QLatin1String("X")) {
            letters.emplace_back(text[0], centre);
            continue;
        }
        Marked marked;
        if (text == QLatin1String("?"))
            marked.asked = true;
        else if (!parseLinearAngleLabel(text, marked.a, marked.b)) {
            fault = QStringLiteral("a label that is no angle: ") + text;
            return false;
        }
        // The nearest corner gives the vertex, and the label's centre then tells which of the
        // wedges between the rays there is meant.
        const Point* vertex = nearest(corners, centre);
        if (!vertex || !wedgeAround(raysAt(lines, *vertex), *vertex, centre, marked.wedge)) {
            fault = QStringLiteral("label %1 marks no angle").arg(text);
            return false;
        }
        marked.wedge.text = text;
        m_marked.push_back(marked);
    }
    std::vector<Point> bracketCorners;
    for (const Point& middle : shortStrokeMiddles(figure)) {
        const Point* vertex = nearest(corners, middle);
        if (!vertex)
            continue;
        // A bracket has more than one stroke, and each would otherwise add its own right angle.
        // The first stroke claims the corner and later ones nearest the same corner are skipped.
        bool known = false;
        for (const Point& p : bracketCorners)
            known = known || distance(p, *vertex) < 1;
        if (known)
            continue;
        bracketCorners.push_back(*vertex);
        // A bracket is stored as 0x + 90, so the solving steps treat it like a label that states
        // 90.
        Marked marked;
        marked.bracket = true;
        marked.b = 90;
        if (!wedgeAround(raysAt(lines, *vertex), *vertex, middle, marked.wedge)) {
            fault = QStringLiteral("a bracket that marks no angle");
            return false;
        }
        m_marked.push_back(marked);
    }
    // exteriorAngle and solve index the marks modulo 3 and depend on this count.
    if (m_marked.size() != 3) {
        fault = QStringLiteral("%1 angles marked").arg(m_marked.size());
        return false;
    }
    return true;
}

int ExteriorAngleTheoremCheck::exteriorAngle(QString& fault) const
{
    // The exterior angle: the wedge the other two add up to, at a corner of its own.
    int exterior = -1;
    for (int i = 0; i < 3; ++i) {
        const Marked& e = m_marked[size_t(i)];
        const Marked& p = m_marked[size_t((i + 1) % 3)];
        const Marked& q = m_marked[size_t((i + 2) % 3)];
        const auto at = [](const Marked& m) { return Point{m.wedge.vertexX, m.wedge.vertexY}; };
        // With sweeps 111, 62 and 49 only the first passes: 111 - 62 - 49 = 0, while 62 - 49 - 111
        // = -98. An interior 69 in place of the 111 gives 69 - 62 - 49 = -42, and no wedge fits.
        if (std::fabs(e.wedge.sweep - p.wedge.sweep - q.wedge.sweep) <= kSumSlack &&
            distance(at(e), at(p)) > 1 && distance(at(e), at(q)) > 1 && distance(at(p), at(q)) > 1)
            exterior = i;
    }
    if (exterior < 0)
        fault = QStringLiteral("no marked wedge is drawn as the sum of the other two: %1, %2, %3")
                    .arg(m_marked[0].wedge.sweep)
                    .arg(m_marked[1].wedge.sweep)
                    .arg(m_marked[2].wedge.sweep);
    return exterior;
}

bool ExteriorAngleTheoremCheck::solve(int exterior, double& x, QString& fault)
{
    const Marked& e = m_marked[size_t(exterior)];
    const Marked& p = m_marked[size_t((exterior + 1) % 3)];
    const Marked& q = m_marked[size_t((exterior + 2) % 3)];
    // Stated: e = p + q, each a x + b.
    int askedCount = 0;
    for (const Marked& m : m_marked)
        askedCount += m.asked;
    if (m_level == 0) {
        if (askedCount != 1) {
            fault = QStringLiteral("%1 angles asked").arg(askedCount);
            return false;
        }
        for (const Marked& m : m_marked) {
            if (m.a != 0) {
                fault = QStringLiteral("an expression in x where numbers are given");
                return false;
            }
        }
        // With 62 and 49 given, an asked exterior angle is 111. With 111 and 49 given, an asked
        // interior one is 111 - 49 = 62.
        m_expected = e.asked ? p.b + q.b : (p.asked ? e.b - q.b : e.b - p.b);
    } else {
        // Gathers the x terms on one side. For 10x + 1 = (5x + 2) + 49 the slope is 5 and x = (2 +
        // 49 - 1) / 5 = 10. A zero slope would leave nothing to divide by.
        const double slope = e.a - p.a - q.a;
        if (askedCount != 0 || slope == 0) {
            fault = QStringLiteral("the labels fix no x");
            return false;
        }
        x = (p.b + q.b - e.b) / slope;
        // Only where x itself is the answer must it be a positive whole number; at level 2 the
        // measures below are the test.
        if (m_level == 1) {
            m_expected = x;
            if (x <= 0 || x != std::round(x)) {
                fault = QStringLiteral("x is %1").arg(x);
                return false;
            }
        }
    }
    // At level 0 x is still 0 and each label is a plain number, so the same formula serves. A
    // stated 111 drawn as 105 passes, a stated 62 drawn as 75 does not.
    for (const Marked& m : m_marked) {
        const double stated = m.asked ? m_expected : m.a * x + m.b;
        if (stated <= 0 || std::fabs(stated - m.wedge.sweep) > kStatedSlack) {
            fault = QStringLiteral("angle %1 states %2 but is drawn %3")
                        .arg(m.wedge.text)
                        .arg(stated)
                        .arg(m.wedge.sweep);
            return false;
        }
    }
    return true;
}

bool ExteriorAngleTheoremCheck::solveNamed(const Letters& letters, const QString& findName,
                                           double x, QString& fault)
{
    // The named angle's vertex letter stands nearest its corner.
    const QChar vertexLetter = findName.size() == 3 ? findName[1] : findName[0];
    const Point* letterAt = nullptr;
    for (const auto& letter : letters) {
        if (letter.first == vertexLetter)
            letterAt = &letter.second;
    }
    if (!letterAt) {
        fault = QStringLiteral("no letter %1 in the figure").arg(vertexLetter);
        return false;
    }
    // Stays null only if nothing is marked, which readMarks has ruled out.
    const Marked* named = nullptr;
    for (const Marked& m : m_marked) {
        const Point v{m.wedge.vertexX, m.wedge.vertexY};
        if (!named || distance(v, *letterAt) <
                          distance(Point{named->wedge.vertexX, named->wedge.vertexY}, *letterAt))
            named = &m;
    }
    // A plain number or a bracket would already show its measure, so the named angle has to carry
    // x.
    if (named->a == 0) {
        fault = QStringLiteral("the angle asked is no expression in x");
        return false;
    }
    m_expected = named->a * x + named->b;
    return true;
}

bool ExteriorAngleTheoremCheck::isRight(const MMathList& choice) const
{
    QString text = StatementReader::choiceText(choice);
    const bool degrees = text.endsWith(QChar(0x00B0));
    // The degree sign must be there for an angle and must be missing for x, so a choice with the
    // right number in the wrong form is rejected.
    if (degrees != (m_level != 1))
        return false;
    if (degrees)
        text.chop(1);
    bool ok = false;
    // Text that is not wholly a number leaves ok false and the choice counts as wrong. The tiny
    // tolerance only absorbs floating-point error from the division in solve.
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::fabs(value - m_expected) < 1e-9;
}
