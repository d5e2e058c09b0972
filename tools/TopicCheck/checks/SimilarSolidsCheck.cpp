/*
 * Works out the right answer to a question on similar solids from the statement alone, then judges
 * each choice against it. read() clears the previous result, tells the form of the statement by
 * its item count and by whether shapes or columns stand in it, and hands it to one of four
 * readers. These leave behind either a ratio m_p : m_q with m_similar, or the expected measures
 * m_area and m_volume. isRight() and answerFormFault() only look at those members, so they mean
 * something only after a read() that returned true. All arithmetic on the numbers shown is in
 * whole numbers; floating point serves only to estimate a root and to measure drawn segments.
 */
#include "SimilarSolidsCheck.h"

#include "FigureLeaves.h"
#include "MBezierFigure.h"
#include "MExpQuestion.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPolygon.h"
#include "MShape.h"
#include "MSimpleEllipse.h"
#include "MSimpleLineSegment.h"
#include "MVerticalList.h"
#include "MarkedAngles.h"
#include "SolidMarks.h"
#include "StatementReader.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

using Measure = SimilarSolidsCheck::Measure;

// The power signs as readMeasure captures them; they tell an area from a volume, so a surface area
// in cubic units is refused.
const QString kSquared = QString(QChar(0x00B2));
const QString kCubed = QString(QChar(0x00B3));

// a : b, or a/b with the typed form's brackets.
bool readRatio(const QString& text, qint64& a, qint64& b)
{
    // Both patterns are anchored at each end, so a ratio inside a longer text, such as a list of
    // three, does not match; callers split the text first.
    static const QRegularExpression colon(QStringLiteral("^(\\d+) : (\\d+)$"));
    static const QRegularExpression fraction(QStringLiteral("^\\(?(\\d+)\\)? ?/ ?\\(?(\\d+)\\)?$"));
    QRegularExpressionMatch match = colon.match(text.trimmed());
    if (!match.hasMatch())
        match = fraction.match(text.trimmed());
    if (!match.hasMatch())
        return false;
    a = match.captured(1).toLongLong();
    b = match.captured(2).toLongLong();
    // Only the second term is checked for zero. A term too long for qint64 is converted to 0, so
    // an overlong second term is refused here as well.
    return b > 0;
}

bool inLowestTerms(qint64 a, qint64 b)
{
    return std::gcd(a, b) == 1;
}

