// The graphing-lines and writing-linear-equations topics: saved options, presets and the
// dialogs' rules, the statements and identity values, the figures, and the pairs of given and
// form that no question may be built from. Their answers are checked from what each question
// shows by the topic checker (TopicCheck, GraphLineCheck).
#include "MGraphLineGenerator.h"
#include "MGraphLineOptions.h"
#include "MLinearEquationsGenerator.h"
#include "MLinearEquationsOptions.h"
#include "TopicTestSupport.h"

#include "MEquation.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MLinearEquation.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MOrderedPair.h"
#include "MPolyLine.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The same names serve to create a set and to label the saved data loaded into it, so the two
// match.
const char kGraph[] = "MGraphLineGenerator";
const char kWrite[] = "MLinearEquationsGenerator";

// Widgets are looked up by object name, and findChild returns null when none matches. Callers use
// the result straight away, so the name must exist in that topic's dialog.
QAbstractButton* button(MGenerator& set, const char* name)
{
    return set.optionsDialog()->findChild<QAbstractButton*>(QString::fromLatin1(name));
}

// A missing item or one that is not plain text gives an empty string, so a statement of the wrong
// shape fails a comparison instead of dereferencing null.
CString textItem(const MMathList& list, int index)
{
    const MMathObject* item = list.itemAt(index);
    return item && item->plainText() ? *item->plainText() : CString();
}

// The colours of the plotted curves of a plane, in order.
std::vector<int> curveColours(const MShape& shape)
{
    // Only direct elements named "Curve" are collected; the cast yields null for elements that are
    // not shapes, and these are skipped. An empty result therefore means that no line is plotted
    // at the top level of the plane.
    std::vector<int> colours;
    for (int i = 0; i < shape.count(); ++i) {
        const auto* inner = dynamic_cast<const MShape*>(shape.elementAt(i));
        if (inner && inner->name() == CString("Curve"))
            colours.push_back(inner->style().colorRef());
    }
    return colours;
}

