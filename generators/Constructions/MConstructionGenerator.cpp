/*
 * Builds a construction question from a given figure, an answer and perhaps a shape of hidden
 * work, which buildFigures supplies. makeQuestion scales them by one factor and draws again until
 * they fit the diagram size or the attempts run out. The shapes share one coordinate system, so
 * whatever scales one must scale the others alike. Option values live twice, in the generator and
 * in its dialog: question building reads the dialog's copy, while loading fills the generator's
 * and then copies it over.
 */
#include "MConstructionGenerator.h"

#include "CArchive.h"
#include "MAttemptBudget.h"
#include "MElementStyle.h"
#include "MExpQuestion.h"
#include "MFigureColours.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPointElement.h"
#include "MQuestion.h"
#include "MShape.h"
#include "MTriangle.h"
#include "TopicQuestions.h"
#include "WideWorkStyle.h"

#include <memory>

namespace {

constexpr int kPlaceholderRed = MFigureColours::Red;

// The three shapes of one attempt, deleted with it unless taken.
struct Attempt
{
    std::unique_ptr<MShape> work;
    std::unique_ptr<MShape> answer;
    std::unique_ptr<MShape> extra;
};

} // namespace

MConstructionGenerator::MConstructionGenerator(int topicCode, MConstructionOptions* dialog)
    : m_topicCode(topicCode), m_options(dialog)
{
    m_options->generator = this;
    setOptionsDialog(m_options);
    optionsToDialog();
    setTopicDirections("DIRECTIONS NOT SET");
    setDescription("DESCRIPTION NOT SET");
}

// The links are cut in both directions first, because deleteLater leaves the dialog alive until
// the event loop deletes it, and by then its generator is gone.
MConstructionGenerator::~MConstructionGenerator()
{
    setOptionsDialog(nullptr);
    m_options->generator = nullptr;
    m_options->deleteLater();
}

void MConstructionGenerator::serialize(CArchive& ar)
{
    MGenerator::serialize(ar);
    if (ar.isStoring()) {
        writeTopicValues<MConstructionValues>(ar, *this);
        return;
    }
    // Values are brought into range before they reach the dialog, since chosenConstruction and
    // makeQuestion read them from there.
    readTopicValues<MConstructionValues>(ar, *this);
    normaliseValues();
    optionsToDialog();
}

void MConstructionGenerator::normaliseValues()
{
    showWork = showWork != 0 ? 1 : 0;
    clampTopicValues<MConstructionValues>(*this);
    // The upper bound depends on the topic, so it comes from the dialog: with 11 constructions a
    // loaded 15 becomes 10.
    construction = qBound(0, construction, m_options->constructionCount() - 1);
}

int MConstructionGenerator::setAnswerFormat(int format)
{
    Q_UNUSED(format);
    return 0;
}

int MConstructionGenerator::fixedAnswerFormat() const
{
    return MQuestion::FreeResponse;
}

void MConstructionGenerator::optionsToDialog()
{
    // Both classes derive from MConstructionValues; the cast limits the assignment to that shared
    // part and leaves the rest of the dialog alone.
    static_cast<MConstructionValues&>(*m_options) = *this;
}

void MConstructionGenerator::optionsFromDialog()
{
    static_cast<MConstructionValues&>(*this) = *m_options;
}

TopicOptionTableView MConstructionGenerator::topicOptionTable() const
{
    TopicOptionTableView view = topicOptionTableView<MConstructionValues>();
    // The construction row as this topic's buttons make it.
    const int count = m_options->constructionCount();
    // The construction row must stay the last one of the table, as it is found by position. With
    // 11 constructions its high is 10 and the presets are 0, 5 and 10.
    TopicOptionRowView& row = view.rows.back();
    row.high = count - 1;
    row.presets.value[kTopicEasy] = 0;
    row.presets.value[kTopicMedium] = count / 2;
    row.presets.value[kTopicHard] = count - 1;
    return view;
}

int MConstructionGenerator::chosenConstruction() const
{
    return qBound(0, m_options->construction, m_options->constructionCount() - 1);
}

bool MConstructionGenerator::workShown() const
{
    return m_options->showWork != 0;
}

void MConstructionGenerator::diagramLimits(int diagramSize, double& width, double& heightLimit)
{
    static const double widths[3] = {2880, 4320, 7200};
    static const double heights[3] = {3600, 5040, 10080};
    const int size = qBound(0, diagramSize, 2);
    width = widths[size];
    heightLimit = heights[size];
}

