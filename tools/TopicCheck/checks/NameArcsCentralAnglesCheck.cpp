/*
 * Reads a drawn circle into radii, lettered points and numbered wedges, then judges names against
 * it. readStatement, or read which forwards to it, must succeed first: it fills the figure members
 * through readFigure, turns the given into a pair of radii with readName and stores the wanted
 * name in m_expected. isRight then reads a choice with the same readName and compares the two, so
 * differently spelled names of one angle or arc count as equal. Failures while reading the
 * statement return false with a reason in fault.
 */
#include "NameArcsCentralAnglesCheck.h"

#include "AngleHelpers.h"
#include "Angles.h"
#include "FigureLeaves.h"
#include "MExpQuestion.h"
#include "MGenerator.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleCircle.h"
#include "MSimpleLineSegment.h"
#include "MVector.h"
#include "MVerticalList.h"
#include "MarkedAngles.h"
#include "ShownExpression.h"
#include "StatementReader.h"
#include "TriangleFigure.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// A distance in the figure's own units, used for a radius's start at the centre as well as for
// points on the circle; kSameDirection below is in degrees.
const double kOnCircle = 0.5;
const double kSameDirection = 0.5;
// A letter stands beside its point: within this many degrees of its direction.
const double kLetterReach = 20;

double directionOf(const MPoint& centre, const MPoint& p)
{
    return normalizeDegrees(MVector(centre, p).angle());
}

// The clockwise turn, 0 .. 360, from direction a to direction b.
double clockwise(double a, double b)
{
    // Directions grow counterclockwise, so the clockwise turn is a - b: from 90 to 0 it is 90, and
    // from 0 to 210 it is -210, normalized to 150.
    return normalizeDegrees(a - b);
}

using ShownExpression::typedText;

} // namespace

// Gives -1 both for a letter the figure lacks and for the extra point, which has no radius;
// readName relies on this to refuse either as the end of an angle or arc.
int NameArcsCentralAnglesCheck::radiusOf(QChar letter) const
{
    const Lettered* point = pointOf(letter);
    return point ? point->radius : -1;
}

// The pointer leads into m_points, so it must not be kept across a push_back or another
// readFigure.
const NameArcsCentralAnglesCheck::Lettered* NameArcsCentralAnglesCheck::pointOf(QChar letter) const
{
    for (const Lettered& point : m_points) {
        if (point.letter == letter)
            return &point;
    }
    return nullptr;
}

bool NameArcsCentralAnglesCheck::readFigure(const MShape& figure, QString& fault)
{
    // One object can read several figures, so what the last one left is dropped first; otherwise
    // its radii and letters would mix with the new ones.
    m_radii.clear();
    m_points.clear();
    m_numbers.clear();
    m_centreLetter = QChar();
    const CircleFigure parts = circleFigureOf(figure);
    if (!parts.circle) {
        fault = QStringLiteral("no circle drawn");
        return false;
    }
    m_centre = parts.circle->center();
    m_radius = parts.circle->radius();
    // The directions of the radii's ends and then of the dots on the circle.
    std::vector<double> ends;
    // This has to come before the labels: a number is placed between the radii in m_radii, and a
    // letter is matched to one of the ends.
    if (!readEnds(parts, ends, fault))
        return false;
    // Runs parallel to ends; a null QChar marks an end that has no letter yet.
    std::vector<QChar> letterAt(ends.size());
    for (const MLabel* label : parts.labels) {
        const QString text = StatementReader::labelText(*label).trimmed();
        MPoint at;
        if (text.isEmpty() || !TriangleFigure::labelCentre(*label, at)) {
            fault = QStringLiteral("an empty label");
            return false;
        }
        const double direction = directionOf(m_centre, at);
        const double reach = TriangleFigure::distance(at, m_centre);
        bool isNumber = false;
        const int number = text.toInt(&isNumber);
        if (isNumber) {
            if (!readNumber(number, direction, reach, fault))
                return false;
            continue;
        }
        if (text.size() != 1 || !text[0].isUpper()) {
            fault = QStringLiteral("a label that is neither a letter nor a number: ") + text;
            return false;
        }
        // A letter nearer than the circle is taken for the centre's, whatever its direction; those
        // for points on the circle must stand outside it.
        if (reach < m_radius) {
            if (!m_centreLetter.isNull()) {
                fault = QStringLiteral("two letters inside the circle");
                return false;
            }
            m_centreLetter = text[0];
            continue;
        }
        // The closest end within reach wins: with ends at 30 and 60, a letter at 47 is 17 from the
        // first and 13 from the second, so it goes to the second. If that end is already lettered
        // the figure is refused; the next closest is not tried.
        int nearest = -1;
        for (size_t i = 0; i < ends.size(); ++i) {
            if (angleBetweenDirections(ends[i], direction) < kLetterReach &&
                (nearest < 0 || angleBetweenDirections(ends[i], direction) <
                                    angleBetweenDirections(ends[nearest], direction)))
                nearest = int(i);
        }
        if (nearest < 0 || !letterAt[nearest].isNull()) {
            fault = QStringLiteral("letter %1 stands by no point of its own").arg(text);
            return false;
        }
        letterAt[nearest] = text[0];
    }
    // Left until all labels are read, since they come in any order and a point's letter must
    // differ from the centre's.
    return namePoints(ends, letterAt, fault);
}

