/*
 * Works out the answer to a circle question from the prompt, directions and statement, then judges
 * choices against it. read takes the texts out of the question objects and readQuestion does the
 * work, filling the members that isRight and answerFormFault later consult, so neither has meaning
 * before a readQuestion that returned true. Conversions go through the radius: radiusFrom turns
 * the given measure into one and measureOf turns that into the measure asked. isRight judges the
 * number alone, while answerFormFault judges the unit and the way the number is written.
 */
#include "CirclesCheck.h"

#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleCircle.h"
#include "MarkedAngles.h"
#include "StatementReader.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <vector>

namespace {

// A ruler's centimetre on the printed page, in drawing units (1440 a inch).
const double kUnitsPerCentimetre = 1440 / 2.54;
const double kPi = 3.141592653589793;
// A QString rather than raw bytes, so that size() counts characters as chop() does when
// readQuestion strips the mark from a unit.
const QString kSquared = QString::fromUtf8("\xC2\xB2");

struct Asked
{
    const char* word;
    CirclesCheck::Measure measure;
};

// The words serve twice in readQuestion: after "Find the " in the prompt and before " = " in a
// statement. Both comparisons are case-sensitive.
const Asked kAsked[] = {{"area", CirclesCheck::Area},
                        {"circumference", CirclesCheck::Circumference},
                        {"radius", CirclesCheck::Radius},
                        {"diameter", CirclesCheck::Diameter}};

// Walks nested shapes depth first. A circle or label is taken as it stands and not searched
// further. The pointers still belong to the shape, so the lists must not outlive it.
void collect(const MShape& shape, std::vector<const MSimpleCircle*>& circles,
             std::vector<const MLabel*>& labels)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* circle = dynamic_cast<const MSimpleCircle*>(element))
            circles.push_back(circle);
        else if (auto* label = dynamic_cast<const MLabel*>(element))
            labels.push_back(label);
        else if (auto* inner = dynamic_cast<const MShape*>(element))
            collect(*inner, circles, labels);
    }
}

// The number written before the unit, as the page shows it ("7.5 ft", "25π").
bool shownNumber(const QString& text, double& value, bool& withPi)
{
    // Both groups are optional, so empty text matches too and the test below has to refuse it. A
    // sign, a fraction or a number starting with its decimal point does not match.
    static const QRegularExpression number(QString::fromUtf8("^(\\d+(?:\\.\\d+)?)?(π|PI|\\\\pi)?$"));
    const QRegularExpressionMatch m = number.match(text.trimmed());
    if (!m.hasMatch() || (m.captured(1).isEmpty() && m.captured(2).isEmpty()))
        return false;
    withPi = !m.captured(2).isEmpty();
    // A bare π means one times π.
    value = m.captured(1).isEmpty() ? 1 : m.captured(1).toDouble();
    // The same constant is used for exact answers in readQuestion, so it cancels there: "25π"
    // becomes about 78.54, and dividing by kPi gives 25 again.
    if (withPi)
        value *= kPi;
    return true;
}

// The text of an item as the checks compare it: the expression's own text if there is one,
// otherwise the text as it was entered, which is how names and units arrive.
QString itemText(const MMathObject& item)
{
    if (const MExpression* e = item.expression())
        return QString::fromUtf8(e->text(0).text());
    return QString::fromUtf8(item.inputText().text());
}

} // namespace

bool CirclesCheck::readDirections(const QString& directions, int& roundTo, double& pi,
                                  QString& fault)
{
    // Whole sentences are matched because measuring directions may also ask to round the
    // measurement to a tenth, and that must not be taken for the rounding of the answer. With
    // neither sentence the answer is exact.
    roundTo = 0;
    if (directions.contains(QLatin1String("Round your answer to the nearest whole.")))
        roundTo = 1;
    else if (directions.contains(QLatin1String("Round your answer to the nearest tenth.")))
        roundTo = 2;
    // Zero means that no value was named. For a rounded answer readQuestion then accepts three
    // values of π. The function returns true in every case and leaves fault untouched.
    pi = 0;
    if (directions.contains(QLatin1String("Use [3.14] for the value of [pi].")))
        pi = 3.14;
    else if (directions.contains(QLatin1String("Use [22]/[7] for the value of [pi].")))
        pi = 22.0 / 7.0;
    else if (directions.contains(QLatin1String("Use your calculator's value of [pi].")))
        pi = 3.141592654;
    else if (roundTo == 0 && !directions.contains(QLatin1String("measuring")))
        pi = kPi;
    return true;
}

