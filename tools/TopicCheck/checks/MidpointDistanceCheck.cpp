/*
 * Works out the midpoint, the missing endpoint or the distance a question asks for from its two
 * points, and judges answers against that result. A read call has to come first: it takes the
 * coordinates from ordered pairs or from a drawn plane and leaves the expected value and the
 * rounding flag in the object. isRight and answerFormFault then depend on that state, the first
 * comparing values and the second looking at how an answer is written. Midpoints are kept as
 * reduced 64-bit fractions, distances as a double.
 */
#include "MidpointDistanceCheck.h"

#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MMidpointOptions.h"
#include "MNumber.h"
#include "MOrderedPair.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "NumericHelpers.h"
#include "RadicalForm.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <vector>

namespace {

using Fraction = MidpointDistanceCheck::Fraction;
using Wide = __int128;

// The limit of 2^62 leaves room for the next step: a product of two such parts is at most 2^124
// and a sum of two products at most 2^125, both within a signed 128-bit integer.
bool fits(Wide v)
{
    return v >= Wide(-(qint64(1) << 62)) && v <= Wide(qint64(1) << 62);
}

// Brings p / q to one standard form, so that equal values have equal parts. 6 / -4 becomes -6 / 4,
// the common divisor is 2 and the result is -3 / 2; zero ends as 0 / 1 whatever its denominator.
// out is untouched on failure.
bool makeFraction(Wide p, Wide q, Fraction& out)
{
    if (q == 0)
        return false;
    if (q < 0) {
        p = -p;
        q = -q;
    }
    Wide a = p < 0 ? -p : p;
    Wide b = q;
    while (b != 0) {
        const Wide t = a % b;
        a = b;
        b = t;
    }
    if (a > 1) {
        p /= a;
        q /= a;
    }
    if (!fits(p) || !fits(q))
        return false;
    out.p = qint64(p);
    out.q = qint64(q);
    return true;
}

// out may be the same object as a or b, since makeFraction takes its parts by value; exactValue
// relies on this to accumulate into total.
bool add(const Fraction& a, const Fraction& b, Fraction& out)
{
    return makeFraction(Wide(a.p) * b.q + Wide(b.p) * a.q, Wide(a.q) * b.q, out);
}

bool multiply(const Fraction& a, const Fraction& b, Fraction& out)
{
    return makeFraction(Wide(a.p) * b.p, Wide(a.q) * b.q, out);
}

double valueOf(const Fraction& f)
{
    return double(f.p) / double(f.q);
}

// A mixed number is read like a plain fraction because its numerator covers the whole part too: 1
// 1/2 is held as 3 and 2.
bool numberValue(const MNumber& n, Fraction& out)
{
    if (!n.isReal())
        return false;
    switch (n.kind()) {
    case MNumber::KindInteger:
        return makeFraction(n.integer(), 1, out);
    case MNumber::KindFraction:
    case MNumber::KindMixed:
        return makeFraction(n.numerator(), n.denominator(), out);
    case MNumber::KindDecimal: {
        // A shown decimal has at most a few places: its digits over a power of ten.
        const int places = n.decimalPlaces();
        if (places < 0 || places > 9)
            return false;
        const double scale = std::pow(10.0, places);
        const double digits = std::round(n.value() * scale);
        // 1e15 is below 2^53, up to which a double holds whole numbers exactly. The second test
        // refuses a value with more digits than its places show. 2.35 with two places passes as
        // 235 / 100, which reduces to 47 / 20.
        if (std::fabs(digits) > 1e15 || std::fabs(digits / scale - n.value()) > 1e-9)
            return false;
        return makeFraction(Wide(qint64(digits)), Wide(qint64(scale)), out);
    }
    default:
        return false;
    }
}

// Where a number of the answer breaks the exact form: a decimal, an unreduced or improper
// fraction, an improper quotient of integers.
QString exactFormFault(const MExpression& e)
{
    if (e.kind == MExpression::TermLeaf) {
        const MNumber& n = e.term.coefficient();
        if (n.kind() == MNumber::KindDecimal)
            return QStringLiteral("a decimal in an exact answer");
        if (n.kind() == MNumber::KindFraction || n.kind() == MNumber::KindMixed) {
            if (std::gcd(std::abs(qint64(n.numerator())), std::abs(qint64(n.denominator()))) != 1)
                return QStringLiteral("a fraction not in lowest terms");
            // Only the plain kind is refused for its size: 3/2 is a fault, while the same two
            // numbers as a mixed number pass.
            if (n.kind() == MNumber::KindFraction &&
                std::abs(qint64(n.numerator())) > std::abs(qint64(n.denominator())))
                return QStringLiteral("an improper fraction not written as a mixed number");
        }
    }
    // A fraction can also be built as a quotient of two integers, which looking at single leaves
    // would miss: 7 over 2 is caught here.
    if (e.kind == MExpression::Quotient && e.children.count() == 2) {
        int n = 0;
        int d = 0;
        if (e.children.at(0)->getInteger(n) && e.children.at(1)->getInteger(d) &&
            std::abs(qint64(n)) > std::abs(qint64(d)))
            return QStringLiteral("an improper fraction not written as a mixed number");
    }
    for (int i = 0; i < e.children.count(); ++i) {
        const QString fault = exactFormFault(*e.children.at(i));
        if (!fault.isEmpty())
            return fault;
    }
    return QString();
}

// The most decimal places of any number in the expression.
int decimalPlacesIn(const MExpression& e)
{
    // 0 means that no decimal was found, which isRight uses to refuse decimals in an exact answer.
    int most = 0;
    if (e.kind == MExpression::TermLeaf && e.term.coefficient().kind() == MNumber::KindDecimal)
        most = e.term.coefficient().decimalPlaces();
    for (int i = 0; i < e.children.count(); ++i)
        most = std::max(most, decimalPlacesIn(*e.children.at(i)));
    return most;
}

const MOrderedPair* singlePair(const MMathList& list)
{
    if (list.count() != 1 || !list.itemAt(0))
        return nullptr;
    return list.itemAt(0)->orderedPair();
}

const MExpression* singleExpression(const MMathList& list)
{
    if (list.count() != 1 || !list.itemAt(0))
        return nullptr;
    return list.itemAt(0)->expression();
}

// Sorts the parts into the three lists in drawing order, going into nested shapes too. The order
// of the dots matters, as the first becomes x1, y1. The segments are borrowed pointers, valid only
// while the shape lives.
void collectDots(const MShape& shape, std::vector<MPoint>& dots,
                 std::vector<const MSimpleLineSegment*>& segments,
                 std::vector<std::pair<int, MPoint>>& ticks)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* dot = dynamic_cast<const MPointElement*>(element)) {
            dots.push_back(dot->location());
        } else if (auto* segment = dynamic_cast<const MSimpleLineSegment*>(element)) {
            segments.push_back(segment);
        } else if (auto* label = dynamic_cast<const MLabel*>(element)) {
            int minX = 0, maxX = 0, minY = 0, maxY = 0;
            if (!label->bounds(0, 0, minX, maxX, minY, maxY, false))
                continue;
            bool number = false;
            const QString text =
                QString::fromUtf8(label->content().plainText().text()).trimmed();
            // toInt does not accept the typographic minus sign U+2212, so it is swapped for a
            // hyphen; otherwise the negative ticks would be lost. Labels that are not whole
            // numbers fail the conversion and are passed over.
            const int value = QString(text).replace(QChar(0x2212), QLatin1Char('-')).toInt(&number);
            if (number)
                ticks.push_back({value, MPoint((minX + maxX) / 2.0, (minY + maxY) / 2.0)});
        } else if (auto* inner = dynamic_cast<const MShape*>(element)) {
            collectDots(*inner, dots, segments, ticks);
        }
    }
}

