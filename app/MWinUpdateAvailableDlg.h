// The notice the weekly check shows when a newer version exists.
#pragma once

#include "MFixedSizeDialog.h"
#include "MUpdateEnvironment.h"

class QCheckBox;
class QLabel;

// "Update Now" accepts. However it closes, the notice writes "Auto check for updates" from its
// "Stop automatically checking for updates" box.
class MWinUpdateAvailableDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MWinUpdateAvailableDlg(
        QWidget* parent, MUpdateEnvironment environment = MUpdateEnvironment::application());
    ~MWinUpdateAvailableDlg() override;

    void setNewVersion(const QString& version);

public slots:
    void on_details_linkActivated(const QString& link);

private:
    MUpdateEnvironment m_environment;
    QLabel* m_newVersion = nullptr;
    QCheckBox* m_stopAutoChecks = nullptr;
};
