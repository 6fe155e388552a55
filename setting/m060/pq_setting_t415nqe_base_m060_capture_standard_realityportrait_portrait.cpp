/*
 * Routes portrait captures to the landscape nodes, so both scenes share one set of images for each
 * processing kind, and adds nothing of its own.
 */
#include "nodes.h"

namespace pq::veltrane::osk::t415nqe::m060::capture::standard::realityportrait::portrait {

// Each key runs the landscape node's update, with that node's own table and rule, so an edit there
// changes portraits as well. The names are looked up outward from this namespace and find m060's
// own capture, not that of m090. A portrait that needs other images needs a node of its own and a
// changed entry here.
const child_map children = {
    {"airawhdrp", capture::standard::realityothers::landscape::airawhdrp::update},
    {"airawhdrpface", capture::standard::realityothers::landscape::airawhdrpface::update},
    {"airawhdrplite", capture::standard::realityothers::landscape::airawhdrplite::update},
    {"airawhdrpliteface", capture::standard::realityothers::landscape::airawhdrpliteface::update},
    {"airawhdrplitequard", capture::standard::realityothers::landscape::airawhdrplitequard::update},
    {"airawhdrplitequardface", capture::standard::realityothers::landscape::airawhdrplitequardface::update},
    {"airawhdrpquard", capture::standard::realityothers::landscape::airawhdrpquard::update},
    {"airawhdrpquardface", capture::standard::realityothers::landscape::airawhdrpquardface::update},
    {"airawpsf", capture::standard::realityothers::landscape::airawpsf::update},
    {"airawpsfface", capture::standard::realityothers::landscape::airawpsfface::update},
    {"yuv", capture::standard::realityothers::landscape::yuv::update},
};

void impl_diff(chromatix_params* /*params*/, block_flags& /*flags*/) {}

void update(chromatix_params* params, scene_path& path, std::string& name, block_flags& flags) {
    inner_update(params, path, name, flags, children, impl_diff);
}

}  // namespace pq::veltrane::osk::t415nqe::m060::capture::standard::realityportrait::portrait
