// The update wizard's final page when the program is the newest version.
#pragma once

#include "MWinUpdateWizardPage.h"

class MWinUpdateWizardPageUpToDate : public MWinUpdateWizardPage
{
    Q_OBJECT

public:
    explicit MWinUpdateWizardPageUpToDate(QWidget* parent);

    int nextId() const override { return -1; }

protected:
    void showEvent(QShowEvent* event) override;
};
