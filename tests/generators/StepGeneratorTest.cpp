// Step generators: the question built from a problem, its choices, restarts and their bounds.
#include "ApplicationPreferences.h"
#include "MDataExchange.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MModernGenerator.h"
#include "MPreferences.h"
#include "MTopicOptionsForm.h"
#include "MTopicOptionsOf.h"
#include "RandomNumbers.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace {

MMathList number(int n)
{
    return MMathList(MMathObject(MExpression(n)));
}

// Reads a position through its plain text, so choices are compared by what they print. A position
// that was never filled reads "0", which the tests with empty positions rely on; their problems
// and wrong answers therefore stay at 1 or above.
std::string choiceText(const MExpQuestion& question, int index)
{
    MMathList choice;
    question.getChoice(index, choice);
    return choice.plainText().text();
}

// A problem "Find n" with the answer n (1 .. 10); what each step does is set by the test.
class StepTopic : public MRestartGenerator
{
public:
    StepTopic() { topicCode = 901; }

    void makeProblem(int forWrongAnswer) override
    {
        // Counts each call, including those for attempts that are later thrown away, so the bound
        // tests can read from it how many problems one question cost.
        ++problems;
        if (forWrongAnswer)
            ++problemsForWrongAnswers;
        // The default wrong answers come from the same range, so a candidate can equal the answer
        // or an earlier choice and has to be turned down by the generator for the five to stay
        // distinct.
        const int n = randomInt(1, 10);
        CString text;
        text.format("Find %d", n);
        problemStatement.append(MMathObject(text));
        problemAnswer = number(n);
        // Comes out as idConst(1) of the question, because idConst(0) holds the topic code: "Find
        // 7" gives 901 and 7.
        problemIdConsts[0] = n;
        // Queued again for each problem, before any call to makeWrongAnswer. An empty pool leaves
        // all wrong choices to the other source.
        for (int p : pool)
            addDeferredChoice(number(p));
        // The unclosed bracket cannot be read as an expression, so the finished statement is
        // refused although makeProblem itself asked for no restart.
        if (invalidStatement)
            problemStatement.append(MMathObject(MExpression("[")));
        if (restartAlways)
            restartRequested = 1;
    }
    void setDirectionsAndDescription() override { setTopicDirections("Find each value."); }
    // Counts the request before choosing who serves it, so candidates that are then turned down as
    // duplicates count as well.
    MMathList makeWrongAnswer() override
    {
        ++wrongAnswers;
        if (wrongAnswerMaker)
            return wrongAnswerMaker(*this);
        return MRestartGenerator::makeWrongAnswer();
    }
    // Stands in for a dialog: the count shows whether a change of the answer format was passed on
    // to one.
    void optionsToDialog() override { ++pushes; }
    void optionsFromDialog() override {}

    std::vector<int> pool;
    bool invalidStatement = false;
    bool restartAlways = false;
    // Gets the topic itself, so a test can return the current problemAnswer or set
    // restartRequested from inside a wrong answer. When empty, the base class makes the wrong
    // answers.
    std::function<MMathList(StepTopic&)> wrongAnswerMaker;
    int problems = 0;
    int problemsForWrongAnswers = 0;
    int wrongAnswers = 0;
    int pushes = 0;
};

// The answer's value sits at answerIndex; the filled positions are distinct.
void expectWellFormed(const MExpQuestion& question, int filled, quint32 seed)
{
    std::set<std::string> seen;
    // insert reports false for a text already in the set, so this fails at the first repeated
    // choice among the filled positions. Positions from filled on are not looked at.
    for (int i = 0; i < filled; ++i)
        EXPECT_TRUE(seen.insert(choiceText(question, i)).second) << "seed " << seed;
    // The first five characters are "Find ", so the rest is the answer's text: "Find 7" leaves
    // "7", which must match both the choice at answerIndex and the second identity value.
    const std::string statement = question.statement().plainText().text();
    EXPECT_EQ(statement.substr(5), choiceText(question, question.answerIndex())) << "seed " << seed;
    EXPECT_EQ(901, question.idConst(0));
    EXPECT_EQ(std::stoi(statement.substr(5)), question.idConst(1));
}

