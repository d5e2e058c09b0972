/*
 * Works out the answer to a trig-ratio question and judges choices and printed answers against it.
 * readQuestion takes the mode, exact or rounded, from the prompt and the route from the statement:
 * plain text goes to readAngle, a vertical list to readTriangle, which gets the sides from
 * readFigure and reduces their ratio with exactRatio. The results stay in the members, so isRight
 * has meaning only after a read that returned true. answerFormFault uses just the mode and looks
 * at how an answer is written, not at its value.
 */
#include "FindTrigRatiosCheck.h"

#include "MExpQuestion.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MVerticalList.h"
#include "Tolerances.h"
#include "TriangleFigure.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdlib>
#include <numeric>
#include <vector>

using namespace TriangleFigure;

namespace {

// Both prompts are compared whole, including the space at the end, so a change of wording in the
// topic must be made here too.
const char* const kExactPrompt = "Find the given ratio: ";
const char* const kRoundedPrompt = "Evaluate to the nearest ten-thousandth: ";
// Right-angle marks are far shorter than this, the triangle's sides far longer.
const double kShortestSide = 150;
const double kCornerTolerance = 2.0;
// The drawn right angle is right within this many degrees.
const double kRightTolerance = 0.5;

QString shownText(const MMathList& list)
{
    return QString::fromUtf8(list.plainText().text()).trimmed();
}

QString labelText(const MLabel& label)
{
    return QString::fromUtf8(label.content().plainText().text()).trimmed();
}

// The cross product over the dot product gives an angle from 0 to 180 degrees, whichever way round
// a and b are passed and however long the arms are. With the vertex at (0, 0), a = (100, 0) and b
// = (0, 50), the cross product is 5000 and the dot product 0, which gives 90. Unlike an arc
// cosine, this cannot be pushed out of its domain by rounding.
double angleAt(const MPoint& vertex, const MPoint& a, const MPoint& b)
{
    const double ux = a.x - vertex.x, uy = a.y - vertex.y, vx = b.x - vertex.x, vy = b.y - vertex.y;
    return std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy) * 180.0 / M_PI;
}

// Index of the smallest of the values, or -1 when the smallest is not clearly so.
int nearest(const double (&distances)[3])
{
    int best = 0;
    for (int i = 1; i < 3; ++i) {
        if (distances[i] < distances[best])
            best = i;
    }
    // The winner must lead by more than one drawing unit: 5, 7, 900 gives index 0, but 5, 5.5, 900
    // gives -1.
    for (int i = 0; i < 3; ++i) {
        if (i != best && distances[i] <= distances[best] + 1.0)
            return -1;
    }
    return best;
}

} // namespace

// An unknown name leaves the outputs as they were, but sides that are not positive are found only
// after the outputs are written, so callers must not use them when this returns false.
bool FindTrigRatiosCheck::exactRatio(const QString& name, const Sides& sides, qint64& numerator,
                                     qint64& denominator)
{
    if (name == QLatin1String("sin")) {
        numerator = sides.opposite;
        denominator = sides.hypotenuse;
    } else if (name == QLatin1String("cos")) {
        numerator = sides.adjacent;
        denominator = sides.hypotenuse;
    } else if (name == QLatin1String("tan")) {
        numerator = sides.opposite;
        denominator = sides.adjacent;
    } else {
        return false;
    }
    if (numerator <= 0 || denominator <= 0)
        return false;
    // Both numbers are positive here, so the divisor is at least 1. Opposite 6 over hypotenuse 10
    // has divisor 2 and becomes 3/5.
    const qint64 divisor = std::gcd(numerator, denominator);
    numerator /= divisor;
    denominator /= divisor;
    return true;
}

// Both arguments must be positive, and 20000 times the numerator must fit in 64 bits. For 2/3 this
// is (40000 + 3) / 6 = 6667, printed as 0.6667.
QString FindTrigRatiosCheck::fourPlaces(qint64 numerator, qint64 denominator)
{
    // round(10000 n / d) = floor((20000 n + d) / 2d) for positive n and d
    const qint64 tenThousandths = (20000 * numerator + denominator) / (2 * denominator);
    // The remainder is padded to four digits; without that 1/20, which is 500 ten-thousandths,
    // would print as 0.500.
    return QStringLiteral("%1.%2")
        .arg(tenThousandths / 10000)
        .arg(tenThousandths % 10000, 4, 10, QLatin1Char('0'));
}

