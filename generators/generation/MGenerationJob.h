// One question set's share of a generation run: how many questions it wants, how many it got.
#pragma once

#include <QVector>
#include <QtGlobal>

#include <algorithm>
#include <atomic>

class MGenerator;

// A plain record owned by MGeneratorThreadController and read or written only under its mutex;
// only set and wanted, fixed when the job is made, and the claimed places are read by workers
// without it.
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

    // 0 while parked, else the questions nobody is making yet: wanted - done - inFlight, or 0
    // when spare attempts make more in flight than are missing.
    int remaining() const { return parked ? 0 : std::max(wanted - done - inFlight, 0); }
    // Whether one more attempt is worth making while every missing question is in flight
    // already: the job is not parked, and the attempts in flight are fewer than the missing
    // questions need at the rate of refusals seen lately, or than the missing questions and the
    // slow attempts together. A job whose attempts all succeed soon takes none, since a spare
    // attempt then only delays the end of the run.
    bool takesSpareAttempt() const;
    // Books the outcome of an attempt that was offered to the set (or failed to make a
    // question) into the recent refusal rate.
    void noteOutcome(bool taken);
    // Books how long an attempt took (controller clock, ms) into the job's recent mean.
    void noteAttemptTime(qint64 milliseconds);
    // How long an attempt may run before it counts as slow: a few times the recent mean, and
    // never less than kSlowAttemptFloorMs.
    qint64 slowAfter() const;
    // Marks the attempt on a copy in use slow, once; false when it is not in use or already so.
    bool markSlow(MGenerator* copy);
    // Attempts in flight marked slow.
    int slowInFlight() const;
    // A copy no worker holds, now marked in use since takenAt (controller clock); null when
    // every copy is taken.
    MGenerator* takeFreeCopy(qint64 takenAt = 0);
    // Marks a copy taken by takeFreeCopy free again and returns when it was taken; anything else
    // is ignored (0).
    qint64 releaseCopy(MGenerator* copy);
    int copyCount() const { return copies.size(); }
    // Worker side, without the controller's mutex: claims one of the job's wanted places for a
    // question the set is about to take; false once every place is claimed. The derived
    // controller claims a place for a question only when its own checks have passed, under its
    // own lock, so that no set ever takes more questions than it wants, however many spare
    // attempts finish at once.
    bool claimPlace();
    // Whether every place is claimed; a question finished then is refused unoffered.
    bool placesTaken() const { return m_claimed.load(std::memory_order_relaxed) >= wanted; }

    // The set that receives the questions (not owned).
    MGenerator* set;
    const int wanted;
    // Workers currently making a question for this job.
    int inFlight = 0;
    int done = 0;
    bool parked = false;
    // The share of recent attempts that were refused, weighing each newer one by a fixed part.
    double refusalRate = 0.0;
    // Controller clock (ms) of the last accepted question or of the first time a worker took
    // the job; 0 while nobody has taken it.
    qint64 lastSuccess = 0;
    // The recent mean time of an attempt (ms), weighing each newer one by a fixed part.
    double meanAttemptMs = 0.0;

    // An attempt slower than this (ms) and a few times the mean has others help with its
    // question: topics whose draws are refused many times in a row take several times their
    // usual time now and then.
    static constexpr qint64 kSlowAttemptFloorMs = 2;
    static constexpr double kSlowAttemptFactor = 4.0;

    // The copies with their in-use marks, in the order they were made, so that a run with one
    // worker draws the same copy every time.
    struct Copy
    {
        MGenerator* copy;
        bool inUse;
        // While in use: when it was taken, and whether its attempt was marked slow.
        qint64 takenAt = 0;
        bool slow = false;
    };
    QVector<Copy> copies;

private:
    // The places claimed so far; done catches up with it as the controller books the results.
    std::atomic<int> m_claimed{0};
};
