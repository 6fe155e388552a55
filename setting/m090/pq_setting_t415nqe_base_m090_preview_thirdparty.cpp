/*
 * Picks twelve block images for third-party previews on m090 and routes to the two variants below.
 */
#include "nodes.h"

namespace pq::veltrane::osk::t415nqe::m090::preview::thirdparty {

const child_map children = {
    {"greaterthan2k", greaterthan2k::update},
    {"portrait3rd", portrait3rd::update},
};

void impl_diff(chromatix_params* params, block_flags& flags) {
    decide(params, flags,
           {
               block0::capture,
               block15::thirdparty,
               block16::off,
               block19::preview_thirdparty,
               block26::capture,
               block31::off,
               block46::thirdparty,
               block51::preview_thirdparty,
               block52::preview_thirdparty,
               block54::m090_preview_thirdparty,
               block57::preview_thirdparty,
               block62::preview_thirdparty,
           });
    // The preview node has images for blocks 28 and 29, but this node names none: it marks them,
    // and block 48, without supplying data.
    claim(flags, {28, 29, 48});
}

void update(chromatix_params* params, scene_path& path, std::string& name, block_flags& flags) {
    inner_update(params, path, name, flags, children, impl_diff);
}

}  // namespace pq::veltrane::osk::t415nqe::m090::preview::thirdparty
