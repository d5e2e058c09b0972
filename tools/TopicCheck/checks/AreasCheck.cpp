/*
 * Works out the answer to an area question again from the drawn figure and its labels, then judges
 * choices against it. read() comes first: it gathers the line segments, picks and orders the
 * sides, parses the labels, brings the measures to one unit, tests them against the drawing and
 * fills m_expected. isRight() and answerFormFault() compare a choice with the values and units
 * read() left in the members, so they need a read() that returned true. An "Area = " label turns
 * the question round: m_findMissing is set and the "?" segment is solved for instead of the area.
 * Reading failures come back as false with a sentence in fault.
 */
#include "AreasCheck.h"

#include "Distances.h"
#include "MarkedAngles.h"
#include "MExpQuestion.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "StatementReader.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// The bytes are UTF-8 and decode to a single QChar, so chopping kSquared.size() characters off a
// choice removes just the sign.
const QString kSquared = QString::fromUtf8("\xC2\xB2");

// Lengths of the units in a base unit of their system: millimetres, or inches.
struct UnitLength
{
    const char* name;
    // Lengths compare only within one system: 0 counts in millimetres, 1 in inches.
    int system;
    double length;
};
constexpr UnitLength kUnits[] = {{"mm", 0, 1}, {"cm", 0, 10}, {"m", 0, 1000}, {"km", 0, 1e6},
                                 {"in", 1, 1}, {"ft", 1, 12}, {"yd", 1, 36},  {"mi", 1, 63360}};

// The result points into the static table and is null for a unit not listed there. The match is
// exact, so "CM" is unknown.
const UnitLength* unitOf(const QString& name)
{
    for (const UnitLength& unit : kUnits) {
        if (name == QLatin1String(unit.name))
            return &unit;
    }
    return nullptr;
}

// The cosine of the angle between the two directions.
double cosineBetween(const MPoint& a, const MPoint& b, const MPoint& c, const MPoint& d)
{
    const double ux = b.x - a.x, uy = b.y - a.y, vx = d.x - c.x, vy = d.y - c.y;
    const double lengths = std::hypot(ux, uy) * std::hypot(vx, vy);
    // A segment of no length gives 1, so it can never pass as perpendicular to a base.
    return lengths > 0 ? (ux * vx + uy * vy) / lengths : 1;
}

// Half up to the tenth; the bias keeps a half that arithmetic left a hair short a half.
double toTenth(double x)
{
    // For example 2.25 gives floor(23.00001) / 10 = 2.3, and so does a computed 2.2499999999,
    // which would otherwise fall to 2.2.
    return std::floor(x * 10 + 0.5 + 1e-5) / 10;
}

// An area as the page writes it: to six significant digits. A choice near the area but not its
// six digits is wrong, however small the difference. Only where the area lies within noise of a
// halfway point between two such numbers are both its writing.
std::set<double> writtenAreas(double area)
{
    std::set<double> written;
    // An area of 12345.65 yields both 12345.6 and 12345.7, while 29545.2 yields itself alone.
    // Going through text and back gives the same double that parsing a choice gives, which lets
    // isRight() look the value up exactly.
    for (double nudge : {-1e-9, 0.0, 1e-9})
        written.insert(QString::number(area * (1 + nudge), 'g', 6).toDouble());
    return written;
}

// A number the typed form writes to sixteen digits is a tenth when it lies within its noise of one.
bool isTenth(double value)
{
    const double tenths = value * 10;
    // The noise allowed grows with the number, as the rounding error of a double does. 12.5 passes
    // as 125 tenths; 9.31 is 93.1 tenths and fails.
    return std::fabs(tenths - std::round(tenths)) <= 1e-9 * std::max(1.0, tenths);
}