// Puts the statement before the choices in their order, so comparing two of these lists also
// catches the same choices dealt to different positions.
std::vector<std::string> allChoices(const MExpQuestion& question)
{
    std::vector<std::string> texts{question.statement().plainText().text()};
    for (int i = 0; i < MExpQuestion::kChoiceCount; ++i)
        texts.push_back(choiceText(question, i));
    return texts;
}

TEST(StepGeneratorTest, QuestionsHoldFiveDistinctChoicesAndReproduceFromTheSeed)
{
    for (quint32 seed : {11u, 12u, 13u}) {
        threadSrand(seed);
        StepTopic topic;
        std::unique_ptr<MQuestion> made(topic.makeQuestion());
        auto* question = dynamic_cast<MExpQuestion*>(made.get());
        ASSERT_NE(nullptr, question) << "seed " << seed;
        expectWellFormed(*question, MExpQuestion::kChoiceCount, seed);
        // The base wrong answers are the integers 1 .. 10.
        for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
            const int value = std::stoi(choiceText(*question, i));
            EXPECT_TRUE(value >= 1 && value <= 10) << "seed " << seed;
        }
        EXPECT_EQ(MQuestion::FreeResponse, question->answerFormat());
        EXPECT_EQ(nullptr, topic.question) << "the finished question passes to the caller";

        // Making the first question used up random numbers, so the seed is set again before the
        // second topic draws; without this the two would differ.
        threadSrand(seed);
        StepTopic again;
        std::unique_ptr<MQuestion> repeated(again.makeQuestion());
        ASSERT_NE(nullptr, repeated);
        EXPECT_EQ(allChoices(*question), allChoices(*dynamic_cast<MExpQuestion*>(repeated.get())))
            << "seed " << seed;
    }
}

TEST(StepGeneratorTest, PoolComesFirstAndNeverDealsTheAnswer)
{
    threadSrand(21);
    StepTopic topic;
    topic.pool = {50, 51};
    // Answers lie in 1 .. 10, the pool holds 50 and 51, and these lie in 70 .. 90. The ranges do
    // not meet, so a choice's value tells where it came from.
    topic.wrongAnswerMaker = [](StepTopic&) { return number(randomInt(70, 90)); };
    std::unique_ptr<MQuestion> made(topic.makeQuestion());
    auto* question = dynamic_cast<MExpQuestion*>(made.get());
    ASSERT_NE(nullptr, question);
    expectWellFormed(*question, MExpQuestion::kChoiceCount, 21);
    std::set<std::string> values;
    for (int i = 0; i < MExpQuestion::kChoiceCount; ++i)
        values.insert(choiceText(*question, i));
    EXPECT_EQ(1u, values.count("50"));
    EXPECT_EQ(1u, values.count("51"));
    // Five positions less the answer and the two pool values leave two. A repeated draw would cost
    // a further call, so the exact count depends on the seed giving two different numbers.
    EXPECT_EQ(2, topic.wrongAnswers) << "the pool filled two positions";
}

TEST(StepGeneratorTest, ShownChoicesFollowThePreferenceWhileAllPositionsAreFilled)
{
    MPreferences& preferences = applicationPreferences();
    // The preferences object is shared by the whole program. The old value goes back right after
    // the question is made and before the first ASSERT, since a failed ASSERT leaves the test and
    // would hand 3 on to later tests.
    const qint32 saved = preferences.numChoices;
    preferences.numChoices = 3;
    threadSrand(31);
    StepTopic topic;
    std::unique_ptr<MQuestion> made(topic.makeQuestion());
    preferences.numChoices = saved;
    auto* question = dynamic_cast<MExpQuestion*>(made.get());
    ASSERT_NE(nullptr, question);
    EXPECT_EQ(3, question->numChoices());
    // With three choices shown, an answer at position 3 or 4 would be out of the student's sight,
    // so it has to be among the first three even though all five are filled.
    EXPECT_LT(question->answerIndex(), 3);
    expectWellFormed(*question, MExpQuestion::kChoiceCount, 31);
}

