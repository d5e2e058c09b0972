// Start-up and close of the program on its window: the command-line file, the first run, the
// close that asks, writes the window's keys and ends the log; the proxy password's keeping.
#include "MainWindowShellSupport.h"

#include "GreekKeywordList.h"
#include "MCredentialStore.h"
#include "MScreenAssignment.h"
#include "MScreenPage.h"
#include "StartupGlobals.h"

#include <QCloseEvent>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QTextStream>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The application log writes to a file of the test's own for the scope.
struct LogScope
{
    explicit LogScope(const QString& path) : saved(applicationRecord().m_logFile.path())
    {
        applicationRecord().m_logFile.setPath(CString(path.toUtf8().constData()));
    }
    ~LogScope() { applicationRecord().m_logFile.setPath(saved); }
    CString saved;
};

const QStringList kWindowKeys = {"mwGeometry",  "mwState", "dwSplitterGeometry", "dwSplitterState",
                                 "recentFiles", "zoom",    "topicOrder",         "lastDir"};

} // namespace

TEST(StartupShutdownTest, FirstRunOpensTheCommandLineFileAndCloseWritesTheKeys)
{
    ShellWindow shell;
    const QString log = shell.path("debug.log");
    LogScope logScope(log);
    QSettings().clear();
    shell.addSets(2);
    const QString file = shell.path("Start.wy-vq");
    ASSERT_TRUE(shell.window->saveFile(file));
    shell.prompter.answers = {QMessageBox::No};
    shell.window->on_actionNew_triggered();
    QSettings().clear();

    shell.window->loadSettings();
    EXPECT_TRUE(shell.window->maximiseOnShow());
    EXPECT_EQ(shell.window->zoomCombo()->currentData().toInt(), 100);
    shell.window->openCommandLineFile({"program", file, "ignored.wy-vq"});
    EXPECT_EQ(shell.window->currentFile(), file);
    EXPECT_EQ(applicationDocument().sets().count(), 2);
    EXPECT_TRUE(readAll(log).contains("Opening assignment passed as command line parameter"));

    // Modified and Cancel: the window stays and nothing of the close is written.
    shell.addSets(1);
    shell.prompter.answers = {QMessageBox::Cancel};
    QCloseEvent refused;
    QCoreApplication::sendEvent(shell.window.get(), &refused);
    EXPECT_FALSE(refused.isAccepted());
    EXPECT_FALSE(QSettings().contains("mwGeometry"));
    EXPECT_FALSE(readAll(log).contains("Program ending normally."));

    shell.prompter.answers = {QMessageBox::No};
    QCloseEvent accepted;
    QCoreApplication::sendEvent(shell.window.get(), &accepted);
    EXPECT_TRUE(accepted.isAccepted());
    QSettings settings;
    for (const QString& key : kWindowKeys)
        EXPECT_TRUE(settings.contains(key)) << key.toStdString();
    EXPECT_EQ(settings.value("recentFiles").toStringList(), QStringList({file}));
    EXPECT_TRUE(readAll(log).contains("Program ending normally."));
    EXPECT_EQ(applicationDocument().sets().count(), 0);

    // The next run is no first run and takes a stored zoom that matches an item.
    settings.setValue("zoom", 150);
    settings.sync();
    ShellWindow next;
    next.window->loadSettings();
    EXPECT_FALSE(next.window->maximiseOnShow());
    EXPECT_EQ(next.window->zoomCombo()->currentText(), "150%");
    QSettings().clear();
}

TEST(StartupShutdownTest, EmptyArgumentOpensNothingAndLogsNothing)
{
    ShellWindow shell;
    const QString log = shell.path("debug.log");
    LogScope logScope(log);
    shell.window->openCommandLineFile({"program", ""});
    shell.window->openCommandLineFile({"program"});
    EXPECT_EQ(shell.window->currentFile(), QString());
    EXPECT_FALSE(readAll(log).contains("Opening assignment"));
}

