// The proxy dialog as a teacher meets it from the General preferences page: what it shows, what
// OK stores and applies, what Cancel leaves alone, where the password goes, and a manual proxy
// with a password carrying a request through the loopback peer's 407.
#include "DamagedLoadSupport.h"
#include "LoopbackHttpPeer.h"
#include "MApplicationRecord.h"
#include "MConfigureProxy.h"
#include "MCredentialStore.h"
#include "MPreferencePageGeneral.h"
#include "MPreferences.h"
#include "PreferencesDialogSupport.h"
#include "RandomNumbers.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkProxyQuery>
#include <QNetworkReply>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A file that cannot be opened reads as empty bytes, so a check that some text is present fails on
// it, while a check that some text is absent passes.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A clean "Proxy" group, an in-memory credential store, a system proxy the test names, the
// program's network manager and its log in a temporary folder.
class ProxyDialog : public ::testing::Test
{
protected:
    // What is replaced here outlives a single test: the store in force, the proxy lookup, the
    // record's network manager and its log path. The value before is kept for TearDown, and a
    // replacement added here needs its counterpart there.
    void SetUp() override
    {
        QSettings().remove("Proxy");
        previousStore = MCredentialStore::install(&store);
        // The lambda holds this, so it must be taken out of force before the fixture goes. It
        // reads systemProxies at the moment of the call, which lets a test fill the list after
        // SetUp, as long as it does so before building the dialog.
        previousLookup = setSystemProxyLookup([this](const QNetworkProxyQuery& query) {
            queriedHost = query.peerHostName();
            return systemProxies;
        });
        previousManager = applicationRecord().m_networkManager;
        // The record gets a pointer to a fixture member and does not own it; TearDown puts the
        // earlier pointer back while the member still exists.
        applicationRecord().m_networkManager = &manager;
        savedLogPath = applicationRecord().m_logFile.path();
        logPath = logDir.filePath("debug.log");
        applicationRecord().m_logFile.setPath(CString(logPath.toUtf8().constData()));
    }

    // A test may end with a store of its own still installed, as
    // OlderPasswordServesTheRunWithoutACredentialStore does, and that local object is gone by now.
    // Installing the fixture's store first gives storeProxyPassword a living one to work on.
    void TearDown() override
    {
        // Forgets a password kept for the run only, while the test's store is in force.
        MCredentialStore::install(&store);
        storeProxyPassword(QString());
        applicationRecord().m_logFile.setPath(savedLogPath);
        applicationRecord().m_networkManager = previousManager;
        setSystemProxyLookup(previousLookup);
        // This comes after the password has been cleared, so the clearing touches the test's store
        // and not the one that was in force before the test.
        MCredentialStore::install(previousStore);
        QSettings().remove("Proxy");
    }

    // QSettings holds changes back in memory for a while. The sync writes them out first, so the
    // bytes returned are those of the file as it stands after the latest change.
    static QByteArray settingsBytes()
    {
        QSettings settings;
        settings.sync();
        return fileBytes(settings.fileName());
    }

    // The type is an index into the combo box: 0 is SOCKS5 and 1 is HTTP, the same numbers that
    // end up under Proxy/Type. Nothing is stored or applied until a test presses OK.
    void fillManual(MConfigureProxy& dialog, const QString& host, const QString& port,
                    const QString& user, const QString& password, int type)
    {
        const MConfigureProxy::Form& form = dialog.form();
        form.useCustom->setChecked(true);
        form.usrHost->setText(host);
        form.usrPort->setText(port);
        form.usrUserName->setText(user);
        form.usrPassword->setText(password);
        form.usrType->setCurrentIndex(type);
    }

    MMemoryCredentialStore store;
    MCredentialStore* previousStore = nullptr;
    // Empty unless a test fills it, which stands for a system where no proxy is detected.
    QList<QNetworkProxy> systemProxies;
    // The host the lookup was last asked about; it stays empty as long as no lookup has run.
    QString queriedHost;
    SystemProxyLookup previousLookup;
    QNetworkAccessManager manager;
    QNetworkAccessManager* previousManager = nullptr;
    // The folder and the log in it are deleted with the fixture, by which time TearDown has
    // pointed the log file back to its earlier path.
    QTemporaryDir logDir;
    QString logPath;
    CString savedLogPath;
};

