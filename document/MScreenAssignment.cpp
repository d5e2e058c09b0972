/*
 * Stacks one page widget per laid-out page in a centred column and keeps the selection those pages
 * highlight. A document change arrives in docChanged(), which drops selected questions that no set
 * owns, then matches the number of page widgets, then has their images redone. The selection
 * methods gather the pages they affect and re-render those once the selection is final. Order
 * within the selection matters: its last question is the anchor from which a range is selected.
 */
#include "MScreenAssignment.h"

#include "ApplicationDocument.h"
#include "CObList.h"
#include "MDocument.h"
#include "MGenerator.h"
#include "MPlacedBox.h"
#include "MQuestion.h"
#include "MScreenPage.h"
#include "SetKinds.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Hides a shown view for the length of a change so that its layout is recomputed once. A view
// not shown yet is left alone: hiding it would mark it explicitly hidden, and it would then stay
// hidden when its window is shown (a zoom restored at start-up left the page area blank).
class HiddenWhileChanging
{
public:
    // isVisible() is true only when the ancestors are shown too, so a view in a window not yet
    // opened counts as not shown.
    explicit HiddenWhileChanging(QWidget* view) : m_view(view), m_wasVisible(view->isVisible())
    {
        if (m_wasVisible)
            m_view->setVisible(false);
    }
    ~HiddenWhileChanging()
    {
        if (m_wasVisible)
            m_view->setVisible(true);
    }
    HiddenWhileChanging(const HiddenWhileChanging&) = delete;
    HiddenWhileChanging& operator=(const HiddenWhileChanging&) = delete;

private:
    QWidget* m_view;
    bool m_wasVisible;
};

} // namespace

MScreenAssignment::MScreenAssignment(QWidget* parent) : QWidget(parent)
{
    m_pagesLayout = new QVBoxLayout;
    m_pagesLayout->setSpacing(10);
    m_pagesLayout->setContentsMargins(0, 0, 0, 0);
    // The stretches on either side keep the column of pages in the middle when the view is wider
    // than the pages.
    auto* centring = new QHBoxLayout;
    centring->addStretch();
    centring->addLayout(m_pagesLayout);
    centring->addStretch();
    centring->setContentsMargins(10, 10, 10, 10);
    setLayout(centring);
    // Mouse moves arrive with no button held as well, not just during a press.
    setAttribute(Qt::WA_MouseTracking);

    // Needs m_pagesLayout to exist, since this call already fills it with page widgets.
    setDocument(&applicationDocument());
    createActions();
    connect(&applicationDocument(), &MDocument::changed, this, &MScreenAssignment::docChanged);
}

MScreenAssignment::~MScreenAssignment()
{
    endDrag();
    delete m_contextMenu;
}

void MScreenAssignment::createActions()
{
    auto make = [this](const QString& text, void (MScreenAssignment::*slot)()) {
        auto* action = new QAction(text, this);
        connect(action, &QAction::triggered, this, slot);
        // Adding the action to the view lets its shortcut work even if the context menu was never
        // opened.
        addAction(action);
        return action;
    };
    m_actionChangeOptions =
        make(tr("Change options for set"), &MScreenAssignment::onActionQuestionChangeOptions);
    m_actionEdit = make(tr("Edit"), &MScreenAssignment::onActionQuestionEdit);
    m_actionRegen = make(tr("Regenerate"), &MScreenAssignment::onActionQuestionRegen);
    m_actionRegen->setShortcut(QKeySequence(Qt::Key_Space));
    m_actionDelete = make(tr("Delete"), &MScreenAssignment::onActionQuestionDelete);
    m_actionDelete->setShortcut(QKeySequence(Qt::Key_Delete));
    m_actionToFreeResponse =
        make(tr("Change to free response"), &MScreenAssignment::onActionQuestionToFreeResponse);
    m_actionToMultipleChoice =
        make(tr("Change to multiple-choice"), &MScreenAssignment::onActionQuestionToMultipleChoice);
    m_actionScrambleChoices =
        make(tr("Scramble choices"), &MScreenAssignment::onActionQuestionScrambleChoices);
    m_actionIncreaseSpace =
        make(tr("Increase space"), &MScreenAssignment::onActionQuestionIncreaseSpace);
    // Two keys, so where plus is the shifted equal key the press works with or without Shift.
    m_actionIncreaseSpace->setShortcuts({QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal)});
    m_actionDecreaseSpace =
        make(tr("Decrease space"), &MScreenAssignment::onActionQuestionDecreaseSpace);
    m_actionDecreaseSpace->setShortcut(QKeySequence(Qt::Key_Minus));
    m_actionPresentationMode =
        make(tr("Show in presentation mode"), &MScreenAssignment::onActionQuestionPresentationMode);
    m_actionExport =
        make(tr("Export to clipboard as bitmap"), &MScreenAssignment::onActionQuestionExport);
}

