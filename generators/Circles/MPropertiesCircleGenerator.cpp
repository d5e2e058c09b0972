#include "MPropertiesCircleGenerator.h"

#include "ExpressionShortcuts.h"
#include "MAttemptBudget.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MFigureColours.h"
#include "MGeometryGraph.h"
#include "MInkMemo.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MOrderedPair.h"
#include "MRect.h"
#include "MVector.h"
#include "MVerticalList.h"
#include "RandomNumbers.h"
#include "TopicQuestions.h"

#include <algorithm>

M_IMPLEMENT_SERIAL(MPropertiesCircleGenerator, "CObject", 1)

namespace {

// The centre and radius written beside a plane: 7 points, a little right of its top edge.
constexpr int kLabelFontSize = 140;
constexpr int kLabelGap = 204;
// Circles of a question without a sketch stay within -19..19 (the engine's own limit).
constexpr int kUnboundedRange = 0;
constexpr int kLargestGeneralCoefficient = 800;
// Trailing space in twips.
constexpr int kPlaneTrailing = 480;
constexpr int kTrailingPerProperty = 700;
constexpr int kSketchTrailingPerProperty = 400;
constexpr int kSketchTrailing = 2400;
// Wrong radii above this are too far off to tempt anyone.
constexpr double kLargestWrongRadius = 100;
// Layout units (a point) the ink of one written line keeps from the ink of the next.
constexpr int kLineInkGap = 20;

MMathList column(const MMathList& line)
{
    MVerticalList lines;
    lines.addLine(line);
    return MMathList(MMathObject(std::move(lines)));
}

// The lines stand on their nominal boxes, but a centre's stretched parentheses reach below the
// box and a radius's root sign above it, so at the small size beside a plane the one touches the
// other: the lines are spaced as far apart as keeps their ink kLineInkGap apart. Lines that keep
// it already are left without spacing.
void spaceLinesByInk(MVerticalList& lines)
{
    int spacing = 0;
    for (int i = 0; i + 1 < lines.count(); ++i) {
        const MMathList& upper = *lines.lineAt(i);
        const MMathList& lower = *lines.lineAt(i + 1);
        const MRect upperInk = MInkMemo::inkRectAtUnitZoom(upper);
        const MRect lowerInk = MInkMemo::inkRectAtUnitZoom(lower);
        // Baseline to baseline the lines stand the upper's descent and the lower's ascent apart;
        // ink rectangles are from the baseline, y up.
        const int baselines = upper.measure().descent() + lower.measure().ascent();
        const int gap = baselines + upperInk.bottom - lowerInk.top;
        spacing = std::max(spacing, kLineInkGap - gap);
    }
    lines.setLineSpacing(spacing);
}

} // namespace

MPropertiesCircleGenerator::MPropertiesCircleGenerator()
{
    setTopicDirections("DIRECTIONS NOT SET");
    setDescription("DESCRIPTION NOT SET");
}

MPropertiesCircleGenerator::~MPropertiesCircleGenerator() = default;

void MPropertiesCircleGenerator::applyConsistencyRules()
{
    keepStudentChoicesConsistent();
}

MGeometryGraph* MPropertiesCircleGenerator::makePlane(int size)
{
    return new MGeometryGraph(-kPlaneRange, kPlaneRange, -kPlaneRange, kPlaneRange, size, size,
                              true, true, true, true, CString(), 1, 1, false);
}

bool MPropertiesCircleGenerator::radiusOnlyWithoutGraph() const
{
    return identifyCount == 1 && asked.identifyRadius && !asked.sketchGraph;
}

bool MPropertiesCircleGenerator::makeCircle()
{
    // Drawn in this order, so that a seed makes the same circle.
    const bool integerCenterDrawn = percentChance(85);
    const bool integerCenter = integerCenterDrawn || (asked.sketchGraph && !asked.identifyCenter);
    const bool integerRadius = percentChance(65);
    circle = makeRandomCircle(asked.sketchGraph ? kPlaneRange : kUnboundedRange,
                              asked.centerAtOrigin != 0, integerCenter, integerRadius,
                              generalForm ? kLargestGeneralCoefficient : 0, true);
    return circle.isValid();
}

