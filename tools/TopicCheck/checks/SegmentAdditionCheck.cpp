/*
 * Works out the answer to a segment addition question from its statement and compares a choice
 * with it. The words or the figure are read into the same members: the letters of the points in
 * order, the spans with their stated lengths as linear forms in x, and the span asked for. The
 * parts between neighbouring points are the unknowns, and each stated span is one equation over
 * them. An x is found from how far the equations miss at x = 0 and at x = 1; the parts at that x
 * must be positive and, for a figure, in the drawn proportions. read has to succeed before isRight
 * has an expected value to compare with.
 */
#include "SegmentAdditionCheck.h"

#include "FigureLeaves.h"
#include "MExpression.h"
#include "MGeometryElement.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MVerticalList.h"
#include "ShownText.h"
#include "Tolerances.h"

#include <algorithm>
#include <cmath>

namespace {

// A pixel of a 96 dpi screen in drawing units (1440 an inch).
const double kPixel = 1440.0 / 96.0;

using ShownText::flatten;

// Gives an empty string for null or for an item without plain text, so callers can test a
// neighbour's ending without checking its kind first.
QString textOf(const MMathObject* item)
{
    return item && item->plainText() ? QString::fromUtf8(item->plainText()->text()) : QString();
}

// "AB" of a segment notation ("[measure of segment AB]"); empty for anything else.
QString segmentNotation(const MMathObject* item)
{
    if (!item || !item->shape())
        return QString();
    const QString form = QString::fromUtf8(item->shape()->manualEditText().text());
    const QString head = QStringLiteral("[measure of segment ");
    if (!form.startsWith(head) || !form.endsWith(QLatin1Char(']')))
        return QString();
    // The head has 20 characters, so "[measure of segment AB]" with its 23 gives mid(20, 2), which
    // is "AB" without the closing bracket.
    return form.mid(head.size(), form.size() - head.size() - 1);
}

// The value of an expression in x as at0 + slope x; false when it is not linear in x.
bool linearInX(const MExpression& e, double& at0, double& slope)
{
    double at1 = 0, at2 = 0;
    if (!e.evaluate(at0, 'x', 0) || !e.evaluate(at1, 'x', 1) || !e.evaluate(at2, 'x', 2))
        return false;
    // The samples at 0 and 1 fix the line and the one at 2 tests it: 3x + 2 gives 2, 5, 8 and
    // passes with slope 3, while x squared gives 0, 1, 4, where 2 is predicted, and is refused. A
    // plain number passes with slope 0.
    slope = at1 - at0;
    return std::fabs(at2 - (at0 + 2 * slope)) < kRoundingSlack;
}

// Null when the list is empty, holds several items or holds something other than an expression;
// callers take null to mean "not a length".
const MExpression* singleExpression(const MMathList& list)
{
    return list.count() == 1 && list.itemAt(0) ? list.itemAt(0)->expression() : nullptr;
}

// The figure among the statement's items, and the segment a "Find" before a notation asks for.
void figureAndFind(const std::vector<const MMathObject*>& items, const MShape*& figure,
                   QString& find)
{
    for (size_t i = 0; i < items.size(); ++i) {
        const QString name = segmentNotation(items[i]);
        // A notation is itself a shape, so the second branch requires an empty name; otherwise a
        // named segment would pass for the figure. Both outputs stay as the caller set them when
        // nothing matches.
        if (!name.isEmpty() && i > 0 &&
            textOf(items[i - 1]).trimmed().endsWith(QLatin1String("Find")))
            find = name;
        else if (items[i]->shape() && name.isEmpty())
            figure = items[i]->shape();
    }
}

// The figure's line, from which its points and labels are measured: along it from its start,
// and across it.
struct BaseLine
{
    const MSimpleLineSegment* segment = nullptr;
    MPoint a;
    double length = 0;
    double ux = 0;
    double uy = 0;
    // (ux, uy) has length 1, so both results are in drawing units. For a line starting at (100, 0)
    // and running right, the point (200, 30) has along = 100 and across = 30. The sign of across
    // depends on the direction in which the segment runs.
    double along(const MPoint& p) const { return (p.x - a.x) * ux + (p.y - a.y) * uy; }
    double across(const MPoint& p) const { return -(p.x - a.x) * uy + (p.y - a.y) * ux; }
};

// The line is the longest segment; the dimension lines beside it are shorter or as long. lines
// receives every segment, the line's own included.
bool readBaseLine(const std::vector<const MGeometryElement*>& elements, BaseLine& line,
                  std::vector<const MSimpleLineSegment*>& lines, QString& fault)
{
    const MSimpleLineSegment* base = nullptr;
    for (const MGeometryElement* e : elements) {
        if (auto* s = dynamic_cast<const MSimpleLineSegment*>(e)) {
            lines.push_back(s);
            const auto length = [](const MSimpleLineSegment* l) {
                return std::hypot(l->endPoint().x - l->startPoint().x,
                                  l->endPoint().y - l->startPoint().y);
            };
            // A later segment must be longer by more than the slack to take over, so among equally
            // long ones the first in element order remains the line.
            if (!base || length(s) > length(base) + kRoundingSlack)
                base = s;
        }
    }
    if (!base) {
        fault = QStringLiteral("the figure has no line");
        return false;
    }
    const MPoint a = base->startPoint(), b = base->endPoint();
    line.segment = base;
    line.a = a;
    line.length = std::hypot(b.x - a.x, b.y - a.y);
    line.ux = (b.x - a.x) / line.length;
    line.uy = (b.y - a.y) / line.length;
    return true;
}

// The points along the line, in order: its ends and every dot, each on the line.
bool readPoints(const std::vector<const MGeometryElement*>& elements, const BaseLine& line,
                std::vector<double>& points, QString& fault)
{
    // The two ends count as points even where no dot is drawn on them.
    points = {0.0, line.length};
    for (const MGeometryElement* e : elements) {
        if (auto* dot = dynamic_cast<const MPointElement*>(e)) {
            if (std::fabs(line.across(dot->location())) > 1) {
                fault = QStringLiteral("a point off the line");
                return false;
            }
            const double t = line.along(dot->location());
            bool known = false;
            // A dot on an end, or a second dot in the same place, must not create a part of length
            // zero, so positions less than one unit apart are one point.
            for (double p : points)
                known = known || std::fabs(p - t) < 1;
            if (!known)
                points.push_back(t);
        }
    }
    // From here on an index into points is also the index of its letter, and part i lies between
    // points i and i + 1; both depend on this order.
    std::sort(points.begin(), points.end());
    return true;
}

// Needs a non-empty list. There is no limit on the distance, and a tie goes to the lower index.
int nearestPoint(const std::vector<double>& points, double t)
{
    int best = 0;
    for (int i = 1; i < int(points.size()); ++i)
        if (std::fabs(points[size_t(i)] - t) < std::fabs(points[size_t(best)] - t))
            best = i;
    return best;
}

// A label that is no letter: a length or the asked mark, where it stands against the line.
struct PlacedMeasure
{
    // The label is borrowed from the figure, not owned. t is its anchor's distance along the line,
    // and side its signed distance across it.
    const MLabel* label;
    double t;
    double side;
};

// Letters name the nearest point, one letter a point; the other labels are lengths or the asked
// mark, into measures.
bool readLetters(const std::vector<const MGeometryElement*>& elements, const BaseLine& line,
                 const std::vector<double>& points, QString& letters,
                 std::vector<PlacedMeasure>& measures, QString& fault)
{
    // A space marks a point that has no letter yet; the checks below use it to find both a second
    // letter for one point and a point left unnamed.
    letters = QString(int(points.size()), QLatin1Char(' '));
    for (const MGeometryElement* e : elements) {
        auto* label = dynamic_cast<const MLabel*>(e);
        if (!label)
            continue;
        const MMathList& content = label->content();
        const QString text = QString::fromUtf8(content.plainText().text()).trimmed();
        // A length of just "x" is an expression, not a point's letter.
        if (text.size() == 1 && text[0].isLetter() && !singleExpression(content)) {
            // Only the position along the line counts, so a letter may stand on either side of its
            // point.
            const int at = nearestPoint(points, line.along(label->anchor()));
            if (letters[at] != QLatin1Char(' ')) {
                QString where;
                for (double p : points)
                    where += QStringLiteral(" %1").arg(p);
                fault = QStringLiteral("two letters at %1 (%2):%3")
                            .arg(line.along(label->anchor()))
                            .arg(text)
                            .arg(where);
                return false;
            }
            letters[at] = text[0];
            continue;
        }
        // The asked mark "?" also lands here: it is one character long but no letter.
        measures.push_back({label, line.along(label->anchor()), line.across(label->anchor())});
    }
    if (letters.contains(QLatin1Char(' '))) {
        fault = QStringLiteral("a point without its letter: ") + letters;
        return false;
    }
    return true;
}

// The points a measure label spans, as indices into points: above the line the part under it,
// below it the dimension line nearest to it that reaches over it.
bool spanOfMeasure(const PlacedMeasure& shown, const BaseLine& line,
                   const std::vector<const MSimpleLineSegment*>& lines,
                   const std::vector<double>& points, int& from, int& to, QString& fault)
{
    // With points at 0, 1000, 2500 and 4000, a label at 2700 passes 1000 and 2500 and gets the
    // part from index 2 to 3. The bound on i keeps a label beyond the last point in the last part,
    // and one before the start gets the first.
    if (shown.side > -1) {
        int i = 0;
        while (i + 2 < int(points.size()) && shown.t > points[size_t(i + 1)])
            ++i;
        from = i;
        to = i + 1;
        return true;
    }
    const MSimpleLineSegment* best = nullptr;
    double bestGap = 0;
    for (const MSimpleLineSegment* l : lines) {
        if (l == line.segment)
            continue;
        const double s0 = line.along(l->startPoint()), s1 = line.along(l->endPoint());
        // A dimension line has to run parallel to the base line within one unit, be at least a
        // twentieth of its length, which leaves out short strokes, and reach over the label's
        // position with one unit to spare.
        if (std::fabs(line.across(l->startPoint()) - line.across(l->endPoint())) > 1 ||
            std::fabs(s1 - s0) < line.length / 20 || shown.t < std::min(s0, s1) - 1 ||
            shown.t > std::max(s0, s1) + 1)
            continue;
        // Stacked dimension lines can both reach over the label, so the gap across decides: for
        // lines at -300 and -600 and a label at -620 the gaps are 320 and 20, and the second is
        // taken.
        const double gap = std::fabs(line.across(l->startPoint()) - shown.side);
        if (!best || gap < bestGap) {
            best = l;
            bestGap = gap;
        }
    }
    if (!best) {
        fault = QStringLiteral("a length below the line without its span");
        return false;
    }
    // The ends are snapped to the nearest points, and the order is settled afterwards because a
    // dimension line may be drawn in either direction.
    const int p = nearestPoint(points, line.along(best->startPoint()));
    const int q = nearestPoint(points, line.along(best->endPoint()));
    from = std::min(p, q);
    to = std::max(p, q);
    if (from == to) {
        fault = QStringLiteral("a span of one point");
        return false;
    }
    return true;
}

} // namespace

