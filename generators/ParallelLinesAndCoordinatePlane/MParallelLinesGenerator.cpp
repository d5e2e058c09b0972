/*
 * Draws two or three lines cut by a transversal, picks two of the numbered angles by their
 * relationship and asks for that relationship, a measure or x. makeQuestion fixes the options in
 * m_current, and buildProblem repeats buildFigure, chooseAnglePair and labelAnglePair until an
 * attempt has no clash. These steps hand their results on through members such as m_pFigure,
 * m_nAngleA and m_nAngleB, so their order is fixed, and a bad attempt is marked in m_bRejected
 * rather than returned. The answer members set while labelling are read afterwards by answerList
 * and makeWrongChoice.
 */
#include "MParallelLinesGenerator.h"

#include "JoinWithConjunction.h"
#include "LabelInk.h"
#include "LabelMakers.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MFigureColours.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MParallelAndTransversal.h"
#include "MPresetGenerator.h"
#include "NotationBuilders.h"
#include "NumericHelpers.h"
#include "RandomLettersAndValues.h"
#include "RandomLinearForms.h"
#include "RandomNumbers.h"
#include "TopicQuestions.h"
#include "ValueMathLists.h"

#include <algorithm>
#include <cmath>
#include <utility>

M_IMPLEMENT_SERIAL(MParallelLinesGenerator, "CObject", 1)
M_IMPLEMENT_PRESETS(MParallelLinesGenerator, MParallelLinesOptions::presetClasses())

namespace {

const char kDegreeSign[] = "\xC2\xB0"; // UTF-8
const int kLabelPointSize = 9;
const int kBold = 700;
// A label's ink stands this far from each arm's line (the arm's half pen and a gap), and this far
// from any other stroke of the figure.
const double kArmClearance = 25;
const double kInkClearance = 10;
// How much further than its tightest fit a label is tried into its angle, in turn: a parallel
// mark or an arrowhead in the way is passed by going deeper.
const double kLabelPushes[] = {30, 90, 160, 240};
// A label must be this much nearer to its own crossing than to any other.
const double kAmbiguityMargin = 115;
// Used both while a label is being placed and in the final test of the whole figure, so the two
// agree on what counts as an overlap.
const double kOverlapMargin = 20;
// chooseAnglePair's draws before it gives up avoiding the distractors.
const int kPairDraws = 60;
// The relationship is kept for this many draws of a pair; draws 41 to 60 pick a new one each time.
const int kRelationshipRedraws = 40;
// From these attempts on, x and then the transversal's angle are drawn anew.
const int kNewXAfter = 10;
const int kNewAngleAfter = 20;

// Stands in for a name when the relationship code or the terminology is out of range.
const char kErrorName[] = "ERROR 2476";

bool isRightAngle(double measure)
{
    return almostEqual(measure, 90, 4);
}

// A measure of the drawing as a number: whole degrees stay whole although the drawing carries
// them with rounding noise.
MExpression measureExpression(double measure)
{
    const int whole = roundToInt(measure);
    if (almostEqual(measure, whole, 4000))
        return MExpression(whole);
    return MExpression(measure);
}

// The position is only a start; placeAngleLabel finds the real one.
MLabel plainLabel(const MMathList& content)
{
    return MLabel(content, MPoint(0, 0), MLabel::Centred);
}

} // namespace

MParallelLinesGenerator::MParallelLinesGenerator()
{
    // Copies the generator's own option values, so m_current holds usable values before the first
    // question.
    m_current = *this;
}

// Defined here because deleting the figure needs the complete MParallelAndTransversal.
MParallelLinesGenerator::~MParallelLinesGenerator() = default;

void MParallelLinesGenerator::applyConsistencyRules()
{
    MParallelLinesValues::applyConsistencyRules();
}

MParallelLinesValues MParallelLinesGenerator::questionOptions() const
{
    // Works on a copy: clamping and the consistency rules change what the question uses, not what
    // the dialog holds.
    MParallelLinesValues values = *options;
    clampTopicValues<MParallelLinesValues>(values);
    values.applyConsistencyRules();
    return values;
}