// "240π cm²" (power ²), "π cm²" or "800 cm³" (power ³).
bool readMeasure(const QString& text, const QString& power, Measure& measure, QString& unit)
{
    // The coefficient and pi are each optional, while the space before the unit and the power sign
    // are required. Pi is accepted in several spellings because typed and displayed forms write it
    // differently.
    static const QRegularExpression form(
        QString::fromUtf8("^(\\d+)?\\s*(π|PI|\\\\pi|\\*pi)? ([a-z]+)(²|³)$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch() || match.captured(4) != power)
        return false;
    // Pi is noted before the coefficient is examined, because a missing coefficient is allowed
    // only when pi is there: "π cm²" is 1 with pi, " cm²" is no measure.
    measure.pi = !match.captured(2).isEmpty();
    // pi alone is 1 pi.
    if (match.captured(1).isEmpty() && !measure.pi)
        return false;
    measure.value = match.captured(1).isEmpty() ? 1 : match.captured(1).toLongLong();
    unit = match.captured(3);
    // Refuses a zero, and also a number too long for qint64, which is converted to 0.
    return measure.value > 0;
}

// "SA = 240π cm²" or "V = 800 cm³" in the unit.
bool readCaptioned(const QString& text, const char* caption, const QString& power,
                   const QString& unit, Measure& measure)
{
    const QString prefix = QString::fromLatin1(caption);
    if (!text.startsWith(prefix))
        return false;
    // The unit is read into a local and then compared, so a right number in the wrong unit fails.
    // The measure may already have been overwritten by then; use it only when the result is true.
    QString read;
    return readMeasure(text.mid(prefix.size()), power, measure, read) && read == unit;
}

// The whole root of the given degree, or -1.
qint64 wholeRoot(qint64 n, int degree)
{
    // The floating-point root is only an estimate. It and its two neighbours are raised to the
    // power in whole numbers, so a rounding error cannot decide the result. For 27 and degree 3
    // the candidates 2, 3, 4 give 3; for 25 their cubes are 8, 27 and 64, and the result is -1.
    qint64 r = qint64(std::llround(std::pow(double(n), 1.0 / degree)));
    for (qint64 c = std::max<qint64>(r - 1, 0); c <= r + 1; ++c) {
        qint64 p = 1;
        for (int i = 0; i < degree; ++i)
            p *= c;
        if (p == n)
            return c;
    }
    return -1;
}

qint64 power(qint64 base, int degree)
{
    qint64 p = 1;
    for (int i = 0; i < degree; ++i)
        p *= base;
    return p;
}

// numerator:denominator reduced, then both whole roots of the degree; false when either is not.
bool rootRatio(qint64 numerator, qint64 denominator, int degree, qint64& p, qint64& q)
{
    // Reducing comes first because the two numbers need not be perfect powers themselves: 12 : 27
    // becomes 4 : 9 and then 2 : 3, though neither 12 nor 27 is a square. Since the reduced terms
    // share no factor, p : q is in lowest terms too. The divisor is 0 only when both numbers are.
    const qint64 g = std::gcd(numerator, denominator);
    if (g == 0)
        return false;
    p = wholeRoot(numerator / g, degree);
    q = wholeRoot(denominator / g, degree);
    return p > 0 && q > 0;
}

// value * (q / p)^degree when whole.
std::optional<qint64> scaled(qint64 value, qint64 p, qint64 q, int degree)
{
    // The exact quotient or nothing, never a rounded one. With 2 : 5, an area of 8 gives 8 * 25 /
    // 4 = 50; an area of 6 would give 150 / 4, which leaves a remainder.
    const qint64 top = value * power(q, degree);
    const qint64 bottom = power(p, degree);
    if (bottom == 0 || top % bottom != 0)
        return std::nullopt;
    return top / bottom;
}

const MVerticalList* columnAt(const MMathList& statement, int index)
{
    // Null covers both a missing item and an item that is no column, so callers need one test for
    // the two cases.
    const MMathObject* item = statement.itemAt(index);
    return item ? item->verticalList() : nullptr;
}

QString lineText(const MVerticalList& column, int line)
{
    // A missing line reads as an empty string, which fails every caption test, so the readers
    // report an ordinary fault for it.
    const MMathList* list = column.lineAt(line);
    return list ? StatementReader::choiceText(*list) : QString();
}

// "12 cm" -> 12, "cm"
bool readDimension(const MLabel& label, qint64& value, QString& unit, QString& fault)
{
    // The unit is both input and output: empty on the first label, which sets it, and binding for
    // the labels after it. One string passed along for a whole solid therefore keeps its labels to
    // a single unit.
    static const QRegularExpression form(QStringLiteral("^(\\d+) ([a-z]+)$"));
    const QString text = StatementReader::labelText(label);
    const QRegularExpressionMatch match = form.match(text);
    // A number too long for qint64 is converted to 0 and refused together with a real zero, so the
    // dimensions stay positive and can be divided by later.
    if (!match.hasMatch() || match.captured(1).toLongLong() <= 0) {
        fault = QStringLiteral("a solid's label reads \"%1\"").arg(text);
        return false;
    }
    value = match.captured(1).toLongLong();
    if (!unit.isEmpty() && unit != match.captured(2)) {
        fault = QStringLiteral("a solid's labels use two units");
        return false;
    }
    unit = match.captured(2);
    return true;
}

// Cylinder, cone or sphere: the radius or diameter on a red dashed segment (or on a leader
// from it), the height or slant height on a side. A segment as long as the base is wide is a
// diameter.
bool readRoundSolid(const MShape& shape, int heights, SimilarSolidsCheck::Solid& solid,
                    QString& fault)
{
    const double width = widestEllipse(shape);
    std::vector<const MLabel*> radial;
    std::vector<const MLabel*> sides;
    // Stays empty until a red dashed segment is met, so that a radial label without such a segment
    // is refused below instead of being taken for a radius.
    std::optional<bool> diameter;
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        const std::vector<const MLabel*> labels = labelsIn(*element);
        if (auto* segment = dynamic_cast<const MLineSegment*>(element)) {
            const MPoint s = segment->startPoint();
            const MPoint e = segment->endPoint();
            const double length = std::hypot(e.x - s.x, e.y - s.y);
            if (segment->baseSegment() && isDashedRedLine(*segment->baseSegment())) {
                // A radius spans half the base and a diameter all of it, so three quarters
                // separates them: on a base 1000 wide, 500 is a radius and 1000 a diameter. This
                // is set even when the segment has no label of its own, as the label may sit on a
                // leader found earlier or later in the loop.
                diameter = length > 0.75 * width;
                radial.insert(radial.end(), labels.begin(), labels.end());
            } else {
                sides.insert(sides.end(), labels.begin(), labels.end());
            }
        } else if (dynamic_cast<const MBezierFigure*>(element)) {
            radial.insert(radial.end(), labels.begin(), labels.end());
        } else if (!labels.empty()) {
            // Stopping here keeps a label that belongs to neither group from being silently left
            // out of the comparison.
            fault = QStringLiteral("a round solid carries a label of no segment");
            return false;
        }
    }
    // No labels at all is a valid reading with empty dims; readValuePair needs solids of just this
    // sort, and readLabelledPair refuses them.
    if (radial.empty() && sides.empty())
        return true;
    if (radial.size() != 1 || int(sides.size()) != heights || !diameter) {
        fault = QStringLiteral("a round solid shows %1 radial and %2 other labels")
                    .arg(radial.size())
                    .arg(sides.size());
        return false;
    }
    qint64 value = 0;
    // The side label goes first and the radial one last, whatever order they were drawn in, so
    // equal positions in two solids hold corresponding dimensions.
    for (const MLabel* label : sides) {
        if (!readDimension(*label, value, solid.unit, fault))
            return false;
        solid.dims.push_back(2 * value);
    }
    if (!readDimension(*radial[0], value, solid.unit, fault))
        return false;
    // Every dimension is held doubled, so a radius of 3 is stored as 6 and a diameter of 6 also as
    // 6. Halving the diameter instead would lose the half of an odd one.
    solid.dims.push_back(*diameter ? value : 2 * value);
    return true;
}

} // namespace

