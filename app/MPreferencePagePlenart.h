// The online class service's page of the Preferences dialog: whether the sign-in e-mail is
// remembered and whether the program signs out when it ends.
#pragma once

#include "MPreferencePage.h"

class QCheckBox;

// Edits "PlenartRememberEmail" and "PlenartAutoSignOut" in the working copy; OK erases the stored
// e-mail or token when these now ask for it (MOpenAssignmentLink::applySignInPreferences, which
// runs the online client's applyPreferences).
class MPreferencePagePlenart : public MPreferencePage
{
    Q_OBJECT

public:
    MPreferencePagePlenart(MPreferences* working, QWidget* parent);

    QCheckBox* rememberEmail() const { return m_rememberEmail; }
    QCheckBox* autoSignOut() const { return m_autoSignOut; }

public slots:
    void restoreDefaults() override;
    void updateControls();
    void on_rememberEmail_clicked(bool checked);
    void on_autoSignOut_clicked(bool checked);

private:
    QCheckBox* m_rememberEmail;
    QCheckBox* m_autoSignOut;
};
