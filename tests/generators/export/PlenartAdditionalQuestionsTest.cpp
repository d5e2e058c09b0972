// Additional questions for an online assignment: how many each set asks for, and that only
// questions new to the whole assignment are kept, numbered from 1001 in the order accepted.
#include "ExportedSets.h"
#include "MExpQuestion.h"
#include "MGenerator.h"
#include "MPlenartGenerateAdditionalQuestionsThreadController.h"
#include "MPlenartQuestion.h"
#include "MPlenartQuestionSet.h"
#include "OfferGate.h"
#include "RandomNumbers.h"
#include "TestSigningKey.h"
#include "TestTopicGenerator.h"

#include <QSet>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

constexpr quint32 kSeed = 5012026;
constexpr int kRunTimeoutMs = 60000;

// The test topic's identity: its second identity value is the question's number k.
qint32 identityOf(const MPlenartQuestion& record)
{
    const QByteArray bytes = record.idConsts();
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | quint8(bytes.at(i));
    return qint32(value);
}

// A test-topic set holding the questions with these identities (its own generator makes them,
// one seed after another, until every wanted identity is in).
std::unique_ptr<TestTopicGenerator> setWith(int distinct, const QSet<int>& identities)
{
    auto set = std::make_unique<TestTopicGenerator>();
    set->distinctQuestions = distinct;
    threadSrand(kSeed);
    for (int attempt = 0; attempt < 2000 && set->questionCount() < identities.size(); ++attempt) {
        std::unique_ptr<MQuestion> question(set->generateQuestion());
        auto* typed = dynamic_cast<MExpQuestion*>(question.get());
        if (!typed || !identities.contains(typed->idConst(1)))
            continue;
        if (set->addQuestion(question.get()))
            question.release();
    }
    return set;
}

struct FinishLog
{
    explicit FinishLog(MGeneratorThreadController& controller) : controller(controller)
    {
        QObject::connect(
            &controller, &MGeneratorThreadController::finished, &context,
            [this](int done, int total) {
                finished.append({done, total});
            },
            Qt::QueuedConnection);
    }
    // Once finished has arrived, the test reads what the workers wrote. The queued signal orders
    // those writes before the reads through Qt's event queue, which ThreadSanitizer does not
    // see; taking the controller's lock, as the workers did after writing, shows it the order.
    bool waitForFinished()
    {
        const bool arrived = QTest::qWaitFor([this] { return !finished.isEmpty(); }, kRunTimeoutMs);
        controller.totalDone();
        return arrived;
    }
    MGeneratorThreadController& controller;
    QObject context;
    QVector<std::pair<int, int>> finished;
};

// Every finished question passes the gate before the controller's own checks.
class GatedController : public MPlenartGenerateAdditionalQuestionsThreadController
{
public:
    GatedController(MPlenartQuestionSet::IdentityTable* table, OfferGate& gate)
        : MPlenartGenerateAdditionalQuestionsThreadController(table, false, true), m_gate(gate)
    {
    }
    // No worker may be in acceptQuestion once the gate's owner goes on.
    ~GatedController() override { shutDown(); }
    bool acceptQuestion(MGenerationJob& job, MQuestion* question) override
    {
        m_gate.arrive();
        return MPlenartGenerateAdditionalQuestionsThreadController::acceptQuestion(job, question);
    }

private:
    OfferGate& m_gate;
};

} // namespace

class PlenartAdditionalQuestions : public ::testing::Test
{
protected:
    TestSigningKeyScope m_key;
};

// Questions asked of a set: its printed count times 4, 3 or 1, never fewer than 5.
TEST_F(PlenartAdditionalQuestions, EachSetAsksForItsShare)
{
    struct Case
    {
        bool different;
        bool additional;
        int printed;
        int wanted;
    };
    const Case cases[] = {
        {true, false, 12, 36}, {true, true, 12, 48}, {false, true, 12, 12},
        {false, true, 2, 5},   {true, true, 0, 5},   {true, false, 1, 5},
        {true, false, 2, 6},   {false, true, 7, 7},  {true, true, 2, 8},
    };
    for (const Case& c : cases) {
        QSet<int> identities;
        for (int i = 0; i < c.printed; ++i)
            identities.insert(i);
        std::unique_ptr<TestTopicGenerator> set = setWith(100, identities);
        ASSERT_EQ(set->questionCount(), c.printed);
        std::unique_ptr<MPlenartQuestionSet> record = exported(*set);
        MPlenartQuestionSet::IdentityTable table;
        MPlenartGenerateAdditionalQuestionsThreadController controller(&table, c.different,
                                                                       c.additional);
        controller.addSet(record.get());
        EXPECT_EQ(controller.totalWanted(), c.wanted)
            << c.different << c.additional << " printed " << c.printed;
    }
}