TEST(StartupShutdownTest, ProxyPasswordStaysOutOfTheSettingsAndTheLog)
{
    QTemporaryDir dir;
    MMemoryCredentialStore store;
    MCredentialStore* previous = MCredentialStore::install(&store);
    const QString settingsPath = dir.filePath("settings.ini");
    {
        QSettings settings(settingsPath, QSettings::IniFormat);
        settings.setValue("Proxy/ProxyChoice", 2);
        settings.setValue("Proxy/HostName", "proxy.example");
        settings.setValue("Proxy/Port", 3128);
        settings.setValue("Proxy/Type", 5);
        settings.setValue("Proxy/UserName", "teacher");
        ASSERT_TRUE(storeProxyPassword("s3cret-pass"));
        const QNetworkProxy proxy = customProxyFromSettings(settings);
        EXPECT_EQ(proxy.type(), QNetworkProxy::HttpProxy);
        EXPECT_EQ(proxy.port(), 3128);
        EXPECT_EQ(proxy.password(), "s3cret-pass");
        EXPECT_EQ(proxyLogLine(proxy),
                  "Host: 'proxy.example'  /  Port: 3128  /  Type: HTTP  /  User Name: 'teacher'  "
                  "/  Password: '***'");
        settings.setValue("Proxy/Type", 0);
        EXPECT_EQ(customProxyFromSettings(settings).type(), QNetworkProxy::Socks5Proxy);
        settings.sync();
    }
    EXPECT_FALSE(readAll(settingsPath).contains("s3cret"));
    EXPECT_EQ(proxyLogLine(QNetworkProxy(QNetworkProxy::HttpProxy, "h", 1, "u", "")),
              "Host: 'h'  /  Port: 1  /  Type: HTTP  /  User Name: 'u'  /  Password: ''");

    // No credential store: the password is not kept past this run (it serves this one from
    // memory, never from the settings), and the dialog has its notice to show.
    MMemoryCredentialStore none(false);
    MCredentialStore::install(&none);
    EXPECT_FALSE(storeProxyPassword("other"));
    QSettings settings(settingsPath, QSettings::IniFormat);
    EXPECT_EQ(customProxyFromSettings(settings).password(), QString("other"));
    settings.sync();
    EXPECT_FALSE(readAll(settingsPath).contains("other"));
    EXPECT_FALSE(MCredentialStore::notKeptNotice().isEmpty());
    EXPECT_TRUE(storeProxyPassword(QString()));
    EXPECT_EQ(customProxyFromSettings(settings).password(), QString());
    MCredentialStore::install(previous);
}

TEST(StartupShutdownTest, SystemProxyPrefersSocksAndLogPathGetsOneSlash)
{
    const QNetworkProxy http(QNetworkProxy::HttpProxy, "http.example", 80);
    const QNetworkProxy socks(QNetworkProxy::Socks5Proxy, "socks.example", 1080);
    EXPECT_EQ(preferredProxy({http, socks}).hostName(), "socks.example");
    EXPECT_EQ(preferredProxy({http}).hostName(), "http.example");
    EXPECT_EQ(preferredProxy({}).type(), QNetworkProxy::NoProxy);
    EXPECT_EQ(MApplicationRecord::logPathIn("/data/app/"), "/data/app/debug.log");
    EXPECT_EQ(MApplicationRecord::logPathIn("/data/app"), "/data/app/debug.log");
}

// Start-up fills the Greek keyword list once: sorted, each name once, LaTeX and AsciiMath names.
TEST(StartupShutdownTest, GreekKeywordListIsBuiltSortedAndOnce)
{
    buildGreekKeywordList();
    const QStringList first = greekKeywords();
    buildGreekKeywordList();
    EXPECT_EQ(greekKeywords(), first);
    ASSERT_FALSE(first.isEmpty());
    QStringList sorted = first;
    std::sort(sorted.begin(), sorted.end());
    sorted.removeDuplicates();
    EXPECT_EQ(first, sorted);
    for (const char* name : {"alpha", "Omega", "omicron", "varsigma", "lamda", "epsi"})
        EXPECT_TRUE(first.contains(QLatin1String(name))) << name;
}

