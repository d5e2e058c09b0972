// The class-service client against the loopback TLS peer: the exact requests of every kind, the
// credentials' transform, and how each kind of reply turns into the result the program shows.
#include "PlenartClientFixture.h"

#include "MPlenartImage.h"
#include "MPrintable.h"
#include "NetworkReplies.h"
#include "PlenartWireParts.h"
#include "ScopedTimeZone.h"

#include <QMessageAuthenticationCode>
#include <QPainter>

namespace {

QByteArray appInfoJson()
{
    return R"("AppInfo":{"OS":"Win","Product":"VY","ProductVer":25200})";
}

// The scrambled hex back to the text, by the inverse of the test table: each 5-byte block holds
// x0 + 2 x1, x1, x2, x3 and a random byte; the slots are a marker 15 - (n mod 4), the n bytes,
// then padding.
QString unscramble(const QString& hex)
{
    const QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
    QByteArray cells;
    for (int at = 0; at + 5 <= bytes.size(); at += 5) {
        const quint8 x1 = quint8(bytes[at + 1]);
        cells.append(char(quint8(quint8(bytes[at]) - 2 * x1)));
        cells.append(char(x1));
        cells.append(bytes[at + 2]);
        cells.append(bytes[at + 3]);
    }
    if (cells.isEmpty())
        return QStringLiteral("<empty>");
    const int r = 15 - quint8(cells[0]);
    const int n = cells.size() - 4 + r;
    return QString::fromUtf8(cells.mid(1, n));
}

// A filled square with a known size, drawn into the upload's images.
class Square : public MPrintable
{
public:
    explicit Square(int side) : m_side(side) {}
    void draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const override
    {
        out = MExtent(m_side, m_side, 0);
        if (!measureOnly) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(Qt::black);
            painter->drawRect(pen.x(), pen.y(), m_side, m_side);
        }
        pen.rx() += m_side;
    }

private:
    int m_side;
};

} // namespace

TEST_F(PlenartClient, EveryRequestCarriesTheClientHeadersAndItsExactBody)
{
    // The new course starts at local midnight, five hours west of UTC.
    const ScopedTimeZone zone("XST5");
    client.start();
    const QString token = tokenExpiringIn(7200);
    store.token = token;
    client.loadStoredToken();
    ASSERT_TRUE(client.isSignedIn());
    const QByteArray bearer = "Bearer " + token.toLatin1();
    const QByteArray imageA(32, 'a');
    const QByteArray imageB(32, '\xfb');
    QSignalSpy courses(&client, &MPlenartInterface::doneUpdateCourseList);
    QSignalSpy added(&client, &MPlenartInterface::doneAddCourse);
    QSignalSpy queried(&client, &MPlenartInterface::doneQueryImages);
    QSignalSpy posted(&client, &MPlenartInterface::donePostAssignment);

    struct Case
    {
        const char* what;
        std::function<void()> send;
        QSignalSpy* done;
        const char* method;
        const char* path;
        QByteArray contentType;
        QByteArray body;
    };
    const QByteArray assignmentJson = "{" + appInfoJson() + R"(,"Assignment":{"Title":"Ch. 4"}})";
    const Case cases[] = {
        {"courses", [&] { client.updateCourseList(); }, &courses, "GET",
         "/faculty_/quenbygetcourses", QByteArray(), QByteArray()},
        {"add course", [&] { client.addCourse("Geometry", QDate(2027, 1, 4), QString(), 2); },
         &added, "POST", "/faculty_/quenbyaddcourse", "application/json",
         "{" + appInfoJson() + R"(,"numSemesters":2,"start":1799038800000,"title":"Geometry"})"},
        {"add course copied", [&] { client.addCourse("G2", QDate(2027, 1, 4), "c-9", 1); }, &added,
         "POST", "/faculty_/quenbyaddcourse", "application/json",
         "{" + appInfoJson() +
             R"(,"cloneFrom":"c-9","numSemesters":1,"start":1799038800000,"title":"G2"})"},
        {"query images",
         [&] {
             client.queryImages({imageA, imageB});
         },
         &queried, "POST", "/assignment_/queryimages", "application/json",
         "{" + appInfoJson() + R"(,"ImageHash":[")" +
             MPlenartInterface::toBase64Url(imageA).toLatin1() + "\",\"" +
             MPlenartInterface::toBase64Url(imageB).toLatin1() + "\"]}"},
        {"post",
         [&] {
             client.postAssignment(QJsonObject{{"Title", "Ch. 4"}}, QByteArray());
         },
         &posted, "POST", "/assignment_/post", "application/json", assignmentJson},
    };
    for (const Case& c : cases) {
        const int before = c.done->count();
        c.send();
        ASSERT_TRUE(waitFor(*c.done, before + 1)) << c.what;
        const LoopbackHttpPeer::Request& request = lastRequest();
        EXPECT_EQ(request.method, QByteArray(c.method)) << c.what;
        EXPECT_EQ(request.target, QByteArray(c.path)) << c.what;
        EXPECT_EQ(request.headers.value("quenby-client"), QByteArray("Win Desktop/1.0")) << c.what;
        EXPECT_EQ(request.headers.value("authorization"), bearer) << c.what;
        EXPECT_TRUE(request.headers.value("user-agent").startsWith("VY v2.52 on ")) << c.what;
        EXPECT_EQ(request.headers.value("content-type"), c.contentType) << c.what;
        EXPECT_EQ(request.body, c.body) << c.what;
    }
    // The post is signed over its exact JSON text with the configured key.
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, testSigningKey().key);
    mac.addData(assignmentJson + testSigningKey().suffix);
    EXPECT_EQ(lastRequest().headers.value("quenby-hmac"), mac.result().toHex());
    EXPECT_FALSE(peer.requests().first().headers.contains("quenby-hmac"));
}

