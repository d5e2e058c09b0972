// A question set that collects candidate wrong answers while a problem is built and deals them
// into the question's free choice positions afterwards.
#pragma once

#include "CObList.h"
#include "MGenerator.h"

class MExpQuestion;
class MMathList;
class MMathObject;

// Owns the pool: every entry is a copy made by addDeferredChoice, deleted by
// clearDeferredChoices and by the destructor. Dealing never empties the pool. Abstract like its
// base; the measurement generators build on it. Each generation worker works on its own copy of
// the set, so the pool needs no lock.
class MDeferredChoicesGenerator : public MGenerator
{
public:
    // How dealDeferredChoices offers the pool; any other value deals as InOrder.
    enum DealMode
    {
        InOrder = 1,
        Shuffled = 2,
        InOrderByChance = 3,
        ShuffledByChance = 4
    };

    MDeferredChoicesGenerator();
    ~MDeferredChoicesGenerator() override;

    void addDeferredChoice(const MMathList& choice);
    // A one-item list holding a copy of the item.
    void addDeferredChoice(const MMathObject& item);
    void clearDeferredChoices();
    int deferredChoiceCount() const { return m_deferredChoices.count(); }
    // The pooled list at index, still owned by the pool; null outside 0 .. count-1.
    const MMathList* deferredChoiceAt(int index) const;

    // Offers the pool to the question from position next on, up to position 4; next moves past
    // every accepted entry. Modes 2 and 4 shuffle the pool itself first; modes 3 and 4 offer
    // each entry only with the given chance. A refused entry (equal to an earlier choice) is
    // skipped.
    void dealDeferredChoices(int& next, MExpQuestion* question, int mode, int percent);

private:
    CObList m_deferredChoices;
};
