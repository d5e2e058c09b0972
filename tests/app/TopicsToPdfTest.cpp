// Every real topic from the window's topic list: its options dialog opens asking for a quantity,
// gets one and OK, the set lands in the assignment with that many questions, the assignment's PDF
// carries each set's questions and the answer key, and the program's log holds no warning.
#include "MainWindowShellSupport.h"

#include "BuiltTopicClasses.h"
#include "CRuntimeClass.h"
#include "MQueryOptions.h"
#include "MQuestion.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

constexpr int kQuestionsEach = 3;

QString rowClass(const QListWidgetItem* row)
{
    auto* record = static_cast<CRuntimeClass*>(row->data(Qt::UserRole).value<void*>());
    return record ? record->className().toQString() : QString();
}

// Waits for a shown options dialog that is not busy with its samples, notes how it opened, types
// the quantity and clicks its OK. Runs from a timer inside the dialog's own event loop.
class OptionsDialogAnswerer : public QObject
{
public:
    explicit OptionsDialogAnswerer(int quantity) : m_quantity(quantity)
    {
        connect(&m_timer, &QTimer::timeout, this, &OptionsDialogAnswerer::poll);
        m_timer.start(20);
    }
    int answered = 0;
    // What the dialog showed before anything was typed: a new set asks for its quantity.
    bool opened = false;
    QString openedQuantity;
    bool openedWithOk = false;

private:
    void poll()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<MQueryOptions*>(widget);
            if (!dialog || !dialog->isVisible() || dialog->isMakingSamples())
                continue;
            auto* quantity = dialog->findChild<QLineEdit*>(QStringLiteral("quantity"));
            auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("ok"));
            if (!quantity || !ok)
                continue;
            if (!opened) {
                opened = true;
                openedQuantity = quantity->text();
                openedWithOk = ok->isEnabled();
            }
            quantity->clear();
            QTest::keyClicks(quantity, QString::number(m_quantity));
            if (!ok->isEnabled())
                continue;
            ++answered;
            QTest::mouseClick(ok, Qt::LeftButton);
            return;
        }
    }
    QTimer m_timer;
    int m_quantity;
};

} // namespace

TEST(TopicsToPdfTest, EveryTopicFromTheListMakesASetThatPrintsWithItsAnswerKey)
{
    ProgramLog log;
    ShellWindow shell;
    applicationDocument().heading().title = CString("Topic Road");
    Ui::MainWindow& ui = shell.window->form();
    ui.searchFilter->clear();

    int made = 0;
    QStringList directions; // the first words of each set's directions, as the page prints them
    for (const char* className : builtTopicClasses()) {
        SCOPED_TRACE(className);
        int rowIndex = -1;
        // A chapter generator without a keyword-index row is found in chapter order.
        for (int order : {ui.listOrder->currentIndex(), 1 - ui.listOrder->currentIndex()}) {
            ui.listOrder->setCurrentIndex(order);
            for (int i = 0; i < ui.listWidget->count() && rowIndex < 0; ++i) {
                if (rowClass(ui.listWidget->item(i)) == QLatin1String(className))
                    rowIndex = i;
            }
            if (rowIndex >= 0)
                break;
        }
        ASSERT_GE(rowIndex, 0) << "the topic list has no row for the topic";

        OptionsDialogAnswerer answerer(kQuestionsEach);
        ui.listWidget->setCurrentRow(rowIndex);
        QTest::keyClick(ui.searchFilter, Qt::Key_Return);
        EXPECT_EQ(answerer.answered, 1);
        EXPECT_TRUE(answerer.opened);
        EXPECT_EQ(answerer.openedQuantity.toStdString(), "") << "the quantity field opens empty";
        EXPECT_FALSE(answerer.openedWithOk) << "OK waits for a quantity";

        ASSERT_EQ(applicationDocument().sets().count(), made + 1);
        MGenerator* set = documentSetAt(applicationDocument(), made);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->runtimeClass()->className().toQString(), QLatin1String(className));
        ASSERT_EQ(set->questionCount(), kQuestionsEach);
        for (int q = 0; q < kQuestionsEach; ++q)
            EXPECT_EQ(set->questionAt(q)->number(), made * kQuestionsEach + q + 1);
        const QStringList words =
            set->directions().toQString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Angle addition words its task in every statement and prints no directions.
        const bool withoutDirections = QLatin1String(className) == "MAngleAdditionGenerator";
        ASSERT_EQ(words.isEmpty(), withoutDirections) << "the set has directions";
        // Directions are bracket mark-up: "Solve for [x]." prints its x without the brackets.
        if (!words.isEmpty())
            directions << words.mid(0, 3).join(QLatin1Char(' ')).remove(QLatin1Char('[')).remove(
                QLatin1Char(']'));
        ++made;
    }
    EXPECT_TRUE(shell.window->isWindowModified());

    const QString pdf = shell.path("Topics.pdf");
    shell.prompter.savePath = pdf;
    shell.prompter.dialogHandler = [](QDialog* dialog) {
        auto* options = qobject_cast<MPrintOptionsDlg*>(dialog);
        if (options) {
            options->form().toPrint->setCurrentIndex(0);
            options->form().ansFormat->setCurrentIndex(0);
            options->form().numVersions->setText("1");
        }
        return options != nullptr;
    };
    shell.window->on_actionPrint_to_PDF_triggered();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    ASSERT_TRUE(pdfToolsInstalled()) << "pdftotext and pdfinfo come with scripts/install-deps.sh";
    EXPECT_EQ(pdfPages(pdf), applicationDocument().pagesToPrint(0, true));

    const QString text = pdfText(pdf);
    const int key = text.indexOf(QStringLiteral("Answers to Topic Road"));
    ASSERT_GE(key, 0) << text.toStdString();
    const QString questions = text.left(key);
    const QString answers = text.mid(key);
    EXPECT_TRUE(questions.contains(QStringLiteral("Topic Road")));
    const QString flowed = questions.simplified();
    for (const QString& start : directions)
        EXPECT_TRUE(flowed.contains(start, Qt::CaseInsensitive)) << start.toStdString();
    // Every question's number is on the question pages and again in the key.
    for (int n = 1; n <= made * kQuestionsEach; ++n) {
        const QString label = QString::number(n) + QLatin1Char(')');
        EXPECT_TRUE(questions.contains(label)) << n;
        EXPECT_TRUE(answers.contains(label)) << n;
    }
    // Making every topic's questions on the generation threads and printing them leaves nothing
    // in the log that a support request would have to explain.
    const QStringList warnings = log.warnings();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}
