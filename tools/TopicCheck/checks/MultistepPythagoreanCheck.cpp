#include "MultistepPythagoreanCheck.h"

#include "MExpQuestion.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPrintable.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "ShownExpression.h"
#include "Tolerances.h"
#include "TriangleFigure.h"

#include <QRegularExpression>

#include <cmath>
#include <vector>

using namespace TriangleFigure;

namespace {

const QString kPrompt = QStringLiteral(
    "Find the area of each triangle.  Round intermediate values to the nearest tenth.  Use the "
    "rounded values to calculate the next value.  Round your final answer to the nearest tenth: ");

// The sides are longer than this; brackets and other marks are shorter.
const double kShortestSide = 300;
// The altitude is longer than this.
const double kShortestAltitude = 150;
// A label stands this much nearer its own length than any other, or a reader could take it for
// another length.
const double kClearlyNearer = 20;
// Drawn angles agree within this many degrees.
const double kAngleTolerance = 0.5;

double angleAt(const MPoint& vertex, const MPoint& a, const MPoint& b)
{
    const double ux = a.x - vertex.x, uy = a.y - vertex.y, vx = b.x - vertex.x, vy = b.y - vertex.y;
    return std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy) * 180.0 / M_PI;
}

// The text a list shows on the page: its numbers as they are drawn (the debug text writes
// decimals with more digits than a page shows).
QString shownText(const MMathList& list)
{
    const MExpression* e = ShownExpression::onlyExpression(list);
    return QString::fromUtf8(e ? e->text(MPrintable::FormatAsciiMath).text() : "").trimmed();
}

// The number a label shows, read from its text as the reader sees it.
bool shownNumber(const MLabel& label, double& value)
{
    const QString text = shownText(label.content());
    if (!QRegularExpression(QStringLiteral("^\\d+(\\.\\d+)?$")).match(text).hasMatch())
        return false;
    bool ok = false;
    value = text.toDouble(&ok);
    return ok && value > 0;
}

// The leg of a right triangle from the other side and the hypotenuse, rounded as the student
// rounds it; false when the hypotenuse is not the longest.
bool otherLeg(double hypotenuse, double leg, double& out)
{
    if (!(hypotenuse > leg))
        return false;
    out = MultistepPythagoreanCheck::roundedToTenth(std::sqrt(hypotenuse * hypotenuse - leg * leg));
    return out > 0;
}

bool withinRounding(double a, double b)
{
    return std::fabs(a - b) < kRoundingSlack;
}

// A piece of the figure a label may measure: a segment between two points.
struct Piece
{
    MPoint from;
    MPoint to;
    double* value;
};

// Each label to the piece it stands clearly nearest to; the value it shows into the piece.
bool assignLabels(const std::vector<const MLabel*>& labels, std::vector<Piece>& pieces,
                  QString& fault)
{
    for (const MLabel* label : labels) {
        double value = 0;
        MPoint centre;
        if (!shownNumber(*label, value) || !labelCentre(*label, centre)) {
            fault = QStringLiteral("a label is no positive number");
            return false;
        }
        size_t nearest = 0;
        std::vector<double> d;
        for (const Piece& piece : pieces)
            d.push_back(distanceToSegment(centre, piece.from, piece.to));
        for (size_t k = 1; k < d.size(); ++k) {
            if (d[k] < d[nearest])
                nearest = k;
        }
        for (size_t k = 0; k < d.size(); ++k) {
            if (k != nearest && d[k] < d[nearest] + kClearlyNearer) {
                fault = QStringLiteral("a label stands between two lengths");
                return false;
            }
        }
        if (*pieces[nearest].value >= 0) {
            fault = QStringLiteral("one length has two labels");
            return false;
        }
        *pieces[nearest].value = value;
    }
    return true;
}

} // namespace