TEST(GraphLineTopics, SavedOptionsPresetsAndTheAnswerFormat)
{
    // In both topics the second value is the multiple choice flag, but the given type is the
    // fourth value for graphing and the third for writing. A row must follow the order of its own
    // topic.
    const struct
    {
        const char* className;
        std::initializer_list<qint32> defaults;
        std::initializer_list<qint32> presets[3];
    } cases[] = {
        // version, multiple choice, provide a graph, given type
        {kGraph, {1, 0, 1, 1}, {{1, 0, 1, 0}, {1, 0, 1, 2}, {1, 0, 1, 3}}},
        // version, multiple choice, given type, answer form
        {kWrite, {1, 0, 0, 1}, {{1, 0, 1, 1}, {1, 0, 6, 1}, {1, 0, 9, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        std::unique_ptr<MGenerator> set = makeTopicSet(c.className);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(topicInts(c.defaults), set->optionsData());
        // Each preset is applied to a newly made set, so the first set still holds its defaults
        // for the answer format checks further down.
        const TopicStart presets[3] = {TopicStart::Easy, TopicStart::Medium, TopicStart::Hard};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(topicInts(c.presets[i]), makeTopicSet(c.className, presets[i])->optionsData())
                << i;

        // The hard preset is used for the round trip because its given type differs from the
        // default in both topics. A load that did nothing would leave the copy at its defaults and
        // fail.
        std::unique_ptr<MGenerator> hard = makeTopicSet(c.className, TopicStart::Hard, 8);
        std::unique_ptr<MGenerator> copy = makeTopicSet(c.className);
        loadBytes(*copy, savedBytes(*hard));
        EXPECT_EQ(hard->optionsData(), copy->optionsData());

        std::unique_ptr<MGenerator> future = makeTopicSet(c.className);
        EXPECT_THROW(loadBytes(*future, savedTopicWith(c.className, topicInts({2, 1, 1, 1}))),
                     MLoadingFutureVersionException);
        // The version is valid here but only two of the four values follow, so the load has to
        // fail for running out of data and not for its version.
        std::unique_ptr<MGenerator> cut = makeTopicSet(c.className);
        EXPECT_THROW(loadBytes(*cut, savedTopicWith(c.className, topicInts({1, 1}))),
                     MArchiveException);

        // Format 10 is not accepted: the call returns 0 and must leave the options as they were.
        // Formats 8, multiple choice, and 9, free response, return 1.
        EXPECT_EQ(0, set->setAnswerFormat(10));
        EXPECT_EQ(topicInts(c.defaults), set->optionsData());
        EXPECT_EQ(1, set->setAnswerFormat(8));
        threadSrand(3);
        std::unique_ptr<MQuestion> multiple(set->generateQuestion());
        ASSERT_NE(multiple, nullptr);
        EXPECT_EQ(8, multiple->answerFormat());
        // The options are stored as bytes, four to a value, so offset 4 is the first byte of the
        // second value, the multiple choice flag. It reads 1 because the low byte comes first.
        EXPECT_EQ(1, set->optionsData().at(4));
        // The same set is switched back, so its next question must follow the new format and keep
        // nothing from the multiple choice one.
        EXPECT_EQ(1, set->setAnswerFormat(9));
        std::unique_ptr<MQuestion> free(set->generateQuestion());
        ASSERT_NE(free, nullptr);
        EXPECT_EQ(9, free->answerFormat());
    }
}

TEST(GraphLineTopic, StatementsAndIdentityValuesOfEachGivenType)
{
    // x-intercept 3 and y-intercept -2 make 2x - 3y = 6.
    EXPECT_TRUE(MLinearEquation(MOrderedPair(MExpression(3), MExpression(0)),
                                MOrderedPair(MExpression(0), MExpression(-2))) ==
                MLinearEquation(2, -3, 6));
    for (quint32 seed = 1; seed <= 30; ++seed) {
        threadSrand(seed);
        MMathList statement;
        qint32 ids[6] = {};
        const MLinearEquation line = MGraphLineGenerator::makeLineStatement(0, statement, ids);
        // Items 2 and 6 hold the two intercept values, with the fixed texts at 1, 3 and 5 around
        // them. The reads below rely on these positions.
        ASSERT_EQ(7, statement.count());
        EXPECT_EQ(CString("-intercept = "), textItem(statement, 1));
        EXPECT_EQ(CString(", "), textItem(statement, 3));
        EXPECT_EQ(CString("-intercept = "), textItem(statement, 5));
        int p = 0, q = 0;
        ASSERT_TRUE(statement.itemAt(2)->expression()->getInteger(p));
        ASSERT_TRUE(statement.itemAt(6)->expression()->getInteger(q));
        // Neither intercept may be zero: a line through the origin has both intercepts at the same
        // point, which does not fix the line. The limit of 5 keeps both points inside a plane that
        // runs from -6 to 6.
        EXPECT_TRUE(p != 0 && q != 0 && std::abs(p) <= 5 && std::abs(q) <= 5);
        // The identity of an intercepts statement starts with 1, followed by the intercepts times
        // 1000, so an x-intercept of 3 is stored as 3000.
        EXPECT_EQ(1, ids[0]);
        EXPECT_EQ(1000 * p, ids[1]);
        EXPECT_EQ(1000 * q, ids[2]);
        EXPECT_EQ(line.c(), line.a() * p);
        EXPECT_EQ(line.c(), line.b() * q);

        for (int type = 1; type <= 3; ++type) {
            qint32 equationIds[6] = {};
            const MLinearEquation given =
                MGraphLineGenerator::makeLineStatement(type, statement, equationIds);
            // The list still held the previous statement when it was passed in. A count of 1 shows
            // that the builder replaces the contents instead of appending to them.
            ASSERT_EQ(1, statement.count());
            ASSERT_NE(nullptr, statement.itemAt(0)->equation());
            // The three equation types share one identity layout: 2, then a, b and c, then zeros.
            // The type is not part of it, so one line written in two forms counts as the same
            // question.
            const qint32 expected[6] = {2, given.a(), given.b(), given.c(), 0, 0};
            for (int i = 0; i < 6; ++i)
                EXPECT_EQ(expected[i], equationIds[i]) << type;
        }
    }
}

TEST(GraphLineTopic, ProvideAGraphGivesTheBlankPlaneAndTheRedAnswerOverIt)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kGraph, TopicStart::Defaults, 9);
    threadSrand(11);
    std::unique_ptr<MQuestion> made(set->generateQuestion());
    auto* question = dynamic_cast<MExpQuestion*>(made.get());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(CString("Graph: "), question->prompt());
    const auto* work = dynamic_cast<const MGeometryGraph*>(question->workShape());
    const auto* answer = dynamic_cast<const MGeometryGraph*>(question->answerShape());
    ASSERT_NE(work, nullptr);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(2880, work->plotWidth());
    EXPECT_EQ(-6, work->xMin());
    EXPECT_EQ(6, work->yMax());
    // The plane handed to the student must carry the grid without the line, since a curve here
    // would show the answer.
    EXPECT_TRUE(curveColours(*work).empty());
    // Nothing but the red line on the answer plane.
    EXPECT_EQ(1, answer->count());
    // Colours are stored with blue in the high byte and red in the low one, so 0x0000FF is red and
    // 0xFF0000, used in other tests, is blue.
    EXPECT_EQ(std::vector<int>{0x0000FF}, curveColours(*answer));

    auto* typed = static_cast<MGraphLineGenerator*>(set.get());
    // The option is changed in the dialog's copy, and the next question from the same set must
    // already follow it. Without planes the question carries the sketch space instead, as room for
    // the student's own drawing.
    typed->typedOptions()->giveGraph = 0;
    std::unique_ptr<MQuestion> bare(set->generateQuestion());
    auto* plain = dynamic_cast<MExpQuestion*>(bare.get());
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(nullptr, plain->workShape());
    EXPECT_EQ(nullptr, plain->answerShape());
    EXPECT_EQ(MGraphLineGenerator::kSketchSpaceTrailing, plain->spaceTrailing());
}

TEST(GraphLineTopic, MultipleChoiceShowsFiveBlueLinesOnSmallPlanes)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kGraph, TopicStart::Hard, 8);
    for (const auto& question : makeTopicQuestions(*set, 6, 21)) {
        ASSERT_NE(question, nullptr);
        EXPECT_TRUE(
            topicQuestionShapeFaults(*question, MGraphLineGenerator::kTopicCode, 8).isEmpty());
        for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
            MMathList choice;
            question->getChoice(i, choice);
            ASSERT_EQ(1, choice.count());
            // Each choice is a single item holding a plane. These are 1872 high, against a width
            // of 2880 for the free response plane.
            const auto* plane = dynamic_cast<const MGeometryGraph*>(choice.itemAt(0)->shape());
            ASSERT_NE(plane, nullptr) << i;
            EXPECT_EQ(1872, plane->plotHeight());
            // Every choice, including the right one, has exactly one line in the same blue, so
            // colour cannot point to the answer.
            EXPECT_EQ(std::vector<int>{0xFF0000}, curveColours(*plane));
        }
    }
}

