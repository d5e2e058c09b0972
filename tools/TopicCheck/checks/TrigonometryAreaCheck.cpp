/*
 * Reads an area question into one Shown record, works out the area from it and judges answer
 * choices against that area. The question is either a drawn figure or a sentence, and both readers
 * fill the same record: two sides and their angle for a triangle, or a side count and side length
 * for a regular polygon. A side count of 3 or more picks the polygon formula in areaOf.
 * readQuestion must have returned true before isRight is asked, as it sets the record and area
 * used there; answerFormFault looks only at the printed answer and needs neither.
 */
#include "TrigonometryAreaCheck.h"

#include "FigureLeaves.h"
#include "MarkedAngles.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MVerticalList.h"
#include "PolygonBasicsCheck.h"
#include "ShownExpression.h"
#include "StatementReader.h"
#include "Tolerances.h"
#include "TriangleFigure.h"

#include <QRegularExpression>

#include <cmath>
#include <utility>
#include <vector>

namespace {

// Both texts are compared whole, so the space at the end here and the two spaces between the
// sentences below count.
const char kPrompt[] = "Find the area of: ";
const char kDirections[] = "Find the area of each figure.  Round your answer to the nearest tenth.";
const QChar kDegree(0x00B0);
const QChar kSquared(0x00B2);
// A right-angle mark's strokes are far shorter than the sides.
const double kMarkShare = 0.5;

// A whole length and the unit after it: "12", "12 cm".
bool parseLength(const QString& text, double& value, QString& unit)
{
    // Only whole numbers and lower-case units match. A missing unit is captured as an empty
    // string, which stands for "no unit" from here on, and a length of 0 matches but is refused at
    // the end.
    static const QRegularExpression length(QStringLiteral("^(\\d+)(?: ([a-z]+))?$"));
    const QRegularExpressionMatch m = length.match(text);
    if (!m.hasMatch())
        return false;
    value = m.captured(1).toDouble();
    unit = m.captured(2);
    return value > 0;
}

// The first length sets the unit and later ones must repeat it. The flag is needed because an
// empty unit is a valid one: "12" followed by "5 cm" is a fault, not a unit found late.
bool sameUnit(QString& unit, const QString& another, bool& first, QString& fault)
{
    if (first) {
        unit = another;
        first = false;
        return true;
    }
    if (unit != another) {
        fault = QStringLiteral("lengths in \"%1\" and \"%2\"").arg(unit, another);
        return false;
    }
    return true;
}

// The sentence a description shows, its wrapped lines joined again.
QString statementText(const MMathList& statement)
{
    const MMathObject* item = statement.count() == 1 ? statement.itemAt(0) : nullptr;
    const MVerticalList* lines = item ? item->verticalList() : nullptr;
    if (!lines)
        return QString::fromUtf8(statement.plainText().text()).simplified();
    // Each line gets a space after it so that the words on either side of a wrap do not run
    // together; simplified() then leaves the single spaces that the sentence patterns expect.
    QString text;
    for (int j = 0; j < lines->count(); ++j)
        text += QString::fromUtf8(lines->lineAt(j)->plainText().text()) + QLatin1Char(' ');
    return text.simplified();
}

// The side count of "An equilateral triangle", "A square", "A regular hexagon", "A regular 7-gon".
int sidesOfPhrase(const QString& phrase)
{
    if (phrase == QLatin1String("An equilateral triangle"))
        return 3;
    if (phrase == QLatin1String("A square"))
        return 4;
    static const QRegularExpression regular(QStringLiteral("^A regular (\\S+)$"));
    const QRegularExpressionMatch m = regular.match(phrase);
    // A count of 0 means the phrase names no such polygon; readDescription refuses anything below
    // 3.
    if (!m.hasMatch())
        return 0;
    const int n = PolygonBasicsCheck::sidesOfName(m.captured(1));
    // Triangles and squares have names of their own in this sentence.
    return n > 4 ? n : 0;
}

double cornerAngle(const MPoint& at, const MPoint& p, const MPoint& q)
{
    const double ux = p.x - at.x, uy = p.y - at.y, vx = q.x - at.x, vy = q.y - at.y;
    // The arctangent of cross over dot product needs no division by the arm lengths and stays
    // accurate near 0 and 180 degrees, where an arccosine does not. Dropping the sign makes the
    // order of p and q irrelevant: arms (400, 0) and (0, 300) give 90 either way.
    return std::fabs(std::atan2(ux * vy - uy * vx, ux * vx + uy * vy)) * 180 / M_PI;
}

bool readTriangle(const FigureLeaves& leaves, const MPoint corners[3],
                  TrigonometryAreaCheck::Shown& shown, QString& fault)
{
    // Side i runs from corner i to corner i + 1.
    const auto sideStart = [&](int i) { return corners[i]; };
    const auto sideEnd = [&](int i) { return corners[(i + 1) % 3]; };
    int labelledSide[2] = {-1, -1};
    double length[2] = {0, 0};
    int lengths = 0;
    int angleCorner = -1;
    double angle = 0;
    bool firstUnit = true;
    for (const MLabel* label : leaves.labels) {
        const QString text = StatementReader::labelText(*label);
        MPoint at;
        if (!TriangleFigure::labelCentre(*label, at)) {
            fault = QStringLiteral("a label without a box: ") + text;
            return false;
        }
        // The degree sign is tested first, since a label that ends with it would fail as a length.
        if (text.endsWith(kDegree)) {
            bool ok = false;
            const double value = text.chopped(1).toDouble(&ok);
            // angleCorner doubles as the sign that an angle was already read, so a second one is
            // refused. The range is tested in the negative so that a NaN, which fails both
            // comparisons, is refused too.
            if (!ok || angleCorner >= 0 || !(value > 0 && value < 180)) {
                fault = QStringLiteral("an angle label that is not the one angle: ") + text;
                return false;
            }
            angle = value;
            double nearest = 1e300;
            for (int i = 0; i < 3; ++i) {
                const double d = TriangleFigure::distance(at, corners[i]);
                if (d < nearest) {
                    nearest = d;
                    angleCorner = i;
                }
            }
            continue;
        }
        double value = 0;
        QString unit;
        // Refusing a third length here also keeps the index within the two-element arrays below.
        if (!parseLength(text, value, unit) || lengths == 2) {
            fault = QStringLiteral("a label that is not one of two lengths: ") + text;
            return false;
        }
        if (!sameUnit(shown.unit, unit, firstUnit, fault))
            return false;
        double nearest = 1e300;
        for (int i = 0; i < 3; ++i) {
            // The distance is taken to the whole side and not to its middle, so a caption may sit
            // anywhere along it.
            const double d = TriangleFigure::distanceToSegment(at, sideStart(i), sideEnd(i));
            if (d < nearest) {
                nearest = d;
                labelledSide[lengths] = i;
            }
        }
        length[lengths++] = value;
    }
    // Two captions nearest the same side would leave the other side unknown, so they are refused
    // even when both lengths were read.
    if (lengths != 2 || labelledSide[0] == labelledSide[1]) {
        fault = QStringLiteral("the figure does not label two different sides");
        return false;
    }
    // Two sides i and j share the corner that is the end of one and the start of the other.
    const int i = labelledSide[0], j = labelledSide[1];
    // For sides 0 and 1 the end of side 0 is corner 1, so j = 1 is shared. For sides 0 and 2 that
    // test fails, and side 2 ends where side 0 starts, so i = 0 is shared. The order in which the
    // labels were read does not matter.
    const int shared = (i + 1) % 3 == j ? j : i;
    const MPoint& vertex = corners[shared];
    const MPoint& p = corners[(shared + 1) % 3];
    const MPoint& q = corners[(shared + 2) % 3];
    const double drawnAngle = cornerAngle(vertex, p, q);
    if (angleCorner < 0) {
        // No angle written: a right-angle mark in the corner between the two sides, short strokes
        // nearer that corner than the two others.
        const double shortest =
            std::min(TriangleFigure::distance(vertex, p), TriangleFigure::distance(vertex, q));
        const auto inCorner = [&](const MPoint& end) {
            const double d = TriangleFigure::distance(end, vertex);
            return d < TriangleFigure::distance(end, p) && d < TriangleFigure::distance(end, q);
        };
        bool marked = false;
        // The sides are among these segments too but cannot pass as marks: the two from the vertex
        // are no shorter than the shortest, and the third has its ends at the other corners. One
        // short stroke in the corner is enough.
        for (const MSimpleLineSegment* segment : leaves.segments) {
            const MPoint s = segment->startPoint(), e = segment->endPoint();
            marked = marked || (TriangleFigure::distance(s, e) < kMarkShare * shortest &&
                                inCorner(s) && inCorner(e));
        }
        if (!marked) {
            fault = QStringLiteral("neither an angle label nor a right-angle mark between the "
                                   "labelled sides");
            return false;
        }
        // The marked angle still goes through the comparison with the drawing below, just like a
        // written one.
        angle = 90;
    } else if (angleCorner != shared) {
        fault = QStringLiteral("the angle labelled is not the one between the labelled sides");
        return false;
    }
    if (std::fabs(drawnAngle - angle) > kWholeDegrees) {
        fault = QStringLiteral("the angle labelled %1 is drawn as %2").arg(angle).arg(drawnAngle);
        return false;
    }
    // The labelled lengths in the proportion the drawing shows.
    const double drawnI = TriangleFigure::distance(sideStart(i), sideEnd(i));
    const double drawnJ = TriangleFigure::distance(sideStart(j), sideEnd(j));
    // Comparing ratios cancels the drawing's scale: labels 12 and 8 ask for 1.5, which sides drawn
    // 300 and 200 have. The tolerance grows with the ratio, and dividing is possible because
    // parseLength refuses a length of 0.
    if (std::fabs(drawnI / drawnJ - length[0] / length[1]) >
        kAreaFigureToScale * length[0] / length[1]) {
        fault = QStringLiteral("sides labelled %1 and %2 are not drawn to scale")
                    .arg(length[0])
                    .arg(length[1]);
        return false;
    }
    shown.a = length[0];
    shown.b = length[1];
    shown.angle = angle;
    return true;
}

bool readPolygon(const MShape& figure, const FigureLeaves& leaves,
                 TrigonometryAreaCheck::Shown& shown, QString& fault)
{
    const std::vector<PolygonBasicsCheck::Corner> corners =
        PolygonBasicsCheck::corners(figure, fault);
    // No message is set here because corners was handed the fault to fill.
    if (corners.empty())
        return false;
    if (!PolygonBasicsCheck::isRegular(corners)) {
        fault = QStringLiteral("the polygon drawn is not regular");
        return false;
    }
    shown.sides = int(corners.size());
    if (leaves.labels.size() != 1) {
        fault = QStringLiteral("%1 labels on a regular polygon").arg(leaves.labels.size());
        return false;
    }
    const QString text = StatementReader::labelText(*leaves.labels.front());
    static const QRegularExpression perimeter(QStringLiteral("^Perimeter = (.*)$"));
    const QRegularExpressionMatch m = perimeter.match(text);
    double value = 0;
    // Without the "Perimeter = " prefix the whole label must be a length and is taken as the side.
    if (!parseLength(m.hasMatch() ? m.captured(1) : text, value, shown.unit)) {
        fault = QStringLiteral("the label is neither a side nor the perimeter: ") + text;
        return false;
    }
    // "Perimeter = 30 cm" on a hexagon gives a side of 5. The quotient is not rounded, so no error
    // enters before the area is compared.
    shown.side = m.hasMatch() ? value / shown.sides : value;
    return true;
}

} // namespace

