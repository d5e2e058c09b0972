/*
 * Works out the answer of a circle-segments question from its drawing and labels, so that a choice
 * can be compared with it. Reading runs as a chain: the statement is split into figure and text,
 * the two lines are cut into pieces and named points, labels are attached to them, and the
 * equation in x is solved and tested against the drawn lengths. A CutLines carries the pieces and
 * points along the chain, and each step relies on the order in which the previous one filled it.
 * The first step that fails writes its reason into the fault text and stops the reading. Judging a
 * choice needs a successful read first, while the test of an answer's form does not.
 */
#include "CircleSegmentsCheck.h"

#include "FigureLeaves.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleCircle.h"
#include "MSimpleLineSegment.h"
#include "MVerticalList.h"
#include "ShownExpression.h"
#include "TriangleFigure.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace TriangleFigure;

namespace {

// Points of the figure meet, and lie on the circle, within this many drawing units.
const double kOnPoint = 2.0;
// A line touches the circle when its distance from the centre is the radius within this share.
const double kTangentShare = 1e-3;
// A label stands this much nearer its own piece's middle (its own point) than any other.
const double kClearlyNearer = 10;
// A point's letter stands no farther from it than this.
const double kLetterReach = 250;
// The labelled lengths at x against the drawn ones: one scale for all, within this share.
const double kProportion = 0.01;
// Values that must be whole numbers or roots that must coincide.
const double kExact = 1e-6;

QString shownText(const MMathList& list)
{
    // The plain text stands in when the printed form comes out empty.
    const CString printed = list.text(1);
    return QString::fromUtf8((printed.isEmpty() ? list.plainText() : printed).text()).trimmed();
}

// Here t is a length in drawing units, not a fraction: from (0, 2500) toward (0, -1500), t = 1000
// gives (0, 1500). The two points must differ, since their distance is the divisor.
MPoint along(const MPoint& from, const MPoint& to, double t)
{
    const double length = distance(from, to);
    return MPoint(from.x + (to.x - from.x) * t / length, from.y + (to.y - from.y) * t / length);
}

MPoint middle(const MPoint& a, const MPoint& b)
{
    return MPoint((a.x + b.x) / 2, (a.y + b.y) / 2);
}

// The crossing of the lines through ab and cd; false for parallel lines.
bool linesCross(const MPoint& a, const MPoint& b, const MPoint& c, const MPoint& d, MPoint& out)
{
    const double rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
    const double cross = rx * sy - ry * sx;
    // Scaling the limit by both lengths makes this a bound on the sine of the angle between the
    // lines, whatever the size of the drawing.
    if (std::fabs(cross) < 1e-9 * std::hypot(rx, ry) * std::hypot(sx, sy))
        return false;
    // A fraction of ab that is not held to 0..1, so the crossing may lie beyond the drawn ends;
    // the cutting functions test where it falls.
    const double t = ((c.x - a.x) * sy - (c.y - a.y) * sx) / cross;
    out = MPoint(a.x + t * rx, a.y + t * ry);
    return true;
}

// The distances along the ray from `from` toward `to` at which its line meets the circle, nearer
// first; none when the line passes outside.
std::vector<double> circleCrossings(const MPoint& from, const MPoint& to, const MPoint& centre,
                                    double radius)
{
    const double length = distance(from, to);
    const double ux = (to.x - from.x) / length, uy = (to.y - from.y) / length;
    const double wx = from.x - centre.x, wy = from.y - centre.y;
    // The foot of the perpendicular from the centre lies at -projection along the ray. From (0,
    // 2500) toward (0, -1500) with radius 1500 about the origin, projection is -2500 and half is
    // 1500, which gives 1000 and 4000.
    const double projection = wx * ux + wy * uy;
    const double squared = wx * wx + wy * wy - projection * projection;
    const double inside = radius * radius - squared;
    // Rounding can push a touching line just below zero here, so an empty result does not by
    // itself mean that the line misses the circle.
    if (inside < 0)
        return {};
    const double half = std::sqrt(inside);
    return {-projection - half, -projection + half};
}

// (a x + b)(c x + d) into the quadratic's coefficients.
void addProduct(double sign, const CircleSegmentsCheck::Piece& p,
                const CircleSegmentsCheck::Piece& q, double coefficients[3])
{
    // The index is the power of x. Adding one side of the relation with sign 1 and the other with
    // -1 leaves a polynomial that is zero where both sides agree.
    coefficients[2] += sign * p.a * q.a;
    coefficients[1] += sign * (p.a * q.b + p.b * q.a);
    coefficients[0] += sign * p.b * q.b;
}

// Sums only the label values, as for a whole secant PB = PA + AB; the ends and the labelled flag
// of the result keep their defaults.
CircleSegmentsCheck::Piece joined(const CircleSegmentsCheck::Piece& p,
                                  const CircleSegmentsCheck::Piece& q)
{
    CircleSegmentsCheck::Piece sum;
    sum.a = p.a + q.a;
    sum.b = p.b + q.b;
    return sum;
}

} // namespace

