// Laying out and painting a ten-page assignment of test-topic questions into a PDF writer, side by
// side with replaying the very primitives those pages draw (recorded once into pictures) into a
// bare PDF writer: the difference is what the page routine's layout passes cost.
#include "ApplicationDocument.h"
#include "ApplicationPreferences.h"
#include "MDocument.h"
#include "MGenerator.h"
#include "MHeading.h"
#include "MPreferences.h"
#include "MQuestion.h"
#include "NumericHelpers.h"
#include "PainterSetup.h"
#include "RandomNumbers.h"
#include "TestTopicGenerator.h"

#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kQuestionPages = 10;

void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    static int argc = 1;
    static char name[] = "PagePaintingBench";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
}

// Sets of test-topic questions until the question pages number ten; the pages with the key.
int buildTenPages()
{
    MDocument& document = applicationDocument();
    if (document.pageCount() == kQuestionPages && document.questionCount() > 0)
        return ceilToInt(document.measurePages(true, false));
    threadSrand(2026);
    document.resetFromPreferences();
    MHeading heading;
    heading.title = CString("Benchmark");
    document.setHeading(heading);
    // Bounded: every set adds rows, so ten pages come long before the bound.
    for (int s = 0; s < 200 && document.measurePages(false, false) <= kQuestionPages - 0.1; ++s) {
        auto* set = new TestTopicGenerator;
        set->distinctQuestions = 30000;
        for (int i = 0; i < 6; ++i) {
            MQuestion* question = set->generateQuestion();
            if (!question || !set->addQuestion(question))
                delete question;
        }
        document.sets().append(set);
        document.renumberQuestions();
    }
    document.measurePages(false, false);
    return ceilToInt(document.measurePages(true, false));
}

void startPdf(QBuffer& buffer, QPdfWriter*& writer)
{
    buffer.open(QIODevice::WriteOnly);
    writer = new QPdfWriter(&buffer);
    writer->setPageSize(QPageSize(QPageSize::Letter));
    writer->setPageMargins(QMarginsF(0, 0, 0, 0));
}

void BM_LayOutAndPaintPages(benchmark::State& state)
{
    ensureApplication();
    const int pages = buildTenPages();
    for (auto _ : state) {
        QBuffer buffer;
        QPdfWriter* writer = nullptr;
        startPdf(buffer, writer);
        {
            QPainter painter(writer);
            setUpPainter(&painter, 0, 1.0);
            applicationDocument().printPages(&painter, 1, pages, false, true);
        }
        delete writer;
        benchmark::DoNotOptimize(buffer.data().size());
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_LayOutAndPaintPages)->Unit(benchmark::kMillisecond);

void BM_ReplayTheSamePrimitives(benchmark::State& state)
{
    ensureApplication();
    const int pages = buildTenPages();
    // The primitives of every page as the page routine draws them, recorded once.
    std::vector<QPicture> pictures(pages);
    for (int page = 1; page <= pages; ++page) {
        QPainter painter(&pictures[page - 1]);
        setUpPainter(&painter, 0, 1.0);
        applicationDocument().paintPage(&painter, page, false, true, nullptr, false);
    }
    for (auto _ : state) {
        QBuffer buffer;
        QPdfWriter* writer = nullptr;
        startPdf(buffer, writer);
        {
            QPainter painter(writer);
            for (int page = 0; page < pages; ++page) {
                if (page > 0)
                    writer->newPage();
                painter.drawPicture(0, 0, pictures[page]);
            }
        }
        delete writer;
        benchmark::DoNotOptimize(buffer.data().size());
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_ReplayTheSamePrimitives)->Unit(benchmark::kMillisecond);

} // namespace