// Three sets: two of one topic with equal options whose every possible question is printed in
// the first, and one whose different options make the same identities new. Only the third gets
// questions; the shortfall names the other two.
TEST_F(PlenartAdditionalQuestions, OnlyQuestionsNewToTheAssignmentAreKept)
{
    std::unique_ptr<TestTopicGenerator> printed = setWith(3, {0, 1, 2});
    ASSERT_EQ(printed->questionCount(), 3);
    std::unique_ptr<TestTopicGenerator> sameOptions = setWith(3, {});
    std::unique_ptr<TestTopicGenerator> otherOptions = setWith(6, {5});
    ASSERT_EQ(otherOptions->questionCount(), 1);
    ASSERT_NE(otherOptions->optionsData(), printed->optionsData());
    ASSERT_EQ(sameOptions->optionsData(), printed->optionsData());

    std::vector<std::unique_ptr<MPlenartQuestionSet>> records;
    for (MGenerator* set :
         {static_cast<MGenerator*>(printed.get()), static_cast<MGenerator*>(sameOptions.get()),
          static_cast<MGenerator*>(otherOptions.get())})
        records.push_back(exported(*set));
    MPlenartQuestionSet::IdentityTable table;
    int counter = 0;
    for (const auto& record : records)
        record->groupByIdentity(table, counter);
    const MPlenartQuestionSet::IdentityTable printedTable = table;

    MPlenartGenerateAdditionalQuestionsThreadController controller(&table, false, true);
    controller.setClock(steppingClock());
    for (const auto& record : records)
        controller.addSet(record.get());
    FinishLog log(controller);
    EXPECT_EQ(controller.start(), 15);
    ASSERT_TRUE(log.waitForFinished());
    // The third set has identities 0..5 of which 5 is printed: the other five are made.
    EXPECT_EQ(log.finished.front(), std::make_pair(5, 15));

    EXPECT_TRUE(records[0]->additionalQuestions.isEmpty());
    EXPECT_TRUE(records[1]->additionalQuestions.isEmpty());
    QSet<int> made;
    for (const MPlenartQuestion* record : records[2]->additionalQuestions)
        made.insert(identityOf(*record));
    EXPECT_EQ(made, QSet<int>({0, 1, 2, 3, 4}));
    ASSERT_EQ(records[2]->additionalQuestions.size(), 5);

    // The table: the printed entries untouched, one new entry per accepted question, numbered
    // 1001..1005 in the order the set received them.
    EXPECT_EQ(table.size(), printedTable.size() + 5);
    for (auto it = printedTable.cbegin(); it != printedTable.cend(); ++it)
        EXPECT_EQ(table.value(it.key()), it.value());
    for (int i = 0; i < 5; ++i) {
        const MPlenartQuestion* record = records[2]->additionalQuestions.at(i);
        EXPECT_EQ(table.value(otherOptions->optionsData() + record->idConsts()),
                  QList<int>({1001 + i}));
    }

    EXPECT_EQ(controller.missingQuestionWarnings().join('\n').toStdString(),
              QString::fromUtf8(printed->description().text()).toStdString() +
                  " -- Missing 5 of 5\n" +
                  QString::fromUtf8(sameOptions->description().text()).toStdString() +
                  " -- Missing 5 of 5");
}

// Questions accepted in one pass are refused in the next: keep trying finds only new ones.
TEST_F(PlenartAdditionalQuestions, RetryingNeverRepeatsAQuestion)
{
    std::unique_ptr<TestTopicGenerator> set = setWith(9, {0, 1});
    ASSERT_EQ(set->questionCount(), 2);
    std::unique_ptr<MPlenartQuestionSet> record = exported(*set);
    MPlenartQuestionSet::IdentityTable table;
    int counter = 0;
    record->groupByIdentity(table, counter);

    // 2 printed x 4 = 8 wanted, 7 possible.
    MPlenartGenerateAdditionalQuestionsThreadController controller(&table, true, true);
    controller.setClock(steppingClock());
    controller.addSet(record.get());
    FinishLog log(controller);
    EXPECT_EQ(controller.start(), 8);
    ASSERT_TRUE(log.waitForFinished());
    log.finished.clear();
    controller.retry();
    ASSERT_TRUE(log.waitForFinished());
    EXPECT_EQ(log.finished.front(), std::make_pair(7, 8));

    QSet<int> made;
    for (const MPlenartQuestion* added : record->additionalQuestions)
        made.insert(identityOf(*added));
    EXPECT_EQ(record->additionalQuestions.size(), 7);
    EXPECT_EQ(made, QSet<int>({2, 3, 4, 5, 6, 7, 8}));
    const QString description = QString::fromUtf8(set->description().text());
    EXPECT_EQ(controller.missingQuestionWarnings().join('\n').toStdString(),
              description.toStdString() + " -- Missing 1 of 8");
}

void failFirstEight(TestTopicGenerator*)
{
    if (TestTopicGenerator::makeCalls.load() <= 8)
        throw std::runtime_error("refused");
}

// After eight failures, two new questions are offered together for a set's last place, one of
// them from a spare attempt: one is kept, and only it enters the identity table.
TEST_F(PlenartAdditionalQuestions, TwoQuestionsForTheLastPlaceAddOnlyOne)
{
    std::unique_ptr<TestTopicGenerator> set = setWith(30000, {});
    TestTopicGenerator::makeCalls = 0;
    TestTopicGenerator::makeHook = &failFirstEight;
    struct HookReset
    {
        ~HookReset() { TestTopicGenerator::makeHook = nullptr; }
    } hookReset;
    std::unique_ptr<MPlenartQuestionSet> record = exported(*set);
    MPlenartQuestionSet::IdentityTable table;
    OfferGate gate(MPlenartGenerateAdditionalQuestionsThreadController::kMinimumWanted, 2,
                   kRunTimeoutMs);
    GatedController controller(&table, gate);
    controller.setPoolThreadCount(2);
    controller.addSet(record.get());
    FinishLog log(controller);
    ASSERT_EQ(controller.start(),
              MPlenartGenerateAdditionalQuestionsThreadController::kMinimumWanted);
    ASSERT_TRUE(log.waitForFinished());
    EXPECT_TRUE(gate.met());
    EXPECT_GT(TestTopicGenerator::makeCalls.load(), 8);
    const int wanted = MPlenartGenerateAdditionalQuestionsThreadController::kMinimumWanted;
    EXPECT_EQ(log.finished.front(), std::make_pair(wanted, wanted));
    EXPECT_EQ(record->additionalQuestions.size(), wanted);
    EXPECT_EQ(table.size(), wanted);
    EXPECT_TRUE(controller.missingQuestionWarnings().isEmpty());
}