// The small planes of the choices and the plane a line is given on: no two of their labels
// overlap.
TEST(GraphLineTopics, PlaneLabelsStandApart)
{
    // The line is x - y = 0, the diagonal through the origin. The plane comes back as a raw
    // pointer, and the unique_ptr takes over deleting it.
    std::unique_ptr<MGeometryGraph> choice(
        MGraphLineGenerator::makeChoiceGraph(MLinearEquation(1, -1, 0)));
    EXPECT_FALSE(choice->labelsOverlap(0, false));
    std::unique_ptr<MGeometryGraph> given(
        MLinearEquation(1, -1, 0).makeGraph(-5, 5, -5, 5, 2160, 2160, true, true, true, true, 0));
    EXPECT_FALSE(given->labelsOverlap(0, false));
}

TEST(LinearEquationsTopic, DefaultTextsNameTheGivenAndTheForm)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kWrite);
    // The description is read before a question is made, while it is still the general topic name.
    // Generating one changes it to name the form and the given, which is checked further down.
    EXPECT_EQ(CString("Writing Linear Equations"), set->description());
    threadSrand(2);
    std::unique_ptr<MQuestion> made(set->generateQuestion());
    auto* question = dynamic_cast<MExpQuestion*>(made.get());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(CString("Write the slope-intercept form equation of: "), question->prompt());
    EXPECT_EQ(CString("Write the slope-intercept form of the equation of each line."),
              set->topicDirections());
    // Title-cased by the framework when a set is generated.
    EXPECT_EQ(
        0, set->description().compareCaseInsensitive("Writing Slope-Intercept Form Given a Graph"));
    const MMathList statement = question->statement();
    ASSERT_EQ(1, statement.count());
    const auto* plane = dynamic_cast<const MGeometryGraph*>(statement.itemAt(0)->shape());
    ASSERT_NE(plane, nullptr);
    // This is the same size as the second plane tested for overlapping labels, so a change to one
    // should be carried over to the other.
    EXPECT_EQ(2160, plane->plotWidth());
    EXPECT_EQ(std::vector<int>{0xFF0000}, curveColours(*plane));
    EXPECT_EQ(444, question->idConst(0));
    EXPECT_EQ(0, question->idConst(1));
}