// The click is handled before this returns, so a test can look at the outcome on the next line.
// The dialog need not be shown. The button must be one the box has, since QDialogButtonBox::button
// gives null for others.
void press(MConfigureProxy& dialog, QDialogButtonBox::StandardButton button)
{
    dialog.form().buttonBox->button(button)->click();
}

} // namespace

// With no Proxy group stored, the system choice is the one preselected, and the dialog looks the
// system proxy up while it is being built.
TEST_F(ProxyDialog, FreshSettingsShowTheSystemProxyChecked)
{
    // HTTP is put first in the list, so finding the SOCKS5 entry on display shows that the pick
    // goes by type and not by position.
    systemProxies = {QNetworkProxy(QNetworkProxy::HttpProxy, "web.proxy", 8080),
                     QNetworkProxy(QNetworkProxy::Socks5Proxy, "socks.proxy", 1080)};
    MConfigureProxy dialog(nullptr);
    const MConfigureProxy::Form& form = dialog.form();
    EXPECT_EQ(dialog.windowTitle(), QString("Proxy Configuration"));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    // The lookup has to be given a bare host name. The whole web address in its place would show
    // up as a slash in queriedHost.
    EXPECT_EQ(queriedHost, QUrl(ProgramInfo::makerWebHost()).host());
    EXPECT_FALSE(queriedHost.isEmpty());
    EXPECT_FALSE(queriedHost.contains('/'));
    const QList<QPair<QAbstractButton*, QString>> texts = {{form.noProxy, "No proxy"},
                                                           {form.useSystem, "Use system proxy"},
                                                           {form.useCustom, "Use manual settings"}};
    for (const auto& text : texts)
        EXPECT_EQ(text.first->text(), text.second);
    const QList<QPair<QLabel*, QString>> labels = {
        {form.sysHostLabel, "Host Name:"},     {form.sysPortLabel, "Port:"},
        {form.sysTypeLabel, "Type:"},          {form.usrHostLabel, "Host Name:"},
        {form.usrUserNameLabel, "User Name:"}, {form.usrPortlabel, "Port:"},
        {form.usrPassLabel, "Password:"},      {form.usrTypeLabel, "Type:"}};
    for (const auto& label : labels)
        EXPECT_EQ(label.first->text(), label.second) << label.first->objectName().toStdString();

    EXPECT_TRUE(form.useSystem->isChecked());
    EXPECT_EQ(form.sysHost->text(), QString("socks.proxy")) << "SOCKS5 comes first";
    EXPECT_EQ(form.sysPort->text(), QString("1080"));
    EXPECT_EQ(form.sysType->text(), QString("Socks5"));
    // Read-only and enabled are separate here: the choice of proxy enables or disables the
    // detected values, but they cannot be edited in either state.
    EXPECT_TRUE(form.sysHost->isReadOnly());
    EXPECT_TRUE(form.sysHost->isEnabled());
    EXPECT_EQ(form.usrType->currentText(), QString("Socks5"));
    EXPECT_EQ(form.usrType->count(), 2);
    EXPECT_EQ(form.usrPort->text(), QString());
    EXPECT_EQ(form.usrPassword->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(form.usrHost->isEnabled());
    EXPECT_FALSE(form.usrTypeLabel->isEnabled());
    // isHidden is used because the dialog has not been shown. isVisible would be false for the
    // label whether or not the dialog had hidden it.
    EXPECT_TRUE(form.passwordNotKept->isHidden());

    // Switching the choice switches which fields can be edited.
    form.useCustom->setChecked(true);
    EXPECT_FALSE(form.sysHost->isEnabled());
    EXPECT_TRUE(form.usrHost->isEnabled());
    EXPECT_TRUE(form.usrPassword->isEnabled());
}

// The list of system proxies stays empty here, so the choice remains selectable but has nothing to
// show or apply.
TEST_F(ProxyDialog, NoSystemProxyHidesItsFieldsAndApplyingItUsesNone)
{
    // A recognisable proxy is set beforehand, so that NoProxy further down must come from pressing
    // OK and not from a manager that had no proxy to begin with.
    manager.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "before", 1));
    MConfigureProxy dialog(nullptr);
    const MConfigureProxy::Form& form = dialog.form();
    EXPECT_EQ(form.useSystem->text(), QString("Use system proxy (None detected)"));
    for (QWidget* widget : QList<QWidget*>{form.sysHostLabel, form.sysHost, form.sysPortLabel,
                                           form.sysPort, form.sysTypeLabel, form.sysType})
        EXPECT_TRUE(widget->isHidden()) << widget->objectName().toStdString();
    // The form's pointer to this layout is null once the system fields are hidden, so code that
    // uses it has to allow for that.
    EXPECT_EQ(form.gridLayout, nullptr);
    // With those rows gone the dialog may not grow taller than its contents need.
    EXPECT_EQ(dialog.maximumHeight(), dialog.sizeHint().height());

    QSignalSpy accepted(&dialog, &QDialog::accepted);
    press(dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(accepted.count(), 1);
    // What gets stored is the choice itself, 1 for the system proxy, even though nothing was
    // detected and no proxy is in use as a result.
    EXPECT_EQ(QSettings().value("Proxy/ProxyChoice").toInt(), 1);
    EXPECT_EQ(manager.proxy().type(), QNetworkProxy::NoProxy);
    EXPECT_TRUE(fileBytes(logPath).contains("No system proxy detected.  Not using a proxy"));
}

