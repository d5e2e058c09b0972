// The document's queries over its sets and questions, numbering, editing a set and the
// shared-directions rule.

#include "MDocument.h"

#include "ArchiveBuffers.h"
#include "MExtent.h"
#include "MGenerator.h"
#include "MPlacedBox.h"
#include "MPrompter.h"
#include "MQuestion.h"
#include "PainterSetup.h"
#include "SetKinds.h"
#include "StorableSets.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <memory>

namespace {

// Calls f(set) for every set in order; f returns false to stop the walk.
template <class F> void forEachSet(const CObList& sets, F f)
{
    // next() moves position on before f runs, so f is called with the walk already pointing past
    // its set. Entries that are not an MGenerator are skipped and don't end the walk.
    CPtrList::Position position = sets.headPosition();
    while (position) {
        if (auto* set = dynamic_cast<MGenerator*>(static_cast<CObject*>(sets.next(position)))) {
            if (!f(set))
                return;
        }
    }
}

// Visits the questions set by set in document order. Unlike forEachSet it has no early stop, so a
// callback that has its answer must keep it through the remaining calls.
template <class F> void forEachQuestion(const CObList& sets, F f)
{
    forEachSet(sets, [&](MGenerator* set) {
        for (int i = 0; i < set->questionCount(); ++i)
            f(set, set->questionAt(i));
        return true;
    });
}

} // namespace

// ---- Queries ----

int MDocument::questionCount() const
{
    int count = 0;
    forEachSet(m_sets, [&](MGenerator* set) {
        count += set->questionCount();
        return true;
    });
    return count;
}

int MDocument::nonEmptySetCount() const
{
    int count = 0;
    forEachSet(m_sets, [&](MGenerator* set) {
        count += set->questionCount() > 0 ? 1 : 0;
        return true;
    });
    return count;
}

// The walk ends at the first read-only set, so found holds the result for the last set looked at.
// A document without sets gives false.
bool MDocument::hasReadOnlySets() const
{
    bool found = false;
    forEachSet(m_sets, [&](MGenerator* set) {
        found = isReadOnlySet(set);
        return !found;
    });
    return found;
}

// Stops at the first set that is neither kind. A document without sets gives true.
bool MDocument::allSetsCustomOrReadOnly() const
{
    bool all = true;
    forEachSet(m_sets, [&](MGenerator* set) {
        all = isReadOnlySet(set) || isCustomQuestionSet(set);
        return all;
    });
    return all;
}

// True as well when there are no questions. Once all is false the && keeps it false through the
// rest of the walk.
bool MDocument::allQuestionsInFormat(int format) const
{
    bool all = true;
    forEachQuestion(m_sets, [&](MGenerator*, MQuestion* question) {
        all = all && question->answerFormat() == format;
    });
    return all;
}

// Gives -1 both for no questions and for differing spaces. The first flag keeps "nothing seen yet"
// apart from "already mixed": spaces of 240, 360, 240 take common to 240, then -1, and the third
// question leaves it at -1 instead of starting over.
int MDocument::commonSpaceTrailing() const
{
    int common = -1;
    bool first = true;
    forEachQuestion(m_sets, [&](MGenerator*, MQuestion* question) {
        if (first)
            common = question->spaceTrailing();
        else if (common != question->spaceTrailing())
            common = -1;
        first = false;
    });
    return common;
}

MGenerator* MDocument::setOfQuestion(const MQuestion* question) const
{
    MGenerator* found = nullptr;
    forEachSet(m_sets, [&](MGenerator* set) {
        if (set->containsQuestion(question))
            found = set;
        return !found;
    });
    return found;
}

// The first set that knows the number wins, so if two sets carry the same number the earlier one
// answers. Null when none does.
MQuestion* MDocument::questionByNumber(int number) const
{
    MQuestion* found = nullptr;
    forEachSet(m_sets, [&](MGenerator* set) {
        found = set->questionByNumber(number);
        return !found;
    });
    return found;
}

void MDocument::questionsOnPage(int page, CPtrList& out) const
{
    // Whatever the caller had in the list is dropped. The entries added are pointers to the
    // document's own questions, not copies.
    out.clear();
    forEachQuestion(m_sets, [&](MGenerator*, MQuestion* question) {
        if (question->box().page == page)
            out.append(static_cast<CObject*>(question));
    });
}