// The inverse of measureOf. For an area or circumference pi must not be zero, since it is divided
// by; the other kinds ignore it. A circumference of 44 with 22/7 gives 44 / (44/7) = 7.
double CirclesCheck::radiusFrom(Measure kind, double value, double pi)
{
    switch (kind) {
    case Area:
        return std::sqrt(value / pi);
    case Circumference:
        return value / (2 * pi);
    case Diameter:
        return value / 2;
    default:
        return value;
    }
}

// Must get the same pi as the radiusFrom call before it, or the π of a given area or circumference
// does not cancel. Radius 4 with 3.14 gives an area of 50.24.
double CirclesCheck::measureOf(Measure kind, double r, double pi)
{
    switch (kind) {
    case Area:
        return pi * r * r;
    case Circumference:
        return 2 * pi * r;
    case Diameter:
        return 2 * r;
    default:
        return r;
    }
}

// Accepts two kinds of figure: a bare circle, whose radius is measured, or a circle with one line
// and one label, whose label is read. The outputs may be partly written on failure, so use them
// only after true.
bool CirclesCheck::readFigure(const MShape& figure, Measure& kind, double& value, QString& unit,
                              QString& fault)
{
    std::vector<const MSimpleCircle*> circles;
    std::vector<const MLabel*> labels;
    collect(figure, circles, labels);
    if (circles.size() != 1) {
        fault = QStringLiteral("%1 circles drawn").arg(circles.size());
        return false;
    }
    const double drawn = circles[0]->radius();
    const MarkedAngles::Point centre{circles[0]->center().x, circles[0]->center().y};
    const std::vector<MarkedAngles::Line> lines = MarkedAngles::drawnLines(figure, 1);
    if (labels.empty()) {
        if (!lines.empty()) {
            fault = QStringLiteral("a circle to measure with lines drawn in it");
            return false;
        }
        // Measured with a ruler to the tenth of a centimetre.
        const double centimetres = drawn / kUnitsPerCentimetre;
        // The drawn size has to be a tenth already, and 1e-6 forgives no more than floating-point
        // error. A radius of 2.3 cm is drawn as about 1303.94 units and comes back as 2.3; 2.345
        // cm rounds to 2.3, is 0.045 away and is refused.
        value = std::round(centimetres * 10) / 10;
        if (std::fabs(centimetres - value) > 1e-6) {
            fault = QStringLiteral("a radius of %1 cm is no whole number of millimetres")
                        .arg(centimetres);
            return false;
        }
        kind = Radius;
        unit = QStringLiteral("cm");
        return true;
    }
    if (labels.size() != 1 || lines.size() != 1) {
        fault = QStringLiteral("%1 labels and %2 lines drawn").arg(labels.size()).arg(lines.size());
        return false;
    }
    const MarkedAngles::Line& line = lines[0];
    const double length = MarkedAngles::distance(line.a, line.b);
    const double fromCentreA = MarkedAngles::distance(line.a, centre);
    const double fromCentreB = MarkedAngles::distance(line.b, centre);
    // Either end of the line may be the one at the centre, hence the smaller of the two distances.
    // Lengths are compared in drawing units with the circle as drawn, not with the number on the
    // label.
    if (std::fabs(length - drawn) < 1e-3 &&
        std::min(fromCentreA, fromCentreB) < 1e-3) {
        kind = Radius;
    } else if (std::fabs(length - 2 * drawn) < 1e-3 &&
               std::fabs(fromCentreA - drawn) < 1e-3 && std::fabs(fromCentreB - drawn) < 1e-3) {
        kind = Diameter;
    } else {
        fault = QStringLiteral("the line drawn is neither a radius nor a diameter");
        return false;
    }
    // "7.5 ft" splits into the number and the unit. A second space would make a third, empty part
    // and be refused. "four ft" has two parts but fails in shownNumber, and a length written with
    // π is refused too.
    const QStringList parts = StatementReader::labelText(*labels[0]).split(QLatin1Char(' '));
    bool withPi = false;
    if (parts.size() != 2 || !shownNumber(parts[0], value, withPi) || withPi) {
        fault = QStringLiteral("the label is no length and unit: ") +
                StatementReader::labelText(*labels[0]);
        return false;
    }
    unit = parts[1];
    return true;
}

