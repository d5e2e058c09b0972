/*
 * Talks to the online class service: it signs the teacher in, keeps the token fresh, fetches and
 * adds courses, and posts images and assignments. A request method builds its request with
 * makeRequest and hands the reply to send, which numbers it and attaches a reader; when the reader
 * finishes, a replyFinished slot takes it through finishedReader and processReply and acts on the
 * result. m_token and m_expiry hold the sign-in, and m_generation, raised by each signOut, tells
 * replies of an earlier sign-in from current ones. Call start after the setters, because it reads
 * the stored token through them.
 */
#include "MPlenartInterface.h"

#include "CredentialBytes.h"
#include "MLogFile.h"
#include "MNetworkSettings.h"
#include "MPlenartImage.h"
#include "MPlenartSettings.h"
#include "MPlenartSigner.h"
#include "MReplyReader.h"
#include "NetworkReplies.h"

#include <QHttpMultiPart>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QSysInfo>

#include <cmath>
#include <mutex>

namespace {

// Indexed by the request kind in makeRequest, so the order must match the kinds, with AddCourse
// last as the upper bound there.
const char* const kPaths[] = {"/assignment_/queryimages", "/assignment_/uploadimages",
                              "/assignment_/post",        "/authentication_/signin",
                              "/account_/refreshtoken",   "/faculty_/quenbygetcourses",
                              "/faculty_/quenbyaddcourse"};

// Names of the properties send writes on a reply. processReply and finishedReader read the request
// number back; finishedReader and noteRefusal compare the generation with the current one.
const char* const kGenerationProperty = "plenartGeneration";
const char* const kRequestProperty = "plenartRequest";

const char* const kEraseFiller =
    "abcdefghijklmnopqrstuvwxyz-10-9-8-7-6-5-4-3-2-1-0-alpha-beta-gamma-kappa-epsilon-zeta-eta-"
    "phi-theta-pi-sigma-DC-Maryland-Florida-Massachusetts";

// The latest "exp" a date-time can hold (9999-12-31T23:59:59Z), so exp * 1000 never overflows.
constexpr qint64 kMaxExpSeconds = 253402300799;

// Guards g_tableSource, which all clients in the process share.
std::mutex g_tableMutex;
MPlenartInterface::CredentialTableSource g_tableSource;

// "MPlenartInterface::where -- text", at warning level.
void logLine(const char* where, const QString& text)
{
    if (MLogFile* log = MLogFile::applicationLog())
        log->addFormatted(MLogFile::Warning, "%s -- %s", where, text.toLocal8Bit().constData());
}

QString settingsKey(const QString& key)
{
    return QStringLiteral("Plenart/") + key;
}

QByteArray compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QString hexText(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

void setPart(QHttpPart& part, const char* contentType, const QString& disposition)
{
    part.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray(contentType));
    part.setHeader(QNetworkRequest::ContentDispositionHeader, disposition);
}

// The buffers a request went out with (its bearer header, a sign-in's body), shared with the
// network stack until the reply is done; a child of the reply, it wipes them when the reply goes.
class SecretBuffers : public QObject
{
public:
    SecretBuffers(QList<QByteArray> buffers, QObject* reply)
        : QObject(reply), m_buffers(std::move(buffers))
    {
    }
    ~SecretBuffers() override
    {
        for (QByteArray& buffer : m_buffers)
            wipeBytes(buffer);
    }

private:
    QList<QByteArray> m_buffers;
};

} // namespace

MPlenartInterface::MPlenartInterface(QObject* parent)
    : QObject(parent), m_apiHost(QString::fromLatin1(MPlenartSettings::kDefaultApiHost))
{
    // Registered so that the signals' arguments can travel through queued connections.
    qRegisterMetaType<MPlenartActionResult>();
    qRegisterMetaType<QList<QByteArray>>();
    // One shot per schedule: the outcome of each refresh decides when, or whether, the timer runs
    // again.
    m_refreshTimer.setSingleShot(true);
}

MPlenartInterface::~MPlenartInterface()
{
    wipeString(m_token);
}

void MPlenartInterface::setNetworkManager(QNetworkAccessManager* manager)
{
    // A fixed manager and a manager source exclude each other: whichever setter ran last counts.
    m_manager = manager;
    m_managerSource = nullptr;
}

void MPlenartInterface::setNetworkManagerSource(std::function<QNetworkAccessManager*()> source)
{
    m_manager = nullptr;
    m_managerSource = std::move(source);
}

QNetworkAccessManager* MPlenartInterface::manager()
{
    // The source is asked on first use and its manager is kept; while it returns null it is asked
    // again at the next call.
    if (!m_manager && m_managerSource)
        m_manager = m_managerSource();
    return m_manager;
}

void MPlenartInterface::setApiHost(const QString& baseAddress)
{
    m_apiHost = MNetworkSettings::normalisedHost(
        baseAddress, QString::fromLatin1(MPlenartSettings::kDefaultApiHost));
}

void MPlenartInterface::setSslConfiguration(const QSslConfiguration& configuration)
{
    m_sslConfiguration = configuration;
    // Without this flag makeRequest leaves the request with Qt's default TLS settings.
    m_sslConfigured = true;
}

