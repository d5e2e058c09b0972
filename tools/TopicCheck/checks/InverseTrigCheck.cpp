/*
 * Works out the answer to an inverse-trigonometry question from its statement and compares a
 * choice with it. The directions pick the path: a line of text goes to angleOfRatioText, a figure
 * to readTriangle. On the figure path the readers run in a fixed order, because each fills parts
 * of AskedTriangle that the next relies on: corners and right angle, then the arc's corner and
 * radius, then the labels sorted by side, then the angle. A step that fails returns false with its
 * reason in fault. A successful read leaves the whole-degree answer in m_expected, which isRight
 * compares against, so read has to come first.
 */
#include "InverseTrigCheck.h"

#include "FigureLayoutCheck.h"
#include "FigureLeaves.h"
#include "MExpQuestion.h"
#include "MGenerator.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "MSimpleLineSegment.h"
#include "MarkedAngles.h"
#include "StatementReader.h"
#include "TriangleFigure.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// read compares these two texts for equality with the set's directions, so a change of wording in
// the generator has to be made here as well.
const char* const kValueDirections = "Find each angle measure to the nearest degree.";
const char* const kTriangleDirections =
    "Find the measure of the indicated angle to the nearest degree.";
// Sides are drawn hundreds of units long; brackets and arcs are far shorter.
const double kShortestSide = 200;
// Serves two tests: how closely the sides must join, and how far the arc's centre may lie from the
// corner it marks.
const double kJoinTolerance = 1.0;
const double kRightAngleTolerance = 0.01; // degrees
// Relative to the ratio of label to drawn length, so the size of the drawing does not matter.
const double kProportionTolerance = 1e-6;
// The "?" stands no further than this beyond the arc of its angle.
const double kQuestionMarkReach = 150;
// A right-angle bracket stands within this of its corner.
const double kBracketReach = 200;

double degrees(double radians)
{
    return radians * 180.0 / M_PI;
}

// Halves away from zero, as a teacher rounds.
int rounded(double x)
{
    // The angles passed in lie between 0 and 90: 36.87 becomes floor(37.37) = 37.
    return int(std::floor(x + 0.5));
}

// The unsigned angle at b between the arms to a and c, from 0 to 180 degrees. Both arms need some
// length, since their lengths are the divisor.
double angleAt(const MPoint& a, const MPoint& b, const MPoint& c)
{
    const double ux = a.x - b.x, uy = a.y - b.y, wx = c.x - b.x, wy = c.y - b.y;
    const double cosine = (ux * wx + uy * wy) / (std::hypot(ux, uy) * std::hypot(wx, wy));
    // Rounding can push the cosine of nearly parallel arms just past 1 or -1, where acos gives
    // NaN; the clamp keeps it in range.
    return degrees(std::acos(std::max(-1.0, std::min(1.0, cosine))));
}

// The index of the corner nearest the point.
int nearestCorner(const MPoint corners[3], const MPoint& p)
{
    // The comparison is strict, so on a tie the lower index stays. Some corner is returned however
    // far away p is; the caller has to test the distance itself.
    int best = 0;
    for (int i = 1; i < 3; ++i) {
        if (TriangleFigure::distance(corners[i], p) < TriangleFigure::distance(corners[best], p))
            best = i;
    }
    return best;
}