// Stored pairs of given and form that the dialog never offers are moved as its rules move them,
// and no question is ever made from such a pair.
TEST(LinearEquationsTopic, LoadedPairsTheDialogNeverOffersAreMoved)
{
    // The loops cover all 30 pairs of ten givens and three forms. The form is moved and the given
    // stays as stored.
    for (int given = 0; given < 10; ++given) {
        for (int form = 0; form < 3; ++form) {
            SCOPED_TRACE(::testing::Message() << "given " << given << " form " << form);
            int expected = form;
            // Point-slope form, 2, needs a given that shows a point, and only 1 and 6 to 9 do. The
            // moves run in this order because one can lead to the next: given 3 with form 2 first
            // becomes form 1, which would repeat the given slope-intercept equation, and so ends
            // as form 0. Given 2 with form 0 goes the other way, to form 1.
            const bool shownPoint = given == 1 || given >= 6;
            if (expected == 2 && !shownPoint)
                expected = 1;
            if (expected == 1 && given == 3)
                expected = 0;
            if (expected == 0 && given == 2)
                expected = 1;
            std::unique_ptr<MGenerator> set = makeTopicSet(kWrite);
            loadBytes(*set, savedTopicWith(kWrite, topicInts({1, 0, given, form})));
            EXPECT_EQ(topicInts({1, 0, given, expected}), set->optionsData());
            auto* typed = static_cast<MLinearEquationsGenerator*>(set.get());
            EXPECT_EQ(expected, typed->typedOptions()->answerForm);
            // The formula gives every pair its own seed from 1 to 30, so a failing pair can be
            // reproduced alone.
            threadSrand(quint32(given * 3 + form + 1));
            std::unique_ptr<MQuestion> question(set->generateQuestion());
            ASSERT_NE(question, nullptr);
            // The prompt must mention point-slope exactly when the corrected form is 2, which
            // shows that the question uses the moved form and not the stored one.
            EXPECT_EQ(expected == 2, question->prompt().indexOf("point-slope") >= 0);
        }
    }
    // Straight into the dialog's copy, past its rules: the question still moves the form.
    std::unique_ptr<MGenerator> set = makeTopicSet(kWrite);
    auto* typed = static_cast<MLinearEquationsGenerator*>(set.get());
    // Given 5 shows no point, so form 2 has to fall back to slope-intercept form even though
    // neither loading nor the dialog's rules have touched the pair.
    typed->typedOptions()->givenType = 5;
    typed->typedOptions()->answerForm = 2;
    threadSrand(4);
    std::unique_ptr<MQuestion> question(set->generateQuestion());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(CString("Write the slope-intercept form of the equation of: "), question->prompt());
}

TEST(LinearEquationsTopic, TheDialogKeepsThePairAnswerable)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kWrite);
    MQueryOptions* dialog = set->optionsDialog();
    auto* typed = static_cast<MLinearEquationsGenerator*>(set.get());
    // With slope-intercept form chosen the given slope-intercept equation is disabled, so the
    // pair comes from the fields: the form moves to standard form.
    typed->givenType = 3;
    typed->answerForm = 1;
    // The order matters: the set's fields are copied to the dialog, updateData(false) carries them
    // on to the widgets, and only then does optionsChanged apply the rules to what the widgets
    // show.
    set->optionsToDialog();
    dialog->updateData(false);
    dialog->optionsChanged();
    EXPECT_EQ(0, typed->typedOptions()->answerForm);
    EXPECT_TRUE(button(*set, "IDC_STANDARDFORM")->isChecked());
    // Two rules are at work. Slope-intercept form is disabled because it would repeat the given
    // equation, and point-slope form because that given shows no point. With standard form now
    // chosen, the standard equation is in turn disabled as a given.
    EXPECT_FALSE(button(*set, "IDC_SLOPEINTERCEPT")->isEnabled());
    EXPECT_FALSE(button(*set, "IDC_POINTSLOPEFORM")->isEnabled());
    EXPECT_FALSE(button(*set, "IDC_STANDARD")->isEnabled());
    EXPECT_TRUE(button(*set, "IDC_SIFORM")->isChecked());

    // The given has to be clicked first. Point-slope form is disabled until a given with a point
    // is selected, and click() does nothing on a disabled button.
    button(*set, "IDC_POINTANDSLOPE")->click();
    button(*set, "IDC_POINTSLOPEFORM")->click();
    for (const char* name :
         {"IDC_GRAPH", "IDC_STANDARD", "IDC_SIFORM", "IDC_POINTSLOPE", "IDC_ANY"})
        EXPECT_FALSE(button(*set, name)->isEnabled()) << name;
    for (const char* name : {"IDC_SLOPEANDINTERCEPT", "IDC_POINTANDSLOPE", "IDC_TWOPOINTS",
                             "IDC_POINTPARALLEL", "IDC_POINTPERP"})
        EXPECT_TRUE(button(*set, name)->isEnabled()) << name;

    // Fields the widgets cannot hold move on the first change.
    typed->givenType = 0;
    typed->answerForm = 2;
    set->optionsToDialog();
    dialog->updateData(false);
    dialog->optionsChanged();
    // A graph, given 0, shows no point, so point-slope form moves to slope-intercept form.
    EXPECT_EQ(1, typed->typedOptions()->answerForm);
    EXPECT_TRUE(button(*set, "IDC_SLOPEINTERCEPT")->isChecked());

    // Hard must take effect from whatever state the earlier steps left: here it replaces both the
    // given and the form, matching the preset's stored values 9 and 0.
    button(*set, "hard")->click();
    EXPECT_TRUE(button(*set, "IDC_POINTPERP")->isChecked());
    EXPECT_TRUE(button(*set, "IDC_STANDARDFORM")->isChecked());
}

