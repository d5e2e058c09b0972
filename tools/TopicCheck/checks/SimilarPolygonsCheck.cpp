/*
 * Works out the answer to a question about two polygons from its figure and labels, then compares
 * choices with it. Reading goes from the statement to the two polygons, whose sides, angles and
 * labels are gathered in m_shapes. From there it either solves for the one unknown side or judges
 * similarity and looks for a scale factor. These steps try the ways of matching the sides of one
 * polygon to those of the other, and keep their results in members. isRight and answerFormFault go
 * by those members, so they need a read that returned true first.
 */
#include "SimilarPolygonsCheck.h"

#include "Distances.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPolygon.h"
#include "MShape.h"
#include "MVerticalList.h"
#include "MarkedAngles.h"
#include "ShownExpression.h"
#include "ShownTenths.h"
#include "StatementReader.h"
#include "Tolerances.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

using ShownExpression::linearForm;

// In drawing units: side ends closer than this count as one corner.
constexpr double kEndTolerance = 1.0;
// Corresponding drawn angles of a similar pair.
constexpr double kSameAngle = 0.5;
// Each label is rounded to a tenth of its measure times the scale number.
constexpr double kScaleSpread = 0.04;

// The angle at the first point in degrees, from 0 to 180, by atan2 of the cross and dot products.
// It needs no division by the lengths. The sign is dropped, so the order of p and q does not
// matter and a corner that turns inwards gives the smaller of its two angles.
double angleBetween(const MPoint& at, const MPoint& p, const MPoint& q)
{
    const double ax = p.x - at.x, ay = p.y - at.y, bx = q.x - at.x, by = q.y - at.y;
    return std::fabs(std::atan2(ax * by - ay * bx, ax * bx + ay * by)) * 180 / M_PI;
}

// A tenth as a whole number of tenths.
qint64 tenths(double value)
{
    // Rounds instead of truncating, as a decimal such as 2.3 has no exact double and its product
    // with 10 could fall just short of 23. Ratios can then be compared exactly in whole numbers.
    return qint64(std::llround(value * 10));
}

// Side i of the first polygon goes to side map(i) of the second.
struct Correspondence
{
    // start is the side of the second polygon that side 0 goes to; direction is 1 or -1, the way
    // round from there.
    int start = 0;
    int direction = 1;
    int n = 0;
    // The remainder can be negative when going backwards, hence the added n. With n = 4, start = 1
    // and direction = -1, sides 0 to 3 go to 1, 0, 3, 2. A corner is numbered by the lower of its
    // two sides, as in Shape::angles. Backwards that is the side i + 1 goes to: sides 1 and 0 meet
    // at corner 0.
    int side(int i) const { return ((start + direction * i) % n + n) % n; }
    // The corner between sides i and i + 1.
    int corner(int i) const { return direction == 1 ? side(i) : side(i + 1); }
};

// All 2n ways to lay one polygon's sides on the other's in order, 6 for triangles and 8 for
// quadrilaterals. Symmetric shapes can fit under several of them, so callers must not take the
// first fit for the only one.
std::vector<Correspondence> correspondences(int n)
{
    std::vector<Correspondence> all;
    for (int start = 0; start < n; ++start) {
        for (int direction : {1, -1})
            all.push_back({start, direction, n});
    }
    return all;
}

bool sameAngles(const SimilarPolygonsCheck::Shape& p, const SimilarPolygonsCheck::Shape& q,
                const Correspondence& c)
{
    // Both polygons must have the same number of sides, which read makes sure of before any
    // correspondence is tried.
    for (size_t i = 0; i < p.angles.size(); ++i) {
        if (std::fabs(p.angles[i] - q.angles[c.corner(int(i))]) > kSameAngle)
            return false;
    }
    return true;
}

// The second drawn as a scaled copy of the first under the correspondence.
bool drawnSimilar(const SimilarPolygonsCheck::Shape& p, const SimilarPolygonsCheck::Shape& q,
                  const Correspondence& c)
{
    // Equal angles alone are not enough: a 2 by 1 and a 3 by 1 rectangle share all of theirs. So
    // every drawn side must also keep the ratio of the first pair to within a thousandth, for a
    // ratio of 1.5 from 1.4985 to 1.5015.
    if (!sameAngles(p, q, c))
        return false;
    const double ratio = q.sides[c.side(0)].length / p.sides[0].length;
    for (size_t i = 0; i < p.sides.size(); ++i) {
        if (std::fabs(q.sides[c.side(int(i))].length / p.sides[i].length - ratio) > 1e-3 * ratio)
            return false;
    }
    return true;
}

