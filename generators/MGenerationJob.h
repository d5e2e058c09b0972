// One question set's share of a generation run: how many questions it wants, how many it got.
#pragma once

#include <QVector>
#include <QtGlobal>

class MGenerator;

// A plain record owned by MGeneratorThreadController and read or written only under its mutex;
// only set, fixed when the job is made, is read by workers without it.
// It owns the private copies of the set that workers make questions on, so that a set is never
// used by two threads at once; the set itself belongs to its caller. The copies are all made
// when the job is made, on the GUI thread, so that no worker ever copies a set.
class MGenerationJob
{
public:
    // Makes min(poolSize, wanted) copies of the set without its questions. A set whose class
    // cannot be re-created gets no copies; no worker can then take the job.
    MGenerationJob(MGenerator* set, int wanted, int poolSize);
    ~MGenerationJob();
    MGenerationJob(const MGenerationJob&) = delete;
    MGenerationJob& operator=(const MGenerationJob&) = delete;

    // 0 while parked, else the questions nobody is making yet: wanted - done - inFlight.
    int remaining() const { return parked ? 0 : wanted - done - inFlight; }
    // A copy no worker holds, now marked in use; null when every copy is taken.
    MGenerator* takeFreeCopy();
    // Marks a copy taken by takeFreeCopy free again; anything else is ignored.
    void releaseCopy(MGenerator* copy);
    int copyCount() const { return copies.size(); }

    // The set that receives the questions (not owned).
    MGenerator* set;
    int wanted;
    // Workers currently making a question for this job.
    int inFlight = 0;
    int done = 0;
    // Questions the job stopped asking for when it was parked, plus failures that arrived since.
    int parkedCount = 0;
    bool parked = false;
    // Controller clock (ms) of the last accepted question or of the first time a worker took
    // the job; 0 while nobody has taken it.
    qint64 lastSuccess = 0;

    // The copies with their in-use marks, in the order they were made, so that a run with one
    // worker draws the same copy every time.
    struct Copy
    {
        MGenerator* copy;
        bool inUse;
    };
    QVector<Copy> copies;
};