TEST(GraphLineTopic, EasyPresetLeavesProvideAGraphAlone)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kGraph);
    set->optionsToDialog();
    set->optionsDialog()->updateData(false);
    // The box starts out checked, so one click clears it. The assertion after it guards the test,
    // because a box that was still checked would make the later checks meaningless.
    button(*set, "IDC_PROVIDEGRAPH")->click();
    ASSERT_FALSE(button(*set, "IDC_PROVIDEGRAPH")->isChecked());
    // The preset table cannot show this rule, since a new set already has the graph option on.
    // Only a box cleared beforehand tells whether Easy leaves it alone or sets it again.
    button(*set, "easy")->click();
    EXPECT_TRUE(button(*set, "IDC_INTERCEPTS")->isChecked());
    EXPECT_FALSE(button(*set, "IDC_PROVIDEGRAPH")->isChecked());
    EXPECT_EQ(0, static_cast<MGraphLineGenerator*>(set.get())->typedOptions()->giveGraph);
}

TEST(GraphLineTopics, EveryOptionCombinationMakesValidQuestions)
{
    for (int format : {8, 9}) {
        // The range goes one step past each end of the valid givens 0 to 3, so stored values that
        // are out of range are tried as well.
        for (int given = -1; given <= 4; ++given) {
            for (int graph = 0; graph < 2; ++graph) {
                std::unique_ptr<MGenerator> set =
                    makeTopicSet(kGraph, TopicStart::Defaults, format);
                // Loading replaces the options the set was made with, so the stored multiple
                // choice flag has to agree with the format, or the shape check would expect the
                // wrong kind of question.
                loadBytes(*set, savedTopicWith(kGraph, topicInts({1, format == 8, graph, given})));
                // The offset keeps the seed positive when the cast to unsigned is made: a given of
                // -1 becomes 8.
                for (const auto& question : makeTopicQuestions(*set, 2, quint32(given + 9))) {
                    ASSERT_NE(question, nullptr);
                    EXPECT_TRUE(
                        topicQuestionShapeFaults(*question, MGraphLineGenerator::kTopicCode, format)
                            .isEmpty());
                }
            }
        }
        // Here too both values run past their valid ranges, 0 to 9 for the given and 0 to 2 for
        // the form. That makes 12 by 5, or 60 pairs for each answer format, including those the
        // dialog would refuse.
        for (int given = -1; given <= 10; ++given) {
            for (int form = -1; form <= 3; ++form) {
                std::unique_ptr<MGenerator> set =
                    makeTopicSet(kWrite, TopicStart::Defaults, format);
                loadBytes(*set, savedTopicWith(kWrite, topicInts({1, format == 8, given, form})));
                for (const auto& question :
                     makeTopicQuestions(*set, 2, quint32(given + form + 20))) {
                    ASSERT_NE(question, nullptr);
                    EXPECT_TRUE(topicQuestionShapeFaults(
                                    *question, MLinearEquationsGenerator::kTopicCode, format)
                                    .isEmpty());
                }
            }
        }
    }
}

} // namespace