TEST(StepGeneratorTest, FourChoicePositionsLeaveTheLastOneEmpty)
{
    threadSrand(41);
    StepTopic topic;
    topic.choiceCount = 4;
    topic.wrongAnswerMaker = [](StepTopic&) { return number(randomInt(20, 40)); };
    std::unique_ptr<MQuestion> made(topic.makeQuestion());
    auto* question = dynamic_cast<MExpQuestion*>(made.get());
    ASSERT_NE(nullptr, question);
    EXPECT_EQ(4, question->maxChoices());
    expectWellFormed(*question, 4, 41);
    // The fifth position reads as empty. The wrong answers start at 20, so this "0" cannot be one
    // of them.
    EXPECT_EQ("0", choiceText(*question, 4));
    EXPECT_EQ(3, topic.wrongAnswers);
}

TEST(StepGeneratorTest, WrongAnswersFromOtherProblems)
{
    threadSrand(51);
    StepTopic topic;
    topic.wrongAnswerSource = MRestartGenerator::FromOtherProblems;
    std::unique_ptr<MQuestion> made(topic.makeQuestion());
    auto* question = dynamic_cast<MExpQuestion*>(made.get());
    ASSERT_NE(nullptr, question);
    expectWellFormed(*question, MExpQuestion::kChoiceCount, 51);
    // Four wrong positions need at least four more problems. Numbers from 1 .. 10 repeat easily
    // and each repeat costs another problem, so only the lower limit is fixed.
    EXPECT_GE(topic.problemsForWrongAnswers, 4);
    EXPECT_EQ(0, topic.wrongAnswers);
}

TEST(StepGeneratorTest, TopicPlacedChoicesAreLeftAlone)
{
    threadSrand(61);
    StepTopic topic;
    topic.wrongAnswerSource = MRestartGenerator::NoWrongAnswers;
    // These values would show up in the choices if the generator still dealt the pool; the loop
    // below expects "0" in each position but the answer's.
    topic.pool = {80, 81};
    std::unique_ptr<MQuestion> made(topic.makeQuestion());
    auto* question = dynamic_cast<MExpQuestion*>(made.get());
    ASSERT_NE(nullptr, question);
    EXPECT_EQ(0, topic.wrongAnswers);
    for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
        if (i != question->answerIndex()) {
            EXPECT_EQ("0", choiceText(*question, i));
        }
    }
}

// Each bound, reached with options that can never give a question: makeQuestion refuses (null)
// after exactly the bounded number of steps, and generateQuestion passes the refusal on.
TEST(StepGeneratorTest, RestartsStopAtTheirBounds)
{
    {
        StepTopic topic;
        topic.restartAlways = true;
        EXPECT_EQ(nullptr, topic.makeQuestion());
        // Each restarted problem takes one unit of the question's budget, so the count ends
        // exactly at the bound.
        EXPECT_EQ(MRestartGenerator::kMaxProblemsPerQuestion, topic.problems);
        EXPECT_EQ(nullptr, topic.question);
    }
    {
        StepTopic topic;
        topic.invalidStatement = true;
        EXPECT_EQ(nullptr, topic.makeQuestion());
        EXPECT_EQ(MRestartGenerator::kMaxProblemsPerQuestion, topic.problems);
    }
    {
        // Only the answer itself is ever offered.
        StepTopic topic;
        // Each candidate equals the answer and is turned down, so an attempt uses up its
        // candidates on the first wrong position and never reaches a second. That is why the total
        // is attempts times candidates, with no factor for the positions.
        topic.wrongAnswerMaker = [](StepTopic& t) { return t.problemAnswer; };
        EXPECT_EQ(nullptr, topic.makeQuestion());
        EXPECT_EQ(MRestartGenerator::kMaxQuestionAttempts, topic.problems);
        EXPECT_EQ(MRestartGenerator::kMaxQuestionAttempts *
                      MRestartGenerator::kMaxCandidatesPerPosition,
                  topic.wrongAnswers);
    }
    {
        // Other problems that all restart spend the same budget.
        struct Restarting : StepTopic
        {
            void makeProblem(int forWrongAnswer) override
            {
                StepTopic::makeProblem(forWrongAnswer);
                // The question's own problem passes; just the ones made for wrong choices restart.
                // Both kinds count towards the same total, so this cannot run past the limit by
                // switching between them.
                if (forWrongAnswer)
                    restartRequested = 1;
            }
        } restarting;
        restarting.wrongAnswerSource = MRestartGenerator::FromOtherProblems;
        EXPECT_EQ(nullptr, restarting.makeQuestion());
        EXPECT_EQ(MRestartGenerator::kMaxProblemsPerQuestion, restarting.problems);
    }
    {
        StepTopic topic;
        topic.restartAlways = true;
        EXPECT_EQ(nullptr, topic.generateQuestion());
    }
}

