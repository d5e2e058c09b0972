#include "FindSideTrigCheck.h"

#include "MExpQuestion.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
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
    const double ux = a.x - vertex.x, uy = a.y - vertex.y, vx = b.x - vertex.x, vy = b.y - vertex.y;
    return std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy) * 180.0 / M_PI;
}

QString shownText(const MMathList& list)
{
    return QString::fromUtf8(list.plainText().text()).trimmed();
}

} // namespace

double FindSideTrigCheck::sideFrom(Side given, double length, double degrees, Side asked)
{
    const double a = degrees * M_PI / 180.0;
    // Each side over the hypotenuse.
    auto share = [a](Side side) {
        return side == Opposite ? std::sin(a) : side == Adjacent ? std::cos(a) : 1.0;
    };
    return length / share(given) * share(asked);
}

QString FindSideTrigCheck::tenths(double length)
{
    return QString::asprintf("%.1f", std::round(length * 10) / 10);
}

bool FindSideTrigCheck::read(const MExpQuestion& question, const MGenerator&, QString& fault)
{
    return read(question.statement(), fault);
}

bool FindSideTrigCheck::read(const MMathList& statement, QString& fault)
{
    m_expected.clear();
    const MShape* figure =
        statement.count() == 1 && statement.itemAt(0) ? statement.itemAt(0)->shape() : nullptr;
    if (!figure) {
        fault = QStringLiteral("the statement is not one figure");
        return false;
    }
    std::vector<const MSimpleLineSegment*> segments;
    std::vector<const MLabel*> labels;
    collect(*figure, segments, labels);
    MPoint corners[3];
    if (!largestClosedTriangle(longLines(segments, kShortestSide), kOnFigureLine, corners)) {
        fault = QStringLiteral("the figure is no triangle");
        return false;
    }
    int right = -1;
    for (int k = 0; k < 3; ++k) {
        if (std::fabs(angleAt(corners[k], corners[(k + 1) % 3], corners[(k + 2) % 3]) - 90) <
            kAngleTolerance)
            right = k;
    }
    if (right < 0) {
        fault = QStringLiteral("the triangle has no right angle");
        return false;
    }

    // The labels: one angle in degrees, one whole length, one x.
    static const QRegularExpression degreesForm(QStringLiteral("^(\\d+)\u00B0$"));
    static const QRegularExpression wholeForm(QStringLiteral("^\\d+$"));
    const MLabel* angleLabel = nullptr;
    const MLabel* givenLabel = nullptr;
    const MLabel* unknownLabel = nullptr;
    double degrees = 0, given = 0;
    for (const MLabel* label : labels) {
        const QString text = shownText(label->content());
        const QRegularExpressionMatch angle = degreesForm.match(text);
        const MLabel** slot = angle.hasMatch()                   ? &angleLabel
                              : wholeForm.match(text).hasMatch() ? &givenLabel
                              : text == QLatin1String("x")       ? &unknownLabel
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
            degrees = angle.captured(1).toDouble();
        else if (slot == &givenLabel)
            given = text.toDouble();
    }
    if (!angleLabel || !givenLabel || !unknownLabel) {
        fault = QStringLiteral("the angle, a side or x is not labelled");
        return false;
    }
    if (given <= 0 || degrees <= 0 || degrees >= 90) {
        fault = QStringLiteral("the labelled values make no right triangle");
        return false;
    }

    // The angle's corner: the one its label stands by, clearly farther from the right angle.
    MPoint centre;
    if (!labelCentre(*angleLabel, centre)) {
        fault = QStringLiteral("the angle's label has no box");
        return false;
    }
    int vertex = 0;
    for (int k = 1; k < 3; ++k) {
        if (distance(centre, corners[k]) < distance(centre, corners[vertex]))
            vertex = k;
    }
    if (vertex == right ||
        distance(centre, corners[right]) < distance(centre, corners[vertex]) + kClearlyNearer) {
        fault = QStringLiteral("the angle's label stands at the right angle");
        return false;
    }
    const int other = 3 - vertex - right;
    const double drawnAngle = angleAt(corners[vertex], corners[right], corners[other]);
    if (std::fabs(drawnAngle - degrees) > kAngleTolerance) {
        fault = QStringLiteral("the angle drawn measures %1, not %2").arg(drawnAngle).arg(degrees);
        return false;
    }

    // The sides by their ends, and each side label by the side it stands nearest.
    struct Segment
    {
        Side side;
        MPoint a;
        MPoint b;
    };
    const Segment sides[3] = {{Opposite, corners[right], corners[other]},
                              {Adjacent, corners[right], corners[vertex]},
                              {Hypotenuse, corners[vertex], corners[other]}};
    auto sideOfLabel = [&](const MLabel& label, Side& side) {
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
        for (int k = 0; k < 3; ++k) {
            if (k != nearest && d[k] < d[nearest] + kClearlyNearer)
                return false;
        }
        side = sides[nearest].side;
        return true;
    };
    Side givenSide = Opposite, askedSide = Opposite;
    if (!sideOfLabel(*givenLabel, givenSide) || !sideOfLabel(*unknownLabel, askedSide)) {
        fault = QStringLiteral("a side's label stands between two sides");
        return false;
    }
    if (givenSide == askedSide) {
        fault = QStringLiteral("the given length and x label one side");
        return false;
    }
    const double x = sideFrom(givenSide, given, degrees, askedSide);
    // Drawn to scale: the two labelled sides in the proportion of their lengths.
    const double drawnRatio = distance(sides[askedSide - 1].a, sides[askedSide - 1].b) /
                              distance(sides[givenSide - 1].a, sides[givenSide - 1].b);
    if (std::fabs(drawnRatio / (x / given) - 1) > kDrawnToScale) {
        fault = QStringLiteral("the figure is not drawn to the scale of its labels");
        return false;
    }
    m_expected = tenths(x);
    return true;
}

bool FindSideTrigCheck::isRight(const MMathList& choice) const
{
    return !m_expected.isEmpty() && shownText(choice) == m_expected;
}

QString FindSideTrigCheck::answerFormFault(const MMathList& answer) const
{
    static const QRegularExpression tenthsForm(QStringLiteral("^\\d+\\.\\d$"));
    const QString text = shownText(answer);
    return tenthsForm.match(text).hasMatch()
               ? QString()
               : QStringLiteral("the answer \"%1\" is not to the nearest tenth").arg(text);
}