QString FindTrigRatiosCheck::fourPlaces(double value)
{
    // Rounding the absolute value makes halves go away from zero for either sign. The cosine of 90
    // degrees comes out of floating point as a tiny number, not zero, and this turns it into
    // 0.0000.
    const double tenThousandths = std::floor(std::fabs(value) * 10000 + 0.5);
    const qint64 whole = qint64(tenThousandths);
    // The sign depends on the rounded value, so -0.00001 prints as 0.0000 without a minus.
    return QStringLiteral("%1%2.%3")
        .arg(value < 0 && whole != 0 ? QStringLiteral("-") : QString())
        .arg(whole / 10000)
        .arg(whole % 10000, 4, 10, QLatin1Char('0'));
}

bool FindTrigRatiosCheck::read(const MExpQuestion& question, const MGenerator&, QString& fault)
{
    return readQuestion(QString::fromUtf8(question.prompt().text()), question.statement(), fault);
}

bool FindTrigRatiosCheck::readQuestion(const QString& prompt, const MMathList& statement,
                                       QString& fault)
{
    m_rounded = prompt == QLatin1String(kRoundedPrompt);
    if (!m_rounded && prompt != QLatin1String(kExactPrompt)) {
        fault = QStringLiteral("the prompt is neither exact nor rounded: ") + prompt;
        return false;
    }
    // The item stays null unless the statement holds exactly one, so an empty or longer statement
    // falls through to the fault at the end.
    const MMathObject* item = statement.count() == 1 ? statement.itemAt(0) : nullptr;
    if (item && item->plainText())
        return readAngle(QString::fromUtf8(item->plainText()->text()), fault);
    if (item && item->verticalList())
        return readTriangle(statement, fault);
    fault = QStringLiteral("the statement is neither an angle's ratio nor a figure");
    return false;
}

bool FindTrigRatiosCheck::readAngle(const QString& text, QString& fault)
{
    // The pattern must match the whole text. Three digits fail here, while 91 to 99 pass and are
    // refused by the range test below.
    static const QRegularExpression asked(QStringLiteral("^(sin|cos|tan) (\\d{1,2})\u00B0$"));
    const QRegularExpressionMatch match = asked.match(text);
    if (!match.hasMatch()) {
        fault = QStringLiteral("the statement reads \"%1\"").arg(text);
        return false;
    }
    // Only the four-place text is kept for an angle, so there would be no fraction to compare an
    // exact answer with.
    if (!m_rounded) {
        fault = QStringLiteral("an angle's ratio asked exactly");
        return false;
    }
    const QString name = match.captured(1);
    const int degrees = match.captured(2).toInt();
    // The tangent has no value at 90 degrees, though floating point would return a huge number for
    // it. Sine and cosine are accepted there.
    if (degrees > 90 || (name == QLatin1String("tan") && degrees == 90)) {
        fault = QStringLiteral("no such ratio: ") + text;
        return false;
    }
    const double radians = degrees * M_PI / 180;
    const double value = name == QLatin1String("sin")   ? std::sin(radians)
                         : name == QLatin1String("cos") ? std::cos(radians)
                                                        : std::tan(radians);
    m_fourPlaces = fourPlaces(value);
    return true;
}