// Brings the relation to c[2] x² + c[1] x + c[0] = 0, solves it and drops roots that leave a piece
// without length. For PT = x, PA = 4, AB = 5 the coefficients are 1, 0, -36, the roots -6 and 6,
// and only 6 remains.
std::vector<double> CircleSegmentsCheck::fittingRoots(Kind kind, const std::vector<Piece>& pieces)
{
    const std::size_t needed = kind == TangentSecant ? 3 : 4;
    // The relations below index the pieces directly, so a wrong count has to stop here.
    if (pieces.size() != needed)
        return {};
    const std::vector<Piece>& p = pieces;
    double c[3] = {0, 0, 0};
    switch (kind) {
    case Chords:
        addProduct(1, p[0], p[1], c);
        addProduct(-1, p[2], p[3], c);
        break;
    case TangentSecant:
        addProduct(1, p[0], p[0], c);
        addProduct(-1, p[1], joined(p[1], p[2]), c);
        break;
    case TwoSecants:
        addProduct(1, p[0], joined(p[0], p[1]), c);
        addProduct(-1, p[2], joined(p[2], p[3]), c);
        break;
    }
    std::vector<double> roots;
    // The x² terms can cancel: (x + 1)² = (x - 1)(x + 11) leaves -8x + 12 = 0, so x = 1.5. The
    // quadratic formula would divide by almost zero there.
    if (std::fabs(c[2]) < 1e-9) {
        // With no x left the relation holds for every x or for none. Both give an empty list,
        // which solveForX refuses because it wants exactly one root.
        if (std::fabs(c[1]) < 1e-9)
            return {};
        roots.push_back(-c[0] / c[1]);
    } else {
        // A discriminant a hair below zero counts as a double root, hence the clamp before the
        // square root.
        const double discriminant = c[1] * c[1] - 4 * c[2] * c[0];
        if (discriminant < -1e-9)
            return {};
        const double root = std::sqrt(std::max(0.0, discriminant));
        roots.push_back((-c[1] - root) / (2 * c[2]));
        // A double root is listed once, so that it still counts as a single answer.
        if (root > 1e-9)
            roots.push_back((-c[1] + root) / (2 * c[2]));
    }
    // A negative c[2] yields the larger root first: x (24 - 2x) = 64 gives 8, then 4.
    std::sort(roots.begin(), roots.end());
    std::vector<double> fitting;
    for (double x : roots) {
        bool positive = true;
        // Every piece is tested, including those whose label has no x; a length of zero is refused
        // as well.
        for (const Piece& piece : pieces)
            positive = positive && piece.a * x + piece.b > kExact;
        if (positive)
            fitting.push_back(x);
    }
    return fitting;
}

// The statement alone decides the result; the generator is not consulted.
bool CircleSegmentsCheck::read(const MExpQuestion& question, const MGenerator&, QString& fault)
{
    return read(question.statement(), fault);
}

