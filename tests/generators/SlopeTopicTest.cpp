// The topic "Slope and lines": saved options, presets and the dialog's enabled controls, the
// texts and identity values of each way of giving the line, the choices made for a slope, and
// the graph. Its answers are checked from what each question shows by the topic checker.
#include "MSlopeGenerator.h"
#include "MSlopeOptions.h"
#include "TopicTestSupport.h"

#include "MAttemptBudget.h"
#include "MElementStyle.h"
#include "MEquation.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MOrderedPair.h"
#include "MPointElement.h"
#include "MShape.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

using V = MSlopeValues;

// Used in two ways: makeTopicSet builds a set from it, and savedTopicWith puts it into hand-made
// saved bytes. Both must name the same class, or the loading tests would feed a set bytes that
// belong to another topic.
const char kClass[] = "MSlopeGenerator";

QString choiceAt(const MExpQuestion& question, int index)
{
    return topicChoiceText(question, index);
}

// The point elements of a figure, children included.
void collectPoints(const MShape& shape, std::vector<const MPointElement*>& out)
{
    for (int i = 0; i < shape.count(); ++i) {
        // The point test comes first, and a shape is entered only when the element is no point, so
        // a point is gathered once, in depth-first order. The pointers are borrowed from the
        // figure, and out is appended to without being cleared.
        if (auto* point = dynamic_cast<const MPointElement*>(shape.elementAt(i)))
            out.push_back(point);
        else if (auto* inner = dynamic_cast<const MShape*>(shape.elementAt(i)))
            collectPoints(*inner, out);
    }
}

TEST(SlopeTopic, NewSetsSaveVersionOneAndTheirDefaultsInTheStoredOrder)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    ASSERT_NE(nullptr, set);
    // version, multiple choice, equation form, draw points, question type
    EXPECT_EQ(topicInts({1, 0, 1, 1, 0}), set->optionsData());
    // These texts are read before the set has made a question. The texts that depend on the
    // options are tested further down, after one has been made.
    EXPECT_EQ(CString("DIRECTIONS NOT SET"), set->topicDirections());
    EXPECT_EQ(CString("Finding Slope"), set->description());

    MSlopeGenerator changed;
    // The assignments are deliberately not in stored order: the question type is named first here
    // but saved last, so the list 1, 1, 2, 0, 3 shows the order of saving and not that of setting.
    setTopicOptions<V>(changed,
                       {{&V::questionKind, 3}, {&V::equationForm, 2}, {&V::drawPoints, 0}});
    // Answer format 8 is what turns the second stored value, multiple choice, from its default 0
    // to 1.
    changed.setAnswerFormat(8);
    EXPECT_EQ(topicInts({1, 1, 2, 0, 3}), changed.optionsData());
    std::unique_ptr<MSlopeGenerator> copy = roundTripped(changed);
    EXPECT_EQ(changed.optionsData(), copy->optionsData());
    // Equal bytes alone would not show that the loaded values reach the options object the dialog
    // works on, so one is also read there.
    EXPECT_EQ(3, copy->typedOptions()->questionKind);
}

