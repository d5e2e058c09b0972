// The outcome of one finished request to the online class service, as its signals carry it.
#pragma once

#include <QMetaType>
#include <QString>

// A plain value: the client fills it from a finished reply (MPlenartInterface::processReply);
// the posting task shows its message, the course views and the sign-in dialog only its flag.
struct MPlenartActionResult
{
    // The number the client gave the request when it was sent, so that each caller takes only
    // the outcome of its own request; 0 for none.
    quint64 request = 0;
    // 0 when the reply had a network error.
    int httpStatus = 0;
    // A network error, a status other than 200 and 201, or a JSON reply that does not parse.
    bool failed = false;
    // What went wrong, for the user; empty unless failed.
    QString message;
    // The reply's Content-Type in lower case, without its parameters.
    QString contentType;
};

Q_DECLARE_METATYPE(MPlenartActionResult)