namespace {

using Piece = CircleSegmentsCheck::Piece;

// The statement's one figure and the text of its lines, a line of text a line.
bool readStatementLines(const MMathList& statement, const MShape*& figure, QString& text,
                        QString& fault)
{
    const MVerticalList* lines = statement.count() == 1 && statement.itemAt(0)
                                     ? statement.itemAt(0)->verticalList()
                                     : nullptr;
    if (!lines) {
        fault = QStringLiteral("the statement is not a list of lines");
        return false;
    }
    for (int i = 0; i < lines->count(); ++i) {
        const MMathList& line = *lines->lineAt(i);
        for (int j = 0; j < line.count(); ++j) {
            // A notation is a small shape too, but it carries its typed form.
            const MShape* shape = line.itemAt(j)->shape();
            const QString typed = QString::fromUtf8(line.itemAt(j)->inputText().text());
            if (shape && typed.isEmpty() && !figure)
                figure = shape;
            else
                text += typed;
        }
        // The line break lets the "Find" pattern, anchored to line starts and ends, match one line
        // of the statement by itself.
        text += QLatin1Char('\n');
    }
    return true;
}

// The figure's two lines cut by the circle: the kind of figure, its pieces in the order of the
// relation, and the points a letter may name.
struct CutLines
{
    CircleSegmentsCheck::Kind kind = CircleSegmentsCheck::Chords;
    std::vector<Piece> pieces;
    std::vector<MPoint> points;
};

bool onCircle(const MSimpleCircle& circle, const MPoint& p)
{
    return std::fabs(distance(p, circle.center()) - circle.radius()) < kOnPoint;
}

// The label's value stays at zero and the piece unlabelled until matchLabels fills them in.
Piece pieceBetween(const MPoint& from, const MPoint& to)
{
    Piece p;
    p.from = from;
    p.to = to;
    return p;
}

// Two chords crossing inside the circle: EA, EB, EC, ED.
bool cutChords(const MPoint (&ends)[2][2], const MPoint& crossing, const MSimpleCircle& circle,
               CutLines& cut, QString& fault)
{
    cut.kind = CircleSegmentsCheck::Chords;
    // The first line supplies EA and EB, the second EC and ED, so each pass adds the two factors
    // of one side of the relation.
    for (int k = 0; k < 2; ++k) {
        if (!onCircle(circle, ends[k][0]) || !onCircle(circle, ends[k][1])) {
            fault = QStringLiteral("a chord does not end on the circle");
            return false;
        }
        // The crossing was computed for endless lines, so it still has to be shown to lie on both
        // drawn chords.
        if (distanceToSegment(crossing, ends[k][0], ends[k][1]) > kOnPoint) {
            fault = QStringLiteral("the chords do not cross");
            return false;
        }
        cut.pieces.push_back(pieceBetween(crossing, ends[k][0]));
        cut.pieces.push_back(pieceBetween(crossing, ends[k][1]));
        cut.points.push_back(ends[k][0]);
        cut.points.push_back(ends[k][1]);
    }
    // The shared crossing is added once, after the loop, so that one letter can name it for both
    // chords.
    cut.points.push_back(crossing);
    return true;
}

// Two lines from the outside point P to the circle: a tangent and a secant (PT, PA, AB) or two
// secants (PC, CD, PA, AB).
bool cutFromOutside(const MPoint (&ends)[2][2], const MPoint& crossing, const MSimpleCircle& circle,
                    CutLines& cut, QString& fault)
{
    const MPoint o = circle.center();
    const double radius = circle.radius();
    MPoint far[2];
    bool tangent[2] = {false, false};
    std::vector<double> crossings[2];
    for (int k = 0; k < 2; ++k) {
        // A line may be drawn in either direction; whichever end sits at the crossing is P, and
        // the other becomes the far end.
        if (distance(ends[k][0], crossing) < kOnPoint)
            far[k] = ends[k][1];
        else if (distance(ends[k][1], crossing) < kOnPoint)
            far[k] = ends[k][0];
        else {
            fault = QStringLiteral("the lines do not start at one point outside the circle");
            return false;
        }
        // For a secant the far end is B, the second crossing, so the piece from A to the far end
        // is the whole chord.
        if (!onCircle(circle, far[k])) {
            fault = QStringLiteral("a line does not end on the circle");
            return false;
        }
        const double reach = distanceToLine(o, crossing, far[k]);
        // With a radius of 1500 the line may pass up to 1.5 units nearer to or farther from the
        // centre and still count as a tangent.
        tangent[k] = std::fabs(reach - radius) < kTangentShare * radius;
        crossings[k] = circleCrossings(crossing, far[k], o, radius);
        // Tangents are exempt because rounding can leave them with no crossings; a secant needs
        // both, as its nearer one is read below.
        if (!tangent[k] && (reach > radius || crossings[k].size() != 2)) {
            fault = QStringLiteral("a line misses the circle");
            return false;
        }
    }
    // None of the three relations covers this figure.
    if (tangent[0] && tangent[1]) {
        fault = QStringLiteral("two tangents");
        return false;
    }
    cut.points.push_back(crossing);
    if (tangent[0] || tangent[1]) {
        cut.kind = CircleSegmentsCheck::TangentSecant;
        // The tangent may be either of the two lines; t is its index and s that of the secant.
        const int t = tangent[0] ? 0 : 1, s = 1 - t;
        // The nearer crossing is A, which is not an end of the drawn line and so has to be
        // computed.
        const MPoint near = along(crossing, far[s], crossings[s][0]);
        cut.pieces.push_back(pieceBetween(crossing, far[t]));
        cut.pieces.push_back(pieceBetween(crossing, near));
        cut.pieces.push_back(pieceBetween(near, far[s]));
        cut.points.push_back(far[t]);
        cut.points.push_back(near);
        cut.points.push_back(far[s]);
        return true;
    }
    cut.kind = CircleSegmentsCheck::TwoSecants;
    // Each pass adds the outer part and then the inner part, giving PC, CD, PA, AB, so that
    // fittingRoots can join each pair into a whole secant.
    for (int k = 0; k < 2; ++k) {
        const MPoint near = along(crossing, far[k], crossings[k][0]);
        cut.pieces.push_back(pieceBetween(crossing, near));
        cut.pieces.push_back(pieceBetween(near, far[k]));
        cut.points.push_back(near);
        cut.points.push_back(far[k]);
    }
    return true;
}

// The figure's two lines, cut into pieces where they cross each other and the circle.
bool cutLines(const FigureLeaves& leaves, const MSimpleCircle& circle, CutLines& cut,
              QString& fault)
{
    const MPoint o = circle.center();
    const double radius = circle.radius();
    if (leaves.segments.size() != 2 || radius <= 0) {
        fault = QStringLiteral("%1 lines beside the circle").arg(leaves.segments.size());
        return false;
    }
    MPoint ends[2][2];
    for (int k = 0; k < 2; ++k) {
        ends[k][0] = leaves.segments[k]->startPoint();
        ends[k][1] = leaves.segments[k]->endPoint();
    }
    MPoint crossing;
    if (!linesCross(ends[0][0], ends[0][1], ends[1][0], ends[1][1], crossing)) {
        fault = QStringLiteral("the two lines are parallel");
        return false;
    }
    // With a radius of 1500, a crossing less than 1498 from the centre means chords; one at the
    // circle's edge or beyond is handled as an outside point.
    if (distance(crossing, o) < radius - kOnPoint)
        return cutChords(ends, crossing, circle, cut, fault);
    return cutFromOutside(ends, crossing, circle, cut, fault);
}

// Of the places, the one nearest the label's box, with its distance and the next nearest one's;
// -1 without places. A wide label beside a line reaches toward its piece's middle with its near
// edge, hence the distance from the box.
int nearestToBox(const std::vector<MPoint>& places, int minX, int maxX, int minY, int maxY,
                 double& best, double& second)
{
    int nearest = -1;
    best = 0;
    second = std::numeric_limits<double>::max();
    for (int i = 0; i < int(places.size()); ++i) {
        const MPoint& p = places[std::size_t(i)];
        // Zero while the place lies within the box's span on this axis, so a place inside the box
        // is at distance 0.
        const double dx = p.x < minX ? minX - p.x : p.x > maxX ? p.x - maxX : 0;
        const double dy = p.y < minY ? minY - p.y : p.y > maxY ? p.y - maxY : 0;
        const double d = std::hypot(dx, dy);
        if (nearest < 0 || d < best) {
            // The first place leaves second at its huge starting value, so a lone place counts as
            // clearly nearest. Later the old best moves down to second.
            second = nearest < 0 ? second : best;
            best = d;
            nearest = i;
        } else if (d < second) {
            second = d;
        }
    }
    return nearest;
}

// Letters beside points, numbers and expressions beside pieces: each label to the one place it
// clearly stands nearest, and every piece labelled.
bool matchLabels(const std::vector<const MLabel*>& labels, CutLines& cut,
                 std::vector<QString>& letters, QString& fault)
{
    // One entry for each point, at the same index; an empty string means that no letter has
    // claimed the point yet.
    letters.assign(cut.points.size(), QString());
    static const QRegularExpression letterForm(QStringLiteral("^[A-Z]$"));
    for (const MLabel* label : labels) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        if (!label->bounds(0, 0, minX, maxX, minY, maxY, false)) {
            fault = QStringLiteral("a label has no box");
            return false;
        }
        const QString shown = shownText(label->content());
        // A single capital is a point's name; anything else, a lone small x included, has to be
        // the length of a piece.
        const bool letter = letterForm.match(shown).hasMatch();
        std::vector<MPoint> targets;
        if (letter)
            targets = cut.points;
        else
            for (const Piece& p : cut.pieces)
                targets.push_back(middle(p.from, p.to));
        double best = 0, second = 0;
        const int nearest = nearestToBox(targets, minX, maxX, minY, maxY, best, second);
        // With the nearest place 90 away, the next must be at least 100 away; at 95 the label
        // could belong to either and is refused.
        if (nearest < 0 || second < best + kClearlyNearer) {
            fault = QStringLiteral("the label \"%1\" stands between two places (%2, %3)")
                        .arg(shown)
                        .arg(best)
                        .arg(second);
            return false;
        }
        if (letter) {
            // A letter too far from its point, or a second letter for the same point, is refused
            // rather than overwriting the first.
            if (best > kLetterReach || !letters[std::size_t(nearest)].isEmpty()) {
                fault = QStringLiteral("the letter %1 names no point of its own").arg(shown);
                return false;
            }
            letters[std::size_t(nearest)] = shown;
            continue;
        }
        Piece& p = cut.pieces[std::size_t(nearest)];
        const MExpression* e = ShownExpression::onlyExpression(label->content());
        // The labelled test comes first, so a second label cannot overwrite the a and b of the
        // first. A label such as x + 18 becomes a = 1, b = 18.
        if (p.labelled || !e || !ShownExpression::linearForm(*e, p.a, p.b)) {
            fault = QStringLiteral("the label \"%1\" is no second length of a piece").arg(shown);
            return false;
        }
        p.labelled = true;
    }
    // Without this a missing label would enter the equation as a length of 0.
    for (const Piece& p : cut.pieces) {
        if (!p.labelled) {
            fault = QStringLiteral("a piece of a line has no label");
            return false;
        }
    }
    return true;
}