QList<QAction*> MScreenAssignment::commandActions() const
{
    return {m_actionChangeOptions,    m_actionEdit,           m_actionRegen,
            m_actionDelete,           m_actionToFreeResponse, m_actionToMultipleChoice,
            m_actionScrambleChoices,  m_actionIncreaseSpace,  m_actionDecreaseSpace,
            m_actionPresentationMode, m_actionExport};
}

MScreenPage* MScreenAssignment::pageWidget(int n) const
{
    // Pages count from 1 and layout items from 0. The check also turns page -1, which stands for
    // no page, into null.
    if (n < 1 || n > m_pagesLayout->count())
        return nullptr;
    QLayoutItem* item = m_pagesLayout->itemAt(n - 1);
    return item ? qobject_cast<MScreenPage*>(item->widget()) : nullptr;
}

int MScreenAssignment::pageWidgetCount() const
{
    return m_pagesLayout->count();
}

QWidget* MScreenAssignment::dialogParent()
{
    return m_mainWindow ? m_mainWindow : this;
}

// ---- Page widgets ----

void MScreenAssignment::syncPageWidgets()
{
    int wanted = 0;
    if (m_document) {
        // The measure can be fractional: 2.3 pages need three widgets. Taking off 1e-9 first keeps
        // a rounding error such as 2.0000000001 from adding a third page. The cap is applied
        // before the conversion to int, so a huge measure cannot overflow it.
        const double pages = m_document->measurePages(true, false);
        // A runaway measure must not create pages without end.
        wanted = pages > 0 ? int(std::min(std::ceil(pages - 1e-9), 10000.0)) : 0;
    }
    // An unchanged count ends here, so an ordinary edit does not hide and show the view. The page
    // images are not refreshed by this method.
    if (m_pagesLayout->count() == wanted)
        return;
    const HiddenWhileChanging hidden(this);
    while (m_pagesLayout->count() < wanted)
        m_pagesLayout->addWidget(new MScreenPage(m_pagesLayout->count() + 1, m_document, this));
    // Surplus pages go from the end, so the remaining widgets keep their page numbers. takeAt()
    // hands over the layout item alone; the widget is deleted separately, and first, because it is
    // reached through the item.
    while (m_pagesLayout->count() > wanted) {
        QLayoutItem* item = m_pagesLayout->takeAt(m_pagesLayout->count() - 1);
        delete item->widget();
        delete item;
    }
}

void MScreenAssignment::redrawAllPages()
{
    for (int n = 1; n <= pageWidgetCount(); ++n) {
        pageWidget(n)->invalidateImage();
    }
}

void MScreenAssignment::renderPages(const QList<int>& pages)
{
    for (int n : pages) {
        if (MScreenPage* page = pageWidget(n))
            page->invalidateImage();
    }
}

void MScreenAssignment::addPageOf(QList<int>& pages, const MQuestion* question)
{
    // Reads the question, so it must still exist. A page already listed is not added again: five
    // questions on page 2 render it once.
    if (question && !pages.contains(question->box().page))
        pages.append(question->box().page);
}

void MScreenAssignment::setDocument(MDocument* pDoc)
{
    if (pDoc == m_document)
        return;
    // The pages point at the document they were made for.
    while (m_pagesLayout->count() > 0) {
        QLayoutItem* item = m_pagesLayout->takeAt(m_pagesLayout->count() - 1);
        delete item->widget();
        delete item;
    }
    // Must come before syncPageWidgets(), which measures m_document and hands it to the new pages.
    m_document = pDoc;
    syncPageWidgets();
    redrawAllPages();
    updateGeometry();
}

