// A teacher's own question through the whole window built from its form: the "Enter your own
// question" row, typing with a radical and a fraction, a graph from the graph dialog, the
// preview, OK, save, and the file opened again in a fresh window prints the same pages.
#include "MainWindowShellSupport.h"

#include "CustomQuestionTestSupport.h"
#include "GraphDialogTestSupport.h"
#include "MAddGraphToQuestionDlg.h"
#include "MCustomQuestionForm.h"
#include "MCustomQuestionGenerator.h"
#include "MCustomQuestionOptions.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGeometryGraph.h"
#include "MPreviewWidget.h"
#include "MQuestionWidget.h"
#include "MResizingPlainTextEdit.h"
#include "MScreenAssignment.h"
#include "MScreenPage.h"
#include "MVerticalList.h"
#include "ShownDialogAnswerer.h"
#include "TickNumberClearing.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QToolButton>
#include <QUrl>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const char kStatement[] = "Simplify [sqrt(8)/4] and read the slope of the line.";
const char kAnswer[] = "[1/2]";
const char* const kWrongChoices[] = {"[sqrt(2)/2]", "[2]", "[3/4]"};
const char kLine[] = "y = x/2 + 1";

bool holdsNodeOfKind(const MExpression* node, int kind)
{
    if (!node)
        return false;
    if (node->kind == kind)
        return true;
    for (int i = 0; i < node->children.count(); ++i)
        if (holdsNodeOfKind(node->children.at(i), kind))
            return true;
    return false;
}

// Whether a line of the statement holds an expression with a node of the kind, also inside the
// lines its text wraps to.
bool lineHoldsNodeOfKind(const MMathList& line, int kind)
{
    for (int i = 0; i < line.count(); ++i) {
        const MMathObject* item = line.itemAt(i);
        if (holdsNodeOfKind(item->expression(), kind))
            return true;
        if (MVerticalList* wrapped = item->verticalList()) {
            for (int l = 0; l < wrapped->count(); ++l)
                if (lineHoldsNodeOfKind(*wrapped->line(l, false), kind))
                    return true;
        }
    }
    return false;
}

// A line's mark-up with the breaks its wrapping put in read as the spaces they replaced.
std::string unwrapped(const MMathList& line)
{
    return QString::fromStdString(line.inputText().text())
        .replace(QStringLiteral("\r\n"), QStringLiteral(" "))
        .toStdString();
}

// What a question with a graph under its text shows: the text's line, then the plane.
struct ShownStatement
{
    const MMathList* text = nullptr;
    const MGeometryGraph* plane = nullptr;
};

// The pointers point into statement, which the caller keeps.
ShownStatement shownStatement(const MMathList& statement)
{
    ShownStatement shown;
    const MMathObject* only = statement.count() == 1 ? statement.itemAt(0) : nullptr;
    if (!only || !only->verticalList())
        return shown;
    MVerticalList* lines = only->verticalList();
    for (int i = 0; i < lines->count(); ++i) {
        const MMathList* line = lines->line(i, false);
        if (!shown.text && line->count() > 0 && !line->singleShape())
            shown.text = line;
        if (const auto* plane = dynamic_cast<const MGeometryGraph*>(line->singleShape()))
            shown.plane = plane;
    }
    return shown;
}

// The typed mark-up read by the program's parser, written back: what a question showing the
// typed text must give as its own mark-up.
std::string readBack(const char* markup)
{
    MMathList typed;
    typed.setText(CString(markup), MCustomQuestionGenerator::kChoiceWidth, nullptr);
    return typed.inputText().text();
}

// The pages the window shows, painted as on the screen.
QList<QImage> shownPages(MainWindow& window)
{
    QCoreApplication::processEvents();
    QList<QImage> pages;
    MScreenAssignment* view = window.assignmentView();
    for (int n = 1; n <= view->pageWidgetCount(); ++n)
        pages.append(view->pageWidget(n)->grab().toImage());
    return pages;
}

// A dialog that OK left open fails the test and is closed, so its run ends.
void closeIfStillOpen(QDialog* dialog)
{
    if (!dialog->isVisible())
        return;
    ADD_FAILURE() << "OK left " << dialog->metaObject()->className() << " open";
    dialog->reject();
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Takes the addresses the desktop would open in a browser.
class PageCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

QListWidgetItem* rowTitled(QListWidget* list, const QString& title)
{
    for (int i = list->count() - 1; i >= 0; --i)
        if (list->item(i)->text().trimmed() == title)
            return list->item(i);
    return nullptr;
}

} // namespace