bool SimilarSolidsCheck::readSolid(const MShape& shape, Solid& solid, QString& fault)
{
    // Clearing matters because the unit carried over from an earlier solid would otherwise bind
    // the labels of this one.
    solid = Solid();
    // A round solid shows ellipses: its base and top, its base, or its equator.
    int ellipses = 0;
    for (int i = 0; i < shape.count(); ++i)
        ellipses += dynamic_cast<const MSimpleEllipse*>(shape.elementAt(i)) ? 1 : 0;
    if (ellipses > 0) {
        // A sphere has no side: its one label is its radius or diameter.
        int sides = 0;
        // Red dashed segments are left out because they show the radius or diameter, and a sphere
        // may have one too.
        for (int i = 0; i < shape.count(); ++i) {
            auto* segment = dynamic_cast<const MLineSegment*>(shape.elementAt(i));
            if (segment && segment->baseSegment() && !isDashedRedLine(*segment->baseSegment()))
                ++sides;
        }
        // The kind is only a key for comparing two solids: two ellipses with a side, one with a
        // side, and one without give "round 2 1", "round 1 1" and "round 1 0". Whether there is a
        // side also decides if one non-radial label is required or none.
        solid.kind = QStringLiteral("round %1 %2").arg(ellipses).arg(sides > 0 ? 1 : 0);
        return readRoundSolid(shape, sides > 0 ? 1 : 0, solid, fault);
    }
    // A prism's first two parts are its base and top faces, a pyramid's its base and an edge.
    auto* base = dynamic_cast<const MPolygon*>(shape.elementAt(0));
    if (!base || base->sideCount() < 3) {
        fault = QStringLiteral("a figure is no known solid");
        return false;
    }
    // The number of base sides becomes part of the kind, so a triangular prism beside a hexagonal
    // one is refused as a pair of different solids.
    const bool prism = dynamic_cast<const MPolygon*>(shape.elementAt(1)) != nullptr;
    const int n = base->sideCount();
    solid.kind = QStringLiteral("%1 %2").arg(prism ? "prism" : "pyramid").arg(n);
    // A box's three edges and a rectangular pyramid's base sides compare in any order.
    const int count = n == 4 ? 3 : 2;
    // This many leading dims may be sorted before comparing. For a rectangular pyramid it is 2,
    // which keeps the third label, the one outside the base, in its place.
    if (n == 4)
        solid.unordered = prism ? 3 : 2;
    FigureLeaves leaves;
    collectLeaves(shape, leaves);
    if (leaves.labels.empty())
        return true;
    // With the count fixed, a solid with a four-sided base always has three dims when it is
    // labelled, so unordered never exceeds their number.
    if (int(leaves.labels.size()) != count) {
        fault = QStringLiteral("a %1 shows %2 labels").arg(solid.kind).arg(leaves.labels.size());
        return false;
    }
    // The dims keep the order of the collected labels; apart from the unordered ones, they are
    // compared by position.
    for (const MLabel* label : leaves.labels) {
        qint64 value = 0;
        if (!readDimension(*label, value, solid.unit, fault))
            return false;
        solid.dims.push_back(2 * value);
    }
    return true;
}

