/*
 * Checks a trapezoid question by rebuilding the figure from its drawn lines and labels, solving
 * for the measure asked for and comparing a choice with it. Reading runs in a fixed order: the
 * sides fix the numbering of the corners, then strokes, labels and text lines are matched to those
 * corners, and each shown measure is stored in m_values as a x + b. The shown measures and the
 * trapezoid's relations then form one linear system, whose solution is held against the drawing.
 * The first failure stops the reading and leaves its reason in fault. isRight and answerFormFault
 * use m_answer and m_degrees, so they need a successful read before them.
 */
#include "TrapezoidsCheck.h"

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
#include <vector>

using namespace TriangleFigure;

namespace {

using ShownExpression::linearForm;
using ShownExpression::onlyExpression;

// Ends of lines meet within this many drawing units.
const double kOnPoint = 1.5;
// Brackets and ticks are shorter than this; sides, diagonals and the median are longer.
const double kShortestLine = 150;
// The centre of a letter's label may lie at most this far from the corner or leg midpoint it
// names.
const double kLetterReach = 400;
// A tick crosses its leg this close to the leg's middle.
const double kTickReach = 100;
// A bracket's strokes end this close to its corner.
const double kBracketReach = 200;
// Shown angles are the drawn ones rounded to whole degrees.
const double kDrawnAngleTolerance = 0.5 + 1e-6;
// Bases drawn within this fraction of each other may show their values either way round.
const double kSameLength = 0.02;
// Pivots, leftover coefficients and the skew of two sides count as zero below this.
const double kTiny = 1e-7;

// The relations of a trapezoid, each sum of coefficient times quantity plus the constant = 0.
struct Relation
{
    // Each pair is a column index and its coefficient. Two angles that add up to 180 are {angle,
    // 1}, {other angle, 1} with the constant -180.
    std::vector<std::pair<int, double>> terms;
    double constant = 0;
};

// The system's columns: the quantities, then x; a row holds them and its constant.
constexpr int kX = TrapezoidsCheck::kQuantities;
// The unknowns are the quantities and x. A Row has one entry more, at index kColumns, which is the
// right-hand side: coefficients times unknowns equal that entry.
constexpr int kColumns = TrapezoidsCheck::kQuantities + 1;
using Row = std::array<double, kColumns + 1>;

// The rows reduced to row echelon form, each pivot scaled to 1 and cleared from every other row;
// the pivot column of each row, -1 for a row left without one. A variable is fixed when its row
// holds no other variable.
std::vector<int> reduceRows(std::vector<Row>& rows)
{
    std::vector<int> pivotOf(rows.size(), -1);
    size_t next = 0;
    for (int column = 0; column < kColumns && next < rows.size(); ++column) {
        // Taking the largest entry of the column as pivot keeps rounding errors small and avoids
        // dividing by a value close to zero.
        size_t best = next;
        for (size_t i = next; i < rows.size(); ++i) {
            if (std::fabs(rows[i][size_t(column)]) > std::fabs(rows[best][size_t(column)]))
                best = i;
        }
        // A column without a usable pivot leaves next where it is, so the same row is tried on the
        // following column and this variable stays free.
        if (std::fabs(rows[best][size_t(column)]) < kTiny)
            continue;
        std::swap(rows[best], rows[next]);
        // The pivot is copied because the loop below divides the whole row, including the pivot's
        // own entry; reading it from the row would change the divisor halfway.
        const double pivot = rows[next][size_t(column)];
        for (double& e : rows[next])
            e /= pivot;
        for (size_t i = 0; i < rows.size(); ++i) {
            // This is a copy for the same reason: the subtraction below sets that very entry to
            // zero.
            const double factor = rows[i][size_t(column)];
            if (i == next || factor == 0)
                continue;
            // The index runs up to and including kColumns, so the right-hand side is reduced along
            // with the coefficients.
            for (size_t k = 0; k <= kColumns; ++k)
                rows[i][k] -= factor * rows[next][k];
        }
        pivotOf[next] = column;
        ++next;
    }
    return pivotOf;
}

// Joins the input texts of the items without separators, which is the form that the patterns in
// readLines are matched against.
QString itemsText(const MMathList& list)
{
    QString text;
    for (int i = 0; i < list.count(); ++i)
        text += QString::fromUtf8(list.itemAt(i)->inputText().text());
    return text;
}

// > 0 when p lies left of a -> b.
double sideOf(const MPoint& p, const MPoint& a, const MPoint& b)
{
    // This is the cross product of a -> b and a -> p, and it is 0 when p lies on the line. Callers
    // multiply two results and look at the sign, so the winding of the corners does not matter.
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

MPoint middle(const MPoint& a, const MPoint& b)
{
    return MPoint((a.x + b.x) / 2, (a.y + b.y) / 2);
}

// The interior angle at corner i of the convex quadrilateral.
double cornerAngle(const MPoint corners[4], int i)
{
    // The neighbours of corner i are i + 3 and i + 1 modulo 4; for corner 0 they are corners 3 and
    // 1.
    const MPoint& at = corners[i];
    const MPoint& u = corners[(i + 3) % 4];
    const MPoint& v = corners[(i + 1) % 4];
    const double a = std::atan2(u.y - at.y, u.x - at.x);
    const double b = std::atan2(v.y - at.y, v.x - at.x);
    double d = std::fabs(a - b) * 180 / M_PI;
    // Directions from atan2 jump at 180 degrees, so the plain difference may be the outer angle:
    // directions of 170 and -170 differ by 340, and the angle between them is 20.
    return d > 180 ? 360 - d : d;
}

// The tolerance grows with the lengths, a millionth of the longer one.
bool sameLength(double a, double b)
{
    return std::fabs(a - b) <= 1e-6 * std::max(a, b);
}

} // namespace

// The generator is not needed here; the prompt alone decides what is asked.
bool TrapezoidsCheck::read(const MExpQuestion& question, const MGenerator&, QString& fault)
{
    return read(QString::fromUtf8(question.prompt().text()), question.statement(), fault);
}

// Starts the reading afresh on each call, so one object can read several questions in turn. The
// text lines are gathered first and interpreted after the figure, because they name points by
// letters that only the figure gives.
bool TrapezoidsCheck::read(const QString& prompt, const MMathList& statement, QString& fault)
{
    static const struct
    {
        const char* prompt;
        Asked asked;
    } prompts[] = {
        {"Find the length of the median of each trapezoid: ", Asked::Median},
        {"Find the length of the midsegment of each trapezoid: ", Asked::Median},
        {"Find the length of the base indicated for each trapezoid: ", Asked::Base},
        {"Find the measurement of the angle indicated for each trapezoid: ", Asked::Angle},
        {"Find the length of the diagonal indicated for each trapezoid: ", Asked::Diagonal},
        {"Solve for [x].  Each figure is a trapezoid: ", Asked::X},
    };
    bool known = false;
    for (const auto& p : prompts) {
        // The match is exact, down to the double space and the blank after the colon. "Median" and
        // "midsegment" lead to the same task.
        if (prompt == QLatin1String(p.prompt)) {
            m_asked = p.asked;
            known = true;
        }
    }
    if (!known) {
        fault = QStringLiteral("an unknown prompt: ") + prompt;
        return false;
    }
    m_lines.clear();
    m_lineItems.clear();
    m_values = {};
    // -1 stands for no measure asked for yet; a Find line or a question mark in the figure may set
    // it later.
    m_target = -1;
    const MShape* figure = nullptr;
    // The text lines (in a vertical list) and the figure, beside them or below them.
    for (int k = 0; k < statement.count(); ++k) {
        const MMathObject* item = statement.itemAt(k);
        if (const MVerticalList* lines = item->verticalList()) {
            for (int i = 0; i < lines->count(); ++i) {
                const MMathList& line = *lines->lineAt(i);
                MMathList textItems;
                // A line of one shape is the figure; notation signs are drawn shapes too.
                const MShape* shape = line.count() == 1 ? line.itemAt(0)->shape() : nullptr;
                // The first line made of one shape becomes the figure. Once there is a figure, a
                // later line of this kind goes on as text.
                if (shape && !figure) {
                    figure = shape;
                    continue;
                }
                for (int j = 0; j < line.count(); ++j)
                    textItems.append(*line.itemAt(j));
                const QString text = itemsText(textItems).trimmed();
                // Blank lines are dropped from both vectors together, so m_lines[k] and
                // m_lineItems[k] stay the text and the items of the same line.
                if (!text.isEmpty()) {
                    m_lines.push_back(text);
                    m_lineItems.push_back(textItems);
                }
            }
        } else if (item->shape() && !figure) {
            figure = item->shape();
        }
    }
    if (!figure) {
        fault = QStringLiteral("no trapezoid in the statement");
        return false;
    }
    // The order is needed: readLines looks up the letters and diagonals found by readFigure, and
    // solve needs the measures stored by both.
    return readFigure(*figure, fault) && readLines(fault) && solve(fault);
}

// Records that a quantity is shown, either as a x + b or, with unknown set, as a question mark. A
// second entry for the same quantity is refused even if it agrees with the first, whether it comes
// from a label, a bracket or a text line.
bool TrapezoidsCheck::setShown(int quantity, bool unknown, double a, double b, QString& fault)
{
    Value& v = m_values[size_t(quantity)];
    if (v.shown) {
        fault = QStringLiteral("one measure shown twice");
        return false;
    }
    v.shown = true;
    v.unknown = unknown;
    v.a = a;
    v.b = b;
    return true;
}

bool TrapezoidsCheck::readFigure(const MShape& figure, QString& fault)
{
    std::vector<const MSimpleLineSegment*> segments;
    std::vector<const MLabel*> labels;
    collect(figure, segments, labels);
    bool bracket[4] = {false, false, false, false};
    QChar letters[6];
    // readSides must come first, since strokes and labels are placed by the distance to m_corners
    // and by m_median, which it sets.
    if (!readSides(longLines(segments, kShortestLine), fault) ||
        !readStrokes(segments, bracket, fault) || !readLabels(labels, letters, fault))
        return false;
    for (int i = 0; i < 4; ++i) {
        if (!bracket[i])
            continue;
        // A bracket claims a right angle, so the drawn corner must have one before 90 is stored as
        // a shown measure.
        if (std::fabs(m_drawnAngle[i] - 90) > 1e-6) {
            fault = QStringLiteral("a bracket in a corner of %1 degrees").arg(m_drawnAngle[i]);
            return false;
        }
        // The labels are already stored here, so a corner with both a bracket and a written angle
        // fails as a measure shown twice.
        if (!setShown(kAngle0 + i, false, 0, 90, fault))
            return false;
    }
    // The last two places are the ends of the median, and they need letters only when it is drawn.
    for (int i = 0; i < (m_median ? 6 : 4); ++i) {
        if (letters[i].isNull()) {
            fault = i < 4 ? QStringLiteral("a corner without its letter")
                          : QStringLiteral("a midpoint of a leg without its letter");
            return false;
        }
    }
    // The midpoint letters were required above but are not kept, so a text line that names one is
    // refused by namedQuantity.
    for (int i = 0; i < 4; ++i)
        m_letters[i] = letters[i];
    return true;
}

// Finds the four corners and numbers them so that the bases are 1-2 and 3-0 and the legs 0-1 and
// 2-3. The rest of the class relies on this numbering. It also notes which diagonals are drawn and
// whether the median is.
bool TrapezoidsCheck::readSides(const QuadrilateralCorners::Lines& lines, QString& fault)
{
    MPoint c[4];
    if (!QuadrilateralCorners::readCorners(lines, kOnPoint, c)) {
        fault = QStringLiteral("the figure's lines do not meet at four corners");
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        if (!QuadrilateralCorners::joined(lines, c[i], c[(i + 1) % 4], kOnPoint)) {
            fault = QStringLiteral("a side of the quadrilateral is not drawn");
            return false;
        }
    }
    // Exactly one pair of opposite sides is parallel: the bases, made corners 1-2 and 3-0.
    const bool parallel01 = std::fabs(skew(c[0], c[1], c[2], c[3])) < kTiny;
    const bool parallel12 = std::fabs(skew(c[1], c[2], c[3], c[0])) < kTiny;
    // Both flags true means a parallelogram and both false means no parallel sides, so equality
    // covers the two refusals.
    if (parallel01 == parallel12) {
        fault = parallel01 ? QStringLiteral("the quadrilateral drawn is a parallelogram")
                           : QStringLiteral("the quadrilateral drawn has no parallel sides");
        return false;
    }
    // If 0-1 and 2-3 are the parallel pair, the numbers move on by one: new corners 1 and 2 are
    // old 2 and 3, and new corners 3 and 0 are old 0 and 1. Otherwise the order stays.
    for (int i = 0; i < 4; ++i)
        m_corners[i] = c[(i + (parallel01 ? 1 : 0)) % 4];
    // Angles, bases and diagonals are measured after the renumbering, so their indexes agree with
    // m_corners.
    for (int i = 0; i < 4; ++i)
        m_drawnAngle[i] = cornerAngle(m_corners, i);
    m_drawnBase[0] = distance(m_corners[1], m_corners[2]);
    m_drawnBase[1] = distance(m_corners[3], m_corners[0]);
    m_diagonal[0] = QuadrilateralCorners::joined(lines, m_corners[0], m_corners[2], kOnPoint);
    m_diagonal[1] = QuadrilateralCorners::joined(lines, m_corners[1], m_corners[3], kOnPoint);

    // Every other line must be the median, joining the legs' midpoints.
    const size_t drawnEdges = 4 + (m_diagonal[0] ? 1 : 0) + (m_diagonal[1] ? 1 : 0);
    m_median = QuadrilateralCorners::joined(lines, legMiddle(0), legMiddle(1), kOnPoint);
    // Counting finds stray lines: four sides, one diagonal and the median must make exactly 6, and
    // a seventh line is refused.
    if (lines.size() != drawnEdges + (m_median ? 1 : 0)) {
        fault = QStringLiteral("the figure draws lines that are neither sides, diagonals nor the "
                               "segment joining the legs' midpoints");
        return false;
    }
    return true;
}

// Leg 0 joins corners 0 and 1, leg 1 joins corners 2 and 3.
MPoint TrapezoidsCheck::legMiddle(int leg) const
{
    return middle(m_corners[2 * leg], m_corners[2 * leg + 1]);
}

bool TrapezoidsCheck::readStrokes(const std::vector<const MSimpleLineSegment*>& segments,
                                  bool bracket[4], QString& fault)
{
    // Short strokes: ticks across a leg's middle, or a right-angle bracket in a corner.
    int ticks[2] = {0, 0};
    for (const MSimpleLineSegment* segment : segments) {
        const MPoint a = segment->startPoint(), b = segment->endPoint();
        // Long lines were dealt with in readSides.
        if (distance(a, b) >= kShortestLine)
            continue;
        const MPoint m = middle(a, b);
        bool tick = false;
        for (int leg = 0; leg < 2; ++leg) {
            const MPoint& p = m_corners[2 * leg];
            const MPoint& q = m_corners[2 * leg + 1];
            // The stroke must be centred near the leg's middle and have its ends on opposite sides
            // of the leg; a product below zero says that the two signs differ.
            if (distance(m, legMiddle(leg)) < kTickReach && sideOf(a, p, q) * sideOf(b, p, q) < 0) {
                ++ticks[leg];
                tick = true;
            }
        }
        if (tick)
            continue;
        bool inCorner = false;
        for (int i = 0; i < 4; ++i) {
            // Both ends must be near the same corner. The strokes of one bracket set the same
            // flag, so their number does not matter.
            if (distance(a, m_corners[i]) < kBracketReach &&
                distance(b, m_corners[i]) < kBracketReach) {
                bracket[i] = true;
                inCorner = true;
            }
        }
        if (!inCorner) {
            fault = QStringLiteral("a short stroke that is neither a tick nor a bracket");
            return false;
        }
    }
    // Equal counts are required, as unequal ones would mark the legs as different. No ticks on
    // either leg passes and leaves the trapezoid not marked isosceles.
    if (ticks[0] != ticks[1]) {
        fault = QStringLiteral("the legs carry %1 and %2 ticks").arg(ticks[0]).arg(ticks[1]);
        return false;
    }
    m_isosceles = ticks[0] > 0;
    if (m_isosceles) {
        // The marks add relations to the system later, so the drawing must bear them out first:
        // equal legs, and equal angles at each base, corners 1 and 2 and corners 3 and 0.
        if (!sameLength(distance(m_corners[0], m_corners[1]),
                        distance(m_corners[2], m_corners[3])) ||
            std::fabs(m_drawnAngle[1] - m_drawnAngle[2]) > 1e-6 ||
            std::fabs(m_drawnAngle[3] - m_drawnAngle[0]) > 1e-6) {
            fault = QStringLiteral("legs marked equal, but the drawn trapezoid is not isosceles");
            return false;
        }
    }
    return true;
}

// Sorts the labels into point letters, question marks and values. A single capital letter is
// always taken as a point's name; any other label belongs to the measure its position points to.
bool TrapezoidsCheck::readLabels(const std::vector<const MLabel*>& labels, QChar letters[6],
                                 QString& fault)
{
    // Letters at the corners (and at the median's ends), measures where they stand.
    const MPoint lettered[6] = {m_corners[0], m_corners[1], m_corners[2],
                                m_corners[3], legMiddle(0), legMiddle(1)};
    static const QRegularExpression letterText(QStringLiteral("^[A-Z]$"));
    for (const MLabel* label : labels) {
        const QString text = StatementReader::labelText(*label).trimmed();
        MPoint at;
        if (!labelCentre(*label, at)) {
            fault = QStringLiteral("a label without a box");
            return false;
        }
        if (letterText.match(text).hasMatch()) {
            int nearest = -1;
            // The midpoints take part only when the median is drawn; otherwise a letter near one
            // is measured against the corners alone.
            for (int i = 0; i < (m_median ? 6 : 4); ++i) {
                if (nearest < 0 || distance(at, lettered[i]) < distance(at, lettered[nearest]))
                    nearest = i;
            }
            // A letter too far from its nearest point, or nearest to a point that already has one,
            // is refused; it is not moved to the next nearest.
            if (distance(at, lettered[nearest]) > kLetterReach || !letters[nearest].isNull()) {
                fault = QStringLiteral("the letter %1 names no point of its own").arg(text);
                return false;
            }
            // All six places are searched, so a corner and a midpoint cannot share a letter
            // either.
            for (int i = 0; i < 6; ++i) {
                if (letters[i] == text[0]) {
                    fault = QStringLiteral("the letter %1 twice").arg(text);
                    return false;
                }
            }
            letters[nearest] = text[0];
            continue;
        }
        int quantity = -1;
        if (!measuredQuantity(at, text, quantity, fault))
            return false;
        if (text == QLatin1String("?")) {
            // The question mark is stored with unknown set: it gives no equation, and readAsked
            // later turns it into the target.
            if (!setShown(quantity, true, 0, 0, fault))
                return false;
            continue;
        }
        const MExpression* value = onlyExpression(label->content());
        double a = 0, b = 0;
        // A value must be a linear form in x, with a plain number as the case a = 0: 3x + 1 gives
        // a = 3, b = 1 and 12 gives a = 0, b = 12.
        if (!value || !linearForm(*value, a, b)) {
            fault =
                QStringLiteral("a label is neither a letter, a measure nor a form in x: ") + text;
            return false;
        }
        if (!setShown(quantity, false, a, b, fault))
            return false;
    }
    return true;
}

bool TrapezoidsCheck::measuredQuantity(const MPoint& at, const QString& text, int& quantity,
                                       QString& fault) const
{
    // Inside: the median when drawn, else the angle of the nearest corner; outside: the base
    // it stands beside.
    bool inside = true;
    for (int i = 0; i < 4; ++i)
        inside =
            inside && sideOf(at, m_corners[i], m_corners[(i + 1) % 4]) *
                              sideOf(m_corners[(i + 2) % 4], m_corners[i], m_corners[(i + 1) % 4]) >
                          0;
    // With a median drawn, a measure anywhere inside is taken as the median's, so angles are read
    // from inside labels only when there is none.
    if (inside && m_median) {
        quantity = kMedian;
    } else if (inside) {
        int nearest = 0;
        for (int i = 1; i < 4; ++i) {
            if (distance(at, m_corners[i]) < distance(at, m_corners[nearest]))
                nearest = i;
        }
        quantity = kAngle0 + nearest;
    } else {
        int nearest = 0;
        for (int i = 1; i < 4; ++i) {
            if (distanceToSegment(at, m_corners[i], m_corners[(i + 1) % 4]) <
                distanceToSegment(at, m_corners[nearest], m_corners[(nearest + 1) % 4]))
                nearest = i;
        }
        // Side i runs from corner i to i + 1, so the even sides 0 and 2 are the legs. No quantity
        // exists for a leg, and a measure beside one is refused.
        if (nearest % 2 == 0) {
            fault = QStringLiteral("a measure beside a leg: ") + text;
            return false;
        }
        quantity = nearest == 1 ? kBase12 : kBase30;
    }
    return true;
}

// Turns a name from a text line into a quantity. With A, B, C, D on corners 0 to 3, "angle C" is
// the angle at corner 2, "segment CB" the base 1-2 and "segment AC" the diagonal 0-2. The order of
// a segment's letters does not matter.
bool TrapezoidsCheck::namedQuantity(const QString& kind, const QString& letters, int& quantity,
                                    QString& fault) const
{
    std::vector<int> corners;
    for (const QChar& letter : letters) {
        // The search covers the four corners; reaching its end means that the letter is not among
        // them.
        const QChar* found = std::find(m_letters, m_letters + 4, letter);
        if (found == m_letters + 4) {
            fault = QStringLiteral("%1 names a point that is no corner").arg(letters);
            return false;
        }
        corners.push_back(int(found - m_letters));
    }
    if (kind == QLatin1String("angle")) {
        if (corners.size() != 1) {
            fault = QStringLiteral("not an angle at a corner: ") + letters;
            return false;
        }
        quantity = kAngle0 + corners[0];
        return true;
    }
    if (corners.size() != 2 || corners[0] == corners[1]) {
        fault = QStringLiteral("not a segment: ") + letters;
        return false;
    }
    // Sorted indexes reduce the cases to three: a difference of 2 is a diagonal, 1-2 and 0-3 are
    // the bases, and the remaining 0-1 and 2-3 are legs.
    const int low = std::min(corners[0], corners[1]), high = std::max(corners[0], corners[1]);
    if (high - low == 2) {
        // The lower corner of a diagonal, 0 or 1, is also its index in m_diagonal.
        if (!m_diagonal[low]) {
            fault = QStringLiteral("the diagonal %1 is not drawn").arg(letters);
            return false;
        }
        quantity = low == 0 ? kDiagonal02 : kDiagonal13;
        return true;
    }
    if (low == 1 && high == 2) {
        quantity = kBase12;
        return true;
    }
    if (low == 0 && high == 3) {
        quantity = kBase30;
        return true;
    }
    fault = QStringLiteral("a leg named: ") + letters;
    return false;
}

// Reads two kinds of lines: "Find" followed by a measure sets the target, and a measure followed
// by a value adds to m_values. Any other line fails the question, so no text of the statement is
// passed over unread.
bool TrapezoidsCheck::readLines(QString& fault)
{
    static const QRegularExpression named(
        QStringLiteral("^\\[measure of (angle|segment) ([A-Z]+)\\]"));
    for (size_t k = 0; k < m_lines.size(); ++k) {
        const QString& line = m_lines[k];
        if (line.startsWith(QLatin1String("Find "))) {
            const QRegularExpressionMatch match = named.match(line.mid(5).trimmed());
            // The pattern is anchored only at its start, so comparing the whole rest with the
            // match refuses trailing words. A target already set means a second Find line.
            if (!match.hasMatch() || m_target >= 0 || line.mid(5).trimmed() != match.captured(0)) {
                fault = QStringLiteral("a Find line that names no one measure: ") + line;
                return false;
            }
            if (!namedQuantity(match.captured(1), match.captured(2), m_target, fault))
                return false;
            continue;
        }
        // "AC = 3x + 1": the measure named, then its value.
        const QRegularExpressionMatch match = named.match(line);
        const MMathList& items = m_lineItems[k];
        // The value is taken from the last item of the line, which must be an expression; the text
        // serves only to name the measure.
        const MExpression* value = items.count() > 0 && items.itemAt(items.count() - 1)
                                       ? items.itemAt(items.count() - 1)->expression()
                                       : nullptr;
        double a = 0, b = 0;
        int quantity = -1;
        if (!match.hasMatch() || !value || !linearForm(*value, a, b)) {
            fault = QStringLiteral("a line that is no measure: ") + line;
            return false;
        }
        if (!namedQuantity(match.captured(1), match.captured(2), quantity, fault) ||
            !setShown(quantity, false, a, b, fault))
            return false;
    }
    return true;
}

bool TrapezoidsCheck::solve(QString& fault)
{
    bool xFound = false;
    double x = 0;
    // The system is solved before the comparison with the drawing, which needs the values in
    // numbers.
    if (!solveRelations(xFound, x, fault) || !measuresAreDrawn(fault))
        return false;
    return readAsked(xFound, x, fault);
}

// Solves for x and the quantities together. Angles of 3x + 10 and 2x + 20 at the ends of one leg
// give 5x + 30 = 180, so x = 30 and the angles are 100 and 80.
bool TrapezoidsCheck::solveRelations(bool& hasX, double& x, QString& fault)
{
    // Twice the median is the sum of the bases, and the two angles along a leg add up to 180
    // because the bases are parallel.
    std::vector<Relation> relations = {
        {{{kMedian, 2}, {kBase12, -1}, {kBase30, -1}}, 0},
        {{{kAngle0, 1}, {kAngle0 + 1, 1}}, -180},
        {{{kAngle0 + 2, 1}, {kAngle0 + 3, 1}}, -180},
    };
    // These hold only for an isosceles trapezoid, so they depend on the ticks shown and not on how
    // the figure happens to be drawn.
    if (m_isosceles) {
        relations.push_back({{{kAngle0 + 1, 1}, {kAngle0 + 2, -1}}, 0});
        relations.push_back({{{kAngle0 + 3, 1}, {kAngle0, -1}}, 0});
        relations.push_back({{{kDiagonal02, 1}, {kDiagonal13, -1}}, 0});
    }
    // One linear system in the quantities and x: each shown measure says quantity = a x + b,
    // each relation ties quantities.
    std::vector<Row> rows;
    hasX = false;
    for (int q = 0; q < kQuantities; ++q) {
        const Value& v = m_values[size_t(q)];
        // A question mark gives no equation; its value has to come out of the relations.
        if (!v.shown || v.unknown)
            continue;
        Row row{};
        row[size_t(q)] = 1;
        // The form a x + b moves its x term to the left: AC = 3x + 1 becomes AC - 3x = 1.
        row[kX] = -v.a;
        row[kColumns] = v.b;
        rows.push_back(row);
        hasX = hasX || v.a != 0;
    }
    for (const Relation& r : relations) {
        Row row{};
        for (const auto& term : r.terms)
            row[size_t(term.first)] = term.second;
        // The constant changes sides, so -180 in a relation becomes 180 in its row.
        row[kColumns] = -r.constant;
        rows.push_back(row);
    }
    const std::vector<int> pivotOf = reduceRows(rows);
    bool fixed[kColumns] = {};
    double solved[kColumns] = {};
    for (size_t i = 0; i < rows.size(); ++i) {
        if (pivotOf[i] < 0) {
            // All coefficients of this row have cancelled. A right-hand side other than 0 means
            // that the measures contradict each other, as angles of 100 and 90 on one leg would; a
            // 0 means the row was redundant.
            if (std::fabs(rows[i][kColumns]) > 1e-6) {
                fault = QStringLiteral("the measures shown break a relation of the trapezoid");
                return false;
            }
            continue;
        }
        // A row that still holds another variable ties its pivot to a free one, so it gives no
        // value.
        bool alone = true;
        for (int k = 0; k < kColumns; ++k)
            alone = alone && (k == pivotOf[i] || std::fabs(rows[i][size_t(k)]) < kTiny);
        if (alone) {
            fixed[pivotOf[i]] = true;
            solved[pivotOf[i]] = rows[i][kColumns];
        }
    }
    // x has to be fixed only if some measure uses it; a question in plain numbers passes without
    // it.
    if (hasX && !fixed[kX]) {
        fault = QStringLiteral("no relation of the trapezoid gives x");
        return false;
    }
    x = hasX ? solved[kX] : 0;
    for (int q = 0; q < kQuantities; ++q) {
        Value& v = m_values[size_t(q)];
        // Quantities that were not shown become known too when the relations fix them. For one
        // that is not fixed, value is 0 and must not be used without looking at known.
        v.known = fixed[q];
        v.value = solved[q];
    }
    return true;
}

bool TrapezoidsCheck::measuresAreDrawn(QString& fault) const
{
    for (int q = 0; q < kQuantities; ++q) {
        const Value& v = m_values[size_t(q)];
        // A value with x may come out as zero or below: x - 5 with x = 3 gives -2, which no length
        // or angle can be.
        if (v.shown && !v.unknown && !(v.value > 0)) {
            fault = QStringLiteral("a measure shown is not positive: %1").arg(v.value);
            return false;
        }
        // Known angles are held to the drawing whether shown or derived. A drawn angle of 67.4 may
        // read 67, being 0.4 away, but not 68.
        if (q >= kAngle0 && v.known &&
            std::fabs(v.value - m_drawnAngle[q - kAngle0]) > kDrawnAngleTolerance) {
            fault = QStringLiteral("an angle reads %1 but is drawn at %2 degrees")
                        .arg(v.value)
                        .arg(m_drawnAngle[q - kAngle0]);
            return false;
        }
    }
    const Value& top = m_values[kBase12];
    const Value& bottom = m_values[kBase30];
    // Lengths are not compared with the drawing in size, only by which base is longer. Bases drawn
    // 1000 and 1015 long differ by less than 2 percent of 1015, so their values may stand in
    // either order.
    if (top.known && bottom.known &&
        std::fabs(m_drawnBase[0] - m_drawnBase[1]) >
            kSameLength * std::max(m_drawnBase[0], m_drawnBase[1]) &&
        (top.value < bottom.value) != (m_drawnBase[0] < m_drawnBase[1])) {
        fault = QStringLiteral("the larger base value stands by the shorter base");
        return false;
    }
    return true;
}

// Settles the one thing asked for from the prompt, the Find line and the question mark, which must
// agree, and stores its value as the answer.
bool TrapezoidsCheck::readAsked(bool xFound, double x, QString& fault)
{
    int unknowns = 0, marked = -1;
    for (int q = 0; q < kQuantities; ++q) {
        if (m_values[size_t(q)].unknown) {
            ++unknowns;
            marked = q;
        }
    }
    // A question mark may not stand with a second one, with a Find line, or in a question that
    // asks for x.
    if (unknowns > 1 || (unknowns == 1 && (m_target >= 0 || m_asked == Asked::X))) {
        fault = QStringLiteral("more than one measure asked for");
        return false;
    }
    if (unknowns == 1)
        m_target = marked;
    if (m_asked == Asked::X) {
        // x must have been found from the measures, and no other measure may be asked for beside
        // it.
        if (m_target >= 0 || !xFound) {
            fault = QStringLiteral("x is asked for, but not alone");
            return false;
        }
        m_answer = x;
        m_degrees = false;
        return true;
    }
    // The median question may leave its target unsaid, since a trapezoid has one median; the other
    // tasks have several candidates and need one named.
    if (m_target < 0 && m_asked == Asked::Median)
        m_target = kMedian;
    const bool fits =
        (m_asked == Asked::Median && m_target == kMedian) ||
        (m_asked == Asked::Base && (m_target == kBase12 || m_target == kBase30)) ||
        (m_asked == Asked::Diagonal && (m_target == kDiagonal02 || m_target == kDiagonal13)) ||
        (m_asked == Asked::Angle && m_target >= kAngle0);
    if (!fits) {
        fault = QStringLiteral("the measure asked for is not the one the directions name");
        return false;
    }
    const Value& asked = m_values[size_t(m_target)];
    // The target can fit the prompt and still have no value: one base alone does not fix the
    // median.
    if (!asked.known) {
        fault = QStringLiteral("the measures shown do not fix the one asked for");
        return false;
    }
    m_answer = asked.value;
    // The angles are the last quantities, from kAngle0 on, and they alone are answered in degrees.
    m_degrees = m_target >= kAngle0;
    return true;
}

// A choice is right when it is one expression with a number as its value, equal to the answer, and
// has a degree sign exactly when the answer is an angle.
bool TrapezoidsCheck::isRight(const MMathList& choice) const
{
    const MExpression* e = onlyExpression(choice);
    double value = 0;
    return e && e->evaluate(value) &&
           std::fabs(value - m_answer) <= 1e-9 * std::max(1.0, std::fabs(m_answer)) &&
           StatementReader::choiceText(choice).endsWith(QChar(0x00B0)) == m_degrees;
}

// Uses the same degree sign test as isRight but puts it in words; an empty string means that the
// form is as expected.
QString TrapezoidsCheck::answerFormFault(const MMathList& answer) const
{
    if (StatementReader::choiceText(answer).endsWith(QChar(0x00B0)) != m_degrees)
        return m_degrees ? QStringLiteral("an angle without its degree sign")
                         : QStringLiteral("a length or x with a degree sign");
    return QString();
}
