/*
 * Picks images for blocks 15 and 16 in face authentication previews, and marks five further blocks
 * without supplying data for them; it has no children.
 */
#include "nodes.h"

namespace pq::veltrane::osk::t415nqe::m060::preview::faceauth {

const child_map children;

void impl_diff(chromatix_params* params, block_flags& flags) {
    decide(params, flags, {block15::thirdparty, block16::off});
    claim(flags, {0, 14, 31, 46, 48});
}

void update(chromatix_params* params, scene_path& path, std::string& name, block_flags& flags) {
    inner_update(params, path, name, flags, children, impl_diff);
}

}  // namespace pq::veltrane::osk::t415nqe::m060::preview::faceauth