using Shape = SimilarPolygonsCheck::Shape;
using Side = SimilarPolygonsCheck::Side;

// The sides in order round the polygon, from their drawn ends, and its corners: corner i starts
// side i.
bool orderSides(const MPolygon& polygon, std::vector<const MLineSegment*>& ordered,
                std::vector<MPoint>& corners, QString& fault)
{
    // Walks from side 1 to whichever unused side touches the last corner, so the sides may be
    // stored in any order and drawn in either direction. Sides are numbered from 1 in MPolygon but
    // from 0 in ordered. Afterwards ordered[i] runs from corners[i] to the next corner, which the
    // later steps rely on.
    const int n = polygon.sideCount();
    ordered = {polygon.side(1)};
    corners = {ordered[0]->startPoint(), ordered[0]->endPoint()};
    while (int(ordered.size()) < n) {
        const MLineSegment* next = nullptr;
        for (int i = 1; i <= n && !next; ++i) {
            const MLineSegment* s = polygon.side(i);
            // Without this the side just placed would match again at its own end and the walk
            // would turn back.
            if (std::find(ordered.begin(), ordered.end(), s) != ordered.end())
                continue;
            if (distance(s->startPoint(), corners.back()) < kEndTolerance) {
                corners.push_back(s->endPoint());
                // A side that meets the corner with its start is walked forwards; one that meets
                // it with its end, below, is walked backwards and adds its start as the next
                // corner.
                next = s;
            } else if (distance(s->endPoint(), corners.back()) < kEndTolerance) {
                corners.push_back(s->startPoint());
                next = s;
            }
        }
        if (!next) {
            fault = QStringLiteral("a polygon's sides do not join");
            return false;
        }
        ordered.push_back(next);
    }
    if (distance(corners.back(), corners.front()) > kEndTolerance) {
        fault = QStringLiteral("a polygon does not close");
        return false;
    }
    // The last corner repeats the first, so dropping it leaves as many corners as sides.
    corners.pop_back();
    return true;
}

// Each side's drawn length and its one label: a number, "?" or a form a x + b.
bool readSides(const std::vector<const MLineSegment*>& ordered, const std::vector<MPoint>& corners,
               Shape& into, QString& fault)
{
    // A side without a label is allowed: it keeps its drawn length and has neither a number nor an
    // unknown.
    const int n = int(corners.size());
    into.sides.clear();
    for (int i = 0; i < n; ++i) {
        Side side;
        side.length = distance(corners[i], corners[(i + 1) % n]);
        const MLineSegment* segment = ordered[i];
        int labels = 0;
        for (int k = 0; k < segment->count(); ++k) {
            auto* label = dynamic_cast<const MLabel*>(segment->elementAt(k));
            if (!label)
                continue;
            ++labels;
            const QString text = StatementReader::labelText(*label).trimmed();
            const MMathList& content = label->content();
            // Only a label that holds a single item can be read as an expression.
            const MExpression* e = content.count() == 1 && content.itemAt(0)
                                       ? content.itemAt(0)->expression()
                                       : nullptr;
            double tenths = 0;
            // The order decides the case: a plain number first, then "?", then a form in x. The
            // form must have a slope other than 0, because findUnknown divides by it.
            if (readTenths(text, tenths)) {
                side.number = tenths;
            } else if (text == QLatin1String("?")) {
                side.missing = true;
            } else if (e && linearForm(*e, side.a, side.b) && std::fabs(side.a) > 1e-9) {
                side.linear = true;
            } else {
                fault = QStringLiteral("a side's label reads \"%1\"").arg(text);
                return false;
            }
        }
        // Checked after the loop, so a second label is a fault even when both can be read.
        if (labels > 1) {
            fault = QStringLiteral("a side carries %1 labels").arg(labels);
            return false;
        }
        into.sides.push_back(side);
    }
    return true;
}