// Only unpacks the objects into text, so that readQuestion can be called with plain strings and no
// generator.
bool CirclesCheck::read(const MExpQuestion& question, const MGenerator& set, QString& fault)
{
    return readQuestion(QString::fromUtf8(question.prompt().text()),
                        QString::fromUtf8(set.topicDirections().text()), question.statement(),
                        fault);
}

// Stops at the first thing that does not fit and says so in fault. Members are set along the way
// and m_expected last, so after false they may mix this question with an earlier one.
bool CirclesCheck::readQuestion(const QString& prompt, const QString& directions,
                                const MMathList& statement, QString& fault)
{
    bool found = false;
    for (const Asked& asked : kAsked) {
        // Only the start is compared, because a prompt may go on with "by measuring with
        // centimeters". None of the four words begins another, so at most one entry matches and
        // the loop needs no break.
        if (prompt.startsWith(QStringLiteral("Find the %1").arg(QLatin1String(asked.word)))) {
            m_asked = asked.measure;
            found = true;
        }
    }
    if (!found) {
        fault = QStringLiteral("the prompt asks for no measure of a circle: ") + prompt;
        return false;
    }
    if (!readDirections(directions, m_roundTo, m_pi, fault))
        return false;
    Measure given = Radius;
    double value = 0;
    // A circle drawn to be measured gives no measure: the student measures its radius.
    bool measured = false;
    if (statement.count() == 1 && statement.itemAt(0)->shape()) {
        if (!readFigure(*statement.itemAt(0)->shape(), given, value, m_unit, fault))
            return false;
        // Only a circle drawn without a label is measured, and the prompt says so.
        measured = MarkedAngles::drawnLines(*statement.itemAt(0)->shape(), 1).empty();
        // Refused both ways: a labelled circle under a measuring prompt, and a bare one under a
        // prompt that does not mention measuring. readFigure has succeeded by now, so no lines
        // also means no label.
        if (measured != prompt.contains(QLatin1String("by measuring with centimeters"))) {
            fault = QStringLiteral("the prompt and the drawing disagree on measuring: ") + prompt;
            return false;
        }
    } else if (statement.count() == 3) {
        // The three items are name, value and unit, such as "radius = ", "4" and " ft". The space
        // before the unit is required here and dropped when m_unit is set.
        const QString name = itemText(*statement.itemAt(0));
        const QString shown = itemText(*statement.itemAt(1));
        QString unit = itemText(*statement.itemAt(2));
        bool named = false;
        for (const Asked& asked : kAsked) {
            if (name == QStringLiteral("%1 = ").arg(QLatin1String(asked.word))) {
                given = asked.measure;
                named = true;
            }
        }
        bool withPi = false;
        if (!named || !shownNumber(shown, value, withPi) || !unit.startsWith(QLatin1Char(' '))) {
            fault = QStringLiteral("the statement is no measure with its unit: %1%2%3")
                        .arg(name, shown, unit);
            return false;
        }
        // An area must carry the squared mark and a length must not, so "radius = 4 ft²" is
        // refused.
        if ((given == Area) != unit.endsWith(kSquared)) {
            fault = QStringLiteral("the unit does not fit the measure: ") + unit;
            return false;
        }
        // π belongs in the given value exactly when the answer is exact and the measure is an area
        // or circumference. "25π" with rounding is refused, and so is a plain "25" as an area
        // without rounding.
        if (withPi != (m_roundTo == 0 && (given == Area || given == Circumference))) {
            fault = QStringLiteral("the given value does not match the rounding: ") + shown;
            return false;
        }
        // m_unit holds the unit of length, "ft" for both " ft" and " ft²". answerFormFault adds
        // the square again when an area is asked.
        if (unit.endsWith(kSquared))
            unit.chop(kSquared.size());
        m_unit = unit.mid(1);
    } else {
        fault = QStringLiteral("the statement is neither a figure nor a measure");
        return false;
    }
    // A measured circle comes back from readFigure as a Radius, yet asking for its radius is a
    // proper question because the page does not state it.
    if (given == m_asked && !measured) {
        fault = QStringLiteral("the measure asked is the one given");
        return false;
    }
    // An exact value written with π is read with π itself. Where the page names no value of π
    // (a diagram to measure) any of the three is the student's.
    m_expected.clear();
    // With three values of π more than one rounded answer can pass: a measured radius of 2.3 cm
    // gives circumferences of about 14.451, 14.444 and 14.457, so both 14.5 and 14.4 are accepted.
    if (m_roundTo == 0)
        m_expected.push_back(measureOf(m_asked, radiusFrom(given, value, kPi), kPi));
    else if (m_pi > 0)
        m_expected.push_back(measureOf(m_asked, radiusFrom(given, value, m_pi), m_pi));
    else
        for (double pi : {3.141592654, 3.14, 22.0 / 7.0})
            m_expected.push_back(measureOf(m_asked, radiusFrom(given, value, pi), pi));
    return true;
}

