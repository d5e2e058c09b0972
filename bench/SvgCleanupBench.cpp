// The clean-up of question images: the SVG of seeded questions of every built topic, cleaned one
// after another on the bench thread. Counters: bytes out / bytes in over the whole corpus, and
// the figures cleaned; the time per iteration is the time per figure.
#include "MPlenartImage.h"
#include "MSvgOptimizer.h"
#include "QuestionImageCorpus.h"

#include <QApplication>
#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QSvgRenderer>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kMinimumFigures = 200;

void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    static int argc = 1;
    static char name[] = "SvgCleanupBench";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
}

struct Figure
{
    QByteArray svg;
    QSize size;
    QRect viewBox;
};

// The uncleaned SVG of at least kMinimumFigures questions, made once.
const std::vector<Figure>& corpus()
{
    static const std::vector<Figure> figures = [] {
        ensureApplication();
        std::vector<Figure> made;
        for (quint32 seed = 1; int(made.size()) < kMinimumFigures; ++seed) {
            for (const QuestionImageSample& sample : questionImageCorpus(4, seed)) {
                const QByteArray svg = MPlenartImage::renderUncleanedSvg(*sample.question);
                const QSvgRenderer renderer(svg);
                made.push_back({svg, renderer.defaultSize(), renderer.viewBox()});
            }
        }
        return made;
    }();
    return figures;
}

// What the image rendering does with the generator's text. Kept a function of its own so that
// an instruction count can be taken of it alone (valgrind --toggle-collect='*::clean(*').
Q_NEVER_INLINE QByteArray clean(const Figure& figure)
{
    MSvgOptimizer optimizer(figure.svg);
    optimizer.prepare();
    optimizer.optimize();
    optimizer.setSize(figure.size);
    optimizer.setViewBox(figure.viewBox.left(), figure.viewBox.top(), figure.viewBox.right(),
                         figure.viewBox.bottom());
    return optimizer.toXml(-1);
}

// With ONDREL_SVG_DUMP set to a file name, the cleaned bytes of every figure and of seeded
// damaged copies go there, one line of digest per case, so that a change to the clean-up can
// be checked byte for byte against the output of the code before it.
void dumpOutputs(const std::vector<Figure>& figures)
{
    const QByteArray target = qgetenv("ONDREL_SVG_DUMP");
    if (target.isEmpty())
        return;
    QFile file(QString::fromLocal8Bit(target));
    QFile full(QString::fromLocal8Bit(target) + QLatin1String(".xml"));
    if (!file.open(QIODevice::WriteOnly) || !full.open(QIODevice::WriteOnly))
        return;
    const auto line = [&file](const char* kind, size_t index, const QByteArray& bytes) {
        file.write(kind + QByteArray::number(qulonglong(index)) + ' ' +
                   QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() + ' ' +
                   QByteArray::number(bytes.size()) + '\n');
    };
    for (size_t f = 0; f < figures.size(); ++f) {
        line("in", f, figures[f].svg);
        const QByteArray out = clean(figures[f]);
        line("out", f, out);
        full.write(out + '\n');
        for (quint32 c = 0; c < 40; ++c) {
            Figure copy = figures[f];
            copy.svg = damagedFigure(copy.svg, quint32(f * 1000 + c));
            line("damaged", f * 1000 + c, clean(copy));
        }
    }
}

void BM_SvgCleanupPerFigure(benchmark::State& state)
{
    const std::vector<Figure>& figures = corpus();
    dumpOutputs(figures);
    qint64 in = 0;
    qint64 out = 0;
    for (const Figure& figure : figures) {
        in += figure.svg.size();
        out += clean(figure).size();
    }
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(clean(figures[next]));
        next = (next + 1) % figures.size();
    }
    state.counters["figures"] = double(figures.size());
    state.counters["bytesIn"] = double(in);
    state.counters["bytesOut"] = double(out);
    state.counters["ratio"] = double(out) / double(in);
}
BENCHMARK(BM_SvgCleanupPerFigure)->Unit(benchmark::kMicrosecond);

} // namespace
