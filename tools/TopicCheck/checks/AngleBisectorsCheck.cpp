/*
 * Solves an angle bisector question on its own, from the text and the drawn figure, and measures
 * the choices against that result. The statement is first broken into stated measures and the one
 * asked for; the names stated then decide between two paths, one for a single bisected angle and
 * one for the point P where the three bisectors meet. On either path the figure is read before the
 * solving, because the solver looks up letters that the figure reader has tied to points. The
 * outcome stays in the members as a value, whether it carries a degree sign and whether it is
 * rounded, so a choice can be judged after read has returned true, not before.
 */
#include "AngleBisectorsCheck.h"

#include "MarkedAngles.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MTriangleAngleBisectorsGenerator.h"
#include "MVerticalList.h"
#include "ShownExpression.h"
#include "StatementReader.h"
#include "Tolerances.h"
#include "TriangleFigure.h"

#include <QRegularExpression>

#include <cmath>
#include <vector>

using namespace TriangleFigure;

namespace {

using ShownExpression::linearForm;

// The angle figure's lines are picked with this limit; the length figure passes 1 instead, since
// its segments from P may be short.
const double kShortestLine = 150;
// The farthest a label's centre may stand from the point it names, in figure units; a letter
// beyond it is refused.
const double kLetterReach = 400;
// The drawn bisector halves its angle to this many degrees; P stands this near to equally far
// from the three sides.
const double kBisectedDegrees = 0.01;
// Applied to the differences between P's distances to the sides, in figure units, not to the
// distances themselves.
const double kEquidistant = 0.01;
const double kPi = 3.14159265358979323846;

// The angle at the vertex, 0 to 180, from the cross and dot products. atan2 needs no unit vectors
// and has no domain limit to overstep near 0 or 180 as acos would. Arms (100, 0) and (0, 100) give
// cross 10000 and dot 0, so 90.
double degreesBetween(const MPoint& vertex, const MPoint& a, const MPoint& b)
{
    const double ux = a.x - vertex.x, uy = a.y - vertex.y, vx = b.x - vertex.x, vy = b.y - vertex.y;
    return std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy) * 180 / kPi;
}

// Which side of the line a -> b the point lies on: 1 left, -1 right.
int sideOf(const MPoint& p, const MPoint& a, const MPoint& b)
{
    // A point exactly on the line gives 0 and counts as -1. The caller compares two results with
    // each other, so which side is called left does not matter.
    const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    return cross > 0 ? 1 : -1;
}

// "38°", "18.5°" or a number as a choice shows it.
bool numberShown(const QString& shown, double& value)
{
    QString text = shown;
    // Brackets and the degree sign are dropped before the conversion, and blanks after it, so "38
    // °" reads as 38. Text with anything else left in it, or with nothing left, returns false.
    text.remove(QLatin1Char('[')).remove(QLatin1Char(']')).remove(QChar(0x00B0));
    bool ok = false;
    value = text.simplified().remove(QLatin1Char(' ')).toDouble(&ok);
    return ok;
}

// The degree flag comes from the joined text of all items and is set even when no value can be
// read, so the callers test the return value first.
bool choiceValue(const MMathList& choice, double& value, bool& degrees)
{
    QString text;
    for (int i = 0; i < choice.count(); ++i)
        text += QString::fromUtf8(choice.itemAt(i)->inputText().text());
    degrees = text.contains(QChar(0x00B0));
    const MExpression* e =
        choice.count() >= 1 && choice.itemAt(0) ? choice.itemAt(0)->expression() : nullptr;
    // A choice that is one expression is evaluated, so a root or a fraction counts by its value;
    // an expression with other items beside it has to read as a plain number in the joined text.
    if (e && choice.count() == 1)
        return e->evaluate(value);
    return numberShown(text, value);
}

// Accuracy 1 keeps one decimal and 2 keeps two; any other accuracy returns the value unchanged.
// 7.348 becomes 7.3 with accuracy 1 (73.48 to 73) and 7.35 with accuracy 2 (734.8 to 735).
double roundedTo(double value, int accuracy)
{
    const double denominator = accuracy == 1 ? 10 : accuracy == 2 ? 100 : 0;
    return denominator > 0 ? std::round(value * denominator) / denominator : value;
}

} // namespace

