// Printing the assignment to PDF: one version with its answer key, and several versions with
// their files, the question about files that exist and the report of files that cannot be written.
#include "MainWindowShellSupport.h"

#include "CArchive.h"
#include "MExpQuestion.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MException.h"
#include "TestTopicGenerator.h"
#include "UnstorableSet.h"

#include <QFileInfo>
#include <QPdfWriter>
#include <gtest/gtest.h>

namespace {

// The options as the teacher would leave them: what to print, the answers' form, versions.
void chooseOptions(MPrintOptionsDlg& options, int toPrint, int answerFormat, int versions,
                   bool saveVersions)
{
    options.form().toPrint->setCurrentIndex(toPrint);
    options.form().ansFormat->setCurrentIndex(answerFormat);
    options.form().numVersions->setText(QString::number(versions));
    options.form().saveVersions->setChecked(saveVersions);
}

// Counting questions whose statements carry a number of filler lines, saved with the set: raising
// it between versions makes the next version's questions taller than the first's.
class WordyTopic : public TestTopicGenerator
{
    M_DECLARE_SERIAL(WordyTopic)

public:
    void serialize(CArchive& ar) override
    {
        TestTopicGenerator::serialize(ar);
        if (ar.isStoring())
            ar << lines;
        else
            ar >> lines;
    }
    MQuestion* makeQuestion() override
    {
        MQuestion* question = TestTopicGenerator::makeQuestion();
        auto* expQuestion = dynamic_cast<MExpQuestion*>(question);
        if (expQuestion && lines > 0) {
            CString text("Question with a paragraph");
            for (int i = 0; i < lines; ++i)
                text += "\nfiller";
            MMathList statement;
            statement.setText(text, 8000, nullptr);
            expQuestion->setStatement(statement);
        }
        return question;
    }
    qint32 lines = 0;
};

M_IMPLEMENT_SERIAL(WordyTopic, "CObject", 1)

} // namespace

TEST(MainWindowPrintTest, PdfHoldsTheQuestionPagesAndTheAnswerKey)
{
    ShellWindow shell;
    applicationDocument().heading().title = CString("Practice Sheet");
    shell.addSets(2, 4);
    const QString pdf = shell.path("Sheet.pdf");
    shell.prompter.savePath = pdf;
    shell.prompter.dialogHandler = [](QDialog* dialog) {
        auto* options = qobject_cast<MPrintOptionsDlg*>(dialog);
        if (options)
            chooseOptions(*options, 0, 0, 1, false);
        return options != nullptr;
    };
    shell.window->on_actionPrint_to_PDF_triggered();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const int expected = applicationDocument().pagesToPrint(0, true);
    EXPECT_GE(expected, 2);
    ASSERT_TRUE(pdfToolsInstalled()) << "pdftotext and pdfinfo come with scripts/install-deps.sh";
    EXPECT_EQ(pdfPages(pdf), expected);
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains("Practice Sheet")) << text.toStdString();
    EXPECT_TRUE(text.contains("Question ")) << text.toStdString();
    EXPECT_TRUE(text.contains("Answers to Practice Sheet")) << text.toStdString();
    EXPECT_FALSE(shell.window->isWindowModified() && !applicationDocument().isModified());
}

TEST(MainWindowPrintTest, CancelledOptionsPrintNothingAndAnUnwritablePdfIsReported)
{
    ShellWindow shell;
    shell.addSets(1);
    shell.prompter.savePath = shell.path("None.pdf");
    shell.window->on_actionPrint_to_PDF_triggered();
    EXPECT_FALSE(QFileInfo::exists(shell.path("None.pdf")));
    EXPECT_TRUE(shell.prompter.texts.isEmpty());

    MPrintOptionsDlg options(shell.window.get());
    chooseOptions(options, 0, 0, 1, false);
    EXPECT_FALSE(shell.window->printToPdf(shell.path("no-folder/Sheet.pdf"), options));
    ASSERT_EQ(shell.prompter.texts.size(), 1);
    EXPECT_TRUE(shell.prompter.texts[0].contains("could not start"));
}

