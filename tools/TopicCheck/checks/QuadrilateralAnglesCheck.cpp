/*
 * Works out the answer to a question on a quadrilateral's angles from its drawing and labels. read
 * learns from the prompt whether x or an angle is wanted and finds the figure; readFigure then
 * locates four corners, attaches the marks to them and solves with the angle sum of 360 degrees.
 * Measures are also compared with the drawn angles, and a mismatch refuses the question. isRight
 * and answerFormFault depend on the answer and the degree setting stored by read, so it has to
 * succeed first.
 */
#include "QuadrilateralAnglesCheck.h"

#include "FigureLeaves.h"
#include "MExpQuestion.h"
#include "MGenerator.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MVerticalList.h"
#include "MarkedAngles.h"
#include "StatementReader.h"
#include "Tolerances.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using namespace MarkedAngles;

namespace {

// The sides are far longer than the right-angle brackets' strokes.
const double kShortestSide = 250;
// A bracket's strokes end this close to its corner.
const double kBracketReach = 200;

// One upper-case character names a corner. Any other label is taken for an angle, so "?" and a
// lower-case x do not pass as names.
bool isLetter(const QString& text)
{
    return text.size() == 1 && text[0].isUpper();
}

// Filled in stages: readCorners sets the place and the drawn angle, readMarks the letter, label
// and bracket, and sumStated the 90 degrees of a corner that has only a bracket.
struct Corner
{
    Point at;
    double drawn = 0;
    QChar letter;
    // Set by an angle label, "?" included, but not by a letter.
    bool labelled = false;
    bool unknown = false;
    bool bracket = false;
    double a = 0; // the label reads a x + b
    double b = 0;
};

// The quadrilateral's four sides and corners, counter-clockwise around their centre, each with
// the angle drawn there.
bool readCorners(const MShape& figure, std::array<Corner, 4>& corners, QString& fault)
{
    const std::vector<Line> lines = drawnLines(figure, kShortestSide);
    const std::vector<Point> points = crossings(lines);
    if (lines.size() != 4 || points.size() != 4) {
        fault =
            QStringLiteral("%1 sides meeting in %2 corners").arg(lines.size()).arg(points.size());
        return false;
    }
    Point centre;
    for (const Point& p : points) {
        // The mean of the corners lies inside a convex quadrilateral, which makes it a usable
        // centre to sort around.
        centre.x += p.x / 4;
        centre.y += p.y / 4;
    }
    std::vector<Point> sorted = points;
    // After this sort, neighbours in the array are neighbours around the figure; the angles below
    // would otherwise be taken between a side and a diagonal.
    std::sort(sorted.begin(), sorted.end(), [&centre](const Point& p, const Point& q) {
        return directionOf(centre, p) < directionOf(centre, q);
    });
    for (int i = 0; i < 4; ++i) {
        corners[size_t(i)].at = sorted[size_t(i)];
        // The angle lies between the directions to the previous and the next corner; adding 3
        // instead of subtracting 1 keeps the index from going negative, so corner 0 uses corners 3
        // and 1.
        corners[size_t(i)].drawn =
            directionGap(directionOf(sorted[size_t(i)], sorted[size_t((i + 3) % 4)]),
                         directionOf(sorted[size_t(i)], sorted[size_t((i + 1) % 4)]));
    }
    return true;
}

// The right-angle brackets, the letters and the angle labels, each at the corner it stands by.
bool readMarks(const MShape& figure, std::array<Corner, 4>& corners, QString& fault)
{
    FigureLeaves leaves;
    collectLeaves(figure, leaves);
    // Right-angle brackets: short strokes with both ends near one corner.
    for (const MSimpleLineSegment* segment : leaves.segments) {
        const MPoint s = segment->startPoint(), e = segment->endPoint();
        const Point p{s.x, s.y}, q{e.x, e.y};
        if (distance(p, q) >= kShortestSide)
            continue;
        for (Corner& corner : corners) {
            if (distance(corner.at, p) < kBracketReach && distance(corner.at, q) < kBracketReach)
                corner.bracket = true;
        }
    }
    // Index of the corner closest to the label's box; on a tie the earlier corner stays.
    auto nearest = [&corners](const MLabel& label) {
        size_t best = 0;
        for (size_t i = 1; i < corners.size(); ++i) {
            if (label.boxDistance(MPoint(corners[i].at.x, corners[i].at.y)) <
                label.boxDistance(MPoint(corners[best].at.x, corners[best].at.y)))
                best = i;
        }
        return best;
    };
    for (const MLabel* label : leaves.labels) {
        const QString text = StatementReader::labelText(*label).trimmed();
        Corner& corner = corners[nearest(*label)];
        if (isLetter(text)) {
            // A null letter means that none has been read for this corner yet.
            if (!corner.letter.isNull()) {
                fault = QStringLiteral("two letters at one corner");
                return false;
            }
            corner.letter = text[0];
            continue;
        }
        if (corner.labelled) {
            fault = QStringLiteral("two angle labels at one corner: ") + text;
            return false;
        }
        corner.labelled = true;
        // A "?" leaves a and b at 0, and sumStated keeps the corner out of the sums.
        if (text == QLatin1String("?")) {
            corner.unknown = true;
        } else if (!parseLinearAngleLabel(text, corner.a, corner.b)) {
            fault = QStringLiteral("an angle label of no linear form: ") + text;
            return false;
        }
    }
    return true;
}

// The stated angles added up as a x + b, the corners marked "?" counted; asked is the "?"
// corner or the one the directions name.
struct Sums
{
    double a = 0;
    double b = 0;
    int unknowns = 0;
    // Points into the caller's array of corners, so it is valid only while that array lives. Stays
    // null if no corner is marked "?" or has the letter asked for.
    const Corner* asked = nullptr;
};

// Every corner lettered and stated once (a bracket standing for 90), its measure in the sums.
bool sumStated(std::array<Corner, 4>& corners, QChar asked, Sums& sums, QString& fault)
{
    for (Corner& corner : corners) {
        if (corner.letter.isNull()) {
            fault = QStringLiteral("a corner without its letter");
            return false;
        }
        // Without a label a corner needs both the bracket and a drawn angle close to 90; a bracket
        // alone does not prove the measure.
        if (!corner.labelled) {
            if (!corner.bracket || std::fabs(corner.drawn - 90) > kSameDrawnDegrees) {
                fault =
                    QStringLiteral("a corner of %1 degrees without a measure").arg(corner.drawn);
                return false;
            }
            corner.b = 90;
        } else if (corner.bracket) {
            fault = QStringLiteral("a corner with a label and a bracket");
            return false;
        }
        if (corner.unknown) {
            ++sums.unknowns;
            sums.asked = &corner;
            continue;
        }
        sums.a += corner.a;
        sums.b += corner.b;
        // If no angle was named, asked is null and matches nothing, because every corner reaching
        // this line has a letter.
        if (corner.letter == asked)
            sums.asked = &corner;
    }
    return true;
}

} // namespace