bool AngleBisectorsCheck::read(const MExpQuestion& question, const MGenerator& set, QString& fault)
{
    // The accuracy is known to this one kind of generator; with another set it is 0, which makes
    // isRight compare without rounding.
    const auto* topic = dynamic_cast<const MTriangleAngleBisectorsGenerator*>(&set);
    return read(question.statement(), topic ? topic->accuracy : 0, fault);
}

bool AngleBisectorsCheck::read(const MMathList& statement, int accuracy, QString& fault)
{
    // The figure pointer and the token items point into this member, so it is set before anything
    // is read from it. The results of an earlier read are cleared here, which lets one object read
    // several statements in turn.
    m_statement = statement;
    m_accuracy = accuracy;
    m_figure = nullptr;
    m_stated.clear();
    m_asked.clear();
    m_rounded = false;
    if (!readStatement(fault))
        return false;
    // Two capital letters name a segment, such as PD, and anything else ("1", "ABC") an angle. The
    // first key alone decides; a statement mixing both kinds is refused later, as each solver
    // rejects names of the other kind.
    m_angles =
        !m_stated.isEmpty() &&
        !QRegularExpression(QStringLiteral("^[A-Z]{2}$")).match(m_stated.firstKey()).hasMatch();
    if (m_angles)
        return readAngleFigure(fault) && solveAngles(fault);
    return readLengthFigure(fault) && solveLengths(fault);
}

// Works in two passes: the lines are flattened into tokens, then the tokens are searched for
// "Find" followed by a measure and for the triple name, "=", value. The triple may therefore run
// over a line end.
bool AngleBisectorsCheck::readStatement(QString& fault)
{
    const MVerticalList* lines =
        m_statement.count() == 1 ? m_statement.itemAt(0)->verticalList() : nullptr;
    if (!lines) {
        fault = QStringLiteral("the statement is not a list of lines");
        return false;
    }
    // The items in reading order: a name ("N:..."), a value ("V") or words ("T:...").
    struct Token
    {
        QString kind;
        QString text;
        // Points into m_statement and owns nothing; the second pass needs it to reach the
        // expression behind a value.
        const MMathObject* item = nullptr;
    };
    std::vector<Token> tokens;
    // The text form of a notation: "[measure of angle ABC]" yields ABC and "[measure of segment
    // PD]" yields PD.
    static const QRegularExpression notation(
        QStringLiteral("^\\[measure of (?:angle|segment) (\\S+)\\]$"));
    for (int i = 0; i < lines->count(); ++i) {
        const MMathList& line = *lines->lineAt(i);
        for (int j = 0; j < line.count(); ++j) {
            const MMathObject* item = line.itemAt(j);
            const QString typed = QString::fromUtf8(item->inputText().text());
            // A notation may be a shape too, but it has text; a shape without text is taken as a
            // figure. The first one found is kept and later ones are passed over.
            if (item->shape() && typed.isEmpty()) {
                if (!m_figure)
                    m_figure = item->shape();
                continue;
            }
            // The order of the tests matters: a notation is recognised before values, so that an
            // item which is also an expression still counts as a name.
            const QRegularExpressionMatch named = notation.match(typed.trimmed());
            double number = 0;
            if (named.hasMatch())
                tokens.push_back({QStringLiteral("N"), named.captured(1), item});
            else if (item->expression() || numberShown(typed, number))
                tokens.push_back({QStringLiteral("V"), typed, item});
            else
                tokens.push_back({QStringLiteral("T"), typed, item});
        }
    }
    if (!m_figure) {
        fault = QStringLiteral("no figure in the statement");
        return false;
    }
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        const bool afterFind = i > 0 && tokens[i - 1].kind == QLatin1String("T") &&
                               tokens[i - 1].text.trimmed().endsWith(QLatin1String("Find"));
        // Whatever follows "Find" is never taken as a stated measure. If it is neither a name nor
        // x, m_asked stays empty and the statement may be refused below.
        if (afterFind) {
            if (t.kind == QLatin1String("N"))
                m_asked = t.text;
            else if (t.kind == QLatin1String("V") && t.item->expression() &&
                     QString::fromUtf8(t.item->expression()->toString().text()) ==
                         QLatin1String("x"))
                m_asked = QStringLiteral("x");
            continue;
        }
        // The bound on i + 2 is tested first, as the two tokens after the name are read in the
        // same condition. Tokens outside such a triple are skipped without a fault.
        if (t.kind != QLatin1String("N") || i + 2 >= tokens.size() ||
            tokens[i + 1].text.trimmed() != QLatin1String("=") ||
            tokens[i + 2].kind != QLatin1String("V"))
            continue;
        Stated stated;
        const MMathObject* value = tokens[i + 2].item;
        if (value->expression()) {
            // An expression is kept as slope times x plus constant: 3x + 5 gives slope 3 and
            // constant 5.
            if (!linearForm(*value->expression(), stated.slope, stated.constant)) {
                fault = QStringLiteral("a stated value is no linear expression");
                return false;
            }
        } else if (!numberShown(tokens[i + 2].text, stated.constant)) {
            fault = QStringLiteral("a stated value is no number");
            return false;
        }
        // The map is keyed by name, so a name stated twice keeps its last value, and the solvers
        // meet the names in key order, not in reading order.
        m_stated.insert(t.text, stated);
    }
    if (m_asked.isEmpty() && m_stated.size() == 2 && m_stated.first().slope != 0)
        m_asked = QStringLiteral("x"); // "Solve for x": the directions ask for it
    if (m_asked.isEmpty() || m_stated.isEmpty()) {
        fault = QStringLiteral("no measure asked for or none stated");
        return false;
    }
    return true;
}

