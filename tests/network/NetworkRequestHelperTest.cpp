// The request builder: the URL and headers that reach the wire, HTTPS switching, and the
// addresses of the network settings.
#include "LoopbackHttpPeer.h"
#include "MLogFile.h"
#include "MNetworkRequestHelper.h"
#include "MNetworkSettings.h"

#include <QBuffer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QSignalSpy>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include <memory>

namespace {

// At namespace scope, so the reader installed below can use it without a capture.
int g_useHttps = 0;

// Installs a "UseHttps" value for one test.
class UseHttpsScope
{
public:
    // installUseHttpsReader hands back the reader it replaces, which is kept for the destructor.
    explicit UseHttpsScope(int value)
        : m_previous(MNetworkSettings::installUseHttpsReader([] { return g_useHttps; }))
    {
        g_useHttps = value;
    }
    // Restoring in the destructor also covers a test that leaves early through a failed ASSERT.
    ~UseHttpsScope() { MNetworkSettings::installUseHttpsReader(m_previous); }

private:
    MNetworkSettings::UseHttpsReader m_previous;
};

// Keeps what the builder hands over without going anywhere: each request is answered by an empty
// data: address, so HTTPS requests can be inspected too.
class RecordingManager : public QNetworkAccessManager
{
public:
    // The operation is stored because the request actually passed on is a GET, whatever the helper
    // asked for.
    struct Sent
    {
        Operation operation;
        QNetworkRequest request;
        QByteArray body;
    };
    QList<Sent> sent;

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                 QIODevice* outgoing) override
    {
        sent.append({operation, request, outgoing ? outgoing->readAll() : QByteArray()});
        return QNetworkAccessManager::createRequest(GetOperation, QNetworkRequest(QUrl("data:,")),
                                                    nullptr);
    }
};

// The finished check comes first because a spy made after the signal would run into the 10 second
// limit.
bool waitFinished(QNetworkReply* reply)
{
    if (reply->isFinished())
        return true;
    QSignalSpy finished(reply, &QNetworkReply::finished);
    return finished.wait(10000);
}

} // namespace

TEST(NetworkRequestHelper, UseHttpsFollowsThePreference)
{
    // Only 2 keeps plain HTTP; an unexpected value such as 7 switches just as 0 and 1 do.
    const struct
    {
        int preference;
        bool switches;
    } cases[] = {{0, true}, {1, true}, {2, false}, {7, true}};
    for (const auto& c : cases) {
        UseHttpsScope scope(c.preference);
        // No manager is needed, since useHttps only works on the url field and nothing is sent.
        MNetworkRequestHelper request(nullptr);
        request.url = QUrl("http://www.example.test/updates/VYT.txt");
        // Where Qt has no TLS support the address must stay http whatever the preference, so the
        // expectation follows the machine running the test.
        const bool expected = c.switches && QSslSocket::supportsSsl();
        // The return value tells whether the address is https now, and the call rewrites
        // url.scheme() itself, so both are checked. The path must come through unchanged.
        EXPECT_EQ(request.useHttps(), expected) << c.preference;
        EXPECT_EQ(request.url.scheme(), expected ? "https" : "http") << c.preference;
        EXPECT_EQ(request.url.path(), "/updates/VYT.txt");
    }
}

TEST(NetworkRequestHelper, BasicAuthorizationIsBase64OfUserColonPassword)
{
    EXPECT_EQ(basicAuthorization("Aladdin", "open sesame"), "Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==");
    // Even with both parts empty the colon is encoded, and that single byte gives "Og==".
    EXPECT_EQ(basicAuthorization("", ""), "Basic Og==");
}

