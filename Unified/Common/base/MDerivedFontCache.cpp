#include "MDerivedFontCache.h"

#include "MPageFonts.h"

#include <QLatin1String>

MDerivedFontCache& MDerivedFontCache::forCurrentThread()
{
    // The library is linked at start, never opened later, so the cache can sit in the initial
    // thread block and be reached without a lookup call on every run.
#if defined(__GNUC__) && !defined(_WIN32)
    thread_local MDerivedFontCache cache __attribute__((tls_model("initial-exec")));
#else
    thread_local MDerivedFontCache cache;
#endif
    return cache;
}

void MDerivedFontCache::moveToFront(int position)
{
    const unsigned char index = m_order[position];
    for (int i = position; i > 0; --i)
        m_order[i] = m_order[i - 1];
    m_order[0] = index;
}

MDerivedFontCache::Entry& MDerivedFontCache::entryFor(const QFont& font)
{
    const unsigned generation = MPageFonts::generation();
    if (generation != m_pageFontGeneration) {
        for (int i = 0; i < m_used; ++i)
            m_entries[m_order[i]] = Entry();
        m_used = 0;
        m_pageFontGeneration = generation;
    }
    const uint mask = font.resolve();
    for (int i = 0; i < m_used; ++i) {
        const unsigned char index = m_order[i];
        Entry& entry = m_entries[index];
        if (entry.resolveMask == mask && entry.font->isCopyOf(font)) {
            moveToFront(i);
            return entry;
        }
    }

    // The font may be one this cache holds (a derived font passed back in), so it is copied
    // before the entry it might live in is emptied.
    const QFont kept(font);
    int index = 0;
    if (m_used < kEntries) {
        index = m_used;
        m_order[m_used] = static_cast<unsigned char>(m_used);
        ++m_used;
    } else {
        index = m_order[kEntries - 1];
    }
    moveToFront(m_used - 1);

    Entry& entry = m_entries[index];
    entry = Entry();
    entry.font = kept;
    entry.resolveMask = mask;
    entry.symbol = kept.family().startsWith(QLatin1String("Symbol"), Qt::CaseSensitive);
    return entry;
}

bool MDerivedFontCache::isSymbol(const QFont& font)
{
    return entryFor(font).symbol;
}

QFont MDerivedFontCache::derived(const QFont& font, Derivation which, Make make)
{
    return derivedFrom(entryFor(font), which, make);
}

QFont MDerivedFontCache::derived(const QFont& font, Derivation which, Make make, bool& symbol)
{
    Entry& entry = entryFor(font);
    symbol = entry.symbol;
    return derivedFrom(entry, which, make);
}

const QFont& MDerivedFontCache::derivedFrom(Entry& entry, Derivation which, Make make)
{
    std::optional<QFont>& slot = entry.derived[which];
    if (!slot)
        slot = make(*entry.font);
    return *slot;
}
