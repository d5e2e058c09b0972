// The common base of the update wizard's pages.
#pragma once

#include <QWizardPage>

class MWinUpdateWizard;
class QVBoxLayout;

// Every page is 400 x 300 with a vertical box "verticalLayout" whose left, top and right margins
// are 24.
class MWinUpdateWizardPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit MWinUpdateWizardPage(QWidget* parent);

    MWinUpdateWizard* updateWizard() const;

protected:
    // Names the page, sizes it and makes its box; spacing -1 keeps the style's.
    QVBoxLayout* setUpForm(const char* className, int spacing);
    // Disables the wizard's Back button once the wizard has settled its buttons for this page.
    void postDisableBack();
};