CString MParallelLinesGenerator::relationshipName(int code, int terminology)
{
    static const char* const names[6] = {"corresponding",      "alternate interior",
                                         "alternate exterior", "consecutive interior",
                                         "vertical",           "adjacent"};
    static const char* const interiorWords[3] = {"consecutive interior", "same-side interior",
                                                 "co-interior"};
    // Only code 3 depends on the terminology, so it is settled before the table is read.
    if (code == 3)
        return terminology >= 0 && terminology <= 2 ? interiorWords[terminology] : kErrorName;
    if (code < 0 || code > 5)
        return kErrorName;
    return names[code];
}

CString MParallelLinesGenerator::descriptionFor(int questionKind)
{
    static const char* const descriptions[6] = {
        "Parallel Lines: State the Relationship",
        "Parallel Lines: Find the Missing Angle",
        "Parallel Lines: Find the Value of x",
        "Parallel Lines: Find x, Then the Angle",
        "Parallel Lines: Angle that Makes Lines Parallel",
        "Parallel Lines: x That Makes Lines Parallel",
    };
    // A kind outside 0 to 5 takes the nearest description.
    return descriptions[qBound(0, questionKind, 5)];
}

CString MParallelLinesGenerator::directionsFor(const MParallelLinesValues& values)
{
    // The pair's lines are always the first two names.
    const CString lines("uvw");
    const CString first(CString(lines.charAt(0)));
    const CString second(CString(lines.charAt(1)));
    switch (values.questionKind) {
    case 0: {
        CString list;
        for (int code = 0; code < MParallelLinesValues::kRelationships; ++code) {
            if (!*values.relationshipSwitch(code))
                continue;
            // The separator goes in front of each name but the first, so the list never ends in a
            // comma.
            if (!list.isEmpty())
                list = list + ", ";
            list = list + relationshipName(code, values.terminology);
        }
        joinWithConjunction(list, "or");
        return CString("Identify each pair of angles as ") + list + ".";
    }
    case 1:
        return "Find the measure of each angle indicated.";
    case 3:
        return "Find the measure of the angle indicated in bold.";
    case 4:
        return CString("Find the measure of the indicated angle that makes lines ") + first +
               " and " + second + " parallel.";
    case 5:
        return CString("Find the value of [x] that makes lines ") + first + " and " + second +
               " parallel.";
    default:
        return "Solve for [x].";
    }
}

void MParallelLinesGenerator::setQuestionTexts(MQuestion& question)
{
    const CString directions = directionsFor(m_current);
    setTopicDirections(directions);
    setDescription(descriptionFor(m_current.questionKind));
    // The closing stop gives way to a colon: "Solve for [x]." becomes "Solve for [x]: ".
    CString prompt = directions;
    prompt.stripTrailing(". ");
    question.setPrompt((prompt + ": ").text());
}

MQuestion* MParallelLinesGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    // One corrected copy for the whole question, so the figure, texts, answer and choices all
    // follow the same options.
    m_current = questionOptions();
    MAttemptBudget budget;
    resetQuestionState();
    MMathList statement;
    MMathList answer;
    qint32 ids[6] = {};
    // Comes before the question is started because it fills the identity values; it fails when the
    // budget is spent.
    if (!buildProblem(statement, answer, ids, budget))
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, m_current.multipleChoice, kTopicCode, ids);
    setQuestionTexts(*question);
    setStatementAndAnswer(*question, std::move(statement), answer);
    int next = 1;
    // Relationship questions choose among the enabled names, while the other kinds need random
    // wrong numbers, whose search can fail.
    if (m_current.questionKind == 0) {
        dealRelationshipChoices(next, *question);
    } else {
        const auto wrongChoice = [this](MMathList& candidate) {
            return makeWrongChoice(candidate);
        };
        if (!fillChoicesByLoop(*question, next, wrongChoice, budget))
            return nullptr;
    }
    return finishTopicQuestion(*this, std::move(question));
}

void MParallelLinesGenerator::addDeferredTextChoice(const CString& text)
{
    addDeferredChoice(MMathList(MMathObject(text)));
}

// The answer and the enabled names that come first in code order; the question shows no more
// choices than there are names.
void MParallelLinesGenerator::dealRelationshipChoices(int& next, MExpQuestion& question)
{
    for (int code = 0; code < MParallelLinesValues::kRelationships; ++code) {
        if (*m_current.relationshipSwitch(code))
            addDeferredTextChoice(relationshipName(code, m_current.terminology));
    }
    dealDeferredChoices(next, &question, InOrder, 0);
    showOnlyOfferedChoices(question, next);
}

