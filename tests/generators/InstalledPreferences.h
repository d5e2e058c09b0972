// The preferences in force for one test: a record of the test's own, installed below the
// application as the application installs its record, and the earlier installation back after.
#pragma once

#include "MPreferenceValues.h"

// The thread tests link no application: what they change here is what a Preferences dialog
// changes in the program, the record in force that controllers copy for their workers.
class InstalledPreferences
{
public:
    InstalledPreferences() : m_previous(MPreferenceValues::install(&record, nullptr)) {}
    ~InstalledPreferences() { MPreferenceValues::install(m_previous.record, m_previous.keeper); }
    InstalledPreferences(const InstalledPreferences&) = delete;
    InstalledPreferences& operator=(const InstalledPreferences&) = delete;

    MPreferenceValues record;

private:
    MPreferenceValues::Installation m_previous;
};
