#include "PqSettingPlatform.h"

#include <cstring>
#include <memory>
#include <new>
#include <string_view>

#include "bounded_copy.h"
#include "platform_log.h"
#include "walker.h"

// A macro, so that the line names the function it stands in and the compiler checks the format.
#define PQ_LOG(level, format, ...)                                                                       \
    HiLogPrintDictNew(pq::log_type_core, level, log_domain, log_tag, 0, 0, "[%s]: %s:" format, __func__, \
                      __func__ __VA_OPT__(, ) __VA_ARGS__)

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

}  // namespace

const std::map<std::string, std::uint64_t> g_mapGetAlgoPQSize = {{"awbAlgo", awb_block_size}};
const std::map<std::string, algo_setting_fn> g_mapGetAlgoPQSetting = {{"awbAlgo", GetAlgoPQSettingAwb}};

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

std::int32_t getPqSetting(const char* uc, char* pqsetting, const char* moduleName, chromatix_params* params,
                          std::int32_t size) try {
    pq::block_flags flags = {};
    if (checkParam(uc, pqsetting, moduleName, size) != success) {
        return failure;
    }

    pq::scene_path path = {"pq", moduleName};
    CutSettingString(uc, path);
    pq::scene_path second_path = path;  // a walk consumes its path

    std::string name;
    pq::update_entry(params, path, name, flags, /*diffOnly=*/false);
    PQ_LOG(pq::log_level_info, " moduleName0:%s, pqsetting %s", moduleName, name.c_str());

    if (const char* const suffix = module_suffix(moduleName)) {
        name.clear();
        second_path[1] = suffix;
        pq::update_entry(params, second_path, name, flags, /*diffOnly=*/true);
        PQ_LOG(pq::log_level_info, " moduleName1:%s, pqsetting %s", suffix, name.c_str());
    }

    // Cannot fail: the name holds only keys of the tree, 82 characters at most.
    strncpy_s(pqsetting, pqsetting_size, name.c_str(), name.size());
    return success;
} catch (const std::bad_alloc&) {
    return failure;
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
    const auto* const record = static_cast<const chromatix_params*>(params);
    const void* const block = record != nullptr ? record->bytes + awb_block_offset : nullptr;
    return memcpy_s(algoBuffer, algoSize, block, awb_block_size);
}

std::int32_t getAlgoPqSetting(const char* uc, char* pqsetting, const char* moduleName, void* algoBuffer,
                              std::uint32_t algoSize, const std::string& algoName) try {
    // Not cleared: the request copies the default record over all of it before anything reads it.
    const std::unique_ptr<chromatix_params> record(new chromatix_params);
    if (getPqSetting(uc, pqsetting, moduleName, record.get(), record_size) != success) {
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
