// Exporting an assignment for the online service on worker threads: the records match what one
// thread makes, each set receives them in question-number order, the progress counts follow the
// workers, and the document's own questions are never touched.
#include "Fonts.h"
#include "MExpQuestion.h"
#include "MExportToPlenartThreadController.h"
#include "MGenerationWorkerPool.h"
#include "MGenerator.h"
#include "MPlenartExportJob.h"
#include "MPlenartQuestion.h"
#include "MPlenartQuestionSet.h"
#include "MPlenartSigner.h"
#include "MReadOnlyGenerator.h"
#include "RandomNumbers.h"
#include "TestSigningKey.h"
#include "TestTopicGenerator.h"
#include "TopicTestSupport.h"

#include <QJsonArray>
#include <QVector>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace {

constexpr quint32 kSeed = 20261218;
// A safety net for a broken controller; a working export ends long before.
constexpr int kExportTimeoutMs = 60000;

// What reaches the GUI thread, queued as the progress dialog receives it.
struct SignalLog
{
    explicit SignalLog(MExportToPlenartThreadController& controller)
    {
        QObject::connect(
            &controller, &MExportToPlenartThreadController::progress, &context,
            [this](int done, int total) {
                progress.append({done, total});
            },
            Qt::QueuedConnection);
        QObject::connect(
            &controller, &MExportToPlenartThreadController::finished, &context,
            [this](int done, int total) {
                finished.append({done, total});
            },
            Qt::QueuedConnection);
    }
    bool waitForFinished()
    {
        return QTest::qWaitFor([this] { return !finished.isEmpty(); }, kExportTimeoutMs);
    }

    QObject context;
    QVector<std::pair<int, int>> progress;
    QVector<std::pair<int, int>> finished;
};

// A set of the topic holding count seeded questions, numbered as the document numbers them.
std::unique_ptr<MGenerator> filledSet(const char* topic, int count, quint32 seed)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(topic);
    if (!set)
        return nullptr;
    threadSrand(seed);
    for (int attempt = 0; attempt < 50 * count && set->questionCount() < count; ++attempt) {
        MQuestion* question = set->generateQuestion();
        if (!set->addQuestion(question))
            delete question;
    }
    return set;
}

std::unique_ptr<MGenerator> testTopicSet(int count, quint32 seed)
{
    auto set = std::make_unique<TestTopicGenerator>();
    set->distinctQuestions = 1000;
    threadSrand(seed);
    for (int attempt = 0; attempt < 50 * count && set->questionCount() < count; ++attempt) {
        MQuestion* question = set->generateQuestion();
        if (!set->addQuestion(question))
            delete question;
    }
    return set;
}

QJsonArray questionsJson(const MPlenartQuestionSet& record)
{
    return record.toJson().value("Question").toArray();
}

// The records one thread makes, one question after another, from copies of the questions.
QJsonArray exportedOnThisThread(const MGenerator& set)
{
    QJsonArray array;
    for (int i = 0; i < set.questionCount(); ++i) {
        MExpQuestion copy(*dynamic_cast<const MExpQuestion*>(set.questionAt(i)));
        std::unique_ptr<MPlenartQuestion> record(copy.makeExportRecord());
        array.append(record->toJson());
    }
    return array;
}

} // namespace

class PlenartExportThreads : public ::testing::Test
{
protected:
    TestSigningKeyScope m_key;
};

