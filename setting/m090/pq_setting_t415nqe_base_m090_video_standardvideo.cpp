/*
 * Picks 24 block images for standard video on m090 and routes to the nine kinds of video below.
 * Compared with the hdrvivid node, it also has images for blocks 6 and 43, and it marks the whole
 * of scene_blocks instead of a short list.
 */
#include "nodes.h"

namespace pq::veltrane::osk::t415nqe::m090::video::standardvideo {

const child_map children = {
    {"colorcheck", colorcheck::update},   {"dualvideo", dualvideo::update},
    {"remosiac", remosiac::update},       {"slowmotion", slowmotion::update},
    {"smartcamera", smartcamera::update}, {"stagger2exp", stagger2exp::update},
    {"standard", standard::update},       {"superslowmotion", superslowmotion::update},
    {"thirdparty", thirdparty::update},
};

void impl_diff(chromatix_params* params, block_flags& flags) {
    decide(params, flags,
           {
               block0::video,          block4::video,
               block6::standardvideo,  block13::m090_video,
               block14::module_node,   block15::standardvideo,
               block16::standardvideo, block19::standardvideo,
               block23::video,         block26::capture,
               block30::video,         block31::off,
               block40::video,         block43::m090_standardvideo,
               block44::video,         block46::standardvideo,
               block47::video,         block51::standardvideo,
               block52::standardvideo, block54::m090_standardvideo,
               block57::video,         block62::video,
               block65::video,         block67::standardvideo,
           });
    // Of the 24 blocks above, 23 are in scene_blocks and block 44 is not. The other 35 entries of
    // the list, blocks 27 to 29 among them, are marked without data from this node.
    claim(flags, scene_blocks);
}

void update(chromatix_params* params, scene_path& path, std::string& name, block_flags& flags) {
    inner_update(params, path, name, flags, children, impl_diff);
}

}  // namespace pq::veltrane::osk::t415nqe::m090::video::standardvideo