// Labels of the polygon itself: its letter or an angle measure, which must read the angle drawn
// at the nearest corner.
bool readPolygonLabels(const MPolygon& polygon, const std::vector<MPoint>& corners, Shape& into,
                       QString& fault)
{
    // The angles must have been filled in before this runs, since a measure is compared with the
    // drawn angle.
    static const QRegularExpression degrees(QStringLiteral("^(\\d+)\\s*\u00B0$"));
    const int n = int(corners.size());
    for (int k = 0; k < polygon.count(); ++k) {
        auto* label = dynamic_cast<const MLabel*>(polygon.elementAt(k));
        if (!label)
            continue;
        const QString text = StatementReader::labelText(*label).trimmed();
        if (text == QLatin1String("A") || text == QLatin1String("B")) {
            if (!into.letter.isEmpty()) {
                fault = QStringLiteral("a polygon carries two letters");
                return false;
            }
            into.letter = text;
            continue;
        }
        const QRegularExpressionMatch match = degrees.match(text);
        MarkedAngles::Point centre;
        if (!match.hasMatch() || !MarkedAngles::labelCentre(*label, centre)) {
            fault = QStringLiteral("a polygon's label reads \"%1\"").arg(text);
            return false;
        }
        // A reader takes a measure for the angle at the corner nearest to it.
        int nearest = 0;
        for (int c = 1; c < n; ++c) {
            // The comparison is strict, so at equal distance the corner with the lower index is
            // kept.
            if (label->boxDistance(corners[c]) < label->boxDistance(corners[nearest]))
                nearest = c;
        }
        // Corner c lies between sides c - 1 and c.
        const double drawn = into.angles[(nearest + n - 1) % n];
        if (std::fabs(drawn - match.captured(1).toDouble()) > kWholeDegreesOfPolygons) {
            fault = QStringLiteral("the angle %1 is drawn as %2").arg(text).arg(drawn);
            return false;
        }
    }
    return true;
}

// Drawn to the scale of its own numbers.
bool drawnToScale(const Shape& shape, QString& fault)
{
    // Compares drawn units per labelled unit. Sides of 300 and 400 labelled 3 and 4 both give 100.
    // Drawn as 300 and 450 they give 100 and 112.5, more than the 4 percent allowed. With fewer
    // than two numbers there is nothing to compare and the shape passes.
    double low = 1e300, high = 0;
    for (const Side& side : shape.sides) {
        if (!side.number)
            continue;
        // Keeps the divisions below, and the one in findUnknown, from dividing by zero.
        if (!(*side.number > 0)) {
            fault = QStringLiteral("a side is labelled %1").arg(*side.number);
            return false;
        }
        low = std::min(low, side.length / *side.number);
        high = std::max(high, side.length / *side.number);
    }
    if (high > 0 && high > low * (1 + kScaleSpread)) {
        fault = QStringLiteral("a polygon is not drawn to the scale of its labels");
        return false;
    }
    return true;
}

} // namespace

// The generator's parameter stays unnamed: its options play no part in the answer.
bool SimilarPolygonsCheck::read(const MExpQuestion& question, const MGenerator&, QString& fault)
{
    return read(question.statement(), fault);
}

bool SimilarPolygonsCheck::readPolygon(const MPolygon& polygon, Shape& into, QString& fault) const
{
    const int n = polygon.sideCount();
    if (n < 3) {
        fault = QStringLiteral("a polygon has fewer than three sides");
        return false;
    }
    std::vector<const MLineSegment*> ordered;
    std::vector<MPoint> corners;
    if (!orderSides(polygon, ordered, corners, fault))
        return false;
    into.minX = into.maxX = corners[0].x;
    into.minY = into.maxY = corners[0].y;
    for (const MPoint& p : corners) {
        into.minX = std::min(into.minX, p.x);
        into.maxX = std::max(into.maxX, p.x);
        into.minY = std::min(into.minY, p.y);
        into.maxY = std::max(into.maxY, p.y);
    }
    // Side i runs from corner i to corner i + 1.
    into.angles.clear();
    // angles[i] belongs to corner i + 1, measured towards corners i and i + 2. The remainder wraps
    // round the end: in a triangle i = 2 is corner 0 seen from corners 2 and 1.
    for (int i = 0; i < n; ++i)
        into.angles.push_back(angleBetween(corners[(i + 1) % n], corners[i], corners[(i + 2) % n]));
    // The order matters: the polygon's labels are compared with the angles just computed, and the
    // scale can be tested only once the sides carry their numbers.
    return readSides(ordered, corners, into, fault) &&
           readPolygonLabels(polygon, corners, into, fault) && drawnToScale(into, fault);
}

