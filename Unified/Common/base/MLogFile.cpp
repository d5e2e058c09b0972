#include "MLogFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <atomic>
#include <cstdarg>
#include <cstring>

namespace {

std::atomic<MLogFile*> s_applicationLog{nullptr};

// Set while this thread writes a line. A Qt warning raised by the file work itself reaches the
// message handler on the same thread; writing it would wait on the lock this thread holds.
thread_local bool t_writingLog = false;

class WritingGuard
{
public:
    WritingGuard() { t_writingLog = true; }
    ~WritingGuard() { t_writingLog = false; }
};

const char* const CutMarker = "...Beginning has been removed...\n"
                              "--------------------------------\n";
const qint32 CutMarkerLines = 2;

// A cut waits until the file holds a tenth more lines than the cap, so the whole file is read
// and rewritten once per that many lines rather than after every line once the cap is reached.
// (Below a cap of 30 the slack does not cover the two marker lines and each line cuts, which
// costs nothing on so small a file.) Summed in 64 bits, so no cap can overflow it.
qint64 cutTrigger(qint32 maxLines)
{
    return qint64(maxLines) + qMax<qint32>(1, maxLines / 10);
}

QByteArray bytesOf(const CString& text)
{
    return QByteArray(text.text(), text.length());
}

} // namespace

// --- MLogPrefix ---

MLogPrefix& MLogPrefix::operator+=(const CString& text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_text += text;
    return *this;
}

MLogPrefix& MLogPrefix::operator+=(const char* text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_text += text;
    return *this;
}

CString MLogPrefix::value() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_text;
}

bool MLogPrefix::removeSuffix(const CString& suffix)
{
    if (suffix.isEmpty())
        return true;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (suffix.length() > m_text.length() ||
        memcmp(m_text.text() + m_text.length() - suffix.length(), suffix.text(),
               size_t(suffix.length())) != 0)
        return false;
    m_text = m_text.left(m_text.length() - suffix.length());
    return true;
}

// --- MLogFile ---

MLogFile::MLogFile(const CString& path, int threshold, int timestamps, qint32 maxLines)
    : m_path(path), m_threshold(threshold), m_maxLines(qMax<qint32>(1, maxLines)),
      m_timestamps(timestamps)
{
}

MLogFile::~MLogFile()
{
    MLogFile* self = this;
    s_applicationLog.compare_exchange_strong(self, nullptr);
}

MLogFile* MLogFile::applicationLog()
{
    return s_applicationLog.load();
}

void MLogFile::setApplicationLog(MLogFile* log)
{
    s_applicationLog.store(log);
}

CString MLogFile::path() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_path;
}

void MLogFile::setPath(const CString& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_path = path;
    m_lineCount = -1;
    m_knownSize = -1;
}

void MLogFile::setClock(Clock clock)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_clock = std::move(clock);
}

const char* MLogFile::levelTag(int level)
{
    switch (level) {
    case Debug:
        return "(D) ";
    case Information:
        return "(I) ";
    case Warning:
        return "(W) ";
    case Error:
        return "(!) ";
    default:
        return "    ";
    }
}

int MLogFile::add(int level, const CString& message, bool reportErrors)
{
    if (level < m_threshold)
        return 1;
    // Only a Qt message about this thread's own log write gets here; it is dropped.
    if (t_writingLog)
        return 0;

    int start = 0;
    int end = message.length();
    const char* text = message.text();
    while (end > 0 && text[end - 1] == '\n')
        --end;
    while (start < end && text[start] == '\n')
        ++start;

    QByteArray line(levelTag(level));
    line += bytesOf(prefix.value());
    line.append(text + start, end - start);
    line += '\n';

    CString error;
    int result;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        WritingGuard guard;
        result = appendLocked(line, error);
    }
    if (reportErrors && !error.isEmpty())
        report(error);
    return result;
}

int MLogFile::addFormatted(int level, const char* format, ...)
{
    if (level < m_threshold)
        return 1;
    CString text;
    va_list args;
    va_start(args, format);
    text.formatArgs(format, args);
    va_end(args);
    return add(level, text, true);
}