MMathList MPropertiesCircleGenerator::makeIdentifyText(const MConicCircle& given) const
{
    const bool named = identifyCount > 1 || asked.sketchGraph;
    MVerticalList lines;
    if (asked.identifyCenter) {
        MMathList line;
        if (named)
            line.append(MMathObject("Center: "));
        line.append(MMathObject(given.center()));
        lines.addLine(line);
    }
    if (asked.identifyRadius) {
        MMathList line;
        if (named)
            line.append(MMathObject("Radius: "));
        line.append(MMathObject(given.radius()));
        lines.addLine(line);
    }
    return MMathList(MMathObject(std::move(lines)));
}

bool MPropertiesCircleGenerator::drawAnswerGraph(MGeometryGraph& plane, const MConicCircle& given,
                                                 int size) const
{
    MConicCircle drawn(given);
    if (asked.sketchGraph) {
        if (!drawn.drawOnGraph(&plane))
            return false;
        if (asked.markCenter && !drawn.plotCenter(&plane, MFigureColours::Blue))
            return false;
    }
    if (identifyCount > 0) {
        MMathList text = makeIdentifyText(given);
        text.setFontSize(kLabelFontSize);
        if (MVerticalList* lines = text.itemAt(0)->verticalList())
            spaceLinesByInk(*lines);
        auto* label =
            new MLabel(text, MPoint(size / 2 + kLabelGap, size / 2), MVector(0, 0), CString());
        label->setPlacement(0);
        plane.addElement(label);
    }
    return true;
}

bool MPropertiesCircleGenerator::makeAnswer(const MConicCircle& given, MMathList& answer) const
{
    if (!asked.sketchGraph) {
        answer = makeIdentifyText(given);
        return true;
    }
    // Every choice of a question starts from the same blank plane: a copy costs less than
    // building the axes, grid and scale again.
    if (!blankChoicePlane)
        blankChoicePlane.reset(makePlane(kChoicePlaneSize));
    std::unique_ptr<MGeometryGraph> plane(new MGeometryGraph(*blankChoicePlane));
    if (!drawAnswerGraph(*plane, given, kChoicePlaneSize))
        return false;
    answer = MMathList(MMathObject(static_cast<MShape*>(plane.release())));
    return true;
}

bool MPropertiesCircleGenerator::makeStatement(MMathList& statement)
{
    statement.clear();
    statement.append(MMathObject(generalForm ? circle.generalFormEquation() : circle.equation()));
    if (!asked.provideGraph)
        return true;
    workGraph.reset(makePlane(kWorkPlaneSize));
    answerGraph.reset(new MGeometryGraph(*workGraph));
    // The overlay keeps only what the answer adds, in red, drawn over the printed plane.
    const int axesAndGrid = answerGraph->count();
    if (!drawAnswerGraph(*answerGraph, circle, kWorkPlaneSize))
        return false;
    answerGraph->setColor(MFigureColours::Red, nullptr, true);
    for (int i = 0; i < axesAndGrid; ++i)
        answerGraph->deleteElementAt(0);
    return true;
}

bool MPropertiesCircleGenerator::setUpQuestion(MMathList& statement, MMathList& answer,
                                               qint32 ids[6], MAttemptBudget& budget)
{
    workGraph.reset();
    answerGraph.reset();
    identifyCount = (asked.identifyCenter ? 1 : 0) + (asked.identifyRadius ? 1 : 0);
    // With "Any" form one question in five still comes in standard form.
    const bool standardAnyway = asked.equationForm == 1 && percentChance(20);
    generalForm = standardAnyway ? 0 : asked.equationForm;
    if (!budget.spend() || !makeCircle())
        return false;
    if (!makeStatement(statement))
        return false;
    if (!makeAnswer(circle, answer))
        return false;
    int first = 0, second = 0, third = 0;
    circle.coefficientSignature(first, second, third);
    ids[0] = first;
    ids[1] = second;
    ids[2] = third;
    return true;
}