bool SegmentAdditionCheck::read(const MMathList& statement, const QString& directions,
                                QString& fault)
{
    // The directions alone decide what is asked and which reader runs: "Solve for" makes x the
    // answer, and "collinear" means that the points are described in words.
    m_solveForX = directions.contains(QLatin1String("Solve for"));
    const bool described = directions.contains(QLatin1String("collinear"));
    if (!(described ? readWords(statement, fault) : readFigure(statement, fault)))
        return false;
    const int points = m_order.size();
    if (points != 3 && points != 4) {
        fault = QStringLiteral("%1 points").arg(points);
        return false;
    }
    // Every stated value fits one set of positive parts: at the one x that does so when the
    // values hold x.
    bool holdsX = false;
    // One form with a slope is enough to make x an unknown; the plain numbers have slope 0.
    for (const Stated& s : m_stated)
        holdsX = holdsX || std::fabs(s.slope) > kRoundingSlack;
    if (m_solveForX && !holdsX) {
        fault = QStringLiteral("solve for x without x");
        return false;
    }
    double x = 0;
    std::vector<double> parts;
    double residual0 = 0, residual1 = 0;
    // The miss is linear in x, so two samples give its zero. For AB = 2x + 1, BC = x + 4 and AC =
    // 20 it is 15 - 3x: 15 at x = 0 and 12 at x = 1, so x = -15 / (12 - 15) = 5. When fit fails,
    // or no stated length is left over as a check, both residuals are 0 and the question is
    // refused just below.
    if (holdsX) {
        fit(0, parts, residual0);
        fit(1, parts, residual1);
        if (std::fabs(residual1 - residual0) < kRoundingSlack) {
            fault = QStringLiteral("the lengths fit at every x or at none");
            return false;
        }
        x = -residual0 / (residual1 - residual0);
    }
    double residual = 0;
    // Without x this is where contradictory lengths are caught: AB = 5, BC = 7 and AC = 13 leave a
    // residual of 1.
    if (!fit(x, parts, residual) || std::fabs(residual) > 1e-6) {
        fault = QStringLiteral("the stated lengths do not add up (x = %1)").arg(x);
        return false;
    }
    // The equations can be met by lengths that no figure has: AB = x - 6, BC = x + 4 and AC = 8
    // give x = 5 and AB = -1.
    for (double part : parts) {
        if (part <= kRoundingSlack) {
            fault = QStringLiteral("a part of length %1").arg(part);
            return false;
        }
    }
    // Only readFigure fills m_drawn, so a question in words skips the comparison with the drawing.
    if (!m_drawn.empty()) {
        double total = 0;
        for (double part : parts)
            total += part;
        const double drawnTotal = m_drawn.back() - m_drawn.front();
        for (size_t i = 0; i < parts.size(); ++i) {
            const double drawn = m_drawn[i + 1] - m_drawn[i];
            // Stated lengths have their own unit, so they are scaled to the drawn total first:
            // parts 11 and 9 on a line of 4000 should be drawn as 2200 and 1800, each within 15
            // units.
            if (std::fabs(drawn - parts[i] / total * drawnTotal) > kPixel) {
                fault = QStringLiteral("part %1 drawn %2 of %3, stated %4 of %5")
                            .arg(i + 1)
                            .arg(drawn)
                            .arg(drawnTotal)
                            .arg(parts[i])
                            .arg(total);
                return false;
            }
        }
    }
    // A question that solves for x needs no asked segment, so it is finished before that check.
    if (m_solveForX) {
        m_expected = x;
        return true;
    }
    if (!m_hasAsked) {
        fault = QStringLiteral("no segment is asked for");
        return false;
    }
    m_expected = 0;
    // A span from point 1 to point 3, such as BD in ABCD, covers parts 1 and 2; the part starting
    // at the upper end is not included.
    for (int i = m_asked.from; i < m_asked.to; ++i)
        m_expected += parts[size_t(i)];
    return true;
}