// The numbering both solvers rely on: 0 to 2 are the vertices, 3 + k is the foot on the side
// opposite vertex k, 6 is P and -1 is no point. The letters must have been read from the figure
// before this is called.
int AngleBisectorsCheck::pointOf(const QString& letter) const
{
    for (int k = 0; k < 3; ++k) {
        if (m_vertexLetters[k] == letter)
            return k;
        if (m_footLetters[k] == letter)
            return 3 + k;
    }
    return letter == QLatin1String("P") ? 6 : -1;
}

// Finds the triangle, then the one segment from a vertex to the inside of the opposite side,
// measures that it bisects, and ties the letters to the vertices. m_bisected and m_vertexLetters
// are what solveAngles takes from it.
bool AngleBisectorsCheck::readAngleFigure(QString& fault)
{
    std::vector<const MSimpleLineSegment*> segments;
    std::vector<const MLabel*> labels;
    collect(*m_figure, segments, labels);
    const auto lines = longLines(segments, kShortestLine);
    if (!largestClosedTriangle(lines, kOnTriangleSide, m_vertices)) {
        fault = QStringLiteral("the figure is no triangle");
        return false;
    }
    // The bisector: from a vertex to a point of the opposite side.
    m_bisected = -1;
    MPoint foot;
    for (const auto& line : lines) {
        for (int k = 0; k < 3; ++k) {
            const MPoint& a = m_vertices[(k + 1) % 3];
            const MPoint& b = m_vertices[(k + 2) % 3];
            // A segment may be drawn from either end, so both directions are tried.
            for (const auto& ends : {line, std::make_pair(line.second, line.first)}) {
                // The far end must lie on the opposite side yet away from both its ends; without
                // the last two conditions the triangle's own sides would count as segments from a
                // vertex.
                if (distance(ends.first, m_vertices[k]) < kOnTriangleSide &&
                    distanceToSegment(ends.second, a, b) < kOnTriangleSide &&
                    distance(ends.second, a) > kOnTriangleSide &&
                    distance(ends.second, b) > kOnTriangleSide) {
                    if (m_bisected >= 0) {
                        fault = QStringLiteral("more than one segment from a vertex");
                        return false;
                    }
                    m_bisected = k;
                    foot = ends.second;
                }
            }
        }
    }
    if (m_bisected < 0) {
        fault = QStringLiteral("no segment from a vertex to the opposite side");
        return false;
    }
    const MPoint& v = m_vertices[m_bisected];
    const MPoint& a = m_vertices[(m_bisected + 1) % 3];
    const MPoint& b = m_vertices[(m_bisected + 2) % 3];
    // The limit applies to the difference of the two halves: 35.004 and 34.996 differ by 0.008 and
    // pass, 35.01 and 34.99 differ by 0.02 and fail.
    if (std::fabs(degreesBetween(v, a, foot) - degreesBetween(v, b, foot)) > kBisectedDegrees) {
        fault = QStringLiteral("the drawn segment does not bisect its angle");
        return false;
    }
    MPoint one, two;
    bool hasOne = false, hasTwo = false;
    // The slots must start empty, because a filled slot is how a second letter at the same vertex
    // is noticed below.
    for (QString& letter : m_vertexLetters)
        letter.clear();
    for (const MLabel* label : labels) {
        const QString text = StatementReader::labelText(*label);
        MPoint centre;
        if (!labelCentre(*label, centre))
            continue;
        // The marks 1 and 2 name the halves, not points, so just their positions are kept for the
        // test of sides after the loop.
        if (text == QLatin1String("1")) {
            one = centre;
            hasOne = true;
        } else if (text == QLatin1String("2")) {
            two = centre;
            hasTwo = true;
        } else if (text == QLatin1String("P")) {
            if (distance(centre, foot) > kLetterReach) {
                fault = QStringLiteral("P does not name the bisector's end");
                return false;
            }
        } else {
            // Any other label goes to the nearest vertex, within reach and one to a vertex. A
            // vertex left without a letter is no fault here, but an angle named through it will
            // not be recognised by solveAngles.
            int nearest = 0;
            for (int k = 1; k < 3; ++k) {
                if (distance(centre, m_vertices[k]) < distance(centre, m_vertices[nearest]))
                    nearest = k;
            }
            if (distance(centre, m_vertices[nearest]) > kLetterReach ||
                !m_vertexLetters[nearest].isEmpty()) {
                fault = QStringLiteral("the letter %1 names no vertex of its own").arg(text);
                return false;
            }
            m_vertexLetters[nearest] = text;
        }
    }
    if (!hasOne || !hasTwo || sideOf(one, v, foot) == sideOf(two, v, foot)) {
        fault = QStringLiteral("the halves 1 and 2 are not on either side of the bisector");
        return false;
    }
    return true;
}

