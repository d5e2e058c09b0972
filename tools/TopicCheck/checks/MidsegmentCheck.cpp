/*
 * Rebuilds a triangle from its drawn lines and labels, and works out from that geometry which
 * answers are right. A successful read has to come before a choice is judged, since it fills the
 * members that isRight uses: six points (three vertices, then the side midpoints), their letters,
 * the joined midpoints and the expected number. A blank of three underscores in the text selects
 * the naming form; without it, x or a length is worked out from the labels. The first step that
 * fails puts its reason in fault and ends the read.
 */
#include "MidsegmentCheck.h"

#include "MarkedAngles.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MVerticalList.h"
#include "ShownExpression.h"
#include "StatementReader.h"
#include "Tolerances.h"
#include "TriangleFigure.h"

#include <QRegularExpression>

#include <cmath>

using namespace TriangleFigure;

namespace {

using ShownExpression::linearForm;

// Tick marks are shorter than this; sides, midsegments and dimension lines are longer.
const double kShortestLine = 150;
// A letter names the figure's point nearest to it, which must be this near.
const double kLetterReach = 400;

MPoint middle(const MPoint& a, const MPoint& b)
{
    return MPoint((a.x + b.x) / 2, (a.y + b.y) / 2);
}

// Joins the typed forms of the items, the text that isRight matches its pattern against; an empty
// list gives an empty text.
QString itemsText(const MMathList& list)
{
    QString text;
    for (int i = 0; i < list.count(); ++i)
        text += QString::fromUtf8(list.itemAt(i)->inputText().text());
    return text;
}

} // namespace

bool MidsegmentCheck::read(const MExpQuestion& question, const MGenerator&, QString& fault)
{
    return read(question.statement(), fault);
}

bool MidsegmentCheck::read(const MMathList& statement, QString& fault)
{
    // m_figure and the expressions in m_values are plain pointers found through this member, so it
    // has to stay unchanged until the next read. Finding them through the parameter would tie them
    // to the caller's list.
    m_statement = statement;
    m_text.clear();
    m_figure = nullptr;
    const MVerticalList* lines =
        m_statement.count() == 1 ? m_statement.itemAt(0)->verticalList() : nullptr;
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
            // The first shape without a typed form becomes the figure. A later one neither
            // replaces it nor adds text.
            if (shape && typed.isEmpty() && !m_figure)
                m_figure = shape;
            else
                m_text += typed;
        }
        // The Find pattern in readLengths relies on this break: its dot does not cross a line end,
        // so "Find" and the segment it names must stand on one line.
        m_text += QLatin1Char('\n');
    }
    if (!m_figure) {
        fault = QStringLiteral("no triangle in the statement");
        return false;
    }
    if (!readFigure(fault))
        return false;
    // Both readers use the points, letters and midsegments, so the form is chosen after readFigure
    // has succeeded.
    m_naming = m_text.contains(QLatin1String("___"));
    return m_naming ? readNaming(fault) : readLengths(fault);
}

bool MidsegmentCheck::readFigure(QString& fault)
{
    std::vector<const MSimpleLineSegment*> segments;
    std::vector<const MLabel*> labels;
    collect(*m_figure, segments, labels);

    // The triangle: of the drawn lines that close a triangle, the three enclosing the most.
    if (!largestClosedTriangle(longLines(segments, kShortestLine), kOnTriangleSide, m_points)) {
        fault = QStringLiteral("the figure is no triangle");
        return false;
    }
    // Side k runs from point k to point (k + 1) % 3 and its midpoint is point 3 + k. Side 2, for
    // example, joins points 2 and 0 and has midpoint 5. The other methods convert between sides
    // and points by this numbering.
    for (int k = 0; k < 3; ++k)
        m_points[3 + k] = middle(m_points[k], m_points[(k + 1) % 3]);
    // The same object can read several statements, so the results of an earlier read go first. A
    // letter left behind would make readLabels take its point as already named.
    for (QString& letter : m_letters)
        letter.clear();
    m_midsegments.clear();
    m_values.clear();
    m_dimensionMiddles.clear();
    m_dimensionSides.clear();
    m_dimensionFrom.clear();
    m_dimensionTo.clear();

    // The order matters: checkLetters needs both the midsegments from the first call and the
    // letters from the second. A failure skips the calls after it, so fault keeps the first
    // reason.
    return readSegments(segments, fault) && readLabels(labels, fault) && checkLetters(fault);
}

