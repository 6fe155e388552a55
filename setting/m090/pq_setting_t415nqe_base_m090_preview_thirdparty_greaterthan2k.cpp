/*
 * Picks four block images for large third-party previews; block 62 gets the image of the plain
 * preview node, not the third-party one.
 */
#include "nodes.h"

namespace pq::veltrane::osk::t415nqe::m090::preview::thirdparty::greaterthan2k {

// This is the portrait3rd nested in this namespace, a different node from the one directly under
// thirdparty.
const child_map children = {
    {"portrait3rd", portrait3rd::update},
};

void impl_diff(chromatix_params* params, block_flags& flags) {
    decide(params, flags, {block19::greaterthan2k, block51::greaterthan2k, block57::greaterthan2k, block62::preview});
}

void update(chromatix_params* params, scene_path& path, std::string& name, block_flags& flags) {
    inner_update(params, path, name, flags, children, impl_diff);
}

}  // namespace pq::veltrane::osk::t415nqe::m090::preview::thirdparty::greaterthan2k