bool SimilarSolidsCheck::read(const MExpQuestion& question, const MGenerator&, QString& fault)
{
    return read(question.statement(), fault);
}

bool SimilarSolidsCheck::read(const MMathList& statement, QString& fault)
{
    // One check object reads many statements in turn. A measure left over from the last one would
    // send isRight() down the wrong branch, so everything is reset before the form is known.
    m_unit.clear();
    m_similar = false;
    m_p = m_q = 0;
    m_withRatios = false;
    m_area.reset();
    m_volume.reset();
    m_judged = false;

    const MMathObject* first = statement.itemAt(0);
    const MMathObject* last = statement.itemAt(2);
    // The item between the two solids is not examined. The count is tested first, so the first
    // item is used only when the statement has three.
    if (statement.count() == 3 && first->shape() && last && last->shape())
        return readLabelledPair(*first->shape(), *last->shape(), fault);
    const MVerticalList* column = columnAt(statement, 0);
    if (statement.count() == 1 && column)
        return readGivenFactor(statement, fault);
    if (statement.count() == 3 && column && column->count() == 3) {
        const MMathList* top = column->lineAt(0);
        // Both remaining forms are two columns of three lines; a figure on top of the left one
        // means a pair of solids over their measures, anything else is taken for the headed
        // columns.
        if (top && top->count() == 1 && top->itemAt(0)->shape())
            return readValuePair(statement, fault);
        return readMissingValue(statement, fault);
    }
    fault = QStringLiteral("the statement is no pair of solids and no list of measures");
    return false;
}

bool SimilarSolidsCheck::readLabelledPair(const MShape& left, const MShape& right, QString& fault)
{
    Solid a;
    Solid b;
    if (!readSolid(left, a, fault) || !readSolid(right, b, fault))
        return false;
    if (a.kind != b.kind) {
        fault = QStringLiteral("a %1 beside a %2").arg(a.kind, b.kind);
        return false;
    }
    // These tests guard what follows: the sort needs at least as many dims as are unordered, and
    // the ratio below uses the first dim of each solid.
    if (a.dims.empty() || a.dims.size() != b.dims.size() || a.unit != b.unit) {
        fault = QStringLiteral("the solids are not labelled alike");
        return false;
    }
    // Sorting pairs smallest with smallest: edges 2, 3, 4 and 6, 12, 9 are held as 4, 6, 8 and 12,
    // 24, 18, and the second becomes 12, 18, 24.
    for (Solid* s : {&a, &b})
        std::sort(s->dims.begin(), s->dims.begin() + s->unordered);
    m_judged = true;
    m_withRatios = true;
    m_unit = a.unit;
    m_similar = true;
    // Proportions are compared by cross products, so nothing is rounded. From the dims 4, 6, 8 and
    // 12, 18, 24, 4 * 18 equals 6 * 12 and so on; with 12, 18, 20 the test 4 * 20 = 8 * 12 fails.
    // Solids that are not similar are still a successful reading, whose right answer is "No".
    for (size_t i = 0; i < a.dims.size(); ++i) {
        for (size_t j = 0; j < a.dims.size(); ++j)
            m_similar = m_similar && a.dims[i] * b.dims[j] == a.dims[j] * b.dims[i];
    }
    // The doubling cancels here: 4 and 12 give 1 : 3. The ratio is stored even for solids that are
    // not similar, so isRight() tests m_similar before using it.
    const qint64 g = std::gcd(a.dims[0], b.dims[0]);
    m_p = a.dims[0] / g;
    m_q = b.dims[0] / g;
    return true;
}

