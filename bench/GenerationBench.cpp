// Making 100 questions of the test topic through the generation controller: the crew start-up,
// the job bookkeeping under the controller's mutex and the hand-over to the set.
#include "MRegenerateThreadController.h"
#include "RandomNumbers.h"
#include "TestTopicGenerator.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QSemaphore>

#include <benchmark/benchmark.h>

namespace {

constexpr int kQuestions = 100;

// Questions hold text objects, which want a GUI application; one for the whole run.
void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    static int argc = 1;
    static char name[] = "GenerationBench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
}

// Argument: the controller's pool threads, so the crew is that large.
void BM_Generate100Questions(benchmark::State& state)
{
    ensureApplication();
    threadSrand(2026);
    for (auto _ : state) {
        TestTopicGenerator set;
        set.distinctQuestions = 30000;
        MRegenerateThreadController controller(1);
        controller.setPoolThreadCount(int(state.range(0)));
        controller.addJob(&set, kQuestions);
        // The signal comes from a worker; a direct connection lets the bench thread wait on it
        // without an event loop.
        QSemaphore finished;
        QObject::connect(
            &controller, &MGeneratorThreadController::finished, &controller,
            [&finished](int, int) { finished.release(); }, Qt::DirectConnection);
        controller.start();
        finished.acquire();
        controller.finish();
        if (set.questionCount() != kQuestions)
            state.SkipWithError("the set did not receive every question");
    }
    state.SetItemsProcessed(state.iterations() * kQuestions);
}
BENCHMARK(BM_Generate100Questions)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