// "12.5 cm" as number and unit; "? cm" as the unit with missing set. Measures are written to the
// tenth; an area may have more places.
bool readMeasure(const QString& text, double& value, QString& unit, bool& missing,
                 bool tenths = true)
{
    static const QRegularExpression number(QStringLiteral("^(\\d+(?:\\.\\d+)?) ([a-z]+)$"));
    static const QRegularExpression question(QStringLiteral("^\\? ([a-z]+)$"));
    const QRegularExpressionMatch n = number.match(text);
    if (n.hasMatch()) {
        value = n.captured(1).toDouble();
        // Segment labels and missing measures take this test; readChoice() lifts it for areas,
        // where 2.5 by 2.5 is rightly 6.25.
        if (tenths && !isTenth(value))
            return false;
        unit = n.captured(2);
        missing = false;
        return unitOf(unit) != nullptr;
    }
    // For a "?" label value is left untouched, so callers must look at missing before using it.
    const QRegularExpressionMatch q = question.match(text);
    if (q.hasMatch()) {
        unit = q.captured(1);
        missing = true;
        return unitOf(unit) != nullptr;
    }
    return false;
}

void collectSegments(const MShape& shape, std::vector<const MLineSegment*>& segments,
                     std::vector<const MLabel*>& looseLabels)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        // This test has to come before the one for MShape: a segment is a shape too, and would
        // otherwise be searched without being collected.
        if (auto* segment = dynamic_cast<const MLineSegment*>(element)) {
            segments.push_back(segment);
            collectSegments(*segment, segments, looseLabels);
        } else if (auto* label = dynamic_cast<const MLabel*>(element)) {
            // A label directly inside a segment is that segment's measure and is left for
            // readLabels(). The others are loose, and readAreaLabel() accepts nothing among them
            // but the area.
            if (!dynamic_cast<const MLineSegment*>(&shape))
                looseLabels.push_back(label);
        } else if (auto* inner = dynamic_cast<const MShape*>(element)) {
            collectSegments(*inner, segments, looseLabels);
        }
    }
}

// The sides: the segments whose both ends are corners shared with another such segment (an
// altitude ends on a side, not at a corner; brackets are short).
std::vector<const MLineSegment*> sidesOf(const std::vector<const MLineSegment*>& segments,
                                         double tolerance)
{
    // In drawing units. Shorter segments are neither sides nor neighbours that could make another
    // segment a side.
    const double shortest = 50;
    std::vector<const MLineSegment*> sides;
    for (const MLineSegment* s : segments) {
        if (s->length() < shortest)
            continue;
        int shared = 0;
        for (const MPoint& end : {s->startPoint(), s->endPoint()}) {
            for (const MLineSegment* t : segments) {
                if (t != s && t->length() >= shortest &&
                    (distance(end, t->startPoint()) < tolerance ||
                     distance(end, t->endPoint()) < tolerance)) {
                    ++shared;
                    // Each end counts once however many segments meet there, so shared == 2 means
                    // both ends. An altitude shares its top with two sides but its foot with none,
                    // and stops at 1.
                    break;
                }
            }
        }
        if (shared == 2)
            sides.push_back(s);
    }
    return sides;
}

// The sides in order around the figure, and the corners between them; false when they do not
// close.
bool orderSides(const std::vector<const MLineSegment*>& sides, double tolerance,
                std::vector<const MLineSegment*>& ordered, std::vector<MPoint>& corners,
                QString& fault)
{
    // Walks from side to side, always looking for one that touches the last corner. There must be
    // at least one side; readFigure() has already made sure of three or four.
    ordered = {sides[0]};
    corners = {sides[0]->startPoint(), sides[0]->endPoint()};
    while (ordered.size() < sides.size()) {
        bool found = false;
        for (const MLineSegment* s : sides) {
            if (std::find(ordered.begin(), ordered.end(), s) != ordered.end())
                continue;
            // A side may be drawn in either direction, so the corner added is whichever end lies
            // away from the last one. The segments themselves are not turned, which is why later
            // direction tests ignore the sign of the cosine.
            if (distance(s->startPoint(), corners.back()) < tolerance)
                corners.push_back(s->endPoint());
            else if (distance(s->endPoint(), corners.back()) < tolerance)
                corners.push_back(s->startPoint());
            else
                continue;
            ordered.push_back(s);
            found = true;
            break;
        }
        if (!found)
            break;
    }
    if (ordered.size() != sides.size() || distance(corners.back(), corners.front()) > tolerance) {
        fault = QStringLiteral("the figure's sides do not close");
        return false;
    }
    // The walk ends where it began, so the last corner repeats the first. Without it there is one
    // corner per side, and formulaValues() takes the number of sides from that.
    corners.pop_back();
    return true;
}