bool AngleBisectorsCheck::solveAngles(QString& fault)
{
    // Each stated angle in halves: 1 and 2 are one half each, the whole angle two.
    const QString vertex = m_vertexLetters[m_bisected];
    // Returns how many halves a name stands for, or 0 if it is refused. A whole angle needs the
    // bisected vertex in the middle and the two other vertices outside; a name through the
    // bisector's end, such as BAP, gives 0 because P is point 6.
    const auto halvesOf = [&](const QString& name) {
        if (name == QLatin1String("1") || name == QLatin1String("2"))
            return 1;
        if (name.size() == 3 && name.mid(1, 1) == vertex && name[0] != name[2] &&
            pointOf(name.mid(0, 1)) >= 0 && pointOf(name.mid(0, 1)) < 3 &&
            pointOf(name.mid(2, 1)) >= 0 && pointOf(name.mid(2, 1)) < 3 && name[0] != name[1] &&
            name[2] != name[1])
            return 2;
        return 0;
    };
    std::vector<std::pair<Stated, int>> givens;
    for (auto it = m_stated.cbegin(); it != m_stated.cend(); ++it) {
        const int halves = halvesOf(it.key());
        if (!halves) {
            fault = QStringLiteral("the angle %1 is not the bisected one nor a half").arg(it.key());
            return false;
        }
        givens.push_back({it.value(), halves});
    }
    // The half at x: (slope x + constant) / halves; two statements fix x.
    double x = 0;
    // Both statements describe the same half, so their lines in x are set equal. With angle 1 = 3x
    // + 5 and the whole angle 8x - 2, the halves are 3x + 5 and 4x - 1; the slope is 3 - 4 = -1
    // and x = (-1 - 5) / -1 = 6.
    if (givens.size() == 2) {
        const Stated& p = givens[0].first;
        const Stated& q = givens[1].first;
        const double hp = givens[0].second, hq = givens[1].second;
        const double slope = p.slope / hp - q.slope / hq;
        // Equal slopes leave either no x or every x, and the division below would have no usable
        // divisor.
        if (std::fabs(slope) < 1e-12) {
            fault = QStringLiteral("the two measures do not fix x");
            return false;
        }
        x = (q.constant / hq - p.constant / hp) / slope;
    } else if (givens.size() != 1 || givens[0].first.slope != 0) {
        fault = QStringLiteral("the stated measures do not fix the angle");
        return false;
    }
    // One given is enough here, as a second one agrees with it at this x: 3 * 6 + 5 = 23. With a
    // single given the slope is 0 and x plays no part.
    const double half = (givens[0].first.slope * x + givens[0].first.constant) / givens[0].second;
    // Half of a triangle's angle lies strictly between 0 and 90. Written as a negation, the test
    // also refuses a value that is not a number.
    if (!(half > 0 && half < 90)) {
        fault = QStringLiteral("a half of %1 degrees").arg(half);
        return false;
    }
    if (m_asked == QLatin1String("x")) {
        m_expected = x;
        m_degrees = false;
        return true;
    }
    const int asked = halvesOf(m_asked);
    if (!asked) {
        fault = QStringLiteral("the angle asked for is not the bisected one nor a half");
        return false;
    }
    // One or two halves: with a half of 23, angle 1 is 23 and the whole angle 46.
    m_expected = asked * half;
    m_degrees = true;
    return true;
}