TEST(StepGeneratorTest, AWrongAnswerMayEndTheAttempt)
{
    threadSrand(71);
    StepTopic topic;
    int calls = 0;
    // The counter is captured by reference because it must carry over from the first attempt to
    // the second. The number returned along with the restart request is dropped with its attempt,
    // and the second attempt makes the second problem.
    topic.wrongAnswerMaker = [&calls](StepTopic& t) {
        // The first attempt is thrown away; later ones complete.
        if (++calls == 1)
            t.restartRequested = 1;
        return number(randomInt(20, 40));
    };
    std::unique_ptr<MQuestion> made(topic.makeQuestion());
    ASSERT_NE(nullptr, made);
    EXPECT_EQ(2, topic.problems);
}

TEST(StepGeneratorTest, AnswerFormatSwitchesOnlyForEightAndNine)
{
    struct Case
    {
        int format;
        int multipleChoice;
        int pushes;
    };
    // Multiple choice starts at 0, so for format 9 the push is the only sign that the call was
    // handled. Formats 10 and 0 must leave both the value and the dialog alone.
    const Case cases[] = {{10, 0, 0}, {8, 1, 1}, {9, 0, 1}, {0, 0, 0}};
    for (const Case& c : cases) {
        StepTopic topic;
        topic.setAnswerFormat(c.format);
        EXPECT_EQ(c.multipleChoice, topic.multipleChoice) << "format " << c.format;
        EXPECT_EQ(c.pushes, topic.pushes) << "format " << c.format;
    }
    // Starts from 1 this time: from 0, as in the table, a format that is ignored looks the same as
    // one that clears the setting.
    StepTopic topic;
    topic.setAnswerFormat(8);
    topic.setAnswerFormat(10);
    EXPECT_EQ(1, topic.multipleChoice);
}

// One option beside the answer format, on the shared topic form.
struct StepValues
{
    qint32 multipleChoice = 0;
    qint32 answer = 3;

    static const TopicOptionTable<StepValues>& optionTable()
    {
        using V = StepValues;
        // Static, as is the table, because the function returns a reference that has to stay valid
        // after the call. The rows name fields by member pointer, so one table serves any
        // StepValues object.
        static constexpr TopicOption<V> rows[] = {
            {&V::multipleChoice, 0, 1},
            {&V::answer, 1, 9, {2, 5, 9}},
        };
        static constexpr TopicOptionTable<V> table{1, rows};
        return table;
    }
};

class StepOptions : public MTopicOptionsOf<StepValues>
{
public:
    explicit StepOptions(QWidget* parent) : MTopicOptionsOf(parent)
    {
        setObjectName(QStringLiteral("StepOptions"));
        // Without a form there are no widgets to set up, but the option values still exist and can
        // be read and set.
        if (!formWanted())
            return;
        m_form->setupUi(this);
        setupCommonControls();
    }
    // Passes on just the answer format beside the common fields. The answer option has no control
    // here, so updateData does not carry it and the test sets it directly.
    void exchangeData(MDataExchange& dx) override { exchangeCommon(dx, multipleChoice); }
};

