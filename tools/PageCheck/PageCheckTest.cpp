// The page check on a small assignment of every built topic, exported as the Print to PDF command
// exports it, in every standard variant; and the check itself on made-up pages, so that a fault
// it must find is found.
#include "Fonts.h"
#include "MApplicationRecord.h"
#include "MGeneratorThreadController.h"
#include "MainWindow.h"
#include "PageChecks.h"
#include "PageInkChecks.h"
#include "PainterSetup.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cstdio>
#include <set>

#include <gtest/gtest.h>

namespace {

PdfWord word(double left, double top, double right, double bottom, const char* text, int page = 1)
{
    PdfWord w;
    w.page = page;
    w.box = QRectF(QPointF(left, top), QPointF(right, bottom));
    w.text = QString::fromUtf8(text);
    return w;
}

// Letter paper with one-inch margins; question 1 expected once.
PageExpectations letterExpectations()
{
    PageExpectations expected;
    expected.printable = QMarginsF(72, 72, 72, 72);
    expected.numberCounts[1] = 1;
    return expected;
}

// Ink on the rectangles given (points, y down), on every page.
InkProbe inkOn(const std::vector<QRectF>& rects)
{
    return [rects](int, const QRectF& region) {
        for (const QRectF& rect : rects) {
            if (rect.intersects(region))
                return true;
        }
        return false;
    };
}

// Ink on every word's whole box.
InkProbe inkOfBoxes(const std::vector<PdfWord>& words)
{
    std::vector<QRectF> boxes;
    for (const PdfWord& w : words)
        boxes.push_back(w.box);
    return inkOn(boxes);
}

TEST(PageCheck, FindsOverprintingStraysAndMissingNumbers)
{
    const struct
    {
        const char* name;
        std::vector<PdfWord> words;
        const char* fault;            // a part of the one fault expected, or empty for none
        std::vector<QRectF> ink = {}; // where the page has ink; the words' boxes when empty
    } cases[] = {
        {"neighbours on a line", {word(80, 100, 95, 112, "1)"), word(95, 100, 140, 112, "x")}, ""},
        {"lines one under another",
         {word(80, 100, 95, 112, "1)"), word(80, 112.3, 140, 124, "next")},
         ""},
        // An exponent shares a little of its base's height.
        {"raised exponent", {word(80, 100, 95, 112, "1)"), word(94.8, 96, 99, 103, "2")}, ""},
        {"overprint", {word(80, 100, 95, 112, "1)"), word(90, 101, 160, 113, "Date")}, "overprint"},
        {"past the right margin",
         {word(80, 100, 95, 112, "1)"), word(500, 100, 560, 112, "far")},
         "printable area"},
        {"under the bottom margin",
         {word(80, 100, 95, 112, "1)"), word(80, 725, 95, 737, "-1-")},
         "printable area"},
        // A stretched bracket's font box reaches about a fifth of its height past its ink.
        {"stretched bracket at the top margin",
         {word(80, 100, 95, 112, "1)"), word(200, 64, 206, 110, "(")},
         "",
         {QRectF(80, 100, 15, 12), QRectF(QPointF(200, 73.2), QPointF(206, 100.8))}},
        {"stretched bracket over the top margin",
         {word(80, 100, 95, 112, "1)"), word(200, 50, 206, 110, "(")},
         "printable area",
         {QRectF(80, 100, 15, 12), QRectF(QPointF(200, 62), QPointF(206, 98))}},
        {"word at the top margin",
         {word(80, 100, 95, 112, "1)"), word(200, 64, 240, 110, "x")},
         "printable area"},
        // A sign drawn from a face with a tall box: only its ink counts at the margins.
        {"tall box over the top margin, ink inside",
         {word(80, 100, 95, 112, "1)"), word(103, 60, 115, 90, "\u2245")},
         "",
         {QRectF(80, 100, 15, 12), QRectF(QPointF(104, 74), QPointF(114, 86))}},
        {"tall box with ink over the top margin",
         {word(80, 100, 95, 112, "1)"), word(103, 60, 115, 90, "\u2245")},
         "printable area",
         {QRectF(80, 100, 15, 12), QRectF(QPointF(104, 66), QPointF(114, 86))}},
        {"wide box past the left margin, ink inside",
         {word(80, 100, 95, 112, "1)"), word(60, 120, 130, 132, "wide")},
         "",
         {QRectF(80, 100, 15, 12), QRectF(QPointF(73, 122), QPointF(128, 131))}},
        {"ink just past the right margin",
         {word(80, 100, 95, 112, "1)"), word(480, 120, 560, 132, "far")},
         "printable area",
         {QRectF(80, 100, 15, 12), QRectF(QPointF(482, 122), QPointF(541, 131))}},
        // Between rows only the bracket's ink counts: its box's reach past the ink prints
        // nothing.
        {"stretched bracket's box reaching into the row above",
         {word(80, 100, 95, 112, "1)"), word(80, 300, 140, 332, "B) x"),
          word(120, 320, 126, 370, "(")},
         ""},
        {"stretched bracket's ink in the row above",
         {word(80, 100, 95, 112, "1)"), word(80, 300, 140, 340, "B) x"),
          word(120, 310, 126, 370, "(")},
         "overprint"},
        {"number missing", {word(80, 100, 95, 112, "2)")}, "question number 1)"},
        {"number as part of a key entry", {word(80, 100, 130, 112, "1)B")}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PdfText text;
        text.pageSizes = {QSizeF(612, 792)};
        text.words = QVector<PdfWord>(c.words.begin(), c.words.end());
        const QStringList faults = checkPdfText(text, letterExpectations(), "case",
                                                c.ink.empty() ? inkOfBoxes(c.words) : inkOn(c.ink));
        if (*c.fault) {
            ASSERT_EQ(faults.size(), 1) << faults.join('\n').toStdString();
            EXPECT_TRUE(faults.first().contains(QLatin1String(c.fault)))
                << faults.first().toStdString();
        } else {
            EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
        }
    }
}

// Words on different pages never overprint one another.
TEST(PageCheck, PagesAreCheckedApart)
{
    PdfText text;
    text.pageSizes = {QSizeF(612, 792), QSizeF(612, 792)};
    text.words = {word(80, 100, 95, 112, "1)", 1), word(80, 100, 95, 112, "1)", 2)};
    PageExpectations expected = letterExpectations();
    expected.numberCounts[1] = 2;
    EXPECT_TRUE(checkPdfText(text, expected, "pages", inkOfBoxes({})).isEmpty());
}

// The ink of a real PDF page: a mark in the top margin is found where it is and nowhere else,
// a point and a half away from it is clean, and a page that cannot be rendered counts as inked.
TEST(PageCheck, PageInkIsReadFromTheRenderedPage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("ink.pdf"));
    {
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(72);
        QPainter painter(&writer);
        painter.fillRect(QRectF(100, 50, 10, 10), Qt::black);
        painter.fillRect(QRectF(300, 400, 10, 10), QColor(255, 0, 0));
    }
    PdfPageInk ink(path);
    EXPECT_TRUE(ink.inked(1, QRectF(95, 45, 20, 20)));
    EXPECT_TRUE(ink.inked(1, QRectF(104, 54, 1, 1)));
    EXPECT_TRUE(ink.inked(1, QRectF(305, 405, 1, 1))) << "red is ink";
    EXPECT_FALSE(ink.inked(1, QRectF(200, 200, 50, 50)));
    EXPECT_FALSE(ink.inked(1, QRectF(QPointF(111.5, 40), QPointF(130, 70))));
    EXPECT_FALSE(ink.inked(1, QRectF(QPointF(90, 61.5), QPointF(120, 80))));
    PdfPageInk missing(dir.filePath(QStringLiteral("none.pdf")));
    EXPECT_TRUE(missing.inked(1, QRectF(200, 200, 50, 50)));
}

// The fonts of a real PDF, drawn as pages draw text: the page fonts, each one embedded, the
// signs' face among them.
TEST(PageCheck, ReadsTheFontsAPdfEmbeds)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("fonts.pdf"));
    {
        QPdfWriter writer(path);
        QPainter painter(&writer);
        setUpPainter(&painter, 0, 1.0);
        QPoint pen(720, -1440);
        drawTextRun(&painter, *baseFont(), QStringLiteral("AB \u2245 CD"), pen, false);
    }
    QVector<PdfFont> fonts;
    QString error;
    ASSERT_TRUE(readPdfFonts(path, fonts, error)) << error.toStdString();
    QStringList names;
    for (const PdfFont& font : fonts) {
        names << font.name;
        EXPECT_TRUE(font.embedded) << font.name.toStdString();
    }
    names.sort();
    EXPECT_EQ(names, QStringList({QStringLiteral("DejaVuSans"), QStringLiteral("LiberationSerif")}))
        << names.join(", ").toStdString();
    EXPECT_TRUE(checkPdfFonts(fonts, QStringLiteral("fonts")).isEmpty());
}

