// What a generation worker watches its current attempt at a question for.
#pragma once

// While a watch is set on a thread, every attempt budget there asks it before each draw
// (MAttemptBudget::spend), so that a topic's draw loops end as though their budget were spent
// once the attempt is no longer wanted: another attempt made the question first, or the run is
// being stopped. The topic then gives the question up by its usual path. Threads without a watch
// (the GUI thread, the live samples) draw exactly as before.
class MAttemptWatch
{
public:
    MAttemptWatch() = default;
    virtual ~MAttemptWatch();
    MAttemptWatch(const MAttemptWatch&) = delete;
    MAttemptWatch& operator=(const MAttemptWatch&) = delete;

    // Whether the attempt is no longer wanted; asked at every draw, so it must be cheap. Runs on
    // the watched thread only.
    virtual bool withdrawn() = 0;

    // Whether the calling thread's current attempt is withdrawn; false where no watch is set.
    static bool currentWithdrawn();

    // Sets the watch on the calling thread until the scope ends.
    class Scope
    {
    public:
        explicit Scope(MAttemptWatch* watch);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        MAttemptWatch* m_previous;
    };
};
