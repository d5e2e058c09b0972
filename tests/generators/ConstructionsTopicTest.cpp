// The construction worksheet framework: the four saved options in their order, their clamping,
// the presets by the number of constructions, the one answer format, the fit to the diagram size,
// "Show work" taking the work out of the answer without moving the figure, tight spacing and the
// questions' identities.
#include "MConstructAngleBisectorGenerator.h"
#include "MConstructLineSegmentsGenerator.h"
#include "MConstructPerpBisectorGenerator.h"
#include "MConstructionGenerator.h"
#include "TopicTestSupport.h"

#include "MElementStyle.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "WideWorkStyle.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

constexpr double kDotRoom = 60;
const char kLineSegments[] = "MConstructLineSegmentsGenerator";
const char kPerpBisector[] = "MConstructPerpBisectorGenerator";
const char kAngleBisector[] = "MConstructAngleBisectorGenerator";

MConstructionGenerator& constructionOf(MGenerator& set)
{
    return dynamic_cast<MConstructionGenerator&>(set);
}

// Elements of the shape whose style counts as work: arcs, dashed guides, construction dots.
int workElements(const MShape& shape)
{
    int count = 0;
    std::function<void(const MShape&)> walk = [&](const MShape& inner) {
        for (int i = 0; i < inner.count(); ++i) {
            const MGeometryElement* element = inner.elementAt(i);
            if (auto* nested = dynamic_cast<const MShape*>(element)) {
                walk(*nested);
                continue;
            }
            for (const MElementStyle& style :
                 {MElementStyle::arcStyle(), MElementStyle::workStyle(), wideWorkStyle()})
                count += element->style().isEqual(style) ? 1 : 0;
        }
    };
    walk(shape);
    return count;
}

int whiteDots(const MShape& shape)
{
    int count = 0;
    for (int i = 0; i < shape.count(); ++i) {
        auto* dot = dynamic_cast<const MPointElement*>(shape.elementAt(i));
        count += dot && (dot->style().colorRef() & 0xFFFFFF) == 0xFFFFFF ? 1 : 0;
    }
    return count;
}

} // namespace

// int32 version 1, then tightSpacing, diagramSize, showWork, construction; a newer version is
// refused before anything is read; values outside their ranges keep their meaning where they
// have one and land in the topic's own range otherwise.
TEST(ConstructionsTopic, SavedOptionsInOrderAndClampedOnLoad)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kPerpBisector);
    auto& topic = constructionOf(*set);
    EXPECT_EQ(topicInts({1, 0, 1, 1, 0}), set->optionsData());

    const struct
    {
        std::initializer_list<qint32> stored;
        std::initializer_list<qint32> loaded;
    } cases[] = {
        {{1, 1, 2, 0, 3}, {1, 1, 2, 0, 3}},
        {{1, 1, 0, 1, 4}, {1, 1, 0, 1, 4}},
        // only 1 is tight; any value but 0 shows the work; an unknown size is the default
        {{1, 7, 9, -3, 2}, {1, 0, 1, 1, 2}},
        // five constructions: 0 .. 4
        {{1, 0, 1, 1, 5}, {1, 0, 1, 1, 4}},
        {{1, 0, 1, 1, -1}, {1, 0, 1, 1, 0}},
    };
    for (const auto& c : cases) {
        loadBytes(*set, savedTopicWith(kPerpBisector, topicInts(c.stored)));
        EXPECT_EQ(topicInts(c.loaded), set->optionsData());
        EXPECT_EQ(topic.construction, topic.constructionOptions()->construction);
    }
    // Twelve constructions take 11.
    std::unique_ptr<MGenerator> segments = makeTopicSet(kLineSegments);
    loadBytes(*segments, savedTopicWith(kLineSegments, topicInts({1, 0, 1, 1, 11})));
    EXPECT_EQ(topicInts({1, 0, 1, 1, 11}), segments->optionsData());

    const QByteArray before = set->optionsData();
    EXPECT_THROW(loadBytes(*set, savedTopicWith(kPerpBisector, topicInts({2, 0, 1, 1, 0}))),
                 MLoadingFutureVersionException);
    EXPECT_EQ(before, set->optionsData());
}

