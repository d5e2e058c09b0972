// The start-up check of the maker's notifications file: fetches it, picks the one unseen
// announcement this installation should see, fetches its image and shows it.
#pragma once

#include "MNotificationInfo.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QUrl>

#include <functional>

class MReplyReader;
class QNetworkAccessManager;
class QNetworkReply;
class QWidget;

// One per start-up check, a child of the main window, which deletes it. Owns its two replies.
// Sets the preference "NextNotificationCheck" in the in-memory preferences (saved with the
// others) and the settings key "Notifications/LastNotificationReceived" when a notification is
// shown. Both answers are read as they arrive (MReplyReader), each under its byte limit and the
// idle timeout; an answer past either is given up on and logged. The network manager, today's
// date, the screen's pixel ratio, the limits and the way the dialog is shown can be replaced
// before start (tests do). GUI thread only.
class MNotificationsTask : public QObject
{
    Q_OBJECT

public:
    using Clock = std::function<QDate()>;
    using Shower = std::function<void(const QPixmap& pixmap, const QUrl& clickUrl)>;

    // Images larger than these are not decoded.
    static constexpr qint64 kMaxImageBytes = 4 * 1024 * 1024;
    static constexpr int kMaxImageSide = 2048;

    explicit MNotificationsTask(QObject* parent);
    ~MNotificationsTask() override;

    void start();

    void setNetworkManager(QNetworkAccessManager* manager) { m_manager = manager; }
    void setClock(Clock clock) { m_clock = std::move(clock); }
    // 0 asks the primary screen.
    void setDevicePixelRatio(qreal ratio) { m_devicePixelRatio = ratio; }
    void setShower(Shower shower) { m_shower = std::move(shower); }
    // The most the file and the picture may bring, and the silence either may keep.
    void setByteLimits(qint64 fileBytes, qint64 imageBytes);
    void setIdleTimeout(int milliseconds) { m_idleTimeoutMs = milliseconds; }

    // The applicable entries of the last file read, in file order, and the one chosen.
    const QList<MNotificationInfo>& applicableNotifications() const { return notifications; }
    int chosen() const { return chosenIndex; }
    QNetworkReply* fileReply() const { return xmlReply; }
    QNetworkReply* pictureReply() const { return imageReply; }

    // Decodes image bytes into a pixmap, or a null pixmap when they are too many, name an image
    // too large, or are no image of the raster formats notifications come in
    // (MNotificationImageReader).
    static QPixmap decodeImage(const QByteArray& bytes);

public slots:
    void parameterReplyFinished();
    void imageReplyFinished();

private:
    QDate today() const;
    QString userAgent(const char* opening) const;
    // Shows the dialog modally over the main window.
    void show(const QPixmap& pixmap, const QUrl& clickUrl);

    bool useHighResolution = false;
    QNetworkReply* xmlReply = nullptr;
    QNetworkReply* imageReply = nullptr;
    QPointer<MReplyReader> m_fileReader;
    QPointer<MReplyReader> m_imageReader;
    qint64 m_fileByteLimit = MNotificationInfo::kMaxFileBytes;
    qint64 m_imageByteLimit = kMaxImageBytes;
    int m_idleTimeoutMs;
    int chosenIndex = 0;
    QList<MNotificationInfo> notifications;

    QNetworkAccessManager* m_manager = nullptr;
    Clock m_clock;
    qreal m_devicePixelRatio = 0;
    Shower m_shower;
};
