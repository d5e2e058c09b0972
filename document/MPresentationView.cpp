/*
 * Shows one to four consecutive questions of the application's document, enlarged in a maximized
 * modal window. The first number and the layout decide what each panel shows: slot i stands for
 * the first number plus i, and a pending question in that slot takes the place of the document's.
 * Moving, changing layout or regenerating alters this state and then calls refreshPanels, which
 * pushes it to the panels. Pending questions belong to the window until a set accepts them or they
 * are deleted. View options are loaded at construction and saved on closing.
 */
#include "MPresentationView.h"

#include "ApplicationDocument.h"
#include "CObList.h"
#include "MDocument.h"
#include "MGenerator.h"
#include "MPreferenceValues.h"
#include "MPresentationViewWidget.h"
#include "MPrompter.h"
#include "MQuestion.h"
#include "ProgramInfo.h"
#include "SetKinds.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QSlider>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
QString editionTitle()
{
    // Worked out on the first call and kept, so later titles and prompts reuse the same string.
    static const QString name = [] {
        ProgramInfo info;
        info.setEditionIdentity();
        // The identity is only the edition's number; its names come from that number's row.
        info.setEdition(info.m_edition);
        return info.m_displayName;
    }();
    return name;
}

// The set holding this very question; an equal question in another set does not count.
MGenerator* setOf(MQuestion* question)
{
    // A null question skips the loop and gives null, so callers can pass the result of
    // questionByNumber without checking it. List entries that are not question sets are passed
    // over.
    const CObList& sets = applicationDocument().sets();
    CPtrList::Position position = sets.headPosition();
    while (question && position) {
        MGenerator* set = asQuestionSet(sets.next(position));
        if (set && set->ownsQuestion(question))
            return set;
    }
    return nullptr;
}

// Sets that cannot make new questions: read-only sets and the teacher's own.
bool makesQuestions(const MGenerator* set)
{
    // True only for a set that exists and is neither read-only nor custom; a null from setOf
    // therefore counts as unable to make questions.
    return set && !isReadOnlySet(set) && !isCustomQuestionSet(set);
}
} // namespace

MPresentationView::MPresentationView(QWidget* parent, int firstNumber) : QMainWindow(parent)
{
    // Must come first, because everything below uses the widgets and actions it creates.
    buildForm();
    m_menuBar->installEventFilter(this);
    m_toolBar->setIconSize(MPreferenceValues::current().toolbarIconSize(devicePixelRatioF()));

    // Noted before anything here can change it; closeEvent hands this state back to the document.
    m_answersRevealedAtOpening = applicationDocument().answersRevealed() != 0;
    setWindowTitle(editionTitle());
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) |
                   Qt::WindowMaximizeButtonHint);
    // Set before loadSettings, so a stored geometry can replace it, while a first opening with
    // nothing stored stays maximized.
    setWindowState(Qt::WindowMaximized);
    // Needed before loadSettings, which already fills the panels by number. A caller's 0 means
    // question 1.
    m_firstNumber = firstNumber == 0 ? 1 : firstNumber;

    showPendingActions(false);
    loadSettings();
    // The slider signals only a change of value. If the stored size equals the value it already
    // had, loadSettings causes no signal, so the zoom is applied to the panels here in any case.
    onZoomChanged(m_zoomSlider->value());
    updateNavigation();
    updateRegenerateAction();
}

// Covers a window destroyed without a close event. After closeEvent the slots are already null, so
// nothing is deleted twice.
MPresentationView::~MPresentationView()
{
    deletePending();
}

// The window is the action's parent and so deletes it. A null shortcut leaves the action without a
// key; text, tip and shortcut all pass through tr, so a translation may change the key as well.
QAction* MPresentationView::makeAction(const char* name, const char* text, const char* tip,
                                       const char* shortcut, bool checkable, const char* icon)
{
    auto* action = new QAction(QIcon(QString::fromLatin1(icon)), tr(text), this);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(tr(tip));
    if (shortcut)
        action->setShortcut(QKeySequence(tr(shortcut)));
    action->setCheckable(checkable);
    return action;
}