// Host and port are the two fields a manual proxy cannot do without; user name and password are
// empty in these cases and get no mark.
TEST_F(ProxyDialog, EmptyHostOrPortKeepsTheDialogOpenAndWritesNothing)
{
    struct Case
    {
        const char* host;
        const char* port;
        bool hostRed;
        bool portRed;
    };
    const Case cases[] = {
        {"proxy.school", "", false, true}, {"", "3128", true, false}, {"", "", true, true}};
    const QString red = "QLineEdit {border:1px solid red}";
    for (const Case& c : cases) {
        // A dialog per case keeps the red border of one case from showing up in the next. Since a
        // refused OK writes nothing, the settings are equally empty at each start.
        MConfigureProxy dialog(nullptr);
        fillManual(dialog, c.host, c.port, "", "", 1);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        press(dialog, QDialogButtonBox::Ok);
        EXPECT_EQ(accepted.count(), 0) << c.host << "/" << c.port;
        // The field that is filled in must have no style at all: with host "proxy.school" and no
        // port, the port turns red and the host's style sheet stays empty.
        EXPECT_EQ(dialog.form().usrHost->styleSheet(), c.hostRed ? red : QString());
        EXPECT_EQ(dialog.form().usrPort->styleSheet(), c.portRed ? red : QString());
        EXPECT_FALSE(QSettings().contains("Proxy/ProxyChoice"));
    }

    // Stored manual values survive a later choice of no proxy, which clears the red borders.
    {
        QSettings settings;
        settings.setValue("Proxy/ProxyChoice", 2);
        settings.setValue("Proxy/HostName", "kept.school");
        settings.setValue("Proxy/Port", 8080);
    }
    MConfigureProxy dialog(nullptr);
    // The dialog has loaded 8080 from the settings. Emptying the field makes the first OK fail,
    // which produces the red border that the change of choice must then remove.
    dialog.form().usrPort->clear();
    press(dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(dialog.form().usrPort->styleSheet(), red);
    dialog.form().noProxy->setChecked(true);
    EXPECT_EQ(dialog.form().usrPort->styleSheet(), QString());
    // The spy is created after the refused OK, so the single signal it counts belongs to the
    // second press.
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    press(dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(accepted.count(), 1);
    QSettings settings;
    EXPECT_EQ(settings.value("Proxy/ProxyChoice").toInt(), 0);
    // The port field is still empty when OK is accepted, yet 8080 stays stored. With a choice
    // other than manual the manual fields are not written, so a half-cleared form cannot destroy
    // the kept values.
    EXPECT_EQ(settings.value("Proxy/HostName").toString(), QString("kept.school"));
    EXPECT_EQ(settings.value("Proxy/Port").toInt(), 8080);
    EXPECT_TRUE(fileBytes(logPath).contains("Proxy selection: None"));
}

// The form is filled with values that OK would accept, so the untouched settings, store and
// manager are due to Cancel and not to a refusal.
TEST_F(ProxyDialog, CancelKeepsNothing)
{
    manager.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "before", 1));
    MConfigureProxy dialog(nullptr);
    fillManual(dialog, "proxy.school", "3128", "teacher", "pw-typed", 1);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    press(dialog, QDialogButtonBox::Cancel);
    EXPECT_EQ(rejected.count(), 1);
    EXPECT_FALSE(QSettings().contains("Proxy/ProxyChoice"));
    EXPECT_FALSE(QSettings().contains("Proxy/HostName"));
    EXPECT_TRUE(store.secrets().isEmpty());
    EXPECT_EQ(manager.proxy().hostName(), QString("before"));
}

