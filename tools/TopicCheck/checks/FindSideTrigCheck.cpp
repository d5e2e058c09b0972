/*
 * Solves a one-figure right-triangle question from the figure itself and judges answers against
 * that result. The read call finds the right corner, sorts the three labels into angle, given
 * length and x, ties each to a corner or side by its distance, and works out x by sine and cosine.
 * The result is kept as text in m_expected, which isRight compares with a choice, so a read has to
 * succeed before isRight can accept anything. The first step that fails ends the read with a fault
 * text.
 */
#include "FindSideTrigCheck.h"

#include "MExpQuestion.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "OneFigureStatement.h"
#include "Tolerances.h"
#include "TriangleFigure.h"

#include <QRegularExpression>

#include <cmath>
#include <vector>

using namespace TriangleFigure;

namespace {

// The right-angle bracket's strokes are shorter than this; the triangle's sides are longer.
const double kShortestSide = 250;
// A label must stand this much nearer its own side than any other, and the angle's label this
// much nearer its corner than the right angle.
const double kClearlyNearer = 20;
// The drawn right angle and labelled angle, in degrees.
const double kAngleTolerance = 0.1;

double angleAt(const MPoint& vertex, const MPoint& a, const MPoint& b)
{
    // The arctangent of cross product over dot product gives 0 to 180 degrees whichever way round
    // a and b are passed, and stays accurate near 0 and 180, where an arccosine would not.
    const double ux = a.x - vertex.x, uy = a.y - vertex.y, vx = b.x - vertex.x, vy = b.y - vertex.y;
    return std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy) * 180.0 / M_PI;
}

QString shownText(const MMathList& list)
{
    return QString::fromUtf8(list.plainText().text()).trimmed();
}

using Side = FindSideTrigCheck::Side;

// The triangle the long lines close and its right corner.
bool readRightTriangle(const std::vector<const MSimpleLineSegment*>& segments, MPoint (&corners)[3],
                       int& right, QString& fault)
{
    if (!largestClosedTriangle(longLines(segments, kShortestSide), kOnFigureLine, corners)) {
        fault = QStringLiteral("the figure is no triangle");
        return false;
    }
    // Stays -1 unless a corner measures within kAngleTolerance of 90 degrees, so 89.95 passes and
    // 89.8 does not.
    right = -1;
    for (int k = 0; k < 3; ++k) {
        if (std::fabs(angleAt(corners[k], corners[(k + 1) % 3], corners[(k + 2) % 3]) - 90) <
            kAngleTolerance)
            right = k;
    }
    if (right < 0) {
        fault = QStringLiteral("the triangle has no right angle");
        return false;
    }
    return true;
}

// The figure's labels: one angle in degrees, one whole length, one x.
struct ShownLabels
{
    // Borrowed from the list given to readLabels; null means that kind of label has not been met
    // yet.
    const MLabel* angle = nullptr;
    const MLabel* given = nullptr;
    const MLabel* unknown = nullptr;
    double degrees = 0;
    double length = 0;
};

bool readLabels(const std::vector<const MLabel*>& labels, ShownLabels& shown, QString& fault)
{
    static const QRegularExpression degreesForm(QStringLiteral("^(\\d+)\u00B0$"));
    static const QRegularExpression wholeForm(QStringLiteral("^\\d+$"));
    for (const MLabel* label : labels) {
        const QString text = shownText(label->content());
        const QRegularExpressionMatch angle = degreesForm.match(text);
        // The text alone picks the slot: "35°" is the angle, "12" the given length, "x" the
        // unknown. Anything else, such as "12.5" or an empty label, gets no slot and fails the
        // read.
        const MLabel** slot = angle.hasMatch()                   ? &shown.angle
                              : wholeForm.match(text).hasMatch() ? &shown.given
                              : text == QLatin1String("x")       ? &shown.unknown
                                                                 : nullptr;
        if (!slot) {
            fault = QStringLiteral("a label reads \"%1\"").arg(text);
            return false;
        }
        if (*slot) {
            fault = QStringLiteral("two labels of one kind");
            return false;
        }
        *slot = label;
        if (angle.hasMatch())
            shown.degrees = angle.captured(1).toDouble();
        else if (slot == &shown.given)
            shown.length = text.toDouble();
    }
    // Together with the refusal of duplicates above, this leaves exactly one label of each kind,
    // so callers may dereference all three pointers after a true return.
    if (!shown.angle || !shown.given || !shown.unknown) {
        fault = QStringLiteral("the angle, a side or x is not labelled");
        return false;
    }
    // The patterns let "0" and "90°" through; sideFrom needs an acute angle and a positive length,
    // or its division loses its meaning.
    if (shown.length <= 0 || shown.degrees <= 0 || shown.degrees >= 90) {
        fault = QStringLiteral("the labelled values make no right triangle");
        return false;
    }
    return true;
}

// The angle's corner: the one its label stands by, clearly farther from the right angle, drawn
// at the degrees the label shows.
bool readAngleCorner(const MLabel& angleLabel, double degrees, const MPoint (&corners)[3],
                     int right, int& vertex, QString& fault)
{
    MPoint centre;
    if (!labelCentre(angleLabel, centre)) {
        fault = QStringLiteral("the angle's label has no box");
        return false;
    }
    vertex = 0;
    for (int k = 1; k < 3; ++k) {
        if (distance(centre, corners[k]) < distance(centre, corners[vertex]))
            vertex = k;
    }
    // Being nearest is not enough: with the label 100 from its corner, the right angle must be at
    // least 120 away.
    if (vertex == right ||
        distance(centre, corners[right]) < distance(centre, corners[vertex]) + kClearlyNearer) {
        fault = QStringLiteral("the angle's label stands at the right angle");
        return false;
    }
    // The corner indices 0, 1 and 2 add up to 3, so right 0 and vertex 2 leave 1. This holds only
    // because vertex equal to right was refused above.
    const int other = 3 - vertex - right;
    const double drawnAngle = angleAt(corners[vertex], corners[right], corners[other]);
    if (std::fabs(drawnAngle - degrees) > kAngleTolerance) {
        fault = QStringLiteral("the angle drawn measures %1, not %2").arg(drawnAngle).arg(degrees);
        return false;
    }
    return true;
}

