/*
 * Recomputes the answer to a two-triangle trigonometry question from its prompt and drawn figure,
 * then judges choices against it. Reading runs from the prompt to the figure: the largest closed
 * triangle is found, then its apex and altitude, then labels are split into angles and lengths and
 * matched to corners and segments by distance. The resulting Shown goes through answerOf, which
 * rounds to the tenth between steps and leaves two accepted values in the members. isRight
 * compares with those values, so it needs a read that returned true first; answerFormFault looks
 * only at how the answer is written.
 */
#include "MultistepTrigCheck.h"

#include "FigureLeaves.h"
#include "MarkedAngles.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "ShownExpression.h"
#include "StatementReader.h"
#include "Tolerances.h"
#include "TriangleFigure.h"

#include <QRegularExpression>

#include <cmath>
#include <utility>
#include <vector>

namespace {

const char kSidePrompt[] = "Find the length of the side labeled [x]";
const char kAreaPrompt[] = "Find the area of each triangle";
// Matched as the exact end of the prompt, so the double spaces and the trailing space count.
const char kRoundingSteps[] = "Round intermediate values to the nearest tenth.  Use the rounded "
                              "values to calculate the next value.  Round your final answer to "
                              "the nearest tenth: ";
// Marks a label as an angle in readWritten; readBaseAngles then chops exactly this one character
// before parsing the number.
const QChar kDegree(0x00B0);

using TriangleFigure::distance;
using TriangleFigure::distanceToSegment;

// Rounds to one decimal, halves upward: 8.66 becomes 86.6, then 87.1 after adding 0.5, floors to
// 87 and gives 8.7.
double tenth(double value)
{
    return std::floor(value * 10 + 0.5) / 10;
}

// Which side of the line from a through b the point lies: the sign of the cross product.
double sideOf(const MPoint& a, const MPoint& b, const MPoint& p)
{
    // Only the sign matters to the caller, which compares it for two points; the size grows with
    // the lengths.
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// The unsigned angle at the first point between the directions to the other two, in degrees from 0
// to 180. Taking the absolute value makes the order of p and q irrelevant.
double angleAt(const MPoint& at, const MPoint& p, const MPoint& q)
{
    const double ux = p.x - at.x, uy = p.y - at.y, vx = q.x - at.x, vy = q.y - at.y;
    return std::fabs(std::atan2(ux * vy - uy * vx, ux * vx + uy * vy)) * 180 / M_PI;
}

struct Segment
{
    // The base vertex; b is the apex for a Side and the altitude's foot for a BasePart.
    MPoint a;
    MPoint b;
    // The base vertex it touches (0 or 1) and what it is seen from there.
    int vertex = 0;
    MultistepTrigCheck::Place place = MultistepTrigCheck::Nowhere;
};

// The triangle as drawn: its corners, the apex (an index into them) and, where the altitude
// from the apex is drawn, its foot on the base.
struct AltitudeTriangle
{
    MPoint corner[3];
    // Stays -1 until an apex is found. The base vertices are then numbered 0 and 1 as corners
    // (apex + 1) % 3 and (apex + 2) % 3; readBaseAngles and readLengths must keep the same
    // numbering, since readFigure joins their results by it.
    int apex = -1;
    // Meaningful only when hasAltitude is true.
    MPoint foot;
    bool hasAltitude = false;
};

// A label's text and where it stands.
struct Written
{
    QString text;
    MPoint at;
};

// The altitude: a long line from a corner to a point inside the opposite side, square to it.
void findAltitude(const std::vector<std::pair<MPoint, MPoint>>& lines, AltitudeTriangle& t)
{
    const MPoint* corner = t.corner;
    double longest = 0;
    for (int i = 0; i < 3; ++i)
        longest = std::max(longest, distance(corner[i], corner[(i + 1) % 3]));
    for (const auto& line : lines) {
        // The first line that passes all tests fixes the apex and ends the search. If none does,
        // apex stays -1 and readFigure turns to findLevelApex.
        for (int i = 0; i < 3 && t.apex < 0; ++i) {
            const MPoint& p = corner[(i + 1) % 3];
            const MPoint& q = corner[(i + 2) % 3];
            // A line may be drawn from either end, so both directions are tried.
            for (const auto& [from, to] : {std::make_pair(line.first, line.second),
                                           std::make_pair(line.second, line.first)}) {
                if (distance(from, corner[i]) > kSameFittedCorner ||
                    distance(from, to) < 0.1 * longest)
                    continue;
                // The foot must lie on the opposite side but away from its ends. This keeps out
                // the triangle's own sides, such as the leg of a right triangle, which is square
                // to the other leg but ends in a corner.
                if (distanceToSegment(to, p, q) > kSameFittedCorner ||
                    distance(to, p) < kSameFittedCorner || distance(to, q) < kSameFittedCorner)
                    continue;
                if (std::fabs(TriangleFigure::skew(from, to, p, q)) < 1 - 1e-6)
                    continue;
                t.apex = i;
                t.foot = to;
                t.hasAltitude = true;
            }
        }
    }
}

// Without the altitude the base is the side drawn level, the apex above it.
bool findLevelApex(AltitudeTriangle& t, QString& fault)
{
    for (int i = 0; i < 3 && t.apex < 0; ++i) {
        const MPoint& p = t.corner[(i + 1) % 3];
        const MPoint& q = t.corner[(i + 2) % 3];
        // Larger y counts as above, so a level side with its opposite corner below it does not
        // qualify.
        if (std::fabs(p.y - q.y) < kSameFittedCorner && t.corner[i].y > p.y)
            t.apex = i;
    }
    if (t.apex < 0) {
        fault = QStringLiteral("no altitude, and no side drawn level under the apex");
        return false;
    }
    return true;
}

// The labels, angles (ending in a degree sign) apart from lengths.
bool readWritten(const std::vector<const MLabel*>& labels, std::vector<Written>& lengths,
                 std::vector<Written>& angles, QString& fault)
{
    for (const MLabel* label : labels) {
        Written w{StatementReader::labelText(*label), MPoint()};
        if (!TriangleFigure::labelCentre(*label, w.at)) {
            fault = QStringLiteral("a label without a box: ") + w.text;
            return false;
        }
        (w.text.endsWith(kDegree) ? angles : lengths).push_back(w);
    }
    return true;
}

// The base angles, from the labels, each as drawn.
bool readBaseAngles(const std::vector<Written>& angles, const AltitudeTriangle& t,
                    double baseAngle[2], QString& fault)
{
    const MPoint top = t.corner[t.apex];
    const MPoint base[2] = {t.corner[(t.apex + 1) % 3], t.corner[(t.apex + 2) % 3]};
    double apexAngle = -1;
    for (const Written& w : angles) {
        bool ok = false;
        const double value = w.text.chopped(1).toDouble(&ok);
        if (!ok) {
            fault = QStringLiteral("an angle label that is no measure: ") + w.text;
            return false;
        }
        // A label belongs to the corner closest to its centre.
        int nearest = 0;
        for (int i = 1; i < 3; ++i) {
            if (distance(w.at, t.corner[i]) < distance(w.at, t.corner[nearest]))
                nearest = i;
        }
        if (nearest != t.apex) {
            // Exact comparison of coordinates works here because base holds copies of the same
            // corners.
            const bool first = t.corner[nearest].x == base[0].x && t.corner[nearest].y == base[0].y;
            baseAngle[first ? 0 : 1] = value;
        } else if (t.hasAltitude) {
            // Between the altitude and the side to one base vertex: that vertex's complement.
            const int which =
                (sideOf(top, t.foot, w.at) > 0) == (sideOf(top, t.foot, base[0]) > 0) ? 0 : 1;
            // The altitude makes a right angle with the base, so a label of 40° beside it means a
            // base angle of 50°.
            baseAngle[which] = 90 - value;
        } else {
            apexAngle = value;
        }
    }
    // Angle sum, used when just one base angle is known: an apex of 70° and a base angle of 50°
    // give 60° for the other.
    for (int i = 0; i < 2; ++i) {
        if (baseAngle[i] < 0 && apexAngle > 0 && baseAngle[1 - i] > 0)
            baseAngle[i] = 180 - apexAngle - baseAngle[1 - i];
    }
    for (int i = 0; i < 2; ++i) {
        // Written as a negated comparison so that the starting -1, a zero and a NaN are all
        // refused.
        if (!(baseAngle[i] > 0)) {
            fault = QStringLiteral("the figure does not give both base angles");
            return false;
        }
        // Derived angles are compared with the drawing as well, so a wrong apex label that was
        // used to derive one shows up here.
        const double drawn = angleAt(base[i], top, base[1 - i]);
        if (std::fabs(drawn - baseAngle[i]) > kWholeDegrees) {
            fault = QStringLiteral("a base angle labelled %1 is drawn as %2")
                        .arg(baseAngle[i])
                        .arg(drawn);
            return false;
        }
    }
    return true;
}

// Where the lengths stand: beside a side to the apex, or a part of the base; the given one and
// the unknown must touch different base vertices.
bool readLengths(const std::vector<Written>& lengths, const AltitudeTriangle& t,
                 MultistepTrigCheck::Shown& shown, int& givenVertex, QString& fault)
{
    const MPoint top = t.corner[t.apex];
    const MPoint base[2] = {t.corner[(t.apex + 1) % 3], t.corner[(t.apex + 2) % 3]};
    // Filled completely before the loop over the labels, which keeps pointers into it. Without an
    // altitude only the two sides are candidates.
    std::vector<Segment> places;
    for (int i = 0; i < 2; ++i) {
        places.push_back({base[i], top, i, MultistepTrigCheck::Side});
        if (t.hasAltitude)
            places.push_back({base[i], t.foot, i, MultistepTrigCheck::BasePart});
    }
    givenVertex = -1;
    int unknownVertex = -1;
    for (const Written& w : lengths) {
        const Segment* nearest = nullptr;
        double best = 1e300;
        for (const Segment& s : places) {
            const double d = distanceToSegment(w.at, s.a, s.b);
            if (d < best) {
                best = d;
                nearest = &s;
            }
        }
        if (!nearest) {
            fault = QStringLiteral("a length beside the base with no altitude: ") + w.text;
            return false;
        }
        if (w.text == QLatin1String("x")) {
            if (unknownVertex >= 0) {
                fault = QStringLiteral("two unknowns");
                return false;
            }
            unknownVertex = nearest->vertex;
            shown.unknownPlace = nearest->place;
            continue;
        }
        bool ok = false;
        const double value = w.text.toDouble(&ok);
        // Also refuses a second number, since givenVertex is already set by then.
        if (!ok || !(value > 0) || givenVertex >= 0) {
            fault = QStringLiteral("a length label that is not the one given length: ") + w.text;
            return false;
        }
        givenVertex = nearest->vertex;
        shown.givenPlace = nearest->place;
        shown.given = value;
    }
    if (givenVertex < 0) {
        fault = QStringLiteral("no length is given");
        return false;
    }
    // With no x written unknownVertex is still -1 and passes; that is the area question, and
    // unknownPlace stays Nowhere.
    if (unknownVertex == givenVertex) {
        fault = QStringLiteral("the unknown touches the same base vertex as the given length");
        return false;
    }
    return true;
}

} // namespace

void MultistepTrigCheck::answerOf(const Shown& s, double& answer, double& otherRounding)
{
    const double a = s.alpha * M_PI / 180, b = s.beta * M_PI / 180;
    const double g = s.given;
    // The altitude is the step shared by all cases: the given length is the adjacent leg when it
    // is a base part and the hypotenuse when it is a side. With alpha 30° and a given side of 10,
    // h is 5.
    const double h = tenth(s.givenPlace == BasePart ? g * std::tan(a) : g * std::sin(a));
    double last = 0;
    if (s.unknownPlace != Nowhere) {
        // The altitude is the opposite leg of beta in the second triangle: with h 5 and beta 45°
        // an unknown side is 7.07, rounded to 7.1.
        last = s.unknownPlace == Side ? h / std::sin(b) : h / std::tan(b);
    } else {
        const double far = tenth(h / std::tan(b));
        // The base part on the given side needs no step when it is the given length; otherwise it
        // comes from the already rounded h, as the prompt demands. A side of 10 with h 5 gives
        // 8.66, so 8.7.
        const double near = s.givenPlace == BasePart ? g : tenth(std::sqrt(g * g - h * h));
        last = (near + far) * h / 2;
    }
    answer = tenth(last);
    otherRounding = answer;
    // Sums and products of tenths may land on a half tenth, where either way is a rounding.
    const double lower = std::round(last * 10 - 0.5);
    // Floating-point noise could push an exact half either way, hence the tolerance. With near
    // 8.7, far 5 and h 5 the area is 34.25: lower is 342, and the two accepted answers are 34.2
    // and 34.3.
    if (std::fabs(last * 10 - lower - 0.5) < 1e-7) {
        answer = lower / 10;
        otherRounding = (lower + 1) / 10;
    }
}

bool MultistepTrigCheck::readFigure(const MShape& figure, Shown& shown, QString& fault)
{
    FigureLeaves leaves;
    collectLeaves(figure, leaves);
    const std::vector<std::pair<MPoint, MPoint>> lines =
        TriangleFigure::longLines(leaves.segments, 0);
    AltitudeTriangle t;
    if (!TriangleFigure::largestClosedTriangle(lines, kSameFittedCorner, t.corner)) {
        fault = QStringLiteral("the figure closes no triangle");
        return false;
    }
    // Must come before the level-side search, because a drawn altitude settles the apex even when
    // the base is tilted.
    findAltitude(lines, t);
    std::vector<Written> lengths, angles;
    if (!readWritten(leaves.labels, lengths, angles, fault))
        return false;
    if (t.apex < 0 && !findLevelApex(t, fault))
        return false;
    // Negative means not yet known, which readBaseAngles tests for.
    double baseAngle[2] = {-1, -1};
    int givenVertex = -1;
    if (!readBaseAngles(angles, t, baseAngle, fault) ||
        !readLengths(lengths, t, shown, givenVertex, fault))
        return false;
    // Both functions number the base vertices alike, so givenVertex can index the angles directly.
    shown.alpha = baseAngle[givenVertex];
    shown.beta = baseAngle[1 - givenVertex];
    return true;
}

bool MultistepTrigCheck::read(const MExpQuestion& question, const MGenerator&, QString& fault)
{
    return readQuestion(QString::fromUtf8(question.prompt().text()), question.statement(), fault);
}

bool MultistepTrigCheck::readQuestion(const QString& prompt, const MMathList& statement,
                                      QString& fault)
{
    // Only the beginning and the end of the prompt are matched; the text between them is free.
    const bool side = prompt.startsWith(QLatin1String(kSidePrompt));
    if ((!side && !prompt.startsWith(QLatin1String(kAreaPrompt))) ||
        !prompt.endsWith(QLatin1String(kRoundingSteps))) {
        fault = QStringLiteral("the prompt asks neither a side nor an area in rounded steps: ") +
                prompt;
        return false;
    }
    const MMathObject* item = statement.count() == 1 ? statement.itemAt(0) : nullptr;
    if (!item || !item->shape()) {
        fault = QStringLiteral("the statement is not a figure alone");
        return false;
    }
    Shown shown;
    if (!readFigure(*item->shape(), shown, fault))
        return false;
    // The prompt and the figure must ask the same thing, because answerOf picks side or area from
    // unknownPlace alone.
    if (side != (shown.unknownPlace != Nowhere)) {
        fault = side ? QStringLiteral("a side is asked for and no x is written")
                     : QStringLiteral("the area is asked for and an x is written");
        return false;
    }
    // Reached only when everything was read, so a failed read leaves the values of the previous
    // one in place.
    answerOf(shown, m_answer, m_otherRounding);
    return true;
}

bool MultistepTrigCheck::isRight(const MMathList& choice) const
{
    const MExpression* e = ShownExpression::onlyExpression(choice);
    double value = 0;
    if (!e || !e->evaluate(value))
        return false;
    // The tolerance covers floating-point error only; a choice one tenth off is still refused.
    return std::fabs(value - m_answer) < 1e-7 || std::fabs(value - m_otherRounding) < 1e-7;
}

QString MultistepTrigCheck::answerFormFault(const MMathList& answer) const
{
    const MMathObject* item = answer.count() == 1 ? answer.itemAt(0) : nullptr;
    if (!item || !item->expression())
        return QStringLiteral("the answer is not one number");
    const QString text = QString::fromUtf8(item->text(0).text()).simplified();
    // Accepts 7 and 7.1 but refuses 7.0, 7.10, .5 and a minus sign. The value itself is not
    // compared here.
    static const QRegularExpression tenth(QStringLiteral("^\\d+(\\.[1-9])?$"));
    return tenth.match(text).hasMatch()
               ? QString()
               : QStringLiteral("not a number to the tenth, whole without its .0: ") + text;
}