// Finds the triangle, then P, then the three feet, and names them last. The order is fixed: the
// feet are recognised by starting at P, and the letters by their distance to all seven points.
bool AngleBisectorsCheck::readLengthFigure(QString& fault)
{
    std::vector<const MSimpleLineSegment*> segments;
    std::vector<const MLabel*> labels;
    collect(*m_figure, segments, labels);
    const auto lines = longLines(segments, 1.0);
    if (!largestClosedTriangle(lines, kOnTriangleSide, m_vertices)) {
        fault = QStringLiteral("the figure is no triangle");
        return false;
    }
    // Gives -1 for a point off all three sides. A vertex lies on two sides and gets the lower
    // index, so callers that need a real foot must rule out the vertices themselves.
    const auto sideHolding = [&](const MPoint& p) {
        for (int k = 0; k < 3; ++k) {
            if (distanceToSegment(p, m_vertices[(k + 1) % 3], m_vertices[(k + 2) % 3]) <
                kOnTriangleSide)
                return k; // the side opposite vertex k
        }
        return -1;
    };
    // P: where the segments from the three vertices meet.
    std::vector<MPoint> fromVertices;
    for (const auto& line : lines) {
        for (const auto& ends : {line, std::make_pair(line.second, line.first)}) {
            for (int k = 0; k < 3; ++k) {
                // The triangle's sides also start at a vertex but end on a side, so asking for an
                // end off every side leaves the segments that run into the inside.
                if (distance(ends.first, m_vertices[k]) < kOnTriangleSide &&
                    sideHolding(ends.second) < 0)
                    fromVertices.push_back(ends.second);
            }
        }
    }
    // The count is tested first, since the distances index three entries. Fewer or more than three
    // such segments is refused as well.
    if (fromVertices.size() != 3 || distance(fromVertices[0], fromVertices[1]) > kOnTriangleSide ||
        distance(fromVertices[0], fromVertices[2]) > kOnTriangleSide) {
        fault = QStringLiteral("the segments from the vertices do not meet in one point");
        return false;
    }
    m_p = fromVertices[0];
    double distances[3];
    for (int k = 0; k < 3; ++k)
        distances[k] = distanceToLine(m_p, m_vertices[(k + 1) % 3], m_vertices[(k + 2) % 3]);
    // Equal distances are the mark of a point on all the bisectors, so the angles themselves need
    // no measuring here.
    if (std::fabs(distances[0] - distances[1]) > kEquidistant ||
        std::fabs(distances[0] - distances[2]) > kEquidistant) {
        fault = QStringLiteral("P is not as far from each side: %1, %2, %3")
                    .arg(distances[0])
                    .arg(distances[1])
                    .arg(distances[2]);
        return false;
    }
    // The feet: segments from P to a side, perpendicular to it.
    bool footFound[3] = {false, false, false};
    for (const auto& line : lines) {
        for (const auto& ends : {line, std::make_pair(line.second, line.first)}) {
            const int side = sideHolding(ends.second);
            if (distance(ends.first, m_p) > kOnTriangleSide || side < 0)
                continue;
            const MPoint& a = m_vertices[(side + 1) % 3];
            const MPoint& b = m_vertices[(side + 2) % 3];
            // A segment from P to a vertex ends on a side too. It has to be skipped before the
            // right angle is tested, or every such figure would be refused.
            if (distance(ends.second, a) < kOnTriangleSide ||
                distance(ends.second, b) < kOnTriangleSide)
                continue; // the segment to a vertex
            if (skew(ends.first, ends.second, a, b) < 1 - 1e-9) {
                fault = QStringLiteral("a segment from P to a side is not perpendicular to it");
                return false;
            }
            // Stored under the side's index, so foot k lies opposite vertex k; pointOf and
            // solveLengths depend on this.
            m_feet[side] = ends.second;
            footFound[side] = true;
        }
    }
    for (int k = 0; k < 3; ++k) {
        if (!footFound[k]) {
            fault = QStringLiteral("a side has no perpendicular from P");
            return false;
        }
        m_vertexLetters[k].clear();
        m_footLetters[k].clear();
    }
    bool pNamed = false;
    for (const MLabel* label : labels) {
        const QString text = StatementReader::labelText(*label);
        MPoint centre;
        if (!labelCentre(*label, centre))
            continue;
        // The same order as the numbers pointOf returns; changing one means changing the other.
        MPoint points[7] = {
            m_vertices[0], m_vertices[1], m_vertices[2], m_feet[0], m_feet[1], m_feet[2], m_p};
        int nearest = 0;
        for (int i = 1; i < 7; ++i) {
            if (distance(centre, points[i]) < distance(centre, points[nearest]))
                nearest = i;
        }
        if (distance(centre, points[nearest]) > kLetterReach) {
            fault = QStringLiteral("the label %1 names no point").arg(text);
            return false;
        }
        if (nearest == 6) {
            pNamed = text == QLatin1String("P");
            continue;
        }
        // One letter to a point: a taken slot is refused, and so is a P that stands nearer to a
        // vertex or a foot than to the meeting point.
        QString& slot = nearest < 3 ? m_vertexLetters[nearest] : m_footLetters[nearest - 3];
        if (!slot.isEmpty() || text == QLatin1String("P")) {
            fault = QStringLiteral("the letter %1 names no point of its own").arg(text);
            return false;
        }
        slot = text;
    }
    if (!pNamed) {
        fault = QStringLiteral("the meeting point is not named P");
        return false;
    }
    return true;
}