// A side by its ends.
struct Segment
{
    Side side;
    MPoint a;
    MPoint b;
};

// The side a label stands nearest, clearly; false when it stands between two.
bool sideOfLabel(const MLabel& label, const Segment (&sides)[3], Side& side)
{
    MPoint c;
    if (!labelCentre(label, c))
        return false;
    int nearest = 0;
    double d[3];
    for (int k = 0; k < 3; ++k) {
        d[k] = distanceToSegment(c, sides[k].a, sides[k].b);
        if (d[k] < d[nearest])
            nearest = k;
    }
    // Runs after all distances are known, since the nearest side may be the last one. Distances
    // 100, 115 and 300 are refused because 115 is less than 120.
    for (int k = 0; k < 3; ++k) {
        if (k != nearest && d[k] < d[nearest] + kClearlyNearer)
            return false;
    }
    side = sides[nearest].side;
    return true;
}

} // namespace

double FindSideTrigCheck::sideFrom(Side given, double length, double degrees, Side asked)
{
    const double a = degrees * M_PI / 180.0;
    // Each side over the hypotenuse.
    auto share = [a](Side side) {
        return side == Opposite ? std::sin(a) : side == Adjacent ? std::cos(a) : 1.0;
    };
    // Dividing by the given side's share yields the hypotenuse, and multiplying by the asked share
    // yields the side. An opposite side of 5 at 30 degrees gives a hypotenuse of 5 / 0.5 * 1 = 10.
    return length / share(given) * share(asked);
}

QString FindSideTrigCheck::tenths(double length)
{
    // Rounding before formatting sends exact halves away from zero: 12.25 becomes 12.3, where
    // "%.1f" alone would usually print 12.2.
    return QString::asprintf("%.1f", std::round(length * 10) / 10);
}

bool FindSideTrigCheck::read(const MExpQuestion& question, const MGenerator&, QString& fault)
{
    return read(question.statement(), fault);
}

bool FindSideTrigCheck::read(const MMathList& statement, QString& fault)
{
    // Cleared first, so a failed read leaves no answer from an earlier question and isRight
    // refuses every choice.
    m_expected.clear();
    OneFigureStatement figure;
    if (!readOneFigureStatement(statement, figure, fault))
        return false;
    const std::vector<const MSimpleLineSegment*>& segments = figure.segments;
    const std::vector<const MLabel*>& labels = figure.labels;
    MPoint corners[3];
    int right = -1, vertex = 0;
    ShownLabels shown;
    // The order matters: readAngleCorner needs the corners and right index from the first call and
    // the non-null angle label from the second.
    if (!readRightTriangle(segments, corners, right, fault) || !readLabels(labels, shown, fault) ||
        !readAngleCorner(*shown.angle, shown.degrees, corners, right, vertex, fault))
        return false;

    // The sides by their ends, and each side label by the side it stands nearest.
    const int other = 3 - vertex - right;
    // The scale test below indexes this array with a Side value minus one, so the entries must
    // stay in the order of those values.
    const Segment sides[3] = {{Opposite, corners[right], corners[other]},
                              {Adjacent, corners[right], corners[vertex]},
                              {Hypotenuse, corners[vertex], corners[other]}};
    Side givenSide = Opposite, askedSide = Opposite;
    if (!sideOfLabel(*shown.given, sides, givenSide) ||
        !sideOfLabel(*shown.unknown, sides, askedSide)) {
        fault = QStringLiteral("a side's label stands between two sides");
        return false;
    }
    if (givenSide == askedSide) {
        fault = QStringLiteral("the given length and x label one side");
        return false;
    }
    const double given = shown.length;
    const double x = sideFrom(givenSide, given, shown.degrees, askedSide);
    // Drawn to scale: the two labelled sides in the proportion of their lengths.
    const double drawnRatio = distance(sides[askedSide - 1].a, sides[askedSide - 1].b) /
                              distance(sides[givenSide - 1].a, sides[givenSide - 1].b);
    // Compares proportions, so the figure's units cancel out. For a given 5 and x of 10, the asked
    // side must be drawn about twice as long as the given one.
    if (std::fabs(drawnRatio / (x / given) - 1) > kDrawnToScale) {
        fault = QStringLiteral("the figure is not drawn to the scale of its labels");
        return false;
    }
    m_expected = tenths(x);
    return true;
}

bool FindSideTrigCheck::isRight(const MMathList& choice) const
{
    // A comparison of text, not of numbers: with "7.0" expected, a choice reading "7" is not
    // right.
    return !m_expected.isEmpty() && shownText(choice) == m_expected;
}

QString FindSideTrigCheck::answerFormFault(const MMathList& answer) const
{
    // Looks at the form only, not the value: "7.0" passes, while "7", "7.25" and "-7.0" are
    // reported.
    static const QRegularExpression tenthsForm(QStringLiteral("^\\d+\\.\\d$"));
    const QString text = shownText(answer);
    return tenthsForm.match(text).hasMatch()
               ? QString()
               : QStringLiteral("the answer \"%1\" is not to the nearest tenth").arg(text);
}