bool MParallelLinesGenerator::makeWrongChoice(MMathList& choice) const
{
    choice = MMathList();
    // Mode 1 covers kinds 1 and 4, so this branch serves each kind that asks for a measure; the x
    // kinds 2 and 5 have mode 2.
    if (m_nMode == 1 || m_current.questionKind == 3) {
        double m = 0;
        if (!m_expAngleAnswer.evaluate(m))
            return false;
        // Some wrong measures start from the supplement, as when equal and supplementary angles
        // are confused: 70 becomes 110.
        if (percentChance(30))
            m = 180 - m;
        const int r = roundToInt(m);
        int c = 0;
        // A wrong measure stays on the same side of a right angle as m.
        for (int draw = 0; draw < 100; ++draw) {
            const double near = randomValueNear(m, 1.0, 0.35, 35.0, 145.0, false, 0.0, 4);
            if (!std::isfinite(near))
                return false;
            c = roundToInt(near);
            // When the starting measure is a multiple of 5, about 76 in 100 wrong ones are rounded
            // to 5 as well (0.2 + 0.8 * 0.7), so a round answer does not stand out. Otherwise it
            // is 20 in 100.
            if (percentChance(20) || (r % 5 == 0 && percentChance(70)))
                c = roundToMultiple(c, 5);
            // From m = 88 a candidate of 90 is drawn again; when m is exactly 90 either side will
            // do.
            if (!((m < 90 && c >= 90) || (m > 90 && c <= 90)))
                break;
        }
        // The loop may have used up its draws with the last value still on the wrong side, so it
        // is tested once more.
        if ((m < 90 && c >= 90) || (m > 90 && c <= 90))
            return false;
        choice.append(MMathObject(MExpression(c)));
        choice.append(MMathObject(CString(kDegreeSign)));
        return true;
    }
    if (m_nMode == 2) {
        // Drawn just as drawX draws the answer, so neither size nor sign gives a wrong value away.
        int v = randomIntCentred(2, 12, false);
        if (percentChance(25))
            v = -v;
        choice.append(MMathObject(MExpression(v)));
        return true;
    }
    return false;
}

void MParallelLinesGenerator::drawX()
{
    int x = randomIntCentred(2, 12, false);
    if (percentChance(25))
        x = -x;
    m_expX = MExpression(x);
}

void MParallelLinesGenerator::drawAngle()
{
    m_nAngle = randomInt(45, 135);
    // Angles in the x modes are mostly round, which keeps the numbers in the linear forms simple;
    // elsewhere only one in ten is rounded. 87 becomes 85 in steps of 5 and 90 in steps of 10.
    if (percentChance(m_nMode > 1 ? 80 : 10)) {
        const int step = percentChance(50) ? 10 : 5;
        m_nAngle = roundToInt(roundToMultiple(double(m_nAngle), double(step)));
    }
}

bool MParallelLinesGenerator::buildProblem(MMathList& statement, MMathList& answer, qint32 ids[6],
                                           MAttemptBudget& budget)
{
    // The spacings, line count, length and mark count are drawn once and hold for all attempts at
    // this problem.
    const double spacing12 = 600 + 10 * randomInt(0, 10);
    double spacing23 = 0;
    double length = 2400;
    const int markCount = randomInt(1, 2);
    // Kinds 4 and 5 ask for the same quantities as 1 and 2, so they share modes 1 and 2; kinds 0
    // to 3 are their own mode. Whether the lines are given as parallel is still decided by
    // questionKind.
    m_nMode = m_current.questionKind > 3 ? m_current.questionKind - 3 : m_current.questionKind;
    // Has to match the names directionsFor writes into the directions.
    m_strLineNames = "uvw";
    drawX();
    drawAngle();
    m_nLines = 2;
    if (!m_current.simpleDiagrams && percentChance(50)) {
        m_nLines = 3;
        spacing23 = 10 * randomInt(60, 70);
        length = 3200;
    }
    m_pFigure.reset();
    int attempt = 0;
    bool accepted = false;
    while (!accepted && budget.spend()) {
        ++attempt;
        m_pFigure.reset();
        m_bRejected = false;
        m_bDistractorRight = false;
        m_bDistractorLeft = false;
        // Attempts 1 to 10 vary only the distractors, the turn, the pair and the labels; attempt
        // 11 is the first with a new x and attempt 21 the first with a new angle.
        if (attempt > kNewXAfter)
            drawX();
        if (attempt > kNewAngleAfter)
            drawAngle();
        buildFigure(spacing12, spacing23, length, markCount);
        chooseAnglePair();
        labelAnglePair();
        // m_bRejected is tested first, since a rejected attempt may have left the labelling half
        // done.
        accepted = !m_bRejected && !m_pFigure->crosses(int(kOverlapMargin), false);
    }
    if (!accepted) {
        m_pFigure.reset();
        return false;
    }
    // Gives up m_pFigure, so nothing after this may use the figure.
    statement = figureStatement();
    answer = answerList();
    // Puts the pair in ascending order, so that 2 with 1 and 1 with 2 get the same identity. It
    // waits until the labels and the answer no longer need to know which angle was A.
    if (m_nAngleB < m_nAngleA)
        std::swap(m_nAngleA, m_nAngleB);
    ids[0] = m_nLines;
    ids[1] = m_nAngle;
    ids[2] = m_current.questionKind;
    // Both numbers fit in one value because they reach 12 at most: angles 8 and 12 give 8012.
    ids[3] = 1000 * m_nAngleA + m_nAngleB;
    ids[4] = 0;
    ids[5] = 0;
    return true;
}