// Builds the widgets and actions first and connects the signals last, so no slot runs while a
// panel, splitter or action it uses is still missing.
void MPresentationView::buildForm()
{
    setObjectName(QStringLiteral("MPresentationView"));
    resize(1204, 586);
    // While the window is open the user cannot work in the application's other windows, so the
    // document is not edited there while the panels point at its questions.
    setWindowModality(Qt::ApplicationModal);

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    auto* centralLayout = new QVBoxLayout(central);
    centralLayout->setObjectName(QStringLiteral("verticalLayout_6"));
    m_columns = new QSplitter(Qt::Horizontal, central);
    m_columns->setObjectName(QStringLiteral("splitter_3"));
    m_columns->setFrameShape(QFrame::NoFrame);
    m_columns->setChildrenCollapsible(false);
    m_columns->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_leftColumn = new QSplitter(Qt::Vertical, m_columns);
    m_leftColumn->setObjectName(QStringLiteral("splitter"));
    m_leftColumn->setChildrenCollapsible(false);
    m_rightColumn = new QSplitter(Qt::Vertical, m_columns);
    m_rightColumn->setObjectName(QStringLiteral("splitter_2"));
    m_rightColumn->setChildrenCollapsible(false);
    centralLayout->addWidget(m_columns);
    setCentralWidget(central);

    QPalette white;
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    // Makes one boxed white frame with its panel and records the panel under its corner. Each
    // column must receive its top frame before its bottom one, since a splitter stacks its widgets
    // in the order they are added.
    auto makeFrame = [&](QSplitter* column, const char* name, const char* layoutName,
                         const char* panelName, int corner) {
        auto* frame = new QFrame(column);
        frame->setObjectName(QString::fromLatin1(name));
        frame->setFrameShape(QFrame::Box);
        frame->setPalette(white);
        frame->setAutoFillBackground(true);
        auto* layout = new QVBoxLayout(frame);
        layout->setObjectName(QString::fromLatin1(layoutName));
        QMargins margins = layout->contentsMargins();
        margins.setLeft(20);
        margins.setRight(20);
        layout->setContentsMargins(margins);
        auto* panel = new MPresentationViewWidget(frame);
        panel->setObjectName(QString::fromLatin1(panelName));
        panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(panel);
        column->addWidget(frame);
        m_panels[corner] = panel;
        return frame;
    };
    frameTL = makeFrame(m_leftColumn, "frameTL", "verticalLayout", "questionWidgetTL", TL);
    frameBL = makeFrame(m_leftColumn, "frameBL", "verticalLayout_3", "questionWidgetBL", BL);
    frameTR = makeFrame(m_rightColumn, "frameTR", "verticalLayout_2", "questionWidgetTR", TR);
    frameBR = makeFrame(m_rightColumn, "frameBR", "verticalLayout_4", "questionWidgetBR", BR);

    m_toolBar = new QToolBar(tr("Tool Bar"), this);
    // saveState and restoreState recognise a tool bar by its object name, so changing the name
    // would lose the stored position.
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setFloatable(false);
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("menuBar"));
    setMenuBar(m_menuBar);
    QMenu* menuShow = m_menuBar->addMenu(tr("Show"));
    menuShow->setObjectName(QStringLiteral("menuShow"));

    actionShowNumbers =
        makeAction("actionShowNumbers", "Question numbers", "Display question numbers", nullptr,
                   true, ":/res/Toolbar/office-show-number.ico");
    actionShowDirections = makeAction("actionShowDirections", "Directions", "Display directions",
                                      nullptr, true, ":/res/Toolbar/office-show-directions.ico");
    actionShowLines = makeAction("actionShowLines", "Lines", "Draw lines for showing work", nullptr,
                                 true, ":/res/Toolbar/office-show-lines.ico");
    actionShowAnswers = makeAction("actionShowAnswers", "Answers", "Reveal the answers", "A", true,
                                   ":/res/Toolbar/office-reveal.ico");
    actionAutoHide = makeAction("actionAutoHide", "Hide answers when questions change",
                                "Hide answers when the questions change", nullptr, true,
                                ":/res/Toolbar/office-invisible.ico");
    actionRegenerate =
        makeAction("actionRegenerate", "regenerate", "Generate new questions like these", nullptr,
                   false, ":/res/Toolbar/office-regenerate.ico");
    actionDiscard = makeAction("actionDiscard", "Discard", "Discard", "Del", false,
                               ":/res/Toolbar/office-cancel.ico");
    actionReplace = makeAction("actionReplace", "Replace", "Replace old questions with these",
                               nullptr, false, ":/res/Toolbar/office-replace.ico");
    actionAdd = makeAction("actionAdd", "Add", "Add these questions to the worksheet", nullptr,
                           false, ":/res/Toolbar/office-plus.ico");
    actionPrevious = makeAction("actionPrevious", "Previous", "Previous", "Left", false,
                                ":/res/Toolbar/office-left-arrow.ico");
    actionNext = makeAction("actionNext", "Next", "Next", "Right", false,
                            ":/res/Toolbar/office-right-arrow.ico");
    actionJump = makeAction("actionJump", "Jump to question...", "Jump to...", "Up", false,
                            ":/res/Toolbar/office-jump.ico");
    actionShowOneQuestion =
        makeAction("actionShowOneQuestion", "One question", "Display one question at a time", "1",
                   true, ":/res/Toolbar/office-show-1.ico");
    actionShowTwoQuestionsLeftRight =
        makeAction("actionShowTwoQuestionsLeftRight", "Two questions (left/right)",
                   "Display two questions at a time (left/right)", "2", true,
                   ":/res/Toolbar/office-show-2-left-right.ico");
    actionShowTwoQuestionsTopBottom =
        makeAction("actionShowTwoQuestionsTopBottom", "Two questions (top/bottom)",
                   "Display two questions at a time (top/bottom)", nullptr, true,
                   ":/res/Toolbar/office-show-2-top-bottom.ico");
    actionShowThreeQuestions = makeAction("actionShowThreeQuestions", "Three questions",
                                          "Display three questions at a time", "3", true,
                                          ":/res/Toolbar/office-show-3.ico");
    actionShowFourQuestions =
        makeAction("actionShowFourQuestions", "Four questions", "Display four questions at a time",
                   "4", true, ":/res/Toolbar/office-show-4.ico");

    for (QAction* action : {actionShowNumbers, actionShowDirections, actionShowLines,
                            actionShowAnswers, actionAutoHide}) {
        m_toolBar->addAction(action);
        menuShow->addAction(action);
    }
    m_toolBar->addWidget(new QLabel(QStringLiteral("  "), m_toolBar));
    m_zoomSlider = new QSlider(Qt::Horizontal, m_toolBar);
    m_zoomSlider->setRange(0, kZoomSliderMax);
    m_zoomSlider->setToolTip(tr("Zoom"));
    // Without focus the slider cannot take the arrow keys, which belong to Previous, Next and
    // Jump.
    m_zoomSlider->setFocusPolicy(Qt::NoFocus);
    m_zoomSlider->setMinimumWidth(50);
    m_zoomSlider->setMaximumWidth(120);
    m_zoomSlider->setMaximumHeight(120);
    m_toolBar->addWidget(m_zoomSlider);
    m_toolBar->addSeparator();
    m_toolBar->addAction(actionRegenerate);
    m_toolBar->addSeparator();
    for (QAction* action :
         {actionDiscard, actionReplace, actionAdd, actionPrevious, actionJump, actionNext})
        m_toolBar->addAction(action);
    m_toolBar->addSeparator();
    for (QAction* action :
         {actionShowOneQuestion, actionShowTwoQuestionsLeftRight, actionShowTwoQuestionsTopBottom,
          actionShowThreeQuestions, actionShowFourQuestions})
        m_toolBar->addAction(action);

    connect(m_zoomSlider, &QSlider::valueChanged, this, &MPresentationView::onZoomChanged);
    connect(m_toolBar, &QToolBar::orientationChanged, this,
            &MPresentationView::onToolbarOrientationChanged);
    // Only the two vertical splitters are linked, which keeps the rows level across both columns;
    // the divider between the columns moves on its own.
    connect(m_leftColumn, &QSplitter::splitterMoved, this, &MPresentationView::on_splitterMoved);
    connect(m_rightColumn, &QSplitter::splitterMoved, this, &MPresentationView::on_splitterMoved);
    connect(actionShowNumbers, &QAction::toggled, this,
            &MPresentationView::on_actionShowNumbers_toggled);
    connect(actionShowDirections, &QAction::toggled, this,
            &MPresentationView::on_actionShowDirections_toggled);
    connect(actionShowLines, &QAction::toggled, this,
            &MPresentationView::on_actionShowLines_toggled);
    connect(actionShowAnswers, &QAction::toggled, this,
            &MPresentationView::on_actionShowAnswers_toggled);
    connect(actionRegenerate, &QAction::triggered, this,
            &MPresentationView::on_actionRegenerate_triggered);
    connect(actionDiscard, &QAction::triggered, this,
            &MPresentationView::on_actionDiscard_triggered);
    connect(actionReplace, &QAction::triggered, this,
            &MPresentationView::on_actionReplace_triggered);
    connect(actionAdd, &QAction::triggered, this, &MPresentationView::on_actionAdd_triggered);
    connect(actionPrevious, &QAction::triggered, this,
            &MPresentationView::on_actionPrevious_triggered);
    connect(actionNext, &QAction::triggered, this, &MPresentationView::on_actionNext_triggered);
    connect(actionJump, &QAction::triggered, this, &MPresentationView::on_actionJump_triggered);
    // The position in this list is the layout code stored in m_layout and in the settings. It has
    // to agree with the list in setProblemSetup and with the cases in questionsShown and
    // panelsInUse.
    const QList<QAction*> layouts = {actionShowOneQuestion, actionShowTwoQuestionsLeftRight,
                                     actionShowTwoQuestionsTopBottom, actionShowThreeQuestions,
                                     actionShowFourQuestions};
    for (int i = 0; i < layouts.size(); ++i)
        connect(layouts.at(i), &QAction::triggered, this, [this, i] { setProblemSetup(i); });
}

