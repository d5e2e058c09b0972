#include "InstalledPreferences.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MGenerationJob.h"
#include "MGenerationWorkerPool.h"
#include "MGeneratorThread.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPreferenceValues.h"
#include "MRegenerateThreadController.h"
#include "ManualClock.h"
#include "OfferGate.h"
#include "RandomNumbers.h"
#include "TestTopicGenerator.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QSet>
#include <QThread>
#include <QVector>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

constexpr quint32 kSeed = 20240613;
// Long enough for any pass of these tests, even under a sanitizer on a loaded machine.
constexpr int kPassTimeoutMs = 30000;
// The topic draws identities below its distinctQuestions (at most 30000 here); questions that
// stand for a set's old contents use identities from here on, so no new question equals one.
constexpr int kOldId = 40000;

// Opens the controller's bookkeeping to the tests. Its time stands still unless a test moves
// it, so no job parks behind a test's back however slowly the workers run.
class ProbeController : public MRegenerateThreadController
{
public:
    explicit ProbeController(int keepSettings = 1) : MRegenerateThreadController(keepSettings)
    {
        setClock(time.clock());
    }
    // The most derived destructor stops the workers before any base destructor changes the
    // object's dynamic type under a worker that is calling acceptQuestion.
    ~ProbeController() override { shutDown(); }

    int jobCount() const
    {
        std::lock_guard<MAdaptiveMutex> lock(bookkeepingMutex());
        return jobs().size();
    }
    int copyCount(int job) const
    {
        std::lock_guard<MAdaptiveMutex> lock(bookkeepingMutex());
        return jobs().at(job)->copyCount();
    }
    bool isCopyOf(int job, const MGenerator* maker) const
    {
        std::lock_guard<MAdaptiveMutex> lock(bookkeepingMutex());
        for (const MGenerationJob::Copy& entry : jobs().at(job)->copies) {
            if (entry.copy == maker)
                return true;
        }
        return false;
    }
    MGenerationJob* job(int index) const
    {
        std::lock_guard<MAdaptiveMutex> lock(bookkeepingMutex());
        return jobs().at(index);
    }
    bool parked(int job) const
    {
        std::lock_guard<MAdaptiveMutex> lock(bookkeepingMutex());
        return jobs().at(job)->parked;
    }
    // Every finished question on its way to the set passes the gate first, when there is one.
    bool acceptQuestion(MGenerationJob& job, MQuestion* question) override
    {
        if (offerGate)
            offerGate->arrive();
        return MRegenerateThreadController::acceptQuestion(job, question);
    }

    // Destroyed only after the destructor's shutDown has stopped every worker that reads it.
    ManualClock time;
    // Set before start; not owned.
    OfferGate* offerGate = nullptr;
};

bool waitUntil(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, kPassTimeoutMs);
}

// Returns once at least one attempt begun after the call has been booked: of workers + 1
// attempts begun from now on, some worker began two, and it booked the first before it began
// the second.
bool waitForAnAttemptBookedFromNow(int workers)
{
    const int calls = TestTopicGenerator::makeCalls.load();
    return waitUntil([=] { return TestTopicGenerator::makeCalls.load() > calls + workers; });
}

// What reaches the GUI thread, in arrival order. The context object lives on the test's
// thread, so the connections queue the signals exactly as they reach the progress dialog.
struct Recorder
{
    explicit Recorder(MGeneratorThreadController& controller)
    {
        QObject::connect(&controller, &MGeneratorThreadController::progress, &context,
                         [this](int done, int total) {
                             progress.append({done, total});
                         });
        QObject::connect(&controller, &MGeneratorThreadController::finished, &context,
                         [this](int done, int total) {
                             finished.append({done, total});
                         });
    }
    bool waitForFinished(int count)
    {
        return QTest::qWaitFor([&] { return finished.size() >= count; }, kPassTimeoutMs);
    }

    QObject context;
    QVector<std::pair<int, int>> progress;
    QVector<std::pair<int, int>> finished;
};

// ---- State the makeQuestion hooks share with the tests (hooks are plain functions) ----

std::mutex hookMutex;
std::vector<const MGenerator*> makers;
std::set<Qt::HANDLE> makerThreads;
std::atomic<int> hookCalls{0};

void recordMaker(TestTopicGenerator* maker)
{
    std::unique_lock<std::mutex> lock(hookMutex);
    makers.push_back(maker);
    makerThreads.insert(QThread::currentThreadId());
}

void alwaysThrow(TestTopicGenerator*)
{
    throw std::runtime_error("this topic cannot make a question");
}

MExpQuestion* oldQuestion(int id)
{
    auto* question = new MExpQuestion;
    question->setIdConsts(TestTopicGenerator::kTopicCode, id, 0, 0, 0, 0, 0);
    question->setStatement(MMathList(MMathObject("old question")));
    question->setChoice(0, MMathList(MMathObject("answer")), 1);
    return question;
}

std::vector<int> identities(const MGenerator& set)
{
    std::vector<int> ids;
    for (int i = 0; i < set.questionCount(); ++i)
        ids.push_back(set.questionAt(i)->idConst(1));
    return ids;
}

class GenerationThreadsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        preferences.record.noneOfThese = 0;
        resetHooks();
    }
    void TearDown() override { TestTopicGenerator::makeHook = nullptr; }

    // Run before every case of a table as well.
    static void resetHooks()
    {
        TestTopicGenerator::makeCalls = 0;
        TestTopicGenerator::makeHook = nullptr;
        hookCalls = 0;
        std::unique_lock<std::mutex> lock(hookMutex);
        makers.clear();
        makerThreads.clear();
        threadSrand(kSeed);
    }

    static void makeTopic(TestTopicGenerator& set, int distinct, int invalidPercent = 0,
                          int delayMs = 0)
    {
        set.distinctQuestions = distinct;
        set.invalidPercent = invalidPercent;
        set.delayMs = delayMs;
    }

    InstalledPreferences preferences;
};

TEST_F(GenerationThreadsTest, CrewAndCopiesFollowThePoolSize)
{
    struct Case
    {
        int wanted;
        int poolThreads;
        int workers;
    };
    const Case cases[] = {{3, 8, 3}, {20, 8, 8}, {5, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "wanted " << c.wanted << ", pool " << c.poolThreads << ", seed " << kSeed);
        resetHooks();
        TestTopicGenerator::makeHook = &recordMaker;
        TestTopicGenerator set;
        makeTopic(set, 30000, 0, 2);
        {
            ProbeController controller;
            controller.setPoolThreadCount(c.poolThreads);
            controller.addJob(&set, c.wanted);
            ASSERT_EQ(controller.jobCount(), 1);
            EXPECT_EQ(controller.copyCount(0), c.workers);
            Recorder recorder(controller);
            EXPECT_EQ(controller.start(), c.wanted);
            ASSERT_TRUE(recorder.waitForFinished(1));
            EXPECT_EQ(recorder.finished.last(), std::make_pair(c.wanted, c.wanted));
            EXPECT_EQ(controller.workerCount(), c.workers);

            std::unique_lock<std::mutex> lock(hookMutex);
            EXPECT_LE(int(makerThreads.size()), c.workers);
            EXPECT_EQ(makerThreads.count(QThread::currentThreadId()), 0u);
            // Every question was made on one of the job's copies, never on the set itself.
            for (const MGenerator* maker : makers)
                EXPECT_TRUE(controller.isCopyOf(0, maker));
            lock.unlock();

            // Workers leave the real set alone until finish.
            EXPECT_EQ(set.questionCount(), 0);
            controller.finish();
        }
        EXPECT_EQ(set.questionCount(), c.wanted);
    }
}

TEST_F(GenerationThreadsTest, OneWorkerServesTheJobsInTheOrderTheyWereAdded)
{
    TestTopicGenerator::makeHook = &recordMaker;
    TestTopicGenerator first;
    TestTopicGenerator second;
    makeTopic(first, 30000);
    makeTopic(second, 30000);
    ProbeController controller;
    controller.setPoolThreadCount(1);
    controller.addJob(&first, 4);
    controller.addJob(&second, 3);
    Recorder recorder(controller);
    controller.start();
    ASSERT_TRUE(recorder.waitForFinished(1));
    EXPECT_EQ(recorder.finished.last(), std::make_pair(7, 7));

    std::unique_lock<std::mutex> lock(hookMutex);
    bool secondStarted = false;
    for (const MGenerator* maker : makers) {
        const bool ofFirst = controller.isCopyOf(0, maker);
        EXPECT_TRUE(ofFirst || controller.isCopyOf(1, maker));
        if (!ofFirst)
            secondStarted = true;
        EXPECT_FALSE(ofFirst && secondStarted) << "the first job was served after the second";
    }
}

TEST_F(GenerationThreadsTest, SeveralSetsFillInOneRun)
{
    const int counts[] = {5, 0, 7, -2, 9};
    std::vector<std::unique_ptr<TestTopicGenerator>> sets;
    ProbeController controller;
    controller.setPoolThreadCount(3);
    for (int count : counts) {
        sets.push_back(std::make_unique<TestTopicGenerator>());
        makeTopic(*sets.back(), 30000, 10);
        sets.back()->setStartNumber(1);
        controller.addJob(sets.back().get(), count);
    }
    // Jobs of no questions are not made at all.
    EXPECT_EQ(controller.jobCount(), 3);
    EXPECT_EQ(controller.totalWanted(), 21);
    Recorder recorder(controller);
    EXPECT_EQ(controller.start(), 21);
    ASSERT_TRUE(recorder.waitForFinished(1));
    EXPECT_EQ(recorder.finished.last(), std::make_pair(21, 21));
    // Progress arrives in order and never beyond the total.
    for (int i = 1; i < recorder.progress.size(); ++i)
        EXPECT_LT(recorder.progress[i - 1].first, recorder.progress[i].first);
    controller.finish();

    for (size_t i = 0; i < sets.size(); ++i) {
        const TestTopicGenerator& set = *sets[i];
        const int wanted = qMax(counts[i], 0);
        ASSERT_EQ(set.questionCount(), wanted) << "set " << i;
        std::set<int> distinct;
        for (int k = 0; k < wanted; ++k) {
            EXPECT_FALSE(set.questionAt(k)->hasInvalidPart());
            EXPECT_EQ(set.questionAt(k)->number(), k + 1);
            distinct.insert(set.questionAt(k)->idConst(1));
        }
        EXPECT_EQ(int(distinct.size()), wanted) << "set " << i;
    }
}

