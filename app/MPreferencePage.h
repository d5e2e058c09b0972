// The base of every page of the Preferences dialog: a widget that edits the dialog's working copy
// of the preferences.
#pragma once

#include <QWidget>

class MPreferences;

// A page fills its controls from the working copy when it is built and writes each edit straight
// back into it; the dialog owns the copy and outlives its pages. Restore Defaults resets only the
// page's own fields; OK first asks every page whether it may close.
class MPreferencePage : public QWidget
{
    Q_OBJECT

public:
    MPreferencePage(MPreferences* working, QWidget* parent);

public slots:
    // Puts this page's preferences back to their defaults in the working copy and refreshes the
    // controls. The base has no fields of its own.
    virtual void restoreDefaults();
    // Whether the dialog may close with OK.
    virtual bool okToAccept();

protected:
    // A record with every preference at its default, for restoreDefaults.
    static MPreferences defaulted();

    MPreferences* m_prefs;
};
