/*
 * Works out the answer to an arc or sector question afresh and judges choices against it.
 * readQuestion drives the work: the prompt and directions settle what is asked and whether it is
 * rounded, one of two static readers fills a Shown from a figure or from equations, and measureOf
 * turns that into m_measure. Both readers leave the angle to angleOf, so degrees and radians end
 * up in the same field. isRight and answerFormFault lean on the state readQuestion leaves behind,
 * so they have meaning once it has returned true. A reader that refuses a question returns false
 * with the reason in fault.
 */
#include "ArcSectorCheck.h"

#include "FigureLeaves.h"
#include "MarkedAngles.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "ShownExpression.h"
#include "StatementReader.h"
#include "Tolerances.h"

#include <QRegularExpression>

#include <cmath>

namespace {

const QChar kDegree(0x00B0);
const QChar kSquared(0x00B2);
// The two radii end where the drawing puts them, to well within this.
const double kSameLength = 1e-2;

// One wording of the question and what it asks for. Prompt and directions are compared whole, so
// the space that ends a prompt and the two spaces between sentences in the directions are part of
// the match.
struct Asked
{
    const char* prompt;
    const char* directions;
    bool sectorArea;
    bool rounded;
};

const Asked kAsked[] = {
    {"Find the arc length: ", "Find the length of each arc.", false, false},
    {"Find the arc length to the nearest tenth: ",
     "Find the length of each arc.  Round your answers to the nearest tenth.", false, true},
    {"Find the sector area: ", "Find the area of each sector.", true, false},
    {"Find the sector area to the nearest tenth: ",
     "Find the area of each sector.  Round your answers to the nearest tenth.", true, true},
};

// Splits a label such as "10 in" into 10 and "in". A number too large for an int comes back from
// toInt as 0 and is refused with the zero radius. The outputs may already be overwritten when the
// result is false.
bool parseRadius(const QString& text, int& radius, QString& unit)
{
    static const QRegularExpression length(QStringLiteral("^(\\d+) ([a-z]+)$"));
    const QRegularExpressionMatch m = length.match(text);
    if (!m.hasMatch())
        return false;
    radius = m.captured(1).toInt();
    unit = m.captured(2);
    return radius > 0;
}

QString itemText(const MMathObject& item)
{
    return item.plainText() ? QString::fromUtf8(item.plainText()->text())
                            : QString::fromUtf8(item.text(0).text());
}

// Counter-clockwise turn from one direction to another, 0 .. 360.
double turn(double from, double to)
{
    // The difference may be negative before it is normalised: from 350 to 10 it is -340, which
    // becomes a turn of 20.
    return MarkedAngles::normalised(to - from);
}

} // namespace

double ArcSectorCheck::measureOf(const Shown& shown, bool sectorArea)
{
    // Held as a double so that the products below are not int arithmetic. For radius 10 and 90
    // degrees the area is pi * 100 * 90 / 360 = 25 pi and the arc pi * 10 * 90 / 180 = 5 pi.
    const double r = shown.radius;
    return sectorArea ? M_PI * r * r * shown.degrees / 360 : M_PI * r * shown.degrees / 180;
}

bool ArcSectorCheck::angleOf(const MMathList& shown, double& degrees)
{
    const QString text = StatementReader::choiceText(shown);
    // The degree sign decides the unit: "135°" loses its last character and 135 is read as it
    // stands. A text with the sign but no number before it fails here and is not tried as radians.
    if (text.endsWith(kDegree)) {
        bool ok = false;
        degrees = text.chopped(1).trimmed().toDouble(&ok);
        return ok && degrees > 0 && degrees < 360;
    }
    // A multiple of pi: radians.
    const MExpression* e = ShownExpression::onlyExpression(shown);
    double radians = 0;
    // A value without pi is refused, so a bare 2 is not taken for two radians. PI/2 evaluates to
    // about 1.5708 and becomes 90 degrees; zero and a full turn are refused in both units.
    if (!e || !e->evaluate(radians) || !text.contains(QStringLiteral("PI"), Qt::CaseInsensitive))
        return false;
    degrees = radians * 180 / M_PI;
    return degrees > 0 && degrees < 360;
}