// Whether the segment passes through the box shrunk by the layout tolerance on every side
// (Liang-Barsky clipping).
bool crossesBox(const MPoint& a, const MPoint& b, const DrawnFigureItem::Box& box)
{
    // Shrinking the box lets a line graze the edge of a label without counting as a crossing.
    const double left = box.left + kFigureLayoutTolerance;
    const double right = box.right - kFigureLayoutTolerance;
    const double bottom = box.bottom + kFigureLayoutTolerance;
    const double top = box.top - kFigureLayoutTolerance;
    // A box no wider or taller than twice the tolerance has nothing left after shrinking, so no
    // line can cross it.
    if (left >= right || bottom >= top)
        return false;
    const double dx = b.x - a.x, dy = b.y - a.y;
    // One entry for each edge: the point a + t(b - a) is on the inner side of edge i exactly when
    // p[i] * t <= q[i].
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - left, right - a.x, a.y - bottom, top - a.y};
    // The part of the segment still inside, as a range of t. Starting with 0 to 1 limits the test
    // to the segment and not its endless line.
    double from = 0, to = 1;
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this edge: it is either outside for its whole length or not
        // limited by this edge. Dividing by p[i] would fail here.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        // For a segment from (0, 0) to (1200, 0) and a shrunk box from x = 580 to 620, the left
        // edge raises from to 0.483 and the right edge lowers to to 0.517; the range is not empty,
        // so the line crosses.
        const double t = q[i] / p[i];
        if (p[i] < 0)
            from = std::max(from, t);
        else
            to = std::min(to, t);
        if (from > to)
            return false;
    }
    return true;
}

// The drawn right triangle: its corners (side k joins corner k and corner k + 1 and faces corner
// k + 2), the right one, the one whose angle the arc asks for, and the arc's radius.
struct AskedTriangle
{
    MPoint corners[3];
    // Both indices stay -1 until found: readRightTriangle sets right, readMarks sets asked.
    // sideKind compares with both, so it has to be called after them.
    int right = -1;
    int asked = -1;
    double arcRadius = 0;
};

// The part side k plays, seen from the angle asked for: 0 adjacent, 1 opposite, 2 hypotenuse.
int sideKind(const AskedTriangle& t, int side)
{
    // With right = 1 and asked = 0, side 0 faces corner 2 and is adjacent, side 1 faces corner 0
    // and is opposite, side 2 faces corner 1 and is the hypotenuse.
    const int facing = (side + 2) % 3;
    return facing == t.right ? 2 : facing == t.asked ? 1 : 0;
}

// The triangle the long lines close and its right corner.
bool readRightTriangle(const FigureLeaves& leaves, AskedTriangle& t, QString& fault)
{
    const auto sides = TriangleFigure::longLines(leaves.segments, kShortestSide);
    // The count is tested first, so a fourth long line is refused even if three of the lines would
    // close a triangle.
    if (sides.size() != 3 ||
        !TriangleFigure::largestClosedTriangle(sides, kJoinTolerance, t.corners)) {
        fault = QStringLiteral("the figure's %1 long lines close no triangle").arg(sides.size());
        return false;
    }
    const MPoint* corners = t.corners;
    // A triangle has room for one right angle, so the loop need not stop at the first match.
    for (int k = 0; k < 3; ++k) {
        if (std::fabs(angleAt(corners[(k + 2) % 3], corners[k], corners[(k + 1) % 3]) - 90) <
            kRightAngleTolerance)
            t.right = k;
    }
    if (t.right < 0) {
        fault = QStringLiteral("the triangle has no right angle");
        return false;
    }
    return true;
}

// The bracket at the right corner (short segments, all near it and none elsewhere) and the one
// arc, at the acute corner asked for.
bool readMarks(const FigureLeaves& leaves, AskedTriangle& t, QString& fault)
{
    // Counts strokes near the right corner; a single one is enough for the corner to count as
    // marked.
    int bracket = 0;
    for (const MSimpleLineSegment* s : leaves.segments) {
        const MPoint a = s->startPoint(), b = s->endPoint();
        // Lines of this length are the sides, which readRightTriangle has dealt with.
        if (TriangleFigure::distance(a, b) >= kShortestSide)
            continue;
        // Both ends are tested, so a stroke that starts near the corner but runs too far from it
        // is refused too.
        if (TriangleFigure::distance(a, t.corners[t.right]) > kBracketReach ||
            TriangleFigure::distance(b, t.corners[t.right]) > kBracketReach) {
            fault = QStringLiteral("a short mark away from the right angle");
            return false;
        }
        ++bracket;
    }
    if (bracket == 0) {
        fault = QStringLiteral("the right angle is not marked");
        return false;
    }
    // Having exactly one arc is also what allows arcs[0] to be read below.
    if (leaves.arcs.size() != 1) {
        fault = QStringLiteral("%1 arcs, not the one of the angle asked for")
                    .arg(leaves.arcs.size());
        return false;
    }
    // nearestCorner names a corner even for an arc far off the triangle, so the distance test
    // below is what refuses such an arc.
    t.asked = nearestCorner(t.corners, leaves.arcs[0]->center());
    if (t.asked == t.right ||
        TriangleFigure::distance(leaves.arcs[0]->center(), t.corners[t.asked]) > kJoinTolerance) {
        fault = QStringLiteral("the arc marks no acute angle of the triangle");
        return false;
    }
    t.arcRadius = leaves.arcs[0]->radius();
    return true;
}