bool MConstructionGenerator::scaleToDiagramSize(int diagramSize, MShape* work, MShape* answer,
                                                MShape* extra)
{
    scaleTogether(diagramSize, work, answer, extra);
    const bool taller = tallerThanDiagram(diagramSize, *work, *answer, extra);
    openHiddenWork(work, extra);
    return taller;
}

// The factor comes from the width of all the shapes laid together, hidden work included, so they
// keep their places relative to each other. At size 0 a joint width of 1440 gives 2880 / 1440 = 2.
// Height plays no part here; tallerThanDiagram tests it afterwards.
void MConstructionGenerator::scaleTogether(int diagramSize, MShape* work, MShape* answer,
                                           MShape* extra)
{
    double width = 0, heightLimit = 0;
    diagramLimits(diagramSize, width, heightLimit);
    MShape combined(*work);
    combined.appendCopies(*answer);
    if (extra)
        combined.appendCopies(*extra);
    const int combinedWidth = combined.size().width();
    // Avoids a division by zero; the shapes stay as they are, and tallerThanDiagram then turns the
    // attempt down.
    if (combinedWidth <= 0)
        return;
    const double factor = width / combinedWidth;
    work->scale(factor);
    answer->scale(factor);
    if (extra)
        extra->scale(factor);
}

bool MConstructionGenerator::tallerThanDiagram(int diagramSize, const MShape& work,
                                               const MShape& answer, const MShape* extra)
{
    double width = 0, heightLimit = 0;
    diagramLimits(diagramSize, width, heightLimit);
    MShape combined(work);
    combined.appendCopies(answer);
    if (extra)
        combined.appendCopies(*extra);
    // A figure without width was not scaled: another attempt is wanted.
    return combined.size().width() <= 0 || combined.size().height() > heightLimit;
}

// Puts white dots on two opposite corners of the hidden work's bounds, so that the work shape
// spans the room that work takes up although it is not drawn. Without extra, or when it has no
// bounds, nothing is added.
void MConstructionGenerator::openHiddenWork(MShape* work, const MShape* extra)
{
    int left = 0, right = 0, top = 0, bottom = 0;
    if (extra && extra->bounds(0, 0, left, right, top, bottom, false)) {
        const MPoint corners[2] = {MPoint(right, top), MPoint(left, bottom)};
        // Inserted at the front: (left, bottom) ends up first.
        for (const MPoint& corner : corners) {
            auto* dot = new MPointElement(corner, CString());
            dot->style().setWidth(1);
            dot->style().setColor(MFigureColours::White, 255);
            work->insertElement(0, dot);
        }
    }
}

// The default moves nothing and says so with false, which ends the loop of answerKeyFigure after
// its first pass.
bool MConstructionGenerator::keepRoomAfterScaling(MShape&, MShape&, MShape*) const
{
    return false;
}

// Works on copies, so the question's own shapes keep their diagram size. Work and answer are
// scaled separately but by the same factor, because keepRoomAfterScaling needs them as two shapes.
MShape MConstructionGenerator::answerKeyFigure(const MShape& work, const MShape& answer) const
{
    MShape keyWork(work);
    MShape keyAnswer(answer);
    auto together = [&] {
        MShape key(keyWork);
        key.appendCopies(keyAnswer);
        return key;
    };
    // Each keeping of room may widen the figure past the size again; the next shrinking takes
    // that back, and the room then kept is smaller still.
    for (int pass = 0; pass < kKeyFitPasses; ++pass) {
        // The steps of shrinkToFit (0, size, size) on the two together.
        QSize current = together().size();
        bool shrunk = false;
        if (kAnswerKeySize < current.height() && current.height() > 0) {
            const double factor = kAnswerKeySize / current.height();
            keyWork.scale(factor);
            keyAnswer.scale(factor);
            // Measured again, so that the width test sees the figure as the height step left it
            // and does not shrink it more than needed.
            current = together().size();
            shrunk = true;
        }
        if (kAnswerKeySize < current.width() && current.width() > 0) {
            const double factor = kAnswerKeySize / current.width();
            keyWork.scale(factor);
            keyAnswer.scale(factor);
            shrunk = true;
        }
        if (!shrunk || !keepRoomAfterScaling(keyWork, keyAnswer, nullptr))
            break;
    }
    return together();
}