double MultistepPythagoreanCheck::roundedToTenth(double value)
{
    // A product of tenths that is a half in decimals may fall a hair short of it in binary; it
    // still rounds up, as it does on paper.
    return std::floor(value * 10 + 0.5 + 1e-6) / 10;
}

bool MultistepPythagoreanCheck::areaFrom(const Shown& shown, double& area, QString& fault)
{
    area = 0;
    if (shown.drawing == RightTriangle) {
        double other = 0;
        if (shown.leg <= 0 || !otherLeg(shown.hypotenuse, shown.leg, other)) {
            fault = QStringLiteral("no leg and longer hypotenuse given");
            return false;
        }
        area = roundedToTenth(shown.leg * other / 2);
    } else if (shown.drawing == IsoscelesWhole) {
        const double s = shown.equalSide, b = shown.base;
        if (b <= 0 || !(s > b / 2)) {
            fault = QStringLiteral("the equal sides do not reach over the base");
            return false;
        }
        const double h = roundedToTenth(std::sqrt(s * s - b * b / 4));
        area = roundedToTenth(b * h / 2);
    } else {
        double pA = shown.partA, pC = shown.partC, h = shown.height;
        const double sA = shown.slantedA, sC = shown.slantedC;
        if (h < 0) {
            if (sA > 0 && pA > 0 && !otherLeg(sA, pA, h)) {
                fault = QStringLiteral("a part of the base is no shorter than its side");
                return false;
            }
            if (h < 0 && sC > 0 && pC > 0 && !otherLeg(sC, pC, h)) {
                fault = QStringLiteral("a part of the base is no shorter than its side");
                return false;
            }
            // Equal slanted sides make the altitude an axis of symmetry.
            if (sA > 0 && sC > 0 && withinRounding(sA, sC) && (pA < 0) != (pC < 0)) {
                if (pA < 0)
                    pA = pC;
                else
                    pC = pA;
            }
        }
        if (h <= 0) {
            fault = QStringLiteral("the height follows from nothing shown");
            return false;
        }
        if (pA < 0 && (sA <= 0 || !otherLeg(sA, h, pA))) {
            fault = QStringLiteral("a part of the base follows from nothing shown");
            return false;
        }
        if (pC < 0 && (sC <= 0 || !otherLeg(sC, h, pC))) {
            fault = QStringLiteral("a part of the base follows from nothing shown");
            return false;
        }
        area = roundedToTenth((pA + pC) * h / 2);
    }
    if (!(area > 0)) {
        fault = QStringLiteral("the area is not positive");
        return false;
    }
    return true;
}