// Whether a "?" centred there stands away from its place inside the asked angle, just beyond
// its arc.
bool questionMarkAwayFromArc(const AskedTriangle& t, const MPoint& centre)
{
    const MPoint& vertex = t.corners[t.asked];
    const MPoint& armA = t.corners[(t.asked + 1) % 3];
    const MPoint& armB = t.corners[(t.asked + 2) % 3];
    // Inside the angle the two parts add up to the whole; outside they exceed it. For an angle of
    // 36.87 degrees, a centre on the bisector gives 18.43 + 18.43, while one 10 degrees outside an
    // arm gives 10 + 46.87, which is 20 too much.
    const double within = angleAt(armA, vertex, centre) + angleAt(centre, vertex, armB);
    // Negative when the centre lies between the vertex and the arc, which counts as misplaced just
    // as standing too far out does.
    const double beyondArc = TriangleFigure::distance(centre, vertex) - t.arcRadius;
    return std::fabs(within - angleAt(armA, vertex, armB)) > 0.5 || beyondArc < 0 ||
           beyondArc > kQuestionMarkReach;
}

// The "?" labels, counted, and the lengths by the part of the side they stand by (-1 where no
// label stands).
bool readLabels(const FigureLeaves& leaves, const AskedTriangle& t, double (&shown)[3],
                int& questionMarks, QString& fault)
{
    // The caller must hand in shown filled with -1 and questionMarks at 0, because this function
    // adds to them and does not reset them.
    const MPoint* corners = t.corners;
    for (const MLabel* label : leaves.labels) {
        const QString text = StatementReader::labelText(*label);
        MPoint centre;
        if (!TriangleFigure::labelCentre(*label, centre)) {
            fault = QStringLiteral("label %1 has no box").arg(text);
            return false;
        }
        // Each mark has to stand in the right place; that there is exactly one is tested later by
        // readTriangle.
        if (text == QLatin1String("?")) {
            ++questionMarks;
            if (questionMarkAwayFromArc(t, centre)) {
                fault = QStringLiteral("the ? stands away from the arc");
                return false;
            }
            continue;
        }
        bool ok = false;
        const double value = text.toDouble(&ok);
        // Written as !(value > 0) so that a NaN is refused too. Lengths above zero also keep -1
        // free to mean "no label" and 0 free to mean "no ratio yet" in angleFromSides.
        if (!ok || !(value > 0)) {
            fault = QStringLiteral("a label that is no length: ") + text;
            return false;
        }
        // The label belongs to the side its centre is closest to; on a tie the lower side number
        // stays.
        int side = 0;
        for (int k = 1; k < 3; ++k) {
            if (TriangleFigure::distanceToSegment(centre, corners[k], corners[(k + 1) % 3]) <
                TriangleFigure::distanceToSegment(centre, corners[side], corners[(side + 1) % 3]))
                side = k;
        }
        // Filed by the part the side plays and not by its number, so angleFromSides need not know
        // how the corners are ordered.
        const int kind = sideKind(t, side);
        if (shown[kind] >= 0) {
            fault = QStringLiteral("two labels by one side");
            return false;
        }
        shown[kind] = value;
    }
    return true;
}

