/*
 * A leaf that picks its own images for blocks 19 and 51 only, and leaves the other blocks to the
 * rest of the tree.
 */
#include "nodes.h"

namespace pq::veltrane::osk::t415nqe::m090::video::standardvideo::dualvideo {

const child_map children;

void impl_diff(chromatix_params* params, block_flags& flags) {
    decide(params, flags, {block19::dualvideo, block51::dualvideo});
}

void update(chromatix_params* params, scene_path& path, std::string& name, block_flags& flags) {
    inner_update(params, path, name, flags, children, impl_diff);
}

}  // namespace pq::veltrane::osk::t415nqe::m090::video::standardvideo::dualvideo
