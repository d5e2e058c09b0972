#include "MNotificationsTask.h"

#include "ApplicationPreferences.h"
#include "MApplicationRecord.h"
#include "MNetworkRequestHelper.h"
#include "MNetworkSettings.h"
#include "MNotificationImageReader.h"
#include "MNotificationsDlg.h"
#include "MPreferences.h"
#include "MPrompter.h"
#include "MReplyReader.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QNetworkReply>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace {

const char* const kLastReceivedKey = "Notifications/LastNotificationReceived";

void logInfo(const CString& line)
{
    applicationRecord().m_logFile.add(MLogFile::Information, line, true);
}

} // namespace

MNotificationsTask::MNotificationsTask(QObject* parent)
    : QObject(parent), m_idleTimeoutMs(MReplyReader::kDefaultIdleTimeoutMs)
{
}

// The readers go first: a reply deleted mid-way must not report to a task being destroyed.
MNotificationsTask::~MNotificationsTask()
{
    delete m_fileReader.data();
    delete m_imageReader.data();
    delete xmlReply;
    delete imageReply;
}

void MNotificationsTask::setByteLimits(qint64 fileBytes, qint64 imageBytes)
{
    m_fileByteLimit = fileBytes;
    m_imageByteLimit = imageBytes;
}

QDate MNotificationsTask::today() const
{
    return m_clock ? m_clock() : QDate::currentDate();
}

QString MNotificationsTask::userAgent(const char* opening) const
{
    const ProgramInfo& program = applicationRecord().m_programInfo;
    return QString::fromLatin1(opening) + QString::fromUtf8(program.m_name.text()) +
           QStringLiteral(" ") + QString::fromUtf8(program.m_version.print(2).text());
}

void MNotificationsTask::start()
{
    logInfo(CString("Beginning notifications task"));
    if (!m_manager)
        m_manager = applicationRecord().networkManager();
    MNetworkRequestHelper request(m_manager);
    request.url = MNetworkSettings::load().webAddress(
        QString::fromLatin1(MNetworkSettings::kNotificationsPath));
    request.useHttps();
    request.userAgent = userAgent("Notification check - ");
    xmlReply = request.get();
    if (!xmlReply)
        return;
    m_fileReader = new MReplyReader(xmlReply, m_fileByteLimit, this);
    m_fileReader->setIdleTimeout(m_idleTimeoutMs);
    connect(m_fileReader, &MReplyReader::finished, this,
            &MNotificationsTask::parameterReplyFinished);
}

void MNotificationsTask::parameterReplyFinished()
{
    if (!xmlReply || !m_fileReader)
        return;
    MPreferences& preferences = applicationPreferences();
    if (!m_fileReader->succeeded()) {
        const QNetworkReply::NetworkError error = xmlReply->error();
        int days = 3;
        CString line;
        if (m_fileReader->outcome() != MReplyReader::Finished) {
            line.format("Error getting notification file - %s",
                        m_fileReader->failureText().toUtf8().constData());
        } else if (error == QNetworkReply::ContentNotFoundError) {
            line = CString("Error getting notification file - Content not found");
            days = 7;
        } else if (error == QNetworkReply::TimeoutError) {
            line = CString("Error getting notification file - Timeout");
        } else {
            line.format("Error getting notification file - error %i", static_cast<int>(error));
        }
        logInfo(line);
        preferences.nextNotificationCheck = today().addDays(days);
        return;
    }

    const int lastReceived = QSettings().value(QLatin1String(kLastReceivedKey), 0).toInt();
    const ProgramInfo& program = applicationRecord().m_programInfo;
    const QDate now = today();
    notifications.clear();
    for (const MNotificationInfo& entry : MNotificationInfo::readFile(m_fileReader->body()))
        if (entry.isApplicable(lastReceived, now, program.m_edition, program.m_version))
            notifications.append(entry);

    const int count = notifications.size();
    if (count >= 1) {
        chosenIndex = 0;
        for (int i = 1; i < count; ++i)
            if (notifications.at(i).id < notifications.at(chosenIndex).id)
                chosenIndex = i;
        const MNotificationInfo& entry = notifications.at(chosenIndex);
        const qreal ratio = m_devicePixelRatio > 0 ? m_devicePixelRatio
                            : QGuiApplication::primaryScreen()
                                ? QGuiApplication::primaryScreen()->devicePixelRatio()
                                : 1.0;
        const QUrl url = entry.imageUrlForScreen(ratio);
        useHighResolution = url == entry.image2xUrl;
        if (url.isValid() && !imageReply) {
            MNetworkRequestHelper request(m_manager);
            request.url = url;
            request.useHttps();
            request.userAgent = userAgent("Notification getting image - ");
            imageReply = request.get();
            if (imageReply) {
                m_imageReader = new MReplyReader(imageReply, m_imageByteLimit, this);
                m_imageReader->setIdleTimeout(m_idleTimeoutMs);
                connect(m_imageReader, &MReplyReader::finished, this,
                        &MNotificationsTask::imageReplyFinished);
            }
        }
    }
    preferences.nextNotificationCheck = now.addDays(count >= 2 ? 1 : 7);
}

QPixmap MNotificationsTask::decodeImage(const QByteArray& bytes)
{
    const QImage image = MNotificationImageReader::read(bytes, kMaxImageBytes, kMaxImageSide);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

void MNotificationsTask::imageReplyFinished()
{
    if (!imageReply || !m_imageReader || chosenIndex < 0 || chosenIndex >= notifications.size())
        return;
    if (!m_imageReader->succeeded()) {
        CString line;
        line.format("Error getting notification image - %s",
                    m_imageReader->failureText().toUtf8().constData());
        logInfo(line);
        return;
    }
    QPixmap pixmap = decodeImage(m_imageReader->body());
    if (pixmap.isNull())
        return;
    if (useHighResolution)
        pixmap.setDevicePixelRatio(2.0);
    const MNotificationInfo& entry = notifications.at(chosenIndex);
    QSettings().setValue(QLatin1String(kLastReceivedKey), entry.id);
    show(pixmap, entry.clickUrl);
}

void MNotificationsTask::show(const QPixmap& pixmap, const QUrl& clickUrl)
{
    if (m_shower) {
        m_shower(pixmap, clickUrl);
        return;
    }
    MNotificationsDlg dialog(pixmap, clickUrl, qobject_cast<QWidget*>(parent()));
    MPrompter::current()->runDialog(&dialog);
}