bool ArcSectorCheck::readFigure(const MShape& figure, Shown& shown, QString& fault)
{
    FigureLeaves leaves;
    collectLeaves(figure, leaves);
    if (leaves.segments.size() != 2 || leaves.labels.size() != 2) {
        fault = QStringLiteral("not two radii and two labels");
        return false;
    }
    const MSimpleLineSegment& first = *leaves.segments[0];
    const MSimpleLineSegment& second = *leaves.segments[1];
    // The start point of the first segment serves as the centre, so both radii have to be drawn
    // outward from it. A radius drawn from the circle inward is refused by the distance test
    // below.
    const MarkedAngles::Point centre{first.startPoint().x, first.startPoint().y};
    const MarkedAngles::Point other{second.startPoint().x, second.startPoint().y};
    const MarkedAngles::Point endA{first.endPoint().x, first.endPoint().y};
    const MarkedAngles::Point endB{second.endPoint().x, second.endPoint().y};
    const double lengthA = MarkedAngles::distance(centre, endA);
    // The length floor of 1 keeps out a radius shrunk to a point, which would have no usable
    // direction for the sweep further down.
    if (MarkedAngles::distance(centre, other) > kSameLength ||
        std::fabs(lengthA - MarkedAngles::distance(centre, endB)) > kSameLength || lengthA < 1) {
        fault = QStringLiteral("the two radii do not start at one centre with equal lengths");
        return false;
    }
    const MLabel* angleLabel = nullptr;
    bool radiusRead = false;
    for (const MLabel* label : leaves.labels) {
        const QString text = StatementReader::labelText(*label);
        // Each kind of label is accepted once, in either order. The flag is tested before
        // parseRadius runs, so a second label of the same form cannot overwrite the radius already
        // stored; it falls through to the angle test instead.
        if (!radiusRead && parseRadius(text, shown.radius, shown.unit))
            radiusRead = true;
        else if (!angleLabel && angleOf(label->content(), shown.degrees))
            angleLabel = label;
        else {
            fault = QStringLiteral("a label that is neither the radius nor the angle: ") + text;
            return false;
        }
    }
    if (!radiusRead || !angleLabel) {
        fault = QStringLiteral("the radius or the angle is not labelled");
        return false;
    }
    MarkedAngles::Point at;
    // Without a position for the label there is no telling which of the two sectors between the
    // radii is meant, so the reading stops here.
    if (!MarkedAngles::labelCentre(*angleLabel, at)) {
        fault = QStringLiteral("the angle label has no box");
        return false;
    }
    // The sector is the side of the two radii the angle label sits in.
    const double a = MarkedAngles::directionOf(centre, endA);
    const double b = MarkedAngles::directionOf(centre, endB);
    const double towardLabel = MarkedAngles::directionOf(centre, at);
    // With radii at 0 and 90 and the label at 45, the turn to the label is 45, less than 90, and
    // the sweep is 90. With the label at 200 the turn passes the second radius first, so the sweep
    // is the rest of the circle, 270.
    const double sweep = turn(a, towardLabel) < turn(a, b) ? turn(a, b) : turn(b, a);
    if (std::fabs(sweep - shown.degrees) > kWholeDegrees) {
        fault =
            QStringLiteral("the angle labelled %1 is drawn as %2").arg(shown.degrees).arg(sweep);
        return false;
    }
    return true;
}

bool ArcSectorCheck::readEquations(const MMathList& statement, Shown& shown, QString& fault)
{
    // r = 12, " in, ", theta = 135, and "°" when in degrees.
    const int count = statement.count();
    // The count is tested before any item is fetched, so a short or empty statement leaves both
    // pointers null and is refused below.
    const MEquation* r = count >= 3 ? statement.itemAt(0)->equation() : nullptr;
    const MEquation* theta = count >= 3 ? statement.itemAt(2)->equation() : nullptr;
    if (!r || !theta || count > 4) {
        fault = QStringLiteral("not the two equations of r and theta");
        return false;
    }
    double value = 0;
    const QString left = QString::fromUtf8(r->leftSide().text(0).text()).trimmed();
    // The value has to be whole before it is stored, since the cast to int would otherwise cut
    // 12.5 down to 12 and the measure would be worked out from the wrong radius.
    if (left != QLatin1String("r") || !r->rightSide().evaluate(value) || value < 1 ||
        value != std::floor(value)) {
        fault = QStringLiteral("r is not given as a whole number");
        return false;
    }
    shown.radius = int(value);
    static const QRegularExpression unitText(QStringLiteral("^ ([a-z]+), $"));
    const QRegularExpressionMatch m = unitText.match(itemText(*statement.itemAt(1)));
    if (!m.hasMatch()) {
        fault = QStringLiteral("no unit after r: ") + itemText(*statement.itemAt(1));
        return false;
    }
    shown.unit = m.captured(1);
    // The right side of theta and the sign after it, if there is one, are put together into one
    // list, so angleOf sees the same "135°" that a label in a figure shows. With three items there
    // is no sign and the value has to pass as radians.
    MMathList angle;
    angle.append(MMathObject(theta->rightSide()));
    if (count == 4)
        angle.append(*statement.itemAt(3));
    const QString thetaText = QString::fromUtf8(theta->leftSide().text(0).text()).trimmed();
    if (!thetaText.contains(QStringLiteral("theta"), Qt::CaseInsensitive) &&
        !thetaText.contains(QChar(0x03B8))) {
        fault = QStringLiteral("the angle is not given as theta: ") + thetaText;
        return false;
    }
    if (!angleOf(angle, shown.degrees)) {
        fault = QStringLiteral("theta is neither degrees nor a multiple of pi");
        return false;
    }
    return true;
}