// The list must not be empty, which readGraphPoints checks first. Unlike a mean, the middle value
// is not shifted by one stray label: 20, 20, 20 and 35 give 20. An even count gives the upper of
// the two middle values.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

// Folds the tree from the leaves up and fails as soon as a part has no exact value or a step
// leaves the 64-bit range. A leaf with a variable counts as having none.
bool MidpointDistanceCheck::exactValue(const MExpression& e, Fraction& out)
{
    switch (e.kind) {
    case MExpression::TermLeaf:
        if (e.term.variables().count() != 0)
            return false;
        return numberValue(e.term.coefficient(), out);
    case MExpression::Sum:
    case MExpression::Product: {
        Fraction total;
        total.p = e.kind == MExpression::Sum ? 0 : 1;
        for (int i = 0; i < e.children.count(); ++i) {
            Fraction part;
            if (!exactValue(*e.children.at(i), part))
                return false;
            if (!(e.kind == MExpression::Sum ? add(total, part, total)
                                             : multiply(total, part, total)))
                return false;
        }
        out = total;
        return true;
    }
    case MExpression::Quotient: {
        Fraction n;
        Fraction d;
        if (e.children.count() != 2 || !exactValue(*e.children.at(0), n) ||
            !exactValue(*e.children.at(1), d) || d.p == 0)
            return false;
        // Multiplies by the reciprocal: 1/2 over 3/4 gives 4/6, reduced to 2/3. A negative divisor
        // puts the minus sign below, and makeFraction moves it up.
        return makeFraction(Wide(n.p) * d.q, Wide(n.q) * d.p, out);
    }
    default:
        return false;
    }
}