// A square of side 5 gives 4 * 25 / (4 * tan 45) = 25; sides 8 and 5 about 30 degrees give 8 * 5 *
// 0.5 / 2 = 10.
double TrigonometryAreaCheck::areaOf(const Shown& s)
{
    if (s.sides >= 3)
        return s.sides * s.side * s.side / (4 * std::tan(M_PI / s.sides));
    return s.a * s.b * std::sin(s.angle * M_PI / 180) / 2;
}

bool TrigonometryAreaCheck::readFigure(const MShape& figure, Shown& shown, QString& fault)
{
    FigureLeaves leaves;
    collectLeaves(figure, leaves);
    // This first pass has a minimum length of 0 and serves only to find the longest line, from
    // which the second pass takes its limit.
    std::vector<std::pair<MPoint, MPoint>> lines = TriangleFigure::longLines(leaves.segments, 0);
    // A triangle's figure has three long sides and at most a short mark; a polygon four or more.
    double longest = 0;
    for (const auto& line : lines)
        longest = std::max(longest, TriangleFigure::distance(line.first, line.second));
    // The limit scales with the figure, 50 for a longest side of 500, so that the short strokes of
    // a right-angle mark are not counted as sides.
    const std::vector<std::pair<MPoint, MPoint>> sides =
        TriangleFigure::longLines(leaves.segments, 0.1 * longest);
    // A regular polygon carries one label, its side or its perimeter; an equilateral triangle is
    // one of them.
    if (sides.size() == 3 && leaves.labels.size() > 1) {
        MPoint corners[3];
        if (!TriangleFigure::largestClosedTriangle(sides, kSameFittedCorner, corners)) {
            fault = QStringLiteral("three lines that close no triangle");
            return false;
        }
        return readTriangle(leaves, corners, shown, fault);
    }
    return readPolygon(figure, leaves, shown, fault);
}

