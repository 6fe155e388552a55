// The exported interface of pq.veltrane.osk.t415nqe.so.
//
// The caller owns every buffer. The library keeps no state between calls, so any number of threads may call it at once
// with buffers of their own; but a request allocates, so no signal handler may make one. It logs to the platform log
// (type core, domain 0xD002510, tag "HDF_LOG_TAG"); every line begins "[f]: f:", where f is the function that logs it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "chromatix_params.h"

// The size of every `pqsetting` buffer below.
inline constexpr std::size_t pqsetting_size = 255;

// Copies one algorithm's block out of a record into a buffer of `algoSize` bytes; returns 0 on success.
using algo_setting_fn =
    std::function<std::uint32_t(void* algoBuffer, std::uint32_t algoSize, chromatix_params* params)>;

extern "C" {

// Fills `params` with the tuning of a scene.
//
//   uc          the scene: its keys joined by "_", such as "capture_standard_realityportrait"
//   pqsetting   receives the name of the setting that was walked, such as "_pq_m060_capture_standard"
//   moduleName  "m060", "m090", or any text that ends in "_" and one of the two
//   params      the record, at any address; if it is null, nothing is resolved and the name is empty
//   size        the size of the caller's record
//
// An unknown module or key is no error: the walk ends before it, as the name shows.
// Returns 0, or -1 if checkParam refuses the arguments (both buffers are untouched) or memory runs out (the record is
// unusable, `pqsetting` untouched).
// Logs " moduleName0:<moduleName>, pqsetting <name>" at information level, and after a second walk with the text behind
// the last "_" of `moduleName`, " moduleName1:<that text>, pqsetting <name>".
std::int32_t getPqSetting(const char* uc, char* pqsetting, const char* moduleName, chromatix_params* params,
                          std::int32_t size);

// Returns the size of chromatix_params.
std::int32_t getPqSettingSize();

// Copies `pqscene` into `pqsetting`. Returns 0, or -1 if either is null, if `pqscene` has 255 characters or more, or if
// the copy fails; only the last empties `pqsetting` and logs the error "pqscene copy error!".
std::int32_t getPqSettingString(const char* pqscene, char* pqsetting);

// Copies the block of `algoName` in the record of a scene into `algoBuffer`. The checks, the walks, the setting name
// and the log lines are those of getPqSetting, but only that block is resolved, in a record of its own.
// Returns 0, also for an unknown `algoName`, which copies nothing. Returns -1 if getPqSetting fails, if memory runs
// out, if the name's extractor is empty (logging the error " function is nullptr"), or if `algoBuffer` is null or
// smaller than the block, in which case its `algoSize` bytes are cleared.
std::int32_t getAlgoPqSetting(const char* uc, char* pqsetting, const char* moduleName, void* algoBuffer,
                              std::uint32_t algoSize, const std::string& algoName);

// Returns the size of the block of `algoName`, or 0 for an unknown name. The other arguments are not read.
std::int32_t getAlgoPqSize(const char* uc, char* pqsetting, const char* moduleName, const std::string& algoName);

// Block size and extractor by algorithm name; the only name is "awbAlgo". C linkage keeps the symbol names plain.
extern const std::map<std::string, std::uint64_t> g_mapGetAlgoPQSize;
extern const std::map<std::string, algo_setting_fn> g_mapGetAlgoPQSetting;

}  // extern "C"

// The argument checks of a request. Returns 0, or -1 after logging an error for the first of these that applies:
//
//   "invalid param"           a null pointer
//   "uc is too long"          more than 255 characters
//   "moduleName is too long"  more than 255 characters
//   "size is error"           a size below that of chromatix_params
std::int32_t checkParam(const char* uc, const char* pqsetting, const char* moduleName, std::int32_t size);

// Appends the tokens between the "_" of `uc` to `path`. Empty tokens count, except the one after a final "_"; so an
// empty `uc` gives one empty token. A null `uc` gives none. Throws std::bad_alloc if memory runs out.
void CutSettingString(const char* uc, std::vector<std::string>& path);

// The extractor of "awbAlgo": copies parameter block 6 of the record `params`. Returns the bounded copy's result: 0, or
// non-zero if a pointer is null or `algoSize` is too small, in which case the buffer's `algoSize` bytes are cleared.
std::int32_t GetAlgoPQSettingAwb(void* algoBuffer, std::uint32_t algoSize, void* params);
