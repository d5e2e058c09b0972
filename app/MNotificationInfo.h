// One announcement of the maker's notifications file: its image, its link, and the rules that
// say whether this installation shows it.
#pragma once

#include "MVersion.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QUrl>

// A plain value, one per "Notification" element of the file. The file comes from outside, so
// every address it names is trusted only as an http or https address whose digest matches.
class MNotificationInfo
{
public:
    // The file is read up to this many bytes, entries and characters of a value; the rest is
    // dropped, so a damaged or hostile file costs bounded memory.
    static constexpr int kMaxFileBytes = 1024 * 1024;
    static constexpr int kMaxEntries = 1000;
    static constexpr int kMaxValueLength = 4096;

    MNotificationInfo() { reset(); }

    void reset();

    // With today's date and the running edition and version of the program.
    bool isApplicable(int lastReceived) const;
    bool isApplicable(int lastReceived, const QDate& today, int edition,
                      const MVersion& version) const;

    // The double-resolution image on a screen of device pixel ratio 2 or more, when the entry
    // names one; otherwise the normal image.
    QUrl imageUrlForScreen() const;
    QUrl imageUrlForScreen(qreal devicePixelRatio) const;

    // Every "Notification" element of the file, at any depth, in file order. Reading stops at
    // the end of the document or at its first XML error (a malformed UTF-8 sequence in a UTF-8
    // file among them); entries begun before an error count.
    static QList<MNotificationInfo> readFile(const QByteArray& xml);
    // "StartDate"/"EndDate": Qt's text form ("Tue Mar 15 2016") or M-d-yyyy; invalid otherwise.
    static QDate parseDate(const QString& text);
    // The "ForProducts" bit of an edition number; 0 (nothing applies) outside 1..6.
    static int editionBit(int edition);

    int id;
    QUrl imageUrl;
    QString imageUrlDigest;
    QUrl image2xUrl;
    QString image2xUrlDigest;
    QUrl clickUrl;
    QString clickUrlDigest;
    QDate startDate;
    QDate endDate;
    int forProducts;
    MVersion minVersion;
    MVersion maxVersion;
    QString platform;
};

// The digest the file carries for each of its addresses: SHA-256 of the address's display form
// (no password, readable percent-encodings decoded) as UTF-8 bytes, in unpadded base64url, cut
// to its first 21 characters. Whoever writes the file computes it the same way.
QString notificationUrlDigest(const QUrl& url);