void MPlenartInterface::setIdentity(const Identity& identity)
{
    m_identity = identity;
}

void MPlenartInterface::setPreferencesReader(PreferencesReader reader)
{
    m_preferences = std::move(reader);
}

void MPlenartInterface::setSettingsFactory(SettingsFactory factory)
{
    m_settings = std::move(factory);
}

void MPlenartInterface::setTokenStore(TokenStore* store)
{
    m_tokenStore = store;
}

void MPlenartInterface::setSignInPrompt(SignInPrompt prompt)
{
    m_signInPrompt = std::move(prompt);
}

void MPlenartInterface::setClock(Clock clock)
{
    m_clock = std::move(clock);
    // The course list gets the same clock, so both measure against one time. An empty clock
    // restores each one's own default: UTC here, local time in the list.
    m_courseList.setClock(m_clock);
}

void MPlenartInterface::setReplyLimits(qint64 maxBytes, int idleTimeoutMs)
{
    m_maxReplyBytes = maxBytes;
    m_idleTimeoutMs = idleTimeoutMs;
}

void MPlenartInterface::setCredentialTableSource(CredentialTableSource source)
{
    std::lock_guard<std::mutex> lock(g_tableMutex);
    g_tableSource = std::move(source);
}

QDateTime MPlenartInterface::now() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTimeUtc();
}

MPlenartInterface::Preferences MPlenartInterface::preferences() const
{
    return m_preferences ? m_preferences() : Preferences();
}

std::unique_ptr<QSettings> MPlenartInterface::openSettings() const
{
    return m_settings ? m_settings() : std::make_unique<QSettings>();
}

// ---- Wire helpers ----

QByteArray MPlenartInterface::plenartHmac(const QByteArray& data)
{
    return MPlenartSigner::plenartHmac(data);
}