void MLogFile::enforceMaxFileLength(bool reportErrors)
{
    CString error;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        WritingGuard guard;
        m_lineCount = -1;
        enforceLocked(error);
    }
    if (reportErrors && !error.isEmpty())
        report(error);
}

int MLogFile::removeFromPrefix(const CString& suffix)
{
    if (prefix.removeSuffix(suffix))
        return 1;
    MLogFile* log = applicationLog();
    if (!log)
        log = this;
    const CString current = prefix.value();
    log->addFormatted(Warning, "%s: Unable to find '%s' at end of '%s'",
                      "MLogFile::removeFromPrefix", suffix.text(), current.text());
    return 0;
}

int MLogFile::appendLocked(const QByteArray& line, CString& error)
{
    const QString path = m_path.toQString();
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        error.format("Failed to create path: %s", CString(folder).text());
        return 0;
    }

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        // The line is quoted without its line end, so the report stays one line.
        const QByteArray record = line.left(line.size() - 1);
        error.format("%s: Error opening file (%s: %s) to record '%s'", "MLogFile::add",
                     m_path.text(), CString(file.errorString()).text(), record.constData());
        return 0;
    }
    // A size other than the one this object left means another writer changed the file.
    if (file.size() != m_knownSize)
        m_lineCount = -1;

    QByteArray stamped;
    if (m_timestamps) {
        const QDateTime now = m_clock ? m_clock() : QDateTime::currentDateTime();
        stamped = QLocale::c().toString(now, QStringLiteral("MM/dd/yy hh:mm:ss  ")).toLatin1();
    }
    stamped += line;

    const bool written = file.write(stamped) == stamped.size() && file.flush();
    m_knownSize = file.size();
    file.close();
    if (!written) {
        m_lineCount = -1;
        return 0;
    }
    if (m_lineCount >= 0)
        m_lineCount += qint32(stamped.count('\n'));
    enforceLocked(error);
    return 1;
}

bool MLogFile::readLocked(QByteArray& content, CString& error)
{
    QFile file(m_path.toQString());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error.format("%s: Error opening file to count number of lines (%s: %s)",
                     "MLogFile::enforceMaxFileLength", m_path.text(),
                     CString(file.errorString()).text());
        m_lineCount = -1;
        return false;
    }
    content = file.readAll();
    m_knownSize = file.size();
    m_lineCount = qint32(content.count('\n'));
    return true;
}

// Once the file passes the trigger it becomes the marker and the newest maxLines lines. The
// count includes the marker, so the next cut drops the old marker with the oldest lines. Until
// then the count kept in memory is enough and the file is not read.
void MLogFile::enforceLocked(CString& error)
{
    QByteArray content;
    bool haveContent = false;
    if (m_lineCount < 0) {
        if (!readLocked(content, error))
            return;
        haveContent = true;
    }
    if (m_lineCount <= cutTrigger(m_maxLines))
        return;
    // The lines to keep come from the file as it is now, counted afresh.
    if (!haveContent && (!readLocked(content, error) || m_lineCount <= cutTrigger(m_maxLines)))
        return;

    int keepFrom = 0;
    for (qint32 skip = m_lineCount - m_maxLines; skip > 0; --skip)
        keepFrom = content.indexOf('\n', keepFrom) + 1;

    // Written beside the old file and renamed over it, so a failure keeps the old lines.
    QSaveFile out(m_path.toQString());
    out.setDirectWriteFallback(true);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text)) {
        error.format("%s: Error opening file to rewrite with fewer lines (%s: %s)",
                     "MLogFile::enforceMaxFileLength", m_path.text(),
                     CString(out.errorString()).text());
        return;
    }
    out.write(CutMarker);
    out.write(content.constData() + keepFrom, content.size() - keepFrom);
    if (!out.commit()) {
        error.format("%s: Error opening file to rewrite with fewer lines (%s: %s)",
                     "MLogFile::enforceMaxFileLength", m_path.text(),
                     CString(out.errorString()).text());
        m_lineCount = -1;
        return;
    }
    m_lineCount = CutMarkerLines + m_maxLines;
    m_knownSize = QFileInfo(m_path.toQString()).size();
}

void MLogFile::report(const CString& error)
{
    MLogFile* log = applicationLog();
    if (!log)
        log = this;
    log->add(Error, error, false);
}