// A unit written beside the question's: the ratios the topic writes together.
bool unitsGoTogether(double ratio)
{
    // The ratio is exact for these units, so == is enough. It must be larger unit over smaller:
    // inches beside feet give 12, feet beside inches 1/12, which is refused, as is the 0 of
    // unitRatio() for mixed systems.
    return ratio == 1 || ratio == 12 || ratio == 3 || ratio == 10 || ratio == 100;
}

} // namespace

// The order of the arguments matters: ("in", "ft") gives 1/12, not 12.
double AreasCheck::unitRatio(const QString& larger, const QString& smaller)
{
    const UnitLength* a = unitOf(larger);
    const UnitLength* b = unitOf(smaller);
    if (!a || !b || a->system != b->system)
        return 0;
    return a->length / b->length;
}

// The generator is ignored; the result rests on the statement alone.
bool AreasCheck::read(const MExpQuestion& question, const MGenerator&, QString& fault)
{
    return read(question.statement(), fault);
}

bool AreasCheck::read(const MMathList& statement, QString& fault)
{
    m_statement = statement;
    // One object may read several statements. Segments are appended and settleUnits() takes an
    // empty m_unit to mean that none is chosen yet, so leftovers would mix two questions.
    m_corners.clear();
    m_segments.clear();

    m_expected.clear();
    m_unit.clear();
    m_missingUnit.clear();
    m_findMissing = false;
    m_area = 0;
    if (m_statement.count() != 1 || !m_statement.itemAt(0)->shape()) {
        fault = QStringLiteral("the statement is not one figure");
        return false;
    }
    if (!readFigure(*m_statement.itemAt(0)->shape(), fault))
        return false;
    if (!checkScale(fault))
        return false;
    if (m_findMissing) {
        // The formula works in the area's unit, the answer is in the unit beside the "?": 7 ft²
        // over 2 ft gives 3.5 ft, times 12 is 42 in.
        for (double x : formulaValues(m_area))
            m_expected.push_back(x * unitRatio(m_unit, m_missingUnit));
    } else {
        m_expected = formulaValues(0);
    }
    if (m_expected.empty()) {
        fault = QStringLiteral("no base with its height is shown");
        return false;
    }
    for (double value : m_expected) {
        // Solving a trapezoid for a parallel side can go below zero: area 10, height 4 and other
        // side 6 give 20 / 4 - 6 = -1. Written as a negation, the test refuses NaN as well.
        if (!(value > 0)) {
            fault = QStringLiteral("the shown measures give %1").arg(value);
            return false;
        }
    }
    return true;
}

bool AreasCheck::readLabels(const MShape& segment, Segment& into, int& missingCount, QString& fault)
{
    for (int i = 0; i < segment.count(); ++i) {
        auto* label = dynamic_cast<const MLabel*>(segment.elementAt(i));
        if (!label)
            continue;
        double value = 0;
        QString unit;
        bool missing = false;
        const QString text = StatementReader::labelText(*label);
        if (!readMeasure(text, value, unit, missing)) {
            fault = QStringLiteral("a label reads \"%1\"").arg(text);
            return false;
        }
        if (missing) {
            ++missingCount;
            m_missingUnit = unit;
            into.missing = true;
        } else {
            ++into.numberLabels;
            into.written = value;
            into.unit = unit;
        }
    }
    // Two "?" labels on one segment get past this test, but they raise missingCount to 2, which
    // readFigure() refuses.
    if (into.numberLabels > 1 || (into.missing && into.numberLabels > 0)) {
        fault = QStringLiteral("a segment carries more than one measure");
        return false;
    }
    return true;
}

