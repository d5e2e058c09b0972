/*
 * Checks questions that ask for a central angle, an arc or x in a circle cut into wedges by its
 * radii. readStatement finds the figure and has readFigure turn it into sorted radius directions,
 * letters and a solved x; it then settles what is asked from a named unknown, a "?" or x. A wedge
 * is known by the index of the radius it starts from, and that index ties labels, marks and sweeps
 * together. Written measures are compared with the drawn ones, so a figure that contradicts itself
 * is refused with a fault. isRight and answerFormFault use what the last successful readStatement
 * left behind.
 */
#include "ArcsCentralAnglesCheck.h"

#include "AngleHelpers.h"
#include "Angles.h"
#include "FigureLeaves.h"
#include "MarkedAngles.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "MSimpleCircle.h"
#include "MSimpleLineSegment.h"
#include "MVector.h"
#include "MVerticalList.h"
#include "ShownExpression.h"
#include "StatementReader.h"
#include "Tolerances.h"
#include "TriangleFigure.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// In drawing units. It is the slack for a radius starting at the centre and ending on the circle,
// and for an arc mark sharing that centre.
const double kOnCircle = 0.5;
// A letter stands beside its radius end: within this many degrees of its direction.
const double kLetterReach = 20;

double directionOf(const MPoint& centre, const MPoint& p)
{
    // Normalised so that the directions can be sorted and subtracted as plain numbers, which the
    // wedge arithmetic depends on.
    return normalizeDegrees(MVector(centre, p).angle());
}

// The counter-clockwise turn, 0 .. 360, from direction a to direction b.
double counterClockwise(double a, double b)
{
    return normalizeDegrees(b - a);
}

using ShownExpression::typedText;

} // namespace

// Needs m_radii sorted. With radii at 30, 120 and 250, direction 10 lies in wedge 2: its sweep is
// 30 + 360 - 250 = 140, and the turn from 250 to 10 is 120. A direction exactly on a radius
// belongs to the wedge that starts there. The result is -1 when no wedge holds it, as when there
// are no radii.
int ArcsCentralAnglesCheck::wedgeHolding(double direction) const
{
    const int n = int(m_radii.size());
    for (int i = 0; i < n; ++i) {
        const double from = m_radii[i];
        const double to = m_radii[(i + 1) % n];
        const double sweep = i + 1 < n ? to - from : to + 360 - from;
        if (counterClockwise(from, direction) < sweep)
            return i;
    }
    return -1;
}

// The last wedge closes the circle by way of the first radius, so the sweeps add up to 360: radii
// at 30, 120 and 250 give 90, 130 and 140. The index must be a valid one, so callers rule out -1
// first.
double ArcsCentralAnglesCheck::wedgeSweep(int wedge) const
{
    const int n = int(m_radii.size());
    return wedge + 1 < n ? m_radii[wedge + 1] - m_radii[wedge] : m_radii[0] + 360 - m_radii[wedge];
}

// Null when no radius bears the letter. The pointer goes into m_points and does not outlast a
// change to that vector.
const ArcsCentralAnglesCheck::Lettered* ArcsCentralAnglesCheck::pointOf(QChar letter) const
{
    for (const Lettered& point : m_points) {
        if (point.letter == letter)
            return &point;
    }
    return nullptr;
}

bool ArcsCentralAnglesCheck::readFigure(const MShape& figure, QString& fault)
{
    // Everything a figure sets is cleared first, so one object can read several statements and a
    // letter or x from the last one cannot leak into the next.
    m_radii.clear();
    m_points.clear();
    m_centreLetter = QChar();
    m_unknownWedge = -1;
    m_unknownCount = 0;
    m_hasX = false;
    m_x = 0;
    const CircleFigure parts = circleFigureOf(figure);
    if (!parts.circle) {
        fault = QStringLiteral("no circle drawn");
        return false;
    }
    m_centre = parts.circle->center();
    m_radius = parts.circle->radius();
    std::vector<const MSimpleLineSegment*> marks;
    // The order matters: readRadii sorts the radii and sorts out the strokes that are not radii,
    // and the two checks after it look up wedges among those radii.
    if (!readRadii(parts.segments, marks, fault) || !checkBrackets(marks, fault) ||
        !checkArcMarks(parts.arcs, fault))
        return false;
    // Runs parallel to m_radii, index for index, with a null QChar for a radius that has no letter
    // yet. The radii must not be reordered after this point.
    std::vector<QChar> letterAt(m_radii.size());
    std::vector<Measure> measures;
    for (const MLabel* label : parts.labels) {
        if (!readLabel(*label, letterAt, measures, fault))
            return false;
    }
    // Waits until all labels are read, because a radius letter is compared with the centre letter,
    // and that label may come last.
    return nameRadii(letterAt, fault) && solveMeasures(measures, fault);
}

