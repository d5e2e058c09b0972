/*
 * Finds or creates each thread's font slot under a mutex, keyed by thread id.
 */
#include "MThreadFontTable.h"

#include <QFont>

MThreadFontTable::~MThreadFontTable()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (Slot* slot : qAsConst(m_slots)) {
        delete slot->font;
        delete slot;
    }
    m_slots.clear();
}

MThreadFontTable::Slot* MThreadFontTable::slotForCurrentThread()
{
    const Qt::HANDLE id = QThread::currentThreadId();
    std::lock_guard<std::mutex> lock(m_mutex);
    // An unseen id gets a null entry; the reference writes the new slot into the hash.
    Slot*& slot = m_slots[id];
    if (!slot)
        slot = new Slot;
    return slot;
}

MThreadFontTable& threadFontTable()
{
    static MThreadFontTable table;
    return table;
}
