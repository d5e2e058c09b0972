/*
 * Draws one quadrilateral of an enabled kind and asks for its most specific name, or for the list
 * of names that fit it. makeQuestion copies the dialog's options into m_current, picks a kind,
 * lets buildFigure redraw until a candidate passes, and then takes the answer and the choices from
 * nameChoice, which reads m_current again. The figure, the name lists and the wrong choices share
 * one attempt budget, and makeQuestion gives null when one of them cannot be made. The kind number
 * is also the index into kNames and kAllNames, so the enum, both tables and the order of the flags
 * must agree.
 */
#include "MIdentifyQuadrilateralsGenerator.h"

#include "FigureHelpers.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MFigureColours.h"
#include "MKite.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MParallelogram.h"
#include "MQuadrilateral.h"
#include "MRectangle.h"
#include "MRhombus.h"
#include "MShape.h"
#include "MSquare.h"
#include "MTrapezoid.h"
#include "NumericHelpers.h"
#include "OrderingHelpers.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"
#include "RandomQuadrilaterals.h"
#include "RandomTriangles.h"
#include "TopicQuestions.h"

#include <algorithm>
#include <cmath>
#include <utility>

M_IMPLEMENT_SERIAL(MIdentifyQuadrilateralsGenerator, "CObject", 1)

