/*
 * Ranks the angles of a triangle by its stated sides, or its sides by its stated angles, and
 * judges whether a choice names or orders them rightly. The read method takes the task from the
 * directions, gathers the stated measures from lines of text or from a figure, and turns them into
 * m_examined, where each angle or side asked about carries the measure of the part facing it. For
 * a figure the drawing must also agree with the stated values. isRight then groups m_examined by
 * size and compares the groups with those parsed from the choice, so it needs a successful read
 * before it.
 */
#include "InequalitiesOneTriangleCheck.h"

#include "Distances.h"
#include "FigureLeaves.h"
#include "ShownExpression.h"

#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MVerticalList.h"
#include "MarkedAngles.h"
#include "StatementReader.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

const QString kDegree = QString(QChar(0x00B0));
// Stated values compare as equal this close (relative).
const double kEqualValues = 1e-6;
// A value stated smaller is drawn no larger than this much over the other.
const double kDrawnAngleSlack = 0.5;
// A share of the other length, whereas the angle slack is in degrees: a side stated shorter may be
// drawn up to 101 against one drawn 100.
const double kDrawnLengthSlack = 0.01;
// Values stated equal are drawn within this of each other: a step of 10 degrees moves a stated
// angle up to 10 degrees from the drawing, a whole-number length half a unit of a small triangle.
const double kTiedAngleGap = 15;
// Longest allowed ratio of the longer drawn side to the shorter: 130 against 100 passes as a tie,
// 140 against 100 does not.
const double kTiedLengthRatio = 1.35;
// A right-angle bracket stands at a corner drawn within this of 90 degrees.
const double kRightAngleSlack = 1;

struct DrawnSegment
{
    MPoint a;
    MPoint b;
    double length() const { return std::hypot(b.x - a.x, b.y - a.y); }
    MPoint middle() const { return MPoint((a.x + b.x) / 2, (a.y + b.y) / 2); }
};

// The figure's straight segments, nested shapes included, in drawing order.
std::vector<DrawnSegment> drawnSegments(const FigureLeaves& leaves)
{
    std::vector<DrawnSegment> segments;
    for (const MSimpleLineSegment* segment : leaves.segments)
        segments.push_back({segment->startPoint(), segment->endPoint()});
    return segments;
}

// Differs from the function it calls in the number of arguments, so the call goes to the version
// taking two end points and not back to itself.
double distanceToSegment(const MPoint& p, const DrawnSegment& s)
{
    return distanceToSegment(p, s.a, s.b);
}

// The first of equal distances wins. The list must not be empty, since the result would then be 0
// with nothing at that index.
int nearestIndex(const std::vector<double>& distances)
{
    return int(std::min_element(distances.begin(), distances.end()) - distances.begin());
}

// Gives 0, 1 or 2 however far away the point lies; there is no limit beyond which a label or
// stroke belongs to no vertex.
int nearestVertex(const MPoint (&vertices)[3], const MPoint& p)
{
    return nearestIndex(
        {distance(p, vertices[0]), distance(p, vertices[1]), distance(p, vertices[2])});
}

// The allowance grows with the values but does not fall below 1e-6, so small numbers keep a usable
// tolerance. For 180 and 180.0003 it is about 0.00036, and the two count as equal.
bool sameValue(double a, double b)
{
    return std::fabs(a - b) <= kEqualValues * std::max(1.0, std::fabs(a) + std::fabs(b));
}