// Workers emit after leaving the controller's lock; a progress that lost the race to a later
// signal must not reach the dialog after the pass's finished, which may already have put up the
// retry prompt. Many quick questions on a full crew make such races likely.
TEST_F(GenerationThreadsTest, NoProgressArrivesAfterTheFinishedOfItsPass)
{
    constexpr int kWanted = 200;
    static constexpr int kFinished = -1;
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        TestTopicGenerator set;
        makeTopic(set, 30000);
        QObject context;
        // The done count of each progress, kFinished for a finished, in arrival order.
        QVector<int> arrivals;
        {
            ProbeController controller;
            controller.setPoolThreadCount(8);
            controller.addJob(&set, kWanted);
            QObject::connect(&controller, &MGeneratorThreadController::progress, &context,
                             [&arrivals](int done, int) { arrivals.append(done); });
            QObject::connect(&controller, &MGeneratorThreadController::finished, &context,
                             [&arrivals](int done, int total) {
                                 EXPECT_EQ(done, total);
                                 arrivals.append(kFinished);
                             });
            controller.start();
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return arrivals.contains(kFinished); }, kPassTimeoutMs));
            controller.finish();
        }
        // Every worker has ended with the controller, so whatever it emitted is queued by now.
        QCoreApplication::sendPostedEvents(&context);
        ASSERT_FALSE(arrivals.isEmpty());
        EXPECT_EQ(arrivals.count(kFinished), 1);
        EXPECT_EQ(arrivals.last(), kFinished);
        for (int i = 1; i + 1 < arrivals.size(); ++i)
            EXPECT_LT(arrivals[i - 1], arrivals[i]);
        EXPECT_EQ(set.questionCount(), kWanted);
    }
}

TEST_F(GenerationThreadsTest, DuplicatesParkTheJobAndRetryLengthensTheStallLimit)
{
    SCOPED_TRACE(testing::Message() << "seed " << kSeed);
    constexpr int kWorkers = 3;
    TestTopicGenerator set;
    makeTopic(set, 4);
    ProbeController controller;
    controller.setPoolThreadCount(kWorkers);
    controller.setStallLimit(100);
    controller.addJob(&set, 10);
    Recorder recorder(controller);
    controller.start();
    // Only 4 distinct questions exist; every later attempt is refused. While time stands still
    // the refusals go on and the job stays.
    ASSERT_TRUE(waitUntil([&] { return controller.totalDone() == 4; }));
    ASSERT_TRUE(waitForAnAttemptBookedFromNow(kWorkers));
    EXPECT_FALSE(controller.parked(0));

    // A refusal exactly at the limit keeps the job; the first one past it parks the job.
    controller.time.advance(100);
    ASSERT_TRUE(waitForAnAttemptBookedFromNow(kWorkers));
    EXPECT_FALSE(controller.parked(0));
    controller.time.advance(1);
    ASSERT_TRUE(recorder.waitForFinished(1));
    EXPECT_EQ(recorder.finished, (QVector<std::pair<int, int>>{{4, 10}}));
    EXPECT_TRUE(controller.parked(0));

    // Every worker sleeps now, so no attempt of the new pass has begun before retry.
    const int callsBeforeRetry = TestTopicGenerator::makeCalls.load();
    controller.retry();
    EXPECT_EQ(controller.stallLimit(), 1100);
    EXPECT_FALSE(controller.parked(0));
    // The longer window opens at the first take after the retry.
    ASSERT_TRUE(waitUntil([&] { return TestTopicGenerator::makeCalls.load() > callsBeforeRetry; }));
    controller.time.advance(1100);
    ASSERT_TRUE(waitForAnAttemptBookedFromNow(kWorkers));
    EXPECT_FALSE(controller.parked(0));
    EXPECT_EQ(recorder.finished.size(), 1);
    controller.time.advance(1);
    ASSERT_TRUE(recorder.waitForFinished(2));
    EXPECT_EQ(recorder.finished.last(), std::make_pair(4, 10));

    controller.finish();
    ASSERT_EQ(set.questionCount(), 4);
    const std::vector<int> ids = identities(set);
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()), (std::set<int>{0, 1, 2, 3}));
}