QString MPlenartInterface::toBase64Url(const QByteArray& bytes)
{
    // The bytes FB FF become "-_8", where plain Base64 gives "+/8=".
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QByteArray MPlenartInterface::fromBase64Url(const QString& text)
{
    return QByteArray::fromBase64(text.toLatin1(), QByteArray::Base64UrlEncoding);
}

// Converts the text to UTF-8, scrambles it with the table from the installed source and writes the
// result as hex, two characters per byte. The working buffers are wiped here; the returned text is
// the caller's to wipe, as signIn does.
QString MPlenartInterface::scrambleCredential(const QString& text)
{
    CredentialTableSource source;
    {
        // The source is copied under the lock and called after it is released, so a slow source,
        // or one that installs another source, does not block on this mutex.
        std::lock_guard<std::mutex> lock(g_tableMutex);
        source = g_tableSource;
    }
    QByteArray table = source ? source() : QByteArray();
    QByteArray plain = text.toUtf8();
    QByteArray scrambled = scrambleCredentialBytes(plain, table);
    wipeBytes(plain);
    wipeBytes(table);
    const QString hex = hexText(scrambled);
    wipeBytes(scrambled);
    return hex;
}

QJsonObject MPlenartInterface::appInfoObject() const
{
    return QJsonObject{{QStringLiteral("AppInfo"), m_identity.appInfo}};
}

QString MPlenartInterface::userAgent() const
{
    // The four values go in with a single arg call, which fills all places in one pass; a percent
    // sign inside a system name is then not taken for a place marker, as it could be with chained
    // calls.
    return QStringLiteral("%1 v%2 on %3 (%4)")
        .arg(m_identity.editionCode, m_identity.versionText, QSysInfo::prettyProductName(),
             QSysInfo::kernelVersion());
}

QNetworkRequest MPlenartInterface::makeRequest(int kind) const
{
    // Host and port come from the configured base address, but the scheme is fixed to https
    // whatever the base says. A base without a port gives -1, which setPort reads as the scheme's
    // default port.
    const QUrl base(m_apiHost);
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(base.host());
    url.setPort(base.port());
    url.setPath(QString::fromLatin1(kPaths[qBound(0, kind, int(AddCourse))]));
    QNetworkRequest request(url);
    if (m_sslConfigured)
        request.setSslConfiguration(m_sslConfiguration);
    // Redirects are not followed, so the bearer token is not sent on to another address. A 302
    // reaches processReply and fails there as a status other than 200 or 201.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    QString os = m_identity.appInfo.value(QLatin1String("OS")).toString();
    if (os.isEmpty())
        os = QStringLiteral("Win");
    // Gives "Win Desktop/1.0" when appInfo names no system.
    request.setRawHeader("Quenby-Client",
                         QStringLiteral("%1 Desktop/%2.%3").arg(os).arg(1).arg(0).toLatin1());
    // The header's buffer goes out with the request and is wiped with its reply (send).
    if (kind != SignIn)
        request.setRawHeader("Authorization", "Bearer " + m_token.toLatin1());
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    MReplyReader::prepare(request);
    return request;
}

// Works in two stages: first the reader's outcome and the network error, which end the work with
// httpStatus still 0, then status, type and body. The document stays null unless a 200 or 201
// reply of type application/json parses, so callers test failed before they use it. Pass secret
// for replies that carry a token.
MPlenartActionResult MPlenartInterface::processReply(MReplyReader& reader, QJsonDocument& document,
                                                     bool secret) const
{
    MPlenartActionResult result;
    document = QJsonDocument();
    QNetworkReply* reply = reader.reply();
    if (reply)
        result.request = reply->property(kRequestProperty).toULongLong();
    switch (reader.outcome()) {
    case MReplyReader::TooLarge:
        result.message = QStringLiteral("The reply of the online class service was too large.");
        break;
    case MReplyReader::Undecodable:
        result.message = QStringLiteral("The reply of the online class service could not be read.");
        break;
    case MReplyReader::TimedOut:
        result.message = networkErrorText(QNetworkReply::TimeoutError);
        break;
    case MReplyReader::Cancelled:
        result.message = networkErrorText(QNetworkReply::OperationCanceledError);
        break;
    default:
        if (!reply)
            result.message = networkErrorText(QNetworkReply::UnknownNetworkError);
        else if (reply->error() != QNetworkReply::NoError)
            result.message = networkErrorText(reply->error());
        break;
    }
    if (!result.message.isEmpty()) {
        result.failed = true;
        return result;
    }
    result.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Reached by statuses Qt does not report as errors: a 204 fails here with the message "HTTP
    // Code 204".
    if (result.httpStatus != 200 && result.httpStatus != 201) {
        result.failed = true;
        result.message = QStringLiteral("HTTP Code %1").arg(result.httpStatus);
    }
    QString type = QString::fromLatin1(reply->rawHeader("Content-Type")).toLower();
    // "Application/JSON; charset=utf-8" is thereby compared as "application/json".
    const int semicolon = type.indexOf(QLatin1Char(';'));
    if (semicolon >= 0)
        type.truncate(semicolon);
    result.contentType = type.trimmed();
    if (!result.failed) {
        QByteArray body = reader.takeBody();
        if (result.contentType == QLatin1String("application/json")) {
            QJsonParseError error;
            document = QJsonDocument::fromJson(body, &error);
            if (error.error != QJsonParseError::NoError) {
                document = QJsonDocument();
                result.failed = true;
                result.message = error.errorString();
            }
        }
        // The raw body of a sign-in or refresh reply contains the token, so it is cleared once it
        // has been parsed.
        if (secret)
            wipeBytes(body);
    }
    return result;
}

// Malformed entries are skipped without failing the reply: a null document or a missing member
// gives an empty list, and an element that is not a string reads as an empty text. The limit
// counts accepted ids, not the entries looked at.
QList<QByteArray> MPlenartInterface::readNeededImages(const QJsonDocument& document)
{
    QList<QByteArray> needed;
    const QJsonArray ids = document.object().value(QLatin1String("NeededImages")).toArray();
    for (const QJsonValue& value : ids) {
        if (needed.size() >= kMaxNeededImages)
            break;
        const QString text = value.toString();
        // A longer text cannot decode to an id; it is not decoded at all.
        if (text.size() > 2 * kImageIdLength)
            continue;
        const QByteArray id = fromBase64Url(text);
        if (id.size() == kImageIdLength)
            needed.append(id);
    }
    return needed;
}

// token := header '.' payload '.' signature, each base64url; payload := {"exp": seconds, ...}
// The reasons never quote the payload: it is the holder's own data, so only its size is told.
QDateTime MPlenartInterface::tokenExpiry(const QString& token, QString* error)
{
    // Each failure returns a null date-time. An empty token also leaves an empty reason, which
    // parseWebToken takes as nothing to log, since having no token is the normal state before a
    // sign-in.
    auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return QDateTime();
    };
    if (token.isEmpty())
        return fail(QString());
    if (token.size() > kMaxTokenLength)
        return fail(QStringLiteral("Token has unexpected size, %1 characters").arg(token.size()));
    // Empty parts are kept so that positions hold: "a..c" still has three parts and fails later,
    // on its empty payload, while "a.b" fails here.
    const QStringList parts = token.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() < 3)
        return fail(QStringLiteral("Token has unexpected format, %1 part(s)").arg(parts.size()));
    QByteArray decoded = fromBase64Url(parts.at(1));
    QJsonParseError parseError;
    const QJsonDocument payload = QJsonDocument::fromJson(decoded, &parseError);
    // The size is taken before the wipe, because the messages below still report it.
    const int decodedSize = decoded.size();
    wipeBytes(decoded);
    if (!payload.isObject())
        return fail(QStringLiteral("Failed to decode part[1] of token: %1 bytes / %2")
                        .arg(decodedSize)
                        .arg(parseError.errorString()));
    const QJsonObject claims = payload.object();
    if (!claims.contains(QLatin1String("exp")))
        return fail(
            QStringLiteral("Failed to find exp in part[1] of token: %1 bytes").arg(decodedSize));
    const QJsonValue exp = claims.value(QLatin1String("exp"));
    // An exp that is not a number becomes -1 and is rejected together with the negative ones.
    const double seconds = exp.isDouble() ? std::floor(exp.toDouble()) : -1.0;
    if (!(seconds >= 0))
        return fail(QStringLiteral("Didn't understand exp value (%1 characters)")
                        .arg(exp.toString().size()));
    // The limit is applied before the cast. The result is then set one second early, so the client
    // gives a token up just before it ends: exp 1700000000.9 is floored to 1700000000 and gives
    // 1699999999000 ms.
    const qint64 whole = seconds > double(kMaxExpSeconds) ? kMaxExpSeconds : qint64(seconds);
    return QDateTime::fromMSecsSinceEpoch(whole * 1000 - 1000, Qt::UTC);
}