void MParallelLinesGenerator::buildFigure(double spacing12, double spacing23, double length,
                                          int markCount)
{
    m_pFigure = std::make_unique<MParallelAndTransversal>(m_nLines, spacing12, spacing23, length,
                                                          m_nAngle, CString());
    MParallelAndTransversal& figure = *m_pFigure;
    const int kind = m_current.questionKind;
    // Only the kinds that give the lines as parallel mark them so.
    if (kind >= 1 && kind <= 3)
        figure.markParallels(markCount, -1, 1.0, MFigureColours::Red);
    // Simple diagrams get neither distractors nor a turn.
    if (m_current.simpleDiagrams)
        return;
    // The level at which both distractors end, so that they run past the last line like the
    // transversal.
    const MPoint bottom = figure.transversal()->startPoint();
    // A distractor goes to the right only up to 95 degrees and to the left only from 85, so both
    // can appear only between these. The flags tell chooseAnglePair which angles to avoid.
    if (percentChance(50) && m_nAngle <= 95) {
        m_bDistractorRight = true;
        auto* right = new MLineSegment(
            figure.crossingPoint(1), MPoint(figure.parallelLine(m_nLines)->endPoint().x, bottom.y),
            CString());
        right->addEndArrow(1.0, false);
        figure.addElement(right);
    }
    if (percentChance(50) && m_nAngle >= 85) {
        m_bDistractorLeft = true;
        auto* left = new MLineSegment(
            figure.crossingPoint(1),
            MPoint(figure.parallelLine(m_nLines)->startPoint().x, bottom.y), CString());
        // Carried back beyond the crossing, so unlike the right one it also cuts an angle above
        // the first line.
        left->extendStart(500);
        left->addArrows(1.0, false);
        figure.addElement(left);
    }
    if (percentChance(50)) {
        const int r = randomInt(1, 2);
        // Turning by 90 - angle stands the transversal upright and by 180 - angle lays it level:
        // at 60 degrees the turns are 30 and 120. The distractors are built from unturned
        // coordinates, so this has to come last.
        figure.rotate(MPoint(0, 0), r == 1 ? 90 - m_nAngle : 180 - m_nAngle);
        figure.rotate(MPoint(0, 0), 180 * randomInt(0, 1));
    }
}