// A question counts as a duplicate exactly when all seven identity values equal those of one the
// set took in this run, whichever value tells two questions apart; the set takes no more than it
// wants, however many distinct ones are offered.
TEST_F(GenerationThreadsTest, AnOfferedQuestionIsADuplicateOnlyWhenAllItsIdentityValuesMatch)
{
    TestTopicGenerator set;
    makeTopic(set, 30000);
    ProbeController controller(0);
    controller.setPoolThreadCount(1);
    controller.addJob(&set, 8);
    MGenerationJob& job = *controller.job(0);
    const int code = TestTopicGenerator::kTopicCode;
    struct Offer
    {
        int values[MQuestion::kIdConstCount];
        bool taken;
    };
    const Offer offers[] = {
        {{code, 1, 0, 0, 0, 0, 0}, true},
        {{code, 1, 0, 0, 0, 0, 0}, false},
        {{code, 1, 0, 0, 0, 0, 1}, true},
        {{code, 1, 0, 0, 0, 0, 1}, false},
        {{code, 1, 0, 7, 0, 0, 0}, true},
        {{code, 1, 0, 0, 0, 0, -1}, true},
        // Values that differ only in bit 16, and only in the sign bit.
        {{code, 1, 0, 0, 0, 65536, 0}, true},
        {{code, 1, 0, 0, 0, int(0x80000000u), 0}, true},
        {{code + 1, 1, 0, 0, 0, 0, 0}, true},
        {{code, 2, 0, 0, 0, 0, 0}, true},
        {{code, 2, 0, 0, 0, 0, 0}, false},
        // Distinct, but the job wants eight and has them.
        {{code, 3, 0, 0, 0, 0, 0}, false},
    };
    std::set<std::vector<int>> expected;
    for (const Offer& offer : offers) {
        const int* v = offer.values;
        MExpQuestion* question = oldQuestion(0);
        question->setIdConsts(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
        SCOPED_TRACE(testing::Message() << v[0] << ' ' << v[1] << ' ' << v[3] << ' ' << v[5]
                                        << ' ' << v[6]);
        EXPECT_EQ(controller.acceptQuestion(job, question), offer.taken);
        if (offer.taken)
            expected.insert(std::vector<int>(v, v + MQuestion::kIdConstCount));
    }
    controller.finish();
    std::set<std::vector<int>> held;
    for (int i = 0; i < set.questionCount(); ++i) {
        std::vector<int> values;
        for (int k = 0; k < MQuestion::kIdConstCount; ++k)
            values.push_back(set.questionAt(i)->idConst(k));
        held.insert(values);
    }
    EXPECT_EQ(held, expected);
    EXPECT_EQ(set.questionCount(), 8);
}

TEST_F(GenerationThreadsTest, ATopicThatNeverSucceedsEndsThePassAndKeepsTheOldQuestions)
{
    struct Case
    {
        const char* name;
        int invalidPercent;
        void (*hook)(TestTopicGenerator*);
    };
    const Case cases[] = {{"invalid questions", 100, nullptr}, {"throwing topic", 0, &alwaysThrow}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetHooks();
        TestTopicGenerator::makeHook = c.hook;
        TestTopicGenerator set;
        makeTopic(set, 30000, c.invalidPercent);
        MExpQuestion* old0 = oldQuestion(kOldId);
        MExpQuestion* old1 = oldQuestion(kOldId + 1);
        ASSERT_EQ(set.addQuestion(old0), 1);
        ASSERT_EQ(set.addQuestion(old1), 1);
        {
            ProbeController controller;
            // The controller's own clock: with no success ever, the job parks at the first
            // refusal after the limit however fast the workers run.
            controller.setClock({});
            controller.setPoolThreadCount(2);
            controller.setStallLimit(50);
            controller.addJob(&set, 3);
            Recorder recorder(controller);
            controller.start();
            ASSERT_TRUE(recorder.waitForFinished(1));
            EXPECT_EQ(recorder.finished.last(), std::make_pair(0, 3));
            EXPECT_TRUE(recorder.progress.isEmpty());
            controller.finish();
        }
        ASSERT_EQ(set.questionCount(), 2);
        EXPECT_EQ(set.questionAt(0), old0);
        EXPECT_EQ(set.questionAt(1), old1);
    }
}

// ---- An accepted question that was in flight when its job parked ----

constexpr qint64 kInFlightStallLimit = 50;
QSemaphore firstQuestionHeld;
QSemaphore releaseFirstQuestion;
// Released by every question the failing worker makes after the job was un-parked.
QSemaphore failingWorkerMadeOne;
ManualClock* inFlightClock = nullptr;
Qt::HANDLE holdingThread = nullptr;
std::atomic<bool> failingWorkerMadeMore{false};

// Call 1 stays in flight until the test releases it; call 2 fails past the stall limit, which
// parks the job and sends its worker away; the rest succeed. The holding worker never leaves its
// thread, so every later call on another thread is the failing worker's, run again wherever the
// pool put it. The holding worker's later calls wait until the failing worker has made one, so
// the two cannot take the two questions left in an order that hides whether it ran again.
void holdFirstFailSecond(TestTopicGenerator*)
{
    const int call = ++hookCalls;
    if (call == 1) {
        {
            std::unique_lock<std::mutex> lock(hookMutex);
            holdingThread = QThread::currentThreadId();
        }
        firstQuestionHeld.release();
        releaseFirstQuestion.acquire();
        return;
    }
    if (call == 2) {
        inFlightClock->advance(kInFlightStallLimit + 1);
        throw std::runtime_error("failed after the stall limit");
    }
    std::unique_lock<std::mutex> lock(hookMutex);
    if (QThread::currentThreadId() != holdingThread) {
        failingWorkerMadeMore = true;
        failingWorkerMadeOne.release();
        return;
    }
    lock.unlock();
    // Bounded: when the failing worker never runs again the test fails rather than hangs.
    if (failingWorkerMadeOne.tryAcquire(1, kPassTimeoutMs))
        failingWorkerMadeOne.release();
}

TEST_F(GenerationThreadsTest, AnInFlightSuccessUnparksTheJobAndRunsTheWorkerItSentAway)
{
    failingWorkerMadeMore = false;
    failingWorkerMadeOne.tryAcquire(failingWorkerMadeOne.available());
    TestTopicGenerator::makeHook = &holdFirstFailSecond;
    TestTopicGenerator set;
    makeTopic(set, 30000);
    ProbeController controller;
    inFlightClock = &controller.time;
    controller.setPoolThreadCount(2);
    controller.setStallLimit(kInFlightStallLimit);
    controller.addJob(&set, 3);
    Recorder recorder(controller);
    controller.start();

    ASSERT_TRUE(firstQuestionHeld.tryAcquire(1, kPassTimeoutMs));
    const bool parked = waitUntil([&] { return controller.parked(0); });
    releaseFirstQuestion.release();
    ASSERT_TRUE(parked);
    // The held question keeps one worker busy, so the pass has not ended.
    EXPECT_TRUE(recorder.finished.isEmpty());

    ASSERT_TRUE(recorder.waitForFinished(1));
    EXPECT_EQ(recorder.finished.last(), std::make_pair(3, 3));
    EXPECT_FALSE(controller.parked(0));
    EXPECT_TRUE(failingWorkerMadeMore.load()) << "the worker sent away did not run again";
}

// ---- Workers that leave before the pass ends ----

QSemaphore heldQuestionStarted;
QSemaphore releaseHeldQuestion;
ManualClock* parkingClock = nullptr;

void holdFirst(TestTopicGenerator*)
{
    if (++hookCalls == 1) {
        heldQuestionStarted.release();
        releaseHeldQuestion.acquire();
    }
}

// The fifth attempt fails past the stall limit before drawing anything, which parks the job.
void parkAtFifth(TestTopicGenerator*)
{
    if (++hookCalls == 5) {
        parkingClock->advance(kInFlightStallLimit + 1);
        throw std::runtime_error("failed after the stall limit");
    }
}

// Calls 2 to 9 fail, so refusals are what the job has seen lately.
void holdFirstFailNext(TestTopicGenerator*)
{
    const int call = ++hookCalls;
    if (call == 1) {
        heldQuestionStarted.release();
        releaseHeldQuestion.acquire();
    } else if (call <= 9) {
        throw std::runtime_error("refused");
    }
}

// The first attempt is held while the other worker goes on. With no attempt refused so far, it
// has nothing worth taking once the last question is in flight; after refusals, it makes the
// last question by a spare attempt. Either way its thread is back in the pool before the held
// question is even finished, and a held question that then finds the set full is refused
// unoffered.
TEST_F(GenerationThreadsTest, AWorkerWithNothingLeftGivesItsThreadBackWhileAnotherStillWorks)
{
    struct Case
    {
        const char* name;
        void (*hook)(TestTopicGenerator*);
        int wanted;
        // Questions done while the first attempt is held.
        int doneWhileHeld;
        // Attempts made in all, or 0 where duplicates may add some.
        int calls;
    };
    const Case cases[] = {
        {"no refusals: the last question is left to the held attempt", &holdFirst, 4, 3, 0},
        // The held attempt, eight failures and the two that were kept.
        {"after refusals: a spare attempt makes the last question", &holdFirstFailNext, 2, 2, 11},
    };
    const MGenerationWorkerPool& pool = MGenerationWorkerPool::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetHooks();
        heldQuestionStarted.tryAcquire(heldQuestionStarted.available());
        TestTopicGenerator::makeHook = c.hook;
        TestTopicGenerator set;
        makeTopic(set, 30000);
        ProbeController controller;
        controller.setPoolThreadCount(2);
        controller.addJob(&set, c.wanted);
        Recorder recorder(controller);
        controller.start();
        ASSERT_TRUE(heldQuestionStarted.tryAcquire(1, kPassTimeoutMs));
        const bool otherLeft = waitUntil([&] {
            return controller.totalDone() == c.doneWhileHeld &&
                   pool.idleThreadCount() == pool.threadCount() - 1;
        });
        EXPECT_TRUE(recorder.finished.isEmpty());
        releaseHeldQuestion.release();
        ASSERT_TRUE(otherLeft);
        ASSERT_TRUE(recorder.waitForFinished(1));
        EXPECT_EQ(recorder.finished, (QVector<std::pair<int, int>>{{c.wanted, c.wanted}}));
        for (const auto& step : recorder.progress)
            EXPECT_LE(step.first, c.wanted);
        if (c.calls > 0) {
            EXPECT_EQ(TestTopicGenerator::makeCalls.load(), c.calls);
        }
        controller.finish();
        const std::vector<int> ids = identities(set);
        EXPECT_EQ(ids.size(), size_t(c.wanted));
        EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), size_t(c.wanted));
    }
}