TEST_F(PlenartClient, PostWithTheAssignmentFileIsTwoSignedParts)
{
    QSignalSpy posted(&client, &MPlenartInterface::donePostAssignment);
    const QByteArray file("ONDREL\0\x01 saved assignment bytes", 29);
    client.postAssignment(QJsonObject{{"Title", "Quiz"}}, file);
    ASSERT_TRUE(waitFor(posted));
    const LoopbackHttpPeer::Request& request = lastRequest();
    EXPECT_TRUE(request.headers.value("content-type").startsWith("multipart/form-data; boundary="));
    const QByteArray json = "{" + appInfoJson() + R"(,"Assignment":{"Title":"Quiz"}})";
    auto hmacHex = [](const QByteArray& data) {
        QMessageAuthenticationCode mac(QCryptographicHash::Sha256, testSigningKey().key);
        mac.addData(data + testSigningKey().suffix);
        return mac.result().toHex();
    };
    EXPECT_EQ(request.headers.value("quenby-hmac"), hmacHex(json));
    const auto parts = multipartParts(request);
    ASSERT_EQ(parts.size(), 2);
    EXPECT_TRUE(parts[0].first.contains("Content-Type: application/json"));
    EXPECT_TRUE(parts[0].first.contains("form-data; name=\"json_assignment\""));
    EXPECT_EQ(parts[0].second, json);
    EXPECT_TRUE(parts[1].first.contains("Content-Type: application/octet-stream"));
    EXPECT_TRUE(parts[1].first.contains("name=\"original_assignment\"; filename=\"" +
                                        hmacHex(file) + "\""));
    EXPECT_EQ(parts[1].second, file);
}