// The one x that makes every piece a length, at which the labels keep the drawn proportions.
bool solveForX(const CutLines& cut, double& x, QString& fault)
{
    const std::vector<double> roots = CircleSegmentsCheck::fittingRoots(cut.kind, cut.pieces);
    // No root leaves the question without an answer, and two roots, such as 4 and 8, leave it
    // ambiguous.
    if (roots.size() != 1) {
        fault = QStringLiteral("%1 values of x make every piece a length").arg(roots.size());
        return false;
    }
    x = roots[0];
    const std::vector<Piece>& pieces = cut.pieces;
    // The first piece sets the scale, in label units per drawing unit. If it is labelled 10 and
    // drawn 1200 long, a piece labelled 12 should be drawn 1440 long; drawn at 1200 it is far
    // outside the 12 units allowed.
    const double scale = (pieces[0].a * x + pieces[0].b) / distance(pieces[0].from, pieces[0].to);
    for (const Piece& p : pieces) {
        const double shown = (p.a * x + p.b) / scale;
        const double drawn = distance(p.from, p.to);
        if (std::fabs(shown - drawn) > kProportion * drawn) {
            fault = QStringLiteral("at x = %1 a piece drawn %2 long measures %3")
                        .arg(x)
                        .arg(drawn)
                        .arg(shown);
            return false;
        }
    }
    return true;
}

