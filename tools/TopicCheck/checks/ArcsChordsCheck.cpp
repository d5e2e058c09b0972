/*
 * Works out the length marked x in a figure of a circle, a chord and the perpendicular from the
 * centre to it, then judges answers against it. Reading runs in a fixed order: segments are sorted
 * into kinds by where their ends lie, each label is put on the segment whose middle it is nearest,
 * and a common scale is taken from the longest label. Only then is x computed from the labelled
 * lengths and compared with its own drawn length. The first step that fails writes the fault and
 * stops the reading. A successful read leaves the result in m_expected, which isRight compares
 * with a choice.
 */
#include "ArcsChordsCheck.h"

#include "FigureLeaves.h"
#include "MExpQuestion.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleCircle.h"
#include "MSimpleLineSegment.h"
#include "ShownTenths.h"
#include "TriangleFigure.h"

#include <cmath>
#include <limits>
#include <vector>

using namespace TriangleFigure;

namespace {

// Points of the figure meet within this many drawing units.
const double kOnPoint = 2.0;
// The right-angle bracket's strokes are shorter than this; the figure's segments longer.
const double kShortestSegment = 300;
// A label must stand this much nearer its own segment's middle than any other.
const double kClearlyNearer = 10;
// Sines of angles: parallel or square within about 0.1 degree.
const double kSquare = 0.002;
// A labelled length against the drawn one at the common scale: the tenths of two rounded
// measures and a share for the scale taken from a rounded label.
const double kLabelTolerance = 0.12;
const double kLabelShare = 0.01;
// x against its drawn length: roots rounded on the way add a little more.
const double kAnswerTolerance = 0.3;

// Marks a length as not labelled. It has to be negative, because unknownFrom takes every value
// from zero up as known.
const double kNone = -1;

// Halves round away from zero, so 7.25 becomes 7.3.
double tenths(double value)
{
    return std::round(value * 10) / 10;
}

// What the list shows: its printed text, or for a styled label (which has none) its debug text,
// where a decimal shows every digit of its double.
QString shownText(const MMathList& list)
{
    const CString printed = list.text(1);
    return QString::fromUtf8((printed.isEmpty() ? list.plainText() : printed).text()).trimmed();
}

} // namespace

// Gives the asked length from the labelled ones, or NaN when they do not determine it. Roots are
// rounded to tenths before any further step, as in a calculation by hand.
double ArcsChordsCheck::unknownFrom(Kind asked, const double known[KindCount])
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A radius label takes precedence; otherwise half the diameter serves, so a diameter of 15
    // gives 7.5.
    const double r = known[Radius] >= 0     ? known[Radius]
                     : known[Diameter] >= 0 ? known[Diameter] / 2
                                            : kNone;
    const double d = known[Distance], c = known[HalfChord], b = known[Top];
    auto has = [](double v) { return v >= 0; };
    switch (asked) {
    case HalfChord:
        // The perpendicular from the centre bisects the chord, so the other half's label is
        // already the answer.
        if (has(c))
            return c;
        // With radius 10 and distance 6 this is the root of 64, which is 8. The strict comparison
        // keeps the root real and above zero.
        return has(r) && has(d) && r > d ? tenths(std::sqrt(r * r - d * d)) : nan;
    case Radius:
    case Diameter: {
        double radius = nan;
        if (has(r))
            radius = r;
        else if (has(d) && has(b))
            radius = d + b;
        else if (has(d) && has(c))
            radius = tenths(std::sqrt(d * d + c * c));
        // The diameter doubles the rounded radius: distance 3 and half chord 5 give 5.8 and so
        // 11.6, where rounding only at the end would give 11.7. A NaN radius stays NaN when
        // doubled.
        return asked == Radius ? radius : 2 * radius;
    }
    case Distance:
        if (has(r) && has(b))
            return r - b;
        return has(r) && has(c) && r > c ? tenths(std::sqrt(r * r - c * c)) : nan;
    case Top:
        if (has(r) && has(d))
            return r - d;
        return has(r) && has(c) && r > c ? r - tenths(std::sqrt(r * r - c * c)) : nan;
    default:
        return nan;
    }
}

bool ArcsChordsCheck::read(const MExpQuestion& question, const MGenerator&, QString& fault)
{
    return read(question.statement(), fault);
}