// Sorts the long lines into parts of the sides, midsegments and dimension lines by where their
// ends and middle lie. Needs m_points complete, midpoints included.
bool MidsegmentCheck::readSegments(const std::vector<const MSimpleLineSegment*>& segments,
                                   QString& fault)
{
    // The side index (0..2) whose segment holds p, or -1.
    auto sideHolding = [&](const MPoint& p) {
        // A vertex lies on two sides and the lower index wins: point 2 gives side 1, although it
        // is also an end of side 2.
        for (int k = 0; k < 3; ++k) {
            if (distanceToSegment(p, m_points[k], m_points[(k + 1) % 3]) < kOnTriangleSide)
                return k;
        }
        return -1;
    };
    for (const MSimpleLineSegment* segment : segments) {
        const MPoint a = segment->startPoint(), b = segment->endPoint();
        if (distance(a, b) < kShortestLine)
            continue;
        // The ends alone cannot tell a side from a line across. Side 2 ends at points 2 and 0,
        // which give sides 1 and 0, just as a crossing line would. Its middle lies on side 2, so
        // the middle is tested first and the side is skipped.
        const int sa = sideHolding(a), sb = sideHolding(b);
        // A side itself, or part of one.
        if (sa >= 0 && sb >= 0 && sideHolding(middle(a, b)) >= 0)
            continue;
        if (sa >= 0 && sb >= 0 && sa != sb) {
            // The side indices add up to 0 + 1 + 2 = 3, so ends on sides 0 and 1 leave side 2.
            const int third = 3 - sa - sb;
            const bool atMidpoints = (distance(a, m_points[3 + sa]) < kOnTriangleSide &&
                                      distance(b, m_points[3 + sb]) < kOnTriangleSide);
            if (!atMidpoints) {
                fault = QStringLiteral("a segment across the triangle does not join midpoints");
                return false;
            }
            // The midpoint test has a tolerance that still allows a slight tilt, so the direction
            // is tested on its own.
            if (skew(a, b, m_points[third], m_points[(third + 1) % 3]) > 1e-6) {
                fault = QStringLiteral("a midsegment is not parallel to the third side");
                return false;
            }
            m_midsegments.push_back({3 + sa, 3 + sb});
            continue;
        }
        // A dimension line: parallel to a side, outside it.
        for (int k = 0; k < 3; ++k) {
            // The sides of a triangle have three different directions, so a line can match one of
            // them at most. The four dimension lists grow together and share an index. A line
            // parallel to no side is passed over.
            if (skew(a, b, m_points[k], m_points[(k + 1) % 3]) < 1e-6) {
                m_dimensionMiddles.push_back(middle(a, b));
                m_dimensionFrom.push_back(a);
                m_dimensionTo.push_back(b);
                m_dimensionSides.push_back(k);
                break;
            }
        }
    }
    if (m_midsegments.empty()) {
        fault = QStringLiteral("no midsegment drawn");
        return false;
    }
    return true;
}

// A single capital letter is given to one of the six points; any other label must hold exactly one
// expression. Lengths are stored with their centres and matched to segments later, when
// readLengths knows which midsegment is drawn.
bool MidsegmentCheck::readLabels(const std::vector<const MLabel*>& labels, QString& fault)
{
    static const QRegularExpression letterText(QStringLiteral("^[A-Z]$"));
    for (const MLabel* label : labels) {
        const QString text = StatementReader::labelText(*label);
        MarkedAngles::Point c;
        if (!MarkedAngles::labelCentre(*label, c))
            continue;
        const MPoint centre(c.x, c.y);
        if (!letterText.match(text).hasMatch()) {
            const MMathList& content = label->content();
            const MExpression* value = content.count() == 1 && content.itemAt(0)
                                           ? content.itemAt(0)->expression()
                                           : nullptr;
            if (!value) {
                fault = QStringLiteral("a label is neither a letter nor a length: ") + text;
                return false;
            }
            m_values.push_back({value, centre});
            continue;
        }
        // On equal distances the lower index stays, so a vertex goes before a midpoint.
        int nearest = 0;
        for (int i = 1; i < 6; ++i) {
            if (distance(centre, m_points[i]) < distance(centre, m_points[nearest]))
                nearest = i;
        }
        // Letters and points must pair one to one, which is why a point already lettered and a
        // letter already used are both turned down. pointOf can then stop at its first match.
        if (distance(centre, m_points[nearest]) > kLetterReach || !m_letters[nearest].isEmpty() ||
            pointOf(text.at(0)) >= 0) {
            fault = QStringLiteral("the letter %1 names no point of its own").arg(text);
            return false;
        }
        m_letters[nearest] = text;
    }
    return true;
}

