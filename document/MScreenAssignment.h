// The whole assignment on screen: every page one under the other, where the teacher selects,
// drags and edits questions and sets.
#pragma once

#include "MScreenPageView.h"

#include <QList>
#include <QRect>
#include <QWidget>

class MDocument;
class MGenerator;
class MPlacedBox;
class MQuestion;
class MRect;
class MScreenPage;
class QAction;
class QMenu;
class QVBoxLayout;

// The contents widget of the main window's scroll area. Keeps one MScreenPage per laid-out page
// (created and deleted here), the selection its pages highlight, the zoom of all pages and the
// per-question commands of its context menu. Owns neither the document (the global one) nor
// the selected questions (their sets do). All hit-testing and changes go through the document;
// every change ends with MDocument::notifyChanged(true), whose changed() brings the view back
// up to date through docChanged().
//
// The main window, when there is one, follows setPicked() to make a clicked question's set the
// current one in its list of sets, and is the parent of the dialogs the view opens.
//
// Jobs by file: MScreenAssignment.cpp (pages, selection, scrolling, painting),
// MScreenAssignmentMouse.cpp (hit tests, clicks, drag and drop, context menu),
// MScreenAssignmentCommands.cpp (the context-menu commands).
class MScreenAssignment : public QWidget, public MScreenPageView
{
    Q_OBJECT

public:
    // How far Increase space and Decrease space move a question's trailing space: 0.1 inch.
    static constexpr int kSpaceStep = 144;

    explicit MScreenAssignment(QWidget* parent = nullptr);
    ~MScreenAssignment() override;

    void setMainWindow(QWidget* mainWindow) { m_mainWindow = mainWindow; }
    MDocument* document() const { return m_document; }

    int zoom() const override { return m_zoom; }
    QList<MQuestion*> selectedQuestions() const override { return m_selection; }

    // The page widget showing page n (from 1); null when there is none.
    MScreenPage* pageWidget(int n) const;
    int pageWidgetCount() const;

    // The context menu as last built (null before the first), and the view's actions in menu
    // order: options, edit, regenerate, delete, free response, multiple choice, scramble
    // choices, increase space, decrease space, presentation mode, export.
    QMenu* contextMenu() const { return m_contextMenu; }
    QList<QAction*> commandActions() const;
    // Refills the context menu for the current selection and sets every action's enabling.
    void buildContextMenu();

    // A view position as a point on a page (page -1 over no page); page units.
    MPlacedBox positionAt(const QPoint& viewPoint) const;
    // Page units on page n to view pixels; unchanged for a page without a widget.
    QPoint pagePointToView(int n, const QPoint& point) const;
    // A question's placement as view pixels (right and bottom less 1).
    QRect questionViewRect(const MQuestion* question) const;

signals:
    // The zoom changed; every page widget follows it.
    void changed();
    // A click made this set the one the teacher works on.
    void setPicked(MGenerator* set);

public slots:
    void clearSelectedQuestions();
    void selectQuestionAdditional(MQuestion* pQuestion);
    void selectQuestionExclusive(MQuestion* pQuestion);
    void selectQuestionsExclusive(QList<MQuestion*> newSelection, MQuestion* pPutLast = nullptr);
    void selectSetAdditional(MGenerator* pGenerator);
    void selectSetExclusive(MGenerator* pGenerator);
    void selectFromLastToGivenExclusive(MQuestion* pQuestion);
    void selectFromLastToGivenAdditional(MQuestion* pQuestion);
    void selectPageAdditional(int nPage);
    void selectPageExclusive(int nPage);
    void deselectQuestion(MQuestion* pQuestion);
    void toggleSelection(MQuestion* pQuestion);
    void ensureVisible(MGenerator* pGenerator);
    void ensureVisible(MQuestion* pQuestion);
    void ensureVisible(QRect rect);
    void clearAllOutlineRects();
    void clearAllDragDropIndicatorRects();
    void redrawAllPages();
    void setDocument(MDocument* pDoc);
    void setZoom(int zoom);
    void docChanged();

    void onActionQuestionChangeOptions();
    void onActionQuestionEdit();
    void onActionQuestionRegen();
    void onActionQuestionDelete();
    void onActionQuestionToFreeResponse();
    void onActionQuestionToMultipleChoice();
    void onActionQuestionScrambleChoices();
    void onActionQuestionIncreaseSpace();
    void onActionQuestionDecreaseSpace();
    void onActionQuestionPresentationMode();
    void onActionQuestionExport();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void createActions();
    void syncPageWidgets();
    // Renders and repaints each listed page once (pages without a widget skipped).
    void renderPages(const QList<int>& pages);
    static void addPageOf(QList<int>& pages, const MQuestion* question);
    QWidget* dialogParent();
    void leftPress(QMouseEvent* event);
    void rightPress(QMouseEvent* event);
    void pickSetOf(MQuestion* question);
    bool hitQuestion(const MPlacedBox& at, MRect& rect, MQuestion** question) const;
    void setOverrideShape(Qt::CursorShape shape);
    void endDrag();
    // Questions of the selection that a set of the document still holds, in selection order.
    QList<MQuestion*> heldSelection() const;
    // The set holding this very question (not an equal one); null when none does.
    MGenerator* owningSet(const MQuestion* question) const;
    void changeFormatOfSelection(int format);
    void adjustSpaceOfSelection(int delta);

    QWidget* m_mainWindow = nullptr;
    QVBoxLayout* m_pagesLayout = nullptr;
    MDocument* m_document = nullptr;
    QList<MQuestion*> m_selection;
    qint32 m_zoom = 100;
    bool m_dragging = false;
    MQuestion* m_draggedQuestion = nullptr;
    // Whether this view set the application's override cursor (it never stacks two).
    bool m_overrideSet = false;

    QAction* m_actionChangeOptions = nullptr;
    QAction* m_actionEdit = nullptr;
    QAction* m_actionRegen = nullptr;
    QAction* m_actionDelete = nullptr;
    QAction* m_actionToFreeResponse = nullptr;
    QAction* m_actionToMultipleChoice = nullptr;
    QAction* m_actionScrambleChoices = nullptr;
    QAction* m_actionIncreaseSpace = nullptr;
    QAction* m_actionDecreaseSpace = nullptr;
    QAction* m_actionPresentationMode = nullptr;
    QAction* m_actionExport = nullptr;
    QMenu* m_contextMenu = nullptr;
};