// ---- Slow attempts ----

// Far more draws than the tests wait for: an attempt that is never withdrawn spends them all.
constexpr long kLongBudget = 50'000'000;
std::atomic<long> firstAttemptDraws{0};

// The first attempt draws until its budget says stop, and counts how many draws it made.
void drawFirstUntilWithdrawn(TestTopicGenerator*)
{
    if (++hookCalls != 1)
        return;
    heldQuestionStarted.release();
    MAttemptBudget budget{int(kLongBudget)};
    long draws = 0;
    while (budget.spend())
        ++draws;
    firstAttemptDraws = draws;
}

// The next pass's first attempt will draw until withdrawn.
void armDrawingAttempt()
{
    heldQuestionStarted.tryAcquire(heldQuestionStarted.available());
    firstAttemptDraws = 0;
    TestTopicGenerator::makeHook = &drawFirstUntilWithdrawn;
}

// The first attempt draws on while the other worker makes the first question; nothing was
// refused, so that worker leaves with the last question in flight. Once the clock passes the
// attempt's slow mark, it asks for help: the worker comes back for a spare attempt that makes the
// last question, and the slow attempt is withdrawn at its next draw and refused unoffered.
TEST_F(GenerationThreadsTest, ASlowAttemptHasAWorkerThatLeftMakeItsQuestionAndIsWithdrawn)
{
    armDrawingAttempt();
    TestTopicGenerator set;
    makeTopic(set, 30000);
    ProbeController controller;
    controller.setPoolThreadCount(2);
    controller.addJob(&set, 2);
    Recorder recorder(controller);
    controller.start();
    ASSERT_TRUE(heldQuestionStarted.tryAcquire(1, kPassTimeoutMs));
    const MGenerationWorkerPool& pool = MGenerationWorkerPool::instance();
    ASSERT_TRUE(waitUntil([&] {
        return controller.totalDone() == 1 && pool.idleThreadCount() == pool.threadCount() - 1;
    }));
    EXPECT_TRUE(recorder.finished.isEmpty());

    // The first attempt took no time on the test's clock, so its mark is the floor.
    controller.time.advance(MGenerationJob::kSlowAttemptFloorMs);
    ASSERT_TRUE(recorder.waitForFinished(1));
    EXPECT_EQ(recorder.finished, (QVector<std::pair<int, int>>{{2, 2}}));
    EXPECT_LT(firstAttemptDraws.load(), kLongBudget) << "the slow attempt was not withdrawn";
    // The slow attempt, the first question and the spare attempt.
    EXPECT_EQ(TestTopicGenerator::makeCalls.load(), 3);
    controller.finish();
    const std::vector<int> ids = identities(set);
    EXPECT_EQ(ids.size(), 2u);
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 2u);
}

