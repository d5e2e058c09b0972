// The page check on a small assignment of every built topic, exported as the Print to PDF command
// exports it, in every standard variant; and the check itself on made-up pages, so that a fault
// it must find is found.
#include "MApplicationRecord.h"
#include "MGeneratorThreadController.h"
#include "MainWindow.h"
#include "PageChecks.h"

#include <QTemporaryDir>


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

TEST(PageCheck, FindsOverprintingStraysAndMissingNumbers)
{
    const struct
    {
        const char* name;
        std::vector<PdfWord> words;
        const char* fault; // a part of the one fault expected, or empty for none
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
         ""},
        {"stretched bracket over the top margin",
         {word(80, 100, 95, 112, "1)"), word(200, 50, 206, 110, "(")},
         "printable area"},
        {"word at the top margin", {word(80, 100, 95, 112, "1)"), word(200, 64, 240, 110, "x")},
         "printable area"},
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
        const QStringList faults = checkPdfText(text, letterExpectations(), "case");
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
    EXPECT_TRUE(checkPdfText(text, expected, "pages").isEmpty());
}

TEST(PageCheck, SmallAssignmentOfEveryTopicPrintsCleanly)
{
    // The install script installs poppler-utils: without pdftotext the pages go unread.
    ASSERT_FALSE(pdfToTextProgram().isEmpty()) << "pdftotext is not installed";
    ProgramInfo& edition = applicationRecord().m_programInfo;
    edition.setEditionIdentity();
    edition.setEdition(edition.m_edition);
    const QStringList topics = builtTopicClasses();
    ASSERT_FALSE(topics.isEmpty());

    // Version 2 is made by controllers the program makes itself; with several workers which
    // worker makes which question follows their speed, and so would the pages checked here.
    struct OneWorker
    {
        OneWorker() { MGeneratorThreadController::setDefaultPoolThreadCount(1); }
        ~OneWorker() { MGeneratorThreadController::setDefaultPoolThreadCount(0); }
    } oneWorker;

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    MainWindow window;
    for (const ExportVariant& variant : standardVariants()) {
        SCOPED_TRACE(variant.name.toStdString());
        QString error;
        ASSERT_TRUE(buildSampleAssignment(topics, 3, 7, variant, error)) << error.toStdString();
        const PageCheckResult result =
            exportAndCheck(window, dir.filePath(variant.name + ".pdf"), variant, variant.name);
        ASSERT_TRUE(result.error.isEmpty()) << result.error.toStdString();
        EXPECT_TRUE(result.faults.isEmpty()) << result.faults.join('\n').toStdString();
    }
}

} // namespace
