/*
 * Works out the answer to a question about a triangle's sides from its prompt and statement, then
 * judges choices against it. The prompt's wording picks the task, and a labelled figure or a line
 * of text fills three lengths, from which comes a missing side or a word. Each step that fails
 * puts a message in fault and returns false, which ends the reading. isRight and answerFormFault
 * use only what readQuestion left in the members, so a reading has to succeed before either is
 * called.
 */
#include "PythagoreanTheoremCheck.h"

#include "CString.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "RadicalForm.h"
#include "ShownExpression.h"
#include "Tolerances.h"
#include "TriangleFigure.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace TriangleFigure;

namespace {

// Prompts are matched literally and with case: this text and the two "State if" texts at the
// start, the others anywhere. A prompt with other wording makes readQuestion fail.
const char kFindStart[] = "Find the missing side of each";
const char kRoundWords[] = "Round your answers to the nearest tenth if necessary";
const char kRadicalWords[] = "Leave your answers in simplest radical form";
const char kIsRightDiagram[] = "State if each triangle is a right triangle";
const char kIsRightText[] = "State if the three sides lengths form a right triangle";
const char kClassifyWords[] = "acute, obtuse, or right";

// A drawn length may differ from its label's length at the figure's scale by this share, and a
// rounded missing side by this much more.
const double kScaleShare = 0.01;
const double kRoundedSlack = 0.06;

// The angle in degrees, 0 to 180, between the rays from vertex to a and to b. atan2 of the cross
// and dot products needs no division by the lengths and stays accurate where acos loses digits.
double angleAt(const MPoint& vertex, const MPoint& a, const MPoint& b)
{
    const double ux = a.x - vertex.x, uy = a.y - vertex.y, vx = b.x - vertex.x, vy = b.y - vertex.y;
    return std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy) * 180.0 / M_PI;
}

// The text items of a list, trimmed and joined: a length's unit.
QString unitOf(const MMathList& list)
{
    // Items that are not plain text, such as the length itself, are skipped, so a bare length has
    // the empty unit.
    QString unit;
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* item = list.itemAt(i);
        if (item && item->plainText())
            unit += QString::fromUtf8(item->plainText()->text()).trimmed();
    }
    return unit;
}

// The one word a choice shows.
QString wordOf(const MMathList& list)
{
    // A list of any other size gives an empty string, which equals none of the answer words.
    const MMathObject* item = list.count() == 1 ? list.itemAt(0) : nullptr;
    return item && item->plainText() ? QString::fromUtf8(item->plainText()->text()) : QString();
}

bool wholeTenths(double v)
{
    return std::fabs(v * 10 - std::round(v * 10)) < 1e-6;
}

} // namespace

bool PythagoreanTheoremCheck::exactSquare(double length, qint64& tenThousandths)
{
    // 1.5 gives 2.25 * 10000 = 22500; 1.234 gives 15227.56, which is not whole and is refused
    // below.
    const double scaled = length * length * 1e4;
    // The bound also keeps the cast below and the sum of two squares in kindOfTriangle far inside
    // the range of qint64.
    if (!std::isfinite(scaled) || scaled > 1e15)
        return false;
    const double whole = std::round(scaled);
    // Absorbs the rounding of a square root: sqrt(2) squared is not exactly 2 in a double, yet has
    // to count as 20000.
    if (std::fabs(scaled - whole) > 1e-3)
        return false;
    tenThousandths = qint64(whole);
    return true;
}

QString PythagoreanTheoremCheck::kindOfTriangle(qint64 p2, qint64 q2, qint64 r2)
{
    // Integers make the test for a right triangle an exact equality. The largest square has to
    // come last, which classify ensures by sorting.
    const qint64 sign = p2 + q2 - r2;
    return sign > 0    ? QStringLiteral("Acute")
           : sign == 0 ? QStringLiteral("Right")
                       : QStringLiteral("Obtuse");
}

bool PythagoreanTheoremCheck::read(const MExpQuestion& question, const MGenerator&, QString& fault)
{
    return readQuestion(QString::fromUtf8(question.prompt().text()), question.statement(), fault);
}

