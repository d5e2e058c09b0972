// Fixed page settings for the questions a test measures, restored when the scope ends.
#pragma once

#include "MExpQuestion.h"

inline MExpQuestion::PageSettings& testPageSettings()
{
    static MExpQuestion::PageSettings settings{14832, 2};
    return settings;
}

inline MExpQuestion::PageSettings readTestPageSettings()
{
    return testPageSettings();
}

class PageScope
{
public:
    PageScope(int printableHeight, int columns)
    {
        testPageSettings() = {printableHeight, columns};
        MExpQuestion::setPageSettingsSource(&readTestPageSettings);
    }
    ~PageScope() { MExpQuestion::setPageSettingsSource(nullptr); }
    PageScope(const PageScope&) = delete;
    PageScope& operator=(const PageScope&) = delete;
};
