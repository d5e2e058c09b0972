#include "ApplicationPreferences.h"

#include "MNetworkSettings.h"
#include "MPreferences.h"
#include "ProgramInfo.h"

namespace {

MPreferences defaultedPreferences()
{
    MPreferences preferences;
    preferences.setDefaults();
    return preferences;
}

// A dialog below the application changed a preference the teacher expects to stay changed.
void keepApplicationPreferences()
{
    ProgramInfo running;
    running.setEditionIdentity();
    applicationPreferences().save(running.m_version);
}

} // namespace

MPreferences& applicationPreferences()
{
    static MPreferences preferences = defaultedPreferences();
    // Installed as soon as the record exists; the start-up asks for it before the document, so
    // the generators and the document never read the defaults held below in its place.
    static const bool installed = [] {
        MPreferenceValues::install(&preferences, &keepApplicationPreferences);
        // The request builder below the application reads "UseHttps" through this reader.
        MNetworkSettings::installUseHttpsReader([] { return int(preferences.useHttps); });
        return true;
    }();
    Q_UNUSED(installed);
    return preferences;
}
