/*
 * Keeps heap copies of candidate choices in a list of untyped pointers and offers them to a
 * question in list order, shuffled, or by a chance draw per entry. Dealing reads the entries
 * without taking them out, so the same pool can be dealt again until it is cleared. A shuffle
 * reorders the list itself, so later deals and index lookups see the new order.
 */
#include "MDeferredChoicesGenerator.h"

#include "MExpQuestion.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "RandomNumbers.h"
#include "ThreadShuffle.h"

#include <vector>

MDeferredChoicesGenerator::MDeferredChoicesGenerator() = default;

MDeferredChoicesGenerator::~MDeferredChoicesGenerator()
{
    clearDeferredChoices();
}

void MDeferredChoicesGenerator::addDeferredChoice(const MMathList& choice)
{
    m_deferredChoices.append(new MMathList(choice));
}

void MDeferredChoicesGenerator::addDeferredChoice(const MMathObject& item)
{
    m_deferredChoices.append(new MMathList(item));
}

void MDeferredChoicesGenerator::clearDeferredChoices()
{
    while (!m_deferredChoices.isEmpty())
        delete static_cast<MMathList*>(static_cast<CObject*>(m_deferredChoices.takeFirst()));
}

const MMathList* MDeferredChoicesGenerator::deferredChoiceAt(int index) const
{
    if (index < 0 || index >= m_deferredChoices.count())
        return nullptr;
    return static_cast<const MMathList*>(
        static_cast<CObject*>(m_deferredChoices.at(m_deferredChoices.positionAt(index))));
}

void MDeferredChoicesGenerator::dealDeferredChoices(int& next, MExpQuestion* question, int mode,
                                                    int percent)
{
    if (next > MExpQuestion::kChoiceCount - 1 || !question)
        return;
    const int count = m_deferredChoices.count();
    if ((mode == Shuffled || mode == ShuffledByChance) && count > 1) {
        std::vector<int> order(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            order[size_t(i)] = i;
        // From the calling thread's generator: a seeded question deals its pool the same way
        // every time it is made again.
        shuffleIntsOnThread(order.data(), count);
        // The pointers are gathered before any slot is overwritten; writing straight into the list
        // would lose entries. With A, B, C and order 2, 0, 1 the list becomes C, A, B.
        std::vector<void*> items(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            items[size_t(i)] = m_deferredChoices.at(m_deferredChoices.positionAt(order[size_t(i)]));
        CObList::Position position = m_deferredChoices.headPosition();
        for (int i = 0; position; ++i)
            m_deferredChoices.next(position) = items[size_t(i)];
    }
    const bool byChance = mode == InOrderByChance || mode == ShuffledByChance;
    CObList::Position position = m_deferredChoices.headPosition();
    while (position && next <= MExpQuestion::kChoiceCount - 1) {
        const auto* entry =
            static_cast<const MMathList*>(static_cast<CObject*>(m_deferredChoices.next(position)));
        if (byChance && !percentChance(percent))
            continue;
        // A refusal leaves next alone, so the following entry tries the same position: with next
        // at 3, a refused A and an accepted B, B sits at 3 and next becomes 4.
        if (question->setChoice(next, *entry, 0))
            ++next;
    }
}
