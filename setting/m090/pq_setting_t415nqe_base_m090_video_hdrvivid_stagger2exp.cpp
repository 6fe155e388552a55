/*
 * Picks images for four blocks of hdrvivid's stagger2exp video and routes to five variants.
 */
#include "nodes.h"

namespace pq::veltrane::osk::t415nqe::m090::video::hdrvivid::stagger2exp {

const child_map children = {
    {"portrait", portrait::update},
    {"tripod", tripod::update},
    {"tripodportrait", tripodportrait::update},
    {"video4k", video4k::update},
    {"videoportrait4k", videoportrait4k::update},
};

void impl_diff(chromatix_params* params, block_flags& flags) {
    // Blocks 31 and 46 get the same off images as in the hdrvivid node; only blocks 0 and 15
    // differ from it.
    decide(params, flags, {block0::hdrvivid_stagger2exp, block15::hdrvivid_stagger2exp, block31::off, block46::off});
}

void update(chromatix_params* params, scene_path& path, std::string& name, block_flags& flags) {
    inner_update(params, path, name, flags, children, impl_diff);
}

}  // namespace pq::veltrane::osk::t415nqe::m090::video::hdrvivid::stagger2exp