// Two unlabelled solids, each over "V = ..." or "SA = ...".
bool SimilarSolidsCheck::readValuePair(const MMathList& statement, QString& fault)
{
    const MVerticalList* left = columnAt(statement, 0);
    const MVerticalList* right = columnAt(statement, 2);
    if (!right || right->count() != 3) {
        fault = QStringLiteral("the right column is missing");
        return false;
    }
    Solid a;
    Solid b;
    // read() has already made sure that the left column has three lines and a single shape on top;
    // the right column has had no such test and gets it here.
    const MShape* leftShape = left->lineAt(0)->itemAt(0)->shape();
    const MMathList* rightTop = right->lineAt(0);
    const MShape* rightShape =
        rightTop && rightTop->count() == 1 ? rightTop->itemAt(0)->shape() : nullptr;
    if (!rightShape || !readSolid(*leftShape, a, fault) || !readSolid(*rightShape, b, fault))
        return false;
    // Labelled dimensions would be a second source for the scale factor, so the figures must be
    // bare and the measures alone decide.
    if (a.kind != b.kind || !a.dims.empty() || !b.dims.empty()) {
        fault = QStringLiteral("the solids differ or carry labels");
        return false;
    }
    // The left caption decides which measure is meant, and the right one must use the same; the
    // line between figure and measure is not read.
    const QString leftText = lineText(*left, 2);
    const bool volumes = leftText.startsWith(QLatin1String("V = "));
    const QString caption = volumes ? QStringLiteral("V = ") : QStringLiteral("SA = ");
    const QString powerSign = volumes ? kCubed : kSquared;
    Measure m1;
    Measure m2;
    QString unit1;
    QString unit2;
    // Pi has to stand in both measures or in neither, since only then does it cancel and leave a
    // ratio of whole numbers.
    if (!leftText.startsWith(caption) ||
        !readMeasure(leftText.mid(caption.size()), powerSign, m1, unit1) ||
        !lineText(*right, 2).startsWith(caption) ||
        !readMeasure(lineText(*right, 2).mid(caption.size()), powerSign, m2, unit2) ||
        unit1 != unit2 || m1.pi != m2.pi) {
        fault = QStringLiteral("the measures read \"%1\" and \"%2\"")
                    .arg(leftText, lineText(*right, 2));
        return false;
    }
    // Volumes 16 and 54 reduce to 8 : 27, whose cube roots give 2 : 3. Volumes 16 and 50 reduce to
    // 8 : 25 and are refused, as 25 is no cube.
    if (!rootRatio(m1.value, m2.value, volumes ? 3 : 2, m_p, m_q)) {
        fault = QStringLiteral("%1 : %2 is no ratio of %3")
                    .arg(m1.value)
                    .arg(m2.value)
                    .arg(volumes ? "cubes" : "squares");
        return false;
    }
    m_unit = unit1;
    // The question takes similarity for granted, but isRight() accepts no ratio without this flag.
    // m_judged and m_withRatios stay false, so "Yes" and a list of three ratios are both wrong
    // here.
    m_similar = true;
    return true;
}