bool NameArcsCentralAnglesCheck::readEnds(const CircleFigure& parts, std::vector<double>& ends,
                                          QString& fault)
{
    for (const MSimpleLineSegment* segment : parts.segments) {
        // The direction of drawing matters: a radius starts at the centre and ends on the circle.
        if (TriangleFigure::distance(segment->startPoint(), m_centre) > kOnCircle ||
            std::fabs(TriangleFigure::distance(segment->endPoint(), m_centre) - m_radius) >
                kOnCircle) {
            fault = QStringLiteral("a line that is not a radius");
            return false;
        }
        m_radii.push_back(directionOf(m_centre, segment->endPoint()));
    }
    if (m_radii.size() < 2 || m_radii.size() > 5) {
        fault = QStringLiteral("%1 radii drawn").arg(m_radii.size());
        return false;
    }
    // The radii come first and keep their indices, so in ends an index below m_radii.size() is a
    // radius and a later one is a dot. namePoints depends on this order.
    ends = m_radii;
    for (const MPoint& dot : parts.dots) {
        if (std::fabs(TriangleFigure::distance(dot, m_centre) - m_radius) > kOnCircle) {
            fault = QStringLiteral("a point off the circle");
            return false;
        }
        ends.push_back(directionOf(m_centre, dot));
    }
    // Radii and dots are compared alike, so a dot on a radius's end is refused too. Distinct
    // directions also let readNumber find a radius again by its value.
    for (size_t i = 0; i < ends.size(); ++i) {
        for (size_t k = i + 1; k < ends.size(); ++k) {
            if (angleBetweenDirections(ends[i], ends[k]) < kSameDirection) {
                fault = QStringLiteral("two points drawn at one place");
                return false;
            }
        }
    }
    return true;
}

bool NameArcsCentralAnglesCheck::readNumber(int number, double direction, double reach,
                                            QString& fault)
{
    // The wedge between neighbouring radii that holds the number.
    std::vector<double> sorted = m_radii;
    std::sort(sorted.begin(), sorted.end());
    Numbered numbered;
    numbered.number = number;
    for (size_t i = 0; i < sorted.size(); ++i) {
        // In ascending order the next entry is the wedge's counterclockwise edge, wrapping round
        // at the end. With radii at 90, 0 and 210 sorted to 0, 90, 210, a number at 45 falls in
        // the wedge from 90 to 0, as its turn of 45 is less than 90; the other two wedges, of 120
        // and 150, give turns of 165 and 315.
        const double from = sorted[(i + 1) % sorted.size()];
        const double to = sorted[i];
        if (clockwise(from, direction) < clockwise(from, to)) {
            // With two radii one wedge is at least a half circle, and a number standing there is
            // refused.
            if (clockwise(from, to) >= 180) {
                fault = QStringLiteral("angle %1 is not a central angle").arg(number);
                return false;
            }
            // Sorting lost the radius indices; the exact comparison of doubles works because
            // sorted holds unchanged copies.
            numbered.first = int(std::find(m_radii.begin(), m_radii.end(), from) - m_radii.begin());
            numbered.second = int(std::find(m_radii.begin(), m_radii.end(), to) - m_radii.begin());
        }
    }
    if (numbered.first < 0 || reach > m_radius) {
        fault = QStringLiteral("number %1 is in no angle").arg(number);
        return false;
    }
    // Pairs are kept with the smaller index first, here and in readName, so that isRight can
    // compare them field by field.
    if (numbered.first > numbered.second)
        std::swap(numbered.first, numbered.second);
    m_numbers.push_back(numbered);
    return true;
}

bool NameArcsCentralAnglesCheck::namePoints(const std::vector<double>& ends,
                                            const std::vector<QChar>& letterAt, QString& fault)
{
    for (size_t i = 0; i < ends.size(); ++i) {
        if (letterAt[i].isNull()) {
            fault = QStringLiteral("a point without a letter");
            return false;
        }
        // O and Q are refused for points on the circle even when the centre has no letter. pointOf
        // sees the points added so far, which catches a letter used twice.
        if (letterAt[i] == QLatin1Char('O') || letterAt[i] == QLatin1Char('Q') ||
            letterAt[i] == m_centreLetter || pointOf(letterAt[i])) {
            fault = QStringLiteral("letter %1 cannot name a point here").arg(letterAt[i]);
            return false;
        }
        Lettered point;
        point.letter = letterAt[i];
        point.degrees = ends[i];
        point.radius = i < m_radii.size() ? int(i) : -1;
        m_points.push_back(point);
    }
    return true;
}

