/*
 * Turns a Qt message into one line of text with its source position, picks a log level, and hands
 * both to the application log or standard error. The handler keeps no state between calls.
 */
#include "LogMessageHandler.h"

#include "MLogFile.h"

#include <QByteArray>
#include <cstdio>

namespace {

QString sourceFileName(const char* path)
{
    if (!path)
        return QString();
    const QString full = QString::fromLatin1(path);
    // Either separator may occur, so the later one wins: "src/base/a.cpp" gives "a.cpp". Without a
    // separator both searches give -1, and adding 1 keeps the whole name.
    return full.mid(qMax(full.lastIndexOf(QLatin1Char('/')), full.lastIndexOf(QLatin1Char('\\'))) +
                    1);
}

bool startsWithQ(const QString& text)
{
    return !text.isEmpty() && (text.at(0) == QLatin1Char('q') || text.at(0) == QLatin1Char('Q'));
}

} // namespace

// Formatting touches only this call's own values, so concurrent messages need no lock and none
// is dropped; the log itself orders the writes.
void logMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QString file = sourceFileName(context.file);
    const int line = context.line;

    // One-pass substitution: a message that itself contains "%2" stays as it is.
    QString text;
    // Qt may supply no file or line, so only the parts present are appended.
    if (file.isEmpty() && line <= 0)
        text = message;
    else if (file.isEmpty())
        text = QStringLiteral("%1    (line %2)").arg(message, QString::number(line));
    else if (line < 1)
        text = QStringLiteral("%1    (%2)").arg(message, file);
    else
        text = QStringLiteral("%1    (%2:%3)").arg(message, file, QString::number(line));
    const QByteArray utf8 = text.toUtf8();

    // Origin is judged by the first letter alone, of the file name if known, otherwise of the
    // message.
    const bool fromQt = file.isEmpty() ? startsWithQ(message) : startsWithQ(file);

    int level;
    switch (type) {
    case QtDebugMsg:
        level = fromQt ? MLogFile::Information : MLogFile::Debug;
        break;
    case QtInfoMsg:
        level = MLogFile::Information;
        break;
    case QtWarningMsg:
        level = MLogFile::Warning;
        break;
    case QtCriticalMsg:
    case QtFatalMsg:
        level = MLogFile::Error;
        break;
    // A type outside the five above is dropped without output.
    default:
        return;
    }

    if (MLogFile* log = MLogFile::applicationLog()) {
        log->add(level, CString(utf8.constData(), utf8.size()), false);
    } else {
        fprintf(stderr, "%s%s\n", MLogFile::levelTag(level), utf8.constData());
        fflush(stderr);
    }
}

void installLogMessageHandler()
{
    qInstallMessageHandler(logMessageHandler);
}