TEST(CustomQuestionEndToEndTest, TypedQuestionWithGraphIsAddedSavedAndReopensAsTheSamePages)
{
    QTemporaryDir files;
    const QString file = files.filePath("Own question.wy-vq");
    QList<QImage> pagesBefore;
    QByteArray assignmentBefore;
    {
        ShellWindow shell;
        MainWindow& window = *shell.window;
        Ui::MainWindow& ui = window.form();
        window.resize(1000, 700);
        window.show();

        // The graph dialog: a line typed on the question's plane, then OK.
        ShownDialogAnswerer<MAddGraphToQuestionDlg> graphAnswerer([](MAddGraphToQuestionDlg* d) {
            typeCommand(d->findChild<MUserGraphElementListWidget*>("questionElements"), 0, kLine);
            QTest::mouseClick(
                d->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok),
                Qt::LeftButton);
            closeIfStillOpen(d);
        });
        // The question dialog: typed texts, a graph, the preview looked at, then OK.
        int previewChecked = 0;
        ShownDialogAnswerer<MCustomQuestionOptions> answerer([&](MCustomQuestionOptions* dialog) {
            MCustomQuestionForm& form = *dialog->form();
            QTest::mouseClick(form.multipleChoice, Qt::LeftButton);
            QTest::keyClicks(form.questionText, kStatement);
            QTest::keyClicks(form.answerText, kAnswer);
            for (int i = 0; i < 3; ++i)
                QTest::keyClicks(form.choiceText[i], kWrongChoices[i]);
            QTest::mouseClick(form.addGraph, Qt::LeftButton);
            QTest::mouseClick(form.configGraph, Qt::LeftButton);
            EXPECT_EQ(graphAnswerer.shown, 1);

            // The preview draws the typed statement with its radical and fraction, the plane
            // under it carrying one more element than a bare plane, the typed line, less the
            // tick numbers the line runs over.
            auto* shown = dynamic_cast<MExpQuestion*>(dialog->previewQuestion(0));
            EXPECT_NE(shown, nullptr);
            if (shown) {
                EXPECT_EQ(dialog->previewWidget()->widgetAt(0)->question(), shown);
                const MMathList drawn = shown->statement();
                const ShownStatement statement = shownStatement(drawn);
                EXPECT_NE(statement.text, nullptr);
                EXPECT_NE(statement.plane, nullptr);
                if (statement.text && statement.plane) {
                    EXPECT_EQ(unwrapped(*statement.text), readBack(kStatement));
                    EXPECT_TRUE(lineHoldsNodeOfKind(*statement.text, MExpression::Root));
                    EXPECT_TRUE(lineHoldsNodeOfKind(*statement.text, MExpression::Quotient));
                    std::unique_ptr<MGeometryGraph> bare(
                        dialog->questionGraph.settings.makeGraph());
                    const auto numbers = [](const MShape& plane) {
                        int n = 0;
                        for (int i = 0; i < plane.count(); ++i)
                            n += isTickNumberName(plane.elementAt(i)->name()) ? 1 : 0;
                        return n;
                    };
                    EXPECT_EQ(statement.plane->count() - numbers(*statement.plane),
                              bare->count() - numbers(*bare) + 1);
                    EXPECT_LE(numbers(*statement.plane), numbers(*bare));
                    ++previewChecked;
                }
            }
            QTest::mouseClick(form.ok, Qt::LeftButton);
            closeIfStillOpen(dialog);
        });

        const QList<QImage> emptyPages = shownPages(window);
        ASSERT_FALSE(emptyPages.isEmpty());
        QListWidgetItem* row = rowTitled(ui.listWidget, QStringLiteral("Enter your own question"));
        ASSERT_NE(row, nullptr);
        ui.listWidget->setCurrentItem(row);
        QTest::keyClick(ui.searchFilter, Qt::Key_Return);
        EXPECT_EQ(answerer.shown, 1);
        EXPECT_EQ(previewChecked, 1);

        // OK added the set with its one question, made from what was typed.
        ASSERT_EQ(applicationDocument().sets().count(), 1);
        MGenerator* set = documentSetAt(applicationDocument(), 0);
        EXPECT_EQ(set->className(), CString("MCustomQuestionGenerator"));
        ASSERT_EQ(set->questionCount(), 1);
        auto* question = dynamic_cast<MExpQuestion*>(set->questionAt(0));
        ASSERT_NE(question, nullptr);
        const MMathList made = question->statement();
        const ShownStatement statement = shownStatement(made);
        ASSERT_NE(statement.text, nullptr);
        EXPECT_EQ(unwrapped(*statement.text), readBack(kStatement));
        EXPECT_NE(statement.plane, nullptr);
        std::vector<std::string> typedChoices = {readBack(kAnswer)};
        for (const char* wrong : kWrongChoices)
            typedChoices.push_back(readBack(wrong));
        std::sort(typedChoices.begin(), typedChoices.end());
        EXPECT_EQ(choiceTexts(*question), typedChoices);
        MMathList answer;
        question->getChoice(question->answerIndex(), answer);
        EXPECT_EQ(answer.inputText().text(), readBack(kAnswer));
        EXPECT_EQ(ui.currentGenerators->count(), 1);
        EXPECT_TRUE(window.isWindowModified());

        // Saved through the command: the file holds this assignment.
        shell.prompter.savePath = file;
        ui.actionSave->trigger();
        EXPECT_FALSE(window.isWindowModified());
        MDocument written;
        QFile saved(file);
        ASSERT_TRUE(written.loadFromDevice(&saved));
        assignmentBefore = applicationDocument().toByteArray();
        EXPECT_EQ(written.toByteArray(), assignmentBefore);
        pagesBefore = shownPages(window);
        // The page now prints the question, its graph's line drawn across the square plane in
        // the question elements' dark blue, rising one for every two across: the answer's slope.
        ASSERT_FALSE(pagesBefore.isEmpty());
        EXPECT_NE(pagesBefore[0], emptyPages[0]);
        EXPECT_TRUE(pixelsWhere(emptyPages[0], isDarkBlue).isEmpty());
        const QRect line = pixelsWhere(pagesBefore[0], isDarkBlue);
        EXPECT_NEAR(double(line.height()) / line.width(), 0.5, 0.03);
        EXPECT_GT(line.width(), pagesBefore[0].width() / 5);
        if (qEnvironmentVariableIsSet("ONDREL_KEEP_PAGE"))
            pagesBefore[0].save(qEnvironmentVariable("ONDREL_KEEP_PAGE"));
    }
    ASSERT_FALSE(pagesBefore.isEmpty());
    const QByteArray onDisk = fileBytes(file);

    ShellWindow reopened;
    MainWindow& window = *reopened.window;
    window.resize(1000, 700);
    window.show();
    reopened.prompter.openPath = file;
    window.form().actionOpen->trigger();
    EXPECT_EQ(window.currentFile(), file);
    ASSERT_EQ(applicationDocument().sets().count(), 1);
    EXPECT_EQ(documentSetAt(applicationDocument(), 0)->className(),
              CString("MCustomQuestionGenerator"));
    EXPECT_EQ(applicationDocument().toByteArray(), assignmentBefore);
    EXPECT_EQ(fileBytes(file), onDisk);
    const QList<QImage> pagesAfter = shownPages(window);
    ASSERT_EQ(pagesAfter.size(), pagesBefore.size());
    for (int i = 0; i < pagesAfter.size(); ++i)
        EXPECT_TRUE(pagesAfter[i] == pagesBefore[i]) << "page " << i + 1;
}

