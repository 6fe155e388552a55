/*
 * A leaf of the scene tree that picks images for blocks 57 and 65; the portrait node's table leads
 * here too, so a change affects both routes.
 */
#include "nodes.h"

namespace pq::veltrane::osk::t415nqe::m060::capture::standard::realityothers::landscape::airawhdrpliteface {

const child_map children;

void impl_diff(chromatix_params* params, block_flags& flags) {
    decide(params, flags, {block57::airawhdrpface, block65::landscape});
}

void update(chromatix_params* params, scene_path& path, std::string& name, block_flags& flags) {
    inner_update(params, path, name, flags, children, impl_diff);
}

}  // namespace pq::veltrane::osk::t415nqe::m060::capture::standard::realityothers::landscape::airawhdrpliteface
