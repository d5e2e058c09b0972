// The table of per-thread base fonts: one heap QFont for every thread that measures or draws text.
#pragma once

#include <QHash>
#include <mutex>
#include <QThread>

class QFont;

// Text is measured on generation worker threads as well as on the GUI thread, and a QFont must
// not be shared between threads, so each thread gets a font of its own. The table owns every
// slot and every font in them; nothing is freed before the table itself is destroyed at exit,
// so a font handed out stays valid for the rest of the process even after its thread ends.
// Only the lookup takes the mutex: a slot is afterwards touched by its own thread alone.
class MThreadFontTable
{
public:
    // One thread's entry: empty until that thread creates its font.
    struct Slot
    {
        QFont* font = nullptr;
    };

    MThreadFontTable() = default;
    ~MThreadFontTable();
    MThreadFontTable(const MThreadFontTable&) = delete;
    MThreadFontTable& operator=(const MThreadFontTable&) = delete;

    // The calling thread's slot, inserted empty on the thread's first call. The slot's address
    // is stable for the table's lifetime.
    Slot* slotForCurrentThread();

private:
    std::mutex m_mutex;
    QHash<Qt::HANDLE, Slot*> m_slots;
};

// The process-wide table, built on first use and destroyed at exit.
MThreadFontTable& threadFontTable();