// What each request carries: URL, Authorization, Content-Type and body.
TEST(NetworkRequestHelper, RequestsCarryTheFieldsTheyWereGiven)
{
    // One row of the table: what is put into the helper, then what the manager must receive.
    struct Case
    {
        const char* name;
        const char* url;
        bool post;
        // A list rather than a map, because a name may occur twice, as b does in the first case,
        // and the order counts.
        QList<QPair<QString, QString>> form;
        QByteArray rawBody;
        QString user;
        QString password;
        const char* expectedUrl;
        // Set only in the row that has a user, a password and an https address; each of the other
        // rows lacks at least one of these.
        QByteArray expectedAuthorization;
        QByteArray expectedBody;
    };
    const QByteArray auth = basicAuthorization("ann", "pw");
    // A blank is written as %20, and a plus sign as %2B because form decoders read a bare plus as
    // a blank. In a GET the form takes the place of the old query; in a POST the query stays and
    // the form goes to the body, unless a raw body is given.
    const Case cases[] = {
        {"get form replaces the query",
         "https://h.test/p?old=1",
         false,
         {{"b", "x y"}, {"b", "z&"}},
         {},
         {},
         {},
         "https://h.test/p?b=x%20y&b=z%26",
         {},
         {}},
        {"get form keeps a plus sign apart from a blank",
         "https://h.test/p",
         false,
         {{"b", "a+b c"}},
         {},
         {},
         {},
         "https://h.test/p?b=a%2Bb%20c",
         {},
         {}},
        {"get without form keeps the query",
         "https://h.test/p?old=1",
         false,
         {},
         {},
         {},
         {},
         "https://h.test/p?old=1",
         {},
         {}},
        {"post form goes to the body only",
         "https://h.test/p?old=1",
         true,
         {{"b", "x y"}},
         {},
         {},
         {},
         "https://h.test/p?old=1",
         {},
         "b=x%20y"},
        {"post form keeps a plus sign apart from a blank",
         "https://h.test/p",
         true,
         {{"b", "1+1 = 2"}},
         {},
         {},
         {},
         "https://h.test/p",
         {},
         "b=1%2B1%20%3D%202"},
        {"post raw body wins over the form",
         "https://h.test/p",
         true,
         {{"b", "1"}},
         "RAW",
         {},
         {},
         "https://h.test/p",
         {},
         "RAW"},
        {"user and password over https",
         "https://h.test/p",
         false,
         {},
         {},
         "ann",
         "pw",
         "https://h.test/p",
         auth,
         {}},
        {"user without password",
         "https://h.test/p",
         false,
         {},
         {},
         "ann",
         {},
         "https://h.test/p",
         {},
         {}},
        {"password without user",
         "https://h.test/p",
         true,
         {},
         {},
         {},
         "pw",
         "https://h.test/p",
         {},
         {}},
        {"credentials never over plain http",
         "http://h.test/p",
         false,
         {},
         {},
         "ann",
         "pw",
         "http://h.test/p",
         {},
         {}},
    };
    for (const Case& c : cases) {
        // A fresh manager for each row, so that sent holds the requests of this row alone.
        RecordingManager manager;
        std::unique_ptr<QNetworkReply> reply;
        {
            MNetworkRequestHelper request(&manager);
            request.url = QUrl(c.url);
            for (const auto& field : c.form)
                request.addFormField(field.first, field.second);
            request.rawBody = c.rawBody;
            request.userName = c.user;
            request.password = c.password;
            request.userAgent = "Agent 1";
            // get and post return a bare pointer; the unique_ptr takes ownership.
            reply.reset(c.post ? request.post() : request.get());
        }
        // ASSERT here and on the next line, because first() below needs an entry.
        ASSERT_TRUE(reply) << c.name;
        ASSERT_EQ(manager.sent.size(), 1) << c.name;
        const auto& sent = manager.sent.first();
        EXPECT_EQ(sent.operation, c.post ? QNetworkAccessManager::PostOperation
                                         : QNetworkAccessManager::GetOperation)
            << c.name;
        // Compared fully encoded, since the default form of toString would turn %20 back into a
        // blank and hide a difference.
        EXPECT_EQ(sent.request.url().toString(QUrl::FullyEncoded), QString(c.expectedUrl))
            << c.name;
        // A missing header reads as an empty array, so the rows without credentials also prove
        // that none was added.
        EXPECT_EQ(sent.request.rawHeader("Authorization"), c.expectedAuthorization) << c.name;
        EXPECT_EQ(sent.request.header(QNetworkRequest::UserAgentHeader).toString(), "Agent 1");
        // The form type goes with every POST, the raw body included, and a GET has none.
        EXPECT_EQ(sent.request.header(QNetworkRequest::ContentTypeHeader).toString(),
                  c.post ? "application/x-www-form-urlencoded" : "")
            << c.name;
        EXPECT_EQ(sent.body, c.expectedBody) << c.name;
        // An attribute that was never set reads as 0, the value of ManualRedirectPolicy, so this
        // check fails only if another policy was chosen.
        EXPECT_EQ(sent.request.attribute(QNetworkRequest::RedirectPolicyAttribute).toInt(),
                  int(QNetworkRequest::ManualRedirectPolicy))
            << c.name;
    }
}

