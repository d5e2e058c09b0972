#include "ArcsChordsCheck.h"

#include "FigureLeaves.h"
#include "MExpQuestion.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleCircle.h"
#include "MSimpleLineSegment.h"
#include "TriangleFigure.h"

#include <QRegularExpression>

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

const double kNone = -1;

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

// A length the page prints in whole tenths (the drawing prints a decimal to twelve digits, so
// 9.800000000000001 reads 9.8).
bool readLength(const QString& text, double& value)
{
    static const QRegularExpression form(QStringLiteral("^\\d+(\\.\\d+)?$"));
    if (!form.match(text).hasMatch())
        return false;
    const double tenthsCount = text.toDouble() * 10;
    if (std::fabs(tenthsCount - std::round(tenthsCount)) > 1e-6)
        return false;
    value = std::round(tenthsCount) / 10;
    return true;
}

const MSimpleCircle* findCircle(const MShape& shape)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* circle = dynamic_cast<const MSimpleCircle*>(element))
            return circle;
        if (auto* inner = dynamic_cast<const MShape*>(element)) {
            if (const MSimpleCircle* found = findCircle(*inner))
                return found;
        }
    }
    return nullptr;
}

struct Piece
{
    MPoint a;
    MPoint b;
    ArcsChordsCheck::Kind kind = ArcsChordsCheck::Radius;
    double label = kNone;
    bool x = false;
};

} // namespace

double ArcsChordsCheck::unknownFrom(Kind asked, const double known[KindCount])
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double r = known[Radius] >= 0     ? known[Radius]
                     : known[Diameter] >= 0 ? known[Diameter] / 2
                                            : kNone;
    const double d = known[Distance], c = known[HalfChord], b = known[Top];
    auto has = [](double v) { return v >= 0; };
    switch (asked) {
    case HalfChord:
        if (has(c))
            return c;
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
    m_expected = -1;
    const MShape* figure =
        statement.count() == 1 && statement.itemAt(0) ? statement.itemAt(0)->shape() : nullptr;
    const MSimpleCircle* circle = figure ? findCircle(*figure) : nullptr;
    if (!circle) {
        fault = QStringLiteral("the statement is not one figure with a circle");
        return false;
    }
    const MPoint o = circle->center();
    const double radius = circle->radius();
    FigureLeaves leaves;
    collectLeaves(*figure, leaves);

    // The segments by their ends: the centre, on the circle, or the foot M.
    enum End
    {
        Centre,
        OnCircle,
        Foot
    };
    auto endOf = [&](const MPoint& p) {
        if (distance(p, o) < kOnPoint)
            return Centre;
        return std::fabs(distance(p, o) - radius) < kOnPoint ? OnCircle : Foot;
    };
    std::vector<Piece> pieces;
    bool haveFoot = false;
    MPoint foot;
    for (const MSimpleLineSegment* segment : leaves.segments) {
        Piece piece;
        piece.a = segment->startPoint();
        piece.b = segment->endPoint();
        if (distance(piece.a, piece.b) < kShortestSegment)
            continue;
        End ea = endOf(piece.a), eb = endOf(piece.b);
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
        if (ea == Centre && eb == OnCircle)
            piece.kind = Radius;
        else if (ea == Centre && eb == Foot)
            piece.kind = Distance;
        else if (ea == OnCircle && eb == OnCircle &&
                 distanceToSegment(o, piece.a, piece.b) < kOnPoint)
            piece.kind = Diameter;
        else if (ea == OnCircle && eb == Foot)
            piece.kind = HalfChord; // or the top piece: told apart below
        else {
            fault = QStringLiteral("a segment the topic never draws");
            return false;
        }
        pieces.push_back(piece);
    }
    if (!haveFoot || distance(foot, o) < kShortestSegment) {
        fault = QStringLiteral("no foot of a perpendicular inside the circle");
        return false;
    }
    for (Piece& piece : pieces) {
        if (piece.kind != HalfChord)
            continue;
        const double s = std::fabs(skew(o, foot, foot, piece.a));
        if (s < kSquare && distance(o, piece.a) > distance(o, foot))
            piece.kind = Top;
        else if (std::fabs(s - 1) > kSquare) {
            fault = QStringLiteral("a chord is not square to the distance from the centre");
            return false;
        }
    }

    // Each label on the segment whose middle it stands nearest: a diameter's middle is the
    // centre, where the radii begin.
    int xCount = 0;
    const Piece* asked = nullptr;
    for (const MLabel* label : leaves.labels) {
        MPoint c;
        if (!labelCentre(*label, c)) {
            fault = QStringLiteral("a label has no box");
            return false;
        }
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        label->bounds(0, 0, minX, maxX, minY, maxY, false);
        bool inside = false, outside = false;
        for (const MPoint& corner : {MPoint(minX, minY), MPoint(minX, maxY), MPoint(maxX, minY),
                                     MPoint(maxX, maxY)})
            (distance(corner, o) < radius ? inside : outside) = true;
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
                second = nearest < 0 ? second : best;
                best = d;
                nearest = i;
            } else if (d < second) {
                second = d;
            }
        }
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
        } else if (!readLength(text, piece.label) || piece.label <= 0) {
            fault = QStringLiteral("a label reads \"%1\"").arg(text);
            return false;
        }
    }
    if (xCount != 1) {
        fault = QStringLiteral("%1 segments are marked x").arg(xCount);
        return false;
    }

    // Drawn to scale: every label the drawn length at the scale of the longest labelled one.
    const Piece* reference = nullptr;
    for (const Piece& piece : pieces) {
        if (piece.label > 0 && (!reference || piece.label > reference->label))
            reference = &piece;
    }
    if (!reference) {
        fault = QStringLiteral("no length is labelled");
        return false;
    }
    const double scale = reference->label / distance(reference->a, reference->b);
    for (const Piece& piece : pieces) {
        if (piece.label <= 0)
            continue;
        const double drawn = distance(piece.a, piece.b) * scale;
        if (std::fabs(drawn - piece.label) > kLabelTolerance + kLabelShare * piece.label) {
            fault = QStringLiteral("the label %1 stands on a segment measuring %2")
                        .arg(piece.label)
                        .arg(drawn);
            return false;
        }
    }

    double known[KindCount] = {kNone, kNone, kNone, kNone, kNone};
    for (const Piece& piece : pieces) {
        if (piece.label > 0)
            known[piece.kind] = piece.label;
    }
    const double x = unknownFrom(asked->kind, known);
    if (!std::isfinite(x)) {
        fault = QStringLiteral("the labelled lengths do not fix x");
        return false;
    }
    const double drawnX = distance(asked->a, asked->b) * scale;
    if (std::fabs(drawnX - x) > kAnswerTolerance + kLabelShare * x) {
        fault = QStringLiteral("x comes to %1 but its segment measures %2").arg(x).arg(drawnX);
        return false;
    }
    m_expected = tenths(x);
    return true;
}

bool ArcsChordsCheck::isRight(const MMathList& choice) const
{
    double value = 0;
    return m_expected >= 0 && readLength(shownText(choice), value) &&
           std::fabs(value - m_expected) < 1e-9;
}

QString ArcsChordsCheck::answerFormFault(const MMathList& answer) const
{
    double value = 0;
    const QString text = shownText(answer);
    return readLength(text, value)
               ? QString()
               : QStringLiteral("the answer \"%1\" is not a length in tenths").arg(text);
}
