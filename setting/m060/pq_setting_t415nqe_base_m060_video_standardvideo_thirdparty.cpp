/*
 * Marks eight blocks for third-party video on m060 and supplies no image; m090's node of the same
 * path has images for seven of them and only claims block 6.
 */
#include "nodes.h"

namespace pq::veltrane::osk::t415nqe::m060::video::standardvideo::thirdparty {

const child_map children = {
    {"portrait3rd", portrait3rd::update},
};

void impl_diff(chromatix_params* /*params*/, block_flags& flags) {
    claim(flags, {0, 6, 19, 26, 51, 52, 57, 62});
}

void update(chromatix_params* params, scene_path& path, std::string& name, block_flags& flags) {
    inner_update(params, path, name, flags, children, impl_diff);
}

}  // namespace pq::veltrane::osk::t415nqe::m060::video::standardvideo::thirdparty