bool MultistepPythagoreanCheck::readFigure(const MShape& figure, Shown& shown, QString& fault)
{
    shown = Shown();
    std::vector<const MSimpleLineSegment*> segments;
    std::vector<const MLabel*> labels;
    collect(figure, segments, labels);
    MPoint corners[3];
    if (!largestClosedTriangle(longLines(segments, kShortestSide), kOnFigureLine, corners)) {
        fault = QStringLiteral("the figure is no triangle");
        return false;
    }

    // The altitude: from a corner, perpendicular onto the opposite side, its foot between the
    // side's ends.
    int apex = -1;
    MPoint foot;
    for (const MSimpleLineSegment* segment : segments) {
        for (int k = 0; k < 3 && apex < 0; ++k) {
            const MPoint& top = corners[k];
            const MPoint& a = corners[(k + 1) % 3];
            const MPoint& c = corners[(k + 2) % 3];
            MPoint from = segment->startPoint(), to = segment->endPoint();
            if (distance(to, top) < kOnFigureLine)
                std::swap(from, to);
            if (distance(from, top) >= kOnFigureLine || distance(from, to) < kShortestAltitude)
                continue;
            if (distanceToSegment(to, a, c) < kOnFigureLine && distance(to, a) > kOnFigureLine &&
                distance(to, c) > kOnFigureLine && std::fabs(skew(from, to, a, c)) > 1 - 1e-9) {
                apex = k;
                foot = to;
            }
        }
    }

    std::vector<Piece> pieces;
    if (apex >= 0) {
        shown.drawing = WithAltitude;
        const MPoint& top = corners[apex];
        const MPoint& a = corners[(apex + 1) % 3];
        const MPoint& c = corners[(apex + 2) % 3];
        pieces = {{top, a, &shown.slantedA},
                  {top, c, &shown.slantedC},
                  {a, foot, &shown.partA},
                  {foot, c, &shown.partC},
                  {top, foot, &shown.height}};
        return assignLabels(labels, pieces, fault);
    }

    // No altitude: one length per side, the side facing corner k first.
    double sides[3] = {-1, -1, -1};
    for (int k = 0; k < 3; ++k)
        pieces.push_back({corners[(k + 1) % 3], corners[(k + 2) % 3], &sides[k]});
    if (!assignLabels(labels, pieces, fault))
        return false;
    double angles[3];
    int right = -1;
    for (int k = 0; k < 3; ++k) {
        angles[k] = angleAt(corners[k], corners[(k + 1) % 3], corners[(k + 2) % 3]);
        if (std::fabs(angles[k] - 90) < kAngleTolerance)
            right = k;
    }
    if (right >= 0) {
        shown.drawing = RightTriangle;
        shown.hypotenuse = sides[right];
        for (int k = 0; k < 3; ++k) {
            if (k != right && sides[k] > 0) {
                if (shown.leg > 0) {
                    fault = QStringLiteral("both legs of the right triangle are given");
                    return false;
                }
                shown.leg = sides[k];
            }
        }
        return true;
    }
    // Isosceles: the apex is the corner between the two equal sides, the drawing symmetric.
    // Three equal labels leave the apex to the drawing.
    shown.drawing = IsoscelesWhole;
    fault = QStringLiteral("no altitude, no right angle and no two sides shown equal");
    for (int k = 0; k < 3; ++k) {
        const double s1 = sides[(k + 1) % 3], s2 = sides[(k + 2) % 3];
        if (!(s1 > 0 && sides[k] > 0 && withinRounding(s1, s2)))
            continue;
        if (std::fabs(angles[(k + 1) % 3] - angles[(k + 2) % 3]) > kAngleTolerance) {
            fault = QStringLiteral("the sides shown equal are not drawn equal");
            continue;
        }
        shown.equalSide = s1;
        shown.base = sides[k];
        fault.clear();
        return true;
    }
    return false;
}

bool MultistepPythagoreanCheck::read(const MExpQuestion& question, const MGenerator&,
                                     QString& fault)
{
    return read(QString::fromUtf8(question.prompt().text()), question.statement(), fault);
}

bool MultistepPythagoreanCheck::read(const QString& prompt, const MMathList& statement,
                                     QString& fault)
{
    if (prompt != kPrompt) {
        fault = QStringLiteral("the prompt is not the topic's directions");
        return false;
    }
    const MShape* figure =
        statement.count() == 1 && statement.itemAt(0) ? statement.itemAt(0)->shape() : nullptr;
    if (!figure) {
        fault = QStringLiteral("the statement is not one figure");
        return false;
    }
    Shown shown;
    return readFigure(*figure, shown, fault) && areaFrom(shown, m_area, fault);
}

bool MultistepPythagoreanCheck::isRight(const MMathList& choice) const
{
    const MExpression* e = ShownExpression::onlyExpression(choice);
    double value = 0;
    return e && e->evaluate(value) && withinRounding(value, m_area);
}

QString MultistepPythagoreanCheck::answerFormFault(const MMathList& answer) const
{
    const QString text = shownText(answer);
    static const QRegularExpression tenths(QStringLiteral("^\\d+(\\.[1-9])?$"));
    if (!tenths.match(text).hasMatch())
        return QStringLiteral("the answer %1 is not a number to the tenth").arg(text);
    return QString();
}
