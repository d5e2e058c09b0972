// Builds and issues the program's plain web requests: the update check, the installer download,
// the notifications check and the feedback form.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QUrlQuery;

// A one-shot request: the caller builds it on its stack, fills in the public fields, calls
// useHttps, issues one get or post and keeps only the reply, which belongs to the manager. The
// request object owns nothing but its form query.
//
// Every request is verified TLS or, where the "UseHttps" preference asks for it, plain HTTP (a
// warning goes to the log). Redirections are never followed, and the Basic authorisation header
// is sent only over HTTPS, so credentials never travel in the clear. The answer is to be read
// through an MReplyReader: the request asks for compressed bodies that the reader decodes.
class MNetworkRequestHelper : public QObject
{
    Q_OBJECT

public:
    explicit MNetworkRequestHelper(QNetworkAccessManager* manager);
    ~MNetworkRequestHelper() override;

    // Appends a form item; a repeated name adds a second item.
    void addFormField(const QString& name, const QString& value);
    // Switches the URL to https unless "UseHttps" is 2 or TLS is unavailable.
    bool useHttps();
    // Null when no request was made (empty or invalid URL).
    QNetworkReply* get();
    QNetworkReply* post();

    QUrl url;
    QString userName;
    QString password;
    QString userAgent;
    QUrlQuery* formQuery = nullptr;
    QByteArray rawBody;

private:
    QNetworkRequest buildRequest() const;
    // The form as a query text, every reserved character percent-encoded.
    QString encodedForm() const;

    QNetworkAccessManager* m_manager;
};

// The value of an "Authorization" header: "Basic " and base64 of "user:password".
QByteArray basicAuthorization(const QString& user, const QString& password);