// "Find n" with the answer n from the dialog's copy of the options.
class ModernTopic : public MModernGenerator<StepOptions>
{
public:
    ModernTopic() { topicCode = 901; }
    // Reads through options, not the set's own answer field, so a change in the dialog shows in
    // the next question even before optionsFromDialog is called. No random number is drawn for the
    // problem.
    void makeProblem(int) override
    {
        CString text;
        text.format("Find %d", int(options->answer));
        problemStatement.append(MMathObject(text));
        problemAnswer = number(options->answer);
    }
    void setDirectionsAndDescription() override {}
    StepOptions* dialog() const { return options; }
};

TEST(StepGeneratorTest, TheDialogsAnswerFormatDecidesTheQuestionsFormat)
{
    auto topic = std::make_unique<ModernTopic>();
    StepOptions* dialog = topic->dialog();
    ASSERT_EQ(dialog, topic->optionsDialog());
    EXPECT_EQ(topic.get(), dialog->generator);

    EXPECT_EQ(1, topic->setAnswerFormat(8));
    EXPECT_EQ(1, topic->multipleChoice);
    EXPECT_EQ(1, dialog->multipleChoice);
    dialog->quantity = 12;
    // False writes the values out to the widgets; true, used further down, reads the widgets back
    // into the values.
    dialog->updateData(false);
    EXPECT_TRUE(dialog->findChild<QRadioButton*>("multipleChoice")->isChecked());
    EXPECT_EQ("12", dialog->findChild<QLineEdit*>("quantity")->text());

    threadSrand(81);
    std::unique_ptr<MQuestion> made(topic->makeQuestion());
    ASSERT_NE(nullptr, made);
    EXPECT_EQ(MQuestion::MultipleChoice, made->answerFormat());

    // The dialog's copy is what the next question reads, before the set takes it back.
    dialog->findChild<QRadioButton*>("freeResponse")->setChecked(true);
    dialog->findChild<QLineEdit*>("quantity")->setText("7");
    dialog->updateData(true);
    dialog->answer = 6;
    EXPECT_EQ(0, dialog->multipleChoice);
    EXPECT_EQ(7, dialog->quantity);
    made.reset(topic->makeQuestion());
    ASSERT_NE(nullptr, made);
    EXPECT_EQ(MQuestion::FreeResponse, made->answerFormat());
    EXPECT_EQ(std::string("Find 6"),
              dynamic_cast<MExpQuestion*>(made.get())->statement().plainText().text());
    // The set still holds the old format although the question just made followed the dialog. Only
    // optionsFromDialog brings the two together, for the answer option too.
    EXPECT_EQ(1, topic->multipleChoice);
    topic->optionsFromDialog();
    EXPECT_EQ(0, topic->multipleChoice);
    EXPECT_EQ(6, topic->answer);

    // Turns null by itself once the dialog is destroyed, so it can be asked after the topic is
    // gone, when the plain dialog pointer must not be used.
    QPointer<StepOptions> watched(dialog);
    topic.reset();
    // No event loop runs in the test, so a deletion left to deleteLater would stay pending; this
    // carries it out before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
}

// A topic draw loop that never ends on its own: its redraws spend the question's one budget, and
// the question is refused once it is spent.
TEST(StepGeneratorTest, ATopicsRedrawLoopSpendsTheQuestionsBudget)
{
    struct Redrawing : StepTopic
    {
        void makeProblem(int forWrongAnswer) override
        {
            StepTopic::makeProblem(forWrongAnswer);
            while (!restartRequested) {
                ++redraws;
                // The redraw is counted before the budget is asked, so the refused one is
                // included: with a bound of K, K - 1 are granted and the K-th ends the loop. The
                // spent budget also rules out a second problem.
                if (!questionBudget().spend())
                    restartRequested = 1;
            }
        }
        int redraws = 0;
    } topic;
    EXPECT_EQ(nullptr, topic.makeQuestion());
    EXPECT_EQ(1, topic.problems);
    EXPECT_EQ(MRestartGenerator::kMaxProblemsPerQuestion, topic.redraws);
}

} // namespace