namespace {

const double kSameLength = 1e-11;
// Shapes closer than this (percent) to a more special kind are drawn again.
const int kNearlySpecial = 10;
const double kMarkedSize = 1200;
// Side labels divide by 100, so a side of 1600 units reads 16.
const double kMeasuredWidth = 1600;

// Indexed by Kind, so the order must follow the enum: entry 5 is "rhombus" because Rhombus is 5.
const char* const kNames[] = {"quadrilateral", "kite",    "trapezoid", "isosceles trapezoid",
                              "parallelogram", "rhombus", "rectangle", "square"};

// Each kind's names, from the most general on, as indices into kNames; -1 ends a list.
const int kAllNames[8][6] = {
    {0, -1},    {0, 1, -1},    {0, 2, -1},    {0, 2, 3, -1},
    {0, 4, -1}, {0, 4, 5, -1}, {0, 4, 6, -1}, {0, 4, 5, 6, 7, -1},
};

// Sides 1 and 2 differ by less than percent of the longer.
bool firstSidesNearlyEqual(const MPolygon& figure, double percent)
{
    // A missing side counts as length 0. If both are missing the test is 0 < 0, so the figure is
    // not reported as nearly equal.
    const double a = figure.side(1) ? figure.side(1)->length() : 0;
    const double b = figure.side(2) ? figure.side(2)->length() : 0;
    // At 10 percent, sides of 1000 and 920 are nearly equal (80 < 100), while 1000 and 900 are not
    // (100 < 100 fails).
    return std::fabs(a - b) < std::max(a, b) * percent / 100;
}

// A base angle of 30 to 80 degrees, mostly a multiple of 5 or of 2.
int isoscelesBaseAngle()
{
    // Half of the draws give a multiple of 5 and three quarters of the rest an even number. The
    // last eighth can be any whole degree in the range.
    if (percentChance(50))
        return 5 * randomInt(6, 16);
    if (percentChance(75))
        return 2 * randomInt(15, 40);
    return randomInt(30, 80);
}

// A new candidate of the kind, or null when the kind's maker gave none or it looks like a more
// special kind.
MPolygon* candidateOf(int kind)
{
    using G = MIdentifyQuadrilateralsGenerator;
    // The caller owns the figure returned. Null is an ordinary outcome: buildFigure answers it by
    // spending another attempt on a new candidate.
    switch (kind) {
    case G::Kite: {
        MKite* kite = randomKite(30, 120, 600, 1600);
        // With sides 1 and 2 almost equal the kite would look like a rhombus, and the drawing
        // would suggest the wrong name.
        if (kite && firstSidesNearlyEqual(*kite, kNearlySpecial)) {
            delete kite;
            return nullptr;
        }
        return kite;
    }
    case G::Trapezoid: {
        auto* trapezoid = dynamic_cast<MTrapezoid*>(randomTrapezoid(30, 120, 600, 1600));
        // Nearly equal legs would pass for the isosceles kind, whose most specific name is a
        // different answer.
        if (trapezoid && (trapezoid->isNearlyRight(kNearlySpecial) ||
                          trapezoid->hasNearlyEqualLegs(kNearlySpecial))) {
            delete trapezoid;
            return nullptr;
        }
        return trapezoid;
    }
    case G::IsoscelesTrapezoid: {
        // Both lengths are multiples of 50 from 800 to 1600 and are put in order before the
        // trapezoid is built.
        int top = 50 * randomInt(16, 32);
        int height = 50 * randomInt(16, 32);
        orderPair(height, top);
        const int base = isoscelesBaseAngle();
        // The same base angle is given twice, which is what makes the legs equal and the trapezoid
        // isosceles.
        auto* trapezoid =
            new MTrapezoid(double(top), double(base), double(base), double(height), 0.0, CString());
        if (trapezoid->isNearlyRight(kNearlySpecial)) {
            delete trapezoid;
            return nullptr;
        }
        return trapezoid;
    }
    case G::Parallelogram: {
        MParallelogram* parallelogram = randomParallelogram(30, 120, 600, 1600);
        if (parallelogram && parallelogram->looksSpecial(kNearlySpecial)) {
            delete parallelogram;
            return nullptr;
        }
        return parallelogram;
    }
    case G::Rhombus: {
        MRhombus* rhombus = randomRhombus(30, 120, 600, 1600);
        if (rhombus && rhombus->isNearlySquare(kNearlySpecial)) {
            delete rhombus;
            return nullptr;
        }
        return rhombus;
    }
    case G::Rectangle: {
        MRectangle* rectangle = randomRectangle(700, 1600, 20, CString());
        if (rectangle && rectangle->isNearlySquare(kNearlySpecial)) {
            delete rectangle;
            return nullptr;
        }
        return rectangle;
    }
    // No listed kind is more special than a square, so there is no look-alike to reject.
    case G::Square:
        return randomSquare(700, 1600, 20, CString());
    // Takes General and also a number outside the enum.
    default: {
        MPolygon* general = randomQuadrilateral(30, 120, 600, 1600);
        auto* quadrilateral = dynamic_cast<MQuadrilateral*>(general);
        if (!quadrilateral || quadrilateral->looksSpecial(kNearlySpecial)) {
            // Deleting through the base pointer also frees a figure that turned out not to be an
            // MQuadrilateral.
            delete general;
            return nullptr;
        }
        return quadrilateral;
    }
    }
}

// The markings that say what the kind is.
void markKind(MPolygon& figure, int kind)
{
    using G = MIdentifyQuadrilateralsGenerator;
    // Each case casts to the class that has the marking method; a figure of another class simply
    // gets no marks from it. The kind must therefore be the one that candidateOf was given.
    switch (kind) {
    case G::Kite:
        if (auto* kite = dynamic_cast<MKite*>(&figure))
            kite->addSideTicks(1, MFigureColours::Red);
        break;
    case G::Trapezoid:
    case G::IsoscelesTrapezoid:
        if (auto* trapezoid = dynamic_cast<MTrapezoid*>(&figure))
            trapezoid->markParallelSides(MFigureColours::Red);
        // The parallel marks alone would only say "trapezoid"; the ticks on the equal legs add
        // what the more specific name needs.
        if (kind == G::IsoscelesTrapezoid)
            figure.markEqualSides(1, MFigureColours::Red, kSameLength);
        break;
    case G::Parallelogram:
        if (auto* parallelogram = dynamic_cast<MParallelogram*>(&figure)) {
            parallelogram->markCongruentParts(true, MFigureColours::Red);
            parallelogram->markCongruentParts(false, MFigureColours::Red);
        }
        break;
    case G::Rhombus:
        if (auto* rhombus = dynamic_cast<MRhombus*>(&figure))
            rhombus->addSideTicks(1, MFigureColours::Red);
        break;
    case G::Square:
        if (auto* square = dynamic_cast<MSquare*>(&figure))
            square->markSquare(MFigureColours::Red);
        break;
    case G::Rectangle:
        if (auto* rectangle = dynamic_cast<MRectangle*>(&figure))
            rectangle->markRectangle(MFigureColours::Red);
        break;
    default:
        // A general quadrilateral has no defining property to show, so only sides equal within
        // kSameLength are marked, in another colour than the defining marks.
        figure.markEqualSides(1, MFigureColours::Green, kSameLength);
        break;
    }
}

int roundedTenths(double value)
{
    // Keeps one decimal in a whole number for the question's ids: 62.34 becomes 623.
    return roundToInt(value * 10);
}

} // namespace

MIdentifyQuadrilateralsGenerator::MIdentifyQuadrilateralsGenerator()
{
    // Starts the working copy from the generator's own option values; makeQuestion replaces it
    // from the dialog each time.
    m_current = *this;
}