// Topics with figures, graphs and plain text: the records made by four workers equal the records
// one thread makes, and the document's questions keep their saved bytes. The export runs with
// the online symbol forms switched on, as the posting flow runs it, and also without.
TEST_F(PlenartExportThreads, WorkersMakeTheRecordsOneThreadMakes)
{
    const char* topics[] = {"MArcsChordsGenerator", "MSimilarTrianglesGenerator",
                            "MSolidsGenerator", "MPlottingPointsGenerator",
                            "MPermutationsGenerator"};
    for (const bool onlineForms : {true, false}) {
        // Set and cleared on this thread, around work it waits for.
        struct FlagScope
        {
            explicit FlagScope(bool on) { onlineExportFlag.store(on); }
            ~FlagScope() { onlineExportFlag.store(false); }
        } flag(onlineForms);

        std::vector<std::unique_ptr<MGenerator>> sets;
        std::vector<std::unique_ptr<MPlenartQuestionSet>> records;
        std::vector<QJsonArray> expected;
        std::vector<QByteArray> savedBefore;
        quint32 seed = kSeed;
        for (const char* topic : topics) {
            sets.push_back(filledSet(topic, 3, seed++));
            ASSERT_TRUE(sets.back()) << topic;
            ASSERT_EQ(sets.back()->questionCount(), 3) << topic;
            expected.push_back(exportedOnThisThread(*sets.back()));
            savedBefore.push_back(savedBytes(*sets.back()));
            records.emplace_back(sets.back()->exportDescriptor());
        }

        MExportToPlenartThreadController controller;
        controller.setMaxWorkers(4);
        for (size_t i = 0; i < sets.size(); ++i)
            controller.addJobs(sets[i].get(), records[i].get());
        SignalLog log(controller);
        controller.start();
        ASSERT_TRUE(log.waitForFinished());
        ASSERT_TRUE(controller.isFinished());
        EXPECT_EQ(log.finished.front(), std::make_pair(15, 15));
        EXPECT_EQ(controller.failureCount(), 0);

        int images = 0;
        for (size_t i = 0; i < sets.size(); ++i) {
            EXPECT_EQ(questionsJson(*records[i]), expected[i]) << topics[i] << onlineForms;
            EXPECT_EQ(savedBytes(*sets[i]), savedBefore[i]) << topics[i];
            QHash<QByteArray, MPlenartImage*> table;
            records[i]->collectImages(table);
            images += table.size();
        }
        // The figure topics did go through the image route.
        EXPECT_GT(images, 6);
    }
}

// Progress as the workers take their jobs: with N workers the first report counts N - 1 workers
// that hold no job yet, the totals then settle on the job count, and finished closes the run.
TEST_F(PlenartExportThreads, ProgressCountsFollowTheWorkers)
{
    struct Case
    {
        int jobs;
        int maxWorkers;
        int workers;
    };
    const Case cases[] = {{1, 1, 1}, {1, 4, 1}, {10, 4, 4}, {3, 8, 3}, {7, 1, 1}};
    for (const Case& c : cases) {
        std::unique_ptr<MGenerator> set = testTopicSet(c.jobs, kSeed + quint32(c.jobs));
        ASSERT_EQ(set->questionCount(), c.jobs);
        MPlenartQuestionSet record;
        MExportToPlenartThreadController controller;
        controller.setMaxWorkers(c.maxWorkers);
        controller.addJobs(set.get(), &record);
        EXPECT_EQ(controller.remainingMs(), 1000);
        SignalLog log(controller);
        controller.start();
        ASSERT_TRUE(log.waitForFinished()) << c.jobs << " jobs";

        // One report for every take but the last: a first take per worker, one per job.
        ASSERT_EQ(log.progress.size(), c.jobs + c.workers - 1) << c.jobs << " jobs";
        EXPECT_EQ(log.progress.front(), std::make_pair(0, c.jobs + c.workers - 1));
        int lastDone = 0, lastTotal = c.jobs + c.workers - 1;
        for (const auto& report : log.progress) {
            EXPECT_GE(report.first, lastDone);
            EXPECT_LE(report.second, lastTotal);
            EXPECT_GE(report.second, c.jobs);
            lastDone = report.first;
            lastTotal = report.second;
        }
        ASSERT_EQ(log.finished.size(), 1);
        EXPECT_EQ(log.finished.front(), std::make_pair(c.jobs, c.jobs));
        EXPECT_EQ(record.questions.size(), c.jobs);
        EXPECT_EQ(controller.remainingMs(), 0);
    }
}

TEST_F(PlenartExportThreads, AnEmptyAssignmentFinishesAtStart)
{
    MPlenartQuestionSet record;
    auto set = std::make_unique<TestTopicGenerator>();
    MExportToPlenartThreadController controller;
    controller.addJobs(set.get(), &record);
    QVector<std::pair<int, int>> finished;
    QObject::connect(&controller, &MExportToPlenartThreadController::finished,
                     [&](int done, int total) {
                         finished.append({done, total});
                     });
    controller.start();
    EXPECT_TRUE(controller.isFinished());
    EXPECT_EQ(finished, (QVector<std::pair<int, int>>{{0, 0}}));
    EXPECT_EQ(controller.remainingMs(), 0);
    EXPECT_EQ(record.toJson().value("Question").toArray().size(), 0);
}