bool ArcsChordsCheck::read(const MMathList& statement, QString& fault)
{
    // Reset first, so that after a failed read isRight refuses every choice instead of judging by
    // an earlier figure.
    m_expected = -1;
    const MShape* figure =
        statement.count() == 1 && statement.itemAt(0) ? statement.itemAt(0)->shape() : nullptr;
    FigureLeaves leaves;
    if (figure)
        collectLeaves(*figure, leaves);
    const MSimpleCircle* circle = firstCircle(leaves);
    if (!circle) {
        fault = QStringLiteral("the statement is not one figure with a circle");
        return false;
    }
    const Circle drawn{circle->center(), circle->radius()};
    std::vector<Piece> pieces;
    // Points into pieces once placeLabels has run, so the vector must not grow or be reordered
    // after that.
    const Piece* asked = nullptr;
    double scale = 0;
    if (!readPieces(drawn, leaves.segments, pieces, fault) ||
        !placeLabels(drawn, leaves.labels, pieces, asked, fault) ||
        !readScale(pieces, scale, fault))
        return false;

    double known[KindCount] = {kNone, kNone, kNone, kNone, kNone};
    for (const Piece& piece : pieces) {
        if (piece.label > 0)
            known[piece.kind] = piece.label;
    }
    // asked is set here, since placeLabels succeeds only with exactly one segment marked x.
    const double x = unknownFrom(asked->kind, known);
    if (!std::isfinite(x)) {
        fault = QStringLiteral("the labelled lengths do not fix x");
        return false;
    }
    // The formula and the drawing must agree: for x = 8 the drawn length may differ by 0.3 + 0.08
    // = 0.38.
    const double drawnX = distance(asked->a, asked->b) * scale;
    if (std::fabs(drawnX - x) > kAnswerTolerance + kLabelShare * x) {
        fault = QStringLiteral("x comes to %1 but its segment measures %2").arg(x).arg(drawnX);
        return false;
    }
    // Differences and halves can carry binary noise or a further decimal, while isRight expects a
    // value in tenths.
    m_expected = tenths(x);
    return true;
}

namespace {

// The segments by their ends: the centre, on the circle, or the foot M.
enum End
{
    // The order of these values matters: readPiece sorts a segment's ends by it, centre first and
    // foot last.
    Centre,
    OnCircle,
    Foot
};

// Whatever is neither at the centre nor on the circle counts as a foot.
End endOf(const MPoint& centre, double radius, const MPoint& p)
{
    if (distance(p, centre) < kOnPoint)
        return Centre;
    return std::fabs(distance(p, centre) - radius) < kOnPoint ? OnCircle : Foot;
}

} // namespace

// Sorts one segment by its two ends. haveFoot and foot carry over from one call to the next, so
// that all segments ending at a foot must share the same one.
bool ArcsChordsCheck::readPiece(const Circle& circle, const MSimpleLineSegment& segment,
                                Piece& piece, bool& haveFoot, MPoint& foot, QString& fault)
{
    piece.a = segment.startPoint();
    piece.b = segment.endPoint();
    End ea = endOf(circle.centre, circle.radius, piece.a);
    End eb = endOf(circle.centre, circle.radius, piece.b);
    // After the swap each pair of ends has one order, so a half chord drawn from foot to circle is
    // matched by the same test as one drawn the other way.
    if (ea > eb) {
        std::swap(piece.a, piece.b);
        std::swap(ea, eb);
    }
    if (eb == Foot) {
        if (haveFoot && distance(foot, piece.b) > kOnPoint) {
            fault = QStringLiteral("segments end at two points inside the circle");
            return false;
        }
        haveFoot = true;
        foot = piece.b;
    }
    // A segment with both ends on the circle is accepted only if it passes through the centre; a
    // chord therefore has to be drawn as two halves meeting at the foot.
    if (ea == Centre && eb == OnCircle)
        piece.kind = Radius;
    else if (ea == Centre && eb == Foot)
        piece.kind = Distance;
    else if (ea == OnCircle && eb == OnCircle &&
             distanceToSegment(circle.centre, piece.a, piece.b) < kOnPoint)
        piece.kind = Diameter;
    else if (ea == OnCircle && eb == Foot)
        piece.kind = HalfChord; // or the top piece: told apart below
    else {
        fault = QStringLiteral("a segment the topic never draws");
        return false;
    }
    return true;
}

bool ArcsChordsCheck::readPieces(const Circle& circle,
                                 const std::vector<const MSimpleLineSegment*>& segments,
                                 std::vector<Piece>& pieces, QString& fault)
{
    const MPoint& o = circle.centre;
    bool haveFoot = false;
    MPoint foot;
    for (const MSimpleLineSegment* segment : segments) {
        // Leaves out the strokes of the right-angle bracket, whose ends would otherwise be taken
        // for further feet.
        if (distance(segment->startPoint(), segment->endPoint()) < kShortestSegment)
            continue;
        Piece piece;
        if (!readPiece(circle, *segment, piece, haveFoot, foot, fault))
            return false;
        pieces.push_back(piece);
    }
    // The line from centre to foot gives the direction for the tests below, so the two points must
    // lie well apart.
    if (!haveFoot || distance(foot, o) < kShortestSegment) {
        fault = QStringLiteral("no foot of a perpendicular inside the circle");
        return false;
    }
    for (Piece& piece : pieces) {
        if (piece.kind != HalfChord)
            continue;
        // Near 0 the piece runs along the line through centre and foot, near 1 it is square to it.
        // The first becomes Top, the second stays a half chord, and a slanted piece is refused.
        const double s = std::fabs(skew(o, foot, foot, piece.a));
        if (s < kSquare && distance(o, piece.a) > distance(o, foot))
            piece.kind = Top;
        else if (std::fabs(s - 1) > kSquare) {
            fault = QStringLiteral("a chord is not square to the distance from the centre");
            return false;
        }
    }
    return true;
}