bool MidsegmentCheck::checkLetters(QString& fault) const
{
    for (int k = 0; k < 3; ++k) {
        if (m_letters[k].isEmpty()) {
            fault = QStringLiteral("a vertex has no letter");
            return false;
        }
    }
    // A midpoint where no midsegment ends may stay without a letter.
    for (const auto& joined : m_midsegments) {
        if (m_letters[joined.first].isEmpty() || m_letters[joined.second].isEmpty()) {
            fault = QStringLiteral("a midsegment's end has no letter");
            return false;
        }
    }
    return true;
}

int MidsegmentCheck::pointOf(QChar letter) const
{
    for (int i = 0; i < 6; ++i) {
        if (m_letters[i] == QString(letter))
            return i;
    }
    return -1;
}

// Takes the points in either order and accepts -1 from pointOf, for which it returns false and
// leaves from and to alone. A vertex with a midpoint is not a drawn segment here, even along one
// side.
bool MidsegmentCheck::drawnSegment(int a, int b, MPoint& from, MPoint& to) const
{
    if (a < 0 || b < 0 || a == b)
        return false;
    bool drawn = a < 3 && b < 3; // every two vertices are joined by a side
    for (const auto& joined : m_midsegments) {
        if ((joined.first == a && joined.second == b) || (joined.first == b && joined.second == a))
            drawn = true;
    }
    from = m_points[a];
    to = m_points[b];
    return drawn;
}

bool MidsegmentCheck::readNaming(QString& fault)
{
    // With all three midsegments drawn, each side has one midsegment parallel to it, so a given
    // side or midsegment has one right partner.
    if (m_midsegments.size() != 3) {
        fault = QStringLiteral("%1 midsegments drawn, not 3").arg(m_midsegments.size());
        return false;
    }
    static const QRegularExpression named(QStringLiteral("segment ([A-Z])([A-Z])"));
    QRegularExpressionMatchIterator it = named.globalMatch(m_text);
    int count = 0;
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        m_given[0] = pointOf(match.captured(1).at(0));
        m_given[1] = pointOf(match.captured(2).at(0));
        ++count;
    }
    MPoint from, to;
    // A letter that names no point has left -1 in m_given, which drawnSegment turns down.
    if (count != 1 || !drawnSegment(m_given[0], m_given[1], from, to)) {
        fault =
            QStringLiteral("the given segment is not one drawn segment: ") + m_text.simplified();
        return false;
    }
    return true;
}

