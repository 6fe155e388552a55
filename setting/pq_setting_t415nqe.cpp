/*
 * Starts the walk through the scene tree by choosing the module; the empty impl_diff means that no
 * block is decided here for both modules.
 */
#include "pq_setting_t415nqe.h"

#include "m060/nodes.h"
#include "m090/nodes.h"

namespace pq::veltrane::osk::t415nqe {

const child_map children = {
    {"m060", m060::update},
    {"m090", m090::update},
};

void impl_diff(chromatix_params* /*params*/, block_flags& /*flags*/) {}

void update(chromatix_params* params, scene_path& path, std::string& name, block_flags& flags) {
    inner_update(params, path, name, flags, children, impl_diff);
}

}  // namespace pq::veltrane::osk::t415nqe