// Ending a run withdraws the attempts still drawing, so the controller's end does not wait for
// them to spend their budgets.
TEST_F(GenerationThreadsTest, EndingARunWithdrawsTheAttemptsStillDrawing)
{
    armDrawingAttempt();
    TestTopicGenerator set;
    makeTopic(set, 30000);
    {
        ProbeController controller;
        controller.setPoolThreadCount(1);
        controller.addJob(&set, 1);
        controller.start();
        ASSERT_TRUE(heldQuestionStarted.tryAcquire(1, kPassTimeoutMs));
    }
    EXPECT_LT(firstAttemptDraws.load(), kLongBudget) << "the attempt was not withdrawn";
    EXPECT_EQ(set.questionCount(), 0);
}

void failFirstEight(TestTopicGenerator*)
{
    if (TestTopicGenerator::makeCalls.load() <= 8)
        throw std::runtime_error("refused");
}

// After eight failures the first question takes one of two places; the next two arrive at the
// set together, one of them from a spare attempt, and only one of them may have the last place.
TEST_F(GenerationThreadsTest, TwoQuestionsOfferedForTheLastPlaceAtOnceGiveTheSetOnlyOne)
{
    TestTopicGenerator::makeHook = &failFirstEight;
    TestTopicGenerator set;
    makeTopic(set, 30000);
    OfferGate gate(2, 2, kPassTimeoutMs);
    ProbeController controller;
    controller.offerGate = &gate;
    controller.setPoolThreadCount(2);
    controller.addJob(&set, 2);
    Recorder recorder(controller);
    controller.start();
    ASSERT_TRUE(recorder.waitForFinished(1));
    EXPECT_TRUE(gate.met());
    EXPECT_EQ(recorder.finished, (QVector<std::pair<int, int>>{{2, 2}}));
    controller.finish();
    const std::vector<int> ids = identities(set);
    EXPECT_EQ(ids.size(), 2u);
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 2u);
}

// A worker sent away by a parked job runs again after retry, perhaps on another pool thread, and
// goes on with its random sequence: one worker makes the very questions of a run that never
// parked, with no attempt but the failed one more. Starting the sequence over would first make
// the four questions it already has again, each refused as a duplicate.
TEST_F(GenerationThreadsTest, AWorkerRunAgainAfterRetryGoesOnWithItsRandomSequence)
{
    auto run = [](bool park) {
        resetHooks();
        TestTopicGenerator set;
        makeTopic(set, 30000);
        ProbeController controller;
        parkingClock = &controller.time;
        if (park)
            TestTopicGenerator::makeHook = &parkAtFifth;
        controller.setPoolThreadCount(1);
        controller.setStallLimit(kInFlightStallLimit);
        controller.addJob(&set, 8);
        Recorder recorder(controller);
        controller.start();
        EXPECT_TRUE(recorder.waitForFinished(1));
        if (park) {
            EXPECT_EQ(recorder.finished.last(), std::make_pair(4, 8));
            controller.retry();
            EXPECT_TRUE(recorder.waitForFinished(2));
        }
        EXPECT_EQ(recorder.finished.last(), std::make_pair(8, 8));
        controller.finish();
        const std::vector<int> ids = identities(set);
        return std::make_pair(std::set<int>(ids.begin(), ids.end()),
                              TestTopicGenerator::makeCalls.load());
    };
    const auto straight = run(false);
    EXPECT_EQ(straight.first.size(), 8u);
    EXPECT_EQ(straight.second, 8);
    const auto parked = run(true);
    EXPECT_EQ(parked.first, straight.first);
    EXPECT_EQ(parked.second, 9);
}

