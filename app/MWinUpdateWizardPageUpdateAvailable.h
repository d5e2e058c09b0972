// The update wizard's page naming the newer version and the running one.
#pragma once

#include "MWinUpdateWizardPage.h"

class QLabel;

// Next reads "Download". Where installers are not supported this page is the last: its button
// opens the update web page instead of downloading anything.
class MWinUpdateWizardPageUpdateAvailable : public MWinUpdateWizardPage
{
    Q_OBJECT

public:
    explicit MWinUpdateWizardPageUpdateAvailable(QWidget* parent);

    void initializePage() override;
    int nextId() const override;
    bool validatePage() override;

public slots:
    void on_details_linkActivated(const QString& link);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool downloadsHere() const;

    QLabel* m_newVersion = nullptr;
    QLabel* m_currentVersion = nullptr;
};