void MParallelLinesGenerator::chooseAnglePair()
{
    const MParallelLinesValues& o = m_current;
    const auto drawRelationship = [&o] {
        return randomEnabledIndex6(o.useCorresponding, o.useAltInterior, o.useAltExterior,
                                   o.useConsecInterior, o.useVertical, o.useAdjacent);
    };
    m_nRelationship = drawRelationship();
    int a = 1;
    int b = 5;
    bool avoided = false;
    for (int n = 1; n <= kPairDraws && !avoided; ++n) {
        // Some relationships have no free pair at all: on two lines with a distractor to the
        // right, alternate interior offers only 3 with 6 and 4 with 5, and both are barred. Only
        // another relationship can then succeed.
        if (n > kRelationshipRedraws)
            m_nRelationship = drawRelationship();
        switch (m_nRelationship) {
        case 1:
            // Alternate interior: 3 with 6 or 4 with 5.
            a = randomInt(3, 4);
            b = a == 3 ? 6 : 5;
            break;
        case 2:
            // Alternate exterior: 1 with 8 or 2 with 7.
            a = randomInt(1, 2);
            b = a == 1 ? 8 : 7;
            break;
        case 3:
            // Consecutive interior: 3 with 5 or 4 with 6.
            a = randomInt(3, 4);
            b = a + 2;
            break;
        case 4:
            a = 4 * randomInt(0, m_nLines - 1) + randomInt(1, 2);
            b = a % 2 != 0 ? a + 3 : a + 1;
            break;
        case 5:
            // Adjacent angles: 1 goes with 2 or 3, and 2 with 1 or 4. This is the only case in
            // which b can be smaller than a.
            a = 4 * randomInt(0, m_nLines - 1) + randomInt(1, 2);
            if (a % 2 != 0)
                b = a + randomInt(1, 2);
            else
                b = percentChance(50) ? a - 1 : a + 2;
            break;
        default:
            a = randomInt(1, 4);
            b = a + 4;
            break;
        }
        if (m_nRelationship <= 3 && m_nLines == 3 && percentChance(67)) {
            b += 4;
            if (!percentChance(50))
                a += 4;
        }
        const auto either = [a, b](std::initializer_list<int> numbers) {
            for (int number : numbers) {
                if (a == number || b == number)
                    return true;
            }
            return false;
        };
        // Angles 1 and 9 to 12 are never barred. With both distractors on two lines only 1 is
        // left, so no pair can pass and the attempt is given up.
        avoided = !(m_bDistractorRight && either({4, 6, 8})) &&
                  !(m_bDistractorLeft && either({2, 3, 5, 7}));
    }
    // A pair a distractor cuts or crowds is no question: the attempt draws a new figure.
    if (!avoided)
        m_bRejected = true;
    m_nAngleA = a;
    m_nAngleB = b;
    m_nLineA = (a - 1) / 4 + 1;
    m_nLineB = (b - 1) / 4 + 1;
}

void MParallelLinesGenerator::labelAnglePair()
{
    MParallelAndTransversal& figure = *m_pFigure;
    const MThreePointAngle angleA = figure.angleAt(m_nAngleA);
    const MThreePointAngle angleB = figure.angleAt(m_nAngleB);
    // Consecutive interior and adjacent angles add up to 180 degrees; the other relationships make
    // equal angles.
    const bool supplementary = m_nRelationship == 3 || m_nRelationship == 5;
    MLabel labelA;
    MLabel labelB;
    bool rightA = false;
    bool rightB = false;
    if (m_nMode == 0) {
        std::unique_ptr<MLabel> y(makeItalicLabel("y", kLabelPointSize, 0));
        std::unique_ptr<MLabel> x(makeItalicLabel("x", kLabelPointSize, 0));
        labelA = *y;
        labelB = *x;
    } else if (m_nMode == 1) {
        const MLabel unknown("?", MPoint(0, 0), MLabel::Centred);
        // Either angle may be the unknown; the other shows its measure, or only a bracket when it
        // is a right angle.
        if (percentChance(50)) {
            labelA = unknown;
            labelB = plainLabel(makeNumberMathList(angleB.measure(), true, kLabelPointSize));
            rightB = isRightAngle(angleB.measure());
            m_expAngleAnswer = measureExpression(angleA.measure());
        } else {
            labelA = plainLabel(makeNumberMathList(angleA.measure(), true, kLabelPointSize));
            labelB = unknown;
            rightA = isRightAngle(angleA.measure());
            m_expAngleAnswer = measureExpression(angleB.measure());
        }
    } else {
        // Rounded to drop the drawing's noise, so the forms are built for whole degrees.
        const int a = roundToInt(angleA.measure());
        const int b = roundToInt(angleB.measure());
        // -1 gives both angles a form in x. In mode 2, half the questions keep angle 1 or 2 as a
        // plain number; mode 3 never does.
        int keep = -1;
        if (m_nMode == 2 && percentChance(50))
            keep = randomInt(1, 2);
        MExpression formA;
        MExpression formB;
        // The forms take the values a and b at the chosen x. The relation is zero for the pair: 70
        // and 110 give 70 + 110 - 180, and 70 and 70 give 70 - 70.
        if (!randomLinearForms(MExpression("x"), m_expX, MExpression(a), MExpression(b), &formA,
                               &formB, 0, MExpression(supplementary ? "A+B-180" : "A-B"), keep))
            m_bRejected = true;
        // Without valid forms there is nothing to label; a pair already rejected by
        // chooseAnglePair stops here too.
        if (m_bRejected)
            return;
        // Only a kept number may become a bracket. A form worth 90 has to stay visible, or x could
        // not be found.
        rightA = keep == 1 && isRightAngle(angleA.measure());
        rightB = keep == 2 && isRightAngle(angleB.measure());
        formA.makeLabel(labelA, keep == 1, kLabelPointSize);
        formB.makeLabel(labelB, keep == 2, kLabelPointSize);
        if (m_nMode == 3) {
            // The bold angle is the one asked for.
            MLabel& asked = percentChance(50) && keep != 1 ? labelA : labelB;
            MMathList content = asked.content();
            content.setFontWeight(kBold);
            asked = plainLabel(content);
            // asked refers to one of the two labels, so its address tells whose measure is the
            // answer.
            m_expAngleAnswer = MExpression(&asked == &labelA ? a : b);
        }
    }
    if (m_current.questionKind >= 4) {
        const int lines[2] = {m_nLineA, m_nLineB};
        for (int i = 0; i < 2; ++i) {
            const MLabel name(makeItalicCharText(m_strLineNames.charAt(i), kLabelPointSize, 0),
                              MPoint(0, 0), MLabel::Centred);
            figure.addLineLabel(lines[i], name, 0.0, MLabel::ModeAlong);
        }
    }
    // The brackets first: the labels are placed clear of them.
    if (rightA)
        figure.addRightAngleBracket(angleA, 1.0, MFigureColours::Red, CString());
    if (rightB)
        figure.addRightAngleBracket(angleB, 1.0, MFigureColours::Red, CString());
    // A bracket replaces the label, and the null left here is accepted by checkLabelAmbiguity.
    const MLabel* placedA = rightA ? nullptr : placeAngleLabel(labelA, angleA);
    if (m_bRejected)
        return;
    const MLabel* placedB = rightB ? nullptr : placeAngleLabel(labelB, angleB);
    checkLabelAmbiguity(placedA, m_nLineA);
    checkLabelAmbiguity(placedB, m_nLineB);
}

