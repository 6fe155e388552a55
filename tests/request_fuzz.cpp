// Fuzzes getPqSetting. An input is a module name and a setting string, with a line feed between them.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "PqSettingPlatform.h"
#include "platform_log.h"
#include "scene_chains.h"

namespace {

void check(bool holds, const char* fault) {
    if (!holds) {
        std::fprintf(stderr, "%s\n", fault);
        std::abort();
    }
}

// The longest real chain that the request spells out.
std::string expected_name(const std::string& module_name, const std::string& scene) {
    // Without a "_" rfind gives npos, and npos + 1 wraps to 0, so the whole name is the key;
    // "rear_m060" gives "m060".
    const std::string key = module_name.substr(module_name.rfind('_') + 1);
    if (key != "m060" && key != "m090") {
        return "_pq";
    }
    std::string chain = '_' + scene;
    // Drops the last key until the chain is known: "_capture_flash_x" becomes "_capture_flash".
    // The chain starts with "_" and the set holds the empty chain, so the loop ends.
    while (!pq::test::scene_chains().contains(chain)) {
        chain.resize(chain.rfind('_'));
    }
    return "_pq_" + key + chain;
}

}  // namespace

int HiLogPrintDictNew(int, int, unsigned, const char*, unsigned, unsigned, const char*, ...) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const std::string_view whole(data, size);
    // getPqSetting gets C strings, which end at the first zero byte; the expected name must come
    // from the same text.
    const std::string_view input = whole.substr(0, whole.find('\0'));
    const std::size_t split = input.find('\n');
    const std::string module_name(input.substr(0, split));
    const std::string scene(split == std::string_view::npos ? "" : input.substr(split + 1));

    static chromatix_params blank;
    static chromatix_params record;
    const bool refused = module_name.size() > 255 || scene.size() > 255;
    if (refused) {
        // The record keeps what earlier inputs wrote, and the last check below needs it to start
        // equal to blank.
        record = blank;
    }
    char name[pqsetting_size] = "untouched";
    const std::int32_t result = getPqSetting(scene.c_str(), name, module_name.c_str(), &record, sizeof record);

    check(result == (refused ? -1 : 0), "wrong result");
    check(name == (refused ? "untouched" : expected_name(module_name, scene)), "wrong setting name");
    check(!refused || std::memcmp(&record, &blank, sizeof record) == 0, "a refused request wrote to the record");
    return 0;
}
