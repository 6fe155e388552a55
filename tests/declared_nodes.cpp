/*
 * Lists the nodes of both modules by update function, so that tests can get from a function
 * pointer to a module, path and children.
 */
#include "declared_nodes.h"

#include "m060/nodes.h"
#include "m090/nodes.h"

namespace pq::test {

namespace m060 = veltrane::osk::t415nqe::m060;
namespace m090 = veltrane::osk::t415nqe::m090;

// The list's node at `path` in each module.
#define M060_NODE(path) {m060::path::update, {"m060", #path, &m060::path::children}},
// Each expansion ends in a comma, because PQ_MODULE_NODES pastes the entries one after another
// into the initializer below.
#define M090_NODE(path) {m090::path::update, {"m090", #path, &m090::path::children}},

// Built on the first call and shared by every later one.
const std::map<node_update*, declared_node>& declared_nodes() {
    // clang-format off
    static const std::map<node_update*, declared_node> nodes = {
        {m060::update, {"m060", "", &m060::children}}, PQ_MODULE_NODES(M060_NODE)
        {m090::update, {"m090", "", &m090::children}}, PQ_MODULE_NODES(M090_NODE)
    };
    // clang-format on
    return nodes;
}

std::string name_of(const declared_node& node) {
    return node.path.empty() ? node.module_name : node.module_name + "::" + node.path;
}

}  // namespace pq::test
