// A host that links the library and reads its two maps, built by tests/linked_host_test.cmake as a host would build it.
// Prints each entry that it reads; exits 0 if both maps hold exactly the algorithms of the table.
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "PqSettingPlatform.h"
#include "algorithms.h"

int main() {
    for (const auto& [name, size] : g_mapGetAlgoPQSize) {
        std::printf("g_mapGetAlgoPQSize: %s %llu\n", name.c_str(), static_cast<unsigned long long>(size));
    }
    for (const auto& [name, extractor] : g_mapGetAlgoPQSetting) {
        std::printf("g_mapGetAlgoPQSetting: %s %s\n", name.c_str(), extractor ? "an extractor" : "no extractor");
    }

    bool whole = g_mapGetAlgoPQSize.size() == std::size(pq::algorithms) &&
                 g_mapGetAlgoPQSetting.size() == std::size(pq::algorithms);
    for (const pq::algorithm& algo : pq::algorithms) {
        const std::string name(algo.name);
        const auto size = g_mapGetAlgoPQSize.find(name);
        const auto extractor = g_mapGetAlgoPQSetting.find(name);
        whole = whole && size != g_mapGetAlgoPQSize.end() && size->second == algo.part.size &&
                extractor != g_mapGetAlgoPQSetting.end() && extractor->second;
    }
    std::puts(whole ? "both maps hold the table" : "the maps do not hold the table");
    return whole ? EXIT_SUCCESS : EXIT_FAILURE;
}