bool MDocument::directionsAt(int page, const QPoint& position, MRect& rect, MGenerator** set) const
{
    // Directions are printed only where they differ from those of the last set with questions.
    CString previous;
    bool found = false;
    forEachSet(m_sets, [&](MGenerator* candidate) {
        const CString directions = candidate->directions();
        if (!directions.isEmpty() && directions != previous &&
            candidate->hitTestDirections(page, position, rect)) {
            if (set)
                *set = candidate;
            found = true;
            return false;
        }
        // Must match how paintPage updates its remembered directions, or a position could hit
        // directions that were not printed. With sets "Solve" (3 questions), "Factor" (none) and
        // "Solve" (2), previous is still "Solve" at the third set, so that one is passed over.
        if (candidate->questionCount() > 0)
            previous = directions;
        return true;
    });
    return found;
}

bool MDocument::questionAt(int page, const QPoint& position, MRect& rect,
                           MQuestion** question) const
{
    bool found = false;
    forEachSet(m_sets, [&](MGenerator* set) {
        found = set->hitTestQuestions(page, position, rect, question);
        return !found;
    });
    return found;
}

bool MDocument::headingAt(const MPlacedBox& position, MRect* rect) const
{
    if (position.page != 1)
        return false;
    // Measured on a scratch image set up as the page routine's measuring pass is.
    QImage scratch(5, 5, QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::white);
    QPainter painter(&scratch);
    setUpPainter(&painter, 0, 1.0);
    MExtent extent;
    QPoint origin(0, 0);
    // The final true asks for the size only, as paintPage does for pages other than 1.
    m_heading.draw(extent, &painter, origin, true);
    painter.end();

    MPlacedBox box;
    box.page = 1;
    box.x = m_margins.left;
    // Layout y grows upwards from the paper's top edge, so a top margin of 1440 puts the box's top
    // at -1440.
    box.y = -m_margins.top;
    box.width = extent.width();
    box.height = extent.height();
    // Filled in before the hit is tested: on page 1 the caller gets the heading's rectangle even
    // when the result is false. For other pages it is left alone.
    if (rect)
        *rect = box.rect();
    return box.contains(position.page, QPoint(position.x, position.y));
}

bool MDocument::headingAtPosition(const MPlacedBox& position, MRect* rect) const
{
    return headingAt(position, rect);
}

bool MDocument::directionsAtPosition(const MPlacedBox& position, MRect& rect,
                                     MGenerator** set) const
{
    return directionsAt(position.page, QPoint(position.x, position.y), rect, set);
}

bool MDocument::questionAtPosition(const MPlacedBox& position, MRect& rect,
                                   MQuestion** question) const
{
    return questionAt(position.page, QPoint(position.x, position.y), rect, question);
}

// ---- Operations on all sets ----

void MDocument::renumberQuestions()
{
    // n = startNumber; per set: set.start = n, n += numbered questions. A start of 0 or less
    // would turn positive after the first sets and renumber the later ones only.
    if (m_startNumber <= 0)
        return;
    // The running number is 64-bit so that adding up the counts can't overflow, and each set's
    // start is capped on its own. From 1, sets with 10, 5 and 4 numbered questions start at 1, 11
    // and 16.
    qint64 n = m_startNumber;
    forEachSet(m_sets, [&](MGenerator* set) {
        set->setStartNumber(int(std::min<qint64>(n, MGenerator::kMaxStartNumber)));
        n += set->numberedQuestionCount();
        return true;
    });
}

void MDocument::invalidateLayout()
{
    forEachSet(m_sets, [](MGenerator* set) {
        set->invalidateLayout();
        return true;
    });
}

void MDocument::setAllAnswerFormats(int format)
{
    if (format != MQuestion::MultipleChoice && format != MQuestion::FreeResponse)
        return;
    // Without questions no set is touched. With at least one in the document, the empty sets take
    // the format too.
    if (questionCount() == 0)
        return;
    forEachSet(m_sets, [&](MGenerator* set) {
        set->setAnswerFormat(format);
        return true;
    });
}

void MDocument::setSpaceTrailingForAll(int twips)
{
    forEachSet(m_sets, [&](MGenerator* set) {
        set->setSpaceTrailing(twips);
        return true;
    });
}

void MDocument::setNumChoicesForAll(int n)
{
    forEachQuestion(m_sets, [&](MGenerator*, MQuestion* question) { question->setNumChoices(n); });
}

void MDocument::scrambleChoices()
{
    if (questionCount() == 0)
        return;
    forEachSet(m_sets, [](MGenerator* set) {
        set->scrambleChoices();
        return true;
    });
}

QList<int> MDocument::spaceTrailingList() const
{
    QList<int> spaces;
    forEachQuestion(m_sets, [&](MGenerator*, MQuestion* question) {
        spaces.append(question->spaceTrailing());
    });
    return spaces;
}

