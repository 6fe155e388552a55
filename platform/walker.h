// The walk of the scene tree, and the contract of its nodes.
//
// A node is a namespace and a source file, both named by its path, with three things in them:
//
//     children    its child_map, filled when the library is loaded and only read afterwards
//     impl_diff   the blocks it decides (diff.h); empty if it has no tuning of its own
//     update      hands its arguments, `children` and `impl_diff` to inner_update, and does nothing else
//
// A node knows neither its key nor its parent, so several parents can hold the same child.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "chromatix_params.h"
#include "diff.h"

namespace pq {

// The keys still to be walked. When a node is entered, the first is its own.
using scene_path = std::vector<std::string>;

using node_update = void(chromatix_params* params, scene_path& path, std::string& name, block_flags& flags);

using update_fn = std::function<node_update>;
using diff_fn = std::function<void(chromatix_params* params, block_flags& flags)>;
using child_map = std::map<std::string, update_fn>;

// One walk from the root, over a fresh copy of default_params unless `diffOnly` is set. Does nothing without a record.
void update_entry(chromatix_params* params, scene_path& path, std::string& name, block_flags& flags, bool diffOnly);

}  // namespace pq

// One step of a walk; exported. Moves the first key of `path` to the end of `name`, behind a "_"; lets the child that
// `children` holds under the next key, if there is one, walk the rest; then runs `diff`.
//
// Preconditions: `params` is a record, `path` is not empty, and `diff` and every child hold a function.
// Throws std::bad_alloc if memory runs out, and leaves the record half resolved.
void inner_update(chromatix_params* params, pq::scene_path& path, std::string& name, pq::block_flags& flags,
                  const pq::child_map& children, pq::diff_fn diff);
