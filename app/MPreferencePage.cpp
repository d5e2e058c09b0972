/*
 * Gives pages a reset that does nothing, an OK check that agrees, and a fresh record of defaults.
 */
#include "MPreferencePage.h"

#include "MPreferences.h"

MPreferencePage::MPreferencePage(MPreferences* working, QWidget* parent)
    : QWidget(parent), m_prefs(working)
{
}

void MPreferencePage::restoreDefaults() {}

bool MPreferencePage::okToAccept()
{
    return true;
}

MPreferences MPreferencePage::defaulted()
{
    MPreferences defaults;
    defaults.setDefaults();
    return defaults;
}