// Needs a figure already read. On false, named may be partly filled and must not be used.
bool NameArcsCentralAnglesCheck::readName(const QString& typed, Named& named) const
{
    static const QRegularExpression angle(
        QStringLiteral("^(Major arc for )?\\[angle (\\d|[A-Z]{3})\\]$"));
    static const QRegularExpression arc(QStringLiteral("^\\[arc ([A-Z]{2,3})\\]$"));
    named = Named();
    const QString text = typed.trimmed();
    QRegularExpressionMatch match = angle.match(text);
    if (match.hasMatch()) {
        const QString name = match.captured(2);
        if (name.size() == 1) {
            const int number = name.toInt();
            for (const Numbered& numbered : m_numbers) {
                if (numbered.number == number) {
                    named.first = numbered.first;
                    named.second = numbered.second;
                }
            }
        } else {
            if (m_centreLetter.isNull() || name[1] != m_centreLetter)
                return false;
            named.first = radiusOf(name[0]);
            named.second = radiusOf(name[2]);
        }
        // An unknown number leaves both indices at -1 and ends here, as does a letter without a
        // radius.
        if (named.first < 0 || named.second < 0 || named.first == named.second)
            return false;
        if (named.first > named.second)
            std::swap(named.first, named.second);
        named.isArc = !match.captured(1).isEmpty();
        named.major = named.isArc;
        return true;
    }
    match = arc.match(text);
    if (!match.hasMatch())
        return false;
    const QString name = match.captured(1);
    named.isArc = true;
    named.first = radiusOf(name[0]);
    named.second = radiusOf(name[name.size() - 1]);
    if (named.first < 0 || named.second < 0 || named.first == named.second)
        return false;
    const double p = m_radii[named.first];
    const double q = m_radii[named.second];
    if (name.size() == 2) {
        named.major = false;
    } else {
        const Lettered* middle = pointOf(name[1]);
        if (!middle || middle->radius == named.first || middle->radius == named.second)
            return false;
        // The side from p clockwise to q holds the middle point, or the other side does.
        const bool onClockwiseSide = clockwise(p, middle->degrees) < clockwise(p, q);
        const double side = onClockwiseSide ? clockwise(p, q) : 360 - clockwise(p, q);
        named.major = side > 180;
    }
    if (named.first > named.second)
        std::swap(named.first, named.second);
    return true;
}

bool NameArcsCentralAnglesCheck::read(const MExpQuestion& question, const MGenerator& set,
                                      QString& fault)
{
    Q_UNUSED(set);
    return readStatement(question.statement(), fault);
}

bool NameArcsCentralAnglesCheck::readStatement(const MMathList& statement, QString& fault)
{
    const MVerticalList* lines = statement.count() == 1 && statement.itemAt(0)
                                     ? statement.itemAt(0)->verticalList()
                                     : nullptr;
    if (!lines || lines->count() != 3 || !lines->lineAt(0) || !lines->lineAt(2) ||
        lines->lineAt(2)->count() != 1 || !lines->lineAt(2)->itemAt(0)->shape()) {
        fault = QStringLiteral("the statement is not the given, a blank and the figure");
        return false;
    }
    if (!readFigure(*lines->lineAt(2)->itemAt(0)->shape(), fault))
        return false;
    Named given;
    const QString givenText = typedText(*lines->lineAt(0));
    if (!readName(givenText, given)) {
        fault = QStringLiteral("the given names nothing in the figure: ") + givenText;
        return false;
    }
    m_expected = given;
    // The text is tested, not given.major, because an arc such as [arc ACB] also reads as major
    // yet asks for an angle.
    if (givenText.trimmed().startsWith(QLatin1String("Major arc for "))) {
        // The angle's far side is asked for: the given already names the wanted arc.
        return true;
    }
    // An arc asks for the angle between its radii; an angle for its minor arc.
    m_expected.isArc = !given.isArc;
    m_expected.major = false;
    return true;
}

bool NameArcsCentralAnglesCheck::isRight(const MMathList& choice) const
{
    Named named;
    if (!readName(typedText(choice), named))
        return false;
    if (named.isArc != m_expected.isArc || named.first != m_expected.first ||
        named.second != m_expected.second)
        return false;
    // The side of the circle matters for arcs only.
    return !named.isArc || named.major == m_expected.major;
}

// Looks at the form alone, not the figure. It is stricter than readName: "Major arc for " before
// an angle is a name isRight can accept, but not a form for an answer. An empty string means no
// fault.
QString NameArcsCentralAnglesCheck::answerFormFault(const MMathList& answer) const
{
    static const QRegularExpression form(
        QStringLiteral("^\\[(angle (\\d|[A-Z]{3})|arc [A-Z]{2,3})\\]$"));
    const QString text = typedText(answer).trimmed();
    return form.match(text).hasMatch() ? QString()
                                       : QStringLiteral("the answer is not one name: ") + text;
}