TEST_F(PlenartClient, UploadSendsTheDetailsThenEachImageGzipped)
{
    QSignalSpy uploaded(&client, &MPlenartInterface::doneUploadImages);
    client.uploadImages({});
    ASSERT_TRUE(waitFor(uploaded));
    auto parts = multipartParts(lastRequest());
    ASSERT_EQ(parts.size(), 1) << "an empty upload sends only its details";
    EXPECT_TRUE(parts[0].first.contains("form-data; name=\"details\""));
    EXPECT_EQ(parts[0].second, "{" + appInfoJson() + "}");
    EXPECT_EQ(lastRequest().target, QByteArray("/assignment_/uploadimages"));

    const Square small(150), large(450);
    MPlenartImage first(small), second(large);
    client.uploadImages({{first.id(), &first}, {second.id(), &second}});
    ASSERT_TRUE(waitFor(uploaded, 2));
    parts = multipartParts(lastRequest());
    ASSERT_EQ(parts.size(), 3);
    int seen = 0;
    for (const MPlenartImage* image : {&first, &second})
        for (int i = 1; i < 3; ++i)
            if (parts[i].first.contains("filename=\"" +
                                        MPlenartInterface::toBase64Url(image->id()).toLatin1() +
                                        "\"")) {
                EXPECT_TRUE(parts[i].first.contains("Content-Type: image/svg+xml"));
                EXPECT_TRUE(parts[i].first.contains("Content-Encoding: gzip"));
                EXPECT_TRUE(parts[i].first.contains("name=\"math-image\""));
                EXPECT_EQ(parts[i].second, image->compressed());
                ++seen;
            }
    EXPECT_EQ(seen, 2);
}

TEST_F(PlenartClient, SignInSendsTransformedCredentialsAndReadsTheToken)
{
    client.start();
    const QString token = tokenExpiringIn(3 * 3600);
    peer.serve("/authentication_/signin", jsonAnswer(R"({"Token":")" + token.toLatin1() + "\"}"));
    QSignalSpy done(&client, &MPlenartInterface::doneSignIn);
    QSignalSpy in(&client, &MPlenartInterface::signedIn);
    client.signIn(QStringLiteral("t.okafor@school.org"), QString());
    ASSERT_TRUE(waitFor(done));
    EXPECT_TRUE(done[0][0].toBool());
    EXPECT_EQ(in.count(), 1);
    EXPECT_TRUE(client.isSignedIn());
    EXPECT_EQ(client.expiry(), now.addSecs(3 * 3600 - 1));
    EXPECT_EQ(client.refreshTimer().interval(), (3 * 3600 - 1 - 1200) * 1000);

    const LoopbackHttpPeer::Request& request = lastRequest();
    EXPECT_EQ(request.target, QByteArray("/authentication_/signin"));
    EXPECT_FALSE(request.headers.contains("authorization"));
    EXPECT_EQ(request.headers.value("content-type"), QByteArray("application/json"));
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    EXPECT_EQ(body.keys(), QStringList({"AppInfo", "email", "password", "userType"}));
    EXPECT_EQ(body.value("userType").toString(), QStringLiteral("faculty"));
    const QString email = body.value("email").toString();
    const QString password = body.value("password").toString();
    // 19 bytes give 5 blocks of 5 bytes; nothing gives one.
    EXPECT_EQ(email.size(), 50);
    EXPECT_EQ(password.size(), 10);
    EXPECT_EQ(email, email.toLower());
    EXPECT_EQ(unscramble(email), QStringLiteral("t.okafor@school.org"));
    EXPECT_EQ(unscramble(password), QString());
    EXPECT_FALSE(request.body.contains("okafor"));
    EXPECT_EQ(client.email(), QStringLiteral("t.okafor@school.org"));

    // The same text scrambles differently each time; both read back the same.
    const QString again = MPlenartInterface::scrambleCredential("t.okafor@school.org");
    EXPECT_NE(again, email);
    EXPECT_EQ(unscramble(again), QStringLiteral("t.okafor@school.org"));
}