bool ArcsCentralAnglesCheck::readRadii(const std::vector<const MSimpleLineSegment*>& segments,
                                       std::vector<const MSimpleLineSegment*>& marks,
                                       QString& fault)
{
    for (const MSimpleLineSegment* segment : segments) {
        const bool fromCentre =
            TriangleFigure::distance(segment->startPoint(), m_centre) < kOnCircle;
        const bool toCircle = std::fabs(TriangleFigure::distance(segment->endPoint(), m_centre) -
                                        m_radius) < kOnCircle;
        // A segment counts as a radius when it starts at the centre and ends on the circle, in
        // that direction. Anything else is handed on as a stroke of a right-angle bracket and must
        // pass as one in checkBrackets.
        if (fromCentre && toCircle)
            m_radii.push_back(directionOf(m_centre, segment->endPoint()));
        else
            marks.push_back(segment);
    }
    if (m_radii.size() < 3 || m_radii.size() > 5) {
        fault = QStringLiteral("%1 radii drawn").arg(m_radii.size());
        return false;
    }
    std::sort(m_radii.begin(), m_radii.end());
    for (int i = 0; i < int(m_radii.size()); ++i) {
        // Covers the wrap as well: directions 0.2 and 359.8 are far apart in the sorted list, but
        // the last wedge between them sweeps 0.4 and is refused.
        if (wedgeSweep(i) < 1) {
            fault = QStringLiteral("two radii drawn in one direction");
            return false;
        }
    }
    return true;
}

bool ArcsCentralAnglesCheck::checkBrackets(const std::vector<const MSimpleLineSegment*>& marks,
                                           QString& fault) const
{
    // A right-angle bracket stands for 90 degrees.
    for (const MSimpleLineSegment* stroke : marks) {
        // The middle of the stroke decides the wedge, since an end may touch a radius and could
        // then fall to the neighbouring wedge.
        const MPoint middle((stroke->startPoint().x + stroke->endPoint().x) / 2,
                            (stroke->startPoint().y + stroke->endPoint().y) / 2);
        const int wedge = wedgeHolding(directionOf(m_centre, middle));
        if (wedge < 0 || std::fabs(wedgeSweep(wedge) - 90) > kWholeDegrees) {
            fault = QStringLiteral("a right-angle bracket on an angle of %1 degrees")
                        .arg(wedge < 0 ? -1 : wedgeSweep(wedge));
            return false;
        }
    }
    return true;
}

bool ArcsCentralAnglesCheck::checkArcMarks(const std::vector<const MSimpleArc*>& arcs,
                                           QString& fault) const
{
    // The marked central angles are congruent.
    double marked = -1;
    for (const MSimpleArc* arc : arcs) {
        if (TriangleFigure::distance(arc->center(), m_centre) > kOnCircle ||
            arc->radius() >= m_radius) {
            fault = QStringLiteral("an arc mark that is not at the centre");
            return false;
        }
        // Arcs run counter-clockwise from their start angle to their end angle.
        const double start = arc->startAngle();
        // Halfway along the arc, for the same reason as with brackets. From 350 to 40 the turn is
        // 50 and the middle is 375; wedgeHolding normalises the difference, so a value past 360
        // does no harm.
        const int wedge = wedgeHolding(start + counterClockwise(start, arc->endAngle()) / 2);
        if (wedge < 0) {
            fault = QStringLiteral("an arc mark in no central angle");
            return false;
        }
        if (marked >= 0 && std::fabs(wedgeSweep(wedge) - marked) > kWholeDegrees) {
            fault = QStringLiteral("marked angles of %1 and %2 degrees")
                        .arg(marked)
                        .arg(wedgeSweep(wedge));
            return false;
        }
        marked = wedgeSweep(wedge);
    }
    return true;
}

