// The sign-in token's life under a clock the test moves: when the refresh runs, what a refresh
// reads, retries and lapses, sign-out, replies that arrive after it, and where the token is kept.
#include "PlenartClientFixture.h"

#include "MLogFile.h"

#include <QTemporaryDir>

TEST_F(PlenartClient, RefreshRunsTwentyMinutesBeforeExpiry)
{
    // Seconds left at start-up (the token counts one second less than its "exp"), then whether
    // the client is signed in and the refresh timer's delay (-1: stopped).
    const struct
    {
        qint64 left;
        bool signedIn;
        int delay;
    } cases[] = {
        {1200, true, 0},
        {1201, true, 1000},
        {7200, true, 6000000},
        {0, false, -1},
        {-5, false, -1},
        // Longer than the timer can count: it fires at its limit and the refresh reschedules.
        {40LL * 24 * 3600, true, MPlenartInterface::kMaxTimerMilliseconds},
    };
    for (const auto& c : cases) {
        store.token = tokenExpiringIn(c.left + 1);
        QSignalSpy out(&client, &MPlenartInterface::signedOut);
        client.loadStoredToken();
        EXPECT_EQ(client.isSignedIn(), c.signedIn) << c.left;
        EXPECT_EQ(client.refreshTimer().isActive() ? client.refreshTimer().interval() : -1, c.delay)
            << c.left;
        EXPECT_EQ(out.count(), c.signedIn ? 0 : 1) << c.left;
        EXPECT_EQ(store.token.isEmpty(), !c.signedIn) << "an unusable token is erased";
    }
    EXPECT_TRUE(peer.requests().isEmpty()) << "loading a token asks the service nothing";

    // Once started, the armed timer sends the refresh at the next turn of the event loop.
    store.token = tokenExpiringIn(600);
    QSignalSpy received(&peer, &LoopbackHttpPeer::requestReceived);
    client.start();
    ASSERT_TRUE(waitFor(received));
    EXPECT_EQ(lastRequest().target, QByteArray("/account_/refreshtoken"));
}

TEST_F(PlenartClient, RefreshReadsTheLowerCaseTokenAndRetriesWhileTimeIsLeft)
{
    // Not started: the refresh timer is armed but runs nothing, so the test alone sends refreshes.
    store.token = tokenExpiringIn(1000 + 1);
    client.loadStoredToken();
    ASSERT_TRUE(client.isSignedIn());
    const QString fresh = tokenExpiringIn(7200 + 1);
    peer.serve("/account_/refreshtoken", jsonAnswer(R"({"token":")" + fresh.toLatin1() + "\"}"));
    QSignalSpy in(&client, &MPlenartInterface::signedIn);
    client.jwtRefreshTriggered();
    ASSERT_TRUE(waitFor(in));
    EXPECT_EQ(lastRequest().method, QByteArray("GET"));
    EXPECT_EQ(lastRequest().target, QByteArray("/account_/refreshtoken"));
    EXPECT_EQ(lastRequest().headers.value("authorization"), "Bearer " + store.token.toLatin1());
    EXPECT_EQ(client.expiry(), now.addSecs(7200));
    EXPECT_EQ(client.refreshTimer().interval(), 6000000);

    // A refresh that fails, or answers "Token" instead of "token", tries again in two minutes
    // while 130 seconds or more are left, and below that gives up: signed out is announced, and
    // the token lasts until it expires.
    const struct
    {
        const char* what;
        LoopbackHttpPeer::Answer answer;
        qint64 left;
        bool retried;
    } cases[] = {
        {"server error", jsonAnswer("{}", 500), 200, true},
        {"upper-case key", jsonAnswer(R"({"Token":")" + fresh.toLatin1() + "\"}"), 200, true},
        {"not JSON", jsonAnswer("<html>"), 130, true},
        {"late", jsonAnswer("{}", 500), 100, false},
    };
    for (const auto& c : cases) {
        store.token = tokenExpiringIn(c.left + 1);
        client.loadStoredToken();
        peer.serve("/account_/refreshtoken", c.answer);
        QSignalSpy out(&client, &MPlenartInterface::signedOut);
        // The manager announces a reply after the reply's own slot has run.
        QSignalSpy finished(&manager, &QNetworkAccessManager::finished);
        client.jwtRefreshTriggered();
        ASSERT_TRUE(waitFor(finished)) << c.what;
        QCoreApplication::processEvents();
        EXPECT_EQ(client.refreshTimer().isActive(), c.retried) << c.what;
        EXPECT_EQ(out.count(), c.retried ? 0 : 1) << c.what;
        EXPECT_TRUE(client.isSignedIn()) << c.what;
    }
    now = now.addSecs(101);
    EXPECT_FALSE(client.isSignedIn()) << "the token lapses at its expiry without a signal";
}

