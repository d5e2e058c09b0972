// Reading finished replies and the fixed English texts of byte counts and network errors.
#pragma once

#include <QNetworkReply>
#include <QString>
#include <QStringList>

// True only for a reply without a network error whose HTTP status is 200; a redirection, a 204
// or a reply without a status are failures.
bool replySucceeded(QNetworkReply* reply);
// The lines of a finished text answer, empty lines included; a line longer than 2047 bytes comes
// back in pieces of at most 2047 bytes. Empty while the reply runs.
QStringList readReplyLines(QNetworkReply* reply);
// The same lines from a body already read (MReplyReader::body).
QStringList readTextLines(const QByteArray& bytes);
// "512 B", "1.5 KB", "1024.0 KB", "1.0 MB" ... in powers of 1024; not translated.
QString byteSizeText(qint64 bytes);
// "Connection refused", "SSL handshake failed" ...; not translated.
QString networkErrorText(QNetworkReply::NetworkError code);
