/*
 * Recomputes the answer to a parallelogram question from its statement alone and judges choices
 * against it. The drawn lines give four corners, the labels and text lines become linear equations
 * over a few shared unknowns, and elimination yields the measure asked for, or x. Opposite sides,
 * opposite angles and the halves of a diagonal share an unknown, so the parallelogram's properties
 * need no equations of their own. Reading goes from figure to text to solving; each step uses
 * members filled by the one before, and the first fault ends it. The answer methods rely on what a
 * successful read left behind.
 */
#include "ParallelogramPropertiesCheck.h"

#include "MExpQuestion.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MVerticalList.h"
#include "MarkedAngles.h"
#include "QuadrilateralCorners.h"
#include "ShownExpression.h"
#include "StatementReader.h"
#include "TriangleFigure.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace TriangleFigure;

namespace {

using ShownExpression::linearForm;
using ShownExpression::onlyExpression;

using Form = ParallelogramPropertiesCheck::Form;
// Slots of a Form, a linear combination of the unknowns plus a constant. kAngle is the angle at
// corners 0 and 2; kPart is the piece of it between side 01 and the diagonal to corner 2. kSide01
// stands for side 23 as well, and kSide12 for side 30. The halves run from a corner to the
// diagonals' crossing.
constexpr int kAngle = 0, kPart = 1, kSide01 = 2, kSide12 = 3, kHalf02 = 4, kHalf13 = 5, kX = 6,
              kConstant = 7;

// Ends of lines meet within this many drawing units.
const double kOnPoint = 1.5;
// Brackets and ticks are shorter than this; sides and diagonals are longer.
const double kShortestLine = 150;
// A letter farther than this from its nearest point names nothing and is reported, in drawing
// units like the limits above.
const double kLetterReach = 400;
// Shown angles are rounded from the drawing; a part found as 180 minus two rounded ones may be
// off by one and a half degrees.
const double kDrawnAngleTolerance = 2.0;
// A pivot candidate smaller than this counts as zero, so rounding left by earlier elimination
// steps is not taken for a real equation.
const double kTiny = 1e-7;

// The form that is factor times one unknown; the other slots, the constant included, start at zero
// because of the empty braces.
Form unit(int i, double factor = 1)
{
    Form f{};
    f[size_t(i)] = factor;
    return f;
}

// Opposite angles equal, neighbours supplementary: the angle at corner i in the unknowns.
Form fullAngle(int i)
{
    // With kAngle at 72, corners 0 and 2 give 72, and corners 1 and 3 give -72 + 180 = 108.
    Form f = unit(kAngle, i % 2 == 0 ? 1 : -1);
    if (i % 2 == 1)
        f[kConstant] = 180;
    return f;
}

// Joins the input text of the items in order. The bracketed wording that readText matches and the
// degree sign that answerFormFault looks for are both found in this text.
QString itemsText(const MMathList& list)
{
    QString text;
    for (int i = 0; i < list.count(); ++i)
        text += QString::fromUtf8(list.itemAt(i)->inputText().text());
    return text;
}

// Which side of the line a -> b the point lies on: > 0 left.
double sideOf(const MPoint& p, const MPoint& a, const MPoint& b)
{
    // The cross product of the two directions. Callers multiply two results and test the sign, so
    // it does not matter to them whether the corners run clockwise or counterclockwise.
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

} // namespace

bool ParallelogramPropertiesCheck::read(const MExpQuestion& question, const MGenerator&,
                                        QString& fault)
{
    // The generator is ignored: the statement has to fix the answer by itself.
    return read(question.statement(), fault);
}

bool ParallelogramPropertiesCheck::read(const MMathList& statement, QString& fault)
{
    // The walk below goes over this member copy, and m_figure is taken from its items, so the copy
    // has to be made before the figure is looked up. The resets after it let one object read
    // several statements.
    m_statement = statement;
    m_figure = nullptr;
    m_lines.clear();
    m_lineItems.clear();
    m_shown.clear();
    m_hasTarget = false;
    m_askX = false;
    // The text lines (in a vertical list) and the figure, beside them or below them.
    for (int k = 0; k < m_statement.count(); ++k) {
        const MMathObject* item = m_statement.itemAt(k);
        if (const MVerticalList* lines = item->verticalList()) {
            for (int i = 0; i < lines->count(); ++i) {
                const MMathList& line = *lines->lineAt(i);
                MMathList textItems;
                for (int j = 0; j < line.count(); ++j) {
                    const MShape* shape = line.itemAt(j)->shape();
                    // Only the first shape without input text becomes the figure. A shape that has
                    // input text stays among the text items, and so does a further shape on a text
                    // line.
                    if (shape && line.itemAt(j)->inputText().isEmpty() && !m_figure)
                        m_figure = shape;
                    else
                        textItems.append(*line.itemAt(j));
                }
                const QString text = itemsText(textItems).trimmed();
                if (!text.isEmpty()) {
                    // m_lines and m_lineItems grow together and keep the same index: readText
                    // matches the wording in one and takes the value's expression from the other.
                    // Blank lines are left out of both.
                    m_lines << text;
                    m_lineItems.push_back(textItems);
                }
            }
        } else if (item->shape() && item->inputText().isEmpty() && !m_figure) {
            m_figure = item->shape();
        }
    }
    if (!m_figure) {
        fault = QStringLiteral("no parallelogram in the statement");
        return false;
    }
    // The order matters: the text names points by letters that readFigure assigns, and solve needs
    // the equations and the target from both.
    return readFigure(fault) && readText(fault) && solve(fault);
}

bool ParallelogramPropertiesCheck::readFigure(QString& fault)
{
    std::vector<const MSimpleLineSegment*> segments;
    std::vector<const MLabel*> labels;
    collect(*m_figure, segments, labels);
    // The corners come first, since every label is placed by its position relative to them.
    if (!readParallelogram(longLines(segments, kShortestLine), fault))
        return false;
    for (QString& letter : m_letters)
        letter.clear();
    // Labels may come in any order, so whether each point got its letter can be judged only after
    // this loop.
    for (const MLabel* label : labels) {
        if (!readLabel(*label, fault))
            return false;
    }
    for (int i = 0; i < 4; ++i) {
        if (m_letters[i].isEmpty()) {
            fault = QStringLiteral("a corner without its letter");
            return false;
        }
    }
    // Index 4 is the crossing of the diagonals. It needs a letter only when both are drawn; with
    // one diagonal or none, readLetter does not assign it.
    if (m_diagonal02 && m_diagonal13 && m_letters[4].isEmpty()) {
        fault = QStringLiteral("the diagonals' crossing has no letter");
        return false;
    }
    // Brackets come after the labels so that a label of 90 on the same angle is already in m_shown
    // and the bracket is not added again.
    readBrackets(segments);
    return true;
}

// Finds the corners, numbers them around the figure, notes which diagonals are drawn, and rejects
// anything that is not a parallelogram with its four sides and at most two diagonals.
bool ParallelogramPropertiesCheck::readParallelogram(
    const std::vector<std::pair<MPoint, MPoint>>& lines, QString& fault)
{
    // The corners: the points where two or more long lines end, and no line ends elsewhere.
    std::vector<MPoint> ends;
    std::vector<int> counts;
    QuadrilateralCorners::lineEnds(lines, kOnPoint, ends, counts);
    MPoint corners[4];
    if (ends.size() != 4 || !QuadrilateralCorners::readCorners(lines, kOnPoint, corners)) {
        fault = QStringLiteral("the figure's lines do not meet at four corners");
        return false;
    }
    auto joined = [&](const MPoint& p, const MPoint& q) {
        return QuadrilateralCorners::joined(lines, p, q, kOnPoint);
    };
    // A single diagonal runs from corner 0 to corner 2.
    if (joined(corners[1], corners[3]) && !joined(corners[0], corners[2]))
        std::rotate(corners, corners + 1, corners + 4);
    for (int i = 0; i < 4; ++i)
        m_corners[i] = corners[i];
    for (int i = 0; i < 4; ++i) {
        if (!joined(m_corners[i], m_corners[(i + 1) % 4])) {
            fault = QStringLiteral("a side of the quadrilateral is not drawn");
            return false;
        }
    }
    m_diagonal02 = joined(m_corners[0], m_corners[2]);
    m_diagonal13 = joined(m_corners[1], m_corners[3]);
    // The sides and diagonals were each found above, so a larger number of lines means something
    // else is drawn, or a line is drawn twice.
    const size_t expectedLines = 4 + (m_diagonal02 ? 1 : 0) + (m_diagonal13 ? 1 : 0);
    if (lines.size() != expectedLines) {
        fault = QStringLiteral("the figure draws lines that are neither sides nor diagonals");
        return false;
    }
    // Opposite sides parallel and equal: one side is the other moved.
    const MPoint& p0 = m_corners[0];
    const MPoint& p1 = m_corners[1];
    const MPoint& p2 = m_corners[2];
    const MPoint& p3 = m_corners[3];
    const double size = distance(p0, p2) + distance(p1, p3);
    // Compares the step from p0 to p1 with the step from p3 to p2. Corners (0,0), (400,0),
    // (500,300), (100,300) give (400,0) both times. The tolerance grows with the diagonals, so the
    // drawing's scale does not matter.
    if (std::hypot((p1.x - p0.x) - (p2.x - p3.x), (p1.y - p0.y) - (p2.y - p3.y)) > 1e-6 * size) {
        fault = QStringLiteral("the quadrilateral drawn is not a parallelogram");
        return false;
    }
    return true;
}

// Turns one label into a point's letter, the target, or an equation. Its position decides what it
// measures, and its content only gives the value.
bool ParallelogramPropertiesCheck::readLabel(const MLabel& label, QString& fault)
{
    static const QRegularExpression letterText(QStringLiteral("^[A-Z]$"));
    const QString text = StatementReader::labelText(label).trimmed();
    MarkedAngles::Point c;
    if (!MarkedAngles::labelCentre(label, c)) {
        fault = QStringLiteral("a label without a box");
        return false;
    }
    const MPoint at(c.x, c.y);
    // Letters are handled before the inside test, because the crossing's letter stands inside and
    // would otherwise be read as an angle. The pattern takes capitals only, so a label x goes on
    // to be read as a form.
    if (letterText.match(text).hasMatch())
        return readLetter(text, at, fault);
    const MPoint& p0 = m_corners[0];
    const MPoint& p1 = m_corners[1];
    const MPoint& p2 = m_corners[2];
    const MPoint& p3 = m_corners[3];
    Shown shown;
    // Inside means that, for each side, the point lies on the same side of it as a corner not on
    // that side. A point exactly on a side gives a product of zero and counts as outside.
    const bool inside = sideOf(at, p0, p1) * sideOf(p2, p0, p1) > 0 &&
                        sideOf(at, p1, p2) * sideOf(p3, p1, p2) > 0 &&
                        sideOf(at, p2, p3) * sideOf(p0, p2, p3) > 0 &&
                        sideOf(at, p3, p0) * sideOf(p1, p3, p0) > 0;
    // Inside labels are angles and outside ones are side lengths. Lengths of diagonals or their
    // halves therefore enter through the text lines, not through labels.
    if (inside) {
        shown.quantity = angleAt(at, shown.drawn);
        shown.angle = true;
    } else {
        int nearest = 0;
        for (int i = 1; i < 4; ++i) {
            if (distanceToSegment(at, m_corners[i], m_corners[(i + 1) % 4]) <
                distanceToSegment(at, m_corners[nearest], m_corners[(nearest + 1) % 4]))
                nearest = i;
        }
        shown.quantity = sideQuantity(nearest, (nearest + 1) % 4);
    }
    // The question mark is tested before the content is parsed, since it has no value: it sets the
    // target and adds no equation.
    if (text == QLatin1String("?")) {
        if (m_hasTarget) {
            fault = QStringLiteral("two question marks");
            return false;
        }
        m_hasTarget = true;
        m_target = shown.quantity;
        m_targetAngle = shown.angle;
        return true;
    }
    const MExpression* value = onlyExpression(label.content());
    if (!value || !linearForm(*value, shown.a, shown.b)) {
        fault = QStringLiteral("a label is neither a letter, a measure nor a form in x: ") + text;
        return false;
    }
    m_shown.push_back(shown);
    return true;
}

// Gives the letter to the nearest point that can have one.
bool ParallelogramPropertiesCheck::readLetter(const QString& text, const MPoint& at, QString& fault)
{
    // A corner's letter stands outside; the crossing's inside, near it.
    const MPoint crossing((m_corners[0].x + m_corners[2].x) / 2,
                          (m_corners[0].y + m_corners[2].y) / 2);
    int nearest = 4;
    // Without both diagonals the crossing starts at a huge distance, so any corner beats it.
    double best = (m_diagonal02 && m_diagonal13) ? distance(at, crossing) : 1e300;
    for (int i = 0; i < 4; ++i) {
        if (distance(at, m_corners[i]) < best) {
            best = distance(at, m_corners[i]);
            nearest = i;
        }
    }
    // Each point takes one letter and each letter names one point, so cornerOf has a single answer
    // for a name in the text.
    if (best > kLetterReach || !m_letters[nearest].isEmpty() || cornerOf(text.at(0)) >= 0) {
        fault = QStringLiteral("the letter %1 names no point of its own").arg(text);
        return false;
    }
    m_letters[nearest] = text;
    return true;
}

// Adds an equation "angle = 90" for each right angle marked, using the middle of a short line to
// find which angle it sits in.
void ParallelogramPropertiesCheck::readBrackets(
    const std::vector<const MSimpleLineSegment*>& segments)
{
    // Right-angle brackets: short lines inside, at a corner.
    for (const MSimpleLineSegment* segment : segments) {
        const MPoint a = segment->startPoint(), b = segment->endPoint();
        if (distance(a, b) >= kShortestLine)
            continue;
        const MPoint mid((a.x + b.x) / 2, (a.y + b.y) / 2);
        Shown bracket;
        bracket.quantity = angleAt(mid, bracket.drawn);
        bracket.angle = true;
        bracket.b = 90;
        // A bracket is two short lines: count the angle once.
        bool repeated = false;
        // The exact comparison of forms works because equal quantities are built by the same
        // steps. Brackets at opposite corners also match when no diagonal cuts them, since both
        // stand for kAngle; the second would only repeat the equation.
        for (const Shown& s : m_shown)
            repeated =
                repeated || (s.angle && s.quantity == bracket.quantity && s.b == 90 && s.a == 0);
        if (!repeated)
            m_shown.push_back(bracket);
    }
}

// Index of the point with this letter: 0 to 3 for corners, 4 for the crossing, -1 if no point has
// it.
int ParallelogramPropertiesCheck::cornerOf(QChar letter) const
{
    for (int i = 0; i < 5; ++i) {
        if (!m_letters[i].isEmpty() && m_letters[i].at(0) == letter)
            return i;
    }
    return -1;
}

// Finds the angle that a point inside the figure marks: the corner nearest to it, and, if a
// diagonal cuts that corner, the piece on the point's side of the diagonal. Returns the angle in
// the unknowns and puts the measure taken from the drawing, in degrees, into drawn.
ParallelogramPropertiesCheck::Form ParallelogramPropertiesCheck::angleAt(const MPoint& p,
                                                                         double& drawn) const
{
    int i = 0;
    for (int k = 1; k < 4; ++k) {
        if (distance(p, m_corners[k]) < distance(p, m_corners[i]))
            i = k;
    }
    const MPoint& at = m_corners[i];
    const MPoint& next = m_corners[(i + 1) % 4];
    const MPoint& previous = m_corners[(i + 3) % 4];
    auto wedge = [&](const MPoint& u, const MPoint& v) {
        const double a = std::atan2(u.y - at.y, u.x - at.x);
        const double b = std::atan2(v.y - at.y, v.x - at.x);
        double d = std::fabs(a - b) * 180 / M_PI;
        // The two directions can lie on either side of the jump at 180 degrees: 170 and -170
        // differ by 340, while the angle between them is 20.
        return d > 180 ? 360 - d : d;
    };
    const Form full = fullAngle(i);
    const bool cut = i % 2 == 0 ? m_diagonal02 : m_diagonal13;
    if (!cut) {
        drawn = wedge(previous, next);
        return full;
    }
    const MPoint& opposite = m_corners[(i + 2) % 4];
    const bool towardsNext = sideOf(p, at, opposite) * sideOf(next, at, opposite) > 0;
    drawn = towardsNext ? wedge(next, opposite) : wedge(previous, opposite);
    if (i % 2 == 1) {
        // Never shown in this topic: the diagonal from corner 1 cuts only segment figures.
        Form none{};
        none[kConstant] = std::nan("");
        return none;
    }
    // At corner 0 the part next to corner 1 is the unknown; at corner 2 the alternate angle to it
    // is the part next to corner 3: at both, the part towards the next corner.
    const bool part = towardsNext;
    // The pieces add up to the full angle: with kAngle 72 and kPart 30, the piece towards the
    // previous corner is 72 - 30 = 42.
    Form f = part ? unit(kPart) : unit(kAngle);
    if (!part)
        f[kPart] = -1;
    return f;
}

// The length between two different corners, in either order. A whole diagonal is twice its half,
// which builds in that the diagonals bisect each other.
ParallelogramPropertiesCheck::Form ParallelogramPropertiesCheck::sideQuantity(int i, int j) const
{
    const int d = (j - i + 4) % 4;
    if (d == 2)
        return unit(std::min(i, j) % 2 == 0 ? kHalf02 : kHalf13, 2);
    // The corner where the side starts going around: for corners 0 and 3 the difference is 3, so
    // the side starts at 3 and is of the kSide12 kind.
    const int first = d == 1 ? i : j;
    return unit(first % 2 == 0 ? kSide01 : kSide12);
}

// Turns letters from the text into a quantity: two letters for a segment, one or three for an
// angle. A letter the figure does not carry is a fault.
bool ParallelogramPropertiesCheck::namedQuantity(const QString& letters, bool angle, Form& out,
                                                 QString& fault) const
{
    std::vector<int> points;
    for (QChar c : letters) {
        const int p = cornerOf(c);
        if (p < 0) {
            fault = QStringLiteral("%1 names a point the figure does not letter").arg(letters);
            return false;
        }
        points.push_back(p);
    }
    double drawn = 0;
    if (!angle) {
        if (points.size() != 2 || points[0] == points[1]) {
            fault = QStringLiteral("not a segment: ") + letters;
            return false;
        }
        if (points[0] == 4 || points[1] == 4) {
            // A segment from a corner to the crossing is half of that corner's diagonal, so the
            // parity of the corner picks the unknown.
            const int corner = points[0] == 4 ? points[1] : points[0];
            out = unit(corner % 2 == 0 ? kHalf02 : kHalf13);
            return true;
        }
        out = sideQuantity(points[0], points[1]);
        return true;
    }
    if (points.size() == 1 && points[0] < 4) {
        out = fullAngle(points[0]);
        return true;
    }
    if (points.size() != 3 || points[1] == 4) {
        fault = QStringLiteral("not an angle: ") + letters;
        return false;
    }
    // A point just inside the angle named, on the bisector of its arms.
    const MPoint& at = m_corners[points[1]];
    auto armPoint = [&](int p) {
        return p == 4 ? MPoint((m_corners[0].x + m_corners[2].x) / 2,
                               (m_corners[0].y + m_corners[2].y) / 2)
                      : m_corners[p];
    };
    const MPoint u = armPoint(points[0]), v = armPoint(points[2]);
    const double lu = distance(at, u), lv = distance(at, v);
    if (lu <= 0 || lv <= 0) {
        fault = QStringLiteral("not an angle: ") + letters;
        return false;
    }
    // The two unit vectors are scaled by 10, so the point is at most 20 units from the vertex. It
    // lies between the arms, which lets angleAt pick the same piece it would pick for a label
    // there.
    const MPoint inside(at.x + 10 * ((u.x - at.x) / lu + (v.x - at.x) / lv),
                        at.y + 10 * ((u.y - at.y) / lu + (v.y - at.y) / lv));
    // Neighbouring corners differ by 1 or 3. The crossing needs its own test because 4 - 1 = 3 is
    // odd too.
    const bool armsAreSides = std::abs(points[0] - points[1]) % 2 == 1 &&
                              std::abs(points[2] - points[1]) % 2 == 1 && points[0] != 4 &&
                              points[2] != 4;
    // An angle named by two sides is the whole angle even if a diagonal cuts it, so it must not go
    // through angleAt, which would return one piece.
    if (armsAreSides) {
        out = fullAngle(points[1]);
        return true;
    }
    out = angleAt(inside, drawn);
    return true;
}

// Each text line must be a "Find" line, which sets the target, or a named measure with its value,
// which adds an equation. Any other wording is a fault.
bool ParallelogramPropertiesCheck::readText(QString& fault)
{
    static const QRegularExpression named(
        QStringLiteral("^\\[measure of (angle|segment) ([A-Z]+)\\]"));
    for (size_t k = 0; k < m_lineItems.size(); ++k) {
        const QString& line = m_lines[int(k)];
        if (line.startsWith(QLatin1String("Find "))) {
            const QRegularExpressionMatch match = named.match(line.mid(5).trimmed());
            // A target may already come from a question mark in the figure or from an earlier
            // "Find" line; a second one is refused.
            if (!match.hasMatch() || m_hasTarget) {
                fault = QStringLiteral("a Find line that names no one measure: ") + line;
                return false;
            }
            m_targetAngle = match.captured(1) == QLatin1String("angle");
            if (!namedQuantity(match.captured(2), m_targetAngle, m_target, fault))
                return false;
            m_hasTarget = true;
            continue;
        }
        // "BE = 3x + 1": the measure named, then its value.
        const QRegularExpressionMatch match = named.match(line);
        const MExpression* value = nullptr;
        const MMathList& items = m_lineItems[k];
        // The value is the last item of the line; the pattern is anchored only at the start, so
        // the rest of the line may follow the name.
        if (items.count() > 0 && items.itemAt(items.count() - 1))
            value = items.itemAt(items.count() - 1)->expression();
        Shown shown;
        if (!match.hasMatch() || !value || !linearForm(*value, shown.a, shown.b)) {
            fault = QStringLiteral("a line that is no measure: ") + line;
            return false;
        }
        shown.angle = match.captured(1) == QLatin1String("angle");
        if (!namedQuantity(match.captured(2), shown.angle, shown.quantity, fault))
            return false;
        m_shown.push_back(shown);
    }
    // With neither a question mark nor a "Find" line, the question asks for x itself.
    if (!m_hasTarget) {
        m_askX = true;
        m_target = unit(kX);
        m_targetAngle = false;
    }
    return true;
}

// Solves the equations by elimination, stores the target's value in m_expected, and then checks
// that the measures shown are possible and agree with the drawing.
bool ParallelogramPropertiesCheck::solve(QString& fault)
{
    // Each shown measure: quantity (unknowns) = a x + b.
    std::vector<std::array<double, kUnknowns + 1>> rows;
    for (const Shown& s : m_shown) {
        if (std::isnan(s.quantity[kConstant])) {
            fault = QStringLiteral("a measure at a corner the topic never labels");
            return false;
        }
        std::array<double, kUnknowns + 1> row{};
        for (int c = 0; c < kUnknowns; ++c)
            row[size_t(c)] = s.quantity[size_t(c)];
        // The x term moves left and the constant right. Corner 0 shown as 2x + 10 gives A - 2x =
        // 10, and corner 1 shown as 3x + 15 gives -A - 3x = 15 - 180 = -165. Together they give x
        // = 31 and A = 72.
        row[kX] -= s.a;
        row[kUnknowns] = s.b - s.quantity[kConstant];
        rows.push_back(row);
    }
    // Reduced row echelon form.
    std::vector<int> pivotColumn;
    size_t r = 0;
    for (int c = 0; c < kUnknowns && r < rows.size(); ++c) {
        size_t best = r;
        for (size_t k = r + 1; k < rows.size(); ++k) {
            if (std::fabs(rows[k][size_t(c)]) > std::fabs(rows[best][size_t(c)]))
                best = k;
        }
        if (std::fabs(rows[best][size_t(c)]) < kTiny)
            continue;
        std::swap(rows[r], rows[best]);
        // Copied first, because the loop overwrites the pivot's own slot; the factor below is
        // copied for the same reason.
        const double pivot = rows[r][size_t(c)];
        for (double& v : rows[r])
            v /= pivot;
        // Rows above the pivot are cleared as well as those below, so each pivot column ends up in
        // one row only and valueOf can substitute in a single pass.
        for (size_t k = 0; k < rows.size(); ++k) {
            if (k == r)
                continue;
            const double factor = rows[k][size_t(c)];
            for (int j = 0; j <= kUnknowns; ++j)
                rows[k][size_t(j)] -= factor * rows[r][size_t(j)];
        }
        pivotColumn.push_back(c);
        ++r;
    }
    // Rows past the last pivot have no unknowns left, so their right side must be zero. Opposite
    // sides shown as 5 and 6 would leave 0 = 1 here.
    for (size_t k = r; k < rows.size(); ++k) {
        if (std::fabs(rows[k][kUnknowns]) > 1e-6) {
            fault = QStringLiteral("the measures shown contradict each other");
            return false;
        }
    }
    // The value of a form, when the equations fix it.
    auto valueOf = [&](const Form& form, double& value) {
        Form rest = form;
        value = form[kConstant];
        for (size_t k = 0; k < pivotColumn.size(); ++k) {
            // Replaces each pivot unknown by its row. For the target 180 - A and the row A = 72,
            // the factor is -1 and the value becomes 180 - 72 = 108.
            const double factor = rest[size_t(pivotColumn[k])];
            for (int j = 0; j < kUnknowns; ++j)
                rest[size_t(j)] -= factor * rows[k][size_t(j)];
            value += factor * rows[k][kUnknowns];
        }
        // Anything left over depends on an unknown the equations leave free. Only the unknowns in
        // this form matter, so a target can be fixed while others stay open.
        for (int j = 0; j < kUnknowns; ++j) {
            if (std::fabs(rest[size_t(j)]) > 1e-6)
                return false;
        }
        return true;
    };
    if (!valueOf(m_target, m_expected)) {
        fault = m_askX ? QStringLiteral("the measures shown do not fix x")
                       : QStringLiteral("the measures shown do not fix the one asked for");
        return false;
    }
    double x = 0;
    const bool xKnown = valueOf(unit(kX), x);
    for (const Shown& s : m_shown) {
        const double shownValue = s.a * x + s.b;
        // Without a known x only plain numbers can be checked; their a is zero, so x has no effect
        // on them.
        if (s.a != 0 && !xKnown)
            continue;
        if (shownValue <= 0) {
            fault = QStringLiteral("a measure shown is not positive at x = %1").arg(x);
            return false;
        }
        // Only angles measured in the figure are compared; lengths are not checked against the
        // drawing.
        if (s.angle && std::fabs(shownValue - s.drawn) > kDrawnAngleTolerance && s.drawn > 0) {
            fault =
                QStringLiteral("an angle shown as %1 is drawn as %2").arg(shownValue).arg(s.drawn);
            return false;
        }
    }
    // x itself may be zero or negative, as long as the measures it produces are positive.
    if (!m_askX && m_expected <= 0) {
        fault = QStringLiteral("the measure asked for is not positive");
        return false;
    }
    return true;
}

bool ParallelogramPropertiesCheck::isRight(const MMathList& choice) const
{
    const MExpression* e = onlyExpression(choice);
    double value = 0;
    // The tolerance is absolute up to 1 and relative above it, so large answers are not refused
    // for rounding.
    return e && e->evaluate(value) &&
           std::fabs(value - m_expected) <= 1e-6 * std::max(1.0, std::fabs(m_expected));
}

// Checks how the answer is written, not whether it is correct; an empty string means no fault.
QString ParallelogramPropertiesCheck::answerFormFault(const MMathList& answer) const
{
    const MExpression* e = onlyExpression(answer);
    double value = 0;
    if (!e || !e->evaluate(value))
        return QStringLiteral("the answer is not one number");
    const bool degrees = itemsText(answer).contains(QString::fromUtf8("\xC2\xB0"));
    if (m_targetAngle && !m_askX && !degrees)
        return QStringLiteral("an angle without its degree sign");
    // Angles and x must be whole numbers, lengths whole tenths: 12.5 is 125 steps and passes,
    // 12.34 is 123.4 steps and does not. The small tolerance covers values such as 0.1 that binary
    // numbers cannot hold exactly.
    const double step = m_targetAngle || m_askX ? 1.0 : 0.1;
    const double steps = value / step;
    return std::fabs(steps - std::round(steps)) < 1e-6 ? QString()
                                                       : QStringLiteral("not rounded as shown");
}
