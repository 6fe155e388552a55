/*
 * Only routes a standard capture to one of two children: its impl_diff is empty, so this node
 * itself neither changes the record nor marks a block.
 */
#include "nodes.h"

namespace pq::veltrane::osk::t415nqe::m060::capture::standard {

const child_map children = {
    {"realityothers", realityothers::update},
    {"realityportrait", realityportrait::update},
};

void impl_diff(chromatix_params* /*params*/, block_flags& /*flags*/) {}

void update(chromatix_params* params, scene_path& path, std::string& name, block_flags& flags) {
    inner_update(params, path, name, flags, children, impl_diff);
}

}  // namespace pq::veltrane::osk::t415nqe::m060::capture::standard
