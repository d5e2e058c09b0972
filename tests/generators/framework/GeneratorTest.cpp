/*
 * Checks the question set that the generators build on, using a concrete test topic whose public
 * knobs force duplicates or invalid content on demand. Small helpers make questions with chosen
 * ids; a set takes ownership when a call accepts a question and leaves it with the caller when it
 * refuses, which is why refused questions sit in smart pointers here. The saving tests write an
 * image into memory through a storing archive, then read it back through a loading one, either as
 * a whole object or as the base part alone. Preferences and the make-call counter outlive a single
 * test, so they are restored or reset where they matter.
 */
#include "ApplicationPreferences.h"
#include "ArchiveTestSupport.h"
#include "CRuntimeClass.h"
#include "CObList.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MPlenartQuestionSet.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPreferences.h"
#include "MSerializeHelper.h"
#include "RandomNumbers.h"
#include "TestTopicGenerator.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The topic code and the id are the first two identity constants and the rest stay 0, so two
// questions made with the same id count as duplicates. The caller owns the result until a set
// accepts it.
MExpQuestion* questionWithId(int id, int format = MQuestion::MultipleChoice)
{
    auto* question = new MExpQuestion;
    question->setIdConsts(TestTopicGenerator::kTopicCode, id, 0, 0, 0, 0, 0);
    question->setStatement(MMathList(MMathObject("statement")));
    question->setChoice(0, MMathList(MMathObject("answer")), 1);
    question->setAnswerFormat(format);
    return question;
}

// Differs from a good question only in its statement, a bracket that is opened and never closed,
// so a refusal can be put down to the content and not to the id or the format.
MExpQuestion* invalidQuestion(int id)
{
    MExpQuestion* question = questionWithId(id);
    question->setStatement(MMathList(MMathObject(MExpression("["))));
    return question;
}

// Restores the preferences the tests change.
class GeneratorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Copies the whole preferences object, so a test may change any field without restoring it
        // itself.
        saved = applicationPreferences();
        // A fixed seed makes the random draws repeat from run to run.
        threadSrand(7);
    }
    void TearDown() override { applicationPreferences() = saved; }

    // Reads the numbers in list order, so one comparison checks both the numbering and the
    // positions.
    static std::vector<int> numbers(const MGenerator& set)
    {
        std::vector<int> out;
        for (int i = 0; i < set.questionCount(); ++i)
            out.push_back(set.questionAt(i)->number());
        return out;
    }

    MPreferences saved;
};

TEST_F(GeneratorTest, AnswerFormatAggregatesQuestions)
{
    struct Case
    {
        std::vector<int> formats;
        int expected;
    };
    // An empty set reports 10, and questions that agree on 8 or 9 report that value. A mixture
    // such as 8 and 9 gives 11, and so do two questions of 10, even though they agree.
    const Case cases[] = {
        {{}, 10},
        {{8, 8}, 8},
        {{9}, 9},
        {{8, 9}, 11},
        {{10, 10}, 11},
    };
    for (const Case& c : cases) {
        TestTopicGenerator set;
        // Each question needs its own id, or the second one would be refused as a duplicate and
        // the assertion would stop the test.
        int id = 0;
        for (int format : c.formats)
            ASSERT_EQ(set.addQuestion(questionWithId(id++, format)), 1);
        EXPECT_EQ(set.answerFormat(), c.expected) << c.formats.size();
    }
}

TEST_F(GeneratorTest, SetAnswerFormatAcceptsOnlyChoiceOrFreeResponse)
{
    TestTopicGenerator set;
    set.addQuestion(questionWithId(1, 8));
    // Format 10 can be reported by a set but not assigned to one; the refusal must leave the
    // question at 8.
    EXPECT_EQ(set.setAnswerFormat(10), 0);
    EXPECT_EQ(set.questionAt(0)->answerFormat(), 8);
    EXPECT_EQ(set.setAnswerFormat(9), 1);
    EXPECT_EQ(set.answerFormat(), 9);
    TestTopicGenerator empty;
    // Even the accepted value 9 gives 0 here, because there is no question to change.
    EXPECT_EQ(empty.setAnswerFormat(9), 0);
}

