#include "PqSettingPlatform.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <new>
#include <string_view>

#include "algorithms.h"
#include "bounded_copy.h"
#include "default_params.h"
#include "platform_log.h"
#include "walker.h"

// Macros, so that the compiler checks the format. A line names the function that it stands in, or `function`.
#define PQ_LOG_AS(function, level, format, ...)                                                          \
    HiLogPrintDictNew(pq::log_type_core, level, log_domain, log_tag, 0, 0, "[%s]: %s:" format, function, \
                      function __VA_OPT__(, ) __VA_ARGS__)
#define PQ_LOG(level, format, ...) PQ_LOG_AS(__func__, level, format __VA_OPT__(, ) __VA_ARGS__)

namespace {

constexpr unsigned log_domain = 0xD002510;
constexpr const char* log_tag = "HDF_LOG_TAG";

constexpr std::int32_t success = 0;
constexpr std::int32_t failure = -1;

constexpr std::int32_t record_size = chromatix_params_size;
constexpr std::size_t max_argument_length = 255;

constexpr char key_separator = '_';

bool longer_than(const char* text, std::size_t length) {
    return strnlen(text, length + 1) > length;
}

// The text after the last "_", or null if there is no "_" or nothing after it.
const char* module_suffix(const char* moduleName) {
    const char* const separator = std::strrchr(moduleName, key_separator);
    return separator != nullptr && separator[1] != '\0' ? separator + 1 : nullptr;
}

using pq::record_part;

constexpr record_part whole_record{.block = pq::every_block, .offset = 0, .size = chromatix_params_size};
constexpr record_part nothing{.block = pq::no_block, .offset = 0, .size = 0};

// A request lays an algorithm's block down in a record, and the extractor copies it out: both stay within the record.
constexpr bool is_a_block_of_the_record(const record_part& part) {
    return part.block >= 0 && part.block < param_block_count && part.size > 0 &&
           part.offset + part.size <= chromatix_params_size;
}
static_assert(std::all_of(std::begin(pq::algorithms), std::end(pq::algorithms),
                          [](const pq::algorithm& algo) { return is_a_block_of_the_record(algo.part); }));

// Copies `part` of the record `params` into the buffer of `algoSize` bytes: the bounded copy's result.
std::int32_t copy_part(const record_part& part, void* algoBuffer, std::uint32_t algoSize, const void* params) {
    const auto* const record = static_cast<const chromatix_params*>(params);
    const void* const source = record != nullptr ? record->bytes + part.offset : nullptr;
    return memcpy_s(algoBuffer, algoSize, source, part.size);
}

// Made from the algorithm's part, so that it copies out what the request resolved. Block 6's is GetAlgoPQSettingAwb,
// the same copy under a name of its own.
algo_setting_fn extractor_of(const pq::algorithm& algo) {
    if (algo.part == pq::awb_part) {
        return GetAlgoPQSettingAwb;
    }
    return [part = algo.part](void* algoBuffer, std::uint32_t algoSize, chromatix_params* params) {
        return copy_part(part, algoBuffer, algoSize, params);
    };
}

// An exported map: each algorithm's name to `value_of` it.
template <class Value>
std::map<std::string, Value> by_name(Value (*value_of)(const pq::algorithm&)) {
    std::map<std::string, Value> map;
    for (const pq::algorithm& algo : pq::algorithms) {
        map.emplace(algo.name, value_of(algo));
    }
    return map;
}

}  // namespace

// Protected, in the library alone: a host's declaration stays as it is. A program that would copy a map into itself at
// loading, as g++'s position-independent executables do on x86-64, would keep a copy that nothing constructs, since the
// library binds its own references to its own map; with a protected map the linker refuses to make that copy.
// The attribute must stand on a declaration: g++ ignores it on a definition that follows the header's declaration.
extern "C" {
// NOLINTNEXTLINE(readability-redundant-declaration)
[[gnu::visibility("protected")]] extern const std::map<std::string, std::uint64_t> g_mapGetAlgoPQSize;
// NOLINTNEXTLINE(readability-redundant-declaration)
[[gnu::visibility("protected")]] extern const std::map<std::string, algo_setting_fn> g_mapGetAlgoPQSetting;
}

const std::map<std::string, std::uint64_t> g_mapGetAlgoPQSize =
    by_name<std::uint64_t>([](const pq::algorithm& algo) -> std::uint64_t { return algo.part.size; });
const std::map<std::string, algo_setting_fn> g_mapGetAlgoPQSetting = by_name(extractor_of);

std::int32_t checkParam(const char* uc, const char* pqsetting, const char* moduleName, std::int32_t size) {
    if (uc == nullptr || pqsetting == nullptr || moduleName == nullptr) {
        PQ_LOG(pq::log_level_error, "invalid param");
        return failure;
    }
    if (longer_than(uc, max_argument_length)) {
        PQ_LOG(pq::log_level_error, "uc is too long");
        return failure;
    }
    if (longer_than(moduleName, max_argument_length)) {
        PQ_LOG(pq::log_level_error, "moduleName is too long");
        return failure;
    }
    if (size < record_size) {
        PQ_LOG(pq::log_level_error, "size is error");
        return failure;
    }
    return success;
}