bool TrigonometryAreaCheck::readDescription(const QString& sentence, Shown& shown, QString& fault)
{
    static const QRegularExpression triangle(
        QStringLiteral("^A triangle with two sides that measure (\\d+)(?: ([a-z]+))? and "
                       "(\\d+)(?: ([a-z]+))? with an included angle of (\\d+)\\x{00B0}\\.$"));
    // The phrase is matched lazily so that " measuring" falls to the optional group. A greedy
    // match would capture "A square measuring", which sidesOfPhrase does not know.
    static const QRegularExpression side(
        QStringLiteral("^(.+?)(?: measuring)? (\\d+)(?: ([a-z]+))? on each side\\.$"));
    static const QRegularExpression perimeter(
        QStringLiteral("^(.+) with a perimeter of (\\d+)(?: ([a-z]+))?\\.$"));
    QRegularExpressionMatch m = triangle.match(sentence);
    if (m.hasMatch()) {
        // A missing unit counts as a different one, so "5 cm and 7" is refused while two bare
        // numbers agree.
        if (m.captured(2) != m.captured(4)) {
            fault = QStringLiteral("two sides in different units: ") + sentence;
            return false;
        }
        shown.a = m.captured(1).toDouble();
        shown.b = m.captured(3).toDouble();
        shown.angle = m.captured(5).toDouble();
        shown.unit = m.captured(2);
        if (!(shown.a > 0 && shown.b > 0 && shown.angle > 0 && shown.angle < 180)) {
            fault = QStringLiteral("no triangle: ") + sentence;
            return false;
        }
        return true;
    }
    // The perimeter pattern is tried only when the side pattern fails, and m then holds whichever
    // matched. Both capture phrase, number and unit in the same order, so the lines below serve
    // either; bySide remembers which it was.
    const bool bySide = (m = side.match(sentence)).hasMatch();
    if (!bySide && !(m = perimeter.match(sentence)).hasMatch()) {
        fault = QStringLiteral("the description is no figure this topic describes: ") + sentence;
        return false;
    }
    shown.sides = sidesOfPhrase(m.captured(1));
    const double value = m.captured(2).toDouble();
    shown.unit = m.captured(3);
    if (shown.sides < 3 || !(value > 0)) {
        fault = QStringLiteral("no regular polygon: ") + sentence;
        return false;
    }
    // A perimeter of 40 for a regular octagon gives a side of 5.
    shown.side = bySide ? value : value / shown.sides;
    return true;
}