// ---- Panels ----

int MPresentationView::questionsShown() const
{
    switch (m_layout) {
    case 0:
        return 1;
    case 1:
    case 2:
        return 2;
    case 3:
        return 3;
    default:
        return 4;
    }
}

QList<MPresentationViewWidget*> MPresentationView::panelsInUse() const
{
    // The order here is the reading order, since entry i shows the first number plus i. With first
    // number 5, layout 2 puts 5 top left and 6 bottom left, while layout 3 puts 5 and 6 across the
    // top and 7 bottom left. The length must match questionsShown.
    switch (m_layout) {
    case 0:
        return {m_panels[TL]};
    case 1:
        return {m_panels[TL], m_panels[TR]};
    case 2:
        return {m_panels[TL], m_panels[BL]};
    case 3:
        return {m_panels[TL], m_panels[TR], m_panels[BL]};
    default:
        return {m_panels[TL], m_panels[TR], m_panels[BL], m_panels[BR]};
    }
}

void MPresentationView::refreshPanels()
{
    // Only panels of the present layout receive a question. A pending one wins over the document's
    // question in the same slot; past the last question the lookup gives null and the panel is
    // handed that.
    const QList<MPresentationViewWidget*> panels = panelsInUse();
    for (int i = 0; i < panels.size(); ++i) {
        MQuestion* shown =
            m_pending[i] ? m_pending[i] : applicationDocument().questionByNumber(m_firstNumber + i);
        panels.at(i)->setQuestion(shown);
    }
    // The display options go to all four panels, hidden ones too, so a panel that a later layout
    // brings in already agrees with the actions.
    for (MPresentationViewWidget* panel : m_panels) {
        panel->setPrintNumber(actionShowNumbers->isChecked());
        panel->showAnswers(actionShowAnswers->isChecked());
        panel->showLines(actionShowLines->isChecked());
    }
    // Called directly because the directions depend on which questions are shown, and the action
    // sends no signal when its check mark stays the same.
    on_actionShowDirections_toggled(actionShowDirections->isChecked());
}