void MScreenAssignment::setZoom(int zoom)
{
    // A zoom outside 1 to 1000 is ignored, not clamped: 1200 leaves the current zoom in place.
    if (zoom == m_zoom || zoom < 1 || zoom > 1000)
        return;
    // Stored before changed() goes out, so a page that asks for zoom() in response gets the new
    // value.
    m_zoom = zoom;
    // Hidden while every page re-renders, so the layout is recomputed once.
    const HiddenWhileChanging hidden(this);
    emit changed();
}

MGenerator* MScreenAssignment::owningSet(const MQuestion* question) const
{
    // By address only: a question that left the document may be deleted already, and the
    // document's own lookup compares identities, reading the question.
    if (!m_document)
        return nullptr;
    const CObList& sets = m_document->sets();
    CPtrList::Position position = sets.headPosition();
    while (position) {
        // next() returns the entry at position and moves position on; a null position ends the
        // walk. Entries that asQuestionSet() turns into null are passed over.
        MGenerator* set = asQuestionSet(sets.next(position));
        if (set && set->ownsQuestion(question))
            return set;
    }
    return nullptr;
}

void MScreenAssignment::docChanged()
{
    // Runs backwards so that removeAt() does not shift entries still to be checked. It comes
    // before the redraw, so the pages do not meet a question that has left the document.
    for (int i = m_selection.size() - 1; i >= 0; --i) {
        if (!owningSet(m_selection.at(i)))
            m_selection.removeAt(i);
    }
    syncPageWidgets();
    redrawAllPages();
    update();
}

// ---- Selection ----

QList<MQuestion*> MScreenAssignment::heldSelection() const
{
    // Builds a separate list and leaves m_selection alone, so a caller can walk the result while
    // its changes make docChanged() shrink the selection.
    QList<MQuestion*> held;
    for (MQuestion* question : m_selection) {
        if (owningSet(question))
            held.append(question);
    }
    return held;
}

void MScreenAssignment::clearSelectedQuestions()
{
    QList<int> pages;
    while (!m_selection.isEmpty())
        addPageOf(pages, m_selection.takeLast());
    // Rendered after the selection is empty, so the pages come out without the highlight.
    renderPages(pages);
}

void MScreenAssignment::selectQuestionAdditional(MQuestion* pQuestion)
{
    // A question already selected keeps its place, so a repeated call neither duplicates it nor
    // moves the anchor.
    if (!pQuestion || m_selection.contains(pQuestion))
        return;
    m_selection.append(pQuestion);
    QList<int> pages;
    addPageOf(pages, pQuestion);
    renderPages(pages);
}

void MScreenAssignment::selectQuestionExclusive(MQuestion* pQuestion)
{
    // The old pages are noted before the selection is cleared, so those losing the highlight are
    // re-rendered along with the one gaining it.
    QList<int> pages;
    for (MQuestion* old : m_selection)
        addPageOf(pages, old);
    m_selection.clear();
    if (pQuestion) {
        m_selection.append(pQuestion);
        addPageOf(pages, pQuestion);
    }
    renderPages(pages);
}

void MScreenAssignment::selectQuestionsExclusive(QList<MQuestion*> newSelection,
                                                 MQuestion* pPutLast)
{
    QList<int> pages;
    for (MQuestion* old : m_selection)
        addPageOf(pages, old);
    // Moved to the end, or added if missing, because the last entry is the next anchor: 3, 4, 5
    // with 3 put last becomes 4, 5, 3.
    if (pPutLast) {
        newSelection.removeAll(pPutLast);
        newSelection.append(pPutLast);
    }
    m_selection = newSelection;
    for (MQuestion* question : m_selection)
        addPageOf(pages, question);
    renderPages(pages);
}

void MScreenAssignment::selectSetAdditional(MGenerator* pGenerator)
{
    if (!pGenerator)
        return;
    QList<int> pages;
    for (int i = 0; i < pGenerator->questionCount(); ++i) {
        MQuestion* question = pGenerator->questionAt(i);
        // Questions already selected keep their place, and a page is re-rendered only if it gains
        // a selected question.
        if (!m_selection.contains(question)) {
            m_selection.append(question);
            addPageOf(pages, question);
        }
    }
    renderPages(pages);
}