bool PythagoreanTheoremCheck::readQuestion(const QString& prompt, const MMathList& statement,
                                           QString& fault)
{
    // A negative length means "not given". Without this reset a second reading with the same
    // object would find sides already taken.
    m_lengths[0] = m_lengths[1] = m_lengths[2] = -1;
    m_unit.clear();
    m_word.clear();
    if (prompt.startsWith(QLatin1String(kFindStart))) {
        m_ask = FindSide;
        // The form decides how isRight compares later, by squares or to the tenth, so a prompt
        // that names neither is refused.
        m_radicalForm = prompt.contains(QLatin1String(kRadicalWords));
        if (!m_radicalForm && !prompt.contains(QLatin1String(kRoundWords))) {
            fault = QStringLiteral("the prompt states no form for the answer: ") + prompt;
            return false;
        }
    } else if (prompt.startsWith(QLatin1String(kIsRightDiagram)) ||
               prompt.startsWith(QLatin1String(kIsRightText))) {
        m_ask = IsRight;
    } else if (prompt.contains(QLatin1String(kClassifyWords))) {
        m_ask = Classify;
    } else {
        fault = QStringLiteral("the prompt asks nothing of a triangle's sides: ") + prompt;
        return false;
    }
    // A single shape is read as a figure, any other statement as text. Both readers fill m_lengths
    // and m_unit alike, so the solving step need not know which one ran.
    const bool figure =
        statement.count() == 1 && statement.itemAt(0) && statement.itemAt(0)->shape();
    if (!(figure ? readFigure(statement, fault) : readText(statement, fault)))
        return false;
    return m_ask == FindSide ? findMissingSide(fault) : classify(fault);
}

bool PythagoreanTheoremCheck::readFigure(const MMathList& statement, QString& fault)
{
    std::vector<const MSimpleLineSegment*> segments;
    std::vector<const MLabel*> labels;
    collect(*statement.itemAt(0)->shape(), segments, labels);
    MPoint corners[3];
    if (!largestClosedTriangle(longLines(segments, 0.0), kOnFigureLine, corners)) {
        fault = QStringLiteral("the figure is no triangle");
        return false;
    }
    // The unknown side needs a label too, one whose expression does not evaluate to a number.
    if (labels.size() != 3) {
        fault = QStringLiteral("the triangle has %1 labels").arg(labels.size());
        return false;
    }
    // Side k joins corners k and k + 1.
    const MExpression* shown[3] = {};
    QString units[3];
    for (const MLabel* label : labels) {
        MPoint centre;
        const MExpression* value = ShownExpression::onlyExpression(label->content());
        if (!value || !labelCentre(*label, centre)) {
            fault = QStringLiteral("a label shows no length");
            return false;
        }
        int nearest = 0;
        double best = 1e300;
        for (int k = 0; k < 3; ++k) {
            const double d = distanceToSegment(centre, corners[k], corners[(k + 1) % 3]);
            if (d < best) {
                best = d;
                nearest = k;
            }
        }
        // Three labels with no side taken twice leave every side with one, so shown[k] is not null
        // in the loops below.
        if (shown[nearest]) {
            fault = QStringLiteral("one side has two labels");
            return false;
        }
        shown[nearest] = value;
        units[nearest] = unitOf(label->content());
    }
    double drawn[3];
    for (int k = 0; k < 3; ++k)
        drawn[k] = distance(corners[k], corners[(k + 1) % 3]);
    // FindSide: legs first, then the side facing the right angle.
    int order[3] = {0, 1, 2};
    // The other tasks keep the sides as they come, because classify sorts the lengths itself.
    if (m_ask == FindSide) {
        int right = -1;
        for (int k = 0; k < 3; ++k) {
            if (std::fabs(angleAt(corners[k], corners[(k + 1) % 3], corners[(k + 2) % 3]) - 90) <
                0.1)
                right = k;
        }
        if (right < 0) {
            fault = QStringLiteral("the triangle has no right angle");
            return false;
        }
        // The sides at corner `right` are right and right - 1; the hypotenuse is right + 1.
        order[0] = right;
        // With right = 2 the legs are sides 2 and 1 and the hypotenuse is side 0. This puts the
        // hypotenuse in m_lengths[2], where findMissingSide expects it.
        order[1] = (right + 2) % 3;
        order[2] = (right + 1) % 3;
    }
    double shownDrawn[3];
    bool unitRead = false;
    for (int i = 0; i < 3; ++i) {
        const int k = order[i];
        shownDrawn[i] = drawn[k];
        double v = 0;
        // A label that does not evaluate is accepted only in FindSide and only without a unit; its
        // length then stays at -1.
        if (shown[k]->evaluate(v)) {
            if (v <= 0) {
                fault = QStringLiteral("a length is not positive");
                return false;
            }
            m_lengths[i] = v;
            // The first numeric side sets the unit, even an empty one, so a side with a unit and
            // one without count as different.
            if (unitRead && units[k] != m_unit) {
                fault = QStringLiteral("the sides carry different units");
                return false;
            }
            unitRead = true;
            m_unit = units[k];
        } else if (m_ask != FindSide || !units[k].isEmpty()) {
            fault = QStringLiteral("a side's label is no number");
            return false;
        }
    }
    // Only FindSide ties the labels to the drawing; in the other tasks the labels alone decide.
    if (m_ask == FindSide) {
        // Drawn to the scale of its labels, the missing side rounded as it may be.
        double scale = 0;
        // The first given side sets the scale for testing the others. Legs drawn as 6 and 8 but
        // labelled 6 and 16 fail: the second measures 8 against 16, with only 0.01 * 16 + 0.06 =
        // 0.22 allowed.
        for (int i = 0; i < 3 && scale == 0; ++i) {
            if (m_lengths[i] > 0)
                scale = shownDrawn[i] / m_lengths[i];
        }
        for (int i = 0; i < 3; ++i) {
            if (m_lengths[i] > 0 && std::fabs(shownDrawn[i] / scale - m_lengths[i]) >
                                        kScaleShare * m_lengths[i] + kRoundedSlack) {
                fault = QStringLiteral("the figure is not drawn to the scale of its labels");
                return false;
            }
        }
    }
    return true;
}