void MPresentationView::on_actionShowDirections_toggled(bool bChecked)
{
    // Cleared everywhere first, so a panel whose question belongs to no set, or which is outside
    // the layout, does not keep old directions.
    for (MPresentationViewWidget* panel : m_panels)
        panel->setDirections(CString());
    if (!bChecked)
        return;
    const QList<MPresentationViewWidget*> panels = panelsInUse();
    for (int i = 0; i < panels.size(); ++i) {
        // A pending question stands for the document's question of the same number.
        if (MGenerator* set = setOf(applicationDocument().questionByNumber(m_firstNumber + i)))
            panels.at(i)->setDirections(set->directions());
    }
}

void MPresentationView::on_actionShowNumbers_toggled(bool bChecked)
{
    for (MPresentationViewWidget* panel : m_panels)
        panel->setPrintNumber(bChecked);
}

void MPresentationView::on_actionShowLines_toggled(bool bChecked)
{
    for (MPresentationViewWidget* panel : m_panels)
        panel->showLines(bChecked);
}

void MPresentationView::on_actionShowAnswers_toggled(bool bChecked)
{
    for (MPresentationViewWidget* panel : m_panels)
        panel->showAnswers(bChecked);
}

void MPresentationView::onZoomChanged(int value)
{
    // Turns slider steps into a percentage: 0 gives 100, and the default setting of 7 gives 219.
    for (MPresentationViewWidget* panel : m_panels)
        panel->setZoom(100 + 17 * value);
}

