// The client of the online class service: sign-in and token upkeep, courses, and the requests
// that post an assignment with its images.
#pragma once

#include "MPlenartActionResult.h"
#include "MPlenartCourseList.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class MPlenartImage;
class MReplyReader;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QSettings;

// One per run, owned by the application record; GUI thread only. Speaks HTTPS and JSON to one API
// host through the application's network manager, with certificates verified as the platform
// does (or against the configuration a test installs) and redirects never followed: there is no
// plain-HTTP form of any request. Every request returns at once; its outcome arrives as a signal
// from the reply slot connected when it was sent, carrying the number the request was given, so
// that two callers with requests of one kind in flight each take their own. Every reply is read
// as it arrives (MReplyReader) under kMaxReplyBytes of decoded body and an idle timeout; past
// either it is aborted and fails. A 401 to a request made with the sign-in signs the client out
// and announces signInRejected, so the teacher is asked to sign in again.
//
// The sign-in token is a credential: it lives in the protected store installed with
// setTokenStore, never in the settings file; without a store it is kept for the run only. A
// plain "token" an earlier run left in group "Plenart" of the settings is read once, moved to the
// store and erased. Neither the token, the credentials nor the token's decoded content ever reach
// the log. A sign-out aborts the sign-in and refresh requests in flight, and any such reply that
// still arrives is ignored, so a signed-out client never signs itself in again.
//
// What the program decides lives outside this floor and is installed: the network manager, the
// preferences, the program's identity, the settings store, the token store, the sign-in prompt
// and the clock. The signing key (MPlenartSigner) and the credential table are configuration read
// at run time; without them sign-in and posting fail instead of sending anything.
class MPlenartInterface : public QObject
{
    Q_OBJECT

public:
    enum RequestKind
    {
        QueryImages = 0,
        UploadImages = 1,
        PostAssignment = 2,
        SignIn = 3,
        RefreshToken = 4,
        GetCourses = 5,
        AddCourse = 6
    };

    struct Preferences
    {
        bool rememberEmail = true;
        bool autoSignOut = false;
    };

    // What the service is told about the program.
    struct Identity
    {
        // {"OS", "Product", "ProductVer"}
        QJsonObject appInfo;
        QString editionCode;
        // The version with at least two parts, "2.52".
        QString versionText;
    };

    // A protected store for the token. write is false where no store exists. write is handed a
    // copy the store may keep; read hands over a copy the client owns and wipes when done.
    class TokenStore
    {
    public:
        virtual ~TokenStore() = default;
        virtual bool write(const QString& token) = 0;
        virtual QString read() = 0;
        virtual void remove() = 0;
    };

    using Clock = std::function<QDateTime()>;
    using PreferencesReader = std::function<Preferences()>;
    using SettingsFactory = std::function<std::unique_ptr<QSettings>()>;
    // Shows the sign-in dialog modally, pre-filled with the e-mail; true when it was accepted.
    using SignInPrompt = std::function<bool(MPlenartInterface&, const QString& email)>;
    using CredentialTableSource = std::function<QByteArray()>;

    static constexpr int kMaxTokenLength = 16384;
    static constexpr int kMaxNeededImages = 100000;
    static constexpr int kImageIdLength = 32;
    // A reply announcing or bringing more (decoded) is stopped and fails; the largest real
    // replies (a full course list, every image id) stay well below it.
    static constexpr qint64 kMaxReplyBytes = 32 * 1024 * 1024;
    // How long a request may go without a byte up or down; the service answers within seconds.
    static constexpr int kIdleTimeoutMs = 60000;
    static constexpr int kRefreshLeadSeconds = 1200;
    static constexpr int kRetryMilliseconds = 120000;
    static constexpr int kRetryMinimumSeconds = 130;
    // A QTimer takes a signed 32-bit count of milliseconds.
    static constexpr int kMaxTimerMilliseconds = 2147483647;

    explicit MPlenartInterface(QObject* parent = nullptr);
    ~MPlenartInterface() override;

