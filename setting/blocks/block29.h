// Block 29: nine slots of 663 words, of which the first eight are known.
//
//     word  0-3   four equal floats
//           4-7   four equal floats
#pragma once

#include "pack.h"

namespace pq::block29 {

inline constexpr block_layout layout{
    .number = 29, .offset = 614'872, .size = 23'868, .slots = {.first = 0, .stride = 663, .count = 9}};
static_assert(layout.ends_with_its_slots());

// All slots but slot 3 are nominal and not calibrated.
constexpr void paint_default(canvas block) {
    block.slots().column<float>(words(0, 3), {0.9, 0.9, 0.9, 0.9, 0.9, 1.1, 1.1, 1.2, 1.5});
    block.slots().column<float>(words(4, 7), {0.7, 0.7, 0.7, 0.7, 0.7, 0.8, 0.8, 0.9, 1.2});
}

inline constexpr auto defaults = paint<layout>(paint_default);

}  // namespace pq::block29