bool FindTrigRatiosCheck::readTriangle(const MMathList& statement, QString& fault)
{
    const MVerticalList& lines = *statement.itemAt(0)->verticalList();
    MMathList asked, figureLine;
    if (lines.count() != 3 || !lines.copyLine(0, asked) || !lines.copyLine(2, figureLine) ||
        asked.count() != 2 || !asked.itemAt(0)->plainText() || !asked.itemAt(1)->expression() ||
        figureLine.count() != 1 || !figureLine.itemAt(0)->shape()) {
        fault = QStringLiteral("the statement is not a ratio above a figure");
        return false;
    }
    // The name comes with the space that parts it from the letter, as in "sin " before A, and
    // would match no ratio untrimmed.
    const QString name = QString::fromUtf8(asked.itemAt(0)->plainText()->text()).trimmed();
    const QString letter = QString::fromUtf8(asked.itemAt(1)->expression()->toString().text());
    Sides sides;
    if (!readFigure(*figureLine.itemAt(0)->shape(), letter, sides, fault))
        return false;
    if (!exactRatio(name, sides, m_numerator, m_denominator)) {
        fault = QStringLiteral("no such ratio: ") + name;
        return false;
    }
    // Both forms are stored whatever the prompt asked; isRight chooses between them by the mode.
    m_fourPlaces = fourPlaces(m_numerator, m_denominator);
    return true;
}

// Takes the corners from the drawn lines, gives each label to a corner or a side, and then tests
// the numbers, the scale and the asked letter in that order, so the fault names the first test
// that failed. The sides are written only at the end and stay unchanged on failure.
bool FindTrigRatiosCheck::readFigure(const MShape& figure, const QString& letter, Sides& sides,
                                     QString& fault)
{
    std::vector<const MSimpleLineSegment*> segments;
    std::vector<const MLabel*> labels;
    collect(figure, segments, labels);
    MPoint corners[3];
    if (!largestClosedTriangle(longLines(segments, kShortestSide), kCornerTolerance, corners)) {
        fault = QStringLiteral("the figure draws no triangle");
        return false;
    }
    // Side i runs between the corners other than i, opposite corner i.
    auto sideEnds = [&corners](int i, MPoint& a, MPoint& b) {
        a = corners[(i + 1) % 3];
        b = corners[(i + 2) % 3];
    };
    // A letter and a number with the same index face each other across the triangle. The code
    // below relies on this to find the hypotenuse and the opposite side.
    QString letters[3];
    qint64 numbers[3] = {0, 0, 0};
    for (const MLabel* label : labels) {
        const QString text = labelText(*label);
        MPoint centre;
        if (!labelCentre(*label, centre)) {
            fault = QStringLiteral("a label has no box: ") + text;
            return false;
        }
        bool isNumber = false;
        // Whether the text is a whole number decides what it is measured against: numbers against
        // the sides, everything else against the corners. A text such as 8.5 counts as no number
        // and is then refused for not being a single capital letter.
        const qint64 number = text.toLongLong(&isNumber);
        double distances[3];
        for (int i = 0; i < 3; ++i) {
            if (isNumber) {
                MPoint a, b;
                sideEnds(i, a, b);
                distances[i] = distanceToSegment(centre, a, b);
            } else {
                distances[i] = distance(centre, corners[i]);
            }
        }
        const int at = nearest(distances);
        const bool oneLetter = text.size() == 1 && text.at(0).isUpper();
        if (at < 0 || (!isNumber && !oneLetter) || (isNumber && number <= 0)) {
            fault = QStringLiteral("the label \"%1\" stands by no one corner or side").arg(text);
            return false;
        }
        // Zero can stand for "no number yet" because zero and negative numbers were refused just
        // above.
        if ((isNumber && numbers[at] != 0) || (!isNumber && !letters[at].isEmpty())) {
            fault = QStringLiteral("two labels stand by one corner or side");
            return false;
        }
        if (isNumber)
            numbers[at] = number;
        else
            letters[at] = text;
    }
    int right = -1;
    for (int i = 0; i < 3; ++i) {
        if (numbers[i] == 0 || letters[i].isEmpty()) {
            fault = QStringLiteral("a corner or side is not labelled");
            return false;
        }
        const double measured = angleAt(corners[i], corners[(i + 1) % 3], corners[(i + 2) % 3]);
        if (std::fabs(measured - 90) < kRightTolerance)
            right = i;
    }
    if (right < 0) {
        fault = QStringLiteral("the figure has no right angle");
        return false;
    }
    const qint64 c = numbers[right];
    const qint64 a = numbers[(right + 1) % 3];
    const qint64 b = numbers[(right + 2) % 3];
    // The test is exact in integers: 6, 8, 10 gives 36 + 64 = 100 and passes, while 6, 8, 11 gives
    // 100 against 121.
    if (a * a + b * b != c * c) {
        fault = QStringLiteral("the sides %1, %2, %3 make no right triangle").arg(a).arg(b).arg(c);
        return false;
    }
    MPoint p, q;
    sideEnds(right, p, q);
    // Drawn units per unit of the numbers, taken from the hypotenuse: 1000 units for a side of 10
    // give 100. Each side is then compared by its relative error, so the size of the drawing does
    // not matter.
    const double scale = distance(p, q) / double(c);
    for (int i = 0; i < 3; ++i) {
        sideEnds(i, p, q);
        if (std::fabs(distance(p, q) / (scale * double(numbers[i])) - 1) > kDrawnToScale) {
            fault = QStringLiteral("the figure is not drawn to the scale of its numbers");
            return false;
        }
    }
    int asked = -1;
    for (int i = 0; i < 3; ++i) {
        if (letters[i] == letter)
            asked = i;
    }
    // The right corner has a letter too, but opposite and adjacent are defined here only for the
    // acute angles.
    if (asked < 0 || asked == right) {
        fault = QStringLiteral("the angle %1 is no acute angle of the figure").arg(letter);
        return false;
    }
    // The side beside the asked corner that is no hypotenuse is opposite the third corner.
    const int third = 3 - asked - right;
    // The corner indices add up to 3. With the right angle at 1 and the asked corner at 0 the
    // third is 2, and side 2 runs between corners 0 and 1, which makes it the leg beside the asked
    // angle.
    sides.opposite = numbers[asked];
    sides.adjacent = numbers[third];
    sides.hypotenuse = c;
    return true;
}

