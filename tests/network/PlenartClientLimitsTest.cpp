// The class-service client against a hostile or silent loopback service: replies that expand or
// stream past the cap, a service that never answers, a 401 to the sign-in the client holds, a
// sign-in given up while it waits, and two requests of one kind answered in the other order.
#include "GzipTestSupport.h"
#include "PlenartClientFixture.h"

#include <QNetworkReply>

namespace {

const QByteArray kQuery = "/assignment_/queryimages";

} // namespace

// Under a small cap and a short idle time (the program's are kMaxReplyBytes and kIdleTimeoutMs):
// a reply is judged by what it decodes to, and one that goes on with the connection held open
// is stopped while the service still sends.
TEST_F(PlenartClient, RepliesPastTheCapOrSilentServicesFail)
{
    const QString tooLarge = QStringLiteral("The reply of the online class service was too large.");
    const struct
    {
        const char* what;
        QByteArray body;
        bool gzip;
        bool endless;
        bool silent;
        bool failed;
        QString message;
    } cases[] = {
        {"small gzip reply", compressed(R"({"NeededImages":[]})"), true, false, false, false,
         QString()},
        {"gzip bomb", compressed(R"({"NeededImages":[]})" + QByteArray(8 << 20, ' ')), true, false,
         false, true, tooLarge},
        {"endless reply", R"({"NeededImages":[)", false, true, false, true, tooLarge},
        {"silent service", "{}", false, false, true, true, "Timeout"},
        {"damaged gzip", "not gzip at all", true, false, false, true,
         "The reply of the online class service could not be read."},
    };
    QSignalSpy queried(&client, &MPlenartInterface::doneQueryImages);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoopbackHttpPeer::Answer answer = jsonAnswer(c.body);
        if (c.gzip)
            answer.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
        answer.holdHeaders = c.silent;
        if (c.endless) {
            answer.held = true;
            answer.sendLength = false;
            for (int i = 0; i < 8; ++i)
                answer.chunks.append(QByteArray(1024, ' '));
        }
        peer.serve(QString::fromLatin1(kQuery), answer);
        // The idle time is short only where the service is silent, yet long enough for the
        // request to reach the service first on a loaded machine: the case waits for it there.
        client.setReplyLimits(4096, c.silent ? 1000 : 10000);
        QSignalSpy received(&peer, &LoopbackHttpPeer::requestReceived);
        const int before = queried.count();
        client.queryImages({QByteArray(32, 'q')});
        ASSERT_TRUE(waitFor(received));
        // All but the end of the stream: the connection stays open.
        for (int i = 0; i < answer.chunks.size(); ++i)
            peer.sendNextChunk();
        ASSERT_TRUE(waitFor(queried, before + 1));
        const auto result = queried.last()[0].value<MPlenartActionResult>();
        EXPECT_EQ(result.failed, c.failed);
        EXPECT_EQ(result.message, c.message);
        peer.closeHeld();
    }
}

// A sign-in the service never answers fails as a connection failure, not a refusal.
TEST_F(PlenartClient, SilentSignInFailsAsNoConnection)
{
    client.setReplyLimits(MPlenartInterface::kMaxReplyBytes, 50);
    LoopbackHttpPeer::Answer silent = jsonAnswer("{}");
    silent.holdHeaders = true;
    peer.serve("/authentication_/signin", silent);
    QSignalSpy done(&client, &MPlenartInterface::doneSignIn);
    client.signIn("a@b.c", "secret");
    ASSERT_TRUE(waitFor(done));
    EXPECT_FALSE(done[0][0].toBool());
    EXPECT_EQ(client.signInFailure().kind, MPlenartInterface::SignInFailure::Connection);
    EXPECT_EQ(client.signInFailure().reason, QStringLiteral("Timeout"));
    peer.closeHeld();

    // A refusal is told apart from a connection that failed.
    client.setReplyLimits(MPlenartInterface::kMaxReplyBytes, MPlenartInterface::kIdleTimeoutMs);
    peer.serve("/authentication_/signin", jsonAnswer(R"({"error":"bad password"})", 401));
    client.signIn("a@b.c", "wrong");
    ASSERT_TRUE(waitFor(done, 2));
    EXPECT_EQ(client.signInFailure().kind, MPlenartInterface::SignInFailure::Refused);
}

// A sign-in given up while it waits (the dialog's Cancel or Escape) signs nobody in when its
// answer comes after all.
TEST_F(PlenartClient, CancelledSignInIgnoresItsLateAnswer)
{
    LoopbackHttpPeer::Answer late =
        jsonAnswer(R"({"Token":")" + tokenExpiringIn(7200).toLatin1() + "\"}");
    late.holdHeaders = true;
    peer.serve("/authentication_/signin", late);
    QSignalSpy received(&peer, &LoopbackHttpPeer::requestReceived);
    QSignalSpy in(&client, &MPlenartInterface::signedIn);
    QSignalSpy done(&client, &MPlenartInterface::doneSignIn);
    client.signIn("a@b.c", "secret");
    ASSERT_TRUE(waitFor(received));
    client.cancelSignIn();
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