bool QuadrilateralAnglesCheck::read(const MExpQuestion& question, const MGenerator&, QString& fault)
{
    const QString prompt = QString::fromUtf8(question.prompt().text());
    bool solve = false;
    if (prompt == QLatin1String("Solve for [x]: ")) {
        solve = true;
    } else if (prompt != QLatin1String("Find the measure of each angle indicated: ")) {
        fault = QStringLiteral("an unknown prompt: ") + prompt;
        return false;
    }
    const MMathList statement = question.statement();
    const MMathObject* item = statement.count() == 1 ? statement.itemAt(0) : nullptr;
    const MVerticalList* lines = item ? item->verticalList() : nullptr;
    // One line is the figure alone. With three, the first names the angle and the last holds the
    // figure; the middle one is not read.
    if (!lines || (lines->count() != 1 && lines->count() != 3)) {
        fault = QStringLiteral("the statement is not a figure, nor an angle over a figure");
        return false;
    }
    QChar asked;
    if (lines->count() == 3) {
        const QString line = lines->lineAt(0)
                                 ? StatementReader::choiceText(*lines->lineAt(0)).trimmed()
                                 : QString();
        // An empty line already fails startsWith, so at(size - 1) is not reached with index -1. A
        // prompt that asks for x must not name an angle as well.
        if (solve || !line.startsWith(QLatin1String("m")) || !line.at(line.size() - 1).isUpper()) {
            fault = QStringLiteral("an angle asked for that is not m∠ and a letter: ") + line;
            return false;
        }
        asked = line.at(line.size() - 1);
    }
    const MMathList* last = lines->lineAt(lines->count() - 1);
    const MShape* figure =
        last && last->count() == 1 && last->itemAt(0) ? last->itemAt(0)->shape() : nullptr;
    if (!figure) {
        fault = QStringLiteral("no figure");
        return false;
    }
    // Angles are written with a degree sign and x without; isRight and answerFormFault both hold
    // choices to this.
    m_degrees = !solve;
    return readFigure(*figure, asked, solve, m_answer, fault);
}