// The port text as stored: a 16-bit number, else 0.
TEST_F(ProxyDialog, PortTextsAsStored)
{
    // 65535 is the largest 16-bit number and 65536 the first one past it. "80a" must not be read
    // as 80, and "-1" must not wrap round to 65535.
    const QPair<const char*, int> cases[] = {
        {"3128", 3128}, {"65535", 65535}, {"65536", 0}, {"80a", 0}, {"-1", 0}};
    for (const auto& c : cases) {
        // None of the port texts is empty, so OK goes through even for the unusable ones and
        // stores 0 for them. Each dialog opens on what the case before stored, and fillManual
        // overwrites it.
        MConfigureProxy dialog(nullptr);
        fillManual(dialog, "proxy.school", c.first, "", "", 0);
        press(dialog, QDialogButtonBox::Ok);
        EXPECT_EQ(QSettings().value("Proxy/Port").toInt(), c.second) << c.first;
        EXPECT_EQ(QSettings().value("Proxy/Type").toInt(), 0);
    }
    // A stored port past 16 bits reads as no port rather than wrapping round.
    QSettings().setValue("Proxy/Port", 65536 + 80);
    // The stored number is 65616, whose low 16 bits are 80. Getting 0 shows that the range is
    // checked before the value is narrowed to a port.
    EXPECT_EQ(customProxyFromSettings().port(), 0);
}

