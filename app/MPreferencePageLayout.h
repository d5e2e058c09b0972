// The Question Layout page of the Preferences dialog: the spacious or the tight arrangement of
// questions, chosen by picture.
#pragma once

#include "MPreferencePage.h"

class QRadioButton;

// Edits "TightLayout" in the working copy; OK re-lays out the open assignment when it changed.
class MPreferencePageLayout : public MPreferencePage
{
    Q_OBJECT

public:
    MPreferencePageLayout(MPreferences* working, QWidget* parent);
    ~MPreferencePageLayout() override;

    struct Form
    {
        QRadioButton* spacious;
        QRadioButton* tight;
    };
    const Form& form() const { return *m_ui; }

public slots:
    void restoreDefaults() override;
    void on_spacious_clicked();
    void on_tight_clicked();

private:
    void setupForm();
    void selectShown();

    Form* m_ui;
};
