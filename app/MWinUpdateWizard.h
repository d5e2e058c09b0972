// The "Software Update" wizard: checks for a newer version, downloads its installer into a fresh
// private folder, verifies it and hands its path back.
#pragma once

#include "MUpdateEnvironment.h"

#include <QPointer>
#include <QWizard>

#include <memory>

class MWinUpdateCheckTask;
class QTemporaryDir;

// Starts on the download page when given a check that found an update (where installers are
// supported; elsewhere on the page that offers the update web page), else on the check page.
// The installer path is set only after the written file passed verification.
class MWinUpdateWizard : public QWizard
{
    Q_OBJECT

public:
    enum PageId
    {
        CheckPage = 0,
        UpdateAvailablePage = 1,
        UpToDatePage = 2,
        DownloadPage = 3,
        CannotConnectPage = 4,
        SuccessPage = 5
    };

    MWinUpdateWizard(QWidget* parent, MWinUpdateCheckTask* task,
                     MUpdateEnvironment environment = MUpdateEnvironment::application());
    ~MWinUpdateWizard() override;

    // Empty unless the download succeeded and the installer passed verification.
    QString installerPath() const { return m_installerPath; }

    MWinUpdateCheckTask* task() const;
    void setTask(MWinUpdateCheckTask* task);

    // What sent the wizard to its failure page, for that page to tell.
    struct Failure
    {
        bool duringDownload = false;
        // MReplyReader::connectionFailed
        bool connection = false;
        // A short phrase: "Host not found", "Answer too large" ...
        QString reason;
    };
    const Failure& failure() const { return m_failure; }
    void setFailure(const Failure& failure) { m_failure = failure; }
    const MUpdateEnvironment& environment() const { return m_environment; }

    // A new private folder for the download, replacing (and removing) any earlier one; null when
    // none can be made. It stays on disk after the wizard only when an installer was accepted.
    QString makeDownloadFolder();
    void acceptInstaller(const QString& path);

public slots:
    void disableBackButton();

private:
    MUpdateEnvironment m_environment;
    QPointer<MWinUpdateCheckTask> m_task;
    QString m_installerPath;
    Failure m_failure;
    std::unique_ptr<QTemporaryDir> m_downloadFolder;
};