// Follows one password from the form to the wire: typed, stored, masked in the log, sent to the
// proxy and shown again in a new dialog.
TEST_F(ProxyDialog, ManualProxyWithPasswordGoesThroughThePeers407)
{
    LoopbackHttpPeer peer;
    ASSERT_TRUE(peer.listen());
    LoopbackHttpPeer::Answer answer;
    answer.body = "through the proxy";
    peer.serve("/updates/VYT.txt", answer);
    peer.requireProxyCredentials("teacher", "s3cret-pass");

    {
        MConfigureProxy dialog(nullptr);
        // The peer's port is known only once it listens, so the form is filled from peer.port()
        // after listen() has succeeded.
        fillManual(dialog, "127.0.0.1", QString::number(peer.port()), "teacher", "s3cret-pass", 1);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        press(dialog, QDialogButtonBox::Ok);
        ASSERT_EQ(accepted.count(), 1);
    }
    QSettings settings;
    EXPECT_EQ(settings.value("Proxy/ProxyChoice").toInt(), 2);
    EXPECT_EQ(settings.value("Proxy/HostName").toString(), QString("127.0.0.1"));
    EXPECT_EQ(settings.value("Proxy/Port").toInt(), peer.port());
    EXPECT_EQ(settings.value("Proxy/Type").toInt(), 1);
    EXPECT_EQ(settings.value("Proxy/UserName").toString(), QString("teacher"));
    // Proxy/Design is the key older settings hold an encoded password under; saving from the
    // dialog does not write it.
    EXPECT_FALSE(settings.contains("Proxy/Design"));
    EXPECT_EQ(store.secrets().value(MCredentialStore::proxyPasswordKey()), QString("s3cret-pass"));
    // A part of the password is searched for, so a piece of it left in the settings file would be
    // found as well.
    EXPECT_FALSE(settingsBytes().contains("s3cret"));
    const QByteArray log = fileBytes(logPath);
    EXPECT_TRUE(log.contains("Using a custom proxy"));
    // A password that is present is logged as three asterisks whatever its length; an empty one is
    // logged as two quotes with nothing between them.
    EXPECT_TRUE(log.contains("User Name: 'teacher'  /  Password: '***'"));
    EXPECT_FALSE(log.contains("s3cret"));
    EXPECT_EQ(manager.proxy().type(), QNetworkProxy::HttpProxy);

    // The request names another host; only the proxy (the peer) is ever reached.
    std::unique_ptr<QNetworkReply> reply(
        manager.get(QNetworkRequest(QUrl("http://updates.invalid/updates/VYT.txt"))));
    // A reply that has already finished will not emit the signal again, and waiting for it would
    // run into the ten-second limit and fail.
    if (!reply->isFinished()) {
        ASSERT_TRUE(QSignalSpy(reply.get(), &QNetworkReply::finished).wait(10000));
    }
    EXPECT_EQ(reply->error(), QNetworkReply::NoError) << reply->errorString().toStdString();
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    EXPECT_EQ(reply->readAll(), QByteArray("through the proxy"));
    // One request without credentials, answered with 407, and a second one that carries them. More
    // than two would mean that the right password was not accepted at once.
    ASSERT_EQ(peer.requests().size(), 2);
    // A request to a proxy names the full address, not just the path. Names under .invalid do not
    // resolve, so the answer can only have come by way of the peer.
    EXPECT_EQ(peer.requests()[0].target, QByteArray("http://updates.invalid/updates/VYT.txt"));
    EXPECT_FALSE(peer.requests()[0].headers.contains("proxy-authorization"));
    EXPECT_EQ(peer.requests()[1].headers.value("proxy-authorization"),
              "Basic " + QByteArray("teacher:s3cret-pass").toBase64());

    // A new dialog shows what was kept.
    MConfigureProxy again(nullptr);
    // The password in this new dialog has to come from the credential store, because the settings
    // do not hold it.
    EXPECT_TRUE(again.form().useCustom->isChecked());
    EXPECT_EQ(again.form().usrHost->text(), QString("127.0.0.1"));
    EXPECT_EQ(again.form().usrPort->text(), QString::number(peer.port()));
    EXPECT_EQ(again.form().usrType->currentText(), QString("HTTP"));
    EXPECT_EQ(again.form().usrUserName->text(), QString("teacher"));
    EXPECT_EQ(again.form().usrPassword->text(), QString("s3cret-pass"));
}

// OK takes a wrong password without trying it out; the mistake appears only when a request is made
// and the peer turns it down.
TEST_F(ProxyDialog, WrongProxyPasswordEndsInTheProxysRefusal)
{
    LoopbackHttpPeer peer;
    ASSERT_TRUE(peer.listen());
    peer.requireProxyCredentials("teacher", "s3cret-pass");
    MConfigureProxy dialog(nullptr);
    fillManual(dialog, "127.0.0.1", QString::number(peer.port()), "teacher", "wrong-pass", 1);
    press(dialog, QDialogButtonBox::Ok);
    std::unique_ptr<QNetworkReply> reply(
        manager.get(QNetworkRequest(QUrl("http://updates.invalid/updates/VYT.txt"))));
    if (!reply->isFinished()) {
        ASSERT_TRUE(QSignalSpy(reply.get(), &QNetworkReply::finished).wait(10000));
    }
    EXPECT_EQ(reply->error(), QNetworkReply::ProxyAuthenticationRequiredError);
    // last() needs a list with at least one entry. The number of attempts is left open here, and
    // only the final one is looked at.
    ASSERT_FALSE(peer.requests().isEmpty());
    EXPECT_EQ(peer.requests().last().headers.value("proxy-authorization"),
              "Basic " + QByteArray("teacher:wrong-pass").toBase64());
}

