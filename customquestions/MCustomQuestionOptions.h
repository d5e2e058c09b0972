// The dialog in which a teacher types a question of their own: its text, answer and choices in the
// math mark-up, the attached graphs, and a preview of how it prints.
#pragma once

#include "CString.h"
#include "MQueryOptions.h"
#include "MUserChoiceGraph.h"
#include "MUserQuestionGraph.h"

#include <QByteArray>
#include <QDateTime>

class MCustomQuestionForm;
class MMathTextSyntaxHighlighter;
class QAction;
class QEvent;
class QMenu;

// The options dialog of a custom question set. Its set makes one for its whole life and reads the
// members below directly whenever it makes the question, so they always hold the values in
// force: every change in the form is read into them and the preview is remade. The set copies
// its stored values in before each run and back after an accepted one.
//
// Owns its form, the two insert menus and the six highlighters (each a child of its edit's
// document). The graph dialogs are opened through editQuestionGraph and editChoiceGraph, so a
// test can answer for them. GUI thread only.
class MCustomQuestionOptions : public MQueryOptions
{
    Q_OBJECT

public:
    // Positions in the wrapping combo box.
    static constexpr int kWrapHalfPage = 0;
    static constexpr int kWrapWholePage = 1;
    static constexpr int kChoiceCount = 4;

    explicit MCustomQuestionOptions(QWidget* parent = nullptr);
    ~MCustomQuestionOptions() override;

    void exchangeData(MDataExchange& dx) override;
    void refreshAfterShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Esc, the close box and Cancel all end here. When anything was changed since the dialog
    // showed, the teacher is asked (through MPrompter) before it is thrown away; No keeps the
    // dialog open as it is.
    void reject() override;

    MCustomQuestionForm* form() const { return m_form; }
    // Null until the first show.
    QMenu* symbolMenu() const { return m_symbolMenu; }
    QMenu* mathMenu() const { return m_mathMenu; }
    // The field the insert menus write into: the text field that last lost the focus, or null.
    QWidget* insertTarget() const { return m_insertTarget; }
    int iconPixelRatio() const { return m_devicePixelRatio; }

    // The example numbers (1 to 10) shown last and the one before, for the whole process.
    static int lastExample();
    static int exampleBeforeLast();
    // Fills the dialog with example number (1 to 10; anything else does nothing), as the
    // "Example" button does with a drawn number.
    void showExample(int number);

public slots:
    void insertMathAction(QAction* action);
    void on_configGraph_clicked();
    void on_answerConfigGraph_clicked();
    void on_choiceAConfigGraph_clicked();
    void on_choiceBConfigGraph_clicked();
    void on_choiceCConfigGraph_clicked();
    void on_choiceDConfigGraph_clicked();
    void on_example_clicked();
    void on_help_clicked();

public:
    // Exchanged with the custom question set, field by field.
    // 0 free response, 1 multiple choice: the index of the checked type button.
    int multipleChoice = 0;
    // Mark-up texts (UTF-8).
    CString questionText;
    CString answerText;
    // Choices A to D.
    CString choiceText[kChoiceCount];
    // kWrapHalfPage or kWrapWholePage.
    int wrapMode = kWrapHalfPage;
    int questionHasGraph = 0;
    MUserQuestionGraph questionGraph;
    int answerHasGraph = 0;
    MUserChoiceGraph answerGraph;
    // Choices A to D.
    int choiceHasGraph[kChoiceCount] = {0, 0, 0, 0};
    MUserChoiceGraph choiceGraph[kChoiceCount];
    // The time the edited question was last changed; null when it never was.
    QDateTime lastModified;
    // 1 while the dialog edits a question already on the page: the example button, the
    // directions, the graph buttons and the wrap choice are hidden and the text wraps to the
    // whole page.
    int editing = 0;

protected:
    void showEvent(QShowEvent* event) override;

    // Open the graph dialogs modally on a copy of the graph; true when the teacher accepted, and
    // graph then holds the result. The defaults open the program's graph dialogs.
    virtual bool editQuestionGraph(MUserQuestionGraph& graph);
    virtual bool editChoiceGraph(MUserChoiceGraph& graph);

private:
    // The menus' entries, made once per process by the first dialog (titles translated then).
    static void fillInsertEntries();
    void buildMenus();
    void configureChoiceGraph(MUserChoiceGraph& graph);
    // What accepting would hand the set, as bytes: the question kind, the wrap, the six texts,
    // the directions, the graph flags and the graphs. Reads the widgets into the members first.
    QByteArray workSnapshot();

    MCustomQuestionForm* m_form = nullptr;
    QMenu* m_symbolMenu = nullptr;
    QMenu* m_mathMenu = nullptr;
    QWidget* m_insertTarget = nullptr;
    int m_devicePixelRatio = 1;
    MMathTextSyntaxHighlighter* m_highlighters[6] = {};
    bool m_shown = false;
    // workSnapshot as the last show presented the dialog.
    QByteArray m_shownWork;
};