void MPresentationView::updateNavigation()
{
    // Moves go by one question, however many are shown. With questions 1 to 20 and four panels,
    // Next works until 20 is the first number, and the other three panels then have no question.
    const MDocument& document = applicationDocument();
    actionPrevious->setEnabled(document.questionByNumber(m_firstNumber - 1) != nullptr);
    actionNext->setEnabled(document.questionByNumber(m_firstNumber + 1) != nullptr);
    actionJump->setEnabled(document.questionCount() > 1);
}

void MPresentationView::updateRegenerateAction()
{
    // One shown question whose set can make new ones is enough; on_actionRegenerate_triggered
    // skips the others. This has to run again whenever the first number or the layout changes.
    bool any = false;
    for (int i = 0; i < questionsShown() && !any; ++i)
        any = makesQuestions(setOf(applicationDocument().questionByNumber(m_firstNumber + i)));
    actionRegenerate->setEnabled(any);
}

// ---- Layout ----

void MPresentationView::setProblemSetup(int setup)
{
    // Stored before the refresh below, since questionsShown and panelsInUse read it.
    m_layout = setup;
    // Equal sizes put the dividers back in the middle at each layout change; the splitter scales
    // the numbers to the room it has, so 2000 is only a proportion.
    for (QSplitter* splitter : {m_leftColumn, m_rightColumn, m_columns})
        splitter->setSizes({2000, 2000});
    // The frames are hidden or shown explicitly, and the right column is then judged by isHidden.
    // That also works from the constructor, before the window is shown, when isVisible would be
    // false for every frame.
    frameTL->setVisible(true);
    frameTR->setVisible(setup == 1 || setup == 3 || setup >= 4);
    frameBL->setVisible(setup == 2 || setup == 3 || setup >= 4);
    frameBR->setVisible(setup >= 4 || setup < 0);
    const QList<QAction*> layouts = {actionShowOneQuestion, actionShowTwoQuestionsLeftRight,
                                     actionShowTwoQuestionsTopBottom, actionShowThreeQuestions,
                                     actionShowFourQuestions};
    // Clicking the layout already in use unchecks its action, and this checks it again. Setting
    // the marks emits toggled but not triggered, so it does not lead back here.
    for (int i = 0; i < layouts.size(); ++i)
        layouts.at(i)->setChecked(i == setup);
    // A column whose frames are all hidden takes no room.
    m_rightColumn->setVisible(!frameTR->isHidden() || !frameBR->isHidden());
    refreshPanels();
    updateRegenerateAction();
}