MIdentifyQuadrilateralsGenerator::~MIdentifyQuadrilateralsGenerator() = default;

void MIdentifyQuadrilateralsGenerator::applyConsistencyRules()
{
    // Repairs the generator's own values. m_current is a separate copy, so makeQuestion applies
    // the same rule to it again.
    ensureOneKind();
}

CString MIdentifyQuadrilateralsGenerator::quadrilateralName(int kind)
{
    return kind >= 0 && kind <= Square ? CString(kNames[kind]) : CString();
}

bool MIdentifyQuadrilateralsGenerator::allNamesText(int kind, int percent, CString& text,
                                                    MAttemptBudget& budget)
{
    text = CString();
    if (kind < 0 || kind > Square)
        return false;
    // The general kind has a single name, so it is given whatever the percentage is, and no
    // attempt is spent.
    if (kind == General) {
        text = kNames[0];
        return true;
    }
    // Each pass starts from an empty text and costs one attempt. For a square at 50 percent,
    // keeping entries 4 and 7 gives "parallelogram, square". At 100 percent the first pass keeps
    // the full list.
    while (budget.spend()) {
        text = CString();
        for (const int* name = kAllNames[kind]; *name >= 0; ++name) {
            if (!percentChance(percent))
                continue;
            if (!text.isEmpty())
                text += ", ";
            text += kNames[*name];
        }
        if (!text.isEmpty())
            return true;
    }
    return false;
}

MPolygon* MIdentifyQuadrilateralsGenerator::buildFigure(int kind,
                                                        const MIdentifyQuadrilateralsValues& values,
                                                        MAttemptBudget& budget)
{
    while (budget.spend()) {
        std::unique_ptr<MPolygon> figure(candidateOf(kind));
        // A rejected candidate has already cost its attempt, so a kind that keeps failing still
        // ends the loop.
        if (!figure || figure->sideCount() != 4)
            continue;
        // The turn comes before the sizing because the width and height to be fitted are those of
        // the turned figure.
        if (values.rotations == 1)
            figure->alignRandomSide(30);
        if (values.measures == 0) {
            figure->shrinkToFit(0, kMarkedSize, kMarkedSize);
            markKind(*figure, kind);
        } else {
            // Rectangles and squares keep their drawn size, so their sides read 7 to 16.
            if (kind < Rectangle) {
                // Setting the width can leave a tall figure too high, so the shrink that follows
                // brings the height within the same limit.
                figure->scaleToWidth(kMeasuredWidth);
                figure->shrinkToFit(0, kMeasuredWidth, kMeasuredWidth);
            }
            // Measures are added after scaling, so that the labelled lengths belong to the final
            // size. A side of 1234 units reads 12.3.
            figure->addAngleMeasures(1, true);
            figure->labelSideMeasures(0.1, 100);
        }
        // Tested last, when the marks or labels are in place. A figure that fails is freed by its
        // unique_ptr and the loop draws another; one that passes is handed over to the caller.
        if (!figure->crosses(0, false))
            return figure.release();
    }
    return nullptr;
}

bool MIdentifyQuadrilateralsGenerator::nameChoice(int kind, int percent, MMathList& choice,
                                                  MAttemptBudget& budget) const
{
    // The percentage matters only when all names are asked for; otherwise the single name stands.
    // On failure choice is left untouched.
    CString text = quadrilateralName(kind);
    if (m_current.allNames == 1 && !allNamesText(kind, percent, text, budget))
        return false;
    choice = MMathList(MMathObject(text));
    return true;
}

MQuestion* MIdentifyQuadrilateralsGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    m_current = *options;
    // Clamping precedes ensureOneKind because that rule, like the draw below, counts only flags
    // equal to 1.
    clampTopicValues<MIdentifyQuadrilateralsValues>(m_current);
    m_current.ensureOneKind();
    MAttemptBudget budget;
    resetQuestionState();

    const MIdentifyQuadrilateralsValues& v = m_current;
    // The arguments must stay in Kind order, since the index drawn is used directly as the kind.
    const int kind = randomEnabledIndex8(v.general == 1, v.kite == 1, v.trapezoid == 1,
                                         v.isoscelesTrapezoid == 1, v.parallelogram == 1,
                                         v.rhombus == 1, v.rectangle == 1, v.square == 1);
    std::unique_ptr<MPolygon> figure(buildFigure(kind, m_current, budget));
    if (!figure)
        return nullptr;
    qint32 ids[6] = {kind, 0, 0, 0, 0, 0};
    // The angles of rectangles and squares all store as 900, so the length of side 1 is what tells
    // two of them apart in the ids.
    if (kind >= Rectangle && figure->side(1))
        ids[1] = roundedTenths(figure->side(1)->length());
    int angles[3] = {roundedTenths(figure->angle(1)), roundedTenths(figure->angle(2)),
                     roundedTenths(figure->angle(3))};
    // Ordering the three angles makes the ids independent of which of these corners is numbered
    // first.
    orderTriple(angles[0], angles[1], angles[2]);
    std::copy(angles, angles + 3, ids + 2);

    // The shape has to be taken from the figure before the figure is released on the next line.
    const MShape shown(*figure);
    figure.reset();
    const MMathList statement{MMathObject(shown)};
    MMathList answer;
    // At 100 percent no name is dropped, so the answer is the complete list for the kind.
    if (!nameChoice(kind, 100, answer, budget))
        return nullptr;

    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, m_current.multipleChoice, kTopicCode, ids);
    setDirectionsAndDescription(*question);
    setStatementAndAnswer(*question, std::move(statement), answer);

    int next = 1;
    // Choices left in the pool from an earlier question would otherwise be dealt into this one.
    clearDeferredChoices();
    if (m_current.allNames == 1) {
        // Three partial lists of the figure's own kind, such as "quadrilateral, rhombus" for a
        // rhombus, are put in the pool before lists of other kinds are tried.
        for (int i = 0; i < 3; ++i) {
            MMathList part;
            if (!nameChoice(kind, 50, part, budget))
                return nullptr;
            addDeferredChoice(part);
        }
    } else {
        // The enabled kinds are offered in Kind order; wrongChoice below may also name kinds that
        // are switched off.
        for (int k = General; k <= Square; ++k) {
            if (m_current.kindEnabled(k) == 1)
                addDeferredChoice(MMathList(MMathObject(quadrilateralName(k))));
        }
    }
    dealDeferredChoices(next, question.get(), InOrder, 0);
    const auto wrongChoice = [this, &budget](MMathList& candidate) {
        return makeWrongAnswer(candidate, budget);
    };
    if (!fillChoicesByLoop(*question, next, wrongChoice, budget))
        return nullptr;
    return finishTopicQuestion(*this, std::move(question));
}

bool MIdentifyQuadrilateralsGenerator::makeWrongAnswer(MMathList& choice,
                                                       MAttemptBudget& budget) const
{
    if (m_current.allNames != 1)
        return nameChoice(randomInt(General, Square), 100, choice, budget);
    const MIdentifyQuadrilateralsValues& v = m_current;
    int enabled = 0;
    for (int k = General; k <= Square; ++k)
        enabled += v.kindEnabled(k) == 1 ? 1 : 0;
    // Few enabled kinds give few different lists. General and kite together allow just
    // "quadrilateral", "kite" and "quadrilateral, kite", one of them the answer, so half of the
    // draws then go to all eight kinds. Kite and trapezoid allow five lists and stay among the
    // enabled kinds.
    const bool amongEnabled = enabled > 2 || (enabled == 2 && v.general != 1) || percentChance(50);
    const int kind = amongEnabled
                         ? randomEnabledIndex8(v.general == 1, v.kite == 1, v.trapezoid == 1,
                                               v.isoscelesTrapezoid == 1, v.parallelogram == 1,
                                               v.rhombus == 1, v.rectangle == 1, v.square == 1)
                         : randomInt(General, Square);
    return nameChoice(kind, 50, choice, budget);
}

void MIdentifyQuadrilateralsGenerator::setDirectionsAndDescription(MExpQuestion& question)
{
    const CString directions(m_current.allNames == 1 ? "State all possible names for each figure."
                                                     : "State the most specific name for each "
                                                       "figure.");
    setTopicDirections(directions);
    // Both beginnings end in a blank because the "Given ..." part is appended directly.
    CString description(m_current.allNames == 1
                            ? "Identifying Quadrilaterals: All Possible Names "
                            : "Identifying Quadrilaterals: Most Specific Name ");
    description += m_current.measures == 1 ? "Given Measurements" : "Given Markings";
    setDescription(description);
    CString prompt = directions;
    // The full stop goes before the colon is added, so the prompt ends in "each figure: " and not
    // in "figure.: ".
    prompt.stripTrailing(". ");
    question.setPrompt((prompt + ": ").text());
}