// Easy: medium size, work shown, the first construction; medium: the middle one (count / 2);
// hard: large, work hidden, the last.
TEST(ConstructionsTopic, PresetsFollowTheNumberOfConstructions)
{
    const struct
    {
        const char* className;
        int easy, medium, hard;
    } cases[] = {{kLineSegments, 0, 6, 11}, {kPerpBisector, 0, 2, 4}, {kAngleBisector, 0, 2, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        for (TopicStart start : {TopicStart::Easy, TopicStart::Medium, TopicStart::Hard}) {
            std::unique_ptr<MGenerator> set = makeTopicSet(c.className, start);
            const auto& topic = constructionOf(*set);
            const int wanted = start == TopicStart::Easy     ? c.easy
                               : start == TopicStart::Medium ? c.medium
                                                             : c.hard;
            EXPECT_EQ(wanted, topic.construction);
            EXPECT_EQ(start == TopicStart::Hard ? 2 : 1, topic.diagramSize);
            EXPECT_EQ(start == TopicStart::Hard ? 0 : 1, topic.showWork);
        }
    }
}

// Whatever format a construction set is asked for, its questions stay in free response, with an
// empty statement, the directions as prompt and the figure as the answer key's one choice.
TEST(ConstructionsTopic, QuestionsStayInFreeResponse)
{
    std::unique_ptr<MGenerator> set =
        makeTopicSet(kAngleBisector, TopicStart::Defaults, MQuestion::MultipleChoice);
    EXPECT_EQ(0, set->setAnswerFormat(MQuestion::MultipleChoice));
    std::unique_ptr<MExpQuestion> question = makeTopicQuestion(*set, 3);
    ASSERT_NE(nullptr, question);
    EXPECT_EQ(MQuestion::FreeResponse, question->answerFormat());
    EXPECT_EQ(405, question->idConst(0));
    EXPECT_EQ(0, question->statement().count());
    EXPECT_STREQ("Construct the bisector of each angle.", set->topicDirections().text());
    MMathList key;
    question->getChoice(question->answerIndex(), key);
    ASSERT_EQ(1, key.count());
    EXPECT_NE(nullptr, key.itemAt(0)->shape());
}

// With the work shown the answer keeps its arcs and the given figure gets no white dots; hidden,
// the answer has no work left and the given figure is held open by two white dots, so the drawn
// figure has the size and place it has with the work shown (the same draws make both).
TEST(ConstructionsTopic, HiddenWorkLeavesTheFigureInPlace)
{
    for (const char* className : {kLineSegments, kPerpBisector, kAngleBisector}) {
        SCOPED_TRACE(className);
        std::unique_ptr<MGenerator> set = makeTopicSet(className);
        auto& topic = constructionOf(*set);
        MConstructionOptions* dialog = topic.constructionOptions();
        for (int construction = 0; construction < dialog->constructionCount(); ++construction) {
            SCOPED_TRACE(construction);
            dialog->construction = construction;
            dialog->showWork = 1;
            std::unique_ptr<MExpQuestion> shown = makeTopicQuestion(*set, 11);
            dialog->showWork = 0;
            std::unique_ptr<MExpQuestion> hidden = makeTopicQuestion(*set, 11);
            ASSERT_TRUE(shown && hidden);
            EXPECT_LT(0, workElements(*shown->answerShape()));
            EXPECT_EQ(0, workElements(*hidden->answerShape()));

            MShape whole(*shown->workShape());
            whole.appendCopies(*shown->answerShape());
            const MRect all = whole.boundingRect(0, 0);
            // A topic's own white dots (a figure held open to a width) are in both.
            const int dots = whiteDots(*hidden->workShape()) - whiteDots(*shown->workShape());
            EXPECT_TRUE(dots == 0 || dots == 2) << dots;
            if (dots == 2) {
                MShape given(*hidden->workShape());
                given.appendCopies(*hidden->answerShape());
                const MRect held = given.boundingRect(0, 0);
                // Dots keep their size as the figure scales: a dot's radius apart at most.
                EXPECT_NEAR(all.left, held.left, kDotRoom);
                EXPECT_NEAR(all.right, held.right, kDotRoom);
                EXPECT_NEAR(all.top, held.top, kDotRoom);
                EXPECT_NEAR(all.bottom, held.bottom, kDotRoom);
            }
        }
    }
}

// Every figure is W wide; one taller than H asks for another attempt; the hidden work's corners
// become the two white dots at the front of the given figure.
TEST(ConstructionsTopic, FigureScaledToTheDiagramWidth)
{
    const struct
    {
        int size;
        double width, height;
        bool again;
    } cases[] = {
        {0, 100, 200, true},  // 2880 wide, 5760 high > 3600
        {0, 100, 120, false}, // 3456 <= 3600
        {1, 100, 117, true},  // 5054 > 5040
        {1, 100, 116, false}, // 5011
        {2, 100, 150, true},  // 10800 > 10080
        {2, 100, 130, false},
    };
    for (const auto& c : cases) {
        auto work = std::make_unique<MShape>("");
        work->addElement(new MLineSegment(0, 0, 10 * c.width - 1, 10 * c.height - 1, CString()));
        auto answer = std::make_unique<MShape>("");
        const bool again =
            MConstructionGenerator::scaleToDiagramSize(c.size, work.get(), answer.get(), nullptr);
        double w = 0, h = 0;
        MConstructionGenerator::diagramLimits(c.size, w, h);
        EXPECT_NEAR(w, work->size().width(), w / 500) << c.size;
        EXPECT_EQ(c.again, again) << c.size << " " << c.height;
    }

    auto work = std::make_unique<MShape>("");
    work->addElement(new MLineSegment(0, 0, 100, 0, CString()));
    auto answer = std::make_unique<MShape>("");
    auto extra = std::make_unique<MShape>("");
    extra->addElement(new MLineSegment(-50, -50, 150, 40, CString()));
    MConstructionGenerator::scaleToDiagramSize(0, work.get(), answer.get(), extra.get());
    ASSERT_EQ(3, work->count());
    auto* first = dynamic_cast<MPointElement*>(work->elementAt(0));
    auto* second = dynamic_cast<MPointElement*>(work->elementAt(1));
    ASSERT_TRUE(first && second);
    const MRect box = extra->boundingRect(0, 0);
    // MRect's top is the greatest y: the first dot at (least x, greatest y), the second at
    // (greatest x, least y).
    EXPECT_NEAR(box.left, first->location().x, 1);
    EXPECT_NEAR(box.top, first->location().y, 1);
    EXPECT_NEAR(box.right, second->location().x, 1);
    EXPECT_NEAR(box.bottom, second->location().y, 1);
    EXPECT_EQ(2, whiteDots(*work));
}

// A loaded tightSpacing of 1 brings the set's trailing space to 400 with the next question.
TEST(ConstructionsTopic, TightSpacingFromAFile)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kPerpBisector);
    std::unique_ptr<MExpQuestion> loose = makeTopicQuestion(*set, 5);
    EXPECT_EQ(480, loose->spaceTrailing());
    loadBytes(*set, savedTopicWith(kPerpBisector, topicInts({1, 1, 1, 1, 0})));
    std::unique_ptr<MExpQuestion> tight = makeTopicQuestion(*set, 5);
    EXPECT_EQ(400, set->spaceTrailing());
    EXPECT_EQ(400, tight->spaceTrailing());
}

// Two questions of the same construction whose given figures differ only in scale have the same
// identity; another construction gives another.
TEST(ConstructionsTopic, IdentityIsTheConstructionAndTheFiguresShape)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kPerpBisector);
    auto& topic = constructionOf(*set);
    MConstructionOptions* dialog = topic.constructionOptions();
    dialog->construction = MConstructPerpBisectorGenerator::kCircumcenter;
    dialog->diagramSize = 0;
    std::unique_ptr<MExpQuestion> small = makeTopicQuestion(*set, 21);
    dialog->diagramSize = 2;
    std::unique_ptr<MExpQuestion> large = makeTopicQuestion(*set, 21);
    ASSERT_TRUE(small && large);
    EXPECT_GT(large->workShape()->size().width(), 2 * small->workShape()->size().width());
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(small->idConst(i), large->idConst(i)) << i;
    EXPECT_EQ(MConstructPerpBisectorGenerator::kCircumcenter, small->idConst(1));
    dialog->construction = MConstructPerpBisectorGenerator::kCircumscribedCircle;
    std::unique_ptr<MExpQuestion> other = makeTopicQuestion(*set, 21);
    EXPECT_NE(small->idConst(1), other->idConst(1));
}
