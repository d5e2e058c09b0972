// Question images of real topic questions: the clean-up leaves every drawing as it was, a damaged
// SVG never breaks it, and one drawing gives the same bytes and id on every thread and in every
// process.
#include "MPlenartImage.h"
#include "MPlenartSigner.h"
#include "MSvgDomWalk.h"
#include "MSvgOptimizer.h"
#include "MSvgPathData.h"
#include "QuestionImageCorpus.h"
#include "RandomNumbers.h"
#include "TestSigningKey.h"
#include "TextAndDataHelpers.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDomDocument>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <thread>

namespace {

QImage rendered(const QByteArray& svg, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// The largest difference of any colour channel of any pixel, and how many pixels differ.
struct ImageDifference
{
    int largest = 0;
    int pixels = 0;
};

ImageDifference difference(const QImage& a, const QImage& b)
{
    ImageDifference found;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int d = std::max({std::abs(qRed(lineA[x]) - qRed(lineB[x])),
                                    std::abs(qGreen(lineA[x]) - qGreen(lineB[x])),
                                    std::abs(qBlue(lineA[x]) - qBlue(lineB[x])),
                                    std::abs(qAlpha(lineA[x]) - qAlpha(lineB[x]))});
            if (d > 0)
                ++found.pixels;
            found.largest = std::max(found.largest, d);
        }
    }
    return found;
}

QByteArray cleaned(const QByteArray& svg)
{
    MSvgOptimizer optimizer(svg);
    optimizer.prepare();
    optimizer.optimize();
    return optimizer.toXml(-1);
}

// A few figures of a few topics; the child process prints their ids.
const quint32 kIdSeed = 4242;

QByteArray figureIds(const std::vector<QuestionImageSample>& samples)
{
    QByteArray ids;
    for (const QuestionImageSample& sample : samples) {
        const MPlenartImage image(*sample.question);
        ids += sample.topic + QByteArray(" ") + image.id().toHex() + "\n";
    }
    return ids;
}

const char kChildVariable[] = "ONDREL_QUESTION_IMAGE_IDS";

// A processing instruction put in after a seeded tag of the drawing: input the compact writer
// leaves to the standard serialisation.
QByteArray withInstruction(QByteArray svg, quint32 seed)
{
    std::vector<int> tagEnds;
    for (int at = svg.indexOf("<svg"); at >= 0; at = svg.indexOf('>', at + 1))
        tagEnds.push_back(at + 1);
    threadSrand(seed);
    if (tagEnds.size() > 2)
        svg.insert(tagEnds[size_t(1 + threadRand() % int(tagEnds.size() - 2))], "<?pi x?>");
    return svg;
}

// The uncleaned SVG of a few figures.
std::vector<QByteArray> damageFigures()
{
    std::vector<QByteArray> figures;
    for (const QuestionImageSample& sample : questionImageCorpus(1, kIdSeed)) {
        if (figures.size() == 6)
            break;
        figures.push_back(MPlenartImage::renderUncleanedSvg(*sample.question));
    }
    return figures;
}

// The cleaned damaged copies of the figures, one line each: the case, the image id the bytes
// would get and their length. Some cases take the standard serialisation, whose attribute order
// must not follow the process's hash seed either; their count comes back too.
QByteArray damagedFigureIds(const std::vector<QByteArray>& figures, int* fallbacks = nullptr)
{
    QByteArray ids;
    int standard = 0;
    const auto add = [&ids, &standard](const QByteArray& name, const QByteArray& svg) {
        const QByteArray out = cleaned(svg);
        if (!out.isEmpty() && !out.startsWith("<?xml version='1.0' encoding='UTF-8'?><svg"))
            ++standard;
        ids += name + ' ' + MPlenartSigner::plenartHmac(gzipCompress(out, 9)).toHex() + ' ' +
               QByteArray::number(out.size()) + '\n';
    };
    for (size_t f = 0; f < figures.size(); ++f) {
        for (quint32 c = 0; c < 20; ++c) {
            const quint32 seed = quint32(f) * 1000 + c;
            add("damaged " + QByteArray::number(seed), damagedFigure(figures[f], seed));
            if (c < 4)
                add("instruction " + QByteArray::number(seed), withInstruction(figures[f], seed));
        }
    }
    if (fallbacks)
        *fallbacks = standard;
    return ids;
}

