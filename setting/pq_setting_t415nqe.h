// The root of the scene tree, and what the nodes of both modules share.
#pragma once

#include <initializer_list>

#include "blocks/images.h"
#include "diff.h"
#include "walker.h"

// Declares the node at `path`, relative to the namespace around it: its children table and its update.
#define PQ_DECLARE_NODE(path)        \
    namespace path {                 \
    extern const child_map children; \
    node_update update;              \
    }

namespace pq::veltrane::osk::t415nqe {

extern const child_map children;
node_update update;

// The blocks that a module node and the nodes capture, preview and standardvideo leave decided, written or not.
// The list lacks block 44, and 2, 7 to 12, 18, 49 and 68 to 70, which no node names.
// clang-format off
inline constexpr std::initializer_list<int> scene_blocks = {
     0,  1,      3,  4,  5,  6,
                13, 14, 15, 16, 17,     19,
    20, 21, 22, 23, 24, 25, 26, 27, 28, 29,
    30, 31, 32, 33, 34, 35, 36, 37, 38, 39,
    40, 41, 42, 43,     45, 46, 47, 48,
    50, 51, 52, 53, 54, 55, 56, 57, 58, 59,
    60, 61, 62, 63, 64, 65, 66, 67,
};
// clang-format on

}  // namespace pq::veltrane::osk::t415nqe