// Finds the third side, ties each shown length to a part of the figure, solves for x and then
// derives the expected number. Without a "Find" line that number is x itself.
bool MidsegmentCheck::readLengths(QString& fault)
{
    if (m_midsegments.size() != 1) {
        fault = QStringLiteral("%1 midsegments drawn, not 1").arg(m_midsegments.size());
        return false;
    }
    const int endA = m_midsegments[0].first, endB = m_midsegments[0].second;
    // Taking 3 off a midpoint's index gives its side: midpoints 3 and 4 lie on sides 0 and 1,
    // which leaves side 2.
    const int third = 3 - (endA - 3) - (endB - 3);
    ShownLengths lengths;
    if (!readShownLengths(anchorsOf(endA, endB, third), lengths, fault))
        return false;
    static const QRegularExpression find(QStringLiteral("Find.*segment ([A-Z])([A-Z])"));
    const QRegularExpressionMatch asked = find.match(m_text);
    const bool findLength = asked.hasMatch();
    bool askedMidsegment = false;
    if (findLength) {
        const int a = pointOf(asked.captured(1).at(0));
        const int b = pointOf(asked.captured(2).at(0));
        const auto is = [&](int p, int q) { return (a == p && b == q) || (a == q && b == p); };
        askedMidsegment = is(endA, endB);
        if (!askedMidsegment && !is(third, (third + 1) % 3)) {
            fault = QStringLiteral("\"Find\" names neither the midsegment nor its side");
            return false;
        }
    } else if (!m_text.trimmed().isEmpty()) {
        fault = QStringLiteral("a statement without \"Find\" holds text: ") + m_text.simplified();
        return false;
    }
    double x = 0;
    // solveX goes first because checkScale evaluates the labels at the x it finds.
    if (!solveX(lengths, findLength, askedMidsegment, x, fault) || !checkScale(lengths, x, fault))
        return false;
    if (!findLength) {
        m_expected = x;
        return true;
    }
    double midLengthValue = 0, thirdLengthValue = 0;
    if (lengths.mid)
        lengths.mid->evaluate(midLengthValue, 'x', x);
    if (lengths.third)
        lengths.third->evaluate(thirdLengthValue, 'x', x);
    // The value comes from the other segment's label where there is one. With 18 at the side, the
    // midsegment is 18 / 2 = 9; with 9 at the midsegment, the side is 2 * 9 = 18.
    m_expected = askedMidsegment ? (lengths.third ? thirdLengthValue / 2 : midLengthValue)
                                 : (lengths.mid ? 2 * midLengthValue : thirdLengthValue);
    return true;
}

std::vector<MidsegmentCheck::Anchor> MidsegmentCheck::anchorsOf(int endA, int endB, int third) const
{
    const MPoint midA = m_points[endA], midB = m_points[endB];
    const MPoint sideA = m_points[third], sideB = m_points[(third + 1) % 3];
    std::vector<Anchor> anchors;
    // The midsegment and the third side stand first, so readShownLengths prefers them when a label
    // is equally near to another part.
    anchors.push_back({midA, midB, true, false, distance(midA, midB)});
    anchors.push_back({sideA, sideB, false, true, distance(sideA, sideB)});
    for (int k = 0; k < 3; ++k) {
        if (k == third)
            continue;
        const MPoint& vertex = m_points[k];
        const MPoint& half = m_points[3 + k];
        const MPoint& next = m_points[(k + 1) % 3];
        // A bisected side is offered as two halves, so a label on it counts for the half it is
        // nearest to, not for the whole side.
        anchors.push_back({vertex, half, false, false, distance(vertex, half)});
        anchors.push_back({half, next, false, false, distance(half, next)});
    }
    // A dimension line stands for the whole side it runs beside.
    for (size_t i = 0; i < m_dimensionMiddles.size(); ++i) {
        const int k = m_dimensionSides[i];
        // The label is matched against the dimension line's own ends, but drawn is the length of
        // the side. With both flags false, such a length takes part in the scale test and not in
        // solving for x.
        anchors.push_back({m_dimensionFrom[i], m_dimensionTo[i], false, false,
                           distance(m_points[k], m_points[(k + 1) % 3])});
    }
    return anchors;
}

bool MidsegmentCheck::readShownLengths(const std::vector<Anchor>& anchors, ShownLengths& lengths,
                                       QString& fault) const
{
    for (const ValueLabel& label : m_values) {
        size_t nearest = 0;
        for (size_t i = 1; i < anchors.size(); ++i) {
            if (distanceToSegment(label.centre, anchors[i].from, anchors[i].to) <
                distanceToSegment(label.centre, anchors[nearest].from, anchors[nearest].to))
                nearest = i;
        }
        const Anchor& anchor = anchors[nearest];
        // lengths.mid and lengths.third hold one expression each, so a second label there would
        // overwrite the first.
        if ((anchor.midsegment && lengths.mid) || (anchor.thirdSide && lengths.third)) {
            fault = QStringLiteral("two lengths stand at one segment");
            return false;
        }
        if (anchor.midsegment)
            lengths.mid = label.value;
        if (anchor.thirdSide)
            lengths.third = label.value;
        lengths.shown.push_back({label.value, anchor.drawn});
    }
    return true;
}

