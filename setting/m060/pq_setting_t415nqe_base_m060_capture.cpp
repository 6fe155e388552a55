/*
 * Picks the block images for captures on module m060 and routes to the eight kinds of capture
 * below; update passes this node's table and rule to inner_update with the caller's state.
 */
#include "nodes.h"

namespace pq::veltrane::osk::t415nqe::m060::capture {

const child_map children = {
    {"flash", flash::update},           {"lcdflash", lcdflash::update},
    {"panorama", panorama::update},     {"portraitmode", portraitmode::update},
    {"standard", standard::update},     {"supernight", supernight::update},
    {"thirdparty", thirdparty::update}, {"timelapse", timelapse::update},
};

void impl_diff(chromatix_params* params, block_flags& flags) {
    decide(params, flags,
           {
               block0::capture,
               block6::m060_capture,
               block13::m060_capture,
               block14::m060_modes,
               block19::capture,
               block26::capture,
               block43::m060_capture,
               block51::capture,
               block52::capture,
               block54::m060_modes,
               block57::capture,
               block65::capture,
           });
    // claim gets no record, so it can only mark blocks. Blocks 4 and 23, for example, are in
    // scene_blocks but have no image above, so this node marks them without supplying data.
    claim(flags, scene_blocks);
}

void update(chromatix_params* params, scene_path& path, std::string& name, block_flags& flags) {
    inner_update(params, path, name, flags, children, impl_diff);
}

}  // namespace pq::veltrane::osk::t415nqe::m060::capture