// One column: "<term> = p : q", "SA = ...", "V = ..." of the smaller solid.
bool SimilarSolidsCheck::readGivenFactor(const MMathList& statement, QString& fault)
{
    const MVerticalList& column = *columnAt(statement, 0);
    static const QRegularExpression given(
        QStringLiteral("^(scale factor|similarity ratio) = (.+)$"));
    const QRegularExpressionMatch match = given.match(lineText(column, 0));
    qint64 p = 0;
    qint64 q = 0;
    if (column.count() != 3 || !match.hasMatch() || !readRatio(match.captured(2), p, q)) {
        fault = QStringLiteral("the given ratio reads \"%1\"").arg(lineText(column, 0));
        return false;
    }
    // The given measures belong to the smaller solid, so the ratio must run from smaller to
    // larger; a ratio of equal terms is refused too.
    if (!inLowestTerms(p, q) || p >= q) {
        fault = QStringLiteral("the ratio %1 : %2 is not smaller to larger in lowest terms")
                    .arg(p)
                    .arg(q);
        return false;
    }
    Measure area;
    Measure volume;
    QString areaUnit;
    QString volumeUnit;
    const QString areaLine = lineText(column, 1);
    const QString volumeLine = lineText(column, 2);
    if (!areaLine.startsWith(QLatin1String("SA = ")) ||
        !readMeasure(areaLine.mid(5), kSquared, area, areaUnit) ||
        !volumeLine.startsWith(QLatin1String("V = ")) ||
        !readMeasure(volumeLine.mid(4), kCubed, volume, volumeUnit) || areaUnit != volumeUnit) {
        fault =
            QStringLiteral("the given measures read \"%1\" and \"%2\"").arg(areaLine, volumeLine);
        return false;
    }
    // For 2 : 5 with SA = 8π and V = 16π this gives 8 * 25 / 4 = 50 and 16 * 125 / 8 = 250; pi is
    // carried over from each given measure separately.
    const std::optional<qint64> larger = scaled(area.value, p, q, 2);
    const std::optional<qint64> largerVolume = scaled(volume.value, p, q, 3);
    if (!larger || !largerVolume) {
        fault = QStringLiteral("the larger solid's measures are not whole");
        return false;
    }
    m_unit = areaUnit;
    m_area = Measure{*larger, area.pi};
    m_volume = Measure{*largerVolume, volume.pi};
    return true;
}

// Two columns "Solid #1" and "Solid #2" with SA and V, one of solid 2's asked for with "?".
bool SimilarSolidsCheck::readMissingValue(const MMathList& statement, QString& fault)
{
    const MVerticalList* first = columnAt(statement, 0);
    const MVerticalList* second = columnAt(statement, 2);
    // The first column is known to exist and to have three lines from read(); only the second
    // needs testing.
    if (!second || second->count() != 3 || lineText(*first, 0) != QLatin1String("Solid #1") ||
        lineText(*second, 0) != QLatin1String("Solid #2")) {
        fault = QStringLiteral("the columns are not headed Solid #1 and Solid #2");
        return false;
    }
    Measure sa1;
    Measure v1;
    QString unit;
    QString volumeUnit;
    if (!first->lineAt(1) || !lineText(*first, 1).startsWith(QLatin1String("SA = ")) ||
        !readMeasure(lineText(*first, 1).mid(5), kSquared, sa1, unit) ||
        !lineText(*first, 2).startsWith(QLatin1String("V = ")) ||
        !readMeasure(lineText(*first, 2).mid(4), kCubed, v1, volumeUnit) || unit != volumeUnit) {
        fault = QStringLiteral("solid 1 reads \"%1\", \"%2\"")
                    .arg(lineText(*first, 1), lineText(*first, 2));
        return false;
    }
    m_unit = unit;
    const QString areaLine = lineText(*second, 1);
    const QString volumeLine = lineText(*second, 2);
    Measure other;
    // The question mark on the volume line selects this branch, which then needs a real surface
    // area. A statement that asks for both measures therefore ends in a fault.
    if (volumeLine == QLatin1String("V = ?")) {
        if (!readCaptioned(areaLine, "SA = ", kSquared, unit, other) || other.pi != sa1.pi) {
            fault = QStringLiteral("solid 2's surface area reads \"%1\"").arg(areaLine);
            return false;
        }
        qint64 p = 0;
        qint64 q = 0;
        // rootRatio fills p and q before scaled uses them, and scaled is skipped when there is no
        // whole ratio. Surface areas 18 and 8 give 9 : 4, hence 3 : 2, and a volume of 54 becomes
        // 54 * 8 / 27 = 16. Solid 1 may be the larger one.
        const std::optional<qint64> volume =
            rootRatio(sa1.value, other.value, 2, p, q) ? scaled(v1.value, p, q, 3) : std::nullopt;
        if (!volume) {
            fault = QStringLiteral("the surface areas give no whole volume");
            return false;
        }
        m_volume = Measure{*volume, v1.pi};
        return true;
    }
    if (areaLine != QLatin1String("SA = ?") ||
        !readCaptioned(volumeLine, "V = ", kCubed, unit, other) || other.pi != v1.pi) {
        fault = QStringLiteral("solid 2 reads \"%1\", \"%2\"").arg(areaLine, volumeLine);
        return false;
    }
    qint64 p = 0;
    qint64 q = 0;
    // The same path the other way: volumes 54 and 16 give 27 : 8, hence 3 : 2, and a surface area
    // of 18 becomes 18 * 4 / 9 = 8.
    const std::optional<qint64> area =
        rootRatio(v1.value, other.value, 3, p, q) ? scaled(sa1.value, p, q, 2) : std::nullopt;
    if (!area) {
        fault = QStringLiteral("the volumes give no whole surface area");
        return false;
    }
    m_area = Measure{*area, sa1.pi};
    return true;
}