// Starts this test program again with a fixed hash seed to run one child test, and returns what
// that test printed between its markers.
QByteArray childOutput(const char* test, const char* hashSeed)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kChildVariable, "1");
    // The child runs the one test it is given, whichever shard of the cases this process runs.
    environment.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    environment.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    environment.insert("QT_HASH_SEED", hashSeed);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=QuestionImageChild.") + test});
    if (!child.waitForFinished(-1) || child.exitCode() != 0) {
        ADD_FAILURE() << test << " failed: " << child.readAllStandardError().constData();
        return QByteArray();
    }
    const QByteArray out = child.readAllStandardOutput();
    const int begin = out.indexOf("IDS<<");
    const int end = out.indexOf(">>IDS");
    if (begin < 0 || end <= begin) {
        ADD_FAILURE() << test << " printed no ids: " << out.constData();
        return QByteArray();
    }
    return out.mid(begin + 5, end - begin - 5);
}

} // namespace

class QuestionImage : public ::testing::Test
{
    TestSigningKeyScope m_signingKey;
};

// The generator's drawing with the rendering's two deliberate fixes (no-break spaces in text, one
// miter limit of 5 for the drawing), which change what is drawn on purpose. Qt rasterises a
// polyline by another route than the equal path, a few grey levels apart on the smoothed edges
// of thin slanted lines, so each polyline is written as the same points in path syntax: the
// comparison then sees what the clean-up changes, not which route Qt takes.
QByteArray prepared(const QByteArray& raw)
{
    MSvgOptimizer optimizer(raw);
    optimizer.prepare();
    MSvgDocument& document = optimizer.document();
    for (MSvgElement line : MSvgDomWalk::elements(document.documentElement(), "polyline")) {
        line.setAttribute("d", MSvgPathData::polylinePointsToPathData(line.attribute("points")));
        line.removeAttribute("points");
        line.setTagName("path");
    }
    return document.toByteArray(-1);
}

// Rendered at the image's own size before and after the clean-up, every figure looks the same:
// equal pixels, or one grey level apart where edges are smoothed.
TEST_F(QuestionImage, CleanUpKeepsEveryFigure)
{
    int figures = 0;
    qint64 before = 0;
    qint64 after = 0;
    for (const quint32 seed : {11u, 12u, 13u}) {
        for (const QuestionImageSample& sample : questionImageCorpus(2, seed)) {
            const QByteArray raw = MPlenartImage::renderUncleanedSvg(*sample.question);
            const QByteArray svg = MPlenartImage::renderToSvg(*sample.question);
            ASSERT_TRUE(svg.startsWith("<?xml version='1.0' encoding='UTF-8'?><svg "))
                << sample.topic << " seed " << seed;
            const QSize size = QSvgRenderer(raw).defaultSize();
            ASSERT_EQ(QSvgRenderer(svg).defaultSize(), size) << sample.topic;
            ASSERT_EQ(QSvgRenderer(svg).viewBox(), QSvgRenderer(raw).viewBox()) << sample.topic;
            const ImageDifference d =
                difference(rendered(prepared(raw), size), rendered(svg, size));
            EXPECT_LE(d.largest, 1)
                << sample.topic << " seed " << seed << ": " << d.pixels << " pixels differ\n"
                << raw.constData() << "\n"
                << svg.constData();
            ++figures;
            before += raw.size();
            after += svg.size();
        }
    }
    EXPECT_GE(figures, int(builtTopicClasses().size()));
    EXPECT_LT(after, before);
}

// Whether both of Qt's XML readers take the bytes, without a document type and within the size
// the clean-up reads: input that the clean-up must turn into a drawing, however damaged its
// content.
bool readsAsPlainXml(const QByteArray& svg)
{
    if (svg.size() > MSvgOptimizer::kMaxInputBytes)
        return false;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::DTD)
            return false;
    }
    QDomDocument document;
    return !reader.hasError() && document.setContent(svg, false);
}

// Seeded damage to real figures: every result is empty or well-formed XML, never much larger
// than what went in, and damage that leaves plain well-formed XML still gives a drawing, not an
// empty result; the sanitizers watch for the rest.
TEST_F(QuestionImage, DamagedSvgIsHandled)
{
    std::vector<QByteArray> figures;
    for (const QuestionImageSample& sample : questionImageCorpus(1, 77))
        figures.push_back(MPlenartImage::renderUncleanedSvg(*sample.question));
    ASSERT_FALSE(figures.empty());
    const int kCasesPerFigure = 40;
    int plain = 0;
    for (size_t f = 0; f < figures.size(); ++f) {
        for (int c = 0; c < kCasesPerFigure; ++c) {
            const quint32 seed = quint32(f * 1000 + size_t(c));
            const QByteArray svg = damagedFigure(figures[f], seed);
            const QByteArray out = cleaned(svg);
            EXPECT_LE(out.size(), 2 * svg.size() + 200) << "seed " << seed;
            if (readsAsPlainXml(svg)) {
                ++plain;
                EXPECT_FALSE(out.isEmpty()) << "seed " << seed << ": well-formed input cleaned to "
                                            << "nothing\n"
                                            << svg.constData();
            }
            if (out.isEmpty())
                continue;
            QXmlStreamReader reader(out);
            while (!reader.atEnd())
                reader.readNext();
            EXPECT_FALSE(reader.hasError())
                << "seed " << seed << ": " << reader.errorString().toStdString();
        }
    }
    // The damage leaves many figures well-formed; the check above is not an empty one.
    EXPECT_GT(plain, int(figures.size()));
}