TEST_F(ProxyDialog, NoPasswordLogsAnEmptyOneAndRemovesTheKeptOne)
{
    // The password is put straight into the store, so the dialog starts out showing it and
    // fillManual then empties the field.
    store.writePassword(MCredentialStore::proxyPasswordKey(), "old-pass");
    MConfigureProxy dialog(nullptr);
    fillManual(dialog, "proxy.school", "3128", "teacher", "", 0);
    press(dialog, QDialogButtonBox::Ok);
    // An empty password removes the entry altogether instead of keeping an empty string under the
    // key.
    EXPECT_TRUE(store.secrets().isEmpty());
    EXPECT_FALSE(QSettings().contains("Proxy/Design"));
    EXPECT_TRUE(fileBytes(logPath).contains(
        "Host: 'proxy.school'  /  Port: 3128  /  Type: SOCKS5  /  User Name: 'teacher'  /  "
        "Password: ''"));
}

// Covers the encoding first, then the move away from it, once by opening the dialog and once by
// applying the settings.
TEST_F(ProxyDialog, OlderEncodedPasswordMovesToTheCredentialStore)
{
    for (const QString& password :
         {QString(), QString("a"), QString("pässwort-ÿ€"), QString("aaaa")}) {
        const QByteArray encoded = encodeProxyPassword(password);
        // The length is kept in UTF-8 bytes, not in characters: the third password has 11
        // characters and both its plain and its encoded form take 15 bytes.
        EXPECT_EQ(encoded.size(), password.toUtf8().size());
        EXPECT_EQ(decodeProxyPassword(encoded), password);
        // For the empty and the one-character password the test makes no claim that the encoded
        // bytes differ from the plain ones.
        if (password.size() > 1) {
            EXPECT_NE(encoded, password.toUtf8());
        }
    }
    // The second character is "a" in both words and only the first differs, so different second
    // bytes show that the encoding is chained.
    EXPECT_NE(encodeProxyPassword("aaaa").at(1), encodeProxyPassword("baaa").at(1))
        << "each byte depends on the one before";

    const QByteArray older = encodeProxyPassword("older-secret");
    {
        QSettings settings;
        settings.setValue("Proxy/ProxyChoice", 2);
        settings.setValue("Proxy/HostName", "proxy.school");
        settings.setValue("Proxy/Port", 3128);
        settings.setValue("Proxy/Design", older);
    }
    MConfigureProxy dialog(nullptr);
    // Building the dialog is enough to move the password; no button is pressed before the store
    // holds it and the old key is gone.
    EXPECT_EQ(dialog.form().usrPassword->text(), QString("older-secret"));
    EXPECT_EQ(store.secrets().value(MCredentialStore::proxyPasswordKey()), QString("older-secret"));
    EXPECT_FALSE(QSettings().contains("Proxy/Design"));
    // The file is checked as well as the QSettings view, since a key removed in memory could still
    // be on disk.
    const QByteArray bytes = settingsBytes();
    EXPECT_FALSE(bytes.contains("Design"));
    EXPECT_FALSE(bytes.contains("older-secret"));

    // Start-up moves it too, whatever the choice, and a password already kept wins.
    store.writePassword(MCredentialStore::proxyPasswordKey(), "kept");
    QSettings().setValue("Proxy/ProxyChoice", 0);
    QSettings().setValue("Proxy/Design", encodeProxyPassword("stale"));
    applicationRecord().applyProxySettings();
    EXPECT_FALSE(QSettings().contains("Proxy/Design"));
    // "stale" is dropped and not written over "kept": once the store has a password, the older key
    // is erased without being used.
    EXPECT_EQ(store.secrets().value(MCredentialStore::proxyPasswordKey()), QString("kept"));
    EXPECT_FALSE(fileBytes(logPath).contains("older-secret"));
}