TEST_F(PlenartClient, RepliesArrivingAfterSignOutAreIgnored)
{
    client.start();
    LoopbackHttpPeer::Answer late =
        jsonAnswer(R"({"Token":")" + tokenExpiringIn(7200).toLatin1() + "\"}");
    late.holdHeaders = true;
    peer.serve("/authentication_/signin", late);
    QSignalSpy received(&peer, &LoopbackHttpPeer::requestReceived);
    QSignalSpy in(&client, &MPlenartInterface::signedIn);
    QSignalSpy done(&client, &MPlenartInterface::doneSignIn);
    client.signIn("a@b.c", "secret");
    ASSERT_TRUE(waitFor(received));
    client.signOut();
    peer.releaseHeaders();
    // One more request through the same manager: by its answer the late one has been handled.
    QSignalSpy courses(&client, &MPlenartInterface::doneUpdateCourseList);
    client.updateCourseList();
    ASSERT_TRUE(waitFor(courses));
    QCoreApplication::processEvents();
    EXPECT_EQ(in.count(), 0);
    EXPECT_EQ(done.count(), 0);
    EXPECT_FALSE(client.isSignedIn());
    EXPECT_FALSE(client.hasToken());
}

TEST_F(PlenartClient, TheTokenIsKeptOnlyInTheProtectedStore)
{
    // A plain token an earlier run left in the settings moves to the store and is erased.
    const QString token = tokenExpiringIn(7200);
    {
        // A buffer of its own, as an earlier run's file gives: the client wipes the one it reads.
        QSettings old = settings();
        old.setValue("Plenart/token", ownedCopy(token));
        old.setValue("Plenart/email", "t@s.org");
    }
    client.start();
    EXPECT_TRUE(client.isSignedIn());
    EXPECT_EQ(store.token, token);
    EXPECT_EQ(client.email(), QStringLiteral("t@s.org"));
    EXPECT_FALSE(settings().contains("Plenart/token"));
    QFile file(settingsPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains(token.toLatin1()));

    // Closing keeps the token in the store and the e-mail in the settings, as preferred.
    store.token.clear();
    client.saveState();
    EXPECT_EQ(store.token, token);
    EXPECT_EQ(settings().value("Plenart/email").toString(), QStringLiteral("t@s.org"));
    prefs.autoSignOut = true;
    prefs.rememberEmail = false;
    store.token.clear();
    client.saveState();
    EXPECT_TRUE(store.token.isEmpty());

    // Accepting those preferences forgets the e-mail and the stored token, and stays signed in.
    store.token = token;
    client.applyPreferences();
    EXPECT_TRUE(store.token.isEmpty());
    EXPECT_TRUE(client.email().isEmpty());
    EXPECT_FALSE(settings().contains("Plenart/email"));
    EXPECT_TRUE(client.isSignedIn());

    // Without a store the plain copy is erased all the same and the sign-in lasts this run.
    MemoryTokenStore none;
    none.available = false;
    MPlenartInterface runOnly;
    configure(runOnly);
    runOnly.setTokenStore(&none);
    settings().setValue("Plenart/token", ownedCopy(token));
    runOnly.start();
    EXPECT_TRUE(runOnly.isSignedIn());
    EXPECT_FALSE(settings().contains("Plenart/token"));
    prefs.autoSignOut = false;
    runOnly.saveState();
    EXPECT_FALSE(settings().contains("Plenart/token"));
}

TEST_F(PlenartClient, UnusableTokensAreLoggedWithoutTheirContent)
{
    QTemporaryDir dir;
    MLogFile log(CString(dir.filePath("debug.log").toUtf8().constData()), 0, 0);
    MLogFile::setApplicationLog(&log);
    const QByteArray secretPayload = R"({"sub":"private-name","nbf":1})";
    const struct
    {
        QString token;
        const char* logged;
    } cases[] = {
        {QString(), nullptr},
        {"abc.def", "Token has unexpected format, 2 part(s)"},
        {"h." + MPlenartInterface::toBase64Url("[1,2]") + ".s", "Failed to decode part[1]"},
        {"h." + MPlenartInterface::toBase64Url(secretPayload) + ".s",
         "Failed to find exp in part[1] of token: 30 bytes"},
        {"h." + MPlenartInterface::toBase64Url(R"({"exp":"soon"})") + ".s",
         "Didn't understand exp value"},
        {"h." + MPlenartInterface::toBase64Url(R"({"exp":-4})") + ".s",
         "Didn't understand exp value"},
    };
    for (const auto& c : cases) {
        store.token = c.token;
        client.loadStoredToken();
        EXPECT_FALSE(client.isSignedIn()) << c.token.toStdString();
        EXPECT_TRUE(client.expiry().isNull());
    }
    MLogFile::setApplicationLog(nullptr);
    QFile file(dir.filePath("debug.log"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    for (const auto& c : cases) {
        if (c.logged) {
            EXPECT_TRUE(text.contains(c.logged)) << c.logged << "\n" << text.constData();
        }
    }
    EXPECT_FALSE(text.contains("private-name"));
    EXPECT_EQ(text.count("MPlenartInterface::parseWebToken -- "), 5)
        << "an empty token is not logged";
}