// Least squares is not needed: the parts come from the first stated spans that determine them,
// and the residual is the largest miss of any stated span.
bool SegmentAdditionCheck::fit(double x, std::vector<double>& parts, double& residual) const
{
    // There is one part fewer than there are points; read has already made sure of three or four
    // points. parts and residual are meaningful only when the result is true.
    const int n = m_order.size() - 1;
    parts.assign(size_t(n), 0.0);
    // Gaussian elimination over the spans' rows [coefficients | value].
    std::vector<std::vector<double>> rows;
    // For the points ABCD, a stated AC = 2x becomes the row [1, 1, 0 | 2x]. x is a number here, so
    // the rows hold no unknown but the parts.
    for (const Stated& s : m_stated) {
        std::vector<double> row(size_t(n + 1), 0.0);
        for (int i = s.span.from; i < s.span.to; ++i)
            row[size_t(i)] = 1;
        row[size_t(n)] = s.at0 + s.slope * x;
        rows.push_back(row);
    }
    std::vector<std::vector<double>> work = rows;
    std::vector<int> pivotRow(size_t(n), -1);
    int r = 0;
    for (int c = 0; c < n && r < int(work.size()); ++c) {
        int best = -1;
        for (int i = r; i < int(work.size()); ++i) {
            // Each span is an unbroken run of ones, and elimination then keeps the coefficients at
            // -1, 0 or 1, so 0.5 separates a usable pivot from zero.
            if (std::fabs(work[size_t(i)][size_t(c)]) > 0.5) {
                best = i;
                break;
            }
        }
        // r stays where it is, so the same row can still serve the next column; the open column is
        // reported after the loop.
        if (best < 0)
            continue;
        std::swap(work[size_t(r)], work[size_t(best)]);
        // The column is cleared above the pivot as well as below it, so once every column has a
        // pivot each part can be read from its own row without back substitution.
        for (int i = 0; i < int(work.size()); ++i) {
            if (i == r || std::fabs(work[size_t(i)][size_t(c)]) < 1e-12)
                continue;
            const double f = work[size_t(i)][size_t(c)] / work[size_t(r)][size_t(c)];
            for (int k = 0; k <= n; ++k)
                work[size_t(i)][size_t(k)] -= f * work[size_t(r)][size_t(k)];
        }
        pivotRow[size_t(c)] = r++;
    }
    for (int c = 0; c < n; ++c) {
        if (pivotRow[size_t(c)] < 0)
            return false; // the stated lengths leave a part open
        const std::vector<double>& row = work[size_t(pivotRow[size_t(c)])];
        parts[size_t(c)] = row[size_t(n)] / row[size_t(c)];
    }
    // The rows left after elimination hold what the parts cannot meet; their sum (signed, for
    // the single extra row of these questions) is linear in x.
    residual = 0;
    // With AB = 11, BC = 9 and AC = 21, the third row ends as [0, 0 | 1], and that 1 is the
    // residual. With no row left over it stays 0.
    for (int i = r; i < int(work.size()); ++i)
        residual += work[size_t(i)][size_t(n)];
    return true;
}