bool QuadrilateralAnglesCheck::isRight(const MMathList& choice) const
{
    int value = 0;
    // The choice is read as an int, so an answer with a fraction, such as 12.5, matches no choice.
    return StatementReader::choiceNumber(choice, value) && std::fabs(value - m_answer) < 1e-9 &&
           StatementReader::choiceText(choice).endsWith(QChar(0x00B0)) == m_degrees;
}

QString QuadrilateralAnglesCheck::answerFormFault(const MMathList& answer) const
{
    if (StatementReader::choiceText(answer).endsWith(QChar(0x00B0)) != m_degrees)
        return m_degrees ? QStringLiteral("an angle without its degree sign")
                         : QStringLiteral("x with a degree sign");
    return QString();
}

bool QuadrilateralAnglesCheck::readFigure(const MShape& figure, QChar asked, bool solveForX,
                                          double& answer, QString& fault)
{
    std::array<Corner, 4> corners;
    // The order matters: marks are assigned by distance to the corners, so readMarks runs only
    // once readCorners has placed them.
    if (!readCorners(figure, corners, fault) || !readMarks(figure, corners, fault))
        return false;
    Sums sums;
    if (!sumStated(corners, asked, sums, fault))
        return false;
    const double sumA = sums.a, sumB = sums.b;
    const int unknowns = sums.unknowns;
    const Corner* askedCorner = sums.asked;
    // The labels add to 360 at x; a corner marked " ? " takes what is left.
    double x = 0;
    if (unknowns == 1) {
        // A "?" is accepted only when the prompt asks for an angle and the statement names none.
        if (sumA != 0 || solveForX || !asked.isNull()) {
            fault = QStringLiteral("a corner marked ? among expressions in x");
            return false;
        }
        // With 80, 95 and 110 stated, 360 - 285 = 75 is left, and the drawn angle has to round to
        // that. askedCorner is set here, since sumStated points it at the corner it counts as
        // unknown.
        answer = 360 - sumB;
        if (std::fabs(answer - std::round(askedCorner->drawn)) > 1e-9) {
            fault = QStringLiteral("the missing angle %1 is drawn at %2 degrees")
                        .arg(answer)
                        .arg(askedCorner->drawn);
            return false;
        }
    } else if (unknowns == 0 && sumA != 0) {
        // Labels 2x, 3x, 80 and 100 give sumA = 5 and sumB = 180, so x = 180 / 5 = 36. The branch
        // condition rules out a division by zero.
        x = (360 - sumB) / sumA;
    } else {
        fault = QStringLiteral("neither one corner marked ? nor an expression in x");
        return false;
    }
    for (const Corner& corner : corners) {
        if (corner.unknown)
            continue;
        // With a "?" corner x is still 0, so the value is just the stated number b.
        const double value = corner.a * x + corner.b;
        // The drawing is rounded to whole degrees, so a label whose value at x is not whole is
        // refused too.
        if (std::fabs(value - std::round(corner.drawn)) > 1e-6) {
            fault = QStringLiteral("angle %1 reads %2 at x = %3 but is drawn at %4 degrees")
                        .arg(corner.letter)
                        .arg(value)
                        .arg(x)
                        .arg(corner.drawn);
            return false;
        }
    }
    if (unknowns == 1)
        return true;
    if (solveForX) {
        answer = x;
        return true;
    }
    // Refuses a letter that no corner has, a missing letter, and an angle whose label already
    // shows its number and leaves nothing to solve.
    if (!askedCorner || askedCorner->a == 0) {
        fault = QStringLiteral("the angle asked for is not an expression in the figure");
        return false;
    }
    // For the label 3x at x = 36 the answer is 108, the angle and not x.
    answer = askedCorner->a * x + askedCorner->b;
    return true;
}