// What the teacher typed is not thrown away unasked: Esc and the close box ask first, and No
// keeps the dialog open with the texts; Yes closes it and adds nothing. A dialog left as it
// opened closes at once.
TEST(CustomQuestionEndToEndTest, LeavingTypedWorkAsksFirst)
{
    ShellWindow shell;
    MainWindow& window = *shell.window;
    Ui::MainWindow& ui = window.form();
    window.show();
    const QString question = QStringLiteral("How many sides has a hexagon?");
    struct Seen
    {
        bool openAfterNo = false;
        bool openAfterClose = false;
        QString keptText;
    } seen;
    int asked = 0;
    bool typeSomething = true;
    ShownDialogAnswerer<MCustomQuestionOptions> answerer([&](MCustomQuestionOptions* dialog) {
        MCustomQuestionForm& form = *dialog->form();
        if (typeSomething) {
            QTest::keyClicks(form.questionText, question);
            QTest::keyClicks(form.answerText, "6");
            shell.prompter.answers = {QMessageBox::No};
            QTest::keyClick(form.answerText, Qt::Key_Escape);
            seen.openAfterNo = dialog->isVisible();
            shell.prompter.answers = {QMessageBox::No};
            dialog->close();
            seen.openAfterClose = dialog->isVisible();
            seen.keptText = form.questionText->toPlainText();
            asked = shell.prompter.texts.size();
            shell.prompter.answers = {QMessageBox::Yes};
        }
        QTest::keyClick(form.questionText, Qt::Key_Escape);
        closeIfStillOpen(dialog);
    });

    QListWidgetItem* row = rowTitled(ui.listWidget, QStringLiteral("Enter your own question"));
    ASSERT_NE(row, nullptr);
    ui.listWidget->setCurrentItem(row);
    QTest::keyClick(ui.searchFilter, Qt::Key_Return);
    EXPECT_EQ(answerer.shown, 1);
    EXPECT_TRUE(seen.openAfterNo);
    EXPECT_TRUE(seen.openAfterClose);
    EXPECT_EQ(seen.keptText, question);
    EXPECT_EQ(asked, 2);
    ASSERT_EQ(shell.prompter.texts.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(shell.prompter.titles[i], QApplication::applicationDisplayName());
        EXPECT_EQ(shell.prompter.texts[i],
                  "This question has been changed.  Do you want to discard your changes?");
    }
    EXPECT_EQ(applicationDocument().sets().count(), 0);

    // Nothing typed: Esc closes at once.
    typeSomething = false;
    shell.prompter.texts.clear();
    ui.listWidget->setCurrentItem(
        rowTitled(ui.listWidget, QStringLiteral("Enter your own question")));
    QTest::keyClick(ui.searchFilter, Qt::Key_Return);
    EXPECT_EQ(answerer.shown, 2);
    EXPECT_TRUE(shell.prompter.texts.isEmpty());
    EXPECT_EQ(applicationDocument().sets().count(), 0);
}