// Records reach each set in question-number order, whatever order the list holds them in and
// whichever worker finished first; sets do not mix.
TEST_F(PlenartExportThreads, RecordsArriveInQuestionNumberOrder)
{
    std::unique_ptr<MGenerator> first = testTopicSet(9, kSeed);
    std::unique_ptr<MGenerator> second = testTopicSet(5, kSeed + 1);
    // The list order runs against the numbers.
    for (int i = 0; i < first->questionCount(); ++i)
        first->questionAt(i)->setNumber(100 - 7 * i);
    for (int i = 0; i < second->questionCount(); ++i)
        second->questionAt(i)->setNumber(i % 2 == 0 ? 50 + i : 10 + i);

    auto identitiesByNumber = [](const MGenerator& set) {
        std::vector<std::pair<int, QByteArray>> numbered;
        for (int i = 0; i < set.questionCount(); ++i) {
            MExpQuestion copy(*dynamic_cast<const MExpQuestion*>(set.questionAt(i)));
            std::unique_ptr<MPlenartQuestion> record(copy.makeExportRecord());
            numbered.emplace_back(set.questionAt(i)->number(), record->idConsts());
        }
        std::sort(numbered.begin(), numbered.end());
        QList<QByteArray> identities;
        for (const auto& entry : numbered)
            identities.append(entry.second);
        return identities;
    };

    MPlenartQuestionSet firstRecord, secondRecord;
    MExportToPlenartThreadController controller;
    controller.setMaxWorkers(4);
    controller.addJobs(first.get(), &firstRecord);
    controller.addJobs(second.get(), &secondRecord);
    SignalLog log(controller);
    controller.start();
    ASSERT_TRUE(log.waitForFinished());

    auto delivered = [](const MPlenartQuestionSet& record) {
        QList<QByteArray> identities;
        for (const MPlenartQuestion* question : record.questions)
            identities.append(question->idConsts());
        return identities;
    };
    EXPECT_EQ(delivered(firstRecord), identitiesByNumber(*first));
    EXPECT_EQ(delivered(secondRecord), identitiesByNumber(*second));
}

// A controller destroyed while its workers run stops them after their current question and
// waits for them: the set record receives nothing, since the records are delivered only when
// the last job is done, and every pool thread comes back idle (the sanitizers report a worker
// left behind or a leaked record). The destruction starts as soon as the first record is
// booked, with hundreds of figure exports still pending: seconds of work for four workers, far
// more than the test thread takes to wake.
TEST_F(PlenartExportThreads, DestroyingWhileRunningStopsTheWorkers)
{
    std::unique_ptr<MGenerator> set = filledSet("MArcsChordsGenerator", 4, kSeed);
    ASSERT_TRUE(set);
    ASSERT_EQ(set->questionCount(), 4);
    MPlenartQuestionSet record;
    std::mutex mutex;
    std::condition_variable booked;
    int done = 0;
    int jobs = 0;
    {
        MExportToPlenartThreadController controller;
        controller.setMaxWorkers(4);
        // Each call adds a job for every question of the set.
        for (int copy = 0; copy < 100; ++copy)
            controller.addJobs(set.get(), &record);
        jobs = controller.jobCount();
        // On the worker that booked the record, before it takes its next job.
        QObject::connect(
            &controller, &MExportToPlenartThreadController::progress, &controller,
            [&](int doneNow, int) {
                std::lock_guard<std::mutex> lock(mutex);
                done = std::max(done, doneNow);
                booked.notify_all();
            },
            Qt::DirectConnection);
        controller.start();
        std::unique_lock<std::mutex> lock(mutex);
        ASSERT_TRUE(booked.wait_for(lock, std::chrono::milliseconds(kExportTimeoutMs),
                                    [&] { return done >= 1; }));
    }
    EXPECT_EQ(jobs, 400);
    EXPECT_TRUE(record.questions.isEmpty()) << record.questions.size();
    {
        std::lock_guard<std::mutex> lock(mutex);
        EXPECT_LT(done, jobs);
    }
    const MGenerationWorkerPool& pool = MGenerationWorkerPool::instance();
    EXPECT_TRUE(QTest::qWaitFor([&pool] { return pool.idleThreadCount() == pool.threadCount(); },
                                kExportTimeoutMs));
}