bool ArcsCentralAnglesCheck::readLabel(const MLabel& label, std::vector<QChar>& letterAt,
                                       std::vector<Measure>& measures, QString& fault)
{
    const QString text = StatementReader::labelText(label).trimmed();
    MPoint at;
    if (text.isEmpty() || !TriangleFigure::labelCentre(label, at)) {
        fault = QStringLiteral("an empty label");
        return false;
    }
    const double direction = directionOf(m_centre, at);
    const bool inside = TriangleFigure::distance(at, m_centre) < m_radius;
    // A lone capital is taken as a point's letter before anything else is tried, so it is not read
    // as an expression. Being inside or outside the circle matters for letters alone: a measure
    // counts for its wedge in either place, as an arc has the measure of its central angle.
    if (text.size() == 1 && text[0].isUpper())
        return readLetter(text[0], direction, inside, letterAt, fault);
    Measure measure;
    measure.text = text;
    measure.wedge = wedgeHolding(direction);
    if (measure.wedge < 0) {
        fault = QStringLiteral("label %1 is in no central angle").arg(text);
        return false;
    }
    if (text == QLatin1String("?")) {
        // Keeps the wedge of the latest "?", while the count lets readStatement refuse a figure
        // that has more than one.
        m_unknownWedge = measure.wedge;
        ++m_unknownCount;
        return true;
    }
    const MExpression* shown = ShownExpression::onlyExpression(label.content());
    // Splits the label into a times x plus b: 3x + 15 gives a = 3 and b = 15, and a plain number
    // has a = 0.
    if (!shown || !ShownExpression::linearForm(*shown, measure.a, measure.b)) {
        fault = QStringLiteral("label %1 is no measure").arg(text);
        return false;
    }
    measures.push_back(measure);
    return true;
}

bool ArcsCentralAnglesCheck::readLetter(QChar letter, double direction, bool inside,
                                        std::vector<QChar>& letterAt, QString& fault)
{
    if (inside) {
        if (!m_centreLetter.isNull()) {
            fault = QStringLiteral("two letters inside the circle");
            return false;
        }
        m_centreLetter = letter;
        return true;
    }
    int nearest = -1;
    for (int i = 0; i < int(m_radii.size()); ++i) {
        // Picks the closest radius within reach. For radii at 30 and 60, a letter at 48 is 18 and
        // 12 degrees off and goes to the one at 60. The test for a negative index comes first so
        // that m_radii is not read at -1.
        if (angleBetweenDirections(m_radii[i], direction) < kLetterReach &&
            (nearest < 0 || angleBetweenDirections(m_radii[i], direction) <
                                angleBetweenDirections(m_radii[nearest], direction)))
            nearest = i;
    }
    // A letter whose closest radius is already taken is refused rather than passed on to the next
    // closest.
    if (nearest < 0 || !letterAt[nearest].isNull()) {
        fault = QStringLiteral("letter %1 stands by no radius of its own").arg(letter);
        return false;
    }
    letterAt[nearest] = letter;
    return true;
}

bool ArcsCentralAnglesCheck::nameRadii(const std::vector<QChar>& letterAt, QString& fault)
{
    const int n = int(m_radii.size());
    for (int i = 0; i < n; ++i) {
        if (letterAt[i].isNull())
            continue;
        // pointOf sees the letters added so far in this loop, which is how a letter used twice is
        // caught. An O is refused on a radius whatever the centre is called.
        if (letterAt[i] == QLatin1Char('O') || letterAt[i] == m_centreLetter ||
            pointOf(letterAt[i])) {
            fault = QStringLiteral("letter %1 cannot name a radius here").arg(letterAt[i]);
            return false;
        }
        m_points.push_back({letterAt[i], m_radii[i]});
    }
    // Either each radius has a letter or none has; a partly lettered figure is refused.
    if (!m_points.empty() && int(m_points.size()) != n) {
        fault = QStringLiteral("a radius without a letter");
        return false;
    }
    return true;
}