// A plain scan, because constructing a std::regex in concurrent requests is a data race in libstdc++.
void CutSettingString(const char* uc, std::vector<std::string>& path) {
    if (uc == nullptr) {
        return;
    }
    std::string_view rest = uc;
    do {
        const std::size_t end = rest.find(key_separator);
        path.emplace_back(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    } while (!rest.empty());
}

namespace {

// A request of getPqSetting, as it checks, walks, logs and names the setting; but of the record, only `part` is laid
// down and written. Every block outside the part starts decided, so that no node writes it.
std::int32_t request(const char* uc, char* pqsetting, const char* moduleName, chromatix_params* params,
                     std::int32_t size, const record_part& part) try {
    constexpr const char* caller = "getPqSetting";  // whichever entry point asks
    pq::block_flags flags;
    for (int block = 0; block < param_block_count; ++block) {
        flags[block] = part.block != pq::every_block && part.block != block;
    }
    if (checkParam(uc, pqsetting, moduleName, size) != success) {
        return failure;
    }

    pq::scene_path path = {"pq", moduleName};
    CutSettingString(uc, path);
    pq::scene_path second_path = path;  // a walk consumes its path

    std::string name;
    const bool whole = part.block == pq::every_block;
    if (!whole && params != nullptr) {
        std::memcpy(params->bytes + part.offset, pq::default_params.bytes + part.offset, part.size);
    }
    pq::update_entry(params, path, name, flags, /*diffOnly=*/!whole);
    PQ_LOG_AS(caller, pq::log_level_info, " moduleName0:%s, pqsetting %s", moduleName, name.c_str());

    if (const char* const suffix = module_suffix(moduleName)) {
        name.clear();
        second_path[1] = suffix;
        pq::update_entry(params, second_path, name, flags, /*diffOnly=*/true);
        PQ_LOG_AS(caller, pq::log_level_info, " moduleName1:%s, pqsetting %s", suffix, name.c_str());
    }

    // Cannot fail: the name holds only keys of the tree, 82 characters at most.
    strncpy_s(pqsetting, pqsetting_size, name.c_str(), name.size());
    return success;
} catch (const std::bad_alloc&) {
    return failure;
}

// The part of the record that the extractor of `algoName` copies out, and so all that getAlgoPqSetting resolves.
record_part part_of(std::string_view algoName) {
    for (const pq::algorithm& algo : pq::algorithms) {
        if (algo.name == algoName) {
            return algo.part;
        }
    }
    return nothing;
}

}  // namespace

std::int32_t getPqSetting(const char* uc, char* pqsetting, const char* moduleName, chromatix_params* params,
                          std::int32_t size) {
    return request(uc, pqsetting, moduleName, params, size, whole_record);
}

std::int32_t getPqSettingSize() {
    return record_size;
}

std::int32_t getPqSettingString(const char* pqscene, char* pqsetting) {
    if (pqscene == nullptr || pqsetting == nullptr || longer_than(pqscene, pqsetting_size - 1)) {
        return failure;
    }
    if (strcpy_s(pqsetting, pqsetting_size, pqscene) != 0) {
        PQ_LOG(pq::log_level_error, "pqscene copy error!");
        return failure;
    }
    return success;
}

std::int32_t GetAlgoPQSettingAwb(void* algoBuffer, std::uint32_t algoSize, void* params) {
    return copy_part(pq::awb_part, algoBuffer, algoSize, params);
}

std::int32_t getAlgoPqSetting(const char* uc, char* pqsetting, const char* moduleName, void* algoBuffer,
                              std::uint32_t algoSize, const std::string& algoName) try {
    // Not cleared: the request lays the default down over the part that the extractor reads, and writes no other.
    const std::unique_ptr<chromatix_params> record(new chromatix_params);
    if (request(uc, pqsetting, moduleName, record.get(), record_size, part_of(algoName)) != success) {
        return failure;
    }
    const auto entry = g_mapGetAlgoPQSetting.find(algoName);
    if (entry == g_mapGetAlgoPQSetting.end()) {
        return success;
    }
    const algo_setting_fn& extract = entry->second;
    if (!extract) {
        PQ_LOG(pq::log_level_error, " function is nullptr");
        return failure;
    }
    return extract(algoBuffer, algoSize, record.get()) == 0 ? success : failure;
} catch (const std::bad_alloc&) {
    return failure;
}

std::int32_t getAlgoPqSize(const char* /*uc*/, char* /*pqsetting*/, const char* /*moduleName*/,
                           const std::string& algoName) {
    const auto entry = g_mapGetAlgoPQSize.find(algoName);
    return entry != g_mapGetAlgoPQSize.end() ? static_cast<std::int32_t>(entry->second) : 0;
}
