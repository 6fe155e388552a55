#include "platform_log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

int HiLogPrintDictNew(int /*type*/, int level, unsigned domain, const char* tag, unsigned /*buildId*/,
                      unsigned /*formatOffset*/, const char* format, ...) {
    char* text = nullptr;
    std::va_list arguments;
    va_start(arguments, format);
    const int length = vasprintf(&text, format, arguments);
    va_end(arguments);
    if (length < 0) {
        return length;
    }
    // One call, so that the lines of concurrent requests do not mix.
    const int written =
        std::fprintf(stderr, "%c %X/%s: %s\n", level >= pq::log_level_error ? 'E' : 'I', domain, tag, text);
    std::free(text);
    return written;
}