// No label's print is crossed by a side or the right-angle bracket.
bool noLabelCrossed(const MShape& figure, const FigureLeaves& leaves, QString& fault)
{
    for (const DrawnFigureItem& item : drawnFigureItems(figure)) {
        if (!item.isLabel)
            continue;
        // The segments hold the sides and the bracket strokes alike, and the "?" is tested along
        // with the lengths. Arcs are not part of this test.
        for (const MSimpleLineSegment* s : leaves.segments) {
            if (crossesBox(s->startPoint(), s->endPoint(), item.ink)) {
                fault = QStringLiteral("a line crosses %1").arg(item.what);
                return false;
            }
        }
    }
    return true;
}

// The asked angle from the labelled sides, held to the figure's drawn proportions: opposite and
// hypotenuse asin, adjacent and hypotenuse acos, the two legs atan.
bool angleFromSides(const AskedTriangle& t, const double (&shown)[3], double& angle,
                    QString& fault)
{
    // Indexed by the same parts as shown, so each label can be divided by the drawn length of its
    // own side.
    double drawn[3] = {};
    for (int side = 0; side < 3; ++side)
        drawn[sideKind(t, side)] =
            TriangleFigure::distance(t.corners[side], t.corners[(side + 1) % 3]);
    int labelled = 0;
    double ratio = 0;
    for (int kind = 0; kind < 3; ++kind) {
        if (shown[kind] < 0)
            continue;
        ++labelled;
        // The first label sets the scale and later ones must match it. With sides drawn 1200, 900
        // and 1500 long, labels 4, 3 and 5 each give 1/300; a 6 on the side of 900 gives 1/150 and
        // is refused.
        const double r = shown[kind] / drawn[kind];
        if (ratio == 0)
            ratio = r;
        else if (std::fabs(r - ratio) > kProportionTolerance * ratio) {
            fault = QStringLiteral("the side labels break the drawn proportions");
            return false;
        }
    }
    const double a = shown[0], o = shown[1], h = shown[2];
    if (labelled == 3) {
        // Measured against h * h, so it works alike for small and large labels, and it is tighter
        // than the proportion test above.
        if (std::fabs(a * a + o * o - h * h) > 1e-9 * h * h) {
            fault = QStringLiteral("%1, %2 and %3 make no right triangle").arg(a).arg(o).arg(h);
            return false;
        }
        angle = degrees(std::atan(o / a));
    } else if (labelled == 2 && h < 0) {
        // With two labels exactly one entry is negative, so this branch and the next two cover
        // each possible pair.
        angle = degrees(std::atan(o / a));
    } else if (labelled == 2 && a < 0) {
        angle = degrees(std::asin(o / h));
    } else if (labelled == 2 && o < 0) {
        angle = degrees(std::acos(a / h));
    } else {
        // Reached with no label or a single one, from which no angle follows.
        fault = QStringLiteral("%1 sides labelled").arg(labelled);
        return false;
    }
    return true;
}

} // namespace