void MScreenAssignment::selectSetExclusive(MGenerator* pGenerator)
{
    QList<MQuestion*> questions;
    // A null or empty set gives an empty list, which clears the selection.
    for (int i = 0; pGenerator && i < pGenerator->questionCount(); ++i)
        questions.append(pGenerator->questionAt(i));
    selectQuestionsExclusive(questions);
}

void MScreenAssignment::selectFromLastToGivenExclusive(MQuestion* pQuestion)
{
    if (!pQuestion)
        return;
    if (m_selection.isEmpty()) {
        selectQuestionAdditional(pQuestion);
        return;
    }
    MQuestion* anchor = m_selection.last();
    // Choosing the anchor itself leaves the whole selection as it is, even when it holds several
    // questions.
    if (anchor == pQuestion || !m_document)
        return;
    // The range works in both directions: anchor 7 and question 4 give 4 to 7. Numbers without a
    // question are skipped below.
    const int lo = std::min(anchor->number(), pQuestion->number());
    const int hi = std::max(anchor->number(), pQuestion->number());
    QList<MQuestion*> range;
    for (int n = lo; n <= hi; ++n) {
        if (MQuestion* question = m_document->questionByNumber(n))
            range.append(question);
    }
    // The given question goes last and becomes the anchor: after a range from 2 to 5, choosing 9
    // selects 5 to 9.
    selectQuestionsExclusive(range, pQuestion);
}

void MScreenAssignment::selectFromLastToGivenAdditional(MQuestion* pQuestion)
{
    if (!pQuestion)
        return;
    if (m_selection.isEmpty()) {
        selectQuestionAdditional(pQuestion);
        return;
    }
    MQuestion* anchor = m_selection.last();
    if (anchor == pQuestion || !m_document)
        return;
    const int lo = std::min(anchor->number(), pQuestion->number());
    const int hi = std::max(anchor->number(), pQuestion->number());
    for (int n = lo; n <= hi; ++n) {
        MQuestion* question = m_document->questionByNumber(n);
        // The given question is held back for the steps below, which put it last even if it was
        // already selected. The others keep their place when already selected.
        if (question && question != pQuestion)
            selectQuestionAdditional(question);
    }
    // The clicked question becomes the next anchor.
    m_selection.removeAll(pQuestion);
    m_selection.append(pQuestion);
    QList<int> pages;
    addPageOf(pages, pQuestion);
    renderPages(pages);
}

void MScreenAssignment::selectPageAdditional(int nPage)
{
    if (!m_document)
        return;
    CPtrList onPage;
    m_document->questionsOnPage(nPage, onPage);
    CPtrList::Position position = onPage.headPosition();
    while (position) {
        // The list holds untyped pointers, so each is taken as a CObject first; dynamic_cast then
        // gives null for an object that is not a question.
        auto* question = dynamic_cast<MQuestion*>(static_cast<CObject*>(onPage.next(position)));
        if (question && !m_selection.contains(question))
            m_selection.append(question);
    }
    // One page is enough, since the questions added are those the document reports on it.
    renderPages({nPage});
}

void MScreenAssignment::selectPageExclusive(int nPage)
{
    if (!m_document)
        return;
    CPtrList onPage;
    m_document->questionsOnPage(nPage, onPage);
    QList<MQuestion*> questions;
    CPtrList::Position position = onPage.headPosition();
    while (position) {
        if (auto* question = dynamic_cast<MQuestion*>(static_cast<CObject*>(onPage.next(position))))
            questions.append(question);
    }
    // A page without questions clears the selection.
    selectQuestionsExclusive(questions);
}

void MScreenAssignment::deselectQuestion(MQuestion* pQuestion)
{
    // contains() compares addresses, so a pointer that is not selected, null included, is not
    // read.
    if (!m_selection.contains(pQuestion))
        return;
    m_selection.removeAll(pQuestion);
    QList<int> pages;
    addPageOf(pages, pQuestion);
    renderPages(pages);
}