// Tries the label at growing depths and returns the one that fits, which stays part of the figure.
// If none fits, it rejects the attempt and returns null.
const MLabel* MParallelLinesGenerator::placeAngleLabel(const MLabel& label,
                                                       const MThreePointAngle& angle)
{
    MParallelAndTransversal& figure = *m_pFigure;
    for (double push : kLabelPushes) {
        MLabel* placed =
            figure.addAngleLabelClearOfArms(label, angle, kArmClearance, push, CString());
        // No label could be added at this depth, and the pushes still to come only go deeper.
        if (!placed)
            break;
        // The boxes, as the layout measures them, also keep off the lines and the other labels.
        if (labelClearOfInk(*placed, figure, kInkClearance) &&
            !figure.crosses(int(kOverlapMargin), false))
            return placed;
        // A failed try must leave the figure, or it would count as an obstacle to the next one.
        figure.deleteElement(placed);
    }
    m_bRejected = true;
    return nullptr;
}

void MParallelLinesGenerator::checkLabelAmbiguity(const MLabel* label, int line)
{
    if (label && m_pFigure->isLabelAmbiguous(*label, line, kAmbiguityMargin))
        m_bRejected = true;
}

MMathList MParallelLinesGenerator::figureStatement()
{
    // The copy keeps only the MShape part, all the statement needs, and must be made before the
    // figure is released.
    const MShape plain(static_cast<const MShape&>(*m_pFigure));
    m_pFigure.reset();
    return MMathList(MMathObject(plain));
}

// Reads only members, not the figure, so it still works after figureStatement. Kinds 1, 3 and 4
// answer with a measure and a degree sign, the same shape makeWrongChoice gives its measures.
MMathList MParallelLinesGenerator::answerList() const
{
    MMathList answer;
    switch (m_current.questionKind) {
    case 0:
        answer.append(MMathObject(relationshipName(m_nRelationship, m_current.terminology)));
        break;
    case 2:
    case 5:
        answer.append(MMathObject(m_expX));
        break;
    default:
        answer.append(MMathObject(m_expAngleAnswer));
        answer.append(MMathObject(CString(kDegreeSign)));
        break;
    }
    return answer;
}