bool InverseTrigCheck::angleOfRatioText(const QString& text, int& result, QString& fault)
{
    // Anchored at both ends, with one capital letter and exactly four decimals: "sin X = 0.454"
    // and "sin x = 0.4540" both fail.
    static const QRegularExpression form(
        QStringLiteral("^(sin|cos|tan) ([A-Z]) = (\\d+\\.\\d{4})$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch()) {
        fault = QStringLiteral("the statement is no ratio's value: ") + text;
        return false;
    }
    const QString function = match.captured(1);
    const double value = match.captured(3).toDouble();
    double angle = 0;
    if (function == QLatin1String("tan")) {
        angle = degrees(std::atan(value));
    } else {
        // asin and acos give NaN above 1, which could not be turned into a whole number. The
        // pattern admits no minus sign, so there is no lower limit to test; a tangent has no upper
        // one.
        if (value > 1) {
            fault = QStringLiteral("no angle has this %1: %2").arg(function, text);
            return false;
        }
        angle = degrees(function == QLatin1String("sin") ? std::asin(value) : std::acos(value));
    }
    // Written before the value is held against it, so result may have changed even when the
    // function returns false.
    result = rounded(angle);
    // The value shown is the rounded angle's own ratio to four decimals.
    const double r = result * M_PI / 180.0;
    // The way back from the whole degree: 0.4540 gives 27, and sin 27 = 0.45399 agrees. 0.4600
    // also rounds to 27 degrees but is 0.006 away from that sine, so it is refused.
    const double exact = function == QLatin1String("sin")   ? std::sin(r)
                         : function == QLatin1String("cos") ? std::cos(r)
                                                            : std::tan(r);
    // Half a unit of the fourth decimal is the most that rounding can shift the value; the tiny
    // extra absorbs floating-point error.
    if (std::fabs(exact - value) > 0.00005 + 1e-9) {
        fault = QStringLiteral("%1 is not the ratio of %2 degrees to four decimals")
                    .arg(text)
                    .arg(result);
        return false;
    }
    return true;
}

bool InverseTrigCheck::read(const MExpQuestion& question, const MGenerator& set, QString& fault)
{
    const QString directions = QString::fromUtf8(set.topicDirections().text());
    if (directions != QLatin1String(kValueDirections) &&
        directions != QLatin1String(kTriangleDirections)) {
        fault = QStringLiteral("unknown directions: ") + directions;
        return false;
    }
    return read(question.statement(), directions == QLatin1String(kValueDirections), fault);
}

bool InverseTrigCheck::read(const MMathList& statement, bool valueForm, QString& fault)
{
    // The code below and readTriangle use itemAt(0) without testing it again, so this has to stay
    // ahead of them.
    if (statement.count() != 1 || !statement.itemAt(0)) {
        fault = QStringLiteral("the statement is not one item");
        return false;
    }
    if (!valueForm)
        return readTriangle(statement, fault);
    if (statement.itemAt(0)->shape()) {
        fault = QStringLiteral("a figure where the directions ask for a ratio's value");
        return false;
    }
    // m_expected is written directly, so after a failed read it may hold the angle of the refused
    // text; it counts only after true.
    return angleOfRatioText(StatementReader::choiceText(statement), m_expected, fault);
}

bool InverseTrigCheck::readTriangle(const MMathList& statement, QString& fault)
{
    const MShape* figure = statement.itemAt(0)->shape();
    if (!figure) {
        fault = QStringLiteral("no figure where the directions ask for a triangle");
        return false;
    }
    FigureLeaves leaves;
    collectLeaves(*figure, leaves);
    AskedTriangle triangle;
    // readMarks looks up the right corner by index, so it may run only once readRightTriangle has
    // succeeded; the short-circuit ensures that.
    if (!readRightTriangle(leaves, triangle, fault) || !readMarks(leaves, triangle, fault))
        return false;
    // -1 marks a side without a label; readLabels and angleFromSides both test the sign.
    double shown[3] = {-1, -1, -1};
    int questionMarks = 0;
    if (!readLabels(leaves, triangle, shown, questionMarks, fault) ||
        !noLabelCrossed(*figure, leaves, fault))
        return false;
    if (questionMarks != 1) {
        fault = QStringLiteral("%1 question marks, not one").arg(questionMarks);
        return false;
    }
    double angle = 0;
    if (!angleFromSides(triangle, shown, angle, fault))
        return false;
    // Set as the last step, so a refused figure leaves the earlier value in place.
    m_expected = rounded(angle);
    return true;
}

bool InverseTrigCheck::isRight(const MMathList& choice) const
{
    int value = 0;
    // The form is tested first, so "37" without its degree sign is wrong even when the number is
    // right.
    return answerFormFault(choice).isEmpty() && StatementReader::choiceNumber(choice, value) &&
           value == m_expected;
}

QString InverseTrigCheck::answerFormFault(const MMathList& answer) const
{
    // Digits followed directly by the degree sign, U+00B0: "37°" passes, "36.87°" does not.
    static const QRegularExpression form(QStringLiteral("^\\d+\\x{00B0}$"));
    const QString text = StatementReader::choiceText(answer);
    if (!form.match(text).hasMatch())
        return QStringLiteral("the answer is no whole number of degrees: ") + text;
    return QString();
}
