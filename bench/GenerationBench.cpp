// Making 100 questions of each topic (and of the test topic) through the generation controller:
// the crew on its pool threads, the job bookkeeping under the controller's mutex, the hand-over
// to the set and the topics' own drawing. One question of each topic on the bench thread shows
// what a single question costs apart from the crew, and passes of plain arithmetic on the same
// pool show what the machine itself takes from a short pass.
#include "BuiltTopicClasses.h"
#include "CRuntimeClass.h"
#include "MGenerationWorkerPool.h"
#include "MGenerator.h"
#include "MQueryOptions.h"
#include "MQuestion.h"
#include "MRegenerateThreadController.h"
#include "RandomNumbers.h"
#include "TestTopicGenerator.h"

#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QSemaphore>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int kQuestions = 100;

// Row 0 is the test topic; the others are the built topics, by class record.
int topicCount()
{
    return 1 + int(builtTopicClasses().size());
}

const char* topicClass(int topic)
{
    return topic == 0 ? "TestTopicGenerator" : builtTopicClasses()[size_t(topic - 1)];
}

// Questions hold text objects and the options dialogs are widgets; one application for the run.
void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    static int argc = 1;
    static char name[] = "GenerationBench";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
}

// The application here is a static, ended after Qt's per-thread font storage; the pool threads
// must end before that storage does, so they are stopped by an exit handler registered once the
// first generation has created it (handlers run before the statics made earlier are destroyed).
void stopPoolAtExit()
{
    static const bool registered =
        std::atexit([] { MGenerationWorkerPool::instance().shutDown(); }) == 0;
    (void)registered;
}

// A set of the topic with its default options, or with a preset (0 Easy, 1 Medium, 2 Hard)
// chosen through its options dialog as the teacher would.
std::unique_ptr<MGenerator> makeTopicSet(int topic, int preset = -1)
{
    if (topic == 0) {
        auto set = std::make_unique<TestTopicGenerator>();
        set->distinctQuestions = 30000;
        return set;
    }
    CRuntimeClass* record = findRuntimeClass(CString(topicClass(topic)));
    if (!record)
        return nullptr;
    std::unique_ptr<CObject> object(record->createObject());
    auto* set = dynamic_cast<MGenerator*>(object.get());
    if (!set)
        return nullptr;
    object.release();
    std::unique_ptr<MGenerator> owned(set);
    if (preset >= 0) {
        MQueryOptions* dialog = set->optionsDialog();
        if (!dialog)
            return nullptr;
        if (preset == 0)
            dialog->setEasyOptions();
        else if (preset == 1)
            dialog->setMediumOptions();
        else
            dialog->setHardOptions();
        set->optionsFromDialog();
    }
    return owned;
}

// Arguments: the topic row, the controller's pool threads (so the crew is that large) and the
// preset.
void BM_Generate100Questions(benchmark::State& state)
{
    ensureApplication();
    const int topic = int(state.range(0));
    state.SetLabel(topicClass(topic));
    // The set and its options dialog are made once; each pass starts from an empty set, so only
    // the generation is timed.
    std::unique_ptr<MGenerator> set = makeTopicSet(topic, topic == 0 ? -1 : int(state.range(2)));
    if (!set) {
        state.SkipWithError("no such topic");
        return;
    }
    threadSrand(2026);
    // Where a pass spends its time on the bench thread, summed over the passes: making the
    // controller and the job's copies, the crew's run from start to finished, finish, and ending
    // the controller.
    using Clock = std::chrono::steady_clock;
    Clock::duration phases[4] = {};
    for (auto _ : state) {
        state.PauseTiming();
        set->deleteAllQuestions();
        // The copies' options dialogs go to deleteLater with their sets; the program's event loop
        // deletes them between runs, and so does this loop, or they would pile up in the posted
        // event queue that every run's set-up walks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
        Clock::time_point mark = Clock::now();
        auto phaseEnds = [&mark, &phases](int phase) {
            const Clock::time_point now = Clock::now();
            phases[phase] += now - mark;
            mark = now;
        };
        {
            MRegenerateThreadController controller(1);
            controller.setPoolThreadCount(int(state.range(1)));
            controller.addJob(set.get(), kQuestions);
            // The signal comes from a worker; a direct connection lets the bench thread wait on
            // it without an event loop.
            QSemaphore finished;
            QObject::connect(
                &controller, &MGeneratorThreadController::finished, &controller,
                [&finished](int, int) { finished.release(); }, Qt::DirectConnection);
            phaseEnds(0);
            controller.start();
            finished.acquire();
            phaseEnds(1);
            controller.finish();
            phaseEnds(2);
        }
        phaseEnds(3);
        if (set->questionCount() != kQuestions) {
            state.SkipWithError(QByteArray("the set received only " +
                                           QByteArray::number(set->questionCount()) + " questions")
                                    .constData());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kQuestions);
    const char* phaseNames[4] = {"setup_ms", "run_ms", "finish_ms", "end_ms"};
    for (int phase = 0; phase < 4; ++phase) {
        state.counters[phaseNames[phase]] =
            benchmark::Counter(std::chrono::duration<double, std::milli>(phases[phase]).count(),
                               benchmark::Counter::kAvgIterations);
    }
    stopPoolAtExit();
}
// Easy options of some topics allow fewer than 100 distinct questions, so the sets take the
// Medium and Hard presets; the test topic has no presets and runs once.
void topicWorkerPresetRows(benchmark::internal::Benchmark* bench)
{
    for (int topic = 0; topic < topicCount(); ++topic)
        for (int workers : {1, 2, 4, 8})
            for (int preset = 1; preset <= (topic == 0 ? 1 : 2); ++preset)
                bench->Args({topic, workers, preset});
}
BENCHMARK(BM_Generate100Questions)
    ->Apply(topicWorkerPresetRows)
    ->ArgNames({"topic", "workers", "preset"})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// A fixed run of plain arithmetic: no memory traffic, no locks, the same time on every call.
quint64 spinArithmetic(long iterations)
{
    quint64 x = 0x9e3779b97f4a7c15ull;
    for (long i = 0; i < iterations; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
    }
    return x;
}

// Microseconds since start.
double microsecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
        .count();
}

