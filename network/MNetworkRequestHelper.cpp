#include "MNetworkRequestHelper.h"

#include "MLogFile.h"
#include "MNetworkSettings.h"
#include "MReplyReader.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslSocket>
#include <QUrlQuery>

namespace {

void logWarning(const char* format, const QString& text)
{
    if (MLogFile* log = MLogFile::applicationLog())
        log->addFormatted(MLogFile::Warning, format, text.toUtf8().constData());
}

} // namespace

MNetworkRequestHelper::MNetworkRequestHelper(QNetworkAccessManager* manager) : m_manager(manager) {}

MNetworkRequestHelper::~MNetworkRequestHelper()
{
    delete formQuery;
}

void MNetworkRequestHelper::addFormField(const QString& name, const QString& value)
{
    if (!formQuery)
        formQuery = new QUrlQuery;
    formQuery->addQueryItem(name, value);
}

bool MNetworkRequestHelper::useHttps()
{
    if (MNetworkSettings::useHttpsPreference() == 2 || !QSslSocket::supportsSsl())
        return false;
    url.setScheme(QStringLiteral("https"));
    return true;
}

QNetworkRequest MNetworkRequestHelper::buildRequest() const
{
    QNetworkRequest request(url);
    // Qt's default TLS verification stays on; a redirection is reported, never followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    if (!userAgent.isEmpty())
        request.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
    // Every answer is read through MReplyReader, which decodes it as it counts it.
    MReplyReader::prepare(request);
    if (url.scheme() != QLatin1String("https"))
        logWarning("Plain HTTP request to %s", url.toDisplayString(QUrl::RemoveUserInfo));
    if (!userName.isEmpty() && !password.isEmpty()) {
        if (url.scheme() == QLatin1String("https"))
            request.setRawHeader("Authorization", basicAuthorization(userName, password));
        else
            logWarning("Credentials not sent over plain HTTP to %s", url.host());
    }
    return request;
}

QString MNetworkRequestHelper::encodedForm() const
{
    // The query encoder leaves a '+' as it is, which every form reader takes for a blank: a
    // message's "1+1" would arrive as "1 1". Blanks are already %20 here, so each '+' left is
    // one the text holds.
    QString encoded = formQuery ? formQuery->toString(QUrl::FullyEncoded) : QString();
    return encoded.replace(QLatin1Char('+'), QLatin1String("%2B"));
}

QNetworkReply* MNetworkRequestHelper::get()
{
    if (!m_manager || url.isEmpty() || !url.isValid())
        return nullptr;
    // The form replaces whatever query the URL had.
    if (formQuery)
        url.setQuery(encodedForm(), QUrl::StrictMode);
    return m_manager->get(buildRequest());
}

QNetworkReply* MNetworkRequestHelper::post()
{
    if (!m_manager || url.isEmpty() || !url.isValid())
        return nullptr;
    QNetworkRequest request = buildRequest();
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/x-www-form-urlencoded"));
    QByteArray body;
    if (formQuery)
        body = encodedForm().toLatin1();
    // A raw body is sent alone, never joined to the form.
    if (!rawBody.isEmpty())
        body = rawBody;
    return m_manager->post(request, body);
}

QByteArray basicAuthorization(const QString& user, const QString& password)
{
    return "Basic " + (user + QLatin1Char(':') + password).toLocal8Bit().toBase64();
}