// Turns page positions into grid numbers: the axes give the origin, the ticks give the page
// distance of one unit, and a dot's offset divided by that distance is its coordinate.
bool MidpointDistanceCheck::readGraphPoints(const MShape& figure, std::array<double, 4>& points,
                                            QString& fault)
{
    std::vector<MPoint> dots;
    std::vector<const MSimpleLineSegment*> segments;
    std::vector<std::pair<int, MPoint>> ticks;
    collectDots(figure, dots, segments, ticks);
    if (dots.size() != 2) {
        fault = QStringLiteral("the plane holds %1 dots, not 2").arg(dots.size());
        return false;
    }
    // The axes run past the grid: the longest level line and the longest upright one. Where
    // they cross is 0 on both; each numbered tick, under the x axis or beside the y axis, gives
    // its axis's scale from there, so one number an axis is enough to read it, as it is for a
    // reader counting grid lines.
    const MSimpleLineSegment* level = nullptr;
    const MSimpleLineSegment* upright = nullptr;
    for (const MSimpleLineSegment* s : segments) {
        const MPoint a = s->startPoint();
        const MPoint b = s->endPoint();
        // Grid lines pass this test as well, and only their shorter length keeps them from being
        // taken for an axis. Of two equally long lines the first one stays.
        if (std::fabs(a.y - b.y) < 1 &&
            (!level ||
             std::fabs(a.x - b.x) > std::fabs(level->startPoint().x - level->endPoint().x)))
            level = s;
        else if (std::fabs(a.x - b.x) < 1 &&
                 (!upright || std::fabs(a.y - b.y) >
                                  std::fabs(upright->startPoint().y - upright->endPoint().y)))
            upright = s;
    }
    if (!level || !upright) {
        fault = QStringLiteral("the plane has no axes");
        return false;
    }
    const double ox = upright->startPoint().x;
    const double oy = level->startPoint().y;
    std::vector<double> xScales;
    std::vector<double> yScales;
    for (const auto& tick : ticks) {
        // A 0 label says nothing about the scale and would divide by zero.
        if (tick.first == 0)
            continue;
        // The larger offset tells which axis a label belongs to. The scale keeps its sign, so the
        // direction of the page's y does not matter: a 5 lying at dy = -100 gives -20 a unit, and
        // a dot at dy = -60 then reads as 3.
        const double dx = tick.second.x - ox;
        const double dy = tick.second.y - oy;
        if (std::fabs(dx) > std::fabs(dy))
            xScales.push_back(dx / tick.first);
        else
            yScales.push_back(dy / tick.first);
    }
    if (xScales.empty() || yScales.empty()) {
        fault = QStringLiteral("the plane has no numbered ticks on both axes");
        return false;
    }
    const double sx = median(xScales);
    const double sy = median(yScales);
    for (int k = 0; k < 2; ++k) {
        const double gx = (dots[k].x - ox) / sx;
        const double gy = (dots[k].y - oy) / sy;
        // A quarter of a unit allows for small drawing offsets: 2.9 is taken as 3, while 2.6 is
        // refused rather than guessed.
        if (std::fabs(gx - std::round(gx)) > 0.25 || std::fabs(gy - std::round(gy)) > 0.25) {
            fault = QStringLiteral("a dot off the grid at (%1, %2)").arg(gx).arg(gy);
            return false;
        }
        points[2 * k] = std::round(gx);
        points[2 * k + 1] = std::round(gy);
    }
    // The segment joins the two dots.
    const auto near = [](const MPoint& a, const MPoint& b) {
        return std::hypot(a.x - b.x, a.y - b.y) < 2;
    };
    const bool joined =
        std::any_of(segments.begin(), segments.end(), [&](const MSimpleLineSegment* s) {
            return (near(s->startPoint(), dots[0]) && near(s->endPoint(), dots[1])) ||
                   (near(s->startPoint(), dots[1]) && near(s->endPoint(), dots[0]));
        });
    if (!joined) {
        fault = QStringLiteral("no segment joins the two dots");
        return false;
    }
    return true;
}

