#include "MTextPreferences.h"

// Constant-initialised, so the values are in place before any static initialiser could read them.
std::atomic<int> MTextPreferences::s_greatIntStyle{3};
std::atomic<int> MTextPreferences::s_combinatoricsStyle{0};
std::atomic<int> MTextPreferences::s_vectorStyle{0};
std::atomic<int> MTextPreferences::s_editionNumber{3};

void MTextPreferences::setGreatIntStyle(int style)
{
    s_greatIntStyle.store(style, std::memory_order_relaxed);
}

void MTextPreferences::setCombinatoricsStyle(int style)
{
    s_combinatoricsStyle.store(style, std::memory_order_relaxed);
}

void MTextPreferences::setVectorStyle(int style)
{
    s_vectorStyle.store(style, std::memory_order_relaxed);
}

void MTextPreferences::setEditionNumber(int edition)
{
    s_editionNumber.store(edition, std::memory_order_relaxed);
}