TEST_F(GeneratorTest, AddQuestionRefusesDuplicatesAndInvalidContent)
{
    TestTopicGenerator set;
    set.setStartNumber(5);
    EXPECT_EQ(set.addQuestion(questionWithId(1)), 1);
    // A separate object with the same constants, so the refusal rests on identity and not on the
    // pointer. It stays with the caller, as does the invalid one below.
    std::unique_ptr<MExpQuestion> duplicate(questionWithId(1));
    EXPECT_EQ(set.addQuestion(duplicate.get()), 0);
    std::unique_ptr<MExpQuestion> invalid(invalidQuestion(2));
    EXPECT_EQ(set.addQuestion(invalid.get()), 0);
    // Adding a question the set already holds is refused too. The set still owns it, so it must
    // not be freed here.
    EXPECT_EQ(set.addQuestion(set.questionAt(0)), 0);
    EXPECT_EQ(set.questionCount(), 1);

    MExpQuestion* unnumbered = questionWithId(3);
    unnumbered->setNumbered(0);
    EXPECT_EQ(set.addQuestion(unnumbered), 1);
    EXPECT_EQ(set.addQuestion(questionWithId(4)), 1);
    // An unnumbered question reports 0 and uses up no number: after 5 comes 0, and the next
    // numbered question gets 6, not 7.
    EXPECT_EQ(numbers(set), (std::vector<int>{5, 0, 6}));
}

TEST_F(GeneratorTest, RenumberingAlternatesTenLetters)
{
    // Ten letters form two groups of five that neighbouring questions take in turn: 5 gets ABCDE,
    // 6 gets FGHIJ and 7 gets ABCDE again.
    applicationPreferences().letters = "ABCDEFGHIJ";
    TestTopicGenerator set;
    for (int id = 0; id < 3; ++id)
        set.addQuestion(questionWithId(id));
    // A start number of 0 is refused; the accepted 5 then renumbers questions that are already in
    // the set.
    EXPECT_EQ(set.setStartNumber(0), 0);
    ASSERT_EQ(set.setStartNumber(5), 1);
    EXPECT_EQ(numbers(set), (std::vector<int>{5, 6, 7}));
    const char* expected[] = {"ABCDE", "FGHIJ", "ABCDE"};
    for (int i = 0; i < 3; ++i) {
        char letters[MQuestion::kLetterCount];
        set.questionAt(i)->choiceLetters(letters);
        // The string is built with an explicit length because the buffer has room for the letters
        // only, with no terminator.
        EXPECT_EQ(std::string(letters, MQuestion::kLetterCount), expected[i]) << i;
    }
}

TEST_F(GeneratorTest, ListOperationsKeepOwnershipAndOrder)
{
    TestTopicGenerator set;
    set.setStartNumber(1);
    // These pointers only identify the questions; the set owns the objects.
    std::vector<MQuestion*> q;
    for (int id = 0; id < 4; ++id) {
        q.push_back(questionWithId(id));
        set.addQuestion(q.back());
    }
    // Moving q0 to the place of q2 turns q0 q1 q2 q3 into q1 q2 q0 q3. The swap below then gives
    // q3 q2 q0 q1.
    EXPECT_EQ(set.moveQuestion(q[0], q[2]), 1);
    EXPECT_EQ(set.questionAt(2), q[0]);
    EXPECT_EQ(set.questionAt(0), q[1]);
    EXPECT_EQ(set.swapQuestions(q[1], q[3]), 1);
    EXPECT_EQ(set.questionAt(0), q[3]);

    // Questions the set doesn't hold must be refused by swap, replace and delete alike, and a
    // refused replacement still belongs to the caller.
    std::unique_ptr<MExpQuestion> outsider(questionWithId(9));
    EXPECT_EQ(set.swapQuestions(q[1], outsider.get()), 0);
    std::unique_ptr<MExpQuestion> refused(questionWithId(10));
    EXPECT_EQ(set.replaceQuestion(outsider.get(), refused.get()), 0);
    EXPECT_EQ(set.deleteQuestion(outsider.get()), 0);

    MExpQuestion* replacement = questionWithId(11);
    // On success the set owns the replacement. Deleting it leaves q3 q0 q1, which are renumbered 1
    // to 3 without a gap.
    EXPECT_EQ(set.replaceQuestion(q[2], replacement), 1);
    EXPECT_EQ(set.ownsQuestion(replacement), 1);
    EXPECT_EQ(set.deleteQuestion(replacement), 1);
    EXPECT_EQ(numbers(set), (std::vector<int>{1, 2, 3}));

    CObList taken;
    // Ownership moves to the list along with the questions, so the loop below has to delete each
    // one.
    set.takeQuestions(taken);
    EXPECT_EQ(set.questionCount(), 0);
    EXPECT_EQ(taken.count(), 3);
    while (!taken.isEmpty())
        delete static_cast<CObject*>(taken.takeFirst());
}

