/*
 * Reads a special right triangle back from its drawn figure and judges answers against it. The
 * figure's long lines give the corners and the kind, its labels are tied to corners and sides by
 * position, and the one shown length then yields the values of the two lettered sides. Those
 * results stay in members that isRight() and answerFormFault() consult, so either is meaningful
 * only after read() has returned true. isRight() compares numeric values, while answerFormFault()
 * looks at how a value is written and whether its ratio to the shown length is exact.
 */
#include "SpecialTrianglesCheck.h"

#include "MEquation.h"
#include "MExpQuestion.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MarkedAngles.h"
#include "RadicalForm.h"
#include "ShownExpression.h"
#include "StatementReader.h"
#include "Tolerances.h"
#include "TriangleFigure.h"

#include <cmath>
#include <vector>

using Role = SpecialRightTriangle::Role;

namespace {

// Right-angle brackets are shorter than this.
const double kShortestLine = 300;
// Drawn angles agree with the kind and with their labels within this many degrees.
const double kAngleTolerance = 0.05;
const double kLabelledAngleTolerance = 0.5;
// A label must stand this much nearer its own side than any other.
const double kClearlyNearer = 20;

// The one angle label at the corner a reader takes it for, drawn at its measure, and each
// length label on the side it stands clearly nearest (side k faces corner k).
bool readLabels(const std::vector<const MLabel*>& labels, const SpecialRightTriangle& triangle,
                const MExpression* (&sideLabels)[3], QString& fault)
{
    using namespace TriangleFigure;
    const MPoint* corners = triangle.corners;
    int angleLabels = 0;
    for (const MLabel* label : labels) {
        MPoint c;
        if (!labelCentre(*label, c)) {
            fault = QStringLiteral("a label without a box");
            return false;
        }
        int degrees = 0;
        // Degrees are tried first: a label that reads as an angle is matched to a corner and never
        // reaches the side matching below, where a label must hold a single expression.
        if (SpecialRightTriangle::labelledDegrees(StatementReader::labelText(*label), degrees)) {
            // The angle a reader takes it for: the corner nearest to the label.
            int corner = 0;
            for (int k = 1; k < 3; ++k) {
                if (distance(c, corners[k]) < distance(c, corners[corner]))
                    corner = k;
            }
            // A degree label nearest the right angle is refused whatever it says. Elsewhere, a 30
            // beside a corner drawn at 60 is off by 30, far over the half degree allowed.
            if (corner == triangle.right ||
                std::fabs(triangle.angles[corner] - degrees) > kLabelledAngleTolerance) {
                fault = QStringLiteral("the angle label %1 stands at an angle drawn at %2 degrees")
                            .arg(degrees)
                            .arg(triangle.angles[corner], 0, 'f', 1);
                return false;
            }
            ++angleLabels;
            continue;
        }
        const MExpression* value = ShownExpression::onlyExpression(label->content());
        if (!value) {
            fault = QStringLiteral("a label is neither a length nor an angle: ") +
                    StatementReader::labelText(*label);
            return false;
        }
        double d[3];
        // The side facing corner k joins the other two corners, so k = 1 measures to the segment
        // from corner 2 to corner 0.
        for (int k = 0; k < 3; ++k)
            d[k] = distanceToSegment(c, corners[(k + 1) % 3], corners[(k + 2) % 3]);
        int side = 0;
        for (int k = 1; k < 3; ++k) {
            if (d[k] < d[side])
                side = k;
        }
        // With distances 50, 65 and 200 the label is ambiguous, since 65 is under 50 + 20; with
        // 50, 75 and 200 it belongs to the first side.
        for (int k = 0; k < 3; ++k) {
            if (k != side && d[k] < d[side] + kClearlyNearer) {
                fault = QStringLiteral("a label stands between two sides");
                return false;
            }
        }
        // A null entry means the side has no label yet, so the caller must pass the array zeroed.
        // Entries still null at the end are left for solveSides() to refuse.
        if (sideLabels[side]) {
            fault = QStringLiteral("one side has two labels");
            return false;
        }
        sideLabels[side] = value;
    }
    if (angleLabels != 1) {
        fault = QStringLiteral("%1 angle labels where one tells the kind").arg(angleLabels);
        return false;
    }
    return true;
}

} // namespace

bool SpecialTrianglesCheck::read(const MExpQuestion& question, const MGenerator&, QString& fault)
{
    return read(question.statement(), fault);
}

bool SpecialTrianglesCheck::read(const MMathList& statement, QString& fault)
{
    using namespace TriangleFigure;
    const MShape* figure =
        statement.count() == 1 && statement.itemAt(0) ? statement.itemAt(0)->shape() : nullptr;
    if (!figure) {
        fault = QStringLiteral("the statement is not one figure");
        return false;
    }
    std::vector<const MSimpleLineSegment*> segments;
    std::vector<const MLabel*> labels;
    collect(*figure, segments, labels);
    MPoint corners[3];
    // Dropping the short lines first keeps the strokes of a right-angle bracket from being taken
    // for sides.
    if (!largestClosedTriangle(longLines(segments, kShortestLine), kOnFigureLine, corners)) {
        fault = QStringLiteral("the figure is no triangle");
        return false;
    }
    SpecialRightTriangle triangle;
    if (!triangle.read(corners, kAngleTolerance)) {
        fault = QStringLiteral("the triangle is neither 45-45-90 nor 30-60-90");
        return false;
    }
    // Must be set before solveSides() runs, which derives the unknown lengths from it.
    m_kind = triangle.kind;

    // Side k faces corner k.
    const MExpression* sideLabels[3] = {};
    return readLabels(labels, triangle, sideLabels, fault) &&
           solveSides(triangle, sideLabels, fault);
}

