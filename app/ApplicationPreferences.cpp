#include "ApplicationPreferences.h"

#include "MPreferences.h"

namespace {
MPreferences defaultedPreferences()
{
    MPreferences preferences;
    preferences.setDefaults();
    return preferences;
}
} // namespace

MPreferences& applicationPreferences()
{
    static MPreferences preferences = defaultedPreferences();
    return preferences;
}