bool MidpointDistanceCheck::read(const MExpQuestion& question, const MGenerator& set,
                                 QString& fault)
{
    bool decimalAsked = false;
    // Other sets leave the flag false. It matters only for a midpoint; for a distance the
    // directions decide on rounding.
    if (const auto* midpoint = dynamic_cast<const MMidpointValues*>(&set))
        decimalAsked = midpoint->giveAnswerAs == 1;
    return readStatement(question.statement(), QString::fromUtf8(set.topicDirections().text()),
                         decimalAsked, fault);
}

bool MidpointDistanceCheck::readStatement(const MMathList& statement, const QString& directions,
                                          bool decimalAsked, QString& fault)
{
    std::vector<const MOrderedPair*> pairs;
    const MShape* figure = nullptr;
    bool endpointGiven = false;
    // The word in the text between the pairs is what tells a given midpoint from a second
    // endpoint, so the pairs must stay in statement order.
    for (int i = 0; i < statement.count(); ++i) {
        const MMathObject* item = statement.itemAt(i);
        if (!item)
            continue;
        if (item->orderedPair())
            pairs.push_back(item->orderedPair());
        else if (item->shape())
            figure = item->shape();
        else if (item->plainText() &&
                 QString::fromUtf8(item->plainText()->text()).contains(QLatin1String("midpoint")))
            endpointGiven = true;
    }
    if (endpointGiven && m_topic != Midpoint) {
        fault = QStringLiteral("a midpoint given in a distance question");
        return false;
    }
    // x1, y1, x2, y2 as exact fractions where they are numbers, and as values.
    Fraction exact[4];
    double value[4] = {};
    bool allExact = true;
    if (figure && pairs.empty()) {
        std::array<double, 4> points{};
        if (!readGraphPoints(*figure, points, fault))
            return false;
        for (int k = 0; k < 4; ++k) {
            value[k] = points[k];
            exact[k].p = qint64(points[k]);
        }
    } else if (pairs.size() == 2 && !figure) {
        const MExpression* coordinates[4] = {&pairs[0]->x(), &pairs[0]->y(), &pairs[1]->x(),
                                             &pairs[1]->y()};
        for (int k = 0; k < 4; ++k) {
            if (!coordinates[k]->evaluate(value[k]) || !std::isfinite(value[k])) {
                fault = QStringLiteral("a coordinate without a value");
                return false;
            }
            // exactValue stands first so that it runs for each coordinate. Its failure stops only
            // a midpoint question; a distance needs just the double values.
            allExact = exactValue(*coordinates[k], exact[k]) && allExact;
            // One decimal among the four coordinates is enough to make a midpoint answer a rounded
            // one.
            m_decimalsShown = m_decimalsShown || decimalPlacesIn(*coordinates[k]) > 0;
        }
    } else {
        fault = QStringLiteral("the statement shows neither two ordered pairs nor one plane");
        return false;
    }

    if (m_topic == Distance) {
        if (value[0] == value[2] && value[1] == value[3]) {
            fault = QStringLiteral("the two points are the same");
            return false;
        }
        // The search is case-sensitive and needs this exact wording; without it the exact distance
        // is expected.
        m_rounded = directions.contains(QLatin1String("Round your answer to the nearest tenth"));
        m_distance = std::hypot(value[2] - value[0], value[3] - value[1]);
        return true;
    }
    if (!allExact) {
        fault = QStringLiteral("a coordinate that is not a number");
        return false;
    }
    m_rounded = decimalAsked || m_decimalsShown;
    // The mean of the endpoints, or the other endpoint 2 M - A.
    Fraction two;
    two.p = 2;
    Fraction minusOne;
    minusOne.p = -1;
    Fraction half;
    half.p = 1;
    half.q = 2;
    for (int k = 0; k < 2; ++k) {
        Fraction& out = k == 0 ? m_x : m_y;
        Fraction a = exact[k];
        Fraction b = exact[k + 2];
        bool ok = true;
        // With A = -3 and M = 6 the other endpoint is 2 * 6 + 3 = 15, while the mean of the same
        // two numbers is 3/2.
        if (endpointGiven) {
            Fraction twiceB;
            Fraction minusA;
            ok = multiply(two, b, twiceB) && multiply(minusOne, a, minusA) &&
                 add(twiceB, minusA, out);
        } else {
            Fraction sum;
            ok = add(a, b, sum) && multiply(sum, half, out);
        }
        if (!ok) {
            fault = QStringLiteral("coordinates beyond 64-bit fractions");
            return false;
        }
    }
    return true;
}