bool AreasCheck::readSegmentLabels(const std::vector<const MLineSegment*>& segments,
                                   const std::vector<const MLineSegment*>& ordered,
                                   int& missingCount, QString& fault)
{
    // Sides go in first and even when unlabelled, so that m_segments[i] is side i of the figure.
    // formulaValues() and oppositeSide() index by that.
    for (const MLineSegment* s : ordered) {
        Segment side;
        side.from = s->startPoint();
        side.to = s->endPoint();
        side.side = true;
        if (!readLabels(*s, side, missingCount, fault))
            return false;
        m_segments.push_back(side);
    }
    for (const MLineSegment* s : segments) {
        if (std::find(ordered.begin(), ordered.end(), s) != ordered.end())
            continue;
        Segment other;
        other.from = s->startPoint();
        other.to = s->endPoint();
        if (!readLabels(*s, other, missingCount, fault))
            return false;
        // Unlabelled segments that are not sides, such as brackets, cannot enter a formula and are
        // dropped.
        if (other.numberLabels > 0 || other.missing)
            m_segments.push_back(other);
    }
    return true;
}

bool AreasCheck::readAreaLabel(const std::vector<const MLabel*>& loose, QString& fault)
{
    for (const MLabel* label : loose) {
        static const QRegularExpression area(QStringLiteral("^Area = (\\d+(?:\\.\\d+)?) ([a-z]+)") +
                                             kSquared + QStringLiteral("$"));
        const QRegularExpressionMatch match = area.match(StatementReader::labelText(*label));
        // m_findMissing is already set when a second area label turns up, so that one is a fault
        // too.
        if (!match.hasMatch() || m_findMissing || !isTenth(match.captured(1).toDouble())) {
            fault = QStringLiteral("a label reads \"%1\"").arg(StatementReader::labelText(*label));
            return false;
        }
        m_findMissing = true;
        m_area = match.captured(1).toDouble();
        m_unit = match.captured(2);
    }
    return true;
}

bool AreasCheck::settleUnits(QString& fault)
{
    // Asking for the area, the answer's unit is the largest shown.
    for (const Segment& s : m_segments) {
        if (s.numberLabels == 0)
            continue;
        // An area label has already fixed m_unit, and it stays. Otherwise the largest unit wins: 2
        // ft and 30 in settle on ft. A unit of the other system has ratio 0, never replaces the
        // first, and is refused in the next loop.
        if (m_unit.isEmpty() || unitRatio(s.unit, m_unit) > 1)
            m_unit = m_findMissing ? m_unit : s.unit;
    }
    if (m_unit.isEmpty()) {
        fault = QStringLiteral("no measure is shown");
        return false;
    }
    for (Segment& s : m_segments) {
        if (s.numberLabels == 0)
            continue;
        const double ratio = unitRatio(m_unit, s.unit);
        if (!unitsGoTogether(ratio)) {
            fault = QStringLiteral("%1 written beside %2").arg(s.unit, m_unit);
            return false;
        }
        // With ft as the question's unit, 30 in becomes 30 / 12 = 2.5. The check above has ruled
        // out a ratio of 0.
        s.value = s.written / ratio;
    }
    if (m_findMissing && !unitsGoTogether(unitRatio(m_unit, m_missingUnit))) {
        fault = QStringLiteral("the missing measure in %1 for an area in %2")
                    .arg(m_missingUnit, m_unit);
        return false;
    }
    return true;
}