TEST(MainWindowPrintTest, ThreeVersionsPrintInARowAndSaveTheirFiles)
{
    ShellWindow shell;
    threadSrand(5);
    applicationDocument().heading().title = CString("Quiz");
    shell.addSets(2, 4);
    ASSERT_TRUE(shell.window->saveFile(shell.path("Quiz.wy-vq")));
    shell.addSets(1, 2);
    const QByteArray before = applicationDocument().toByteArray();
    const int perVersion = applicationDocument().pagesToPrint(0, true);

    MPrintOptionsDlg options(shell.window.get());
    chooseOptions(options, 0, 0, 3, true);
    EXPECT_EQ(shell.window->versionFileNames(3),
              QStringList({QFileInfo(shell.path("Quiz 2.wy-vq")).absoluteFilePath(),
                           QFileInfo(shell.path("Quiz 3.wy-vq")).absoluteFilePath()}));

    // An existing version file is asked about; Cancel prints nothing and keeps it.
    QFile existing(shell.path("Quiz 2.wy-vq"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("old");
    existing.close();
    shell.prompter.answers = {QMessageBox::Cancel};
    EXPECT_FALSE(shell.window->printToPdf(shell.path("Cancelled.pdf"), options));
    ASSERT_EQ(shell.prompter.texts.size(), 1);
    EXPECT_TRUE(shell.prompter.texts[0].contains("Quiz 2.wy-vq"));
    EXPECT_EQ(QFileInfo(shell.path("Quiz 2.wy-vq")).size(), 3);

    // Yes replaces it; a version file that cannot be written is reported after printing.
    ASSERT_TRUE(QDir(shell.dir.path()).mkdir("Quiz 3.wy-vq"));
    shell.prompter.answers = {QMessageBox::Yes, QMessageBox::Ok};
    const QString pdf = shell.path("Versions.pdf");
    ASSERT_TRUE(shell.window->printToPdf(pdf, options));
    ASSERT_EQ(shell.prompter.texts.size(), 3);
    EXPECT_TRUE(shell.prompter.texts[2].contains("could not be saved"));
    EXPECT_TRUE(shell.prompter.texts[2].contains("Quiz 3.wy-vq"));
    EXPECT_FALSE(shell.prompter.texts[2].contains("Quiz 2.wy-vq"));
    EXPECT_GT(QFileInfo(shell.path("Quiz 2.wy-vq")).size(), 3);

    ASSERT_TRUE(pdfToolsInstalled()) << "pdftotext and pdfinfo come with scripts/install-deps.sh";
    EXPECT_EQ(pdfPages(pdf), 3 * perVersion);
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains("(ID: 2)")) << text.toStdString();
    EXPECT_TRUE(text.contains("(ID: 3)")) << text.toStdString();
    // The assignment is as it was before printing, modified mark included.
    EXPECT_EQ(applicationDocument().toByteArray(), before);
    EXPECT_TRUE(applicationDocument().isModified());
    EXPECT_TRUE(shell.window->isWindowModified());

    // The saved second version opens as an assignment with version number 2.
    MDocument second;
    QFile file(shell.path("Quiz 2.wy-vq"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_TRUE(second.loadFromDevice(&file));
    EXPECT_EQ(second.heading().version, 2);
}

TEST(MainWindowPrintTest, PageRangesPickTheRightPartOfOneVersion)
{
    ShellWindow shell;
    shell.addSets(6, 12);
    MDocument& document = applicationDocument();
    const int questionPages = document.pagesToPrint(3, true);
    const int answerPages = document.pagesToPrint(0, false);
    ASSERT_GE(questionPages, 2);
    ASSERT_GE(answerPages, 1);
    // toPrint, answer format, first, last: pages expected.
    const struct
    {
        int toPrint, format, first, last, pages;
    } cases[] = {
        {0, 0, 0, 0, questionPages + answerPages}, // everything
        {0, 0, 2, 2, 1},                           // the second question page
        {2, 0, 1, 1, 1},                           // just the answers, their first page
        {2, 2, 2, 2, 1},                           // answers in context, page 2 again
        {1, 0, 1, questionPages, questionPages},   // just the assignment
        {0, 2, 0, 0, 2 * questionPages},           // questions, then again with answers
    };
    int index = 0;
    for (const auto& c : cases) {
        MPrintOptionsDlg options(shell.window.get());
        chooseOptions(options, c.toPrint, c.format, 1, false);
        const QString pdf = shell.path(QStringLiteral("range%1.pdf").arg(index++));
        QPdfWriter writer(pdf);
        ASSERT_TRUE(shell.window->printVersions(&writer, options, c.first, c.last));
        EXPECT_EQ(pdfPages(pdf), c.pages) << index;
    }
}

// A later version whose new questions come out taller than the first version's runs onto more
// pages; the PDF holds every one of them, its answer key included.
TEST(MainWindowPrintTest, ALaterVersionThatRunsLongerPrintsAllItsPages)
{
    ShellWindow shell;
    threadSrand(3);
    auto* set = new WordyTopic;
    set->distinctQuestions = 1000;
    for (int i = 0; i < 40 && set->questionCount() < 8; ++i) {
        MQuestion* question = set->generateQuestion();
        if (!question || !set->addQuestion(question))
            delete question;
    }
    ASSERT_EQ(set->questionCount(), 8);
    MDocument& document = applicationDocument();
    document.sets().append(set);
    document.renumberQuestions();
    document.notifyChanged(true);
    const int firstPages = document.pagesToPrint(0, true);
    // The next version's questions each carry a paragraph.
    set->lines = 30;

    MPrintOptionsDlg options(shell.window.get());
    chooseOptions(options, 0, 0, 2, false);
    options.form().regenQuestions->setChecked(true);
    const QString pdf = shell.path("Longer.pdf");
    ASSERT_TRUE(shell.window->printToPdf(pdf, options));

    // The second version as the document lays it out: regenerated, then fitted to the first
    // version's length as far as its questions allow.
    ASSERT_EQ(document.questionCount(), 8);
    const double length = document.measurePages(false, false);
    document.prepareNextVersion(options.variationFlags());
    document.fitToLength(length, false);
    const int secondPages = document.pagesToPrint(0, true);
    ASSERT_GT(secondPages, firstPages);
    ASSERT_TRUE(pdfToolsInstalled()) << "pdftotext and pdfinfo come with scripts/install-deps.sh";
    EXPECT_EQ(pdfPages(pdf), firstPages + secondPages);
}

// Printing versions changes the assignment and puts it back from a stored copy: one that cannot
// be stored prints no version, says so, and stays as it was.
TEST(MainWindowPrintTest, VersionsOfAnAssignmentThatCannotBeStoredPrintNothingAndKeepIt)
{
    ShellWindow shell;
    shell.addSets(2, 3);
    auto* unstorable = new UnstorableSet;
    threadSrand(8);
    for (int i = 0; i < 2; ++i) {
        MQuestion* question = unstorable->generateQuestion();
        if (!question || !unstorable->addQuestion(question))
            delete question;
    }
    applicationDocument().sets().append(unstorable);
    applicationDocument().renumberQuestions();
    const int questions = applicationDocument().questionCount();
    const int version = applicationDocument().heading().version;

    MPrintOptionsDlg options(shell.window.get());
    chooseOptions(options, 0, 0, 3, false);
    const QString pdf = shell.path("Versions.pdf");
    EXPECT_FALSE(shell.window->printToPdf(pdf, options));
    ASSERT_EQ(shell.prompter.texts.size(), 1);
    EXPECT_TRUE(shell.prompter.texts[0].contains("could not be stored"));
    EXPECT_EQ(applicationDocument().sets().count(), 3);
    EXPECT_EQ(applicationDocument().questionCount(), questions);
    EXPECT_EQ(documentSetAt(applicationDocument(), 2), unstorable);
    EXPECT_EQ(applicationDocument().heading().version, version);
}