TEST_F(GenerationThreadsTest, KeepSettingsHandsTheOldSettingsOn)
{
    struct Case
    {
        int keepSettings;
        int spaceTrailing;
        int answerFormat;
    };
    const Case cases[] = {
        {1, 999, MQuestion::FreeResponse},
        {0, MGenerator::kDefaultSpaceTrailing, MQuestion::FormatNotSet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "keepSettings " << c.keepSettings);
        resetHooks();
        TestTopicGenerator set;
        makeTopic(set, 30000);
        set.setStartNumber(1);
        for (int id = kOldId; id < kOldId + 3; ++id) {
            MExpQuestion* old = oldQuestion(id);
            old->setSpaceTrailing(999);
            old->setAnswerFormat(MQuestion::FreeResponse);
            ASSERT_EQ(set.addQuestion(old), 1);
        }
        {
            ProbeController controller(c.keepSettings);
            controller.addJob(&set, 3);
            Recorder recorder(controller);
            controller.start();
            ASSERT_TRUE(recorder.waitForFinished(1));
            controller.finish();
        }
        ASSERT_EQ(set.questionCount(), 3);
        for (int i = 0; i < 3; ++i) {
            const MQuestion* question = set.questionAt(i);
            EXPECT_LT(question->idConst(1), kOldId) << "an old question survived";
            EXPECT_EQ(question->number(), i + 1);
            EXPECT_EQ(question->spaceTrailing(), c.spaceTrailing);
            EXPECT_EQ(question->answerFormat(), c.answerFormat);
        }
    }
}

TEST_F(GenerationThreadsTest, NothingWantedFinishesAtOnce)
{
    const std::vector<std::vector<int>> jobLists = {{}, {0}, {-3, 0}};
    for (const std::vector<int>& counts : jobLists) {
        TestTopicGenerator set;
        ProbeController controller;
        for (int count : counts)
            controller.addJob(&set, count);
        EXPECT_EQ(controller.jobCount(), 0);
        Recorder recorder(controller);
        EXPECT_EQ(controller.start(), 0);
        EXPECT_EQ(controller.workerCount(), 0);
        // Posted, not delivered inside start: a dialog showing itself must not close there.
        EXPECT_TRUE(recorder.finished.isEmpty());
        ASSERT_TRUE(recorder.waitForFinished(1));
        // Anything start posted is in the queue by now: none of it may be a second finished.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(recorder.finished, (QVector<std::pair<int, int>>{{0, 0}}));
    }
}

TEST_F(GenerationThreadsTest, DestroyingTheControllerMidRunStopsEveryWorkerAndChangesNoSet)
{
    TestTopicGenerator set;
    makeTopic(set, 30000, 0, 5);
    MExpQuestion* old = oldQuestion(kOldId);
    ASSERT_EQ(set.addQuestion(old), 1);
    auto controller = std::make_unique<ProbeController>();
    controller->setPoolThreadCount(4);
    controller->addJob(&set, 500);
    controller->start();
    ASSERT_TRUE(waitUntil([] { return TestTopicGenerator::makeCalls.load() >= 8; }));
    controller.reset();
    // Every worker's thread is back in the pool once the controller is gone: no question can be
    // in the making any more, now or later.
    const MGenerationWorkerPool& pool = MGenerationWorkerPool::instance();
    EXPECT_EQ(pool.idleThreadCount(), pool.threadCount());
    ASSERT_EQ(set.questionCount(), 1);
    EXPECT_EQ(set.questionAt(0), old);
}