bool PythagoreanTheoremCheck::readText(const MMathList& statement, QString& fault)
{
    int count = 0;
    bool unitSeen = false;
    for (int i = 0; i < statement.count(); ++i) {
        const MMathObject* item = statement.itemAt(i);
        if (!item)
            continue;
        // Plain text is either a lone comma, which is skipped, or a unit, which has to be the same
        // each time it appears.
        if (item->plainText()) {
            const QString text = QString::fromUtf8(item->plainText()->text()).trimmed();
            if (text == QLatin1String(","))
                continue;
            if (unitSeen && text != m_unit) {
                fault = QStringLiteral("the lengths carry different units");
                return false;
            }
            unitSeen = true;
            m_unit = text;
            continue;
        }
        double v = 0;
        if (m_ask == FindSide) {
            const MEquation* equation = item->equation();
            if (!equation || !equation->rightSide().evaluate(v) || v <= 0) {
                fault = QStringLiteral("a given is no side = length");
                return false;
            }
            const QString name = QString::fromUtf8(equation->leftSide().toString().text());
            const int k = name == QLatin1String("a")   ? 0
                          : name == QLatin1String("b") ? 1
                          : name == QLatin1String("c") ? 2
                                                       : -1;
            // Refuses a name other than a, b or c and also a side given twice, since a slot is
            // negative only until its first given.
            if (k < 0 || m_lengths[k] >= 0) {
                fault = QStringLiteral("a given names side \"%1\"").arg(name);
                return false;
            }
            m_lengths[k] = v;
        } else {
            const MExpression* e = item->expression();
            // Testing count before the store below keeps a fourth length from being written past
            // the end of m_lengths.
            if (!e || !e->evaluate(v) || v <= 0 || count >= 3) {
                fault = QStringLiteral("the statement is not three lengths");
                return false;
            }
            m_lengths[count] = v;
        }
        ++count;
    }
    const int wanted = m_ask == FindSide ? 2 : 3;
    if (count != wanted) {
        fault = QStringLiteral("the statement gives %1 lengths").arg(count);
        return false;
    }
    return true;
}