bool AngleBisectorsCheck::solveLengths(QString& fault)
{
    // r: P to a side; t[v]: vertex v to a foot beside it; h[v]: vertex v to P.
    enum Kind
    {
        None,
        Radius,
        Tangent,
        ToVertex
    };
    // The two letters may come in either order, since the lower and higher point numbers are
    // compared. With A as vertex 0, a foot numbered 4 lies on a side through A and gives Tangent;
    // foot 3 lies opposite A and gives None. For Radius the number written to vertex is a foot's,
    // so it must not index the arrays below.
    const auto classify = [&](const QString& name, int& vertex) {
        if (name.size() != 2)
            return None;
        const int a = pointOf(name.mid(0, 1)), b = pointOf(name.mid(1, 1));
        const int low = std::min(a, b), high = std::max(a, b);
        if (low < 0)
            return None;
        vertex = low;
        if (high == 6)
            return low < 3 ? ToVertex : low < 6 ? Radius : None;
        // A vertex and the foot on a side through it (foot k lies opposite vertex k).
        if (low < 3 && high >= 3 && high - 3 != low)
            return Tangent;
        return None;
    };
    bool hasRadius = false;
    double radius = 0;
    // -1 marks a length that is not stated. A vertex has one tangent slot for its two feet,
    // because the tangent lengths from a vertex to the circle about P are equal.
    double tangent[3] = {-1, -1, -1}, toVertex[3] = {-1, -1, -1};
    for (auto it = m_stated.cbegin(); it != m_stated.cend(); ++it) {
        int vertex = -1;
        const Kind kind = classify(it.key(), vertex);
        const double value = it.value().constant;
        // A length must be a positive plain number; an expression in x is refused on this path.
        if (kind == None || it.value().slope != 0 || !(value > 0)) {
            fault = QStringLiteral("the length %1 is no distance of the figure").arg(it.key());
            return false;
        }
        if (kind == Radius) {
            hasRadius = true;
            radius = value;
        } else if (kind == Tangent) {
            tangent[vertex] = value;
        } else {
            toVertex[vertex] = value;
        }
    }
    int vertex = -1;
    const Kind asked = classify(m_asked, vertex);
    m_degrees = false;
    // The answer is a stated number taken over as it is, so m_rounded stays false and choices are
    // compared without rounding.
    if (asked == Radius && hasRadius) {
        m_expected = radius; // every distance from P to a side is the same
        return true;
    }
    m_rounded = true;
    // Each case is the right triangle of P, a vertex and a foot beside it, with the segment from
    // the vertex to P as hypotenuse. A hypotenuse of 13 and a leg of 5 give 169 - 25 = 144, so 12;
    // legs 5 and 12 give 169, so 13.
    double squared = -1;
    if (asked == Radius) {
        for (int v = 0; v < 3; ++v) {
            if (tangent[v] > 0 && toVertex[v] > 0)
                squared = toVertex[v] * toVertex[v] - tangent[v] * tangent[v];
        }
    } else if (asked == Tangent && hasRadius && toVertex[vertex] > 0) {
        squared = toVertex[vertex] * toVertex[vertex] - radius * radius;
    } else if (asked == ToVertex && hasRadius && tangent[vertex] > 0) {
        squared = radius * radius + tangent[vertex] * tangent[vertex];
    }
    // Catches both a missing length, where squared is still -1, and lengths that make no triangle,
    // such as a leg of 13 with a hypotenuse of 5, which give -144.
    if (!(squared > 0)) {
        fault = QStringLiteral("the stated lengths do not give %1").arg(m_asked);
        return false;
    }
    m_expected = std::sqrt(squared);
    return true;
}

