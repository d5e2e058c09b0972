// Rearranging the assignment's questions and sets: scrambling within sets, across sets and within
// runs of shared directions, consolidating sets with identical options, regrouping by
// directions, regenerating every question and preparing the next printed version.

#include "MDocument.h"

#include "CObList.h"
#include "MGenerateProgress.h"
#include "MGenerator.h"
#include "MQuestion.h"
#include "MRegenerateThreadController.h"
#include "RandomNumbers.h"
#include "SetKinds.h"
#include "StorableSets.h"

#include <QApplication>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>

#include <utility>

namespace {

// Takes every item out of the list, in order; only question sets are returned; anything else
// an older file might have put there stays in the list.
QList<MGenerator*> takeSets(CPtrList& list)
{
    QList<MGenerator*> sets;
    CPtrList kept;
    while (!list.isEmpty()) {
        void* item = list.takeFirst();
        if (MGenerator* set = asQuestionSet(item))
            sets.append(set);
        else
            kept.append(item);
    }
    list.append(kept);
    return sets;
}

void appendSets(CPtrList& list, const QList<MGenerator*>& sets)
{
    for (MGenerator* set : sets)
        list.append(static_cast<CObject*>(set));
}

// Runs of sets in the order of each key's first set, each run keeping its sets' order.
QList<MGenerator*> groupedByKey(const QList<MGenerator*>& sets, CString (*key)(const MGenerator*),
                                bool* orderChanged)
{
    QList<QList<MGenerator*>> groups;
    QHash<QByteArray, int> groupOf;
    bool changed = false;
    for (MGenerator* set : sets) {
        const QByteArray k(key(set).text());
        const auto found = groupOf.constFind(k);
        if (found == groupOf.constEnd()) {
            groupOf.insert(k, groups.size());
            groups.append({set});
            continue;
        }
        // Joining a group that is not the last one moves the set forward.
        if (*found != groups.size() - 1)
            changed = true;
        groups[*found].append(set);
    }
    QList<MGenerator*> result;
    for (const auto& group : groups)
        result += group;
    if (orderChanged)
        *orderChanged = changed;
    return result;
}

CString directionsInForce(const MGenerator* set)
{
    return set->directions();
}

CString ownDirections(const MGenerator* set)
{
    return set->topicDirections();
}

} // namespace

// ---- Scrambling ----

bool MDocument::scrambleQuestionsBySet()
{
    bool changed = false;
    CPtrList::Position position = m_sets.headPosition();
    while (position) {
        MGenerator* set = asQuestionSet(m_sets.next(position));
        if (set && set->questionCount() > 1 && set->scrambleQuestions())
            changed = true;
    }
    if (changed)
        renumberQuestions();
    return changed;
}

bool MDocument::scrambleAcrossSets(CPtrList& list)
{
    if (list.isEmpty())
        return false;
    if (list.count() == 1) {
        const MGenerator* only = asQuestionSet(list.first());
        if (!only || only->questionCount() == 1)
            return false;
    }
    consolidateSets(list);

    // (question, the set it came from), the sets' lists emptied.
    const QList<MGenerator*> sets = takeSets(list);
    QList<std::pair<MQuestion*, MGenerator*>> pairs;
    for (MGenerator* set : sets) {
        CObList questions;
        set->takeQuestions(questions);
        while (!questions.isEmpty())
            pairs.append(
                {static_cast<MQuestion*>(static_cast<CObject*>(questions.takeFirst())), set});
    }

    const int n = pairs.size();
    for (int i = 0; i + 1 < n; ++i) {
        const int j = randomInt(i, n - 1);
        if (j != i)
            pairs.swapItemsAt(i, j);
    }

    // Runs of one origin: the first run uses the set itself, later runs empty copies of it.
    QSet<MGenerator*> placed;
    MGenerator* previousOrigin = nullptr;
    MGenerator* run = nullptr;
    for (const auto& [question, origin] : pairs) {
        if (origin != previousOrigin) {
            if (!placed.contains(origin)) {
                placed.insert(origin);
                run = origin;
                list.append(static_cast<CObject*>(run));
            } else {
                const QList<MGenerator*> copies = origin->cloneOptions(1);
                // A class that cannot be re-created keeps the question in its first run.
                run = copies.isEmpty() ? origin : copies.first();
                if (run != origin)
                    list.append(static_cast<CObject*>(run));
            }
            previousOrigin = origin;
        }
        run->appendQuestion(question);
    }
    // Sets that held no question are not returned to the list; they are nobody's any more.
    for (MGenerator* set : sets) {
        if (!placed.contains(set))
            delete set;
    }
    return true;
}

