/*
 * Routes module m090 to capture, preview or video, and picks its module-wide images for blocks 0,
 * 6, 14 and 54; the rest of scene_blocks is only marked.
 */
#include "nodes.h"

namespace pq::veltrane::osk::t415nqe::m090 {

const child_map children = {
    {"capture", capture::update},
    {"preview", preview::update},
    {"video", video::update},
};

void impl_diff(chromatix_params* params, block_flags& flags) {
    decide(params, flags, {block0::module_node, block6::module_node, block14::module_node, block54::module_node});
    claim(flags, scene_blocks);
}

void update(chromatix_params* params, scene_path& path, std::string& name, block_flags& flags) {
    inner_update(params, path, name, flags, children, impl_diff);
}

}  // namespace pq::veltrane::osk::t415nqe::m090
