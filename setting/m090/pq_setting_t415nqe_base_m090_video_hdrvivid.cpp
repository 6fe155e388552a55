/*
 * Picks 22 block images for hdrvivid video on m090 and routes to its stagger2exp and standard
 * variants.
 */
#include "nodes.h"

namespace pq::veltrane::osk::t415nqe::m090::video::hdrvivid {

const child_map children = {
    {"stagger2exp", stagger2exp::update},
    {"standard", standard::update},
};

void impl_diff(chromatix_params* params, block_flags& flags) {
    decide(params, flags,
           {
               block0::video,     block4::video,     block13::m090_video,    block14::module_node, block15::hdrvivid,
               block16::off,      block19::hdrvivid, block23::video,         block26::capture,     block30::video,
               block31::off,      block40::video,    block44::video,         block46::off,         block47::video,
               block51::hdrvivid, block52::hdrvivid, block54::m090_hdrvivid, block57::video,       block62::video,
               block65::video,    block67::hdrvivid,
           });
    // This is a short list of its own, not scene_blocks as in standardvideo. Blocks 37 and 38, for
    // instance, are marked there, while this node neither marks them nor names an image for them.
    claim(flags, {6, 17, 27, 28, 29, 48});
}

void update(chromatix_params* params, scene_path& path, std::string& name, block_flags& flags) {
    inner_update(params, path, name, flags, children, impl_diff);
}

}  // namespace pq::veltrane::osk::t415nqe::m090::video::hdrvivid
