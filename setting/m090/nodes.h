// The nodes of module m090, each under its home path. Their children tables say how else they can be reached.
#pragma once

#include "module_nodes.h"
#include "pq_setting_t415nqe.h"

namespace pq::veltrane::osk::t415nqe::m090 {

extern const child_map children;
node_update update;

PQ_MODULE_NODES(PQ_DECLARE_NODE)

}  // namespace pq::veltrane::osk::t415nqe::m090