// Construction work is recognised by its style alone: what buildFigures draws in one of these
// three styles goes from the answer to extra, which is created here if null and then belongs to
// the caller.
void MConstructionGenerator::hideWorkUnlessShown(MShape* answer, MShape*& extra) const
{
    if (workShown() || !answer)
        return;
    if (!extra)
        extra = new MShape("");
    for (const MElementStyle& style :
         {MElementStyle::arcStyle(), MElementStyle::workStyle(), wideWorkStyle()})
        answer->extractElementsWithStyle(style, extra);
}

// A placeholder: an equilateral triangle of side 1000 and, as the answer, a copy with the
// segments joining the midpoints of its sides in red.
void MConstructionGenerator::buildFigures(MShape*& work, MShape*& answer, MShape*& extra,
                                          CString& directions, CString& title)
{
    directions = "Draw a cool shape.";
    title = "Derived Class Not Created";
    MTriangle triangle(1000, 1000, 1000, 1, CString());
    work = new MShape(triangle);
    auto* drawn = new MTriangle(triangle);
    const MPoint m1 = drawn->side1()->midpoint();
    const MPoint m2 = drawn->side2()->midpoint();
    const MPoint m3 = drawn->side3()->midpoint();
    for (const auto& ends :
         {std::make_pair(m1, m2), std::make_pair(m2, m3), std::make_pair(m3, m1)}) {
        auto* joining = new MLineSegment(ends.first, ends.second, CString());
        joining->setStyle(MElementStyle(kPlaceholderRed, 10, 0));
        drawn->addElement(joining);
    }
    // The sides already stand in work; taking them out of the answer keeps them from being drawn
    // twice where the two are laid together.
    drawn->removeMatchingElements(*work);
    answer = drawn;
    hideWorkUnlessShown(answer, extra);
}

// Builds until the figure fits the diagram size (the last attempt is used when none does),
// then: identity (topic code, construction, the given figure's shape signature), the topic's
// texts, an empty statement, the answer key's figure as choice 0, and the two shapes.
MQuestion* MConstructionGenerator::makeQuestion()
{
    const int chosen = chosenConstruction();
    const int size = m_options->diagramSize;
    MAttemptBudget budget(kFitAttempts);
    Attempt attempt;
    CString directions, title;
    qint32 signature = 0;
    bool built = false;
    while (budget.spend()) {
        attempt = Attempt();
        directions = CString();
        title = CString();
        MShape* work = nullptr;
        MShape* answer = nullptr;
        MShape* extra = nullptr;
        buildFigures(work, answer, extra, directions, title);
        // Ownership is taken before the null test, so a half-built attempt is freed too.
        attempt.work.reset(work);
        attempt.answer.reset(answer);
        attempt.extra.reset(extra);
        if (!work || !answer)
            continue;
        // Taken from the figure as built, before scaling, room keeping and the white dots can
        // enter the question's identity.
        signature = attempt.work->normalizedSignature(true);
        built = true;
        scaleTogether(size, work, answer, extra);
        keepRoomAfterScaling(*work, *answer, extra);
        // Measured only now, since keeping room may have changed the height. The dots follow last
        // because they mark where the hidden work finally lies.
        const bool taller = tallerThanDiagram(size, *work, *answer, extra);
        openHiddenWork(work, extra);
        if (!taller)
            break;
    }
    if (!built || !attempt.work || !attempt.answer)
        return nullptr;
    // The hidden work is no longer needed: the dots in work hold its place.
    attempt.extra.reset();

    const qint32 ids[6] = {chosen, signature, 0, 0, 0, 0};
    std::unique_ptr<MExpQuestion> question = startTopicQuestion(*this, 0, m_topicCode, ids);
    setTopicDirections(directions);
    question->setPrompt(promptFromDirections(directions).text());
    setDescription(title);

    // Must come before the release calls below, which empty the attempt's pointers.
    const MShape keyFigure = answerKeyFigure(*attempt.work, *attempt.answer);
    setStatementAndAnswer(*question, MMathList(), MMathList(MMathObject(keyFigure)));

    question->takeWorkShape(attempt.work.release());
    question->takeAnswerShape(attempt.answer.release());
    question->setAlwaysShowWorkShape(1);
    if (m_options->tightSpacing == 1)
        storeSpaceTrailing(kTightSpaceTrailing);
    return finishTopicQuestion(*this, std::move(question), TopicTrailingSpace::FromSet);
}