TEST(StartupShutdownTest, TheTlsVersionsAreLoggedOnceWhenTheNetworkIsFirstUsed)
{
    QTemporaryDir dir;
    const QString log = dir.filePath("debug.log");
    LogScope logScope(log);
    applicationRecord().m_sslVersionsLogged = false;
    QNetworkAccessManager* manager = applicationRecord().networkManager();
    EXPECT_EQ(manager, applicationRecord().m_networkManager);
    EXPECT_EQ(applicationRecord().networkManager(), manager);
    const QString text = readAll(log);
    // Either the two version lines or the one warning, and only once.
    if (text.contains("SSL is not supported")) {
        EXPECT_EQ(text.count("SSL is not supported"), 1);
    } else {
        EXPECT_EQ(text.count("Using SSL library = "), 1);
        EXPECT_EQ(text.count("Qt SSL built with = "), 1);
    }
}

TEST(StartupShutdownTest, TheEmptyPageIsPaintedWhenTheWindowFirstShowsIt)
{
    ShellWindow shell;
    MScreenAssignment* view = shell.window->assignmentView();
    ASSERT_NE(view, nullptr);
    ASSERT_GE(view->pageWidgetCount(), 1);
    // Building the window paints nothing of the page.
    EXPECT_FALSE(view->pageWidget(1)->imageIsCurrent());
    shell.window->show();
    const QImage shown = shell.window->grab().toImage();
    EXPECT_FALSE(shown.isNull());
    EXPECT_TRUE(view->pageWidget(1)->imageIsCurrent());
    shell.window->hide();
}

// The page the window shows once it appears is the page a rendering made while the window was
// built (as start-up once did) shows: the same pixels, paper and shadow alike.
TEST(StartupShutdownTest, TheLatePaintedEmptyPageLooksAsAnEarlyPaintedOne)
{
    const auto shownPage = [](bool renderWhileBuilding) {
        ShellWindow shell;
        MScreenPage* page = shell.window->assignmentView()->pageWidget(1);
        qint64 early = 0;
        if (renderWhileBuilding) {
            page->renderPage();
            early = page->pageImage().cacheKey();
        }
        EXPECT_EQ(page->imageIsCurrent(), renderWhileBuilding);
        shell.window->show();
        const QImage shown = page->grab().toImage();
        // The early picture is the one shown, not one rendered again on showing.
        if (renderWhileBuilding) {
            EXPECT_EQ(page->pageImage().cacheKey(), early);
        }
        shell.window->hide();
        return shown;
    };
    const QImage early = shownPage(true);
    const QImage late = shownPage(false);
    ASSERT_FALSE(late.isNull());
    // Paper and shadow both drawn: the corner is shadow margin, the middle is paper.
    EXPECT_NE(late.pixel(1, 1), late.pixel(late.width() / 2, late.height() / 2));
    EXPECT_EQ(late.size(), early.size());
    EXPECT_TRUE(late == early);
}

// Start-up chooses and logs the proxy but makes no network manager; the first use of the
// network makes it, with that proxy.
TEST(StartupShutdownTest, TheNetworkManagerIsMadeAtFirstUseWithTheChosenProxy)
{
    ShellWindow shell;
    LogScope logScope(shell.path("debug.log"));
    delete applicationRecord().m_networkManager;
    applicationRecord().m_networkManager = nullptr;
    QSettings().setValue("Proxy/ProxyChoice", 2);
    QSettings().setValue("Proxy/HostName", "proxy.example");
    QSettings().setValue("Proxy/Port", 3128);
    QSettings().setValue("Proxy/Type", 1);
    applicationRecord().applyProxySettings();
    EXPECT_EQ(applicationRecord().m_networkManager, nullptr);
    EXPECT_TRUE(readAll(shell.path("debug.log")).contains("Using a custom proxy"));

    const QNetworkProxy proxy = applicationRecord().networkManager()->proxy();
    EXPECT_EQ(proxy.type(), QNetworkProxy::HttpProxy);
    EXPECT_EQ(proxy.hostName(), QString("proxy.example"));
    EXPECT_EQ(proxy.port(), 3128);
    // A later choice reaches the manager that now exists.
    QSettings().setValue("Proxy/ProxyChoice", 0);
    applicationRecord().applyProxySettings();
    EXPECT_EQ(applicationRecord().networkManager()->proxy().type(), QNetworkProxy::NoProxy);
    QSettings().remove("Proxy");
}