// An answer and four wrong choices make five choices, in the preview as on the page.
TEST(CustomQuestionEndToEndTest, FourWrongChoicesAllShow)
{
    ShellWindow shell;
    MainWindow& window = *shell.window;
    Ui::MainWindow& ui = window.form();
    window.show();
    const char* const wrong[] = {"[2]", "[3]", "[4]", "[5]"};
    std::vector<std::string> typed = {readBack("[1]")};
    for (const char* text : wrong)
        typed.push_back(readBack(text));
    std::sort(typed.begin(), typed.end());

    std::vector<std::string> previewed;
    ShownDialogAnswerer<MCustomQuestionOptions> answerer([&](MCustomQuestionOptions* dialog) {
        MCustomQuestionForm& form = *dialog->form();
        QTest::mouseClick(form.multipleChoice, Qt::LeftButton);
        QTest::keyClicks(form.questionText, "Which is the least?");
        QTest::keyClicks(form.answerText, "[1]");
        for (int i = 0; i < 4; ++i)
            QTest::keyClicks(form.choiceText[i], wrong[i]);
        if (auto* shown = dynamic_cast<MExpQuestion*>(dialog->previewQuestion(0))) {
            for (int i = 0; i < shown->numChoices(); ++i) {
                MMathList choice;
                shown->getChoice(i, choice);
                previewed.push_back(choice.inputText().text());
            }
        }
        QTest::mouseClick(form.ok, Qt::LeftButton);
        closeIfStillOpen(dialog);
    });
    QListWidgetItem* row = rowTitled(ui.listWidget, QStringLiteral("Enter your own question"));
    ASSERT_NE(row, nullptr);
    ui.listWidget->setCurrentItem(row);
    QTest::keyClick(ui.searchFilter, Qt::Key_Return);
    EXPECT_EQ(answerer.shown, 1);
    std::sort(previewed.begin(), previewed.end());
    EXPECT_EQ(previewed, typed);

    ASSERT_EQ(applicationDocument().sets().count(), 1);
    auto* question =
        dynamic_cast<MExpQuestion*>(documentSetAt(applicationDocument(), 0)->questionAt(0));
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->numChoices(), 5);
    EXPECT_EQ(choiceTexts(*question), typed);
}

// The dialog's Help opens the custom question page where a help site is set up, and says that
// none is where it is not.
TEST(CustomQuestionEndToEndTest, HelpOpensItsPageOrSaysThatNoneIsSetUp)
{
    ShellWindow shell;
    MainWindow& window = *shell.window;
    Ui::MainWindow& ui = window.form();
    window.show();
    QList<QUrl> opened;
    ShownDialogAnswerer<MCustomQuestionOptions> answerer([&](MCustomQuestionOptions* dialog) {
        MCustomQuestionForm& form = *dialog->form();
        QSettings().remove(QStringLiteral("HelpHost"));
        QTest::mouseClick(form.help, Qt::LeftButton);
        PageCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        QSettings().setValue(QStringLiteral("HelpHost"), QStringLiteral("help.example.org"));
        QTest::mouseClick(form.help, Qt::LeftButton);
        QSettings().remove(QStringLiteral("HelpHost"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        opened = catcher.opened;
        QTest::keyClick(form.questionText, Qt::Key_Escape);
        closeIfStillOpen(dialog);
    });
    ui.listWidget->setCurrentItem(
        rowTitled(ui.listWidget, QStringLiteral("Enter your own question")));
    QTest::keyClick(ui.searchFilter, Qt::Key_Return);
    EXPECT_EQ(answerer.shown, 1);
    ASSERT_EQ(shell.prompter.texts.size(), 1);
    EXPECT_EQ(shell.prompter.texts[0],
              "The help pages cannot be opened: no help site is set up for this copy of the "
              "program.  Ask whoever installed it to set one up.");
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(
        opened[0].toString(),
        QStringLiteral("https://help.example.org/help/v1/index.html#/features/custom-question"));
    EXPECT_EQ(applicationDocument().sets().count(), 0);
}

#include "CustomQuestionEndToEndTest.moc"
