#include "MNetsOfSolidsGenerator.h"

#include "IdentityPacking.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MFigureColours.h"
#include "MGeometryElement.h"
#include "MMathObject.h"
#include "MPresetGenerator.h"
#include "MShape.h"
#include "MeasureLabelPlacement.h"
#include "NumericHelpers.h"
#include "RandomNumbers.h"
#include "SolidTypes.h"
#include "TopicQuestions.h"

#include <utility>

M_IMPLEMENT_SERIAL(MNetsOfSolidsGenerator, "CObject", 1)
M_IMPLEMENT_PRESETS(MNetsOfSolidsGenerator, MNetsOfSolidsOptions::presetClasses())

namespace {

using V = MNetsOfSolidsValues;

// The figures of one question are built this many times to find labels clear of each other and
// of the lines, the retries for the solid's and the bare net's labels and those for the labelled
// net's together; later builds only need labels that print apart.
constexpr int kMostFigureBuilds = 200;
// The free-response space below a question is where the student sketches.
constexpr int kSketchSpaceTrailing = 1300;

// The prompt, the set's directions and its description, by complexity and measurements.
struct NetTexts
{
    const char* prompt;
    const char* directions;
    const char* description;
};

NetTexts textsFor(int complexity, bool measurements)
{
    switch (complexity) {
    case V::Identify:
        return {"Identify the solid that this is the net of: ",
                "Identify each solid given its net.", "Identifying Solids Given Nets"};
    case V::LabelNet:
        return {"Copy the measurements given onto the net: ",
                "Copy the measurements given onto the net of each solid.",
                "Labeling a Net Given a Solid"};
    case V::SketchNet:
        if (measurements)
            return {"Sketch the net of each solid.  Label the same measurements: ",
                    "Sketch the net of each solid.  Label the measurements given.",
                    "Sketching a Net Given a Solid, With Measurements"};
        return {"Sketch the net of each solid: ", "Sketch the net of each solid.",
                "Sketching a Net Given a Solid"};
    default:
        if (measurements)
            return {"Sketch the solid.  Label the same measurements: ",
                    "Sketch the solid that can be created from each net.  Label the measurements "
                    "given.",
                    "Sketching a Solid Given a Net, With Measurements"};
        return {"Sketch the solid that can be made: ",
                "Sketch that solid that can be created from each net.",
                "Sketching a Solid Given a Net"};
    }
}

qint32 hundredths(double value)
{
    return packIdentity({{1, roundToInt(value * 100)}});
}

} // namespace

MNetsOfSolidsGenerator::MNetsOfSolidsGenerator() : blankLabel(MPoint(0, 0), MLabel::Centred)
{
    const NetTexts texts = textsFor(complexity, withMeasurements != 0);
    setTopicDirections(CString(texts.directions));
    setDescription(CString(texts.description));
}

MNetsOfSolidsGenerator::~MNetsOfSolidsGenerator() = default;

void MNetsOfSolidsGenerator::applyConsistencyRules()
{
    V::applyConsistencyRules();
}

void MNetsOfSolidsGenerator::clearFigures()
{
    solidFigure.reset();
    netFigure.reset();
    labelledNet.reset();
}

bool MNetsOfSolidsGenerator::chooseSolidType(MAttemptBudget& budget)
{
    // The trapezoidal prism (4) is no solid of this topic; a set with every switch off draws the
    // triangular prism, so some type is always enabled.
    solidType = 0;
    while (budget.spend()) {
        const int type = randomInt(1, 13);
        if (options->isSolidEnabled(type)) {
            solidType = type;
            return true;
        }
    }
    return false;
}

bool MNetsOfSolidsGenerator::makeProblem(MMathList& statement, MMathList& answer, qint32 ids[6],
                                         MAttemptBudget& budget)
{
    const MNetsOfSolidsOptions& o = *options;
    height = sideA = sideB = sideC = radius = apothem = 0;
    slantHeight = slantHeight2 = slantHeight3 = 0;
    showDiameter = 0;
    clearFigures();
    creativeNet = o.fancyNets && percentChance(65) && o.complexity != V::SketchNet ? 1 : 0;

    // The figure maker retries on colliding labels itself; these attempts also insist on a
    // labelled net whose labels stay clear of each other. Once the builds are spent, figures are
    // drawn again only until what the question shows prints its labels apart.
    for (;;) {
        clearFigures();
        if (!makeFigures(budget))
            return false;
        if (figureBuildsLeft > 0) {
            if ((!labelledNet || !labelledNet->crosses(0, false)) && !fittedAnswerOverlaps(false))
                break;
            continue;
        }
        if (!statementOverlaps() && !fittedAnswerOverlaps(true))
            break;
        if (!budget.spend())
            return false;
    }
    if (!solidFigure || !netFigure)
        return false;

    statement = MMathList(MMathObject(showsNet() ? *netFigure : *solidFigure));
    answer = makeAnswer();

    ids[0] = hundredths(height);
    ids[1] = hundredths(sideA);
    ids[2] = hundredths(sideB);
    ids[3] = hundredths(sideC);
    ids[4] = hundredths(radius);
    ids[5] = solidType;
    return true;
}