// The prompt is taken from the question itself and the directions from the set it belongs to; both
// must fit before the statement is read.
bool TrigonometryAreaCheck::read(const MExpQuestion& question, const MGenerator& set,
                                 QString& fault)
{
    return readQuestion(QString::fromUtf8(question.prompt().text()),
                        QString::fromUtf8(set.topicDirections().text()), question.statement(),
                        fault);
}

bool TrigonometryAreaCheck::readQuestion(const QString& prompt, const QString& directions,
                                         const MMathList& statement, QString& fault)
{
    if (prompt != QLatin1String(kPrompt) || directions != QLatin1String(kDirections)) {
        fault = QStringLiteral("not asked for an area to the tenth: ") + prompt + directions;
        return false;
    }
    // Starting from an empty record matters when one object reads several questions: a side count
    // left from a polygon would make areaOf use the wrong formula for the next triangle.
    m_shown = Shown();
    // Anything but a single item holding a shape is read as a sentence, so an empty statement ends
    // as a fault from readDescription.
    const MMathObject* item = statement.count() == 1 ? statement.itemAt(0) : nullptr;
    const bool read = item && item->shape()
                          ? readFigure(*item->shape(), m_shown, fault)
                          : readDescription(statementText(statement), m_shown, fault);
    if (!read)
        return false;
    m_area = areaOf(m_shown);
    return true;
}