// Spaces are matched to questions purely by position, so the sets and questions must stand in the
// order they had when spaceTrailingList was called. With 3 spaces and 5 questions the last two
// keep their own; surplus spaces are ignored.
void MDocument::restoreSpaceTrailing(const QList<int>& spaces)
{
    int index = 0;
    forEachQuestion(m_sets, [&](MGenerator*, MQuestion* question) {
        if (index < spaces.size())
            question->setSpaceTrailing(spaces.at(index));
        ++index;
    });
}

// ---- Editing one set ----

bool MDocument::editQuestionSet(MGenerator* set)
{
    if (!set || isReadOnlySet(set))
        return false;
    // New options regenerate the set, and "Add && Continue" copies it: both copy it by storing.
    if (!refuseUnstorableSets(QList<MGenerator*>{set}, nullptr))
        return false;

    CString buttonText(tr("Edit && Continue"));
    int quantity = -1;
    bool result = false;
    // current is the set in the dialog and previous the one it will follow. A copy belongs to this
    // loop until it is inserted into m_sets, so each way out before that has to delete it; the
    // original is never deleted here.
    MGenerator* current = set;
    MGenerator* previous = nullptr;
    // Each pass is one run of the dialog the teacher answers; "Add && Continue" asks for another.
    for (;;) {
        // Taken before the dialog runs, because afterwards the set may already hold the new text
        // and the followers could no longer be recognised by the old one.
        const CString oldDirections = current->directions();
        const int answer = current->runOptionsDialog(1, 1, quantity, buttonText);
        const bool accepted = answer == 1 || answer == MGenerator::kAddAndContinue;
        if (current == set) {
            if (accepted) {
                const CString newDirections = current->directions();
                if (newDirections != oldDirections && current->useCustomDirections())
                    changeSharedDirections(current, oldDirections, newDirections, false);
                result = true;
            }
        } else if (accepted) {
            CPtrList::Position after = m_sets.positionOf(previous);
            if (!after) {
                MPrompter::current()->message(nullptr, QMessageBox::Warning, "Error 21786",
                                              "Failed to insert new generator into list.",
                                              QMessageBox::Ok, QMessageBox::Ok);
                delete current;
                return true;
            }
            m_sets.insertAfter(after, current);
            result = true;
        } else {
            // A copy that was turned down is dropped, but the sets accepted before it stay, so the
            // result is still true.
            delete current;
            return result;
        }
        if (answer != MGenerator::kAddAndContinue)
            return result;

        buttonText = CString(tr("Add && Continue"));
        auto* copy = dynamic_cast<MGenerator*>(cloneObject(current));
        if (!copy)
            return result;
        // Read before the questions are deleted, as it would be 0 afterwards; the next dialog run
        // receives it.
        quantity = copy->questionCount();
        copy->deleteAllQuestions();
        copy->setAnswersRevealed(m_answersRevealed);
        // The next copy goes after the set just accepted, so repeated adding keeps the order
        // original, first copy, second copy.
        previous = current;
        current = copy;
    }
}

// Changes set and then the unbroken run of sets after it that still have the old directions.
// Returns true once set is found, even if the teacher declines the change for the others, and
// false when the texts are equal or set is not in the document.
bool MDocument::changeSharedDirections(MGenerator* set, const CString& oldDirections,
                                       const CString& newDirections, bool dontAsk)
{
    if (oldDirections == newDirections)
        return false;
    bool result = false;
    bool reached = false;
    bool answered = dontAsk;
    forEachSet(m_sets, [&](MGenerator* candidate) {
        if (!reached) {
            if (candidate != set)
                return true;
            reached = true;
            candidate->setCustomDirections(newDirections);
            result = true;
            return true;
        }
        // The first set with other directions ends the run. If the sets after the edited one read
        // "Solve", "Factor", "Solve" and the old text was "Solve", only the first of them can
        // change.
        if (candidate->directions() != oldDirections)
            return false;
        // Asked at most once, and only when a following set really shares the old directions.
        // Answering No leaves the edited set's own change in place.
        if (!answered) {
            const auto button = MPrompter::current()->message(
                nullptr, QMessageBox::Question, tr("Shared Directions"),
                tr("Do you also want to change the directions for the question sets after this "
                   "one that have been sharing its directions?"),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
            if (button != QMessageBox::Yes)
                return false;
            answered = true;
        }
        candidate->setCustomDirections(newDirections);
        return true;
    });
    return result;
}
