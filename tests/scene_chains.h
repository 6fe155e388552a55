// The scenes that a module must know, written down apart from the nodes' children tables.
#pragma once

#include <set>
#include <string>

namespace pq::test {

// Every chain of keys below a module node, each key behind a "_", such as "_capture_flash"; the empty chain included.
const std::set<std::string>& scene_chains();

}  // namespace pq::test
