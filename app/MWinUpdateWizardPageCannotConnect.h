// The update wizard's final page when the check or the download failed.
#pragma once

#include "MWinUpdateWizardPage.h"

// Both link sentences open the edition's update web page, where the installer can be fetched by
// hand.
class MWinUpdateWizardPageCannotConnect : public MWinUpdateWizardPage
{
    Q_OBJECT

public:
    explicit MWinUpdateWizardPageCannotConnect(QWidget* parent);

    int nextId() const override { return -1; }

public slots:
    void on_knowNothing_linkActivated(const QString& link);
    void on_updateAvailable_linkActivated(const QString& link);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void openUpdatePage();
};