bool SimilarPolygonsCheck::read(const MMathList& statement, QString& fault)
{
    m_statedScale.reset();
    m_scaleFactor.reset();
    m_unknown.reset();
    m_similar = false;
    m_hasUnknown = false;

    const MShape* figure = nullptr;
    // Two layouts are accepted: the figure alone, or a list of three lines with the figure first
    // and the scale factor last. The middle line is not looked at. A list of another length finds
    // no match and ends in the scale factor fault.
    if (statement.count() == 1 && statement.itemAt(0)->shape()) {
        figure = statement.itemAt(0)->shape();
    } else if (statement.count() == 1 && statement.itemAt(0)->verticalList()) {
        const MVerticalList& lines = *statement.itemAt(0)->verticalList();
        const MMathList* first = lines.count() == 3 ? lines.lineAt(0) : nullptr;
        if (first && first->count() == 1)
            figure = first->itemAt(0)->shape();
        static const QRegularExpression stated(
            QStringLiteral("^scale factor from A to B = (\\d+) : (\\d+)$"));
        const QRegularExpressionMatch match =
            lines.count() == 3 && lines.lineAt(2)
                ? stated.match(StatementReader::choiceText(*lines.lineAt(2)))
                : QRegularExpressionMatch();
        if (!match.hasMatch()) {
            fault = QStringLiteral("the statement's last line is no scale factor");
            return false;
        }
        // Kept in the order stated, "2 : 3" as (2, 3), because findUnknown needs to know which
        // number belongs to A.
        m_statedScale = std::make_pair(match.captured(1).toInt(), match.captured(2).toInt());
    }
    if (!figure) {
        fault = QStringLiteral("the statement shows no figure");
        return false;
    }
    std::vector<const MPolygon*> polygons;
    for (int i = 0; i < figure->count(); ++i) {
        if (auto* polygon = dynamic_cast<const MPolygon*>(figure->elementAt(i)))
            polygons.push_back(polygon);
    }
    if (polygons.size() != 2) {
        fault = QStringLiteral("the figure holds %1 polygons").arg(polygons.size());
        return false;
    }
    // The shapes keep the order of the figure's elements, so the first may be B; the letter tells
    // which is which.
    for (int k = 0; k < 2; ++k) {
        if (!readPolygon(*polygons[k], m_shapes[k], fault))
            return false;
    }
    const Shape& p = m_shapes[0];
    const Shape& q = m_shapes[1];
    // Compares the bounding boxes, not the outlines. Boxes that only touch count as overlapping,
    // and so does one inside the other.
    if (p.maxX >= q.minX && q.maxX >= p.minX && p.maxY >= q.minY && q.maxY >= p.minY) {
        fault = QStringLiteral("the two polygons overlap");
        return false;
    }
    if (m_statedScale &&
        !((p.letter == "A" && q.letter == "B") || (p.letter == "B" && q.letter == "A"))) {
        fault = QStringLiteral("a scale factor is stated without the letters A and B");
        return false;
    }
    if (!m_statedScale && (!p.letter.isEmpty() || !q.letter.isEmpty())) {
        fault = QStringLiteral("the polygons carry letters without a scale factor");
        return false;
    }
    // Without a stated scale factor the read succeeds here with m_similar still false, which makes
    // "not similar" the right choice. The correspondences below need equal counts.
    if (p.sides.size() != q.sides.size()) {
        // Polygons with different numbers of sides are never similar.
        return !m_statedScale;
    }
    for (const Shape& shape : m_shapes) {
        for (const Side& side : shape.sides)
            m_hasUnknown = m_hasUnknown || side.missing || side.linear;
    }
    if (m_hasUnknown)
        return findUnknown(fault);
    // judge comes first because findScaleFactor reads m_similar to tell a near miss from a fault.
    return judge(fault) && findScaleFactor(fault);
}