TEST(SlopeTopic, NewerVersionsAreRefusedAndDamagedListsLoadIntoRange)
{
    std::unique_ptr<MGenerator> future = makeTopicSet(kClass);
    // Apart from the version, these are the default values, so the 2 in front is the only ground
    // for refusing them.
    EXPECT_THROW(loadBytes(*future, savedTopicWith(kClass, topicInts({2, 0, 1, 1, 0}))),
                 MLoadingFutureVersionException);
    std::unique_ptr<MGenerator> shortened = makeTopicSet(kClass);
    // Three values where five are stored: the list ends after the equation form, and loading must
    // throw instead of leaving the last two options at whatever they were.
    EXPECT_THROW(loadBytes(*shortened, savedTopicWith(kClass, topicInts({1, 0, 1}))),
                 MArchiveException);

    // A question type below 0 would make an empty question and a form above 2 print no
    // equation: both come back into range, and every question is whole.
    const struct
    {
        // Both lists start with the version. In the first row form 7 comes down to 2 and type -3
        // up to 0. In the second, version 0 is accepted and saved again as 1, multiple choice 5
        // becomes 1, form -1 becomes 0, draw points 9 becomes 1 and type 12 becomes 4.
        std::initializer_list<qint32> stored;
        std::initializer_list<qint32> normalised;
    } cases[] = {
        {{1, 0, 7, 1, -3}, {1, 0, 2, 1, 0}},
        {{0, 5, -1, 9, 12}, {1, 1, 0, 1, 4}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
        loadBytes(*set, savedTopicWith(kClass, topicInts(c.stored)));
        EXPECT_EQ(topicInts(c.normalised), set->optionsData());
        // Taking the options back from the dialog must change nothing, which shows that the
        // dialog's copy was brought into range too and not just the saved list.
        set->optionsFromDialog();
        EXPECT_EQ(topicInts(c.normalised), set->optionsData());
        for (const auto& question : makeTopicQuestions(*set, 4, 9)) {
            ASSERT_NE(nullptr, question);
            EXPECT_FALSE(question->hasInvalidPart());
            EXPECT_GT(question->statement().count(), 0);
        }
    }
}

TEST(SlopeTopic, PresetsSetOnlyTheirOptions)
{
    const struct
    {
        TopicStart preset;
        // Version first, then multiple choice, form, points, type. Against the defaults, Easy
        // differs only in type 2, Medium only in its cleared points, and Hard in form 2 and type
        // 4.
        std::initializer_list<qint32> options;
    } cases[] = {
        // from the defaults 1, 1, 0 (form, points, type), multiple choice kept at 1
        {TopicStart::Easy, {1, 1, 1, 1, 2}},
        {TopicStart::Medium, {1, 1, 1, 0, 0}},
        {TopicStart::Hard, {1, 1, 2, 1, 4}},
    };
    for (const auto& c : cases) {
        // A new set for each row, because a preset leaves some options alone and would otherwise
        // keep what the preset before it had set. Format 8 gives the multiple choice 1 that the
        // presets must not touch.
        std::unique_ptr<MGenerator> set = makeTopicSet(kClass, TopicStart::Defaults, 8);
        MQueryOptions* dialog = set->optionsDialog();
        if (c.preset == TopicStart::Easy)
            dialog->setEasyOptions();
        else if (c.preset == TopicStart::Medium)
            dialog->setMediumOptions();
        else
            dialog->setHardOptions();
        // The presets write to the dialog, so its values have to be brought into the set before
        // the saved list is read.
        set->optionsFromDialog();
        EXPECT_EQ(topicInts(c.options), set->optionsData()) << topicStartName(c.preset);
    }
}

TEST(SlopeTopic, TheDialogEnablesWhatTheWayOfGivingTheLineUses)
{
    MSlopeGenerator set;
    MSlopeOptions* dialog = set.typedOptions();
    ASSERT_NE(nullptr, dialog->form());
    // Gives null for an unknown name. The loop below asserts every name used in this test once, so
    // the later calls can use the result unchecked.
    auto button = [dialog](const char* name) {
        return dialog->findChild<QAbstractButton*>(QString::fromLatin1(name));
    };
    for (const char* name :
         {"IDC_STANDARDFORM", "IDC_SLOPEINTERCEPT", "IDC_RANDOM", "IDC_DRAWPOINTS", "IDC_GRAPH",
          "IDC_POINTS", "IDC_EQUATION", "IDC_PARALLEL", "IDC_PERPENDICULAR"})
        ASSERT_NE(nullptr, button(name)) << name;
    // The set's options reach the widgets before the dialog shows: slope-intercept form.
    dialog->updateData(false);
    EXPECT_TRUE(button("IDC_SLOPEINTERCEPT")->isChecked());
    EXPECT_TRUE(button("IDC_DRAWPOINTS")->isChecked());

    // In Qt, setChecked emits toggled but not clicked, so the test calls optionsChanged itself
    // after each change, as a click would lead to. That call also reads the widgets into the
    // dialog's values, which is why questionKind is already 1 on the next line.
    button("IDC_POINTS")->setChecked(true);
    dialog->optionsChanged();
    EXPECT_EQ(1, dialog->questionKind);
    for (const char* name :
         {"IDC_STANDARDFORM", "IDC_SLOPEINTERCEPT", "IDC_RANDOM", "IDC_DRAWPOINTS"})
        EXPECT_FALSE(button(name)->isEnabled()) << name;

    // A parallel or perpendicular question shows an equation and no graph: the forms come back to
    // life while the points box stays disabled.
    button("IDC_PERPENDICULAR")->setChecked(true);
    dialog->optionsChanged();
    EXPECT_FALSE(button("IDC_DRAWPOINTS")->isEnabled());
    EXPECT_TRUE(button("IDC_RANDOM")->isEnabled());
    button("IDC_RANDOM")->setChecked(true);
    dialog->optionsChanged();
    EXPECT_EQ(2, dialog->equationForm);

    // A graph: only the points box is live; the forms keep their choice while disabled.
    button("IDC_GRAPH")->setChecked(true);
    dialog->optionsChanged();
    EXPECT_TRUE(button("IDC_DRAWPOINTS")->isEnabled());
    EXPECT_FALSE(button("IDC_RANDOM")->isEnabled());
    EXPECT_TRUE(button("IDC_RANDOM")->isChecked());
    EXPECT_EQ(2, dialog->equationForm);

    // Medium leaves the box cleared and enabled.
    dialog->updateData(true);
    dialog->setMediumOptions();
    // The preset changes only the dialog's values, so they must go out to the widgets before
    // optionsChanged runs. In the other order it would read the still checked box and undo the
    // cleared points.
    dialog->updateData(false);
    dialog->optionsChanged();
    EXPECT_FALSE(button("IDC_DRAWPOINTS")->isChecked());
    EXPECT_TRUE(button("IDC_DRAWPOINTS")->isEnabled());
}

TEST(SlopeTopic, TextsOfEachWayOfGivingTheLine)
{
    // Every row fills all the columns, but the form shows in the texts only for types 2 to 4 and
    // the points only for type 0. The row for two points carries form 0 and points 1, and neither
    // appears in its description.
    const struct
    {
        int type;
        int form;
        int drawPoints;
        const char* prompt;
        const char* directions;
        const char* description;
    } cases[] = {
        {0, 1, 1, "Find the slope: ", "Find the slope of each line.",
         "Finding the Slope of a Line from a Graph with Points Labeled"},
        {0, 1, 0, "Find the slope: ", "Find the slope of each line.",
         "Finding the Slope of a Line from a Graph"},
        {1, 0, 1, "Find the slope of the line through the points: ",
         "Find the slope of the line through each pair of points.",
         "Finding Slope Given Two Points"},
        {2, 0, 1, "Find the slope of the line: ", "Find the slope of each line.",
         "Finding Slope from Standard Form"},
        {2, 1, 1, "Find the slope of the line: ", "Find the slope of each line.",
         "Finding Slope from Slope Intercept Form"},
        {2, 2, 1, "Find the slope of the line: ", "Find the slope of each line.",
         "Finding Slope from Any Equation"},
        {3, 0, 1, "Find the slope of a line parallel to: ",
         "Find the slope of a line parallel to each given line.",
         "Finding Slope from Parallel Line in Standard Form"},
        {3, 2, 1, "Find the slope of a line parallel to: ",
         "Find the slope of a line parallel to each given line.",
         "Finding Slope from Parallel Line as Any Equation"},
        {4, 1, 1, "Find the slope of a line perpendicular to: ",
         "Find the slope of a line perpendicular to each given line.",
         "Finding Slope from Perpendicular Line in Slope Intercept Form"},
    };
    for (const auto& c : cases) {
        MSlopeGenerator set;
        setTopicOptions<V>(set, {{&V::questionKind, c.type},
                                 {&V::equationForm, c.form},
                                 {&V::drawPoints, c.drawPoints}});
        // The question comes first: the prompt is its own, while the directions and description
        // are the set's and are read once it has been made.
        const auto questions = makeTopicQuestions(set, 1, 4);
        ASSERT_NE(nullptr, questions[0]);
        EXPECT_EQ(CString(c.prompt), questions[0]->prompt());
        EXPECT_EQ(CString(c.directions), set.topicDirections());
        EXPECT_EQ(CString(c.description), set.description());
        EXPECT_EQ(MSlopeGenerator::kTopicCode, questions[0]->idConst(0));
    }
}

TEST(SlopeTopic, IdentityValuesAreTheShownPointsOrTheLinesCoefficients)
{
    MSlopeGenerator points;
    setTopicOptions<V>(points, {{&V::questionKind, 1}, {&V::equationForm, 1}, {&V::drawPoints, 1}});
    for (const auto& question : makeTopicQuestions(points, 20, 11)) {
        ASSERT_NE(nullptr, question);
        const MMathList statement = question->statement();
        // The two pairs are items 0 and 2; the item between them is not looked at.
        ASSERT_EQ(3, statement.count());
        const MOrderedPair* p = statement.itemAt(0)->orderedPair();
        const MOrderedPair* q = statement.itemAt(2)->orderedPair();
        ASSERT_TRUE(p && q);
        const MExpression* shown[4] = {&p->x(), &p->y(), &q->x(), &q->y()};
        for (int i = 0; i < 4; ++i) {
            int value = 0;
            ASSERT_TRUE(shown[i]->getInteger(value));
            EXPECT_LE(std::abs(value), 20);
            // Coordinates are kept as thousandths, in the order x, y of the first point, then x, y
            // of the second: a shown -7 must be stored as -7000. They fill values 1 to 4, so 5 and
            // 6 stay 0.
            EXPECT_EQ(value * 1000, question->idConst(i + 1));
        }
        EXPECT_EQ(0, question->idConst(5));
        EXPECT_EQ(0, question->idConst(6));
    }
    // An equation question's identities are the line's A, B, C: its standard form reads
    // A x + B y = C, and the same line printed in another form keeps them.
    MSlopeGenerator standard;
    setTopicOptions<V>(standard,
                       {{&V::questionKind, 2}, {&V::equationForm, 0}, {&V::drawPoints, 1}});
    for (const auto& question : makeTopicQuestions(standard, 20, 21)) {
        ASSERT_NE(nullptr, question);
        const MMathList statement = question->statement();
        ASSERT_EQ(1, statement.count());
        const MEquation* equation = statement.itemAt(0)->equation();
        ASSERT_NE(nullptr, equation);
        // Unlike the point coordinates, the coefficients are compared as stored, with no factor of
        // 1000.
        const double a = question->idConst(1);
        const double b = question->idConst(2);
        const double c = question->idConst(3);
        EXPECT_TRUE(a != 0 || b != 0);
        // The first three points pin down C, A and B, and the fourth catches any term beyond them.
        // For 2x + 3y = 6, left minus right is -6 at (0, 0), -4 at (1, 0), -3 at (0, 1) and -11 at
        // (2, -3).
        for (const auto& xy : {std::pair<int, int>{0, 0}, {1, 0}, {0, 1}, {2, -3}}) {
            // Built again for each point, because substitute replaces the letters in the
            // expression itself.
            MExpression f = equation->leftSide() - equation->rightSide();
            f.substitute('x', MExpression(xy.first), 0);
            f.substitute('y', MExpression(xy.second), 0);
            double value = 0;
            ASSERT_TRUE(f.evaluate(value));
            EXPECT_DOUBLE_EQ(a * xy.first + b * xy.second - c, value);
        }
        EXPECT_EQ(0, question->idConst(4));
    }
}

MExpression slopeOf(const char* text)
{
    MExpression value(text);
    value.simplify(kSimplifyExpand);
    return value;
}

QStringList choicesFor(const MExpression& slope, int numChoices = 5)
{
    MExpQuestion question;
    question.setAnswerFormat(8);
    question.setNumChoices(numChoices);
    // The answer must stand in place 0 before setSlopeChoices adds the wrong ones. Nothing
    // shuffles here, so the tests can compare choices by position.
    question.setChoice(0, MSlopeGenerator::slopeChoice(slope), 1);
    MAttemptBudget budget;
    EXPECT_TRUE(MSlopeGenerator::setSlopeChoices(question, slope, budget));
    QStringList texts;
    for (int i = 0; i < 5; ++i)
        texts << topicChoiceText(question, i);
    return texts;
}

TEST(SlopeTopic, ChoicesOfASlopeBeforeTheShuffle)
{
    threadSrand(5);
    QStringList c = choicesFor(slopeOf("2/3"));
    // The answer, its negative, its reciprocal and the negative reciprocal, in that order. The
    // fifth choice is left out of the comparison because it is a random slope.
    EXPECT_EQ((QStringList{"2 / 3", "-2 / 3", "3 / 2", "-3 / 2"}), c.mid(0, 4));
    c = choicesFor(slopeOf("0"));
    // Zero is its own negative and has no reciprocal, so the usual wrong choices fail and
    // "Undefined" takes the second place.
    EXPECT_EQ((QStringList{"0", "Undefined"}), c.mid(0, 2));
    MExpression undefinedSlope = MExpression(1) / MExpression(0);
    undefinedSlope.simplify(kSimplifyExpand);
    // A vertical line's slope is an expression that is not legal. If 1 / 0 ever simplified to
    // something legal, the check after this would no longer test that case.
    ASSERT_FALSE(undefinedSlope.isLegal());
    c = choicesFor(undefinedSlope);
    EXPECT_EQ((QStringList{"Undefined", "0"}), c.mid(0, 2));
    // 1 and -1 come again as reciprocals and are refused; random slopes fill the rest.
    for (quint32 seed = 1; seed < 20; ++seed) {
        threadSrand(seed);
        c = choicesFor(slopeOf("1"));
        EXPECT_EQ((QStringList{"1", "-1"}), c.mid(0, 2));
        // A set drops repeats, so a size of 5 means that all five texts differ.
        EXPECT_EQ(5, QSet<QString>(c.begin(), c.end()).size()) << c.join(", ").toStdString();
        for (const QString& text : c.mid(2))
            EXPECT_TRUE(text != "1" && text != "-1" && !text.isEmpty());
    }
}

TEST(SlopeTopic, VerticalAndHorizontalLinesAnswerUndefinedAndZero)
{
    // Over many seeds every way of giving the line meets both special lines; the answer is
    // "Undefined" exactly when 0 is offered as a wrong choice, and 0 exactly with "Undefined".
    for (int type = 0; type < 5; ++type) {
        MSlopeGenerator set;
        setTopicOptions<V>(set,
                           {{&V::questionKind, type}, {&V::equationForm, 1}, {&V::drawPoints, 1}});
        // Without multiple choice there would be no five choices to read the answer and its
        // counterpart from.
        set.setAnswerFormat(8);
        int undefinedAnswers = 0;
        int zeroAnswers = 0;
        for (const auto& question : makeTopicQuestions(set, 200, quint32(30 + type))) {
            ASSERT_NE(nullptr, question);
            QStringList shown;
            for (int i = 0; i < 5; ++i)
                shown << choiceAt(*question, i);
            const QString answer = shown.at(question->answerIndex());
            if (answer == "Undefined") {
                ++undefinedAnswers;
                EXPECT_TRUE(shown.contains("0"));
            } else if (answer == "0") {
                ++zeroAnswers;
                EXPECT_TRUE(shown.contains("Undefined"));
            }
        }
        // The checks in the loop run only when a special line turns up. These counts keep the test
        // from passing because none of the 200 questions had one.
        EXPECT_GT(undefinedAnswers, 0) << type;
        EXPECT_GT(zeroAnswers, 0) << type;
    }
}

TEST(SlopeTopic, GraphsMarkTheirTwoPointsOnlyWhenAsked)
{
    for (int drawPoints : {0, 1}) {
        MSlopeGenerator set;
        setTopicOptions<V>(
            set, {{&V::questionKind, 0}, {&V::equationForm, 1}, {&V::drawPoints, drawPoints}});
        for (const auto& question : makeTopicQuestions(set, 10, 17)) {
            ASSERT_NE(nullptr, question);
            // Kept in a local because the graph and the points collected from it are pointers into
            // this list and must not outlive it.
            const MMathList statement = question->statement();
            ASSERT_EQ(1, statement.count());
            const MShape* graph = statement.itemAt(0)->shape();
            ASSERT_NE(nullptr, graph);
            std::vector<const MPointElement*> points;
            collectPoints(*graph, points);
            ASSERT_EQ(size_t(drawPoints ? 2 : 0), points.size());
            for (const MPointElement* point : points) {
                EXPECT_EQ(MSlopeGenerator::kLineColour, point->style().colorRef());
                EXPECT_EQ(255, point->style().color().alpha());
                // A plotted point's 72 made a quarter wider.
                EXPECT_EQ(90, point->style().width());
            }
        }
    }
}

// Form 2 makes the choice of equation form part of what the seed has to repeat. Two separate sets
// are used, so a difference would also show if questions depended on anything a set had kept from
// earlier ones.
TEST(SlopeTopic, SeededQuestionsRepeat)
{
    for (int type = 0; type < 5; ++type) {
        MSlopeGenerator a;
        MSlopeGenerator b;
        setTopicOptions<V>(a,
                           {{&V::questionKind, type}, {&V::equationForm, 2}, {&V::drawPoints, 1}});
        setTopicOptions<V>(b,
                           {{&V::questionKind, type}, {&V::equationForm, 2}, {&V::drawPoints, 1}});
        const auto first = makeTopicQuestions(a, 5, 77);
        const auto second = makeTopicQuestions(b, 5, 77);
        for (size_t i = 0; i < first.size(); ++i) {
            ASSERT_TRUE(first[i] && second[i]);
            // Comparing the saved bytes covers everything a question stores, not just its visible
            // texts.
            EXPECT_EQ(savedBytes(*first[i]), savedBytes(*second[i]));
        }
    }
}

} // namespace
