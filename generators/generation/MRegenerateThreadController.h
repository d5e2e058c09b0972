// The generation controller for question sets: a set's questions are replaced by the new ones.
#pragma once

#include "MAdaptiveMutex.h"
#include "MGeneratorThreadController.h"

#include <QHash>
#include <QList>

#include <mutex>

class CObList;

// Made on the GUI thread's stack by whoever fills or regenerates sets (the options exchange, the
// set list, the document's regeneration and length fitting), run behind MGenerateProgress and
// destroyed after the dialog closed.
//
// Workers never touch the real sets, which the document may paint at any time: acceptQuestion
// only collects each set's new questions (refusing invalid ones and duplicates among them), and
// finish, on the GUI thread, moves a set's old questions aside and puts the new ones in. A set
// that received nothing keeps its questions; a controller destroyed without finish changes no
// set. Owns the collected questions until finish and the old questions until its destruction.
// A class deriving from it calls shutDown first in its own destructor, as this one does.
class MRegenerateThreadController : public MGeneratorThreadController
{
    Q_OBJECT

public:
    // keepSettings 1: new questions take over the old questions' spacing and answer format.
    explicit MRegenerateThreadController(int keepSettings);
    ~MRegenerateThreadController() override;

    // Worker thread, outside the bookkeeping mutex: takes a valid question that differs from
    // every new question of the job's set so far, while the job has a place for it; deletes it
    // otherwise.
    bool acceptQuestion(MGenerationJob& job, MQuestion* question) override;

    // GUI thread, after the last finished: for every set that received questions, in job order,
    // the old questions go into keptQuestions, the new ones into the set, then the set is
    // scrambled and given the settings (from the old questions when keepSettings is not 0).
    void finish();

    int keepSettings() const { return m_keepSettings; }

private:
    int m_keepSettings;
    // Per set, the questions it held before finish gave it new ones; lists and questions owned.
    QHash<MGenerator*, CObList*> m_keptQuestions;
    // Guards m_newQuestions: workers accept questions outside the bookkeeping mutex.
    MAdaptiveMutex m_acceptMutex;
    // Per set, the accepted questions waiting for finish, in the order they were accepted.
    QHash<MGenerator*, QList<MQuestion*>> m_newQuestions;
};
