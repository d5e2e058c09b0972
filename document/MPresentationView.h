// The presentation window: one to four questions of the open assignment shown large, stepped
// through one number at a time, with new questions like them made on request.
#pragma once

#include <QMainWindow>

#include <array>

class MPresentationViewWidget;
class MQuestion;
class QAction;
class QFrame;
class QMenu;
class QMenuBar;
class QSlider;
class QSplitter;
class QToolBar;

// An application-modal top-level window above its parent (the main window or the assignment
// view). Owns its four panels and the questions Regenerate made ("pending"), which stand in
// for the document's questions until Discard, Replace, Add or closing disposes of them. Reads
// the global document by question number and changes it only through Replace and Add, each
// ending with one MDocument::notifyChanged(true). Settings live in the group "Isolate".
//
// Layouts ("N-up"): 0 one question (TL), 1 two left/right (TL, TR), 2 two top/bottom (TL, BL),
// 3 three (TL, TR, BL), anything else four (TL, TR, BL, BR). Panel i shows its pending question,
// else the document's question numbered first + i, else nothing.
class MPresentationView : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int kRegenerateAttempts = 20;
    static constexpr int kZoomSliderMax = 24;

    MPresentationView(QWidget* parent, int firstNumber);
    ~MPresentationView() override;

    int firstNumber() const { return m_firstNumber; }
    int layoutSetup() const { return m_layout; }
    // Questions shown by the current layout: 1 to 4.
    int questionsShown() const;
    // The panels in question order for the current layout.
    QList<MPresentationViewWidget*> panelsInUse() const;
    MPresentationViewWidget* panel(int corner) const { return m_panels[corner]; }
    MQuestion* pendingQuestion(int i) const { return m_pending[i]; }
    QSlider* zoomSlider() const { return m_zoomSlider; }

    QAction* actionShowNumbers = nullptr;
    QAction* actionShowDirections = nullptr;
    QAction* actionShowLines = nullptr;
    QAction* actionShowAnswers = nullptr;
    QAction* actionAutoHide = nullptr;
    QAction* actionRegenerate = nullptr;
    QAction* actionDiscard = nullptr;
    QAction* actionReplace = nullptr;
    QAction* actionAdd = nullptr;
    QAction* actionPrevious = nullptr;
    QAction* actionNext = nullptr;
    QAction* actionJump = nullptr;
    QAction* actionShowOneQuestion = nullptr;
    QAction* actionShowTwoQuestionsLeftRight = nullptr;
    QAction* actionShowTwoQuestionsTopBottom = nullptr;
    QAction* actionShowThreeQuestions = nullptr;
    QAction* actionShowFourQuestions = nullptr;
    QFrame* frameTL = nullptr;
    QFrame* frameTR = nullptr;
    QFrame* frameBL = nullptr;
    QFrame* frameBR = nullptr;

    // Corners, as indexes of panel().
    enum Corner
    {
        TL = 0,
        TR = 1,
        BL = 2,
        BR = 3
    };

public slots:
    void onZoomChanged(int value);
    void setProblemSetup(int setup);
    void on_splitterMoved();
    void on_actionPrevious_triggered();
    void on_actionNext_triggered();
    void on_actionJump_triggered();
    void on_actionShowNumbers_toggled(bool bChecked);
    void on_actionShowDirections_toggled(bool bChecked);
    void on_actionShowLines_toggled(bool bChecked);
    void on_actionShowAnswers_toggled(bool bChecked);
    void on_actionRegenerate_triggered();
    void on_actionDiscard_triggered();
    void on_actionReplace_triggered();
    void on_actionAdd_triggered();
    void onToolbarOrientationChanged(Qt::Orientation o);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildForm();
    QAction* makeAction(const char* name, const char* text, const char* tip, const char* shortcut,
                        bool checkable, const char* icon);
    void refreshPanels();
    void updateNavigation();
    void updateRegenerateAction();
    void loadSettings();
    void saveSettings();
    // Browsing shows navigation and layouts; pending shows Discard, Replace and Add.
    void showPendingActions(bool pending);
    void hideAnswersOnChange();
    void moveTo(int number);
    void deletePending();

    bool m_answersRevealedAtOpening = false;
    qint32 m_firstNumber = 1;
    qint32 m_layout = 0;
    std::array<MQuestion*, 4> m_pending{};
    std::array<MPresentationViewWidget*, 4> m_panels{};
    QSlider* m_zoomSlider = nullptr;
    QToolBar* m_toolBar = nullptr;
    QMenuBar* m_menuBar = nullptr;
    QSplitter* m_columns = nullptr;
    QSplitter* m_leftColumn = nullptr;
    QSplitter* m_rightColumn = nullptr;
};