TEST_F(PlenartClient, SignInFailsWithoutAUsableToken)
{
    client.start();
    const struct
    {
        const char* what;
        LoopbackHttpPeer::Answer answer;
    } cases[] = {
        {"no Token", jsonAnswer(R"({"token":"lower.case.only"})")},
        {"expired", jsonAnswer(R"({"Token":")" + tokenExpiringIn(-60).toLatin1() + "\"}")},
        {"two parts", jsonAnswer(R"({"Token":"abc.def"})")},
        {"refused", jsonAnswer(R"({"error":"bad password"})", 401)},
    };
    QSignalSpy done(&client, &MPlenartInterface::doneSignIn);
    for (const auto& c : cases) {
        peer.serve("/authentication_/signin", c.answer);
        const int before = done.count();
        client.signIn("a@b.c", "wrong");
        ASSERT_TRUE(waitFor(done, before + 1)) << c.what;
        EXPECT_FALSE(done.last()[0].toBool()) << c.what;
        EXPECT_FALSE(client.isSignedIn()) << c.what;
    }
}

TEST_F(PlenartClient, RepliesBecomeResultsWithTheTextsTheTeacherSees)
{
    struct Case
    {
        const char* what;
        int status;
        QByteArray contentType;
        QByteArray body;
        int httpStatus;
        bool failed;
        QString message;
        QString resultType;
    };
    QJsonParseError parseError;
    QJsonDocument::fromJson("{\"NeededImages\":[", &parseError);
    const Case cases[] = {
        {"ok", 200, "application/json", R"({"NeededImages":[]})", 200, false, QString(),
         "application/json"},
        {"created", 201, "Application/JSON; charset=utf-8", R"({"NeededImages":[]})", 201, false,
         QString(), "application/json"},
        {"plain text", 200, "text/plain", "thanks", 200, false, QString(), "text/plain"},
        {"no content", 204, "application/json", "", 204, true, "HTTP Code 204", "application/json"},
        {"unauthorised", 401, "application/json", "{}", 0, true,
         networkErrorText(QNetworkReply::AuthenticationRequiredError), QString()},
        {"not found", 404, "text/html", "gone", 0, true,
         networkErrorText(QNetworkReply::ContentNotFoundError), QString()},
        {"server error", 500, "text/html", "oops", 0, true, "Internal server error", QString()},
        {"service unavailable", 503, "text/html", "busy", 0, true, "Service unavailable",
         QString()},
        {"invalid JSON", 200, "application/json", "{\"NeededImages\":[", 200, true,
         parseError.errorString(), "application/json"},
        // Stopped once it passes the bound, never held whole.
        {"oversized", 200, "application/json",
         QByteArray(int(MPlenartInterface::kMaxReplyBytes) + 1, ' '), 0, true,
         "The reply of the online class service was too large.", QString()},
    };
    QSignalSpy queried(&client, &MPlenartInterface::doneQueryImages);
    for (const Case& c : cases) {
        LoopbackHttpPeer::Answer answer;
        answer.status = c.status;
        answer.reason = "Reason";
        answer.headers.append(qMakePair(QByteArray("Content-Type"), c.contentType));
        answer.body = c.body;
        peer.serve("/assignment_/queryimages", answer);
        const int before = queried.count();
        client.queryImages({QByteArray(32, 'q')});
        ASSERT_TRUE(waitFor(queried, before + 1)) << c.what;
        const auto result = queried.last()[0].value<MPlenartActionResult>();
        EXPECT_EQ(result.httpStatus, c.httpStatus) << c.what;
        EXPECT_EQ(result.failed, c.failed) << c.what;
        EXPECT_EQ(result.message, c.message) << c.what;
        EXPECT_EQ(result.contentType, c.resultType) << c.what;
    }
}