void MPropertiesCircleGenerator::setQuestionTexts(MExpQuestion& question)
{
    const CString given = asked.equationForm ? "Any Form" : "Standard Form";
    CString props;
    if (asked.identifyCenter && asked.identifyRadius)
        props = "center and radius";
    else if (asked.identifyCenter)
        props = "center";
    else if (asked.identifyRadius)
        props = "radius";
    if (asked.sketchGraph && identifyCount == 0) {
        question.setPrompt("Graph: ");
        setTopicDirections("Graph each equation.");
        setDescription(CString("Graphing Circles Given ") + given);
    } else if (asked.sketchGraph) {
        question.setPrompt((CString("Graph then find the ") + props + ": ").text());
        setTopicDirections(CString("Identify the ") + props + " of each.  Then sketch the graph.");
        setDescription(props.length() > 15 ? CString("Circles: Graphing + Finding Properties")
                                           : CString("Circles: Graphing + Finding the ") + props);
    } else {
        question.setPrompt((CString("Find the ") + props + ": ").text());
        setTopicDirections(CString("Identify the ") + props + " of each.");
        setDescription(CString("Circles: Find the ") + props);
    }
}

void MPropertiesCircleGenerator::addRadiusMistakes(int& next, MExpQuestion& question) const
{
    if (!radiusOnlyWithoutGraph())
        return;
    const MExpression r = circle.radius();
    double value = 0;
    // The square of the radius taken for the radius.
    if (percentChance(90)) {
        const MExpression square = simplified(r * r);
        if (square.evaluate(value) && value <= kLargestWrongRadius)
            offerChoice(question, next, column(MMathList(MMathObject(square))));
    }
    // Half of it, taken for a diameter halved.
    if (percentChance(80)) {
        const MExpression half = simplified(r * r / MExpression(2));
        if (half.evaluate(value) && value <= kLargestWrongRadius && half.termCount() == 1)
            offerChoice(question, next, column(MMathList(MMathObject(half))));
    }
}

bool MPropertiesCircleGenerator::makeWrongChoice(MMathList& choice, MAttemptBudget& budget) const
{
    if (radiusOnlyWithoutGraph()) {
        MExpression wrong;
        if (percentChance(75)) {
            wrong = MExpression(randomInt(1, 9));
        } else {
            MExpression root;
            makeSquareRoot(root, MExpression(randomInt(2, 85)));
            wrong = simplified(root);
        }
        choice = column(MMathList(MMathObject(wrong)));
        return true;
    }
    MConicCircle changed(circle);
    changed.perturb();
    // A sketched wrong circle must fit the small planes as the right one does.
    while (asked.sketchGraph && !changed.fitsOnSquareGraph(kPlaneRange)) {
        if (!budget.spend())
            return false;
        changed = circle;
        changed.perturb();
    }
    if (!changed.isValid())
        return false;
    return makeAnswer(changed, choice);
}

MQuestion* MPropertiesCircleGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    asked = *options;
    asked.keepStudentChoicesConsistent();
    blankChoicePlane.reset();
    MAttemptBudget budget;
    MMathList statement, answer;
    qint32 ids[6] = {};
    if (!setUpQuestion(statement, answer, ids, budget))
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, asked.multipleChoice, kTopicCode, ids);
    setQuestionTexts(*question);
    if (asked.sketchGraph && asked.provideGraph) {
        question->takeWorkShape(workGraph.release());
        question->takeAnswerShape(answerGraph.release());
    }
    workGraph.reset();
    answerGraph.reset();
    setStatementAndAnswer(*question, std::move(statement), answer);

    int next = 1;
    addRadiusMistakes(next, *question);
    if (!fillChoicesByLoop(
            *question, next,
            [this, &budget](MMathList& candidate) { return makeWrongChoice(candidate, budget); },
            budget))
        return nullptr;
    blankChoicePlane.reset();

    storeSpaceTrailing(kPlaneTrailing);
    if (!asked.sketchGraph)
        storeSpaceTrailing(identifyCount * kTrailingPerProperty);
    else if (!asked.provideGraph)
        storeSpaceTrailing(std::max(identifyCount * kSketchTrailingPerProperty, kSketchTrailing));
    return finishTopicQuestion(*this, std::move(question), TopicTrailingSpace::FromSet);
}
