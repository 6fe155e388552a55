// The device's log service, as far as the library uses it.
#pragma once

namespace pq {

inline constexpr int log_type_core = 3;
inline constexpr int log_level_info = 4;
inline constexpr int log_level_error = 6;

}  // namespace pq

// Logs one printf-style line. `buildId` and `formatOffset` let the device look the format up offline; both may be 0.
// The stand-in writes the line to standard error in one piece and returns its length, or a negative value on failure.
extern "C" [[gnu::format(printf, 7, 8)]] int HiLogPrintDictNew(int type, int level, unsigned domain, const char* tag,
                                                               unsigned buildId, unsigned formatOffset,
                                                               const char* format, ...);