bool SimilarPolygonsCheck::judge(QString& fault)
{
    Q_UNUSED(fault);
    const Shape& p = m_shapes[0];
    const Shape& q = m_shapes[1];
    // Goes by the drawn angles and the side labels; the drawn lengths are not used here. One
    // correspondence that fits is enough, so the search stops at the first.
    for (const Correspondence& c : correspondences(int(p.sides.size()))) {
        if (!sameAngles(p, q, c))
            continue;
        bool proportional = true;
        int labelledPairs = 0;
        std::optional<std::pair<qint64, qint64>> first;
        for (size_t i = 0; i < p.sides.size() && proportional; ++i) {
            const Side& s = p.sides[i];
            const Side& t = q.sides[c.side(int(i))];
            if (!s.number || !t.number)
                continue;
            ++labelledPairs;
            const std::pair<qint64, qint64> ratio(tenths(*s.number), tenths(*t.number));
            // The first labelled pair sets the ratio and later pairs are cross-multiplied with it.
            // Sides 3 and 4 against 4.5 and 6 give 30 * 60 = 45 * 40 = 1800, so they are
            // proportional.
            if (!first)
                first = ratio;
            else if (first->first * ratio.second != first->second * ratio.first)
                proportional = false;
        }
        // A single labelled pair is in proportion with itself and would prove nothing.
        if (proportional && labelledPairs >= 2) {
            m_similar = true;
            return true;
        }
    }
    // Finding no fit is a result and not a fault: m_similar stays false and the question is still
    // sound.
    return true;
}

bool SimilarPolygonsCheck::findScaleFactor(QString& fault)
{
    const Shape& p = m_shapes[0];
    const Shape& q = m_shapes[1];
    // Here the drawn lengths count as well as the angles. When no correspondence fits the drawing,
    // m_scaleFactor stays empty and isRight refuses every ratio.
    for (const Correspondence& c : correspondences(int(p.sides.size()))) {
        if (!drawnSimilar(p, q, c))
            continue;
        for (size_t i = 0; i < p.sides.size(); ++i) {
            const Side& s = p.sides[i];
            const Side& t = q.sides[c.side(int(i))];
            if (!s.number || !t.number)
                continue;
            qint64 a = tenths(*s.number), b = tenths(*t.number);
            // Sides 4.5 and 3 become 45 and 30 with divisor 15, so 3 and 2, swapped below to 2 :
            // 3. Putting the smaller first makes the result independent of which polygon comes
            // first.
            const qint64 g = std::gcd(a, b);
            if (g == 0)
                continue;
            a /= g;
            b /= g;
            if (a > b)
                std::swap(a, b);
            const std::pair<int, int> found{int(a), int(b)};
            // The first ratio found is kept, and each later pair, also under other
            // correspondences, must reduce to the same one.
            if (m_scaleFactor && *m_scaleFactor != found) {
                // A pair drawn alike but labelled out of proportion (a near miss) is not similar
                // and has no scale factor; one the labels make similar must have one.
                if (!m_similar) {
                    m_scaleFactor.reset();
                    return true;
                }
                fault = QStringLiteral("corresponding sides give %1 : %2 and %3 : %4")
                            .arg(m_scaleFactor->first)
                            .arg(m_scaleFactor->second)
                            .arg(found.first)
                            .arg(found.second);
                return false;
            }
            m_scaleFactor = found;
        }
    }
    return true;
}