// Iterations of spinArithmetic per microsecond on the bench thread, measured once.
double arithmeticPerMicrosecond()
{
    static const double rate = [] {
        constexpr long kIterations = 20000000;
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(spinArithmetic(kIterations));
        return kIterations / std::max(microsecondsSince(start), 1.0);
    }();
    return rate;
}

// The median of a pass figure.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// What a pass of the generation pool costs on this machine apart from the questions: the same
// hand-off as a generation pass (the crew handed to the pool at once, the bench thread asleep
// until the last task ends, then until every thread is back in the pool) over a fixed amount of
// arithmetic cut into 10 us pieces that the tasks take from one counter. With no questions, no
// controller and perfect balance, the 1-task and 8-task rows of one amount of work bound how much
// faster 8 workers can make 100 questions that one worker makes in that time. The counters are
// medians over the passes, in microseconds from the hand-off: when the first and the last task
// began, when the work ended, and when the bench thread was running again.
// Arguments: the work in microseconds of one thread, the tasks.
void BM_PoolPassFloor(benchmark::State& state)
{
    ensureApplication();
    constexpr double kPieceMicroseconds = 10.0;
    const int pieces = int(double(state.range(0)) / kPieceMicroseconds);
    const int tasks = int(state.range(1));
    const long pieceIterations = long(kPieceMicroseconds * arithmeticPerMicrosecond());
    {
        // The first crew of this size starts its threads; the passes time a pool that has them.
        QSemaphore returned;
        std::vector<MGenerationWorkerPool::Task> crew;
        for (int task = 0; task < tasks; ++task)
            crew.push_back(MGenerationWorkerPool::Task{[] {}, [&returned] { returned.release(); }});
        MGenerationWorkerPool::instance().startAll(std::move(crew));
        returned.acquire(tasks);
    }
    std::vector<double> firstBegan, lastBegan, workEnded, callerBack;
    for (auto _ : state) {
        std::atomic<int> nextPiece{0};
        std::atomic<int> running{tasks};
        std::atomic<int> began{0};
        // Written by the first and the last task to begin and by the one that ends the work;
        // read once the crew is back.
        double firstAt = 0.0;
        double lastAt = 0.0;
        double endedAt = 0.0;
        QSemaphore finished;
        QSemaphore returned;
        std::vector<MGenerationWorkerPool::Task> crew;
        crew.reserve(size_t(tasks));
        const auto start = std::chrono::steady_clock::now();
        for (int task = 0; task < tasks; ++task) {
            crew.push_back(MGenerationWorkerPool::Task{
                [&] {
                    const double at = microsecondsSince(start);
                    const int order = began.fetch_add(1, std::memory_order_relaxed);
                    if (order == 0)
                        firstAt = at;
                    if (order == tasks - 1)
                        lastAt = at;
                    while (nextPiece.fetch_add(1, std::memory_order_relaxed) < pieces)
                        benchmark::DoNotOptimize(spinArithmetic(pieceIterations));
                    if (running.fetch_sub(1, std::memory_order_acq_rel) == 1) {
                        endedAt = microsecondsSince(start);
                        finished.release();
                    }
                },
                [&returned] { returned.release(); }});
        }
        MGenerationWorkerPool::instance().startAll(std::move(crew));
        finished.acquire();
        const double backAt = microsecondsSince(start);
        // A generation pass ends with its controller, which waits for its threads likewise.
        returned.acquire(tasks);
        firstBegan.push_back(firstAt);
        lastBegan.push_back(lastAt);
        workEnded.push_back(endedAt);
        callerBack.push_back(backAt);
    }
    state.counters["first_task_us"] = median(firstBegan);
    state.counters["last_task_us"] = median(lastBegan);
    state.counters["work_end_us"] = median(workEnded);
    state.counters["caller_back_us"] = median(callerBack);
    stopPoolAtExit();
}
BENCHMARK(BM_PoolPassFloor)
    ->ArgsProduct({{1000, 2500, 5000, 10000}, {1, 8}})
    ->ArgNames({"work_us", "tasks"})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Arguments: the topic row and the preset. One question on the bench thread, dropped at once;
// the set outlives the loop so only the question is measured.
void BM_GenerateOneQuestion(benchmark::State& state)
{
    ensureApplication();
    const int topic = int(state.range(0));
    state.SetLabel(topicClass(topic));
    std::unique_ptr<MGenerator> set = makeTopicSet(topic, topic == 0 ? -1 : int(state.range(1)));
    if (!set) {
        state.SkipWithError("no such topic");
        return;
    }
    threadSrand(2026);
    qint64 failed = 0;
    for (auto _ : state) {
        std::unique_ptr<MQuestion> question(set->generateQuestion());
        if (!question)
            ++failed;
        benchmark::DoNotOptimize(question.get());
    }
    state.counters["failed"] = double(failed);
}
void topicPresetRows(benchmark::internal::Benchmark* bench)
{
    for (int topic = 0; topic < topicCount(); ++topic)
        for (int preset = 0; preset <= (topic == 0 ? 0 : 2); ++preset)
            bench->Args({topic, preset});
}
BENCHMARK(BM_GenerateOneQuestion)
    ->Apply(topicPresetRows)
    ->ArgNames({"topic", "preset"})
    ->Unit(benchmark::kMicrosecond);

} // namespace