bool SegmentAdditionCheck::readWords(const MMathList& statement, QString& fault)
{
    // The letters are fixed here and not taken from the sentence; a D in any notation, the asked
    // one included, makes it four points.
    m_order = QStringLiteral("ABC");
    // "Points A, B, C, and D are collinear and positioned in that order."
    std::vector<const MMathObject*> items;
    flatten(statement, items);
    bool sawD = false;
    for (const MMathObject* item : items)
        sawD = sawD || segmentNotation(item).contains(QLatin1Char('D'));
    if (sawD)
        m_order = QStringLiteral("ABCD");
    // Takes the letters in either order, so CA is the same span as AC; an unknown letter or the
    // same letter twice is refused.
    auto spanOf = [this](const QString& name, Span& span) {
        if (name.size() != 2)
            return false;
        int a = m_order.indexOf(name[0]), b = m_order.indexOf(name[1]);
        if (a < 0 || b < 0 || a == b)
            return false;
        span.from = std::min(a, b);
        span.to = std::max(a, b);
        return true;
    };
    for (size_t i = 0; i < items.size(); ++i) {
        const QString name = segmentNotation(items[i]);
        if (name.isEmpty())
            continue;
        Span span;
        if (!spanOf(name, span)) {
            fault = QStringLiteral("segment %1 of no two points").arg(name);
            return false;
        }
        // The asked segment has no length after it, so it must be taken out before the check
        // below, which would refuse it.
        if (i > 0 && textOf(items[i - 1]).trimmed().endsWith(QLatin1String("Find"))) {
            m_hasAsked = true;
            m_asked = span;
            continue;
        }
        // A stated length is three items in a row: the notation, a text ending in "=", and an
        // expression. The bound is tested first because the other two tests look at items i + 1
        // and i + 2.
        if (i + 2 >= items.size() || !textOf(items[i + 1]).trimmed().endsWith(QLatin1Char('=')) ||
            !items[i + 2]->expression()) {
            fault = QStringLiteral("segment %1 without its length").arg(name);
            return false;
        }
        Stated s;
        s.span = span;
        if (!linearInX(*items[i + 2]->expression(), s.at0, s.slope)) {
            fault = QStringLiteral("the length of %1 is not linear in x").arg(name);
            return false;
        }
        m_stated.push_back(s);
    }
    return true;
}