bool ArcsCentralAnglesCheck::solveMeasures(const std::vector<Measure>& measures, QString& fault)
{
    // Numbers are their drawn measures; one whole x makes every expression its drawn measure.
    for (const Measure& measure : measures) {
        const double drawn = wedgeSweep(measure.wedge);
        // Plain numbers are settled here, which also keeps the division by a below away from zero.
        if (std::fabs(measure.a) < 1e-9) {
            if (std::fabs(measure.b - drawn) > kWholeDegrees) {
                fault = QStringLiteral("%1 labels a central angle of %2 degrees")
                            .arg(measure.text)
                            .arg(drawn);
                return false;
            }
            continue;
        }
        if (!m_hasX) {
            // The first expression fixes x. The drawn angle is rounded first so that small errors
            // in the drawing do not spoil the whole-number test: 3x + 15 on an angle drawn as
            // 90.001 gives (90 - 15) / 3 = 25.
            const double x = (std::round(drawn) - measure.b) / measure.a;
            if (std::fabs(x - std::round(x)) > 1e-6) {
                fault = QStringLiteral("%1 = %2 gives x = %3, not a whole number")
                            .arg(measure.text)
                            .arg(std::round(drawn))
                            .arg(x);
                return false;
            }
            m_hasX = true;
            m_x = int(std::lround(x));
        }
        // Applies to the first expression too, now with the unrounded angle, so a drawing too far
        // from a whole degree fails even though x came out whole.
        if (std::fabs(measure.a * m_x + measure.b - drawn) > kWholeDegrees) {
            fault = QStringLiteral("x = %1 makes %2 %3, the angle drawn is %4")
                        .arg(m_x)
                        .arg(measure.text)
                        .arg(measure.a * m_x + measure.b)
                        .arg(drawn);
            return false;
        }
    }
    return true;
}

bool ArcsCentralAnglesCheck::measureOfName(const QString& typed, double& measure,
                                           QString& fault) const
{
    static const QRegularExpression angle(
        QStringLiteral("^\\[measure of angle ([A-Z])([A-Z])([A-Z])\\]$"));
    static const QRegularExpression arc(QStringLiteral("^\\[measure of arc ([A-Z]{2,3})\\]$"));
    const QString text = typed.trimmed();
    QRegularExpressionMatch match = angle.match(text);
    if (match.hasMatch()) {
        const Lettered* a = pointOf(match.captured(1)[0]);
        const Lettered* c = pointOf(match.captured(3)[0]);
        // The middle letter of the name is the vertex and must be the letter found inside the
        // circle. A figure without one cannot have its angles named.
        if (m_centreLetter.isNull() || match.captured(2)[0] != m_centreLetter) {
            fault = QStringLiteral("the angle's vertex is not the centre letter: ") + text;
            return false;
        }
        if (!a || !c || a == c) {
            fault = QStringLiteral("the angle's sides are not two radii: ") + text;
            return false;
        }
        measure = angleBetweenDirections(a->degrees, c->degrees);
        return true;
    }
    match = arc.match(text);
    if (!match.hasMatch()) {
        fault = QStringLiteral("the unknown is not the measure of an angle or arc: ") + text;
        return false;
    }
    const QString name = match.captured(1);
    const Lettered* a = pointOf(name[0]);
    // Taking the last character serves names of two and of three letters alike.
    const Lettered* b = pointOf(name[name.size() - 1]);
    if (!a || !b || a == b) {
        fault = QStringLiteral("the arc does not run between two radii: ") + text;
        return false;
    }
    const double turn = counterClockwise(a->degrees, b->degrees);
    if (name.size() == 2) {
        // Two letters mean the shorter way round: A at 30 and B at 250 make a turn of 220, so the
        // arc is 140.
        measure = std::min(turn, 360 - turn);
        return true;
    }
    const Lettered* middle = pointOf(name[1]);
    if (!middle || middle == a || middle == b) {
        fault = QStringLiteral("the arc's middle letter is no other radius: ") + text;
        return false;
    }
    // The arc runs from a to b on the side that holds the middle point.
    const bool counterClockwiseSide = counterClockwise(a->degrees, middle->degrees) < turn;
    measure = counterClockwiseSide ? turn : 360 - turn;
    if (measure < 180) {
        fault = QStringLiteral("three letters name a minor arc: ") + text;
        return false;
    }
    return true;
}