// ---- Sending ----

quint64 MPlenartInterface::send(QNetworkReply* reply, void (MPlenartInterface::*slot)(),
                                bool tokenReply, QByteArray secretBody)
{
    // The return value is the number a caller later finds in the result's request member; 0 means
    // there was no reply to watch.
    if (!reply)
        return 0;
    // Number and generation are stamped on the reply before the slot is connected, because
    // finishedReader and processReply have only the reply to read them from.
    const quint64 request = ++m_lastRequest;
    reply->setProperty(kRequestProperty, request);
    reply->setProperty(kGenerationProperty, m_generation);
    // Token replies are listed so that signOut can abort them; other replies run on through a
    // sign-out.
    if (tokenReply)
        m_tokenReplies.append(reply);
    // The buffers' holder and the reader are both children of the reply, so deleting the reply is
    // all the cleanup a slot has to do.
    new SecretBuffers({reply->request().rawHeader("Authorization"), std::move(secretBody)}, reply);
    auto* reader = new MReplyReader(reply, m_maxReplyBytes, reply);
    reader->setIdleTimeout(m_idleTimeoutMs);
    m_requests.insert(request, reader);
    connect(
        reply, &QNetworkReply::uploadProgress, this,
        [this, request](qint64 sent, qint64 total) { emit requestProgress(request, sent, total); });
    connect(reader, &MReplyReader::finished, this, slot);
    return request;
}

MReplyReader* MPlenartInterface::finishedReader(bool tokenReply)
{
    // The reader is found through sender(), so this works only inside a slot that a reader's
    // signal has called. A null return tells the slot to stop at once and emit nothing.
    auto* reader = qobject_cast<MReplyReader*>(sender());
    if (!reader || !reader->reply())
        return nullptr;
    QNetworkReply* reply = reader->reply();
    // From here on cancelRequest no longer finds the request.
    m_requests.remove(reply->property(kRequestProperty).toULongLong());
    if (tokenReply) {
        m_tokenReplies.removeAll(reply);
        m_tokenReplies.removeAll(nullptr);
        // A token reply from before the last signOut must not bring its sign-in back. If the
        // generation was 4 when it was sent and is 5 now, the reply is dropped, and deleted here
        // because the slot gets no reader to delete it through.
        if (reply->property(kGenerationProperty).toUInt() != m_generation) {
            reply->deleteLater();
            return nullptr;
        }
    }
    return reader;
}

// Only a refusal of the sign-in the client holds now counts: a request sent before the last
// sign-out, or with no sign-in at all, signs nobody out.
bool MPlenartInterface::noteRefusal(QNetworkReply* reply)
{
    if (!reply || reply->error() != QNetworkReply::AuthenticationRequiredError ||
        reply->property(kGenerationProperty).toUInt() != m_generation || m_token.isEmpty())
        return false;
    logLine("MPlenartInterface", QStringLiteral("the service refused the sign-in; signed out"));
    // signOut raises the generation and wipes the token, so when several requests come back
    // refused together, the first one signs out and the rest fail the test above.
    signOut();
    emit signInRejected();
    return true;
}

quint64 MPlenartInterface::failLater(void (MPlenartInterface::*signal)(MPlenartActionResult),
                                     const QString& message)
{
    // Reports a failure that was found before sending. The signal is queued so that the caller
    // already has the returned number when the result carrying it arrives.
    MPlenartActionResult result;
    result.request = ++m_lastRequest;
    result.failed = true;
    result.message = message;
    QMetaObject::invokeMethod(
        this, [this, signal, result] { emit(this->*signal)(result); }, Qt::QueuedConnection);
    return result.request;
}

void MPlenartInterface::cancelRequest(quint64 request)
{
    // An unknown number, or one whose reply has finished, finds no reader and nothing happens.
    if (MReplyReader* reader = m_requests.value(request))
        reader->cancel();
}

// ---- Requests ----

bool MPlenartInterface::isConfigured() const
{
    // Checks that the sources are installed without calling them.
    std::lock_guard<std::mutex> lock(g_tableMutex);
    return g_tableSource && (m_manager || m_managerSource);
}

void MPlenartInterface::cancelSignIn()
{
    // Null entries stand for replies already deleted; counting them would sign out a client that
    // has nothing under way. A token refresh counts as a token reply too, so cancelling during one
    // also ends the current sign-in.
    m_tokenReplies.removeAll(nullptr);
    if (!m_tokenReplies.isEmpty())
        signOut();
}