TEST_F(GeneratorTest, ScramblingKeepsEveryQuestionAndNumbersInOrder)
{
    TestTopicGenerator single;
    single.addQuestion(questionWithId(0));
    // One question has no other order, so the result is 0 for no change.
    EXPECT_EQ(single.scrambleQuestions(), 0);

    TestTopicGenerator set;
    set.setStartNumber(1);
    for (int id = 0; id < 8; ++id)
        set.addQuestion(questionWithId(id));
    // A shuffle may happen to leave the order as it was, so only the total over five rounds has to
    // be above zero.
    int changes = 0;
    for (int round = 0; round < 5; ++round)
        changes += set.scrambleQuestions();
    EXPECT_GT(changes, 0);
    // Numbers belong to positions: after any shuffle they still run from 1 to 8. The sorted ids
    // below show that no question was lost or repeated.
    EXPECT_EQ(numbers(set), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    std::vector<int> ids;
    for (int i = 0; i < set.questionCount(); ++i)
        ids.push_back(set.questionAt(i)->idConst(1));
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(GeneratorTest, GenerateQuestionStopsAfterSixAttempts)
{
    TestTopicGenerator set;
    // Every question made is invalid, so the generator uses up its attempts and hands back an
    // invalid question instead of null.
    set.invalidPercent = 100;
    // The counter is static and shared by all sets, so it is reset just before the call being
    // measured.
    TestTopicGenerator::makeCalls = 0;
    std::unique_ptr<MQuestion> question(set.generateQuestion());
    ASSERT_TRUE(question);
    EXPECT_TRUE(question->hasInvalidPart());
    EXPECT_EQ(TestTopicGenerator::makeCalls.load(), MGenerator::kMakeAttempts);
    EXPECT_EQ(set.description(), CString("Counting Test Questions"));
}

TEST_F(GeneratorTest, NoneOfThesePreferenceDecidesPlacement)
{
    struct Case
    {
        int preference;
        bool always;
        bool never;
    };
    // Preference 0 must never place the choice and 2 must always do so. Ten questions each make a
    // chance result unlikely to pass; the values between are not checked.
    for (const Case c : {Case{0, false, true}, Case{2, true, false}}) {
        applicationPreferences().noneOfThese = c.preference;
        TestTopicGenerator set;
        for (int i = 0; i < 10; ++i) {
            std::unique_ptr<MQuestion> question(set.generateQuestion());
            const bool placed = question->noneOfTheseIndex() != -1;
            if (c.always) {
                EXPECT_TRUE(placed);
            }
            if (c.never) {
                EXPECT_FALSE(placed);
            }
        }
    }
}

TEST_F(GeneratorTest, RegenerateGivesUpWhenOnlyDuplicatesCanBeMade)
{
    TestTopicGenerator set;
    // With one distinct question to draw from, every candidate repeats the one in the set. Getting
    // the same pointer back is how the caller learns that nothing was replaced.
    set.distinctQuestions = 1;
    set.setStartNumber(3);
    MQuestion* only = questionWithId(0);
    set.addQuestion(only);
    TestTopicGenerator::makeCalls = 0;
    EXPECT_EQ(set.regenerateQuestion(only), only);
    EXPECT_EQ(TestTopicGenerator::makeCalls.load(), MGenerator::kRegenerateCandidates);

    set.distinctQuestions = 50;
    // Values that a new box would not have, so the checks below can show that the new question
    // took over the old one's place.
    only->box().x = 70;
    only->box().page = 2;
    MQuestion* fresh = set.regenerateQuestion(only);
    // From here the old pointer is only compared, never followed, because the set has put the new
    // question in its place.
    ASSERT_NE(fresh, only);
    EXPECT_EQ(set.questionAt(0), fresh);
    EXPECT_EQ(fresh->number(), 3);
    EXPECT_EQ(fresh->box().x, 70);
    EXPECT_EQ(fresh->box().page, 2);
}

TEST_F(GeneratorTest, SavedFormsOfEveryVersionLoad)
{
    TestTopicGenerator original;
    original.setStartNumber(4);
    original.setCustomDirections("Work carefully.");
    original.setSpaceTrailing(720);
    original.distinctQuestions = 33;
    MExpQuestion* first = questionWithId(1);
    // Only this question is marked, yet the loaded set as a whole must report its answers as
    // revealed.
    first->setAnswersRevealed(1);
    original.addQuestion(first);
    original.addQuestion(questionWithId(2));

    const QByteArray bytes = storedBytes([&](CArchive& ar) { ar.writeObject(&original); });
    LoadingArchive loading(bytes);
    std::unique_ptr<MGenerator> loaded(MGenerator::readGenerator(loading.archive));
    // A view of the loaded object for reaching the topic's own field; the smart pointer above
    // keeps ownership.
    auto* copy = dynamic_cast<TestTopicGenerator*>(loaded.get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->questionCount(), 2);
    EXPECT_EQ(copy->startNumber(), 4);
    EXPECT_EQ(copy->directions(), CString("Work carefully."));
    EXPECT_EQ(copy->spaceTrailing(), 720);
    EXPECT_EQ(copy->description(), original.description());
    EXPECT_EQ(copy->distinctQuestions, 33);
    EXPECT_EQ(copy->answersRevealed(), 1);

    // Plain versions: start number, directions, spacing, custom directions and switch, the
    // description for version 2 only, then a counted list of questions.
    for (qint32 version : {0, 1, 2}) {
        const QByteArray plain = storedBytes([&](CArchive& ar) {
            ar << version << qint32(2) << CString("Solve.") << qint32(300) << CString("")
               << qint32(0);
            if (version == 2)
                ar << CString("older description");
            ar.writeItemCount(1);
            MExpQuestion* q = questionWithId(5);
            ar.writeObject(q);
            delete q;
        });
        TestTopicGenerator set;
        LoadingArchive archive(plain);
        // The qualified call bypasses the virtual override, so only the base part is read. These
        // hand-made images hold no topic fields, and the override would look for them.
        static_cast<MGenerator&>(set).MGenerator::serialize(archive.archive);
        EXPECT_EQ(set.questionCount(), 1) << version;
        EXPECT_EQ(set.startNumber(), 2);
        EXPECT_EQ(set.spaceTrailing(), 300);
        EXPECT_EQ(set.description() == CString("older description"), version == 2) << version;
    }

    TestTopicGenerator future;
    // The image holds the version number and nothing else, so the version must be rejected before
    // anything further is read; otherwise a different fault would be thrown.
    LoadingArchive newer(storedBytes([](CArchive& ar) { ar << qint32(4); }));
    EXPECT_THROW(static_cast<MGenerator&>(future).MGenerator::serialize(newer.archive),
                 MLoadingFutureVersionException);
}

TEST_F(GeneratorTest, LoadingRefusesObjectsThatAreNotQuestionsOrSets)
{
    // A version-0 set whose list holds a math list where a question must stand.
    const QByteArray wrongItem = storedBytes([](CArchive& ar) {
        ar << qint32(0) << qint32(1) << CString("") << qint32(480) << CString("") << qint32(0);
        ar.writeItemCount(1);
        // A well-formed stored object of the wrong class, so the class check has to catch it and
        // not a damaged stream.
        MMathList list;
        ar.writeObject(&list);
    });
    TestTopicGenerator set;
    LoadingArchive archive(wrongItem);
    EXPECT_THROW(static_cast<MGenerator&>(set).MGenerator::serialize(archive.archive),
                 MArchiveException);

    // A version-3 block whose question list holds a math list.
    const QByteArray wrongBlockItem = storedBytes([](CArchive& ar) {
        ar << qint32(3);
        CObList list;
        MMathList item;
        list.append(&item);
        MSerializeHelper block;
        block.addObjectList("questionList", &list);
        block.store(ar);
    });
    TestTopicGenerator blockSet;
    LoadingArchive blockArchive(wrongBlockItem);
    EXPECT_THROW(static_cast<MGenerator&>(blockSet).MGenerator::serialize(blockArchive.archive),
                 MArchiveException);

    MMathList notASet;
    LoadingArchive other(storedBytes([&](CArchive& ar) { ar.writeObject(&notASet); }));
    // The same check at the top level: the object reads correctly but is not a question set.
    EXPECT_THROW(MGenerator::readGenerator(other.archive), MArchiveException);

    // Truncated images throw the archive fault at every cut.
    TestTopicGenerator full;
    full.addQuestion(questionWithId(1));
    const QByteArray bytes = storedBytes([&](CArchive& ar) { ar.writeObject(&full); });
    // Cuts go up in steps of 7 bytes, starting with an empty image. The delete only matters if a
    // read unexpectedly succeeds, so that the failing check does not leak.
    for (int cut = 0; cut < bytes.size(); cut += 7) {
        LoadingArchive truncated(bytes.left(cut));
        EXPECT_THROW(delete MGenerator::readGenerator(truncated.archive), MException) << cut;
    }
}

// A version-3 question list naming one object twice or itself would append a question twice or
// free an item twice; it is refused with the archive fault and every object is freed once.
TEST_F(GeneratorTest, QuestionListsWithRepeatsAreRefused)
{
    MExpQuestion* question = questionWithId(1);
    MMathList notAQuestion;
    CObList twice;
    twice.append(question);
    twice.append(question);
    // A good question comes before the list itself, so the fault arises when an item has already
    // been read.
    CObList self;
    self.append(question);
    self.append(&self);
    CObList repeatedOther;
    repeatedOther.append(&notAQuestion);
    repeatedOther.append(&notAQuestion);
    const struct
    {
        const char* what;
        CObList* list;
    } cases[] = {{"question twice", &twice},
                 {"list names itself", &self},
                 {"non-question twice", &repeatedOther}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray bytes = storedBytes([&](CArchive& ar) {
            ar << qint32(3);
            MSerializeHelper block;
            block.addObjectList("questionList", c.list);
            block.store(ar);
        });
        TestTopicGenerator set;
        LoadingArchive archive(bytes);
        EXPECT_THROW(static_cast<MGenerator&>(set).MGenerator::serialize(archive.archive),
                     MArchiveException);
        // A refused list must leave nothing behind, not even the good question read before the
        // fault.
        EXPECT_EQ(set.questionCount(), 0);
    }
    // Storing takes no ownership, and two of the lists share this question, so it is freed once,
    // after the last case.
    delete question;
}

TEST_F(GeneratorTest, OptionImageIgnoresQuestionsTextsAndSpacing)
{
    TestTopicGenerator a;
    TestTopicGenerator b;
    b.setStartNumber(9);
    b.setSpaceTrailing(1000);
    b.setCustomDirections("Other directions.");
    b.setDescription("something else");
    b.addQuestion(questionWithId(3));
    // Everything set on b so far lies outside the options image, so both images match. The checks
    // that follow show that building the image does not disturb those values in the set.
    EXPECT_EQ(a.optionsData(), b.optionsData());
    EXPECT_EQ(b.questionCount(), 1);
    EXPECT_EQ(b.spaceTrailing(), 1000);
    EXPECT_EQ(b.directions(), CString("Other directions."));

    b.distinctQuestions = 11;
    const QByteArray image = b.optionsData();
    EXPECT_NE(a.optionsData(), image);
    // The exact layout is pinned down: four 32-bit integers, the second being the 11 just
    // assigned. Changing their order or width would break this comparison.
    EXPECT_EQ(image, storedBytes([](CArchive& ar) {
                  ar << qint32(1) << qint32(11) << qint32(0) << qint32(0);
              }));
}

TEST_F(GeneratorTest, CloneOptionsCopiesFieldsWithoutQuestions)
{
    TestTopicGenerator set;
    set.distinctQuestions = 17;
    set.setStartNumber(6);
    set.addQuestion(questionWithId(1));
    // The caller owns the copies. They carry the topic's field and the start number, but the
    // question stays in the original alone.
    const QList<MGenerator*> copies = set.cloneOptions(3);
    ASSERT_EQ(copies.size(), 3);
    for (MGenerator* copy : copies) {
        auto* topic = dynamic_cast<TestTopicGenerator*>(copy);
        ASSERT_TRUE(topic);
        EXPECT_EQ(topic->distinctQuestions, 17);
        EXPECT_EQ(topic->questionCount(), 0);
        EXPECT_EQ(topic->startNumber(), 6);
        delete copy;
    }
    EXPECT_EQ(set.questionCount(), 1);
}

TEST_F(GeneratorTest, ExportDescriptorReportsSetUsage)
{
    TestTopicGenerator set;
    set.setCustomDirections("Custom words.");
    MExpQuestion* q = questionWithId(1);
    q->setNumChoices(5);
    set.addQuestion(q);
    set.addQuestion(questionWithId(2));
    set.questionAt(0)->setNoneOfTheseIndex(1);
    // The descriptor points back to the set, so the set has to outlive it; declaring it after the
    // set ensures that.
    std::unique_ptr<MPlenartQuestionSet> info(set.exportDescriptor());
    EXPECT_EQ(info->generator, &set);
    EXPECT_EQ(info->className, QString("TestTopicGenerator"));
    EXPECT_EQ(info->numChoices, 5);
    EXPECT_TRUE(info->modifiedByUser);
    EXPECT_EQ(info->noneOfTheseMode, 1);
    EXPECT_EQ(info->settings, set.optionsData());
    EXPECT_TRUE(info->directions.contains("Custom words."));
}

// Directions are mark-up: the exported LaTeX shows the math, not its brackets.
TEST_F(GeneratorTest, ExportedDirectionsAreReadAsMarkup)
{
    TestTopicGenerator set;
    // The comparison inside the brackets must come out as a LaTeX command, while the words outside
    // stay text. Searching for the opening bracket with x covers both bracketed parts.
    set.setCustomDirections("Solve [x >= 2] for [x].");
    std::unique_ptr<MPlenartQuestionSet> info(set.exportDescriptor());
    EXPECT_TRUE(info->directions.contains("Solve")) << info->directions.toStdString();
    EXPECT_TRUE(info->directions.contains("\\ge")) << info->directions.toStdString();
    EXPECT_FALSE(info->directions.contains("[x")) << info->directions.toStdString();
}

TEST_F(GeneratorTest, CustomDirectionsEqualToTopicDirectionsSwitchOff)
{
    TestTopicGenerator set;
    // A non-zero position makes it visible that new custom directions reset the box to 0.
    set.directionsBox().x = 100;
    set.setCustomDirections("Mine.");
    EXPECT_EQ(set.useCustomDirections(), 1);
    EXPECT_EQ(set.directionsBox().x, 0);
    // Text equal to the topic's own is not kept as custom text: the switch goes off and the stored
    // string is emptied.
    set.setCustomDirections(set.topicDirections());
    EXPECT_EQ(set.useCustomDirections(), 0);
    EXPECT_TRUE(set.customDirections().isEmpty());
    EXPECT_EQ(set.directions(), set.topicDirections());
}

// The engine library's records survive linking and resolve by name like the base library's.
TEST_F(GeneratorTest, EngineClassRecordsResolveByName)
{
    for (const char* name : {"MExpQuestion", "TestTopicGenerator"}) {
        SCOPED_TRACE(name);
        CRuntimeClass* record = findRuntimeClass(name);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->baseClassName(), CString("CObject"));
        EXPECT_EQ(record->schema(), 1);
        std::unique_ptr<CObject> created(record->createObject());
        ASSERT_NE(created, nullptr);
        // Compares addresses, not names: the object must report the very record found by name, so
        // a second record of the same name would fail.
        EXPECT_EQ(created->runtimeClass(), record);
    }
}

} // namespace