bool ArcsCentralAnglesCheck::read(const MExpQuestion& question, const MGenerator& set,
                                  QString& fault)
{
    Q_UNUSED(set);
    return readStatement(question.statement(), fault);
}

bool ArcsCentralAnglesCheck::readStatement(const MMathList& statement, QString& fault)
{
    // Cleared before anything can fail, so a refused statement does not keep the question of the
    // one before.
    m_asked = Asked::Nothing;
    const MVerticalList* lines = statement.count() == 1 && statement.itemAt(0)
                                     ? statement.itemAt(0)->verticalList()
                                     : nullptr;
    const int count = lines ? lines->count() : 0;
    // The figure is on the last line in both layouts. A count of 0 stands for a missing list and
    // is refused first, before lines is dereferenced.
    if ((count != 1 && count != 3) || !lines->lineAt(count - 1) ||
        lines->lineAt(count - 1)->count() != 1 || !lines->lineAt(count - 1)->itemAt(0)->shape()) {
        fault = QStringLiteral("the statement is not the unknown, a blank and the figure, nor "
                               "the figure alone");
        return false;
    }
    if (!readFigure(*lines->lineAt(count - 1)->itemAt(0)->shape(), fault))
        return false;
    if (count == 3) {
        // The question has to have one unknown, so a name above the figure excludes a "?" inside
        // it.
        if (m_unknownCount != 0) {
            fault = QStringLiteral("a named unknown and a \"?\" in the figure");
            return false;
        }
        if (m_points.empty()) {
            fault = QStringLiteral("the unknown is named but the radii have no letters");
            return false;
        }
        if (!measureOfName(typedText(*lines->lineAt(0)), m_expected, fault))
            return false;
        m_asked = Asked::Measure;
    } else if (m_unknownCount == 1) {
        m_expected = wedgeSweep(m_unknownWedge);
        m_asked = Asked::Measure;
    } else if (m_unknownCount == 0 && m_hasX) {
        // No "?" and no name, but a label with x in it: x itself is the answer, already solved by
        // solveMeasures, and m_expected is not used.
        m_asked = Asked::X;
    } else {
        fault = QStringLiteral("the figure asks for nothing, or for %1 things").arg(m_unknownCount);
        return false;
    }
    // At 180 the turn and 360 minus the turn are equal, so two letters would not tell one arc from
    // the other. A question for x may still have such a wedge.
    if (m_asked == Asked::Measure && std::fabs(m_expected - 180) < kWholeDegrees) {
        fault = QStringLiteral("a semicircle is asked");
        return false;
    }
    return true;
}

bool ArcsCentralAnglesCheck::isRight(const MMathList& choice) const
{
    int value = 0;
    if (!StatementReader::choiceNumber(choice, value))
        return false;
    // x is a whole number and is compared exactly. A measure comes from drawn directions, so it
    // gets the same tolerance as the labels.
    if (m_asked == Asked::X)
        return value == m_x;
    return std::fabs(value - m_expected) <= kWholeDegrees;
}

QString ArcsCentralAnglesCheck::answerFormFault(const MMathList& answer) const
{
    const QString text = StatementReader::choiceText(answer).trimmed();
    // Accepts "135°" and "135 °" but no sign or decimals, while x may be negative, as in "-4".
    // This is about the form alone; the value is left to isRight.
    static const QRegularExpression degrees(QStringLiteral("^\\d+ ?\\x{00B0}$"));
    static const QRegularExpression whole(QStringLiteral("^-?\\d+$"));
    if (m_asked == Asked::X)
        return whole.match(text).hasMatch() ? QString()
                                            : QStringLiteral("x is not a whole number: ") + text;
    return degrees.match(text).hasMatch()
               ? QString()
               : QStringLiteral("the answer is not a measure in degrees: ") + text;
}