// Gives a side one key whichever way it is written: BA and AB both become AB. Sides read from
// text, figure and choice all pass through here, otherwise their keys would not meet.
QString sortedLetters(const QString& name)
{
    QString sorted = name;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// The typed text of each item, mark-up kept ("[segment AB]", "[angle A]").
using ShownExpression::typedText;

// The value of the one expression among the items.
bool expressionValue(const MMathList& list, double& value)
{
    // Exactly one item may evaluate: with none there is no value, and with two it would be unclear
    // which is meant. The output may have been written even when the result is false, so callers
    // use it on success alone.
    int found = 0;
    for (int i = 0; i < list.count(); ++i) {
        const MExpression* e = list.itemAt(i)->expression();
        if (e && e->evaluate(value))
            ++found;
    }
    return found == 1 && std::isfinite(value);
}

// The degrees of a text such as "40°".
bool degreesOf(const QString& text, double& value)
{
    // The whole text must be a whole number and the degree sign, with optional square brackets
    // around the number. Both "40°" and "[40]°" give 40, while "40.5°" and "x°" do not match.
    static const QRegularExpression number(QStringLiteral("^\\s*\\[?\\s*(\\d+)\\s*\\]?\\s*") +
                                           kDegree + QStringLiteral("\\s*$"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return false;
    value = match.captured(1).toDouble();
    return true;
}

// The corners of the three longest lines, the segments sorted longest first.
bool readTriangle(std::vector<DrawnSegment>& segments, MPoint (&vertices)[3], QString& fault)
{
    if (segments.size() < 3) {
        fault = QStringLiteral("the figure has fewer than three lines");
        return false;
    }
    // Reorders the caller's list on purpose: readFigure relies on the three sides being at indexes
    // 0 to 2 and treats what follows as bracket strokes.
    std::sort(segments.begin(), segments.end(),
              [](const DrawnSegment& p, const DrawnSegment& q) { return p.length() > q.length(); });
    std::vector<MPoint> ends;
    for (size_t i = 0; i < 3; ++i) {
        for (const MPoint& end : {segments[i].a, segments[i].b}) {
            bool known = false;
            // Ends less than one drawing unit apart are taken as the same corner, so lines that
            // meet with a small gap still join.
            for (const MPoint& v : ends)
                known = known || distance(v, end) < 1;
            if (!known)
                ends.push_back(end);
        }
    }
    // Three sides have six ends that fall together in pairs, leaving three points. Lines that do
    // not close leave more, for example four for three lines from one point.
    if (ends.size() != 3) {
        fault = QStringLiteral("the three longest lines are no triangle");
        return false;
    }
    // Vertices are numbered in the order their points were met, which has nothing to do with their
    // letters. The arrays in Shown use this same numbering.
    for (int v = 0; v < 3; ++v)
        vertices[v] = ends[size_t(v)];
    return true;
}

} // namespace

// Returns the names grouped by equal value, smallest value first. For A = 5, B = 7, C = 5 the
// result is {A, C}, {B}.
std::vector<QStringList>
InequalitiesOneTriangleCheck::tieGroups(const std::map<QString, double>& values)
{
    // The value stands first in the pair so that the plain sort orders by size and uses the name
    // for exact ties.
    std::vector<std::pair<double, QString>> sorted;
    for (const auto& entry : values)
        sorted.emplace_back(entry.second, entry.first);
    std::sort(sorted.begin(), sorted.end());
    std::vector<QStringList> groups;
    for (size_t i = 0; i < sorted.size(); ++i) {
        if (i == 0 || !sameValue(sorted[i].first, sorted[i - 1].first))
            groups.emplace_back();
        groups.back() << sorted[i].second;
    }
    // Values that differ within the tolerance can leave names out of alphabetical order, and the
    // groups are later compared as lists, so the names are put in order here as in readChoice.
    for (QStringList& group : groups)
        group.sort();
    return groups;
}

// Walks through the marked names and lets the text between them decide: "and" keeps the next name
// in the current group, a semicolon or comma opens a new one. "[angle B] and [angle C]; [angle A]"
// gives the groups {B, C}, {A} and one separator. Other text before, between or after the names
// makes the choice unreadable.
bool InequalitiesOneTriangleCheck::readChoice(const MMathList& choice,
                                              std::vector<QStringList>& groups,
                                              QStringList& separators, QString& allEqualText)
{
    groups.clear();
    separators.clear();
    allEqualText.clear();
    const QString text = typedText(choice);
    static const QRegularExpression name(QStringLiteral("\\[(?:angle|segment) ([A-Z]{1,2})\\]"));
    QRegularExpressionMatchIterator it = name.globalMatch(text);
    int end = 0;
    bool first = true;
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString between = text.mid(end, match.capturedStart() - end).trimmed();
        if (first) {
            if (!between.isEmpty())
                return false;
            groups.emplace_back();
        } else if (between == QLatin1String("and")) {
            // same group
        } else if (between == QLatin1String(";") || between == QLatin1String(",")) {
            // Kept for isRight, which decides whether a comma or a semicolon was called for; there
            // is one fewer separator than groups.
            separators << between;
            groups.emplace_back();
        } else {
            return false;
        }
        groups.back() << sortedLetters(match.captured(1));
        end = match.capturedEnd();
        first = false;
    }
    // Without a single name the whole text is handed back as a possible "all equal" sentence,
    // whose wording isRight compares. An empty choice is refused.
    if (first) {
        allEqualText = text.trimmed();
        return !allEqualText.isEmpty();
    }
    if (!text.mid(end).trimmed().isEmpty())
        return false;
    // Makes "C and B" equal to "B and C", since the order inside a tie carries no meaning.
    for (QStringList& group : groups)
        group.sort();
    return true;
}

bool InequalitiesOneTriangleCheck::read(const MExpQuestion& question, const MGenerator& set,
                                        QString& fault)
{
    const QString directions = QString::fromUtf8(set.topicDirections().text());
    // The word boundary matters: "triangle" ends in "angle" and would otherwise make any
    // directions that mention a triangle look like a question about angles.
    static const QRegularExpression angleWordPattern(QStringLiteral("\\bangles?\\b"));
    static const QRegularExpression sideWordPattern(QStringLiteral("\\bsides?\\b"));
    const bool angleWord = directions.contains(angleWordPattern);
    const bool sideWord = directions.contains(sideWordPattern);
    // Exactly one of the two words must occur, so directions containing both are refused as well.
    if (angleWord == sideWord) {
        fault = QStringLiteral("the directions name neither angles nor sides: ") + directions;
        return false;
    }
    // Set before the statement is read, because readWords and readFigure use it to tell which kind
    // of measure they should find.
    m_anglesExamined = angleWord;
    m_ordered = directions.startsWith(QLatin1String("Order"));
    if (!m_ordered && !directions.startsWith(QLatin1String("Name"))) {
        fault = QStringLiteral("the directions ask neither to name nor to order: ") + directions;
        return false;
    }
    // Results of an earlier question must go first: readFigure appends to m_letters, and leftover
    // measures would be counted with the new ones.
    m_letters.clear();
    m_sides.clear();
    m_angles.clear();
    m_examined.clear();
    const MMathList statement = question.statement();
    if (statement.count() != 1 || !statement.itemAt(0)) {
        fault = QStringLiteral("the statement is not one item");
        return false;
    }
    const MMathObject* item = statement.itemAt(0);
    const bool ok = item->shape() ? readFigure(*item->shape(), fault) : readWords(statement, fault);
    if (!ok)
        return false;
    if (m_letters.size() != 3 || m_letters[0] == m_letters[1] || m_letters[1] == m_letters[2] ||
        m_letters[0] == m_letters[2]) {
        fault = QStringLiteral("the vertices are not three letters: ") + m_letters;
        return false;
    }
    // A larger angle faces a longer side, so the length of the facing side can rank the angle and
    // no degrees are computed. In triangle ABC with AB = 5, AC = 6 and BC = 7, C gets 5, B gets 6
    // and A gets 7, which gives the order C, B, A.
    if (m_anglesExamined) {
        // The angle at a vertex faces the side without its letter.
        if (m_sides.size() != 3) {
            fault = QStringLiteral("%1 side values stated").arg(m_sides.size());
            return false;
        }
        for (const auto& side : m_sides) {
            QString vertex;
            for (QChar letter : m_letters) {
                if (!side.first.contains(letter))
                    vertex = letter;
            }
            if (vertex.isEmpty() || side.second <= 0) {
                fault = QStringLiteral("side %1 is not a side of the triangle").arg(side.first);
                return false;
            }
            m_examined[vertex] = side.second;
        }
        if (m_examined.size() != 3) {
            fault = QStringLiteral("two sides stated for one angle");
            return false;
        }
        return true;
    }
    // For a figure this has already run inside readFigure; the second call then finds three angles
    // and merely checks them again. For text this is where the third angle is filled in.
    if (!completeAngles(fault))
        return false;
    // The side facing a vertex is spelled by the other two letters. Angles A = 40 and B = 60 leave
    // C = 80, so BC ranks with 40, AC with 60 and AB with 80.
    for (const auto& angle : m_angles) {
        QString side;
        for (QChar letter : m_letters) {
            if (letter != angle.first[0])
                side += letter;
        }
        m_examined[sortedLetters(side)] = angle.second;
    }
    return true;
}

// Brings m_angles to three positive measures that sum to 180, or refuses. It needs m_letters
// filled in, and may be called again on a complete set.
bool InequalitiesOneTriangleCheck::completeAngles(QString& fault)
{
    // Comes before the count, since a measure for a foreign letter would otherwise pass as one of
    // the two or three expected.
    for (const auto& angle : m_angles) {
        if (!m_letters.contains(angle.first)) {
            fault = QStringLiteral("angle %1 is not a vertex").arg(angle.first);
            return false;
        }
    }
    double sum = 0;
    for (const auto& angle : m_angles)
        sum += angle.second;
    // The sum was taken before this insertion and so still covers the two stated angles: 40 and 60
    // leave 180 - 100 = 80.
    if (m_angles.size() == 2) {
        for (QChar letter : m_letters) {
            if (!m_angles.count(letter))
                m_angles[letter] = 180 - sum;
        }
    } else if (m_angles.size() != 3) {
        fault = QStringLiteral("%1 angle measures stated").arg(m_angles.size());
        return false;
    } else if (!sameValue(sum, 180)) {
        fault = QStringLiteral("the stated angles sum to %1").arg(sum);
        return false;
    }
    // Also catches a derived angle: stated measures of 100 and 90 would leave -10 for the third.
    for (const auto& angle : m_angles) {
        if (angle.second <= 0) {
            fault = QStringLiteral("angle %1 measures %2").arg(angle.first).arg(angle.second);
            return false;
        }
    }
    return true;
}

bool InequalitiesOneTriangleCheck::readWords(const MMathList& statement, QString& fault)
{
    const MVerticalList* lines = statement.itemAt(0)->verticalList();
    // The triangle's name and at least two measures are needed, as two angles are the least from
    // which the order can be found.
    if (!lines || lines->count() < 3 || !lines->lineAt(0)) {
        fault = QStringLiteral("the statement is neither a figure nor lines of text");
        return false;
    }
    static const QRegularExpression triangle(QStringLiteral("^In \\[triangle ([A-Z]{3})\\]$"));
    const QRegularExpressionMatch first = triangle.match(typedText(*lines->lineAt(0)));
    if (!first.hasMatch()) {
        fault = QStringLiteral("the first line is not \"In\" a triangle: ") +
                typedText(*lines->lineAt(0));
        return false;
    }
    m_letters = first.captured(1);
    // Left open at the end because the length is taken from the line's expression item by
    // expressionValue. The angle pattern captures the rest of the line instead, which degreesOf
    // then reads as text.
    static const QRegularExpression side(QStringLiteral("^\\[measure of segment ([A-Z]{2})\\] = "));
    static const QRegularExpression angle(
        QStringLiteral("^\\[measure of angle ([A-Z])\\] = (.*)$"));
    for (int i = 1; i < lines->count(); ++i) {
        const MMathList* line = lines->lineAt(i);
        const QString text = line ? typedText(*line) : QString();
        const QRegularExpressionMatch sideMatch = side.match(text);
        const QRegularExpressionMatch angleMatch = angle.match(text);
        double value = 0;
        // Tested before the storing branch below, which would accept the side value without regard
        // to the question. An angle line in a question about angles needs no such test, as it
        // falls through to the last branch.
        if (sideMatch.hasMatch() && !m_anglesExamined && expressionValue(*line, value)) {
            fault = QStringLiteral("a side value where angles are given: ") + text;
            return false;
        }
        if (sideMatch.hasMatch() && expressionValue(*line, value))
            m_sides[sortedLetters(sideMatch.captured(1))] = value;
        else if (angleMatch.hasMatch() && !m_anglesExamined &&
                 degreesOf(angleMatch.captured(2), value))
            m_angles[angleMatch.captured(1)] = value;
        else {
            fault = QStringLiteral("line %1 states no value: ").arg(i) + text;
            return false;
        }
    }
    return true;
}

// The steps build on one another: the corners come first, labels and bracket strokes are then
// assigned to the nearest corner or side, and the drawn measures are compared with the stated ones
// at the end.
bool InequalitiesOneTriangleCheck::readFigure(const MShape& figure, QString& fault)
{
    FigureLeaves leaves;
    collectLeaves(figure, leaves);
    std::vector<DrawnSegment> segments = drawnSegments(leaves);
    Shown shown;
    // The order in this condition is needed, since readLabels measures distances to the vertices
    // that readTriangle fills in.
    if (!readTriangle(segments, shown.vertices, fault) || !readLabels(leaves.labels, shown, fault))
        return false;
    // The lines beyond the three sides are right-angle brackets' strokes.
    for (size_t i = 3; i < segments.size(); ++i)
        shown.bracketAt[nearestVertex(shown.vertices, segments[i].middle())] = true;
    for (int v = 0; v < 3; ++v) {
        if (shown.letterAt[v].isEmpty()) {
            fault = QStringLiteral("a vertex without its letter");
            return false;
        }
        m_letters += shown.letterAt[v];
    }
    // The drawn angle at each vertex and the drawn side facing it.
    for (int v = 0; v < 3; ++v) {
        // The remainder by 3 makes q and r the other two corners for any v, so index v stands both
        // for a vertex and for the side facing it.
        const MPoint& p = shown.vertices[v];
        const MPoint& q = shown.vertices[(v + 1) % 3];
        const MPoint& r = shown.vertices[(v + 2) % 3];
        // The arctangent of cross product over dot product gives the angle between the two sides.
        // Its sign depends on the direction of turning, hence the absolute value. Sides along (1,
        // 0) and (0, 1) have cross product 1 and dot product 0, which gives 90.
        const double ax = q.x - p.x, ay = q.y - p.y, bx = r.x - p.x, by = r.y - p.y;
        shown.drawnAngle[v] =
            std::fabs(std::atan2(ax * by - ay * bx, ax * bx + ay * by)) * 180 / M_PI;
        shown.drawnSide[v] = distance(q, r);
    }
    for (int v = 0; v < 3; ++v) {
        // A bracket counts as a stated 90 degrees, so it may not share its corner with a degree
        // label. This runs after the drawn angles are known and before the test for stated angles,
        // which has to see the 90.
        if (shown.bracketAt[v]) {
            if (shown.statedAngle[v] >= 0 ||
                std::fabs(shown.drawnAngle[v] - 90) > kRightAngleSlack) {
                fault = QStringLiteral("a right-angle bracket at a corner drawn %1 degrees")
                            .arg(shown.drawnAngle[v]);
                return false;
            }
            shown.statedAngle[v] = 90;
        }
    }
    const double* stated = shown.statedAngle;
    // A negative entry means that nothing is stated there.
    const bool anglesShown = stated[0] >= 0 || stated[1] >= 0 || stated[2] >= 0;
    const bool sidesShown =
        shown.statedSide[0] >= 0 || shown.statedSide[1] >= 0 || shown.statedSide[2] >= 0;
    // Two conditions in one: the figure shows either angles or sides but not both or neither, and
    // what it shows is the kind the directions do not ask about.
    if (anglesShown == sidesShown || anglesShown == m_anglesExamined) {
        fault = QStringLiteral("the figure does not show what the directions compare");
        return false;
    }
    for (int v = 0; v < 3; ++v) {
        if (shown.statedAngle[v] >= 0)
            m_angles[shown.letterAt[v]] = shown.statedAngle[v];
        if (shown.statedSide[v] >= 0) {
            QString side;
            for (int w = 0; w < 3; ++w) {
                if (w != v)
                    side += shown.letterAt[w];
            }
            m_sides[sortedLetters(side)] = shown.statedSide[v];
        }
    }
    // The third angle must be in m_angles before the comparison, which looks up all three letters;
    // a missing one would be entered as 0 by the lookup.
    if (anglesShown && !completeAngles(fault))
        return false;
    return drawnAsStated(shown, anglesShown, fault);
}

// Sorts labels by what they say: a single capital names the nearest vertex, degrees belong to the
// nearest vertex, and another value belongs to the nearest side. A second label of the same kind
// for one place is refused, not overwritten.
bool InequalitiesOneTriangleCheck::readLabels(const std::vector<const MLabel*>& labels,
                                              Shown& shown, QString& fault)
{
    for (const MLabel* label : labels) {
        MarkedAngles::Point centre;
        if (!MarkedAngles::labelCentre(*label, centre))
            continue;
        const MPoint at(centre.x, centre.y);
        const QString text = StatementReader::labelText(*label);
        double value = 0;
        if (text.size() == 1 && text[0].isUpper()) {
            const int v = nearestVertex(shown.vertices, at);
            if (!shown.letterAt[v].isEmpty()) {
                fault = QStringLiteral("two letters at one vertex");
                return false;
            }
            shown.letterAt[v] = text;
        } else if (degreesOf(text, value)) {
            const int v = nearestVertex(shown.vertices, at);
            if (shown.statedAngle[v] >= 0) {
                fault = QStringLiteral("two angle labels at one vertex");
                return false;
            }
            shown.statedAngle[v] = value;
        } else if (expressionValue(label->content(), value)) {
            // Distances run to the side as a segment, so a label need not stand at its middle. The
            // index found is that of the facing vertex, which matches drawnSide.
            std::vector<double> gaps;
            for (int v = 0; v < 3; ++v) {
                // The side facing vertex v joins the other two.
                const DrawnSegment facing{shown.vertices[(v + 1) % 3], shown.vertices[(v + 2) % 3]};
                gaps.push_back(distanceToSegment(at, facing));
            }
            const int v = nearestIndex(gaps);
            if (shown.statedSide[v] >= 0) {
                fault = QStringLiteral("two values on one side");
                return false;
            }
            shown.statedSide[v] = value;
        } else {
            // An unreadable label rejects the figure, since skipping it could hide a measure that
            // changes the answer.
            fault = QStringLiteral("a label that states nothing: ") + text;
            return false;
        }
    }
    return true;
}

bool InequalitiesOneTriangleCheck::drawnAsStated(const Shown& shown, bool anglesShown,
                                                 QString& fault)
{
    // The drawing agrees with every stated comparison.
    for (int i = 0; i < 3; ++i) {
        // Both orders of a pair are visited, so testing the case where the first is stated smaller
        // is enough to cover the reverse.
        for (int j = 0; j < 3; ++j) {
            if (i == j)
                continue;
            // Angles come from m_angles and not from the labels, so the third angle worked out
            // from the other two is held against the drawing as well.
            const double statedI = anglesShown ? m_angles[shown.letterAt[i]] : shown.statedSide[i];
            const double statedJ = anglesShown ? m_angles[shown.letterAt[j]] : shown.statedSide[j];
            if (statedI < 0 || statedJ < 0) {
                fault = QStringLiteral("a side without its value");
                return false;
            }
            const double drawnI = anglesShown ? shown.drawnAngle[i] : shown.drawnSide[i];
            const double drawnJ = anglesShown ? shown.drawnAngle[j] : shown.drawnSide[j];
            // Ties get their own wider limits, because rounding can make unequal drawn measures
            // equal once stated: angles drawn 52 and 64 may both be stated as 60, and their gap of
            // 12 is within 15.
            if (sameValue(statedI, statedJ)) {
                const bool near = anglesShown ? std::fabs(drawnI - drawnJ) <= kTiedAngleGap
                                              : std::max(drawnI, drawnJ) <=
                                                    kTiedLengthRatio * std::min(drawnI, drawnJ);
                if (!near) {
                    fault = QStringLiteral("equal values %1 drawn as %2 and %3")
                                .arg(statedI)
                                .arg(drawnI)
                                .arg(drawnJ);
                    return false;
                }
            } else if (statedI < statedJ &&
                       drawnI >
                           drawnJ + (anglesShown ? kDrawnAngleSlack : kDrawnLengthSlack * drawnJ)) {
                fault = QStringLiteral("%1 stated below %2 but drawn %3 over %4")
                            .arg(statedI)
                            .arg(statedJ)
                            .arg(drawnI)
                            .arg(drawnJ);
                return false;
            }
        }
    }
    return true;
}

bool InequalitiesOneTriangleCheck::isRight(const MMathList& choice) const
{
    std::vector<QStringList> groups;
    QStringList separators;
    QString allEqualText;
    if (!readChoice(choice, groups, separators, allEqualText))
        return false;
    const std::vector<QStringList> expected = tieGroups(m_examined);
    // A single group means that the three measures are equal. The choice must then be exactly this
    // sentence, and a list of the three names joined by "and" is not accepted.
    if (expected.size() == 1)
        return allEqualText == (m_anglesExamined ? QLatin1String("All angles are equal")
                                                 : QLatin1String("All sides are equal"));
    if (!allEqualText.isEmpty())
        return false;
    // Fewer than three groups means that two names share one. The groups are then parted by
    // semicolons, as in "[angle A] and [angle C]; [angle B]", and without a tie by commas.
    const bool tie = expected.size() < 3;
    for (const QString& separator : separators) {
        if (separator != (tie ? QLatin1String(";") : QLatin1String(",")))
            return false;
    }
    // Ordering runs from smallest to largest, the order in which tieGroups returns its groups.
    if (m_ordered)
        return groups == expected;
    // Naming takes the largest first and then the smallest. With C = 5, B = 6 and A = 7 the right
    // choice is A, C, and B is left out; with a tie both groups are named. The groups exist
    // because read has filled m_examined.
    const std::vector<QStringList> largestAndSmallest = {expected.back(), expected.front()};
    return groups == largestAndSmallest;
}
