#include "walker.h"

#include <cstring>

#include "default_params.h"
#include "pq_setting_t415nqe.h"

void pq::update_entry(chromatix_params* params, scene_path& path, std::string& name, block_flags& flags,
                      bool diffOnly) {
    if (params == nullptr) {
        return;
    }
    if (!diffOnly) {
        std::memcpy(params, &default_params, sizeof default_params);
    }
    veltrane::osk::t415nqe::update(params, path, name, flags);
}

// NOLINTBEGIN(performance-unnecessary-value-param): the signature is part of the exported name
void inner_update(chromatix_params* params, pq::scene_path& path, std::string& name, pq::block_flags& flags,
                  const pq::child_map& children, pq::diff_fn diff) {
    name += '_';
    name += path.front();
    path.erase(path.begin());
    if (!path.empty()) {
        if (const auto child = children.find(path.front()); child != children.end()) {
            child->second(params, path, name, flags);
        }
    }
    diff(params, flags);
}
// NOLINTEND(performance-unnecessary-value-param)