// True when the choice agrees with at least one expected value. The unit is not looked at here, so
// a caller needs answerFormFault as well.
bool CirclesCheck::isRight(const MMathList& choice) const
{
    if (choice.count() != 2)
        return false;
    const MExpression* e = choice.itemAt(0)->expression();
    double value = 0;
    // The expression's own value is preferred; the shown text is the fallback for an item that has
    // no expression or one that does not evaluate.
    if (!e || !e->evaluate(value)) {
        bool withPi = false;
        if (!shownNumber(itemText(*choice.itemAt(0)), value, withPi))
            return false;
    }
    for (double expected : m_expected) {
        if (m_roundTo == 0) {
            // The tolerance grows with the expected value above 1 and stays at 1e-9 below it.
            if (std::fabs(value - expected) <= 1e-9 * std::max(1.0, expected))
                return true;
            continue;
        }
        // The nearest whole or tenth: a whole number of steps, less than half a step away; a
        // value exactly halfway rounds up (away from zero), as the page rounds, so only the
        // upper neighbour of an exact .5 is right.
        const double steps = m_roundTo == 1 ? 1 : 10;
        // The difference counted in rounding steps. For 50.24 to the whole, 50 is off by -0.24 and
        // passes, 51 by 0.76 and fails. For 2.5, 3 is off by +0.5 and passes, while 2 at -0.5
        // fails.
        const double off = (value - expected) * steps;
        const bool halfway = std::fabs(std::fabs(off) - 0.5) <= 1e-6;
        const bool awayFromZero = expected >= 0 ? off > 0 : off < 0;
        // Closeness alone is not enough: 50.2 is only 0.04 from 50.24 but is no whole number, so
        // it is wrong when a whole is asked.
        if (std::fabs(value * steps - std::round(value * steps)) < 1e-6 &&
            (halfway ? awayFromZero : std::fabs(off) < 0.5))
            return true;
    }
    return false;
}

// An empty string means the form is right. Whether the number itself is right is left to isRight.
QString CirclesCheck::answerFormFault(const MMathList& answer) const
{
    if (answer.count() != 2 || !answer.itemAt(0)->expression())
        return QStringLiteral("the answer is not a value and its unit");
    const QString text = itemText(*answer.itemAt(0));
    const QString unit = itemText(*answer.itemAt(1));
    const QString expectedUnit =
        QStringLiteral(" ") + m_unit + (m_asked == Area ? kSquared : QString());
    if (unit != expectedUnit)
        return QStringLiteral("the unit \"%1\" where \"%2\" is given").arg(unit, expectedUnit);
    // An exact area or circumference must show π, and a radius or diameter must not. A decimal
    // point is refused here even where the value is right, as in "2.5".
    if (m_roundTo == 0) {
        const bool withPi = m_asked == Area || m_asked == Circumference;
        bool shownWithPi = false;
        double value = 0;
        if (!shownNumber(text, value, shownWithPi) || withPi != shownWithPi ||
            text.contains(QLatin1Char('.')))
            return QStringLiteral("not exact: ") + text;
        return QString();
    }
    // A tenth may be left out when it is zero, so "7" and "44.2" both pass but "7.00" does not.
    static const QRegularExpression whole(QStringLiteral("^\\d+$"));
    static const QRegularExpression tenth(QStringLiteral("^\\d+(\\.\\d)?$"));
    const QRegularExpression& form = m_roundTo == 1 ? whole : tenth;
    return form.match(text).hasMatch() ? QString() : QStringLiteral("not rounded: ") + text;
}