// Sets from another edition make no new questions.
TEST_F(PlenartExportThreads, OnlyTopicSetsCanMakeAdditionalQuestions)
{
    std::unique_ptr<MGenerator> topic = filledSet("MSlopeGenerator", 2, kSeed);
    ASSERT_TRUE(topic);
    std::unique_ptr<MPlenartQuestionSet> topicRecord(topic->exportDescriptor());
    EXPECT_TRUE(topicRecord->canGenerateAdditionalQuestions());

    std::unique_ptr<MReadOnlyGenerator> readOnly(topic->makeReadOnlyCopy());
    ASSERT_TRUE(readOnly);
    std::unique_ptr<MPlenartQuestionSet> readOnlyRecord(readOnly->exportDescriptor());
    EXPECT_FALSE(readOnlyRecord->canGenerateAdditionalQuestions());
}

// The estimate of the time still needed, with the test standing in for the only worker and
// moving the clock itself: 1000 ms before any question is done, then the mean time per done
// question times the questions pending or held, and 0 once finished.
TEST_F(PlenartExportThreads, EstimateFollowsTheMeanTimePerQuestion)
{
    std::unique_ptr<MGenerator> set = testTopicSet(3, kSeed);
    MPlenartQuestionSet record;
    std::atomic<qint64> nanoseconds{5000};
    MExportToPlenartThreadController controller;
    controller.setMaxWorkers(1);
    controller.setClock([&nanoseconds] { return nanoseconds.load(); });
    // The one worker's task is never run: the test takes the jobs in its place.
    int tasks = 0;
    controller.setTaskStarter([&tasks](const std::function<void()>&) { ++tasks; });
    controller.addJobs(set.get(), &record);
    QVector<std::pair<int, int>> reports;
    QObject::connect(&controller, &MExportToPlenartThreadController::progress,
                     [&](int done, int total) {
                         reports.append({done, total});
                     });
    controller.start();
    EXPECT_EQ(tasks, 1);

    MPlenartExportJob* job = controller.takeNextJob(nullptr);
    ASSERT_NE(job, nullptr);
    nanoseconds += 30000000;
    EXPECT_EQ(controller.elapsedMs(), 30);
    EXPECT_EQ(controller.remainingMs(), 1000);
    job = controller.takeNextJob(job);
    // 30 ms for one question; one pending, one held.
    EXPECT_EQ(controller.remainingMs(), 60);
    nanoseconds += 20000000;
    job = controller.takeNextJob(job);
    // 25 ms a question; one held.
    EXPECT_EQ(controller.remainingMs(), 25);
    nanoseconds += 1000;
    EXPECT_EQ(controller.remainingMs(), 25);
    EXPECT_EQ(controller.takeNextJob(job), nullptr);
    controller.workerLeft();
    EXPECT_TRUE(controller.isFinished());
    EXPECT_EQ(controller.remainingMs(), 0);
    EXPECT_EQ(reports, (QVector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}}));
    // The jobs were handed back without records: none reaches the set, each is counted.
    EXPECT_EQ(controller.failureCount(), 3);
    EXPECT_TRUE(record.questions.isEmpty());
}

// A question that cannot be exported (here: no image key for its figure) leaves no record and is
// counted; the others are exported all the same.
TEST_F(PlenartExportThreads, AQuestionThatCannotBeExportedIsCounted)
{
    std::unique_ptr<MGenerator> figures = filledSet("MArcsChordsGenerator", 2, kSeed);
    std::unique_ptr<MGenerator> texts = testTopicSet(3, kSeed);
    MPlenartQuestionSet figureRecord, textRecord;
    MPlenartSigner::setKeySource(nullptr);
    MExportToPlenartThreadController controller;
    controller.setMaxWorkers(2);
    controller.addJobs(figures.get(), &figureRecord);
    controller.addJobs(texts.get(), &textRecord);
    SignalLog log(controller);
    controller.start();
    ASSERT_TRUE(log.waitForFinished());
    EXPECT_EQ(controller.failureCount(), 2);
    EXPECT_TRUE(figureRecord.questions.isEmpty());
    EXPECT_EQ(textRecord.questions.size(), 3);
}
