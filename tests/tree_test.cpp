// The scene tree against the list of chains that it must hold, and against the fuzzer's dictionary.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "declared_nodes.h"
#include "pq_setting_t415nqe.h"
#include "scene_chains.h"
#include "support.h"
#include "walker.h"

namespace pq::test {
namespace {

namespace root = veltrane::osk::t415nqe;

using declared_entry = std::map<node_update*, declared_node>::value_type;

// The modules whose nodes declared_nodes.cpp holds.
std::set<std::string> declared_modules() {
    std::set<std::string> modules;
    for (const auto& [update, node] : declared_nodes()) {
        modules.insert(node.module_name);
    }
    return modules;
}

// What the children tables hold, from the root's down: each module's chains and the node that each leads to.
struct walked_tree {
    std::map<std::string, std::map<std::string, node_update*>> modules;
    std::vector<std::string> faults;
};

// The node that `child` calls if it is a node of `module_name`, its module node or one of setting/module_nodes.h, or
// nullptr.
const declared_entry* declared_node_of(const std::string& module_name, const update_fn& child) {
    const auto* update = child.target<node_update*>();
    const auto node = update == nullptr ? declared_nodes().end() : declared_nodes().find(*update);
    return node == declared_nodes().end() || node->second.module_name != module_name ? nullptr : &*node;
}

// Follows `children`, the table of the node at `chain`, into every child; below a child only if the list holds its
// chain, so that a new key is named once and a loop ends.
void follow(const std::string& module_name, const child_map& children, const std::string& chain, walked_tree& tree) {
    for (const auto& [key, child] : children) {
        const std::string longer = chain + '_' + key;
        const declared_entry* node = declared_node_of(module_name, child);
        if (node == nullptr) {
            tree.faults.push_back(module_name + " " + longer + " leads to no " + module_name +
                                  " node of setting/module_nodes.h");
            continue;
        }
        tree.modules[module_name][longer] = node->first;
        if (scene_chains().contains(longer)) {
            follow(module_name, *node->second.children, longer, tree);
        }
    }
}

walked_tree walk_the_tree() {
    walked_tree tree;
    const std::set<std::string> modules = declared_modules();
    for (const auto& [module_name, child] : root::children) {
        if (!modules.contains(module_name)) {
            tree.faults.push_back("the root has " + module_name + ", a module that tests/declared_nodes.cpp lacks");
            continue;
        }
        const declared_entry* node = declared_node_of(module_name, child);
        if (node == nullptr) {
            tree.faults.push_back("the root's " + module_name + " leads to another node than " + module_name +
                                  "'s module node");
            continue;
        }
        tree.modules[module_name][""] = node->first;
        follow(module_name, *node->second.children, "", tree);
    }
    return tree;
}

// The chain that leads to a node at its home path: "capture::flash" gives "_capture_flash", "" gives "".
std::string home_chain(const std::string& path) {
    std::string chain;
    for (std::size_t begin = 0; begin < path.size();) {
        const std::size_t end = std::min(path.find("::", begin), path.size());
        chain += '_' + path.substr(begin, end - begin);
        begin = end + 2;
    }
    return chain;
}

// Every module holds the chains of the list and no other, and every child is a node that its module declares.
TEST(Tree, HoldsExactlyTheListedChains) {
    const walked_tree tree = walk_the_tree();
    for (const std::string& fault : tree.faults) {
        ADD_FAILURE() << fault;
    }
    for (const std::string& module_name : declared_modules()) {
        const auto walked = tree.modules.find(module_name);
        if (walked == tree.modules.end()) {
            ADD_FAILURE() << "the root lacks " << module_name;
            continue;
        }
        for (const auto& [chain, node] : walked->second) {
            EXPECT_TRUE(scene_chains().contains(chain))
                << module_name << " has " << chain << ", which tests/scene_chains.cpp lacks";
        }
        for (const std::string& chain : scene_chains()) {
            EXPECT_TRUE(walked->second.contains(chain))
                << module_name << " lacks " << chain << ", which tests/scene_chains.cpp holds";
        }
    }
}

// The chain of a node's home path leads to that node, so each declared node is in the tree where its name says.
TEST(Tree, ReachesEachNodeAtItsHomePath) {
    const walked_tree tree = walk_the_tree();
    for (const auto& [update, node] : declared_nodes()) {
        const auto walked = tree.modules.find(node.module_name);
        if (walked == tree.modules.end()) {
            continue;  // HoldsExactlyTheListedChains names it
        }
        const std::string chain = home_chain(node.path);
        const auto reached = walked->second.find(chain);
        EXPECT_TRUE(reached != walked->second.end() && reached->second == update)
            << name_of(node) << " is not what "
            << (chain.empty() ? "the root's " + node.module_name : node.module_name + " " + chain) << " leads to";
    }
}

// The fuzzer's dictionary holds each key of the tree, as "key_", and each module's, as "m060\x0A"; and nothing else.
TEST(Tree, KeysAreTheFuzzersDictionary) {
    std::set<std::string> expected;
    for (const auto& [module_name, chains] : walk_the_tree().modules) {
        expected.insert('"' + module_name + "\\x0A\"");
        for (const auto& [chain, node] : chains) {
            if (!chain.empty()) {
                expected.insert('"' + chain.substr(chain.rfind('_') + 1) + "_\"");
            }
        }
    }
    std::ifstream file(PQ_FUZZ_DICTIONARY);
    ASSERT_TRUE(file) << PQ_FUZZ_DICTIONARY;
    std::set<std::string> entries;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && !line.starts_with('#')) {
            entries.insert(line);
        }
    }
    for (const std::string& entry : expected) {
        EXPECT_TRUE(entries.contains(entry)) << "the dictionary tests/request_fuzz.dict lacks " << entry;
    }
    for (const std::string& entry : entries) {
        EXPECT_TRUE(expected.contains(entry))
            << "the dictionary tests/request_fuzz.dict has " << entry << ", which is no key of the tree";
    }
}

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

// A request walks, through the nodes' update functions, as far as the list says: each chain leads to its end, and one
// key more that the list does not have below it stops the walk.
TEST(Tree, RequestsWalkAsFarAsTheListSays) {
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
