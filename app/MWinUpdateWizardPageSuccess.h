// The update wizard's final page once a verified installer is on disk.
#pragma once

#include "MWinUpdateWizardPage.h"

class MWinUpdateWizardPageSuccess : public MWinUpdateWizardPage
{
    Q_OBJECT

public:
    explicit MWinUpdateWizardPageSuccess(QWidget* parent);

    void initializePage() override;
    int nextId() const override { return -1; }

protected:
    void showEvent(QShowEvent* event) override;
};