// The measure of the segment between the two lettered points asked for: the whole pieces lying
// between them.
bool askedMeasure(const QRegularExpressionMatch& find, const CutLines& cut,
                  const std::vector<QString>& letters, double x, double& measure, QString& fault)
{
    int lettered = 0;
    for (const QString& l : letters)
        lettered += l.isEmpty() ? 0 : 1;
    // Every point must carry a letter, even those the question does not name.
    if (lettered != int(cut.points.size())) {
        fault =
            QStringLiteral("%1 of %2 points carry letters").arg(lettered).arg(cut.points.size());
        return false;
    }
    MPoint named[2];
    for (int n = 0; n < 2; ++n) {
        // The index found in letters is used on points, which works because both lists run in
        // parallel.
        const auto at = std::find(letters.begin(), letters.end(), find.captured(n + 1));
        if (at == letters.end()) {
            fault = QStringLiteral("no point is named %1").arg(find.captured(n + 1));
            return false;
        }
        named[n] = cut.points[std::size_t(at - letters.begin())];
    }
    measure = 0;
    double covered = 0;
    for (const Piece& p : cut.pieces) {
        // A piece counts only when both its ends lie on the segment asked for. For CD on two
        // chords these are EC and ED, so labels of 6 and 24 measure 30.
        if (distanceToSegment(p.from, named[0], named[1]) < kOnPoint &&
            distanceToSegment(p.to, named[0], named[1]) < kOnPoint) {
            measure += p.a * x + p.b;
            covered += distance(p.from, p.to);
        }
    }
    // Catches two points on different lines: for A and C on separate chords no piece lies between
    // them, so covered stays 0 and the measure would be meaningless.
    if (std::fabs(covered - distance(named[0], named[1])) > 2 * kOnPoint) {
        fault = QStringLiteral("the segment asked for is not made of labelled pieces");
        return false;
    }
    return true;
}

} // namespace