void MScreenAssignment::toggleSelection(MQuestion* pQuestion)
{
    // A question switched on goes to the end and becomes the anchor. Switching off the last one
    // makes the one before it the anchor.
    if (m_selection.contains(pQuestion))
        deselectQuestion(pQuestion);
    else
        selectQuestionAdditional(pQuestion);
}

// ---- Outlines and scrolling ----

void MScreenAssignment::clearAllOutlineRects()
{
    for (int n = 1; n <= pageWidgetCount(); ++n)
        pageWidget(n)->clearOutlineRect(true);
}

void MScreenAssignment::clearAllDragDropIndicatorRects()
{
    for (int n = 1; n <= pageWidgetCount(); ++n)
        pageWidget(n)->clearDragDropIndicatorRect(true);
}

QPoint MScreenAssignment::pagePointToView(int n, const QPoint& point) const
{
    MScreenPage* page = pageWidget(n);
    if (!page)
        return point;
    // pos() is relative to this view, not to the scroll area's viewport, so scrolling does not
    // alter the result.
    return page->pageToWidgetPoint(point) + page->pos();
}

QRect MScreenAssignment::questionViewRect(const MQuestion* question) const
{
    const MPlacedBox& box = question->box();
    const QPoint topLeft = pagePointToView(box.page, QPoint(box.x, box.y));
    const QPoint bottomRight = pagePointToView(box.page, box.bottomRight());
    // QRect's corners are inclusive, hence the 1 taken off: edges at 100 and 200 cover pixels 100
    // to 199, a width of 100.
    return QRect(QPoint(topLeft.x(), topLeft.y()),
                 QPoint(bottomRight.x() - 1, bottomRight.y() - 1));
}

void MScreenAssignment::ensureVisible(QRect rect)
{
    // A scroll area holds its contents inside a viewport widget, so it is this view's grandparent.
    // Without one there is nothing to scroll.
    QWidget* viewport = parentWidget();
    auto* scrollArea = viewport ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr;
    if (!scrollArea)
        return;
    const int h = viewport->height();
    // Qt takes a point and margins, so the rectangle is passed as its centre and half its size,
    // with 20 pixels to spare sideways. One taller than the viewport is cut to its top part: with
    // h 600, top 1000 and bottom 2999, the lower edge becomes 1599 and the centre 1299, which
    // shows the beginning.
    scrollArea->ensureVisible((rect.left() + rect.right()) / 2,
                              (rect.top() + std::min(rect.bottom(), rect.top() + h - 1)) / 2,
                              (rect.right() - rect.left() + 1) / 2 + 20, h / 2);
}

void MScreenAssignment::ensureVisible(MQuestion* pQuestion)
{
    if (pQuestion)
        ensureVisible(questionViewRect(pQuestion));
}

void MScreenAssignment::ensureVisible(MGenerator* pGenerator)
{
    if (!pGenerator || pGenerator->questionCount() == 0)
        return;
    QRect bounds;
    for (int i = 0; i < pGenerator->questionCount(); ++i) {
        const QRect r = questionViewRect(pGenerator->questionAt(i));
        // The first rectangle starts the bounds, because a default QRect would pull them towards
        // the origin. A set spread over two pages gives one rectangle spanning the gap between
        // them.
        bounds =
            i == 0
                ? r
                : QRect(QPoint(std::min(bounds.left(), r.left()), std::min(bounds.top(), r.top())),
                        QPoint(std::max(bounds.right(), r.right()),
                               std::max(bounds.bottom(), r.bottom())));
    }
    ensureVisible(bounds);
}

void MScreenAssignment::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    // Both points share the same y, so the colour changes from left to right only. At a width of
    // 1000 the blend runs from 100 to 899, and PadSpread continues the end colours to the edges.
    QLinearGradient gradient(QPointF(r.left() + r.width() / 10, r.top()),
                             QPointF(r.right() - r.width() / 10, r.top()));
    gradient.setColorAt(0, QColor(200, 200, 200));
    gradient.setColorAt(1, QColor(160, 160, 160));
    gradient.setSpread(QGradient::PadSpread);
    painter.fillRect(r, gradient);
}