// The service refusing the token the client holds (401) signs it out at once: the token is
// forgotten everywhere, no refresh is tried again, and signInRejected asks for a new sign-in.
TEST_F(PlenartClient, RefusedTokenSignsOutAndIsForgotten)
{
    for (const char* path : {"/faculty_/quenbygetcourses", "/account_/refreshtoken"}) {
        SCOPED_TRACE(path);
        store.token = tokenExpiringIn(7200);
        client.loadStoredToken();
        ASSERT_TRUE(client.isSignedIn());
        peer.serve(path, jsonAnswer(R"({"error":"token expired"})", 401));
        QSignalSpy rejected(&client, &MPlenartInterface::signInRejected);
        QSignalSpy out(&client, &MPlenartInterface::signedOut);
        QSignalSpy finished(&manager, &QNetworkAccessManager::finished);
        if (QByteArray(path) == "/account_/refreshtoken")
            client.jwtRefreshTriggered();
        else
            client.updateCourseList();
        ASSERT_TRUE(waitFor(finished));
        QCoreApplication::processEvents();
        EXPECT_EQ(rejected.count(), 1);
        EXPECT_GE(out.count(), 1);
        EXPECT_FALSE(client.isSignedIn());
        EXPECT_FALSE(client.hasToken());
        EXPECT_TRUE(store.token.isEmpty());
        EXPECT_FALSE(client.refreshTimer().isActive());
    }
    // Without a sign-in a 401 is only a failed request.
    QSignalSpy rejected(&client, &MPlenartInterface::signInRejected);
    QSignalSpy courses(&client, &MPlenartInterface::doneUpdateCourseList);
    client.updateCourseList();
    ASSERT_TRUE(waitFor(courses));
    EXPECT_EQ(rejected.count(), 0);
}

// Two posts in flight: the service holds the first and refuses the second at once, then accepts
// the first. Each outcome carries the number of its own request.
TEST_F(PlenartClient, EachOutcomeNamesItsOwnRequest)
{
    peer.serveWith("/assignment_/post", [this](const LoopbackHttpPeer::Request& request) {
        if (request.body.contains("\"Title\":\"B\""))
            return jsonAnswer(R"({"error":"refused"})", 500);
        LoopbackHttpPeer::Answer held = jsonAnswer("{}");
        held.holdHeaders = true;
        return held;
    });
    QSignalSpy received(&peer, &LoopbackHttpPeer::requestReceived);
    QSignalSpy posted(&client, &MPlenartInterface::donePostAssignment);
    const quint64 a = client.postAssignment(QJsonObject{{"Title", "A"}}, QByteArray());
    ASSERT_TRUE(waitFor(received));
    const quint64 b = client.postAssignment(QJsonObject{{"Title", "B"}}, QByteArray());
    EXPECT_NE(a, b);
    ASSERT_TRUE(waitFor(posted));
    peer.releaseHeaders();
    ASSERT_TRUE(waitFor(posted, 2));
    const auto first = posted[0][0].value<MPlenartActionResult>();
    const auto second = posted[1][0].value<MPlenartActionResult>();
    EXPECT_EQ(first.request, b);
    EXPECT_TRUE(first.failed);
    EXPECT_EQ(second.request, a);
    EXPECT_FALSE(second.failed);

    // Cancelling a request by its number ends it as cancelled.
    const quint64 c = client.postAssignment(QJsonObject{{"Title", "C"}}, QByteArray());
    ASSERT_TRUE(waitFor(received, 3));
    client.cancelRequest(c);
    ASSERT_TRUE(waitFor(posted, 3));
    const auto third = posted[2][0].value<MPlenartActionResult>();
    EXPECT_EQ(third.request, c);
    EXPECT_TRUE(third.failed);
    EXPECT_EQ(third.message, QStringLiteral("Operation canceled"));
    peer.closeHeld();
}

// The bearer header a request went out with lies in a buffer the network stack shares until the
// reply is done; when the client lets the reply go, that buffer itself is wiped.
TEST_F(PlenartClient, TheSentTokenIsWipedWithItsReply)
{
    store.token = tokenExpiringIn(7200);
    client.loadStoredToken();
    ASSERT_TRUE(client.isSignedIn());
    peer.serve("/faculty_/quenbygetcourses", jsonAnswer("[]"));
    QByteArray sent;
    QObject::connect(
        &manager, &QNetworkAccessManager::finished, &manager,
        [&sent](QNetworkReply* reply) { sent = reply->request().rawHeader("Authorization"); });
    QSignalSpy courses(&client, &MPlenartInterface::doneUpdateCourseList);
    client.updateCourseList();
    ASSERT_TRUE(waitFor(courses));
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QByteArray bearer = "Bearer " + store.token.toLatin1();
    ASSERT_EQ(sent.size(), bearer.size());
    EXPECT_NE(sent, bearer);
    EXPECT_FALSE(sent.contains(store.token.toLatin1().left(16)));
    EXPECT_TRUE(sent.startsWith("QZ QZ "));
}
