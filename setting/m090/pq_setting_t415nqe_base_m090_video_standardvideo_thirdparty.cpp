/*
 * Picks eight block images for third-party video on m090 and routes to its one variant,
 * portrait3rd.
 */
#include "nodes.h"

namespace pq::veltrane::osk::t415nqe::m090::video::standardvideo::thirdparty {

const child_map children = {
    {"portrait3rd", portrait3rd::update},
};

void impl_diff(chromatix_params* params, block_flags& flags) {
    decide(params, flags,
           {
               block0::video,
               block19::video_thirdparty,
               block26::capture,
               block51::video_thirdparty,
               block52::video_thirdparty,
               block54::m090_video_thirdparty,
               block57::video_thirdparty,
               block62::video_thirdparty,
           });
    // Block 6 has no image in this node, although standardvideo names one. It is marked here
    // without touching the record.
    claim(flags, {6});
}

void update(chromatix_params* params, scene_path& path, std::string& name, block_flags& flags) {
    inner_update(params, path, name, flags, children, impl_diff);
}

}  // namespace pq::veltrane::osk::t415nqe::m090::video::standardvideo::thirdparty
