#include "MClassifyAnglesGenerator.h"

#include "LabelMakers.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathObject.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MThreePointAngle.h"
#include "MVector.h"
#include "NotationBuilders.h"
#include "PlaneFigureHelpers.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"
#include "RandomPointNames.h"
#include "RotateLeftOne.h"
#include "TopicQuestions.h"

#include <cctype>
#include <memory>

M_IMPLEMENT_SERIAL(MClassifyAnglesGenerator, "CObject", 1)

namespace {

const double kArmLength = 800;
const int kLabelPoints = 9;
// How far an angle number's ink stands off each arm's line: the arm's half pen and a gap that
// still shows with the figure shrunk onto the page.
const double kDigitArmClearance = 25;
const int kClassWordChoices = 4;

std::unique_ptr<MLabel> italicLabel(char letter)
{
    return std::unique_ptr<MLabel>(makeItalicLabel(letter, kLabelPoints, 0));
}

MMathList figureList(MShape* shape)
{
    MMathList list;
    list.appendShape(shape);
    return list;
}

} // namespace

void MClassifyAnglesGenerator::applyConsistencyRules()
{
    ensureTwoClasses(*this);
}

MShape* MClassifyAnglesGenerator::makeAngleFigure(int measure, const CString& name)
{
    auto shape = std::make_unique<MShape>("");
    auto* arm1 = new MLineSegment(0, 0, kArmLength, 0, CString());
    arm1->addEndArrow(1.0, false);
    const MVector end2 = MVector(kArmLength, 0).rotated(measure);
    auto* arm2 = new MLineSegment(0, 0, end2.x, end2.y, CString());
    arm2->addEndArrow(1.0, false);
    shape->addElement(arm1);
    shape->addElement(arm2);

    const MPoint vertex(0, 0);
    const int length = name.length();
    if (length == 3) {
        const MPoint p1 = arm1->pointAt(0.7);
        arm1->addElement(new MPointElement(p1));
        arm1->addLabelAtPoint(*italicLabel(name.charAt(0)), p1, MVector(0, -1), 80,
                              MLabel::ModeAlong, CString());
        const MPoint p2 = arm2->pointAt(0.7);
        arm2->addElement(new MPointElement(p2));
        arm2->addLabelAtPoint(*italicLabel(name.charAt(2)), p2, MVector(double(measure + 90)), 80,
                              MLabel::ModeAlong, CString());
    }
    const bool digit = length == 1 && std::isdigit(static_cast<unsigned char>(name.charAt(0)));
    if (length == 3 || (length == 1 && !digit)) {
        if (measure == 180)
            arm2->addElement(new MPointElement(vertex));
        const char vertexName = length == 3 ? name.charAt(1) : name.charAt(0);
        // Behind the vertex the letter's box clears both arms, but an italic V or W reaches past
        // it toward an arm: it stands a little further out than a box alone would need.
        arm2->addLabelAtPoint(*italicLabel(vertexName), vertex, MVector(double(measure / 2 + 180)),
                              measure == 180 ? 80 : 25, MLabel::ModeAlong, CString());
    }

    // One arm always lies along an axis.
    const int turn = randomInt(0, 3) * 90;
    shape->rotate(vertex, percentChance(50) ? turn : turn - measure);
    if (measure == 180)
        shape->rotate(vertex, randomInt(0, 24) * 15);
    if (digit) {
        // Fitted into the wedge as it finally stands: a label stays upright when the figure
        // turns, so a box fitted before the turn would stick out over an arm.
        CString text;
        text.format("%c", name.charAt(0));
        // The digit's ink, not its box, is wedged: a box's corner clear of an arm still lets a
        // round glyph's side reach it once the page shrinks the figure.
        const MLabel label(text, MPoint(0, 0), MLabel::Centred);
        shape->addAngleLabelClearOfArms(
            label, MThreePointAngle(arm1->endPoint(), vertex, arm2->endPoint(), 0),
            kDigitArmClearance, 40, CString());
    }
    return shape.release();
}

MMathList MClassifyAnglesGenerator::makeAngleChoice(int measure, const CString& name) const
{
    if (options->complexity == 2)
        return figureList(makeAngleFigure(measure, name.isEmpty() ? currentName : name));
    return MMathList(MMathObject(angleKindName(measure)));
}

MMathList MClassifyAnglesGenerator::makeStatement() const
{
    const int complexity = options->complexity;
    if (complexity == 0)
        return figureList(makeAngleFigure(currentMeasure, CString()));
    if (complexity == 1)
        return makeIntegerMathList(currentMeasure, true, 12);
    const bool article = currentMeasure >= 180 || currentMeasure == 90;
    MMathList statement(
        MMathObject(CString(article ? "a " : "an ") + angleKindName(currentMeasure) + " angle, "));
    statement.append(makeAngleNotation(currentName, false));
    return statement;
}

