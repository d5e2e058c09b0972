// The application record's part in the online class service: making, configuring and starting
// its client.
#include "MApplicationRecord.h"

#include "ApplicationPreferences.h"
#include "MCredentialStore.h"
#include "MPlenartCourseSource.h"
#include "MPlenartInterface.h"
#include "MPlenartSettings.h"
#include "MPlenartSignInDlg.h"
#include "MPreferences.h"
#include "MainWindow.h"

#include <QSettings>

namespace {

// The client's token in the credential store in force, under the settings group and key it
// would have had.
class CredentialTokenStore : public MPlenartInterface::TokenStore
{
public:
    bool write(const QString& token) override
    {
        return MCredentialStore::current().writePassword(key(), token);
    }
    QString read() override { return MCredentialStore::current().readPassword(key()); }
    void remove() override { MCredentialStore::current().removePassword(key()); }

private:
    static QString key() { return QStringLiteral("Plenart/token"); }
};

CredentialTokenStore g_tokenStore;

} // namespace

MPlenartInterface& MApplicationRecord::plenartInterface()
{
    if (!m_plenartInterface) {
        m_plenartInterface = std::make_unique<MPlenartInterface>();
        MPlenartInterface& client = *m_plenartInterface;
        client.setPreferencesReader([] {
            const MPreferences& prefs = applicationPreferences();
            MPlenartInterface::Preferences read;
            read.rememberEmail = prefs.plenartRememberEmail != 0;
            read.autoSignOut = prefs.plenartAutoSignOut != 0;
            return read;
        });
        client.setSettingsFactory([] { return MPreferences::openNamedStore(); });
        client.setTokenStore(&g_tokenStore);
        // The course views of the posting dialogs reach the service through this client.
        MPlenartCourseSource::install(MPlenartCourseSource::overClient(client));
    }
    return *m_plenartInterface;
}

void MApplicationRecord::startPlenartInterface()
{
    MPlenartInterface& client = plenartInterface();
    const MPlenartSettings settings = MPlenartSettings::load();
    if (!MPlenartSettings::installSecrets(settings.secretsFile))
        m_logFile.add(MLogFile::Information,
                      CString("Online class service: no secrets file configured; sign-in and "
                              "posting are off."),
                      true);
    client.setApiHost(settings.apiHost);
    client.setNetworkManagerSource([this] { return networkManager(); });
    client.setIdentity({m_programInfo.appInfoJson(), m_programInfo.editionCode().toQString(),
                        m_programInfo.m_version.print(2).toQString()});
    client.setSignInPrompt([this](MPlenartInterface& signingIn, const QString& email) {
        MPlenartSignInDlg dialog(signingIn, m_mainWindow);
        dialog.setEmail(email);
        return dialog.exec() == QDialog::Accepted;
    });
    client.start();
}