bool SimilarPolygonsCheck::findUnknown(QString& fault)
{
    int unknowns = 0;
    for (const Shape& shape : m_shapes) {
        for (const Side& side : shape.sides)
            unknowns += side.missing || side.linear ? 1 : 0;
    }
    // Counted over both polygons together: with two unknowns it would not be clear which one the
    // answer stands for.
    if (unknowns != 1) {
        fault = QStringLiteral("%1 sides are asked for").arg(unknowns);
        return false;
    }
    const Shape& p = m_shapes[0];
    const Shape& q = m_shapes[1];
    for (const Correspondence& c : correspondences(int(p.sides.size()))) {
        if (!drawnSimilar(p, q, c))
            continue;
        // q over p, from a corresponding labelled pair or the stated scale factor.
        std::optional<double> ratio;
        // The ratio is always the second shape over the first. A stated 2 : 3 gives 1.5 when the
        // first shape is A and 1 / 1.5 when it is B.
        if (m_statedScale) {
            const double aToB = double(m_statedScale->second) / m_statedScale->first;
            ratio = p.letter == QLatin1String("A") ? aToB : 1 / aToB;
        }
        for (size_t i = 0; i < p.sides.size(); ++i) {
            const Side& s = p.sides[i];
            const Side& t = q.sides[c.side(int(i))];
            if (!s.number || !t.number)
                continue;
            const double found = *t.number / *s.number;
            // Each labelled pair must agree with the stated scale factor and with the pairs before
            // it; the tolerance only absorbs rounding in the division.
            if (ratio && std::fabs(*ratio - found) > 1e-9 * found) {
                fault = QStringLiteral("corresponding sides are not in one ratio");
                return false;
            }
            ratio = found;
        }
        // This correspondence has no labelled pair and no scale factor is stated, so it says
        // nothing about the unknown. Another one may.
        if (!ratio)
            continue;
        for (size_t i = 0; i < p.sides.size(); ++i) {
            const Side& s = p.sides[i];
            const Side& t = q.sides[c.side(int(i))];
            // The unknown can be on either polygon. asked is null for pairs without it, and known
            // counts only once asked is set.
            const Side* asked = s.missing || s.linear ? &s : t.missing || t.linear ? &t : nullptr;
            const Side* known = asked == &s ? &t : &s;
            if (!asked || !known->number)
                continue;
            // asked = known * (its polygon's size over the other's)
            const double value = *known->number * (asked == &t ? *ratio : 1 / *ratio);
            double result = value;
            // For a form the answer is x and not the side: 2x + 1 = 9 gives x = 4.
            if (asked->linear)
                result = (value - asked->b) / asked->a;
            // A symmetric figure can be matched in several ways, and the unknown may then face
            // different sides. The question has one answer only if all of these give the same
            // value.
            if (m_unknown && std::fabs(*m_unknown - result) > 1e-9 * std::max(1.0, result)) {
                fault = QStringLiteral("two readings of the figure give %1 and %2")
                            .arg(*m_unknown)
                            .arg(result);
                return false;
            }
            m_unknown = result;
        }
    }
    // Reached when no correspondence fits the drawing, or when none that fits gives both a ratio
    // and a number opposite the unknown.
    if (!m_unknown) {
        fault = QStringLiteral("the figure does not fix the side asked for");
        return false;
    }
    return true;
}

bool SimilarPolygonsCheck::isRight(const MMathList& choice) const
{
    const QString text = StatementReader::choiceText(choice).trimmed();
    // With an unknown only a plain number can be right, and text that does not convert to one is
    // simply wrong.
    if (m_hasUnknown) {
        bool ok = false;
        const double value = text.toDouble(&ok);
        return ok && m_unknown && std::fabs(value - *m_unknown) < 1e-9 * std::max(1.0, value);
    }
    if (text == QLatin1String("similar"))
        return m_similar;
    if (text == QLatin1String("not similar"))
        return !m_similar;
    static const QRegularExpression ratio(QStringLiteral("^(\\d+) : (\\d+)$"));
    const QRegularExpressionMatch match = ratio.match(text);
    // The numbers must match as written: for a scale factor of 2 : 3 both "4 : 6" and "3 : 2" are
    // wrong.
    return match.hasMatch() && m_scaleFactor && match.captured(1).toInt() == m_scaleFactor->first &&
           match.captured(2).toInt() == m_scaleFactor->second;
}

// Looks only at how the answer is written, not whether it is right; an empty result means the form
// is good. For an unknown, "7.0" is a fault here although isRight would take it as 7. A minus sign
// is allowed.
QString SimilarPolygonsCheck::answerFormFault(const MMathList& answer) const
{
    const QString text = StatementReader::choiceText(answer).trimmed();
    static const QRegularExpression whole(QStringLiteral("^-?\\d+$"));
    static const QRegularExpression ratio(QStringLiteral("^\\d+ : \\d+$"));
    if (m_hasUnknown && !whole.match(text).hasMatch())
        return QStringLiteral("not a whole number: ") + text;
    if (!m_hasUnknown && text != QLatin1String("similar") && text != QLatin1String("not similar") &&
        !ratio.match(text).hasMatch())
        return QStringLiteral("neither a judgement nor a scale factor: ") + text;
    return QString();
}