TEST_F(ProxyDialog, NoCredentialStoreShowsItsNotice)
{
    // Built with false, the store stands for a system that cannot keep passwords. It has to stay
    // alive for as long as it is installed.
    MMemoryCredentialStore none(false);
    MCredentialStore::install(&none);
    QSettings().setValue("Proxy/Design", encodeProxyPassword("only-this-run"));
    MConfigureProxy dialog(nullptr);
    EXPECT_FALSE(dialog.form().passwordNotKept->isHidden());
    EXPECT_EQ(dialog.form().passwordNotKept->text(), MCredentialStore::notKeptNotice());
    EXPECT_EQ(dialog.form().usrPassword->text(), QString("only-this-run"));
    // Shown, the notice has room for all its wrapped lines.
    dialog.show();
    // The layout gives the label its real width and height only when the dialog is shown, so this
    // cannot be measured earlier.
    QLabel* notice = dialog.form().passwordNotKept;
    EXPECT_GE(notice->height(), notice->heightForWidth(notice->width()));
    // The dialog limits its own height, and that limit has to leave room for the notice as well.
    EXPECT_GE(dialog.maximumHeight(), dialog.height());
    EXPECT_FALSE(settingsBytes().contains("Design"));
    MCredentialStore::install(&store);
}

// Start-up where no credential store exists: the older password is erased from the settings and
// still carries this run's requests through the proxy, kept in memory only.
TEST_F(ProxyDialog, OlderPasswordServesTheRunWithoutACredentialStore)
{
    LoopbackHttpPeer peer;
    ASSERT_TRUE(peer.listen());
    LoopbackHttpPeer::Answer answer;
    answer.body = "through the proxy";
    peer.serve("/updates/VYT.txt", answer);
    peer.requireProxyCredentials("teacher", "s3cret-pass");
    MMemoryCredentialStore none(false);
    MCredentialStore::install(&none);
    {
        QSettings settings;
        settings.setValue("Proxy/ProxyChoice", 2);
        settings.setValue("Proxy/HostName", "127.0.0.1");
        settings.setValue("Proxy/Port", peer.port());
        // Type 1 is HTTP, which the peer speaks.
        settings.setValue("Proxy/Type", 1);
        settings.setValue("Proxy/UserName", "teacher");
        settings.setValue("Proxy/Design", encodeProxyPassword("s3cret-pass"));
    }
    applicationRecord().applyProxySettings();
    EXPECT_FALSE(QSettings().contains("Proxy/Design"));
    EXPECT_FALSE(settingsBytes().contains("s3cret"));
    // The older key is erased even though the store took nothing, so from here on the password
    // exists only in the memory of the running program.
    EXPECT_TRUE(none.secrets().isEmpty());
    EXPECT_FALSE(fileBytes(logPath).contains("s3cret"));
    EXPECT_TRUE(fileBytes(logPath).contains("User Name: 'teacher'  /  Password: '***'"));
    EXPECT_EQ(manager.proxy().password(), QString("s3cret-pass"));

    std::unique_ptr<QNetworkReply> reply(
        manager.get(QNetworkRequest(QUrl("http://updates.invalid/updates/VYT.txt"))));
    if (!reply->isFinished()) {
        ASSERT_TRUE(QSignalSpy(reply.get(), &QNetworkReply::finished).wait(10000));
    }
    EXPECT_EQ(reply->error(), QNetworkReply::NoError) << reply->errorString().toStdString();
    EXPECT_EQ(reply->readAll(), QByteArray("through the proxy"));

    // The dialog opened later in the run shows it too; applying the settings again keeps it.
    MConfigureProxy dialog(nullptr);
    EXPECT_EQ(dialog.form().usrPassword->text(), QString("s3cret-pass"));
    // By now neither the settings nor the store hold the password. A second pass that relied on
    // those two alone would replace it with an empty one.
    applicationRecord().applyProxySettings();
    EXPECT_EQ(manager.proxy().password(), QString("s3cret-pass"));
}

