/*
 * Formats a printf-style message into one line for the application log.
 */
#include "DocumentLog.h"

#include "CString.h"
#include "MLogFile.h"

#include <cstdarg>

void documentLog(int level, const char* format, ...)
{
    MLogFile* log = MLogFile::applicationLog();
    // Checked before any formatting; a level equal to the threshold still passes.
    if (!log || level < log->threshold())
        return;
    CString line;
    va_list args;
    va_start(args, format);
    line.formatArgs(format, args);
    va_end(args);
    log->add(level, line, false);
}