bool SegmentAdditionCheck::readFigure(const MMathList& statement, QString& fault)
{
    std::vector<const MMathObject*> items;
    flatten(statement, items);
    const MShape* figure = nullptr;
    QString find;
    figureAndFind(items, figure, find);
    if (!figure) {
        fault = QStringLiteral("no figure");
        return false;
    }
    if (figure->crosses(0, true)) {
        fault = QStringLiteral("labels of the figure overlap or cross its lines");
        return false;
    }
    std::vector<const MGeometryElement*> elements;
    collectLeaves(*figure, elements);
    BaseLine line;
    std::vector<const MSimpleLineSegment*> lines;
    std::vector<double> points;
    // The line comes first because the points are measured along it; if it is not found,
    // readPoints does not run.
    if (!readBaseLine(elements, line, lines, fault) || !readPoints(elements, line, points, fault))
        return false;
    m_drawn = points;
    QString letters;
    std::vector<PlacedMeasure> measures;
    if (!readLetters(elements, line, points, letters, measures, fault))
        return false;
    // Has one letter for each entry of m_drawn, in the same order, which lets read compare part i
    // with the drawing by index.
    m_order = letters;

    for (const PlacedMeasure& shown : measures) {
        Span span;
        if (!spanOfMeasure(shown, line, lines, points, span.from, span.to, fault))
            return false;
        const MMathList& content = shown.label->content();
        // The asked mark is picked out before the content is treated as a length, and a second one
        // is refused because there is only one m_asked.
        if (QString::fromUtf8(content.plainText().text()).trimmed() == QLatin1String("?")) {
            if (m_hasAsked) {
                fault = QStringLiteral("two segments asked");
                return false;
            }
            m_hasAsked = true;
            m_asked = span;
            continue;
        }
        const MExpression* value = singleExpression(content);
        Stated s;
        s.span = span;
        if (!value || !linearInX(*value, s.at0, s.slope)) {
            fault = QStringLiteral("a length that is not linear in x");
            return false;
        }
        m_stated.push_back(s);
    }
    // A segment asked for by letters above the figure excludes a "?" inside it. Its letters may
    // come in either order: CA among ABC gives the span from 0 to 2.
    if (!find.isEmpty()) {
        if (m_hasAsked || find.size() != 2 || m_order.indexOf(find[0]) < 0 ||
            m_order.indexOf(find[1]) < 0) {
            fault = QStringLiteral("asked for %1 of %2").arg(find, m_order);
            return false;
        }
        m_hasAsked = true;
        m_asked.from = std::min(m_order.indexOf(find[0]), m_order.indexOf(find[1]));
        m_asked.to = std::max(m_order.indexOf(find[0]), m_order.indexOf(find[1]));
    }
    return true;
}

// The choice must be a single expression with a value; it is compared by value, so 22/2 is as
// right as 11.
bool SegmentAdditionCheck::isRight(const MMathList& choice) const
{
    const MExpression* e = singleExpression(choice);
    double value = 0;
    return e && e->evaluate(value) && std::fabs(value - m_expected) < 1e-6;
}
