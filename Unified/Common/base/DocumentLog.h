// Lines that reading and writing saved documents write to the program's log.
#pragma once

// printf-style; dropped below the log's threshold or when no log is open.
void documentLog(int level, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    ;
