// The program's diagnostic log: levelled, time-stamped lines appended to one plain-text file.
#pragma once

#include "CString.h"

#include <QDateTime>
#include <mutex>
#include <QtGlobal>
#include <functional>

// The indentation text written in front of every message of a log. Callers widen it for a group
// of lines (`log.prefix += "   "`) and narrow it again with MLogFile::removeFromPrefix. Any thread
// may log while another changes the indentation, so the text sits behind its own lock and is
// only ever handed out as a copy.
class MLogPrefix
{
public:
    MLogPrefix() = default;
    MLogPrefix(const MLogPrefix&) = delete;
    MLogPrefix& operator=(const MLogPrefix&) = delete;

    MLogPrefix& operator+=(const CString& text);
    MLogPrefix& operator+=(const char* text);

    CString value() const;

    // Removes suffix from the end when the text ends with it byte for byte; true when removed
    // or when suffix is empty.
    bool removeSuffix(const CString& suffix);

private:
    mutable std::mutex m_mutex;
    CString m_text;
};

// One log file. Every line opens the file, appends and closes it again, so nothing is held open
// between calls and a crash loses at most the line being written. Once the file holds a tenth
// more lines than the cap (at least one more), it is cut to a two-line marker and the newest
// maxLines lines; the slack spares a rewrite of the whole file after every line.
//
// Writers on any thread wait for each other: one line's append and the cut that may follow it
// are done under the log's mutex, so no line is lost or torn. The line count is read from the
// file once and then kept up to date; it is read again only when the file's size shows that
// someone else (another log object or another process) changed the file.
//
// The application record owns the one application log and registers it with
// setApplicationLog; the Qt message handler and the failure reports of every other log write
// there.
class MLogFile
{
public:
    using Clock = std::function<QDateTime()>;

    enum Level
    {
        Debug = 0,
        Information = 1,
        Warning = 2,
        Error = 3
    };
    static constexpr qint32 DefaultMaxLines = 10000;

    MLogFile(const CString& path, int threshold, int timestamps, qint32 maxLines = DefaultMaxLines);
    ~MLogFile();
    MLogFile(const MLogFile&) = delete;
    MLogFile& operator=(const MLogFile&) = delete;

    // Text written after the level tag on every line; starts empty.
    MLogPrefix prefix;

    // 1 when the line was written or lies below the threshold; 0 when writing failed (a
    // failure is reported as one error line when reportErrors is set).
    int add(int level, const CString& message, bool reportErrors);
    int addFormatted(int level, const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 3, 4)))
#endif
        ;

    // Counts the file's lines afresh and cuts it when they pass the same trigger as after a line.
    void enforceMaxFileLength(bool reportErrors);

    // 1 when suffix was removed from the end of the prefix (or is empty); 0, with a warning
    // line, when the prefix does not end with it.
    int removeFromPrefix(const CString& suffix);

    CString path() const;
    // Replaces the file the log writes to (the application record does so once at start-up,
    // before the first line).
    void setPath(const CString& path);
    int threshold() const
    {
        return m_threshold;
    }
    bool timestamps() const
    {
        return m_timestamps != 0;
    }
    qint32 maxLines() const
    {
        return m_maxLines;
    }

    // The source of the time stamps; the current local time unless replaced (tests fix it).
    void setClock(Clock clock);

    // The four-character tag of a level: "(D) ", "(I) ", "(W) ", "(!) " or four blanks.
    static const char* levelTag(int level);

    static MLogFile* applicationLog();
    // Registers the log that the message handler and failure reports write to; null clears it.
    static void setApplicationLog(MLogFile* log);

private:
    // These run with m_mutex held. A failure leaves its text in error; the caller logs it
    // after unlocking, so a report never waits on a lock its own thread holds.
    int appendLocked(const QByteArray& line, CString& error);
    void enforceLocked(CString& error);
    bool readLocked(QByteArray& content, CString& error);
    void report(const CString& error);

    CString m_path;
    qint32 m_threshold;
    qint32 m_maxLines;
    qint32 m_timestamps;
    Clock m_clock;

    // What this object last left in the file: its newline count (-1 when unknown) and its
    // size, which tells whether the count can still be trusted.
    qint32 m_lineCount = -1;
    qint64 m_knownSize = -1;

    // Guards the file, the path, the clock and the count; held for a whole append and cut.
    mutable std::mutex m_mutex;
};