void MPresentationView::on_splitterMoved()
{
    // Relies on sender(), so it does something only when called through a splitter's signal; a
    // direct call returns at once.
    auto* moved = qobject_cast<QSplitter*>(sender());
    if (!moved)
        return;
    QSplitter* other = moved == m_leftColumn ? m_rightColumn : m_leftColumn;
    // Signals are blocked so that resizing the other column cannot call this slot in turn. The
    // earlier blocking state is put back rather than simply switched off.
    const bool blocked = other->blockSignals(true);
    other->setSizes(moved->sizes());
    other->blockSignals(blocked);
}

void MPresentationView::onToolbarOrientationChanged(Qt::Orientation o)
{
    // The slider turns with the tool bar and its limits swap axes: always 19 thick and between 50
    // and 120 long.
    m_zoomSlider->setOrientation(o);
    if (o == Qt::Vertical) {
        m_zoomSlider->setMinimumSize(19, 50);
        m_zoomSlider->setMaximumSize(19, 120);
    } else {
        m_zoomSlider->setMinimumSize(50, 19);
        m_zoomSlider->setMaximumSize(120, 19);
    }
}

// ---- Navigation ----

void MPresentationView::hideAnswersOnChange()
{
    // Unchecking the action emits toggled, which hides the answers in the panels. Callers do this
    // before refreshPanels, so the next questions do not appear with their answers showing.
    if (actionAutoHide->isChecked() && actionShowAnswers->isChecked())
        actionShowAnswers->setChecked(false);
}

void MPresentationView::moveTo(int number)
{
    // A number without a question leaves everything as it was, so Next, Previous and Jump need no
    // range check of their own.
    if (!applicationDocument().questionByNumber(number))
        return;
    hideAnswersOnChange();
    m_firstNumber = number;
    refreshPanels();
    updateNavigation();
    updateRegenerateAction();
}

void MPresentationView::on_actionNext_triggered()
{
    moveTo(m_firstNumber + 1);
}

void MPresentationView::on_actionPrevious_triggered()
{
    moveTo(m_firstNumber - 1);
}

void MPresentationView::on_actionJump_triggered()
{
    // Numbers run on from the document's start number: a start of 5 with 10 questions offers 5 to
    // 14.
    const int start = applicationDocument().startNumber();
    const int last = start + applicationDocument().questionCount() - 1;
    const QString label = QStringLiteral("Jump to problem # (") + QString::number(start) +
                          QStringLiteral("-") + QString::number(last) + QStringLiteral("):");
    int n = 0;
    if (MPrompter::current()->queryInt(this, editionTitle(), label, m_firstNumber, start, last, &n))
        moveTo(n);
}

// ---- New questions ----

void MPresentationView::showPendingActions(bool pending)
{
    // While new questions await a decision, moving and changing layout are hidden, and a hidden
    // action does not answer its shortcut either. This keeps the first number and the layout
    // fixed, on which the link between a pending slot and its document question rests.
    for (QAction* action : {actionDiscard, actionReplace, actionAdd})
        action->setVisible(pending);
    for (QAction* action : {actionPrevious, actionNext, actionJump, actionShowOneQuestion,
                            actionShowTwoQuestionsLeftRight, actionShowTwoQuestionsTopBottom,
                            actionShowThreeQuestions, actionShowFourQuestions})
        action->setVisible(!pending);
}

void MPresentationView::deletePending()
{
    // Taken by reference so that each slot itself becomes null; a second call then does nothing,
    // and refreshPanels falls back to the document's questions.
    for (MQuestion*& question : m_pending) {
        delete question;
        question = nullptr;
    }
}