bool AngleBisectorsCheck::isRight(const MMathList& choice) const
{
    double value = 0;
    bool degrees = false;
    // The degree sign is part of being right here: 12° is not accepted where x = 12 is asked for.
    if (!choiceValue(choice, value, degrees) || degrees != m_degrees)
        return false;
    if (!m_rounded || m_accuracy == 0)
        return sameValue(value, m_expected);
    // A value this near a half step may round either way in the generator's arithmetic.
    const double step = m_accuracy == 1 ? 0.1 : 0.01;
    // With an expected 2.25 and accuracy 1, the value just below rounds to 2.2 and the one just
    // above to 2.3, and either is accepted. Away from a half step both agree. The unrounded 2.25
    // itself is refused, being 0.05 from each.
    const double below = roundedTo(m_expected - 1e-9, m_accuracy);
    const double above = roundedTo(m_expected + 1e-9, m_accuracy);
    return std::fabs(value - below) < step / 1000 || std::fabs(value - above) < step / 1000;
}

// Looks at the form alone, not at whether the value is right; an empty string means no fault. It
// relies on m_degrees, so read must have succeeded first.
QString AngleBisectorsCheck::answerFormFault(const MMathList& answer) const
{
    double value = 0;
    bool degrees = false;
    if (!choiceValue(answer, value, degrees))
        return QStringLiteral("the answer is no number");
    if (degrees != m_degrees)
        return m_degrees ? QStringLiteral("a measure without its degree sign")
                         : QStringLiteral("a degree sign where none belongs");
    return QString();
}