bool AreasCheck::readFigure(const MShape& figure, QString& fault)
{
    std::vector<const MLineSegment*> segments;
    std::vector<const MLabel*> loose;
    collectSegments(figure, segments, loose);
    const double tolerance = 1.0;
    const std::vector<const MLineSegment*> sides = sidesOf(segments, tolerance);
    if (sides.size() != 3 && sides.size() != 4) {
        fault = QStringLiteral("the figure's sides do not close a triangle or quadrilateral");
        return false;
    }
    std::vector<const MLineSegment*> ordered;
    if (!orderSides(sides, tolerance, ordered, m_corners, fault))
        return false;
    int missingCount = 0;
    // The order counts: readAreaLabel() sets m_findMissing and m_unit, which the test below and
    // settleUnits() rely on.
    if (!readSegmentLabels(segments, ordered, missingCount, fault) || !readAreaLabel(loose, fault))
        return false;
    // Valid are an area with one "?" or no area with none. Two "?" without an area would satisfy
    // the first comparison, hence the second.
    if (m_findMissing != (missingCount == 1) || missingCount > 1) {
        fault = QStringLiteral("%1 missing measures with %2 area")
                    .arg(missingCount)
                    .arg(m_findMissing ? "an" : "no");
        return false;
    }
    return settleUnits(fault);
}

// One scale must carry every written measure to its drawn length: each measure, rounded to the
// tenth of the question's unit, allows the scales drawn / (value +- 0.05).
bool AreasCheck::checkScale(QString& fault) const
{
    double low = 0, high = 1e300;
    for (const Segment& s : m_segments) {
        if (s.numberLabels == 0)
            continue;
        const double drawn = distance(s.from, s.to);
        const double slack = 0.05 + 1e-6 * s.value;
        // Each measure narrows the range of scales. A 2 drawn 400 long allows about 195.1 to
        // 205.1; a 2.5 drawn 540 long allows 211.8 to 220.4, so no scale fits both. At 508 long
        // the 2.5 allows 199.2 to 207.3, and the ranges overlap.
        low = std::max(low, drawn / (s.value + slack));
        // A measure no larger than its slack could round from nearly nothing, so it sets no upper
        // limit; dividing here would give a negative or infinite one.
        if (s.value > slack)
            high = std::min(high, drawn / (s.value - slack));
    }
    if (low > high * (1 + 1e-9)) {
        fault = QStringLiteral("the figure is not drawn to the scale of its measures");
        return false;
    }
    return true;
}

double AreasCheck::heightOver(const Segment& base) const
{
    double height = 0;
    // The corners at the ends of the base add about 0, so the farthest corner decides: the apex of
    // a triangle, or the far side of a quadrilateral.
    for (const MPoint& corner : m_corners)
        height = std::max(height, distanceToLine(corner, base.from, base.to));
    return height;
}

int AreasCheck::oppositeSide(int i) const
{
    // Holds for four sides in walking order: side 3 faces side 1.
    return (i + 2) % 4;
}