    // ---- Installed by the program (or a test) before start ----
    void setNetworkManager(QNetworkAccessManager* manager);
    // The manager is asked for at the first request, so start-up does not make it.
    void setNetworkManagerSource(std::function<QNetworkAccessManager*()> source);
    // A base address; its host and port are used, the scheme is always https.
    void setApiHost(const QString& baseAddress);
    QString apiHost() const { return m_apiHost; }
    // Trust settings for every request; the platform's defaults unless set.
    void setSslConfiguration(const QSslConfiguration& configuration);
    void setIdentity(const Identity& identity);
    void setPreferencesReader(PreferencesReader reader);
    void setSettingsFactory(SettingsFactory factory);
    // Not owned; null keeps the token for the run only.
    void setTokenStore(TokenStore* store);
    void setSignInPrompt(SignInPrompt prompt);
    // The current moment; tests fix it.
    void setClock(Clock clock);
    // The cap on a reply's decoded bytes and the idle timeout of every request; tests make them
    // small.
    void setReplyLimits(qint64 maxBytes, int idleTimeoutMs);
    // Where the credential scrambler's 25-byte table comes from; thread-safe, null removes it.
    static void setCredentialTableSource(CredentialTableSource source);

    // ---- Requests ----
    // The three posting requests return the number their outcome will carry
    // (MPlenartActionResult::request).
    void signIn(const QString& email, const QString& password);
    // Stops a sign-in in flight: its answer, whenever it comes, is ignored and nobody is signed
    // in by it. The client is left signed out.
    void cancelSignIn();
    // Whether a sign-in can be sent at all: a network manager and the credential table are set.
    bool isConfigured() const;
    void updateCourseList();
    // cloneFrom is a course id or empty; numSemesters 1 or 2.
    void addCourse(const QString& title, const QDate& startDate, const QString& cloneFrom,
                   int numSemesters);
    quint64 queryImages(const QList<QByteArray>& imageIds);
    // The key is the image id; the images stay the caller's and must outlive the call only.
    quint64 uploadImages(const QHash<QByteArray, MPlenartImage*>& images);
    quint64 postAssignment(const QJsonObject& assignment, const QByteArray& assignmentFile);
    // Aborts the request of that number if it still runs; it then ends as cancelled.
    void cancelRequest(quint64 request);

    // ---- Sign-in state ----
    // Connects the refresh timer and loads the stored token. Called once after the preferences.
    void start();
    void loadStoredToken();
    // At program close: the token unless automatic sign-out is on, the e-mail when remembered.
    void saveState();
    // After the Preferences dialog is accepted: forgets what the preferences no longer keep.
    void applyPreferences();
    void signOut();
    void signOutAndForgetCourses();
    bool isSignedIn() const;
    bool parseWebToken();
    void scheduleTokenRefresh();
    // Runs the installed sign-in prompt with the remembered e-mail; false without a prompt.
    bool runSignInDialog();
    // Overwrites the key of group "Plenart" with filler, then nothing, syncing each time, and
    // removes it; "token" is removed from the protected store as well.
    void eraseStoredValue(const QString& key);

    // ---- Wire helpers ----
    // HMAC-SHA-256 with the configured signing key (MPlenartSigner); throws without one.
    static QByteArray plenartHmac(const QByteArray& data);
    static QString toBase64Url(const QByteArray& bytes);
    static QByteArray fromBase64Url(const QString& text);
    // Lower-case hex of the scrambled UTF-8 bytes; empty without a credential table.
    static QString scrambleCredential(const QString& text);
    // The result of a finished reply as its reader took it; with secret set the body's buffer is
    // wiped once read (the sign-in's and the refresh's carry the token).
    MPlenartActionResult processReply(MReplyReader& reader, QJsonDocument& document,
                                      bool secret = false) const;
    QJsonObject appInfoObject() const;
    QString userAgent() const;
    QNetworkRequest makeRequest(int kind) const;

    // ---- Reply readers, bounded ----
    // The ids under "NeededImages": each decoded, kept when it is an image id's length, at most
    // kMaxNeededImages.
    static QList<QByteArray> readNeededImages(const QJsonDocument& document);
    // The expiry of a token (one second before its "exp"), or null with the reason in error.
    static QDateTime tokenExpiry(const QString& token, QString* error);