bool MNetsOfSolidsGenerator::showsNet() const
{
    return options->complexity == V::Identify || options->complexity == V::SketchSolid;
}

bool MNetsOfSolidsGenerator::lettersOverlap(const MShape* figure)
{
    return figure && figure->labelsOverlap(0, true);
}

bool MNetsOfSolidsGenerator::statementOverlaps() const
{
    return lettersOverlap(showsNet() ? netFigure.get() : solidFigure.get());
}

bool MNetsOfSolidsGenerator::fittedAnswerOverlaps(bool byLetters) const
{
    const int complexity = options->complexity;
    if (complexity == V::Identify || !solidFigure || !netFigure)
        return false;
    if (complexity == V::SketchSolid) {
        std::unique_ptr<MShape> solid(solidFigure->clone());
        fitChoiceFigure(*solid, nullptr);
        return solid->labelsOverlap(0, byLetters);
    }
    std::unique_ptr<MShape> net(netFigure->clone());
    const double before = net->size().width();
    fitChoiceFigure(*net, nullptr);
    if (complexity == V::SketchNet || !labelledNet)
        return net->labelsOverlap(0, byLetters);
    std::unique_ptr<MShape> whole(labelledNet->clone());
    whole->pinLabels();
    if (before > 0)
        whole->scale(net->size().width() / before);
    MeasureLabelPlacement::keepLabelsClear(whole.get());
    return whole->labelsOverlap(0, byLetters);
}

// The labelled net keeps only what the bare net lacks, its labels, so the answer of complexity 1
// is the bare net with the labels over it.
MMathList MNetsOfSolidsGenerator::makeAnswer()
{
    const int complexity = options->complexity;
    if (complexity == V::Identify)
        return MMathList(MMathObject(solidName(solidType)));
    // The answer of complexity 1 is the labelled net as drawn, each label beside its line; the
    // key draws only the labels over the bare net.
    const double before = netFigure->size().width();
    fitChoiceFigure(*netFigure, nullptr);
    fitChoiceFigure(*solidFigure, nullptr);
    if (complexity == V::LabelNet && labelledNet) {
        // The labelled net at the bare net's size, its labels placed there, and the key's labels
        // from it: both show each label in the same place.
        labelledNet->pinLabels();
        if (before > 0)
            labelledNet->scale(netFigure->size().width() / before);
        MeasureLabelPlacement::keepLabelsClear(labelledNet.get());
        const MShape whole(*labelledNet);
        labelledNet->removeMatchingElements(*netFigure);
        labelledNet->setColor(MFigureColours::Red, nullptr, true);
        return MMathList(MMathObject(whole));
    }
    if (complexity == V::SketchSolid)
        return MMathList(MMathObject(*solidFigure));
    return MMathList(MMathObject(*netFigure));
}

void MNetsOfSolidsGenerator::setQuestionTexts(MExpQuestion& question)
{
    const NetTexts texts = textsFor(options->complexity, options->withMeasurements != 0);
    setTopicDirections(CString(texts.directions));
    setDescription(CString(texts.description));
    question.setPrompt(texts.prompt);
}

MQuestion* MNetsOfSolidsGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    const MNetsOfSolidsOptions& o = *options;
    resetQuestionState();
    MAttemptBudget budget;
    if (!chooseSolidType(budget))
        return nullptr;
    // The builds of the figures are counted for the whole question, so a solid drawn again for
    // want of choices takes the first figures whose labels print apart.
    figureBuildsLeft = kMostFigureBuilds;
    for (;;) {
        MMathList statement;
        MMathList answer;
        qint32 ids[6] = {};
        if (!makeProblem(statement, answer, ids, budget)) {
            clearFigures();
            return nullptr;
        }
        std::unique_ptr<MExpQuestion> question =
            startTopicQuestion(*this, o.multipleChoice, kTopicCode, ids);
        setQuestionTexts(*question);
        setStatementAndAnswer(*question, std::move(statement), answer);
        // Free response shows the bare net to write on; the key draws the labels over it in red.
        if (o.complexity == V::LabelNet && netFigure && labelledNet) {
            question->setWorkShape(*netFigure);
            question->setAnswerShape(*labelledNet);
        }
        clearFigures();
        int next = 1;
        addWrongChoices(next, *question, budget);
        // Every choice position holds a choice of its own; when the mislabelled entries of these
        // measures collide too often to fill them, the solid is drawn again with other measures.
        if (next < MExpQuestion::kChoiceCount) {
            resetQuestionState();
            if (!budget.spend())
                return nullptr;
            continue;
        }
        setSpaceTrailing(o.multipleChoice ? kMultipleChoiceSpaceTrailing : kSketchSpaceTrailing);
        return finishTopicQuestion(*this, std::move(question), TopicTrailingSpace::FromSet);
    }
}
