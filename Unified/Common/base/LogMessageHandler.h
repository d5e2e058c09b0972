// Routes Qt's own debug, info, warning, critical and fatal messages into the application log.
#pragma once

#include <QString>
#include <QtGlobal>

class QMessageLogContext;

// Writes one Qt message to MLogFile::applicationLog(): debug at level 0 (level 1 when it comes
// from Qt's own sources), info 1, warning 2, critical and fatal 3. A critical message does not
// end the program; after a fatal one Qt ends it as usual. Without a registered application log
// the message goes to standard error.
void logMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

// Makes logMessageHandler Qt's message handler; the previous handler is dropped.
void installLogMessageHandler();
