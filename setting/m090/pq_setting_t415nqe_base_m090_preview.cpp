/*
 * Picks the images for previews on module m090 and routes to the ten kinds of preview below.
 * Several images are those of capture, such as block0::capture and block26::capture, so editing
 * one of them changes more than previews.
 */
#include "nodes.h"

namespace pq::veltrane::osk::t415nqe::m090::preview {

const child_map children = {
    {"faceauth", faceauth::update},         {"flash", flash::update},
    {"lcdflash", lcdflash::update},         {"panorama", panorama::update},
    {"portraitmode", portraitmode::update}, {"scanmode", scanmode::update},
    {"standard", standard::update},         {"supernight", supernight::update},
    {"thirdparty", thirdparty::update},     {"timelapse", timelapse::update},
};

void impl_diff(chromatix_params* params, block_flags& flags) {
    decide(
        params, flags,
        {
            block0::capture,       block4::preview,  block6::m090_capture, block13::m090_capture, block14::module_node,
            block19::preview,      block23::preview, block26::capture,     block27::m090_preview, block28::preview,
            block29::preview,      block40::preview, block44::preview,     block51::preview,      block52::preview,
            block54::m090_capture, block57::preview, block62::preview,     block65::preview,
        });
    // Block 44 is missing from scene_blocks, so here it is handled through its image in decide
    // alone. Blocks such as 15 and 16 are the reverse case: marked here, with no image above.
    claim(flags, scene_blocks);
}

void update(chromatix_params* params, scene_path& path, std::string& name, block_flags& flags) {
    inner_update(params, path, name, flags, children, impl_diff);
}

}  // namespace pq::veltrane::osk::t415nqe::m090::preview
