/*
 * Picks images for four blocks of m060's stagger2exp video and routes to its portrait and 4k
 * variants.
 */
#include "nodes.h"

namespace pq::veltrane::osk::t415nqe::m060::video::standardvideo::stagger2exp {

const child_map children = {
    {"portrait", portrait::update},
    {"video4k", video4k::update},
    {"videoportrait4k", videoportrait4k::update},
};

void impl_diff(chromatix_params* params, block_flags& flags) {
    decide(params, flags,
           {
               block0::standardvideo_stagger2exp,
               block13::stagger2exp,
               block37::stagger2exp,
               block38::stagger2exp,
           });
    // None of these six has an image above. They are marked through the flags alone, and claim
    // cannot touch the record.
    claim(flags, {19, 51, 52, 57, 62, 65});
}

void update(chromatix_params* params, scene_path& path, std::string& name, block_flags& flags) {
    inner_update(params, path, name, flags, children, impl_diff);
}

}  // namespace pq::veltrane::osk::t415nqe::m060::video::standardvideo::stagger2exp