void MPlenartInterface::signIn(const QString& email, const QString& password)
{
    // Any earlier sign-in ends first: its token, its timer and its pending token replies are gone
    // before the new attempt starts. This emits signedOut even when nobody was signed in.
    signOut();
    m_signInFailure = SignInFailure();
    if (preferences().rememberEmail) {
        // The caller wipes its own copy once this returns.
        m_email = ownedCopy(email);
        eraseStoredValue(QStringLiteral("email"));
    }
    QString scrambledEmail = scrambleCredential(email);
    QString scrambledPassword = scrambleCredential(password);
    // A missing manager and an empty scrambled text are handled alike, and nothing is sent.
    // doneSignIn is queued so that it arrives after signIn has returned, as it does for a real
    // reply.
    if (!manager() || scrambledEmail.isEmpty() || scrambledPassword.isEmpty()) {
        logLine("MPlenartInterface::signIn",
                QStringLiteral("no network manager or credential table configured"));
        m_signInFailure = {SignInFailure::NotConfigured, QString()};
        wipeString(scrambledEmail);
        wipeString(scrambledPassword);
        QMetaObject::invokeMethod(
            this, [this] { emit doneSignIn(false); }, Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request = makeRequest(SignIn);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
    QJsonObject body = appInfoObject();
    body.insert(QStringLiteral("email"), scrambledEmail);
    body.insert(QStringLiteral("password"), scrambledPassword);
    body.insert(QStringLiteral("userType"), QStringLiteral("faculty"));
    QByteArray bytes = compact(body);
    // The body holds the credentials: its buffer is wiped with the reply.
    send(manager()->post(request, bytes), &MPlenartInterface::replyFinishedSignIn, true, bytes);
    wipeString(scrambledPassword);
    wipeString(scrambledEmail);
    for (int n = 1; n < 20; ++n)
        body.insert(QStringLiteral("password"), QString(n, QLatin1Char('-')));
}

void MPlenartInterface::jwtRefreshTriggered()
{
    // Called when the refresh timer fires. The request carries the current token as its bearer, so
    // a refresh has to happen while that token is still accepted.
    if (!manager())
        return;
    send(manager()->get(makeRequest(RefreshToken)), &MPlenartInterface::replyFinishedRefreshToken,
         true);
}

void MPlenartInterface::updateCourseList()
{
    if (!manager()) {
        QMetaObject::invokeMethod(
            this, [this] { emit doneUpdateCourseList(false); }, Qt::QueuedConnection);
        return;
    }
    send(manager()->get(makeRequest(GetCourses)), &MPlenartInterface::replyFinishedUpdateCourseList,
         false);
}

void MPlenartInterface::addCourse(const QString& title, const QDate& startDate,
                                  const QString& cloneFrom, int numSemesters)
{
    if (!manager()) {
        QMetaObject::invokeMethod(
            this, [this] { emit doneAddCourse(false); }, Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request = makeRequest(AddCourse);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
    QJsonObject body = appInfoObject();
    // The start goes out as local midnight in milliseconds since 1970 UTC: 2024-09-01 is
    // 1725148800000 in a UTC zone and 1725166800000 five hours west of it. A double holds such
    // numbers exactly.
    const QDateTime midnight(startDate, QTime(0, 0), Qt::LocalTime);
    body.insert(QStringLiteral("start"), double(midnight.toMSecsSinceEpoch()));
    body.insert(QStringLiteral("title"), title);
    if (!cloneFrom.isEmpty())
        body.insert(QStringLiteral("cloneFrom"), cloneFrom);
    body.insert(QStringLiteral("numSemesters"), numSemesters);
    send(manager()->post(request, compact(body)), &MPlenartInterface::replyFinishedAddCourse,
         false);
}

quint64 MPlenartInterface::queryImages(const QList<QByteArray>& imageIds)
{
    if (!manager()) {
        // Built by hand and not through failLater, because doneQueryImages carries a second
        // argument, the list of needed images.
        MPlenartActionResult result;
        result.request = ++m_lastRequest;
        result.failed = true;
        result.message = QStringLiteral("No network access");
        QMetaObject::invokeMethod(
            this, [this, result] { emit doneQueryImages(result, {}); }, Qt::QueuedConnection);
        return result.request;
    }
    QNetworkRequest request = makeRequest(QueryImages);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
    QJsonArray hashes;
    // Ids go out in the base64url form that readNeededImages decodes from the reply and
    // uploadImages uses as filenames.
    for (const QByteArray& id : imageIds)
        hashes.append(toBase64Url(id));
    QJsonObject body = appInfoObject();
    body.insert(QStringLiteral("ImageHash"), hashes);
    return send(manager()->post(request, compact(body)),
                &MPlenartInterface::replyFinishedQueryImages, false);
}

quint64 MPlenartInterface::uploadImages(const QHash<QByteArray, MPlenartImage*>& images)
{
    if (!manager())
        return failLater(&MPlenartInterface::doneUploadImages, QStringLiteral("No network access"));
    auto* multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart details;
    setPart(details, "application/json", QStringLiteral("form-data; name=\"details\""));
    details.setBody(compact(appInfoObject()));
    multiPart->append(details);
    for (auto it = images.constBegin(); it != images.constEnd(); ++it) {
        // An id whose image is null gets no part; the other images are still sent.
        if (!it.value())
            continue;
        QHttpPart image;
        setPart(image, "image/svg+xml",
                QStringLiteral("form-data; name=\"math-image\"; filename=\"%1\"")
                    .arg(toBase64Url(it.key())));
        image.setRawHeader("Content-Encoding", "gzip");
        image.setBody(it.value()->compressed());
        multiPart->append(image);
    }
    QNetworkReply* reply = manager()->post(makeRequest(UploadImages), multiPart);
    // The multipart must live as long as the upload reads from it; as a child of the reply it is
    // deleted along with it.
    multiPart->setParent(reply);
    return send(reply, &MPlenartInterface::replyFinishedUploadImages, false);
}

quint64 MPlenartInterface::postAssignment(const QJsonObject& assignment,
                                          const QByteArray& assignmentFile)
{
    if (!manager())
        return failLater(&MPlenartInterface::donePostAssignment,
                         QStringLiteral("No network access"));
    QJsonObject body = appInfoObject();
    body.insert(QStringLiteral("Assignment"), assignment);
    // Serialised once, because the signature covers these exact bytes and the same bytes must then
    // be sent.
    const QByteArray json = compact(body);
    QByteArray signature;
    QByteArray fileSignature;
    // Both signatures are made before any request or multipart exists, so a missing key leaves
    // nothing to undo and reaches the caller as an ordinary failed result.
    try {
        signature = plenartHmac(json).toHex();
        if (!assignmentFile.isEmpty())
            fileSignature = plenartHmac(assignmentFile).toHex();
    } catch (const MPlenartSigner::MissingSigningKey&) {
        logLine("MPlenartInterface::postAssignment", QStringLiteral("no signing key configured"));
        return failLater(
            &MPlenartInterface::donePostAssignment,
            QStringLiteral("The online class service is not configured on this computer."));
    }
    QNetworkRequest request = makeRequest(PostAssignment);
    request.setRawHeader("Quenby-HMAC", signature);
    QNetworkReply* reply = nullptr;
    // Without a file the JSON is the whole body. With one, both travel as form parts and the
    // file's signature is sent as its filename. The Quenby-HMAC header covers the JSON in either
    // case.
    if (assignmentFile.isEmpty()) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
        reply = manager()->post(request, json);
    } else {
        auto* multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        QHttpPart jsonPart;
        setPart(jsonPart, "application/json",
                QStringLiteral("form-data; name=\"json_assignment\""));
        jsonPart.setBody(json);
        multiPart->append(jsonPart);
        QHttpPart filePart;
        setPart(filePart, "application/octet-stream",
                QStringLiteral("form-data; name=\"original_assignment\"; filename=\"%1\"")
                    .arg(QString::fromLatin1(fileSignature)));
        filePart.setBody(assignmentFile);
        multiPart->append(filePart);
        reply = manager()->post(request, multiPart);
        multiPart->setParent(reply);
    }
    return send(reply, &MPlenartInterface::replyFinishedPostAssignment, false);
}

// ---- Reply slots ----

void MPlenartInterface::replyFinishedQueryImages()
{
    MReplyReader* reader = finishedReader(false);
    if (!reader)
        return;
    QJsonDocument document;
    const MPlenartActionResult result = processReply(*reader, document);
    QList<QByteArray> needed;
    if (!result.failed)
        needed = readNeededImages(document);
    // deleteLater only queues the deletion, so noteRefusal can still read the reply. noteRefusal
    // runs before the signal, so listeners find a refused sign-in already ended.
    reader->reply()->deleteLater();
    noteRefusal(reader->reply());
    emit doneQueryImages(result, needed);
}

void MPlenartInterface::replyFinishedUploadImages()
{
    MReplyReader* reader = finishedReader(false);
    if (!reader)
        return;
    QJsonDocument document;
    const MPlenartActionResult result = processReply(*reader, document);
    reader->reply()->deleteLater();
    noteRefusal(reader->reply());
    emit doneUploadImages(result);
}

void MPlenartInterface::replyFinishedPostAssignment()
{
    MReplyReader* reader = finishedReader(false);
    if (!reader)
        return;
    QJsonDocument document;
    const MPlenartActionResult result = processReply(*reader, document);
    reader->reply()->deleteLater();
    noteRefusal(reader->reply());
    emit donePostAssignment(result);
}

void MPlenartInterface::replyFinishedSignIn()
{
    MReplyReader* reader = finishedReader(true);
    if (!reader)
        return;
    QNetworkReply* reply = reader->reply();
    QJsonDocument document;
    const MPlenartActionResult result = processReply(*reader, document, true);
    bool success = false;
    if (!result.failed) {
        // Sign-in replies name this member "Token" and refresh replies "token"; the lookups are
        // case-sensitive. parseWebToken works on m_token, so the member is set first, and signedIn
        // is emitted ahead of doneSignIn.
        m_token = document.object().value(QLatin1String("Token")).toString();
        if (parseWebToken()) {
            scheduleTokenRefresh();
            success = true;
        } else {
            wipeString(m_token);
            m_signInFailure = {SignInFailure::Other,
                               QStringLiteral("No usable sign-in in the answer")};
        }
    } else {
        const QNetworkReply::NetworkError error = reply->error();
        // A connection failure is tested first. Refused needs a reply that was read to its end and
        // carried Qt's error for 401 or 403; what remains, such as a reply that was too large, is
        // Other.
        SignInFailure::Kind kind = SignInFailure::Other;
        if (reader->connectionFailed())
            kind = SignInFailure::Connection;
        else if (reader->outcome() == MReplyReader::Finished &&
                 (error == QNetworkReply::AuthenticationRequiredError ||
                  error == QNetworkReply::ContentAccessDenied))
            kind = SignInFailure::Refused;
        m_signInFailure = {kind, result.message};
    }
    reply->deleteLater();
    emit doneSignIn(success);
}

void MPlenartInterface::replyFinishedRefreshToken()
{
    MReplyReader* reader = finishedReader(true);
    if (!reader)
        return;
    QNetworkReply* reply = reader->reply();
    QJsonDocument document;
    const MPlenartActionResult result = processReply(*reader, document, true);
    reply->deleteLater();
    // A refused token is not tried again: the teacher signs in afresh.
    if (noteRefusal(reply))
        return;
    bool refreshed = false;
    const QJsonObject object = document.object();
    // The old token is wiped only when a replacement is at hand, so a failed or odd reply leaves
    // the present token and its expiry in place for another try.
    if (!result.failed && document.isObject() && object.contains(QLatin1String("token"))) {
        wipeString(m_token);
        m_token = object.value(QLatin1String("token")).toString();
        if (parseWebToken()) {
            scheduleTokenRefresh();
            refreshed = true;
        }
    }
    if (!refreshed) {
        // While at least kRetryMinimumSeconds remain, the timer is set for another refresh with
        // the token still held; with less, signedOut is emitted. An invalid expiry counts as no
        // time left.
        const qint64 left = m_expiry.isValid() ? now().secsTo(m_expiry) : 0;
        if (left < kRetryMinimumSeconds)
            emit signedOut();
        else
            m_refreshTimer.start(kRetryMilliseconds);
    }
}

void MPlenartInterface::replyFinishedUpdateCourseList()
{
    MReplyReader* reader = finishedReader(false);
    if (!reader)
        return;
    QJsonDocument document;
    const MPlenartActionResult result = processReply(*reader, document);
    // A failed reply leaves the old courses and their update time as they were.
    if (!result.failed)
        m_courseList.fromJson(document.array());
    reader->reply()->deleteLater();
    noteRefusal(reader->reply());
    emit doneUpdateCourseList(!result.failed);
}

void MPlenartInterface::replyFinishedAddCourse()
{
    MReplyReader* reader = finishedReader(false);
    if (!reader)
        return;
    QJsonDocument document;
    const MPlenartActionResult result = processReply(*reader, document);
    if (!result.failed)
        m_courseList.addFromJson(document.object());
    reader->reply()->deleteLater();
    noteRefusal(reader->reply());
    emit doneAddCourse(!result.failed);
}

// ---- Sign-in state ----

void MPlenartInterface::start()
{
    // start may be called again; a second connection would send two refresh requests for one
    // timeout.
    if (!m_timerConnected) {
        connect(&m_refreshTimer, &QTimer::timeout, this, &MPlenartInterface::jwtRefreshTriggered);
        m_timerConnected = true;
    }
    loadStoredToken();
}

void MPlenartInterface::loadStoredToken()
{
    auto settings = openSettings();
    // The token store's value wins. One found in the settings is used only when the store gave
    // none, and is erased from the settings either way.
    QString token = m_tokenStore ? m_tokenStore->read() : QString();
    const QString tokenKey = settingsKey(QStringLiteral("token"));
    if (settings->contains(tokenKey)) {
        // The value shares its buffer with the settings' own copy, which the wipe clears too.
        QString plain = settings->value(tokenKey).toString();
        if (token.isEmpty())
            token = ownedCopy(plain);
        wipeString(plain);
        // This settings object is closed before eraseStoredValue opens its own for the same key.
        // That call also removes the token from m_tokenStore, so the write below has to come after
        // it, or the token just moved would be lost.
        settings.reset();
        eraseStoredValue(QStringLiteral("token"));
        // The plain copy now lives in the protected store, or for this run only where none is.
        if (!token.isEmpty() && m_tokenStore)
            m_tokenStore->write(ownedCopy(token));
        settings = openSettings();
    }
    m_email = ownedCopy(settings->value(settingsKey(QStringLiteral("email"))).toString());
    settings.reset();
    wipeString(m_token);
    m_token = std::move(token);
    // A token that is missing, unreadable or expired ends in signOut, which also removes it from
    // storage, so it is not tried again at the next start.
    if (parseWebToken())
        scheduleTokenRefresh();
    else
        signOut();
}

void MPlenartInterface::storeToken()
{
    if (!m_tokenStore || m_token.isEmpty())
        return;
    // The store keeps a copy of its own: a wipe of the client's leaves it alone.
    if (!m_tokenStore->write(ownedCopy(m_token)))
        logLine("MPlenartInterface::saveState",
                QStringLiteral("no credential store; the sign-in lasts this run"));
}

void MPlenartInterface::saveState()
{
    // With autoSignOut on, the token is not written here; applyPreferences erases a copy stored
    // earlier.
    const Preferences prefs = preferences();
    if (!prefs.autoSignOut)
        storeToken();
    if (prefs.rememberEmail) {
        auto settings = openSettings();
        settings->setValue(settingsKey(QStringLiteral("email")), m_email);
        settings->sync();
    }
}

void MPlenartInterface::applyPreferences()
{
    // Switching autoSignOut on removes the stored token but leaves m_token alone, so the current
    // sign-in goes on. The email is wiped in memory as well as in the settings.
    const Preferences prefs = preferences();
    if (!prefs.rememberEmail) {
        wipeString(m_email);
        eraseStoredValue(QStringLiteral("email"));
    }
    if (prefs.autoSignOut)
        eraseStoredValue(QStringLiteral("token"));
}

void MPlenartInterface::signOut()
{
    // The generation is raised, and the list copied and cleared, before anything is aborted: abort
    // makes a reply finish at once, which can run its slot inside this loop. That slot then finds
    // an old generation and drops the reply, and its changes to m_tokenReplies do not disturb the
    // loop.
    ++m_generation;
    const QList<QPointer<QNetworkReply>> inFlight = m_tokenReplies;
    m_tokenReplies.clear();
    for (const QPointer<QNetworkReply>& reply : inFlight)
        if (reply && reply->isRunning())
            reply->abort();
    wipeString(m_token);
    m_expiry = QDateTime();
    m_refreshTimer.stop();
    eraseStoredValue(QStringLiteral("token"));
    emit signedOut();
}

void MPlenartInterface::signOutAndForgetCourses()
{
    // signOut alone keeps the course list, so that courses stay visible to a teacher who signs in
    // again; here they go too.
    signOut();
    m_courseList.clear();
}

bool MPlenartInterface::isSignedIn() const
{
    // m_expiry already lies one second before the token's own end, and a clock standing exactly at
    // m_expiry counts as signed out.
    return m_expiry.isValid() && now() < m_expiry;
}

bool MPlenartInterface::parseWebToken()
{
    QString error;
    // m_expiry is replaced even on failure, so a bad token also clears the expiry of the one
    // before it.
    m_expiry = tokenExpiry(m_token, &error);
    if (!m_expiry.isValid()) {
        if (!error.isEmpty())
            logLine("MPlenartInterface::parseWebToken", error);
        return false;
    }
    if (m_expiry < now())
        return false;
    // Emitted alike for a token loaded at start, a new sign-in and each successful refresh, so
    // listeners must expect it more than once per sign-in.
    emit signedIn();
    return true;
}

void MPlenartInterface::scheduleTokenRefresh()
{
    // Counted in whole seconds: 1999 ms left is 1, while 999 ms is 0 and signs out at once.
    const qint64 seconds = m_expiry.isValid() ? now().msecsTo(m_expiry) / 1000 : 0;
    if (seconds <= 0) {
        signOut();
        return;
    }
    if (seconds <= kRefreshLeadSeconds) {
        // Already inside the lead time, so the refresh runs as soon as control returns to the
        // event loop.
        m_refreshTimer.start(0);
        return;
    }
    // A token valid for longer than the timer can count is refreshed early; the refresh then
    // schedules the next one from the new token.
    const qint64 delay = (seconds - kRefreshLeadSeconds) * 1000;
    // With 100 seconds more than kRefreshLeadSeconds left, the timer runs for 100000 ms. The cap
    // is applied in 64 bits, before the value is narrowed to the int that QTimer takes.
    m_refreshTimer.start(int(std::min<qint64>(delay, kMaxTimerMilliseconds)));
}

bool MPlenartInterface::runSignInDialog()
{
    // Without an installed prompt the answer is false, the same as for a sign-in that did not
    // happen. The prompt gets the remembered email only while the preference allows it.
    if (!m_signInPrompt)
        return false;
    const QString email = preferences().rememberEmail ? m_email : QString();
    return m_signInPrompt(*this, email);
}

void MPlenartInterface::eraseStoredValue(const QString& key)
{
    {
        // The value is overwritten, emptied and then removed, with a sync after each step; without
        // those syncs the settings could merge the changes and write out only the last.
        auto settings = openSettings();
        const QString name = settingsKey(key);
        settings->setValue(name, QString::fromLatin1(kEraseFiller));
        settings->sync();
        settings->setValue(name, QString());
        settings->sync();
        settings->remove(name);
        settings->sync();
    }
    // The token can also live in the token store, so erasing it covers both places; other keys,
    // such as "email", exist only in the settings.
    if (key == QLatin1String("token") && m_tokenStore)
        m_tokenStore->remove();
}
