/*
 * Hands out one slot per thread id, created on first request, with one mutex guarding the map.
 */
#include "MThreadFontTable.h"

#include <QFont>
#include <QMutexLocker>

MThreadFontTable::~MThreadFontTable()
{
    QMutexLocker lock(&m_mutex);
    for (Slot* slot : qAsConst(m_slots)) {
        delete slot->font;
        delete slot;
    }
    m_slots.clear();
}

MThreadFontTable::Slot* MThreadFontTable::slotForCurrentThread()
{
    const Qt::HANDLE id = QThread::currentThreadId();
    QMutexLocker lock(&m_mutex);
    // A reference into the map: an unknown id inserts null, filled in place below.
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
