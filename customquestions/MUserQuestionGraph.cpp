/*
 * Stores a question's graph and, on request, draws it into a question in one of two ways. As part
 * of the question, the figure is stacked with the statement's text; otherwise it becomes the work
 * shape and the answer elements go on a second, matching plane. Loading reads fields in exactly
 * the order storing writes them. Drawing works on copies and new figures, leaving the record as it
 * was.
 */
#include "MUserQuestionGraph.h"

#include "CArchive.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MMathList.h"
#include "MUserGraphElement.h"
#include "UserGraphDrawing.h"

#include <memory>

namespace {

constexpr qint32 kVersion = 1;
// Blank element lines a reset example starts with.
constexpr int kBlankElements = 2;

} // namespace

MUserQuestionGraph::MUserQuestionGraph()
{
    settings.setPhysicalSize(kStandardSize, kStandardSize);
}

MUserQuestionGraph::MUserQuestionGraph(const MUserQuestionGraph& other)
{
    assign(other);
}

MUserQuestionGraph::~MUserQuestionGraph() = default;

MUserQuestionGraph& MUserQuestionGraph::assign(const MUserQuestionGraph& other)
{
    if (this == &other)
        return *this;
    settings.assign(other.settings);
    partOfQuestion = other.partOfQuestion;
    alwaysShow = other.alwaysShow;
    below = other.below;
    questionElements = other.questionElements;
    answerElements = other.answerElements;
    return *this;
}

void MUserQuestionGraph::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kVersion << qint32(partOfQuestion) << qint32(alwaysShow) << qint32(below);
        settings.serialize(ar);
        questionElements.serialize(ar);
        answerElements.serialize(ar);
        return;
    }
    qint32 version = 0;
    ar >> version;
    // Checked before the flags are read, since a newer layout could not be interpreted by the
    // reads that follow.
    if (version > kVersion)
        throwLoadingFutureVersion();
    qint32 part = 0, always = 0, underneath = 0;
    ar >> part >> always >> underneath;
    settings.serialize(ar);
    questionElements.serialize(ar);
    answerElements.serialize(ar);
    partOfQuestion = part != 0 ? 1 : 0;
    alwaysShow = always != 0 ? 1 : 0;
    below = underneath != 0 ? 1 : 0;
}

void MUserQuestionGraph::resetToDefaults()
{
    settings.setPhysicalSize(kStandardSize, kStandardSize);
    settings.setRanges(-8, 8, -8, 8);
    settings.setFlags(1, 1, 0, 1, 0);
    partOfQuestion = 1;
    below = 1;
    alwaysShow = 1;
    // Both lists get the same blank elements and differ only in colour. ensureCount goes first so
    // that elements it adds are also set.
    for (auto [list, colour] : {std::pair{&questionElements, kQuestionElementColour},
                                std::pair{&answerElements, kAnswerElementColour}}) {
        list->ensureCount(kBlankElements);
        list->setAllColours(colour);
        list->setAllCommands(CString());
        list->setAllThicknesses(MUserGraphElement::kNormal);
    }
}

void MUserQuestionGraph::applyToQuestion(MExpQuestion* question) const
{
    // Tested before drawing, so no figure is made without an owner to receive it.
    if (!question)
        return;
    MGeometryGraph* graph = drawUserGraph(settings, questionElements);
    if (partOfQuestion != 0) {
        // Wraps the current statement, so a second call on the same question would stack another
        // graph around the first. The answer elements and alwaysShow play no part in this branch.
        question->setStatement(stackWithGraph(question->statement(), graph, below != 0));
        return;
    }
    question->takeWorkShape(graph);
    // The overlay shares the plane's coordinates but none of its axes, grid or labels.
    std::unique_ptr<MGeometryGraph> overlay(settings.makeGraph());
    // Removes from the end, so with three elements the indexes are 2, 1, 0 and no remaining
    // element shifts.
    while (overlay->count() > 0)
        overlay->deleteElementAt(overlay->count() - 1);
    // A copy, because this method is const and the record may be read by several threads; whatever
    // drawing writes into the elements goes away with it.
    MUserGraphElementList answers(answerElements);
    answers.applyToPlane(*overlay);
    question->takeAnswerShape(overlay.release());
    question->setAlwaysShowWorkShape(alwaysShow);
}
