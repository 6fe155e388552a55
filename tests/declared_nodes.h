// The nodes that each module declares by the list of setting/module_nodes.h, for tests that must reach every node or
// name one.
#pragma once

#include <map>
#include <string>

#include "walker.h"

namespace pq::test {

struct declared_node {
    std::string module_name;
    std::string path;  // the home path below the module node, such as "capture::flash"; empty for the module node
    const child_map* children;
};

// The nodes of both modules, the module nodes included, by update function.
const std::map<node_update*, declared_node>& declared_nodes();

// Such as "m060::capture::flash", or "m060" for a module node.
std::string name_of(const declared_node& node);

}  // namespace pq::test