void MPresentationView::on_actionRegenerate_triggered()
{
    // Regenerate itself stays visible, so it can be used again while questions are pending; each
    // slot's earlier attempt is then deleted and replaced.
    showPendingActions(true);
    for (int i = 0; i < questionsShown(); ++i) {
        MQuestion* old = applicationDocument().questionByNumber(m_firstNumber + i);
        MGenerator* set = setOf(old);
        // A slot that is skipped stays empty, so its panel goes on showing the document's question
        // and Replace or Add leaves it alone.
        if (!old || !makesQuestions(set))
            continue;
        // Bounded: a set that keeps making the same question leaves its last attempt pending.
        for (int attempt = 0; attempt < kRegenerateAttempts; ++attempt) {
            delete m_pending[i];
            m_pending[i] = set->generateQuestion();
            // A failed attempt leaves the slot null and uses up one try. If the last try fails,
            // nothing is pending here, even if an earlier one gave a repeat of the old question.
            if (!m_pending[i])
                continue;
            // The new question carries the number of the one it stands for, so it is shown under
            // the same number.
            m_pending[i]->setNumber(m_firstNumber + i);
            // The first question that differs from the old one ends the tries.
            if (!m_pending[i]->isSameQuestion(*old))
                break;
        }
    }
    hideAnswersOnChange();
    refreshPanels();
}

void MPresentationView::on_actionDiscard_triggered()
{
    showPendingActions(false);
    deletePending();
    refreshPanels();
}

void MPresentationView::on_actionReplace_triggered()
{
    showPendingActions(false);
    MDocument& document = applicationDocument();
    std::array<MQuestion*, 4> olds{};
    std::array<MGenerator*, 4> sets{};
    // Old questions and their sets are all looked up before any replacement, because setOf finds a
    // set by the very question object it holds, and the second loop changes what the sets hold.
    for (int i = 0; i < 4; ++i) {
        if (m_pending[i]) {
            olds[i] = document.questionByNumber(m_firstNumber + i);
            sets[i] = setOf(olds[i]);
        }
    }
    for (int i = 0; i < 4; ++i) {
        if (!m_pending[i])
            continue;
        // A set that returns true has taken the question over. If there is no set or it refuses,
        // the question is still the window's and is deleted. Either way the slot is cleared, or
        // deletePending would later delete a question the set owns.
        if (!sets[i] || !sets[i]->replaceQuestion(olds[i], m_pending[i]))
            delete m_pending[i];
        m_pending[i] = nullptr;
    }
    // Gives the document its own answer state again now that it holds new questions; the window's
    // Answers action plays no part in this.
    document.setAnswersRevealed(document.answersRevealed() != 0);
    document.notifyChanged(true);
    refreshPanels();
}

void MPresentationView::on_actionAdd_triggered()
{
    showPendingActions(false);
    MDocument& document = applicationDocument();
    std::array<MGenerator*, 4> sets{};
    // All target sets are found before the first question is added, so each lookup by number sees
    // the document as it was when the questions were made.
    for (int i = 0; i < 4; ++i) {
        if (m_pending[i])
            sets[i] = setOf(document.questionByNumber(m_firstNumber + i));
    }
    for (int i = 0; i < 4; ++i) {
        if (!m_pending[i])
            continue;
        // As with Replace, a true result passes ownership to the set and any other outcome deletes
        // the question here.
        if (!sets[i] || !sets[i]->addQuestion(m_pending[i]))
            delete m_pending[i];
        m_pending[i] = nullptr;
    }
    document.setAnswersRevealed(document.answersRevealed() != 0);
    // Each added question was given the number of the one it was modelled on, so the document
    // renumbers before the panels and the navigation look questions up by number again.
    document.renumberQuestions();
    document.notifyChanged(true);
    refreshPanels();
    // A longer document can make Next or Jump possible where it was not, for example after adding
    // to a document with a single question.
    updateNavigation();
}

// ---- Settings, keys and closing ----