bool ArcSectorCheck::read(const MExpQuestion& question, const MGenerator& set, QString& fault)
{
    return readQuestion(QString::fromUtf8(question.prompt().text()),
                        QString::fromUtf8(set.topicDirections().text()), question.statement(),
                        fault);
}

bool ArcSectorCheck::readQuestion(const QString& prompt, const QString& directions,
                                  const MMathList& statement, QString& fault)
{
    const Asked* asked = nullptr;
    for (const Asked& a : kAsked) {
        if (prompt == QLatin1String(a.prompt) && directions == QLatin1String(a.directions))
            asked = &a;
    }
    if (!asked) {
        fault = QStringLiteral("not asked for an arc length or a sector area: ") + prompt + " / " +
                directions;
        return false;
    }
    m_sectorArea = asked->sectorArea;
    m_rounded = asked->rounded;
    // Starts from an empty Shown so that nothing from an earlier question survives, as the readers
    // fill it field by field and may stop halfway.
    m_shown = Shown();
    const MMathObject* item = statement.count() == 1 ? statement.itemAt(0) : nullptr;
    // A lone shape goes to the figure reader. Everything else, an empty statement included, goes
    // to readEquations, which refuses it for its item count.
    const bool read = item && item->shape() ? readFigure(*item->shape(), m_shown, fault)
                                            : readEquations(statement, m_shown, fault);
    if (!read)
        return false;
    m_measure = measureOf(m_shown, m_sectorArea);
    return true;
}

bool ArcSectorCheck::isRight(const MMathList& choice) const
{
    if (choice.count() != 2)
        return false;
    // The unit is compared as one exact string with its leading space: " in" for a length, " in²"
    // for an area. The right number with the wrong unit is therefore a wrong choice.
    const QString unit = QLatin1Char(' ') + m_shown.unit + (m_sectorArea ? QString(kSquared) : "");
    if (itemText(*choice.itemAt(1)) != unit)
        return false;
    double value = 0;
    const MMathObject& item = *choice.itemAt(0);
    if (m_rounded) {
        bool ok = false;
        value = itemText(item).toDouble(&ok);
        // The value must be a number of whole tenths as well as close enough. For 25 pi = 78.5398,
        // 78.5 is 0.0398 away and passes, 78.6 is 0.0602 away and fails, and 78.54 fails because
        // 785.4 is not whole. The small extra term keeps an exact half from being lost to floating
        // point.
        const double tenths = value * 10;
        return ok && std::fabs(tenths - std::round(tenths)) < 1e-6 &&
               std::fabs(value - m_measure) <= 0.05 + 1e-7;
    }
    // The tolerance grows with the measure and covers floating point error alone: 15.7 for 5 pi is
    // off by about 0.008 and is wrong.
    return item.expression() && item.expression()->evaluate(value) &&
           std::fabs(value - m_measure) <= 1e-9 * std::max(1.0, m_measure);
}

// Judges how the answer is written, not whether it is right; an empty string means no fault. The
// value and the unit are left to isRight, so a caller needs both.
QString ArcSectorCheck::answerFormFault(const MMathList& answer) const
{
    if (answer.count() != 2)
        return QStringLiteral("not a value and its unit");
    const MMathObject& item = *answer.itemAt(0);
    if (m_rounded) {
        // One decimal always, a whole value too (12.0).
        static const QRegularExpression tenth(QStringLiteral("^\\d+\\.\\d$"));
        const QString text = itemText(item);
        return tenth.match(text).hasMatch() ? QString()
                                            : QStringLiteral("not a number to the tenth: ") + text;
    }
    if (!item.expression())
        return QStringLiteral("the exact answer is not an expression");
    // A multiple of pi in lowest terms: never a decimal.
    const QString text = StatementReader::choiceText(answer);
    if (!text.contains(QStringLiteral("PI"), Qt::CaseInsensitive) ||
        text.contains(QLatin1Char('.')))
        return QStringLiteral("not exact in pi: ") + text;
    return QString();
}
