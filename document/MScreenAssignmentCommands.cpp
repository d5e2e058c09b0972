/*
 * Runs the question commands on the current selection: edit, regenerate, delete, change the answer
 * format, scramble, adjust space, present and export. The commands that alter the assignment first
 * check that there is a selection and a document, then work on the questions or on the sets that
 * own them, and report the result with notifyChanged(true). Where questions may be added, replaced
 * or removed, the document is renumbered before that report, so whoever reacts to it sees the
 * final numbers. Presentation and export leave the assignment as it was; export borrows the
 * question's recorded box and puts it back.
 */
#include "MDocument.h"
#include "MGenerator.h"
#include "MPresentationView.h"
#include "MQuestion.h"
#include "MScreenAssignment.h"
#include "MSize.h"
#include "PainterSetup.h"
#include "PrintableClipboard.h"
#include "QuestionTextEditing.h"
#include "SetKinds.h"
#include "ViewportHelpers.h"

#include <QDateTime>
#include <QImage>
#include <QPainter>

#include <algorithm>

void MScreenAssignment::onActionQuestionChangeOptions()
{
    if (m_selection.size() != 1 || !m_document)
        return;
    clearAllOutlineRects();
    MGenerator* set = owningSet(m_selection.first());
    // The tests run left to right, so the options dialog never opens for a question without a set
    // or for a read-only set. When editQuestionSet() returns false, nothing is renumbered or
    // reported.
    if (set && !isReadOnlySet(set) && m_document->editQuestionSet(set)) {
        m_document->renumberQuestions();
        m_document->notifyChanged(true);
    }
}

void MScreenAssignment::onActionQuestionEdit()
{
    if (m_selection.size() != 1 || !m_document)
        return;
    MQuestion* question = m_selection.first();
    MGenerator* set = owningSet(question);
    if (!set)
        return;
    // A custom question is edited in its set's own dialog; any other question in the custom
    // question editor, written back in place.
    if (isCustomQuestionSet(set)) {
        onActionQuestionChangeOptions();
        return;
    }
    // The editor opens only for a question that can be edited as text, and the modification time
    // moves only when the editor reports a change.
    if (isQuestionEditableAsText(question) && editQuestionAsText(question)) {
        question->setLastModified(QDateTime::currentDateTime());
        m_document->notifyChanged(true);
    }
}

void MScreenAssignment::onActionQuestionRegen()
{
    if (m_selection.isEmpty() || !m_document)
        return;
    clearAllOutlineRects();
    QList<MQuestion*> regenerated;
    for (MQuestion* question : heldSelection()) {
        MGenerator* set = owningSet(question);
        if (!set || isReadOnlySet(set))
            continue;
        // Questions in read-only sets, and those for which the set returns null, add nothing to
        // the new list and so drop out of the selection.
        if (MQuestion* fresh = set->regenerateQuestion(question))
            regenerated.append(fresh);
    }
    m_document->renumberQuestions();
    // The selection must point at the questions the sets handed back before notifyChanged() runs,
    // because the earlier pointers may no longer stand for questions in the document.
    m_selection = regenerated;
    m_document->notifyChanged(true);
}

void MScreenAssignment::onActionQuestionDelete()
{
    if (m_selection.isEmpty() || !m_document)
        return;
    clearAllOutlineRects();
    for (MQuestion* question : heldSelection()) {
        MGenerator* set = owningSet(question);
        if (!set)
            continue;
        set->deleteQuestion(question);
        // Deleting the last question of a set removes the set too, so no empty set stays in the
        // document. It is unlinked from the document's list before the delete, otherwise the list
        // would briefly hold a dangling pointer.
        if (set->questionCount() == 0) {
            CObList& sets = m_document->sets();
            CPtrList::Position position = sets.positionOf(set);
            if (position)
                sets.removeAt(position);
            delete set;
        }
    }
    m_document->renumberQuestions();
    // Cleared before the change is reported, so that nothing reacting to it finds deleted
    // questions in the selection.
    m_selection.clear();
    m_document->notifyChanged(true);
}