void MClassifyAnglesGenerator::makeProblem(MMathList& statement, MMathList& answer, qint32 ids[6])
{
    const MClassifyAnglesOptions& o = *options;
    const int kind = randomEnabledIndex4(o.useAcute, o.useObtuse, o.useRight, o.useStraight);
    const bool byMeasure = o.complexity == 1;
    switch (kind) {
    case 2:
        currentMeasure = 90;
        break;
    case 3:
        currentMeasure = 180;
        break;
    case 1:
        currentMeasure = byMeasure ? randomInt(91, 179) : randomInt(105, 165);
        break;
    default:
        currentMeasure = byMeasure ? randomInt(1, 89) : randomInt(20, 75);
        break;
    }
    currentName = randomLetterRun(3, "O");
    // A straight angle keeps its three letters: a lone vertex letter or digit cannot name it.
    if (currentMeasure != 180 && percentChance(40)) {
        if (percentChance(50))
            currentName = currentName.mid(1, 1);
        else
            currentName.format("%i", randomInt(1, 9));
    }
    statement = makeStatement();
    answer = makeAngleChoice(currentMeasure, CString());
    ids[0] = currentMeasure;
    ids[1] = o.complexity;
}

void MClassifyAnglesGenerator::addClassFigureChoices(MExpQuestion& question, int& next) const
{
    if (options->complexity != 2)
        return;
    if (currentMeasure >= 90)
        offerChoice(question, next, makeAngleChoice(randomInt(20, 70), CString()));
    if (currentMeasure <= 90 || currentMeasure == 180)
        offerChoice(question, next, makeAngleChoice(randomInt(110, 160), CString()));
    if (currentMeasure != 90)
        offerChoice(question, next, makeAngleChoice(90, CString()));
    if (currentMeasure != 180 && currentName.length() == 3)
        offerChoice(question, next, makeAngleChoice(180, CString()));
}

MMathList MClassifyAnglesGenerator::makeMislabelledChoice() const
{
    CString name = currentName;
    if (name.length() == 1) {
        // The character moves to the first arm's point; the vertex stays unnamed.
        name += "  ";
    } else {
        for (int turns = randomInt(1, 2); turns > 0; --turns)
            name = rotateLeftOne(name);
    }
    int kind = randomInt(0, 3);
    // One character cannot name a straight angle.
    while (kind == 3 && currentName.length() == 1)
        kind = randomInt(0, 3);
    static const int fixedMeasures[4] = {0, 0, 90, 180};
    const int measure = kind == 0   ? randomInt(20, 75)
                        : kind == 1 ? randomInt(105, 165)
                                    : fixedMeasures[kind];
    return makeAngleChoice(measure, name);
}

void MClassifyAnglesGenerator::setDirectionsAndDescription(MExpQuestion& question)
{
    static const char* const directions[3] = {
        "Classify each angle as acute, obtuse, right, or straight.",
        "Classify each angle as acute, obtuse, right, or straight.",
        "Draw and label an angle to fit each description."};
    static const char* const descriptions[3] = {"Angles: Classifying by Appearance",
                                                "Angles: Classifying by Measure",
                                                "Angles: Sketching from Description"};
    const int complexity = options->complexity;
    if (complexity >= 0 && complexity <= 2) {
        setTopicDirections(directions[complexity]);
        setDescription(descriptions[complexity]);
    }
    question.setPrompt(promptFromDirections(topicDirections()).text());
}

MQuestion* MClassifyAnglesGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    const MClassifyAnglesOptions& o = *options;
    resetQuestionState();
    MMathList statement, answer;
    qint32 ids[6] = {0, 0, 0, 0, 0, 0};
    makeProblem(statement, answer, ids);
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, ids);
    setDirectionsAndDescription(*question);
    setStatementAndAnswer(*question, std::move(statement), answer);

    int next = 1;
    addClassFigureChoices(*question, next);
    if (o.complexity == 2) {
        MAttemptBudget budget;
        const auto mislabelled = [this](MMathList& candidate) {
            candidate = makeMislabelledChoice();
            return true;
        };
        if (!fillChoicesByLoop(*question, next, mislabelled, budget))
            return nullptr;
        // The answer drawing and room to sketch it.
        storeSpaceTrailing(answer.measure().height() + 200);
    } else {
        for (int measure : {45, 135, 90, 180})
            offerChoice(*question, next, makeAngleChoice(measure, CString()));
        question->setMaxChoices(kClassWordChoices);
        question->setNumChoices(qMin(preferredNumChoices(), kClassWordChoices));
    }
    return finishTopicQuestion(*this, std::move(question));
}