bool SpecialTrianglesCheck::solveSides(const SpecialRightTriangle& triangle,
                                       const MExpression* const (&sideLabels)[3], QString& fault)
{
    using TriangleFigure::distance;
    const MPoint* corners = triangle.corners;
    int shownSide = -1;
    int unknowns = 0;
    for (int k = 0; k < 3; ++k) {
        if (!sideLabels[k]) {
            fault = QStringLiteral("a side without a label");
            return false;
        }
        double value = 0;
        // A label that evaluates is the shown length; one that does not is kept as an unknown.
        // Writing the test as !(value > 0) turns away NaN as well as zero and negatives.
        if (sideLabels[k]->evaluate(value)) {
            if (shownSide >= 0 || !(value > 0)) {
                fault = QStringLiteral("not exactly one positive length shown");
                return false;
            }
            shownSide = k;
        } else if (unknowns < 2) {
            // The bound keeps a third letter from being written past the two slots. That figure
            // then has no shown length and fails the test after the loop.
            m_unknowns[unknowns++].letter = *sideLabels[k];
        }
    }
    // The letters must differ because unknownNamed() returns the first match, so a repeated letter
    // would hide the second side.
    if (shownSide < 0 || unknowns != 2 || m_unknowns[0].letter.isEqual(m_unknowns[1].letter)) {
        fault = QStringLiteral("the figure does not show one length and two distinct letters");
        return false;
    }
    m_shown = *sideLabels[shownSide];
    m_shownRole = triangle.roleOfSideFacing(shownSide);
    double shownValue = 0;
    m_shown.evaluate(shownValue);
    // Skips the shown side in the same corner order as the loop that stored the letters, so each
    // role and value lands beside its own letter. With side 1 shown, side 0 fills slot 0 and side
    // 2 fills slot 1.
    int next = 0;
    for (int k = 0; k < 3; ++k) {
        if (k == shownSide)
            continue;
        Unknown& unknown = m_unknowns[next++];
        unknown.role = triangle.roleOfSideFacing(k);
        unknown.value =
            SpecialRightTriangle::lengthFrom(m_kind, m_shownRole, shownValue, unknown.role);
    }

    // Drawn to scale: every side's drawn length over its value is one ratio.
    const double scale =
        distance(corners[(shownSide + 1) % 3], corners[(shownSide + 2) % 3]) / shownValue;
    next = 0;
    for (int k = 0; k < 3; ++k) {
        if (k == shownSide)
            continue;
        const double drawn = distance(corners[(k + 1) % 3], corners[(k + 2) % 3]);
        // The deviation is relative to the scale. A leg of 5 drawn 500 long gives a scale of 100,
        // so a 45-45-90 hypotenuse, worth about 7.07, has to be drawn close to 707.
        if (std::fabs(drawn / m_unknowns[next++].value - scale) > kDrawnToScale * scale) {
            fault = QStringLiteral("the figure is not drawn to the scale of its labels");
            return false;
        }
    }
    return true;
}

const SpecialTrianglesCheck::Unknown*
SpecialTrianglesCheck::unknownNamed(const MExpression& letter) const
{
    for (const Unknown& unknown : m_unknowns) {
        if (unknown.letter.isEqual(letter))
            return &unknown;
    }
    return nullptr;
}

bool SpecialTrianglesCheck::isRight(const MMathList& choice) const
{
    int found = 0;
    bool seen[2] = {false, false};
    // Items that are not equations are passed over, and the equations may come in either order,
    // but one with an unknown left side or a wrong value rejects the whole choice.
    for (int i = 0; i < choice.count(); ++i) {
        const MEquation* equation = choice.itemAt(i) ? choice.itemAt(i)->equation() : nullptr;
        if (!equation)
            continue;
        const Unknown* unknown = unknownNamed(equation->leftSide());
        double value = 0;
        if (!unknown || !equation->rightSide().evaluate(value) ||
            !SpecialRightTriangle::sameValue(value, unknown->value))
            return false;
        const int index = unknown == &m_unknowns[0] ? 0 : 1;
        // Without this, giving the same letter twice would bring the count to two while the other
        // side went unanswered.
        if (seen[index])
            return false;
        seen[index] = true;
        ++found;
    }
    return found == 2;
}

QString SpecialTrianglesCheck::answerFormFault(const MMathList& answer) const
{
    // An empty result means no fault was found in the equations present; whether both letters are
    // answered is decided by isRight().
    for (int i = 0; i < answer.count(); ++i) {
        const MEquation* equation = answer.itemAt(i) ? answer.itemAt(i)->equation() : nullptr;
        if (!equation)
            continue;
        const MExpression value = equation->rightSide();
        const QString form = radicalFormFault(value);
        if (!form.isEmpty())
            return form;
        const Unknown* unknown = unknownNamed(equation->leftSide());
        if (!unknown)
            return QStringLiteral("an equation of no letter in the figure");
        // value / shown = unit(value's side) / unit(shown side), in exact arithmetic.
        MExpression left = value * SpecialRightTriangle::unitLengthExactly(m_kind, m_shownRole);
        // Cross-multiplied, so no division is needed. For a shown leg of 5 and an answer of 5√2
        // for the hypotenuse, with units in the ratio 1 to √2, both products come to the same
        // multiple of √2.
        MExpression right =
            m_shown * SpecialRightTriangle::unitLengthExactly(m_kind, unknown->role);
        // Both products are expanded and simplified alike before isEqual() compares them, so that
        // the order in which the factors were multiplied does not count as a difference.
        left.simplify(kSimplifyExpand);
        right.simplify(kSimplifyExpand);
        if (!left.isEqual(right))
            return QStringLiteral("the value does not stand to the shown length in the exact "
                                  "ratio of the sides");
    }
    return QString();
}