bool MidpointDistanceCheck::isRight(const MMathList& choice) const
{
    if (m_topic == Distance) {
        const MExpression* e = singleExpression(choice);
        double value = 0;
        if (!e || !e->evaluate(value))
            return false;
        // The choice must itself be the rounded value, not merely round to it: for sqrt(13), about
        // 3.606, the choice 3.6 matches and sqrt(13) does not.
        if (m_rounded)
            return std::fabs(value - roundToFraction(m_distance, 10)) < 1e-9;
        // The tolerance grows with the distance, as the error of a double does: at 5000 it is
        // 5e-6.
        return std::fabs(value - m_distance) <= 1e-9 * std::max(1.0, m_distance);
    }
    const MOrderedPair* pair = singlePair(choice);
    if (!pair)
        return false;
    if (m_rounded) {
        double x = 0;
        double y = 0;
        return pair->x().evaluate(x) && pair->y().evaluate(y) &&
               std::fabs(x - roundToFraction(valueOf(m_x), 1000)) < 1e-9 &&
               std::fabs(y - roundToFraction(valueOf(m_y), 1000)) < 1e-9;
    }
    // Both sides are in lowest terms with a positive denominator, so comparing p and q compares
    // the values without any tolerance.
    Fraction x;
    Fraction y;
    // An exact answer shows no decimal, even one of the right value.
    return decimalPlacesIn(pair->x()) == 0 && decimalPlacesIn(pair->y()) == 0 &&
           exactValue(pair->x(), x) && exactValue(pair->y(), y) && x.p == m_x.p &&
           x.q == m_x.q && y.p == m_y.p && y.q == m_y.q;
}

// Leaves the value to isRight: for a distance of 2 sqrt(2), sqrt(8) has the right value but is a
// fault of form. An empty string means that no fault was found.
QString MidpointDistanceCheck::answerFormFault(const MMathList& answer) const
{
    if (m_topic == Distance) {
        const MExpression* e = singleExpression(answer);
        if (!e)
            return QStringLiteral("the answer is not one expression");
        if (m_rounded)
            return decimalPlacesIn(*e) > 1 ? QStringLiteral("more than one decimal place")
                                           : QString();
        const QString roots = radicalFormFault(*e);
        return roots.isEmpty() ? exactFormFault(*e) : roots;
    }
    const MOrderedPair* pair = singlePair(answer);
    if (!pair)
        return QStringLiteral("the answer is not one ordered pair");
    if (m_rounded) {
        // These are upper limits, so a shorter decimal such as 0.5 passes.
        if (decimalPlacesIn(pair->x()) > 3 || decimalPlacesIn(pair->y()) > 3)
            return QStringLiteral("more than three decimal places");
        return QString();
    }
    const QString x = exactFormFault(pair->x());
    return x.isEmpty() ? exactFormFault(pair->y()) : x;
}