// Only the program's page fonts, embedded, may stand in a PDF.
TEST(PageCheck, FindsFontsThatAreNotThePageFonts)
{
    const struct
    {
        PdfFont font;
        const char* fault; // a part of the one fault expected, or empty for none
    } cases[] = {
        {{QStringLiteral("LiberationSerif"), true}, ""},
        {{QStringLiteral("DejaVuSans-Bold"), true}, ""},
        {{QStringLiteral("NimbusRoman-Regular"), true}, "not one of the page fonts"},
        {{QStringLiteral("StandardSymbolsPS"), true}, "not one of the page fonts"},
        {{QStringLiteral("LiberationSans"), false}, "without embedding"},
    };
    for (const auto& c : cases) {
        const QStringList faults = checkPdfFonts({c.font}, QStringLiteral("case"));
        if (*c.fault) {
            ASSERT_EQ(faults.size(), 1) << c.font.name.toStdString();
            EXPECT_TRUE(faults.first().contains(QLatin1String(c.fault)))
                << faults.first().toStdString();
        } else {
            EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
        }
    }
}

// The ink faults the every-topic sample is known to show, by topic and kind, until the topics'
// figures are mended: each mend takes its rows out, and a fault of any other topic or kind fails.
bool isKnownInkFault(const TopicPageFault& fault)
{
    static const std::set<std::pair<QString, QString>> known = {};
    return known.count({fault.topic, fault.kind}) > 0;
}