bool SimilarSolidsCheck::isRight(const MMathList& choice) const
{
    const QString text = StatementReader::choiceText(choice);
    // Expected measures take precedence over any ratio, because the readers that set them leave
    // m_similar and the ratio unset.
    if (m_area || m_volume) {
        const QStringList parts = text.split(QStringLiteral(", "));
        // The number of parts must equal the number of measures expected, which also keeps the
        // indexing below within the list.
        const int expected = (m_area ? 1 : 0) + (m_volume ? 1 : 0);
        if (parts.size() != expected)
            return false;
        int part = 0;
        Measure read;
        // The surface area has to come first when both are expected. Reading it moves the index
        // on, so the volume is looked for in part 1 then and in part 0 when it stands alone.
        if (m_area &&
            (!readCaptioned(parts[part++], "SA = ", kSquared, m_unit, read) || !(read == *m_area)))
            return false;
        return !m_volume ||
               (readCaptioned(parts[part], "V = ", kCubed, m_unit, read) && read == *m_volume);
    }
    // Tests one ratio against the scale factor raised to a degree: for 1 : 3, degree 2 accepts 1 :
    // 9 and degree 3 accepts 1 : 27. A multiple such as 2 : 6 and the reversed 3 : 1 are both
    // refused.
    const auto isFactor = [this](const QString& ratio, int degree) {
        qint64 a = 0;
        qint64 b = 0;
        return readRatio(ratio, a, b) && inLowestTerms(a, b) && a == power(m_p, degree) &&
               b == power(m_q, degree);
    };
    // Any text other than these three forms falls through, so a judged pair also accepts the bare
    // scale factor or the three ratios when the solids are similar.
    if (m_judged) {
        if (text == QLatin1String("No"))
            return !m_similar;
        if (text == QLatin1String("Yes"))
            return m_similar;
        if (text.startsWith(QLatin1String("Yes; ")))
            return m_similar && isFactor(text.mid(5), 1);
    }
    // The three ratios are those of lengths, surface areas and volumes, and only in that order.
    const QStringList ratios = text.split(QStringLiteral(", "));
    if (ratios.size() == 3 && m_withRatios)
        return m_similar && isFactor(ratios[0], 1) && isFactor(ratios[1], 2) &&
               isFactor(ratios[2], 3);
    return ratios.size() == 1 && m_similar && isFactor(text, 1);
}

QString SimilarSolidsCheck::answerFormFault(const MMathList& answer) const
{
    const QString text = StatementReader::choiceText(answer);
    // This looks at the form alone and not at the value; an empty result means no fault.
    if (m_area || m_volume)
        return text.contains(QLatin1Char('=')) ? QString() : QStringLiteral("no measure: ") + text;
    // Each part is tested separately, so one unreduced ratio in a list of three is reported by
    // itself. "Yes; 2 : 6" is cut to "2 : 6" and faulted, since 2 and 6 share the factor 2.
    for (QString part : text.split(QStringLiteral(", "))) {
        if (part.startsWith(QLatin1String("Yes; ")))
            part = part.mid(5);
        if (part == QLatin1String("Yes") || part == QLatin1String("No"))
            continue;
        qint64 a = 0;
        qint64 b = 0;
        if (!readRatio(part, a, b) || !inLowestTerms(a, b))
            return QStringLiteral("a ratio not in lowest terms: ") + part;
    }
    return QString();
}