bool FindTrigRatiosCheck::isRight(const MMathList& choice) const
{
    // The text must agree character for character, so 0.5 is not accepted for 0.5000.
    if (m_rounded)
        return shownText(choice) == m_fourPlaces;
    const MExpression* shown =
        choice.count() == 1 && choice.itemAt(0) ? choice.itemAt(0)->expression() : nullptr;
    if (!shown)
        return false;
    // The conversion works on a copy, because the choice belongs to the caller and is const.
    MExpression copy(*shown);
    if (!copy.toRationalNumber())
        return false;
    MExpression top, bottom;
    copy.splitFraction(top, bottom);
    int n = 0, d = 0;
    // A zero denominator has to be refused here, as 0/0 would make both products below zero and
    // pass.
    if (!top.getInteger(n) || !bottom.getInteger(d) || d == 0)
        return false;
    // Cross multiplication compares values without dividing: 6/10 equals 3/5 because 6 * 5 = 10 *
    // 3. Widening to 64 bits first keeps the products from overflowing an int.
    return qint64(n) * m_denominator == qint64(d) * m_numerator;
}

QString FindTrigRatiosCheck::answerFormFault(const MMathList& answer) const
{
    const QString text = shownText(answer);
    if (m_rounded) {
        static const QRegularExpression places(QStringLiteral("^\\d+\\.\\d{4}$"));
        // The match is tested first: a match means the text is not empty, so there is an item to
        // fetch.
        return places.match(text).hasMatch() && answer.itemAt(0)->plainText()
                   ? QString()
                   : QStringLiteral("not a number to four places: ") + text;
    }
    const MExpression* shown =
        answer.count() == 1 && answer.itemAt(0) ? answer.itemAt(0)->expression() : nullptr;
    int n = 0, d = 0;
    // A denominator of 1 is refused because no ratio in a right triangle with whole sides is a
    // whole number: a leg is shorter than the hypotenuse, and for a whole tangent k, k * k + 1
    // would have to be a square. 6/10 fails on its common divisor 2.
    if (!shown || shown->kind != MExpression::Quotient || shown->children.count() != 2 ||
        !shown->children.at(0)->getInteger(n) || !shown->children.at(1)->getInteger(d) || d <= 1 ||
        n <= 0 || std::gcd(n, d) != 1)
        return QStringLiteral("not a fraction in lowest terms: ") + text;
    return QString();
}