bool CircleSegmentsCheck::read(const MMathList& statement, QString& fault)
{
    // Cleared before anything can fail, so that after a failed read isRight refuses every choice
    // instead of using an earlier answer.
    m_read = false;
    m_expected = -1;
    const MShape* figure = nullptr;
    QString text;
    if (!readStatementLines(statement, figure, text, fault))
        return false;
    FigureLeaves leaves;
    if (figure)
        collectLeaves(*figure, leaves);
    const MSimpleCircle* circle = firstCircle(leaves);
    if (!circle) {
        fault = QStringLiteral("the statement shows no circle");
        return false;
    }
    static const QRegularExpression findForm(
        QStringLiteral("^Find \\[measure of segment ([A-Z])([A-Z])\\]$"),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch find = findForm.match(text);
    // Whatever is left after the "Find" line is taken out is wording this check cannot interpret,
    // so it is refused; blank lines vanish in the trimming.
    const QString rest = QString(text).remove(findForm).trimmed();
    if (!rest.isEmpty()) {
        fault = QStringLiteral("the statement also says \"%1\"").arg(rest);
        return false;
    }

    CutLines cut;
    // Starting from the stored kind keeps it unchanged when the cutting fails before a kind is
    // settled. Once settled, it is stored even if a later step fails.
    cut.kind = m_kind;
    const bool wasCut = cutLines(leaves, *circle, cut, fault);
    m_kind = cut.kind;
    std::vector<QString> letters;
    // The order matters: labels need the cut pieces and points, and solving needs the labels'
    // values.
    if (!wasCut || !matchLabels(leaves.labels, cut, letters, fault) ||
        !solveForX(cut, m_x, fault))
        return false;

    if (!find.hasMatch()) {
        // Letters and a "Find" line go together: here, without the line, a lettered figure is
        // refused, and askedMeasure refuses one that lacks letters.
        if (std::any_of(letters.begin(), letters.end(),
                        [](const QString& l) { return !l.isEmpty(); })) {
            fault = QStringLiteral("a solve-for-x question names points");
            return false;
        }
        m_expected = m_x;
        m_read = true;
        return true;
    }
    double measure = 0;
    if (!askedMeasure(find, cut, letters, m_x, measure, fault))
        return false;
    m_expected = measure;
    m_read = true;
    return true;
}

bool CircleSegmentsCheck::isRight(const MMathList& choice) const
{
    const MExpression* e = ShownExpression::onlyExpression(choice);
    double value = 0;
    // The choice is compared by value, so its written form does not matter, only that it evaluates
    // to within 1e-6 of the expected number.
    return m_read && e && e->evaluate(value) && std::fabs(value - m_expected) < kExact;
}

QString CircleSegmentsCheck::answerFormFault(const MMathList& answer) const
{
    const MExpression* e = ShownExpression::onlyExpression(answer);
    double value = 0;
    // Judges the form alone and does not compare with the expected value: 7.5 fails, being 0.5
    // from a whole number, and so does an expression that cannot be evaluated.
    if (!e || !e->evaluate(value) || std::fabs(value - std::round(value)) > kExact)
        return QStringLiteral("the answer \"%1\" is not a whole number").arg(shownText(answer));
    return QString();
}