// One sample of the every-topic check: a seed and one of the standard export variants. Seed 7 in
// every variant; seeds 8 and 9 with the key only, so that the three presets and both answer
// formats each come first somewhere (a seed picks the preset by seed % 3 and the first set's
// format by its parity). More seeds are the tool's: under the sanitizers each export of every
// topic takes a quarter of a minute, so each sample is a case of its own, which ctest's shards
// spread over the cores.
struct PageSample
{
    quint32 seed;
    int variant; // index into standardVariants()
};

class SmallAssignmentOfEveryTopic : public ::testing::TestWithParam<PageSample>
{
};

TEST_P(SmallAssignmentOfEveryTopic, PrintsCleanly)
{
    // The install script installs poppler-utils: without pdftotext the pages go unread.
    ASSERT_FALSE(pdfToTextProgram().isEmpty()) << "pdftotext is not installed";
    ASSERT_FALSE(pdfFontsProgram().isEmpty()) << "pdffonts is not installed";
    ProgramInfo& edition = applicationRecord().m_programInfo;
    edition.setEditionIdentity();
    edition.setEdition(edition.m_edition);
    const QStringList topics = builtTopicClasses();
    ASSERT_FALSE(topics.isEmpty());
    // For the log: the faces of the machine that its font configuration would have drawn instead
    // of the page fonts (the extra-fonts run has them when their packages are installed).
    QStringList standIns;
    const QStringList families = QFontDatabase().families();
    for (const char* family : {"Nimbus Roman", "Standard Symbols PS", "Noto Serif", "FreeSerif"}) {
        // A family of several foundries is listed once for each, as "family [foundry]".
        const QString name = QLatin1String(family);
        for (const QString& listed : families) {
            if (listed == name || listed.startsWith(name + QLatin1String(" ["))) {
                standIns << listed;
                break;
            }
        }
    }
    std::printf("faces of the machine that could stand in for the page fonts: %s\n",
                standIns.isEmpty() ? "none" : qPrintable(standIns.join(QStringLiteral(", "))));

    // Version 2 is made by controllers the program makes itself; with several workers which
    // worker makes which question follows their speed, and so would the pages checked here.
    struct OneWorker
    {
        OneWorker() { MGeneratorThreadController::setDefaultPoolThreadCount(1); }
        ~OneWorker() { MGeneratorThreadController::setDefaultPoolThreadCount(0); }
    } oneWorker;

    const PageSample sample = GetParam();
    const ExportVariant variant = standardVariants().at(sample.variant);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    MainWindow window;
    const QString where = QStringLiteral("seed %1 %2").arg(sample.seed).arg(variant.name);
    const PageCheckResult result =
        checkSample(window, topics, 3, sample.seed, variant, dir.filePath(where + ".pdf"), where);
    ASSERT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    EXPECT_TRUE(result.faults.isEmpty()) << result.faults.join('\n').toStdString();
    QStringList unknown;
    for (const TopicPageFault& fault : result.inkFaults) {
        if (!isKnownInkFault(fault))
            unknown << fault.line;
    }
    EXPECT_TRUE(unknown.isEmpty()) << unknown.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(PageCheck, SmallAssignmentOfEveryTopic,
                         ::testing::Values(PageSample{7, 0}, PageSample{7, 1}, PageSample{7, 2},
                                           PageSample{7, 3}, PageSample{8, 0}, PageSample{9, 0}),
                         [](const ::testing::TestParamInfo<PageSample>& info) {
                             QString name = QStringLiteral("Seed%1_%2")
                                                .arg(info.param.seed)
                                                .arg(standardVariants().at(info.param.variant).name);
                             return name.replace('-', '_').toStdString();
                         });

// Assignments of the angle and circle topics alone, at seeds whose pages once
// set a letter or number of an angle or circle figure, or the names after an angle mark, on the
// figure's ink: through the real main window, every page read back.
TEST(PageCheck, AngleAndCircleFiguresKeepTheirTextOffTheirInk)
{
    ProgramInfo& edition = applicationRecord().m_programInfo;
    edition.setEditionIdentity();
    edition.setEdition(edition.m_edition);
    struct OneWorker
    {
        OneWorker() { MGeneratorThreadController::setDefaultPoolThreadCount(1); }
        ~OneWorker() { MGeneratorThreadController::setDefaultPoolThreadCount(0); }
    } oneWorker;
    const QStringList topics = {
        QStringLiteral("MAngleAdditionGenerator"),     QStringLiteral("MArcsCentralAnglesGenerator"),
        QStringLiteral("MNameArcsCentralAnglesGenerator"), QStringLiteral("MNamingAnglesGenerator"),
        QStringLiteral("MParallelLinesGenerator"),     QStringLiteral("MGeometricDiagramsGenerator")};
    const auto variantNamed = [](const char* name) {
        for (const ExportVariant& variant : standardVariants()) {
            if (variant.name == QLatin1String(name))
                return variant;
        }
        return ExportVariant();
    };
    const struct
    {
        QStringList topics;
        quint32 seed;
        ExportVariant variant;
    } samples[] = {
        {topics, 1, variantNamed("two-versions")},
        {topics, 4, variantNamed("two-versions")},
        {topics, 14, variantNamed("two-versions")},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    MainWindow window;
    for (const auto& sample : samples) {
        ASSERT_FALSE(sample.variant.name.isEmpty());
        const QString where =
            QStringLiteral("seed %1 %2").arg(sample.seed).arg(sample.variant.name);
        const PageCheckResult result = checkSample(window, sample.topics, 4, sample.seed,
                                                   sample.variant, dir.filePath(where + ".pdf"),
                                                   where);
        ASSERT_TRUE(result.error.isEmpty()) << result.error.toStdString();
        QStringList unknown;
        for (const TopicPageFault& fault : result.inkFaults) {
            if (!isKnownInkFault(fault))
                unknown << fault.line;
        }
        EXPECT_TRUE(unknown.isEmpty()) << unknown.join('\n').toStdString();
    }
}

} // namespace