// Cleaning what was cleaned changes nothing: the second pass gives the same bytes.
TEST_F(QuestionImage, CleanedFiguresStayClean)
{
    for (const QuestionImageSample& sample : questionImageCorpus(1, 5)) {
        const QByteArray once = MPlenartImage::renderToSvg(*sample.question);
        ASSERT_FALSE(once.isEmpty()) << sample.topic;
        const QByteArray twice = cleaned(once);
        EXPECT_EQ(twice, once) << sample.topic;
    }
}

// Each thread names the images of its own copy of the questions, made from the same seed (on
// this thread: sets and their dialogs belong to the GUI thread), as export workers do.
TEST_F(QuestionImage, SameBytesAndIdOnEveryThread)
{
    const QByteArray here = figureIds(questionImageCorpus(1, kIdSeed));
    ASSERT_FALSE(here.isEmpty());
    const int kThreads = 4;
    std::vector<std::vector<QuestionImageSample>> copies;
    for (int t = 0; t < kThreads; ++t)
        copies.push_back(questionImageCorpus(1, kIdSeed));
    std::vector<QByteArray> results(kThreads);
    // Joined threads: a join orders all a thread did, its thread-local caches released at its
    // end included, before what follows here, where QThread::wait returns once its work is
    // done and synchronises inside Qt, out of the thread checker's sight.
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back(
            [&results, &copies, t] { results[size_t(t)] = figureIds(copies[size_t(t)]); });
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(results[size_t(t)], here) << "thread " << t;
}

// Another process has another hash seed; the ids are the same.
TEST_F(QuestionImage, SameIdInAnotherProcess)
{
    EXPECT_EQ(childOutput("PrintsIds", "12345"), figureIds(questionImageCorpus(1, kIdSeed)));
}

// Damaged figures clean to the same bytes whatever the hash seed: in two other processes with
// seeds of their own, and here; on two threads as well.
TEST_F(QuestionImage, DamagedFiguresCleanAlikeInEveryProcessAndThread)
{
    const std::vector<QByteArray> figures = damageFigures();
    int fallbacks = 0;
    const QByteArray here = damagedFigureIds(figures, &fallbacks);
    ASSERT_FALSE(here.isEmpty());
    EXPECT_GT(fallbacks, 0) << "no damaged figure reached the standard serialisation";
    EXPECT_EQ(childOutput("PrintsDamagedIds", "1"), here);
    EXPECT_EQ(childOutput("PrintsDamagedIds", "2"), here);

    std::vector<QByteArray> results(2);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < results.size(); ++t)
        threads.emplace_back([&results, &figures, t] { results[t] = damagedFigureIds(figures); });
    for (std::thread& thread : threads)
        thread.join();
    for (size_t t = 0; t < results.size(); ++t)
        EXPECT_EQ(results[t], here) << "thread " << t;
}

// The other side of SameIdInAnotherProcess; does nothing unless started by it.
TEST(QuestionImageChild, PrintsIds)
{
    if (qEnvironmentVariableIsEmpty(kChildVariable))
        GTEST_SKIP() << "runs only as the child of SameIdInAnotherProcess";
    const TestSigningKeyScope signingKey;
    const QByteArray ids = figureIds(questionImageCorpus(1, kIdSeed));
    ASSERT_FALSE(ids.isEmpty());
    printf("IDS<<%s>>IDS\n", ids.constData());
    fflush(stdout);
}

// The other side of DamagedFiguresCleanAlikeInEveryProcessAndThread.
TEST(QuestionImageChild, PrintsDamagedIds)
{
    if (qEnvironmentVariableIsEmpty(kChildVariable))
        GTEST_SKIP() << "runs only as the child of DamagedFiguresCleanAlikeInEveryProcessAndThread";
    const TestSigningKeyScope signingKey;
    printf("IDS<<%s>>IDS\n", damagedFigureIds(damageFigures()).constData());
    fflush(stdout);
}