void MScreenAssignment::changeFormatOfSelection(int format)
{
    if (m_selection.isEmpty() || !m_document)
        return;
    clearAllOutlineRects();
    // Collects each owning set once, however many of its questions are selected, so the check
    // below runs once per set.
    QList<MGenerator*> sets;
    for (MQuestion* question : m_selection) {
        question->setAnswerFormat(format);
        MGenerator* set = owningSet(question);
        if (set && !sets.contains(set))
            sets.append(set);
    }
    // A set whose every question changed records the format for the whole set.
    for (MGenerator* set : sets) {
        bool all = true;
        // Stops at the first unselected question. With three of a set's four questions selected,
        // all turns false at the fourth and the set keeps its own format, while the three
        // questions keep their new one.
        for (int i = 0; all && i < set->questionCount(); ++i)
            all = m_selection.contains(set->questionAt(i));
        if (all)
            set->setAnswerFormat(format);
    }
    m_document->notifyChanged(true);
}

void MScreenAssignment::onActionQuestionToFreeResponse()
{
    changeFormatOfSelection(MQuestion::FreeResponse);
}

void MScreenAssignment::onActionQuestionToMultipleChoice()
{
    changeFormatOfSelection(MQuestion::MultipleChoice);
}

void MScreenAssignment::onActionQuestionScrambleChoices()
{
    if (m_selection.isEmpty() || !m_document)
        return;
    clearAllOutlineRects();
    for (MQuestion* question : m_selection)
        question->scrambleChoices(0);
    m_document->notifyChanged(true);
}

void MScreenAssignment::adjustSpaceOfSelection(int delta)
{
    if (m_selection.isEmpty() || !m_document)
        return;
    clearAllOutlineRects();
    // The signed step is handed on as it is, with no lower limit applied here; the context menu
    // offers the decrease only when some selected question has trailing space.
    for (MQuestion* question : m_selection)
        question->adjustSpaceTrailing(delta);
    m_document->notifyChanged(true);
}

void MScreenAssignment::onActionQuestionIncreaseSpace()
{
    adjustSpaceOfSelection(kSpaceStep);
}

void MScreenAssignment::onActionQuestionDecreaseSpace()
{
    adjustSpaceOfSelection(-kSpaceStep);
}

void MScreenAssignment::onActionQuestionPresentationMode()
{
    if (m_selection.isEmpty())
        return;
    // Presentation starts at the first selected question, whatever the size of the selection. No
    // pointer to the view is kept, so WA_DeleteOnClose is what frees it.
    auto* view = new MPresentationView(this, m_selection.first()->number());
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->show();
}

void MScreenAssignment::onActionQuestionExport()
{
    if (m_selection.size() != 1)
        return;
    MQuestion* question = m_selection.first();
    // Drawing records a new placement; the page view's hit tests need the old one back.
    const MPlacedBox remembered = question->box();
    constexpr double kZoom = 4.0;
    constexpr int kBorder = 10;

    MSize measured;
    {
        // This pass serves only to measure: whatever falls outside the 5 by 5 image is clipped.
        // The size must be converted to pixels while this painter still holds the zoomed
        // transform.
        QImage scratch(5, 5, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&scratch);
        setUpPainter(&painter, 0, kZoom);
        question->drawQuestion(measured, &painter, QPoint(0, 0), 1, 0, 0);
        logicalToDeviceSize(&painter, measured);
    }
    // The 25 extra pixels leave 12 before the question and 13 after it: a measured width of 400
    // gives an image 425 wide. The minimum of 1 avoids a null image.
    const int width = std::max(1, measured.width + 25);
    const int height = std::max(1, measured.height + 25);
    // Refuses images that would take too much memory. The box has to be restored on this way out
    // as well, since the measuring pass has already drawn the question.
    if (width > 20000 || height > 20000) {
        question->box() = remembered;
        return;
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        setUpPainter(&painter, 0, kZoom);
        QPoint position(12, 12);
        deviceToLogicalPoint(&painter, position);
        MSize drawn;
        question->drawQuestion(drawn, &painter, position, 0, 0, 0);
    }
    int top = 0, bottom = 0, left = 0, right = 0;
    findImageMargins(image, &top, &bottom, &left, &right, qRgba(0, 0, 0, 0));
    // Trims to the drawn pixels plus a border, held within the image. With width 425, left 12 and
    // right 13, x0 is 2 and x1 is 422, so 420 columns are copied. An empty rectangle leaves the
    // clipboard alone.
    const int x0 = std::max(0, left - kBorder);
    const int y0 = std::max(0, top - kBorder);
    const int x1 = std::min(image.width(), image.width() - right + kBorder);
    const int y1 = std::min(image.height(), image.height() - bottom + kBorder);
    if (x1 > x0 && y1 > y0)
        copyImageToClipboardAtZoom(image.copy(x0, y0, x1 - x0, y1 - y0), kZoom);
    question->box() = remembered;
}