TEST_F(GenerationThreadsTest, TheSameSeedMakesTheSameQuestions)
{
    auto run = [](quint32 seed) {
        threadSrand(seed);
        TestTopicGenerator set;
        makeTopic(set, 1000, 20);
        ProbeController controller;
        controller.setPoolThreadCount(1);
        controller.addJob(&set, 6);
        Recorder recorder(controller);
        controller.start();
        EXPECT_TRUE(recorder.waitForFinished(1));
        controller.finish();
        return identities(set);
    };
    for (quint32 seed : {kSeed, 7u, 123456u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const std::vector<int> first = run(seed);
        EXPECT_EQ(first.size(), 6u);
        EXPECT_EQ(run(seed), first);
    }
}

// ---- Page settings seen by the workers ----

MExpQuestion::PageSettings livePageSettings{12345, 1};
std::atomic<int> liveReadsOffTheGuiThread{0};
MExpQuestion::PageSettings readLivePageSettings()
{
    if (QThread::currentThread() != qApp->thread())
        ++liveReadsOffTheGuiThread;
    return livePageSettings;
}

std::atomic<int> workersWithoutSnapshot{0};
MExpQuestion::PageSettings seenByWorker{0, 0};

void recordWorkerPageSettings(TestTopicGenerator*)
{
    const MExpQuestion::PageSettings* settings = MGeneratorThread::currentPageSettings();
    if (!settings) {
        ++workersWithoutSnapshot;
        return;
    }
    const MExpQuestion::PageSettings measured = MExpQuestion::pageSettings();
    std::unique_lock<std::mutex> lock(hookMutex);
    seenByWorker = measured;
}

TEST_F(GenerationThreadsTest, WorkersMeasureAgainstTheSettingsCopiedAtStart)
{
    workersWithoutSnapshot = 0;
    liveReadsOffTheGuiThread = 0;
    seenByWorker = {0, 0};
    livePageSettings = {12345, 1};
    MExpQuestion::setPageSettingsSource(&readLivePageSettings);
    TestTopicGenerator::makeHook = &recordWorkerPageSettings;
    TestTopicGenerator set;
    makeTopic(set, 30000);
    {
        ProbeController controller;
        controller.setPoolThreadCount(2);
        controller.addJob(&set, 4);
        Recorder recorder(controller);
        controller.start();
        ASSERT_TRUE(recorder.waitForFinished(1));
        controller.finish();
    }
    MExpQuestion::setPageSettingsSource(nullptr);
    EXPECT_EQ(MGeneratorThread::currentPageSettings(), nullptr);
    EXPECT_EQ(workersWithoutSnapshot.load(), 0);
    EXPECT_EQ(liveReadsOffTheGuiThread.load(), 0);
    std::unique_lock<std::mutex> lock(hookMutex);
    EXPECT_EQ(seenByWorker.printableHeight, 12345);
    EXPECT_EQ(seenByWorker.columns, 1);
}

// ---- Preferences seen by the workers ----

std::atomic<int> workersOnTheLiveRecord{0};
std::atomic<int> choicesSeenByWorker{0};

void recordWorkerPreferences(TestTopicGenerator*)
{
    if (&MPreferenceValues::current() == &MPreferenceValues::inForce())
        ++workersOnTheLiveRecord;
    choicesSeenByWorker = MPreferenceValues::current().numChoices;
}

TEST_F(GenerationThreadsTest, WorkersReadThePreferencesCopiedAtStart)
{
    workersOnTheLiveRecord = 0;
    choicesSeenByWorker = 0;
    preferences.record.numChoices = 3;
    TestTopicGenerator::makeHook = &recordWorkerPreferences;
    TestTopicGenerator set;
    makeTopic(set, 30000);
    {
        ProbeController controller;
        controller.setPoolThreadCount(2);
        controller.addJob(&set, 4);
        Recorder recorder(controller);
        controller.start();
        // A Preferences dialog closing now changes the record in force, not the workers' copy.
        preferences.record.numChoices = 5;
        ASSERT_TRUE(recorder.waitForFinished(1));
        controller.finish();
    }
    EXPECT_EQ(workersOnTheLiveRecord.load(), 0);
    EXPECT_EQ(choicesSeenByWorker.load(), 3);
    EXPECT_EQ(&MPreferenceValues::current(), &MPreferenceValues::inForce());
}

} // namespace

// Each run used to start fresh threads that rebuilt their font caches; later runs must find the
// threads of the earlier ones waiting.
TEST_F(GenerationThreadsTest, LaterRunsReuseTheThreadsOfEarlierRuns)
{
    MGenerationWorkerPool& pool = MGenerationWorkerPool::instance();
    int threadsAfterFirstRun = 0;
    for (int run = 0; run < 3; ++run) {
        TestTopicGenerator set;
        makeTopic(set, 30000);
        ProbeController controller;
        controller.setPoolThreadCount(3);
        controller.addJob(&set, 12);
        Recorder recorder(controller);
        controller.start();
        ASSERT_TRUE(recorder.waitForFinished(1));
        controller.finish();
        EXPECT_EQ(set.questionCount(), 12);
        if (run == 0)
            threadsAfterFirstRun = pool.threadCount();
        else
            EXPECT_EQ(pool.threadCount(), threadsAfterFirstRun) << "run " << run;
    }
    EXPECT_GE(threadsAfterFirstRun, 3);
}

// Once a pass has every question it wanted nothing can wake a worker for work again, so the crew
// gives its threads back at once rather than when the controller ends; a retry still reports.
TEST_F(GenerationThreadsTest, AFullPassGivesItsThreadsBackBeforeTheControllerEnds)
{
    const MGenerationWorkerPool& pool = MGenerationWorkerPool::instance();
    TestTopicGenerator set;
    makeTopic(set, 30000);
    ProbeController controller;
    controller.setPoolThreadCount(3);
    controller.addJob(&set, 12);
    Recorder recorder(controller);
    controller.start();
    ASSERT_TRUE(recorder.waitForFinished(1));
    ASSERT_TRUE(waitUntil([&pool] { return pool.idleThreadCount() == pool.threadCount(); }));
    const int calls = TestTopicGenerator::makeCalls.load();
    controller.retry();
    ASSERT_TRUE(recorder.waitForFinished(2));
    EXPECT_EQ(recorder.finished, (QVector<std::pair<int, int>>{{12, 12}, {12, 12}}));
    EXPECT_EQ(TestTopicGenerator::makeCalls.load(), calls);
    controller.finish();
    EXPECT_EQ(set.questionCount(), 12);
}

// Controllers the program makes itself (versions, regeneration) take the crew size set as the
// default when they are made; a controller made after it is cleared has the machine's cores.
TEST_F(GenerationThreadsTest, ControllersTakeTheDefaultCrewSizeWhenMade)
{
    const int cores = MRegenerateThreadController(1).poolThreadCount();
    MGeneratorThreadController::setDefaultPoolThreadCount(1);
    {
        MRegenerateThreadController controller(1);
        EXPECT_EQ(controller.poolThreadCount(), 1);
    }
    MGeneratorThreadController::setDefaultPoolThreadCount(0);
    EXPECT_EQ(MRegenerateThreadController(1).poolThreadCount(), cores);
}