bool ArcsChordsCheck::placeLabels(const Circle& circle, const std::vector<const MLabel*>& labels,
                                  std::vector<Piece>& pieces, const Piece*& asked, QString& fault)
{
    // Each label on the segment whose middle it stands nearest: a diameter's middle is the
    // centre, where the radii begin.
    int xCount = 0;
    for (const MLabel* label : labels) {
        MPoint c;
        if (!labelCentre(*label, c)) {
            fault = QStringLiteral("a label has no box");
            return false;
        }
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        label->bounds(0, 0, minX, maxX, minY, maxY, false);
        bool inside = false, outside = false;
        // The corners of the label's box must all fall on the same side of the circle.
        for (const MPoint& corner :
             {MPoint(minX, minY), MPoint(minX, maxY), MPoint(maxX, minY), MPoint(maxX, maxY)})
            (distance(corner, circle.centre) < circle.radius ? inside : outside) = true;
        if (inside && outside) {
            fault = QStringLiteral("the circle runs through a label");
            return false;
        }
        int nearest = -1;
        double best = 0, second = std::numeric_limits<double>::max();
        for (int i = 0; i < int(pieces.size()); ++i) {
            const MPoint middle((pieces[i].a.x + pieces[i].b.x) / 2,
                                (pieces[i].a.y + pieces[i].b.y) / 2);
            const double d = distance(c, middle);
            if (nearest < 0 || d < best) {
                // The former best becomes the runner-up. With a single segment, second keeps its
                // huge starting value and the label is accepted.
                second = nearest < 0 ? second : best;
                best = d;
                nearest = i;
            } else if (d < second) {
                second = d;
            }
        }
        // Distances of 40 and 45 are too close to call and are refused; 40 and 60 pass.
        if (nearest < 0 || second < best + kClearlyNearer) {
            fault = QStringLiteral("a label stands between two segments");
            return false;
        }
        Piece& piece = pieces[nearest];
        if (piece.x || piece.label >= 0) {
            fault = QStringLiteral("a segment carries two labels");
            return false;
        }
        const QString text = shownText(label->content());
        if (text == QLatin1String("x")) {
            piece.x = true;
            asked = &piece;
            ++xCount;
        } else if (!readTenths(text, piece.label) || piece.label <= 0) {
            fault = QStringLiteral("a label reads \"%1\"").arg(text);
            return false;
        }
    }
    if (xCount != 1) {
        fault = QStringLiteral("%1 segments are marked x").arg(xCount);
        return false;
    }
    return true;
}

// Finds the factor from drawing units to labelled lengths and holds every label to it. The segment
// marked x has no length to test here; read compares it later.
bool ArcsChordsCheck::readScale(const std::vector<Piece>& pieces, double& scale, QString& fault)
{
    // Drawn to scale: every label the drawn length at the scale of the longest labelled one.
    const Piece* reference = nullptr;
    for (const Piece& piece : pieces) {
        // Rounding to tenths weighs least on the longest label, so it gives the most accurate
        // scale.
        if (piece.label > 0 && (!reference || piece.label > reference->label))
            reference = &piece;
    }
    if (!reference) {
        fault = QStringLiteral("no length is labelled");
        return false;
    }
    // The divisor cannot be zero, as readPieces drops short segments. A label of 10 on 800 units
    // gives 0.0125 per unit.
    scale = reference->label / distance(reference->a, reference->b);
    for (const Piece& piece : pieces) {
        if (piece.label <= 0)
            continue;
        const double drawn = distance(piece.a, piece.b) * scale;
        // At that scale a segment of 480 units measures 6, and its label may be off by 0.12 + 0.06
        // = 0.18.
        if (std::fabs(drawn - piece.label) > kLabelTolerance + kLabelShare * piece.label) {
            fault = QStringLiteral("the label %1 stands on a segment measuring %2")
                        .arg(piece.label)
                        .arg(drawn);
            return false;
        }
    }
    return true;
}

bool ArcsChordsCheck::isRight(const MMathList& choice) const
{
    double value = 0;
    // The tiny tolerance absorbs binary noise only; a choice one tenth away is wrong.
    return m_expected >= 0 && readTenths(shownText(choice), value) &&
           std::fabs(value - m_expected) < 1e-9;
}

// Looks at the form alone and needs no figure read beforehand; an empty string means the form is
// right.
QString ArcsChordsCheck::answerFormFault(const MMathList& answer) const
{
    double value = 0;
    const QString text = shownText(answer);
    return readTenths(text, value)
               ? QString()
               : QStringLiteral("the answer \"%1\" is not a length in tenths").arg(text);
}