bool MidsegmentCheck::solveX(const ShownLengths& lengths, bool findLength, bool askedMidsegment,
                             double& x, QString& fault)
{
    x = 0;
    double a1 = 0, a0 = 0, b1 = 0, b0 = 0;
    if (lengths.mid && lengths.third) {
        // The side is twice the midsegment: 2 (a1 x + a0) = b1 x + b0.
        if (!linearForm(*lengths.mid, a1, a0) || !linearForm(*lengths.third, b1, b0) ||
            std::fabs(2 * a1 - b1) < 1e-12) {
            // When 2 a1 equals b1, x cancels out: x + 3 and 2x + 6 agree for every x, x + 3 and 2x
            // + 7 for none.
            fault = QStringLiteral("the two lengths do not fix x");
            return false;
        }
        // With x + 3 at the midsegment and 3x - 1 at the side, x = (-1 - 6) / (2 - 3) = 7, and the
        // lengths are 10 and 20.
        x = (b0 - 2 * a0) / (2 * a1 - b1);
    } else if (!findLength || (askedMidsegment ? !lengths.third : !lengths.mid)) {
        // A single length is enough when "Find" asks for the other one of the pair; x then stays
        // 0.
        fault = QStringLiteral("the length asked for is not the one missing");
        return false;
    }
    return true;
}

bool MidsegmentCheck::checkScale(const ShownLengths& lengths, double x, QString& fault)
{
    double scale = 0;
    for (const auto& item : lengths.shown) {
        double value = 0;
        // Written as a negation so that a value that is not a number fails too. Positive values
        // also keep the ratio above zero, which lets a scale of 0 mean that none is set yet.
        if (!item.first->evaluate(value, 'x', x) || !(value > 0)) {
            fault = QStringLiteral("a length is not positive at x = %1").arg(x);
            return false;
        }
        // A 9 on a segment drawn 1000 long and an 18 on one drawn 2000 long both give 0.009. Later
        // labels are compared with the first one's ratio.
        const double ratio = value / item.second;
        if (scale == 0)
            scale = ratio;
        else if (std::fabs(ratio / scale - 1) > kDrawnToScale) {
            fault = QStringLiteral("the figure is not drawn to the scale of its lengths");
            return false;
        }
    }
    return true;
}

bool MidsegmentCheck::isRight(const MMathList& choice) const
{
    if (m_naming) {
        static const QRegularExpression named(QStringLiteral("^\\[segment ([A-Z])([A-Z])\\]$"));
        // The pattern covers the whole trimmed text, so a choice with anything besides one segment
        // is wrong.
        const QRegularExpressionMatch match = named.match(itemsText(choice).trimmed());
        if (!match.hasMatch())
            return false;
        const int a = pointOf(match.captured(1).at(0));
        const int b = pointOf(match.captured(2).at(0));
        MPoint from, to, givenFrom, givenTo;
        if (!drawnSegment(a, b, from, to) ||
            !drawnSegment(m_given[0], m_given[1], givenFrom, givenTo))
            return false;
        // The given segment is parallel to itself, so it has to be ruled out by its ends, in
        // either order.
        const bool same =
            (a == m_given[0] && b == m_given[1]) || (a == m_given[1] && b == m_given[0]);
        return !same && skew(from, to, givenFrom, givenTo) < 1e-6;
    }
    const MExpression* e =
        choice.count() == 1 && choice.itemAt(0) ? choice.itemAt(0)->expression() : nullptr;
    double value = 0;
    return e && e->evaluate(value) && sameValue(value, m_expected);
}

QString MidsegmentCheck::answerFormFault(const MMathList& answer) const
{
    if (m_naming)
        return QString();
    const MExpression* e =
        answer.count() == 1 && answer.itemAt(0) ? answer.itemAt(0)->expression() : nullptr;
    double value = 0;
    if (!e || !e->evaluate(value))
        return QStringLiteral("the answer is not one number");
    // The margin absorbs rounding: 8.9999999999 still counts as 9. An empty string means that no
    // fault was found.
    return std::fabs(value - std::round(value)) < 1e-9 ? QString()
                                                       : QStringLiteral("not a whole number");
}