bool PythagoreanTheoremCheck::findMissingSide(QString& fault)
{
    const double a = m_lengths[0], b = m_lengths[1], c = m_lengths[2];
    // Text has already been held to one unknown by its count of two distinct givens, but a figure
    // can arrive here with none or several.
    const int unknown = (a < 0) + (b < 0) + (c < 0);
    if (unknown != 1) {
        fault = QStringLiteral("%1 sides are unknown").arg(unknown);
        return false;
    }
    double square = 0;
    // Legs 6 and 8 give 36 + 64 = 100, so 10; hypotenuse 10 and leg 6 give 100 - 36 = 64, so 8.
    if (c < 0)
        square = a * a + b * b;
    else
        square = c * c - (a < 0 ? b * b : a * a);
    if (square <= 0) {
        fault = QStringLiteral("the hypotenuse is no longer than a leg");
        return false;
    }
    m_expected = std::sqrt(square);
    return true;
}

bool PythagoreanTheoremCheck::classify(QString& fault)
{
    // Whole squares let lengths with roots be classified exactly: sqrt(7), 3 and 4 give 70000 +
    // 90000 - 160000 = 0, a right triangle.
    qint64 squares[3];
    for (int k = 0; k < 3; ++k) {
        if (!exactSquare(m_lengths[k], squares[k])) {
            fault = QStringLiteral("the length %1 has no exact square").arg(m_lengths[k]);
            return false;
        }
    }
    double sorted[3] = {m_lengths[0], m_lengths[1], m_lengths[2]};
    std::sort(sorted, sorted + 3);
    // The lengths are positive, so their squares sort in the same order and squares[2] belongs to
    // the longest side.
    std::sort(squares, squares + 3);
    // Equality is refused as well: 2, 3 and 5 would lie flat on one line.
    if (sorted[0] + sorted[1] <= sorted[2]) {
        fault = QStringLiteral("the three lengths make no triangle");
        return false;
    }
    const QString kind = kindOfTriangle(squares[0], squares[1], squares[2]);
    if (m_ask == Classify)
        m_word = kind;
    else
        m_word = kind == QLatin1String("Right") ? QStringLiteral("Yes") : QStringLiteral("No");
    return true;
}

bool PythagoreanTheoremCheck::isRight(const MMathList& choice) const
{
    if (m_ask != FindSide)
        return wordOf(choice) == m_word;
    const MExpression* e = ShownExpression::onlyExpression(choice);
    double v = 0;
    if (!e || !e->evaluate(v))
        return false;
    // Squares are compared so that a root need not be matched digit by digit. For sqrt(74) the
    // allowance is 7.4e-8, and 8.6 fails because its square is 73.96.
    if (m_radicalForm)
        return std::fabs(v * v - m_expected * m_expected) <=
               1e-9 * std::max(1.0, m_expected * m_expected);
    // The choice has to be rounded itself, not merely close: for 8.602... only 8.6 passes. The
    // unit plays no part here; answerFormFault compares it.
    return wholeTenths(v) && std::fabs(v - std::round(m_expected * 10) / 10) < 1e-6;
}

// Judges how the answer is written, not whether it is correct; an empty string means no fault.
QString PythagoreanTheoremCheck::answerFormFault(const MMathList& answer) const
{
    if (m_ask != FindSide) {
        const QString word = wordOf(answer);
        const QStringList words =
            m_ask == IsRight ? QStringList{QStringLiteral("Yes"), QStringLiteral("No")}
                             : QStringList{QStringLiteral("Acute"), QStringLiteral("Obtuse"),
                                           QStringLiteral("Right")};
        // Any word of the task passes, since picking the correct one is left to isRight.
        return words.contains(word) ? QString()
                                    : QStringLiteral("the answer is not one of the words");
    }
    const MExpression* e = ShownExpression::onlyExpression(answer);
    if (!e)
        return QStringLiteral("the answer is not one length");
    if (unitOf(answer) != m_unit)
        return QStringLiteral("the answer's unit \"%1\" is not the sides' \"%2\"")
            .arg(unitOf(answer), m_unit);
    // The value cannot show the form, as sqrt(52)/2 equals sqrt(13), so the expression itself is
    // examined.
    if (m_radicalForm)
        return radicalFormFault(*e);
    double v = 0;
    if (!e->evaluate(v) || !wholeTenths(v))
        return QStringLiteral("the answer is not rounded to tenths");
    return QString();
}
