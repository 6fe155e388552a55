// The scene tree against the list of chains that it must hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>

#include "scene_chains.h"
#include "support.h"
#include "walker.h"

namespace pq::test {
namespace {

// Every key of the listed chains.
std::set<std::string> keys_of_the_chains() {
    std::set<std::string> keys;
    for (const std::string& chain : scene_chains()) {
        std::istringstream stream(chain);
        for (std::string key; std::getline(stream, key, '_');) {
            keys.insert(key);
        }
    }
    keys.erase("");
    return keys;
}

// The setting name of a walk along `chain`, with every block decided beforehand so that nothing is written.
std::string walked_name(const std::string& module_name, const std::string& chain, record& target) {
    scene_path path = {"pq", module_name};
    CutSettingString(chain.c_str() + 1, path);
    std::string name;
    block_flags flags;
    std::ranges::fill(flags, true);
    update_entry(target.params(), path, name, flags, /*diffOnly=*/true);
    return name;
}

// Each chain leads as far as the list says, and no node has a child under a known key that the list lacks.
TEST(Tree, HoldsExactlyTheListedChains) {
    const std::set<std::string> keys = keys_of_the_chains();
    record target;
    for (const char* module_name : {"m060", "m090"}) {
        const std::string module_node = std::string("_pq_") + module_name;
        for (const std::string& chain : scene_chains()) {
            for (const std::string& key : keys) {
                const std::string longer = chain + "_" + key;
                const bool listed = scene_chains().contains(longer);
                EXPECT_EQ(walked_name(module_name, longer, target), module_node + (listed ? longer : chain));
            }
        }
    }
}

}  // namespace
}  // namespace pq::test