    // ---- Read by the views and tests ----
    MPlenartCourseList& courseList() { return m_courseList; }
    const MPlenartCourseList& courseList() const { return m_courseList; }
    QString email() const { return m_email; }
    QDateTime expiry() const { return m_expiry; }
    bool hasToken() const { return !m_token.isEmpty(); }
    const QTimer& refreshTimer() const { return m_refreshTimer; }

    // Why the last sign-in failed, for the sign-in dialog to word.
    struct SignInFailure
    {
        enum Kind
        {
            None = 0,
            // No network manager or credential table: nothing was sent.
            NotConfigured = 1,
            // The service was not reached (MReplyReader::connectionFailed).
            Connection = 2,
            // The service refused the e-mail and password (401 or 403).
            Refused = 3,
            // Any other failure: a server error, an answer without a usable token.
            Other = 4
        };
        Kind kind = None;
        // A short phrase: "Connection refused", "Internal server error" ...
        QString reason;
    };
    const SignInFailure& signInFailure() const { return m_signInFailure; }

signals:
    void doneQueryImages(MPlenartActionResult result, QList<QByteArray> neededImages);
    void doneUploadImages(MPlenartActionResult result);
    void donePostAssignment(MPlenartActionResult result);
    void doneSignIn(bool success);
    void signedIn();
    void signedOut();
    // The service answered 401 to a request made with the sign-in: the client has signed out.
    void signInRejected();
    // Bytes of the request's body sent so far, of total.
    void requestProgress(quint64 request, qint64 sent, qint64 total);
    void doneUpdateCourseList(bool success);
    void doneAddCourse(bool success);

public slots:
    void replyFinishedQueryImages();
    void replyFinishedUploadImages();
    void replyFinishedPostAssignment();
    void replyFinishedSignIn();
    void replyFinishedRefreshToken();
    void jwtRefreshTriggered();
    void replyFinishedUpdateCourseList();
    void replyFinishedAddCourse();

private:
    QDateTime now() const;
    QNetworkAccessManager* manager();
    Preferences preferences() const;
    std::unique_ptr<QSettings> openSettings() const;
    // Numbers the reply and tags it with the current sign-in generation, reads it through an
    // MReplyReader (a child of the reply) whose end runs the slot; the token's requests are also
    // listed for a sign-out to abort. Secrets are the buffers the request went out with (its
    // bearer header, a sign-in's body): they are wiped when the reply is deleted.
    quint64 send(QNetworkReply* reply, void (MPlenartInterface::*slot)(), bool tokenReply,
                 QByteArray secretBody = QByteArray());
    // The reader of the sender, or null; a token reply from before the last sign-out is released
    // and null returned.
    MReplyReader* finishedReader(bool tokenReply);
    // A 401 to a request of the current sign-in: sign out and tell. True when it was one.
    bool noteRefusal(QNetworkReply* reply);
    quint64 failLater(void (MPlenartInterface::*signal)(MPlenartActionResult),
                      const QString& message);
    void storeToken();

    MPlenartCourseList m_courseList;
    QString m_token;
    QString m_email;
    QDateTime m_expiry;
    QTimer m_refreshTimer;

    QPointer<QNetworkAccessManager> m_manager;
    std::function<QNetworkAccessManager*()> m_managerSource;
    QString m_apiHost;
    QSslConfiguration m_sslConfiguration;
    bool m_sslConfigured = false;
    Identity m_identity;
    PreferencesReader m_preferences;
    SettingsFactory m_settings;
    TokenStore* m_tokenStore = nullptr;
    SignInPrompt m_signInPrompt;
    Clock m_clock;
    bool m_timerConnected = false;
    // Raised by every sign-out; token replies of an older generation are ignored.
    quint32 m_generation = 0;
    QList<QPointer<QNetworkReply>> m_tokenReplies;
    qint64 m_maxReplyBytes = kMaxReplyBytes;
    int m_idleTimeoutMs = kIdleTimeoutMs;
    quint64 m_lastRequest = 0;
    QHash<quint64, QPointer<MReplyReader>> m_requests;
    SignInFailure m_signInFailure;
};