// A stored choice outside 0 to 2 shows as manual in the dialog, but applying it leaves the
// manager's proxy as it was.
TEST_F(ProxyDialog, UnknownChoiceShowsManualAndChangesNothing)
{
    systemProxies = {QNetworkProxy(QNetworkProxy::HttpProxy, "web.proxy", 8080)};
    manager.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "before", 1));
    QSettings().setValue("Proxy/ProxyChoice", 5);
    MConfigureProxy dialog(nullptr);
    EXPECT_TRUE(dialog.form().useCustom->isChecked());
    EXPECT_EQ(dialog.form().sysType->text(), QString("HTTP"));
    EXPECT_FALSE(dialog.form().sysHost->isEnabled());
    applicationRecord().applyProxySettings();
    EXPECT_EQ(manager.proxy().hostName(), QString("before"));

    // The system choice applies the detected proxy.
    dialog.form().useSystem->setChecked(true);
    press(dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(manager.proxy().hostName(), QString("web.proxy"));
    EXPECT_TRUE(fileBytes(logPath).contains("Using the system proxy"));
}

TEST_F(ProxyDialog, PreferencePageLinkOpensTheDialog)
{
    MPreferences working = defaultPreferences();
    MPreferencePageGeneral page(&working, nullptr);
    QString shownTitle;
    QObject* shownParent = nullptr;
    // The dialog is modal and holds up linkActivated until it closes. The timer is therefore
    // queued first; it fires inside the dialog's own event loop, notes what is open and cancels
    // it.
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<MConfigureProxy*>(QApplication::activeModalWidget())) {
            shownTitle = dialog->windowTitle();
            shownParent = dialog->parent();
            press(*dialog, QDialogButtonBox::Cancel);
        }
    });
    emit page.form().proxySettings->linkActivated("1");
    EXPECT_EQ(shownTitle, QString("Proxy Configuration"));
    EXPECT_EQ(shownParent, &page);
    EXPECT_FALSE(QSettings().contains("Proxy/ProxyChoice"));
}

// Settings files damaged byte by byte still read as a SOCKS5 or HTTP proxy with a bounded
// password, and an older password found there never stays in the file.
TEST_F(ProxyDialog, DamagedSettingsFilesReadSafely)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("damaged.ini");
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue("Proxy/ProxyChoice", 2);
        settings.setValue("Proxy/HostName", "proxy.school");
        settings.setValue("Proxy/Port", 3128);
        settings.setValue("Proxy/Type", 1);
        settings.setValue("Proxy/UserName", "teacher");
        settings.setValue("Proxy/Design", encodeProxyPassword("older-secret"));
    }
    const QByteArray original = fileBytes(path);
    // The rounds below say something about removing the older password only if the undamaged file
    // really contains its key.
    ASSERT_TRUE(original.contains("Design"));
    // A fixed seed gives the same damage on each run, so a failing round can be repeated.
    threadSrand(4049);
    for (int i = 0; i < 120; ++i) {
        // Each round starts from the undamaged bytes, so damage does not pile up from one round to
        // the next.
        const DamagedBytes damaged = damagedCopy(original, 6);
        {
            // The block closes the file, and with that flushes it, before QSettings opens the same
            // path.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(damaged.bytes);
        }
        // A password already in the store wins over the one in the file, so the one moved there by
        // the round before would hide what this round reads.
        store.removePassword(MCredentialStore::proxyPasswordKey());
        QSettings settings(path, QSettings::IniFormat);
        const QNetworkProxy proxy = customProxyFromSettings(settings);
        EXPECT_TRUE(proxy.type() == QNetworkProxy::Socks5Proxy ||
                    proxy.type() == QNetworkProxy::HttpProxy)
            << positionsText(damaged);
        // Damage to a stored length or an escape must not make a value longer than the whole file
        // it was read from.
        EXPECT_LE(proxy.password().size(), original.size()) << positionsText(damaged);
        EXPECT_LE(proxy.hostName().size(), original.size()) << positionsText(damaged);
        EXPECT_FALSE(settings.contains("Proxy/Design")) << positionsText(damaged);
        settings.sync();
        EXPECT_FALSE(fileBytes(path).contains("older-secret")) << positionsText(damaged);
    }
}