TEST(NetworkRequestHelper, NoRequestWithoutAUsableUrl)
{
    // One address is empty, the other has an unclosed bracket in its host and does not parse. Both
    // get and post must return null without calling the manager.
    for (const char* url : {"", "http://[bad"}) {
        RecordingManager manager;
        MNetworkRequestHelper request(&manager);
        request.url = QUrl(url);
        EXPECT_EQ(request.get(), nullptr) << url;
        EXPECT_EQ(request.post(), nullptr) << url;
        EXPECT_TRUE(manager.sent.isEmpty()) << url;
    }
}

// On the wire against the loopback peer: the form in the query of a GET, the body of a POST,
// and a redirection that is reported, not followed.
TEST(NetworkRequestHelper, PeerSeesTheRequestAndNoRedirectIsFollowed)
{
    // Keeps useHttps from switching: the peer speaks plain HTTP here, and an https address would
    // never get its answer.
    UseHttpsScope plain(2);
    LoopbackHttpPeer peer;
    ASSERT_TRUE(peer.listen());
    LoopbackHttpPeer::Answer moved;
    moved.status = 301;
    moved.reason = "Moved Permanently";
    // Points back at the same peer, so following the redirection would show up as an additional
    // request and break the count of 2 below.
    moved.headers = {{"Location", peer.baseAddress().toLatin1() + "/elsewhere"}};
    peer.serve("/form", moved);
    QNetworkAccessManager manager;

    MNetworkRequestHelper get(&manager);
    get.url = peer.url("/form?old=1");
    EXPECT_FALSE(get.useHttps());
    get.addFormField("b", "one two");
    get.userAgent = "Updater for Test";
    get.userName = "ann";
    // User and password are both set, so only the plain address can be the reason that no
    // Authorization header arrives.
    get.password = "pw";
    std::unique_ptr<QNetworkReply> first(get.get());
    // Waiting before the POST is built fixes the order of the peer's list: GET first, POST second.
    ASSERT_TRUE(waitFinished(first.get()));

    MNetworkRequestHelper post(&manager);
    post.url = peer.url("/form");
    // The line feed must arrive as %0A alone, not widened to a CRLF pair.
    post.addFormField("b", "line\nnext");
    std::unique_ptr<QNetworkReply> second(post.post());
    ASSERT_TRUE(waitFinished(second.get()));

    // ASSERT, as the two indexed reads below need both entries.
    ASSERT_EQ(peer.requests().size(), 2);
    const auto& seenGet = peer.requests()[0];
    EXPECT_EQ(seenGet.method, "GET");
    EXPECT_EQ(seenGet.target, "/form?b=one%20two");
    EXPECT_EQ(seenGet.headers.value("user-agent"), "Updater for Test");
    EXPECT_FALSE(seenGet.headers.contains("authorization"));
    const auto& seenPost = peer.requests()[1];
    EXPECT_EQ(seenPost.method, "POST");
    EXPECT_EQ(seenPost.target, "/form");
    EXPECT_EQ(seenPost.headers.value("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(seenPost.body, "b=line%0Anext");
    // The reply reports the 301 itself, which leaves the decision about the new address to the
    // caller.
    EXPECT_EQ(first->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 301);
}

TEST(NetworkSettings, StoredHostsAreKeptOnlyAsPlainBaseAddresses)
{
    const QString fallback = "https://fallback.test";
    // A host is kept when it is http or https with a name and perhaps a port; a final slash is
    // dropped and capitals in scheme and host are lowered. Another scheme, a user, a path, a query
    // or a missing scheme gives the whole fallback, not a repaired address.
    const struct
    {
        const char* stored;
        const char* expected;
    } cases[] = {
        {"https://www.example.test", "https://www.example.test"},
        {"http://127.0.0.1:8080/", "http://127.0.0.1:8080"},
        {"HTTPS://Mirror.Test:8443", "https://mirror.test:8443"},
        {"ftp://www.example.test", "https://fallback.test"},
        {"https://user:pw@www.example.test", "https://fallback.test"},
        {"https://www.example.test/path", "https://fallback.test"},
        {"https://www.example.test/?q=1", "https://fallback.test"},
        {"www.example.test", "https://fallback.test"},
        {"", "https://fallback.test"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MNetworkSettings::normalisedHost(c.stored, fallback), QString(c.expected))
            << c.stored;
}

TEST(NetworkSettings, AddressesComeFromTheStoredHosts)
{
    // Written through one temporary QSettings and read by load through the application's settings;
    // objects for the same settings in one process see each other's changes.
    QSettings().setValue("Online/WebHost", "http://127.0.0.1:4321");
    QSettings().setValue("Online/DownloadHost", "not an address");
    const MNetworkSettings settings = MNetworkSettings::load();
    // Removed before the checks, so a failing one leaves no stored hosts for later tests. This
    // drops the whole "Online" group.
    QSettings().remove("Online");
    EXPECT_EQ(settings.webAddress(MNetworkSettings::kNotificationsPath).toString(),
              "http://127.0.0.1:4321/notifications/notifications.xml");
    // A stored value that is no address falls back to the default for that host alone; the web
    // host above keeps its stored value.
    EXPECT_EQ(settings.downloadHost, MNetworkSettings::kDefaultDownloadHost);
    EXPECT_EQ(settings.downloadAddress("/files/setup.msi").toString(),
              "http://download.quenbysoftware.com/files/setup.msi");
    // A default-constructed object reads no stored hosts and uses the built-in ones.
    EXPECT_EQ(MNetworkSettings().webAddress(MNetworkSettings::kFeedbackPath).toString(),
              "http://www.quenbysoftware.com/auto-scripts/auth/feedback.cgi");
}

// Plain HTTP is logged as a warning, and so are credentials held back from it; the password
// itself never reaches the log.
TEST(NetworkRequestHelper, PlainHttpIsLogged)
{
    QTemporaryDir dir;
    MLogFile log(CString(dir.filePath("log.txt")), 0, 0);
    // The application log is now a local object, so it must be taken out again before this
    // function returns.
    MLogFile::setApplicationLog(&log);
    RecordingManager manager;
    // Declared after the manager, so both replies are destroyed before it.
    std::unique_ptr<QNetworkReply> secure, plain;
    {
        MNetworkRequestHelper request(&manager);
        request.url = QUrl("https://h.test/secure");
        secure.reset(request.get());
    }
    {
        MNetworkRequestHelper request(&manager);
        request.url = QUrl("http://h.test/plain");
        // Credentials on a plain address bring out both warnings with one request.
        request.userName = "ann";
        request.password = "secret-word";
        plain.reset(request.post());
    }
    // Placed before the ASSERT below, which could leave the function with the log still installed.
    MLogFile::setApplicationLog(nullptr);
    // The log object still exists at this point, so the lines must have reached the file without
    // waiting for its destructor.
    QFile file(dir.filePath("log.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("Plain HTTP request to http://h.test/plain")) << text.constData();
    EXPECT_TRUE(text.contains("Credentials not sent over plain HTTP to h.test"));
    // The word occurs in the path of the https request, so its absence shows that this request was
    // not logged.
    EXPECT_FALSE(text.contains("secure"));
    EXPECT_FALSE(text.contains("secret-word"));
}