void MPresentationView::loadSettings()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Isolate"));
    const bool autoHide = settings.value(QStringLiteral("AutoHideAnswer"), 1).toInt() != 0;
    // With automatic hiding on, the stored answer setting is ignored and the window opens with
    // answers hidden.
    const bool printAnswer =
        !autoHide && settings.value(QStringLiteral("PrintAnswer"), 0).toInt() != 0;
    // Each setter below may run a slot through its signal, so the panels are refreshed several
    // times; the final refreshPanels also covers actions whose state did not change and so sent no
    // signal.
    setProblemSetup(settings.value(QStringLiteral("N-up"), 0).toInt());
    m_zoomSlider->setValue(settings.value(QStringLiteral("Size"), 7).toInt());
    actionShowNumbers->setChecked(settings.value(QStringLiteral("PrintNumber"), 1).toInt() != 0);
    actionShowDirections->setChecked(settings.value(QStringLiteral("PrintDirections"), 1).toInt() !=
                                     0);
    actionShowAnswers->setChecked(printAnswer);
    actionAutoHide->setChecked(autoHide);
    actionShowLines->setChecked(settings.value(QStringLiteral("DrawLines"), 1).toInt() != 0);
    settings.beginGroup(QStringLiteral("Window"));
    restoreGeometry(settings.value(QStringLiteral("Geometry")).toByteArray());
    // The version number 0 must equal the one given to saveState, otherwise the stored state is
    // refused.
    restoreState(settings.value(QStringLiteral("State")).toByteArray(), 0);
    settings.endGroup();
    settings.endGroup();
    // A tool bar the teacher hid comes back at the next opening.
    m_toolBar->setVisible(true);
    if (toolBarArea(m_toolBar) == Qt::NoToolBarArea)
        addToolBar(Qt::TopToolBarArea, m_toolBar);
    refreshPanels();
}

void MPresentationView::saveSettings()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Isolate"));
    settings.setValue(QStringLiteral("PrintNumber"), actionShowNumbers->isChecked() ? 1 : 0);
    settings.setValue(QStringLiteral("PrintDirections"), actionShowDirections->isChecked() ? 1 : 0);
    // Stored as it stands even when automatic hiding is on; loadSettings decides whether it
    // counts.
    settings.setValue(QStringLiteral("PrintAnswer"), actionShowAnswers->isChecked() ? 1 : 0);
    settings.setValue(QStringLiteral("AutoHideAnswer"), actionAutoHide->isChecked() ? 1 : 0);
    settings.setValue(QStringLiteral("DrawLines"), actionShowLines->isChecked() ? 1 : 0);
    settings.setValue(QStringLiteral("Size"), m_zoomSlider->value());
    // The layout code is stored as a plain number, so renumbering the layouts would change what
    // existing settings mean.
    settings.setValue(QStringLiteral("N-up"), m_layout);
    settings.beginGroup(QStringLiteral("Window"));
    settings.setValue(QStringLiteral("Geometry"), saveGeometry());
    settings.setValue(QStringLiteral("State"), saveState(0));
    settings.endGroup();
    settings.endGroup();
}

bool MPresentationView::eventFilter(QObject* watched, QEvent* event)
{
    // After the menu was used the arrow shortcuts need the focus back in the window.
    if (watched == m_menuBar && event->type() == QEvent::Paint &&
        QApplication::focusWidget() == m_menuBar && !m_menuBar->activeAction())
        setFocus(Qt::OtherFocusReason);
    // The event is passed on in every case, so the menu bar still paints itself.
    return QMainWindow::eventFilter(watched, event);
}

void MPresentationView::keyPressEvent(QKeyEvent* event)
{
    // Plain Left and Right are shortcuts of Previous and Next; with Alt they change the zoom
    // instead. The equals key counts as plus, so Shift is not needed. Stepping past either end
    // does no harm, because the slider keeps its value within its range.
    const bool alt = event->modifiers() & Qt::AltModifier;
    if (event->key() == Qt::Key_Escape)
        close();
    else if (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Equal ||
             (alt && event->key() == Qt::Key_Right))
        m_zoomSlider->setValue(m_zoomSlider->value() + 1);
    else if (event->key() == Qt::Key_Minus || (alt && event->key() == Qt::Key_Left))
        m_zoomSlider->setValue(m_zoomSlider->value() - 1);
    QMainWindow::keyPressEvent(event);
}

void MPresentationView::closeEvent(QCloseEvent* event)
{
    // Runs first, while the actions, the slider and the window geometry still hold what the user
    // last chose. Escape arrives here too, through close().
    saveSettings();
    applicationDocument().setAnswersRevealed(m_answersRevealedAtOpening);
    // The panels may still point at the pending questions.
    for (MPresentationViewWidget* panel : m_panels)
        panel->setQuestion(nullptr);
    deletePending();
    event->accept();
}