bool MDocument::scrambleAllQuestions()
{
    if (!refuseUnstorableSets(m_sets, QApplication::activeWindow()))
        return false;
    const bool changed = scrambleAcrossSets(m_sets);
    if (changed)
        renumberQuestions();
    return changed;
}

bool MDocument::scrambleQuestionsByDirections()
{
    if (m_sets.isEmpty())
        return false;
    if (m_sets.count() == 1) {
        const MGenerator* only = asQuestionSet(m_sets.first());
        if (!only || only->questionCount() == 1)
            return false;
    }
    if (!refuseUnstorableSets(m_sets, QApplication::activeWindow()))
        return false;

    const QList<MGenerator*> sets = takeSets(m_sets);
    CPtrList result;
    CPtrList group;
    CString groupDirections;
    for (MGenerator* set : sets) {
        const CString directions = set->directions();
        if (!group.isEmpty() && directions != groupDirections) {
            scrambleAcrossSets(group);
            while (!group.isEmpty())
                result.append(group.takeFirst());
        }
        groupDirections = directions;
        group.append(static_cast<CObject*>(set));
    }
    scrambleAcrossSets(group);
    result.append(group);
    group.clear();
    m_sets.append(result);
    result.clear();
    renumberQuestions();
    return true;
}

// ---- Consolidating and regrouping ----

bool MDocument::consolidateSets(CPtrList& list)
{
    // Key: the set written without its questions and start number (class, directions,
    // description, options, spacing); custom questions key by identity and never merge.
    QHash<QByteArray, MGenerator*> first;
    bool merged = false;
    CPtrList::Position position = list.headPosition();
    while (position) {
        const CPtrList::Position here = position;
        MGenerator* set = asQuestionSet(list.next(position));
        if (!set)
            continue;
        QByteArray key;
        if (isCustomQuestionSet(set))
            key = "custom:" + QByteArray::number(quintptr(set));
        else
            key = set->bytesWithoutQuestions();
        MGenerator* kept = first.value(key);
        if (!kept) {
            first.insert(key, set);
            continue;
        }
        CObList questions;
        set->takeQuestions(questions);
        while (!questions.isEmpty())
            kept->appendQuestion(
                static_cast<MQuestion*>(static_cast<CObject*>(questions.takeFirst())));
        list.removeAt(here);
        delete set;
        merged = true;
    }
    return merged;
}

bool MDocument::consolidateQuestionSets()
{
    if (!refuseUnstorableSets(m_sets, QApplication::activeWindow()))
        return false;
    const bool merged = consolidateSets(m_sets);
    if (merged)
        renumberQuestions();
    return merged;
}

bool MDocument::regroupByDirections()
{
    bool changed = false;
    const QList<MGenerator*> sets = groupedByKey(takeSets(m_sets), &directionsInForce, &changed);
    appendSets(m_sets, sets);
    renumberQuestions();
    return changed;
}

void MDocument::groupSetsByOwnDirections()
{
    appendSets(m_sets, groupedByKey(takeSets(m_sets), &ownDirections, nullptr));
}

// ---- Regenerating ----

bool MDocument::regenerateAll(bool offerRetry)
{
    QList<MGenerator*> regenerated;
    CPtrList::Position position = m_sets.headPosition();
    while (position) {
        MGenerator* set = asQuestionSet(m_sets.next(position));
        if (set && !isReadOnlySet(set) && set->questionCount() > 0)
            regenerated.append(set);
    }
    if (!refuseUnstorableSets(regenerated, QApplication::activeWindow()))
        return false;
    MRegenerateThreadController controller(1);
    for (MGenerator* set : qAsConst(regenerated))
        controller.addJob(set, set->questionCount());
    const bool any = !regenerated.isEmpty();
    if (any) {
        MGenerateProgress progress(&controller, QApplication::activeWindow(), offerRetry);
        progress.exec();
    }
    return any;
}

void MDocument::prepareNextVersion(int flags)
{
    // Regenerating and scrambling across sets copy sets; a version is all of its steps or none.
    if ((flags & (1 | 8 | 16)) && !refuseUnstorableSets(m_sets, QApplication::activeWindow()))
        return;
    // A version's questions are packed into the first version's length with whatever spacing
    // that leaves, down to none; without the clearance the last row's printing would run into
    // the footer's lines whenever the new questions came out taller.
    m_keepsFooterClear = true;
    if (flags & 1)
        regenerateAll(false);
    if (flags & 2)
        scrambleChoices();
    if (flags & 4)
        scrambleQuestionsBySet();
    if (flags & 8)
        scrambleQuestionsByDirections();
    if ((flags & 16) && scrambleAcrossSets(m_sets))
        renumberQuestions();
    renumberQuestions();
}