// Base B (a side) and height H (a segment perpendicular to it, as long as the figure is high over
// B): triangle B*H/2; a quadrilateral whose opposite side O is parallel to B: B*H when O is as
// long as B, else (B + O)*H/2. With area > 0 the missing segment's value is solved for instead.
std::vector<double> AreasCheck::formulaValues(double area) const
{
    std::vector<double> values;
    const int sides = int(m_corners.size());
    const auto known = [](const Segment& s) { return s.numberLabels > 0 || s.missing; };
    for (int b = 0; b < sides; ++b) {
        const Segment& base = m_segments[b];
        if (!known(base))
            continue;
        const double height = heightOver(base);
        // The height is sought among all kept segments, not just altitudes, so a side of a
        // rectangle or a leg of a right triangle serves too. One figure can therefore give the
        // same value twice: 2 ft by 2.5 ft gives 5 from either base.
        for (size_t h = 0; h < m_segments.size(); ++h) {
            const Segment& up = m_segments[h];
            if (int(h) == b || !known(up) || (base.missing && up.missing))
                continue;
            // Drawn coordinates are inexact: the angle may be off by about half a degree, the
            // length by 1% plus one drawing unit.
            if (std::fabs(cosineBetween(base.from, base.to, up.from, up.to)) > 0.01 ||
                std::fabs(distance(up.from, up.to) - height) > 0.01 * height + 1)
                continue;
            if (sides == 3) {
                // B*H/2 = A
                if (area <= 0)
                    values.push_back(base.value * up.value / 2);
                else
                    values.push_back(2 * area / (base.missing ? up.value : base.value));
                continue;
            }
            const Segment& opposite = m_segments[oppositeSide(b)];
            if (std::fabs(cosineBetween(base.from, base.to, opposite.from, opposite.to)) < 0.9999)
                continue;
            const double baseLength = distance(base.from, base.to);
            // The drawn lengths are compared, not the labels, so a parallelogram needs no label on
            // its opposite side.
            if (std::fabs(distance(opposite.from, opposite.to) - baseLength) < 1e-3 * baseLength) {
                // B*H = A
                if (area <= 0)
                    values.push_back(base.value * up.value);
                else
                    values.push_back(area / (base.missing ? up.value : base.value));
                continue;
            }
            // A trapezoid needs both parallel sides labelled. With sides 5 and 3 and height 4 the
            // area is 8 * 4 / 2 = 16; solved back from 16, the height is 32 / 8 = 4 and the side 5
            // is 32 / 4 - 3.
            if (!known(opposite) || (opposite.missing && (base.missing || up.missing)))
                continue;
            // (B + O)*H/2 = A
            if (area <= 0)
                values.push_back((base.value + opposite.value) * up.value / 2);
            else if (up.missing)
                values.push_back(2 * area / (base.value + opposite.value));
            else if (base.missing)
                values.push_back(2 * area / up.value - opposite.value);
            else if (opposite.missing)
                values.push_back(2 * area / up.value - base.value);
        }
    }
    return values;
}

// "24.5 cm²" for an area, "2.5 cm" (a number and its unit) for a missing measure.
static bool readChoice(const MMathList& choice, bool area, double& value, QString& unit)
{
    QString text = StatementReader::choiceText(choice);
    if (area) {
        if (!text.endsWith(kSquared))
            return false;
        text.chop(kSquared.size());
    }
    bool missing = false;
    // "? cm" parses as a measure, so missing has to be ruled out separately.
    return readMeasure(text, value, unit, missing, !area) && !missing;
}

bool AreasCheck::isRight(const MMathList& choice) const
{
    double value = 0;
    QString unit;
    if (!readChoice(choice, !m_findMissing, value, unit))
        return false;
    // Units must be the same, not merely equivalent: 720 in² is refused where 5 ft² is expected.
    if (unit != (m_findMissing ? m_missingUnit : m_unit))
        return false;
    // Matching any one reading of the figure is enough. A missing measure must be the value
    // rounded to the tenth, an area one of its six-digit writings.
    for (double expected : m_expected) {
        if (m_findMissing ? std::fabs(value - toTenth(expected)) < 1e-6
                          : writtenAreas(expected).count(value) > 0)
            return true;
    }
    return false;
}

QString AreasCheck::answerFormFault(const MMathList& answer) const
{
    double value = 0;
    QString unit;
    if (!readChoice(answer, !m_findMissing, value, unit))
        return QStringLiteral("the answer \"%1\" is no measure with its unit")
            .arg(StatementReader::choiceText(answer));
    if (m_findMissing) {
        if (unit != m_missingUnit)
            return QStringLiteral("the answer is in %1, the question asks for %2")
                .arg(unit, m_missingUnit);
        if (!isTenth(value))
            return QStringLiteral("the answer %1 is not to the tenth").arg(value);
        for (double expected : m_expected) {
            // Looser than isRight() at a half: for a measure of 2.25 both 2.2 and 2.3 pass here,
            // while isRight() takes 2.3 alone.
            if (std::fabs(value - expected) <= 0.05 + 1e-6)
                return QString();
        }
        return QStringLiteral("the answer %1 is not within 0.05 of the measure").arg(value);
    }
    // For an area only the form and the unit are tested here; its value is left to isRight().
    if (unit != m_unit)
        return QStringLiteral("the area is in %1², the question's unit is %2").arg(unit, m_unit);
    return QString();
}
