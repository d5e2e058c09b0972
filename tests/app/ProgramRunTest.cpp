// The program itself, started offscreen in a temporary home with a file argument and closed by
// script: its log, its settings and its first-run window.
#include "MCredentialStore.h"
#include "MainWindowShellSupport.h"
#include "TestPaths.h"

#include <QDirIterator>
#include <QProcessEnvironment>
#include <QSettings>
#include <gtest/gtest.h>

namespace {

QString findFile(const QString& root, const QString& name)
{
    QDirIterator it(root, {name}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

} // namespace

TEST(ProgramRunTest, RunsWithAFileArgumentAndEndsNormally)
{
    QTemporaryDir home;
    // An assignment to open, written by the window in this process: a heading only, since the
    // test topic exists in the test executables alone.
    QString assignment;
    {
        ShellWindow shell;
        applicationDocument().heading().title = CString("From the command line");
        assignment = home.filePath("Opened.wy-vq");
        ASSERT_TRUE(shell.window->saveFile(assignment));
    }
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.remove("XDG_CONFIG_HOME");
    environment.remove("XDG_DATA_HOME");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // No proxy lookup reaches outside: a custom proxy is chosen below.
    program.setProcessEnvironment(environment);
    {
        QSettings settings(home.filePath(".config/Quenby Software/Ondrel Geometry.conf"),
                           QSettings::NativeFormat);
        settings.setValue("Proxy/ProxyChoice", 0);
        // The weekly update check stays off: the run never reaches the maker's host.
        settings.setValue("Defaults/Auto check for updates", 0);
        // Nor does the start-up notifications check.
        settings.setValue("Defaults/ShowNotifications", 0);
    }
    program.start(besideTestExecutable(QStringLiteral(ONDREL_PROGRAM_RUN_CHILD)), {assignment});
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        FAIL() << "the program did not end";
    }
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(program.readAllStandardOutput().contains("maximised=1"));

    const QString log = findFile(home.path(), "debug.log");
    ASSERT_FALSE(log.isEmpty());
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QString(75, '-')));
    EXPECT_TRUE(text.contains("Ondrel Geometry - v2.52"));
    EXPECT_TRUE(text.contains("Proxy selection: None"));
    // Nothing used the network, so the TLS library was neither loaded nor logged.
    EXPECT_FALSE(text.contains("SSL"));
    EXPECT_TRUE(text.contains("Opening assignment passed as command line parameter"));
    EXPECT_TRUE(text.contains("Not checking for updates.  Option is off."));
    EXPECT_TRUE(text.contains("Not checking for notifications.  The option is off."));
    EXPECT_TRUE(text.contains("Program ending normally."));

    QSettings settings(home.filePath(".config/Quenby Software/Ondrel Geometry.conf"),
                       QSettings::NativeFormat);
    for (const char* key : {"mwGeometry", "mwState", "recentFiles", "zoom", "lastDir"})
        EXPECT_TRUE(settings.contains(key)) << key;
    EXPECT_EQ(settings.value("recentFiles").toStringList(), QStringList({assignment}));
}

TEST(ProgramRunTest, CustomProxyLineHidesThePassword)
{
    // The custom proxy's line as the start-up writes it; the credential store is the test's.
    MMemoryCredentialStore store;
    MCredentialStore* previous = MCredentialStore::install(&store);
    storeProxyPassword("hunter2");
    QTemporaryDir dir;
    const QString path = dir.filePath("debug.log");
    const CString saved = applicationRecord().m_logFile.path();
    applicationRecord().m_logFile.setPath(CString(path.toUtf8().constData()));
    logProxy(QNetworkProxy(QNetworkProxy::Socks5Proxy, "p", 1080, "u",
                           store.readPassword(MCredentialStore::proxyPasswordKey())));
    applicationRecord().m_logFile.setPath(saved);
    MCredentialStore::install(previous);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("Password: '***'"));
    EXPECT_FALSE(text.contains("hunter2"));
}