TEST_F(PlenartClient, ClosedConnectionsAndUntrustedCertificatesFail)
{
    // The answer promises a body and the connection closes halfway through it.
    LoopbackHttpPeer::Answer cut = jsonAnswer("");
    cut.chunks = {R"({"Nee)", R"(dedImages":[]})"};
    cut.held = true;
    peer.serve("/assignment_/post", cut);
    QSignalSpy received(&peer, &LoopbackHttpPeer::requestReceived);
    QSignalSpy posted(&client, &MPlenartInterface::donePostAssignment);
    client.postAssignment(QJsonObject{{"Title", "T"}}, QByteArray());
    ASSERT_TRUE(waitFor(received));
    ASSERT_TRUE(peer.sendNextChunk());
    peer.closeHeld();
    ASSERT_TRUE(waitFor(posted));
    auto result = posted[0][0].value<MPlenartActionResult>();
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(result.httpStatus, 0);
    EXPECT_EQ(result.message, networkErrorText(QNetworkReply::RemoteHostClosedError));

    // A client that does not trust the peer's certificate sends nothing past the handshake.
    // Its own network manager: one that has spoken to the peer could resume that TLS session.
    MPlenartInterface untrusted;
    QNetworkAccessManager fresh;
    configureUntrusted(untrusted);
    untrusted.setNetworkManager(&fresh);
    QSignalSpy refused(&untrusted, &MPlenartInterface::donePostAssignment);
    const int requests = peer.requests().size();
    untrusted.postAssignment(QJsonObject{{"Title", "T"}}, QByteArray());
    ASSERT_TRUE(waitFor(refused));
    result = refused[0][0].value<MPlenartActionResult>();
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(result.message, QStringLiteral("SSL handshake failed"));
    EXPECT_EQ(peer.requests().size(), requests);
}

TEST_F(PlenartClient, CourseRepliesFillTheCourseList)
{
    peer.serve("/faculty_/quenbygetcourses",
               jsonAnswer(R"([{"courseId":"c1","title":"Geometry","courseStatus":"ACTIVE"},)"
                          R"({"courseId":"c2","title":"Old","courseStatus":"ARCHIVED"}])"));
    peer.serve("/faculty_/quenbyaddcourse",
               jsonAnswer(R"({"courseId":"c3","title":"New","courseStatus":"FUTURE"})", 200));
    QSignalSpy courses(&client, &MPlenartInterface::doneUpdateCourseList);
    QSignalSpy added(&client, &MPlenartInterface::doneAddCourse);
    client.updateCourseList();
    ASSERT_TRUE(waitFor(courses));
    EXPECT_TRUE(courses[0][0].toBool());
    ASSERT_EQ(client.courseList().count(), 2);
    EXPECT_EQ(client.courseList().lastUpdated(), now);
    client.addCourse("New", QDate(2027, 1, 4), QString(), 1);
    ASSERT_TRUE(waitFor(added));
    EXPECT_TRUE(added[0][0].toBool());
    ASSERT_EQ(client.courseList().count(), 3);
    EXPECT_EQ(client.courseList().usableCourses().size(), 2);

    // A failed refresh keeps the courses it had; forgetting them empties the list.
    peer.serve("/faculty_/quenbygetcourses", jsonAnswer("{}", 500));
    client.updateCourseList();
    ASSERT_TRUE(waitFor(courses, 2));
    EXPECT_FALSE(courses[1][0].toBool());
    EXPECT_EQ(client.courseList().count(), 3);
    client.signOutAndForgetCourses();
    EXPECT_EQ(client.courseList().count(), 0);
    EXPECT_TRUE(client.courseList().lastUpdated().isNull());
}

TEST_F(PlenartClient, QueryReadsTheNeededImagesInOrder)
{
    const QByteArray a(32, '\x01'), b(32, '\xfe');
    peer.serve("/assignment_/queryimages",
               jsonAnswer(R"({"NeededImages":[")" + MPlenartInterface::toBase64Url(b).toLatin1() +
                          R"(",")" + MPlenartInterface::toBase64Url(a).toLatin1() + R"("]})"));
    QSignalSpy queried(&client, &MPlenartInterface::doneQueryImages);
    client.queryImages({a, b, QByteArray(32, 'c')});
    ASSERT_TRUE(waitFor(queried));
    EXPECT_EQ(queried[0][1].value<QList<QByteArray>>(), QList<QByteArray>({b, a}));
}