// Judges value and unit together: the choice must be one expression that evaluates, carry the
// squared unit of the question, and be the area to the nearest tenth.
bool TrigonometryAreaCheck::isRight(const MMathList& choice) const
{
    const MExpression* e = ShownExpression::onlyExpression(choice);
    double value = 0;
    if (!e || !e->evaluate(value))
        return false;
    // The square unit of the lengths, or none.
    const QString text = StatementReader::choiceText(choice);
    const QString unit = m_shown.unit.isEmpty() ? QString() : m_shown.unit + kSquared;
    // Without a unit the choice may hold no space at all; with "cm" it must end with a space and
    // "cm" squared, so a bare number is wrong there.
    if (!(unit.isEmpty() ? !text.contains(QLatin1Char(' '))
                         : text.endsWith(QLatin1Char(' ') + unit)))
        return false;
    // The nearest tenth; an area on a half tenth may round either way.
    const double tenths = m_area * 10;
    const double shown = value * 10;
    // A choice with more than one decimal is wrong however close it is: 43.31 gives 433.1 tenths.
    // The small margin only absorbs binary rounding.
    if (std::fabs(shown - std::round(shown)) > 1e-6)
        return false;
    // An area of 43.3013 is 433.013 tenths, so 43.3 is 0.013 off and passes while 43.4 is 0.987
    // off. The extra 1e-7 lets both 10.2 and 10.3 pass for 10.25, whichever way the arithmetic
    // errs.
    return std::fabs(shown - tenths) <= 0.5 + 1e-7;
}

// Returns an empty string when the form is right. Only the printing is looked at here; whether
// number and unit fit the question is for isRight.
QString TrigonometryAreaCheck::answerFormFault(const MMathList& answer) const
{
    // As the page prints it: the typed form keeps every binary digit of a decimal.
    QString text;
    for (int i = 0; i < answer.count(); ++i)
        text += QString::fromUtf8(answer.itemAt(i)->expression()
                                      ? answer.itemAt(i)->text(0).text()
                                      : answer.itemAt(i)->inputText().text());
    text = text.simplified();
    // Takes "43", "43.3" and either with a squared unit after one space, but not "43.30" or a unit
    // that is not squared.
    static const QRegularExpression tenth(QStringLiteral("^\\d+(\\.\\d)?( [a-z]+\\x{00B2})?$"));
    if (!tenth.match(text).hasMatch())
        return QStringLiteral("not an area to the tenth: ") + text;
    // "12.0" fits the pattern above, so the needless tenth is caught separately, both before a
    // unit and at the end of the text.
    static const QRegularExpression wholeTenth(QStringLiteral("\\.0( |$)"));
    if (wholeTenth.match(text).hasMatch())
        return QStringLiteral("a whole number printed with its tenth: ") + text;
    return QString();
}
