// The update wizard's final page when the check or the download failed.
#pragma once

#include "MWinUpdateWizardPage.h"

class QLabel;

// Says what failed (the wizard's failure: the check or the download, and why) and what the
// teacher can do, then offers the edition's update web page, where the installer can be fetched by
// hand: "check our website for updates" when no update is known, "download the update in a web
// browser" when the check found one and only the download failed. Both links open that page.
class MWinUpdateWizardPageCannotConnect : public MWinUpdateWizardPage
{
    Q_OBJECT

public:
    explicit MWinUpdateWizardPageCannotConnect(QWidget* parent);

    void initializePage() override;
    int nextId() const override { return -1; }

public slots:
    void on_knowNothing_linkActivated(const QString& link);
    void on_updateAvailable_linkActivated(const QString& link);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void openUpdatePage();

    QLabel* m_reason = nullptr;
    QLabel* m_knowNothing = nullptr;
    QLabel* m_updateAvailable = nullptr;
};
